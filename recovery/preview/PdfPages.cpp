#include "recovery/preview/PdfPages.h"

#include <poppler-qt5.h>

#include <algorithm>
#include <memory>

namespace preview {

PdfPageImage RenderPdfPageImage(const QString& path, int page, double dpi)
{
    PdfPageImage out;
    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(path));
    if (!doc || doc->isLocked())
        return out;
    out.loaded = true;
    out.pageCount = std::max(0, doc->numPages());
    if (page < 1 || page > out.pageCount)
        return out;
    std::unique_ptr<Poppler::Page> p(doc->page(page - 1));
    if (!p)
        return out;
    const QSizeF points = p->pageSizeF();
    const double longest = std::max(points.width(), points.height());
    if (longest <= 0)
        return out;
    const double at = std::min(dpi, kPdfPreviewSideLimit * 72.0 / longest);
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    out.image = p->renderToImage(at, at);
    return out;
}

} // namespace preview
