// The preview of files found by their signature on a memory card without a
// file system (the card of the carving fixture, carved by the real
// whole-source pass): copies of carved pictures and movies, a movie joined
// from pieces, unreadable sectors; the embedded JPEG of a RAW-like file read
// through its recorded ranges; a camera movie whose media data lie before
// its header rebuilt into a file that ffmpeg plays.
#include "tests/support/CarvingCard.h"
#include "tests/support/FileTypesForTests.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/preview/CarvedVideo.h"
#include "recovery/preview/EmbeddedPicture.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/foundlist/FoundList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace tst_preview_carved {

using preview::DataOutcome;

namespace {

using AgTest::ReadAll;

QString Media(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/carving-media/") + name; }

uint32_t Be32(const QByteArray& b, int at)
{
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8)
           | uint8_t(b[at + 3]);
}

void PutBe32(QByteArray& b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
}

QByteArray Atom(const char* type, const QByteArray& body)
{
    QByteArray a(4, 0);
    PutBe32(a, 0, uint32_t(body.size() + 8));
    return a + QByteArray(type, 4) + body;
}

// Moves every chunk offset (stco, co64) of the atoms in [from, to) of moov
// by delta, walking the containers down to the sample tables.
void ShiftChunkOffsets(QByteArray& moov, int from, int to, qint64 delta)
{
    for (int at = from; at + 8 <= to;) {
        const int size = int(Be32(moov, at));
        if (size < 8 || at + size > to)
            return;
        const QByteArray type = moov.mid(at + 4, 4);
        if (type == "trak" || type == "mdia" || type == "minf" || type == "stbl") {
            ShiftChunkOffsets(moov, at + 8, at + size, delta);
        } else if (type == "stco") {
            const int n = int(Be32(moov, at + 12));
            for (int i = 0; i < n; ++i)
                PutBe32(moov, at + 16 + 4 * i, uint32_t(qint64(Be32(moov, at + 16 + 4 * i)) + delta));
        } else if (type == "co64") {
            const int n = int(Be32(moov, at + 12));
            for (int i = 0; i < n; ++i) {
                const int e = at + 16 + 8 * i;
                const quint64 v = (quint64(Be32(moov, e)) << 32 | Be32(moov, e + 4)) + quint64(delta);
                PutBe32(moov, e, uint32_t(v >> 32));
                PutBe32(moov, e + 4, uint32_t(v));
            }
        }
        at += size;
    }
}

// A camera movie as a camera that writes the header last leaves it on the
// card: the media-data atom (with a "skip" atom behind it) pagesBefore
// pages of 4,096 bytes before the header (a 24-byte "ftyp" atom and the
// movie atom), whose type-1 field at byte 1886 names the media page only
// `named` pages back. Made from an ordinary MP4; `rebuilt` is the playable
// file the preview must make of it (header, media data, skip atom).
struct CameraMovie {
    QByteArray header;  // ftyp + moov, written at the movie's start
    QByteArray media;   // mdat + skip, written pagesBefore pages earlier
    QByteArray rebuilt;
    int pagesBefore = 0;

    bool Make(const QByteArray& mp4, int extraPages)
    {
        QByteArray mdat, moov;
        qint64 dataAt = -1;
        for (int at = 0; at + 8 <= mp4.size();) {
            const int size = int(Be32(mp4, at));
            if (size < 8 || at + size > mp4.size())
                return false;
            if (mp4.mid(at + 4, 4) == "mdat") {
                mdat = mp4.mid(at, size);
                dataAt = at + 8;
            } else if (mp4.mid(at + 4, 4) == "moov") {
                moov = mp4.mid(at, size);
            }
            at += size;
        }
        if (mdat.isEmpty() || moov.isEmpty())
            return false;
        const QByteArray ftyp = Atom("ftyp", QByteArray("isom\0\0\x02\0isomavc1", 16));
        // A free atom first in the movie atom holds the camera's field.
        QByteArray body = Atom("free", QByteArray(4096, '\0')) + moov.mid(8);
        QByteArray newMoov = Atom("moov", body);
        const qint64 newDataAt = ftyp.size() + newMoov.size() + 8;
        ShiftChunkOffsets(newMoov, 8, newMoov.size(), newDataAt - dataAt);
        header = ftyp + newMoov;
        const QByteArray skip = Atom("skip", QByteArray(24, 'k'));
        media = mdat + skip;
        rebuilt = header + media;
        const int named = (media.size() + 4095) / 4096 + 1;
        pagesBefore = named + extraPages;
        const uint32_t H = uint32_t(newMoov.size());
        const uint32_t M = (((H >> 12) + uint32_t(named)) << 12) | 0x123u;
        for (int i = 0; i < 4; ++i)
            header[1886 + i] = char((M >> (8 * i)) & 0xFF);
        rebuilt = header + media;
        return true;
    }
};

constexpr qint64 kRawAt = 6 * 1024 * 1024;           // the RAW-like file
constexpr qint64 kMovieAt = 7 * 1024 * 1024 + 65536; // the camera movie's header
constexpr int kPreview1At = 8192 + 300;              // the embedded pictures inside the RAW-like file
constexpr int kPreview2At = 40000;

} // namespace

class TestPreviewCarved : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_imagePath;
    QByteArray m_image;
    DriveNode* m_node = nullptr;
    QByteArray m_preview1, m_preview2;
    CameraMovie m_movie;
    QByteArray m_original; // the MP4 the camera movie was made of
    using Placed = AgTest::PlacedFile;
    QVector<Placed> m_placed;

    static FoundFileRecord* RecordAt(qint64 offset)
    {
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if (!(r->bAttributes & kFoundAttrFolder) && (r->bFlags & kFoundBySignature)
                && qint64(r->qwFirstUnit) * 512 == offset)
                return r;
        return nullptr;
    }

    // A carved record of the card at offset (bytes), size bytes long.
    static FoundFileRecord Carved(qint64 offset, qint64 size)
    {
        FoundFileRecord rec{};
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        rec.bFlags = kFoundBySignature;
        rec.qwFirstUnit = uint64_t(offset / 512);
        rec.nSize = size;
        return rec;
    }

    // Changes the card (the scanner reads the file itself).
    void writeAt(qint64 at, const QByteArray& bytes)
    {
        m_image.replace(int(at), bytes.size(), bytes);
        QFile f(m_imagePath);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(at));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
        QByteArray image = ReadAll(AgTest::FixtureDir() + QStringLiteral("/carving-raw/card.img"));
        QCOMPARE(image.size(), 6 * 1024 * 1024);
        AgTest::ReadPlacedFiles(image, &m_placed);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_placed.size() >= 12);
        image.resize(8 * 1024 * 1024);
        m_image = image;
        m_imagePath = m_dir.filePath(QStringLiteral("card.img"));
        {
            QFile f(m_imagePath);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(image) == image.size());
        }

        // The RAW-like file: a TIFF-style head, two embedded JPEGs.
        m_preview1 = ReadAll(Media(QStringLiteral("photo3.jpg")));
        m_preview2 = ReadAll(Media(QStringLiteral("photo4.jpg")));
        QVERIFY(!m_preview1.isEmpty() && !m_preview2.isEmpty());
        QByteArray raw(65536, '\x11');
        raw.replace(0, 8, QByteArray("II*\0\x08\0\0\0", 8));
        raw.replace(kPreview1At, m_preview1.size(), m_preview1);
        raw.replace(kPreview2At, m_preview2.size(), m_preview2);
        writeAt(kRawAt, raw);

        // The camera movie.
        m_original = ReadAll(Media(QStringLiteral("movie5.mp4")));
        QVERIFY(m_movie.Make(m_original, 2));
        writeAt(kMovieAt, m_movie.header);
        writeAt(kMovieAt - qint64(m_movie.pagesBefore) * 4096, m_movie.media);

        // A removable volume without a file system: its deep scan is the
        // whole-source sector scan, whose files are placed by sector.
        m_node = NewDriveNode(DriveNodeKind::Volume, 300, NewVolumeRecord());
        VolumeRecord* v = VolumeOf(m_node);
        v->firstSector = 0;
        v->sectorCount = uint64_t(m_image.size()) / 512;
        v->sectorSizeFactor = 1;
        v->family = 2;
        v->rawVolumeMarker = 16;
        SetText16(v->driveTypeText, sizeof(v->driveTypeText), QStringLiteral("REMOVABLE"));
        SetBackingPath(m_node, m_imagePath);
        auto* scanner = new CDosPartition;
        gApp.pFatFileSys.Reset(scanner);
        FreeFoundList();
        QVERIFY(scanner->InitScanSource(m_node));
        QVERIFY(scanner->WholeSourceScan());
        QVERIFY(scanner->StartSectorScan(QStringLiteral("card"), true) >= 12);
    }

    void cleanupTestCase()
    {
        FreeFoundList();
        FreeAllVideoPieces();
        gApp.pFatFileSys.Reset();
        FreeDriveNodes(m_node);
        FreeFileTypeLists();
    }

    void cleanup()
    {
        QVERIFY(QDir(preview::PreviewTempFolder()).entryList(QDir::Files).isEmpty());
    }

    // Every carved picture and movie of the card (the joined movie from its
    // pieces) is copied byte for byte.
    void carvedCopiesExact()
    {
        for (const Placed& p : m_placed) {
            const FoundFileRecord* rec = RecordAt(p.offset);
            QVERIFY2(rec, qPrintable(p.name));
            QString path;
            QCOMPARE(preview::CopyFoundFileToTemp(*rec, p.name, -1, &path), DataOutcome::Complete);
            QVERIFY2(ReadAll(path) == p.data, qPrintable(p.name));
            QVERIFY(QFile::remove(path));
        }
    }

    // A carved file whose recorded size runs past the card's end: the
    // bytes on the card and nothing more (no zeros stand for what is not
    // there), and the outcome says so.
    void pastTheCardEnd()
    {
        const qint64 at = m_image.size() - 3000;
        const FoundFileRecord rec = Carved(at / 512 * 512, 10000);
        QString path;
        QCOMPARE(preview::CopyFoundFileToTemp(rec, QStringLiteral("tail.jpg"), -1, &path), DataOutcome::Incomplete);
        const QByteArray inside = m_image.mid(int(at / 512 * 512));
        QCOMPARE(ReadAll(path), inside);
        QFile::remove(path);
    }

    // The embedded picture of a RAW-like file by its recorded ranges: the
    // first pair when it decodes, else the second; the wrong start bytes of
    // ERF and MRW previews mended; a DCR's ranges left as they are; ranges
    // that are too long or lie outside the file read nothing.
    void embeddedPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");     // written over the first preview's first bytes
        QTest::addColumn<quint32>("length1");     // 0: the first preview's own length
        QTest::addColumn<quint32>("offset1");     // 0: the first preview's own offset
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("shown");           // 1 or 2 (-2: mended): which preview comes out
        QTest::newRow("first pair") << "IMG.NEF" << QByteArray() << 0u << 0u << int(DataOutcome::Complete) << 1;
        QTest::newRow("ERF start byte mended") << "x.erf" << QByteArray("\xEE", 1) << 0u << 0u << int(DataOutcome::Complete) << 1;
        QTest::newRow("MRW start bytes mended") << "pic.MRW" << QByteArray("\x00\xD8\xFF", 3) << 0u << 0u << int(DataOutcome::Complete) << 1;
        QTest::newRow("ERF byte in a NEF: second pair") << "x.nef" << QByteArray("\xEE", 1) << 0u << 0u << int(DataOutcome::Complete) << 2;
        QTest::newRow("first pair damaged") << "x.cr2" << QByteArray(64, '\0') << 0u << 0u << int(DataOutcome::Complete) << 2;
        QTest::newRow("first length 0") << "x.arw" << QByteArray() << 0xFFFFFFFFu << 0u << int(DataOutcome::Complete) << 2;
        QTest::newRow("DCR keeps its first pair") << "x.dcr" << QByteArray() << 0u << 0u << int(DataOutcome::Complete) << 1;
        QTest::newRow("first too long for a preview") << "x.nef" << QByteArray() << 2000000000u << 0u << int(DataOutcome::Complete) << 2;
        QTest::newRow("first past the file") << "x.nef" << QByteArray() << 0u << 70000u << int(DataOutcome::Complete) << 2;
        QTest::newRow("second mended when tried first") << "x.ERF" << QByteArray() << 0xFFFFFFFFu << 0u << int(DataOutcome::Complete) << -2;
    }
    void embeddedPictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(quint32, length1);
        QFETCH(quint32, offset1);
        QFETCH(int, outcome);
        QFETCH(int, shown);
        const qint64 at = kRawAt + kPreview1At;
        writeAt(at, m_preview1);
        writeAt(at, head);
        // -2: the second preview stored with the ERF start byte.
        if (shown == -2)
            writeAt(kRawAt + kPreview2At, QByteArray("\xEE", 1));
        FoundFileRecord rec = Carved(kRawAt, 65536);
        uint32_t ranges[4] = {offset1 ? offset1 : uint32_t(kPreview1At),
                              length1 == 0xFFFFFFFFu ? 0u : (length1 ? length1 : uint32_t(m_preview1.size())),
                              uint32_t(kPreview2At), uint32_t(m_preview2.size())};
        const std::vector<uint32_t> before(ranges, ranges + 4);
        rec.pFragments = ranges;
        rec.bFragmentMode = 8;
        QString path;
        QCOMPARE(int(preview::ExtractEmbeddedPicture(rec, name, 1 << 20, &path)), outcome);
        QCOMPARE(QFileInfo(path).suffix(), QStringLiteral("jpg"));
        QCOMPARE(ReadAll(path), shown == 1 ? m_preview1 : m_preview2);
        QCOMPARE(std::vector<uint32_t>(ranges, ranges + 4), before);
        QFile::remove(path);
        writeAt(at, m_preview1);
        writeAt(kRawAt + kPreview2At, m_preview2);
    }

    // Neither pair decodes, or there are no ranges: nothing is left behind.
    void embeddedPictureMissing()
    {
        FoundFileRecord rec = Carved(kRawAt, 65536);
        QString path;
        QCOMPARE(preview::ExtractEmbeddedPicture(rec, QStringLiteral("x.nef"), 1 << 20, &path), DataOutcome::NotSupported);
        uint32_t ranges[4] = {100, 500, 2000, 500}; // filler bytes, no picture
        rec.pFragments = ranges;
        rec.bFragmentMode = 8;
        QVERIFY(preview::HasEmbeddedPicture(rec));
        QCOMPARE(preview::ExtractEmbeddedPicture(rec, QStringLiteral("x.nef"), 1 << 20, &path), DataOutcome::Unreadable);
        QVERIFY(path.isEmpty());
        ranges[1] = ranges[3] = 4000000;
        QCOMPARE(preview::ExtractEmbeddedPicture(rec, QStringLiteral("x.nef"), 1 << 20, &path), DataOutcome::TooLarge);
        std::atomic<bool> stop{true};
        ranges[1] = uint32_t(m_preview1.size());
        ranges[0] = kPreview1At;
        QCOMPARE(preview::ExtractEmbeddedPicture(rec, QStringLiteral("x.nef"), 1 << 20, &path, &stop), DataOutcome::Stopped);
        QVERIFY(path.isEmpty());
    }

    // The camera movie: header, then the media data found pages before it
    // (two pages further back than the header says) with its skip atom. The
    // file equals the rebuilt layout and ffmpeg decodes every frame of the
    // original from it.
    void cameraMovieRebuilt()
    {
        for (const char* tool : {"ffprobe", "ffmpeg"})
            if (!AgTest::HaveTool(QLatin1String(tool)))
                QFAIL(AgTest::MissingTool(QLatin1String(tool)));
        FoundFileRecord rec = Carved(kMovieAt, m_movie.header.size());
        rec.bReaderFlags = 0x40;
        rec.bReaderDetail = 1;
        QString path;
        QCOMPARE(preview::RebuildCarvedVideoToTemp(rec, QStringLiteral("MOV_0001.mp4"), &path), DataOutcome::Complete);
        QCOMPARE(QFileInfo(path).suffix(), QStringLiteral("mp4"));
        QCOMPARE(ReadAll(path), m_movie.rebuilt);
        auto frames = [](const QString& file) {
            const AgTest::ProcessResult r = AgTest::Run(
                QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                                            QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                            QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), file});
            return r.exitCode == 0 && r.err.trimmed().isEmpty() ? r.out.trimmed() : QByteArray("error: ") + r.err;
        };
        const QByteArray expected = frames(Media(QStringLiteral("movie5.mp4")));
        QVERIFY(expected.toInt() > 10);
        QCOMPARE(frames(path), expected);
        const AgTest::ProcessResult decode = AgTest::Run(
            QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
        QCOMPARE(decode.exitCode, 0);
        QCOMPARE(decode.err.trimmed(), QByteArray());
        QFile::remove(path);
    }

    // Without media data where the header says (the field names a page of
    // filler), the movie is its own run from the header; a record that is
    // no camera movie, or whose first block cannot be read, gives no file.
    void cameraMovieFallbacks()
    {
        FoundFileRecord rec = Carved(kMovieAt, 20000);
        rec.bReaderFlags = 0x40;
        rec.bReaderDetail = 1;
        QByteArray header = m_movie.header;
        for (int i = 0; i < 4; ++i)
            header[1886 + i] = 0; // the media page would be the header's own: not there
        writeAt(kMovieAt, header);
        QString path;
        QCOMPARE(preview::RebuildCarvedVideoToTemp(rec, QStringLiteral("m.mp4"), &path), DataOutcome::Complete);
        QCOMPARE(ReadAll(path), m_image.mid(int(kMovieAt), 20000));
        QFile::remove(path);
        writeAt(kMovieAt, m_movie.header);

        FoundFileRecord plain = rec;
        plain.bReaderFlags = 0;
        QCOMPARE(preview::RebuildCarvedVideoToTemp(plain, QStringLiteral("m.mp4"), &path), DataOutcome::NotSupported);
        FoundFileRecord outside = rec;
        outside.qwFirstUnit = uint64_t(m_image.size()) / 512 + 8;
        QCOMPARE(preview::RebuildCarvedVideoToTemp(outside, QStringLiteral("m.mp4"), &path), DataOutcome::Unreadable);
        QVERIFY(path.isEmpty());
    }
};

} // namespace tst_preview_carved

QTEST_GUILESS_MAIN(tst_preview_carved::TestPreviewCarved)
#include "tst_preview_carved.moc"
