// The container's free space from its space manager: the checkpoint map
// that belongs to the chosen checkpoint gives the space manager's block; the
// space manager lists its chunk-info blocks (directly, or through
// chunk-info address blocks on large containers); each chunk-info entry
// names a chunk of blocks and the bitmap block that marks which are in use.
// Every count from disk is held to its block and to the container, and every
// block is read once.
#include "recovery/fs/apfs/ApfsContainer.h"

#include <QSet>
#include <algorithm>

namespace apfs {

namespace {

constexpr uint16_t kTypeSpaceManager = 0x0005;
constexpr uint16_t kTypeChunkInfoAddresses = 0x0006;
constexpr uint16_t kTypeChunkInfo = 0x0007;
constexpr uint16_t kTypeCheckpointMap = 0x000C;

} // namespace

std::vector<std::pair<uint64_t, uint64_t>> Container::ReadFreeExtents(uint64_t* spaceManagerFree)
{
    std::vector<std::pair<uint64_t, uint64_t>> runs;
    if (spaceManagerFree)
        *spaceManagerFree = 0;
    const uint32_t bs = m_sb.blockSize;
    if (!m_source || bs == 0 || m_sb.spacemanOid == 0 || m_sb.descIsTree || m_sb.descBlocks == 0)
        return runs;
    std::vector<uint8_t> block;

    // The space manager's block, from a checkpoint map of this checkpoint.
    uint64_t managerBlock = 0;
    const uint32_t descBlocks = std::min<uint32_t>(m_sb.descBlocks, 65536);
    for (uint32_t i = 0; i < descBlocks && managerBlock == 0; ++i) {
        if (!ReadBlock(m_sb.descBase + i, block))
            continue;
        ObjectHeader h;
        ParseObjectHeader(block.data(), block.size(), &h);
        if (h.Kind() != kTypeCheckpointMap || h.xid != m_sb.hdr.xid)
            continue;
        const uint32_t count = std::min<uint32_t>(Le32(block.data() + 36), (bs - 40) / 40);
        for (uint32_t k = 0; k < count; ++k) {
            const uint8_t* m = block.data() + 40 + size_t(k) * 40;
            if ((Le32(m) & 0xFFFF) == kTypeSpaceManager && Le64(m + 24) == m_sb.spacemanOid) {
                managerBlock = Le64(m + 32);
                break;
            }
        }
    }
    if (managerBlock == 0 || managerBlock >= m_blocks || !ReadBlock(managerBlock, block))
        return runs;
    ObjectHeader mh;
    ParseObjectHeader(block.data(), block.size(), &mh);
    if (mh.Kind() != kTypeSpaceManager || mh.oid != m_sb.spacemanOid)
        return runs;
    const std::vector<uint8_t> manager = block;
    const uint64_t deviceBlocks = Le64(manager.data() + 48);
    const uint32_t infoCount = Le32(manager.data() + 64);
    const uint32_t addressBlockCount = Le32(manager.data() + 68);
    const uint64_t stated = Le64(manager.data() + 72);
    const uint32_t arrayAt = Le32(manager.data() + 80);
    if (spaceManagerFree)
        *spaceManagerFree = stated;
    if (arrayAt < 88 || arrayAt >= bs)
        return runs;
    const uint32_t room = (bs - arrayAt) / 8;

    // The chunk-info blocks: listed by the space manager, or by the
    // chunk-info address blocks it lists.
    std::vector<uint64_t> infoBlocks;
    QSet<uint64_t> seen;
    auto take = [&](const uint8_t* from, uint32_t count) {
        for (uint32_t k = 0; k < count; ++k) {
            const uint64_t b = Le64(from + size_t(k) * 8);
            if (b != 0 && b < m_blocks && !seen.contains(b)) {
                seen.insert(b);
                infoBlocks.push_back(b);
            }
        }
    };
    if (addressBlockCount == 0) {
        take(manager.data() + arrayAt, std::min(infoCount, room));
    } else {
        for (uint32_t k = 0; k < std::min(addressBlockCount, room); ++k) {
            const uint64_t b = Le64(manager.data() + arrayAt + size_t(k) * 8);
            if (b == 0 || b >= m_blocks || seen.contains(b) || !ReadBlock(b, block))
                continue;
            seen.insert(b);
            ObjectHeader h;
            ParseObjectHeader(block.data(), block.size(), &h);
            if (h.Kind() != kTypeChunkInfoAddresses)
                continue;
            take(block.data() + 40, std::min<uint32_t>(Le32(block.data() + 36), (bs - 40) / 8));
        }
    }

    const uint64_t limit = std::min<uint64_t>(m_blocks, deviceBlocks ? deviceBlocks : m_blocks);
    auto addRun = [&](uint64_t first, uint64_t end) {
        end = std::min(end, limit);
        if (first < end)
            runs.push_back({first, end});
    };
    std::vector<uint8_t> bitmap;
    for (uint64_t info : infoBlocks) {
        if (!ReadBlock(info, block))
            continue;
        ObjectHeader h;
        ParseObjectHeader(block.data(), block.size(), &h);
        if (h.Kind() != kTypeChunkInfo || h.oid != info) {
            ++m_stats.nodesSkipped;
            continue;
        }
        const uint32_t entries = std::min<uint32_t>(Le32(block.data() + 36), (bs - 40) / 32);
        for (uint32_t k = 0; k < entries; ++k) {
            const uint8_t* e = block.data() + 40 + size_t(k) * 32;
            const uint64_t first = Le64(e + 8);
            const uint32_t count = std::min<uint32_t>(Le32(e + 16), bs * 8);
            const uint32_t free = Le32(e + 20);
            const uint64_t bitmapBlock = Le64(e + 24);
            if (count == 0 || first >= limit || free == 0)
                continue;
            if (bitmapBlock == 0) {
                // No bitmap: a chunk that is free as a whole.
                if (free == count)
                    addRun(first, first + count);
                continue;
            }
            if (bitmapBlock >= m_blocks || !ReadBlock(bitmapBlock, bitmap))
                continue;
            // Bit i of byte j, lowest bit first, is block first + 8j + i; a
            // clear bit is free.
            uint64_t runStart = 0;
            bool open = false;
            for (uint32_t b = 0; b <= count; ++b) {
                const bool freeBit = b < count && !(bitmap[b / 8] & (1u << (b % 8)));
                if (freeBit && !open) {
                    runStart = b;
                    open = true;
                } else if (!freeBit && open) {
                    addRun(first + runStart, first + b);
                    open = false;
                }
            }
        }
    }
    // Sorted, overlapping or touching runs joined.
    std::sort(runs.begin(), runs.end());
    std::vector<std::pair<uint64_t, uint64_t>> merged;
    for (const auto& r : runs) {
        if (!merged.empty() && r.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    return merged;
}

} // namespace apfs
