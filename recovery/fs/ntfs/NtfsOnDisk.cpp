/*
 * Turns raw on-disk NTFS bytes (boot sector, MFT records, attribute values, run lists, index
 * blocks, LZNT1 data) into plain structs, checking lengths before it reads. ParseBootSector gives
 * the cluster and record sizes; ParseMftRecord then repairs a record in place through ApplyFixup
 * and notes where each attribute's value or run list lies, and those ranges feed ParseFileName,
 * ParseStandardInfo, ParseAttributeList or DecodeRunList. ParseIndexBlock takes the same fix-up
 * path to ParseIndexEntries. Fix-up must run once per buffer, since it overwrites the check values
 * that a second pass would look for. No state is kept between calls.
 */
#include "recovery/fs/ntfs/NtfsOnDisk.h"

#include "platform/Endian.h"

#include <algorithm>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace ntfs {

namespace {

bool IsPowerOfTwo(uint64_t v) { return v && !(v & (v - 1)); }

// Size of a record or index block from its boot-sector byte: positive counts
// clusters, negative n means 2^-n bytes.
uint32_t SizeFromClusterByte(int8_t v, uint32_t clusterBytes)
{
    // Sizes above 1 MiB become 0, which the range checks in ParseBootSector then refuse.
    if (v > 0)
        return uint64_t(v) * clusterBytes > (1u << 20) ? 0 : uint32_t(v) * clusterBytes;
    // For example, -10 gives 1 << 10 = 1024 bytes. The bound of -20 keeps the shift in range.
    if (v < 0 && v >= -20)
        return 1u << (-v);
    return 0;
}

// units counts 16-bit code units, not bytes; the caller must already have checked that 2 * units
// bytes are readable at p.
QString Utf16Name(const uint8_t* p, size_t units)
{
    QString s;
    s.reserve(int(units));
    for (size_t i = 0; i < units; ++i)
        s.append(QChar(LoadLE16(p + 2 * i)));
    return s;
}

} // namespace

// Works on a local copy and writes *geo only once every check has passed, so a false return leaves
// the caller's geometry untouched.
bool ParseBootSector(const uint8_t* s, size_t len, NtfsGeometry* geo)
{
    if (!s || len < 512 || std::memcmp(s + 3, "NTFS    ", 8) != 0)
        return false;
    NtfsGeometry g;
    g.bytesPerSector = LoadLE16(s + 11);
    if (g.bytesPerSector < 512 || g.bytesPerSector > 4096 || !IsPowerOfTwo(g.bytesPerSector))
        return false;
    const uint8_t spc = s[13];
    if (spc == 0)
        return false;
    // Values above 0x80 encode 2^(256 - value) sectors (large clusters).
    const uint64_t sectorsPerCluster = spc <= 0x80 ? spc : (uint64_t(1) << (256 - spc > 31 ? 31 : 256 - spc));
    // For example, 244 gives 2^12 sectors, which at 512 bytes is exactly the 2 MiB allowed here.
    // Exponents are capped at 31 above so that the shift stays defined; such sizes then fail this
    // test.
    if (!IsPowerOfTwo(sectorsPerCluster) || sectorsPerCluster * g.bytesPerSector > (2u << 20))
        return false;
    g.sectorsPerCluster = uint32_t(sectorsPerCluster);
    g.clusterBytes = g.sectorsPerCluster * g.bytesPerSector;
    g.totalSectors = LoadLE64(s + 40);
    g.mftCluster = LoadLE64(s + 48);
    g.mftMirrCluster = LoadLE64(s + 56);
    // Needs clusterBytes, so it comes after the cluster size is settled. The byte is signed: read
    // unsigned, 0xF6 would mean 246 clusters instead of 1024 bytes.
    g.recordBytes = SizeFromClusterByte(int8_t(s[64]), g.clusterBytes);
    g.indexBlockBytes = SizeFromClusterByte(int8_t(s[68]), g.clusterBytes);
    g.serial = LoadLE64(s + 72);
    if (g.recordBytes < 256 || g.recordBytes > 65536 || !IsPowerOfTwo(g.recordBytes))
        return false;
    if (g.indexBlockBytes < 256 || g.indexBlockBytes > 65536 || !IsPowerOfTwo(g.indexBlockBytes))
        return false;
    if (g.totalSectors == 0 || g.totalSectors > (uint64_t(1) << 48))
        return false;
    const uint64_t clusters = g.ClusterCount();
    if (g.mftCluster == 0 || g.mftCluster >= clusters || g.mftMirrCluster >= clusters)
        return false;
    *geo = g;
    return true;
}

// NTFS overwrites the last two bytes of each stride with a check value and keeps the displaced
// bytes in an array in the header; this puts them back. A tail without the check value marks a
// stride that was not written together with the head. For 1024 bytes at stride 512 the tails are
// at 510 and 1022: if only the second is wrong, *usable is 512 and the result is Clipped.
FixupResult ApplyFixup(uint8_t* rec, size_t len, size_t* usable, uint32_t strideBytes)
{
    if (usable)
        *usable = 0;
    if (!rec || len < 512 || strideBytes < 256 || len % strideBytes)
        return FixupResult::Rejected;
    if (std::memcmp(rec, "FILE", 4) != 0 && std::memcmp(rec, "INDX", 4) != 0)
        return FixupResult::Rejected;
    const uint32_t arrayOffset = LoadLE16(rec + 4);
    const uint32_t count = LoadLE16(rec + 6);
    const size_t strides = len / strideBytes;
    // count includes the check value itself, so 2 is the least that covers a stride. The array
    // must end before the first stride's tail, or restoring that tail would overwrite the array.
    if (count < 2 || arrayOffset < 8 || (arrayOffset & 1) || size_t(arrayOffset) + 2u * count > strideBytes - 2)
        return FixupResult::Rejected;
    // An array shorter than the buffer covers the head only (a record read
    // with a larger buffer than it was written with).
    const size_t covered = std::min<size_t>(strides, count - 1);
    const uint16_t check = LoadLE16(rec + arrayOffset);
    // An array that covers less than the buffer still gives Ok, so callers must heed *usable as
    // well as the result: 4096 bytes with a count of 3 yield 1024 usable ones.
    size_t good = covered * strideBytes;
    bool clipped = false;
    for (size_t i = 0; i < covered; ++i) {
        uint8_t* tail = rec + (i + 1) * strideBytes - 2;
        if (LoadLE16(tail) != check) {
            if (!clipped) {
                good = i * strideBytes;
                clipped = true;
            }
            // Later strides are still restored where they match, but good stays at the first
            // mismatch, so the usable part is one unbroken prefix.
            continue;
        }
        std::memcpy(tail, rec + arrayOffset + 2 * (i + 1), 2);
    }
    if (usable)
        *usable = good;
    if (good == 0)
        return FixupResult::Rejected;
    return clipped ? FixupResult::Clipped : FixupResult::Ok;
}

// Returns the first match, or null. The pointer leads into attributes and lasts only as long as
// that vector is left unchanged.
const MftAttribute* MftRecord::Find(uint32_t type, const QString& name) const
{
    for (const MftAttribute& a : attributes)
        if (a.type == type && a.name == name)
            return &a;
    return nullptr;
}

// Modifies rec and stores offsets into it rather than copies of the values, so the caller must
// keep the buffer for as long as it uses them. A damaged attribute ends the walk; those before it
// are kept and valid stays true.
MftRecord ParseMftRecord(uint8_t* rec, size_t recordBytes)
{
    MftRecord r;
    size_t usable = 0;
    const FixupResult fix = ApplyFixup(rec, recordBytes, &usable);
    // ApplyFixup accepts "INDX" too, hence the second look at the signature.
    if (fix == FixupResult::Rejected || std::memcmp(rec, "FILE", 4) != 0)
        return r;
    r.clipped = fix == FixupResult::Clipped;
    r.sequence = LoadLE16(rec + 16);
    r.linkCount = LoadLE16(rec + 18);
    r.flags = LoadLE16(rec + 22);
    r.baseReference = LoadLE64(rec + 32);
    // Only the longer header has the record number at 44. With an array that starts lower, those
    // bytes can belong to the array.
    if (LoadLE16(rec + 4) >= 0x30) {
        r.recordNumber = LoadLE32(rec + 44);
        r.hasRecordNumber = true;
    }
    uint32_t bytesInUse = LoadLE32(rec + 24);
    // A bytes-in-use value of 0 or beyond the record is not believed, and the usable length stands
    // in. In a clipped record the limit never passes the last good stride.
    const size_t limit = std::min<size_t>(usable, bytesInUse && bytesInUse <= recordBytes ? bytesInUse : usable);
    uint32_t off = LoadLE16(rec + 20);
    r.valid = off >= 24 && off < limit;
    // Each attribute is at least 16 bytes long, which bounds the walk. A
    // file's record holds about five.
    if (r.valid)
        r.attributes.reserve(8);
    for (size_t step = 0; r.valid && step < recordBytes / 16; ++step) {
        if (size_t(off) + 8 > limit)
            break;
        const uint32_t type = LoadLE32(rec + off);
        if (type == kAttrEnd)
            break;
        const uint32_t alen = LoadLE32(rec + off + 4);
        // The minimum of 16 keeps the walk moving forward and covers the common header fields read
        // below.
        if (alen < 16 || (alen & 7) || size_t(off) + alen > limit)
            break;
        const uint8_t* a = rec + off;
        MftAttribute at;
        at.type = type;
        at.offset = off;
        at.length = alen;
        at.nonResident = a[8] != 0;
        at.flags = LoadLE16(a + 12);
        at.attributeId = LoadLE16(a + 14);
        const uint32_t nameLen = a[9];
        const uint32_t nameOff = LoadLE16(a + 10);
        if (nameLen && size_t(nameOff) + 2u * nameLen <= alen)
            at.name = Utf16Name(a + nameOff, nameLen);
        if (!at.nonResident) {
            if (alen < 24)
                break;
            const uint32_t vlen = LoadLE32(a + 16);
            const uint32_t voff = LoadLE16(a + 20);
            // voff is tested first so that alen - voff cannot wrap below zero.
            if (voff > alen || vlen > alen - voff)
                break;
            at.valueOffset = off + voff;
            at.valueLength = vlen;
        } else {
            if (alen < 64)
                break;
            at.startVcn = LoadLE64(a + 16);
            at.lastVcn = LoadLE64(a + 24);
            const uint32_t runOff = LoadLE16(a + 32);
            at.compressionUnit = LoadLE16(a + 34);
            at.allocatedSize = int64_t(LoadLE64(a + 40));
            at.dataSize = int64_t(LoadLE64(a + 48));
            at.initializedSize = int64_t(LoadLE64(a + 56));
            if (runOff < 64 || runOff > alen)
                break;
            // Kept relative to the record, while runOff is relative to the attribute. The length
            // reaches to the attribute's end and may take in padding; DecodeRunList stops at the
            // zero header byte before it.
            at.runListOffset = off + runOff;
            at.runListLength = alen - runOff;
        }
        r.attributes.push_back(at);
        off += alen;
    }
    return r;
}

// The fixed part is 66 bytes, with the name after it. Parent, times and sizes are filled in before
// the name is checked, so they can be set even when valid is false.
FileNameInfo ParseFileName(const uint8_t* v, size_t len)
{
    FileNameInfo f;
    if (!v || len < 66)
        return f;
    const uint64_t parent = LoadLE64(v);
    // A file reference holds the record number in its low bits and the sequence in the top 16:
    // 0x0003000000000005 is record 5, sequence 3.
    f.parentRecord = uint32_t(parent & 0xFFFFFFFFull);
    f.parentSequence = uint16_t(parent >> 48);
    f.creationTime = LoadLE64(v + 8);
    f.modificationTime = LoadLE64(v + 16);
    f.allocatedSize = int64_t(LoadLE64(v + 40));
    f.dataSize = int64_t(LoadLE64(v + 48));
    f.fileAttributes = LoadLE32(v + 56);
    const size_t nameLen = v[64];
    f.nameSpace = v[65];
    if (nameLen == 0 || 66 + 2 * nameLen > len)
        return f;
    f.name = Utf16Name(v + 66, nameLen);
    f.valid = true;
    return f;
}

StandardInfo ParseStandardInfo(const uint8_t* v, size_t len)
{
    StandardInfo s;
    if (!v || len < 36)
        return s;
    s.creationTime = LoadLE64(v);
    s.modificationTime = LoadLE64(v + 8);
    s.fileAttributes = LoadLE32(v + 32);
    s.valid = true;
    return s;
}

// Each run is a header byte, a length and a signed cluster offset; the header's low nibble gives
// the width of the length, the high one that of the offset. Bytes 21 18 34 56 00 decode to 0x18 =
// 24 clusters at cluster 0x5634, then the end. *complete is set only by the zero byte; on damage
// the runs before it are returned with *complete false.
std::vector<RunEntry> DecodeRunList(const uint8_t* data, size_t len, uint64_t startVcn, uint64_t clusterLimit,
                                    bool* complete)
{
    std::vector<RunEntry> runs;
    if (complete)
        *complete = false;
    if (!data)
        return runs;
    size_t pos = 0;
    // Offsets are relative to the previous run that had one, so lcn carries over from run to run
    // and sparse runs leave it alone.
    int64_t lcn = 0;
    uint64_t vcn = startVcn;
    while (pos < len) {
        const uint8_t header = data[pos];
        if (header == 0) {
            if (complete)
                *complete = true;
            break;
        }
        const size_t lenWidth = header & 0x0F;
        const size_t offWidth = header >> 4;
        if (lenWidth == 0 || lenWidth > 8 || offWidth > 8 || pos + 1 + lenWidth + offWidth > len)
            break;
        uint64_t length = 0;
        for (size_t i = 0; i < lenWidth; ++i)
            length |= uint64_t(data[pos + 1 + i]) << (8 * i);
        if (length == 0 || length > (uint64_t(1) << 48) || vcn + length < vcn)
            break;
        RunEntry run;
        run.vcn = vcn;
        run.length = length;
        // No offset bytes means a sparse run: it takes up VCNs but has no place on the volume,
        // marked by -1.
        if (offWidth == 0) {
            run.lcn = -1;
        } else {
            uint64_t raw = 0;
            for (size_t i = 0; i < offWidth; ++i)
                raw |= uint64_t(data[pos + 1 + lenWidth + i]) << (8 * i);
            int64_t delta;
            // Sign extension: a one-byte offset F0 has its top bit set and becomes -16, so a run
            // after cluster 100 starts at 84. Eight-byte offsets are already full width, and
            // shifting by 64 would be undefined.
            if (offWidth < 8 && (raw >> (8 * offWidth - 1)) & 1)
                delta = int64_t(raw | (~uint64_t(0) << (8 * offWidth)));
            else
                delta = int64_t(raw);
            // Cluster numbers stay below 2^48; anything else is damage.
            if ((delta > 0 && lcn > (int64_t(1) << 48) - delta) || (delta < 0 && lcn + delta < 0))
                break;
            lcn += delta;
            // Comparing length with the room left avoids an overflow in lcn + length. A
            // clusterLimit of 0 turns the check off.
            if (clusterLimit && (uint64_t(lcn) >= clusterLimit || length > clusterLimit - uint64_t(lcn)))
                break;
            run.lcn = lcn;
        }
        runs.push_back(run);
        vcn += length;
        pos += 1 + lenWidth + offWidth;
    }
    return runs;
}

// Sparse runs count too, so this is the length in VCNs, not the space taken on the volume.
uint64_t CountRunListClusters(const std::vector<RunEntry>& runs)
{
    uint64_t n = 0;
    for (const RunEntry& r : runs)
        n += r.length;
    return n;
}

// Needs runs sorted by VCN. The search finds the first run that starts after vcn, so the one
// before it is the only candidate; a vcn in a gap or past the end gives null. The pointer leads
// into runs.
const RunEntry* RunHoldingVcn(const std::vector<RunEntry>& runs, uint64_t vcn)
{
    auto it = std::upper_bound(runs.begin(), runs.end(), vcn, [](uint64_t v, const RunEntry& r) { return v < r.vcn; });
    if (it == runs.begin() || vcn >= (it - 1)->vcn + (it - 1)->length)
        return nullptr;
    return &*(it - 1);
}

std::vector<AttributeListEntry> ParseAttributeList(const uint8_t* data, size_t len)
{
    std::vector<AttributeListEntry> out;
    size_t pos = 0;
    while (data && pos + 26 <= len) {
        const uint16_t elen = LoadLE16(data + pos + 4);
        // At least 26 bytes per entry guarantees progress; a bad length ends the list but keeps
        // the entries already read.
        if (elen < 26 || pos + elen > len)
            break;
        AttributeListEntry e;
        e.type = LoadLE32(data + pos);
        const uint8_t nameLen = data[pos + 6];
        const uint8_t nameOff = data[pos + 7];
        e.startVcn = LoadLE64(data + pos + 8);
        e.record = uint32_t(LoadLE64(data + pos + 16) & 0xFFFFFFFFull);
        e.attributeId = LoadLE16(data + pos + 24);
        if (nameLen && size_t(nameOff) + 2u * nameLen <= elen)
            e.name = Utf16Name(data + pos + nameOff, nameLen);
        out.push_back(e);
        pos += elen;
    }
    return out;
}

std::vector<IndexEntry> ParseIndexEntries(const uint8_t* node, size_t len)
{
    std::vector<IndexEntry> out;
    if (!node || len < 16)
        return out;
    // Both offsets count from the node header, not from the start of the block. total is then cut
    // to len, so a clipped block still yields the entries before the cut.
    const uint32_t first = LoadLE32(node);
    const uint32_t total = LoadLE32(node + 4);
    size_t pos = first;
    const size_t end = std::min<size_t>(total, len);
    while (pos + 16 <= end) {
        const uint8_t* e = node + pos;
        const uint16_t elen = LoadLE16(e + 8);
        const uint16_t keyLen = LoadLE16(e + 10);
        const uint16_t flags = LoadLE16(e + 12);
        if (flags & 2)
            break; // the last entry carries no key
        if (elen < 16 || pos + elen > end || size_t(16) + keyLen > elen)
            break;
        IndexEntry ie;
        const uint64_t ref = LoadLE64(e);
        ie.record = uint32_t(ref & 0xFFFFFFFFull);
        ie.sequence = uint16_t(ref >> 48);
        ie.fileName = ParseFileName(e + 16, keyLen);
        // An entry whose key is no readable file name is left out, but the walk goes on, as its
        // length was sound.
        if (ie.fileName.valid)
            out.push_back(ie);
        pos += elen;
    }
    return out;
}

// Repairs block in place. The node header follows 24 bytes of block header, so at least one usable
// byte must lie beyond them.
std::vector<IndexEntry> ParseIndexBlock(uint8_t* block, size_t len)
{
    size_t usable = 0;
    if (!block || len < 512 || std::memcmp(block, "INDX", 4) != 0
        || ApplyFixup(block, len, &usable) == FixupResult::Rejected || usable <= 24)
        return {};
    return ParseIndexEntries(block + 24, usable - 24);
}

// Returns the number of bytes written, or -1 on damage, when dst may already be partly filled. It
// ends at a zero chunk header, at the end of the input or when dst is full.
int64_t DecompressLznt1(const uint8_t* src, size_t srcLen, uint8_t* dst, size_t dstCap)
{
    size_t in = 0, out = 0;
    while (in + 2 <= srcLen && out < dstCap) {
        const uint16_t header = LoadLE16(src + in);
        if (header == 0)
            break;
        in += 2;
        // The low 12 bits hold the length less one, and the top bit marks compression: 0xB003 is a
        // compressed chunk with 4 bytes of data.
        const size_t chunkLen = size_t(header & 0x0FFF) + 1;
        if (in + chunkLen > srcLen)
            return -1;
        const uint8_t* chunk = src + in;
        const size_t chunkStart = out;
        const size_t chunkCap = std::min<size_t>(dstCap, chunkStart + 4096);
        if (!(header & 0x8000)) {
            const size_t n = std::min(chunkLen, chunkCap - out);
            std::memcpy(dst + out, chunk, n);
            out += n;
        } else {
            size_t p = 0;
            while (p < chunkLen && out < chunkCap) {
                const uint8_t tags = chunk[p++];
                // Tag bits are used from the lowest up: a clear bit is one literal byte, a set bit
                // a two-byte back reference.
                for (int bit = 0; bit < 8 && p < chunkLen && out < chunkCap; ++bit) {
                    if (!(tags & (1u << bit))) {
                        dst[out++] = chunk[p++];
                        continue;
                    }
                    if (p + 2 > chunkLen)
                        return -1;
                    const uint16_t token = LoadLE16(chunk + p);
                    p += 2;
                    // The split between displacement and length moves with
                    // the position inside the chunk.
                    const size_t pos = out - chunkStart;
                    uint32_t lengthMask = 0x0FFF;
                    uint32_t shift = 12;
                    // Up to position 16 the token has 12 length bits and 4 displacement bits; each
                    // doubling moves one bit over, so position 17 has 11 and 5. At position 16,
                    // token 0x2003 means length 6, 3 bytes back. The pos > 0 test stops the walk
                    // when pos - 1 has wrapped.
                    for (size_t i = pos - 1; pos > 0 && i >= 0x10; i >>= 1) {
                        lengthMask >>= 1;
                        --shift;
                    }
                    const size_t length = (token & lengthMask) + 3;
                    const size_t back = (size_t(token) >> shift) + 1;
                    // References may not reach before the start of their own chunk, so the first
                    // item of a chunk must be a literal.
                    if (pos == 0 || back > pos)
                        return -1;
                    // Copied byte by byte because source and target may overlap: 1 back with
                    // length 6 repeats the last byte six times, which memcpy would not do
                    // reliably.
                    for (size_t k = 0; k < length && out < chunkCap; ++k, ++out)
                        dst[out] = dst[out - back];
                }
            }
        }
        in += chunkLen;
        // Only the last chunk of a unit may decompress to less than 4096
        // bytes; a short chunk before others is padded with zeros so that the
        // chunks after it keep their places.
        if (out - chunkStart < 4096 && in + 2 <= srcLen && LoadLE16(src + in) != 0) {
            const size_t padEnd = std::min<size_t>(dstCap, chunkStart + 4096);
            std::memset(dst + out, 0, padEnd - out);
            out = padEnd;
        }
    }
    return int64_t(out);
}

// Converts 100-nanosecond ticks since 1601 to whole seconds since 1970; earlier dates come out
// negative. A time of 0 means unset and stays 0 instead of becoming a date in 1601.
int64_t FileTimeToUnix(uint64_t t)
{
    if (t == 0)
        return 0;
    return int64_t(t / 10000000ull) - 11644473600ll;
}

} // namespace ntfs
