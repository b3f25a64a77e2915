#pragma once
// What the movie box of an MP4/QuickTime-family file says about its streams:
// the codec marks that choose the rebuild of a file without its movie box,
// the frame size, the time scales and a copy of each sample description box
// (exactly its own size). The box tree is walked box by box, every size
// checked against its parent's end.
#include "video_repair/engine/containers/ByteView.h"

#include <QString>
#include <QVector>

namespace video_engine {

constexpr int kTrackDisplayBytes = 52;

struct MovieDescription {
    bool found = false; // a movie box with a movie header
    bool twosAudio = false, sowtAudio = false, lpcmAudio = false, lpcmHevc = false;
    bool jpegVideo = false, proResVideo = false, hevcVideo = false, mpeg4Video3gp = false;
    bool hasSound = false;
    uint32_t frameWidth = 0, frameHeight = 0;
    uint32_t videoTimeScale = 0, soundTimeScale = 0;
    uint32_t videoSampleDelta = 0; // a picture's time by the video track's time-to-sample table (PictureDelta)
    // The word at bytes 30 to 33 of the first sound sample entry: in a sound
    // description of version 0 or 1 its packet size and the integer part of
    // its sample rate.
    uint32_t soundSampleDelta = 0;
    uint32_t soundFrameDuration = 0; // the first delta of the sound track's time-to-sample table
    // The media time (in the sound's time scale) at which the sound track's
    // edit list starts, after its empty edits: an AAC encoder's delay, the
    // samples the movie does not play, or (in a copy cut from a longer
    // recording) the sound before the place it was cut at. Its empty edits
    // before that (the sound starts after the pictures), in the movie's
    // time scale.
    uint64_t soundEditStart = 0, soundEditEmpty = 0;
    // The same of the video track: where its edit list starts, and the
    // composition offset of its first sample, in the video's time scale;
    // its empty edits (the pictures start after the sound), in the movie's.
    uint64_t videoEditStart = 0, videoEditEmpty = 0;
    uint32_t videoFirstOffset = 0;
    uint32_t movieTimeScale = 0;
    // The video composition offsets, when its table has more than one entry:
    // the first entry's offset, the second's, and as third the third entry's
    // when the second covers one sample, the second's again when it covers
    // two, else 0.
    bool compositionOffsets = false;
    uint32_t cttsOffset1 = 0;
    uint64_t cttsOffset2 = 0, cttsOffset3 = 0;
    QByteArray videoSampleDescription; // the whole stsd box
    QByteArray soundSampleDescription;
    // How the first video and the first sound track are shown: the bytes of
    // their track headers from the layer on (layer, alternate group, volume,
    // the display matrix, the display width and height; kTrackDisplayBytes),
    // empty where a header is too short. A phone's portrait recording turns
    // its pictures with the matrix.
    QByteArray videoDisplay, soundDisplay;
    // Every track of the movie in its order: its media handler ("vide",
    // "soun", "text", "tmcd", "meta", ...) and its whole stsd box.
    // chapters: the track holds the chapter titles another track refers
    // to (a "chap" track reference). Its media's time scale, and how it is
    // shown (as videoDisplay).
    // mediaHeader: the whole media information header box of its "minf"
    // ("vmhd", "smhd", "gmhd", "nmhd", ...).
    struct TrackEntry {
        QByteArray handler, sampleDescription;
        bool chapters = false;
        uint32_t timeScale = 0;
        QByteArray display {};
        QByteArray mediaHeader {};
    };
    QVector<TrackEntry> tracks;
};

MovieDescription DescribeMovie(const ByteView& file, bool is3gp);

// A picture's time by a video track's time-to-sample table (the box's body
// from its version on, up to end): the delta that half of its samples or
// more last at most and at least (the one most last, where a camera drops
// a picture now and then or changes its rate once; where its sensor's
// times are each a few ms off, none holds many, and it is their median).
// 0 where the table lists none. *stray: no one delta lasts half of them.
uint32_t PictureDelta(const ByteView& file, uint64_t body, uint64_t end, bool* stray = nullptr);

// What of a movie's sound edit is the camera's, for a recording of the same
// camera that its movie box is rebuilt for: where the sound starts after
// the pictures (the empty edit), and the encoder's delay the movie leaves
// out. A movie cut from a longer recording by a stream copy (its video edit
// starts after its first picture shown: pictures before the cut are
// decoded, not shown) leaves out the sound before the cut as well, which is
// no part of another recording, and so does one cut at a key picture, whose
// sound edit skips more than an encoder's delay; the encoder's delay is not
// told apart from it, and is taken as one sound frame (most AAC encoders'
// delay lies within a frame of it). The delay is never PCM's (each of its
// samples is sound).
struct CameraSoundEdit {
    uint64_t skipped = 0;           // in the sound's time scale
    uint64_t startMicroseconds = 0; // the empty edit before the sound
    bool cut = false;               // the movie was cut so (its first frames are the cut's)
};
CameraSoundEdit CameraSoundEditOf(const MovieDescription& d);

// The codec of a sound sample description (a whole stsd box) in words:
// "AAC", "MP3", "AC-3", "Opus", "ALAC", "24-bit PCM", ...; the sample
// entry's code when it is none of those known.
QString SoundCodecName(const QByteArray& sampleDescription);

// What of the sample's tracks a rebuilt movie lacks, as the sentence a row
// shows ("Repaired without its sound: AC-3 sound is not rebuilt"); empty
// when the rebuilt movie holds a track for every track of the sample (of
// each media kind as many, in order).
// soundWhy, when given, is why the sound tracks are not (the rebuild left
// them out though it knows their codec).
QString TracksNotRebuilt(const MovieDescription& sample, const MovieDescription& rebuilt,
                         const QString& soundWhy = QString());

} // namespace video_engine
