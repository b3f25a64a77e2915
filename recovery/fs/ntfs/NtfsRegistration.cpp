#include "recovery/fs/ntfs/NtfsRegistration.h"

#include "recovery/disk/VolumeProof.h"
#include "recovery/fs/ntfs/NtfsOnDisk.h"
#include "recovery/fs/ntfs/NtfsRemains.h"

namespace ntfs {

namespace {
// An NTFS boot sector the reader accepts.
bool ProveNtfs(const uint8_t* head, size_t len, VolumeProof* out)
{
    NtfsGeometry g;
    if (!ParseBootSector(head, len, &g)) return false;
    out->family = VolumeFamily::Ntfs;
    out->subCode = uint8_t(VolumeSubCode::Ntfs);
    out->fileSystemName = QStringLiteral("NTFS");
    out->sizeBytes = g.totalSectors * g.bytesPerSector;
    return true;
}
} // namespace

void RegisterNtfsReader()
{
    InstallNtfsRemainsHandler(); // MFT records the FAT and exFAT deep scans meet in free space
    RegisterVolumeProofCheck(&ProveNtfs); // boot-sector check of the drive list
}

} // namespace ntfs
