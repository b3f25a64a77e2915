/*
 * Decodes raw Btrfs bytes field by field from fixed offsets, so neither host byte order nor buffer
 * alignment matters. ParseSuperblock delivers the device id and the system chunk array;
 * ParseSysChunkArray splits that array into chunks, which ChunkMap collects through Add and uses
 * in Map to turn logical addresses into device offsets. Tree nodes go to ParseLeafItems or
 * ParseKeyPointers according to their level, and the item data found there suits the item parsers.
 * Decompress picks the decoder for extent data. Apart from ChunkMap and a one-time LZO
 * initialisation, nothing here keeps state between calls.
 */
#include "recovery/fs/btrfs/BtrfsOnDisk.h"

#include <algorithm>
#include <cstring>
#include <lzo/lzo1x.h>
#include <zlib.h>
#include <zstd.h>

namespace btrfs {

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
// Each byte is widened before its shift; a plain int would overflow its sign bit when p[3] is 0x80
// or more.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
uint64_t Le64(const uint8_t* p) { return uint64_t(Le32(p)) | (uint64_t(Le32(p + 4)) << 32); }

Key ParseKey(const uint8_t* p)
{
    Key k;
    k.objectId = Le64(p);
    k.type = p[8];
    k.offset = Le64(p + 9);
    return k;
}

namespace {

// Zero needs its own test, because 0 & (0 - 1) is 0 and would pass as a power of two.
bool PowerOfTwo(uint32_t v) { return v && !(v & (v - 1)); }

} // namespace

// Fills a local copy and moves it to *out at the very end, so *out stays unchanged on every
// verdict but Valid.
SuperblockVerdict ParseSuperblock(const uint8_t* d, size_t len, uint64_t at, Superblock* out)
{
    if (len < kSuperblockBytes || std::memcmp(d + 0x40, "_BHRfS_M", 8) != 0)
        return SuperblockVerdict::BadMagic;
    Superblock s;
    std::memcpy(s.fsid, d + 0x20, 16);
    s.byteNumber = Le64(d + 0x30);
    // The magic alone does not prove the position: a copy read at 0x4000000 must itself say
    // 0x4000000, otherwise the bytes belong to some other offset.
    if (s.byteNumber != at)
        return SuperblockVerdict::WrongPlace;
    s.generation = Le64(d + 0x48);
    s.rootTree = Le64(d + 0x50);
    s.chunkTree = Le64(d + 0x58);
    s.totalBytes = Le64(d + 0x70);
    s.bytesUsed = Le64(d + 0x78);
    s.rootDirObjectId = Le64(d + 0x80);
    s.deviceCount = Le64(d + 0x88);
    s.sectorSize = Le32(d + 0x90);
    s.nodeSize = Le32(d + 0x94);
    s.sysChunkArraySize = Le32(d + 0xA0);
    s.deviceId = Le64(d + 0xC9);
    if (!PowerOfTwo(s.sectorSize) || s.sectorSize < 4096 || s.sectorSize > kMaxNodeSize)
        return SuperblockVerdict::BadSectorSize;
    // The sector size was checked just before, so comparing the node size with it is meaningful
    // here.
    if (!PowerOfTwo(s.nodeSize) || s.nodeSize < 4096 || s.nodeSize > kMaxNodeSize || s.nodeSize < s.sectorSize)
        return SuperblockVerdict::BadNodeSize;
    // This limit keeps the copy below inside the block: 0x32B + 2048 is 2859, under the 4096 bytes
    // required at the top.
    if (s.sysChunkArraySize > kSysChunkArrayMax)
        return SuperblockVerdict::BadChunkArray;
    const char* label = reinterpret_cast<const char*>(d + 0x12B);
    // The label field is 256 bytes and may be filled without a terminator, hence strnlen.
    s.label = QString::fromUtf8(label, int(strnlen(label, 256)));
    s.sysChunkArray.assign(d + kSysChunkArrayOffset, d + kSysChunkArrayOffset + s.sysChunkArraySize);
    *out = std::move(s);
    return SuperblockVerdict::Valid;
}

uint32_t LeafNodeSize(const uint8_t* p, size_t len)
{
    if (len < kHeaderBytes + kItemBytes || !(Le64(p + 0x38) & 1) || p[0x64] != 0)
        return 0;
    const uint32_t count = Le32(p + 0x60);
    // Item data offsets count from the end of the header, so the header is added back. An offset
    // of 16123 with a size of 160 gives 16123 + 160 + 101 = 16384, a valid node size. The sum is
    // 64-bit so that damaged values cannot wrap into a plausible one.
    const uint64_t end = uint64_t(Le32(p + kHeaderBytes + 17)) + Le32(p + kHeaderBytes + 21) + kHeaderBytes;
    if (count == 0 || end < 4096 || end > kMaxNodeSize || (end & (end - 1)) != 0
        || kHeaderBytes + uint64_t(count) * kItemBytes > end)
        return 0;
    return uint32_t(end);
}

bool ParseNodeHeader(const uint8_t* d, size_t len, NodeHeader* out)
{
    if (len < kHeaderBytes)
        return false;
    std::memcpy(out->fsid, d + 0x20, 16);
    out->byteNumber = Le64(d + 0x30);
    out->flags = Le64(d + 0x38);
    out->generation = Le64(d + 0x50);
    out->owner = Le64(d + 0x58);
    out->itemCount = Le32(d + 0x60);
    out->level = d[0x64];
    return true;
}

std::vector<LeafItem> ParseLeafItems(const uint8_t* node, size_t len, uint32_t* badItems)
{
    std::vector<LeafItem> items;
    NodeHeader h;
    if (!ParseNodeHeader(node, len, &h) || h.level != 0)
        return items;
    // Number of item headers the buffer can hold; a 16384-byte node has room for (16384 - 101) /
    // 25 = 651. A larger count from disk is cut to this.
    const size_t fit = (len - kHeaderBytes) / kItemBytes;
    const size_t count = std::min<size_t>(h.itemCount, fit);
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = node + kHeaderBytes + kItemBytes * i;
        LeafItem it;
        it.key = ParseKey(p);
        const uint64_t off = uint64_t(Le32(p + 17)) + kHeaderBytes;
        const uint64_t size = Le32(p + 21);
        // The data lies behind the item headers and inside the node.
        if (off < kHeaderBytes + kItemBytes * count || off + size > len) {
            if (badItems)
                ++*badItems;
            continue;
        }
        it.dataOffset = uint32_t(off);
        it.dataSize = uint32_t(size);
        items.push_back(it);
    }
    // Item headers beyond the buffer were not visited by the loop, so they are added to the bad
    // count here.
    if (badItems && h.itemCount > fit)
        *badItems += uint32_t(std::min<uint64_t>(h.itemCount - fit, 0xFFFFFFFFu));
    return items;
}

std::vector<KeyPointer> ParseKeyPointers(const uint8_t* node, size_t len)
{
    std::vector<KeyPointer> ptrs;
    NodeHeader h;
    // Level 0 marks a leaf, whose 25-byte item headers would be misread as 33-byte key pointers.
    if (!ParseNodeHeader(node, len, &h) || h.level == 0)
        return ptrs;
    const size_t count = std::min<size_t>(h.itemCount, (len - kHeaderBytes) / kKeyPtrBytes);
    ptrs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = node + kHeaderBytes + kKeyPtrBytes * i;
        KeyPointer k;
        k.key = ParseKey(p);
        k.child = Le64(p + 17);
        k.generation = Le64(p + 25);
        ptrs.push_back(k);
    }
    return ptrs;
}

bool ParseChunkItem(const uint8_t* d, size_t len, uint64_t logical, ChunkItem* out)
{
    if (len < 48)
        return false;
    ChunkItem c;
    c.logical = logical;
    c.length = Le64(d);
    c.stripeLength = Le64(d + 16);
    c.type = Le64(d + 24);
    const uint16_t n = Le16(d + 44);
    c.subStripes = Le16(d + 46);
    // Checked before the stripes are read: two stripes need 48 + 2 * 32 = 112 bytes. A chunk
    // without stripes has no place on disk and is rejected.
    if (n == 0 || 48 + size_t(n) * 32 > len)
        return false;
    for (uint16_t i = 0; i < n; ++i) {
        const uint8_t* s = d + 48 + size_t(i) * 32;
        c.stripes.push_back({Le64(s), Le64(s + 8)});
    }
    *out = std::move(c);
    return true;
}

std::vector<ChunkItem> ParseSysChunkArray(const uint8_t* d, size_t len)
{
    std::vector<ChunkItem> chunks;
    size_t pos = 0;
    // A key (17 bytes) and the fixed part of a chunk item (48) must fit before the stripe count at
    // +44 may be read. An entry with two stripes then advances pos by 17 + 112 = 129.
    while (pos + 17 + 48 <= len) {
        const Key k = ParseKey(d + pos);
        if (k.type != kChunkItem)
            break;
        pos += 17;
        const uint16_t n = Le16(d + pos + 44);
        const size_t itemLen = 48 + size_t(n) * 32;
        ChunkItem c;
        if (pos + itemLen > len || !ParseChunkItem(d + pos, itemLen, k.offset, &c))
            break;
        chunks.push_back(std::move(c));
        pos += itemLen;
    }
    return chunks;
}

// Must run before Add, which matches stripes against this device id and size; with the initial
// size of 0 every chunk would be refused.
void ChunkMap::Reset(uint64_t deviceId, uint64_t deviceBytes)
{
    m_chunks.clear();
    m_deviceId = deviceId;
    m_deviceBytes = deviceBytes;
    m_refused = 0;
}

bool ChunkMap::Add(const ChunkItem& c)
{
    constexpr uint64_t kStriped = kChunkRaid0 | kChunkRaid10 | kChunkRaid5 | kChunkRaid6;
    // A range that wraps past 2^64 is refused here, so the end sums computed below and for stored
    // chunks cannot overflow.
    if (c.length == 0 || c.logical + c.length < c.logical || (c.type & kStriped)) {
        ++m_refused;
        return false;
    }
    Entry e{c.logical, c.length, {}};
    for (const ChunkStripe& s : c.stripes) {
        if (s.deviceId != m_deviceId)
            continue;
        // A stripe that leaves the device points nowhere.
        if (s.offset > m_deviceBytes || c.length > m_deviceBytes - s.offset)
            continue;
        e.copies.push_back(s.offset);
    }
    if (e.copies.empty()) {
        ++m_refused;
        return false;
    }
    auto it = std::lower_bound(m_chunks.begin(), m_chunks.end(), c.logical,
                               [](const Entry& a, uint64_t v) { return a.logical < v; });
    // This has to come before the overlap test, since a repeated chunk overlaps itself and would
    // be counted as refused. The copies stored first are kept.
    if (it != m_chunks.end() && it->logical == c.logical && it->length == c.length)
        return true; // the same chunk again (system array and chunk tree)
    const bool overlapsNext = it != m_chunks.end() && it->logical < c.logical + c.length;
    // Stored chunks are sorted and disjoint, so checking the two neighbours of the insertion point
    // is enough. Inserting at that point keeps the order both binary searches rely on.
    const bool overlapsPrev = it != m_chunks.begin() && (it - 1)->logical + (it - 1)->length > c.logical;
    if (overlapsNext || overlapsPrev) {
        ++m_refused;
        return false;
    }
    m_chunks.insert(it, std::move(e));
    return true;
}

std::vector<uint64_t> ChunkMap::Map(uint64_t logical, uint64_t len) const
{
    // upper_bound finds the first chunk starting after the address, so the one before it is the
    // only candidate. For a chunk at 1000 of length 500 with copies at 5000 and 9000, Map(1200,
    // 100) gives inside = 200 and returns 5200 and 9200.
    auto it = std::upper_bound(m_chunks.begin(), m_chunks.end(), logical,
                               [](uint64_t v, const Entry& a) { return v < a.logical; });
    if (it == m_chunks.begin())
        return {};
    --it;
    const uint64_t inside = logical - it->logical;
    // Comparing len with the remaining space avoids the overflow that logical + len could cause.
    if (inside >= it->length || len > it->length - inside)
        return {};
    std::vector<uint64_t> out;
    out.reserve(it->copies.size());
    for (uint64_t c : it->copies)
        out.push_back(c + inside);
    return out;
}

bool ParseInodeItem(const uint8_t* d, size_t len, InodeItem* out)
{
    if (len < 160)
        return false;
    out->generation = Le64(d);
    out->size = Le64(d + 16);
    out->bytesUsed = Le64(d + 24);
    out->linkCount = Le32(d + 40);
    out->mode = Le32(d + 52);
    out->flags = Le64(d + 64);
    // Timestamps are 12 bytes apart: 64-bit seconds, which are kept, and 32-bit nanoseconds, which
    // are not read. The last one ends at byte 160, hence the length check.
    out->accessTime = int64_t(Le64(d + 112));
    out->changeTime = int64_t(Le64(d + 124));
    out->modificationTime = int64_t(Le64(d + 136));
    out->creationTime = int64_t(Le64(d + 148));
    return true;
}

std::vector<DirEntry> ParseDirEntries(const uint8_t* d, size_t len)
{
    std::vector<DirEntry> out;
    size_t pos = 0;
    while (pos + 30 <= len) {
        const uint8_t* p = d + pos;
        const size_t dataLen = Le16(p + 25);
        const size_t nameLen = Le16(p + 27);
        // An empty name also ends the list. Data after the name is skipped but counted, so a
        // 5-byte name with no data advances pos by 35.
        if (nameLen == 0 || nameLen > 255 || pos + 30 + nameLen + dataLen > len)
            break;
        DirEntry e;
        e.location = ParseKey(p);
        e.transid = Le64(p + 17);
        e.type = p[29];
        e.name = QByteArray(reinterpret_cast<const char*>(p + 30), int(nameLen));
        out.push_back(std::move(e));
        pos += 30 + nameLen + dataLen;
    }
    return out;
}

bool ParseFileExtent(const uint8_t* d, size_t len, FileExtent* out)
{
    if (len < 21)
        return false;
    FileExtent e;
    e.generation = Le64(d);
    e.ramBytes = Le64(d + 8);
    e.compression = d[16];
    e.encryption = d[17];
    e.otherEncoding = Le16(d + 18);
    e.type = d[20];
    if (e.type == kExtentInline) {
        // Inline data starts right behind the 21-byte fixed part and runs to the end of the item;
        // its length comes from the item, not from ramBytes.
        e.inlineOffset = 21;
        e.inlineBytes = uint32_t(len - 21);
    } else if (e.type == kExtentRegular || e.type == kExtentPrealloc) {
        if (len < 53)
            return false;
        e.diskAddress = Le64(d + 21);
        e.diskBytes = Le64(d + 29);
        e.offset = Le64(d + 37);
        e.numBytes = Le64(d + 45);
    } else {
        return false;
    }
    *out = e;
    return true;
}

bool ParseRootItem(const uint8_t* d, size_t len, RootItem* out)
{
    // The level at byte 238 is the last field read. The first 160 bytes hold an embedded inode
    // item and are skipped.
    if (len < 239)
        return false;
    out->generation = Le64(d + 160);
    out->rootDirId = Le64(d + 168);
    out->rootNode = Le64(d + 176);
    out->level = d[238];
    return true;
}

bool ParseRootRef(const uint8_t* d, size_t len, RootRef* out)
{
    if (len < 18)
        return false;
    const size_t n = Le16(d + 16);
    // Unlike in a directory entry, an empty name is accepted here.
    if (18 + n > len || n > 255)
        return false;
    out->dirId = Le64(d);
    out->sequence = Le64(d + 8);
    out->name = QByteArray(reinterpret_cast<const char*>(d + 18), int(n));
    return true;
}

namespace {

bool Inflate(const uint8_t* data, size_t len, size_t maxOut, std::vector<uint8_t>* out)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(std::min<size_t>(len, 0x7FFFFFFF));
    uint8_t buf[16384];
    bool ok = false;
    while (out->size() < maxOut) {
        z.next_out = buf;
        z.avail_out = uInt(std::min<size_t>(sizeof buf, maxOut - out->size()));
        const int rc = inflate(&z, Z_NO_FLUSH);
        const size_t got = size_t(z.next_out - buf);
        out->insert(out->end(), buf, buf + got);
        if (rc == Z_STREAM_END) {
            ok = true;
            break;
        }
        // Stops on damaged input and when the input is used up without new output, where another
        // round could make no progress.
        if (rc != Z_OK || (got == 0 && z.avail_in == 0))
            break;
    }
    // Reaching maxOut counts as success even if the stream has not ended, because the output
    // buffer is cut to what was still wanted.
    if (out->size() >= maxOut)
        ok = true;
    inflateEnd(&z);
    return ok;
}

// Btrfs LZO: a 4-byte total length, then segments of a 4-byte length and
// LZO1X data, each decoding to at most 4 KiB; a segment's length never
// straddles a 4 KiB boundary of the compressed data (the rest of such a
// sector is padding).
bool LzoDecode(const uint8_t* data, size_t len, size_t maxOut, std::vector<uint8_t>* out)
{
    constexpr size_t kSector = 4096;
    if (len < 4)
        return false;
    // A function-local static runs lzo_init once per process and remembers its result for later
    // calls.
    static const bool initialised = lzo_init() == LZO_E_OK;
    if (!initialised)
        return false;
    const size_t total = std::min<size_t>(Le32(data), len);
    size_t pos = 4;
    uint8_t seg[kSector];
    while (pos < total && out->size() < maxOut) {
        // At pos 4094 only 2 bytes are left in the sector, too few for a length field, so pos
        // moves on to 4096.
        const size_t left = kSector - pos % kSector;
        if (left < 4) {
            pos += left;
            continue;
        }
        if (pos + 4 > total)
            return false;
        const size_t segLen = Le32(data + pos);
        pos += 4;
        // Written as total - pos, which cannot wrap because pos + 4 was checked against total
        // above.
        if (segLen == 0 || segLen > total - pos)
            return false;
        // outLen carries the capacity in and the decoded size out, so it must be set anew for each
        // segment.
        lzo_uint outLen = kSector;
        const int rc = lzo1x_decompress_safe(data + pos, segLen, seg, &outLen, nullptr);
        // Unused bytes at the end of a segment are tolerated; pos advances by the stored length,
        // not by what the decoder used.
        if (rc != LZO_E_OK && rc != LZO_E_INPUT_NOT_CONSUMED)
            return false;
        const size_t take = std::min<size_t>(outLen, maxOut - out->size());
        out->insert(out->end(), seg, seg + take);
        pos += segLen;
    }
    return true;
}

bool ZstdDecode(const uint8_t* data, size_t len, size_t maxOut, std::vector<uint8_t>* out)
{
    ZSTD_DStream* ds = ZSTD_createDStream();
    if (!ds)
        return false;
    ZSTD_initDStream(ds);
    ZSTD_inBuffer in{data, len, 0};
    uint8_t buf[16384];
    bool ok = false;
    while (out->size() < maxOut) {
        ZSTD_outBuffer o{buf, std::min<size_t>(sizeof buf, maxOut - out->size()), 0};
        const size_t rc = ZSTD_decompressStream(ds, &o, &in);
        if (ZSTD_isError(rc))
            break;
        out->insert(out->end(), buf, buf + o.pos);
        if (rc == 0) {
            ok = true; // a frame ended; Btrfs writes one
            break;
        }
        // All input is consumed and nothing came out, so the frame is incomplete; without this
        // exit the loop would spin forever.
        if (o.pos == 0 && in.pos == in.size)
            break;
    }
    if (out->size() >= maxOut)
        ok = true;
    ZSTD_freeDStream(ds);
    return ok;
}

} // namespace

bool Decompress(uint8_t compression, const uint8_t* data, size_t len, size_t maxOut, std::vector<uint8_t>* out)
{
    // The decoders append and measure their progress by out->size(), so leftovers would count
    // against maxOut.
    out->clear();
    switch (compression) {
    case kCompressNone: {
        const size_t n = std::min(len, maxOut);
        out->assign(data, data + n);
        return true;
    }
    case kCompressZlib: return Inflate(data, len, maxOut, out);
    case kCompressLzo: return LzoDecode(data, len, maxOut, out);
    case kCompressZstd: return ZstdDecode(data, len, maxOut, out);
    // An unknown compression fails with *out empty, since it was cleared above.
    default: return false;
    }
}

const char* CompressionName(uint8_t compression)
{
    switch (compression) {
    case kCompressNone: return "none";
    case kCompressZlib: return "zlib";
    case kCompressLzo: return "lzo";
    case kCompressZstd: return "zstd";
    default: return "unknown";
    }
}

} // namespace btrfs
