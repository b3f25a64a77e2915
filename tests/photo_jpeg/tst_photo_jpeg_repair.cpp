// The JPEG repair end to end: photos damaged in known ways come out decodable,
// with the pixels the damage left; undamaged photos keep their pixels; the
// EXIF thumbnail is recovered; lost tables are restored.
#include "JpegTestUtil.h"
#include "tests/support/TestSupport.h"

#include "photo_repair/jpeg/JpegRepair.h"
#include "photo_repair/quant_tables/QuantMatching.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace tst_photo_jpeg_repair {

using namespace JpegTest;

using Damage = std::function<QByteArray(const QByteArray&)>;
} // namespace tst_photo_jpeg_repair
Q_DECLARE_METATYPE(tst_photo_jpeg_repair::Damage)
namespace tst_photo_jpeg_repair {

namespace {

QString Fixture(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/photo-jpeg/") + name;
}

QByteArray Unchanged(const QByteArray& d)
{
    return d;
}

// SOI and the first APP segment overwritten with zeros.
QByteArray ZeroSoiApp0(const QByteArray& d)
{
    QByteArray out = d;
    const QVector<Segment> segs = HeaderSegments(d);
    const int end = segs.isEmpty() ? 2 : segs[0].offset + segs[0].size;
    for (int i = 0; i < end; ++i)
        out[i] = 0;
    return out;
}

// The length of the first segment of the given APP marker with its high
// byte changed, so that it points far past the tables.
Damage FlipAppLength(uint8_t app)
{
    return [app](const QByteArray& d) {
        QByteArray out = d;
        const int at = FindSegment(d, app);
        if (at >= 0)
            out[at + 2] = char(uint8_t(out[at + 2]) ^ 0x40);
        return out;
    };
}

// The same for the first segment, whatever APP marker it is.
Damage FlipFirstAppLength()
{
    return [](const QByteArray& d) {
        QByteArray out = d;
        const QVector<Segment> segs = HeaderSegments(d);
        if (!segs.isEmpty() && segs[0].marker >= 0xE0 && segs[0].marker <= 0xEF)
            out[segs[0].offset + 2] = char(uint8_t(out[segs[0].offset + 2]) ^ 0x40);
        return out;
    };
}

// The values of quantization table t from value `from` on zeroed.
Damage ZeroTableTail(int t, int from)
{
    return [t, from](const QByteArray& d) {
        QByteArray out = d;
        int table = 0;
        for (const Segment& s : HeaderSegments(d)) {
            if (s.marker != 0xDB)
                continue;
            for (int p = s.offset + 4; p + 65 <= s.offset + s.size; p += 65, ++table)
                if (table == t)
                    for (int i = from; i < 64; ++i)
                        out[p + 1 + i] = 0;
        }
        return out;
    };
}

// A DC symbol of the first DHT segment made impossible (above 15).
QByteArray BreakDcSymbol(const QByteArray& d)
{
    QByteArray out = d;
    const int at = FindSegment(d, 0xC4);
    out[at + 4 + 17 + 3] = char(0xF3);
    return out;
}

// Every DHT segment of the main image's header cut out.
QByteArray RemoveDht(const QByteArray& d)
{
    QByteArray out = d;
    const QVector<Segment> segs = HeaderSegments(d);
    for (int i = segs.size() - 1; i >= 0; --i)
        if (segs[i].marker == 0xC4)
            out.remove(segs[i].offset, segs[i].size);
    return out;
}

// The main image's segments of one marker overwritten with zeros, marker and
// length included (all of them, or the first only).
Damage ZeroSegments(uint8_t marker, bool firstOnly)
{
    return [marker, firstOnly](const QByteArray& d) {
        QByteArray out = d;
        for (const Segment& s : HeaderSegments(d)) {
            if (s.marker != marker)
                continue;
            for (int i = 0; i < s.size; ++i)
                out[s.offset + i] = 0;
            if (firstOnly)
                break;
        }
        return out;
    };
}

// What exiftool and djpeg make of a file, asked once per file and run.
QByteArray ExiftoolThumbnail(const QString& path)
{
    static QHash<QString, QByteArray> cache;
    if (!cache.contains(path))
        cache[path] =
            AgTest::Run(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-ThumbnailImage"), path})
                .out;
    return cache[path];
}

QByteArray CachedDjpeg(const QString& path)
{
    static QHash<QString, QByteArray> cache;
    if (!cache.contains(path))
        cache[path] = Djpeg(path);
    return cache[path];
}

QSize PictureSize(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

// The file cut inside the main image's scan data, at `percent` of it.
Damage CutScan(int percent)
{
    return [percent](const QByteArray& d) {
        const int sos = FindSegment(d, 0xDA);
        return d.left(sos + (d.size() - sos) * percent / 100);
    };
}

// The per-table DQT segments of a cjpeg photo merged into one segment.
QByteArray CombineDqt(const QByteArray& d)
{
    const QVector<Segment> segs = HeaderSegments(d);
    QByteArray tables;
    int first = -1;
    QByteArray out = d;
    for (int i = segs.size() - 1; i >= 0; --i) {
        if (segs[i].marker != 0xDB)
            continue;
        tables.prepend(d.mid(segs[i].offset + 4, segs[i].size - 4));
        out.remove(segs[i].offset, segs[i].size);
        first = segs[i].offset;
    }
    const int L = tables.size() + 2;
    QByteArray seg("\xFF\xDB", 2);
    seg.append(char(L >> 8)).append(char(L & 0xFF)).append(tables);
    out.insert(first, seg);
    return out;
}

// What the repaired main image's pixels must equal.
enum class Expect {
    Original,     // the undamaged photo's pixels
    DamagedDecode // what djpeg decodes from the damaged file (a cut scan)
};

struct RepairRun {
    QTemporaryDir dir;
    QString damaged;
    QString outFolder;
    JpegRepairResult result;
    QString MainOutput() const
    {
        for (const JpegRepairOutput& o : result.outputs)
            if (o.bWritten && !o.bThumbnail)
                return o.strPath;
        return QString();
    }
    QString Thumbnail(int n) const
    {
        int k = 0;
        for (const JpegRepairOutput& o : result.outputs)
            if (o.bWritten && o.bThumbnail && ++k == n)
                return o.strPath;
        return QString();
    }
};

void Repair(RepairRun& run, const QByteArray& damaged, const QString& name)
{
    QVERIFY(run.dir.isValid());
    run.damaged = run.dir.path() + QStringLiteral("/in/") + name;
    run.outFolder = run.dir.path() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(run.dir.path() + QStringLiteral("/in")));
    QVERIFY(QDir().mkpath(run.outFolder));
    QVERIFY(AgTest::WriteAll(run.damaged, damaged));
    QFile::setPermissions(run.damaged, QFile::ReadOwner);
    EngineState().lstOutputFiles.clear();
    run.result = RepairJpegSource(run.damaged, run.outFolder);
    // The input is never changed.
    QCOMPARE(AgTest::ReadAll(run.damaged), damaged);
}

} // namespace

class TestPhotoJpegRepair : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"djpeg", "jpeginfo", "exiftool"})
            if (!AgTest::HaveTool(QString::fromLatin1(tool)))
                QFAIL(AgTest::MissingTool(QString::fromLatin1(tool)).constData());
        QVERIFY(QFileInfo::exists(Fixture(QStringLiteral("exif.jpg"))));
    }

    void repairsDamagedPhotos_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<int>("expect");
        QTest::addColumn<bool>("jpeginfoClean");
        const int original = int(Expect::Original);
        const int damagedDecode = int(Expect::DamagedDecode);
        const Damage combined = [](const QByteArray& d) { return CombineDqt(d); };
        auto then = [](Damage a, Damage b) { return Damage([a, b](const QByteArray& d) { return b(a(d)); }); };

        for (const char* name : {"std.jpg", "exif.jpg", "q92-444.jpg", "restart.jpg", "gray.jpg", "progressive.jpg"})
            QTest::newRow(qPrintable(QStringLiteral("undamaged %1").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << Damage(Unchanged) << original << true;
        QTest::newRow("undamaged combined DQT") << "std.jpg" << combined << original << true;
        QTest::newRow("zeroed SOI and APP0") << "std.jpg" << Damage(ZeroSoiApp0) << original << true;
        QTest::newRow("zeroed SOI and APP0, EXIF photo") << "exif.jpg" << Damage(ZeroSoiApp0) << original << true;
        QTest::newRow("zeroed SOI and APP0, combined DQT")
            << "std.jpg" << then(combined, ZeroSoiApp0) << original << true;
        QTest::newRow("APP0 length flipped") << "std.jpg" << FlipAppLength(0xE0) << original << true;
        QTest::newRow("APP1 length flipped") << "exif.jpg" << FlipAppLength(0xE1) << original << true;
        QTest::newRow("luminance table tail zeroed") << "std.jpg" << ZeroTableTail(0, 30) << original << true;
        QTest::newRow("chrominance table tail zeroed") << "std.jpg" << ZeroTableTail(1, 20) << original << true;
        QTest::newRow("table tail zeroed, combined DQT")
            << "std.jpg" << then(combined, ZeroTableTail(1, 25)) << original << true;
        QTest::newRow("third of three tables, tail zeroed")
            << "three-tables.jpg" << ZeroTableTail(2, 30) << original << true;
        QTest::newRow("second of three tables, head lost")
            << "three-tables.jpg" << ZeroTableTail(1, 0) << original << true;
        QTest::newRow("DC symbol impossible") << "std.jpg" << Damage(BreakDcSymbol) << original << true;
        QTest::newRow("scan cut") << "std.jpg" << CutScan(60) << damagedDecode << false;
        QTest::newRow("scan cut, EXIF photo") << "exif.jpg" << CutScan(70) << damagedDecode << false;

        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg");
        for (const QString& name : QDir(shared).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
            const QString path = shared + QStringLiteral("/") + name;
            QTest::newRow(qPrintable(QStringLiteral("shared %1").arg(name)))
                << path << Damage(Unchanged) << original << true;
            QTest::newRow(qPrintable(QStringLiteral("shared %1, zeroed SOI and APP").arg(name)))
                << path << Damage(ZeroSoiApp0) << original << true;
            QTest::newRow(qPrintable(QStringLiteral("shared %1, first APP length flipped").arg(name)))
                << path << FlipFirstAppLength() << original << true;
            QTest::newRow(qPrintable(QStringLiteral("shared %1, scan cut").arg(name)))
                << path << CutScan(50) << damagedDecode << false;
        }
    }

    void repairsDamagedPhotos()
    {
        QFETCH(QString, source);
        QFETCH(Damage, damage);
        QFETCH(int, expect);
        QFETCH(bool, jpeginfoClean);
        const QString sourcePath = source.contains(QLatin1Char('/')) ? source : Fixture(source);
        const QByteArray original = AgTest::ReadAll(sourcePath);
        QVERIFY(!original.isEmpty());
        const QByteArray originalPixels = Djpeg(sourcePath);
        if (originalPixels.isEmpty())
            QSKIP("djpeg does not decode this photo itself");

        RepairRun run;
        Repair(run, damage(original), QFileInfo(sourcePath).fileName());
        const QString main = run.MainOutput();
        if (expect == int(Expect::DamagedDecode) && Djpeg(run.damaged).isEmpty()) {
            // The cut left no row to decode (a photo of a few bytes of data):
            // nothing is made up in its place.
            QVERIFY(main.isEmpty());
            return;
        }
        QVERIFY2(!main.isEmpty(), "no repaired main image");
        QVERIFY(EngineState().lstOutputFiles.contains(QStringLiteral("/") + QFileInfo(sourcePath).fileName()));
        const QByteArray pixels = Djpeg(main);
        QVERIFY2(!pixels.isEmpty(), "djpeg does not decode the repair");
        if (expect == int(Expect::Original))
            QVERIFY2(pixels == originalPixels, "pixels differ from the original's");
        else
            QVERIFY2(pixels == Djpeg(run.damaged), "pixels differ from what the damaged file decodes to");
        // jpeginfo passes the repair wherever it passed the photo before the damage.
        if (jpeginfoClean && JpeginfoPasses(sourcePath))
            QVERIFY(JpeginfoPasses(main));
        // The temporary work files are gone; only outputs remain.
        for (const QString& f : QDir(run.outFolder).entryList(QDir::Files))
            QVERIFY2(!f.startsWith(QLatin1String("temp")), qPrintable(f));
    }

    void thumbnailEqualsExiftoolThumbnail()
    {
        RepairRun run;
        Repair(run, AgTest::ReadAll(Fixture(QStringLiteral("exif.jpg"))), QStringLiteral("exif.jpg"));
        const QString t1 = run.Thumbnail(1);
        QCOMPARE(t1, run.outFolder + QStringLiteral("/Thumbnail Repaired/exif_[T1].jpg"));
        const QByteArray expected = Djpeg(Fixture(QStringLiteral("exif-thumbnail.jpg")));
        QVERIFY(!expected.isEmpty());
        QVERIFY(Djpeg(t1) == expected);
        QCOMPARE(EngineState().lstOutputFiles,
                 QStringList({QStringLiteral("/exif.jpg"), QStringLiteral("/exif_[T1].jpg")}));
        QVERIFY(run.Thumbnail(2).isEmpty());
    }

    // The camera photos' thumbnails, against exiftool's.
    void sharedThumbnailsEqualExiftools_data()
    {
        QTest::addColumn<QString>("path");
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg");
        for (const QString& name : QDir(shared).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << shared + QStringLiteral("/") + name;
    }

    void sharedThumbnailsEqualExiftools()
    {
        QFETCH(QString, path);
        const AgTest::ProcessResult thumb =
            AgTest::Run(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-ThumbnailImage"), path});
        QTemporaryDir dir;
        const QString thumbPath = dir.path() + QStringLiteral("/thumb.jpg");
        QVERIFY(AgTest::WriteAll(thumbPath, thumb.out));
        const QByteArray expected = thumb.out.isEmpty() ? QByteArray() : Djpeg(thumbPath);
        RepairRun run;
        Repair(run, AgTest::ReadAll(path), QFileInfo(path).fileName());
        const QString t1 = run.Thumbnail(1);
        if (expected.isEmpty()) {
            // No thumbnail: none is made up.
            QVERIFY(t1.isEmpty());
            return;
        }
        QVERIFY2(!t1.isEmpty(), "no thumbnail recovered");
        QVERIFY(Djpeg(t1) == expected);
        // An embedded thumbnail that is whole is saved byte for byte.
        QCOMPARE(AgTest::ReadAll(t1), thumb.out);
    }

    // Camera photos damaged in their tables, judged against the undamaged
    // photo and djpeg: a photo claimed repaired is the photo itself, with
    // the original's pixels (not its thumbnail, not flat, not smaller than
    // its frame); a refusal carries its reason and happens only where djpeg
    // does not keep the whole photo either; the thumbnail is saved as it is.
    void cameraPhotoTableDamage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Damage>("damage");
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg");
        const QStringList photos = QDir(shared).entryList(
            {QStringLiteral("exiforg-*.jpg"), QStringLiteral("gps-*.jpg")}, QDir::Files, QDir::Name);
        QVERIFY(photos.size() >= 8);
        for (const QString& name : photos) {
            const QString path = shared + QStringLiteral("/") + name;
            QTest::newRow(qPrintable(name + QStringLiteral(", DHT segments zeroed")))
                << path << ZeroSegments(0xC4, false);
            QTest::newRow(qPrintable(name + QStringLiteral(", first DHT segment zeroed")))
                << path << ZeroSegments(0xC4, true);
            QTest::newRow(qPrintable(name + QStringLiteral(", first DQT segment zeroed")))
                << path << ZeroSegments(0xDB, true);
            QTest::newRow(qPrintable(name + QStringLiteral(", second table's values zeroed")))
                << path << ZeroTableTail(1, 0);
        }
    }

    void cameraPhotoTableDamage()
    {
        QFETCH(QString, path);
        QFETCH(Damage, damage);
        const QByteArray originalPixels = CachedDjpeg(path);
        QVERIFY(!originalPixels.isEmpty());
        const QSize photoSize = PictureSize(path);
        RepairRun run;
        Repair(run, damage(AgTest::ReadAll(path)), QFileInfo(path).fileName());
        const QString main = run.MainOutput();
        if (main.isEmpty()) {
            QVERIFY2(!run.result.strResultText.isEmpty(), "refused without a reason");
            QVERIFY2(Djpeg(run.damaged) != originalPixels, "djpeg keeps the whole photo, the repair does not");
        } else {
            QCOMPARE(PictureSize(main), photoSize);
            QVERIFY2(Djpeg(main) == originalPixels, "claimed repaired, but its pixels are not the photo's");
        }
        const QByteArray thumbnail = ExiftoolThumbnail(path);
        if (!thumbnail.isEmpty())
            QCOMPARE(AgTest::ReadAll(run.Thumbnail(1)), thumbnail);
        for (int n = 1; !run.Thumbnail(n).isEmpty(); ++n) {
            const QSize size = PictureSize(run.Thumbnail(n));
            QVERIFY(size.width() < photoSize.width() && size.height() < photoSize.height());
        }
    }

    // A lost quantization table that no catalogue entry matches: when the
    // survivor is a scaled standard table, the lost one is the other
    // standard table at the same quality; otherwise the photo is refused
    // and says why, never passed with zero quantizers (a flat picture).
    void lostTableByTheQualityRule_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("combined");
        QTest::addColumn<int>("lostTable");
        QTest::addColumn<bool>("standardSurvivor");
        for (int q : {83, 98, 64, 30}) {
            QTest::newRow(qPrintable(QStringLiteral("q%1, chrominance lost").arg(q))) << q << false << 1 << true;
            QTest::newRow(qPrintable(QStringLiteral("q%1, chrominance lost, combined DQT").arg(q)))
                << q << true << 1 << true;
        }
        QTest::newRow("q83, luminance lost") << 83 << false << 0 << true;
        QTest::newRow("q83, luminance lost, combined DQT") << 83 << true << 0 << true;
        QTest::newRow("q83, survivor not a standard table") << 83 << false << 1 << false;
        QTest::newRow("q83, survivor not a standard table, combined DQT") << 83 << true << 1 << false;
    }

    void lostTableByTheQualityRule()
    {
        QFETCH(int, quality);
        QFETCH(bool, combined);
        QFETCH(int, lostTable);
        QFETCH(bool, standardSurvivor);
        const QString source = Fixture(QStringLiteral("quality/q%1.jpg").arg(quality));
        QByteArray original = AgTest::ReadAll(source);
        if (combined)
            original = CombineDqt(original);
        QByteArray damaged = ZeroTableTail(lostTable, 0)(original);
        if (!standardSurvivor) {
            // One value of the surviving table off the quality rule.
            const int survivor =
                FindSegment(damaged, 0xDB, combined ? 0 : 1 - lostTable) + 5 + (combined ? 65 * (1 - lostTable) : 0);
            damaged[survivor + 40] = char(uint8_t(damaged[survivor + 40]) + 1);
        }
        RepairRun run;
        Repair(run, damaged, QStringLiteral("q.jpg"));
        const QString main = run.MainOutput();
        if (standardSurvivor) {
            QVERIFY2(!main.isEmpty(), qPrintable(run.result.strResultText));
            QCOMPARE(QuantTables(AgTest::ReadAll(main)), QuantTables(original));
            QVERIFY(Djpeg(main) == Djpeg(source));
        } else {
            QVERIFY2(main.isEmpty(), "a photo with a lost table was claimed repaired");
            QVERIFY(run.result.strResultText.contains(QLatin1String("quantization table")));
        }
    }

    // Markers written twice, the photo or a smaller picture appended: a
    // thumbnail is an embedded picture smaller than its photo, saved once,
    // and the EXIF thumbnail is among them as it is.
    void duplicatedMarkersGiveNoCopiesAsThumbnails_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("repaired");
        const QString path = AgTest::TestDataDir() + QStringLiteral("/jpeg/exiforg-canon-ixus.jpg");
        const QByteArray d = AgTest::ReadAll(path);
        const QByteArray soi("\xFF\xD8", 2), eoi("\xFF\xD9", 2);
        const int tables = FindSegment(d, 0xDB), sos = FindSegment(d, 0xDA);
        const int scan = sos + HeaderSegments(d).last().size;
        QTest::newRow("start marker twice") << soi + d << true;
        QTest::newRow("start and end marker twice") << soi + d + eoi << true;
        QTest::newRow("end marker twice") << d + eoi << true;
        QTest::newRow("the photo appended") << d + d << true;
        QTest::newRow("a smaller picture appended")
            << d + AgTest::ReadAll(Fixture(QStringLiteral("thumb.jpg"))) << true;
        QTest::newRow("a second start and header appended") << d + soi + d.mid(tables) << true;
        QTest::newRow("the header twice") << d.left(scan) + d.mid(tables, scan - tables) + d.mid(scan) << false;
    }

    void duplicatedMarkersGiveNoCopiesAsThumbnails()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, repaired);
        const QString path = AgTest::TestDataDir() + QStringLiteral("/jpeg/exiforg-canon-ixus.jpg");
        const QSize photoSize = PictureSize(path);
        RepairRun run;
        Repair(run, data, QStringLiteral("dup.jpg"));
        const QString main = run.MainOutput();
        if (repaired)
            QVERIFY(Djpeg(main) == CachedDjpeg(path));
        else
            QVERIFY(main.isEmpty() && !run.result.strResultText.isEmpty());
        QCOMPARE(AgTest::ReadAll(run.Thumbnail(1)), ExiftoolThumbnail(path));
        QSet<QByteArray> seen;
        if (!main.isEmpty())
            seen.insert(AgTest::ReadAll(main));
        for (int n = 1; !run.Thumbnail(n).isEmpty(); ++n) {
            const QSize size = PictureSize(run.Thumbnail(n));
            QVERIFY2(size.width() < photoSize.width() && size.height() < photoSize.height(),
                     qPrintable(QStringLiteral("thumbnail %1 is %2x%3").arg(n).arg(size.width()).arg(size.height())));
            const QByteArray bytes = AgTest::ReadAll(run.Thumbnail(n));
            QVERIFY2(!seen.contains(bytes), qPrintable(QStringLiteral("thumbnail %1 saved twice").arg(n)));
            seen.insert(bytes);
        }
    }

    // The header repair cuts at the main image's first table segment: all of
    // its tables are kept, whether or not an APP segment is left before them.
    void stripKeepsAllMainImageTables_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("no APP segment left") << "std.jpg";
        QTest::newRow("EXIF segment left (its thumbnail has tables too)") << "exif.jpg";
        QTest::newRow("three tables") << "three-tables.jpg";
    }

    void stripKeepsAllMainImageTables()
    {
        QFETCH(QString, source);
        const QByteArray original = AgTest::ReadAll(Fixture(source));
        QTemporaryDir dir;
        const QString damaged = dir.path() + QStringLiteral("/") + source;
        QVERIFY(AgTest::WriteAll(damaged, ZeroSoiApp0(original)));
        EngineState().strOutputFolder = dir.path() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(EngineState().strOutputFolder));
        EngineState().lstOutputFiles.clear();
        QVERIFY(StripDamagedJpegHeader(damaged));
        QCOMPARE(EngineState().lstOutputFiles, QStringList(QStringLiteral("/") + source));
        const int firstDqt = FindSegment(original, 0xDB);
        QCOMPARE(AgTest::ReadAll(EngineState().strOutputFolder + QStringLiteral("/") + source),
                 QByteArray("\xFF\xD8", 2) + original.mid(firstDqt));
    }

    // The Adobe segment of a CMYK photo says how its colours are stored: the
    // repair keeps it, and the photo keeps its colours.
    void colourTransformKept()
    {
        const QString source = Fixture(QStringLiteral("cmyk.jpg"));
        RepairRun run;
        Repair(run, AgTest::ReadAll(source), QStringLiteral("cmyk.jpg"));
        QVERIFY(!run.MainOutput().isEmpty());
        const QImage original(source), repaired(run.MainOutput());
        QVERIFY(!original.isNull());
        QCOMPARE(repaired.convertToFormat(QImage::Format_RGB32), original.convertToFormat(QImage::Format_RGB32));
    }

    void thumbnailNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("thumbnail");
        QTest::newRow("JPEG") << "photo.JPEG"
                              << "photo_[T1].jpeg";
        QTest::newRow("jpeg") << "photo.jpeg"
                              << "photo_[T1].jpeg";
        QTest::newRow("JPG") << "photo.JPG"
                             << "photo_[T1].jpg";
    }

    void thumbnailNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, thumbnail);
        RepairRun run;
        Repair(run, AgTest::ReadAll(Fixture(QStringLiteral("exif.jpg"))), name);
        QCOMPARE(QFileInfo(run.Thumbnail(1)).fileName(), thumbnail);
    }

    // A photo whose Huffman tables were cut out is repaired alone with the
    // standard tables (cjpeg's, as most cameras'); with a sample of the same
    // camera it comes back whole as well. The sample's own
    // header is taken, not that of the thumbnail inside its APP1 segment, and
    // its restart interval with it.
    void removedDhtRepairedWithSample_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("sample");
        QTest::newRow("another picture of the camera") << "std.jpg"
                                                       << "std-rot180.jpg";
        QTest::newRow("sample with an EXIF thumbnail") << "std.jpg"
                                                       << "exif.jpg";
        QTest::newRow("restart interval") << "restart.jpg"
                                          << "restart.jpg";
        QTest::newRow("grayscale (a one-component scan header)") << "gray.jpg"
                                                                 << "gray.jpg";
    }

    void removedDhtRepairedWithSample()
    {
        QFETCH(QString, photo);
        QFETCH(QString, sample);
        const QByteArray original = AgTest::ReadAll(Fixture(photo));
        RepairRun run;
        Repair(run, RemoveDht(original), QStringLiteral("nodht.jpg"));
        QVERIFY2(!run.MainOutput().isEmpty(), "a photo without Huffman tables takes the standard ones");
        QVERIFY(Djpeg(run.MainOutput()) == Djpeg(Fixture(photo)));

        EngineState().lstOutputFiles.clear();
        EngineState().strOutputFolder = run.outFolder;
        const QByteArray sampleBytes = AgTest::ReadAll(Fixture(sample));
        QVERIFY(RepairWithSampleJpeg(Fixture(sample), run.damaged));
        QCOMPARE(AgTest::ReadAll(Fixture(sample)), sampleBytes);
        const QString out = run.outFolder + QStringLiteral("/nodht.jpg");
        QCOMPARE(EngineState().lstOutputFiles, QStringList(QStringLiteral("nodht.jpg")));
        QVERIFY(Djpeg(out) == Djpeg(Fixture(photo)));
        QVERIFY(JpeginfoPasses(out));
    }

    void sampleRepairRefusesWhatDoesNotDecode()
    {
        RepairRun run;
        Repair(run, QByteArray(4096, 'x'), QStringLiteral("junk.jpg"));
        EngineState().strOutputFolder = run.outFolder;
        EngineState().lstOutputFiles.clear();
        QVERIFY(!RepairWithSampleJpeg(Fixture(QStringLiteral("std.jpg")), run.damaged));
        QVERIFY(!RepairWithSampleJpeg(run.damaged, Fixture(QStringLiteral("std.jpg"))));
        QVERIFY(EngineState().lstOutputFiles.isEmpty());
        QVERIFY(QDir(run.outFolder).entryList(QDir::Files).isEmpty());
    }

    void qualityRuleEqualsCjpeg()
    {
        for (int q = 1; q <= 100; ++q) {
            const QVector<QByteArray> tables =
                QuantTables(AgTest::ReadAll(Fixture(QStringLiteral("quality/q%1.jpg").arg(q))));
            QCOMPARE(tables.size(), 2);
            const QuantValues lum = AnnexKLuminance(q), chr = AnnexKChrominance(q);
            QVERIFY2(tables[0] == QByteArray(reinterpret_cast<const char*>(lum.data()), 64),
                     qPrintable(QString::number(q)));
            QVERIFY2(tables[1] == QByteArray(reinterpret_cast<const char*>(chr.data()), 64),
                     qPrintable(QString::number(q)));
        }
    }

    // A photo of every quality whose pair of tables the library holds, its
    // chrominance table half lost, comes back with its own tables.
    void damagedTableOfCataloguedQualityRestored_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("combined");
        for (int q : {100, 97, 99, 96, 95, 94, 93, 90, 87, 88, 85, 80, 75, 72, 70, 65, 60, 50, 44, 16, 10}) {
            QTest::newRow(qPrintable(QStringLiteral("q%1 per-table").arg(q))) << q << false;
            QTest::newRow(qPrintable(QStringLiteral("q%1 combined").arg(q))) << q << true;
        }
    }

    void damagedTableOfCataloguedQualityRestored()
    {
        QFETCH(int, quality);
        QFETCH(bool, combined);
        QByteArray original = AgTest::ReadAll(Fixture(QStringLiteral("quality/q%1.jpg").arg(quality)));
        if (combined)
            original = CombineDqt(original);
        RepairRun run;
        Repair(run, ZeroTableTail(1, 25)(original), QStringLiteral("q.jpg"));
        const QString main = run.MainOutput();
        QVERIFY(!main.isEmpty());
        QCOMPARE(QuantTables(AgTest::ReadAll(main)), QuantTables(original));
    }

    void badInputGivesNoOutput_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("\xFF", 1);
        QTest::newRow("SOI only") << QByteArray("\xFF\xD8", 2);
        QTest::newRow("markers only") << QByteArray("\xFF\xD8\xFF\xDB\xFF\xC4\xFF\xDA\xFF\xD9", 10);
        QTest::newRow("text") << QByteArray(10000, 'a');
        QByteArray runs;
        for (int i = 0; i < 2000; ++i)
            runs.append("\xFF\xD8\xFF\xDB\x00\x43", 6);
        QTest::newRow("image starts everywhere") << runs;
        // Many nested starts whose first end lies far behind, in a run of
        // images: each start's search would read to that end.
        QByteArray nested;
        for (int i = 0; i < 20000; ++i)
            nested.append("\xFF\xD8\xFF\xDB\x00\x43", 6);
        for (int i = 0; i < 3; ++i)
            nested.append("\xFF\xD9\xFF\xD8\xFF\xDB", 6);
        QTest::newRow("nested starts before the ends") << nested;
    }

    void badInputGivesNoOutput()
    {
        QFETCH(QByteArray, data);
        RepairRun run;
        Repair(run, data, QStringLiteral("bad.jpg"));
        QVERIFY(run.MainOutput().isEmpty());
        QVERIFY(EngineState().lstOutputFiles.isEmpty());
        QVERIFY(QDir(run.outFolder).entryList(QDir::Files).isEmpty());
    }

    void stopRequestedWritesNothing()
    {
        EngineState().nAbortRequested.store(1);
        RepairRun run;
        Repair(run, AgTest::ReadAll(Fixture(QStringLiteral("exif.jpg"))), QStringLiteral("exif.jpg"));
        EngineState().nAbortRequested.store(0);
        QVERIFY(run.result.outputs.isEmpty());
        QVERIFY(QDir(run.outFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(EngineState().pFileSegHead == nullptr);
    }

    void unreadableInputs()
    {
        QTemporaryDir dir;
        EngineState().lstOutputFiles.clear();
        JpegRepairResult r = RepairJpegSource(dir.path() + QStringLiteral("/missing.jpg"), dir.path());
        QVERIFY(r.outputs.isEmpty());
        AgTest::Fifo fifo(dir.path() + QStringLiteral("/fifo.jpg"));
        QVERIFY(fifo.Made());
        QVERIFY(fifo.OpenedWithin([&] { r = RepairJpegSource(fifo.Path(), dir.path()); }));
        QVERIFY(r.outputs.isEmpty());
        QVERIFY(!r.strResultText.isEmpty());
        QVERIFY(EngineState().pJpegFile == nullptr);
        QVERIFY(EngineState().pFileSegHead == nullptr);
    }
};

} // namespace tst_photo_jpeg_repair

QTEST_GUILESS_MAIN(tst_photo_jpeg_repair::TestPhotoJpegRepair)
#include "tst_photo_jpeg_repair.moc"
