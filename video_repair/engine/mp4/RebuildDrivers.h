#pragma once
// The rebuild of an MP4/MOV recording without its movie box, guided by a
// sample video from the same camera: what the sample teaches (its codecs,
// set-up and start groups), the walk that finds the same kind of units and
// sound frames in the damaged file, the movie written straight from the
// damaged file's bytes with our own movie writer, and the check of the
// result with our own box walk. A row is repaired only when that check finds
// the video track and its samples.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/WindowedSource.h"
#include "video_repair/engine/mp4/SampleScanners.h"
#include "video_repair/engine/mp4/UnitIndex.h"

#include <QString>
#include <atomic>
#include <functional>

namespace video_engine {

// A track of the reference video that the rebuilt movie does not hold.
struct UnrebuiltTrack {
    QByteArray handler; // its media handler ("text", "tmcd", "meta", ...)
    QByteArray format;  // its sample entry's code ("tx3g", ...)
};

struct RebuildResult {
    bool ok = false;
    QString reason; // why not, in words
    QString log;    // plain lines for the row's log (what was found)
    // Why the sample's sound is left out of a movie that is made though its
    // codec is one the rebuild carries (empty when it is not left out).
    QString soundLeftOut;
    uint64_t accessUnits = 0, soundFrames = 0;
    // Motion JPEG, ProRes and MPEG-4 Visual samples: the frames and sound
    // chunks the scanner of that codec found, for the log's index lines;
    // the movie is then rebuilt from the log (ok stays false here).
    std::vector<IndexedPiece> indexPieces;
    // MPEG-4 Visual and H.263 beside AAC: the pictures start that many
    // pictures' time after the sound, by the frames stored before the first.
    uint32_t picturesLate = 0;
    // HEVC with PCM sound in the index mode: the unit index lines (video
    // units, the sound between runs, zero stretches), for the log.
    QVector<UnitIndexEntry> unitLines;
    bool rebuildFromLog = false;
    // The reference's tracks that are neither its picture track nor its
    // sound track: none of them is rebuilt (the status names them).
    std::vector<UnrebuiltTrack> notRebuilt;
    // What the movie made keeps short of the recording (a sentence for the
    // row; empty when nothing): no full repair.
    QString shortfall;
};

struct RebuildOptions {
    HevcIndexRange hevcIndex; // the sizes of HEVC + PCM recordings indexed into the log
};

// damaged: the damaged file; sample: the sample video; output: the repaired
// file to make (a QuickTime movie under the file type of the damaged file's
// own file-type box when it kept one).
// is3gp: the damaged file's suffix is "3gp" or "3g2" (MPEG-4 Visual is
// scanned there only).
// progress, when given, hears the share of the work done (0 to 100) after
// each stage.
RebuildResult RebuildWithReference(const ByteView& damaged, const ByteView& sample, const QString& output, bool is3gp, const std::atomic<bool>* stop,
                                   const std::function<void(unsigned)>& progress = {},
                                   const RebuildOptions& options = RebuildOptions());
// The same with the damaged file read in windows.
RebuildResult RebuildWithReference(WindowedSource& damaged, const ByteView& sample, const QString& output, bool is3gp, const std::atomic<bool>* stop,
                                   const std::function<void(unsigned)>& progress = {},
                                   const RebuildOptions& options = RebuildOptions());

} // namespace video_engine
