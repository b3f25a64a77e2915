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

} // namespace

DeletedNotice DeletedNoticeFor(const DriveNode* node, bool opticalSelected, bool quickScanDone,
                               bool loadedFromFile)
{
    if (opticalSelected || !node || !IsVolumeNodeKind(node->kind))
        return DeletedNotice::Plain;
    switch (SourceFamilyOf(node, false).code) {
    case 2: case 3: case 4: case 6: case 7: case 9: case 10:
        return quickScanDone && !loadedFromFile ? DeletedNotice::DeepScanOffer : DeletedNotice::Plain;
    default:
        return DeletedNotice::Plain;
    }
}
