// The `pictures` module: HEIF decoding through libheif and camera RAW files
// through LibRaw. Scaling to the preview's bound is left to the caller.
#include "recovery/preview/PreviewModules.h"

#include <QFile>

#include <libheif/heif.h>
#include <libraw/libraw.h>

#include <cstring>
#include <memory>

namespace {

bool Fail(QString* why, const QString& text)
{
    *why = text;
    return false;
}

// Dividing instead of multiplying keeps the test free of overflow, and the checks for zero or less
// come first so that the division never meets a zero height. With maxPixels 100 and height 30 the
// quotient is 3, so width 3 passes (90 pixels) and width 4 is refused (120).
bool TooManyPixels(qint64 width, qint64 height, qint64 maxPixels)
{
    return width <= 0 || height <= 0 || width > maxPixels / height;
}

} // namespace

// Each libheif object goes into a unique_ptr as soon as it is obtained, so every early return
// releases the image, then the handle, then the context. On failure *why holds the reason and *out
// stays untouched.
AG_MODULE_EXPORT bool ag_heif_decode(const QString* path, qint64 maxPixels, QImage* out, QString* why)
{
    std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(), heif_context_free);
    if (!ctx)
        return Fail(why, QStringLiteral("out of memory"));
    heif_error err = heif_context_read_from_file(ctx.get(), QFile::encodeName(*path).constData(), nullptr);
    if (err.code != heif_error_Ok)
        return Fail(why, QString::fromUtf8(err.message));
    heif_image_handle* rawHandle = nullptr;
    err = heif_context_get_primary_image_handle(ctx.get(), &rawHandle);
    if (err.code != heif_error_Ok || !rawHandle)
        return Fail(why, QString::fromUtf8(err.message));
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(rawHandle, heif_image_handle_release);
    // The size comes from the handle, before heif_decode_image allocates the pixels, so an
    // oversized picture costs no decoding.
    if (TooManyPixels(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()), maxPixels))
        return Fail(why, QStringLiteral("picture too large"));
    heif_image* rawImage = nullptr;
    err = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    if (err.code != heif_error_Ok || !rawImage)
        return Fail(why, QString::fromUtf8(err.message));
    std::unique_ptr<heif_image, void (*)(const heif_image*)> image(rawImage, heif_image_release);
    const int w = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int h = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    // A row of w RGBA pixels needs 4 * w bytes; a shorter stride would let the copy below read
    // past the end of a row.
    if (!plane || w <= 0 || h <= 0 || stride < 4 * w)
        return Fail(why, QStringLiteral("no picture data"));
    QImage picture(w, h, QImage::Format_RGBA8888);
    if (picture.isNull())
        return Fail(why, QStringLiteral("out of memory"));
    // Rows are copied one at a time because libheif may pad its rows, so its stride can differ
    // from that of the QImage.
    for (int y = 0; y < h; ++y)
        std::memcpy(picture.scanLine(y), plane + size_t(y) * size_t(stride), size_t(4) * size_t(w));
    *out = picture;
    return true;
}

// There are two ways to succeed: either the callback accepts the embedded JPEG and *out is left
// unset, or the RAW data are developed into *out. The caller has to tell the two apart through its
// own context.
AG_MODULE_EXPORT bool ag_raw_decode(const QString* path, qint64 maxPixels, preview::RawThumbnailTaken taken, void* context,
                                    QImage* out, QString* why)
{
    auto raw = std::make_unique<LibRaw>();
    if (raw->open_file(QFile::encodeName(*path).constData()) != LIBRAW_SUCCESS)
        return Fail(why, QStringLiteral("not a camera RAW file"));
    // A thumbnail LibRaw knows how to find, then the RAW data themselves.
    if (raw->unpack_thumb() == LIBRAW_SUCCESS) {
        const libraw_thumbnail_t& thumb = raw->imgdata.thumbnail;
        if (thumb.tformat == LIBRAW_THUMBNAIL_JPEG && thumb.thumb && thumb.tlength > 0) {
            // fromRawData does not copy: the bytes belong to the LibRaw object and vanish when
            // this function returns, so the callback must copy whatever it keeps. If it declines,
            // decoding goes on with the RAW data.
            const QByteArray jpeg = QByteArray::fromRawData(thumb.thumb, int(thumb.tlength));
            if (taken(&jpeg, context))
                return true;
        }
    }
    // The limit is tested only after the thumbnail was tried, so a RAW file above it can still be
    // shown through its embedded JPEG.
    if (TooManyPixels(raw->imgdata.sizes.width, raw->imgdata.sizes.height, maxPixels))
        return Fail(why, QStringLiteral("picture too large"));
    // Half size makes one output pixel from each 2x2 sensor block: 6000x4000 becomes about
    // 3000x2000, with much less work. The limit above still counts the full size.
    raw->imgdata.params.half_size = 1;
    raw->imgdata.params.use_camera_wb = 1;
    raw->imgdata.params.output_bps = 8;
    if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS)
        return Fail(why, QStringLiteral("camera RAW data do not decode"));
    int err = 0;
    libraw_processed_image_t* mem = raw->dcraw_make_mem_image(&err);
    if (!mem)
        return Fail(why, QStringLiteral("camera RAW data do not decode"));
    QImage picture;
    if (mem->type == LIBRAW_IMAGE_BITMAP && mem->colors == 3 && mem->bits == 8 && mem->width > 0 && mem->height > 0
        && uint64_t(mem->data_size) >= uint64_t(mem->width) * mem->height * 3) {
        // The row length is given explicitly because LibRaw packs its rows, while QImage would
        // otherwise assume rows aligned to 4 bytes: 5 pixels take 15 bytes here, not 16. The view
        // only borrows the memory, so it is copied before dcraw_clear_mem frees it.
        const QImage view(mem->data, mem->width, mem->height, mem->width * 3, QImage::Format_RGB888);
        picture = view.copy();
    } else if (mem->type == LIBRAW_IMAGE_JPEG) {
        picture = QImage::fromData(mem->data, int(mem->data_size));
    }
    LibRaw::dcraw_clear_mem(mem);
    if (picture.isNull())
        return Fail(why, QStringLiteral("camera RAW data do not decode"));
    *out = picture;
    return true;
}
