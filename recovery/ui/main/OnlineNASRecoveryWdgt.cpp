#include "recovery/ui/main/OnlineNASRecoveryWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/ToolPageLook.h"
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/ShellTables.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using toolpage::Px;

OnlineNASRecoveryWdgt::OnlineNASRecoveryWdgt(QWidget* parent) : QMainWindow(parent)
{
    toolpage::SetUpWindow(this, QStringLiteral("OnlineNASRecoveryWidget"), [this] {
        BuildPage();
        setAccessibleName(m_pHeadingLabel->text()); // the page as assistive technology names it
        ApplyPalette();
    });
}

void OnlineNASRecoveryWdgt::BuildPage()
{
    m_pHeadingLabel = new QLabel(tr("Recover NAS Online"));
    m_pHeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(16);
    m_pHeadingLabel->setFont(font);
    m_pHeadingLabel->setAlignment(Qt::AlignCenter);
    m_pHeadingLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pHeadingLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* headingRow = new QGridLayout;
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->setSpacing(0);
    headingRow->addWidget(m_pHeadingLabel, 0, 0);
    headingRow->setColumnStretch(1, 1);

    auto* pageGrid = new QGridLayout;
    pageGrid->setContentsMargins(0, 0, 0, 0);
    pageGrid->setSpacing(0);
    pageGrid->setRowMinimumHeight(0, Px(30));
    pageGrid->addLayout(headingRow, 1, 0);
    pageGrid->setRowMinimumHeight(2, Px(20));
    pageGrid->setRowMinimumHeight(4, Px(30));
    pageGrid->setRowStretch(5, 1);

    m_pSpacerLabel = pageframe::Frame(this, pageGrid, {}, toolpage::kFrame).spacer;
}

void OnlineNASRecoveryWdgt::ApplyPalette()
{
    const int grey = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : gApp.nThemeCode == 1 ? 19 : 0;
    QPalette pal = m_pHeadingLabel->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(g, QPalette::WindowText, QColor(grey, grey, grey));
    m_pHeadingLabel->setPalette(pal);
}

void OnlineNASRecoveryWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QString());
        m_pHeadingLabel->setText(tr("Recover NAS Online"));
        setAccessibleName(m_pHeadingLabel->text());
    }
    QMainWindow::changeEvent(event);
}

namespace {

// Page 20 in the main window's page interface.
class OnlineNasRecoveryPage final : public HostedPage<OnlineNASRecoveryWdgt> {
public:
    explicit OnlineNasRecoveryPage(QWidget* parent) : HostedPage(ShellTables::kOnlineNasRecovery, parent)
    {
        SetTheme({&OnlineNASRecoveryWdgt::ApplyPalette}, {&OnlineNASRecoveryWdgt::ApplyPalette});
    }
};

} // namespace

ShellPage* MakeOnlineNasRecoveryPage(QWidget* parent)
{
    return new OnlineNasRecoveryPage(parent);
}

#include "moc_OnlineNASRecoveryWdgt.cpp"
