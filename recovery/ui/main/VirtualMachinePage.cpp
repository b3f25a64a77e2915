// Page 13 in the main window's page interface: the virtual-machine image
// list, its folder search on the action bar's gauge and Stop button, and the
// Mount check that hands the selected image to page 14.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/main/ToolPageExit.h"
#include "recovery/ui/main/VirtualMachineWindow.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"

#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The window a page is made in (its parents are in place when it is made);
// without one, the program's main window.
MainWindow* VirtualMachinePageWindowOf(QWidget* page)
{
    if (auto* window = qobject_cast<MainWindow*>(page->window()))
        return window;
    return gApp.pMainWindow;
}

class VirtualMachinePage final : public ShellPage {
public:
    explicit VirtualMachinePage(QWidget* parent) : ShellPage(ShellTables::kVirtualMachine, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new VirtualMachineWindow(this);
        m_page->setWindowFlags(Qt::Widget);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
        // A mounted image goes to the virtual disk partitions page.
        m_page->SetMountReceiver([](const QString& path) {
            if (MainWindow* w = gApp.pMainWindow)
                if (ShellPage* drive = w->Page(ShellTables::kVirtualMachineDrive)) {
                    drive->RunStep(QStringLiteral("ResetForNewImage"), QString());
                    drive->RunStep(QStringLiteral("SetImagePath"), path);
                }
        });
        if (MainWindow* window = VirtualMachinePageWindowOf(this)) {
            if (CustomScanWidget* bar = window->ActionBar()) {
                QPointer<CustomScanWidget> b = bar;
                QPointer<MainWindow> w = window;
                connect(m_page, &VirtualMachineWindow::SearchRunning, this, [b, w](bool running) {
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
                connect(bar->StopButtonOnOther(), &QPushButton::clicked, m_page, &VirtualMachineWindow::OnStop);
            }
        }
        QPointer<VirtualMachineWindow> page = m_page;
        if (!PageChecks::IsInstalled("VirtualMachineWindow::MountSelectedImage")) {
            m_ownsCheck = true;
            PageChecks::Install("VirtualMachineWindow::MountSelectedImage",
                                [page] { return page && page->MountSelectedImage(); });
        }
    }
    ~VirtualMachinePage() override
    {
        if (m_ownsCheck)
            PageChecks::Remove("VirtualMachineWindow::MountSelectedImage");
    }
    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyImages();
    }
    void ApplyFullTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyButtonStyle();
        m_page->ApplyTreeStyle();
        m_page->ApplyItemIcons();
        m_page->ApplyImages();
    }
    // The close prompts: refused while the image search runs; no question
    // when the image list is empty.
    bool ConfirmExit() override
    {
        if (m_page->SearchThread().isRunning()) {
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
        plan.page = m_page;
        plan.promptParent = m_page;
        plan.context = "VirtualMachineWindow";
        plan.askClose = m_page->ImageList() && m_page->ImageList()->topLevelItemCount() > 0;
        ToolPageExit::Confirm(plan);
        return false; // only the exit operation ends the program
    }

private:
    VirtualMachineWindow* m_page = nullptr;
    bool m_ownsCheck = false;
};

} // namespace

ShellPage* MakeVirtualMachinePage(QWidget* parent)
{
    return new VirtualMachinePage(parent);
}
