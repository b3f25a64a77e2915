// The result page's lists: switching among the four lists (the busy guard,
// the Deleted List's edits kept in its store), the Deleted List built from
// the found records (folders that lead to deleted files and no others, one
// count per deleted record, the empty-list notice by source) and checked
// against The Sleuth Kit on a FAT image, and the tags: per list mode, the
// tag list of tags 1 and 8, and a rebuild that takes the old marks off.
#include "tests/fat/FatTestHelpers.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/ResultPageHelpers.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultListMarks.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/PageThreads.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/results/ResultListRules.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <cstring>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_results_lists {

namespace {

// File system codes narrowed to the width of a record's bFileSystemCode. A folder or file is told
// apart by its id together with this code, because two file systems on one source can use the same
// id; several tests below rely on such a pair.
constexpr uint8_t kFat = uint8_t(FoundFsCode::Fat);
constexpr uint8_t kNtfs = uint8_t(FoundFsCode::Ntfs);

// Synthetic results through the real intake: a FAT root (id 1), folders
// through the record intake, files through the file adder.
struct Results {
    // The found list is global to the process, so it is emptied before the root is made, and the
    // root has to exist before records name id 1 as their parent. Keep one Results at a time: its
    // destructor frees the whole list, and the record pointers handed out by Folder and File end
    // with it. The tests declare it ahead of the page, so the page is destroyed first, while the
    // records still exist.
    Results()
    {
        FreeFoundList();
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
        ResultSink::Instance().SetFolderTreeTop(1);
    }
    ~Results() { FreeFoundList(); }
    static FoundFileRecord Blank(uint32_t id, uint32_t parent, uint8_t fs)
    {
        FoundFileRecord rec;
        // Starts the list marks, the tag number and the check bytes at 0, so a test sets just the
        // fields it is about. The record has to stay plain data for this to be valid.
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = id;
        rec.dwParentId = parent;
        rec.bFileSystemCode = fs;
        rec.bCheckClassic = kCheckUnchecked;
        return rec;
    }
    // Goes through the sink's record intake, unlike File, which appends directly. The parent
    // should be added first: BuildFolderTree looks a parent's item up at the moment it reaches the
    // child.
    FoundFileRecord* Folder(uint32_t id, uint32_t parent, const char* name, uint8_t fs = kFat)
    {
        FoundFileRecord rec = Blank(id, parent, fs);
        rec.bAttributes = kFoundAttrFolder;
        return ResultSink::Instance().InsertFoundRecord(&rec, QString::fromUtf8(name));
    }
    // An id may be given twice: each call returns a record of its own, which the live and deleted
    // twins of id 104 depend on.
    FoundFileRecord* File(uint32_t id, uint32_t parent, const char* name, int64_t size, uint8_t flags = 0,
                          uint8_t fs = kFat)
    {
        FoundFileRecord rec = Blank(id, parent, fs);
        rec.bAttributes = kFoundAttrArchive;
        rec.nSize = size;
        rec.bFlags = flags;
        return AppendFoundFile(rec, QString::fromUtf8(name));
    }
};

// The folder tree as the tree builder makes it: one item per folder under
// its parent's item, the ids in columns 1, 2 and 8, in found order.
void BuildFolderTree(ScanResultPageWdgt& page)
{
    // Clearing deletes the old items, so the pTreeItem pointers of earlier records are stale until
    // the loop sets them again.
    page.pFolderTree->clear();
    // Keyed by the own id alone, without the file system code. Of two folders sharing an id, the
    // first one found gets the item and the second is passed over with its pTreeItem untouched, so
    // a test that calls this should give its folders distinct ids.
    QHash<uint32_t, QTreeWidgetItem*> byId;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        if (!(rec->bAttributes & kFoundAttrFolder) || byId.contains(rec->dwOwnId))
            continue;
        auto* item = new QTreeWidgetItem();
        item->setText(0, FoundRecordName(*rec));
        item->setText(1, QString::number(rec->dwOwnId));
        item->setText(2, QString::number(rec->dwParentId));
        item->setText(8, QString::number(rec->bFileSystemCode));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(0, Qt::Unchecked);
        // A parent that has no item yet makes the folder a top-level item. That is right for the
        // root, whose parent id matches nothing, but a child found before its parent would land
        // there too.
        if (QTreeWidgetItem* parent = byId.value(rec->dwParentId))
            parent->addChild(item);
        else
            page.pFolderTree->addTopLevelItem(item);
        byId.insert(rec->dwOwnId, item);
        rec->pTreeItem = item;
    }
}

// "Name/Name/..." of every item of a list, in tree order.
QStringList ItemPaths(QTreeWidget* tree)
{
    // Each path is put together from the item upwards, so the names are prepended: for "C" the
    // walk meets C, B, A, CARD and yields "CARD/A/B/C". The result pins down the nesting and the
    // order of siblings as well as the names.
    QStringList paths;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QStringList parts;
        for (QTreeWidgetItem* up = *it; up; up = up->parent())
            parts.prepend(up->text(0));
        paths << parts.join(QLatin1Char('/'));
    }
    return paths;
}

QTreeWidgetItem* ItemNamed(QTreeWidget* tree, const QString& name)
{
    // Gives the first match in tree order, or null. Callers use the result unchecked, so the name
    // must be present and should occur once in that tree.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == name)
            return *it;
    return nullptr;
}

// Leaves the view mode, the shown tree and the checked button agreeing on the Classic List. Button
// n belongs to mode n + 1, so button 0 goes with mode 1. The mode lives in gApp and cleanup() does
// not reset it; a test that needs another mode sets it after this call.
std::unique_ptr<ScanResultPageWdgt> MakePage()
{
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->OnInitScanningPage();
    gApp.nResultViewMode = 1;
    page->pFolderTree->show();
    page->m_listButtons[0]->setChecked(true);
    return page;
}

// Clicks "Deleted List" and waits until the build that the click defers has
// run (or, with a store, the copy made at once).
bool OpenDeletedList(ScanResultPageWdgt& page)
{
    // Has to be read before the click, since the build fills the store. An empty store means that
    // the click will start a build; a filled one means that a copy is expected.
    const bool builds = page.DeletedListStore()->topLevelItemCount() == 0;
    // Connected before the click so that a start cannot be missed.
    QSignalSpy started(page.FilterThread(), &QThread::started);
    page.m_listButtons[2]->click();
    if (!builds) // copied from the store at once: no wait popup, no build
        return page.pFileMask->isHidden() && !page.FilterThread()->isRunning() && started.isEmpty();
    // The build runs on this thread after the click returned; it ends with
    // the wait popup hidden.
    return QTest::qWaitFor(
        [&] { return !started.isEmpty() && page.FilterThread()->isFinished() && page.pFileMask->isHidden(); },
        30000);
}

// A drive-list node with its record, freed with it.
using NodeHold = std::unique_ptr<DriveNode, void (*)(DriveNode*)>;
// The record behind the node follows the disk argument, not the kind, so the caller must keep the
// two in step and use VolumeOf only on nodes made with disk false. Both pointers are cast to void*
// because the conditional operator needs one common type.
NodeHold MakeNode(DriveNodeKind kind, bool disk)
{
    return NodeHold(NewDriveNode(kind, 1, disk ? static_cast<void*>(NewDiskRecord()) : static_cast<void*>(NewVolumeRecord())),
                    [](DriveNode* node) { FreeDriveNodes(node); });
}

// Answers the deep-scan question when it comes; the build's wait popup, a
// modal window too, is passed over.
void AnswerDeepScanQuestion(bool yes, bool* asked)
{
    // The handler arms itself again when the modal is not the question, so it stays ready for the
    // next one. The asked flag is written through a pointer and must outlive the wait. Where no
    // question comes, the handler is still armed when the test ends, and cleanup() drops it.
    AgTest::AnswerModals([yes, asked](QWidget* modal) {
        auto* question = qobject_cast<DeepScanInfoDlg*>(modal);
        if (!question) {
            AnswerDeepScanQuestion(yes, asked);
            return;
        }
        *asked = true;
        (yes ? question->YesButton : question->NoButton)->click();
    });
}

struct ResetGlobals {
    // Works from the destructor, so the flags are put back when the enclosing scope ends,
    // whichever way it is left.
    ~ResetGlobals()
    {
        gApp.bPreviewBusy = 0;
        gApp.bResultPageBusy = 0;
        gApp.bCheckingItems = 0;
        gApp.bSavingFiles = 0;
        gApp.bScanThreadRunning = 0;
        gApp.bQuickScanDone = 0;
        gApp.bScanLoadedFromFile = 0;
        // The selected node belongs to a NodeHold local to the test, which has freed it by the
        // time this runs; the pointer must not reach the next test.
        gApp.pSelectedDrive = nullptr;
        gApp.bOpticalDriveSelected = 0;
        gApp.hashMarkedIds.clear();
        gApp.hashDeletedParents.clear();
    }
};

} // namespace

// The slots share gApp and the global found list, so they have to run one after another. The usual
// order in a test is Results, records, MakePage, BuildFolderTree, then the clicks; records added
// later are seen only by a list that is built after that.
class TestResultsLists : public QObject {
    Q_OBJECT
private slots:
    // Runs once ahead of the tests, so resources, scale and theme are in place before the first
    // page is constructed.
    void initTestCase()
    {
        InitProgramResources();
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 1;
    }
    // Qt Test calls this after each test function and each data row, also after a failed check,
    // which leaves the function early. Resets that must happen therefore belong here and not at
    // the end of a test. The test's own page and records are already gone at this point.
    void cleanup()
    {
        AgTest::ClearModalAnswers();
        ResetGlobals reset;
        FreeFoundList();
    }

    // ---- The Deleted List from synthetic records ----------------------------------

    void deletedListKeepsOnlyFoldersLeadingToDeletedFiles()
    {
        // The expected list follows from these parents: gone.doc in C brings in C, B, A and the
        // root, twin.txt brings in Other, while Sibling holds nothing but a live file and stays
        // out.
        Results r;
        r.Folder(10, 1, "A");
        r.Folder(11, 10, "B");
        r.Folder(12, 11, "C");
        r.Folder(13, 10, "Sibling");
        r.Folder(14, 1, "Other");
        r.File(100, 12, "gone.doc", 4000, kFoundDeleted);
        r.File(101, 12, "kept.doc", 50);
        r.File(102, 13, "live.txt", 60);
        // Carries the signature flag and not the deleted flag, yet it counts as deleted data: its
        // 7000 bytes are part of the total checked below.
        r.File(103, 11, "carved.jpg", 7000, kFoundBySignature);
        // A live and a deleted record of one id (a reused entry): one count,
        // and the live one stays out of the list.
        FoundFileRecord* live = r.File(104, 14, "twin.txt", 10);
        FoundFileRecord* gone = r.File(104, 14, "twin.txt", 10, kFoundDeleted);
        // The same own id on another file system: its folder is not listed.
        r.Folder(20, 1, "NTFS Folders", kNtfs);
        // Shares id 100 with gone.doc but has another file system code. A mark matched by the id
        // alone would wrongly take this live file in.
        FoundFileRecord* foreign = r.File(100, 20, "foreign.doc", 999, 0, kNtfs);
        auto page = MakePage();
        BuildFolderTree(*page);

        QVERIFY(OpenDeletedList(*page));
        QCOMPARE(gApp.nResultViewMode, 3u);
        QVERIFY(!page->pDeletedTree->isHidden());
        QVERIFY(page->pFolderTree->isHidden());
        QCOMPARE(ItemPaths(page->pDeletedTree),
                 QStringList({"CARD", "CARD/A", "CARD/A/B", "CARD/A/B/C", "CARD/Other"}));
        QCOMPARE(page->nDeletedFileCount, 3u);
        // gone.doc gives 4000, carved.jpg 7000 and the deleted twin 10, together 11010. Counting
        // the live twin as well would give 11020 and a file count of 4.
        QCOMPARE(quint64(page->nDeletedTotalSize), quint64(4000 + 7000 + 10));
        // Counts the items of the tree, that is CARD, A, B, C and Other, and not the files.
        QCOMPARE(page->nDeletedItemCount, 5u);
        QVERIFY(gone->bInDeletedList);
        QVERIFY(!live->bInDeletedList);
        QVERIFY(!foreign->bInDeletedList);
        for (QTreeWidgetItemIterator it(page->pDeletedTree); *it; ++it) {
            QCOMPARE((*it)->checkState(0), Qt::Checked);
            QCOMPARE((*it)->text(5), QStringLiteral("1"));
            // Column 6 holds the number of the list's view mode: 3 here, and 4 for the items of
            // the tag list further down.
            QCOMPARE((*it)->text(6), QStringLiteral("3"));
        }
        // Every folder of the list is marked in its records and checked.
        for (uint32_t id : {1u, 10u, 11u, 12u, 14u})
            for (FoundFileRecord* rec : RecordsWithId(id))
                if (rec->bAttributes & kFoundAttrFolder) {
                    QVERIFY2(rec->bInDeletedList && rec->bCheckDeleted == kCheckChecked, qPrintable(QString::number(id)));
                }
        for (FoundFileRecord* rec : RecordsWithId(13))
            QVERIFY(!rec->bInDeletedList);
        // The folder tree's column 7: "4" on the way to a deleted file.
        QCOMPARE(ItemNamed(page->pFolderTree, QStringLiteral("B"))->text(7), QStringLiteral("4"));
        QCOMPARE(ItemNamed(page->pFolderTree, QStringLiteral("CARD"))->text(7), QStringLiteral("4"));
        // Folders with no deleted file below them get "5". Sibling lies under A, which is on the
        // way to a deleted file, so the value does not spread from a parent to its other children.
        QCOMPARE(ItemNamed(page->pFolderTree, QStringLiteral("Sibling"))->text(7), QStringLiteral("5"));
        QCOMPARE(ItemNamed(page->pFolderTree, QStringLiteral("NTFS Folders"))->text(7), QStringLiteral("5"));
        QVERIFY(page->m_pDeletedNotice->isHidden());
        QVERIFY(page->m_listButtons[2]->isChecked());
        QVERIFY(!page->m_listButtons[0]->isChecked());
    }

    void deletedListBuildsFoldersTheTreeHasNoItemFor()
    {
        // The folder tree makes a folder's children when it opens: the list
        // is made from the records, not from the items that happen to exist.
        Results r;
        r.Folder(10, 1, "A");
        r.Folder(11, 10, "B");
        r.File(100, 11, "gone.txt", 5, kFoundDeleted);
        auto page = MakePage();
        BuildFolderTree(*page);
        // Deleting a tree item takes it out of the tree and deletes its children, so B's item goes
        // along with A's. The records of both folders stay in the found list.
        delete ItemNamed(page->pFolderTree, QStringLiteral("A")); // a closed folder: no items below the root
        QVERIFY(OpenDeletedList(*page));
        QCOMPARE(ItemPaths(page->pDeletedTree), QStringList({"CARD", "CARD/A", "CARD/A/B"}));
        // B had no item to copy from, so its id and file system code in the new list must come
        // from the record.
        QCOMPARE(ItemNamed(page->pDeletedTree, QStringLiteral("B"))->text(1), QStringLiteral("11"));
        QCOMPARE(ItemNamed(page->pDeletedTree, QStringLiteral("B"))->text(8), QString::number(kFat));
    }

    void parentLoopEnds()
    {
        // A damaged structure whose folders name each other as parents.
        Results r;
        FoundFileRecord* a = r.Folder(10, 1, "A");
        FoundFileRecord* b = r.Folder(11, 10, "B");
        r.File(100, 11, "gone.txt", 5, kFoundDeleted);
        // The ids are changed after the intake: 10 now has parent 11 and 11 has parent 10, and
        // neither chain reaches root 1 any more. A walk that stopped only at the root would never
        // end.
        a->dwParentId = 11;
        b->dwParentId = 10;
        // Marks folder 11 by hand as the parent of a deleted file, so that the walk can be tested
        // without a page or a build.
        gApp.hashDeletedParents.insert(11, kFat);
        const QSet<const FoundFileRecord*> leading = FoldersLeadingToMarks();
        // From 11 the walk reaches 10 and then 11 again, where it must stop; each folder is in the
        // set once and the root is not.
        QCOMPARE(leading.size(), 2);
        QVERIFY(leading.contains(a) && leading.contains(b));
    }

    // ---- The notice over an empty Deleted List ----------------------------------------

    void emptyNoticeBySource_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("subCode");
        QTest::addColumn<bool>("optical");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("offer");
        const int anyFs = 0;
        // This row is the base for several others that change one thing and lose the offer: the
        // quick flag off, the loaded flag on, the optical flag on, or the kind set to 16 or 15.
        // Kind 13 with the same family keeps it. When a condition is added to the rule, a row that
        // differs from this one in that condition alone shows its effect.
        QTest::newRow("NTFS volume, quick scan") << 1 << 4 << 7 << false << true << false << true;
        QTest::newRow("FAT volume, quick scan") << 1 << 2 << 2 << false << true << false << true;
        QTest::newRow("exFAT image volume, quick") << 10 << 3 << 3 << false << true << false << true;
        QTest::newRow("ext volume, quick") << 24 << 6 << 131 << false << true << false << true;
        QTest::newRow("HFS+ volume, quick") << 25 << 7 << 9 << false << true << false << true;
        QTest::newRow("APFS volume, quick") << 26 << 9 << 16 << false << true << false << true;
        QTest::newRow("Btrfs volume, quick") << 27 << 10 << anyFs << false << true << false << true;
        QTest::newRow("RAW volume, quick") << 1 << 0 << 4 << false << true << false << true;
        QTest::newRow("lost volume, quick") << 13 << 4 << 7 << false << true << false << true;
        QTest::newRow("NTFS volume, deep scan") << 1 << 4 << 7 << false << false << false << false;
        QTest::newRow("NTFS volume, loaded scan") << 1 << 4 << 7 << false << true << true << false;
        QTest::newRow("classic HFS volume") << 25 << 8 << anyFs << false << true << false << false;
        QTest::newRow("logical image volume") << 10 << 11 << anyFs << false << true << false << false;
        QTest::newRow("physical disk") << 0 << 0 << anyFs << false << true << false << false;
        QTest::newRow("removable disk") << 4 << 0 << anyFs << false << true << false << false;
        QTest::newRow("disk image") << 6 << 0 << anyFs << false << true << false << false;
        QTest::newRow("file-backed disk") << 9 << 0 << anyFs << false << true << false << false;
        QTest::newRow("optical drive") << 1 << 4 << 7 << true << true << false << false;
        QTest::newRow("RAID set") << 16 << 4 << 7 << false << true << false << false;
        QTest::newRow("raw volume kind 15") << 15 << 4 << 7 << false << true << false << false;
    }
    void emptyNoticeBySource()
    {
        QFETCH(int, kind);
        QFETCH(int, family);
        QFETCH(int, subCode);
        QFETCH(bool, optical);
        QFETCH(bool, quick);
        QFETCH(bool, loaded);
        QFETCH(bool, offer);
        // Only kinds 0 and 4 get a disk record. The remaining kinds, 6 and 9 among them, get a
        // volume record, so family and sub-code can be written to them.
        const bool disk = kind == 0 || kind == 4;
        NodeHold hold = MakeNode(DriveNodeKind(kind), disk);
        DriveNode* node = hold.get();
        if (!disk) {
            VolumeOf(node)->family = uint8_t(family);
            VolumeOf(node)->fileSystemSubCode = uint8_t(subCode);
        }
        // The rule is checked by itself first, so a failure here points to DeletedNoticeFor and a
        // later one to the page.
        QCOMPARE(DeletedNoticeFor(node, optical, quick, loaded) == DeletedNotice::DeepScanOffer, offer);

        // The page shows it over the empty list; the offer asks the question.
        Results r;
        // A live file gives the build something to go through while the Deleted List still comes
        // out empty.
        r.File(100, 1, "live.txt", 5);
        auto page = MakePage();
        BuildFolderTree(*page);
        gApp.pSelectedDrive = node;
        gApp.bOpticalDriveSelected = optical ? 1 : 0;
        gApp.bQuickScanDone = quick ? 1 : 0;
        gApp.bScanLoadedFromFile = loaded ? 1 : 0;
        bool asked = false;
        // Must be armed before the list is opened, because the question is modal and can come up
        // while OpenDeletedList is still waiting.
        AnswerDeepScanQuestion(false, &asked);
        QVERIFY(OpenDeletedList(*page));
        QTRY_VERIFY_WITH_TIMEOUT(!page->m_pDeletedNotice->isHidden(), 30000);
        QCOMPARE(asked, offer);
        QCOMPARE(page->m_pDeletedNotice->text(),
                 offer ? QStringLiteral("To list deleted data,") : QStringLiteral("No deleted data found..."));
        QCOMPARE(!page->m_pRunLabel->isHidden(), offer);
        QCOMPARE(!page->m_pNoticeDeepScanBtn->isHidden(), offer);
        QCOMPARE(page->pDeletedTree->topLevelItemCount(), 0);
        // The store keeps not even a root item after an empty build. An empty store is what makes
        // the next visit build again, so a lone root left here would freeze the list in its empty
        // state.
        QCOMPARE(page->DeletedListStore()->topLevelItemCount(), 0);
    }

    void deepScanOfferReportsTheAnswer_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deepScanOfferReportsTheAnswer()
    {
        QFETCH(bool, yes);
        NodeHold node = MakeNode(DriveNodeKind::Volume, false);
        VolumeOf(node.get())->family = 4;
        gApp.pSelectedDrive = node.get();
        gApp.bQuickScanDone = 1;
        auto page = MakePage();
        bool asked = false;
        AnswerDeepScanQuestion(yes, &asked);
        // Called directly, with no list build before it. The selected volume and the quick-scan
        // flag are enough to bring up the question, and the return value is true only for a yes.
        QCOMPARE(page->ShowDeletedEmptyNotice(), yes);
        QVERIFY(asked);
    }

    void emptyBuildIsRepeatedAndAFullOneIsNot()
    {
        Results r;
        r.Folder(10, 1, "A");
        r.File(100, 10, "live.txt", 5);
        auto page = MakePage();
        BuildFolderTree(*page);
        QVERIFY(OpenDeletedList(*page));
        QVERIFY(!page->m_pDeletedNotice->isHidden());
        QCOMPARE(page->nDeletedFileCount, 0u);
        // Leaving the list also has to take its notice away, or it would lie over the folder tree.
        page->m_listButtons[0]->click();
        QCOMPARE(gApp.nResultViewMode, 1u);
        QVERIFY(page->m_pDeletedNotice->isHidden());

        // Nothing was found: the next visit builds again, from 0.
        r.File(101, 10, "gone.txt", 70, kFoundDeleted);
        QVERIFY(OpenDeletedList(*page));
        QCOMPARE(page->nDeletedFileCount, 1u);
        QCOMPARE(quint64(page->nDeletedTotalSize), quint64(70));
        QCOMPARE(ItemPaths(page->pDeletedTree), QStringList({"CARD", "CARD/A"}));

        // Something was found: later visits copy the store, no build.
        page->m_listButtons[0]->click();
        // Placed in the root on purpose: the folder paths would be the same after a rebuild. What
        // would give a rebuild away is the count, which would go from 1 to 2, and the thread start
        // that OpenDeletedList checks for.
        r.File(102, 1, "gone too.txt", 9, kFoundDeleted);
        QVERIFY(OpenDeletedList(*page)); // true: no build started
        QCOMPARE(ItemPaths(page->pDeletedTree), QStringList({"CARD", "CARD/A"}));
        QCOMPARE(page->nDeletedFileCount, 1u);
    }

    // ---- Switching ------------------------------------------------------------------

    void switchIsRefusedWhileBusy_data()
    {
        QTest::addColumn<int>("busy");
        QTest::addColumn<int>("button");
        // Three flags with two buttons make six rows. Button 0 is left out because its list is the
        // one already shown.
        for (int busy = 0; busy < 3; ++busy)
            for (int button = 1; button < 3; ++button)
                QTest::newRow(qPrintable(QStringLiteral("busy %1, button %2").arg(busy).arg(button))) << busy << button;
    }
    void switchIsRefusedWhileBusy()
    {
        QFETCH(int, busy);
        QFETCH(int, button);
        Results r;
        r.File(100, 1, "gone.txt", 5, kFoundDeleted);
        auto page = MakePage();
        BuildFolderTree(*page);
        // The busy column indexes this array, so the upper bound of the loop in the data function
        // has to match its length.
        std::atomic<uint8_t>* flags[] = {&gApp.bPreviewBusy, &gApp.bResultPageBusy, &gApp.bCheckingItems};
        *flags[busy] = 1;
        {
            // Gone before the thread starts below: it would note the start
            // on the thread while this one destroys it.
            QSignalSpy started(page->FilterThread(), &QThread::started);
            // A click on a checkable button changes its checked state by itself. Refusing the
            // switch therefore includes putting the marks back, which the two isChecked tests
            // below cover.
            page->m_listButtons[size_t(button)]->click();
            QCOMPARE(gApp.nResultViewMode, 1u);
            QVERIFY(!page->pFolderTree->isHidden());
            QVERIFY(page->pTypeTree->isHidden() && page->pDeletedTree->isHidden());
            QVERIFY(page->m_listButtons[0]->isChecked());
            QVERIFY(!page->m_listButtons[size_t(button)]->isChecked());
            QVERIFY(started.isEmpty());
        }
        *flags[busy] = 0;
        // With the flag cleared the same click goes through. The mode changes within the click,
        // even for the Deleted List, whose build comes later.
        page->m_listButtons[size_t(button)]->click();
        QCOMPARE(gApp.nResultViewMode, uint32_t(button + 1));
    }

    void switchWaitsForAPendingBuild()
    {
        // The click on "Deleted List" defers the build to the event loop; a
        // click on another list before it ran is refused.
        Results r;
        r.File(100, 1, "gone.txt", 5, kFoundDeleted);
        auto page = MakePage();
        BuildFolderTree(*page);
        // The two clicks follow each other with no event loop turn between them, so the deferred
        // build is certain to be still pending at the second one.
        page->m_listButtons[2]->click();
        page->m_listButtons[0]->click();
        QVERIFY(!page->m_listButtons[0]->isChecked());
        // The hidden popup alone does not prove that the build ran; the root item in the tree
        // does.
        QTRY_VERIFY_WITH_TIMEOUT(page->pFileMask->isHidden() && page->pDeletedTree->topLevelItemCount() == 1, 30000);
        QCOMPARE(gApp.nResultViewMode, 3u);
        QVERIFY(!page->pDeletedTree->isHidden());
        QVERIFY(page->pFolderTree->isHidden());
        QVERIFY(page->m_listButtons[2]->isChecked());
    }

    void switchToAnEmptyListLeavesTheRightSideEmpty_data()
    {
        QTest::addColumn<int>("view"); // 0 details, 1 icons, 2 list
        QTest::addColumn<bool>("treeShown");
        QTest::addColumn<bool>("listShown");
        QTest::newRow("details") << 0 << true << false;
        QTest::newRow("icons") << 1 << false << false;
        QTest::newRow("list") << 2 << false << true;
    }
    void switchToAnEmptyListLeavesTheRightSideEmpty()
    {
        QFETCH(int, view);
        QFETCH(bool, treeShown);
        QFETCH(bool, listShown);
        Results r;
        auto page = MakePage();
        BuildFolderTree(*page);
        page->m_pDetailsAction->setChecked(view == 0);
        page->m_pIconsAction->setChecked(view == 1);
        page->m_pListAction->setChecked(view == 2);
        if (view != 0)
            page->pRightTree->hide();
        // Old content is planted on the right side, so that finding it empty afterwards is the
        // work of the switch and not the state of a fresh page.
        page->pRightTree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("old row")}));
        new QListWidgetItem(QStringLiteral("old item"), page->pThumbList);
        page->m_listButtons[1]->click(); // the File List has no items
        QCOMPARE(gApp.nResultViewMode, 2u);
        if (view != 0)
            QCOMPARE(page->pThumbList->count(), 0);
        // Details keeps the tree on screen but emptied, list keeps the thumb list emptied, and
        // icons shows neither of the two.
        QCOMPARE(!page->pRightTree->isHidden(), treeShown);
        QCOMPARE(!page->pThumbList->isHidden(), listShown);
        if (treeShown)
            QCOMPARE(page->pRightTree->topLevelItemCount(), 0);
    }

    void clickOnTheShownListChangesNothing()
    {
        Results r;
        r.Folder(10, 1, "A");
        auto page = MakePage();
        BuildFolderTree(*page);
        // A marker row: running the switch again would clear the right side and take this row with
        // it.
        page->pRightTree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("row")}));
        page->m_listButtons[0]->click();
        QCOMPARE(gApp.nResultViewMode, 1u);
        QVERIFY(page->m_listButtons[0]->isChecked());
        QCOMPARE(page->pRightTree->topLevelItemCount(), 1);
        QVERIFY(!page->pFolderTree->isHidden());
    }

    void deletedListEditsSurviveLeavingIt_data()
    {
        QTest::addColumn<bool>("savingWhenLeft");
        QTest::newRow("idle") << false;
        QTest::newRow("files being saved") << true;
    }
    void deletedListEditsSurviveLeavingIt()
    {
        QFETCH(bool, savingWhenLeft);
        Results r;
        r.Folder(10, 1, "A");
        r.Folder(11, 1, "B");
        r.File(100, 10, "gone.txt", 5, kFoundDeleted);
        r.File(101, 11, "gone too.txt", 5, kFoundDeleted);
        auto page = MakePage();
        BuildFolderTree(*page);
        QVERIFY(OpenDeletedList(*page));
        // The edit is made in the visible tree only. It has to be copied to the store when the
        // list is left, since the next visit fills the tree from there.
        ItemNamed(page->pDeletedTree, QStringLiteral("A"))->setCheckState(0, Qt::Unchecked);
        // Unlike the three busy flags, this one does not stop the switch. It only keeps the edits
        // from being written to the store.
        gApp.bSavingFiles = savingWhenLeft ? 1 : 0;
        page->m_listButtons[1]->click();
        QCOMPARE(gApp.nResultViewMode, 2u);
        QVERIFY(!page->pTypeTree->isHidden());
        gApp.bSavingFiles = 0;
        QVERIFY(OpenDeletedList(*page)); // copied back from the store, not built again
        QCOMPARE(gApp.nResultViewMode, 3u);
        // After an idle leave A comes back unchecked. If files were being saved, the store still
        // holds the state from the build and A comes back checked. B, which was not touched, is
        // checked in both cases.
        QCOMPARE(ItemNamed(page->pDeletedTree, QStringLiteral("A"))->checkState(0),
                 savingWhenLeft ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(ItemNamed(page->pDeletedTree, QStringLiteral("B"))->checkState(0), Qt::Checked);
        QVERIFY(page->m_listButtons[2]->isChecked());
        QVERIFY(!page->m_listButtons[1]->isChecked());
    }

    // ---- Tags -----------------------------------------------------------------------

    void tagPerListMode_data()
    {
        QTest::addColumn<uint32_t>("mode");
        QTest::addColumn<QList<int>>("tagged"); // indexes into the records below
        // 0: file, FAT; 1: file, NTFS; 2: folder with that id, FAT;
        // 3: file, FAT, in the Deleted List; 4: file, FAT, in the tag list.
        QTest::newRow("Classic List: that file system") << 1u << QList<int>{0, 3, 4};
        // The item that gets tagged is a FAT one. The Classic List therefore leaves out record 1,
        // which is NTFS, while the File List includes it. Record 2 is a folder and is tagged in no
        // mode.
        QTest::newRow("File List: every file system") << 2u << QList<int>{0, 1, 3, 4};
        QTest::newRow("Deleted List: its records") << 3u << QList<int>{3};
        QTest::newRow("tag list: its records") << 4u << QList<int>{4};
        QTest::newRow("no list") << 0u << QList<int>{};
    }
    void tagPerListMode()
    {
        QFETCH(uint32_t, mode);
        QFETCH(QList<int>, tagged);
        Results r;
        r.Folder(20, 1, "NTFS Folders", kNtfs);
        std::vector<FoundFileRecord*> recs{r.File(50, 1, "a.jpg", 1), r.File(50, 20, "a.jpg", 1, 0, kNtfs)};
        // Appended through the file adder although it is a folder, so that a record with the
        // folder attribute and the shared id 50 stands among the files.
        FoundFileRecord folder = Results::Blank(50, 1, kFat);
        folder.bAttributes = kFoundAttrFolder;
        recs.push_back(AppendFoundFile(folder, QStringLiteral("a folder")));
        recs.push_back(r.File(50, 1, "a.jpg", 1, kFoundDeleted));
        // The list marks are set by hand here and on the next record; no list is built in this
        // test, and modes 3 and 4 go by these marks.
        recs.back()->bInDeletedList = 1;
        recs.push_back(r.File(50, 1, "a.jpg", 1));
        recs.back()->bInTagList = 1;
        auto page = MakePage();
        // Set after MakePage, which puts the mode to 1.
        gApp.nResultViewMode = mode;
        ImageItem item(kFat, 0, 0, QStringLiteral("a.jpg"), QStringLiteral("jpg"), kFoundAttrArchive, 0, 0, 1, 50,
                       QIcon(), QStringLiteral("a.jpg"));
        page->SetTagOnItem(&item, 5);
        // Records outside the expected set must still have tag 0, so a tag that reaches too far
        // fails just as a missing one does.
        for (int i = 0; i < int(recs.size()); ++i)
            QCOMPARE(int(recs[size_t(i)]->bTagNumber), tagged.contains(i) ? 5 : 0);
    }

    void tagListOfTagsOneAndEight()
    {
        Results r;
        r.Folder(10, 1, "Photos");
        r.Folder(11, 10, "Trip");
        r.Folder(12, 1, "Docs");
        r.Folder(13, 1, "Music");
        r.Folder(14, 13, "Live");
        FoundFileRecord* red = r.File(100, 11, "beach.jpg", 3000);
        FoundFileRecord* mark = r.File(101, 12, "contract.pdf", 5000);
        FoundFileRecord* green = r.File(102, 14, "song.mp3", 7000);
        FoundFileRecord* none = r.File(103, 11, "other.jpg", 11);
        red->bTagNumber = 1;
        mark->bTagNumber = 8;
        green->bTagNumber = 3;
        mark->bCheckTagList = kCheckPartly; // overwritten by the build
        auto page = MakePage();
        BuildFolderTree(*page);

        // The four calls run in this order: the choice of tags is taken first, the store is built,
        // the tagged records are filtered, and the visible tree is filled last. The results are
        // checked as soon as the calls return, with no wait.
        page->m_lstChosenTags = {1, 8};
        page->CreateListOfTagItems();
        page->BuildTagListStore();
        page->FilterTaggedItems();
        page->FillTagListFromStore();
        QCOMPARE(ItemPaths(page->pTagTree), QStringList({"CARD", "CARD/Photos", "CARD/Photos/Trip", "CARD/Docs"}));
        QCOMPARE(page->nTaggedFileCount, 2u);
        // 3000 for beach.jpg and 5000 for contract.pdf; song.mp3 carries tag 3, which is not
        // chosen.
        QCOMPARE(quint64(page->nTaggedTotalSize), quint64(8000));
        // The folders and the root: CARD, Photos, Trip and Docs.
        QCOMPARE(page->nTaggedItemCount, 4u);
        QVERIFY(page->m_pTagNotice->isHidden());
        for (QTreeWidgetItemIterator it(page->pTagTree); *it; ++it) {
            QCOMPARE((*it)->checkState(0), Qt::Checked);
            QCOMPARE((*it)->text(6), QStringLiteral("4"));
        }
        QVERIFY(red->bInTagList && mark->bInTagList && !green->bInTagList && !none->bInTagList);

        // The rows of a tag-list folder show the tag-list check state.
        gApp.nResultViewMode = 4;
        // Changed after the build, so the row below can show an unchecked box only if it reads the
        // record's current state.
        red->bCheckTagList = kCheckUnchecked;
        page->ShowTaggedItems(11, kFat);
        // Folder 11 also holds other.jpg, which has no tag and must not get a row.
        QCOMPARE(page->pRightTree->topLevelItemCount(), 1);
        QCOMPARE(page->pRightTree->topLevelItem(0)->text(0), QStringLiteral("beach.jpg"));
        QCOMPARE(page->pRightTree->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QCOMPARE(page->pRightTree->topLevelItem(0)->text(11), QStringLiteral("0"));
        page->ShowTaggedItems(12, kFat);
        QCOMPARE(page->pRightTree->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(page->pRightTree->topLevelItem(0)->text(11), QStringLiteral("1"));
        // The right side still holds the row of folder 12, so this also checks that old rows are
        // cleared when the folder has nothing to show.
        page->ShowTaggedItems(13, kFat); // not in the tag list
        QCOMPARE(page->pRightTree->topLevelItemCount(), 0);
        gApp.nResultViewMode = 1;
        // Folder 12 is in the tag list and gave a row a moment ago; now the view mode alone keeps
        // it out.
        page->ShowTaggedItems(12, kFat); // another list shown
        QCOMPARE(page->pRightTree->topLevelItemCount(), 0);

        // A second build with another choice takes the old marks off; the
        // tag numbers stay.
        page->m_lstChosenTags = {3};
        page->CreateListOfTagItems();
        page->BuildTagListStore();
        page->FilterTaggedItems();
        page->FillTagListFromStore();
        QCOMPARE(ItemPaths(page->pTagTree), QStringList({"CARD", "CARD/Music", "CARD/Music/Live"}));
        QVERIFY(!red->bInTagList && !mark->bInTagList && green->bInTagList);
        QCOMPARE(int(red->bCheckTagList), int(kCheckUnchecked));
        // The marks have to come off folders as well as files, or Trip would remain part of the
        // new list without a tagged file in it.
        for (FoundFileRecord* folder : RecordsWithId(11))
            QVERIFY(!folder->bInTagList);
        // The tag belongs to the record and not to the list, so a rebuild must leave it as it is;
        // otherwise a later choice of tag 1 would find nothing.
        QCOMPARE(int(red->bTagNumber), 1);
        QCOMPARE(int(mark->bTagNumber), 8);
        QCOMPARE(int(green->bTagNumber), 3);
        QCOMPARE(page->nTaggedFileCount, 1u);

        // A choice no file carries: the notice over the empty list.
        page->m_lstChosenTags = {6};
        page->CreateListOfTagItems();
        page->BuildTagListStore();
        page->FilterTaggedItems();
        page->FillTagListFromStore();
        QCOMPARE(page->pTagTree->topLevelItemCount(), 0);
        QVERIFY(!page->m_pTagNotice->isHidden());
    }

    void resetKeepsOtherListsMarkedCounters()
    {
        // Taking the Deleted List's marks off leaves the marked-in byte of a
        // record that another list's counters include.
        Results r;
        FoundFileRecord* inClassic = r.File(100, 1, "a.txt", 5, kFoundDeleted);
        FoundFileRecord* inDeleted = r.File(101, 1, "b.txt", 5, kFoundDeleted);
        inClassic->bInDeletedList = inDeleted->bInDeletedList = 1;
        inClassic->bMarkedIn = 1;
        // The byte holds the mode number of the list whose counters include the record: 3 for the
        // Deleted List, and 1 for the Classic List above. The reset may clear it only where it
        // names the list being reset.
        inDeleted->bMarkedIn = 3;
        // Filled by hand because no build has run. The reset must leave it empty, as the last
        // check shows.
        gApp.hashMarkedIds = {{100, 100}, {101, 101}};
        ResetListMarks(MarkedList::Deleted, {});
        QCOMPARE(int(inClassic->bMarkedIn), 1);
        QCOMPARE(int(inDeleted->bMarkedIn), 0);
        QCOMPARE(int(inClassic->bCheckDeleted), int(kCheckUnchecked));
        QVERIFY(!inClassic->bInDeletedList && !inDeleted->bInDeletedList);
        QVERIFY(gApp.hashMarkedIds.isEmpty());
    }

    // Recover with nothing ticked says so in the interface language: the
    // box's title and both of its lines.
    void recoverWithNothingTickedSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : AgTest::kShippedLanguages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void recoverWithNothingTickedSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        // Created before the page, so the translations are in place while the page sets its texts,
        // and they last until it is destroyed.
        AgTest::LanguageCatalogue catalogue(language);
        QVERIFY2(catalogue.Loaded(), qPrintable(catalogue.Path()));
        Results r;
        auto page = MakePage();
        QStringList shown;
        // Armed before OnRecover, which does not return while its message box is open. Closing the
        // box at the end of the handler is what lets the test go on.
        AgTest::AnswerModals([&shown](QWidget* modal) {
            shown = AgTest::ShownTexts(*modal);
            // The text of an edit is split into lines, so each sentence can be looked up as a
            // whole entry in the list of shown texts.
            for (const QTextEdit* text : modal->findChildren<QTextEdit*>())
                shown << text->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            modal->close();
        });
        page->OnRecover();
        for (const char* english : {"Select Data", "No files selected.",
                                    "Select files/folders in the scan result, that you wish to recover."}) {
            const QString text = catalogue.Translate("ScanResultPageWdgt", english);
            // Rejects a missing translation and one equal to the English. Without this, a box left
            // in English could pass the next check.
            QVERIFY2(!text.isEmpty() && text != QLatin1String(english), english);
            QVERIFY2(shown.contains(text), qPrintable(shown.join(QLatin1Char('|'))));
        }
    }

    // ---- A FAT image scanned by the FAT reader ------------------------------------------

    void deletedListMatchesSleuthKit()
    {
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        const QString image = AgTest::FixtureDir() + QStringLiteral("/deletedlist/fat12.img");
        QVERIFY2(QFile::exists(image), qPrintable(image));
        // There is no Results object here: the scan makes its own root, and a second one would
        // disturb the comparison.
        FreeFoundList();
        AgTest::QuickScanHere<CDosPartition>(image, ScannerCode::Fat, QStringLiteral("DELLIST"));
        // A failed check inside the helper only leaves the helper, so the failure has to be looked
        // for here before its results are used.
        if (QTest::currentTestFailed())
            return;
        auto page = MakePage();
        BuildFolderTree(*page);
        QVERIFY(OpenDeletedList(*page));

        // What the list shows: its folders and, in each, the deleted files.
        // A deleted short name has lost its first character, which the
        // reader and The Sleuth Kit replace differently: compare without it.
        QSet<QString> folders, files;
        qint64 bytes = 0;
        for (QTreeWidgetItemIterator it(page->pDeletedTree); *it; ++it) {
            QStringList parts;
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                parts.prepend(up->text(0));
            // Paths leave out the root's name, as those of fls do. For an item C under CARD/A/B
            // the parents are CARD, A, B; dropping the first and adding C gives "A/B/C". The root
            // has no parents and gets the empty path.
            const QString path = parts.isEmpty() ? QString() : (parts.mid(1) << (*it)->text(0)).join(QLatin1Char('/'));
            folders.insert(path);
            for (const FoundFileRecord* rec : ListedRecordsOfFolder(MarkedList::Deleted, (*it)->text(1).toUInt(),
                                                                    (*it)->text(8).toUInt(), SourceFamily{}))
                if (!(rec->bAttributes & kFoundAttrFolder)) {
                    // The key is the folder path, the name without its first character, and the
                    // size, so a file in the wrong folder or with a wrong size shows up as a
                    // difference. A deleted "NOTE.TXT" of 12 bytes in A becomes "A/OTE.TXT|12".
                    files.insert((path.isEmpty() ? QString() : path + QLatin1Char('/')) + FoundRecordName(*rec).mid(1) +
                                 QLatin1Char('|') + QString::number(rec->nSize));
                    bytes += rec->nSize;
                }
        }
        // The root is expected from the start, since the loop below stops before it reaches the
        // empty path.
        QSet<QString> expectedFolders{QString()}, expectedFiles;
        qint64 expectedBytes = 0;
        for (const fattest::FlsEntry& e : fattest::Fls(image)) {
            // Deleted folders are left out because the list counts files, and names beginning with
            // "$" are entries The Sleuth Kit adds for its own use.
            if (!e.deleted || e.dir || e.path.startsWith(QLatin1Char('$')))
                continue;
            const int slash = e.path.lastIndexOf(QLatin1Char('/'));
            const QString dir = slash < 0 ? QString() : e.path.left(slash);
            // slash + 2 steps over the slash and the first character of the name. With no slash
            // the index is -1, so the sum is 1 and again just the first character is dropped.
            expectedFiles.insert((slash < 0 ? QString() : dir + QLatin1Char('/')) + e.path.mid(slash + 2) +
                                 QLatin1Char('|') + QString::number(e.size));
            expectedBytes += e.size;
            // Adds the folder and the ones above it: "A/B" gives "A/B" and then "A". The list must
            // have these and no more.
            for (QString up = dir; !up.isEmpty(); up = up.section(QLatin1Char('/'), 0, -2))
                expectedFolders.insert(up);
        }
        // Guards the comparisons that follow: two empty sets would be equal, and two files with
        // the same key would fall together into one entry.
        QCOMPARE(expectedFiles.size(), 4); // the fixture deletes four files
        QCOMPARE(files, expectedFiles);
        QCOMPARE(folders, expectedFolders);
        QCOMPARE(page->nDeletedFileCount, uint32_t(expectedFiles.size()));
        QCOMPARE(qint64(page->nDeletedTotalSize), expectedBytes);
        // Adds up the sizes of the listed records themselves, so the page's total is checked
        // against both its own rows and The Sleuth Kit.
        QCOMPARE(bytes, expectedBytes);
    }
};

} // namespace tst_results_lists

// Supplies main with the application object that the widgets need. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_results_lists::TestResultsLists)
#include "tst_results_lists.moc"
