// Gallery pages of the result page's views: the File List in the details
// view showing the file-type folders (the categories of a volume, then the
// extension folders of one category), with their check marks.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <cstring>

namespace {

void FileSample(uint32_t id, const char* name, uint8_t check)
{
    FoundFileRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.dwOwnId = id;
    rec.dwParentId = 1;
    rec.nSize = 4096 * id;
    rec.bAttributes = 0x20;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    FoundFileRecord* stored = AppendFoundFile(rec, QString::fromUtf8(name));
    static int32_t dynamicId = kDynamicExtensionIdStart;
    const QString text = QString::fromUtf8(name);
    const uint32_t ext = GetExtensionTypeId(text, dynamicId);
    const uint32_t category = uint32_t(GetCategoryOfExtension(text));
    stored->bTypeTreeLevel = 3;
    stored->dwTypeFolderId = ext;
    stored->bCheckFileList = check;
    if (!gApp.lstTypeViewIds.contains(ext)) {
        gApp.lstTypeViewIds.append(ext);
        gApp.hashTypeViewIdsByCategory.insert(category, ext);
    }
    EnterTypeFolderRecord(stored, ext);
    ListRecordUnderFolder(stored, ext);
}

std::unique_ptr<QWidget> TypeFolders(const GalleryContext& c, bool categories)
{
    Q_UNUSED(c);
    { ScrollBarStyleSheet sheets; }
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->resize(int(1100 * gApp.fScaleFactor), int(620 * gApp.fScaleFactor));
    page->OnInitScanningPage();
    FreeFoundList();
    ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD (E:)"));
    ResultSink::Instance().SetFolderTreeTop(1);
    uint32_t id = 100;
    for (const char* name : {"IMG_0001.JPG", "IMG_0002.PNG", "scan.tif", "song.mp3", "talk.wav", "clip.mov",
                             "notes.docx", "sheet.xlsx", "readme.txt", "backup.zip"}) {
        FileSample(id, name, uint8_t(1 + id % 3));
        ++id;
    }
    ResultSink::Instance().Flush();
    QCoreApplication::processEvents();

    gApp.nResultViewMode = 2;
    page->pFolderTree->hide();
    page->pTypeTree->show();
    page->pTypeTree->expandAll();
    // Category and extension marks as a few clicks would leave them.
    const uint8_t marks[] = {1, 2, 3};
    int n = 0;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = rec->pNext)
        if (rec->bTypeTreeLevel == 1 || rec->bTypeTreeLevel == 2)
            rec->bCheckFileList = marks[n++ % 3];
    QTreeWidgetItem* item = page->pTypeTree->topLevelItem(0);
    if (item && !categories)
        item = page->TypeTreeItem(uint32_t(FileTypeCategory::Photos));
    if (item)
        page->OnRightTreeWidgetItemShow(item, 0);
    page->InitHeaderTextAlignment();
    page->InitSectionSizesForView();
    gApp.lstTypeViewIds.clear();
    gApp.hashTypeViewIdsByCategory.clear();
    gApp.nResultViewMode = 0;
    FreeFoundList(); // the rows and items keep their own texts
    return page;
}

static const GalleryPageList kViewPages({
    {"resultviews-type-categories", [](const GalleryContext& c) { return TypeFolders(c, true); }},
    {"resultviews-type-extensions", [](const GalleryContext& c) { return TypeFolders(c, false); }},
});

} // namespace
