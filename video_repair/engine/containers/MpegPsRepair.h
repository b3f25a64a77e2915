#pragma once
// MPEG program stream repair: the packs of the damaged file are found by a
// bounded walk and kept with their complete PES packets; video starts at the
// first PES packet that holds a sequence header (the pictures before it
// cannot be decoded), or, when none survived, with the sequence header (and
// its extension) of a sample video made with the same settings put in front
// of the first group of pictures. A system header is put after the first
// pack header when the stream lost its own and the sample or the damaged
// file holds one.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/RepairProgress.h"
#include "video_repair/engine/containers/WindowedSource.h"

namespace video_engine {

struct PsPacket {
    uint64_t offset = 0; // of its start code
    uint64_t length = 0; // with its header
    uint8_t id = 0;      // stream id, or 0xBA for a pack header
};

// Pack headers and PES packets in file order; a packet cut short ends the
// walk (and sets *cutShort).
QVector<PsPacket> WalkPsPackets(const ByteView& f, const std::atomic<bool>* stop, bool* cutShort,
                                ProgressMeter* progress = nullptr);

// The same over a source read in windows (one packet and the start code
// after it at a time); readFailed is raised when it could not be read.
QVector<PsPacket> WalkPsPacketsFrom(WindowedSource& f, const std::atomic<bool>* stop, bool* cutShort,
                                    ProgressMeter* progress, bool* readFailed);

RepairOutcome RepairMpegPs(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                           const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

// The same from a file too large for the memory, read in windows of at
// least twice the longest packet (128 KiB): a window of just one packet
// would be read again at every byte of damaged data.
RepairOutcome RepairMpegPsFrom(WindowedSource& damaged, const ByteView* reference, QIODevice& out,
                               const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

} // namespace video_engine
