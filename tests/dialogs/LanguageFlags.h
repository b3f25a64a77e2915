#pragma once
// Sets the interface-language flags of gApp from a set of DialogGeometry
// language bits (no bit: English), as the language switch leaves them.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/DialogGeometry.h"

#include <cstdint>

inline void SetLanguage(uint16_t languages)
{
    using namespace DialogGeometry;
    gApp.bLangDE = (languages & German) != 0;
    gApp.bLangFR = (languages & French) != 0;
    gApp.bLangIT = (languages & Italian) != 0;
    gApp.bLangES = (languages & Spanish) != 0;
    gApp.bLangJA = (languages & Japanese) != 0;
    gApp.bLangCN = (languages & Chinese) != 0;
    gApp.bLangKO = (languages & Korean) != 0;
    gApp.bLangDU = (languages & Dutch) != 0;
    gApp.bLangBR = (languages & BrazilianPortuguese) != 0;
    gApp.bLangHI = (languages & Hindi) != 0;
}
