// Pages 19, 22, 27 and 28 (Load Case, the case disk image, find and verify
// by hash) in the main window's page interface: the window's steps onto the
// pages' members, the action bar's checks, and the hand-over to the
// navigation panel after an analysis.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/forensiccase/ForensicDiskImageWdgt.h"
#include "recovery/ui/forensiccase/ForensicLoadImageWdgt.h"
#include "recovery/ui/forensiccase/HashLookupPages.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

template <class Page> Page* HostCasePage(ShellPage* shell)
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

CustomRecoveryOptionWidget* PanelOf(QWidget* w)
{
    auto* window = qobject_cast<MainWindow*>(w->window());
    if (!window)
        window = gApp.pMainWindow;
    return window ? window->NavigationPanel() : nullptr;
}

class LoadCasePage final : public ShellPage {
public:
    explicit LoadCasePage(QWidget* parent) : ShellPage(ShellTables::kForensicLoadImage, parent)
    {
        m_page = HostCasePage<ForensicLoadImageWdgt>(this);
        QPointer<ForensicLoadImageWdgt> page = m_page;
        PageChecks::Install("ForensicLoadImageWdgt::HasImages", [page] { return page && page->HasImages(); });
        PageChecks::Install("ForensicLoadImageWdgt::CheckInvalidImage",
                            [page] { return page && page->CheckInvalidImage(); });
        connect(m_page, &ForensicLoadImageWdgt::DiskImageAnalysed, this, [this] {
            if (CustomRecoveryOptionWidget* panel = PanelOf(this))
                panel->NextToForensicDiskImagePage();
        });
        connect(m_page, &ForensicLoadImageWdgt::VolumeImageAnalysed, this, [this] {
            if (CustomRecoveryOptionWidget* panel = PanelOf(this))
                panel->SwitchToScanResultPageAndScan();
        });
    }
    ~LoadCasePage() override
    {
        PageChecks::Remove("ForensicLoadImageWdgt::HasImages");
        PageChecks::Remove("ForensicLoadImageWdgt::CheckInvalidImage");
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyLabelPalette();
    }
    void ApplyFullTheme() override
    {
        m_page->ApplyTreeStyle();
        m_page->ApplyItemColors();
        m_page->ApplyPalette();
        m_page->ApplyTableStyle();
        m_page->ApplyButtonImages();
        m_page->SetDeepScanSliderStyle(0);
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("AnalyzeImages"))
            m_page->AnalyzeImages();
        else if (operation == QLatin1String("ResetImageParser"))
            m_page->ResetImageParser();
    }

private:
    ForensicLoadImageWdgt* m_page = nullptr;
};

class CaseDiskImagePage final : public ShellPage {
public:
    explicit CaseDiskImagePage(QWidget* parent) : ShellPage(ShellTables::kForensicDiskImage, parent)
    {
        m_page = HostCasePage<ForensicDiskImageWdgt>(this);
        QPointer<ForensicDiskImageWdgt> page = m_page;
        PageChecks::Install("ForensicDiskImageWdgt::CheckSourceSelected",
                            [page] { return page && page->CheckSourceSelected(); });
        PageChecks::Install("ForensicDiskImageWdgt::LostPartitionScanChosen",
                            [page] { return page && page->LostPartitionScanChosen(); });
        PageChecks::Install("ForensicDiskImageWdgt::RawRecoveryChosen",
                            [page] { return page && page->RawRecoveryChosen(); });
        connect(m_page, &ForensicDiskImageWdgt::BackRequested, this, [this] {
            gApp.pMainWindowTemp = gApp.pMainWindow;
            if (CustomRecoveryOptionWidget* panel = PanelOf(this))
                panel->BackToForensicLoadImagePage();
        });
    }
    ~CaseDiskImagePage() override
    {
        PageChecks::Remove("ForensicDiskImageWdgt::CheckSourceSelected");
        PageChecks::Remove("ForensicDiskImageWdgt::LostPartitionScanChosen");
        PageChecks::Remove("ForensicDiskImageWdgt::RawRecoveryChosen");
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyTreeStyle();
        m_page->ApplyRadioButtonStyle();
        m_page->ApplyBackButtonStyle();
        m_page->SetDeepScanSliderStyle(0);
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("RefreshPage"))
            m_page->RefreshPage();
        else if (operation == QLatin1String("ReselectSource"))
            m_page->ReselectSource();
    }

private:
    ForensicDiskImageWdgt* m_page = nullptr;
};

template <class Page, uint32_t Id> class HashLookupShellPage final : public ShellPage {
public:
    explicit HashLookupShellPage(QWidget* parent) : ShellPage(Id, parent) { m_page = HostCasePage<Page>(this); }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override { m_page->ApplyPalette(); }

private:
    Page* m_page = nullptr;
};

} // namespace

ShellPage* MakeForensicLoadImagePage(QWidget* parent)
{
    return new LoadCasePage(parent);
}

ShellPage* MakeForensicDiskImagePage(QWidget* parent)
{
    return new CaseDiskImagePage(parent);
}

ShellPage* MakeFindFileByHashPage(QWidget* parent)
{
    return new HashLookupShellPage<FindFileByHashWdgt, ShellTables::kFindFileByHash>(parent);
}

ShellPage* MakeVerifyImageByHashPage(QWidget* parent)
{
    return new HashLookupShellPage<VerifyImageByHashWdgt, ShellTables::kVerifyImageByHash>(parent);
}
