// The MPEG program stream pack and PES walk (lengths past the end, cut pictures) over any bytes. A repair must
// end, read nothing out of bounds, and write a file that repairs again to the
// same media pieces.
#include "fuzz/video/RepairTwice.h"
#include "video_repair/engine/containers/MpegPsRepair.h"

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return video_fuzz::RepairTwice(
        data, size, [](const ByteView& v, QIODevice& out) { return RepairMpegPs(v, nullptr, out, nullptr); });
}
