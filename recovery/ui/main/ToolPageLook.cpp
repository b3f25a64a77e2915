/*
 * Gives the tool pages a common look: scaled sizes, fonts, the back button, title labels and the
 * list sheet. Sizes go through Px and the application's scale factor, while colours and sheets are
 * picked from the current theme code in gApp. Values are read at the moment of the call, so
 * widgets have to be styled again after a theme, language or scale change.
 */
#include "recovery/ui/main/ToolPageLook.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QPushButton>

namespace toolpage {

// Cuts the fraction off instead of rounding: 25 at a scale of 1.5 is 37.5 and gives 37.
int Px(int design) { return int(float(design) * gApp.fScaleFactor); }

QFont Roboto(int points, bool bold)
{
    QFont f(QStringLiteral("Roboto"));
    f.setPointSize(points);
    if (bold)
        f.setBold(true);
    return f;
}

void SetBackButtonText(QPushButton* button, const QString& back)
{
    // Leading blanks push the text to the right: 4 for German or French, 5 for Italian, otherwise
    // 2. Italian also gets a wider button, 68 instead of 65 design units.
    const int blanks = gApp.bLangDE || gApp.bLangFR ? 4 : gApp.bLangIT ? 5 : 2;
    button->setText(QString(blanks, QLatin1Char(' ')) + back);
    button->setFixedSize(Px(gApp.bLangIT ? 68 : 65), Px(25));
    button->setFont(Roboto(9));
}

QString BackButtonSheet(bool checkedAsHover)
{
    const char* text = gApp.nThemeCode == 1 ? "#000000" : "#FFFFFF";
    const char* edge = gApp.nThemeCode == 1 ? "#5B6B82" : "#FFFFFF";
    const char* hover = gApp.nThemeCode == 3 ? "#00D7FF" : gApp.nThemeCode == 2 ? "#67C2FF" : "#026FF3";
    // With checkedAsHover the selector becomes "QPushButton:hover,QPushButton:checked", so a
    // checked button keeps the hover colours; without it %4 turns into nothing.
    return QStringLiteral("QPushButton{background-color: transparent; color:%1; border:1px solid %2;"
                          "border-radius: 4px;}QPushButton:hover%4{color:%3; border-color:%3;}"
                          "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}")
        .arg(QLatin1String(text), QLatin1String(edge), QLatin1String(hover),
             checkedAsHover ? QStringLiteral(",QPushButton:checked") : QString());
}

void SetLabelColour(QLabel* label, const QColor& colour)
{
    // Starts from the label's own palette so that its other roles survive, and sets all three
    // groups so that the text keeps its colour when the window is inactive or the label disabled.
    QPalette pal = label->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(g, QPalette::WindowText, colour);
    label->setPalette(pal);
}

QColor TitleGrey()
{
    // Gives white for themes 2 and 3, near-black 19 for theme 1 and pure black for other codes.
    const int grey = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : gApp.nThemeCode == 1 ? 19 : 0;
    return QColor(grey, grey, grey);
}

QString ListSheet()
{
    switch (gApp.nThemeCode) {
    case 1: return gApp.strStyleSheets[99];
    case 2: return gApp.strStyleSheets[101];
    case 3: return gApp.strStyleSheets[102];
    default: return QString();
    }
}

void SetUpWindow(QMainWindow* page, const QString& name, const std::function<void()>& build)
{
    pageframe::Open(page, name.toLatin1().constData());
    build();
    // Replaces the whole set of window flags, and Qt hides a widget when its flags change, so the
    // page has to be shown after this call.
    page->setWindowFlags(Qt::FramelessWindowHint);
}

QLabel* NewTitleLabel()
{
    // Created without a parent: the caller has to place it in a layout or give it one, or it is
    // never freed. The same goes for NewBackButton, whose text, size and colours come from
    // SetBackButtonText and BackButtonSheet.
    auto* label = new QLabel;
    label->setFont(Roboto(16));
    label->setFixedHeight(Px(30));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QPushButton* NewBackButton()
{
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("GoBackButton"));
    button->setFocusPolicy(Qt::StrongFocus); // a Tab stop: the keyboard goes back too
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace toolpage
