// Pages 15 and 16 (the RAID home page and the rebuilt set's partitions) in
// the main window's page interface: the window's steps onto the pages'
// members, the build dialog the action bar opens from page 15, page 16's
// close prompts, and the RAID dialogs' steps onto the navigation panel.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/raid/RAIDBuildDialog.h"
#include "recovery/ui/raid/RAIDPages.h"
#include "recovery/ui/raid/RaidUiState.h"
#include "recovery/ui/theme/StyleSheets.h"


namespace {

// The dialogs' ways on, through the main window's navigation panel.
void InstallRaidSteps()
{
    RaidUiState& state = RaidUi();
    state.mainWindowRect = [] {
        if (QWidget* w = gApp.pMainWindow)
            return w->frameGeometry();
        return QRect();
    };
    state.showRecoveryPage = [] {
        MainWindow* w = gApp.pMainWindow;
        if (!w)
            return;
        ShellPage* page = w->ExistingPage(ShellTables::kRaidRecovery);
        if (page && page->isVisible())
            page->RunStep(QStringLiteral("RefreshPartitionList"), QString());
        else if (CustomRecoveryOptionWidget* panel = w->NavigationPanel())
            panel->NextToRAIDRecoveryPage();
    };
    state.backToMainPage = [] {
        if (MainWindow* w = gApp.pMainWindow)
            if (CustomRecoveryOptionWidget* panel = w->NavigationPanel())
                panel->BackToRAIDMainPage();
    };
}

class RaidMainPage final : public HostedPage<RAIDMainPageWdgt> {
public:
    explicit RaidMainPage(QWidget* parent) : HostedPage(ShellTables::kRaidMain, parent)
    {
        InstallRaidSteps();
        SetTheme({&RAIDMainPageWdgt::ApplyTheme}, {&RAIDMainPageWdgt::ApplyTheme});
        // The action bar's Next: the build dialog, modally over the window.
        AddStep("RunBuildDialog", [](const QString&) {
            auto* dialog = new RAIDBuildDialog(PageTheme::CurrentPageId(), nullptr);
            CenterWidgetInRect(dialog, RaidMainRect());
            dialog->exec();
            dialog->deleteLater();
        });
    }
};

class RaidRecoveryPage final : public HostedPage<RAIDRecovery> {
public:
    explicit RaidRecoveryPage(QWidget* parent) : HostedPage(ShellTables::kRaidRecovery, parent)
    {
        RAIDRecovery* page = HostedWidget();
        InstallRaidSteps();
        SetTheme({&RAIDRecovery::ApplyButtonStyle},
                 {&RAIDRecovery::ApplyButtonStyle, &RAIDRecovery::ApplyRoundButtonStyle, &RAIDRecovery::ApplyTreeStyle});
        AddStep("RefreshPartitionList", &RAIDRecovery::RefreshPartitionList);
        // The close question (no parent), then the offer and the exit.
        SetExitPrompt([page] { return hostedpage::ConfirmToolPageExit(page, nullptr, "RAIDRecovery"); });
    }
};

} // namespace

ShellPage* MakeRaidMainPage(QWidget* parent)
{
    return new RaidMainPage(parent);
}

ShellPage* MakeRaidRecoveryPage(QWidget* parent)
{
    return new RaidRecoveryPage(parent);
}
