#include "recovery/preview/ArchiveListing.h"

#include <QFile>
#include <QTextCodec>

#include <archive.h>
#include <archive_entry.h>
#include <quazip/quazip.h>
#include <quazip/quazipfileinfo.h>

#include <memory>

namespace preview {

namespace {

constexpr uint32_t kDosFolder = 0x10;
constexpr uint32_t kPosixTypeMask = 0170000;
constexpr uint32_t kPosixFolder = 0040000;
constexpr uint32_t kPosixFile = 0100000;

QString CutName(const QString& name)
{
    return name.size() > kArchiveNameLimit ? name.left(kArchiveNameLimit) : name;
}

bool StartsAsZip(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArray("PK\x03\x04", 4) || head == QByteArray("PK\x05\x06", 4);
}

bool ListZip(const QString& path, ArchiveListing* out)
{
    QuaZip zip(path);
    // Names without the UTF-8 flag are in the DOS code page.
    zip.setFileNameCodec("IBM437");
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    out->opened = true;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (out->entries.size() >= kArchiveEntryLimit) {
            out->truncated = true;
            break;
        }
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            out->truncated = true;
            break;
        }
        ArchiveEntry entry;
        entry.name = CutName(info.name);
        entry.kind = ZipEntryKind(info.name, info.versionCreated, info.externalAttr);
        entry.size = int64_t(std::min<quint64>(info.uncompressedSize, uint64_t(INT64_MAX)));
        entry.packed = int64_t(std::min<quint64>(info.compressedSize, uint64_t(INT64_MAX)));
        entry.modified = info.dateTime;
        out->entries.push_back(entry);
    }
    if (zip.getZipError() != UNZ_OK && zip.getZipError() != UNZ_END_OF_LIST_OF_FILE)
        out->truncated = true;
    return true;
}

struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

bool ListWithLibarchive(const QString& path, ArchiveListing* out)
{
    std::unique_ptr<archive, ArchiveFree> a(archive_read_new());
    if (!a)
        return false;
    archive_read_support_format_rar(a.get());
    archive_read_support_format_rar5(a.get());
    archive_read_support_format_7zip(a.get());
    archive_read_support_format_zip(a.get());
    const QByteArray local = QFile::encodeName(path);
    if (archive_read_open_filename(a.get(), local.constData(), 64 * 1024) != ARCHIVE_OK)
        return false;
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
        out->opened = true;
        if (out->entries.size() >= kArchiveEntryLimit) {
            out->truncated = true;
            break;
        }
        ArchiveEntry entry;
        const char* utf8 = archive_entry_pathname_utf8(e);
        const char* raw = utf8 ? utf8 : archive_entry_pathname(e);
        entry.name = CutName(utf8 ? QString::fromUtf8(raw) : QString::fromLocal8Bit(raw ? raw : ""));
        const auto type = archive_entry_filetype(e);
        entry.kind = type == AE_IFDIR ? ArchiveEntry::Kind::Folder
                     : type == AE_IFREG ? ArchiveEntry::Kind::File
                                        : ArchiveEntry::Kind::Other;
        entry.size = archive_entry_size_is_set(e) ? std::max<int64_t>(0, archive_entry_size(e)) : 0;
        if (archive_entry_mtime_is_set(e))
            entry.modified = QDateTime::fromSecsSinceEpoch(qint64(archive_entry_mtime(e)));
        out->entries.push_back(entry);
    }
    return out->opened;
}

} // namespace

ArchiveEntry::Kind ZipEntryKind(const QString& name, uint16_t madeBy, uint32_t externalAttributes)
{
    const bool unixMade = (madeBy >> 8) == 3;
    const uint32_t posixType = (externalAttributes >> 16) & kPosixTypeMask;
    if (name.endsWith(QLatin1Char('/')) || (externalAttributes & kDosFolder)
        || (unixMade && posixType == kPosixFolder))
        return ArchiveEntry::Kind::Folder;
    if (unixMade && posixType != 0 && posixType != kPosixFile)
        return ArchiveEntry::Kind::Other; // links, devices, pipes
    return ArchiveEntry::Kind::File;
}

ArchiveListing ListArchive(const QString& path)
{
    ArchiveListing listing;
    if (StartsAsZip(path) && ListZip(path, &listing))
        return listing;
    listing = ArchiveListing();
    ListWithLibarchive(path, &listing);
    return listing;
}

} // namespace preview
