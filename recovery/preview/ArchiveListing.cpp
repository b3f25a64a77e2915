/*
 * Lists the entries of an archive for preview. ListArchive checks the first bytes and reads a ZIP
 * through QuaZip; other files, and ZIPs that do not open, go to a function from the archive
 * module. Both ways fill the same ArchiveListing.
 */
#include "recovery/preview/ArchiveListing.h"

#include "recovery/preview/PreviewModules.h"

#include <QFile>
#include <QTextCodec>

#include <quazip/quazip.h>
#include <quazip/quazipfileinfo.h>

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
    // The second signature is the end record, with which an archive without entries begins. A file
    // shorter than four bytes matches neither.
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
        // Reaching the limit or failing on an entry keeps what was listed and marks it as
        // truncated; false is returned just when the archive does not open.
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
        // Takes the uncut name, since shortening could remove the trailing slash that marks a
        // folder.
        entry.kind = ZipEntryKind(info.name, info.versionCreated, info.externalAttr);
        // Capped before the cast, so a huge stored size cannot turn negative.
        entry.size = int64_t(std::min<quint64>(info.uncompressedSize, uint64_t(INT64_MAX)));
        entry.packed = int64_t(std::min<quint64>(info.compressedSize, uint64_t(INT64_MAX)));
        entry.modified = info.dateTime;
        out->entries.push_back(entry);
    }
    // goToNextFile stops both at the end and on an error; the error code tells them apart.
    if (zip.getZipError() != UNZ_OK && zip.getZipError() != UNZ_END_OF_LIST_OF_FILE)
        out->truncated = true;
    return true;
}

} // namespace

ArchiveEntry::Kind ZipEntryKind(const QString& name, uint16_t madeBy, uint32_t externalAttributes)
{
    // High byte 3 means made on Unix, with the file mode in the upper 16 attribute bits.
    // Attributes 0xA1FF0000 give type 0120000, a link, hence Other.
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
    // Starts again from an empty listing before the module fills it.
    listing = ArchiveListing();
    const auto list = PreviewModuleFunction<ArchiveListFunction>(kArchiveModule, kArchiveList, QStringLiteral("RAR and 7z"),
                                                                 &listing.unavailable);
    if (list)
        list(&path, &listing);
    return listing;
}

} // namespace preview
