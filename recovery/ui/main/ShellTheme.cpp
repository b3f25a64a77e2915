/*
 * Builds Qt style sheet texts and resource paths for the main window's buttons and logos. Each
 * function first turns the theme code into a folder name through ShellTables and returns an empty
 * QString when the lookup gives null. Otherwise it joins folder and picture name into a
 * ":/images/..." path, which the button functions then place in one rule per button state. The
 * functions keep no state, so a theme change takes effect only when the caller asks again and
 * applies the new text.
 */
#include "recovery/ui/main/ShellTheme.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/ShellTables.h"

namespace ShellTheme {

// Bare declarations without a selector, so they have to land inside a rule's braces or in a sheet
// that has no selectors at all.
const char* const kRoundedCorners = "border-top-left-radius: 10px;border-top-right-radius: 10px;"
                                    "border-bottom-left-radius: 10px;border-bottom-right-radius: 10px;";

namespace {
// A tooltip takes on the style sheet of the widget it belongs to, so the button sheet carries the
// tooltip's colours too: black on white under each theme.
const char* const kToolTipRule = "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}";
}

QString TitleButtonSheet(int themeCode, const char* base, TitleButtonForm form)
{
    const char* folder = ShellTables::ResFolder(themeCode);
    if (!folder)
        return QString();
    const QString prefix = QStringLiteral(":/images/Res/") + QLatin1String(folder) + QLatin1Char('/') +
                           QLatin1String(base);
    QString sheet;
    if (form == TitleButtonForm::Borderless) {
        sheet = QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius:0px;}"
                               "QPushButton{border-image: url(") +
                prefix + QStringLiteral(".png)}");
    } else {
        sheet = QStringLiteral("QPushButton{background-color: transparent; border: 0px}"
                               "QPushButton{border-image: url(") +
                prefix + QStringLiteral(".png);}");
    }
    // The state pictures differ from the normal one only by suffix: base "img_Help" needs
    // img_Help.png, img_HelpHover.png, img_HelpPressed.png and img_HelpDisabled.png in the theme's
    // folder. The order matters: a pressed button is usually hovered as well, and between equally
    // specific rules the later one wins, so pressed has to follow hover.
    sheet += QStringLiteral("QPushButton:hover { border-image: url(") + prefix + QStringLiteral("Hover.png)}");
    sheet += QStringLiteral("QPushButton:pressed { border-image: url(") + prefix + QStringLiteral("Pressed.png);}");
    sheet += QStringLiteral("QPushButton:disabled { border-image: url(") + prefix + QStringLiteral("Disabled.png);}");
    sheet += QLatin1String(kToolTipRule);
    if (form == TitleButtonForm::MenuButton)
        sheet += QStringLiteral("QPushButton::menu-indicator{image:none;}");
    return sheet;
}

QString WindowButtonSheet(int themeCode, const char* base)
{
    // Window buttons have their own folder table and picture root, and their sheet has no disabled
    // picture and no tooltip rule.
    const char* folder = ShellTables::TitleBarFolder(themeCode);
    if (!folder)
        return QString();
    const QString prefix = QStringLiteral(":/images/TitleBar/") + QLatin1String(folder) + QLatin1Char('/') +
                           QLatin1String(base);
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 0px;}"
                          "QPushButton{border-image: url(") +
           prefix + QStringLiteral(".png)}QPushButton:hover { border-image: url(") + prefix +
           QStringLiteral("Hover.png)}QPushButton:pressed { border-image: url(") + prefix +
           QStringLiteral("Pressed.png);}");
}

QString SmallLogoPath(int themeCode, int productCode)
{
    const char* folder = ShellTables::ResFolder(themeCode);
    if (!folder)
        return QString();
    // Product codes other than kProductDataRecovery all get the second logo; an unknown product
    // does not give an empty path, only an unknown theme does.
    const char* name = productCode == kProductDataRecovery ? "img_DataRecoverySmallLogo.png"
                                                           : "img_ZudevOrorudodSmallLogo.png";
    return QStringLiteral(":/images/Res/") + QLatin1String(folder) + QLatin1Char('/') + QLatin1String(name);
}

QString CompanyLogoPath(int themeCode)
{
    const char* folder = ShellTables::ResFolder(themeCode);
    if (!folder)
        return QString();
    return QStringLiteral(":/images/Res/") + QLatin1String(folder) + QStringLiteral("/img_CompanyLogo.png");
}

} // namespace ShellTheme
