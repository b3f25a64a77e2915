#include "video_repair/engine/mp4/RebuildDrivers.h"

#include "video_repair/engine/MovieDescription.h"
#include "video_repair/engine/mp4/AvcRestart.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/LogRebuild.h"
#include "video_repair/engine/mp4/Mp4Box.h"
#include "video_repair/engine/mp4/OwnTablesRepair.h"
#include "video_repair/engine/mp4/ReferenceExtract.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"
#include "video_repair/engine/mp4/ShownTimes.h"
#include "video_repair/engine/mp4/StreamMux.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace video_engine {

namespace {

QString CodecName(VideoKind k)
{
    return k == VideoKind::H264 ? QStringLiteral("H.264") : QStringLiteral("HEVC");
}

// What our own box walk finds in the rebuilt movie at path: its video and
// sound samples, none when a table is unsound.
struct MovieCheck {
    bool movie = false;
    uint64_t videoSamples = 0, soundSamples = 0;
};

// H.264 resumed after a wiped stretch at an open group's I picture: the
// pictures from it on, up to the next IDR picture, rewritten so that
// decoding starts afresh there. Sized first (Plan); their bytes made again
// as the movie is written, in the same order.
class PictureRestarts : public KeptBytes {
public:
    PictureRestarts(WindowedSource& media, const ExtractedStreams& streams, const std::vector<MuxBlock>& blocks,
                    const QByteArray& config)
        : m_media(media), m_streams(streams), m_blocks(blocks), m_config(config)
    {}
    // The size of each block rewritten (0: as it was); false when a group
    // resumed at cannot be rewritten (its pictures stay as they were).
    bool Plan(std::vector<uint32_t>* sizes)
    {
        sizes->assign(m_blocks.size(), 0);
        bool all = true, active = false, whole = true;
        size_t from = 0;
        const auto close = [&](size_t to) {
            if (active && !whole) {
                std::fill(sizes->begin() + ptrdiff_t(from), sizes->begin() + ptrdiff_t(to), 0u);
                all = false;
            }
            active = false;
        };
        QByteArray out;
        for (size_t j = 0; j < m_blocks.size(); ++j) {
            const MuxBlock& b = m_blocks[j];
            if (b.track != 1)
                continue;
            if (b.key) {
                close(j);
                if (!b.restart)
                    continue;
                active = whole = Start();
                from = j;
            }
            if (!active || !whole)
                continue;
            const AvcRestart::Step step = Step(b, &out);
            if (step == AvcRestart::Step::Rewritten)
                (*sizes)[j] = uint32_t(out.size());
            else if (step == AvcRestart::Step::Done)
                active = false;
            else
                whole = false;
        }
        close(m_blocks.size());
        return all;
    }
    void Use(int entry, size_t block) { m_entries.push_back({entry, block}); }
    bool Replaces(int entry) const override
    {
        return std::binary_search(
            m_entries.begin(), m_entries.end(), std::make_pair(entry, size_t(0)),
            [](const std::pair<int, size_t>& a, const std::pair<int, size_t>& b) { return a.first < b.first; });
    }
    bool BytesOf(int entry, QByteArray* out) override
    {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(entry, size_t(0)));
        if (it == m_entries.end() || it->first != entry)
            return false;
        const MuxBlock& b = m_blocks[it->second];
        return (!b.restart || Start()) && Step(b, out) == AvcRestart::Step::Rewritten;
    }

private:
    bool Start()
    {
        m_restart = AvcRestart();
        return m_restart.Configure(reinterpret_cast<const unsigned char*>(m_config.constData()),
                                   uint64_t(m_config.size()));
    }
    AvcRestart::Step Step(const MuxBlock& b, QByteArray* out)
    {
        const uint64_t kMostBytes = 64u << 20; // of a picture rewritten
        m_picture.clear();
        for (uint32_t i = b.first; i < b.first + b.count && i < m_streams.nalUnits.size(); ++i) {
            const FoundPiece& unit = m_streams.nalUnits[i];
            if (unit.length > kMostBytes - uint64_t(m_picture.size())
                || !AppendSourceBytes(m_media, unit.offset, unit.length, &m_picture))
                return AvcRestart::Step::Failed;
        }
        return m_restart.Next(reinterpret_cast<const unsigned char*>(m_picture.constData()), uint64_t(m_picture.size()),
                              out);
    }
    WindowedSource& m_media;
    const ExtractedStreams& m_streams;
    const std::vector<MuxBlock>& m_blocks;
    const QByteArray m_config;
    AvcRestart m_restart;
    QByteArray m_picture;
    std::vector<std::pair<int, size_t>> m_entries; // entries of kept replaced, and their blocks
};

MovieCheck CheckRebuiltMovie(const QString& path)
{
    MovieCheck c;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0)
        return c;
    uchar* map = f.map(0, f.size());
    if (!map)
        return c;
    const BoxTreeReport report = CheckMovieBoxTree(ByteView{map, uint64_t(f.size())});
    f.unmap(map);
    if (!report.ok())
        return c;
    for (const CheckedTrack& t : report.tracks) {
        if (t.handler == "vide" && !c.movie) {
            c.movie = true;
            c.videoSamples = t.samples;
        } else if (t.handler == "soun" && c.soundSamples == 0) {
            c.soundSamples = t.samples;
        }
    }
    return c;
}

// Frames of two AAC tracks side by side, a of the first, then b of the
// second: where b's first channel has a gain far from the second's gains,
// its start was bytes of a's frame that only passed for the start of one of
// the second's. b then begins at the place nearest its start where a frame
// of the second may begin with a gain of its own, a's frame before it of a
// size the first's frames come in.
void MoveSecondTrackStart(WindowedSource& media, const ReferenceProfile& ref, FoundPiece* a, FoundPiece* b)
{
    const uint64_t end = b->offset + b->length;
    const auto secondStart = [&](uint64_t q) {
        const ByteView w = media.window(q, std::min<uint64_t>(end - q, kAacSyntaxSpan));
        const int e = w.size ? AacFirstChannelElement(w.data, w.size) : -1;
        int gain = -1;
        return e >= 0 && ref.secondTrackElements[size_t(e)] && AacFrameBeginsAt(media, q, end, ref, &gain)
               && gain + 8 >= ref.secondTrackGainLow && gain <= ref.secondTrackGainHigh + 8;
    };
    if (secondStart(b->offset))
        return;
    const uint64_t from = a->offset + ref.firstTrackFrameLow;
    const uint64_t to = std::min<uint64_t>(end, a->offset + uint64_t(ref.firstTrackFrameHigh) + 1);
    uint64_t best = 0, nearest = UINT64_MAX;
    for (uint64_t q = from; q < to; ++q) {
        const uint64_t distance = q > b->offset ? q - b->offset : b->offset - q;
        if (distance < nearest && q != b->offset && AacFrameEndsBefore(media, q) && secondStart(q))
            best = q, nearest = distance;
    }
    if (nearest == UINT64_MAX)
        return;
    a->length = best - a->offset;
    b->offset = best;
    b->length = end - best;
}

// How many pictures' time after the sound the pictures start, by the AAC
// frames stored before the first picture where the media data begins with
// them. By the sample's interleaving frame j is stored before picture i
// exactly when j * S < i * V + shift, and the shift is the first picture's
// time plus the encoder's delay that the sample's sound edit leaves out: k
// frames before it put the first picture after (k - 1) frames' time and no
// later than k frames' time, less that delay (within the sample's range
// where the two agree). Of the whole pictures in that span the one nearest
// its middle; 0 where none is.
uint32_t PicturesAfterSound(WindowedSource& file, const ReferenceProfile& ref, const std::vector<IndexedPiece>& pieces)
{
    const int64_t S = ref.timelineSoundStep, V = ref.timelineVideoStep;
    if (!ref.soundTimeline || S <= 0 || V <= 0 || pieces.empty() || pieces.front().video)
        return 0;
    const std::vector<MediaRegion> regions = FindMediaRegions(file);
    if (regions.empty() || pieces.front().offset != regions.front().begin)
        return 0;
    const auto firstPicture = std::find_if(pieces.begin(), pieces.end(), [](const IndexedPiece& p) { return p.video; });
    if (firstPicture == pieces.end())
        return 0;
    const int64_t k = int64_t(firstPicture - pieces.begin());
    int64_t low = (k - 1) * S + 1, high = k * S;
    if (std::max(low, ref.timelineShift) <= std::min(high, ref.timelineShiftHigh))
        low = std::max(low, ref.timelineShift), high = std::min(high, ref.timelineShiftHigh);
    const int64_t delay = int64_t(ref.soundPriming) * S / 1024; // in frames of 1024 samples
    low -= delay, high -= delay;
    const int64_t middle = low + (high - low) / 2;
    int64_t best = -1;
    for (int64_t m = std::max<int64_t>(0, low / V); m * V <= high && m < 1024; ++m)
        if (m * V >= low && (best < 0 || std::abs(m * V - middle) < std::abs(best * V - middle)))
            best = m;
    return best > 0 ? uint32_t(best) : 0;
}

// Whether the picture of block b holds the bytes of the sample's first
// picture: a sample cut from the recording by stream copy, which begins at
// that picture of the recording.
bool PictureIsSamplesFirst(WindowedSource& media, const ExtractedStreams& streams, const MuxBlock& b,
                           const ReferenceProfile& ref)
{
    if (b.track != 1 || ref.firstPictureSize == 0 || ref.firstPictureHead.isEmpty())
        return false;
    uint64_t size = 0;
    for (uint32_t i = b.first; i < b.first + b.count && i < streams.nalUnits.size(); ++i)
        size += streams.nalUnits[i].length;
    if (size != ref.firstPictureSize)
        return false;
    uint64_t at = 0; // into the sample's bytes
    for (uint32_t i = b.first; i < b.first + b.count && at < uint64_t(ref.firstPictureHead.size()); ++i) {
        const FoundPiece& unit = streams.nalUnits[i];
        const uint64_t n = std::min<uint64_t>(unit.length, uint64_t(ref.firstPictureHead.size()) - at);
        const ByteView w = media.window(unit.offset, n);
        if (w.size != n || std::memcmp(w.data, ref.firstPictureHead.constData() + at, size_t(n)) != 0)
            return false;
        at += n;
    }
    return true;
}

// Whether the sound piece of block b holds the bytes of the sample's first
// sound frame (a sample cut from the recording by stream copy begins with
// that frame of the recording).
bool SoundFrameIsSamplesFirst(WindowedSource& media, const ExtractedStreams& streams, const MuxBlock& b,
                              const ReferenceProfile& ref)
{
    if (b.track != 2 || ref.firstSoundFrame.isEmpty() || b.first >= streams.sound.size()
        || streams.sound[b.first].length != uint64_t(ref.firstSoundFrame.size()))
        return false;
    const ByteView w = media.window(streams.sound[b.first].offset, streams.sound[b.first].length);
    return w.size == uint64_t(ref.firstSoundFrame.size())
           && std::memcmp(w.data, ref.firstSoundFrame.constData(), size_t(w.size)) == 0;
}

// The movie's time (seconds) at which the sound's first sample kept plays
// by a sample cut from the recording's own seconds by stream copy: the copy
// keeps the times of both tracks, so the sample's first sound frame plays
// as long after its first picture in the recording as in the sample. Where
// the movie holds both (each found once, by its bytes, anywhere among those
// kept), the frames before that sound frame and the pictures before that
// picture, at the times the writer gives them, place the sound's first
// sample; false where they are not held.
bool SoundZeroBySample(WindowedSource& media, const ExtractedStreams& streams, const StreamPlan& plan,
                       const ReferenceProfile& ref, const MovieDescription& d, const VideoSamples& samples,
                       uint64_t videoDelay, double* zero)
{
    if (ref.sound != SoundKind::Aac || ref.firstSoundFrame.isEmpty() || d.soundTimeScale == 0
        || d.videoTimeScale == 0 || d.movieTimeScale == 0 || d.videoSampleDelta == 0)
        return false;
    const uint64_t frame = d.soundFrameDuration ? d.soundFrameDuration : 1024;
    // The times the writer gives the samples: pictures shown from the
    // earliest composition time on, after videoDelay.
    std::vector<int64_t> shown, soundAt; // in the video's and the sound's time scales
    int64_t decoded = 0, heard = 0;
    for (const RebuiltSample& s : samples.samples) {
        if (s.timecode)
            continue;
        if (s.sound) {
            soundAt.push_back(heard);
            heard += s.duration ? s.duration : int64_t(frame);
            continue;
        }
        const size_t k = shown.size();
        shown.push_back(decoded + (k < size_t(samples.compositionOffsets.size()) ? samples.compositionOffsets[int(k)] : 0));
        decoded += s.duration ? s.duration : d.videoSampleDelta;
    }
    if (shown.empty() || soundAt.empty())
        return false;
    const int64_t firstShown = *std::min_element(shown.begin(), shown.end());
    int64_t picture = -1, sound = -1;
    size_t pictures = 0, frames = 0;
    for (const MuxBlock& b : plan.blocks) {
        if (b.track == 1) {
            if (PictureIsSamplesFirst(media, streams, b, ref)) {
                if (picture >= 0)
                    return false;
                picture = int64_t(pictures);
            }
            ++pictures;
            continue;
        }
        if (SoundFrameIsSamplesFirst(media, streams, b, ref)) {
            if (sound >= 0)
                return false;
            sound = int64_t(frames);
        }
        ++frames;
    }
    if (picture < 0 || sound < 0 || size_t(picture) >= shown.size() || size_t(sound) >= soundAt.size()
        || pictures != shown.size() || frames != soundAt.size())
        return false;
    const double pictureAt = double(int64_t(videoDelay) + shown[size_t(picture)] - firstShown) / d.videoTimeScale;
    *zero = pictureAt + ref.firstSoundAfterPicture - double(soundAt[size_t(sound)]) / d.soundTimeScale;
    return true;
}

// A sample cut from the recording's own seconds by stream copy that begins
// with the recording's first picture and its first sound frame (the same
// bytes) keeps both tracks' times: it shows how late the sound started,
// where nothing kept of the recording does (a cut that leaves one run of a
// camera's pictures and one chunk of sound, in either order) or tells it
// only to within a frame (how far a camera's first chunk falls short of its
// run's time). The seconds after the first picture at which that frame
// plays, where the first picture and the first sound frame kept are the
// sample's and that is two frames and more later than the sample's empty
// edit and the encoder's delay would start it, else -1. (Nothing of that
// frame is left out: a sound that starts late needs no encoder's delay
// taken from it.) So too where the sample, cut from later seconds, has its
// first picture and first sound frame further on among those kept, at the
// seconds the times it gives them place the first sound frame kept. Not
// where a wiped head took sound or pictures before those kept, nor where
// pictures are held for a pause the sound showed (the plan read the
// sound's start otherwise, and the pause with it), nor where a wiped
// stretch lies before the sample's first picture or its first sound frame
// (what it took is told by the sound around it, as the plan placed it).
double SoundStartBySample(WindowedSource& media, const ExtractedStreams& streams, const StreamPlan& plan,
                          const ReferenceProfile& ref, const MovieDescription& d, const VideoSamples& samples,
                          uint64_t videoDelay)
{
    if (ref.sound != SoundKind::Aac || ref.sampleRate == 0 || ref.firstSoundFrame.isEmpty() || plan.soundHeadLost
        || plan.headSoundFrames > 0 || plan.lostAtHead > 0 || plan.blocks.empty())
        return -1;
    const auto picture = std::find_if(plan.blocks.begin(), plan.blocks.end(), [](const MuxBlock& b) { return b.track == 1; });
    const auto sound = std::find_if(plan.blocks.begin(), plan.blocks.end(), [](const MuxBlock& b) { return b.track == 2; });
    if (picture == plan.blocks.end() || sound == plan.blocks.end()
        || std::any_of(plan.blocks.begin(), plan.blocks.end(), [](const MuxBlock& b) { return b.heldAfter > 0; }))
        return -1;
    // (A wiped stretch after both the sample's first picture and its first
    // sound frame moves neither: the times before it tell the start.)
    uint64_t told = 0;
    if (!streams.wiped.empty()) {
        bool pictureSeen = false, soundSeen = false;
        for (auto b = plan.blocks.begin(); b != plan.blocks.end() && !(pictureSeen && soundSeen); ++b) {
            const bool first = b->track == 1 ? !pictureSeen && PictureIsSamplesFirst(media, streams, *b, ref)
                                             : !soundSeen && SoundFrameIsSamplesFirst(media, streams, *b, ref);
            if (first)
                told = std::max(told, b->offset);
            pictureSeen = pictureSeen || (first && b->track == 1);
            soundSeen = soundSeen || (first && b->track != 1);
        }
        if (!pictureSeen || !soundSeen)
            return -1;
    }
    if (std::any_of(streams.wiped.begin(), streams.wiped.end(),
                    [&](const FoundPiece& w) { return w.offset > plan.blocks.front().offset && w.offset < told; }))
        return -1;
    const double frame = 1024.0 / ref.sampleRate;
    const auto late = [&](double start) {
        return start + double(ref.soundPriming) / ref.sampleRate - ref.soundStartSeconds >= 1.5 * frame;
    };
    if (SoundFrameIsSamplesFirst(media, streams, *sound, ref) && PictureIsSamplesFirst(media, streams, *picture, ref))
        return late(ref.firstSoundAfterPicture) ? ref.firstSoundAfterPicture : -1;
    // (A sample cut from later seconds, whose first picture and first sound
    // frame the movie holds further on: they play at the times the sample
    // gives them, and the sound's first frame kept as many frames earlier.)
    double zero = 0;
    return SoundZeroBySample(media, streams, plan, ref, d, samples, videoDelay, &zero) && late(zero) ? zero : -1;
}

// AAC in a camera's chunks beside a sample cut from a longer recording by
// stream copy, whose sound edit tells where that cut lay, not how late the
// recording's sound started: where nothing else placed the sound, the
// chunks tell when it started (late: after the first pictures, which no
// sound precedes, or inside the first run). A camera's chunk of sound holds the
// frames that begin before the run of pictures it plays with ends: the run
// before it where the camera stores each chunk after its pictures, the run
// after it where it stores each chunk before them. So each chunk whose run
// is whole bounds the start of the first frame kept to a frame's time (the
// frames up to it but the last begin before the run's end, and the last
// begins before it too), and all of them together often to a few
// milliseconds. Which run a chunk plays with the end of the media data
// tells (sound last: each chunk after its pictures; pictures last: before
// them; sound first: before them), not where the file was cut. There the
// sample's first sound frame,
// where the movie holds it, rules out a reading that would place the
// sample's first picture among the pictures kept, none of which is it;
// where both readings are left, each chunk is read as lying after its run,
// the reading that starts the sound the least late. Only the chunks before
// a wiped stretch or a loss count. The seconds after the first picture at
// which the first frame kept begins (the middle of its bounds), where that
// is a frame and a half or more (else the sound started with the pictures:
// -1, as where the chunks fit neither reading); *told: the reading is known
// and its bounds lie within 10 ms of each other (else the start is
// estimated).
double SoundStartByCameraChunks(WindowedSource& file, WindowedSource& media, const ExtractedStreams& streams,
                                const StreamPlan& plan, const ReferenceProfile& ref, const MovieDescription& d,
                                uint64_t videoDelay, bool* told)
{
    *told = false;
    if (ref.sound != SoundKind::Aac || ref.sampleRate == 0 || ref.soundTracks > 1 || ref.secondSoundLearned
        || !CameraSoundEditOf(d).cut || plan.soundEarlyFrames > 0 || plan.soundHeadLost || plan.headSoundFrames > 0
        || plan.lostAtHead > 0 || plan.soundLostInFirstChunk > 0 || videoDelay > 0 || plan.blocks.empty()
        || d.videoTimeScale == 0 || d.videoSampleDelta == 0)
        return -1;
    const uint64_t opens = plan.blocks.front().offset;
    if (std::any_of(streams.wiped.begin(), streams.wiped.end(), [&](const FoundPiece& w) { return w.offset < opens; }))
        return -1;
    uint64_t until = ~uint64_t(0);
    for (const FoundPiece& w : streams.wiped)
        until = std::min(until, w.offset);
    // The runs of pictures and the chunks of sound in turn: of each, the
    // pictures or the frames up to its end.
    struct Piece {
        bool sound = false;
        int64_t end = 0;
    };
    std::vector<Piece> pieces;
    int64_t pictures = 0, frames = 0;
    // (The frame and the picture that are the sample's first, where each
    // is found once; -2 where more than once, silence say.)
    int64_t soundFirst = -1, pictureFirst = -1;
    for (const MuxBlock& b : plan.blocks) {
        if (b.offset >= until || b.lostAfter > 0 || b.heldAfter > 0)
            break;
        const bool sound = b.track != 1;
        if (pieces.empty() || pieces.back().sound != sound)
            pieces.push_back({sound, 0});
        if (sound && SoundFrameIsSamplesFirst(media, streams, b, ref))
            soundFirst = soundFirst == -1 ? frames : -2;
        if (!sound && PictureIsSamplesFirst(media, streams, b, ref))
            pictureFirst = pictureFirst == -1 ? pictures : -2;
        pieces.back().end = sound ? ++frames : ++pictures;
    }
    if (frames == 0)
        return -1;
    // (A camera's chunks: four pictures and four frames or more each, but
    // the first chunk of sound, which a late start shortens, and the last
    // piece; a muxer's interleave of a picture or two is no such.)
    bool firstChunk = true;
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        const int64_t n = pieces[i].end - (i >= 2 ? pieces[i - 2].end : 0);
        if (n < 4 && !(pieces[i].sound && firstChunk))
            return -1;
        firstChunk = firstChunk && !pieces[i].sound;
    }
    const double picture = double(d.videoSampleDelta) / d.videoTimeScale, frame = 1024.0 / ref.sampleRate;
    struct Reading {
        double low = -1e9, high = 1e9;
        int bounds = 0;
        bool fits = false;
    };
    // (after: each chunk plays with the run before it, whole where a run
    // follows; else with the run after it, whole where a chunk follows.)
    const auto readAs = [&](bool after) {
        Reading r;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].sound)
                continue;
            if (after && i == 0)
                return r;
            if (i + (after ? 1 : 2) >= pieces.size())
                continue;
            const double end = double(pieces[after ? i - 1 : i + 1].end) * picture;
            r.low = std::max(r.low, end - double(pieces[i].end) * frame);
            r.high = std::min(r.high, end - double(pieces[i].end - 1) * frame);
            ++r.bounds;
        }
        r.fits = r.bounds > 0 && r.low < r.high + 0.001;
        // (The sample's first picture plays that long before its first
        // sound frame: that picture where the movie holds it, else none of
        // those kept.)
        if (r.fits && soundFirst >= 0 && pictureFirst != -2) {
            const double sampleFirst = (r.low + r.high) / 2 + double(soundFirst) * frame - ref.firstSoundAfterPicture;
            r.fits = pictureFirst >= 0 ? std::abs(sampleFirst - double(pictureFirst) * picture) < 3 * picture
                                       : sampleFirst > double(pictures - 3) * picture;
        }
        return r;
    };
    const Reading after = readAs(true), before = readAs(false);
    const std::vector<MediaRegion> regions = FindMediaRegions(file);
    const bool ends = !regions.empty() && !regions.back().cut;
    Reading r;
    bool known = false;
    if (pieces.front().sound || (ends && plan.blocks.back().track == 1)) {
        r = before, known = true;
    } else if (ends) {
        r = after, known = true;
    } else if (after.fits != before.fits) {
        r = after.fits ? after : before, known = true;
    } else {
        r = after;
    }
    if (!r.fits)
        return -1;
    const double start = (std::max(r.low, 0.0) + r.high) / 2;
    if (start < 1.5 * frame)
        return -1;
    *told = known && r.high - r.low <= 0.010;
    return start;
}

// PCM beside a sample cut from the recording's own seconds by stream copy:
// where the recording holds the sample's first picture and, once only in
// its first 16 MiB of sound, the sample's first bytes of it, those bytes
// play as long after that picture as they do in the sample. The seconds
// after the first picture shown at which the first PCM kept plays (0 where
// that is within 2 ms before it), else -1: pictures or sound lost or held
// before, more than one sound track, bytes that say nothing (silence,
// which lies anywhere), or a sound that starts late beside pictures shown
// out of their stored order (B pictures beside late PCM: the walk can take
// sound bytes for pictures there, and the start the sound's bytes tell
// would read a rebuild whose pictures are off their times as whole).
double PcmStartBySample(WindowedSource& media, const ExtractedStreams& streams, const StreamPlan& plan,
                        const ReferenceProfile& ref, const VideoSamples& samples, const MovieDescription& d)
{
    const QByteArray& head = ref.firstSoundFrame;
    const uint64_t perSecond = PcmBytesPerTime(ref) * ref.sampleRate;
    if ((ref.sound != SoundKind::PcmLittle && ref.sound != SoundKind::PcmBig) || head.size() < 64 || perSecond == 0
        || ref.soundTracks > 1 || !ref.pcmTrackFrameBytes.empty() || !streams.wiped.empty() || plan.lostAtHead > 0
        || plan.headSoundFrames > 0 || !plan.placeShifts.empty() || d.videoTimeScale == 0 || d.videoSampleDelta == 0
        || head.count(head.at(0)) == head.size())
        return -1;
    int64_t picture = -1, pictures = 0;
    for (const MuxBlock& b : plan.blocks) {
        if (b.lostAfter > 0 || b.heldAfter > 0)
            return -1;
        if (b.track == 1 && picture < 0 && PictureIsSamplesFirst(media, streams, b, ref))
            picture = pictures;
        pictures += b.track == 1 ? 1 : 0;
    }
    if (picture < 0)
        return -1;
    // (When that picture is shown in the movie, from the first one shown.)
    int64_t decoded = 0, first = INT64_MAX, shown = 0, k = 0;
    for (const RebuiltSample& s : samples.samples) {
        if (s.sound || s.timecode)
            continue;
        const int64_t at = decoded + (k < samples.compositionOffsets.size() ? samples.compositionOffsets[int(k)] : 0);
        first = std::min(first, at);
        shown = k == picture ? at : shown;
        decoded += s.duration ? s.duration : d.videoSampleDelta;
        ++k;
    }
    if (k <= picture)
        return -1;
    QByteArray sound;
    const int most = 16 << 20;
    for (const MuxBlock& b : plan.blocks) {
        if (b.track != 2 || b.first >= streams.sound.size())
            continue;
        const FoundPiece& piece = streams.sound[b.first];
        for (uint64_t at = 0; at < piece.length && sound.size() < most;) {
            const uint64_t n = std::min<uint64_t>({piece.length - at, 1u << 20, uint64_t(most - sound.size())});
            const ByteView w = media.window(piece.offset + at, n);
            if (w.size != n)
                return -1;
            sound.append(reinterpret_cast<const char*>(w.data), int(n));
            at += n;
        }
    }
    const int found = sound.indexOf(head);
    if (found < 0 || sound.indexOf(head, found + 1) >= 0)
        return -1;
    const double start = double(shown - first) / d.videoTimeScale + ref.firstSoundAfterPicture
                         - double(found) / double(perSecond);
    const bool reordered = std::any_of(samples.compositionOffsets.begin(), samples.compositionOffsets.end(),
                                       [](uint32_t offset) { return offset != 0; });
    if (reordered && start > 0.002)
        return -1;
    return start >= 0 ? start : start > -0.002 ? 0 : -1;
}

// The encoder's delay the recording's sound edit leaves out, told by a
// sample cut from the recording's own seconds by stream copy: the copy
// keeps the times of both tracks, so the sample's first sound frame plays
// as long after its first picture in the recording as in the sample. Where
// the movie holds both (each found once, by its bytes), the frames before
// that sound frame and the pictures before that picture give the
// recording's delay to the sample; -1 where they are not held, where the
// sound's start is moved otherwise (late sound, a lost head), or where
// what they give is no encoder's delay (under none, or over two frames and
// a sixteenth, see CameraSoundEditOf). (A cut sample's own sound edit
// does not tell that delay: it skips what the cut kept of the frames
// before its first picture.)
int64_t SoundSkipBySample(WindowedSource& media, const ExtractedStreams& streams, const StreamPlan& plan,
                          const ReferenceProfile& ref, const MovieDescription& d, const VideoSamples& samples,
                          uint64_t videoDelay, uint64_t soundEmpty)
{
    if (ref.sound != SoundKind::Aac || ref.firstSoundFrame.isEmpty() || d.soundTimeScale == 0
        || d.videoTimeScale == 0 || d.movieTimeScale == 0 || d.videoSampleDelta == 0 || plan.soundLateFrames > 0
        || plan.headSoundFrames > 0 || plan.lostAtHead > 0 || plan.soundHeadLost || !plan.placeShifts.empty())
        return -1;
    double zero = 0;
    if (!SoundZeroBySample(media, streams, plan, ref, d, samples, videoDelay, &zero))
        return -1;
    const uint64_t frame = d.soundFrameDuration ? d.soundFrameDuration : 1024;
    const double skip = (double(soundEmpty) / d.movieTimeScale - zero) * d.soundTimeScale;
    if (skip < -0.5 || skip > double(2 * frame + frame / 16) + 0.5)
        return -1;
    return std::max<int64_t>(0, std::llround(skip));
}

// Pictures each shown shifts[p] microseconds off the sample's rate (by the
// sound stored beside them, see StreamPlan::placeShifts): each decoded as
// the picture shown delay places before it is shown, the first delay ones
// at the sample's rate before them, so that none is shown before it is
// decoded. places: of each picture in decode order; samples: every sample
// of the movie, the pictures among them in that order.
void PlaceShiftedPictures(const std::vector<int32_t>& shifts, const std::vector<uint32_t>& places, uint32_t delay,
                          const MovieDescription& d, VideoSamples* samples)
{
    const size_t n = places.size();
    const int64_t delta = d.videoSampleDelta;
    if (n == 0 || shifts.size() != n || delay >= n || delta <= 0)
        return;
    std::vector<int64_t> shown(n); // in the video's time scale
    for (size_t p = 0; p < n; ++p) {
        shown[p] = int64_t(p) * delta + std::llround(double(shifts[p]) * d.videoTimeScale / 1e6);
        if (p > 0)
            shown[p] = std::max(shown[p], shown[p - 1] + std::max<int64_t>(1, delta / 4));
    }
    const auto decoded = [&](size_t k) {
        return k < delay ? int64_t(k) * delta : shown[k - delay] + int64_t(delay) * delta;
    };
    samples->compositionOffsets.clear();
    bool reordered = false;
    size_t k = 0;
    for (RebuiltSample& s : samples->samples) {
        if (s.sound || s.timecode || k >= n)
            continue;
        // (The last one lasts a picture at the sample's rate.)
        const int64_t length = k + 1 < n || delay > 0 ? decoded(k + 1) - decoded(k) : delta;
        s.duration = uint32_t(std::min<int64_t>(std::max<int64_t>(1, length), UINT32_MAX));
        const int64_t offset = shown[std::min<size_t>(places[k], n - 1)] + int64_t(delay) * delta - decoded(k);
        samples->compositionOffsets.append(uint32_t(std::min<int64_t>(std::max<int64_t>(0, offset), UINT32_MAX)));
        reordered = reordered || offset != 0;
        ++k;
    }
    if (!reordered)
        samples->compositionOffsets.clear();
}

// The AAC frames a wiped head took of those the recording stored ahead of
// its first picture (the encoder's first frames, whose delay the sample's
// edit leaves out), where the first picture kept is the recording's first
// (none lost before it) and its sound lies a picture's frames or two
// between its pictures from the first picture on (a muxer's interleave, no
// camera's chunks): as many as the sample stores ahead of its own first
// picture, or, where the sample was cut from a longer recording (its first
// frames are the cut's), the frames whose decode time lies before the
// first picture's (the encoder's delay before the sound's start, the
// pictures' decode delay before theirs), less those found there. The sound
// kept starts that much later, its first frame at its own time, not the
// delay's.
uint32_t LeadFramesLostInHead(const ExtractedStreams& streams, const StreamPlan& plan, const ReferenceProfile& ref,
                              const MovieDescription& d)
{
    const int64_t S = ref.timelineSoundStep, V = ref.timelineVideoStep;
    if (ref.sound != SoundKind::Aac || ref.sampleRate == 0 || !ref.soundTimeline || S <= 0 || V <= 0
        || d.videoTimeScale == 0 || streams.wiped.empty() || streams.wiped.front().offset != 0 || plan.lostAtHead > 0
        || plan.headSoundFrames > 0 || plan.soundLateFrames > 0 || plan.soundHeadLost
        || int64_t(ref.soundRunMost) > (V + S - 1) / S + 2)
        return 0;
    const auto isPicture = [](const MuxBlock& b) { return b.track == 1; };
    const auto picture = std::find_if(plan.blocks.begin(), plan.blocks.end(), isPicture);
    if (picture == plan.blocks.end() || !picture->key)
        return 0;
    // (The sound goes on between the first two pictures, as a sound that
    // starts with the pictures does: one that starts later, or a camera's
    // chunk after its run of pictures, stored nothing ahead of them.)
    const auto next = std::find_if(picture + 1, plan.blocks.end(), isPicture);
    if (next == picture + 1 || next == plan.blocks.end())
        return 0;
    const int64_t found = std::count_if(plan.blocks.begin(), picture, [](const MuxBlock& b) { return b.track == 2; });
    int64_t stored = 0;
    if (CameraSoundEditOf(d).cut) {
        const int64_t ahead = int64_t(ref.soundPriming) * int64_t(d.videoTimeScale)
                              - int64_t(d.videoFirstOffset) * int64_t(ref.sampleRate);
        const int64_t frame = 1024 * int64_t(d.videoTimeScale);
        stored = ahead > 0 ? (ahead + frame - 1) / frame : 0;
    } else {
        stored = SoundFramesBefore(ref, 0, false);
        if (stored != SoundFramesBefore(ref, 0, true))
            return 0;
    }
    return stored > found ? uint32_t(std::min<int64_t>(stored - found, 16)) : 0;
}

// Of the runs of zeros the walk went on through inside PCM as its silence
// (ExtractedStreams::silentZeros), those in 16-bit PCM whose sound just
// before and just after them is not silent were wiped (as the repair from
// the movie's own tables tells them): each is named with when it plays and
// how long, as the silence it plays as. But zeros that begin right where
// a picture ends or end right where one begins (in the high bytes of its
// length field) reach the edge of their chunk by the byte: the sound went
// silent from or up to its pictures (a camera's mute, a sound gate), as
// wiped bytes, which lie anywhere, seldom do; they are its silence.
// pieces: the PCM the movie holds, in the order it plays, from `start`
// seconds on; units: the NAL units found, in file order.
QStringList ZerosInSoundingPcmNamed(WindowedSource& media, const std::vector<FoundPiece>& zeros,
                                    const std::vector<FoundPiece>& pieces, const std::vector<FoundPiece>& units,
                                    const ReferenceProfile& ref, double start)
{
    QStringList named;
    const uint64_t frame = PcmBytesPerFrame(ref);
    if (zeros.empty() || pieces.empty() || ref.bitsPerSample != 16 || ref.sampleRate == 0
        || PcmBytesPerTime(ref) != frame || (ref.sound != SoundKind::PcmLittle && ref.sound != SoundKind::PcmBig))
        return named;
    const bool little = ref.sound == SoundKind::PcmLittle;
    const uint64_t span = 256 * frame, least = 16 * frame;
    // The level of the whole sample frames of [from, to) inside piece k.
    const auto level = [&](size_t k, uint64_t from, uint64_t to, double* mean) {
        const FoundPiece& p = pieces[k];
        from = p.offset + (std::max(from, p.offset) - p.offset + frame - 1) / frame * frame;
        to = p.offset + (std::min(to, p.offset + p.length) - p.offset) / frame * frame;
        if (to < from + least)
            return false;
        const ByteView w = media.window(from, to - from);
        if (w.size != to - from)
            return false;
        *mean = Pcm16MeanLevel(w.data, w.size, little);
        return true;
    };
    uint64_t before = 0; // the bytes of the pieces before piece k
    size_t k = 0;
    for (const FoundPiece& run : zeros) {
        while (k < pieces.size() && pieces[k].offset + pieces[k].length <= run.offset)
            before += pieces[k++].length;
        if (k == pieces.size())
            break;
        const FoundPiece& p = pieces[k];
        if (p.offset > run.offset)
            continue;
        const uint64_t runEnd = run.offset + run.length;
        const auto unit = std::lower_bound(units.begin(), units.end(), run.offset,
                                           [](const FoundPiece& u, uint64_t o) { return u.offset + u.length < o; });
        const bool fromPicture = unit != units.end() && unit->offset + unit->length == run.offset;
        const auto next = std::lower_bound(units.begin(), units.end(), runEnd > 3 ? runEnd - 3 : 0,
                                           [](const FoundPiece& u, uint64_t o) { return u.offset < o; });
        const bool toPicture = next != units.end() && next->offset <= runEnd;
        const uint64_t end = p.offset + p.length;
        const double perSecond = double(frame) * ref.sampleRate;
        if (fromPicture || toPicture) {
            // But a chunk's sample frames lie whole from the picture before
            // it: a silence of its own ends where a frame's first sample
            // is sound, and starts where one's last sample was, its last
            // byte or two zero at most. Zeros that run from a picture into
            // a frame's second sample, or from a frame's first sample up to
            // a picture, end or begin where wiped bytes did: the sound
            // beside them was wiped there, from (or up to) some place in
            // the zeros that the bytes do not tell. (Not mono, whose frame
            // holds one sample.)
            const uint64_t endIn = (runEnd - p.offset) % frame, startIn = (run.offset - p.offset) % frame;
            const bool wipedEnd = fromPicture && !toPicture && frame >= 4 && endIn >= frame / 2 && runEnd < end;
            const bool wipedStart =
                toPicture && !fromPicture && frame >= 4 && startIn > 0 && startIn <= frame / 2 && run.offset > p.offset;
            double loud = 0;
            const uint64_t from = p.offset + (run.offset - p.offset) / frame * frame;
            const uint64_t to = std::min(end, p.offset + (runEnd - p.offset + frame - 1) / frame * frame);
            if (wipedEnd && level(k, to, to + span, &loud) && loud >= kSoundingPcmLevel)
                named << QStringLiteral("Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s "
                                        "or later: it plays as silence from %2 s to %1 s")
                             .arg(QString::number(start + double(before + to - p.offset) / perSecond, 'f', 2),
                                  QString::number(std::max(0.0, start + double(before + from - p.offset) / perSecond),
                                                  'f', 2));
            else if (wipedStart && level(k, from - std::min(span, from - p.offset), from, &loud)
                     && loud >= kSoundingPcmLevel)
                named << QStringLiteral("Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s "
                                        "or earlier: it plays as silence from %1 s to %2 s")
                             .arg(QString::number(std::max(0.0, start + double(before + from - p.offset) / perSecond),
                                                  'f', 2),
                                  QString::number(start + double(before + to - p.offset) / perSecond, 'f', 2));
            continue;
        }
        const uint64_t from = p.offset + (run.offset - p.offset) / frame * frame;
        const uint64_t to = std::min(end, p.offset + (run.offset + run.length - p.offset + frame - 1) / frame * frame);
        // Before the run: in its piece, else the piece before it ends with
        // it; after it the same way.
        double a = 0, b = 0;
        const bool hasBefore =
            level(k, from - std::min(span, from - p.offset), from, &a)
            || (from - p.offset < least && k > 0
                && level(k - 1, pieces[k - 1].offset + pieces[k - 1].length - std::min(span, pieces[k - 1].length),
                         pieces[k - 1].offset + pieces[k - 1].length, &a));
        const bool hasAfter = level(k, to, to + span, &b)
                              || (end - to < least && k + 1 < pieces.size()
                                  && level(k + 1, pieces[k + 1].offset, pieces[k + 1].offset + span, &b));
        if (!hasBefore || !hasAfter || a < kSoundingPcmLevel || b < kSoundingPcmLevel)
            continue;
        // (Fewer zeros than a hundredth of a second's are told in
        // thousandths: not "for 0.00 s".)
        const double seconds = double(to - from) / perSecond;
        named << QStringLiteral("Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as "
                                "silence there")
                     .arg(QString::number(std::max(0.0, start + double(before + from - p.offset) / perSecond), 'f', 2),
                          QString::number(seconds, 'f', seconds < 0.01 ? 3 : 2));
    }
    return named;
}

} // namespace

RebuildResult RebuildWithReference(const ByteView& damaged, const ByteView& sample, const QString& output, bool is3gp,
                                   const std::atomic<bool>* stop, const std::function<void(unsigned)>& progress,
                                   const RebuildOptions& options)
{
    MemoryWindowSource source(damaged);
    return RebuildWithReference(source, sample, output, is3gp, stop, progress, options);
}

RebuildResult RebuildWithReference(WindowedSource& damaged, const ByteView& sample, const QString& output, bool is3gp,
                                   const std::atomic<bool>* stop, const std::function<void(unsigned)>& progress,
                                   const RebuildOptions& options)
{
    const auto done = [&](unsigned percent) {
        if (progress)
            progress(percent);
    };
    RebuildResult res;
    ReferenceProfile learned = LearnReference(sample, stop);
    const ReferenceProfile& ref = learned;
    for (const OtherTrack& t : ref.otherTracks)
        res.notRebuilt.push_back({t.handler, t.format});
    done(5);
    if (ref.video == VideoKind::Other) {
        // These codecs are indexed into the log for the rebuild from the log.
        const QByteArray& c = ref.videoFormat;
        const bool proRes = c == "apch" || c == "apcn" || c == "apcs" || c == "apco" || c == "ap4h";
        bool scanned = true;
        const bool pcm = ref.sound == SoundKind::PcmLittle || ref.sound == SoundKind::PcmBig;
        if (c == "jpeg")
            res.indexPieces = IndexJpegFrames(damaged, stop, pcm);
        else if (proRes)
            res.indexPieces = IndexProResFrames(damaged, stop, pcm);
        else if (is3gp && c == "mp4v" && ref.sound == SoundKind::Aac && !ref.aacShapes.isEmpty())
            res.indexPieces = IndexMpeg4VideoAacSamples(damaged, ref, stop);
        else if (is3gp && c == "s263" && ref.sound == SoundKind::Aac && !ref.aacShapes.isEmpty() && ref.h263Pictures)
            res.indexPieces = IndexH263AacSamples(damaged, ref, stop);
        else if (is3gp && (c == "mp4v" || c == "es26" || c == "s263") && ref.sound == SoundKind::Aac) {
            // AAC is split off MPEG-4 Visual and H.263 pictures by the frame
            // shapes of the sample; with a sample that shows no AAC frame or
            // no H.263 picture header (or beside another codec's pictures),
            // it would stay inside the pictures' samples and spoil them.
            res.reason = QStringLiteral("the reference video's sound (AAC) cannot be told apart from the pictures of "
                                        "its codec (%1)")
                             .arg(QString::fromLatin1(c));
            return res;
        } else if (is3gp && (c == "mp4v" || c == "es26" || c == "s263"))
            res.indexPieces = IndexMpeg4VideoSamples(damaged, stop);
        else
            scanned = false;
        if (!res.indexPieces.empty()) {
            if (ref.sound == SoundKind::Aac)
                res.picturesLate = PicturesAfterSound(damaged, ref, res.indexPieces);
            // The pieces go into the log, and the movie is rebuilt from it.
            const auto frames = std::count_if(res.indexPieces.begin(), res.indexPieces.end(),
                                              [](const IndexedPiece& p) { return p.video; });
            res.rebuildFromLog = true;
            res.log += QStringLiteral("%1 frames of the reference video's codec (%2) were indexed into the log\r\n")
                           .arg(frames)
                           .arg(QString::fromLatin1(c));
            done(40);
            return res;
        }
        if (scanned) {
            res.reason = QStringLiteral("no video of the reference video's codec (%1) was found in the damaged file")
                             .arg(QString::fromLatin1(c));
            return res;
        }
    }
    if (ref.video == VideoKind::H264 && ref.soundFormat == "twos") {
        // H.264 with big-endian PCM ("twos"): a camera that writes it opens
        // every picture with an access unit delimiter, and its sound lies
        // between the pictures; both are indexed into the log. Without
        // delimiters the units are found by the sample's start groups below.
        res.indexPieces = IndexAvcAccessUnits(damaged, stop);
        if (stop && *stop) {
            res.reason = QStringLiteral("stopped");
            return res;
        }
        if (!res.indexPieces.empty()) {
            const auto units = std::count_if(res.indexPieces.begin(), res.indexPieces.end(),
                                             [](const IndexedPiece& p) { return p.video; });
            res.rebuildFromLog = true;
            res.log += QStringLiteral("%1 H.264 access units and %2 sound chunks were indexed into the log\r\n")
                           .arg(units)
                           .arg(qint64(res.indexPieces.size()) - units);
            done(40);
            return res;
        }
    }
    if (!ref.movieFound) {
        res.reason = ref.reason;
        return res;
    }
    res.log += QStringLiteral("Reference: %1 video, %2 start groups; sound %3, %4 start groups\r\n")
                   .arg(QString::fromLatin1(ref.videoFormat))
                   .arg(ref.videoGroups.Count())
                   .arg(QString::fromLatin1(ref.soundFormat.isEmpty() ? QByteArray("none") : ref.soundFormat))
                   .arg(ref.soundGroups.Count());
    if (ref.sound == SoundKind::Other)
        res.log += QStringLiteral("The reference video's sound (%1) cannot guide this rebuild: video only\r\n")
                       .arg(QString::fromLatin1(ref.soundFormat));
    // The movie is written straight from the damaged file (below, unless
    // the index mode takes it): its media data is copied ahead meanwhile.
    const bool pcm = ref.sound == SoundKind::PcmLittle || ref.sound == SoundKind::PcmBig;
    const bool indexMode = ref.video == VideoKind::Hevc && pcm && UsesHevcIndexMode(damaged.size(), options.hevcIndex);
    std::unique_ptr<MediaPrecopy> precopy;
    if (!indexMode)
        precopy = std::make_unique<MediaPrecopy>(damaged, output);
    // The pictures are split off the units as the walk finds them.
    std::unique_ptr<PictureSplit> split;
    // The NAL headers the recording's own units show, and their longest
    // length: what its pictures look like where the walk left some out.
    std::vector<bool> ownKeys;
    uint64_t longestUnit = 0;
    const auto walk = [&](WindowedSource& f, const SmallWipes& wipedToo = SmallWipes(), bool shortZeros = false) {
        split = std::make_unique<PictureSplit>(ref);
        ownKeys = ref.headerKeys;
        longestUnit = ref.maxNalSize;
        return ExtractStreams(f, ref, stop,
                              [&split, &ref, &ownKeys, &longestUnit](WindowedSource& w, const FoundPiece& unit) {
                                  split->Add(w, unit);
                                  const ByteView h = w.window(unit.offset + 4, 2);
                                  if (h.size == 2)
                                      ownKeys[ref.HeaderKey(h.data)] = true;
                                  longestUnit = std::max<uint64_t>(longestUnit, unit.length);
                              },
                              wipedToo, shortZeros);
    };
    // (The first walk keeps the runs of fewer zeros than a wiped stretch's
    // for the look at them below, which sees none beside other tracks.)
    ExtractedStreams streams = walk(damaged, SmallWipes(), ref.otherTracks.empty());
    // Beside a sample of silence alone, the sizes, shapes and gains of the
    // frames that code sound are learned from those the walk found, and the
    // file walked again with them: a place inside a frame that passes for a
    // start is then no frame's start, as beside a sample of sound.
    if (!(stop && *stop) && LearnSoundFramesWalked(damaged, streams, &learned))
        streams = walk(damaged, SmallWipes(), ref.otherTracks.empty());
    // Fewer zeros than a wiped stretch's that broke a picture or the sound:
    // walked again with them as wiped stretches, so that what they took is
    // left out and named, and what follows keeps its time.
    SmallWipes small;
    if (!(stop && *stop)) {
        small = SmallWipesOf(damaged, streams, ref, stop);
        if (!small.runs.empty())
            streams = walk(damaged, small);
    }
    // Those inside PCM that the walk went on through as its silence are
    // named as the longer ones are where the sound around them is not
    // silent (it was wiped there).
    if (!small.pcmSilence.empty()) {
        streams.silentZeros.insert(streams.silentZeros.end(), small.pcmSilence.begin(), small.pcmSilence.end());
        std::sort(streams.silentZeros.begin(), streams.silentZeros.end(),
                  [](const FoundPiece& a, const FoundPiece& b) { return a.offset < b.offset; });
    }
    // The AAC frames such zeros took the inside of: left out, their time
    // kept, and named (each frame's 1,024 samples after those before).
    std::vector<size_t> zeroedFrames;
    for (const FoundPiece& run : small.soundFrames) {
        const auto piece = std::upper_bound(streams.sound.begin(), streams.sound.end(), run.offset,
                                            [](uint64_t o, const FoundPiece& p) { return o < p.offset; });
        if (piece != streams.sound.begin() && run.offset + run.length <= (piece - 1)->offset + (piece - 1)->length)
            zeroedFrames.push_back(size_t(piece - 1 - streams.sound.begin()));
    }
    zeroedFrames.erase(std::unique(zeroedFrames.begin(), zeroedFrames.end()), zeroedFrames.end());
    // (A piece longer than the sample's frames holds those the zeros ran
    // across, of the mean size of the frames found.)
    uint64_t soundBytes = 0;
    for (const FoundPiece& p : streams.sound)
        soundBytes += p.length;
    const double meanFrame = streams.sound.empty() ? 0 : double(soundBytes) / double(streams.sound.size());
    for (auto i = zeroedFrames.rbegin(); i != zeroedFrames.rend(); ++i) {
        const FoundPiece& piece = streams.sound[*i];
        const int64_t frames = piece.length <= ref.maxSoundFrame || meanFrame <= 0
                                   ? 1
                                   : std::max<int64_t>(1, std::llround(double(piece.length) / meanFrame));
        streams.soundFramesLost.insert(streams.soundFramesLost.begin(), size_t(frames), piece.offset);
        streams.sound.erase(streams.sound.begin() + std::ptrdiff_t(*i));
    }
    // Text samples between the pictures and the sound: the file is walked
    // again without them, so that the units and frames around them lie back
    // to back; what is kept maps back to the file's places. A sample taken
    // out where a unit or a sound frame of the walk without them runs on
    // across its place was none (an empty text sample is two zero bytes, as
    // sound frames hold now and then): it is put back, and the file walked
    // again, four times at most.
    std::unique_ptr<SourceWithout> without;
    if (!streams.otherSamples.empty() && !(stop && *stop)) {
        std::vector<FoundPiece> removed = streams.otherSamples;
        size_t putBack = 0;
        for (int round = 0;; ++round) {
            without = std::make_unique<SourceWithout>(damaged, removed);
            removed = without->Removed();
            streams = walk(*without);
            std::vector<FoundPiece> wrong = without->RemovedInside(streams.nalUnits);
            for (const FoundPiece& piece : without->RemovedInside(streams.sound))
                wrong.push_back(piece);
            if (wrong.empty() || round == 3 || (stop && *stop))
                break;
            const auto isWrong = [&](const FoundPiece& piece) {
                return std::any_of(wrong.begin(), wrong.end(),
                                   [&](const FoundPiece& w) { return w.offset == piece.offset; });
            };
            const size_t before = removed.size();
            removed.erase(std::remove_if(removed.begin(), removed.end(), isWrong), removed.end());
            putBack += before - removed.size();
            if (removed.empty()) {
                // None was a sample: the file as it is.
                without.reset();
                streams = walk(damaged);
                break;
            }
        }
        if (without)
            res.log += QStringLiteral("%1 samples of the reference's other tracks were left out\r\n")
                           .arg(without->Removed().size());
        if (putBack)
            res.log += QStringLiteral("%1 stretches taken for samples of other tracks lay inside pictures or sound "
                                      "frames\r\n")
                           .arg(putBack);
    }
    WindowedSource& media = without ? static_cast<WindowedSource&>(*without) : damaged;
    // The file's pieces of [offset, offset + length) of what was walked.
    const auto filePieces = [&](uint64_t offset, uint64_t length) {
        return without ? without->FilePieces(offset, length) : std::vector<FoundPiece>{{offset, length}};
    };
    done(40);
    if (stop && *stop) {
        res.reason = QStringLiteral("stopped");
        return res;
    }
    if (ref.secondSoundLearned) {
        // Frames of two tracks side by side: a piece that opens with a
        // channel element of neither is the rest of the frame before it
        // (split where its bytes passed for a frame's start).
        std::vector<FoundPiece>& sound = streams.sound;
        const auto element = [&](const FoundPiece& piece) {
            const ByteView w = media.window(piece.offset, std::min(piece.length, kAacSyntaxSpan));
            return w.size ? AacFirstChannelElement(w.data, w.size) : -1;
        };
        // So are two pieces of the first track one after the other, one of
        // them shorter than its frames come, that make one of its size.
        const auto first = [&](int e) { return e >= 0 && ref.firstTrackElements[size_t(e)]; };
        const auto second = [&](int e) { return e >= 0 && ref.secondTrackElements[size_t(e)]; };
        // (And a frame of the second after one of the first begins where a
        // frame of the second may, with its gain.)
        size_t kept = 0;
        int before = -1;
        for (size_t i = 0; i < sound.size(); ++i) {
            const int e = element(sound[i]);
            const bool known = first(e) || second(e);
            FoundPiece* last = kept > 0 ? &sound[kept - 1] : nullptr;
            const bool joined = last && last->offset + last->length == sound[i].offset;
            if (joined && first(before) && second(e))
                MoveSecondTrackStart(media, ref, last, &sound[i]);
            const uint64_t low = ref.firstTrackFrameLow / 2, both = joined ? last->length + sound[i].length : 0;
            const bool halves = joined && first(before) && first(e) && (last->length < low || sound[i].length < low)
                                && both >= ref.firstTrackFrameLow && both <= ref.firstTrackFrameHigh;
            if (joined && (!known || halves)) {
                last->length += sound[i].length;
            } else {
                sound[kept++] = sound[i];
                before = e;
            }
        }
        sound.resize(kept);
    }
    res.log +=
        QStringLiteral("Found: %1 NAL units, %2 sound pieces%3%4\r\n")
            .arg(streams.nalUnits.size())
            .arg(streams.sound.size())
            .arg(streams.cut ? QStringLiteral(", the media data is cut") : QString())
            .arg(streams.droppedSoundFrames ? QStringLiteral(", %1 stretches too long for a sound frame left out")
                                                  .arg(streams.droppedSoundFrames)
                                            : QString());
    if (streams.nalUnits.empty()) {
        res.reason = QStringLiteral("no %1 video like the reference video's was found in the damaged file")
                         .arg(CodecName(ref.video));
        return res;
    }
    // Units of whole pictures before the place a cut recording was cut at
    // that the walk did not take (see MissedUnits): the row names them.
    uint64_t unitsLeftAtCut = 0;
    {
        // A sample from another camera or with other settings finds some
        // pictures and leaves others out, though their bytes are there and
        // still read as chains of the recording's NAL units: a movie without
        // a tenth of them or more is no repair of the recording. (Wiped or
        // overwritten stretches hold no such chains, and what is left around
        // them is still rebuilt.)
        const uint64_t gap = std::max<uint64_t>(4096, uint64_t(ref.maxSoundFrame) * 8);
        const MissedUnits missed = UnitsLeftOut(media, streams, ref, ownKeys, longestUnit * 2, gap, stop);
        if (missed.units * 10 > missed.units + streams.nalUnits.size()) {
            // Beside sound this rebuild does not know, the pictures it could
            // not tell from that sound are the reason, not the camera.
            if (ref.sound == SoundKind::Other)
                res.reason = QStringLiteral("its %1 sound is not rebuilt, and %2 of %3 picture units could not be told "
                                            "apart from that sound")
                                 .arg(SoundCodecName(DescribeMovie(sample, is3gp).soundSampleDescription))
                                 .arg(missed.units)
                                 .arg(missed.units + streams.nalUnits.size());
            else
                res.reason =
                    QStringLiteral("%1 of %2 picture units do not fit the reference (other camera or settings)")
                        .arg(missed.units)
                        .arg(missed.units + streams.nalUnits.size());
            return res;
        }
        unitsLeftAtCut = missed.atCut;
        if (missed.units)
            res.log +=
                QStringLiteral("%1 picture units that do not fit the reference were left out\r\n").arg(missed.units);
    }
    if (indexMode) {
        // The index mode: the units and the sound found go into the log as
        // index lines, and the movie is rebuilt from the log.
        const auto inFile = [&](const std::vector<FoundPiece>& pieces) {
            std::vector<FoundPiece> out;
            for (const FoundPiece& p : pieces)
                for (const FoundPiece& q : filePieces(p.offset, p.length))
                    out.push_back(q);
            return out;
        };
        res.unitLines = UnitIndexOf(inFile(streams.nalUnits), inFile(streams.sound));
        res.shortfall = ZerosInSoundingPcmNamed(media, streams.silentZeros, streams.sound, streams.nalUnits, ref, 0)
                            .join(QStringLiteral("; "));
        res.rebuildFromLog = true;
        res.log += QStringLiteral("The NAL units and sound pieces were indexed into the log\r\n");
        done(60);
        return res;
    }
    // The movie is written straight from the damaged file's bytes: its media
    // data the pictures and sound pieces kept, in file order, and a movie
    // box of the sample's streams whose tables list them.
    MuxCounts counts;
    StreamPlan plan;
    {
        QString why;
        if (!PlanStreams(*split, streams, ref, &plan, &counts, &why)) {
            res.reason = why;
            return res;
        }
    }
    if (ref.secondSoundLearned && counts.soundFrames > 0) {
        // The frames of the sample's second sound track were found with the
        // first's: they are left out (the movie holds one sound track), and
        // the row says that the second is not rebuilt.
        uint64_t second = 0;
        const auto theirs = [&](const MuxBlock& b) {
            const FoundPiece& piece = streams.sound[b.first];
            const ByteView w = media.window(piece.offset, std::min(piece.length, kAacSyntaxSpan));
            const int e = w.size ? AacFirstChannelElement(w.data, w.size) : -1;
            return b.track != 1 && e >= 0 && ref.secondTrackElements[size_t(e)];
        };
        // The time a wiped stretch took was counted in frames of both
        // tracks: it is made up below.
        size_t keep = 0;
        for (size_t i = 0; i < plan.blocks.size(); ++i) {
            MuxBlock& b = plan.blocks[i];
            if (b.track != 1) {
                b.lostAfter = 0;
                if (theirs(b)) {
                    ++second;
                    counts.soundBytes -= streams.sound[b.first].length;
                    continue;
                }
            }
            plan.blocks[keep++] = b;
        }
        plan.blocks.resize(keep);
        counts.soundFrames -= second;
        // After a stretch the first track's sound goes on as far from the
        // pictures stored beside it as it lay before the stretch (in the
        // mean), in whole frames.
        const FrameRate rate = SampleFrameRate(ref);
        if (!streams.wiped.empty() && rate.num > 0 && ref.sampleRate > 0) {
            const double picture = double(rate.den) / rate.num, frame = 1024.0 / ref.sampleRate;
            double pictures = 0, sound = 0, ahead = 0;
            int64_t frames = 0;
            MuxBlock* last = nullptr; // the first track's frame before
            for (MuxBlock& b : plan.blocks) {
                if (b.track == 1) {
                    pictures += 1 + b.lostAfter;
                    continue;
                }
                // A wiped stretch between the frame before and this one.
                const auto run = last ? std::lower_bound(streams.wiped.begin(), streams.wiped.end(), last->offset,
                                                         [](const FoundPiece& w, uint64_t o) { return w.offset < o; })
                                      : streams.wiped.end();
                if (run != streams.wiped.end() && run->offset < b.offset) {
                    const double mean = frames > 0 ? ahead / double(frames) : 0;
                    const int64_t lost = std::llround((pictures * picture + mean - sound) / frame);
                    last->lostAfter = uint32_t(std::min<int64_t>(std::max<int64_t>(0, lost), 1 << 24));
                    sound += last->lostAfter * frame;
                    ahead = 0, frames = 0;
                }
                ahead += sound - pictures * picture;
                ++frames;
                sound += frame;
                last = &b;
            }
        }
        res.log +=
            QStringLiteral("%1 frames of the reference video's second sound track were left out\r\n").arg(second);
    } else if (counts.soundFrames > 0) {
        const auto videoOnly = [&](const QString& why, const QString& log) {
            plan.blocks.erase(
                std::remove_if(plan.blocks.begin(), plan.blocks.end(), [](const MuxBlock& b) { return b.track != 1; }),
                plan.blocks.end());
            counts.soundFrames = counts.soundBytes = 0;
            res.soundLeftOut = why;
            res.log += log;
        };
        // PCM read by the sample's format lasts as long as the pictures
        // beside it (a camera's pauses between pictures aside); sound of
        // other tracks or channels than the sample's (four mono tracks
        // beside a sample of one stereo track) lasts another time, and
        // played by the sample's format it is noise.
        const FrameRate rate = SampleFrameRate(ref);
        double pictures = 0;
        for (const MuxBlock& b : plan.blocks)
            if (b.track == 1)
                pictures += 1 + double(b.lostAfter);
        pictures *= rate.num > 0 ? double(rate.den) / rate.num : 0;
        // (A cut recording whose camera stores the sound of a chunk ahead
        // of its pictures keeps the sound of the pictures the cut took, up
        // to a chunk: the sound after the last picture is not weighed.)
        uint64_t soundBytes = counts.soundBytes;
        if (streams.cut)
            for (auto b = plan.blocks.rbegin(); b != plan.blocks.rend() && b->track != 1; ++b)
                if (b->track == 2 && b->first < streams.sound.size())
                    soundBytes -= std::min(soundBytes, streams.sound[b->first].length);
        const double sound =
            ref.sampleRate > 0 ? double(soundBytes) / double(PcmBytesPerTime(ref)) / double(ref.sampleRate) : 0;
        const bool pcm = ref.sound == SoundKind::PcmLittle || ref.sound == SoundKind::PcmBig;
        if (ref.soundTracks > 1 && ref.pcmTrackFrameBytes.empty()) {
            // The frames of two sound tracks lie side by side between the
            // pictures, and the sample's first track alone was learned: one
            // track made of both would play neither. The pictures go alone.
            videoOnly(QStringLiteral("the sample video has %1 sound tracks, whose frames this rebuild cannot tell "
                                     "apart")
                          .arg(ref.soundTracks),
                      QStringLiteral("The reference video has %1 sound tracks: video only\r\n").arg(ref.soundTracks));
        } else if (pcm && pictures > 0 && streams.wiped.empty()
                   && (sound > 1.25 * pictures + 0.5 || sound < 0.8 * pictures - 0.5)) {
            // (The time a wiped stretch took is estimated: beside one the
            // times are not compared.)
            const QString times = QStringLiteral("%1 s of sound by the sample's format beside %2 s of pictures")
                                      .arg(sound, 0, 'f', 2)
                                      .arg(pictures, 0, 'f', 2);
            videoOnly(QStringLiteral("its PCM sound does not fit the sample video's sound track (%1: other sound "
                                     "tracks or channels)")
                          .arg(times),
                      QStringLiteral("The PCM sound found lasts %1: video only\r\n").arg(times));
            // (The pauses that sound put between the pictures were not the camera's.)
            for (MuxBlock& b : plan.blocks)
                b.heldAfter = 0;
        }
    }
    const MovieDescription d = DescribeMovie(sample, is3gp);
    PictureRestarts restarts(media, streams, plan.blocks, AvcConfigOf(d.videoSampleDescription));
    std::vector<uint32_t> rewrittenSize;
    if (!restarts.Plan(&rewrittenSize))
        res.shortfall = QStringLiteral("Repaired, but after the wiped bytes its pictures resume at an I picture "
                                       "that is no IDR picture (an open group of pictures): players may leave "
                                       "out or misplace some of the pictures after it");
    // One sample per picture and per sound piece; a picture is shown as
    // many pictures after its decode as its place in presentation order
    // lies on, less the pictures decoded before it, plus the delay that
    // keeps every picture shown at or after its decode.
    QVector<UnitIndexEntry> kept;
    kept.reserve(int(std::min<size_t>(streams.nalUnits.size() + streams.sound.size(), 1u << 28)));
    VideoSamples samples;
    std::vector<uint32_t> places, held;
    // The recording's time code sample, where it lies (ahead of the
    // pictures and the sound, or after them): a track of its own, as the
    // sample video's.
    const FoundPiece& timecode = streams.timecode;
    const bool timecodeFirst = timecode.length > 0 && !plan.blocks.empty() && timecode.offset < plan.blocks[0].offset;
    const auto addTimecode = [&] {
        for (const FoundPiece& piece : filePieces(timecode.offset, timecode.length))
            kept.append({UnitIndexEntry::Sound, piece.offset, piece.length});
        RebuiltSample t;
        t.size = uint32_t(timecode.length);
        t.timecode = true;
        samples.samples.append(t);
        res.notRebuilt.erase(std::remove_if(res.notRebuilt.begin(), res.notRebuilt.end(),
                                            [](const UnrebuiltTrack& u) { return u.handler == "tmcd"; }),
                             res.notRebuilt.end());
    };
    if (timecodeFirst)
        addTimecode();
    size_t lastPicture = plan.blocks.size();
    for (size_t j = 0; j < plan.blocks.size(); ++j)
        lastPicture = plan.blocks[j].track == 1 ? j : lastPicture;
    // Silence before the PCM after a wiped stretch of a camera's chunks:
    // that stretch's zeros, as many sample frames of them as put the sound
    // after it in step with the pictures stored beside it (its longest run
    // of zeros over again where it took more time than they hold).
    const auto silenceBefore = [&](size_t piece) {
        for (const StreamPlan::PcmSilence& quiet : plan.pcmSilences) {
            FoundPiece zeros{0, 0};
            for (const FoundPiece& w : streams.wiped)
                if (w.offset >= quiet.stretch.offset
                    && w.offset + w.length <= quiet.stretch.offset + quiet.stretch.length && w.length > zeros.length)
                    zeros = w;
            uint64_t left = quiet.frames * PcmBytesPerTime(ref);
            if (quiet.piece != piece || left == 0 || zeros.length == 0 || left > UINT32_MAX)
                continue;
            samples.samples.append({true, uint32_t(left)});
            while (left > 0) {
                const uint64_t n = std::min(left, zeros.length);
                for (const FoundPiece& at : filePieces(zeros.offset + zeros.length - n, n))
                    kept.append({UnitIndexEntry::Sound, at.offset, at.length});
                left -= n;
            }
        }
    };
    for (size_t j = 0; j < plan.blocks.size(); ++j) {
        const MuxBlock& b = plan.blocks[j];
        if (b.track == 1) {
            uint64_t size = 0;
            if (rewrittenSize[j]) {
                // (Written whole from its bytes rewritten, in the place of
                // its first unit.)
                const FoundPiece& unit = streams.nalUnits[b.first];
                const std::vector<FoundPiece> at = filePieces(unit.offset, unit.length);
                restarts.Use(kept.size(), j);
                kept.append({UnitIndexEntry::Video, at.empty() ? unit.offset : at.front().offset, rewrittenSize[j]});
                size = rewrittenSize[j];
            }
            for (uint32_t i = b.first; !rewrittenSize[j] && i < b.first + b.count; ++i) {
                for (const FoundPiece& piece : filePieces(streams.nalUnits[i].offset, streams.nalUnits[i].length))
                    kept.append({UnitIndexEntry::Video, piece.offset, piece.length});
                size += streams.nalUnits[i].length;
            }
            if (size > std::numeric_limits<uint32_t>::max()) {
                res.reason = QStringLiteral("a picture of more than 4 GiB was found");
                return res;
            }
            // (The last picture kept lasts as long as those a cut took after
            // it, which are shown before it.)
            const uint64_t pictureTimes =
                uint64_t(b.lostAfter) + b.heldAfter + 1 + (j == lastPicture ? plan.lostAtCut.size() : 0);
            samples.samples.append(
                {false, uint32_t(size),
                 pictureTimes > 1 ? uint32_t(std::min<uint64_t>(pictureTimes * d.videoSampleDelta, UINT32_MAX)) : 0, 0,
                 b.key});
            places.push_back(b.place);
            held.push_back(b.heldAfter);
        } else {
            const FoundPiece& sound = streams.sound[b.first];
            silenceBefore(b.first);
            for (const FoundPiece& piece : filePieces(sound.offset, sound.length))
                kept.append({UnitIndexEntry::Sound, piece.offset, piece.length});
            if (!ref.pcmTrackFrameBytes.empty()) {
                // PCM of several tracks: a chunk of each in turn, as the
                // sample stores them (the last sound of a cut recording
                // ends where the cut went).
                const bool atCut =
                    streams.cut && b.first + 1 == streams.sound.size() && streams.nalUnits.back().offset < sound.offset;
                for (const PcmTrackChunk& c : SplitPcmRounds(ref, sound.offset, sound.length, atCut))
                    samples.samples.append({true, uint32_t(c.length), 0, c.track});
                continue;
            }
            const uint64_t frame = d.soundFrameDuration ? d.soundFrameDuration : 1024;
            samples.samples.append(
                {true, uint32_t(streams.sound[b.first].length),
                 b.lostAfter ? uint32_t(std::min<uint64_t>((b.lostAfter + 1) * frame, UINT32_MAX)) : 0});
        }
    }
    if (timecode.length > 0 && !timecodeFirst)
        addTimecode();
    {
        // The pictures left out that are shown before the key picture
        // decoded ahead of them keep their places among the kept ones, so
        // that the key picture is shown after their time.
        std::vector<uint32_t> all;
        std::vector<uint32_t> at(places.size());
        all.reserve(places.size() + plan.shownBeforeKey.size());
        size_t g = 0;
        for (uint32_t k = 0; k < places.size(); ++k) {
            for (; g < plan.shownBeforeKey.size() && plan.shownBeforeKey[g].first <= k; ++g)
                all.push_back(plan.shownBeforeKey[g].second);
            at[k] = uint32_t(all.size());
            all.push_back(places[k]);
        }
        // (The pictures a cut took, decoded after the last one kept.)
        all.insert(all.end(), plan.lostAtCut.begin(), plan.lostAtCut.end());
        std::vector<uint32_t> order(all.size());
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return all[a] < all[b]; });
        std::vector<uint32_t> rank(all.size());
        uint32_t delay = 0;
        for (uint32_t i = 0; i < order.size(); ++i) {
            rank[order[i]] = i;
            if (order[i] > i)
                delay = std::max(delay, order[i] - i);
        }
        bool reordered = false;
        samples.fromPictureOrder = true;
        samples.compositionOffsets.reserve(int(std::min<size_t>(places.size(), 1u << 28)));
        // Where the camera took no picture for a while (held), the pictures
        // are decoded as they were shown, delay pictures later: a picture is
        // shown when the picture delay places on from its place in
        // presentation order is decoded, so that it is shown after the pause
        // if that picture is decoded after it (a picture decoded before the
        // pause and shown after it). Places count the pictures left out
        // before a key picture too.
        std::vector<uint64_t> heldBefore(held.size() + 1, 0); // pictures' time held before each sample
        for (size_t k = 0; k < held.size(); ++k)
            heldBefore[k + 1] = heldBefore[k] + held[k];
        std::vector<uint32_t> keptBefore(all.size() + 1, 0); // kept pictures before each place
        for (size_t p = 0, k = 0; p <= all.size(); ++p) {
            while (k < places.size() && at[k] < p)
                ++k;
            keptBefore[p] = uint32_t(k);
        }
        for (uint32_t k = 0; k < places.size(); ++k) {
            const uint64_t ahead = uint64_t(std::max<int64_t>(0, int64_t(rank[at[k]]) + delay - at[k]));
            const size_t shownWith =
                std::min<size_t>(held.size(), keptBefore[std::min<size_t>(all.size(), size_t(at[k] + ahead))]);
            const uint64_t pictures = std::min<uint64_t>(ahead + heldBefore[shownWith] - heldBefore[k], UINT32_MAX);
            const uint64_t offset =
                std::min<uint64_t>(pictures * d.videoSampleDelta, std::numeric_limits<uint32_t>::max());
            samples.compositionOffsets.append(uint32_t(offset));
            reordered = reordered || offset != 0;
        }
        if (!reordered)
            samples.compositionOffsets.clear(); // decode order is presentation order
        if (plan.placeShifts.size() == places.size() && all.size() == places.size() && d.videoTimeScale > 0)
            PlaceShiftedPictures(plan.placeShifts, places, delay, d, &samples);
    }
    // Pictures lost before the first key picture kept: the pictures kept
    // start that much after the sound, in whole pictures.
    uint64_t videoDelay = 0;
    if (plan.videoStartMicroseconds > plan.leadMicroseconds && d.videoSampleDelta > 0) {
        const uint64_t us = uint64_t(plan.videoStartMicroseconds - plan.leadMicroseconds);
        const uint64_t ticks = (us * d.videoTimeScale + 500000) / 1000000;
        videoDelay = (ticks + d.videoSampleDelta / 2) / d.videoSampleDelta * d.videoSampleDelta;
    }
    // A camera that starts its sound first stores that sound before its
    // first pictures: where the recording holds as much of it as the
    // sample's empty edit before its pictures lasts, its pictures start as
    // long after the sound. (An empty edit shorter than two pictures is a
    // muxer's, whose sample was cut between two pictures.)
    if (d.movieTimeScale > 0 && d.videoSampleDelta > 0 && d.videoTimeScale > 0) {
        const uint64_t empty = std::min<uint64_t>(d.videoEditEmpty, uint64_t(1) << 40);
        const uint64_t ticks = empty / d.movieTimeScale * d.videoTimeScale
                               + empty % d.movieTimeScale * d.videoTimeScale / d.movieTimeScale;
        const uint64_t us =
            empty / d.movieTimeScale * 1000000u + empty % d.movieTimeScale * 1000000u / d.movieTimeScale;
        if (ticks >= 2 * uint64_t(d.videoSampleDelta) && plan.soundFirstMicroseconds >= int64_t(us)
            && plan.headSoundFrames == 0 && plan.headChunksSoundStart < 0)
            videoDelay += ticks;
    }
    // The end of a camera's chunk of sound that a wiped head cut, stored
    // before the first run of pictures: the chunk holds the frames that
    // start before the next run is decoded (both counted from their tracks'
    // first samples), so the frames kept of it start as many frames after
    // the first picture as it held more. Its edit starts the sound that much
    // later, and leaves out none of it (the encoder's first frame, whose
    // delay the sample's edit leaves out, lay in the zeros).
    MovieDescription described = d;
    uint64_t headSoundLost = 0;
    double headSoundFrom = 0, headSoundTo = 0;
    // (PCM: a camera's first chunk holds the sound of its run's time, to
    // the sample frame: what is kept of it ends with the run, whether a
    // wiped head took its start, whose PCM lay in the zeros, or the sound
    // started late.) Where the cut may have ended that run early, its
    // pictures kept tell only how late the sound started at least: the
    // sample's own edit, where it starts the sound later, is the estimate
    // (a camera starts its sound as late in each recording), and the row
    // says the start is estimated.
    if (plan.headSoundFrames > 0 && ref.sampleRate > 0 && d.videoTimeScale > 0 && d.movieTimeScale > 0 && pcm) {
        const double nextDecoded = double(plan.headPictures) * d.videoSampleDelta / d.videoTimeScale;
        const double late = nextDecoded - double(plan.headSoundFrames) / ref.sampleRate
                            - double(plan.leadMicroseconds) / 1e6;
        if (late > 0) {
            const uint64_t atLeast = uint64_t(std::llround(late * d.movieTimeScale));
            described.soundEditEmpty = plan.pcmStartUntold ? std::max(atLeast, d.soundEditEmpty) : atLeast;
            described.soundEditStart = 0;
        }
    } else if (plan.headSoundFrames > 0 && ref.sampleRate > 0 && d.videoTimeScale > 0 && d.movieTimeScale > 0) {
        const double frame = 1024.0 / ref.sampleRate;
        const double nextDecoded = double(plan.headPictures) * d.videoSampleDelta / d.videoTimeScale;
        const int64_t chunk = int64_t(std::ceil(nextDecoded / frame - 1e-9));
        const int64_t before = chunk - int64_t(plan.headSoundFrames);
        const double late = double(before) * frame - double(plan.leadMicroseconds) / 1e6;
        if (before > 0 && late > 0) {
            described.soundEditEmpty = uint64_t(std::llround(late * d.movieTimeScale));
            described.soundEditStart = 0;
            // (Sound that starts after the pictures, as the sample's does,
            // held no frames before its start.)
            const double starts = double(d.soundEditEmpty) / d.movieTimeScale;
            headSoundLost = uint64_t(std::max<int64_t>(0, before - std::llround(starts / frame)));
            headSoundFrom = std::min(starts, late), headSoundTo = late;
        }
    }
    // The recording's first frames, stored ahead of its first picture, that
    // a wiped head took: the sound kept starts as much later (less of the
    // encoder's delay left out, or an empty edit before it), and they are
    // named lost, with the time of the sound they began.
    const uint32_t leadLost = LeadFramesLostInHead(streams, plan, ref, d);
    if (leadLost > 0 && d.soundTimeScale > 0 && d.movieTimeScale > 0) {
        const uint64_t lost = uint64_t(leadLost) * (d.soundFrameDuration ? d.soundFrameDuration : 1024);
        const uint64_t skipped = CameraSoundEditOf(d).skipped;
        described.soundEditStart = skipped > lost ? skipped - lost : 0;
        if (lost > skipped)
            described.soundEditEmpty += (lost - skipped) * d.movieTimeScale / d.soundTimeScale;
        headSoundLost = leadLost;
        headSoundFrom = 0, headSoundTo = leadLost * 1024.0 / ref.sampleRate;
    }
    // PCM beside a sample cut from the recording by stream copy (its video
    // edit starts after its first picture), whose sound starts after the
    // place it was cut at: the recording's sound started that long after
    // the cut, which lay the video edit's time after the sample's first
    // picture. Where the recording holds no sound before its first
    // pictures and the first picture kept is the sample's first, the sound
    // starts that long after it; from a later picture on (or after a lost
    // head) at least as long, and the row says the time is estimated.
    bool pcmStartEstimated = false, pcmStartBySample = false;
    if (pcm && plan.headSoundFrames == 0 && plan.soundFirstMicroseconds == 0 && counts.soundFrames > 0
        && d.soundEditEmpty > 0 && d.movieTimeScale > 0 && d.videoTimeScale > 0
        && d.videoEditStart > uint64_t(d.videoFirstOffset) + d.videoSampleDelta / 2 && !plan.blocks.empty()) {
        const uint64_t cut = d.videoEditStart - d.videoFirstOffset;
        const auto first = std::find_if(plan.blocks.begin(), plan.blocks.end(), [](const MuxBlock& b) { return b.track == 1; });
        described.soundEditEmpty += cut / d.videoTimeScale * d.movieTimeScale
                                    + cut % d.videoTimeScale * d.movieTimeScale / d.videoTimeScale;
        pcmStartBySample = true;
        pcmStartEstimated = first == plan.blocks.end() || plan.lostAtHead > 0
                            || !PictureIsSamplesFirst(media, streams, *first, ref);
    }
    // PCM in a camera's chunks that opens with pictures: its sound starts
    // where the run its first chunk belongs to puts it, to the sample frame
    // (but where the sample's cut tells it exactly; estimated where how the
    // camera stored its chunks does not tell that run).
    bool pcmStartByChunks = false;
    if (plan.pcmLateFrames > 0 && (!pcmStartBySample || pcmStartEstimated) && ref.sampleRate > 0
        && d.movieTimeScale > 0) {
        const double late = double(plan.pcmLateFrames) / ref.sampleRate - double(plan.leadMicroseconds) / 1e6;
        if (late > 0) {
            described.soundEditEmpty = uint64_t(std::llround(late * d.movieTimeScale));
            described.soundEditStart = 0;
            pcmStartByChunks = true;
            pcmStartEstimated = false;
        }
    }
    // Where the camera's chunks tell the start of PCM only by a guess, or
    // nothing kept tells it, a sample cut from the recording's own seconds
    // that shows the same picture and bytes tells it; else the row says it
    // is estimated.
    bool pcmStartUntold = false;
    if (pcm && (pcmStartEstimated || (pcmStartByChunks && !plan.pcmLateTold) || plan.pcmStartUntold)
        && d.movieTimeScale > 0) {
        const double start = PcmStartBySample(media, streams, plan, ref, samples, d);
        if (start >= 0) {
            described.soundEditEmpty = uint64_t(std::llround(std::min(start, 1e6) * d.movieTimeScale));
            described.soundEditStart = 0;
            pcmStartEstimated = pcmStartByChunks = false;
        } else {
            pcmStartUntold = plan.pcmStartUntold;
        }
    }
    // Sound that starts later than the sample's, by its camera's chunks
    // (AAC frames a wiped head took keep their time), or by the sample of
    // the recording's own first seconds where no chunk tells: an empty edit
    // before it that much longer.
    if (plan.soundLateFrames > 0 && described.movieTimeScale > 0 && ref.sampleRate > 0)
        described.soundEditEmpty +=
            uint64_t(plan.soundLateFrames) * 1024u * described.movieTimeScale / ref.sampleRate;
    // (Or earlier than the sample's, by as much: its empty edit that much
    // shorter; less than a frame's time left, which the chunks' whole
    // frames do not tell, is none: the sound started with the pictures.)
    if (plan.soundEarlyFrames > 0 && described.movieTimeScale > 0 && ref.sampleRate > 0) {
        const uint64_t frame = 1024u * described.movieTimeScale / ref.sampleRate;
        const uint64_t early = uint64_t(plan.soundEarlyFrames) * frame;
        described.soundEditEmpty = described.soundEditEmpty > early + frame ? described.soundEditEmpty - early : 0;
    }
    // After a wiped head, the sound starts where the camera's chunks kept
    // place it against the pictures kept (see StreamPlan), in place of the
    // start a sample cut from another place of the recording gives.
    if (plan.headChunksSoundStart >= 0 && described.movieTimeScale > 0) {
        described.soundEditEmpty =
            uint64_t(std::llround(double(plan.headChunksSoundStart) * described.movieTimeScale / 1e6));
        if (plan.headChunksSoundLate)
            described.soundEditStart = 0;
        pcmStartEstimated = false;
    }
    const double startBySample = SoundStartBySample(media, streams, plan, ref, d, samples, videoDelay);
    if (startBySample > 0 && described.movieTimeScale > 0) {
        described.soundEditEmpty = uint64_t(std::llround(std::min(startBySample, 1e6) * described.movieTimeScale));
        described.soundEditStart = 0;
    }
    // (Where the sample does not tell it, a camera's chunks can: more
    // closely than in whole frames, where they tell it at all.)
    bool startByChunksTold = false;
    const double startByChunks = startBySample > 0 || pcm ? -1
                                                          : SoundStartByCameraChunks(damaged, media, streams, plan, ref,
                                                                                     d, videoDelay, &startByChunksTold);
    const bool byChunks = startByChunks > 0 && (plan.soundLateFrames == 0 || startByChunksTold);
    if (byChunks && described.movieTimeScale > 0) {
        described.soundEditEmpty = uint64_t(std::llround(std::min(startByChunks, 1e6) * described.movieTimeScale));
        described.soundEditStart = 0;
    }
    // (The movie is then described with the recording's own edits: its
    // video edit at its first picture, its sound skipping that delay.)
    const int64_t skipBySample =
        startBySample > 0 || byChunks || leadLost > 0 || pcm
            ? -1
            : SoundSkipBySample(media, streams, plan, ref, d, samples, videoDelay, described.soundEditEmpty);
    if (skipBySample >= 0) {
        described.soundEditStart = uint64_t(skipBySample);
        described.videoEditStart = d.videoFirstOffset;
    }
    // A sample cut from the recording by stream copy starts its sound where
    // the cut did: its edit says nothing of when the recording's sound
    // started. Where nothing above told it, the recording's own interleave
    // does (a muxer's, packet by packet in the order of their times), to
    // within a few milliseconds: the sound starts there. (Where it leaves
    // the start less sure, the sound stays where the sample's edit puts it,
    // and the check of the movie's interleave names how far off it plays.)
    const bool sampleCut = d.videoEditStart > uint64_t(d.videoFirstOffset) + d.videoSampleDelta / 2
                           || (pcm ? d.soundEditStart > 0 : CameraSoundEditOf(d).cut);
    if (sampleCut && startBySample <= 0 && skipBySample < 0 && leadLost == 0 && plan.soundLateFrames == 0
        && plan.soundEarlyFrames == 0 && !plan.soundStartUntold && plan.pcmLateFrames == 0 && !plan.pcmStartUntold
        && (!pcmStartBySample || pcmStartEstimated) && counts.soundFrames > 0 && described.movieTimeScale > 0
        && described.soundTimeScale > 0 && d.videoTimeScale > 0 && plan.interleavedPacket > 0
        && plan.placeShifts.empty() && plan.timesEstimatedFrom < 0
        && std::none_of(plan.blocks.begin(), plan.blocks.end(), [&](const MuxBlock& b) {
               return b.heldAfter > 0 && (streams.wiped.empty() || b.offset < streams.wiped.front().offset);
           })) {
        // (The pictures are shown from videoDelay on; nothing lost or held
        // before the first stretch moves them off the sample's rate.)
        const double first = double(videoDelay) / d.videoTimeScale;
        const double skipped = pcm ? 0 : double(CameraSoundEditOf(described).skipped) / described.soundTimeScale;
        const double firstFrame = first + (plan.interleavedLow + plan.interleavedHigh) / 2;
        // A muxer whose sound starts late (its first frame a frame and a
        // half or more after where the encoder's delay alone puts it, before
        // the first picture) starts the track with that frame and leaves
        // none of it out: the first frame plays at its time, as the
        // recording played it, rather than taken for a delay it never
        // skipped.
        const bool fromFirstFrame = !pcm && skipped > 0 && firstFrame + skipped >= 1.5 * plan.interleavedPacket;
        const double start = fromFirstFrame ? firstFrame : firstFrame + skipped;
        const double now = double(described.soundEditEmpty) / described.movieTimeScale;
        if (start > -plan.interleavedPacket / 2
            && (std::abs(start - now) >= 1.5 * plan.interleavedPacket || fromFirstFrame)) {
            described.soundEditEmpty =
                uint64_t(std::llround(std::min(std::max(start, 0.0), 1e6) * described.movieTimeScale));
            if (fromFirstFrame)
                described.soundEditStart = 0;
            pcmStartEstimated = false;
        }
    }
    // AAC whose every frame kept lies in the encoder's delay that the edit
    // leaves out (a cut that kept only the first frame of the sound, stored
    // after the first pictures) holds nothing of the recording's sound: a
    // track of it would play the delay, which the recording never played,
    // as its sound. Its bytes stay in the media data, listed by no track,
    // and the sound is named left out.
    if (!pcm && ref.sound == SoundKind::Aac && counts.soundFrames > 0) {
        const uint64_t frame = described.soundFrameDuration ? described.soundFrameDuration : 1024;
        uint64_t lasts = 0, frames = 0;
        for (const RebuiltSample& s : samples.samples)
            if (s.sound) {
                lasts += s.duration ? s.duration : frame;
                ++frames;
            }
        if (lasts > 0 && CameraSoundEditOf(described).skipped >= lasts) {
            for (RebuiltSample& s : samples.samples)
                s.unlisted = s.unlisted || s.sound;
            res.soundLeftOut = QStringLiteral("what is kept of it (%1) is the encoder's delay before its first "
                                              "sound, which plays nothing")
                                   .arg(frames == 1 ? QStringLiteral("one AAC frame")
                                                    : QStringLiteral("%1 AAC frames").arg(frames));
            res.log += QStringLiteral("The %1 sound frames kept are the encoder's delay alone: video only\r\n")
                           .arg(frames);
            counts.soundFrames = counts.soundBytes = 0;
        }
    }
    done(60);
    const LogRebuildResult written = WriteRebuiltMovie(damaged, kept, described, output, stop, nullptr, videoDelay,
                                                       &samples, precopy.get(), &restarts);
    if (stop && *stop) {
        QFile::remove(output);
        res.reason = QStringLiteral("stopped");
        return res;
    }
    if (!written.ok) {
        res.reason = written.reason;
        return res;
    }
    const MovieCheck check = CheckRebuiltMovie(output);
    const bool soundWanted = counts.soundFrames > 0;
    if (!check.movie || check.videoSamples == 0 || (soundWanted && check.soundSamples == 0)) {
        QFile::remove(output);
        res.reason = QStringLiteral("the rebuilt movie holds no samples");
        return res;
    }
    res.accessUnits = counts.accessUnits;
    res.soundFrames = counts.soundFrames;
    res.log += QStringLiteral("Rebuilt: %1 pictures (%2 key pictures), %3 sound pieces; the movie holds %4 video "
                              "and %5 sound samples\r\n")
                   .arg(counts.accessUnits)
                   .arg(counts.keyFrames)
                   .arg(counts.soundFrames)
                   .arg(check.videoSamples)
                   .arg(check.soundSamples);
    // PCM after a wiped stretch goes on right behind the PCM before it: the
    // time the stretch took of the sound is not kept, so what follows plays
    // early by that much. (A stretch inside a picture took no sound; a
    // wiped head, before everything kept, moves nothing after it.)
    // (Fewer zeros than a wiped stretch's took less of the PCM than a
    // sound frame's time.)
    // (Nor where the sound after it was placed by the camera's chunks.)
    const auto tookSound = std::find_if(streams.wiped.begin(), streams.wiped.end(), [&](const FoundPiece& w) {
        return w.length >= kWipedStretchBytes && w.offset != streams.pcmRestTimed.offset
               && std::none_of(plan.pcmSilences.begin(), plan.pcmSilences.end(),
                               [&](const StreamPlan::PcmSilence& q) {
                                   return w.offset >= q.stretch.offset
                                          && w.offset < q.stretch.offset + q.stretch.length;
                               })
               && std::none_of(streams.wipedInsidePicture.begin(), streams.wipedInsidePicture.end(),
                               [&](const FoundPiece& p) { return p.offset == w.offset; })
               && std::any_of(plan.blocks.begin(), plan.blocks.end(),
                              [&](const MuxBlock& b) { return b.offset < w.offset; });
    });
    if (soundWanted && (ref.sound == SoundKind::PcmLittle || ref.sound == SoundKind::PcmBig)
        && tookSound != streams.wiped.end()) {
        const FoundPiece& wiped = *tookSound;
        const bool soundAfter = std::any_of(plan.blocks.begin(), plan.blocks.end(), [&](const MuxBlock& b) {
            return b.track != 1 && streams.sound[b.first].offset > wiped.offset;
        });
        if (soundAfter)
            res.shortfall = QStringLiteral("Repaired, but its sound after the wiped stretch at byte %1 plays early by "
                                           "the time the stretch took")
                                .arg(wiped.offset);
    }
    if (unitsLeftAtCut > 0) {
        const QString left =
            QStringLiteral("Repaired, but pictures before the place it was cut at were left out (%1 NAL units)")
                .arg(unitsLeftAtCut);
        res.shortfall = res.shortfall.isEmpty() ? left : res.shortfall + QStringLiteral("; ") + left;
    }
    if (pcmStartEstimated && described.movieTimeScale > 0) {
        const QString late =
            QStringLiteral("Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated "
                           "from the sample video, cut from another place of the recording")
                .arg(QString::number(double(described.soundEditEmpty) / described.movieTimeScale, 'f', 2));
        res.shortfall = res.shortfall.isEmpty() ? late : res.shortfall + QStringLiteral("; ") + late;
    }
    // (Where a wiped stretch took the sound's head, by the chunks, that sound
    // is named lost: the sound kept plays from where the empty edit ends.)
    if (plan.soundLateFrames > 0 && (plan.soundLateTaken || !plan.soundHeadLost) && startBySample <= 0 && !byChunks
        && described.movieTimeScale > 0) {
        const QString at = QString::number(double(described.soundEditEmpty) / described.movieTimeScale, 'f', 2);
        const QString row =
            plan.soundLateTaken
                ? QStringLiteral("Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it "
                                 "took is estimated from how its camera stored it)")
                      .arg(at)
                : QStringLiteral("Repaired, but the time its sound starts after its pictures (%1 s) is estimated from "
                                 "how its camera stored them")
                      .arg(at);
        res.shortfall = res.shortfall.isEmpty() ? row : res.shortfall + QStringLiteral("; ") + row;
    }
    if (byChunks && !startByChunksTold && described.movieTimeScale > 0) {
        const QString late =
            QStringLiteral(
                "Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its "
                "camera stored them")
                .arg(QString::number(double(described.soundEditEmpty) / described.movieTimeScale, 'f', 2));
        res.shortfall = res.shortfall.isEmpty() ? late : res.shortfall + QStringLiteral("; ") + late;
    }
    // (Cut inside the first run of pictures, the sound stored before it
    // lasting at least as long as the pictures kept: the sound is started
    // as the sample's edit starts it, which is an estimate, but where the
    // sample shows where it starts against the pictures.)
    if (plan.soundStartUntold && plan.soundLateFrames == 0 && startBySample <= 0 && !byChunks && skipBySample < 0
        && described.movieTimeScale > 0 && res.soundLeftOut.isEmpty()) {
        const QString late =
            QStringLiteral("Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its "
                           "camera stored them")
                .arg(QString::number(double(described.soundEditEmpty) / described.movieTimeScale, 'f', 2));
        res.shortfall = res.shortfall.isEmpty() ? late : res.shortfall + QStringLiteral("; ") + late;
    }
    if (((pcmStartByChunks && !plan.pcmLateTold) || pcmStartUntold) && described.movieTimeScale > 0) {
        const QString late =
            QStringLiteral("Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its "
                           "camera stored them")
                .arg(QString::number(double(described.soundEditEmpty) / described.movieTimeScale, 'f', 2));
        res.shortfall = res.shortfall.isEmpty() ? late : res.shortfall + QStringLiteral("; ") + late;
    }
    if (plan.pcmFirstRunShort > 0) {
        const FrameRate rate = SampleFrameRate(ref);
        const double at = rate.num > 0 ? double(plan.pcmFirstRunShort) * rate.den / rate.num : 0;
        const QString lost =
            QStringLiteral("Repaired, but its first run of %1 pictures is one short of its camera's chunks: the "
                           "picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be "
                           "shown at other times")
                .arg(plan.pcmFirstRunShort)
                .arg(QString::number(at, 'f', 2));
        res.shortfall = res.shortfall.isEmpty() ? lost : res.shortfall + QStringLiteral("; ") + lost;
    }
    if (plan.headChunksSoundLate && described.movieTimeScale > 0) {
        const QString late =
            QStringLiteral("Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its "
                           "camera stored them")
                .arg(QString::number(double(described.soundEditEmpty) / described.movieTimeScale, 'f', 2));
        res.shortfall = res.shortfall.isEmpty() ? late : res.shortfall + QStringLiteral("; ") + late;
    }
    if (plan.soundHeadLost) {
        const QString lost =
            QStringLiteral("Repaired, but the sound of its first %1 s was lost with its head (the time it took is "
                           "estimated)")
                .arg(QString::number(ref.sampleRate > 0 ? plan.soundLateFrames * 1024.0 / ref.sampleRate : 0, 'f', 2));
        res.shortfall = res.shortfall.isEmpty() ? lost : res.shortfall + QStringLiteral("; ") + lost;
    }
    // Beside pictures taken at a varying rate the time a wiped stretch took
    // is no count of pictures: it is estimated.
    if (res.shortfall.isEmpty() && plan.timeEstimatedAt != ~uint64_t(0))
        res.shortfall = QStringLiteral("Repaired, but the time the wiped stretch at byte %1 took is estimated (its "
                                       "pictures come at a varying rate): what follows it plays in step, but may "
                                       "play early or late")
                            .arg(plan.timeEstimatedAt);
    // Pictures a wiped stretch took beside sound it did not take (a
    // camera's chunk of pictures alone in it) keep their time in the picture
    // before them, which the movie's times alone do not tell from a
    // camera's pause: named from the plan, where the times do not name them.
    // (So are the pictures a wiped head took before the first one kept.)
    uint64_t lostPictures = plan.lostAtHead, ticks = videoDelay;
    double lostFrom = plan.lostAtHead > 0 ? 0 : -1;
    for (const MuxBlock& b : plan.blocks) {
        if (b.track != 1)
            continue;
        ticks += d.videoSampleDelta;
        if (b.lostAfter > 0 && lostFrom < 0 && d.videoTimeScale > 0)
            lostFrom = double(ticks) / d.videoTimeScale;
        lostPictures += b.lostAfter;
        ticks += uint64_t(b.lostAfter + b.heldAfter) * d.videoSampleDelta;
    }
    // (A stretch after which no picture was found, up to the end of the
    // media data, took as many as its bytes hold at the pictures' mean size,
    // at least the one it began inside of; one that began in sound, less a
    // chunk of the sample's.)
    if (streams.endStretch.length > 0 && counts.accessUnits > 0) {
        uint64_t bytes = 0;
        for (const FoundPiece& u : streams.nalUnits)
            bytes += u.length;
        const uint64_t mean = std::max<uint64_t>(1, bytes / counts.accessUnits);
        const bool inPicture = !streams.nalUnits.empty()
                               && streams.nalUnits.back().offset + streams.nalUnits.back().length
                                      == streams.endStretch.offset;
        uint64_t chunk = uint64_t(std::max<uint32_t>(1, ref.soundRunMost)) * ref.maxSoundFrame;
        for (const auto size : ref.soundChunkSizes)
            chunk = std::max<uint64_t>(chunk, size);
        chunk = inPicture ? 0 : chunk;
        const uint64_t length = streams.endStretch.length > chunk ? streams.endStretch.length - chunk : 0;
        const uint64_t took = std::max<uint64_t>((length + mean / 2) / mean, inPicture ? 1 : 0);
        if (took > 0 && lostFrom < 0 && d.videoTimeScale > 0)
            lostFrom = double(ticks) / d.videoTimeScale;
        lostPictures += took;
    }
    if (lostPictures > 0 && !TimesShortfallOf(output).contains(QLatin1String("were lost in wiped stretches"))) {
        const QString lost = QStringLiteral("Repaired, but about %1 pictures were lost in wiped stretches from %2 s on "
                                            "(the time they took is estimated)")
                                 .arg(lostPictures)
                                 .arg(QString::number(std::max(0.0, lostFrom), 'f', 2));
        res.shortfall = res.shortfall.isEmpty() ? lost : res.shortfall + QStringLiteral("; ") + lost;
    }
    // Media data after a wiped stretch that the walk found nothing in is not
    // in the movie: what it held is lost to it, named with where it lies.
    for (const FoundPiece& left : streams.unread) {
        const QString named = QStringLiteral("Repaired, but %1 bytes of its media data from byte %2 on, after a wiped "
                                             "stretch, were left out (no picture was found in them)")
                                  .arg(left.length)
                                  .arg(left.offset);
        res.shortfall = res.shortfall.isEmpty() ? named : res.shortfall + QStringLiteral("; ") + named;
    }
    // Sound frames after a wiped stretch inside sound that could not be
    // told apart from the rest of the frame it went through: left out,
    // named where its pictures follow on (pictures lost name the stretch).
    if (lostPictures == 0)
        for (const ExtractedStreams::SoundLeftOut& left : streams.soundLeftOut) {
            const QString named = QStringLiteral("Repaired, but about %1 of its sound frames from byte %2 on, after a "
                                                 "wiped stretch, were left out (they could not be told apart)")
                                      .arg(left.frames)
                                      .arg(left.bytes.offset);
            res.shortfall = res.shortfall.isEmpty() ? named : res.shortfall + QStringLiteral("; ") + named;
        }
    // Sound alone after a wiped stretch, up to the end of the media data,
    // that may not follow the sound before it: kept there, its time
    // estimated.
    if (streams.soundTimeEstimatedAfter != ~uint64_t(0)) {
        const QString estimated = QStringLiteral("Repaired, but the time of its sound after the wiped stretch at byte "
                                                 "%1, where its media data ends, is estimated: the stretch may have "
                                                 "taken sound before it")
                                      .arg(streams.soundTimeEstimatedAfter);
        res.shortfall = res.shortfall.isEmpty() ? estimated : res.shortfall + QStringLiteral("; ") + estimated;
    }
    // (The sound frames the zeros took of that chunk, before those kept, or
    // of the frames stored ahead of the first picture.)
    if (headSoundLost > 0) {
        const QString lost = QStringLiteral("Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s")
                                 .arg(headSoundLost)
                                 .arg(headSoundLost + counts.soundFrames)
                                 .arg(QString::number(headSoundFrom, 'f', 2), QString::number(headSoundTo, 'f', 2));
        res.shortfall = res.shortfall.isEmpty() ? lost : res.shortfall + QStringLiteral("; ") + lost;
    }
    // AAC frames left out whose time is kept (those zeros took the inside
    // of, those that fewer zeros than a wiped stretch's took beside the
    // pictures, and those a wiped stretch inside a chunk of sound took
    // without a picture): named, how many and when, each frame's 1,024
    // samples after those before. (Where pictures were lost too, the time
    // of the stretch is estimated, and so named, with the sound in it.)
    const bool smallTookSound =
        !zeroedFrames.empty() || plan.soundLostInFirstChunk > 0 || !streams.wiped.empty();
    if (smallTookSound && lostPictures == 0 && ref.sound == SoundKind::Aac && ref.sampleRate > 0) {
        uint64_t frames = 0, lost = 0, from = 0, to = 0;
        for (const MuxBlock& b : plan.blocks) {
            if (b.track != 2)
                continue;
            ++frames;
            if (b.lostAfter > 0) {
                from = lost == 0 ? frames : from;
                lost += b.lostAfter;
                frames += b.lostAfter;
                to = frames;
            }
        }
        const double frame = 1024.0 / ref.sampleRate;
        // (Each frame plays where the movie's sound edit puts it: after its
        // empty edit, less the encoder's delay it leaves out.)
        double start = 0;
        if (described.soundTimeScale > 0 && described.movieTimeScale > 0)
            start = double(described.soundEditEmpty) / described.movieTimeScale
                    - double(described.soundEditStart) / described.soundTimeScale;
        if (lost > 0) {
            const QString named = QStringLiteral("Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s")
                                      .arg(lost)
                                      .arg(frames)
                                      .arg(QString::number(std::max(0.0, start + double(from) * frame), 'f', 2),
                                           QString::number(std::max(0.0, start + double(to) * frame), 'f', 2));
            res.shortfall = res.shortfall.isEmpty() ? named : res.shortfall + QStringLiteral("; ") + named;
        }
    }
    // Zeros inside PCM taken for its silence between sound that is not
    // silent: named, when and how long.
    // (The sound starts where the movie's edit puts it.)
    // (The silence put before the sound after a wiped stretch plays first,
    // see silenceBefore.)
    const auto silenceBytesAt = [&](size_t piece) {
        uint64_t bytes = 0;
        for (const StreamPlan::PcmSilence& quiet : plan.pcmSilences)
            bytes += quiet.piece == piece ? quiet.frames * PcmBytesPerTime(ref) : 0;
        return bytes;
    };
    if (pcm && !streams.silentZeros.empty() && described.soundTimeScale > 0) {
        std::vector<FoundPiece> kept;
        for (const MuxBlock& b : plan.blocks)
            if (b.track == 2) {
                // (Within its stretch, where no zeros taken for silence lie.)
                for (const StreamPlan::PcmSilence& quiet : plan.pcmSilences)
                    if (quiet.piece == b.first && quiet.frames > 0)
                        kept.push_back({quiet.stretch.offset,
                                        std::min(quiet.stretch.length, quiet.frames * PcmBytesPerTime(ref))});
                kept.push_back(streams.sound[b.first]);
            }
        const CameraSoundEdit edit = CameraSoundEditOf(described);
        const double start =
            double(edit.startMicroseconds) / 1e6 - double(edit.skipped) / described.soundTimeScale;
        for (const QString& named :
             ZerosInSoundingPcmNamed(media, streams.silentZeros, kept, streams.nalUnits, ref, start))
            res.shortfall = res.shortfall.isEmpty() ? named : res.shortfall + QStringLiteral("; ") + named;
    }
    // The rest of a camera's last chunk of PCM after a wiped stretch, kept
    // at its time behind the zeros that play for the part of the chunk the
    // stretch took (how much, estimated from the pictures, where it began
    // before that chunk): named, when and how long.
    if (pcm && streams.pcmRestTimed.offset != ~uint64_t(0) && streams.pcmRestTimed.length > 0
        && described.soundTimeScale > 0 && ref.sampleRate > 0) {
        uint64_t before = 0;
        bool found = false;
        for (const MuxBlock& b : plan.blocks)
            if (b.track == 2 && !found) {
                const FoundPiece& p = streams.sound[b.first];
                before += silenceBytesAt(b.first);
                if (p.offset + p.length > streams.pcmRestTimed.offset)
                    found = true;
                else
                    before += p.length;
            }
        const CameraSoundEdit edit = CameraSoundEditOf(described);
        const double start =
            double(edit.startMicroseconds) / 1e6 - double(edit.skipped) / described.soundTimeScale;
        const double perSecond = double(PcmBytesPerTime(ref)) * ref.sampleRate;
        if (found) {
            const QString from = QString::number(std::max(0.0, start + double(before) / perSecond), 'f', 2);
            const QString seconds = QString::number(double(streams.pcmRestTimed.length) / perSecond, 'f', 2);
            const QString named =
                streams.pcmRestEstimated
                    ? QStringLiteral("Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about "
                                     "%2 s: it plays as silence there, and the sound after it at a time estimated "
                                     "from its pictures")
                          .arg(from, seconds)
                    : QStringLiteral("Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays "
                                     "as silence there")
                          .arg(from, seconds);
            res.shortfall = res.shortfall.isEmpty() ? named : res.shortfall + QStringLiteral("; ") + named;
        }
    }
    // The sound a wiped stretch took beside PCM in a camera's chunks: the
    // stretch's zeros play as its silence, as long as the stretch is
    // estimated to have taken, and the sound after it in step with its
    // pictures: named, from when and about how long.
    if (pcm && !plan.pcmSilences.empty() && res.soundLeftOut.isEmpty() && described.soundTimeScale > 0
        && ref.sampleRate > 0) {
        const CameraSoundEdit edit = CameraSoundEditOf(described);
        const double start = double(edit.startMicroseconds) / 1e6 - double(edit.skipped) / described.soundTimeScale;
        const double perSecond = double(PcmBytesPerTime(ref)) * ref.sampleRate;
        uint64_t before = 0;
        for (const MuxBlock& b : plan.blocks) {
            if (b.track != 2)
                continue;
            const uint64_t quiet = silenceBytesAt(b.first);
            if (quiet > 0) {
                const QString named =
                    QStringLiteral("Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: "
                                   "it plays as silence there, and the sound after it in step with its pictures")
                        .arg(QString::number(std::max(0.0, start + double(before) / perSecond), 'f', 2),
                             QString::number(double(quiet) / perSecond, 'f', 2));
                res.shortfall = res.shortfall.isEmpty() ? named : res.shortfall + QStringLiteral("; ") + named;
            }
            before += quiet + streams.sound[b.first].length;
        }
    }
    // Beside pictures that come at a rate whose times are no whole pictures
    // (from 30 to 24 pictures a second), the times of the pictures are
    // estimated from the first one the sound puts off them.
    if (res.shortfall.isEmpty() && plan.timesEstimatedFrom >= 0) {
        const FrameRate rate = SampleFrameRate(ref);
        const double seconds = rate.num > 0 ? double(plan.timesEstimatedFrom) * rate.den / rate.num : 0;
        res.shortfall =
            QStringLiteral("Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a "
                           "varying rate)")
                .arg(seconds, 0, 'f', 2);
    }
    // The sound's last frame, cut short or whole, that the cut left out at
    // the end of the media data: named, with when it would have played
    // (after the frames kept, as the movie's edit puts them; frames that lie
    // wholly in the encoder's delay are not counted, they play nothing).
    // (Not where no sound is kept at all: that is named as such.)
    if (streams.soundCutTail.length > 0 && res.soundLeftOut.isEmpty() && ref.sound == SoundKind::Aac
        && described.soundTimeScale > 0) {
        const uint64_t frame = described.soundFrameDuration ? described.soundFrameDuration : 1024;
        uint64_t frames = 0;
        for (const MuxBlock& b : plan.blocks)
            if (b.track == 2)
                frames += 1 + b.lostAfter;
        const CameraSoundEdit edit = CameraSoundEditOf(described);
        const uint64_t silent = edit.skipped / frame;
        if (frames > silent) {
            const double scale = double(described.soundTimeScale);
            const double from =
                double(edit.startMicroseconds) / 1e6 + (double(frames * frame) - double(edit.skipped)) / scale;
            const QString named = QStringLiteral("Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s")
                                      .arg(1)
                                      .arg(frames - silent + 1)
                                      .arg(QString::number(from, 'f', 2),
                                           QString::number(from + double(frame) / scale, 'f', 2));
            res.shortfall = res.shortfall.isEmpty() ? named : res.shortfall + QStringLiteral("; ") + named;
        }
    }
    // The few bytes after the last sound frame kept that may open another
    // frame or the picture after the sound, where nothing tells which: what
    // they open is lost either way, and named so.
    if (streams.cutTailUntold.length > 0 && streams.soundCutTail.length == 0 && res.soundLeftOut.isEmpty()) {
        const QString named = QStringLiteral("Repaired, but the last %1 bytes of its media data, the start of a "
                                             "picture or of a sound frame that the cut went through, were left out")
                                  .arg(streams.cutTailUntold.length);
        res.shortfall = res.shortfall.isEmpty() ? named : res.shortfall + QStringLiteral("; ") + named;
    }
    res.ok = true;
    done(100);
    return res;
}

} // namespace video_engine
