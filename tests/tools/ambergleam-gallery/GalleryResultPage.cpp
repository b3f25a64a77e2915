// Gallery pages of the scan result page: while a scan runs (phase, time
// texts, the records found so far) and after it ended (counts, links).
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <cstring>

namespace {

// A few found records of a memory card, announced to the page.
void FillSampleRecords(ScanResultPageWdgt& page)
{
    FreeFoundList();
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD (E:)"));
    const char* names[] = {"IMG_0001.JPG", "IMG_0002.JPG", "MVI_0003.MOV", "Holiday plan.docx", "track01.mp3",
                           "IMG_0004.CR2", "notes.txt"};
    uint32_t id = 100;
    for (const char* name : names) {
        FoundFileRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = id++;
        rec.dwParentId = root ? root->dwOwnId : 0;
        rec.nSize = int64_t(id) * 48123;
        rec.bAttributes = 0x20;
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        AppendFoundFile(rec, QString::fromUtf8(name));
    }
    page.OnRecordsAdded(0, FoundRecordCount());
}

std::unique_ptr<ScanResultPageWdgt> MakeResultPage()
{
    { ScrollBarStyleSheet sheets; } // the trees' and lists' sheets, as the start-up builds them
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->resize(int(1100 * gApp.fScaleFactor), int(620 * gApp.fScaleFactor));
    return page;
}

std::unique_ptr<QWidget> Scanning(const GalleryContext& c)
{
    Q_UNUSED(c);
    auto page = MakeResultPage();
    page->OnInitScanningPage();
    page->OnPhaseStarted(c.Text("Phase 2 of 5", "Phase 2 von 5"), 4);
    page->SetMaxProgress_NTFS(1000);
    page->SetElapsedClock([] { return qint64(65000); });
    page->SetSearchFoldersProgress_NTFS(400);
    FillSampleRecords(*page);
    page->SetStatusMsg_NTFS(true);
    return page;
}

std::unique_ptr<QWidget> Finished(const GalleryContext& c)
{
    Q_UNUSED(c);
    auto page = MakeResultPage();
    page->OnInitScanningPage();
    page->OnPhaseStarted(c.Text("Phase 5 of 5", "Phase 5 von 5"), 2);
    page->SetMaxProgress_NTFS(1000);
    page->SetElapsedClock([] { return qint64(754000); });
    page->SetSearchFoldersProgress_NTFS(1000);
    FillSampleRecords(*page);
    // The end of the scan shows the summary over a page with results (not
    // the notice that nothing was found, which would wait for an answer).
    if (page->pFolderTree->topLevelItemCount() == 0)
        page->pFolderTree->addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral("CARD (E:)"))));
    page->ShowRootChild(true);
    FreeFoundList();
    return page;
}

// A scan that found nothing: the counts read zero under the page's lines.
std::unique_ptr<QWidget> NothingFound(const GalleryContext& c)
{
    auto page = MakeResultPage();
    page->OnInitScanningPage();
    page->OnPhaseStarted(c.Text("Phase 5 of 5", "Phase 5 von 5"), 2);
    page->SetMaxProgress_NTFS(1000);
    page->SetElapsedClock([] { return qint64(754000); });
    page->SetSearchFoldersProgress_NTFS(1000);
    FreeFoundList();
    const uint8_t running = gApp.bScanThreadRunning;
    gApp.bScanThreadRunning = 0;
    page->UpdateMarkedStatusText();
    gApp.bScanThreadRunning = running;
    return page;
}

static const GalleryPageList kResultPages({
    {"resultpage-scanning", Scanning},
    {"resultpage-finished", Finished},
    {"resultpage-nothing-found", NothingFound},
});

} // namespace
