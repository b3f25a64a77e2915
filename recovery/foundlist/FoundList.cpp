#include "recovery/foundlist/FoundList.h"

#include "recovery/foundlist/FoundIndex.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

uint32_t ScannerRootId(ScannerCode code)
{
    switch (code) {
    case ScannerCode::Fat:
    case ScannerCode::ExFat:
    case ScannerCode::Optical:
    case ScannerCode::Ext:
        return kRootIdFatExFatExt;
    case ScannerCode::Ntfs:
    case ScannerCode::Btrfs:
        return kRootIdNtfsBtrfs;
    case ScannerCode::HfsPlus:
    case ScannerCode::Apfs:
    case ScannerCode::CloudImage:
        return kRootIdHfsApfsCloud;
    }
    return 0;
}

FoundFsCode ScannerFsCode(ScannerCode code)
{
    switch (code) {
    case ScannerCode::Fat: return FoundFsCode::Fat;
    case ScannerCode::Ntfs: return FoundFsCode::Ntfs;
    case ScannerCode::ExFat: return FoundFsCode::ExFat;
    case ScannerCode::Ext: return FoundFsCode::Ext;
    case ScannerCode::HfsPlus: return FoundFsCode::HfsPlus;
    case ScannerCode::Apfs: return FoundFsCode::Apfs;
    case ScannerCode::Btrfs: return FoundFsCode::Btrfs;
    case ScannerCode::CloudImage: return FoundFsCode::CloudImage;
    case ScannerCode::Optical: break;
    }
    return FoundFsCode::None;
}

namespace {

// The records the intake links and their names, cut from large blocks: no
// heap block (with its header and rounding) for every record and every
// name. Records and names come from blocks of their own, so that a name
// leaves no padding before the next record. They go all at once when the
// list is freed; records made elsewhere (roots, type folders) keep their own
// heap blocks. Guarded by gApp.mtxFoundList; on the heap for the whole
// process as Index().
class RecordArena {
public:
    // bytes aligned to `align` (a power of two); null when out of memory.
    void* Take(size_t bytes, size_t align)
    {
        size_t pad = (align - (m_at & (align - 1))) & (align - 1);
        if (m_blocks.empty() || pad + bytes > m_left) {
            const size_t size = std::max(kBlock, bytes);
            void* block = malloc(size);
            if (!block) return nullptr;
            m_blocks.emplace_back(static_cast<char*>(block), size);
            m_at = reinterpret_cast<uintptr_t>(block);
            m_left = size;
            pad = 0; // malloc's blocks are aligned for any record
        }
        void* p = reinterpret_cast<void*>(m_at + pad);
        m_at += pad + bytes;
        m_left -= pad + bytes;
        return p;
    }
    // Whether p lies in one of the blocks; call Sort() first.
    bool Owns(const void* p) const
    {
        const char* c = static_cast<const char*>(p);
        auto it = std::upper_bound(m_blocks.begin(), m_blocks.end(), c,
                                   [](const char* q, const std::pair<char*, size_t>& b) { return q < b.first; });
        if (it == m_blocks.begin()) return false;
        --it;
        return c < it->first + it->second;
    }
    void Sort() { std::sort(m_blocks.begin(), m_blocks.end()); }
    void Release()
    {
        for (const auto& b : m_blocks)
            free(b.first);
        m_blocks.clear();
        m_at = 0;
        m_left = 0;
    }

private:
    // A block and malloc's header before it fill whole pages: malloc maps a
    // block this large by itself, rounded up to pages, and a block of
    // exactly 256 KiB would touch one page more for its header's 16 bytes.
    static constexpr size_t kBlock = (256u << 10) - 64;
    std::vector<std::pair<char*, size_t>> m_blocks;
    uintptr_t m_at = 0;
    size_t m_left = 0;
};

RecordArena& Arena()
{
    static auto* arena = new RecordArena;
    return *arena;
}

RecordArena& NameArena()
{
    static auto* arena = new RecordArena;
    return *arena;
}

// The next link sits at offset 0 of a calloc block or of an arena record
// (aligned to 8), so it is aligned.
FoundFileRecord** NextSlot(const FoundFileRecord* rec)
{
    return reinterpret_cast<FoundFileRecord**>(const_cast<FoundFileRecord*>(rec));
}

char16_t* CopyName(const QString& name)
{
    const int n = name.size();
    auto* copy = static_cast<char16_t*>(calloc(size_t(n) + 1, sizeof(char16_t)));
    if (copy && n > 0) memcpy(copy, name.utf16(), size_t(n) * sizeof(char16_t));
    return copy;
}

// A Latin-1 name copy sits at an even address of the name arena; the record
// points one byte past it. UTF-16 copies are aligned to two bytes, so the
// low bit tells the two apart.
constexpr uintptr_t kLatin1NameBit = 1;

const char* Latin1NameOf(const FoundFileRecord& rec)
{
    const auto bits = reinterpret_cast<uintptr_t>(rec.pName);
    return bits & kLatin1NameBit ? reinterpret_cast<const char*>(bits & ~kLatin1NameBit) : nullptr;
}

bool FitsLatin1(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

bool ListModeValid()
{
    return gApp.nResultViewMode >= 1 && gApp.nResultViewMode <= 4;
}

void FreeFoundListImpl()
{
    FreeFoundList();
}

bool IsFamily(const SourceFamily& family, std::initializer_list<VolumeFamily> families)
{
    for (VolumeFamily f : families)
        if (family.code == uint8_t(f))
            return true;
    return false;
}

} // namespace

namespace found_list_detail {

FoundIndex& Index()
{
    // Kept on the heap for the whole process: gApp's destructor frees the
    // results after the function statics would be gone.
    static auto* index = new FoundIndex;
    return *index;
}

IntakeState& Intake()
{
    static auto* state = new IntakeState; // outlives gApp, see Index()
    return *state;
}

uint32_t RecordCountLocked()
{
    return Index().NumberedCount();
}

void InstallCleanup()
{
    gApp.pfnFreeFoundList = &FreeFoundListImpl;
}

FoundFileRecord* LinkCopyLocked(const FoundFileRecord& rec, const QString& name, bool idAsEmptyName)
{
    if (!gApp.pFoundLast) return nullptr;
    const QString shown = name.isEmpty() && idAsEmptyName ? QString::number(rec.dwOwnId) : name;
    const size_t chars = size_t(shown.size());
    const bool latin1 = FitsLatin1(shown);
    const size_t unit = latin1 ? 1 : sizeof(char16_t);
    auto* copy = static_cast<FoundFileRecord*>(Arena().Take(sizeof(FoundFileRecord), alignof(void*)));
    void* nameCopy = copy ? NameArena().Take((chars + 1) * unit, alignof(char16_t)) : nullptr;
    if (!nameCopy || !Index().Add(copy, true))
        return nullptr;
    if (latin1) {
        auto* bytes = static_cast<char*>(nameCopy);
        const QChar* text = shown.constData();
        for (size_t i = 0; i < chars; ++i)
            bytes[i] = char(text[i].unicode());
        bytes[chars] = 0;
    } else {
        auto* units = static_cast<char16_t*>(nameCopy);
        if (chars) memcpy(units, shown.utf16(), chars * sizeof(char16_t));
        units[chars] = 0;
    }
    memcpy(copy, &rec, sizeof(FoundFileRecord));
    copy->pNext = nullptr;
    copy->pTreeItem = nullptr;
    copy->pName = latin1 ? reinterpret_cast<char16_t*>(reinterpret_cast<uintptr_t>(nameCopy) | kLatin1NameBit)
                         : static_cast<char16_t*>(nameCopy);
    // The copy is complete: publish it behind the tail.
    __atomic_store_n(NextSlot(gApp.pFoundLast), copy, __ATOMIC_RELEASE);
    gApp.pFoundLast = copy;
    gApp.nFoundEntries.fetch_add(1, std::memory_order_relaxed);
    if (copy->dwVideoPieceKey != 0) gApp.hashIdOfPieceKey.insert(uint32_t(copy->dwVideoPieceKey), uint32_t(copy->dwOwnId));
    return copy;
}

FoundFileRecord* MakeRootLocked(uint32_t ownId, uint32_t parentId, uint8_t fsCode, const QString* name)
{
    if (gApp.pFoundRoot) return nullptr; // the builders run only on an empty list
    auto* root = static_cast<FoundFileRecord*>(calloc(1, sizeof(FoundFileRecord)));
    if (!root) return nullptr;
    if (!Index().Add(root, true)) {
        free(root);
        return nullptr;
    }
    root->dwOwnId = ownId;
    root->dwParentId = parentId;
    root->bFileSystemCode = fsCode;
    root->bAttributes = kFoundAttrFolder;
    if (name) root->pName = CopyName(*name);
    gApp.pFoundRoot = root;
    gApp.pFoundLast = root;
    InstallCleanup();
    return root;
}

} // namespace found_list_detail

FoundFileRecord* FoundListHead()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return gApp.pFoundRoot;
}

FoundFileRecord* NextFoundRecord(const FoundFileRecord* rec)
{
    if (!rec) return nullptr;
    return __atomic_load_n(NextSlot(rec), __ATOMIC_ACQUIRE);
}

QString FoundRecordName(const FoundFileRecord& rec)
{
    if (!rec.pName) return QString();
    if (const char* latin1 = Latin1NameOf(rec)) return QString::fromLatin1(latin1);
    return QString::fromUtf16(rec.pName);
}

QString FoundRecordName(const FoundFileRecord& rec, int maxUnits)
{
    if (!rec.pName || maxUnits <= 0) return QString();
    int n = 0;
    if (const char* latin1 = Latin1NameOf(rec)) {
        while (n < maxUnits && latin1[n] != 0)
            ++n;
        return QString::fromLatin1(latin1, n);
    }
    while (n < maxUnits && rec.pName[n] != 0)
        ++n;
    return QString::fromUtf16(rec.pName, n);
}

int CopyFoundRecordName(const FoundFileRecord& rec, char16_t* out, int max)
{
    if (!rec.pName) return 0;
    int n = 0;
    if (const char* latin1 = Latin1NameOf(rec)) {
        for (; n < max && latin1[n] != 0; ++n)
            out[n] = char16_t(uint8_t(latin1[n]));
        return n;
    }
    for (; n < max && rec.pName[n] != 0; ++n)
        out[n] = rec.pName[n];
    return n;
}

FoundFileRecord* AppendFoundFile(const FoundFileRecord& rec, const QString& name, bool parentKnown)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    FoundFileRecord* copy = found_list_detail::LinkCopyLocked(rec, name, true);
    if (!copy) return nullptr;
    gApp.nFoundFiles.fetch_add(1, std::memory_order_relaxed);
    if (copy->nSize > 0) gApp.nFoundBytes.fetch_add(uint64_t(copy->nSize), std::memory_order_relaxed);
    FoundIndex& index = found_list_detail::Index();
    index.EnterById(copy);
    if (parentKnown) {
        index.ListUnder(copy->dwParentId, copy);
        index.SetParent(copy, copy->dwParentId);
    }
    return copy;
}

void ReserveFoundRecords(size_t records)
{
    // Past this the tables grow as they go.
    static constexpr size_t kMaxReserve = 1u << 26;
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    found_list_detail::Index().Reserve(std::min(records, kMaxReserve)); // out of memory: they grow later
}

void ListRecordUnderFolder(FoundFileRecord* rec, uint32_t folderId)
{
    if (!rec) return;
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    found_list_detail::Index().ListUnder(folderId, rec);
}

void EnterTypeFolderRecord(FoundFileRecord* rec, uint32_t typeFolderId)
{
    if (!rec) return;
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    found_list_detail::Index().EnterInTypeFolder(typeFolderId, rec);
}

QVector<FoundFileRecord*> TypeFolderRecords(uint32_t typeFolderId)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return found_list_detail::Index().InTypeFolder(typeFolderId);
}

uint32_t TypeFolderRecordCount()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return uint32_t(found_list_detail::Index().TypeFolderEntryCount());
}

void SetRecordParent(FoundFileRecord* rec, uint32_t parentId)
{
    if (!rec) return;
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    rec->dwParentId = parentId;
    FoundIndex& index = found_list_detail::Index();
    index.ListUnder(parentId, rec);
    index.SetParent(rec, parentId);
}

uint32_t OwnIdOfVideoPiece(uint32_t pieceKey)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return gApp.hashIdOfPieceKey.value(pieceKey, 0);
}

QVector<FoundFileRecord*> RecordsWithId(uint32_t ownId)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return found_list_detail::Index().WithId(ownId);
}

QVector<FoundFileRecord*> RecordsInFolder(uint32_t folderId)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return found_list_detail::Index().InFolder(folderId);
}

QVector<FoundFileRecord*> AllRecordsById()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return found_list_detail::Index().AllById();
}

QList<uint32_t> DistinctOwnIds()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return found_list_detail::Index().DistinctIds();
}

QVector<FoundFileRecord*> ListedRecords()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return found_list_detail::Index().AllListed();
}

uint32_t FolderListingCount()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return uint32_t(found_list_detail::Index().ListingCount());
}

bool HasFolderListings()
{
    return FolderListingCount() != 0;
}

bool MatchesFolderItem(uint8_t recordFs, uint32_t folderId, uint8_t folderFs, const SourceFamily& family)
{
    if (family.optical) return true;
    switch (folderId) {
    case 1:
        if (IsFamily(family, {VolumeFamily::Fat, VolumeFamily::ExFat, VolumeFamily::Ext}))
            return true;
        break;
    case 2:
        if (IsFamily(family, {VolumeFamily::HfsPlus, VolumeFamily::Apfs, VolumeFamily::LogicalImage}))
            return true;
        break;
    case 5:
        if (IsFamily(family, {VolumeFamily::Ntfs, VolumeFamily::Btrfs}))
            return true;
        break;
    default:
        break;
    }
    return recordFs == folderFs;
}

uint32_t ParentIdOf(uint32_t ownId)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    uint32_t parent = 0;
    return found_list_detail::Index().NewestParent(ownId, &parent) ? parent : 0;
}

uint32_t GetDirParentId(uint32_t ownId)
{
    return ListModeValid() ? ParentIdOf(ownId) : 0;
}

uint32_t GetDirRecordOfItem(uint32_t ownId, uint8_t attrMask, uint8_t fsCode, const SourceFamily& family)
{
    if (!ListModeValid()) return 0;
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    const FoundIndex& index = found_list_detail::Index();
    uint32_t found = 0;
    index.ForEachParentOf(ownId, [&](uint32_t parent) {
        return index.ForEachInFolder(parent, [&](const FoundFileRecord* r) {
            if (r->dwOwnId != ownId || (r->bAttributes & attrMask) == 0)
                return true;
            if (!MatchesFolderItem(r->bFileSystemCode, parent, fsCode, family))
                return true;
            found = gApp.nResultViewMode == 2 ? r->dwTypeFolderId : r->dwParentId;
            return false;
        });
    });
    return found;
}

void FreeFoundList()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    RecordArena& arena = Arena();
    arena.Sort();
    FoundFileRecord* rec = gApp.pFoundRoot;
    while (rec) {
        FoundFileRecord* next = rec->pNext;
        free(rec->pExtraData);
        free(rec->pFragments);
        if (!arena.Owns(rec)) { // its name too: the arenas hold both or neither
            free(rec->pName);
            free(rec);
        }
        rec = next;
    }
    arena.Release();
    NameArena().Release();
    gApp.pFoundRoot = nullptr;
    gApp.pFoundLast = nullptr;
    found_list_detail::Index().Clear();
    gApp.hashIdOfPieceKey.clear();
    gApp.nFoundEntries = 0;
    gApp.nFoundFolders = 0;
    gApp.nFoundFiles = 0;
    gApp.nFoundBytes = 0;
    found_list_detail::Intake() = found_list_detail::IntakeState();
}

uint32_t FoundRecordCount()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return found_list_detail::Index().NumberedCount();
}

FoundFileRecord* FoundRecordAt(uint32_t seq)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return found_list_detail::Index().Numbered(seq);
}
