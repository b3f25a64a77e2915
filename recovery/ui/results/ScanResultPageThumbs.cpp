// The thumbnail and column lists of the right-hand side.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitThumbLists() {}
