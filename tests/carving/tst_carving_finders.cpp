// Size finders of TIFF pictures, camera raw files, other pictures and audio,
// run through the signature dispatch with the built file-type database: each
// sample file (made by ImageMagick and ffmpeg, or by the test-side writer of
// raw containers) placed in a pseudo-random source is recognised by the
// right type and measured to its exact length, with the name and date its
// metadata gives. Damaged structures end the walks without reading past the
// source.
#include "CarvingDispatchUtil.h"

#include "recovery/carving/FileTypeRecord.h"
#include "recovery/carving/SignatureLookup.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "tests/support/FileTypesForTests.h"
#include "platform/Endian.h"

#include <QDateTime>

namespace tst_carving_finders {

using namespace CarveTest;

namespace {

constexpr int kHitUnit = kCarveHitUnit;

QByteArray Sample(const QString& name)
{
    QFile f(AgTest::FixtureDir() + QStringLiteral("/carving-finders/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// The stored date of a carved file: FILETIME of the text plus three hours.
uint64_t ShiftedDate(const char* text)
{
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return RawFileSys::FileTimeFromParts(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                         t.time().minute(), t.time().second())
           + kCarvedDateShift;
}

struct Source {
    QByteArray image;
    ByteSourceCarveReader reader;
    RawFileSys fs;
    explicit Source(const QByteArray& bytes) : image(bytes), reader(image)
    {
        fs.SetSectorReader(&reader);
        fs.SetSectorGeometry(1);
    }
};

QByteArray Embed(const QByteArray& file, int tailBytes = 8192) { return EmbedAtHitUnit(file, tailBytes, 11); }

} // namespace

class TestCarvingFinders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing()); }
    void init() { gApp.bStopScan = 0; }
    void cleanupTestCase() { FreeFileTypeLists(); }

    // Every sample comes out whole under the right type, named from its data.
    void wholeFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date"); // empty: not checked
        QTest::newRow("gif") << "still.gif" << "GIF" << "120x80-4" << "";
        QTest::newRow("animated gif") << "animated.gif" << "GIF" << "40x30-4" << "";
        QTest::newRow("psd") << "picture.psd" << "PSD" << "" << "";
        QTest::newRow("pgm, 16-bit samples") << "picture.pgm" << "PGM" << "64x48-4" << "";
        QTest::newRow("ppm, 16-bit samples") << "picture.ppm" << "PPM" << "64x48-4" << "";
        QTest::newRow("bmp") << "picture.bmp" << "BMP" << "50x30-4" << "";
        QTest::newRow("tiff little-endian") << "picture-le.tif" << "TIFF" << "ScanStation-96x64-4"
                                            << "2015-06-01 12:30:45";
        QTest::newRow("tiff big-endian") << "picture-be.tif" << "TIFF" << "96x64-4" << "";
        QTest::newRow("psp") << "picture.psp" << "PSP" << "" << "";
        QTest::newRow("flc") << "anim.flc" << "FLC" << "" << "";
        QTest::newRow("mp3, ID3v2 and ID3v1") << "song-id3.mp3" << "MP3" << "Tone Song-00-00-40-4" << "";
        QTest::newRow("mp3, bare frames") << "song-bare.mp3" << "MP3" << "" << "";
        QTest::newRow("mp3, variable rate with its Xing length") << "song-vbr.mp3" << "MP3" << "Vbr-4" << "";
        // Short songs behind ID3v2 tags (four seconds, under 64 KiB).
        QTest::newRow("short mp3, ID3v2.3") << "short-id3v23.mp3" << "MP3" << "00-00-04-4" << "";
        QTest::newRow("short mp3, ID3v2.4 and ID3v1") << "short-id3v24-v1.mp3" << "MP3" << "Short Four-00-00-04-4"
                                                      << "";
        QTest::newRow("short mp3, ID3v2.3 with a picture") << "short-cover.mp3" << "MP3" << "00-00-04-4" << "";
        QTest::newRow("short mp3, ID3v2.3 with padding") << "short-padded.mp3" << "MP3" << "00-00-04-4" << "";
        QTest::newRow("ogg vorbis") << "song.ogg" << "OGG" << "" << "";
        QTest::newRow("opus") << "song.opus" << "OPUS" << "" << "";
        QTest::newRow("wav") << "chime.wav" << "WAV" << "Chime00-00-02-4" << "";
        QTest::newRow("aiff") << "chime.aiff" << "AIFF" << "" << "";
        QTest::newRow("sun audio") << "chime.au" << "AU" << "" << "";
        QTest::newRow("realmedia") << "indexed.rm" << "RM" << "01-02-05-4" << "";
        QTest::newRow("realaudio") << "sound.ra" << "RA" << "" << "";
        QTest::newRow("rps2") << "sound.rps" << "RPS" << "" << "";
        QTest::newRow("aac in ADTS frames") << "song.aac" << "AAC" << "" << "";
        QTest::newRow("midi, last track name") << "song.mid" << "MIDI" << "Bass-4" << "";
        QTest::newRow("nef") << "camera.nef" << "NEF" << "NIKON CORPORATION NIKON D90-40x25-4"
                             << "2012-10-05 09:15:00";
        QTest::newRow("pef") << "camera.pef" << "PEF" << "PENTAX K-5-4928x3264-4" << "2012-10-05 09:15:00";
        QTest::newRow("orf") << "camera.orf" << "ORF" << "OLYMPUS IMAGING CORP. E-M10-50x25-4" << "";
        QTest::newRow("rw2") << "camera.rw2" << "RW2" << "Panasonic DMC-G1-64x40-4" << "";
        QTest::newRow("erf") << "camera.erf" << "ERF" << "EPSON R-D1-4" << "2012-10-05 09:15:00";
        QTest::newRow("mef") << "camera.mef" << "MEF" << "Mamiya ZD-80x20-4" << "";
        QTest::newRow("sr2") << "camera.sr2" << "SR2" << "SONY DSC-R1-30x70-4" << "";
        QTest::newRow("srf") << "camera.srf" << "SRF" << "SONY DSC-F828-60x30-4" << "";
        QTest::newRow("arw") << "camera.arw" << "ARW" << "SONY DSLR-A100-46x50-4" << "";
        QTest::newRow("dng little-endian") << "camera-le.dng" << "DNG" << "Canon EOS 350D-4" << "2012-10-05 09:15:00";
        QTest::newRow("dng big-endian") << "camera-be.dng" << "DNG" << "Canon EOS 350D-4" << "";
        QTest::newRow("srw") << "camera.srw" << "SRW" << "SAMSUNG NX10-40x50-4" << "";
        QTest::newRow("cr2") << "camera.cr2" << "CR2" << "Canon Canon EOS 5D Mk2-5616x3744-4" << "2012-10-05 09:15:00";
        QTest::newRow("kodak tiff raw") << "camera.dcr" << "DCR" << "" << "";
        QTest::newRow("leaf") << "camera.mos" << "MOS" << "70x40-4" << "";
        QTest::newRow("mrw") << "camera.mrw" << "MRW" << "16x8-4" << "";
        QTest::newRow("raf") << "camera.raf" << "RAF" << "FUJIFILM X-Pro1-4" << "2012-10-05 09:15:00";
    }
    void wholeFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, date);
        const QByteArray data = Sample(file);
        QVERIFY2(!data.isEmpty(), qPrintable(file));
        const DispatchResult r = Dispatch(Embed(data), kHitUnit);
        QVERIFY(r.hit);
        QCOMPARE(r.label, label);
        QCOMPARE(Val(r.rec.nSize), qint64(data.size()));
        QCOMPARE(r.name, name);
        if (!date.isEmpty())
            QCOMPARE(Val(r.rec.ftDate), ShiftedDate(date.toLatin1().constData()));
    }

    // An Ogg file is its pages up to the last one whose checksum holds; it
    // covers its run (the skip mark) only when its streams had their last
    // pages.
    void oggPages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("pages");   // whole pages the carved file keeps, -1: all, -3: all of both links
        QTest::addColumn<bool>("covers");
        QTest::newRow("vorbis, whole") << "song.ogg" << "none" << -1 << true;
        QTest::newRow("opus, whole") << "song.opus" << "none" << -1 << true;
        QTest::newRow("vorbis cut before its last page") << "song.ogg" << "drop-last" << -2 << false;
        QTest::newRow("vorbis cut inside its last page") << "song.ogg" << "cut-in-last" << -2 << false;
        QTest::newRow("a page whose checksum fails") << "song.ogg" << "bad-third" << 2 << false;
        QTest::newRow("another file's first page behind a cut stream") << "song.ogg" << "opus-behind" << -2 << false;
        QTest::newRow("a chained stream's next link") << "song.ogg" << "chained" << -3 << true;
    }
    void oggPages()
    {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(int, pages);
        QFETCH(bool, covers);
        QByteArray data = Sample(file);
        QVERIFY(!data.isEmpty());
        QVector<int> starts;
        for (int p = 0; p + 27 <= data.size() && data.mid(p, 4) == "OggS";) {
            starts.append(p);
            const int n = uint8_t(data[p + 26]);
            int body = 0;
            for (int i = 0; i < n; ++i)
                body += uint8_t(data[p + 27 + i]);
            p += 27 + n + body;
        }
        QVERIFY(starts.size() > 3);
        starts.append(data.size());
        const int kept = pages == -1 ? starts.size() - 1 : pages == -2 ? starts.size() - 2 : pages;
        qint64 expected = pages == -3 ? 0 : starts[kept];
        if (damage == QLatin1String("drop-last"))
            data.truncate(starts[starts.size() - 2]);
        else if (damage == QLatin1String("cut-in-last"))
            data.truncate(starts[starts.size() - 2] + 40);
        else if (damage == QLatin1String("bad-third"))
            data[starts[2] + 60] = char(data[starts[2] + 60] ^ 0x20);
        else if (damage == QLatin1String("opus-behind"))
            data = data.left(starts[starts.size() - 2]) + Sample(QStringLiteral("song.opus"));
        else if (damage == QLatin1String("chained"))
            data += Sample(QStringLiteral("song.opus"));
        if (pages == -3)
            expected = data.size();
        // The bytes behind the file are those of a pseudo-random fill:
        // nothing at them reads as a page.
        const DispatchResult r = Dispatch(Embed(data), kHitUnit);
        QVERIFY(r.hit);
        QCOMPARE(Val(r.rec.nSize), expected);
        QCOMPARE(r.skip, uint8_t(covers ? 1 : 0));
    }

    // Types that have no record in the database are measured by their
    // finders directly: the camera containers of ISO boxes and ARRI.
    void containersOutsideTheDatabase()
    {
        for (const char* file : {"camera.cr3", "camera.ari"}) {
            const QByteArray data = Sample(QString::fromLatin1(file));
            QVERIFY(!data.isEmpty());
            Source s(Embed(data));
            Hit hit;
            gApp.strRawFoundName.clear();
            const bool cr3 = QByteArray(file).endsWith("cr3");
            const uint8_t ok = cr3 ? s.fs.FindEndOfCr3(&hit.rec, 0, kHitUnit) : s.fs.FindEndOfArriRaw(&hit.rec, 0, kHitUnit);
            QCOMPARE(ok, uint8_t(1));
            QCOMPARE(Val(hit.rec.nSize), qint64(data.size()));
            if (cr3) {
                QCOMPARE(gApp.strRawFoundName, QStringLiteral("Canon EOS R5 C-8192x5464-4"));
                // Unlike the TIFF-built raws, the date is stored unshifted.
                QCOMPARE(Val(hit.rec.ftDate), ShiftedDate("2012-10-05 09:15:00") - kCarvedDateShift);
                QVERIFY(hit.frag.dwOffset0 != 0 && hit.frag.dwLength0 != 0); // the preview
                QVERIFY(hit.frag.dwOffset1 != 0 && hit.frag.dwLength1 != 0); // the thumbnail
            } else {
                QCOMPARE(gApp.strRawFoundName, QStringLiteral("ALEXA-64x16-4"));
            }
        }
    }

    // A DivX movie shares its signature with the AVI type before it in the
    // database, so its finder is run directly: the index closes the file.
    void divxMovie()
    {
        const QByteArray data = Sample(QStringLiteral("divx.avi"));
        QVERIFY(data.size() > 1000);
        Source s(Embed(data));
        Hit hit;
        QCOMPARE(s.fs.FindEndOfDivx(&hit.rec, 0, kHitUnit), uint8_t(1));
        QCOMPARE(Val(hit.rec.nSize), qint64(data.size()));
        QByteArray other = data;
        other.replace(112, 4, "H264");
        Source t(Embed(other));
        Hit none;
        QCOMPARE(t.fs.FindEndOfDivx(&none.rec, 0, kHitUnit), uint8_t(0));
    }

    // Bitmap lengths from the header: the image size, the dimensions or the
    // file size field, at most 50 MiB.
    void bitmapHeaders_data()
    {
        QTest::addColumn<uint32_t>("fileSize");
        QTest::addColumn<int32_t>("height");
        QTest::addColumn<uint32_t>("imageSize");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<qint64>("size");
        QTest::newRow("image size field") << 0u << 100 << 30000u << true << qint64(30054);
        QTest::newRow("dimensions, no image size") << 0u << 100 << 0u << true << qint64(30054);
        QTest::newRow("file size field larger") << 40000u << 100 << 0u << true << qint64(40000);
        QTest::newRow("top-down rows") << 0u << -100 << 0u << true << qint64(30054);
        QTest::newRow("exactly 50 MiB") << 0u << 100 << 52428800u - 54 << true << qint64(52428800);
        QTest::newRow("one byte more") << 0u << 100 << 52428800u - 53 << false << qint64(0);
        QTest::newRow("product beyond 32 bits") << 0u << 0x40000000 << 0u << false << qint64(0);
    }
    void bitmapHeaders()
    {
        QFETCH(uint32_t, fileSize);
        QFETCH(int32_t, height);
        QFETCH(uint32_t, imageSize);
        QFETCH(bool, hit);
        QFETCH(qint64, size);
        uint8_t b[54] = {};
        b[0] = 'B';
        b[1] = 'M';
        platform::StoreLE32(b + 2, fileSize);
        platform::StoreLE32(b + 10, 54);
        platform::StoreLE32(b + 14, 40);
        platform::StoreLE32(b + 18, 100);
        platform::StoreLE32(b + 22, uint32_t(height));
        platform::StoreLE16(b + 28, 24);
        platform::StoreLE32(b + 34, imageSize);
        Source s(Embed(QByteArray(reinterpret_cast<const char*>(b), int(sizeof b))));
        Hit r;
        gApp.strRawFoundName.clear();
        QCOMPARE(s.fs.FindEndOfBmp(&r.rec, 0, kHitUnit), uint8_t(hit ? 1 : 0));
        QCOMPARE(Val(r.rec.nSize), size);
        if (hit)
            QCOMPARE(gApp.strRawFoundName, QStringLiteral("100x100-4"));
    }

    // The camera raws of ExifTool's test set keep their directories but not
    // their image data: they are recognised by the right type, named from
    // their camera texts, and never measured past the end of the source.
    void strippedCameraFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("whole"); // its last structure ends the file
        QTest::newRow("cr2") << "exiftool-CanonRaw.cr2" << "CR2" << false;
        // The raw strip lies early; the picture strip of IFD0 ends the file.
        QTest::newRow("nef") << "exiftool-Nikon.nef" << "NEF" << true;
        QTest::newRow("dng") << "exiftool-DNG.dng" << "DNG" << false;
        QTest::newRow("rw2") << "exiftool-Panasonic.rw2" << "RW2" << false;
        QTest::newRow("mrw") << "exiftool-Minolta.mrw" << "MRW" << false;
    }
    void strippedCameraFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, label);
        QFETCH(bool, whole);
        QFile f(AgTest::TestDataDir() + QStringLiteral("/raw/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        const QByteArray image = Embed(data, 2048);
        const DispatchResult r = Dispatch(image, kHitUnit, CarvingReader::Btrfs);
        QVERIFY(r.hit);
        QCOMPARE(r.label, label);
        QVERIFY(r.rec.nSize > 0);
        QVERIFY(Val(r.rec.nSize) <= qint64(image.size()) - kHitUnit * 512);
        if (whole)
            QCOMPARE(Val(r.rec.nSize), qint64(data.size()));
    }

    // Damaged structures: every walk ends, and where a length is found it
    // stays inside the source.
    void damagedStructures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<qint64>("expected"); // -1: at most the bytes the source has
        QTest::newRow("tiff directory chain loops to itself") << "picture-le.tif" << "tiff-loop" << true << qint64(-1);
        QTest::newRow("tiff strip list of 2^30 entries") << "picture-le.tif" << "tiff-count" << true << qint64(-1);
        QTest::newRow("flc frame chunk of size 0") << "anim.flc" << "flc-zero" << true << qint64(128 + 316);
        QTest::newRow("midi track of length 0") << "song.mid" << "midi-zero" << true << qint64(22);
        QTest::newRow("gif cut in its data") << "still.gif" << "truncate" << true << qint64(-1);
        QTest::newRow("mp3 cut in its frames") << "song-id3.mp3" << "truncate" << true << qint64(-1);
        QTest::newRow("nef with a FINE quality is no nef") << "camera.nef" << "nef-fine" << false << qint64(-1);
        QTest::newRow("raf with its picture at offset 8") << "camera.raf" << "raf-early" << true << qint64(-1);
        // The RealMedia writer of ffmpeg leaves the index out: no length.
        QTest::newRow("realmedia without an index") << "voice.rm" << "none" << false << qint64(-1);
    }
    void damagedStructures()
    {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(bool, hit);
        QFETCH(qint64, expected);
        QByteArray data = Sample(file);
        QVERIFY(!data.isEmpty());
        std::vector<uint8_t> bytes(data.begin(), data.end());
        uint8_t* d = bytes.data();
        int tail = 8192;
        const uint32_t size = uint32_t(data.size());
        if (damage == QLatin1String("tiff-loop")) {
            const uint32_t ifd0 = platform::LoadLE32(d + 4);
            QVERIFY(ifd0 + 2 <= size);
            const uint32_t n = platform::LoadLE16(d + ifd0);
            QVERIFY(ifd0 + 6 + 12 * n <= size);
            platform::StoreLE32(d + ifd0 + 2 + 12 * n, ifd0);
        } else if (damage == QLatin1String("tiff-count")) {
            const uint32_t ifd0 = platform::LoadLE32(d + 4);
            QVERIFY(ifd0 + 2 <= size);
            const uint32_t n = platform::LoadLE16(d + ifd0);
            QVERIFY(ifd0 + 2 + 12 * n <= size);
            for (uint32_t i = 0; i < n; ++i) {
                uint8_t* e = d + ifd0 + 2 + 12 * i;
                if (platform::LoadLE16(e) == 273 || platform::LoadLE16(e) == 279)
                    platform::StoreLE32(e + 4, 0x40000000u);
            }
        } else if (damage == QLatin1String("flc-zero")) {
            const uint32_t first = platform::LoadLE32(d + 128);
            QVERIFY(128 + first + 4 <= size);
            platform::StoreLE32(d + 128 + first, 0);
        } else if (damage == QLatin1String("midi-zero")) {
            platform::StoreBE32(d + 18, 0);
        }
        data = QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
        if (damage == QLatin1String("truncate")) {
            data.truncate(data.size() * 9 / 10);
            tail = 0;
        } else if (damage == QLatin1String("nef-fine")) {
            const int q = data.indexOf("RAW    ");
            QVERIFY(q > 0);
            data.replace(q, 7, "FINE   ");
        } else if (damage == QLatin1String("raf-early")) {
            const int j = data.indexOf("\xFF\xD8\xFF\xE1");
            QVERIFY(j > 0);
            data = data.left(16) + data.mid(j);
        }
        const QByteArray image = Embed(data, tail);
        const DispatchResult r = Dispatch(image, kHitUnit, CarvingReader::Btrfs);
        QCOMPARE(r.hit, hit);
        if (hit && expected >= 0)
            QCOMPARE(Val(r.rec.nSize), expected);
        if (hit)
            QVERIFY(Val(r.rec.nSize) <= qint64(image.size()) - kHitUnit * 512);
        if (damage == QLatin1String("nef-fine"))
            QVERIFY(r.label != QLatin1String("NEF"));
    }

    // A stop request ends the walks: nothing hangs on a long stream.
    void stopEndsWalks()
    {
        const QByteArray data = Sample(QStringLiteral("song-bare.mp3"));
        Source s(Embed(data));
        gApp.bStopScan = 1;
        Hit hit;
        QCOMPARE(s.fs.FindEndOfMp3(&hit.rec, 0, kHitUnit, &hit.skip), uint8_t(0));
        gApp.bStopScan = 0;
    }

    void mpegAudioHeaders_data()
    {
        QTest::addColumn<uint32_t>("header");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint32_t>("kbps");
        QTest::newRow("MPEG-1 Layer III 128") << 0xFFFB9000u << true << 128u;
        QTest::newRow("bitrate index 15") << 0xFFFBF000u << false << 0u;
        QTest::newRow("sample-rate index 3") << 0xFFFB9C00u << false << 0u;
        QTest::newRow("reserved version") << 0xFFEB9000u << false << 0u;
        QTest::newRow("reserved layer") << 0xFFF99000u << false << 0u;
        QTest::newRow("MPEG-2 Layer III") << 0xFFF39000u << true << 80u;
        QTest::newRow("MPEG-1 Layer II") << 0xFFFD9000u << true << 160u;
    }
    void mpegAudioHeaders()
    {
        QFETCH(uint32_t, header);
        QFETCH(bool, valid);
        QFETCH(uint32_t, kbps);
        QCOMPARE(RawFileSys::IsMpegAudioHeader(header), valid);
        if (valid)
            QCOMPARE(RawFileSys::MpegAudioBitrate(header), kbps);
    }

    // Behind an ID3v2 tag, three frames in a row make a music file at any
    // length: a stream cut short ends behind the frame the cut falls in; a
    // tag with less than that behind it is no music file. Without a tag (the
    // protected frames), a short stream is not taken.
    void shortMpegStreams_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("keep"); // bytes kept: the tag and this many of the stream
        QTest::addColumn<bool>("hit");
        // 128 kbit/s at 44.1 kHz: frames of 417 and 418 bytes.
        QTest::newRow("tagged, cut in its frames") << "song-id3.mp3" << 300000 << true;
        QTest::newRow("tagged, a frame and a second header") << "song-id3.mp3" << 417 + 100 << false;
        QTest::newRow("tagged, a frame header alone") << "song-id3.mp3" << 4 << false;
        QTest::newRow("protected frames, 300,000 bytes") << "song-bare.mp3" << 300000 << false;
    }
    void shortMpegStreams()
    {
        QFETCH(QString, file);
        QFETCH(int, keep);
        QFETCH(bool, hit);
        QByteArray data = Sample(file);
        QVERIFY(data.size() > 300000);
        int tag = 0;
        if (data.startsWith("ID3"))
            tag = 10 + ((data[6] & 0x7F) << 21 | (data[7] & 0x7F) << 14 | (data[8] & 0x7F) << 7 | (data[9] & 0x7F));
        data = data.left(tag + keep);
        if (!data.startsWith("ID3"))
            data[1] = char(0xFA); // MPEG-1 Layer III with a checksum: the finder of tagged streams
        Source s(Embed(data));
        Hit h;
        QCOMPARE(s.fs.FindEndOfMpegAudio(&h.rec, 0, kHitUnit, &h.skip), uint8_t(hit ? 1 : 0));
        if (hit) { // behind the frame the cut falls in
            QVERIFY(Val(h.rec.nSize) >= tag + keep);
            QVERIFY(Val(h.rec.nSize) <= tag + keep + 418);
        }
    }
};

} // namespace tst_carving_finders

QTEST_GUILESS_MAIN(tst_carving_finders::TestCarvingFinders)
#include "tst_carving_finders.moc"
