#include "recovery/fs/fat/FatRegistration.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/VolumeProof.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/ExFatOnDisk.h"
#include "recovery/fs/fat/FatOnDisk.h"

namespace fatfs {

namespace {
uint64_t FatScannerVolumeBytes()
{
    return gApp.pFatFileSys ? gApp.pFatFileSys->VolumeBytes() : 0;
}

// A FAT12/16/32 boot sector: a jump instruction, then a parameter block that
// the reader accepts.
bool ProveFat(const uint8_t* head, size_t len, VolumeProof* out)
{
    if (len < 512 || !(head[0] == 0xEB || head[0] == 0xE9)) return false;
    FatGeometry g;
    if (ParseFatBootSector(head, len, 0, &g) != BootVerdict::Plausible) return false;
    out->family = VolumeFamily::Fat;
    out->subCode = uint8_t(g.kind == FatKind::Fat12   ? VolumeSubCode::Fat12
                           : g.kind == FatKind::Fat16 ? VolumeSubCode::Fat16
                                                      : VolumeSubCode::Fat32);
    out->fileSystemName = g.kind == FatKind::Fat12   ? QStringLiteral("FAT12")
                          : g.kind == FatKind::Fat16 ? QStringLiteral("FAT16")
                                                     : QStringLiteral("FAT32");
    out->sizeBytes = g.totalSectors * g.bytesPerSector;
    return true;
}

// An exFAT boot sector the reader accepts, with the checksum of its boot
// region.
bool ProveExFat(const uint8_t* head, size_t len, VolumeProof* out)
{
    ExFatGeometry g;
    if (ParseExFatBootSector(head, len, &g) != ExFatBootVerdict::Plausible) return false;
    if (!ExFatBootRegionValid(head, len, g.bytesPerSector)) return false;
    out->family = VolumeFamily::ExFat;
    out->subCode = uint8_t(VolumeSubCode::ExFat);
    out->fileSystemName = QStringLiteral("exFAT");
    out->sizeBytes = g.volumeLength * g.bytesPerSector;
    return true;
}
} // namespace

void RegisterFatReader()
{
    pfnFatScannerVolumeBytes = &FatScannerVolumeBytes; // the FAT kind of a boot sector with few reserved sectors
    RegisterVolumeProofCheck(&ProveExFat); // boot-sector checks of the drive list
    RegisterVolumeProofCheck(&ProveFat);
}

} // namespace fatfs
