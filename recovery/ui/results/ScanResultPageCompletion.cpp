// The switch to browsing when a scan ends, the marked-status line and clearing the results.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitCompletion() {}
