#include "recovery/scan/CurrentSourceFamily.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"

SourceFamily SourceFamilyOf(const DriveNode* node, bool opticalDrive)
{
    SourceFamily family;
    if (opticalDrive) {
        family.code = 5;
        family.optical = true;
        return family;
    }
    if (!node) return family;
    switch (node->kind) {
    case 0: case 4: case 6: case 9:
        family.code = 2;
        break;
    case 1: case 2: case 3: case 7: case 10: case 13: case 14: case 17: case 18: case 19:
    case 24: case 25: case 26: case 27: {
        const auto* volume = static_cast<const VolumeRecord*>(node->record);
        if (!volume) break;
        family.code = volume->fileSystemSubCode == uint8_t(VolumeSubCode::Raw) ? 2 : volume->family;
        break;
    }
    default:
        break;
    }
    return family;
}

SourceFamily CurrentSourceFamily()
{
    return SourceFamilyOf(gApp.pSelectedDrive, gApp.bOpticalDriveSelected != 0);
}
