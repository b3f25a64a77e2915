#include "recovery/fs/ext/ExtOnDisk.h"

#include "platform/Endian.h"

#include <QSet>
#include <algorithm>

using platform::LoadLE16;
using platform::LoadLE32;

namespace extfs {

namespace {

bool IsPowerOfTwo(uint32_t v) { return v && !(v & (v - 1)); }

void Why(QString* why, const char* text)
{
    if (why)
        *why = QString::fromLatin1(text);
}

// Appends a run, joining it to the last one when it continues it.
void AddRun(std::vector<Extent>& out, uint64_t logical, uint64_t physical, uint32_t count, bool unwritten)
{
    if (!count)
        return;
    if (!out.empty()) {
        Extent& last = out.back();
        if (last.unwritten == unwritten && last.logical + last.count == logical
            && last.physical + last.count == physical && uint64_t(last.count) + count <= 0xFFFFFFFFull) {
            last.count += count;
            return;
        }
    }
    out.push_back(Extent{logical, physical, count, unwritten});
}

QString NameOf(const uint8_t* p, size_t n)
{
    const QByteArray bytes(reinterpret_cast<const char*>(p), int(n));
    QString s = QString::fromUtf8(bytes);
    if (s.contains(QChar::ReplacementCharacter))
        s = QString::fromLatin1(bytes);
    return s;
}

// The record length as stored; 64 KiB blocks keep 65536 as 0 or 65535.
uint32_t RecordLength(const uint8_t* p, size_t blockLen)
{
    const uint32_t rec = LoadLE16(p + 4);
    if (blockLen >= 65536 && (rec == 65535 || rec == 0))
        return 65536;
    return rec;
}

struct ExtentWalk {
    const Superblock& sb;
    const BlockReader& read;
    MapStats* stats;
    size_t maxExtents;
    std::vector<Extent> out;
    QSet<uint64_t> seen;
    std::vector<uint8_t> scratch;

    void Damaged()
    {
        if (stats)
            ++stats->damaged;
    }

    // A node of len bytes whose depth must be `depth` (-1: the root, any depth up to 5).
    void Node(const uint8_t* p, size_t len, int depth)
    {
        if (len < 12 || LoadLE16(p) != kExtentMagic) {
            Damaged();
            return;
        }
        const uint32_t entries = LoadLE16(p + 2);
        const uint32_t nodeDepth = LoadLE16(p + 6);
        if ((depth >= 0 && nodeDepth != uint32_t(depth)) || nodeDepth > 5 || entries > (len - 12) / 12) {
            Damaged();
            return;
        }
        for (uint32_t i = 0; i < entries && out.size() < maxExtents; ++i) {
            const uint8_t* e = p + 12 + 12 * i;
            if (nodeDepth == 0) {
                const uint32_t logical = LoadLE32(e);
                uint32_t count = LoadLE16(e + 4);
                bool unwritten = false;
                if (count > 32768) {
                    count -= 32768;
                    unwritten = true;
                }
                const uint64_t start = (uint64_t(LoadLE16(e + 6)) << 32) | LoadLE32(e + 8);
                if (start == 0 || start >= sb.blocksCount || count > sb.blocksCount - start) {
                    Damaged();
                    continue;
                }
                AddRun(out, logical, start, count, unwritten);
            } else {
                const uint64_t child = (uint64_t(LoadLE16(e + 8)) << 32) | LoadLE32(e + 4);
                if (child == 0 || child >= sb.blocksCount || seen.contains(child)) {
                    Damaged();
                    continue;
                }
                seen.insert(child);
                std::vector<uint8_t> buf(sb.blockSize);
                if (!read(child, buf.data())) {
                    Damaged();
                    continue;
                }
                Node(buf.data(), buf.size(), int(nodeDepth) - 1);
            }
        }
    }
};

} // namespace

uint32_t Superblock::GroupCount() const
{
    if (!blocksPerGroup || blocksCount <= firstDataBlock)
        return 0;
    const uint64_t groups = (blocksCount - firstDataBlock + blocksPerGroup - 1) / blocksPerGroup;
    return groups > 0xFFFFFFFFull ? 0 : uint32_t(groups);
}

SuperVerdict ParseSuperblock(const uint8_t* p, size_t len, uint64_t volumeBytes, Superblock* out, QString* why)
{
    if (len < 1024 || LoadLE16(p + 0x38) != kSuperMagic) {
        Why(why, "no ext magic");
        return SuperVerdict::NoMagic;
    }
    Superblock sb;
    sb.inodesCount = LoadLE32(p + 0x00);
    sb.firstDataBlock = LoadLE32(p + 0x14);
    const uint32_t logBlock = LoadLE32(p + 0x18);
    sb.blocksPerGroup = LoadLE32(p + 0x20);
    sb.inodesPerGroup = LoadLE32(p + 0x28);
    sb.revLevel = LoadLE32(p + 0x4C);
    sb.blockGroupNr = LoadLE16(p + 0x5A);
    sb.featureCompat = LoadLE32(p + 0x5C);
    sb.featureIncompat = LoadLE32(p + 0x60);
    sb.featureRoCompat = LoadLE32(p + 0x64);
    const char* label = reinterpret_cast<const char*>(p + 0x78);
    sb.volumeName = QString::fromUtf8(label, int(strnlen(label, 16)));
    if (logBlock > 6) {
        Why(why, "block size above 64 KiB");
        return SuperVerdict::Implausible;
    }
    sb.blockSize = 1024u << logBlock;
    sb.blocksCount = LoadLE32(p + 0x04);
    if (sb.featureIncompat & kIncompat64Bit)
        sb.blocksCount |= uint64_t(LoadLE32(p + 0x150)) << 32;
    if (sb.revLevel == 0) {
        sb.inodeSize = 128;
    } else {
        sb.firstInode = std::max<uint32_t>(LoadLE32(p + 0x54), 3);
        sb.inodeSize = LoadLE16(p + 0x58);
        if (sb.inodeSize < 128 || sb.inodeSize > sb.blockSize || !IsPowerOfTwo(sb.inodeSize)) {
            Why(why, "inode size out of range");
            return SuperVerdict::Implausible;
        }
    }
    if (sb.featureIncompat & kIncompat64Bit) {
        sb.descSize = LoadLE16(p + 0xFE);
        if (sb.descSize < 32 || sb.descSize > 1024 || !IsPowerOfTwo(sb.descSize) || sb.descSize > sb.blockSize) {
            Why(why, "group descriptor size out of range");
            return SuperVerdict::Implausible;
        }
    }
    if (sb.blocksPerGroup < 8 || sb.blocksPerGroup > 8 * sb.blockSize) {
        Why(why, "blocks per group out of range");
        return SuperVerdict::Implausible;
    }
    if (sb.inodesPerGroup == 0 || sb.inodesPerGroup > 8 * sb.blockSize || sb.inodesCount == 0) {
        Why(why, "inodes per group out of range");
        return SuperVerdict::Implausible;
    }
    if (sb.firstDataBlock > 1 || sb.blocksCount <= uint64_t(sb.firstDataBlock) + 1
        || sb.blocksCount > (uint64_t(1) << 44)) {
        Why(why, "block count out of range");
        return SuperVerdict::Implausible;
    }
    const uint64_t groups = sb.GroupCount();
    if (groups == 0 || uint64_t(sb.inodesCount) > groups * sb.inodesPerGroup
        || uint64_t(sb.inodesCount) + sb.inodesPerGroup <= groups * sb.inodesPerGroup) {
        Why(why, "inode count does not match the groups");
        return SuperVerdict::Implausible;
    }
    if (volumeBytes && (uint64_t(sb.firstDataBlock) + 1) * sb.blockSize + groups * sb.descSize > volumeBytes) {
        Why(why, "group table beyond the volume");
        return SuperVerdict::Implausible;
    }
    *out = sb;
    return SuperVerdict::Valid;
}

GroupDesc ParseGroupDesc(const uint8_t* p, const Superblock& sb)
{
    GroupDesc gd;
    gd.blockBitmap = LoadLE32(p + 0x00);
    gd.inodeBitmap = LoadLE32(p + 0x04);
    gd.inodeTable = LoadLE32(p + 0x08);
    gd.flags = LoadLE16(p + 0x12);
    if (sb.Is64Bit() && sb.descSize >= 64) {
        gd.blockBitmap |= uint64_t(LoadLE32(p + 0x20)) << 32;
        gd.inodeBitmap |= uint64_t(LoadLE32(p + 0x24)) << 32;
        gd.inodeTable |= uint64_t(LoadLE32(p + 0x28)) << 32;
    }
    return gd;
}

bool GroupDescPlausible(const GroupDesc& gd, const Superblock& sb)
{
    const uint64_t tableBlocks = (uint64_t(sb.inodesPerGroup) * sb.inodeSize + sb.blockSize - 1) / sb.blockSize;
    return gd.blockBitmap && gd.blockBitmap < sb.blocksCount && gd.inodeBitmap && gd.inodeBitmap < sb.blocksCount
        && gd.inodeTable && gd.inodeTable < sb.blocksCount && tableBlocks <= sb.blocksCount - gd.inodeTable;
}

bool Inode::IsEmpty() const
{
    return mode == 0 && size == 0 && linksCount == 0 && flags == 0;
}

bool ParseInode(const uint8_t* p, size_t inodeSize, Inode* out)
{
    if (inodeSize < 128)
        return false;
    Inode in;
    in.mode = LoadLE16(p + 0x00);
    in.size = LoadLE32(p + 0x04) | (uint64_t(LoadLE32(p + 0x6C)) << 32);
    in.atime = LoadLE32(p + 0x08);
    in.ctime = LoadLE32(p + 0x0C);
    in.mtime = LoadLE32(p + 0x10);
    in.dtime = LoadLE32(p + 0x14);
    in.linksCount = LoadLE16(p + 0x1A);
    in.flags = LoadLE32(p + 0x20);
    std::copy(p + 0x28, p + 0x28 + 60, in.block);
    if (in.HasInlineData() && inodeSize > 128 + 4) {
        // The extended attributes kept in the inode after its extra fields.
        const uint32_t extra = LoadLE16(p + 0x80);
        const size_t area = 128 + size_t(extra);
        if (extra % 4 == 0 && area + 4 <= inodeSize && LoadLE32(p + area) == 0xEA020000u) {
            const size_t first = area + 4;
            size_t at = first;
            while (at + 16 <= inodeSize && LoadLE32(p + at) != 0) {
                const uint8_t nameLen = p[at];
                const uint8_t nameIndex = p[at + 1];
                const uint32_t valueOffs = LoadLE16(p + at + 2);
                const uint32_t valueInum = LoadLE32(p + at + 4);
                const uint32_t valueSize = LoadLE32(p + at + 8);
                const size_t entryLen = (16 + size_t(nameLen) + 3) & ~size_t(3);
                if (at + 16 + nameLen > inodeSize)
                    break;
                if (nameIndex == 7 && nameLen == 4 && std::equal(p + at + 16, p + at + 20, "data") && valueInum == 0
                    && first + valueOffs <= inodeSize && valueSize <= inodeSize - (first + valueOffs)) {
                    in.inlineTail.assign(p + first + valueOffs, p + first + valueOffs + valueSize);
                    break;
                }
                at += entryLen;
            }
        }
    }
    *out = std::move(in);
    return true;
}

std::vector<Extent> WalkExtentTree(const uint8_t* root, const Superblock& sb, const BlockReader& read,
                                   MapStats* stats, size_t maxExtents)
{
    ExtentWalk walk{sb, read, stats, maxExtents, {}, {}, {}};
    walk.Node(root, 60, -1);
    std::sort(walk.out.begin(), walk.out.end(),
              [](const Extent& a, const Extent& b) { return a.logical < b.logical; });
    return walk.out;
}

std::vector<Extent> WalkBlockMap(const uint8_t* blockArea, uint64_t fileBlocks, const Superblock& sb,
                                 const BlockReader& read, MapStats* stats)
{
    std::vector<Extent> out;
    const uint64_t perBlock = sb.blockSize / 4;
    uint64_t logical = 0;
    bool stop = false;
    QSet<uint64_t> seen;
    auto damaged = [&] {
        if (stats)
            ++stats->damaged;
        stop = true;
    };
    // span: the logical blocks one pointer at this level stands for.
    std::function<void(uint64_t, int)> walk = [&](uint64_t ptr, int level) {
        uint64_t span = 1;
        for (int i = 0; i < level; ++i)
            span *= perBlock;
        if (stop || logical >= fileBlocks)
            return;
        if (ptr == 0) { // a hole
            logical += span;
            return;
        }
        if (ptr >= sb.blocksCount) {
            damaged();
            return;
        }
        if (level == 0) {
            AddRun(out, logical, ptr, 1, false);
            ++logical;
            return;
        }
        if (seen.contains(ptr) || out.size() >= (1u << 20)) {
            damaged();
            return;
        }
        seen.insert(ptr);
        std::vector<uint8_t> buf(sb.blockSize);
        if (!read(ptr, buf.data())) {
            damaged();
            return;
        }
        for (uint64_t i = 0; i < perBlock && !stop && logical < fileBlocks; ++i)
            walk(LoadLE32(buf.data() + 4 * i), level - 1);
    };
    for (int i = 0; i < 12 && !stop && logical < fileBlocks; ++i)
        walk(LoadLE32(blockArea + 4 * i), 0);
    for (int level = 1; level <= 3 && !stop && logical < fileBlocks; ++level)
        walk(LoadLE32(blockArea + 4 * (11 + level)), level);
    return out;
}

std::vector<DirEntry> ParseDirBlock(const uint8_t* p, size_t len, uint32_t maxInode, bool slack, DirParseStats* stats)
{
    std::vector<DirEntry> out;
    auto bad = [&] {
        if (stats)
            ++stats->badRecords;
    };
    auto inodeOk = [&](uint32_t ino) { return ino != 0 && (maxInode == 0 || ino <= maxInode); };
    size_t off = 0;
    while (off + 8 <= len) {
        const uint32_t ino = LoadLE32(p + off);
        const uint32_t rec = RecordLength(p + off, len);
        const uint8_t nameLen = p[off + 6];
        if (rec < 8 || rec % 4 || rec > len - off || size_t(nameLen) + 8 > rec) {
            bad();
            break;
        }
        // An empty record that spans the block: an index node, or a block
        // whose entries are all gone; its bytes are no entries.
        if (off == 0 && ino == 0 && nameLen == 0 && rec == len)
            break;
        if (ino != 0 && nameLen > 0) {
            if (inodeOk(ino))
                out.push_back(DirEntry{ino, p[off + 7], NameOf(p + off + 8, nameLen), false});
            else
                bad();
        } else if (ino == 0 && nameLen > 0) {
            // A removed first entry of its block keeps its name, not its inode.
            out.push_back(DirEntry{0, p[off + 7], NameOf(p + off + 8, nameLen), true});
        }
        if (slack) {
            const size_t end = off + rec;
            size_t s = off + ((8 + size_t(nameLen) + 3) & ~size_t(3));
            while (s + 8 <= end) {
                const uint32_t dIno = LoadLE32(p + s);
                const uint32_t dRec = LoadLE16(p + s + 4);
                const uint8_t dLen = p[s + 6];
                const uint8_t dType = p[s + 7];
                // A removed entry whose inode was cleared too is taken only
                // when its record fits the gap and its name is plain text.
                const bool noInode = dIno == 0;
                bool plausible = (noInode || inodeOk(dIno)) && dLen > 0 && dRec >= 8 + size_t(dLen)
                                 && dRec % 4 == 0 && s + 8 + dLen <= end && dType <= 7
                                 && (!noInode || dRec <= end - s);
                for (size_t k = 0; plausible && k < dLen; ++k) {
                    const uint8_t c = p[s + 8 + k];
                    plausible = c != 0 && c != '/' && (!noInode || (c >= 0x20 && c != 0x7F));
                }
                if (!plausible) {
                    s += 4;
                    continue;
                }
                out.push_back(DirEntry{dIno, dType, NameOf(p + s + 8, dLen), true});
                s += (8 + size_t(dLen) + 3) & ~size_t(3);
            }
        }
        off += rec;
    }
    return out;
}

std::vector<DirEntry> ParseInlineDir(const Inode& inode, uint32_t maxInode, DirParseStats* stats)
{
    std::vector<DirEntry> out = ParseDirBlock(inode.block + 4, 56, maxInode, true, stats);
    if (!inode.inlineTail.empty()) {
        std::vector<DirEntry> more =
            ParseDirBlock(inode.inlineTail.data(), inode.inlineTail.size(), maxInode, true, stats);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

bool IsIndexNodeBlock(const uint8_t* p, size_t len)
{
    return len >= 8 && LoadLE32(p) == 0 && p[6] == 0 && RecordLength(p, len) == len;
}

bool LooksLikeDirFirstBlock(const uint8_t* p, size_t len, uint32_t* self, uint32_t* parent)
{
    if (len < 24 || LoadLE16(p + 4) != 12 || p[6] != 1 || p[8] != '.' || p[18] != 2 || p[20] != '.'
        || p[21] != '.')
        return false;
    const uint32_t parentRec = RecordLength(p + 12, len);
    if (parentRec < 12 || parentRec % 4 || parentRec > len - 12 || LoadLE32(p) == 0 || LoadLE32(p + 12) == 0)
        return false;
    if (self)
        *self = LoadLE32(p);
    if (parent)
        *parent = LoadLE32(p + 12);
    return true;
}

} // namespace extfs
