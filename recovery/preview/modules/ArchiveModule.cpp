// The `archive` module: RAR, 7z (and damaged ZIP) listings through libarchive.
#include "recovery/preview/ArchiveListing.h"
#include "recovery/preview/PreviewModules.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

namespace {

// Frees the handle on every way out of the listing; archive_read_free also closes an archive that
// is still open.
struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

} // namespace

AG_MODULE_EXPORT void ag_archive_list(const QString* path, preview::ArchiveListing* out)
{
    using preview::ArchiveEntry;
    std::unique_ptr<archive, ArchiveFree> a(archive_read_new());
    if (!a)
        return;
    // Formats must be enabled before the archive is opened, since libarchive recognises only
    // those.
    archive_read_support_format_rar(a.get());
    archive_read_support_format_rar5(a.get());
    archive_read_support_format_7zip(a.get());
    archive_read_support_format_zip(a.get());
    const QByteArray local = QFile::encodeName(*path);
    if (archive_read_open_filename(a.get(), local.constData(), 64 * 1024) != ARCHIVE_OK)
        return;
    archive_entry* e = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            // The directory could not be read (encrypted headers, damage):
            // an archive with no entry read counts as not opened.
            out->truncated = true;
            break;
        }
        // Set after a header has been read, not after the open, which can succeed on a file whose
        // entries cannot be read. A header with a warning still counts as an entry.
        out->opened = true;
        // Tested with one more header in hand, so an archive of exactly the limit ends at EOF and
        // is not marked truncated.
        if (out->entries.size() >= preview::kArchiveEntryLimit) {
            out->truncated = true;
            break;
        }
        ArchiveEntry entry;
        // The UTF-8 form is null when the name cannot be converted; the raw bytes are then read in
        // the local encoding, and a missing name becomes empty. The entry belongs to libarchive
        // and is reused, so its values are copied out.
        const char* utf8 = archive_entry_pathname_utf8(e);
        const char* raw = utf8 ? utf8 : archive_entry_pathname(e);
        entry.name = (utf8 ? QString::fromUtf8(raw) : QString::fromLocal8Bit(raw ? raw : "")).left(preview::kArchiveNameLimit);
        const auto type = archive_entry_filetype(e);
        entry.kind = type == AE_IFDIR ? ArchiveEntry::Kind::Folder
                     : type == AE_IFREG ? ArchiveEntry::Kind::File
                                        : ArchiveEntry::Kind::Other;
        // An unknown or negative size is listed as 0.
        entry.size = archive_entry_size_is_set(e) ? std::max<int64_t>(0, archive_entry_size(e)) : 0;
        if (archive_entry_mtime_is_set(e))
            entry.modified = QDateTime::fromSecsSinceEpoch(qint64(archive_entry_mtime(e)));
        out->entries.push_back(entry);
    }
}
