#pragma once
// Resuming a saved NTFS scan: the header record of the scan-information
// file gives back the volume's geometry, and the source of the saved scan
// must be present again (an image file, a virtual-machine disk, or a
// physical disk recognised by its model, serial and size). The locators,
// run table and found records of the file are read back by the loader of
// the scan-information file itself.
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/fs/shared/ScanSourcePresence.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace ntfs {

#pragma pack(push, 1)
// The part of the scan-information header record that the NTFS restore
// reads (the writer stores the whole record; the rest is other readers').
struct NtfsScanHeader {
    uint8_t reserved0[2];
    uint8_t driveNumber;          // 2
    uint8_t reserved3[17];
    uint8_t recordsPerSector;     // 20
    uint8_t sectorFactor[4];      // 21: sector size / 512
    uint8_t reserved25;
    uint8_t fatSectorsPerCluster; // 26
    uint8_t reserved27[10];
    uint8_t mftStart[8];          // 37: sector
    uint8_t mftMirrStart[8];      // 45: sector
    uint8_t runCount[4];          // 53
    uint8_t runTableBytes[4];     // 57
    uint8_t reserved61[4];
    uint8_t firstLocatedRecord[4]; // 65
    uint8_t sectorsPerCluster[2]; // 69
    uint8_t reserved71;
    savedscan::CommonBlock common; // 72-1188
};
#pragma pack(pop)
static_assert(sizeof(NtfsScanHeader) == 1189, "header record through the virtual-disk type");
static_assert(offsetof(NtfsScanHeader, recordsPerSector) == 20 && offsetof(NtfsScanHeader, sectorFactor) == 21, "");
static_assert(offsetof(NtfsScanHeader, fatSectorsPerCluster) == 26 && offsetof(NtfsScanHeader, mftStart) == 37, "");
static_assert(offsetof(NtfsScanHeader, mftMirrStart) == 45 && offsetof(NtfsScanHeader, runCount) == 53, "");
static_assert(offsetof(NtfsScanHeader, runTableBytes) == 57 && offsetof(NtfsScanHeader, firstLocatedRecord) == 65, "");
static_assert(offsetof(NtfsScanHeader, sectorsPerCluster) == 69, "");
static_assert(offsetof(NtfsScanHeader, common) == savedscan::kCommonBlock, "");

// The saved geometry, as the scanner takes it back.
struct RestoredNtfsScan {
    uint8_t driveNumber = 0;
    uint8_t recordsPerSector = 0;
    uint32_t sectorFactor = 1;
    uint8_t fatSectorsPerCluster = 0;
    uint64_t mftStart = 0;
    uint64_t mftMirrStart = 0;
    uint32_t runCount = 0;
    uint32_t runTableBytes = 0;
    uint32_t firstLocatedRecord = 0;
    uint16_t sectorsPerCluster = 0;
    uint8_t sourceIsFile = 0;
    uint64_t volumeStart = 0;
    uint64_t lastSector = 0;
    uint64_t sectorCount = 0;
    QString imagePath;
};

// The source lookup is shared with the other readers (ScanSourcePresence.h).
using PresentDisk = ScanSourceDisk;
using RestoreEnvironment = ScanSourceEnvironment;

// Reads the saved geometry from a header record of len bytes (false when
// it is too short: refused), then checks the source (an empty environment
// finds no disk and no file; DefaultScanSourceEnvironment() asks the
// machine). Succeeds when the source is present or needs no check; Missing
// (with the hint) when it is not. On a disk found again under another
// number the header's drive number (and *restored) take the new one.
savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const RestoreEnvironment& env,
                                         RestoredNtfsScan* restored);

} // namespace ntfs
