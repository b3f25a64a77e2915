// View modes of the right-hand side, file-type folder rows and opening a folder.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitViewModes() {}
