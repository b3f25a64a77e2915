// Gallery pages of the result page once a scan has ended: the page switched
// to browsing (everything checked, the status line, the search box open) and
// the progress dialog that clearing the results shows.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QProgressBar>
#include <QTreeWidgetItemIterator>

namespace {

// The parent is given by number only. The caller adds a folder before anything inside it, as 10
// goes in before 11.
void CompletionFolder(uint32_t id, uint32_t parent, const QString& name)
{
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.dwOwnId = id;
    rec.dwParentId = parent;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    ResultSink::Instance().InsertFoundRecord(&rec, name);
}

// The record is built on the stack, and the returned pointer is the one AppendFoundFile gives.
// Browsing passes it straight on to the type view filer.
FoundFileRecord* CompletionFile(uint32_t id, uint32_t parent, const QString& name, int64_t size)
{
    FoundFileRecord rec{};
    rec.dwOwnId = id;
    rec.dwParentId = parent;
    rec.nSize = size;
    rec.bAttributes = 0x20;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    return AppendFoundFile(rec, name);
}

std::unique_ptr<QWidget> Browsing(const GalleryContext& c)
{
    { ScrollBarStyleSheet sheets; }
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->resize(int(1100 * gApp.fScaleFactor), int(620 * gApp.fScaleFactor));
    page->OnInitScanningPage();
    // The found list is global, so it is emptied before the sample records go in. Otherwise
    // records of an earlier page could mix with these.
    FreeFoundList();
    gApp.pSelectedDrive = nullptr;
    ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD (E:)"));
    ResultSink::Instance().SetFolderTreeTop(1);
    CompletionFolder(10, 1, QStringLiteral("DCIM"));
    CompletionFolder(11, 10, QStringLiteral("100CANON"));
    CompletionFolder(13, 1, c.Text("Documents", "Dokumente"));
    TypeViewFiler filer(CarvingReader::Fat, uint8_t(FoundFsCode::Fat));
    const char* names[] = {"IMG_0001.JPG", "IMG_0002.JPG", "MVI_0003.MOV", "Holiday plan.docx", "notes.txt"};
    uint32_t id = 100;
    for (const char* name : names) {
        // The parent is worked out before id++ runs, so both use the same id. 100, 102 and 104 are
        // even and go into folder 11 (100CANON), while 101 and 103 go into the root, 1. Documents
        // (13) gets no file.
        const uint32_t parent = id % 2 ? 1 : 11;
        filer.AddFileToTypeView(CompletionFile(id++, parent, QString::fromUtf8(name), 1536000), {});
    }
    ResultSink::Instance().Flush();
    page->OnHideMacFileSysWidget(QString());
    // What the end of the scan shows next: the top folder's entries.
    page->DisplayRootChildItems();
    page->UpdateHeaderCheckBox();
    for (QTreeWidgetItemIterator it(page->pFolderTree); *it; ++it)
        (*it)->setExpanded(true);
    // The records and the marked totals are global and would outlive this page, so they are reset
    // once the views have been filled.
    FreeFoundList();
    gApp.nMarkedBytes = {};
    gApp.nMarkedFiles = {};
    gApp.nMarkedFolders = {};
    return page;
}

std::unique_ptr<QWidget> Cleaning(const GalleryContext&)
{
    ScanResultPageWdgt page;
    page.OnCleanListStarted(1207);
    page.OnCleanListProgress(450);
    // No finishing call is made here, so the global flag is put back by hand for the pages built
    // later.
    gApp.bClearingResults = 0;
    std::unique_ptr<QWidget> dialog(page.ListProgressDialog());
    dialog->hide();
    // The page is a local object and would delete a dialog that is still its child, leaving the
    // returned pointer dangling. Passing the flags again keeps the dialog's window type, which the
    // one-argument setParent would reset.
    dialog->setParent(nullptr, dialog->windowFlags());
    return dialog;
}

static const GalleryPageList kCompletionPages({
    {"completion-browsing", Browsing},
    {"completion-cleaning", Cleaning},
});

} // namespace
