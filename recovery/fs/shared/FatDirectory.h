#pragma once
// The 32-byte directory entries of FAT12/16/32 volumes as pure functions over
// buffers: file and folder entries with their long-name parts, the "." / ".."
// pair that begins a subdirectory, and the plausibility test of the deep
// scan. The FAT reader walks its directories with it; the search for FAT
// folders left in another file system's free space (FatRemains.h) reads the
// folders it finds with it. Every length taken from a buffer is bounded by
// that buffer.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

enum class FatKind : uint8_t { Fat12 = 0, Fat16 = 1, Fat32 = 2 };

// One file or folder entry of a directory, with its long name when it has one.
struct FatDirItem {
    QString name;             // safe display name (escaped, see SafeNames.h)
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
