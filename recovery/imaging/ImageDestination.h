#pragma once
// Where a new image goes: its proposed name, the finished path, and the
// check of the chosen destination (never on the source's disk or volume,
// room for the image by the source's sector size).
#include "recovery/saving/DestinationChecks.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

class QLocale;
struct DriveNode;

namespace diskimage {

// Longest image path accepted, ".img" included.
constexpr int kMaxImagePathLength = 128;

// The proposed file name (no extension): the source's name with its file
// system and size (a BitLocker volume: "BitLocker" and its size), then the
// date and time after ", " in the month names of LOCALE (Japanese:
// "yyyy MMM dd AP hh:mm:ss", others "yyyy MMM dd hh:mm:ss"). Nothing in it
// can leave the folder or upset a file system: separators, control
// characters and ':' are replaced.
QString DefaultImageName(const DriveNode* source, const QDateTime& now, const QLocale& locale);

// The chosen path trimmed, with ".img" appended unless it already ends so;
// empty when it names no file.
QString FinishImagePath(const QString& chosen);

// The check of a finished path for imaging `sectors` sectors of source:
// the folder must exist and take files, lie on neither the source volume
// nor (for a disk, or a volume without its own partition device) the
// source disk, and hold sectors x the source's sector size.
struct ImageDestinationCheck {
    DestinationVerdict verdict = DestinationVerdict::Missing;
    uint64_t requiredBytes = 0;
    uint64_t availableBytes = 0;
};
ImageDestinationCheck CheckImageDestination(const QString& path, const DriveNode* source, uint64_t sectors);

} // namespace diskimage
