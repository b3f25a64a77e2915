// The found list, its id tables, the record intake and the root builders.
#include "FoundTestHelpers.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundNameSearch.h"
#include "recovery/foundlist/ResultSink.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <cstdlib>

namespace tst_found_list {

} // namespace tst_found_list
// Lets the rows of rootBuilders_data() carry the enum in a QVariant. The macro has to stand at
// global scope, which is why the namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(ScannerCode)
namespace tst_found_list {

// The tests work on the process-wide gApp and ResultSink::Instance(), so they share state and
// depend on init() and cleanup() to start each test, and each data row, from an empty list.
class TestFoundList : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds init() and cleanup() by their names and runs them around each test; under
    // another name they would count as tests themselves.
    void init();
    void cleanup();

    void intakeFilesUnderTopItemWithoutRootRecord();
    void intakeRefusesFolderOfOtherFileSystemUnlessUnderTop();
    void intakeRefusesParentWithoutItem();
    void intakeWithStopByteChangesNothing();
    void intakeOnEmptyListFilesNothing();
    void namesOfEmptyFoldersAndFiles();
    // A slot whose name ends in _data is not run as a test; it fills the rows for the slot of the
    // same name without that ending.
    void namesKeepEveryCharacter_data();
    void namesKeepEveryCharacter();
    void fileAdderCountsAndEntersTables();
    void sameOwnIdOnTwoFileSystemsIsKept();
    void dirParentIdNewestAndOutsideListModes();
    void dirRecordOfItem_data();
    void dirRecordOfItem();
    void rootBuilders_data();
    void rootBuilders();
    void rootItemCarriesNameAndTables();
    void rootBuildersRefuseNonEmptyList();
    void announcementsCoverEveryRecordInOrder();
    void freeReleasesExtraBlocks();
    void workerAppendsReachPageThreadQueued();
};

// View mode 1 is one in which the parent lookups answer. Tests that change nResultViewMode do not
// put it back but rely on this reset.
void TestFoundList::init()
{
    FreeFoundList();
    gApp.bStopScan = 0;
    gApp.nResultViewMode = 1;
}

// Runs after a failed test too, since a failing QVERIFY or QCOMPARE just returns from the test
// function. intakeWithStopByteChangesNothing() ends with the stop byte still at 1.
void TestFoundList::cleanup()
{
    FreeFoundList();
    gApp.bStopScan = 0;
}

// The root from CreateRootRecord() is unknown to the id lookups, so the folder's parent id 1 can
// be resolved only through SetFolderTreeTop(1). The one insert must then chain, count, index and
// show the folder.
void TestFoundList::intakeFilesUnderTopItemWithoutRootRecord()
{
    auto& sink = ResultSink::Instance();
    FoundFileRecord* root = sink.CreateRootRecord(1, ScannerCode::Fat); // bare: in no table
    QVERIFY(root);
    QVERIFY(RecordsWithId(1).isEmpty());
    sink.SetFolderTreeTop(1);

    FoundFileRecord rec = MakeFolder(10, 1, FoundFsCode::Fat);
    FoundFileRecord* copy = sink.InsertFoundRecord(&rec, QStringLiteral("DCIM"));
    QVERIFY(copy);
    QCOMPARE(rec.bCheckClassic, kCheckUnchecked); // written into the caller's record
    QCOMPARE(copy->bCheckClassic, kCheckUnchecked);
    QCOMPARE(FoundRecordName(*copy), QStringLiteral("DCIM"));
    // Records are chained in the order they come in: the folder follows the root and becomes the
    // last record.
    QCOMPARE(NextFoundRecord(root), copy);
    QCOMPARE(gApp.pFoundLast, copy);
    // The root is in neither counter, so one insert gives 1 and 1.
    QCOMPARE(gApp.nFoundEntries.load(), 1u);
    QCOMPARE(gApp.nFoundFolders.load(), 1u);
    QCOMPARE(RecordsWithId(10), QVector<FoundFileRecord*>{copy});
    QCOMPARE(RecordsInFolder(1), QVector<FoundFileRecord*>{copy});
    QCOMPARE(GetDirParentId(10), 1u);
    QVERIFY(sink.HasTreeItem(copy));
    QCOMPARE(sink.RecordsSinceExpand(), 1u);

    // A child of the new folder finds it through the id table.
    FoundFileRecord child = MakeFolder(11, 10, FoundFsCode::Fat);
    FoundFileRecord* childCopy = sink.InsertFoundRecord(&child, QStringLiteral("100CANON"));
    QVERIFY(childCopy);
    QCOMPARE(NextFoundRecord(copy), childCopy);
}

// A parent must have the child's file system code unless it is the top item. Folders 40 and 42
// name the top item 5 and pass whatever their code; 41 names folder 40, whose code is Ntfs, and is
// refused. Two of the three inserts succeed, hence the count of 2.
void TestFoundList::intakeRefusesFolderOfOtherFileSystemUnlessUnderTop()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Ntfs, QStringLiteral("Vol")));
    sink.SetFolderTreeTop(5);
    FoundFileRecord ntfsDir = MakeFolder(40, 5, FoundFsCode::Ntfs);
    QVERIFY(sink.InsertFoundRecord(&ntfsDir, QStringLiteral("Users")));

    // A FAT folder under the NTFS folder 40: parent of another file system.
    FoundFileRecord fatDir = MakeFolder(41, 40, FoundFsCode::Fat);
    QVERIFY(!sink.InsertFoundRecord(&fatDir, QStringLiteral("foreign")));
    // The same FAT folder directly under the top item is filed.
    FoundFileRecord fatTop = MakeFolder(42, 5, FoundFsCode::Fat);
    QVERIFY(sink.InsertFoundRecord(&fatTop, QStringLiteral("FAT Folders")));
    QCOMPARE(gApp.nFoundFolders.load(), 2u);
}

// Having a record is not enough to be a parent: the folder must have come in through
// InsertFoundRecord(). Record 50 has the folder attribute and the right file system but came
// through AppendFoundFile(), so 51 is refused; for 52 there is no record 9999 at all.
void TestFoundList::intakeRefusesParentWithoutItem()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Ext, QString()));
    sink.SetFolderTreeTop(1);
    // A file with folder id 50 does not make 50 a shown folder.
    FoundFileRecord file = MakeFile(50, 1, FoundFsCode::Ext, 10);
    file.bAttributes = kFoundAttrFolder; // a folder appended by an adder, never filed
    QVERIFY(AppendFoundFile(file, QStringLiteral("x")));
    FoundFileRecord orphan = MakeFolder(51, 50, FoundFsCode::Ext);
    QVERIFY(!sink.InsertFoundRecord(&orphan, QStringLiteral("y")));
    FoundFileRecord unknownParent = MakeFolder(52, 9999, FoundFsCode::Ext);
    QVERIFY(!sink.InsertFoundRecord(&unknownParent, QStringLiteral("z")));
    // The appended record 50 does not count as a folder either, despite its attribute.
    QCOMPARE(gApp.nFoundFolders.load(), 0u);
}

// A stopped insert has to return null before its first side effect. A normal one writes
// bCheckClassic into the caller's record, so that field is compared with the 0 that MakeFolder()
// left there.
void TestFoundList::intakeWithStopByteChangesNothing()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Fat, QString()));
    sink.SetFolderTreeTop(1);
    gApp.bStopScan = 1;
    FoundFileRecord rec = MakeFolder(10, 1, FoundFsCode::Fat);
    QVERIFY(!sink.InsertFoundRecord(&rec, QStringLiteral("a")));
    QCOMPARE(rec.bCheckClassic, uint8_t(0)); // nothing touched, not even the caller's record
    // nFoundEntries leaves the root out while FoundRecordCount() includes it, so 0 here and 1
    // below describe the same list.
    QCOMPARE(gApp.nFoundEntries.load(), 0u);
    QCOMPARE(gApp.nFoundFolders.load(), 0u);
    QCOMPARE(FoundRecordCount(), 1u); // the root only
    QCOMPARE(NextFoundRecord(gApp.pFoundRoot), nullptr);
}

// With no root built since init(), both the folder intake and the file adder return null, and the
// record count stays 0.
void TestFoundList::intakeOnEmptyListFilesNothing()
{
    FoundFileRecord rec = MakeFolder(10, 1, FoundFsCode::Fat);
    QVERIFY(!ResultSink::Instance().InsertFoundRecord(&rec, QStringLiteral("a")));
    QVERIFY(!AppendFoundFile(MakeFile(11, 1, FoundFsCode::Fat, 5), QStringLiteral("b")));
    QCOMPARE(FoundRecordCount(), 0u);
}

// An empty name reads back differently by kind: for a folder it stays empty, while a file is
// called by its own id in decimal, here "1234".
void TestFoundList::namesOfEmptyFoldersAndFiles()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Fat, QString()));
    sink.SetFolderTreeTop(1);
    FoundFileRecord dir = MakeFolder(77, 1, FoundFsCode::Fat);
    FoundFileRecord* folder = sink.InsertFoundRecord(&dir, QString());
    QVERIFY(folder && folder->pName); // an empty copy, only the terminator
    QCOMPARE(FoundRecordName(*folder), QString());
    QCOMPARE(FoundRecordName(*folder, 255), QString());
    FoundFileRecord* file = AppendFoundFile(MakeFile(1234, 77, FoundFsCode::Fat, 1), QString());
    QVERIFY(file);
    QCOMPARE(FoundRecordName(*file), QStringLiteral("1234"));
}

// The rows lie on both sides of two limits: U+00FF, up to which a character fits in one byte, and
// 255 units, the part of a name that the search looks at.
void TestFoundList::namesKeepEveryCharacter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("needle"); // found case-blind in the first 255 units

    QTest::newRow("plain") << QStringLiteral("IMG_0001.JPG") << QStringLiteral("img_0001");
    QTest::newRow("accents below U+0100")
        << QString::fromUtf8("R\u00e9sum\u00e9 \u00e0 \u00fc\u00df \u00b5 \u00ff.txt") << QString::fromUtf8("\u00c9SUM\u00c9");
    QTest::newRow("U+00FF, the last one-byte character") << QString::fromUtf8("\u00ff") << QString::fromUtf8("\u00ff");
    QTest::newRow("U+0100, the first two-byte one") << QString::fromUtf8("a\u0100b") << QString::fromUtf8("\u0100B");
    QTest::newRow("Cyrillic") << QString::fromUtf8("\u041e\u0442\u0447\u0451\u0442.docx")
                              << QString::fromUtf8("\u043e\u0442\u0447");
    QTest::newRow("CJK") << QString::fromUtf8("\u5199\u771f 2026.jpg") << QString::fromUtf8("\u771f 2026");
    // The emoji takes two UTF-16 units. The needle starts with it and ends in upper case, so the
    // match has to run through the pair and still ignore case after it.
    QTest::newRow("surrogate pair") << QString::fromUtf8("smile \U0001F600.png") << QString::fromUtf8("\U0001F600.PNG");
    // The euro sign is the only character above U+00FF and comes last, so a width chosen before
    // the whole name is looked at would lose it. The É in the needle checks that é still matches
    // case-blind in such a name.
    QTest::newRow("one-byte text, one wide character last")
        << QString::fromUtf8("caf\u00e9 \u20ac") << QString::fromUtf8("\u00c9 \u20ac");
    // fromLatin1() turns each byte into the code point of the same value; fromUtf8() would replace
    // a lone 0x80.
    QTest::newRow("NUL-free control and symbol bytes") << QString::fromLatin1("\x01\x7f\x80\xa0\xad") << QString::fromLatin1("\x7f\x80");
    // 300 + 4 = 304 units, so the cut at 255 falls inside the row of é.
    QTest::newRow("long, one-byte") << QString(300, QChar(0xE9)) + QStringLiteral(".bin") << QString(20, QChar(0xC9));
    // The needle has 254 units because namesKeepEveryCharacter() also searches for it with "#"
    // added: 255 in all, no longer than the searched part of the name.
    QTest::newRow("long, wide") << QString(1000, QChar(0x4E2D)) + QStringLiteral(".bin") << QString(254, QChar(0x4E2D));
}

// A name comes back whole from the found list's copy, in full and cut to a
// length, whatever its characters; the name search finds it.
void TestFoundList::namesKeepEveryCharacter()
{
    QFETCH(QString, name);
    QFETCH(QString, needle);
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Fat, QStringLiteral("root")));
    sink.SetFolderTreeTop(1);
    FoundFileRecord dir = MakeFolder(50, 1, FoundFsCode::Fat);
    // The same name goes in both ways, as a folder through the intake and as a file through the
    // adder, and both copies must read alike.
    FoundFileRecord* folder = sink.InsertFoundRecord(&dir, name);
    FoundFileRecord* file = AppendFoundFile(MakeFile(51, 50, FoundFsCode::Fat, 9), name);
    QVERIFY(folder && file);
    for (const FoundFileRecord* rec : {folder, file}) {
        QCOMPARE(FoundRecordName(*rec), name);
        QCOMPARE(FoundRecordName(*rec, 255), name.left(255));
        QCOMPARE(FoundRecordName(*rec, 3), name.left(3));
        char16_t units[255];
        // The return value is the number of units copied, and fromUtf16() is given it, so the
        // check needs no terminator. For the 1004-unit name it is 255, which fills the array
        // completely.
        const int n = CopyFoundRecordName(*rec, units, 255);
        QCOMPARE(QString::fromUtf16(units, n), name.left(255));
        QVERIFY(SearchNameMatches(*rec, needle));
        // No name in the rows contains "#", so this fails if a match is accepted once only the
        // front of the needle fits.
        QVERIFY(!SearchNameMatches(*rec, needle + QStringLiteral("#")));
    }
    // The records after them still read their own names.
    FoundFileRecord* next = AppendFoundFile(MakeFile(52, 50, FoundFsCode::Fat, 1), QStringLiteral("next.txt"));
    QVERIFY(next);
    QCOMPARE(FoundRecordName(*next), QStringLiteral("next.txt"));
    // Reading the older name again after another append shows that its storage was neither moved
    // nor overwritten.
    QCOMPARE(FoundRecordName(*file), name);
}

// Follows two files through the adder: one with its parent known from the start, and one whose
// parent is filled in later by SetRecordParent().
void TestFoundList::fileAdderCountsAndEntersTables()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Ntfs, QString()));
    FoundFileRecord a = MakeFile(100, 5, FoundFsCode::Ntfs, 1000);
    a.dwVideoPieceKey = 7;
    FoundFileRecord* pa = AppendFoundFile(a, QStringLiteral("a.mov"));
    // Added with parent 0 and false, b is counted like a, but its folder stays open until
    // SetRecordParent() names it below.
    FoundFileRecord* pb = AppendFoundFile(MakeFile(101, 0, FoundFsCode::Ntfs, 24), QStringLiteral("b"), false);
    QVERIFY(pa && pb);
    QCOMPARE(gApp.nFoundFiles.load(), 2u);
    QCOMPARE(gApp.nFoundEntries.load(), 2u);
    // The sizes add up over both files: 1000 + 24 = 1024.
    QCOMPARE(gApp.nFoundBytes.load(), uint64_t(1024));
    QCOMPARE(OwnIdOfVideoPiece(7), 100u);
    // No record has key 8, and the lookup then answers 0.
    QCOMPARE(OwnIdOfVideoPiece(8), 0u);
    QCOMPARE(RecordsInFolder(5), QVector<FoundFileRecord*>{pa});
    QCOMPARE(GetDirParentId(101), 0u); // parent not known yet
    // Sets the parent and also lists the record under it. b is listed after a, so it comes first
    // in folder 5 although a had been there from the start.
    SetRecordParent(pb, 5);
    QCOMPARE(GetDirParentId(101), 5u);
    QCOMPARE(RecordsInFolder(5), (QVector<FoundFileRecord*>{pb, pa})); // newest first
    // The folder of a listing need not be a record: no record here has this own id, yet it can be
    // listed under and looked up.
    ListRecordUnderFolder(pa, 0x7FFFF5E1u);
    QCOMPARE(RecordsInFolder(0x7FFFF5E1u), QVector<FoundFileRecord*>{pa});
}

// Own ids may repeat across file systems, so the second folder 30 must join the first and not
// replace it.
void TestFoundList::sameOwnIdOnTwoFileSystemsIsKept()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Ntfs, QString()));
    sink.SetFolderTreeTop(5);
    FoundFileRecord ntfs = MakeFolder(30, 5, FoundFsCode::Ntfs);
    FoundFileRecord fat = MakeFolder(30, 5, FoundFsCode::Fat);
    FoundFileRecord* pn = sink.InsertFoundRecord(&ntfs, QStringLiteral("n"));
    FoundFileRecord* pf = sink.InsertFoundRecord(&fat, QStringLiteral("f"));
    QVERIFY(pn && pf && pn != pf);
    QCOMPARE(RecordsWithId(30), (QVector<FoundFileRecord*>{pf, pn}));
    // A FAT child of 30 hangs under the FAT folder, an NTFS child under the NTFS one.
    FoundFileRecord fatChild = MakeFolder(31, 30, FoundFsCode::Fat);
    FoundFileRecord ntfsChild = MakeFolder(32, 30, FoundFsCode::Ntfs);
    QVERIFY(sink.InsertFoundRecord(&fatChild, QStringLiteral("fc")));
    // RecordsWithId(30) gives the FAT folder first. The NTFS child is filed only if the search for
    // its parent goes past that newest match to the folder with its own file system code.
    QVERIFY(sink.InsertFoundRecord(&ntfsChild, QStringLiteral("nc")));
}

// The file comes in under folder 1 and is then given parent 8; the lookup must answer with the
// later one. An unknown id such as 61 gives 0.
void TestFoundList::dirParentIdNewestAndOutsideListModes()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Fat, QString()));
    FoundFileRecord* f = AppendFoundFile(MakeFile(60, 1, FoundFsCode::Fat, 1), QStringLiteral("f"));
    SetRecordParent(f, 8);
    QCOMPARE(GetDirParentId(60), 8u);
    QCOMPARE(GetDirParentId(61), 0u);
    // In these two modes both lookups answer 0, although record 60 still has the parent 8 that was
    // read above.
    for (uint32_t mode : {0u, 5u}) {
        gApp.nResultViewMode = mode;
        QCOMPARE(GetDirParentId(60), 0u);
        QCOMPARE(GetDirRecordOfItem(60, kFoundAttrArchive, 1, SourceFamily{2, false}), 0u);
    }
}

// The parent comes back if the record's file system is the one asked for, if the source is
// optical, or if the parent is the root id of the source family; otherwise the answer is 0. The
// attribute mask must fit in any case, and the view mode can change which folder is given.
void TestFoundList::dirRecordOfItem_data()
{
    QTest::addColumn<uint32_t>("parent");
    QTest::addColumn<uint8_t>("recordFs");
    QTest::addColumn<uint8_t>("askedFs");
    QTest::addColumn<uint8_t>("attrMask");
    QTest::addColumn<uint8_t>("family");
    QTest::addColumn<bool>("optical");
    QTest::addColumn<uint32_t>("mode");
    QTest::addColumn<uint32_t>("expected");

    QTest::newRow("same fs") << 20u << uint8_t(2) << uint8_t(2) << kFoundAttrArchive << uint8_t(4) << false << 1u << 20u;
    QTest::newRow("other fs") << 20u << uint8_t(1) << uint8_t(2) << kFoundAttrArchive << uint8_t(4) << false << 1u << 0u;
    // The codes 1 and 2 differ, but parent 5 is the root id for family 4, so 5 comes back. The
    // next row changes only the family, to 2, and gets 0.
    QTest::newRow("ntfs root, other fs") << 5u << uint8_t(1) << uint8_t(2) << kFoundAttrArchive << uint8_t(4) << false << 1u << 5u;
    QTest::newRow("root id of another family") << 5u << uint8_t(1) << uint8_t(2) << kFoundAttrArchive << uint8_t(2) << false << 1u << 0u;
    QTest::newRow("fat root, disk source") << 1u << uint8_t(3) << uint8_t(2) << kFoundAttrArchive << uint8_t(2) << false << 1u << 1u;
    QTest::newRow("hfs root") << 2u << uint8_t(1) << uint8_t(5) << kFoundAttrArchive << uint8_t(7) << false << 1u << 2u;
    QTest::newRow("optical") << 20u << uint8_t(1) << uint8_t(2) << kFoundAttrArchive << uint8_t(5) << true << 1u << 20u;
    // The record is a file with kFoundAttrArchive, so the folder mask rules it out although the
    // file system codes agree.
    QTest::newRow("attribute mismatch") << 20u << uint8_t(2) << uint8_t(2) << kFoundAttrFolder << uint8_t(4) << false << 1u << 0u;
    // Mode 2 answers with the record's dwTypeFolderId, which dirRecordOfItem() sets to this same
    // value, and not with its parent 20.
    QTest::newRow("file list gives type folder") << 20u << uint8_t(2) << uint8_t(2) << kFoundAttrArchive << uint8_t(4) << false << 2u << 0x7FFFF5B4u;
    QTest::newRow("deleted list") << 20u << uint8_t(2) << uint8_t(2) << kFoundAttrArchive << uint8_t(4) << false << 3u << 20u;
}

void TestFoundList::dirRecordOfItem()
{
    QFETCH(uint32_t, parent);
    QFETCH(uint8_t, recordFs);
    QFETCH(uint8_t, askedFs);
    QFETCH(uint8_t, attrMask);
    QFETCH(uint8_t, family);
    QFETCH(bool, optical);
    QFETCH(uint32_t, mode);
    QFETCH(uint32_t, expected);

    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Ntfs, QString()));
    FoundFileRecord rec = MakeFile(900, parent, FoundFsCode(recordFs), 3);
    rec.dwTypeFolderId = 0x7FFFF5B4u;
    QVERIFY(AppendFoundFile(rec, QStringLiteral("a.jpg")));
    // The mode is set only after the append, so each row adds its record under mode 1 from init()
    // and only the lookup runs in the mode of the row.
    gApp.nResultViewMode = mode;
    QCOMPARE(GetDirRecordOfItem(900, attrMask, askedFs, SourceFamily{family, optical}), expected);
}

// The fs column is the code expected in the root. A cloud image gets 0 from CreateRootRecord() but
// 8 from CreateRootItem(), as rootItemCarriesNameAndTables() expects.
void TestFoundList::rootBuilders_data()
{
    QTest::addColumn<int>("builder"); // 0 CreateRootRecord, 1 CreateDirRootRecord, 2 ...Btrfs
    QTest::addColumn<ScannerCode>("code");
    QTest::addColumn<uint8_t>("fs");
    QTest::newRow("fat") << 0 << ScannerCode::Fat << uint8_t(1);
    QTest::newRow("ntfs") << 0 << ScannerCode::Ntfs << uint8_t(2);
    QTest::newRow("exfat") << 0 << ScannerCode::ExFat << uint8_t(3);
    QTest::newRow("ext") << 0 << ScannerCode::Ext << uint8_t(4);
    QTest::newRow("hfs+") << 0 << ScannerCode::HfsPlus << uint8_t(5);
    QTest::newRow("apfs") << 0 << ScannerCode::Apfs << uint8_t(6);
    QTest::newRow("btrfs") << 0 << ScannerCode::Btrfs << uint8_t(7);
    QTest::newRow("cloud image") << 0 << ScannerCode::CloudImage << uint8_t(0);
    QTest::newRow("optical") << 0 << ScannerCode::Optical << uint8_t(0);
    // Builders 1 and 2 take no scanner code, so the value in the code column of these two rows is
    // not used.
    QTest::newRow("dir root") << 1 << ScannerCode::Fat << uint8_t(0);
    QTest::newRow("dir root btrfs") << 2 << ScannerCode::Fat << uint8_t(7);
}

// These builders make a bare root: first and last in the chain, a checked folder, but with no name
// and no entry in the id table.
void TestFoundList::rootBuilders()
{
    QFETCH(int, builder);
    QFETCH(ScannerCode, code);
    QFETCH(uint8_t, fs);
    auto& sink = ResultSink::Instance();
    FoundFileRecord* root = builder == 0 ? sink.CreateRootRecord(33, code)
        : builder == 1 ? sink.CreateDirRootRecord(33, 4) : sink.CreateDirRootRecordBtrfs(33, 4);
    QVERIFY(root);
    QCOMPARE(gApp.pFoundRoot, root);
    QCOMPARE(gApp.pFoundLast, root);
    QCOMPARE(root->dwOwnId, 33u);
    // CreateRootRecord() takes no parent id and leaves 0; the other two store their second
    // argument, here 4.
    QCOMPARE(root->dwParentId, builder == 0 ? 0u : 4u);
    QCOMPARE(root->bFileSystemCode, fs);
    QCOMPARE(root->bAttributes, kFoundAttrFolder);
    QCOMPARE(root->bCheckClassic, kCheckChecked);
    QCOMPARE(root->pName, nullptr);
    QVERIFY(RecordsWithId(33).isEmpty());
    // Once a root exists, the free hook in gApp has to be set; freeReleasesExtraBlocks() empties
    // the list through it.
    QCOMPARE(gApp.pfnFreeFoundList != nullptr, true);
}

// CreateRootItem() derives the root's id and file system code from the scanner code. Unlike the
// bare builders it also names the root, enters it by id, lists it under folder 0 and records its
// parent.
void TestFoundList::rootItemCarriesNameAndTables()
{
    struct Row { ScannerCode code; uint32_t id; uint8_t fs; };
    const Row rows[] = {{ScannerCode::Fat, 1, 1}, {ScannerCode::Ntfs, 5, 2}, {ScannerCode::ExFat, 1, 3},
                        {ScannerCode::Ext, 1, 4}, {ScannerCode::HfsPlus, 2, 5}, {ScannerCode::Apfs, 2, 6},
                        {ScannerCode::Btrfs, 5, 7}, {ScannerCode::CloudImage, 2, 8}};
    for (const Row& row : rows) {
        // A root is refused while another exists, and init() runs once for the whole loop, so each
        // round has to empty the list itself.
        FreeFoundList();
        FoundFileRecord* root = ResultSink::Instance().CreateRootItem(row.code, QStringLiteral("Data (sdb1)"));
        QVERIFY(root);
        QCOMPARE(root->dwOwnId, row.id);
        QCOMPARE(root->bFileSystemCode, row.fs);
        QCOMPARE(root->bCheckFileList, kCheckUnchecked);
        QCOMPARE(FoundRecordName(*root), QStringLiteral("Data (sdb1)"));
        QCOMPARE(RecordsWithId(row.id), QVector<FoundFileRecord*>{root});
        QCOMPARE(RecordsInFolder(0), QVector<FoundFileRecord*>{root});
        // Starts at 99 so that the 0 compared below can only have been written by NewestParent().
        uint32_t parent = 99;
        {
            // GetDirParentId() answers 0 for an unknown id as well as for a parent of 0;
            // NewestParent() tells them apart by its result. It reads the index directly, so the
            // test holds the list's mutex itself, and the block lets go of it before the next
            // round rebuilds the list.
            std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
            QVERIFY(found_list_detail::Index().NewestParent(row.id, &parent));
        }
        QCOMPARE(parent, 0u);
    }
}

// The list holds one root at a time. The later calls return null whichever builder made the first
// root, and that root stays in place.
void TestFoundList::rootBuildersRefuseNonEmptyList()
{
    auto& sink = ResultSink::Instance();
    FoundFileRecord* root = sink.CreateRootItem(ScannerCode::Fat, QString());
    QVERIFY(root);
    QVERIFY(!sink.CreateRootRecord(1, ScannerCode::Fat));
    QVERIFY(!sink.CreateDirRootRecord(2, 0));
    QVERIFY(!sink.CreateRootItem(ScannerCode::Ntfs, QString()));
    QCOMPARE(gApp.pFoundRoot, root);
}

// RecordsAdded carries a half-open range of record numbers. Each range must begin where the one
// before ended and hold at least one record, so a receiver that walks them meets each record once
// and in order.
void TestFoundList::announcementsCoverEveryRecordInOrder()
{
    auto& sink = ResultSink::Instance();
    // The spy comes before the root because the root is record 0, where the first range has to
    // start.
    QSignalSpy spy(&sink, &ResultSink::RecordsAdded);
    QVERIFY(sink.CreateRootItem(ScannerCode::Fat, QString()));
    sink.SetFolderTreeTop(1);
    for (uint32_t i = 0; i < 1000; ++i) {
        FoundFileRecord dir = MakeFolder(10 + i, 1, FoundFsCode::Fat);
        QVERIFY(sink.InsertFoundRecord(&dir, QString::number(i)));
    }
    // Sends what is still waiting for a batch; without it the last range could end short of the
    // newest record.
    sink.Flush();
    uint32_t expectedFrom = 0;
    for (const QList<QVariant>& args : spy) {
        QCOMPARE(args.at(0).toUInt(), expectedFrom);
        QVERIFY(args.at(1).toUInt() > expectedFrom);
        expectedFrom = args.at(1).toUInt();
    }
    // One root and 1000 folders make 1001, the end one past the last number.
    QCOMPARE(expectedFrom, 1001u);
    QVERIFY(spy.size() < 100); // batched, not one per record
    QCOMPARE(FoundRecordAt(0), gApp.pFoundRoot);
    // The root takes number 0, so number 1000 is the folder made with i = 999, whose own id is 10
    // + 999 = 1009.
    QCOMPARE(FoundRecordAt(1000)->dwOwnId, 1009u);
    QCOMPARE(FoundRecordAt(1001), nullptr);
}

void TestFoundList::freeReleasesExtraBlocks()
{
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::HfsPlus, QStringLiteral("Mac")));
    FoundFileRecord rec = MakeFile(20, 2, FoundFsCode::HfsPlus, 5);
    FoundFileRecord* copy = AppendFoundFile(rec, QStringLiteral("a"));
    // The test does not free these two blocks: once attached they belong to the record and go with
    // the list. Memory from calloc() has to be given back with free().
    copy->pExtraData = calloc(1, 168);
    copy->pFragments = calloc(1, 16);
    QVERIFY(gApp.pfnFreeFoundList);
    // The hook alone must do the whole job: root and last pointer, id table, file counter and
    // record count are all checked to be empty after it.
    gApp.pfnFreeFoundList();
    QCOMPARE(gApp.pFoundRoot, nullptr);
    QCOMPARE(gApp.pFoundLast, nullptr);
    QVERIFY(AllRecordsById().isEmpty());
    QCOMPARE(gApp.nFoundFiles.load(), 0u);
    QCOMPARE(FoundRecordCount(), 0u);
    // The intake state went with the results: the next scan's folders wait
    // for the next top item.
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QString()));
    FoundFileRecord dir = MakeFolder(10, 1, FoundFsCode::Fat);
    // The new root has id 1, but SetFolderTreeTop() was not called after the free, so a folder
    // that names parent 1 is still refused.
    QVERIFY(!ResultSink::Instance().InsertFoundRecord(&dir, QString()));
}

// A worker thread adds records while the receiver lives on the test thread. The ranges must arrive
// on the receiver's thread and cover the worker's records in the order they were added.
void TestFoundList::workerAppendsReachPageThreadQueued()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Ext, QString()));
    sink.SetFolderTreeTop(1);
    // Sends the root's announcement before the page connects, so the page hears only of records
    // from number start on.
    sink.Flush();
    const uint32_t start = FoundRecordCount();

    // The page side: builds its view from the announced ranges, in order.
    QObject page;
    QVector<uint32_t> built;
    bool offThread = false;
    // With page as the context object, Qt queues the call to page's thread when the signal comes
    // from another one. The lambda can therefore use built and offThread without a lock.
    connect(&sink, &ResultSink::RecordsAdded, &page, [&](quint32 from, quint32 to) {
        offThread |= QThread::currentThread() != page.thread();
        for (quint32 i = from; i < to; ++i) built.append(FoundRecordAt(i)->dwOwnId);
    });

    QThread* worker = QThread::create([] {
        auto& s = ResultSink::Instance();
        for (uint32_t i = 0; i < 3000; ++i) {
            FoundFileRecord dir = MakeFolder(2 + i, 1, FoundFsCode::Ext);
            // Results are not checked on the worker; a refused folder or file would upset the
            // order compared at the end.
            s.InsertFoundRecord(&dir, QStringLiteral("d"));
            AppendFoundFile(MakeFile(100000 + i, 2 + i, FoundFsCode::Ext, 1), QStringLiteral("f"));
            AnnounceFoundRecords();
        }
        s.Flush();
    });
    worker->start();
    // wait() blocks the test thread without running its events, so the queued calls pile up until
    // QTRY_COMPARE below processes them.
    QVERIFY(worker->wait(60000));
    // The caller owns what QThread::create() returns and may delete it only after the thread has
    // finished, which wait() has just confirmed.
    delete worker;
    QTRY_COMPARE(uint32_t(built.size()), FoundRecordCount() - start);
    QVERIFY(!offThread);
    // Folders stand at even places and files at odd ones: built[4] is 2 + 2 = 4 and built[5] is
    // 100000 + 2 = 100002.
    for (int i = 0; i < built.size(); ++i)
        QCOMPARE(built.at(i), i % 2 == 0 ? 2u + uint32_t(i / 2) : 100000u + uint32_t(i / 2));
}

} // namespace tst_found_list

// This main creates a QCoreApplication, which the queued calls in
// workerAppendsReachPageThreadQueued() need for their delivery; QTEST_APPLESS_MAIN would create
// none.
QTEST_GUILESS_MAIN(tst_found_list::TestFoundList)
#include "tst_found_list.moc"
