// Page 11 in the main window's page interface: the partition page of the
// lost-partition search, with its steps and the action bar's two checks.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/main/DriveListCleanup.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/main/ToolPageExit.h"
#include "recovery/scanthreads/LostPartitionFile.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The window a page is made in (its parents are in place when it is made);
// without one, the program's main window.
MainWindow* LostVolumePageWindowOf(QWidget* page)
{
    if (auto* window = qobject_cast<MainWindow*>(page->window()))
        return window;
    return gApp.pMainWindow;
}

class LostVolumeScanPage final : public ShellPage {
public:
    explicit LostVolumeScanPage(QWidget* parent) : ShellPage(ShellTables::kLostVolumeScan, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new LostVolumeScanWdgt(this);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
        QPointer<LostVolumeScanWdgt> page = m_page;
        // The search's progress on the action bar's round gauge; its Stop
        // button asks to stop the search.
        if (MainWindow* window = LostVolumePageWindowOf(this)) {
            if (CustomScanWidget* bar = window->ActionBar()) {
                QPointer<CustomScanWidget> b = bar;
                QPointer<MainWindow> w = window;
                connect(m_page, &LostVolumeScanWdgt::SearchRunning, this, [b, w, page](bool running) {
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
                connect(m_page, &LostVolumeScanWdgt::ProgressMaximum, this, [b](ulong value) {
                    if (b && b->ProgressGauge())
                        b->ProgressGauge()->setRange(0, double(value));
                });
                connect(m_page, &LostVolumeScanWdgt::ProgressValue, this, [b](ulong value) {
                    if (b && b->ProgressGauge())
                        b->ProgressGauge()->setValue(double(value));
                });
                connect(bar->StopButtonOnOther(), &QPushButton::clicked, m_page, &LostVolumeScanWdgt::OnStop);
                // The back button: the found drives go (by the flow the page
                // serves), then the panel goes back.
                connect(m_page, &LostVolumeScanWdgt::BackRequested, this, [w, page](bool remove, const QString& step) {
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
        if (!PageChecks::IsInstalled("LostVolumeScanWdgt::CheckPartitionSelected")) {
            m_ownsChecks = true;
            PageChecks::Install("LostVolumeScanWdgt::CheckPartitionSelected",
                                [page] { return page && page->CheckPartitionSelected(); });
            PageChecks::Install("LostVolumeScanWdgt::CheckScannablePartition",
                                [page] { return page && page->CheckScannablePartition(); });
        }
    }
    ~LostVolumeScanPage() override
    {
        if (m_ownsChecks) {
            PageChecks::Remove("LostVolumeScanWdgt::CheckPartitionSelected");
            PageChecks::Remove("LostVolumeScanWdgt::CheckScannablePartition");
        }
    }
    void ApplyPageTheme() override { m_page->ApplyPageTheme(); }
    void ApplyFullTheme() override { m_page->ApplyPageTheme(); }
    // The close prompts: the save question while found partitions are unsaved.
    bool ConfirmExit() override
    {
        bool found = false;
        for (const DriveNode* n = gApp.pDriveListHead; n && !found; n = n->next)
            found = lostpart::IsFoundPartitionKind(n->kind);
        ToolPageExit::Plan plan;
        plan.page = m_page;
        plan.promptParent = m_page;
        plan.context = "LostVolumeScanWdgt";
        plan.saveFirst = found && !gApp.bLostVolumeScanSaved;
        QPointer<LostVolumeScanWdgt> page = m_page;
        plan.save = [page] { return page && page->SaveLostPartitionScanInfo(); };
        ToolPageExit::Confirm(plan);
        return false; // only the exit operation ends the program
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("StartSearch"))
            m_page->StartSearch();
        else if (operation == QLatin1String("InitPage"))
            m_page->InitPage();
        else if (operation == QLatin1String("OnStop"))
            m_page->OnStop();
        else if (operation == QLatin1String("SetPageId"))
            m_page->SetPageId(argument.toUInt());
        else if (operation == QLatin1String("LoadLostPartitionScanFile"))
            m_page->LoadLostPartitionScanInfo(argument);
    }

private:
    LostVolumeScanWdgt* m_page = nullptr;
    bool m_ownsChecks = false;
};

} // namespace

ShellPage* MakeLostVolumeScanPage(QWidget* parent)
{
    return new LostVolumeScanPage(parent);
}
