// Pages 23 to 26 (the new-case wizard: evidence drive, case details, case
// options, case creation) in the main window's page interface, and the
// new-case popup that opens once after start-up under product code 16.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/casewizard/CaseRecordHolder.h"
#include "recovery/ui/casewizard/ForensicCasePopUpDlg.h"
#include "recovery/ui/casewizard/ForensicDriveListWdgt.h"
#include "recovery/ui/casewizard/ForensicFormWdgt.h"
#include "recovery/ui/casewizard/ForensicImageOptionsWdgt.h"
#include "recovery/ui/casewizard/ForensicImagingWdgt.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/SourceTiles.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

class ForensicDriveListPage final : public HostedPage<ForensicDriveListWdgt> {
public:
    explicit ForensicDriveListPage(QWidget* parent) : HostedPage(ShellTables::kForensicDriveList, parent)
    {
        AddCheck("ForensicDriveListWdgt::CheckSourceSelected", &ForensicDriveListWdgt::CheckSourceSelected);
        SetTheme({&ForensicDriveListWdgt::ApplyPalette, &ForensicDriveListWdgt::ApplyImages},
                 {&ForensicDriveListWdgt::ApplyPalette, &ForensicDriveListWdgt::ApplyImages,
                  &ForensicDriveListWdgt::ApplyScrollBarStyle});
        AddStep("ResetSelection", &ForensicDriveListWdgt::ResetSelection);
        AddStep("ReloadDrives", &ForensicDriveListWdgt::ReloadDrives);
        AddStep("OnDriveRefresh", &ForensicDriveListWdgt::OnDriveRefresh);
    }
};

class ForensicFormPage final : public HostedPage<ForensicFormWdgt> {
public:
    explicit ForensicFormPage(QWidget* parent) : HostedPage(ShellTables::kForensicForm, parent)
    {
        AddCheck("ForensicFormWdgt::ValidateCaseDetails", &ForensicFormWdgt::ValidateCaseDetails);
        AddPanelMove(&ForensicFormWdgt::BackRequested, &CustomRecoveryOptionWidget::BackToForensicImageOptionsPage);
        SetTheme({&ForensicFormWdgt::ApplyPalette},
                 {&ForensicFormWdgt::ApplyPalette, &ForensicFormWdgt::ApplyLabelPalette,
                  &ForensicFormWdgt::ApplyLineEditStyle, &ForensicFormWdgt::ApplyButtonStyle});
        AddStep("ClearFields", &ForensicFormWdgt::ClearFields);
    }
};

class ForensicImageOptionsPage final : public HostedPage<ForensicImageOptionsWdgt> {
public:
    explicit ForensicImageOptionsPage(QWidget* parent) : HostedPage(ShellTables::kForensicImageOptions, parent)
    {
        AddCheck("ForensicImageOptionsWdgt::ValidateOptions", &ForensicImageOptionsWdgt::ValidateOptions);
        AddPanelMove(&ForensicImageOptionsWdgt::BackRequested, &CustomRecoveryOptionWidget::BackToForensicDriveListPage);
        SetTheme({&ForensicImageOptionsWdgt::ApplyPalette},
                 {&ForensicImageOptionsWdgt::ApplyPalette, &ForensicImageOptionsWdgt::ApplyButtonStyle,
                  &ForensicImageOptionsWdgt::ApplyLineEditStyle});
        AddStep("ResetOptions", &ForensicImageOptionsWdgt::ResetOptions);
        AddStep("AllocateCaseRecord", [](const QString&) { casewizard::AllocateCaseRecord(); });
    }
    ~ForensicImageOptionsPage() override { casewizard::ReleaseCaseRecord(); }
};

class ForensicImagingPage final : public HostedPage<ForensicImagingWdgt> {
public:
    explicit ForensicImagingPage(QWidget* parent) : HostedPage(ShellTables::kForensicImaging, parent)
    {
        ForensicImagingWdgt* page = HostedWidget();
        // At the case's end the bar in the evidence page's mode, hidden.
        FollowJob(&ForensicImagingWdgt::CaseRunning, &ForensicImagingWdgt::ProgressMaximum,
                  &ForensicImagingWdgt::ProgressValue, &ForensicImagingWdgt::OnStop,
                  [](MainWindow* w, CustomScanWidget* bar) {
                      bar->SetActionId(28);
                      w->SetBarMode(28);
                      bar->RoundButton()->hide();
                      bar->hide();
                      if (w->NavigationPanel())
                          w->NavigationPanel()->EnableOptions();
                  });
        connect(page, &ForensicImagingWdgt::BackRequested, this, [this] {
            if (MainWindow* w = hostedpage::WindowOf(this)) {
                w->RunPageStep("MainWindow::RemoveAddedDrives");
                w->NavigationPanel()->BackToForensicDriveListPage();
            }
        });
        SetTheme({&ForensicImagingWdgt::ApplyPalette},
                 {&ForensicImagingWdgt::ApplyButtonStyle, &ForensicImagingWdgt::ApplyPalette});
        SetExitPrompt([page] { return page->ConfirmExit(); });
        AddStep("InitPage", &ForensicImagingWdgt::InitPage);
        AddStep("StartCaseCreation", &ForensicImagingWdgt::StartCaseCreation);
    }
};

} // namespace

ShellPage* MakeForensicDriveListPage(QWidget* parent)
{
    return new ForensicDriveListPage(parent);
}

ShellPage* MakeForensicFormPage(QWidget* parent)
{
    return new ForensicFormPage(parent);
}

ShellPage* MakeForensicImageOptionsPage(QWidget* parent)
{
    return new ForensicImageOptionsPage(parent);
}

ShellPage* MakeForensicImagingPage(QWidget* parent)
{
    return new ForensicImagingPage(parent);
}

// Opens the new-case popup over the window, without waiting. Its choices
// go through the navigation panel like the panel's own options.
ForensicCasePopUpDlg* ShowForensicCasePopup(MainWindow* window)
{
    auto* popup = new ForensicCasePopUpDlg(PageTheme::CurrentPageId(), window);
    QObject::connect(popup, &ForensicCasePopUpDlg::CreateCaseChosen, window, [window] {
        if (window->NavigationPanel())
            window->NavigationPanel()->OnCreateForensicImageClicked();
    });
    QObject::connect(popup, &ForensicCasePopUpDlg::LoadCaseChosen, window, [window] {
        if (window->NavigationPanel())
            window->NavigationPanel()->OnForensicLoadImageClicked();
    });
    CenterWidgetInRect(popup, window->geometry());
    popup->show();
    popup->raise();
    return popup;
}

// Once per run of the program, a moment after the floating panels came up
// (the splash window's pop-up pause).
void OpenForensicCasePopupOnce(MainWindow* window)
{
    static bool opened = false;
    if (opened || gApp.nProductCode != kProductDataRecovery)
        return;
    opened = true;
    QPointer<MainWindow> target = window;
    QTimer::singleShot(600, window, [target] {
        if (target)
            ShowForensicCasePopup(target);
    });
}
