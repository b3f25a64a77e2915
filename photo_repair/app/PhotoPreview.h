#pragma once
// The preview of a repaired photo on the results screen: the output loaded
// (HEIC through libheif, the rest through Qt's readers) and drawn inside the
// 420 x 310 preview area with its aspect ratio kept.
#include <QImage>
#include <QSize>
#include <QString>

class QGraphicsView;

namespace fennolite {

// True when the file's type (its last suffix, in any case) is HEIC or HEIF.
bool IsHeicName(const QString& name);
// The output file as an image; a null image when it does not load.
QImage LoadOutputImage(const QString& path);
// The size a picture of IMAGE pixels is drawn at: its own size when it fits
// in 420 x 310, else shrunk into 420 x 310 times the scale with its aspect
// ratio kept. A HEIC output is always fitted to the area.
QSize PreviewDrawSize(const QSize& image, bool heic, float scale);
// Draws IMAGE centred in VIEW at its preview size (the view's old scene is
// deleted); the view is fixed to the preview area.
void DrawPreview(QGraphicsView* view, const QImage& image, bool heic, float scale);

} // namespace fennolite
