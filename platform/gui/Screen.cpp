#include "platform/gui/Screen.h"
