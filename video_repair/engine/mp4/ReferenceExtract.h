#pragma once
// The walk over a damaged MP4/MOV recording guided by a sample video from the
// same camera: NAL units are recognised by their length field, their header
// and the start groups the sample taught, chained unit by unit; the bytes
// between two video runs are the sound (split into AAC frames at the sample's
// frame starts, or kept whole as PCM). The file is walked once, from memory
// or in windows (a walk looks a bounded distance ahead: a unit's header, the
// header after it, a few sound chunks); every step moves forward, and
// nothing is kept from one file to the next.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/WindowedSource.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"

#include <atomic>
#include <memory>
#include <vector>

#include <functional>

namespace video_engine {

// Runs of zeros this long inside the media data are wiped wherever they
// lie: no picture and no AAC frame holds one.
constexpr uint64_t kWipedStretchBytes = 4096;

struct ExtractedStreams {
    std::vector<FoundPiece> nalUnits; // each with its 4-byte length field
    std::vector<FoundPiece> sound;    // AAC frames, or PCM runs of whole sample frames
    bool cut = false;                 // the media data ends inside a unit or a frame (a cut recording)
    // The last stretch of media data walked (up to its end, after any wiped
    // stretch) ends inside a unit or a frame: cut above also holds where
    // only a stretch before a wiped one was.
    bool endCut = false;
    uint64_t droppedSoundFrames = 0;  // stretches too long to be one sound frame
    // Samples of the reference's other tracks (text lines) found between
    // the units and the sound frames: no part of a picture or of the sound.
    std::vector<FoundPiece> otherSamples;
    // Runs of zeros of 4 KiB or more inside the media data (a wiped
    // stretch: no picture and no AAC frame holds one). The walk ends before
    // each as at a cut and begins again after it.
    std::vector<FoundPiece> wiped;
    // Runs of zeros of 4 KiB or more inside PCM that keep its step (the
    // pictures and chunks around them lie where the file's interleaving
    // puts them): the walk goes on through them as through silence, and
    // they keep their time in the sound.
    std::vector<FoundPiece> silentZeros;
    // Of those beside PCM, the ones that lie inside one picture's NAL unit
    // (its length field, before them, spans past them), each from the
    // zeros to the unit's end: such a stretch took that picture alone, and
    // what follows the unit is whole.
    std::vector<FoundPiece> wipedInsidePicture;
    // The time code sample of a camera that stores it ahead of every
    // picture and sound frame, or after them (see OtherTrack::timecode):
    // the bytes the media data holds there, as many as the sample's; none
    // (length 0) where a picture or a sound frame lies there.
    FoundPiece timecode;
    // AAC frames left out where zeros took their inside (the offsets they
    // lay at): each keeps its time after the sound piece before it.
    std::vector<uint64_t> soundFramesLost;
    // Where the walk was asked for them: the runs of fewer zeros than a
    // wiped stretch's (16 bytes on) in each region it walked, in the order
    // walked, found by the same read of the media data that looked for the
    // wiped stretches (so that SmallWipesOf need not read it again).
    bool shortZeroRunsFound = false;
    std::vector<std::vector<FoundPiece>> shortZeroRuns;
    // Media data after a wiped stretch in which the walk found nothing, up
    // to the next stretch or the end, longer than a picture and a chunk of
    // sound: left out of the movie (the row names it).
    std::vector<FoundPiece> unread;
    // The wiped stretch after which the media data holds sound alone up to
    // its end, where the frames after it may not follow the sound before it
    // (the stretch may have taken frames of that chunk, or a chunk): their
    // time is estimated (the row says so). ~0: none.
    uint64_t soundTimeEstimatedAfter = ~uint64_t(0);
    // PCM: the wiped stretch (its offset) after which the rest of a camera's
    // last chunk of sound is kept up to the end of the media data, with the
    // bytes of that chunk it took as an estimate (whole sample frames of its
    // zeros, played as silence before the rest so that the rest keeps its
    // time). Offset ~0: none.
    FoundPiece pcmRestTimed{~uint64_t(0), 0};
    // (Whether how much of that chunk the stretch took is estimated from
    // the pictures; else the stretch began inside the chunk and took sound
    // alone.)
    bool pcmRestEstimated = false;
    // A wiped stretch after which the walk found no picture up to the end of
    // the media data: from the end of the last piece kept before it to the
    // first sound found after it (or that end). No picture after it counts
    // the pictures it took (the row names them by its bytes). Length 0: none.
    FoundPiece endStretch;
    // Sound between a wiped stretch that began inside sound and the first
    // frame taken back from the picture after it (or that picture), longer
    // than the rest of a frame: frames there that could not be told apart
    // are left out (the row names them where no picture was lost). Each
    // with the count of frames its bytes hold at the size of those around.
    struct SoundLeftOut {
        FoundPiece bytes;
        uint64_t frames = 0;
    };
    std::vector<SoundLeftOut> soundLeftOut;
    // The AAC a cut left after the last frame kept, at the end of the media
    // data, as long as a frame of the sample's at least: left out, as the
    // rest of a frame the cut went through, though it may be a whole frame
    // the cut fell just after (the bytes do not tell). Either way the
    // sound's last frame is not in the movie. Length 0: none.
    FoundPiece soundCutTail;
    // The few bytes a cut left at the end of the media data after the last
    // AAC frame kept that may open a frame or the length field of the
    // picture after the sound (a single channel's frame whose first byte is
    // zero), where nothing tells which: a length there runs past the end of
    // the file, so either way what they open is lost. Length 0: none.
    FoundPiece cutTailUntold;
};

// The media data of the damaged file: the payloads of its "mdat" boxes (the
// last one up to the end of the file when it was cut), or the whole file after
// its leading boxes when no "mdat" header is left.
struct MediaRegion {
    uint64_t begin = 0, end = 0;
    bool cut = false;
    bool soundFirst = false; // PCM begins it (after a picture a wiped stretch lay inside)
    // It begins where the media data does (not after a wiped stretch): a
    // camera that stores the sound of each chunk ahead of its pictures
    // opens it with whole chunks of PCM.
    bool opensMedia = false;
    // It begins where zeros that opened the file end, the media data's own
    // header among them: a camera that stores the sound of each chunk
    // ahead of its pictures opens it with the rest of its first chunk.
    bool afterWipedHead = false;
};
// Each function reads the file from memory (a view) or in windows (a
// source); the two give the same result.
std::vector<MediaRegion> FindMediaRegions(const ByteView& file);
std::vector<MediaRegion> FindMediaRegions(WindowedSource& file);

ExtractedStreams ExtractStreams(const ByteView& file, const ReferenceProfile& reference, const std::atomic<bool>* stop);
ExtractedStreams ExtractStreams(WindowedSource& file, const ReferenceProfile& reference, const std::atomic<bool>* stop);
// Told of each NAL unit as the walk keeps it, in the order kept, while the
// walk's window holds its bytes (what is read of them then needs no read of
// the file again).
using UnitSeen = std::function<void(WindowedSource& file, const FoundPiece& unit)>;
ExtractedStreams ExtractStreams(WindowedSource& file, const ReferenceProfile& reference, const std::atomic<bool>* stop,
                                const UnitSeen& seen);

// Runs of fewer zeros than a wiped stretch's (16 bytes to 4 KiB) that
// broke the recording, found by what a walk kept: inside a picture (no unit
// holds such a run), across the end of a piece and the start of the next,
// inside an AAC frame short of its last bytes (where its encoder pads with
// zeros) or, beside PCM, where they broke its interleaving. Zeros that lie
// inside the sound otherwise (silence, an AAC frame's fill) or that fill the
// gap between two pieces whole (padding) are none. insidePicture: of those
// beside PCM, the ones inside one picture's unit, as ExtractedStreams tells.
// soundFrames: those inside an AAC frame short of its last bytes, which no
// wiped stretch is (the walk keeps the frame, which is lost all the same).
// pcmSilence: those inside PCM that keep its step, which the walk goes on
// through as through its silence (as ExtractedStreams::silentZeros: where
// the sound around them is not silent, they are named).
struct SmallWipes {
    std::vector<FoundPiece> runs;
    std::vector<FoundPiece> insidePicture;
    std::vector<FoundPiece> soundFrames;
    std::vector<FoundPiece> pcmSilence;
};
SmallWipes SmallWipesOf(WindowedSource& file, const ExtractedStreams& walked, const ReferenceProfile& reference,
                        const std::atomic<bool>* stop);
// Beside a sample whose every AAC frame is digital silence (aacSilenceOnly):
// the sizes, shapes and gains of the frames that code sound, which the
// sample cannot tell, learned from the frames a walk of the recording found
// (its frames of silence left out) as the sample's frames would have told
// them, for a walk again. False, the profile as it was, where the walk found
// too few of them.
bool LearnSoundFramesWalked(WindowedSource& file, const ExtractedStreams& walked, ReferenceProfile* reference);
// The walk with such runs as wiped stretches too. findShortZeros: the runs
// of fewer zeros than a wiped stretch's are kept too (shortZeroRuns).
ExtractedStreams ExtractStreams(WindowedSource& file, const ReferenceProfile& reference, const std::atomic<bool>* stop,
                                const UnitSeen& seen, const SmallWipes& wipedToo, bool findShortZeros = false);

// The NAL walker alone over [begin, end): what ExtractStreams does in one
// region (the fuzz target's entry).
void WalkRegion(const ByteView& file, const MediaRegion& region, const ReferenceProfile& reference,
                const std::atomic<bool>* stop, ExtractedStreams* out);
void WalkRegion(WindowedSource& file, const MediaRegion& region, const ReferenceProfile& reference,
                const std::atomic<bool>* stop, ExtractedStreams* out, const UnitSeen* seen = nullptr);

// Whether an AAC frame ends just before c: a frame ends with the end
// element (three 1 bits) and fewer than 8 bits of zeros.
bool AacFrameEndsBefore(WindowedSource& f, uint64_t c);
// An AAC frame may begin at q (the sound ends at end): its first element's
// syntax fits the sample's; gain, when given, receives its first channel's
// global gain.
bool AacFrameBeginsAt(WindowedSource& f, uint64_t q, uint64_t end, const ReferenceProfile& r, int* gain = nullptr);

// Splits the sound bytes [begin, end) into AAC frames at the sample's frame
// starts (the AAC walker alone; the fuzz target's entry). dropLast: the
// bytes were cut, their last frame is not whole; shortTail: they end the
// recording, whose last frame may be short. frames: how many frames the
// bytes hold when that is known (0: not known).
void SplitAacFrames(const ByteView& file, uint64_t begin, uint64_t end, const ReferenceProfile& reference,
                    bool dropLast, bool shortTail, ExtractedStreams* out, uint32_t frames = 0);
void SplitAacFrames(WindowedSource& file, uint64_t begin, uint64_t end, const ReferenceProfile& reference,
                    bool dropLast, bool shortTail, ExtractedStreams* out, uint32_t frames = 0);

// Splits [begin, end) into exactly `frames` AAC frames at the sample's frame
// starts, as the walk splits the sound between two runs of pictures whose
// number of frames the sample's interleaving gives: the frames in *pieces,
// and the cost of the split (below 1 when every frame has a size the
// sample's frames mostly have; 1e9 when none fits).
double SplitAacFramesCounted(WindowedSource& file, uint64_t begin, uint64_t end, const ReferenceProfile& reference,
                             uint32_t frames, std::vector<FoundPiece>* pieces);

// The AAC frame starts of the sound [begin, end), looked for once for the
// splits of its tails: a walk over pictures with AAC between them tries many
// places where the sound after a picture may begin, up to the next picture.
// Split(from, ...) gives what SplitAacFrames(file, from, end, ...) gives, for
// any from in [begin, end); end lies within the file.
class AacTailSplits {
public:
    AacTailSplits(WindowedSource& file, uint64_t begin, uint64_t end, const ReferenceProfile& reference);
    ~AacTailSplits();
    AacTailSplits(const AacTailSplits&) = delete;
    AacTailSplits& operator=(const AacTailSplits&) = delete;
    void Split(uint64_t from, bool dropLast, bool shortTail, ExtractedStreams* out) const;

private:
    struct Starts;
    WindowedSource& m_file;
    const ReferenceProfile& m_r;
    uint64_t m_begin, m_end;
    std::unique_ptr<Starts> m_starts;
};

// The pictures of the recording that the walk left out though their bytes
// are there: between the units it kept, chains of NAL units, each behind a
// 4-byte length of at most longest and with a header key that keys holds,
// each starting less than gap bytes after the last one (or a kept one)
// ended, and of two units at least unless linked to a kept one (sound
// frames lie between). Zeros hold none; in noise, at the lengths of a
// camera's pictures, a few chains of two units turn up in a gigabyte. None
// when the sample's lengths are not 4 bytes long.
// Of those, atCut: the units that lie after the last piece kept of a cut
// recording (pictures whole before the place it was cut at), and PCM kept
// last there that opens with a picture's unit the sample knows (a picture
// read as sound).
struct MissedUnits {
    uint64_t units = 0, bytes = 0;
    uint64_t atCut = 0;
};
MissedUnits UnitsLeftOut(WindowedSource& file, const ExtractedStreams& streams, const ReferenceProfile& reference,
                         const std::vector<bool>& keys, uint64_t longest, uint64_t gap, const std::atomic<bool>* stop);

// The length of a text sample of the reference's text tracks at p (before
// end): a 16-bit length, as many bytes of UTF-8 text without control
// characters (a tab and line ends aside), and the style boxes after it; 0
// when none lies there (or the reference has no text track).
uint64_t TextSampleAt(WindowedSource& file, uint64_t p, uint64_t end, const ReferenceProfile& reference);

// The length of a telemetry sample of the reference's "gpmd" tracks at p
// (before end): GPMF records, one "DEVC" record (type 0, its data nested
// records) or more, each of whose records is well formed, up to twice the
// longest sample of the reference; 0 when none lies there.
uint64_t TelemetrySampleAt(WindowedSource& file, uint64_t p, uint64_t end, const ReferenceProfile& reference);

// The damaged file with pieces of it taken out (the samples of the
// reference's other tracks): what the walk reads once they are known, so
// that the units and sound frames around them lie back to back. Its places
// map back to the file's.
class SourceWithout : public WindowedSource {
public:
    SourceWithout(WindowedSource& file, std::vector<FoundPiece> removed);
    uint64_t size() const override { return m_size; }
    ByteView window(uint64_t p, uint64_t len) override;
    // The pieces of the file that hold [p, p + len) of this source, in order.
    std::vector<FoundPiece> FilePieces(uint64_t p, uint64_t len) const;
    // The media regions of the file, in this source's places.
    const std::vector<MediaRegion>& Regions() const { return m_regions; }
    // The pieces taken out (the file's places), sorted.
    const std::vector<FoundPiece>& Removed() const { return m_removed; }
    // Of the pieces taken out, those whose place lies inside one of found
    // (this source's places): a unit or a sound frame that runs on across a
    // piece's place was split by it, so that piece was no sample of another
    // track but bytes of that unit or frame.
    std::vector<FoundPiece> RemovedInside(const std::vector<FoundPiece>& found) const;

private:
    uint64_t FilePlace(uint64_t p, size_t* next) const;

    WindowedSource& m_f;
    std::vector<FoundPiece> m_removed; // sorted, apart
    std::vector<uint64_t> m_at;        // where each lay, in this source's places
    std::vector<uint64_t> m_before;    // the bytes removed before each
    std::vector<MediaRegion> m_regions;
    uint64_t m_size = 0;
    QByteArray m_buffer;
};

// The shortest period of n bytes: the least d for which every byte equals
// the one d on (n when none is shorter, 0 for no bytes). The walk tells by
// it whether a stretch of sound is made of equal frames (silence).
uint64_t ShortestPeriod(const unsigned char* bytes, uint64_t n);

} // namespace video_engine
