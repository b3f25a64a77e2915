// The theme style-sheet table (GlobalApp::strStyleSheets) and the page colour
// functions. Entries 0-75 are written by InitStyleSheetTable when the
// application object starts, 76-115 by ScrollBarStyleSheet once the scale is
// known. The table lives in the global state; only the user interface fills
// and reads it.
#include "recovery/ui/theme/StyleSheets.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"

#include <QCoreApplication>

namespace {

constexpr uint8_t kThemeLight = 1;
constexpr uint8_t kThemeDark = 2;
constexpr uint8_t kThemeRainbow = 3;

// ---- Entries 0-5: flat one-colour backgrounds ------------------------------

const char* const kFlatBackgroundColours[6] = {"#4D859B", "#596B9F", "#699091",
                                               "#3A3A3A", "#F6F7F9", "#758D57"};

// ---- Entries 6-75 -------------------------------------------------------

enum class SheetForm {
    B,  // plain gradient background
    L,  // label gradient
    F0, // borderless panel
    F1, // framed panel
};

struct GradientEntry {
    int entry;
    SheetForm form;
    const char* c0;
    const char* c1; // null: the same colour as c0
};

const GradientEntry kGradientEntries[] = {
    {6, SheetForm::L, "#495C8E", nullptr},
    {7, SheetForm::L, "#2A2A2A", nullptr},
    {8, SheetForm::L, "#B7B7B7", nullptr},
    {9, SheetForm::B, "#393939", "#2A2A2A"},
    {10, SheetForm::B, "#393939", nullptr},
    {11, SheetForm::L, "#363535", nullptr},
    {12, SheetForm::B, "#FFFFFF", nullptr},
    {13, SheetForm::B, "#FFFFFF", nullptr},
    {14, SheetForm::L, "#F7F7F7", nullptr},
    {15, SheetForm::F0, "#212121", "#191818"},
    {16, SheetForm::F1, "#F6F7F9", nullptr},
    {17, SheetForm::F0, "#A188B3", "#5D6089"},
    {18, SheetForm::B, "#5EB9B1", "#4D5F83"},
    {19, SheetForm::B, "#95AC8B", "#4785BF"},
    {20, SheetForm::B, "#AC89D1", "#5B5886"},
    {21, SheetForm::F0, "#869E63", "#596844"},
    {22, SheetForm::B, "#7E9BCA", "#515B89"},
    {23, SheetForm::B, "#D1827C", "#5A537B"},
    {24, SheetForm::B, "#31A7BB", "#3B557F"},
    {25, SheetForm::B, "#CA83A4", "#595C88"},
    {26, SheetForm::B, "#4992C8", "#184E75"},
    {27, SheetForm::B, "#907BA9", "#404575"},
    {28, SheetForm::B, "#907BA9", nullptr},
    {29, SheetForm::L, "#86729D", nullptr},
    {30, SheetForm::B, "#4FADA8", "#3B4274"},
    {31, SheetForm::B, "#4FADA8", nullptr},
    {32, SheetForm::L, "#499F9C", nullptr},
    {33, SheetForm::B, "#C87973", "#3A4172"},
    {34, SheetForm::B, "#C87973", nullptr},
    {35, SheetForm::L, "#B7706C", nullptr},
    {36, SheetForm::B, "#6D8DBD", "#3B4172"},
    {37, SheetForm::B, "#6D8DBD", nullptr},
    {38, SheetForm::L, "#6481AE", nullptr},
    {39, SheetForm::B, "#8EA47E", "#2F70AF"},
    {40, SheetForm::B, "#8EA47E", nullptr},
    {41, SheetForm::L, "#819879", nullptr},
    {42, SheetForm::B, "#9C7ACA", "#3D4274"},
    {43, SheetForm::B, "#9C7ACA", nullptr},
    {44, SheetForm::L, "#9071BC", nullptr},
    {45, SheetForm::B, "#6B804E", "#465431"},
    {46, SheetForm::B, "#6B804E", nullptr},
    {47, SheetForm::L, "#657949", nullptr},
    {48, SheetForm::B, "#259DB0", "#2D3A66"},
    {49, SheetForm::B, "#259DB0", nullptr},
    {50, SheetForm::L, "#228FA2", nullptr},
    {51, SheetForm::B, "#B96F94", "#3B4171"},
    {52, SheetForm::B, "#B96F94", nullptr},
    {53, SheetForm::L, "#AC678A", nullptr},
    {54, SheetForm::B, "#77A8D3", "#3B6FA1"},
    {55, SheetForm::B, "#77A8D3", nullptr},
    {56, SheetForm::L, "#6681B3", nullptr},
    {57, SheetForm::B, "#226FA8", "#103754"},
    {58, SheetForm::B, "#226FA8", nullptr},
    {59, SheetForm::L, "#1F679B", nullptr},
    {60, SheetForm::B, "#65AAA5", "#3F7774"},
    {61, SheetForm::B, "#509793", "#175A52"},
    {62, SheetForm::B, "#509793", nullptr},
    {63, SheetForm::L, "#4B8B87", nullptr},
    {64, SheetForm::B, "#A59CD2", "#7493C4"},
    {65, SheetForm::B, "#988EC0", "#6888B9"},
    {66, SheetForm::B, "#988EC0", nullptr},
    {67, SheetForm::L, "#9390C5", nullptr},
    {68, SheetForm::B, "#9FC48B", "#2C7565"},
    {69, SheetForm::B, "#99BC85", "#256558"},
    {70, SheetForm::B, "#99BC85", nullptr},
    {71, SheetForm::L, "#87AE7E", nullptr},
    {72, SheetForm::B, "#744B3F", "#496B6D"},
    {73, SheetForm::B, "#5C3B32", "#3B5556"},
    {74, SheetForm::B, "#5C3B32", nullptr},
    {75, SheetForm::L, "#553932", nullptr},
};
static_assert(sizeof(kGradientEntries) / sizeof(kGradientEntries[0]) == 70, "entries 6-75");

// The sheets are set on widgets as they stand, so each must parse on its own:
// Qt rejects a whole sheet over one unmatched closing brace (and the widget
// then keeps its default look), so none of the forms carries one.
QString GradientSheet(SheetForm form, const QString& c0, const QString& c1)
{
    const QString stops = QStringLiteral("stop:0 ") + c0 + QStringLiteral(", stop:1 ") + c1;
    switch (form) {
    case SheetForm::B:
        return QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, ") + stops + QStringLiteral(");");
    case SheetForm::L:
        return QStringLiteral("QLabel {border-width: 0;border-radius: 0;background: qlineargradient(x1:0 y1:0, "
                              "x2:0 y2:1, ") +
               stops + QStringLiteral(");}");
    case SheetForm::F0:
        return QStringLiteral("border:0px;background-color: qlineargradient( x1:0 y1:0, x2:0 y2:1, ") + stops +
               QStringLiteral(");");
    case SheetForm::F1:
        break;
    }
    return QStringLiteral("border:1px solid #D1D7E1;background-color: qlineargradient( x1:0 y1:0, x2:0 y2:1, ") +
           stops + QStringLiteral(");");
}

QString FlatBackgroundSheet(const QString& colour)
{
    return GradientSheet(SheetForm::B, colour, colour);
}

// ---- Scroll bars -----------------------------------------------------------

struct ScrollBarColours {
    QString vTrack, vHandle, vHover, vPressed, hTrack, hHandle, hHover, hPressed;
};

// One scroll-bar sheet. `factor` is 1 for the narrow and 2 for the wide form;
// `horizontalRuleBody`, when given, replaces the declarations of the
// QScrollBar:horizontal rule (the fixed entry 94).
QString ScrollBarSheet(float scale, int factor, const ScrollBarColours& c,
                       const QString& horizontalRuleBody = QString())
{
    auto S = [&](int n) { return ScaledSizeText(scale, n * factor); };
    const QString margin = factor == 1 ? QStringLiteral("1px 1px 1px 1px") : QStringLiteral("2px 2px 2px 2px");
    QString s;
    s += QStringLiteral("QScrollBar:vertical {border: 0px;");
    if (!c.vTrack.isEmpty()) s += QStringLiteral("background: ") + c.vTrack + QStringLiteral("; ");
    s += QStringLiteral("width: ") + S(6) + QStringLiteral("px; margin: 0px 0px 0px 0px;}");

    auto verticalHandle = [&](const char* state, const QString& colour, int width) {
        s += QStringLiteral("QScrollBar::handle:vertical") + QLatin1String(state) +
             QStringLiteral(" {border-radius: ") + S(2) + QStringLiteral("px; background-color: ") + colour +
             QStringLiteral("; min-height: ") + S(8) + QStringLiteral("px; width: ") + S(width) +
             QStringLiteral("px; margin: ") + margin + QStringLiteral(";}");
    };
    verticalHandle("", c.vHandle, 4);
    verticalHandle(":hover", c.vHover, 2);
    verticalHandle(":pressed", c.vPressed, 2);
    s += QStringLiteral("QScrollBar::sub-line:vertical {border: 0px; background-color: transparent; height: 0px; "
                        "subcontrol-position: top; subcontrol-origin: margin;}"
                        "QScrollBar::add-line:vertical {border: 0px; background-color: transparent; height: 0px; "
                        "subcontrol-position: bottom; subcontrol-origin: margin;}"
                        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: none;}");

    s += QStringLiteral("QScrollBar:horizontal {");
    if (horizontalRuleBody.isEmpty())
        s += QStringLiteral("border: 0px;background:") + c.hTrack + QStringLiteral("; height: ") + S(6) +
             QStringLiteral("px; padding-right: ") + S(5) + QStringLiteral("px; margin: 0px 0px 0px 0px;}");
    else
        s += horizontalRuleBody + QStringLiteral("}");

    auto horizontalHandle = [&](const char* state, const QString& colour, int height) {
        s += QStringLiteral("QScrollBar::handle:horizontal") + QLatin1String(state) +
             QStringLiteral(" {border-radius: ") + S(2) + QStringLiteral("px; ");
        if (!colour.isEmpty()) s += QStringLiteral("background-color: ") + colour + QStringLiteral("; ");
        s += QStringLiteral("min-width: ") + S(8) + QStringLiteral("px; height: ") + S(height) +
             QStringLiteral("px; margin: ") + margin + QStringLiteral(";}");
    };
    horizontalHandle("", c.hHandle, 4);
    horizontalHandle(":hover", c.hHover, 2);
    horizontalHandle(":pressed", c.hPressed, 2);
    s += QStringLiteral("QScrollBar::sub-line:horizontal {border: 0px; background: none; width: ") + S(2) +
         QStringLiteral("px; subcontrol-position: left; subcontrol-origin: margin;}"
                        "QScrollBar::add-line:horizontal {border: 0px; background: none; width: ") +
         S(2) +
         QStringLiteral("px; subcontrol-position: right; subcontrol-origin: margin;}"
                        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}"
                        "QAbstractScrollArea::corner {background: transparent;}");
    return s;
}

// Scroll-bar entries: one handle colour and one hover-and-pressed colour for
// both bars; null tracks are left empty.
struct ScrollBarEntry {
    int entry;
    bool wide;
    const char* vTrack;
    const char* hTrack;
    const char* handle;
    const char* hover;
};

const ScrollBarEntry kScrollBarEntries[] = {
    {76, true, "#323131", "#323131", "#9A9A9C", "#D4D4D4"}, // Dark
    {77, true, "#F7F7F7", "#323131", "#9A9A9C", "#D4D4D4"},
    {78, true, nullptr, "#EFF0F1", "#8E8E8E", "#AEAEAE"}, // Light
    {79, false, "#FFFFFF", "#EFF0F1", "#8E8E8E", "#AEAEAE"},
    {80, true, nullptr, nullptr, "#6DCBBB", "#8BDCCF"}, // Rainbow pages 2, 10, 11
    {83, true, nullptr, nullptr, "#6DCBBB", "#8BDCCF"}, // pages 5, 12
    {88, true, nullptr, nullptr, "#6DCBBB", "#8BDCCF"},
    {85, true, "#B7AEDE", "#56518B", "#9F8AC9", "#433267"}, // page 6
    {84, true, "#86976D", "#86976D", "#697853", "#536041"}, // pages 13, 14
    {82, true, "#E2C8D6", "#5E4D7A", "#CB97B8", "#B16C97"}, // page 4
    {86, true, "#F7F7F7", "#F7F7F7", "#D69A98", "#E2BDBC"}, // page 8
    {81, true, nullptr, "#2D3565", "#A6BAEE", "#C8D8FF"},   // page 9
    {97, true, nullptr, nullptr, "#A0D0F3", "#3EAEFF"},     // pages 15, 16
    {93, true, "#6FA57E", "#6FA57E", "#78B488", "#88C99A"}, // pages 19, 22
    {95, true, "#8D95C9", "#8D95C9", "#B2B2E6", "#ACB7FB"}, // pages 18, 21
    {96, true, nullptr, nullptr, "#9E9992", "#BFB5A7"},     // pages 23-26
    // The lost-partition search page reads entry 87 under Rainbow; it takes
    // the builder's green sheet so that its scroll bars follow the theme.
    {87, true, nullptr, nullptr, "#A7D8C2", "#C6F2DF"},
};

QString Str(const char* text)
{
    return text ? QLatin1String(text) : QString();
}

ScrollBarColours ColoursOf(const ScrollBarEntry& e)
{
    const QString handle = Str(e.handle), hover = Str(e.hover);
    return {Str(e.vTrack), handle, hover, hover, Str(e.hTrack), handle, hover, hover};
}

QString FileDialogSheet(const char* themeFolder)
{
    return QStringLiteral("QFileDialog QWidget{font:10pt \"Roboto\";}"
                          "QComboBox{border: 1px solid gray;border-radius: 3px;padding: 1px 18px 1px 3px;"
                          "min-width: 5em;}"
                          "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;"
                          "width: 15px;border-left-width: 1px;border-left-color: darkgray;"
                          "border-left-style: solid;}"
                          "QComboBox::down-arrow{image: url(:/images/Res/") +
           QLatin1String(themeFolder) +
           QStringLiteral("/img_down_arrow.png);}"
                          "QComboBox::down-arrow:on{top: 1px;left: 1px;}"
                          "QPushButton{border: 1px solid gray;border-radius: 3px;min-width: 90px;"
                          "min-height: 22px;}");
}

// ---- Trees and lists ------------------------------------------------------------

QString HeaderSheet(float scale, const char* folder, const char* rgb, const char* border, const char* text)
{
    auto S = [&](int n) { return ScaledSizeText(scale, n); };
    const QString res = QStringLiteral(":/images/Res/") + QLatin1String(folder);
    QString s;
    for (const char* arrow : {"down", "up"}) {
        s += QStringLiteral("QHeaderView::") + QLatin1String(arrow) + QStringLiteral("-arrow{image: url(") + res +
             QStringLiteral("/img_") + QLatin1String(arrow) + QStringLiteral("_arrow.png);width: ") + S(20) +
             QStringLiteral("px;height: ") + S(7) + QStringLiteral("px;subcontrol-position: center right;}");
    }
    s += QStringLiteral("QHeaderView::section{background-color: rgb(") + QLatin1String(rgb) +
         QStringLiteral(");border: 1px solid ") + QLatin1String(border) + QStringLiteral(";height: ") + S(26) +
         QStringLiteral("px;margin: 0px;color: ") + QLatin1String(text) + QStringLiteral(";background: rgb(") +
         QLatin1String(rgb) + QStringLiteral(");bold}");
    return s;
}

QString IndicatorSheet(float scale, const char* view, const char* folder)
{
    const QString res = QStringLiteral(":/images/Res/") + QLatin1String(folder) + QStringLiteral("/img_");
    const QString v = QLatin1String(view);
    QString s = v + QStringLiteral("::indicator{width: ") + ScaledSizeText(scale, 12) +
                QStringLiteral("px;height: ") + ScaledSizeText(scale, 12) + QStringLiteral("px;}");
    static const char* const kStates[3][2] = {{"checked", "SelectResultCheckBox"},
                                              {"unchecked", "UnSelectResultCheckBox"},
                                              {"indeterminate", "PartiallyResultCheckBox"}};
    for (const auto& state : kStates)
        s += v + QStringLiteral("::indicator:") + QLatin1String(state[0]) + QStringLiteral("{image: url(") + res +
             QLatin1String(state[1]) + QStringLiteral(".png);}");
    for (const auto& state : kStates)
        s += v + QStringLiteral("::indicator:") + QLatin1String(state[0]) + QStringLiteral(":hover{image: url(") +
             res + QLatin1String(state[1]) + QStringLiteral("Hover.png);}");
    return s;
}

QString BranchSheet(const char* folder, const char* suffix)
{
    const QString res = QStringLiteral(":/images/Res/") + QLatin1String(folder) + QStringLiteral("/img_");
    const QString sfx = QLatin1String(suffix);
    return QStringLiteral("QTreeView::branch:has-children:!has-siblings:closed,"
                          "QTreeView::branch:closed:has-children:has-siblings{border-image: none;image: url(") +
           res + QStringLiteral("BranchClosed") + sfx +
           QStringLiteral(".png);}"
                          "QTreeView::branch:open:has-children:!has-siblings,"
                          "QTreeView::branch:open:has-children:has-siblings{border-image: none;image: url(") +
           res + QStringLiteral("BranchOpen") + sfx + QStringLiteral(".png);}");
}

QString ToolTipSheet(const char* text, const char* background)
{
    return QStringLiteral("QToolTip{color: ") + QLatin1String(text) + QStringLiteral(";background-color: ") +
           QLatin1String(background) + QStringLiteral(";}");
}

// The tree part of a coloured tree entry.
QString TreeBodySheet(const char* background, const char* alternate, const char* selection, const char* text,
                      const char* border)
{
    return QStringLiteral("QTreeView{background-color: ") + QLatin1String(background) +
           QStringLiteral(";alternate-background-color: ") + QLatin1String(alternate) +
           QStringLiteral(";selection-background-color: ") + QLatin1String(selection) + QStringLiteral(";color: ") +
           QLatin1String(text) + QStringLiteral(";") + QLatin1String(border) + QStringLiteral("}");
}

QString SelectedItemSheet(const char* background, const char* text)
{
    QString s = QStringLiteral("QTreeView::item:selected{");
    if (background) s += QStringLiteral("background-color: ") + QLatin1String(background) + QStringLiteral(";");
    return s + QStringLiteral("color: ") + QLatin1String(text) + QStringLiteral(";}");
}

struct RainbowTreeEntry {
    int entry;
    const char* rgb;
    const char* border;
    const char* headerText;
    const char* background;
    const char* alternate;
    const char* selection;
    const char* text;
    const char* tipText;
    const char* tipBackground;
    const char* checkFolder;
    const char* branchSuffix;
    bool fixedScale;     // written with the scale-1 sizes
    bool selectionColour; // selected items take the selection colour too
};

const RainbowTreeEntry kRainbowTrees[] = {
    {103, "132,76,108", "#BF9AAE", "#CBBDCB", "#E2C8D6", "#E1D1DA", "#D5B6C7", "#555555", "#000000", "#FFFFFF",
     "Rainbow", "_RFI", false, true},
    {104, "95,70,139", "#B7AEDE", "#D6D2E8", "#B7AEDE", "#E1D1DA", "#ACA3D4", "#555555", "#000000", "#FFFFFF",
     "Rainbow", "_RFI", false, true},
    {106, "33,108,130", "#1B8D80", "#9ECACF", "#D0E7EE", "#E1D1DA", "#B0D7E1", "#555555", "#555555", "#A2D3DF",
     "Rainbow", "_LVS", false, true},
    {105, "71,86,50", "#818F6C", "#F6F9F1", "#A0AF89", "#98A781", "#B6C4A0", "#323E1D", "#000000", "#FFFFFF",
     "Rainbow", "_LVS", false, true},
    {107, "17,59,90", "#1E6497", "#88C8F6", "#CAE8FE", "#E1D1DA", "#7BBBE9", "#2471AB", "#2471AB", "#CAE8FE",
     "Light", "_LVS", false, true},
    {108, "91,143,106", "#679D76", "#B3E2C0", "#6FA57E", "#65A176", "#78B48D", "#E7FCED", "#3E2A23", "#F1DAD2",
     "Light", "_LVS", true, false},
    {109, "139,131,185", "#938BC4", "#E8E4FF", "#8D95C9", "#949CD2", "#959DD4", "#EFF1FF", "#3E2A23", "#F1DAD2",
     "Light", "_LVS", true, false},
};

QString& Entry(int index)
{
    return gApp.strStyleSheets[size_t(index)];
}

// ---- Page colours ---------------------------------------------------------------

struct PageColours {
    const char* border;
    const char* background;
    int scrollBarEntry;
};

const PageColours kDefaultPageColours = {"#9494BC", "#7A7AA4", 76};

PageColours ColoursOfPage(int pageId)
{
    switch (pageId) {
    case 1: return {"#9494BC", "#7A7AA4", 91};
    case 2: case 10: case 11: return {"#5F9AB1", "#4D859B", 80};
    case 3: return {"#4390AA", "#287A96", 90};
    case 4: return {"#AF89AE", "#9F769E", 82};
    case 5: case 12: return {"#84A9AA", "#699091", 83};
    case 6: return {"#8F86BB", "#796FAB", 85};
    case 7: return {"#7789B7", "#6074A8", 92};
    case 8: return {"#C5949D", "#B77F89", 86};
    case 9: return {"#7488C2", "#596B9F", 81};
    case 13: case 14: return {"#8C9E76", "#758D57", 84};
    case 15: case 16: return {"#3A83B9", "#216CA4", 97};
    case 17: return {"#418E87", "#367B75", 76};
    case 18: case 21: return {"#9FA8DC", "#838CC4", 95};
    case 19: case 22: return {"#74B489", "#639874", 93};
    case 23: case 24: case 25: case 26: return {"#A8897E", "#66544D", 96};
    default: break; // 20, 27, 28 and unknown ids
    }
    return kDefaultPageColours;
}

} // namespace

QString ScaledSizeText(float scale, int n)
{
    const float product = scale * float(n);
    return QString::number(double(product), 'g', 6);
}

// ---- The table's fixed entries and the page sheets ------------------------------

void PageTheme::InitStyleSheetTable(GlobalApp& app)
{
    for (const GradientEntry& e : kGradientEntries) {
        const QString c0 = QLatin1String(e.c0);
        const QString c1 = e.c1 ? QLatin1String(e.c1) : c0;
        app.strStyleSheets[size_t(e.entry)] = GradientSheet(e.form, c0, c1);
    }
    for (int i = 0; i < 6; ++i)
        app.strStyleSheets[size_t(i)] = FlatBackgroundSheet(QLatin1String(kFlatBackgroundColours[i]));
}

namespace {

// The fixed entries exist before the first window of the program or of a
// test is built: Qt runs this as the application object starts (after every
// static object, gApp among them, is made), in every program that links the
// user interface.
void BuildFixedStyleSheets()
{
    PageTheme::InitStyleSheetTable(gApp);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(BuildFixedStyleSheets)

QString PageTheme::GetPageBorderStyle(int pageId, bool alternate)
{
    QString colour;
    switch (gApp.nThemeCode) {
    case kThemeRainbow:
        gApp.pMainWindowTemp = gApp.pMainWindow;
        colour = QLatin1String(gApp.pMainWindow ? ColoursOfPage(pageId).border : kDefaultPageColours.border);
        break;
    case kThemeDark: colour = QStringLiteral("#505050"); break;
    case kThemeLight:
        colour = (pageId == 100 || !alternate) ? QStringLiteral("#D1D7E1") : QStringLiteral("#D5D5D5");
        break;
    default: return QString();
    }
    return QStringLiteral("border:1px solid ") + colour + QStringLiteral(";");
}

QString PageTheme::GetPageBackgroundStyle(int pageId)
{
    if (gApp.nThemeCode != kThemeRainbow)
        return QString();
    gApp.pMainWindowTemp = gApp.pMainWindow;
    const PageColours colours = gApp.pMainWindow ? ColoursOfPage(pageId) : kDefaultPageColours;
    return FlatBackgroundSheet(QLatin1String(colours.background));
}

QString PageTheme::GetPageScrollBarStyle(int pageId)
{
    switch (gApp.nThemeCode) {
    case kThemeRainbow: {
        gApp.pMainWindowTemp = gApp.pMainWindow;
        const PageColours colours = gApp.pMainWindow ? ColoursOfPage(pageId) : kDefaultPageColours;
        return gApp.strStyleSheets[size_t(colours.scrollBarEntry)];
    }
    case kThemeDark: return gApp.strStyleSheets[76];
    case kThemeLight: return gApp.strStyleSheets[78];
    default: break;
    }
    return QString();
}

int PageTheme::CurrentPageId()
{
    if (gApp.nThemeCode != kThemeRainbow)
        return 0;
    gApp.pMainWindowTemp = gApp.pMainWindow;
    if (!gApp.pMainWindow)
        return 1;
    const int id = gApp.pfnVisiblePageId ? gApp.pfnVisiblePageId() : 0;
    return id > 0 ? id : 1;
}

// ---- ScrollBarStyleSheet ----------------------------------------------------------

ScrollBarStyleSheet::ScrollBarStyleSheet()
{
    BuildScrollBarSheets();
    BuildTreeSheets();
    BuildListSheets();
}

QString ScrollBarStyleSheet::BuildScrollBarSheet(const QString& vTrack, const QString& vHandle,
                                                 const QString& vHover, const QString& vPressed,
                                                 const QString& hTrack, const QString& hHandle,
                                                 const QString& hHover, const QString& hPressed)
{
    return ScrollBarSheet(gApp.fScaleFactor, 1,
                          {vTrack, vHandle, vHover, vPressed, hTrack, hHandle, hHover, hPressed});
}

QString ScrollBarStyleSheet::BuildWideScrollBarSheet(const QString& vTrack, const QString& vHandle,
                                                     const QString& vHover, const QString& vPressed,
                                                     const QString& hTrack, const QString& hHandle,
                                                     const QString& hHover, const QString& hPressed)
{
    return ScrollBarSheet(gApp.fScaleFactor, 2,
                          {vTrack, vHandle, vHover, vPressed, hTrack, hHandle, hHover, hPressed});
}

void ScrollBarStyleSheet::BuildScrollBarSheets()
{
    Entry(113) = FileDialogSheet("Light");
    Entry(114) = FileDialogSheet("Dark");
    Entry(115) = FileDialogSheet("Rainbow");

    for (const ScrollBarEntry& e : kScrollBarEntries) {
        const ScrollBarColours c = ColoursOf(e);
        Entry(e.entry) = e.wide ? BuildWideScrollBarSheet(c.vTrack, c.vHandle, c.vHover, c.vPressed, c.hTrack,
                                                          c.hHandle, c.hHover, c.hPressed)
                                : BuildScrollBarSheet(c.vTrack, c.vHandle, c.vHover, c.vPressed, c.hTrack,
                                                      c.hHandle, c.hHover, c.hPressed);
    }

    // Entry 94 is fixed at the scale-1 sizes, with a gradient vertical track
    // and a horizontal bar without padding.
    const ScrollBarColours green = {
        QStringLiteral("qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 #4D8367, stop:1 #336F5D)"),
        QStringLiteral("#78B488"), QStringLiteral("#88C99A"), QStringLiteral("#88C99A"),
        QString(), QStringLiteral("#78B488"), QStringLiteral("#88C99A"), QStringLiteral("#88C99A")};
    Entry(94) = ScrollBarSheet(1.0f, 2, green,
                               QStringLiteral("border: 0px;background: #6FA57E;height: 12px; margin: 0px 0px 0px 0px;"));

    Entry(90) = Entry(76);
    Entry(91) = Entry(76);
    Entry(92) = Entry(76);
}

void ScrollBarStyleSheet::BuildTreeSheets()
{
    const float scale = gApp.fScaleFactor;
    const QString tip = ToolTipSheet("#000000", "#FFFFFF");

    // Dark pair 100/101 and Light pair 98/99: one header, two tree parts.
    const QString darkCommon = IndicatorSheet(scale, "QTreeView", "Dark") + BranchSheet("Dark", "");
    Entry(100) = HeaderSheet(scale, "Dark", "32,32,32", "#3D3D3D", "#9A9A9C");
    Entry(101) = Entry(100);
    Entry(100) += TreeBodySheet("#323131", "#3A3A3A", "#285BB7", "#DBDBDB", "border: none;") +
                  SelectedItemSheet("#285BB7", "#FFFFFF") + tip + darkCommon;
    Entry(101) += TreeBodySheet("#323131", "#3A3A3A", "#285BB7", "#DBDBDB",
                                "border: 1px solid #3D3D3D;border-radius: 0px;") +
                  SelectedItemSheet("#285BB7", "#FFFFFF") + tip + darkCommon;

    const QString lightCommon = IndicatorSheet(scale, "QTreeView", "Light") + BranchSheet("Light", "");
    Entry(98) = HeaderSheet(scale, "Light", "80,80,80", "#979797", "#D5D5D5");
    Entry(99) = Entry(98);
    Entry(98) += TreeBodySheet("#FFFFFF", "#F4F5F6", "#C3CCDA", "#000000",
                               "border: 1px solid #C5C8CF;border-radius: 4px;") +
                 SelectedItemSheet("#C3CCDA", "#000000") + tip + lightCommon;
    Entry(99) += TreeBodySheet("#FFFFFF", "#F4F5F6", "#C3CCDA", "#000000",
                               "border: 1px solid #C5C8CF;border-radius: 0px;") +
                 SelectedItemSheet("#C3CCDA", "#000000") + tip + lightCommon;

    // Rainbow 102: only the selected items are coloured.
    Entry(102) = HeaderSheet(scale, "Rainbow", "81,102,155", "#7A8FC4", "#E2EAFF") +
                 SelectedItemSheet("#01A9FF", "#FFFFFF") + tip + IndicatorSheet(scale, "QTreeView", "Rainbow") +
                 BranchSheet("Rainbow", "");

    for (const RainbowTreeEntry& e : kRainbowTrees) {
        const float s = e.fixedScale ? 1.0f : scale;
        Entry(e.entry) = HeaderSheet(s, "Rainbow", e.rgb, e.border, e.headerText) +
                         TreeBodySheet(e.background, e.alternate, e.selection, e.text, "") +
                         SelectedItemSheet(e.selectionColour ? e.selection : nullptr, e.text) +
                         ToolTipSheet(e.tipText, e.tipBackground) + IndicatorSheet(s, "QTreeView", e.checkFolder) +
                         BranchSheet("Rainbow", e.branchSuffix);
    }
}

void ScrollBarStyleSheet::BuildListSheets()
{
    const float scale = gApp.fScaleFactor;
    struct ListEntry {
        int entry;
        const char* folder;
        const char* selectedText;
        const char* itemSelected;
        const char* listFrame;
    };
    static const ListEntry kLists[] = {
        {110, "Rainbow", "#FFFFFF", "#01A9FF", ""},
        {111, "Dark", "#FFFFFF", "#285BB7", ""},
        {112, "Light", "#000000", "#C3CCDA", "QListWidget{border: 1px solid #C5C8CF;border-radius: 0px;}"},
    };
    for (const ListEntry& e : kLists) {
        Entry(e.entry) = QStringLiteral("QListView::item:selected{color: ") + QLatin1String(e.selectedText) +
                         QStringLiteral(";}") + ToolTipSheet("#000000", "#FFFFFF") +
                         IndicatorSheet(scale, "QListView", e.folder) + QLatin1String(e.listFrame) +
                         QStringLiteral("QListWidget::item{background-color: transparent;}"
                                        "QListWidget::item:pressed,QListWidget::item:selected{background-color: ") +
                         QLatin1String(e.itemSelected) + QStringLiteral(";}");
    }
}

#include "moc_ScrollBarStyleSheet.cpp"
