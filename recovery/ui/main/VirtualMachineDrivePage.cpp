// Page 14 in the main window's page interface: the partitions of the
// virtual-machine disk, with its steps and the action bar's checks.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/main/VirtualMachineDriveWindow.h"


namespace {

class VirtualMachineDrivePage final : public HostedPage<VirtualMachineDriveWindow> {
public:
    explicit VirtualMachineDrivePage(QWidget* parent) : HostedPage(ShellTables::kVirtualMachineDrive, parent)
    {
        VirtualMachineDriveWindow* page = HostedWidget();
        page->SetBackStep([] {
            if (MainWindow* w = gApp.pMainWindow)
                if (CustomRecoveryOptionWidget* panel = w->NavigationPanel())
                    panel->RunFlow("BackToVirtualMachinePage");
        });
        // A second page of the kind leaves the first one's checks in place.
        if (!PageChecks::IsInstalled("VirtualMachineDriveWindow::CheckPartitionSelected")) {
            AddCheck("VirtualMachineDriveWindow::CheckPartitionSelected",
                     &VirtualMachineDriveWindow::CheckPartitionSelected);
            AddCheck("VirtualMachineDriveWindow::ListsSelectedDisk", &VirtualMachineDriveWindow::ListsSelectedDisk);
        }
        SetTheme({&VirtualMachineDriveWindow::ApplyPalette},
                 {&VirtualMachineDriveWindow::ApplyButtonStyle, &VirtualMachineDriveWindow::ApplyPalette,
                  &VirtualMachineDriveWindow::ApplyTreeStyle});
        // The close prompts: the close question, then the offer and the exit.
        SetExitPrompt([page] { return hostedpage::ConfirmToolPageExit(page, page, "VirtualMachineDriveWindow"); });
        AddStep("SetPageId", [page](const QString& argument) { page->SetPageId(argument.toInt()); });
        AddStep("ApplyTreeStyle", &VirtualMachineDriveWindow::ApplyTreeStyle);
        AddStep("OpenSelectedImage", [page](const QString&) { page->OpenSelectedImage(); });
        AddStep("ClearSelection", &VirtualMachineDriveWindow::ClearSelection);
        AddStep("SetImagePath", [page](const QString& argument) { page->SetImagePath(argument); });
        AddStep("ResetForNewImage", &VirtualMachineDriveWindow::ResetForNewImage);
    }
};

} // namespace

ShellPage* MakeVirtualMachineDrivePage(QWidget* parent)
{
    return new VirtualMachineDrivePage(parent);
}
