/*
 * Joins numbered fragment files into one continuous image. Open lists the set through
 * FragmentPaths, opens each file and hands the sources to OpenSources, which lays them end to end
 * and records where each one starts. ReadAt finds its fragment in that table, which stays
 * unchanged after opening, so reads take the lock only to store an error text.
 */
#include "recovery/images/SplitRawImage.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace images {

namespace {
bool AllDigits(const QString& s)
{
    // Nine digits at most keep the later toUInt() within 32 bits.
    if (s.isEmpty() || s.size() > 9) return false;
    // isDigit() also accepts the digits of other scripts; the bound at '9' leaves only ASCII.
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > '9') return false;
    return true;
}
} // namespace

bool SplitRawImage::LooksLikeFragment(const QString& path)
{
    return AllDigits(QFileInfo(path).suffix());
}

QStringList SplitRawImage::FragmentPaths(const QString& path, bool* gap)
{
    if (gap) *gap = false;
    const QFileInfo fi(path);
    const QString suffix = fi.suffix();
    if (!AllDigits(suffix)) return {fi.absoluteFilePath()};
    const QString base = fi.completeBaseName();
    std::map<uint32_t, QString> byNumber;
    const QFileInfoList entries = fi.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& e : entries) {
        const QString s = e.suffix();
        // Suffixes must be equally long, so disk.01 is not drawn into the set of disk.001.
        if (s.size() != suffix.size() || !AllDigits(s)) continue;
        if (e.completeBaseName().compare(base, Qt::CaseInsensitive) != 0) continue;
        // emplace keeps the first file found for a number, so Disk.001 and disk.001 side by side
        // count once.
        byNumber.emplace(s.toUInt(), e.absoluteFilePath());
    }
    QStringList out;
    if (byNumber.empty()) return {fi.absoluteFilePath()};
    uint32_t expect = byNumber.begin()->first;
    for (const auto& [n, p] : byNumber) {
        // With .001, .002 and .004 present, the list ends after .002 and *gap is set.
        if (n != expect) {
            if (gap) *gap = true;
            break;
        }
        out << p;
        ++expect;
    }
    return out;
}

std::unique_ptr<SplitRawImage> SplitRawImage::Open(const QString& path, QString* error)
{
    bool gap = false;
    const QStringList paths = FragmentPaths(path, &gap);
    std::vector<std::unique_ptr<ByteSource>> parts;
    for (const QString& p : paths) {
        auto src = OpenFileByteSource(p, error);
        if (!src) return nullptr;
        parts.push_back(std::move(src));
    }
    auto img = OpenSources(std::move(parts));
    img->m_paths = paths;
    if (gap) img->m_warnings << QStringLiteral("fragment %1 is missing; the image ends before it").arg(paths.size() + 1);
    return img;
}

std::unique_ptr<SplitRawImage> SplitRawImage::OpenSources(std::vector<std::unique_ptr<ByteSource>> parts)
{
    auto img = std::unique_ptr<SplitRawImage>(new SplitRawImage);
    for (auto& p : parts) {
        // The start is taken before the size is added: sizes 100 and 50 give starts 0 and 100 and
        // a total of 150.
        img->m_starts.push_back(img->m_size);
        img->m_size += p->Size();
        img->m_paths << p->Name();
        img->m_parts.push_back(std::move(p));
    }
    return img;
}

QString SplitRawImage::ErrorString() const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_error;
}

int64_t SplitRawImage::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (offset >= m_size || len == 0) return 0;
    const uint64_t end = offset + std::min<uint64_t>(len, m_size - offset);
    auto* out = static_cast<uint8_t*>(buffer);
    uint64_t pos = offset;
    // Picks the last start that is not above pos: with starts 0 and 100, position 99 gives
    // fragment 0 and position 100 gives fragment 1. The first start is 0, so the subtraction
    // cannot go below zero.
    size_t i = size_t(std::upper_bound(m_starts.begin(), m_starts.end(), pos) - m_starts.begin()) - 1;
    while (pos < end && i < m_parts.size()) {
        const uint64_t inPart = pos - m_starts[i];
        const size_t n = size_t(std::min<uint64_t>(end - pos, m_parts[i]->Size() - inPart));
        // An empty fragment gives n = 0 and is stepped over. One failed fragment fails the whole
        // call, even if earlier ones have already filled part of the buffer.
        if (n > 0 && !m_parts[i]->ReadExact(inPart, out + (pos - offset), n)) {
            std::lock_guard<std::mutex> lock(m_errorMutex);
            m_error = QStringLiteral("bytes %1 to %2 cannot be read from %3").arg(pos).arg(pos + n - 1).arg(m_parts[i]->Name());
            return -1;
        }
        pos += n;
        ++i;
    }
    return int64_t(pos - offset);
}

} // namespace images
