#pragma once
// Counts the FAT and exFAT scanners keep of what they pass over.
#include <cstdint>

namespace fatfs {

// Counts of what a scan met and passed over.
struct FatScanStats {
    uint32_t skippedEntries = 0;   // directory entries or entry sets rejected
    uint32_t badChecksums = 0;     // exFAT entry sets whose checksum did not match
    uint32_t readErrors = 0;       // reads that failed (their buffers were zeroed)
    uint32_t chainsCut = 0;        // chains that looped or left the volume
    uint32_t foldersRepeated = 0;  // folders met a second time (cycles)
    uint32_t badFatCopies = 0;     // FAT copies rejected
    uint32_t ntfsRecords = 0;      // MFT records met in free clusters
};

} // namespace fatfs
