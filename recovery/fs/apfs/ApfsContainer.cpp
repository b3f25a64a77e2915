/*
 * Reads an APFS container from a byte source, from its superblock down to the leaf records of a
 * volume's file tree. Open settles on a checkpoint, loads the container's object map and through
 * it the volume superblocks; WalkFsTree later resolves each tree node through the object map its
 * caller supplies. Block size and block count come from the superblock, so Open must run before
 * the other reads mean anything. Damage found below the chosen roots is skipped and counted in
 * m_stats, not treated as failure.
 */
#include "recovery/fs/apfs/ApfsContainer.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/apfs/ApfsCrypto.h"

#include <algorithm>
#include <cstring>

namespace apfs {

namespace {
// Depth counts from 0, so 17 levels are visited before a walk is cut; this bounds the recursion on
// damaged trees.
constexpr int kMaxDepth = 16;
// Object-map value flag of an object stored encrypted.
constexpr uint32_t kOmapValueEncrypted = 4;
} // namespace

Container::Container(ByteSource* source, uint64_t start, uint64_t length)
    : m_source(source), m_start(start), m_length(length)
{
    // Length 0 or a range past the end becomes what is left: start 100, length 50 in a source of
    // 120 gives 20. A start beyond the end gives 0, which Open refuses.
    if (m_source && (m_length == 0 || m_start + m_length > m_source->Size()))
        m_length = m_source->Size() > m_start ? m_source->Size() - m_start : 0;
}

bool Container::ReadBlock(uint64_t block, std::vector<uint8_t>& buf)
{
    const uint32_t bs = m_sb.blockSize ? m_sb.blockSize : kMinBlockSize;
    buf.assign(bs, 0);
    // A block count of 0 means it is not known yet, leaving only the length as limit. A trailing
    // partial block is refused: 10000 bytes at block size 4096 hold blocks 0 and 1. Such refusals
    // leave the buffer zeroed and do not count as read errors.
    if (!m_source || (m_blocks && block >= m_blocks) || block >= m_length / bs)
        return false;
    if (!m_source->ReadExact(m_start + block * bs, buf.data(), bs)) {
        ++m_stats.readErrors;
        return false;
    }
    return true;
}

bool Container::ReadBytes(uint64_t block, uint64_t offsetInBlock, void* out, size_t len)
{
    // The offset may exceed one block: block 10, offset 5000 at block size 4096 is byte 45960.
    // Only the container's end limits the read, and a range that crosses it gives zeros and false.
    const uint64_t at = block * m_sb.blockSize + offsetInBlock;
    if (block >= m_blocks || at + len > m_blocks * uint64_t(m_sb.blockSize)) {
        std::fill_n(static_cast<uint8_t*>(out), len, uint8_t(0));
        return false;
    }
    // Not counted here: file data is read from other threads after the
    // scan, and the counts belong to the scan.
    return m_source->ReadExact(m_start + at, out, len);
}

bool FindCheckpointSuperblock(ByteSource* source, uint64_t start, uint64_t length, std::vector<uint8_t>* block)
{
    constexpr uint64_t kSearchBytes = 16u << 20;
    constexpr size_t kChunk = 1u << 20;
    if (!source || start > source->Size())
        return false;
    const uint64_t room = source->Size() - start;
    const uint64_t end = std::min<uint64_t>(length && length < room ? length : room, kSearchBytes);
    std::vector<uint8_t> buf(kChunk);
    std::vector<uint8_t> candidate;
    uint64_t newest = 0;
    bool found = false;
    // Block 0 itself is left out: the search stands in for it.
    for (uint64_t at = kMinBlockSize; at < end; at += kChunk) {
        const size_t n = size_t(std::min<uint64_t>(kChunk, end - at));
        // An unreadable chunk is passed over whole, and the search goes on with the next one.
        if (!source->ReadExact(start + at, buf.data(), n))
            continue;
        for (size_t i = 0; i + kMinBlockSize <= n; i += kMinBlockSize) {
            const uint8_t* p = buf.data() + i;
            ContainerSuperblock s;
            if (std::memcmp(p + 32, "NXSB", 4) != 0 || !ParseContainerSuperblock(p, kMinBlockSize, &s)
                || (found && s.hdr.xid <= newest) || (at + i) % s.blockSize != 0 || s.descIsTree)
                continue;
            // A copy lies in its own checkpoint area: one found anywhere else
            // belongs to a container that starts elsewhere (a partition).
            const uint64_t blockNo = (at + i) / s.blockSize;
            // With descBase 1 and descBlocks 8, blocks 1 to 8 pass. The lower bound is tested
            // first because the unsigned subtraction would wrap.
            if (blockNo < s.descBase || blockNo - s.descBase >= s.descBlocks)
                continue;
            candidate.assign(s.blockSize, 0);
            // The scan steps by 4096 bytes, but the container's blocks may be larger. One that
            // runs past the chunk is read again from the source.
            if (i + s.blockSize <= n)
                std::copy(p, p + s.blockSize, candidate.begin());
            else if (!source->ReadExact(start + at + i, candidate.data(), candidate.size()))
                continue;
            ObjectHeader h;
            ParseObjectHeader(candidate.data(), candidate.size(), &h);
            // The checksum covers the full block, so it can be tested only now that all of it is
            // at hand.
            if (h.Kind() != kTypeContainerSuperblock || !ChecksumValid(candidate.data(), candidate.size()))
                continue;
            *block = candidate;
            // Raised only after every test has passed, so a damaged copy with a higher transaction
            // id cannot hide an older valid one.
            newest = s.hdr.xid;
            found = true;
        }
    }
    return found;
}

bool Container::Open()
{
    m_volumes.clear();
    m_containerMap.clear();
    std::vector<uint8_t> first(kMinBlockSize);
    if (!m_source || m_length < kMinBlockSize || !m_source->ReadExact(m_start, first.data(), first.size()))
        return false;
    ContainerSuperblock sb0;
    // Block 0 gone or damaged (its checksum fails): the newest valid copy
    // of the checkpoint area stands for it.
    const bool parsed0 = ParseContainerSuperblock(first.data(), first.size(), &sb0);
    // The checksum is tested only when blocks are 4096 bytes, since no more than that has been
    // read; a larger block size is accepted on parsing alone. A block 0 that parses but fails its
    // checksum stays in use when the search finds no copy.
    if (!parsed0 || (sb0.blockSize == kMinBlockSize && !ChecksumValid(first.data(), first.size()))) {
        std::vector<uint8_t> copy;
        ContainerSuperblock s;
        if (FindCheckpointSuperblock(m_source, m_start, m_length, &copy)
            && ParseContainerSuperblock(copy.data(), copy.size(), &s)) {
            sb0 = std::move(s);
            first = std::move(copy);
        } else if (!parsed0) {
            return false;
        }
    }
    // Set before the descriptor area is read, because ReadBlock takes its block size and limit
    // from these two. The smaller of the claimed and the available count guards a truncated
    // source.
    m_sb = sb0;
    m_blocks = std::min<uint64_t>(sb0.blockCount, m_length / sb0.blockSize);

    // Every superblock of the descriptor area, newest first; the first whose
    // object map reads is the checkpoint taken. Block 0 is the last resort.
    std::vector<std::pair<uint64_t, std::vector<uint8_t>>> candidates;
    if (!sb0.descIsTree && sb0.descBlocks > 0) {
        const uint32_t count = std::min<uint32_t>(sb0.descBlocks, kMaxDescriptorBlocks);
        std::vector<uint8_t> block;
        for (uint32_t i = 0; i < count; ++i) {
            if (!ReadBlock(sb0.descBase + i, block))
                continue;
            ObjectHeader h;
            ParseObjectHeader(block.data(), block.size(), &h);
            if (h.Kind() != kTypeContainerSuperblock || !ChecksumValid(block.data(), block.size()))
                continue;
            ContainerSuperblock s;
            // Copies with another block size are dropped, as m_blocks was worked out for this one.
            if (ParseContainerSuperblock(block.data(), block.size(), &s) && s.blockSize == sb0.blockSize)
                candidates.push_back({h.xid, block});
        }
    }
    // Transaction ids 41, 43, 42 are tried as 43, 42, 41.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& c : candidates) {
        if (TryCheckpoint(c.second)) {
            ReadVolumes();
            return true;
        }
        ++m_stats.checkpointsSkipped;
    }
    if (TryCheckpoint(first))
        ReadVolumes();
    else
        m_sb = sb0;
    // Still true when no object map could be read: the container is known, but its volume list is
    // empty.
    return true;
}

bool Container::TryCheckpoint(const std::vector<uint8_t>& block)
{
    ContainerSuperblock s;
    if (!ParseContainerSuperblock(block.data(), block.size(), &s))
        return false;
    const ContainerSuperblock saved = m_sb;
    // LoadObjectMap reads through m_sb, so the candidate has to be in place first and is rolled
    // back on failure. The map is built in a local, leaving m_containerMap untouched until
    // success.
    m_sb = s;
    ObjectMap map;
    if (!LoadObjectMap(s.omapOid, s.hdr.xid, &map)) {
        m_sb = saved;
        return false;
    }
    m_containerMap = std::move(map);
    return true;
}

void Container::ReadVolumes()
{
    std::vector<uint8_t> block;
    for (uint64_t oid : m_sb.volumeOids) {
        // An id without a mapping is passed over without being counted, unlike a mapped block that
        // does not read or parse.
        auto it = m_containerMap.constFind(oid);
        if (it == m_containerMap.constEnd())
            continue;
        if (!ReadBlock(it->paddr, block)) {
            ++m_stats.nodesSkipped;
            continue;
        }
        VolumeInfo v;
        // The object id must match as well, since a stale mapping can point at a block that now
        // holds another object.
        if (!ParseVolumeSuperblock(block.data(), block.size(), &v.sb) || v.sb.hdr.oid != oid
            || v.sb.hdr.Kind() != kTypeVolumeSuperblock) {
            ++m_stats.nodesSkipped;
            continue;
        }
        v.block = it->paddr;
        m_volumes.push_back(std::move(v));
    }
}

bool Container::LoadObjectMap(uint64_t omapBlock, uint64_t maxXid, ObjectMap* map)
{
    std::vector<uint8_t> block;
    if (!ReadBlock(omapBlock, block))
        return false;
    ObjectHeader h;
    ParseObjectHeader(block.data(), block.size(), &h);
    // The map is addressed by physical block, so its own id has to equal the block number it was
    // read from.
    if (h.Kind() != kTypeObjectMap || h.oid != omapBlock)
        return false;
    const uint64_t treeBlock = Le64(block.data() + 48);
    QSet<uint64_t> seen;
    std::vector<uint8_t> root;
    if (!ReadBlock(treeBlock, root))
        return false;
    // The root is checked here although the walk reads it again: a bad root must make
    // TryCheckpoint fail so that an older checkpoint gets its turn, while a bad node further down
    // only loses its own entries.
    BtreeNode n;
    if (!ParseBtreeNode(root.data(), root.size(), &n) || n.hdr.oid != treeBlock)
        return false;
    WalkOmapNode(treeBlock, maxXid, 0, seen, map);
    return true;
}

void Container::WalkOmapNode(uint64_t blockNo, uint64_t maxXid, int depth, QSet<uint64_t>& seen, ObjectMap* map)
{
    if (depth > kMaxDepth || seen.contains(blockNo)) {
        ++m_stats.loopsCut;
        return;
    }
    // Marked before reading, so a block that fails is not tried again through another pointer.
    seen.insert(blockNo);
    std::vector<uint8_t> block;
    BtreeNode n;
    if (!ReadBlock(blockNo, block) || !ParseBtreeNode(block.data(), block.size(), &n) || n.hdr.oid != blockNo
        || !n.FixedSize()) {
        ++m_stats.nodesSkipped;
        return;
    }
    m_stats.recordsSkipped += n.entriesOutside;
    for (const NodeEntry& e : n.entries) {
        if (n.IsLeaf()) {
            OmapRecord r;
            if (!ParseOmapRecord(block.data(), e, &r) || r.xid > maxXid || (r.flags & 1)) // 1: deleted mapping
                continue;
            // The newest mapping not above maxXid wins: with limit 100 and ids 90, 95 and 120 for
            // one object, 95 stays.
            auto it = map->find(r.oid);
            if (it == map->end())
                map->insert(r.oid, r);
            else if (r.xid > it->xid)
                *it = r;
        } else {
            uint64_t child;
            if (ParseChildPointer(block.data(), e, &child))
                WalkOmapNode(child, maxXid, depth + 1, seen, map);
        }
    }
}

// Takes a node already in memory, which must hold a full block. Anything but a leaf is ignored
// without being counted.
void Container::ParseLeaf(const uint8_t* node, const LeafRecord& leaf)
{
    BtreeNode n;
    if (!ParseBtreeNode(node, m_sb.blockSize ? m_sb.blockSize : kMinBlockSize, &n) || !n.IsLeaf())
        return;
    m_stats.recordsSkipped += n.entriesOutside;
    for (const NodeEntry& e : n.entries)
        leaf(node, e, n.hdr.xid);
}

void Container::WalkFsTree(const ObjectMap& omap, uint64_t rootOid, const LeafRecord& leaf,
                           const std::function<bool()>& stop)
{
    // The set lives for one walk, so the same tree can be walked again.
    QSet<uint64_t> seen;
    WalkFsNode(omap, rootOid, 0, seen, leaf, stop);
}

void Container::WalkFsNode(const ObjectMap& omap, uint64_t oid, int depth, QSet<uint64_t>& seen, const LeafRecord& leaf,
                           const std::function<bool()>& stop)
{
    // Polled once per node, not per record, so a leaf already begun is delivered to its end.
    if (stop && stop())
        return;
    // Child pointers here are object ids that need the map, whereas the nodes of an object map
    // name their blocks directly.
    auto it = omap.constFind(oid);
    if (it == omap.constEnd()) {
        ++m_stats.nodesSkipped;
        return;
    }
    const uint64_t blockNo = it->paddr;
    if (depth > kMaxDepth || seen.contains(blockNo)) {
        ++m_stats.loopsCut;
        return;
    }
    seen.insert(blockNo);
    std::vector<uint8_t> block;
    BtreeNode n;
    // Nodes of an encrypted volume are stored encrypted (the object map
    // says which); without the volume's key they cannot be read.
    const bool encrypted = it->flags & kOmapValueEncrypted;
    if (encrypted && !(m_crypto && m_crypto->keyLoaded)) {
        ++m_stats.nodesSkipped;
        return;
    }
    const bool read = ReadBlock(blockNo, block);
    // Decryption must come before parsing. The unit number counts 512-byte sectors: block 100 at
    // block size 4096 starts at unit 800.
    if (read && encrypted)
        DecryptApfsUnits(*m_crypto, block.data(), block.size(), blockNo * (block.size() / 512));
    // For encrypted nodes the checksum also shows whether decryption gave sensible data; plain
    // nodes are accepted on parsing and object id.
    if (!read || !ParseBtreeNode(block.data(), block.size(), &n) || n.hdr.oid != oid
        || (encrypted && !ChecksumValid(block.data(), block.size()))) {
        ++m_stats.nodesSkipped;
        return;
    }
    m_stats.recordsSkipped += n.entriesOutside;
    if (n.IsLeaf()) {
        // The node pointer refers to the local buffer, so a callback must copy whatever it wants
        // to keep.
        for (const NodeEntry& e : n.entries)
            leaf(block.data(), e, n.hdr.xid);
        return;
    }
    std::vector<uint64_t> children;
    for (const NodeEntry& e : n.entries) {
        uint64_t child;
        if (ParseChildPointer(block.data(), e, &child))
            children.push_back(child);
    }
    // The child ids are copied out first, so the node's buffer can be released before descending
    // and a deep tree does not hold one block per level.
    block.clear();
    block.shrink_to_fit();
    for (uint64_t child : children)
        WalkFsNode(omap, child, depth + 1, seen, leaf, stop);
}

} // namespace apfs
