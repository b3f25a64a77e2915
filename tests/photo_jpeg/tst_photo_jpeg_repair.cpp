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

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <functional>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
#define TST_PHOTO_JPEG_COUNTS_ALLOCATIONS 1
// The sanitizer's allocator reports every allocation and release to these.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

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

// The first N bytes overwritten with zeros.
Damage ZeroHead(int n)
{
    return [n](const QByteArray& d) {
        QByteArray out = d;
        for (int i = 0; i < n && i < out.size(); ++i)
            out[i] = 0;
        return out;
    };
}

// Both damages, FIRST applied first.
Damage Then(const Damage& first, const Damage& second)
{
    return [first, second](const QByteArray& d) { return second(first(d)); };
}

// The first image resource of the IPTC segment (APP13) partly zeroed: its
// signature and identifier.
QByteArray BreakIptcResource(const QByteArray& d)
{
    QByteArray out = d;
    const int at = FindSegment(d, 0xED);
    for (int i = at + 4 + 14; at >= 0 && i < at + 4 + 14 + 6; ++i)
        out[i] = 0;
    return out;
}

// The IPTC segment's length made to run past its data, into the segments
// and the scan behind it.
QByteArray StretchIptcLength(const QByteArray& d)
{
    QByteArray out = d;
    const int at = FindSegment(d, 0xED);
    if (at >= 0)
        out[at + 2] = char(0x10);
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

// The symbols of every table of the first DHT segment zeroed from symbol
// `from` on; the code-length counts stay (the table reads as whole, with
// symbol 0 listed many times).
Damage ZeroHuffmanSymbols(int from)
{
    return [from](const QByteArray& d) {
        QByteArray out = d;
        const int at = FindSegment(d, 0xC4);
        if (at < 0)
            return out;
        const int end = at + 2 + ((uint8_t(d[at + 2]) << 8) | uint8_t(d[at + 3]));
        for (int pos = at + 4; pos + 17 <= end;) {
            int total = 0;
            for (int l = 1; l <= 16; ++l)
                total += uint8_t(d[pos + l]);
            for (int i = from; i < total && pos + 17 + i < end; ++i)
                out[pos + 17 + i] = 0;
            pos += 17 + total;
        }
        return out;
    };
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

int Be16(const QByteArray& d, int at)
{
    return (uint8_t(d[at]) << 8) | uint8_t(d[at + 1]);
}

// The main image's frame and scan, by the header segments.
struct ScanLayout {
    int dataStart = -1; // first byte of the entropy-coded data
    int width = 0, height = 0, hmax = 1, vmax = 1;
    int restartInterval = 0;
};

ScanLayout Layout(const QByteArray& d)
{
    ScanLayout l;
    for (const Segment& s : HeaderSegments(d)) {
        if (s.marker == 0xC0 || s.marker == 0xC1 || s.marker == 0xC2) {
            l.height = Be16(d, s.offset + 5);
            l.width = Be16(d, s.offset + 7);
            for (int c = 0; c < uint8_t(d[s.offset + 9]); ++c) {
                l.hmax = std::max(l.hmax, uint8_t(d[s.offset + 11 + 3 * c]) >> 4);
                l.vmax = std::max(l.vmax, uint8_t(d[s.offset + 11 + 3 * c]) & 15);
            }
        } else if (s.marker == 0xDD) {
            l.restartInterval = Be16(d, s.offset + 4);
        } else if (s.marker == 0xDA) {
            l.dataStart = s.offset + s.size;
        }
    }
    return l;
}

// 4 KiB of random bytes (the same on every machine) laid over the middle of
// the main image's scan data; [from, to) gets the damaged range.
QByteArray RandomBytesInScan(const QByteArray& d, int seed, int* from, int* to)
{
    const int start = Layout(d).dataStart;
    *from = start + (d.size() - start) / 2;
    *to = std::min(*from + 4096, d.size() - 2);
    QByteArray out = d;
    std::mt19937 random{uint32_t(seed)};
    for (int i = *from; i < *to; ++i)
        out[i] = char(random() & 0xFF);
    return out;
}

// The EXIF and XMP tags of a photo as exiftool reads them, but the thumbnail's
// offset from the start of the file (the segments before the EXIF data are not
// all kept).
QJsonObject Metadata(const QString& path)
{
    const AgTest::ProcessResult r =
        AgTest::Run(QStringLiteral("exiftool"),
                    {QStringLiteral("-j"), QStringLiteral("-EXIF:all"), QStringLiteral("-XMP:all"), path});
    QJsonObject tags = QJsonDocument::fromJson(r.out).array().at(0).toObject();
    tags.remove(QStringLiteral("SourceFile"));
    tags.remove(QStringLiteral("ThumbnailOffset"));
    return tags;
}

#ifdef TST_PHOTO_JPEG_COUNTS_ALLOCATIONS
// Live heap bytes while counting, and their peak.
std::atomic<bool> g_counting{false};
std::atomic<int64_t> g_live{0};
std::atomic<int64_t> g_peak{0};

void OnMalloc(const volatile void*, size_t size)
{
    if (!g_counting.load(std::memory_order_relaxed))
        return;
    const int64_t live = g_live.fetch_add(int64_t(size)) + int64_t(size);
    int64_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {}
}

void OnFree(const volatile void* p)
{
    if (g_counting.load(std::memory_order_relaxed) && p)
        g_live.fetch_sub(int64_t(__sanitizer_get_allocated_size(p)));
}
#endif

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
        // The restart interval follows from the markers, whatever it was:
        // two MCU rows, or eight MCUs.
        QTest::newRow("restart interval zeroed") << "restart.jpg" << ZeroSegments(0xDD, true) << original << true;
        QTest::newRow("restart interval zeroed, eight MCUs")
            << "restart-short.jpg" << ZeroSegments(0xDD, true) << original << true;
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
            QTest::newRow(qPrintable(name + QStringLiteral(", first DHT segment's symbols zeroed after the third")))
                << path << ZeroHuffmanSymbols(3);
            QTest::newRow(qPrintable(name + QStringLiteral(", first DHT segment's symbols zeroed")))
                << path << ZeroHuffmanSymbols(0);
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
    // The header repair cuts the file at the main image's first table
    // segment (the EXIF thumbnail's tables are not taken for them) and keeps
    // all of its tables, and, in their order, the whole segments that survive
    // in front of them (EXIF, XMP, IPTC, the comment); the segment of the
    // damage is left out. KEPT: the indices of the original's header
    // segments that come in front of the tables.
    void stripKeepsAllMainImageTables_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QVector<int>>("kept");
        QTest::newRow("no APP segment left") << "std.jpg" << Damage(ZeroSoiApp0) << QVector<int>{};
        QTest::newRow("EXIF segment left (its thumbnail has tables too)")
            << "exif.jpg" << Damage(ZeroSoiApp0) << QVector<int>{1};
        QTest::newRow("three tables") << "three-tables.jpg" << Damage(ZeroSoiApp0) << QVector<int>{};
        // camera.jpg: APP0, EXIF, IPTC, XMP, comment.
        QTest::newRow("EXIF, IPTC, XMP and comment left")
            << "camera.jpg" << Damage(ZeroSoiApp0) << QVector<int>{1, 2, 3, 4};
        QTest::newRow("IPTC resource zeroed")
            << "camera.jpg" << Then(BreakIptcResource, ZeroSoiApp0) << QVector<int>{1, 3, 4};
        QTest::newRow("IPTC length past its data")
            << "camera.jpg" << Then(StretchIptcLength, ZeroSoiApp0) << QVector<int>{1, 2, 3, 4};
        QTest::newRow("first 512 bytes zeroed (into the EXIF segment)")
            << "camera.jpg" << ZeroHead(512) << QVector<int>{2, 3, 4};
    }

    void stripKeepsAllMainImageTables()
    {
        QFETCH(QString, source);
        QFETCH(Damage, damage);
        QFETCH(QVector<int>, kept);
        const QByteArray original = AgTest::ReadAll(Fixture(source));
        const QVector<Segment> segs = HeaderSegments(original);
        QTemporaryDir dir;
        const QString damaged = dir.path() + QStringLiteral("/") + source;
        QVERIFY(AgTest::WriteAll(damaged, damage(original)));
        EngineState().strOutputFolder = dir.path() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(EngineState().strOutputFolder));
        EngineState().lstOutputFiles.clear();
        QVERIFY(StripDamagedJpegHeader(damaged));
        QCOMPARE(EngineState().lstOutputFiles, QStringList(QStringLiteral("/") + source));
        QByteArray expected("\xFF\xD8", 2);
        for (const int k : kept)
            expected += original.mid(segs[k].offset, segs[k].size);
        expected += original.mid(FindSegment(original, 0xDB));
        QCOMPARE(AgTest::ReadAll(EngineState().strOutputFolder + QStringLiteral("/") + source), expected);
    }

    // Every repair path that writes the header anew keeps the photo's JFIF
    // segment, EXIF, XMP and IPTC data and its comment, each whole and in its
    // order; an IPTC segment whose first resource is damaged is left out
    // rather than carried broken, one whose length alone is damaged comes
    // back with the length its resources fill. KEPT: the indices of the
    // original's header segments that the repaired photo holds in front of
    // its tables.
    void metadataSegmentsKept_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QVector<int>>("kept");
        // camera.jpg: APP0, EXIF, IPTC, XMP, comment.
        QTest::newRow("undamaged") << Damage(Unchanged) << QVector<int>{0, 1, 2, 3, 4};
        QTest::newRow("IPTC resource zeroed") << Damage(BreakIptcResource) << QVector<int>{0, 1, 3, 4};
        QTest::newRow("IPTC length past its data") << Damage(StretchIptcLength) << QVector<int>{0, 1, 2, 3, 4};
        QTest::newRow("start marker zeroed") << ZeroHead(2) << QVector<int>{0, 1, 2, 3, 4};
        QTest::newRow("SOI and APP0 zeroed") << Damage(ZeroSoiApp0) << QVector<int>{1, 2, 3, 4};
        QTest::newRow("first 512 bytes zeroed") << ZeroHead(512) << QVector<int>{2, 3, 4};
    }

    void metadataSegmentsKept()
    {
        QFETCH(Damage, damage);
        QFETCH(QVector<int>, kept);
        const QByteArray original = AgTest::ReadAll(Fixture(QStringLiteral("camera.jpg")));
        const QVector<Segment> segs = HeaderSegments(original);
        RepairRun run;
        Repair(run, damage(original), QStringLiteral("camera.jpg"));
        QVERIFY(!run.MainOutput().isEmpty());
        const QByteArray repaired = AgTest::ReadAll(run.MainOutput());
        QByteArrayList expected, got;
        for (const int k : kept)
            expected << original.mid(segs[k].offset, segs[k].size);
        for (const Segment& seg : HeaderSegments(repaired))
            if ((seg.marker >= 0xE0 && seg.marker <= 0xEF) || seg.marker == 0xFE)
                got << repaired.mid(seg.offset, seg.size);
        QCOMPARE(got, expected);
        // The pixels are the photo's.
        QCOMPARE(Djpeg(run.MainOutput()), Djpeg(Fixture(QStringLiteral("camera.jpg"))));
    }

    // The Adobe segment of a CMYK photo says how its colours are stored: the
    // repair keeps it, and where it is lost (with the file's start) puts back
    // the transform the frame shows, so the photo keeps its colours.
    void colourTransformKept_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<Damage>("damage");
        for (const char* photo : {"cmyk.jpg", "cmyk-plain.jpg"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 undamaged").arg(QLatin1String(photo))))
                << QString::fromLatin1(photo) << Damage(Unchanged);
            QTest::newRow(qPrintable(QStringLiteral("%1, Adobe segment zeroed").arg(QLatin1String(photo))))
                << QString::fromLatin1(photo) << Damage(ZeroSoiApp0);
        }
    }

    void colourTransformKept()
    {
        QFETCH(QString, photo);
        QFETCH(Damage, damage);
        const QString source = Fixture(photo);
        QCOMPARE(int(HeaderSegments(AgTest::ReadAll(source)).value(0).marker), 0xEE);
        RepairRun run;
        Repair(run, damage(AgTest::ReadAll(source)), photo);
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

    // Random bytes in the middle of the scan data (where a decoder finds
    // tables, frames and scan headers in them and gives up on the photo): the
    // repair is a photo of the frame's size that keeps every row before the
    // damage and, where the photo has restart markers, the rows from the next
    // restart interval whose marker is intact on.
    void randomBytesInScanKeepTheRowsAround_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("seed");
        int seed = 1;
        for (const char* name : {"std.jpg", "exif.jpg", "restart.jpg", "restart-short.jpg"})
            QTest::newRow(name) << Fixture(QString::fromLatin1(name)) << seed++;
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg");
        for (const QString& name : QDir(shared).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
            const QByteArray d = AgTest::ReadAll(shared + QStringLiteral("/") + name);
            const int start = Layout(d).dataStart;
            // Photos with room for the damage in the middle of their data.
            if (start > 0 && d.size() - start >= 4 * 4096)
                QTest::newRow(qPrintable(name)) << shared + QStringLiteral("/") + name << seed++;
        }
    }

    void randomBytesInScanKeepTheRowsAround()
    {
        QFETCH(QString, path);
        QFETCH(int, seed);
        const QByteArray original = AgTest::ReadAll(path);
        const ScanLayout layout = Layout(original);
        const Picture before = ParsePnm(Djpeg(path));
        QVERIFY(before.height > 0);
        int from = 0, to = 0;
        RepairRun run;
        Repair(run, RandomBytesInScan(original, seed, &from, &to), QFileInfo(path).fileName());
        const QString main = run.MainOutput();
        QVERIFY2(!main.isEmpty(), "no repaired main image");
        const Picture repaired = ParsePnm(Djpeg(main));
        QCOMPARE(repaired.width, before.width);
        QCOMPARE(repaired.height, before.height);

        // The rows before the damage: those that the data in front of it
        // decodes to by itself.
        const QString cut = run.dir.path() + QStringLiteral("/cut.jpg");
        QVERIFY(AgTest::WriteAll(cut, original.left(from) + QByteArray("\xFF\xD9", 2)));
        const int kept = EqualRowsFromTop(before, ParsePnm(Djpeg(cut)));
        QVERIFY(kept > 0);
        QVERIFY2(EqualRowsFromTop(before, repaired) >= kept,
                 qPrintable(QStringLiteral("%1 of %2 rows kept").arg(EqualRowsFromTop(before, repaired)).arg(kept)));

        if (layout.restartInterval == 0)
            return;
        // The interval that the first restart marker behind the damage begins.
        int interval = 0;
        for (int p = layout.dataStart; p + 1 < original.size(); ++p) {
            const uint8_t m = uint8_t(original[p + 1]);
            if (uint8_t(original[p]) == 0xFF && m >= 0xD0 && m <= 0xD7 && (++interval, p >= to))
                break;
        }
        const int mcusPerRow = (layout.width + 8 * layout.hmax - 1) / (8 * layout.hmax);
        const int mcuRow = (interval * layout.restartInterval + mcusPerRow - 1) / mcusPerRow;
        // The first of its rows takes the colours of the row above it in part.
        const int first = mcuRow * 8 * layout.vmax + (layout.vmax > 1 ? 1 : 0);
        QVERIFY(first < before.height);
        for (int y = first; y < before.height; ++y)
            QVERIFY2(repaired.Row(y) == before.Row(y), qPrintable(QStringLiteral("row %1").arg(y)));
    }

    // A photo whose header is wiped up to its scan data, or that is its scan
    // data alone, takes the sample's header: the photo comes back whole.
    void headerlessScanRepairedWithSample_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<bool>("zeroed"); // the header zeroed, else cut away
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        QTest::newRow("zeroed, the original as sample")
            << Fixture(QStringLiteral("std.jpg")) << Fixture(QStringLiteral("std.jpg")) << true;
        QTest::newRow("zeroed, another picture of the camera")
            << Fixture(QStringLiteral("std.jpg")) << Fixture(QStringLiteral("std-rot180.jpg")) << true;
        QTest::newRow("scan data alone, another picture of the camera")
            << Fixture(QStringLiteral("std.jpg")) << Fixture(QStringLiteral("std-rot180.jpg")) << false;
        QTest::newRow("scan data alone, sample with an EXIF thumbnail")
            << Fixture(QStringLiteral("exif.jpg")) << Fixture(QStringLiteral("exif.jpg")) << false;
        QTest::newRow("zeroed, restart markers")
            << Fixture(QStringLiteral("restart.jpg")) << Fixture(QStringLiteral("restart.jpg")) << true;
        for (const char* name : {"gps-DSCN0010.jpg", "exiforg-nikon-e950.jpg", "Canon_40D.jpg"}) {
            const QString path = shared + QString::fromLatin1(name);
            QTest::newRow(qPrintable(QStringLiteral("%1, zeroed").arg(QLatin1String(name)))) << path << path << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, scan data alone").arg(QLatin1String(name))))
                << path << path << false;
        }
    }

    void headerlessScanRepairedWithSample()
    {
        QFETCH(QString, photo);
        QFETCH(QString, sample);
        QFETCH(bool, zeroed);
        const QByteArray original = AgTest::ReadAll(photo);
        const int start = Layout(original).dataStart;
        QVERIFY(start > 0);
        QByteArray damaged = original;
        if (zeroed)
            damaged.replace(0, start, QByteArray(start, '\0'));
        else
            damaged.remove(0, start);
        RepairRun run;
        Repair(run, damaged, QStringLiteral("headerless.jpg"));
        EngineState().lstOutputFiles.clear();
        EngineState().strOutputFolder = run.outFolder;
        QVERIFY(RepairWithSampleJpeg(sample, run.damaged));
        QCOMPARE(EngineState().lstOutputFiles, QStringList(QStringLiteral("headerless.jpg")));
        const QByteArray pixels = Djpeg(run.outFolder + QStringLiteral("/headerless.jpg"));
        QVERIFY(!pixels.isEmpty());
        QVERIFY2(pixels == Djpeg(photo), "pixels differ from the original's");
    }

    // The header wiped together with the start of the scan data behind it:
    // the decoder begins inside the data and the picture is shifted, which
    // the status says; a header wiped up to the data, data cut at its end
    // or ended early by an end marker inside it say nothing of the kind.
    void wipedScanStartIsNamed_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<int>("beyond"); // bytes of data zeroed behind the header; -1: the end cut, -2: an end marker in it
        QTest::addColumn<bool>("named");
        const QString nikon = AgTest::TestDataDir() + QStringLiteral("/jpeg/gps-DSCN0010.jpg");
        QTest::newRow("header zeroed up to the data") << Fixture(QStringLiteral("std.jpg")) << 0 << false;
        QTest::newRow("header and 300 bytes of data zeroed") << Fixture(QStringLiteral("std.jpg")) << 300 << true;
        QTest::newRow("camera photo, header and 4 KiB of data zeroed") << nikon << 4096 << true;
        QTest::newRow("header zeroed up to the data, the end cut") << nikon << -1 << false;
        QTest::newRow("header zeroed up to the data, an end marker inside it") << nikon << -2 << false;
        QTest::newRow("multi-picture photo without EXIF, header and 1 KiB of data zeroed")
            << AgTest::FixtureDir() + QStringLiteral("/photo-jpeg-mpf/stereo-noexif-mpf.jpg") << 1024 << true;
    }

    void wipedScanStartIsNamed()
    {
        QFETCH(QString, photo);
        QFETCH(int, beyond);
        QFETCH(bool, named);
        const QByteArray original = AgTest::ReadAll(photo);
        const int start = Layout(original).dataStart;
        QVERIFY(start > 0);
        QByteArray damaged = original;
        damaged.replace(0, start + std::max(beyond, 0), QByteArray(start + std::max(beyond, 0), '\0'));
        if (beyond == -1)
            damaged.chop((damaged.size() - start) / 3);
        if (beyond == -2)
            damaged.replace(start + (damaged.size() - start) / 3 * 2, 2, QByteArray("\xFF\xD9", 2));
        QTemporaryDir dir;
        const QString in = dir.path() + QStringLiteral("/wiped.jpg"), outFolder = dir.path() + QStringLiteral("/out");
        QVERIFY(AgTest::WriteAll(in, damaged));
        QVERIFY(QDir().mkpath(outFolder));
        EngineState().lstOutputFiles.clear();
        EngineState().strOutputFolder = outFolder;
        QString left;
        QVERIFY(RepairWithSampleJpeg(photo, in, &left));
        QCOMPARE(left.contains(QLatin1String("the start of its scan data is lost with its header")), named);
        if (!named && beyond == 0)
            QVERIFY(Djpeg(outFolder + QStringLiteral("/wiped.jpg")) == Djpeg(photo));
    }

    // A photo with a multi-picture index (an HDR gain map or the other half
    // of a stereo pair behind it) whose header is damaged: the sample's
    // header goes over the photo's own scan data, not the second picture's,
    // and the second picture comes along behind it as the index that
    // survives declares it (the sample's own index is not taken). With the
    // index lost, a whole picture behind the photo is saved on its own; one
    // that the index declares and that is damaged is named. Two pictures
    // glued together inside a header segment whose start is lost are no
    // picture behind the photo.
    void multiPicturePhotoRepairedWithSample_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("sample");
        // The second picture: "index": kept behind the photo, "alone": saved on
        // its own, "lost": left out; "none": the photo has none.
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("leftOut");
        const QString camera = AgTest::TestDataDir() + QStringLiteral("/jpeg/gps-DSCN0010.jpg");
        const QString mpf = AgTest::FixtureDir() + QStringLiteral("/photo-jpeg-mpf/");
        const Damage upToScan = [](const QByteArray& d) { return ZeroHead(Layout(d).dataStart)(d); };
        const Damage cutSecond = [](const QByteArray& d) { return d.left(d.size() - 2000); };
        const QString stereoLost = QStringLiteral("the other picture of its stereo pair is damaged or lost");
        for (const char* name : {"gainmap-mpf.jpg", "stereo-mpf.jpg"}) {
            const QString photo = mpf + QLatin1String(name);
            QTest::newRow(qPrintable(QStringLiteral("%1, DQT zeroed").arg(QLatin1String(name))))
                << photo << ZeroSegments(0xDB, false) << camera << "index"
                << "";
            // (The EXIF data lost with the first 4 KiB is named.)
            QTest::newRow(qPrintable(QStringLiteral("%1, first 4 KiB zeroed").arg(QLatin1String(name))))
                << photo << ZeroHead(4096) << camera << "index"
                << "its EXIF data is damaged or lost";
            QTest::newRow(qPrintable(QStringLiteral("%1, header zeroed up to the scan").arg(QLatin1String(name))))
                << photo << upToScan << camera << "alone"
                << "a picture behind the photo is saved on its own (no multi-picture index is left to say whose it "
                   "is)";
        }
        QTest::newRow("gain map cut, DQT zeroed")
            << mpf + "gainmap-mpf.jpg" << Then(ZeroSegments(0xDB, false), cutSecond) << camera << "lost"
            << "picture 2 of its multi-picture index (an HDR gain map or another view) is damaged or lost";
        QTest::newRow("stereo half cut, DQT zeroed")
            << mpf + "stereo-mpf.jpg" << Then(ZeroSegments(0xDB, false), cutSecond) << camera << "lost" << stereoLost;
        // (Neither the end of the photo nor the whole picture behind it
        // tells where the photo's data ends: the index does.)
        const Damage secondsTablesAndEnd = [](const QByteArray& d) {
            const int end = d.indexOf(QByteArray("\xFF\xD9\xFF\xD8", 4));
            QByteArray out = ZeroSegments(0xDB, false)(d);
            out.replace(end, 2, QByteArray(2, '\0'));
            const int second = out.indexOf(QByteArray("\xFF\xDB", 2), end);
            return out.replace(second, 2, QByteArray(2, '\0'));
        };
        QTest::newRow("stereo half's tables and the photo's end marker lost, DQT zeroed")
            << mpf + "stereo-mpf.jpg" << secondsTablesAndEnd << camera << "lost" << stereoLost;
        QTest::newRow("sample with a multi-picture index of its own")
            << mpf + "stereo-mpf.jpg" << ZeroSegments(0xDB, false) << mpf + "gainmap-mpf.jpg"
            << "index"
            << "";
        QTest::newRow("phone's short header, DHT zeroed")
            << mpf + "stereo-noexif-mpf.jpg" << ZeroSegments(0xC4, false) << mpf + "stereo-noexif-mpf.jpg"
            << "index"
            << "";
        const Damage previewsInHeader = [](const QByteArray& d) {
            const QByteArray thumb = AgTest::ReadAll(Fixture(QStringLiteral("thumb.jpg")));
            const QByteArray body = QByteArray("Previews") + thumb + thumb;
            QByteArray segment("\xFF\xE3");
            segment += char((body.size() + 2) >> 8);
            segment += char((body.size() + 2) & 0xFF);
            return ZeroHead(12)(d.left(2) + segment + body + d.mid(2));
        };
        QTest::newRow("two previews glued in a header segment, its start zeroed")
            << Fixture(QStringLiteral("std.jpg")) << previewsInHeader << Fixture(QStringLiteral("std.jpg")) << "none"
            << "";
        // (The photo's lowest rows are lost behind an end marker written into
        // its scan data: the other view, whole, is still not the photo.)
        const Damage endInScan = [](const QByteArray& d) {
            const int from = Layout(d).dataStart, to = d.indexOf(QByteArray("\xFF\xD9\xFF\xD8", 4));
            return QByteArray(d).replace(from + (to - from) / 20 * 19, 2, QByteArray("\xFF\xD9", 2));
        };
        QTest::newRow("stereo-mpf.jpg, header zeroed up to the scan, an end marker in its scan data")
            << mpf + "stereo-mpf.jpg" << Then(endInScan, upToScan) << camera << "alone"
            << "a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)";
    }

    void multiPicturePhotoRepairedWithSample()
    {
        QFETCH(QString, photo);
        QFETCH(Damage, damage);
        QFETCH(QString, sample);
        QFETCH(QString, second);
        QFETCH(QString, leftOut);
        static QHash<QString, QByteArray> secondPictures;
        if (!secondPictures.contains(photo))
            secondPictures[photo] =
                AgTest::Run(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-MPImage2"), photo}).out;
        const QByteArray picture = secondPictures[photo];
        QCOMPARE(picture.isEmpty(), second == QLatin1String("none"));
        const QByteArray damaged = damage(AgTest::ReadAll(photo));

        QTemporaryDir dir;
        const QString in = dir.path() + QStringLiteral("/mpf.jpg"), outFolder = dir.path() + QStringLiteral("/out");
        QVERIFY(AgTest::WriteAll(in, damaged));
        QVERIFY(QDir().mkpath(outFolder));
        EngineState().lstOutputFiles.clear();
        EngineState().strOutputFolder = outFolder;
        QString left = QStringLiteral("(not set)");
        QVERIFY(RepairWithSampleJpeg(sample, in, &left));
        QCOMPARE(AgTest::ReadAll(in), damaged);
        // (What the sample gave is named first; the photo's own tables and
        // frame are kept where they survive, which tst_photo_accept judges.)
        if (left.startsWith(QLatin1String("taken from the sample: ")))
            left = left.contains(QLatin1String("; ")) ? left.section(QLatin1String("; "), 1) : QString();
        QCOMPARE(left, leftOut);
        const QString out = outFolder + QStringLiteral("/mpf.jpg");
        // The photo's picture: whole, or where the damage took its data, its
        // rows above the damage.
        const Picture original = ParsePnm(CachedDjpeg(photo)), repaired = ParsePnm(Djpeg(out));
        const QByteArray bytes = AgTest::ReadAll(photo);
        const int from = Layout(bytes).dataStart, to = bytes.indexOf(QByteArray("\xFF\xD9\xFF\xD8", 4));
        const bool whole = damaged.contains(bytes.mid(from, to < 0 ? -1 : to - from));
        QVERIFY2(EqualRowsFromTop(original, repaired) >= (whole ? original.height : original.height / 4),
                 "the repaired picture is not the photo's");
        QVERIFY(!whole || JpeginfoPasses(out));
        const QByteArray kept =
            AgTest::Run(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-MPImage2"), out}).out;
        QStringList outputs = {QStringLiteral("mpf.jpg")};
        if (second == QLatin1String("index")) {
            QVERIFY2(kept == picture, "the second picture is not where the index says");
        } else {
            QVERIFY(kept.isEmpty());
            QVERIFY(!AgTest::ReadAll(out).contains(QByteArray("MPF\0", 4)));
        }
        if (second == QLatin1String("alone")) {
            outputs << QStringLiteral("mpf_[MP2].jpg");
            QCOMPARE(AgTest::ReadAll(outFolder + QStringLiteral("/mpf_[MP2].jpg")), picture);
        }
        QCOMPARE(EngineState().lstOutputFiles, outputs);
    }

    // The photo's EXIF and XMP data (date, camera, place, orientation) come
    // along into the repaired photo when their segments are whole.
    void exifAndXmpKept_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("EXIF and XMP") << Fixture(QStringLiteral("xmp.jpg"));
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        for (const char* name : {"Canon_40D.jpg", "Nikon_D70.jpg", "gps-DSCN0010.jpg", "orientation-landscape_6.jpg",
                                 "exiforg-nikon-e950.jpg", "invalid-image01137.jpg"})
            QTest::newRow(name) << shared + QString::fromLatin1(name);
    }

    void exifAndXmpKept()
    {
        QFETCH(QString, path);
        const QJsonObject tags = Metadata(path);
        QVERIFY(tags.contains(QStringLiteral("Orientation")));
        RepairRun run;
        Repair(run, AgTest::ReadAll(path), QFileInfo(path).fileName());
        QVERIFY(!run.MainOutput().isEmpty());
        QCOMPARE(Metadata(run.MainOutput()), tags);
        QVERIFY(Djpeg(run.MainOutput()) == Djpeg(path));
    }

    // An EXIF segment whose data is damaged is left out and the other one
    // stays; an XMP packet with a hole in it and an EXIF segment whose length
    // runs past it are kept (the latter with the length it had).
    void damagedApp1LeftOut_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<bool>("exifKept");
        QTest::addColumn<int>("xmpKept"); // -1: not looked at
        QTest::newRow("EXIF byte order lost") << Damage([](const QByteArray& d) {
            QByteArray out = d;
            const int at = out.indexOf(QByteArray("Exif\0\0", 6));
            out[at + 6] = out[at + 7] = 0;
            return out;
        }) << false << 1;
        QTest::newRow("EXIF directory past its segment") << Damage([](const QByteArray& d) {
            QByteArray out = d;
            const int at = out.indexOf(QByteArray("Exif\0\0", 6)) + 6;
            const bool le = out[at] == 'I';
            out.replace(at + 4, 4, le ? QByteArray("\0\0\0\x7F", 4) : QByteArray("\x7F\0\0\0", 4));
            return out;
        }) << false << 1;
        QTest::newRow("XMP packet broken") << Damage([](const QByteArray& d) {
            QByteArray out = d;
            out.replace(out.indexOf("<rdf:RDF"), 8, "<<df:RDF");
            return out;
        }) << true << 1;
        QTest::newRow("EXIF segment length flipped") << FlipAppLength(0xE1) << true << 1;
    }

    void damagedApp1LeftOut()
    {
        QFETCH(Damage, damage);
        QFETCH(bool, exifKept);
        QFETCH(int, xmpKept);
        const QString source = Fixture(QStringLiteral("xmp.jpg"));
        RepairRun run;
        Repair(run, damage(AgTest::ReadAll(source)), QStringLiteral("xmp.jpg"));
        const QString main = run.MainOutput();
        QVERIFY(!main.isEmpty());
        QVERIFY(Djpeg(main) == Djpeg(source));
        // The APP1 segments the repaired photo holds, by what they begin with.
        const QByteArray repaired = AgTest::ReadAll(main);
        bool exif = false, xmp = false;
        for (const Segment& seg : HeaderSegments(repaired)) {
            const QByteArray body = repaired.mid(seg.offset + 4, seg.size - 4);
            exif = exif || (seg.marker == 0xE1 && body.startsWith(QByteArray("Exif\0\0", 6)));
            xmp = xmp || (seg.marker == 0xE1 && body.startsWith("http://ns.adobe.com/xap/1.0/"));
        }
        QCOMPARE(exif, exifKept);
        if (xmpKept >= 0)
            QCOMPARE(xmp, xmpKept == 1);
        const QJsonObject tags = Metadata(main), expected = Metadata(source);
        QCOMPARE(tags.contains(QStringLiteral("Make")), exifKept);
        for (auto it = tags.begin(); it != tags.end(); ++it)
            QCOMPARE(it.value(), expected.value(it.key()));
    }

    // The ICC profile the colours are given in stays with the photo when all
    // of its chunks are there; a profile missing a chunk is left out whole.
    void iccProfileKeptWhole_data()
    {
        QTest::addColumn<bool>("chunkMissing");
        QTest::newRow("whole") << false;
        QTest::newRow("one chunk of two") << true;
    }

    void iccProfileKeptWhole()
    {
        QFETCH(bool, chunkMissing);
        const QString source = AgTest::TestDataDir() + QStringLiteral("/jpeg/Canon_40D.jpg");
        QByteArray data = AgTest::ReadAll(source);
        const int icc = FindSegment(data, 0xE2);
        QVERIFY(icc > 0 && data.mid(icc + 4, 12) == QByteArray("ICC_PROFILE\0", 12));
        const QByteArray profile = data.mid(icc, 2 + Be16(data, icc + 2));
        if (chunkMissing)
            data[icc + 4 + 13] = 2; // the count of chunks
        RepairRun run;
        Repair(run, data, QStringLiteral("Canon_40D.jpg"));
        QVERIFY(!run.MainOutput().isEmpty());
        const QByteArray repaired = AgTest::ReadAll(run.MainOutput());
        const int kept = FindSegment(repaired, 0xE2);
        if (chunkMissing)
            QCOMPARE(kept, -1);
        else
            QCOMPARE(repaired.mid(kept, profile.size()), profile);
        QVERIFY(Djpeg(run.MainOutput()) == Djpeg(source));
    }

    // A frame header that claims 65500 x 65500 pixels over a few kilobytes of
    // data: the repair's work is bounded by the data, not by the claim.
    void claimedFrameSizeBoundedByData_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("camera photo") << AgTest::TestDataDir() + QStringLiteral("/jpeg/Canon_40D.jpg");
        QTest::newRow("progressive") << Fixture(QStringLiteral("progressive.jpg"));
    }

    void claimedFrameSizeBoundedByData()
    {
#ifndef TST_PHOTO_JPEG_COUNTS_ALLOCATIONS
        QSKIP("counts allocations only under the address sanitizer");
#else
        QFETCH(QString, path);
        QByteArray d = AgTest::ReadAll(path);
        for (const Segment& s : HeaderSegments(d))
            if (s.marker == 0xC0 || s.marker == 0xC2)
                d.replace(s.offset + 5, 4, QByteArray("\xFF\xDC\xFF\xDC", 4));
        static const bool hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
        QVERIFY(hooked);
        RepairRun run;
        g_live.store(0);
        g_peak.store(0);
        g_counting.store(true);
        Repair(run, d, QStringLiteral("huge.jpg"));
        g_counting.store(false);
        QVERIFY2(g_peak.load() < 64 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 MiB at the peak").arg(g_peak.load() >> 20)));
#endif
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
        // Random bytes without any header are no scan data either.
        RepairRun random;
        std::mt19937 bytes{7};
        QByteArray junk(8192, 0);
        for (char& c : junk)
            c = char(bytes() & 0xFF);
        Repair(random, junk, QStringLiteral("random.jpg"));
        EngineState().strOutputFolder = random.outFolder;
        QVERIFY(!RepairWithSampleJpeg(Fixture(QStringLiteral("std.jpg")), random.damaged));
        QVERIFY(EngineState().lstOutputFiles.isEmpty());
        QVERIFY(QDir(random.outFolder).entryList(QDir::Files).isEmpty());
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
