// Loading HeaderFile64.cfg, the working list of the product and the
// signature lookup tables, on the generated database and on small files.
#include "FileTypeTestHelpers.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/SignatureLookup.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>
#include <set>

namespace tst_filetype_database {

// Tests that need their own records join encoded ones into a small file, have Load write and load
// it, and then read the results from gApp: the full list pFileTypeList, the working list
// pProductFileTypes, the id table and the signature tables. That state is global, so cleanup frees
// it after each function or row.
class TestFileTypeDatabase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void generatedDatabaseCoversEveryBuiltInId();
    void generatorIsReproducible();
    void missingOrEmptyFileGivesEmptyTables();
    void storedFieldsConvert();
    void trailingPieceIgnored();
    void corruptRecordsRejectedOthersKept();
    void truncatedDatabaseKeepsWholeRecords();
    void productFilter_data();
    void productFilter();
    void swapRoundTripsStoredBytes();
    void tablePlacement_data();
    void tablePlacement();
    void sameKeyAndSameIdOrder();
    void matcherOrderAndBounds();
    void otherOffsetsBehindTheQuickRefusal_data();
    void otherOffsetsBehindTheQuickRefusal();

private:
    // Writes the bytes as the database and loads them. The path comes back even when no record was
    // loaded; an empty string means only that the file could not be written.
    QString Load(const QByteArray& data, FileTypeLoadReport* report = nullptr);
    QTemporaryDir m_dir;
};

namespace {
int Count(const FileTypeRecord* head)
{
    int n = 0;
    for (; head; head = head->pNext) ++n;
    return n;
}
} // namespace

void TestFileTypeDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // An unknown product would get an empty working list, so a known one is set before the first
    // load.
    gApp.nProductCode = kProductDataRecovery;
}

void TestFileTypeDatabase::cleanup()
{
    FreeFileTypeLists();
    gApp.nProductCode = kProductDataRecovery;
}

QString TestFileTypeDatabase::Load(const QByteArray& data, FileTypeLoadReport* report)
{
    const QString path = m_dir.filePath(QStringLiteral("HeaderFile64.cfg"));
    if (!WriteFile(path, data)) return QString();
    gApp.strHeaderFilePath = path;
    LoadFileTypeSignatures(gApp, report);
    return path;
}

void TestFileTypeDatabase::generatedDatabaseCoversEveryBuiltInId()
{
    gApp.strHeaderFilePath = AgTest::BinDir() + QStringLiteral("/HeaderFile64.cfg");
    QFile file(gApp.strHeaderFilePath);
    QVERIFY2(file.exists(), qPrintable(gApp.strHeaderFilePath));
    QCOMPARE(file.size() % qint64(kFileTypeRecordSize), 0);

    FileTypeLoadReport report;
    LoadFileTypeSignatures(gApp, &report);
    QVERIFY(report.opened);
    QVERIFY2(report.rejected.isEmpty(), qPrintable(report.rejected.join(QLatin1Char('\n'))));
    // Together with the size check above, this shows that every record of the file was loaded and
    // no bytes were left over.
    QCOMPARE(qint64(report.recordsLoaded) * qint64(kFileTypeRecordSize), file.size());
    // The data product accepts all groups from 1 to 8, so its working list is as long as the full
    // one.
    QCOMPARE(Count(gApp.pProductFileTypes), int(report.recordsLoaded));

    std::set<uint16_t> ids;
    // Not a valid built-in id, so the first record counts as the start of a new type.
    uint16_t previous = 0xFFFF;
    for (const FileTypeRecord* rec = gApp.pFileTypeList; rec; rec = rec->pNext) {
        ids.insert(rec->wTypeId);
        QVERIFY(rec->wTypeId < kFirstUserTypeId);
        QVERIFY(rec->bGroup >= 1 && rec->bGroup <= 8);
        QVERIFY(rec->dwMaxSizeKB >= 1 && rec->dwMaxSizeKB <= 2097152);
        QVERIFY(rec->bBuiltIn && rec->bSelected && !rec->bAdded);
        QVERIFY(!FileTypeExtension(*rec).isEmpty());
        QCOMPARE(rec->dwNameLength, uint32_t(FileTypeName(*rec).size()));
        // The first record of each type carries the flag, the others do not.
        QCOMPARE(rec->dwFirstSignature, rec->wTypeId != previous ? 1u : 0u);
        previous = rec->wTypeId;
    }
    QCOMPARE(int(ids.size()), 272);
    // Checks the id table, where the set above was filled from the list. All ids lie below
    // kFirstUserTypeId and none is missing, so the 272 distinct ids are 0 to 271.
    for (uint16_t id = 0; id < kFirstUserTypeId; ++id)
        QVERIFY2(FileTypeById(gApp, id), qPrintable(QString::number(id)));
}

void TestFileTypeDatabase::generatorIsReproducible()
{
    AG_REQUIRE_TOOL(QStringLiteral("python3"));
    const QString again = m_dir.filePath(QStringLiteral("again.cfg"));
    const auto result = AgTest::Run(QStringLiteral("python3"),
        {AgTest::SourceDir() + QStringLiteral("/tools/make-headerfile/make_headerfile.py"),
         AgTest::SourceDir() + QStringLiteral("/data/filetypes/filetypes.txt"), again});
    QVERIFY2(result.exitCode == 0, result.err.constData());
    // The fresh output must equal the file in BinDir byte for byte, so an edit to the table
    // without regenerating that file fails here.
    QCOMPARE(AgTest::Sha256OfFile(again), AgTest::Sha256OfFile(AgTest::BinDir() + QStringLiteral("/HeaderFile64.cfg")));

    // A table row with a signature too long for the field stops the generator.
    const QString table = m_dir.filePath(QStringLiteral("bad.txt"));
    // The quoted signature has 16 characters, one over the limit of 15 named in the error message.
    QVERIFY(WriteFile(table, "0|6|100|0|\"0123456789ABCDEF\"|X|Too long\n"));
    const auto bad = AgTest::Run(QStringLiteral("python3"),
        {AgTest::SourceDir() + QStringLiteral("/tools/make-headerfile/make_headerfile.py"), table,
         m_dir.filePath(QStringLiteral("bad.cfg"))});
    QVERIFY(bad.exitCode != 0);
    QVERIFY(bad.err.contains("at most 15"));
}

void TestFileTypeDatabase::missingOrEmptyFileGivesEmptyTables()
{
    // A full load first, so that the empty loads must clear it.
    QVERIFY(!Load(Stored(MakeType(14, 6, 0, QByteArray("\xFF\xD8\xFF", 3)))).isEmpty());
    QVERIFY(gApp.pProductFileTypes);

    gApp.strHeaderFilePath = m_dir.filePath(QStringLiteral("nothing-here.cfg"));
    FileTypeLoadReport report;
    LoadFileTypeSignatures(gApp, &report);
    QVERIFY(!report.opened);
    QVERIFY(!gApp.pFileTypeList && !gApp.pProductFileTypes && !gApp.pOtherOffsetFileTypes);
    QVERIFY(gApp.hashFileTypeById.isEmpty());
    for (const auto& table : gApp.hashSignatureByHeader) QVERIFY(table.isEmpty());

    // An empty file differs from a missing one: it counts as opened, with no records in it.
    Load(QByteArray(), &report);
    QVERIFY(report.opened);
    QCOMPARE(report.recordsLoaded, 0u);
    QVERIFY(!gApp.pFileTypeList);
}

// Lays out one stored record byte by byte, without the encoder, so that a mistake made in both
// directions of the conversion cannot hide.
void TestFileTypeDatabase::storedFieldsConvert()
{
    QByteArray stored(int(kFileTypeRecordSize), '\0');
    memcpy(stored.data() + 16, "Hello", 5);
    // The two lengths are stored with the high byte first in their first two bytes: 00 05 gives 5.
    memcpy(stored.data() + 276, "\x00\x05\x00\x00", 4);
    memcpy(stored.data() + 280, "ABC", 3);
    memcpy(stored.data() + 296, "\x00\x03\x00\x00", 4);
    // The offset is stored big-endian, 00 00 00 08 giving 8, and so is the maximum size, where 00
    // 00 04 00 gives 1024.
    memcpy(stored.data() + 300, "\x00\x00\x00\x08", 4);
    stored[304] = 2;
    memcpy(stored.data() + 305, "\xAB\xCD", 2);
    // The type id is little-endian: 10 01 is 0x0110, or 272. The first-signature field below has
    // its low byte first as well.
    memcpy(stored.data() + 322, "\x10\x01", 2);
    memcpy(stored.data() + 324, "\x00\x00\x04\x00", 4);
    stored[329] = 5;
    memcpy(stored.data() + 330, "\x01\x00\x00\x00", 4);
    memset(stored.data(), 0x77, 16); // link slots are ignored

    FileTypeLoadReport report;
    Load(stored, &report);
    QCOMPARE(report.recordsLoaded, 1u);
    const FileTypeRecord* rec = gApp.pFileTypeList;
    // Had the 0x77 bytes been taken as pointers, pNext would not be null here.
    QVERIFY(rec && !rec->pNext);
    QCOMPARE(rec->dwNameLength, 5u);
    QCOMPARE(rec->dwExtensionLength, 3u);
    QCOMPARE(rec->dwSignatureOffset, 8u);
    QCOMPARE(rec->dwMaxSizeKB, 1024u);
    QCOMPARE(rec->wTypeId, uint16_t(272));
    QCOMPARE(rec->dwFirstSignature, 1u);
    QCOMPARE(FileTypeName(*rec), QStringLiteral("Hello"));
    QCOMPARE(FileTypeExtension(*rec), QStringLiteral("ABC"));
    // The working copy has the same values and proper links.
    const FileTypeRecord* work = gApp.pProductFileTypes;
    QVERIFY(work && !work->pPrev && !work->pNext);
    QCOMPARE(work->dwSignatureOffset, 8u);
    // Offset 8, two bytes AB CD: in the offset-8 table under AB CD 00 00.
    QCOMPARE(gApp.hashSignatureByHeader[kOffset8Table].values(0x0000CDABu).size(), 1);
}

void TestFileTypeDatabase::trailingPieceIgnored()
{
    QByteArray data = Stored(MakeType(1, 6, 0, "II*")) + Stored(MakeType(2, 6, 0, "MM*"));
    data += QByteArray(100, '\x55');
    FileTypeLoadReport report;
    Load(data, &report);
    QCOMPARE(report.recordsLoaded, 2u);
    QCOMPARE(report.trailingBytes, 100u);
    QCOMPARE(Count(gApp.pFileTypeList), 2);
}

void TestFileTypeDatabase::corruptRecordsRejectedOthersKept()
{
    FileTypeRecord longSig = MakeType(7, 6, 0, "ABCD");
    QByteArray bad = Stored(longSig);
    // Only the stored length byte is changed, so the record is otherwise valid and can be refused
    // for no other reason.
    bad[304] = char(16); // one more than the field holds
    FileTypeRecord longExt = MakeType(8, 6, 0, "EFGH");
    QByteArray bad2 = Stored(longExt);
    // The length of TST is stored as 00 03; with 01 in the high byte it reads as 259.
    bad2[296] = 0x01; // extension length 256 + ...
    const QByteArray data = Stored(MakeType(6, 6, 0, "XYZ")) + bad + bad2 + Stored(MakeType(9, 6, 0, "QRS"));
    FileTypeLoadReport report;
    Load(data, &report);
    // Rejected records count as read but not as loaded: 4 read, 2 loaded. Their numbers in the
    // messages start at 0, so record 1 is the second in the file.
    QCOMPARE(report.recordsRead, 4u);
    QCOMPARE(report.recordsLoaded, 2u);
    QCOMPARE(report.rejected.size(), 2);
    QVERIFY(report.rejected.at(0).startsWith(QStringLiteral("record 1:")));
    QVERIFY(report.rejected.at(0).contains(QStringLiteral("signature length 16")));
    QVERIFY(report.rejected.at(1).startsWith(QStringLiteral("record 2:")));
    QVERIFY(FileTypeById(gApp, 6) && FileTypeById(gApp, 9));
    QVERIFY(!FileTypeById(gApp, 7) && !FileTypeById(gApp, 8));
}

void TestFileTypeDatabase::truncatedDatabaseKeepsWholeRecords()
{
    QFile real(AgTest::BinDir() + QStringLiteral("/HeaderFile64.cfg"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray all = real.readAll();
    const int keep = 10 * int(kFileTypeRecordSize) + 200;
    FileTypeLoadReport report;
    Load(all.left(keep), &report);
    QCOMPARE(report.recordsLoaded, 10u);
    QCOMPARE(report.trailingBytes, 200u);
    QVERIFY(report.rejected.isEmpty());
}

// Ids 1 to 8 equal the group of their record, and id 10 is an unselected record of group 6. The
// photo product thus keeps groups 3, 5 and 6; id 10 is in both products' lists because the
// selected flag does not affect the filter.
void TestFileTypeDatabase::productFilter_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QList<int>>("workingIds");
    QTest::newRow("photo recovery") << int(kProductZudevOrorudod) << QList<int>{3, 5, 6, 10};
    QTest::newRow("data recovery") << int(kProductDataRecovery) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10};
    QTest::newRow("unknown product") << 7 << QList<int>{};
}

void TestFileTypeDatabase::productFilter()
{
    QFETCH(int, product);
    QFETCH(QList<int>, workingIds);
    QByteArray data;
    for (uint8_t group = 1; group <= 8; ++group)
        data += Stored(MakeType(group, group, 0, QByteArray("SIG") + char('0' + group)));
    FileTypeRecord unselected = MakeType(10, 6, 0, "UNS");
    unselected.bSelected = 0;
    data += Stored(unselected);
    gApp.nProductCode = uint8_t(product);
    Load(data);
    QCOMPARE(Count(gApp.pFileTypeList), 9); // the full list keeps every group
    QList<int> ids;
    const FileTypeRecord* prev = nullptr;
    for (const FileTypeRecord* rec = gApp.pProductFileTypes; rec; rec = rec->pNext) {
        // Each back link is checked against the record just left, and after the loop prev is the
        // last record, or null for the unknown product's empty list.
        QCOMPARE(rec->pPrev, prev);
        ids.append(rec->wTypeId);
        prev = rec;
    }
    QCOMPARE(ids, workingIds);
    QCOMPARE(gApp.pProductFileTypesLast, prev);
}

void TestFileTypeDatabase::swapRoundTripsStoredBytes()
{
    QFile real(AgTest::BinDir() + QStringLiteral("/HeaderFile64.cfg"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray all = real.readAll();
    gApp.strHeaderFilePath = real.fileName();
    LoadFileTypeSignatures(gApp);
    int index = 0;
    // The list keeps file order and nothing is rejected, so the record at position index in the
    // list belongs to the stored record at the same index.
    for (FileTypeRecord* rec = gApp.pFileTypeList; rec; rec = rec->pNext, ++index) {
        // The editor's write-back: swap to stored order, write the bytes.
        FileTypeRecord copy;
        // The swap works in place, so it is done on a copy; memcpy also carries over padding
        // bytes, which the memcmp below compares.
        memcpy(&copy, rec, sizeof copy);
        SwapSignatureRecordFields(gApp, copy);
        const char* raw = reinterpret_cast<const char*>(&copy);
        const QByteArray stored = all.mid(index * int(kFileTypeRecordSize), int(kFileTypeRecordSize));
        // Bytes 0 to 15 hold the links, which differ between memory and file, and the comparison
        // stops at 334, the end of the four-byte field at 330.
        QCOMPARE(QByteArray(raw + 16, 334 - 16), stored.mid(16, 334 - 16));
        // The overload without gApp reverses the swap, so the copy must equal the record in the
        // list again, links included.
        SwapSignatureRecordFields(copy);
        QCOMPARE(memcmp(&copy, rec, sizeof copy), 0);
        QCOMPARE(Stored(*rec).mid(16), stored.mid(16));
    }
    QVERIFY(index > 272);
}

// The key is made of up to the first four bytes, the first byte lowest and missing ones zero: BM,
// or 42 4D, gives 0x4D42, and ftyp, or 66 74 79 70, gives 0x70797466. Start table keys use three
// bytes.
void TestFileTypeDatabase::tablePlacement_data()
{
    QTest::addColumn<uint32_t>("offset");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<int>("table"); // -1: no signature table, 4: other-offset list
    QTest::addColumn<uint32_t>("key");
    // One byte at offset 0 is too short for a table, so such a record can be reached through the
    // id table but not through a signature key.
    QTest::newRow("offset 0, one byte") << 0u << QByteArray("A") << -1 << 0u;
    QTest::newRow("offset 0, empty") << 0u << QByteArray() << -1 << 0u;
    QTest::newRow("offset 0, two bytes") << 0u << QByteArray("BM") << int(kTwoByteTable) << 0x4D42u;
    QTest::newRow("offset 0, three bytes") << 0u << QByteArray("\xFF\xD8\xFF", 3) << int(kStartTable) << 0xFFD8FFu;
    // Two-byte signatures at offset 4 share a table with those at offset 0, whereas at offset 8
    // they go to that offset's own table.
    QTest::newRow("offset 4, two bytes") << 4u << QByteArray("\x12\xAF", 2) << int(kTwoByteTable) << 0xAF12u;
    QTest::newRow("offset 4, four bytes") << 4u << QByteArray("ftyp") << int(kOffset4Table) << 0x70797466u;
    QTest::newRow("offset 4, three bytes") << 4u << QByteArray("abc") << int(kOffset4Table) << 0x00636261u;
    QTest::newRow("offset 8, two bytes") << 8u << QByteArray("\xAB\xCD", 2) << int(kOffset8Table) << 0x0000CDABu;
    QTest::newRow("offset 512") << 512u << QByteArray("XY") << 4 << 0u;
}

void TestFileTypeDatabase::tablePlacement()
{
    QFETCH(uint32_t, offset);
    QFETCH(QByteArray, signature);
    QFETCH(int, table);
    QFETCH(uint32_t, key);
    Load(Stored(MakeType(33, 6, offset, signature)));
    for (int t = 0; t < 4; ++t) {
        const auto& hash = gApp.hashSignatureByHeader[size_t(t)];
        // With -1 or 4 as the expected table no t matches, so all four tables must be empty.
        QCOMPARE(hash.size(), t == table ? 1 : 0);
        if (t == table) QCOMPARE(hash.constBegin().key(), key);
    }
    QCOMPARE(gApp.pOtherOffsetFileTypes != nullptr, table == 4);
    if (table == 4) QCOMPARE(gApp.pOtherOffsetFileTypes->dwSignatureOffset, offset);
    QVERIFY(FileTypeById(gApp, 33)); // every record is in the id table
}

// The start table's key covers three bytes, so signatures differing only in the fourth, 04 and 05,
// meet under 0x034B50, and the multi-hash returns the newer entry first. For a repeated id the
// later record wins as well.
void TestFileTypeDatabase::sameKeyAndSameIdOrder()
{
    Load(Stored(MakeType(40, 6, 0, "PK\x03\x04", "ZIP", "first")) + Stored(MakeType(41, 6, 0, "PK\x03\x05", "ZIP", "second"))
         + Stored(MakeType(42, 6, 0, "QQQ", "A", "older")) + Stored(MakeType(42, 6, 0, "RRR", "B", "newer")));
    const QList<FileTypeRecord*> zips = gApp.hashSignatureByHeader[kStartTable].values(0x034B50u);
    QCOMPARE(zips.size(), 2);
    QCOMPARE(zips.at(0)->wTypeId, uint16_t(41)); // the later record first
    QCOMPARE(FileTypeName(*FileTypeById(gApp, 42)), QStringLiteral("newer"));
}

void TestFileTypeDatabase::matcherOrderAndBounds()
{
    QByteArray data;
    data += Stored(MakeType(40, 6, 0, "JKL"));              // start table
    data += Stored(MakeType(12, 6, 4, "MNOP"));             // offset 4
    data += Stored(MakeType(50, 6, 0, "JK"));               // two-byte at 0
    data += Stored(MakeType(51, 6, 4, "ST"));               // two-byte, also probed at 0
    data += Stored(MakeType(60, 6, 20, "UVW"));             // other offset
    data += Stored(MakeType(61, 6, 0xFFFFFFF0u, "XYZ"));    // offset that wraps a 32-bit sum
    data += Stored(MakeType(62, 6, 510, "EDGE"));           // runs past a 512-byte sector
    Load(data);
    // The map is reused without being cleared here, so each list of keys below also shows that the
    // results of the previous call are gone. The keys are type ids, which QMultiMap returns in
    // ascending order.
    QMultiMap<uint16_t, uint16_t> found;

    QByteArray sector(512, '\0');
    memcpy(sector.data(), "JKL\0MNOP", 8);
    QVERIFY(MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(sector.constData()), 512, found));
    QCOMPARE(found.keys(), (QList<uint16_t>{12, 40})); // ascending; no two-byte candidate after a start hit

    sector.fill('\0');
    memcpy(sector.data(), "JKx", 3);
    QVERIFY(MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(sector.constData()), 512, found));
    QCOMPARE(found.keys(), QList<uint16_t>{50});

    sector.fill('\0');
    memcpy(sector.data(), "ST", 2); // a two-byte type stored at 4, seen at 0
    QVERIFY(MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(sector.constData()), 512, found));
    QCOMPARE(found.keys(), QList<uint16_t>{51});

    sector.fill('\0');
    memcpy(sector.data() + 20, "UVW", 3);
    // EDGE would need bytes 510 to 513; only ED fits in the 512, so type 62 must not be reported.
    memcpy(sector.data() + 510, "ED", 2);
    QVERIFY(MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(sector.constData()), 512, found));
    QCOMPARE(found.keys(), QList<uint16_t>{60});

    sector.fill('\0'); // all-zero keys are not looked up
    QVERIFY(!MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(sector.constData()), 512, found));
    // Short buffers: only what lies wholly inside them is compared.
    QVERIFY(MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>("JK"), 2, found));
    QCOMPARE(found.keys(), QList<uint16_t>{50});
    QVERIFY(!MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>("J"), 1, found));
}

// Units are refused before the tables by the first bytes of the signatures
// at other offsets: a unit that holds one of them whole is never refused,
// one that only shares their first byte (or holds them cut by its end) is.
void TestFileTypeDatabase::otherOffsetsBehindTheQuickRefusal_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length"); // of the unit
    QTest::addColumn<QList<uint16_t>>("expected");
    QTest::newRow("one-byte signature") << 20 << QByteArray("A") << 512 << QList<uint16_t>{70};
    QTest::newRow("three bytes") << 20 << QByteArray("UVX") << 512 << QList<uint16_t>{72};
    QTest::newRow("longer than the first four") << 20 << QByteArray("UVWXYZ") << 512 << QList<uint16_t>{71, 73};
    QTest::newRow("first byte only") << 20 << QByteArray("UQ") << 512 << QList<uint16_t>{};
    // The first four bytes agree with type 73 and the fifth does not, so only the shorter UVW
    // matches.
    QTest::newRow("first four, then different") << 20 << QByteArray("UVWXQ") << 512 << QList<uint16_t>{71};
    QTest::newRow("cut by the unit's end") << 20 << QByteArray("UV") << 22 << QList<uint16_t>{};
    // 20 + 3 = 23, so the signature ends exactly with the unit; one byte less would cut it.
    QTest::newRow("at the unit's end") << 20 << QByteArray("UVW") << 23 << QList<uint16_t>{71};
    // Nine signatures begin with the same byte at 30.
    QTest::newRow("first of many") << 30 << QByteArray("Z0") << 512 << QList<uint16_t>{80};
    QTest::newRow("last of many") << 30 << QByteArray("Z8") << 512 << QList<uint16_t>{88};
    QTest::newRow("none of many") << 30 << QByteArray("Z9") << 512 << QList<uint16_t>{};
    QTest::newRow("far offset") << 300 << QByteArray("far") << 512 << QList<uint16_t>{90};
    QTest::newRow("far offset, short unit") << 300 << QByteArray("far") << 302 << QList<uint16_t>{};
}

void TestFileTypeDatabase::otherOffsetsBehindTheQuickRefusal()
{
    QFETCH(int, at);
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QFETCH(QList<uint16_t>, expected);
    // Once as they are, once beside five signatures of five first bytes at
    // one offset (more than the sixteen-byte test takes: each offset is
    // then tested alone).
    for (int manyFirstBytes = 0; manyFirstBytes < 2; ++manyFirstBytes) {
        QByteArray data;
        data += Stored(MakeType(70, 6, 20, "A"));
        data += Stored(MakeType(71, 6, 20, "UVW"));
        data += Stored(MakeType(72, 6, 20, "UVX"));
        data += Stored(MakeType(73, 6, 20, "UVWXYZ"));
        for (int i = 0; i < 9; ++i)
            data += Stored(MakeType(uint16_t(80 + i), 6, 30, QByteArray("Z") + char('0' + i)));
        data += Stored(MakeType(90, 6, 300, "far"));
        // The condition on manyFirstBytes adds these records in the second pass only. Every sector
        // is zero at 50, so they match nothing and the expected ids hold for both passes.
        for (int i = 0; manyFirstBytes && i < 5; ++i)
            data += Stored(MakeType(uint16_t(100 + i), 6, 50, QByteArray(1, char('1' + i)) + "x"));
        Load(data);
        QByteArray sector(512, '\0');
        // The buffer keeps its 512 bytes even for short units. Bytes past length are therefore
        // present but must not be matched, as with far at 300 and a length of 302.
        memcpy(sector.data() + at, bytes.constData(), size_t(bytes.size()));
        QMultiMap<uint16_t, uint16_t> found;
        const bool any = MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(sector.constData()),
                                                  size_t(length), found);
        QCOMPARE(any, !expected.isEmpty());
        QCOMPARE(found.keys(), expected);
    }
}

} // namespace tst_filetype_database

QTEST_GUILESS_MAIN(tst_filetype_database::TestFileTypeDatabase)
#include "tst_filetype_database.moc"
