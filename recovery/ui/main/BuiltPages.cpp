// The pages whose own work has landed, each wrapped in the main window's page
// interface: the wrapper maps the window's named operations and theme steps
// onto the page's members.
#include "recovery/ui/dialogs/settings/GeneralWdgt.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/ScanSourcePresence.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/home/CreateRecoveryDriveWdgt.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/home/ResumeRecoveryWdgt.h"
#include "recovery/ui/home/WhatToRecoverWdgt.h"
#include "recovery/ui/filetypes/RawFileFormatsWdgt.h"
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
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// The window a page is made in (its parents are in place when it is made);
// without one, the program's main window.
MainWindow* BuiltPagesWindowOf(QWidget* page)
{
    if (auto* window = qobject_cast<MainWindow*>(page->window()))
        return window;
    return gApp.pMainWindow;
}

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
        // Giving up a result on closing offers the lab where the product asks for it.
        m_page->SetLabOffer([page = m_page] { return OfferLabConsultationForData(page); });
        // After a scan the round button becomes Recover.
        connect(m_page, &ScanResultPageWdgt::ActionBarModeRequested, this, [](unsigned int mode) {
            if (MainWindow* window = gApp.pMainWindow)
                window->SetBarMode(int(mode));
        });
        if (MainWindow* window = BuiltPagesWindowOf(this)) {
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
        // The scan starts (the source is the one the source pages chose).
        else if (operation == QLatin1String("OnStartQuickScan"))
            m_page->OnStartQuickScan();
        else if (operation == QLatin1String("OnDeepScanStart"))
            m_page->OnDeepScanStart();
        else if (operation == QLatin1String("OnDeepScan"))
            m_page->OnDeepScan();
        else if (operation == QLatin1String("OnHardDriveRawScan"))
            m_page->OnHardDriveRawScan();
        else if (operation == QLatin1String("OnScanStart"))
            m_page->OnScanStart(argument.toInt() != 0);
        else if (operation == QLatin1String("SetDefaultViewMode"))
            m_page->SetDefaultViewMode();
        // The action bar's Recover button.
        else if (operation == QLatin1String("OnRecover"))
            m_page->OnRecover();
        // The resume of a saved scan.
        else if (operation == QLatin1String("OnStartLoadScanInfo"))
            m_page->OnStartLoadScanInfo(argument);
    }

private:
    ScanResultPageWdgt* m_page = nullptr;
    std::unique_ptr<ScanGauge> m_gauge;
};

class RecoverFromPage final : public ShellPage {
public:
    explicit RecoverFromPage(QWidget* parent) : ShellPage(ShellTables::kRecoverFrom, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new RecoverFromWdgt(this);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
        m_page->SetScanStarter([this] {
            if (MainWindow* window = Window())
                window->ShowScanResultPage();
        });
        m_page->SetLocationClearer([this] {
            if (MainWindow* window = Window())
                window->ClearSelectedLocation();
        });
        m_page->SetCentreProvider([this] { return Window() ? Window()->geometry() : window()->geometry(); });
        // The action bar's Scan asks the page before the result page opens.
        QPointer<RecoverFromWdgt> page = m_page;
        PageChecks::Install("RecoverFromWdgt::CheckSourceSelected",
                            [page] { return page && page->CheckSourceSelected(); });
    }
    ~RecoverFromPage() override { PageChecks::Remove("RecoverFromWdgt::CheckSourceSelected"); }

    RecoverFromWdgt* Page() const { return m_page; }
    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->SetTextPalette(); }
    void ApplyFullTheme() override
    {
        m_page->SetTextPalette();
        m_page->SetScrollBarStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("RefreshPage")) {
            m_page->RefreshPage();
        } else if (operation == QLatin1String("ResetDeepScanSwitch")) {
            m_page->EnterPage();
        } else if (operation == QLatin1String("CheckRemovableMedia")) {
            // The prompt is modal: it opens once the page change under way
            // has ended, never inside it.
            QPointer<RecoverFromWdgt> page = m_page;
            QTimer::singleShot(0, m_page, [page] {
                if (page && page->isVisible())
                    page->CheckRemovableMedia();
            });
        } else if (operation == QLatin1String("OnDriveRefresh")) {
            m_page->OnDriveRefresh();
        } else if (operation == QLatin1String("StartScan")) {
            m_page->StartScan();
        }
    }

private:
    MainWindow* Window() const
    {
        if (auto* w = qobject_cast<MainWindow*>(window()))
            return w;
        return gApp.pMainWindow;
    }

    RecoverFromWdgt* m_page = nullptr;
};

class WhatToRecoverPage final : public ShellPage {
public:
    explicit WhatToRecoverPage(QWidget* parent) : ShellPage(ShellTables::kWhatToRecover, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new WhatToRecoverWdgt(this);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
        m_page->SetNextEnabler([this](bool enabled) {
            MainWindow* window = qobject_cast<MainWindow*>(this->window());
            if (!window)
                window = gApp.pMainWindow;
            if (!window)
                return;
            if (enabled) {
                window->ActionBar()->RoundButton()->setEnabled(true);
                window->NavigationPanel()->EnableOptions();
            } else {
                window->NavigationPanel()->DisableOptions();
                window->ActionBar()->RoundButton()->setEnabled(false);
            }
        });
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->SetTileImages();
        m_page->SetTextPalette();
    }
    void ApplyFullTheme() override
    {
        m_page->UpdateSelectionIcons();
        ApplyPageTheme();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("OnDriveRefresh"))
            m_page->OnDriveRefresh();
    }

private:
    WhatToRecoverWdgt* m_page = nullptr;
};

class CreateRecoveryDrivePage final : public ShellPage {
public:
    explicit CreateRecoveryDrivePage(QWidget* parent) : ShellPage(ShellTables::kCreateRecoveryDrive, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new CreateRecoveryDriveWdgt(this);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
        m_page->SetCentreProvider([this] { return window()->geometry(); });
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->SetTextPalette(); }
    void ApplyFullTheme() override
    {
        m_page->SetTextPalette();
        m_page->SetLinkButtonStyle();
    }

private:
    CreateRecoveryDriveWdgt* m_page = nullptr;
};

// Page 4, Resume Recovery: the list of saved scans; a resume goes through
// the window's "ResumeSavedScan" step to the result page.
class ResumeRecoveryPage final : public ShellPage {
public:
    explicit ResumeRecoveryPage(QWidget* parent) : ShellPage(ShellTables::kResumeRecovery, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new ResumeRecoveryWdgt(this);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
        m_page->SetResumeHandler([](const QString& path) {
            if (MainWindow* window = gApp.pMainWindow)
                window->RunWindowStep(WindowStep::ResumeSavedScan, {path});
        });
        m_page->SetBitLockerResumeHandler([](const QString& path, const QString& key, uint8_t keyKind) {
            if (MainWindow* window = gApp.pMainWindow)
                window->ResumeSavedScanWithOptions(path, key, keyKind);
        });
        m_page->SetLostVolumeHandler([](const QString& path) {
            if (MainWindow* window = gApp.pMainWindow)
                window->RunWindowStep(WindowStep::NextToLostVolumeScanPageFromResumeRecovery, {path});
        });
        m_page->SetMissingSourceHandler([] {
            if (MainWindow* window = gApp.pMainWindow)
                window->RunWindowStep(WindowStep::KeepResultPageForMissingSource);
        });
        // The scanners' missing-source hint reaches the page.
        QPointer<ResumeRecoveryWdgt> page = m_page;
        SetScanSourceHintHandler([page](const QString& hint) {
            if (page)
                QMetaObject::invokeMethod(page, [page, hint] { if (page) page->NotifyHintOfDrive(hint); },
                                          Qt::QueuedConnection);
        });
    }
    ~ResumeRecoveryPage() override { SetScanSourceHintHandler(nullptr); }

    ResumeRecoveryWdgt* Page() const { return m_page; }
    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->SetPaletteTheme();
        m_page->SetButtonTheme();
        m_page->SetStyleSheetTheme();
    }
    void ApplyFullTheme() override { ApplyPageTheme(); }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("LoadSavedScanList"))
            m_page->LoadSavedScanList();
        else if (operation == QLatin1String("OnContinue"))
            m_page->OnContinue();
        else if (operation == QLatin1String("OnDefault"))
            m_page->OnDefault();
    }

private:
    ResumeRecoveryWdgt* m_page = nullptr;
};


// Page 8, Add Raw File Formats: the file-type selection tables and the pages
// that add a type. Each arrival shows the selection tab.
class RawFileFormatsPage final : public ShellPage {
public:
    explicit RawFileFormatsPage(QWidget* parent) : ShellPage(ShellTables::kRawFileFormats, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new RawFileFormatsWdgt(this);
        m_page->setWindowFlags(Qt::Widget);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
    }

    RawFileFormatsWdgt* Page() const { return m_page; }
    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->SetTextPalette(); }
    void ApplyFullTheme() override { m_page->ApplyTheme(); }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("ResetToSelectTab"))
            m_page->ResetToSelectTab();
    }

private:
    RawFileFormatsWdgt* m_page = nullptr;
};

} // namespace

ShellPage* MakeRawFileFormatsPage(QWidget* parent)
{
    return new RawFileFormatsPage(parent);
}

ShellPage* MakeResumeRecoveryPage(QWidget* parent)
{
    return new ResumeRecoveryPage(parent);
}

ShellPage* MakeScanResultPage(QWidget* parent)
{
    return new ScanResultPage(parent);
}

ShellPage* MakeCreateRecoveryDrivePage(QWidget* parent)
{
    return new CreateRecoveryDrivePage(parent);
}

ShellPage* MakeWhatToRecoverPage(QWidget* parent)
{
    return new WhatToRecoverPage(parent);
}

ShellPage* MakeRecoverFromPage(QWidget* parent)
{
    return new RecoverFromPage(parent);
}

ShellPage* MakeGeneralPage(QWidget* parent)
{
    return new GeneralPage(parent);
}
