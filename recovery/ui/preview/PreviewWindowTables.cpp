/*
 * Turns the interface language and the theme code into the sizes, help address and style sheets
 * the preview window draws itself with. CurrentLinkLanguage reads gApp, and its result indexes the
 * parallel tables of LinkSizesFor and FormatsHelpAddress, so the enum and both tables must keep
 * one order. The sheet functions take the theme as an argument, build a new string on each call
 * and change no shared state.
 */
#include "recovery/ui/preview/PreviewWindowTables.h"

#include "recovery/app/GlobalApp.h"

#include <QFontMetrics>

namespace PreviewWindowTables {

LinkLanguage CurrentLinkLanguage()
{
    // Position decides when more than one byte is set: with bLangDE and bLangFR both nonzero the
    // answer is German. English has no row because it is the answer when no byte is set.
    const struct {
        uint8_t set;
        LinkLanguage language;
    } order[] = {
        {gApp.bLangDE, LinkLanguage::German},   {gApp.bLangFR, LinkLanguage::French},
        {gApp.bLangIT, LinkLanguage::Italian},  {gApp.bLangES, LinkLanguage::Spanish},
        {gApp.bLangCN, LinkLanguage::Chinese},  {gApp.bLangKO, LinkLanguage::Korean},
        {gApp.bLangJA, LinkLanguage::Japanese}, {gApp.bLangDU, LinkLanguage::Dutch},
        {gApp.bLangBR, LinkLanguage::Brazilian}, {gApp.bLangHI, LinkLanguage::Hindi},
    };
    for (const auto& row : order)
        if (row.set)
            return row.language;
    return LinkLanguage::English;
}

LinkSizes LinkSizesFor(LinkLanguage language)
{
    // formats width, know-more width; the height is always 24.
    static const int widths[][2] = {
        {175, 100}, // German
        {190, 100}, // French
        {170, 120}, // Italian
        {200, 100}, // Spanish
        {150, 75},  // Chinese
        {150, 95},  // Korean
        {150, 75},  // Japanese
        {365, 95},  // Dutch
        {290, 90},  // Brazilian
        {280, 90},  // Hindi
        {172, 75},  // English
    };
    // The index is not checked, so a new language needs a row here and a code in
    // FormatsHelpAddress at the place of its enum value. French is 1, which gives 190 x 24 for the
    // formats link and 100 x 24 for the other.
    const auto* row = widths[size_t(language)];
    return {QSize(row[0], 24), QSize(row[1], 24)};
}

QString FormatsHelpAddress(LinkLanguage language)
{
    // In enum order, as the widths above: Brazilian is value 8 and gives "pt".
    static const char* const codes[] = {"de", "fr", "it", "es", "cn", "ko", "jp", "nl", "pt", "hi", "en"};
    return QStringLiteral("https://help.veltran.com/%1/preview-supported-file-formats")
        .arg(QLatin1String(codes[size_t(language)]));
}

QString LinkButtonSheet(int theme)
{
    // Among rules of equal weight the last one wins, so the black of the second rule replaces the
    // white of the first. The other themes use the same pattern with the colours swapped.
    if (theme == 1)
        return QStringLiteral(
            "QPushButton{background-color: transparent; border: 0px;color:#FFFFFF;border-radius: 0px;}"
            "QPushButton{color:#000000}QPushButton:hover{color:#000000}QPushButton:pressed{color:#000000}"
            "QPushButton:checked{color:#000000}QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
    return QStringLiteral(
        "QPushButton{background-color: transparent; border: 0px;color:#000000;border-radius: 0px;}"
        "QPushButton{color:#FFFFFF}QPushButton:hover {color:#FFFFFF}QPushButton:pressed {color:#FFFFFF}"
        "QPushButton:checked {color:#FFFFFF}QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
}

QString RecoverButtonSheet(int theme)
{
    // Theme 3 has its pictures under "Rainbow" in this resource tree, so ThemeFolder, which
    // answers "Vibrant", cannot be used here.
    const char* folder = theme == 3 ? "Rainbow" : theme == 2 ? "Dark" : "Light";
    const char* text = theme == 1 ? "#FFFFFF" : "#000000";
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 0px;"
                          "border-image: url(:/images/Res/%1/img_ActiveButton.png);color:%2}"
                          "QPushButton:hover{border-image: url(:/images/Res/%1/img_ActiveButtonHover.png);color:%2}"
                          "QPushButton:pressed{border-image: url(:/images/Res/%1/img_ActiveButtonHover.png);color:%2}"
                          "QPushButton:checked{border-image: url(:/images/Res/%1/img_ActiveButtonHover.png);color:%2}")
        .arg(QLatin1String(folder), QLatin1String(text));
}

namespace {
const char* ThemeFolder(int theme)
{
    return theme == 3 ? "Vibrant" : theme == 2 ? "Dark" : "Light";
}
} // namespace

// The states differ by a suffix on the picture's name: "img_Close" leads to img_Close,
// img_CloseHover and img_ClosePressed, which the folder of the theme has to hold.
QString TitleButtonSheet(int theme, const char* picture)
{
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 0px;"
                          "border-image: url(:/images/TitleBar/%1/%2.png)}"
                          "QPushButton:hover{border-image: url(:/images/TitleBar/%1/%2Hover.png)}"
                          "QPushButton:pressed{border-image: url(:/images/TitleBar/%1/%2Pressed.png)}")
        .arg(QLatin1String(ThemeFolder(theme)), QLatin1String(picture));
}

// Hover and pressed repeat the normal picture, so only a disabled page button looks different.
QString PageButtonSheet(int theme, const char* picture)
{
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 0px;"
                          "border-image: url(:/images/Player/%1/%2.png)}"
                          "QPushButton:hover{border-image: url(:/images/Player/%1/%2.png)}"
                          "QPushButton:pressed{border-image: url(:/images/Player/%1/%2.png)}"
                          "QPushButton:disabled{border-image: url(:/images/Player/%1/%2Disabled.png)}")
        .arg(QLatin1String(ThemeFolder(theme)), QLatin1String(picture));
}

QString TextViewSheet(int theme)
{
    return theme == 1 ? QStringLiteral("QTextEdit{background-color: transparent; border: 0px;color:#000000}")
                      : QStringLiteral("QTextEdit{background-color: transparent; border: 0px;color:#FFFFFF}");
}

int FrameSheetEntry(int theme)
{
    return theme == 3 ? 36 : theme == 2 ? 9 : 12;
}

int TitleSheetEntry(int theme)
{
    return theme == 3 ? 37 : theme == 2 ? 10 : 13;
}

QString FittedTitle(const QString& title, const QFontMetrics& metrics, int width)
{
    // A title exactly as wide as the label still counts as fitting.
    if (metrics.horizontalAdvance(title) <= width)
        return title;
    return metrics.elidedText(title, Qt::ElideMiddle, width);
}

} // namespace PreviewWindowTables
