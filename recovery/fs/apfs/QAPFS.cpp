/*
 * Collects the file records of an APFS volume, builds the found list from them and later reads
 * file contents back. InitScanSource must succeed first: it opens the container, picks the volume
 * and unlocks it if needed. Both scans put records into m_records, from the current tree and, in a
 * deep scan, also from a sweep over the container's blocks, and FileEntries turns them into
 * entries with own ids. ReadFileData later finds an own id in m_files or m_carved and needs
 * m_records and the container as well, so results stay readable only until ClearScanData.
 */
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/apfs/Lzvn.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/VolumeCarving.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/foundlist/FoundList.h"

#include <QSet>
#include <algorithm>
#include <cstring>

using namespace apfs;

namespace {

const QString kCompressionAttribute = QStringLiteral("com.apple.decmpfs");
const QString kResourceForkAttribute = QStringLiteral("com.apple.ResourceFork");
constexpr size_t kReadChunk = 1u << 20;
// Largest resource fork of a compressed file read into memory.
constexpr uint64_t kMaxForkBytes = 512ull << 20;
constexpr uint32_t kChunkBytes = 65536;

// Clamped because 64-bit nanoseconds hold up to about 18.4 billion seconds, more than 32 bits can;
// a plain cast would wrap a damaged time into a believable one.
uint32_t Seconds(uint64_t nanoseconds) { return uint32_t(std::min<uint64_t>(nanoseconds / 1000000000ull, 0xFFFFFFFFull)); }

template <typename Map, typename Key, typename Value>
void KeepNewest(Map& map, const Key& key, const Value& v)
{
    auto it = map.find(key);
    // An equal xid replaces too, so of two copies from one transaction the one met last wins.
    if (it == map.end() || v.xid >= it->xid)
        map.insert(key, v);
}

} // namespace

// ---- Records of a volume --------------------------------------------------

void VolumeRecords::Add(const uint8_t* node, const NodeEntry& e, uint64_t xid, bool current)
{
    const uint8_t* key = node + e.keyOffset;
    const uint8_t* val = node + e.valueOffset;
    RecordKind kind;
    uint64_t oid;
    if (!ParseRecordKey(key, e.keyLength, &kind, &oid)) {
        ++skipped;
        return;
    }
    switch (kind) {
    case RecordKind::Inode: {
        Inode i;
        i.xid = xid;
        if (!ParseInode(key, e.keyLength, val, e.valueLength, &i.r)) {
            ++skipped;
            return;
        }
        KeepNewest(inodes, oid, i);
        break;
    }
    case RecordKind::DirRecord: {
        Dir d;
        d.xid = xid;
        d.current = current;
        if (!ParseDirRecord(key, e.keyLength, val, e.valueLength, &d.r)) {
            ++skipped;
            return;
        }
        const auto k = qMakePair(d.r.parentId, d.r.name);
        auto it = dirs.find(k);
        if (it == dirs.end() || xid >= it->xid) {
            // Current sticks to the name, not to the copy: if the live tree gave this name at xid
            // 50 and the sweep finds a copy at xid 60, the newer data are taken but the name is
            // not shown as deleted. The branch below does the same when the live copy is the older
            // one.
            d.current = d.current || (it != dirs.end() && it->current);
            dirs.insert(k, d);
        } else if (current) {
            it->current = true;
        }
        break;
    }
    case RecordKind::Xattr: {
        Xattr x;
        x.xid = xid;
        if (!ParseXattr(key, e.keyLength, val, e.valueLength, &x.r)) {
            ++skipped;
            return;
        }
        KeepNewest(xattrs[oid], x.r.name, x);
        break;
    }
    case RecordKind::FileExtent: {
        Extent x;
        x.xid = xid;
        if (!ParseFileExtent(key, e.keyLength, val, e.valueLength, &x.r)) {
            ++skipped;
            return;
        }
        // Keyed by file offset, so a newer extent replaces an older one only when both begin at
        // the same offset; others stay and may overlap, which ReadStream allows for.
        KeepNewest(extents[oid], x.r.logical, x);
        break;
    }
    default:
        break; // other records say nothing the listing needs
    }
}

void VolumeRecords::Clear()
{
    inodes.clear();
    dirs.clear();
    xattrs.clear();
    extents.clear();
    skipped = 0;
}

// ---- Scanner ----------------------------------------------------------------

// The carving engine of one deep scan over the container.
struct QAPFS::Carving {
    Carving(ByteSource* source, uint64_t start, uint64_t bytes, uint32_t* nextId)
        : volume(source, start, bytes, CarvingReader::Apfs, false),
          filer(FoundFsCode::Apfs, ScannerRootId(ScannerCode::Apfs), nextId)
    {
    }
    VolumeCarving volume;
    RawDataFiler filer;
    uint64_t skipUntil = 0; // container bytes: the inside of a file just carved
};

namespace {
// Own ids of carved files (listed files count up from 3).
constexpr uint32_t kCarvedIdFirst = 0x7F000000;
// Leaves room for 16,776,960 carved files; once the counter gets here CarveFreeBlock tries no more
// sectors.
constexpr uint32_t kCarvedIdLimit = 0x7FFFFF00;
} // namespace

QAPFS::QAPFS() : m_typeView(new TypeViewFiler(CarvingReader::Apfs, uint8_t(FoundFsCode::Apfs))) {}

QAPFS::~QAPFS() { ClearScanData(); }

void QAPFS::InitMembers()
{
    m_stats = ApfsScanStats();
    m_sweepReadErrors = 0;
    m_error.clear();
    m_deep = false;
}

// Ends the life of everything a scan built. m_volume points into the container and goes with it,
// and the container is dropped before the crypto context, to which it was given a bare pointer.
void QAPFS::ClearScanData()
{
    m_typeView->Clear();
    m_records.Clear();
    m_files.clear();
    m_volumeMap.clear();
    m_carving.reset();
    m_carved.clear();
    m_freeExtents.clear();
    m_freeIndex = 0;
    m_container.reset();
    m_volume = nullptr;
    m_source = nullptr;
    if (m_crypto) {
        FreeApfsCryptoContext(*m_crypto);
        m_crypto.reset();
    }
}

// False also for a volume that is not encrypted, since no context exists then. It tells whether
// data must be decrypted, not whether they can be read.
bool QAPFS::VolumeUnlocked() const
{
    return m_crypto && m_crypto->keyLoaded;
}

void QAPFS::SetPassword(const QString& password)
{
    // An empty password changes nothing, so one set earlier stays in use.
    if (!password.isEmpty())
        m_password = password.toUtf8();
}

bool QAPFS::InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes)
{
    ClearScanData();
    m_error.clear();
    m_volumeLocked = false;
    m_source = source;
    // Kept in a local until all has worked: after a failure m_container stays null, and both scans
    // then return 0 at once.
    auto container = std::make_unique<Container>(source, volumeStart, volumeBytes);
    if (!container->Open()) {
        m_error = tr("No APFS container was found on the selected drive.");
        return false;
    }
    const VolumeInfo* chosen = nullptr;
    for (const VolumeInfo& v : container->Volumes())
        if (m_wantedVolume < 0 || v.sb.index == uint32_t(m_wantedVolume)) {
            chosen = &v;
            break;
        }
    if (!chosen) {
        m_error = tr("The APFS volume was not found in its container.");
        return false;
    }
    if (chosen->sb.Encrypted()) {
        // The volume key is opened with the password; the key locker of the
        // container holds what opens it.
        m_crypto.reset(new ApfsCryptoContext);
        InitApfsCryptoContext(*m_crypto);
        m_crypto->diagnostics = m_cryptoDiagnostics;
        const bool unlocked = LoadApfsContainerKeys(*m_crypto, 1, source, volumeStart)
                              && UnlockApfsVolume(*m_crypto, source, volumeStart, chosen->block, m_password);
        // Wiped here as well, because the failure below returns before the common wipe is reached.
        m_password.fill('\0');
        m_password.clear();
        if (!unlocked) {
            FreeApfsCryptoContext(*m_crypto);
            m_crypto.reset();
            m_volumeLocked = true;
            m_error = tr("The APFS volume \"%1\" is encrypted and could not be unlocked: wrong password.").arg(chosen->sb.name);
            return false;
        }
        container->SetCrypto(m_crypto.get());
    }
    // The password is not kept past the attempt.
    m_password.fill('\0');
    m_password.clear();
    m_container = std::move(container);
    // Moving the unique_ptr does not move the container itself, so the pointer into its volume
    // list stays valid.
    m_volume = chosen;
    return true;
}

bool QAPFS::ReadCurrentTree()
{
    m_volumeMap.clear();
    // The tree's nodes are named by object ids, and this map, taken at the checkpoint's xid, tells
    // the walk where they lie. Without it there is no tree to walk; both scans go on regardless,
    // the quick one turning to the deep scan when nothing gets filed.
    if (!m_container->LoadObjectMap(m_volume->sb.omapOid, m_container->CheckpointXid(), &m_volumeMap)) {
        ++m_stats.read.nodesSkipped;
        return false;
    }
    m_container->WalkFsTree(
        m_volumeMap, m_volume->sb.rootTreeOid,
        [&](const uint8_t* node, const NodeEntry& e, uint64_t xid) { m_records.Add(node, e, xid, true); },
        [] { return ScanStopRequested(); });
    return true;
}

size_t QAPFS::StartQuickScan(FoundSink& sink)
{
    if (!m_container || !m_volume)
        return 0;
    m_deep = false;
    emit ProcessInfo(tr("Listing files and folders..."));
    StartPhase(1, 3, 1);
    ReadCurrentTree();
    NoteStopAsAborted();
    size_t filed = FileEntries(sink);
    m_stats.read = m_container->Stats();
    m_stats.read.recordsSkipped += m_records.skipped;
    m_stats.read.readErrors += m_sweepReadErrors;
    // A stopped scan may also file nothing, and that must not start a deep scan.
    if (filed == 0 && !gApp.bScanAborted.load()) {
        // Nothing in the tree: the deep scan looks at every block.
        AnnounceSwitchToDeepScan();
        return StartDeepScan(sink);
    }
    return filed;
}

size_t QAPFS::StartDeepScan(FoundSink& sink)
{
    if (!m_container || !m_volume)
        return 0;
    m_deep = true;
    m_sweepReadErrors = 0;
    // A quick scan may have run just before. Its records and files go, as own ids start from 3
    // again in FileEntries.
    m_records.Clear();
    m_files.clear();
    m_carved.clear();
    m_nextCarvedId = kCarvedIdFirst;
    // The sweep will meet these leaves again, but only this walk marks names as current; without
    // it FileEntries would list every name as deleted.
    ReadCurrentTree();
    // The free space the sweep carves in, from the space manager.
    m_freeExtents = m_container->ReadFreeExtents(&m_stats.spaceManagerFree);
    m_stats.freeBlocks = 0;
    for (const auto& r : m_freeExtents)
        m_stats.freeBlocks += r.second - r.first;
    SweepContainer();
    NoteStopAsAborted();
    emit ProcessInfo(tr("Listing files and folders..."));
    StartPhase(3, 4, 5);
    const size_t filed = FileEntries(sink);
    m_stats.read = m_container->Stats();
    m_stats.read.recordsSkipped += m_records.skipped;
    m_stats.read.readErrors += m_sweepReadErrors;
    return filed;
}

void QAPFS::SweepContainer()
{
    StartPhase(1, 4, 6);
    const uint32_t bs = m_container->BlockSize();
    const uint64_t blocks = m_container->BlockCount();
    const uint64_t perRead = std::max<uint64_t>(1, (8u << 20) / bs);
    emit SetMaxProgressValue(100);
    std::vector<uint8_t> window;
    std::vector<uint8_t> decrypted;
    // Carved files join the program's found list below the scan's root;
    // without the file-type database or free space there is nothing to do.
    m_freeIndex = 0;
    m_carving.reset();
    if (gApp.pFileTypeList && FoundListHead() && !m_freeExtents.empty())
        m_carving.reset(new Carving(m_container->Source(), m_container->Start(), blocks * bs, &m_nextCarvedId));
    for (uint64_t first = 0; first < blocks; first += perRead) {
        if (ScanStopRequested() || gApp.bStoppedForLowMemory.load())
            break;
        m_lowMemory.Check();
        const uint64_t n = std::min(perRead, blocks - first);
        // Cleared for each window, so that a failed read cannot leave blocks of the previous
        // window to be parsed under new numbers.
        window.assign(size_t(n * bs), 0);
        emit ProcessInfo(tr("Reading Sector ") + QString::number(first * (bs / 512)) + tr(" of ")
                         + QString::number(blocks * (bs / 512)));
        emit SetProgressValue((unsigned long)(first * 100 / std::max<uint64_t>(blocks, 1)));
        if (!m_container->ReadBytes(first, 0, window.data(), window.size())) {
            // Block by block, so that one bad sector costs only its block.
            for (uint64_t i = 0; i < n; ++i)
                if (!m_container->ReadBytes(first + i, 0, window.data() + i * bs, bs))
                    ++m_sweepReadErrors;
        }
        for (uint64_t i = 0; i < n; ++i) {
            const uint8_t* b = window.data() + i * bs;
            ObjectHeader h;
            ParseObjectHeader(b, bs, &h);
            // The checksum keeps out blocks that only look like nodes. Any
            // other free block is searched for files by their signature.
            auto isFsLeaf = [&](const uint8_t* p, const ObjectHeader& hh, bool decrypted) {
                // The 16 bits at offset 32 may use only the lowest three, of which the one worth 2
                // must be set, and the 16 bits at 34 must be 0: flags of 3 pass, 1 and 10 do not.
                // A type with the bit 0x10000000 is refused in a raw block and accepted in a
                // decrypted one. The checksum comes last because it is the costly test, going over
                // the whole block.
                const uint16_t k = hh.Kind();
                return (k == kTypeBtreeNode || k == kTypeBtreeRoot) && hh.subtype == kSubtypeFsTree
                       && !(Le16(p + 32) & ~uint16_t(7)) && Le16(p + 34) == 0 && (Le16(p + 32) & 2)
                       && (decrypted || !(hh.type & 0x10000000u)) && ChecksumValid(p, bs);
            };
            bool leaf = isFsLeaf(b, h, false);
            if (!leaf && VolumeUnlocked()) {
                // A node of the encrypted volume is readable once decrypted
                // with its block's tweak.
                decrypted.assign(b, b + bs);
                // The tweak counts 512-byte units from the container's start: with 4096-byte
                // blocks, block 10 begins at unit 80.
                DecryptApfsUnits(*m_crypto, decrypted.data(), bs, (first + i) * (bs / 512));
                ObjectHeader dh;
                ParseObjectHeader(decrypted.data(), bs, &dh);
                if (isFsLeaf(decrypted.data(), dh, true)) {
                    // b points into the window, so the plain node must replace the raw bytes there
                    // for ParseLeaf. When the result is no leaf the window keeps the raw bytes,
                    // and those are what the carving searches.
                    std::memcpy(window.data() + i * bs, decrypted.data(), bs);
                    leaf = true;
                }
            }
            if (!leaf) {
                if (m_carving && IsFreeBlock(first + i))
                    CarveFreeBlock(b, first + i);
                continue;
            }
            ++m_stats.leafNodesFound;
            // Added as not current: a name that only the sweep finds is listed as deleted.
            m_container->ParseLeaf(b, [&](const uint8_t* node, const NodeEntry& e, uint64_t xid) {
                m_records.Add(node, e, xid, false);
            });
        }
    }
    // The count lives in the filer and is lost with it, so it is copied before the reset.
    if (m_carving)
        m_stats.carvedFiles = m_carving->filer.nCarvedFiles;
    m_carving.reset();
    emit SetProgressValue(100);
    StartPhase(2, 4, 1);
}

// Works only for block numbers that never go back since m_freeIndex was last 0, with the extents
// sorted. For extents (10, 20) and (30, 40), block 20 moves on to the second one and is not free,
// block 30 is.
bool QAPFS::IsFreeBlock(uint64_t block)
{
    // Blocks come in increasing order: the extents are walked once.
    while (m_freeIndex < m_freeExtents.size() && m_freeExtents[m_freeIndex].second <= block)
        ++m_freeIndex;
    return m_freeIndex < m_freeExtents.size() && block >= m_freeExtents[m_freeIndex].first;
}

// Tries the 512-byte sectors of a free block as starts of files. A carved file is kept as one run
// of bytes, offset and length, since no record tells of further pieces.
void QAPFS::CarveFreeBlock(const uint8_t* block, uint64_t blockNumber)
{
    Carving& c = *m_carving;
    const uint32_t bs = m_container->BlockSize();
    const uint64_t containerBytes = m_container->BlockCount() * bs;
    for (uint32_t s = 0; s + 512 <= bs; s += 512) {
        const uint64_t at = blockNumber * bs + s;
        // skipUntil can lie in a later block, so a long file is passed over across many calls. A
        // find of 1300 bytes rounds up to 1536, which passes the two sectors after its first.
        if (at < c.skipUntil || m_nextCarvedId >= kCarvedIdLimit)
            continue;
        const uint8_t* p = block + s;
        bool zero = true;
        for (int k = 0; k < 16 && zero; ++k)
            zero = p[k] == 0;
        if (zero)
            continue;
        uint8_t skip = 0;
        uint64_t length = 0;
        FoundFileRecord* stored = CarveCandidateSector(c.volume.carver, c.filer, p, 512, at / 512, at / 512, &skip, &length);
        if (!stored || length == 0 || length > containerBytes - at)
            continue;
        // Entered before the type view gets the file, since the hashing reads it back through
        // ReadFileData, which finds carved files in this map.
        m_carved.insert(stored->dwOwnId, CarvedFile{at, length});
        m_typeView->AddFileToTypeView(stored, [this](const FoundFileRecord& rec, FileHash& hash) {
            bool complete = false;
            return ReadFileData(rec.dwOwnId, [&hash](const char* d, size_t n) {
                hash.AddData(d, n);
                return true;
            }, &complete) && complete;
        });
        // The sectors of a file whose length the finder knows hold no
        // other file's start (at least one sector is passed).
        if (skip)
            c.skipUntil = at + std::max<uint64_t>(512, (length + 511) & ~uint64_t(511));
    }
}

bool QAPFS::ReadCarved(uint32_t ownId, const CheckedConsume& consume, bool* complete)
{
    const CarvedFile f = m_carved.value(ownId);
    const uint32_t bs = m_container->BlockSize();
    std::vector<char> buf;
    bool whole = true;
    for (uint64_t done = 0; done < f.length;) {
        const size_t n = size_t(std::min<uint64_t>(f.length - done, 1u << 20));
        buf.resize(n);
        const uint64_t at = f.offset + done;
        const bool read = m_container->ReadBytes(at / bs, at % bs, buf.data(), n);
        // A failed piece, up to 1 MiB, is fed as zeros of the same length and flagged, so what
        // follows keeps its place in the file.
        if (!read) {
            std::fill(buf.begin(), buf.end(), 0);
            whole = false;
        }
        if (!consume(buf.data(), n, read))
            return false;
        done += n;
    }
    if (complete)
        *complete = whole;
    return true;
}

// Must accept the same types as ReadCompressed: 1, 3, 7, 9 and 11 with the data in the attribute,
// 4, 8 and 12 with the data in the resource fork. The answer feeds only the unreadableFiles count;
// the file is listed either way.
bool QAPFS::CompressionReadable(uint64_t oid) const
{
    const auto attrs = m_records.xattrs.value(oid);
    auto it = attrs.constFind(kCompressionAttribute);
    CompressionHeader h;
    return it != attrs.constEnd() && it->r.embedded && ParseCompressionHeader(it->r.data, &h)
           && (h.type == 1 || h.type == 3 || h.type == 4 || h.type == 7 || h.type == 8 || h.type == 9
               || h.type == 11 || h.type == 12);
}

bool QAPFS::IsListedDirRecord(const DirRecord& r)
{
    // The root and the private folder hang below 1; what lies in the
    // private folder is the system's own.
    return r.parentId > 1 && r.parentId != kPrivateFolderId && r.fileId > kPrivateFolderId;
}

// For a compressed file the size in the compression header comes first, as ReadCompressed feeds
// fork data up to that same figure. The inode's own value serves when the attribute is missing,
// not embedded or cannot be parsed. An inode without a data stream has size 0.
uint64_t QAPFS::FileSize(const InodeRecord& ino) const
{
    if (ino.Compressed()) {
        const auto attrs = m_records.xattrs.value(ino.oid);
        auto it = attrs.constFind(kCompressionAttribute);
        CompressionHeader h;
        if (it != attrs.constEnd() && it->r.embedded && ParseCompressionHeader(it->r.data, &h))
            return h.size;
        return ino.uncompressedSize;
    }
    return ino.hasDataStream ? ino.dataSize : 0;
}

// Works in two passes: the first gives the listed names own ids and notes which id each folder
// object got, the second turns parent object ids into own ids. One pass would not do, as a file
// may come before its folder in the map. Own ids run from 3 to kLostFoldersId - 2; after that
// names are left out.
size_t QAPFS::FileEntries(FoundSink& sink)
{
    emit ProcessInfo(tr("Listing files and folders..."));
    if (!m_deep)
        StartPhase(2, 3, 5);
    FoundTreeBuilder tree;
    const uint64_t containerBytes = m_container->BlockCount() * m_container->BlockSize();
    struct Item {
        uint64_t parent;
        FoundEntry e;
    };
    std::vector<Item> items;
    QHash<uint64_t, uint32_t> folderIds; // folder object id -> own id
    QSet<uint64_t> named;                // object ids a directory record names
    uint32_t next = 3;
    auto makeEntry = [&](uint64_t parent, uint64_t fileId, const QString& name, uint16_t dirType, bool deleted) {
        if (next >= kLostFoldersId - 1)
            return;
        const auto ino = m_records.inodes.constFind(fileId);
        const bool hasInode = ino != m_records.inodes.constEnd();
        // The inode decides when there is one; else the directory record's type does, where 4
        // stands for a folder.
        const bool folder = hasInode ? ino->r.IsFolder() : dirType == 4;
        Item it;
        it.parent = parent;
        FoundEntry& e = it.e;
        e.ownId = next++;
        e.name = SafeName(name);
        e.attribute = folder ? 0x10 : 0x20;
        e.fsCode = FoundFsCode::Apfs;
        e.flags = deleted ? kFoundDeleted : 0;
        if (hasInode) {
            e.times[0] = Seconds(ino->r.modificationTime);
            e.times[2] = Seconds(ino->r.creationTime);
        }
        if (folder) {
            // A folder listed under several names keeps the first entry for its contents, so they
            // do not appear twice.
            if (!folderIds.contains(fileId))
                folderIds.insert(fileId, e.ownId);
        } else {
            FileRef f;
            f.inodeOid = fileId;
            if (hasInode) {
                f.streamId = ino->r.privateId ? ino->r.privateId : fileId;
                f.compressed = ino->r.Compressed();
                f.size = FileSize(ino->r);
                if (f.compressed && !CompressionReadable(fileId))
                    ++m_stats.unreadableFiles;
                // zlib packs at most about 1032 bytes into one: a larger
                // size is damage, not data.
                if (f.compressed && f.size / 1100 > containerBytes)
                    f.size = 0;
                // A size the container cannot hold is damage.
                if (!f.compressed && f.size > containerBytes)
                    f.size = 0;
            }
            e.size = int64_t(std::min<uint64_t>(f.size, uint64_t(INT64_MAX)));
            m_files.insert(e.ownId, f);
        }
        items.push_back(std::move(it));
    };
    size_t walked = 0;
    for (auto d = m_records.dirs.constBegin(); d != m_records.dirs.constEnd(); ++d) {
        if ((++walked & 1023) == 0 && ScanStopRequested())
            break;
        const DirRecord& r = d->r;
        if (!IsListedDirRecord(r))
            continue;
        named.insert(r.fileId);
        makeEntry(r.parentId, r.fileId, r.name, r.type, m_deep && !d->current);
    }
    // Deep scan: inodes that no directory record names any more, by the
    // name they carry themselves.
    if (m_deep) {
        for (auto i = m_records.inodes.constBegin(); i != m_records.inodes.constEnd(); ++i) {
            const InodeRecord& r = i->r;
            if (named.contains(r.oid) || r.oid <= kPrivateFolderId || r.parentId <= 1 || r.parentId == kPrivateFolderId
                || r.name.isEmpty())
                continue;
            makeEntry(r.parentId, r.oid, r.name, r.IsFolder() ? 4 : 8, true);
        }
    }
    QHash<uint64_t, uint32_t> placeholders;
    for (Item& it : items) {
        if (it.parent == kRootFolderId) {
            it.e.parentId = kScanRootId;
        } else if (folderIds.contains(it.parent)) {
            it.e.parentId = folderIds.value(it.parent);
        } else {
            ++m_stats.orphans;
            // One placeholder serves all children of the same missing parent, which keeps them
            // together under its number. When the ids have run out, they go under kLostFoldersId
            // itself.
            auto p = placeholders.constFind(it.parent);
            if (p == placeholders.constEnd() && next < kLostFoldersId - 1) {
                const uint32_t id = next++;
                p = placeholders.insert(it.parent, id);
                tree.AddLostPlaceholder(id, tr("Folder") + QLatin1Char(' ') + QString::number(it.parent), FoundFsCode::Apfs);
            }
            it.e.parentId = p == placeholders.constEnd() ? kLostFoldersId : *p;
        }
        // A folder that names itself as its parent hangs in "Lost Folders".
        if (it.e.parentId == it.e.ownId)
            it.e.parentId = kLostFoldersId;
        if (it.e.IsFolder())
            tree.AddFolder(it.e);
        else
            tree.AddFile(it.e);
    }
    items.clear();
    if (ScanCategoryFilterOn())
        tree.KeepWantedOnly([](const FoundEntry& e) { return IsSelectedFileExtension(e.name); });
    emit ProcessInfo(tr("Finalizing data list..."));
    StartPhase(m_deep ? 4 : 3, m_deep ? 4 : 3, 2);
    // The tree must be emitted before the type view is filled, as that step goes through the
    // program's found list.
    const size_t filed = tree.Emit(sink, FoundFsCode::Apfs);
    FileFoundFilesIntoTypeView();
    return filed;
}

void QAPFS::FileFoundFilesIntoTypeView()
{
    // The files of this scan that entered the program's found list (a scan
    // into another sink has no type view) join it in list order; the
    // hashing during the scan follows each filing.
    const FoundFileDataHasher hasher = [this](const FoundFileRecord& rec, FileHash& hash) {
        bool complete = false;
        return ReadFileData(rec.dwOwnId, [&hash](const char* p, size_t n) {
            hash.AddData(p, n);
            return true;
        }, &complete) && complete;
    };
    FileFoundListIntoTypeView(
        *m_typeView,
        [this](const FoundFileRecord& rec) {
            // Carved files are left out here: they stand in m_carved, not m_files, and
            // CarveFreeBlock has already added them.
            return rec.bFileSystemCode == uint8_t(FoundFsCode::Apfs) && m_files.contains(rec.dwOwnId);
        },
        hasher);
}

// ---- File data ----------------------------------------------------------------

bool QAPFS::ReadStream(uint64_t streamId, uint64_t size, const CheckedConsume& consume, bool* complete)
{
    // Feeds exactly size bytes unless the consumer stops it, walking the extents in offset order
    // with pos as the count of bytes fed. *complete is only ever set to false here, so the caller
    // must start it as true.
    const uint32_t bs = m_container->BlockSize();
    const auto extents = m_records.extents.value(streamId);
    std::vector<char> buf;
    uint64_t pos = 0;
    bool missing = false; // zeros for data that is not there, not for holes
    auto zeros = [&](uint64_t n) {
        buf.assign(size_t(std::min<uint64_t>(n, kReadChunk)), 0);
        while (n) {
            const size_t k = size_t(std::min<uint64_t>(n, buf.size()));
            if (!consume(buf.data(), k, !missing))
                return false;
            n -= k;
            pos += k;
        }
        return true;
    };
    const uint64_t blocks = m_container->BlockCount();
    for (auto it = extents.constBegin(); it != extents.constEnd() && pos < size; ++it) {
        const FileExtentRecord& x = it->r;
        if (x.logical >= size)
            break; // in offset order: nothing further lies inside the file
        // Example: extents 0 to 8192 and 4096 to 12288 overlap. The second is entered with pos at
        // 8192 and read from 4096 bytes into it.
        const uint64_t len = std::min(x.length, size - x.logical);
        if (x.logical + len <= pos)
            continue; // overlaps what was fed already
        if (x.logical > pos && !zeros(x.logical - pos))
            return false;
        const uint64_t end = x.logical + len;
        // An extent that starts outside the container is not read at all.
        const bool inside = x.physical < blocks && len / bs < blocks - x.physical;
        while (pos < end) {
            const size_t k = size_t(std::min<uint64_t>(end - pos, kReadChunk));
            const uint64_t inExtent = pos - x.logical;
            buf.assign(k, 0);
            // Physical block 0 marks a hole, whose zeros are right as they are. An extent outside
            // the container also gives zeros, but flagged as not read, and the file counts as
            // incomplete.
            bool readWell = inside || x.physical == 0;
            if (x.physical != 0 && inside)
                readWell = ReadExtentBytes(x, inExtent, buf.data(), k);
            if (!readWell)
                *complete = false;
            if (!consume(buf.data(), k, readWell))
                return false;
            pos += k;
        }
    }
    if (pos < size) {
        // Extents missing at the end: what is not there is fed as zeros.
        *complete = false;
        // Set only now: zeros fed earlier filled gaps between extents and count as good data.
        missing = true;
        return zeros(size - pos);
    }
    return true;
}

bool QAPFS::ReadExtentBytes(const FileExtentRecord& x, uint64_t inExtent, char* out, size_t len)
{
    const uint32_t bs = m_container->BlockSize();
    if (!VolumeUnlocked())
        return m_container->ReadBytes(x.physical + inExtent / bs, inExtent % bs, out, len);
    // Encrypted data are read in whole 512-byte units; the tweak of a unit
    // counts from the extent's tweak block (its crypto id, or its first
    // block when it has none).
    const uint64_t first = inExtent & ~uint64_t(511);
    // Example: 100 bytes from 1000 widen to the range 512 to 1536, and the wanted part starts 488
    // bytes into the units.
    const uint64_t end = (inExtent + len + 511) & ~uint64_t(511);
    std::vector<uint8_t> units(size_t(end - first));
    const bool read = m_container->ReadBytes(x.physical + first / bs, first % bs, units.data(), units.size());
    const uint64_t tweakBlock = x.cryptoId ? x.cryptoId : x.physical;
    if (read)
        DecryptApfsUnits(*m_crypto, units.data(), units.size(), tweakBlock * (bs / 512) + first / 512);
    std::memcpy(out, units.data() + (inExtent - first), len);
    // Unread units were never decrypted, so whatever they hold is replaced by zeros.
    if (!read)
        std::memset(out, 0, len);
    return read;
}

// All or nothing: a stream with unread or missing parts gives false. The size is checked first,
// because it comes from the disk and is then reserved in memory as an int.
bool QAPFS::StreamBytes(uint64_t streamId, uint64_t size, QByteArray* out)
{
    out->clear();
    if (size > kMaxForkBytes || size > m_container->BlockCount() * m_container->BlockSize())
        return false;
    bool complete = true;
    out->reserve(int(size));
    const bool ok = ReadStream(streamId, size, [&](const char* p, size_t n, bool) {
        out->append(p, int(n));
        return true;
    }, &complete);
    return ok && complete;
}

// Data held in the attribute go out in one piece, data in the resource fork chunk by chunk.
// Failures before the first byte return false; once chunks are being fed, damage only clears
// *complete and the reading goes on.
bool QAPFS::ReadCompressed(const FileRef& f, const CheckedConsume& consume, bool* complete)
{
    const auto attrs = m_records.xattrs.value(f.inodeOid);
    auto it = attrs.constFind(kCompressionAttribute);
    if (it == attrs.constEnd()) {
        *complete = false;
        return false;
    }
    QByteArray attribute = it->r.data;
    if (!it->r.embedded && !StreamBytes(it->r.streamId, std::min<uint64_t>(it->r.streamSize, 1u << 20), &attribute)) {
        *complete = false;
        return false;
    }
    CompressionHeader h;
    if (!ParseCompressionHeader(attribute, &h)) {
        *complete = false;
        return false;
    }
    QByteArray data;
    if (h.type == 1 || h.type == 3 || h.type == 7 || h.type == 9 || h.type == 11) {
        if (!DecodeInlineCompressed(attribute, &data)) {
            *complete = false;
            return false;
        }
        return consume(data.constData(), size_t(data.size()), true);
    }
    if (h.type != 4 && h.type != 8 && h.type != 12) {
        *complete = false;
        return false;
    }
    // zlib (type 4), LZVN (type 8) or LZFSE (type 12) chunks of 64 KiB in
    // the resource fork.
    auto fork = attrs.constFind(kResourceForkAttribute);
    QByteArray forkBytes;
    if (fork == attrs.constEnd())
        forkBytes.clear();
    else if (fork->r.embedded)
        forkBytes = fork->r.data;
    else if (!StreamBytes(fork->r.streamId, fork->r.streamSize, &forkBytes))
        forkBytes.clear();
    std::vector<std::pair<uint32_t, uint32_t>> chunks;
    const auto* fp = reinterpret_cast<const uint8_t*>(forkBytes.constData());
    const bool lzvn = h.type == 8 || h.type == 12;
    // A missing or unreadable fork leaves forkBytes empty, and ParseLzvnBlockTable refuses
    // anything under 8 bytes, so such an LZVN or LZFSE file fails before any output.
    if (!(lzvn ? ParseLzvnBlockTable(fp, size_t(forkBytes.size()), &chunks)
               : ParseResourceForkTable(fp, size_t(forkBytes.size()), &chunks))) {
        *complete = false;
        return false;
    }
    uint64_t left = h.size;
    for (const auto& c : chunks) {
        if (!left)
            break;
        // Example: a size of 150000 asks for 65536, 65536 and 18928 bytes.
        const size_t want = size_t(std::min<uint64_t>(left, kChunkBytes));
        bool readWell = true;
        const bool decoded = h.type == 12 ? DecodeLzfseBlock(fp + c.first, c.second, want, &data)
                             : lzvn       ? DecodeLzvnBlock(fp + c.first, c.second, want, &data)
                                          : DecodeResourceChunk(fp + c.first, c.second, want, &data);
        // Only this chunk is lost: it still feeds want bytes, flagged as bad, so the chunks after
        // it keep their place in the file.
        if (!decoded || size_t(data.size()) < want) {
            *complete = false;
            readWell = false;
            data.resize(int(want)); // the rest of a bad chunk as zeros
        }
        if (!consume(data.constData(), want, readWell))
            return false;
        left -= want;
    }
    // The table held fewer chunks than the size calls for; the rest is fed as zeros flagged as not
    // read.
    if (left) {
        *complete = false;
        std::vector<char> z(kChunkBytes, 0);
        while (left) {
            const size_t k = size_t(std::min<uint64_t>(left, z.size()));
            if (!consume(z.data(), k, false))
                return false;
            left -= k;
        }
    }
    return true;
}

// Drops the flag that tells read bytes from filler, so a caller of this form learns of damage only
// through *complete.
bool QAPFS::ReadFileData(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume, bool* complete)
{
    return ReadFileDataChecked(ownId, [&](const char* p, size_t n, bool) { return consume(p, n); }, complete);
}

bool QAPFS::ReadFileDataChecked(uint32_t ownId, const CheckedConsume& consume, bool* complete)
{
    bool whole = true;
    bool ok = false;
    // Listed files are looked up first, carved ones only when that finds nothing; an id known to
    // neither gives false without feeding anything.
    auto it = m_files.constFind(ownId);
    if (m_container && it == m_files.constEnd() && m_carved.contains(ownId))
        return ReadCarved(ownId, consume, complete);
    if (m_container && it != m_files.constEnd()) {
        if (it->compressed)
            ok = ReadCompressed(*it, consume, &whole);
        else
            ok = ReadStream(it->streamId, it->size, consume, &whole);
    } else {
        whole = false;
    }
    // complete may be null. A read that the consumer stopped counts as not complete, since ok is
    // false then.
    if (complete)
        *complete = ok && whole;
    return ok;
}

#include "moc_QAPFS.cpp"
