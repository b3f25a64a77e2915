/*
 * Lists the files of one Btrfs volume and reads their contents back, from the volume's live trees
 * and, in the deep scan, from leaf nodes swept off the device. InitScanSource has to come first;
 * each scan then clears the old results, loads the superblock and fills the chunk map, without
 * which no logical address can be turned into a place on the volume. Both scans pour leaf items
 * into the same inode, link and reference maps, and Assemble turns those into entries with own
 * ids. Reading a file later goes from own id to inode to extents, so the maps must outlive the
 * scan.
 */
#include "recovery/fs/btrfs/BTRFS.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/foundlist/FoundList.h"

#include <QSet>
#include <algorithm>
#include <cstring>

using namespace btrfs;

namespace {

// Reads of file data go in pieces of this size.
constexpr size_t kReadPiece = 1u << 20;
// A compressed extent decodes to at most 128 KiB; more is not Btrfs data.
constexpr uint64_t kMaxCompressedDecoded = 128u * 1024;
// Bounds the buffer that ReadInodeData allocates for the stored form of a compressed extent, since
// that length comes from a leaf that may be stale or damaged.
constexpr uint64_t kMaxCompressedOnDisk = 128u * 1024;
// Deep scan: the volume is read in windows of this many bytes.
constexpr size_t kWindowBytes = 8u << 20;

// File trees are the top subvolume's tree and the ids from the first free object id up to, but not
// including, the last. Other owners, such as the chunk or free-space tree, fail this test.
bool IsSubvolumeTree(uint64_t owner) { return owner == kFsTreeId || (owner >= kFirstFreeObjectId && owner < kLastFreeObjectId); }

// The deep scan's leaf test of the header at p (the node's first bytes):
// flags "written" (the back-reference revision in the top byte is not
// looked at), level 0 and an item count that fits the node.
bool LooksLikeLeaf(const uint8_t* p, uint32_t nodeSize)
{
    // The first six bytes of the flags field are compared piece by piece and the byte at 0x3E must
    // be zero; 0x3F is the revision byte left out. The byte at 0x64 is the level, so a caller must
    // have at least 101 bytes at p.
    if (Le32(p + 0x38) != 1 || Le16(p + 0x3C) != 0 || p[0x3E] != 0 || p[0x64] != 0)
        return false;
    // An empty leaf is refused because it has nothing to give. The upper bound is what fits behind
    // the header: a 16384-byte node with a 101-byte header and 25-byte item heads can hold at most
    // (16384 - 101) / 25 = 651 items.
    const uint32_t count = Le32(p + 0x60);
    return count >= 1 && count <= (nodeSize - kHeaderBytes) / kItemBytes;
}

const std::vector<char>& Zeros()
{
    // One shared block serves all zero runs, so a large hole costs no memory of its own size.
    static const std::vector<char> zeros(64 * 1024, 0);
    return zeros;
}

// Feeds n zero bytes.
bool FeedZeros(uint64_t n, bool readWell, const std::function<bool(const char*, size_t, bool)>& consume)
{
    // The run is cut into pieces of at most 64 KiB: 150000 zeros go out as 65536, 65536 and 18928
    // bytes. A refusal by the consumer ends it at once, and n = 0 feeds nothing and succeeds.
    const std::vector<char>& z = Zeros();
    while (n > 0) {
        const size_t piece = size_t(std::min<uint64_t>(n, z.size()));
        if (!consume(z.data(), piece, readWell))
            return false;
        n -= piece;
    }
    return true;
}

// Tests 16 bytes, which serves two uses: an empty file-system id in SurveyTreeBlocks, and in
// CarveSector a sector whose start is blank and so not worth a signature search. The caller
// guarantees the 16 bytes.
bool FirstBytesZero(const uint8_t* p)
{
    for (int i = 0; i < 16; ++i)
        if (p[i])
            return false;
    return true;
}

} // namespace

// The carving engine of one deep scan over the volume.
struct BTRFS::Carving {
    // The id counter is handed over by pointer, so it belongs to the scanner and must outlive this
    // object; CarveSector checks the same counter against its limit.
    Carving(ByteSource* source, uint64_t start, uint64_t bytes, uint32_t* nextId)
        : volume(source, start, bytes, CarvingReader::Btrfs, false),
          filer(FoundFsCode::Btrfs, ScannerRootId(ScannerCode::Btrfs), nextId)
    {
    }
    VolumeCarving volume;
    RawDataFiler filer;
    // Only ever moves forward, which works because the free ranges are sorted by place and
    // BlockScan visits sectors in rising order.
    size_t range = 0;      // the free range at or after the scan position
    uint64_t skipUntil = 0; // bytes: the inside of a file just carved
};

BTRFS::BTRFS() : m_typeView(new TypeViewFiler(CarvingReader::Btrfs, uint8_t(FoundFsCode::Btrfs)))
{
    InitMembers();
}

BTRFS::~BTRFS() = default;

// Resets the counters and the deep-scan mark only. The gathered maps are left alone here;
// ClearScanData empties them and then calls this.
void BTRFS::InitMembers()
{
    m_stats = BtrfsScanStats();
    m_deepRan = false;
}

// Both scans start here, so results of an earlier scan, and the own ids handed out for them, stop
// being valid at this point. The source, the volume's bounds and the chosen subvolume root are
// kept, because InitScanSource set them for the scan about to run.
void BTRFS::ClearScanData()
{
    m_inodes.clear();
    m_links.clear();
    m_refs.clear();
    m_inodeOfId.clear();
    m_leavesSeen.clear();
    m_freeRanges.clear();
    m_freeSpaceRoot = 0;
    m_carved.clear();
    m_nextCarvedId = kCarvedIdFirst;
    m_carving.reset();
    m_chunks.Reset(0, 0);
    m_super = Superblock();
    m_superValid = false;
    m_liveWalked = false;
    m_treeRoot = 0;
    m_treeId = kFsTreeId;
    m_rootDir = kFirstFreeObjectId;
    // The node size assumed until a superblock or the survey of tree blocks gives the real one; a
    // deep scan that gets neither sweeps with this value.
    m_nodeSize = 16384;
    m_haveSurvey = false;
    m_chunksFromLeaves = false;
    m_typeView->Clear();
    InitMembers();
}

bool BTRFS::InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes, uint64_t subvolumeRoot)
{
    // A start beyond the source is refused before the subtraction below, which would otherwise
    // wrap around to a huge length.
    if (!source || volumeStart > source->Size())
        return false;
    const uint64_t room = source->Size() - volumeStart;
    m_source = source;
    m_volumeStart = volumeStart;
    // A length of 0 means up to the end of the source, and a longer one is cut to it. For a source
    // of 1000 bytes with the volume at 200, both 0 and 5000 give 800.
    m_volumeBytes = volumeBytes == 0 || volumeBytes > room ? room : volumeBytes;
    m_subvolumeRoot = subvolumeRoot;
    return true;
}

// Offsets are relative to the volume. The length is compared with what remains after offset rather
// than adding the two, so a wild offset from a damaged structure cannot wrap past the check. A
// read that would cross the volume's end fails as a whole.
bool BTRFS::ReadBytes(uint64_t offset, void* buffer, size_t len)
{
    if (!m_source || offset > m_volumeBytes || len > m_volumeBytes - offset)
        return false;
    return m_source->ReadExact(m_volumeStart + offset, buffer, len);
}

bool BTRFS::ReadSuperblockAndChunks()
{
    m_superValid = false;
    m_stats.superblockValid = false;
    std::vector<uint8_t> buf(kSuperblockBytes);
    // The copies are tried in order and the first valid one is taken; generations are not compared
    // between them. A copy that lies past the end of a small volume simply fails to read and is
    // passed over.
    for (uint8_t copy = 0; copy < 3 && !m_superValid; ++copy) {
        const uint64_t at = kSuperblockCopies[copy];
        if (!ReadBytes(at, buf.data(), buf.size()))
            continue;
        Superblock s;
        if (ParseSuperblock(buf.data(), buf.size(), at, &s) != SuperblockVerdict::Valid)
            continue;
        m_super = std::move(s);
        m_superValid = true;
        m_stats.superblockCopy = copy;
    }
    if (!m_superValid)
        return false;
    m_stats.superblockValid = true;
    // The order from here on matters: ReadNode needs the node size and the volume's id, and the
    // chunk map must hold the system chunks from the superblock before the chunk tree can be
    // reached, as that tree is itself addressed logically.
    m_nodeSize = m_super.nodeSize;
    m_chunks.Reset(m_super.deviceId, m_volumeBytes);
    for (const ChunkItem& c : ParseSysChunkArray(m_super.sysChunkArray.data(), m_super.sysChunkArray.size()))
        m_chunks.Add(c);
    ReadChunkTree();
    m_stats.chunksRefused = m_chunks.Refused();
    return true;
}

// Tries each mirrored copy until one passes. A copy must parse, state the very logical address it
// was asked for, carry the volume's id when a superblock is known, and have a possible level. On
// false the buffer may hold bytes of a refused copy, so callers must not use it.
bool BTRFS::ReadNode(uint64_t logical, std::vector<uint8_t>* node, NodeHeader* header)
{
    node->resize(m_nodeSize);
    const std::vector<uint64_t> copies = m_chunks.Map(logical, m_nodeSize);
    if (copies.empty()) {
        ++m_stats.nodeReadErrors;
        return false;
    }
    bool rejected = false;
    for (uint64_t at : copies) {
        if (!ReadBytes(at, node->data(), m_nodeSize))
            continue;
        ++m_stats.nodesRead;
        // The address check catches blocks that were reused: a node that states another logical
        // address is not the one the parent points at, even when its header is well formed.
        if (!ParseNodeHeader(node->data(), node->size(), header) || header->byteNumber != logical
            || (m_superValid && std::memcmp(header->fsid, m_super.fsid, 16) != 0) || header->level > kMaxLevel) {
            rejected = true;
            continue;
        }
        return true;
    }
    // A failed node is counted once, however many copies it had: as rejected when at least one
    // copy could be read but did not fit, as a read error when none could be read.
    if (rejected)
        ++m_stats.nodesRejected;
    else
        ++m_stats.nodeReadErrors;
    return false;
}

// Walks depth first with its own stack and hands each leaf to visit. The node buffer is reused for
// the next node, so visit must copy whatever it wants to keep. Nodes that cannot be read are
// dropped with everything below them, and the rest of the tree is still walked.
void BTRFS::WalkTree(uint64_t root, const std::function<void(const uint8_t*, size_t)>& visit)
{
    struct Pending {
        uint64_t logical;
        int expectedLevel; // -1: any (the root)
    };
    std::vector<Pending> stack{{root, -1}};
    QSet<uint64_t> seen;
    // A tree cannot have more nodes than fit on the volume, which ends a walk through damaged
    // pointers: a 1 GiB volume with 16 KiB nodes allows 65536. The floor of 16 keeps very small
    // volumes walkable.
    const uint64_t budget = std::max<uint64_t>(16, m_volumeBytes / std::max<uint32_t>(m_nodeSize, 1));
    uint64_t walked = 0;
    std::vector<uint8_t> node;
    while (!stack.empty()) {
        if (StopRequested())
            return;
        const Pending p = stack.back();
        stack.pop_back();
        // An address met before is cut first and does not use up the budget, since the counter is
        // only raised when the first test fails. This also breaks cycles between nodes.
        if (seen.contains(p.logical) || ++walked > budget) {
            ++m_stats.loopsCut;
            continue;
        }
        seen.insert(p.logical);
        NodeHeader h;
        if (!ReadNode(p.logical, &node, &h))
            continue;
        // A child must lie exactly one level below its parent. With levels falling at every step,
        // a pointer into a reused block that now holds some other node is mostly noticed here.
        if (p.expectedLevel >= 0 && h.level != p.expectedLevel) {
            ++m_stats.nodesRejected;
            continue;
        }
        if (h.level == 0) {
            visit(node.data(), node.size());
            continue;
        }
        const std::vector<KeyPointer> ptrs = ParseKeyPointers(node.data(), node.size());
        // Children in key order: pushed last to first.
        for (auto it = ptrs.rbegin(); it != ptrs.rend(); ++it)
            stack.push_back({it->child, int(h.level) - 1});
    }
}

void BTRFS::ReadChunkTree()
{
    if (!m_super.chunkTree)
        return;
    // The map grows while the walk is using it. The key's offset is the chunk's logical start,
    // which the item itself does not hold, so it is passed along to the parser.
    WalkTree(m_super.chunkTree, [this](const uint8_t* node, size_t len) {
        uint32_t bad = 0;
        for (const LeafItem& it : ParseLeafItems(node, len, &bad)) {
            if (it.key.type != kChunkItem)
                continue;
            ChunkItem c;
            if (ParseChunkItem(node + it.dataOffset, it.dataSize, it.key.offset, &c))
                m_chunks.Add(c);
            else
                ++m_stats.itemsSkipped;
        }
        m_stats.itemsSkipped += bad;
    });
}

// Also notes the root of the free-space tree on the way, even when it returns false, so the deep
// scan can still carve free space when the subvolume is missing. Needs the superblock and chunk
// map loaded.
bool BTRFS::FindTreeRoot()
{
    // The subvolume's tree: the one whose root item points at the drive
    // list's root address, else the top subvolume.
    m_treeRoot = 0;
    m_treeId = kFsTreeId;
    // The top subvolume is only remembered during the walk, because a root item that matches the
    // requested subvolume may still follow.
    uint64_t topRoot = 0, topDir = kFirstFreeObjectId;
    bool chosen = false;
    WalkTree(m_super.rootTree, [&](const uint8_t* node, size_t len) {
        uint32_t bad = 0;
        for (const LeafItem& it : ParseLeafItems(node, len, &bad)) {
            if (it.key.type == kRootItem && it.key.objectId == kFreeSpaceTreeId) {
                RootItem r;
                if (ParseRootItem(node + it.dataOffset, it.dataSize, &r))
                    m_freeSpaceRoot = r.rootNode;
                continue;
            }
            if (it.key.type != kRootItem || !IsSubvolumeTree(it.key.objectId))
                continue;
            RootItem r;
            if (!ParseRootItem(node + it.dataOffset, it.dataSize, &r)) {
                ++m_stats.itemsSkipped;
                continue;
            }
            if (it.key.objectId == kFsTreeId) {
                topRoot = r.rootNode;
                topDir = r.rootDirId ? r.rootDirId : kFirstFreeObjectId;
            }
            // The first root item with the requested address wins. Tree id, root and root folder
            // are set together, since BlockScan filters leaves by the id and Assemble hangs
            // entries below the root folder.
            if (m_subvolumeRoot && r.rootNode == m_subvolumeRoot && !chosen) {
                chosen = true;
                m_treeId = it.key.objectId;
                m_treeRoot = r.rootNode;
                m_rootDir = r.rootDirId ? r.rootDirId : kFirstFreeObjectId;
            }
        }
        m_stats.itemsSkipped += bad;
    });
    if (!chosen && m_subvolumeRoot) {
        // The subvolume asked for has no root item (any more): another
        // subvolume's files are not shown for it. The node at its root
        // address names its tree, whose leaves the deep scan then takes.
        std::vector<uint8_t> node;
        // The level is not looked at, as the owner in the header is all that is needed. If this
        // node is unreadable or belongs to no file tree, the id stays that of the top tree.
        NodeHeader h;
        if (ReadNode(m_subvolumeRoot, &node, &h) && IsSubvolumeTree(h.owner))
            m_treeId = h.owner;
        ++m_stats.subvolumeRootsMissing;
        return false;
    }
    if (!chosen) {
        m_treeRoot = topRoot;
        m_rootDir = topDir;
    }
    return m_treeRoot != 0;
}

// Merges one leaf into the maps. With deep false the leaf belongs to the live tree and its inodes,
// links and extents replace what is there; with deep true these replace only what is of the same
// or an older generation. Leaves can therefore arrive in any order during the sweep.
void BTRFS::ScanLeafItems(const uint8_t* node, size_t len, bool deep)
{
    NodeHeader h;
    if (!ParseNodeHeader(node, len, &h))
        return;
    const uint64_t gen = h.generation;
    uint32_t bad = 0;
    for (const LeafItem& it : ParseLeafItems(node, len, &bad)) {
        const uint8_t* d = node + it.dataOffset;
        const uint64_t id = it.key.objectId;
        switch (it.key.type) {
        case kInodeItem: {
            InodeItem item;
            if (!ParseInodeItem(d, it.dataSize, &item)) {
                ++m_stats.itemsSkipped;
                break;
            }
            Inode& ino = m_inodes[id];
            // Example in the sweep: an inode held from generation 50 is kept when a leaf of
            // generation 40 turns up, and is replaced by one of generation 60. haveItem is tested
            // first because an extent may have created the inode without any item.
            if (!ino.haveItem || !deep || gen >= ino.itemGeneration) {
                ino.item = item;
                ino.haveItem = true;
                ino.itemGeneration = gen;
            }
            break;
        }
        case kDirItem:
        case kDirIndex: {
            const std::vector<DirEntry> entries = ParseDirEntries(d, it.dataSize);
            if (entries.empty())
                ++m_stats.itemsSkipped;
            for (const DirEntry& e : entries) {
                // An entry that leads to another subvolume is counted but not followed, since its
                // inode numbers belong to a different tree and would clash with those gathered
                // here.
                if (e.location.type == kRootItem) {
                    ++m_stats.subvolumeEntries;
                    continue;
                }
                if (e.location.type != kInodeItem)
                    continue;
                // The key is folder and name, so the directory item and the directory index item
                // of the same entry fall together into one link instead of listing the file twice.
                Link& l = m_links[{id, e.name}];
                if (l.child == 0 || !deep || gen >= l.generation)
                    l = Link{e.location.objectId, e.type, gen, !deep || l.live};
            }
            break;
        }
        // The key's offset is the inode number of the parent folder. Assemble uses these
        // references to place inodes whose directory entry was not found.
        case kInodeRef: {
            // index u64, name length u16, name; several may follow.
            size_t pos = 0;
            // Each step checks that the 10 fixed bytes and then the name lie inside the item. A
            // name of 3 bytes moves on by 13; a length of 0 or above 255 ends the item, keeping
            // what was read before it.
            while (pos + 10 <= it.dataSize) {
                const size_t n = Le16(d + pos + 8);
                if (n == 0 || n > 255 || pos + 10 + n > it.dataSize)
                    break;
                m_refs[id] = {it.key.offset, QByteArray(reinterpret_cast<const char*>(d + pos + 10), int(n))};
                pos += 10 + n;
            }
            break;
        }
        case kExtentData: {
            FileExtent e;
            if (!ParseFileExtent(d, it.dataSize, &e)) {
                ++m_stats.itemsSkipped;
                break;
            }
            Inode& ino = m_inodes[id];
            auto found = ino.extents.find(it.key.offset);
            // The key's offset is the extent's place in the file, so versions compete only when
            // they start at the same offset. On equal generations the later leaf replaces the
            // earlier.
            if (found != ino.extents.end() && deep && found->second.leafGeneration > gen)
                break;
            Extent x;
            x.e = e;
            x.leafGeneration = gen;
            // Inline data is copied out because it lies in the node buffer, which the tree walk
            // and the block sweep overwrite with the next read.
            if (e.type == kExtentInline)
                x.inlineData.assign(d + e.inlineOffset, d + e.inlineOffset + e.inlineBytes);
            ino.extents[it.key.offset] = std::move(x);
            break;
        }
        default:
            break;
        }
    }
    m_stats.itemsSkipped += bad;
}

// A tree only counts as good when it holds at least one regular file with a size above zero;
// otherwise the deep scan runs in its place and its result is returned. A stop by the user
// prevents that switch.
size_t BTRFS::StartQuickScan(FoundSink& sink)
{
    ClearScanData();
    StartPhase(1, 4, 6);
    emit ProcessInfo(tr("Gathering super block information"));
    bool listed = false;
    size_t filed = 0;
    if (ReadSuperblockAndChunks()) {
        emit ProcessInfo(tr("Scanning for all root trees"));
        if (FindTreeRoot()) {
            StartPhase(2, 4, 1);
            emit ProcessInfo(tr("Scanning for directory entries"));
            emit SetMaxProgressValue(100);
            WalkTree(m_treeRoot, [this](const uint8_t* node, size_t len) { ScanLeafItems(node, len, false); });
            // Files with a size: otherwise the tree is not what it should be.
            for (const auto& kv : m_inodes)
                if (kv.second.haveItem && kv.second.item.IsRegular() && kv.second.item.size > 0) {
                    listed = true;
                    break;
                }
            if (listed && !StopRequested()) {
                StartPhase(3, 4, 5);
                emit ProcessInfo(tr("Gathering files and folders information"));
                StartPhase(4, 4, 2);
                emit ProcessInfo(tr("Finalizing data list..."));
                filed = Assemble(sink);
            }
        }
    }
    // A tree that gave files goes no further, even when the data-type
    // filter kept none of them.
    if (!listed && !StopRequested()) {
        // The counters are copied before the deep scan starts, as it clears them. They are added
        // up afterwards, except the refused chunks: both scans read the same chunk tree, so a sum
        // would count these twice and the larger is taken.
        AnnounceSwitchToDeepScan();
        // What the quick scan met stays counted.
        const BtrfsScanStats quick = m_stats;
        const size_t deepFiled = StartDeepScan(sink);
        m_stats.nodesRead += quick.nodesRead;
        m_stats.nodeReadErrors += quick.nodeReadErrors;
        m_stats.nodesRejected += quick.nodesRejected;
        m_stats.loopsCut += quick.loopsCut;
        m_stats.itemsSkipped += quick.itemsSkipped;
        m_stats.chunksRefused = std::max(m_stats.chunksRefused, quick.chunksRefused);
        return deepFiled;
    }
    emit SetProgressValue(100);
    return filed;
}

size_t BTRFS::StartDeepScan(FoundSink& sink)
{
    ClearScanData();
    m_deepRan = true;
    gApp.bDeepScanMode.store(1);
    StartPhase(1, 5, 4);
    emit ProcessInfo(tr("Gathering super block information"));
    if (ReadSuperblockAndChunks()) {
        // The free-space tree, and the live tree: what it holds is listed
        // as it stands, what only older leaves hold counts as deleted.
        if (FindTreeRoot()) {
            // The live tree must be read before the sweep. Its links get the live mark, and later
            // versions keep that mark, so a link that only the sweep finds stays without it and is
            // listed as deleted.
            WalkTree(m_treeRoot, [this](const uint8_t* node, size_t len) { ScanLeafItems(node, len, false); });
            // With no live links there is nothing to compare against, so Assemble then marks no
            // file as deleted.
            m_liveWalked = !m_links.empty();
        }
        StartPhase(1, 5, 4);
        emit ProcessInfo(tr("Gathering unused blocks information"));
        // Comes after the chunk tree was loaded, because the free ranges are logical and have to
        // be mapped to places on the volume.
        ReadFreeSpaceTree();
    } else if (m_source) {
        // No superblock copy: the leaves tell the volume's id and node size.
        TreeBlockSurvey survey;
        if (SurveyTreeBlocks(*m_source, m_volumeStart, m_volumeBytes, &survey)) {
            m_haveSurvey = true;
            std::memcpy(m_surveyFsid, survey.fsid, 16);
            m_nodeSize = survey.nodeSize;
        }
    }
    StartPhase(2, 5, 6);
    emit ProcessInfo(tr("Scanning blocks for lost data"));
    BlockScan();
    StartPhase(3, 5, 1);
    emit ProcessInfo(tr("Scanning leaf nodes for directory entries"));
    StartPhase(4, 5, 5);
    emit ProcessInfo(tr("Gathering all files and folders information"));
    StartPhase(5, 5, 2);
    emit ProcessInfo(tr("Finalizing data list..."));
    // A stop during the block scan still lists what was found.
    return Assemble(sink);
}

// Looks through the first 256 MiB at most for leaf nodes, groups them by file-system id and node
// size, and takes the largest group that has enough leaves and whose chunk items agree with where
// its leaves lie. out is written only when such a group exists.
bool BTRFS::SurveyTreeBlocks(ByteSource& source, uint64_t start, uint64_t length, TreeBlockSurvey* out)
{
    constexpr uint64_t kSurveyBytes = 256u << 20;
    constexpr size_t kChunk = 1u << 20;
    constexpr size_t kMaxPlaces = 64, kMaxChunks = 4096;
    // The leaves of one file-system id and node size: how many, where some
    // of them lie (their own logical address, their place on the volume)
    // and the chunk items their chunk-tree leaves hold.
    struct Group {
        uint32_t leaves = 0;
        std::vector<std::pair<uint64_t, uint64_t>> places;
        std::vector<ChunkItem> chunks;
    };
    std::map<std::pair<QByteArray, uint32_t>, Group> groups;
    const uint64_t end = std::min<uint64_t>(length, kSurveyBytes);
    std::vector<uint8_t> buf(kChunk), node;
    for (uint64_t at = 0; at < end; at += kChunk) {
        const size_t n = size_t(std::min<uint64_t>(kChunk, end - at));
        if (!source.ReadExact(start + at, buf.data(), n))
            continue;
        // Tree blocks are looked for at 4096-byte steps. A 1 MiB piece that cannot be read is
        // passed over and the survey goes on behind it.
        for (size_t i = 0; i + 4096 <= n; i += 4096) {
            const uint8_t* p = buf.data() + i;
            const uint32_t nodeSize = LeafNodeSize(p, n - i);
            NodeHeader h;
            if (!nodeSize || FirstBytesZero(p + 32) || !ParseNodeHeader(p, n - i, &h))
                continue;
            Group& g = groups[{QByteArray(reinterpret_cast<const char*>(p + 32), 16), nodeSize}];
            ++g.leaves;
            // A sample of places is enough for the check below, so the lists are limited to keep
            // memory small on volumes with many leaves.
            if (g.places.size() < kMaxPlaces)
                g.places.push_back({h.byteNumber, at + i});
            if (h.owner != kChunkTreeId || g.chunks.size() >= kMaxChunks || at + i + nodeSize > length)
                continue;
            node.assign(p, p + std::min<size_t>(nodeSize, n - i));
            // A chunk leaf that begins near the end of the piece is only partly in the buffer, so
            // it is read again in full from the source before its items are parsed.
            if (node.size() < nodeSize) {
                node.resize(nodeSize);
                if (!source.ReadExact(start + at + i, node.data(), nodeSize))
                    continue;
            }
            for (const LeafItem& it : ParseLeafItems(node.data(), node.size())) {
                ChunkItem c;
                if (it.key.type == kChunkItem && ParseChunkItem(node.data() + it.dataOffset, it.dataSize, it.key.offset, &c))
                    g.chunks.push_back(std::move(c));
            }
        }
    }
    // The volume's own leaves lie where its chunks put them: a Btrfs volume
    // that begins further on (a partition of a disk read whole) does not
    // pass, whatever its leaves say.
    auto placed = [](const Group& g) {
        // Example: a chunk at logical 30 MiB, 8 MiB long, with a stripe at 38 MiB puts the leaf of
        // logical address 31 MiB at 39 MiB. One leaf found exactly at its computed place is
        // enough.
        for (const auto& [logical, place] : g.places)
            for (const ChunkItem& c : g.chunks)
                if (logical >= c.logical && logical - c.logical < c.length)
                    for (const ChunkStripe& st : c.stripes)
                        if (st.offset + (logical - c.logical) == place)
                            return true;
        return false;
    };
    const Group* best = nullptr;
    for (const auto& [key, g] : groups)
        if (g.leaves >= kSurveyLeaves && (!best || g.leaves > best->leaves) && placed(g)) {
            // The answer is overwritten whenever a larger fitting group comes up, so after the
            // loop it describes the largest; on a tie the first in key order stays.
            best = &g;
            std::memcpy(out->fsid, key.first.constData(), 16);
            out->nodeSize = key.second;
            out->leaves = g.leaves;
        }
    return best != nullptr;
}

// Sweeps the volume in 512-byte steps. Sectors that look like leaves feed ScanLeafItems or the
// chunk map, the others go to carving when it is on. Needs m_nodeSize, m_treeId and the free
// ranges set beforehand.
void BTRFS::BlockScan()
{
    const uint32_t nodeSize = m_nodeSize;
    const uint64_t total = m_volumeBytes;
    if (total < nodeSize)
        return;
    std::vector<uint8_t> window(kWindowBytes + nodeSize);
    // Carved files join the program's found list below the scan's root;
    // without the file-type database or free ranges there is nothing to do.
    if (gApp.pFileTypeList && FoundListHead() && !m_freeRanges.empty())
        m_carving.reset(new Carving(m_source, m_volumeStart, m_volumeBytes, &m_nextCarvedId));
    emit SetMaxProgressValue(100);
    for (uint64_t w = 0; w < total; w += kWindowBytes) {
        if (StopRequested())
            break;
        m_lowMemory.Check();
        emit ProcessInfo(tr("Reading Sector %1 of %2").arg(w / 512).arg(total / 512));
        emit SetProgressValue(ulong(w * 100 / total));
        // The window and one node beyond it, so that a node that begins in
        // the window is read whole.
        const size_t len = size_t(std::min<uint64_t>(window.size(), total - w));
        if (!ReadBytes(w, window.data(), len)) {
            ++m_stats.windowReadErrors;
            continue;
        }
        const size_t examine = std::min<size_t>(len, kWindowBytes);
        // The loop covers only the window itself, not the extra node behind it, so a leaf that
        // begins there is met once, as part of the next window.
        for (size_t i = 0; i + kHeaderBytes <= examine; i += 512) {
            const uint8_t* p = window.data() + i;
            if (!LooksLikeLeaf(p, nodeSize)) {
                if (m_carving)
                    CarveSector(p, w + i);
                continue;
            }
            if (i + nodeSize > len)
                continue; // a node cut by the volume's end
            NodeHeader h;
            ParseNodeHeader(p, nodeSize, &h);
            // The id is compared with the superblock's or else with the survey's. This keeps out
            // leaves of an earlier file system on the same space; when neither is known, no
            // comparison can be made.
            if ((m_superValid && std::memcmp(h.fsid, m_super.fsid, 16) != 0)
                || (!m_superValid && m_haveSurvey && std::memcmp(h.fsid, m_surveyFsid, 16) != 0))
                continue;
            const bool chunkLeaf = h.owner == kChunkTreeId;
            // Only leaves of the chosen subvolume's tree count, since each subvolume numbers its
            // inodes on its own and mixing them would join unrelated files.
            if (!chunkLeaf && h.owner != m_treeId)
                continue;
            // Metadata kept twice (DUP) shows every leaf twice.
            if (!m_leavesSeen.emplace(std::make_pair(h.byteNumber, h.generation), true).second)
                continue;
            if (chunkLeaf) {
                // Chunk items are taken only when the leaf's id could be checked above, as a
                // foreign chunk would send later reads to wrong places.
                if (!m_superValid && !m_haveSurvey)
                    continue;
                for (const LeafItem& it : ParseLeafItems(p, nodeSize)) {
                    ChunkItem c;
                    if (it.key.type != kChunkItem || !ParseChunkItem(p + it.dataOffset, it.dataSize, it.key.offset, &c))
                        continue;
                    // Without a superblock the device is the one the first
                    // chunk names (a volume of one device).
                    if (!m_superValid && !m_chunksFromLeaves && !c.stripes.empty()) {
                        m_chunks.Reset(c.stripes.front().deviceId, m_volumeBytes);
                        m_chunksFromLeaves = true;
                    }
                    m_chunks.Add(c);
                }
                continue;
            }
            ++m_stats.leafCandidates;
            // Leaves of the live tree come by again here. Their generation equals the stored one,
            // so they write the same values back and the live mark survives.
            ScanLeafItems(p, nodeSize, true);
        }
    }
    m_stats.chunksRefused = m_chunks.Refused();
    m_carving.reset();
    emit SetProgressValue(100);
}

void BTRFS::ReadFreeSpaceTree()
{
    m_freeRanges.clear();
    if (!m_freeSpaceRoot)
        return;
    auto add = [this](uint64_t logical, uint64_t len) {
        // A free range lies inside one block group; each copy of a mirrored
        // chunk is free alike, the first is carved.
        const std::vector<uint64_t> at = m_chunks.Map(logical, len);
        // A range that the chunk map cannot place is left out, as is an empty one. The stored pair
        // is first byte and end in volume offsets, the end not included.
        if (!at.empty() && len)
            m_freeRanges.push_back({at.front(), at.front() + len});
    };
    WalkTree(m_freeSpaceRoot, [&](const uint8_t* node, size_t len) {
        for (const LeafItem& it : ParseLeafItems(node, len)) {
            if (it.key.type == kFreeSpaceExtent) {
                add(it.key.objectId, it.key.offset);
            } else if (it.key.type == kFreeSpaceBitmap && m_super.sectorSize) {
                // One bit per sector of the range, runs of set bits free.
                const uint8_t* bits = node + it.dataOffset;
                const uint64_t unit = m_super.sectorSize;
                // The bit count is limited by both the key's range and the bytes present, so a
                // short item is not read past its end.
                const uint64_t count = std::min<uint64_t>(it.key.offset / unit, uint64_t(it.dataSize) * 8);
                uint64_t runStart = 0;
                bool inRun = false;
                // The loop runs one step past the last bit, where set is false, to close a run
                // that reaches the end. With 8 sectors of 4096 bytes and the bits byte 0xF0, the
                // run starts at 4 and closes at b = 8, giving 16384 bytes that begin 16384 into
                // the range.
                for (uint64_t b = 0; b <= count; ++b) {
                    const bool set = b < count && (bits[b / 8] >> (b % 8)) & 1;
                    if (set && !inRun) {
                        runStart = b;
                        inRun = true;
                    } else if (!set && inRun) {
                        add(it.key.objectId + runStart * unit, (b - runStart) * unit);
                        inRun = false;
                    }
                }
            }
        }
    });
    // Ranges come in logical order; the block scan walks the device.
    std::sort(m_freeRanges.begin(), m_freeRanges.end());
    m_stats.freeRanges = uint32_t(m_freeRanges.size());
}

// Called with rising positions only and while m_carving exists. A sector is searched when it lies
// in a free range, outside the file carved last, and does not start blank; searching stops when
// the carved ids run out.
void BTRFS::CarveSector(const uint8_t* p, uint64_t at)
{
    Carving& c = *m_carving;
    if (at < c.skipUntil || m_nextCarvedId >= kCarvedIdLimit)
        return;
    // Drops the ranges that end at or before this sector. The next test then needs only the start
    // of the current range to tell whether the sector is free.
    while (c.range < m_freeRanges.size() && m_freeRanges[c.range].second <= at)
        ++c.range;
    if (c.range >= m_freeRanges.size() || at < m_freeRanges[c.range].first || FirstBytesZero(p))
        return;
    uint8_t skip = 0;
    uint64_t length = 0;
    FoundFileRecord* stored = CarveCandidateSector(c.volume.carver, c.filer, p, 512, at / 512, at / 512, &skip, &length);
    if (!stored || length == 0 || length > m_volumeBytes - at)
        return;
    // The place and length are all that is kept of a carved file; ReadFileDataChecked reads it
    // back as one unbroken run. The insert has to precede the filing below, whose hashing reads
    // the file by this id.
    m_carved.insert(stored->dwOwnId, CarvedFile{at, length});
    ++m_stats.carvedFiles;
    m_typeView->AddFileToTypeView(stored, [this](const FoundFileRecord& rec, FileHash& hash) { return HashFoundFile(rec, hash); });
    // The sectors of a file whose length the finder knows hold no other
    // file's start.
    if (skip && length > 512)
        c.skipUntil = at + ((length + 511) & ~uint64_t(511));
}

// Builds the tree in a fixed order: folders first, then files by name, then files without a name,
// and placeholders last for parents that never got an entry. Files come after folders because an
// inode listed as a folder must not be listed as a file too.
size_t BTRFS::Assemble(FoundSink& sink)
{
    FoundTreeBuilder tree;
    // Folders and files draw from the same counter, so an own id leads to one inode through
    // m_inodeOfId whichever kind it is.
    uint32_t nextId = 6;
    QHash<uint64_t, uint32_t> folderIdOfInode; // folder inode -> own id
    auto timesOf = [this](uint64_t ino, FoundEntry& e) {
        auto it = m_inodes.find(ino);
        if (it == m_inodes.end() || !it->second.haveItem)
            return;
        const InodeItem& item = it->second.item;
        // Each 64-bit time is split into a low and a high half: 0x01D9AABB11223344 is stored as
        // 0x11223344 followed by 0x01D9AABB. An inode without an item keeps the entry's default
        // times.
        e.times[0] = uint32_t(uint64_t(item.modificationTime));
        e.times[1] = uint32_t(uint64_t(item.modificationTime) >> 32);
        e.times[2] = uint32_t(uint64_t(item.changeTime));
        e.times[3] = uint32_t(uint64_t(item.changeTime) >> 32);
    };
    auto isFolderInode = [this](uint64_t ino) {
        auto it = m_inodes.find(ino);
        return it != m_inodes.end() && it->second.haveItem && it->second.item.IsFolder();
    };
    // The folders: every inode that an entry names as a folder, that is a
    // folder by its mode, or that holds entries.
    std::map<uint64_t, std::pair<uint64_t, QByteArray>> folderLink; // folder -> (parent, name), newest
    std::map<uint64_t, uint64_t> folderLinkGen;
    for (const auto& kv : m_links) {
        const Link& l = kv.second;
        // The entry's own type decides; the inode's mode is asked only when the entry states no
        // type.
        if (l.type == kFtDirectory || (l.type == 0 && isFolderInode(l.child))) {
            auto g = folderLinkGen.find(l.child);
            // A folder can turn up under several names or parents, for instance after a move, but
            // is listed once, under the link of the newest generation; on a tie the later one in
            // key order wins.
            if (g == folderLinkGen.end() || l.generation >= g->second) {
                folderLink[l.child] = {kv.first.first, kv.first.second};
                folderLinkGen[l.child] = l.generation;
            }
        }
    }
    // Gives an id at the first request, so a child can name its parent before the parent has been
    // added. The volume's root folder maps to the scan root and never gets an id of its own.
    auto folderId = [&](uint64_t ino) -> uint32_t {
        if (ino == m_rootDir)
            return kScanRootId;
        auto it = folderIdOfInode.constFind(ino);
        if (it != folderIdOfInode.constEnd())
            return *it;
        const uint32_t id = nextId++;
        folderIdOfInode.insert(ino, id);
        m_inodeOfId.insert(id, ino);
        return id;
    };
    std::vector<uint64_t> folderInodes;
    for (const auto& kv : folderLink)
        folderInodes.push_back(kv.first);
    for (const auto& kv : m_links)
        folderInodes.push_back(kv.first.first);
    for (const auto& kv : m_inodes)
        if (kv.second.haveItem && kv.second.item.IsFolder())
            folderInodes.push_back(kv.first);
    // The three sources overlap, so duplicates are removed; otherwise a folder would be added more
    // than once under the same id.
    std::sort(folderInodes.begin(), folderInodes.end());
    folderInodes.erase(std::unique(folderInodes.begin(), folderInodes.end()), folderInodes.end());
    for (uint64_t ino : folderInodes) {
        if (ino == m_rootDir)
            continue;
        FoundEntry f;
        f.ownId = folderId(ino);
        f.attribute = kFoundAttrFolder;
        f.fsCode = FoundFsCode::Btrfs;
        f.location = ino;
        timesOf(ino, f);
        auto link = folderLink.find(ino);
        auto ref = m_refs.find(ino);
        // The directory entry is preferred over the inode reference, as it was chosen by
        // generation above.
        if (link != folderLink.end()) {
            f.parentId = folderId(link->second.first);
            f.name = SafeName(QString::fromUtf8(link->second.second));
        } else if (ref != m_refs.end()) {
            f.parentId = folderId(ref->second.first);
            f.name = SafeName(QString::fromUtf8(ref->second.second));
        } else {
            // A folder whose own entry is gone: a placeholder below "Lost Folders".
            f.parentId = kLostFoldersId;
            f.name = tr("Folder") + QLatin1Char(' ') + QString::number(ino);
            f.flags = kFoundDeleted;
        }
        tree.AddFolder(f);
    }
    // The files: one entry per name (hard links are listed under each name).
    QSet<uint64_t> named;
    auto fileEntry = [&](uint64_t ino, uint32_t parent, const QString& name, bool deleted) {
        FoundEntry e;
        if (deleted)
            e.flags = kFoundDeleted;
        e.ownId = nextId++;
        e.parentId = parent;
        e.name = name;
        e.attribute = kFoundAttrArchive;
        e.fsCode = FoundFsCode::Btrfs;
        e.location = ino;
        auto it = m_inodes.find(ino);
        if (it != m_inodes.end() && it->second.haveItem) {
            // The size listed is the one reading will deliver, as ReadInodeData calls the same
            // FileSize. A difference from the inode's stated size is counted as clamped.
            const uint64_t size = FileSize(it->second);
            if (size != it->second.item.size)
                ++m_stats.sizesClamped;
            e.size = int64_t(std::min<uint64_t>(size, uint64_t(INT64_MAX)));
        }
        timesOf(ino, e);
        m_inodeOfId.insert(e.ownId, ino);
        tree.AddFile(e);
        // Remembered so that the pass over the remaining inodes does not list this file again
        // without a name.
        named.insert(ino);
    };
    for (const auto& kv : m_links) {
        const Link& l = kv.second;
        // The count test comes before the index operator, which would otherwise create an empty
        // inode for a link whose inode was never found.
        const bool regular = l.type == kFtRegular
                             || (l.type == 0 && m_inodes.count(l.child) && m_inodes[l.child].item.IsRegular());
        if (!regular || folderIdOfInode.contains(l.child))
            continue;
        fileEntry(l.child, folderId(kv.first.first), SafeName(QString::fromUtf8(kv.first.second)), m_liveWalked && !l.live);
    }
    // Regular files that no entry names: by their inode reference, else
    // below "Lost Folders" under their inode number.
    for (const auto& kv : m_inodes) {
        const uint64_t ino = kv.first;
        const Inode& node = kv.second;
        // Inode numbers below the first free object id are reserved for the file system's own
        // objects and are not shown as files.
        if (named.contains(ino) || !node.haveItem || !node.item.IsRegular() || ino < kFirstFreeObjectId)
            continue;
        auto ref = m_refs.find(ino);
        if (ref != m_refs.end())
            fileEntry(ino, folderId(ref->second.first), SafeName(QString::fromUtf8(ref->second.second)), m_liveWalked);
        else if (FileSize(node) > 0)
            fileEntry(ino, kLostFoldersId, QString::number(ino), m_liveWalked);
    }
    // A parent folder that is not listed itself (its inode and entry are
    // gone): a placeholder below "Lost Folders".
    for (auto it = folderIdOfInode.constBegin(); it != folderIdOfInode.constEnd(); ++it)
        if (!tree.HasFolder(it.value()))
            tree.AddLostPlaceholder(it.value(), tr("Folder") + QLatin1Char(' ') + QString::number(it.key()),
                                    FoundFsCode::Btrfs);
    if (ScanCategoryFilterOn())
        tree.KeepWantedOnly([](const FoundEntry& e) { return IsSelectedFileExtension(e.name); });
    const size_t filed = tree.Emit(sink, FoundFsCode::Btrfs);
    // Has to follow Emit, since it works on the records that Emit has put into the found list.
    FileIntoTypeView();
    return filed;
}

void BTRFS::FileIntoTypeView()
{
    // The files of this scan that entered the program's found list (a scan
    // into another sink has no type view); the hashing during the scan
    // follows each filing.
    const FoundFileDataHasher hasher = [this](const FoundFileRecord& rec, FileHash& hash) {
        return HashFoundFile(rec, hash);
    };
    FileFoundListIntoTypeView(
        *m_typeView,
        [this](const FoundFileRecord& rec) {
            return rec.bFileSystemCode == uint8_t(FoundFsCode::Btrfs) && !(rec.bFlags & kFoundBySignature)
                   && m_inodeOfId.contains(rec.dwOwnId);
        },
        hasher);
}

// True only when every byte was read well. The hash object has been fed by then even on false, so
// its value must not be used in that case.
bool BTRFS::HashFoundFile(const FoundFileRecord& rec, FileHash& hash)
{
    bool complete = false;
    return ReadFileData(rec.dwOwnId, [&hash](const char* data, size_t len) {
        hash.AddData(data, len);
        return true;
    }, &complete) && complete;
}

bool BTRFS::ReadFileData(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume, bool* complete)
{
    // Folds the mark of each piece into one answer: a single piece that was not read well makes
    // the file incomplete, although the reading goes on and returns true.
    bool allWell = true;
    const bool ok = ReadFileDataChecked(ownId, [&](const char* data, size_t len, bool readWell) {
        allWell = allWell && readWell;
        return consume(data, len);
    });
    if (complete)
        *complete = ok && allWell;
    return ok;
}

bool BTRFS::KnowsFile(uint32_t ownId) const
{
    if (m_carved.contains(ownId))
        return true;
    // An id that was never given out yields inode 0. An inode known only by its extents still
    // counts as a file, because nothing says it is a folder.
    auto it = m_inodes.find(m_inodeOfId.value(ownId, 0));
    return it != m_inodes.end() && !(it->second.haveItem && it->second.item.IsFolder());
}

bool BTRFS::ReadFileDataChecked(uint32_t ownId, const std::function<bool(const char*, size_t, bool)>& consume)
{
    auto carved = m_carved.constFind(ownId);
    if (carved != m_carved.constEnd()) {
        // A carved file: one run from its first sector.
        std::vector<char> buf;
        uint64_t at = carved->offset, left = carved->length;
        // Stays false after the first failed piece, so everything behind a gap is reported as not
        // read well. The failed piece itself is still fed, keeping the later bytes at their right
        // offsets.
        bool well = true;
        while (left > 0) {
            const size_t piece = size_t(std::min<uint64_t>(left, kReadPiece));
            buf.assign(piece, 0);
            well = ReadBytes(at, buf.data(), piece) && well;
            if (!consume(buf.data(), piece, well))
                return false;
            at += piece;
            left -= piece;
        }
        return true;
    }
    const uint64_t ino = m_inodeOfId.value(ownId, 0);
    auto it = m_inodes.find(ino);
    // This check also protects ReadInodeData, which looks the inode up without testing that it
    // exists.
    if (!ino || it == m_inodes.end() || (it->second.haveItem && it->second.item.IsFolder()))
        return false;
    return ReadInodeData(ino, consume);
}

// Copies are chosen anew for each 1 MiB piece, so damage in different places of two mirrors can
// still give a whole extent. An unreadable piece is fed as zeros with the mark false; the result
// is false only when the consumer refuses.
bool BTRFS::ReadExtentBytes(uint64_t logical, uint64_t len, const std::function<bool(const char*, size_t, bool)>& consume)
{
    std::vector<char> buf;
    while (len > 0) {
        const size_t piece = size_t(std::min<uint64_t>(len, kReadPiece));
        buf.resize(piece);
        bool read = false;
        // Guards against an address near the top of the 64-bit range, where the sum would wrap;
        // such a piece counts as unreadable.
        if (logical + piece >= logical)
            for (uint64_t at : m_chunks.Map(logical, piece))
                if (ReadBytes(at, buf.data(), piece)) {
                    read = true;
                    break;
                }
        if (!read) {
            ++m_stats.unreadableExtents;
            std::fill(buf.begin(), buf.end(), 0);
        }
        if (!consume(buf.data(), piece, read))
            return false;
        logical += piece;
        len -= piece;
    }
    return true;
}

// Trusts the inode's size up to the size of the volume. Beyond that, the end of the last plausible
// data extent is used: a file stating 2^60 bytes with extents of 128 KiB at 0 and 64 KiB at 1 MiB
// gets 1048576 + 65536 = 1114112. Sparse files larger than the volume are therefore cut at their
// last data.
uint64_t BTRFS::FileSize(const Inode& node) const
{
    if (!node.haveItem)
        return 0;
    const uint64_t limit = std::max(m_volumeBytes, m_superValid ? m_super.totalBytes : 0);
    if (node.item.size <= limit)
        return node.item.size;
    // Only extents that hold data count, each at most as long as Btrfs
    // makes one (128 MiB; inline data at most a node).
    constexpr uint64_t kMaxExtentBytes = 128u << 20;
    uint64_t end = 0;
    for (const auto& kv : node.extents) {
        const FileExtent& e = kv.second.e;
        uint64_t len = 0;
        if (e.type == kExtentInline)
            len = e.compression ? std::min<uint64_t>(e.ramBytes, kMaxCompressedDecoded) : kv.second.inlineData.size();
        else if (e.type == kExtentRegular && e.diskAddress)
            len = std::min(e.numBytes, kMaxExtentBytes);
        // The first comparison refuses an empty extent and one whose end wraps around; the second
        // refuses an end beyond the limit.
        if (len && kv.first + len > kv.first && kv.first + len <= limit)
            end = std::max(end, kv.first + len);
    }
    return std::min(end, node.item.size);
}

bool BTRFS::ReadInodeData(uint64_t ino, const std::function<bool(const char*, size_t, bool)>& consume)
{
    // The inode must exist, as at() throws otherwise. Extents are visited in order of file offset,
    // and pos marks how much has been fed, so the output is one gapless run from 0 to size.
    const Inode& node = m_inodes.at(ino);
    const uint64_t size = FileSize(node);
    uint64_t pos = 0;
    bool failed = false; // a piece was fed as zeros for want of data
    // Feeds bytes [from, from + n) of a piece that starts at file offset
    // start, clipped to what is still wanted.
    auto feed = [&](uint64_t start, const char* data, uint64_t n, bool readWell) -> bool {
        // Clipping works at both ends. With pos 4096, size 6000 and a piece of 8192 bytes at 0,
        // end is 6000, skip 4096 and take 1904. A piece that lies wholly before pos is dropped
        // without being an error.
        const uint64_t end = std::min(start + n, size);
        if (end <= pos)
            return true;
        const uint64_t skip = pos > start ? pos - start : 0;
        const uint64_t take = end - start - skip;
        if (!readWell)
            failed = true;
        // The mark passed on depends on failed and not on this piece alone, so after the first
        // loss all later pieces are reported as not read well.
        if (!consume(data + skip, size_t(take), !failed))
            return false;
        pos = end;
        return true;
    };
    auto zerosUpTo = [&](uint64_t end, bool readWell) -> bool {
        // Cutting to size lets callers pass the end of an extent as it stands, since the last
        // extent usually reaches past the end of the file.
        end = std::min(end, size);
        if (end <= pos)
            return true;
        if (!readWell)
            failed = true;
        const uint64_t n = end - pos;
        pos = end;
        return FeedZeros(n, !failed, consume);
    };
    for (const auto& kv : node.extents) {
        if (pos >= size || StopRequested())
            break;
        const uint64_t start = kv.first;
        const Extent& x = kv.second;
        const FileExtent& e = x.e;
        // A gap before the extent is a hole.
        if (!zerosUpTo(start, true))
            return false;
        if (start >= size)
            break;
        if (e.encryption || e.otherEncoding) {
            // For inline data the length in the file is ramBytes, for other extents numBytes. The
            // part is fed as zeros that are marked unread, so the data behind it keeps its offset.
            const uint64_t len = e.type == kExtentInline ? e.ramBytes : e.numBytes;
            ++m_stats.unreadableExtents;
            if (!zerosUpTo(start + len, false))
                return false;
            continue;
        }
        if (e.type == kExtentInline) {
            std::vector<uint8_t> plain;
            bool ok = true;
            if (e.compression == kCompressNone) {
                plain = x.inlineData;
            } else {
                ok = Decompress(e.compression, x.inlineData.data(), x.inlineData.size(),
                                size_t(std::min<uint64_t>(e.ramBytes, kMaxCompressedDecoded)), &plain);
                if (!ok)
                    ++m_stats.decodeErrors;
            }
            if (!feed(start, reinterpret_cast<const char*>(plain.data()), plain.size(), ok))
                return false;
            // A compressed inline extent states its decoded length. When decoding gives fewer
            // bytes, the rest is filled with zeros and marked as not read well.
            const uint64_t want = e.compression == kCompressNone ? plain.size() : e.ramBytes;
            if (!zerosUpTo(start + want, ok && plain.size() >= want))
                return false;
            continue;
        }
        if (e.type == kExtentPrealloc || e.diskAddress == 0) {
            // Preallocated space and holes read as zeros.
            if (!zerosUpTo(start + e.numBytes, true))
                return false;
            continue;
        }
        if (e.compression == kCompressNone) {
            // The part of the extent the file uses: offset and count.
            const uint64_t begin = pos > start ? pos - start : 0;
            // The extent is cut to the file's size before reading, so no slack behind the end is
            // fetched. With 65536 bytes in the extent and 10000 left in the file, only 10000 are
            // read, starting at e.offset inside the stored extent.
            const uint64_t count = std::min(e.numBytes, size - start);
            // Passes over an extent whose bytes were already supplied by earlier, overlapping
            // ones, and one whose offset would wrap around.
            if (begin >= count || e.offset + begin < e.offset)
                continue;
            uint64_t at = start + begin;
            const bool ok = ReadExtentBytes(e.diskAddress + e.offset + begin, count - begin,
                                            [&](const char* data, size_t len, bool readWell) {
                                                if (!readWell)
                                                    failed = true;
                                                const bool r = feed(at, data, len, readWell);
                                                at += len;
                                                return r;
                                            });
            if (!ok)
                return false;
            continue;
        }
        // A compressed extent: read whole, decoded, then its used part.
        std::vector<uint8_t> plain;
        // Both sizes are checked before any buffer is made from them. An extent that fails counts
        // as unreadable and ends up as marked zeros.
        bool ok = e.diskBytes > 0 && e.diskBytes <= kMaxCompressedOnDisk && e.ramBytes <= kMaxCompressedDecoded;
        if (ok) {
            std::vector<uint8_t> raw(size_t(e.diskBytes));
            ok = false;
            for (uint64_t at : m_chunks.Map(e.diskAddress, e.diskBytes))
                if (ReadBytes(at, raw.data(), raw.size())) {
                    ok = true;
                    break;
                }
            if (!ok)
                ++m_stats.unreadableExtents;
            else if (!Decompress(e.compression, raw.data(), raw.size(), size_t(e.ramBytes), &plain)) {
                ++m_stats.decodeErrors;
                ok = false;
            }
        } else {
            ++m_stats.unreadableExtents;
        }
        // offset counts in the decoded bytes. With 131072 decoded, offset 4096 and numBytes 8192,
        // bytes 4096 to 12287 are fed; an offset past the decoded end feeds nothing and leaves the
        // range to the zeros below.
        if (e.offset < plain.size()) {
            const uint64_t avail = std::min<uint64_t>(plain.size() - e.offset, e.numBytes);
            if (!feed(start, reinterpret_cast<const char*>(plain.data() + e.offset), avail, ok))
                return false;
        }
        if (!zerosUpTo(start + e.numBytes, ok && plain.size() >= e.offset + e.numBytes))
            return false;
    }
    // Past the last extent: a hole up to the size, unless the file has no
    // extent at all (its data were not found).
    return zerosUpTo(size, !(node.extents.empty() && size > 0));
}

#include "moc_BTRFS.cpp"
