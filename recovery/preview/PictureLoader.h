#pragma once
// Decoding a temporary picture copy for the preview window, on a worker
// thread: Qt's image plugins (JPEG, PNG, GIF, BMP, TIFF, WebP ...), camera
// RAW files by their embedded preview (LibRaw's full decode where they have
// none), HEIF/HEIC through libheif. LibRaw and libheif are in the `pictures`
// module (recovery/preview/PreviewModules.h); when it is missing or broken
// the reason says "... preview is not available: ...". Pictures of more
// pixels than a preview can hold are refused before they are decoded.
#include <QImage>
#include <QSize>
#include <QString>

namespace preview {

// Largest picture decoded, in pixels (a 16,384 x 12,288 picture).
constexpr qint64 kMaxPreviewPixels = 16384LL * 12288LL;

// Whether the name's extension is one of the camera RAW formats.
bool IsCameraRawName(const QString& name);

// The picture at path, scaled down (aspect kept) to fit bound when bound is
// valid and the picture is larger. A null image when it cannot be shown;
// *why (when given) then tells the reason in a few words.
QImage LoadPreviewPicture(const QString& path, QSize bound, QString* why = nullptr);

} // namespace preview
