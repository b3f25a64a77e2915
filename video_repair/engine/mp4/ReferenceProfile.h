#pragma once
// What a healthy sample video from the same camera teaches about a damaged
// recording: the codec of each track and its set-up (parameter sets, sound
// configuration), the distinct start groups of its NAL units and of its sound
// frames, the frame rate and the sound parameters. The sample's movie box is
// walked box by box (every size checked against its parent) and its samples
// are visited through the sample tables, so that the groups of every NAL unit
// and every sound frame are learned, not only the first of each chunk.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/mp4/SequenceFiles.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

namespace video_engine {

enum class VideoKind {
    None,
    H264,
    Hevc,
    Other
};
enum class SoundKind {
    None,
    Aac,
    PcmLittle,
    PcmBig,
    Other
};

// A track of the sample that is neither its picture track nor its sound
// track: text, time code, camera metadata (a drone's telemetry) and the
// like. It is not rebuilt; its samples in the damaged file's media data are
// never taken for pictures or sound.
struct OtherTrack {
    QByteArray handler; // of its media handler ("text", "sbtl", "tmcd", "meta", ...)
    QByteArray format;  // its sample entry's code ("tx3g", "tmcd", "gpmd", ...)
    uint32_t samples = 0;
    // Text samples (a 16-bit length, the text, style boxes): the longest
    // text the sample shows, and whether it shows samples without text.
    bool text = false;
    uint32_t longestText = 0;
    bool emptyText = false;
    // A camera's telemetry ("gpmd": GPMF records, each device's opening
    // with "DEVC"): the longest sample the sample video shows.
    bool telemetry = false;
    uint32_t longestTelemetry = 0;
    // A time code track ("tmcd") of one sample (the time code of the
    // recording's first picture), which the recording's camera stores
    // ahead of every picture and sound sample in the media data (first) or
    // after them (last): the rebuilt movie takes the recording's own from
    // there. The sample's size (4 bytes: a frame count).
    bool timecode = false;
    bool timecodeFirst = false, timecodeLast = false;
    uint32_t timecodeSize = 0;
    uint64_t sampleOffset = 0; // (while the sample video is learned)
};

struct ReferenceProfile {
    bool movieFound = false; // a movie box with a video track was read
    QString reason;          // why the sample cannot guide a rebuild, when it cannot

    VideoKind video = VideoKind::None;
    QByteArray videoFormat;   // the sample entry's code ("avc1", "hvc1", ...)
    QByteArray codecConfig;   // the body of "avcC" or "hvcC"
    QByteArray parameterSets; // each parameter set after a 00 00 00 01 start code
    int nalLengthSize = 4;
    uint32_t width = 0, height = 0;
    uint32_t videoTimeScale = 0, videoSampleDelta = 0, videoSampleCount = 0;
    // The bytes of the sample's first picture (its first video sample, up
    // to 64 KiB) and its size: a sample cut from the recording by stream
    // copy starts with the recording's picture of the same bytes.
    QByteArray firstPictureHead;
    uint32_t firstPictureSize = 0;
    // No one delta lasts half of the sample's pictures or more: its
    // camera's times stray from any one rate (see PictureDelta).
    bool videoTimesStray = false;
    uint32_t movieTimeScale = 0, movieDuration = 0;
    StartGroupSet videoGroups;
    std::vector<bool> headerKeys = std::vector<bool>(65536, false); // see HeaderKey
    uint32_t maxNalSize = 0;
    // Another codec's pictures (MPEG-4 Visual, ...): the sample's smallest, and the last bytes they end with.
    uint32_t minPictureSize = 0;
    uint32_t pictureHeaderSpan = 0; // MPEG-4 Visual: the most header bytes before a picture's start code
    std::vector<bool> pictureLastBytes = std::vector<bool>(256, false);
    // H.263: the split-screen, camera, freeze and source-format bits of the
    // sample's picture headers (the top six bits of a picture's fifth byte).
    std::vector<bool> h263PictureTypes = std::vector<bool>(64, false);
    bool h263Pictures = false;

    SoundKind sound = SoundKind::None;
    QByteArray soundFormat;
    uint32_t soundTracks = 0; // the sample's sound tracks (all but the first are not learned)
    // Two AAC sound tracks whose frames open with channel elements of their
    // own (the first's a channel pair, the second's a single channel, say):
    // the frames of both were learned as one sound (they lie side by side
    // in the media data), and a frame whose first channel element is one of
    // secondTrackElements (see AacFirstChannelElement) is the second track's.
    bool secondSoundLearned = false;
    std::array<bool, 64> firstTrackElements{}, secondTrackElements{};
    uint32_t firstTrackFrameLow = 0, firstTrackFrameHigh = 0; // 5 % of the first's frames are under, over
    int secondTrackGainLow = 0, secondTrackGainHigh = 255; // the second's first channel's gains (1 % under, over)
    QByteArray audioConfig; // AAC: the AudioSpecificConfig of "esds"
    uint32_t sampleRate = 0, channels = 0, bitsPerSample = 0;
    // The sound samples the sample's edit list leaves out at the start (an
    // AAC encoder's delay): a rebuilt movie leaves out as many.
    uint32_t soundPriming = 0;
    StartGroupSet soundGroups;
    std::vector<bool> soundFirstBytes = std::vector<bool>(256, false);
    QSet<uint32_t> aacShapes;
    int aacGainMin = 255, aacGainMax = 0;
    int aacGainLow = 255, aacGainHigh = 0; // the gains 5 % of the frames are under and over (no silent ones)
    uint32_t minSoundFrame = 0;            // the size 5 % of the sample's frames are under
    uint32_t soundFrameMedian = 0, soundFrameHigh = 0; // the size half are under, and 5 % over
    uint32_t maxSoundFrame = 0, soundFrameCount = 0;
    // Every AAC frame of the sample is digital silence (channels that code no
    // band): its gains and sizes tell nothing of the frames that code sound.
    bool aacSilenceOnly = false;
    // AAC: the sampling-frequency index and the channel configuration of the
    // decoder set-up, and the kind and tag (top 7 bits) of the first element
    // of the sample's frames.
    int aacSamplingIndex = -1, aacChannels = 0;
    std::array<bool, 128> aacHeads{};
    int aacFirstGainLow = 0, aacFirstGainHigh = 255; // the first channel's global gains (1 % under, 1 % over)
    // How the sample interleaves its sound frames with its pictures: sound
    // frame j is stored before picture i exactly when
    // j * soundStep < i * videoStep + shift (both tracks at constant steps,
    // in one common time unit). The same settings interleave the same way,
    // so the number of frames between two runs of pictures follows from the
    // number of pictures before them.
    bool soundTimeline = false;
    // A short sample bounds the shift to a range: its lowest and highest value.
    int64_t timelineVideoStep = 0, timelineSoundStep = 0, timelineShift = 0, timelineShiftHigh = 0;
    // AAC: the most frames the sample stores between two pictures (or before
    // its first): a picture's worth or two where it interleaves them one by
    // one, a chunk's where a camera stores ten pictures, then their sound.
    uint32_t soundRunMost = 0;
    // A sample that stores its sound first, a chunk before each run of
    // pictures: the most by which the sound stored before a run falls short
    // of the time its pictures reach at the run's end (seconds, as they
    // play less the sound's empty edit: the camera's rule of whole frames,
    // which a recording of the same camera shares, and where the sound
    // starts as the rebuilt movie starts it).
    bool soundChunksFirst = false;
    double chunkSoundShortMost = 0;
    // The pictures of each of those runs, where all hold as many (a
    // camera's chunk of pictures); 0 where they differ.
    uint32_t chunkPictures = 0;
    // How long after the pictures the sample's sound starts (its empty
    // edit, seconds), which a rebuilt movie keeps.
    double soundStartSeconds = 0;
    // AAC: the sample's first sound frame (up to 8 KiB); PCM: its first
    // bytes as they lie (up to 4 KiB); and how long after its first picture
    // is shown they play (seconds, less than 0 where they play first): a
    // sample cut from the recording's own seconds by stream copy shows when
    // the recording's sound plays against its pictures (the copy keeps both
    // tracks' times), where it begins with the recording's first picture
    // and its first sound frame, or for PCM, where the recording holds the
    // sample's first picture and first bytes.
    QByteArray firstSoundFrame;
    double firstSoundAfterPicture = 0;
    // How many pictures' time before it is shown the sample decodes its
    // first picture (its composition offset: the decode delay of B
    // pictures, which an encoder of the same settings gives every key
    // picture of a closed group; 0 without B pictures, at most 16).
    uint32_t firstPictureDecodedAhead = 0;
    // How many pictures' time before it is shown the encoder decodes each
    // picture (the decode times a muxer stores by): that offset less the
    // pictures shown before the first one (leading pictures of an open
    // group, where the sample was cut at one); -1 where the sample does not
    // tell (times not constant).
    int decodeDelayPictures = -1;
    std::vector<uint64_t> soundChunkSizes; // PCM: the distinct byte sizes of the sample's sound chunks
    // PCM in several sound tracks (four mono tracks, as broadcast cameras
    // record them), learned when the sample stores one chunk of each track
    // in turn, in track order, the chunks of a round of one frame count and
    // no picture between them: each track's bytes of a sample frame, and the
    // frame counts of the rounds the sample shows (the largest first). Empty
    // when the sample has one sound track or stores its tracks otherwise.
    // The chunk sizes above then hold the rounds' sizes too.
    std::vector<uint32_t> pcmTrackFrameBytes;
    std::vector<uint64_t> pcmRoundFrames;
    uint32_t soundSampleCount = 0;         // the sound track's sample count (PCM: one per sample frame)
    uint64_t soundBytes = 0;
    std::vector<OtherTrack> otherTracks;

    // The key of the NAL header at b (the byte after the length field): the
    // header byte for H.264, both header bytes for HEVC.
    uint32_t HeaderKey(const unsigned char* b) const
    {
        return video == VideoKind::Hevc ? uint32_t(b[0]) << 8 | b[1] : uint32_t(b[0]) << 8;
    }
};

// The shape of an AAC frame's first element: its kind, tag and window
// information (the window sequence and shape and the highest scale factor
// band), with the global gain taken out and returned apart (-1 when the
// element carries none there). Frames of one encoder share a few shapes, so
// the shapes of the sample's frames find the frame starts in the sound data
// of the damaged file.
inline uint32_t AacShapeKey(const unsigned char* b, int* gain)
{
    const uint32_t w = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    const uint32_t id = w >> 29;
    if (id == 1 && (w >> 24 & 1)) {
        // A channel pair with a common window: its window information comes
        // first (the mid/side mode after it depends on the sound).
        *gain = -1;
        const bool eightShort = (w >> 21 & 3) == 2;
        return eightShort ? w >> 16 : w >> 13; // a short window's grouping depends on the sound too
    }
    const int at = id == 1 ? 8 : 7; // the gain's first bit
    *gain = int(w >> (24 - at) & 0xff);
    const uint32_t head = w >> (32 - at);
    uint32_t rest = (w << (at + 8)) >> (32 - 11); // reserved bit, window sequence and shape, max band
    if ((rest >> 8 & 3) == 2)
        rest &= ~7u; // of a short window: its highest band, not its grouping
    return 0x80000000u | head << 11 | rest;
}

// The bytes of one PCM sample frame of the sample's sound (every channel's
// sample; at least 1).
inline uint64_t PcmBytesPerFrame(const ReferenceProfile& r)
{
    return std::max<uint64_t>(1,
                              uint64_t(std::max<uint32_t>(1, r.channels)) * std::max<uint32_t>(8, r.bitsPerSample) / 8);
}

// The bytes of one sample frame's time of the sample's PCM sound: of every
// sound track the rebuild carries (see pcmTrackFrameBytes).
inline uint64_t PcmBytesPerTime(const ReferenceProfile& r)
{
    uint64_t all = 0;
    for (const uint32_t b : r.pcmTrackFrameBytes)
        all += b;
    return all > 0 ? all : PcmBytesPerFrame(r);
}

// The number of sound frames stored before the picture with the index (by
// the sample's interleaving; needs soundTimeline).
int64_t SoundFramesBefore(const ReferenceProfile& r, int64_t picture, bool highShift = false);

// Whether an AAC frame may begin at b (n bytes readable): its first element
// is a kind and tag the sample's frames begin with, and its window
// information and section data (the syntax before the first Huffman-coded
// field) are well-formed and cover exactly the bands announced.
// gain, when given, receives the first channel's global gain.
// The head (a frame's first seven bits, as aacHeads counts them) of a frame
// that opens with a fill element of more than 14 bytes: an encoder's first
// frame, its name inside, which a sample cut from a longer recording lacks.
constexpr int kAacNamedFillHead = 0xDE >> 1;

bool AacFrameSyntaxFits(const ReferenceProfile& r, const unsigned char* b, uint64_t n, int* gain = nullptr);
// Whether the n bytes at b (at least one) may be the opening of such a
// frame whose rest is not there (a cut went through it): they end before
// that syntax is read whole, and nothing in them goes against it.
bool AacFrameOpeningFits(const ReferenceProfile& r, const unsigned char* b, uint64_t n);
// The length in bytes of an AAC frame at b (n bytes readable) whose every
// element's length its syntax tells, up to the end element: channels that
// code no band (silence), fill and data elements. The bits that fill the
// end element's last byte are padding, whatever an encoder left in them.
// 0 when the frame holds coded bands or another element, or runs past n.
uint64_t AacFrameSyntaxLength(const ReferenceProfile& r, const unsigned char* b, uint64_t n);
// The kind (single channel 0, channel pair 1, low-frequency channel 3) and
// tag of an AAC frame's first channel element, as kind * 16 + tag, after the
// fill and data elements before it; -1 when there is none.
int AacFirstChannelElement(const unsigned char* b, uint64_t n);
// The window sequence of an AAC frame's first channel element (see
// AacFirstChannelElement): 0 one long window, 1 a long one that starts short
// ones, 2 eight short ones, 3 a long one after short ones; -1 when the bytes
// do not tell it.
int AacWindowSequence(const unsigned char* b, uint64_t n);
// Whether an encoder's frame of window sequence `next` may follow one of
// `prior`: the halves where they overlap are both short or both long (a
// long window opens short ones, another closes them). Each -1 or 0 to 3;
// one not told fits.
bool AacWindowMayFollow(int prior, int next);

// The bytes from a frame's start that the syntax above is read from: the
// fill and data elements before the first channel (a constant-bitrate
// encoder pads near-silent frames with them, up to 270 bytes each, four of
// them stepped over) and that channel's window and section data.
const uint64_t kAacSyntaxSpan = 1200;

ReferenceProfile LearnReference(const ByteView& sample, const std::atomic<bool>* stop);
// What a set of AAC frames tells of the sound's frames, as a sample's do:
// the sizes 5 % of them are under, half are, and 5 % over (minSoundFrame,
// soundFrameMedian, soundFrameHigh), the global gains but the lowest and
// highest 5 % (aacGainLow, aacGainHigh) and the first channel's gains but
// the lowest and highest 1 % (aacFirstGainLow, aacFirstGainHigh). Each
// empty list leaves its figures as they are; the lists come back sorted.
void LearnAacFrameSpread(std::vector<uint32_t>& sizes, std::vector<int>& gains, std::vector<int>& firstGains,
                         ReferenceProfile* r);

// The parameter sets of an "avcC" or "hvcC" body, each after a 00 00 00 01
// start code, and the size of the length field before each NAL unit.
QByteArray AnnexBParameterSets(VideoKind kind, const QByteArray& config, int* nalLengthSize);

// The sample tables of one track, as positions and sizes of its samples
// (bounded by the file; a table that does not fit ends the list).
struct SamplePlace {
    uint64_t offset = 0;
    uint32_t size = 0;
};

} // namespace video_engine
