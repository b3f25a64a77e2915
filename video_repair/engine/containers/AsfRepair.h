#pragma once
// WMV/ASF repair: the Header Object comes from the damaged file or from a
// sample video made with the same settings; the data packets of the damaged
// file are found by a bounded walk (fixed packet size, error-correction
// start bytes); the new file holds the header with its packet count, sizes
// and durations set to what was found, a new Data Object and the packets.
// Object sizes below 24, past the end or above their bounds are refused, so
// a damaged size never moves a walk backwards or asks for a huge buffer.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/WindowedSource.h"
#include "video_repair/engine/containers/RepairProgress.h"

namespace video_engine {

struct AsfHeader {
    uint64_t offset = 0;
    uint64_t size = 0;
    uint64_t filePropsOffset = 0; // within the header object
    uint32_t packetSize = 0;
    bool valid() const { return size > 0 && packetSize > 0; }
};
AsfHeader FindAsfHeader(const ByteView& f);

// A Header Object put together again from the objects that a header needs,
// found loose in the first MiB of a file whose Header Object is damaged:
// File Properties, a video Stream Properties, Codec List and the Data
// Object are needed; Extended Content Description, an audio Stream
// Properties and Content Description are taken when found. The header holds
// them behind an empty Header Extension Object.
struct AsfLooseHeader {
    QByteArray header;            // the whole new Header Object
    uint64_t filePropsOffset = 0; // within it
    uint32_t packetSize = 0;
    uint64_t dataOffset = 0; // of the Data Object in the file
    bool valid() const { return !header.isEmpty(); }
};
AsfLooseHeader RebuildAsfHeader(const ByteView& f);

struct AsfPacket {
    uint64_t offset = 0;
    uint32_t sendTime = 0;
};
QVector<AsfPacket> WalkAsfPackets(const ByteView& f, uint64_t start, uint32_t packetSize, const std::atomic<bool>* stop,
                                  ProgressMeter* progress = nullptr);

// The walk over a source read in windows (one packet and the start of the
// next at a time); readFailed is raised when the source could not be read.
QVector<AsfPacket> WalkAsfPacketsFrom(WindowedSource& f, uint64_t start, uint32_t packetSize,
                                      const std::atomic<bool>* stop, ProgressMeter* progress, bool* readFailed);

RepairOutcome RepairAsf(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

// The same from a file too large for the memory: the header is looked for
// in its first MiB, the packets are walked and copied in windows.
RepairOutcome RepairAsfFrom(WindowedSource& damaged, const ByteView* reference, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

} // namespace video_engine
