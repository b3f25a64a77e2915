// The photo repair judged as the user meets it: photos of the shared test
// data, damaged in each of the common ways, go through the normal repair
// pass, and each row's result is held against the undamaged photo and against
// what a peer decoder (djpeg, heif-convert) makes of the damaged file.
//
// A row claimed "Repaired" (for a RAW file: its preview "Extracted") holds the
// photo itself: not its thumbnail, not flat, decoded at the photo's size, with
// the original's pixels where the damage took no picture data, otherwise with
// at least every row of the original that the peer still decodes from the
// damaged file, and not nine tenths the flat grey of lost data (refused even
// where the peer keeps the few rows above it). A refusal carries its reason and happens only where the peer
// keeps no row of the photo either (a HEIC photo of a layout that the repair
// does not take at all, refused even undamaged, is counted apart), and never
// where the repair undoes that damage: a start marker lost or written twice
// in any photo, lost tables of a photo that cjpeg made (the standard Huffman
// tables, the quality rule), lost item locations of a phone layout it takes.
// Thumbnails are smaller than the photo and saved once; an EXIF segment that
// the damage left whole stays in the repair. A repair that is mostly the flat
// grey of lost data is no repair; one whose lower part is that grey says how
// much of it is lost. A damaged JPEG is never "Not a photo", and an
// arithmetic-coded photo is refused as one (no table or scan of that coding
// is rebuilt), the peer keeping its rows.
//
// The photos come as their cameras made them and as jpegtran and ImageMagick
// make them again: with a restart marker behind every MCU row, arithmetic
// coding, CMYK colours, and a phone's short header (no EXIF). (The metadata
// half of the judgement, the EXIF and XMP tags that exiftool reads from the
// damaged file, comes with the damage to those segments.)
//
// The tally of the outcomes per damage kind is printed at the end of the run.
#include "photo_repair/engine/RepairThread.h"
#include "tests/photo_jpeg/JpegTestUtil.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <QRandomGenerator>

#include <cmath>
#include <functional>

#include <libheif/heif.h>

namespace tst_photo_accept {

using Damage = std::function<QByteArray(const QByteArray&)>;
enum class Kind {
    Jpeg,
    Heic,
    Raw
};

} // namespace tst_photo_accept
Q_DECLARE_METATYPE(tst_photo_accept::Damage)
Q_DECLARE_METATYPE(tst_photo_accept::Kind)

namespace tst_photo_accept {

namespace {

using namespace JpegTest;

// Largest frame header (width times height) anywhere in the bytes: a peer
// decoder is not run on a file that claims more than a camera photo has.
int64_t LargestFrameArea(const QByteArray& d)
{
    int64_t best = 0;
    for (int p = d.indexOf('\xFF'); p >= 0 && p + 10 <= d.size(); p = d.indexOf('\xFF', p + 1)) {
        const uint8_t m = uint8_t(d[p + 1]);
        const int nc = uint8_t(d[p + 9]), precision = uint8_t(d[p + 4]);
        if ((m != 0xC0 && m != 0xC1 && m != 0xC2) || nc < 1 || nc > 4 || uint8_t(d[p + 2]) != 0
            || uint8_t(d[p + 3]) != 8 + 3 * nc || (precision != 8 && precision != 12))
            continue;
        const int h = (uint8_t(d[p + 5]) << 8) | uint8_t(d[p + 6]);
        const int w = (uint8_t(d[p + 7]) << 8) | uint8_t(d[p + 8]);
        best = std::max(best, int64_t(w) * h);
    }
    return best;
}

constexpr int64_t kMostPeerPixels = 40 * 1000 * 1000;

// A picture as the peer decodes it, as 8-bit RGB; null when it does not decode.
QImage Normalised(const QImage& image)
{
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB888);
}

QImage DjpegPicture(const QByteArray& jpeg)
{
    if (jpeg.isEmpty() || LargestFrameArea(jpeg) > kMostPeerPixels)
        return QImage();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/p.jpg");
    AgTest::WriteAll(path, jpeg);
    const QByteArray pnm = Djpeg(path);
    return pnm.isEmpty() ? QImage() : Normalised(QImage::fromData(pnm, "PPM"));
}

QImage HeifPicture(const QByteArray& heic)
{
    QTemporaryDir dir;
    const QString in = dir.path() + QStringLiteral("/p.heic"), out = dir.path() + QStringLiteral("/p.png");
    AgTest::WriteAll(in, heic);
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("heif-convert"), {in, out}, 300000);
    return r.exitCode == 0 ? Normalised(QImage(out)) : QImage();
}

// Rows of B equal to the rows of A at the same height (none when the sizes differ).
int EqualRows(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 0;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        n += std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 3) == 0 ? 1 : 0;
    return n;
}

// Rows that are the flat mid grey a decoder shows where a photo's data is
// lost (every sample 128; a CMYK photo's 128 * 128 / 255 once shown as RGB):
// in all, and the run up from the bottom.
struct GreyRows {
    int all = 0;
    int lower = 0;
};

GreyRows LostDataRows(const QImage& image, bool cmyk)
{
    const int fill = cmyk ? 64 : 128;
    GreyRows grey;
    bool lower = true;
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* p = image.constScanLine(y);
        bool flat = true;
        for (int x = 0; x < image.width() * 3 && flat; ++x)
            flat = p[x] >= fill - 2 && p[x] <= fill + 2;
        grey.all += flat ? 1 : 0;
        lower = lower && flat;
        grey.lower += lower ? 1 : 0;
    }
    return grey;
}

double Psnr(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; ++x)
            sum += double(int(p[x]) - int(q[x])) * (int(p[x]) - int(q[x]));
    }
    const double mse = sum / (double(a.width()) * a.height() * 3);
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// --- The damage --------------------------------------------------------------

Damage ZeroHead(int bytes)
{
    return [bytes](const QByteArray& d) {
        QByteArray out = d;
        std::fill(out.begin(), out.begin() + std::min(bytes, int(out.size())), '\0');
        return out;
    };
}

QByteArray CutHalf(const QByteArray& d)
{
    return d.left(d.size() / 2);
}

// The header segments of one marker zeroed, marker and length included: the
// nth only, or all of them (nth -1).
Damage ZeroSegment(uint8_t marker, int nth)
{
    return [marker, nth](const QByteArray& d) {
        QByteArray out = d;
        int k = 0;
        for (const Segment& s : HeaderSegments(d))
            if (s.marker == marker && (nth < 0 || k++ == nth))
                std::fill(out.begin() + s.offset, out.begin() + s.offset + s.size, '\0');
        return out;
    };
}

int ScanStart(const QByteArray& d)
{
    const QVector<Segment> segs = HeaderSegments(d);
    return !segs.isEmpty() && segs.last().marker == 0xDA ? segs.last().offset + segs.last().size : -1;
}

// 4 KiB of the scan data zeroed in its middle (a quarter of it in a photo of
// less than 16 KiB of data).
QByteArray ZeroScanMiddle(const QByteArray& d)
{
    QByteArray out = d;
    const int start = ScanStart(d);
    if (start < 0)
        return out;
    const int length = d.size() - 2 - start;
    const int run = std::min(4096, length / 4);
    const int from = start + length / 2 - run / 2;
    std::fill(out.begin() + from, out.begin() + from + run, '\0');
    return out;
}

// The start marker written twice, the first quantization segment twice in a
// row and the end marker twice.
QByteArray DuplicateMarkers(const QByteArray& d)
{
    QByteArray out = d;
    for (const Segment& s : HeaderSegments(d))
        if (s.marker == 0xDB) {
            out.insert(s.offset, d.mid(s.offset, s.size));
            break;
        }
    return QByteArray("\xFF\xD8", 2) + out + QByteArray("\xFF\xD9", 2);
}

Damage CutAt(int percent)
{
    return [percent](const QByteArray& d) { return d.left(int(int64_t(d.size()) * percent / 100)); };
}

// 4 KiB of random bytes (the same on every run) halfway into the file.
QByteArray RandomHalfway(const QByteArray& d)
{
    QByteArray out = d;
    QRandomGenerator random(83);
    const int from = d.size() / 2;
    for (int i = from; i < std::min(int(out.size()), from + 4096); ++i)
        out[i] = char(random.bounded(256));
    return out;
}

// The first APP1 segment's length field set to 16.
QByteArray App1Length16(const QByteArray& d)
{
    QByteArray out = d;
    for (const Segment& s : HeaderSegments(d))
        if (s.marker == 0xE1) {
            out[s.offset + 2] = 0;
            out[s.offset + 3] = 16;
            break;
        }
    return out;
}

// The file cut 200 bytes behind the end of its EXIF thumbnail (the
// second start marker's picture): the thumbnail is whole, the photo's
// header is not.
QByteArray CutBehindThumbnail(const QByteArray& d)
{
    const int start = d.indexOf(QByteArray("\xFF\xD8\xFF", 3), 2);
    const int end = start < 0 ? -1 : d.indexOf(QByteArray("\xFF\xD9", 2), start);
    return end < 0 ? d : d.left(std::min(int(d.size()), end + 2 + 200));
}

const char* const kThumbnailOnly = "JPEG cut behind its thumbnail";

// Another camera's photo glued behind the file.
QByteArray GlueAnother(const QByteArray& d)
{
    static const QByteArray other =
        AgTest::ReadAll(AgTest::TestDataDir() + QStringLiteral("/jpeg/exiforg-kodak-dc210.jpg"));
    return d + other;
}

// The frame header's height and width set to 65500.
QByteArray GiantFrame(const QByteArray& d)
{
    QByteArray out = d;
    for (const Segment& s : HeaderSegments(d))
        if (s.marker == 0xC0 || s.marker == 0xC1 || s.marker == 0xC2) {
            out.replace(s.offset + 5, 4, QByteArray("\xFF\xDC\xFF\xDC", 4));
            break;
        }
    return out;
}

// The item locations of a HEIF file zeroed (their entries, not the box header).
QByteArray ZeroItemLocations(const QByteArray& d)
{
    QByteArray out = d;
    const int at = d.indexOf("iloc");
    if (at < 4)
        return out;
    const int size = (uchar(d[at - 4]) << 24) | (uchar(d[at - 3]) << 16) | (uchar(d[at - 2]) << 8) | uchar(d[at - 1]);
    std::fill(out.begin() + at + 12, out.begin() + std::min(int(out.size()), at - 4 + size), '\0');
    return out;
}

// 4 KiB zeroed three quarters into the file (the media data of a photo whose
// boxes come first).
QByteArray ZeroMediaData(const QByteArray& d)
{
    QByteArray out = d;
    const int from = d.size() * 3 / 4;
    std::fill(out.begin() + from, out.begin() + std::min(int(out.size()), from + 4096), '\0');
    return out;
}

// A JPEG damage applied to the preview inside a RAW file (its size kept).
int PreviewStart(const QByteArray& d)
{
    return d.indexOf(QByteArray("\xFF\xD8\xFF", 3));
}

Damage InPreview(Damage damage)
{
    return [damage](const QByteArray& d) {
        const int start = PreviewStart(d);
        return d.left(start) + damage(d.mid(start));
    };
}

QByteArray Exiftool(const char* tag, const QString& path)
{
    return AgTest::Run(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-") + tag, path}).out;
}

// The EXIF segment of a JPEG: its offset and size, or -1.
Segment ExifSegment(const QByteArray& d)
{
    for (const Segment& s : HeaderSegments(d))
        if (s.marker == 0xE1 && d.mid(s.offset + 4, 6) == QByteArray("Exif\0\0", 6))
            return s;
    return Segment{0, -1, 0};
}

// The parts of a HEIF photo beside its picture, as libheif lists them: its
// thumbnails, its auxiliary pictures (an HDR gain map) with the metadata
// that describes each, and its EXIF and XMP data; each named as a status
// names it.
QStringList HeifParts(const QString& path)
{
    QStringList parts;
    heif_context* context = heif_context_alloc();
    heif_image_handle* primary = nullptr;
    if (heif_context_read_from_file(context, QFile::encodeName(path).constData(), nullptr).code == heif_error_Ok
        && heif_context_get_primary_image_handle(context, &primary).code == heif_error_Ok) {
        for (int k = 0; k < heif_image_handle_get_number_of_thumbnails(primary); ++k)
            parts << QStringLiteral("thumbnail");
        const int count = heif_image_handle_get_number_of_auxiliary_images(primary, 0);
        QVector<heif_item_id> ids(count);
        heif_image_handle_get_list_of_auxiliary_image_IDs(primary, 0, ids.data(), count);
        for (const heif_item_id id : ids) {
            heif_image_handle* aux = nullptr;
            const char* type = nullptr;
            if (heif_image_handle_get_auxiliary_image_handle(primary, id, &aux).code != heif_error_Ok)
                continue;
            heif_image_handle_get_auxiliary_type(aux, &type);
            const bool gainMap = type && QByteArray(type).endsWith("hdrgainmap");
            heif_image_handle_free_auxiliary_types(aux, &type);
            parts << (gainMap ? QStringLiteral("gain map") : QStringLiteral("auxiliary picture"));
            for (int k = 0; k < heif_image_handle_get_number_of_metadata_blocks(aux, "mime"); ++k)
                parts << parts.last() + QStringLiteral("'s XMP");
            heif_image_handle_release(aux);
        }
        for (int k = 0; k < heif_image_handle_get_number_of_metadata_blocks(primary, "Exif"); ++k)
            parts << QStringLiteral("EXIF");
        for (int k = 0; k < heif_image_handle_get_number_of_metadata_blocks(primary, "mime"); ++k)
            parts << QStringLiteral("XMP");
        heif_image_handle_release(primary);
    }
    heif_context_free(context);
    return parts;
}

// The HEIC photo with an HDR gain map of tiles cut behind the photo's own
// tiles, where the gain map's XMP data and tiles begin.
QByteArray CutGainMap(const QByteArray& d)
{
    const int at = d.lastIndexOf("<?xpacket begin");
    return at < 0 ? d : d.left(at);
}

// --- The pass ---------------------------------------------------------------

struct Pass {
    bool ran = false;
    RepairRow row;
    QString claimed; // the output of the claim type
    QStringList thumbnails;
    QStringList outputs; // all of them
};

// The normal repair pass over DATA, written under the name of SOURCE, alone
// in its list; its outputs go to WORK.
Pass RunPass(const QString& source, const QByteArray& data, const QString& work, const QString& claimType)
{
    Pass pass;
    QTemporaryDir in;
    const QString path = in.path() + QLatin1Char('/') + QFileInfo(source).fileName();
    if (!AgTest::WriteAll(path, data))
        return pass;
    RepairRow row;
    row.id = 1;
    row.name = QFileInfo(path).fileName();
    row.path = path;
    QRepairThread thread;
    thread.SetWorkFolder(work);
    thread.SetRows({row});
    thread.StartRepair();
    // The source is never written.
    pass.ran = AgTest::WaitForThreadEnd(thread, 300000) && AgTest::ReadAll(path) == data;
    pass.row = thread.Rows().value(0);
    for (const RepairOutput& o : thread.Outputs()) {
        pass.outputs << o.path;
        if (o.type == claimType && pass.claimed.isEmpty())
            pass.claimed = o.path;
        else if (o.type == QLatin1String("Thumbnail"))
            pass.thumbnails << o.path;
    }
    return pass;
}

// True when the pass repairs the undamaged photo (asked once per photo).
bool RepairTakesLayout(const QString& source, const QString& claimType)
{
    static QHash<QString, bool> taken;
    if (!taken.contains(source)) {
        QTemporaryDir work;
        const Pass pass = RunPass(source, AgTest::ReadAll(source), work.path(), claimType);
        taken[source] = pass.ran && pass.row.status == kRowRepaired;
    }
    return taken[source];
}

// --- The tally ---------------------------------------------------------------

struct Tally {
    int equal = 0;       // claimed, the original's pixels
    int close = 0;       // claimed, within 30 dB of the original (a lossy rebuild)
    int keeps = 0;       // claimed, at least the rows the peer keeps
    int wrong = 0;       // claimed but not the photo (a fault)
    int peerKeeps = 0;   // refused where the peer keeps rows (a fault, but for arithmetic coding)
    int refused = 0;     // refused with a reason, the peer keeping no row either
    int otherLayout = 0; // HEIC of a layout the repair does not take, refused with a reason
    int faults = 0;      // claimed but not the photo, or refused where the peer keeps rows
    QStringList faultCases;
    QStringList refusals; // photo: reason
};

QMap<QString, Tally>& Tallies()
{
    static QMap<QString, Tally> tallies;
    return tallies;
}

} // namespace

class TstPhotoAccept : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"djpeg", "cjpeg", "jpegtran", "convert", "heif-convert", "exiftool"})
            if (!AgTest::HaveTool(QString::fromLatin1(tool)))
                QFAIL(AgTest::MissingTool(QString::fromLatin1(tool)).constData());
        QVERIFY(m_made.isValid());
        // Two camera photos made again by cjpeg at qualities whose tables no
        // camera catalogue holds: one quantization table per segment.
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        for (const auto& [name, quality] : {std::pair<const char*, int>{"gps-DSCN0010.jpg", 83},
                                            std::pair<const char*, int>{"exiforg-canon-ixus.jpg", 98}}) {
            const AgTest::ProcessResult ppm =
                AgTest::Run(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared + QLatin1String(name)});
            QCOMPARE(ppm.exitCode, 0);
            const AgTest::ProcessResult jpeg = AgTest::Run(
                QStringLiteral("cjpeg"), {QStringLiteral("-quality"), QString::number(quality)}, 120000, ppm.out);
            QCOMPARE(jpeg.exitCode, 0);
            QVERIFY(AgTest::WriteAll(m_made.path() + QStringLiteral("/cjpeg-q%1.jpg").arg(quality), jpeg.out));
        }
        QCOMPARE(MakeVariants(m_made.path()).size(), 8);
    }

    void cleanupTestCase()
    {
        QString table = QStringLiteral("\n%1 | right (equal, >30 dB, keeps peer rows) | repaired but wrong | refused, "
                                       "peer keeps rows | refused, peer keeps none | other layout | faults\n")
                            .arg(QStringLiteral("damage"), -36);
        for (auto it = Tallies().cbegin(); it != Tallies().cend(); ++it) {
            const Tally& t = it.value();
            table += QStringLiteral("%1 | %2 (%3, %4, %5) | %6 | %7 | %8 | %9 | %10\n")
                         .arg(it.key(), -36)
                         .arg(t.equal + t.close + t.keeps, 3)
                         .arg(t.equal)
                         .arg(t.close)
                         .arg(t.keeps)
                         .arg(t.wrong, 18)
                         .arg(t.peerKeeps, 24)
                         .arg(t.refused, 23)
                         .arg(t.otherLayout, 12)
                         .arg(t.faults, 6);
            for (const QString& c : t.faultCases)
                table += QStringLiteral("    fault: ") + c + QLatin1Char('\n');
            for (const QString& c : t.refusals)
                table += QStringLiteral("    refused: ") + c + QLatin1Char('\n');
        }
        qInfo().noquote() << table;
    }

    // The variants of two camera photos: jpegtran's restart markers behind
    // every MCU row and arithmetic coding, ImageMagick's CMYK, and a
    // phone's header (jpegtran, no EXIF: the whole header in its first
    // kilobyte).
    static QStringList MakeVariants(const QString& dir)
    {
        QStringList made;
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        for (const char* photo : {"gps-DSCN0010", "Nikon_D70"}) {
            const QString in = shared + QLatin1String(photo) + QStringLiteral(".jpg");
            const QString base = dir + QLatin1Char('/') + QLatin1String(photo);
            struct Variant {
                QString suffix, tool;
                QStringList args;
            } variants[] = {
                {"restart", "jpegtran", {"-copy", "all", "-restart", "1", in}},
                {"arithmetic", "jpegtran", {"-copy", "all", "-arithmetic", in}},
                {"phone", "jpegtran", {"-copy", "none", in}},
                {"cmyk", "convert", {in, "-colorspace", "CMYK", "-quality", "90", "jpeg:-"}},
            };
            for (const Variant& v : variants) {
                const AgTest::ProcessResult r = AgTest::Run(v.tool, v.args);
                if (r.exitCode != 0 || r.out.isEmpty())
                    return QStringList();
                const QString path = base + QLatin1Char('-') + v.suffix + QStringLiteral(".jpg");
                if (!AgTest::WriteAll(path, r.out))
                    return QStringList();
                made << path;
            }
        }
        return made;
    }

    void damagedPhotosJudgedAgainstPeers_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("group");  // the damage, for the tally
        QTest::addColumn<QString>("source"); // the undamaged photo
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<bool>("exact"); // no picture data is lost: the repair is the original

        QTest::addColumn<bool>("promised"); // a damage the repair undoes: a refusal is a fault

        const QString jpeg = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        const QStringList cameras = {jpeg + "exiforg-canon-ixus.jpg", jpeg + "gps-DSCN0010.jpg",
                                     jpeg + "exiforg-kodak-dc210.jpg", jpeg + "Canon_40D.jpg",
                                     jpeg + "exiftool-Nikon.jpg"};
        const QStringList cjpeg = {m_made.path() + "/cjpeg-q83.jpg", m_made.path() + "/cjpeg-q98.jpg"};
        // Cameras whose EXIF block (with its thumbnail) is a tenth of the
        // file or more, a camera photo with its own restart markers, and the
        // variants.
        const QStringList longExif = {jpeg + "Nikon_D70.jpg", jpeg + "exiforg-fujifilm-finepix40i.jpg"};
        const QStringList ownRestarts = {jpeg + "exiforg-nikon-e950.jpg"};
        QStringList variants;
        for (const char* photo : {"gps-DSCN0010", "Nikon_D70"})
            for (const char* v : {"restart", "arithmetic", "phone", "cmyk"})
                variants << m_made.path() + QStringLiteral("/%1-%2.jpg").arg(QLatin1String(photo), QLatin1String(v));
        // Which photos the repair promises to bring back whole.
        enum Promise {
            None,
            CjpegPhotos,
            AllPhotos,
            LayoutsTaken
        };
        // Which photos a damage is tried on: the cameras and cjpeg's, or the
        // cameras of these damages and the variants as well.
        enum Photos {
            Cameras,
            CjpegOnly,
            AllKinds
        };
        struct DamageKind {
            const char* group;
            Damage damage;
            bool exact;
            Promise promise;
            Photos photos = Cameras;
        };
        const QVector<DamageKind> jpegDamage = {
            {"JPEG first 512 bytes zeroed", ZeroHead(512), true, None},
            {"JPEG first 4 KiB zeroed", ZeroHead(4096), true, None, AllKinds},
            // cjpeg codes with the standard Huffman tables and scales the
            // example quantization tables by the quality rule.
            {"JPEG DHT segments zeroed", ZeroSegment(0xC4, -1), true, CjpegPhotos},
            {"JPEG DQT segment zeroed", ZeroSegment(0xDB, 0), true, CjpegPhotos},
            {"JPEG second DQT segment zeroed", ZeroSegment(0xDB, 1), true, CjpegPhotos, CjpegOnly},
            {"JPEG cut at 50 %", CutHalf, false, None},
            {"JPEG scan data zeroed mid-file", ZeroScanMiddle, false, None},
            {"JPEG duplicated markers", DuplicateMarkers, true, AllPhotos},
            {"JPEG SOI zeroed, APP1 kept", ZeroHead(2), true, AllPhotos},
            {"JPEG giant frame header", GiantFrame, true, None},
            {"JPEG undamaged", [](const QByteArray& d) { return d; }, true, None, AllKinds},
            {"JPEG cut at 10 %", CutAt(10), false, None, AllKinds},
            {"JPEG cut at 60 %", CutAt(60), false, None, AllKinds},
            {kThumbnailOnly, CutBehindThumbnail, false, None, AllKinds},
            {"JPEG 4 KiB random at 50 %", RandomHalfway, false, None, AllKinds},
            {"JPEG DRI segment zeroed", ZeroSegment(0xDD, -1), true, None, AllKinds},
            {"JPEG another JPEG glued behind", GlueAnother, true, None, AllKinds},
            {"JPEG APP1 length 16", App1Length16, true, None, AllKinds},
        };
        // (A photo in which a damage changes nothing, a scan of three bytes, has no row.)
        auto changes = [](const DamageKind& dmg, const QString& path) {
            const QByteArray d = AgTest::ReadAll(path);
            return dmg.damage(d) != d;
        };
        for (const DamageKind& dmg : jpegDamage)
            for (const QString& path : dmg.photos == CjpegOnly ? cjpeg
                                       : dmg.photos == Cameras ? cjpeg + cameras
                                                               : cjpeg + cameras + longExif + ownRestarts + variants)
                if (changes(dmg, path) || QLatin1String(dmg.group) == QLatin1String("JPEG undamaged"))
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(dmg.group, QFileInfo(path).fileName())))
                        << Kind::Jpeg << dmg.group << path << dmg.damage << dmg.exact
                        << (dmg.promise == AllPhotos || (dmg.promise == CjpegPhotos && cjpeg.contains(path)));

        const QString heic = AgTest::TestDataDir() + QStringLiteral("/heic/");
        const QStringList phones = {heic + "exifsamples-IMG_5195.HEIC", heic + "athameem-iphone13-991825f7.HEIC",
                                    heic + "nokia-cheers_1440x960.heic"};
        const QVector<DamageKind> heicDamage = {
            {"HEIC first 512 bytes zeroed", ZeroHead(512), true, None},
            {"HEIC first 4 KiB zeroed", ZeroHead(4096), true, None},
            {"HEIC item locations zeroed", ZeroItemLocations, true, LayoutsTaken},
            {"HEIC cut at 50 %", CutHalf, false, None},
            {"HEIC media data zeroed mid-file", ZeroMediaData, false, None},
        };
        for (const DamageKind& dmg : heicDamage)
            for (const QString& path : phones)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(dmg.group, QFileInfo(path).fileName())))
                    << Kind::Heic << dmg.group << path << dmg.damage << dmg.exact
                    << (dmg.promise == LayoutsTaken && RepairTakesLayout(path, QStringLiteral("Repaired")));

        // Pictures beside the photo: a camera photo with a multi-picture
        // index and an HDR gain map or the other half of a stereo pair
        // behind it, undamaged and damaged in front of the second picture
        // (bytes in or out move it from where the index puts it), in the
        // photo's tables and header (its own lost: the second picture whole)
        // and cut.
        const QString mpf = AgTest::FixtureDir() + QStringLiteral("/photo-jpeg-mpf/");
        const QVector<DamageKind> mpfDamage = {
            {"JPEG MPF undamaged", [](const QByteArray& d) { return d; }, true, AllPhotos},
            {"JPEG MPF duplicated markers", DuplicateMarkers, true, AllPhotos},
            {"JPEG MPF SOI zeroed, APP1 kept", ZeroHead(2), true, AllPhotos},
            {"JPEG MPF DHT segments zeroed", ZeroSegment(0xC4, -1), true, None},
            {"JPEG MPF DQT segment zeroed", ZeroSegment(0xDB, 0), true, None},
            {"JPEG MPF cut at 60 %", CutAt(60), false, None},
            {"JPEG MPF first 4 KiB zeroed", ZeroHead(4096), true, None},
            {"JPEG MPF tables and frame zeroed",
             [](const QByteArray& d) { return ZeroSegment(0xC0, -1)(ZeroSegment(0xC4, -1)(ZeroSegment(0xDB, -1)(d))); },
             true, None},
        };
        for (const DamageKind& dmg : mpfDamage)
            for (const char* name : {"gainmap-mpf.jpg", "stereo-mpf.jpg", "stereo-noexif-mpf.jpg"})
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(dmg.group, QLatin1String(name))))
                    << Kind::Jpeg << dmg.group << mpf + QLatin1String(name) << dmg.damage << dmg.exact
                    << (dmg.promise == AllPhotos);

        // A HEIC photo whose HDR gain map is a
        // grid of tiles, undamaged, its item locations lost (the gain map's
        // tiles found behind the photo's) and the gain map cut off.
        const QString gainMap = AgTest::FixtureDir() + QStringLiteral("/photo-heif/iphone13-gainmap.heic");
        const QVector<DamageKind> besideDamage = {
            {"HEIC gain map grid undamaged", [](const QByteArray& d) { return d; }, true, LayoutsTaken},
            {"HEIC gain map grid, locations zeroed", ZeroItemLocations, true, LayoutsTaken},
            {"HEIC gain map grid cut off", CutGainMap, true, LayoutsTaken},
        };
        for (const DamageKind& dmg : besideDamage)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(dmg.group, QFileInfo(gainMap).fileName())))
                << Kind::Heic << dmg.group << gainMap << dmg.damage << dmg.exact
                << (dmg.promise == LayoutsTaken && RepairTakesLayout(gainMap, QStringLiteral("Repaired")));

        // The one RAW file of the test data with a preview.
        const QString rw2 = AgTest::TestDataDir() + QStringLiteral("/raw/exiftool-Panasonic.rw2");
        const QVector<DamageKind> rawDamage = {
            {"RAW first 512 bytes zeroed", ZeroHead(512), true, None},
            {"RAW cut at 50 %", CutHalf, false, None},
            {"RAW preview DHT zeroed", InPreview(ZeroSegment(0xC4, -1)), true, None},
            {"RAW preview DQT zeroed", InPreview(ZeroSegment(0xDB, 0)), true, None},
            {"RAW preview scan zeroed mid-file", InPreview(ZeroScanMiddle), false, None},
            {"RAW preview giant frame header", InPreview(GiantFrame), true, None},
        };
        for (const DamageKind& dmg : rawDamage)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(dmg.group, QFileInfo(rw2).fileName())))
                << Kind::Raw << dmg.group << rw2 << dmg.damage << dmg.exact << false;
    }

    void damagedPhotosJudgedAgainstPeers()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, group);
        QFETCH(QString, source);
        QFETCH(Damage, damage);
        QFETCH(bool, exact);
        QFETCH(bool, promised);
        const QByteArray original = AgTest::ReadAll(source);
        QVERIFY(!original.isEmpty());
        const QByteArray damaged = damage(original);
        QVERIFY(damaged != original || group.endsWith(QLatin1String("undamaged")));

        // The photo as it was (decoded once per photo), and what the peer
        // still decodes of the damage.
        static QHash<QString, QImage> references;
        static QHash<QString, QByteArray> exifThumbnails;
        QImage& reference = references[source];
        QImage peer;
        QByteArray thumbnail;
        switch (kind) {
        case Kind::Jpeg:
            if (reference.isNull())
                reference = DjpegPicture(original);
            peer = DjpegPicture(damaged);
            if (!exifThumbnails.contains(source))
                exifThumbnails[source] = Exiftool("ThumbnailImage", source);
            thumbnail = exifThumbnails[source];
            break;
        case Kind::Heic:
            if (reference.isNull())
                reference = HeifPicture(original);
            peer = HeifPicture(damaged);
            break;
        case Kind::Raw: {
            // The peer of a preview extraction: exiftool's, decoded by djpeg.
            const QByteArray preview = Exiftool("JpgFromRaw", source);
            QCOMPARE(original.mid(PreviewStart(original), preview.size()), preview);
            reference = DjpegPicture(preview);
            QTemporaryDir dir;
            QVERIFY(AgTest::WriteAll(dir.path() + QStringLiteral("/d.rw2"), damaged));
            peer = DjpegPicture(Exiftool("JpgFromRaw", dir.path() + QStringLiteral("/d.rw2")));
            break;
        }
        }
        QVERIFY(!reference.isNull());
        const int peerRows = EqualRows(reference, peer);

        // The normal pass over the damaged file alone.
        const QString claimType = kind == Kind::Raw ? QStringLiteral("Extracted") : QStringLiteral("Repaired");
        QTemporaryDir work;
        const Pass pass = RunPass(source, damaged, work.path(), claimType);
        QVERIFY(pass.ran);
        const RepairRow& done = pass.row;
        const QString& claimed = pass.claimed;
        const QStringList& thumbnails = pass.thumbnails;
        const bool repaired = done.status == kRowRepaired;
        const bool arithmetic = source.endsWith(QLatin1String("-arithmetic.jpg"));

        // The verdict.
        QString fault;
        Tally& tally = Tallies()[group];
        if (repaired && claimed.isEmpty()) {
            fault = QStringLiteral("\"Repaired\" without a repaired photo");
        } else if (repaired) {
            int* right = nullptr; // the tally's column of a repair that is right
            const QByteArray bytes = AgTest::ReadAll(claimed);
            const QImage out = kind == Kind::Heic ? HeifPicture(bytes) : DjpegPicture(bytes);
            const int rows = EqualRows(reference, out);
            const GreyRows grey = LostDataRows(out, source.endsWith(QLatin1String("-cmyk.jpg")));
            if (!thumbnail.isEmpty() && bytes == thumbnail) {
                fault = QStringLiteral("the repaired photo is the thumbnail");
            } else if (arithmetic) {
                fault = QStringLiteral("an arithmetic-coded photo is reported repaired");
            } else if (!out.isNull() && grey.all * 10 >= out.height() * 9) {
                fault = QStringLiteral("the repaired photo is flat grey over %1 % of it")
                            .arg(grey.all * 100 / out.height());
            } else if (out.isNull()) {
                fault = LargestFrameArea(bytes) > kMostPeerPixels
                            ? QStringLiteral("the repaired photo's frame claims more pixels than its data fills")
                            : QStringLiteral("the peer does not decode the repaired photo");
            } else if (out.size() != reference.size()) {
                fault = QStringLiteral("decodes at %1x%2, the photo is %3x%4")
                            .arg(out.width())
                            .arg(out.height())
                            .arg(reference.width())
                            .arg(reference.height());
            } else if (rows == reference.height()) {
                right = &tally.equal;
            } else if (exact) {
                const double psnr = Psnr(reference, out);
                if (psnr > 30)
                    right = &tally.close;
                else
                    fault = QStringLiteral("%1 dB from the photo").arg(psnr, 0, 'f', 1);
            } else if (rows == 0) {
                fault = QStringLiteral("no row of the photo");
            } else if (rows < peerRows) {
                fault = QStringLiteral("keeps %1 rows of the photo, the peer %2").arg(rows).arg(peerRows);
            } else {
                right = &tally.keeps;
            }
            // A lower part lost to grey is said, in per cent of the height.
            const int lost =
                grey.lower > 0 && !out.isNull() ? std::max(1, (grey.lower * 100 + out.height() / 2) / out.height()) : 0;
            // The claim is no less than the grey, and no more than the rows
            // below the first that differs from the photo.
            int top = 0;
            while (!out.isNull() && top < out.height() && out.size() == reference.size()
                   && std::memcmp(out.constScanLine(top), reference.constScanLine(top), size_t(out.width()) * 3) == 0)
                ++top;
            const int differs = out.isNull() ? 100 : ((out.height() - top) * 100 + out.height() / 2) / out.height();
            // ("41", or "41; what else is lost", or that alone.)
            bool said = false;
            const int percent = done.reason.section(QStringLiteral("; "), 0, 0).toInt(&said);
            if (fault.isEmpty() && kind == Kind::Jpeg && lost >= 5 && !said)
                fault = QStringLiteral("\"Repaired\", while its lower %1 % is grey").arg(lost);
            else if (fault.isEmpty() && kind == Kind::Jpeg && said
                     && (percent < lost - 2 || percent > differs + 2))
                fault = QStringLiteral("says its lower %1 % is lost; %2 % is grey, %3 % differs from the photo")
                            .arg(percent)
                            .arg(lost)
                            .arg(differs);
            // A part of a HEIC photo beside its picture that the repair
            // lacks is named in its status.
            if (kind == Kind::Heic && fault.isEmpty()) {
                static QHash<QString, QStringList> originalParts;
                if (!originalParts.contains(source))
                    originalParts[source] = HeifParts(source);
                QStringList missing = originalParts[source];
                for (const QString& part : HeifParts(claimed))
                    missing.removeOne(part);
                // (The XMP data of a picture that is lost goes with it.)
                for (const QString& part : missing) {
                    const QString of = part.section(QLatin1Char('\''), 0, 0);
                    const QString named = part == of ? part : missing.contains(of) ? of : QStringLiteral("XMP");
                    if (fault.isEmpty() && !done.reason.contains(named))
                        fault = QStringLiteral("\"Repaired\" without its %1, and the status does not say so (%2)")
                                    .arg(part, done.reason);
                }
            }
            // An EXIF segment that the damage left whole comes along.
            const Segment exif = kind == Kind::Jpeg ? ExifSegment(original) : Segment{0, -1, 0};
            if (fault.isEmpty() && exif.offset >= 0 && damaged.indexOf(original.mid(exif.offset, exif.size)) >= 0
                && !bytes.contains(original.mid(exif.offset + 4, exif.size - 4)))
                fault = QStringLiteral("the EXIF segment is left out");
            if (fault.isEmpty() && right)
                ++*right;
            else
                ++tally.wrong;
        } else if (done.status == kRowNotPhoto && damaged.count('\0') != damaged.size()) {
            fault = QStringLiteral("a damaged photo is called no photo (%1)").arg(done.reason);
        } else if (done.reason.isEmpty() || done.reason == QLatin1String("Invalid File")
                   || done.reason == QLatin1String("no output decodes as an image")) {
            fault = QStringLiteral("refused without a reason (%1)").arg(done.reason);
        } else if (promised) {
            fault = QStringLiteral("refused (%1), though the repair undoes this damage").arg(done.reason);
        } else if (peerRows > 0 && kind == Kind::Heic && !RepairTakesLayout(source, claimType)) {
            // The HEIC repair rebuilds the phone layouts it knows; a photo of
            // another encoder is refused even undamaged (listed apart).
            ++tally.otherLayout;
        } else if (peerRows > 0 && arithmetic) {
            // Arithmetic coding is not repaired, and the refusal says so.
            ++tally.peerKeeps;
            if (!done.reason.contains(QLatin1String("arithmetic")))
                fault = QStringLiteral("an arithmetic-coded photo refused (%1), not as one").arg(done.reason);
            else
                tally.refusals << QStringLiteral("%1: %2").arg(QFileInfo(source).fileName(), done.reason);
        } else if (peerRows > 0 && peerRows * 10 < reference.height()
                   && done.reason.contains(QLatin1String("flat grey"))) {
            // A repair that would be nine tenths grey is none, though the
            // peer shows the few rows above the grey.
            ++tally.peerKeeps;
            tally.refusals << QStringLiteral("%1: %2 (the peer keeps %3 rows)")
                                  .arg(QFileInfo(source).fileName(), done.reason)
                                  .arg(peerRows);
        } else if (peerRows > 0) {
            ++tally.peerKeeps;
            fault = QStringLiteral("refused (%1), the peer keeps %2 rows").arg(done.reason).arg(peerRows);
        } else {
            ++tally.refused;
            tally.refusals << QStringLiteral("%1: %2").arg(QFileInfo(source).fileName(), done.reason);
        }
        // The second picture of a multi-picture index, where the damage left
        // it whole: in the repaired photo, behind it, as the index (which
        // exiftool reads) says; else saved on its own. Where it is lost, a
        // repaired photo's status says so.
        static QHash<QString, QByteArray> secondPictures;
        if (kind == Kind::Jpeg && !secondPictures.contains(source))
            secondPictures[source] = Exiftool("MPImage2", source);
        const QByteArray second = kind == Kind::Jpeg ? secondPictures[source] : QByteArray();
        if (fault.isEmpty() && !second.isEmpty()) {
            const bool kept = damaged.contains(second);
            if (repaired && kept && Exiftool("MPImage2", claimed) != second)
                fault = QStringLiteral("the second picture of the multi-picture index is not kept with the photo");
            else if (repaired && !kept && !done.reason.contains(QLatin1String("picture")))
                fault = QStringLiteral("the second picture is lost, and the status does not say so (%1)")
                            .arg(done.reason);
            // (Where the index is lost, nothing says the picture behind the
            // photo is the photo's.)
            const bool index = damaged.contains(QByteArray("MPF\0MM\0*", 8));
            bool saved = false;
            for (const QString& o : pass.outputs)
                saved = saved || AgTest::ReadAll(o) == second;
            if (fault.isEmpty() && !repaired && kept && index && !saved)
                fault = QStringLiteral("the whole second picture of the multi-picture index is not saved");
            if (fault.isEmpty() && !repaired && index && done.reason.contains(QLatin1String("another photo")))
                fault = QStringLiteral("the second picture is called another photo's (%1)").arg(done.reason);
        }
        // What is left of a photo cut behind its thumbnail is its thumbnail,
        // saved as one: the photo is not repaired, its picture being lost.
        if (fault.isEmpty() && group == QLatin1String(kThumbnailOnly) && peerRows == 0) {
            if (repaired)
                fault = QStringLiteral("the thumbnail's photo is reported repaired");
            else if (!done.reason.contains(QLatin1String("picture is lost")))
                fault = QStringLiteral("refused (%1), not as a photo whose picture is lost").arg(done.reason);
            else if (!thumbnail.isEmpty() && (thumbnails.isEmpty() || AgTest::ReadAll(thumbnails.first()) != thumbnail))
                fault = QStringLiteral("the thumbnail that is left is not saved as it is");
        }
        // Thumbnails: smaller than the photo, each saved once.
        QSet<QByteArray> seen;
        for (const QString& t : thumbnails) {
            const QImage image = DjpegPicture(AgTest::ReadAll(t));
            if (fault.isEmpty()
                && (image.isNull() || image.width() >= reference.width() || image.height() >= reference.height()))
                fault = QStringLiteral("a thumbnail no smaller than the photo");
            if (fault.isEmpty() && seen.contains(AgTest::ReadAll(t)))
                fault = QStringLiteral("a thumbnail saved twice");
            seen.insert(AgTest::ReadAll(t));
        }
        // The EXIF thumbnail, where the damage left its segment whole, is
        // saved as it is stored, as the first one.
        const Segment exifSegment = kind == Kind::Jpeg ? ExifSegment(original) : Segment{0, -1, 0};
        if (fault.isEmpty() && !thumbnail.isEmpty() && exifSegment.offset >= 0
            && damaged.contains(original.mid(exifSegment.offset, exifSegment.size))
            && (thumbnails.isEmpty() || AgTest::ReadAll(thumbnails.first()) != thumbnail))
            fault = QStringLiteral("the EXIF thumbnail is not saved as it is");
        if (!fault.isEmpty()) {
            ++tally.faults;
            tally.faultCases << QStringLiteral("%1: %2").arg(QFileInfo(source).fileName(), fault);
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

private:
    QTemporaryDir m_made;
};

} // namespace tst_photo_accept

QTEST_MAIN(tst_photo_accept::TstPhotoAccept)
#include "tst_photo_accept.moc"
