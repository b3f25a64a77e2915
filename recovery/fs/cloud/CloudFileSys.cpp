/*
 * Turns the stream list of a cloud image into folder and file entries of the found list, and later
 * leads a found record back to its stream for reading. SetSource has to come before
 * BuildCloudTree, which checks the image type, keeps the list in m_list and writes the new ids
 * into its records. KnowsFile and ReadFileData look streams up by these ids until Clear drops the
 * list. The hashing at the end of the listing already reads through ReadFileData.
 */
#include "recovery/fs/cloud/CloudFileSys.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/foundlist/FoundList.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>

namespace {
// Own id of the root of a cloud listing.
constexpr uint32_t kCloudRootId = 2;
// Ids stay below the range the found list keeps for its own folders.
constexpr uint64_t kCloudIdLimit = 0x7F000000;
} // namespace

CloudFileSys::CloudFileSys()
    : m_typeView(new TypeViewFiler(CarvingReader::Cloud, uint8_t(FoundFsCode::CloudImage)))
{
    gApp.bStopScan.store(0);
}

CloudFileSys::~CloudFileSys() = default;

void CloudFileSys::ResetForScan()
{
    nNextId = 3;
    strSourcePath.clear();
    std::fill(std::begin(szSourcePath), std::end(szSourcePath), u'\0');
    nImageType = 0;
}

void CloudFileSys::SetSource(const QString& path, uint32_t imageType)
{
    strSourcePath = path;
    nImageType = imageType;
    std::fill(std::begin(szSourcePath), std::end(szSourcePath), u'\0');
    // The last element stays zero as the terminator, so at most 259 of the 260 characters are
    // filled; strSourcePath keeps a longer path whole.
    const int n = std::min(int(path.size()), int(std::size(szSourcePath)) - 1);
    for (int i = 0; i < n; ++i)
        szSourcePath[i] = char16_t(path.at(i).unicode());
}

void CloudFileSys::Clear()
{
    // From here on KnowsFile and ReadFileData return false for any record. The source path and
    // nNextId stay as they are; ResetForScan sets those back.
    m_typeView->Clear();
    m_list.reset();
}

size_t CloudFileSys::BuildCloudTree(FoundSink& sink, std::shared_ptr<CloudStreamList> list)
{
    if (nImageType != kCloudImageType)
        return 0;
    if (!list)
        list = EnsureForensicCloudParser()->Streams();
    // The list is shared, not copied: the ids written into its records below are the ones the
    // lookups find, and the hashing before the return already needs m_list.
    m_list = list;
    emit ProcessInfo(tr("Listing files and folders..."));
    // Folder paths ("A", "A/B", ...) of every stream name that has a folder
    // part, by depth; components are made safe first, so a name can never
    // climb out of the folder it is saved into.
    auto components = [](const QString& name) {
        // Empty parts are dropped, so a leading or doubled backslash adds no folder level, and a
        // name of backslashes alone gives no parts.
        QStringList parts = name.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        for (QString& p : parts)
            p = SafeName(p);
        return parts;
    };
    QSet<QString> seen;
    std::multimap<int, QString> byDepth; // equal depths keep the order of the names
    for (const CloudStreamRecord& s : *list) {
        QStringList parts = components(s.name);
        // The last part is the file itself and is left out: "A\B\c.txt" gives "A" at depth 0 and
        // "A/B" at depth 1.
        for (int i = 1; i < parts.size(); ++i) {
            const QString path = QStringList(parts.mid(0, i)).join(QLatin1Char('/'));
            if (!seen.contains(path)) {
                seen.insert(path);
                byDepth.emplace(i - 1, path);
            }
        }
    }
    FoundTreeBuilder tree;
    QHash<QString, uint32_t> folderIds;
    // Increasing depth puts a parent before its children, so its id is in folderIds when a child
    // looks it up.
    for (auto it = byDepth.cbegin(); it != byDepth.cend() && nNextId < kCloudIdLimit; ++it) {
        const QString& path = it->second;
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        FoundEntry e;
        e.ownId = uint32_t(nNextId++);
        e.parentId = slash < 0 ? kScanRootId : folderIds.value(path.left(slash), kScanRootId);
        e.name = slash < 0 ? path : path.mid(slash + 1);
        e.attribute = 0x10;
        e.fsCode = FoundFsCode::CloudImage;
        folderIds.insert(path, e.ownId);
        tree.AddFolder(e);
    }
    size_t n = 0;
    for (CloudStreamRecord& s : *list) {
        // A stop is looked for at every 1024th stream; the entries added until then are still
        // emitted below.
        if ((++n & 1023) == 0 && StopRequested())
            break;
        if (nNextId >= kCloudIdLimit)
            break;
        const QStringList parts = components(s.name);
        FoundEntry e;
        e.ownId = uint32_t(nNextId++);
        const QString folder = QStringList(parts.mid(0, std::max(0, int(parts.size()) - 1))).join(QLatin1Char('/'));
        e.parentId = parts.size() > 1 ? folderIds.value(folder, kScanRootId) : kScanRootId;
        // A name without parts would leave the file nameless, so its id serves as the name.
        e.name = parts.isEmpty() ? QString::number(e.ownId) : parts.last();
        e.size = int64_t(std::min<uint64_t>(s.size, uint64_t(INT64_MAX)));
        e.attribute = 0x20;
        e.fsCode = FoundFsCode::CloudImage;
        s.ownId = e.ownId;
        // The lookup passes both ids of the found record, so a file in the root needs the root's
        // own id, 2, as parent here.
        s.parentId = e.parentId == kScanRootId ? kCloudRootId : e.parentId;
        tree.AddFile(e);
    }
    // The filter touches the tree only: the stream of a dropped file keeps its id and is still
    // written when the scan is saved.
    if (ScanCategoryFilterOn())
        tree.KeepWantedOnly([](const FoundEntry& e) { return IsSelectedFileExtension(e.name); });
    emit ProcessInfo(tr("Finalizing data list..."));
    const size_t filed = tree.Emit(sink, FoundFsCode::CloudImage);
    // The files that entered the program's found list join the type view,
    // with the hashing during the scan.
    const FoundFileDataHasher hasher = [this](const FoundFileRecord& rec, FileHash& hash) {
        // A stream that breaks off has already fed part of its bytes into hash, so success needs
        // both the return value and the complete flag.
        bool complete = false;
        return ReadFileData(
                   rec,
                   [&hash](const char* p, size_t len, bool) {
                       hash.AddData(p, len);
                       return true;
                   },
                   &complete)
               && complete;
    };
    FileFoundListIntoTypeView(
        *m_typeView, [](const FoundFileRecord& rec) { return rec.bFileSystemCode == uint8_t(FoundFsCode::CloudImage); },
        hasher);
    return filed;
}

bool CloudFileSys::KnowsFile(const FoundFileRecord& rec) const
{
    return m_list && FindCloudStream(*m_list, rec.dwOwnId, rec.dwParentId) != nullptr;
}

bool CloudFileSys::ReadFileData(const FoundFileRecord& rec, const CloudChunkConsumer& consume, bool* complete) const
{
    // Set before the first early return, so the caller's flag is defined on failure too.
    if (complete)
        *complete = false;
    if (!m_list)
        return false;
    const CloudStreamRecord* s = FindCloudStream(*m_list, rec.dwOwnId, rec.dwParentId);
    if (!s)
        return false;
    // The bytes come from strSourcePath, which must still name the image that m_list was made
    // from.
    return ReadCloudStream(strSourcePath, *s, consume, complete);
}

#include "moc_CloudFileSys.cpp"
