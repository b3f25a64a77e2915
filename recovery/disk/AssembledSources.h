#pragma once
// Sources assembled from several disks or from parts of them (a software
// RAID set, an LVM2 logical volume, a dynamic-disk volume). The drive-list
// build registers each one it lists under a new id, which the volume record
// keeps (VolumeRecord::assembledSourceId); the node's byte source is then
// a window of the assembled source (DriveByteSource.h). The next build
// drops them; sources already opened by a reader stay alive with it. Ids
// are never reused, so a node of an older list never reads another set.
#include "recovery/disk/ByteSource.h"

#include <QString>
#include <cstdint>
#include <memory>

uint32_t RegisterAssembledSource(std::shared_ptr<ByteSource> source);
// Null with *error when the id is unknown (0, or dropped by a newer build).
std::shared_ptr<ByteSource> AssembledSource(uint32_t id, QString* error = nullptr);
void ClearAssembledSources();

// The assembled source of the virtual RAID disk the drive list shows (its
// node carries a disk record, which has no field for the id); 0 while none
// is listed.
void SetRaidDiskSourceId(uint32_t id);
uint32_t RaidDiskSourceId();
