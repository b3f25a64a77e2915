// Gallery pages of the result page's lists: the Deleted List built from a
// memory card's records, the notice over an empty Deleted List (plain and
// with the deep-scan offer) and the tag list.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/ResultListRules.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QFrame>
#include <QHash>
#include <QTreeWidgetItem>
#include <cstring>

namespace {

// Zeroes the whole record first, so callers set only the fields that differ from zero. The memset
// requires the record to stay a plain data type.
FoundFileRecord Blank(uint32_t id, uint32_t parent, uint8_t attributes)
{
    FoundFileRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.dwOwnId = id;
    rec.dwParentId = parent;
    rec.bAttributes = attributes;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    return rec;
}

// A memory card: folders, live files, deleted files three levels down and
// tagged files.
void FillCard(const GalleryContext& c)
{
    // The found list is shared by the whole program, so records left by an earlier page go before
    // the new root is made.
    FreeFoundList();
    ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD (E:)"));
    ResultSink::Instance().SetFolderTreeTop(1);
    struct Folder { uint32_t id, parent; const char* en; const char* de; };
    // Parent 1 is the card's root. Each folder stands after its parent, because FillFolderTree can
    // only attach a folder to one it has already met.
    const Folder folders[] = {
        {10, 1, "DCIM", "DCIM"},           {11, 10, "100CANON", "100CANON"},
        {12, 10, "Holiday 2024", "Urlaub 2024"}, {13, 12, "Beach", "Strand"},
        {14, 1, "Documents", "Dokumente"}, {15, 1, "Music", "Musik"},
    };
    for (const Folder& f : folders) {
        FoundFileRecord rec = Blank(f.id, f.parent, kFoundAttrFolder);
        ResultSink::Instance().InsertFoundRecord(&rec, c.Text(f.en, f.de));
    }
    struct File { uint32_t id, parent; const char* name; int64_t size; uint8_t flags, tag; };
    // The deleted files are 101, 102, 103 and 106; of these, 102 and 103 lie in DCIM / Holiday
    // 2024 / Beach. Tag 1 is on file 100, tag 8 on 102 and 104, and tag 3 on 105. TagList relies
    // on these numbers.
    const File files[] = {
        {100, 11, "IMG_0001.JPG", 2400000, 0, 1},          {101, 11, "IMG_0002.JPG", 2100000, kFoundDeleted, 0},
        {102, 13, "DSC_4410.JPG", 3900000, kFoundDeleted, 8}, {103, 13, "DSC_4411.JPG", 3800000, kFoundDeleted, 0},
        {104, 14, "Holiday plan.docx", 48000, 0, 8},       {105, 15, "track01.mp3", 5100000, 0, 3},
        {106, 1, "notes.txt", 1200, kFoundDeleted, 0},
    };
    for (const File& f : files) {
        FoundFileRecord rec = Blank(f.id, f.parent, kFoundAttrArchive);
        rec.nSize = f.size;
        rec.bFlags = f.flags;
        rec.bTagNumber = f.tag;
        AppendFoundFile(rec, QString::fromUtf8(f.name));
    }
}

// The folder tree with one item per folder, as the tree builder makes it.
void FillFolderTree(ScanResultPageWdgt& page)
{
    QHash<uint32_t, QTreeWidgetItem*> byId;
    for (const FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        // Files are skipped, and when a folder id occurs twice the first record wins.
        if (!(rec->bAttributes & kFoundAttrFolder) || byId.contains(rec->dwOwnId))
            continue;
        auto* item = new QTreeWidgetItem();
        item->setText(0, FoundRecordName(*rec));
        // Beside the name, the item carries its own id, its parent's id and the file system code
        // as decimal text in fixed columns, so these column numbers must not shift.
        item->setText(1, QString::number(rec->dwOwnId));
        item->setText(2, QString::number(rec->dwParentId));
        item->setText(8, QString::number(rec->bFileSystemCode));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(0, Qt::Checked);
        // A folder whose parent has no item yet goes to the top level. Beach (13) finds Holiday
        // 2024 (12), which already hangs under DCIM (10).
        if (QTreeWidgetItem* parent = byId.value(rec->dwParentId))
            parent->addChild(item);
        else
            page.pFolderTree->addTopLevelItem(item);
        byId.insert(rec->dwOwnId, item);
    }
}

// Builds the common start of the list pages: folder tree shown, view mode 1, first button checked.
// The found list is left filled, and each caller frees it when done.
std::unique_ptr<ScanResultPageWdgt> MakeListsPage(const GalleryContext& c)
{
    { ScrollBarStyleSheet sheets; } // the trees' sheets, as the start-up builds them
    auto page = std::make_unique<ScanResultPageWdgt>();
    // The size follows the interface scale: a factor of 1.5 gives 1650 x 930.
    page->resize(int(1100 * gApp.fScaleFactor), int(620 * gApp.fScaleFactor));
    page->OnInitScanningPage();
    page->m_pLeftPane->show();
    FillCard(c);
    // The tree is made by walking the found list, so the card has to be filled first.
    FillFolderTree(*page);
    page->pFolderTree->show();
    page->pFolderTree->expandAll();
    gApp.nResultViewMode = 1;
    page->m_listButtons[0]->setChecked(true);
    return page;
}

std::unique_ptr<QWidget> DeletedList(const GalleryContext& c)
{
    auto page = MakeListsPage(c);
    // Needs the card's records, so the found list is freed only at the end.
    page->OnFilterStart();
    page->pFolderTree->hide();
    page->pDeletedTree->show();
    page->pDeletedTree->expandAll();
    page->pRightTree->clear(); // the rows of a folder are the details view's
    FreeFoundList();
    return page;
}

std::unique_ptr<QWidget> EmptyNotice(const GalleryContext& c, DeletedNotice notice)
{
    auto page = MakeListsPage(c);
    // Here the records go before the notice is shown, and the folder tree made from them is
    // emptied too, so the page really has nothing to list.
    FreeFoundList();
    page->pFolderTree->clear();
    page->pFolderTree->hide();
    page->pDeletedTree->show();
    // The button index is one below the view mode: mode 3 goes with button 2 here, and mode 4 with
    // button 3 in TagList.
    gApp.nResultViewMode = 3;
    page->m_listButtons[0]->setChecked(false);
    page->m_listButtons[2]->setChecked(true);
    page->ShowDeletedNotice(notice);
    return page;
}

std::unique_ptr<QWidget> TagList(const GalleryContext& c)
{
    auto page = MakeListsPage(c);
    // The tags are chosen before the list is built from them. Tags 1 and 8 cover IMG_0001.JPG,
    // DSC_4410.JPG and Holiday plan.docx, while track01.mp3 with tag 3 is the one tagged file left
    // unchosen.
    page->m_lstChosenTags = {1, 8};
    page->CreateListOfTagItems();
    page->BuildTagListStore();
    page->FilterTaggedItems();
    page->FillTagListFromStore();
    page->pFolderTree->hide();
    page->pTagTree->show();
    page->pTagTree->expandAll();
    page->pRightTree->clear();
    gApp.nResultViewMode = 4;
    for (auto* button : page->m_listButtons)
        button->show();
    page->m_listButtons[0]->setChecked(false);
    page->m_listButtons[3]->setChecked(true);
    // The tagged files of a folder with their tag pictures.
    page->ShowTaggedItems(14, uint32_t(FoundFsCode::Fat));
    FreeFoundList();
    return page;
}

// Functions that take just the context are listed directly; EmptyNotice needs a second argument,
// so a lambda supplies it.
static const GalleryPageList kResultListPages({
    {"resultpage-deleted-list", DeletedList},
    {"resultpage-deleted-empty", [](const GalleryContext& c) { return EmptyNotice(c, DeletedNotice::Plain); }},
    {"resultpage-deleted-offer", [](const GalleryContext& c) { return EmptyNotice(c, DeletedNotice::DeepScanOffer); }},
    {"resultpage-tag-list", TagList},
});

} // namespace
