#pragma once
// The JPEG picture embedded in a camera RAW file or in a photo whose main
// image is damaged (the camera's preview, the thumbnail), read straight
// from the source through the ranges the scan recorded for the file (two
// pairs of offset and length from the file's first byte). Runs on a worker
// thread; nothing of the record is changed.
#include "recovery/preview/FoundFileData.h"

#include <QString>
#include <atomic>
#include <cstdint>

namespace preview {

// The recorded ranges of rec: false when it has none.
bool EmbeddedPictureRanges(const FoundFileRecord& rec, uint32_t ranges[4]);

// Whether rec has a complete pair (offset and length both non-zero).
bool HasEmbeddedPicture(const FoundFileRecord& rec);

// Copies an embedded picture of rec into a new ".jpg" file of the private
// temporary folder: the first pair when it is complete and its bytes decode
// as a picture, else the second. foundName tells the two RAW formats whose
// embedded JPEG starts with a wrong byte (ERF: 0xEE for 0xFF; MRW: 0x00 0xD8
// for 0xFF 0xD8); those bytes are mended in the copy. A picture longer than
// limit bytes, or lying past the end of the file, is not read (TooLarge,
// Unreadable). *path names the copy when the outcome is Complete or
// Incomplete; no file is left behind otherwise.
DataOutcome ExtractEmbeddedPicture(const FoundFileRecord& rec, const QString& foundName, int64_t limit,
                                   QString* path, const std::atomic<bool>* stop = nullptr);

// The picture bytes of one range read from source at the file's first
// block (the start-of-image mended by the name's rule); empty when stopped.
// *complete tells whether every block was read.
QByteArray ReadEmbeddedRange(const CameraMovieSource& source, uint64_t firstBlock, uint32_t offset, uint32_t length,
                             const QString& foundName, bool* complete, const std::atomic<bool>* stop = nullptr);

} // namespace preview
