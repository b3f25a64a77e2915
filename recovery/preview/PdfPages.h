#pragma once
// One page of a PDF rendered for the preview (Poppler, in the `pdf` module:
// recovery/preview/PreviewModules.h). The document is opened anew for each
// page, so memory holds only the page on show.
#include <QImage>
#include <QString>

namespace preview {

struct PdfPageImage {
    bool loaded = false; // the document could be opened (not damaged, not locked)
    int pageCount = 0;
    QImage image;        // null when the page gives no picture
    QString unavailable; // set when no PDF can be rendered here (the module is missing or broken): why
};

constexpr double kPdfPreviewDpi = 80.0;
// Pages whose picture would be larger on a side are rendered at a lower
// resolution, so a damaged page size cannot ask for a huge picture.
constexpr int kPdfPreviewSideLimit = 4000;

// page counts from 1; a page outside the document (page 0 asks for the page
// count alone) gives a null image. A page whose picture would be longer
// than sideLimit pixels is rendered at the resolution that gives at most
// that length.
PdfPageImage RenderPdfPageImage(const QString& path, int page, double dpi = kPdfPreviewDpi,
                                int sideLimit = kPdfPreviewSideLimit);

} // namespace preview
