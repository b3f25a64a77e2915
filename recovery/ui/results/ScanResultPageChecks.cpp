// Check states of found items and the list check boxes.
#include "recovery/ui/results/ScanResultPageWdgt.h"

void ScanResultPageWdgt::InitCheckStates() {}
