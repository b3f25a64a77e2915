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
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellTables.h"


namespace {

class ForensicSettingsPage final : public HostedPage<ForensicHashSettingsWdgt> {
public:
    explicit ForensicSettingsPage(QWidget* parent) : HostedPage(ShellTables::kForensicHashSettings, parent)
    {
        SetMaximizeOnly(HostedWidget()->MaximizedSpacerLabel);
        SetTheme({&ForensicHashSettingsWdgt::ApplyPalette, &ForensicHashSettingsWdgt::ApplyImages},
                 {&ForensicHashSettingsWdgt::ApplyPalette, &ForensicHashSettingsWdgt::ApplyImages,
                  &ForensicHashSettingsWdgt::ApplyCheckBoxStyle});
        AddStep("LoadSettings", &ForensicHashSettingsWdgt::LoadSettings);
    }
};

class CalculateHashPage final : public HostedPage<ForensicCalculateHashWdgt> {
public:
    explicit CalculateHashPage(QWidget* parent) : HostedPage(ShellTables::kForensicCalculateHash, parent)
    {
        AddCheck("ForensicCalculateHashWdgt::HasSelectedPaths",
                 [](ForensicCalculateHashWdgt* page) { return !page->GetSelectedPaths().isEmpty(); });
        SetTheme({&ForensicCalculateHashWdgt::ApplyPalette, &ForensicCalculateHashWdgt::ApplyBrowseButtonPalette},
                 {&ForensicCalculateHashWdgt::ApplyPalette, &ForensicCalculateHashWdgt::ApplyImages,
                  &ForensicCalculateHashWdgt::ApplyTreeStyle});
        AddStep("ClearFileList", &ForensicCalculateHashWdgt::ClearFileList);
    }
};

class HashResultPage final : public HostedPage<ForensicHashResultWdgt> {
public:
    explicit HashResultPage(QWidget* parent) : HostedPage(ShellTables::kForensicHashResult, parent)
    {
        ForensicHashResultWdgt* page = HostedWidget();
        // The chosen paths are the Create Hash page's list at the start.
        page->SetPathSource([this]() -> QStringList {
            MainWindow* w = hostedpage::WindowOf(this);
            // A Create Hash page not made yet has chosen nothing.
            ShellPage* source = w ? w->ExistingPage(ShellTables::kForensicCalculateHash) : nullptr;
            auto* calculate = source ? source->findChild<ForensicCalculateHashWdgt*>() : nullptr;
            return calculate ? calculate->GetSelectedPaths() : QStringList();
        });
        // The navigation panel's options stay off after a run (until Back);
        // the bar takes its Save mode.
        FollowJob(&ForensicHashResultWdgt::HashingRunning, &ForensicHashResultWdgt::ProgressMaximum,
                  &ForensicHashResultWdgt::ProgressValue, &ForensicHashResultWdgt::OnStop,
                  [](MainWindow* w, CustomScanWidget*) { w->SetBarMode(23); });
        AddPanelMove(&ForensicHashResultWdgt::BackRequested, &CustomRecoveryOptionWidget::BackToForensicCalculateHashPage);
        SetTheme({&ForensicHashResultWdgt::ApplyPalette},
                 {&ForensicHashResultWdgt::ApplyPalette, &ForensicHashResultWdgt::ApplyTableStyle,
                  &ForensicHashResultWdgt::ApplyTreeStyle, &ForensicHashResultWdgt::ApplyButtonStyle});
        SetExitPrompt([page] { return page->ConfirmExit(); });
        AddStep("StartHashing", &ForensicHashResultWdgt::StartHashing);
        AddStep("ClearResults", &ForensicHashResultWdgt::ClearResults);
        AddStep("OnSaveHashList", &ForensicHashResultWdgt::OnSaveHashList);
    }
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
