// The end of a scan on the result page and the questions a scan asks.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitScanEnd() {}
