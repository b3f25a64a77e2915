#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/hfs/HfsCarving.h"
#include "recovery/fs/shared/HfsOverflow.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteOrder.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/app/FileHash.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"
#include "platform/Endian.h"

#include <algorithm>
#include <cstring>

using namespace hfs;

namespace {

// Catalog nodes are read this many at a time.
constexpr uint32_t kNodeBatch = 8;
// Data are handed on in chunks of at most this many bytes.
constexpr size_t kReadChunk = 1u << 20;
// Longest name kept whole; a longer one keeps its first and last ten
// characters.
constexpr int kLongName = 250;
// Extents-overflow leaf nodes kept from a deep search, and records kept per
// file and fork.
constexpr size_t kMaxFoundExtentsNodes = 65536;
constexpr size_t kMaxRecordsPerFork = 65536;
// The header of an HFS+ journal (little-endian magic and endian marker).
constexpr uint8_t kJournalHeader[8] = {'x', 'L', 'N', 'J', 'x', 'V', '4', 0x12};

uint64_t Key(uint32_t fileId, uint8_t forkType) { return (uint64_t(fileId) << 8) | forkType; }

} // namespace

MacFileSys::MacFileSys(QObject* parent) : FileSystemReader(parent) { InitMembers(); }

MacFileSys::~MacFileSys() = default;

void MacFileSys::InitMembers()
{
    m_vol = VolumeInfo();
    m_opened = false;
    m_usedAlternate = false;
    m_extentsTree = TreeFile();
    m_catalog = TreeFile();
    m_overflow.Clear();
    m_stats = HfsScanStats();
    m_dataWindow.Reset();
    m_folderEntries.clear();
    m_fileEntries.clear();
    m_files.clear();
    m_listedVersions.clear();
    m_laterVersions.clear();
    m_firstOwnIdOfCatalogId.clear();
    m_folderIds.clear();
    m_folderLinks.clear();
    m_listedNodes.clear();
    m_nextVersionId = 0xFFFFFFFF;
    m_extentsLeaves.clear();
    m_journalLeaves.clear();
    m_foundOverflow.clear();
    m_extraFiles.clear();
    m_fatRemains.reset();
    m_ntfsRecordOffsets.clear();
    m_ntfsClusterBytes = 0;
    m_nextExtraId = 0;
    m_carving.reset();
}

void MacFileSys::ClearScanData()
{
    InitMembers();
    m_folderEntries.shrink_to_fit();
    m_fileEntries.shrink_to_fit();
}

bool MacFileSys::InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes)
{
    if (source != m_ownedSource.get())
        m_ownedSource.reset();
    m_source = source;
    m_volumeStart = volumeStart;
    m_volumeBytes = 0;
    m_dataWindow.Reset();
    if (!source || volumeStart >= source->Size())
        return false;
    const uint64_t room = source->Size() - volumeStart;
    m_volumeBytes = volumeBytes == 0 ? room : std::min(volumeBytes, room);
    return m_volumeBytes >= 2048;
}

bool MacFileSys::InitScanSource(const DriveNode* node)
{
    DriveSourceWindow window;
    if (!DescribeDriveSource(node, &window))
        return false;
    // The drive list places a classic HFS volume at its first allocation
    // block; its master directory block lies before that, 1024 bytes from
    // the partition's start. The window is widened back to it when the
    // block's own first-block value says so.
    uint64_t back = 0;
    const VolumeRecord* v = node->record && !IsDiskKind(node->kind) ? VolumeOf(node) : nullptr;
    if (v && v->family == uint8_t(::VolumeFamily::Hfs) && window.start >= 512) {
        DriveSourceWindow wide = window;
        const uint64_t reach = std::min<uint64_t>(window.start, uint64_t(0xFFFF) * 512 + 1024);
        wide.start = window.start - reach;
        wide.length = window.length ? window.length + reach : 0;
        std::unique_ptr<ByteSource> probe = OpenDriveByteSource(wide, nullptr);
        std::vector<uint8_t> head(size_t(reach), 0);
        if (probe && probe->ReadExact(0, head.data(), head.size())) {
            for (uint64_t b = 1024; b <= reach && back == 0; b += 512) {
                const uint8_t* mdb = head.data() + (reach - b) + 1024;
                if (reach - b + 1024 + 30 <= head.size() && mdb[0] == 'B' && mdb[1] == 'D'
                    && uint64_t(BigEndian16(mdb + 28)) * 512 == b)
                    back = b;
            }
        }
        if (back) {
            window = wide;
            window.start = wide.start + (reach - back);
            window.length = window.length ? window.length - (reach - back) : 0;
        }
    }
    std::unique_ptr<ByteSource> source = OpenDriveByteSource(window, nullptr);
    if (!source)
        return false;
    ByteSource* raw = source.get();
    m_ownedSource = std::move(source);
    return InitScanSource(raw, 0, 0);
}

bool MacFileSys::ReadVolumeBytes(uint64_t offset, void* buffer, size_t len)
{
    if (!m_source || offset > m_volumeBytes || len > m_volumeBytes - offset) {
        std::memset(buffer, 0, len);
        return false;
    }
    if (m_source->ReadExact(m_volumeStart + offset, buffer, len))
        return true;
    ++m_stats.readErrors;
    NoteBadRead(uint32_t((len + 511) / 512));
    return false;
}

// ---- opening --------------------------------------------------------------

bool MacFileSys::OpenPlusHeader()
{
    uint8_t buf[512];
    if (ReadVolumeBytes(1024, buf, 512) && ParseVolumeHeader(buf, 512, &m_vol)
        && uint64_t(m_vol.totalBlocks) * m_vol.blockSize <= m_volumeBytes + m_vol.blockSize)
        return true;
    // The alternate header lies 1024 bytes before the volume's end; a
    // volume whose size is not a whole number of blocks keeps it in one of
    // the last sectors, so those are tried too.
    const uint64_t last = m_volumeBytes / 512;
    for (uint64_t back = 2; back <= 16 && back <= last; ++back) {
        const uint64_t at = (last - back) * 512;
        if (at < 2048)
            break;
        VolumeInfo v;
        if (ReadVolumeBytes(at, buf, 512) && ParseVolumeHeader(buf, 512, &v)
            && uint64_t(v.totalBlocks) * v.blockSize <= m_volumeBytes + v.blockSize) {
            m_vol = v;
            m_usedAlternate = true;
            return true;
        }
    }
    return false;
}

bool MacFileSys::OpenClassic(uint64_t mdbOffset)
{
    uint8_t buf[512];
    if (!ReadVolumeBytes(mdbOffset, buf, 512) || !ParseMasterDirectoryBlock(buf, 512, &m_vol))
        return false;
    if (!m_vol.wrapsHfsPlus)
        return true;
    // An HFS+ volume inside an HFS wrapper: the scan goes on there.
    const uint64_t start = m_vol.firstBlockByte + uint64_t(m_vol.embeddedStart) * m_vol.blockSize;
    const uint64_t length = uint64_t(m_vol.embeddedCount) * m_vol.blockSize;
    if (start >= m_volumeBytes || length == 0)
        return false;
    m_volumeStart += start;
    m_volumeBytes = std::min(length, m_volumeBytes - start);
    m_vol = VolumeInfo();
    return OpenPlusHeader();
}

bool MacFileSys::ExtentInVolume(const Extent& e) const
{
    return uint64_t(e.start) + e.count <= m_vol.totalBlocks
           && m_vol.firstBlockByte + (uint64_t(e.start) + e.count) * m_vol.blockSize <= m_volumeBytes;
}

bool MacFileSys::NodeOffset(const TreeFile& tree, uint32_t node, uint64_t* offset) const
{
    // Node n lies n x node size bytes into the tree file, in whichever of
    // the file's extents holds that byte.
    if (tree.nodeSize == 0)
        return false;
    uint64_t at = uint64_t(node) * tree.nodeSize;
    if (at + tree.nodeSize > tree.bytes)
        return false;
    for (const Extent& e : tree.extents) {
        const uint64_t len = uint64_t(e.count) * m_vol.blockSize;
        if (at < len) {
            if (at + tree.nodeSize > len)
                return false; // a node split across extents is not a node
            *offset = m_vol.firstBlockByte + uint64_t(e.start) * m_vol.blockSize + at;
            return *offset + tree.nodeSize <= m_volumeBytes;
        }
        at -= len;
    }
    return false;
}

bool MacFileSys::ReadNode(const TreeFile& tree, uint32_t node, std::vector<uint8_t>* buf)
{
    uint64_t offset = 0;
    buf->resize(tree.nodeSize);
    if (!NodeOffset(tree, node, &offset))
        return false;
    ++m_stats.nodesRead;
    return ReadVolumeBytes(offset, buf->data(), tree.nodeSize);
}

bool MacFileSys::LoadTree(TreeFile* tree, const Fork& fork, uint32_t fileId)
{
    tree->extents.clear();
    uint64_t blocks = 0;
    const int slotCount = m_vol.classic ? 3 : 8;
    for (int i = 0; i < slotCount; ++i) {
        const Extent& e = fork.extents[i];
        if (e.start == 0 && e.count == 0)
            break;
        if (e.count == 0)
            break;
        if (!ExtentInVolume(e)) {
            ++m_stats.extentsPastVolume;
            break;
        }
        tree->extents.push_back(e);
        blocks += e.count;
    }
    if (fileId == kCatalogFileId && blocks * m_vol.blockSize < fork.logicalSize) {
        // The catalog continues in the extents-overflow tree.
        for (const Extent& e : OverflowExtents(fileId, 0, blocks)) {
            if (!ExtentInVolume(e)) {
                ++m_stats.extentsPastVolume;
                break;
            }
            tree->extents.push_back(e);
            blocks += e.count;
        }
    }
    tree->bytes = std::min<uint64_t>(blocks * m_vol.blockSize, fork.logicalSize ? fork.logicalSize : blocks * m_vol.blockSize);
    if (tree->extents.empty())
        return false;
    // The header node: its first 512 bytes tell the node size.
    uint8_t first[512];
    const uint64_t at = m_vol.firstBlockByte + uint64_t(tree->extents[0].start) * m_vol.blockSize;
    if (!ReadVolumeBytes(at, first, 512))
        return false;
    const uint16_t size = HeaderNodeSize(first);
    if (!IsValidNodeSize(size) || size > tree->bytes) {
        ++m_stats.nodesSkipped;
        return false;
    }
    tree->nodeSize = size;
    std::vector<uint8_t> node;
    if (!ReadNode(*tree, 0, &node) || !ParseHeaderNode(node.data(), node.size(), &tree->header)) {
        ++m_stats.nodesSkipped;
        tree->nodeSize = 0;
        return false;
    }
    const uint64_t nodes = tree->bytes / tree->nodeSize;
    tree->headerValid = tree->header.totalNodes <= nodes && tree->header.rootNode < nodes
                        && tree->header.firstLeaf < nodes && tree->header.lastLeaf < nodes;
    return true;
}

bool MacFileSys::OpenVolume()
{
    const int64_t startBefore = int64_t(m_volumeStart);
    const uint64_t bytesBefore = m_volumeBytes;
    m_vol = VolumeInfo();
    m_opened = false;
    m_usedAlternate = false;
    m_overflow.Clear();
    uint8_t sig[2] = {};
    ReadVolumeBytes(1024, sig, 2);
    bool ok = false;
    if (sig[0] == 'B' && sig[1] == 'D')
        ok = OpenClassic(1024);
    else
        ok = OpenPlusHeader();
    if (!ok) {
        m_volumeStart = uint64_t(startBefore);
        m_volumeBytes = bytesBefore;
        return false;
    }
    if (LoadTree(&m_extentsTree, m_vol.extentsFile, kExtentsFileId))
        LoadOverflowExtents();
    if (!LoadTree(&m_catalog, m_vol.catalogFile, kCatalogFileId) && m_vol.classic) {
        m_catalog.nodeSize = 0;
        return false;
    }
    // Without a usable catalog header node, classic HFS nodes are 512
    // bytes; an HFS+ catalog's node size is told by the spacing of the
    // sectors that end in the first record's offset.
    if (m_catalog.nodeSize == 0 && !m_catalog.extents.empty())
        m_catalog.nodeSize = m_vol.classic ? 512 : EstimateCatalogNodeSize();
    m_opened = !m_catalog.extents.empty() && m_catalog.nodeSize != 0;
    return m_opened;
}

uint32_t MacFileSys::EstimateCatalogNodeSize()
{
    emit ProcessInfo(tr("Getting catalog file node size..."));
    uint32_t histogram[65] = {};
    std::vector<uint8_t> chunk;
    constexpr uint64_t kChunk = 1u << 20;
    uint64_t fileAt = 0;
    for (const Extent& e : m_catalog.extents) {
        const uint64_t start = m_vol.firstBlockByte + uint64_t(e.start) * m_vol.blockSize;
        const uint64_t len = std::min<uint64_t>(uint64_t(e.count) * m_vol.blockSize, m_catalog.bytes - std::min(fileAt, m_catalog.bytes));
        fileAt += uint64_t(e.count) * m_vol.blockSize;
        int64_t previous = -1; // sector index of the last hit in this extent
        for (uint64_t at = 0; at < len; at += kChunk) {
            if (StopRequested())
                return 0;
            const size_t n = size_t(std::min<uint64_t>(kChunk, len - at));
            chunk.resize(n);
            if (!ReadVolumeBytes(start + at, chunk.data(), n))
                continue;
            for (size_t off = 0; off + 512 <= n; off += 512) {
                if (BigEndian16(chunk.data() + off + 510) != 14)
                    continue;
                const int64_t sector = int64_t((at + off) / 512);
                const int64_t d = sector - previous;
                if (d >= 1 && d <= 64)
                    ++histogram[d];
                previous = sector;
            }
        }
    }
    uint32_t best = 0;
    for (uint32_t d = 1; d <= 64; ++d)
        if (histogram[d] > histogram[best])
            best = d;
    const uint32_t size = best * 512;
    return IsValidNodeSize(size) ? size : 0;
}

// ---- extents-overflow tree ------------------------------------------------

void MacFileSys::LoadOverflowExtents()
{
    // The leaf nodes in key order along their forward links from the
    // header's first leaf; a node met twice ends the walk.
    const TreeFile& t = m_extentsTree;
    if (!t.headerValid || t.header.firstLeaf == 0)
        return;
    ExtentsOverflowIndex::Counts counts;
    m_overflow.Load(
        t.header.firstLeaf, t.bytes / t.nodeSize, m_vol.classic,
        [this, &t](uint32_t n, std::vector<uint8_t>* node) { return ReadNode(t, n, node); },
        [this] { return StopRequested(); }, &counts);
    m_stats.cyclesCut += counts.cyclesCut;
    m_stats.nodesSkipped += counts.nodesSkipped;
    m_stats.recordsSkipped += counts.recordsSkipped;
}

std::vector<Extent> MacFileSys::OverflowExtents(uint32_t fileId, uint8_t forkType, uint64_t blocksHad) const
{
    return m_overflow.Continue(fileId, forkType, blocksHad);
}

std::vector<Extent> MacFileSys::ScanExtentsLeafNodes(uint32_t fileId, uint8_t forkType, uint64_t blocksHad) const
{
    // The first record (in list order) that continues the fork where its
    // extents so far end, again and again; each round moves the fork on.
    std::vector<Extent> out;
    const auto it = m_foundOverflow.constFind(Key(fileId, forkType));
    if (it == m_foundOverflow.constEnd())
        return out;
    for (size_t round = 0; round < it->size(); ++round) {
        const ExtentRecord* next = nullptr;
        for (const ExtentRecord& rec : *it)
            if (rec.startBlock == blocksHad) {
                next = &rec;
                break;
            }
        if (!next || next->extents[0].count == 0)
            break;
        for (int i = 0; i < next->extentCount; ++i) {
            const Extent& e = next->extents[i];
            if (e.count == 0)
                return out;
            out.push_back(e);
            blocksHad += e.count;
        }
    }
    return out;
}

bool MacFileSys::TakeExtentsLeafNode(const uint8_t* node, uint32_t size, uint64_t at, bool inJournal)
{
    if (m_extentsLeaves.size() + m_journalLeaves.size() >= kMaxFoundExtentsNodes || m_vol.classic)
        return false;
    HfsExtentsLeafNode found;
    if (!IsExtentsLeafNode(node, size, m_vol.totalBlocks, &found.backLink, &found.forwardLink, &found.records))
        return false;
    found.firstSector = at / 512;
    found.sectorCount = size / 512;
    found.inJournal = inJournal;
    (inJournal ? m_journalLeaves : m_extentsLeaves).push_back(std::move(found));
    ++m_stats.extentsNodes;
    return true;
}

void MacFileSys::FinishExtentsLeafLists()
{
    SortExtentsLeafList(m_extentsLeaves);
    const uint64_t treeFirst = m_extentsTree.extents.empty()
                                   ? 0
                                   : (m_vol.firstBlockByte + uint64_t(m_extentsTree.extents[0].start) * m_vol.blockSize) / 512;
    OrderExtentsLeafChain(m_extentsLeaves, treeFirst);
    SortExtentsLeafList(m_journalLeaves);
    for (HfsExtentsLeafNode& n : m_journalLeaves)
        m_extentsLeaves.push_back(std::move(n));
    m_journalLeaves.clear();
    IndexFoundExtentsLeaves();
}

void MacFileSys::IndexFoundExtentsLeaves()
{
    m_foundOverflow.clear();
    for (const HfsExtentsLeafNode& n : m_extentsLeaves)
        for (const ExtentRecord& rec : n.records) {
            std::vector<ExtentRecord>& list = m_foundOverflow[Key(rec.fileId, rec.forkType)];
            if (list.size() < kMaxRecordsPerFork)
                list.push_back(rec);
        }
}

std::vector<Extent> MacFileSys::ExtentsOf(uint32_t catalogId, uint8_t forkType, const FoundFork& fork, bool* whole) const
{
    std::vector<Extent> out;
    uint64_t blocks = 0;
    const int slotCount = m_vol.classic ? 3 : 8;
    const uint64_t blockSize = m_vol.blockSize;
    bool full = true;
    for (int i = 0; i < slotCount && blocks * blockSize < fork.logicalSize; ++i) {
        const Extent& e = fork.extents[i];
        if (e.count == 0) {
            full = false;
            break;
        }
        out.push_back(e);
        blocks += e.count;
    }
    if (full && blocks * blockSize < fork.logicalSize) {
        for (const Extent& e : OverflowExtents(catalogId, forkType, blocks)) {
            if (blocks * blockSize >= fork.logicalSize)
                break;
            out.push_back(e);
            blocks += e.count;
        }
        // What the tree does not hold (a deleted file's records) may stand
        // in extents-overflow leaf nodes that the deep search found.
        if (blocks * blockSize < fork.logicalSize) {
            for (const Extent& e : ScanExtentsLeafNodes(catalogId, forkType, blocks)) {
                if (blocks * blockSize >= fork.logicalSize)
                    break;
                out.push_back(e);
                blocks += e.count;
            }
        }
    }
    if (whole)
        *whole = blocks * blockSize >= fork.logicalSize;
    return out;
}

std::vector<Extent> MacFileSys::ForkExtents(uint32_t ownId, uint8_t forkType, bool* whole)
{
    const FoundFileForks* f = ForksToRead(ownId);
    if (!f) {
        if (whole)
            *whole = false;
        return {};
    }
    return ExtentsOf(f->catalogId, forkType, forkType ? f->resource : f->data, whole);
}

const FoundFileForks* MacFileSys::ForksToRead(uint32_t ownId) const
{
    const auto it = m_files.constFind(ownId);
    if (it == m_files.constEnd())
        return nullptr;
    // A file hard link reads its inode's forks.
    if (it->linkInode != 0) {
        const auto inode = m_firstOwnIdOfCatalogId.constFind(it->linkInode);
        if (inode != m_firstOwnIdOfCatalogId.constEnd() && *inode != ownId) {
            const auto target = m_files.constFind(*inode);
            if (target != m_files.constEnd())
                return &*target;
        }
    }
    return &*it;
}

bool MacFileSys::SavedFork(uint32_t ownId, uint8_t* forkType, uint64_t* length) const
{
    const FoundFileForks* f = ForksToRead(ownId);
    if (!f)
        return false;
    // A file with an empty data fork is its resource fork.
    const bool resource = f->data.logicalSize == 0 && f->resource.logicalSize != 0;
    *forkType = resource ? 0xFF : 0;
    *length = resource ? f->resource.logicalSize : f->data.logicalSize;
    return true;
}

std::vector<uint32_t> MacFileSys::ForkBlocks(uint32_t ownId, uint8_t forkType, bool* whole)
{
    std::vector<uint32_t> blocks;
    const FoundFileForks* f = ForksToRead(ownId);
    if (!f || m_vol.blockSize == 0) {
        *whole = false;
        return blocks;
    }
    const FoundFork& fork = forkType ? f->resource : f->data;
    const uint64_t needed = (fork.logicalSize + m_vol.blockSize - 1) / m_vol.blockSize;
    for (const Extent& e : ExtentsOf(f->catalogId, forkType, fork, whole)) {
        if (uint64_t(e.start) + e.count > m_vol.totalBlocks
            || m_vol.firstBlockByte + (uint64_t(e.start) + e.count) * m_vol.blockSize > m_volumeBytes) {
            ++m_stats.extentsPastVolume;
            *whole = false;
            break;
        }
        for (uint32_t i = 0; i < e.count && blocks.size() < needed; ++i)
            blocks.push_back(e.start + i);
    }
    if (blocks.size() < needed)
        *whole = false;
    return blocks;
}

bool MacFileSys::ReadBlockSectors(uint32_t block, uint32_t firstSector, uint32_t sectors, void* buffer)
{
    const uint64_t at = m_vol.firstBlockByte + uint64_t(block) * m_vol.blockSize + uint64_t(firstSector) * 512;
    return ReadVolumeBytes(at, buffer, size_t(sectors) * 512);
}

bool MacFileSys::ReadFork(uint32_t ownId, uint8_t forkType, const std::function<bool(const char*, size_t)>& consume, bool* complete)
{
    const FoundFileForks* f = ForksToRead(ownId);
    if (!f)
        return false;
    const FoundFork& fork = forkType ? f->resource : f->data;
    bool whole = true;
    const std::vector<Extent> extents = ExtentsOf(f->catalogId, forkType, fork, &whole);
    bool ok = whole;
    uint64_t due = fork.logicalSize;
    // Pieces come straight from the read-ahead window where it holds them.
    SourceReadWindow::Lease window(m_dataWindow);
    std::vector<char> buf;
    for (const Extent& e : extents) {
        if (due == 0)
            break;
        uint64_t at = m_vol.firstBlockByte + uint64_t(e.start) * m_vol.blockSize;
        uint64_t left = std::min<uint64_t>(uint64_t(e.count) * m_vol.blockSize, due);
        if (uint64_t(e.start) + e.count > m_vol.totalBlocks || at + left > m_volumeBytes) {
            // Past the volume: nothing more of this fork can be trusted.
            ++m_stats.extentsPastVolume;
            ok = false;
            break;
        }
        while (left > 0) {
            if (StopRequested())
                return false;
            const size_t n = size_t(std::min<uint64_t>(left, kReadChunk));
            const char* piece = reinterpret_cast<const char*>(
                window.At(m_source, m_volumeStart + at, n, m_volumeStart, m_volumeStart + m_volumeBytes));
            if (!piece) {
                buf.resize(n);
                if (!ReadVolumeBytes(at, buf.data(), n))
                    ok = false; // handed on as zeros
                piece = buf.data();
            }
            if (!consume(piece, n))
                return false;
            at += n;
            left -= n;
            due -= n;
        }
    }
    if (due != 0)
        ok = false;
    if (complete)
        *complete = ok;
    return true;
}

bool MacFileSys::ReadFileData(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume, bool* complete)
{
    uint8_t fork = 0;
    uint64_t length = 0;
    if (!SavedFork(ownId, &fork, &length)) {
        // A file found outside the catalog.
        const auto extra = m_extraFiles.constFind(ownId);
        if (extra == m_extraFiles.constEnd())
            return false;
        return ReadExtraFile(*extra, [&consume](const char* p, size_t n, bool) { return consume(p, n); }, complete);
    }
    return ReadFork(ownId, fork, consume, complete);
}

bool MacFileSys::ReadFileData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume, bool* complete)
{
    if (rec.bAttributes & kFoundAttrFolder)
        return false;
    // Remains of other file systems and carved files are read from where
    // the deep search found them.
    const auto extra = m_extraFiles.constFind(rec.dwOwnId);
    if (extra != m_extraFiles.constEnd()
        && (rec.bFileSystemCode != uint8_t(FoundFsCode::HfsPlus) || (rec.bFlags & kFoundBySignature)))
        return ReadExtraFile(*extra, [&consume](const char* p, size_t n, bool) { return consume(p, n); }, complete);
    if (rec.bFileSystemCode != uint8_t(FoundFsCode::HfsPlus))
        return false;
    return ReadFileData(rec.dwOwnId, consume, complete);
}

// ---- catalog listing ------------------------------------------------------

QSet<uint32_t> MacFileSys::LiveLeafNodes(const TreeFile& tree)
{
    QSet<uint32_t> live;
    if (!tree.headerValid || tree.header.firstLeaf == 0)
        return live;
    std::vector<uint8_t> node;
    NodeView view;
    const uint64_t maxNodes = tree.bytes / tree.nodeSize;
    // The leaves mostly follow one another on the volume: they come through
    // the read-ahead window (a node it cannot give is read on its own).
    SourceReadWindow::Lease window(m_dataWindow);
    for (uint32_t n = tree.header.firstLeaf; n != 0;) {
        if (live.contains(n) || uint64_t(live.size()) >= maxNodes) {
            ++m_stats.cyclesCut;
            break;
        }
        if (StopRequested())
            break;
        uint64_t offset = 0;
        const uint8_t* held = NodeOffset(tree, n, &offset)
                                  ? window.At(m_source, m_volumeStart + offset, tree.nodeSize, m_volumeStart,
                                              m_volumeStart + m_volumeBytes)
                                  : nullptr;
        if (held)
            ++m_stats.nodesRead;
        else if (!ReadNode(tree, n, &node))
            break;
        if (ParseNode(held ? held : node.data(), tree.nodeSize, &view) != NodeVerdict::Ok || view.desc.kind != kLeafNode)
            break;
        live.insert(n);
        n = view.desc.forwardLink;
    }
    return live;
}

QString MacFileSys::NameOf(const CatalogRecord& r) const
{
    QString name;
    if (m_vol.classic) {
        // Classic names are 8-bit text: UTF-8 when they read as such, else
        // one character per byte.
        const QByteArray bytes(r.classicName.data(), int(r.classicName.size()));
        const int nul = bytes.indexOf('\0');
        const QByteArray text = nul >= 0 ? bytes.left(nul) : bytes;
        const QString utf8 = QString::fromUtf8(text);
        name = utf8.contains(QChar::ReplacementCharacter) ? SafeNameFromLatin1(text.constData(), size_t(text.size()))
                                                          : SafeName(utf8);
    } else {
        if (!r.name.empty() && r.name[0] == 0)
            return QString(); // named by its id
        QString raw = QString::fromUtf16(r.name.data(), int(r.name.size()));
        if (raw.size() > kLongName)
            raw = raw.left(10) + QStringLiteral("--") + raw.right(10);
        name = SafeNameFromUtf16(reinterpret_cast<const char16_t*>(raw.utf16()), size_t(raw.size()));
    }
    return name.isEmpty() ? QString() : name;
}

void MacFileSys::ListRecord(const CatalogRecord& r, bool deleted)
{
    const uint32_t parent = r.parentId == kRootFolderId ? kScanRootId : r.parentId;
    const bool folderLink = r.IsFolderHardLink() && r.special != 1;
    if (r.type == kCatalogFolder || folderLink) {
        const uint32_t id = folderLink ? r.id : r.id;
        if (id == kRootFolderId || id <= kRootParentId || r.parentId == 0 || m_folderIds.contains(id))
            return;
        if (folderLink)
            m_folderLinks.insert(r.special, id);
        FoundEntry e;
        e.ownId = id;
        e.parentId = parent;
        e.name = NameOf(r);
        if (e.name.isEmpty())
            e.name = QString::number(id);
        e.attribute = kFoundAttrFolder;
        for (int i = 0; i < 4; ++i)
            e.times[i] = r.createDate;
        e.fsCode = FoundFsCode::HfsPlus;
        if (deleted)
            e.flags |= kFoundDeleted;
        m_folderIds.insert(id);
        m_folderEntries.push_back(std::move(e));
        return;
    }
    // A file.
    if (r.parentId == 0 || r.parentId == kLostFoldersId || r.id <= kCatalogFileId)
        return;
    int64_t size = int64_t(std::min<uint64_t>(r.dataFork.logicalSize, uint64_t(INT64_MAX)));
    if (uint64_t(size) > m_volumeBytes)
        return; // larger than the volume: not a file of it
    uint32_t ownId = r.id;
    const QPair<int64_t, uint32_t> version(size, r.modifyDate);
    const auto listed = m_listedVersions.constFind(r.id);
    if (listed != m_listedVersions.constEnd()) {
        if (*listed == version || m_laterVersions.value(r.id).contains(version))
            return; // the same record again
        // Another version of the file: an id of its own, counting down
        // from the top, past ids in use.
        while (m_files.contains(m_nextVersionId) || m_folderIds.contains(m_nextVersionId))
            --m_nextVersionId;
        ownId = m_nextVersionId--;
        ++m_stats.versions;
        m_laterVersions[r.id].append(version);
    } else {
        m_listedVersions.insert(r.id, version);
    }
    if (!m_firstOwnIdOfCatalogId.contains(r.id))
        m_firstOwnIdOfCatalogId.insert(r.id, ownId);

    FoundFileForks forks;
    forks.catalogId = r.id;
    forks.data.logicalSize = uint64_t(size);
    forks.resource.logicalSize = r.resourceFork.logicalSize;
    std::copy(std::begin(r.dataFork.extents), std::end(r.dataFork.extents), forks.data.extents);
    std::copy(std::begin(r.resourceFork.extents), std::end(r.resourceFork.extents), forks.resource.extents);
    if (size == 0 && r.IsFileHardLink())
        forks.linkInode = r.special;
    if (uint64_t(forks.resource.logicalSize) > m_volumeBytes)
        forks.resource.logicalSize = 0;
    m_files.insert(ownId, forks);

    FoundEntry e;
    e.ownId = ownId;
    e.parentId = parent;
    e.name = NameOf(r);
    e.size = size;
    e.location = r.dataFork.extents[0].start;
    e.attribute = kFoundAttrArchive;
    // Raw HFS dates: modified, modified, created, accessed.
    e.times[0] = r.modifyDate;
    e.times[1] = r.modifyDate;
    e.times[2] = r.createDate;
    e.times[3] = r.accessDate;
    e.fsCode = FoundFsCode::HfsPlus;
    if (deleted)
        e.flags |= kFoundDeleted;
    m_fileEntries.push_back(std::move(e));
}

void MacFileSys::ListNode(const uint8_t* node, size_t nodeSize, bool deleted)
{
    NodeView view;
    if (ParseNode(node, nodeSize, &view) != NodeVerdict::Ok) {
        ++m_stats.nodesSkipped;
        return;
    }
    if (view.desc.kind != kLeafNode || view.desc.height != 1)
        return;
    for (const RecordSpan& span : view.records) {
        CatalogRecord r;
        const RecordVerdict v = DecodeCatalogRecord(node + span.offset, span.length, m_vol.classic, &r);
        if (v == RecordVerdict::Thread)
            continue;
        if (v != RecordVerdict::Ok) {
            ++m_stats.recordsSkipped;
            continue;
        }
        if (deleted)
            ++m_stats.deletedRecords;
        ListRecord(r, deleted);
    }
}

size_t MacFileSys::ListCatalog()
{
    const TreeFile& t = m_catalog;
    if (t.nodeSize == 0 || t.extents.empty())
        return 0;
    emit ProcessInfo(tr("Listing files and folders..."));
    const uint64_t nodes64 = t.bytes / t.nodeSize;
    const uint32_t nodes = uint32_t(std::min<uint64_t>(nodes64, 0xFFFFFFFFu));
    emit SetMaxProgressValue(nodes);
    if (t.headerValid) {
        // Room for the entries the tree's header counts (a file or folder
        // record and its thread record each), within what the catalog can
        // hold: the tables then grow once, not entry by entry.
        const int expected = int(std::min<uint64_t>({uint64_t(t.header.leafRecords) / 2, t.bytes / 64, 1u << 22}));
        m_files.reserve(expected);
        m_listedVersions.reserve(expected);
        m_firstOwnIdOfCatalogId.reserve(expected);
        m_fileEntries.reserve(size_t(expected));
    }
    // Nodes the tree links are listed first, so that their records keep
    // the catalog ids; then every other leaf node, whose records are gone
    // from the tree.
    const QSet<uint32_t> live = LiveLeafNodes(t);
    const bool haveLive = !live.isEmpty();
    std::vector<uint8_t> batch;
    std::vector<uint8_t> runs; // the nodes of a batch read together
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 && !haveLive)
            break;
        for (uint32_t first = 0; first < nodes; first += kNodeBatch) {
            if (StopRequested() || gApp.bStoppedForLowMemory.load())
                return m_fileEntries.size() + m_folderEntries.size();
            if ((first / kNodeBatch) % 64 == 0)
                m_lowMemory.Check();
            emit SetProgressValue(first);
            const uint32_t count = std::min<uint32_t>(kNodeBatch, nodes - first);
            // The nodes of the batch this pass lists, and where they lie.
            uint64_t offsets[kNodeBatch];
            bool wanted[kNodeBatch];
            bool liveNode[kNodeBatch];
            uint32_t firstWanted = count, lastWanted = 0;
            for (uint32_t i = 0; i < count; ++i) {
                liveNode[i] = live.contains(first + i);
                wanted[i] = (!haveLive || (pass == 0) == liveNode[i]) && NodeOffset(t, first + i, &offsets[i]);
                if (wanted[i]) {
                    firstWanted = std::min(firstWanted, i);
                    lastWanted = i;
                }
            }
            if (firstWanted == count)
                continue;
            // Nodes lying one after another on the volume come in one read;
            // where that read fails, each node is read (and its error met)
            // on its own.
            const size_t span = size_t(lastWanted - firstWanted + 1) * t.nodeSize;
            bool together = lastWanted > firstWanted && m_source && offsets[firstWanted] <= m_volumeBytes
                            && span <= m_volumeBytes - offsets[firstWanted];
            for (uint32_t i = firstWanted; together && i <= lastWanted; ++i)
                together = !wanted[i] || offsets[i] == offsets[firstWanted] + uint64_t(i - firstWanted) * t.nodeSize;
            if (together) {
                runs.resize(span);
                together = m_source->ReadExact(m_volumeStart + offsets[firstWanted], runs.data(), span);
            }
            for (uint32_t i = firstWanted; i <= lastWanted; ++i) {
                if (!wanted[i])
                    continue;
                const bool isLive = liveNode[i];
                const uint64_t offset = offsets[i];
                const uint8_t* node = together ? runs.data() + size_t(i - firstWanted) * t.nodeSize : nullptr;
                if (!node) {
                    batch.resize(t.nodeSize);
                    if (!ReadVolumeBytes(offset, batch.data(), t.nodeSize))
                        continue;
                    node = batch.data();
                }
                ++m_stats.nodesRead;
                // A free node still shows its old descriptor; the tree's own
                // header and index nodes are passed over by kind.
                if (int8_t(node[8]) != kLeafNode)
                    continue;
                m_listedNodes.insert(offset);
                ListNode(node, t.nodeSize, haveLive && !isLive);
            }
        }
    }
    return m_fileEntries.size() + m_folderEntries.size();
}

void MacFileSys::ResolveLinks()
{
    // File hard links take the size of their inode file.
    for (FoundEntry& e : m_fileEntries) {
        const auto f = m_files.constFind(e.ownId);
        if (f == m_files.constEnd() || f->linkInode == 0)
            continue;
        const auto inode = m_firstOwnIdOfCatalogId.constFind(f->linkInode);
        if (inode == m_firstOwnIdOfCatalogId.constEnd())
            continue;
        const auto target = m_files.constFind(*inode);
        if (target != m_files.constEnd())
            e.size = int64_t(target->data.logicalSize);
    }
    // What a hard-linked folder holds is shown under the link.
    if (m_folderLinks.isEmpty())
        return;
    for (FoundEntry& e : m_fileEntries) {
        const auto link = m_folderLinks.constFind(e.parentId);
        if (link != m_folderLinks.constEnd())
            e.parentId = *link;
    }
    for (FoundEntry& e : m_folderEntries) {
        const auto link = m_folderLinks.constFind(e.parentId);
        if (link != m_folderLinks.constEnd() && *link != e.ownId)
            e.parentId = *link;
    }
}

size_t MacFileSys::Emit(FoundSink& sink)
{
    FoundTreeBuilder tree;
    for (const FoundEntry& e : m_folderEntries)
        tree.AddFolder(e);
    // Only some data categories searched: the files of the chosen types and
    // the folders that lead to them. Otherwise the files go in straight
    // from the listing, without a copy in the builder.
    const bool filtered = ScanCategoryFilterOn();
    size_t next = 0;
    std::function<bool(FoundEntry&)> listed;
    if (filtered) {
        for (const FoundEntry& e : m_fileEntries)
            tree.AddFile(e);
        tree.KeepWantedOnly([](const FoundEntry& e) { return IsSelectedFileExtension(e.name); });
    } else {
        listed = [&](FoundEntry& file) {
            if (next == m_fileEntries.size())
                return false;
            file = m_fileEntries[next++];
            return true;
        };
    }
    if (sink.FileHooks()) // the found list
        ReserveFoundRecords(m_folderEntries.size() + m_fileEntries.size());
    return tree.Emit(sink, FoundFsCode::HfsPlus, listed);
}

size_t MacFileSys::RunScan(FoundSink& sink, bool deep)
{
    StartPhase(1, 2, 1);
    const bool opened = OpenVolume();
    if (opened)
        ListCatalog();
    // A stop for low memory keeps what the catalog gave and searches no
    // further.
    if (!gApp.bStoppedForLowMemory.load() && (deep || !opened || (m_fileEntries.empty() && m_folderEntries.empty()))) {
        if (!deep)
            AnnounceSwitchToDeepScan();
        SearchFreeBlocks();
    }
    ResolveLinks();
    StartPhase(2, 2, 2);
    emit ProcessInfo(tr("Finalizing data list..."));
    const size_t filed = Emit(sink);
    // The remains of older FAT and NTFS volumes, after the catalog's
    // entries (their folders hang below the scan's root).
    return filed + FileRemains(sink) + m_stats.carvedFiles;
}

FoundFileFilingSetup MacFileSys::FileFilingSetup()
{
    FoundFileFilingSetup s;
    s.reader = CarvingReader::HfsPlus;
    s.fsCode = FoundFsCode::HfsPlus;
    s.volumeBytes = [this] { return m_volumeBytes; };
    s.source = m_source;
    const uint64_t origin = m_volumeStart;
    s.volumeStart = origin;
    // Deleted photos get the signature check of their first block (offsets
    // from where the filing was told the volume starts: an HFS+ volume
    // inside an HFS wrapper lies further on).
    s.photoOffset = [this, origin](const FoundEntry& e, uint64_t* offset) {
        uint64_t sector = 0;
        if (FatRemainsSearch::FirstSectorOf(e, &sector)) {
            // A file of an older FAT volume: its first cluster in that volume.
            *offset = (m_volumeStart - origin) + sector * 512;
            return true;
        }
        if (e.fsCode == FoundFsCode::Ntfs) {
            // A file of an older NTFS volume: the first cluster of its data,
            // once the records told that volume's cluster size.
            const PfnNtfsRemainsDataStart dataStart = NtfsRemainsDataStart();
            if (!dataStart || m_ntfsClusterBytes == 0 || e.location == 0)
                return false;
            NtfsRemainsContext context;
            context.source = m_source;
            context.volumeStart = m_volumeStart;
            context.volumeBytes = m_volumeBytes;
            uint64_t at = 0;
            if (!dataStart(context, e.location * 512, m_ntfsClusterBytes, &at))
                return false;
            *offset = (m_volumeStart - origin) + at;
            return true;
        }
        if (!e.IsDeleted() || e.location == 0 || e.location >= m_vol.totalBlocks || m_vol.blockSize == 0)
            return false;
        *offset = (m_volumeStart - origin) + m_vol.firstBlockByte + e.location * m_vol.blockSize;
        return true;
    };
    s.hasher = [this](const FoundFileRecord& rec, FileHash& hash) {
        bool complete = false;
        const bool read = ReadFileData(rec, [&hash](const char* p, size_t n) {
            hash.AddData(p, n);
            return true;
        }, &complete);
        return read && complete;
    };
    return s;
}

size_t MacFileSys::StartQuickScan(FoundSink& sink)
{
    FoundFileFiling filing(sink, FileFilingSetup());
    m_filing = &filing;
    const size_t filed = RunScan(sink, false);
    m_filing = nullptr;
    return filed;
}

size_t MacFileSys::StartDeepScan(FoundSink& sink)
{
    FoundFileFiling filing(sink, FileFilingSetup());
    m_filing = &filing;
    const size_t filed = RunScan(sink, true);
    m_filing = nullptr;
    return filed;
}

// ---- deep search ----------------------------------------------------------

void MacFileSys::LoadAllocationBitmap()
{
    m_bitmap.clear();
    m_journalStart = m_journalBytes = 0;
    if (m_vol.blockSize == 0 || m_vol.totalBlocks == 0)
        return;
    const uint64_t bytes = (uint64_t(m_vol.totalBlocks) + 7) / 8;
    if (bytes > (256u << 20))
        return; // searched whole instead
    std::vector<uint8_t> bitmap(size_t(bytes), 0);
    if (m_vol.classic) {
        // Classic HFS: the bitmap lies in sectors from the master directory
        // block's bitmap sector on.
        if (m_vol.bitmapSector == 0 || !ReadVolumeBytes(uint64_t(m_vol.bitmapSector) * 512, bitmap.data(), bitmap.size()))
            return;
    } else {
        // HFS+: the allocation file, through its extents.
        FoundFork fork;
        fork.logicalSize = m_vol.allocationFile.logicalSize;
        std::copy(std::begin(m_vol.allocationFile.extents), std::end(m_vol.allocationFile.extents), fork.extents);
        bool whole = false;
        uint64_t at = 0;
        for (const Extent& e : ExtentsOf(6, 0, fork, &whole)) {
            if (at >= bytes)
                break;
            if (!ExtentInVolume(e))
                return;
            const uint64_t n = std::min<uint64_t>(uint64_t(e.count) * m_vol.blockSize, bytes - at);
            if (!ReadVolumeBytes(m_vol.firstBlockByte + uint64_t(e.start) * m_vol.blockSize, bitmap.data() + at, size_t(n)))
                return;
            at += n;
        }
        if (at < bytes)
            return;
        // The journal: its blocks are in use, yet hold copies of nodes.
        if (m_vol.journalInfoBlock != 0 && m_vol.journalInfoBlock < m_vol.totalBlocks) {
            uint8_t info[52];
            if (ReadVolumeBytes(uint64_t(m_vol.journalInfoBlock) * m_vol.blockSize, info, sizeof info)) {
                const uint64_t start = BigEndian64(info + 36);
                const uint64_t size = BigEndian64(info + 44);
                if (start < m_volumeBytes && size <= m_volumeBytes - start) {
                    m_journalStart = start;
                    m_journalBytes = size;
                }
            }
        }
    }
    m_bitmap = std::move(bitmap);
}

bool MacFileSys::IsBlockInUse(uint64_t block) const
{
    if (m_bitmap.empty())
        return false;
    if (block / 8 >= m_bitmap.size())
        return true;
    return m_bitmap[size_t(block / 8)] & (0x80 >> (block % 8));
}

void MacFileSys::SearchFreeBlocks()
{
    // Catalog leaf nodes outside the catalog file: every node-sized stretch
    // that starts on a 512-byte boundary, ends in the first record's offset
    // and reads as a leaf node whose records all decode.
    const bool noHeader = m_vol.blockSize == 0;
    if (noHeader) {
        // Without a header the volume's own layout is unknown: nodes of the
        // usual sizes are looked for from its start, and a found file's
        // blocks are taken as 512 bytes from there.
        m_vol.blockSize = 512;
        m_vol.totalBlocks = uint32_t(std::min<uint64_t>(m_volumeBytes / m_vol.blockSize, 0xFFFFFFFFu));
    }
    if (!noHeader)
        LoadAllocationBitmap();
    const std::vector<uint32_t> sizes = m_catalog.nodeSize ? std::vector<uint32_t>{m_catalog.nodeSize}
                                                           : std::vector<uint32_t>{8192, 4096, 512};
    emit ProcessInfo(tr("Searching for lost files and folders..."));
    BeginRemainsSearch(true);
    constexpr size_t kChunk = 4u << 20;
    const uint32_t maxNode = *std::max_element(sizes.begin(), sizes.end());
    std::vector<uint8_t> buf(size_t(std::min<uint64_t>(kChunk + std::max<uint32_t>(maxNode, 1024), m_volumeBytes)));
    emit SetMaxProgressValue(uint32_t(m_volumeBytes / kChunk + 1));
    NodeView view;
    // Bytes up to which an accepted node, an NTFS record or a carved file
    // reaches: nothing inside is searched again.
    uint64_t coveredUntil = 0;
    uint64_t extentsCoveredUntil = 0;
    const std::vector<uint32_t> extentsSizes = m_extentsTree.nodeSize ? std::vector<uint32_t>{m_extentsTree.nodeSize}
                                                                      : std::vector<uint32_t>{4096, 8192};
    m_extentsLeaves.clear();
    m_journalLeaves.clear();
    for (uint64_t at = 0; at < m_volumeBytes; at += kChunk) {
        if (StopRequested() || gApp.bStoppedForLowMemory.load())
            break;
        m_lowMemory.Check();
        emit SetProgressValue(uint32_t(at / kChunk));
        const size_t want = size_t(std::min<uint64_t>(buf.size(), m_volumeBytes - at));
        if (!ReadVolumeBytes(at, buf.data(), want))
            continue;
        const size_t scanEnd = std::min<size_t>(kChunk, want);
        for (size_t off = 0; off < scanEnd && off + 512 <= want; off += 512) {
            // Only blocks the volume does not use, and the journal's.
            const uint64_t byte = at + off;
            const bool inJournal = byte >= m_journalStart && byte - m_journalStart < m_journalBytes;
            if (!inJournal && byte >= m_vol.firstBlockByte && IsBlockInUse((byte - m_vol.firstBlockByte) / m_vol.blockSize))
                continue;
            const uint8_t* const sector = buf.data() + off;
            // A journal header in free blocks, when the volume names none:
            // the journal's copies of nodes are taken from there on.
            if (m_journalBytes == 0 && !inJournal && std::memcmp(sector, kJournalHeader, 8) == 0) {
                const uint64_t size = platform::LoadLE64(sector + 24);
                if (size >= 16 * 512 && size <= m_volumeBytes - byte) {
                    m_journalStart = byte;
                    m_journalBytes = size;
                    continue;
                }
            }
            bool accepted = false;
            const bool leafLike = int8_t(sector[8]) == kLeafNode && sector[9] == 1 && BigEndian16(sector + 12) == 0;
            for (size_t k = 0; leafLike && k < sizes.size(); ++k) {
                const uint32_t size = sizes[k];
                if (off + size > want || BigEndian16(sector + size - 2) != 14)
                    continue;
                if (m_listedNodes.contains(at + off)) {
                    accepted = true;
                    coveredUntil = std::max(coveredUntil, byte + size);
                    break;
                }
                const uint8_t* node = sector;
                if (ParseNode(node, size, &view) != NodeVerdict::Ok || view.records.empty())
                    continue;
                // Every record must decode, as HFS+ or as classic HFS.
                bool plus = true, classic = size == 512;
                for (const RecordSpan& s : view.records) {
                    CatalogRecord r;
                    const RecordVerdict pv = DecodeCatalogRecord(node + s.offset, s.length, false, &r);
                    plus = plus && (pv == RecordVerdict::Ok || pv == RecordVerdict::Thread);
                    if (classic) {
                        const RecordVerdict cv = DecodeCatalogRecord(node + s.offset, s.length, true, &r);
                        classic = cv == RecordVerdict::Ok || cv == RecordVerdict::Thread;
                    }
                }
                if (!plus && !classic)
                    continue;
                if (noHeader)
                    m_vol.classic = !plus;
                m_listedNodes.insert(at + off);
                ++m_stats.deepNodes;
                ListNode(node, size, true);
                accepted = true;
                coveredUntil = std::max(coveredUntil, byte + size);
                break;
            }
            // Not a catalog node: an extents-overflow leaf node of one of the
            // usual sizes, not inside the last one taken.
            for (size_t k = 0; leafLike && !accepted && byte >= extentsCoveredUntil && k < extentsSizes.size(); ++k) {
                const uint32_t size = extentsSizes[k];
                if (off + size > want || BigEndian16(sector + size - 2) != 14)
                    continue;
                if (TakeExtentsLeafNode(sector, size, byte, inJournal)) {
                    accepted = true;
                    extentsCoveredUntil = byte + size;
                    coveredUntil = std::max(coveredUntil, byte + size);
                }
            }
            // The journal's blocks are in use, and the classic volume's
            // bitmap lies before its first block: only nodes are taken there.
            if (accepted || inJournal || byte < coveredUntil || byte < m_vol.firstBlockByte)
                continue;
            const uint64_t more = SearchFreeSector(sector, want - off, byte);
            if (more)
                coveredUntil = std::max(coveredUntil, byte + 512 + more);
        }
    }
    if (!StopRequested() && !gApp.bStoppedForLowMemory.load())
        SearchUnlinkedExtentsNodes();
    FinishExtentsLeafLists();
}

void MacFileSys::SearchUnlinkedExtentsNodes()
{
    const TreeFile& t = m_extentsTree;
    if (m_vol.classic || t.nodeSize == 0 || t.extents.empty())
        return;
    const QSet<uint32_t> live = LiveLeafNodes(t);
    const uint64_t nodes = std::min<uint64_t>(t.bytes / t.nodeSize, kMaxFoundExtentsNodes);
    std::vector<uint8_t> node;
    // Node 0 is the header node.
    for (uint32_t n = 1; n < nodes; ++n) {
        if (StopRequested())
            return;
        uint64_t offset = 0;
        if (live.contains(n) || !NodeOffset(t, n, &offset) || !ReadNode(t, n, &node))
            continue;
        TakeExtentsLeafNode(node.data(), t.nodeSize, offset, false);
    }
}

#include "moc_MacFileSys.cpp"
