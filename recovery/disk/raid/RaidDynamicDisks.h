#pragma once
// The dynamic-disk road of the RAID pages: members that carry a Windows
// dynamic-disk database (a private header and its database) give their
// striped, spanned and RAID-5 volumes from that metadata instead of from
// the parameters the user gave. The virtual disk is then those volumes one
// after the other, and each volume is read through the disks its database
// names (matched by the disk id in each member's private header).
#include "recovery/disk/raid/LdmDatabase.h"
#include "recovery/disk/raid/RaidExtent.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One member as the parameter block holds it, opened.
struct RaidDynamicMember {
    uint32_t drive = kRaidMissingDrive;
    uint64_t startSector = 0;
    std::shared_ptr<ByteSource> source; // from the start sector on; null when missing or unreadable
    bool hasHeader = false;
    LdmPrivateHeader header;
};

// Opens each member (its disk from its start sector) and looks for its
// private header. Missing members stay without a source.
std::vector<RaidDynamicMember> OpenRaidDynamicMembers(const std::vector<RaidMember>& members);
bool AnyLdmPrivateHeader(const std::vector<RaidDynamicMember>& members);

// The database's disk records by the number of their names ("Disk2" before
// "Disk10"); records whose name holds no number come last, in database order.
std::vector<const LdmObject*> SortLdmDisksByName(const LdmDatabase& db);
// Which member each sorted disk record stands for (-1: none). A member
// whose private header names a disk of the database is that disk, wherever
// it stands in the member order; the members without such a header take
// the disk records left, in the sorted order.
std::vector<int> AssignLdmMembers(const std::vector<const LdmObject*>& disks,
                                  const std::vector<RaidDynamicMember>& members);

struct RaidDynamicVolume {
    QString name;
    QString kind;             // "spanned", "striped", "raid5"
    uint64_t startSector = 0; // in the virtual disk
    uint64_t sectors = 0;
    uint64_t blockSectors = 0; // stripe size (0 for spanned volumes)
    std::vector<QString> partitionNames;
    std::shared_ptr<ByteSource> source;
};

struct RaidDynamicSet {
    std::vector<RaidDynamicVolume> volumes; // readable volumes, in database order
    std::vector<int> assignment;            // AssignLdmMembers over the sorted disk records
    std::vector<QString> sortedDiskNames;
    std::shared_ptr<ByteSource> disk; // the volumes one after the other (null without volumes)
    uint64_t sectors = 0;
};

// Reads the database of the members with a private header and builds the
// striped, spanned and RAID-5 volumes it describes. parityOrder (1 to 4, as
// the RAID pages number them) rotates the RAID-5 parity; other values take
// the left-symmetric rotation Windows writes. False with *why when no member
// has a header, no database can be read, one of its record lists is empty,
// or it lists fewer disks than there are members.
bool BuildRaidDynamicSet(const std::vector<RaidDynamicMember>& members, uint32_t parityOrder, RaidDynamicSet* out,
                         QString* why);

// The set as the virtual RAID of the sector reader (dynamic-disk mode), and
// back out of that mode.
void InstallRaidDynamicSet(const RaidDynamicSet& set);
void ClearRaidDynamicSet();
bool RaidDynamicDiskMode();
const std::vector<RaidDynamicVolume>& RaidDynamicVolumes();

// The RAID partition page's choice of a dynamic volume: false, and nothing
// changes, for an index outside the list (or outside dynamic-disk mode).
bool SelectRaidDynamicVolume(uint32_t index);
uint32_t RaidCurrentDynamicVolume();
uint64_t RaidDynamicVolumeStart();
