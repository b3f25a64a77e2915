#pragma once
// On-disk structures of FAT12/16/32 volumes as pure functions over buffers:
// the boot sector (BIOS parameter block), FAT entries and 32-byte directory
// entries with their long-name parts. Nothing here reads a device; every
// length taken from a buffer is bounded by that buffer.
#include "recovery/fs/shared/FatDirectory.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fatfs {

using ::FatKind;

// Geometry of a FAT volume in sectors of bytesPerSector, relative to the
// volume start.
struct FatGeometry {
    uint32_t bytesPerSector = 512;
    uint32_t sectorsPerCluster = 0;
    uint32_t reservedSectors = 0;
    uint32_t numberOfFats = 2;
    uint32_t rootEntries = 0;
    uint32_t rootDirSectors = 0;
    uint32_t fatSectors = 0;
    uint64_t totalSectors = 0;
    uint32_t rootCluster = 0;      // FAT32 only
    uint64_t dataStart = 0;        // sector of cluster 2
    uint32_t clusterCount = 0;     // data clusters; the last cluster is clusterCount + 1
    FatKind kind = FatKind::Fat16;
    uint8_t media = 0;

    uint64_t ClusterBytes() const { return uint64_t(sectorsPerCluster) * bytesPerSector; }
    uint32_t MaxCluster() const { return clusterCount + 1; }
    uint64_t ClusterToSector(uint32_t cluster) const
    {
        return dataStart + uint64_t(cluster - 2) * sectorsPerCluster;
    }
};

enum class BootVerdict {
    Plausible,
    NotFat,             // no BPB at all (signature, jump, zero fields)
    BadSectorSize,
    BadClusterSize,
    BadReserved,
    BadFatCount,
    BadFatSize,
    BadTotalSectors,
    BadRootCluster,
};

// Parses and tests a FAT boot sector (at least 512 bytes). volumeSectors, when
// not 0, is the size of the container in sectors of 512 bytes: a BPB that
// claims more is cut down to it for the cluster count, never trusted beyond it.
BootVerdict ParseFatBootSector(const uint8_t* sector, size_t len, uint64_t volumeBytes, FatGeometry* out);
const char* BootVerdictText(BootVerdict verdict);

// End-of-chain threshold by kind (values at or above it end a chain).
uint32_t FatEndOfChain(FatKind kind);
uint32_t FatBadCluster(FatKind kind);
// Entry n of a FAT image of len bytes; 0xFFFFFFFF when the entry lies outside.
uint32_t FatEntry(const uint8_t* fat, size_t len, FatKind kind, uint32_t n);
// Number of entries a FAT image of len bytes holds in full.
uint32_t FatEntryCapacity(size_t len, FatKind kind);
// True when the first bytes carry a media descriptor and the end-of-chain fill
// of entry 1 (F8 FF FF, F0 FF FF ...).
bool FatHasMediaSignature(const uint8_t* fatStart, size_t len);
// Entries of a FAT that point outside the volume (neither free, bad, end nor a
// cluster in 2..maxCluster): the measure by which two differing copies are judged.
uint32_t CountBadFatEntries(const uint8_t* fat, size_t len, FatKind kind, uint32_t maxCluster);

} // namespace fatfs
