// The search by name over the found records: the name rule (plain text,
// any case, the first 255 characters), which entries count in each list,
// stepping through every hit of a folder tree grown from the record intake
// with each hit revealed (its folder selected and expanded, its row
// selected), folder hits, hits whose folder has no item, the File List and
// the Deleted List, the answers after the last hit, and the search of a
// scanned NTFS image against The Sleuth Kit's listing.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundNameSearch.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/FindFile.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SearchBox.h"
#include "tests/support/ResultPageHelpers.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QThread>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <cstring>
#include "tests/support/ProgramResources.h"

namespace tst_results_search {

namespace {

using AgTest::TakeAll;

// The file system code put on the hand-made records. FolderTreeItem takes it together with the
// folder id, and the tree items that fileListAndDeletedList builds by hand carry the same value in
// column 8.
constexpr uint8_t kFat = uint8_t(FoundFsCode::Fat);

// Files a folder through the sink. The folder attribute is what marks the record as a folder;
// ownId is the number that children then give as their parentId.
FoundFileRecord* Folder(uint32_t ownId, uint32_t parentId, const QString& name)
{
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.bFileSystemCode = kFat;
    return ResultSink::Instance().InsertFoundRecord(&rec, name);
}

// Files go in through AppendFoundFile, not through the sink call that Folder uses. The returned
// pointer lets a test change the record after it is filed, as fileListAndDeletedList does with its
// flags and type folder id.
FoundFileRecord* File(uint32_t ownId, uint32_t parentId, const QString& name)
{
    FoundFileRecord rec{};
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.nSize = 100;
    rec.bAttributes = 0x20;
    rec.bFileSystemCode = kFat;
    return AppendFoundFile(rec, name);
}

// Call this before any Folder or File call, because it empties the list first. The root made here
// has the id ScannerRootId(ScannerCode::Fat), which the tests then use as the parent id of
// top-level entries.
void StartResults()
{
    FreeFoundList();
    ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
    ResultSink::Instance().SetFolderTreeTop(ScannerRootId(ScannerCode::Fat));
}

// A record with its name for the rule tests; the name storage outlives it.
struct NamedRecord {
    // Owns the characters that rec.pName points to. A copy of the struct would still point into
    // the original's string, so build it in place and keep it alive while rec is in use.
    std::u16string name;
    FoundFileRecord rec{};
    explicit NamedRecord(const QString& text) : name(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()))
    {
        rec.pName = name.data();
    }
};

// Reads the record id from column 2 of the selected row. Zero means no row or more than one row is
// selected, so the tests that use this give their files ids other than 0.
uint32_t SelectedRowId(const QTreeWidget* rows)
{
    const QList<QTreeWidgetItem*> selected = rows->selectedItems();
    return selected.size() == 1 ? selected.first()->text(2).toUInt() : 0;
}

// Names (last path part) of the entries that fls lists, metadata files and
// named streams left out, which contain text in any case.
QStringList FlsNamesContaining(const QString& image, const QString& text)
{
    QStringList out;
    // With -r and -p, fls walks all folders and prints full paths, one entry per line. A line such
    // as "r/r 40-128-1:<tab>Docs/a.txt" gives the path "Docs/a.txt" and then the name "a.txt".
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("fls"), {"-r", "-p", image});
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QStringLiteral(":\t"));
        if (tab < 0)
            continue;
        const QString path = line.mid(tab + 2);
        // Only the start of the whole path is tested for the dollar sign, so everything below a
        // root entry such as $Extend goes too, while a name with a dollar sign inside an ordinary
        // folder stays.
        if (path.startsWith(QLatin1Char('$')) || path.contains(QLatin1Char(':')))
            continue;
        const QString name = path.section(QLatin1Char('/'), -1);
        if (name.contains(text, Qt::CaseInsensitive))
            out << name;
    }
    // Sorted because the search meets its hits in another order than fls prints them. Duplicates
    // are kept, so a name found in two folders must be hit twice.
    out.sort();
    return out;
}

} // namespace

class TestResultsSearch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    void init()
    {
        // gApp outlives each test, and the tests change its view mode and find position. Without
        // this reset, a test that leaves mode 3 or a large position behind would alter the next
        // one.
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 1;
        // Mode 1 is the folder tree. Tests that set no mode of their own depend on this value.
        gApp.nResultViewMode = 1;
        gApp.bThumbView = 0;
        gApp.bResultPageBusy = 0;
        gApp.bClearingResults = 0;
        gApp.pSelectedDrive = nullptr;
        gApp.nFindPosition = 0;
        FreeFoundList();
    }
    void cleanup()
    {
        // Qt Test also runs this after a failed check has left the test function early, so no
        // records stay behind for the next test.
        FreeFoundList();
    }

    void nameRule_data();
    void nameRule();
    void candidatesByList_data();
    void candidatesByList();
    void stepsThroughEveryHit();
    void folderHitsAndMissingFolders();
    void fileListAndDeletedList();
    void searchBoxHandsOverTheText();
    void ntfsImageHitsMatchTheSleuthKit();
};

// ---- The name rule --------------------------------------------------------------------

void TestResultsSearch::nameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");

    // 260 characters: 250 times "a", then "needle.txt". The first 255 end in "needl", so "needle"
    // misses by one character.
    const QString longName = QString(250, QLatin1Char('a')) + QStringLiteral("needle.txt");
    QTest::newRow("extension in any case") << "Holiday.JPG" << ".jpg" << true;
    QTest::newRow("inside the name") << "scan.jpg.bak" << ".jpg" << true;
    QTest::newRow("asterisk is a character") << "photo.jpg" << "*jpg" << false;
    QTest::newRow("asterisk in the name") << "a*jpg" << "*jpg" << true;
    // A pattern search would let the dot stand for the "x" and match here; plain text must not.
    QTest::newRow("dot between letters") << "axb" << "a.b" << false;
    QTest::newRow("dot present") << "xa.bx" << "a.b" << true;
    QTest::newRow("brackets are plain") << "report (1).doc" << "(1)" << true;
    QTest::newRow("question mark is plain") << "report1.doc" << "report?" << false;
    QTest::newRow("no match") << "notes.txt" << "jpg" << false;
    QTest::newRow("past the 255th character") << longName << "needle" << false;
    // The text "aaaaane" covers characters 246 to 252 of the name, so it ends before the limit.
    QTest::newRow("within the first 255") << longName << QString(5, QLatin1Char('a')) + "ne" << true;
    QTest::newRow("across the cap") << longName << "aaaaane" << true;
    QTest::newRow("non-ASCII any case") << QStringLiteral("Ärger.txt") << QStringLiteral("äRGER") << true;
    // A plain substring test finds the empty text in every name, so the rule has to refuse it
    // explicitly.
    QTest::newRow("empty text") << "anything" << "" << false;
}

void TestResultsSearch::nameRule()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, match);
    NamedRecord named(name);
    QCOMPARE(SearchNameMatches(named.rec, text), match);
    // A record without a name copy matches nothing.
    FoundFileRecord bare{};
    // Checked on every row, including those where the text would match a real name. The zeroed
    // record has a null pName.
    QVERIFY(!SearchNameMatches(bare, text));
}

// ---- Which entry stands for a record in each list ------------------------------------

void TestResultsSearch::candidatesByList_data()
{
    // The column types must match the values streamed into the rows exactly, which is why the
    // numbers below carry a "u" suffix.
    QTest::addColumn<uint>("mode");
    QTest::addColumn<uint>("key");
    QTest::addColumn<uint>("ownId");
    QTest::addColumn<uint>("parentId");
    QTest::addColumn<uint>("typeId");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("tagged");
    QTest::addColumn<bool>("candidate");

    // One record can be listed under two keys, here its parent 7 and its type folder 900. Each
    // mode accepts just one of them, otherwise a search would stop at the same file twice.
    QTest::newRow("folder tree: under its parent") << 1u << 7u << 20u << 7u << 900u << false << false << true;
    QTest::newRow("folder tree: under its type folder") << 1u << 900u << 20u << 7u << 900u << false << false << false;
    QTest::newRow("folder tree: deleted file too") << 1u << 7u << 20u << 7u << 0u << true << false << true;
    // Key and parent id are equal here, yet the answer is no: equality alone does not make a
    // candidate when the ids are 0.
    QTest::newRow("folder tree: both ids 0") << 1u << 0u << 0u << 0u << 0u << false << false << false;
    QTest::newRow("file-type tree: under its type folder") << 2u << 900u << 20u << 7u << 900u << false << false << true;
    QTest::newRow("file-type tree: under its parent") << 2u << 7u << 20u << 7u << 900u << false << false << false;
    // A type folder id of 0 means the record has none, so key 0 must not count as a match with it.
    QTest::newRow("file-type tree: no type folder") << 2u << 0u << 0u << 7u << 0u << false << false << false;
    QTest::newRow("Deleted List: listed") << 3u << 7u << 20u << 7u << 900u << true << false << true;
    // The tag flag is set on purpose, to show that the Deleted List looks only at its own flag.
    // The "tag list: not listed" row does the reverse.
    QTest::newRow("Deleted List: not listed") << 3u << 7u << 20u << 7u << 900u << false << true << false;
    QTest::newRow("Deleted List: type entry") << 3u << 900u << 20u << 7u << 900u << true << false << false;
    QTest::newRow("tag list: listed") << 4u << 7u << 20u << 7u << 900u << false << true << true;
    QTest::newRow("tag list: not listed") << 4u << 7u << 20u << 7u << 900u << true << false << false;
    // Both flags are set and the key is the parent, so only the mode can be the reason for the
    // refusal. The same holds for mode 5.
    QTest::newRow("no list") << 0u << 7u << 20u << 7u << 900u << true << true << false;
    QTest::newRow("unknown list") << 5u << 7u << 20u << 7u << 900u << true << true << false;
}

void TestResultsSearch::candidatesByList()
{
    QFETCH(uint, mode);
    QFETCH(uint, key);
    QFETCH(uint, ownId);
    QFETCH(uint, parentId);
    QFETCH(uint, typeId);
    QFETCH(bool, deleted);
    QFETCH(bool, tagged);
    QFETCH(bool, candidate);
    FoundFileRecord rec{};
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.dwTypeFolderId = typeId;
    rec.bInDeletedList = deleted;
    rec.bInTagList = tagged;
    QCOMPARE(IsSearchCandidate(key, rec, mode), candidate);
}

// ---- Stepping through the hits --------------------------------------------------------

void TestResultsSearch::stepsThroughEveryHit()
{
    ScanResultPageWdgt page;
    StartResults();
    const uint32_t top = ScannerRootId(ScannerCode::Fat);
    Folder(10, top, QStringLiteral("DCIM"));
    Folder(11, 10, QStringLiteral("100CANON"));
    Folder(12, top, QStringLiteral("Docs"));
    // For ".jpg" the hits are 100 (other case), 101 and 102 (inside the name). 103 lacks the text,
    // 104 has ".jpe" instead of ".jpg", and 105 has no dot.
    File(100, 11, QStringLiteral("Holiday.JPG"));
    File(101, 11, QStringLiteral("IMG_0002.jpg"));
    File(102, 12, QStringLiteral("scan.jpg.bak"));
    File(103, 12, QStringLiteral("notes.txt"));
    File(104, top, QStringLiteral("cover.jpeg"));
    File(105, 12, QStringLiteral("a*jpg"));
    // Lets the page take in the filed records, so it has to come after the last Folder or File
    // call and before the tree items are looked up.
    TakeAll(page);
    QTreeWidgetItem* canonItem = page.FolderTreeItem(11, kFat);
    QVERIFY(canonItem);
    // Collapses DCIM, the parent of 100CANON. The later check that every ancestor is expanded then
    // proves that the search opened it.
    canonItem->parent()->setExpanded(false);

    FindFile search(&page);
    QSignalSpy info(&search, &FindFile::InfoSignal);
    QSignalSpy cleared(&search, &FindFile::ClearSearchBox);
    QSignalSpy next(&search, &FindFile::ShowFindNext);

    // What "*.jpg" searches for; every hit once, each revealed.
    QSet<uint32_t> hits;
    search.FindFirst(QStringLiteral(".jpg"));
    while (search.Found()) {
        // ShowFindNext comes once per hit. The current hit is not in the set yet, hence the plus
        // one.
        QCOMPARE(next.count(), hits.size() + 1);
        const uint32_t id = SelectedRowId(page.pRightTree);
        QVERIFY2(id != 0, "the hit's row is selected");
        // Also ends the loop if the search should ever go round: the first repeated id fails the
        // test.
        QVERIFY(!hits.contains(id));
        hits.insert(id);
        // Only scan.jpg.bak lies in Docs (12); the two other hits are in 100CANON (11).
        const uint32_t folder = id == 102 ? 12 : 11;
        QTreeWidgetItem* current = page.pFolderTree->currentItem();
        QVERIFY(current);
        QCOMPARE(current->text(1).toUInt(), folder);
        QVERIFY(current->isSelected());
        for (QTreeWidgetItem* up = current; up; up = up->parent())
            QVERIFY(up->isExpanded());
        // The busy flag must be down again after each reveal, not just at the end of the search.
        QCOMPARE(gApp.bResultPageBusy.load(), uint8_t(0));
        search.FindNext(QStringLiteral(".jpg"));
    }
    QCOMPARE(hits, (QSet<uint32_t>{100, 101, 102}));
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.first().first().toString(), QStringLiteral("No more matching entries found."));
    QCOMPARE(cleared.count(), 1);
    // After the last hit the position rests at the number of listing entries, which is why a
    // further Find Next has nothing left to look at.
    QCOMPARE(gApp.nFindPosition, int32_t(FolderListingCount()));
    // Once past the end, Find Next keeps answering the same.
    search.FindNext(QStringLiteral(".jpg"));
    QCOMPARE(info.count(), 2);
    QCOMPARE(info.last().first().toString(), QStringLiteral("No more matching entries found."));
    // An empty text does nothing at all.
    const int32_t position = gApp.nFindPosition;
    search.FindNext(QString());
    QCOMPARE(info.count(), 2);
    QCOMPARE(gApp.nFindPosition, position);

    // A new search starts over; a text with no match answers so.
    search.FindFirst(QStringLiteral("HOLIDAY"));
    QVERIFY(search.Found());
    QCOMPARE(SelectedRowId(page.pRightTree), 100u);
    search.FindFirst(QStringLiteral("*jpg"));
    QVERIFY(search.Found());
    QCOMPARE(SelectedRowId(page.pRightTree), 105u);
    search.FindFirst(QStringLiteral("zzz"));
    QVERIFY(!search.Found());
    // A search that finds nothing from the start gives a different answer from one that runs out
    // after hits.
    QCOMPARE(info.last().first().toString(), QStringLiteral("No matching entries found."));
    // The row of the previous hit, 105, must not stay selected after a search that failed.
    QCOMPARE(page.pRightTree->selectedItems().size(), 0);

    // A position beyond the end (the results were replaced): no more hits.
    gApp.nFindPosition = 1 << 20;
    // FindNext is needed here, since FindFirst would start over and find Holiday.JPG. The
    // position, 1048576, lies far beyond the few entries filed above.
    search.FindNext(QStringLiteral("Holiday"));
    QVERIFY(!search.Found());
    QCOMPARE(info.last().first().toString(), QStringLiteral("No more matching entries found."));
}

void TestResultsSearch::folderHitsAndMissingFolders()
{
    ScanResultPageWdgt page;
    StartResults();
    const uint32_t top = ScannerRootId(ScannerCode::Fat);
    Folder(10, top, QStringLiteral("Photos"));
    Folder(11, 10, QStringLiteral("Summer"));
    File(100, 11, QStringLiteral("beach.png"));
    // A file whose folder was never filed: no item for it in the tree.
    File(101, 77, QStringLiteral("lost.png"));
    TakeAll(page);

    FindFile search(&page);
    QSignalSpy next(&search, &FindFile::ShowFindNext);
    // A folder hit opens the folder itself, with no row selected.
    search.FindFirst(QStringLiteral("summer"));
    QVERIFY(search.Found());
    QCOMPARE(page.pFolderTree->currentItem()->text(1).toUInt(), 11u);
    // The single row is beach.png, the content of Summer. The folder that was hit is itself the
    // open one, so it has no row there.
    QCOMPARE(page.pRightTree->topLevelItemCount(), 1);
    QCOMPARE(page.pRightTree->topLevelItem(0)->text(2), QStringLiteral("100"));
    QCOMPARE(page.pRightTree->selectedItems().size(), 0);
    QCOMPARE(gApp.nCurrentFolderId, quint64(11));

    // A hit without a folder item still counts: the tree is left without a
    // selection, the right-hand side keeps its rows, the next search goes on.
    search.FindFirst(QStringLiteral("lost"));
    QVERIFY(search.Found());
    // One signal for "summer" and one for "lost": the hit is reported even though there is no
    // folder to show.
    QCOMPARE(next.count(), 2);
    QCOMPARE(page.pFolderTree->selectedItems().size(), 0);
    // This is still the beach.png row from the search before.
    QCOMPARE(page.pRightTree->topLevelItemCount(), 1);
    QCOMPARE(gApp.bResultPageBusy.load(), uint8_t(0));
    search.FindNext(QStringLiteral("lost"));
    QVERIFY(!search.Found());
}

void TestResultsSearch::fileListAndDeletedList()
{
    ScanResultPageWdgt page;
    StartResults();
    const uint32_t top = ScannerRootId(ScannerCode::Fat);
    Folder(10, top, QStringLiteral("Docs"));
    // The pointers are kept because the type folder id and the deleted flag are set on the stored
    // records further down.
    FoundFileRecord* kept = File(100, 10, QStringLiteral("kept.jpg"));
    FoundFileRecord* gone = File(101, 10, QStringLiteral("gone.jpg"));
    TakeAll(page);

    // The File List: a file is revealed under its extension folder.
    constexpr uint32_t kJpgFolder = 5000;
    // Each file gets a second listing, under key 5000, beside the one under its parent 10. Mode 2
    // must use the new one.
    for (FoundFileRecord* rec : {kept, gone}) {
        rec->dwTypeFolderId = kJpgFolder;
        ListRecordUnderFolder(rec, kJpgFolder);
        EnterTypeFolderRecord(rec, kJpgFolder);
    }
    // This test builds the type tree by hand. Column 1 holds the folder id, and column 7 counts 0,
    // 1, 2 with the nesting. Passing the parent to the constructor attaches each item and hands
    // over its ownership.
    auto* volume = new QTreeWidgetItem(page.pTypeTree, QStringList{QStringLiteral("CARD"), QString::number(4000)});
    volume->setText(7, QStringLiteral("0"));
    auto* photos = new QTreeWidgetItem(volume, QStringList{QStringLiteral("Photos"), QString::number(4001)});
    photos->setText(7, QStringLiteral("1"));
    auto* jpg = new QTreeWidgetItem(photos, QStringList{QStringLiteral("JPG"), QString::number(kJpgFolder)});
    jpg->setText(7, QStringLiteral("2"));
    jpg->setText(8, QString::number(kFat));

    FindFile search(&page);
    // The same search object serves both lists; the mode has to be set before FindFirst.
    gApp.nResultViewMode = 2;
    search.FindFirst(QStringLiteral("kept"));
    QVERIFY(search.Found());
    QCOMPARE(page.pTypeTree->currentItem(), jpg);
    QVERIFY(volume->isExpanded() && photos->isExpanded());
    QCOMPARE(SelectedRowId(page.pRightTree), 100u);

    // The Deleted List: only the records listed there are found.
    gone->bInDeletedList = 1;
    // The item carries id 10, the parent folder of gone.jpg, and not the type folder id 5000: the
    // Deleted List goes by the parent.
    auto* deletedDocs = new QTreeWidgetItem(page.pDeletedTree, QStringList{QStringLiteral("Docs"), QStringLiteral("10")});
    deletedDocs->setText(8, QString::number(kFat));
    gApp.nResultViewMode = 3;
    search.FindFirst(QStringLiteral(".jpg"));
    QVERIFY(search.Found());
    QCOMPARE(page.pDeletedTree->currentItem(), deletedDocs);
    // kept.jpg contains ".jpg" as well, but its deleted flag is 0, so 101 is the first hit and the
    // next step finds no other.
    QCOMPARE(SelectedRowId(page.pRightTree), 101u);
    search.FindNext(QStringLiteral(".jpg"));
    QVERIFY(!search.Found());
}

void TestResultsSearch::searchBoxHandsOverTheText()
{
    // The page gives its box a search object; "*.jpg" reaches it as ".jpg".
    ScanResultPageWdgt page;
    StartResults();
    File(100, ScannerRootId(ScannerCode::Fat), QStringLiteral("Holiday.JPG"));
    TakeAll(page);
    CustomSearchWidget* box = page.findChild<CustomSearchWidget*>();
    QVERIFY(box);
    // The cast gives null if the box holds no object or one of another class, so the check below
    // covers both.
    auto* search = qobject_cast<FindFile*>(box->SearchObject());
    QVERIFY(search);
    box->LineEdit()->setText(QStringLiteral("*.jpg"));
    box->OnFindText();
    QVERIFY(search->Found());
    QCOMPARE(SelectedRowId(page.pRightTree), 100u);
    // The page is never shown, so isVisible would be false for both buttons. isHidden tells
    // whether a button itself was hidden.
    QVERIFY(box->FindButton()->isHidden());
    QVERIFY(!box->FindNextButton()->isHidden());
}

void TestResultsSearch::ntfsImageHitsMatchTheSleuthKit()
{
    const QString image = AgTest::FixtureDir() + QStringLiteral("/ntfs/ntfs-4k.img");
    QVERIFY2(QFile::exists(image), qPrintable(image));
    ScanResultPageWdgt page;
    FreeFoundList();
    AgTest::QuickScanOntoPage<NTFileSys>(page, image, ScannerCode::Ntfs, QStringLiteral("NTFS"), 120000);
    // A failed check inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;

    for (const QString& text : {QStringLiteral(".TXT"), QStringLiteral("f01"), QStringLiteral("Long File")}) {
        const QStringList expected = FlsNamesContaining(image, text);
        // Without this, an empty fls listing and a search without hits would compare as equal and
        // prove nothing.
        QVERIFY2(!expected.isEmpty(), qPrintable(text));
        FindFile search(&page);
        QStringList got;
        int rowsSelected = 0;
        search.FindFirst(text);
        // The size limit lets through one hit more than expected. With 3 expected names the loop
        // stops at 4, so a search that never ends fails the comparison instead of hanging.
        while (search.Found() && got.size() <= expected.size()) {
            const NameSearchHit& hit = search.LastHit();
            QString name;
            // Several records can share an id, as an NTFS file with hard links has one number but
            // several names. The parent id picks the name that was hit.
            for (const FoundFileRecord* rec : RecordsWithId(hit.ownId))
                if (rec->dwParentId == hit.parentId)
                    name = FoundRecordName(*rec);
            got << name;
            // A file hit whose folder has an item gets its row selected.
            const uint32_t row = SelectedRowId(page.pRightTree);
            // Zero is allowed: a folder hit selects no row, and neither does a hit whose folder
            // has no item.
            if (row != 0) {
                QCOMPARE(row, hit.ownId);
                ++rowsSelected;
            }
            search.FindNext(text);
        }
        got.sort();
        QCOMPARE(got, expected);
        // Makes sure the row comparison above ran at least once for this text.
        QVERIFY(rowsSelected > 0);
    }
    FreeFoundList();
}

} // namespace tst_results_search

// Creates the QApplication that the widgets need. The moc file is included at the end of this
// source because the Q_OBJECT class is defined here and not in a header, and the generated code
// needs its full definition.
QTEST_MAIN(tst_results_search::TestResultsSearch)
#include "tst_results_search.moc"
