/*
 * Decodes raw exFAT boot sectors and directory bytes into plain structures, working only on
 * buffers the caller has already read. A boot sector yields a geometry after its fields have been
 * checked against one another, while the checksum over the whole boot region is a separate test
 * that needs the sector size. Directory bytes are walked in 32-byte steps, and each file entry is
 * handed to a set parser that accepts or refuses the set as a whole. Nothing is kept between
 * calls; results go into return values and the structures passed in.
 */
#include "recovery/fs/fat/ExFatOnDisk.h"

#include "platform/Endian.h"
#include "recovery/fs/shared/SafeNames.h"

#include <algorithm>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace fatfs {

// The checks run from signature to shifts, FAT, heap and root, because each one relies on values
// the earlier ones have bounded. The verdict names the first check that failed. The boot checksum
// is not looked at here.
ExFatBootVerdict ParseExFatBootSector(const uint8_t* s, size_t len, ExFatGeometry* out)
{
    if (!s || len < 512 || !out || std::memcmp(s + 3, "EXFAT   ", 8) != 0)
        return ExFatBootVerdict::NotExFat;
    // Fields gather in a local geometry that is copied out only at the end, so a refused sector
    // leaves the caller's structure untouched.
    ExFatGeometry g;
    const unsigned bpsShift = s[108];
    const unsigned spcShift = s[109];
    // Bounding both shifts first keeps the shifts below defined and limits a cluster to 32 MiB:
    // with 512-byte sectors (shift 9) the cluster shift may reach 16.
    if (bpsShift < 9 || bpsShift > 12 || spcShift > 25 - bpsShift)
        return ExFatBootVerdict::BadShifts;
    g.bytesPerSector = 1u << bpsShift;
    g.sectorsPerCluster = 1u << spcShift;
    g.volumeLength = LoadLE64(s + 72);
    g.fatOffset = LoadLE32(s + 80);
    g.fatLength = LoadLE32(s + 84);
    g.clusterHeapOffset = LoadLE32(s + 88);
    g.clusterCount = LoadLE32(s + 92);
    g.rootCluster = LoadLE32(s + 96);
    g.volumeFlags = LoadLE16(s + 106);
    g.numberOfFats = s[110];
    if (g.numberOfFats < 1 || g.numberOfFats > 2)
        return ExFatBootVerdict::BadFatRegion;
    // The main and backup boot regions take 12 sectors each, so a FAT cannot start before sector
    // 24.
    if (g.volumeLength == 0 || g.fatOffset < 24 || g.fatLength == 0)
        return ExFatBootVerdict::BadFatRegion;
    const uint64_t fatEnd = uint64_t(g.fatOffset) + uint64_t(g.fatLength) * g.numberOfFats;
    if (fatEnd > g.volumeLength)
        return ExFatBootVerdict::BadFatRegion;
    // Clusters are numbered from 2, so the largest count allowed gives 0xFFFFFFF6 as the last
    // cluster, just below the FAT's bad-cluster mark 0xFFFFFFF7.
    if (g.clusterCount == 0 || g.clusterCount > 0xFFFFFFF5u)
        return ExFatBootVerdict::BadHeap;
    // The FAT must hold an entry for every cluster.
    if ((uint64_t(g.clusterCount) + 2) * 4 > uint64_t(g.fatLength) * g.bytesPerSector)
        return ExFatBootVerdict::BadFatRegion;
    if (g.clusterHeapOffset < fatEnd)
        return ExFatBootVerdict::BadHeap;
    // The product is formed in 64 bits, since a large cluster count times the sectors per cluster
    // can exceed 32 bits.
    const uint64_t heapEnd = uint64_t(g.clusterHeapOffset) + uint64_t(g.clusterCount) * g.sectorsPerCluster;
    if (heapEnd > g.volumeLength)
        return ExFatBootVerdict::BadHeap;
    if (g.rootCluster < 2 || g.rootCluster > g.MaxCluster())
        return ExFatBootVerdict::BadRoot;
    *out = g;
    return ExFatBootVerdict::Plausible;
}

const char* ExFatBootVerdictText(ExFatBootVerdict verdict)
{
    switch (verdict) {
    case ExFatBootVerdict::Plausible: return "plausible";
    case ExFatBootVerdict::NotExFat: return "no exFAT boot sector";
    case ExFatBootVerdict::BadShifts: return "bad sector or cluster size";
    case ExFatBootVerdict::BadFatRegion: return "bad FAT region";
    case ExFatBootVerdict::BadHeap: return "bad cluster heap";
    case ExFatBootVerdict::BadRoot: return "bad root cluster";
    }
    return "?";
}

// Rotates the sum right by one bit before adding each byte of the first 11 sectors. Bytes 106, 107
// (volume flags) and 112 (percent in use) are left out because they change in normal use without
// the checksum being rewritten.
uint32_t ExFatBootChecksum(const uint8_t* region, size_t sectorSize)
{
    uint32_t sum = 0;
    const size_t n = sectorSize * 11;
    for (size_t i = 0; i < n; ++i) {
        if (i == 106 || i == 107 || i == 112)
            continue;
        sum = ((sum & 1) ? 0x80000000u : 0) + (sum >> 1) + region[i];
    }
    return sum;
}

// The twelfth sector repeats the checksum as 32-bit values, and every copy must match. With
// 512-byte sectors the sum covers bytes 0 to 5631 and the copies fill 5632 to 6143, so a wrong
// sector size makes a good region fail.
bool ExFatBootRegionValid(const uint8_t* region, size_t len, size_t sectorSize)
{
    if (!region || sectorSize < 512 || len < sectorSize * 12)
        return false;
    const uint32_t sum = ExFatBootChecksum(region, sectorSize);
    const uint8_t* check = region + sectorSize * 11;
    for (size_t i = 0; i + 4 <= sectorSize; i += 4)
        if (LoadLE32(check + i) != sum)
            return false;
    return true;
}

// Bytes 2 and 3 hold the stored checksum itself and are skipped. The caller must pass the entries
// with their in-use bits set, as they were when the sum was stored.
uint16_t ExFatSetChecksum(const uint8_t* set, size_t entries)
{
    uint16_t sum = 0;
    const size_t n = entries * 32;
    for (size_t i = 0; i < n; ++i) {
        if (i == 2 || i == 3)
            continue;
        sum = uint16_t(((sum & 1) ? 0x8000 : 0) + (sum >> 1) + set[i]);
    }
    return sum;
}

// Hashes the upper-cased name, low byte of each character first. Without a table only a to z are
// folded; characters beyond the table's end stay as they are. For "a", folded to 0x41, the low
// byte gives 0x0041 and the zero high byte then gives 0x8020.
uint16_t ExFatNameHash(const char16_t* name, size_t len, const uint16_t* upcase, size_t upcaseLen)
{
    uint16_t hash = 0;
    for (size_t i = 0; i < len; ++i) {
        uint16_t c = name[i];
        if (upcase && c < upcaseLen)
            c = upcase[c];
        else if (!upcase && c >= 'a' && c <= 'z')
            c = uint16_t(c - 32);
        const uint8_t bytes[2] = {uint8_t(c), uint8_t(c >> 8)};
        for (uint8_t b : bytes)
            hash = uint16_t(((hash & 1) ? 0x8000 : 0) + (hash >> 1) + b);
    }
    return hash;
}

namespace {

// Result of reading one entry set at a position.
struct SetParse {
    bool ok = false;
    size_t entries = 0; // entries the set takes when ok
    ExFatDirItem item;
    bool badChecksum = false;
};

SetParse ParseSetAt(const uint8_t* buf, size_t len, size_t off, const ExFatDirOptions& opt)
{
    SetParse r;
    const uint8_t* p = buf + off;
    const bool deleted = (p[0] & 0x80) == 0;
    const unsigned secondaries = p[1];
    // A stream entry and 1 to 17 name entries make 2 to 18 secondaries; 17 entries of 15
    // characters hold the longest name, 255. The bound also keeps the set within the 19-entry copy
    // below.
    if (secondaries < 2 || secondaries > 18)
        return r;
    const size_t entries = size_t(secondaries) + 1;
    if (off + entries * 32 > len)
        return r;
    // Every entry of one set shares the in-use state of its file entry.
    uint8_t copy[19 * 32];
    std::memcpy(copy, p, entries * 32);
    for (size_t k = 0; k < entries; ++k) {
        const uint8_t t = copy[k * 32];
        if (((t & 0x80) == 0) != deleted)
            return r;
        // Deletion clears only the top bit of each type byte, so setting it again in the copy lets
        // live and deleted sets share the checksum and type tests below.
        copy[k * 32] = uint8_t(t | 0x80);
    }
    const uint8_t* stream = copy + 32;
    if (stream[0] != 0xC0)
        return r;
    if (ExFatSetChecksum(copy, entries) != LoadLE16(copy + 2)) {
        r.badChecksum = true;
        return r;
    }
    ExFatDirItem& it = r.item;
    it.deleted = deleted;
    it.entryOffset = uint32_t(off);
    it.attributes = LoadLE16(copy + 4);
    it.created = LoadLE32(copy + 8);
    it.modified = LoadLE32(copy + 12);
    it.accessed = LoadLE32(copy + 16);
    it.secondaryFlags = stream[1];
    const unsigned nameLength = stream[3];
    it.validLength = LoadLE64(stream + 8);
    it.firstCluster = LoadLE32(stream + 20);
    it.dataLength = LoadLE64(stream + 24);
    if (nameLength == 0 || it.validLength > it.dataLength)
        return r;
    // Rounds up to whole name entries: 15 characters need one, 16 need two. A set may have more
    // secondaries than the stream and name need, but not fewer.
    const size_t nameEntries = (nameLength + 14) / 15;
    if (nameEntries + 2 > entries)
        return r;
    char16_t name[255 + 15];
    size_t n = 0;
    for (size_t k = 0; k < nameEntries; ++k) {
        const uint8_t* e = copy + (2 + k) * 32;
        if (e[0] != 0xC1)
            return r;
        for (int c = 0; c < 15; ++c)
            name[n++] = char16_t(LoadLE16(e + 2 + 2 * c));
    }
    // An empty file may carry any first cluster, so the range matters only when there is data. A
    // maxCluster of 0 turns the upper limit off.
    if (it.dataLength != 0 && (it.firstCluster < 2 || (opt.maxCluster && it.firstCluster > opt.maxCluster)))
        return r;
    it.name = SafeNameFromUtf16(name, nameLength);
    r.ok = true;
    r.entries = entries;
    return r;
}

} // namespace

// Statistics are reset on every call, but rootInfo is only added to, so a root read in several
// pieces can fill it gradually.
std::vector<ExFatDirItem> ParseExFatDirectory(const uint8_t* buf, size_t len, const ExFatDirOptions& opt,
                                              ExFatDirStats* stats, ExFatRootInfo* rootInfo)
{
    std::vector<ExFatDirItem> items;
    ExFatDirStats local;
    ExFatDirStats& st = stats ? *stats : local;
    st = ExFatDirStats();
    if (!buf)
        return items;
    size_t off = 0;
    while (off + 32 <= len) {
        const uint8_t* e = buf + off;
        const uint8_t type = e[0];
        if (type == 0) {
            // A zero type ends a live directory. With stopAtEnd off the walk goes on, which
            // reaches old sets lying behind the end mark.
            if (opt.stopAtEnd) {
                st.endSeen = true;
                break;
            }
            off += 32;
            continue;
        }
        if (type == 0x81 || type == 0x82 || type == 0x83) {
            if (rootInfo) {
                // The first bitmap entry with a nonzero cluster is kept, so a second bitmap does
                // not replace it; for the up-case table and the label the last entry counts.
                if (type == 0x81 && rootInfo->bitmapCluster == 0) {
                    rootInfo->bitmapCluster = LoadLE32(e + 20);
                    rootInfo->bitmapLength = LoadLE64(e + 24);
                } else if (type == 0x82) {
                    rootInfo->upcaseCluster = LoadLE32(e + 20);
                    rootInfo->upcaseLength = LoadLE64(e + 24);
                } else if (type == 0x83) {
                    const unsigned count = std::min<unsigned>(e[1], 11);
                    char16_t label[11];
                    for (unsigned i = 0; i < count; ++i)
                        label[i] = char16_t(LoadLE16(e + 2 + 2 * i));
                    rootInfo->label = SafeNameFromUtf16(label, count);
                }
            }
            off += 32;
            continue;
        }
        if ((type & 0x7F) == 0x05 && (type == 0x85 || opt.includeDeleted)) {
            SetParse r = ParseSetAt(buf, len, off, opt);
            if (r.ok) {
                items.push_back(std::move(r.item));
                off += r.entries * 32;
                continue;
            }
            if (r.badChecksum)
                ++st.badChecksums;
            ++st.skipped;
            // Moves on by one entry rather than by the claimed set size, since a damaged count
            // could otherwise jump over a good set that follows.
            off += 32;
            continue;
        }
        // Secondary entries of a set already read or passed over, deleted
        // volume entries, vendor entries and garbage.
        if (type & 0x80) {
            const uint8_t t = type & 0x7F;
            if (t != 0x40 && t != 0x41 && t != 0x60 && t != 0x61 && t != 0x20 && t != 0x21)
                ++st.skipped;
        }
        off += 32;
    }
    return items;
}

// One unknown type byte at a 32-byte step rejects the buffer. At least one stream or name entry,
// live or deleted, is also required, so zeroed clusters and lone file entries do not pass.
bool LooksLikeExFatDirectory(const uint8_t* buf, size_t len)
{
    if (!buf || len < 32)
        return false;
    size_t empty = 0;
    size_t counted = 0;
    const size_t entries = len / 32;
    for (size_t i = 0; i < entries; ++i) {
        switch (buf[i * 32]) {
        case 0x00: ++empty; break;
        case 0xC0: case 0xC1: case 0x40: case 0x41: ++counted; break;
        case 0x81: case 0x82: case 0x83: case 0x85: case 0x05: break;
        default: return false;
        }
    }
    return empty < entries && counted > 0;
}

} // namespace fatfs
