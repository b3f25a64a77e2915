// Page 11 in the main window's page interface: the partition page of the
// lost-partition search, with its steps and the action bar's two checks.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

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
