#pragma once
// On-disk structures of FAT12/16/32 volumes as pure functions over buffers:
// the boot sector (BIOS parameter block), FAT entries and 32-byte directory
// entries with their long-name parts. Nothing here reads a device; every
// length taken from a buffer is bounded by that buffer.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fatfs {

enum class FatKind : uint8_t { Fat12 = 0, Fat16 = 1, Fat32 = 2 };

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

// One file or folder entry of a directory, with its long name when it has one.
struct FatDirItem {
    QString name;             // safe display name (escaped, see FatNames.h)
    bool longName = false;
    uint8_t shortName[11] = {};
    uint8_t attributes = 0;
    uint32_t firstCluster = 0;
    uint32_t size = 0;
    uint16_t writeTime = 0, writeDate = 0, createTime = 0, createDate = 0, accessDate = 0;
    bool deleted = false;
    uint32_t entryOffset = 0; // byte offset of the short entry in the buffer
    bool IsFolder() const { return attributes & 0x10; }
};

struct FatDirOptions {
    FatKind kind = FatKind::Fat16;
    uint32_t maxCluster = 0;   // clusters above it are rejected (0: no cluster test)
    uint64_t maxFileSize = 0;  // sizes above it are rejected (0: no size test)
    bool includeDeleted = true;
    bool strict = false;       // also test dates and short-name characters of live entries
    bool stopAtEnd = true;     // a first byte 0 ends the directory
};

struct FatDirStats {
    uint32_t skipped = 0;      // garbage entries passed over
    uint32_t emptyFiles = 0;   // entries without clusters (empty files)
    bool endSeen = false;
    uint32_t endOffset = 0;    // where the end-of-directory entry was met
};

// Walks the 32-byte entries of one directory buffer (all of a directory's
// clusters one after the other, so that long names crossing a cluster
// boundary are joined).
std::vector<FatDirItem> ParseFatDirectory(const uint8_t* buf, size_t len, const FatDirOptions& opt, FatDirStats* stats);

// A sector that begins a subdirectory: a "." entry followed by a ".." entry.
bool IsDotPairSector(const uint8_t* sector, size_t len);
uint32_t DotEntryCluster(const uint8_t* entry);  // first cluster of a 32-byte entry

// The long-name checksum of an 11-byte short name.
uint8_t FatShortNameChecksum(const uint8_t* shortName);

// A plausibility test of one 32-byte entry for the deep scan: 0 not an
// entry, 1 a file or folder entry, 2 a long-name part, label or empty entry.
int FatEntryPlausibility(const uint8_t* entry, uint32_t maxCluster, uint64_t maxFileSize);

} // namespace fatfs
