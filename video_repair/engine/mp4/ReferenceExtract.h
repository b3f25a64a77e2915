#pragma once
// The walk over a damaged MP4/MOV recording guided by a sample video from the
// same camera: NAL units are recognised by their length field, their header
// and the start groups the sample taught, chained unit by unit; the bytes
// between two video runs are the sound (split into AAC frames at the sample's
// frame starts, or kept whole as PCM). The file is walked once, from memory
// or in windows (a walk looks a bounded distance ahead: a unit's header, the
// header after it, a few sound chunks); every step moves forward, and
// nothing is kept from one file to the next.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/WindowedSource.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"

#include <atomic>
#include <vector>

#include <functional>

namespace video_engine {

struct ExtractedStreams {
    std::vector<FoundPiece> nalUnits; // each with its 4-byte length field
    std::vector<FoundPiece> sound;    // AAC frames, or PCM runs of whole sample frames
    bool cut = false;                 // the media data ends inside a unit or a frame (a cut recording)
    uint64_t droppedSoundFrames = 0;  // stretches too long to be one sound frame
};

// The media data of the damaged file: the payloads of its "mdat" boxes (the
// last one up to the end of the file when it was cut), or the whole file after
// its leading boxes when no "mdat" header is left.
struct MediaRegion {
    uint64_t begin = 0, end = 0;
    bool cut = false;
};
// Each function reads the file from memory (a view) or in windows (a
// source); the two give the same result.
std::vector<MediaRegion> FindMediaRegions(const ByteView& file);
std::vector<MediaRegion> FindMediaRegions(WindowedSource& file);

ExtractedStreams ExtractStreams(const ByteView& file, const ReferenceProfile& reference, const std::atomic<bool>* stop);
ExtractedStreams ExtractStreams(WindowedSource& file, const ReferenceProfile& reference, const std::atomic<bool>* stop);
// Told of each NAL unit as the walk keeps it, in the order kept, while the
// walk's window holds its bytes (what is read of them then needs no read of
// the file again).
using UnitSeen = std::function<void(WindowedSource& file, const FoundPiece& unit)>;
ExtractedStreams ExtractStreams(WindowedSource& file, const ReferenceProfile& reference, const std::atomic<bool>* stop,
                                const UnitSeen& seen);

// The NAL walker alone over [begin, end): what ExtractStreams does in one
// region (the fuzz target's entry).
void WalkRegion(const ByteView& file, const MediaRegion& region, const ReferenceProfile& reference,
                const std::atomic<bool>* stop, ExtractedStreams* out);
void WalkRegion(WindowedSource& file, const MediaRegion& region, const ReferenceProfile& reference,
                const std::atomic<bool>* stop, ExtractedStreams* out, const UnitSeen* seen = nullptr);

// Splits the sound bytes [begin, end) into AAC frames at the sample's frame
// starts (the AAC walker alone; the fuzz target's entry). dropLast: the
// bytes were cut, their last frame is not whole; shortTail: they end the
// recording, whose last frame may be short. frames: how many frames the
// bytes hold when that is known (0: not known).
void SplitAacFrames(const ByteView& file, uint64_t begin, uint64_t end, const ReferenceProfile& reference,
                    bool dropLast, bool shortTail, ExtractedStreams* out, uint32_t frames = 0);
void SplitAacFrames(WindowedSource& file, uint64_t begin, uint64_t end, const ReferenceProfile& reference,
                    bool dropLast, bool shortTail, ExtractedStreams* out, uint32_t frames = 0);

// The pictures of the recording that the walk left out though their bytes
// are there: between the units it kept, chains of NAL units, each behind a
// 4-byte length of at most longest and with a header key that keys holds,
// each starting less than gap bytes after the last one (or a kept one)
// ended, and of two units at least unless linked to a kept one (sound
// frames lie between). Zeros hold none; in noise, at the lengths of a
// camera's pictures, a few chains of two units turn up in a gigabyte. None
// when the sample's lengths are not 4 bytes long.
struct MissedUnits {
    uint64_t units = 0, bytes = 0;
};
MissedUnits UnitsLeftOut(WindowedSource& file, const ExtractedStreams& streams, const ReferenceProfile& reference,
                         const std::vector<bool>& keys, uint64_t longest, uint64_t gap, const std::atomic<bool>* stop);

// The shortest period of n bytes: the least d for which every byte equals
// the one d on (n when none is shorter, 0 for no bytes). The walk tells by
// it whether a stretch of sound is made of equal frames (silence).
uint64_t ShortestPeriod(const unsigned char* bytes, uint64_t n);

} // namespace video_engine
