#pragma once
// The navigation panel's "More ..." entries (where each of the three stands)
// and the resource paths of the option pictures, shared by the panel and the
// popup bar of its "More ..." button.
#include <QString>
#include <array>
#include <cstdint>

// One "More ..." entry: its place (1 on the panel's chosen-entry button, 2
// and 3 the popup's left and right entry) and its option id (10, 20, 30).
struct OtherOptionEntry {
    uint32_t nSlotIndex = 0;
    uint32_t nOptionId = 0;
};
// The three entries of the process in their fixed list order; only slot
// indexes move. The panel's construction puts back the start state.
std::array<OtherOptionEntry, 3>& OtherOptionList();
// The first entry in list order with the slot; null when none has it.
OtherOptionEntry* OtherOptionInSlot(uint32_t slot);

// Resource path of a picture: Res/ or Forensic/, the theme's folder, "img_",
// the base and ".png" or, selected, "Dark.png"; empty for an unknown theme.
QString OptionPicturePath(const char* base, bool forensic, bool selected, int theme);
