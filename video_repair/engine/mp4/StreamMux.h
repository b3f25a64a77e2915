#pragma once
// What of the streams found in a damaged recording goes into the repaired
// movie: the pictures (access units of NAL units, from the first key
// picture on) and the sound pieces, in file order, with their times, which
// our movie writer turns into the movie's tables.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/mp4/PictureOrder.h"
#include "video_repair/engine/mp4/ReferenceExtract.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"

#include <QString>
#include <atomic>
#include <utility>
#include <vector>

namespace video_engine {

// A frame rate as a fraction of whole numbers.
struct FrameRate {
    uint32_t num = 0, den = 1;
};

// The sample's frame rate: its video time scale over its sample delta; else
// its video sample count over its movie duration (never divided by zero or
// by a duration under a second's whole part); else 30 (H.264) or 25 (HEVC).
FrameRate SampleFrameRate(const ReferenceProfile& reference);

struct MuxCounts {
    uint64_t accessUnits = 0, keyFrames = 0, soundFrames = 0, soundBytes = 0;
};

// A picture (its NAL units) or a sound piece of the repaired movie.
struct MuxBlock {
    uint64_t offset = 0; // in the damaged file: blocks go out in file order
    int track = 1;       // 1 video, 2 sound
    uint32_t place = 0;  // a picture's place in presentation order (0: the first picture shown)
    bool key = false;
    // An H.264 picture after a recovery point that is no IDR picture (an
    // open group's I picture).
    bool recovery = false;
    // Such a picture at which the pictures resume after a wiped stretch:
    // decoding starts afresh there (it is rewritten as an IDR picture, and
    // the pictures after it up to the next IDR picture with it).
    bool restart = false;
    // Samples of the track lost right after this one (a wiped stretch, and
    // the pictures after it that needed what it held): their time is kept.
    uint32_t lostAfter = 0;
    // A picture's time after this one in which the camera took no picture
    // (a variable frame rate), in whole pictures: the next picture is
    // decoded that much later, and so is every picture shown after it.
    uint32_t heldAfter = 0;
    // The unit's bytes: the pieces of the damaged file that make it.
    uint32_t first = 0, count = 0; // into the NAL unit list, or one sound piece
};

// What the repaired movie holds, in file order: the pictures from the first
// key picture on (less those shown before it, of the group cut off), with
// their places in presentation order, and every sound piece. The sound's time 0 lies
// leadMicroseconds before its first sample played (the AAC encoder's delay
// the sample's edit list leaves out); the first picture shown lies at
// videoStartMicroseconds (later than the lead when the pictures before the
// first key picture kept were lost, and their sound with them kept).
struct StreamPlan {
    std::vector<MuxBlock> blocks;
    // Pictures left out after a wiped stretch that are shown before the key
    // picture decoded ahead of them (they needed the group the stretch
    // took): the kept pictures decoded before each, and its place. Their
    // time is kept among the lost samples; the key picture is shown after
    // them.
    std::vector<std::pair<uint32_t, uint32_t>> shownBeforeKey;
    // The places of the pictures a cut took that are shown before the last
    // ones kept (decoded after them): their time is kept.
    std::vector<uint32_t> lostAtCut;
    int64_t leadMicroseconds = 0, videoStartMicroseconds = 0;
    // How long the sound stored before the first picture plays.
    int64_t soundFirstMicroseconds = 0;
    // The pictures before the first one kept that were lost (a wiped head,
    // and the pictures after it up to the first key picture).
    uint64_t lostAtHead = 0;
    // After a wiped head, a camera's chunk of sound stored before the first
    // run of pictures kept, which the zeros cut: the AAC frames kept of it
    // (0: none such), and the pictures of that run, whose time it ends with.
    // (PCM: its sample frames, where it lasts less than the run, a wiped
    // head or not: its sound started late.)
    uint64_t headSoundFrames = 0, headPictures = 0;
    // PCM in a camera's chunks whose media data opens with pictures: the
    // sample frames its sound starts after the first picture, by the run its
    // first chunk belongs to (0: none such), and whether how the camera
    // stored its chunks tells that run (else the start is estimated).
    uint64_t pcmLateFrames = 0;
    bool pcmLateTold = false;
    // Such chunks of a fixed count of pictures whose first run, before the
    // first chunk of sound, holds one picture fewer than a whole number of
    // them: its pictures (0: none such). A sound that starts late leaves
    // the first chunks without sound, and their pictures run together; the
    // picture that ended them was taken for the sound after it.
    uint64_t pcmFirstRunShort = 0;
    // (Cut, such chunks whose first one lasts its run read as well as a
    // sound that started a whole run late, each chunk before its run, as
    // one that did not, each after it: nothing kept tells which. So too a
    // first chunk of PCM short of its run, headSoundFrames, where the cut
    // left no sound after that run: the run may have gone on.)
    bool pcmStartUntold = false;
    // Where a camera stores each chunk of sound before its pictures: how
    // many AAC frames' time later than the sample's sound edit says the
    // sound found starts (estimated from how far the sound stored before
    // each run of pictures falls short of its time), and whether that is
    // sound a wiped head took (else the recording's sound started late).
    uint32_t soundLateFrames = 0;
    bool soundHeadLost = false;
    // Or whether that is sound a wiped stretch in the first run of pictures
    // took, the chunk stored after that run (the movie starts the sound as
    // late, and the row names the sound lost).
    bool soundLateTaken = false;
    // After a wiped head that took the start of a camera's first run of
    // pictures, AAC in its chunks: when the first frame kept starts, by
    // where the chunks kept end against their runs (microseconds of the
    // movie, whose pictures start at videoStartMicroseconds less the lead;
    // -1: not told so), and whether that is a frame and a half or more
    // after the movie's start (the sound started late: the row says the
    // time is estimated, as the time the head took is). A sound that
    // started late plays its first frame whole from there; else the first
    // frame is the encoder's first, and the delay the sample's edit leaves
    // out of it is left out before it.
    int64_t headChunksSoundStart = -1;
    bool headChunksSoundLate = false;
    // So too how many frames' time earlier than the sample's sound edit
    // says the sound found starts, where the sample's sound started later
    // than the recording's (0: not earlier).
    uint32_t soundEarlyFrames = 0;
    // Such chunks cut inside the first run of pictures, all the sound kept
    // stored before it and lasting at least as long as the pictures kept:
    // nothing kept tells how long that run lasted, so nor when the sound
    // started against it (but a sample that shows it).
    bool soundStartUntold = false;
    // The AAC frames a wiped stretch took between two frames of a camera's
    // first chunk of sound, ahead of the first picture (0: none such): kept
    // as lost time after the frame before it, and named.
    uint32_t soundLostInFirstChunk = 0;
    // Where a wiped stretch lay beside pictures taken at a varying rate
    // (~0 when none): the time it took is estimated (the pictures and the
    // sound after it resume in step with each other).
    uint64_t timeEstimatedAt = ~uint64_t(0);
    // From the picture's time (in pictures from the first one; -1: none) at
    // which the pictures come at a rate the sound stored beside them shows
    // in no whole number of pictures: the times from there on are estimated.
    int64_t timesEstimatedFrom = -1;
    // PCM in a camera's chunks after a wiped stretch that took sound: each
    // chunk lasts its run of pictures to the sample frame, so the sound
    // after the stretch is placed by the pictures stored beside it. The
    // sample frames of silence played before the first sound piece after
    // the stretch (its index), and the stretch (its zeros are that
    // silence's bytes); frames is 0 where none is wanted.
    struct PcmSilence {
        size_t piece = 0;
        uint64_t frames = 0;
        FoundPiece stretch;
    };
    std::vector<PcmSilence> pcmSilences;
    // Where the sound stored beside each picture tells its time, and the
    // pictures' times stray from the sample's rate: of each picture in
    // presentation order, how many microseconds later than that rate puts
    // it (from the first one shown) it is shown (empty: at the rate).
    std::vector<int32_t> placeShifts;
    // Where the recording stores its pictures and its sound packet by
    // packet in the order of their decode times (a muxer's, not a
    // camera's chunks): the seconds after the first picture is shown
    // within which its first sound frame starts by that order, up to the
    // first wiped stretch, and a sound packet's time (0: the order does not
    // tell it).
    double interleavedLow = 0, interleavedHigh = 0, interleavedPacket = 0;
};
// The pictures of the NAL units found, told of each unit in the order
// found, with the file's bytes of it at hand (a walk tells them as it finds
// them: the file is read once).
class PictureSplit {
public:
    explicit PictureSplit(const ReferenceProfile& reference);
    // The unit at unit.offset (its 4-byte length field first); false when
    // its first bytes cannot be read.
    bool Add(WindowedSource& file, const FoundPiece& unit);
    // Where a unit's first bytes could not be read (~0 when none).
    uint64_t unreadAt() const { return m_unreadAt; }

private:
    friend bool PlanStreams(PictureSplit&, const ExtractedStreams&, const ReferenceProfile&, StreamPlan*,
                            MuxCounts*, QString*);
    const ReferenceProfile& m_r;
    PictureOrder m_order;
    std::vector<MuxBlock> m_video;
    uint32_t m_units = 0;
    uint64_t m_unreadAt = ~uint64_t(0);
};

// False with a reason when no picture can be kept, or when stop was raised.
// split: told of every unit of streams, in their order.
bool PlanStreams(PictureSplit& split, const ExtractedStreams& streams, const ReferenceProfile& reference,
                 StreamPlan* plan, MuxCounts* counts, QString* reason);
bool PlanStreams(const ByteView& file, const ExtractedStreams& streams, const ReferenceProfile& reference,
                 StreamPlan* plan, MuxCounts* counts, QString* reason, const std::atomic<bool>* stop = nullptr);
bool PlanStreams(WindowedSource& file, const ExtractedStreams& streams, const ReferenceProfile& reference,
                 StreamPlan* plan, MuxCounts* counts, QString* reason, const std::atomic<bool>* stop = nullptr);

// Whether a NAL unit (the bytes after its length field) begins a key
// picture: an IDR picture's slice (H.264) or an IRAP picture's (HEVC).
bool IsKeyNal(VideoKind kind, const unsigned char* nal);

// A chunk of one of the sample's PCM sound tracks (0 its first).
struct PcmTrackChunk {
    uint32_t track = 0;
    uint64_t offset = 0, length = 0;
};
// The PCM piece [offset, offset + length) of the walk split into the chunks
// of the sample's sound tracks (see ReferenceProfile::pcmTrackFrameBytes):
// rounds of one chunk of each track in turn, of the frame counts the sample
// shows (the largest that fits first); what is left a round of its own, each
// track's chunk as long, or, where the piece was cut (atCut) or is no whole
// round, chunks of the largest round in track order up to its end. One
// chunk of the first track when the sample's tracks were not learned so.
std::vector<PcmTrackChunk> SplitPcmRounds(const ReferenceProfile& reference, uint64_t offset, uint64_t length,
                                          bool atCut);

} // namespace video_engine
