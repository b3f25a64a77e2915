// Search by name over the found list and showing its hits.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitSearch() {}
