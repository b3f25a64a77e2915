#pragma once
// Reading runs of bytes of a block source (the pieces of a carved file, the
// media data of a camera movie) in large chunks: the last read clamped to
// the source's end, a failed read read again block by block with zeros
// where a block stays unreadable. Shared by the saving engine and the
// preview.
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/RawDataCarving.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace carvedruns {

// How a copy ended.
enum class End {
    Whole,      // every byte read
    Incomplete, // unreadable parts written as zeros (the user chose to keep the file)
    Dropped,    // unreadable parts and the user chose to leave the file out
    Stopped,    // stopped from outside
    Refused,    // the destination refused a write
};

// Where the bytes of one file go.
struct Feed {
    // Asked before each read; false: stop now.
    std::function<bool()> goOn;
    // The bytes in file order; false: the destination refused them.
    std::function<bool(const char* data, size_t len)> take;
    // Asked once, at the first block that stays unreadable; false: leave the
    // file out. Empty: go on with zeros.
    std::function<bool()> unreadable;
    // After each chunk with the bytes handed over so far.
    std::function<void(uint64_t done)> progress;
};

// Reads the runs (byte offsets on the source) in chunks of chunkBytes.
// sourceBytes (0: unknown) clamps the reads: the file ends at the source's
// end (Incomplete, asked about as unreadable); nothing past it is fed.
End FeedRuns(const CameraMovieSource& source, uint64_t sourceBytes, const std::vector<CarvedFilePiece>& runs,
             uint32_t chunkBytes, const Feed& feed);

// A read function over source that answers a failed read block by block:
// blocks that stay unreadable are zeros, and the first one of the file asks
// unreadable (false: the read fails and *dropped is set).
CameraMovieReadFn WithBlockFallback(const CameraMovieSource& source, const std::function<bool()>& unreadable,
                                    bool* asked, bool* incomplete, bool* dropped);

} // namespace carvedruns
