// The scan starts of the result page and the scan summary they fill.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitScanStarts() {}
