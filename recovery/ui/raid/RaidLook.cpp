/*
 * Derives sizes, fonts, palettes and style sheets from the theme code and scale factor in gApp.
 * Nothing is cached: each call reads the current values, and a widget keeps what it was given
 * until the function is applied again after a theme change. Theme codes 1 to 3 have folders and
 * sheets; for another code those helpers return an empty string. ThemeFolder feeds SkinSheet,
 * which builds both button sheets, while the title bar uses its own folder names.
 */
#include "recovery/ui/raid/RaidLook.h"

#include "recovery/app/GlobalApp.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

namespace raidlook {

int Px(int design)
{
    // The result is truncated, not rounded: at a factor of 1.25, 45 becomes 56.25 and then 56. A
    // factor of zero or less counts as 1, so no size collapses to nothing.
    return int(float(design) * (gApp.fScaleFactor > 0.0f ? gApp.fScaleFactor : 1.0f));
}

QFont Roboto(int points, int weight)
{
    QFont f(QStringLiteral("Roboto"));
    f.setPointSize(points);
    // A negative weight, the default, leaves the font's own weight untouched.
    if (weight >= 0)
        f.setWeight(weight);
    return f;
}

QString ThemeFolder()
{
    switch (gApp.nThemeCode) {
    case 1: return QStringLiteral("Light");
    case 2: return QStringLiteral("Dark");
    case 3: return QStringLiteral("Rainbow");
    default: return QString();
    }
}

QString TitleBarFolder()
{
    switch (gApp.nThemeCode) {
    case 1: return QStringLiteral("Light");
    case 2: return QStringLiteral("Dark");
    // Theme 3 is "Vibrant" here but "Rainbow" in ThemeFolder, so the two functions can't stand in
    // for each other.
    case 3: return QStringLiteral("Vibrant");
    default: return QString();
    }
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    // A palette stores colours per group; setting one group alone would let the text change colour
    // when the window loses focus or the label is disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(g, QPalette::WindowText, colour);
    widget->setPalette(pal);
}

QString ListSheet()
{
    // The sheet indexes don't run parallel to the theme codes: 100 is skipped, so the index can't
    // be computed from the code.
    switch (gApp.nThemeCode) {
    case 1: return gApp.strStyleSheets[99];
    case 2: return gApp.strStyleSheets[101];
    case 3: return gApp.strStyleSheets[102];
    default: return QString();
    }
}

QString SkinSheet(const QString& area, const QString& normal, const QString& hover, const QString& text)
{
    const QString folder = ThemeFolder();
    if (folder.isEmpty())
        return QString();
    const QString base = QStringLiteral(":/images/%1/%2/").arg(area, folder);
    const QString colour = text.isEmpty() ? QString() : QStringLiteral("color:%1;").arg(text);
    // The three values are filled in by one arg call, so a percent sign inside one is not taken
    // for another placeholder. With area "Res" in the dark theme, the normal picture comes from
    // ":/images/Res/Dark/" plus the file name.
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;%3"
                          "border-image: url(%1%2);}")
               .arg(base, normal, colour)
           + QStringLiteral("QPushButton:hover,QPushButton:pressed,QPushButton:checked{border-image: url(%1%2);}")
                 .arg(base, hover);
}

QString ActiveButtonSheet()
{
    return SkinSheet(QStringLiteral("Res"), QStringLiteral("img_ActiveButton.png"),
                     QStringLiteral("img_ActiveButtonHover.png"),
                     gApp.nThemeCode == 1 ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"));
}

QString BackPageButtonSheet()
{
    return SkinSheet(QStringLiteral("Res"), QStringLiteral("img_BackPage.png"), QStringLiteral("img_BackPageHover.png"),
                     QStringLiteral("#FFFFFF"));
}

// The label and the button are children of strip and are deleted with it. The strip must not have
// a layout yet, because Qt doesn't install a second one. title may be null when the caller doesn't
// need the label.
QPushButton* MakeTitleBar(QLabel* strip, QLabel** title, const QString& text)
{
    auto* label = new QLabel(strip);
    label->setObjectName(QStringLiteral("m_pTitleText"));
    label->setFixedHeight(30);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Roboto(10));
    label->setText(text);
    label->setAttribute(Qt::WA_TranslucentBackground);
    const int grey = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : gApp.nThemeCode == 1 ? 60 : 0;
    SetTextColour(label, QColor(grey, grey, grey));
    auto* close = new QPushButton(strip);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setFixedSize(Px(45), Px(21));
    close->setFocusPolicy(Qt::NoFocus);
    const QString bar = TitleBarFolder();
    if (!bar.isEmpty())
        close->setStyleSheet(
            QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 0px;"
                           "border-image: url(:/images/TitleBar/%1/img_Close.png)}"
                           "QPushButton:hover{border-image: url(:/images/TitleBar/%1/img_CloseHover.png)}"
                           "QPushButton:pressed{border-image: url(:/images/TitleBar/%1/img_ClosePressed.png)}")
                .arg(bar));
    auto* grid = new QGridLayout(strip);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The empty left column balances the close button and its right margin, which keeps the title
    // centred on the strip. At a factor of 1.25 it is 68 wide, equal to 56 + 12 on the right.
    grid->setColumnMinimumWidth(0, Px(45 + 10));
    grid->setColumnStretch(1, 1);
    grid->addWidget(label, 0, 2, Qt::AlignCenter);
    grid->setColumnStretch(3, 1);
    grid->addWidget(close, 0, 4, Qt::AlignCenter);
    grid->setColumnMinimumWidth(5, Px(10));
    strip->setScaledContents(true);
    if (title)
        *title = label;
    return close;
}

void ApplyListPalette(QTreeWidget* tree)
{
    QPalette pal = tree->palette();
    const int text = gApp.nThemeCode == 1 ? 60 : gApp.nThemeCode >= 2 ? 255 : 0;
    const QColor alternate = gApp.nThemeCode == 3   ? QColor(124, 168, 208)
                             : gApp.nThemeCode == 2 ? QColor(74, 77, 79)
                                                    : QColor(251, 251, 251);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Text, QColor(text, text, text));
        pal.setColor(g, QPalette::WindowText, QColor(text, text, text));
        pal.setColor(g, QPalette::Highlight, QColor(1, 169, 255));
        pal.setColor(g, QPalette::Base, QColor(70, 125, 168));
        pal.setColor(g, QPalette::Window, QColor(70, 125, 168));
        pal.setColor(g, QPalette::AlternateBase, alternate);
    }
    tree->setPalette(pal);
    // An empty sheet, as under an unknown theme, removes any sheet the tree had before.
    tree->setStyleSheet(ListSheet());
}

} // namespace raidlook
