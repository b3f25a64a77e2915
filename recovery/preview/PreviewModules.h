#pragma once
// The entry points of the preview's modules (platform/Modules.h): PDF pages
// (Poppler) in `pdf`, HEIF and camera RAW decoding (libheif, LibRaw) in
// `pictures`, RAR and 7z listings (libarchive) in `archive`. The preview
// opens a module the first time a file needs it, so a user who never
// previews such a file never maps those libraries.
//
// This header is shared by the modules and the preview functions that call
// them; it holds only types and names. Every entry point takes and gives Qt
// values by pointer and reports a failure in words.
#include "platform/Modules.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace preview {

struct ArchiveListing; // ArchiveListing.h
struct PdfPageImage;   // PdfPages.h

// ---- pdf ----
constexpr char kPdfModule[] = "pdf";
// Opens the PDF at *path and renders page `page` (from 1) at `dpi` dots
// per inch, or, when its longer side would be more than sideLimit pixels,
// at the resolution that gives at most that length. Fills out->loaded and
// out->pageCount; a page outside the document gives no image.
constexpr char kPdfRenderPage[] = "ag_pdf_render_page";
using PdfRenderPageFunction = void (*)(const QString* path, int page, double dpi, int sideLimit, PdfPageImage* out);

// ---- pictures ----
constexpr char kPicturesModule[] = "pictures";
// The primary picture of the HEIF file at *path, whole (RGBA), refused with
// "picture too large" above maxPixels. False with *why on failure.
constexpr char kHeifDecode[] = "ag_heif_decode";
using HeifDecodeFunction = bool (*)(const QString* path, qint64 maxPixels, QImage* out, QString* why);
// The camera RAW file at *path: LibRaw's JPEG thumbnail is handed to
// `taken` first, and when it returns true (the caller shows it) that is
// all; otherwise the RAW data are decoded at half size (8 bits, the
// camera's white balance) into *out, refused above maxPixels. False with
// *why when neither gave a picture (the thumbnail's own failure is the
// caller's to tell).
constexpr char kRawDecode[] = "ag_raw_decode";
using RawThumbnailTaken = bool (*)(const QByteArray* jpeg, void* context);
using RawDecodeFunction = bool (*)(const QString* path, qint64 maxPixels, RawThumbnailTaken taken, void* context, QImage* out,
                                   QString* why);

// ---- archive ----
constexpr char kArchiveModule[] = "archive";
// Lists the RAR 4, RAR 5, 7z (or ZIP) archive at *path into *out, within
// kArchiveEntryLimit and kArchiveNameLimit; out->opened when at least one
// entry's header was read.
constexpr char kArchiveList[] = "ag_archive_list";
using ArchiveListFunction = void (*)(const QString* path, ArchiveListing* out);

// The entry point F `symbol` of `module`; null when the module is missing
// or broken, *unavailable then saying "<what> preview is not available:
// <the loader's reason>".
template <class F> F PreviewModuleFunction(const char* module, const char* symbol, const QString& what, QString* unavailable)
{
    QString error;
    const F function = platform::ModuleFunction<F>(module, symbol, &error);
    if (!function && unavailable)
        *unavailable = QStringLiteral("%1 preview is not available: %2").arg(what, error);
    return function;
}

} // namespace preview
