#pragma once
// The Btrfs commands of the probe (cmd_scan_btrfs.cpp, cmd_recover_btrfs.cpp),
// called from "scan" and "recover" when a volume bears a Btrfs superblock.
#include <QString>
#include <cstdint>

class ByteSource;
struct DriveNode;

// A valid superblock copy at 64 KiB (or at a mirror) of the volume.
bool ProbeIsBtrfsVolume(ByteSource& source, uint64_t start, uint64_t length);
// Scans the volume and writes the found-list dump; 0 when it was written.
int ProbeScanBtrfs(ByteSource& source, uint64_t start, uint64_t length, uint64_t firstSector, bool deep);
// Whether the drive node's source is a Btrfs volume.
bool ProbeNodeIsBtrfs(const DriveNode* node);
