#include "recovery/ui/results/ResultListRules.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"

namespace {

bool IsVolumeNodeKind(uint8_t kind)
{
    switch (kind) {
    case 1: case 2: case 3: case 7: case 10: case 13: case 14: case 17: case 18: case 19:
    case 24: case 25: case 26: case 27:
        return true;
    default:
        return false;
    }
}

bool IsDiskNodeKind(uint8_t kind)
{
    return kind == 0 || kind == 4 || kind == 6 || kind == 9;
}

// The family byte of a volume node, a RAW volume counting as FAT's.
uint8_t VolumeFamilyOf(const DriveNode* node)
{
    const VolumeRecord* volume = VolumeOf(node);
    if (!volume)
        return 0;
    return volume->fileSystemSubCode == uint8_t(VolumeSubCode::Raw) ? uint8_t(VolumeFamily::Fat) : volume->family;
}

} // namespace

SourceFamily SourceFamilyOf(const DriveNode* node, bool opticalSelected)
{
    SourceFamily family;
    if (opticalSelected) {
        family.code = 5;
        family.optical = true;
        return family;
    }
    if (!node)
        return family;
    if (IsVolumeNodeKind(node->kind))
        family.code = VolumeFamilyOf(node);
    else if (IsDiskNodeKind(node->kind))
        family.code = 2;
    return family;
}

SourceFamily SelectedSourceFamily()
{
    return SourceFamilyOf(gApp.pSelectedDrive, gApp.bOpticalDriveSelected != 0);
}

DeletedNotice DeletedNoticeFor(const DriveNode* node, bool opticalSelected, bool quickScanDone,
                               bool loadedFromFile)
{
    if (opticalSelected || !node || !IsVolumeNodeKind(node->kind))
        return DeletedNotice::Plain;
    switch (VolumeFamilyOf(node)) {
    case 2: case 3: case 4: case 6: case 7: case 9: case 10:
        return quickScanDone && !loadedFromFile ? DeletedNotice::DeepScanOffer : DeletedNotice::Plain;
    default:
        return DeletedNotice::Plain;
    }
}
