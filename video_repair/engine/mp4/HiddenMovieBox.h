#pragma once
// A top-level box whose size field was zeroed or damaged claims to run to the
// end of the file, or past it, and so hides the boxes after it: the movie box
// that ffmpeg writes after the media data among them. The damaged file's own
// movie box is then looked for near the end of the file and near its start,
// and a copy of the file with the damaged box's true size (up to the movie
// box) in its size field is what gets repaired.
#include <QString>
#include <atomic>
#include <cstdint>

class QIODevice;

namespace video_engine {

// The bytes at the end and at the start of a file that the search looks at.
constexpr uint64_t kHiddenMovieBoxReach = 64ull << 20;
constexpr uint64_t kHiddenMovieBoxHeadReach = 1ull << 20;

struct HiddenMovieBox {
    bool found = false;
    uint64_t moovAt = 0;   // the movie box's first byte
    uint64_t moovSize = 0; // its size, as its size field says
};

// Looks for a movie box that begins after byte after and lies wholly in the
// file: its size field, then "moov", then one of a movie box's own children.
// Bytes may follow it (a box of the camera's, padding, the rest of a carved
// cluster). The last such box in the file's last kHiddenMovieBoxReach bytes,
// else the first in its first kHiddenMovieBoxHeadReach bytes.
HiddenMovieBox FindHiddenMovieBox(QIODevice& file, uint64_t fileSize, uint64_t after);

// Copies in (size bytes) to path with the 32-bit size field at boxAt set to
// boxSize. False with a reason when boxSize does not fit the field, when
// stop was set or when a read or write failed (the copy is then removed).
bool CopyWithBoxSize(QIODevice& in, uint64_t size, uint64_t boxAt, uint64_t boxSize, const QString& path,
                     const std::atomic<bool>* stop, QString* reason);

} // namespace video_engine
