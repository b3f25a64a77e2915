/*
 * Rebuilds volume geometry from the header of a saved scan, in two stages. The Read functions only
 * decode little-endian fields into a plain record, and the FromSaved functions then test that
 * record and derive the geometry, refusing with a translated reason. The restoring reader may
 * replace the saved sector unit with that of the disk it found and derive the geometry a second
 * time, so the result must depend on the record alone. RestoredSourcePath finally picks what to
 * open for reading.
 */
#include "recovery/fs/fat/FatScanRestore.h"

#include "platform/Endian.h"

#include <QCoreApplication>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace fatfs {

namespace {

// Volumes beyond 2^48 sectors do not exist; the bound keeps every byte
// offset computed from saved values inside 64 bits.
constexpr uint64_t kMaxSavedSectors = 1ull << 48;

bool FatScanRestoreIsPowerOfTwo(uint64_t v) { return v != 0 && (v & (v - 1)) == 0; }

// Returns false so that a failed test can set its reason and leave in one statement. The reason is
// optional: why may be null.
bool Refuse(QString* why, const char* text)
{
    if (why)
        *why = QCoreApplication::translate("FatScanRestore", text);
    return false;
}

} // namespace

// Checks only that the buffer holds a whole header; values are taken as they stand and must pass
// FatGeometryFromSaved before use. On failure *out is untouched.
bool ReadFatScanHeader(const uint8_t* header, size_t len, RestoredFatScan* out)
{
    if (!header || !out || len < sizeof(FatScanHeader))
        return false;
    FatScanHeader h;
    // Copying avoids reading the structure through a byte pointer that may not be aligned for it.
    std::memcpy(&h, header, sizeof h);
    RestoredFatScan r;
    r.driveNumber = h.driveNumber;
    r.fatSectors = LoadLE32(h.fatSectors);
    r.rootCluster = LoadLE32(h.rootCluster);
    r.usedClusterMapSize = LoadLE32(h.usedClusterMapSize);
    r.unit = LoadLE32(h.unit);
    r.sectorsPerCluster = h.sectorsPerCluster;
    r.fatType = h.fatType;
    r.fatCopyInUse = h.fatCopyInUse;
    r.reservedSectors = LoadLE32(h.reservedSectors);
    r.rootDirSectors = LoadLE32(h.rootDirSectors);
    r.ntfsClusterSize = LoadLE16(h.ntfsClusterSize);
    r.sourceIsFile = h.common.sourceIsFile;
    r.volumeStart = LoadLE64(h.common.volumeStart);
    r.lastSector = LoadLE64(h.common.lastSector);
    r.sectorCount = LoadLE64(h.common.sectorCount);
    r.source = savedscan::SavedSourceOf(h.common);
    r.sourcePath = r.source.imagePath;
    *out = r;
    return true;
}

bool ReadExFatScanHeader(const uint8_t* header, size_t len, RestoredExFatScan* out)
{
    if (!header || !out || len < sizeof(ExFatScanHeader))
        return false;
    ExFatScanHeader h;
    std::memcpy(&h, header, sizeof h);
    RestoredExFatScan r;
    r.driveNumber = h.driveNumber;
    r.fatLength = LoadLE32(h.fatLength);
    r.rootCluster = LoadLE32(h.rootCluster);
    r.savedValue = LoadLE32(h.savedValue);
    r.heapOffset = LoadLE32(h.heapOffset);
    r.sectorFactor = LoadLE32(h.sectorFactor);
    r.fatRemainsSpc = h.fatRemainsSpc;
    r.fsSubCode = h.fsSubCode;
    r.fatCopyInUse = h.fatCopyInUse;
    // The offset is signed, so a stored 0xFFFFFFFF becomes -1 and is caught by the test for values
    // of 0 or less.
    r.fatOffset = int32_t(LoadLE32(h.fatOffset));
    r.sectorsPerCluster = LoadLE16(h.sectorsPerCluster);
    r.sourceIsFile = h.common.sourceIsFile;
    r.volumeStart = LoadLE64(h.common.volumeStart);
    r.lastSector = LoadLE64(h.common.lastSector);
    r.sectorCount = LoadLE64(h.common.sectorCount);
    r.clusterCount = LoadLE32(h.common.exfatClusterCount);
    r.ntfsClusterSectors = LoadLE16(h.ntfsClusterSectors);
    r.source = savedscan::SavedSourceOf(h.common);
    r.sourcePath = r.source.imagePath;
    *out = r;
    return true;
}

// There are three outcomes: false with a reason, true with a geometry, and true with *hasGeometry
// false, where *geo is left alone. Callers must look at *hasGeometry before using *geo.
bool FatGeometryFromSaved(const RestoredFatScan& s, FatGeometry* geo, bool* hasGeometry, QString* why)
{
    *hasGeometry = false;
    // The unit counts 512-byte steps per sector, with 0 read as 1. The allowed values 1, 2, 4 and
    // 8 give sectors of 512 to 4096 bytes.
    const uint32_t unit = s.unit == 0 ? 1 : s.unit;
    if (unit > 8 || !FatScanRestoreIsPowerOfTwo(unit))
        return Refuse(why, "The saved sector size is not possible.");
    // With sectors of at most 4096 bytes, positions below 2^48 stay below 2^60 bytes, so the
    // caller can multiply without overflow. This precedes the early return below because a scan
    // without geometry still has its position used.
    if (s.volumeStart >= kMaxSavedSectors || s.sectorCount >= kMaxSavedSectors)
        return Refuse(why, "The saved volume position is not possible.");
    if (s.sectorsPerCluster == 0)
        return true; // a scan without a FAT geometry
    if (!FatScanRestoreIsPowerOfTwo(s.sectorsPerCluster) || s.sectorsPerCluster > 128)
        return Refuse(why, "The saved cluster size is not possible.");
    if (s.fatType > 2 || s.fatCopyInUse > 2)
        return Refuse(why, "The saved FAT type is not possible.");
    if (s.sectorCount == 0)
        return Refuse(why, "The saved volume has no sectors.");
    // Values 0 and 1 name a FAT copy and need its size; 2 means that no copy is used, so the size
    // may be 0.
    if (s.fatCopyInUse < 2 && s.fatSectors == 0)
        return Refuse(why, "The saved FAT has no sectors.");
    // Two FAT copies are assumed, in step with numberOfFats below. The sum is made in 64 bits
    // because three 32-bit saved values could wrap and slip past the next test.
    const uint64_t dataStart = uint64_t(s.reservedSectors) + 2ull * s.fatSectors + s.rootDirSectors;
    if (dataStart >= s.sectorCount)
        return Refuse(why, "The saved FAT areas reach past the volume.");
    const uint64_t clusters = (s.sectorCount - dataStart) / s.sectorsPerCluster;
    if (clusters == 0 || clusters > 0x0FFFFFF5u)
        return Refuse(why, "The saved cluster count is not possible.");
    // The map is indexed by cluster number, which starts at 2. A volume with 12246 clusters may
    // thus have a map of up to 12248 entries.
    if (s.usedClusterMapSize > clusters + 2)
        return Refuse(why, "The saved cluster count reaches past the volume.");
    FatGeometry g;
    g.bytesPerSector = unit * 512;
    g.sectorsPerCluster = s.sectorsPerCluster;
    g.reservedSectors = s.reservedSectors;
    g.numberOfFats = 2;
    g.fatSectors = s.fatSectors;
    g.rootDirSectors = s.rootDirSectors;
    // Reverses the boot sector calculation: 32 root sectors of 512 bytes hold 512 entries of 32
    // bytes.
    g.rootEntries = uint32_t(std::min<uint64_t>(uint64_t(s.rootDirSectors) * g.bytesPerSector / 32, 0xFFFFFFFFu));
    g.totalSectors = s.sectorCount;
    g.dataStart = dataStart;
    g.clusterCount = uint32_t(clusters);
    g.kind = FatKind(s.fatType);
    // A FAT32 root outside the clusters is taken as cluster 2, as the scans do.
    g.rootCluster = g.kind == FatKind::Fat32 ? (s.rootCluster >= 2 && s.rootCluster <= g.MaxCluster() ? s.rootCluster : 2) : 0;
    *geo = g;
    *hasGeometry = true;
    return true;
}

// Unlike the FAT version, this one has no outcome without a geometry, and it takes the cluster
// count as saved, testing only that the clusters fit behind the heap offset.
bool ExFatGeometryFromSaved(const RestoredExFatScan& s, ExFatGeometry* geo, QString* why)
{
    const uint32_t factor = s.sectorFactor == 0 ? 1 : s.sectorFactor;
    if (factor > 8 || !FatScanRestoreIsPowerOfTwo(factor))
        return Refuse(why, "The saved sector size is not possible.");
    const uint64_t bps = uint64_t(factor) * 512;
    // Clusters may be at most 32 MiB, which is 8192 sectors of 4096 bytes. The power-of-two test
    // also refuses 0.
    if (!FatScanRestoreIsPowerOfTwo(s.sectorsPerCluster) || uint64_t(s.sectorsPerCluster) * bps > (32u << 20))
        return Refuse(why, "The saved cluster size is not possible.");
    if (s.fatCopyInUse > 2)
        return Refuse(why, "The saved FAT type is not possible.");
    if (s.sectorCount == 0 || s.sectorCount >= kMaxSavedSectors || s.volumeStart >= kMaxSavedSectors)
        return Refuse(why, "The saved volume position is not possible.");
    // The copy in use is the second one (after the first) when saved as 1.
    const uint64_t fatCopies = s.fatCopyInUse == 1 ? 2 : 1;
    // When the second copy is in use, both must fit: an offset of 128 and a length of 64 need 256
    // sectors, against 192 for the first alone.
    if (s.fatCopyInUse < 2
        && (s.fatOffset <= 0 || s.fatLength == 0 || uint64_t(s.fatOffset) + fatCopies * s.fatLength > s.sectorCount))
        return Refuse(why, "The saved FAT areas reach past the volume.");
    if (s.heapOffset == 0 || s.heapOffset >= s.sectorCount)
        return Refuse(why, "The saved FAT areas reach past the volume.");
    // The subtraction can't wrap, since the heap offset was just shown to be below the sector
    // count.
    if (s.clusterCount == 0
        || uint64_t(s.clusterCount) * s.sectorsPerCluster > s.sectorCount - s.heapOffset)
        return Refuse(why, "The saved cluster count reaches past the volume.");
    ExFatGeometry g;
    g.volumeLength = s.sectorCount;
    // An offset of 0 or less gets this far only when no FAT copy is in use.
    g.fatOffset = s.fatOffset > 0 ? uint32_t(s.fatOffset) : 0;
    g.fatLength = s.fatLength;
    g.clusterHeapOffset = s.heapOffset;
    g.clusterCount = s.clusterCount;
    g.rootCluster = s.rootCluster;
    g.bytesPerSector = uint32_t(bps);
    g.sectorsPerCluster = s.sectorsPerCluster;
    // The copy in use: the second one when saved so.
    g.numberOfFats = s.fatCopyInUse == 1 ? 2 : 1;
    // Bit 0 of the exFAT volume flags marks the second FAT as the active one.
    g.volumeFlags = s.fatCopyInUse == 1 ? 1 : 0;
    *geo = g;
    return true;
}

// The order decides: an image kind returns its saved path, then a virtual disk type takes the path
// from the environment, and only then does a drive number count. An empty result makes the caller
// open no source.
QString RestoredSourcePath(const SavedScanSource& source, const ScanSourceLookup& lookup, uint8_t driveNumber,
                           const ScanSourceEnvironment& env)
{
    if (source.sourceKind >= 6 && source.sourceKind <= 10)
        return source.imagePath;
    if (source.virtualDiskType >= 1 && source.virtualDiskType <= 4)
        return env.virtualDiskPath;
    // A matched disk may have a new number, so the lookup's number goes before the saved one.
    const uint8_t drive = lookup.diskMatched ? lookup.disk.driveNumber : driveNumber;
    if (drive >= 128 && env.devicePathOfDrive)
        return env.devicePathOfDrive(drive);
    return QString();
}

} // namespace fatfs
