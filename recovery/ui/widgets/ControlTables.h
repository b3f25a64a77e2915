#pragma once
// Data of the shared buttons, tiles, the Deep Scan switch, the size editor and
// the round progress gauge: colours, style-sheet texts and sizes. Sizes are in
// unscaled pixels; the widgets multiply them by the UI scale factor and
// truncate, except where a row says they are plain pixels. A "%1" in a sheet
// stands for the theme's picture folder (":/images/Res/<theme>/"), a "%2" for
// a scaled size written with up to six significant digits.
#include <climits>
#include <cstddef>
#include <cstdint>

namespace ControlTables {

struct Rgb {
    uint8_t r, g, b;
};

struct Size {
    int w, h;
};

// ---- Buttons that report the mouse ---------------------------------------------
inline constexpr char kPressedSheet[] = "QPushButton:pressed{border:none;}";
inline constexpr int kTitleButtonIcon = 12; // square icon of the title-bar buttons
inline constexpr int kDropListLimit = 32;   // URLs that one drop on MyLabel hands on
inline constexpr char kToolTipSheet[] = "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}";

// ---- Source and action tiles -----------------------------------------------------
inline constexpr char kTileSheet[] = "QPushButton{background-color: transparent; border: 0px}";
inline constexpr char kHoverFramePicture[] = "img_DriveBoundary.png";
inline constexpr char kInfoButtonSheet[] =
    "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: url(%1img_Info.png);}"
    "QPushButton:hover { border-image: url(%1img_Info.png)}QPushButton:pressed { border-image: "
    "url(%1img_Info.png);}QPushButton:checked { border-image: url(%1img_Info.png);}";
inline constexpr double kSecondaryTextOpacity = 0.6;
// Text colour of the tiles' labels by theme code (0 unused).
inline constexpr Rgb kTileText[] = {{0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {255, 255, 255}};

inline constexpr int kCheckButton = 16; // check button and its icon
struct DiskTile {
    Size tile, frame, icon;
    int textHeight, infoButton, infoIcon;
    int leftColumn, iconGap, textGap, rightColumn, rightMargin, spacing, checkGap, topRow;
};
inline constexpr DiskTile kDiskTile = {{341, 57}, {293, 57}, {44, 44}, 24, 13, 16, 10, 5, 5, 20, 10, 2, 10, 10};

struct VolumeTile {
    Size tile, frame, icon;
    // Volume layout. The detail line is one line of Roboto 9 (the pages'
    // font for it) high, 17; the gap below the name gives up what that adds
    // to a 14 px line, so the block keeps its 34 px.
    int nameHeight, gapHeight, detailHeight;
    int captionHeight, captionTopRow;        // caption layout
    int captionPoint, subtitlePoint;         // fonts of the caption layout (Roboto)
    int leftColumn, iconGap, rightColumn, rightMargin, spacing, checkGap;
};
inline constexpr VolumeTile kVolumeTile = {{341, 57}, {293, 57}, {44, 44}, 16, 1, 17, 24, 1, 10, 9, 10, 5, 25, 10, 2, 10};

struct DataTypeTile {
    Size tile, frame, icon;
    int textHeight, leftColumn, iconGap, checkGap;
};
inline constexpr DataTypeTile kDataTypeTile = {{255, 57}, {200, 57}, {43, 43}, 57, 10, 5, 5};

inline constexpr int kRoundButton = 95;

struct LinkTile {
    const char* className;
    Size tile, image;
    int textHeight, gap, rightMargin, spacing;
    bool scaledGrid; // false: margin and spacing in plain pixels
    const char* picture;
    const char* hoverPicture;
};
inline constexpr LinkTile kAdvancedSettingsTile = {"CustomAdvancedSettingsButton", {341, 57}, {20, 15}, 20, 5, 10, 2,
                                                   true, "img_AdvancedSettings.png", "img_AdvancedSettingsHover.png"};
inline constexpr LinkTile kVMFindTile = {"CustomVMFindButton", {341, 57}, {20, 20}, 20, 5, 10, 2,
                                         false, "img_VMFind.png", "img_VMFindHover.png"};

// ---- Deep Scan switch --------------------------------------------------------------
inline constexpr int kSwitchStep = 5;        // value change per animation step
inline constexpr int kSwitchIntervalMs = 10; // time between two steps

// ---- File-type size editor -----------------------------------------------------------
inline constexpr int kEditButton = 16, kEditButtonIcon = 14, kEditSmallButton = 14;
inline constexpr int kSizeFieldWidth = 54, kSizeFieldMaxLength = 7, kUnitBoxWidth = 64, kEditGap = 2;
inline constexpr int kEditFontPoint = 10, kUnitRowHeight = 20, kUnitArrow = 20;
inline constexpr char kEditSizeButtonSheet[] =
    "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: url(%1img_EditSize.png)}"
    "QPushButton:hover { border-image: url(%1img_EditSizeHover.png);}QPushButton:checked { border-image: "
    "url(%1img_EditSize.png);}QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}";
inline constexpr char kEditCancelSheet[] =
    "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: url(%1img_EditCancel.png)}"
    "QPushButton:hover { border-image: url(%1img_EditCancelHover.png);}QPushButton:checked { border-image: "
    "url(%1img_EditCancelHover.png);}QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}";
// The Vibrant theme writes its hover rule without blank and semicolon.
inline constexpr char kEditCancelSheetVibrant[] =
    "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: url(%1img_EditCancel.png)}"
    "QPushButton:hover{border-image: url(%1img_EditCancelHover.png)}QPushButton:checked { border-image: "
    "url(%1img_EditCancelHover.png);}QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}";
inline constexpr char kEditApplySheet[] =
    "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: url(%1img_EditApply.png)}"
    "QPushButton:hover { border-image: url(%1img_EditApplyHover.png);}QPushButton:checked { border-image: "
    "url(%1img_EditApplyHover.png);}QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}";
inline constexpr char kSizeFieldSheet[] =
    "QLineEdit{background-color: transparent;}QLineEdit{ border:1px solid #2C2C2C;border-radius: 2px;color:#000000}"
    "QMenu {background-color:#FFFFFF;color:#000000;}QMenu::item:disabled{background-color:#FFFFFF;color:#808080;}";
inline constexpr char kUnitBoxSheet[] =
    "QComboBox{background-color:transparent;color:#000000;}QComboBox::item{background-color:#FFFFFF;color:#000000;}"
    "QComboBox {border: 1px solid #2C2C2C;border-radius: 2px;}"
    "QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;image: "
    "url(%1img_EditCombo.png);width: %2px;height: %2px;border-top-right-radius: 2px;border-bottom-right-radius: "
    "2px;}"
    "QComboBox::drop-down:hover {subcontrol-origin: padding;subcontrol-position: top right;image: "
    "url(%1img_EditComboHover.png);width: %2px;height: %2px;border-top-right-radius: 2px;"
    "border-bottom-right-radius: 2px;}";
inline constexpr char kUnitListSheet[] = "QListView{border-radius:2px;color:black;selection-background-color: "
                                         "rgb(1,169,255);background-color: white;margin: 0px;}";
inline constexpr char kUnitListSheetLight[] = "QListView{border: 1px solid #444444;border-radius:2px;color:black;"
                                              "selection-background-color: rgb(1,169,255);background-color: "
                                              "white;margin: 0px;}";

// ---- Round progress gauge ----------------------------------------------------------
// Ring and text colours of the Vibrant theme by colour mode (the action bar's
// progress kind); other modes draw with the painter's current pen.
struct GaugeModeColours {
    uint32_t mode;
    Rgb ring, text;
};
inline constexpr GaugeModeColours kGaugeVibrantColours[] = {
    {14, {222, 243, 255}, {222, 243, 255}}, {15, {200, 216, 255}, {200, 216, 255}},
    {16, {209, 249, 252}, {209, 249, 252}}, {17, {192, 217, 154}, {192, 217, 154}},
    {24, {62, 92, 155}, {62, 92, 155}},     {27, {188, 216, 190}, {188, 216, 190}},
    {31, {188, 216, 190}, {186, 255, 255}},
};
inline constexpr GaugeModeColours kGaugeDarkColours = {0, {181, 181, 181}, {181, 181, 181}};
inline constexpr GaugeModeColours kGaugeLightColours = {0, {100, 100, 100}, {0, 0, 0}};

// Arc gradients (stops 0, 0.5 and 1, top to bottom) by progress colour code 1-6.
struct GaugeGradient {
    const char* stops[3];
};
inline constexpr GaugeGradient kGaugeArcGradients[] = {
    {{"#FFBF6B", "#FD9711", "#FD9308"}}, {{"#9DFF5A", "#7AE630", "#60BB22"}}, {{"#FFC2C2", "#F39798", "#FF8082"}},
    {{"#6BDCFF", "#0CC4FF", "#0099FF"}}, {{"#FFE87E", "#FFDF4D", "#F7CB00"}}, {{"#00C590", "#03F2B2", "#00C590"}},
};

// Ring and arc width in plain pixels from the whole percentage.
struct GaugeWidthStep {
    int fromPercent, width;
};
inline constexpr GaugeWidthStep kGaugeWidths[] = {{35, 8}, {30, 7}, {20, 6}, {15, 5}, {10, 4}, {INT_MIN, 3}};
constexpr int GaugeLineWidth(int percent)
{
    for (const GaugeWidthStep& step : kGaugeWidths)
        if (percent >= step.fromPercent)
            return step.width;
    return 3;
}

// Point size of the gauge's text: the smaller size when a restored scan's
// root is shown.
struct GaugeTextSize {
    int normal, restoredAndShown;
};
inline constexpr GaugeTextSize kGaugeTextSpanish = {15, 13};
inline constexpr GaugeTextSize kGaugeTextItalian = {13, 10};
inline constexpr GaugeTextSize kGaugeTextOther = {14, 14};

} // namespace ControlTables
