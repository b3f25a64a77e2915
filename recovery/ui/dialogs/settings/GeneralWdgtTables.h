#pragma once
// Tables of the General settings page: the rectangles of its option area per
// interface language (inside the option frame, unscaled; the page multiplies
// every value by the UI scale factor and truncates toward zero), and its
// colours and picture folder per theme.
#include "recovery/ui/dialogs/DialogGeometry.h"

#include <cstdint>

namespace GeneralPageTables {

using DialogGeometry::Fit;
using DialogGeometry::Row;
using DialogGeometry::WidgetRect;

// Minimum size of the option frame; every row carries it.
constexpr int kFrameWidth = 731;
constexpr int kFrameHeight = 521;

// The first eight rows of the option area: English keeps more room above the
// description labels than the other languages, whose texts wrap to more lines.
#define AG_GENERAL_TOP_ENGLISH                                                                             \
    {"DPICheckBox", 0, 1, 711, 20, Fit::Place}, {"DPILabel", 23, 22, 701, 30, Fit::Place},                 \
        {"Line6", 0, 55, 730, 1, Fit::Place}, {"ThumbPreviewCheckBox", 0, 64, 711, 20, Fit::Place},        \
        {"ThumbPreviewLabel", 23, 85, 720, 32, Fit::Place},                                                \
        {"ThumbConvertCheckBox", 0, 116, 721, 20, Fit::Place},                                             \
        {"ThumbConvertLabel", 23, 137, 690, 32, Fit::Place},                                               \
        {"FullVersionCheckBox", 0, 167, 721, 20, Fit::Place}
#define AG_GENERAL_TOP_OTHER                                                                               \
    {"DPICheckBox", 0, 0, 711, 20, Fit::Place}, {"DPILabel", 23, 20, 701, 30, Fit::Place},                 \
        {"Line6", 0, 45, 730, 1, Fit::Place}, {"ThumbPreviewCheckBox", 0, 52, 711, 20, Fit::Place},        \
        {"ThumbPreviewLabel", 23, 70, 720, 40, Fit::Place},                                                \
        {"ThumbConvertCheckBox", 0, 106, 721, 20, Fit::Place},                                             \
        {"ThumbConvertLabel", 23, 124, 690, 40, Fit::Place},                                               \
        {"FullVersionCheckBox", 0, 162, 721, 20, Fit::Place}
// The rows below the large-file question; `skipY` and the rest move down when
// the small-partition row is shown.
#define AG_GENERAL_LOWER(skipY, line2Y, updateY, line3Y, languageY, line4Y, themeY, line5Y)                 \
    {"Line1", 0, 218, 730, 1, Fit::Place}, {"SkipBadSectorsCheckBox", 0, skipY, 721, 20, Fit::Place},      \
        {"Line2", 0, line2Y, 730, 1, Fit::Place},                                                          \
        {"SoftwareUpdateCheckBox", 0, updateY, 711, 20, Fit::Place},                                       \
        {"Line3", 0, line3Y, 730, 1, Fit::Place}, {"LanguagesLabel", 0, languageY, 130, 20, Fit::Place},   \
        {"LanguagesComboBox", 150, languageY, 142, 20, Fit::Place}, {"Line4", 0, line4Y, 730, 1, Fit::Place}, \
        {"ProductThemeLabel", 0, themeY, 146, 20, Fit::Place},                                             \
        {"ProductThemeComboBox", 150, themeY, 100, 20, Fit::Place}, {"Line5", 0, line5Y, 730, 1, Fit::Place}
#define AG_GENERAL_LOWER_PLAIN AG_GENERAL_LOWER(232, 268, 286, 328, 350, 395, 416, 464)
// The small-partition row of the data-recovery product: the check box's width
// (which is also the size combo's x) and the description's place by language.
#define AG_GENERAL_PARTITION(boxW, labelY, labelH, skipY)                                                  \
    {"HidePartitionCheckBox", 0, 230, boxW, 20, Fit::Place},                                               \
        {"PartitionHideComboBox", boxW, 230, 100, 20, Fit::Place},                                         \
        {"HidePartitionLabel", 23, labelY, 690, labelH, Fit::Place},                                       \
        AG_GENERAL_LOWER(skipY, 317, 335, 374, 394, 435, 454, 496)

inline constexpr WidgetRect kEnglish[] = {AG_GENERAL_TOP_ENGLISH, AG_GENERAL_LOWER_PLAIN};
inline constexpr WidgetRect kOther[] = {AG_GENERAL_TOP_OTHER, AG_GENERAL_LOWER_PLAIN};

inline constexpr WidgetRect kRecoveryEnglish[] = {AG_GENERAL_TOP_ENGLISH, AG_GENERAL_PARTITION(340, 251, 32, 281)};
inline constexpr WidgetRect kRecoveryWide[] = {AG_GENERAL_TOP_OTHER, AG_GENERAL_PARTITION(340, 250, 32, 280)};
inline constexpr WidgetRect kRecoveryFrench[] = {AG_GENERAL_TOP_OTHER, AG_GENERAL_PARTITION(360, 250, 40, 290)};
inline constexpr WidgetRect kRecoveryItalian[] = {AG_GENERAL_TOP_OTHER, AG_GENERAL_PARTITION(360, 250, 32, 280)};
inline constexpr WidgetRect kRecoveryChinese[] = {AG_GENERAL_TOP_OTHER, AG_GENERAL_PARTITION(240, 250, 32, 280)};
inline constexpr WidgetRect kRecoveryJapanese[] = {AG_GENERAL_TOP_OTHER, AG_GENERAL_PARTITION(280, 250, 32, 280)};
inline constexpr WidgetRect kRecoveryKorean[] = {AG_GENERAL_TOP_OTHER, AG_GENERAL_PARTITION(300, 250, 32, 280)};
inline constexpr WidgetRect kRecoveryDutch[] = {AG_GENERAL_TOP_OTHER, AG_GENERAL_PARTITION(370, 250, 32, 280)};

#undef AG_GENERAL_TOP_ENGLISH
#undef AG_GENERAL_TOP_OTHER
#undef AG_GENERAL_LOWER
#undef AG_GENERAL_LOWER_PLAIN
#undef AG_GENERAL_PARTITION

using namespace DialogGeometry;
inline constexpr LanguageLayout kPlainRows[] = {
    Row(English, kFrameWidth, kFrameHeight, kEnglish),
    Row(kAllLanguages & ~English, kFrameWidth, kFrameHeight, kOther),
};
inline constexpr LanguageLayout kRecoveryRows[] = {
    Row(English, kFrameWidth, kFrameHeight, kRecoveryEnglish),
    Row(German | Spanish | BrazilianPortuguese | Hindi, kFrameWidth, kFrameHeight, kRecoveryWide),
    Row(French, kFrameWidth, kFrameHeight, kRecoveryFrench),
    Row(Italian, kFrameWidth, kFrameHeight, kRecoveryItalian),
    Row(Chinese, kFrameWidth, kFrameHeight, kRecoveryChinese),
    Row(Japanese, kFrameWidth, kFrameHeight, kRecoveryJapanese),
    Row(Korean, kFrameWidth, kFrameHeight, kRecoveryKorean),
    Row(Dutch, kFrameWidth, kFrameHeight, kRecoveryDutch),
};
// Without the small-partition row (the program's own product) and with it
// (the data-recovery product).
inline constexpr DialogLayout kGeneralWdgt = Table("GeneralWdgt", kPlainRows);
inline constexpr DialogLayout kGeneralWdgtDataRecovery = Table("GeneralWdgtDataRecovery", kRecoveryRows);

// Colours of one theme. Captions: the title and the two combo captions;
// descriptions: the four labels under the check boxes.
struct ThemeColours {
    uint8_t themeCode;    // 1 Light, 2 Dark, 3 Vibrant
    const char* folder;   // picture folder under ":/images/Res/"
    uint32_t captionRgb;
    uint32_t descriptionRgb;
    const char* comboText;
    const char* comboBorder;
    const char* checkText;
};
inline constexpr ThemeColours kThemes[] = {
    {1, "Light", 0x131313, 0x000000, "#000000", "#444444", "#000000"},
    {2, "Dark", 0xFFFFFF, 0xDFDFDF, "#FFFFFF", "#6E6E6E", "#FFFFFF"},
    {3, "Rainbow", 0xFFFFFF, 0xDFDFDF, "#FFFFFF", "#9AB1BC", "#FFFFFF"},
};

// The row of a theme code; null for a code outside the table.
constexpr const ThemeColours* ThemeColoursOf(uint8_t themeCode)
{
    for (const ThemeColours& t : kThemes)
        if (t.themeCode == themeCode)
            return &t;
    return nullptr;
}

} // namespace GeneralPageTables
