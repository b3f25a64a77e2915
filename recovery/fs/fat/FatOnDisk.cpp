/*
 * Turns raw boot sector and FAT bytes into checked geometry and cluster links. ParseFatBootSector
 * works out where the areas lie and how wide a FAT entry is, and that FatKind then steers the
 * entry functions. FatEntryCapacity tells how many entries a buffer holds, which bounds both the
 * parsed cluster count and the loop of CountBadFatEntries. No state is kept between calls, so the
 * caller must pass the same kind and buffer length throughout.
 */
#include "recovery/fs/fat/FatOnDisk.h"

#include "platform/Endian.h"

#include <algorithm>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;

namespace fatfs {

static bool FatOnDiskIsPowerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

// Tests run from single fields to values derived from them, so each division has a divisor already
// known to be nonzero. The geometry is built in a local and copied out only at the end; on any
// other verdict *out keeps its old content.
BootVerdict ParseFatBootSector(const uint8_t* s, size_t len, uint64_t volumeBytes, FatGeometry* out)
{
    if (!s || len < 512 || !out)
        return BootVerdict::NotFat;
    FatGeometry g;
    g.bytesPerSector = LoadLE16(s + 11);
    // A sector with both fields zero counts as having no parameter block, rather than as a FAT
    // with a bad sector size.
    if (g.bytesPerSector == 0 && LoadLE16(s + 14) == 0)
        return BootVerdict::NotFat;
    if (g.bytesPerSector < 512 || g.bytesPerSector > 4096 || !FatOnDiskIsPowerOfTwo(g.bytesPerSector))
        return BootVerdict::BadSectorSize;
    g.sectorsPerCluster = s[13];
    if (!FatOnDiskIsPowerOfTwo(g.sectorsPerCluster) || g.sectorsPerCluster > 128)
        return BootVerdict::BadClusterSize;
    g.reservedSectors = LoadLE16(s + 14);
    if (g.reservedSectors == 0)
        return BootVerdict::BadReserved;
    g.numberOfFats = s[16];
    if (g.numberOfFats < 1 || g.numberOfFats > 2)
        return BootVerdict::BadFatCount;
    g.rootEntries = LoadLE16(s + 17);
    g.media = s[21];
    const uint32_t fat16 = LoadLE16(s + 22);
    // The 16-bit field wins when it is set; zero sends the reader to the 32-bit one. The sector
    // count below follows the same rule.
    g.fatSectors = fat16 ? fat16 : LoadLE32(s + 36);
    if (g.fatSectors == 0)
        return BootVerdict::BadFatSize;
    const uint32_t total16 = LoadLE16(s + 19);
    g.totalSectors = total16 ? total16 : LoadLE32(s + 32);
    // A volumeBytes of 0 means the size is unknown and sets no limit. Otherwise the cut comes
    // before the tests below, so they judge the sectors that can really be there.
    if (volumeBytes != 0) {
        const uint64_t available = volumeBytes / g.bytesPerSector;
        if (g.totalSectors == 0 || g.totalSectors > available)
            g.totalSectors = available;
    }
    if (g.totalSectors == 0)
        return BootVerdict::BadTotalSectors;
    // One FAT copy may not fill a tenth of the volume: with 1000 sectors, 99 pass and 100 are
    // refused. Volumes of up to 100 sectors are exempt.
    if (uint64_t(g.fatSectors) * 10 >= g.totalSectors && g.totalSectors > 100)
        return BootVerdict::BadFatSize;
    // Rounded up to whole sectors: 224 entries of 32 bytes are 7168 bytes, so 14 sectors of 512.
    // With 1 reserved sector and two FATs of 9, dataStart becomes 1 + 18 + 14 = 33.
    g.rootDirSectors = uint32_t((uint64_t(g.rootEntries) * 32 + g.bytesPerSector - 1) / g.bytesPerSector);
    g.dataStart = uint64_t(g.reservedSectors) + uint64_t(g.numberOfFats) * g.fatSectors + g.rootDirSectors;
    if (g.dataStart >= g.totalSectors)
        return BootVerdict::BadTotalSectors;
    const uint64_t clusters = (g.totalSectors - g.dataStart) / g.sectorsPerCluster;
    if (clusters == 0 || clusters > 0x0FFFFFF5)
        return BootVerdict::BadTotalSectors;
    g.clusterCount = uint32_t(clusters);
    // Without a 16-bit FAT size and a fixed root directory the volume is FAT32 however few
    // clusters it has; only otherwise does the count decide.
    if (fat16 == 0 && g.rootEntries == 0)
        g.kind = FatKind::Fat32;
    else if (g.clusterCount < 4085)
        g.kind = FatKind::Fat12;
    else if (g.clusterCount < 65525)
        g.kind = FatKind::Fat16;
    else
        g.kind = FatKind::Fat32;
    // The FAT must describe every cluster it claims; a shorter FAT limits the
    // clusters that can be followed.
    const uint32_t capacity = FatEntryCapacity(size_t(std::min<uint64_t>(uint64_t(g.fatSectors) * g.bytesPerSector, 0x40000000ull)), g.kind);
    if (capacity < 3)
        return BootVerdict::BadFatSize;
    // Entries 0 and 1 describe no cluster, hence the 2: a capacity of 341 leaves 339 clusters, the
    // last being 340. The kind was chosen from the full count, so this cut can't change it.
    if (uint64_t(g.clusterCount) + 2 > capacity)
        g.clusterCount = capacity - 2;
    if (g.kind == FatKind::Fat32) {
        g.rootCluster = LoadLE32(s + 44);
        if (g.rootCluster < 2 || g.rootCluster > g.MaxCluster())
            return BootVerdict::BadRootCluster;
    }
    *out = g;
    return BootVerdict::Plausible;
}

const char* BootVerdictText(BootVerdict verdict)
{
    switch (verdict) {
    case BootVerdict::Plausible: return "plausible";
    case BootVerdict::NotFat: return "no FAT boot sector";
    case BootVerdict::BadSectorSize: return "bad sector size";
    case BootVerdict::BadClusterSize: return "bad cluster size";
    case BootVerdict::BadReserved: return "no reserved sectors";
    case BootVerdict::BadFatCount: return "bad number of FATs";
    case BootVerdict::BadFatSize: return "bad FAT size";
    case BootVerdict::BadTotalSectors: return "bad sector count";
    case BootVerdict::BadRootCluster: return "bad root cluster";
    }
    return "?";
}

uint32_t FatEndOfChain(FatKind kind)
{
    switch (kind) {
    case FatKind::Fat12: return 0xFF8;
    case FatKind::Fat16: return 0xFFF8;
    case FatKind::Fat32: return 0x0FFFFFF8;
    }
    return 0x0FFFFFF8;
}

uint32_t FatBadCluster(FatKind kind) { return FatEndOfChain(kind) - 1; }

uint32_t FatEntryCapacity(size_t len, FatKind kind)
{
    switch (kind) {
    case FatKind::Fat12: return uint32_t(std::min<uint64_t>(uint64_t(len) * 2 / 3, 0xFFFFFFFFu));
    case FatKind::Fat16: return uint32_t(len / 2);
    case FatKind::Fat32: return uint32_t(len / 4);
    }
    return 0;
}

uint32_t FatEntry(const uint8_t* fat, size_t len, FatKind kind, uint32_t n)
{
    if (!fat)
        return 0xFFFFFFFFu;
    switch (kind) {
    case FatKind::Fat12: {
        // Two entries share three bytes. Entry 2 starts at byte 3 and takes the low 12 bits; entry
        // 3 starts at byte 4 and takes the high 12.
        const uint64_t off = uint64_t(n) * 3 / 2;
        if (off + 1 >= len)
            return 0xFFFFFFFFu;
        const uint16_t w = LoadLE16(fat + off);
        return (n & 1) ? (w >> 4) : (w & 0x0FFF);
    }
    case FatKind::Fat16: {
        const uint64_t off = uint64_t(n) * 2;
        if (off + 2 > len)
            return 0xFFFFFFFFu;
        return LoadLE16(fat + off);
    }
    case FatKind::Fat32: {
        const uint64_t off = uint64_t(n) * 4;
        if (off + 4 > len)
            return 0xFFFFFFFFu;
        // The top four bits aren't part of the cluster number. Masking them also keeps a real
        // entry from equalling the 0xFFFFFFFF that means outside.
        return LoadLE32(fat + off) & 0x0FFFFFFF;
    }
    }
    return 0xFFFFFFFFu;
}

bool FatHasMediaSignature(const uint8_t* fatStart, size_t len)
{
    return fatStart && len >= 3 && fatStart[0] >= 0xF0 && fatStart[1] == 0xFF && fatStart[2] == 0xFF;
}

uint32_t CountBadFatEntries(const uint8_t* fat, size_t len, FatKind kind, uint32_t maxCluster)
{
    const uint32_t capacity = FatEntryCapacity(len, kind);
    const uint32_t last = std::min<uint64_t>(capacity, uint64_t(maxCluster) + 1) ;
    const uint32_t eoc = FatEndOfChain(kind);
    const uint32_t bad = FatBadCluster(kind);
    uint32_t errors = 0;
    for (uint32_t n = 2; n < last; ++n) {
        const uint32_t v = FatEntry(fat, len, kind, n);
        if (v == 0 || v >= eoc || v == bad)
            continue;
        // A link to cluster 1 counts as an error too. With maxCluster 100, both 1 and 101 are
        // counted, while 0 was skipped above as free.
        if (v < 2 || v > maxCluster)
            ++errors;
    }
    return errors;
}

} // namespace fatfs
