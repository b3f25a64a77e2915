#pragma once
// The Btrfs commands of the probe (cmd_scan_btrfs.cpp, cmd_recover_btrfs.cpp),
// called from "scan" and "recover" when a volume bears a Btrfs superblock.
#include <QString>
#include <cstdint>
#include <functional>

class ByteSource;
struct DriveNode;
struct DriveList;

// A valid superblock copy at 64 KiB (or at a mirror) of the volume.
bool ProbeIsBtrfsVolume(ByteSource& source, uint64_t start, uint64_t length);
// Scans the volume and writes the found-list dump; 0 when it was written.
int ProbeScanBtrfs(ByteSource& source, uint64_t start, uint64_t length, uint64_t firstSector, bool deep);
// Whether the drive node's source is a Btrfs volume.
bool ProbeNodeIsBtrfs(const DriveNode* node);
// Scans the Btrfs volume of node on the Btrfs scan thread (a volume node of
// the Btrfs family is added to list for it) and runs saveAll on what was
// found; its result, or 1 when nothing was found.
// image: the image file, the source of a node that is the whole image.
int ProbeRecoverBtrfs(DriveList& list, DriveNode* node, const QString& image, bool deep,
                      const std::function<int()>& saveAll);
