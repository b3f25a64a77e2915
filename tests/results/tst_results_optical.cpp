// Optical disc items of the folder tree: the drive, session, track and
// file-system root items with their running ids, the entries of a file
// system with the scan's extension filter, the disc's top item of the
// file-type tree, and the HFS pass's entries moved under the last root
// folder together with their table entries; the German texts of the items.
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/OpticalRecords.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/TestSupport.h"

#include <QTranslator>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include "tests/support/ProgramResources.h"

namespace tst_results_optical {

namespace {

// Returns the string's own UTF-16 buffer without a copy. The pointer lasts only as long as the
// QString lives unchanged, so the tests pass it either a parameter or a named local that outlives
// the call.
const char16_t* U(const QString& s)
{
    return reinterpret_cast<const char16_t*>(s.utf16());
}

// Value-initialisation leaves every field not set here at zero or null. The tests rely on that for
// pLink, which is read after the page's call to see whether the entry was filed.
FoundFileRecord Entry(uint32_t ownId, uint32_t parentId, uint8_t attributes, uint8_t kind, int64_t size = 0)
{
    FoundFileRecord rec{};
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.bAttributes = attributes;
    rec.bReaderFlags = kind;
    rec.nSize = size;
    return rec;
}

// Both ids of the record are 0 because the page numbers these items itself. A null name is passed
// on as nullptr, and the page then builds the text from kind and number: kind 1 with number 2
// becomes "Session 2", kind 101 becomes "Track 2". Kind 201 brings its own name.
void FileStructure(ScanResultPageWdgt& page, uint8_t kind, uint8_t number, const QString& name = QString(),
                   uint8_t fsKind = 0)
{
    FoundFileRecord rec = Entry(0, 0, kFoundAttrFolder, fsKind);
    page.AddOpticalSessionItem(&rec, kind, number, name.isNull() ? nullptr : U(name));
}

// Column 1 holds an item's own id as text. The walk covers all depths and stops at the first
// match, so it cannot reveal a duplicate item; a test that cares about duplicates has to count for
// itself.
QTreeWidgetItem* ItemWithId(QTreeWidget* tree, uint32_t id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(1).toUInt() == id)
            return *it;
    return nullptr;
}

// Looks the record up through its parent folder and not through its own id. A hit therefore shows
// that the folder lookup knows the record, which its dwParentId field alone would not prove.
FoundFileRecord* RecordWithParent(uint32_t parentId, uint32_t ownId)
{
    for (FoundFileRecord* rec : RecordsInFolder(parentId))
        if (rec->dwOwnId == ownId)
            return rec;
    return nullptr;
}

// Appends to the global list in the order given and keeps its head and tail pointers in step.
// calloc zeroes the node, so pNext of the new tail is null and ends the list.
void SelectExtensions(std::initializer_list<const char*> exts)
{
    for (const char* ext : exts) {
        auto* node = static_cast<SelectedExtensionNode*>(calloc(1, sizeof(SelectedExtensionNode)));
        strcpy(node->szExtension, ext);
        // A null tail means the list is empty, and then the head has to be set. The tail moves to
        // the new node in both cases.
        if (gApp.pSelectedExtensionsLast) gApp.pSelectedExtensionsLast->pNext = node;
        else gApp.pSelectedExtensions = node;
        gApp.pSelectedExtensionsLast = node;
    }
}

} // namespace

// The page, the found list and the disc description meet in global state, so init and cleanup
// bracket each test function, and each data row of it, with a reset.
class TestResultsOptical : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    // Runs before every data row as well. Without the reset of bScanCategory and the two counters,
    // one row of extensionFilter would filter and count for the next.
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 2;
        gApp.bDeepScan = 0;
        gApp.nResultViewMode = 1;
        gApp.bScanCategory = {};
        gApp.nFoundFiles = 0;
        gApp.nFoundBytes = 0;
        FreeFoundList();
        // The blanks around the label are deliberate: the item texts expected below read "HL-DT-ST
        // DVDRAM Drive-BACKUP_2019", so the label must have been trimmed.
        CurrentOpticalDisc() = {QStringLiteral("HL-DT-ST DVDRAM"), QStringLiteral("  BACKUP_2019 "), true, false};
    }
    // Runs after the test function has returned and its local page is gone. The records still hold
    // pTreeItem pointers to items of that page, so they are dropped before another test can follow
    // one.
    void cleanup()
    {
        FreeFoundList();
        FreeFileTypeLists();
    }

    void discNames_data();
    void discNames();
    void iconsByOwnId_data();
    void iconsByOwnId();
    void twoSessionsWithIsoAndJoliet();
    void germanItemTexts();
    void entriesOfAFileSystem();
    void extensionFilter_data();
    void extensionFilter();
    void typeTreeTopKeepsTheList();
    void hfsPassEntriesAreRelinked();
    void shortListIsNotRelinked();
};

// The name is the drive, " Drive", and then a dash with the trimmed label. A label of blanks drops
// the dash too. With no medium or a blank one the label is not used: "OLD" does not show up in the
// last row.
void TestResultsOptical::discNames_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("name");
    QTest::newRow("label") << " DATA " << true << false << "DVD Drive-DATA";
    QTest::newRow("no label") << "  " << true << false << "DVD Drive";
    QTest::newRow("no medium") << "" << false << false << "DVD Drive-Blank Media";
    QTest::newRow("blank medium") << "OLD" << true << true << "DVD Drive-Blank Media";
}

void TestResultsOptical::discNames()
{
    QFETCH(QString, label);
    QFETCH(bool, present);
    QFETCH(bool, blank);
    QFETCH(QString, name);
    QCOMPARE(OpticalDiscName({QStringLiteral("DVD"), label, present, blank}), name);
}

// The own id picks the group and the rows sit at its edges: 99 is still a session while 100 is a
// track, and 499 is still a file-system root while 500 is an ordinary entry. Between 200 and 499
// the kind decides which file-system icon is used.
void TestResultsOptical::iconsByOwnId_data()
{
    QTest::addColumn<uint>("ownId");
    QTest::addColumn<uint>("kind");
    QTest::addColumn<uint>("attributes");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QString>("icon");
    QTest::newRow("none") << 0u << 0u << 0x10u << 0u << "";
    QTest::newRow("session") << 99u << 3u << 0x10u << 0u << ":/images/CDDVD/session.png";
    QTest::newRow("track") << 100u << 1u << 0x10u << 0u << ":/images/CDDVD/track.png";
    QTest::newRow("boot") << 200u << 0u << 0x10u << 0u << ":/images/CDDVD/boot.png";
    QTest::newRow("iso") << 201u << 1u << 0x10u << 0u << ":/images/CDDVD/iso.png";
    // Kind 2 with a further bit set. The icon has to be the same as for the plain 2 that
    // twoSessionsWithIsoAndJoliet files.
    QTest::newRow("joliet") << 202u << 0x22u << 0x10u << 0u << ":/images/CDDVD/jol.png";
    QTest::newRow("udf") << 300u << 3u << 0x10u << 0u << ":/images/CDDVD/udf.png";
    QTest::newRow("hfs") << 499u << 4u << 0x10u << 0u << ":/images/CDDVD/hfs.png";
    // This kind has no icon, so the expected path is empty and the check that the image loads is
    // skipped.
    QTest::newRow("hfs pass root") << 250u << 5u << 0x10u << 0u << "";
    QTest::newRow("rock ridge") << 203u << 6u << 0x10u << 0u << ":/images/CDDVD/iso.png";
    // Carries the same flag value as the "deleted" row below, yet the audio attribute decides the
    // icon.
    QTest::newRow("audio") << 500u << 0u << 0x40u << 1u << ":/images/CDDVD/audiotrack.png";
    // Differs from the next row in the flag alone, which shows that the flag turns the folder icon
    // into the deleted one.
    QTest::newRow("deleted") << 600u << 1u << 0x10u << 1u << ":/images/Resources/img_FolderDeleted.png";
    QTest::newRow("folder") << 600u << 1u << 0x10u << 0u << ":/images/Resources/img_Folder.png";
}

void TestResultsOptical::iconsByOwnId()
{
    QFETCH(uint, ownId);
    QFETCH(uint, kind);
    QFETCH(uint, attributes);
    QFETCH(uint, flags);
    QFETCH(QString, icon);
    // The columns are uint and are narrowed here; the kinds, attributes and flags in the rows all
    // fit a byte.
    FoundFileRecord rec = Entry(ownId, 0, uint8_t(attributes), uint8_t(kind));
    rec.bFlags = uint8_t(flags);
    QCOMPARE(OpticalItemIconPath(rec), icon);
    // A matching path says nothing about the image behind it. An icon reports sizes only if its
    // image can be loaded, so this catches a path that is missing from the resources registered in
    // initTestCase.
    if (!icon.isEmpty())
        QVERIFY2(!QIcon(icon).availableSizes().isEmpty(), qPrintable(icon));
}

void TestResultsOptical::twoSessionsWithIsoAndJoliet()
{
    ScanResultPageWdgt page;
    for (int disc = 0; disc < 2; ++disc) {
        // A second disc scan starts from cleared results and numbers anew.
        FreeFoundList();
        page.pFolderTree->clear();
        page.AddOpticalDriveItem();
        // At the second disc the counters have moved on, so these checks hold only if
        // AddOpticalDriveItem sets them back. The next id given is one higher: the first session
        // gets 2, the first track 101 and the first file system 201.
        QCOMPARE(nOpticalSessionId, 1u);
        QCOMPARE(nOpticalTrackId, 100u);
        QCOMPARE(nOpticalFolderId, 200u);
        // No call names a parent. A track goes under the latest session and a file system under
        // the latest track, so the order of these four calls builds the tree.
        for (uint8_t s = 1; s <= 2; ++s) {
            FileStructure(page, 1, s);
            FileStructure(page, 101, s);
            FileStructure(page, 201, 0, QStringLiteral("ISO_%1").arg(s), 1);
            FileStructure(page, 201, 0, QStringLiteral("Joliet %1").arg(s), 2);
        }
        // The drive item and two times four structure items make nine records, and the page has to
        // have counted each of them as shown.
        QCOMPARE(page.RecordsShown(), FoundRecordCount());
        QCOMPARE(page.pFolderTree->topLevelItemCount(), 1);
        QTreeWidgetItem* top = page.pFolderTree->topLevelItem(0);
        QCOMPARE(top->text(0), QStringLiteral("HL-DT-ST DVDRAM Drive-BACKUP_2019"));
        QCOMPARE(top->toolTip(0), top->text(0));
        QCOMPARE(top->text(1), QStringLiteral("1"));
        QCOMPARE(top->text(2), QStringLiteral("0"));
        QVERIFY(top->isExpanded());
        FoundFileRecord* root = FoundListHead();
        QCOMPARE(root->pTreeItem, static_cast<void*>(top));
        QCOMPARE(int(root->bFlags & kFoundBySignature), int(kFoundBySignature));
        // The drive's record starts checked, while the records below it are expected unchecked
        // further down.
        QCOMPARE(int(root->bCheckClassic), int(kCheckChecked));
        // The root must be reachable by its id and as a child of folder 0, besides being the
        // list's head. value(0) yields null for an empty result, so a missing record fails the
        // comparison instead of reading past the end.
        QCOMPARE(RecordsWithId(1).value(0), root);
        QCOMPARE(RecordsInFolder(0).value(0), root);

        struct Expected {
            uint32_t id, parent;
            const char* text;
        };
        // Ids run on across sessions while the texts follow the number passed in: "Session 2" has
        // id 3, because the drive took 1. The second session's file systems go on at 203 and do
        // not start again at 201.
        const Expected expected[] = {
            {2, 1, "Session 1"},   {3, 1, "Session 2"},   {101, 2, "Track 1"},   {102, 3, "Track 2"},
            {201, 101, "ISO_1"},   {202, 101, "Joliet 1"}, {203, 102, "ISO_2"},   {204, 102, "Joliet 2"},
        };
        for (const Expected& e : expected) {
            QTreeWidgetItem* item = ItemWithId(page.pFolderTree, e.id);
            QVERIFY2(item, e.text);
            QCOMPARE(item->text(0), QString::fromLatin1(e.text));
            // The parent is kept in several places: column 2 of the item, the item's position in
            // the tree, the folder lookup and GetDirParentId. The checks in this loop require all
            // of them to agree.
            QCOMPARE(item->text(2).toUInt(), e.parent);
            QCOMPARE(item->parent()->text(1).toUInt(), e.parent);
            QCOMPARE(item->text(5), QStringLiteral("0"));
            QCOMPARE(item->checkState(0), Qt::Unchecked);
            QCOMPARE(item->foreground(0).color(), QColor(225, 225, 225));
            QVERIFY(!item->icon(0).isNull());
            FoundFileRecord* rec = RecordWithParent(e.parent, e.id);
            QVERIFY2(rec, e.text);
            QCOMPARE(rec->pTreeItem, static_cast<void*>(item));
            QCOMPARE(FoundRecordName(*rec), QString::fromLatin1(e.text));
            QCOMPARE(int(rec->bCheckClassic), int(kCheckUnchecked));
            QCOMPARE(GetDirParentId(e.id), e.parent);
        }
        // Records 203 and 204 were filed with kinds 1 and 2, so the icon shows that the kind
        // passed to FileStructure reached the stored record.
        QCOMPARE(OpticalItemIconPath(*RecordsWithId(203).value(0)), QStringLiteral(":/images/CDDVD/iso.png"));
        QCOMPARE(OpticalItemIconPath(*RecordsWithId(204).value(0)), QStringLiteral(":/images/CDDVD/jol.png"));
    }
}

// With the German catalogue the drive, blank medium, session and track
// items read as a German user expects.
void TestResultsOptical::germanItemTexts()
{
    QTranslator german;
    // The catalogue is read from beside the test binary. If it cannot be loaded the test ends
    // here, before any text is compared.
    QVERIFY(german.load(AgTest::BinDir() + QStringLiteral("/Translation/DE/LANG_DE.qm")));
    // Texts are looked up when they are made, so the translator has to be installed before the
    // names are built and the items added.
    QCoreApplication::installTranslator(&german);
    QCOMPARE(OpticalDiscName({QStringLiteral("DVD"), QString(), false, false}),
             QStringLiteral("DVD Laufwerk-Leeres Medium"));
    QCOMPARE(OpticalDiscName({QStringLiteral("DVD"), QStringLiteral("DATA"), true, false}),
             QStringLiteral("DVD Laufwerk-DATA"));
    ScanResultPageWdgt page;
    FreeFoundList();
    page.pFolderTree->clear();
    page.AddOpticalDriveItem();
    FileStructure(page, 1, 1);
    FileStructure(page, 101, 1);
    // The items took their texts when they were added, so they stay German after the translator
    // has gone. Removing it here keeps German out of the later tests.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(ItemWithId(page.pFolderTree, 2)->text(0), QStringLiteral("Sitzung 1"));
    QCOMPARE(ItemWithId(page.pFolderTree, 101)->text(0), QStringLiteral("Spur 1"));
    FreeFoundList();
}

void TestResultsOptical::entriesOfAFileSystem()
{
    ScanResultPageWdgt page;
    // The calls give the drive id 1, the session 2, the track 101 and the file system 201, which
    // is the parent that the entries below refer to.
    page.AddOpticalDriveItem();
    FileStructure(page, 1, 1);
    FileStructure(page, 101, 1);
    FileStructure(page, 201, 0, QStringLiteral("ISO"), 1);

    // A folder, a deleted folder below it, a file, an audio track, a folder
    // whose parent is a file and a folder whose parent was never filed.
    const QString longName = QString(300, QLatin1Char('n'));
    // Pairs an entry with what is expected of it: whether it gets a tree item of its own, and
    // which item its stored record points to. For the audio track that is the item of its parent,
    // 201.
    struct Case {
        FoundFileRecord rec;
        QString name;
        bool item;
        uint32_t treeItemOfId; // the item kept in field 48 (0 none)
    };
    FoundFileRecord deleted = Entry(501, 500, kFoundAttrFolder, 1);
    deleted.bFlags = kFoundDeleted;
    // The order counts. 500 has to come before 501, which needs its item as a parent, and 502
    // before 504, whose parent then exists as a record but has no item.
    const Case cases[] = {
        {Entry(500, 201, kFoundAttrFolder, 1), longName, true, 500},
        {deleted, QStringLiteral("old"), true, 501},
        {Entry(502, 500, 0x20, 1, 4096), QStringLiteral("a.txt"), false, 0},
        {Entry(503, 201, 0x40, 1, 8192), QStringLiteral("Track01.wav"), false, 201},
        {Entry(504, 502, kFoundAttrFolder, 1), QStringLiteral("under a file"), false, 0},
        {Entry(505, 9999, kFoundAttrFolder, 1), QStringLiteral("lost"), false, 0},
    };
    for (const Case& c : cases) {
        // A copy is passed because the call writes to the record: pLink comes back pointing to the
        // stored one. The table row stays as it was for the comparisons.
        FoundFileRecord rec = c.rec;
        QString name = c.name;
        page.AddOpticalFolderItem(&rec, U(name));
        auto* stored = static_cast<FoundFileRecord*>(rec.pLink);
        QVERIFY(stored);
        QCOMPARE(stored->dwOwnId, c.rec.dwOwnId);
        // Expected for all six entries, even for 505, whose parent 9999 was never filed.
        QCOMPARE(int(stored->bParentResolved), 1);
        QCOMPARE(int(stored->bCheckClassic), int(kCheckUnchecked));
        // Names are cut to 255 characters: the 300 of longName leave 255 in the record and in the
        // tree item.
        QCOMPARE(FoundRecordName(*stored), c.name.left(255));
        // Entries without a tree item are still filed under the parent id they came with, so 505
        // is found under 9999.
        QCOMPARE(RecordWithParent(c.rec.dwParentId, c.rec.dwOwnId), stored);
        QTreeWidgetItem* item = ItemWithId(page.pFolderTree, c.rec.dwOwnId);
        QCOMPARE(item != nullptr, c.item);
        QCOMPARE(stored->pTreeItem,
                 static_cast<void*>(c.treeItemOfId ? ItemWithId(page.pFolderTree, c.treeItemOfId) : nullptr));
        if (item) {
            QCOMPARE(item->text(0), c.name.left(255));
            QCOMPARE(item->text(8), QStringLiteral("0")); // the root's code
        }
    }
    QCOMPARE(page.RecordsShown(), FoundRecordCount());
}

void TestResultsOptical::extensionFilter_data()
{
    QTest::addColumn<int>("category"); // index of the one set category byte, -1 none
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("photos, chosen") << 5 << "IMG_0001.JPG" << true;
    QTest::newRow("photos, other") << 5 << "notes.txt" << false;
    QTest::newRow("office, other") << 1 << "song.mp3" << false;
    // The test also sets byte 5 for this row. That byte alone would drop the text file, so keeping
    // it shows that byte 0 overrides the filter.
    QTest::newRow("all data") << 0 << "notes.txt" << true;
    // No category byte is set here, although the extension list is filled as in the other rows.
    // The list by itself filters nothing.
    QTest::newRow("nothing chosen") << -1 << "notes.txt" << true;
}

void TestResultsOptical::extensionFilter()
{
    QFETCH(int, category);
    QFETCH(QString, name);
    QFETCH(bool, kept);
    SelectExtensions({"JPG", "PNG"});
    if (category >= 0)
        gApp.bScanCategory[size_t(category)] = 1;
    if (category == 0)
        gApp.bScanCategory[5] = 1;
    ScanResultPageWdgt page;
    page.AddOpticalDriveItem();
    FileStructure(page, 1, 1);
    FileStructure(page, 101, 1);
    FileStructure(page, 201, 0, QStringLiteral("ISO"), 1);
    const uint32_t before = FoundRecordCount();
    // The reader counts the file before the call and adds its size after.
    gApp.nFoundFiles += 1;
    FoundFileRecord rec = Entry(700, 201, 0x20, 1, 5000);
    page.AddOpticalFolderItem(&rec, U(name));
    // Holds in each row that behaves as expected. For a dropped file the call has already taken 1
    // off the file count and 5000 off the bytes, so adding the size here brings the bytes back to
    // 0. For a kept file they end at 5000.
    if (rec.pLink == nullptr || kept)
        gApp.nFoundBytes += 5000;
    QCOMPARE(FoundRecordCount(), before + (kept ? 1 : 0));
    QCOMPARE(rec.pLink != nullptr, kept);
    QCOMPARE(RecordsWithId(700).isEmpty(), !kept);
    QCOMPARE(gApp.nFoundFiles.load(), kept ? 1u : 0u);
    QCOMPARE(gApp.nFoundBytes.load(), kept ? 5000u : 0u);
}

void TestResultsOptical::typeTreeTopKeepsTheList()
{
    ScanResultPageWdgt page;
    page.AddOpticalDriveItem();
    FileStructure(page, 1, 1);
    FileStructure(page, 101, 1);
    FileStructure(page, 201, 0, QStringLiteral("ISO"), 1);
    // Kept from before the call, so that the later comparison can tell a refilled root from a new
    // one.
    FoundFileRecord* root = FoundListHead();

    QTreeWidgetItem* top = page.AddOpticalRootItem();
    QVERIFY(top);
    QCOMPARE(page.pTypeTree->topLevelItem(0), top);
    QCOMPARE(top->text(0), QStringLiteral("HL-DT-ST DVDRAM Drive-BACKUP_2019"));
    QCOMPARE(top->text(6), QStringLiteral("2"));
    QCOMPARE(top->text(7), QStringLiteral("0"));
    // The disc's entries stay behind the refilled root, and the running ids
    // go on: the next session is the third.
    QCOMPARE(FoundListHead(), root);
    QCOMPARE(int(root->bCheckClassic), int(kCheckUnchecked));
    int listed = 0;
    // Follows the links from the root: drive, session, track and file system make 4. A root cut
    // off from its list would give 1.
    for (FoundFileRecord* rec = root; rec; rec = NextFoundRecord(rec))
        ++listed;
    QCOMPARE(listed, 4);
    // Refilling the root must not enter it a second time in the lookup by id.
    QCOMPARE(RecordsWithId(1).size(), 1);
    FileStructure(page, 1, 2);
    QVERIFY(RecordWithParent(1, 3));
    QVERIFY(page.m_listButtons[1]->isChecked());
    QVERIFY(!page.m_listButtons[0]->isChecked());
}

void TestResultsOptical::hfsPassEntriesAreRelinked()
{
    ScanResultPageWdgt page;
    page.AddOpticalDriveItem();
    FileStructure(page, 1, 1);
    FileStructure(page, 101, 1);
    FileStructure(page, 201, 0, QStringLiteral("ISO"), 1);
    FileStructure(page, 201, 0, QStringLiteral("HFS"), 4); // 202: the last root folder
    const uint8_t pass = uint8_t(OpticalFsKind::HfsPass);
    // parentAfter and item describe the state after UpdateOpticalMediaItem, not the one after
    // filing.
    struct Case {
        FoundFileRecord rec;
        uint32_t parentAfter;
        bool item;
    };
    // Only 800 changes its parent: 250 names no record, so it moves to 202, the last file-system
    // id given. Record 802 needs no new parent, since 800 is filed before it, but its item can be
    // made only once 800 has one.
    const Case cases[] = {
        {Entry(800, 250, kFoundAttrFolder, pass), 202, true},  // names no record: moved
        {Entry(801, 150, kFoundAttrFolder, pass), 150, false}, // a track id: kept, no item there
        {Entry(802, 800, kFoundAttrFolder, pass), 800, true},  // below a moved folder
        {Entry(803, 800, 0x20, pass, 10), 800, false},         // a file: no item
        {Entry(804, 202, kFoundAttrFolder, pass), 202, true},  // already under the root
    };
    for (const Case& c : cases) {
        FoundFileRecord rec = c.rec;
        const QString name = QStringLiteral("e%1").arg(c.rec.dwOwnId);
        page.AddOpticalFolderItem(&rec, U(name));
    }
    // Filed before the pass: their parents had no items.
    QVERIFY(!ItemWithId(page.pFolderTree, 800));
    QVERIFY(ItemWithId(page.pFolderTree, 804));

    page.UpdateOpticalMediaItem(true);
    for (const Case& c : cases) {
        const uint32_t id = c.rec.dwOwnId;
        FoundFileRecord* rec = RecordsWithId(id).value(0);
        // A move has to reach the record's field, the lookup by folder and the lookup from id to
        // parent. If one lagged behind, the record would show up under different folders depending
        // on who asks.
        QCOMPARE(rec->dwParentId, c.parentAfter);
        QCOMPARE(RecordWithParent(c.parentAfter, id), rec);
        QCOMPARE(GetDirParentId(id), c.parentAfter);
        // True for 800 alone, which went from 250 to 202. The old folder must no longer list it,
        // and the index must hold a single parent for it.
        if (c.parentAfter != c.rec.dwParentId) {
            QVERIFY(!RecordWithParent(c.rec.dwParentId, id));
            int parents = 0;
            // The index is read directly here, so the test takes the list's mutex itself. The
            // guard ends with this block, before the next turn uses the lookup functions again.
            std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
            found_list_detail::Index().ForEachParentOf(id, [&](uint32_t) { return ++parents > 0; });
            QCOMPARE(parents, 1);
        }
        QTreeWidgetItem* item = ItemWithId(page.pFolderTree, id);
        QCOMPARE(item != nullptr, c.item);
        if (item) {
            QCOMPARE(item->parent()->text(1).toUInt(), c.parentAfter);
            QCOMPARE(rec->pTreeItem, static_cast<void*>(item));
        }
    }
    // A second call makes no second item.
    page.UpdateOpticalMediaItem(true);
    // Counts over the whole tree, since ItemWithId would be content with the first of two items.
    int items = 0;
    for (QTreeWidgetItemIterator it(page.pFolderTree); *it; ++it)
        items += (*it)->text(1).toUInt() == 802;
    QCOMPARE(items, 1);
}

void TestResultsOptical::shortListIsNotRelinked()
{
    ScanResultPageWdgt page;
    page.AddOpticalDriveItem();
    FileStructure(page, 1, 1);
    FileStructure(page, 101, 1);
    FoundFileRecord rec = Entry(900, 250, kFoundAttrFolder, uint8_t(OpticalFsKind::HfsPass));
    const QString name = QStringLiteral("x");
    page.AddOpticalFolderItem(&rec, U(name));
    // Drive, session, track and the entry itself. No file-system root has been added, so there is
    // no folder of that kind to move the entry under, and it has to stay under 250.
    QCOMPARE(FoundRecordCount(), 4u);
    page.UpdateOpticalMediaItem(true);
    QCOMPARE(RecordsWithId(900).value(0)->dwParentId, 250u);
    QVERIFY(RecordWithParent(250, 900));
}

} // namespace tst_results_optical

// Supplies a main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_results_optical::TestResultsOptical)
#include "tst_results_optical.moc"
