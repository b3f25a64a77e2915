// Page 14 in the main window's page interface: the partitions of the
// virtual-machine disk, with its steps and the action bar's checks.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/main/ToolPageExit.h"
#include "recovery/ui/main/VirtualMachineDriveWindow.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

class VirtualMachineDrivePage final : public ShellPage {
public:
    explicit VirtualMachineDrivePage(QWidget* parent) : ShellPage(ShellTables::kVirtualMachineDrive, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new VirtualMachineDriveWindow(this);
        m_page->setWindowFlags(Qt::Widget);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
        m_page->SetBackStep([] {
            if (MainWindow* w = gApp.pMainWindow)
                if (CustomRecoveryOptionWidget* panel = w->NavigationPanel())
                    panel->RunFlow("BackToVirtualMachinePage");
        });
        QPointer<VirtualMachineDriveWindow> page = m_page;
        if (!PageChecks::IsInstalled("VirtualMachineDriveWindow::CheckPartitionSelected")) {
            m_ownsChecks = true;
            PageChecks::Install("VirtualMachineDriveWindow::CheckPartitionSelected",
                                [page] { return page && page->CheckPartitionSelected(); });
            PageChecks::Install("VirtualMachineDriveWindow::ListsSelectedDisk",
                                [page] { return page && page->ListsSelectedDisk(); });
        }
    }
    ~VirtualMachineDrivePage() override
    {
        if (m_ownsChecks) {
            PageChecks::Remove("VirtualMachineDriveWindow::CheckPartitionSelected");
            PageChecks::Remove("VirtualMachineDriveWindow::ListsSelectedDisk");
        }
    }
    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyButtonStyle();
        m_page->ApplyPalette();
        m_page->ApplyTreeStyle();
    }
    // The close prompts: the close question, then the offer and the exit.
    bool ConfirmExit() override
    {
        ToolPageExit::Plan plan;
        plan.page = m_page;
        plan.promptParent = m_page;
        plan.context = "VirtualMachineDriveWindow";
        ToolPageExit::Confirm(plan);
        return false; // only the exit operation ends the program
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("SetPageId"))
            m_page->SetPageId(argument.toInt());
        else if (operation == QLatin1String("ApplyTreeStyle"))
            m_page->ApplyTreeStyle();
        else if (operation == QLatin1String("OpenSelectedImage"))
            m_page->OpenSelectedImage();
        else if (operation == QLatin1String("ClearSelection"))
            m_page->ClearSelection();
        else if (operation == QLatin1String("SetImagePath"))
            m_page->SetImagePath(argument);
        else if (operation == QLatin1String("ResetForNewImage"))
            m_page->ResetForNewImage();
    }

private:
    VirtualMachineDriveWindow* m_page = nullptr;
    bool m_ownsChecks = false;
};

} // namespace

ShellPage* MakeVirtualMachineDrivePage(QWidget* parent)
{
    return new VirtualMachineDrivePage(parent);
}
