#pragma once
// The scan result page's fixed data: sizes in design pixels, colours per
// theme, widths and fonts per interface language, the tool-bar button
// pictures, the columns of the file list, the phase notices and the start
// values of the per-scan counters. Everything the page's build steps and its
// scan slots look up lives here, so that one table test covers it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace ResultPageTables {

// ---- Sizes (design pixels; Scaled() turns them into device pixels) --------

// A design size at the interface scale: multiplied as a float and truncated.
constexpr int Scaled(int design, float scale)
{
    return int(float(design) * scale);
}

constexpr int kPageId = 9;               // the main window's id of this page
constexpr int kPageMinWidth = 1050;      // unscaled
constexpr int kPageMinHeight = 553;      // unscaled
constexpr int kToolBarHeight = 28;
constexpr int kToolButton = 25;          // square tool-bar buttons
constexpr int kSmallFindWidth = 12;
constexpr int kSmallFindHeight = 13;
constexpr int kListingStop = 10;         // the item-listing stop button, square
constexpr int kListingBarWidth = 50;
constexpr int kListingBarHeight = 10;
constexpr int kSearchWidth = 160;
constexpr int kSearchHeight = 22;
constexpr int kToolGap = 10;             // the 10-wide tool-bar columns
constexpr int kViewTypeGap = 217;        // column before the view-type button
constexpr int kSearchSpacer = 5;
constexpr int kLeftPaneMinWidth = 285;
constexpr int kRightPaneMinWidth = 500;
constexpr int kLeftTreeMinWidth = 255;
constexpr int kBarHeight = 27;           // list-switch bar and list bar
constexpr int kListButtonHeight = 21;
constexpr int kTagButton = 21;
constexpr int kSeparatorWidth = 2;
constexpr int kStatusRowHeight = 82;
constexpr int kStatusTextWidth = 240;
constexpr int kCounterWidth = 240;
constexpr int kCounterHeight = 30;
constexpr int kFoundLabelWidth = 350;
constexpr int kFoundLabelHeight = 24;
constexpr int kStatusColumnGap = 30;
constexpr int kLinkHeight = 32;
constexpr int kPhaseLabelHeight = 17;
constexpr int kThumbIcon = 120;
constexpr int kThumbSpacing = 5;
constexpr int kThumbCell = 62;
constexpr int kRightTreeColumns = 18;
// A folder, type, deleted or tag tree declares the one column it shows; its
// rows keep their bookkeeping (ids, check number, list, level, file system)
// in columns 1 to 8 after it, which neither the view nor assistive
// technology shows.
constexpr int kLeftTreeShownColumns = 1;

// Scanning panel of the set-up (per scan): value labels and captions.
constexpr int kCaptionHeight = 20;       // "Looking In:"
constexpr int kPanelValueWidth = 300;    // "Looking In" value, files found, phase
constexpr int kPanelValueHeight = 20;
constexpr int kPanelStatusWidth = 240;   // status value and size label
constexpr int kPanelStatusHeight = 30;

// ---- Themes (1 Light, 2 Dark, 3 multi-colour) -------------------------------

struct Rgb {
    uint8_t r, g, b;
};

// One colour per theme, multi-colour first as the layout lists them.
struct ThemeColours {
    Rgb vibrant; // theme 3
    Rgb dark;    // theme 2
    Rgb light;   // theme 1
    constexpr Rgb For(int theme) const { return theme == 2 ? dark : theme == 1 ? light : vibrant; }
};

struct ThemeTexts {
    const char* vibrant;
    const char* dark;
    const char* light;
    constexpr const char* For(int theme) const
    {
        return theme == 2 ? dark : theme == 1 ? light : vibrant;
    }
};

// The central panel shows behind the status row: the multi-colour theme's
// grey, the tool-bar strip's colour in the other two.
constexpr ThemeColours kCentralPanel{{96, 96, 109}, {54, 53, 53}, {247, 247, 247}};
constexpr ThemeColours kTreeText{{255, 255, 255}, {191, 191, 191}, {60, 60, 60}};
constexpr ThemeColours kTreeHighlight{{1, 169, 255}, {20, 146, 230}, {1, 169, 255}};
constexpr ThemeColours kTreeBase{{70, 125, 168}, {50, 49, 49}, {70, 125, 168}};
constexpr ThemeColours kTreeAlternate{{255, 255, 255}, {58, 58, 58}, {251, 251, 251}};
constexpr double kTreeAlternateAlpha = 0.1;
constexpr ThemeColours kDeepScanLabel{{231, 241, 244}, {255, 255, 255}, {0, 0, 0}};
constexpr ThemeColours kDetailsLabel{{231, 241, 244}, {171, 171, 171}, {0, 0, 0}};
constexpr ThemeColours kStatusLabels{{255, 255, 255}, {171, 171, 171}, {60, 60, 60}};
constexpr ThemeColours kStatusText{{216, 222, 233}, {171, 171, 171}, {108, 108, 108}};
constexpr ThemeColours kNoticeText{{255, 255, 255}, {255, 255, 255}, {60, 60, 60}};

constexpr ThemeTexts kStripColour{"#6681B3", "#363535", "#F7F7F7"};
constexpr ThemeTexts kBarColour{"#51669B", "#202020", "#505050"};
constexpr ThemeTexts kSeparatorColour{"#7A8FC4", "#3D3D3D", "#979797"};
constexpr ThemeTexts kLinkColour{"#00D7FF", "#67C2FF", "#026FF3"};
constexpr ThemeTexts kImageFolder{"Rainbow", "Dark", "Light"};
// Text colours of the list-switch buttons: normal and checked.
constexpr ThemeTexts kListButtonText{"rgb(226,234,255)", "rgb(154,154,156)", "#D5D5D5"};
constexpr ThemeTexts kListButtonChecked{"rgb(0,203,255)", "rgb(255,255,255)", "#FFFFFF"};

// Entries of the program's style-sheet table: tree-and-header and list sheets.
constexpr std::array<int, 3> kTreeSheetEntry{{102, 100, 98}}; // theme 3, 2, 1
constexpr std::array<int, 3> kListSheetEntry{{110, 111, 112}};
constexpr int ThemeRow(int theme)
{
    return theme == 2 ? 1 : theme == 1 ? 2 : 0;
}

constexpr const char* kToolTipSheet = "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}";
constexpr const char* kListingBarSheet =
    "QProgressBar:horizontal{border: 1px solid gray; border-radius: 2px; background-color:#676767;padding: 0px;}"
    "QProgressBar::chunk:horizontal{background-color: rgb(61,158,255);margin-right: 0px;width: 1px}";

// ---- Tool-bar buttons --------------------------------------------------------

enum ButtonSheetForm : uint8_t {
    kSheetPlain = 0,
    kNoRadius = 1,          // first rule without border-radius
    kNoMenuRule = 2,        // no menu-indicator rule
    kMenuRuleLast = 4,      // the menu-indicator rule comes after the tool tip rule
    kNoDisabled = 8,        // no disabled state
    kCheckedAsPressed = 16, // the pressed picture also for the checked state
};

struct ToolButtonPictures {
    const char* normal;
    const char* hover;
    const char* pressed;
    const char* disabled; // null: no disabled state
    uint8_t form;
};

enum ToolButton : uint8_t { kViewType, kBack, kFind, kSmallFind, kHelp, kMoreOptions, kLabService, kListingStopButton, kToolButtonCount };

constexpr std::array<ToolButtonPictures, kToolButtonCount> kToolButtons{{
    {"img_ListView", "img_ListViewHover", "img_ListViewPressed", "img_ListViewDisabled", kSheetPlain},
    {"img_BackButton", "img_BackButtonHover", "img_BackButtonPressed", "img_BackButtonDisabled", kSheetPlain},
    {"img_FindButton", "img_FindButtonHover", "img_FindButtonPressed", "img_FindButtonDisabled", kSheetPlain},
    {"img_FindExpand", "img_FindExpandDark", "img_FindExpandDark", "img_FindExpandDark", kSheetPlain},
    {"img_Help", "img_HelpHover", "img_HelpPressed", "img_HelpDisabled", kNoMenuRule},
    {"img_MenuOptions", "img_MenuOptionsHover", "img_MenuOptionsPressed", "img_MenuOptionsDisabled",
     kNoRadius | kMenuRuleLast},
    {"img_LabServiceIcon", "img_LabServiceIconHover", "img_LabServiceIconPressed", "img_LabServiceIconDisabled",
     kNoRadius | kNoMenuRule},
    {"img_ClearIcon", "img_ClearIconHover", "img_ClearIconPressed", nullptr,
     kNoRadius | kNoMenuRule | kNoDisabled | kCheckedAsPressed},
}};

// ---- Languages ---------------------------------------------------------------

enum Language : uint8_t { kEnglish, kGerman, kFrench, kItalian, kSpanish, kJapanese, kChinese, kKorean,
                          kBrazilian, kDutch, kHindi, kLanguageCount };

struct LanguageSizes {
    int classicListWidth;
    int fileListWidth;
    int deletedListWidth;
    int listButtonPoints;
    int listGap;
    int deepScanLinkWidth;
    int detailsLinkWidth;
    int linkPoints;          // both "Click here" links
    int deepScanLabelPoints;
    int detailsLabelPoints;
    int runLabelWidth;
    int noticeDeepScanWidth;
};

constexpr std::array<LanguageSizes, kLanguageCount> kLanguageSizes{{
    {75, 75, 75, 10, 5, 70, 70, 10, 10, 10, 30, 70},     // English
    {95, 75, 95, 9, 2, 80, 80, 10, 10, 10, 70, 85},      // German
    {95, 75, 95, 9, 2, 68, 80, 10, 10, 10, 50, 145},     // French
    {92, 81, 102, 9, 1, 70, 70, 10, 10, 10, 40, 150},    // Italian
    {85, 90, 95, 9, 2, 82, 82, 9, 9, 9, 50, 135},        // Spanish
    {75, 75, 75, 10, 5, 90, 90, 10, 10, 10, 40, 120},    // Japanese
    {75, 75, 75, 10, 5, 70, 70, 10, 10, 10, 30, 70},     // Chinese
    {75, 75, 75, 10, 5, 70, 70, 10, 10, 10, 30, 70},     // Korean
    {90, 100, 85, 9, 2, 70, 70, 10, 10, 9, 40, 135},     // Brazilian Portuguese
    {90, 95, 90, 9, 2, 70, 70, 10, 10, 10, 40, 105},     // Dutch
    {85, 75, 75, 10, 5, 90, 90, 10, 10, 10, 30, 70},     // Hindi
}};

// ---- File list columns -------------------------------------------------------

struct RightColumn {
    const char* header; // null: the column's text is its name below (never shown)
    int leadingSpaces;
    bool shown;
    // The column's name for assistive technology where it is not the header:
    // a hidden column says what it holds of the row.
    const char* accessible = nullptr;
};

constexpr std::array<RightColumn, kRightTreeColumns> kRightColumns{{
    {"File Name", 7, true},
    {"Type", 4, true},
    {"ID", 0, false, "Record number"},
    {"ParentID", 0, false, "Folder record number"},
    {"Size", 4, true},
    {"Reserved1", 0, false, "Unused"},
    {"Reserved2", 0, false, "Unused"},
    {"Date Created", 4, true},
    {"Date Modified", 4, true},
    {"Reserved3", 0, false, "Unused"},
    {"Reserved4", 0, false, "Unused"},
    {"Reserved5", 0, false, "Check state"},
    {"Date Created Data", 0, false, "Creation time value"},
    {"Date Modified Data", 0, false, "Modification time value"},
    {"Reserved6", 0, false, "Size in bytes"},
    {"FileSystemType", 0, false, "File system code"},
    {"FolderType", 0, false, "Item kind"},
    {"", 0, true, "Tag"}, // the tag column
}};
constexpr int kColumnName = 0;
constexpr int kColumnType = 1;
constexpr int kColumnId = 2;
constexpr int kColumnParentId = 3;
constexpr int kColumnSize = 4;

// ---- Progress, phases and per-scan state --------------------------------------

// Phase notices: a heading and a body, composed as two-part rich text.
struct PhaseNotice {
    unsigned step; // 1, 2 for the phase starts; 0 for the phase end
    const char* heading;
    const char* body;
};
constexpr std::array<PhaseNotice, 3> kPhaseNotices{{
    {1, "Software is searching critical information and this process cannot be aborted.", "Please wait."},
    {2, "Software is looking for critical information and this process cannot be aborted.", "Please wait."},
    {0, "Software is looking for your recoverable files.",
     "This may take some time depending on the size and condition of your storage media."},
}};
constexpr int kNoticeHeadingPoints = 15;
constexpr int kNoticeBodyPoints = 13;
constexpr const char* kNoticeHeadingColour = "#ffffff";
constexpr const char* kNoticeBodyColour = "#dfdfdf";

// Gauge colour schemes (1 orange ... 6 teal); a scan's set-up picks green.
constexpr int kGaugeSchemeMin = 1;
constexpr int kGaugeSchemeMax = 6;
constexpr int kGaugeSchemeAtStart = 2;
constexpr double kGaugeNullPosition = -90.0;

// Start values of the file-type tree's fifteen folder-id counters.
constexpr std::array<uint32_t, 15> kTypeFolderIdStarts{{
    2000000000u, 2100000000u, 2200000000u, 2300000000u, 2400000000u, 2500000000u, 2600000000u, 2700000000u,
    2100000000u, 2200000000u, 2300000000u, 2400000000u, 2500000000u, 2600000000u, 2700000000u,
}};

// ---- Help ------------------------------------------------------------------------

// Language codes of the online help, by interface language.
constexpr std::array<const char*, kLanguageCount> kHelpLanguageCodes{
    {"en", "de", "fr", "it", "es", "jp", "cn", "ko", "pt", "nl", "hi"}};
constexpr const char* kHelpSite = "https://help.veltran.com";
constexpr const char* kHelpPathStart = "/help/veltran-zudev-ororudod-12-windows-standard-";
constexpr const char* kHelpTopicResults = "previewing-scan-results";
constexpr const char* kHelpTopicScanning = "recovering-data-from-existing-volume";

} // namespace ResultPageTables

#include <QString>
namespace ResultPageTables {
// The sheets the page composes from the tables above, for a theme (1-3).
QString ToolButtonSheet(ToolButton button, int theme);
QString ListButtonSheet(int theme);
QString StripSheet(int theme);
QString BarSheet(int theme);
QString SeparatorSheet(int theme);
QString LinkSheet(int theme);
// The language row of the interface language flags of GlobalApp.
Language CurrentLanguage();
// The online help page for a language while a scan runs or not.
QString HelpLink(Language language, bool scanRunning);
} // namespace ResultPageTables
