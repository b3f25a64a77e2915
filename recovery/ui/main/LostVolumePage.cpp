// Page 11 in the main window's page interface: the partition page of the
// lost-partition search, with its steps and the action bar's two checks.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/main/DriveListCleanup.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/main/ToolPageExit.h"
#include "recovery/scanthreads/LostPartitionFile.h"

#include <QPointer>
#include <QPushButton>

namespace {

class LostVolumeScanPage final : public HostedPage<LostVolumeScanWdgt> {
public:
    explicit LostVolumeScanPage(QWidget* parent) : HostedPage(ShellTables::kLostVolumeScan, parent)
    {
        // The page has no spacer of its own: the shell's placeholder stays the
        // widget a maximized window shows.
        SetMaximizeOnly(ShellPage::MaximizeOnlyWidget());
        LostVolumeScanWdgt* widget = HostedWidget();
        QPointer<LostVolumeScanWdgt> page = widget;
        // The search's progress on the action bar's round gauge; its Stop
        // button asks to stop the search.
        if (MainWindow* window = hostedpage::WindowOf(this)) {
            if (CustomScanWidget* bar = window->ActionBar()) {
                QPointer<CustomScanWidget> b = bar;
                QPointer<MainWindow> w = window;
                connect(widget, &LostVolumeScanWdgt::SearchRunning, this, [b, w, page](bool running) {
                    if (!b || !w || !page)
                        return;
                    const uint32_t id = page->GetPageId();
                    if (running) {
                        b->SetProgressMode(id == 22 ? 27 : 16, id);
                        b->ProgressFrame()->show();
                        b->RoundButton()->hide();
                        if (QRoundProgressBar* g = b->ProgressGauge()) {
                            g->setRange(0, 100);
                            g->setValue(0);
                        }
                        b->StopButtonOnOther()->show();
                    } else {
                        b->ProgressFrame()->hide();
                        b->StopButtonOnOther()->hide();
                        const int mode = id == 6 ? 7 : id == 12 ? 10 : id == 4 ? 8 : id == 14 ? 13 : id == 16 ? 19
                                                                                   : id == 22 ? 26 : 6;
                        w->SetBarMode(mode);
                    }
                });
                connect(widget, &LostVolumeScanWdgt::ProgressMaximum, this, [b](ulong value) {
                    if (b && b->ProgressGauge())
                        b->ProgressGauge()->setRange(0, double(value));
                });
                connect(widget, &LostVolumeScanWdgt::ProgressValue, this, [b](ulong value) {
                    if (b && b->ProgressGauge())
                        b->ProgressGauge()->setValue(double(value));
                });
                connect(bar->StopButtonOnOther(), &QPushButton::clicked, widget, &LostVolumeScanWdgt::OnStop);
                // The back button: the found drives go (by the flow the page
                // serves), then the panel goes back.
                connect(widget, &LostVolumeScanWdgt::BackRequested, this, [w, page](bool remove, const QString& step) {
                    if (!w || !page)
                        return;
                    if (remove) {
                        const uint32_t id = page->GetPageId();
                        RemoveGlobalDriveNodes(id == 12   ? DriveCleanup::ImageAndVirtualDrives
                                               : id == 22 ? DriveCleanup::ImageFileDrives
                                                          : DriveCleanup::AddedDrives);
                    }
                    if (CustomRecoveryOptionWidget* panel = w->NavigationPanel())
                        panel->RunFlow(step.toLatin1().constData());
                });
            }
        }
        // A second page of the kind leaves the first one's checks in place.
        if (!PageChecks::IsInstalled("LostVolumeScanWdgt::CheckPartitionSelected")) {
            AddCheck("LostVolumeScanWdgt::CheckPartitionSelected", &LostVolumeScanWdgt::CheckPartitionSelected);
            AddCheck("LostVolumeScanWdgt::CheckScannablePartition", &LostVolumeScanWdgt::CheckScannablePartition);
        }
        SetTheme({&LostVolumeScanWdgt::ApplyPageTheme}, {&LostVolumeScanWdgt::ApplyPageTheme});
        // The close prompts: the save question while found partitions are unsaved.
        SetExitPrompt([page] {
            bool found = false;
            for (const DriveNode* n = gApp.pDriveListHead; n && !found; n = n->next)
                found = lostpart::IsFoundPartitionKind(n->kind);
            ToolPageExit::Plan plan;
            plan.page = page;
            plan.promptParent = page;
            plan.context = "LostVolumeScanWdgt";
            plan.saveFirst = found && !gApp.bLostVolumeScanSaved;
            plan.save = [page] { return page && page->SaveLostPartitionScanInfo(); };
            ToolPageExit::Confirm(plan);
            return false; // only the exit operation ends the program
        });
        AddStep("StartSearch", &LostVolumeScanWdgt::StartSearch);
        AddStep("InitPage", &LostVolumeScanWdgt::InitPage);
        AddStep("OnStop", &LostVolumeScanWdgt::OnStop);
        AddStep("SetPageId", [widget](const QString& argument) { widget->SetPageId(argument.toUInt()); });
        AddStep("LoadLostPartitionScanFile",
                [widget](const QString& argument) { widget->LoadLostPartitionScanInfo(argument); });
    }
};

} // namespace

ShellPage* MakeLostVolumeScanPage(QWidget* parent)
{
    return new LostVolumeScanPage(parent);
}
