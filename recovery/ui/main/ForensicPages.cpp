// Pages 17, 18 and 21 (Forensic Settings, Create Hash, the hash results) in
// the main window's page interface: the window's steps onto the pages'
// members, the action bar's check of the chosen paths, and the bar
// following a hashing run.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/forensic/ForensicCalculateHashWdgt.h"
#include "recovery/ui/forensic/ForensicHashResultWdgt.h"
#include "recovery/ui/forensic/ForensicHashSettingsWdgt.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <class Page> Page* HostForensicPage(ShellPage* shell)
{
    for (QWidget* child : shell->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    auto* page = new Page(shell);
    page->setWindowFlags(Qt::Widget);
    delete shell->layout();
    auto* box = new QVBoxLayout(shell);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(page);
    return page;
}

MainWindow* ForensicPagesWindowOf(QWidget* w)
{
    if (auto* window = qobject_cast<MainWindow*>(w->window()))
        return window;
    return gApp.pMainWindow;
}

class ForensicSettingsPage final : public ShellPage {
public:
    explicit ForensicSettingsPage(QWidget* parent) : ShellPage(ShellTables::kForensicHashSettings, parent)
    {
        m_page = HostForensicPage<ForensicHashSettingsWdgt>(this);
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->MaximizedSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyImages();
    }
    void ApplyFullTheme() override
    {
        ApplyPageTheme();
        m_page->ApplyCheckBoxStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("LoadSettings"))
            m_page->LoadSettings();
    }

private:
    ForensicHashSettingsWdgt* m_page = nullptr;
};

class CalculateHashPage final : public ShellPage {
public:
    explicit CalculateHashPage(QWidget* parent) : ShellPage(ShellTables::kForensicCalculateHash, parent)
    {
        m_page = HostForensicPage<ForensicCalculateHashWdgt>(this);
        QPointer<ForensicCalculateHashWdgt> page = m_page;
        PageChecks::Install("ForensicCalculateHashWdgt::HasSelectedPaths",
                            [page] { return page && !page->GetSelectedPaths().isEmpty(); });
    }
    ~CalculateHashPage() override { PageChecks::Remove("ForensicCalculateHashWdgt::HasSelectedPaths"); }

    ForensicCalculateHashWdgt* Page() const { return m_page; }
    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyBrowseButtonPalette();
    }
    void ApplyFullTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyImages();
        m_page->ApplyTreeStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("ClearFileList"))
            m_page->ClearFileList();
    }

private:
    ForensicCalculateHashWdgt* m_page = nullptr;
};

class HashResultPage final : public ShellPage {
public:
    explicit HashResultPage(QWidget* parent) : ShellPage(ShellTables::kForensicHashResult, parent)
    {
        m_page = HostForensicPage<ForensicHashResultWdgt>(this);
        // The chosen paths are the Create Hash page's list at the start.
        m_page->SetPathSource([this]() -> QStringList {
            MainWindow* w = ForensicPagesWindowOf(this);
            // A Create Hash page not made yet has chosen nothing.
            ShellPage* source = w ? w->ExistingPage(ShellTables::kForensicCalculateHash) : nullptr;
            auto* calculate = source ? source->findChild<ForensicCalculateHashWdgt*>() : nullptr;
            return calculate ? calculate->GetSelectedPaths() : QStringList();
        });
        connect(m_page, &ForensicHashResultWdgt::HashingRunning, this, [this](bool running) { FollowRun(running); });
        connect(m_page, &ForensicHashResultWdgt::ProgressMaximum, this, [this](ulong maximum) {
            if (QRoundProgressBar* g = Gauge()) {
                g->setNullPosition(-90);
                g->setDecimals(0);
                g->setRange(0, double(maximum));
                g->setValue(0);
            }
        });
        connect(m_page, &ForensicHashResultWdgt::ProgressValue, this, [this](ulong value) {
            if (QRoundProgressBar* g = Gauge())
                g->setValue(double(value));
        });
        connect(m_page, &ForensicHashResultWdgt::BackRequested, this, [this] {
            if (MainWindow* w = ForensicPagesWindowOf(this))
                if (w->NavigationPanel())
                    w->NavigationPanel()->BackToForensicCalculateHashPage();
        });
        if (MainWindow* w = ForensicPagesWindowOf(this))
            if (CustomScanWidget* bar = w->ActionBar())
                connect(bar->StopButtonOnOther(), &QPushButton::clicked, m_page, &ForensicHashResultWdgt::OnStop);
    }

    ForensicHashResultWdgt* Page() const { return m_page; }
    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyTableStyle();
        m_page->ApplyTreeStyle();
        m_page->ApplyButtonStyle();
    }
    bool ConfirmExit() override { return m_page->ConfirmExit(); }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("StartHashing"))
            m_page->StartHashing();
        else if (operation == QLatin1String("ClearResults"))
            m_page->ClearResults();
        else if (operation == QLatin1String("OnSaveHashList"))
            m_page->OnSaveHashList();
    }

private:
    QRoundProgressBar* Gauge() const
    {
        MainWindow* w = ForensicPagesWindowOf(const_cast<HashResultPage*>(this));
        return w && w->ActionBar() ? w->ActionBar()->ProgressGauge() : nullptr;
    }

    // While a run goes: Stop, the gauge, the navigation panel's options off
    // (until Back); at its end the bar's Save mode.
    void FollowRun(bool running)
    {
        MainWindow* w = ForensicPagesWindowOf(this);
        if (!w || !w->ActionBar())
            return;
        CustomScanWidget* bar = w->ActionBar();
        if (running) {
            bar->StopButtonOnOther()->show();
            bar->StopButtonOnOther()->setEnabled(true);
            bar->StopButtonOnResult()->hide();
            bar->PauseButton()->hide();
            if (w->NavigationPanel())
                w->NavigationPanel()->DisableOptions();
            return;
        }
        bar->StopButtonOnOther()->hide();
        bar->StopButtonOnResult()->hide();
        bar->PauseButton()->hide();
        bar->ProgressFrame()->hide();
        w->SetBarMode(23);
    }

    ForensicHashResultWdgt* m_page = nullptr;
};

} // namespace

ShellPage* MakeForensicHashSettingsPage(QWidget* parent)
{
    return new ForensicSettingsPage(parent);
}

ShellPage* MakeForensicCalculateHashPage(QWidget* parent)
{
    return new CalculateHashPage(parent);
}

ShellPage* MakeForensicHashResultPage(QWidget* parent)
{
    return new HashResultPage(parent);
}
