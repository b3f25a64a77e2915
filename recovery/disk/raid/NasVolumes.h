#pragma once
// The multi-disk sets of the drive list: md arrays on NAS member disks and
// on any other disk (whole disks and partitions), the LVM2 logical volumes
// on those arrays and on plain partitions, and the volumes of Windows
// dynamic disks. Each set that can be read becomes one volume node whose
// bytes come from the assembled source (AssembledSources.h); a set that
// cannot be read is left out and its reason kept for the caller.
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"

#include <QStringList>
#include <cstdint>
#include <vector>

class ByteSource;

// Installs the drive-list hooks (DriveListBuildHooks): called once at
// start-up, before the first device load.
void RegisterNasDriveList();

// Appends the nodes of every set found on the disks of the last census, and
// (when memberAreas is given) the stretches of the disks that the sets read
// are made of: the members of the md arrays assembled, the physical volumes
// and dynamic disks of the groups with a volume listed (the data area of a
// dynamic disk).
void AddAssembledVolumes(DriveList& list, std::vector<SetMemberArea>* memberAreas = nullptr);

// The sets of the last build that were refused, one line each with the reason.
QStringList LastAssemblyRefusals();

// Btrfs subvolumes of a volume on a set: each is listed as a node of its
// own (kind 27) whose btrfsVolumeKey is the root node of its tree. The
// Btrfs reader installs the lister at start-up (the disk library does not
// read file systems); without it only the volume is listed.
struct NasSubvolume {
    QString name;
    uint64_t id = 0;
    uint64_t rootNode = 0;
};
using BtrfsSubvolumeLister = std::vector<NasSubvolume> (*)(ByteSource& volume);
void SetBtrfsSubvolumeLister(BtrfsSubvolumeLister lister);
