#include "platform/Endian.h"
