// The `pdf` module: PDF pages rendered through Poppler.
#include "recovery/preview/PdfPages.h"
#include "recovery/preview/PreviewModules.h"

#include <poppler-qt5.h>

#include <algorithm>
#include <cmath>
#include <memory>

AG_MODULE_EXPORT void ag_pdf_render_page(const QString* path, int page, double dpi, int sideLimit,
                                         preview::PdfPageImage* out)
{
    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(*path));
    if (!doc || doc->isLocked())
        return;
    out->loaded = true;
    out->pageCount = std::max(0, doc->numPages());
    // Page 0 leaves here with the page count already filled in.
    if (page < 1 || page > out->pageCount)
        return;
    std::unique_ptr<Poppler::Page> p(doc->page(page - 1));
    if (!p)
        return;
    const QSizeF points = p->pageSizeF();
    const double longest = std::max(points.width(), points.height()) / 72.0; // inches
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(longest > 0))
        return;
    // Rounded down to a thousandth, so the picture never passes the limit.
    double at = dpi;
    // A page 60 inches long at 80 dpi would be 4800 pixels; with a limit of 4000 the resolution
    // becomes 66.666, giving 3999.96.
    if (longest * at > sideLimit)
        at = std::floor(sideLimit / longest * 1000.0) / 1000.0;
    // The rounding gives 0 for an enormous page, which then has no image.
    if (!(at > 0))
        return;
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    out->image = p->renderToImage(at, at);
}
