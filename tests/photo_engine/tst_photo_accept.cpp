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
// coding, CMYK colours (written as YCCK; for damage inside the scan also
// marked as plain CMYK), and a phone's short header (no EXIF). (The metadata
// half of the judgement, the EXIF and XMP tags that exiftool reads from the
// damaged file, comes with the damage to those segments.)
//
// Progressive photos whose scans are cut or damaged, and photos with restart
// markers whose markers or data are, are judged apart: a repair that is not
// the whole photo is at least as close to it as the peer's decode, keeps
// every row the peer keeps, and its status names what is lost (the scans
// that survive, the part in wrong colours, the band of rows lost: where the
// rows that differ from the photo are); a status, the distance from the
// photo and djpeg's word on the damaged file are printed for each such row.
//
// The tally of the outcomes per damage kind is printed at the end of the run.
#include "photo_repair/engine/RepairThread.h"
#include "tests/photo_heif/HeifTestUtil.h"
#include "tests/photo_jpeg/JpegTestUtil.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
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

// The photo's header zeroed from its first table (or frame header) to the
// end of its scan header: the APPn segments in front of it (the EXIF block
// with its thumbnail) and the scan data behind it are left.
QByteArray ZeroTablesToScanData(const QByteArray& d)
{
    QByteArray out = d;
    for (const Segment& s : HeaderSegments(d))
        if (s.marker == 0xDB || s.marker == 0xC4 || s.marker == 0xC0 || s.marker == 0xC2 || s.marker == 0xDD) {
            std::fill(out.begin() + s.offset, out.begin() + std::max(s.offset, ScanStart(d)), '\0');
            break;
        }
    return out;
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

// The file cut halfway into its EXIF thumbnail (the second start marker's
// picture): neither the photo nor the thumbnail is whole.
QByteArray CutInsideThumbnail(const QByteArray& d)
{
    const int start = d.indexOf(QByteArray("\xFF\xD8\xFF", 3), 2);
    const int end = start < 0 ? -1 : d.indexOf(QByteArray("\xFF\xD9", 2), start);
    return end < 0 ? d : d.left((start + end) / 2);
}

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

// --- Progressive and restart-marker damage ----------------------------------

// The scans of a JPEG: each SOS marker, and the data behind its header up to
// the marker that ends it (not a stuffed zero or a restart marker).
struct ScanRange {
    int sos = 0, data = 0, end = 0;
};

QVector<ScanRange> Scans(const QByteArray& d)
{
    QVector<ScanRange> scans;
    for (int p = 2; p + 4 <= d.size() && uchar(d[p]) == 0xFF && uchar(d[p + 1]) != 0xD9;) {
        const int length = (uchar(d[p + 2]) << 8) | uchar(d[p + 3]);
        if (uchar(d[p + 1]) != 0xDA) {
            p += 2 + length;
            continue;
        }
        ScanRange scan{p, p + 2 + length, int(d.size())};
        for (int q = scan.data; q + 1 < d.size(); ++q)
            if (uchar(d[q]) == 0xFF && uchar(d[q + 1]) != 0 && (uchar(d[q + 1]) < 0xD0 || uchar(d[q + 1]) > 0xD7)) {
                scan.end = q;
                break;
            }
        scans << scan;
        p = scan.end;
    }
    return scans;
}

// The file cut behind the data of scan N (from 1), or halfway into it.
Damage CutScan(int n, bool inside)
{
    return [n, inside](const QByteArray& d) {
        const QVector<ScanRange> scans = Scans(d);
        if (scans.size() <= n)
            return d;
        const ScanRange& s = scans[n - 1];
        return d.left(inside ? (s.data + s.end) / 2 : s.end);
    };
}

// BYTES random bytes (the same on every run) halfway into the first scan's data.
Damage RandomInFirstScan(int bytes)
{
    return [bytes](const QByteArray& d) {
        QByteArray out = d;
        const QVector<ScanRange> scans = Scans(d);
        if (scans.isEmpty())
            return out;
        QRandomGenerator random{quint32(bytes)};
        const int from = (scans[0].data + scans[0].end) / 2;
        for (int i = from; i < std::min(scans[0].end, from + bytes); ++i)
            out[i] = char(random.bounded(256));
        return out;
    };
}

// The end of the first scan's data zeroed, and the second scan's tables
// and header behind it with the start of its data: the first scan survives
// in part, the second not at all, those behind whole.
QByteArray ZeroAcrossSecondScanHeader(const QByteArray& d)
{
    QByteArray out = d;
    const QVector<ScanRange> scans = Scans(d);
    if (scans.size() < 3)
        return out;
    const int from = std::max(scans[0].data, scans[0].end - 256);
    out.replace(from, scans[1].data + 256 - from, QByteArray(scans[1].data + 256 - from, '\0'));
    return out;
}

// The Huffman table segment right in front of the fourth scan zeroed, marker
// and length included (a progressive photo with tables of its own per scan).
QByteArray ZeroDhtBeforeFourthScan(const QByteArray& d)
{
    QByteArray out = d;
    const QVector<ScanRange> scans = Scans(d);
    if (scans.size() < 4)
        return out;
    int p = scans[2].end, dht = -1;
    while (p + 4 <= d.size() && uchar(d[p]) == 0xFF && p < scans[3].sos) {
        if (uchar(d[p + 1]) == 0xC4)
            dht = p;
        p += 2 + ((uchar(d[p + 2]) << 8) | uchar(d[p + 3]));
    }
    if (dht >= 0)
        std::fill(out.begin() + dht, out.begin() + dht + 2 + ((uchar(d[dht + 2]) << 8) | uchar(d[dht + 3])), '\0');
    return out;
}

// The restart markers of the first scan, in file order.
QVector<int> RestartMarkers(const QByteArray& d)
{
    QVector<int> at;
    const QVector<ScanRange> scans = Scans(d);
    for (int q = scans.isEmpty() ? 0 : scans[0].data; !scans.isEmpty() && q + 1 < scans[0].end; ++q)
        if (uchar(d[q]) == 0xFF && uchar(d[q + 1]) >= 0xD0 && uchar(d[q + 1]) <= 0xD7)
            at << q;
    return at;
}

// The restart marker in the middle of the scan zeroed.
QByteArray ZeroMiddleRestart(const QByteArray& d)
{
    QByteArray out = d;
    const QVector<int> at = RestartMarkers(d);
    if (!at.isEmpty())
        out[at[at.size() / 2]] = out[at[at.size() / 2] + 1] = '\0';
    return out;
}

// Every restart marker numbered one too high (RST1 where RST0 belongs).
QByteArray RenumberRestarts(const QByteArray& d)
{
    QByteArray out = d;
    for (const int q : RestartMarkers(d))
        out[q + 1] = char(0xD0 + ((uchar(d[q + 1]) - 0xD0 + 1) & 7));
    return out;
}

// What the status of a repair of these damages names when the repaired photo
// is not the whole photo, by damage kind.
QHash<QString, QString>& LossWords()
{
    static QHash<QString, QString> words;
    return words;
}

// Per row of those damage kinds: the status, the distances from the photo
// and what djpeg says of the damaged file (printed at the end of the run).
QStringList& LossLines()
{
    static QStringList lines;
    return lines;
}

// --- Damage inside a scan without restart markers ---------------------------

// The damage groups of scans without restart markers (their rows are judged
// by what the status says of the rows that differ, beside the peer).
QSet<QString>& ScanDamageGroups()
{
    static QSet<QString> groups;
    return groups;
}

// In the middle of the last scan's data: BYTES zeroed, or random (the same
// on every run), or one bit flipped (BYTES 0).
// (AT: where in the scan's data, 0.5 its middle.)
Damage InScanMiddle(int bytes, bool random, double at = 0.5)
{
    return [bytes, random, at](const QByteArray& d) {
        QByteArray out = d;
        const QVector<ScanRange> scans = Scans(d);
        if (scans.isEmpty())
            return out;
        const int mid = scans.last().data + int((scans.last().end - scans.last().data) * at);
        const int from = random || bytes == 0 ? mid : mid - bytes / 2;
        QRandomGenerator generator{quint32(bytes + 1)};
        if (bytes == 0)
            out[mid] = char(uchar(out[mid]) ^ 0x10);
        for (int i = from; i < from + bytes && i < scans.last().end; ++i)
            out[i] = random ? char(generator.bounded(256)) : '\0';
        return out;
    };
}

// True when a repaired photo's status claims nothing of it: plain
// "Repaired", or that no damage was found (the file given back as it was).
bool ClaimsNothing(const QString& reason)
{
    return reason.isEmpty() || reason == QLatin1String(kNoDamageFoundReason);
}

// The lower part that a repaired photo's status says is lost, in per cent:
// the number alone, or "the lower 41 % is lost" among its words; 0 none.
int LowerPercentSaid(const QString& reason)
{
    bool number = false;
    const int said = reason.toInt(&number);
    if (number)
        return said;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("the lower (\\d+) % is lost")).match(reason);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The lower part that a status names as lost (the number alone, or in
// words) or in wrong colours, in per cent; 0 none.
int LowerPartSaid(const QString& reason)
{
    if (const int lost = LowerPercentSaid(reason); lost > 0)
        return lost;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("the lower (\\d+) % is (lost|in wrong colours)")).match(reason);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The largest lower part a status names, in whatever words ("its coarse
// detail is lost over the whole photo (the lower 100 %)"): the widest
// claim is the one a reader checks; 0 none.
int LargestLowerPartSaid(const QString& reason)
{
    int said = LowerPartSaid(reason);
    for (auto it = QRegularExpression(QStringLiteral("lower (\\d+) ?%")).globalMatch(reason); it.hasNext();)
        said = std::max(said, it.next().captured(1).toInt());
    return said;
}

// Where a status names a band ("rows 240-255 of 480 are lost") or a lower
// part in wrong colours, the rows that differ from the photo are those (a
// row to spare on each side, where the colours of a row are made from those
// of its neighbours as well). Empty when they are, else what differs.
QString LossSaidAsItIs(const QString& reason, const QImage& reference, const QImage& out)
{
    QVector<int> differ;
    for (int y = 0; y < out.height(); ++y)
        if (std::memcmp(out.constScanLine(y), reference.constScanLine(y), size_t(out.width()) * 3) != 0)
            differ << y;
    if (differ.isEmpty())
        return QString();
    const QRegularExpressionMatch band = QRegularExpression(QStringLiteral("rows (\\d+)-(\\d+) of")).match(reason);
    if (band.hasMatch()) {
        const int from = band.captured(1).toInt(), to = band.captured(2).toInt();
        if (differ.first() < from - 1 || differ.last() > to + 1 || to - from + 1 > differ.size() + 2)
            return QStringLiteral("says \"%1\", rows %2-%3 differ from the photo")
                .arg(reason)
                .arg(differ.first())
                .arg(differ.last());
    }
    // (Where scans of detail are lost, every row of the blurred photo
    // differs from it: the rows in wrong colours are not told so.)
    const QRegularExpressionMatch wrong =
        QRegularExpression(QStringLiteral("the lower (\\d+) % is in wrong colours")).match(reason);
    if (wrong.hasMatch() && !reason.contains(QLatin1String("the photo is blurred"))) {
        const int differs = ((out.height() - differ.first()) * 100 + out.height() / 2) / out.height();
        if (std::abs(wrong.captured(1).toInt() - differs) > 3)
            return QStringLiteral("says \"%1\", the lower %2 % differs from the photo").arg(reason).arg(differs);
    }
    return QString();
}

// What djpeg says on its error output (its first line).
QString DjpegSays(const QByteArray& jpeg)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/p.jpg");
    AgTest::WriteAll(path, jpeg);
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), path});
    const QString said = QString::fromLocal8Bit(r.err).trimmed().section(QLatin1Char('\n'), 0, 0);
    return said.isEmpty() ? QStringLiteral("no warning") : said;
}

// --- Damage at other places of a scan ----------------------------------------

// BYTES (hex) as changes of the bytes from AT on: {offset, new byte}.
QVector<QPair<int, int>> BytesAt(int at, const char* hex)
{
    QVector<QPair<int, int>> changes;
    for (const char b : QByteArray::fromHex(hex))
        changes.append({at + changes.size(), int(uint8_t(b))});
    return changes;
}

// BYTES (hex) written over the photo at AT.
Damage Patch(int at, const char* hex)
{
    return [at, hex](const QByteArray& d) {
        QByteArray out = d;
        const QByteArray bytes = QByteArray::fromHex(hex);
        out.replace(at, bytes.size(), bytes);
        return out;
    };
}

Damage Zeros(int at, int count)
{
    return [at, count](const QByteArray& d) {
        QByteArray out = d;
        out.replace(at, count, QByteArray(count, '\0'));
        return out;
    };
}

// The height of a photo's MCU in pixels (its frame's largest vertical sampling).
int McuHeight(const QByteArray& d)
{
    for (const Segment& s : HeaderSegments(d))
        if (s.marker == 0xC0 || s.marker == 0xC1 || s.marker == 0xC2) {
            int v = 1;
            for (int c = 0; c < uchar(d[s.offset + 9]); ++c)
                v = std::max(v, uchar(d[s.offset + 11 + 3 * c]) & 15);
            return 8 * v;
        }
    return 16;
}

// Whether a repaired photo's status is true to the rows of OUT that are off
// the photo (their mean difference above 8 levels), either way: plain
// "Repaired" with at most 2 % of the rows off and no warning of djpeg on it;
// "the lower N %" (lost or in wrong colours) where the rows from the first
// off to the bottom are within 10 points of N; a band "rows a-b of H" where
// no row outside it (two rows of MCUs to spare) is off. Other words (scans
// lost, the photo blurred) are not held against the rows. Empty when true,
// else what does not hold.
QString StatusAgainstRowsOff(const QString& reason, const QImage& reference, const QImage& out, int mcuHeight,
                             const QString& djpegSays)
{
    QVector<int> off;
    for (int y = 0; y < reference.height(); ++y) {
        if (out.size() != reference.size()) {
            off << y;
            continue;
        }
        const uchar* a = reference.constScanLine(y);
        const uchar* b = out.constScanLine(y);
        int64_t sum = 0;
        for (int x = 0; x < reference.width() * 3; ++x)
            sum += std::abs(int(a[x]) - int(b[x]));
        if (sum > int64_t(8) * reference.width() * 3)
            off << y;
    }
    const int h = reference.height();
    const QString where = off.isEmpty() ? QStringLiteral("no row off")
                                        : QStringLiteral("%1 of %2 rows off (%3-%4)")
                                              .arg(off.size())
                                              .arg(h)
                                              .arg(off.first())
                                              .arg(off.last());
    if (ClaimsNothing(reason))
        return off.size() * 50 <= h && djpegSays == QLatin1String("no warning")
                   ? QString()
                   : QStringLiteral("plain \"Repaired\": %1, djpeg: %2").arg(where, djpegSays);
    QVector<bool> named(h, false);
    const QRegularExpression band(QStringLiteral("rows (\\d+)-(\\d+) of"));
    for (auto it = band.globalMatch(reason); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (int y = std::max(0, m.captured(1).toInt() - 2 * mcuHeight);
             y < std::min(h, m.captured(2).toInt() + 1 + 2 * mcuHeight); ++y)
            named[y] = true;
    }
    QVector<int> rest;
    for (const int y : off)
        if (!named[y])
            rest << y;
    if (const int said = LargestLowerPartSaid(reason); said > 0) {
        const double real = rest.isEmpty() ? 0 : 100.0 * (h - rest.first()) / h;
        return std::abs(real - said) <= 10
                   ? QString()
                   : QStringLiteral("says \"%1\", the lower %2 % is off; %3").arg(reason).arg(real, 0, 'f', 0).arg(where);
    }
    if (band.match(reason).hasMatch() && !rest.isEmpty())
        return QStringLiteral("says \"%1\", rows %2-%3 are off outside it; %4")
            .arg(reason)
            .arg(rest.first())
            .arg(rest.last())
            .arg(where);
    return QString();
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
// names it. AUXILIARY (when given) gets each auxiliary picture decoded, its
// samples behind its name (its name alone when it does not decode).
QStringList HeifParts(const QString& path, QByteArrayList* auxiliary = nullptr)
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
            heif_image* image = nullptr;
            if (auxiliary) {
                QByteArray picture = gainMap ? "HDR gain map" : "auxiliary picture";
                if (heif_decode_image(aux, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code
                    == heif_error_Ok) {
                    int stride = 0;
                    const uint8_t* plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
                    const int h = heif_image_get_height(image, heif_channel_interleaved);
                    for (int y = 0; plane && y < h; ++y)
                        picture += QByteArray(reinterpret_cast<const char*>(plane) + qint64(y) * stride,
                                              3 * heif_image_get_width(image, heif_channel_interleaved));
                }
                *auxiliary << picture;
            }
            heif_image_release(image);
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

// A damage to the coded data of the HEVC tiles ITEMS of a HEIC photo (see
// DamageTiles).
Damage InTiles(QVector<int> items, HeifTest::TileDamage damage)
{
    return [items, damage](const QByteArray& d) { return HeifTest::DamageTiles(d, items, damage); };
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
// in its list; its outputs go to WORK. With a SAMPLE, the JPEG repair with
// that sample instead.
Pass RunPass(const QString& source, const QByteArray& data, const QString& work, const QString& claimType,
             const QString& sample = QString())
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
    if (!sample.isEmpty()) {
        PassState().strSampleFilePath = sample;
        EngineState().nJpegSampleMode = 1;
        thread.SetSampleQueue({path});
    }
    thread.StartRepair();
    // The source is never written.
    pass.ran = AgTest::WaitForThreadEnd(thread, 300000) && AgTest::ReadAll(path) == data;
    EngineState().nJpegSampleMode = 0;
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

// The outcomes of the rows of the photo's own header segments, per kind.
struct OwnTally {
    int right = 0;      // repaired: the photo's pixels, every tag, the status true
    int wrong = 0;      // repaired but wrong: other pixels, or not the undamaged photo where it is
    int lostTags = 0;   // repaired, but tags of the photo lost
    int wrongWords = 0; // repaired, but the status does not say what is lost (or says what is not)
    int refused = 0;
};

QMap<QString, OwnTally>& OwnTallies()
{
    static QMap<QString, OwnTally> tallies;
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
        // A picture whose own edge lies along a boundary of rows of MCUs:
        // flat above row 112, busy below (cjpeg's 4:2:0 at quality 90).
        {
            QByteArray edge("P6\n320 240\n255\n");
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 320; ++x) {
                    const int t = 140 + (x * 7 + y * 13) % 50 + ((x / 4 + y / 4) % 2) * 30;
                    const int rgb[3] = {y < 112 ? 90 : t, y < 112 ? 95 : t * 4 / 5, y < 112 ? 100 : t * 3 / 5};
                    for (const int c : rgb)
                        edge.append(char(c));
                }
            const AgTest::ProcessResult jpeg =
                AgTest::Run(QStringLiteral("cjpeg"), {QStringLiteral("-quality"), QStringLiteral("90")}, 120000, edge);
            QCOMPARE(jpeg.exitCode, 0);
            QVERIFY(AgTest::WriteAll(m_made.path() + QStringLiteral("/cjpeg-edge-at-row-112.jpg"), jpeg.out));
        }
        // A camera photo re-encoded 4:4:4 at quality 92 (cjpeg).
        {
            const AgTest::ProcessResult ppm = AgTest::Run(
                QStringLiteral("djpeg"),
                {QStringLiteral("-pnm"), AgTest::TestDataDir() + QStringLiteral("/jpeg/gps-DSCN0010.jpg")});
            QCOMPARE(ppm.exitCode, 0);
            const AgTest::ProcessResult jpeg = AgTest::Run(
                QStringLiteral("cjpeg"), {QStringLiteral("-sample"), QStringLiteral("1x1"), QStringLiteral("-quality"), QStringLiteral("92")},
                120000, ppm.out);
            QCOMPARE(jpeg.exitCode, 0);
            QVERIFY(AgTest::WriteAll(m_made.path() + QStringLiteral("/gps-DSCN0010-444-q92.jpg"), jpeg.out));
        }
        // Camera photos re-encoded by cjpeg: 4:2:2 at quality 85, 4:2:0 at
        // quality 75 with optimized tables, grey at quality 85.
        {
            const struct {
                const char *photo, *made;
                QStringList args;
            } forms[] = {
                {"exiforg-kodak-dc210.jpg", "kodak-dc210-422-q85.jpg", {"-sample", "2x1", "-quality", "85"}},
                {"exiforg-nikon-e950.jpg", "nikon-e950-420-q75-optimized.jpg",
                 {"-sample", "2x2", "-quality", "75", "-optimize"}},
                {"exiforg-ricoh-rdc5300.jpg", "ricoh-rdc5300-grey-q85.jpg", {"-grayscale", "-quality", "85"}},
            };
            for (const auto& f : forms) {
                const AgTest::ProcessResult ppm = AgTest::Run(
                    QStringLiteral("djpeg"),
                    {QStringLiteral("-pnm"), AgTest::TestDataDir() + QStringLiteral("/jpeg/") + QString::fromLatin1(f.photo)});
                QCOMPARE(ppm.exitCode, 0);
                const AgTest::ProcessResult jpeg = AgTest::Run(QStringLiteral("cjpeg"), f.args, 120000, ppm.out);
                QCOMPARE(jpeg.exitCode, 0);
                QVERIFY(AgTest::WriteAll(m_made.path() + QLatin1Char('/') + QString::fromLatin1(f.made), jpeg.out));
            }
        }
        // A graphic 425x120 whose own straight edges lie along boundaries
        // of rows of MCUs, made again by cjpeg in 4:2:2 at quality 85.
        {
            const AgTest::ProcessResult ppm = AgTest::Run(
                QStringLiteral("djpeg"), {QStringLiteral("-ppm"), shared + QStringLiteral("invalid-image01088.jpg")});
            QCOMPARE(ppm.exitCode, 0);
            const AgTest::ProcessResult jpeg = AgTest::Run(
                QStringLiteral("cjpeg"),
                {QStringLiteral("-sample"), QStringLiteral("2x1"), QStringLiteral("-quality"), QStringLiteral("85")},
                120000, ppm.out);
            QCOMPARE(jpeg.exitCode, 0);
            QVERIFY(AgTest::WriteAll(m_made.path() + QStringLiteral("/graphic-2x1.jpg"), jpeg.out));
        }
        // ImageMagick writes CMYK as YCCK (the Adobe segment's transform 2):
        // the same data marked as plain CMYK (transform 0) as well.
        {
            QByteArray cmyk = AgTest::ReadAll(m_made.path() + QStringLiteral("/gps-DSCN0010-cmyk.jpg"));
            const int adobe = int(cmyk.indexOf(QByteArray("\xFF\xEE\x00\x0E"
                                                          "Adobe",
                                                          9)));
            QVERIFY(adobe > 0 && cmyk.at(adobe + 15) == '\x02');
            cmyk[adobe + 15] = '\0';
            QVERIFY(AgTest::WriteAll(m_made.path() + QStringLiteral("/gps-DSCN0010-cmyk-plain.jpg"), cmyk));
        }
        // Progressive photos, with tables of their own per scan (cjpeg's
        // and jpegtran's script of ten scans), and cjpeg's restart marker
        // behind every MCU row, in a sequential and a progressive photo; a
        // grey one (a script of six scans).
        const AgTest::ProcessResult ppm =
            AgTest::Run(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared + QStringLiteral("gps-DSCN0010.jpg")});
        QCOMPARE(ppm.exitCode, 0);
        for (const auto& [name, args] :
             {std::pair<const char*, QStringList>{"cjpeg-progressive.jpg", {"-quality", "90", "-progressive"}},
              std::pair<const char*, QStringList>{"cjpeg-restart.jpg", {"-quality", "90", "-restart", "1"}},
              std::pair<const char*, QStringList>{"cjpeg-progressive-restart.jpg",
                                                  {"-quality", "90", "-progressive", "-restart", "1"}},
              std::pair<const char*, QStringList>{"cjpeg-progressive-grey.jpg",
                                                  {"-quality", "90", "-progressive", "-grayscale"}}}) {
            const AgTest::ProcessResult jpeg = AgTest::Run(QStringLiteral("cjpeg"), args, 120000, ppm.out);
            QCOMPARE(jpeg.exitCode, 0);
            QVERIFY(AgTest::WriteAll(m_made.path() + QLatin1Char('/') + QLatin1String(name), jpeg.out));
        }
        // A cjpeg photo, and samples for it: another picture at the same
        // quality, at another quality, smaller and larger.
        {
            const AgTest::ProcessResult jpeg = AgTest::Run(
                QStringLiteral("cjpeg"), {QStringLiteral("-quality"), QStringLiteral("90")}, 120000, ppm.out);
            QCOMPARE(jpeg.exitCode, 0);
            QVERIFY(AgTest::WriteAll(m_made.path() + QStringLiteral("/cjpeg-q90.jpg"), jpeg.out));
            const QString other = shared + QStringLiteral("exiforg-canon-ixus.jpg");
            for (const auto& [name, args] :
                 {std::pair<const char*, QStringList>{"sample-q90", {other, "-resize", "640x480!", "-quality", "90"}},
                  std::pair<const char*, QStringList>{"sample-q70", {other, "-resize", "640x480!", "-quality", "70"}},
                  std::pair<const char*, QStringList>{"sample-smaller",
                                                      {other, "-resize", "600x450!", "-quality", "90"}},
                  std::pair<const char*, QStringList>{"sample-larger",
                                                      {other, "-resize", "704x528!", "-quality", "90"}},
                  // (A higher quality: the same colours, every table finer.)
                  std::pair<const char*, QStringList>{"sample-q95", {other, "-resize", "640x480!", "-quality", "95"}},
                  // (As many MCUs as the photo, turned sideways.)
                  std::pair<const char*, QStringList>{"sample-sideways",
                                                      {other, "-resize", "480x640!", "-quality", "90"}}}) {
                const AgTest::ProcessResult pnm = AgTest::Run(QStringLiteral("convert"), args + QStringList{"ppm:-"});
                QCOMPARE(pnm.exitCode, 0);
                const AgTest::ProcessResult sample =
                    AgTest::Run(QStringLiteral("cjpeg"), {QStringLiteral("-quality"), args[4]}, 120000, pnm.out);
                QCOMPARE(sample.exitCode, 0);
                QVERIFY(AgTest::WriteAll(
                    m_made.path() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".jpg"), sample.out));
            }
        }
        // Samples for the camera photo: another picture of its size and
        // sampling coded with the camera's own tables, with another camera's
        // (the Canon's: its other tables not scaled from the photo's alike),
        // and by cjpeg at quality 95.
        {
            static const int zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                           12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                           35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                           58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
            const AgTest::ProcessResult pnm =
                AgTest::Run(QStringLiteral("convert"),
                            {shared + QStringLiteral("exiforg-canon-ixus.jpg"), QStringLiteral("-resize"),
                             QStringLiteral("640x480!"), QStringLiteral("ppm:-")});
            QCOMPARE(pnm.exitCode, 0);
            for (const auto& [name, tablesOf] :
                 {std::pair<const char*, const char*>{"camera-sample", "gps-DSCN0010.jpg"},
                  {"camera-sample-other-tables", "exiforg-canon-ixus.jpg"}}) {
                const QVector<QByteArray> tables = QuantTables(AgTest::ReadAll(shared + QLatin1String(tablesOf)));
                QVERIFY(tables.size() >= 2);
                QByteArray text;
                for (int t = 0; t < 2; ++t)
                    for (int k = 0; k < 64; ++k) {
                        int natural[64];
                        for (int z = 0; z < 64; ++z)
                            natural[zigzag[z]] = uint8_t(tables[t][z]);
                        text += QByteArray::number(natural[k]) + (k % 8 == 7 ? "\n" : " ");
                    }
                const QString qtables = m_made.path() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".txt");
                QVERIFY(AgTest::WriteAll(qtables, text));
                const AgTest::ProcessResult jpeg =
                    AgTest::Run(QStringLiteral("cjpeg"),
                                {QStringLiteral("-qtables"), qtables, QStringLiteral("-qslots"), QStringLiteral("0,1"),
                                 QStringLiteral("-sample"), QStringLiteral("2x1")},
                                120000, pnm.out);
                QCOMPARE(jpeg.exitCode, 0);
                QVERIFY(AgTest::WriteAll(
                    m_made.path() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".jpg"), jpeg.out));
            }
            const AgTest::ProcessResult q95 = AgTest::Run(
                QStringLiteral("cjpeg"),
                {QStringLiteral("-quality"), QStringLiteral("95"), QStringLiteral("-sample"), QStringLiteral("2x1")},
                120000, pnm.out);
            QCOMPARE(q95.exitCode, 0);
            QVERIFY(AgTest::WriteAll(m_made.path() + QStringLiteral("/camera-sample-q95.jpg"), q95.out));
        }
        // The same photo in each sampling form and grey, for damage inside its scan.
        for (const auto& [form, args] :
             {std::pair<const char*, QStringList>{"1x1", {"-quality", "90", "-sample", "1x1"}},
              std::pair<const char*, QStringList>{"2x1", {"-quality", "90", "-sample", "2x1"}},
              std::pair<const char*, QStringList>{"1x2", {"-quality", "90", "-sample", "1x2"}},
              std::pair<const char*, QStringList>{"4x1", {"-quality", "90", "-sample", "4x1"}},
              std::pair<const char*, QStringList>{"grey", {"-quality", "90", "-grayscale"}}}) {
            const AgTest::ProcessResult jpeg = AgTest::Run(QStringLiteral("cjpeg"), args, 120000, ppm.out);
            QCOMPARE(jpeg.exitCode, 0);
            QVERIFY(
                AgTest::WriteAll(m_made.path() + QStringLiteral("/cjpeg-%1.jpg").arg(QLatin1String(form)), jpeg.out));
        }
        // A photo four rows of MCUs high (100x68) made again with MCUs 16
        // rows high: 4:2:0 optimized and 4:4:0; and one fifteen rows high
        // (425x120) in 4:2:2 and in 4:1:1 optimized; and a grey one of a
        // larger photo (896x600).
        const struct {
            const char* photo;
            const char* name;
            QStringList args;
        } smallEncodes[] = {
            {"Canon_40D.jpg", "canon-2x2-opt.jpg", {"-quality", "75", "-optimize", "-sample", "2x2"}},
            {"Canon_40D.jpg", "canon-1x2.jpg", {"-quality", "90", "-sample", "1x2"}},
            {"Canon_40D.jpg", "canon-2x2-restart.jpg", {"-quality", "88", "-sample", "2x2", "-restart", "1"}},
            {"invalid-image01088.jpg", "01088-2x1.jpg", {"-quality", "85", "-sample", "2x1"}},
            {"invalid-image01088.jpg", "01088-4x1-opt.jpg", {"-quality", "85", "-optimize", "-sample", "4x1"}},
            {"exiforg-sanyo-vpcg250.jpg", "sanyo-1x2.jpg", {"-quality", "90", "-sample", "1x2"}},
            {"exiforg-ricoh-rdc5300.jpg", "ricoh-grey.jpg", {"-quality", "85", "-grayscale"}},
        };
        for (const auto& [photo, name, args] : smallEncodes) {
            const AgTest::ProcessResult small =
                AgTest::Run(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared + QLatin1String(photo)});
            QCOMPARE(small.exitCode, 0);
            const AgTest::ProcessResult jpeg = AgTest::Run(QStringLiteral("cjpeg"), args, 120000, small.out);
            QCOMPARE(jpeg.exitCode, 0);
            QVERIFY(AgTest::WriteAll(m_made.path() + QLatin1Char('/') + QLatin1String(name), jpeg.out));
        }
        const AgTest::ProcessResult progressive = AgTest::Run(
            QStringLiteral("jpegtran"), {QStringLiteral("-copy"), QStringLiteral("all"), QStringLiteral("-progressive"),
                                         shared + QStringLiteral("exiforg-canon-ixus.jpg")});
        QCOMPARE(progressive.exitCode, 0);
        QVERIFY(AgTest::WriteAll(m_made.path() + QStringLiteral("/jpegtran-progressive.jpg"), progressive.out));
        // Optimized and progressive re-encodes, for damage at other places of
        // their scans (optimized tables decode any bits, so damaged codes
        // run on out of step without a code the tables lack).
        const AgTest::ProcessResult ixus = AgTest::Run(
            QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared + QStringLiteral("exiforg-canon-ixus.jpg")});
        QCOMPARE(ixus.exitCode, 0);
        const AgTest::ProcessResult dx10 = AgTest::Run(
            QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared + QStringLiteral("exiforg-fujifilm-dx10.jpg")});
        QCOMPARE(dx10.exitCode, 0);
        const AgTest::ProcessResult portrait = AgTest::Run(
            QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared + QStringLiteral("orientation-portrait_8.jpg")});
        QCOMPARE(portrait.exitCode, 0);
        // (A smooth photo, one smooth at its top and busy below, and one
        // busy all over, for damage in a progressive photo's scans of
        // detail: how much their loss shows differs.)
        const AgTest::ProcessResult finepix =
            AgTest::Run(QStringLiteral("djpeg"),
                        {QStringLiteral("-pnm"), shared + QStringLiteral("exiforg-fujifilm-finepix40i.jpg")});
        QCOMPARE(finepix.exitCode, 0);
        const AgTest::ProcessResult c960 = AgTest::Run(
            QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared + QStringLiteral("exiforg-olympus-c960.jpg")});
        QCOMPARE(c960.exitCode, 0);
        const AgTest::ProcessResult d700 = AgTest::Run(
            QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared + QStringLiteral("exiforg-sony-d700.jpg")});
        QCOMPARE(d700.exitCode, 0);
        const AgTest::ProcessResult cybershot = AgTest::Run(
            QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared + QStringLiteral("exiforg-sony-cybershot.jpg")});
        QCOMPARE(cybershot.exitCode, 0);
        const struct {
            const char* name;
            QStringList args;
            const QByteArray* picture;
        } encodes[] = {
            {"cjpeg-2x2-opt.jpg", {"-quality", "85", "-optimize", "-sample", "2x2"}, &ppm.out},
            {"cjpeg-1x1-opt.jpg", {"-quality", "85", "-optimize", "-sample", "1x1"}, &ppm.out},
            {"cjpeg-grey-opt.jpg", {"-quality", "85", "-optimize", "-grayscale"}, &ppm.out},
            {"cjpeg-1x1-progressive.jpg", {"-quality", "90", "-progressive", "-sample", "1x1"}, &ppm.out},
            {"ixus-1x2-opt.jpg", {"-quality", "85", "-optimize", "-sample", "1x2"}, &ixus.out},
            {"ixus-1x2.jpg", {"-quality", "90", "-sample", "1x2"}, &ixus.out},
            {"ixus-2x1-restart.jpg", {"-quality", "90", "-restart", "1", "-sample", "2x1"}, &ixus.out},
            {"ixus-2x1.jpg", {"-quality", "85", "-sample", "2x1"}, &ixus.out},
            {"dx10-2x1.jpg", {"-quality", "85", "-sample", "2x1"}, &dx10.out},
            {"dx10-1x1-progressive.jpg", {"-quality", "90", "-progressive", "-sample", "1x1"}, &dx10.out},
            {"dx10-1x2.jpg", {"-quality", "90", "-sample", "1x2"}, &dx10.out},
            {"dx10-1x1.jpg", {"-quality", "90", "-sample", "1x1"}, &dx10.out},
            {"ixus-1x1-q92.jpg", {"-quality", "92", "-sample", "1x1"}, &ixus.out},
            // (A restart marker behind every four MCUs, in a picture whose
            // last row of MCUs is cut by its height.)
            {"portrait-2x1-restart4.jpg", {"-quality", "90", "-restart", "4B", "-sample", "2x1"}, &portrait.out},
            {"portrait-2x1.jpg", {"-quality", "85", "-sample", "2x1"}, &portrait.out},
            {"portrait-2x2-q80.jpg", {"-quality", "80", "-sample", "2x2"}, &portrait.out},
            {"portrait-1x1.jpg", {"-quality", "90", "-sample", "1x1"}, &portrait.out},
            {"portrait-1x2.jpg", {"-quality", "90", "-sample", "1x2"}, &portrait.out},
            {"dx10-2x2-progressive.jpg", {"-quality", "85", "-progressive"}, &dx10.out},
            {"portrait-2x1-opt.jpg", {"-quality", "85", "-optimize", "-sample", "2x1"}, &portrait.out},
            {"portrait-grey.jpg", {"-quality", "90", "-grayscale"}, &portrait.out},
            {"portrait-2x2-progressive.jpg", {"-quality", "85", "-progressive"}, &portrait.out},
            {"portrait-1x1-progressive.jpg", {"-quality", "90", "-progressive", "-sample", "1x1"}, &portrait.out},
            {"finepix-2x2-progressive.jpg", {"-quality", "90", "-progressive", "-sample", "2x2"}, &finepix.out},
            {"c960-2x2-progressive.jpg", {"-quality", "90", "-progressive", "-sample", "2x2"}, &c960.out},
            {"cybershot-2x2-progressive.jpg", {"-quality", "90", "-progressive", "-sample", "2x2"}, &cybershot.out},
            {"c960-1x1-progressive-restart2.jpg",
             {"-quality", "70", "-progressive", "-restart", "2", "-sample", "1x1"},
             &c960.out},
            {"finepix-1x1-progressive-restart2.jpg",
             {"-quality", "70", "-progressive", "-restart", "2", "-sample", "1x1"},
             &finepix.out},
            {"d700-4x1-opt.jpg", {"-quality", "85", "-optimize", "-sample", "4x1"}, &d700.out},
            {"d700-grey.jpg", {"-quality", "85", "-grayscale"}, &d700.out},
            {"d700-1x1-progressive-restart2.jpg",
             {"-quality", "70", "-progressive", "-restart", "2", "-sample", "1x1"},
             &d700.out},
        };
        for (const auto& [name, args, picture] : encodes) {
            const AgTest::ProcessResult jpeg = AgTest::Run(QStringLiteral("cjpeg"), args, 120000, *picture);
            QCOMPARE(jpeg.exitCode, 0);
            QVERIFY(AgTest::WriteAll(m_made.path() + QLatin1Char('/') + QLatin1String(name), jpeg.out));
        }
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
        if (!Tallies().isEmpty())
            qInfo().noquote() << table;
        if (!OwnTallies().isEmpty()) {
            QString own = QStringLiteral("\n%1 | right | repaired but wrong | tags lost | status wrong | refused\n")
                              .arg(QStringLiteral("own header segments"), -36);
            for (auto it = OwnTallies().cbegin(); it != OwnTallies().cend(); ++it)
                own += QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6\n")
                           .arg(it.key(), -36)
                           .arg(it.value().right, 5)
                           .arg(it.value().wrong, 18)
                           .arg(it.value().lostTags, 9)
                           .arg(it.value().wrongWords, 12)
                           .arg(it.value().refused, 7);
            qInfo().noquote() << own;
        }
        if (!LossLines().isEmpty())
            qInfo().noquote() << QStringLiteral("\nphoto: damage | status | to the photo | djpeg on the damaged file\n")
                                     + LossLines().join(QLatin1Char('\n'));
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
            {"JPEG cut inside its EXIF thumbnail", CutInsideThumbnail, false, None},
            // (The frame tells the scan header of a sequential photo.)
            {"JPEG scan header zeroed", ZeroSegment(0xDA, -1), true, AllPhotos},
            // (With the start of the EXIF block lost, its thumbnail's header
            // is still not the photo's.)
            {"JPEG first 4 KiB and frame header zeroed",
             [](const QByteArray& d) { return ZeroHead(4096)(ZeroSegment(0xC0, -1)(d)); }, true, None},
            // (Only the thumbnail's header is left: the photo is not built on
            // it, and the EXIF thumbnail is saved first, also where the IPTC
            // segment holds another.)
            {"JPEG tables, frame and scan header zeroed", ZeroTablesToScanData, true, None, AllKinds},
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

        // Progressive photos with scans lost or damaged, and photos with
        // restart markers whose markers or data are: what the status names
        // when the repaired photo is not the whole photo.
        const QStringList progressive = {
            m_made.path() + "/cjpeg-progressive.jpg", m_made.path() + "/jpegtran-progressive.jpg",
            m_made.path() + "/cjpeg-progressive-restart.jpg", m_made.path() + "/cjpeg-progressive-grey.jpg"};
        const QStringList restarts = {m_made.path() + "/cjpeg-restart.jpg", m_made.path() + "/gps-DSCN0010-restart.jpg",
                                      m_made.path() + "/Nikon_D70-restart.jpg"};
        struct LossKind {
            const char* group;
            Damage damage;
            bool exact;
            const char* words; // in the status of a repair that is not the whole photo
            bool progressive;
        };
        const QVector<LossKind> lossDamage = {
            {"JPEG progressive or restarts, undamaged", [](const QByteArray& d) { return d; }, true, "", true},
            {"JPEG progressive or restarts, undamaged", [](const QByteArray& d) { return d; }, true, "", false},
            {"JPEG progressive cut after scan 1", CutScan(1, false), false, "scans survive", true},
            {"JPEG progressive cut after scan 3", CutScan(3, false), false, "scans survive", true},
            {"JPEG progressive cut after scan 6", CutScan(6, false), false, "scans survive", true},
            {"JPEG progressive cut inside scan 1", CutScan(1, true), false, "scans survive", true},
            {"JPEG progressive cut inside scan 5", CutScan(5, true), false, "scans survive", true},
            {"JPEG progressive 64 random bytes in the DC scan", RandomInFirstScan(64), false, "wrong colours", true},
            {"JPEG progressive 256 random bytes in the DC scan", RandomInFirstScan(256), false, "wrong colours", true},
            {"JPEG progressive DHT before scan 4 zeroed", ZeroDhtBeforeFourthScan, false, "scans survive", true},
            {"JPEG progressive end of the DC scan and the next scan's header zeroed", ZeroAcrossSecondScanHeader, false,
             "scans survive whole", true},
            // (The data behind a wiped marker is whole: the photo comes back as it was.)
            {"JPEG restarts: a restart marker zeroed", ZeroMiddleRestart, true, "are lost", false},
            {"JPEG restarts: 4 KiB of scan data zeroed", ZeroScanMiddle, false, "are lost", false},
            {"JPEG restarts: 64 random bytes in the scan", RandomInFirstScan(64), false, "are lost", false},
            {"JPEG restarts: every marker numbered one too high", RenumberRestarts, true, "are lost", false},
        };
        for (const LossKind& dmg : lossDamage) {
            LossWords()[QLatin1String(dmg.group)] = QLatin1String(dmg.words);
            for (const QString& path : dmg.progressive ? progressive : restarts)
                if (dmg.damage(AgTest::ReadAll(path)) != AgTest::ReadAll(path) || !*dmg.words)
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(dmg.group, QFileInfo(path).fileName())))
                        << Kind::Jpeg << dmg.group << path << dmg.damage << dmg.exact << false;
        }

        // Damage in the middle of a scan without restart markers, in camera
        // photos of six makers and in each sampling and colour form: the
        // status names the lower part from the rows that differ on (a row
        // of MCUs to spare), and is never plain "Repaired" where a decoder
        // warns of the repaired photo's data.
        QStringList forms = {jpeg + "exiforg-canon-ixus.jpg",          jpeg + "exiforg-fujifilm-dx10.jpg",
                             jpeg + "exiforg-kodak-dc210.jpg",         jpeg + "exiforg-olympus-c960.jpg",
                             jpeg + "exiforg-sony-cybershot.jpg",      jpeg + "gps-DSCN0010.jpg",
                             m_made.path() + "/gps-DSCN0010-cmyk.jpg", m_made.path() + "/gps-DSCN0010-cmyk-plain.jpg"};
        for (const char* form : {"1x1", "2x1", "1x2", "4x1", "grey"})
            forms << m_made.path() + QStringLiteral("/cjpeg-%1.jpg").arg(QLatin1String(form));
        const QVector<std::pair<const char*, Damage>> scanDamage = {
            {"JPEG no restarts: 512 bytes of the scan zeroed", InScanMiddle(512, false)},
            {"JPEG no restarts: 4 KiB of the scan zeroed", InScanMiddle(4096, false)},
            {"JPEG no restarts: 16 random bytes in the scan", InScanMiddle(16, true)},
            {"JPEG no restarts: one bit of the scan flipped", InScanMiddle(0, false)},
        };
        for (const auto& [group, damage] : scanDamage) {
            ScanDamageGroups().insert(QLatin1String(group));
            for (const QString& path : forms)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(group), QFileInfo(path).fileName())))
                    << Kind::Jpeg << QString::fromLatin1(group) << path << damage << false << false;
        }
        // Damage away from the middle, whose codes drift out of range rows
        // of MCUs below it, with data left over: the lower part is named
        // from the damage, not from the first DC value out of range.
        const struct {
            const char* group;
            QString photo;
            Damage damage;
        } offMiddle[] = {
            {"JPEG no restarts: 16 random bytes at 65 % of the scan", jpeg + "exiforg-canon-ixus.jpg",
             InScanMiddle(16, true, 0.65)},
            {"JPEG no restarts: one bit flipped at 30 % of the scan", m_made.path() + "/cjpeg-2x1.jpg",
             InScanMiddle(0, false, 0.3)},
        };
        for (const auto& row : offMiddle) {
            ScanDamageGroups().insert(QLatin1String(row.group));
            QTest::newRow(
                qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(row.group), QFileInfo(row.photo).fileName())))
                << Kind::Jpeg << QString::fromLatin1(row.group) << row.photo << row.damage << false << false;
        }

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
            // Damaged coded data in tiles that still decode (the gain map's
            // tiles are items 53 to 64, the photo's 1 to 48).
            {"HEIC gain map tile, 8 bytes changed mid-tile", InTiles({56}, HeifTest::TileDamage::ChangeMiddle), true,
             LayoutsTaken},
            {"HEIC gain map tiles half zeroed", InTiles({54, 61}, HeifTest::TileDamage::ZeroHalf), true, LayoutsTaken},
            {"HEIC photo tile, 8 bytes changed mid-tile", InTiles({5}, HeifTest::TileDamage::ChangeMiddle), false,
             LayoutsTaken},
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

    // Damage at places of a scan without restart markers other than its
    // middle, in camera photos and in re-encodes (optimized tables, whose
    // codes run on out of step without a code they lack), and random bytes
    // holding a marker in a progressive scan: the status is true to the
    // rows that are off the photo, either way (a run of zeros is damage
    // where the codes fall back into step behind it; a band of rows is
    // named only where the rows below come back; a lower part from where
    // the rows are off, not from a later or earlier place; no loss named
    // where none is seen).
    void scanDamageAtOtherPlaces_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<bool>("kept");
        const QString jpeg = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        const QString made = m_made.path() + QLatin1Char('/');
        const struct {
            const char* name;
            QString source;
            Damage damage;
            bool kept = false; // rows of it are whole: it is repaired, not refused
        } rows[] = {
            // Codes that fall back into step behind a run of zeros, the
            // count of blocks right: the rows below are offset.
            {"16 zero bytes, codes back in step", jpeg + "Nikon_D70.jpg", Zeros(13674, 16)},
            {"16 zero bytes, codes back in step, optimized grey", made + "cjpeg-grey-opt.jpg", Zeros(68156, 16)},
            {"64 zero bytes, codes back in step", jpeg + "invalid-image00971.jpg", Zeros(36552, 64)},
            // (Zeros in the last units of a row of MCUs: the rows from the next are off.)
            {"16 zero bytes at the end of a row of MCUs", jpeg + "invalid-image01137.jpg", Zeros(23813, 16)},
            // (Random bytes holding a marker no encoder writes inside the
            // data, 0xFF 0x10, whose codes fall back into step behind it:
            // the marker is damage there, though the output decodes whole.)
            {"random bytes holding a marker, codes back in step", jpeg + "invalid-image01551.jpg",
             Patch(15409, "57df358bf7eb226a35768d4e6c73efad5ea2a627940d1f4bf157b82c9edbf93041f2dd0ac76aa57baa5ce8c61f"
                          "e2f35a2eff10b0d0e41864a348a0c02dd84099")},
            // (Not where the codes showed a place of their own, though: the
            // marker there lies a row of MCUs above the rows that are off.)
            {"random bytes holding a marker a row above where the codes show the damage", made + "portrait-grey.jpg",
             Patch(61862, "35ff1023d2b722a696875eb557f3375f")},
            // A band named where every row below is off.
            {"one bit flipped, codes back in step", jpeg + "Canon_40D.jpg", Patch(6130, "16")},
            // (And where the bit flipped lies in the data's first byte, its
            // one sign a DC value out of range three rows of MCUs below, every
            // DC value behind offset alike: no boundary shows the offset,
            // every row is off from the top, the photo refused.)
            {"one bit flipped in the data's first byte, a DC value out of range rows on", jpeg + "Canon_40D.jpg",
             Patch(5976, "eb")},
            // (Also where the boundary the damage crosses shows a level or
            // two, the picture smooth there, while the DC values behind it
            // are offset by 10 levels over the whole width.)
            {"32 zero bytes, codes back in step, the offset hidden at the damage's row",
             jpeg + "orientation-portrait_8.jpg", Zeros(56821, 32)},
            // (Nor where the boundaries around the one the damage crosses
            // read the offset there as a photo's own step, while the DC
            // values behind it are offset by what a viewer sees.)
            {"16 zero bytes, codes back in step, the offset read as the boundaries' own",
             jpeg + "exiforg-sony-cybershot.jpg", Zeros(35815, 16)},
            // (Nor where the seam's row begins half a row before the place
            // the damage was found from, its MCUs there the photo's own: it
            // reads half the offset. A bit flipped in a 4:4:0 photo, rows
            // off from that place's row on.)
            {"one bit flipped, codes back in step, the seam's row begun before the damage", made + "sanyo-1x2.jpg",
             Patch(35094, "55")},
            // (Nor where the units before a run of zeros in its row lie
            // over white below the boundary under them: the offset the rows
            // behind carry is cut off at the range's end there, and those
            // columns read little of it.)
            {"16 zero bytes, codes back in step, white below the units before them", jpeg + "orientation-landscape_6.jpg",
             Zeros(82528, 16)},
            // (Nor where the one sign of the damage is a DC value a few
            // levels out of range, rows of MCUs below a flipped bit that left
            // the codes in step, the span there measuring no offset: the rows
            // from the flipped bit's on are off.)
            {"one bit flipped, a DC value a few levels out of range rows below the one sign", made + "ixus-2x1.jpg",
             Patch(44395, "fd")},
            // (Also where the place above reads the offset over a smooth
            // stretch no more than is seen, but the DC values' seam there
            // reads what a row off shows, the value out of range by what is
            // seen.)
            {"one bit flipped rows above a DC value out of range, the DC values' seam there offset",
             made + "dx10-1x2.jpg", Patch(57121, "53")},
            // (Nor where the codes fell back into step rows of MCUs above a
            // DC value out of range, the one sign, the DC values offset from
            // there on: the seams near the value set offset values against
            // offset ones and read nothing, the picture's measures there
            // little, and the band the codes showed was named. The DC
            // values' seam sought over the whole scan above steps where the
            // damage lies; every row from there is off.)
            {"random bytes, codes back in step rows of MCUs above a DC value out of range",
             jpeg + "orientation-landscape_6.jpg",
             Patch(46411, "1162d853c2784e3750dc61c20fc8362caf1b272b913122c59950fd3ef4028ec39a0e598aa09a8ba9e8c0fe60f6cd"
                          "a1fe41cf151225aa389db07cf11fb9722803")},
            {"one bit flipped, codes back in step a row of MCUs above a DC value out of range",
             jpeg + "exiforg-fujifilm-finepix40i.jpg", Patch(26880, "a2")},
            // (So too behind a run of zeros whose units before them in their
            // row showed no offset across the boundary below, where that
            // seam steps at the zeros' own row.)
            {"16 zero bytes, codes back in step, the DC values' seam stepping at their row", made + "ricoh-grey.jpg",
             Zeros(50444, 16)},
            {"random bytes, optimized, out of step for rows", made + "cjpeg-2x2-opt.jpg",
             Patch(42883, "d3eade71e929cac26066441349e9b3b430817ba39e0982dee887ae2a0689d94f76bec5027859713d6230627615d3"
                          "af4906ee6e1f11331260b420c06fa3c89557")},
            {"random bytes, optimized 4:4:4", made + "cjpeg-1x1-opt.jpg",
             Patch(89046, "69c56addb9b03cac0fc18197eb975f4cfea917a5ec79d110e0527171ca334e74")},
            // (A run past a block's end right behind the damage, and a DC
            // value out of range thirty rows of MCUs below it, where the
            // colours the offset left reach the range's end: the damage is
            // at the first sign, every row from there is off.)
            {"one bit flipped, a run past a block's end rows above a DC value out of range",
             jpeg + "orientation-landscape_6.jpg", Patch(17569, "95")},
            // A lower part named from a place rows of MCUs off.
            // (A run of zeros in a smooth sky whose units behind it are
            // shifted: the rows from the zeros' own down to the picture's
            // detail are as they were, a few levels off, the zeros' own row
            // too, the units in front of the run in it being the photo's.)
            {"64 zero bytes, units shifted under a smooth sky", jpeg + "exiforg-olympus-c960.jpg", Zeros(11743, 64)},
            {"64 zero bytes part-way along a row, units shifted under a smooth sky", jpeg + "exiforg-olympus-c960.jpg",
             Zeros(14540, 64)},
            {"random bytes at 85 %, shifted", jpeg + "orientation-landscape_6.jpg",
             Patch(117776, "01a3c8d26dcbd84bdcc6912422436efcaf6535dae3444fc4f7870684cf9f6ccb")},
            {"one bit flipped at 85 %", made + "cjpeg-1x1.jpg", Patch(137215, "55")},
            // Codes that decode on out of step for rows of MCUs below the
            // damage (the DC values drifting until one leaves the range a
            // picture has), back in step with the count right: the lower
            // part from where the picture's colours are offset, not the
            // rows the codes showed it in.
            {"random bytes, codes out of step for 18 rows of MCUs", made + "portrait-2x1.jpg",
             Patch(39661, "2336523a6fffbcb54a7035a32aff4e4a")},
            // (Also where a DC value no picture has was the one sign, the
            // codes in step behind it and the picture showing no step
            // there: a bit flipped thirteen rows of MCUs above offset the DC
            // values from there down, not a band of rows lost.)
            {"one bit flipped rows of MCUs above a DC value out of range", made + "dx10-2x1.jpg", Patch(57486, "27")},
            // (So too where the bit lies dozens of rows of MCUs above that
            // value, further than the places near it that the picture's
            // measures search: the seam of the DC values over the whole scan
            // above shows where the offset begins.)
            {"one bit flipped 17 rows of MCUs above a DC value out of range", jpeg + "exiforg-sony-d700.jpg",
             Patch(21985, "68")},
            {"one bit flipped 8 rows of MCUs above a DC value out of range, a wide photo",
             jpeg + "exiforg-ricoh-rdc5300.jpg", Patch(32092, "11")},
            {"one bit flipped 24 rows of MCUs above a DC value out of range, a tall photo",
             jpeg + "orientation-landscape_6.jpg", Patch(41186, "1f")},
            // (Not in a photo a few rows of MCUs high: its seams are too
            // short to tell where such an offset began from its own edges.)
            {"one bit flipped, a DC value out of range, a photo a few rows of MCUs high", jpeg + "Nikon_D70.jpg",
             Patch(11061, "7a")},
            // (Nor where that value lies 73 levels beyond the range, a bit
            // flipped in the first unit: too few rows above to measure the
            // offset, every row below is off, not the band the codes showed.)
            {"one bit flipped in the first unit, a DC value far beyond the range", jpeg + "Nikon_D70.jpg",
             Patch(11061, "52")},
            // (Also where the most offset of the places near the span is a
            // picture's own edge, not offset alike on both sides: the places
            // above are searched all the same, ten rows of MCUs up, 4:4:0.)
            {"one bit flipped ten rows of MCUs above a DC value out of range, 4:4:0", made + "portrait-1x2.jpg",
             Patch(51539, "75")},
            // (Not over a place near the span offset alike on both sides,
            // where the codes' own noise across the span's row reads as a
            // row's start offset more.)
            {"a byte changed, a place near the span offset, a DC value out of range", jpeg + "exiforg-sony-d700.jpg",
             Patch(46631, "39")},
            // (Not where that value lies only a level or so beyond the range:
            // the offset below is a few levels, and the place above that
            // seems offset is the picture's own edge.)
            {"one bit flipped, a DC value just beyond the range", made + "portrait-2x1-opt.jpg", Patch(81038, "fd")},
            // (Colours offset 70 levels from the damage on, a step along
            // a row of MCUs seen where the codes showed it rows below.)
            {"random bytes, colours stepped rows above the codes", jpeg + "exiforg-sony-cybershot.jpg",
             Patch(11387, "2b8bd8b1c6a2e7a20b8cfb19a5376d9f19bb19e4362539c78d290fdc8ca71fdb72679c104e88f3906317f1a4d0eb"
                          "e1aa0ae6cbe3cedc64c7c6164b4c8cb7243c")},
            // (Colours offset from rows of MCUs above where the codes
            // showed the damage, which the span they showed measures
            // little of: the most offset of the places above, one that a
            // viewer sees and alike on both sides of its start, is where
            // the lower part begins, no band of rows.)
            {"random bytes, colours offset from above the span the codes showed", made + "portrait-2x2-q80.jpg",
             Patch(62927, "d7c1bca50d3fd187e2d1044441d917e572e86f3009d9249f636a2d8b6831a50c6d55d12ed8c31b91797610bfd9c7"
                          "c7f45e7ffb86e7dd3f97e22f01b6c2ad47a1")},
            // (Codes back in step behind damage in a 4:1:1 photo, its
            // optimized tables decoding on out of step for rows of MCUs:
            // the places near the span the codes showed are a photo's own
            // edges, rows below where the colours step along the damage's
            // row of MCUs, or above it; the lower part is named from that
            // step.)
            {"one byte zeroed, 4:1:1 optimized, colours stepped rows above the span", made + "d700-4x1-opt.jpg",
             Patch(25901, "00")},
            {"a byte changed, 4:1:1 optimized, a photo's edge above the colours' step", made + "d700-4x1-opt.jpg",
             Patch(35142, "2b")},
            // A loss named where no row is off.
            {"512 zero bytes whose codes fall back into step", made + "ixus-1x2.jpg", Zeros(3144, 512)},
            {"random bytes, optimized 4:4:0, nothing seen", made + "ixus-1x2-opt.jpg",
             Patch(9334, "f3c18d4cb27eee04999974455a4ad06f")},
            // (Colours offset by a few levels from the damage on, measured
            // a little above what shows across its own boundary of rows of
            // MCUs but not across those around it: the rows below are within
            // a few levels of the photo, not the lower part lost.)
            {"32 zero bytes, colours a few levels off below", jpeg + "exiforg-kodak-dc210.jpg", Zeros(40795, 32)},
            // (In a larger photo, where the boundaries around the damage's
            // row read the picture's own edges as an offset of 7 to 14
            // levels, while the DC values behind it are offset by 4 to 7
            // levels: no row below is off.)
            {"16 zero bytes, codes back in step, colours 4 levels off below", jpeg + "gps-DSCN0010.jpg",
             Zeros(112517, 16)},
            {"random bytes, codes back in step, colours 7 levels off below", jpeg + "orientation-landscape_6.jpg",
             Patch(58823, "1ae90a938bc11336958cd852f8679f38690a144b208472c17cb45f688f12c4e3")},
            {"16 zero bytes, colours a few levels off below, another camera", jpeg + "exiforg-sanyo-vpcg250.jpg",
             Zeros(17259, 16)},
            {"32 zero bytes, colours a few levels off below, a third camera", jpeg + "exiforg-olympus-c960.jpg",
             Zeros(54991, 32)},
            // (The same behind damage with no run of zeros, the codes
            // having shown being out of step right behind it: its offset
            // measured a little above what shows across the boundary the
            // span crosses, not across those around it.)
            {"one bit flipped, colours a few levels off below, no run of zeros", jpeg + "gps-DSCN0010.jpg",
             Patch(34151, "f7"), true},
            {"one bit flipped, colours a few levels off below, 4:2:0, no run of zeros",
             jpeg + "orientation-landscape_6.jpg", Patch(66757, "e7"), true},
            // (Nor where the most offset place above the span is a
            // picture's own straight edge along a boundary of rows of MCUs,
            // the units on both sides of it not offset alike: a graphic's
            // edges, or a photo's.)
            {"one zero byte below a graphic's edges along a boundary of rows", jpeg + "invalid-image01088.jpg",
             Zeros(64637, 1), true},
            // (So also behind a run of zeros, where the places behind it
            // that the codes may have fallen back into step at measure the
            // same edges.)
            {"16 zero bytes above a graphic's edges along a boundary of rows", jpeg + "invalid-image01088.jpg",
             Zeros(45130, 16), true},
            {"random bytes, optimized, a picture's edge rows above taken for the offset", made + "portrait-2x1-opt.jpg",
             Patch(61366, "cfb139e5f89e12504094d1093738615676f382c8022be2564ab7731106cfef6e11d69a34a77784a9b03d51ea"
                          "868164b7c5fcd25d7ded6366d1073f735ec6aefa"),
             true},
            // (Nor where the codes showed being out of step rows below the
            // place the picture's measures read an offset at, and the seam
            // of the DC values from that place, from the span and from
            // behind it steps by less than what shows: that offset is the
            // photo's own edge along a boundary of rows of MCUs, every row
            // below within a few levels. The band the codes showed is named.)
            {"one bit flipped, a picture's edge rows above the span read as an offset",
             jpeg + "orientation-portrait_8.jpg", Patch(91746, "3c"), true},
            // (So too where the place the picture's measures read the
            // offset at lies rows of MCUs above the span, the same edge of
            // the photo found behind damage elsewhere, and neither the
            // picture across the span nor the seam of the DC values from
            // there on steps by what a photo's own rows do: every row below
            // is within a few levels.)
            {"one bit flipped, an edge three rows of MCUs above the span read as an offset",
             jpeg + "exiforg-canon-ixus.jpg", Patch(37372, "f1"), true},
            {"one bit flipped further down, the same edge rows above read as an offset",
             jpeg + "exiforg-canon-ixus.jpg", Patch(79566, "9b"), true},
            // (Also where the picture across the span steps by a few levels
            // more, the photo's own texture along that boundary: set against
            // the boundaries around it, it steps by nothing.)
            {"one bit flipped, the same edge seven rows above, the span's own boundary textured",
             jpeg + "exiforg-canon-ixus.jpg", Patch(46493, "e8"), true},
            {"one byte zeroed, the same edge rows above, the span's own boundary textured",
             jpeg + "exiforg-canon-ixus.jpg", Zeros(67624, 1), true},
            {"one zero byte, 4:2:0, an edge rows above the span read as an offset",
             jpeg + "orientation-landscape_6.jpg", Zeros(92414, 1), true},
            // (Nor in a photo seven blocks wide, too narrow to measure the
            // span, where the most offset of the places above comes to a
            // little over what shows: its texture.)
            {"one bit flipped, seven blocks wide, the places above a few levels off", jpeg + "invalid-image01713.jpg",
             Patch(16454, "03"), true},
            // (Nor in a photo a few rows of MCUs high whose codes showed
            // being out of step in the row the place was found in: the
            // blocks they garbled read as an offset across the boundary,
            // while the DC values behind the span go on from the row above
            // it. Every row below is within a level or two.)
            {"one bit flipped, a photo a few rows of MCUs high, the garbled blocks read as an offset",
             jpeg + "Canon_40D.jpg", Patch(7147, "82"), true},
            {"one bit flipped a few bytes on, the same blocks garbled", jpeg + "Canon_40D.jpg", Patch(7155, "9a"),
             true},
            {"one bit flipped, a photo eight rows of blocks high, the garbled blocks read as an offset",
             jpeg + "invalid-image01137.jpg", Patch(24140, "9d"), true},
            // (Nor, in a photo a few rows of MCUs high, a place in the last
            // eighth of a row two rows of MCUs or more above the span the
            // codes showed being out of step in: it reads the boundary below
            // its row, where the graphic's own edge lies. The band the codes
            // showed is named where the rows below are as they were, the
            // lower part from the span's row where they are off.)
            {"one bit flipped, a graphic's edge two rows of MCUs above the span read as an offset",
             made + "graphic-2x1.jpg", Patch(6697, "9c"), true},
            {"one bit flipped further down, the same edge read as an offset", made + "graphic-2x1.jpg",
             Patch(12282, "ab"), true},
            {"one bit flipped, the same edge above, the rows from the span's row off", made + "graphic-2x1.jpg",
             Patch(12303, "64"), true},
            {"a byte changed, seven blocks wide, the places above a few levels off", jpeg + "invalid-image01713.jpg",
             Patch(16495, "42"), true},
            // (But colours offset by more than shows, measured low across
            // its own boundary and most of those around it, high across one:
            // the lower part is lost.)
            {"32 zero bytes, colours offset below though most boundaries measure little", made + "portrait-2x1.jpg",
             Zeros(5574, 32)},
            // (Nor where the units before a run of zeros in its row show no
            // offset across the boundary below them, though the boundary
            // behind the zeros measures one for the picture's own edge along
            // it: the band the zeros span is named, the rows below being
            // within a few levels of the photo.)
            {"16 zero bytes, the picture's own edge along the damaged boundary", made + "portrait-2x1.jpg",
             Zeros(49850, 16)},
            // (Nor where the offset behind the damage, measured against the
            // boundary a row away, is the photo's own steps along the
            // boundaries, in a photo nine rows of MCUs high whose every
            // boundary steps by its own 10 or 20 levels: the rows below are
            // 2 levels off, the band is named. Zeros too near their row's
            // start for the units before them to measure; a byte changed,
            // the codes back in step at once.)
            {"16 zero bytes near a row's start, the photo's own steps along every boundary", jpeg + "Canon_40D.jpg",
             Zeros(7108, 16)},
            {"a byte changed mid-row, the photo's own steps along every boundary", jpeg + "Canon_40D.jpg",
             Patch(7223, "d5")},
            // (So too behind a run of zeros the codes fell back into step
            // within, showing being out of step nowhere, in a photo a few rows
            // of MCUs high: set against the boundaries around it, the one the
            // zeros cross steps by less than a row off shows, though across
            // it alone the photo's own edge reads up to 35 levels. The rows
            // below are within a few levels of the photo, the band is named:
            // zeros in a 4:1:1 graphic whose rows below are 5 levels off.
            // But where the DC values' seam behind them reads 8 levels or
            // more, the rows below can be offset by that much: 64 zeros in a
            // 58-row graphic, every row below 11 off, the lower part lost.)
            {"16 zero bytes, a 4:1:1 graphic, the rows below a few levels off", made + "01088-4x1-opt.jpg",
             Zeros(8422, 16), true},
            {"64 zero bytes, a graphic 58 rows high, every row below offset by 11 levels",
             jpeg + "invalid-image01551.jpg", Zeros(15220, 64), true},
            // (But where the codes ran on out of step behind the zeros, the
            // rows below offset by 10 levels, which the boundaries around
            // read as 5: the lower part is lost.)
            {"16 zero bytes, the codes out of step behind them, the rows below off", jpeg + "Nikon_D70.jpg",
             Zeros(12246, 16), true},
            // (Nor where the picture's measures read the zeros' own noise
            // and the photo's edges near them as an offset, while the DC
            // values behind them, against the seam above the rows they
            // reach, step by less than a photo's rows do where nothing is
            // off: every row below is the photo's, the band is named.)
            {"16 zero bytes, the DC values behind them as they were", jpeg + "invalid-image01088.jpg",
             Zeros(46181, 16)},
            // (Nor where the picture's measures and the DC values' seam read
            // a photo's or graphic's own edges along the boundary behind the
            // damage as an offset, while no place there is offset alike on
            // both sides of it: the rows below are the photo's, the band the
            // codes showed is named. A graphic 120 rows high and a photo 66
            // rows high.)
            {"16 zero bytes, the graphic's edges along the boundary read as an offset, 120 rows",
             jpeg + "invalid-image01088.jpg", Zeros(85287, 16), true},
            {"one bit flipped, codes back in step, the graphic's edges read as an offset, 120 rows",
             jpeg + "invalid-image01088.jpg", Patch(84379, "82"), true},
            {"one bit flipped, codes back in step behind it, nothing offset alike, 66 rows", jpeg + "Nikon_D70.jpg",
             Patch(13357, "02"), true},
            // (But the lower part where the places read nothing alike only
            // for want of a measure: zeros in a row's first units, whose
            // places behind them measure garbled units; zeros over a
            // graphic's white, where the units before them in their row
            // show the offset; zeros in a 4:1:1 graphic; and zeros in a
            // graphic whose places read an offset alike only against the
            // boundaries around.)
            {"16 zero bytes in a row's first units, the rows below off, 68 rows", jpeg + "Canon_40D.jpg",
             Zeros(6415, 16), true},
            {"64 zero bytes over a graphic's white, the rows below off, 120 rows", jpeg + "invalid-image01088.jpg",
             Zeros(48939, 64), true},
            {"64 zero bytes, a 4:1:1 graphic, the rows below 42 levels off", made + "01088-4x1-opt.jpg",
             Zeros(11645, 64), true},
            {"512 zero bytes in a graphic, offset alike against the boundaries around, 120 rows",
             jpeg + "invalid-image01088.jpg", Zeros(81809, 512), true},
            {"16 zero bytes in a 4:2:2 graphic, offset alike against the boundaries around, 120 rows",
             made + "01088-2x1.jpg", Zeros(4856, 16), true},
            // (And where every place reads flat over a graphic's white, a
            // span of more than two units: the rows below are 10 off.)
            {"64 zero bytes over a 4:2:2 graphic's white, every place flat, the rows below off, 120 rows",
             made + "01088-2x1.jpg", Zeros(13727, 64), true},
            // (But from a place rows above where the codes fell back into
            // step, the boundaries below it cross rows decoded out of step:
            // the lower part 12 levels off is named, not the codes' row.)
            {"random bytes, codes out of step for rows near the bottom", jpeg + "exiforg-sanyo-vpcg250.jpg",
             Patch(56918, "0b94ab4fa0804e7d3b97e1a5d01b1df7")},
            // (Nor in a photo of more rows of MCUs, where the boundaries
            // around can read an offset low: the lower part 13 levels off
            // is named.)
            {"16 zero bytes, colours 13 levels off below, 28 rows of MCUs", jpeg + "orientation-portrait_8.jpg",
             Zeros(61021, 16)},
            // A step of the DC values along a row of MCUs that the codes
            // show no sign of, offsetting the colours below by less than
            // shows: no lower part in wrong colours (the photo comes back
            // as it was).
            {"one bit flipped, no sign in the codes, colours a few levels off", jpeg + "exiforg-olympus-c960.jpg",
             Patch(11250, "7b")},
            {"one bit flipped, no sign in the codes, another camera", jpeg + "exiforg-sony-cybershot.jpg",
             Patch(33151, "33")},
            {"random bytes, no sign in the codes, colours a few levels off", jpeg + "exiforg-sony-cybershot.jpg",
             Patch(50256, "d4a5080731c3184493502dab296f1f0fda9cb1cc3b9e6901dec5513193479086")},
            {"one bit flipped, no sign in the codes, a 4:2:2 re-encode", made + "dx10-2x1.jpg", Patch(7329, "19")},
            {"random bytes, no sign in the codes, optimized", made + "portrait-2x1-opt.jpg",
             Patch(59958, "392d432f055aa061f3d3c22bf0c5aa08")},
            // (But where the codes show damage rows below, such a step a
            // few levels high is where it began: the lower part from it.)
            {"one bit flipped, a step a few levels high above codes out of step", jpeg + "exiforg-sony-cybershot.jpg",
             Patch(5282, "9b")},
            // (Not where that step offsets the colours below by less than
            // a viewer sees and the codes fell back into step rows below
            // it with no offset behind them: the band the codes showed is
            // named, the rows below the step being within a few levels.)
            {"random bytes, codes back in step below a step of a few levels", jpeg + "exiforg-kodak-dc210.jpg",
             Patch(56223, "76cb66360b3367843d172dc66e54bb34f6e23b07c28fb6bf59f31eab6792d329"), true},
            // A photo seven blocks wide, a flat picture: too few columns
            // beside the damage to measure there, none of the places above
            // offset (a band named, not the lower part).
            {"one bit flipped, codes back in step, seven blocks wide", jpeg + "invalid-image01713.jpg",
             Patch(17089, "d0")},
            // Codes out of step in a flat picture, the data run out two
            // units short: the units behind are shifted, which shows
            // nothing there (the rows down to where the codes showed it and
            // the last, grey, are named).
            {"one bit flipped in a flat picture, shifted by two units", jpeg + "invalid-image01713.jpg",
             Patch(16332, "a0")},
            // (Not where no row below that band measures: the data ran out
            // so many units short that none of those rows has a unit the
            // shift on within the data, and they are black, not as they
            // were.)
            {"random bytes in a flat picture, the data far short of the rows below", jpeg + "invalid-image01713.jpg",
             Patch(16759, "b93d41af4e447cb773dcf17cb46bdc5c2bc7a4b9a7459953d5ebcd04b9422b8711e1ef93121d4151"
                          "fe92a3b446f9853c8be6c36209f3237ced7b3604c0d03b9d302b5a6a587a05c5677ceb78d2656282"
                          "1e2b6104096de25ef627a64c19e8e7ca0caa119ee4c1d060b06f047255db510c9cd8c10df79d91e9"
                          "6a77bbfcdba7cb05a9732ff14fadf0d11a7933b494f2970604913faf8a78bf018aa56b4221c39041"
                          "a54a507fdbe1b0ab23aaadda25c5767f1301a4a7cc783eb051aeedcf9b0c5343bb6e752cff130d7b"
                          "46bb200c3fb0f43300ac8882848193214c2d388cf85e7de108268792f1d48c7e677ed47be5a888f2"
                          "8724e645c8fe093c40b5d61a37350e1fe7b78d355e91ee62b701ee201643454a49db2274b7334847"
                          "8acb24c0e71433d697ddfaf1178aebbf5f653566e521a9ddbde23bc6b26d695205ca143a65d00a8c"
                          "3f341ddfdb6926b15179c04f6275f1dbbba388c65144d048d008bcc08fe2f2f81051fd078bc5dd8f"
                          "1ec2241aafcb40ed66366ce51c95497e8308212a03fc32eccfffbabe9a32ccd63a5cda39627bac2f"
                          "6167def0a9185aa75e7164e4739144a4fbad8c880fe9d9e8ce4164b343615f2a494e0d6d63b0b92d"
                          "c66db2f067f8143338335e7757dfd564b77a6dae951a1f78d1166577a659245a7c299f0a75f2d7bb"
                          "85d0332837a2402118015cf85424ef862e5700a91a118dc06a2cc24581534465"),
             true},
            // (Not where the codes showed it in the first unit of the top
            // row: the DC values offset from there on cross no boundary with
            // units before them, and every row is off by as much.)
            {"one bit flipped in a flat picture's first unit, a unit short", jpeg + "invalid-image01713.jpg",
             Patch(16144, "93")},
            // (But where the picture breaks off across a boundary inside
            // those rows, running on unbroken across the one below them, the
            // rows below are offset with the broken-off ones: the lower part.)
            {"random bytes in a flat picture, the picture breaking off in the band", jpeg + "invalid-image01713.jpg",
             Patch(16305, "0e6c18b669b14eb978d79392edc8afbf")},
            // (Not where the break is the damage's own noise in a unit of
            // the band, the colours from it on offset by less than shows:
            // the rows below are as they were.)
            {"one bit flipped in a flat picture, a noisy unit breaking off in the band",
             jpeg + "invalid-image01713.jpg", Patch(17091, "87"), true},
            // The same, where the data stops decoding with its tables rows
            // of units above the last: the rows from there down are as
            // they were, not lost.
            {"a byte changed in a flat picture, its tables failing in the band", jpeg + "invalid-image01713.jpg",
             Patch(17018, "15")},
            // A flat picture shows no shift: a place where it seems to is
            // its own texture, not where the damage lies.
            {"32 zero bytes in a flat picture, the shift unseen above", jpeg + "invalid-image01713.jpg",
             Zeros(17272, 32)},
            {"random bytes in a flat picture, the shift unseen above", jpeg + "invalid-image01713.jpg",
             Patch(17212, "f0cce9a6ba702c5fa42e4937ebdbd4f7")},
            // Zeros that the tables decode as flat units (as the photo's own
            // flat stretches are coded), so many that the data codes more
            // units than the photo has, the colours behind them offset: the
            // damage lies at the run, though the codes showed being out of
            // step only rows later (named from rows below the run).
            {"64 zero bytes coded as flat units, out of step rows below", jpeg + "invalid-image01713.jpg",
             Zeros(16312, 64)},
            // (In the top row, where no offset measures, as well: every row
            // is off, not the lower three quarters.)
            {"64 zero bytes coded as flat units in the top row", jpeg + "invalid-image01713.jpg", Zeros(16167, 64)},
            // (Not zeros over a flat stretch, which offset nothing behind
            // them: the units they shifted look the same shifted, and no
            // row below is off; nor zeros whose flat units fill the rest of
            // the scan with the colour there.)
            {"64 zero bytes coded as flat units over a flat stretch", jpeg + "invalid-image01713.jpg",
             Zeros(16703, 64), true},
            {"512 zero bytes coded as flat units filling the rest in its own colour", jpeg + "invalid-image01713.jpg",
             Zeros(16630, 512), true},
            // Nor is a shift seen in the rows above a run of zeros, where
            // the damage lies.
            {"16 zero bytes, a shift seen in the row above them", jpeg + "Canon_40D.jpg", Zeros(7163, 16)},
            // Codes that showed being out of step only at a DC value no
            // picture has, or at the data's end, rows of units below a row
            // that the DC values' steps take for a shift: where the decoded
            // picture runs on unbroken across that row, the photo's rows
            // are whole down to where the codes showed it.
            {"a byte changed, a shift guessed rows above the damage", jpeg + "orientation-landscape_6.jpg",
             Patch(51143, "33")},
            {"random bytes, a shift guessed rows above the damage", jpeg + "orientation-landscape_6.jpg",
             Patch(74580, "203db3291536af8655e159a5abeb75073417fd45ac9a5972084352f35cf8be51")},
            {"one bit flipped, the data a unit short, a shift guessed above", jpeg + "Canon_40D.jpg",
             Patch(7799, "df")},
            // (The rows from the first below that guess where the picture
            // breaks off.)
            {"random bytes, the picture breaking off below a guessed shift", jpeg + "Nikon_D70.jpg",
             Patch(13266, "59a9dd51f76dd98f65673fdc2a4e0048d7f3964ef1f6a934a171cbe14618e1b5")},
            // A photo a few rows of MCUs high, a run of zeros shifting the
            // units behind it: too few rows for the picture to tell where
            // the shift begins, so the zeros' row does (a row of MCUs is
            // 12 % of the photo). From the middle of a row or three of its
            // thirteen units before its end, that row is off; from its last
            // unit, the rows from the next.
            {"32 zero bytes mid-row, nine rows of MCUs high", jpeg + "Nikon_D70.jpg", Zeros(11607, 32)},
            {"512 zero bytes from a row's last unit, nine rows of MCUs high", jpeg + "Canon_40D.jpg", Zeros(6360, 512)},
            {"4 KiB zeroed from a row's last unit, eight rows of MCUs high", jpeg + "invalid-image01137.jpg",
             Zeros(17909, 4096)},
            {"512 zero bytes three units before a row's end, nine rows high", jpeg + "Canon_40D.jpg", Zeros(7268, 512)},
            // Damage near the top of such a photo that shifted the units
            // behind it along their rows: every row below goes on from the
            // one above, shifted alike, and only the seam where each row
            // starts with the end of the row above shows the rows lost
            // (from the row above the seam's first, or that row where the
            // damage lies at the seam; with the data a unit short, the seam
            // near the rows' ends, that row). The whole photo off from its
            // first row of MCUs is refused.
            {"one bit flipped in the first row of MCUs, shifted a unit", jpeg + "invalid-image01551.jpg",
             Patch(13364, "df")},
            // (So too where the shift was found only from the second row of
            // MCUs on, the first row having none above to show it: its last
            // units, shifted like the rows below, go on into the second
            // row's last units straight below them. A bit flipped and
            // random bytes part-way across the first row, and a zero byte
            // in its first MCU.)
            {"one bit flipped part-way across the first row of MCUs, shifted a unit", jpeg + "invalid-image01551.jpg",
             Patch(13604, "e0")},
            {"random bytes part-way across the first row of MCUs, shifted a unit", jpeg + "invalid-image01551.jpg",
             Patch(13584, "f7fbf6a1434d1edbe364bad54b3ec625")},
            {"a zero byte in the first MCU, shifted a unit", jpeg + "invalid-image01551.jpg", Zeros(13294, 1)},
            {"random bytes in the second row of MCUs, shifted three units", jpeg + "invalid-image01551.jpg",
             Patch(13982, "a58e4954c697b0cf696137eb4799056eca8628385cd3c495eb2dd1e70dd2726fa870381035c73756b30e3acd7e"
                          "8b11296373768b8b6ef3d6f6698c339017872d"),
             true},
            {"random bytes at the seam's first row, codes out of step there", jpeg + "invalid-image01551.jpg",
             Patch(13805, "8b4a05a00caf87e767094d5a1aeab556a3f8a9ff22f419423546093d3a610639cf2e02463e2160cb374b31ed"
                          "67cb21a9c846e893c63afd3bf23f6b912653bc05"),
             true},
            {"one bit flipped, the data a unit short, the seam at the rows' ends", jpeg + "Nikon_D70.jpg",
             Patch(11824, "41"), true},
            // Random bytes in the last units of a row of MCUs of such a
            // photo whose codes ran on out of step over the rows below and
            // showed it two rows on: those rows are noise and offset, and
            // the damage's own noise at the end of the row above them is
            // off as well.
            {"random bytes ending a row of MCUs, out of step for two rows", jpeg + "Nikon_D70.jpg",
             Patch(12833, "d991dd2b9907d2653befc2e57c62a2bd"), true},
            // In a photo a few rows of MCUs high, where one row is an eighth
            // of it or more, the codes showing the damage some units late:
            // the row whose last units the damage's noise breaks off from
            // the row above is lost, though the codes showed the damage (out
            // of step, or back in step) only at the next row's start; and
            // the row in whose last unit alone the codes placed it, its
            // units not breaking off, is not.
            {"random bytes ending a row of MCUs, out of step at the next row's start", jpeg + "invalid-image01551.jpg",
             Patch(14190, "babd7172aec3da50b990a610301dd8e9c2c744302bcc68ee9e7aac9fed8ee207"), true},
            // (So too where the codes showed it a unit or two into the next
            // row, within its first quarter: the middle of that row would
            // name a row of MCUs too little.)
            {"random bytes ending a row of MCUs, out of step a unit into the next", jpeg + "invalid-image01551.jpg",
             Patch(14015, "49dcb56d4ce3a98206efa99649dedcb2b54daf9f2766b441e3cc0feaada3659f92fc40e6fd75e78467209370f3ac931b"
                          "ab9b9c01697a46ead10d7c8d9aac4f6fa3c9c410e858a74d74924442de00793d2f5419ad4930bd4181e16cdad2cc18eb"
                          "b55566ec1d215ef1ff6a99c9d6f77f74bfddf6eef63b43760a97b09ab237f21869af828ab08c4d99b1f03e1e051afd86"
                          "6db0b56d806073eda4d6974872ca8889118c82cd300fa2a6525bea75a24980dad416dfc42ada10123fb090c3020b14fb"
                          "99e598022a5b965084d79af0a31cfce2f205ca20fc1ec7c2e787f2b34975ee699597aae090725b456c5c04901e3e0af9"),
             true},
            {"random bytes ending a row of MCUs, back in step in the next row", jpeg + "invalid-image01551.jpg",
             Patch(14910, "d1a35979f12c072bb08e7392a9ad754e"), true},
            {"random bytes in a row's last MCU, out of step there", jpeg + "Canon_40D.jpg",
             Patch(7044, "11833205afab6549bdf3e511aa3ec3d0"), true},
            {"one bit flipped in the last row of MCUs, back in step", jpeg + "invalid-image01137.jpg",
             Patch(25729, "f6"), true},
            // Damage whose codes fell back into step in a photo a few rows
            // of MCUs high (nine, the last one partial), a DC value drifting
            // out of range rows of MCUs below it (in the last row, or the
            // next but one): the picture's own edges read as offsets over
            // so few rows, so the noise the damaged codes decoded to places
            // it (the colours offset from it, or barely: the noisy row off,
            // those below a few levels), also where that noise ends the row
            // above the first offset one, or the units behind it are shifted
            // by a unit.
            {"random bytes, codes showing it in the last partial row of MCUs", jpeg + "Nikon_D70.jpg",
             Patch(12267, "ed69bc2913946f94736b57bccfb35d5391ee9c0c75529f63226cd610b77d1d00"), true},
            {"one bit flipped, noise rows above the last partial row of MCUs", jpeg + "Nikon_D70.jpg",
             Patch(12665, "49"), true},
            {"random bytes, their noise ending the row above the offset ones", jpeg + "Nikon_D70.jpg",
             Patch(13092,
                   "f6cb4cb6e2a0e6f9c80e63dba9f2242844d4f5ef49f67ba58fcce6365450b67af83070deed1126350ab32ceba187cd"
                   "a6da20e9f2094d10f0b9f76ad7102829ab"),
             true},
            {"random bytes, their noise above a shift of a unit", jpeg + "Nikon_D70.jpg",
             Patch(12375, "0a95408010a417129871054d7d09fcd0fc95e7e95367588f762fcc3a515ce35b"), true},
            // (An offset from the third row of MCUs, which the place a row
            // above reads as well against the boundary below it.)
            {"one random byte, the colours offset from the third row of MCUs", jpeg + "Nikon_D70.jpg",
             Patch(11765, "00"), true},
            // (Where the noise placed the damage, a row of MCUs whose last
            // units break off from the row above does not move it up again.)
            {"one bit flipped, its noise placing the damage below a row ending in an edge",
             jpeg + "invalid-image01088.jpg", Patch(60046, "a8"), true},
            // Codes back in step behind damage in the middle of a row of
            // MCUs, the colours offset from there: that row is named lost
            // only where its offset part shows as a row off does, not from
            // an offset a little above the picture's texture; nor does a
            // step of the colours found in the zeros' own row name it.
            {"one bit flipped, the offset part of its row showing little", jpeg + "invalid-image01088.jpg",
             Patch(50787, "16"), true},
            {"32 zero bytes mid-row, the colours stepping in their row", jpeg + "Nikon_D70.jpg", Zeros(11627, 32),
             true},
            // (In a photo a few rows of MCUs high, whose boundaries each step
            // by their own 10 or 20 levels, the picture's measures read the
            // photo's own edges along the one below damage as an offset; the
            // seam of the DC values above the row of MCUs behind it tells the
            // rows below as they were, where the codes showed being out of
            // step: a random byte mid-row, the rows behind 3 levels off.)
            {"one random byte mid-row, 68 rows, the DC values' seam behind it as it was", jpeg + "Canon_40D.jpg",
             Patch(6941, "cf"), true},
            // (A photo whose colours brighten steeply down its last rows of
            // MCUs, 66 rows high, the codes back in step behind damage rows
            // above them and showing it only in the last partial row: the
            // photo's own change reads across those boundaries as a larger
            // offset than the damage's, while the picture's mean over its
            // width breaks off across the boundary the damage crossed alone.
            // The lower part is named from there, also where the last units
            // of that row break off little and the rows below more.)
            {"random bytes, the offset rows above a photo's own steep last rows", jpeg + "Nikon_D70.jpg",
             Patch(13164, "dbcd9de26d38a9c154daa30ba0aca553"), true},
            {"random bytes, the offset rows two thirds up a photo's own steep last rows", jpeg + "Nikon_D70.jpg",
             Patch(11931, "958c703fa92290f7757d33edc7dd43d5"), true},
            {"one bit flipped, the colours offset from the second row of MCUs, 66 rows", jpeg + "Nikon_D70.jpg",
             Patch(11595, "dc"), true},
            {"one random byte, the offset row's last units breaking off little, 66 rows", jpeg + "Nikon_D70.jpg",
             Patch(13668, "35"), true},
            {"one random byte, the offset row above the photo's own steep rows breaking off little",
             jpeg + "Nikon_D70.jpg", Patch(13432, "21"), true},
            // (Nor named from higher up where the damage lies in that last
            // partial row itself: no boundary above it breaks off so.)
            {"one bit flipped in a photo's last partial row of MCUs, its own steep last rows",
             jpeg + "Nikon_D70.jpg", Patch(13888, "11"), true},
            // (So too in a 68-row photo, whose last row of MCUs is half one:
            // random bytes whose codes showed being out of step in it, its
            // four rows off though they break off from the row above by
            // little, the rows above showing nothing over the width.)
            {"random bytes in a photo's last half row of MCUs, the rows above showing nothing, 68 rows",
             jpeg + "Canon_40D.jpg", Patch(7830, "d202314b901ea0b7fc3702f2cea791cbb4bbdca76a2bf82faba923eaff19f1d7"),
             true},
            // Damage in an 8x8 photo's only row of blocks: nothing of it is
            // left to check (refused, not its whole picture named lost).
            {"one bit flipped in an 8x8 photo's only row of blocks", jpeg + "exiftool-Casio.jpg", Patch(1199, "40")},
            // A byte zeroed in the last restart interval, whose codes fall
            // back into step with data left over behind its last block.
            {"a byte zeroed in the last restart interval", made + "ixus-2x1-restart.jpg", Zeros(107387, 1)},
            // Codes out of step whose data runs out a unit before the last,
            // no grey below (a decoder fills the unit from nothing): the
            // lower part from where the walk found the data off is lost.
            {"one bit flipped, the data run out a unit short", made + "dx10-2x1.jpg", Patch(133003, "6e")},
            // (Nor from the first row below the place the DC values' steps
            // guessed, the picture not breaking off there: the codes ran on
            // out of step for rows above the guess as well, the picture
            // breaking off four rows of MCUs above it.)
            {"one bit flipped, the data a unit short, the guessed start rows below the damage", made + "dx10-1x2.jpg",
             Patch(75114, "15")},
            // (Nor from the last row, where nothing else placed it: the units
            // shifted from the middle of a row break off across the boundary
            // above it from there on and across the one below before it, a
            // break that reads whole only at its place, not at a row's start.)
            {"a byte changed, the data a unit short, the shift from the middle of a row rows above the guess",
             made + "dx10-1x1.jpg", Patch(63974, "87")},
            // Codes out of step with a unit too many or seven too few, the
            // data left over behind the last unit or run out before it, and
            // nothing in the codes telling where they fell out of step: the
            // lower part from the row where the picture breaks off (near the
            // top), not the last row alone.
            {"random bytes, a unit left over, no place in the codes", jpeg + "exiforg-canon-ixus.jpg",
             Patch(8255, "17a00e1a0c0d230b4dde51b84049821e")},
            {"random bytes, the data run out seven units short, no place in the codes",
             jpeg + "exiforg-sanyo-vpcg250.jpg",
             Patch(7508,
                   "ef33334685119a5f534dd0c0f5fcb31a7607b7721110e61311a4f86f624335046098d0dcae188fb360b49ba5b916e4"
                   "9ef36ecf5a2b11f74ebe44f099b7819246")},
            // (Nor, the data run out a unit short, from the last row alone
            // where the shift begins below a flat sky: its seam is among the
            // steepest boundaries of nearly every row from there down but
            // too faint in the flat rows to show alone, and the rows are off
            // from where the picture's detail makes the shift show.)
            {"one bit flipped, the data a unit short, the shift under a flat top", jpeg + "exiforg-olympus-c960.jpg",
             Patch(11879, "0b")},
            // (Also where the codes showed it eight rows of MCUs below, the
            // picture breaking off nowhere in between.)
            {"random bytes, the data a unit short, the shift under a flat top rows above the codes' place",
             jpeg + "exiforg-olympus-c960.jpg",
             Patch(12957, "4e716b65a3002e6d3c2755c9292dde10943077b7e61c7ed6c799516cf9981392")},
            // (Nor from where the codes showed it, the picture not breaking
            // off in the rows above, where they ran out of step sixteen rows
            // of MCUs below the damage: the colours are offset alike on both
            // sides of the damage's place, the lower part lost from there.)
            {"random bytes, out of step for sixteen rows of MCUs, the colours offset from the damage",
             jpeg + "exiforg-olympus-c960.jpg",
             Patch(18521, "875ae6c394c6a2dbd1e6422b3bd6f3a5ab63e7259f74702acbe81f53d4e9a7d1"), true},
            // (Not from a seam's start in a row with detail, nor from one
            // its flat rows above the damage took by chance: the rows from
            // where the shift begins.)
            {"one bit flipped, the data a unit short, the seam's start in a row with detail",
             jpeg + "exiforg-fujifilm-dx10.jpg", Patch(50508, "c9")},
            {"random bytes, the seam ranked by chance in the flat rows above", jpeg + "exiforg-sony-cybershot.jpg",
             Patch(9583, "a0fc18c998e8fc3ebf340e7218054735a5df73572d61bc021a841638189b2687")},
            // (Nor where the seam fades in some rows, the picture smooth
            // beside it, or the last row lacks it, the data run out before
            // its last units: the rows are off from the first that shows it
            // in full, nearly every row below showing it at least faintly;
            // the smooth rows above that show it faintly are as they were.)
            {"one bit flipped, the data two units short, the seam faint in some rows", made + "sanyo-1x2.jpg",
             Patch(4125, "66"), true},
            {"one bit flipped, the data a unit short, the seam faint in rows of the lower part",
             jpeg + "exiforg-sony-cybershot.jpg", Patch(5324, "48"), true},
            {"a byte changed, the data a unit short, the seam faint above its first full row",
             jpeg + "exiforg-olympus-c960.jpg", Patch(8089, "fe"), true},
            // (Also where the place the walk gave is only the data's end,
            // the picture breaking off at no boundary of rows above it.)
            {"one bit flipped, the data a unit short, placed only at the data's end", made + "sanyo-1x2.jpg",
             Patch(4789, "3f"), true},
            // (So too where the place is only the one the search fell back
            // to: where the codes showed being out of step eighteen rows of
            // MCUs below the seam's start, or, a unit left over behind the
            // last and the codes showing the damage nowhere, the last row.
            // The seam begins under a flat top and fades in the textured
            // rows further down, a hedge and a lawn; not the last rows alone
            // are off.)
            {"one bit flipped, the data a unit short, the seam faint, rows above the codes' place",
             made + "dx10-1x2.jpg", Patch(42423, "8f"), true},
            {"one bit flipped, a unit left over, the seam under a flat top fading in the rows below",
             made + "ixus-1x1-q92.jpg", Patch(12625, "e3"), true},
            {"random bytes, a unit left over, the seam under a flat top fading in the rows below",
             made + "ixus-1x1-q92.jpg", Patch(9851, "9cb5069a213075c72d833c6e1482d396"), true},
            // (Nor from a step of the colours along a boundary of rows of
            // MCUs in the flat sky above, where the seam placed the shift
            // lower down: the step offsets the rows below it by under what
            // a viewer sees, and they are off only from where the mountain's
            // detail shows the shift.)
            {"random bytes, the shift's seam under a flat sky below a step of its colours",
             jpeg + "exiforg-olympus-c960.jpg",
             Patch(12779, "09d080eef7ce2239e59a18f2b503543282b2dcbea3fd90848b2b920bef22ecba"), true},
            // (Nor, where the damage lies in the last row of MCUs, its noise
            // from a third of the way along it, from a photo's own straight
            // edge along a boundary of rows of MCUs above: the last row
            // breaks off over the whole width by far more.)
            {"random bytes in the last row of MCUs, a photo's own edge along a boundary above",
             jpeg + "exiforg-sony-d700.jpg",
             Patch(78988, "d9fc53f55d09329438b25761aa9bdda14b1fc73a024bdf37da262d1b80e0fa6a"), true},
            // (So too where the last row breaks off by only a few levels, the
            // data a unit short: no shift's seam runs down the rows from the
            // edge above, as it would had the codes gone out of step there.
            // 4:2:0, and 4:1:1 optimized.)
            {"one bit flipped in the last row of MCUs, the data a unit short, a photo's own edge above",
             jpeg + "exiforg-sony-d700.jpg", Patch(79199, "03"), true},
            {"random bytes in the last row of MCUs, 4:1:1 optimized, a photo's own edge above",
             made + "d700-4x1-opt.jpg", Patch(71844, "2496ff9c21c2e5585e5e811fe40a8106"), true},
            {"a byte zeroed in the last row of MCUs, grey, a photo's own edge offset alike above",
             made + "d700-grey.jpg", Zeros(72342, 1), true},
            // (Nor from such an edge eight rows of MCUs above where the
            // codes showed being out of step, the shift's seam beginning in
            // the row below theirs: the rows from that one are off.)
            {"one random byte, a unit left over, the shift's seam from the codes' place, a photo's own edge above",
             made + "d700-grey.jpg", Patch(55481, "ae"), true},
            // (Nor from the row of a run of zeros whose shift runs on under
            // a flat sky, the colours behind them not offset: the rows that
            // differ from themselves shifted back by less than shows are as
            // they were, the lower part is lost from where the shift shows.)
            {"64 zero bytes, the data two units short, the shift under a flat top", jpeg + "exiforg-olympus-c960.jpg",
             Zeros(11061, 64), true},
            {"32 zero bytes, the data a unit short, the shift under a flat top", jpeg + "exiforg-olympus-c960.jpg",
             Zeros(8821, 32), true},
            // (Also where the codes showed it seven rows of units below,
            // the picture breaking off in its second row.)
            {"32 zero bytes in a flat picture, the codes out of step rows below", jpeg + "invalid-image01713.jpg",
             Zeros(16208, 32)},
            // (Nor where the picture breaks off there by less than a row off
            // shows, the data run out nine units short: the rows below are a
            // few levels off, the grey at the bottom is lost.)
            {"random bytes in a flat picture, the rows below a few levels off", jpeg + "invalid-image01713.jpg",
             Patch(16802, "780249041b64110f9e1dbb504d4fcd37a5158f7862b35202f3f680c972d12f8d")},
            // (Nor from the row whose last unit alone the damage's noise
            // fills, where the codes showed it as well: the rows from the
            // next, as behind zeros there.)
            {"random bytes leaving noise in a row's last unit, a few rows of MCUs", jpeg + "Nikon_D70.jpg",
             Patch(13503, "634384dd8bd830e30c5241ae8251a43248355faad4756877050205bb47fbed1c")},
            // (But from the row whose last two units the damage's noise fills,
            // far off, where its first row of pixels steps from the row above
            // by what a row off shows: the noise steps as much beside its
            // units' boundary as across it, and the row is off over its width.)
            {"one bit flipped, noise in a row's last two units, its first row stepping, 66 rows",
             jpeg + "Nikon_D70.jpg", Patch(13125, "57"), true},
            // Damage part-way across a row of MCUs in a photo a few rows of
            // MCUs high (one row is 12-14 % of these): the pixel rows of that
            // row are off or not as strongly as the units behind the damage
            // differ, which nothing tells, so a lower part named from the
            // row's top or from the next row's can miss by more than a row
            // of MCUs allows. Zeros in the middle of a row (its own rows off)
            // and in a row's last, narrow unit (they are not), a byte changed
            // near a row's end and a bit flipped at a row's start whose codes
            // showed being out of step in the row above.
            {"16 zero bytes in the middle of a row of MCUs, 58 rows", jpeg + "invalid-image01551.jpg",
             Zeros(14043, 16)},
            {"16 zero bytes in a row's last narrow unit, 58 rows", jpeg + "invalid-image01551.jpg", Zeros(14214, 16)},
            {"a byte changed near a row's end, 64 rows", jpeg + "invalid-image01137.jpg", Patch(25171, "39")},
            {"one bit flipped at a row's start, 58 rows", jpeg + "invalid-image01551.jpg", Patch(14976, "a2")},
            {"512 zero bytes part-way across a row, 66 rows", jpeg + "Nikon_D70.jpg", Zeros(13137, 512)},
            // (Where MCUs are 16 rows high, half a row of them is 12 % of a
            // 68-row photo: the row the damage lies in is named lost from
            // its top where the units from the damage on break off from the
            // row above, from the next row where they show nothing. Zeros
            // whose rows behind are noise or offset, in a busy picture too;
            // zeros in a row's last units that leave its rows as they were,
            // in the last row as well; random bytes and a flipped bit whose
            // codes showed being out of step a few units on.)
            {"16 zero bytes part-way across a row of MCUs 16 rows high, 4:4:0", made + "canon-1x2.jpg", Zeros(1462, 16),
             true},
            {"16 zero bytes part-way across a row, its colours offset behind, 4:2:0", made + "canon-2x2-opt.jpg",
             Zeros(1767, 16), true},
            {"32 zero bytes in a row's last units, its rows as they were, 4:4:0", made + "canon-1x2.jpg",
             Zeros(1952, 32), true},
            {"64 zero bytes in a row's last units, its rows as they were, 4:2:0", made + "canon-2x2-opt.jpg",
             Zeros(1067, 64), true},
            {"16 zero bytes in the last units of the row above the last, 4:2:0", made + "canon-2x2-opt.jpg",
             Zeros(1944, 16), true},
            {"random bytes part-way across a row of MCUs 16 rows high, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(1618, "399f700816a4511cdd4114316c977e28"), true},
            {"one bit flipped near a row's end, its rows off, 4:4:0", made + "canon-1x2.jpg", Patch(2685, "33"), true},
            // (In a photo four rows of MCUs 16 rows high, half a row of MCUs
            // is 12 % of it: the rows off begin at the first row of pixels
            // of the damage's row, where that row steps from the one above
            // it by what a row off shows, 512 zero bytes and random bytes
            // part-way across a row; or at the next row's, where it
            // steps by less and the lower blocks show nothing, random bytes
            // near a row's start.)
            {"512 zero bytes part-way across a row, its first row of pixels off, 4:2:0", made + "canon-2x2-opt.jpg",
             Zeros(1384, 512), true},
            {"random bytes part-way across a row, its first row of pixels off, 4:4:0", made + "canon-1x2.jpg",
             Patch(3233, "694dea87d1c25249efd711ee0ad8383609650beacc5efb0b6bbe480f3c61d844de9770a15943e7680a2c183e269acb"
                         "c138e96c9451086538b2fa39bae822f098"),
             true},
            {"random bytes near a row's start, the rows off from the next, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(1086, "d3176762f1e73273d353d11e7529a8efbe54eda179f14df99e27d7ca147c4f9e6bcd9f5df6bf17073c7876191eb8"
                         "31239248777e7d2598e6f6c936488902884c"),
             true},
            // (Not where the lower blocks alone break off, though the row's
            // first row of pixels steps nearly as much beside them; nor
            // where they break off a little, the rows off beginning part-way
            // down the row.)
            {"32 zero bytes part-way across a row, its lower blocks alone off, 4:2:0", made + "canon-2x2-opt.jpg",
             Zeros(1340, 32), true},
            {"32 zero bytes part-way across a row, the rows off from part-way down it, 4:2:0",
             made + "canon-2x2-opt.jpg", Zeros(1476, 32), true},
            // (Nor where neither the row's first row of pixels nor its lower
            // blocks break off from the row above by anything: the photo's
            // own busy row steps as much, the rows off begin at the next.)
            {"32 zero bytes part-way across a row, the row showing nothing, 4:4:0", made + "canon-1x2.jpg",
             Zeros(2737, 32), true},
            // (Nor from the next row where the row's first row of pixels
            // steps little but its lower blocks break off a little: the rows
            // off can begin with them.)
            {"one bit flipped near a row's start, its lower blocks off a little, 4:4:0", made + "canon-1x2.jpg",
             Patch(3508, "ad"), true},
            // (But from the next row where the codes showed the damage at
            // its start, the row above's first row of pixels and lower
            // blocks breaking off a little and stepping no more than the
            // boundaries above, the next row's first row of pixels stepping
            // by what a row off shows: the rows off begin there. A zero byte
            // and random bytes whose codes showed being out of step in the
            // last row of MCUs' first units.)
            {"a zero byte, shown at the last row's start, the row above breaking off a little, 4:2:0",
             made + "canon-2x2-opt.jpg", Zeros(1996, 1), true},
            {"random bytes, shown at the last row's start, the row above breaking off a little, 4:4:0",
             made + "canon-1x2.jpg", Patch(3574, "57816c980b6cc534ed1b2d1b4f94435ad61b31d2e85de0781cf297b3357f4771"),
             true},
            // (Nor in the last row of MCUs, which has no row below.)
            {"32 zero bytes in the last row of MCUs, its rows off, 4:4:0", made + "canon-1x2.jpg", Zeros(3725, 32),
             true},
            // (Nor the row above that last, partial row where it breaks off
            // by less than a row off shows, at its top and down the seams of
            // its last units, while the last row breaks off by more: the
            // damage garbled a few of its last units or bled into its last
            // row of pixels through the colours upsampled from below, and it
            // is 2 to 7 levels off. One random byte, placed by the picture
            // alone; random bytes whose codes showed being out of step in the
            // last row; a bit flipped whose noise fills the last units of the
            // row above the last, 66 rows.)
            {"one random byte, only the last partial row of MCUs off, 4:4:0", made + "canon-1x2.jpg",
             Patch(3471, "1a"), true},
            {"random bytes, only the last partial row of MCUs off, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(1941, "a284f93d3187ae9b05a1dd64d58f8000ec3468b2c035f408edabbfd555afc7f8"), true},
            {"one bit flipped, noise in the last units above the last partial row, 66 rows", jpeg + "Nikon_D70.jpg",
             Patch(13757, "10"), true},
            // (Where the codes showed the damage at the second row's start,
            // the top row, which has no row above to measure it by, is as it
            // was: its last units show little of the damage over its width.)
            {"one random byte at the second row's start, the top row whole, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(702, "f9"), true},
            {"random bytes at the second row's start, the top row whole, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(737, "7c22117fa772b0a21bd11390425ed072ce0b798fdcdf91c64010b937d40fe277"), true},
            // (Zeros over a restart marker and the start of the interval
            // behind it, the marker put back where the interval ahead of it
            // ended: that interval decoded from the zeros by chance.)
            {"16 zero bytes over a restart marker, the interval behind it off", made + "canon-2x2-restart.jpg",
             Zeros(1130, 16), true},
            // (Random bytes in a row's last units whose lower blocks alone
            // break off: the rows from those blocks are lost.)
            {"random bytes in a row's last units, its lower blocks off, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(1484, "36d8aff9928465acad01504acf898fa63206c2fd2175772f2f8b8ad16562997b"), true},
            // (Where neither the row's first row of pixels nor its lower
            // blocks break off, but both step from the rows above beyond the
            // boundaries there, the damage's units in the row's last two or
            // three units put the rows off from near the row's middle: the
            // lower part is named from there, not from the next row. Random
            // bytes and 512 zero bytes, 4:2:0 and 4:4:0.)
            {"random bytes in a row's last two units, both halves stepping, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(1458, "f38255237ecb6cba6719e25d34b84aacb75dac230a61d370e9f26960f5c1feeb"), true},
            {"512 zero bytes from a row's last two units, both halves stepping, 4:2:0", made + "canon-2x2-opt.jpg",
             Zeros(1472, 512), true},
            {"512 zero bytes from a row's last three units, both halves stepping, 4:4:0", made + "canon-1x2.jpg",
             Zeros(2686, 512), true},
            // (Damage in the top row of MCUs 16 rows high, which has no row
            // above it to break off from: every row is off, the photo
            // refused, where the codes showed being out of step in that row
            // or a run of zeros lies in it, and where they showed it only at
            // the next row's start but the top row holds their noise. Where
            // the top row steps no more than the rows below, the damage
            // began in the next row: the top row is kept. A bit flipped in
            // the data's first byte, a zero byte and random bytes in the top
            // row, all shown at the next row's start; a bit flipped in the
            // top row shown in it; 32 zero bytes in the top row, 4:4:0; a
            // random byte in the next row's first unit.)
            {"one bit flipped in the data's first byte, shown at the next row, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(339, "d9")},
            {"a zero byte in the top row, shown at the next row, 4:2:0", made + "canon-2x2-opt.jpg", Zeros(563, 1)},
            {"random bytes in the top row, shown at the next row, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(459, "9b002c886e3a3c7f51bceee38cc2d316ef214c1a338166880a12f7295be5af65acdd1353278f1256f156acfd81"
                        "de45a0d0e3008f42a082475aa1b544374bb8de")},
            {"one bit flipped in the top row, shown in it, 4:2:0", made + "canon-2x2-opt.jpg", Patch(462, "44")},
            {"32 zero bytes in the top row, 4:4:0", made + "canon-1x2.jpg", Zeros(827, 32)},
            // (A bit flipped in the data's first byte whose codes decode a
            // unit too many, shifting every unit behind, the seam of the shift
            // down every row: the units it garbled at the top row's start meet
            // the photo's shifted ones there in the row's steepest boundary.)
            {"one bit flipped in the data's first byte, every unit shifted, 4:4:0", made + "canon-1x2.jpg",
             Patch(623, "fd")},
            // (Zeros in the top row whose codes fell back into step, the
            // boundary below the span reading an offset a little over what
            // shows while the units before the zeros show every row below
            // 14 levels off across the boundary below them.)
            {"64 zero bytes in the top row, codes back in step, 4:4:0", made + "canon-1x2.jpg", Zeros(1088, 64)},
            {"a random byte in the next row's first unit, the top row whole, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(702, "f9"), true},
            // (So too where the codes showed it only rows of units on, or
            // a guess or the picture placed it in the next row: random bytes
            // in the top row whose codes showed being out of step in the
            // next, 4:2:0, and whose data decodes a unit too many, 4:4:0.)
            {"random bytes in the top row, shown in the next row's middle, 4:2:0", made + "canon-2x2-opt.jpg",
             Patch(453, "e0cdafb188adb5a9ba233fd58aa63a1f350eeae585bb00ab18c9e99d2eecf021")},
            {"random bytes in the top row, a unit too many, 4:4:0", made + "canon-1x2.jpg",
             Patch(1064, "bea56179ef3e07c9cd0e11710777fe4904165c118b312aa545ab2ae37641f3a5")},
            // (Nor is a busy unit of the photo's own, which runs on from the
            // unit above it, the noise of damaged codes rows above the damage:
            // a zero byte, random bytes and a bit flipped, 120 rows.)
            {"a zero byte below a busy unit of the photo's, 120 rows", made + "01088-2x1.jpg", Zeros(9808, 1), true},
            {"random bytes below a busy unit of the photo's, 120 rows", made + "01088-2x1.jpg",
             Patch(10921, "2e0f5eee139e191c3f6a72502b04f55fcfd70422014e4dab7a0e6729fce80597"), true},
            {"one bit flipped below a busy unit of the photo's, 120 rows", made + "01088-2x1.jpg", Patch(12763, "73"),
             true},
            // (But in the row where the codes showed being out of step, a
            // busy unit is taken for their noise as before: random bytes
            // whose rows off begin in the next row.)
            {"random bytes near a row's end, a busy unit in it, 120 rows", jpeg + "invalid-image01088.jpg",
             Patch(57937, "0d31b98baca72f136c9c77464ceff2ac"), true},
            // (A row of MCUs that a measure placed the damage in but that
            // shows nothing off over its width is as it was: the lower part
            // is from the first row below it that does. Here a busy unit of
            // the photo's own taken for the codes' noise, a step of the DC
            // values in a row's last two units, and random bytes at a row's
            // start whose most offset place was found two units before it;
            // the row of MCUs above the rows off is 12-14 % of these.)
            {"one bit flipped at a row's start below a busy unit, 68 rows", jpeg + "Canon_40D.jpg", Patch(7327, "a5")},
            {"one bit flipped in a row's last units, codes back in step, 68 rows", jpeg + "Canon_40D.jpg",
             Patch(7299, "c0")},
            {"random bytes at a row's start, codes back in step, 58 rows", jpeg + "invalid-image01551.jpg",
             Patch(15643, "0f470ba1eaa67fd78dd5aaa4dd7f8c4f7e24ee660ebfe8aaa2ca93c3da27e7b4")},
            // (A row whose last two or three units hold the damage's noise
            // or offset is off, its rows of pixels more than 8 levels from
            // the photo's over the width, though it breaks off from the row
            // above by only 3 to 5 levels there: its first row of pixels
            // steps from the one above more than the boundaries above do.
            // The lower part is from that row, not the next.)
            {"random bytes in a row's last units, 68 rows", jpeg + "Canon_40D.jpg",
             Patch(7746, "6baeddf38459b52a209b6b0808eb31be")},
            {"random bytes in a row's last units, 4:4:0, 68 rows", made + "canon-1x2.jpg",
             Patch(3475, "f4efcc9e73c523a142b6ce5d20f1557859f5d4508412b6d25400229386559024")},
            // (MCUs of two rows of blocks in a photo four rows of MCUs high:
            // a row of MCUs whose lower blocks break off and whose first row
            // of pixels steps far more than the boundaries above is off from
            // its top, the flat units of a run of zeros or the damage's last
            // units meeting the row above at nearly its level; one whose
            // first row of pixels steps no more than those, and whose
            // blocks break off by less than a viewer sees, is as it was:
            // the lower part is from the next row.)
            {"64 zero bytes part-way across a row, 4:2:0, 68 rows", made + "canon-2x2-opt.jpg", Zeros(1344, 64)},
            {"random bytes part-way across a row, codes back in step, 4:2:0, 68 rows", made + "canon-2x2-opt.jpg",
             Patch(1898, "645836411c4c771dd56221cebfd99974b6fa0cf8c7ad96f19b6104016ea4e75cf0d5ddc2ee07337cfb1b2d91d31e6bd9"
                         "39274be0a42575b791cf57aa1b4c7036")},
            {"16 zero bytes in a row's last units, 4:4:0, 68 rows", made + "canon-1x2.jpg", Zeros(1884, 16)},
            {"64 zero bytes in a row's last units, 4:2:0, 68 rows", made + "canon-2x2-opt.jpg", Zeros(1942, 64)},
            // (Damage in a row's last quarter, its rows off only there,
            // 2 to 7 levels over the width: the rows off begin at the next
            // row. Zeros whose codes fell back into step, the offset behind
            // them over those units' share of the width under what a row
            // off shows, the next row a whole one or the last, partial one;
            // and zeros and random bytes whose codes ran on out of step,
            // where the next row steps from the one above by twice what this
            // row's first rows of pixels do, in place of the row's top or
            // middle.)
            {"64 zero bytes in a row's last units, codes back in step, the next row off, 4:2:0, 68 rows",
             made + "canon-2x2-opt.jpg", Zeros(1034, 64), true},
            {"32 zero bytes in a row's last units, codes back in step, the last row off, 4:2:0, 68 rows",
             made + "canon-2x2-opt.jpg", Zeros(1931, 32), true},
            {"64 zero bytes in a row's last units, codes back in step, the last row off, 4:4:0, 68 rows",
             made + "canon-1x2.jpg", Zeros(3454, 64), true},
            // (Not where that offset over the units' share reads more: a
            // bit flipped in the zero byte behind a 0xFF, making a marker
            // no encoder writes, the row's lower blocks 7 to 9 levels off.)
            {"a bit flipped in a stuffed zero byte in a row's last units, its lower blocks off, 4:4:0, 68 rows",
             made + "canon-1x2.jpg", Patch(1920, "40"), true},
            {"512 zero bytes in a row's last units, the next row shifted, 4:4:0, 68 rows", made + "canon-1x2.jpg",
             Zeros(1927, 512), true},
            // (But not where those lower blocks step by more than rows as
            // they were do: the zeros' units left them 6 to 11 levels off.)
            {"512 zero bytes in a row's last units, its lower blocks off a little, 4:4:0, 68 rows",
             made + "canon-1x2.jpg", Zeros(1870, 512), true},
            {"random bytes ending a row, shown at the next row's start, 4:2:0, 68 rows", made + "canon-2x2-opt.jpg",
             Patch(1543, "68a07a32fa468c8425f8d180333cbfa12f9e44690c8dff5c60b316c2211a324675a8419c92a1d09732b91f27135f182c82eb"
                         "517bddd6c7b3c0e49afe50d99472094d2177fa7bb396440ef0b040f993b319b2bc0d656bb02cd58a84dcaec2692207f02c35"
                         "1ac3eec4d65b536ee12ad9e71e98b1c754880ef2e9cec1c232526c08cb6fecde30e4b626e3fedcb13c5facdb61df9b2294f2"
                         "07a3c8947dc28befe1f5f8a4cc6caac6e208c5db572c8931954c5f1809c6d61671e0af8b41ae8bea554e80fa31e1918ea622"
                         "8e31e6097eab8c21ce69aec6757666454a8b590f9cede582792c462f9bf067f1cbab291beed29e45180f52d05903e543efb2"
                         "dc2b5d32731bf3b7471a1715a3b70036147028c6a63311ee94ade7da3cce97554822cc20ee3abb679b88240a98a4a254d529"
                         "9e0f15699178ac86a6f81a8828c3eb00e5835879e874b3549bf822c6776fe15b770f9acbefb36e7d94adbe8d14725210c153"
                         "28ba5e353b7f5762d3547be058a1645bf85f51eef16e9fd676642d3f41d391e12835"),
             true},
            // (Not where the codes showed the damage only at the next row's
            // start and the row's first row of pixels steps as rows off do:
            // the damage can end it from anywhere in it.)
            {"random bytes ending a row whose first row of pixels steps, 4:2:0, 68 rows", made + "canon-2x2-opt.jpg",
             Patch(1029, "b93d8a99e39cbe364d42ab8e8d985004cf166c4a35f266c703b3228d74dbeb25ac65cdf6a22bea45922a76a1f1210f267c1e"
                         "9bf478da87bc07cf3c1ca836438b72bb4e38b5b63615c4b31e05d8e61104dec61e3347ced99edccd0c4ca1d0d58676a193d2"
                         "ec8247b4ff3fb1b65e92718ba94e96ddf0ebdc4fcdb7ba084c84ef0950e39872d460b84345214ea03cf6842634bb324fdeb2"
                         "143706770303871497eb4a4ae3e7e05e93f58e7bbde4c046509dd244472cbf987be5bd4b388ae9cbaa95b81fd694fd42887c"
                         "39cdf0b708caa0d78c5553ab8574580998e83fd53387e22fec2fa1e20b43a65933997a8d62b0188dac0288e739d910b1ac23"
                         "ff4c970e4970605355254b589442f02c97055dc614fd3befb0f1f186ad0fe4c30305003e12be561b8bd24bff86c42d86e710"
                         "3e5b81cfdaa3621df55adda0014e2c9d9a5fab0590cf8e52a98e3b9f1a605e530b2d1f83e71b0a2dbebeb6bbb79a39e1eb20"
                         "f25b8883a1c4fbe1bcbcafe0de5a6a869dd35541dbc5a02daad4d04e2bd0408cc66900490e4d6c6dac0f26d7e425ae41bf03"
                         "2319427c3b7c596d5983eba441d9845de328856ffc4f5490320062eba79309dc7adec82bd9baa302aa6f1f064da806071ec7"
                         "3cffec540f3828173f0a2f9b4701a4affcd6546a4ba77acafbece20bf404d1b4d2b429abdee5e6e78c2f1260460a80a08d63"
                         "d9dc99d77f17ad6c1fce4141"),
             true},
            // (Nor is such a row off from its top where its first row of
            // pixels steps over the width as rows as they were do, though
            // it breaks off a little from the damage's unit on, while its
            // lower blocks break off and step as rows off do: it is off
            // from its lower blocks.)
            {"16 zero bytes part-way across a row, its lower blocks off, 4:4:0, 68 rows", made + "canon-1x2.jpg",
             Zeros(1588, 16), true},
            // (A row of MCUs named lost, only the picture's measures placing
            // the damage, whose mean over the width runs on from the rows
            // above while the next row breaks off from it by tens of levels:
            // the rows off begin at that next one, a row of MCUs being more
            // than the share can be off. A bit flipped and random bytes in a
            // row's last units, 8-row MCUs, codes out of step to the end.)
            {"one bit flipped near a row's end, the next row breaking off, 68 rows", jpeg + "Canon_40D.jpg",
             Patch(7512, "19")},
            {"random bytes near a row's end, the next row breaking off, 68 rows", jpeg + "Canon_40D.jpg",
             Patch(7743, "0babdc8ecd318081ec837150f2d7f41a1ef4f0535e5648ff38384fc054bce42900eb7062f7d1d69fc874879f3aa748b9"
                         "d17afd690c08b8ee3c9a229c7ebc24de")},
            {"random bytes in a row's last units, the next row breaking off, 68 rows", jpeg + "Canon_40D.jpg",
             Patch(7543, "322c6770029bd1a3847bae88287dc48c70acf89a0ffddde53a2e70d5cc1082e3c08deeb9175bc4809619c4fcc1064f1b"
                         "44d1a6441e0787935b2c96b7661af23c")},
            // (Not where the codes showed the damage only in that row's last
            // units, back in step there: it can lie units before, its lower
            // blocks off though they break off by less than a viewer sees;
            // nor, from a row that breaks off by a few levels, in a photo
            // fifteen rows of MCUs high, where one row is less than a tenth
            // of it and the row below is named.)
            {"one bit flipped, codes back in step near a row's end, 4:4:0, 68 rows", made + "canon-1x2.jpg",
             Patch(3508, "ad")},
            {"a byte zeroed, a row breaking off a few levels above the rows off, 120 rows", made + "01088-2x1.jpg",
             Patch(14997, "00")},
            // (A smooth row breaks off from the row above less than the
            // boundaries around do: it shows nothing either. Random bytes
            // near a row's start, a smooth row above the rows off.)
            {"random bytes near a row's start below a smooth row, 66 rows", jpeg + "Nikon_D70.jpg",
             Patch(13222, "fea94b36ad041b76708f6bca03e487a4")},
            // (Nor, in a photo a few rows of MCUs high, is a place near a
            // row's end, too few columns from it to tell an offset from an
            // edge, the damage's start where the places a few columns along
            // read less than half its offset: the graphic's own edge near
            // the row's end, rows above the damage. 4:1:1, MCUs 32 columns
            // wide; the rows off begin where the codes fell back into step.)
            {"one bit flipped below a graphic's edges near a row's end, 4:1:1, 120 rows", made + "01088-4x1-opt.jpg",
             Patch(6073, "b2"), true},
            {"random bytes below a graphic's edges near a row's end, 4:1:1, 120 rows", made + "01088-4x1-opt.jpg",
             Patch(6136, "ef458b432e6f8b119e24b1fcf7644288532bdeb3b3ceaa39a353ba87c109ffba"), true},
            {"random bytes rows below a graphic's edges near a row's end, 4:1:1, 120 rows",
             made + "01088-4x1-opt.jpg", Patch(10562, "37c871de59ff9e40b56b6e64c0803a73"), true},
            // (So too where the places a few columns along read more than
            // half that offset but are not offset alike on both sides
            // themselves: the graphic's boxes' top edge, running on up to
            // the place. 4:2:2, the codes back in step four rows of MCUs
            // below it.)
            {"one bit flipped below a graphic's boxes' top edge, 4:2:2, 120 rows", made + "01088-2x1.jpg",
             Patch(12303, "64"), true},
            {"random bytes below a graphic's boxes' top edge, 4:2:2, 120 rows", made + "01088-2x1.jpg",
             Patch(8856, "3d6c5b45e135b25d392eecab2118ec26"), true},
            // (Not a place at a row's start, whose places around measure an
            // offset from it across other boundaries: 66 rows.)
            {"random bytes, the offset read from a row's start above, 66 rows", jpeg + "Nikon_D70.jpg",
             Patch(12065, "4dedb02d85b5d5cf34aacea95d748922"), true},
            // (Nor is a step of the colours in the row the codes fell back
            // into step in, in its last units, the damage's start a row
            // above the lower part named from the next row: it is the
            // damage's own step.)
            {"a byte zeroed, the colours stepping in its row's last units, 120 rows", jpeg + "invalid-image01088.jpg",
             Zeros(57946, 1), true},
            // (Nor, in such a graphic, is the row above the one named lost
            // where its last units break off by a few levels over most of
            // its width: its lettering along the boundary.)
            {"one bit flipped below a graphic's lettering along a boundary, 120 rows", jpeg + "invalid-image01088.jpg",
             Patch(85762, "26"), true},
            {"a byte zeroed below a graphic's lettering along a boundary, 120 rows", jpeg + "invalid-image01088.jpg",
             Zeros(85585, 1), true},
            // (In a photo a row of MCUs is more than a tenth of, the damage's
            // noise spread so over that row is named: 66 rows.)
            {"random bytes, their noise spread over the row above, 66 rows", jpeg + "Nikon_D70.jpg",
             Patch(13184, "96bd7a6907f24cbadf0e0ee0e76c0860502b385d367bc86c8bc8ebca44ee906f"), true},
            // (Nor, where the codes showed the damage in the last row of
            // MCUs, which breaks off from the row above over its whole
            // width, is a photo's own edge further up, where the picture
            // breaks off most, its start: the bottom edge of a graphic's
            // boxes two rows of MCUs above, and a photo's edge a row above.)
            {"random bytes in the last row of MCUs below a graphic's boxes, 120 rows", jpeg + "invalid-image01088.jpg",
             Patch(86943, "c54a683482055829c8af7b07a87c3da98aabfefd7661a8dffba100c8a6eba179"), true},
            {"random bytes in the last row of MCUs, a photo's edge above, 64 rows", jpeg + "invalid-image01137.jpg",
             Patch(25118, "bd51ba02fa99cdcfc56472dc92cd62dff457d7138689980a9e543e61a912fefa"), true},
            // (So too where the data runs out a good part of a row short with
            // the damage in the last row of MCUs or the one above it, the
            // rows above as they were: neither the DC values' steps nor the
            // picture's seams of a shift, set against a unit of the white
            // band's own row, nor the lettering at a box's corner read as
            // the codes' noise, nor the boxes' bottom edge place it two rows
            // of MCUs higher. Random bytes and a bit flipped in the last
            // row, the codes showing nothing; a bit flipped and a byte
            // changed in the row above it, the codes out of step there.)
            {"random bytes in the last row of MCUs, the data short, 4:2:2, 120 rows", made + "01088-2x1.jpg",
             Patch(15480, "538d655d73c0f5f8d931f0a01d3972aab274374678d595e2fe03ad27c918aa9293d08929cb65c66e8d3ac4f8b0"
                          "044bf4eadba7462950e751bb93c0b472fab8cf"),
             true},
            {"one bit flipped in the last row of MCUs, the data short, 4:2:2, 120 rows", made + "01088-2x1.jpg",
             Patch(15487, "80"), true},
            {"one bit flipped above the last row of MCUs, the data short, 4:2:2, 120 rows", made + "01088-2x1.jpg",
             Patch(15379, "8e"), true},
            {"a byte changed above the last row of MCUs, the data short, 4:2:2, 120 rows", made + "01088-2x1.jpg",
             Patch(15333, "a3"), true},
            // (But in the top row, which has no row above to tell damage there
            // but its noise, the unit the photo's busy top runs on into is
            // taken for it: every row is off, the photo refused.)
            {"random bytes from the top row, its busy units running on into their noise, 58 rows",
             jpeg + "invalid-image01551.jpg",
             Patch(13681, "f22a59a3a59a52a742c09b4d5efdcfda669773e74c93094e2bb5ba3609d987b96bee0eb43b27743e355f4c6b90ca3f566d4c"
                        "cc2519e40a09c0c4711b770918c583ebe33eaf0e6b55504421c9755f09b34170405d62f3751f84527e6c241e97e4be896b3f"
                        "8023370f814261e5c1f711456413ac1f8441d5871c11f6902714f4a16f38b892bdba3661ac5cd0a0ba727bb8b8918cf8e09e"
                        "585bc8a01389c8ae528410a8a77f151bbc0d773b2accff4704e79a7c7d4d79b77df23d3123d457e9e345ccb7466c7897c242"
                        "bcfb23fb90f61315bc6e0bf65a18bdce2c57ba9f43f0a066e2964259e9a8a62cd527c4dd39c181a13a87bb9f45c2b64de3ef"
                        "3c64dba52f43b28961d1d7f652d1b696d4a1ee953e828979b2129e411a0e3921870313cf4b5b784b9d2e28b59379099489ef"
                        "72896a237d45314fcf7bf3fa1c0a7d3468621971b8b2fe00713660ba6d22e598cd72f6b37688c3c9dc51d1b3e71c46872470"
                        "b836656813c602299e4a58d27d38843eec91eae7e30d9977173f39209541382fdf11306eeaea9d5fe686aedb555edb11e4a9"
                        "9220063666e717ae45b0b440ab6a0a296673701f6306f96bfc1c393b8d86de28e052e2e6d54c175819bc9ed864438cc89d90"
                        "66ce30ad7b8e1320cc889613d5beb4f8ba24edc72925935db8f92590a1badb3e9b7297ef00a3c489e3129a2c143ec39df58b"
                        "262bf07dcf306c09bd1063a9")},
            // (Where the codes showed being out of step a few units into a
            // row of a photo a row of MCUs is more than a tenth of, and the
            // units of that row before them break off from the row above as
            // well, the damage lies in the row above: named from its
            // middle, not the middle of the row the codes showed. 64 and 58
            // rows.)
            {"one bit flipped, out of step a few units into the next row, 64 rows", jpeg + "invalid-image01137.jpg",
             Patch(17716, "27"), true},
            {"random bytes, out of step a few units into the next row, 58 rows", jpeg + "invalid-image01551.jpg",
             Patch(14544, "9b0d97e0641f4664f31bda61b814c3ed14e50e0b58a16f96b2a700998d5abce69368ff48a599a76e05647246198188ca"
                          "c911b9c66eb5386aba61fa2a7468f39c"),
             true},
            // (Data that stops decoding with its tables in a row's last
            // eighth, in such a photo: the rows from the next are lost, not
            // from that row, whose last unit alone shows it.)
            {"random bytes, the data failing in a row's last unit, 64 rows", jpeg + "invalid-image01137.jpg",
             Patch(20671, "2612043a095a286c826f8148468759ff"), true},
            // (Nor, where the codes showed being out of step past the middle
            // of the row named and its units before that place run on from
            // the row above, does a break of the last units above name the
            // row above: a graphic's boxes' top edge. 4:1:1, the rows off
            // from the next row on.)
            {"one bit flipped past a row's middle, a graphic's boxes' top edge above, 4:1:1, 120 rows",
             made + "01088-4x1-opt.jpg", Patch(5245, "fa"), true},
            // (The damage's noise in a row's last two units, the codes out of
            // step two rows below: that row is off over its width, though
            // its upper boundary breaks off little. 58 rows.)
            {"random bytes whose noise fills a row's last units, 58 rows", jpeg + "invalid-image01551.jpg",
             Patch(14567, "f589e57b50a8d4eacfae9e936f1ffd9d4d09a49a1ecdc762ac7d8b3e234472c01a3e2847b00766585b04f298c033f5"
                          "7a11f82f7c64d374e57915589353147ed8"),
             true},
            // (A DC offset from a row's last unit on, the codes in step: that
            // row is a few levels off over its width, the lower part in
            // wrong colours from the next. 64 rows.)
            {"a byte zeroed, the colours offset from a row's last unit, 64 rows", jpeg + "invalid-image01137.jpg",
             Zeros(22123, 1), true},
            // (So too from a row's last three units, the colour differences
            // offset one up and one down: the measure of its last units
            // reads little of the break below, the next row's mean over
            // the width breaks off. 64 rows.)
            {"one bit flipped, the colours offset from a row's last three units, 64 rows",
             jpeg + "invalid-image01137.jpg", Patch(21918, "22"), true},
            // Zeros over a refinement of the DC values, stuffed bytes among
            // them: the bits left behind its last block (a decoder warns of
            // them) go.
            {"64 zero bytes in a refinement of the DC values", made + "dx10-1x1-progressive.jpg", Zeros(134663, 64)},
            // 4 KiB zeroed over some thirty short restart intervals: the
            // markers' numbers, eight in turn, place those behind in other
            // rows than their own, and the data runs out before the last
            // (the rows from the damage down are off, not only the grey).
            {"4 KiB zeroed over many restart intervals", made + "portrait-2x1-restart4.jpg", Zeros(49024, 4096)},
            {"4 KiB zeroed over many restart intervals, at 55 %", made + "portrait-2x1-restart4.jpg",
             Zeros(58689, 4096)},
            // Damage in the top row of MCUs whose codes shifted every unit
            // behind it by a unit or two, shown rows of MCUs below: no row
            // shows where the shift begins, the picture is off from the
            // top (not named from where the codes showed it).
            {"random bytes in the top row of MCUs, shifted", made + "portrait-2x2-q80.jpg",
             Patch(987, "1bd1c67c04f59f775023968d77217bbc")},
            {"one bit flipped in the top row of MCUs, 4:4:4, shifted", made + "portrait-1x1.jpg", Patch(1950, "49")},
            // (Also where the damage lies in the first units and the codes
            // showed it eight rows of MCUs on, near that row's end: its
            // noise lies in the rows searched above, from their start, and
            // the picture's texture matching itself shifted lower down is
            // not the shift's start.)
            {"random bytes in the first units, shown eight rows of MCUs on", jpeg + "Nikon_D70.jpg",
             Patch(11079, "b62e7193d809e732fd65f47676f20e9bdb06d329712995d1e0e3a20a98f915172b7fc0ae7f743eeeb6c0853be536"
                          "5391a797ceea0783adf317e74e8943f3c1db")},
            // (And where the codes ran on out of step for fourteen rows of
            // MCUs, further than the rows searched above where they showed
            // it, and a flat sky hides the seam: the boundary below the top
            // row steps, between its two pixel rows alone, across the
            // columns before the damage, the colours offset from there on.
            // Not a photo's own edge along that boundary whose corner ends
            // it, spread over the pixel rows around: its lower part alone
            // is lost.)
            {"random bytes mid top row of MCUs, out of step for 14 rows, flat sky", jpeg + "exiforg-olympus-c960.jpg",
             Patch(8302, "769f6e5f1508679ab9b6cef584bebfc8")},
            {"one bit flipped near the end, a photo's own edge along the top row's boundary",
             jpeg + "exiforg-ricoh-rdc5300.jpg", Patch(83127, "17"), true},
            // Codes of a progressive photo's DC scan that ran offset for
            // rows of blocks before they failed (a DC value out of range):
            // every row is off from where the colours step, not only those
            // below the failure.
            {"a byte zeroed in the DC scan, codes offset rows before they fail", made + "dx10-1x1-progressive.jpg",
             Zeros(4358, 1)},
            // (The same where the picture's own texture hides the step of
            // the colours: one of the DC values' in the luminance, near the
            // end of its row of blocks.)
            {"one bit flipped in the DC scan, codes offset rows before they fail, textured",
             made + "dx10-2x2-progressive.jpg", Patch(3526, "19")},
            // (The damage in a row's last units, the codes back in step in
            // them or at the next row's start: the offset begins a few
            // columns from the row's end or start, the DC values of the
            // units between being noise.)
            {"one bit flipped in the DC scan near a row's end, offset from the next row's start",
             made + "portrait-2x2-progressive.jpg", Patch(3047, "52")},
            {"a byte changed in the DC scan, offset from a row's last units", made + "portrait-1x1-progressive.jpg",
             Patch(3179, "2f")},
            // Damage over the end of a progressive photo's DC scan and the
            // header of the first scan of detail: no scan left codes the
            // luminance's coarsest detail, the whole photo is blurred
            // beyond its lower part in wrong colours.
            {"4 KiB zeroed over the DC scan's end and the next scan's header", made + "dx10-1x1-progressive.jpg",
             Zeros(20424, 4096)},
            {"4 KiB zeroed over the DC scan's end, 4:2:0", made + "dx10-2x2-progressive.jpg", Zeros(11000, 4096)},
            // (Where nothing of the coarse detail survives to measure, the
            // rows it puts off are those whose own detail the decoder's
            // estimate misses: in a photo smooth at its top, from where it
            // is busy, not the whole photo; where its tables went with the
            // damage, over a photo busy all over, the whole photo, though
            // the DC scan lost only its last rows. Every scan of detail
            // lost puts more rows off than the picture's own steps show;
            // coarser quantizers leave the detail that survives smaller,
            // not the coarse detail lost: the same photo at a lower quality
            // is off over more of it.)
            {"4 KiB zeroed over the DC scan's end and the next scan's header, smooth at the top",
             made + "c960-2x2-progressive.jpg", Zeros(1704, 4096), true},
            {"4 KiB zeroed over the DC scan's end and the next scan's header, busy halfway down",
             made + "finepix-2x2-progressive.jpg", Zeros(2353, 4096), true},
            {"4 KiB zeroed over the DC scan's end and the next scan's header, lower quality",
             made + "finepix-1x1-progressive-restart2.jpg", Zeros(2776, 4096), true},
            {"random bytes over the DC scan's end and the coarse detail's tables, restarts, busy all over",
             made + "d700-1x1-progressive-restart2.jpg",
             Patch(7437, "c9fa32cd97005f6e900636b306cda909fe5b6b59f1d7159ab96b39aceafcaf96196313f5be21107535f1da23"
                         "ccd99f2c63649ce655ac869a99a25d5f444bc075"),
             true},
            {"zeros over the DC scan's end and every scan of detail behind it", made + "cybershot-2x2-progressive.jpg",
             Zeros(4000, 12000), true},
            // Damage in a progressive photo's first scan of the luminance's
            // coarse detail, whose loss a decoder estimates from the block
            // means around: over a smooth photo no row is off for it, over
            // one smooth at its top the rows from where it is busy are, as
            // the rows above the damage show (with restart intervals, and
            // without: then the scans are kept above the damage).
            {"one bit flipped in the coarse detail scan, smooth photo", made + "finepix-2x2-progressive.jpg",
             Patch(8856, "0b"), true},
            {"a byte changed in the coarse detail scan, restarts, busy below",
             made + "c960-1x1-progressive-restart2.jpg", Patch(7344, "85"), true},
            {"a byte zeroed in the coarse detail scan, busy below", made + "c960-2x2-progressive.jpg",
             Patch(12146, "00"), true},
            // (Codes that ran on out of step for some forty rows of blocks
            // before they failed: the refinements of what they coded fail
            // far above that, and bound the damage; the rows measured are
            // those above.)
            {"random bytes in the coarse detail scan, codes out of step long before they fail",
             made + "cybershot-2x2-progressive.jpg", Patch(5281, "07ba3374bf5b84d57eed2676c9271248"), true},
            // Random bytes over restart markers of a refinement of the DC
            // values: each interval holds one bit a block, put back to its
            // length and marker (a decoder warns of bytes left over or a
            // marker out of turn).
            {"random bytes over restart markers of a refinement of the DC values",
             made + "d700-1x1-progressive-restart2.jpg",
             Patch(40577, "99f078c6b143e6b3dcb1308fff6b31fe35b3c083dab06daa9118d00da5d054c04ca434e98a57fec048278e4"
                          "eddc422ebc343422431d43bdd50bcb403fb6275db"),
             true},
            {"zeros over restart markers of a refinement of the DC values", made + "cjpeg-progressive-restart.jpg",
             Zeros(106700, 64), true},
            // Zeros over restart markers of the DC scan: two lost, a decoder
            // reads the next one as the end of empty intervals, and those
            // behind keep their places (the band is lost); three or more,
            // it takes the next for its own, and every interval behind lies
            // that many places up (the lower part is in wrong colours).
            {"zeros over two restart markers of the DC scan", made + "c960-1x1-progressive-restart2.jpg",
             Zeros(1400, 300), true},
            {"zeros over three restart markers of the DC scan", made + "c960-1x1-progressive-restart2.jpg",
             Zeros(1200, 500), true},
            {"zeros over five restart markers of the DC scan", made + "d700-1x1-progressive-restart2.jpg",
             Zeros(2500, 900), true},
            // Random bytes holding a marker inside a progressive scan: a
            // decoder stops there.
            {"random bytes holding a marker, progressive", made + "cjpeg-1x1-progressive.jpg",
             Patch(102296, "ffea3c195e0277c4a1d3086bf2459e10")},
            // (An application marker among them whose length runs over the
            // next scan's tables and header: a decoder that skipped by it
            // lost the luminance's coarse detail over the whole photo.)
            {"an application marker in the DC scan whose length runs over the next scan's header",
             made + "dx10-1x1-progressive.jpg", Patch(5975, "ffeb3dd6")},
            // (A frame or scan header marker among them whose segment does
            // not fit: a decoder gives up on the photo there, while the rows
            // above the damage are whole.)
            {"a frame header marker in the DC scan whose length leads nowhere", made + "dx10-1x1-progressive.jpg",
             Patch(5975, "ffc3fb61"), true},
            {"a scan header marker in the DC scan whose length fits no components", made + "dx10-1x1-progressive.jpg",
             Patch(5975, "ffdaf440"), true},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.source << row.damage << row.kept;
    }

    void scanDamageAtOtherPlaces()
    {
        QFETCH(QString, source);
        QFETCH(Damage, damage);
        QFETCH(bool, kept);
        const QByteArray original = AgTest::ReadAll(source);
        const QByteArray damaged = damage(original);
        QVERIFY(damaged != original);
        QCOMPARE(damaged.size(), original.size());
        const QImage reference = DjpegPicture(original);
        QVERIFY(!reference.isNull());
        QTemporaryDir work;
        const Pass pass = RunPass(source, damaged, work.path(), QStringLiteral("Repaired"));
        QVERIFY(pass.ran);
        // (Refusing is no wrong claim, but for a photo whose upper rows are whole.)
        if (pass.row.status != kRowRepaired)
            QVERIFY2(!pass.row.reason.isEmpty(), "refused without a reason");
        if (kept)
            QVERIFY2(pass.row.status == kRowRepaired, qPrintable(QStringLiteral("refused: ") + pass.row.reason));
        if (pass.row.status != kRowRepaired)
            return;
        QVERIFY(!pass.claimed.isEmpty());
        const QByteArray bytes = AgTest::ReadAll(pass.claimed);
        const QString wrong = StatusAgainstRowsOff(pass.row.reason, reference, DjpegPicture(bytes), McuHeight(original),
                                                   DjpegSays(bytes));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Damage part-way through a progressive photo's first scan of the
    // luminance's coarse detail, where the picture shows that detail: the
    // scans that it and its refinements hold for the rows above the damage
    // are kept, cut short there, and only the lower part from there is
    // named (no wider than MOSTSAID %); every row above it is the photo's.
    void progressiveScansKeptAboveDamage_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<int>("mostSaid");
        const QString made = m_made.path() + QLatin1Char('/');
        QTest::newRow("one bit flipped, two thirds down")
            << made + "portrait-2x2-progressive.jpg" << Patch(12409, "7c") << 40;
        QTest::newRow("one bit flipped, halfway") << made + "cjpeg-progressive.jpg" << Patch(16555, "eb") << 50;
        QTest::newRow("a byte zeroed, smooth at the top")
            << made + "c960-2x2-progressive.jpg" << Patch(12146, "00") << 35;
    }

    void progressiveScansKeptAboveDamage()
    {
        QFETCH(QString, source);
        QFETCH(Damage, damage);
        QFETCH(int, mostSaid);
        const QByteArray original = AgTest::ReadAll(source);
        const QByteArray damaged = damage(original);
        QVERIFY(damaged != original);
        const QImage reference = DjpegPicture(original);
        QVERIFY(!reference.isNull());
        QTemporaryDir work;
        const Pass pass = RunPass(source, damaged, work.path(), QStringLiteral("Repaired"));
        QVERIFY(pass.ran);
        QVERIFY2(pass.row.status == kRowRepaired, qPrintable(pass.row.reason));
        const int said = LargestLowerPartSaid(pass.row.reason);
        QVERIFY2(said > 0 && said <= mostSaid, qPrintable(pass.row.reason));
        const QImage out = DjpegPicture(AgTest::ReadAll(pass.claimed));
        QCOMPARE(out.size(), reference.size());
        // (The share said is rounded: the rows above it less one percent.)
        const int above = (100 - said - 1) * reference.height() / 100;
        for (int y = 0; y < above; ++y) {
            int64_t sum = 0;
            for (int x = 0; x < reference.width() * 3; ++x)
                sum += std::abs(int(reference.constScanLine(y)[x]) - int(out.constScanLine(y)[x]));
            QVERIFY2(sum <= int64_t(2) * reference.width() * 3,
                     qPrintable(QStringLiteral("row %1 above the part said differs: %2").arg(y).arg(pass.row.reason)));
        }
        const QString wrong = StatusAgainstRowsOff(pass.row.reason, reference, out, McuHeight(original),
                                                   DjpegSays(AgTest::ReadAll(pass.claimed)));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Codes that fall back into step behind damage in a scan without
    // restart markers leave every row below offset by what the damaged codes
    // added to the DC values: the repair takes it off, and names only the
    // damaged rows. Not where the seam is a picture's own edge: there no
    // row below is to be offset by taking the edge for the damage's offset.
    void dcOffsetBehindDamagePutRight_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<int>("edgeRow");
        const QString jpeg = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        const QString edge = m_made.path() + QStringLiteral("/cjpeg-edge-at-row-112.jpg");
        const struct {
            const char* name;
            QString source;
            Damage damage;
            int edgeRow = -1; // the picture's own edge lies at the top of the damaged rows (-2: left offset)
        } rows[] = {
            // (The rows below off by more than a viewer is held to see, a
            // band named; or by less, named lost.)
            {"16 zero bytes", jpeg + "exiforg-kodak-dc210.jpg", Zeros(41199, 16)},
            {"16 zero bytes, 4:2:2", jpeg + "orientation-portrait_8.jpg", Zeros(51986, 16)},
            {"one bit flipped", jpeg + "exiforg-canon-ixus.jpg", Patch(40031, "4d")},
            // (Random bytes whose one sign was DC values beyond a picture's
            // range, the rows below 80 levels off: more than is put right,
            // so the lower part is named from the damaged rows.)
            {"16 random bytes, DC values out of range", jpeg + "exiforg-ricoh-rdc5300.jpg",
             Patch(75690, "ae26414917ec45cb6f47cecbcaca6ddf"), -2},
            // (Zeros in the first busy row under a flat top, a few MCUs
            // from its start: nearly all the seam is the picture's edge.)
            {"16 zero bytes where the picture's own edge is the seam", edge, Zeros(1780, 16), 112},
            {"16 zero bytes further on in that row", edge, Zeros(1900, 16), 112},
            // (The two parts of the seam that a step lies on showing offsets
            // a third apart: no one offset, the rows are left as they are.)
            {"64 zero bytes, the seam's parts offset unlike", jpeg + "exiforg-sony-d700.jpg", Zeros(61798, 64), -2},
            // (Codes far out of step before they came back: an offset of 80
            // levels or more is not put right, and the lower part is named.)
            // (Zeros whose codes fell back into step, the rows below 6 to 9
            // levels off: the two parts of the seam the step lies on read
            // up to a third of it or 3 levels apart in a textured photo, a
            // colour difference offset by under 4 levels among them; or the
            // step begins in a row's second MCU.)
            {"32 zero bytes, the seam's parts a level or two apart", jpeg + "exiforg-fujifilm-dx10.jpg",
             Zeros(108924, 32)},
            {"64 zero bytes, the seam's parts 3 levels apart", jpeg + "orientation-portrait_8.jpg", Zeros(86428, 64)},
            {"16 zero bytes, a colour difference offset by 4 levels", jpeg + "exiforg-sanyo-vpcg250.jpg",
             Zeros(28672, 16)},
            {"one zero byte, the step from a row's second MCU",
             m_made.path() + QStringLiteral("/gps-DSCN0010-444-q92.jpg"), Zeros(80322, 1)},
            // (The rows below 4 to 8 levels off, no row off by what a viewer
            // sees: a colour difference or the luminance offset by a level
            // or two, which the seam reads but cannot tell from the photo's
            // texture, put right with the others by its seam's median; the
            // step a few MCUs from where the seam is smoothest, told by
            // both its parts reading it; or, where the one sign was a DC
            // value beyond the range far below, sought over the scan above
            // and taken where it brings every value back into the range.)
            {"16 zero bytes, a colour difference offset by a level", jpeg + "exiforg-olympus-c960.jpg",
             Zeros(37534, 16)},
            {"one zero byte, the luminance offset by 2 levels",
             m_made.path() + QStringLiteral("/kodak-dc210-422-q85.jpg"), Zeros(32148, 1)},
            {"one bit flipped, the step a few MCUs from the smoothest seam",
             m_made.path() + QStringLiteral("/nikon-e950-420-q75-optimized.jpg"), Patch(62871, "cd")},
            {"one bit flipped, the one sign a DC value out of range far below",
             m_made.path() + QStringLiteral("/ricoh-rdc5300-grey-q85.jpg"), Patch(56884, "08")},
            // (Zeros that offset the luma by 8 levels and a colour
            // difference by under 2, whose own step does not stand out
            // against the photo's texture: both are put right.)
            {"32 zero bytes, a colour difference offset by under 2 levels", jpeg + "orientation-landscape_6.jpg",
             Zeros(31953, 32)},
            // (Zeros whose codes fell back into step in a textured photo,
            // the luma offset by 7 or 8 levels, which the seam's median reads
            // though the step does not stand out clear of the photo's own
            // seam: every component put right by its median.)
            {"16 zero bytes, the luma 8 levels off behind a textured seam", jpeg + "exiforg-sony-d700.jpg",
             Zeros(56065, 16)},
            {"16 zero bytes, the luma 7 levels off the other way", jpeg + "exiforg-sony-d700.jpg", Zeros(57647, 16)},
            // (Random bytes whose codes fell back into step, the seam of
            // the next row behind the step's column jumping the other way
            // for the photo's texture: a part the step leaves alone.)
            {"64 random bytes, the next row's seam behind the step textured", jpeg + "exiforg-sanyo-vpcg250.jpg",
             Patch(46463, "e6905d04c99fdbf0720d10622577c831fb641dff860bb024e6caa8a19491c6eb"
                          "0826097447551624b13a188d1785e368866edc3f95897a85b5b19e2c98975eb8")},
            {"one bit flipped, the rows below 100 levels off", jpeg + "exiforg-sony-d700.jpg", Patch(65993, "3a"), -2},
            // (Random bytes in a 4:1:1 photo whose offset, once put right,
            // leaves the seam behind them reading 18 levels on the output:
            // put right in part, the rows below 31 levels off, the lower
            // part is named.)
            {"32 random bytes, 4:1:1, the offset put right in part", m_made.path() + QStringLiteral("/d700-4x1-opt.jpg"),
             Patch(52302, "0eb41c17d093fafc7eb92bfcaddd6228c65167dd07adb4df39f67be72a171bdf"), -2},
            // (Not where the seam reads a level or so over what a row off
            // shows: a byte changed in a textured photo, the seam 8.9 on the
            // output from the photo's own edges, no row below off.)
            {"a byte changed, the seam behind its offset put right the photo's own", jpeg + "exiforg-sony-d700.jpg",
             Patch(59886, "a8"), -2},
            {"64 zero bytes, the rows below 80 levels off", jpeg + "invalid-image01088.jpg", Zeros(54282, 64), -2},
            // (A changed bit or byte that leaves every code in step, one DC
            // difference changed: nothing in the codes shows it, the seam
            // behind it does. Luminance, or one colour difference offset.)
            {"one bit flipped, every code in step", jpeg + "gps-DSCN0010.jpg", Patch(149714, "83")},
            {"one bit flipped, every code in step, a larger photo", jpeg + "exiforg-fujifilm-dx10.jpg",
             Patch(104100, "13")},
            {"one bit flipped, every code in step, a colour offset", jpeg + "exiforg-ricoh-rdc5300.jpg",
             Patch(47344, "4d")},
            {"one bit flipped, every code in step, textured", jpeg + "gps-DSCN0010.jpg", Patch(48083, "64")},
            {"one bit flipped, every code in step, the lower quarter", jpeg + "exiforg-fujifilm-dx10.jpg",
             Patch(105235, "d4")},
            {"one byte zeroed, every code in step", jpeg + "gps-DSCN0010.jpg", Zeros(117537, 1)},
            // (Random bytes whose codes came back in step at once, their one
            // sign a DC value out of range rows of MCUs below them, where the
            // offset of 8 levels from them on drove a bright stretch beyond
            // the range: the step is sought over the whole scan above.)
            {"16 random bytes, the one sign a DC value out of range far below", jpeg + "orientation-portrait_8.jpg",
             Patch(26135, "07bc728130e9f16f062eb1c4091f5438")},
            // (Bits flipped in AC values, the codes in step: the seams that
            // the whole scan is sought over include the photos' own edges
            // along two rows of MCUs, which are no offset to put right.)
            {"one bit flipped in an AC value, an edge along the MCU rows", jpeg + "exiforg-sony-d700.jpg",
             Patch(59557, "60"), 0},
            {"one bit flipped in an AC value, a small photo's edge", jpeg + "Nikon_D70.jpg", Patch(11061, "73"), 0},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.source << row.damage << row.edgeRow;
    }

    void dcOffsetBehindDamagePutRight()
    {
        QFETCH(QString, source);
        QFETCH(Damage, damage);
        QFETCH(int, edgeRow);
        const QByteArray original = AgTest::ReadAll(source);
        const QImage reference = DjpegPicture(original);
        QVERIFY(!reference.isNull());
        QTemporaryDir work;
        const Pass pass = RunPass(source, damage(original), work.path(), QStringLiteral("Repaired"));
        QVERIFY(pass.ran);
        QVERIFY2(pass.row.status == kRowRepaired, qPrintable(pass.row.reason));
        const QByteArray bytes = AgTest::ReadAll(pass.claimed);
        const QImage out = DjpegPicture(bytes);
        QCOMPARE(out.size(), reference.size());
        const int mcu = McuHeight(original);
        // The levels row Y of the output is off, on the mean.
        auto levelsOff = [&](int y) {
            const uchar* a = reference.constScanLine(y);
            const uchar* b = out.constScanLine(y);
            int64_t sum = 0;
            for (int x = 0; x < reference.width() * 3; ++x)
                sum += std::abs(int(a[x]) - int(b[x]));
            return double(sum) / reference.width() / 3;
        };
        if (edgeRow >= 0) {
            // The damaged row of MCUs aside, no row is off.
            for (int y = edgeRow + 3 * mcu; y < reference.height(); ++y)
                QVERIFY2(levelsOff(y) <= 8, qPrintable(QStringLiteral("row %1 is %2 levels off").arg(y).arg(levelsOff(y))));
            return;
        }
        const QString wrong = StatusAgainstRowsOff(pass.row.reason, reference, out, mcu, DjpegSays(bytes));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        if (edgeRow == -2)
            return;
        // Only the damaged rows are named, and every row from two rows of
        // MCUs below them is within 3 levels of the photo's.
        const QRegularExpressionMatch band =
            QRegularExpression(QStringLiteral("rows \\d+-(\\d+) of")).match(pass.row.reason);
        QVERIFY2(band.hasMatch() && LargestLowerPartSaid(pass.row.reason) <= 0, qPrintable(pass.row.reason));
        for (int y = band.captured(1).toInt() + 1 + 2 * mcu; y < reference.height(); ++y)
            QVERIFY2(levelsOff(y) <= 3, qPrintable(QStringLiteral("row %1 is %2 levels off").arg(y).arg(levelsOff(y))));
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
            } else if (ScanDamageGroups().contains(group)) {
                // The rows from the first that differs on are shifted or in
                // wrong colours: the status names that lower part (a row of
                // MCUs to spare), and says something wherever djpeg warns of
                // the repaired photo.
                int top = 0;
                while (top < out.height()
                       && std::memcmp(out.constScanLine(top), reference.constScanLine(top), size_t(out.width()) * 3)
                              == 0)
                    ++top;
                const int differs = ((out.height() - top) * 100 + out.height() / 2) / out.height();
                const int said = LowerPartSaid(done.reason);
                const QString says = DjpegSays(bytes);
                if (rows < peerRows)
                    fault = QStringLiteral("keeps %1 rows of the photo, the peer %2").arg(rows).arg(peerRows);
                else if (ClaimsNothing(done.reason) && says != QLatin1String("no warning"))
                    fault = QStringLiteral("\"%1\", djpeg on the repaired photo: %2")
                                .arg(done.reason.isEmpty() ? QStringLiteral("Repaired") : done.reason, says);
                // (No damage found: the damaged file given back as it was.)
                else if (!done.reason.isEmpty() && ClaimsNothing(done.reason) && bytes != damaged)
                    fault = QStringLiteral("says \"%1\", its output is not the file as it was").arg(done.reason);
                else if (said > 0 && (said < differs - 4 || said > differs + 2))
                    fault = QStringLiteral("says \"%1\", the lower %2 % differs from the photo")
                                .arg(done.reason)
                                .arg(differs);
                else if (said == 0 && !ClaimsNothing(done.reason)) {
                    // A band of rows of MCUs: every row that differs inside it.
                    const QRegularExpressionMatch band =
                        QRegularExpression(QStringLiteral("rows (\\d+)-(\\d+) of")).match(done.reason);
                    int last = out.height() - 1;
                    while (
                        last > top
                        && std::memcmp(out.constScanLine(last), reference.constScanLine(last), size_t(out.width()) * 3)
                               == 0)
                        --last;
                    if (!band.hasMatch() || top < band.captured(1).toInt() - 1 || last > band.captured(2).toInt() + 1)
                        fault = QStringLiteral("says \"%1\", rows %2-%3 differ from the photo")
                                    .arg(done.reason)
                                    .arg(top)
                                    .arg(last);
                }
                if (fault.isEmpty())
                    right = rows == reference.height() ? &tally.equal : &tally.keeps;
            } else if (LossWords().contains(group)) {
                // Not the whole photo: at least as close to it as the peer
                // shows the damaged file, with every row the peer keeps, and
                // the status names what is lost; the repaired file decodes
                // without a warning where the damage was a lost table.
                const double psnr = Psnr(reference, out);
                const double peerPsnr = peer.size() == reference.size() ? Psnr(reference, peer) : 0;
                const QString says = DjpegSays(bytes);
                if (psnr + 0.5 < peerPsnr)
                    fault = QStringLiteral("%1 dB from the photo, the peer %2 dB")
                                .arg(psnr, 0, 'f', 1)
                                .arg(peerPsnr, 0, 'f', 1);
                else if (rows < peerRows)
                    fault = QStringLiteral("keeps %1 rows of the photo, the peer %2").arg(rows).arg(peerRows);
                else if (!done.reason.contains(LossWords()[group]))
                    fault = QStringLiteral("\"Repaired: %1\" at %2 dB, not saying what is lost")
                                .arg(done.reason)
                                .arg(psnr, 0, 'f', 1);
                else if (group.contains(QLatin1String("DHT")) && says != QLatin1String("no warning"))
                    fault = QStringLiteral("djpeg on the repaired photo: %1").arg(says);
                else
                    fault = LossSaidAsItIs(done.reason, reference, out);
                if (fault.isEmpty())
                    right = psnr > 30 ? &tally.close : &tally.keeps;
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
            if (fault.isEmpty() && kind == Kind::Jpeg && lost >= 5 && ClaimsNothing(done.reason))
                fault = QStringLiteral("\"Repaired\", while its lower %1 % is grey").arg(lost);
            else if (fault.isEmpty() && kind == Kind::Jpeg && !done.reason.isEmpty()
                     && (LowerPercentSaid(done.reason) < lost - 2 || LowerPercentSaid(done.reason) > differs + 2))
                fault = QStringLiteral("says its lower %1 % is lost; %2 % is grey, %3 % differs from the photo")
                            .arg(LowerPercentSaid(done.reason))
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
            // A picture whose tiles decode, but not as they were (its coded
            // data damaged), is said to be damaged; one that decodes as it
            // was is not.
            if (kind == Kind::Heic && fault.isEmpty()) {
                static QHash<QString, QByteArrayList> originalAuxiliary;
                if (!originalAuxiliary.contains(source))
                    HeifParts(source, &originalAuxiliary[source]);
                const QByteArrayList& pictures = originalAuxiliary[source];
                QByteArrayList kept;
                HeifParts(claimed, &kept);
                for (const QByteArray& picture : kept) {
                    const QString name = picture.startsWith("HDR gain map") ? QStringLiteral("HDR gain map")
                                                                            : QStringLiteral("auxiliary picture");
                    const bool said = done.reason.contains(name + QStringLiteral(" is damaged"));
                    if (pictures.contains(picture) == said && fault.isEmpty())
                        fault =
                            said
                                ? QStringLiteral("its %1 is whole, the status says damaged (%2)").arg(name, done.reason)
                                : QStringLiteral("its %1 is not as it was, the status does not say so (%2)")
                                      .arg(name, done.reason);
                }
                const bool said = done.reason.contains(QLatin1String("its picture is damaged"));
                if (fault.isEmpty() && (rows == reference.height()) == said)
                    fault = said ? QStringLiteral("the picture is whole, the status says damaged (%1)").arg(done.reason)
                                 : QStringLiteral("%1 rows of the picture differ, the status does not say so (%2)")
                                       .arg(reference.height() - rows)
                                       .arg(done.reason);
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
                fault =
                    QStringLiteral("the second picture is lost, and the status does not say so (%1)").arg(done.reason);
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
        // Nor is the picture lost where the photo's scan data is left whole
        // (its header lost): the repair with a sample can rebuild it.
        if (fault.isEmpty() && !repaired && kind == Kind::Jpeg && done.reason.contains(QLatin1String("picture is lost"))
            && ScanStart(original) > 0 && damaged.contains(original.mid(ScanStart(original))))
            fault = QStringLiteral("refused (%1), though its scan data is whole").arg(done.reason);
        // A status that says a thumbnail is what is left has saved it.
        if (fault.isEmpty() && !repaired && thumbnails.isEmpty()
            && done.reason.contains(QLatin1String("left but its thumbnail")))
            fault = QStringLiteral("the status names a thumbnail that is not saved (%1)").arg(done.reason);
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
        if (LossWords().contains(group) || ScanDamageGroups().contains(group)) {
            QString psnr = QStringLiteral("-");
            if (repaired) {
                const QImage out = DjpegPicture(AgTest::ReadAll(claimed));
                if (out.size() == reference.size())
                    psnr = QString::number(Psnr(reference, out), 'f', 1);
            }
            LossLines() << QStringLiteral("%1 | %2 | %3 dB | djpeg %4 dB, %5")
                               .arg(QString(QFileInfo(source).fileName() + QLatin1String(": ") + group), -80)
                               .arg(repaired ? (done.reason.isEmpty() ? QStringLiteral("Repaired")
                                                                      : QStringLiteral("Repaired: ") + done.reason)
                                             : QStringLiteral("Not repaired: ") + done.reason)
                               .arg(psnr)
                               .arg(peer.size() == reference.size() ? QString::number(Psnr(reference, peer), 'f', 1)
                                                                    : QStringLiteral("-"))
                               .arg(DjpegSays(damaged));
        }
        if (!fault.isEmpty()) {
            ++tally.faults;
            tally.faultCases << QStringLiteral("%1: %2").arg(QFileInfo(source).fileName(), fault);
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A photo with a multi-picture index whose header damage the normal pass
    // refuses, repaired again with the camera's photo as the sample: the
    // photo's own pixels come back, and its second picture is behind it as
    // the index that survives says, saved on its own where the index is
    // lost, or named in the status where the picture itself is.
    void multiPicturePhotosRepairedWithSample_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Damage>("damage");
        const QString mpf = AgTest::FixtureDir() + QStringLiteral("/photo-jpeg-mpf/");
        const QVector<std::pair<const char*, Damage>> damages = {
            {"DQT segments zeroed", ZeroSegment(0xDB, -1)},
            {"header zeroed up to the scan", [](const QByteArray& d) { return ZeroHead(ScanStart(d))(d); }},
            {"DQT segments zeroed, second picture cut",
             [](const QByteArray& d) { return ZeroSegment(0xDB, -1)(d).left(d.size() - 2000); }},
        };
        for (const auto& [group, damage] : damages)
            for (const char* name : {"gainmap-mpf.jpg", "stereo-mpf.jpg", "stereo-noexif-mpf.jpg"})
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(group), QLatin1String(name))))
                    << mpf + QLatin1String(name) << damage;
    }

    void multiPicturePhotosRepairedWithSample()
    {
        QFETCH(QString, source);
        QFETCH(Damage, damage);
        const QByteArray original = AgTest::ReadAll(source);
        const QByteArray damaged = damage(original);
        QTemporaryDir work, again;
        const Pass normal = RunPass(source, damaged, work.path(), QStringLiteral("Repaired"));
        QVERIFY(normal.ran);
        QVERIFY2(normal.row.status != kRowRepaired, "the normal pass repairs this damage: no sample is asked for");
        const QString camera = AgTest::TestDataDir() + QStringLiteral("/jpeg/gps-DSCN0010.jpg");
        const Pass pass = RunPass(source, damaged, again.path(), QStringLiteral("Repaired"), camera);
        QVERIFY(pass.ran);
        QCOMPARE(pass.row.status, kRowRepaired);
        const QImage reference = DjpegPicture(original);
        QCOMPARE(EqualRows(reference, DjpegPicture(AgTest::ReadAll(pass.claimed))), reference.height());
        const QByteArray second = Exiftool("MPImage2", source);
        QVERIFY(!second.isEmpty());
        bool saved = false;
        for (const QString& o : pass.outputs)
            saved = saved || (o != pass.claimed && AgTest::ReadAll(o) == second);
        if (!damaged.contains(second)) {
            QVERIFY2(pass.row.reason.endsWith(QLatin1String("is damaged or lost")), qPrintable(pass.row.reason));
        } else if (damaged.contains(QByteArray("MPF\0MM\0*", 8))) {
            QCOMPARE(Exiftool("MPImage2", pass.claimed), second);
            // (What the sample gave is named, and nothing else.)
            QVERIFY2(pass.row.reason.startsWith(QLatin1String("taken from the sample: "))
                         && !pass.row.reason.contains(QLatin1Char(';')),
                     qPrintable(pass.row.reason));
        } else {
            QVERIFY2(saved, "the whole second picture is not saved on its own");
            QVERIFY2(pass.row.reason.contains(QLatin1String("saved on its own")), qPrintable(pass.row.reason));
        }
    }

    // A photo of more than 25 megapixels, whose decoded picture is measured
    // at an eighth of its size: 512 bytes zeroed in the middle of its scan
    // are named as the lower half lost, as in a smaller photo; undamaged it
    // reads a plain "Repaired".
    void largePhotoScanDamageNamed()
    {
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg/gps-DSCN0010.jpg");
        const AgTest::ProcessResult pnm =
            AgTest::Run(QStringLiteral("convert"),
                        {shared, QStringLiteral("-resize"), QStringLiteral("6400x4800!"), QStringLiteral("ppm:-")});
        QCOMPARE(pnm.exitCode, 0);
        const AgTest::ProcessResult jpeg =
            AgTest::Run(QStringLiteral("cjpeg"), {QStringLiteral("-quality"), QStringLiteral("85")}, 120000, pnm.out);
        QCOMPARE(jpeg.exitCode, 0);
        const QString source = m_made.path() + QStringLiteral("/large.jpg");
        QVERIFY(AgTest::WriteAll(source, jpeg.out));
        QTemporaryDir work, again;
        const Pass whole = RunPass(source, jpeg.out, work.path(), QStringLiteral("Repaired"));
        QVERIFY(whole.ran);
        QCOMPARE(whole.row.status, kRowRepaired);
        QCOMPARE(whole.row.reason, QString::fromLatin1(kNoDamageFoundReason));
        const Pass damaged =
            RunPass(source, InScanMiddle(512, false)(jpeg.out), again.path(), QStringLiteral("Repaired"));
        QVERIFY(damaged.ran);
        QCOMPARE(damaged.row.status, kRowRepaired);
        const int said = LowerPartSaid(damaged.row.reason);
        QVERIFY2(said >= 45 && said <= 56, qPrintable(damaged.row.reason));
    }

    // A photo whose header is lost, repaired with a sample: the sample's
    // frame and tables are checked against the photo's scan. One of the
    // same camera (cjpeg at the same quality, another picture) brings the
    // photo back; one of another quality or size is refused, not a
    // scrambled or over-contrasted picture under "Repaired"; a wipe that
    // ends inside the scan header leaves the data whole, one that ends a
    // few bytes into the data loses its start, and the status says so. A
    // sample turned sideways (as many MCUs as the photo: its data fills the
    // frame), or of another quality where the start of the data is lost too,
    // is refused as one that does not fit the photo; so is a camera's
    // portrait photo for its landscape one.
    void samplesCheckedAgainstThePhotosScan_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<Damage>("damage");
        // "whole", "refused", "does not fit" (with ": WORDS", the words its reason holds), or the words the
        // status holds
        QTest::addColumn<QString>("outcome");
        // (The segments are found in the undamaged photo: once its tables
        // are zeroed, the chain of segment lengths no longer leads on.)
        auto tablesAndFrame = [](const QByteArray& d) {
            QByteArray out = d;
            for (const Segment& s : HeaderSegments(d))
                if (s.marker == 0xC0 || s.marker == 0xC4 || s.marker == 0xDB)
                    std::fill(out.begin() + s.offset, out.begin() + s.offset + s.size, '\0');
            return out;
        };
        auto wipeTo = [](int past) { return [past](const QByteArray& d) { return ZeroHead(ScanStart(d) + past)(d); }; };
        const QString made = m_made.path() + QLatin1Char('/');
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        const struct {
            const char* name;
            const char* sample;
            Damage damage;
            const char* outcome;
            const char* photo = nullptr; // of the test data; else cjpeg's at quality 90
        } rows[] = {
            {"tables and frame zeroed, the same camera's sample", "sample-q90.jpg", tablesAndFrame, "whole"},
            {"tables and frame zeroed, a sample of another quality", "sample-q70.jpg", tablesAndFrame, "refused"},
            {"tables and frame zeroed, a smaller sample", "sample-smaller.jpg", tablesAndFrame, "refused"},
            {"tables and frame zeroed, a larger sample", "sample-larger.jpg", tablesAndFrame, "refused"},
            {"wiped to 5 bytes before the scan data", "sample-q90.jpg", wipeTo(-5), "whole"},
            {"wiped to 1 byte into the scan data", "sample-q90.jpg", wipeTo(1), "the start of its scan data is lost"},
            {"wiped to 13 bytes into the scan data", "sample-q90.jpg", wipeTo(13),
             "the start of its scan data is lost"},
            {"wiped to 40 bytes into the scan data", "sample-q90.jpg", wipeTo(40),
             "the start of its scan data is lost"},
            {"wiped to 1 byte into the scan data, a smaller sample", "sample-smaller.jpg", wipeTo(1), "refused"},
            {"first 4 KiB zeroed, the same camera's sample", "sample-q90.jpg", ZeroHead(4096),
             "the start of its scan data is lost"},
            {"first 4 KiB zeroed, a sample of another quality", "sample-q70.jpg", ZeroHead(4096), "does not fit"},
            {"wiped to 40 bytes into the scan data, a sample of another quality", "sample-q70.jpg", wipeTo(40),
             "does not fit"},
            {"first 4 KiB zeroed, a sample turned sideways", "sample-sideways.jpg", ZeroHead(4096),
             "does not fit: scrambled"},
            {"frame header zeroed, a sample turned sideways", "sample-sideways.jpg", ZeroSegment(0xC0, -1),
             "does not fit: scrambled"},
            {"tables and frame zeroed, a sample turned sideways", "sample-sideways.jpg", tablesAndFrame,
             "does not fit: scrambled"},
            {"camera photo, frame header zeroed, its portrait photo", "orientation-landscape_6.jpg",
             ZeroSegment(0xC0, -1), "does not fit: scrambled", "orientation-portrait_8.jpg"},
            {"camera photo, first 4 KiB zeroed, its portrait photo", "orientation-landscape_6.jpg", ZeroHead(4096),
             "does not fit: scrambled", "orientation-portrait_8.jpg"},
            {"camera photo, frame header zeroed, a sample of its shape", "orientation-portrait_8.jpg",
             ZeroSegment(0xC0, -1), "whole", "orientation-portrait_8.jpg"},
            // (Its own tables survive behind the wiped start, and are taken
            // for the sample's, cjpeg's at quality 90; so does its XMP
            // segment behind its frame, which comes along. The start of
            // its EXIF block is lost, and named.)
            {"camera photo, first 4 KiB and frame header zeroed, a sample of its size", "cjpeg-2x1.jpg",
             [](const QByteArray& d) { return ZeroHead(4096)(ZeroSegment(0xC0, -1)(d)); }, "whole", "gps-DSCN0010.jpg"},
            // A sample of a higher quality, or with other tables (not scaled
            // from the photo's alike): the colours stay within 0-255, but the
            // steps between the blocks no longer follow the detail inside
            // them. The camera's own tables on another picture fit.
            {"tables and frame zeroed, a sample of a higher quality", "sample-q95.jpg", tablesAndFrame,
             "does not fit: quantization tables"},
            {"first 4 KiB zeroed, a sample of a higher quality", "sample-q95.jpg", ZeroHead(4096),
             "does not fit: quantization tables"},
            {"camera photo, first 16 KiB zeroed, the camera's sample", "camera-sample.jpg", ZeroHead(16384),
             "the start of its scan data is lost", "gps-DSCN0010.jpg"},
            {"camera photo, first 16 KiB zeroed, a sample with other tables", "camera-sample-other-tables.jpg",
             ZeroHead(16384), "does not fit: quantization tables", "gps-DSCN0010.jpg"},
            {"camera photo, first 16 KiB zeroed, a sample of a higher quality", "camera-sample-q95.jpg",
             ZeroHead(16384), "does not fit: quantization tables", "gps-DSCN0010.jpg"},
            {"camera photo, tables and frame zeroed, the camera's sample", "camera-sample.jpg", tablesAndFrame, "whole",
             "gps-DSCN0010.jpg"},
            {"camera photo, tables and frame zeroed, a sample with other tables", "camera-sample-other-tables.jpg",
             tablesAndFrame, "does not fit: quantization tables", "gps-DSCN0010.jpg"},
            // (Only the thumbnail's header is left in its EXIF block, which comes along.)
            {"camera photo, tables, frame and scan header zeroed, the camera's sample", "exiforg-canon-ixus.jpg",
             ZeroTablesToScanData, "whole", "exiforg-canon-ixus.jpg"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << (row.photo ? shared + QLatin1String(row.photo)
                                                  : made + QStringLiteral("cjpeg-q90.jpg"))
                                    << (QFileInfo::exists(made + QLatin1String(row.sample)) ? made : shared)
                                           + QLatin1String(row.sample)
                                    << row.damage << QString::fromLatin1(row.outcome);
    }

    void samplesCheckedAgainstThePhotosScan()
    {
        QFETCH(QString, photo);
        QFETCH(QString, sample);
        QFETCH(Damage, damage);
        QFETCH(QString, outcome);
        const QString& source = photo;
        const QByteArray original = AgTest::ReadAll(source);
        const QByteArray damaged = damage(original);
        QTemporaryDir work;
        const Pass pass = RunPass(source, damaged, work.path(), QStringLiteral("Repaired"), sample);
        QVERIFY(pass.ran);
        const QImage reference = DjpegPicture(original);
        const QImage out = pass.claimed.isEmpty() ? QImage() : DjpegPicture(AgTest::ReadAll(pass.claimed));
        const bool repaired = pass.row.status == kRowRepaired;
        QString fault;
        Tally& tally = Tallies()[QStringLiteral("JPEG repair with a sample, checked")];
        const bool misfit = outcome.startsWith(QLatin1String("does not fit"));
        if (outcome == QLatin1String("refused") || misfit) {
            if (repaired)
                fault = QStringLiteral("\"Repaired: %1\" with a sample that does not fit, %2 rows of the photo")
                            .arg(pass.row.reason)
                            .arg(EqualRows(reference, out));
            else if (pass.row.reason.isEmpty())
                fault = QStringLiteral("refused without a reason");
            else if (misfit && !pass.row.reason.startsWith(QLatin1String("the sample does not fit this photo: ")))
                fault = QStringLiteral("refused (%1), not as a sample that does not fit").arg(pass.row.reason);
            else if (misfit && outcome.contains(QLatin1Char(':'))
                     && !pass.row.reason.contains(outcome.section(QStringLiteral(": "), 1)))
                fault = QStringLiteral("refused (%1), not saying %2")
                            .arg(pass.row.reason, outcome.section(QStringLiteral(": "), 1));
        } else if (!repaired) {
            fault = QStringLiteral("refused (%1)").arg(pass.row.reason);
        } else if (outcome == QLatin1String("whole")) {
            // A whole photo may only say which of its header's parts the
            // sample gave, and that its EXIF data is lost where the damage
            // hit its EXIF segment (and only there).
            const Segment exif = ExifSegment(original);
            const bool exifHit = exif.offset >= 0 && !damaged.contains(original.mid(exif.offset, exif.size));
            const QString exifLost = QStringLiteral("its EXIF data is damaged or lost");
            QString fromSample = pass.row.reason;
            if (exifHit && fromSample.endsWith(exifLost))
                fromSample.chop(exifLost.size() + (fromSample.size() > exifLost.size() ? 2 : 0));
            const bool onlyFromSample =
                exifHit == pass.row.reason.endsWith(exifLost)
                && (fromSample.isEmpty()
                    || (fromSample.startsWith(QLatin1String("taken from the sample: "))
                        && !fromSample.contains(QLatin1Char(';'))));
            // And every APPn segment of the photo (its EXIF and XMP data)
            // that the damage left whole comes along.
            const QByteArray written = pass.claimed.isEmpty() ? QByteArray() : AgTest::ReadAll(pass.claimed);
            QStringList leftOut;
            for (const Segment& seg : HeaderSegments(original))
                if (seg.marker >= 0xE0 && seg.marker <= 0xEF && damaged.contains(original.mid(seg.offset, seg.size))
                    && !written.contains(original.mid(seg.offset + 4, seg.size - 4)))
                    leftOut << QStringLiteral("APP%1 at %2").arg(seg.marker - 0xE0).arg(seg.offset);
            if (EqualRows(reference, out) != reference.height() || !onlyFromSample)
                fault = QStringLiteral("\"Repaired: %1\", %2 of %3 rows equal to the photo's")
                            .arg(pass.row.reason)
                            .arg(EqualRows(reference, out))
                            .arg(reference.height());
            else if (!leftOut.isEmpty())
                fault = QStringLiteral("the photo's whole segments are left out: ") + leftOut.join(QStringLiteral(", "));
        } else if (!pass.row.reason.contains(outcome)) {
            fault = QStringLiteral("\"Repaired: %1\", not saying %2").arg(pass.row.reason, outcome);
        }
        if (!fault.isEmpty()) {
            ++tally.wrong;
            ++tally.faults;
            tally.faultCases << QStringLiteral("%1: %2").arg(QFileInfo(sample).fileName(), fault);
        } else if (repaired) {
            ++(EqualRows(reference, out) == reference.height() ? tally.equal : tally.keeps);
        } else {
            ++tally.refused;
            tally.refusals << QStringLiteral("%1: %2").arg(QFileInfo(sample).fileName(), pass.row.reason);
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A few bytes changed inside the DC scan of a progressive photo, or the
    // scan of a sequential one, whose codes fall back into step: the data
    // decodes to its end, every DC value behind the damage offset by the
    // same amount (the lower part too bright, too dark or in wrong colours).
    // The status says which lower part it is; the photos undamaged say that
    // no damage was found. The photos are the shared test data's made
    // progressive by cjpeg (the sampling and quality given) and jpegtran, or
    // as the camera stored them (no tool); the bytes changed are counted
    // from the start of the first scan's data.
    void offsetDcValuesNamed_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QVector<QPair<int, int>>>("changes"); // offset in the scan's data, new byte
        QTest::addColumn<bool>("shown"); // the rows below the step are off by what a viewer sees
        const QStringList cjpeg444 = {"-quality", "90", "-progressive", "-sample", "1x1"};
        const QStringList cjpeg420 = {"-quality", "90", "-progressive", "-sample", "2x2"};
        const QStringList cjpeg75 = {"-quality", "75", "-progressive"};
        const QStringList jpegtran = {"-copy", "all", "-progressive"};
        const struct {
            const char *name, *photo, *tool;
            QStringList args;
            QVector<QPair<int, int>> changes;
            bool shown = true;
        } rows[] = {
            {"4:4:4, one byte", "exiforg-nikon-e950.jpg", "cjpeg", cjpeg444, {{9081, 0x83}}},
            {"4:4:4, one byte, the lower half", "gps-DSCN0010.jpg", "cjpeg", cjpeg444, {{5810, 0x1D}}},
            {"4:4:4, two bytes", "exiforg-kodak-dc210.jpg", "cjpeg", cjpeg444, {{5908, 0x25}, {8738, 0x87}}},
            {"4:2:0 at quality 75, two bytes",
             "exiforg-sanyo-vpcg250.jpg",
             "cjpeg",
             cjpeg75,
             {{2149, 0x61}, {3100, 0xCD}}},
            {"4:2:0 by jpegtran, two bytes",
             "exiforg-sony-d700.jpg",
             "jpegtran",
             jpegtran,
             {{2390, 0x82}, {2712, 0xF0}}},
            // (Steps that the DC values alone do not show clear of the texture;
            // the decoded pixels do.)
            {"4:2:0 at quality 75, one byte", "exiforg-nikon-e950.jpg", "cjpeg", cjpeg75, {{3982, 0x36}}},
            {"4:2:0 at quality 75, two bytes, the lower half",
             "gps-DSCN0010.jpg",
             "cjpeg",
             cjpeg75,
             {{2570, 0x09}, {3936, 0x57}}},
            {"4:2:0 by jpegtran, four bytes",
             "exiforg-kodak-dc210.jpg",
             "jpegtran",
             jpegtran,
             {{1982, 0xDF}, {2841, 0xE8}, {2966, 0x41}, {3154, 0x22}}},
            {"4:4:4, one byte, a small photo", "invalid-image00971.jpg", "cjpeg", cjpeg444, {{1835, 0x31}}},
            {"4:4:4, seven bytes",
             "exiforg-sony-cybershot.jpg",
             "cjpeg",
             cjpeg444,
             {{670, 0x7C}, {737, 0xB5}, {2825, 0xBB}, {3497, 0xAA}, {5156, 0x3D}, {5518, 0x71}, {5837, 0x89}}},
            {"grey, one byte",
             "invalid-image01088.jpg",
             "cjpeg",
             {"-quality", "90", "-progressive", "-grayscale"},
             {{105, 0x5B}}},
            // (A bit of a DC difference flipped, every code in step: the
            // colours step along a row of MCUs by under what a viewer sees,
            // the rows below 4 to 6 levels off. Nothing is named lost.)
            {"4:2:0, one bit, the rows below 6 levels off", "exiforg-olympus-c960.jpg", "cjpeg", cjpeg420,
             {{1146, 0x25}}, false},
            {"4:2:0, one bit, a small photo's rows 6 levels off", "invalid-image00971.jpg", "cjpeg", cjpeg420,
             {{2087, 0xF4}}, false},
            {"4:2:0, one bit, the rows below 4 levels off", "exiforg-sony-cybershot.jpg", "cjpeg", cjpeg420,
             {{284, 0x17}}, false},
            // (A restart marker of the first scan whose number alone
            // changed, 4 places from the one due: a decoder reads on in
            // place, the photo as it was.)
            {"4:4:4 with restart intervals, a marker's number changed", "invalid-image00971.jpg", "cjpeg",
             {"-sample", "1x1", "-quality", "70", "-progressive", "-restart", "2"}, {{180, 0xD4}}, false},
            // (Sequential, 32 random bytes whose codes fell back into step
            // at once: the step they leave is more than is put right, and
            // the seam a row of MCUs above it, measured against the step,
            // shows half of it the other way, which is no offset either.)
            {"4:1:1, 32 random bytes, the codes in step",
             "invalid-image01088.jpg",
             "cjpeg",
             {"-sample", "4x1", "-quality", "85", "-optimize"},
             BytesAt(1331, "6cb1ba9e2ab731f49ad6842bf5ce5a29874d97886538a24fb6891ff5c6a0c8ba")},
            // (A textured picture whose codes showed nothing: the column
            // where the step begins is not where the jumps' running sum
            // puts it. Where the seam shows the offset clearly, it is put
            // right instead: dcOffsetBehindDamagePutRight.)
            {"as stored, one bit, a second", "exiforg-sony-d700.jpg", "", {}, {{24626, 0xD4}}},
            {"undamaged as stored", "gps-DSCN0010.jpg", "", {}, {}},
            {"undamaged as stored, a second", "exiforg-sony-d700.jpg", "", {}, {}},
            {"undamaged as stored, a third", "exiforg-fujifilm-dx10.jpg", "", {}, {}},
            // (Logos on white, their edges on the boundaries of blocks.)
            {"undamaged as stored, a graphic", "invalid-image01088.jpg", "", {}, {}},
            {"undamaged 4:4:4", "exiforg-nikon-e950.jpg", "cjpeg", cjpeg444, {}},
            {"undamaged 4:4:4, a second", "exiforg-kodak-dc210.jpg", "cjpeg", cjpeg444, {}},
            {"undamaged 4:2:0 at quality 75", "exiforg-sanyo-vpcg250.jpg", "cjpeg", cjpeg75, {}},
            {"undamaged 4:2:2",
             "exiforg-sanyo-vpcg250.jpg",
             "cjpeg",
             {"-quality", "90", "-progressive", "-sample", "2x1"},
             {}},
            {"undamaged 4:2:0 by jpegtran", "exiforg-sony-d700.jpg", "jpegtran", jpegtran, {}},
            {"undamaged grey", "gps-DSCN0010.jpg", "cjpeg", {"-quality", "90", "-progressive", "-grayscale"}, {}},
            // (Flat parts of the picture coded as long runs of zero bytes.)
            {"undamaged with restart intervals",
             "invalid-image01088.jpg",
             "cjpeg",
             {"-quality", "90", "-progressive", "-restart", "4"},
             {}},
            {"undamaged with restart intervals by jpegtran",
             "invalid-image01088.jpg",
             "jpegtran",
             {"-copy", "all", "-progressive", "-restart", "2"},
             {}},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.photo) << QString::fromLatin1(r.tool) << r.args << r.changes
                                  << r.shown;
    }

    void offsetDcValuesNamed()
    {
        QFETCH(QString, photo);
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        using Changes = QVector<QPair<int, int>>;
        QFETCH(Changes, changes);
        QFETCH(bool, shown);
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/jpeg/") + photo;
        AgTest::ProcessResult made;
        if (tool.isEmpty()) {
            made.out = AgTest::ReadAll(shared);
            made.exitCode = made.out.isEmpty() ? -1 : 0;
        } else if (tool == QLatin1String("jpegtran")) {
            made = AgTest::Run(tool, args + QStringList{shared});
        } else {
            const AgTest::ProcessResult ppm = AgTest::Run(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), shared});
            QCOMPARE(ppm.exitCode, 0);
            made = AgTest::Run(tool, args, 120000, ppm.out);
        }
        QCOMPARE(made.exitCode, 0);
        const QByteArray original = made.out;
        const QVector<ScanRange> scans = Scans(original);
        QVERIFY(!scans.isEmpty());
        QByteArray damaged = original;
        for (const auto& [at, byte] : changes) {
            QVERIFY(scans[0].data + at < scans[0].end);
            damaged[scans[0].data + at] = char(byte);
        }
        QTemporaryDir work;
        const Pass pass = RunPass(photo, damaged, work.path(), QStringLiteral("Repaired"));
        QVERIFY(pass.ran);
        QCOMPARE(pass.row.status, kRowRepaired);
        QVERIFY(!pass.claimed.isEmpty());
        if (changes.isEmpty()) {
            QCOMPARE(pass.row.reason, QString::fromLatin1(kNoDamageFoundReason));
            return;
        }
        const QByteArray bytes = AgTest::ReadAll(pass.claimed);
        const QImage reference = DjpegPicture(original), out = DjpegPicture(bytes);
        QCOMPARE(out.size(), reference.size());
        if (!shown) {
            // No row is off by what a viewer sees, and none is named.
            QVERIFY2(ClaimsNothing(pass.row.reason), qPrintable(pass.row.reason));
            const QString wrong = StatusAgainstRowsOff(pass.row.reason, reference, out, McuHeight(original), DjpegSays(bytes));
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            return;
        }
        // Visibly not the photo, and the status says where.
        QVERIFY2(Psnr(reference, out) < 30, qPrintable(QString::number(Psnr(reference, out))));
        QVERIFY2(pass.row.reason.contains(QRegularExpression(QStringLiteral("^the lower \\d+ % is in wrong colours$"))),
                 qPrintable(pass.row.reason));
        const QString said = LossSaidAsItIs(pass.row.reason, reference, out);
        QVERIFY2(said.isEmpty(), qPrintable(said));
    }

    // The photo's own header segments: an undamaged photo comes back as it
    // is stored, byte for byte, whatever APPn segments it holds (JFIF with
    // its resolution and a thumbnail, picture information, FlashPix data, a
    // maker's records); an EXIF or XMP segment whose length is damaged comes
    // back whole; an ICC profile with a chunk lost is named. Repaired with a
    // sample, a photo keeps its own EXIF and XMP data, not the sample's. A
    // whole photo glued behind the photo is saved on its own. Every tag that
    // exiftool reads from the damaged file (from the original, where the
    // damage only hides them from a reader) is in the repair, and its pixels
    // are the photo's. The tally is printed at the end of the run.
    void ownSegmentsKept_data()
    {
        QTest::addColumn<QString>("source"); // the undamaged photo
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("sample"); // the repair with this sample; empty: the normal pass
        QTest::addColumn<bool>("equal");     // the repair is the undamaged photo, byte for byte
        QTest::addColumn<QString>("words");  // the status, "" for a plain "Repaired"
        QTest::addColumn<QByteArray>("thumbnail"); // a thumbnail saved byte for byte besides the photo, or none

        const QString jpeg = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        auto segment = [](uint8_t marker, const QByteArray& payload) {
            const int length = int(payload.size()) + 2;
            return QByteArray("\xFF", 1) + char(marker) + char(length >> 8) + char(length & 0xFF) + payload;
        };
        auto behind = [](const QByteArray& d, uint8_t marker, const QByteArray& add) {
            for (const Segment& s : HeaderSegments(d))
                if (s.marker == marker)
                    return d.left(s.offset + s.size) + add + d.mid(s.offset + s.size);
            return d.left(2) + add + d.mid(2);
        };
        // A camera photo given the segments other makers write: a JFIF
        // segment of 300 dpi and a JFXX thumbnail, a CIFF record in APP0,
        // APP3 metadata, GoPro's APP6, Apple's APP10 and APP12 picture
        // information.
        const QByteArray camera = AgTest::ReadAll(jpeg + QStringLiteral("gps-DSCN0010.jpg"));
        const QByteArray small = AgTest::ReadAll(jpeg + QStringLiteral("exiftool-Casio.jpg"));
        const QByteArray thumbnail = small.left(2) + small.mid(HeaderSegments(small).value(0).size + 2);
        const QByteArray others = segment(0xE0, QByteArray("JFIF\0\x01\x02\x01\x01\x2C\x01\x2C\0\0", 14))
                                  + segment(0xE0, QByteArray("JFXX\0\x10", 6) + thumbnail)
                                  + segment(0xE0, QByteArray("\x1A\0II\x1A\0\0\0HEAPJPGM", 16) + QByteArray(40, '\0'));
        const QByteArray makers = segment(0xE3, QByteArray("META\0\0MM\0*\0\0\0\x08\0\0\0\0\0\0", 20))
                                  + segment(0xE6, QByteArray("GoPro\0HERO7 Black\0", 18) + QByteArray(32, '\x5A'))
                                  + segment(0xEA, QByteArray("AROT\0\0\0\0\0\x10", 10) + QByteArray(32, '\x11'))
                                  + segment(0xEC, QByteArray("Ducky\0\x01\0\x04\0\0\0\x50\0\0", 15));
        const QString segments = m_made.path() + QStringLiteral("/segments.jpg");
        QVERIFY(AgTest::WriteAll(segments, behind(camera.left(2) + others + camera.mid(2), 0xE1, makers)));
        // A photo whose ICC profile lies in four chunks.
        const QByteArray canon = AgTest::ReadAll(jpeg + QStringLiteral("Canon_40D.jpg"));
        QByteArray profile, rest = canon.left(2);
        int iccAt = -1;
        for (const Segment& s : HeaderSegments(canon)) {
            if (s.marker == 0xE2 && canon.mid(s.offset + 4, 12) == QByteArray("ICC_PROFILE\0", 12)) {
                profile += canon.mid(s.offset + 18, s.size - 18);
                iccAt = rest.size();
            } else if (s.marker != 0xDA) {
                rest += canon.mid(s.offset, s.size);
            } else {
                rest += canon.mid(s.offset);
            }
        }
        QVERIFY(iccAt > 0);
        QByteArray chunks;
        const int chunk = (int(profile.size()) + 3) / 4;
        for (int k = 0; k < 4; ++k)
            chunks +=
                segment(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(k + 1) + char(4) + profile.mid(k * chunk, chunk));
        const QString icc = m_made.path() + QStringLiteral("/icc-chunks.jpg");
        QVERIFY(AgTest::WriteAll(icc, rest.left(iccAt) + chunks + rest.mid(iccAt)));
        // A photo whose XMP data does not fit one segment.
        const QString extended = m_made.path() + QStringLiteral("/own-extended-xmp.jpg");
        {
            const QString text = m_made.path() + QStringLiteral("/own-description.txt");
            QVERIFY(AgTest::WriteAll(text, QByteArray(70000, 'x')));
            QVERIFY(AgTest::WriteAll(extended, canon));
            const AgTest::ProcessResult r =
                AgTest::Run(QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                                         QStringLiteral("-XMP-dc:Description<=") + text, extended});
            QVERIFY2(r.exitCode == 0, r.err.constData());
        }
        // The length of the Nth APP1 segment that opens with NAME changed by DELTA.
        auto appLength = [](uint8_t marker, const char* name, int delta, int nth) {
            return Damage([marker, name, delta, nth](const QByteArray& d) {
                QByteArray out = d;
                int k = 0;
                for (const Segment& s : HeaderSegments(d)) {
                    if (s.marker != marker || !d.mid(s.offset + 4).startsWith(QByteArray(name, int(qstrlen(name)) + 1))
                        || k++ != nth)
                        continue;
                    const int L = (s.size - 2 + delta) & 0xFFFF;
                    out[s.offset + 2] = char(L >> 8);
                    out[s.offset + 3] = char(L & 0xFF);
                    break;
                }
                return out;
            });
        };
        auto app1Length = [appLength](const char* name, int delta, int nth = 0) {
            return appLength(0xE1, name, delta, nth);
        };
        const Damage none = [](const QByteArray& d) { return d; };
        const QString iccLost = QStringLiteral("its ICC profile is damaged or lost");
        // The TIFF header of the EXIF data zeroed: what is left of it is no
        // EXIF data, and is named.
        auto zeroInApp1 = [](const char* name, int at, int bytes) {
            return Damage([name, at, bytes](const QByteArray& d) {
                QByteArray out = d;
                for (const Segment& s : HeaderSegments(d))
                    if (s.marker == 0xE1 && d.mid(s.offset + 4).startsWith(QByteArray(name, int(qstrlen(name)) + 1))) {
                        std::fill(out.begin() + s.offset + at, out.begin() + s.offset + at + bytes, '\0');
                        break;
                    }
                return out;
            });
        };
        const QString glued = QStringLiteral(
            "a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)");
        struct Row {
            QString name, source;
            Damage damage;
            QString sample;
            bool equal;
            QString words;
            QByteArray thumbnail = {};
        };
        QVector<Row> rows = {
            {"undamaged, JFIF, JFXX, CIFF, APP3, APP6, APP10, APP12", segments, none, {}, true, {}},
            {"undamaged, FlashPix APP2", jpeg + "exiftool-Kodak.jpg", none, {}, true, {}},
            {"undamaged, ICC profile in four chunks", icc, none, {}, true, {}},
            {"undamaged, extended XMP", extended, none, {}, true, {}},
            {"ICC chunk 2 of 4 zeroed", icc, ZeroSegment(0xE2, 1), {}, false, iccLost},
            {"ICC chunk 3 of 4 length -6", icc, appLength(0xE2, "ICC_PROFILE", -6, 2), {}, true, {}},
            {"ICC chunk 2 of 4 length +300", icc, appLength(0xE2, "ICC_PROFILE", 300, 1), {}, true, {}},
            {"standard XMP length -6",
             jpeg + "gps-DSCN0010.jpg",
             app1Length("http://ns.adobe.com/xap/1.0/", -6),
             {},
             true,
             {}},
            {"standard XMP length +300",
             jpeg + "Nikon_D70.jpg",
             app1Length("http://ns.adobe.com/xap/1.0/", 300),
             {},
             true,
             {}},
            {"extended XMP length -6", extended, app1Length("http://ns.adobe.com/xmp/extension/", -6), {}, true, {}},
            {"extended XMP second piece length +300",
             extended,
             app1Length("http://ns.adobe.com/xmp/extension/", 300, 1),
             {},
             true,
             {}},
            {"EXIF TIFF header zeroed",
             jpeg + "gps-DSCN0010.jpg",
             zeroInApp1("Exif", 10, 8),
             {},
             false,
             QStringLiteral("its EXIF data is damaged or lost")},
            {"a second photo glued behind",
             jpeg + "gps-DSCN0010.jpg",
             [jpeg](const QByteArray& d) { return d + AgTest::ReadAll(jpeg + QStringLiteral("Canon_40D.jpg")); },
             {},
             true,
             glued},
            {"a second photo with an EXIF thumbnail glued behind",
             jpeg + "gps-DSCN0010.jpg",
             [jpeg](const QByteArray& d) {
                 return d + AgTest::ReadAll(jpeg + QStringLiteral("exiforg-canon-ixus.jpg"));
             },
             {},
             true,
             glued},
            {"two larger photos glued behind",
             jpeg + "Canon_40D.jpg",
             [jpeg](const QByteArray& d) {
                 return d + AgTest::ReadAll(jpeg + QStringLiteral("gps-DSCN0010.jpg"))
                        + AgTest::ReadAll(jpeg + QStringLiteral("Nikon_D70.jpg"));
             },
             {},
             true,
             glued},
        };
        // The EXIF thumbnail's own scan data damaged inside the EXIF segment,
        // which still reads whole: the segment comes back as it is, and the
        // damage is named. (64 bytes zeroed, 20 bytes changed.)
        auto inThumbnailScan = [](int at, int bytes, char with) {
            return Damage([at, bytes, with](const QByteArray& d) {
                QByteArray out = d;
                const int thumbnail = d.indexOf("\xFF\xD8\xFF", 2);
                const int scan = thumbnail < 0 ? -1 : d.indexOf("\xFF\xDA", thumbnail);
                if (scan < 0)
                    return out;
                const int data = scan + 2 + (uint8_t(d[scan + 2]) << 8 | uint8_t(d[scan + 3]));
                for (int k = data + at; k < data + at + bytes; ++k)
                    out[k] = with ? char(d[k] ^ with) : '\0';
                return out;
            });
        };
        const QString thumbnailDamaged = QStringLiteral("its thumbnail is damaged");
        rows.append({QStringLiteral("EXIF thumbnail's scan data 64 bytes zeroed"),
                     jpeg + "gps-DSCN0010.jpg",
                     inThumbnailScan(2000, 64, 0),
                     {},
                     false,
                     thumbnailDamaged});
        rows.append({QStringLiteral("EXIF thumbnail's scan data 20 bytes changed"),
                     jpeg + "gps-DSCN0010.jpg",
                     inThumbnailScan(1500, 20, 0x55),
                     {},
                     false,
                     thumbnailDamaged});
        // A byte (or a maker's few) behind the end marker of an undamaged
        // photo stays there: the photo comes back byte for byte.
        for (const auto& [name, tail] : {std::pair<const char*, QByteArray>{"Canon_40D.jpg", QByteArray(1, '\0')},
                                         {"gps-DSCN0010.jpg", QByteArray("\x41", 1)},
                                         {"orientation-portrait_8.jpg", QByteArray("\xFF\xFF\0\0TRAILER", 11)}}) {
            const QString trailed = m_made.path() + QStringLiteral("/tail-") + QString::fromLatin1(name);
            QVERIFY(AgTest::WriteAll(trailed, AgTest::ReadAll(jpeg + name) + tail));
            rows.append({QStringLiteral("undamaged, bytes behind the end marker"), trailed, none, {}, true, {}});
        }
        // Every photo with a JFIF segment comes back with it.
        for (const char* name : {"Canon_40D.jpg", "Nikon_D70.jpg", "exiforg-nikon-e950.jpg", "exiftool-Pentax.jpg",
                                 "orientation-portrait_8.jpg", "invalid-image01137.jpg"})
            rows.append({QStringLiteral("undamaged, JFIF"), jpeg + name, none, {}, true, {}});
        for (const char* name : {"gps-DSCN0010.jpg", "Canon_40D.jpg", "exiforg-canon-ixus.jpg",
                                 "exiforg-kodak-dc210.jpg", "exiftool-Kodak.jpg", "orientation-portrait_8.jpg"})
            rows.append({QStringLiteral("EXIF length -6"), jpeg + name, app1Length("Exif", -6), {}, true, {}});
        // Progressive photos with a Huffman table in front of each scan
        // (cjpeg's and jpegtran's) come back as they are too.
        for (const char* name : {"cjpeg-progressive.jpg", "jpegtran-progressive.jpg", "cjpeg-progressive-grey.jpg"})
            rows.append({QStringLiteral("undamaged, progressive"),
                         m_made.path() + QLatin1Char('/') + name,
                         none,
                         {},
                         true,
                         {}});
        // A JFIF segment whose length is damaged comes back with the length
        // its fields and thumbnail give (the resolution with it).
        for (const char* name : {"Canon_40D.jpg", "orientation-portrait_8.jpg"})
            for (const int delta : {3, -3})
                rows.append({QStringLiteral("JFIF length %1%2").arg(delta > 0 ? "+" : "").arg(delta),
                             jpeg + name,
                             appLength(0xE0, "JFIF", delta, 0),
                             {},
                             true,
                             {}});
        // Repaired with a sample: another photo of the camera (the photo
        // itself, its EXIF data rewritten: another date and orientation, no
        // place and no thumbnail).
        const QString sample = m_made.path() + QStringLiteral("/own-sample.jpg");
        {
            QVERIFY(AgTest::WriteAll(sample, camera));
            const AgTest::ProcessResult r = AgTest::Run(
                QStringLiteral("exiftool"),
                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-all="),
                 QStringLiteral("-DateTimeOriginal=2001:01:01 00:00:00"), QStringLiteral("-Orientation#=6"), sample});
            QVERIFY2(r.exitCode == 0, r.err.constData());
        }
        // The photo made again by cjpeg at quality 83, and the sample at 95
        // (another quality of the same camera: the photo's own tables are
        // kept where they survive).
        const QString quality95 = m_made.path() + QStringLiteral("/own-sample-q95.jpg");
        {
            const AgTest::ProcessResult ppm = AgTest::Run(
                QStringLiteral("djpeg"), {QStringLiteral("-pnm"), jpeg + QStringLiteral("gps-DSCN0010.jpg")});
            QCOMPARE(ppm.exitCode, 0);
            const AgTest::ProcessResult q95 = AgTest::Run(
                QStringLiteral("cjpeg"), {QStringLiteral("-quality"), QStringLiteral("95")}, 120000, ppm.out);
            QCOMPARE(q95.exitCode, 0);
            QVERIFY(AgTest::WriteAll(quality95, q95.out));
        }
        // (The camera's EXIF thumbnail: the repair with a sample saves it
        // as the normal one does, from the EXIF data kept or lost.)
        const QByteArray cameraThumbnail =
            AgTest::Run(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-ThumbnailImage"),
                                                     jpeg + QStringLiteral("gps-DSCN0010.jpg")})
                .out;
        QVERIFY(cameraThumbnail.startsWith("\xFF\xD8"));
        const QString portrait = jpeg + QStringLiteral("orientation-portrait_8.jpg");
        const QString frameWords = QStringLiteral("taken from the sample: its frame header");
        const Damage frameZeroed = ZeroSegment(0xC0, -1);
        rows.append({QStringLiteral("sample, frame header zeroed"), jpeg + "gps-DSCN0010.jpg", frameZeroed, sample,
                     false, frameWords, cameraThumbnail});
        rows.append(
            {QStringLiteral("sample, frame header zeroed"), portrait, frameZeroed, portrait, false, frameWords});
        rows.append({QStringLiteral("sample of another quality, frame header zeroed"),
                     m_made.path() + QStringLiteral("/cjpeg-q83.jpg"), frameZeroed, quality95, false, frameWords});
        rows.append({QStringLiteral("sample, tables and frame zeroed"), jpeg + "gps-DSCN0010.jpg",
                     [](const QByteArray& d) { return ZeroSegment(0xDB, -1)(ZeroSegment(0xC0, -1)(d)); }, sample, false,
                     QStringLiteral("taken from the sample: its quantization tables, its frame header")});
        // The photo's own EXIF data damaged as well: left out, and named as
        // the normal pass names it; its scan header lost as well: the
        // sample's, named.
        rows.append(
            {QStringLiteral("sample, frame header zeroed, EXIF TIFF header zeroed"), jpeg + "gps-DSCN0010.jpg",
             [frameZeroed, zeroInApp1](const QByteArray& d) { return frameZeroed(zeroInApp1("Exif", 10, 8)(d)); },
             sample, false, frameWords + QStringLiteral("; its EXIF data is damaged or lost")});
        rows.append({QStringLiteral("sample, frame and scan header zeroed"), jpeg + "gps-DSCN0010.jpg",
                     [frameZeroed](const QByteArray& d) { return frameZeroed(ZeroSegment(0xDA, -1)(d)); }, sample,
                     false, frameWords + QStringLiteral(", its scan header")});
        // The Nikon photo given what a photo library adds at real sizes:
        // Photoshop data (its resolution, a copyright flag and address, IPTC
        // keywords, place and caption, and a 6,702-byte thumbnail), its EXIF
        // tags copied into XMP, the Canon photo's ICC profile and a comment.
        const QString tagged = m_made.path() + QStringLiteral("/library.jpg");
        {
            QVERIFY(AgTest::WriteAll(tagged, camera));
            const QString thumb = m_made.path() + QStringLiteral("/library-thumb.jpg");
            const QString profile = m_made.path() + QStringLiteral("/library.icc");
            const AgTest::ProcessResult t = AgTest::Run(
                QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-ThumbnailImage"), tagged});
            const AgTest::ProcessResult i =
                AgTest::Run(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-ICC_Profile"),
                                                         jpeg + QStringLiteral("Canon_40D.jpg")});
            QVERIFY(AgTest::WriteAll(thumb, t.out) && AgTest::WriteAll(profile, i.out));
            const AgTest::ProcessResult r = AgTest::Run(
                QStringLiteral("exiftool"),
                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-XMP:all<all"),
                 QStringLiteral("-PhotoshopThumbnail<=") + thumb, QStringLiteral("-ICC_Profile<=") + profile,
                 QStringLiteral("-Photoshop:XResolution=300"), QStringLiteral("-Photoshop:YResolution=300"),
                 QStringLiteral("-Photoshop:CopyrightFlag=True"),
                 QStringLiteral("-Photoshop:URL=https://example.org/p"), QStringLiteral("-IPTC:Keywords=harbour"),
                 QStringLiteral("-IPTC:City=Turku"),
                 QStringLiteral("-IPTC:Caption-Abstract=Boats in the harbour at dawn"),
                 QStringLiteral("-Comment=Taken from the pier on the first morning of the trip"), tagged});
            QVERIFY2(r.exitCode == 0, r.err.constData());
        }
        // The segment of MARKER that opens with NAME: its payload from AT
        // on (from its end when negative) with BYTES left out of the file
        // (its length kept), or with PATCH written over it.
        auto inSegment = [](uint8_t marker, const char* name, int at, int bytes, const QByteArray& patch) {
            return Damage([marker, name, at, bytes, patch](const QByteArray& d) {
                for (const Segment& s : HeaderSegments(d)) {
                    if (s.marker != marker || !d.mid(s.offset + 4).startsWith(name))
                        continue;
                    const int from = at >= 0 ? s.offset + at : s.offset + s.size + at;
                    QByteArray out = d;
                    return patch.isEmpty() ? out.remove(from, bytes) : out.replace(from, patch.size(), patch);
                }
                return d;
            });
        };
        auto iccCount = [inSegment](uint32_t count) {
            return inSegment(0xE2, "ICC_PROFILE", 4 + 14 + 128, 0,
                             QByteArray(1, char(count >> 24)) + char(count >> 16) + char(count >> 8) + char(count));
        };
        const QByteArray library = AgTest::ReadAll(tagged);
        int xmpSize = 0, secondResource = 0;
        for (const Segment& s : HeaderSegments(library)) {
            if (s.marker == 0xE1 && library.mid(s.offset + 4).startsWith("http://ns.adobe.com/xap/1.0/"))
                xmpSize = s.size;
            if (s.marker == 0xED)
                secondResource = library.indexOf("8BIM", library.indexOf("8BIM", s.offset) + 4) - s.offset;
        }
        QVERIFY(xmpSize > 4000 && secondResource > 0);
        // Inside the ICC chunk, where its first tag's data starts; inside the
        // Photoshop segment, where the first IPTC dataset starts.
        int iccFirstTag = 0, iptcFirstDataset = 0;
        for (const Segment& s : HeaderSegments(library)) {
            const int entry = s.offset + 4 + 14 + 132 + 4; // the first tag's offset
            if (s.marker == 0xE2 && library.mid(s.offset + 4).startsWith("ICC_PROFILE"))
                iccFirstTag = 4 + 14
                              + (uint8_t(library[entry]) << 24 | uint8_t(library[entry + 1]) << 16
                                 | uint8_t(library[entry + 2]) << 8 | uint8_t(library[entry + 3]));
            const int iptc = library.indexOf(QByteArray("8BIM\x04\x04", 6), s.offset);
            if (s.marker == 0xED && iptc > 0) {
                const int name = 1 + uint8_t(library[iptc + 6]);
                iptcFirstDataset = iptc + 6 + name + (name & 1) + 4 - s.offset;
            }
        }
        QVERIFY(iccFirstTag > 132 && iptcFirstDataset > 0);
        const QString photoshopLost = QStringLiteral("its Photoshop data is damaged or lost");
        rows.append(
            {QStringLiteral("undamaged, Photoshop data, XMP, ICC profile, comment"), tagged, none, {}, true, {}});
        for (const int delta : {100, -100})
            rows.append({QStringLiteral("Photoshop length %1%2").arg(delta > 0 ? "+" : "").arg(delta),
                         tagged,
                         appLength(0xED, "Photoshop 3.0", delta, 0),
                         {},
                         true,
                         {}});
        // (What a reader takes of the resources in front of the damaged one is kept.)
        rows.append({QStringLiteral("Photoshop second resource's signature zeroed"),
                     tagged,
                     inSegment(0xED, "Photoshop 3.0", secondResource, 0, QByteArray(4, '\0')),
                     {},
                     false,
                     photoshopLost});
        rows.append({QStringLiteral("comment cut, its length kept"),
                     tagged,
                     inSegment(0xFE, "Taken", -20, 20, {}),
                     {},
                     false,
                     QStringLiteral("its comment is damaged or lost")});
        // (A comment's length that falls short of its text: the text found
        // whole behind it is the comment, nothing is lost.)
        const int comment = FindSegment(library, 0xFE);
        QVERIFY(comment > 0);
        const int commentLength = uint8_t(library[comment + 2]) << 8 | uint8_t(library[comment + 3]);
        rows.append({QStringLiteral("comment length -3"),
                     tagged,
                     inSegment(0xFE, "Taken", 2, 0,
                               QByteArray(1, char((commentLength - 3) >> 8)) + char((commentLength - 3) & 0xFF)),
                     {},
                     true,
                     {}});
        rows.append({QStringLiteral("XMP packet cut in half, its length kept"),
                     tagged,
                     inSegment(0xE1, "http://ns.adobe.com/xap/1.0/", -(xmpSize - 33) / 2, (xmpSize - 33) / 2, {}),
                     {},
                     false,
                     QStringLiteral("its XMP data is damaged or lost")});
        for (const uint32_t count : {0u, 16u, 20u, 0xFFFFFFFFu})
            rows.append({QStringLiteral("ICC tag count %1").arg(count), tagged, iccCount(count), {}, true, {}});
        // Holes of zeros: kept where a reader takes what is left (named),
        // a profile whose tag is damaged left out (named).
        rows.append({QStringLiteral("XMP text 64 bytes zeroed"),
                     tagged,
                     inSegment(0xE1, "http://ns.adobe.com/xap/1.0/", xmpSize / 2, 0, QByteArray(64, '\0')),
                     {},
                     false,
                     QStringLiteral("its XMP data is damaged or lost")});
        rows.append({QStringLiteral("IPTC dataset marker zeroed"),
                     tagged,
                     inSegment(0xED, "Photoshop 3.0", iptcFirstDataset, 0, QByteArray(1, '\0')),
                     {},
                     false,
                     photoshopLost});
        rows.append({QStringLiteral("ICC tag type zeroed"),
                     tagged,
                     inSegment(0xE2, "ICC_PROFILE", iccFirstTag, 0, QByteArray(8, '\0')),
                     {},
                     false,
                     iccLost});
        // Bytes changed inside the EXIF directories of a segment that still
        // reads whole (the camera's: little-endian, its first directory at 8
        // with 12 entries): kept as they are, and named. The first entry's
        // type zeroed; the second entry's tag made 1, out of the tags' order.
        const QString exifDamaged = QStringLiteral("its EXIF data is damaged or lost");
        rows.append({QStringLiteral("EXIF directory entry's type zeroed"),
                     jpeg + "gps-DSCN0010.jpg",
                     inSegment(0xE1, "Exif", 4 + 6 + 8 + 2 + 2, 0, QByteArray(2, '\0')),
                     {},
                     false,
                     exifDamaged});
        rows.append({QStringLiteral("EXIF directory entry's tag out of order"),
                     jpeg + "gps-DSCN0010.jpg",
                     inSegment(0xE1, "Exif", 4 + 6 + 8 + 2 + 12, 0, QByteArray("\x01\x00", 2)),
                     {},
                     false,
                     exifDamaged});
        // Values changed inside a tone curve of a profile that still reads:
        // kept as it is, and named.
        int iccCurve = 0;
        for (const Segment& seg : HeaderSegments(library))
            if (seg.marker == 0xE2 && library.mid(seg.offset + 4).startsWith("ICC_PROFILE"))
                iccCurve = library.indexOf("curv", seg.offset) - seg.offset;
        QVERIFY(iccCurve > 0);
        rows.append({QStringLiteral("ICC tone curve values changed"),
                     tagged,
                     inSegment(0xE2, "ICC_PROFILE", iccCurve + 12 + 1000, 0, QByteArray("\x00\x10\xFF\xF0\x00\x10", 6)),
                     {},
                     false,
                     iccLost});
        rows.append({QStringLiteral("ICC signature zeroed"),
                     tagged,
                     inSegment(0xE2, "ICC_PROFILE", 4 + 14 + 36, 0, QByteArray(4, '\0')),
                     {},
                     false,
                     iccLost});
        // The first 4 KiB zeroed: the photo is cut from its tables on, its
        // EXIF data is named, and the thumbnail whole behind the zeros is kept.
        const Damage first4KiB = [](const QByteArray& d) { return QByteArray(4096, '\0') + d.mid(4096); };
        const QString exifLost = QStringLiteral("its EXIF data is damaged or lost");
        rows.append({QStringLiteral("first 4 KiB zeroed"),
                     jpeg + "gps-DSCN0010.jpg",
                     first4KiB,
                     {},
                     false,
                     exifLost,
                     cameraThumbnail});
        // An EXIF length that leads into its TIFF data: the photo is cut from
        // its tables on, the EXIF data left out is named, its thumbnail kept.
        rows.append({QStringLiteral("EXIF length 16"),
                     jpeg + "gps-DSCN0010.jpg",
                     App1Length16,
                     {},
                     false,
                     exifLost,
                     cameraThumbnail});
        // With a sample: the photo's own tables and frame behind the zeros
        // are taken, so nothing of its header is the sample's.
        rows.append({QStringLiteral("sample, first 4 KiB zeroed"), jpeg + "gps-DSCN0010.jpg", first4KiB, sample, false,
                     exifLost, cameraThumbnail});
        for (const Row& r : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(r.name, QFileInfo(r.source).fileName())))
                << r.source << r.damage << r.sample << r.equal << r.words << r.thumbnail;
    }

    void ownSegmentsKept()
    {
        QFETCH(QString, source);
        QFETCH(Damage, damage);
        QFETCH(QString, sample);
        QFETCH(bool, equal);
        QFETCH(QString, words);
        QFETCH(QByteArray, thumbnail);
        const QByteArray original = AgTest::ReadAll(source);
        const QByteArray damaged = damage(original);
        QVERIFY(!original.isEmpty());
        QTemporaryDir work;
        const Pass pass = RunPass(source, damaged, work.path(), QStringLiteral("Repaired"), sample);
        QVERIFY(pass.ran);
        const QString group = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(':'), 0, 0);
        OwnTally& tally = OwnTallies()[group];
        if (pass.row.status != kRowRepaired || pass.claimed.isEmpty()) {
            ++tally.refused;
            QFAIL(qPrintable(QStringLiteral("refused: ") + pass.row.reason));
        }
        const QByteArray repaired = AgTest::ReadAll(pass.claimed);
        // The pixels are the photo's.
        const QImage reference = DjpegPicture(original);
        if (EqualRows(reference, DjpegPicture(repaired)) != reference.height()) {
            ++tally.wrong;
            QFAIL("the repaired photo's pixels are not the photo's");
        }
        // Every tag exiftool reads from the damaged file, or from the
        // original where the damage only hides the photo's own from a reader
        // (a length, a frame header), is there with its value.
        QTemporaryDir files;
        const QString damagedPath = files.path() + QStringLiteral("/damaged.jpg");
        QVERIFY(AgTest::WriteAll(damagedPath, damaged));
        const QString from = sample.isEmpty() && words.isEmpty() ? source : damagedPath;
        const AgTest::ProcessResult r =
            AgTest::Run(QStringLiteral("exiftool"),
                        {QStringLiteral("-j"), QStringLiteral("-a"), QStringLiteral("-G1"), QStringLiteral("-b"),
                         QStringLiteral("--File:all"), QStringLiteral("--System:all"), QStringLiteral("--ExifTool:all"),
                         QStringLiteral("--Composite:all"), from, pass.claimed});
        const QJsonArray all = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(all.size(), 2);
        const QJsonObject before = all.at(0).toObject(), after = all.at(1).toObject();
        QStringList lost;
        for (auto it = before.begin(); it != before.end(); ++it)
            if (it.key() != QLatin1String("SourceFile") && after.value(it.key()) != it.value())
                lost << it.key();
        // (Where a segment is lost, the tags it held are named, not kept.)
        if (words.contains(QLatin1String("ICC")))
            lost.erase(std::remove_if(lost.begin(), lost.end(),
                                      [](const QString& tag) { return tag.startsWith(QLatin1String("ICC")); }),
                       lost.end());
        if (!lost.isEmpty()) {
            ++tally.lostTags;
            QFAIL(qPrintable(QStringLiteral("tags lost: ") + lost.join(QLatin1Char(' '))));
        }
        // (An undamaged photo comes back as it was: no damage was found.)
        const QString said =
            damaged == original && words.isEmpty() ? QString::fromLatin1(kNoDamageFoundReason) : words;
        if (pass.row.reason != said) {
            ++tally.wrongWords;
            QFAIL(qPrintable(QStringLiteral("the status says \"%1\", not \"%2\"").arg(pass.row.reason, said)));
        }
        if (equal && repaired != original) {
            ++tally.wrong;
            QFAIL("the repair is not the undamaged photo byte for byte");
        }
        // A photo glued behind is saved on its own as it is stored.
        if (words.startsWith(QLatin1String("a picture behind the photo is saved on its own"))) {
            bool saved = false;
            for (const QString& o : pass.outputs)
                saved = saved || AgTest::ReadAll(o) == damaged.mid(original.size());
            QVERIFY2(saved, "the photo glued behind is not saved on its own");
        }
        if (!thumbnail.isEmpty()) {
            QCOMPARE(pass.thumbnails.size(), 1);
            QVERIFY2(pass.thumbnails[0].contains(QLatin1String("/Thumbnail Repaired/")),
                     qPrintable(pass.thumbnails[0]));
            QVERIFY2(AgTest::ReadAll(pass.thumbnails[0]) == thumbnail, "the thumbnail is not saved byte for byte");
        }
        ++tally.right;
    }

private:
    QTemporaryDir m_made;
};

} // namespace tst_photo_accept

QTEST_MAIN(tst_photo_accept::TstPhotoAccept)
#include "tst_photo_accept.moc"
