#pragma once
// Disk-image files as drives: the volumes of a raw (or container) image
// file become kind-10 nodes whose backing-file path is the image. The image
// pages try AddImageFileVolumes, then GetVol::ReadImageApplePartitionMap,
// then AddImageFileDrive, stopping at the first that yields something.
#include "recovery/disk/DriveRecords.h"

#include <QString>
#include <cstdint>

// Running number of the "IMG_Volume" names.
extern uint16_t imageVolumeCounter;
extern uint16_t nextImageNodeNumber;

// Appends one node per volume of the partition table at sector (recursive
// over extended partitions), or the one volume of a bare volume image, by
// the same proof as the drive list (VolumeProof.h). A GPT gives its Linux
// and Microsoft basic-data partitions, and with appleHfs its Apple HFS+
// partitions too (a forensic image of a Mac disk).
// True when at least one volume was appended.
bool AddImageFileVolumes(DriveList& list, uint32_t factor, const QString& imagePath, uint32_t sector,
                         bool appleHfs = false);
// One node over the whole file ("IMG_RAWVolume 1"), scanned as raw space.
void AddImageFileDrive(DriveList& list, const QString& imagePath, uint32_t factor);
