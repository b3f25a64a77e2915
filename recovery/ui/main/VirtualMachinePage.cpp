// Page 13 in the main window's page interface: the virtual-machine image
// list, its folder search on the action bar's gauge and Stop button, and the
// Mount check that hands the selected image to page 14.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/main/ToolPageExit.h"
#include "recovery/ui/main/VirtualMachineWindow.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"

#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class VirtualMachinePage final : public HostedPage<VirtualMachineWindow> {
public:
    explicit VirtualMachinePage(QWidget* parent) : HostedPage(ShellTables::kVirtualMachine, parent)
    {
        VirtualMachineWindow* page = HostedWidget();
        // A mounted image goes to the virtual disk partitions page.
        page->SetMountReceiver([](const QString& path) {
            if (MainWindow* w = gApp.pMainWindow)
                if (ShellPage* drive = w->Page(ShellTables::kVirtualMachineDrive)) {
                    drive->RunStep(QStringLiteral("ResetForNewImage"), QString());
                    drive->RunStep(QStringLiteral("SetImagePath"), path);
                }
        });
        if (MainWindow* window = hostedpage::WindowOf(this)) {
            if (CustomScanWidget* bar = window->ActionBar()) {
                QPointer<CustomScanWidget> b = bar;
                QPointer<MainWindow> w = window;
                connect(page, &VirtualMachineWindow::SearchRunning, this, [b, w](bool running) {
                    if (!b || !w)
                        return;
                    if (running) {
                        b->SetProgressMode(17, ShellTables::kVirtualMachine);
                        b->ProgressFrame()->show();
                        b->RoundButton()->hide();
                        if (QRoundProgressBar* g = b->ProgressGauge()) {
                            g->setRange(0, 100000);
                            g->setValue(0);
                        }
                        b->StopButtonOnOther()->show();
                    } else {
                        b->ProgressFrame()->hide();
                        b->StopButtonOnOther()->hide();
                        w->SetBarMode(12);
                    }
                });
                connect(bar->StopButtonOnOther(), &QPushButton::clicked, page, &VirtualMachineWindow::OnStop);
            }
        }
        // A second page of the kind leaves the first one's check in place.
        if (!PageChecks::IsInstalled("VirtualMachineWindow::MountSelectedImage"))
            AddCheck("VirtualMachineWindow::MountSelectedImage", &VirtualMachineWindow::MountSelectedImage);
        SetTheme({&VirtualMachineWindow::ApplyPalette, &VirtualMachineWindow::ApplyImages},
                 {&VirtualMachineWindow::ApplyPalette, &VirtualMachineWindow::ApplyButtonStyle,
                  &VirtualMachineWindow::ApplyTreeStyle, &VirtualMachineWindow::ApplyItemIcons,
                  &VirtualMachineWindow::ApplyImages});
        // The close prompts: refused while the image search runs; no question
        // when the image list is empty.
        SetExitPrompt([page] {
            if (page->SearchThread().isRunning()) {
                // The search goes on: the action bar keeps its running look.
                if (MainWindow* w = gApp.pMainWindow)
                    if (CustomScanWidget* b = w->ActionBar()) {
                        b->SetProgressMode(17, ShellTables::kVirtualMachine);
                        b->ProgressFrame()->show();
                        b->StopButtonOnOther()->show();
                        b->RoundButton()->hide();
                        b->PauseButton()->hide();
                        b->StopButtonOnResult()->hide();
                    }
                return false;
            }
            ToolPageExit::Plan plan;
            plan.page = page;
            plan.promptParent = page;
            plan.context = "VirtualMachineWindow";
            plan.askClose = page->ImageList() && page->ImageList()->topLevelItemCount() > 0;
            ToolPageExit::Confirm(plan);
            return false; // only the exit operation ends the program
        });
    }
};

} // namespace

ShellPage* MakeVirtualMachinePage(QWidget* parent)
{
    return new VirtualMachinePage(parent);
}
