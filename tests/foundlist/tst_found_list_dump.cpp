// The found-list dump that reader tests compare with other tools.
#include "FoundTestHelpers.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"

#include <QBuffer>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <QtTest>

namespace tst_found_list_dump {

class TestFoundListDump : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void escaping_data();
    void escaping();
    void dumpOfSmallTree();
    void parentLoopEnds();
    void refusedWriteIsReported();
    void workersGiveTheSameDump_data();
    void workersGiveTheSameDump();
    void writeRefusedMidwayEndsTheWorkers();
};

namespace {

// A tree of many files in folders two deep, with unreadable files, empty
// files and one file larger than what the dump copies for its workers.
void FileManyRecords()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Ext, QStringLiteral("Volume")));
    sink.SetFolderTreeTop(ScannerRootId(ScannerCode::Ext));
    const uint32_t top = ScannerRootId(ScannerCode::Ext);
    uint32_t id = 100;
    for (int f = 0; f < 24; ++f) {
        const uint32_t folder = id++;
        FoundFileRecord dir = MakeFolder(folder, top, FoundFsCode::Ext);
        QVERIFY(sink.InsertFoundRecord(&dir, QStringLiteral("dir%1").arg(f)));
        const uint32_t sub = id++;
        FoundFileRecord subDir = MakeFolder(sub, folder, FoundFsCode::Ext);
        QVERIFY(sink.InsertFoundRecord(&subDir, QStringLiteral("sub")));
        for (int i = 0; i < 150; ++i) {
            const int64_t size = (i * 977 + f * 131) % 20000;
            QVERIFY(AppendFoundFile(MakeFile(id++, i % 3 ? sub : folder, FoundFsCode::Ext, size),
                                    QStringLiteral("file%1.txt").arg(i)));
        }
    }
    QVERIFY(AppendFoundFile(MakeFile(id++, top, FoundFsCode::Ext, (9 << 20) + 5), QStringLiteral("big.bin")));
}

// Data of a record: slices of a fixed pattern, starting where its id says,
// fed in pieces of varying length; every 37th file cannot be read (after
// part of it was fed).
bool FeedRecord(const FoundFileRecord& rec, FileHash& hash)
{
    static const std::vector<char> pattern = [] {
        std::vector<char> v(size_t(1) << 17);
        uint32_t x = 1;
        for (char& c : v)
            c = char((x = x * 1103515245u + 12345u) >> 24);
        return v;
    }();
    int64_t left = rec.nSize;
    size_t at = rec.dwOwnId * 7919u % 65536u;
    size_t step = 1 + rec.dwOwnId % 5000;
    while (left > 0) {
        const size_t n = size_t(std::min<int64_t>(left, int64_t(step)));
        hash.AddData(pattern.data() + at, n);
        left -= int64_t(n);
        at = (at + n) % 65536u;
        step = step * 3 % 65536 + 1;
        if (rec.dwOwnId % 37 == 0 && left < rec.nSize / 2)
            return false;
    }
    return true;
}

// A device that takes a number of bytes and refuses every write after.
class LimitedDevice : public QIODevice {
public:
    explicit LimitedDevice(qint64 limit) : m_limit(limit) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override
    {
        if (m_taken + len > m_limit)
            return -1;
        m_taken += len;
        return len;
    }

private:
    qint64 m_limit;
    qint64 m_taken = 0;
};

} // namespace

void TestFoundListDump::init()
{
    FreeFoundList();
    gApp.bStopScan = 0;
    gApp.nResultViewMode = 1;
}

void TestFoundListDump::cleanup()
{
    FreeFoundList();
}

void TestFoundListDump::escaping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("Report 2024.pdf") << QStringLiteral("Report 2024.pdf");
    QTest::newRow("slash") << QStringLiteral("a/b") << QStringLiteral("a\\x2Fb");
    QTest::newRow("backslash") << QStringLiteral("a\\x2Fb") << QStringLiteral("a\\x5Cx2Fb");
    QTest::newRow("tab and newline") << QStringLiteral("a\tb\nc") << QStringLiteral("a\\x09b\\x0Ac");
    QTest::newRow("delete") << QString(QChar(0x7F)) << QStringLiteral("\\x7F");
    QTest::newRow("lone high surrogate") << (QStringLiteral("x") + QChar(0xD800)) << QStringLiteral("x\\uD800");
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC01)) << QStringLiteral("\\uDC01");
    QTest::newRow("pair kept") << QString::fromUtf8("\xF0\x9F\x93\xB7.jpg") << QString::fromUtf8("\xF0\x9F\x93\xB7.jpg");
    QTest::newRow("accents") << QString::fromUtf8("\xC3\xA9t\xC3\xA9") << QString::fromUtf8("\xC3\xA9t\xC3\xA9");
}

void TestFoundListDump::escaping()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(EscapeFoundPathPart(name), expected);
}

void TestFoundListDump::dumpOfSmallTree()
{
    auto& sink = ResultSink::Instance();
    QVERIFY(sink.CreateRootItem(ScannerCode::Ntfs, QStringLiteral("Volume")));
    sink.SetFolderTreeTop(5);
    FoundFileRecord docs = MakeFolder(40, 5, FoundFsCode::Ntfs);
    FoundFileRecord lost = MakeFolder(kLostFoldersId, 5, FoundFsCode::Ntfs);
    FoundFileRecord orphan = MakeFolder(41, kLostFoldersId, FoundFsCode::Ntfs, kFoundDeleted);
    FoundFileRecord unnamed = MakeFolder(42, 40, FoundFsCode::Ntfs);
    QVERIFY(sink.InsertFoundRecord(&docs, QStringLiteral("Docs")));
    QVERIFY(sink.InsertFoundRecord(&lost, QString()));
    QVERIFY(sink.InsertFoundRecord(&orphan, QStringLiteral("Old")));
    QVERIFY(sink.InsertFoundRecord(&unnamed, QString()));
    QVERIFY(AppendFoundFile(MakeFile(100, 40, FoundFsCode::Ntfs, 3), QStringLiteral("a/b.txt")));
    QVERIFY(AppendFoundFile(MakeFile(101, 41, FoundFsCode::Ntfs, 5, kFoundDeleted), QStringLiteral("gone.doc")));
    QVERIFY(AppendFoundFile(MakeFile(102, 5, FoundFsCode::Ntfs, 7), QStringLiteral("bad.bin")));
    QVERIFY(AppendFoundFile(MakeFile(103, 777, FoundFsCode::Ntfs, 0), QStringLiteral("stray")));

    const FoundDataReader reader = [](const FoundFileRecord& rec, FileHash& hash) {
        if (rec.dwOwnId == 102) return false;
        hash.AddData(QByteArray(int(rec.nSize), 'x'));
        return true;
    };
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(WriteFoundListDump(out, 2048, reader));

    auto sha = [](int n) { return QString::fromLatin1(QCryptographicHash::hash(QByteArray(n, 'x'), QCryptographicHash::Sha256).toHex()); };
    const QStringList expected = {
        QStringLiteral("volume\tpath\tsize\tdeleted\tsha256"),
        QStringLiteral("2048\tDocs\t0\t0\t"),
        QStringLiteral("2048\tLost Folders\t0\t0\t"),
        QStringLiteral("2048\tLost Folders/Old\t0\t1\t"),
        QStringLiteral("2048\tDocs/42\t0\t0\t"),
        QStringLiteral("2048\tDocs/a\\x2Fb.txt\t3\t0\t") + sha(3),
        QStringLiteral("2048\tLost Folders/Old/gone.doc\t5\t1\t") + sha(5),
        QStringLiteral("2048\tbad.bin\t7\t0\tunreadable"),
        QStringLiteral("2048\t#777/stray\t0\t0\t") + sha(0),
    };
    const QStringList lines = QString::fromUtf8(out.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, expected);

    // Without a reader the digests stay empty.
    QBuffer bare;
    QVERIFY(bare.open(QIODevice::WriteOnly));
    QVERIFY(WriteFoundListDump(bare, 0, FoundDataReader()));
    QVERIFY(bare.data().contains("0\tDocs/a\\x2Fb.txt\t3\t0\t\n"));
}

void TestFoundListDump::parentLoopEnds()
{
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Ext, QString()));
    // Two folders that name each other as parent (a damaged volume).
    FoundFileRecord* a = AppendFoundFile(MakeFolder(20, 21, FoundFsCode::Ext), QStringLiteral("a"));
    FoundFileRecord* b = AppendFoundFile(MakeFolder(21, 20, FoundFsCode::Ext), QStringLiteral("b"));
    QVERIFY(a && b);
    QCOMPARE(FoundRecordPath(*a), QStringLiteral("#20/b/a"));
    QCOMPARE(FoundRecordPath(*b), QStringLiteral("#21/a/b"));
}

void TestFoundListDump::refusedWriteIsReported()
{
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QString()));
    QBuffer closed; // never opened: every write fails
    QVERIFY(!WriteFoundListDump(closed, 0, FoundDataReader()));
}

// The digests made on worker threads while the next files are read give the
// dump made on the calling thread alone, line for line; so do workers that
// read the files themselves (a reader that may be called from several
// threads), a read error in one file leaving the others' digests right.
// Only those workers call the reader off the calling thread. Digests the
// scan made are written in lower case and their files not read again.
void TestFoundListDump::workersGiveTheSameDump_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("readOnWorkers");
    QTest::addColumn<bool>("scanDigests");
    QTest::newRow("one worker") << 1 << false << false;
    QTest::newRow("three workers") << 3 << false << false;
    QTest::newRow("one per processor") << -1 << false << false;
    QTest::newRow("one worker reading") << 1 << true << false;
    QTest::newRow("three workers reading") << 3 << true << false;
    QTest::newRow("one per processor reading") << -1 << true << false;
    QTest::newRow("three workers, half the digests made by the scan") << 3 << false << true;
    QTest::newRow("three workers reading, half the digests made by the scan") << 3 << true << true;
}

void TestFoundListDump::workersGiveTheSameDump()
{
    QFETCH(int, threads);
    QFETCH(bool, readOnWorkers);
    QFETCH(bool, scanDigests);
    FileManyRecords();
    QBuffer alone;
    QVERIFY(alone.open(QIODevice::WriteOnly));
    QVERIFY(WriteFoundListDump(alone, 63, FeedRecord, 0));
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    const FoundDataReader watched = [&](const FoundFileRecord& rec, FileHash& hash) {
        if (std::this_thread::get_id() != caller)
            ++elsewhere;
        return FeedRecord(rec, hash);
    };
    // The digests a scan made of the files of even id that read whole, in
    // upper case (the dump writes them in lower case).
    std::atomic<int> given{0};
    const FoundDigestOf digestOf = [&](const FoundFileRecord& rec) {
        FileHash hash(QCryptographicHash::Sha256);
        if (rec.dwOwnId % 2 || !FeedRecord(rec, hash))
            return QByteArray();
        ++given;
        return hash.Result().toHex().toUpper();
    };
    QBuffer shared;
    QVERIFY(shared.open(QIODevice::WriteOnly));
    QVERIFY(WriteFoundListDump(shared, 63, watched, threads, scanDigests ? digestOf : nullptr, readOnWorkers));
    const QList<QByteArray> lines = alone.data().split('\n');
    QCOMPARE(lines.size(), 1 + 24 * 152 + 1 + 1);
    QVERIFY(alone.data().contains("63\tdir3/sub/file7.txt\t"));
    QVERIFY(alone.data().contains("\tunreadable\n"));
    QVERIFY(alone.data().contains("63\tbig.bin\t9437189\t0\t"));
    QCOMPARE(shared.data().split('\n'), lines);
    if (scanDigests)
        QVERIFY(given.load() > 1000);
    if (readOnWorkers)
        QCOMPARE(elsewhere.load(), 24 * 150 + 1 - given.load());
    else
        QCOMPARE(elsewhere.load(), 0);
}

// A device that refuses a write part way ends the dump with false, the
// workers ended and nothing more written.
void TestFoundListDump::writeRefusedMidwayEndsTheWorkers()
{
    FileManyRecords();
    for (const int threads : {0, 2, -2}) {
        LimitedDevice device(100000);
        QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        std::atomic<int> reads{0};
        const FoundDataReader counting = [&reads](const FoundFileRecord& rec, FileHash& hash) {
            ++reads;
            return FeedRecord(rec, hash);
        };
        // -2: two workers reading the files themselves.
        QVERIFY(!WriteFoundListDump(device, 0, counting, std::abs(threads), nullptr, threads < 0));
        QVERIFY2(reads < 3000, qPrintable(QString::number(reads.load())));
    }
}

} // namespace tst_found_list_dump

QTEST_GUILESS_MAIN(tst_found_list_dump::TestFoundListDump)
#include "tst_found_list_dump.moc"
