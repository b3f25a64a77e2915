/*
 * Bounds-checked box headers, the type of the first slice in a length-prefixed sample, and source
 * bytes copied piece by piece into memory.
 */
#include "video_repair/engine/mp4/Mp4Box.h"

#include <algorithm>
#include <limits>

namespace video_engine {

bool Mp4BoxAt(const ByteView& f, uint64_t p, uint64_t end, Mp4Box* box)
{
    if (end > f.size || p > end || end - p < 8)
        return false;
    uint64_t size = f.be32(p);
    uint64_t header = 8;
    if (size == 1) {
        if (end - p < 16)
            return false;
        size = uint64_t(f.be32(p + 8)) << 32 | f.be32(p + 12);
        header = 16;
    } else if (size == 0) {
        size = end - p;
    }
    // A box that passes spans at least its own header, so a caller stepping from one box's end to
    // the next moves on by 8 bytes or more.
    if (size < header || size > end - p)
        return false;
    box->start = p;
    box->body = p + header;
    box->end = p + size;
    box->type = f.bytes(p + 4, 4);
    return true;
}

int FirstSliceType(const unsigned char* sample, uint64_t size, int lengthBytes, bool h264)
{
    const uint64_t field = uint64_t(std::max(1, lengthBytes));
    for (uint64_t p = 0; p + field < size;) {
        uint64_t length = 0;
        for (uint64_t b = 0; b < field; ++b)
            length = length << 8 | sample[p + b];
        const unsigned char head = sample[p + field];
        const int type = h264 ? head & 0x1f : (head >> 1) & 0x3f;
        // In H.264 a head byte of 0x65 gives type 5; in HEVC 0x26 gives 19: both are slices.
        if (h264 ? type >= 1 && type <= 5 : type < 32)
            return type;
        // The length is not held against size: a sample cut short still gives its slice's type,
        // and a length past the end ends the loop.
        p += field + length;
    }
    return -1;
}

bool AppendSourceBytes(WindowedSource& f, uint64_t p, uint64_t len, QByteArray* out)
{
    const uint64_t kPiece = 4096; // the smallest window
    if (len > uint64_t(std::numeric_limits<int>::max()) - uint64_t(out->size()))
        return false;
    while (len > 0) {
        const uint64_t step = std::min(len, kPiece);
        const ByteView w = f.window(p, step);
        // Pieces appended before a failed read stay in out.
        if (w.size != step)
            return false;
        out->append(reinterpret_cast<const char*>(w.data), int(step));
        p += step;
        len -= step;
    }
    return true;
}

} // namespace video_engine
