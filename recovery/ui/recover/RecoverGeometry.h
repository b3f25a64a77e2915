#pragma once
// Layout tables of the saving step's dialogs, in the form of DialogGeometry:
// unscaled pixels, one row per group of interface languages, the first row
// English and the fallback.
#include "recovery/ui/dialogs/DialogGeometry.h"

namespace RecoverGeometry {

using namespace DialogGeometry;

// ---- Saving progress ------------------------------------------------------------
// One pixel less high than its face; the second message line is taller in Hindi.
#define AG_SAVING_PROGRESS_ROW(msg2Y, msg2H)                                                                    \
    {                                                                                                          \
        {"m_pBackgroundFrame", 0, 0, 503, 230, Fit::Place}, {"prgBarMain", 54, 66, 416, 14, Fit::Place},       \
            {"prgBarTemp", 54, 129, 416, 14, Fit::Place}, {"prgMsg1", 54, 34, 417, 28, Fit::Place},            \
            {"prgMsg2", 54, msg2Y, 417, msg2H, Fit::Place}, {"prgMsg3", 54, 150, 417, 37, Fit::Place},         \
            {"stopBtn", 368, 195, 103, 20, Fit::Place},                                                        \
        {                                                                                                      \
            "m_pTitleLabel", 0, 0, 503, 30, Fit::Place                                                         \
        }                                                                                                      \
    }
inline constexpr WidgetRect kSavingProgressAll[] = AG_SAVING_PROGRESS_ROW(87, 37);
inline constexpr WidgetRect kSavingProgressHindi[] = AG_SAVING_PROGRESS_ROW(82, 45);
#undef AG_SAVING_PROGRESS_ROW
inline constexpr LanguageLayout kSavingProgressRows[] = {
    Row(kAllLanguages & ~Hindi, 503, 229, kSavingProgressAll),
    Row(Hindi, 503, 229, kSavingProgressHindi),
};
inline constexpr DialogLayout kQSavingProgress = Table("QSavingProgress", kSavingProgressRows);

// ---- File exists ------------------------------------------------------------------
// Three button columns (x, width): Rename over Rename All, Overwrite over
// Overwrite All, Skip over Skip All. The two captions are 17 high (one pixel
// more than the form) so that a line of Roboto 10 pt fits.
#define AG_FILE_EXIST_ROW(nameLabelX, nameLabelW, renameLabelX, renameLabelW, valueX, valueW, c1x, c1w, c2x, c2w,  \
                          c3x, c3w)                                                                            \
    {                                                                                                          \
        {"m_pBackgroundFrame", 0, 0, 503, 203, Fit::Place}, {"m_pTitleLabel", 0, 0, 503, 30, Fit::Place},     \
            {"FileNameLabel", nameLabelX, 52, nameLabelW, 17, Fit::Place},                                     \
            {"FileNameValueLabel", valueX, 52, valueW, 20, Fit::Place},                                        \
            {"RenameToLabel", renameLabelX, 86, renameLabelW, 17, Fit::Place},                                 \
            {"RenameToValueLabel", valueX, 83, valueW, 20, Fit::Place},                                        \
            {"RenameBtn", c1x, 118, c1w, 20, Fit::Place}, {"RenAllBtn", c1x, 154, c1w, 20, Fit::Place},        \
            {"OverBtn", c2x, 118, c2w, 20, Fit::Place}, {"OverAllBtn", c2x, 154, c2w, 20, Fit::Place},         \
            {"SkipBtn", c3x, 118, c3w, 20, Fit::Place},                                                        \
        {                                                                                                      \
            "SkipAllBtn", c3x, 154, c3w, 20, Fit::Place                                                        \
        }                                                                                                      \
    }
inline constexpr WidgetRect kFileExistEnglish[] =
    AG_FILE_EXIST_ROW(50, 84, 50, 86, 136, 340, 138, 103, 254, 103, 372, 103);
inline constexpr WidgetRect kFileExistGermanFrenchItalian[] =
    AG_FILE_EXIST_ROW(26, 108, 26, 110, 136, 340, 88, 123, 219, 123, 352, 123);
inline constexpr WidgetRect kFileExistSpanish[] =
    AG_FILE_EXIST_ROW(20, 114, 20, 116, 136, 351, 88, 123, 219, 123, 352, 123);
inline constexpr WidgetRect kFileExistAsian[] =
    AG_FILE_EXIST_ROW(50, 84, 50, 86, 136, 340, 88, 123, 219, 123, 352, 123);
inline constexpr WidgetRect kFileExistDutch[] =
    AG_FILE_EXIST_ROW(50, 104, 50, 104, 156, 320, 88, 123, 219, 123, 352, 123);
inline constexpr WidgetRect kFileExistHindi[] =
    AG_FILE_EXIST_ROW(50, 90, 50, 90, 142, 334, 68, 133, 209, 133, 352, 123);
#undef AG_FILE_EXIST_ROW
inline constexpr LanguageLayout kFileExistRows[] = {
    Row(English, 503, 203, kFileExistEnglish),
    Row(German | French | Italian, 503, 203, kFileExistGermanFrenchItalian),
    Row(Spanish, 503, 203, kFileExistSpanish),
    Row(Japanese | Chinese | Korean | BrazilianPortuguese, 503, 203, kFileExistAsian),
    Row(Dutch, 503, 203, kFileExistDutch),
    Row(Hindi, 503, 203, kFileExistHindi),
};
inline constexpr DialogLayout kQFileExistDlg = Table("QFileExistDlg", kFileExistRows);

// ---- Abort saving -----------------------------------------------------------------
// The three buttons share x and width, at y 41, 78 and 116.
#define AG_ABORT_ROW(buttonX, buttonW, msgX, msgW, msgH)                                                        \
    {                                                                                                          \
        {"m_pBackgroundFrame", 0, 0, 503, 203, Fit::Place}, {"m_pTitleLabel", 0, 0, 503, 30, Fit::Place},     \
            {"continueSaveBtn", buttonX, 41, buttonW, 20, Fit::Place},                                         \
            {"saveAbortBtn", buttonX, 78, buttonW, 20, Fit::Place},                                            \
            {"AbortNowBtn", buttonX, 116, buttonW, 20, Fit::Place},                                            \
        {                                                                                                      \
            "labelAbortMsg", msgX, 54, msgW, msgH, Fit::Place                                                  \
        }                                                                                                      \
    }
inline constexpr WidgetRect kAbortEnglish[] = AG_ABORT_ROW(356, 122, 64, 289, 71);
inline constexpr WidgetRect kAbortGerman[] = AG_ABORT_ROW(317, 175, 64, 240, 120);
inline constexpr WidgetRect kAbortFrench[] = AG_ABORT_ROW(317, 178, 64, 230, 120);
inline constexpr WidgetRect kAbortItalian[] = AG_ABORT_ROW(335, 155, 64, 267, 100);
inline constexpr WidgetRect kAbortSpanish[] = AG_ABORT_ROW(317, 178, 64, 240, 120);
inline constexpr WidgetRect kAbortJapanese[] = AG_ABORT_ROW(356, 140, 40, 285, 71);
inline constexpr WidgetRect kAbortBrazilian[] = AG_ABORT_ROW(310, 180, 64, 198, 130);
inline constexpr WidgetRect kAbortDutch[] = AG_ABORT_ROW(310, 186, 64, 198, 130);
inline constexpr WidgetRect kAbortHindi[] = AG_ABORT_ROW(327, 168, 64, 250, 120);
#undef AG_ABORT_ROW
inline constexpr LanguageLayout kAbortRows[] = {
    Row(English | Chinese | Korean, 503, 203, kAbortEnglish),
    Row(German, 503, 203, kAbortGerman),
    Row(French, 503, 203, kAbortFrench),
    Row(Italian, 503, 203, kAbortItalian),
    Row(Spanish, 503, 203, kAbortSpanish),
    Row(Japanese, 503, 203, kAbortJapanese),
    Row(BrazilianPortuguese, 503, 203, kAbortBrazilian),
    Row(Dutch, 503, 203, kAbortDutch),
    Row(Hindi, 503, 203, kAbortHindi),
};
inline constexpr DialogLayout kQAbortSaving = Table("QAbortSaving", kAbortRows);

// ---- Reading error (every language) -----------------------------------------------
// The check box reaches to one pixel before Continue (the form's 131 cut
// "Do this for all files" short behind its indicator).
inline constexpr WidgetRect kReadErrorAll[] = {
    {"m_pBackgroundFrame", 0, 0, 475, 206, Fit::Place}, {"CheckForAll", 90, 160, 139, 20, Fit::Place},
    {"ContinueBtn", 230, 160, 103, 20, Fit::Place},     {"IgnoreBtn", 340, 160, 103, 20, Fit::Place},
    {"label", 14, 55, 70, 70, Fit::Place},              {"label_Msg", 90, 44, 371, 102, Fit::Place},
    {"m_pTitleLabel", 0, 0, 475, 30, Fit::Place},
};
inline constexpr LanguageLayout kReadErrorRows[] = {Row(kAllLanguages, 475, 206, kReadErrorAll)};
inline constexpr DialogLayout kQInfoDlg = Table("QInfoDlg", kReadErrorRows);

// ---- Save destination ---------------------------------------------------------------
// The destination text and the More Options link differ by language.
#define AG_DESTINATION_ROW(labelY, labelW, labelH, linkX, linkW)                                                \
    {                                                                                                          \
        {"m_pBackgroundFrame", 0, 0, 503, 203, Fit::Place}, {"m_pTitleLabel", 0, 0, 503, 30, Fit::Place},     \
            {"ImageLabel", 14, 55, 66, 66, Fit::Place},                                                        \
            {"DestinationLabel", 95, labelY, labelW, labelH, Fit::Place},                                      \
            {"DestinationLineEdit", 95, 86, 286, 16, Fit::Place},                                              \
            {"BrowseButton", 388, 84, 103, 20, Fit::PlaceAndFix},                                              \
            {"AdvancedSettingsButton", linkX, 148, linkW, 20, Fit::PlaceAndFix},                               \
            {"StartRecoveryButton", 276, 148, 103, 20, Fit::PlaceAndFix},                                      \
        {                                                                                                      \
            "CloseButton", 388, 148, 103, 20, Fit::PlaceAndFix                                                 \
        }                                                                                                      \
    }
inline constexpr WidgetRect kDestinationEnglish[] = AG_DESTINATION_ROW(54, 334, 21, 95, 96);
inline constexpr WidgetRect kDestinationGerman[] = AG_DESTINATION_ROW(40, 395, 39, 95, 114);
inline constexpr WidgetRect kDestinationFrench[] = AG_DESTINATION_ROW(42, 395, 37, 95, 97);
inline constexpr WidgetRect kDestinationItalian[] = AG_DESTINATION_ROW(42, 397, 37, 95, 88);
inline constexpr WidgetRect kDestinationSpanish[] = AG_DESTINATION_ROW(46, 393, 39, 95, 96);
inline constexpr WidgetRect kDestinationJapanese[] = AG_DESTINATION_ROW(46, 360, 41, 95, 104);
inline constexpr WidgetRect kDestinationChineseKorean[] = AG_DESTINATION_ROW(54, 334, 21, 94, 70);
inline constexpr WidgetRect kDestinationDutch[] = AG_DESTINATION_ROW(54, 334, 21, 95, 86);
inline constexpr WidgetRect kDestinationBrazilianHindi[] = AG_DESTINATION_ROW(54, 334, 21, 95, 90);
#undef AG_DESTINATION_ROW
inline constexpr LanguageLayout kDestinationRows[] = {
    Row(English, 503, 203, kDestinationEnglish),
    Row(German, 503, 203, kDestinationGerman),
    Row(French, 503, 203, kDestinationFrench),
    Row(Italian, 503, 203, kDestinationItalian),
    Row(Spanish, 503, 203, kDestinationSpanish),
    Row(Japanese, 503, 203, kDestinationJapanese),
    Row(Chinese | Korean, 503, 203, kDestinationChineseKorean),
    Row(Dutch, 503, 203, kDestinationDutch),
    Row(BrazilianPortuguese | Hindi, 503, 203, kDestinationBrazilianHindi),
};
inline constexpr DialogLayout kQSavingMainWindow = Table("QSavingMainWindow", kDestinationRows);

// ---- Advanced saving settings -----------------------------------------------------------
// Page widgets are placed on their page frame. "Long" languages (all but
// English, Chinese and Hindi) move the filter controls down under a taller
// description; Hindi has a description of its own height.
#define AG_SAVING_SETTINGS_ROW(filterTabW, zipCheckW, zipRadioW, deletedX, deletedW, onlyW, basisY, basisH,       \
                               comboY, listY, listH, removeY, includeW, removeFilterX, removeFilterW)          \
    {                                                                                                          \
        {"m_pBackgroundFrame", 0, 0, 426, 425, Fit::Place}, {"m_pTitleLabel", 0, 0, 426, 30, Fit::Place},     \
            {"CompressionTabButton", 66, 50, 100, 27, Fit::Place},                                             \
            {"RecoveryTabButton", 166, 50, 100, 27, Fit::Place},                                               \
            {"AddFilterTabButton", 266, 50, filterTabW, 27, Fit::Place},                                       \
            {"CompressionFrame", 15, 95, 400, 283, Fit::Place}, {"RecoveryFrame", 15, 95, 400, 283, Fit::Place}, \
            {"AddFilterFrame", 15, 95, 400, 283, Fit::Place},                                                  \
            {"CreateZipCheckBox", 20, 33, zipCheckW, 17, Fit::PlaceAndFix},                                    \
            {"ZipIndividualRadioButton", 52, 64, zipRadioW, 20, Fit::PlaceAndFix},                             \
            {"ZipSingleRadionButton", 52, 94, zipRadioW, 20, Fit::PlaceAndFix},                                \
            {"ExcludeDeletedRadioButton", deletedX, 34, deletedW, 17, Fit::PlaceAndFix},                       \
            {"IncludeDeletedRadioButton", deletedX, 64, deletedW, 17, Fit::PlaceAndFix},                       \
            {"DeletedOnlyRadioButton", deletedX, 94, onlyW, 17, Fit::PlaceAndFix},                             \
            {"FilterBasisLabel", 16, basisY, 355, basisH, Fit::PlaceAndFix},                                   \
            {"AddFilterComboBox", 16, comboY, 263, 21, Fit::PlaceAndFix},                                      \
            {"listWidget", 16, listY, 263, listH, Fit::PlaceAndFix},                                           \
            {"AddButton", 296, comboY, 85, 23, Fit::PlaceAndFix},                                              \
            {"RemoveButton", 296, removeY, 85, 23, Fit::PlaceAndFix},                                          \
            {"IncludeButton", 16, 232, includeW, 17, Fit::PlaceAndFix},                                        \
            {"ExcludeButton", 16, 258, includeW, 17, Fit::PlaceAndFix},                                        \
            {"RemoveFileFilterButton", removeFilterX, 200, removeFilterW, 23, Fit::PlaceAndFix},               \
            {"OkButton", 236, 388, 84, 20, Fit::PlaceAndFix},                                                  \
        {                                                                                                      \
            "CancelButton", 332, 388, 84, 20, Fit::PlaceAndFix                                                 \
        }                                                                                                      \
    }
inline constexpr WidgetRect kSettingsEnglish[] =
    AG_SAVING_SETTINGS_ROW(100, 143, 197, 20, 341, 388, 14, 54, 76, 106, 115, 110, 201, 290, 106);
inline constexpr WidgetRect kSettingsGerman[] =
    AG_SAVING_SETTINGS_ROW(100, 143, 350, 20, 341, 388, 2, 90, 96, 126, 95, 130, 201, 290, 106);
inline constexpr WidgetRect kSettingsFrench[] =
    AG_SAVING_SETTINGS_ROW(100, 143, 350, 5, 415, 415, 2, 90, 96, 126, 95, 130, 201, 286, 114);
inline constexpr WidgetRect kSettingsItalian[] =
    AG_SAVING_SETTINGS_ROW(100, 200, 300, 20, 341, 388, 2, 90, 96, 126, 95, 130, 201, 290, 106);
inline constexpr WidgetRect kSettingsSpanish[] =
    AG_SAVING_SETTINGS_ROW(100, 200, 300, 20, 400, 400, 2, 90, 96, 126, 95, 130, 201, 290, 106);
inline constexpr WidgetRect kSettingsJapanese[] =
    AG_SAVING_SETTINGS_ROW(100, 200, 300, 20, 388, 388, 2, 90, 96, 126, 95, 130, 201, 290, 106);
inline constexpr WidgetRect kSettingsKorean[] =
    AG_SAVING_SETTINGS_ROW(100, 143, 197, 20, 341, 388, 2, 90, 96, 126, 95, 130, 201, 290, 106);
inline constexpr WidgetRect kSettingsDutch[] =
    AG_SAVING_SETTINGS_ROW(120, 200, 220, 20, 388, 388, 2, 90, 96, 126, 95, 130, 230, 285, 114);
inline constexpr WidgetRect kSettingsBrazilian[] =
    AG_SAVING_SETTINGS_ROW(100, 150, 300, 20, 341, 388, 2, 90, 96, 126, 95, 130, 240, 290, 106);
inline constexpr WidgetRect kSettingsHindi[] =
    AG_SAVING_SETTINGS_ROW(100, 143, 300, 20, 341, 388, 1, 74, 76, 106, 115, 110, 201, 290, 106);
#undef AG_SAVING_SETTINGS_ROW
inline constexpr LanguageLayout kSettingsRows[] = {
    Row(English | Chinese, 426, 425, kSettingsEnglish),
    Row(German, 426, 425, kSettingsGerman),
    Row(French, 426, 425, kSettingsFrench),
    Row(Italian, 426, 425, kSettingsItalian),
    Row(Spanish, 426, 425, kSettingsSpanish),
    Row(Japanese, 426, 425, kSettingsJapanese),
    Row(Korean, 426, 425, kSettingsKorean),
    Row(Dutch, 426, 425, kSettingsDutch),
    Row(BrazilianPortuguese, 426, 425, kSettingsBrazilian),
    Row(Hindi, 426, 425, kSettingsHindi),
};
inline constexpr DialogLayout kSavingSettingsWindow = Table("SavingSettingsWindow", kSettingsRows);

// Every table of the saving step, for the geometry test and the gallery.
inline constexpr const DialogLayout* kAllTables[] = {&kQSavingProgress, &kQFileExistDlg,     &kQAbortSaving,
                                                     &kQInfoDlg,        &kQSavingMainWindow, &kSavingSettingsWindow};

} // namespace RecoverGeometry
