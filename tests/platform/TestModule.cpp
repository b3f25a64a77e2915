// A module for the tests of the module loader: one entry point.
#include "platform/Modules.h"

AG_MODULE_EXPORT int ag_test_module_answer(int question)
{
    return question * 2;
}

// Hidden like everything not marked: a lookup does not find it.
extern "C" int ag_test_module_hidden()
{
    return 1;
}
