#pragma once
// Resuming a saved FAT or exFAT scan: the header record of the
// scan-information file gives back the volume's geometry and names the
// source, which must be present again (ScanSourcePresence.h). The found
// records themselves are read back by the loader of the file.
//
// A saved record is outside input: every geometry value is checked before
// the scanner takes it, so that a damaged file cannot make later cluster
// reads run past the volume or divide by zero.
#include "recovery/fs/fat/ExFatOnDisk.h"
#include "recovery/fs/fat/FatOnDisk.h"
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/fs/shared/ScanSourcePresence.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace fatfs {

#pragma pack(push, 1)
// The part of the header record that the FAT restore reads.
struct FatScanHeader {
    uint8_t reserved0[2];
    uint8_t driveNumber;          // 2
    uint8_t reserved3;
    uint8_t fatSectors[4];        // 4
    uint8_t rootCluster[4];       // 8
    uint8_t usedClusterMapSize[4]; // 12: clusters of the used-cluster map (data clusters + 2)
    uint8_t reserved16[5];
    uint8_t unit[4];              // 21: sector size / 512
    uint8_t reserved25;
    uint8_t sectorsPerCluster;    // 26
    uint8_t fatType;              // 27: 0 FAT12, 1 FAT16, 2 FAT32
    uint8_t fatCopyInUse;         // 28: 0 first, 1 second, 2 none usable
    uint8_t reservedSectors[4];   // 29
    uint8_t rootDirSectors[4];    // 33
    uint8_t reserved37[32];
    uint8_t ntfsClusterSize[2];   // 69: estimated cluster size of NTFS remains
    uint8_t reserved71;
    savedscan::CommonBlock common; // 72-1188
};

// The same record as the exFAT restore reads it.
struct ExFatScanHeader {
    uint8_t reserved0[2];
    uint8_t driveNumber;          // 2
    uint8_t reserved3;
    uint8_t fatLength[4];         // 4
    uint8_t rootCluster[4];       // 8
    uint8_t savedValue[4];        // 12: carried by the file only
    uint8_t heapOffset[4];        // 16
    uint8_t reserved20;
    uint8_t sectorFactor[4];      // 21
    uint8_t reserved25;
    uint8_t fatRemainsSpc;        // 26
    uint8_t fsSubCode;            // 27
    uint8_t fatCopyInUse;         // 28
    uint8_t fatOffset[4];         // 29: signed
    uint8_t reserved33[36];
    uint8_t sectorsPerCluster[2]; // 69
    uint8_t reserved71;
    savedscan::CommonBlock common; // 72-1188 (the cluster count: exfatClusterCount)
    uint8_t reserved1189[21];
    uint8_t ntfsClusterSectors[2]; // 1210
};
#pragma pack(pop)

static_assert(sizeof(FatScanHeader) == 1189, "FAT header record through the virtual-disk type");
static_assert(offsetof(FatScanHeader, driveNumber) == 2 && offsetof(FatScanHeader, fatSectors) == 4, "");
static_assert(offsetof(FatScanHeader, rootCluster) == 8 && offsetof(FatScanHeader, usedClusterMapSize) == 12, "");
static_assert(offsetof(FatScanHeader, unit) == 21 && offsetof(FatScanHeader, sectorsPerCluster) == 26, "");
static_assert(offsetof(FatScanHeader, fatType) == 27 && offsetof(FatScanHeader, fatCopyInUse) == 28, "");
static_assert(offsetof(FatScanHeader, reservedSectors) == 29 && offsetof(FatScanHeader, rootDirSectors) == 33, "");
static_assert(offsetof(FatScanHeader, ntfsClusterSize) == 69, "");
static_assert(offsetof(FatScanHeader, common) == savedscan::kCommonBlock, "");

static_assert(sizeof(ExFatScanHeader) == 1212, "exFAT header record through the NTFS cluster sectors");
static_assert(offsetof(ExFatScanHeader, fatLength) == 4 && offsetof(ExFatScanHeader, rootCluster) == 8, "");
static_assert(offsetof(ExFatScanHeader, savedValue) == 12 && offsetof(ExFatScanHeader, heapOffset) == 16, "");
static_assert(offsetof(ExFatScanHeader, sectorFactor) == 21 && offsetof(ExFatScanHeader, fatRemainsSpc) == 26, "");
static_assert(offsetof(ExFatScanHeader, fsSubCode) == 27 && offsetof(ExFatScanHeader, fatCopyInUse) == 28, "");
static_assert(offsetof(ExFatScanHeader, fatOffset) == 29 && offsetof(ExFatScanHeader, sectorsPerCluster) == 69, "");
static_assert(offsetof(ExFatScanHeader, common) == savedscan::kCommonBlock, "");
static_assert(offsetof(ExFatScanHeader, ntfsClusterSectors) == 1210, "");

// The saved values of a FAT scan, as read.
struct RestoredFatScan {
    uint8_t driveNumber = 0;
    uint32_t fatSectors = 0;
    uint32_t rootCluster = 0;
    uint32_t usedClusterMapSize = 0;
    uint32_t unit = 1;
    uint8_t sectorsPerCluster = 0;
    uint8_t fatType = 0;
    uint8_t fatCopyInUse = 2;
    uint32_t reservedSectors = 0;
    uint32_t rootDirSectors = 0;
    uint16_t ntfsClusterSize = 0;
    uint8_t sourceIsFile = 0;
    uint64_t volumeStart = 0;
    uint64_t lastSector = 0;
    uint64_t sectorCount = 0;
    QString sourcePath;
    SavedScanSource source;
};

struct RestoredExFatScan {
    uint8_t driveNumber = 0;
    uint32_t fatLength = 0;
    uint32_t rootCluster = 0;
    uint32_t savedValue = 0;
    uint32_t heapOffset = 0;
    uint32_t sectorFactor = 1;
    uint8_t fatRemainsSpc = 0;
    uint8_t fsSubCode = 0;
    uint8_t fatCopyInUse = 2;
    int32_t fatOffset = 0;
    uint16_t sectorsPerCluster = 0;
    uint8_t sourceIsFile = 0;
    uint64_t volumeStart = 0;
    uint64_t lastSector = 0;
    uint64_t sectorCount = 0;
    uint32_t clusterCount = 0;
    uint16_t ntfsClusterSectors = 0;
    QString sourcePath;
    SavedScanSource source;
};

// Reads the fields; false when the record is shorter than the layout.
bool ReadFatScanHeader(const uint8_t* header, size_t len, RestoredFatScan* out);
bool ReadExFatScanHeader(const uint8_t* header, size_t len, RestoredExFatScan* out);

// The volume geometry the saved values describe, in sectors of unit x 512
// bytes. False (with the reason) when a value is impossible: a sector unit
// that is not 1, 2, 4 or 8; sectors per cluster that are not a power of two
// up to 128; a FAT type above 2 or a FAT copy above 2; no sectors; FAT
// areas reaching past the volume; a used-cluster map larger than the
// volume's clusters. With sectors per cluster 0 (a scan without a FAT
// geometry, the whole-source sector scan) nothing is made: *geo stays
// untouched, *hasGeometry is false and the result is true.
bool FatGeometryFromSaved(const RestoredFatScan& saved, FatGeometry* geo, bool* hasGeometry, QString* why);
// The same for exFAT: sector factor 1, 2, 4 or 8 (0 counts as 1);
// sectors per cluster a power of two with clusters up to 32 MiB; the FAT
// (when one is in use) and the cluster heap inside the volume; at least
// one cluster.
bool ExFatGeometryFromSaved(const RestoredExFatScan& saved, ExFatGeometry* geo, QString* why);

// The file or device a restored scan reads again: the image of a file
// source, the opened virtual disk, or the device of the matched (or saved)
// drive number. Empty when none is known.
QString RestoredSourcePath(const SavedScanSource& source, const ScanSourceLookup& lookup, uint8_t driveNumber,
                           const ScanSourceEnvironment& env);

} // namespace fatfs
