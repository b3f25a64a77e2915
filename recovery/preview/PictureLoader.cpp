/*
 * Decodes one picture file by trying several routes in a fixed order and returning the first
 * image. A camera RAW name leads to a scan for embedded JPEGs and then to the module's decoder;
 * failing that, a HEIF brand in the first bytes leads to the HEIF decoder, and the rest goes to
 * Qt's reader. Each route ends in FitInto or in ReadWithQt, which calls it. Failure is a null
 * image, with the reason in *why.
 */
#include "recovery/preview/PictureLoader.h"

#include "recovery/preview/PreviewModules.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cstring>

namespace preview {

namespace {

void Say(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

bool TooManyPixels(qint64 width, qint64 height)
{
    // Dividing the limit instead of multiplying the sides cannot overflow, and the tests before it
    // keep the divisor above zero. The limit is 201,326,592 pixels: at height 12288 the quotient
    // is 16384, so width 16384 passes and 16385 is refused.
    return width <= 0 || height <= 0 || width > kMaxPreviewPixels / height;
}

QImage FitInto(const QImage& image, QSize bound)
{
    // An invalid or empty bound means no limit: the picture keeps its full size.
    if (image.isNull() || !bound.isValid() || bound.isEmpty())
        return image;
    // Pictures are only shrunk, never enlarged: in a bound of 800 x 600, 100 x 80 stays as it is
    // and 4000 x 2000 becomes 800 x 400.
    if (image.width() <= bound.width() && image.height() <= bound.height())
        return image;
    return image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Through Qt's plugins, from a device or a file.
QImage ReadWithQt(QImageReader& reader, QSize bound, QString* why)
{
    // Set before size() is called, since that call already picks the format handler. Going by
    // content lets a picture with the wrong extension decode.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && TooManyPixels(size.width(), size.height())) {
        Say(why, QStringLiteral("picture too large"));
        return QImage();
    }
    // Very large pictures are decoded straight to a smaller size where the
    // format can (JPEG), to spare memory; others are decoded whole and then
    // scaled smoothly, which looks better.
    constexpr qint64 kDecodeScaledAbove = 4096LL * 4096LL;
    // A very flat picture can round to a side of zero: 100000 x 200 into 400 x 400 gives 400 x 0,
    // which expandedTo raises to 400 x 1.
    if (size.isValid() && bound.isValid() && !bound.isEmpty()
        && qint64(size.width()) * size.height() > kDecodeScaledAbove
        && (size.width() > bound.width() || size.height() > bound.height())
        && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull()) {
        Say(why, reader.errorString());
        return QImage();
    }
    // Needed even after a scaled decode, because size() does not count the stored rotation: 6000 x
    // 4000 in a bound of 800 x 600 is decoded at 800 x 533, turned to 533 x 800 and only here
    // brought down to a height of 600.
    return FitInto(image, bound);
}

QImage ReadBytesWithQt(const QByteArray& bytes, QSize bound, QString* why)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ReadWithQt(reader, bound, why);
}

// Whether the file begins as an ISO-BMFF file of a HEIF brand.
bool LooksLikeHeif(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(64);
    if (head.size() < 12 || head.mid(4, 4) != "ftyp")
        return false;
    static const char* const kBrands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1", "avif"};
    // The main brand is at 8 and the compatible brands start at 16, so a full read tests 8, 16, 20
    // and so on up to 60. A file whose main brand is not listed still counts when a compatible one
    // is.
    for (int at = 8; at + 4 <= head.size(); at += 4) {
        if (at == 12)
            continue; // minor version
        for (const char* b : kBrands)
            if (head.mid(at, 4) == b)
                return true;
    }
    return false;
}

QImage ReadHeif(const QString& path, QSize bound, QString* why)
{
    const auto decode = PreviewModuleFunction<HeifDecodeFunction>(kPicturesModule, kHeifDecode, QStringLiteral("HEIF"), why);
    if (!decode)
        return QImage();
    QImage image;
    QString failed;
    if (!decode(&path, kMaxPreviewPixels, &image, &failed)) {
        Say(why, failed);
        return QImage();
    }
    return FitInto(image, bound);
}

// The largest JPEG picture embedded in a file (a camera's preview): every
// start-of-image mark is a candidate, the one of most pixels that decodes
// wins. The file is mapped, not read into memory.
QImage LargestEmbeddedJpeg(const QString& path, QSize bound)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return QImage();
    const qint64 size = file.size();
    const uchar* map = file.map(0, size);
    if (!map)
        return QImage();
    struct Candidate {
        qint64 at;
        qint64 pixels;
    };
    QVector<Candidate> found;
    constexpr int kMaxCandidates = 256;
    for (qint64 at = 0; at + 3 < size && found.size() < kMaxCandidates; ++at) {
        // The search stops three bytes before the end, so hit[1] and hit[2] can be read: with 10
        // bytes it covers positions 0 to 6, and hit[2] is at most position 8.
        const uchar* hit = static_cast<const uchar*>(std::memchr(map + at, 0xFF, size_t(size - at - 3)));
        if (!hit)
            break;
        at = hit - map;
        if (hit[1] != 0xD8 || hit[2] != 0xFF)
            continue;
        // The view copies nothing and runs to the end of the file, as the JPEG's length is not
        // known here. Its size is an int, hence the cap for files above 2 GB.
        const QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(hit), int(std::min<qint64>(size - at, INT32_MAX)));
        QBuffer buffer;
        buffer.setData(view);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        // This pass asks only for the size; full decoding waits until the candidates are sorted,
        // so small thumbnails are normally not decoded at all.
        const QSize s = reader.size();
        if (s.isValid() && !s.isEmpty() && !TooManyPixels(s.width(), s.height()))
            found.append({at, qint64(s.width()) * s.height()});
    }
    // Candidates with equal pixel counts keep their order in the file. Sizes 160 x 120, 6000 x
    // 4000 and 1620 x 1080 are tried as 6000, 1620, 160, moving on only when one fails to decode.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.pixels > b.pixels; });
    QImage image;
    for (const Candidate& c : found) {
        QBuffer buffer;
        buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(map + c.at), int(std::min<qint64>(size - c.at, INT32_MAX))));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        QString ignored;
        image = ReadWithQt(reader, bound, &ignored);
        if (!image.isNull())
            break;
    }
    // Comes after the last reader is gone, since the buffers above read straight from the mapping.
    file.unmap(const_cast<uchar*>(map));
    return image;
}

// *unavailable is set when LibRaw's module is missing or broken.
QImage ReadCameraRaw(const QString& path, QSize bound, QString* why, QString* unavailable)
{
    // The preview the camera stored is what is shown when there is one.
    {
        const QImage embedded = LargestEmbeddedJpeg(path, bound);
        if (!embedded.isNull())
            return embedded;
    }
    const auto decode = PreviewModuleFunction<RawDecodeFunction>(kPicturesModule, kRawDecode, QStringLiteral("camera RAW"),
                                                                 unavailable);
    if (!decode) {
        // The caller must pass a non-null unavailable, as it is read here.
        Say(why, *unavailable);
        return QImage();
    }
    // LibRaw's thumbnail is decoded here, as every other JPEG.
    struct Thumbnail {
        QSize bound;
        QString* why;
        QImage image;
    } thumbnail{bound, why, QImage()};
    // The lambda captures nothing, so it converts to the plain function pointer the module takes;
    // its state travels through context. Returning false for a thumbnail that does not decode
    // makes the module go on to the RAW data.
    const RawThumbnailTaken take = [](const QByteArray* jpeg, void* context) {
        auto* t = static_cast<Thumbnail*>(context);
        t->image = ReadBytesWithQt(*jpeg, t->bound, t->why);
        return !t->image.isNull();
    };
    QImage out;
    QString failed;
    if (!decode(&path, kMaxPreviewPixels, take, &thumbnail, &out, &failed)) {
        Say(why, failed);
        return QImage();
    }
    return thumbnail.image.isNull() ? FitInto(out, bound) : thumbnail.image;
}

} // namespace

bool IsCameraRawName(const QString& name)
{
    static const QStringList kRaw = {
        QStringLiteral("nef"), QStringLiteral("crw"), QStringLiteral("cr2"), QStringLiteral("orf"),
        QStringLiteral("sr2"), QStringLiteral("srf"), QStringLiteral("raf"), QStringLiteral("mrw"),
        QStringLiteral("pef"), QStringLiteral("arw"), QStringLiteral("iiq"), QStringLiteral("dng"),
        QStringLiteral("erf"), QStringLiteral("nrw"), QStringLiteral("mos"), QStringLiteral("raw"),
        QStringLiteral("x3f"), QStringLiteral("kdc"), QStringLiteral("srw"), QStringLiteral("cr3"),
        QStringLiteral("dcr"), QStringLiteral("rw2"), QStringLiteral("k25"), QStringLiteral("3fr"),
        QStringLiteral("mef"), QStringLiteral("rwl"),
    };
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Also works on a whole path: a dot in a folder name gives an extension containing a
    // separator, which matches no entry.
    return dot >= 0 && kRaw.contains(name.mid(dot + 1).toLower());
}

QImage LoadPreviewPicture(const QString& path, QSize bound, QString* why)
{
    if (why)
        why->clear();
    if (!QFileInfo(path).isFile()) {
        Say(why, QStringLiteral("no such file"));
        return QImage();
    }
    // Kept apart from *why, because the Qt attempt below overwrites *why when it fails too.
    QString rawUnavailable;
    if (IsCameraRawName(path)) {
        QString rawWhy;
        const QImage image = ReadCameraRaw(path, bound, &rawWhy, &rawUnavailable);
        if (!image.isNull())
            return image;
        // Not final: a file with a RAW name may still be read by the routes below. If one
        // succeeds, *why keeps this text, so it has meaning only with a null image.
        Say(why, rawWhy);
    }
    if (LooksLikeHeif(path))
        return ReadHeif(path, bound, why);
    QImageReader reader(path);
    const QImage image = ReadWithQt(reader, bound, why);
    if (image.isNull() && !rawUnavailable.isEmpty())
        Say(why, rawUnavailable); // Qt's reason would hide the one that counts
    else if (image.isNull() && why && why->isEmpty())
        Say(why, QStringLiteral("picture does not decode"));
    return image;
}

} // namespace preview
