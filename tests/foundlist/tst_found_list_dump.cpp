// The found-list dump that reader tests compare with other tools.
#include "FoundTestHelpers.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"

#include <QBuffer>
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
};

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

} // namespace tst_found_list_dump

QTEST_GUILESS_MAIN(tst_found_list_dump::TestFoundListDump)
#include "tst_found_list_dump.moc"
