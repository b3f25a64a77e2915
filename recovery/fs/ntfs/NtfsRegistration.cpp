#include "recovery/fs/ntfs/NtfsRegistration.h"

#include "recovery/fs/ntfs/NtfsRemains.h"

namespace ntfs {

void RegisterNtfsReader()
{
    InstallNtfsRemainsHandler(); // MFT records the FAT and exFAT deep scans meet in free space
}

} // namespace ntfs
