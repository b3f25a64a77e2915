// The pages whose own work has landed, each hosted in the main window's page
// interface: the host maps the window's named operations and theme steps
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
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/main/ShellTables.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace {

using hostedpage::PageFlags;

class GeneralPage final : public HostedPage<GeneralWdgt> {
public:
    explicit GeneralPage(QWidget* parent) : HostedPage(ShellTables::kGeneral, parent, PageFlags::PagesOwn)
    {
        SetTheme({&GeneralWdgt::SetTextPalette, &GeneralWdgt::SetSeparatorImages},
                 {&GeneralWdgt::SetTextPalette, &GeneralWdgt::SetSeparatorImages, &GeneralWdgt::SetComboBoxStyle});
        AddStep("LoadSettings", &GeneralWdgt::LoadSettings);
        AddStep("RunAutoUpdateCheck", &GeneralWdgt::RunAutoUpdateCheck);
    }
};

class ScanResultPage final : public HostedPage<ScanResultPageWdgt> {
public:
    explicit ScanResultPage(QWidget* parent) : HostedPage(ShellTables::kScanResult, parent)
    {
        // The page has no spacer of its own: the shell's placeholder stays the
        // widget a maximized window shows.
        SetMaximizeOnly(ShellPage::MaximizeOnlyWidget());
        ScanResultPageWdgt* page = HostedWidget();
        connect(page, &ScanResultPageWdgt::OnGoBack, this, &ShellPage::GoBack);
        // Giving up a result on closing offers the lab where the product asks for it.
        page->SetLabOffer([page] { return OfferLabConsultationForData(page); });
        // After a scan the round button becomes Recover.
        connect(page, &ScanResultPageWdgt::ActionBarModeRequested, this, [](unsigned int mode) {
            if (MainWindow* window = gApp.pMainWindow)
                window->SetBarMode(int(mode));
        });
        if (MainWindow* window = hostedpage::WindowOf(this)) {
            ScanActionBar bar;
            if (CustomScanWidget* actionBar = window->ActionBar()) {
                bar.pauseButton = actionBar->PauseButton();
                bar.stopButton = actionBar->StopButtonOnResult();
                bar.secondStop = actionBar->StopButtonOnOther();
                bar.startButton = actionBar->RoundButton();
                m_gauge = std::make_unique<ScanGaugeOf<QRoundProgressBar>>(actionBar->ProgressGauge());
                bar.gauge = m_gauge.get();
            }
            page->SetActionBar(bar);
            page->SetScanDetails(qobject_cast<ScanDetailsWdgt*>(window->ScanDetailsPopup()));
        }
        AddStep("OnInitScanningPage", &ScanResultPageWdgt::OnInitScanningPage);
        AddStep("InitDeepRescanPage", &ScanResultPageWdgt::InitDeepRescanPage);
        // The scan starts (the source is the one the source pages chose).
        AddStep("OnStartQuickScan", &ScanResultPageWdgt::OnStartQuickScan);
        AddStep("OnDeepScanStart", &ScanResultPageWdgt::OnDeepScanStart);
        AddStep("OnDeepScan", &ScanResultPageWdgt::OnDeepScan);
        AddStep("OnHardDriveRawScan", &ScanResultPageWdgt::OnHardDriveRawScan);
        AddStep("OnScanStart", [page](const QString& argument) { page->OnScanStart(argument.toInt() != 0); });
        AddStep("SetDefaultViewMode", &ScanResultPageWdgt::SetDefaultViewMode);
        // The action bar's Recover button.
        AddStep("OnRecover", &ScanResultPageWdgt::OnRecover);
        // The resume of a saved scan.
        AddStep("OnStartLoadScanInfo", [page](const QString& argument) { page->OnStartLoadScanInfo(argument); });
    }
    ~ScanResultPage() override { HostedWidget()->SetActionBar(ScanActionBar()); }

private:
    std::unique_ptr<ScanGauge> m_gauge;
};

class RecoverFromPage final : public HostedPage<RecoverFromWdgt> {
public:
    explicit RecoverFromPage(QWidget* parent) : HostedPage(ShellTables::kRecoverFrom, parent, PageFlags::PagesOwn)
    {
        RecoverFromWdgt* page = HostedWidget();
        page->SetScanStarter([this] {
            if (MainWindow* window = hostedpage::WindowOf(this))
                window->ShowScanResultPage();
        });
        page->SetLocationClearer([this] {
            if (MainWindow* window = hostedpage::WindowOf(this))
                window->ClearSelectedLocation();
        });
        page->SetCentreProvider([this] {
            MainWindow* window = hostedpage::WindowOf(this);
            return window ? window->geometry() : this->window()->geometry();
        });
        // The action bar's Scan asks the page before the result page opens.
        AddCheck("RecoverFromWdgt::CheckSourceSelected", &RecoverFromWdgt::CheckSourceSelected);
        SetTheme({&RecoverFromWdgt::SetTextPalette},
                 {&RecoverFromWdgt::SetTextPalette, &RecoverFromWdgt::SetScrollBarStyle});
        AddStep("RefreshPage", &RecoverFromWdgt::RefreshPage);
        AddStep("ResetDeepScanSwitch", &RecoverFromWdgt::EnterPage);
        // The prompt is modal: it opens once the page change under way has
        // ended, never inside it.
        AddStep("CheckRemovableMedia", [page = QPointer<RecoverFromWdgt>(page)](const QString&) {
            QTimer::singleShot(0, page, [page] {
                if (page && page->isVisible())
                    page->CheckRemovableMedia();
            });
        });
        AddStep("OnDriveRefresh", &RecoverFromWdgt::OnDriveRefresh);
        AddStep("StartScan", &RecoverFromWdgt::StartScan);
    }
};

class WhatToRecoverPage final : public HostedPage<WhatToRecoverWdgt> {
public:
    explicit WhatToRecoverPage(QWidget* parent)
        : HostedPage(ShellTables::kWhatToRecover, parent, PageFlags::PagesOwn)
    {
        HostedWidget()->SetNextEnabler([this](bool enabled) {
            MainWindow* window = hostedpage::WindowOf(this);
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
        SetTheme({&WhatToRecoverWdgt::SetTileImages, &WhatToRecoverWdgt::SetTextPalette},
                 {&WhatToRecoverWdgt::UpdateSelectionIcons, &WhatToRecoverWdgt::SetTileImages,
                  &WhatToRecoverWdgt::SetTextPalette});
        AddStep("OnDriveRefresh", &WhatToRecoverWdgt::OnDriveRefresh);
    }
};

class CreateRecoveryDrivePage final : public HostedPage<CreateRecoveryDriveWdgt> {
public:
    explicit CreateRecoveryDrivePage(QWidget* parent)
        : HostedPage(ShellTables::kCreateRecoveryDrive, parent, PageFlags::PagesOwn)
    {
        HostedWidget()->SetCentreProvider([this] { return window()->geometry(); });
        SetTheme({&CreateRecoveryDriveWdgt::SetTextPalette},
                 {&CreateRecoveryDriveWdgt::SetTextPalette, &CreateRecoveryDriveWdgt::SetLinkButtonStyle});
    }
};

// Page 4, Resume Recovery: the list of saved scans; a resume goes through
// the window's "ResumeSavedScan" step to the result page.
class ResumeRecoveryPage final : public HostedPage<ResumeRecoveryWdgt> {
public:
    explicit ResumeRecoveryPage(QWidget* parent)
        : HostedPage(ShellTables::kResumeRecovery, parent, PageFlags::PagesOwn)
    {
        ResumeRecoveryWdgt* widget = HostedWidget();
        widget->SetResumeHandler([](const QString& path) {
            if (MainWindow* window = gApp.pMainWindow)
                window->RunWindowStep(WindowStep::ResumeSavedScan, {path});
        });
        widget->SetBitLockerResumeHandler([](const QString& path, const QString& key, uint8_t keyKind) {
            if (MainWindow* window = gApp.pMainWindow)
                window->ResumeSavedScanWithOptions(path, key, keyKind);
        });
        widget->SetLostVolumeHandler([](const QString& path) {
            if (MainWindow* window = gApp.pMainWindow)
                window->RunWindowStep(WindowStep::NextToLostVolumeScanPageFromResumeRecovery, {path});
        });
        widget->SetMissingSourceHandler([] {
            if (MainWindow* window = gApp.pMainWindow)
                window->RunWindowStep(WindowStep::KeepResultPageForMissingSource);
        });
        // The scanners' missing-source hint reaches the page.
        QPointer<ResumeRecoveryWdgt> page = widget;
        SetScanSourceHintHandler([page](const QString& hint) {
            if (page)
                QMetaObject::invokeMethod(page, [page, hint] { if (page) page->NotifyHintOfDrive(hint); },
                                          Qt::QueuedConnection);
        });
        const std::initializer_list<Member> theme = {&ResumeRecoveryWdgt::SetPaletteTheme,
                                                     &ResumeRecoveryWdgt::SetButtonTheme,
                                                     &ResumeRecoveryWdgt::SetStyleSheetTheme};
        SetTheme(theme, theme);
        AddStep("LoadSavedScanList", &ResumeRecoveryWdgt::LoadSavedScanList);
        AddStep("OnContinue", &ResumeRecoveryWdgt::OnContinue);
        AddStep("OnDefault", &ResumeRecoveryWdgt::OnDefault);
    }
    ~ResumeRecoveryPage() override { SetScanSourceHintHandler(nullptr); }
};

// Page 8, Add Raw File Formats: the file-type selection tables and the pages
// that add a type. Each arrival shows the selection tab.
class RawFileFormatsPage final : public HostedPage<RawFileFormatsWdgt> {
public:
    explicit RawFileFormatsPage(QWidget* parent) : HostedPage(ShellTables::kRawFileFormats, parent)
    {
        SetTheme({&RawFileFormatsWdgt::SetTextPalette}, {&RawFileFormatsWdgt::ApplyTheme});
        AddStep("ResetToSelectTab", &RawFileFormatsWdgt::ResetToSelectTab);
    }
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
