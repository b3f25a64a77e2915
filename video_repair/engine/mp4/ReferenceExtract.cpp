#include "video_repair/engine/mp4/ReferenceExtract.h"
#include "video_repair/engine/mp4/OwnTablesRepair.h"
#include "video_repair/engine/mp4/PictureOrder.h"
#include "video_repair/engine/mp4/StreamMux.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <queue>
#include <unistd.h>

namespace video_engine {

namespace {

// The 8-byte box header at p: a box of a known top-level type, its type
// returned when asked.
bool KnownTopLevelBox(WindowedSource& f, uint64_t p, QByteArray* type = nullptr)
{
    static const char* const kTypes[] = {"ftyp", "free", "skip", "wide", "pdin", "uuid", "meta", "moov",
                                         "mdat", "thum", "frea", "mmpu", "beam", "pict", "meco", "moof"};
    const ByteView w = f.window(p, 8);
    if (w.size != 8)
        return false;
    for (const char* t : kTypes)
        if (std::memcmp(w.data + 4, t, 4) == 0) {
            if (type)
                *type = QByteArray(t, 4);
            return true;
        }
    return false;
}

uint32_t Be32At(const unsigned char* b)
{
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// The longest AAC frame that can be true: 6144 bits per channel.
uint64_t MaxAacFrame(const ReferenceProfile& r)
{
    return 768u * std::max<uint32_t>(1, std::min<uint32_t>(r.channels, 8)) + 64;
}

} // namespace

bool AacFrameEndsBefore(WindowedSource& f, uint64_t c)
{
    if (c < 2)
        return false;
    const ByteView w = f.window(c - 2, 2);
    if (w.size != 2)
        return false;
    const uint32_t tail = uint32_t(w.data[0]) << 8 | w.data[1];
    if ((tail & 0xff) == 0)
        return false;
    const int zeros = __builtin_ctz(tail);
    return ((tail >> zeros) & 7) == 7;
}

bool AacFrameBeginsAt(WindowedSource& f, uint64_t q, uint64_t end, const ReferenceProfile& r, int* gain)
{
    if (q >= end)
        return false;
    const ByteView w = f.window(q, std::min<uint64_t>(kAacSyntaxSpan, end - q));
    return w.size > 0 && AacFrameSyntaxFits(r, w.data, w.size, gain);
}

namespace {

// The ends of the AAC frames from s on, one after another, as long as each
// begins as the sample's frames do and its syntax tells its length (see
// AacFrameSyntaxLength: silence, which cameras pad to a constant rate with
// fill elements and close with stale bits after the end element), up to
// end and at most most of them.
std::vector<uint64_t> AacFrameEndsBySyntax(WindowedSource& f, uint64_t s, uint64_t end, const ReferenceProfile& r,
                                           size_t most)
{
    std::vector<uint64_t> ends;
    const uint64_t longest = MaxAacFrame(r);
    for (uint64_t c = s; c < end && ends.size() < most;) {
        const ByteView w = f.window(c, std::min<uint64_t>(longest, end - c));
        if (w.size == 0 || !AacFrameSyntaxFits(r, w.data, std::min<uint64_t>(kAacSyntaxSpan, w.size)))
            break;
        const uint64_t n = AacFrameSyntaxLength(r, w.data, w.size);
        if (n == 0)
            break;
        c += n;
        ends.push_back(c);
    }
    return ends;
}

// Whether the unit whose header is at h begins a picture (its first slice).
bool BeginsPicture(const ReferenceProfile& r, const unsigned char* h)
{
    if (r.video == VideoKind::H264) {
        const int type = h[0] & 0x1f;
        return (type == 1 || type == 5) && (h[1] & 0x80);
    }
    const int type = h[0] >> 1 & 0x3f;
    return type < 32 && (h[2] & 0x80);
}

// The media regions a walk covers: the file's, or, for the file with
// pieces taken out, the file's in its places.
std::vector<MediaRegion> RegionsToWalk(WindowedSource& f)
{
    if (const auto* without = dynamic_cast<const SourceWithout*>(&f))
        return without->Regions();
    return FindMediaRegions(f);
}

bool HasTextTrack(const ReferenceProfile& r)
{
    return std::any_of(r.otherTracks.begin(), r.otherTracks.end(), [](const OtherTrack& t) { return t.text; });
}

bool HasTelemetryTrack(const ReferenceProfile& r)
{
    return std::any_of(r.otherTracks.begin(), r.otherTracks.end(), [](const OtherTrack& t) { return t.telemetry; });
}

class Walker {
public:
    Walker(WindowedSource& f, const MediaRegion& region, const ReferenceProfile& r)
        : m_f(f), m_end(std::min(region.end, f.size())), m_cut(region.cut), m_r(r)
    {
        const uint64_t learned = uint64_t(r.maxNalSize);
        m_knownCap = std::max<uint64_t>(learned * 4, 1u << 20);
        m_unknownCap = learned * 2 + 4096;
        if ((r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig)
            && (r.video == VideoKind::H264 || r.video == VideoKind::Hevc)) {
            m_orderBase = std::make_unique<PictureOrder>(r.video, r.parameterSets);
            m_runOrder = std::make_unique<PictureOrder>(*m_orderBase);
        }
    }

    // Beside PCM: a unit taken into a run (the first of a new run when
    // newRun), kept in the run's picture order (see FillsOrderGap).
    void OrderUnit(uint64_t at, uint64_t len, bool newRun)
    {
        if (!m_runOrder)
            return;
        if (newRun)
            *m_runOrder = *m_orderBase;
        const ByteView w = m_f.window(at + 4, std::min<uint64_t>(len, kOrderHeadBytes));
        if (w.size > 0)
            m_runOrder->Add(w.data, w.size);
    }
    // Whether the picture whose unit is at p (of length len) takes a place
    // in the run's picture order that the run left free: its count lies
    // between two counts of the run's pictures since their last reset, and
    // none of them holds it. Such a picture is a B picture, decoded after
    // a picture it is shown before; here the last of its run, before a
    // chunk of PCM whose length does not tell that a unit ended (sound that
    // starts late, or the last chunk). Sound bytes that pass for a unit
    // seldom read as a slice whose count fills such a place.
    bool FillsOrderGap(uint64_t p, uint64_t len) const
    {
        if (!m_runOrder || !PictureAt(p))
            return false;
        PictureOrder trial(*m_runOrder);
        const ByteView w = m_f.window(p + 4, std::min<uint64_t>(len, kOrderHeadBytes));
        if (w.size == 0 || !trial.Add(w.data, w.size) || !trial.LastCounted())
            return false;
        const size_t last = size_t(trial.AccessUnits() - 1);
        const int64_t count = trial.Count(last);
        const uint32_t epoch = trial.Epoch(last);
        bool below = false, above = false;
        for (size_t i = 0; i < last; ++i) {
            if (trial.Epoch(i) != epoch)
                continue;
            if (trial.Count(i) == count)
                return false;
            below = below || trial.Count(i) < count;
            above = above || trial.Count(i) > count;
        }
        return below && above;
    }

    // A length field at p whose unit fits and whose header the sample knows.
    // The 7 bytes at p (a length field, the header and the next byte), or
    // null where the media data ends; valid until the next read.
    const unsigned char* Head(uint64_t p) const
    {
        if (p >= m_end || m_end - p < 7)
            return nullptr;
        const ByteView w = m_f.window(p, 7);
        return w.size == 7 ? w.data : nullptr;
    }
    bool Basic(uint64_t p, uint64_t* n) const
    {
        const unsigned char* b = Head(p);
        if (!b || b[0] != 0)
            return false;
        *n = Be32At(b);
        const uint64_t minimum = m_r.video == VideoKind::Hevc ? 2 : 1;
        if (*n < minimum || *n > m_end - p - 4)
            return false;
        return m_r.headerKeys[m_r.HeaderKey(b + 4)];
    }
    bool KnownGroup(uint64_t p) const
    {
        const unsigned char* b = Head(p);
        return b && m_r.videoGroups.Contains(b + 4);
    }
    // As Basic, but for a unit that runs past the end of the media data.
    bool CutUnit(uint64_t p) const
    {
        const unsigned char* b = Head(p);
        if (!b || b[0] != 0)
            return false;
        const uint64_t n = Be32At(b);
        return n > m_end - p - 4 && n <= m_knownCap && m_r.headerKeys[m_r.HeaderKey(b + 4)];
    }
    // In a cut recording, fewer bytes from q to the end than a length field
    // and a header hold, or than the syntax of an AAC frame's first element
    // needs (a frame that opens as the sample's do): the cut went through
    // the length field of the unit after the one that ends at q, or through
    // the first bytes of a sound frame, and that one ends whole at q.
    bool CutShort(uint64_t q) const
    {
        if (!m_cut || q >= m_end)
            return false;
        if (m_end - q < 7)
            return true;
        if (m_r.sound != SoundKind::Aac || m_r.aacHeads.empty() || m_end - q >= 16)
            return false;
        const ByteView w = m_f.window(q, 1);
        return w.size == 1 && m_r.aacHeads[w.data[0] >> 1];
    }
    // The length of a sample of the reference's other tracks at p: a line
    // of text or a telemetry sample; 0 when none lies there.
    uint64_t SampleAt(uint64_t p) const
    {
        const uint64_t n = m_text ? TextSampleAt(m_f, p, m_end, m_r) : 0;
        return n != 0 || !m_telemetry ? n : TelemetrySampleAt(m_f, p, m_end, m_r);
    }
    bool Devices() const { return m_telemetry; }
    // A sample of the reference's other tracks at p followed by what may
    // follow one: a unit, a sound frame, a box, another such sample or the
    // end; its length in *len.
    bool OtherSampleAt(uint64_t p, uint64_t* len) const
    {
        if (!m_text && !m_telemetry)
            return false;
        const uint64_t n = SampleAt(p);
        if (n == 0)
            return false;
        const uint64_t q = p + n;
        uint64_t next = 0;
        bool follows = false;
        if (n == 2) {
            // No text: believed before a line of text, at the end or a box
            // (the movie box after the media data), or before a unit or a
            // sound frame where none begins at p itself.
            follows = q == m_end || KnownTopLevelBox(m_f, q)
                      || (TextSampleAt(m_f, q, m_end, m_r) > 2 && OtherSampleAt(q, &next))
                      || (!SoundStart(p) && (Unit(q, &next) || SoundStart(q)));
        } else {
            follows = q == m_end || KnownTopLevelBox(m_f, q) || Unit(q, &next) || SoundStart(q) || SampleAt(q) != 0;
        }
        if (!follows)
            return false;
        *len = n;
        return true;
    }
    // Where the last text sample found ends: a run may start there as it
    // does after a sound frame.
    uint64_t m_afterOther = ~uint64_t(0);
    // The pictures of the run being walked so far (PCM; see ChainUnit).
    int64_t m_runPictures = 0;
    // PCM from q to the end of the media data: whole sample frames that
    // last the time of `pictures` pictures, within a picture's time (a
    // sound that ends before the pictures or after them, the camera's last
    // chunk holding all that is left).
    bool LastSoundLasts(uint64_t q, int64_t pictures) const
    {
        const FrameRate rate = SampleFrameRate(m_r);
        const uint64_t frame = PcmBytesPerFrame(m_r);
        if (q >= m_end || pictures <= 0 || rate.num == 0 || m_r.sampleRate == 0 || (m_end - q) % frame != 0)
            return false;
        const double frames = double(m_end - q) / double(PcmBytesPerTime(m_r));
        const double perPicture = double(rate.den) * m_r.sampleRate / rate.num;
        return frames >= (pictures - 1) * perPicture - 1.0 && frames <= (pictures + 1) * perPicture + 1.0;
    }
    // A camera that stores each chunk of sound before its pictures ends
    // whole media data with its last run of pictures: the first place after
    // q, whole sample frames on, from which units the sample knows run back
    // to back to the end, the first opening a picture, none after `reach`;
    // ~0 where none does.
    uint64_t LastRunAfterSound(uint64_t q, uint64_t reach = ~uint64_t(0)) const
    {
        const uint64_t frame = PcmBytesPerFrame(m_r);
        for (uint64_t c = q + frame; c + 7 <= m_end && c <= reach; c += frame) {
            uint64_t x = c, n = 0;
            while (x < m_end && Unit(x, &n))
                x += 4 + n;
            if (x == m_end && PictureAt(c))
                return c;
        }
        return ~uint64_t(0);
    }
    // PCM from q on, up to eight of the sample's largest chunks, then a
    // last run of pictures to the end of the media data (see
    // LastRunAfterSound); or, after a run of `pictures` (three or more), a
    // last chunk no longer than that run's time (see LastRunAfterShortChunk).
    bool LastRunEndsMedia(uint64_t q, int64_t pictures) const
    {
        const std::vector<uint64_t>& sizes = m_r.soundChunkSizes;
        if (q >= m_end || sizes.empty())
            return false;
        if (m_end - q <= 8 * *std::max_element(sizes.begin(), sizes.end()))
            return LastRunAfterSound(q) != ~uint64_t(0);
        return LastRunAfterShortChunk(q, pictures) != ~uint64_t(0);
    }
    // The camera's last chunk of PCM holds what is left of the sound: no
    // longer than the chunk before, which lasts its run's time. Beside a
    // sample of a muxer's chunks (one cut from the recording by stream
    // copy) the sample's chunk sizes do not bound it: the last run after
    // PCM from q on that lasts no more than `pictures` pictures' time and
    // one more (three pictures or more), ~0 where there is none.
    uint64_t LastRunAfterShortChunk(uint64_t q, int64_t pictures) const
    {
        const FrameRate rate = SampleFrameRate(m_r);
        if (pictures < 3 || rate.num == 0 || m_r.sampleRate == 0 || q >= m_end)
            return ~uint64_t(0);
        const double perPicture = double(rate.den) * m_r.sampleRate / rate.num;
        const uint64_t longest = uint64_t(std::llround(double(pictures + 1) * perPicture)) * PcmBytesPerTime(m_r);
        return LastRunAfterSound(q, q + std::min(longest, m_end - q));
    }
    // A camera's chunk of PCM between two runs of pictures lasts the time
    // of the run before it (the run's own sound, or the next run's of as
    // many pictures), to a sample frame: whether a run begins `pictures`
    // pictures' time of sound after q. (Beside a sample of a muxer's chunks,
    // one cut from the recording by stream copy, the recording's own tell.)
    // (In a cut recording the run may be the picture the cut went through.)
    bool RunAfterRunsSound(uint64_t q, int64_t pictures) const
    {
        return RunAfterRunsSoundAt(q, pictures) != ~uint64_t(0);
    }
    // Where that run begins, ~0 where none does.
    uint64_t RunAfterRunsSoundAt(uint64_t q, int64_t pictures) const
    {
        const FrameRate rate = SampleFrameRate(m_r);
        const uint64_t frame = PcmBytesPerFrame(m_r);
        if (pictures < 3 || rate.num == 0 || m_r.sampleRate == 0 || m_r.soundTracks > 1)
            return ~uint64_t(0);
        const double perPicture = double(rate.den) * m_r.sampleRate / rate.num;
        const uint64_t c = q + uint64_t(std::llround(double(pictures) * perPicture)) * PcmBytesPerTime(m_r);
        uint64_t n = 0;
        for (const uint64_t at : {c, c - frame, c + frame})
            if (at < m_end && (RunStart(at, &n) || (m_cut && CutUnit(at))) && PictureAt(at))
                return at;
        return ~uint64_t(0);
    }
    // The pictures of the run before the one being walked (0 before the
    // second run).
    int64_t m_lastRunPictures = 0;
    // A sound that starts later than the pictures leaves the camera's first
    // chunks without sound: their pictures make one run, and the first
    // chunk of sound after it holds the sound of the next run alone, fewer
    // pictures' time than this run holds. Whether, for the region's first
    // run, that sound from q on lasts a whole number of pictures' time (three
    // or more, fewer than `pictures`) up to a run while from p on, the unit
    // taken for sound, it lasts none (up to twice as many): PCM whose first
    // bytes pass for a unit lasts its whole time from p.
    bool FirstSoundLastsPictures(uint64_t p, uint64_t q, int64_t pictures) const
    {
        if (m_lastRunPictures != 0 || pictures <= 3)
            return false;
        bool fromQ = false;
        for (int64_t k = 3; k < pictures && !fromQ; ++k)
            fromQ = RunAfterRunsSound(q, k);
        if (!fromQ)
            return false;
        for (int64_t k = 3; k <= 2 * pictures; ++k)
            if (RunAfterRunsSound(p, k))
                return false;
        return true;
    }
    // A cut recording's last run of pictures ends whole where the cut went
    // through the sound after it: a picture at the run's end, up to as many
    // pictures as the run before held, followed by less sound than a chunk
    // of the sample's up to the end (PCM passes for a unit now and then:
    // not where the run would grow past the one before).
    bool CutRunEndsAt(uint64_t q, int64_t pictures) const
    {
        const std::vector<uint64_t>& sizes = m_r.soundChunkSizes;
        if (!m_cut || q >= m_end || sizes.empty() || pictures > m_lastRunPictures)
            return false;
        return m_end - q <= *std::max_element(sizes.begin(), sizes.end()) && !PictureAt(q);
    }
    // PCM: the sound after the region's first pictures is still to come
    // (its first sound, of any whole number of frames; see NextRunAfterFrames).
    bool m_firstSound = false;
    // Where the last PCM run of a cut recording ends: at a unit that begins
    // whole chunks on and runs past the end; else at a picture that runs
    // past the end where a camera's chunk would end, lasting the time of
    // the run before it (see RunAfterRunsSound), or right after digital
    // silence that reaches from s to it in whole sample frames (see
    // PictureAfterSilence). A sample cut from the recording by stream copy
    // shows a muxer's chunks, not the camera's, and a camera's last chunk
    // holds what is left of the sound: without these the first bytes of
    // the picture the cut went through (its length's high zeros, then a
    // short length) would pass for quiet sound up to the end.
    uint64_t CutSoundEnd(uint64_t s) const
    {
        for (const uint64_t size : m_r.soundChunkSizes)
            for (uint64_t c = s + size; size > 0 && c < m_end; c += size)
                if (CutUnit(c))
                    return c;
        const uint64_t run = RunAfterRunsSoundAt(s, m_runPictures);
        if (run != ~uint64_t(0) && run > s && CutUnit(run))
            return run;
        const uint64_t picture = PictureAfterSilence(s);
        return picture != ~uint64_t(0) ? picture : m_end;
    }
    // The picture, running past the end of a cut recording, that follows
    // sound from s on that is all zero bytes, whole sample frames: its
    // length field opens with zeros, and only there do the bytes after the
    // silence read as a unit longer than what is left (zeros read as none).
    // ~0 where the bytes from s on read otherwise.
    uint64_t PictureAfterSilence(uint64_t s) const
    {
        const uint64_t frame = PcmBytesPerFrame(m_r);
        if (!m_cut || frame == 0 || s >= m_end)
            return ~uint64_t(0);
        uint64_t z = s;
        for (bool zeros = true; zeros && z < m_end;) {
            const ByteView w = m_f.window(z, std::min<uint64_t>(4096, m_end - z));
            if (w.size == 0)
                return ~uint64_t(0);
            const unsigned char* hit = std::find_if(w.data, w.data + w.size, [](unsigned char b) { return b != 0; });
            z += uint64_t(hit - w.data);
            zeros = hit == w.data + w.size;
        }
        for (uint64_t c = std::max(s + frame, z < 3 ? 0 : z - 3); z < m_end && c < z; ++c)
            if ((c - s) % frame == 0 && CutUnit(c) && PictureAt(c))
                return c;
        return ~uint64_t(0);
    }
    // Where the last AAC sound of a cut recording ends: at a unit that
    // follows the end of a frame and runs past the end (the picture the
    // cut went through); the end of the media data when there is none.
    uint64_t CutAacEnd(uint64_t s) const
    {
        // Sound bytes pass for a cut unit behind the end of a frame now and
        // then: first a unit no longer than the sample's pictures allow.
        for (const bool likely : {true, false})
            for (uint64_t c = s + 1; c + 7 <= m_end; ++c)
                if (CutUnit(c) && AacEndsBefore(c) && (!likely || Be32At(Head(c)) <= 2 * m_unknownCap))
                    return c;
        return m_end;
    }
    // A unit whose group the sample did not show (a frame number it never
    // reached) is believed up to a smaller length.
    bool Unit(uint64_t p, uint64_t* len) const
    {
        uint64_t n = 0;
        if (!Basic(p, &n))
            return false;
        *len = n;
        return n <= (KnownGroup(p) ? m_knownCap : m_unknownCap);
    }
    // The AAC sound from s on: the ends of its first frames that their
    // syntax tells (a frame of silence may close with stale bits).
    void SoundFrom(uint64_t s)
    {
        m_soundEnds.clear();
        if (m_r.sound == SoundKind::Aac && m_r.aacSamplingIndex >= 0)
            m_soundEnds = AacFrameEndsBySyntax(m_f, s, m_end, m_r, 4096);
    }
    // Whether an AAC frame ends just before p: by its last bits, or by the
    // syntax of the frames from where the sound began.
    bool AacEndsBefore(uint64_t p) const
    {
        return AacFrameEndsBefore(m_f, p) || std::binary_search(m_soundEnds.begin(), m_soundEnds.end(), p);
    }
    bool SoundStart(uint64_t q) const
    {
        if (m_r.sound == SoundKind::Aac && !m_r.aacHeads.empty() && m_r.aacSamplingIndex >= 0)
            return AacFrameBeginsAt(m_f, q, m_end, m_r);
        if ((m_r.sound != SoundKind::Aac && m_r.sound != SoundKind::Other) || q + 3 > m_end)
            return false;
        const ByteView w = m_f.window(q, 3);
        return w.size == 3 && (m_r.soundGroups.Contains(w.data) || m_r.soundFirstBytes[w.data[0]]);
    }
    // The next unit of a run: one the sample showed, or one followed by what
    // may follow a unit. After a unit PCM sound may begin, and its first
    // bytes can pass for a unit (a quiet stretch or a wave that starts at
    // 0 reads as a short length and a known header): the unit is taken when
    // the next unit follows it at once, or when the next run lies no more
    // sound chunks after it than after this place, or where its picture
    // takes a place its run's picture order left free (see FillsOrderGap).
    // In a cut recording the unit the cut went through may follow the last
    // whole one.
    bool ChainUnit(uint64_t p, uint64_t* len) const
    {
        if (!Unit(p, len))
            return false;
        if (KnownGroup(p))
            return true;
        const uint64_t q = p + 4 + *len;
        uint64_t n = 0, at = 0;
        if (q == m_end || KnownTopLevelBox(m_f, q) || Unit(q, &n) || SoundStart(q) || OtherSampleAt(q, &at)
            || (m_cut && CutUnit(q)) || CutShort(q))
            return true;
        if (m_r.sound != SoundKind::PcmLittle && m_r.sound != SoundKind::PcmBig)
            return false;
        uint64_t here = 0;
        if (m_firstSound && NextRunAfterFrames(q, &at) && (!NextRunAfterFrames(p, &here) || at <= here))
            return true;
        // The last run of whole media data, the recording's last chunk of
        // sound after it: that sound lasts as long as the run's pictures,
        // this unit's among them (see LastSoundLasts), and taken from this
        // unit on it would last longer than the pictures without it.
        const int64_t shown = m_runPictures + (PictureAt(p) ? 1 : 0);
        if (!m_cut && shown > m_runPictures && LastSoundLasts(q, shown) && !LastSoundLasts(p, m_runPictures))
            return true;
        if (shown > m_runPictures && RunAfterRunsSound(q, shown))
            return true;
        if (shown > m_runPictures && FirstSoundLastsPictures(p, q, shown))
            return true;
        // A camera that stores each chunk of sound before its pictures ends
        // whole media data with a last chunk shorter than the others (the
        // sound left) and a last run after it: this unit ends the run
        // before them where that run begins whole sample frames after it
        // and its units reach the end.
        if (!m_cut && shown > m_runPictures && LastRunEndsMedia(q, shown))
            return true;
        if (shown > m_runPictures && CutRunEndsAt(q, shown))
            return true;
        int afterUnit = 0, afterHere = 0;
        if (NextRunAfterChunks(q, &at, &afterUnit)
            && (!NextRunAfterChunks(p, &at, &afterHere) || afterUnit <= afterHere))
            return true;
        return FillsOrderGap(p, *len);
    }
    // A video run starts where a unit is followed by a unit, by the sound, by
    // a box or by the end (in a cut recording, by the unit the cut went
    // through: the run's last whole picture opens it).
    bool RunStart(uint64_t p, uint64_t* len, bool afterAac = false) const
    {
        uint64_t n = 0;
        if (!Unit(p, &n))
            return false;
        // A picture after AAC sound follows the end of a frame.
        if (afterAac && !AacEndsBefore(p) && p != m_afterOther)
            return false;
        *len = n;
        const uint64_t q = p + 4 + n;
        uint64_t next = 0;
        if (q == m_end || KnownTopLevelBox(m_f, q) || Unit(q, &next) || SoundStart(q) || OtherSampleAt(q, &next)
            || (m_cut && CutUnit(q)) || CutShort(q))
            return true;
        // PCM cannot be told from its bytes: only a unit the sample showed.
        return KnownGroup(p);
    }
    // Units the sample never showed that may open a picture (an encoder's
    // information in its first picture, a delimiter) right after AAC
    // sound, and after them the first slice of a picture that opens a run:
    // their lengths in *lead (at most four), the slice's in *len.
    bool LeadingUnitsBeforeRun(uint64_t p, std::vector<uint64_t>* lead, uint64_t* len) const
    {
        lead->clear();
        uint64_t q = p;
        for (int i = 0; i < 4; ++i) {
            uint64_t n = 0;
            if (!OpeningUnit(q, &n))
                return false;
            if (i == 0 && !AacEndsBefore(p) && p != m_afterOther)
                return false;
            lead->push_back(n);
            q += 4 + n;
            if (RunStart(q, len) && PictureAt(q))
                return true;
        }
        return false;
    }
    // A unit at q of a kind that may open a picture though the sample
    // never showed it (an SEI, a parameter set, a delimiter): *n its length.
    bool OpeningUnit(uint64_t q, uint64_t* n) const
    {
        const unsigned char* b = Head(q);
        if (!b || b[0] != 0 || (b[4] & 0x80))
            return false;
        *n = Be32At(b);
        bool opens = false;
        if (m_r.video == VideoKind::H264) {
            const int type = b[4] & 0x1f;
            opens = type == 6 || type == 7 || type == 8 || type == 9;
        } else {
            const int type = b[4] >> 1 & 0x3f;
            opens = ((type >= 32 && type <= 35) || type == 39) && (b[4] & 1) == 0 && (b[5] >> 3) == 0
                    && (b[5] & 7) != 0;
        }
        return opens && *n >= 2 && *n <= m_unknownCap && *n <= m_end - q - 4;
    }
    // Such units right before the run at `run` (at most four), found back
    // from it, none before `from` less `slack`: where PCM's start is lost,
    // only where they end is known. Their lengths in *lead, where they
    // begin in *at. (After zeros the first may begin up to three bytes in
    // them: its length's high bytes.)
    bool LeadingUnitsBackFromRun(uint64_t from, uint64_t run, std::vector<uint64_t>* lead, uint64_t* at,
                                 uint64_t slack = 0) const
    {
        lead->clear();
        uint64_t end = run;
        from -= std::min(from, slack);
        while (lead->size() < 4 && end > from) {
            uint64_t found = 0, n = 0;
            for (uint64_t back = 6; back <= end - from && back <= m_unknownCap + 4 && found == 0; ++back)
                if (OpeningUnit(end - back, &n) && n + 4 == back)
                    found = end - back;
            if (found == 0)
                break;
            lead->insert(lead->begin(), n);
            end = found;
        }
        *at = end;
        return !lead->empty();
    }
    // PCM from `from` on, then such units up to the run at `run` (at most
    // four, the encoder's information in its first picture): the sound
    // ends whole pictures' time after `from` (within a sample frame), where
    // the units begin. Their lengths in *lead, where they begin in *at.
    bool LeadingUnitsAfterPcm(uint64_t from, uint64_t run, std::vector<uint64_t>* lead, uint64_t* at) const
    {
        const FrameRate rate = SampleFrameRate(m_r);
        const uint64_t frame = PcmBytesPerFrame(m_r), bytes = PcmBytesPerTime(m_r);
        if (rate.num == 0 || m_r.sampleRate == 0 || run <= from)
            return false;
        const double perPicture = double(rate.den) * m_r.sampleRate / rate.num;
        for (int pictures = 1; pictures <= 1024; ++pictures) {
            const uint64_t whole = uint64_t(std::llround(pictures * perPicture)) * bytes;
            if (from + whole > run + frame)
                return false;
            for (const int64_t off : {int64_t(0), -int64_t(frame), int64_t(frame)}) {
                const uint64_t q = from + whole + uint64_t(off);
                lead->clear();
                uint64_t x = q, n = 0;
                while (x < run && lead->size() < 4 && OpeningUnit(x, &n) && x + 4 + n <= run) {
                    lead->push_back(n);
                    x += 4 + n;
                }
                if (x == run && !lead->empty()) {
                    *at = q;
                    return true;
                }
            }
        }
        lead->clear();
        return false;
    }
    uint64_t End() const { return m_end; }
    // A picture's unit at p whose end is followed by one to eight chunks of
    // PCM of the sample's sizes and then a run (see NextRunAfterChunks): a
    // picture stored alone between two chunks of sound, whose next bytes
    // (sound) do not tell that a unit ended. Its length in *len.
    bool PictureBeforeChunks(uint64_t p, uint64_t* len) const
    {
        uint64_t n = 0, next = 0;
        if (!Unit(p, &n) || !PictureAt(p) || !NextRunAfterChunks(p + 4 + n, &next))
            return false;
        *len = n;
        return true;
    }
    bool PictureAt(uint64_t p) const
    {
        const unsigned char* b = Head(p);
        return b && BeginsPicture(m_r, b + 4);
    }

    // PCM sound comes in chunks of the sizes the sample showed: the first
    // place after p, one to eight chunks on, where a run begins (chunks
    // counts the chunks to it). Sound bytes pass for a unit now and then; a
    // run is believed when what follows its first unit may follow a unit: a
    // unit, a box, the end, or (checked once more) sound up to the next run.
    bool NextRunAfterChunks(uint64_t p, uint64_t* at, int* chunks = nullptr, int checks = 1) const
    {
        const std::vector<uint64_t>& sizes = m_r.soundChunkSizes;
        if (sizes.empty())
            return false;
        std::vector<uint64_t> reach{p};
        uint64_t best = ~uint64_t(0);
        int bestChunks = 0;
        for (int depth = 1; depth <= 8 && !reach.empty(); ++depth) {
            std::vector<uint64_t> next;
            for (const uint64_t q : reach)
                for (const uint64_t s : sizes) {
                    const uint64_t c = q + s;
                    if (s == 0 || c >= m_end || c >= best || next.size() > 256)
                        continue;
                    next.push_back(c);
                }
            // Chunk sums reach the same places in several orders.
            std::sort(next.begin(), next.end());
            next.erase(std::unique(next.begin(), next.end()), next.end());
            std::vector<uint64_t> on;
            for (const uint64_t c : next) {
                if (c >= best)
                    break;
                if (RunBelieved(c, checks)) {
                    best = c;
                    bestChunks = depth;
                    break;
                }
                on.push_back(c);
            }
            reach.swap(on);
        }
        if (best == ~uint64_t(0))
            return false;
        *at = best;
        if (chunks)
            *chunks = bestChunks;
        return true;
    }

    // The first sound after the first pictures is sized by where the
    // recording's sound began against its pictures, not by the sample's
    // chunks. Where it is silent (a quiet room): the first place after p,
    // whole sample frames on and no more than eight of the sample's largest
    // chunks, after a frame of zeros, where a run begins. (Sound that is
    // not silent passes for a unit now and then: its run is looked for by
    // the sample's chunks alone.)
    bool NextRunAfterFrames(uint64_t p, uint64_t* at) const
    {
        const std::vector<uint64_t>& sizes = m_r.soundChunkSizes;
        const uint64_t frame = PcmBytesPerFrame(m_r);
        if (sizes.empty() || frame == 0 || frame > 64)
            return false;
        const uint64_t most = 8 * *std::max_element(sizes.begin(), sizes.end());
        for (uint64_t c = p + frame; c < m_end && c <= p + most; c += frame) {
            const ByteView before = m_f.window(c - frame, frame);
            if (before.size != frame
                || std::any_of(before.data, before.data + frame, [](unsigned char b) { return b; }))
                continue;
            if (RunBelieved(c, 1)) {
                *at = c;
                return true;
            }
        }
        return false;
    }

private:
    // A unit at c that opens a run (see NextRunAfterChunks).
    bool RunBelieved(uint64_t c, int checks) const
    {
        uint64_t n = 0;
        if (!Unit(c, &n))
            return false;
        if (checks <= 0)
            return true;
        const uint64_t q = c + 4 + n;
        uint64_t next = 0, after = 0;
        return q == m_end || KnownTopLevelBox(m_f, q) || Unit(q, &next) || CutUnit(q) || SoundToEnd(q)
               || NextRunAfterChunks(q, &after, nullptr, checks - 1);
    }

public:
    // The sound after q runs to the end of the media data: no more than
    // eight chunks' worth, of whole sample frames where the media data is
    // whole (the recording's last chunk holds what sound is left).
    bool SoundToEnd(uint64_t q) const
    {
        const std::vector<uint64_t>& sizes = m_r.soundChunkSizes;
        if (q >= m_end || sizes.empty() || m_end - q > 8 * *std::max_element(sizes.begin(), sizes.end()))
            return false;
        const uint64_t frame = PcmBytesPerFrame(m_r);
        return m_cut || (m_end - q) % frame == 0;
    }

private:
    WindowedSource& m_f;
    uint64_t m_end;
    bool m_cut = false;
    const ReferenceProfile& m_r;
    uint64_t m_knownCap = 0, m_unknownCap = 0;
    std::vector<uint64_t> m_soundEnds; // see SoundFrom
    bool m_text = HasTextTrack(m_r);
    bool m_telemetry = HasTelemetryTrack(m_r);
    // The bytes of a unit read for its picture order: its slice header's
    // first fields, or a parameter set met in the run.
    static constexpr uint64_t kOrderHeadBytes = 512;
    std::unique_ptr<PictureOrder> m_orderBase, m_runOrder; // see OrderUnit
};

void CloseSound(WindowedSource& f, uint64_t s, uint64_t t, const ReferenceProfile& r, bool last, bool cut,
                ExtractedStreams* out)
{
    if (t <= s)
        return;
    if (r.sound == SoundKind::Aac) {
        SplitAacFrames(f, s, t, r, last && cut, last && !cut, out);
    } else if (r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig) {
        const uint64_t frame = PcmBytesPerFrame(r);
        uint64_t len = t - s;
        if (last && cut)
            len -= len % frame;
        if (len > 0)
            out->sound.push_back({s, len});
    }
}

// The media data box whose header survived a wiped head (zeros from the
// file's first byte on, that took the boxes ahead of it, or a part of the
// movie box ahead of it): the first "mdat" box after the zeros, within the
// first 64 MiB, that ends at the file's end or at another top-level box.
// Empty when the file does not open with zeros or no such box is found.
MediaRegion MediaDataAfterWipedHead(WindowedSource& f)
{
    const uint64_t total = f.size();
    const ByteView start = f.window(0, std::min<uint64_t>(total, uint64_t(1) << 20));
    uint64_t zeros = 0;
    while (zeros < start.size && start.data[zeros] == 0)
        ++zeros;
    if (zeros < 8 || zeros == start.size)
        return {};
    const uint64_t reach = std::min<uint64_t>(total, uint64_t(64) << 20), step = uint64_t(1) << 20;
    for (uint64_t at = zeros - 4; at + 8 <= reach; at += step) {
        const ByteView w = f.window(at, std::min<uint64_t>(step + 8, total - at));
        if (w.size < 8)
            break;
        const unsigned char* end = w.data + w.size;
        for (const unsigned char* q = w.data + 4; q + 4 <= end; ++q) {
            q = static_cast<const unsigned char*>(memmem(q, size_t(end - q), "mdat", 4));
            if (!q)
                break;
            const uint64_t box = at + uint64_t(q - w.data) - 4;
            const ByteView h = f.window(box, std::min<uint64_t>(16, total - box));
            uint64_t size = h.size >= 8 ? Be32At(h.data) : 0, head = 8;
            if (size == 1 && h.size == 16) {
                size = uint64_t(Be32At(h.data + 8)) << 32 | Be32At(h.data + 12);
                head = 16;
            } else if (size == 0) {
                size = total - box;
            }
            if (size >= head && size <= total - box && (size == total - box || KnownTopLevelBox(f, box + size)))
                return {box + head, box + size, false};
        }
    }
    return {};
}

} // namespace

std::vector<MediaRegion> FindMediaRegions(WindowedSource& f)
{
    std::vector<MediaRegion> regions;
    const uint64_t total = f.size();
    uint64_t p = 0;
    while (p <= total && total - p >= 8) {
        const ByteView h = f.window(p, std::min<uint64_t>(16, total - p));
        if (h.size < 8)
            break;
        uint64_t size = Be32At(h.data);
        uint64_t head = 8;
        if (size == 1) {
            if (h.size < 16)
                break;
            size = uint64_t(Be32At(h.data + 8)) << 32 | Be32At(h.data + 12);
            head = 16;
        } else if (size == 0) {
            size = total - p;
        }
        QByteArray type;
        if (!KnownTopLevelBox(f, p, &type) || size < head)
            break;
        const bool cut = size > total - p;
        if (type == "mdat") {
            regions.push_back({p + head, cut ? total : p + size, cut});
        }
        if (cut)
            return regions;
        p += size;
    }
    if (regions.empty() && p == 0 && total >= 8) {
        // A wiped head (zeros from the file's first byte) that took the
        // boxes ahead of the media data and left the media data's header:
        // the media data begins after it, and the rest of a movie box
        // before it holds no sample.
        const MediaRegion after = MediaDataAfterWipedHead(f);
        if (after.end > after.begin)
            regions.push_back(after);
    }
    if (regions.empty() && p < total)
        regions.push_back({p, total, false});
    return regions;
}

std::vector<MediaRegion> FindMediaRegions(const ByteView& f)
{
    MemoryWindowSource source(f);
    return FindMediaRegions(source);
}

void SplitAacFrames(const ByteView& f, uint64_t begin, uint64_t end, const ReferenceProfile& r, bool dropLast,
                    bool shortTail, ExtractedStreams* out, uint32_t frames)
{
    MemoryWindowSource source(f);
    SplitAacFrames(source, begin, end, r, dropLast, shortTail, out, frames);
}

namespace {

uint64_t ShortestPeriodByBorders(const unsigned char* b, uint64_t n)
{
    // The longest border of every prefix: the shortest period is n less the
    // whole string's.
    std::vector<uint32_t> border(size_t(n), 0);
    for (uint64_t i = 1; i < n; ++i) {
        uint32_t k = border[size_t(i - 1)];
        while (k > 0 && b[i] != b[k])
            k = border[size_t(k - 1)];
        if (b[i] == b[k])
            ++k;
        border[size_t(i)] = k;
    }
    return n - (n ? border[size_t(n - 1)] : 0);
}

} // namespace

uint64_t ShortestPeriod(const unsigned char* b, uint64_t n)
{
    // The least d whose shift leaves the bytes as they are: d begins with
    // the first byte again (looked for at once), and sound frames mostly
    // differ within their first bytes. Bytes that keep matching for long
    // (silence, a repeated pattern broken late) are left to the borders,
    // which take a fixed time per byte.
    uint64_t budget = 8 * n + 4096;
    for (uint64_t d = 1; d < n;) {
        const auto* hit = static_cast<const unsigned char*>(std::memchr(b + d, b[0], size_t(n - d)));
        if (!hit)
            return n;
        d = uint64_t(hit - b);
        const uint64_t rest = n - d;
        const uint64_t head = std::min<uint64_t>(rest, 64);
        const uint64_t cost = std::memcmp(b, b + d, size_t(head)) != 0 ? head : rest;
        if (cost > budget)
            return ShortestPeriodByBorders(b, n);
        budget -= cost;
        if (cost == rest && std::memcmp(b, b + d, size_t(rest)) == 0)
            return d;
        ++d;
    }
    return n;
}

namespace {

// How well an AAC frame may begin at c: the frame before ends there (known
// by its syntax, or told by its last bits), the first element's shape is one
// of the sample's, its gain lies in the sample's range and its syntax fits;
// -1 when it cannot begin there.
int AacStartScore(WindowedSource& f, uint64_t c, uint64_t end, const ReferenceProfile& r, bool endKnown = false)
{
    const ByteView w = f.window(c, 4);
    if (w.size != 4 || (!endKnown && !AacFrameEndsBefore(f, c)))
        return -1;
    int gain = -1;
    const bool shape = r.aacShapes.contains(AacShapeKey(w.data, &gain));
    const bool gainFits = gain < 0 || (gain + 16 >= r.aacGainMin && gain <= r.aacGainMax + 16);
    int first = -1;
    if (r.aacSamplingIndex >= 0 && !AacFrameBeginsAt(f, c, end, r, &first))
        return -1;
    // The first channel's gain among the sample's.
    const bool firstFits = first < 0 || (first + 8 >= r.aacFirstGainLow && first <= r.aacFirstGainHigh + 8);
    return (shape ? 2 : 0) + (gainFits && firstFits ? 1 : 0);
}

// The places in (begin, end) where an AAC frame may begin (every c with
// begin < c and c + 4 <= end whose score is not -1), in order, with their
// scores. The stretch is read as one window when it fits one: the scores are
// then taken from its bytes, the same bytes the reads of each place give.
struct AacStart {
    uint64_t at = 0;
    int score = 0;
};

// The frame starts of a stretch, and the shortest period of its bytes (the
// least d for which every byte equals the one d on; 0 when not known): the
// stretch cut into pieces of a length that divides its own is made of equal
// pieces exactly when that length is a multiple of the period. The period
// spares comparing the pieces where a stretch is split into many counts of
// frames; for one split, comparing them costs less than finding it.
struct AacStarts {
    std::vector<AacStart> at;
    uint64_t period = 0;
    // The frames whose syntax tells their end (see ToldFrameEnd) at the
    // stretch's first place, at every start and at every place a run of
    // them reaches, up to toldUpTo (0: not looked for): place and length
    // (0: none there), by place. Found while the walk has the stretch's
    // bytes at hand, so that the split asks again without reading the
    // file a second time.
    std::vector<std::pair<uint64_t, uint32_t>> told;
    uint64_t toldUpTo = 0;
};

int AacStartScoreIn(const unsigned char* b, uint64_t base, uint64_t c, uint64_t end, const ReferenceProfile& r)
{
    // As AacStartScore, the bytes of [base, end) at b.
    if (c < 2)
        return -1;
    const uint32_t tail = uint32_t(b[c - 2 - base]) << 8 | b[c - 1 - base];
    if ((tail & 0xff) == 0)
        return -1;
    if (((tail >> __builtin_ctz(tail)) & 7) != 7)
        return -1;
    // The syntax first: it turns most places down, and costs less than
    // looking the shape up.
    int first = -1;
    if (r.aacSamplingIndex >= 0
        && !AacFrameSyntaxFits(r, b + (c - base), std::min<uint64_t>(kAacSyntaxSpan, end - c), &first))
        return -1;
    int gain = -1;
    const bool shape = r.aacShapes.contains(AacShapeKey(b + (c - base), &gain));
    const bool gainFits = gain < 0 || (gain + 16 >= r.aacGainMin && gain <= r.aacGainMax + 16);
    const bool firstFits = first < 0 || (first + 8 >= r.aacFirstGainLow && first <= r.aacFirstGainHigh + 8);
    return (shape ? 2 : 0) + (gainFits && firstFits ? 1 : 0);
}

// Adds to the starts of (begin, end) found by the bits before them the
// places where a frame from begin or from one of them ends by its syntax.
void AddStartsBySyntax(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r,
                       std::vector<AacStart>* starts)
{
    if (r.aacSamplingIndex < 0)
        return;
    std::vector<AacStart> more;
    uint64_t reached = begin; // chains are followed from the places beyond the last one reached
    const auto follow = [&](uint64_t from) {
        for (const uint64_t c : AacFrameEndsBySyntax(f, from, end, r, ~size_t(0))) {
            if (c + 4 > end)
                break;
            reached = std::max(reached, c);
            const auto it = std::lower_bound(starts->begin(), starts->end(), c,
                                             [](const AacStart& a, uint64_t at) { return a.at < at; });
            if (it != starts->end() && it->at == c)
                continue;
            const int sc = AacStartScore(f, c, end, r, true);
            if (sc < 0)
                break;
            more.push_back({c, sc});
        }
    };
    follow(begin);
    for (size_t i = 0; i < starts->size(); ++i)
        if ((*starts)[i].at > reached)
            follow((*starts)[i].at);
    if (more.empty())
        return;
    const auto before = [](const AacStart& a, const AacStart& b) { return a.at < b.at; };
    std::sort(more.begin(), more.end(), before);
    more.erase(std::unique(more.begin(), more.end(), [](const AacStart& a, const AacStart& b) { return a.at == b.at; }),
               more.end());
    const size_t had = starts->size();
    starts->insert(starts->end(), more.begin(), more.end());
    std::inplace_merge(starts->begin(), starts->begin() + std::ptrdiff_t(had), starts->end(), before);
}

AacStarts AacStartsIn(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r,
                      bool withPeriod = true)
{
    AacStarts found;
    std::vector<AacStart>& starts = found.at;
    if (end < begin + 5)
        return found;
    const uint64_t base = begin >= 1 ? begin - 1 : 0;
    const ByteView w = f.window(base, end - base);
    if (w.size == end - base) {
        // Most places are turned down by the two bytes before them (a frame
        // ends there or not) and, where the syntax is checked, by their
        // first byte (the heads of the sample's frames): those are told for
        // 64 places at once, without a branch, and the places left are
        // scored.
        const bool* heads = r.aacHeads.data();
        const uint64_t anyHead = r.aacSamplingIndex >= 0 && r.aacSamplingIndex <= 12 ? 0 : 1;
        // Whether a frame ends in the two bytes before a place, for every
        // pair of them (what AacStartScoreIn asks of the tail first).
        static const std::vector<unsigned char> frameEnds = [] {
            std::vector<unsigned char> t(1u << 16);
            for (uint32_t tail = 0; tail < t.size(); ++tail) {
                const int zeros = __builtin_ctz(tail | 0x100);
                t[tail] = ((tail & 0xff) != 0) & (((tail >> zeros) & 7) == 7);
            }
            return t;
        }();
        const unsigned char* ends2 = frameEnds.data();
        const unsigned char* b = w.data;
        for (uint64_t c0 = std::max<uint64_t>(begin + 1, 2); c0 + 4 <= end; c0 += 64) {
            const uint64_t n = std::min<uint64_t>(64, end - 3 - c0);
            uint64_t ends = 0;
            const unsigned char* from = b + (c0 - 2 - base); // the two bytes before c0
            for (uint64_t k = 0; k < n; ++k) {
                const uint32_t tail = uint32_t(from[k]) << 8 | from[k + 1];
                const uint64_t head = uint64_t(heads[from[k + 2] >> 1]) | anyHead;
                ends |= (uint64_t(ends2[tail]) & head) << k;
            }
            for (; ends; ends &= ends - 1) {
                const uint64_t c = c0 + uint64_t(__builtin_ctzll(ends));
                const int sc = AacStartScoreIn(b, base, c, end, r);
                if (sc >= 0)
                    starts.push_back({c, sc});
            }
        }
        if (withPeriod && end - begin <= (1u << 20))
            found.period = ShortestPeriod(w.data + (begin - base), end - begin);
        AddStartsBySyntax(f, begin, end, r, &starts);
        return found;
    }
    for (uint64_t c = begin + 1; c + 4 <= end; ++c) {
        const int sc = AacStartScore(f, c, end, r);
        if (sc >= 0)
            starts.push_back({c, sc});
    }
    AddStartsBySyntax(f, begin, end, r, &starts);
    return found;
}

// What a frame of a split costs by its size: a size the sample's frames
// mostly have little, one beyond them (two frames taken as one, a piece of
// one) much.
struct AacFrameCost {
    explicit AacFrameCost(const ReferenceProfile& r)
        : longest(MaxAacFrame(r)), usual(std::max<uint32_t>(1, r.soundFrameMedian)), low(0.5 * r.minSoundFrame),
          high(1.5 * std::max(r.soundFrameHigh, r.minSoundFrame))
    {
    }
    double operator()(uint64_t len) const
    {
        if (len > longest || len == 0)
            return 1e9;
        const double off = std::fabs(std::log(double(len) / usual));
        return len >= low && len <= high ? 0.1 * off : 1 + off;
    }
    uint64_t longest;
    double usual, low, high;
};

// The program that splits [begin, end) at its frame starts into frames
// most like the sample's (shapes first, then sizes near the usual one). Its
// row j holds, for every start, the least cost of j frames from begin up to
// that start, whatever the number of frames asked: the rows run for one
// number hold those of every smaller one, so that a stretch split into many
// numbers of frames one after the other runs its rows once, up to the
// largest. With keepRows every row is kept (the split is read back from
// them), else the last one alone.
class AacSplitRows {
public:
    AacSplitRows(uint64_t begin, uint64_t end, const AacStarts& starts, const AacFrameCost& cost, bool keepRows)
        : m_cost(cost), m_keep(keepRows)
    {
        m_at.reserve(starts.at.size() + 2);
        m_score.reserve(starts.at.size() + 2);
        m_at.push_back(begin);
        m_score.push_back(0);
        for (const AacStart& st : starts.at)
            m_at.push_back(st.at), m_score.push_back(st.score);
        m_at.push_back(end);
        m_score.push_back(0);
        m_best.assign(m_at.size(), kNone);
        m_best[0] = 0;
        if (m_keep)
            m_from.assign(m_at.size(), -1);
        EndAfter(0);
    }

    // The least cost of a split into frames frames (at least one), kNone
    // when none fits; last: the start of its last frame.
    double Split(uint32_t frames, int* last = nullptr)
    {
        if (m_keep)
            m_best.reserve(size_t(frames) * m_at.size()), m_from.reserve(size_t(frames) * m_at.size());
        while (m_rows + 1 < frames)
            Grow();
        if (last)
            *last = m_endFrom[frames];
        return m_end[frames];
    }

    // With keepRows: the start of frame j of the least split whose frame j
    // ends at start i, and the place of start i.
    int From(uint32_t j, size_t i) const { return m_from[size_t(j) * m_at.size() + i]; }
    uint64_t At(size_t i) const { return m_at[i]; }

    static constexpr double kNone = 1e18;

private:
    // The next row.
    void Grow()
    {
        const size_t m = m_at.size();
        const size_t before = m_keep ? size_t(m_rows) * m : 0;
        m_best.resize(before + 2 * m, kNone);
        if (m_keep)
            m_from.resize(before + 2 * m, -1);
        const double* prior = m_best.data() + before;
        double* row = m_best.data() + before + m;
        int* rowFrom = m_keep ? m_from.data() + before + m : nullptr;
        // The stretch's end closes the last frame only (EndAfter).
        for (size_t i = 1; i + 1 < m; ++i) {
            const double own = 0.3 * (3 - m_score[i]);
            for (size_t h = 0; h < i; ++h) {
                if (prior[h] >= kNone)
                    continue;
                const double c = prior[h] + m_cost(m_at[i] - m_at[h]) + own;
                if (c < row[i]) {
                    row[i] = c;
                    if (rowFrom)
                        rowFrom[i] = int(h);
                }
            }
        }
        ++m_rows;
        if (!m_keep)
            m_best.erase(m_best.begin(), m_best.begin() + ptrdiff_t(m));
        EndAfter(m_keep ? before + m : 0);
    }

    // The least split of one frame more than the last row's, its last frame
    // ending at the stretch's end; row: where the last row begins.
    void EndAfter(size_t row)
    {
        const size_t m = m_at.size();
        const double* prior = m_best.data() + row;
        double best = kNone;
        int from = -1;
        for (size_t h = 0; h + 1 < m; ++h) {
            if (prior[h] >= kNone)
                continue;
            const double c = prior[h] + m_cost(m_at[m - 1] - m_at[h]);
            if (c < best)
                best = c, from = int(h);
        }
        m_end.resize(m_rows + 2, kNone);
        m_endFrom.resize(m_rows + 2, -1);
        m_end[m_rows + 1] = best;
        m_endFrom[m_rows + 1] = from;
    }

    const AacFrameCost& m_cost;
    const bool m_keep;
    std::vector<uint64_t> m_at; // begin, the frame starts, end
    std::vector<int> m_score;
    std::vector<double> m_best; // the rows, or the last
    std::vector<int> m_from;
    uint32_t m_rows = 0;        // the last row's number of frames
    std::vector<double> m_end;  // by number of frames: the least split's cost
    std::vector<int> m_endFrom; // and the start of its last frame
};

// Where no split at the starts fits, a stretch whose length the number of
// frames divides may be frames of silence, alike to the byte: as many equal
// pieces (into pieces when given). Returns their cost, 1e9 when they are not.
double EqualPiecesSplit(WindowedSource& f, uint64_t begin, uint64_t end, uint32_t frames, const AacStarts& starts,
                        const AacFrameCost& cost, std::vector<FoundPiece>* pieces)
{
    if ((end - begin) % frames != 0)
        return 1e9;
    const uint64_t len = (end - begin) / frames;
    if (starts.period) {
        if (len % starts.period != 0)
            return 1e9;
    } else {
        const ByteView first = f.window(begin, len);
        if (first.size != len)
            return 1e9;
        const QByteArray one(reinterpret_cast<const char*>(first.data), int(len));
        for (uint32_t i = 1; i < frames; ++i) {
            const ByteView other = f.window(begin + i * len, len);
            if (other.size != len || std::memcmp(other.data, one.constData(), len) != 0)
                return 1e9;
        }
    }
    for (uint32_t i = 0; pieces && i < frames; ++i)
        pieces->push_back({begin + i * len, len});
    return cost(len) * frames;
}

// The cost of the least split of [begin, end) into a known number of
// frames, from rows kept across the numbers asked (1e9 when none fits).
double SplitCostFromRows(WindowedSource& f, uint64_t begin, uint64_t end, uint32_t frames, const AacStarts& starts,
                         const AacFrameCost& cost, AacSplitRows& rows)
{
    if (frames == 0 || begin >= end)
        return 1e9;
    if (frames == 1)
        return cost(end - begin);
    const double c = rows.Split(frames);
    return c < 1e8 ? c : EqualPiecesSplit(f, begin, end, frames, starts, cost, nullptr);
}

// Splits [begin, end) into a known number of frames: the splits that make
// the frames most like the sample's. Returns the cost of the best split
// (1e9 and no pieces when none fits).
// starts: AacStartsIn(f, begin, end, r), found once for every count tried.
double SplitKnownCount(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r, uint32_t frames,
                       const AacStarts& starts, std::vector<FoundPiece>* pieces)
{
    const AacFrameCost cost(r);
    pieces->clear();
    if (frames == 0 || begin >= end)
        return 1e9;
    if (frames == 1) {
        const double c = cost(end - begin);
        if (c < 1e8)
            pieces->push_back({begin, end - begin});
        return c;
    }
    AacSplitRows rows(begin, end, starts, cost, true);
    int last = -1;
    const double c = rows.Split(frames, &last);
    if (c < 1e8) {
        std::vector<uint64_t> cuts{end};
        for (int j = int(frames) - 1, i = last; j >= 0; --j) {
            cuts.push_back(rows.At(size_t(i)));
            if (j > 0)
                i = rows.From(uint32_t(j), size_t(i));
        }
        std::reverse(cuts.begin(), cuts.end());
        for (size_t i = 0; i + 1 < cuts.size(); ++i)
            pieces->push_back({cuts[i], cuts[i + 1] - cuts[i]});
        return c;
    }
    return EqualPiecesSplit(f, begin, end, frames, starts, cost, pieces);
}

} // namespace

namespace {

// Whether the AAC frame at c ends at end by its syntax (a frame of silence,
// as an encoder's last, whose length its elements tell).
bool AacFrameEndsAtEnd(WindowedSource& f, uint64_t c, uint64_t end, const ReferenceProfile& r)
{
    if (c >= end)
        return false;
    const ByteView w = f.window(c, end - c);
    return w.size == end - c && AacFrameSyntaxFits(r, w.data, std::min<uint64_t>(kAacSyntaxSpan, w.size))
           && AacFrameSyntaxLength(r, w.data, w.size) == w.size;
}

// A piece of a split longer than the sample's frames that starts inside
// part into pieces of their sizes is two frames or more taken as one: the
// starts were passed over, their shape and gain not the sample's (an
// encoder's first frames: the one after its name in a fill element, and at
// 16 kHz mono the one after that too, whose gains lie apart from the rest).
// Such a piece is split into the fewest pieces that fit, of those the ones
// whose sizes fit best. keepLast: the last piece is left as it is (a cut's,
// left out).
void SplitMergedFrames(const AacStarts& starts, const AacFrameCost& cost, uint64_t gap, bool keepLast,
                       std::vector<FoundPiece>* pieces)
{
    std::vector<FoundPiece> split;
    split.reserve(pieces->size());
    // The piece's own start, the starts inside it, its end; for each, the
    // fewest pieces of the sample's sizes from the piece's start up to it,
    // their cost, and the place the last of them begins.
    struct Cut {
        uint64_t at;
        uint32_t count;
        double cost;
        size_t from;
    };
    std::vector<Cut> cuts;
    const auto fits = [&](uint64_t len) { return len >= cost.low && len <= cost.high; };
    for (size_t i = 0; i < pieces->size(); ++i) {
        const FoundPiece p = (*pieces)[i];
        if (p.length <= cost.high || (keepLast && i + 1 == pieces->size())) {
            split.push_back(p);
            continue;
        }
        const uint64_t end = p.offset + p.length;
        cuts.assign(1, {p.offset, 0, 0, 0});
        auto it = std::lower_bound(starts.at.begin(), starts.at.end(), p.offset + gap,
                                   [](const AacStart& a, uint64_t at) { return a.at < at; });
        for (; it != starts.at.end() && it->at + gap <= end; ++it)
            cuts.push_back({it->at, ~0u, 0, 0});
        cuts.push_back({end, ~0u, 0, 0});
        for (size_t j = 1; j < cuts.size(); ++j) {
            // Only the places up to a frame's length before can close one.
            for (size_t h = j; h-- > 0 && cuts[j].at - cuts[h].at <= cost.high;) {
                const uint64_t len = cuts[j].at - cuts[h].at;
                if (cuts[h].count == ~0u || !fits(len))
                    continue;
                const uint32_t n = cuts[h].count + 1;
                const double c = cuts[h].cost + cost(len);
                if (n < cuts[j].count || (n == cuts[j].count && c < cuts[j].cost))
                    cuts[j] = {cuts[j].at, n, c, h};
            }
        }
        if (cuts.back().count == ~0u || cuts.back().cost >= cost(p.length)) {
            split.push_back(p);
            continue;
        }
        const size_t first = split.size();
        for (size_t j = cuts.size() - 1; j > 0; j = cuts[j].from)
            split.push_back({cuts[cuts[j].from].at, cuts[j].at - cuts[cuts[j].from].at});
        std::reverse(split.begin() + std::ptrdiff_t(first), split.end());
    }
    *pieces = std::move(split);
}

// Whether the n bytes at b, fewer than a length field, a NAL header and the
// byte after it, may be what a cut left of a picture's length field and
// header: a length (as far as its bytes go) no longer than the sample's
// units allow, that runs past them, and a header the sample knows.
bool CutLengthFieldAt(const ReferenceProfile& r, const unsigned char* b, uint64_t n)
{
    if (n == 0 || n >= 7)
        return false;
    uint64_t least = 0;
    for (uint64_t i = 0; i < 4; ++i)
        least = least << 8 | (i < n ? b[i] : 0);
    if (least > 4 * uint64_t(r.maxNalSize) + 8192 || (n >= 4 && least <= n - 4))
        return false;
    return n < (r.video == VideoKind::Hevc ? 6u : 5u) || r.headerKeys[r.HeaderKey(b + 4)];
}

// Whether the n bytes at b, the last a cut left of a stretch of AAC and
// fewer than a frame of the sample's, are what it left of a frame: they
// open one by the syntax of its first element (as far as they go, or
// whole), and they
// cannot be the first bytes of a picture after the sound (a length no
// longer than the sample's units allow and, as far as they go, a header
// the sample knows). Where they may be either, they are taken for the
// picture's: the bytes do not tell.
bool CutFrameOpeningAt(const ReferenceProfile& r, const unsigned char* b, uint64_t n)
{
    if (n == 0 || !(AacFrameOpeningFits(r, b, n) || AacFrameSyntaxFits(r, b, n, nullptr)))
        return false;
    if (r.video != VideoKind::H264 && r.video != VideoKind::Hevc)
        return false;
    uint64_t least = 0;
    for (uint64_t i = 0; i < 4; ++i)
        least = least << 8 | (i < n ? b[i] : 0);
    const bool length = least <= 4 * uint64_t(r.maxNalSize) + 8192;
    const bool header = n < (r.video == VideoKind::Hevc ? 6u : 5u) || r.headerKeys[r.HeaderKey(b + 4)];
    return !(length && header);
}

// The last piece of a cut stretch's split, which the cut went through, may
// hold the last whole frame too: where the cut left fewer bytes of the next
// frame than the syntax of its first element needs, that frame's start is
// not found, and where it went through the length field of the picture
// after a camera's chunk of sound, nothing after the frame tells its end.
// A place in the piece where a frame of the sample's sizes ends by its last
// bits, and what follows opens a frame or a picture's length field as far
// as it goes, parts it: the whole frame is kept, the cut's remnant after it
// left out.
void SplitCutFrame(WindowedSource& f, const ReferenceProfile& r, std::vector<FoundPiece>* pieces)
{
    if (pieces->empty() || r.aacSamplingIndex < 0)
        return;
    const FoundPiece last = pieces->back();
    const uint64_t end = last.offset + last.length;
    if (last.length > 2 * MaxAacFrame(r))
        return;
    // (Its bytes copied: the window is not valid past the next read.)
    const ByteView w = f.window(last.offset, last.length);
    if (w.size != last.length)
        return;
    const std::vector<unsigned char> bytes(w.data, w.data + w.size);
    const AacFrameCost cost(r);
    uint64_t at = 0;
    double best = 1;
    for (uint64_t len = std::max<uint64_t>(1, uint64_t(std::ceil(cost.low))); len < last.length && len <= cost.high;
         ++len) {
        const uint64_t c = last.offset + len;
        if (!AacFrameEndsBefore(f, c))
            continue;
        const unsigned char* b = bytes.data() + len;
        if (!AacFrameOpeningFits(r, b, end - c) && !CutLengthFieldAt(r, b, end - c))
            continue;
        // Of two places alike, the later one: the frame before is longer.
        if (cost(len) <= best)
            best = cost(len), at = c;
    }
    if (at == 0)
        return;
    pieces->back().length = at - last.offset;
    pieces->push_back({at, end - at});
}

// Whether the bytes of a cut's tail, read as a picture's 4-byte length
// field, give a length that runs past them (fewer than four bytes always
// do): no picture they open can be kept.
bool CutTailRunsPastEnd(WindowedSource& f, const FoundPiece& tail)
{
    if (tail.length < 4)
        return true;
    const ByteView w = f.window(tail.offset, 4);
    if (w.size != 4)
        return false;
    return Be32At(w.data) > tail.length - 4;
}

// The end of the AAC frame at s whose every element's length its syntax
// tells (see AacFrameSyntaxLength: silence), where it ends at or before
// limit; 0 when its syntax does not tell it.
uint64_t ToldFrameEnd(WindowedSource& f, uint64_t s, uint64_t limit, const ReferenceProfile& r)
{
    if (s >= limit || r.aacSamplingIndex < 0)
        return 0;
    const ByteView w = f.window(s, std::min<uint64_t>(limit - s, MaxAacFrame(r)));
    if (w.size == 0)
        return 0;
    const uint64_t n = AacFrameSyntaxLength(r, w.data, w.size);
    return n > 0 && n <= w.size ? s + n : 0;
}

// Looks for those frames at the places of [begin, end) a split asks about
// (see AacStarts::told), while the bytes are in the window.
void FindToldFrames(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r, AacStarts* starts)
{
    starts->told.clear();
    starts->toldUpTo = 0;
    if (r.aacSamplingIndex < 0 || begin >= end || end > f.size())
        return;
    // The places in order, each once: the first, the starts, and the ends
    // of the frames found (a run of them followed from each).
    std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<uint64_t>> reached;
    reached.push(begin);
    size_t next = 0;
    uint64_t last = 0;
    bool any = false;
    for (;;) {
        const bool fromStarts =
            next < starts->at.size() && (reached.empty() || starts->at[next].at <= reached.top());
        if (!fromStarts && reached.empty())
            break;
        const uint64_t s = fromStarts ? starts->at[next++].at : reached.top();
        if (!fromStarts)
            reached.pop();
        if ((any && s == last) || s >= end)
            continue;
        any = true, last = s;
        const uint64_t e = ToldFrameEnd(f, s, end, r);
        starts->told.push_back({s, e > s ? uint32_t(e - s) : 0});
        if (e > s && e < end)
            reached.push(e);
    }
    starts->toldUpTo = end;
}

// ToldFrameEnd, from what FindToldFrames found where it looked there (a
// frame found up to a later end is the same up to this limit when it ends
// before it, and none when it runs past it); else read.
uint64_t ToldFrameEndIn(WindowedSource& f, uint64_t s, uint64_t limit, const ReferenceProfile& r,
                        const AacStarts* known)
{
    if (s >= limit || r.aacSamplingIndex < 0)
        return 0;
    if (known && limit <= known->toldUpTo) {
        const auto before = [](const std::pair<uint64_t, uint32_t>& a, uint64_t at) { return a.first < at; };
        const auto it = std::lower_bound(known->told.begin(), known->told.end(), s, before);
        if (it != known->told.end() && it->first == s)
            return it->second > 0 && s + it->second <= limit ? s + it->second : 0;
    }
    return ToldFrameEnd(f, s, limit, r);
}

// The end of a frame from s, up to limit, that ends by its syntax and is
// shorter than half the sample's shortest frame: what an encoder codes a
// frame of digital silence in (a frame padded to the sample's sizes is no
// such frame); 0 where none is.
uint64_t SilentFrameEndIn(WindowedSource& f, uint64_t s, uint64_t limit, const ReferenceProfile& r,
                          const AacStarts* known)
{
    const uint64_t e = ToldFrameEndIn(f, s, limit, r, known);
    return e > s && 2 * (e - s) < r.minSoundFrame ? e : 0;
}

// The frames of [begin, end) where they are all such frames one after
// another, each ending where the next begins and the last at end (a
// stretch of silence); -1 where they are not.
int64_t ToldFramesIn(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r,
                     const AacStarts* known = nullptr)
{
    int64_t frames = 0;
    uint64_t s = begin;
    for (uint64_t e = ToldFrameEndIn(f, s, end, r, known); e > s; e = ToldFrameEndIn(f, s, end, r, known))
        s = e, ++frames;
    return s == end && frames > 0 ? frames : -1;
}

// Frames of silence inside a piece of a split, which a count of frames too
// small (or a start passed over) took into one piece with the frames
// before or after them: those at its start, each ending by its syntax and
// shorter than half the sample's shortest frame, are
// parted from it, and so are those from a start inside it to its end, two
// or more one after another. (The last bytes of a frame that codes sound
// now and then read as one such frame by chance, never as two.) What is
// left between is one piece. keepLast: the last piece is left as it is (a
// cut's, left out).
void PartToldFrames(WindowedSource& f, const ReferenceProfile& r, const AacStarts& starts, bool keepLast,
                    std::vector<FoundPiece>* pieces)
{
    if (r.aacSamplingIndex < 0 || r.minSoundFrame == 0)
        return;
    // (Only frames shorter than half the sample's shortest: what an encoder
    // codes silence in. A frame padded to the sample's sizes is split as
    // the rest are.)
    const auto small = [&](uint64_t s, uint64_t limit) { return SilentFrameEndIn(f, s, limit, r, &starts); };
    const auto smallChain = [&](uint64_t s, uint64_t end) {
        int frames = 0;
        for (uint64_t e = small(s, end); e > s; e = small(s, end))
            s = e, ++frames;
        return s == end ? frames : 0;
    };
    std::vector<FoundPiece> parted;
    parted.reserve(pieces->size());
    for (size_t i = 0; i < pieces->size(); ++i) {
        const FoundPiece p = (*pieces)[i];
        const uint64_t end = p.offset + p.length;
        if (keepLast && i + 1 == pieces->size()) {
            parted.push_back(p);
            continue;
        }
        uint64_t s = p.offset;
        for (uint64_t e = small(s, end); e > s && e < end; e = small(s, end)) {
            parted.push_back({s, e - s});
            s = e;
        }
        uint64_t tail = end;
        if (small(s, end) != end) {
            auto it = std::upper_bound(starts.at.begin(), starts.at.end(), s,
                                       [](uint64_t at, const AacStart& a) { return at < a.at; });
            for (; it != starts.at.end() && it->at < end; ++it)
                if (smallChain(it->at, end) >= 2) {
                    tail = it->at;
                    break;
                }
        }
        parted.push_back({s, tail - s});
        for (uint64_t e = tail < end ? small(tail, end) : 0; e > tail; e = small(tail, end)) {
            parted.push_back({tail, e - tail});
            tail = e;
        }
    }
    *pieces = std::move(parted);
}

// Whether two such frames follow each other from s, up to end.
bool TwoToldFramesAt(WindowedSource& f, uint64_t s, uint64_t end, const ReferenceProfile& r, const AacStarts* known)
{
    const uint64_t e = ToldFrameEndIn(f, s, end, r, known);
    return e > s && ToldFrameEndIn(f, e, end, r, known) > e;
}

// Frames taken as one piece where the window sequence of the piece's first
// frame cannot be followed by the next piece's: an encoder's frames overlap
// by halves of one kind, long or short (see AacWindowMayFollow), so a frame
// is missing between them. Where sound starts after silence, the encoder
// turns to short windows and back, and spends the bits it saved on those
// frames: their shapes and gains are none of a sample's steady sound, their
// sizes beyond its frames', and their starts are passed over. The piece is
// parted at starts inside it into the fewest frames whose window sequences
// follow each other and are followed by the next piece's, each no shorter
// than half the sample's shortest frame and no longer than a frame can be
// (of several such, the one whose frames are most like the sample's).
void PartByWindowOrder(WindowedSource& f, const ReferenceProfile& r, const AacStarts& starts, uint64_t gap,
                       std::vector<FoundPiece>* pieces)
{
    if (r.aacSamplingIndex < 0 || pieces->size() < 2)
        return;
    const AacFrameCost cost(r);
    const uint64_t longest = MaxAacFrame(r);
    const auto sequenceAt = [&](uint64_t at, uint64_t end) {
        const ByteView w = f.window(at, std::min<uint64_t>(kAacSyntaxSpan, end - at));
        return w.size > 0 ? AacWindowSequence(w.data, w.size) : -1;
    };
    struct Node {
        uint64_t at;
        int sequence;
        uint32_t count;
        double cost;
        size_t from;
    };
    std::vector<Node> nodes;
    for (size_t i = 0; i + 1 < pieces->size(); ++i) {
        const FoundPiece p = (*pieces)[i], q = (*pieces)[i + 1];
        if (p.length < 2 * gap || p.length > 4 * longest || q.length == 0)
            continue;
        const uint64_t end = p.offset + p.length;
        const int first = sequenceAt(p.offset, end), next = sequenceAt(q.offset, q.offset + q.length);
        if (first < 0 || next < 0 || AacWindowMayFollow(first, next))
            continue;
        nodes.assign(1, {p.offset, first, 0, 0, 0});
        auto it = std::lower_bound(starts.at.begin(), starts.at.end(), p.offset + gap,
                                   [](const AacStart& a, uint64_t c) { return a.at < c; });
        for (; it != starts.at.end() && it->at + gap <= end; ++it) {
            const int sequence = sequenceAt(it->at, end);
            if (sequence >= 0)
                nodes.push_back({it->at, sequence, ~0u, 0, 0});
        }
        nodes.push_back({end, next, ~0u, 0, 0});
        for (size_t j = 1; j < nodes.size(); ++j)
            for (size_t h = j; h-- > 0 && nodes[j].at - nodes[h].at <= longest;) {
                const uint64_t len = nodes[j].at - nodes[h].at;
                if (nodes[h].count == ~0u || len < gap || !AacWindowMayFollow(nodes[h].sequence, nodes[j].sequence))
                    continue;
                const uint32_t n = nodes[h].count + 1;
                const double c = nodes[h].cost + cost(len);
                if (n < nodes[j].count || (n == nodes[j].count && c < nodes[j].cost))
                    nodes[j].count = n, nodes[j].cost = c, nodes[j].from = h;
            }
        if (nodes.back().count == ~0u || nodes.back().count < 2)
            continue;
        std::vector<FoundPiece> parts;
        for (size_t j = nodes.size() - 1; j > 0; j = nodes[j].from)
            parts.push_back({nodes[nodes[j].from].at, nodes[j].at - nodes[nodes[j].from].at});
        std::reverse(parts.begin(), parts.end());
        pieces->erase(pieces->begin() + std::ptrdiff_t(i));
        pieces->insert(pieces->begin() + std::ptrdiff_t(i), parts.begin(), parts.end());
        i += parts.size() - 1;
    }
}

// The score a piece's start is given when the frame before it ended there by
// its syntax: above any start's, so that no start close after it moves it.
const int kToldFrame = 4;

// starts: AacStartsIn(f, begin, end, r) when known (end within the file).
void SplitAacFramesWith(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r, bool dropLast,
                        bool shortTail, ExtractedStreams* out, uint32_t frames, const AacStarts* known)
{
    end = std::min(end, f.size());
    if (begin >= end)
        return;
    // A stretch of silence whose frames' syntax tells each one's end, up to
    // its own: those are its frames, whatever their count and sizes. (Not
    // where a cut ends it: its last bytes need not be a frame's.)
    if (!dropLast && ToldFramesIn(f, begin, end, r, known) > 0) {
        for (uint64_t s = begin, e = ToldFrameEndIn(f, s, end, r, known); e > s;
             s = e, e = ToldFrameEndIn(f, s, end, r, known))
            out->sound.push_back({s, e - s});
        return;
    }
    AacStarts own;
    if (!known) {
        own = AacStartsIn(f, begin, end, r, false);
        known = &own;
    }
    const uint64_t gap = std::max<uint64_t>(1, r.minSoundFrame / 2);
    const uint64_t longest = MaxAacFrame(r);
    // The split at the starts alone: each one taken that fits.
    const auto byStarts = [&](std::vector<FoundPiece>* pieces) {
        uint64_t s = begin;
        int taken = 3; // the score of the start at s
        const uint64_t from = std::max<uint64_t>(begin + gap, 2);
        for (const AacStart& st : known->at) {
            const uint64_t c = st.at;
            // Frames whose syntax tells their length (silence: channels
            // that code no band) are frames of their own however short: an
            // encoder codes digital silence in a few bytes a frame, and a
            // run of them is no frame of the sample's sizes. They are taken
            // one after another up to this start, and the start is taken
            // where the last of them ends at it. (A run of them: the piece
            // follows one, or two of them follow each other from it. The
            // last bytes of a frame that codes sound, read from a place
            // that passed for a start, may read as one by chance.)
            if (c > s && c - s < gap && (taken == kToldFrame || TwoToldFramesAt(f, s, end, r, known))) {
                bool reached = false;
                for (uint64_t e = ToldFrameEndIn(f, s, c, r, known); e > s; e = ToldFrameEndIn(f, s, c, r, known)) {
                    pieces->push_back({s, e - s});
                    s = e, taken = kToldFrame;
                    if (e == c) {
                        reached = true;
                        break;
                    }
                }
                if (reached || c <= s)
                    continue;
            }
            // A short frame is kept only at the very end (the encoder's last,
            // at the end of the recording or of the stretch's sound when its
            // syntax ends there: a chunk of sound before the last pictures);
            // the piece a cut leaves after the last start is left out, however short.
            // (So are frames of silence up to the end, each ending by its
            // syntax where the next begins.)
            if (c < from
                || (end - c < gap && !shortTail && !dropLast && !AacFrameEndsAtEnd(f, c, end, r)
                    && ToldFramesIn(f, c, end, r, known) < 0))
                continue;
            // With the syntax checked, a start whose shape or gain the
            // sample did not show is believed too.
            if (st.score < (r.aacSamplingIndex >= 0 ? 1 : 3))
                continue;
            if (c - s < gap) {
                // Two starts closer than a frame: the bits inside a frame
                // that look like a start by its end element and syntax (their
                // shape or gain not the sample's) and, a little on, the next
                // frame's own start, which the sample's frames show. The
                // better of the two is the frame's start.
                if (!pieces->empty() && st.score > taken) {
                    pieces->back().length = c - pieces->back().offset;
                    s = c, taken = st.score;
                }
                continue;
            }
            pieces->push_back({s, c - s});
            s = c, taken = st.score;
        }
        // (Up to the end too: the frames of silence before the last piece.)
        for (uint64_t e = ToldFrameEndIn(f, s, end, r, known); e > s && e < end;
             e = ToldFrameEndIn(f, s, end, r, known)) {
            pieces->push_back({s, e - s});
            s = e;
        }
        pieces->push_back({s, end - s});
        if (r.aacSamplingIndex >= 0) {
            // (The frames the window order parts first: what they leave
            // longer than the sample's frames is parted by its sizes.)
            PartByWindowOrder(f, r, *known, gap, pieces);
            SplitMergedFrames(*known, AacFrameCost(r), gap, dropLast, pieces);
        }
    };
    std::vector<FoundPiece> pieces;
    if (frames >= 1 && r.aacSamplingIndex >= 0) {
        SplitKnownCount(f, begin, end, r, frames, *known, &pieces);
        // A count that leaves a piece longer than the sample's frames took
        // two frames or more as one (a camera's last chunk of sound, shorter
        // than the sample's interleaving tells): where the starts alone part
        // the stretch into more frames, none so long, they are its frames.
        // (Beside a sample of silence, whose frames are all alike and
        // short, an encoder's frame that is not silence is longer than any
        // of them: the starts alone may leave such pieces too, as long as
        // they leave no more of them, each shorter than the count's longest.)
        const uint64_t high = uint64_t(AacFrameCost(r).high);
        const auto tooLong = [&](const FoundPiece& p) { return p.length > high; };
        const auto shorter = [](const FoundPiece& a, const FoundPiece& b) { return a.length < b.length; };
        if (std::any_of(pieces.begin(), pieces.end(), tooLong)) {
            std::vector<FoundPiece> own;
            byStarts(&own);
            const auto ownLong = std::count_if(own.begin(), own.end(), tooLong);
            if (own.size() > pieces.size()
                && (ownLong == 0
                    || (ownLong <= std::count_if(pieces.begin(), pieces.end(), tooLong)
                        && std::max_element(own.begin(), own.end(), shorter)->length
                               < std::max_element(pieces.begin(), pieces.end(), shorter)->length)))
                pieces.swap(own);
        }
    }
    if (pieces.empty())
        byStarts(&pieces);
    PartToldFrames(f, r, *known, dropLast, &pieces);
    if (dropLast) {
        SplitCutFrame(f, r, &pieces);
        // (A piece shorter than any frame of the sample's is no whole frame:
        // the rest of a frame the cut went through, or the first bytes of a
        // picture after the sound. It is the frame's where its bytes open
        // one and no picture.)
        if (!pieces.empty()) {
            const FoundPiece tail = pieces.back();
            bool frame = r.minSoundFrame > 0 && tail.length >= r.minSoundFrame;
            // (Only where the file ends with them: a cut's, not those
            // before a wiped stretch.)
            if (!frame && r.minSoundFrame > 0 && tail.length > 0 && tail.offset + tail.length >= f.size()) {
                const ByteView w = f.window(tail.offset, tail.length);
                frame = w.size == tail.length && CutFrameOpeningAt(r, w.data, w.size);
            }
            // (A whole frame's length before a wiped stretch is the frame
            // the zeros went through, counted with those they took: no cut.)
            if (frame) {
                if (tail.offset + tail.length >= f.size())
                    out->soundCutTail = tail;
            } else if (r.minSoundFrame > 0 && tail.length > 0 && tail.offset + tail.length >= f.size()
                     && CutTailRunsPastEnd(f, tail)) {
                const ByteView w = f.window(tail.offset, tail.length);
                if (w.size == tail.length
                    && (AacFrameOpeningFits(r, w.data, w.size) || AacFrameSyntaxFits(r, w.data, w.size, nullptr)))
                    out->cutTailUntold = tail;
            }
            pieces.pop_back();
        }
    }
    for (const FoundPiece& p : pieces) {
        if (p.length > longest)
            ++out->droppedSoundFrames;
        else
            out->sound.push_back(p);
    }
}

} // namespace

void SplitAacFrames(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r, bool dropLast,
                    bool shortTail, ExtractedStreams* out, uint32_t frames)
{
    SplitAacFramesWith(f, begin, end, r, dropLast, shortTail, out, frames, nullptr);
}

double SplitAacFramesCounted(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r,
                             uint32_t frames, std::vector<FoundPiece>* pieces)
{
    pieces->clear();
    if (end > f.size() || begin >= end || frames == 0 || r.aacSamplingIndex < 0)
        return 1e9;
    return SplitKnownCount(f, begin, end, r, frames, AacStartsIn(f, begin, end, r, false), pieces);
}

struct AacTailSplits::Starts {
    AacStarts of;
};

AacTailSplits::AacTailSplits(WindowedSource& file, uint64_t begin, uint64_t end, const ReferenceProfile& reference)
    : m_file(file), m_r(reference), m_begin(begin), m_end(end), m_starts(std::make_unique<Starts>())
{
    if (begin < end && end <= file.size())
        m_starts->of = AacStartsIn(file, begin, end, reference, false);
}

AacTailSplits::~AacTailSplits() = default;

void AacTailSplits::Split(uint64_t from, bool dropLast, bool shortTail, ExtractedStreams* out) const
{
    // A place's score does not depend on where the stretch begins: those of
    // [from, end) are the ones after from. The split without a count passes
    // over every start up to from (and a little on) by itself.
    if (from < m_begin || from >= m_end || m_end > m_file.size()) {
        SplitAacFrames(m_file, from, m_end, m_r, dropLast, shortTail, out);
        return;
    }
    SplitAacFramesWith(m_file, from, m_end, m_r, dropLast, shortTail, out, 0, &m_starts->of);
}

namespace {

// Reads a source on, byte by byte, through windows of up to 64 KiB.
class ScanCursor {
public:
    explicit ScanCursor(WindowedSource& f) : m_f(f) {}
    // [p, p + n), or null when it cannot be read; valid until the next call.
    const unsigned char* At(uint64_t p, uint64_t n)
    {
        if (!m_view.data || p < m_base || p + n > m_base + m_view.size) {
            m_view = ByteView();
            if (p > m_f.size() || n > m_f.size() - p)
                return nullptr;
            const uint64_t len = std::min<uint64_t>(64 << 10, m_f.size() - p);
            m_view = m_f.window(p, len);
            if (m_view.size < n)
                m_view = m_f.window(p, n); // a source of smaller windows
            if (m_view.size < n) {
                m_view = ByteView();
                return nullptr;
            }
            m_base = p;
        }
        return m_view.data + (p - m_base);
    }

private:
    WindowedSource& m_f;
    ByteView m_view;
    uint64_t m_base = 0;
};

// A NAL unit at s that ends by end: its length, at least its header, at most
// longest; its header key one of keys. *next: where it ends.
bool ChainUnitAt(ScanCursor& f, uint64_t s, uint64_t end, const ReferenceProfile& r, const std::vector<bool>& keys,
                 uint64_t longest, uint64_t* next)
{
    if (s + 6 > end)
        return false;
    const unsigned char* h = f.At(s, 6);
    if (!h)
        return false;
    const uint64_t length = Be32At(h);
    if (length < 2 || length > longest || length > end - s - 4 || !keys[r.HeaderKey(h + 4)])
        return false;
    *next = s + 4 + length;
    return true;
}

// afterUnit, beforeUnit: a kept unit ends at begin, starts at end; a unit
// less than gap from it is linked to it.
void ChainsIn(ScanCursor& f, uint64_t begin, uint64_t end, bool afterUnit, bool beforeUnit, const ReferenceProfile& r,
              const std::vector<bool>& keys, uint64_t longest, uint64_t gap, const std::atomic<bool>* stop,
              MissedUnits* out)
{
    for (uint64_t s = begin; s + 6 <= end;) {
        if ((s & 0xfffff) == 0 && stop && *stop)
            return;
        uint64_t last = 0;
        if (!ChainUnitAt(f, s, end, r, keys, longest, &last)) {
            ++s;
            continue;
        }
        uint64_t units = 1, bytes = last - s;
        for (bool linked = true; linked;) {
            linked = false;
            for (uint64_t t = last; t < last + gap && t + 6 <= end; ++t) {
                uint64_t next = 0;
                if (ChainUnitAt(f, t, end, r, keys, longest, &next)) {
                    ++units;
                    bytes += next - t;
                    last = next;
                    linked = true;
                    break;
                }
            }
        }
        if (units >= 2 || (afterUnit && s - begin < gap) || (beforeUnit && end - last < gap)) {
            out->units += units;
            out->bytes += bytes;
            s = last;
        } else
            ++s;
    }
}

} // namespace

MissedUnits UnitsLeftOut(WindowedSource& f, const ExtractedStreams& streams, const ReferenceProfile& r,
                         const std::vector<bool>& keys, uint64_t longest, uint64_t gap, const std::atomic<bool>* stop)
{
    MissedUnits out;
    if (r.nalLengthSize != 4 || keys.size() < 65536)
        return out;
    ScanCursor cursor(f);
    // The walk keeps both in file order.
    const auto before = [](const FoundPiece& a, const FoundPiece& b) { return a.offset < b.offset; };
    std::vector<FoundPiece> kept(streams.nalUnits.size() + streams.sound.size());
    std::merge(streams.nalUnits.begin(), streams.nalUnits.end(), streams.sound.begin(), streams.sound.end(),
               kept.begin(), before);
    if (!std::is_sorted(kept.begin(), kept.end(), before))
        std::sort(kept.begin(), kept.end(), before);
    const bool pcm = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    for (const MediaRegion& region : RegionsToWalk(f)) {
        const uint64_t end = std::min(region.end, f.size());
        auto next = std::lower_bound(kept.begin(), kept.end(), region.begin,
                                     [](const FoundPiece& p, uint64_t at) { return p.offset < at; });
        // (PCM kept last in a cut region, after the last picture kept.)
        const auto last = std::lower_bound(kept.begin(), kept.end(), end,
                                           [](const FoundPiece& p, uint64_t at) { return p.offset < at; });
        if (region.cut && pcm && last != next && !streams.sound.empty() && !streams.nalUnits.empty()) {
            const FoundPiece& piece = *(last - 1);
            uint64_t after = 0;
            const unsigned char* h = cursor.At(piece.offset, std::min<uint64_t>(6, piece.length));
            if (piece.offset > streams.nalUnits.back().offset && piece.length >= 6 && h
                && BeginsPicture(r, h + 4)
                && ChainUnitAt(cursor, piece.offset, piece.offset + piece.length, r, keys, longest, &after))
                ++out.atCut;
        }
        for (uint64_t at = region.begin; at < end;) {
            if (stop && *stop)
                return out;
            const uint64_t until = next == kept.end() ? end : std::min(end, next->offset);
            const uint64_t before = out.units;
            if (until > at)
                ChainsIn(cursor, at, until, at != region.begin, next != kept.end() && until == next->offset, r, keys,
                         longest, gap, stop, &out);
            if (region.cut && (next == kept.end() || next->offset >= end))
                out.atCut += out.units - before;
            if (next == kept.end())
                break;
            at = std::max(at, next->offset + next->length);
            ++next;
        }
    }
    return out;
}

namespace {

// The AAC sound between two runs of pictures, and the pictures before it.
struct SoundGap {
    uint64_t begin = 0, end = 0;
    int64_t pictures = 0;
    bool last = false;
    // Its frame starts, found by the walk while it reads the gap's bytes
    // (startsFound: they are, the gap lying within the file).
    AacStarts starts;
    bool startsFound = false;
};

// The frames the sample's interleaving puts before the picture with the
// index, minus those before the one before: the frames of the gap there.
// The gaps whose splits place a recording's start, and those that find the
// shift again where the recording drifted.
const size_t kShiftLeadGaps = 512, kShiftWindowGaps = 16;

int64_t FramesInGap(const ReferenceProfile& r, int64_t pictures, bool highShift = false)
{
    if (pictures < 0)
        return 0;
    return SoundFramesBefore(r, pictures, highShift)
           - (pictures == 0 ? 0 : SoundFramesBefore(r, pictures - 1, highShift));
}

// The last sound of a region stored before its last pictures (a camera
// that stores each chunk of sound ahead of its pictures, or sound that ends
// before them) may end with the encoder's last frame: a few bytes whose
// syntax ends at the gap's end, taken by that alone (its gain often lies
// outside the sample's frames', which a tone keeps narrow). Returns its
// start, among the gap's starts, or end when there is none.
uint64_t EncoderLastFrameIn(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r,
                            const AacStarts& starts)
{
    const uint64_t gap = std::max<uint64_t>(1, r.minSoundFrame / 2);
    for (auto it = starts.at.rbegin(); it != starts.at.rend() && end - it->at < gap; ++it)
        if (it->at >= begin + gap && AacFrameEndsAtEnd(f, it->at, end, r))
            return it->at;
    return end;
}

// The start of the encoder's last frame that ends at end, among the bytes
// from begin (as EncoderLastFrameIn, over a frame's longest span before
// end); end when there is none.
uint64_t EncoderLastFrameBefore(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r)
{
    if (end <= begin)
        return end;
    const uint64_t from = end - std::min<uint64_t>(end - begin, MaxAacFrame(r));
    return EncoderLastFrameIn(f, from, end, r, AacStartsIn(f, from, end, r));
}

// What comes after the last gap's frames kept, by the pictures before it:
// more sound, the next picture, or either as far as they tell.
enum class NextAfterGap { Sound, Picture, Untold };

// A camera stores after each run of pictures (or before the next) the
// frames that start before the time of a picture a fixed number of
// pictures on, and a muxer that interleaves frame by frame those that start
// before the next picture's: so the frames kept up to a gap's end, against
// the pictures before it, place the sound's start within a frame's time.
// The complete gaps before the last (up to a few hundred of them, as a
// recording may drift) bound it, and with it the frames due by the last
// gap's end: fewer kept, more sound is due; as many as the most due, the
// next picture. Not told where they do not agree (a gap split wrong, the
// sound not so stored). afterRun: the last gap is not found but asked for, after the
// last run of pictures; where the gaps before it lie a fixed number of
// pictures apart (a camera's chunks), the next picture comes before that
// many.
NextAfterGap NextAfterLastGap(const std::vector<SoundGap>& gaps, const std::vector<int64_t>& kept,
                              const ReferenceProfile& r, bool afterRun = false)
{
    if (gaps.size() < 2 || kept.size() != gaps.size() || r.videoTimeScale == 0 || r.videoSampleDelta == 0
        || r.sampleRate == 0)
        return NextAfterGap::Untold;
    const size_t last = gaps.size() - 1;
    const size_t from = last > kShiftLeadGaps ? last - kShiftLeadGaps : 0;
    // (A muxer that stores the sound as it falls due, not a camera's
    // chunks: the pictures after which no sound came tell the start too.)
    bool asDue = false;
    if (afterRun) {
        int64_t apart = -1;
        bool even = true;
        for (size_t i = from + 1; i < last; ++i) {
            const int64_t d = gaps[i].pictures - gaps[i - 1].pictures;
            even = even && (apart < 0 || d == apart);
            apart = d;
        }
        const int64_t run = gaps[last].pictures - gaps[last - 1].pictures;
        if (even && apart > 1 && run != apart)
            return run < apart ? NextAfterGap::Picture : NextAfterGap::Untold;
        asDue = !(even && apart > 1);
    }
    // The frames of a picture's time.
    const double perPicture = double(r.videoSampleDelta) / r.videoTimeScale * r.sampleRate / 1024.0;
    std::vector<int64_t> total(gaps.size(), 0);
    int64_t sum = 0;
    for (size_t i = 0; i < gaps.size(); ++i)
        total[i] = sum += kept[i];
    // u (the sound's start, in frames, less the frames before the region):
    // the frames kept by gap i are ceil(x_i - u), x_i its pictures' time in
    // frames, so x_i - total_i <= u < x_i - total_i + 1.
    double low = -1e300, high = 1e300;
    for (size_t i = from; i < last; ++i) {
        if (kept[i] < 1)
            return NextAfterGap::Untold;
        const double x = double(gaps[i].pictures) * perPicture;
        low = std::max(low, x - double(total[i]));
        high = std::min(high, x - double(total[i]) + 1);
    }
    if (!(low + 1e-6 < high))
        return NextAfterGap::Untold;
    // Stored as it falls due, no frame is due between a gap and the next
    // picture before the next gap: the frames due by the picture before
    // that gap are those kept by this one, so x_q - total_i <= u for it
    // (q its pictures' time in frames). Where these bounds part from the
    // gaps' (a recording not so stored), the gaps' alone are kept.
    if (asDue) {
        double due = low;
        for (size_t i = from; i < last; ++i)
            if (gaps[i + 1].pictures - 1 > gaps[i].pictures)
                due = std::max(due, double(gaps[i + 1].pictures - 1) * perPicture - double(total[i]));
        if (due + 1e-6 < high)
            low = due;
    }
    // The fewest frames due by the last gap's end (u just under high) and
    // the most (u at low).
    const double x = double(gaps[last].pictures) * perPicture;
    const int64_t fewest = int64_t(std::floor(x - high + 1e-6)) + 1;
    const int64_t most = int64_t(std::ceil(x - low - 1e-6));
    if (total[last] < fewest)
        return NextAfterGap::Sound;
    return total[last] >= most ? NextAfterGap::Picture : NextAfterGap::Untold;
}

// The most bytes a frame of silence at a gap's end holds (see
// SilentTailsIn): fewer than half the sample's shortest frame, or than half
// its usual one where that is more. A sample that goes silent itself holds
// the encoder's few-byte frames of silence among its shortest, so that half
// its shortest bounds none of them; its sound frames are many times longer.
uint64_t GapSilentFrameMost(const ReferenceProfile& r)
{
    const uint32_t bound = std::max(r.minSoundFrame, r.soundFrameMedian);
    return bound >= 2 ? (bound - 1) / 2 : 0;
}

// The end of a frame from s, up to limit, that ends by its syntax and holds
// no more than GapSilentFrameMost bytes; 0 where none is.
uint64_t GapSilentFrameEndIn(WindowedSource& f, uint64_t s, uint64_t limit, const ReferenceProfile& r,
                             const AacStarts* known)
{
    const uint64_t e = ToldFrameEndIn(f, s, limit, r, known);
    return e > s && e - s <= GapSilentFrameMost(r) ? e : 0;
}

// Where the sound goes silent between two pictures, the encoder's first
// frames of silence are stored after the last frame of sound before them:
// a gap that ends with a run of frames each ending by its syntax, of no
// more than GapSilentFrameMost bytes, the last at the gap's end. The
// starts of such runs in [begin, end) within reach bytes of end, each with
// its number of frames. A single such frame is taken only where the gap
// after it opens with one (silence goes on): the last bytes of a frame that
// codes sound now and then read as one by chance, never as two.
struct SilentTail {
    uint64_t at = 0;
    int64_t frames = 0;
};
std::vector<SilentTail> SilentTailsIn(WindowedSource& f, uint64_t begin, uint64_t end, const ReferenceProfile& r,
                                      const AacStarts& starts, uint64_t reach, bool silenceAfter)
{
    std::vector<SilentTail> tails;
    if (r.aacSamplingIndex < 0 || r.minSoundFrame == 0 || end <= begin || end > f.size())
        return tails;
    const auto small = [&](uint64_t s) { return GapSilentFrameEndIn(f, s, end, r, &starts); };
    for (auto it = starts.at.rbegin(); it != starts.at.rend() && it->at > begin && end - it->at < reach; ++it) {
        int64_t frames = 0;
        uint64_t s = it->at;
        for (uint64_t e = small(s); e > s; e = small(s))
            s = e, ++frames;
        if (s == end && frames > 0 && (frames >= 2 || silenceAfter))
            tails.push_back({it->at, frames});
    }
    return tails;
}

// Splits the gaps of one region into AAC frames. With the sample's
// interleaving known, the number of frames of each gap follows from the
// pictures before it; where the region does not begin with its first
// picture (its start is lost), that number is counted from the offset whose
// splits fit best. A recording may interleave a little apart from its
// sample (the muxer's start moves with the first pictures' sizes): where
// the splits by the sample's interleaving fit badly, the shifts up to two
// pictures on either side are tried, and the one whose splits fit best is
// taken.
// shortCut: the bytes a cut left after the last run of pictures, fewer
// than a unit's head (length 0: none), after `pictures` pictures.
void SplitGaps(WindowedSource& f, std::vector<SoundGap>& gaps, const ReferenceProfile& r, bool clean, bool cut,
               ExtractedStreams* out, const FoundPiece& shortCut, int64_t pictures)
{
    const bool counted = r.soundTimeline && r.maxSoundFrame > 0 && r.timelineSoundStep > 0 && r.timelineVideoStep > 0;
    // What a gap costs with k frames: a size that cannot hold them as much
    // as a split that fails; a split is costed once per gap and number.
    const double low = 0.5 * std::max<uint32_t>(1, r.minSoundFrame), high = 1.5 * r.maxSoundFrame;
    const double misfit = 10;
    std::vector<std::vector<double>> splitCost(gaps.size());
    // The splits of a gap into its numbers of frames share the rows of one
    // program, run up to the largest number asked.
    const AacFrameCost frameCost(r);
    std::vector<std::unique_ptr<AacSplitRows>> splitRows(gaps.size());
    // The frame starts of each gap, looked for once (the walk found those of
    // the gaps within the file).
    const auto startsOf = [&](size_t i) -> const AacStarts& {
        SoundGap& g = gaps[i];
        if (!g.startsFound) {
            g.starts = AacStartsIn(f, g.begin, g.end, r);
            g.startsFound = true;
        }
        return g.starts;
    };
    // What SplitKnownCount gives for the gap and number.
    const auto splitOf = [&](size_t i, int64_t k) {
        const SoundGap& g = gaps[i];
        if (!splitRows[i])
            splitRows[i] = std::make_unique<AacSplitRows>(g.begin, g.end, startsOf(i), frameCost, false);
        return SplitCostFromRows(f, g.begin, g.end, uint32_t(k), startsOf(i), frameCost, *splitRows[i]);
    };
    // The split of a gap into k frames whose last ones are frames of silence
    // (see SilentTailsIn): the sound before them split into the rest. Its
    // cost (1e9: none fits), where the silence begins and its frames.
    struct TailSplit {
        double cost = 1e9;
        uint64_t at = 0;
        int64_t frames = 0;
    };
    std::vector<std::vector<TailSplit>> tailSplits(gaps.size());
    std::vector<FoundPiece> headPieces;
    const auto tailSplitOf = [&](size_t i, int64_t k) -> TailSplit {
        const SoundGap& g = gaps[i];
        if (k < 2 || g.last || g.end > f.size() || g.begin >= g.end)
            return TailSplit();
        std::vector<TailSplit>& memo = tailSplits[i];
        if (k >= int64_t(memo.size()))
            memo.resize(size_t(k) + 1, TailSplit{-1, 0, 0});
        TailSplit& best = memo[size_t(k)];
        if (best.cost >= 0)
            return best;
        best = TailSplit();
        bool silenceAfter = false;
        if (i + 1 < gaps.size() && gaps[i + 1].begin < gaps[i + 1].end) {
            const uint64_t b = gaps[i + 1].begin;
            silenceAfter =
                GapSilentFrameEndIn(f, b, std::min(gaps[i + 1].end, f.size()), r, &startsOf(i + 1)) > b;
        }
        // (Each of the frames of silence holds no more than
        // GapSilentFrameMost bytes, and at least one frame of sound comes
        // before them.)
        const uint64_t reach = uint64_t(k - 1) * std::max<uint64_t>(1, GapSilentFrameMost(r)) + 1;
        for (const SilentTail& t : SilentTailsIn(f, g.begin, g.end, r, startsOf(i), reach, silenceAfter)) {
            if (t.frames >= k)
                continue;
            const double c = SplitAacFramesCounted(f, g.begin, t.at, r, uint32_t(k - t.frames), &headPieces);
            if (c < best.cost)
                best = {c, t.at, t.frames};
        }
        return best;
    };
    std::vector<int64_t> toldFrames(gaps.size(), 0); // 0: not looked at
    const auto toldOf = [&](size_t i) {
        if (toldFrames[i] == 0) {
            const SoundGap& g = gaps[i];
            toldFrames[i] =
                g.end <= f.size() && g.begin < g.end ? ToldFramesIn(f, g.begin, g.end, r, &startsOf(i)) : -1;
        }
        return toldFrames[i];
    };
    const auto gapCost = [&](size_t i, int64_t k) {
        const SoundGap& g = gaps[i];
        if (g.last && cut)
            return 0.0;
        // A gap of silence whose frames' syntax tells their ends holds as
        // many frames as that tells, however few its bytes.
        const int64_t told = toldOf(i);
        if (told > 0)
            return k == told ? 0.0 : misfit;
        const double bytes = double(g.end - g.begin);
        if (k < 1)
            return misfit;
        const bool sized = bytes >= k * low && bytes <= k * high;
        if (g.last)
            return sized ? 0.0 : misfit;
        std::vector<double>& memo = splitCost[i];
        if (k >= int64_t(memo.size()))
            memo.resize(size_t(k) + 1, -1);
        if (memo[size_t(k)] < 0) {
            // (Frames of silence after the sound, however few their bytes,
            // are frames of the count too.)
            memo[size_t(k)] = std::min({sized ? splitOf(i, k) : misfit, tailSplitOf(i, k).cost, misfit});
        }
        return memo[size_t(k)];
    };
    const int64_t V = r.timelineVideoStep, S = r.timelineSoundStep;
    // The frames of the gap after the picture with the index, at a shift.
    const auto framesIn = [&](int64_t picture, int64_t shift) {
        const auto before = [&](int64_t p) {
            const int64_t limit = p * V + shift;
            return limit <= 0 ? int64_t(0) : (limit - 1) / S + 1;
        };
        return picture < 0 ? int64_t(0) : before(picture) - (picture == 0 ? 0 : before(picture - 1));
    };
    // (A start lost is placed by the first gaps: further on the recording
    // may have drifted, which the tracking below follows.)
    const auto costAt = [&](int64_t shift, double bound) {
        double cost = 0;
        for (size_t i = 0; i < std::min(gaps.size(), kShiftLeadGaps) && (bound < 0 || cost < bound); ++i)
            cost += gapCost(i, framesIn(gaps[i].pictures, shift));
        return cost;
    };
    int64_t offset = 0;
    if (counted && !clean) {
        double bestCost = -1;
        for (int64_t o = 0; o < 4096; ++o) {
            const double cost = costAt(o * V + r.timelineShift, bestCost);
            if (bestCost < 0 || cost < bestCost)
                bestCost = cost, offset = o;
        }
    }
    std::vector<int64_t> frames(gaps.size(), 0);
    double cost = 0;
    for (size_t i = 0; counted && i < gaps.size(); ++i) {
        const SoundGap& g = gaps[i];
        int64_t k = FramesInGap(r, g.pictures + offset);
        const int64_t other = FramesInGap(r, g.pictures + offset, true);
        if (!g.last && k != other && k >= 1 && other >= 1) {
            // Where the sample leaves the number open, the one whose frames
            // fit better.
            if (std::min(splitOf(i, other), tailSplitOf(i, other).cost)
                < std::min(splitOf(i, k), tailSplitOf(i, k).cost))
                k = other;
        }
        frames[i] = k;
        cost += gapCost(i, k);
    }
    // The shift the counts follow from here on (none: the sample's own).
    bool tracked = false;
    int64_t shift = offset * V + r.timelineShift;
    const int64_t lead = std::min<size_t>(gaps.size(), kShiftLeadGaps);
    if (counted && cost >= 1) {
        // The recording's start is placed by its first gaps: the shift whose
        // splits fit them best, when it fits better than the sample's.
        const int64_t from = offset * V + r.timelineShift - 2 * V, to = offset * V + r.timelineShiftHigh + 2 * V;
        const int64_t step = std::max<int64_t>({1, std::min(V, S) / 64, (to - from) / 4096});
        const auto leadCost = [&](int64_t at, double bound) {
            double c = 0;
            for (int64_t i = 0; i < lead && (bound < 0 || c < bound); ++i)
                c += gapCost(size_t(i), framesIn(gaps[size_t(i)].pictures, at));
            return c;
        };
        double best = 0;
        for (int64_t i = 0; i < lead; ++i)
            best += gapCost(size_t(i), frames[size_t(i)]);
        for (int64_t at = from; at <= to; at += step) {
            const double c = leadCost(at, best);
            if (c + 1 <= best)
                best = c, shift = at, tracked = true;
        }
    }
    // A long recording drifts against its sample (each loop of a clip moves
    // the sound by a part of a frame; a camera's clocks part slowly): where
    // a gap does not hold the frames the counts give, the shift is found
    // again from the gaps that follow, near the one before, and kept on
    // until the next gap that does not fit. The frames before a picture
    // stay counted as they were: the gap where the shift moves holds the
    // frames before its picture by the new shift less those before the
    // picture before by the old one.
    const auto before = [&](int64_t p, int64_t at) {
        const int64_t limit = p * V + at;
        return p < 0 || limit <= 0 ? int64_t(0) : (limit - 1) / S + 1;
    };
    const int64_t reach = 2 * std::max(V, S);
    const int64_t step = std::max<int64_t>(1, std::min(V, S) / 64);
    for (size_t i = 0; counted && i < gaps.size(); ++i) {
        if (tracked)
            frames[i] = framesIn(gaps[i].pictures, shift);
        if (gaps[i].last || gapCost(i, frames[i]) < 1)
            continue;
        const size_t until = std::min(gaps.size(), i + kShiftWindowGaps);
        const int64_t p = gaps[i].pictures;
        const auto movedCost = [&](int64_t at, double bound) {
            double c = gapCost(i, before(p, at) - before(p - 1, shift));
            for (size_t j = i + 1; j < until && (bound < 0 || c < bound); ++j)
                c += gapCost(j, framesIn(gaps[j].pictures, at));
            return c;
        };
        double best = 0;
        for (size_t j = i; j < until; ++j)
            best += gapCost(j, tracked ? framesIn(gaps[j].pictures, shift) : frames[j]);
        int64_t found = shift;
        // Nearest first: of two shifts that fit alike, the smaller move.
        for (int64_t d = step; d <= reach; d += step)
            for (const int64_t at : {shift - d, shift + d}) {
                const double c = movedCost(at, best);
                if (c + 1 <= best)
                    best = c, found = at;
            }
        if (found != shift) {
            frames[i] = before(p, found) - before(p - 1, shift);
            shift = found;
            tracked = true;
        }
    }
    // Where most gaps cannot hold the frames their counts give, the
    // recording does not store its sound as the sample interleaves it (a
    // camera's chunks of sound, stored before or after runs of its
    // pictures, beside a sample remuxed by stream copy, whose frames lie
    // between single pictures): the counts are no guide, and a gap they
    // happen to fit would be split into too few frames (the last chunk's,
    // whose sound outlasts its few pictures). Every gap is then split by its
    // frames' starts alone.
    size_t misfits = 0;
    for (size_t i = 0; counted && i < gaps.size(); ++i)
        if (!gaps[i].last && gapCost(i, frames[i]) >= misfit)
            ++misfits;
    const bool byStarts = misfits * 2 > gaps.size();
    std::vector<int64_t> kept(gaps.size(), 0); // the frames each gap's split gave
    for (size_t i = 0; i < gaps.size(); ++i) {
        const SoundGap& g = gaps[i];
        // The starts found are those of the gap as it is split (an end
        // past the file's is cut there first).
        const bool within = g.end <= f.size() && g.begin < g.end;
        const uint32_t k = byStarts || g.last || frames[i] < 1 ? 0 : uint32_t(frames[i]);
        const size_t before = out->sound.size();
        const uint64_t dropped = out->droppedSoundFrames;
        // Where the count holds with frames of silence at the gap's end, and
        // better than without them, the sound before them is split into the
        // rest, and each of them kept as its own.
        const TailSplit silent = k >= 2 && within ? tailSplitOf(i, k) : TailSplit();
        if (silent.frames > 0 && silent.cost < 1 && silent.cost < splitOf(i, k)) {
            SplitAacFramesWith(f, g.begin, silent.at, r, false, false, out, k - uint32_t(silent.frames), nullptr);
            for (uint64_t s = silent.at, e = ToldFrameEndIn(f, s, g.end, r, &startsOf(i)); e > s && s < g.end;
                 s = e, e = ToldFrameEndIn(f, s, g.end, r, &startsOf(i)))
                out->sound.push_back({s, e - s});
            kept[i] = int64_t(out->sound.size() - before) + int64_t(out->droppedSoundFrames - dropped);
            gaps[i].starts = AacStarts();
            continue;
        }
        SplitAacFramesWith(f, g.begin, g.end, r, g.last && cut, g.last && !cut, out, k,
                           within ? &startsOf(i) : nullptr);
        // The encoder's last frame that the split took into the frame before
        // it: the frames before it split again, and it kept as its own.
        const uint64_t tail = !g.last && within && i + 1 == gaps.size()
                                  ? EncoderLastFrameIn(f, g.begin, g.end, r, startsOf(i))
                                  : g.end;
        if (tail < g.end && out->sound.size() > before && out->sound.back().offset != tail) {
            out->sound.resize(before);
            out->droppedSoundFrames = dropped;
            SplitAacFramesWith(f, g.begin, tail, r, false, false, out, k, nullptr);
            out->sound.push_back({tail, g.end - tail});
        }
        kept[i] = int64_t(out->sound.size() - before) + int64_t(out->droppedSoundFrames - dropped);
        gaps[i].starts = AacStarts(); // not needed again
    }
    // The bytes a cut left after the last gap's frames that may open a frame
    // or the picture after the sound: where the pictures before the gap call
    // for more sound than it kept, they come in the sound's place; where
    // they call for no more, in the next picture's, of which nothing is left.
    const FoundPiece untold = out->cutTailUntold;
    if (cut && untold.length > 0 && !gaps.empty() && gaps.back().last && untold.offset >= gaps.back().begin
        && untold.offset < gaps.back().end) {
        const NextAfterGap next = NextAfterLastGap(gaps, kept, r);
        if (next == NextAfterGap::Sound)
            out->soundCutTail = untold;
        if (next != NextAfterGap::Untold)
            out->cutTailUntold = FoundPiece{0, 0};
    }
    // Those after the last run of pictures open a sound frame where their
    // first byte opens none of the picture's length fields (no unit is 16 MiB
    // long), or where the pictures before them call for sound there; else
    // the next picture's, of which nothing is left (a picture's place as
    // far as the sound before tells).
    if (cut && shortCut.length > 0 && shortCut.offset + shortCut.length >= f.size()) {
        const ByteView w = f.window(shortCut.offset, shortCut.length);
        if (w.size == shortCut.length
            && (AacFrameOpeningFits(r, w.data, w.size) || AacFrameSyntaxFits(r, w.data, w.size, nullptr))) {
            std::vector<SoundGap> asked;
            for (const SoundGap& g : gaps) {
                SoundGap a;
                a.begin = g.begin, a.end = g.end, a.pictures = g.pictures, a.last = false;
                asked.push_back(std::move(a));
            }
            SoundGap next;
            next.begin = next.end = shortCut.offset, next.pictures = pictures, next.last = true;
            asked.push_back(std::move(next));
            std::vector<int64_t> counts = kept;
            counts.push_back(0);
            const NextAfterGap after =
                w.data[0] != 0 ? NextAfterGap::Sound : NextAfterLastGap(asked, counts, r, true);
            if (after == NextAfterGap::Sound)
                out->soundCutTail = shortCut;
            // Where the pictures before them do not tell which comes next,
            // what they open is lost either way, and not known to be a
            // picture: named as such.
            else if (after == NextAfterGap::Untold)
                out->cutTailUntold = shortCut;
        }
    }
}

// The first place at or after p (before end) where the walk can find
// anything: a run's first unit has a length field of at most 16 MiB (its
// first byte 0), and a movie box its type 4 bytes on; with devices, a
// telemetry sample opens with "DEVC" and a zero type. Every place between
// is one the walk would step over byte by byte; they are passed over in
// the window's bytes at once.
uint64_t NextPossibleStart(WindowedSource& f, uint64_t p, uint64_t end, bool devices)
{
    uint64_t chunk = 1u << 20;
    while (p < end) {
        const uint64_t len = std::min<uint64_t>(chunk, end - p);
        // The window reaches 7 bytes past the stretch (a box type at its
        // last place), or to the end.
        const uint64_t reach = std::min<uint64_t>(len + 7, end - p);
        const ByteView w = f.window(p, reach);
        if (w.size != reach) {
            if (chunk <= 64)
                return p; // not read as one window: the walk steps byte by byte
            chunk /= 16; // a source of smaller windows
            continue;
        }
        const auto* zero = static_cast<const unsigned char*>(std::memchr(w.data, 0, size_t(len)));
        uint64_t found = zero ? uint64_t(zero - w.data) : len;
        // A movie box before it: its type 4 bytes after its start, within
        // the window.
        for (uint64_t t = 4; t < found + 4 && t + 4 <= reach;) {
            const uint64_t stop = std::min<uint64_t>(found + 4, reach - 3);
            const auto* m = static_cast<const unsigned char*>(std::memchr(w.data + t, 'm', size_t(stop - t)));
            if (!m)
                break;
            t = uint64_t(m - w.data);
            if (std::memcmp(m, "moov", 4) == 0) {
                found = t - 4;
                break;
            }
            ++t;
        }
        for (uint64_t t = 0; devices && t < found && t + 5 <= reach;) {
            const auto* d = static_cast<const unsigned char*>(std::memchr(w.data + t, 'D', size_t(found - t)));
            if (!d)
                break;
            t = uint64_t(d - w.data);
            if (t + 5 <= reach && std::memcmp(d, "DEVC", 4) == 0 && d[4] == 0) {
                found = t;
                break;
            }
            ++t;
        }
        if (found < len)
            return p + found;
        p += len;
    }
    return end;
}

// The fewest zeros inside the media data that were wiped: no H.264 or HEVC
// unit holds three zeros in a row (their emulation prevention), their length
// fields and the ends of their units a few, and no AAC frame's bits run
// that long at zero. (PCM's silence is told apart by the interleaving.)
constexpr uint64_t kLeastWipedRun = 16;

// The bytes [at, at + len) of a source, as its window gives them; of a
// file, read into pieces of its own of 256 KiB at least (small enough to
// stay in the cache while they are looked at, and the source's window,
// which a walk reads its pieces from, stays where it is). Valid until the
// next read; empty where they cannot be read.
class PieceReader {
public:
    explicit PieceReader(WindowedSource& f) : m_f(f), m_fd(f.fileDescriptor()) {}
    ByteView operator()(uint64_t at, uint64_t len)
    {
        if (m_fd < 0)
            return m_f.window(at, len);
        if (at < m_at || at + len > m_at + m_held.size()) {
            if (at > m_f.size() || len > m_f.size() - at)
                return ByteView();
            m_held.resize(size_t(std::min<uint64_t>(std::max<uint64_t>(len, 256u << 10), m_f.size() - at)));
            size_t done = 0;
            while (done < m_held.size()) {
                const ssize_t got = ::pread(m_fd, m_held.data() + done, m_held.size() - done, off_t(at + done));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    break;
                done += size_t(got);
            }
            m_held.resize(done);
            m_at = at;
            if (done < len)
                return ByteView();
        }
        return ByteView{m_held.data() + (at - m_at), len};
    }

private:
    WindowedSource& m_f;
    const int m_fd;
    std::vector<unsigned char> m_held;
    uint64_t m_at = 0;
};

// Where in b a run of 15 zeros or more may lie: the first 8 zeros at an
// address a multiple of 8 (each such run holds some), else its last byte
// when that is a zero (a run may go on past b); b.size where neither is.
uint64_t LongZerosPlace(const ByteView& b)
{
    uint64_t k = (8 - (reinterpret_cast<uintptr_t>(b.data) & 7)) & 7;
    for (; k + 32 <= b.size; k += 32) {
        uint64_t w[4];
        std::memcpy(w, b.data + k, sizeof w);
        if ((w[0] == 0) | (w[1] == 0) | (w[2] == 0) | (w[3] == 0))
            break;
    }
    for (; k + 8 <= b.size; k += 8) {
        uint64_t w;
        std::memcpy(&w, b.data + k, sizeof w);
        if (w == 0)
            return k;
    }
    return b.size > 0 && b.data[b.size - 1] == 0 ? b.size - 1 : b.size;
}

// Runs of at least `least` zeros in [begin, end), followed to their ends:
// runs of 15 or more looked for where LongZerosPlace puts them, shorter
// ones at every `least` bytes (a run that long holds at least one such
// place).
std::vector<FoundPiece> ZeroRunsIn(WindowedSource& f, uint64_t begin, uint64_t end, uint64_t least)
{
    std::vector<FoundPiece> runs;
    const uint64_t step = std::max<uint64_t>(least, 1);
    const bool byWords = least >= 15;
    PieceReader read(f);
    for (uint64_t p = begin; p < end;) {
        const ByteView b = read(p, std::min<uint64_t>(end - p, 65536));
        if (b.size == 0)
            break;
        uint64_t k = 0;
        if (byWords) {
            k = LongZerosPlace(b);
        } else {
            while (k < b.size && b.data[k] != 0)
                k += step;
        }
        if (k >= b.size) {
            p += byWords ? b.size : k;
            continue;
        }
        const uint64_t at = p + k;
        // To the run's ends: within the piece where they lie in it.
        uint64_t s = at, e = at;
        while (s > p && b.data[s - 1 - p] == 0)
            --s;
        while (e < p + b.size && b.data[e - p] == 0)
            ++e;
        const bool toStart = s == p, toEnd = e == p + b.size;
        while (toStart && s > begin) {
            const uint64_t n = std::min<uint64_t>(s - begin, 4096);
            const ByteView w = read(s - n, n);
            if (w.size != n)
                break;
            uint64_t j = n;
            while (j > 0 && w.data[j - 1] == 0)
                --j;
            s -= n - j;
            if (j > 0)
                break;
        }
        while (toEnd && e < end) {
            const uint64_t n = std::min<uint64_t>(end - e, 65536);
            const ByteView w = read(e, n);
            if (w.size != n)
                break;
            uint64_t j = 0;
            while (j < n && w.data[j] == 0)
                ++j;
            e += j;
            if (j < n)
                break;
        }
        e = std::min(e, end);
        if (e - s >= least)
            runs.push_back({s, e - s});
        // On from the run's end (a place `step` on from the last).
        p = byWords ? e : at + step * std::max<uint64_t>(1, (e - at + step - 1) / step);
    }
    return runs;
}

} // namespace

namespace {

// After a wiped head whose zeros end where the recording's first run of
// pictures begins (from runAt to runOver, a key picture first): where its
// camera stores each chunk of PCM before the run it plays with, lasting the
// run's time to a sample frame, and the next chunk lasts as long as this run
// (the next run's of as many pictures), the zeros before the run hold that
// run's chunk whole: silence, which the zeros of the head ran into. Its
// place, else an empty piece. (Whether the camera stores its sound before
// its pictures is told by the walk's end.)
FoundPiece SilentHeadChunk(const Walker& w, const ReferenceProfile& r, uint64_t runAt, uint64_t runOver,
                           int64_t runPictures, bool key)
{
    const FrameRate rate = SampleFrameRate(r);
    const uint64_t bytes = PcmBytesPerTime(r);
    if (!key || runPictures < 3 || rate.num == 0 || r.sampleRate == 0 || bytes == 0
        || !w.RunAfterRunsSound(runOver, runPictures))
        return {0, 0};
    const uint64_t chunk =
        uint64_t(std::llround(double(runPictures) * rate.den * r.sampleRate / rate.num)) * bytes;
    // (The zeros also took the boxes ahead of the media data, and its header.)
    if (chunk == 0 || chunk + 8 > runAt)
        return {0, 0};
    return {runAt - chunk, chunk};
}

} // namespace

void WalkRegion(WindowedSource& f, const MediaRegion& region, const ReferenceProfile& r, const std::atomic<bool>* stop,
                ExtractedStreams* out, const UnitSeen* seen)
{
    Walker w(f, region, r);
    out->endCut = region.cut;
    const uint64_t end = w.End();
    const bool withSound = r.sound == SoundKind::Aac || r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    const bool aac = r.sound == SoundKind::Aac;
    const uint64_t none = ~uint64_t(0);
    uint64_t soundStart = none;
    // Sound before the first picture is known only by an AAC frame start
    // (of the sample's frames, or an encoder's first frame whose syntax fits).
    if (aac && region.begin + 3 <= end) {
        const ByteView w3 = f.window(region.begin, std::min<uint64_t>(end - region.begin, 64));
        if (w3.size >= 3
            && (r.soundGroups.Contains(w3.data)
                || (w3.data[0] >> 1 == kAacNamedFillHead && AacFrameSyntaxFits(r, w3.data, w3.size)))) {
            soundStart = region.begin;
            w.SoundFrom(soundStart);
        }
    }
    std::vector<SoundGap> gaps;
    int64_t pictures = 0;
    bool clean = soundStart == region.begin;
    const size_t soundBefore = out->sound.size(); // (PCM: the region's first sound is closed when it grows)
    // PCM: the first sound of a region that opens with its first pictures
    // ends at any whole frame.
    const auto firstSound = [&]() { return !aac && clean && out->sound.size() == soundBefore; };
    uint64_t p = region.begin;
    // PCM that opens the region, up to the next run (unless the picture's
    // next slice follows): whole chunks of the sample's sizes on; else,
    // after a picture a wiped stretch lay inside, up to the first run the
    // walk finds, and where the media data begins (a camera that stores
    // the sound of each chunk ahead of its pictures) what lies before the
    // first run when it is whole sample frames and lasts no longer than
    // that run's pictures and one more (beside a sample of other chunks,
    // one cut from the recording by stream copy; see leadSound).
    uint64_t leadFrom = none;
    // (After a wiped head that rest ends where the first run begins, whole
    // sample frames back from there; its start was lost.)
    const bool headCut = region.afterWipedHead && withSound && !aac && r.soundTracks <= 1;
    // (Zeros that end where the first run begins, or inside the length of
    // its first unit, may hold all of a first chunk of sound stored before
    // it, silence; see SilentHeadChunk.)
    bool headAtRun = headCut && !region.soundFirst && !region.opensMedia;
    if (headCut && !region.soundFirst && !region.opensMedia) {
        uint64_t n = 0;
        if (!w.RunStart(p, &n))
            leadFrom = p;
    } else if ((region.soundFirst || region.opensMedia) && withSound && !aac) {
        uint64_t next = 0, n = 0;
        if (!w.RunStart(p, &n) && w.NextRunAfterChunks(p, &next)) {
            CloseSound(f, p, next, r, false, false, out);
            p = next;
        } else if (!w.RunStart(p, &n)) {
            (region.soundFirst ? soundStart : leadFrom) = p;
        }
    }
    // (The rest of a first chunk a wiped head cut is the sound of a
    // camera's run, of three pictures or more, that opens the recording
    // with a key picture, and lasts no longer than its pictures; the next
    // chunk, of the next run of as many, lasts as long as this run (which
    // ends at runOver): else the bytes are the rest of a picture the zeros
    // went through, which took the run's first picture.)
    const auto leadSound = [&](uint64_t runAt, uint64_t runOver, int64_t runPictures, bool key) {
        const FrameRate rate = SampleFrameRate(r);
        const uint64_t frame = PcmBytesPerFrame(r);
        if (headCut && leadFrom != none && runAt > leadFrom)
            leadFrom = runAt - (runAt - leadFrom) / frame * frame;
        if (leadFrom == none || runAt <= leadFrom || (runAt - leadFrom) % frame != 0 || runPictures <= 0
            || r.sampleRate == 0 || rate.num == 0
            || (headCut && (!key || runPictures < 3 || !w.RunAfterRunsSound(runOver, runPictures))))
            return;
        // Its time against the run's pictures and one more (in sample frames).
        const uint64_t frames = (runAt - leadFrom) / PcmBytesPerTime(r);
        if (frames * rate.num > uint64_t(runPictures + (headCut ? 0 : 1)) * rate.den * r.sampleRate)
            return;
        CloseSound(f, leadFrom, runAt, r, false, false, out);
    };
    FoundPiece silentHead{0, 0};
    const auto close = [&](uint64_t s, uint64_t t, bool last) {
        if (!aac) {
            CloseSound(f, s, t, r, last, region.cut, out);
        } else if (t > s) {
            SoundGap g;
            g.begin = s, g.end = t, g.pictures = pictures, g.last = last;
            if (t <= f.size()) {
                g.starts = AacStartsIn(f, s, t, r);
                FindToldFrames(f, s, t, r, &g.starts);
                g.startsFound = true;
            }
            gaps.push_back(std::move(g));
        }
    };
    bool sawUnit = false;
    uint64_t runEnd = none;
    const auto unit = [&](uint64_t at, uint64_t len) {
        if (!sawUnit)
            clean = clean || at == region.begin;
        sawUnit = true;
        w.m_firstSound = firstSound();
        out->nalUnits.push_back({at, 4 + len});
        if (seen && *seen)
            (*seen)(f, out->nalUnits.back());
        if (at != runEnd && w.m_runPictures > 0) {
            w.m_lastRunPictures = w.m_runPictures;
            w.m_runPictures = 0;
        }
        w.OrderUnit(at, len, at != runEnd);
        runEnd = at + 4 + len;
        if (w.PictureAt(at)) {
            ++pictures;
            ++w.m_runPictures;
        }
    };
    // Whether the cut went through a unit at p. PCM's bytes pass for the
    // head of a long unit now and then: not where a run begins whole
    // chunks after them.
    // (Where the cut left fewer bytes than a unit's head, they are left out,
    // but for PCM's first bytes: no length field opens with other than a
    // zero byte.)
    const auto cutAt = [&](uint64_t at) {
        uint64_t next = 0;
        if (w.CutShort(at)) {
            const ByteView b = f.window(at, 1);
            return aac || !withSound || (b.size == 1 && b.data[0] == 0);
        }
        return region.cut && w.CutUnit(at) && (aac || !withSound || !w.NextRunAfterChunks(at, &next));
    };
    bool cutInside = false;
    uint64_t n = 0;
    uint64_t steps = 0;
    const auto stopped = [&]() { return (++steps & 0xfff) == 0 && stop && *stop; };
    std::vector<uint64_t> lead;
    while (p < end) {
        if (stopped())
            return;
        lead.clear();
        // (After AAC sound a picture may open with units the sample lacks:
        // they open the run. Beside PCM, whose bytes do not tell where a
        // unit ended, until the walk of a region found its first run a
        // picture whose end whole chunks of sound lead on from to the next
        // run opens one, as after a wiped stretch.)
        if (!w.RunStart(p, &n, aac && soundStart != none)
            && !(aac && soundStart != none && w.LeadingUnitsBeforeRun(p, &lead, &n))
            && !(withSound && !aac && !sawUnit && soundStart == none && w.PictureBeforeChunks(p, &n))) {
            // A sample of another track where a run or a sound frame ended
            // (a text track's line, a camera's telemetry, stored between the
            // pictures and the sound).
            uint64_t other = 0;
            if (soundStart != none && (p == soundStart || p == w.m_afterOther || (aac && w.AacEndsBefore(p)))
                && w.OtherSampleAt(p, &other)) {
                out->otherSamples.push_back({p, other});
                p += other;
                w.m_afterOther = p;
                continue;
            }
            // A box inside a cut or a spliced recording ends its sound; a
            // movie box left in the media data is stepped over.
            const ByteView box = f.window(p, 8);
            if (box.size == 8 && std::memcmp(box.data + 4, "moov", 4) == 0) {
                if (soundStart != none)
                    close(soundStart, p, true); // the recording ended there
                soundStart = none;
                const ByteView h = f.window(p, 4);
                const uint64_t size = h.size == 4 ? Be32At(h.data) : 0;
                if (size >= 8 && size <= end - p) {
                    p += size;
                    continue;
                }
            }
            p = NextPossibleStart(f, p + 1, end, w.Devices());
            continue;
        }
        if (soundStart != none)
            close(soundStart, p, false);
        soundStart = none;
        // (The first picture after PCM stored ahead of it may open with
        // units the sample lacks: they open the run.)
        uint64_t opensAt = 0;
        if (leadFrom != none && lead.empty()
            && ((!headCut && w.LeadingUnitsAfterPcm(leadFrom, p, &lead, &opensAt))
                || w.LeadingUnitsBackFromRun(leadFrom, p, &lead, &opensAt, headCut ? 3 : 0)))
            p = opensAt;
        // (After a wiped head the first run found may open with units the
        // sample lacks, the encoder's information in the recording's first
        // picture, stored after the rest of a camera's first chunk of AAC:
        // they open the run, and that chunk's frames are taken back from
        // them. So may the first run after any wiped stretch, that picture
        // after the rest of its chunk where the zeros lay inside the first.)
        else if (aac && (region.afterWipedHead || !region.opensMedia) && !sawUnit && lead.empty()
                 && w.LeadingUnitsBackFromRun(region.begin, p, &lead, &opensAt))
            p = opensAt;
        const uint64_t runAt = p;
        const int64_t picturesBefore = pictures;
        for (const uint64_t l : lead) {
            unit(p, l);
            p += 4 + l;
        }
        bool key = false, picture = false; // (the run's first picture is a key picture)
        do {
            if (!picture && w.PictureAt(p)) {
                const unsigned char* slice = w.Head(p);
                key = slice && IsKeyNal(r.video, slice + 4);
                picture = true;
            }
            unit(p, n);
            p += 4 + n;
        } while (p < end && w.ChainUnit(p, &n));
        if (leadFrom != none) {
            leadSound(runAt, p, pictures - picturesBefore, key);
            leadFrom = none;
        }
        if (headAtRun && runAt <= region.begin && region.begin - runAt < 4)
            silentHead = SilentHeadChunk(w, r, runAt, p, pictures - picturesBefore, key);
        headAtRun = false;
        if (cutAt(p)) {
            cutInside = true; // the last unit did not survive whole
            break;
        }
        if (withSound) {
            soundStart = p;
            w.SoundFrom(p);
        }
        // PCM that runs from the last run to the end of whole media data is
        // the recording's last sound: its bytes are not searched for units
        // (noise reads as one now and then). A movie box left after it (the
        // media data's header lost) ends it where it lies, as the search
        // finds.
        // (Stored before their pictures, the last chunk of sound is followed
        // by the last run: its units are walked, the sound ends before them.)
        const auto lastSound = [&] {
            if (aac || !withSound || region.cut || !w.SoundToEnd(p))
                return false;
            const ByteView rest = f.window(p, end - p);
            if (rest.size != end - p || memmem(rest.data, size_t(rest.size), "moov", 4))
                return false;
            const uint64_t last = w.LastRunAfterSound(p);
            if (last == none)
                return true;
            CloseSound(f, p, last, r, false, false, out);
            soundStart = none;
            for (uint64_t q = last, m = 0; q < end && w.Unit(q, &m); q += 4 + m)
                unit(q, m);
            return true;
        };
        // (The region's first sound may end at any whole frame, after
        // silence: but not past a run that whole chunks of the sample's
        // sizes lead to first, which sound that goes silent later on, a
        // chunk or more after this one, would take with it.)
        // (Where the sample's chunks lead to no run, a camera's chunk between
        // two runs lasts the run's time: the sample, shorter than the
        // recording, or starting its sound late, may hold no such chunk. The
        // run is walked from a whole unit; one the cut went through is left
        // to the cut's own rules.)
        const auto nextRun = [&](uint64_t at, uint64_t* to) {
            if (w.NextRunAfterChunks(at, to))
                return true;
            const uint64_t run = w.RunAfterRunsSoundAt(at, w.m_runPictures);
            uint64_t len = 0;
            if (run == none || run <= at || !w.Unit(run, &len))
                return false;
            *to = run;
            return true;
        };
        uint64_t next = 0, byChunks = 0;
        const bool afterFrames = withSound && !aac && firstSound() && w.NextRunAfterFrames(p, &next);
        const bool afterChunks = withSound && !aac && nextRun(p, &byChunks);
        if (afterChunks && (!afterFrames || byChunks < next))
            next = byChunks;
        if (afterFrames || afterChunks) {
            // The sound ends where the next video run begins.
            CloseSound(f, soundStart, next, r, false, false, out);
            soundStart = none;
            p = next;
            n = 0;
            w.Unit(p, &n);
            do {
                unit(p, n);
                p += 4 + n;
            } while (p < end && w.ChainUnit(p, &n));
            if (cutAt(p)) {
                cutInside = true;
                break;
            }
            soundStart = p;
            // Go on looking for the next run after this one's sound.
            while (p < end && !stopped() && nextRun(p, &next)) {
                CloseSound(f, soundStart, next, r, false, false, out);
                p = next;
                w.Unit(p, &n);
                do {
                    unit(p, n);
                    p += 4 + n;
                } while (p < end && w.ChainUnit(p, &n));
                soundStart = p;
                if (cutAt(p)) {
                    cutInside = true;
                    break;
                }
            }
            if (cutInside)
                break;
            if (lastSound())
                p = end;
        } else if (lastSound()) {
            p = end;
        }
    }
    if (soundStart != none && !cutInside) {
        // AAC before a picture the cut went through is whole: its frames are
        // counted as any gap's.
        const uint64_t soundEnd = !region.cut ? end : aac ? w.CutAacEnd(soundStart) : w.CutSoundEnd(soundStart);
        close(soundStart, soundEnd, !(aac && soundEnd < end));
    }
    if (aac)
        SplitGaps(f, gaps, r, clean, region.cut, out,
                  cutInside && w.CutShort(p) ? FoundPiece{p, end - p} : FoundPiece{0, 0}, pictures);
    // The silence a wiped head took for zeros is the first run's sound where
    // the recording stores each chunk of sound before its run: it ends with
    // a run after its last sound (a camera that stores its sound after its
    // pictures ends with sound).
    if (silentHead.length > 0 && !region.cut && !out->nalUnits.empty() && out->sound.size() > soundBefore
        && out->nalUnits.back().offset > out->sound.back().offset)
        out->sound.insert(out->sound.begin() + std::ptrdiff_t(soundBefore), silentHead);
    if (region.cut)
        out->cut = true;
}

uint64_t TextSampleAt(WindowedSource& f, uint64_t p, uint64_t end, const ReferenceProfile& r)
{
    uint32_t longest = 0;
    bool empty = false, text = false;
    for (const OtherTrack& t : r.otherTracks)
        if (t.text) {
            text = true;
            longest = std::max(longest, t.longestText);
            empty = empty || t.emptyText;
        }
    if (!text || end > f.size() || p + 2 > end)
        return 0;
    // A line a little longer than the sample's longest.
    const uint64_t limit = std::min<uint64_t>(uint64_t(longest) * 2 + 64, 4096);
    const ByteView h = f.window(p, 2);
    if (h.size != 2)
        return 0;
    const uint64_t len = uint64_t(h.data[0]) << 8 | h.data[1];
    if (len == 0)
        return empty ? 2 : 0;
    if (len > limit || len > end - p - 2)
        return 0;
    const ByteView t = f.window(p + 2, len);
    if (t.size != len)
        return 0;
    for (uint64_t i = 0; i < len;) {
        const unsigned char c = t.data[i];
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f)
                return 0;
            ++i;
            continue;
        }
        // A UTF-8 sequence: a lead byte and its continuation bytes.
        const int more = c >= 0xf0 && c < 0xf5 ? 3 : c >= 0xe0 ? 2 : c >= 0xc2 && c < 0xe0 ? 1 : -1;
        if (c >= 0xf5 || more < 0 || i + 1 + uint64_t(more) > len)
            return 0;
        for (int k = 1; k <= more; ++k)
            if ((t.data[i + k] & 0xc0) != 0x80)
                return 0;
        i += 1 + uint64_t(more);
    }
    // The style and other boxes of the line.
    static const char* const kBoxes[] = {"styl", "hlit", "hclr", "krok", "dlay", "drpo", "drpt", "href", "tbox", "blnk", "twrp"};
    uint64_t q = p + 2 + len;
    for (int i = 0; i < 16 && q + 8 <= end; ++i) {
        const ByteView b = f.window(q, 8);
        if (b.size != 8)
            break;
        const uint64_t size = Be32At(b.data);
        const bool known = std::any_of(std::begin(kBoxes), std::end(kBoxes),
                                       [&](const char* k) { return std::memcmp(b.data + 4, k, 4) == 0; });
        if (!known || size < 8 || size > 4096 || size > end - q)
            break;
        q += size;
    }
    return q - p;
}

namespace {

// The bytes of one value of a GPMF record's type: 0 for records nested in
// it, -1 for no type of the format.
int GpmfTypeSize(unsigned char type)
{
    static const struct {
        const char* types;
        int size;
    } kSizes[] = {{"bBc?", 1}, {"sS", 2}, {"lLfqF", 4}, {"djJQ", 8}, {"GU", 16}};
    if (type == 0)
        return 0;
    for (const auto& k : kSizes)
        if (std::strchr(k.types, type))
            return k.size;
    return -1;
}

// Whether the len bytes at b are GPMF records one after the other: each a
// key of four 7-bit characters (a letter first), a type, the size of one
// value (a whole number of the type's), a 16-bit repeat count and size *
// repeat bytes of data padded to 32 bits; the data of a nested record
// (type 0, a whole number of 32-bit words) records again.
bool GpmfRecords(const unsigned char* b, uint64_t len, int depth)
{
    for (uint64_t q = 0; q < len;) {
        if (len - q < 8)
            return false;
        const unsigned char* h = b + q;
        const bool letter = (h[0] >= 'A' && h[0] <= 'Z') || (h[0] >= 'a' && h[0] <= 'z');
        if (!letter || h[1] < 0x20 || h[1] > 0x7e || h[2] < 0x20 || h[2] > 0x7e || h[3] < 0x20 || h[3] > 0x7e)
            return false;
        const int unit = GpmfTypeSize(h[4]);
        const uint64_t size = h[5], data = size * (uint64_t(h[6]) << 8 | h[7]), padded = (data + 3) & ~uint64_t(3);
        if (unit < 0 || padded > len - q - 8)
            return false;
        if (unit == 0) {
            if (depth >= 8 || data % 4 != 0 || !GpmfRecords(h + 8, data, depth + 1))
                return false;
        } else if (size % uint64_t(unit) != 0) {
            return false;
        }
        q += 8 + padded;
    }
    return true;
}

} // namespace

uint64_t TelemetrySampleAt(WindowedSource& f, uint64_t p, uint64_t end, const ReferenceProfile& r)
{
    uint64_t longest = 0;
    bool telemetry = false;
    for (const OtherTrack& t : r.otherTracks)
        if (t.telemetry) {
            telemetry = true;
            longest = std::max<uint64_t>(longest, t.longestTelemetry);
        }
    if (!telemetry || end > f.size() || p >= end)
        return 0;
    // A sample up to twice the sample video's longest (64 KiB at least).
    const uint64_t limit = std::min<uint64_t>(std::max<uint64_t>(longest * 2, 64u << 10), 16u << 20);
    uint64_t q = p;
    while (end - q >= 8) {
        const ByteView h = f.window(q, 8);
        if (h.size != 8 || std::memcmp(h.data, "DEVC", 4) != 0 || h.data[4] != 0)
            break;
        const uint64_t data = uint64_t(h.data[5]) * (uint64_t(h.data[6]) << 8 | h.data[7]);
        if (data == 0 || data % 4 != 0 || data > end - q - 8 || q + 8 + data - p > limit)
            break;
        const ByteView body = f.window(q + 8, data);
        if (body.size != data || !GpmfRecords(body.data, data, 1))
            break;
        q += 8 + data;
    }
    return q - p;
}

SourceWithout::SourceWithout(WindowedSource& f, std::vector<FoundPiece> removed) : m_f(f)
{
    std::sort(removed.begin(), removed.end(), [](const FoundPiece& a, const FoundPiece& b) { return a.offset < b.offset; });
    uint64_t gone = 0, reach = 0;
    for (const FoundPiece& piece : removed) {
        // Pieces that overlap one before, or run past the file, are left in.
        if (piece.length == 0 || piece.offset < reach || piece.offset > f.size() || piece.length > f.size() - piece.offset)
            continue;
        m_removed.push_back(piece);
        m_at.push_back(piece.offset - gone);
        m_before.push_back(gone);
        gone += piece.length;
        reach = piece.offset + piece.length;
    }
    m_size = f.size() - gone;
    // The file's media regions, in this source's places: a place inside a
    // removed piece moves to where the piece was.
    const auto place = [&](uint64_t x) {
        uint64_t before = 0;
        for (const FoundPiece& piece : m_removed) {
            if (piece.offset >= x)
                break;
            before += std::min(piece.length, x - piece.offset);
        }
        return x - before;
    };
    for (MediaRegion region : FindMediaRegions(f)) {
        region.begin = place(region.begin);
        region.end = place(std::min(region.end, f.size())) + (region.end > f.size() ? region.end - f.size() : 0);
        m_regions.push_back(region);
    }
}

uint64_t SourceWithout::FilePlace(uint64_t p, size_t* next) const
{
    // The removed pieces that lay at or before p lie before its bytes.
    const size_t k = size_t(std::upper_bound(m_at.begin(), m_at.end(), p) - m_at.begin());
    *next = k;
    return k == 0 ? p : p + m_before[k - 1] + m_removed[k - 1].length;
}

std::vector<FoundPiece> SourceWithout::FilePieces(uint64_t p, uint64_t len) const
{
    std::vector<FoundPiece> pieces;
    while (len > 0) {
        size_t next = 0;
        const uint64_t at = FilePlace(p, &next);
        const uint64_t run = next < m_at.size() ? std::min(len, m_at[next] - p) : len;
        if (run == 0)
            break; // cannot happen: the next removed piece lies after p
        pieces.push_back({at, run});
        p += run;
        len -= run;
    }
    return pieces;
}

std::vector<FoundPiece> SourceWithout::RemovedInside(const std::vector<FoundPiece>& found) const
{
    std::vector<bool> inside(m_removed.size(), false);
    for (const FoundPiece& piece : found) {
        // The first piece taken out at a place after the found one's start.
        for (size_t k = size_t(std::upper_bound(m_at.begin(), m_at.end(), piece.offset) - m_at.begin());
             k < m_at.size() && m_at[k] - piece.offset < piece.length; ++k)
            inside[k] = true;
    }
    std::vector<FoundPiece> out;
    for (size_t k = 0; k < m_removed.size(); ++k)
        if (inside[k])
            out.push_back(m_removed[k]);
    return out;
}

ByteView SourceWithout::window(uint64_t p, uint64_t len)
{
    if (p > m_size || len > m_size - p)
        return ByteView();
    const std::vector<FoundPiece> pieces = FilePieces(p, len);
    if (pieces.size() == 1)
        return m_f.window(pieces[0].offset, pieces[0].length);
    m_buffer.resize(int(std::min<uint64_t>(len, uint64_t(INT_MAX))));
    if (uint64_t(m_buffer.size()) != len)
        return ByteView();
    uint64_t at = 0;
    for (const FoundPiece& piece : pieces) {
        const ByteView w = m_f.window(piece.offset, piece.length);
        if (w.size != piece.length)
            return ByteView();
        std::memcpy(m_buffer.data() + at, w.data, size_t(piece.length));
        at += piece.length;
    }
    return ByteView{reinterpret_cast<const unsigned char*>(m_buffer.constData()), len};
}

namespace {

// The AAC frames between the rest of what a run of zeros went through and
// the first picture after it: the walk finds none there (nothing tells
// where the rest ends). They are taken back from the picture on, frame by
// frame, where a frame of the sample's shape and gains and of its sizes ends
// where the next begins, and only one does; no more than the sample's
// interleaving stores between two pictures. The first of them follows the
// rest of a picture, not the end of a frame: where another place of those
// sizes could begin a frame but for that, the one found is not believed.
// After a wiped head the first picture may follow a camera's whole chunk of
// sound, the sound of its time stored before it: as many frames as the
// bytes hold are taken back (a recording stored otherwise holds no frames
// there, or the rest of a picture, which is no run of such frames).
// (A camera's chunks, stored before their pictures or after them, follow no
// such interleaving: up to the most frames its sample stores between two
// pictures, a chunk's, of a few seconds at most; after zeros inside a chunk
// stored after its pictures, the rest of that chunk. Beside a sample that
// interleaves its sound picture by picture, a recording of a camera's
// chunks stores as many frames as its runs last: runMost, where more.)
void FramesBeforeFirstPicture(WindowedSource& f, uint64_t begin, uint64_t picture, const ReferenceProfile& r,
                              std::vector<FoundPiece>* sound, size_t at, bool afterWipedHead, uint64_t chunkMost = 0,
                              uint64_t runMost = 0)
{
    const bool timeline = r.soundTimeline && r.timelineVideoStep > 0 && r.timelineSoundStep > 0;
    const bool chunks = r.soundRunMost > 0 && r.soundRunMost <= 256;
    if (r.minSoundFrame == 0 || r.maxSoundFrame < r.minSoundFrame || picture <= begin || picture > f.size()
        || (!timeline && !chunks && !afterWipedHead))
        return;
    for (size_t i = at; i < sound->size(); ++i)
        if ((*sound)[i].offset < picture)
            return; // the walk found sound there
    const uint64_t low = std::max<uint64_t>(8, r.minSoundFrame * 3 / 4), high = r.maxSoundFrame + r.maxSoundFrame / 4;
    const uint64_t most =
        std::max(runMost, afterWipedHead  ? std::min<uint64_t>((picture - begin) / low + 1, 1u << 16)
                          : chunkMost > 0 ? chunkMost
                          : timeline ? uint64_t((r.timelineVideoStep + r.timelineSoundStep - 1) / r.timelineSoundStep)
                                     : uint64_t(r.soundRunMost));
    const uint64_t from = picture - begin > most * high ? picture - most * high : begin;
    const AacStarts starts = AacStartsIn(f, from, picture, r);
    // (A sample of other sound, a tone beside noise, shares few shapes of
    // the first elements with the recording's: after a wiped head a frame
    // whose syntax and gains fit will do, one at a time.)
    const int least = afterWipedHead ? 1 : 3;
    // (With so little asked of a start, more than one can fit before a
    // frame's end: the recording's own frames run back from there to the
    // zeros, while a place that only passes for a start begins no such run.
    // Each start's reach is the most frames of fitting sizes that run back
    // from it over such starts; of the starts that fit, the one of the
    // longest reach is taken where no other reaches as many: a start
    // further back that also fits takes two frames as one, and reaches one
    // frame fewer.)
    std::vector<AacStart> byPlace;
    std::vector<uint32_t> reach;
    if (afterWipedHead) {
        for (const AacStart& c : starts.at)
            if (c.score >= least)
                byPlace.push_back(c);
        std::sort(byPlace.begin(), byPlace.end(), [](const AacStart& a, const AacStart& b) { return a.at < b.at; });
        reach.assign(byPlace.size(), 1);
        for (size_t i = 0; i < byPlace.size(); ++i)
            for (size_t j = i; j-- > 0 && byPlace[i].at - byPlace[j].at <= high;)
                if (byPlace[i].at - byPlace[j].at >= low)
                    reach[i] = std::max(reach[i], reach[j] + 1);
    }
    const auto longestReach = [&](uint64_t before, uint64_t* at) {
        uint32_t best = 0, second = 0;
        for (size_t i = 0; i < byPlace.size(); ++i) {
            const uint64_t c = byPlace[i].at;
            if (c >= before || before - c < low || before - c > high)
                continue;
            if (reach[i] > best) {
                second = best;
                best = reach[i];
                *at = c;
            } else {
                second = std::max(second, reach[i]);
            }
        }
        return best > second;
    };
    std::vector<FoundPiece> frames;
    uint64_t end = picture;
    // Sound that goes silent before the picture ends with the encoder's
    // frames of silence, each of a few bytes whose syntax tells where it
    // ends, where the next begins, the last at the picture: fewer bytes than
    // the frames of sound the search below asks for, and a run of them reads
    // as one frame of those sizes at many places. Where a camera's chunk is
    // taken back (runMost), they are taken back first, one at a time where a
    // single one ends at the next (two or more of them: a frame's last bytes
    // may read as one by chance), then the frames of sound before them as
    // any.
    if (!afterWipedHead && runMost > 0) {
        std::vector<FoundPiece> told;
        for (uint64_t at = picture; told.size() < most;) {
            uint64_t found = 0;
            int ending = 0;
            for (auto it = starts.at.rbegin(); it != starts.at.rend() && it->at + MaxAacFrame(r) >= at; ++it)
                if (it->at < at && ToldFrameEndIn(f, it->at, at, r, &starts) == at) {
                    found = it->at;
                    ++ending;
                }
            // (Frames of silence in a run are coded alike, all of one size:
            // a frame of another is the last bytes of what lies before them
            // that read as one, a picture's or a frame of sound's.)
            if (ending != 1 || (!told.empty() && at - found != told.front().length))
                break;
            told.push_back({found, at - found});
            at = found;
        }
        if (told.size() >= 2) {
            frames = told;
            end = told.back().offset;
        }
    }
    while (frames.size() < most) {
        uint64_t found = 0;
        int candidates = 0;
        for (const AacStart& c : starts.at)
            if (c.score >= least && c.at < end && end - c.at >= low && end - c.at <= high) {
                found = c.at;
                ++candidates;
            }
        if (candidates > 1 && afterWipedHead && longestReach(end, &found)) {
            frames.push_back({found, end - found});
            end = found;
            continue;
        }
        // (Where none fits so, a single start of the sample's shape will do,
        // its gains outside those of the sample's frames: a frame of louder
        // or quieter sound than the sample's, which would else end the
        // frames taken back there, and leave those before it unread.)
        if (candidates == 0 && least > 2)
            for (const AacStart& c : starts.at)
                if (c.score == 2 && c.at < end && end - c.at >= low && end - c.at <= high) {
                    found = c.at;
                    ++candidates;
                }
        // (Where a camera's chunk is taken back as far as its run's time
        // holds, so will a start whose shape the sample never showed, its
        // gains among the sample's, the only place there a frame may begin:
        // another recording's sound opens some frames with shapes its
        // sample lacks, and one of them would else end the chunk's frames
        // there, its earlier frames left out and the check of the units
        // left out taking their bytes for pictures.)
        if (candidates == 0 && runMost > 0 && frames.size() < runMost) {
            int places = 0;
            for (const AacStart& c : starts.at)
                if (c.at < end && end - c.at >= low && end - c.at <= high) {
                    ++places;
                    if (c.score == 1) {
                        found = c.at;
                        ++candidates;
                    }
                }
            if (places != 1)
                candidates = 0;
        }
        if (candidates != 1)
            break;
        bool another = false;
        for (uint64_t c = end - std::min(end - from, high); !another && c + low <= end; ++c) {
            if (c == found)
                continue;
            int gain = -1, first = -1;
            const ByteView w = f.window(c, 4);
            another = w.size == 4 && r.aacShapes.contains(AacShapeKey(w.data, &gain))
                      && (gain < 0 || (gain + 16 >= r.aacGainMin && gain <= r.aacGainMax + 16))
                      && AacFrameBeginsAt(f, c, end, r, &first)
                      && (first < 0 || (first + 8 >= r.aacFirstGainLow && first <= r.aacFirstGainHigh + 8));
        }
        if (another)
            break;
        frames.push_back({found, end - found});
        end = found;
    }
    std::reverse(frames.begin(), frames.end());
    sound->insert(sound->begin() + std::ptrdiff_t(at), frames.begin(), frames.end());
}

// The most frames of sound a camera stores beside the run of pictures that
// opens with the walk's unit `first` (its units back to back, up to the
// sound): those of the run's time, and one to spare (the encoder's first
// frame, the rounding of a chunk's end to a frame). 0 where the sample's
// rates are not known.
uint64_t FramesOfRunTime(WindowedSource& f, const ExtractedStreams& out, size_t first, const ReferenceProfile& r)
{
    const FrameRate rate = SampleFrameRate(r);
    if (first >= out.nalUnits.size() || rate.num == 0 || r.sampleRate == 0)
        return 0;
    uint64_t pictures = 0;
    for (size_t i = first; i < out.nalUnits.size(); ++i) {
        const FoundPiece& unit = out.nalUnits[i];
        if (i > first && unit.offset != out.nalUnits[i - 1].offset + out.nalUnits[i - 1].length)
            break;
        const ByteView h = f.window(unit.offset + 4, 3);
        if (h.size == 3 && BeginsPicture(r, h.data))
            ++pictures;
    }
    const double frames = double(pictures) * rate.den / rate.num * r.sampleRate / 1024.0;
    return pictures == 0 ? 0 : uint64_t(std::ceil(frames)) + 1;
}

// Whether a wiped stretch that the walk found only sound after, up to the
// end of the media data (the frames from `frameAt` on), lay inside the last
// run of pictures alone, so that those frames, the chunk of sound stored
// after that run, follow the sound before it with none lost: the last piece
// before the stretch is a picture, what lies between the stretch and the
// first frame is longer than the frames around it (the rest of a picture,
// not of a frame), and the stretch with that rest is shorter than
// the pictures the chunk's time holds but one (less two frames an encoder
// may add), each taken as small as the least picture of the two runs before:
// a stretch that took the chunk stored before the last run, and with it its
// frames, took all of that run but the rest.
bool WipedInsideLastRun(WindowedSource& f, const ExtractedStreams& out, const ReferenceProfile& r,
                        const FoundPiece& wiped, size_t frameAt)
{
    const FrameRate rate = SampleFrameRate(r);
    if (frameAt == 0 || frameAt + 3 > out.sound.size() || out.nalUnits.empty() || rate.num == 0 || r.sampleRate == 0)
        return false;
    const uint64_t lastSound = out.sound[frameAt - 1].offset, first = out.sound[frameAt].offset;
    const FoundPiece& lastUnit = out.nalUnits.back();
    // (A frame's rest is shorter than the frames around it, those found
    // after the stretch and of the chunk before it, by an eighth to spare:
    // an encoder's first frames, of other sizes, lie far before.)
    uint64_t longest = 0;
    for (size_t i = frameAt; i < out.sound.size(); ++i)
        longest = std::max(longest, out.sound[i].length);
    for (size_t i = frameAt; i > 0 && (i == frameAt || out.sound[i].offset == out.sound[i - 1].offset
                                                                          + out.sound[i - 1].length);
         --i)
        longest = std::max(longest, out.sound[i - 1].length);
    if (lastUnit.offset < lastSound || lastUnit.offset >= wiped.offset
        || first <= wiped.offset + wiped.length + longest + longest / 8)
        return false;
    // The least picture of the runs before (whose pieces of sound bound them).
    uint64_t least = ~uint64_t(0);
    size_t s = frameAt, chunks = 0;
    for (size_t u = out.nalUnits.size(); u-- > 0 && chunks < 2;) {
        const FoundPiece& unit = out.nalUnits[u];
        if (s > 0 && unit.offset < out.sound[s - 1].offset) {
            ++chunks;
            while (s > 0 && unit.offset < out.sound[s - 1].offset)
                --s;
            continue;
        }
        const ByteView h = f.window(unit.offset + 4, 3);
        if (h.size == 3 && BeginsPicture(r, h.data))
            least = std::min(least, unit.length);
    }
    const double frame = 1024.0 / r.sampleRate;
    const double chunk = double(out.sound.size() - frameAt - 2) * frame;
    const int64_t pictures = int64_t(std::floor(chunk * rate.num / rate.den));
    return least != ~uint64_t(0) && pictures >= 2 && first - wiped.offset < uint64_t(pictures - 1) * least;
}

// The sound frames that FramesBeforeFirstPicture could not take back after
// a wiped stretch that began inside sound (the last piece before it is a
// frame): up to the first frame taken from `frameAt` on, or the picture,
// the bytes hold the rest of the frame the stretch went through and the
// frames that were not told apart (where no picture was lost with it: its
// pictures follow on). What is longer than the longest frame around, those
// taken and those before the stretch back to back, by an eighth to spare,
// holds frames left out: as many as those bytes hold at their mean size.
void NoteSoundLeftOut(ExtractedStreams* out, size_t frameAt, size_t unitsBefore, uint64_t begin, uint64_t picture)
{
    if (frameAt == 0 || (unitsBefore > 0 && out->nalUnits[unitsBefore - 1].offset > out->sound[frameAt - 1].offset))
        return;
    const uint64_t first = frameAt < out->sound.size() ? out->sound[frameAt].offset : picture;
    uint64_t longest = 0, bytes = 0, count = 0;
    for (size_t i = frameAt; i < out->sound.size() && out->sound[i].offset < picture; ++i, ++count) {
        longest = std::max(longest, out->sound[i].length);
        bytes += out->sound[i].length;
    }
    for (size_t i = frameAt; i > 0 && (i == frameAt || out->sound[i].offset == out->sound[i - 1].offset
                                                                         + out->sound[i - 1].length);
         --i, ++count) {
        longest = std::max(longest, out->sound[i - 1].length);
        bytes += out->sound[i - 1].length;
    }
    if (count == 0 || first <= begin || first - begin <= longest + longest / 8)
        return;
    const uint64_t mean = std::max<uint64_t>(1, bytes / count);
    out->soundLeftOut.push_back({{begin, first - begin}, std::max<uint64_t>(1, (first - begin) / mean)});
}

// After a wiped head (the file's type box and the first bytes of a movie
// box stored ahead of the media data zeroed): the payload of the "mdat" box
// whose header lies after `from`, within 16 MiB, and that runs to the end of
// the file or past it (*cut: past it, the file was cut). The rest of the
// movie box lies before that header: the zeros took no media. ~0 when
// there is none.
uint64_t MediaDataAfterWipedHead(WindowedSource& f, uint64_t from, bool* cut)
{
    const uint64_t total = f.size();
    const uint64_t limit = std::min<uint64_t>(total, from + (16u << 20));
    const uint64_t step = 4096;
    for (uint64_t p = from; p < limit && total - p >= 8; p += step) {
        const ByteView w = f.window(p, std::min<uint64_t>(step + 12, total - p));
        for (uint64_t i = 0; i + 8 <= w.size && i < step; ++i) {
            if (std::memcmp(w.data + i + 4, "mdat", 4) != 0)
                continue;
            const uint64_t at = p + i;
            uint64_t size = Be32At(w.data + i), head = 8;
            if (size == 1) {
                const ByteView big = f.window(at + 8, 8);
                if (big.size != 8)
                    continue;
                size = uint64_t(Be32At(big.data)) << 32 | Be32At(big.data + 4);
                head = 16;
            } else if (size == 0) {
                size = total - at;
            }
            if (size < head || size < total - at)
                continue;
            *cut = size > total - at;
            return at + head;
        }
    }
    return ~uint64_t(0);
}

// The bytes of PCM a camera stores for the pictures whose first units lie
// in [from, to) of what a walk found (0 where the sample's rate or sound
// is not known).
uint64_t PcmBytesOfPictures(WindowedSource& f, const ExtractedStreams& whole, const ReferenceProfile& r, uint64_t from,
                            uint64_t to)
{
    const FrameRate rate = SampleFrameRate(r);
    if (rate.num == 0 || r.sampleRate == 0)
        return 0;
    const auto unit = std::lower_bound(whole.nalUnits.begin(), whole.nalUnits.end(), from,
                                       [](const FoundPiece& p, uint64_t o) { return p.offset < o; });
    int64_t pictures = 0;
    for (auto u = unit; u != whole.nalUnits.end() && u->offset < to; ++u) {
        const ByteView h = f.window(u->offset + 4, 3);
        pictures += h.size == 3 && BeginsPicture(r, h.data) ? 1 : 0;
    }
    return pictures < 3 ? 0
                        : uint64_t(std::llround(double(pictures) * rate.den * r.sampleRate / rate.num))
                              * PcmBytesPerTime(r);
}

// Whether n bytes of PCM last as long as `chunk` does, to a sample frame.
bool NearChunk(const ReferenceProfile& r, uint64_t n, uint64_t chunk)
{
    const uint64_t frame = PcmBytesPerFrame(r);
    return chunk > 0 && n + frame >= chunk && n <= chunk + frame;
}

// Whether the PCM from begin up to the first picture (at about `until`,
// within the high bytes of its first unit's length, which may be one the
// sample lacks) is a camera's chunk of the first run's sound, stored before
// it: it lasts that run's time to a sample frame, as the chunk after the
// run (the next run's of as many pictures) does. (A sample of other
// chunks, one cut from the recording by stream copy, does not tell the
// size of such a chunk of silence.) whole: what a walk of the region found.
bool FirstRunsChunk(WindowedSource& f, const ExtractedStreams& whole, const ReferenceProfile& r, uint64_t begin,
                    uint64_t until)
{
    if (r.sampleRate == 0 || PcmBytesPerTime(r) == 0 || r.soundTracks > 1 || until <= begin
        || whole.nalUnits.empty() || whole.nalUnits.front().offset + 3 < until
        || whole.nalUnits.front().offset > until + 65536
        || (!whole.sound.empty() && whole.sound.front().offset < whole.nalUnits.front().offset))
        return false;
    const auto next = std::upper_bound(whole.sound.begin(), whole.sound.end(), whole.nalUnits.front().offset,
                                       [](uint64_t o, const FoundPiece& p) { return o < p.offset; });
    if (next == whole.sound.end())
        return false;
    const uint64_t chunk = PcmBytesOfPictures(f, whole, r, whole.nalUnits.front().offset, next->offset);
    return NearChunk(r, until - begin, chunk) && NearChunk(r, next->length, chunk);
}

// Where a camera's chunk of the first run's sound, stored before that run
// from begin on, ends: begin and the first run's time of PCM on, to a
// sample frame, from where NAL units lie back to back up to the first one
// the walk found, each of the sample's headers or one that carries no
// picture (a walk that does not open the media data can step over the
// first picture's parameter sets and notes, such as x264's information,
// which a sample cut by stream copy lacks), and the chunk after the run
// lasts as long. ~0 when there is no such chunk.
uint64_t FirstRunsChunkEnd(WindowedSource& f, const ExtractedStreams& whole, const ReferenceProfile& r,
                           uint64_t begin)
{
    const uint64_t none = ~uint64_t(0), frame = PcmBytesPerFrame(r);
    if (r.soundTracks > 1 || whole.nalUnits.empty() || whole.nalUnits.front().offset <= begin
        || (!whole.sound.empty() && whole.sound.front().offset < whole.nalUnits.front().offset))
        return none;
    const uint64_t first = whole.nalUnits.front().offset;
    const auto next = std::upper_bound(whole.sound.begin(), whole.sound.end(), first,
                                       [](uint64_t o, const FoundPiece& p) { return o < p.offset; });
    if (next == whole.sound.end())
        return none;
    const uint64_t chunk = PcmBytesOfPictures(f, whole, r, first, next->offset);
    if (!NearChunk(r, next->length, chunk) || chunk < frame)
        return none;
    const uint64_t lengthBytes = uint64_t(std::clamp(r.nalLengthSize, 1, 4));
    for (uint64_t end = begin + chunk - frame; end <= begin + chunk + frame && end <= first; end += frame) {
        uint64_t p = end;
        for (int units = 0; units < 64 && p < first; ++units) {
            const ByteView w = f.window(p, lengthBytes + 2);
            if (w.size != lengthBytes + 2)
                break;
            const unsigned char* h = w.data + lengthBytes;
            const int type = r.video == VideoKind::Hevc ? h[0] >> 1 & 0x3f : h[0] & 0x1f;
            const bool notPicture = (h[0] & 0x80) == 0
                                    && (r.video == VideoKind::Hevc ? type >= 32 && type <= 40 && (h[1] & 7) != 0
                                                                   : type >= 6 && type <= 9);
            if (!r.headerKeys[r.HeaderKey(h)] && !notPicture)
                break;
            uint64_t length = 0;
            for (uint64_t i = 0; i < lengthBytes; ++i)
                length = length << 8 | w.data[i];
            p += lengthBytes + length;
        }
        if (p == first)
            return end;
    }
    return none;
}

// Whether the piece of PCM `piece` of a walk is a camera's chunk: it lasts
// the time of the run of pictures stored right after it (a camera that
// stores each chunk before its pictures) or right before it (after them),
// to a sample frame. Its length is then the camera's, whatever sizes the
// sample's chunks come in (a sample cut from the recording by stream copy
// stores smaller ones).
bool LastsItsRun(WindowedSource& f, const ExtractedStreams& whole, const ReferenceProfile& r,
                 std::vector<FoundPiece>::const_iterator piece)
{
    if (r.soundTracks > 1)
        return false;
    const uint64_t end = piece->offset + piece->length;
    const uint64_t before = PcmBytesOfPictures(
        f, whole, r, piece == whole.sound.begin() ? 0 : (piece - 1)->offset + (piece - 1)->length, piece->offset);
    const uint64_t after =
        PcmBytesOfPictures(f, whole, r, end, piece + 1 == whole.sound.end() ? ~uint64_t(0) : (piece + 1)->offset);
    return NearChunk(r, piece->length, before) || NearChunk(r, piece->length, after);
}

// Whether the piece of PCM `piece` of a walk is a camera's last chunk: no
// sound follows it, and either the last run of pictures goes on from its
// end up to the end of the media data (a camera that stores each chunk
// before its pictures) or it ends the media data after that run (after
// them), and it lasts that run's time to within a picture's. (The last
// chunk holds what is left of the sound, which may end a little before or
// after the pictures, so it need not be of the sample's sizes.) Zeros that
// took the end of such a chunk and pictures beside it leave a piece that
// outlasts the run left by those pictures' bytes and time.
//
// With cutShort, the piece is what a cut left of a camera's last chunk
// stored after its last run (the cut ends it wherever it went): it need only
// last no longer than that run's time, to within a picture's, however short
// it is beside the run's time and the sample's chunks.
bool LastChunkLastsItsRun(WindowedSource& f, const ExtractedStreams& whole, const ReferenceProfile& r,
                          std::vector<FoundPiece>::const_iterator piece, uint64_t end, bool cutShort = false)
{
    const FrameRate rate = SampleFrameRate(r);
    const uint64_t frame = PcmBytesPerFrame(r);
    if (r.soundTracks > 1 || piece + 1 != whole.sound.end() || rate.num == 0 || frame == 0 || whole.nalUnits.empty()
        || piece->length % frame != 0)
        return false;
    const uint64_t pieceEnd = piece->offset + piece->length;
    const FoundPiece& lastUnit = whole.nalUnits.back();
    uint64_t run = 0;
    if ((pieceEnd == end || cutShort) && lastUnit.offset + lastUnit.length <= piece->offset)
        run = PcmBytesOfPictures(
            f, whole, r, piece == whole.sound.begin() ? 0 : (piece - 1)->offset + (piece - 1)->length, piece->offset);
    else if (!cutShort && lastUnit.offset >= pieceEnd && lastUnit.offset + lastUnit.length + 3 >= end)
        run = PcmBytesOfPictures(f, whole, r, pieceEnd, ~uint64_t(0));
    const double perPicture = double(PcmBytesPerTime(r)) * r.sampleRate * rate.den / rate.num;
    const double within = perPicture + double(frame);
    return run > 0
           && (cutShort ? double(piece->length) <= double(run) + within
                        : std::abs(double(piece->length) - double(run)) <= within);
}

// The end of the picture whose unit opens at `at` (a walk's piece of sound
// right after the last unit it found) where its bytes read as a picture's
// unit that runs into the zeros from `zeros` on: a length field no longer
// than the sample's units allow, a header the sample knows that begins a
// picture (its first slice). Its next bytes lie in the zeros, so the walk
// found no unit after it and took it for the first bytes of the sound after
// the run; PCM seldom reads so. ~0 where the bytes read otherwise.
uint64_t PictureIntoZerosEnd(WindowedSource& f, const ReferenceProfile& r, uint64_t at, uint64_t zeros)
{
    if (r.video != VideoKind::H264 && r.video != VideoKind::Hevc)
        return ~uint64_t(0);
    const ByteView w = f.window(at, 7);
    if (w.size != 7 || w.data[0] != 0 || at + 7 > zeros)
        return ~uint64_t(0);
    const uint64_t length = Be32At(w.data);
    if (length < 2 || length > 4 * uint64_t(r.maxNalSize) + 8192 || at + 4 + length <= zeros
        || !r.headerKeys[r.HeaderKey(w.data + 4)] || !BeginsPicture(r, w.data + 4))
        return ~uint64_t(0);
    return at + 4 + length;
}

// Of the runs of zeros in a region of PCM sound, those that broke the
// interleaving. PCM holds zeros where it is silent: a run is silence when
// the walk of the whole region finds it inside one piece of sound that
// spans whole chunks of the sample's sizes (the next picture starts where
// the chunks say), or inside the recording's last sound, or inside its first
// (before or after its first pictures). Else a picture or a chunk that
// should have started in the zeros did not, and what follows is out of
// step: the run was wiped. *leadSound: the region opens with such silent
// sound, before its first picture.
std::vector<FoundPiece> WipedInPcm(WindowedSource& f, const MediaRegion& region, const ReferenceProfile& r,
                                   const std::atomic<bool>* stop, const std::vector<FoundPiece>& runs,
                                   std::vector<FoundPiece>* insidePicture, bool* leadSound)
{
    if (runs.empty() || r.soundChunkSizes.empty())
        return runs;
    ExtractedStreams whole;
    WalkRegion(f, region, r, stop, &whole, nullptr);
    // The lengths of one to eight chunks.
    std::vector<uint64_t> spans, reach{0};
    for (int depth = 1; depth <= 8 && !reach.empty(); ++depth) {
        std::vector<uint64_t> next;
        for (const uint64_t q : reach)
            for (const uint64_t size : r.soundChunkSizes)
                if (size > 0 && next.size() < 4096)
                    next.push_back(q + size);
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        spans.insert(spans.end(), next.begin(), next.end());
        reach.swap(next);
    }
    std::sort(spans.begin(), spans.end());
    const uint64_t largest = *std::max_element(r.soundChunkSizes.begin(), r.soundChunkSizes.end());
    const uint64_t frameBytes = PcmBytesPerFrame(r);
    const uint64_t end = std::min(region.end, f.size());
    std::vector<FoundPiece> wiped;
    for (const FoundPiece& run : runs) {
        const uint64_t runEnd = run.offset + run.length;
        auto piece = std::upper_bound(whole.sound.begin(), whole.sound.end(), run.offset,
                                      [](uint64_t o, const FoundPiece& p) { return o < p.offset; });
        bool silence = false;
        // (Zeros that open the file took its boxes' headers: a wiped head,
        // no silence.)
        const bool wipedHead = run.offset == 0;
        // The sound before the first picture, of any size too; zeros that
        // open the region as long as a camera's first chunk of sound.
        if (!wipedHead && run.offset == region.begin && FirstRunsChunk(f, whole, r, region.begin, runEnd)) {
            silence = true;
        } else if (!wipedHead && !whole.nalUnits.empty() && runEnd <= whole.nalUnits.front().offset + 3) {
            const uint64_t first = whole.nalUnits.front().offset;
            silence = first - region.begin <= 8 * largest && (first - region.begin) % frameBytes == 0;
            *leadSound = *leadSound || silence;
            // (Zeros inside a camera's first chunk, stored before its pictures,
            // longer than the sample's chunks, keep step as that chunk does:
            // the walk from the media data's start finds its end.)
            const uint64_t chunkEnd = silence ? 0 : FirstRunsChunkEnd(f, whole, r, region.begin);
            silence = silence || (run.offset > region.begin && chunkEnd != ~uint64_t(0) && runEnd <= chunkEnd);
        } else if (!wipedHead && piece != whole.sound.begin()) {
            --piece;
            const uint64_t pieceEnd = piece->offset + piece->length;
            // (A cut that went through a sample frame leaves less than a
            // frame after the last whole one: that sound ends the media
            // data all the same.)
            const bool endsMedia = pieceEnd == end || (region.cut && pieceEnd < end && end - pieceEnd < frameBytes);
            // (In a cut recording, zeros that fill the last piece, of whole
            // sample frames, and run on into the length field of the
            // picture the cut went through are that piece's silence,
            // whatever its length: the walk ends a last piece at such a
            // picture only where its chunks or its silence tell, see
            // CutSoundEnd.)
            bool silentToCutPicture = false;
            if (region.cut && piece + 1 == whole.sound.end() && piece->length % frameBytes == 0
                && run.offset <= piece->offset && runEnd > pieceEnd && runEnd <= pieceEnd + 3) {
                const Walker w(f, region, r);
                silentToCutPicture = w.CutUnit(pieceEnd) && w.PictureAt(pieceEnd);
            }
            const bool inStep = std::binary_search(spans.begin(), spans.end(), piece->length)
                                || (endsMedia && piece->length <= 8 * largest) || LastsItsRun(f, whole, r, piece)
                                || LastChunkLastsItsRun(f, whole, r, piece, end) || silentToCutPicture
                                || (region.cut && endsMedia && LastChunkLastsItsRun(f, whole, r, piece, end, true));
            // (Zeros on past its ends are a unit's: the last bytes of the
            // one before, the high bytes of the length field of the one
            // after. Zeros further into a unit were wiped: a picture holds
            // no such run.)
            const auto unitAt = [&](uint64_t begin, uint64_t stop) {
                const auto u =
                    std::lower_bound(whole.nalUnits.begin(), whole.nalUnits.end(), begin,
                                     [](const FoundPiece& p, uint64_t o) { return p.offset + p.length <= o; });
                return stop <= begin + 3 && u != whole.nalUnits.end() && u->offset <= begin
                       && stop <= u->offset + u->length;
            };
            // (In a cut recording the unit after the sound may be the one
            // the cut went through, which the walk does not keep: zeros on
            // into its length field are that field's high bytes too.)
            const auto cutUnitAt = [&](uint64_t begin, uint64_t stop) {
                return region.cut && stop <= begin + 3 && Walker(f, region, r).CutUnit(begin);
            };
            silence = inStep && (piece->offset <= run.offset || unitAt(run.offset, piece->offset))
                      && (runEnd <= pieceEnd || (endsMedia && runEnd == end) || unitAt(pieceEnd, runEnd)
                          || cutUnitAt(pieceEnd, runEnd));
            // The region's first sound is sized by where the recording's
            // sound began against its pictures, not by the sample's chunks:
            // it keeps step when the zeros lie within it, it holds whole
            // sample frames and no more than eight chunks, and the next run
            // begins at its end.
            silence =
                silence
                || (piece == whole.sound.begin() && piece->length <= 8 * largest && piece->length % frameBytes == 0
                    && piece->offset <= run.offset && unitAt(pieceEnd, std::max(runEnd, pieceEnd + 1)));
        }
        // (Not where the sound the zeros lie in opens, right after the last
        // unit before them, with a picture whose length runs into them: they
        // went through that picture, see PictureIntoZerosEnd.)
        uint64_t cutPictureEnd = ~uint64_t(0);
        if (silence && !wipedHead) {
            const auto after = std::upper_bound(whole.sound.begin(), whole.sound.end(), run.offset,
                                                [](uint64_t o, const FoundPiece& p) { return o < p.offset; });
            const auto before = std::lower_bound(whole.nalUnits.begin(), whole.nalUnits.end(), run.offset,
                                                 [](const FoundPiece& p, uint64_t o) { return p.offset < o; });
            if (after != whole.sound.begin() && before != whole.nalUnits.begin()) {
                const FoundPiece& holder = *(after - 1);
                const FoundPiece& lastUnit = *(before - 1);
                if (holder.offset == lastUnit.offset + lastUnit.length && holder.offset < run.offset
                    && holder.offset + holder.length >= run.offset)
                    cutPictureEnd = PictureIntoZerosEnd(f, r, holder.offset, run.offset);
            }
            silence = cutPictureEnd == ~uint64_t(0);
        }
        if (silence)
            continue;
        wiped.push_back(run);
        const auto unit = std::lower_bound(whole.nalUnits.begin(), whole.nalUnits.end(), run.offset,
                                           [](const FoundPiece& p, uint64_t o) { return p.offset + p.length <= o; });
        if (unit != whole.nalUnits.end() && unit->offset + 4 <= run.offset && runEnd < unit->offset + unit->length)
            insidePicture->push_back({run.offset, unit->offset + unit->length - run.offset});
        else if (cutPictureEnd != ~uint64_t(0) && runEnd < cutPictureEnd)
            insidePicture->push_back({run.offset, cutPictureEnd - run.offset});
    }
    return wiped;
}

namespace {

// The longest chunk of sound among the first COUNT pieces found (pieces
// back to back), or of the sample's own chunks where one is longer.
uint64_t LongestSoundChunk(const ExtractedStreams& out, size_t count, const ReferenceProfile& r)
{
    uint64_t longest = 0, run = 0;
    for (size_t i = 0; i < count && i < out.sound.size(); ++i) {
        const bool follows = i > 0 && out.sound[i].offset == out.sound[i - 1].offset + out.sound[i - 1].length;
        run = (follows ? run : 0) + out.sound[i].length;
        longest = std::max(longest, run);
    }
    for (const uint64_t size : r.soundChunkSizes)
        longest = std::max(longest, size);
    return longest;
}

} // namespace

// The bytes before `rest` that zeros which began inside a camera's last
// chunk of PCM took of it: from where the sound before them ends (within a
// sample frame of the zeros, after the last picture) up to the rest, where
// that sound, the zeros and the rest fit in one chunk of the recording's own
// (or the sample's), with a picture's time to spare; ~0 where they do not.
uint64_t PcmTakenInsideLastChunk(const ExtractedStreams& out, const ReferenceProfile& r, size_t sound,
                                 const FoundPiece& wiped, const FoundPiece& rest)
{
    const FrameRate rate = SampleFrameRate(r);
    const uint64_t frame = PcmBytesPerFrame(r);
    if (sound == 0 || out.nalUnits.empty() || rate.num == 0 || r.sampleRate == 0)
        return ~uint64_t(0);
    const FoundPiece& lastUnit = out.nalUnits.back();
    size_t first = sound - 1;
    while (first > 0 && out.sound[first].offset == out.sound[first - 1].offset + out.sound[first - 1].length)
        --first;
    const uint64_t soundEnd = out.sound[sound - 1].offset + out.sound[sound - 1].length;
    if (out.sound[first].offset < lastUnit.offset + lastUnit.length || soundEnd > wiped.offset
        || wiped.offset - soundEnd >= frame || rest.offset < soundEnd || (rest.offset - soundEnd) % frame != 0)
        return ~uint64_t(0);
    const uint64_t longest = LongestSoundChunk(out, first, r);
    const double perPicture = double(PcmBytesPerTime(r)) * r.sampleRate * rate.den / rate.num;
    const uint64_t chunk = rest.offset + rest.length - out.sound[first].offset;
    if (double(chunk) > double(longest) + perPicture)
        return ~uint64_t(0);
    return rest.offset - soundEnd;
}

} // namespace

bool LearnSoundFramesWalked(WindowedSource& f, const ExtractedStreams& walked, ReferenceProfile* r)
{
    if (r->sound != SoundKind::Aac || !r->aacSilenceOnly)
        return false;
    // Each frame found that codes sound: its shape and gains; and whether
    // the piece after it (back to back) opens a frame of silence.
    struct Walked {
        uint32_t size = 0, shape = 0;
        int gain = -1, first = -1;
        bool sound = false;
        bool silenceNext = false;
    };
    std::vector<Walked> frames(walked.sound.size());
    QHash<uint32_t, int> shapes;
    for (size_t i = 0; i < walked.sound.size(); ++i) {
        const FoundPiece& p = walked.sound[i];
        if (p.length < 4 || p.length > MaxAacFrame(*r))
            continue;
        const ByteView w = f.window(p.offset, p.length);
        if (w.size != p.length)
            continue;
        if (AacFrameSyntaxLength(*r, w.data, w.size) == w.size) {
            if (i > 0)
                frames[i - 1].silenceNext = true;
            continue;
        }
        Walked& k = frames[i];
        k.sound = true, k.size = uint32_t(p.length);
        k.shape = AacShapeKey(w.data, &k.gain);
        if (!AacFrameSyntaxFits(*r, w.data, std::min<uint64_t>(kAacSyntaxSpan, w.size), &k.first))
            k.first = -1;
        ++shapes[k.shape];
    }
    // The frames found are the recording's but for a few that a place
    // inside a frame that passed for a start parted, or two taken as one.
    // Such a place opens with a shape of its own by chance, where an
    // encoder's frames share a few: the shapes of two frames or more are
    // the recording's, and so are the pieces that open with one, up to one
    // that does too (or a frame of silence, or the end of a chunk). What
    // those tell is learned as the sample's frames would have told it.
    const auto shared = [&](uint32_t shape) { return shapes.value(shape) >= 2; };
    std::vector<uint32_t> sizes;
    std::vector<int> gains, firstGains;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Walked& k = frames[i];
        if (!k.sound || !shared(k.shape))
            continue;
        const bool nextBackToBack =
            i + 1 < frames.size() && walked.sound[i].offset + walked.sound[i].length == walked.sound[i + 1].offset;
        if (nextBackToBack && !k.silenceNext && !(frames[i + 1].sound && shared(frames[i + 1].shape)))
            continue;
        sizes.push_back(k.size);
        if (k.gain >= 0)
            gains.push_back(k.gain);
        if (k.first >= 0)
            firstGains.push_back(k.first);
    }
    // (A few frames of sound among the silence tell little: an encoder's
    // first ones, or the sound before a stretch of silence begins.)
    if (sizes.size() < 20)
        return false;
    // Sizes as the sample's (the longest no more than half as long again as
    // most: a longer piece may be two frames in one), gains but the lowest
    // and highest 1 %.
    LearnAacFrameSpread(sizes, gains, firstGains, r);
    const uint32_t most = r->soundFrameHigh + r->soundFrameHigh / 2;
    for (const uint32_t s : sizes)
        if (s <= most)
            r->maxSoundFrame = std::max(r->maxSoundFrame, s);
    for (auto it = shapes.cbegin(); it != shapes.cend(); ++it)
        if (it.value() >= 2)
            r->aacShapes.insert(it.key());
    // (The gains' bounds too but the lowest and highest 1 %: a piece that
    // passed for a frame by chance may hold any gain.)
    if (!gains.empty())
        r->aacGainMin = gains[gains.size() / 100], r->aacGainMax = gains[gains.size() - 1 - gains.size() / 100];
    return true;
}

ExtractedStreams ExtractStreams(const ByteView& f, const ReferenceProfile& r, const std::atomic<bool>* stop)
{
    MemoryWindowSource source(f);
    return ExtractStreams(source, r, stop);
}

ExtractedStreams ExtractStreams(WindowedSource& f, const ReferenceProfile& r, const std::atomic<bool>* stop)
{
    return ExtractStreams(f, r, stop, UnitSeen());
}

ExtractedStreams ExtractStreams(WindowedSource& f, const ReferenceProfile& r, const std::atomic<bool>* stop,
                                const UnitSeen& seen)
{
    return ExtractStreams(f, r, stop, seen, SmallWipes());
}

SmallWipes SmallWipesOf(WindowedSource& f, const ExtractedStreams& walked, const ReferenceProfile& r,
                        const std::atomic<bool>* stop)
{
    SmallWipes out;
    const bool pcm = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    // (Sound the walk does not carry, AC-3 or MP3, lies between the pieces
    // it found, zeros and all: there only zeros inside a picture tell.)
    const bool soundKnown = pcm || r.sound == SoundKind::Aac;
    // (The samples of other tracks are taken out and the file walked
    // again without them: the pieces of this walk are not that walk's.)
    if (!r.otherTracks.empty())
        return out;
    // (The bytes an AAC encoder pads a frame with lie before its last few
    // dozen bytes.)
    const uint64_t aacTail = 80;
    const auto inside = [](const std::vector<FoundPiece>& pieces, uint64_t at) {
        const auto p = std::upper_bound(pieces.begin(), pieces.end(), at,
                                        [](uint64_t o, const FoundPiece& q) { return o < q.offset; });
        return p == pieces.begin() ? pieces.end() : p - 1;
    };
    const std::vector<MediaRegion> regions = RegionsToWalk(f);
    for (size_t i = 0; i < regions.size(); ++i) {
        const MediaRegion& region = regions[i];
        if (stop && *stop)
            break;
        const uint64_t end = std::min(region.end, f.size());
        // (As the walk's own read found them, where it kept them.)
        const bool kept = walked.shortZeroRunsFound && i < walked.shortZeroRuns.size();
        const std::vector<FoundPiece> looked =
            kept ? std::vector<FoundPiece>() : ZeroRunsIn(f, region.begin, end, kLeastWipedRun);
        std::vector<FoundPiece> runs;
        for (const FoundPiece& run : kept ? walked.shortZeroRuns[i] : looked) {
            const uint64_t runEnd = run.offset + run.length;
            // (Zeros that open the media data took its head: a wiped head's
            // own; those of 4 KiB or more are wiped stretches already.)
            if (run.length >= kWipedStretchBytes || run.offset == region.begin || runEnd == end)
                continue;
            const auto unit = inside(walked.nalUnits, runEnd - 1);
            const bool inUnit = unit != walked.nalUnits.end() && unit->offset + unit->length > run.offset;
            // (A sample of another track, a text line or telemetry, holds
            // zeros of its own.)
            const auto other = inside(walked.otherSamples, run.offset);
            if (!inUnit && (!soundKnown
                            || (other != walked.otherSamples.end() && runEnd <= other->offset + other->length)))
                continue;
            const auto sound = inside(walked.sound, run.offset);
            const bool inSound = sound != walked.sound.end() && runEnd <= sound->offset + sound->length;
            // (The bytes the walk stepped over after a wiped stretch, up to
            // the first picture it found, are no pieces of it: what zeros
            // lie there tell nothing.)
            const auto keptBefore = inside(walked.nalUnits, run.offset);
            uint64_t lastEnd = keptBefore != walked.nalUnits.end() ? keptBefore->offset + keptBefore->length : 0;
            if (sound != walked.sound.end())
                lastEnd = std::max(lastEnd, std::min(sound->offset + sound->length, run.offset));
            // (Nor do those after the last piece: the region's tail, a movie
            // box where the media data's header was lost.)
            const auto later = [&](const std::vector<FoundPiece>& pieces) {
                return !pieces.empty() && pieces.back().offset >= runEnd;
            };
            if (!later(walked.nalUnits) && !later(walked.sound))
                continue;
            const auto wipedBefore = inside(walked.wiped, run.offset);
            if (wipedBefore != walked.wiped.end() && wipedBefore->offset + wipedBefore->length > lastEnd)
                continue;
            // (No AAC frame begins with zeros, nor is longer than the
            // sample's frames come: a piece that does or is holds the rest
            // of a picture whose start they took.)
            const bool inFrame = !pcm && !inUnit && inSound && run.offset > sound->offset
                                 && sound->length <= MaxAacFrame(r);
            // (The encoder's first frames, of shapes the sample may lack, can
            // be split at another place, their fill inside a piece.)
            const bool encoderFirst = inFrame && sound - walked.sound.begin() < 4;
            if (inFrame && (encoderFirst || runEnd + aacTail >= sound->offset + sound->length))
                continue; // an AAC frame's fill
            // Inside an AAC frame short of its end: that frame is lost, and
            // nothing else (the pictures around it are whole).
            if (inFrame) {
                out.soundFrames.push_back(run);
                continue;
            }
            // Inside PCM that holds whole sample frames: silence. (A piece
            // that does not holds the rest of a picture whose start they took.)
            if (pcm && !inUnit && inSound && sound->length % std::max<uint64_t>(1, PcmBytesPerFrame(r)) == 0) {
                out.pcmSilence.push_back(run);
                continue;
            }
            if (pcm && inSound) {
                out.runs.push_back(run);
                continue;
            }
            // Between two pieces, from the end of one to the start of the next: padding.
            const auto before = inside(walked.nalUnits, run.offset - 1);
            const bool afterPiece =
                (before != walked.nalUnits.end() && before->offset + before->length == run.offset)
                || (sound != walked.sound.end() && sound->offset + sound->length == run.offset);
            const auto next = inside(walked.nalUnits, runEnd);
            const auto nextSound = inside(walked.sound, runEnd);
            const bool beforePiece = (next != walked.nalUnits.end() && next->offset == runEnd)
                                     || (nextSound != walked.sound.end() && nextSound->offset == runEnd);
            if (!inUnit && afterPiece && beforePiece)
                continue;
            runs.push_back(run);
        }
        if (runs.empty())
            continue;
        // Beside PCM, of the zeros outside its silence those that broke its
        // interleaving (and the picture each lay inside).
        if (pcm) {
            bool lead = false;
            const std::vector<FoundPiece> looked = runs;
            runs = WipedInPcm(f, region, r, stop, runs, &out.insidePicture, &lead);
            for (const FoundPiece& run : looked)
                if (std::none_of(runs.begin(), runs.end(), [&](const FoundPiece& w) { return w.offset == run.offset; }))
                    out.pcmSilence.push_back(run);
        }
        out.runs.insert(out.runs.end(), runs.begin(), runs.end());
    }
    return out;
}

namespace {

// PCM where the media data opens with it, up to the first run of pictures
// (a camera that stores the sound of each chunk before its pictures), when
// a wiped stretch went through that run: the walk up to the zeros found
// only the run's pictures before them, fewer than the chunk's time holds,
// and so left the chunk out (see leadSound in WalkRegion). The run goes on
// after the zeros: its pictures there count too, and those that the zeros
// and the rest of the picture they went through may have held, as many as
// those bytes hold at the size of the run's least picture, and one. The
// chunk is kept where it is whole sample frames and lasts no longer than
// those pictures and one more. begin: where the media data opens; the
// walk before the zeros kept the units from `units` on and the sound from
// `sound` on, the walk after them the units from `after` on. The chunk's
// place, else an empty piece.
FoundPiece LeadOfARunWipedThrough(WindowedSource& f, const ExtractedStreams& out, const ReferenceProfile& r,
                                  uint64_t begin, const FoundPiece& zeros, size_t units, size_t sound, size_t after)
{
    const FrameRate rate = SampleFrameRate(r);
    const uint64_t frame = PcmBytesPerFrame(r), bytes = PcmBytesPerTime(r);
    if (units >= after || after >= out.nalUnits.size() || rate.num == 0 || r.sampleRate == 0 || frame == 0
        || bytes == 0)
        return {0, 0};
    const uint64_t runAt = out.nalUnits[units].offset;
    const FoundPiece& before = out.nalUnits[after - 1];
    // (No sound kept before the run, and none between its pictures and the
    // zeros: the walk ran into them inside the run.)
    for (size_t i = sound; i < out.sound.size(); ++i)
        if (out.sound[i].offset < before.offset + before.length)
            return {0, 0};
    if (runAt <= begin || (runAt - begin) % frame != 0)
        return {0, 0};
    // The run's pictures on either side of the zeros (units back to back),
    // the least and the longest of them.
    uint64_t pictures = 0, least = ~uint64_t(0), longest = 0;
    const auto count = [&](size_t from, size_t to, bool whole) {
        for (size_t i = from; i < to; ++i) {
            const FoundPiece& unit = out.nalUnits[i];
            if (i > from && unit.offset != out.nalUnits[i - 1].offset + out.nalUnits[i - 1].length)
                return whole ? false : true;
            const ByteView h = f.window(unit.offset + 4, 3);
            if (h.size == 3 && BeginsPicture(r, h.data)) {
                ++pictures;
                least = std::min(least, unit.length);
                longest = std::max(longest, unit.length);
            }
        }
        return true;
    };
    if (!count(units, after, true) || !count(after, out.nalUnits.size(), false) || pictures == 0)
        return {0, 0};
    // (Beside the zeros lie no more than the rest of a picture on either
    // side: else the run after them is the next one, after sound the walk
    // did not keep.)
    const uint64_t beforeEnd = before.offset + before.length, afterAt = out.nalUnits[after].offset;
    if (zeros.offset < beforeEnd || afterAt < zeros.offset + zeros.length || zeros.offset - beforeEnd > longest
        || afterAt - (zeros.offset + zeros.length) > longest)
        return {0, 0};
    const uint64_t frames = (runAt - begin) / bytes;
    if (frames * rate.num > (pictures + (afterAt - beforeEnd) / least + 2) * rate.den * r.sampleRate)
        return {0, 0};
    return {begin, runAt - begin};
}

// What follows zeros up to the end of the media data beside 16-bit PCM of
// one track, [from, end): the rest of a camera's last chunk of sound, as
// whole sample frames back from the end, where its bytes read as sound and
// it is no longer than a chunk of the recording's own (or the sample's).
// Coded pictures read as 16-bit samples are loud noise with no likeness
// between a sample and the next of its channel: the rest of a picture the
// zeros went through is not taken. {0, 0} where it is none.
FoundPiece PcmRestOfLastChunk(WindowedSource& f, const ExtractedStreams& out, const ReferenceProfile& r,
                              uint64_t from, uint64_t end)
{
    const uint64_t frame = PcmBytesPerFrame(r);
    if (r.bitsPerSample != 16 || PcmBytesPerTime(r) != frame || r.soundTracks > 1 || end <= from
        || end - from < 16 * frame || end > f.size())
        return {};
    const uint64_t length = (end - from) / frame * frame;
    const uint64_t longest = LongestSoundChunk(out, out.sound.size(), r);
    if (length > longest || length > (uint64_t(1) << 31))
        return {};
    const ByteView w = f.window(end - length, length);
    if (w.size != length)
        return {};
    const bool little = r.sound == SoundKind::PcmLittle;
    const double level = Pcm16MeanLevel(w.data, w.size, little);
    // The mean step from a sample to the next of its channel.
    const uint64_t step = frame;
    double steps = 0;
    uint64_t n = 0;
    for (uint64_t i = 0; i + step + 1 < w.size; i += 2, ++n) {
        const int a = int16_t(little ? w.data[i] | w.data[i + 1] << 8 : w.data[i] << 8 | w.data[i + 1]);
        const uint64_t j = i + step;
        const int b = int16_t(little ? w.data[j] | w.data[j + 1] << 8 : w.data[j] << 8 | w.data[j + 1]);
        steps += std::abs(a - b);
    }
    const double meanStep = n > 0 ? steps / double(n) : 0;
    // (Evenly spread bytes average a quarter of full scale and more, and
    // step as far as they lie.)
    if (level >= 8192 && meanStep >= level / 2)
        return {};
    return {end - length, length};
}

// The bytes of the chunk of PCM whose rest is `rest` that the stretch before
// it took, as whole sample frames: ~0 where they cannot be told. A camera's
// last chunk after its last run of pictures holds the sound of that run's
// time: of the pictures kept after the sound before the stretch and those
// the stretch took. Between the last picture kept and the rest lie the
// pictures it took (at the mean size of the run's kept ones, or of all) and
// the chunk's first bytes: the count of pictures taken that fits both.
uint64_t PcmTakenOfLastChunk(WindowedSource& f, const ExtractedStreams& out, const ReferenceProfile& r,
                             size_t sound, const FoundPiece& wiped, const FoundPiece& rest)
{
    const FrameRate rate = SampleFrameRate(r);
    const uint64_t frame = PcmBytesPerFrame(r);
    if (sound == 0 || out.nalUnits.empty() || rate.num == 0 || rate.den == 0 || r.sampleRate == 0)
        return ~uint64_t(0);
    const FoundPiece& before = out.sound[sound - 1];
    const uint64_t soundEnd = before.offset + before.length;
    const FoundPiece& lastUnit = out.nalUnits.back();
    const uint64_t unitsEnd = lastUnit.offset + lastUnit.length;
    if (unitsEnd > rest.offset || soundEnd > rest.offset)
        return ~uint64_t(0);
    int64_t kept = 0, all = 0;
    uint64_t keptFrom = ~uint64_t(0), allBytes = 0;
    for (const FoundPiece& u : out.nalUnits) {
        allBytes += u.length;
        const ByteView h = f.window(u.offset + 4, 3);
        if (h.size != 3 || !BeginsPicture(r, h.data))
            continue;
        ++all;
        if (u.offset >= soundEnd) {
            ++kept;
            keptFrom = std::min(keptFrom, u.offset);
        }
    }
    if (all == 0)
        return ~uint64_t(0);
    const double mean = kept >= 2 && unitsEnd > keptFrom ? double(unitsEnd - keptFrom) / double(kept)
                                                          : double(allBytes) / double(all);
    const double perPicture = double(PcmBytesPerTime(r)) * r.sampleRate * rate.den / rate.num;
    const double between = double(rest.offset - std::max(unitsEnd, soundEnd));
    const double restBytes = double(rest.length);
    if (perPicture <= 0 || mean <= 0)
        return ~uint64_t(0);
    // (between + rest = taken * mean + (kept + taken) * perPicture)
    const int64_t taken =
        std::max<int64_t>(0, std::llround((between + restBytes - double(kept) * perPicture) / (perPicture + mean)));
    const double lost = double(kept + taken) * perPicture - restBytes;
    if (lost < 0 || lost > between)
        return ~uint64_t(0);
    const uint64_t bytes = uint64_t(std::llround(lost / double(frame))) * frame;
    // (Only zeros play as that silence: never the bytes before the stretch.)
    return wiped.offset <= rest.offset && bytes <= rest.offset - wiped.offset ? bytes : ~uint64_t(0);
}

} // namespace

ExtractedStreams ExtractStreams(WindowedSource& f, const ReferenceProfile& r, const std::atomic<bool>* stop,
                                const UnitSeen& seen, const SmallWipes& wipedToo, bool findShortZeros)
{
    ExtractedStreams out;
    out.shortZeroRunsFound = findShortZeros;
    out.wipedInsidePicture = wipedToo.insidePicture;
    // PCM sound holds runs of zeros where it is silent: only those that
    // broke the interleaving end the walk.
    const bool pcm = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    for (MediaRegion region : RegionsToWalk(f)) {
        if (stop && *stop)
            break;
        const size_t regionUnits = out.nalUnits.size(), regionSound = out.sound.size();
        std::vector<MediaRegion> parts;
        uint64_t from = region.begin;
        std::vector<FoundPiece> runs = ZeroRunsIn(f, region.begin, std::min(region.end, f.size()),
                                                  findShortZeros ? kLeastWipedRun : kWipedStretchBytes);
        if (findShortZeros) {
            // (A look at every 16 bytes finds the wiped stretches too: the
            // shorter runs are kept apart.)
            const auto shorter = [](const FoundPiece& run) { return run.length < kWipedStretchBytes; };
            std::vector<FoundPiece>& kept = out.shortZeroRuns.emplace_back();
            std::copy_if(runs.begin(), runs.end(), std::back_inserter(kept), shorter);
            runs.erase(std::remove_if(runs.begin(), runs.end(), shorter), runs.end());
        }
        // Zeros from the file's first byte took the headers of its boxes,
        // however few they are: a wiped head (the walk goes on after them
        // as after one of 4 KiB).
        if (region.begin == 0 && (runs.empty() || runs.front().offset != 0)) {
            const ByteView head = f.window(0, std::min<uint64_t>(std::min(region.end, f.size()), kWipedStretchBytes));
            uint64_t zeros = 0;
            while (zeros < head.size && head.data[zeros] == 0)
                ++zeros;
            if (zeros >= kLeastWipedRun && zeros < head.size)
                runs.insert(runs.begin(), FoundPiece{0, zeros});
        }
        // A wiped head before the media data's own header: the media data
        // begins there, whole (PCM: a camera that stores its sound first
        // opens it with sound, which a walk from the zeros on would take
        // the rest of the movie box into).
        if (pcm && !runs.empty() && runs.front().offset == region.begin) {
            bool cut = false;
            const uint64_t media = MediaDataAfterWipedHead(f, runs.front().offset + runs.front().length, &cut);
            if (media != ~uint64_t(0) && media < region.end && (runs.size() < 2 || runs[1].offset >= media)) {
                runs.erase(runs.begin());
                region.begin = from = media;
                region.cut = cut;
            }
        }
        bool soundFirst = false;
        if (pcm) {
            const std::vector<FoundPiece> looked = runs;
            runs = WipedInPcm(f, region, r, stop, runs, &out.wipedInsidePicture, &soundFirst);
            for (const FoundPiece& run : looked)
                if (run.offset != 0 && std::none_of(runs.begin(), runs.end(), [&](const FoundPiece& w) {
                        return w.offset == run.offset;
                    }))
                    out.silentZeros.push_back(run);
        }
        // Fewer zeros that broke the recording here too.
        for (const FoundPiece& run : wipedToo.runs)
            if (run.offset >= from && run.offset + run.length <= region.end)
                runs.push_back(run);
        std::sort(runs.begin(), runs.end(), [](const FoundPiece& a, const FoundPiece& b) { return a.offset < b.offset; });
        for (const FoundPiece& run : runs) {
            if (run.offset > from)
                parts.push_back({from, run.offset, true, soundFirst}); // what ran into the zeros is not whole
            out.wiped.push_back(run);
            from = run.offset + run.length;
            // The rest of a picture the zeros lay inside is stepped over.
            const auto inside = std::find_if(out.wipedInsidePicture.begin(), out.wipedInsidePicture.end(),
                                             [&](const FoundPiece& w) { return w.offset == run.offset; });
            soundFirst = inside != out.wipedInsidePicture.end() && inside->offset + inside->length < region.end;
            if (soundFirst)
                from = inside->offset + inside->length;
        }
        if (from < region.end || parts.empty())
            parts.push_back({from, region.end, region.cut, soundFirst});
        parts.front().opensMedia = parts.front().begin == region.begin;
        for (MediaRegion& part : parts)
            part.afterWipedHead = (pcm || r.sound == SoundKind::Aac) && !out.wiped.empty()
                                  && out.wiped.front().offset == 0 && part.begin == out.wiped.front().length;
        // (What the walk of a part after a stretch found nothing in is left
        // out: past the rest of a picture and a chunk of sound, it is named.)
        const uint64_t unreadLeast = std::max<uint64_t>(
            kWipedStretchBytes,
            2 * uint64_t(r.maxNalSize)
                + (r.soundChunkSizes.empty() ? 0
                                             : *std::max_element(r.soundChunkSizes.begin(), r.soundChunkSizes.end())));
        // (A stretch after which no picture is found up to the end of the
        // media data: from the end of the last piece kept before it, up to
        // the sound found after it, or that end.)
        // (Zeros that run on to that end and begin where a piece ended may
        // be the media data's own padding: only those that took the end of
        // a piece are a stretch.)
        const auto endStretch = [&](size_t sound, uint64_t to, bool toEnd) {
            if (out.wiped.empty())
                return;
            const uint64_t at = out.wiped.back().offset;
            uint64_t from = at;
            if (!out.nalUnits.empty() && out.nalUnits.back().offset < at)
                from = std::min(from, out.nalUnits.back().offset + out.nalUnits.back().length);
            if (sound > 0 && out.sound[sound - 1].offset < at)
                from = std::max(from, std::min(at, out.sound[sound - 1].offset + out.sound[sound - 1].length));
            if (!toEnd || from < at)
                out.endStretch = {from, to > from ? to - from : 0};
        };
        for (const MediaRegion& part : parts) {
            const size_t units = out.nalUnits.size(), sound = out.sound.size();
            bool restInSound = false; // (see below)
            WalkRegion(f, part, r, stop, &out, &seen);
            const uint64_t partEnd = std::min(part.end, f.size());
            // (The chunk of PCM that opens the media data, left out where
            // zeros went through the run after it, as the part after them
            // shows.)
            if (pcm && parts.size() > 1 && &part == &parts[1] && parts[0].opensMedia && parts[0].cut
                && !parts[0].afterWipedHead && out.nalUnits.size() > units) {
                const FoundPiece lead =
                    LeadOfARunWipedThrough(f, out, r, parts[0].begin, {parts[0].end, parts[1].begin - parts[0].end},
                                           regionUnits, regionSound, units);
                if (lead.length > 0)
                    out.sound.insert(out.sound.begin() + std::ptrdiff_t(regionSound), lead);
            }
            if (part.begin != region.begin && !out.wiped.empty() && out.nalUnits.size() == units
                && out.sound.size() == sound && partEnd > part.begin && partEnd - part.begin > unreadLeast)
                out.unread.push_back({part.begin, partEnd - part.begin});
            if (part.begin != region.begin && r.sound == SoundKind::Aac && out.nalUnits.size() > units) {
                // Zeros inside the last chunk of a camera that stores each
                // chunk of sound before its pictures: the walk finds no
                // sound after them, and that chunk may end with the
                // encoder's last frame, of a few bytes, kept as its own.
                const uint64_t picture = out.nalUnits[units].offset;
                const uint64_t last = out.sound.size() == sound && !part.cut && partEnd == part.end
                                          ? EncoderLastFrameBefore(f, part.begin, picture, r)
                                          : picture;
                // (Beside a sample that interleaves its sound picture by
                // picture, a camera's chunk stored before this run is taken
                // back as far as the run's time holds, where the zeros took
                // no sound after a picture: they began inside the region's
                // first sound, before any picture, or inside a picture of a
                // recording that stores its sound before its pictures (the
                // region opens with sound). Zeros inside a later chunk took
                // frames that nothing here counts, and a chunk after the run
                // the zeros went through plays after the time they are
                // estimated to have taken: the sound after them would play
                // off its time, so only the sample's own few are taken back
                // there.)
                const bool afterPicture = units > regionUnits && sound > regionSound
                                          && out.sound[regionSound].offset < out.nalUnits[regionUnits].offset
                                          && out.nalUnits[units - 1].offset > out.sound[sound - 1].offset;
                const uint64_t runMost = afterPicture || units == regionUnits ? FramesOfRunTime(f, out, units, r) : 0;
                FramesBeforeFirstPicture(f, part.begin, last, r, &out.sound, sound,
                                         !out.wiped.empty() && out.wiped.front().offset == 0
                                             && part.begin == out.wiped.front().offset + out.wiped.front().length,
                                         0, runMost);
                if (last < picture && out.sound.size() > sound)
                    out.sound.push_back({last, picture - last});
                if (!out.wiped.empty() && part.begin == out.wiped.back().offset + out.wiped.back().length)
                    NoteSoundLeftOut(&out, sound, units, part.begin, picture);
            } else if (part.begin != region.begin && r.sound == SoundKind::Aac && !part.cut && partEnd == part.end
                     && !out.wiped.empty()) {
                // Zeros inside the last run of a camera that stores each
                // chunk of sound after its pictures leave no picture after
                // them: the rest of a picture they went through, then that
                // chunk's frames up to the end of the media data, the end of
                // its last frame. They are taken back from there as from a
                // picture (as many as the longest chunk of the recording's
                // own, or the sample's, holds), and follow the sound before
                // the zeros where these took none of it.
                uint64_t own = 0;
                for (size_t i = 0, run = 0; i < out.sound.size(); ++i) {
                    run = i > 0 && out.sound[i].offset == out.sound[i - 1].offset + out.sound[i - 1].length ? run + 1
                                                                                                         : 1;
                    own = std::max<uint64_t>(own, run);
                }
                // (The encoder's last frame, of a few bytes, may end it.)
                const uint64_t last = out.sound.size() > sound ? partEnd // (the walk found its sound)
                                      : EncoderLastFrameBefore(f, part.begin, partEnd, r);
                FramesBeforeFirstPicture(f, part.begin, last, r, &out.sound, sound, false,
                                         std::max<uint64_t>(own, r.soundRunMost));
                if (last < partEnd && out.sound.size() > sound)
                    out.sound.push_back({last, partEnd - last});
                if (out.sound.size() > sound && !WipedInsideLastRun(f, out, r, out.wiped.back(), sound))
                    out.soundTimeEstimatedAfter = out.wiped.back().offset;
            } else if (pcm && part.begin != region.begin && !part.cut && partEnd == part.end && !out.wiped.empty()
                       && part.begin == out.wiped.back().offset + out.wiped.back().length
                       && out.nalUnits.size() == units && out.sound.size() == sound && sound > 0) {
                // Zeros that took a camera's last pictures and the start of
                // the chunk of PCM stored after them leave no picture after
                // them: what follows up to the end of the media data is the
                // rest of that chunk, plain samples (whole sample frames
                // back from that end), kept as sound after the sound before
                // the zeros. (Where its time cannot be told, it follows that
                // sound at once: the status says it plays early.)
                FoundPiece rest = PcmRestOfLastChunk(f, out, r, part.begin, partEnd);
                if (rest.length > 0) {
                    // Zeros that began inside that chunk (its first bytes,
                    // after the last picture, the sound before them) took
                    // sound alone: all of them play as its silence. Else,
                    // where the pictures tell how much of the chunk the
                    // stretch took, that much of its zeros (whole sample
                    // frames up to the rest) does. The rest keeps its time.
                    uint64_t taken = PcmTakenInsideLastChunk(out, r, sound, out.wiped.back(), rest);
                    restInSound = taken != ~uint64_t(0);
                    if (!restInSound)
                        taken = PcmTakenOfLastChunk(f, out, r, sound, out.wiped.back(), rest);
                    if (taken != ~uint64_t(0)) {
                        rest.offset -= taken;
                        rest.length += taken;
                        out.pcmRestTimed = {out.wiped.back().offset, taken};
                        out.pcmRestEstimated = !restInSound;
                    }
                    out.sound.push_back(rest);
                    if (!out.unread.empty() && out.unread.back().offset == part.begin)
                        out.unread.pop_back(); // (not left out)
                }
            }
            // (Zeros inside the last chunk of sound took no picture.)
            if (part.begin != region.begin && !part.cut && partEnd == part.end && out.nalUnits.size() == units
                && !restInSound)
                endStretch(sound, out.sound.size() > sound ? out.sound[sound].offset : partEnd, false);
        }
        // Zeros that run on to the end of the media data.
        if (!region.cut && from >= region.end && region.end <= f.size() && !runs.empty())
            endStretch(out.sound.size(), region.end, true);
    }
    const auto timecode = std::find_if(r.otherTracks.begin(), r.otherTracks.end(),
                                       [](const OtherTrack& t) { return t.timecode && t.timecodeSize > 0; });
    const std::vector<MediaRegion> regions = RegionsToWalk(f);
    if (timecode != r.otherTracks.end() && !regions.empty() && !out.nalUnits.empty() && !(stop && *stop)) {
        // Where the first picture or sound frame begins, and the last ends.
        uint64_t first = out.nalUnits.front().offset, last = out.nalUnits.back().offset + out.nalUnits.back().length;
        if (!out.sound.empty()) {
            first = std::min(first, out.sound.front().offset);
            last = std::max(last, out.sound.back().offset + out.sound.back().length);
        }
        const uint64_t size = timecode->timecodeSize;
        const MediaRegion& head = regions.front();
        const MediaRegion& tail = regions.back();
        if (timecode->timecodeFirst && first == head.begin + size && first <= f.size())
            out.timecode = {head.begin, size};
        else if (timecode->timecodeLast && !tail.cut && tail.end <= f.size() && last + size == tail.end)
            out.timecode = {last, size};
    }
    return out;
}

} // namespace video_engine
