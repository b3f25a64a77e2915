#include "recovery/ui/casewizard/CasePageParts.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/imaging/ImagingPageParts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

using namespace imagingui;

namespace casewizard {

namespace {

struct ThemeColours {
    const char* border;
    const char* text;
};

ThemeColours Colours()
{
    switch (gApp.nThemeCode) {
    case 1: return {"#444444", "#000000"};
    case 2: return {"#6E6E6E", "#FFFFFF"};
    case 3: return {"#A8897E", "#FFFFFF"};
    default: return {nullptr, nullptr};
    }
}

} // namespace

void SetBackButtonText(QPushButton* button, const char* context)
{
    const QString pad = gApp.bLangDE   ? QStringLiteral("    ")
                        : gApp.bLangIT ? QStringLiteral("     ")
                                       : QStringLiteral("  ");
    const QString back = QCoreApplication::translate(context, "Back");
    button->setFont(Roboto(9));
    button->setText(pad + back);
    button->setToolTip(QCoreApplication::translate(context, "Go back"));
    button->setAccessibleName(back);
    const int textWidth = button->fontMetrics().horizontalAdvance(button->text()) + Sc(12);
    button->setFixedSize(std::max(Sc(gApp.bLangIT ? 68 : 65), textWidth), Sc(25));
}

QString BackButtonSheet()
{
    const QString sheet = DialogTheme::SecondaryButtonSheet();
    if (sheet.isEmpty())
        return QString();
    return sheet
           + QStringLiteral("QPushButton{border-radius: 4px;}QToolTip{color: #000000;background-color: #FFFFFF;}");
}

QString LineEditSheet(const char* widget)
{
    const ThemeColours c = Colours();
    if (!c.border)
        return QString();
    return QStringLiteral("%1{background-color: transparent;border: 1px solid %2;border-radius: 4px;color: %3;}"
                          "QMenu{background-color: #FFFFFF;color: #000000;}QMenu::item:disabled{color: #808080;}")
        .arg(QLatin1String(widget), QLatin1String(c.border), QLatin1String(c.text));
}

QString ComboBoxSheet()
{
    const ThemeColours c = Colours();
    if (!c.border)
        return QString();
    const QString folder = ThemeFolder();
    const int w = Sc(24), h = Sc(20);
    return QStringLiteral("QComboBox{background-color: transparent;border: 1px solid %1;border-radius: 4px;color: %2;"
                          "padding-left: 4px;}"
                          "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;width: %3px;"
                          "height: %4px;border: 0px;border-top-right-radius: 4px;border-bottom-right-radius: 4px;}"
                          "QComboBox::down-arrow{image: url(:/images/Res/%5/img_GeneralCombo.png);width: %3px;"
                          "height: %4px;}"
                          "QComboBox::down-arrow:hover{image: url(:/images/Res/%5/img_GeneralComboHover.png);}"
                          "QComboBox QAbstractItemView{background-color: #FFFFFF;color: #000000;border-radius: 2px;"
                          "selection-background-color: rgb(1, 169, 255);%6}")
        .arg(QLatin1String(c.border), QLatin1String(c.text))
        .arg(w)
        .arg(h)
        .arg(folder, gApp.nThemeCode == 1 ? QStringLiteral("border: 1px solid #444444;") : QString());
}

void SetLabelColour(QLabel* label)
{
    SetTextGrey(label, gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 223 : 0);
}

void SetTitleColour(QLabel* label)
{
    SetTextGrey(label, gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : gApp.nThemeCode == 1 ? 19 : 0);
}

void ShowCheckWarning(const QString& heading, const QString& message, QWidget* parent)
{
    ShowSmallMessage(kMessageIconWarning, heading, message, 1, CentreRect(parent), parent);
}

void Warn(const Notifier& notify, const QString& heading, const QString& message, QWidget* parent)
{
    if (notify)
        notify(heading, message);
    else
        ShowCheckWarning(heading, message, parent);
}

QLabel* NewTitleLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("TitleLabel"));
    label->setFont(Roboto(16));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(Sc(30));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace casewizard
