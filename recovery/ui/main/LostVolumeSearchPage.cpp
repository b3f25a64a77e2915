// Page 10 in the main window's page interface: the disk choice of the
// lost-partition search, with its steps and the action bar's check.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/LostVolumeSearchWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

class LostVolumeSearchPage final : public ShellPage {
public:
    explicit LostVolumeSearchPage(QWidget* parent) : ShellPage(ShellTables::kLostVolumeSearch, parent)
    {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new LostVolumeSearchWdgt(this);
        m_page->setWindowFlags(Qt::Widget);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
        m_page->SetBackStep([] {
            if (MainWindow* w = gApp.pMainWindow)
                if (CustomRecoveryOptionWidget* panel = w->NavigationPanel())
                    panel->RunFlow("BackToRecoverFromPage");
        });
        QPointer<LostVolumeSearchWdgt> page = m_page;
        if (!PageChecks::IsInstalled("LostVolumeSearchWdgt::CheckSourceSelected")) {
            m_ownsCheck = true;
            PageChecks::Install("LostVolumeSearchWdgt::CheckSourceSelected",
                                [page] { return page && page->CheckSourceSelected(page); });
        }
    }
    ~LostVolumeSearchPage() override
    {
        if (m_ownsCheck)
            PageChecks::Remove("LostVolumeSearchWdgt::CheckSourceSelected");
    }
    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->ApplyButtonStyle();
        m_page->ApplyPalette();
        m_page->ApplyScrollBarStyle();
    }
    void ApplyFullTheme() override { ApplyPageTheme(); }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("LoadDiskList") || operation == QLatin1String("RefreshDiskList"))
            m_page->LoadDiskList();
        else if (operation == QLatin1String("ClearSelection"))
            m_page->ClearSelection();
        else if (operation == QLatin1String("OnDriveRefresh"))
            m_page->OnDriveRefresh();
    }

private:
    LostVolumeSearchWdgt* m_page = nullptr;
    bool m_ownsCheck = false;
};

} // namespace

ShellPage* MakeLostVolumeSearchPage(QWidget* parent)
{
    return new LostVolumeSearchPage(parent);
}
