// The pages whose own work has landed, each wrapped in the main window's page
// interface: the wrapper maps the window's named operations and theme steps
// onto the page's members.
#include "recovery/ui/dialogs/settings/GeneralWdgt.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

class GeneralPage final : public ShellPage {
public:
    explicit GeneralPage(QWidget* parent) : ShellPage(ShellTables::kGeneral, parent)
    {
        // The wrapper's own caption gives way to the page.
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        m_page = new GeneralWdgt(this);
        delete layout();
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_page);
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->SetTextPalette();
        m_page->SetSeparatorImages();
    }
    void ApplyFullTheme() override
    {
        ApplyPageTheme();
        m_page->SetComboBoxStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("LoadSettings"))
            m_page->LoadSettings();
        else if (operation == QLatin1String("RunAutoUpdateCheck"))
            m_page->RunAutoUpdateCheck();
    }

private:
    GeneralWdgt* m_page = nullptr;
};

} // namespace

ShellPage* MakeGeneralPage(QWidget* parent)
{
    return new GeneralPage(parent);
}
