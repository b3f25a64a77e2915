/*
 * Maps a drive node, or the optical drive choice, to the family code of its source; the form
 * without arguments applies this to the program's current selection.
 */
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
    if (IsWholeDiskSource(node->kind)) {
        family.code = 2;
    } else if (IsVolumeSource(node->kind)) {
        // A volume marked Raw gets code 2, like a whole disk; a volume node without a record keeps
        // the default family.
        if (const auto* volume = static_cast<const VolumeRecord*>(node->record))
            family.code = volume->fileSystemSubCode == uint8_t(VolumeSubCode::Raw) ? 2 : volume->family;
    }
    return family;
}

SourceFamily CurrentSourceFamily()
{
    return SourceFamilyOf(gApp.pSelectedDrive, gApp.bOpticalDriveSelected != 0);
}
