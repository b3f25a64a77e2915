#include "photo_repair/app/PhotoPreview.h"

#include "photo_repair/app/FennoliteLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImageReader>
#include <QPixmap>

#include <libheif/heif.h>

namespace fennolite {

namespace {

constexpr int kAreaWidth = 420;
constexpr int kAreaHeight = 310;
// Larger pictures are not decoded for a preview.
constexpr qint64 kMaxPixels = 200LL * 1000 * 1000;

QImage DecodeHeic(const QString& path)
{
    QImage out;
    heif_context* ctx = heif_context_alloc();
    const QByteArray native = QFile::encodeName(path);
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    heif_error err = heif_context_read_from_file(ctx, native.constData(), nullptr);
    if (err.code == heif_error_Ok)
        err = heif_context_get_primary_image_handle(ctx, &handle);
    if (err.code == heif_error_Ok) {
        const qint64 pixels = qint64(heif_image_handle_get_width(handle)) * heif_image_handle_get_height(handle);
        if (pixels <= 0 || pixels > kMaxPixels)
            err.code = heif_error_Memory_allocation_error;
    }
    if (err.code == heif_error_Ok)
        err = heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr);
    if (err.code == heif_error_Ok && image) {
        int stride = 0;
        const uint8_t* data = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
        const int w = heif_image_get_width(image, heif_channel_interleaved);
        const int h = heif_image_get_height(image, heif_channel_interleaved);
        if (data && w > 0 && h > 0 && stride >= 3 * w)
            out = QImage(data, w, h, stride, QImage::Format_RGB888).copy();
    }
    if (image)
        heif_image_release(image);
    if (handle)
        heif_image_handle_release(handle);
    heif_context_free(ctx);
    return out;
}

} // namespace

bool IsHeicName(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix();
    return suffix.compare(QLatin1String("HEIC"), Qt::CaseInsensitive) == 0
           || suffix.compare(QLatin1String("HEIF"), Qt::CaseInsensitive) == 0;
}

QImage LoadOutputImage(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QImage();
    if (IsHeicName(path))
        return DecodeHeic(path);
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels)
        return QImage();
    return reader.read();
}

QSize PreviewDrawSize(const QSize& image, bool heic, float scale)
{
    if (image.isEmpty())
        return QSize();
    if (!heic && image.width() < kAreaWidth && image.height() < kAreaHeight)
        return image;
    return image.scaled(Scale(kAreaWidth, scale), Scale(kAreaHeight, scale), Qt::KeepAspectRatio);
}

void DrawPreview(QGraphicsView* view, const QImage& image, bool heic, float scale)
{
    const QSize area(Scale(kAreaWidth, scale), Scale(kAreaHeight, scale));
    view->setFixedSize(area);
    QGraphicsScene* old = view->scene();
    auto* scene = new QGraphicsScene(view);
    const QSize size = PreviewDrawSize(image.size(), heic, scale);
    const QPixmap pixmap = QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    auto* item = scene->addPixmap(pixmap);
    item->setTransformationMode(Qt::SmoothTransformation);
    // The view's own frame takes a little of the area; the picture is centred
    // in what is left and never stretched.
    const QRect viewport = view->viewport()->rect();
    const int w = std::max(viewport.width(), area.width() - 2 * view->frameWidth());
    const int h = std::max(viewport.height(), area.height() - 2 * view->frameWidth());
    scene->setSceneRect(0, 0, w, h);
    item->setPos((w - size.width()) / 2, (h - size.height()) / 2);
    view->resetTransform();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setScene(scene);
    delete old;
    view->show();
}

} // namespace fennolite
