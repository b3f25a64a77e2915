#pragma once
// The partition-table walkers of the drive-list build: the MBR with its
// chain of extended boot records and a GUID partition table behind a
// protective entry, each partition classified by its type and boot sector;
// the same walk for ext file systems only; the ext superblock check; the
// pruning of partitions that need no node of their own; the NTFS volume
// label; and the FAT boot-sector geometry.
//
// Damaged tables are normal input: a chain that comes back to a table
// already read, a nesting deeper than kMaxExtendedDepth, an entry that
// starts past the end of the disk end the walk or leave the entry out; an
// entry running past the end is clipped to the disk.
#include "recovery/disk/DriveRecords.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

struct PartitionEntry {
    uint64_t firstSector = 0;
    uint64_t sectorCount = 0;
    uint64_t endSector = 0;      // MBR: first + count; GPT: the last LBA
    uint8_t reserved[2] = {};
    uint8_t fileSystemCode = 0;  // 1 unknown, 2 FAT, 3 exFAT, 7 NTFS, 131 ext (Linux walk), 170 EFI/recovery
    uint8_t driveNumber = 0;
    uint8_t partitionClass = 0;  // 9 HFS+, 16 APFS, 131 Linux, 253 Linux RAID, 0 other
    uint32_t sectorSizeFactor = 1;
};

// File-system codes of PartitionEntry.
constexpr uint8_t kPartitionCodeUnknown = 1;
constexpr uint8_t kPartitionCodeFat = 2;
constexpr uint8_t kPartitionCodeExFat = 3;
constexpr uint8_t kPartitionCodeNtfs = 7;
constexpr uint8_t kPartitionCodeLinux = 131;
constexpr uint8_t kPartitionCodeSystem = 170;
// ISO 9660 or UDF, proven past the partition's first sector.
constexpr uint8_t kPartitionCodeDisc = 171;

// Media types as the census gives them.
constexpr uint8_t kMediaRemovable = 11;
constexpr uint8_t kMediaFixed = 12;

// Walk state shared by every MBR walker of the program (the drive-list
// build, the volume enumeration, the image-file builders).
struct PartitionWalkState {
    uint32_t tableBase = 0;
    uint32_t extendedStart = 0;
    uint8_t depth = 0;
    uint16_t partitionCount = 0;
    // Bounds of this walk: the disk's size in its sectors (0 when unknown)
    // and the tables already read (absolute sectors).
    uint64_t diskSectors = 0;
    std::vector<uint64_t> visitedTables;
};
extern PartitionWalkState partitionWalk;
constexpr int kMaxExtendedDepth = 128;
constexpr int kMaxPartitionEntries = 4096;
constexpr uint64_t kLastGptEntryBlock = 62;

// Resets the walk state before a disk; diskSectors bounds the entries.
void ResetPartitionWalk(uint64_t diskSectors = 0);
// True (and the table remembered) when the table at that absolute sector
// has not been read in this walk and the nesting is within bounds.
bool EnterPartitionTable(uint64_t sector);

extern std::vector<PartitionEntry> diskPartitionList;
extern std::vector<PartitionEntry> unlistedPartitionList;

void ListMbrPartitions(uint8_t drive, uint32_t sector, uint32_t factor, uint8_t mediaType);
void ListLinuxPartitions(const DiskRecord& record, uint32_t sector);
// Volume size in 512-byte sectors from a 1024-byte ext superblock; 0 when
// the superblock is implausible.
uint64_t ExtVolumeSizeInSectors(const uint8_t* superblock);
// Reads the 1024-byte ext superblock of a volume at byte 1024 from its
// start, whatever the sector size.
bool ReadExtSuperblock(uint8_t drive, uint32_t factor, uint64_t firstSector, uint8_t* superblock1024);
void PruneUnlistedPartitions(const DriveList& list);
// The UTF-16 bytes of the volume name of an MFT volume-information record
// (1024 bytes), followed by a zero byte; empty when there is none.
QByteArray ReadVolumeLabelFromMft(const uint8_t* record, uint32_t factor, uint16_t* byteLength);

// What the drive list reads of a FAT boot sector: the kind and the layout
// fields it records for a volume (not the checked geometry the FAT reader
// derives when it scans the volume).
struct FatBootGeometry {
    uint8_t fatType = 0;          // 0 FAT12, 1 FAT16, 2 FAT32
    uint8_t sectorsPerCluster = 0;
    uint32_t reservedSectors = 0;
    uint16_t rootDirSectors = 0;
    uint32_t sectorsPerFat = 0;
    uint32_t rootCluster = 0;
    uint8_t mediaDescriptor = 0;
    uint32_t endOfChain = 0;
};
bool GetFatGeometry(const uint8_t* bootSector, FatBootGeometry* geometry);
// The size in bytes of the volume of the program's FAT scanner (0 when it
// has none), which decides FAT32 for a boot sector with few reserved
// sectors; installed by fatfs::RegisterFatReader at start-up, null (FAT12 or
// FAT16 by the FAT size) before.
extern uint64_t (*pfnFatScannerVolumeBytes)();

// Boot-sector tests shared by the builders (one block at a volume start).
bool HasNtfsSignature(const uint8_t* bs);
bool HasExFatSignature(const uint8_t* bs);
// "MS" or "BSD" at byte 3, or a FAT boot sector that names its type
// ("FAT12", "FAT16" at 54, "FAT32" at 82) as Linux and other formatters
// write it.
bool HasFatSignature(const uint8_t* bs);
// A BitLocker volume: "-FVE-FS-" at byte 3, or a BitLocker To Go volume
// ("MSWIN4.1" at byte 3) that carries a BitLocker identifier at byte 424.
// A FAT32 volume whose backup boot sector merely differs is not one.
bool HasBitLockerSignature(const uint8_t* bs);
// ext magic at byte 1080 of a buffer of at least 1082 bytes.
bool HasExtMagic(const uint8_t* buffer, size_t len);

// Reads count blocks of factor x 512 bytes through the sector reader.
bool ReadDiskBlocks(uint8_t drive, uint32_t factor, uint64_t block, uint32_t count, std::vector<uint8_t>& out);
