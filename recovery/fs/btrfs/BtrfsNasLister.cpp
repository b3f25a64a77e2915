/*
 * Hands the drive list a callback that scans one volume with a fresh BTRFS object and copies out
 * its subvolumes; a volume whose scan source fails to initialise gives an empty list.
 */
#include "recovery/fs/btrfs/BtrfsNasLister.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/disk/raid/NasVolumes.h"
#include "recovery/fs/btrfs/BTRFS.h"

namespace btrfs {

namespace {

std::vector<NasSubvolume> ListOnVolume(ByteSource& volume)
{
    std::vector<NasSubvolume> out;
    BTRFS fs;
    if (!fs.InitScanSource(&volume, 0, volume.Size())) return out;
    for (const BTRFS::SubvolumeInfo& s : fs.ListSubvolumes())
        out.push_back({QString::fromUtf8(s.name), s.id, s.rootNode});
    return out;
}

} // namespace

void RegisterNasSubvolumeLister() { SetBtrfsSubvolumeLister(&ListOnVolume); }

} // namespace btrfs
