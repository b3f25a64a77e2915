#pragma once
// Matroska/WebM repair: Info and Tracks come from the damaged file or from a
// sample video made with the same settings; the clusters of the damaged file
// are found by a bounded walk (SeekHead and Cues are never trusted, and
// dropped); a cluster cut short keeps its complete blocks. The new file has a
// fresh EBML header, a Segment of exact 8-byte size, Info with the Duration
// of the clusters kept, Tracks and the clusters in file order.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/RepairProgress.h"

namespace video_engine {

// An EBML element header read at a position.
struct EbmlHeader {
    bool valid = false;
    uint32_t id = 0;
    uint64_t size = 0; // of the data
    bool unknownSize = false;
    uint64_t headerLength = 0;
};
EbmlHeader ReadEbmlHeader(const ByteView& f, uint64_t pos);

struct MkvHeaders {
    QByteArray info;         // the Info element, Duration left out
    QByteArray infoChildren; // its children
    QByteArray tracks;      // the Tracks element as found
    uint64_t tracksEnd = 0; // position after Tracks in the file searched
};
// Searches the first MiBs for a Tracks element (and the Info before it).
MkvHeaders FindMkvHeaders(const ByteView& f);

// The clusters of the damaged file, each as its bytes or a piece to copy.
QVector<FoundPiece> WalkMkvClusters(const ByteView& f, uint64_t start, const std::atomic<bool>* stop,
                                    QVector<QByteArray>* rebuiltTails, ProgressMeter* progress = nullptr);

RepairOutcome RepairMkv(const ByteView& damaged, const ByteView* reference, bool webm, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

} // namespace video_engine
