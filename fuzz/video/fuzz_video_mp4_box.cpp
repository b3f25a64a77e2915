// The movie-box reader that learns a sample video (box sizes of 0, 1 and past
// their parent, sample tables that do not fit, descriptors of any length)
// over any bytes, and our box walk of a rebuilt movie over the same, with the
// judge of its times (alone, and against itself as the recording): they end,
// read nothing out of bounds, what the reader learns is consistent, and a
// movie judged against itself keeps every picture at its time.
#include "fuzz/video/Mp4Walks.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/RebuildDrivers.h"
#include "video_repair/engine/mp4/ShownTimes.h"

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (4u << 20))
        return 0;
    const ByteView v = video_fuzz::View(data, size);
    const ReferenceProfile r = LearnReference(v, nullptr);
    if (r.movieFound && (r.parameterSets.isEmpty() || r.videoGroups.Count() == 0))
        __builtin_trap();
    const BoxTreeReport tree = CheckMovieBoxTree(v);
    TimesShortfall(tree, nullptr);
    // A movie judged against itself as the recording lost nothing.
    if (!TimesShortfall(tree, &tree).isEmpty())
        __builtin_trap();
    return 0;
}
