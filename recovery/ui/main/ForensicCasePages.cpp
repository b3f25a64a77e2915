// Pages 19, 22, 27 and 28 (Load Case, the case disk image, find and verify
// by hash) in the main window's page interface: the window's steps onto the
// pages' members, the action bar's checks, and the hand-over to the
// navigation panel after an analysis.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/forensiccase/ForensicDiskImageWdgt.h"
#include "recovery/ui/forensiccase/ForensicLoadImageWdgt.h"
#include "recovery/ui/forensiccase/HashLookupPages.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/ShellTables.h"


namespace {

class LoadCasePage final : public HostedPage<ForensicLoadImageWdgt> {
public:
    explicit LoadCasePage(QWidget* parent) : HostedPage(ShellTables::kForensicLoadImage, parent)
    {
        // The base class keeps the bare name pointer to remove the check in its destructor, so
        // pass a string literal and not a temporary buffer.
        AddCheck("ForensicLoadImageWdgt::HasImages", &ForensicLoadImageWdgt::HasImages);
        AddCheck("ForensicLoadImageWdgt::CheckInvalidImage", &ForensicLoadImageWdgt::CheckInvalidImage);
        AddPanelMove(&ForensicLoadImageWdgt::DiskImageAnalysed, &CustomRecoveryOptionWidget::NextToForensicDiskImagePage);
        AddPanelMove(&ForensicLoadImageWdgt::VolumeImageAnalysed,
                &CustomRecoveryOptionWidget::SwitchToScanResultPageAndScan);
        // The second list stays empty because ApplyFullTheme is overridden below and does not run
        // it; a step added there would have no effect.
        SetTheme({&ForensicLoadImageWdgt::ApplyPalette, &ForensicLoadImageWdgt::ApplyLabelPalette}, {});
        AddStep("AnalyzeImages", &ForensicLoadImageWdgt::AnalyzeImages);
        AddStep("ResetImageParser", &ForensicLoadImageWdgt::ResetImageParser);
    }
    // Written out as an override because SetDeepScanSliderStyle takes an argument, while the lists
    // of SetTheme hold only members without parameters. A new full-theme step for this page
    // belongs here.
    void ApplyFullTheme() override
    {
        ForensicLoadImageWdgt* page = HostedWidget();
        page->ApplyTreeStyle();
        page->ApplyItemColors();
        page->ApplyPalette();
        page->ApplyTableStyle();
        page->ApplyButtonImages();
        page->SetDeepScanSliderStyle(0);
    }
};

class CaseDiskImagePage final : public HostedPage<ForensicDiskImageWdgt> {
public:
    explicit CaseDiskImagePage(QWidget* parent) : HostedPage(ShellTables::kForensicDiskImage, parent)
    {
        AddCheck("ForensicDiskImageWdgt::CheckSourceSelected", &ForensicDiskImageWdgt::CheckSourceSelected);
        AddCheck("ForensicDiskImageWdgt::LostPartitionScanChosen", &ForensicDiskImageWdgt::LostPartitionScanChosen);
        AddCheck("ForensicDiskImageWdgt::RawRecoveryChosen", &ForensicDiskImageWdgt::RawRecoveryChosen);
        // Connected by hand instead of through AddPanelMove, because pMainWindowTemp has to be set
        // before the panel moves. It is set even when there is no panel, in which case the page
        // stays where it is.
        connect(HostedWidget(), &ForensicDiskImageWdgt::BackRequested, this, [this] {
            gApp.pMainWindowTemp = gApp.pMainWindow;
            if (CustomRecoveryOptionWidget* panel = hostedpage::PanelOf(this))
                panel->BackToForensicLoadImagePage();
        });
        SetTheme({&ForensicDiskImageWdgt::ApplyPalette}, {});
        AddStep("RefreshPage", &ForensicDiskImageWdgt::RefreshPage);
        AddStep("ReselectSource", &ForensicDiskImageWdgt::ReselectSource);
    }
    // Replaces the base version just as in LoadCasePage, so the full theme is this sequence and
    // not the empty list given to SetTheme.
    void ApplyFullTheme() override
    {
        ForensicDiskImageWdgt* page = HostedWidget();
        page->ApplyPalette();
        page->ApplyTreeStyle();
        page->ApplyRadioButtonStyle();
        page->ApplyBackButtonStyle();
        page->SetDeepScanSliderStyle(0);
    }
};

// Serves both hash pages, which differ only in widget type and page id. The widget type must offer
// ApplyPalette as a member without parameters.
template <class Page, uint32_t Id> class HashLookupShellPage final : public HostedPage<Page> {
public:
    explicit HashLookupShellPage(QWidget* parent) : HostedPage<Page>(Id, parent)
    {
        // The base depends on a template parameter, so SetTheme is found only through this->. The
        // same palette step serves the layout step and a change of theme.
        this->SetTheme({&Page::ApplyPalette}, {&Page::ApplyPalette});
    }
};

} // namespace

// The page classes are local to this source file, so other code can make them only through these
// four functions and sees them as plain ShellPage pointers.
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
