// Pages 15 and 16 (the RAID home page and the rebuilt set's partitions) in
// the main window's page interface: the window's steps onto the pages'
// members, the build dialog the action bar opens from page 15, page 16's
// close prompts, and the RAID dialogs' steps onto the navigation panel.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/main/ToolPageExit.h"
#include "recovery/ui/raid/RAIDBuildDialog.h"
#include "recovery/ui/raid/RAIDPages.h"
#include "recovery/ui/raid/RaidUiState.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

template <class Page> Page* HostRaidPage(ShellPage* shell)
{
    for (QWidget* child : shell->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    auto* page = new Page(shell);
    page->setWindowFlags(Qt::Widget);
    delete shell->layout();
    auto* box = new QVBoxLayout(shell);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(page);
    return page;
}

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

class RaidMainPage final : public ShellPage {
public:
    explicit RaidMainPage(QWidget* parent) : ShellPage(ShellTables::kRaidMain, parent)
    {
        m_page = HostRaidPage<RAIDMainPageWdgt>(this);
        InstallRaidSteps();
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyTheme(); }
    void ApplyFullTheme() override { m_page->ApplyTheme(); }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("RunBuildDialog"))
            RunBuildDialog();
    }

private:
    // The action bar's Next: the build dialog, modally over the window.
    void RunBuildDialog()
    {
        auto* dialog = new RAIDBuildDialog(PageTheme::CurrentPageId(), nullptr);
        CenterWidgetInRect(dialog, RaidMainRect());
        dialog->exec();
        dialog->deleteLater();
    }

    RAIDMainPageWdgt* m_page = nullptr;
};

class RaidRecoveryPage final : public ShellPage {
public:
    explicit RaidRecoveryPage(QWidget* parent) : ShellPage(ShellTables::kRaidRecovery, parent)
    {
        m_page = HostRaidPage<RAIDRecovery>(this);
        InstallRaidSteps();
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyButtonStyle(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyButtonStyle();
        m_page->ApplyRoundButtonStyle();
        m_page->ApplyTreeStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("RefreshPartitionList"))
            m_page->RefreshPartitionList();
    }
    // The close question (no parent), then the offer and the exit.
    bool ConfirmExit() override
    {
        ToolPageExit::Plan plan;
        plan.page = m_page;
        plan.context = "RAIDRecovery";
        ToolPageExit::Confirm(plan);
        return false; // only the exit operation ends the program
    }

private:
    RAIDRecovery* m_page = nullptr;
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
