// Items of optical discs: drive, sessions, tracks and file-system roots.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitOpticalItems() {}
