// The result trees: top items, the file-type tree, expansion and found counts.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitResultTrees() {}
