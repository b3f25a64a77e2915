#pragma once
// Colour tables and style-sheet texts of the menus, the result views, the
// result search box and the preview message label. Theme codes: 1 Light,
// 2 Dark, 3 Vibrant (picture folder "Rainbow"); every lookup answers "none"
// (null, or 0) for any other code, and the widgets then leave their sheet or
// picture as it was.
#include <cstddef>
#include <cstdint>

namespace MenuTables {

// ---- Right-click menu of the file list and the thumbnail view --------------
// %1 background, %2 text, %3 border, %4 spacing, %5 selected background,
// %6 disabled background, %7 item padding (kItemPadding or kSubItemPadding).
constexpr const char* kResultMenuTemplate =
    "QMenu {background-color:%1;color:%2;border: 1px solid;border-color: %3;padding-left: 3px;"
    "padding-right: 3px;border-radius: 4px;spacing: %4;padding-top: 3px;padding-bottom: 3px;}"
    "QMenu::item {background-color:%1;color:%2;padding:%7;border-radius: 4px;}"
    "QMenu::item:selected {background-color:%5;color:#FFFFFF;border-radius: 4px;}"
    "QMenu::item:disabled{background-color:%6;color:#89A2B8;border-radius: 4px;}";
constexpr const char* kItemPadding = "3px 20px";
constexpr const char* kSubItemPadding = "3px 4px";

struct ResultMenuColours {
    int theme;
    const char* background;
    const char* text;
    const char* border;
    const char* spacing;
    const char* selected;
    const char* disabledBackground;
};
// Disabled items keep the menu's own background under every theme (a light
// #ECE8E8 box under Vibrant would mark them like a selection).
constexpr ResultMenuColours kResultMenuColours[] = {
    {3, "#596B9F", "#E2EAFF", "#7A8FC4", "5px", "#01A9FF", "#596B9F"},
    {2, "#3A3A3A", "#BFBFBF", "#5D5D5D", "3px", "#285BB7", "#3A3A3A"},
    {1, "#ECE8E8", "#616161", "#5D5D5D", "3px", "#285BB7", "#ECE8E8"},
};
constexpr const ResultMenuColours* ResultMenuColoursFor(int theme)
{
    for (const ResultMenuColours& c : kResultMenuColours)
        if (c.theme == theme)
            return &c;
    return nullptr;
}

// ---- More Options and the result page's menus (PopupMenu) -----------------
// Light and Dark: %1 background, %2 text.
constexpr const char* kPopupPlainTemplate =
    "QMenu {background-color:%1;color:%2;border: 1px solid;border-color: #5D5D5D;padding-left: 5px;"
    "padding-right: 5px;border-radius: 5px;spacing: 5px;padding-top: 5px;padding-bottom: 5px;}"
    "QMenu::item {background-color:%1;color:%2;padding:5px 20px;border-radius: 5px;}"
    "QMenu::item:selected {background-color:#285BB7;color:#FFFFFF;border-radius: 5px;}"
    "QMenu::item:disabled{background-color:%1;color:#89A2B8;border-radius: 5px;}";
struct PlainPopupColours {
    int theme;
    const char* background;
    const char* text;
};
constexpr PlainPopupColours kPlainPopupColours[] = {
    {1, "#ECE8E8", "#616161"},
    {2, "#3A3A3A", "#BFBFBF"},
};
// Vibrant: %1 background, %2 text, %3 border, %4 disabled text.
constexpr const char* kPopupVibrantTemplate =
    "QMenu {background-color:%1;color:%2;border: 1px solid;border-color: %3;padding-left: 5px;"
    "padding-right: 5px;border-radius: 5px;spacing: 5px;padding-top: 5px;padding-bottom: 5px;}"
    "QMenu::item {background-color:%1;color:%2;padding:5px 20px;border-radius: 5px;}"
    "QMenu::item:selected {background-color:#01A9FF;color:#FFFFFF;border-radius: 5px;}"
    "QMenu::item:disabled{background-color:%1;color:%4;border-radius: 5px;}"
    "QMenu::right-arrow { image: url(:/images/Res/Rainbow/img_BranchClosed_LVS.png);}";

// Colour families of the Vibrant pages; a family with a null background
// takes the page's own background (the standard family).
struct MenuFamily {
    const char* background;
    const char* text;
    const char* border;
    const char* disabledText;
};
constexpr MenuFamily kStandardFamily = {nullptr, "#E2EAFF", "#7A8FC4", "#89A2B8"};
// Disabled items of the coloured families are drawn halfway between the
// text and the background colour: a fixed #ECFBE8 would make them as bright
// as (green, brown) or brighter than (teal, lilac) the items that work.
constexpr MenuFamily kMenuFamilies[] = {
    {"#789D6D", "#ECFBE8", "#A2C797", "#B2CCAA"}, // green
    {"#347A76", "#BEE6E4", "#59A29D", "#79B0AD"}, // teal
    {"#817CB5", "#E2E0F8", "#A7A4D2", "#B1AED6"}, // lilac
    {"#66544D", "#ECFBE8", "#A8897E", "#A9A79A"}, // brown
};

struct PageBackground {
    int pageId;
    const char* background;
};
// Background before the main window exists, and of the scan result page.
constexpr const char* kDefaultMenuBackground = "#596B9F";
constexpr PageBackground kPageMenuBackgrounds[] = {
    {9, "#596B9F"},  {1, "#7A7AA4"},  {2, "#4D859B"},  {5, "#699091"},  {7, "#6074A8"},
    {8, "#B77F89"},  {10, "#4D859B"}, {6, "#796FAB"},  {4, "#9F769E"},  {3, "#287A96"},
    {12, "#699091"}, {13, "#758D57"}, {14, "#758D57"}, {15, "#216CA4"}, {16, "#216CA4"},
    {17, "#347A76"}, {18, "#817CB5"}, {21, "#817CB5"}, {19, "#789D6D"}, {22, "#789D6D"},
    {23, "#66544D"}, {24, "#66544D"}, {25, "#66544D"}, {26, "#66544D"},
};
// Page 11, the shared scan-progress page, by the page its task belongs to.
constexpr int kScanProgressPage = 11;
constexpr PageBackground kScanProgressBackgrounds[] = {
    {6, "#796FAB"}, {12, "#699091"}, {4, "#9F769E"}, {14, "#758D57"}, {16, "#216CA4"}, {22, "#789D6D"},
};
constexpr const char* kScanProgressOtherBackground = "#4D859B";

constexpr bool SameText(const char* a, const char* b)
{
    for (; *a && *a == *b; ++a, ++b) {}
    return *a == *b;
}
// The background of page p (taskPageId: page 11's task); null for the pages
// whose menus keep their sheet (20, 27, 28 and unknown ids).
constexpr const char* PageMenuBackground(int pageId, int taskPageId)
{
    if (pageId == kScanProgressPage) {
        for (const PageBackground& row : kScanProgressBackgrounds)
            if (row.pageId == taskPageId)
                return row.background;
        return kScanProgressOtherBackground;
    }
    for (const PageBackground& row : kPageMenuBackgrounds)
        if (row.pageId == pageId)
            return row.background;
    return nullptr;
}
constexpr const MenuFamily& FamilyOf(const char* background)
{
    for (const MenuFamily& f : kMenuFamilies)
        if (SameText(f.background, background))
            return f;
    return kStandardFamily;
}

// ---- Result search box -----------------------------------------------------
struct SearchBoxTheme {
    int theme;
    const char* folder;           // picture folder below :/images/Res/
    const char* lineEditSheet;
    const char* placeholderColour;
};
constexpr SearchBoxTheme kSearchBoxThemes[] = {
    {3, "Rainbow",
     "QLineEdit {background: transparent; selection-background-color: rgb(191, 207, 214); border-radius: 10px;"
     "color: #E8EFFF;}",
     "#BFD5FF"},
    {2, "Dark",
     "QLineEdit {background: transparent; selection-background-color: rgb(0x67, 0xC2, 0xFF); border-radius: 10px;"
     "color: #ABABAB;}",
     "#AAAAAA"},
    {1, "Light",
     "QLineEdit {background: transparent; selection-background-color: rgb(191, 207, 214); border-radius: 10px;"
     "color: #000000;}",
     "#6C6C6C"},
};
constexpr const SearchBoxTheme* SearchBoxThemeFor(int theme)
{
    for (const SearchBoxTheme& t : kSearchBoxThemes)
        if (t.theme == theme)
            return &t;
    return nullptr;
}
// %1 folder, %2 picture base name (img_FindIcon, img_FindNext, img_ClearIcon).
constexpr const char* kSearchButtonTemplate =
    "QPushButton{background-color: transparent; border: 0px}"
    "QPushButton{border-image: url(:/images/Res/%1/%2.png);}"
    "QPushButton:hover { border-image: url(:/images/Res/%1/%2Hover.png)}"
    "QPushButton:pressed { border-image: url(:/images/Res/%1/%2Pressed.png);}"
    "QPushButton:checked { border-image: url(:/images/Res/%1/%2Pressed.png);}"
    "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}";
constexpr const char* kFindPicture = "img_FindIcon";
constexpr const char* kFindNextPicture = "img_FindNext";
constexpr const char* kClearPicture = "img_ClearIcon";
// %1 folder, %2 img_SearchBoundry (normal) or img_SearchBoundryHover (active).
constexpr const char* kSearchFrameTemplate =
    "QLabel{background:transparent;border-image: url(:/images/Res/%1/%2.png);border: 0px;border-radius:3px;}"
    "QLabel:hover { border-image: url(:/images/Res/%1/%2.png)}"
    "QLabel:pressed { border-image: url(:/images/Res/%1/%2.png);}"
    "QLabel:checked { border-image: url(:/images/Res/%1/%2.png);}";
constexpr const char* kFramePicture = "img_SearchBoundry";
constexpr const char* kActiveFramePicture = "img_SearchBoundryHover";

// ---- Splitter between the result views --------------------------------------
constexpr int SplitterGrey(int theme)
{
    return theme == 1 || theme == 3 ? 252 : theme == 2 ? 44 : 0;
}

// ---- Preview message label -------------------------------------------------
constexpr const char* PreviewFolder(int theme)
{
    return theme == 3 ? ":/images/Preview/Vibrant/"
         : theme == 2 ? ":/images/Preview/Dark/"
         : theme == 1 ? ":/images/Preview/Light/"
                      : nullptr;
}
constexpr int kPreviewPictureSize = 128;
constexpr int kPreviewTextHeight = 64;
constexpr int kPreviewTextWidthWide = 350; // German, French, Italian, Spanish, Chinese, Korean
constexpr int kPreviewTextWidth = 256;     // every other language
constexpr int kPreviewTitlePoints = 16;
constexpr int kPreviewTextPoints = 12;

} // namespace MenuTables
