#pragma once
// Which products have the forensic settings: the Forensic Settings page,
// the evidence question before a save and the HTML hash list after it.
// The photo product has none of them (its home page offers no forensic
// option), so nothing it does reads or writes those settings: a photo
// user is asked for no evidence details and gets no hash list, whatever
// an earlier run left in the stores.
#include "recovery/app/GlobalApp.h"

#include <cstdint>

constexpr bool ProductHasForensicSettings(uint8_t productCode)
{
    return productCode != kProductZudevOrorudod;
}
