#pragma once
// Matroska/WebM repair: Info and Tracks come from the damaged file or from a
// sample video made with the same settings; the clusters of the damaged file
// are found by a bounded walk (SeekHead and Cues are never trusted, and
// dropped); a cluster cut short keeps its complete blocks. The new file has a
// fresh EBML header, a Segment of exact 8-byte size, Info with the Duration
// of the clusters kept, Tracks and the clusters in file order.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/RepairProgress.h"
#include "video_repair/engine/containers/WindowedSource.h"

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
    QByteArray info;                   // the Info element, Duration left out
    QByteArray infoChildren;           // its children
    QByteArray tracks;                 // the Tracks element as found
    uint64_t tracksEnd = 0;            // position after Tracks in the file searched
    uint64_t timestampScale = 1000000; // of the Info found, in nanoseconds
    double duration = -1;              // the Info's own Duration, when it had one
};
// Searches the first MiBs for a Tracks element (and the Info before it).
MkvHeaders FindMkvHeaders(const ByteView& f);
// The bytes at the start of a file that the search can read: the first
// MiBs and the longest element that starts in them.
extern const uint64_t kMkvHeaderBytes;

// A cluster the walk keeps: copied whole, or rebuilt from the children that
// survived whole (a cluster cut short or of unknown size).
struct MkvCluster {
    uint64_t offset = 0;          // its identifier in the damaged file
    uint64_t length = 0;          // of the whole cluster; 0 when rebuilt
    QVector<FoundPiece> children; // of a rebuilt cluster, in order, without its CRC-32
    uint64_t childrenBytes = 0;
    bool rebuilt() const { return length == 0; }
};

// The clusters of the damaged file from start on, read a few bytes at a
// time; readFailed is raised when the source could not be read.
QVector<MkvCluster> WalkMkvClustersFrom(WindowedSource& f, uint64_t start, const std::atomic<bool>* stop,
                                        ProgressMeter* progress, bool* readFailed);

RepairOutcome RepairMkv(const ByteView& damaged, const ByteView* reference, bool webm, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

// The same from the file read in windows of any size from 4 KiB on (the
// search reads the first kMkvHeaderBytes once; clusters are copied a
// window at a time).
RepairOutcome RepairMkvFrom(WindowedSource& damaged, const ByteView* reference, bool webm, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

} // namespace video_engine
