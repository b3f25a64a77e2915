#include "recovery/ui/recover/SavingSheets.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {


// Entries of the style-sheet table.
constexpr size_t kScanResultFace = 1;   // #596B9F
constexpr size_t kDarkDialogFace = 3;   // #3A3A3A
constexpr size_t kLightDialogFace = 4;  // #F6F7F9
constexpr size_t kPopupListScrollBars = 79;
constexpr size_t kLightFileDialog = 113, kDarkFileDialog = 114, kVibrantFileDialog = 115;

QString Folder()
{
    switch (gApp.nThemeCode) {
    case kVibrant: return QStringLiteral(":/images/Res/Rainbow/");
    case kDark: return QStringLiteral(":/images/Res/Dark/");
    case kLight: return QStringLiteral(":/images/Res/Light/");
    default: return QString();
    }
}

QString Scaled(int n)
{
    return ScaledSizeText(gApp.fScaleFactor, n);
}

} // namespace

namespace SavingSheets {

QString FaceSheet()
{
    switch (gApp.nThemeCode) {
    case kVibrant: return gApp.strStyleSheets[kScanResultFace];
    case kDark: return gApp.strStyleSheets[kDarkDialogFace];
    case kLight: return gApp.strStyleSheets[kLightDialogFace];
    default: return QString();
    }
}

int TextGrey()
{
    return (gApp.nThemeCode == kDark || gApp.nThemeCode == kVibrant) ? 255 : 0;
}

void SetTextGrey(QWidget* widget, int grey)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    widget->setPalette(palette);
}

QString PlainLabelSheet(int grey)
{
    return QStringLiteral("QLabel{background: transparent; border: 0px; color: rgb(%1, %1, %1);}").arg(grey);
}

QString FieldSheet(bool withToolTip)
{
    const char* border = nullptr;
    const char* text = nullptr;
    switch (gApp.nThemeCode) {
    case kVibrant: border = "#91818D", text = "#FFFFFF"; break;
    case kDark: border = "#6E6E6E", text = "#FFFFFF"; break;
    case kLight: border = "#444444", text = "#000000"; break;
    default: return QString();
    }
    return QStringLiteral("QLineEdit{background-color: transparent;}QLineEdit{ border:1px solid %1;border-radius: "
                          "4px;color:%2}")
               .arg(QLatin1String(border), QLatin1String(text)) +
           (withToolTip ? QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}")
                        : QString()) +
           QStringLiteral("QMenu {background-color:#FFFFFF;color:#000000;}"
                          "QMenu::item:disabled{background-color:#FFFFFF;color:#808080;}");
}

QString LinkSheet()
{
    const char* link = nullptr;
    switch (gApp.nThemeCode) {
    case kVibrant: link = "#00D7FF"; break;
    case kDark: link = "#67C2FF"; break;
    case kLight: link = "#026FF3"; break;
    default: return QString();
    }
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:%1;border-radius: 0px;}"
                          "QPushButton:pressed{border:none;}"
                          "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}")
        .arg(QLatin1String(link));
}

QString CheckBoxSheet()
{
    const QString folder = Folder();
    if (folder.isEmpty())
        return QString();
    const QString text = gApp.nThemeCode == kLight ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    return QStringLiteral("QCheckBox::indicator { width: %1px; height:%1px;}").arg(Scaled(16)) +
           QStringLiteral("QCheckBox{background-color: transparent; border: 0px;spacing: 10px;color:%1;}"
                          "QCheckBox::indicator:checked {image: url(%2img_Select.png);color:%1;}"
                          "QCheckBox::indicator:checked:disabled {image: url(%2img_SelectDisabled.png);color:%1;}"
                          "QCheckBox::indicator:unchecked {image: url(%2img_Unselect.png);color:%1;}"
                          "QCheckBox::indicator:unchecked:disabled {image: url(%2img_UnselectDisabled.png);"
                          "color:%1;}")
               .arg(text, folder);
}

QString RadioButtonSheet()
{
    const QString folder = Folder();
    if (folder.isEmpty())
        return QString();
    const QString text = gApp.nThemeCode == kLight ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    // Vibrant has radio pictures of the result page; Dark and Light plain ones.
    const QString on = folder + (gApp.nThemeCode == kVibrant ? QStringLiteral("img_ResultRadioButtonOn.png")
                                                             : QStringLiteral("img_RadioButtonOn.png"));
    const QString off = folder + (gApp.nThemeCode == kVibrant ? QStringLiteral("img_ResultRadioButtonOff.png")
                                                              : QStringLiteral("img_RadioButtonOff.png"));
    return QStringLiteral("QRadioButton::indicator{ width: %1px; height:%1px;}").arg(Scaled(14)) +
           QStringLiteral("QRadioButton{background-color: transparent; border: 0px;spacing: %1px;color:%2;"
                          "border-radius: 1px;}")
               .arg(Scaled(10), text) +
           QStringLiteral("QRadioButton::indicator:checked{image: url(%1);}"
                          "QRadioButton::indicator:unchecked{image: url(%2);}"
                          "QRadioButton::indicator:indeterminate{image: url(%2);}")
               .arg(on, off);
}

QString TabButtonSheet(const char* picture, const char* textColour)
{
    QString folder;
    switch (gApp.nThemeCode) {
    case kVibrant: folder = QStringLiteral(":/images/Preview/Vibrant/"); break;
    case kDark: folder = QStringLiteral(":/images/Preview/Dark/"); break;
    case kLight: folder = QStringLiteral(":/images/Preview/Light/"); break;
    default: return QString();
    }
    const QString name = QLatin1String(picture);
    const QString normal = folder + QStringLiteral("img_%1Unselected.png").arg(name);
    const QString selected = folder + QStringLiteral("img_%1Selected.png").arg(name);
    const QString colour = QLatin1String(textColour);
    const QString checkedColour = gApp.nThemeCode == kLight ? QStringLiteral("#FFFFFF") : colour;
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 1px;color:%1;"
                          "border-image: url(%2);}"
                          "QPushButton:pressed{border-image: url(%2);color:%1;}"
                          "QPushButton:checked{border-image: url(%3);color:%4;}")
        .arg(colour, normal, selected, checkedColour);
}

QString ComboSheet()
{
    const char* border = nullptr;
    const char* text = "#FFFFFF";
    switch (gApp.nThemeCode) {
    case kVibrant: border = "#9AB1BC"; break;
    case kDark: border = "#6E6E6E"; break;
    case kLight: border = "#444444", text = "#000000"; break;
    default: return QString();
    }
    const QString dropDown = QStringLiteral("{subcontrol-origin: padding;subcontrol-position: top right;"
                                            "image: url(%1%2);width: %3px;height: %4px;"
                                            "border-top-right-radius: 4px;border-bottom-right-radius: 4px;}");
    return QStringLiteral("QComboBox{background-color:transparent;color:%1;}"
                          "QComboBox::item{background-color:#FFFFFF;color:#000000;}"
                          "QComboBox {border: 1px solid %2;border-radius: 4px;}")
               .arg(QLatin1String(text), QLatin1String(border)) +
           QStringLiteral("QComboBox::drop-down ") +
           dropDown.arg(Folder(), QStringLiteral("img_GeneralCombo.png"), Scaled(24), Scaled(20)) +
           QStringLiteral("QComboBox::drop-down:hover ") +
           dropDown.arg(Folder(), QStringLiteral("img_GeneralComboHover.png"), Scaled(24), Scaled(20)) +
           QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
}

QString ComboListSheet()
{
    if (gApp.nThemeCode != kVibrant && gApp.nThemeCode != kDark && gApp.nThemeCode != kLight)
        return QString();
    const QString list =
        gApp.nThemeCode == kLight
            ? QStringLiteral("QListView{border: 1px solid #444444;border-radius:2px;color:black;"
                             "selection-background-color: rgb(1,169,255);background-color: white;margin: 0px;}")
            : QStringLiteral("QListView{border-radius:2px;color:black;"
                             "selection-background-color: rgb(1,169,255);background-color: white;margin: 0px;}");
    return list + gApp.strStyleSheets[kPopupListScrollBars];
}

QString FilterListSheet()
{
    if (gApp.nThemeCode != kVibrant && gApp.nThemeCode != kDark && gApp.nThemeCode != kLight)
        return QString();
    // The list is light grey in every theme, so it takes the light scroll
    // bars of the drop-down lists.
    return gApp.strStyleSheets[kPopupListScrollBars] +
           QStringLiteral("QListWidget{ background-color:#E7E7E7;color:#000000;border: 1px;border-radius: 2px;}");
}

QString FileDialogSheet()
{
    switch (gApp.nThemeCode) {
    case kVibrant: return gApp.strStyleSheets[kVibrantFileDialog];
    case kDark: return gApp.strStyleSheets[kDarkFileDialog];
    case kLight: return gApp.strStyleSheets[kLightFileDialog];
    default: return QString();
    }
}

QRect MainWindowRect(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w != widget && w->isWindow())
            return w->geometry();
    if (QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect();
}

} // namespace SavingSheets
