#pragma once
// The drive-list build: one node per physical disk, one per volume the
// system shows (on Linux: the kernel's partitions of the machine disks,
// named by mount point), one per partition the system does not show (Linux
// ext volumes, FAT/exFAT/NTFS partitions of images and unlettered disks),
// one per disk without a partition table whose start proves a volume
// (VolumeProof.h), the NAS volumes, and a "Lost Drive" node for every
// stretch of a partitioned disk that no partition claims and every partition
// whose file system is unknown (listed as RAW, searched as a whole). The
// stretches of a disk that an assembled set takes (a member partition, a
// physical volume, a dynamic disk's data area) are listed only as the set's
// volumes, never as volumes or lost drives of their own.
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/DiskCensus.h"

#include <QString>
#include <cstdint>
#include <vector>

// A stretch of a disk that belongs to a RAID, LVM2 or dynamic-disk set that
// the build read.
struct SetMemberArea {
    int diskNumber = -1;
    uint64_t startByte = 0;
    uint64_t bytes = 0;
};

// Hooks installed by the NAS, RAID and LVM libraries; null until then.
struct DriveListHooks {
    // Reads the md member superblocks of one disk of NAS type 1, 2 or 3.
    void (*readNasMembers)(const PhysicalDiskEntry& disk) = nullptr;
    // Marks missing members and builds the layout rows (NAS types seen:
    // bit 1, 2, 3 set for types 1, 2, 3).
    void (*buildNasLayout)(uint8_t nasTypesSeen) = nullptr;
    // Appends the NAS logical volumes of the types seen, and the stretches
    // of the disks that the sets read are made of.
    void (*addNasVolumes)(DriveList& list, uint8_t nasTypesSeen, std::vector<SetMemberArea>* memberAreas) = nullptr;
    // Frees the NAS extent lists and layout rows before a new build.
    void (*freeNasLists)() = nullptr;
};
DriveListHooks& DriveListBuildHooks();

// Bytes of a size text: "%.2f GB" from 1 GiB, "%.2f MB" from 1 MiB, else
// "%.2f KB".
QString SizeText(uint64_t bytes);
// Writes the size text of factor x 512 x count bytes into a 32-unit field.
void SectorsToSizeText(uint32_t factor, int64_t count, char16_t* out32);
// Disk size in sectors of the record's sector size; 0 when the disk cannot
// be opened.
uint64_t GetDriveSectorCount(const DiskRecord& disk);

// The gap threshold of lost areas (100 MiB of 512-byte sectors).
constexpr uint64_t kLostAreaMinimum = 204800;

class CCreateDiskDriveList {
public:
    // Releases the list (and the partition lists, SMART list, NAS lists).
    explicit CCreateDiskDriveList(DriveList& list);
    virtual ~CCreateDiskDriveList() = default;
    void BuildDriveList();
    // The BitLocker and extent pass over the lettered volumes.
    void DetectVolumeEncryption();

private:
    DriveList& m_list;
};

// A lettered volume whose file system the system did not name: its boot
// sector decides (a removable one is searched in its first 65 blocks, and a
// FAT boot sector without its backup six blocks on also gives an "Untitled
// FAT" copy six blocks earlier, appended to the list).
void ProbeUnnamedVolume(DriveList& list, DriveNode* node);

// Running number of lost areas of the current build.
extern uint16_t lostAreaCounter;
