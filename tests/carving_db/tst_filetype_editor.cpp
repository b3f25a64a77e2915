// Edits of the file-type database: size edits and removals stored as whole
// new files, the per-user copy, types added by hand and learned from
// samples, and a failed write that leaves the old database as it was.
#include "tests/carving_db/FileTypeTestHelpers.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeEditor.h"
#include "recovery/carving/SignatureLookup.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_filetype_editor {

using AgTest::ReadAll;

namespace {

// Records from here count as added by hand: the built-in mark is cleared and the added mark set.
// They all carry the signature 11 22 33 44 at offset 0 and, unless told otherwise, the extension
// USR, so tests tell them apart by id and name alone.
FileTypeRecord UserType(uint16_t id, const char* name, const char* ext = "USR")
{
    FileTypeRecord rec = MakeType(id, uint8_t(FileTypeGroup::Photos), 0, QByteArray("\x11\x22\x33\x44", 4), ext, name);
    rec.bBuiltIn = 0;
    rec.bAdded = 1;
    return rec;
}

// Reads the type id of each whole record straight from the file bytes, without the program's own
// decoder. The id lies at 322 with its low byte first: 272 is 0x0110 and is stored as 10 01. Bytes
// left over after the last whole record are ignored.
QList<uint16_t> IdsIn(const QByteArray& file)
{
    QList<uint16_t> ids;
    for (int at = 0; at + int(kFileTypeRecordSize) <= file.size(); at += int(kFileTypeRecordSize))
        ids.append(uint16_t(uint8_t(file[at + 322]) | (uint8_t(file[at + 323]) << 8)));
    return ids;
}

// Takes the name of each whole record from offset 16 and reads up to its terminating zero, so it
// suits records whose name field is zero terminated.
QStringList NamesIn(const QByteArray& file)
{
    QStringList names;
    for (int at = 0; at + int(kFileTypeRecordSize) <= file.size(); at += int(kFileTypeRecordSize))
        names.append(QString::fromLatin1(file.constData() + at + 16));
    return names;
}

// Head of a sample with bytes that differ from those of every other sample
// index at every position (and are never zero).
QByteArray DistinctHead(int sample)
{
    // At a given position i, two samples differ by a multiple of 16, so no byte is shared by
    // chance and a common window can come only from bytes a test plants. Sample 0 holds 0x01 to
    // 0x10, sample 2 holds 0x21 to 0x30.
    QByteArray head(16, '\0');
    for (int i = 0; i < 16; ++i)
        head[i] = char(uint8_t(sample * 16 + i + 1));
    return head;
}

} // namespace

// Each test writes a database, makes edits through the global gApp, and compares the file on disk
// with m_original. The temporary folder belongs to the test object and is shared by all test
// functions, so a test that counts files relies on samples being kept in subfolders.
class TestFileTypeEditor : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the database under test. An edit may move gApp.strHeaderFilePath to another file;
    // this member keeps pointing to the file the test wrote.
    QString m_db;
    // Exact bytes last written by WriteDatabase, the reference for "nothing has changed". Files
    // written directly with WriteFile do not update it.
    QByteArray m_original;

    // A small database: two built-in types (the second with two
    // signatures) and user-added types 272..275.
    void WriteDatabase(QList<FileTypeRecord> records)
    {
        // Has to be emptied first, because a test may call this several times and the records are
        // appended below.
        m_original.clear();
        for (const FileTypeRecord& rec : records)
            m_original += Stored(rec);
        // A failed check here returns from this helper alone, before gApp is pointed to the file;
        // the calling test function runs on.
        QVERIFY(WriteFile(m_db, m_original));
        // The product is reset on each call, so a test that wants another one must set it after
        // writing its database. The path is set before the load, which takes gApp as its only
        // input.
        gApp.nProductCode = kProductDataRecovery;
        gApp.strHeaderFilePath = m_db;
        LoadFileTypeSignatures(gApp);
    }
    // Seven records in file order: record 0 is type 1, records 1 and 2 are both type 2, records 3
    // to 6 are the user types 272 to 275. The tests compute byte offsets from these positions, so
    // a change of order here changes what they look at.
    void WriteStandardDatabase()
    {
        FileTypeRecord jpg =
            MakeType(1, uint8_t(FileTypeGroup::Photos), 0, QByteArray("\xFF\xD8\xFF", 3), "JPG", "JPEG");
        FileTypeRecord avi1 = MakeType(2, uint8_t(FileTypeGroup::Video), 8, QByteArray("AVI LIST"), "AVI", "AVI");
        FileTypeRecord avi2 = MakeType(2, uint8_t(FileTypeGroup::Video), 8, QByteArray("AVIX"), "AVI", "AVI");
        // Marks the record as a further signature of the type before it. It is also left unticked,
        // which lets the selection test show that such a record follows the tick of its listed
        // record and not its own.
        avi2.dwFirstSignature = 0;
        avi2.bSelected = 0;
        WriteDatabase(
            {jpg, avi1, avi2, UserType(272, "A"), UserType(273, "B"), UserType(274, "C"), UserType(275, "D")});
    }
    // Lists files but not folders, so sample folders made by other tests do not disturb the check
    // that an edit leaves nothing beside the database.
    QStringList FilesInFolder() const { return QDir(m_dir.path()).entryList(QDir::Files); }
    // Ten or more samples written to a folder of their own.
    QStringList WriteSamples(const QString& name, const QList<QByteArray>& heads, const QString& ext = "zqx")
    {
        // Writes one file per head and returns the paths in the same order. Each test passes its
        // own folder name, so samples of different tests and data rows do not mix.
        const QString folder = m_dir.path() + "/" + name;
        QDir().mkpath(folder);
        QStringList paths;
        for (int i = 0; i < heads.size(); ++i) {
            const QString path = QStringLiteral("%1/s%2.%3").arg(folder).arg(i, 2, 10, QLatin1Char('0')).arg(ext);
            // A null head puts a path in the list with no file behind it, which gives the reader a
            // sample it cannot open. The other files continue with 300 equal filler bytes from
            // byte 16 on; these are common to all samples and must not turn up in a learned
            // signature.
            if (!heads[i].isNull())
                WriteFile(path, heads[i] + QByteArray(300, 'x'));
            paths.append(path);
        }
        return paths;
    }

private slots:
    // Qt Test runs this before each test function and before each row of a data-driven one. A
    // limit of -1 lets database writes through in full.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_db = m_dir.path() + "/HeaderFile64.cfg";
        SetFileTypeDatabaseWriteLimitForTests(-1);
    }
    // Runs after a failed test too, so a write limit set by failedRewrite cannot reach the next
    // test. The type lists loaded into gApp are released here and built again by the next load.
    void cleanup()
    {
        SetFileTypeDatabaseWriteLimitForTests(-1);
        FreeFileTypeLists();
    }

    // The expected value is in KB, the unit the record stores: 3 MB becomes 3 * 1024 = 3072, and
    // the upper limit 2048 MB becomes 2097152, the same as the largest KB entry allowed.
    void sizeEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mb");
        QTest::addColumn<uint>("stored"); // 0: refused
        QTest::addColumn<QString>("message");
        const QString range = "Please enter file size between 1 KB and 2048 MB";
        QTest::newRow("3 MB") << "3" << true << 3072u << QString();
        QTest::newRow("2048 MB") << "2048" << true << 2097152u << QString();
        QTest::newRow("1 KB") << "1" << false << 1u << QString();
        QTest::newRow("2097152 KB") << "2097152" << false << 2097152u << QString();
        QTest::newRow("2049 MB") << "2049" << true << 0u << range;
        QTest::newRow("2097153 KB") << "2097153" << false << 0u << range;
        // 4194305 * 1024 is 4294968320, which is 1024 more than 2^32. Cut to 32 bits it would be
        // 1024 KB and pass the range check, so this row demands that the range is tested without
        // such a wrap.
        QTest::newRow("4194305 MB") << "4194305" << true << 0u << range;
        QTest::newRow("zero") << "0" << false << 0u << range;
        QTest::newRow("not a number") << "12a" << false << 0u << range;
        QTest::newRow("empty") << "" << false << 0u << "Please fill the file size";
    }
    // The stored file differs from the old one in the size fields of the
    // edited type alone (both records of a type with two signatures).
    void sizeEdit()
    {
        QFETCH(QString, text);
        QFETCH(bool, mb);
        QFETCH(uint, stored);
        QFETCH(QString, message);
        WriteStandardDatabase();
        // Type 2 is edited because it owns two records, and both must receive the new size.
        const FileTypeEditResult r = StoreFileTypeMaxSize(gApp, 2, text, mb);
        const QByteArray now = ReadAll(m_db);
        // A refused entry must leave the file byte for byte as it was, not merely report a
        // message.
        if (!stored) {
            QVERIFY(!r.ok);
            QCOMPARE(r.message, message);
            QCOMPARE(now, m_original);
            return;
        }
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.sizeKB, stored);
        QByteArray expected = m_original;
        // The size is stored with its high byte first, unlike the id just before it. 3072 is
        // 0x00000C00 and gives the bytes 00 00 0C 00.
        const char be[4] = {char(stored >> 24), char(stored >> 16), char(stored >> 8), char(stored)};
        for (int record : {1, 2})
            expected.replace(record * int(kFileTypeRecordSize) + 324, 4, QByteArray(be, 4));
        // Size and then hex text are compared, so a failure shows either a wrong record count or
        // the exact place of the wrong byte.
        QCOMPARE(now.size(), 7 * int(kFileTypeRecordSize));
        QCOMPARE(now.toHex(), expected.toHex());
        // The list in memory has to follow the file: the lookup returns the new size with no
        // reload by the test.
        QCOMPARE(FileTypeById(gApp, 2)->dwMaxSizeKB, uint32_t(stored));
        // No temporary file of the rewrite may remain next to the database.
        QCOMPARE(FilesInFolder(), QStringList{"HeaderFile64.cfg"});
    }

    // Ticks decide the working list the carver looks up: an extra signature
    // follows its listed record, the product's groups alone are copied, and
    // an untick is stored with the next rewrite and kept after it.
    void selection()
    {
        WriteStandardDatabase();
        // Walks the linked working list from its head and collects the ids in lookup order. A type
        // with two signatures shows up twice.
        auto idsInWorkingList = [] {
            QList<uint16_t> ids;
            for (const FileTypeRecord* rec = gApp.pProductFileTypes; rec; rec = rec->pNext)
                ids.append(rec->wTypeId);
            return ids;
        };
        RebuildSelectedTypeList(gApp);
        // Type 2 appears twice although its second record was written unticked: the listed
        // record's tick decides for both.
        QCOMPARE(idsInWorkingList(), (QList<uint16_t>{1, 2, 2, 272, 273, 274, 275}));
        QVERIFY(SetFileTypeSelected(gApp, 2, false));
        QCOMPARE(idsInWorkingList(), (QList<uint16_t>{1, 272, 273, 274, 275}));
        // The lookup by id goes by the working list, so an unticked type is not found although its
        // records are still in the database.
        QVERIFY(!FileTypeById(gApp, 2));
        QVERIFY(!SetFileTypeSelected(gApp, 999, false));

        // Edits a different type on purpose. The whole file is written anew, and this is what
        // carries the untick of type 2 to disk.
        QVERIFY(StoreFileTypeMaxSize(gApp, 1, "77", false).ok);
        const QByteArray now = ReadAll(m_db);
        // Byte 320 of a record holds its tick. Record 1 is the one the untick changed; record 2
        // was stored as 0 from the start.
        QCOMPARE(int(now[1 * int(kFileTypeRecordSize) + 320]), 0);
        QCOMPARE(int(now[2 * int(kFileTypeRecordSize) + 320]), 0);
        QCOMPARE(idsInWorkingList(), (QList<uint16_t>{1, 272, 273, 274, 275}));

        QVERIFY(SetFileTypeSelected(gApp, 2, true));
        gApp.nProductCode = kProductZudevOrorudod; // photos, audio, video
        WriteDatabase({MakeType(1, uint8_t(FileTypeGroup::Photos), 0, "ABC"),
                       MakeType(2, uint8_t(FileTypeGroup::Document), 0, "DEF"),
                       MakeType(3, uint8_t(FileTypeGroup::Video), 0, "GHI")});
        // WriteDatabase has just set the product back to kProductDataRecovery, so it is chosen
        // again before the rebuild. Of the three types, the document type 2 is then left out and 1
        // and 3 stay.
        gApp.nProductCode = kProductZudevOrorudod;
        RebuildSelectedTypeList(gApp);
        QCOMPARE(idsInWorkingList(), (QList<uint16_t>{1, 3}));
    }

    // All three calls run before the first check. Type 2 does exist, but it is built in, and
    // removing it is answered just like an unknown id.
    void unknownTypeIsAnError()
    {
        WriteStandardDatabase();
        for (const FileTypeEditResult& r : {StoreFileTypeMaxSize(gApp, 999, "5", false), RemoveUserFileType(gApp, 999),
                                            RemoveUserFileType(gApp, 2)}) {
            QVERIFY(!r.ok);
            QCOMPARE(r.message, QStringLiteral("No such file type"));
        }
        QCOMPARE(ReadAll(m_db), m_original);
    }

    // Removing 273 of 272..275 leaves 272..274 in their old order; a second
    // removal of 273 takes the type now carrying that id.
    void removal()
    {
        WriteStandardDatabase();
        // With B gone, C moves from 274 to 273 and D from 275 to 274, so user ids stay without
        // gaps. An id therefore names a type only until the next removal.
        FileTypeEditResult r = RemoveUserFileType(gApp, 273);
        QVERIFY2(r.ok, qPrintable(r.message));
        QByteArray now = ReadAll(m_db);
        QCOMPARE(IdsIn(now), (QList<uint16_t>{1, 2, 2, 272, 273, 274}));
        QCOMPARE(NamesIn(now), (QStringList{"JPEG", "AVI", "AVI", "A", "C", "D"}));
        // Built-in records must come through the rewrite unchanged in every byte, not just with
        // the right ids.
        QCOMPARE(now.left(3 * int(kFileTypeRecordSize)), m_original.left(3 * int(kFileTypeRecordSize)));
        QCOMPARE(FileTypeName(*FileTypeById(gApp, 273)), QStringLiteral("C"));

        // The same id now means C, so this leaves A and D, with D moving down to 273. The third
        // removal below takes D, after which nothing carries 273.
        r = RemoveUserFileType(gApp, 273);
        QVERIFY(r.ok);
        now = ReadAll(m_db);
        QCOMPARE(IdsIn(now), (QList<uint16_t>{1, 2, 2, 272, 273}));
        QCOMPARE(NamesIn(now), (QStringList{"JPEG", "AVI", "AVI", "A", "D"}));
        QVERIFY(RemoveUserFileType(gApp, 273).ok);
        QCOMPARE(IdsIn(ReadAll(m_db)), (QList<uint16_t>{1, 2, 2, 272}));
        QVERIFY(!FileTypeById(gApp, 273));
    }

    // A rewrite cut short (or failing at its first byte, or with no folder
    // to write into) reports and leaves the old database and the loaded
    // list as they were, with no stray file beside it.
    void failedRewrite_data()
    {
        // A record takes at least 337 bytes, so 1000 bytes end within the first three records,
        // whichever edit is being stored. A limit of 0 fails on the first byte, and -1 sets no
        // limit, which leaves the missing folder as the sole cause of failure.
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("missingFolder");
        QTest::newRow("short write") << qint64(1000) << false;
        QTest::newRow("no byte written") << qint64(0) << false;
        QTest::newRow("folder gone") << qint64(-1) << true;
    }
    void failedRewrite()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, missingFolder);
        WriteStandardDatabase();
        // The path is changed after the load, so the list in memory is complete while the edits
        // are aimed at a folder that does not exist.
        if (missingFolder)
            gApp.strHeaderFilePath = m_dir.path() + "/gone/HeaderFile64.cfg";
        // Comes after the database has been set up, so that the limit concerns the edits alone.
        SetFileTypeDatabaseWriteLimitForTests(limit);
        const FileTypeEditResult edit = StoreFileTypeMaxSize(gApp, 1, "7", false);
        const FileTypeEditResult removal = RemoveUserFileType(gApp, 272);
        // Fields in order: name, extension, group, size, whether the size is in MB, header bytes,
        // offset. The values are all acceptable, so the addition gets past the entry checks and
        // fails at the file.
        ManualFileType manual{"New", "NEW", 6, "5", false, "01 02 03", "0"};
        const FileTypeEditResult add = AddFileTypeByHand(gApp, manual);
        for (const FileTypeEditResult& r : {edit, removal, add}) {
            QVERIFY(!r.ok);
            QVERIFY2(r.message.contains("could not be saved") || r.message.contains("could not be read"),
                     qPrintable(r.message));
        }
        QCOMPARE(ReadAll(m_db), m_original);
        QCOMPARE(FilesInFolder(), QStringList{"HeaderFile64.cfg"});
        // 1024 is the size the record had before the edit. A 7 here would mean that the list was
        // changed although the file was not; the same goes for type 272, which must still be
        // found.
        QCOMPARE(FileTypeById(gApp, 1)->dwMaxSizeKB, 1024u);
        QVERIFY(FileTypeById(gApp, 272));
    }

    // The first edit copies the installed database to the per-user file and
    // edits that; the program reads the copy from then on.
    void userCopy()
    {
        // The per-user data folder is moved to a temporary one, so the test neither reads nor
        // changes the database of whoever runs it.
        QTemporaryDir xdg;
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
        WriteStandardDatabase();
        const QString user = xdg.path() + "/ambergleam/HeaderFile64.cfg";
        QCOMPARE(UserFileTypeDatabasePath(), user);
        // As long as there is no per-user copy, the given database is the one to read.
        QCOMPARE(FileTypeDatabaseToRead(m_db), m_db);

        QString error;
        QVERIFY2(UseUserFileTypeDatabase(gApp, &error), qPrintable(error));
        QCOMPARE(gApp.strHeaderFilePath, user);
        QCOMPARE(ReadAll(user), m_original);
        QVERIFY(StoreFileTypeMaxSize(gApp, 1, "9", false).ok);
        // A second call must keep the copy as it is. Copying the installed file again would lose
        // the 9 KB stored just before, which is checked at the end.
        QVERIFY(UseUserFileTypeDatabase(gApp, &error));
        QVERIFY(RemoveUserFileType(gApp, 275).ok);

        QCOMPARE(ReadAll(m_db), m_original);
        QCOMPARE(FileTypeDatabaseToRead(m_db), user);
        // Repeats what a new start does: choose the file to read, then load it. Both edits, the
        // size of type 1 and the removal of 275, must come back from disk.
        gApp.strHeaderFilePath = FileTypeDatabaseToRead(m_db);
        LoadFileTypeSignatures(gApp);
        QCOMPARE(FileTypeById(gApp, 1)->dwMaxSizeKB, 9u);
        QVERIFY(!FileTypeById(gApp, 275));
        // The folder behind the variable is deleted when xdg goes out of scope, so later tests
        // must not be sent there.
        qunsetenv("XDG_DATA_HOME");
    }

    // An edit of the database in the program's folder goes to the per-user
    // copy by itself: the installed file is never written.
    void installedDatabaseNeverWritten()
    {
        QTemporaryDir xdg;
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
        const QString user = xdg.path() + "/ambergleam/HeaderFile64.cfg";
        // Makes the test folder the program's folder, so that m_db counts as the installed
        // database. In the other tests this is not so, and edits go to m_db itself.
        gApp.strAppDir = m_dir.path();
        WriteStandardDatabase();
        const FileTypeEditResult size = StoreFileTypeMaxSize(gApp, 1, "9", false);
        QVERIFY2(size.ok, qPrintable(size.message));
        // The edit also switches the path in gApp, so what follows reads and writes the copy.
        QCOMPARE(gApp.strHeaderFilePath, user);
        QCOMPARE(ReadAll(m_db), m_original);
        QCOMPARE(ReadAll(user).size(), m_original.size());

        WriteStandardDatabase(); // back to the installed file; the copy exists now
        QVERIFY(AddFileTypeByHand(gApp, {"N", "nn", 6, "5", false, "01 02 03", "0"}).ok);
        QCOMPARE(gApp.strHeaderFilePath, user);
        QCOMPARE(ReadAll(m_db), m_original);
        // The existing copy grows by exactly one record, while the installed file keeps its length
        // and content.
        QCOMPARE(ReadAll(user).size(), m_original.size() + int(kFileTypeRecordSize));
        // Must be cleared again: with it set, edits in later tests would go to a per-user copy and
        // their comparisons with m_db would fail.
        gApp.strAppDir.clear();
        qunsetenv("XDG_DATA_HOME");
    }

    // Valid text is one to eight bytes, each written as one or two hex digits, with a single blank
    // between them. The rows with extra blanks pin down results that depend on character position
    // rather than on words.
    void headerText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("bytes"); // hex
        QTest::newRow("eight pairs") << "01 ff 0c d1 f4 00 03 05" << true << QByteArray("01ff0cd1f4000305");
        QTest::newRow("lone digit") << "01 f" << true << QByteArray("010f");
        QTest::newRow("one digit") << "A" << true << QByteArray("0a");
        // After "01", blank, "ff", blank, one blank is left over. It is taken as a byte by its
        // character code, 0x20.
        QTest::newRow("trailing blanks") << "01 ff  " << true << QByteArray("01ff20");
        // Read by position: "0 " is the first pair, the next blank is the separator, and "1 " is
        // the second pair. A pair that ends in a blank is read as a single digit, giving 00 01.
        QTest::newRow("blank ended skips digit test") << "0  1 " << true << QByteArray("0001");
        QTest::newRow("no separator") << "0102" << false << QByteArray();
        // The second pair is here a blank followed by f. A blank in front of the digit is refused,
        // in contrast to one behind it.
        QTest::newRow("double blank") << "01  f" << false << QByteArray();
        QTest::newRow("not hex") << "01 fg" << false << QByteArray();
        QTest::newRow("nine pairs") << "01 02 03 04 05 06 07 08 09" << false << QByteArray();
        QTest::newRow("empty") << "" << false << QByteArray();
    }
    void headerText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QByteArray, bytes);
        const HeaderTextBytes h = ParseHeaderText(text);
        QCOMPARE(h.valid, valid);
        // Refused text must also return no bytes, so this comparison holds for both kinds of row.
        QCOMPARE(h.bytes.toHex(), bytes);
    }

    // Rows with an empty message are entries that must be accepted; they sit right beside the
    // refused ones to mark each limit. Rows with two faults fix the order of the checks: empty
    // fields first, then the size, then the header.
    void manualRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("message"); // empty: added
        const QString x8 = "01 02 03 04 05 06 07 08";
        QTest::newRow("offset 0") << "N"
                                  << "N1"
                                  << "5" << x8 << "0" << QString();
        QTest::newRow("offset 511, one byte") << "N"
                                              << "N2"
                                              << "5"
                                              << "7f"
                                              << "511" << QString();
        // Offset plus length may reach 512 but not pass it: 504 + 8 = 512 is accepted, while 505 +
        // 8 and 511 + 2 both give 513 and are refused.
        QTest::newRow("offset 504, ends at 512") << "N"
                                                 << "N3"
                                                 << "5" << x8 << "504" << QString();
        QTest::newRow("offset 511, two bytes") << "N"
                                               << "N4"
                                               << "5"
                                               << "7f 01"
                                               << "511"
                                               << "The header must end within the first 512 bytes of the file";
        QTest::newRow("offset 505, ends past 512") << "N"
                                                   << "N5"
                                                   << "5" << x8 << "505"
                                                   << "The header must end within the first 512 bytes of the file";
        QTest::newRow("offset 512") << "N"
                                    << "N6"
                                    << "5"
                                    << "7f"
                                    << "512"
                                    << "Please enter an offset between 0 and 511";
        QTest::newRow("empty size, bad header") << "N"
                                                << "N7"
                                                << ""
                                                << "0102"
                                                << "0"
                                                << "Please fill all the fields";
        QTest::newRow("zero size, bad header") << "N"
                                               << "N8"
                                               << "0"
                                               << "0102"
                                               << "0"
                                               << "Please enter file size between 1 KB and 2048 MB";
        QTest::newRow("bad header") << "N"
                                    << "N9"
                                    << "5"
                                    << "0102"
                                    << "0"
                                    << "Invalid format of header.\nEnter file header in hexadecimal (max 8 bytes e.g. "
                                       "01 ff 0c d1 f4 00 03 05).";
        // The name field runs from byte 16 to 275, which is 260 bytes. A name of 259 leaves room
        // for the terminating zero, one of 260 does not.
        QTest::newRow("name of 259 bytes") << QString(259, 'n') << "NA"
                                           << "5"
                                           << "7f"
                                           << "0" << QString();
        QTest::newRow("name of 260 bytes") << QString(260, 'n') << "NB"
                                           << "5"
                                           << "7f"
                                           << "0"
                                           << "The name of the file type is too long";
        // The extension field has 16 bytes, from 280 to 295, so 15 is the longest extension that
        // still has its terminating zero.
        QTest::newRow("extension of 15 bytes") << "N"
                                               << "ABCDEFGHIJKLMNO"
                                               << "5"
                                               << "7f"
                                               << "0" << QString();
        QTest::newRow("extension of 16 bytes") << "N"
                                               << "ABCDEFGHIJKLMNOP"
                                               << "5"
                                               << "7f"
                                               << "0"
                                               << "The file extension is too long";
        // Each é takes two bytes in UTF-8, so eight letters fill 16 bytes. The limit counts stored
        // bytes, not letters.
        QTest::newRow("extension of 8 letters, 16 bytes") << "N" << QString::fromUtf8("éééééééé") << "5"
                                                          << "7f"
                                                          << "0"
                                                          << "The file extension is too long";
    }
    void manualRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, ext);
        QFETCH(QString, size);
        QFETCH(QString, header);
        QFETCH(QString, offset);
        QFETCH(QString, message);
        WriteStandardDatabase();
        const FileTypeEditResult r = AddFileTypeByHand(gApp, {name, ext, 3, size, false, header, offset});
        const QByteArray now = ReadAll(m_db);
        if (!message.isEmpty()) {
            QVERIFY(!r.ok);
            QCOMPARE(r.message, message);
            QCOMPARE(now, m_original);
            return;
        }
        QVERIFY2(r.ok, qPrintable(r.message));
        // One above 275, the highest id in the standard database.
        QCOMPARE(r.typeId, uint16_t(276));
        // An addition puts its record behind the old content, which must remain untouched.
        QCOMPARE(now.left(m_original.size()), m_original);
        FileTypeRecord back;
        // The decoder returns an error text, empty on success. It is given the record that starts
        // right where the old file ended, so name and extension are checked from the disk and not
        // from the list in memory.
        QVERIFY(DecodeFileTypeRecord(reinterpret_cast<const uint8_t*>(now.constData()) + m_original.size(), back)
                    .isEmpty());
        QCOMPARE(FileTypeName(back), name);
        QCOMPARE(FileTypeExtension(back), ext);
        QVERIFY(FileTypeById(gApp, 276));
    }

    // The whole appended record, byte for byte; ids follow the highest id.
    void manualGoldenRecord()
    {
        // An empty file is a valid database without types, and the first type added to it gets id
        // 272.
        WriteDatabase({});
        FileTypeEditResult r = AddFileTypeByHand(gApp, {"Scan file", "scn", 6, "2048", true, "01 ff 0c", "13"});
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.typeId, uint16_t(272));
        // Everything not set below must be zero, including the rest of each text field. Byte order
        // differs between fields: lengths, offset and size have the high byte first, while the id
        // at 322 and the value at 330 have the low byte first.
        QByteArray expected(int(kFileTypeRecordSize), '\0');
        expected.replace(16, 9, "Scan file");
        expected.replace(276, 2, QByteArray::fromHex("0009"));
        expected.replace(280, 3, "scn");
        expected.replace(296, 2, QByteArray::fromHex("0003"));
        // Offset 13 is 0x0d, in four bytes. The signature length follows at 304 and the signature
        // itself from 305 on.
        expected.replace(300, 4, QByteArray::fromHex("0000000d"));
        expected[304] = 3;
        expected.replace(305, 3, QByteArray::fromHex("01ff0c"));
        expected[320] = 1;
        expected[321] = 1;
        expected.replace(322, 2, QByteArray::fromHex("1001"));
        // 2048 MB is 2097152 KB, or 0x00200000.
        expected.replace(324, 4, QByteArray::fromHex("00200000"));
        expected[328] = 0;
        expected[329] = 6;
        expected.replace(330, 4, QByteArray::fromHex("01000000"));
        QCOMPARE(ReadAll(m_db).toHex(), expected.toHex());

        // Unsorted ids: the next id is one above the highest, not the last.
        WriteDatabase({UserType(300, "X"), UserType(280, "Y")});
        r = AddFileTypeByHand(gApp, {"Z", "zz", 2, "5", false, "0a 0b", "0"});
        QVERIFY(r.ok);
        QCOMPARE(r.typeId, uint16_t(301));
        QCOMPARE(IdsIn(ReadAll(m_db)), (QList<uint16_t>{300, 280, 301}));
        // Built-in ids below the user range: the first user id.
        WriteDatabase({MakeType(5, 6, 0, "ABC")});
        QCOMPARE(AddFileTypeByHand(gApp, {"Z", "zz", 2, "5", false, "0a 0b", "0"}).typeId, uint16_t(272));
        // The search by extension ignores surrounding blanks and letter case, as the type was
        // entered as "zz".
        QVERIFY(FindFileTypeByExtension(gApp, " ZZ "));
        // No id above 65535: refused, not wrapped round to 0.
        WriteDatabase({UserType(65535, "Last")});
        // 65535 is the largest value of a 16-bit id, so one more would come out as 0.
        r = AddFileTypeByHand(gApp, {"Z", "zz", 2, "5", false, "0a 0b", "0"});
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains("No free file type number"));
        QCOMPARE(ReadAll(m_db), m_original);
        // A database with a record the loader refuses, or a piece of a
        // record at its end, is not rewritten (the rewrite would drop them).
        FileTypeRecord bad = UserType(280, "Bad");
        QByteArray withBad = Stored(UserType(272, "Good")) + Stored(bad);
        // The signature field runs from 305 to 319 and holds 15 bytes, so a stored length of 16
        // makes the loader refuse this second record. The first record stays valid.
        withBad[int(kFileTypeRecordSize) + 304] = char(16); // signature length past its field
        for (const QByteArray& damaged : {withBad, Stored(UserType(272, "Good")) + QByteArray(40, 'x')}) {
            QVERIFY(WriteFile(m_db, damaged));
            LoadFileTypeSignatures(gApp);
            // Both edits concern the intact type 272. They must still fail, because damage
            // anywhere in the file rules out a rewrite.
            for (const FileTypeEditResult& e :
                 {StoreFileTypeMaxSize(gApp, 272, "5", false), RemoveUserFileType(gApp, 272)}) {
                QVERIFY(!e.ok);
                QVERIFY2(e.message.contains("damaged"), qPrintable(e.message));
            }
            // Compared with the damaged bytes themselves, since m_original still holds the
            // database written before.
            QCOMPARE(ReadAll(m_db), damaged);
        }
        // A database that is no whole number of records is not added to.
        QVERIFY(WriteFile(m_db, QByteArray(500, 'x')));
        // The list was not reloaded after the file was replaced, so the damage must be found in
        // the file at the moment of adding.
        r = AddFileTypeByHand(gApp, {"Z", "zz", 2, "5", false, "0a 0b", "0"});
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains("damaged"));
        QCOMPARE(ReadAll(m_db), QByteArray(500, 'x'));
    }

    // Columns are the samples already held, the files offered, those that must be accepted, and
    // one letter for each kind of complaint. Two rejected files of the same kind yield one letter.
    void sampleFilter_data()
    {
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("batch");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("reports"); // m mismatch, d duplicate, s size
        QTest::newRow("first acceptable file starts the set")
            << QStringList() << QStringList{"a.jpg", "b.png", "c100.jpg"} << QStringList{"a.jpg"} << "ms";
        // With no file of the batch accepted yet, the extension is compared with the held samples
        // and case counts, so JPG does not match jpg.
        QTest::newRow("exact against the samples held")
            << QStringList{"x.jpg"} << QStringList{"d.JPG"} << QStringList() << "m";
        // e.jpg matches the held sample exactly and becomes the batch's first; f.JPG is then
        // compared with e.jpg, where case no longer counts. The result thus depends on the order
        // within a batch.
        QTest::newRow("then ignoring case against the batch's first")
            << QStringList{"x.jpg"} << QStringList{"e.jpg", "f.JPG"} << QStringList{"e.jpg", "f.JPG"} << "";
        QTest::newRow("mismatch before the first accepted")
            << QStringList{"x.jpg"} << QStringList{"p.png", "q.jpg"} << QStringList{"q.jpg"} << "m";
        QTest::newRow("256 bytes in, 255 out")
            << QStringList() << QStringList{"b256.dat", "b255.dat"} << QStringList{"b256.dat"} << "s";
        QTest::newRow("a folder counts as empty")
            << QStringList() << QStringList{"folder.jpg", "a.jpg"} << QStringList{"a.jpg"} << "s";
        // x.jpg is already held and the second e.jpg repeats the first. Both are duplicates, but
        // they are reported once.
        QTest::newRow("a sample held or dropped twice counts once")
            << QStringList{"x.jpg"} << QStringList{"x.jpg", "e.jpg", "e.jpg"} << QStringList{"e.jpg"} << "d";
        // A file that cannot be found is reported like one that is too small.
        QTest::newRow("a missing file") << QStringList() << QStringList{"gone.jpg"} << QStringList() << "s";
    }
    void sampleFilter()
    {
        QFETCH(QStringList, held);
        QFETCH(QStringList, batch);
        QFETCH(QStringList, accepted);
        QFETCH(QString, reports);
        const QString folder = m_dir.path() + "/filter";
        // Creates a folder whose name ends in .jpg, so that it passes the extension check and can
        // be refused for its size alone.
        QDir().mkpath(folder + "/folder.jpg");
        // 300 bytes lie above the minimum of 256, so these files can be refused only for their
        // extension or as duplicates.
        for (const char* name : {"a.jpg", "b.png", "d.JPG", "e.jpg", "f.JPG", "p.png", "q.jpg", "x.jpg"})
            QVERIFY(WriteFile(folder + "/" + name, QByteArray(300, 'a')));
        QVERIFY(WriteFile(folder + "/c100.jpg", QByteArray(100, 'c')));
        QVERIFY(WriteFile(folder + "/b256.dat", QByteArray(256, 'b')));
        QVERIFY(WriteFile(folder + "/b255.dat", QByteArray(255, 'b')));
        auto full = [&](const QStringList& names) {
            QStringList out;
            for (const QString& n : names)
                out.append(folder + "/" + n);
            return out;
        };
        QStringList samples = full(held);
        SampleFilterReport report;
        // The call returns the accepted files and also appends them to samples, so the next check
        // expects the held ones first and the new ones after them in batch order.
        QCOMPARE(FilterSampleFiles(samples, full(batch), &report), full(accepted));
        QCOMPARE(samples, full(held) + full(accepted));
        QCOMPARE(report.mismatch, reports.contains('m'));
        QCOMPARE(report.duplicate, reports.contains('d'));
        QCOMPARE(report.tooSmall, reports.contains('s'));
        QVERIFY(!report.bundle);
        // One message per kind of complaint: "ms" must give two, and an empty string none.
        QCOMPARE(report.Messages().size(), reports.size());
    }

    // A window has to occur at the same offset in 70 % of the readable samples, rounded down: 7 of
    // 10, 7 of 11 (7.7) and 10 of 15 (10.5). Hence 7 of 11 succeeds and 9 of 15 does not.
    void learning_data()
    {
        QTest::addColumn<QList<QByteArray>>("heads"); // a null entry: a sample that is missing
        QTest::addColumn<int>("counted");
        QTest::addColumn<int>("offset");       // -1: "No Signature Found"
        QTest::addColumn<QByteArray>("bytes"); // hex

        QList<QByteArray> same;
        for (int i = 0; i < 10; ++i)
            same.append(QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10"));
        // All 16 bytes agree, yet the signature stops at eight, and among windows of equal length
        // the earliest is taken.
        QTest::newRow("10 identical") << same << 10 << 0 << QByteArray("0102030405060708");

        // Builds heads that have nothing in common and then plants the window in the first
        // carriers of them, so the share of samples that carry it is known exactly.
        auto sharing = [](int total, int carriers, int offset, const QByteArray& window) {
            QList<QByteArray> heads;
            for (int i = 0; i < total; ++i) {
                QByteArray h = DistinctHead(i);
                if (i < carriers)
                    h.replace(offset, window.size(), window);
                heads.append(h);
            }
            return heads;
        };
        const QByteArray w3 = QByteArray::fromHex("c0ffee");
        QTest::newRow("7 of 10 share 3 bytes at 5") << sharing(10, 7, 5, w3) << 10 << 5 << QByteArray("c0ffee");
        QTest::newRow("6 of 10") << sharing(10, 6, 5, w3) << 10 << -1 << QByteArray();
        // A window at 13 with three bytes ends with the last byte of the 16-byte head. The equal
        // filler behind it in the files must not lengthen the result.
        QTest::newRow("7 of 11") << sharing(11, 7, 13, w3) << 11 << 13 << QByteArray("c0ffee");
        QTest::newRow("9 of 15") << sharing(15, 9, 2, w3) << 15 << -1 << QByteArray();
        // Zeros may be part of a signature as long as the window is not made up of zeros alone,
        // which the all-zero row below refuses.
        QTest::newRow("partly zero window")
            << sharing(10, 10, 0, QByteArray::fromHex("000001")) << 10 << 0 << QByteArray("000001");

        QList<QByteArray> zeros;
        for (int i = 0; i < 10; ++i)
            zeros.append(QByteArray(16, '\0'));
        QTest::newRow("all zeros") << zeros << 10 << -1 << QByteArray();

        QList<QByteArray> unreadable = sharing(10, 7, 5, w3);
        // Eleven paths, ten readable heads. The missing sample is put in the middle to show that
        // the ones after it are still read.
        unreadable.insert(3, QByteArray());
        QTest::newRow("one unreadable among eleven") << unreadable << 10 << 5 << QByteArray("c0ffee");

        // Longer beats earlier: an 8-byte window at 8 before a 4-byte one at 0.
        QList<QByteArray> longer = sharing(10, 10, 8, QByteArray("LONGWIND"));
        for (QByteArray& h : longer)
            h.replace(0, 4, "HEAD");
        QTest::newRow("8 bytes at 8 beat 4 at 0") << longer << 10 << 8 << QByteArray("LONGWIND").toHex();

        // The first sample carries nothing: the second is the reference.
        QList<QByteArray> outlier = sharing(10, 10, 3, QByteArray("MAGIC"));
        // Nine of ten samples still carry MAGIC. A search that took its candidates from the first
        // sample alone would find nothing here.
        outlier[0] = DistinctHead(15);
        QTest::newRow("outlier first") << outlier << 10 << 3 << QByteArray("MAGIC").toHex();
    }
    void learning()
    {
        QFETCH(QList<QByteArray>, heads);
        QFETCH(int, counted);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QList<QByteArray> files;
        for (const QByteArray& h : heads)
            files.append(h.isEmpty() ? QByteArray() : h);
        // The row's name serves as folder name, which keeps the samples of the rows apart.
        const QStringList paths = WriteSamples(QTest::currentDataTag(), files);
        const SampleHeads read = ReadSampleHeads(paths);
        QCOMPARE(read.heads.size(), counted);
        QCOMPARE(read.skipped.size(), paths.size() - counted);
        const LearnedSignature s = FindCommonSignature(read.heads);
        QCOMPARE(s.found, offset >= 0);
        // Rows without a signature are also run through the complete addition, which must give its
        // message and leave the empty database empty. They all have at least ten readable samples,
        // so the refusal is not for too few of them.
        if (offset < 0) {
            WriteDatabase({});
            const FileTypeEditResult r = AddLearnedFileType(gApp, paths, 6, "5", true);
            QCOMPARE(r.message, QStringLiteral("No Signature Found"));
            QCOMPARE(ReadAll(m_db), QByteArray());
            return;
        }
        QCOMPARE(int(s.offset), offset);
        QCOMPARE(s.bytes.toHex(), bytes);
        // The expected bytes are hex text with two digits per byte.
        QCOMPARE(int(s.length), bytes.size() / 2);
    }

    // Samples shorter than a head are not counted, and nothing of an
    // earlier sample stands in for their missing bytes.
    void shortSamplesNotCounted()
    {
        // Seven of ten carry the window: found when the short samples are
        // left out (70 % of 10), not when they count (70 % of 15).
        QList<QByteArray> heads;
        for (int i = 0; i < 10; ++i) {
            QByteArray h = DistinctHead(i);
            if (i < 7)
                h.replace(10, 3, QByteArray::fromHex("aabbcc"));
            heads.append(h);
        }
        const QStringList paths = WriteSamples("short", heads);
        QStringList withShort = paths;
        // The short files go in at positions 1 to 5, between readable ones, where bytes left from
        // the previous sample would do harm. Their 8 bytes are half of a head.
        for (int i = 0; i < 5; ++i) {
            const QString p = m_dir.path() + QStringLiteral("/short/tiny%1.zqx").arg(i);
            QVERIFY(WriteFile(p, QByteArray(8, 'q')));
            withShort.insert(1 + i, p);
        }
        const SampleHeads read = ReadSampleHeads(withShort);
        QCOMPARE(read.heads.size(), 10);
        QCOMPARE(read.skipped.size(), 5);
        const LearnedSignature s = FindCommonSignature(read.heads);
        QVERIFY(s.found);
        QCOMPARE(s.offset, 10u);
        QCOMPARE(s.bytes.toHex(), QByteArray("aabbcc"));
        // Nine readable samples are too few to save a type.
        WriteDatabase({});
        // Leaving out the last path drops one readable sample, so nine remain beside the five
        // short ones. Seven of those nine still carry the window, which means the refusal comes
        // from the count and not from a missing signature.
        const FileTypeEditResult r = AddLearnedFileType(gApp, withShort.mid(0, 14), 6, "5", true);
        QVERIFY(r.message.startsWith("1 more sample files required."));
        QCOMPARE(ReadAll(m_db), QByteArray());
    }

    // The appended record of a learned type, and its refusals.
    void learnedRecord()
    {
        QList<QByteArray> heads;
        for (int i = 0; i < 10; ++i) {
            QByteArray h = DistinctHead(i);
            // The window takes the last three bytes of the head, so the record must show offset 13
            // and length 3. Its text equals the extension by choice of the test; name and
            // extension of the new type come from the files' suffix.
            h.replace(13, 3, "XYZ");
            heads.append(h);
        }
        const QStringList paths = WriteSamples("learned", heads, "XYZ");
        // The highest id comes first, so a number derived from the last record would be 273
        // instead of the 291 expected below.
        WriteDatabase({UserType(290, "P"), UserType(272, "Q")});
        // A learned type has a message of its own for a size of zero, while a size above the limit
        // gets the usual range message. Neither may touch the file.
        FileTypeEditResult r = AddLearnedFileType(gApp, paths, 6, "0", true);
        QVERIFY(r.message.contains("zero average size"));
        r = AddLearnedFileType(gApp, paths, 6, "2049", true);
        QVERIFY(r.message.contains("between 1 KB and 2048 MB"));
        QCOMPARE(ReadAll(m_db), m_original);

        r = AddLearnedFileType(gApp, paths, 5, "2048", true);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.typeId, uint16_t(291));
        const QByteArray rec = ReadAll(m_db).mid(m_original.size());
        QCOMPARE(rec.size(), int(kFileTypeRecordSize));
        // Built from a pointer, the array ends at the first zero, so this also checks that the
        // name is terminated. The name is the extension followed by " File", eight bytes in all,
        // which is the length stored at 276.
        QCOMPARE(QByteArray(rec.constData() + 16), QByteArray("XYZ File"));
        QCOMPARE(rec.mid(276, 4).toHex(), QByteArray("00080000"));
        QCOMPARE(QByteArray(rec.constData() + 280), QByteArray("XYZ"));
        QCOMPARE(rec.mid(296, 4).toHex(), QByteArray("00030000"));
        // Four bytes of offset, one of length, then the 15-byte signature field with 58 59 5a and
        // zeros to its end.
        QCOMPARE(rec.mid(300, 20).toHex(), QByteArray("0000000d"
                                                      "03"
                                                      "58595a000000000000000000000000"));
        // From 320 on: two flags, id 291 (0x0123) with its low byte first, 2097152 KB with its
        // high byte first, a zero flag, group 5, a one with its low byte first, and zeros.
        QCOMPARE(rec.mid(320, 17).toHex(), QByteArray("0101"
                                                      "2301"
                                                      "00200000"
                                                      "00"
                                                      "05"
                                                      "01000000"
                                                      "000000"));
    }

    // The duplicate-extension question comes after every check: a refused
    // entry never asks, No writes nothing, Yes adds a second type.
    void duplicateExtensionQuestion()
    {
        QList<QByteArray> heads;
        for (int i = 0; i < 10; ++i) {
            QByteArray h = DistinctHead(i);
            h.replace(2, 4, "QQRS");
            heads.append(h);
        }
        const QStringList paths = WriteSamples("duplicate", heads, "usr");
        WriteDatabase({UserType(272, "P")}); // extension USR
        int asked = 0;
        bool answer = false;
        // Captures by reference, so each question is counted and the later change of answer
        // applies without a new callback.
        const ConfirmDuplicateExtension confirm = [&] {
            ++asked;
            return answer;
        };
        FileTypeEditResult r = AddLearnedFileType(gApp, paths, 6, "0", true, confirm);
        QVERIFY(!r.ok && !r.cancelled);
        // The header lacks its separator, so this entry is refused for its form although its
        // extension is already taken. Neither refusal may count as cancelled.
        r = AddFileTypeByHand(gApp, {"Q", "usr", 6, "5", false, "0102", "0"}, confirm);
        QVERIFY(!r.ok && !r.cancelled);
        QCOMPARE(asked, 0);
        r = AddLearnedFileType(gApp, paths, 6, "5", true, confirm);
        // A No is not an error: the result is neither ok nor a message to show, just marked as
        // cancelled.
        QVERIFY(r.cancelled && !r.ok && r.message.isEmpty());
        // The leading blank and the mixed case still match the stored USR, so the question is
        // asked.
        r = AddFileTypeByHand(gApp, {"Q", " Usr", 6, "5", false, "01 02", "0"}, confirm);
        QVERIFY(r.cancelled && !r.ok);
        QCOMPARE(asked, 2);
        QCOMPARE(ReadAll(m_db), m_original);
        answer = true;
        r = AddLearnedFileType(gApp, paths, 6, "5", true, confirm);
        QVERIFY2(r.ok, qPrintable(r.message));
        // A Yes adds a new type under the next id beside the old one with the same extension;
        // nothing is replaced.
        QCOMPARE(r.typeId, uint16_t(273));
        QCOMPARE(asked, 3);
    }
};

} // namespace tst_filetype_editor

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_filetype_editor::TestFileTypeEditor)
#include "tst_filetype_editor.moc"
