#pragma once
// The md member readers of NAS disks: each finds the md member partitions of
// one disk in the layout of its NAS type and records every member in the
// RaidExtent of its array in that type's extent list (RaidExtent.h).
//   type 1: md 1.2 partitions of an MBR (0xFD, also logical ones) or of a
//           GPT (Linux RAID entries); the k-th member partition of a disk
//           belongs to the k-th extent of list 1;
//   type 2: md 1.0 at the end of the third GPT entry (basic data), one
//           array, list 2;
//   type 3: md 1.2 in the fourth GPT entry (Linux RAID at sector 0x880000),
//           one array, list 3.
// Every superblock goes through the md parser (checksum, role table,
// bounds): a member whose superblock fails, whose role is a spare, or
// whose array differs from the one the extent was made for is not recorded
// (the reason is kept, NasMemberRefusals).
#include "recovery/disk/DiskCensus.h"

#include <QStringList>
#include <cstdint>

void ReadSynologyMembers(uint8_t disk, uint32_t factor, uint32_t sector, uint32_t ordinal, uint8_t arrayKey);
void ReadQnapMember(uint8_t disk, uint32_t factor, uint32_t sector);
void ReadQnapSuperblock(uint8_t disk, uint32_t factor, uint64_t firstLba, uint64_t lastLba);
void ReadAsustorMember(uint8_t disk, uint32_t factor, uint32_t sector);
void ReadAsustorSuperblock(uint8_t disk, uint32_t factor, uint64_t firstLba, uint64_t lastLba, uint32_t ordinal,
                           uint8_t arrayKey);

// The drive-list build's calls: the readers of one disk by its NAS type,
// then (after the last disk) the missing-member marking and the layout rows
// of every list that has extents.
void ReadNasMembersOfDisk(const PhysicalDiskEntry& disk);
void BuildNasLayouts(uint8_t nasTypesSeen);

// Members and extents refused since the lists were last freed.
QStringList NasMemberRefusals();
void ClearNasMemberState();
