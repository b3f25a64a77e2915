#pragma once
// The roads from the RAID run dialog to a virtual RAID drive the scanners can
// read: the automatic detection from the parameters the build dialog gave
// (or from the members' dynamic-disk metadata), the evaluation of one
// searched result, and the drive-list nodes of the virtual disk and its
// volumes ("Raid-Vol n").
#include "recovery/disk/raid/RaidSearch.h"

#include <QString>
#include <atomic>
#include <vector>

struct DriveNode;

struct RaidDetection {
    bool raidFound = false;                     // false: no RAID from these parameters or metadata
    bool dynamicDisks = false;                  // the volumes came from dynamic-disk metadata
    std::vector<RaidPartitionEntry> partitions; // of the virtual disk, in disk order
    QString why;                                // for the user when !raidFound
};

// Mode 0: makes the given parameters the sector reader's virtual RAID and
// lists the partitions of the virtual disk. May run on a worker; stop (may
// be null) is polled between steps.
RaidDetection DetectRaidAutomatically(const RaidSearchChoices& c, const RaidCandidate& given,
                                      const std::atomic<bool>* stop);

// Modes 1 and 2: rebuilds one searched result (with the start sector it was
// scored with) and lists its partitions. May run on a worker.
RaidDetection EvaluateRaidResult(const RaidSearchChoices& c, const RaidSearchResult& r);

// Replaces the RAID nodes of the global drive list (kinds 16 to 19) by the
// virtual disk (kind 16) and, unless diskOnly, one volume node (kind 17) per
// entry. Call on the UI thread with no drive-list walk running. Returns the
// disk node, or nullptr when the virtual RAID has no sectors.
DriveNode* ListRaidVolumes(const std::vector<RaidPartitionEntry>& partitions, bool diskOnly);
