// The AAC frame split of the sound between video runs, and the frame scanners
// of the rebuild from the log (MPEG-4 Visual and H.263 also with their AAC
// split by the profile), over any bytes: they end, read nothing out of
// bounds, and every frame lies inside the input in order.
#include "fuzz/video/Mp4Walks.h"
#include "video_repair/engine/mp4/ReferenceExtract.h"
#include "video_repair/engine/mp4/SampleScanners.h"

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const ByteView v = video_fuzz::View(data, size);
    ReferenceProfile r = video_fuzz::ProfileFor(v);
    r.sound = SoundKind::Aac;
    ExtractedStreams s;
    SplitAacFrames(v, size / 4, size, r, size & 1, size & 2, &s);
    video_fuzz::CheckPieces(s.sound, size, true);
    // With PCM sound between the frames too (silence and a cut tail kept).
    const bool pcm = size & 4;
    video_fuzz::CheckPieces(IndexJpegFrames(v, nullptr, pcm), size, true);
    video_fuzz::CheckPieces(IndexProResFrames(v, nullptr, pcm), size, true);
    video_fuzz::CheckPieces(IndexMpeg4VideoSamples(v, nullptr), size, true);
    video_fuzz::CheckPieces(IndexAvcAccessUnits(v, nullptr), size, true);
    r.aacGainLow = 0;
    r.aacGainHigh = 255;
    r.maxSoundFrame = 64;
    video_fuzz::CheckPieces(IndexMpeg4VideoAacSamples(v, r, nullptr), size, true);
    r.h263PictureTypes.assign(64, true);
    r.h263Pictures = true;
    video_fuzz::CheckPieces(IndexH263AacSamples(v, r, nullptr), size, true);
    return 0;
}
