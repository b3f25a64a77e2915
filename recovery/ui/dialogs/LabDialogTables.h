#pragma once
// Layout tables of the lab-service dialogs: for each interface language the
// dialog's size and every laid-out widget's rectangle in unscaled pixels.
// The frame multiplies each value by the UI scale factor and truncates it;
// the background frame and every widget but the title strip also get their
// size fixed. Languages with equal values share a row. Each dialog's first
// row is written whole; its other rows, and the rows of a dialog that looks
// like another, name only the rectangles in which they differ.
#include "recovery/ui/dialogs/DialogGeometry.h"

namespace LabTables {

using namespace DialogGeometry;

// clang-format off
// EN, BR, DU
inline constexpr WidgetRect kLabConsultRow0[] = {
    {"m_pBackgroundFrame", 0, 0, 604, 259, Fit::PlaceAndFix}, {"PixmapLabel", 8, 30, 211, 217, Fit::PlaceAndFix},
    {"m_pTitleLabel", 0, 0, 625, 30, Fit::Place}, {"textEdit", 217, 30, 370, 132, Fit::PlaceAndFix},
    {"checkBox", 220, 165, 367, 21, Fit::PlaceAndFix}, {"LearnMoreButton", 220, 202, 131, 26, Fit::PlaceAndFix},
    {"CloseButton", 362, 202, 81, 26, Fit::PlaceAndFix},
};
// DE
inline constexpr auto kLabConsultRow1 = Patched(kLabConsultRow0, {
    {"textEdit", 217, 30, 370, 154, Fit::PlaceAndFix}, {"LearnMoreButton", 220, 202, 150, 26, Fit::PlaceAndFix},
    {"CloseButton", 381, 202, 81, 26, Fit::PlaceAndFix},
});
// FR
inline constexpr auto kLabConsultRow2 = Patched(kLabConsultRow0, {
    {"textEdit", 217, 30, 370, 150, Fit::PlaceAndFix}, {"checkBox", 220, 174, 401, 21, Fit::PlaceAndFix},
    {"LearnMoreButton", 220, 205, 131, 26, Fit::PlaceAndFix}, {"CloseButton", 362, 205, 81, 26, Fit::PlaceAndFix},
});
// IT
inline constexpr auto kLabConsultRow3 = Patched(kLabConsultRow0, {
    {"textEdit", 217, 30, 370, 155, Fit::PlaceAndFix}, {"checkBox", 220, 170, 367, 21, Fit::PlaceAndFix},
});
// ES
inline constexpr auto kLabConsultRow4 = Patched(kLabConsultRow0, {
    {"textEdit", 217, 30, 370, 152, Fit::PlaceAndFix}, {"checkBox", 220, 172, 370, 21, Fit::PlaceAndFix},
    {"LearnMoreButton", 220, 206, 131, 26, Fit::PlaceAndFix}, {"CloseButton", 362, 206, 81, 26, Fit::PlaceAndFix},
});
// JA, CN, KO
inline constexpr auto kLabConsultRow5 = Patched(kLabConsultRow0, {{"textEdit", 217, 30, 370, 120, Fit::PlaceAndFix}});
// HI
inline constexpr auto kLabConsultRow6 = Patched(kLabConsultRow0, {
    {"textEdit", 217, 30, 370, 146, Fit::PlaceAndFix}, {"checkBox", 220, 185, 367, 21, Fit::PlaceAndFix},
    {"LearnMoreButton", 220, 220, 150, 26, Fit::PlaceAndFix}, {"CloseButton", 381, 220, 81, 26, Fit::PlaceAndFix},
});
inline constexpr LanguageLayout kLabConsultRows[] = {
    Row(English | BrazilianPortuguese | Dutch, 604, 259, kLabConsultRow0),
    Row(German, 604, 259, kLabConsultRow1),
    Row(French, 604, 259, kLabConsultRow2),
    Row(Italian, 604, 259, kLabConsultRow3),
    Row(Spanish, 604, 259, kLabConsultRow4),
    Row(Japanese | Chinese | Korean, 604, 259, kLabConsultRow5),
    Row(Hindi, 604, 259, kLabConsultRow6),
};
inline constexpr DialogLayout kLabConsultTable = Table("LabConsultDlg", kLabConsultRows);

inline constexpr LanguageLayout kLabConsultForDataRows[] = {
    Row(English | BrazilianPortuguese | Dutch | Hindi, 604, 259, kLabConsultRow0),
    Row(German, 604, 259, kLabConsultRow1),
    Row(French, 604, 259, kLabConsultRow2),
    Row(Italian, 604, 259, kLabConsultRow3),
    Row(Spanish, 604, 259, kLabConsultRow4),
    Row(Japanese | Chinese | Korean, 604, 259, kLabConsultRow5),
};
inline constexpr DialogLayout kLabConsultForDataTable = Table("LabConsultDlgForData", kLabConsultForDataRows);

// EN, CN, KO
inline constexpr WidgetRect kLabConsultQuenleyRow0[] = {
    {"m_pBackgroundFrame", 0, 0, 550, 254, Fit::PlaceAndFix}, {"PixmapLabel", 16, 70, 72, 100, Fit::PlaceAndFix},
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place}, {"TopDescLabel", 94, 50, 450, 90, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 171, 21, Fit::PlaceAndFix},
    {"LeftWebRequestLabel", 94, 170, 85, 21, Fit::PlaceAndFix},
    {"WebRequestFormBtn", 175, 171, 117, 20, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 45, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 340, 170, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 95, 210, 360, 20, Fit::PlaceAndFix},
    {"CloseButton", 452, 210, 91, 20, Fit::PlaceAndFix},
};
// DE
inline constexpr auto kLabConsultQuenleyRow1 = Patched(kLabConsultQuenleyRow0, {
    {"m_pBackgroundFrame", 0, 0, 570, 285, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 300, 21, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 300, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 94, 191, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 95, 220, 470, 20, Fit::PlaceAndFix},
    {"CloseButton", 473, 250, 91, 20, Fit::PlaceAndFix},
});
// FR
inline constexpr auto kLabConsultQuenleyRow2 = Patched(kLabConsultQuenleyRow0, {
    {"m_pBackgroundFrame", 0, 0, 640, 285, Fit::PlaceAndFix}, {"TopDescLabel", 94, 50, 540, 90, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 300, 21, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 75, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 380, 170, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 95, 210, 540, 20, Fit::PlaceAndFix},
    {"CloseButton", 543, 250, 91, 20, Fit::PlaceAndFix},
});
// IT
inline constexpr auto kLabConsultQuenleyRow3 = Patched(kLabConsultQuenleyRow0, {
    {"m_pBackgroundFrame", 0, 0, 570, 254, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 250, 21, Fit::PlaceAndFix},
    {"WebRequestFormBtn", 155, 171, 117, 20, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 280, 170, 150, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 420, 170, 161, 21, Fit::PlaceAndFix},
});
// ES
inline constexpr auto kLabConsultQuenleyRow4 = Patched(kLabConsultQuenleyRow0, {
    {"m_pBackgroundFrame", 0, 0, 580, 285, Fit::PlaceAndFix}, {"TopDescLabel", 94, 50, 470, 90, Fit::PlaceAndFix},
    {"WebRequestFormBtn", 160, 171, 180, 20, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 340, 170, 100, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 400, 170, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 95, 210, 480, 20, Fit::PlaceAndFix},
    {"CloseButton", 483, 250, 91, 20, Fit::PlaceAndFix},
});
// JA
inline constexpr auto kLabConsultQuenleyRow5 = Patched(kLabConsultQuenleyRow0, {
    {"RightWebRequestLabel", 300, 170, 45, 30, Fit::PlaceAndFix},
    {"CallUsNoLabel", 355, 170, 161, 21, Fit::PlaceAndFix}, {"CloseButton", 462, 210, 81, 20, Fit::PlaceAndFix},
});
// BR
inline constexpr auto kLabConsultQuenleyRow6 = Patched(kLabConsultQuenleyRow0, {
    {"FreeConsultNoLabel", 94, 140, 171, 30, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 100, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 385, 170, 140, 21, Fit::PlaceAndFix}, {"CloseButton", 462, 210, 70, 20, Fit::PlaceAndFix},
});
// DU
inline constexpr auto kLabConsultQuenleyRow7 = Patched(kLabConsultQuenleyRow0, {
    {"WebRequestFormBtn", 160, 171, 137, 20, Fit::PlaceAndFix},
});
// HI
inline constexpr auto kLabConsultQuenleyRow8 = Patched(kLabConsultQuenleyRow0, {
    {"FreeConsultNoLabel", 94, 142, 171, 30, Fit::PlaceAndFix},
    {"WebRequestFormBtn", 160, 171, 135, 20, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 100, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 385, 170, 140, 21, Fit::PlaceAndFix}, {"CloseButton", 462, 210, 70, 20, Fit::PlaceAndFix},
});
inline constexpr LanguageLayout kLabConsultQuenleyRows[] = {
    Row(English | Chinese | Korean, 550, 254, kLabConsultQuenleyRow0),
    Row(German, 570, 285, kLabConsultQuenleyRow1),
    Row(French, 640, 285, kLabConsultQuenleyRow2),
    Row(Italian, 570, 254, kLabConsultQuenleyRow3),
    Row(Spanish, 580, 285, kLabConsultQuenleyRow4),
    Row(Japanese, 550, 254, kLabConsultQuenleyRow5),
    Row(BrazilianPortuguese, 550, 254, kLabConsultQuenleyRow6),
    Row(Dutch, 550, 254, kLabConsultQuenleyRow7),
    Row(Hindi, 550, 254, kLabConsultQuenleyRow8),
};
inline constexpr DialogLayout kLabConsultQuenleyTable = Table("LabConsultDlgQuenley", kLabConsultQuenleyRows);

// JA
inline constexpr auto kLabConsultForDataQuenleyRow5 = Patched(kLabConsultQuenleyRow5, {
    {"RightWebRequestLabel", 300, 170, 45, 26, Fit::PlaceAndFix},
    {"CallUsNoLabel", 345, 170, 161, 21, Fit::PlaceAndFix},
});
// BR
inline constexpr auto kLabConsultForDataQuenleyRow6 = Patched(kLabConsultQuenleyRow6, {
    {"CloseButton", 460, 210, 70, 20, Fit::PlaceAndFix},
});
// HI
inline constexpr auto kLabConsultForDataQuenleyRow8 = Patched(kLabConsultQuenleyRow8, {
    {"CloseButton", 462, 210, 91, 20, Fit::PlaceAndFix},
});
inline constexpr LanguageLayout kLabConsultForDataQuenleyRows[] = {
    Row(English | Chinese | Korean, 550, 254, kLabConsultQuenleyRow0),
    Row(German, 570, 285, kLabConsultQuenleyRow1),
    Row(French, 640, 285, kLabConsultQuenleyRow2),
    Row(Italian, 570, 254, kLabConsultQuenleyRow3),
    Row(Spanish, 580, 285, kLabConsultQuenleyRow4),
    Row(Japanese, 550, 254, kLabConsultForDataQuenleyRow5),
    Row(BrazilianPortuguese, 550, 254, kLabConsultForDataQuenleyRow6),
    Row(Dutch, 550, 254, kLabConsultQuenleyRow7),
    Row(Hindi, 550, 254, kLabConsultForDataQuenleyRow8),
};
inline constexpr DialogLayout kLabConsultForDataQuenleyTable =
    Table("LabConsultDlgForDataQuenley", kLabConsultForDataQuenleyRows);

// EN
inline constexpr WidgetRect kLabServiceRow0[] = {
    {"m_pBackgroundFrame", 0, 0, 604, 259, Fit::PlaceAndFix}, {"PixmapLabel", 8, 30, 211, 217, Fit::PlaceAndFix},
    {"label_Msg", 220, 46, 365, 77, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 125, 365, 60, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 145, 26, Fit::PlaceAndFix}, {"CancelButton", 376, 194, 75, 26, Fit::PlaceAndFix},
    {"m_pTitleLabel", 0, 0, 602, 30, Fit::Place},
};
// DE
inline constexpr auto kLabServiceRow1 = Patched(kLabServiceRow0, {
    {"label_Msg", 220, 46, 365, 92, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 140, 365, 70, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 204, 170, 26, Fit::PlaceAndFix}, {"CancelButton", 400, 204, 75, 26, Fit::PlaceAndFix},
});
// FR
inline constexpr auto kLabServiceRow2 = Patched(kLabServiceRow0, {
    {"label_Msg", 220, 36, 365, 92, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 140, 365, 65, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 200, 230, 26, Fit::PlaceAndFix}, {"CancelButton", 460, 200, 75, 26, Fit::PlaceAndFix},
});
// IT
inline constexpr auto kLabServiceRow3 = Patched(kLabServiceRow0, {
    {"ServiceCountryLabel", 220, 127, 365, 52, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 185, 26, Fit::PlaceAndFix}, {"CancelButton", 416, 194, 75, 26, Fit::PlaceAndFix},
});
// ES
inline constexpr auto kLabServiceRow4 = Patched(kLabServiceRow0, {
    {"label_Msg", 220, 32, 365, 90, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 127, 365, 50, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 170, 26, Fit::PlaceAndFix}, {"CancelButton", 400, 194, 75, 26, Fit::PlaceAndFix},
});
// JA
inline constexpr auto kLabServiceRow5 = Patched(kLabServiceRow0, {
    {"ServiceCountryLabel", 220, 127, 365, 52, Fit::PlaceAndFix},
});
// CN
inline constexpr auto kLabServiceRow6 = Patched(kLabServiceRow0, {
    {"ServiceCountryLabel", 220, 127, 365, 47, Fit::PlaceAndFix},
});
// KO
inline constexpr auto kLabServiceRow7 = Patched(kLabServiceRow0, {
    {"label_Msg", 220, 38, 365, 90, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 127, 365, 52, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 243, 26, Fit::PlaceAndFix}, {"CancelButton", 478, 194, 75, 26, Fit::PlaceAndFix},
});
// BR
inline constexpr auto kLabServiceRow8 = Patched(kLabServiceRow0, {
    {"PixmapLabel", 8, 40, 211, 217, Fit::PlaceAndFix}, {"label_Msg", 220, 30, 365, 100, Fit::PlaceAndFix},
    {"ServiceCountryLabel", 220, 127, 365, 70, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 210, 26, Fit::PlaceAndFix}, {"CancelButton", 440, 194, 75, 26, Fit::PlaceAndFix},
});
// DU
inline constexpr auto kLabServiceRow9 = Patched(kLabServiceRow0, {
    {"ServiceCountryLabel", 220, 127, 365, 50, Fit::PlaceAndFix},
});
// HI
inline constexpr auto kLabServiceRow10 = Patched(kLabServiceRow0, {
    {"ServiceCountryLabel", 220, 127, 365, 60, Fit::PlaceAndFix},
});
inline constexpr LanguageLayout kLabServiceRows[] = {
    Row(English, 604, 259, kLabServiceRow0),
    Row(German, 604, 259, kLabServiceRow1),
    Row(French, 604, 259, kLabServiceRow2),
    Row(Italian, 604, 259, kLabServiceRow3),
    Row(Spanish, 604, 259, kLabServiceRow4),
    Row(Japanese, 604, 259, kLabServiceRow5),
    Row(Chinese, 604, 259, kLabServiceRow6),
    Row(Korean, 604, 259, kLabServiceRow7),
    Row(BrazilianPortuguese, 604, 259, kLabServiceRow8),
    Row(Dutch, 604, 259, kLabServiceRow9),
    Row(Hindi, 604, 259, kLabServiceRow10),
};
inline constexpr DialogLayout kLabServiceTable = Table("LabServiceDlg", kLabServiceRows);

// EN, KO
inline constexpr WidgetRect kLabServiceQuenleyRow0[] = {
    {"m_pBackgroundFrame", 0, 0, 550, 254, Fit::PlaceAndFix}, {"m_pTitleLabel", 0, 0, 570, 30, Fit::Place},
    {"PixmapLabel", 10, 50, 71, 67, Fit::PlaceAndFix}, {"TopDescLabel", 94, 35, 450, 110, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 171, 21, Fit::PlaceAndFix},
    {"LeftWebRequestLabel", 94, 170, 85, 21, Fit::PlaceAndFix},
    {"WebRequestFormBtn", 175, 171, 117, 20, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 45, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 340, 170, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 95, 210, 360, 20, Fit::PlaceAndFix},
    {"CloseButton", 452, 210, 91, 20, Fit::PlaceAndFix},
};
// DE
inline constexpr auto kLabServiceQuenleyRow1 = Patched(kLabServiceQuenleyRow0, {
    {"m_pBackgroundFrame", 0, 0, 570, 285, Fit::PlaceAndFix}, {"TopDescLabel", 94, 35, 470, 110, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 300, 21, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 300, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 94, 191, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 94, 220, 470, 20, Fit::PlaceAndFix},
    {"CloseButton", 473, 250, 91, 20, Fit::PlaceAndFix},
});
// FR
inline constexpr auto kLabServiceQuenleyRow2 = Patched(kLabServiceQuenleyRow0, {
    {"m_pBackgroundFrame", 0, 0, 640, 285, Fit::PlaceAndFix}, {"TopDescLabel", 94, 35, 540, 110, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 300, 21, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 75, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 380, 170, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 95, 210, 540, 20, Fit::PlaceAndFix},
    {"CloseButton", 542, 250, 91, 20, Fit::PlaceAndFix},
});
// IT
inline constexpr auto kLabServiceQuenleyRow3 = Patched(kLabServiceQuenleyRow0, {
    {"m_pBackgroundFrame", 0, 0, 600, 254, Fit::PlaceAndFix}, {"TopDescLabel", 94, 35, 500, 105, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 250, 21, Fit::PlaceAndFix},
    {"WebRequestFormBtn", 155, 171, 117, 20, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 280, 170, 150, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 420, 170, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 94, 210, 360, 20, Fit::PlaceAndFix},
    {"CloseButton", 490, 210, 91, 20, Fit::PlaceAndFix},
});
// ES
inline constexpr auto kLabServiceQuenleyRow4 = Patched(kLabServiceQuenleyRow0, {
    {"m_pBackgroundFrame", 0, 0, 640, 285, Fit::PlaceAndFix}, {"TopDescLabel", 94, 35, 540, 110, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 300, 21, Fit::PlaceAndFix},
    {"WebRequestFormBtn", 160, 171, 180, 20, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 340, 170, 75, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 400, 170, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 95, 210, 540, 20, Fit::PlaceAndFix},
    {"CloseButton", 542, 250, 91, 20, Fit::PlaceAndFix},
});
// JA
inline constexpr auto kLabServiceQuenleyRow5 = Patched(kLabServiceQuenleyRow0, {
    {"RightWebRequestLabel", 300, 170, 51, 30, Fit::PlaceAndFix},
    {"CallUsNoLabel", 355, 170, 161, 21, Fit::PlaceAndFix}, {"CloseButton", 462, 210, 81, 20, Fit::PlaceAndFix},
});
// CN
inline constexpr auto kLabServiceQuenleyRow6 = Patched(kLabServiceQuenleyRow0, {
    {"RightWebRequestLabel", 300, 170, 51, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 349, 170, 161, 21, Fit::PlaceAndFix},
});
// BR
inline constexpr auto kLabServiceQuenleyRow7 = Patched(kLabServiceQuenleyRow0, {
    {"m_pBackgroundFrame", 0, 0, 570, 285, Fit::PlaceAndFix}, {"TopDescLabel", 94, 31, 470, 120, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 300, 21, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 300, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 385, 170, 140, 21, Fit::PlaceAndFix}, {"CloseButton", 462, 210, 70, 20, Fit::PlaceAndFix},
});
// DU
inline constexpr auto kLabServiceQuenleyRow8 = Patched(kLabServiceQuenleyRow0, {
    {"WebRequestFormBtn", 160, 171, 137, 20, Fit::PlaceAndFix},
});
// HI
inline constexpr auto kLabServiceQuenleyRow9 = Patched(kLabServiceQuenleyRow0, {
    {"FreeConsultNoLabel", 94, 142, 171, 30, Fit::PlaceAndFix},
    {"WebRequestFormBtn", 160, 171, 135, 20, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 300, 170, 100, 21, Fit::PlaceAndFix},
    {"CallUsNoLabel", 385, 170, 140, 21, Fit::PlaceAndFix}, {"CloseButton", 462, 210, 70, 20, Fit::PlaceAndFix},
});
inline constexpr LanguageLayout kLabServiceQuenleyRows[] = {
    Row(English | Korean, 550, 254, kLabServiceQuenleyRow0),
    Row(German, 570, 285, kLabServiceQuenleyRow1),
    Row(French, 640, 285, kLabServiceQuenleyRow2),
    Row(Italian, 600, 254, kLabServiceQuenleyRow3),
    Row(Spanish, 640, 285, kLabServiceQuenleyRow4),
    Row(Japanese, 550, 254, kLabServiceQuenleyRow5),
    Row(Chinese, 550, 254, kLabServiceQuenleyRow6),
    Row(BrazilianPortuguese, 570, 285, kLabServiceQuenleyRow7),
    Row(Dutch, 550, 254, kLabServiceQuenleyRow8),
    Row(Hindi, 550, 254, kLabServiceQuenleyRow9),
};
inline constexpr DialogLayout kLabServiceQuenleyTable = Table("LabServiceDlgQuenley", kLabServiceQuenleyRows);

// EN, KO
inline constexpr auto kLabServiceForRAIDQuenleyRow0 = Patched(kLabServiceQuenleyRow0, {
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place},
});
// DE
inline constexpr auto kLabServiceForRAIDQuenleyRow1 = Patched(kLabServiceQuenleyRow1, {
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place},
});
// FR
inline constexpr auto kLabServiceForRAIDQuenleyRow2 = Patched(kLabServiceQuenleyRow2, {
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place},
});
// IT
inline constexpr auto kLabServiceForRAIDQuenleyRow3 = Patched(kLabServiceQuenleyRow3, {
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place},
});
// ES
inline constexpr auto kLabServiceForRAIDQuenleyRow4 = Patched(kLabServiceQuenleyRow4, {
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place},
});
// JA
inline constexpr auto kLabServiceForRAIDQuenleyRow5 = Patched(kLabServiceQuenleyRow5, {
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place},
});
// CN
inline constexpr auto kLabServiceForRAIDQuenleyRow6 = Patched(kLabServiceQuenleyRow6, {
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place},
});
// DU
inline constexpr auto kLabServiceForRAIDQuenleyRow8 = Patched(kLabServiceQuenleyRow8, {
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place},
});
// HI
inline constexpr auto kLabServiceForRAIDQuenleyRow9 = Patched(kLabServiceQuenleyRow9, {
    {"m_pTitleLabel", 0, 0, 550, 30, Fit::Place},
});
inline constexpr LanguageLayout kLabServiceForRAIDQuenleyRows[] = {
    Row(English | Korean, 550, 254, kLabServiceForRAIDQuenleyRow0),
    Row(German, 570, 285, kLabServiceForRAIDQuenleyRow1),
    Row(French, 640, 285, kLabServiceForRAIDQuenleyRow2),
    Row(Italian, 600, 254, kLabServiceForRAIDQuenleyRow3),
    Row(Spanish, 640, 285, kLabServiceForRAIDQuenleyRow4),
    Row(Japanese, 550, 254, kLabServiceForRAIDQuenleyRow5),
    Row(Chinese, 550, 254, kLabServiceForRAIDQuenleyRow6),
    Row(BrazilianPortuguese, 570, 285, kLabServiceQuenleyRow7),
    Row(Dutch, 550, 254, kLabServiceForRAIDQuenleyRow8),
    Row(Hindi, 550, 254, kLabServiceForRAIDQuenleyRow9),
};
inline constexpr DialogLayout kLabServiceForRAIDQuenleyTable =
    Table("LabServiceDlgForRAIDQuenley", kLabServiceForRAIDQuenleyRows);

// EN
inline constexpr WidgetRect kLabServiceForRAIDRow0[] = {
    {"m_pBackgroundFrame", 0, 0, 604, 259, Fit::PlaceAndFix}, {"PixmapLabel", 8, 30, 211, 217, Fit::PlaceAndFix},
    {"TopDescLabel", 220, 46, 365, 82, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 132, 365, 70, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 204, 145, 26, Fit::PlaceAndFix}, {"CancelButton", 376, 204, 75, 26, Fit::PlaceAndFix},
    {"m_pTitleLabel", 0, 0, 604, 30, Fit::Place},
};
// DE, FR
inline constexpr auto kLabServiceForRAIDRow1 = Patched(kLabServiceForRAIDRow0, {
    {"m_pBackgroundFrame", 0, 0, 624, 259, Fit::PlaceAndFix}, {"TopDescLabel", 220, 36, 385, 90, Fit::PlaceAndFix},
    {"ServiceCountryLabel", 220, 130, 385, 64, Fit::PlaceAndFix},
});
// IT
inline constexpr auto kLabServiceForRAIDRow2 = Patched(kLabServiceForRAIDRow0, {
    {"m_pBackgroundFrame", 0, 0, 624, 259, Fit::PlaceAndFix}, {"TopDescLabel", 220, 36, 385, 80, Fit::PlaceAndFix},
    {"ServiceCountryLabel", 220, 120, 385, 64, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 185, 26, Fit::PlaceAndFix}, {"CancelButton", 416, 194, 75, 26, Fit::PlaceAndFix},
});
// ES
inline constexpr auto kLabServiceForRAIDRow3 = Patched(kLabServiceForRAIDRow0, {
    {"m_pBackgroundFrame", 0, 0, 624, 259, Fit::PlaceAndFix}, {"TopDescLabel", 220, 36, 385, 90, Fit::PlaceAndFix},
    {"ServiceCountryLabel", 220, 130, 385, 64, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 204, 275, 26, Fit::PlaceAndFix}, {"CancelButton", 500, 204, 75, 26, Fit::PlaceAndFix},
});
// JA
inline constexpr auto kLabServiceForRAIDRow4 = Patched(kLabServiceForRAIDRow0, {
    {"TopDescLabel", 220, 46, 365, 77, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 127, 365, 52, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 145, 26, Fit::PlaceAndFix}, {"CancelButton", 376, 194, 75, 26, Fit::PlaceAndFix},
});
// CN
inline constexpr auto kLabServiceForRAIDRow5 = Patched(kLabServiceForRAIDRow0, {
    {"TopDescLabel", 220, 46, 365, 77, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 127, 365, 47, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 145, 26, Fit::PlaceAndFix}, {"CancelButton", 376, 194, 75, 26, Fit::PlaceAndFix},
});
// KO
inline constexpr auto kLabServiceForRAIDRow6 = Patched(kLabServiceForRAIDRow0, {
    {"TopDescLabel", 220, 46, 365, 77, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 127, 365, 52, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 243, 26, Fit::PlaceAndFix}, {"CancelButton", 478, 194, 75, 26, Fit::PlaceAndFix},
});
// BR
inline constexpr auto kLabServiceForRAIDRow7 = Patched(kLabServiceForRAIDRow0, {
    {"GoToLabButton", 220, 204, 210, 26, Fit::PlaceAndFix}, {"CancelButton", 440, 204, 75, 26, Fit::PlaceAndFix},
});
// DU
inline constexpr auto kLabServiceForRAIDRow8 = Patched(kLabServiceForRAIDRow0, {
    {"m_pBackgroundFrame", 0, 0, 624, 259, Fit::PlaceAndFix}, {"TopDescLabel", 220, 36, 385, 80, Fit::PlaceAndFix},
    {"ServiceCountryLabel", 220, 110, 385, 64, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 145, 26, Fit::PlaceAndFix}, {"CancelButton", 376, 194, 75, 26, Fit::PlaceAndFix},
});
// HI
inline constexpr auto kLabServiceForRAIDRow9 = Patched(kLabServiceForRAIDRow0, {
    {"TopDescLabel", 220, 46, 365, 77, Fit::PlaceAndFix}, {"ServiceCountryLabel", 220, 127, 365, 50, Fit::PlaceAndFix},
    {"GoToLabButton", 220, 194, 145, 26, Fit::PlaceAndFix}, {"CancelButton", 376, 194, 75, 26, Fit::PlaceAndFix},
});
inline constexpr LanguageLayout kLabServiceForRAIDRows[] = {
    Row(English, 604, 259, kLabServiceForRAIDRow0),
    Row(German | French, 624, 259, kLabServiceForRAIDRow1),
    Row(Italian, 624, 259, kLabServiceForRAIDRow2),
    Row(Spanish, 624, 259, kLabServiceForRAIDRow3),
    Row(Japanese, 604, 259, kLabServiceForRAIDRow4),
    Row(Chinese, 604, 259, kLabServiceForRAIDRow5),
    Row(Korean, 604, 259, kLabServiceForRAIDRow6),
    Row(BrazilianPortuguese, 604, 259, kLabServiceForRAIDRow7),
    Row(Dutch, 624, 259, kLabServiceForRAIDRow8),
    Row(Hindi, 604, 259, kLabServiceForRAIDRow9),
};
inline constexpr DialogLayout kLabServiceForRAIDTable = Table("LabServiceDlgForRAID", kLabServiceForRAIDRows);

// EN, BR, DU, HI
inline constexpr WidgetRect kLabBadSectorRow0[] = {
    {"m_pBackgroundFrame", 0, 0, 735, 257, Fit::PlaceAndFix}, {"m_pTitleLabel", 0, 0, 625, 30, Fit::Place},
    {"LabBigPixmapLabel", 8, 30, 211, 217, Fit::PlaceAndFix}, {"TopDescLabel", 222, 37, 487, 100, Fit::PlaceAndFix},
    {"GoToLabButton", 222, 145, 145, 29, Fit::PlaceAndFix}, {"OrLabel", 373, 150, 17, 18, Fit::PlaceAndFix},
    {"PhoneLabel", 397, 150, 17, 20, Fit::PlaceAndFix}, {"PhoneNoLabel", 418, 148, 157, 20, Fit::PlaceAndFix},
    {"LineLabel", 221, 186, 490, 1, Fit::PlaceAndFix}, {"RiskLabel", 336, 204, 138, 18, Fit::PlaceAndFix},
    {"ContinueBtn", 480, 201, 111, 26, Fit::PlaceAndFix}, {"AbortBtn", 599, 201, 111, 26, Fit::PlaceAndFix},
};
// DE
inline constexpr auto kLabBadSectorRow1 = Patched(kLabBadSectorRow0, {
    {"m_pBackgroundFrame", 0, 0, 735, 267, Fit::PlaceAndFix}, {"TopDescLabel", 222, 34, 487, 120, Fit::PlaceAndFix},
    {"GoToLabButton", 222, 160, 145, 29, Fit::PlaceAndFix}, {"OrLabel", 373, 165, 32, 18, Fit::PlaceAndFix},
    {"PhoneLabel", 412, 165, 17, 20, Fit::PlaceAndFix}, {"PhoneNoLabel", 428, 163, 157, 20, Fit::PlaceAndFix},
    {"LineLabel", 221, 201, 490, 1, Fit::PlaceAndFix}, {"RiskLabel", 275, 218, 129, 18, Fit::PlaceAndFix},
    {"ContinueBtn", 402, 214, 150, 26, Fit::PlaceAndFix}, {"AbortBtn", 561, 214, 155, 26, Fit::PlaceAndFix},
});
// FR
inline constexpr auto kLabBadSectorRow2 = Patched(kLabBadSectorRow0, {
    {"TopDescLabel", 222, 32, 487, 126, Fit::PlaceAndFix}, {"GoToLabButton", 222, 160, 220, 29, Fit::PlaceAndFix},
    {"OrLabel", 448, 164, 17, 18, Fit::PlaceAndFix}, {"PhoneLabel", 472, 164, 17, 20, Fit::PlaceAndFix},
    {"PhoneNoLabel", 493, 162, 157, 20, Fit::PlaceAndFix}, {"LineLabel", 221, 196, 490, 1, Fit::PlaceAndFix},
    {"RiskLabel", 285, 215, 150, 18, Fit::PlaceAndFix}, {"ContinueBtn", 442, 211, 123, 26, Fit::PlaceAndFix},
    {"AbortBtn", 571, 211, 139, 26, Fit::PlaceAndFix},
});
// IT
inline constexpr auto kLabBadSectorRow3 = Patched(kLabBadSectorRow0, {
    {"TopDescLabel", 222, 38, 487, 105, Fit::PlaceAndFix}, {"GoToLabButton", 222, 147, 145, 29, Fit::PlaceAndFix},
    {"OrLabel", 373, 152, 17, 18, Fit::PlaceAndFix}, {"PhoneLabel", 397, 152, 17, 20, Fit::PlaceAndFix},
    {"PhoneNoLabel", 418, 150, 157, 20, Fit::PlaceAndFix}, {"LineLabel", 221, 192, 490, 1, Fit::PlaceAndFix},
    {"RiskLabel", 322, 210, 129, 18, Fit::PlaceAndFix}, {"ContinueBtn", 447, 206, 125, 26, Fit::PlaceAndFix},
    {"AbortBtn", 578, 206, 134, 26, Fit::PlaceAndFix},
});
// ES
inline constexpr auto kLabBadSectorRow4 = Patched(kLabBadSectorRow0, {
    {"TopDescLabel", 222, 35, 487, 105, Fit::PlaceAndFix}, {"GoToLabButton", 222, 145, 225, 29, Fit::PlaceAndFix},
    {"OrLabel", 456, 151, 17, 18, Fit::PlaceAndFix}, {"PhoneLabel", 477, 151, 17, 20, Fit::PlaceAndFix},
    {"PhoneNoLabel", 498, 149, 157, 20, Fit::PlaceAndFix}, {"RiskLabel", 337, 205, 129, 22, Fit::PlaceAndFix},
    {"ContinueBtn", 472, 201, 120, 26, Fit::PlaceAndFix},
});
// JA
inline constexpr auto kLabBadSectorRow5 = Patched(kLabBadSectorRow0, {
    {"TopDescLabel", 222, 46, 487, 93, Fit::PlaceAndFix}, {"GoToLabButton", 222, 141, 145, 29, Fit::PlaceAndFix},
    {"OrLabel", 373, 146, 22, 18, Fit::PlaceAndFix}, {"PhoneLabel", 400, 146, 17, 20, Fit::PlaceAndFix},
    {"PhoneNoLabel", 418, 144, 157, 20, Fit::PlaceAndFix},
});
// CN
inline constexpr auto kLabBadSectorRow6 = Patched(kLabBadSectorRow0, {
    {"TopDescLabel", 222, 46, 487, 93, Fit::PlaceAndFix}, {"GoToLabButton", 222, 141, 145, 29, Fit::PlaceAndFix},
    {"OrLabel", 373, 146, 17, 18, Fit::PlaceAndFix}, {"PhoneLabel", 397, 146, 17, 20, Fit::PlaceAndFix},
    {"PhoneNoLabel", 418, 144, 157, 20, Fit::PlaceAndFix},
});
// KO
inline constexpr auto kLabBadSectorRow7 = Patched(kLabBadSectorRow0, {
    {"TopDescLabel", 222, 46, 487, 93, Fit::PlaceAndFix}, {"GoToLabButton", 222, 141, 225, 29, Fit::PlaceAndFix},
    {"OrLabel", 453, 146, 35, 18, Fit::PlaceAndFix}, {"PhoneLabel", 487, 146, 17, 20, Fit::PlaceAndFix},
    {"PhoneNoLabel", 502, 144, 157, 20, Fit::PlaceAndFix}, {"RiskLabel", 282, 205, 189, 18, Fit::PlaceAndFix},
});
inline constexpr LanguageLayout kLabBadSectorRows[] = {
    Row(English | BrazilianPortuguese | Dutch | Hindi, 735, 257, kLabBadSectorRow0),
    Row(German, 735, 267, kLabBadSectorRow1),
    Row(French, 735, 257, kLabBadSectorRow2),
    Row(Italian, 735, 257, kLabBadSectorRow3),
    Row(Spanish, 735, 257, kLabBadSectorRow4),
    Row(Japanese, 735, 257, kLabBadSectorRow5),
    Row(Chinese, 735, 257, kLabBadSectorRow6),
    Row(Korean, 735, 257, kLabBadSectorRow7),
};
inline constexpr DialogLayout kLabBadSectorTable = Table("LabConsultDlgForBadSectorData", kLabBadSectorRows);

// EN, DE, FR, IT, ES, JA, CN, KO, BR, DU, HI
inline constexpr WidgetRect kLabBadSectorQuenleyRow0[] = {
    {"m_pBackgroundFrame", 0, 0, 660, 285, Fit::PlaceAndFix}, {"m_pTitleLabel", 0, 0, 660, 30, Fit::Place},
    {"PixmapLabel", 16, 70, 72, 100, Fit::PlaceAndFix}, {"TopDescLabel", 94, 45, 560, 105, Fit::PlaceAndFix},
    {"FreeConsultNoLabel", 94, 146, 300, 21, Fit::PlaceAndFix},
    {"LeftWebRequestLabel", 94, 170, 85, 21, Fit::PlaceAndFix},
    {"WebRequestFormBtn", 175, 171, 130, 20, Fit::PlaceAndFix},
    {"RightWebRequestLabel", 350, 166, 85, 30, Fit::PlaceAndFix},
    {"CallUsNoLabel", 400, 172, 161, 21, Fit::PlaceAndFix}, {"OutsideUSButton", 95, 210, 540, 20, Fit::PlaceAndFix},
    {"AbortBtn", 360, 244, 149, 20, Fit::PlaceAndFix}, {"ContinueBtn", 510, 244, 125, 20, Fit::PlaceAndFix},
};
inline constexpr LanguageLayout kLabBadSectorQuenleyRows[] = {
    Row(kAllLanguages, 660, 285, kLabBadSectorQuenleyRow0),
};
inline constexpr DialogLayout kLabBadSectorQuenleyTable =
    Table("LabConsultDlgForBadSectorDataQuenley", kLabBadSectorQuenleyRows);
// clang-format on

} // namespace LabTables
