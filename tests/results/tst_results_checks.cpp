// Check states of the result page: a box changed in a left tree, a file-list
// row or a thumbnail entry reaches the found records (their check byte of the
// list shown), the subtree below, the folders above and the marked totals,
// in each of the four lists. Records come through the real intake and found
// list; the trees are small synthetic ones with the item column layout the
// tree builders use.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/foundlist/SignatureFolders.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_results_checks {

namespace {

constexpr uint64_t kBigFile = 5ull << 30; // 5 GiB: beyond any 32-bit total

// Ids of the synthetic volume. Folder tree: top T (the root, 1) holds X and
// Z; X holds Y and file 101; Y holds files 111 to 114; Z holds file 201.
// In the File List the folders are type folders with their own ids.
struct Ids {
    uint32_t top = 1, x = 10, y = 11, z = 20;
};

Ids IdsFor(uint32_t list)
{
    if (list == 2)
        return Ids{1, 0x800F3B09, 0x7FFFF5A9, 0x800F3B0A};
    return Ids{};
}

// File records: own id, folder (by letter), size, file-system code, in the
// Deleted List and tag list.
struct FileEntry {
    uint32_t id;
    char folder;
    uint64_t size;
    uint8_t fs;
    bool listed;
};
const FileEntry kFiles[] = {
    {111, 'y', 100, 1, true}, {112, 'y', 200, 1, true}, {113, 'y', 300, 2, true},
    {114, 'y', 400, 1, false}, {101, 'x', 1000, 1, true}, {201, 'z', kBigFile, 1, true},
};

struct Fixture {
    Ids ids;
    QHash<uint32_t, FoundFileRecord*> files;   // by own id
    QHash<uint32_t, FoundFileRecord*> folders; // by the id its item shows
    QHash<uint32_t, QTreeWidgetItem*> items;   // left items by id
};

void MarkListed(FoundFileRecord* rec, uint32_t list, bool listed)
{
    if (list == 3)
        rec->bInDeletedList = listed ? 1 : 0;
    if (list == 4)
        rec->bInTagList = listed ? 1 : 0;
}

FoundFileRecord* AddFolder(uint32_t ownId, uint32_t parentId, const QString& name)
{
    FoundFileRecord rec{};
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.bAttributes = kFoundAttrFolder;
    rec.bFileSystemCode = 1;
    return ResultSink::Instance().InsertFoundRecord(&rec, name);
}

// A folder of the file-type tree: listed under its type parent, as the
// type tree files it.
FoundFileRecord* AddTypeFolder(uint32_t ownId, uint32_t typeParent, const QString& name)
{
    FoundFileRecord rec{};
    rec.dwOwnId = ownId;
    rec.bAttributes = kFoundAttrFolder;
    rec.bFileSystemCode = 1;
    rec.dwTypeFolderId = typeParent;
    return AppendTypeFolderRecord(rec, name);
}

QTreeWidgetItem* AddLeftItem(QTreeWidget* tree, QTreeWidgetItem* parent, uint32_t id, uint32_t parentId,
                             uint32_t list, const QString& name)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, name);
    item->setText(1, QString::number(id));
    item->setText(2, QString::number(parentId));
    item->setText(5, QStringLiteral("0"));
    if (list > 1)
        item->setText(6, QString::number(list));
    item->setText(8, QStringLiteral("1"));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

// Records of the volume through the intake and the file adder, and the left
// tree of the list. withY: whether Y has an item (a folder not opened yet has
// none).
Fixture Build(ScanResultPageWdgt& page, uint32_t list, bool withY = true)
{
    gApp.nResultViewMode = list;
    Fixture f;
    f.ids = IdsFor(list);
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("VOL"));
    ResultSink::Instance().SetFolderTreeTop(root->dwOwnId);
    FoundFileRecord* x = AddFolder(10, 1, QStringLiteral("X"));
    FoundFileRecord* y = AddFolder(11, 10, QStringLiteral("Y"));
    FoundFileRecord* z = AddFolder(20, 1, QStringLiteral("Z"));
    f.folders = {{f.ids.top, root}, {10, x}, {11, y}, {20, z}};
    if (list == 2) {
        f.folders[f.ids.x] = AddTypeFolder(f.ids.x, 1, QStringLiteral("Photos"));
        f.folders[f.ids.y] = AddTypeFolder(f.ids.y, f.ids.x, QStringLiteral("JPG"));
        f.folders[f.ids.z] = AddTypeFolder(f.ids.z, 1, QStringLiteral("Audio"));
    }
    for (FoundFileRecord* folder : f.folders)
        MarkListed(folder, list, true);

    for (const FileEntry& entry : kFiles) {
        FoundFileRecord rec{};
        rec.dwOwnId = entry.id;
        rec.dwParentId = entry.folder == 'x' ? 10 : entry.folder == 'y' ? 11 : 20;
        rec.nSize = int64_t(entry.size);
        rec.bAttributes = kFoundAttrArchive;
        rec.bFileSystemCode = entry.fs;
        FoundFileRecord* stored = AppendFoundFile(rec, QStringLiteral("f%1").arg(entry.id));
        if (list == 2) {
            stored->dwTypeFolderId = entry.folder == 'x' ? f.ids.x : entry.folder == 'y' ? f.ids.y : f.ids.z;
            ListRecordUnderFolder(stored, stored->dwTypeFolderId);
        }
        MarkListed(stored, list, entry.listed);
        f.files[entry.id] = stored;
    }

    QTreeWidget* tree = page.CurrentLeftTree();
    f.items[f.ids.top] = AddLeftItem(tree, nullptr, f.ids.top, 0, list, QStringLiteral("VOL"));
    f.items[f.ids.x] = AddLeftItem(tree, f.items[f.ids.top], f.ids.x, f.ids.top, list, QStringLiteral("X"));
    if (withY)
        f.items[f.ids.y] = AddLeftItem(tree, f.items[f.ids.x], f.ids.y, f.ids.x, list, QStringLiteral("Y"));
    f.items[f.ids.z] = AddLeftItem(tree, f.items[f.ids.top], f.ids.z, f.ids.top, list, QStringLiteral("Z"));
    tree->expandAll();
    return f;
}

// What the view does before it reports a click: the box toggles (a partly
// checked box becomes checked).
void Toggle(QTreeWidgetItem* item)
{
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ClickLeft(ScanResultPageWdgt& page, QTreeWidgetItem* item)
{
    Toggle(item);
    page.ApplyLeftTreeClick(item, 0);
}

// The file list shows a folder's files as rows in the layout of the details
// fill; the box and stored number follow the record's code.
QTreeWidgetItem* AddRow(ScanResultPageWdgt& page, const FoundFileRecord* rec, uint32_t holder, uint32_t list,
                        const QString& type = QStringLiteral("File"))
{
    auto* row = new MyRightTreeWidgetItem(page.pRightTree);
    const uint8_t code = CheckRules::CheckCode(*rec, list);
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    row->setCheckState(0, code == kCheckChecked ? Qt::Checked : Qt::Unchecked);
    row->setText(1, type);
    row->setText(2, QString::number(rec->dwOwnId));
    row->setText(3, QString::number(holder));
    row->setText(11, code == kCheckChecked ? QStringLiteral("1") : QStringLiteral("0"));
    row->setText(15, QString::number(rec->bFileSystemCode));
    return row;
}

void ClickRow(ScanResultPageWdgt& page, QTreeWidgetItem* row)
{
    Toggle(row);
    page.CheckedRightTreeWidgetItem(row, 0);
}

uint8_t Code(const FoundFileRecord* rec, uint32_t list)
{
    return CheckRules::CheckCode(*rec, list);
}

void ResetState()
{
    FreeFoundList();
    gApp.nResultViewMode = 0;
    gApp.pSelectedDrive = nullptr;
    gApp.bOpticalDriveSelected = 0;
    gApp.bResultPageBusy = 0;
    gApp.bPreviewBusy = 0;
    gApp.bSavingFiles = 0;
    gApp.bCheckingItems = 0;
    gApp.nMarkedBytes = {};
    gApp.nMarkedFiles = {};
    gApp.nMarkedFolders = {};
}

} // namespace

class TestResultsChecks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 3;
        ResetState();
    }
    void cleanup() { ResetState(); }

    void countingFollowsTheListsOwnByte_data();
    void countingFollowsTheListsOwnByte();
    void propagationInEachList_data();
    void propagationInEachList();
    void partlyCheckedFolderIsNotCountedTwice();
    void totalsStayExactAfterASaveAndAcrossLists();
    void unchangedBoxOnlyPublishes();
    void parentLoopEndsTheWalk();
    void walkByteCoversTheWalkOnly();
    void imageItemClicks();
    void imageFolderEntries_data();
    void imageFolderEntries();
    void sourceFamilyOfTheSelection_data();
    void sourceFamilyOfTheSelection();
    void familyRootTakesEveryFileSystem_data();
    void familyRootTakesEveryFileSystem();

private:
    // A page whose views take no records from the sink: the tests build the
    // views themselves.
    std::unique_ptr<ScanResultPageWdgt> MakePage()
    {
        auto page = std::make_unique<ScanResultPageWdgt>();
        QObject::disconnect(&ResultSink::Instance(), nullptr, page.get(), nullptr);
        return page;
    }
};

// The counting rule on one record: a file counts in a list while its code
// there is 1 or 2; the marked-in byte names the last list that counted it.
void TestResultsChecks::countingFollowsTheListsOwnByte_data()
{
    QTest::addColumn<uint32_t>("list");
    QTest::addColumn<int>("oldCode");
    QTest::addColumn<int>("markedIn");
    QTest::addColumn<int>("newCode");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<qint64>("bytesAfter"); // totals start at 1000 bytes, 2 files
    QTest::addColumn<int>("filesAfter");
    QTest::addColumn<int>("markedInAfter");

    QTest::newRow("check unchecked") << 1u << 3 << 0 << 1 << false << qint64(1100) << 3 << 1;
    QTest::newRow("check never given a state") << 2u << 0 << 0 << 1 << false << qint64(1100) << 3 << 2;
    QTest::newRow("check again: not added twice") << 1u << 1 << 1 << 1 << false << qint64(1000) << 2 << 1;
    QTest::newRow("check after a save left the marked-in byte") << 1u << 3 << 1 << 1 << false << qint64(1100) << 3
                                                                << 1;
    QTest::newRow("uncheck counted") << 3u << 1 << 3 << 3 << false << qint64(900) << 1 << 0;
    QTest::newRow("uncheck keeps another list's marked-in byte") << 3u << 1 << 1 << 3 << false << qint64(900) << 1
                                                                 << 1;
    QTest::newRow("uncheck a file not counted") << 4u << 3 << 0 << 3 << false << qint64(1000) << 2 << 0;
    QTest::newRow("uncheck never given a state") << 4u << 0 << 1 << 3 << false << qint64(1000) << 2 << 1;
    QTest::newRow("partly keeps a counted file") << 1u << 1 << 1 << 2 << false << qint64(1000) << 2 << 1;
    QTest::newRow("folders are not counted") << 1u << 3 << 0 << 1 << true << qint64(1000) << 2 << 0;
    QTest::newRow("no list") << 5u << 3 << 0 << 1 << false << qint64(1000) << 2 << 0;
}

void TestResultsChecks::countingFollowsTheListsOwnByte()
{
    QFETCH(uint32_t, list);
    QFETCH(int, oldCode);
    QFETCH(int, markedIn);
    QFETCH(int, newCode);
    QFETCH(bool, folder);
    QFETCH(qint64, bytesAfter);
    QFETCH(int, filesAfter);
    QFETCH(int, markedInAfter);

    FoundFileRecord rec{};
    rec.nSize = 100;
    rec.bAttributes = folder ? kFoundAttrFolder : kFoundAttrArchive;
    rec.bMarkedIn = uint8_t(markedIn);
    if (uint8_t* byte = CheckRules::CheckByte(rec, list))
        *byte = uint8_t(oldCode);
    CheckRules::MarkedTotals totals{1000, 2};
    CheckRules::ApplyCode(rec, uint8_t(newCode), list, totals);
    QCOMPARE(qint64(totals.bytes), bytesAfter);
    QCOMPARE(int(totals.files), filesAfter);
    QCOMPARE(int(rec.bMarkedIn), markedInAfter);
    if (CheckRules::ValidList(list))
        QCOMPARE(int(CheckRules::CheckCode(rec, list)), newCode);

    // Never below zero, whatever set the totals before.
    CheckRules::MarkedTotals empty;
    FoundFileRecord counted{};
    counted.nSize = 100;
    counted.bCheckClassic = kCheckChecked;
    CheckRules::ApplyCode(counted, kCheckUnchecked, 1, empty);
    QCOMPARE(empty.bytes, uint64_t(0));
    QCOMPARE(empty.files, 0u);
}

void TestResultsChecks::propagationInEachList_data()
{
    QTest::addColumn<uint32_t>("list");
    QTest::addColumn<qint64>("allBytes");
    QTest::addColumn<int>("allFiles");
    QTest::addColumn<qint64>("afterXBytes"); // X unchecked
    QTest::addColumn<int>("afterXFiles");
    QTest::addColumn<QList<uint32_t>>("untouchedByX"); // files of X's subtree that keep code 1
    QTest::addColumn<QList<uint32_t>>("rowsOfY");      // the files a fill shows for Y

    const qint64 big = qint64(kBigFile);
    // Classic List: file 113 belongs to another file system and stays as it is.
    QTest::newRow("Classic List") << 1u << big + 2000 << 6 << big + 300 << 2 << QList<uint32_t>{113}
                                  << QList<uint32_t>{111, 112, 114};
    // File List: the type folder holds every file filed in it.
    QTest::newRow("File List") << 2u << big + 2000 << 6 << big << 1 << QList<uint32_t>{}
                               << QList<uint32_t>{111, 112, 113, 114};
    // Deleted List and tag list: file 114 is not in the list.
    QTest::newRow("Deleted List") << 3u << big + 1600 << 5 << big + 300 << 2 << QList<uint32_t>{113}
                                  << QList<uint32_t>{111, 112};
    QTest::newRow("tag list") << 4u << big + 1600 << 5 << big + 300 << 2 << QList<uint32_t>{113}
                              << QList<uint32_t>{111, 112};
}

void TestResultsChecks::propagationInEachList()
{
    QFETCH(uint32_t, list);
    QFETCH(qint64, allBytes);
    QFETCH(int, allFiles);
    QFETCH(qint64, afterXBytes);
    QFETCH(int, afterXFiles);
    QFETCH(QList<uint32_t>, untouchedByX);
    QFETCH(QList<uint32_t>, rowsOfY);

    auto page = MakePage();
    Fixture f = Build(*page, list);
    const size_t i = list - 1;
    auto totalsAre = [&](qint64 bytes, int files) {
        page->PublishMarkedCounters();
        return qint64(page->nToSaveSize) == bytes && int(page->nToSaveFileCount) == files
            && qint64(gApp.nMarkedBytes[i]) == bytes && int(gApp.nMarkedFiles[i]) == files;
    };

    // The top item checks the whole list at once.
    ClickLeft(*page, f.items[f.ids.top]);
    for (QTreeWidgetItem* item : f.items)
        QCOMPARE(item->checkState(0), Qt::Checked);
    for (const FileEntry& entry : kFiles)
        QCOMPARE(Code(f.files[entry.id], list), uint8_t(list >= 3 && !entry.listed ? 0 : kCheckChecked));
    QVERIFY(totalsAre(allBytes, allFiles));
    QCOMPARE(gApp.nMarkedFolders[i], 4u);

    // Down: X and its subtree, records and items; up: the top item.
    ClickLeft(*page, f.items[f.ids.x]);
    QCOMPARE(f.items[f.ids.x]->checkState(0), Qt::Unchecked);
    QCOMPARE(f.items[f.ids.y]->checkState(0), Qt::Unchecked);
    QCOMPARE(f.items[f.ids.z]->checkState(0), Qt::Checked);
    QCOMPARE(f.items[f.ids.top]->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(f.items[f.ids.x]->text(5), QStringLiteral("0"));
    QCOMPARE(f.items[f.ids.top]->text(5), QStringLiteral("2"));
    QCOMPARE(Code(f.folders[f.ids.x], list), kCheckUnchecked);
    QCOMPARE(Code(f.folders[f.ids.y], list), kCheckUnchecked);
    for (uint32_t id : {111u, 112u, 113u, 101u}) {
        const bool kept = untouchedByX.contains(id);
        QCOMPARE(Code(f.files[id], list), kept ? kCheckChecked : kCheckUnchecked);
    }
    QCOMPARE(Code(f.files[201], list), kCheckChecked);
    QVERIFY(totalsAre(afterXBytes, afterXFiles));
    QCOMPARE(gApp.nMarkedFolders[i], 2u); // the top item and Z

    // Up from the file list: Y's files one by one.
    QList<QTreeWidgetItem*> rows;
    for (uint32_t id : rowsOfY)
        rows.append(AddRow(*page, f.files[id], f.ids.y, list));
    qint64 expected = afterXBytes;
    int expectedFiles = afterXFiles;
    for (int r = 0; r < rows.size(); ++r) {
        ClickRow(*page, rows[r]);
        expected += qint64(f.files[rowsOfY[r]]->nSize);
        ++expectedFiles;
        QCOMPARE(Code(f.files[rowsOfY[r]], list), kCheckChecked);
        QCOMPARE(rows[r]->text(11), QStringLiteral("1"));
        const bool last = r == rows.size() - 1;
        QCOMPARE(f.items[f.ids.y]->checkState(0), last ? Qt::Checked : Qt::PartiallyChecked);
        QCOMPARE(Code(f.folders[f.ids.y], list), last ? kCheckChecked : kCheckPartly);
        // X still holds file 101 unchecked.
        QCOMPARE(f.items[f.ids.x]->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(Code(f.folders[f.ids.x], list), kCheckPartly);
        QCOMPARE(f.items[f.ids.top]->checkState(0), Qt::PartiallyChecked);
        QVERIFY(totalsAre(expected, expectedFiles));
    }

    // One row unchecked again: the folder goes back to partly checked.
    ClickRow(*page, rows.first());
    QCOMPARE(f.items[f.ids.y]->checkState(0), rows.size() > 1 ? Qt::PartiallyChecked : Qt::Unchecked);
    QCOMPARE(Code(f.files[rowsOfY.first()], list), kCheckUnchecked);
    QVERIFY(totalsAre(expected - qint64(f.files[rowsOfY.first()]->nSize), expectedFiles - 1));

    // The top item unchecked (a partly checked box is first set unchecked):
    // nothing left.
    f.items[f.ids.top]->setCheckState(0, Qt::Unchecked);
    page->ApplyLeftTreeClick(f.items[f.ids.top], 0);
    for (QTreeWidgetItem* item : f.items)
        QCOMPARE(item->checkState(0), Qt::Unchecked);
    for (const FileEntry& entry : kFiles)
        QCOMPARE(Code(f.files[entry.id], list), uint8_t(list >= 3 && !entry.listed ? 0 : kCheckUnchecked));
    QVERIFY(totalsAre(0, 0));
    QCOMPARE(gApp.nMarkedFolders[i], 0u);
}

// A partly checked folder clicked becomes checked; its files already counted
// are not added again.
void TestResultsChecks::partlyCheckedFolderIsNotCountedTwice()
{
    for (uint32_t list : {1u, 3u}) {
        ResetState();
        auto page = MakePage();
        Fixture f = Build(*page, list);
        ClickLeft(*page, f.items[f.ids.top]);
        const uint64_t all = page->nMarkedTotalSize[list - 1];
        ClickLeft(*page, f.items[f.ids.y]);
        QCOMPARE(f.items[f.ids.x]->checkState(0), Qt::PartiallyChecked);
        ClickLeft(*page, f.items[f.ids.x]);
        QCOMPARE(f.items[f.ids.x]->checkState(0), Qt::Checked);
        QCOMPARE(f.items[f.ids.top]->checkState(0), Qt::Checked);
        QCOMPARE(page->nMarkedTotalSize[list - 1], all);
        QCOMPARE(page->nMarkedFileCount[list - 1], list == 1 ? 6u : 5u);
    }
}

// The totals after a save (the saver resets the codes, the recover flow the
// totals, the marked-in bytes stay) and for a file in two lists.
void TestResultsChecks::totalsStayExactAfterASaveAndAcrossLists()
{
    auto page = MakePage();
    Fixture f = Build(*page, 1);
    ClickLeft(*page, f.items[f.ids.top]);
    for (FoundFileRecord* rec : f.files)
        rec->bCheckClassic = kCheckUnchecked;
    page->nMarkedTotalSize[0] = 0;
    page->nMarkedFileCount[0] = 0;
    QCOMPARE(int(f.files[111]->bMarkedIn), 1);

    QTreeWidgetItem* row = AddRow(*page, f.files[111], f.ids.y, 1);
    ClickRow(*page, row);
    QCOMPARE(page->nToSaveSize, uint64_t(100));
    QCOMPARE(page->nToSaveFileCount, uint64_t(1));
    ClickRow(*page, row);
    QCOMPARE(page->nToSaveSize, uint64_t(0));
    QCOMPARE(page->nToSaveFileCount, uint64_t(0));

    // File 111 in the Classic List and the Deleted List, both all checked.
    ClickLeft(*page, f.items[f.ids.top]);
    const uint64_t classicAll = page->nMarkedTotalSize[0];
    for (FoundFileRecord* rec : f.folders)
        rec->bInDeletedList = 1;
    for (FoundFileRecord* rec : f.files)
        rec->bInDeletedList = 1;
    gApp.nResultViewMode = 3;
    QTreeWidgetItem* deletedTop = AddLeftItem(page->pDeletedTree, nullptr, 1, 0, 3, QStringLiteral("VOL"));
    ClickLeft(*page, deletedTop);
    const uint64_t deletedAll = page->nMarkedTotalSize[2];
    QCOMPARE(deletedAll, classicAll);

    page->pRightTree->clear();
    QTreeWidgetItem* deletedRow = AddRow(*page, f.files[201], f.ids.z, 3, QStringLiteral("Deleted File"));
    ClickRow(*page, deletedRow);
    QCOMPARE(page->nMarkedTotalSize[2], deletedAll - kBigFile);
    QCOMPARE(page->nMarkedTotalSize[0], classicAll);
    QCOMPARE(gApp.nMarkedBytes[2], deletedAll - kBigFile);

    gApp.nResultViewMode = 1;
    page->pRightTree->clear();
    QTreeWidgetItem* classicRow = AddRow(*page, f.files[201], f.ids.z, 1);
    ClickRow(*page, classicRow);
    QCOMPARE(page->nMarkedTotalSize[0], classicAll - kBigFile);
    QCOMPARE(page->nMarkedTotalSize[2], deletedAll - kBigFile);
    QCOMPARE(f.items[f.ids.z]->checkState(0), Qt::Unchecked);
}

// A click on a row's text, or on a box that did not change, touches no record
// and no item; the totals are published again. The space key with no row
// selected does nothing.
void TestResultsChecks::unchangedBoxOnlyPublishes()
{
    auto page = MakePage();
    Fixture f = Build(*page, 1);
    ClickLeft(*page, f.items[f.ids.top]);
    QTreeWidgetItem* row = AddRow(*page, f.files[111], f.ids.y, 1);
    gApp.nMarkedBytes = {};

    page->CheckedRightTreeWidgetItem(row, 1); // the text
    page->CheckedRightTreeWidgetItem(row, 0); // box and stored number agree
    row->setCheckState(0, Qt::PartiallyChecked);
    page->CheckedRightTreeWidgetItem(row, 0);
    QCOMPARE(Code(f.files[111], 1), kCheckChecked);
    QCOMPARE(f.items[f.ids.y]->checkState(0), Qt::Checked);
    QCOMPARE(gApp.nMarkedBytes[0], page->nMarkedTotalSize[0]);
    QVERIFY(gApp.nMarkedBytes[0] > 0);

    row->setCheckState(0, Qt::Unchecked);
    page->pRightTree->clearSelection();
    page->OnRightTreeKeyPress();
    QCOMPARE(Code(f.files[111], 1), kCheckChecked);
    row->setSelected(true);
    page->OnRightTreeKeyPress();
    QCOMPARE(Code(f.files[111], 1), kCheckUnchecked);
}

// A folder listed again under one of its own descendants (damaged
// structures): the walk ends and every record of the subtree gets the code.
void TestResultsChecks::parentLoopEndsTheWalk()
{
    for (uint32_t list : {1u, 3u}) {
        ResetState();
        auto page = MakePage();
        Fixture f = Build(*page, list);
        FoundFileRecord* loop = AddFolder(10, 11, QStringLiteral("X again")); // X under Y
        QVERIFY(loop);
        MarkListed(loop, list, true);
        FoundFileRecord self{};
        self.dwOwnId = 11;
        self.dwParentId = 11;
        self.bAttributes = kFoundAttrFolder;
        self.bFileSystemCode = 1;
        FoundFileRecord* selfLoop = AppendFoundFile(self, QStringLiteral("Y in Y"));
        MarkListed(selfLoop, list, true);

        ClickLeft(*page, f.items[f.ids.top]);
        ClickLeft(*page, f.items[f.ids.x]);
        QCOMPARE(Code(loop, list), kCheckUnchecked);
        QCOMPARE(Code(selfLoop, list), kCheckUnchecked);
        QCOMPARE(Code(f.files[111], list), kCheckUnchecked);
        QCOMPARE(f.items[f.ids.y]->checkState(0), Qt::Unchecked);
        QCOMPARE(f.items[f.ids.top]->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(gApp.bCheckingItems.load(), uint8_t(0));
    }
}

// The walk byte is set while a walk lets events run, and a walk started
// meanwhile (a click is not held back) leaves it set for the outer walk.
void TestResultsChecks::walkByteCoversTheWalkOnly()
{
    auto page = MakePage();
    Fixture f = Build(*page, 1);
    ClickLeft(*page, f.items[f.ids.top]);
    QList<int> seen;
    QTimer::singleShot(0, page.get(), [&] {
        seen << gApp.bCheckingItems.load();
        ClickLeft(*page, f.items[f.ids.z]); // a nested walk
        seen << gApp.bCheckingItems.load();
    });
    ClickLeft(*page, f.items[f.ids.y]);
    QCOMPARE(seen, (QList<int>{1, 1}));
    QCOMPARE(gApp.bCheckingItems.load(), uint8_t(0));
    QCOMPARE(Code(f.files[201], 1), kCheckUnchecked);
    QCOMPARE(Code(f.files[111], 1), kCheckUnchecked);
    QCOMPARE(f.items[f.ids.x]->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(page->nMarkedTotalSize[0], uint64_t(1300)); // files 101 and 113
}

namespace {

// Entries of the thumbnail list for records, as the list fill makes them.
ImageItem* AddImage(ScanResultPageWdgt& page, const FoundFileRecord* rec, uint32_t shownFolder, uint32_t list)
{
    auto* image = new ImageItem(rec->bFileSystemCode, 120, 120, FoundRecordName(*rec), QString(), rec->bAttributes,
                                rec->bFlags, rec->bAttributes & kFoundAttrFolder ? 1 : 0, shownFolder, rec->dwOwnId,
                                QIcon(), FoundRecordName(*rec), page.pThumbList);
    image->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    const uint8_t code = CheckRules::CheckCode(*rec, list);
    image->setCheckState(code == kCheckChecked ? Qt::Checked : Qt::Unchecked);
    image->nCheckNumber = code == kCheckChecked ? 1 : 0;
    return image;
}

// Where the view draws an entry's box.
QPoint BoxCentre(QListWidget* view, QListWidgetItem* item)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay
                    | QStyleOptionViewItem::HasDecoration;
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    option.decorationSize = view->iconSize();
    option.text = item->text();
    option.checkState = item->checkState();
    option.showDecorationSelected = true;
    option.widget = view;
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
}

void ClickBox(QListWidget* view, QListWidgetItem* item)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, BoxCentre(view, item));
}

} // namespace

// Real clicks on the boxes of thumbnail entries: refused while a fill or a
// preview runs; otherwise the records, the shown folder, its parents and the
// totals follow.
void TestResultsChecks::imageItemClicks()
{
    auto page = MakePage();
    Fixture f = Build(*page, 1);
    ClickLeft(*page, f.items[f.ids.top]);
    page->resize(1200, 800);
    page->show();
    page->pThumbList->show();
    page->pThumbList->setMinimumSize(700, 400);
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    ImageItem* a = AddImage(*page, f.files[111], f.ids.y, 1);
    ImageItem* b = AddImage(*page, f.files[112], f.ids.y, 1);
    AddImage(*page, f.files[114], f.ids.y, 1);
    QTRY_VERIFY(!page->pThumbList->visualItemRect(a).isEmpty());
    const uint64_t all = page->nMarkedTotalSize[0];

    for (auto* busy : {&gApp.bResultPageBusy, &gApp.bPreviewBusy}) {
        *busy = 1;
        ClickBox(page->pThumbList, a);
        *busy = 0;
        QCOMPARE(a->checkState(), Qt::Checked);
        QCOMPARE(Code(f.files[111], 1), kCheckChecked);
        QCOMPARE(page->nMarkedTotalSize[0], all);
    }

    ClickBox(page->pThumbList, a);
    QCOMPARE(a->checkState(), Qt::Unchecked);
    QCOMPARE(a->nCheckNumber, 0);
    QCOMPARE(Code(f.files[111], 1), kCheckUnchecked);
    QCOMPARE(f.items[f.ids.y]->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(Code(f.folders[f.ids.y], 1), kCheckPartly);
    QCOMPARE(f.items[f.ids.x]->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(gApp.nMarkedBytes[0], all - 100);

    // A click on the text leaves the box and the records as they are.
    QTest::mouseClick(page->pThumbList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page->pThumbList->visualItemRect(b).center());
    QCOMPARE(b->checkState(), Qt::Checked);
    QCOMPARE(Code(f.files[112], 1), kCheckChecked);

    // The space key on the selected entry.
    page->pThumbList->setCurrentItem(a);
    a->setSelected(true);
    page->pThumbList->setFocus();
    QTest::keyClick(page->pThumbList, Qt::Key_Space);
    QCOMPARE(a->checkState(), Qt::Checked);
    QCOMPARE(Code(f.files[111], 1), kCheckChecked);
    QCOMPARE(f.items[f.ids.y]->checkState(0), Qt::Checked);
    QCOMPARE(f.items[f.ids.x]->checkState(0), Qt::Checked);
    QCOMPARE(f.items[f.ids.top]->checkState(0), Qt::Checked);
    QCOMPARE(gApp.nMarkedBytes[0], all);
}

// A folder entry of the list (X's contents: folder Y and file 101) checks or
// unchecks Y's whole subtree, through Y's item when the tree has one and by
// the records when Y was not opened yet.
void TestResultsChecks::imageFolderEntries_data()
{
    QTest::addColumn<uint32_t>("list");
    QTest::addColumn<bool>("withItem");
    QTest::newRow("Classic List, folder shown") << 1u << true;
    QTest::newRow("Classic List, folder not opened") << 1u << false;
    QTest::newRow("File List, folder shown") << 2u << true;
    QTest::newRow("tag list, folder not opened") << 4u << false;
}

void TestResultsChecks::imageFolderEntries()
{
    QFETCH(uint32_t, list);
    QFETCH(bool, withItem);
    auto page = MakePage();
    Fixture f = Build(*page, list, withItem);
    ClickLeft(*page, f.items[f.ids.top]);
    const uint64_t all = page->nMarkedTotalSize[list - 1];
    ImageItem* y = AddImage(*page, f.folders[f.ids.y], f.ids.x, list);
    AddImage(*page, f.files[101], f.ids.x, list);

    y->setCheckState(Qt::Unchecked);
    page->ListItemSelectionChanged(y);
    QCOMPARE(y->nCheckNumber, 0);
    QCOMPARE(Code(f.folders[f.ids.y], list), kCheckUnchecked);
    QCOMPARE(Code(f.files[111], list), kCheckUnchecked);
    QCOMPARE(Code(f.files[112], list), kCheckUnchecked);
    const uint64_t y1 = 300 + (list == 2 ? 300 : 0) + (list <= 2 ? 400 : 0); // 111, 112 (113) (114)
    QCOMPARE(page->nMarkedTotalSize[list - 1], all - y1);
    if (withItem)
        QCOMPARE(f.items[f.ids.y]->checkState(0), Qt::Unchecked);
    QCOMPARE(f.items[f.ids.x]->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(Code(f.folders[f.ids.x], list), kCheckPartly);
    QCOMPARE(f.items[f.ids.top]->checkState(0), Qt::PartiallyChecked);

    y->setCheckState(Qt::Checked);
    page->ListItemSelectionChanged(y);
    QCOMPARE(Code(f.files[111], list), kCheckChecked);
    QCOMPARE(page->nMarkedTotalSize[list - 1], all);
    QCOMPARE(f.items[f.ids.x]->checkState(0), Qt::Checked);
    QCOMPARE(f.items[f.ids.top]->checkState(0), Qt::Checked);
    QCOMPARE(gApp.nMarkedBytes[list - 1], all);
}

void TestResultsChecks::sourceFamilyOfTheSelection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("subCode");
    QTest::addColumn<int>("volumeFamily");
    QTest::addColumn<bool>("opticalDrive");
    QTest::addColumn<int>("code");

    QTest::newRow("fixed disk") << 0 << 0 << 0 << false << 2;
    QTest::newRow("removable disk") << 4 << 0 << 0 << false << 2;
    QTest::newRow("disk image") << 6 << 0 << 0 << false << 2;
    QTest::newRow("whole disk from a file") << 9 << 0 << 0 << false << 2;
    QTest::newRow("NTFS volume") << 1 << 7 << 4 << false << 4;
    QTest::newRow("raw volume of an NTFS family") << 1 << 4 << 4 << false << 2;
    QTest::newRow("lost ext volume") << 13 << 131 << 6 << false << 6;
    QTest::newRow("APFS volume") << 26 << 16 << 9 << false << 9;
    QTest::newRow("Btrfs NAS volume") << 27 << 0 << 10 << false << 10;
    QTest::newRow("optical image: no family") << 8 << 0 << 0 << false << 0;
    QTest::newRow("optical drive") << 1 << 7 << 4 << true << 5;
    QTest::newRow("nothing chosen") << -1 << 0 << 0 << false << 0;
}

void TestResultsChecks::sourceFamilyOfTheSelection()
{
    QFETCH(int, kind);
    QFETCH(int, subCode);
    QFETCH(int, volumeFamily);
    QFETCH(bool, opticalDrive);
    QFETCH(int, code);

    DriveNode* node = nullptr;
    if (kind >= 0) {
        void* record = nullptr;
        if (kind == 0 || kind == 4 || kind == 6) {
            record = NewDiskRecord();
        } else if (kind != 8) {
            VolumeRecord* volume = NewVolumeRecord();
            volume->fileSystemSubCode = uint8_t(subCode);
            volume->family = uint8_t(volumeFamily);
            record = volume;
        }
        node = NewDriveNode(DriveNodeKind(kind), 1, record);
    }
    gApp.pSelectedDrive = node;
    gApp.bOpticalDriveSelected = opticalDrive ? 1 : 0;
    const SourceFamily family = CurrentSourceFamily();
    gApp.pSelectedDrive = nullptr;
    FreeDriveNodes(node);
    QCOMPARE(int(family.code), code);
    QCOMPARE(family.optical, opticalDrive);
}

// A file of another file system directly in the root of the source's family
// belongs to the root: it keeps the top item partly checked when every
// folder is unchecked. Under a source of another family it does not.
void TestResultsChecks::familyRootTakesEveryFileSystem_data()
{
    QTest::addColumn<int>("volumeFamily");
    QTest::addColumn<Qt::CheckState>("topState");
    QTest::newRow("FAT volume: root 1 is the family root") << 2 << Qt::PartiallyChecked;
    QTest::newRow("NTFS volume: root 1 is a plain folder") << 4 << Qt::Unchecked;
}

void TestResultsChecks::familyRootTakesEveryFileSystem()
{
    QFETCH(int, volumeFamily);
    QFETCH(Qt::CheckState, topState);
    VolumeRecord* volume = NewVolumeRecord();
    volume->family = uint8_t(volumeFamily);
    volume->fileSystemSubCode = volumeFamily == 2 ? 2 : 7;
    DriveNode* node = NewDriveNode(DriveNodeKind::Volume, 1, volume);
    gApp.pSelectedDrive = node;

    auto page = MakePage();
    Fixture f = Build(*page, 1);
    FoundFileRecord foreign{};
    foreign.dwOwnId = 150;
    foreign.dwParentId = 1;
    foreign.nSize = 10;
    foreign.bAttributes = kFoundAttrArchive;
    foreign.bFileSystemCode = 2;
    AppendFoundFile(foreign, QStringLiteral("foreign"));
    ClickLeft(*page, f.items[f.ids.top]);
    ClickLeft(*page, f.items[f.ids.x]);
    ClickLeft(*page, f.items[f.ids.z]);
    QCOMPARE(f.items[f.ids.top]->checkState(0), topState);

    gApp.pSelectedDrive = nullptr;
    FreeDriveNodes(node);
}

} // namespace tst_results_checks

QTEST_MAIN(tst_results_checks::TestResultsChecks)
#include "tst_results_checks.moc"
