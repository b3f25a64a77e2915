#include "recovery/scanthreads/ReaderVolumeBytes.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/ntfs/NTFileSys.h"

uint64_t ReaderVolumeBytes(uint8_t family)
{
    switch (family) {
    case 2:
        return gApp.pFatFileSys ? gApp.pFatFileSys->VolumeBytes() : 0;
    case 3:
        return gApp.pExFatFileSys ? gApp.pExFatFileSys->VolumeBytes() : 0;
    case 4:
        return gApp.pNtfsFileSys ? gApp.pNtfsFileSys->VolumeBytes() : 0;
    case 6:
        return gApp.pLinuxFileSys ? gApp.pLinuxFileSys->VolumeBytes() : 0;
    case 7:
    case 8:
        return gApp.pMacFileSys ? gApp.pMacFileSys->VolumeBytes() : 0;
    case 9: {
        const apfs::Container* c = gApp.pApfsFileSys ? gApp.pApfsFileSys->ContainerRead() : nullptr;
        return c ? c->BlockCount() * c->BlockSize() : 0;
    }
    case 10:
        return gApp.pBtrfsFileSys ? gApp.pBtrfsFileSys->VolumeBytes() : 0;
    default:
        return 0;
    }
}
