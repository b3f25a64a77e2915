#include "recovery/preview/PictureLoader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <QVector>

#include <libheif/heif.h>
#include <libraw/libraw.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace preview {

namespace {

void Say(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

bool TooManyPixels(qint64 width, qint64 height)
{
    return width <= 0 || height <= 0 || width > kMaxPreviewPixels / height;
}

QImage FitInto(const QImage& image, QSize bound)
{
    if (image.isNull() || !bound.isValid() || bound.isEmpty())
        return image;
    if (image.width() <= bound.width() && image.height() <= bound.height())
        return image;
    return image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Through Qt's plugins, from a device or a file.
QImage ReadWithQt(QImageReader& reader, QSize bound, QString* why)
{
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
    std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(), heif_context_free);
    if (!ctx) {
        Say(why, QStringLiteral("out of memory"));
        return QImage();
    }
    heif_error err = heif_context_read_from_file(ctx.get(), QFile::encodeName(path).constData(), nullptr);
    if (err.code != heif_error_Ok) {
        Say(why, QString::fromUtf8(err.message));
        return QImage();
    }
    heif_image_handle* rawHandle = nullptr;
    err = heif_context_get_primary_image_handle(ctx.get(), &rawHandle);
    if (err.code != heif_error_Ok || !rawHandle) {
        Say(why, QString::fromUtf8(err.message));
        return QImage();
    }
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(rawHandle, heif_image_handle_release);
    if (TooManyPixels(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()))) {
        Say(why, QStringLiteral("picture too large"));
        return QImage();
    }
    heif_image* rawImage = nullptr;
    err = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    if (err.code != heif_error_Ok || !rawImage) {
        Say(why, QString::fromUtf8(err.message));
        return QImage();
    }
    std::unique_ptr<heif_image, void (*)(const heif_image*)> image(rawImage, heif_image_release);
    const int w = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int h = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!plane || w <= 0 || h <= 0 || stride < 4 * w) {
        Say(why, QStringLiteral("no picture data"));
        return QImage();
    }
    QImage out(w, h, QImage::Format_RGBA8888);
    if (out.isNull()) {
        Say(why, QStringLiteral("out of memory"));
        return QImage();
    }
    for (int y = 0; y < h; ++y)
        std::memcpy(out.scanLine(y), plane + size_t(y) * size_t(stride), size_t(4) * size_t(w));
    return FitInto(out, bound);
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
        const uchar* hit = static_cast<const uchar*>(std::memchr(map + at, 0xFF, size_t(size - at - 3)));
        if (!hit)
            break;
        at = hit - map;
        if (hit[1] != 0xD8 || hit[2] != 0xFF)
            continue;
        const QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(hit), int(std::min<qint64>(size - at, INT32_MAX)));
        QBuffer buffer;
        buffer.setData(view);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        const QSize s = reader.size();
        if (s.isValid() && !s.isEmpty() && !TooManyPixels(s.width(), s.height()))
            found.append({at, qint64(s.width()) * s.height()});
    }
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
    file.unmap(const_cast<uchar*>(map));
    return image;
}

QImage ReadCameraRaw(const QString& path, QSize bound, QString* why)
{
    // The preview the camera stored is what is shown when there is one.
    {
        const QImage embedded = LargestEmbeddedJpeg(path, bound);
        if (!embedded.isNull())
            return embedded;
    }
    auto raw = std::make_unique<LibRaw>();
    if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS) {
        Say(why, QStringLiteral("not a camera RAW file"));
        return QImage();
    }
    // A thumbnail LibRaw knows how to find, then the RAW data themselves.
    if (raw->unpack_thumb() == LIBRAW_SUCCESS) {
        const libraw_thumbnail_t& thumb = raw->imgdata.thumbnail;
        if (thumb.tformat == LIBRAW_THUMBNAIL_JPEG && thumb.thumb && thumb.tlength > 0) {
            const QImage image = ReadBytesWithQt(QByteArray(thumb.thumb, int(thumb.tlength)), bound, why);
            if (!image.isNull())
                return image;
        }
    }
    if (TooManyPixels(raw->imgdata.sizes.width, raw->imgdata.sizes.height)) {
        Say(why, QStringLiteral("picture too large"));
        return QImage();
    }
    raw->imgdata.params.half_size = 1;
    raw->imgdata.params.use_camera_wb = 1;
    raw->imgdata.params.output_bps = 8;
    if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS) {
        Say(why, QStringLiteral("camera RAW data do not decode"));
        return QImage();
    }
    int err = 0;
    libraw_processed_image_t* mem = raw->dcraw_make_mem_image(&err);
    if (!mem) {
        Say(why, QStringLiteral("camera RAW data do not decode"));
        return QImage();
    }
    QImage out;
    if (mem->type == LIBRAW_IMAGE_BITMAP && mem->colors == 3 && mem->bits == 8 && mem->width > 0 && mem->height > 0
        && uint64_t(mem->data_size) >= uint64_t(mem->width) * mem->height * 3) {
        const QImage view(mem->data, mem->width, mem->height, mem->width * 3, QImage::Format_RGB888);
        out = view.copy();
    } else if (mem->type == LIBRAW_IMAGE_JPEG) {
        out = QImage::fromData(mem->data, int(mem->data_size));
    }
    LibRaw::dcraw_clear_mem(mem);
    if (out.isNull())
        Say(why, QStringLiteral("camera RAW data do not decode"));
    return FitInto(out, bound);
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
    if (IsCameraRawName(path)) {
        QString rawWhy;
        const QImage image = ReadCameraRaw(path, bound, &rawWhy);
        if (!image.isNull())
            return image;
        Say(why, rawWhy);
    }
    if (LooksLikeHeif(path))
        return ReadHeif(path, bound, why);
    QImageReader reader(path);
    const QImage image = ReadWithQt(reader, bound, why);
    if (image.isNull() && why && why->isEmpty())
        Say(why, QStringLiteral("picture does not decode"));
    return image;
}

} // namespace preview
