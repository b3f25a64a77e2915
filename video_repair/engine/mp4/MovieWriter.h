#pragma once
// The movie box of a QuickTime movie rebuilt from a list of samples: a
// movie header, a video track and, when the list holds sound, a sound track
// (PCM: as many as the sample video has, each of the samples listed for it),
// their tables made from the samples in the order in which they lie in the
// media data. The stream values and the sample descriptions come from the
// sample video's movie box.
//
// Every run of consecutive samples of one kind is one chunk, and the tables
// cover exactly the samples listed: the samples that the sample-to-chunk
// table maps equal the size table's count, the composition offsets (when the
// sample video has them) cover every video sample once, and the durations are
// 64-bit (a version 1 header carries what does not fit 32 bits).
#include "video_repair/engine/MovieDescription.h"

#include <QVector>

namespace video_engine {

struct RebuiltSample {
    bool sound = false;
    uint32_t size = 0;
    // How long it lasts, in its track's time scale; 0: the sample video's
    // sample delta (AAC and video samples; PCM lasts by its bytes).
    uint32_t duration = 0;
    // Of a sound sample: which of the sample video's sound tracks it is of
    // (0 its first; PCM alone comes in more than one).
    uint32_t track = 0;
    // Of a picture: whether a decoder may start at it (an IDR or IRAP
    // picture). The video track lists its key pictures (a sync table) when
    // one of its pictures is none.
    bool key = true;
    // The one sample of the time code track (the sample video's "tmcd"
    // track: its sample description, and the recording's own time code).
    bool timecode = false;
    // Bytes kept in the media data that no track lists (sound that plays
    // nothing, left out of the movie).
    bool unlisted = false;
};

struct MovieBoxResult {
    QByteArray moov; // empty when the movie cannot be described
    QString reason;
    uint64_t videoSamples = 0, soundSamples = 0;
};

// samples lie back to back from mediaStart on (the file offset of the first
// byte of the media data). videoOffsets, when given, are the video samples'
// composition offsets (one per video sample, or empty for none); without
// them the offsets are taken from the sample video's first three.
// videoDelay (in the video's time scale): the pictures start that much after
// the sound (an empty edit before them). AAC sound that outlasts the
// pictures by less than one frame (the encoder's padding) ends with them.
MovieBoxResult WriteMovieBox(const QVector<RebuiltSample>& samples, uint64_t mediaStart, const MovieDescription& d,
                             const QVector<uint32_t>* videoOffsets = nullptr, uint64_t videoDelay = 0);

// The composition offsets that the sample video's first three offsets give
// for count video samples: (o1, o2, o3) repeated, or, when o1 is 0, 0 first
// and then (o2, o3) repeated; exactly count entries.
QVector<uint32_t> CompositionOffsets(const MovieDescription& d, uint64_t count);

// Bytes of one PCM frame of the sound sample entry of an stsd box (channels
// times bytes per sample), or 0 when the entry does not say.
uint32_t PcmFrameBytes(const QByteArray& soundStsd);

} // namespace video_engine
