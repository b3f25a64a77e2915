#pragma once
// MTS repair (transport streams of a camcorder's 192-byte packets, or of
// bare 188-byte packets, whichever form the file's packets show): the
// packets are found by a bounded walk that locks on a run of sync bytes; a
// cut packet is left out. When the stream lost its tables at the start,
// copies of its own later association and program map packets, a sample
// video's, or new ones built from the streams that the packets hold (the
// stream types read from the data, never assumed) are written first. A file too large for the memory is
// read in windows.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/RepairProgress.h"
#include "video_repair/engine/containers/WindowedSource.h"

namespace video_engine {

// The stream type of a program map for a PES unit's first bytes (its header
// and what follows, from one packet or more), 0 when it is none that the
// repair knows.
uint8_t StreamTypeOfPayload(const QByteArray& pes);

uint32_t MpegCrc32(const unsigned char* data, size_t length);

RepairOutcome RepairMts(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

// The same from a source read in windows: its two passes move forward only
// and look at most three packets ahead.
RepairOutcome RepairMtsFrom(WindowedSource& damaged, const ByteView* reference, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

} // namespace video_engine
