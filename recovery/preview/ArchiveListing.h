#pragma once
// The entries of an archive, read from its directory without unpacking
// anything: ZIP through QuaZip, RAR (versions 4 and 5) and 7z through
// libarchive (in the `archive` module: recovery/preview/PreviewModules.h),
// which also reads what is left of a ZIP that QuaZip cannot open. The format is told by the file's first bytes, not by its
// name, so a RAR archive that carries ".zip" in its name is still listed.
// Damaged archives end the listing where they stop making sense; what was
// read up to there is kept. Runs on any thread.
#include <QDateTime>
#include <QString>
#include <QVector>
#include <cstdint>

namespace preview {

struct ArchiveEntry {
    enum class Kind { Folder, File, Other };
    QString name;        // as the archive stores it, full path, cut to kArchiveNameLimit
    Kind kind = Kind::File;
    int64_t size = 0;    // unpacked size
    int64_t packed = -1; // packed size; -1 when the format's reader does not give it
    QDateTime modified;  // invalid when the archive holds none
};

struct ArchiveListing {
    bool opened = false;    // the archive's directory could be read
    bool truncated = false; // stopped at kArchiveEntryLimit entries, or at damage
    QVector<ArchiveEntry> entries;
    QString unavailable;    // set when RAR and 7z cannot be listed here (the module is missing or broken): why
};

constexpr int kArchiveEntryLimit = 100000;
constexpr int kArchiveNameLimit = 1024;

ArchiveListing ListArchive(const QString& path);

// The row kind of a ZIP entry from its name and its external attributes:
// the DOS folder bit, or the POSIX file type in the high half when the
// archive was made on a Unix system (madeBy's high byte 3).
ArchiveEntry::Kind ZipEntryKind(const QString& name, uint16_t madeBy, uint32_t externalAttributes);

} // namespace preview
