// Rows of the right-hand details view, item icons and the header.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitDetailsRows() {}
