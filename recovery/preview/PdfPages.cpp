/*
 * Passes one page request to the PDF module and returns what it filled in; without the module the
 * result stays unloaded and carries only the reason.
 */
#include "recovery/preview/PdfPages.h"

#include "recovery/preview/PreviewModules.h"

namespace preview {

PdfPageImage RenderPdfPageImage(const QString& path, int page, double dpi, int sideLimit)
{
    PdfPageImage out;
    const auto render = PreviewModuleFunction<PdfRenderPageFunction>(kPdfModule, kPdfRenderPage, QStringLiteral("PDF"),
                                                                     &out.unavailable);
    if (render)
        render(&path, page, dpi, sideLimit, &out);
    return out;
}

} // namespace preview
