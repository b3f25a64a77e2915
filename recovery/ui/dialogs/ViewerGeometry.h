#pragma once
// Layout tables of the document viewers, in the form of DialogGeometry.h:
// one row for every language, applied at the UI scale factor. The title
// strip and the area under it scale with the dialog, so the title stays
// centred and the strip and the area never overlap.
#include "recovery/ui/dialogs/DialogGeometry.h"

namespace DialogGeometry {

// ---- Help viewer ------------------------------------------------------------
// The page counter sits between the two step buttons; the page area fills
// the upper part of CentralFrame.
inline constexpr WidgetRect kHelpAll[] = {
    {"m_pBackgroundFrame", 0, 0, 750, 500, Fit::PlaceAndFix},
    {"m_pTitleLabel", 0, 0, 750, 30, Fit::Place},
    {"CentralFrame", 1, 36, 748, 463, Fit::PlaceAndFix},
    {"CloseButton", 620, 425, 101, 20, Fit::PlaceAndFix},
    {"m_pPDfViewFrame", 1, 0, 748, 412, Fit::PlaceAndFix},
    {"m_pPreviousButton", 305, 423, 24, 24, Fit::PlaceAndFix},
    {"m_pPdfPagecountLabel", 330, 423, 99, 20, Fit::PlaceAndFix},
    {"m_pNextButton", 430, 423, 24, 24, Fit::PlaceAndFix},
};
inline constexpr LanguageLayout kHelpRows[] = {Row(kAllLanguages, 750, 500, kHelpAll)};
inline constexpr DialogLayout kRL_HelpDialog = Table("RL_HelpDialog", kHelpRows);

// ---- Licence agreement viewer ----------------------------------------------------
// CentralFrame is one pixel shorter than the face below the title strip.
inline constexpr WidgetRect kEulaAll[] = {
    {"m_pBackgroundFrame", 0, 0, 440, 300, Fit::PlaceAndFix},
    {"m_pTitleLabel", 0, 0, 440, 30, Fit::Place},
    {"CentralFrame", 1, 36, 438, 263, Fit::PlaceAndFix},
    {"textEdit", 10, 10, 420, 210, Fit::PlaceAndFix},
    {"CloseButton", 343, 231, 88, 21, Fit::PlaceAndFix},
};
inline constexpr LanguageLayout kEulaRows[] = {Row(kAllLanguages, 440, 300, kEulaAll)};
inline constexpr DialogLayout kEulaDialog = Table("EulaDialog", kEulaRows);

// Both viewers' tables, for the geometry test and the gallery.
inline constexpr const DialogLayout* kViewerTables[] = {&kRL_HelpDialog, &kEulaDialog};

} // namespace DialogGeometry
