#include "recovery/ui/results/ResultPageTables.h"

#include "recovery/app/GlobalApp.h"

namespace ResultPageTables {

namespace {

QString Picture(int theme, const char* name)
{
    return QStringLiteral("url(:/images/Res/") + QLatin1String(kImageFolder.For(theme)) + QLatin1Char('/') +
           QLatin1String(name) + QStringLiteral(".png)");
}

QString Gradient(const char* colour)
{
    const QString c = QLatin1String(colour);
    return QStringLiteral("qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 ") + c + QStringLiteral(", stop:1 ") + c +
           QStringLiteral(")");
}

bool Known(int theme)
{
    return theme >= 1 && theme <= 3;
}

} // namespace

QString ToolButtonSheet(ToolButton button, int theme)
{
    if (!Known(theme) || button >= kToolButtonCount)
        return QString();
    const ToolButtonPictures& p = kToolButtons[button];
    QString sheet = (p.form & kNoRadius) ? QStringLiteral("QPushButton{background-color: transparent; border: 0px;}")
                                         : QStringLiteral("QPushButton{background-color: transparent; border: "
                                                          "0px;border-radius:0px;}");
    sheet += QStringLiteral("QPushButton{border-image: ") + Picture(theme, p.normal) + QStringLiteral("}");
    sheet += QStringLiteral("QPushButton:hover { border-image: ") + Picture(theme, p.hover) + QStringLiteral("}");
    sheet += QStringLiteral("QPushButton:pressed { border-image: ") + Picture(theme, p.pressed) + QStringLiteral(";}");
    if (p.form & kCheckedAsPressed)
        sheet += QStringLiteral("QPushButton:checked { border-image: ") + Picture(theme, p.pressed) +
                 QStringLiteral(";}");
    if (!(p.form & kNoDisabled) && p.disabled)
        sheet += QStringLiteral("QPushButton:disabled { border-image: ") + Picture(theme, p.disabled) +
                 QStringLiteral(";}");
    const QString menuRule = QStringLiteral("QPushButton::menu-indicator{image:none;}");
    const bool withMenuRule = !(p.form & kNoMenuRule);
    if (withMenuRule && !(p.form & kMenuRuleLast))
        sheet += menuRule;
    sheet += QLatin1String(kToolTipSheet);
    if (withMenuRule && (p.form & kMenuRuleLast))
        sheet += menuRule;
    return sheet;
}

QString ListButtonSheet(int theme)
{
    if (!Known(theme))
        return QString();
    const QString text = QStringLiteral("color:") + QLatin1String(kListButtonText.For(theme)) +
                         QStringLiteral(";text-align:center;}");
    const QString checked = QStringLiteral("color:") + QLatin1String(kListButtonChecked.For(theme)) +
                            QStringLiteral(";text-align:center;}");
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px}") +
           QStringLiteral("QPushButton{border-image: ") + Picture(theme, "img_TreeList") + QLatin1Char(';') + text +
           QStringLiteral("QPushButton:hover { border-image: ") + Picture(theme, "img_TreeListHover") +
           QLatin1Char(';') + text + QStringLiteral("QPushButton:checked { border-image: ") +
           Picture(theme, "img_TreeListPressed") + QLatin1Char(';') + checked +
           QStringLiteral("QPushButton:pressed { border-image: ") + Picture(theme, "img_TreeListHover") +
           QLatin1Char(';') + text;
}

// The strip, bar and separator sheets end with the rule's own brace only: a
// stray closing brace after it would make Qt drop the whole sheet.
QString StripSheet(int theme)
{
    if (!Known(theme))
        return QString();
    return QStringLiteral("QLabel {border-width: 0;border-radius: 0;background: ") +
           Gradient(kStripColour.For(theme)) + QStringLiteral(";}");
}

QString BarSheet(int theme)
{
    if (!Known(theme))
        return QString();
    return QStringLiteral("border-radius: 0px;background: ") + Gradient(kBarColour.For(theme)) +
           QStringLiteral(";");
}

QString SeparatorSheet(int theme)
{
    if (!Known(theme))
        return QString();
    return QStringLiteral("QLabel {border-width: 0;border-radius: 0;background: ") +
           Gradient(kSeparatorColour.For(theme)) + QStringLiteral(";}");
}

QString LinkSheet(int theme)
{
    if (!Known(theme))
        return QString();
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:") +
           QLatin1String(kLinkColour.For(theme)) +
           QStringLiteral(";border-radius: 0px;}QPushButton:pressed{border:none;}") + QLatin1String(kToolTipSheet);
}

QString HelpLink(Language language, bool scanRunning)
{
    const char* code = language < kLanguageCount ? kHelpLanguageCodes[language] : "en";
    return QLatin1String(kHelpSite) + QLatin1String(kHelpPathStart) + QLatin1String(code) + QLatin1Char('-') +
           QLatin1String(scanRunning ? kHelpTopicScanning : kHelpTopicResults) + QStringLiteral(".html");
}

Language CurrentLanguage()
{
    if (gApp.bLangDE) return kGerman;
    if (gApp.bLangFR) return kFrench;
    if (gApp.bLangIT) return kItalian;
    if (gApp.bLangES) return kSpanish;
    if (gApp.bLangJA) return kJapanese;
    if (gApp.bLangCN) return kChinese;
    if (gApp.bLangKO) return kKorean;
    if (gApp.bLangBR) return kBrazilian;
    if (gApp.bLangDU) return kDutch;
    if (gApp.bLangHI) return kHindi;
    return kEnglish;
}

} // namespace ResultPageTables
