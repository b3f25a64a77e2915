#pragma once
// Temporary copies of found files for the preview, in one private folder of
// this process (removed when the program ends). A copy's name is made here,
// never from a path taken from the scanned source: the found name only lends
// its extension, cleaned of separators and control characters and cut short.
#include "recovery/preview/FoundFileData.h"

#include <QString>
#include <atomic>
#include <cstdint>

namespace preview {

// The private folder (created on first use, mode 0700); empty when it
// cannot be made.
QString PreviewTempFolder();

// A new, unused path in that folder for a copy of a file named foundName
// (its extension kept when it is plain: letters and digits, at most 16,
// lower-cased; "jpeg" and "tiff" become "jpg" and "tif").
QString PreviewTempPath(const QString& foundName);

// Copies rec's data into a new file of the private folder; *path names it
// when the outcome is Complete or Incomplete (an empty file is Complete).
// Files larger than limit bytes are not read (TooLarge). A failed or stopped
// copy leaves no file behind.
DataOutcome CopyFoundFileToTemp(const FoundFileRecord& rec, const QString& foundName, int64_t limit,
                                QString* path, const std::atomic<bool>* stop = nullptr);

} // namespace preview
