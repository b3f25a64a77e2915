#pragma once
// Installs the Btrfs subvolume lister of the drive list's multi-disk sets
// (NasVolumes.h): called once at start-up, after RegisterNasDriveList.
namespace btrfs {
void RegisterNasSubvolumeLister();
}
