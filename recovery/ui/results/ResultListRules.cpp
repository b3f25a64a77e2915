#include "recovery/ui/results/ResultListRules.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"

DeletedNotice DeletedNoticeFor(const DriveNode* node, bool opticalSelected, bool quickScanDone,
                               bool loadedFromFile)
{
    if (opticalSelected || !node || !IsVolumeSource(node->kind))
        return DeletedNotice::Plain;
    switch (SourceFamilyOf(node, false).code) {
    case 2: case 3: case 4: case 6: case 7: case 9: case 10:
        return quickScanDone && !loadedFromFile ? DeletedNotice::DeepScanOffer : DeletedNotice::Plain;
    default:
        return DeletedNotice::Plain;
    }
}
