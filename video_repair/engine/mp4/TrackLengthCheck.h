#pragma once
// The finishing steps of a rebuild from the log with sound. A rebuilt movie
// whose video track lasts about twice its sound track or more (PCM sound of
// a camera that records at twice the rate it declares) gets its video
// re-timed to twice the speed and muxed again with the untouched sound; the
// rebuilt file is replaced only once the new one exists. Work files of the
// PCM extraction chains are removed.
#include "video_repair/engine/containers/ByteView.h"

#include <QString>

namespace video_engine {

struct TrackDurations {
    bool video = false, sound = false;
    // Milliseconds (whole seconds would make 2.04 s of pictures beside
    // 1.92 s of sound, a cut recording's, twice as long); a track with a
    // time scale of 0 is not counted.
    uint64_t videoMs = 0, soundMs = 0;
};

// The lengths of the first video and sound tracks by their media headers.
TrackDurations ProbeTrackDurations(const ByteView& movie);

// round(longer / shorter), halves away from zero; 1 when a length is 0.
uint64_t TrackLengthRatio(uint64_t video, uint64_t sound);

// Whether the video is to be re-timed: it is the longer track by a ratio
// of 2 or more. Sound that is the longer track is left as it is: halving
// the video would only widen the gap.
bool NeedsVideoRetiming(const TrackDurations& t);

struct RetimeResult {
    bool ok = false;      // the rebuilt file stands (as it was or re-timed)
    bool retimed = false; // it was replaced by the re-timed mux
    QString reason;       // why the re-timing failed (the rebuilt file is kept)
};

// Checks the rebuilt file at path and re-times it when needed, with its
// work files in workFolder (removed afterwards in every case).
RetimeResult CheckTrackLengthsAndRemux(const QString& path, const QString& workFolder, const std::atomic<bool>* stop);

// Removes the work files that the PCM extraction chains leave in workFolder.
void RemoveChainWorkFiles(const QString& workFolder);

} // namespace video_engine
