// JPEG, PNG and MNG size finders on pictures made by ImageMagick and
// exiftool, and on small crafted files that show the edge cases.
#include "CarvingTestUtil.h"

#include "platform/Endian.h"
#include "tests/support/FakeSources.h"

namespace tst_carving_pictures {

using namespace CarveTest;

namespace {

enum Kind { Jpeg, Jpeg250, Png, Mng };

uint8_t RunFinder(RawFileSys& fs, Kind kind, Hit& hit, int64_t block)
{
    switch (kind) {
    case Jpeg: return fs.FindEndOfJpeg(&hit.rec, 0, block, &hit.skip);
    case Jpeg250: return fs.FindEndOfJpegType250(&hit.rec, 0, block, &hit.skip);
    case Png: return fs.FindEndOfPng(&hit.rec, 0, block);
    case Mng: return fs.FindEndOfMng(&hit.rec, 0, block);
    }
    return 0;
}

QByteArray Segment(uint8_t marker, const QByteArray& body)
{
    QByteArray s;
    s.append(char(0xFF)).append(char(marker));
    const int len = body.size() + 2;
    s.append(char(len >> 8)).append(char(len & 0xFF));
    return s + body;
}

// A frame header of the coding process `marker` (0xC0 baseline).
QByteArray Sof(uint8_t marker, int width, int height)
{
    QByteArray b;
    b.append(char(8)).append(char(height >> 8)).append(char(height)).append(char(width >> 8)).append(char(width));
    b.append(char(1)).append(QByteArray(3, '\1'));
    return Segment(marker, b);
}

QByteArray Sof0(int width, int height) { return Sof(0xC0, width, height); }

// A JPEG of the given total length: start marker, segments, scan data
// without FF bytes, end marker.
QByteArray BuildJpeg(const QByteArray& head, int total)
{
    QByteArray j = QByteArray("\xFF\xD8", 2) + head + Segment(0xDA, QByteArray(10, '\0'));
    const int fill = total - j.size() - 2;
    j.append(QByteArray(fill, '\x55'));
    j.append("\xFF\xD9", 2);
    return j;
}

QByteArray PngChunk(const char* type, const QByteArray& data)
{
    QByteArray c(4, '\0');
    platform::StoreBE32(c.data(), uint32_t(data.size()));
    c.append(type, 4).append(data).append(QByteArray(4, '\x11')); // CRC is not checked
    return c;
}

QByteArray Ihdr(int w, int h)
{
    QByteArray d(13, '\0');
    platform::StoreBE32(d.data(), uint32_t(w));
    platform::StoreBE32(d.data() + 4, uint32_t(h));
    d[8] = 8;
    d[9] = 2;
    return PngChunk("IHDR", d);
}

// The Exif photo of the samples, behind a JFIF segment or (the segment
// taken out) with its Exif segment right after the start marker.
QByteArray Photo(bool exifFirst)
{
    const QByteArray data = MediaFile(QStringLiteral("photo1.jpg"));
    if (!exifFirst || !data.startsWith(QByteArray("\xFF\xD8\xFF\xE0", 4)))
        return data;
    const int jfif = (uchar(data[4]) << 8) | uchar(data[5]);
    return data.left(2) + data.mid(4 + jfif);
}

const QByteArray kPngSig("\x89PNG\r\n\x1a\n", 8);

} // namespace

class TestCarvingPictures : public QObject {
    Q_OBJECT
private slots:
    void init() { gApp.strRawFoundName.clear(); gApp.bStopScan = 0; }

    // Real pictures at aligned places, with 512-byte and 4 KiB units, and
    // as the last bytes of the source: the finder's length is the file's.
    void realFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("factor");
        QTest::addColumn<bool>("atEnd");
        const struct { const char* f; Kind k; } files[] = {
            {"photo1.jpg", Jpeg}, {"photo2.jpg", Jpeg}, {"photo3.jpg", Jpeg}, {"photo4.jpg", Jpeg},
            {"image1.png", Png}, {"image2.png", Png}, {"anim1.mng", Mng},
        };
        for (const auto& f : files) {
            QTest::addRow("%s 512", f.f) << f.f << int(f.k) << 1u << false;
            QTest::addRow("%s 4096", f.f) << f.f << int(f.k) << 8u << false;
            QTest::addRow("%s last sector", f.f) << f.f << int(f.k) << 1u << true;
        }
    }
    void realFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(uint, factor);
        QFETCH(bool, atEnd);
        const QByteArray data = MediaFile(file);
        QVERIFY2(!data.isEmpty(), qPrintable(file));
        const int U = int(512 * factor);
        const int block = 5;
        QByteArray image = RandomBytes(block * U + data.size() + (atEnd ? 0 : 3 * U), 77);
        Place(image, qint64(block) * U, data);
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorGeometry(factor);
        fs.SetSectorReader(&src);
        Hit hit;
        QCOMPARE(RunFinder(fs, Kind(kind), hit, block), uint8_t(1));
        QCOMPARE(Val(hit.rec.nSize), qint64(data.size()));
        if (kind == Jpeg)
            QCOMPARE(hit.skip, uint8_t(1));
    }

    void jpegExifNameDateAndThumbnail()
    {
        const QByteArray data = MediaFile(QStringLiteral("photo1.jpg"));
        QVERIFY(!data.isEmpty());
        const auto thumb = AgTest::Run(QStringLiteral("exiftool"),
                                       {QStringLiteral("-b"), QStringLiteral("-ThumbnailImage"),
                                        AgTest::FixtureDir() + QStringLiteral("/carving-media/photo1.jpg")});
        QCOMPARE(thumb.exitCode, 0);
        QVERIFY(thumb.out.size() > 100);
        QByteArray image = RandomBytes(4 * 512 + data.size(), 1);
        Place(image, 4 * 512, data);
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        QCOMPARE(fs.FindEndOfJpeg(&hit.rec, 0, 4, &hit.skip), uint8_t(1));
        QCOMPARE(data.mid(int(hit.frag.dwOffset0), int(hit.frag.dwLength0)), thumb.out);
        QCOMPARE(gApp.strRawFoundName, QStringLiteral("Canon PowerShot S95 -320x240-4"));
        const QDateTime epoch(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);
        const QDateTime shot(QDate(2019, 5, 21), QTime(17, 33, 10), Qt::UTC);
        QCOMPARE(Val(hit.rec.ftDate), uint64_t(epoch.msecsTo(shot)) * 10000u);
    }

    // Crafted JPEGs: start forms, marker walks and the end search.
    void jpegCrafted_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("size"); // 0: rejected
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("covers"); // the skip mark: its end marker was found
        const QByteArray app0 = Segment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
        const QByteArray dqt = Segment(0xDB, QByteArray(65, '\1'));
        const QByteArray dht = Segment(0xC4, QByteArray(30, '\2'));
        QTest::newRow("JFIF 640x480")
            << BuildJpeg(app0 + dqt + Sof0(640, 480) + dht, 20002) << int(Jpeg) << qint64(20002)
            << "640x480-3" << true;
        QTest::newRow("tables first") << BuildJpeg(dqt + Sof0(100, 50) + dht, 3000) << int(Jpeg) << qint64(3000)
                                      << "100x50-3" << true;
        // COM first, then a reserved marker at 3000: the walk ends one byte
        // after it, and the run is not the file's own.
        QByteArray com = QByteArray("\xFF\xD8", 2) + Segment(0xFE, QByteArray(2990, 'c'));
        QCOMPARE(com.size(), 2996);
        com += Segment(0xFE, QByteArray(0, 'c')); // 4 bytes: 3000
        com += QByteArray("\xFF\xF0\x00\x11", 4) + QByteArray(100, '\0');
        QTest::newRow("a reserved marker ends the walk") << com << int(Jpeg) << qint64(3001) << QString() << false;
        // Frame headers of the other coding processes, the arithmetic-coding
        // table and every application segment are stepped over to the end
        // marker (a phone's APP10, the smallest arithmetic-coded picture).
        const QByteArray dac = Segment(0xCC, QByteArray(2, '\x10'));
        QTest::newRow("extended, SOF1") << BuildJpeg(app0 + dqt + Sof(0xC1, 320, 200) + dht, 2500) << int(Jpeg)
                                        << qint64(2500) << "320x200-3" << true;
        QTest::newRow("arithmetic, SOF9 and DAC") << BuildJpeg(dqt + Sof(0xC9, 1, 1) + dac, 107) << int(Jpeg)
                                                  << qint64(107) << "1x1-3" << true;
        QTest::newRow("differential lossless, SOF15") << BuildJpeg(app0 + Sof(0xCF, 64, 64) + dht, 900) << int(Jpeg)
                                         << qint64(900) << "64x64-3" << true;
        QTest::newRow("APP10 and APP15") << BuildJpeg(app0 + Segment(0xEA, QByteArray("AROT\0\0", 6) + QByteArray(1000, 'r'))
                                                          + Segment(0xEF, QByteArray(40, 'f')) + dqt + Sof0(48, 32) + dht,
                                                      6000)
                                         << int(Jpeg) << qint64(6000) << "48x32-3" << true;
        QByteArray sizes0 = BuildJpeg(app0 + Sof0(10000, 20) + dht, 4000);
        QTest::newRow("width 10000 left out") << sizes0 << int(Jpeg) << qint64(4000) << QString() << true;
        QTest::newRow("not a jpeg start") << QByteArray("\xFF\xD8\xFF\x01xxxxxxxx", 12) << int(Jpeg) << qint64(0)
                                          << QString() << false;
        // A CASIO Exif picture belongs to the other JPEG type.
        QByteArray exif("Exif\0\0II*\0\x08\0\0\0", 14);
        QByteArray ifd(2, '\0');
        platform::StoreLE16(ifd.data(), 1);
        QByteArray entry(12, '\0');
        platform::StoreLE16(entry.data(), 271);
        platform::StoreLE16(entry.data() + 2, 2);
        platform::StoreLE32(entry.data() + 4, 12);
        platform::StoreLE32(entry.data() + 8, 26);
        exif += ifd + entry + QByteArray(4, '\0') + QByteArray("CASIO COMP.\0", 12);
        const QByteArray casio = BuildJpeg(Segment(0xE1, exif) + dqt + Sof0(64, 64) + dht, 5000);
        const QByteArray& casioFile = casio;
        QTest::newRow("CASIO refused by 14") << casioFile << int(Jpeg) << qint64(0) << QString() << false;
        QTest::newRow("CASIO taken by 250") << casioFile << int(Jpeg250) << qint64(5000)
                                            << "CASIO COMP. -64x64-3" << true;
        QTest::newRow("plain refused by 250") << BuildJpeg(app0 + Sof0(8, 8), 600) << int(Jpeg250) << qint64(0)
                                              << QString() << false;
        // Segments of length 0 advance two bytes at a time and end at the
        // first byte that is no marker.
        QByteArray zeros = QByteArray("\xFF\xD8\xFF\xE0\x00\x10", 6) + QByteArray(14, 'j');
        for (int i = 0; i < 200; ++i)
            zeros += QByteArray("\xFF\xE2\x00\x02", 4);
        zeros += "zz";
        QTest::newRow("chain of empty segments") << zeros << int(Jpeg) << qint64(zeros.size() - 1) << QString()
                                                 << false;
    }
    void jpegCrafted()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, kind);
        QFETCH(qint64, size);
        QFETCH(QString, name);
        QFETCH(bool, covers);
        QByteArray image = RandomBytes(3 * 512, 5) + file + RandomBytes(4096, 6);
        // Keep random bytes from forming an end marker right behind the file.
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        const uint8_t accepted = RunFinder(fs, Kind(kind), hit, 3);
        QCOMPARE(accepted, uint8_t(size > 0 ? 1 : 0));
        QCOMPARE(Val(hit.rec.nSize), size);
        if (size > 0)
            QCOMPARE(gApp.strRawFoundName, name);
        QCOMPARE(hit.skip, uint8_t(covers ? 1 : 0));
    }

    // A scan whose end marker never comes stops where the source ends, and
    // the run is searched for other files.
    void jpegWithoutEndStopsAtSourceEnd()
    {
        QByteArray file = QByteArray("\xFF\xD8", 2) + Segment(0xDB, QByteArray(65, '\1')) + Sof0(8, 8)
                          + Segment(0xDA, QByteArray(10, '\0'));
        QByteArray image = QByteArray(512, '\0') + file + QByteArray(3 * 1048576 + 100, '\x12');
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        QCOMPARE(fs.FindEndOfJpeg(&hit.rec, 0, 1, &hit.skip), uint8_t(1));
        QCOMPARE(Val(hit.rec.nSize), qint64(image.size() - 512));
        QCOMPARE(hit.skip, uint8_t(0));
    }

    // A photo on a damaged card with an unreadable block (4 KiB) at several
    // distances behind its start: every byte read before the block counts,
    // so the photo is whole unless the block lies in it, and then it is cut
    // where the block begins. The carved bytes can all be read and are the
    // photo's. The photo as the camera wrote it (Exif right after the start
    // marker) and behind a JFIF segment.
    void jpegBeforeAnUnreadableBlock_data()
    {
        QTest::addColumn<bool>("exifFirst");
        QTest::addColumn<int>("badAt"); // offset in the photo, a whole unit
        QTest::addColumn<bool>("whole");
        for (const bool exifFirst : {false, true}) {
            const QByteArray data = Photo(exifFirst);
            QVERIFY(data.size() > 10000);
            const char* form = exifFirst ? "Exif first" : "JFIF, Exif";
            const int size = data.size(), lastUnit = (size - 1) / 512 * 512, end = lastUnit + 512;
            // The unit of the scan header holds its marker heads whole; the
            // unit behind it is the first of the scan data.
            const int scan = data.lastIndexOf(QByteArray("\xFF\xDA", 2));
            QVERIFY(scan > 0 && scan % 512 < 500 && size - scan > 4 * 512);
            // The Exif segment (with its thumbnail) ends in the second unit.
            const int app1 = data.indexOf(QByteArray("\xFF\xE1", 2));
            QVERIFY(app1 > 0 && app1 < 512 && app1 + 2 + ((uchar(data[app1 + 2]) << 8) | uchar(data[app1 + 3])) > 512);
            QTest::addRow("%s: inside the Exif segment", form) << exifFirst << 512 << false;
            QTest::addRow("%s: unit after the scan header", form) << exifFirst << (scan / 512 + 1) * 512 << false;
            QTest::addRow("%s: inside the scan data", form) << exifFirst << 8 * 512 << false;
            QTest::addRow("%s: unit of the end marker", form) << exifFirst << lastUnit << false;
            QTest::addRow("%s: right after the end", form) << exifFirst << end << true;
            QTest::addRow("%s: 100 KiB after the end", form) << exifFirst << end + 100 * 1024 << true;
            QTest::addRow("%s: behind the first search chunk", form) << exifFirst << end + 2 * 1048576 << true;
        }
    }
    void jpegBeforeAnUnreadableBlock()
    {
        QFETCH(bool, exifFirst);
        QFETCH(int, badAt);
        QFETCH(bool, whole);
        const QByteArray data = Photo(exifFirst);
        const int start = 4 * 512;
        QByteArray image = RandomBytes(start, 3);
        Place(image, start, data);
        image += RandomBytes(3 * 1048576, 4);
        AgTest::BadRangeSource bad(image);
        bad.AddBadRange(uint64_t(start + badAt), uint64_t(start + badAt + 4096));
        ByteSourceCarveReader src(&bad);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        QCOMPARE(fs.FindEndOfJpeg(&hit.rec, 0, start / 512, &hit.skip), uint8_t(1));
        const int size = whole ? data.size() : badAt;
        QCOMPARE(Val(hit.rec.nSize), qint64(size));
        QCOMPARE(hit.skip, uint8_t(whole ? 1 : 0));
        QByteArray carved(size, '\0');
        QCOMPARE(bad.ReadAt(uint64_t(start), carved.data(), size_t(size)), int64_t(size));
        QCOMPARE(carved, data.left(size));
        // A photo whose maker cannot be read is not the CASIO type's.
        if (!whole)
            QCOMPARE(fs.FindEndOfJpegType250(&hit.rec, 0, start / 512, &hit.skip), uint8_t(0));
    }

    void pngCrafted_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("date");
        const QByteArray iend = PngChunk("IEND", QByteArray());
        const QByteArray one = kPngSig + Ihdr(800, 600) + PngChunk("IDAT", QByteArray(5000, 'd')) + iend;
        QTest::newRow("800x600 one IDAT") << one << int(Png) << qint64(5057) << "800x600-2" << QDateTime();
        QTest::newRow("three IDAT") << kPngSig + Ihdr(2, 2) + PngChunk("IDAT", QByteArray(10, 'a'))
                                           + PngChunk("IDAT", QByteArray(700, 'b')) + PngChunk("IDAT", QByteArray(3, 'c'))
                                           + iend
                                    << int(Png) << qint64(33 + 22 + 712 + 15 + 12) << "2x2-2" << QDateTime();
        // Chunks behind the data are followed to the end chunk.
        const QByteArray after = kPngSig + Ihdr(3, 3) + PngChunk("IDAT", QByteArray(40, 'a'))
                                 + PngChunk("tEXt", QByteArray("Comment\0late", 12)) + iend;
        QTest::newRow("tEXt after IDAT") << after << int(Png) << qint64(after.size()) << "3x3-2" << QDateTime();
        // The length field of this IDAT lies in the unit before its type.
        QByteArray pad = PngChunk("tEXt", QByteArray(512 - 8 - 25 - 12 + 4 - 8, 'p'));
        QByteArray split = kPngSig + Ihdr(4, 4) + pad;
        const int typeAt = split.size() + 4;
        split += PngChunk("IDAT", QByteArray(99, 'i')) + iend;
        QVERIFY2(typeAt % 512 < 4, qPrintable(QString::number(typeAt)));
        QTest::newRow("IDAT type at a unit start") << split << int(Png) << qint64(split.size()) << "4x4-2"
                                                   << QDateTime();
        const QByteArray dated = kPngSig + Ihdr(5, 5)
                                 + PngChunk("tEXt", QByteArray("CreationTime\0" "2020:01:02 03:04:05", 32))
                                 + PngChunk("tEXt", QByteArray("Source\0Cam/One", 14))
                                 + PngChunk("IDAT", QByteArray(20, 'x')) + iend;
        QTest::newRow("keywords") << dated << int(Png) << qint64(dated.size()) << "Cam/One-5x5-2"
                                  << QDateTime(QDate(2020, 1, 2), QTime(6, 4, 5), Qt::UTC);
        const QByteArray spaced = kPngSig + Ihdr(5, 5)
                                  + PngChunk("tEXt", QByteArray("Creation Time\0" "2020:01:02 03:04:05", 33))
                                  + PngChunk("IDAT", QByteArray(20, 'x')) + iend;
        QTest::newRow("standard keyword gives no date") << spaced << int(Png) << qint64(spaced.size()) << "5x5-2"
                                                        << QDateTime();
        QByteArray huge = kPngSig + Ihdr(5, 5);
        QByteArray h(4, '\0');
        platform::StoreBE32(h.data(), 0x7FFFFFF0u);
        huge += h + "IDAT" + QByteArray(64, 'x');
        QTest::newRow("IDAT length past the source") << huge << int(Png) << qint64(0) << QString() << QDateTime();
        const QByteArray mng = QByteArray("\x8AMNG\r\n\x1a\n", 8) + PngChunk("MHDR", QByteArray(28, '\0'))
                               + Ihdr(6, 6) + PngChunk("IDAT", QByteArray(30, 'm')) + iend + Ihdr(6, 6)
                               + PngChunk("IDAT", QByteArray(30, 'n')) + iend + PngChunk("MEND", QByteArray());
        QTest::newRow("MNG to its end chunk") << mng << int(Mng) << qint64(mng.size()) << "6x6-2" << QDateTime();
        QTest::newRow("PNG finder refuses MNG") << mng << int(Png) << qint64(0) << QString() << QDateTime();
    }
    void pngCrafted()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, kind);
        QFETCH(qint64, size);
        QFETCH(QString, name);
        QFETCH(QDateTime, date);
        QByteArray image = RandomBytes(2 * 512, 9) + file + RandomBytes(2048, 10);
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        QCOMPARE(RunFinder(fs, Kind(kind), hit, 2), uint8_t(size > 0 ? 1 : 0));
        QCOMPARE(Val(hit.rec.nSize), qint64(size));
        if (size == 0)
            return;
        QCOMPARE(Val(hit.frag.dwLength0), uint32_t(size));
        QCOMPARE(gApp.strRawFoundName, name);
        const QDateTime epoch(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);
        QCOMPARE(Val(hit.rec.ftDate), date.isValid() ? uint64_t(epoch.msecsTo(date)) * 10000u : uint64_t(0));
    }

    void pngWithoutImageDataIsRejected()
    {
        // 10 MiB of metadata and no IDAT: the search gives up.
        QByteArray file = kPngSig + Ihdr(5, 5) + QByteArray(10 * 1048576 + 600, 'q');
        ByteSourceCarveReader src(file);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        QCOMPARE(fs.FindEndOfPng(&hit.rec, 0, 0), uint8_t(0));
        QCOMPARE(Val(hit.rec.nSize), qint64(0));
    }

    void stopFlagEndsTheSearch()
    {
        QByteArray file = kPngSig + Ihdr(5, 5) + PngChunk("IDAT", QByteArray(20, 'x'));
        ByteSourceCarveReader src(file);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        gApp.bStopScan = 1;
        Hit hit;
        QCOMPARE(fs.FindEndOfPng(&hit.rec, 0, 0), uint8_t(0));
        gApp.bStopScan = 0;
    }

    void failedFirstReadRejects()
    {
        ByteSourceCarveReader src(QByteArray(512, '\0'));
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        QCOMPARE(fs.FindEndOfJpeg(&hit.rec, 0, 7, &hit.skip), uint8_t(0));
        QCOMPARE(Val(hit.rec.nSize), qint64(0));
        QCOMPARE(fs.FindEndOfPng(&hit.rec, 0, 7), uint8_t(0));
    }
};

} // namespace tst_carving_pictures

QTEST_GUILESS_MAIN(tst_carving_pictures::TestCarvingPictures)
#include "tst_carving_pictures.moc"
