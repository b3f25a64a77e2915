#pragma once
// Rules of the result page's lists that depend on the chosen scan source:
// its family code (for the folder-match rule) and the notice over an empty
// Deleted List.
#include "recovery/scan/FoundList.h"

#include <cstdint>

struct DriveNode;

// The source family of a drive-list node: 5 for an optical drive; for a
// volume node (kinds 1, 2, 3, 7, 10, 13, 14, 17, 18, 19, 24 to 27) 2 when the
// volume is RAW, else its family byte; 2 for the disk and image kinds 0, 4, 6
// and 9; 0 for any other node or none.
SourceFamily SourceFamilyOf(const DriveNode* node, bool opticalSelected);
// The same for gApp's chosen source.
SourceFamily SelectedSourceFamily();

// What the notice over an empty Deleted List says.
enum class DeletedNotice : uint8_t {
    Plain,         // "No deleted data found..."
    DeepScanOffer, // "To list deleted data," "Run" "Deep Scan"
};
// A deep scan is offered only for a volume of a known file system (or a RAW
// one) after a quick scan whose results were not loaded from a file.
DeletedNotice DeletedNoticeFor(const DriveNode* node, bool opticalSelected, bool quickScanDone,
                               bool loadedFromFile);
