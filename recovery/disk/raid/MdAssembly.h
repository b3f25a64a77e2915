#pragma once
// Assembles md arrays from the member areas found on the disks: members are
// grouped by the array's uuid (not by where their partition lies), placed by
// their role, and the newest superblock of a role wins. A set whose numbers
// are bad or that misses more members than its level rebuilds is refused
// with the reason.
#include "recovery/disk/raid/MdSuperblock.h"
#include "recovery/disk/raid/RaidArray.h"

#include <QString>
#include <memory>
#include <vector>

// One area that may be an md member: a whole disk or one partition.
struct MdCandidate {
    std::shared_ptr<ByteSource> source;
    int diskNumber = -1;
    uint64_t startByte = 0; // of the area on its disk
    uint8_t nasType = 0;    // of the disk (census)
    bool wholeDisk = false; // a partition of the same disk that carries the same member wins
};

struct MdArray {
    QByteArray uuid;
    QString name;
    RaidGeometry geometry;
    MdVersion version = MdVersion::None;
    std::vector<int> memberDisks;   // by role; -1 for a missing member
    std::vector<const ByteSource*> memberAreas; // by role, the candidate's source read; null when missing
    uint8_t nasType = 0;
    std::shared_ptr<ByteSource> source; // null when refused
    QString error;                      // why it was refused
};

// Maps the md level and layout onto a geometry; false with *why for levels
// and layouts that are not read (the DDF rotations, RAID-10 far sets).
bool MdGeometry(const MdMemberInfo& m, RaidGeometry* out, QString* why);

std::vector<MdArray> AssembleMdArrays(const std::vector<MdCandidate>& candidates);
