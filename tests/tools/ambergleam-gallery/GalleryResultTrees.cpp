// Gallery pages of the result page's left-hand trees: the folder tree of a
// volume's scan, the file-type tree of the same scan, and the folder tree of
// a disk scanned by signature with its found counts.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/foundlist/SignatureFolders.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QTreeWidgetItemIterator>

namespace {

std::unique_ptr<ScanResultPageWdgt> MakeTreePage()
{
    { ScrollBarStyleSheet sheets; } // the trees' sheets, as the start-up builds them
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->resize(int(1100 * gApp.fScaleFactor), int(620 * gApp.fScaleFactor));
    page->OnInitScanningPage();
    // The left pane as the end of a scan shows it.
    page->m_pLeftPane->show();
    return page;
}

uint32_t Folder(uint32_t id, uint32_t parent, const char* name, bool deleted = false)
{
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.dwOwnId = id;
    rec.dwParentId = parent;
    rec.bFlags = deleted ? kFoundDeleted : 0;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    ResultSink::Instance().InsertFoundRecord(&rec, QString::fromUtf8(name));
    return id;
}

FoundFileRecord* File(uint32_t id, uint32_t parent, const QString& name)
{
    FoundFileRecord rec{};
    rec.dwOwnId = id;
    rec.dwParentId = parent;
    rec.nSize = 48123;
    rec.bAttributes = 0x20;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    return AppendFoundFile(rec, name);
}

// A memory card with nested folders and files of several kinds.
void FillVolume(ScanResultPageWdgt& page, const GalleryContext& c)
{
    FreeFoundList();
    gApp.pSelectedDrive = nullptr;
    ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD (E:)"));
    ResultSink::Instance().SetFolderTreeTop(1);
    Folder(10, 1, "DCIM");
    Folder(11, 10, "100CANON");
    Folder(12, 10, "101CANON");
    Folder(13, 1, c.german ? "Dokumente" : "Documents");
    Folder(14, 13, c.german ? "Urlaubsplanung 2024" : "Holiday planning 2024");
    Folder(15, 13, c.german ? "Alte Rechnungen" : "Old invoices", true);
    Folder(16, 1, "MISC");
    TypeViewFiler filer(CarvingReader::Fat, uint8_t(FoundFsCode::Fat));
    const char* names[] = {"IMG_0001.JPG", "IMG_0002.JPG", "MVI_0003.MOV", "Holiday plan.docx", "track01.mp3",
                           "IMG_0004.CR2", "notes.txt", "backup.zip", "README", "setup.exe", "data.xyz"};
    uint32_t id = 100;
    for (const char* name : names) {
        filer.AddFileToTypeView(File(id, 11 + id % 6, QString::fromUtf8(name)), {});
        ++id;
    }
    ResultSink::Instance().Flush();
    page.OnRecordsAdded(0, FoundRecordCount());
}

std::unique_ptr<QWidget> FolderTree(const GalleryContext& c)
{
    auto page = MakeTreePage();
    FillVolume(*page, c);
    for (QTreeWidgetItemIterator it(page->pFolderTree); *it; ++it)
        (*it)->setExpanded(true);
    page->pFolderTree->show();
    FreeFoundList();
    return page;
}

std::unique_ptr<QWidget> TypeTree(const GalleryContext& c)
{
    auto page = MakeTreePage();
    FillVolume(*page, c);
    page->OnExpandedTree();
    for (QTreeWidgetItemIterator it(page->pTypeTree); *it; ++it)
        (*it)->setExpanded(true);
    page->pTypeTree->show();
    FreeFoundList();
    return page;
}

std::unique_ptr<QWidget> SignatureTree(const GalleryContext& c)
{
    Q_UNUSED(c);
    auto page = MakeTreePage();
    FreeFoundList();
    DriveNode* node = NewDriveNode(DriveNodeKind(0), 0, nullptr);
    gApp.pSelectedDrive = node;
    ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("SanDisk Ultra (Untitled Disk)"));
    ResultSink::Instance().SetFolderTreeTop(1);
    struct Type {
        const char* name;
        uint8_t category;
        uint32_t files;
    };
    const Type types[] = {{"JPEG", 1, 2499}, {"JPEG1", 1, 10}, {"PNG", 1, 3}, {"MP4", 3, 12},
                          {"MP3", 2, 40},    {"PDF", 4, 5},    {"ZIP", 5, 2}};
    uint32_t id = 2;
    for (const Type& t : types) {
        FoundFileRecord rec{};
        rec.bAttributes = kFoundAttrFolder;
        rec.dwOwnId = id++;
        rec.dwParentId = SignatureCategoryId(t.category);
        rec.bCategoryCode = t.category;
        rec.bFileSystemCode = 1;
        AddSignatureFolderItem(&rec, QString::fromLatin1(t.name));
        const uint32_t folder = rec.dwOwnId;
        for (uint32_t i = 0; i < t.files; ++i)
            File(100000 + id * 10000 + i, folder, QStringLiteral("%1.%2").arg(i).arg(QString::fromLatin1(t.name)));
    }
    ResultSink::Instance().Flush();
    page->OnRecordsAdded(0, FoundRecordCount());
    page->SetFileFoundForPID();
    for (QTreeWidgetItemIterator it(page->pFolderTree); *it; ++it)
        (*it)->setExpanded(true);
    page->pFolderTree->show();
    gApp.pSelectedDrive = nullptr;
    FreeDriveNodes(node);
    FreeFoundList();
    return page;
}

static const GalleryPageList kTreePages({
    {"resulttrees-folders", FolderTree},
    {"resulttrees-types", TypeTree},
    {"resulttrees-signature", SignatureTree},
});

} // namespace
