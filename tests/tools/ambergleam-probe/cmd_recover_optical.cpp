// placeholder until the optical saver lands
#include "tests/tools/ambergleam-probe/ProbeOptical.h"
