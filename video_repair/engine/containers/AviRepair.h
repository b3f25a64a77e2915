#pragma once
// AVI repair: the stream header lists are taken from the damaged file or from
// a sample video made with the same settings, the media chunks of the damaged
// file are found by a bounded walk (the index is never trusted) and a new AVI
// is written with fresh header lists, the chunks in file order and a new idx1.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/RepairProgress.h"
#include "video_repair/engine/containers/WindowedSource.h"

namespace video_engine {

struct AviStream {
    QByteArray strh; // the strh data (56 or 64 bytes)
    QByteArray strf; // the strf data
    bool video() const { return strh.startsWith("vids"); }
    bool audio() const { return strh.startsWith("auds"); }
};

// Finds the stream header lists ("strl", "strh" of 56 or 64 bytes, "strf")
// in the first MiBs of a file, in file order (at most four streams).
QVector<AviStream> FindAviStreams(const ByteView& file);

struct AviChunk {
    uint64_t offset = 0; // of the chunk header in the damaged file
    uint32_t size = 0;   // of its data
    int stream = 0;
    bool key = false;
};

// Walks the damaged file for media chunks "NNdc", "NNdb", "NNwb" of streams
// below streamCount. Every step moves forward; a chunk that runs past the end
// (a cut file) ends the walk, as does "idx1".
QVector<AviChunk> WalkAviChunks(const ByteView& file, int streamCount, const QVector<AviStream>& streams,
                                const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

// The same over a source read in windows (a chunk at a time); readFailed is
// raised when the source could not be read.
QVector<AviChunk> WalkAviChunksFrom(WindowedSource& file, int streamCount, const QVector<AviStream>& streams,
                                    const std::atomic<bool>* stop, ProgressMeter* progress, bool* readFailed);

// The whole repair into out (which must be empty and writable).
RepairOutcome RepairAvi(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

// The same from a file too large for the memory, read in windows of at least
// twice the largest chunk taken (128 MiB).
RepairOutcome RepairAviFrom(WindowedSource& damaged, const ByteView* reference, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

} // namespace video_engine
