// FAT and exFAT boot sectors and the exFAT boot-region checksum.
#include "recovery/fs/fat/ExFatOnDisk.h"
#include "recovery/fs/fat/FatOnDisk.h"

#include <cstdint>
#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fatfs::FatGeometry fat;
    if (fatfs::ParseFatBootSector(data, size, size, &fat) == fatfs::BootVerdict::Plausible) {
        // The geometry a plausible sector gives stays inside its volume.
        if (fat.ClusterToSector(fat.MaxCluster()) + fat.sectorsPerCluster > fat.totalSectors)
            __builtin_trap();
    }
    fatfs::ExFatGeometry ex;
    if (fatfs::ParseExFatBootSector(data, size, &ex) == fatfs::ExFatBootVerdict::Plausible) {
        if (ex.ClusterToSector(ex.MaxCluster()) + ex.sectorsPerCluster > ex.volumeLength)
            __builtin_trap();
        fatfs::ExFatBootRegionValid(data, size, ex.bytesPerSector);
    }
    return 0;
}
