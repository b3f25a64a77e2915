#pragma once
// FLV repair: the audio and video tags of the damaged file are found by a
// bounded walk that accepts a tag only when its previous-tag size agrees, and
// written after a fresh file header and a fresh "onMetaData" tag that holds
// the computed duration (always set) and the stream properties that survived.
// The decoder set-up tags of H.264 and AAC come from the sample video when
// the damaged file lost them.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/RepairProgress.h"
#include "video_repair/engine/containers/WindowedSource.h"

namespace video_engine {

struct FlvTag {
    uint64_t offset = 0;
    uint32_t dataSize = 0;
    uint8_t type = 0;
    uint32_t timestamp = 0;
    uint64_t total() const { return 11 + uint64_t(dataSize) + 4; } // with the previous-tag size
};

// The consistent audio and video tags, in file order; video from its first
// key frame on.
QVector<FlvTag> WalkFlvTags(const ByteView& f, const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

// The same over a source read in windows (a window holds two whole tags);
// readFailed is raised when the source could not be read.
QVector<FlvTag> WalkFlvTagsFrom(WindowedSource& f, const std::atomic<bool>* stop, ProgressMeter* progress,
                                bool* readFailed);

// The duration in seconds written for the tags' first and last timestamps.
double FlvDuration(uint32_t first, uint32_t last);

RepairOutcome RepairFlv(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

// The same from a file too large for the memory, read in windows of at
// least 32 MiB (two tags of the largest size).
RepairOutcome RepairFlvFrom(WindowedSource& damaged, const ByteView* reference, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

} // namespace video_engine
