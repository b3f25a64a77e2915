#include "recovery/ui/main/ShellPanels.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/ShellTables.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
float Scale()
{
    return gApp.fScaleFactor > 0.0f ? gApp.fScaleFactor : 1.0f;
}
} // namespace

ShellNavigationPanel::ShellNavigationPanel(QWidget* parent) : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("NavigationPanel"));
    const float s = Scale();
    setFixedSize(int(200 * s), int(570 * s));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(8 * s), int(16 * s), int(8 * s), int(16 * s));
    layout->setSpacing(int(4 * s));
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (const ShellTables::PanelOption& option : ShellTables::kPanelOptions) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Option%1").arg(option.page));
        button->setCheckable(true);
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(int(34 * s));
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(int(13 * s));
        button->setFont(font);
        m_group->addButton(button, int(option.page));
        m_options.insert(option.page, button);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, page = option.page] {
            if (m_enabled)
                emit OptionChosen(page);
        });
    }
    layout->addStretch(1);
    Retranslate();
    ApplyTextPalette();
}

void ShellNavigationPanel::EnableOptions()
{
    m_enabled = true;
    for (QAbstractButton* b : m_options)
        b->setEnabled(true);
}

void ShellNavigationPanel::DisableOptions()
{
    m_enabled = false;
    for (QAbstractButton* b : m_options)
        b->setEnabled(false);
}

void ShellNavigationPanel::SetBackgroundSheet(const QString& sheet)
{
    setStyleSheet(QStringLiteral("QFrame#NavigationPanel{") + sheet + QStringLiteral("}") +
                  QStringLiteral("QPushButton{text-align: left; padding-left: 10px; border: 0px;"
                                 "}"
                                 "QPushButton:checked{background-color: %1;}"
                                 "QPushButton:hover{background-color: %2;}")
                      .arg(gApp.nThemeCode == 1 ? QLatin1String("rgba(47,111,208,40)") : QLatin1String("rgba(255,255,255,60)"))
                      .arg(gApp.nThemeCode == 1 ? QLatin1String("rgba(47,111,208,20)") : QLatin1String("rgba(255,255,255,35)")));
    ApplyTextPalette();
}

void ShellNavigationPanel::ApplyTextPalette()
{
    const QColor text = gApp.nThemeCode == 1 ? QColor(37, 37, 57) : QColor(255, 255, 255);
    for (QAbstractButton* b : m_options) {
        if (b->palette().color(QPalette::ButtonText) == text)
            continue;
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, text);
        b->setPalette(pal);
    }
}

void ShellNavigationPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QFrame::changeEvent(event);
}

void ShellNavigationPanel::Retranslate()
{
    for (auto it = m_options.begin(); it != m_options.end(); ++it) {
        const ShellTables::PageRow* row = ShellTables::PageRowOf(it.key());
        it.value()->setText(QCoreApplication::translate("ShellPage", row->title));
        it.value()->setAccessibleName(it.value()->text());
    }
}

ShellActionBar::ShellActionBar(QWidget* parent) : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ActionBar"));
    // Not translucent: without a compositor translucent windows show black.
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressFrame"));
    m_progress->setRange(0, 0);
    m_progress->hide();
    m_round = new QPushButton(this);
    m_round->setObjectName(QStringLiteral("RoundActionButton"));
    m_round->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_progress);
    layout->addWidget(m_round);
    Expand();
    Retranslate();
    connect(m_round, &QPushButton::clicked, this, [this] { emit ActionClicked(m_mode); });
}

void ShellActionBar::Expand()
{
    const float s = Scale();
    m_collapsed = false;
    setFixedSize(int(95 * s), int(40 * s));
    m_round->setFixedSize(int(95 * s), int(40 * s));
    m_round->setStyleSheet(QStringLiteral("QPushButton{border-radius: %1px; background-color: #F0B54A;"
                                          "color: #202020; font-family: Roboto; font-size: %2px;}"
                                          "QPushButton:hover{background-color: #F6C978;}")
                               .arg(int(20 * s))
                               .arg(int(14 * s)));
}

void ShellActionBar::SetBackdrop(const QColor& colour)
{
    QPalette pal = palette();
    if (pal.color(QPalette::Window) == colour)
        return;
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void ShellActionBar::SetActionId(int mode)
{
    m_actionId = mode;
}

void ShellActionBar::SetMode(int mode)
{
    if (m_collapsed)
        Expand();
    m_mode = mode;
    m_progressKind = 0;
    m_progressPage = 0;
    m_progress->hide();
}

void ShellActionBar::SetProgressMode(int kind, int page)
{
    if (m_collapsed)
        Expand();
    m_progressKind = kind;
    m_progressPage = page;
}

void ShellActionBar::Collapse(const QSize& bar, const QSize& button)
{
    m_collapsed = true;
    setFixedSize(bar);
    m_round->setFixedSize(button);
}

void ShellActionBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QFrame::changeEvent(event);
}

void ShellActionBar::Retranslate()
{
    m_round->setText(tr("Start"));
    m_round->setAccessibleName(m_round->text());
}
