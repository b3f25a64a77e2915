#include "recovery/fs/fat/FatRegistration.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/fs/fat/CDosPartition.h"

namespace fatfs {

namespace {
uint64_t FatScannerVolumeBytes()
{
    return gApp.pFatFileSys ? gApp.pFatFileSys->VolumeBytes() : 0;
}
} // namespace

void RegisterFatReader()
{
    pfnFatScannerVolumeBytes = &FatScannerVolumeBytes; // the FAT kind of a boot sector with few reserved sectors
}

} // namespace fatfs
