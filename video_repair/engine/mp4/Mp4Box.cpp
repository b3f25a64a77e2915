#include "video_repair/engine/mp4/Mp4Box.h"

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
    if (size < header || size > end - p)
        return false;
    box->start = p;
    box->body = p + header;
    box->end = p + size;
    box->type = f.bytes(p + 4, 4);
    return true;
}

} // namespace video_engine
