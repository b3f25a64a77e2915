// View modes of the result page's right-hand side, the left-click
// dispatcher, the file-type folder rows and the opening of a folder by
// double-click. Folders and files come through the real intake (the page
// grows its folder tree from the sink's batches); the file-type tree's
// folders are made by the page's own type filing.
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/foundlist/SignatureFolders.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QAction>
#include <QProgressBar>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <tuple>
#include "tests/support/ProgramResources.h"

namespace tst_results_views {

namespace {

constexpr uint8_t kFat = 1;

FoundFileRecord* Folder(uint32_t ownId, uint32_t parentId, const QString& name, uint8_t flags = 0)
{
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.bFlags = flags;
    rec.bFileSystemCode = kFat;
    return ResultSink::Instance().InsertFoundRecord(&rec, name);
}

FoundFileRecord* File(uint32_t ownId, uint32_t parentId, const QString& name, uint8_t flags = 0)
{
    FoundFileRecord rec{};
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.nSize = 100;
    rec.bAttributes = kFoundAttrArchive;
    rec.bFlags = flags;
    rec.bFileSystemCode = kFat;
    return AppendFoundFile(rec, name);
}

QTreeWidgetItem* ItemWithId(QTreeWidget* tree, uint32_t id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(1).toUInt() == id)
            return *it;
    return nullptr;
}

QTreeWidgetItem* RowWithId(const QTreeWidget& tree, uint32_t id)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (tree.topLevelItem(i)->text(2).toUInt() == id)
            return tree.topLevelItem(i);
    return nullptr;
}

QSet<uint32_t> RowIds(const QTreeWidget& tree)
{
    QSet<uint32_t> ids;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        ids.insert(tree.topLevelItem(i)->text(2).toUInt());
    return ids;
}

// A FAT volume: root 1 holds folder 10 ("A") and file 2; A holds the
// deleted folder 11 ("B") and file 20; B holds folder 12 ("C") and files
// 21 and 22; C holds file 23.
struct Volume {
    QHash<uint32_t, FoundFileRecord*> records;
};

// typed: the files of B and C are filed into the type view as the readers
// do, before the page takes them (it then grows its file-type tree).
QHash<uint32_t, uint32_t> g_extOf;

void FileIntoTypeView(FoundFileRecord* rec)
{
    static int32_t dynamicId = kDynamicExtensionIdStart;
    const QString name = FoundRecordName(*rec);
    const uint32_t ext = GetExtensionTypeId(name, dynamicId);
    const uint32_t category = uint32_t(GetCategoryOfExtension(name));
    rec->bTypeTreeLevel = 3;
    rec->dwTypeFolderId = ext;
    if (!gApp.lstTypeViewIds.contains(ext)) {
        gApp.lstTypeViewIds.append(ext);
        gApp.hashTypeViewIdsByCategory.insert(category, ext);
    }
    EnterTypeFolderRecord(rec, ext);
    ListRecordUnderFolder(rec, ext);
    g_extOf[rec->dwOwnId] = ext;
}

// openAll: every folder of the tree gets its item (else only the top
// item's folders have one, as after a scan).
Volume BuildVolume(ScanResultPageWdgt& page, bool typed = false, bool openAll = true)
{
    Volume v;
    v.records[1] = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("VOL"));
    ResultSink::Instance().SetFolderTreeTop(1);
    v.records[10] = Folder(10, 1, QStringLiteral("A"));
    v.records[11] = Folder(11, 10, QStringLiteral("B"), kFoundDeleted);
    v.records[12] = Folder(12, 11, QStringLiteral("C"));
    v.records[2] = File(2, 1, QStringLiteral("top.txt"));
    v.records[20] = File(20, 10, QStringLiteral("a.txt"));
    v.records[21] = File(21, 11, QStringLiteral("b1.jpg"), kFoundDeleted);
    v.records[22] = File(22, 11, QStringLiteral("b2.jpg"));
    v.records[23] = File(23, 12, QStringLiteral("c.doc"));
    if (typed)
        for (uint32_t id : {21u, 22u, 23u})
            FileIntoTypeView(v.records[id]);
    ResultSink::Instance().Flush();
    // The tests then look up the items the page made.
    QTest::qWaitFor([&] { return page.RecordsShown() == FoundRecordCount(); }, 30000);
    // The folder tree makes a folder's items when it opens: open every folder
    // once (and close it again) so that each has its item.
    for (; openAll;) {
        int count = 0;
        for (QTreeWidgetItemIterator it(page.pFolderTree); *it; ++it, ++count)
            if ((*it)->childCount() > 0 && !(*it)->isExpanded()) {
                (*it)->setExpanded(true);
                (*it)->setExpanded(false);
            }
        int after = 0;
        for (QTreeWidgetItemIterator it(page.pFolderTree); *it; ++it)
            ++after;
        if (after == count)
            break;
    }
    gApp.nResultViewMode = 1;
    page.pFolderTree->show();
    return v;
}

// What a user's click does before the view reports it: the box toggles.
void ToggleBox(QTreeWidgetItem* item)
{
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

struct ViewState {
    uint8_t details, thumbs, columns;
    bool detailsMark, iconsMark, listMark;
};

ViewState StateOf(const ScanResultPageWdgt& page)
{
    return {gApp.bDetailsView, gApp.bThumbView, gApp.bColumnView, page.m_pDetailsAction->isChecked(),
            page.m_pIconsAction->isChecked(), page.m_pListAction->isChecked()};
}

bool operator==(const ViewState& a, const ViewState& b)
{
    return std::tie(a.details, a.thumbs, a.columns, a.detailsMark, a.iconsMark, a.listMark)
        == std::tie(b.details, b.thumbs, b.columns, b.detailsMark, b.iconsMark, b.listMark);
}

QAction* ActionOf(ScanResultPageWdgt& page, int mode)
{
    return mode == 0 ? page.m_pDetailsAction : mode == 1 ? page.m_pIconsAction : page.m_pListAction;
}

} // namespace

class TestResultsViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 2;
        gApp.nResultViewMode = 1;
        gApp.nCurrentFolderId = 0;
        gApp.pSelectedDrive = nullptr;
        gApp.bOpticalDriveSelected = 0;
        ClearBusy();
        FreeFoundList();
    }
    void cleanup()
    {
        ClearBusy();
        FreeFoundList();
        gApp.hashTypeViewIdsByCategory.clear();
        gApp.lstTypeViewIds.clear();
        gApp.nResultViewMode = 0;
    }

    void switchWhileBusyIsRefused_data();
    void switchWhileBusyIsRefused();
    void switchesKeepChecksAndSelection();
    void listViewWithNothingSelectedEndsUnselected();
    void reclickingTheShownFolderDoesNotRefill();
    void clickInTheListViewsOnTheListedFolder();
    void clickWhileAFillRunsIsUndone();
    void clickWhileAPreviewRunsShowsNothing();
    void clickFillsByTheItemsTree();
    void spaceKeyRunsTheDispatcherOnTheSelection();
    void arrowKeysShowTheFolderTheyReach();
    void categoryRowsFromTheRecords();
    void extensionRowsCheckTextFromTheRecords();
    void doubleClickOpensADeletedFolder_data();
    void doubleClickOpensADeletedFolder();
    void doubleClickOnAFileHandsItToThePreview();
    void doubleClickInTheListViews();
    void activatingAFolderWithoutItemOpensIt_data();
    void activatingAFolderWithoutItemOpensIt();

private:
    static void ClearBusy()
    {
        gApp.bResultPageBusy = 0;
        gApp.bPreviewBusy = 0;
        gApp.bCheckingItems = 0;
        gApp.bSavingFiles = 0;
        gApp.bClearingResults = 0;
    }
};

// While a fill, a preview, a check walk or a save runs, a view switch
// changes nothing and the menu marks show the mode still in force.
void TestResultsViews::switchWhileBusyIsRefused_data()
{
    QTest::addColumn<int>("busy");
    QTest::addColumn<int>("target");
    const char* names[] = {"fill", "preview", "check walk", "save"};
    for (int busy = 0; busy < 4; ++busy)
        for (int target : {1, 2})
            QTest::addRow("%s to %s", names[busy], target == 1 ? "icons" : "list") << busy << target;
    QTest::addRow("fill, details again from icons") << 0 << 0;
}

void TestResultsViews::switchWhileBusyIsRefused()
{
    QFETCH(int, busy);
    QFETCH(int, target);
    ScanResultPageWdgt page;
    BuildVolume(page);
    if (target == 0) {
        page.OnThumbViewClicked();
        QCOMPARE(gApp.bThumbView, uint8_t(1));
    }
    QTreeWidgetItem* a = ItemWithId(page.pFolderTree, 10);
    a->setSelected(true);
    const ViewState before = StateOf(page);
    const bool treeHidden = page.pRightTree->isHidden();
    const bool listHidden = page.pThumbList->isHidden();

    std::atomic<uint8_t>* bytes[] = {&gApp.bResultPageBusy, &gApp.bPreviewBusy, &gApp.bCheckingItems,
                                     &gApp.bSavingFiles};
    *bytes[busy] = 1;
    ActionOf(page, target)->trigger(); // toggles the mark, then runs the slot
    *bytes[busy] = 0;

    QVERIFY(StateOf(page) == before);
    QCOMPARE(page.pRightTree->isHidden(), treeHidden);
    QCOMPARE(page.pThumbList->isHidden(), listHidden);
    QVERIFY(a->isSelected());
}

// Every switch between the three views keeps the boxes of the left tree,
// the records' check bytes and the left selection; exactly one mode flag is
// set and the widgets of that mode are shown.
void TestResultsViews::switchesKeepChecksAndSelection()
{
    ScanResultPageWdgt page;
    Volume v = BuildVolume(page);
    QTreeWidgetItem* b = ItemWithId(page.pFolderTree, 11);
    QVERIFY(b);
    ToggleBox(b);
    page.OnRightTreeWidgetItemShow(b, 0); // checks B: its entries and folders
    QCOMPARE(v.records[21]->bCheckClassic, kCheckChecked);
    QVERIFY(ItemWithId(page.pFolderTree, 10)->checkState(0) != Qt::Unchecked);

    auto boxes = [&] {
        QStringList out;
        for (QTreeWidgetItemIterator it(page.pFolderTree); *it; ++it)
            out << QStringLiteral("%1:%2:%3").arg((*it)->text(1)).arg((*it)->checkState(0)).arg((*it)->text(5));
        return out;
    };
    auto bytes = [&] {
        QList<int> out;
        for (FoundFileRecord* rec : v.records)
            out << rec->bCheckClassic;
        return out;
    };
    const QStringList boxesBefore = boxes();
    const QList<int> bytesBefore = bytes();
    const uint64_t markedBefore = page.nMarkedTotalSize[0];

    // Details -> icons -> list -> details -> list -> icons -> details: every
    // ordered pair of different modes.
    const int path[] = {1, 2, 0, 2, 1, 0};
    for (int mode : path) {
        if (mode == 0)
            page.OnDetailsViewClicked();
        else if (mode == 1)
            page.OnThumbViewClicked();
        else
            page.OnColumnViewClicked();
        const ViewState want{uint8_t(mode == 0), uint8_t(mode == 1), uint8_t(mode == 2), mode == 0, mode == 1,
                             mode == 2};
        QVERIFY2(StateOf(page) == want, qPrintable(QStringLiteral("mode %1").arg(mode)));
        QCOMPARE(page.pRightTree->isHidden(), mode != 0);
        QCOMPARE(page.pThumbList->isHidden(), mode == 0);
        if (mode == 1)
            QCOMPARE(page.pThumbList->viewMode(), QListView::IconMode);
        if (mode == 2) {
            QCOMPARE(page.pThumbList->viewMode(), QListView::ListMode);
            QCOMPARE(page.pThumbList->iconSize(), QSize(16, 16));
        }
        QCOMPARE(boxes(), boxesBefore);
        QCOMPARE(bytes(), bytesBefore);
        QCOMPARE(page.nMarkedTotalSize[0], markedBefore);
        QList<QTreeWidgetItem*> selected = page.pFolderTree->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first(), b);
    }
    // Back in the details view the selected folder's rows are shown, with
    // the boxes of their records.
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{12, 21, 22}));
    QCOMPARE(RowWithId(*page.pRightTree, 21)->checkState(0), Qt::Checked);
}

// The icon and column views take the first item of the tree when nothing
// is selected; it ends unselected.
void TestResultsViews::listViewWithNothingSelectedEndsUnselected()
{
    ScanResultPageWdgt page;
    BuildVolume(page);
    page.pFolderTree->clearSelection();
    page.OnColumnViewClicked();
    QVERIFY(page.pFolderTree->selectedItems().isEmpty());
    QCOMPARE(gApp.nCurrentFolderId, quint64(1));
    QVERIFY(!page.m_pListBar->isHidden());
}

// Choosing the view already shown while its folder is in the left tree
// makes nothing again.
void TestResultsViews::reclickingTheShownFolderDoesNotRefill()
{
    ScanResultPageWdgt page;
    BuildVolume(page);
    QTreeWidgetItem* a = ItemWithId(page.pFolderTree, 10);
    page.OnRightTreeWidgetItemShow(a, 0);
    QCOMPARE(gApp.nCurrentFolderId, quint64(10));
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{11, 20}));
    // A row the fill would not make: it survives when nothing is refilled.
    auto* marker = new MyRightTreeWidgetItem(page.pRightTree);
    marker->setText(2, QStringLiteral("999"));

    page.m_pDetailsAction->trigger(); // unchecks the mark, then runs the slot
    QVERIFY(page.m_pDetailsAction->isChecked());
    QVERIFY(RowWithId(*page.pRightTree, 999));

    // The shown folder is gone from the tree: the details are made again.
    gApp.nCurrentFolderId = 777;
    page.OnDetailsViewClicked();
    QVERIFY(!RowWithId(*page.pRightTree, 999));
}

// In the icon and column views a click on the folder whose entries are
// listed does not make the list again; a changed box only updates the
// entries' marks.
void TestResultsViews::clickInTheListViewsOnTheListedFolder()
{
    ScanResultPageWdgt page;
    BuildVolume(page);
    QTreeWidgetItem* a = ItemWithId(page.pFolderTree, 10);
    a->setSelected(true);
    page.OnThumbViewClicked(); // the list fill shows A's entries
    QCOMPARE(page.pThumbList->count(), 2);
    ImageItem* first = nullptr;
    ImageItem* second = nullptr;
    for (int i = 0; i < page.pThumbList->count(); ++i) {
        auto* e = dynamic_cast<ImageItem*>(page.pThumbList->item(i));
        QVERIFY(e);
        (e->GetFileId() == 11 ? first : second) = e;
        e->setCheckState(Qt::Unchecked);
    }
    QVERIFY(first && second);

    page.OnRightTreeWidgetItemShow(a, 0); // box unchanged
    QCOMPARE(page.pThumbList->count(), 2);
    QCOMPARE(first->checkState(), Qt::Unchecked);

    ToggleBox(a);
    page.OnRightTreeWidgetItemShow(a, 0);
    QCOMPARE(page.pThumbList->count(), 2);
    for (ImageItem* e : {first, second}) {
        QCOMPARE(e->checkState(), Qt::Checked);
        QCOMPARE(e->nCheckNumber, 1);
    }
    QCOMPARE(a->text(5), QStringLiteral("1"));
}

// A click that arrives while a fill runs is undone: the box goes back to
// its stored number and the folder being filled stays selected.
void TestResultsViews::clickWhileAFillRunsIsUndone()
{
    ScanResultPageWdgt page;
    Volume v = BuildVolume(page);
    QTreeWidgetItem* a = ItemWithId(page.pFolderTree, 10);
    QTreeWidgetItem* c = ItemWithId(page.pFolderTree, 12);
    page.OnRightTreeWidgetItemShow(a, 0);
    const QSet<uint32_t> rows = RowIds(*page.pRightTree);

    gApp.bResultPageBusy = 1;
    c->setSelected(true);
    ToggleBox(c);
    page.OnRightTreeWidgetItemShow(c, 0);
    gApp.bResultPageBusy = 0;

    QCOMPARE(c->checkState(0), Qt::Unchecked);
    QVERIFY(!c->isSelected());
    QCOMPARE(page.pFolderTree->selectedItems(), QList<QTreeWidgetItem*>{a});
    QCOMPARE(page.pFolderTree->currentItem(), a);
    QCOMPARE(gApp.nCurrentFolderId, quint64(10));
    QCOMPARE(RowIds(*page.pRightTree), rows);
    QCOMPARE(v.records[23]->bCheckClassic, uint8_t(0));
}

// During a preview a click names the folder but shows and checks nothing.
void TestResultsViews::clickWhileAPreviewRunsShowsNothing()
{
    ScanResultPageWdgt page;
    Volume v = BuildVolume(page);
    page.OnRightTreeWidgetItemShow(ItemWithId(page.pFolderTree, 10), 0);
    const QSet<uint32_t> rows = RowIds(*page.pRightTree);
    QTreeWidgetItem* c = ItemWithId(page.pFolderTree, 12);

    gApp.bPreviewBusy = 1;
    ToggleBox(c);
    page.OnRightTreeWidgetItemShow(c, 0);
    gApp.bPreviewBusy = 0;

    QCOMPARE(gApp.nCurrentFolderId, quint64(12));
    QCOMPARE(RowIds(*page.pRightTree), rows);
    QCOMPARE(c->checkState(0), Qt::Unchecked);
    QCOMPARE(v.records[23]->bCheckClassic, uint8_t(0));
}

// The details fill follows the tree that holds the clicked item and, in the
// file-type tree, its level: the volume lists its categories, a category
// its extension folders, an extension folder its files.
void TestResultsViews::clickFillsByTheItemsTree()
{
    ScanResultPageWdgt page;
    BuildVolume(page, true);
    QHash<uint32_t, uint32_t> extOf = g_extOf;
    for (uint32_t id : {21u, 22u, 23u})
        QVERIFY(page.TypeTreeItem(extOf[id]));

    gApp.nResultViewMode = 2;
    const uint32_t photos = uint32_t(FileTypeCategory::Photos);
    const uint32_t documents = uint32_t(FileTypeCategory::Document);
    QTreeWidgetItem* top = page.pTypeTree->topLevelItem(0);
    page.OnRightTreeWidgetItemShow(top, 0);
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{photos, documents}));
    QCOMPARE(page.pRightTree->topLevelItem(0)->text(1), QStringLiteral("    Folder"));

    page.OnRightTreeWidgetItemShow(page.TypeTreeItem(photos), 0);
    QCOMPARE(RowIds(*page.pRightTree), QSet<uint32_t>{extOf[21]});
    QCOMPARE(page.pRightTree->topLevelItem(0)->text(0), GetFileTypeName(extOf[21]));
    QCOMPARE(page.pRightTree->topLevelItem(0)->text(3), QString::number(photos));

    page.OnRightTreeWidgetItemShow(page.TypeTreeItem(extOf[21]), 0);
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{21, 22}));
    QCOMPARE(page.pTypeTree->currentItem(), page.TypeTreeItem(extOf[21]));

    // Back in the Classic List, a folder item fills the folder rows.
    gApp.nResultViewMode = 1;
    page.OnRightTreeWidgetItemShow(ItemWithId(page.pFolderTree, 12), 0);
    QCOMPARE(RowIds(*page.pRightTree), QSet<uint32_t>{23});
}

// Space in a left tree: the view toggles the box, then the dispatcher runs
// on the selected item and applies it.
void TestResultsViews::spaceKeyRunsTheDispatcherOnTheSelection()
{
    ScanResultPageWdgt page;
    Volume v = BuildVolume(page);
    QTreeWidgetItem* c = ItemWithId(page.pFolderTree, 12);
    page.pFolderTree->setCurrentItem(c);
    c->setSelected(true);
    QTest::keyClick(page.pFolderTree, Qt::Key_Space);
    QCOMPARE(c->checkState(0), Qt::Checked);
    QCOMPARE(v.records[23]->bCheckClassic, kCheckChecked);
    QCOMPARE(RowIds(*page.pRightTree), QSet<uint32_t>{23});

    // Busy: the key does nothing at all.
    gApp.bResultPageBusy = 1;
    QTest::keyClick(page.pFolderTree, Qt::Key_Space);
    gApp.bResultPageBusy = 0;
    QCOMPARE(c->checkState(0), Qt::Checked);
}

// A folder reached by the arrow keys shows its contents as a click on it
// does; a key that leaves the current folder where it is refills nothing,
// and no key acts while a fill runs.
void TestResultsViews::arrowKeysShowTheFolderTheyReach()
{
    ScanResultPageWdgt page;
    Volume v = BuildVolume(page);
    QTreeWidgetItem* a = ItemWithId(page.pFolderTree, 10);
    QTreeWidgetItem* b = ItemWithId(page.pFolderTree, 11);
    QVERIFY(a && b);
    a->setExpanded(true);
    page.pFolderTree->setFocus();
    page.OnRightTreeWidgetItemShow(a, 0);
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{11, 20}));

    QTest::keyClick(page.pFolderTree, Qt::Key_Down);
    QCOMPARE(page.pFolderTree->currentItem(), b);
    QCOMPARE(gApp.nCurrentFolderId, quint64(11));
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{12, 21, 22}));
    QCOMPARE(b->checkState(0), Qt::Unchecked);

    // Right opens B without moving on: its rows stay.
    QTest::keyClick(page.pFolderTree, Qt::Key_Right);
    QVERIFY(b->isExpanded());
    QCOMPARE(page.pFolderTree->currentItem(), b);
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{12, 21, 22}));

    QTest::keyClick(page.pFolderTree, Qt::Key_Up);
    QCOMPARE(page.pFolderTree->currentItem(), a);
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{11, 20}));

    gApp.bResultPageBusy = 1;
    QTest::keyClick(page.pFolderTree, Qt::Key_Down);
    gApp.bResultPageBusy = 0;
    QCOMPARE(page.pFolderTree->currentItem(), a);
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{11, 20}));
    QCOMPARE(v.records[21]->bCheckClassic, uint8_t(0));
}

// Category rows: folder records of level 1 under the top item, with the
// File List's check byte as box and as text; folders of other levels and
// files of level 1 get no row; a byte never set gives no box.
void TestResultsViews::categoryRowsFromTheRecords()
{
    ScanResultPageWdgt page;
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("VOL")));
    struct Row {
        uint32_t id;
        uint8_t level;
        uint8_t attributes;
        uint8_t check;
        const char* text; // column 11; null: no row
        int state;        // -1 no box
    };
    const Row rows[] = {
        {0x800F3B09, 1, 0x10, 1, "1", Qt::Checked},   {0x800F3B0A, 1, 0x10, 2, "2", Qt::PartiallyChecked},
        {0x800F3B0B, 1, 0x10, 3, "0", Qt::Unchecked}, {0x800F3B0C, 1, 0x10, 0, "", -1},
        {0x7FFFF5A9, 2, 0x10, 1, nullptr, 0},          {0x7FFFF5AA, 3, 0x10, 1, nullptr, 0},
        {0x800F3B0D, 1, 0x20, 1, nullptr, 0},
    };
    for (const Row& r : rows) {
        FoundFileRecord rec{};
        rec.dwOwnId = r.id;
        rec.bAttributes = r.attributes;
        rec.bTypeTreeLevel = r.level;
        rec.bCheckFileList = r.check;
        rec.bFileSystemCode = 2;
        rec.dwTypeFolderId = 1;
        QVERIFY(AppendTypeFolderRecord(rec, QStringLiteral("cat %1").arg(r.id)));
    }
    page.ShowTypeVolumeRows(1, 0);
    int expected = 0;
    for (const Row& r : rows) {
        QTreeWidgetItem* row = RowWithId(*page.pRightTree, r.id);
        QCOMPARE(row != nullptr, r.text != nullptr);
        if (!row)
            continue;
        ++expected;
        QCOMPARE(row->text(0), QStringLiteral("cat %1").arg(r.id));
        QCOMPARE(row->toolTip(0), row->text(0));
        QCOMPARE(row->text(3), QStringLiteral("1"));
        QCOMPARE(row->text(4), QStringLiteral("--    "));
        QCOMPARE(row->text(11), QString::fromLatin1(r.text));
        QCOMPARE(row->text(14), QStringLiteral("0"));
        QCOMPARE(row->text(15), QStringLiteral("2"));
        QCOMPARE(row->data(0, Qt::CheckStateRole).isValid(), r.state >= 0);
        if (r.state >= 0)
            QCOMPARE(int(row->checkState(0)), r.state);
        QVERIFY(!row->icon(0).isNull());
        QCOMPARE(row->foreground(0).color(), QColor(225, 225, 225));
        QCOMPARE(row->foreground(1).color(), QColor(171, 171, 171));
    }
    QCOMPARE(page.pRightTree->topLevelItemCount(), expected);
    // An id with nothing under it: no rows.
    page.ShowTypeVolumeRows(77, 0);
    QCOMPARE(page.pRightTree->topLevelItemCount(), 0);
}

// Extension-folder rows: one per extension id of the category; the check
// text and box come from the extension folder's record (the last of several
// with its id), none without a record.
void TestResultsViews::extensionRowsCheckTextFromTheRecords()
{
    ScanResultPageWdgt page;
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("VOL")));
    const uint32_t photos = uint32_t(FileTypeCategory::Photos);
    int32_t dynamicId = kDynamicExtensionIdStart;
    const uint32_t jpg = GetExtensionTypeId(QStringLiteral("x.jpg"), dynamicId);
    const uint32_t png = GetExtensionTypeId(QStringLiteral("x.png"), dynamicId);
    const uint32_t gif = GetExtensionTypeId(QStringLiteral("x.gif"), dynamicId);
    const uint32_t bmp = GetExtensionTypeId(QStringLiteral("x.bmp"), dynamicId);
    auto addFolder = [&](uint32_t id, uint8_t check, uint8_t fs) {
        FoundFileRecord rec{};
        rec.dwOwnId = id;
        rec.bAttributes = 0x10;
        rec.bTypeTreeLevel = 2;
        rec.bCheckFileList = check;
        rec.bFileSystemCode = fs;
        rec.dwTypeFolderId = photos;
        QVERIFY(AppendTypeFolderRecord(rec, QStringLiteral("ext")));
    };
    addFolder(jpg, 1, 1);
    // Two records of png: the last in the table's order (newest first), the
    // older one, gives the state.
    addFolder(png, 3, 1);
    addFolder(png, 2, 2);
    addFolder(gif, 3, 1);
    for (uint32_t id : {jpg, png, gif, bmp})
        gApp.hashTypeViewIdsByCategory.insert(photos, id);

    page.ShowTypeCategoryRows(photos, 5);
    QCOMPARE(page.pRightTree->topLevelItemCount(), 4);
    const struct {
        uint32_t id;
        const char* text;
        int state;
        const char* fs;
    } want[] = {{jpg, "1", Qt::Checked, "1"}, {png, "0", Qt::Unchecked, "1"}, {gif, "0", Qt::Unchecked, "1"},
                {bmp, "", -1, "5"}};
    for (const auto& w : want) {
        QTreeWidgetItem* row = RowWithId(*page.pRightTree, w.id);
        QVERIFY(row);
        QCOMPARE(row->text(0), GetFileTypeName(w.id));
        QCOMPARE(row->text(1), QStringLiteral("    Folder"));
        QCOMPARE(row->text(3), QString::number(photos));
        QCOMPARE(row->text(11), QString::fromLatin1(w.text));
        QCOMPARE(row->data(0, Qt::CheckStateRole).isValid(), w.state >= 0);
        if (w.state >= 0)
            QCOMPARE(int(row->checkState(0)), w.state);
        QCOMPARE(row->text(15), QString::fromLatin1(w.fs));
    }
}

// A double-click on a folder row ("Deleted Folder" like "Folder") selects
// the folder's item, expands it and every ancestor, and shows its entries;
// a fully checked or unchecked item passes its state to them.
void TestResultsViews::doubleClickOpensADeletedFolder_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("rowState21");
    QTest::addColumn<int>("byte21");
    QTest::addRow("checked") << int(Qt::Checked) << int(Qt::Checked) << int(kCheckChecked);
    QTest::addRow("unchecked") << int(Qt::Unchecked) << int(Qt::Unchecked) << int(kCheckUnchecked);
    QTest::addRow("partly: own states") << int(Qt::PartiallyChecked) << int(Qt::PartiallyChecked)
                                        << int(kCheckPartly);
}

void TestResultsViews::doubleClickOpensADeletedFolder()
{
    QFETCH(int, box);
    QFETCH(int, rowState21);
    QFETCH(int, byte21);
    ScanResultPageWdgt page;
    Volume v = BuildVolume(page);
    v.records[21]->bCheckClassic = kCheckPartly;
    v.records[22]->bCheckClassic = kCheckUnchecked;
    page.pFolderTree->collapseAll();
    QTreeWidgetItem* b = ItemWithId(page.pFolderTree, 11);
    b->setCheckState(0, Qt::CheckState(box));

    page.OnRightTreeWidgetItemShow(ItemWithId(page.pFolderTree, 10), 0);
    QTreeWidgetItem* row = RowWithId(*page.pRightTree, 11);
    QVERIFY(row);
    QCOMPARE(row->text(1).trimmed(), QStringLiteral("Deleted Folder"));
    page.pFolderTree->collapseAll();

    // Busy: nothing opens.
    gApp.bCheckingItems = 1;
    page.OpenFolderContents(row, 0);
    gApp.bCheckingItems = 0;
    QVERIFY(!b->isSelected());

    page.OpenFolderContents(row, 0);
    QCOMPARE(page.pFolderTree->selectedItems(), QList<QTreeWidgetItem*>{b});
    QCOMPARE(page.pFolderTree->currentItem(), b);
    QVERIFY(b->isExpanded());
    for (QTreeWidgetItem* up = b->parent(); up; up = up->parent())
        QVERIFY2(up->isExpanded(), qPrintable(up->text(0)));
    QCOMPARE(gApp.nCurrentFolderId, quint64(11));
    QCOMPARE(RowIds(*page.pRightTree), (QSet<uint32_t>{12, 21, 22}));
    QCOMPARE(int(RowWithId(*page.pRightTree, 21)->checkState(0)), rowState21);
    QCOMPARE(int(v.records[21]->bCheckClassic), byte21);
    if (box == Qt::Checked) {
        QCOMPARE(v.records[22]->bCheckClassic, kCheckChecked);
        QCOMPARE(RowWithId(*page.pRightTree, 22)->text(11), QStringLiteral("1"));
    }
    QCOMPARE(gApp.bResultPageBusy.load(), uint8_t(0));
    QVERIFY(page.m_pListingProgress->isHidden());

    // Deeper: C opened from B's rows shows its own file.
    page.OpenFolderContents(RowWithId(*page.pRightTree, 12), 0);
    QCOMPARE(RowIds(*page.pRightTree), QSet<uint32_t>{23});
}

// A double-click on a file row ("Deleted File" like "File") goes to the
// preview with the id, 0x20 and the file-system code and selects the row.
void TestResultsViews::doubleClickOnAFileHandsItToThePreview()
{
    ScanResultPageWdgt page;
    BuildVolume(page);
    QList<std::tuple<uint32_t, uint8_t, uint32_t>> opened;
    page.SetPreviewOpener([&](uint32_t id, uint8_t attr, uint32_t fs) { opened.append({id, attr, fs}); });
    page.OnRightTreeWidgetItemShow(ItemWithId(page.pFolderTree, 11), 0);
    for (uint32_t id : {21u, 22u}) {
        QTreeWidgetItem* row = RowWithId(*page.pRightTree, id);
        page.OpenFolderContents(row, 0);
        QVERIFY(row->isSelected());
    }
    const QList<std::tuple<uint32_t, uint8_t, uint32_t>> want{{21, 0x20, kFat}, {22, 0x20, kFat}};
    QCOMPARE(opened, want);
}

// In the icon and column views a folder entry opens its item of the left
// tree and a file entry (0x20, also with 0x10) goes to the preview.
void TestResultsViews::doubleClickInTheListViews()
{
    ScanResultPageWdgt page;
    BuildVolume(page);
    QList<uint32_t> opened;
    page.SetPreviewOpener([&](uint32_t id, uint8_t, uint32_t) { opened.append(id); });
    page.OnColumnViewClicked();
    page.pFolderTree->collapseAll();
    auto* both = new ImageItem(kFat, 16, 16, QStringLiteral("odd"), QString(), 0x30, 0, 1, 10, 20, QIcon(),
                               QStringLiteral("odd"), page.pThumbList);
    page.OpenFolderContentsInColumnView(both);
    QCOMPARE(opened, QList<uint32_t>{20});

    auto* folder = new ImageItem(kFat, 16, 16, QStringLiteral("C"), QString(), 0x10, 0, 1, 11, 12, QIcon(),
                                 QStringLiteral("C"), page.pThumbList);
    gApp.bSavingFiles = 1;
    page.OpenFolderContentsInColumnView(folder);
    gApp.bSavingFiles = 0;
    QVERIFY(page.pFolderTree->selectedItems().isEmpty());

    page.OpenFolderContentsInColumnView(folder);
    QTreeWidgetItem* c = ItemWithId(page.pFolderTree, 12);
    QCOMPARE(page.pFolderTree->selectedItems(), QList<QTreeWidgetItem*>{c});
    QCOMPARE(gApp.nCurrentFolderId, quint64(12));
    for (QTreeWidgetItem* up = c->parent(); up; up = up->parent())
        QVERIFY(up->isExpanded());
}

// After a scan only the top item's folders have items. A folder entry of
// the list whose item is not made yet opens all the same, by a double-click
// or by Enter on it, in the details view and the column view: its item is
// made (with its parent's), selected, and the list shows its entries.
void TestResultsViews::activatingAFolderWithoutItemOpensIt_data()
{
    QTest::addColumn<bool>("columns");
    QTest::addColumn<bool>("enter");
    QTest::addRow("details, double-click") << false << false;
    QTest::addRow("details, Enter") << false << true;
    QTest::addRow("column view, double-click") << true << false;
    QTest::addRow("column view, Enter") << true << true;
}

void TestResultsViews::activatingAFolderWithoutItemOpensIt()
{
    QFETCH(bool, columns);
    QFETCH(bool, enter);
    ScanResultPageWdgt page;
    page.resize(1000, 700);
    page.show();
    BuildVolume(page, false, false);
    QTreeWidgetItem* a = ItemWithId(page.pFolderTree, 10);
    QVERIFY(a);
    QVERIFY(!ItemWithId(page.pFolderTree, 11));
    if (columns)
        page.OnColumnViewClicked();
    page.OnRightTreeWidgetItemShow(a, 0);
    QAbstractItemView* view = columns ? static_cast<QAbstractItemView*>(page.pThumbList) : page.pRightTree;
    QModelIndex entry;
    if (columns) {
        for (int i = 0; i < page.pThumbList->count() && !entry.isValid(); ++i)
            if (auto* item = dynamic_cast<ImageItem*>(page.pThumbList->item(i)); item && item->GetFileId() == 11)
                entry = page.pThumbList->model()->index(page.pThumbList->row(item), 0);
    } else if (QTreeWidgetItem* row = RowWithId(*page.pRightTree, 11)) {
        // The name, not the box: a double-click on the box only toggles it.
        entry = page.pRightTree->model()->index(page.pRightTree->indexOfTopLevelItem(row), 1);
    }
    QVERIFY(entry.isValid());
    view->scrollTo(entry);
    if (enter) {
        view->setCurrentIndex(entry);
        QTest::keyClick(view, Qt::Key_Return);
    } else {
        // A double-click as the window system delivers it: press, release,
        // the double-click event, release.
        const QPoint at = view->visualRect(entry).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QTreeWidgetItem* b = ItemWithId(page.pFolderTree, 11);
    QVERIFY(b);
    QCOMPARE(page.pFolderTree->selectedItems(), QList<QTreeWidgetItem*>{b});
    QVERIFY(a->isExpanded());
    QCOMPARE(gApp.nCurrentFolderId, quint64(11));
    QSet<uint32_t> shown;
    if (columns) {
        for (int i = 0; i < page.pThumbList->count(); ++i)
            if (auto* item = dynamic_cast<ImageItem*>(page.pThumbList->item(i)))
                shown.insert(item->GetFileId());
    } else {
        shown = RowIds(*page.pRightTree);
    }
    QCOMPARE(shown, (QSet<uint32_t>{12, 21, 22}));
}

} // namespace tst_results_views

QTEST_MAIN(tst_results_views::TestResultsViews)
#include "tst_results_views.moc"
