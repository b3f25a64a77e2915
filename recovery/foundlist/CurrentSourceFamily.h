#pragma once
// The source family of the chosen scan source (gApp.pSelectedDrive and
// gApp.bOpticalDriveSelected), as the folder-match rule takes it:
// optical drive: 5 and optical; a volume node (kinds 1, 2, 3, 7, 10, 13, 14,
// 17, 18, 19, 24 to 27): 2 when its file-system sub-code is RAW, else its
// family byte; disks and whole-disk images (kinds 0, 4, 6, 9): 2; anything
// else, or no source: 0.
#include "recovery/foundlist/FoundList.h"

struct DriveNode;

SourceFamily SourceFamilyOf(const DriveNode* node, bool opticalDrive);
SourceFamily CurrentSourceFamily();
