// The finder contract: user-type sizes, durations, geometry, carved dates.
#include "CarvingTestUtil.h"

using namespace CarveTest;

class TestCarvingContract : public QObject {
    Q_OBJECT
private slots:
    void durations_data()
    {
        QTest::addColumn<uint>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0u << QString();
        QTest::newRow("59") << 59u << "00:00:59";
        QTest::newRow("3725") << 3725u << "01:02:05";
        QTest::newRow("36005") << 36005u << "10:00:05";
        QTest::newRow("36000") << 36000u << "10:00:00";
        QTest::newRow("100h") << 360000u << "100:00:00";
    }
    void durations()
    {
        QFETCH(uint, seconds);
        QFETCH(QString, text);
        QCOMPARE(RawFileSys::FormatMediaDuration(seconds), text);
    }

    void userTypeSize_data()
    {
        QTest::addColumn<uint>("maxKb");
        QTest::addColumn<qint64>("size");
        QTest::newRow("1024 KB") << 1024u << qint64(1048576);
        QTest::newRow("zero") << 0u << qint64(0);
        QTest::newRow("4 GiB and more, in 64 bits") << 4194305u << qint64(4294968320LL);
    }
    void userTypeSize()
    {
        QFETCH(uint, maxKb);
        QFETCH(qint64, size);
        Hit hit;
        QCOMPARE(RawFileSys::SizeOfUserType(&hit.rec, maxKb), uint8_t(1));
        QCOMPARE(Val(hit.rec.nSize), size);
        QCOMPARE(Val(hit.frag.dwOffset0), 0u);
        QCOMPARE(Val(hit.frag.dwLength0), uint32_t(uint64_t(size)));
    }

    void geometryResetsVideoState()
    {
        RawFileSys fs;
        fs.bVideoHeaderSeen = 1;
        fs.dwNextVideoPieceIndex = 9;
        fs.SetSectorGeometry(0);
        QCOMPARE(fs.dwSectorFactor, 1u);
        QCOMPARE(fs.UnitBytes(), 512u);
        QCOMPARE(fs.bVideoHeaderSeen, uint8_t(0));
        QCOMPARE(fs.dwNextVideoPieceIndex, 1u);
        fs.SetSectorGeometry(8);
        QCOMPARE(fs.UnitBytes(), 4096u);
    }

    void constructionClearsPerHitDetails()
    {
        gApp.strRawFoundName = QStringLiteral("left over");
        gApp.carvedDocKind[7] = 1;
        gApp.bPdfMetadataFound = 1;
        RawFileSys fs;
        QVERIFY(gApp.strRawFoundName.isEmpty());
        QCOMPARE(gApp.carvedDocKind[7], uint8_t(0));
        QCOMPARE(gApp.bPdfMetadataFound, uint8_t(0));
    }

    void carvedDates_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid: no date
        const QDateTime base(QDate(2019, 5, 21), QTime(17, 33, 10), Qt::UTC);
        QTest::newRow("exif form") << QByteArray("2019:05:21 14:33:10") << base;
        QTest::newRow("dashes") << QByteArray("2019-05-21 14:33:10") << base;
        QTest::newRow("digits only") << QByteArray("20190521143310") << base;
        QTest::newRow("month 13") << QByteArray("2019:13:21 14:33:10") << QDateTime();
        QTest::newRow("too short") << QByteArray("2019:05:21") << QDateTime();
        QTest::newRow("letters") << QByteArray("2019:05:2x 14:33:10") << QDateTime();
        QTest::newRow("empty") << QByteArray() << QDateTime();
    }
    void carvedDates()
    {
        QFETCH(QByteArray, text);
        QFETCH(QDateTime, expected);
        const uint64_t ft = RawFileSys::CarvedDateFromText(text);
        if (!expected.isValid()) {
            QCOMPARE(ft, uint64_t(0));
            return;
        }
        const QDateTime epoch(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);
        QCOMPARE(ft, uint64_t(epoch.msecsTo(expected)) * 10000u);
    }

    // The byte source behind the carving (a volume's window here): reads
    // count from the window's start, past its end come zeros, at or beyond
    // it and on an unreadable range a read fails with the buffer zeroed.
    void readsPastTheEndAreZeroFilledAndBeyondFail()
    {
        QByteArray disk(4096, 'd');
        disk.replace(512, 1000, QByteArray(1000, 'x'));
        ByteSourceCarveReader src(std::make_shared<ByteWindow>(std::make_shared<MemoryByteSource>(disk), 512, 1000));
        QCOMPARE(src.SourceBytes(0), uint64_t(1000));
        QByteArray buf(1024, 'q');
        QVERIFY(src.ReadUnits(0, 1, 1, buf.data(), 1024));
        QCOMPARE(buf.left(488), QByteArray(488, 'x'));
        QCOMPARE(buf.mid(488), QByteArray(536, '\0'));
        QVERIFY(!src.ReadUnits(0, 1, 2, buf.data(), 512));
        QVERIFY(!src.ReadUnits(0, 8, UINT64_MAX / 1000, buf.data(), 512));

        // A window that claims more than its disk holds: the missing part
        // cannot be read.
        ByteSourceCarveReader damaged(std::make_shared<ByteWindow>(std::make_shared<MemoryByteSource>(disk), 3584, 2048));
        buf.fill('q');
        QVERIFY(!damaged.ReadUnits(0, 1, 0, buf.data(), 1024));
        QCOMPARE(buf, QByteArray(1024, '\0'));
    }
};

QTEST_GUILESS_MAIN(TestCarvingContract)
#include "tst_carving_contract.moc"
