#pragma once
// On-disk structures of exFAT volumes as pure functions over buffers: the
// boot region with its checksum and the directory entry sets (file, stream
// extension, file names) with their set checksums. All sector arithmetic is
// 64-bit, so volumes beyond 2 TiB are placed right.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fatfs {

struct ExFatGeometry {
    uint64_t volumeLength = 0;     // sectors
    uint32_t fatOffset = 0;        // sectors from the volume start
    uint32_t fatLength = 0;        // sectors
    uint32_t clusterHeapOffset = 0;
    uint32_t clusterCount = 0;
    uint32_t rootCluster = 0;
    uint32_t bytesPerSector = 512;
    uint32_t sectorsPerCluster = 1;
    uint32_t numberOfFats = 1;
    uint16_t volumeFlags = 0;

    uint64_t ClusterBytes() const { return uint64_t(sectorsPerCluster) * bytesPerSector; }
    uint32_t MaxCluster() const { return clusterCount + 1; }
    uint64_t ClusterToSector(uint32_t cluster) const
    {
        return uint64_t(clusterHeapOffset) + uint64_t(cluster - 2) * sectorsPerCluster;
    }
};

enum class ExFatBootVerdict { Plausible, NotExFat, BadShifts, BadFatRegion, BadHeap, BadRoot };

// Parses the main or backup boot sector. It tests the layout (shifts, FAT
// and heap regions inside the volume, root cluster inside the heap) and never
// divides by a field read from the disk.
ExFatBootVerdict ParseExFatBootSector(const uint8_t* sector, size_t len, ExFatGeometry* out);
const char* ExFatBootVerdictText(ExFatBootVerdict verdict);
// Checksum of the first 11 sectors of a boot region (bytes 106, 107 and 112
// of the boot sector left out); the 12th sector repeats it.
uint32_t ExFatBootChecksum(const uint8_t* region, size_t sectorSize);
// True when the 12-sector region's checksum sector matches its contents.
bool ExFatBootRegionValid(const uint8_t* region, size_t len, size_t sectorSize);

// Checksum of an entry set (bytes 2 and 3 of the first entry left out).
uint16_t ExFatSetChecksum(const uint8_t* set, size_t entries);
uint16_t ExFatNameHash(const char16_t* name, size_t len, const uint16_t* upcase, size_t upcaseLen);

struct ExFatDirItem {
    QString name;              // safe display name
    uint16_t attributes = 0;
    uint32_t created = 0, modified = 0, accessed = 0; // packed DOS date (high) and time (low)
    uint8_t secondaryFlags = 0;
    uint64_t validLength = 0;
    uint64_t dataLength = 0;
    uint32_t firstCluster = 0;
    bool deleted = false;
    uint32_t entryOffset = 0;
    bool IsFolder() const { return attributes & 0x10; }
    bool NoFatChain() const { return secondaryFlags & 0x02; }
};

// Entries of a directory that describe the volume itself (allocation bitmap,
// up-case table, label), met in the root directory.
struct ExFatRootInfo {
    uint32_t bitmapCluster = 0;
    uint64_t bitmapLength = 0;
    uint32_t upcaseCluster = 0;
    uint64_t upcaseLength = 0;
    QString label;
};

struct ExFatDirOptions {
    uint32_t maxCluster = 0;     // first clusters above it are rejected (0: no test)
    bool includeDeleted = true;
    bool stopAtEnd = true;       // type 0 ends the directory
};

struct ExFatDirStats {
    uint32_t skipped = 0;        // sets passed over: checksum, layout, name
    uint32_t badChecksums = 0;
    bool endSeen = false;
};

std::vector<ExFatDirItem> ParseExFatDirectory(const uint8_t* buf, size_t len, const ExFatDirOptions& opt,
                                              ExFatDirStats* stats, ExFatRootInfo* rootInfo = nullptr);

// The deep scan's test for a lost directory cluster: every 32-byte slot of
// the buffer holds a directory entry type (0x00 empty; 0x81, 0x82, 0x83,
// 0x85 and 0x05; the name and stream types 0xC0, 0xC1, 0x40 and 0x41), not
// every slot is empty, and at least one stream or name entry is there. A
// continuation cluster of a directory (beginning with name entries) passes;
// one unknown type among the entries fails it.
bool LooksLikeExFatDirectory(const uint8_t* buf, size_t len);

} // namespace fatfs
