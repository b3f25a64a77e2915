// The finder contract: user-type sizes, durations, geometry, carved dates,
// and reads that stay inside the source whatever a file claims.
#include "CarvingTestUtil.h"

#include "platform/Endian.h"

#include <algorithm>

namespace tst_carving_contract {

using namespace CarveTest;

namespace {

// Counts what the finders ask of the source.
class CountingSource : public ByteSourceCarveReader {
public:
    explicit CountingSource(const QByteArray& bytes) : ByteSourceCarveReader(bytes) {}
    // Records each request before the base class answers it, so a read that fails or runs past the
    // end counts with the full size asked for, not with what was delivered.
    bool ReadUnits(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes) override
    {
        largestRequest = std::max<uint64_t>(largestRequest, bytes);
        bytesAsked += bytes;
        return ByteSourceCarveReader::ReadUnits(drive, factor, unit, buffer, bytes);
    }
    // The largest single request shows a buffer sized from a claimed length; the running sum below
    // it shows a long scan made of small reads.
    uint64_t largestRequest = 0;
    uint64_t bytesAsked = 0;
};

// Builds a box of a big-endian 32-bit size, a four-character type and the body. The size counts
// its own eight header bytes, so a body of 100 bytes gives 108. A nonzero claimed value replaces
// the true size, while the body stays as short as it is.
QByteArray Box(const char* type, const QByteArray& body, uint32_t claimed = 0)
{
    QByteArray a(4, '\0');
    platform::StoreBE32(a.data(), claimed ? claimed : uint32_t(body.size() + 8));
    return a + QByteArray(type, 4) + body;
}

// Builds a JPEG marker segment. The big-endian length counts its own two bytes but not the marker,
// so a body of 65 bytes gives 67. A claimed value of 0 means the true length.
QByteArray Segment(uint8_t marker, const QByteArray& body, uint16_t claimed = 0)
{
    QByteArray s(4, '\0');
    s[0] = char(0xFF);
    s[1] = char(marker);
    platform::StoreBE16(s.data() + 2, claimed ? claimed : uint16_t(body.size() + 2));
    return s + body;
}

// The test rows carry these values as int, so the enum need not be registered as a meta type for a
// data column.
enum Finder { Mov, Mp4, Jpeg, Png };

} // namespace

class TestCarvingContract : public QObject {
    Q_OBJECT
private slots:
    void durations_data()
    {
        QTest::addColumn<uint>("seconds");
        QTest::addColumn<QString>("text");
        // Zero seconds gives an empty text, not "00:00:00".
        QTest::newRow("zero") << 0u << QString();
        QTest::newRow("59") << 59u << "00:00:59";
        // 3725 is 1 * 3600 + 2 * 60 + 5.
        QTest::newRow("3725") << 3725u << "01:02:05";
        QTest::newRow("36005") << 36005u << "10:00:05";
        QTest::newRow("36000") << 36000u << "10:00:00";
        // The hours are not cut to two digits and do not roll over into days.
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
        // 4194305 * 1024 is 4294968320, which is 1024 more than 32 bits can count. A product taken
        // in 32 bits would come out as 1024.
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
        // The fragment length has 32 bits and keeps only the low half of the size: 1024 in the
        // last row, while nSize holds the whole value.
        QCOMPARE(Val(hit.frag.dwLength0), uint32_t(uint64_t(size)));
    }

    // The video state is first set to values that differ from the expected ones, so the checks
    // prove a reset. A factor of 0 is taken as 1, which keeps the unit size from becoming zero.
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

    // These details live in gApp and outlast a RawFileSys, so a new one has to clear what an
    // earlier hit left there.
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
        // The expected moment is three hours later than the clock time in the text: 14:33:10 there
        // stands for 17:33:10 in UTC.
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
        // An invalid QDateTime marks the rows whose text must be refused, and refusal is reported
        // as 0.
        if (!expected.isValid()) {
            QCOMPARE(ft, uint64_t(0));
            return;
        }
        // The result counts 100-nanosecond steps from the start of 1601, and one millisecond holds
        // 10000 of them.
        const QDateTime epoch(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);
        QCOMPARE(ft, uint64_t(epoch.msecsTo(expected)) * 10000u);
    }

    // A length field that claims far more than the source holds: the finder
    // reads and scans only what the source has (no request larger than the
    // source, little read in all) and measures the file as before.
    void claimsBeyondTheSource_data()
    {
        QTest::addColumn<int>("finder");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("size"); // from the hit; -1: to the end of the source; 0: rejected
        QByteArray mvhd(100, '\0');
        // The time scale stands at byte 12 of the body and the duration at byte 16: 125000 / 1000
        // gives the 125 seconds looked for in the found name.
        platform::StoreBE32(mvhd.data() + 12, 1000);
        platform::StoreBE32(mvhd.data() + 16, 125000);
        const QByteArray qt = Box("ftyp", QByteArray("qt  \0\0\2\0qt  ", 12));
        const QByteArray movHead = qt + Box("mdat", QByteArray(30, '\0'));
        const uint32_t claim = 500u << 20;
        // The claimed size is believed for the measurement although it is not read: the 58 bytes
        // of the two leading boxes plus 524288000 give 524288058.
        QTest::newRow("MOV index of 500 MiB") << int(Mov) << movHead + Box("moov", Box("mvhd", mvhd), claim)
                                              << qint64(movHead.size()) + claim;
        const QByteArray iso = Box("ftyp", QByteArray("isom\0\0\2\0isomiso2avc1", 20));
        const QByteArray mp4Head = iso + Box("moov", Box("mvhd", mvhd));
        QTest::newRow("MP4 data of 4 GiB") << int(Mp4) << mp4Head + Box("mdat", QByteArray(64, '\0'), 0xFFFFFF00u)
                                           << qint64(mp4Head.size()) + 0xFFFFFF00LL;
        const QByteArray soi("\xFF\xD8", 2);
        QTest::newRow("JPEG Exif segment of 64 KiB") << int(Jpeg)
                                                     << soi + Segment(0xE1, QByteArray("Exif\0\0", 6), 0xFFF0)
                                                     << qint64(-1);
        QTest::newRow("JPEG scan without its end") << int(Jpeg)
                                                   << soi + Segment(0xDB, QByteArray(65, '\1'))
                                                          + Segment(0xC0, QByteArray("\x08\0\x10\0\x10\x01\x01\x11\0", 9))
                                                          + Segment(0xDA, QByteArray(10, '\0'))
                                                   << qint64(-1);
        // A PNG chunk's length counts its data only.
        QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // The 13 header bytes describe 16 by 16 pixels; the four zero bytes after them stand where
        // the chunk's checksum belongs.
        png += QByteArray("\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0", 13) + QByteArray(4, '\0');
        QByteArray idat(4, '\0');
        platform::StoreBE32(idat.data(), 0x7FFFFFF0u);
        QTest::newRow("PNG data of 2 GiB") << int(Png) << png + idat + "IDAT" + QByteArray(64, '\0') << qint64(0);
    }
    void claimsBeyondTheSource()
    {
        QFETCH(int, finder);
        QFETCH(QByteArray, file);
        QFETCH(qint64, size);
        // The hit at unit 1 of a source of a few units; the rest is filler
        // without markers.
        const QByteArray image = QByteArray(512, '\0') + file + QByteArray(3000, '\x11');
        CountingSource src(image);
        RawFileSys fs;
        // The reader has to be set before a finder runs. The source is declared before fs and so
        // outlives it.
        fs.SetSectorReader(&src);
        Hit hit;
        uint8_t found = 0;
        switch (finder) {
        case Mov: found = fs.FindEndOfMov(&hit.rec, 0, 1, 0, 0, &hit.skip); break;
        case Mp4: found = fs.FindEndOfMp4(&hit.rec, 0, 1, 0, 0); break;
        case Jpeg: found = fs.FindEndOfJpeg(&hit.rec, 0, 1, &hit.skip); break;
        case Png: found = fs.FindEndOfPng(&hit.rec, 0, 1); break;
        }
        // The source is rounded up to whole units, since finders read in units. The MOV row has
        // 3686 bytes, which gives 8 units or 4096 bytes, so its requests may add up to 65536 bytes
        // at most.
        const uint64_t sourceUnits = (uint64_t(image.size()) + 511) / 512 * 512;
        QVERIFY2(src.largestRequest <= sourceUnits, qPrintable(QString::number(src.largestRequest)));
        QVERIFY2(src.bytesAsked <= 16 * sourceUnits, qPrintable(QString::number(src.bytesAsked)));
        // Only a size of 0 stands for rejection; -1 is a hit as well, and its size is checked
        // below.
        QCOMPARE(found, uint8_t(size != 0 ? 1 : 0));
        if (size == -1)
            QCOMPARE(Val(hit.rec.nSize), qint64(image.size() - 512));
        else if (size > 0)
            QCOMPARE(Val(hit.rec.nSize), size);
        if (finder == Mov)
            QVERIFY2(gApp.strRawFoundName.contains(QStringLiteral("125 sec")), qPrintable(gApp.strRawFoundName));
    }

    // The byte source behind the carving (a volume's window here): reads
    // count from the window's start, past its end come zeros, at or beyond
    // it and on an unreadable range a read fails with the buffer zeroed.
    void readsPastTheEndAreZeroFilledAndBeyondFail()
    {
        // The window covers disk bytes 512 to 1511, which hold 'x'. A 'd' in the buffer would show
        // a read from outside the window.
        QByteArray disk(4096, 'd');
        disk.replace(512, 1000, QByteArray(1000, 'x'));
        ByteSourceCarveReader src(std::make_shared<ByteWindow>(std::make_shared<MemoryByteSource>(disk), 512, 1000));
        QCOMPARE(src.SourceBytes(0), uint64_t(1000));
        QByteArray buf(1024, 'q');
        // Unit 1 starts at window byte 512, so 488 bytes of the window are left and the other 536
        // of the 1024 are filled with zeros.
        QVERIFY(src.ReadUnits(0, 1, 1, buf.data(), 1024));
        QCOMPARE(buf.left(488), QByteArray(488, 'x'));
        QCOMPARE(buf.mid(488), QByteArray(536, '\0'));
        // Unit 2 starts at byte 1024, beyond the 1000 bytes of the window.
        QVERIFY(!src.ReadUnits(0, 1, 2, buf.data(), 512));
        // With 4096 bytes to a unit this position does not fit into 64 bits. It must fail and not
        // wrap round to a place inside the window.
        QVERIFY(!src.ReadUnits(0, 8, UINT64_MAX / 1000, buf.data(), 512));

        // A window that claims more than its disk holds: the missing part
        // cannot be read.
        ByteSourceCarveReader damaged(std::make_shared<ByteWindow>(std::make_shared<MemoryByteSource>(disk), 3584, 2048));
        buf.fill('q');
        QVERIFY(!damaged.ReadUnits(0, 1, 0, buf.data(), 1024));
        // The disk still holds the first 512 of these bytes, yet a failed read leaves no part of
        // them in the buffer.
        QCOMPARE(buf, QByteArray(1024, '\0'));
    }
};

} // namespace tst_carving_contract

QTEST_GUILESS_MAIN(tst_carving_contract::TestCarvingContract)
#include "tst_carving_contract.moc"
