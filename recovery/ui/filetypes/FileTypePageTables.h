#pragma once
// Data of the file-type pages: the picture of every built-in type, the
// size-limited built-in types, the groups of the selection tab, sizes of the
// forms (unscaled pixels) and the style-sheet texts. "%1" in a sheet stands
// for the theme's picture folder (":/images/Res/<theme>/"), "%2" for a scaled
// size written with up to six significant digits.
#include "recovery/app/GlobalApp.h"

#include <QMouseEvent>
#include <QString>
#include <cstdint>

namespace FileTypePageTables {

// A length of the page at the interface scale, as a whole number and as the
// decimal text a style sheet takes.
inline int S(int value)
{
    return int(value * gApp.fScaleFactor);
}

inline QString ScaledDecimal(int value)
{
    return QString::number(double(value) * double(gApp.fScaleFactor), 'g', 6);
}

// A press of the left or right button: the pages raise the pressed control's
// look on it.
inline bool IsRaisingPress(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton;
}

// ---- Type pictures: ":/images/Format/<name>.png" of type ids 0 to 270;
// every other id (271, the user's own types) shows the generic file picture.
inline constexpr int kTypeIconCount = 271;
// clang-format off
inline constexpr const char* kTypeIcons[kTypeIconCount] = {
    /*   0 */ "nikon_logo", "nikon_logo", "Canon_logo", "Canon_logo", "Olympus_logo",
    /*   5 */ "sony_logo", "sony_logo", "Kodak-Logo", "Kodak-Logo", "Kodak-Logo",
    /*  10 */ "fuji_logo", "Minolta_Logo", "pentax_logo", "Sigma", "Jpg",
    /*  15 */ "Tif", "Tif", "Bmp", "Gif", "Png_Logo",
    /*  20 */ "XCF", "PAT", "Kodak-Logo", "ARW", "img_DNG",
    /*  25 */ "PSP", "PCT", "RAW", "MOS", "WAV",
    /*  30 */ "AIFF", "RPS", "MIDI", "MP4", "AU",
    /*  35 */ "OGG", "WMV", "AAC", "AAC", "RFL",
    /*  40 */ "RNS", "RA", "RealMedia", "MP3", "MP3",
    /*  45 */ "MP3", "MP3", "AVI", "WMV", "MP4",
    /*  50 */ "MOV", "MOV", "MOV", "MOV", "MOV",
    /*  55 */ "MOV", "MOV", "MOV", "MOV", "MP4",
    /*  60 */ "MP4", "img_MXF", "MKV", "MTS", "DIVX",
    /*  65 */ "OGM", "MOI", "VOB", "MPEG", "MPEG",
    /*  70 */ "img_rtf", "img_doc", "img_zip", "img_cwk", "img_pdf",
    /*  75 */ "img_fla", "img_psd", "img_ai", "img_eps", "img_eps",
    /*  80 */ "img_ai", "img_indd", "img_swf", "img_swf", "img_flv",
    /*  85 */ "img_c", "img_ics", "img_iphoto", "img_iphoto", "img_scpt",
    /*  90 */ "img_mail", "img_mail", "img_doc", "img_sit", "img_sit",
    /*  95 */ "img_sitx", "img_bz2", "img_rar", "img_hqx", "img_qbb",
    /* 100 */ "img_nbp", "img_tax", "ERF", "img_html", "img_html",
    /* 105 */ "img_html", "img_html", "img_qxp", "img_qxp", "img_qxp",
    /* 110 */ "img_qxp", "img_qxp", "img_qxp", "img_qxp", "img_qxp",
    /* 115 */ "img_qxp", "img_qxp", "img_qxp", "img_qxp", "img_qxp",
    /* 120 */ "img_qxp", "img_qxp", "img_qxp", "img_qxp", "img_qbb",
    /* 125 */ "img_qbb", "MOV", "img_FileMaker", "img_FileMaker", "img_FileMaker",
    /* 130 */ "img_AppleMail", "img_AppleMail", "img_AppleMail", "img_AppleMail", "img_AppleMail",
    /* 135 */ "img_AppleMail", "img_AppleMail", "img_AppleMail", "img_AppleMail", "img_AppleMail",
    /* 140 */ "img_AppleMail", "img_AppleMail", "img_AppleMail", "img_AppleMail", "img_AppleMail",
    /* 145 */ "img_AppleMail", "img_AppleMail", "img_AppleMail", "img_AppleMail", "img_AppleMail",
    /* 150 */ "img_DNG", "img_Freehand", "img_Freehand", "img_Freehand", "img_Freehand",
    /* 155 */ "img_Freehand", "img_Freehand", "img_PostScript", "img_PostScript", "img_CoralPresentation",
    /* 160 */ "img_Encore", "img_iTunes", "MCD", "img_VectorWorks", "img_MUS",
    /* 165 */ "img_LotusNotes", "img_PMD", "img_Ptf", "img_qxp", "MOS",
    /* 170 */ "AIFF", "MP3", "MP3", "MP3", "MOS",
    /* 175 */ "img_MDB", "img_ACCDB", "img_WPD", "img_SDW", "img_WK1",
    /* 180 */ "img_WK3", "img_WK4", "img_FM3", "img_FMT", "img_INDT",
    /* 185 */ "img_WP", "img_CDR", "img_CPT", "img_VD", "img_DWG",
    /* 190 */ "img_DS4", "img_DRW", "img_PGM", "img_PPM", "img_PCX",
    /* 195 */ "img_MNG", "img_MSP", "img_WMF", "img_WPG", "img_EMF",
    /* 200 */ "img_ANI", "img_AVS", "img_DVM", "img_QT", "img_ANM",
    /* 205 */ "img_SMJPEG", "img_SCR", "img_FLC", "img_CLK", "img_M3D",
    /* 210 */ "img_CDA", "img_PST", "img_DBX", "img_NTF", "img_EML",
    /* 215 */ "img_DCI", "img_ARJ", "img_CAB", "img_7z", "img_LZA",
    /* 220 */ "img_RPM", "img_TAR", "img_MHT", "img_MHTML", "img_ASPX",
    /* 225 */ "img_JSP", "img_PHP", "img_DBF", "img_QDF", "img_QSD",
    /* 230 */ "img_ABD", "img_CBK", "img_CAS", "img_CHM", "img_HLP",
    /* 235 */ "img_ANI", "img_CXI", "img_EIP", "img_IIQ", "img_IIQ",
    /* 240 */ "img_ANM", "img_SFD", "img_FCPEvent", "img_SQLite3", "img_SRW",
    /* 245 */ "img_SRW", "img_Opus", "img_iWork", "img_Book", "img_iBook",
    /* 250 */ "img_BAY", "img_HEIC", "img_SFD", "VOB", "VOB",
    /* 255 */ "VOB", "img_HWP", "img_ODT", "img_ODS", "img_OTT",
    /* 260 */ "img_OTS", "img_ODM", "img_ODB", "img_ODP", "img_OTP",
    /* 265 */ "img_ARI", "img_AEP", "img_MOBI", "img_F4V", "img_BRAW",
    /* 270 */ "img_CR3",
};
// clang-format on
inline constexpr char kGenericTypeIcon[] = ":/images/Resources/img_File.png";

// Built-in types whose maximum size shows and may be edited (ids 0 to 270 not
// listed here take their length from their own finder).
inline constexpr uint16_t kSizeLimitedRanges[][2] = {
    {20, 21},   {39, 40},   {70, 70},   {83, 83},   {85, 85},   {95, 96},   {101, 101}, {175, 177},
    {179, 187}, {189, 191}, {194, 194}, {196, 197}, {200, 206}, {208, 215}, {217, 235},
};
inline constexpr int kLastExactSizeId = 19;
inline constexpr int kFirstUnlistedBuiltInId = 271; // ids from here on always carry a size

// ---- Groups of the selection tab, in the order of the page's group members.
enum Group : int {
    Photo,
    Audio,
    Video,
    Document,
    Archive,
    Application,
    Text,
    kGroupCount
};

struct GroupRow {
    const char* frame;
    const char* title;
    const char* button;
    const char* check;
    const char* picture;
    int y; // header frame's place in the form
};
inline constexpr GroupRow kGroups[kGroupCount] = {
    {"PhotoFrame", "PhotoGroupLabel", "PhotoGroupButton", "PhotoCheckBox", "PhotoGroupPixmapLabel", 19},
    {"AudioFrame", "AudioGroupLabel", "AudioGroupButton", "AudioCheckBox", "AudioGroupPixmapLabel", 227},
    {"VideoFrame", "VideoGroupLabel", "VideoGroupButton", "VideoCheckBox", "VideoGroupPixmapLabel", 259},
    {"DocumentFrame", "DocumentGroupLabel", "DocumentGroupButton", "DocumentCheckBox", "DocumentGroupPixmapLabel", 60},
    {"ArchiveFrame", "ArchiveGroupLabel", "ArchiveGroupButton", "ArchiveCheckBox", "ArchiveGroupPixmapLabel", 184},
    {"ApplicationFrame", "ApplicationsGroupLabel", "ApplicationGroupButton", "ApplicationCheckBox",
     "ApplicationsGroupPixmapLabel", 102},
    {"TextFrame", "TextGroupLabel", "TextGroupButton", "TextCheckBox", "TextGroupPixmapLabel", 145},
};
// The groups that have a table, in page order, and the groups each expand
// button closes besides its own (in that order).
inline constexpr int kPhotoProductGroups[] = {Photo, Audio, Video};
inline constexpr int kDataProductGroups[] = {Photo, Document, Archive, Application, Text};
inline constexpr int kTitleBlanks = 9; // the titles stand behind the group check box

// ---- Selection tab geometry
inline constexpr int kPageWidth = 730, kPageHeight = 520;
inline constexpr int kHeaderWidth = 720, kHeaderHeight = 31;
inline constexpr int kCheckX = 5, kCheckY = 6, kCheckSide = 20;
inline constexpr int kExpandX = 703, kExpandY = 9, kExpandSide = 10;
inline constexpr int kInfoY = 309, kInfoHeight = 60, kInfoLabelHeight = 56;
inline constexpr int kTableHeightPhoto = 312, kTableHeightData = 250;
inline constexpr int kColumnWidths[] = {454, 85, 85, 0, 30, 30};
inline constexpr int kOpenEditorNameWidth = 330, kOpenEditorWidth = 178;
inline constexpr int kRowIcon = 16, kTypeIconSide = 48, kCheckIndicator = 12, kItemSpacing = 20;
inline constexpr int kRemoveButton = 16; // plain pixels at every scale
inline constexpr int kTableFontPoint = 10;
enum Column : int {
    kNameColumn,
    kExtensionColumn,
    kSizeColumn,
    kIdColumn,
    kEditColumn,
    kRemoveColumn,
    kColumnCount
};

// ---- Theme sheets of the selection tab
inline constexpr char kExpandButtonSheet[] =
    "QPushButton{background-color: transparent; border: none; border-image: url(%1img_FileListAdd.png);}"
    "QPushButton:hover{border-image: url(%1img_FileListAddHover.png);}"
    "QPushButton:checked{border-image: url(%1img_FileListExpand.png);}"
    "QPushButton:checked:hover{border-image: url(%1img_FileListExpandHover.png);}";
inline constexpr char kGroupCheckSheet[] =
    "QCheckBox::indicator{width: %2px; height: %2px;}"
    "QCheckBox{background-color: transparent; border: none;}"
    "QCheckBox::indicator:checked{image: url(%1img_FormatChecked.png);}"
    "QCheckBox::indicator:checked:hover{image: url(%1img_FormatCheckedHover.png);}"
    "QCheckBox::indicator:unchecked{image: url(%1img_FormatUnchecked.png);}"
    "QCheckBox::indicator:unchecked:hover{image: url(%1img_FormatUncheckedHover.png);}"
    "QCheckBox::indicator:indeterminate{image: url(%1img_FormatPartiallyChecked.png);}"
    "QCheckBox::indicator:indeterminate:hover{image: url(%1img_FormatPartiallyCheckedHover.png);}";
inline constexpr char kGroupCheckIndicatorOnly[] = "QCheckBox::indicator{width: %2px; height: %2px;}";
// Header gradients: top colour, its stop, bottom colour, its stop.
struct HeaderGradient {
    const char* top;
    const char* topStop;
    const char* bottom;
    const char* bottomStop;
};
inline constexpr HeaderGradient kHeaderLight = {"#515557", "0.95", "#000000", "0.96"};
inline constexpr HeaderGradient kHeaderDarkVibrant = {"#FFFFFF", "0.97", "#4F3950", "1"};
inline constexpr char kHeaderSheet[] =
    "QLabel{border-radius: 1px; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:%2 %1, "
    "stop:%4 %3, stop:1 %3);%5}";
inline constexpr char kTopCorners[] = "border-top-left-radius: 5px; border-top-right-radius: 5px;";
inline constexpr char kBottomCorners[] = "border-bottom-left-radius: 5px; border-bottom-right-radius: 5px;";
// Table sheet: %1 folder, %2 indicator size, %3 scroll bars, %4 grid, %5 table
// face, %6 item face, %7 item text, %8 selected face, %9 item spacing.
inline constexpr char kTableSheet[] =
    "QHeaderView::down-arrow{image: url(%1img_down_arrow.png);}QHeaderView::up-arrow{image: url(%1img_up_arrow.png);}"
    "QHeaderView::section{background-color: rgb(223, 223, 223); border: 1px solid #74748D; height: 26px; margin: "
    "0px; color: black;}"
    "QTableWidget::indicator{width: %2px; height: %2px;}"
    "QTableWidget::indicator:checked{image: url(%1img_TableSelectCheckBox.png);}"
    "QTableWidget::indicator:checked:hover{image: url(%1img_TableSelectCheckBoxHover.png);}"
    "QTableWidget::indicator:unchecked{image: url(%1img_TableUnSelectCheckBox.png);}"
    "QTableWidget::indicator:unchecked:hover{image: url(%1img_TableUnSelectCheckBoxHover.png);}"
    "%3"
    "QTableWidget{border: none; gridline-color: %4; background-color: %5;}"
    "QTableWidget::item{background-color: %6; spacing: %9px; color: %7;}"
    "QTableWidget::item:pressed, QTableWidget::item:selected{background-color: %8; color: %7;}";
struct TableColours {
    const char* grid;
    const char* face;
    const char* itemFace;
    const char* itemText;
    const char* selected;
};
// By theme code 1 Light, 2 Dark, 3 Vibrant.
inline constexpr TableColours kTableColours[] = {
    {"", "", "", "", ""},
    {"#D1D7E1", "#FFFFFF", "#FFFFFF", "#000000", "#CDE8FF"},
    {"#E7E7E7", "#F7F7F7", "#F7F7F7", "#555555", "#E5E5E5"},
    {"#E7E7E7", "#F7F7F7", "#F7F7F7", "#555555", "#DFCACD"},
};
inline constexpr char kRemoveButtonSheet[] =
    "QPushButton{background-color: transparent; border: none; border-image: url(%1img_FormatRemove.png);}"
    "QPushButton:hover{border-image: url(%1img_FormatRemove.png);}"
    "QPushButton:checked{border-image: url(%1img_FormatRemove.png);}"
    "QToolTip{color: #000000; background-color: #FFFFFF; border-radius: 0px;}";

// ---- Raw file-format page
inline constexpr int kFrameWidth = 730, kFrameHeight = 547, kTabFrameHeight = 520, kButtonFrameHeight = 28;
inline constexpr int kTabButtonHeight = 27;
// Tab button widths by language: English (and German, Chinese, Korean,
// Hindi), French, Italian, Spanish and Brazilian Portuguese, Japanese, Dutch.
struct TabWidths {
    uint16_t languages; // DialogGeometry::Language bits
    int select, add;
};
inline constexpr char kTabButtonSheet[] =
    "QPushButton{background-color: transparent; border: none; border-radius: 1px; color: %2; "
    "border-image: url(%1img_%4Unselected.png);}"
    "QPushButton:pressed{border-image: url(%1img_%4Unselected.png);}"
    "QPushButton:checked{color: %3; border-image: url(%1img_%4Selected.png);}";
inline constexpr char kRadioSheet[] =
    "QRadioButton{background-color: transparent; border: none; border-radius: 1px; color: %3; spacing: %2px;}"
    "QRadioButton::indicator{width: %4px; height: %4px;}"
    "QRadioButton::indicator:checked{image: url(%1img_RadioButtonOn.png);}"
    "QRadioButton::indicator:unchecked, QRadioButton::indicator:indeterminate{image: url(%1img_RadioButtonOff.png);}";
inline constexpr int kRadioIndicator = 14, kRadioSpacing = 10;

// ---- Add pages (manual entry, sample files, group and size)
inline constexpr int kAddPageWidth = 684, kAddPageHeight = 325;
inline constexpr char kLineEditSheet[] =
    "QLineEdit{background-color: transparent; border: 1px solid %2; border-radius: 4px; color: %1;}"
    "QMenu{color: #000000; background-color: #FFFFFF;}QMenu::item:disabled{color: #808080;}";
inline constexpr char kComboSheet[] =
    "QComboBox{background-color: transparent; border: 1px solid %2; border-radius: 4px; color: %1;}"
    "QComboBox QAbstractItemView{color: #000000; background-color: #FFFFFF;}"
    "QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right; width: %4px; height: %5px; "
    "border: none; border-top-right-radius: 4px; border-bottom-right-radius: 4px; "
    "image: url(%3img_FormatCombo.png);}"
    "QComboBox::drop-down:hover{image: url(%3img_FormatComboHover.png);}"
    "QComboBox:focus{border: 1px solid #01A9FF;}"; // the keyboard's place, in the lists' selection colour
inline constexpr int kComboArrowWidth = 24, kComboArrowHeight = 20;
inline constexpr char kPopupListSheet[] =
    "QListView{color: #000000; selection-background-color: rgb(1, 169, 255); background-color: #FFFFFF; "
    "border-radius: 2px; margin: 0px;%1}";
inline constexpr char kPictureButtonSheet[] =
    "QPushButton{background-color: transparent; border: none; border-image: url(%1%2.png);}"
    "QPushButton:hover, QPushButton:pressed{border-image: url(%1%2Hover.png);}"
    "QToolTip{color: #000000; background-color: #FFFFFF; border-radius: 0px;}";
inline constexpr char kTextButtonSheet[] =
    "QPushButton{background-color: transparent; border: none; color: %3; border-image: url(%1%2.png);}"
    "QPushButton:hover, QPushButton:pressed, QPushButton:checked{border-image: url(%1%2Hover.png);}";
inline constexpr char kSampleListSheet[] =
    "%1QListWidget{background-color: #E7E7E7; color: #000000; border: 1px solid #B0B0B0; border-radius: 2px;}";
inline constexpr int kSampleButton = 26;

} // namespace FileTypePageTables
