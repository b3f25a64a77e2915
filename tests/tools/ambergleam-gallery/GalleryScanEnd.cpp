// Gallery pages of the end of a scan: the bad-sector offer, the summary as
// the result page fills it at the end of a completed scan, and the popup of
// a scan that goes on as a deep scan.
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/dialogs/MsgInfoDlg.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

namespace {

std::unique_ptr<QWidget> BadSectorOffer(const GalleryContext&)
{
    return std::make_unique<LabConsultDlgForBadSectorData>(9, nullptr);
}

// The summary of a quick scan that found 1,284 files in 37 folders, taken
// from the page that made it.
std::unique_ptr<QWidget> PageSummary(const GalleryContext&)
{
    FreeFoundList();
    gApp.nFoundFiles = 1284;
    gApp.nFoundFolders = 37;
    gApp.nFoundBytes = 3435973837ull;
    gApp.bDeepScan = 0;
    gApp.bDeepScanMode = 0;
    std::unique_ptr<MsgInfoDlg> box;
    {
        ScanResultPageWdgt page;
        page.OnInitScanningPage();
        page.pFolderTree->addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral("CARD (E:)"))));
        page.ShowRootChild(true);
        if (MsgInfoDlg* shown = page.ScanSummaryDialog()) {
            shown->hide();
            shown->setParent(nullptr, shown->windowFlags());
            shown->setAttribute(Qt::WA_DeleteOnClose, false);
            box.reset(shown);
        }
    }
    gApp.nFoundFiles = 0;
    gApp.nFoundFolders = 0;
    gApp.nFoundBytes = 0;
    return box;
}

std::unique_ptr<QWidget> DeepScanSwitch(const GalleryContext&)
{
    auto popup = std::make_unique<SwitchToDeepScanDialog>();
    popup->OnSwitchToDeepScanMode(true);
    popup->hide();
    return popup;
}

static const GalleryPageList kScanEndPages({
    {"scanend-bad-sector-offer", BadSectorOffer},
    {"scanend-summary", PageSummary},
    {"scanend-deep-scan-switch", DeepScanSwitch},
});

} // namespace
