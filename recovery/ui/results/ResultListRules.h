#pragma once
// Rules of the result page's lists that depend on the chosen scan source:
// the notice over an empty Deleted List. (The source family of the
// folder-match rule: recovery/foundlist/CurrentSourceFamily.h.)
#include "recovery/foundlist/CurrentSourceFamily.h"

#include <cstdint>

struct DriveNode;

// What the notice over an empty Deleted List says.
enum class DeletedNotice : uint8_t {
    Plain,         // "No deleted data found..."
    DeepScanOffer, // "To list deleted data," "Run" "Deep Scan"
};
// A deep scan is offered only for a volume of a known file system (or a RAW
// one) after a quick scan whose results were not loaded from a file.
DeletedNotice DeletedNoticeFor(const DriveNode* node, bool opticalSelected, bool quickScanDone,
                               bool loadedFromFile);
