// The Matroska header search and cluster walk (sizes of 0, 1, unknown and past the end) over any bytes. A repair must
// end, read nothing out of bounds, and write a file that repairs again to the
// same media pieces.
#include "fuzz/video/RepairTwice.h"
#include "video_repair/engine/containers/MkvRepair.h"

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return video_fuzz::RepairTwice(
        data, size, [](const ByteView& v, QIODevice& out) { return RepairMkv(v, nullptr, false, out, nullptr); });
}
