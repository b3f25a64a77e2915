// The page's lists: Classic, File, Deleted and tagged.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitListModes() {}
