// Page 10 in the main window's page interface: the disk choice of the
// lost-partition search, with its steps and the action bar's check.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/LostVolumeSearchWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellTables.h"


namespace {

class LostVolumeSearchPage final : public HostedPage<LostVolumeSearchWdgt> {
public:
    explicit LostVolumeSearchPage(QWidget* parent) : HostedPage(ShellTables::kLostVolumeSearch, parent)
    {
        HostedWidget()->SetBackStep([] {
            if (MainWindow* w = gApp.pMainWindow)
                if (CustomRecoveryOptionWidget* panel = w->NavigationPanel())
                    panel->RunFlow("BackToRecoverFromPage");
        });
        // A second page of the kind leaves the first one's check in place.
        if (!PageChecks::IsInstalled("LostVolumeSearchWdgt::CheckSourceSelected"))
            AddCheck("LostVolumeSearchWdgt::CheckSourceSelected",
                     [](LostVolumeSearchWdgt* page) { return page->CheckSourceSelected(page); });
        const auto theme = {&LostVolumeSearchWdgt::ApplyButtonStyle, &LostVolumeSearchWdgt::ApplyPalette,
                            &LostVolumeSearchWdgt::ApplyScrollBarStyle};
        SetTheme(theme, theme);
        AddStep("LoadDiskList", &LostVolumeSearchWdgt::LoadDiskList);
        AddStep("RefreshDiskList", &LostVolumeSearchWdgt::LoadDiskList);
        AddStep("ClearSelection", &LostVolumeSearchWdgt::ClearSelection);
        AddStep("OnDriveRefresh", &LostVolumeSearchWdgt::OnDriveRefresh);
    }
};

} // namespace

ShellPage* MakeLostVolumeSearchPage(QWidget* parent)
{
    return new LostVolumeSearchPage(parent);
}
