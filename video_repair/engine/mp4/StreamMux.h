#pragma once
// Muxing of the streams found in a damaged recording into the repaired movie.
// The units and frames are first written, with their time stamps, into a
// Matroska work file (a raw elementary stream has no time stamps, and a
// stream with B pictures needs them); ffmpeg then copies both streams from it
// into the repaired file, without re-encoding, through the engine's ffmpeg
// runner. The work file is deleted only when ffmpeg made the repaired file.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/Transcoder.h"
#include "video_repair/engine/mp4/ReferenceExtract.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"

#include <QIODevice>
#include <QString>
#include <atomic>

namespace video_engine {

// A frame rate as a fraction of whole numbers.
struct FrameRate {
    uint32_t num = 0, den = 1;
};

// The sample's frame rate: its video time scale over its sample delta; else
// its video sample count over its movie duration (never divided by zero or
// by a duration under a second's whole part); else 30 (H.264) or 25 (HEVC).
FrameRate SampleFrameRate(const ReferenceProfile& reference);

struct MuxCounts {
    uint64_t accessUnits = 0, keyFrames = 0, soundFrames = 0, soundBytes = 0;
};

// Writes the Matroska work file; false with a reason when nothing could be,
// or when stop was raised meanwhile.
bool WriteStreamsFile(const ByteView& file, const ExtractedStreams& streams, const ReferenceProfile& reference,
                      QIODevice& out, MuxCounts* counts, QString* reason, const std::atomic<bool>* stop = nullptr);
bool WriteStreamsFile(WindowedSource& file, const ExtractedStreams& streams, const ReferenceProfile& reference,
                      QIODevice& out, MuxCounts* counts, QString* reason, const std::atomic<bool>* stop = nullptr);

// The ffmpeg arguments that copy the work file's streams into output, in the
// container its suffix names (PCM sound always in a QuickTime movie).
QStringList RemuxArguments(const QString& streamsFile, const QString& output, const ReferenceProfile& reference);

} // namespace video_engine
