#pragma once
// Our own walk over a QuickTime/MP4 movie, to tell whether a rebuilt movie is
// a sound one before it is reported repaired: every box size adds up within
// its parent and the file, and for every track the sample tables agree with
// each other (the samples that the sample-to-chunk table maps equal the
// size table's count, the composition offsets and the time-to-sample table
// cover exactly that many samples) and every chunk lies inside the media
// data.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/WindowedSource.h"

#include <QStringList>

namespace video_engine {

struct CheckedTrack {
    QByteArray handler; // "vide", "soun", ...
    uint64_t samples = 0;
    uint64_t chunks = 0;
    uint32_t timeScale = 0;
    uint64_t duration = 0; // of the media, in its time scale
    QVector<uint64_t> chunkOffsets;
    // The samples that last well over the track's common duration (half as
    // long again), as (decode time, duration) in its time scale, the first
    // kLongSamplesListed of them: where a repair kept the time of samples it
    // lost (a wiped stretch, a group after it), or a camera took no picture.
    QVector<QPair<uint64_t, uint64_t>> longSamples;
    bool syncTable = false; // it lists its sync samples (else every sample is one)
    // A video track's first sample entry code ("avc1", "hvc1", ...), its
    // decoder configuration, the bytes of its NAL units' length fields (0
    // when not told), the media time at which its edit list starts, its
    // time-to-sample and composition offset entries and, when it lists no
    // sync samples, each sample's offset and size (to find its key pictures
    // by their bytes).
    QByteArray format;
    QByteArray codecConfig; // the body of its "avcC" or "hvcC" (empty when none)
    int nalLengthBytes = 0;
    int64_t editStart = 0;
    QVector<QPair<uint32_t, uint32_t>> timeToSample;
    QVector<QPair<uint32_t, int32_t>> compositionOffsets; // (count, offset); empty when none
    QVector<uint64_t> sampleOffsets;
    QVector<uint32_t> sampleSizes;
    // Of every track: the time of the empty edits before its first edit
    // that plays media (in the movie's time scale), the samples of each
    // chunk, and the size of each sample (fixedSize when all have it, else
    // sizes).
    int64_t emptyEdit = 0;
    QVector<uint32_t> chunkSamples;
    uint32_t fixedSize = 0;
    QVector<uint32_t> sizes;
};

constexpr int kLongSamplesListed = 64;

struct BoxTreeReport {
    QStringList faults; // empty when the movie is sound
    QVector<CheckedTrack> tracks;
    uint32_t movieTimeScale = 0; // of the movie header (edit lists count in it)
    bool ok() const { return faults.isEmpty() && !tracks.isEmpty(); }
};

BoxTreeReport CheckMovieBoxTree(const ByteView& file);

// The same checks on a movie box alone, whose media data lies at
// [mediaStart, mediaEnd) of its file (chunk offsets count in the file).
BoxTreeReport CheckMovieBox(const ByteView& moov, uint64_t mediaStart, uint64_t mediaEnd);

// Whether a file's own movie box (moov, read apart; its chunk offsets count
// in file) still leads to its pictures: no video chunk it lists begins with
// eight zero bytes (no picture of any codec does; a stretch that was wiped,
// such as a zeroed head of the file, does). False with the reason.
bool MovieBoxLeadsToPictures(const ByteView& moov, WindowedSource& file, QString* reason);

} // namespace video_engine
