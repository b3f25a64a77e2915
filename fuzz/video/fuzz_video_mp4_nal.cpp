// The NAL unit walk of the rebuild guided by a sample (length fields of 0,
// lengths past the end, cut media data, PCM chunk steps), then the picture
// order and the plan of the movie made from what it found: it ends, reads
// nothing out of bounds, and every unit and sound piece lies inside the
// input, in file order, without overlap.
#include "fuzz/video/Mp4Walks.h"
#include "video_repair/engine/mp4/ReferenceExtract.h"
#include "video_repair/engine/mp4/StreamMux.h"

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const ByteView v = video_fuzz::View(data, size);
    const ReferenceProfile r = video_fuzz::ProfileFor(v);
    const ExtractedStreams s = ExtractStreams(v, r, nullptr);
    video_fuzz::CheckPieces(s.nalUnits, size, true);
    video_fuzz::CheckPieces(s.sound, size, false);
    StreamPlan plan;
    MuxCounts counts;
    QString reason;
    if (PlanStreams(v, s, r, &plan, &counts, &reason) && counts.accessUnits == 0)
        __builtin_trap();
    for (size_t i = 1; i < plan.blocks.size(); ++i)
        if (plan.blocks[i].offset < plan.blocks[i - 1].offset)
            __builtin_trap();
    return 0;
}
