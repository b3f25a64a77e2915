// The AVI stream headers and chunk walk over any bytes. A repair must
// end, read nothing out of bounds, and write a file that repairs again to the
// same media pieces; read in windows it writes what it writes from memory.
#include "fuzz/video/RepairTwice.h"
#include "video_repair/engine/containers/AviRepair.h"

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    return video_fuzz::RepairFromMemoryAndWindows(
        data, size, [](const ByteView& v, QIODevice& out) { return RepairAvi(v, nullptr, out, nullptr); },
        [](WindowedSource& f, QIODevice& out) { return RepairAviFrom(f, nullptr, out, nullptr); },
        // A chunk longer than the window is the one difference allowed.
        [](const RepairOutcome& b) { return !b.repaired && b.reason == QLatin1String("the file cannot be read"); });
}
