#pragma once
// The partitions of a virtual-machine disk, read from the virtual disk
// itself (any container the image readers open: VMDK, VDI, VHD, VHDX): the
// MBR with its chain of extended boot records, or the GPT behind a
// protective entry. Each partition becomes one row, numbered over every
// partition found, with the file system its first sectors show.
//
// The tables come from the image and are checked as hostile input: the
// chain of extended boot records ends at a table already read (or after
// kMaxExtendedTables tables), all sector arithmetic is 64-bit and an entry
// that starts past the end of the disk is left out; GPT partitions are kept
// by their type GUID, whatever their entry's name, with last - first + 1
// sectors. A dynamic disk lists each volume it holds whole: a simple
// volume, a mirror's copy on this disk, and a volume of several pieces that
// all lie on this disk (read through the pieces joined). Of a spanned or
// striped volume that needs other disks too, only a piece that begins the
// volume (its first sector a FAT, NTFS or exFAT boot sector) is listed,
// with the pieces here that follow it; RAID-5 volumes are not listed. An
// APFS container lists one row per volume when the APFS reader is
// installed.
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/VolumeEnum.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace vmparts {

// Node kinds of the rows (the drive-list kinds the page gives them).
constexpr uint8_t kRowPartition = 1;
constexpr uint8_t kRowLinux = 24;
constexpr uint8_t kRowApfs = 26;
constexpr int kMaxExtendedTables = 256;
constexpr uint32_t kMaxGptEntries = 1024;

struct PartitionRow {
    uint8_t kind = kRowPartition;
    uint64_t start = 0; // 512-byte sectors of the virtual disk
    uint64_t sectors = 0;
    uint32_t typeCode = 0;          // MBR type byte; GPT partitions get the MBR code of their type
    QString fileSystem;             // "FAT", "FAT32", "exFAT", "NTFS", "EXTx", "APFS", "HFS+" or "--"
    QString name;                   // "VMDK-Vol 0", ...
    uint32_t sectorsPerCluster = 0; // FAT, exFAT and NTFS: from the boot sector (0 when it holds none)
    // A dynamic volume of several pieces: where each piece starts on the
    // virtual disk, in volume order (the first is start), and the volume's
    // bytes joined from them; sectors is then the volume's length. Empty
    // and null for a row that lies in one piece on the disk.
    std::vector<uint64_t> extentStarts;
    std::shared_ptr<ByteSource> volumeSource;
    // One volume of an APFS container (start and sectors are the
    // container's): its identity in the container.
    bool apfsVolume = false;
    ApfsVolumeInfo apfs;
    uint32_t apfsContainerOrdinal = 0;
};

struct PartitionListing {
    uint64_t diskSectors = 0;
    bool gpt = false;
    std::vector<PartitionRow> rows;
};

// imageType: 1 VMDK, 2 VDI, 3 VHD, 4 VHDX (names the rows). Without a
// shared source a dynamic volume of several pieces is not listed (nothing
// could read it after the call).
PartitionListing ListVirtualDiskPartitions(ByteSource& disk, uint32_t imageType);
PartitionListing ListVirtualDiskPartitions(const std::shared_ptr<ByteSource>& disk, uint32_t imageType);

// The platform name of an image type: "VMware", "VirtualBox", "VirtualPC", "Hyper-V".
QString PlatformName(uint32_t imageType);

// The file system of a partition by its type code and first sectors
// (bootAndSuper: the partition's first 4 KiB, fewer when unreadable).
QString ClassifyPartition(uint32_t typeCode, const uint8_t* bootAndSuper, size_t len, uint32_t* sectorsPerCluster);

} // namespace vmparts
