#pragma once
// A small Btrfs volume written by the tests: a superblock with one chunk in
// its system chunk array (logical = physical, single), a chunk tree leaf,
// a root tree leaf naming the top subvolume's tree, and one leaf of that
// tree with the items a test adds. Extent data is placed in the data area
// by the test. Compression helpers write the three forms mkfs.btrfs of this
// Debian cannot make: zlib, LZO in the Btrfs framing, zstd.
#include <lzo/lzo1x.h>
#include <zlib.h>
#include <zstd.h>

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace btrfstest {

constexpr uint32_t kNodeSize = 16384;
constexpr uint64_t kChunkStart = 1u << 20;   // logical = physical
constexpr uint64_t kChunkLength = 6u << 20;
constexpr uint64_t kVolumeBytes = 8u << 20;
constexpr uint64_t kChunkTreeLeaf = kChunkStart;
constexpr uint64_t kRootTreeLeaf = kChunkStart + kNodeSize;
constexpr uint64_t kFsTreeLeaf = kChunkStart + 2 * kNodeSize;
constexpr uint64_t kDataArea = kChunkStart + (1u << 20); // extents go from here

inline void Put16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
inline void Put32(uint8_t* p, uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i)); }
inline void Put64(uint8_t* p, uint64_t v) { for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i)); }
inline void PutKey(uint8_t* p, uint64_t id, uint8_t type, uint64_t off) { Put64(p, id); p[8] = type; Put64(p + 9, off); }

struct Item {
    uint64_t id;
    uint8_t type;
    uint64_t offset;
    std::vector<uint8_t> data;
};

inline const uint8_t* Fsid()
{
    static const uint8_t fsid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    return fsid;
}

// A leaf holding items (in the order given) at logical address `at`.
inline std::vector<uint8_t> Leaf(uint64_t at, uint64_t owner, const std::vector<Item>& items, uint64_t generation = 7)
{
    std::vector<uint8_t> n(kNodeSize, 0);
    std::memcpy(n.data() + 0x20, Fsid(), 16);
    Put64(n.data() + 0x30, at);
    Put64(n.data() + 0x38, 1); // written
    Put64(n.data() + 0x50, generation);
    Put64(n.data() + 0x58, owner);
    Put32(n.data() + 0x60, uint32_t(items.size()));
    n[0x64] = 0;
    uint32_t end = kNodeSize - 0x65;
    for (size_t i = 0; i < items.size(); ++i) {
        uint8_t* h = n.data() + 0x65 + 25 * i;
        PutKey(h, items[i].id, items[i].type, items[i].offset);
        end -= uint32_t(items[i].data.size());
        Put32(h + 17, end);
        Put32(h + 21, uint32_t(items[i].data.size()));
        std::copy(items[i].data.begin(), items[i].data.end(), n.begin() + 0x65 + end);
    }
    return n;
}

inline std::vector<uint8_t> ChunkItemData(uint64_t length, uint64_t physical, uint64_t type = 7, uint64_t devid = 1)
{
    std::vector<uint8_t> c(80, 0);
    Put64(c.data(), length);
    Put64(c.data() + 8, 2);
    Put64(c.data() + 16, 65536);
    Put64(c.data() + 24, type);
    Put32(c.data() + 32, 4096);
    Put32(c.data() + 36, 4096);
    Put32(c.data() + 40, 4096);
    Put16(c.data() + 44, 1);
    Put64(c.data() + 48, devid);
    Put64(c.data() + 56, physical);
    return c;
}

inline std::vector<uint8_t> InodeData(uint64_t size, uint32_t mode, int64_t mtime = 1700000000)
{
    std::vector<uint8_t> d(160, 0);
    Put64(d.data() + 16, size);
    Put32(d.data() + 40, 1);
    Put32(d.data() + 52, mode);
    Put64(d.data() + 124, uint64_t(mtime));
    Put64(d.data() + 136, uint64_t(mtime));
    return d;
}

inline std::vector<uint8_t> DirEntryData(uint64_t child, uint8_t type, const QByteArray& name)
{
    std::vector<uint8_t> d(30 + size_t(name.size()), 0);
    PutKey(d.data(), child, 1, 0);
    Put16(d.data() + 27, uint16_t(name.size()));
    d[29] = type;
    std::memcpy(d.data() + 30, name.constData(), size_t(name.size()));
    return d;
}

inline std::vector<uint8_t> InlineExtent(const std::vector<uint8_t>& stored, uint64_t ramBytes, uint8_t compression)
{
    std::vector<uint8_t> d(21, 0);
    Put64(d.data() + 8, ramBytes);
    d[16] = compression;
    d[20] = 0;
    d.insert(d.end(), stored.begin(), stored.end());
    return d;
}

inline std::vector<uint8_t> RegularExtent(uint64_t disk, uint64_t diskBytes, uint64_t offset, uint64_t numBytes,
                                          uint64_t ramBytes, uint8_t compression, uint8_t type = 1)
{
    std::vector<uint8_t> d(53, 0);
    Put64(d.data() + 8, ramBytes);
    d[16] = compression;
    d[20] = type;
    Put64(d.data() + 21, disk);
    Put64(d.data() + 29, diskBytes);
    Put64(d.data() + 37, offset);
    Put64(d.data() + 45, numBytes);
    return d;
}

// The volume: superblock, chunk tree, root tree and the tree leaf of the
// given items; data written into it afterwards with PutData.
inline std::vector<uint8_t> Volume(const std::vector<Item>& fsItems, uint64_t sysChunkPhysical = kChunkStart)
{
    std::vector<uint8_t> v(kVolumeBytes, 0);
    uint8_t* s = v.data() + 0x10000;
    std::memcpy(s + 0x20, Fsid(), 16);
    Put64(s + 0x30, 0x10000);
    std::memcpy(s + 0x40, "_BHRfS_M", 8);
    Put64(s + 0x48, 7);
    Put64(s + 0x50, kRootTreeLeaf);
    Put64(s + 0x58, kChunkTreeLeaf);
    Put64(s + 0x70, kVolumeBytes);
    Put64(s + 0x80, 6);
    Put64(s + 0x88, 1);
    Put32(s + 0x90, 4096);
    Put32(s + 0x94, kNodeSize);
    Put32(s + 0x98, kNodeSize);
    Put64(s + 0xC9, 1); // device id
    const std::vector<uint8_t> chunk = ChunkItemData(kChunkLength, sysChunkPhysical);
    PutKey(s + 0x32B, 256, 228, kChunkStart);
    std::copy(chunk.begin(), chunk.end(), s + 0x32B + 17);
    Put32(s + 0xA0, 17 + uint32_t(chunk.size()));
    auto place = [&](uint64_t at, const std::vector<uint8_t>& node) { std::copy(node.begin(), node.end(), v.begin() + at); };
    place(kChunkTreeLeaf, Leaf(kChunkTreeLeaf, 3, {{256, 228, kChunkStart, chunk}}));
    std::vector<uint8_t> root(239, 0);
    Put64(root.data() + 168, 256);
    Put64(root.data() + 176, kFsTreeLeaf);
    place(kRootTreeLeaf, Leaf(kRootTreeLeaf, 1, {{5, 132, 0, root}}));
    place(kFsTreeLeaf, Leaf(kFsTreeLeaf, 5, fsItems));
    return v;
}

inline void PutData(std::vector<uint8_t>& v, uint64_t at, const std::vector<uint8_t>& data)
{
    std::copy(data.begin(), data.end(), v.begin() + at);
}

inline std::vector<uint8_t> ZlibCompress(const std::vector<uint8_t>& in)
{
    uLongf n = compressBound(uLong(in.size()));
    std::vector<uint8_t> out(n);
    compress2(out.data(), &n, in.data(), uLong(in.size()), 6);
    out.resize(n);
    return out;
}

inline std::vector<uint8_t> ZstdCompress(const std::vector<uint8_t>& in)
{
    std::vector<uint8_t> out(ZSTD_compressBound(in.size()));
    out.resize(ZSTD_compress(out.data(), out.size(), in.data(), in.size(), 3));
    return out;
}

// Btrfs LZO: total length, then per 4 KiB of input a segment (length +
// LZO1X data); a segment length never straddles a 4 KiB boundary.
inline std::vector<uint8_t> LzoCompress(const std::vector<uint8_t>& in)
{
    lzo_init();
    std::vector<uint8_t> work(LZO1X_1_MEM_COMPRESS);
    std::vector<uint8_t> out(4, 0);
    for (size_t pos = 0; pos < in.size(); pos += 4096) {
        const size_t n = std::min<size_t>(4096, in.size() - pos);
        std::vector<uint8_t> seg(n + n / 16 + 64 + 3);
        lzo_uint segLen = seg.size();
        lzo1x_1_compress(in.data() + pos, n, seg.data(), &segLen, work.data());
        const size_t left = 4096 - out.size() % 4096;
        if (left < 4)
            out.resize(out.size() + left, 0);
        const size_t at = out.size();
        out.resize(at + 4 + segLen);
        Put32(out.data() + at, uint32_t(segLen));
        std::copy(seg.begin(), seg.begin() + segLen, out.begin() + at + 4);
    }
    Put32(out.data(), uint32_t(out.size()));
    return out;
}

} // namespace btrfstest
