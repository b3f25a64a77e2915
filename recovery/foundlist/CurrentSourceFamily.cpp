#include "recovery/foundlist/CurrentSourceFamily.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"

SourceFamily SourceFamilyOf(const DriveNode* node, bool opticalDrive)
{
    SourceFamily family;
    if (opticalDrive) {
        family.code = SourceFamily::kOpticalCode;
        family.optical = true;
        return family;
    }
    if (!node) return family;
    if (IsWholeDiskSource(node->kind)) {
        family.code = uint8_t(VolumeFamily::Fat);
    } else if (IsVolumeSource(node->kind)) {
        if (const auto* volume = static_cast<const VolumeRecord*>(node->record))
            family.code =
                volume->fileSystemSubCode == uint8_t(VolumeSubCode::Raw) ? uint8_t(VolumeFamily::Fat) : volume->family;
    }
    return family;
}

SourceFamily CurrentSourceFamily()
{
    return SourceFamilyOf(gApp.pSelectedDrive, gApp.bOpticalDriveSelected != 0);
}
