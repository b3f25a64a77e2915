// Saving and taking back the scan of a cloud image (scan-information file).
// The listing itself is the saved found list; the part keeps the ids each
// stream was given, so that a loaded scan finds a file's stream again once
// the image's stream list has been read anew (the archive offsets of the
// streams are never taken from the file).
#include "recovery/fs/cloud/CloudFileSys.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/fs/shared/ScanSourcePresence.h"

#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <algorithm>
#include <iterator>
#include <vector>

using namespace savedscan;

namespace {

constexpr size_t kImageTypeAt = 3;
constexpr size_t kStreamCountAt = 7;
constexpr size_t kStreamHeadBytes = 19; // own id, parent id, size, fragmented, name characters
// Names longer than this are cut when saved (a name never needs more).
constexpr int kMaxSavedNameChars = 0xFFFF;

bool Listed(const CloudStreamRecord& s) { return s.ownId != 0; }

QString NameKey(const QString& name, uint64_t size) { return name + QLatin1Char('\n') + QString::number(size); }

} // namespace

void CloudFileSys::FillScanInfoHeader(uint8_t* h, bool deep) const
{
    Put32(h, kImageTypeAt, nImageType);
    uint32_t count = 0;
    if (m_list)
        for (const CloudStreamRecord& s : *m_list)
            count += Listed(s) ? 1 : 0;
    Put32(h, kStreamCountAt, count);
    Put8(h, kSourceIsFile, 1);
    Put8(h, kScanMode, deep ? 2 : 1);
}

bool CloudFileSys::WriteScanInfoPart(QIODevice& out) const
{
    if (!m_list)
        return true;
    for (const CloudStreamRecord& s : *m_list) {
        if (!Listed(s))
            continue;
        const int chars = std::min(int(s.name.size()), kMaxSavedNameChars);
        std::vector<uint8_t> rec(kStreamHeadBytes + size_t(chars) * 2, 0);
        Put32(rec.data(), 0, s.ownId);
        Put32(rec.data(), 4, s.parentId);
        Put64(rec.data(), 8, s.size);
        Put8(rec.data(), 16, s.fragmented);
        Put16(rec.data(), 17, uint16_t(chars));
        for (int i = 0; i < chars; ++i)
            Put16(rec.data(), kStreamHeadBytes + size_t(i) * 2, s.name.at(i).unicode());
        if (out.write(reinterpret_cast<const char*>(rec.data()), qint64(rec.size())) != qint64(rec.size()))
            return false;
    }
    return true;
}

bool CloudFileSys::ScanInfoPartBytes(const uint8_t* h, const uint8_t* data, size_t size, size_t* bytes)
{
    PartReader r(data, size);
    const uint32_t count = Get32(h, kStreamCountAt);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* head = r.Take(kStreamHeadBytes);
        if (!head || !r.Skip(Get16(head, 17), 2))
            return false;
    }
    *bytes = size - r.Left();
    return true;
}

RestoreResult CloudFileSys::RestoreScanInfo(uint8_t* h, size_t len, const RestoreInput& in)
{
    if (!h || len < kRecordBytes)
        return RestoreResult::Failure(RestoreFailure::Refused, tr("The scan information is incomplete."));
    const ScanSourceEnvironment& env = in.env;
    const uint8_t mode = h[kScanMode];
    gApp.bQuickScanMode = mode == 1 ? 1 : 0;
    gApp.bDeepScanMode = mode == 2 ? 1 : 0;
    gApp.nFoundEntries.store(0);
    gApp.nFoundFolders.store(0);
    gApp.nFoundFiles.store(0);
    gApp.nFoundBytes.store(0);
    std::fill(std::begin(szSourcePath), std::end(szSourcePath), u'\0');
    size_t n = 0;
    for (; n < 260 && Get16(h, kSourcePath + 2 * n); ++n)
        szSourcePath[n] = char16_t(Get16(h, kSourcePath + 2 * n));
    strSourcePath = SavedText16(h + kSourcePath, 255);
    nImageType = Get32(h, kImageTypeAt);
    const uint8_t kind = h[kSourceNodeKind];
    if (kind == 5)
        return RestoredSource{strSourcePath, nullptr};
    if (kind < 6 || kind > 10)
        return RestoreResult::Failure(RestoreFailure::Missing, QString());
    const bool exists = !strSourcePath.isEmpty()
        && (env.fileExists ? env.fileExists(strSourcePath) : QFileInfo(strSourcePath).isFile());
    if (!exists && env.notifyMissing)
        env.notifyMissing(strSourcePath);
    if (!exists)
        return RestoreResult::Failure(RestoreFailure::Missing, strSourcePath);
    return RestoredSource{strSourcePath, nullptr};
}

bool CloudFileSys::RestoreStreams(const uint8_t* h, const uint8_t* part, size_t partBytes, QString* error)
{
    struct Saved {
        uint32_t ownId, parentId;
        uint8_t fragmented;
        bool taken = false;
    };
    // The saved records first: a damaged part refuses the load before the
    // image is read.
    std::vector<Saved> saved;
    QMultiHash<QString, size_t> byName;
    PartReader r(part, partBytes);
    const uint32_t count = Get32(h, kStreamCountAt);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* head = r.Take(kStreamHeadBytes);
        const uint16_t chars = head ? Get16(head, 17) : 0;
        const uint8_t* name = head ? r.Take(uint64_t(chars) * 2) : nullptr;
        if (!name) {
            *error = tr("The saved scan of the cloud image is damaged.");
            return false;
        }
        QString text(int(chars), QChar(0));
        for (uint16_t k = 0; k < chars; ++k)
            text[k] = QChar(Get16(name, size_t(k) * 2));
        const uint32_t own = Get32(head, 0);
        if (own == 0)
            continue;
        saved.push_back({own, Get32(head, 4), head[16]});
        byName.insert(NameKey(text, Get64(head, 8)), saved.size() - 1);
    }
    if (nImageType != kCloudImageType) {
        *error = tr("The saved scan does not describe a cloud image.");
        return false;
    }
    // Only a regular file is read (a path from the file never opens a
    // device or a pipe). The image is listed on the side; the program's
    // parser takes the list only when the whole load succeeds.
    if (!QFileInfo(strSourcePath).isFile()) {
        *error = tr("The cloud image of the saved scan could not be read: %1").arg(strSourcePath);
        return false;
    }
    ForensicCloudParser side;
    side.SetImage(kCloudImageType, strSourcePath);
    side.ParseCloudImage();
    std::shared_ptr<CloudStreamList> list = side.Streams();
    if (!list || list->empty()) {
        *error = tr("The cloud image of the saved scan could not be read: %1").arg(strSourcePath);
        return false;
    }
    size_t matched = 0;
    for (CloudStreamRecord& s : *list) {
        s.ownId = s.parentId = 0;
        // Streams of equal names and sizes take the saved ids in order.
        QList<size_t> at = byName.values(NameKey(s.name, s.size));
        std::sort(at.begin(), at.end());
        for (size_t i : at) {
            Saved& m = saved[i];
            if (m.taken || m.fragmented != s.fragmented)
                continue;
            m.taken = true;
            s.ownId = m.ownId;
            s.parentId = m.parentId;
            ++matched;
            break;
        }
    }
    if (matched == 0 && !saved.empty()) {
        *error = tr("The cloud image %1 no longer holds the files of the saved scan.").arg(strSourcePath);
        return false;
    }
    m_list = std::move(list);
    return true;
}
