/*
 * Holds the main window's look as constant tables and answers lookups into them: where each widget
 * sits in a language, and which style sheet or picture it takes at a window scale. A scale is
 * first turned into a picture folder by one of two rules, and that folder name then selects the
 * sheet or completes the picture's path. The language code becomes an index that serves both the
 * geometry and the Add-file button. The tables are tied together by position and by widget name,
 * so a new language, folder or widget has to be entered in each table that counts on it. Nothing
 * here touches a widget or keeps state between calls.
 */
#include "photo_repair/app/FennoliteLayout.h"

#include "repair_common/widgets/RepairWidgets.h"

#include <QStringList>

#include <cmath>

namespace fennolite {

namespace {

// English, in the order of application.
constexpr MainGeometry kMainEN = {{
    {"frame", 0, 0, 850, 600},
    {"AddFilesBtnN", 15, 510, 101, 32},
    {"AbutBtn", 115, 40, 20, 20},
    {"Add_FilesmainString", 24, 512, 697, 31},
    {"CloseBtn", 804, 1, 45, 29},
    {"HelpBtn", 145, 40, 20, 20},
    {"MenuBtn", 22, 40, 20, 20},
    {"label_3", 320, 7, 201, 20},
    {"label_5", 8, 5, 28, 24},
    {"topBar", 1, 30, 848, 40},
    {"topBar_2", 1, 30, 848, 40},
    {"label_4", 320, 7, 191, 20},
    {"label_6", 20, 5, 28, 24},
    {"MinimiseBtn", 755, 1, 45, 29},
    {"RemovFileBtnN", 128, 510, 105, 32}, // beside Add: at y 478 the photo list covered it
    {"SeperateLbl", 57, 37, 1, 28},
    {"SeperateLbl_3", 102, 42, 1, 16},
    {"SeperateLbl_4", 177, 42, 1, 16},
    {"SeperateLbl_5", 222, 42, 1, 16},
    {"StartRepairFilesBtnN", 720, 530, 117, 32},
    {"UpdateBtn", 190, 40, 20, 20},
    {"checkBox1", 22, 227, 16, 20},
    {"image_labelN", 15, 100, 461, 103},
    {"label_2", 45, 227, 55, 20},
    {"frame2", 0, 0, 850, 600},
    {"AbutBtn_2", 141, 40, 20, 20},
    {"BackBtn", 22, 40, 20, 20},
    {"CloseBtn_2", 804, 1, 45, 29},
    {"HelpBtn_2", 171, 40, 20, 20},
    {"MenuBtn_2", 52, 40, 20, 20},
    {"MinimiseBtn_2", 755, 1, 45, 29},
    {"Percnt_Label", 570, 530, 71, 23},
    {"Preview_Label", 410, 160, 420, 310},
    {"SaveRepairBtn", 680, 530, 152, 32},
    {"SelectAll_labl", 40, 140, 52, 20},
    {"SeperateLbl_2", 82, 34, 1, 28},
    {"SeperateLbl_6", 128, 42, 1, 16},
    {"SeperateLbl_7", 201, 42, 1, 16},
    {"SeperateLbl_8", 246, 42, 1, 16},
    {"ShowLabl", 140, 140, 92, 20},
    {"StopRepairProcessBtn", 710, 530, 117, 35},
    {"ThumbChkbx", 120, 140, 16, 20},
    {"UpdateBtn_2", 216, 40, 20, 20},
    {"checkBox1_2", 22, 140, 16, 20},
    {"graphicsView", 410, 160, 420, 310},
    {"label_RepairFileName", 18, 500, 409, 21},
    {"label", 22, 76, 281, 36},
    {"progressBar", 18, 530, 530, 25},
    {"label_7", 22, 105, 743, 27},
    {"MoreToolsBtn", 800, 40, 20, 20},
}};

// The position in this list is the language's number throughout the file. English has to stay at
// 0, because that number means "no differences" and is also the fallback; the others must keep the
// order of the columns in kDifferences, where language i reads column i - 1. FR, for example, is 2
// and reads column 1.
const char* const kCodes[11] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};

// The rows in which the other ten languages differ from English, in the
// language order DE, FR, IT, ES, JA, CN, KO, DU, BR, HI.
struct LanguageRow {
    // Has to equal a name in kMainEN to the letter; a row that matches none there changes nothing.
    const char* widget;
    // One {x, y, width, height} per language, in the same unscaled units as the English table.
    // There is no column for English, hence ten and not eleven.
    int v[10][4];
};
// A row gives complete rectangles for all ten languages, even where one of them equals the English
// values: label_5 differs only for JA (width 30) and CN (width 24), and the other eight columns
// repeat 8, 5, 28, 24. Changing such a widget in kMainEN therefore changes English alone; its
// columns here have to be changed too.
constexpr LanguageRow kDifferences[] = {
    {"AddFilesBtnN",
     {{17, 510, 101, 32},
      {17, 510, 101, 32},
      {17, 510, 101, 32},
      {17, 510, 101, 32},
      {17, 510, 101, 32},
      {17, 510, 101, 32},
      {17, 510, 101, 32},
      {15, 510, 101, 32},
      {15, 510, 101, 32},
      {15, 510, 101, 32}}},
    {"label_5",
     {{8, 5, 28, 24},
      {8, 5, 28, 24},
      {8, 5, 28, 24},
      {8, 5, 28, 24},
      {8, 5, 30, 24},
      {8, 5, 24, 24},
      {8, 5, 28, 24},
      {8, 5, 28, 24},
      {8, 5, 28, 24},
      {8, 5, 28, 24}}},
    {"label_4",
     {{320, 7, 191, 20},
      {320, 7, 191, 20},
      {320, 7, 191, 20},
      {320, 7, 191, 20},
      {320, 7, 191, 20},
      {320, 7, 191, 20},
      {320, 7, 201, 20},
      {320, 7, 191, 20},
      {320, 7, 191, 20},
      {320, 7, 191, 20}}},
    {"label_6",
     {{20, 5, 28, 24},
      {20, 5, 28, 24},
      {20, 5, 28, 24},
      {20, 5, 28, 24},
      {20, 5, 30, 24},
      {20, 5, 24, 24},
      {22, 5, 28, 24},
      {20, 5, 28, 24},
      {20, 5, 28, 24},
      {20, 5, 28, 24}}},
    {"label_2",
     {{45, 227, 95, 20},
      {45, 227, 95, 20},
      {45, 227, 90, 20},
      {45, 227, 99, 20},
      {45, 227, 50, 20},
      {45, 227, 50, 20},
      {45, 227, 50, 20},
      {45, 227, 90, 20},
      {45, 227, 90, 20},
      {45, 227, 100, 20}}},
    {"SaveRepairBtn",
     {{630, 530, 202, 32},
      {630, 530, 202, 32},
      {680, 530, 152, 32},
      {630, 530, 202, 32},
      {680, 530, 152, 32},
      {680, 530, 152, 32},
      {680, 530, 152, 32},
      {610, 530, 220, 32},
      {630, 530, 200, 32},
      {680, 530, 150, 32}}},
    {"SelectAll_labl",
     {{40, 140, 90, 20},
      {40, 140, 100, 20},
      {40, 140, 100, 20},
      {40, 140, 100, 20},
      {40, 140, 100, 20},
      {40, 140, 100, 20},
      {40, 140, 100, 20},
      {40, 140, 90, 20},
      {40, 140, 90, 20},
      {40, 140, 90, 20}}},
    {"ShowLabl",
     {{155, 140, 130, 20},
      {165, 140, 130, 20},
      {165, 140, 130, 20},
      {165, 140, 130, 20},
      {165, 140, 130, 20},
      {165, 140, 130, 20},
      {165, 140, 130, 20},
      {170, 140, 92, 20},
      {170, 140, 92, 20},
      {170, 140, 92, 20}}},
    {"ThumbChkbx",
     {{138, 140, 20, 20},
      {145, 140, 20, 20},
      {145, 140, 20, 20},
      {145, 140, 20, 20},
      {145, 140, 20, 20},
      {145, 140, 20, 20},
      {145, 140, 20, 20},
      {150, 140, 16, 20},
      {150, 140, 16, 20},
      {150, 140, 16, 20}}},
    {"checkBox1_2",
     {{21, 140, 20, 20},
      {20, 140, 16, 20},
      {20, 140, 16, 20},
      {20, 140, 16, 20},
      {20, 140, 16, 20},
      {20, 140, 16, 20},
      {20, 140, 16, 20},
      {22, 140, 16, 20},
      {22, 140, 16, 20},
      {22, 140, 16, 20}}},
    {"label",
     {{22, 72, 281, 35},
      {22, 72, 281, 35},
      {22, 72, 281, 35},
      {22, 76, 281, 32},
      {22, 76, 281, 32},
      {22, 76, 281, 32},
      {22, 76, 281, 32},
      {22, 70, 281, 32},
      {22, 70, 281, 32},
      {22, 70, 281, 32}}},
    {"label_7",
     {{22, 100, 743, 40},
      {22, 100, 743, 35},
      {22, 99, 743, 37},
      {22, 100, 743, 37},
      {22, 100, 743, 27},
      {22, 100, 743, 27},
      {22, 100, 743, 27},
      {22, 100, 743, 38},
      {22, 100, 760, 38},
      {22, 100, 743, 32}}},
};

// Turns a language code into its position in kCodes. The comparison is exact and minds the case,
// so "de" is not found although "DE" gives 1.
int FennoliteLayoutLanguageIndex(const QString& code)
{
    for (int i = 0; i < 11; ++i)
        if (code == QLatin1String(kCodes[i]))
            return i;
    // An unknown or empty code is treated as English, so callers can use the result as an index
    // without a check.
    return 0;
}

// One widget's three sets: 96-DPI, 120-DPI and 144-DPI. "%1" is the folder,
// "%2" the widget's own name (twins of the results screen name themselves).
struct SheetRow {
    // The name without a "_2" ending: MainWindowStyleSheet cuts that ending off before it
    // searches, so a row named "AbutBtn_2" would never be found.
    const char* widget;
    // Indexed by the position of the folder in kFolders, so both must keep the same order.
    const char* sets[3];
};
// The 120-DPI Add button names the Add picture (a Cancel picture stood there).
constexpr SheetRow kSheets[] = {
    {"AbutBtn",
     {"QPushButton#%2{ image: url(:/images/%1/info 1.bmp);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/info 2.bmp);border: none;}QPushButton#%2:Pressed {image: url(:/images/%1/info 2.bmp);border: "
      "none;}",
      "QPushButton#%2{ image: url(:/images/%1/info 1.bmp);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/info 2.bmp);border: none;}QPushButton#%2:Pressed {image: url(:/images/%1/info 2.bmp);border: "
      "none;}",
      "QPushButton:enabled {border-image: url(:/images/%1/info 1.bmp);}QPushButton:hover { border-image: "
      "url(:/images/%1/info 2.bmp);}QPushButton:Pressed { border-image: url(:/images/%1/info 2.bmp);}"}},
    {"HelpBtn",
     {"QPushButton#%2{image: url(:/images/%1/img_Help.bmp);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/img_HelpHover.bmp);border: none;}QPushButton#%2:Pressed {image: "
      "url(:/images/%1/img_HelpHover.bmp);border: none;}",
      "QPushButton#%2{image: url(:/images/%1/img_Help.bmp);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/img_HelpHover.bmp);border: none;}QPushButton#%2:Pressed {image: "
      "url(:/images/%1/img_HelpHover.bmp);border: none;}",
      "QPushButton:enabled {border-image: url(:/images/%1/img_Help.bmp);}QPushButton:hover { border-image: "
      "url(:/images/%1/img_HelpHover.bmp);}QPushButton:Pressed { border-image: url(:/images/%1/img_HelpHover.bmp);}"}},
    {"CloseBtn",
     {"QPushButton#%2{image: url(:/images/%1/close-1.png);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/close-2.png);border: none;}QPushButton#%2:Pressed {image: url(:/images/%1/close_1.png);border: "
      "none;}",
      "QPushButton#%2{image: url(:/images/%1/close_2.png);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/close.png);border: none;}QPushButton#%2:Pressed {image: url(:/images/%1/close_1.png);border: "
      "none;}",
      "QPushButton:enabled {border-image: url(:/images/%1/close_2.png);}QPushButton:hover { border-image: "
      "url(:/images/%1/close.png);}QPushButton:Pressed { border-image: url(:/images/%1/close_1.png);}"}},
    {"MinimiseBtn",
     {"QPushButton#%2{image: url(:/images/%1/minimize-1.png);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/minimize-2.png);border: none;}QPushButton#%2:Pressed {image: "
      "url(:/images/%1/minimize-2.png);border: none;}",
      "QPushButton#%2{image: url(:/images/%1/minimize-1.png);border: none;}QPushButton#%2:hover {image: "
      "url(:/images/%1/minimize-2.png);border: none;}QPushButton#%2:Pressed {image: "
      "url(:/images/%1/minimize-2.png);border: none;}",
      "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/%1/minimize-1.png)}QPushButton:hover { "
      "border-image: url(:/images/%1/minimize-2.png)}QPushButton:pressed { border-image: "
      "url(:/images/%1/minimize-2.png);}"}},
    {"MenuBtn",
     {"QPushButton#%2{image: url(:/images/%1/img_Menu.png);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/img_MenuHover.png);border: none;}QPushButton#%2:Pressed {image: "
      "url(:/images/%1/img_MenuHover.png);border: none;}",
      "QPushButton#%2{image: url(:/images/%1/img_Menu.bmp);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/img_MenuHover.bmp);border: none;}QPushButton#%2:Pressed {image: "
      "url(:/images/%1/img_MenuHover.bmp);border: none;}",
      "QPushButton:enabled {border-image: url(:/images/%1/img_Menu.png);}QPushButton:hover { border-image: "
      "url(:/images/%1/img_MenuHover.png);}QPushButton:Pressed { border-image: url(:/images/%1/img_MenuPress.png);}"}},
    {"AddFilesBtnN",
     {"QPushButton#%2{image: url(:/images/%1/add 1.png);border: none;}QPushButton#%2:Pressed {image: "
      "url(:/images/%1/add 2.png);border: none;}",
      "QPushButton#%2{image: url(:/images/%1/add 1.png);border: none;}QPushButton#%2:Pressed {image: "
      "url(:/images/%1/add 2.png);border: none;}",
      "QPushButton:enabled {border-image: url(:/images/%1/add 1.png);}QPushButton:Pressed { border-image: "
      "url(:/images/%1/add 2.png);}"}},
    {"StartRepairFilesBtnN",
     {"QPushButton#%2{image: url(:/images/%1/Repair 1.png);border: none;}QPushButton#%2:disabled{image: "
      "url(:/images/%1/Repair 2.png);border: none;}",
      "QPushButton#%2{image: url(:/images/%1/Repair 1.png);border: none;}QPushButton#%2:disabled{image: "
      "url(:/images/%1/Repair 2.png);border: none;}",
      "QPushButton:enabled {border-image: url(:/images/%1/Repair 1.png);}QPushButton:disabled { border-image: "
      "url(:/images/%1/Repair 2.png);}"}},
    {"RemovFileBtnN",
     {"QPushButton#%2{image: url(:/images/%1/Remove File 1.png);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/Remove File 2.png);border: none;}QPushButton#%2:Pressed {image: url(:/images/%1/Remove File "
      "3.png);border: none;}",
      "QPushButton#%2{image: url(:/images/%1/Remove File 1.png);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/Remove File 2.png);border: none;}QPushButton#%2:Pressed {image: url(:/images/%1/Remove File "
      "3.png);border: none;}",
      "QPushButton#%2{image: url(:/images/%1/Remove File 1.png);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/Remove File 2.png);border: none;}QPushButton#%2:Pressed {image: url(:/images/%1/Remove File "
      "3.png);border: none;}"}},
    {"UpdateBtn",
     {"QPushButton#%2{image: url(:/images/%1/update-1.BMP);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/update-2.BMP);border: none;}QPushButton#%2:disabled {image: url(:/images/%1/update-3.BMP);"
      "border: none;}QPushButton#%2:Pressed {image: url(:/images/%1/update-2.BMP);border: none;}",
      "QPushButton#%2{image: url(:/images/%1/update-2.BMP);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/update-1.BMP);border: none;}QPushButton#%2:disabled {image: url(:/images/%1/update-3.BMP);"
      "border: none;}QPushButton#%2:Pressed {image: url(:/images/%1/update-1.BMP);border: none;}",
      "QPushButton{border-image: url(:/images/%1/update-1.BMP)}QPushButton:hover { border-image: "
      "url(:/images/%1/update-2.BMP)}QPushButton:pressed { border-image: url(:/images/%1/update-2.BMP);}"
      "QPushButton:disabled { border-image: url(:/images/%1/update-3.BMP);}"}},
    {"StopRepairProcessBtn",
     {"QPushButton#%2{image: url(:/images/%1/stop-1.png);border: none;}",
      "QPushButton#%2{image: url(:/images/%1/stop-1.png);border: none;}",
      "QPushButton:enabled {border-image: url(:/images/%1/stop-1.png);}"}},
    {"BackBtn",
     {"QPushButton#%2{image: url(:/images/%1/back_a.bmp);border: none;}QPushButton#%2:Pressed {image: "
      "url(:/images/%1/back_b.bmp);border: none;}QPushButton#%2:disabled{image: url(:/images/%1/back_b.bmp);border: "
      "none;}",
      "QPushButton#%2{image: url(:/images/%1/Back_Nor.bmp);border: none;}QPushButton#%2:hover{image: "
      "url(:/images/%1/Back_H.bmp);border: none;}QPushButton#%2:disabled {image: url(:/images/%1/Back-Disable.bmp);"
      "border: none;}",
      "QPushButton:enabled {border-image: url(:/images/%1/Back_Nor.bmp);}QPushButton:hover { border-image: "
      "url(:/images/%1/Back_H.bmp);}QPushButton:disabled { border-image: url(:/images/%1/Back-Disable.bmp);}"}},
    {"SaveRepairBtn",
     {"QPushButton::enabled{border-image: url(:/images/%1/save 1.png);}QPushButton:disabled{border-image: "
      "url(:/images/%1/save 2.png);}",
      "QPushButton::enabled{border-image: url(:/images/%1/save 3.png);}QPushButton:disabled{border-image: "
      "url(:/images/%1/save 2.png);}",
      "QPushButton:enabled {border-image: url(:/images/%1/save 3.png);}QPushButton:disabled { border-image: "
      "url(:/images/%1/save 2.png);}"}},
    {"checkBox1",
     {"QCheckBox::indicator:checked {image: url(:/images/%1/img_SelectCheckBox.png);}QCheckBox::indicator:unchecked "
      "{image: url(:/images/%1/img_UnSelectCheckBox.png);}QCheckBox::indicator:indeterminate {image: "
      "url(:/images/%1/img_PartiallyCheckBox.png);}",
      "QCheckBox::indicator:checked {image: url(:/images/%1/img_SelectCheckBox.png);}QCheckBox::indicator:unchecked "
      "{image: url(:/images/%1/img_UnSelectCheckBox.png);}QCheckBox::indicator:indeterminate {image: "
      "url(:/images/%1/img_PartiallyCheckBox.png);}",
      "QCheckBox::indicator:checked {image: url(:/images/%1/img_SelectCheckBox.png);}QCheckBox::indicator:unchecked "
      "{image: url(:/images/%1/img_UnSelectCheckBox.png);}QCheckBox::indicator:indeterminate {image: "
      "url(:/images/%1/img_PartiallyCheckBox.png);}"}},
};

// The folder names as they stand in the picture paths, and at the same time the index into
// SheetRow::sets. StepRuleFolder and RangeRuleFolder return these same spellings; a name changed
// in one place only would leave the window without style sheets.
const char* const kFolders[3] = {"96-DPI", "120-DPI", "144-DPI"};

// The pixmaps of the set: separators, the ribbon behind the toolbar, the
// title icons and the product picture.
struct PixmapRow {
    // The full widget name, "_2" included. Unlike the style sheets, pixmaps are looked up without
    // cutting the ending, which is why both topBar and topBar_2 have a row.
    const char* widget;
    // The bare file name; MainWindowPixmap puts the folder before it, so a picture of this name is
    // expected in every folder.
    const char* picture;
};
// The names here and in kPixmapWidgets have to match: a name that is only in that list yields an
// empty path, and one that is only here is left out of MainWindowPictureNames.
constexpr PixmapRow kPixmaps[] = {
    {"SeperateLbl", "img_MenuSeperator.png"},
    {"SeperateLbl_2", "img_MenuSeperator.png"},
    {"SeperateLbl_3", "img_MenuSeperator.png"},
    {"SeperateLbl_4", "img_MenuSeperator.png"},
    {"SeperateLbl_5", "img_MenuSeperator.png"},
    {"SeperateLbl_6", "img_MenuSeperator.png"},
    {"SeperateLbl_7", "img_MenuSeperator.png"},
    {"SeperateLbl_8", "img_MenuSeperator.png"},
    {"topBar", "top ribbon.png"},
    {"topBar_2", "top ribbon.png"},
    {"label_5", "16.png"},
    {"label_6", "16.png"},
    {"image_labelN", "Product Name.png"},
};

} // namespace

// The widgets that have a style sheet, with the twins of the results screen spelled out. Each must
// lead to a row of kSheets, directly, by losing its "_2", or, for ThumbChkbx, through checkBox1.
// The array's size is declared apart from this list, so a new name needs kStyledWidgetCount raised
// as well.
const char* const kStyledWidgets[kStyledWidgetCount] = {"AbutBtn",
                                                        "AbutBtn_2",
                                                        "HelpBtn",
                                                        "HelpBtn_2",
                                                        "CloseBtn",
                                                        "CloseBtn_2",
                                                        "MinimiseBtn",
                                                        "MinimiseBtn_2",
                                                        "MenuBtn",
                                                        "MenuBtn_2",
                                                        "UpdateBtn",
                                                        "UpdateBtn_2",
                                                        "AddFilesBtnN",
                                                        "StartRepairFilesBtnN",
                                                        "StopRepairProcessBtn",
                                                        "BackBtn",
                                                        "SaveRepairBtn",
                                                        "RemovFileBtnN",
                                                        "checkBox1",
                                                        "checkBox1_2",
                                                        "ThumbChkbx"};
// The same kind of list for the widgets that show a pixmap, in the order of kPixmaps. Its length
// is bound to kPixmapWidgetCount.
const char* const kPixmapWidgets[kPixmapWidgetCount] = {
    "SeperateLbl",   "SeperateLbl_2", "SeperateLbl_3", "SeperateLbl_4", "SeperateLbl_5",
    "SeperateLbl_6", "SeperateLbl_7", "SeperateLbl_8", "topBar",        "topBar_2",
    "label_5",       "label_6",       "image_labelN"};

// Builds the resource path of a widget's pixmap: "label_5" with "96-DPI" gives
// ":/images/96-DPI/16.png". The result is empty for a widget without a pixmap.
QString MainWindowPixmap(const QString& widget, const QString& folder)
{
    // An empty folder is what the scale rules return when no picture set fits. Without this test
    // the path would come out as ":/images//16.png". Other folder names are not compared with
    // kFolders.
    if (folder.isEmpty())
        return QString();
    for (const PixmapRow& row : kPixmaps)
        if (widget == QLatin1String(row.widget))
            return QStringLiteral(":/images/") + folder + QLatin1Char('/') + QString::fromLatin1(row.picture);
    return QString();
}

namespace {} // namespace

// Gives the whole table for a language, in unscaled units and in the order of kMainEN, by laying
// that language's column of kDifferences over the English rows. For "DE", label_2 goes from width
// 55 to 95, while CloseBtn, which has no row of differences, keeps its English place.
MainGeometry MainWindowGeometry(const QString& languageCode)
{
    // A copy, because the English table is constant and shared by all calls.
    MainGeometry table = kMainEN;
    const int lang = FennoliteLayoutLanguageIndex(languageCode);
    // English and unknown codes stop here. This also keeps lang - 1 below from becoming -1.
    if (lang == 0)
        return table;
    for (const LanguageRow& diff : kDifferences) {
        for (GeoRow& row : table) {
            if (qstrcmp(row.widget, diff.widget) == 0) {
                // The columns start with DE, the language with index 1, hence the minus one; HI,
                // with index 10, reads the last column, 9.
                const int* v = diff.v[lang - 1];
                // Only the four numbers change. The name pointer is carried over, so the row can
                // still be matched to its widget by the caller.
                row = {row.widget, v[0], v[1], v[2], v[3]};
            }
        }
    }
    return table;
}

// The strict rule, used for the Add-file button: only 1.0, 1.25 and everything from 1.5 up have a
// picture set. Any other scale, such as 1.1 or 1.4, gives an empty string, which callers must take
// as "no pictures".
QString StepRuleFolder(float s)
{
    // Comparing floats with == works for these two steps because 1.0 and 1.25 are exact in binary;
    // a scale that is only close to one of them does not match.
    if (s == 1.0f)
        return QStringLiteral("96-DPI");
    if (s == 1.25f)
        return QStringLiteral("120-DPI");
    if (s >= 1.5f)
        return QStringLiteral("144-DPI");
    return QString();
}

// The looser rule: it has an answer for nearly every scale. 1.1 and 1.4 give the 144-DPI set here,
// where StepRuleFolder gives nothing.
QString RangeRuleFolder(float s)
{
    if (s == 1.0f)
        return QStringLiteral("96-DPI");
    if (s == 1.25f)
        return QStringLiteral("120-DPI");
    // Both ends are open: 2.25 gets no folder, while 2.0 and 2.5 themselves still get 144-DPI.
    if (s > 2.0f && s < 2.5f)
        return QString();
    return QStringLiteral("144-DPI"); // from 1.5, and below 1.5 off the two steps
}

// Finds the sheet in two steps, the folder giving the column and the widget's base name the row,
// and then fills in the placeholders. "HelpBtn_2" with "120-DPI" reads column 1 of the HelpBtn
// row. An unknown folder or a widget without a row gives an empty string.
QString MainWindowStyleSheet(const QString& widget, const QString& folder)
{
    // Stays -1 when the folder is none of the three, the empty one included, so that no column is
    // read for it.
    int set = -1;
    for (int i = 0; i < 3; ++i)
        if (folder == QLatin1String(kFolders[i]))
            set = i;
    if (set < 0)
        return QString();
    // The search uses a shortened copy, while widget keeps the full name for the selectors below.
    QString base = widget;
    if (base.endsWith(QLatin1String("_2")))
        base.chop(2);
    if (widget == QLatin1String("ThumbChkbx"))
        base = QStringLiteral("checkBox1"); // the three check boxes share one sheet
    // %2 takes the full name and not the base: a selector such as "QPushButton#AbutBtn_2" has to
    // match the twin's own object name, and with "#AbutBtn" the twin would stay unstyled. replace
    // changes every occurrence, which matters because a sheet names its folder and widget several
    // times.
    for (const SheetRow& row : kSheets)
        if (base == QLatin1String(row.widget))
            return QString::fromLatin1(row.sets[set])
                .replace(QLatin1String("%1"), folder)
                .replace(QLatin1String("%2"), widget); // not every text names the widget
    return QString();
}

// The gradient has a single stop, so the filled part is an even green. No picture is involved, so
// the sheet is the same at every scale.
QString ProgressBarStyleSheet()
{
    return QStringLiteral(
        "QProgressBar:horizontal {border: 1px solid gray;border-radius: 2px;background: white;padding: 0px;"
        "text-align: right;}QProgressBar::chunk:horizontal {background: qlineargradient(x1: 0, y1: 0.5, x2: 1, "
        "y2: 0.5, stop: 0 green);}");
}

// Made of colours alone: unlike the sheets of kSheets it needs neither a folder nor a widget name,
// and it applies to any QPushButton it is set on.
QString GreenButtonSheet()
{
    return QStringLiteral(
        "QPushButton{background:#0a7d28;color:white;border:1px solid #08651f;border-radius:3px;}"
        "QPushButton:disabled{background:#9cc7a8;border-color:#9cc7a8;}QPushButton:hover{background:#0c9130;}");
}

// Builds the sheet of the large Add-file button, whose pictures differ by language as well as by
// scale. The language code is part of each file name: FR at scale 1.0 gives "Add fileFR.png", "Add
// file hotFR.png" and "Add filepressFR.png" under :/images/96-DPI/. At a scale without a step the
// sheet is empty.
QString AddFileButtonSheet(const QString& languageCode, float s)
{
    QString folder = StepRuleFolder(s);
    if (folder.isEmpty())
        return QString();
    const int lang = FennoliteLayoutLanguageIndex(languageCode);
    // The code is read back from the table and not taken from the argument, so an unknown language
    // asks for the EN picture and not for a file named after the unknown code.
    QString code = QString::fromLatin1(kCodes[lang]);
    // The German pictures carry GR in their names, although the language code is DE everywhere
    // else.
    if (code == QLatin1String("DE"))
        code = QStringLiteral("GR");
    // The Korean pictures have a folder level of their own, which gives for example
    // ":/images/Korean/96-DPI/Add fileKO.png". This has to come after the test for an empty
    // folder, since the prefix would make the string non-empty.
    if (code == QLatin1String("KO"))
        folder = QStringLiteral("Korean/") + folder;
    return QStringLiteral("QPushButton:enabled {border-image: url(:/images/%1/Add file%2.png);}QPushButton:hover "
                          "{ border-image: url(:/images/%1/Add file hot%2.png);}QPushButton:pressed {border-image: "
                          "url(:/images/%1/Add filepress%2.png)}")
        .arg(folder, code);
}

// Collects each picture path that the style sheets and pixmaps of the main window can ask for,
// over all three folders. The paths are cut out of the finished sheets, so the list follows the
// tables by itself. The pictures of AddFileButtonSheet are not among them, because that button is
// not in kStyledWidgets.
QStringList MainWindowPictureNames()
{
    QStringList names;
    for (const char* folder : kFolders) {
        for (const char* w : kStyledWidgets) {
            const QString sheet = MainWindowStyleSheet(QString::fromLatin1(w), QString::fromLatin1(folder));
            int at = 0;
            // Walks from one "url(" to the next; a sheet usually names several pictures, one for
            // each state of the button.
            while ((at = sheet.indexOf(QLatin1String("url("), at)) >= 0) {
                const int end = sheet.indexOf(QLatin1Char(')'), at);
                // "url(" is four characters long: the path starts at at + 4 and runs up to, but
                // not including, the closing bracket. This counts on every "url(" being closed and
                // on no file name containing ")". Spaces, as in "info 1.bmp", stay part of the
                // path.
                names << sheet.mid(at + 4, end - at - 4);
                // Going on from the bracket moves the search past the match just handled; without
                // it the same "url(" would be found forever.
                at = end;
            }
        }
        // Pixmap paths are already complete, so they need no cutting.
        for (const char* w : kPixmapWidgets)
            names << MainWindowPixmap(QString::fromLatin1(w), QString::fromLatin1(folder));
    }
    // Repeats are normal: hover and pressed often share a picture, and twins share all of theirs.
    // The first of each is kept, in order.
    names.removeDuplicates();
    return names;
}

// Writes a size in units of 1024 bytes, rounded to the nearest whole number, without a unit or
// separators.
QString FormatSizeKB(qint64 bytes)
{
    // Also catches a negative size, which would otherwise be able to come out as a negative
    // number.
    if (bytes <= 0)
        return QStringLiteral("0");
    // Adding half a unit before the whole-number division does the rounding: 1535 bytes give 2047
    // / 1024 = 1, and 1536 give 2048 / 1024 = 2. A file of 1 to 511 bytes therefore shows as 0,
    // like an empty one.
    return QString::number((bytes + 512) / 1024);
}

} // namespace fennolite
