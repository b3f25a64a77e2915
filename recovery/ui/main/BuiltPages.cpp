// The pages whose own work has landed, each wrapped in the main window's page
// interface: the wrapper maps the window's named operations and theme steps
// onto the page's members.
#include "recovery/ui/dialogs/settings/GeneralWdgt.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/main/ShellTables.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

class GeneralPage final : public ShellPage {
public:
    explicit GeneralPage(QWidget* parent) : ShellPage(ShellTables::kGeneral, parent)
    {
        // The wrapper's own caption gives way to the page.
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new GeneralWdgt(this);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->SetTextPalette();
        m_page->SetSeparatorImages();
    }
    void ApplyFullTheme() override
    {
        ApplyPageTheme();
        m_page->SetComboBoxStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("LoadSettings"))
            m_page->LoadSettings();
        else if (operation == QLatin1String("RunAutoUpdateCheck"))
            m_page->RunAutoUpdateCheck();
    }

private:
    GeneralWdgt* m_page = nullptr;
};

class ScanResultPage final : public ShellPage {
public:
    explicit ScanResultPage(QWidget* parent) : ShellPage(ShellTables::kScanResult, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new ScanResultPageWdgt(this);
        m_page->setWindowFlags(Qt::Widget);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
        connect(m_page, &ScanResultPageWdgt::OnGoBack, this, &ShellPage::GoBack);
        if (MainWindow* window = gApp.pMainWindow) {
            ScanActionBar bar;
            if (CustomScanWidget* actionBar = window->ActionBar()) {
                bar.pauseButton = actionBar->PauseButton();
                bar.stopButton = actionBar->StopButtonOnResult();
                bar.secondStop = actionBar->StopButtonOnOther();
                bar.startButton = actionBar->RoundButton();
                m_gauge = std::make_unique<ScanGaugeOf<QRoundProgressBar>>(actionBar->ProgressGauge());
                bar.gauge = m_gauge.get();
            }
            m_page->SetActionBar(bar);
            m_page->SetScanDetails(qobject_cast<ScanDetailsWdgt*>(window->ScanDetailsPopup()));
        }
    }
    ~ScanResultPage() override { m_page->SetActionBar(ScanActionBar()); }

    ScanResultPageWdgt* Page() const { return m_page; }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("OnInitScanningPage"))
            m_page->OnInitScanningPage();
        else if (operation == QLatin1String("InitDeepRescanPage"))
            m_page->InitDeepRescanPage();
    }

private:
    ScanResultPageWdgt* m_page = nullptr;
    std::unique_ptr<ScanGauge> m_gauge;
};

} // namespace

ShellPage* MakeScanResultPage(QWidget* parent)
{
    return new ScanResultPage(parent);
}

ShellPage* MakeGeneralPage(QWidget* parent)
{
    return new GeneralPage(parent);
}
