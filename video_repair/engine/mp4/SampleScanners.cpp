#include "video_repair/engine/mp4/SampleScanners.h"

#include "video_repair/engine/mp4/ReferenceExtract.h"
#include "video_repair/engine/mp4/StreamMux.h"
#include "video_repair/engine/mp4/UnitIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace video_engine {

namespace {

// Polls the stop flag every few thousand steps of a walk.
class StopPoll {
public:
    explicit StopPoll(const std::atomic<bool>* stop) : m_stop(stop) {}
    bool operator()() { return (++m_steps & 0xfff) == 0 && m_stop && *m_stop; }

private:
    const std::atomic<bool>* m_stop;
    uint64_t m_steps = 0;
};

// The damaged file as the scanners read it, from memory or in windows: a
// byte anywhere (0 past the end), a few bytes at a time, and searches
// through pieces that any window holds. A file in memory is read straight
// from its bytes (the walks read most bytes one at a time, several times).
class Bytes {
public:
    explicit Bytes(WindowedSource& source) : m_s(source)
    {
        if (dynamic_cast<MemoryWindowSource*>(&source))
            m_all = source.window(0, source.size());
    }
    WindowedSource& source() const { return m_s; }
    unsigned char operator[](uint64_t p) const
    {
        if (m_all.data)
            return p < m_all.size ? m_all.data[p] : 0;
        const ByteView w = m_s.window(p, 1);
        return w.size == 1 ? w.data[0] : 0;
    }
    uint32_t be32(uint64_t p) const
    {
        if (m_all.data)
            return m_all.be32(p);
        const ByteView w = m_s.window(p, 4);
        return w.size == 4 ? w.be32(0) : 0;
    }
    bool matches(uint64_t p, const char* tag) const
    {
        const unsigned char* b = at(p, 4);
        return b && std::memcmp(b, tag, 4) == 0;
    }
    // The len bytes at p, valid until the next read; null when they cannot be read.
    const unsigned char* at(uint64_t p, uint64_t len) const
    {
        if (m_all.data)
            return m_all.has(p, len) ? m_all.data + p : nullptr;
        const ByteView w = m_s.window(p, len);
        return w.size == len ? w.data : nullptr;
    }
    // The first place in [p, end) that holds b, or end.
    uint64_t find(uint64_t p, uint64_t end, unsigned char b) const
    {
        if (m_all.data && p < end && end <= m_all.size) {
            const void* hit = std::memchr(m_all.data + p, b, size_t(end - p));
            return hit ? uint64_t(static_cast<const unsigned char*>(hit) - m_all.data) : end;
        }
        const uint64_t kPiece = 4096; // the smallest window
        while (p < end) {
            const uint64_t n = std::min(end - p, kPiece);
            const ByteView w = m_s.window(p, n);
            if (w.size != n)
                return end;
            if (const void* hit = std::memchr(w.data, b, size_t(n)))
                return p + uint64_t(static_cast<const unsigned char*>(hit) - w.data);
            p += n;
        }
        return end;
    }

private:
    WindowedSource& m_s;
    ByteView m_all; // the whole file, when it is in memory
};

// The next place at or after p inside [p, end) where the bytes begin with b0 b1.
uint64_t FindPair(const Bytes& f, uint64_t p, uint64_t end, unsigned char b0, unsigned char b1)
{
    while (p + 1 < end) {
        p = f.find(p, end - 1, b0);
        if (p >= end - 1)
            return end;
        if (f[p + 1] == b1)
            return p;
        ++p;
    }
    return end;
}

// A gap between frames is sound unless it is all zeros (padding); PCM
// sound is whatever lies there, silence too.
void AddSound(const Bytes& f, std::vector<IndexedPiece>* out, uint64_t s, uint64_t e, bool pcm = false)
{
    uint64_t p = s;
    while (!pcm && p < e && f[p] == 0)
        ++p;
    if (p < e)
        out->push_back({false, s, e - s});
}

// The regions to scan: the media data, or what follows the leading boxes.
std::vector<MediaRegion> Regions(const Bytes& f)
{
    return FindMediaRegions(f.source());
}

// MPEG-4 Visual headers that open a picture's sample: visual object
// sequence, visual object, video object layer, group of pictures.
bool IsMpeg4Header(const Bytes& f, uint64_t p, uint64_t end)
{
    if (p + 4 > end || f[p] != 0 || f[p + 1] != 0 || f[p + 2] != 1)
        return false;
    const unsigned char c = f[p + 3];
    return c == 0xB0 || c == 0xB3 || c == 0xB5 || c <= 0x2F;
}

bool IsPictureStart(const Bytes& f, uint64_t p, uint64_t end, bool h263)
{
    if (p + 4 > end || f[p] != 0 || f[p + 1] != 0)
        return false;
    if (f[p + 2] == 1 && f[p + 3] == 0xB6)
        return true;                                                      // MPEG-4 VOP
    return h263 && f[p + 2] >= 0x80 && f[p + 2] <= 0x83 && f[p + 3] != 0; // H.263 picture
}

// AMR-NB frame sizes (header included) by frame type; 0: none.
const uint64_t kAmrSize[16] = {13, 14, 16, 18, 20, 21, 27, 32, 6, 0, 0, 0, 0, 0, 0, 1};

// Where the AMR frames that end exactly at e begin, when at least two do.
uint64_t AmrRunStart(const Bytes& f, uint64_t s, uint64_t e)
{
    uint64_t best = e;
    for (int ft = 0; ft < 9; ++ft) {
        const uint64_t size = kAmrSize[ft];
        uint64_t q = e;
        int frames = 0;
        while (q >= s + size && f[q - size] == ((ft << 3) | 4)) {
            q -= size;
            ++frames;
        }
        if (frames >= 2 && q < best)
            best = q;
    }
    return best;
}

// The pictures of each media region by their start codes. close(s, e, last,
// out) writes the picture that begins at s and the sound after it, up to e
// (the next picture's first header, or the end of whole media data when
// last); lead(b, e, out) the sound before the region's first picture. A
// picture begins at the first header before it no more than headerSpan
// bytes away (sound between pictures may hold what looks like a header);
// starts(p, end) says whether a picture's start code is at p.
//
// With stepOverZeros, a run of kZeroRun zero bytes or more (a wiped stretch)
// ends the picture it cuts, which is left out, and the walk goes on behind
// it: hole(from, zerosEnd, begins, end, out) is called at the first picture
// after the zeros (from: where the picture they cut began; end: the
// region's), and the pictures go on from it; zeros at the region's end end
// it as a cut does, and zeros before its first picture are a lost start
// (lead).
//
// cutLast(s, e, out), where the media data was cut, writes what it can of
// the last picture, begun at s, and of the sound after it up to the cut
// (e); by default nothing (where the picture ends is not known).
const uint64_t kZeroRun = 4096;

struct NoCutLast {
    void operator()(uint64_t, uint64_t, std::vector<IndexedPiece>*) const {}
};

template <typename Starts, typename Close, typename Lead, typename Hole, typename CutLast = NoCutLast>
std::vector<IndexedPiece> WalkPictures(const Bytes& f, const std::atomic<bool>* stop, uint64_t headerSpan,
                                       Starts starts, Close close, Lead lead, bool stepOverZeros, Hole hole,
                                       CutLast cutLast = CutLast())
{
    std::vector<IndexedPiece> out;
    StopPoll stopped(stop);
    std::vector<uint64_t> headers; // those since the last picture, bounded
    for (const MediaRegion& r : Regions(f)) {
        const uint64_t none = ~uint64_t(0);
        uint64_t start = none;
        uint64_t brokenFrom = none, zerosEnd = none; // the last wiped stretch, until a picture follows it
        bool picture = false;                        // one was found in the region
        headers.clear();
        for (uint64_t p = r.begin; p < r.end;) {
            if (stopped())
                return out;
            p = FindPair(f, p, r.end, 0, 0);
            if (p >= r.end)
                break;
            if (p + 2 < r.end && f[p + 2] == 0) {
                // Three zeros or more: a start code begins with the run's last two.
                uint64_t q = p + 3;
                while (q < r.end && f[q] == 0)
                    ++q;
                if (stepOverZeros && q - p >= kZeroRun) {
                    if (zerosEnd == none)
                        brokenFrom = start;
                    zerosEnd = q;
                    start = none;
                    headers.clear();
                    p = q;
                    continue;
                }
                p = q - 2;
            }
            if (IsMpeg4Header(f, p, r.end)) {
                if (headers.size() < 64)
                    headers.push_back(p);
                else
                    headers.back() = p;
                p += 4;
                continue;
            }
            if (!starts(p, r.end)) {
                ++p;
                continue;
            }
            uint64_t begins = p;
            for (const uint64_t h : headers)
                if (p - h <= headerSpan) {
                    begins = h;
                    break;
                }
            headers.clear();
            if (start != none)
                close(start, begins, false, &out);
            else if (zerosEnd != none && picture)
                hole(brokenFrom, zerosEnd, begins, r.end, &out);
            else
                lead(r.begin, begins, &out); // (zeros before the first picture: a lost start)
            zerosEnd = none;
            picture = true;
            start = begins;
            p += 4;
        }
        // The last picture runs to the end of whole media data.
        if (start != none && !r.cut)
            close(start, r.end, true, &out);
        else if (start != none)
            cutLast(start, r.end, &out);
    }
    return out;
}

} // namespace

static std::vector<IndexedPiece> ScanMpeg4VideoSamples(const Bytes& f, const std::atomic<bool>* stop)
{
    // A picture runs to the next one, less the AMR frames before it.
    const auto close = [&f](uint64_t s, uint64_t e, bool, std::vector<IndexedPiece>* out) {
        const uint64_t sound = AmrRunStart(f, s + 4, e);
        out->push_back({true, s, sound - s});
        AddSound(f, out, sound, e);
    };
    return WalkPictures(
        f, stop, ~uint64_t(0), [&f](uint64_t p, uint64_t end) { return IsPictureStart(f, p, end, true); }, close,
        [](uint64_t, uint64_t, std::vector<IndexedPiece>*) {}, false,
        [](uint64_t, uint64_t, uint64_t, uint64_t, std::vector<IndexedPiece>*) {});
}

namespace {

// Pictures with AAC sound between them: the bytes after each picture are
// split into AAC frames at the frame shapes the sample showed, and the
// picture ends where the first run of whole frames up to the next picture
// begins.
template <typename Starts, typename Key>
std::vector<IndexedPiece> IndexPicturesWithAac(const Bytes& f, const ReferenceProfile& ref,
                                               const std::atomic<bool>* stop, Starts starts, Key key)
{
    const uint64_t shortest = std::max<uint64_t>(1, ref.minSoundFrame / 2);
    // A picture is at least half the sample's smallest (and holds its start code).
    const uint64_t smallest = std::max<uint64_t>(5, ref.minPictureSize / 2);
    // A frame of the sample's shapes; after a picture also of a gain most of
    // its frames show (a silent frame, such as the encoder's first, is taken
    // only before the first picture: picture data often looks like one).
    const auto shaped = [&](uint64_t c, bool afterPicture) {
        int gain = -1;
        const unsigned char* head = f.at(c, 4);
        if (!head || !ref.aacShapes.contains(AacShapeKey(head, &gain)))
            return false;
        if (afterPicture)
            return gain < 0 || (gain + 32 >= ref.aacGainLow && gain <= ref.aacGainHigh + 32);
        return gain < 0 || (gain + 16 >= ref.aacGainMin && gain <= ref.aacGainMax + 16);
    };
    // The frame before e closes with the end element (three 1 bits) and
    // fewer than 8 bits of zeros.
    const auto endElementBefore = [&](uint64_t e) {
        const uint32_t tail = uint32_t(f[e - 2]) << 8 | f[e - 1];
        if ((tail & 0xff) == 0)
            return false;
        return ((tail >> __builtin_ctz(tail)) & 7) == 7;
    };
    // The encoder's frames stay near the sizes the sample showed.
    const uint64_t longest = ref.maxSoundFrame > 0 ? uint64_t(ref.maxSoundFrame) * 2 : 768u * 8 + 64;
    // The sound after one picture is looked for in its last few hundred frames,
    // at no more than a few dozen places that look like a frame start.
    const uint64_t reach = 256 * longest;
    const int kTries = 64;
    // The AAC frames of [c, e) when they split at the sample's frame shapes
    // into frames no longer than the sample's, the last closed (tails: the
    // frame starts up to e, when they were looked for before).
    const auto frames = [&](uint64_t c, uint64_t e, bool last, std::vector<FoundPiece>* found,
                            const AacTailSplits* tails = nullptr) {
        ExtractedStreams split;
        if (tails)
            tails->Split(c, false, last, &split);
        else
            SplitAacFrames(f.source(), c, e, ref, false, last, &split);
        if (split.droppedSoundFrames != 0 || split.sound.empty())
            return false;
        for (const FoundPiece& p : split.sound)
            if (p.length > longest)
                return false;
        found->swap(split.sound);
        return true;
    };
    const size_t noPiece = ~size_t(0);
    size_t lastPicture = noPiece, lastSound = noPiece; // of the region, in out
    int64_t soundKept = 0;                             // the frames of the region
    const auto addFrames = [&](const std::vector<FoundPiece>& found, std::vector<IndexedPiece>* out) {
        for (const FoundPiece& p : found) {
            lastSound = out->size();
            out->push_back({false, p.offset, p.length});
            ++soundKept;
        }
    };
    // A picture ends where the first run of AAC frames that reaches e begins
    // (the sample's shapes at its start, whole frames up to e) after a last
    // byte the sample's pictures end with; failing that, where the first run
    // begins; without one the gap is all picture.
    // With the sample's interleaving known, the number of frames between a
    // picture and the next follows from the pictures before: the picture
    // ends where that many frames of the sizes the sample's frames mostly
    // have run up to the next one (the end of a picture holds what looks
    // like a frame start, more so where it is split into video packets).
    const bool counted = ref.soundTimeline && ref.timelineSoundStep > 0 && ref.timelineVideoStep > 0
                         && ref.aacSamplingIndex >= 0 && ref.minSoundFrame > 0;
    int64_t pictures = 0; // those of the region closed so far, the one closing counted
    uint64_t regionBegin = 0;
    // The shift of this recording's interleaving. The sample's holds where
    // both recordings start their pictures at the same time after their
    // sound; one cut from another second starts them later or sooner, which
    // the frames before the first picture tell.
    int64_t shiftLow = ref.timelineShift, shiftHigh = ref.timelineShiftHigh;
    // Only where the region begins with its first picture or the sound before
    // it (a lost start leaves the count unknown).
    bool clean = false;
    // The frames stored between the picture with the index and the one
    // before, at a shift of the sample's interleaving.
    const auto storedBefore = [&](int64_t picture, int64_t at) {
        const int64_t limit = picture * ref.timelineVideoStep + at;
        return picture < 0 || limit <= 0 ? int64_t(0) : (limit - 1) / ref.timelineSoundStep + 1;
    };
    const auto framesAfter = [&](int64_t picture, int64_t at) {
        return storedBefore(picture, at) - storedBefore(picture - 1, at);
    };
    // The shifts from shiftLow to shiftHigh split where the frames after a
    // picture change in number: the first shift of each piece, in order.
    const auto pieces = [&](int64_t picture) {
        std::vector<int64_t> at{shiftLow};
        const int64_t S = ref.timelineSoundStep;
        for (const int64_t p : {picture, picture - 1}) {
            // Where p * V + at - 1 reaches a multiple of S.
            const int64_t base = p * ref.timelineVideoStep - 1, from = base + shiftLow;
            for (int64_t m = (from >= 0 ? from / S : -((-from + S - 1) / S)) + 1;
                 m * S - base <= shiftHigh && at.size() < 8; ++m)
                if (m * S - base > shiftLow)
                    at.push_back(m * S - base);
        }
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        return at;
    };
    // A shift of each number of frames after the picture, the fewest first.
    const auto shiftsOf = [&](int64_t picture) {
        std::vector<std::pair<int64_t, int64_t>> byCount; // frames, a shift
        for (const int64_t at : pieces(picture)) {
            const int64_t n = framesAfter(picture, at);
            if (std::none_of(byCount.begin(), byCount.end(), [&](const auto& c) { return c.first == n; }))
                byCount.push_back({n, at});
        }
        std::sort(byCount.begin(), byCount.end());
        return byCount;
    };
    // Where the recording's interleaving is not the sample's (its first
    // picture stored after another number of frames), its shift is learned
    // from its own pictures: the shifts left are those that put as many
    // frames after each picture as were found there.
    bool learning = false;
    int64_t preferred = 0; // while learning: the shift tried first (the first picture beside the k-th frame)
    const auto preferredFrames = [&](int64_t picture) {
        return framesAfter(picture, std::min(std::max(preferred, shiftLow), shiftHigh));
    };
    const auto narrow = [&](int64_t picture, int64_t frames) {
        if (!learning)
            return;
        const std::vector<int64_t> at = pieces(picture);
        int64_t low = INT64_MAX, high = INT64_MIN;
        for (size_t i = 0; i < at.size(); ++i)
            if (framesAfter(picture, at[i]) == frames) {
                low = std::min(low, at[i]);
                high = std::max(high, i + 1 < at.size() ? at[i + 1] - 1 : shiftHigh);
            }
        if (low <= high)
            shiftLow = low, shiftHigh = high;
    };
    // After a wiped stretch, until a key picture: the pictures are left out
    // (they need what the stretch held), their time kept by the one before.
    bool waiting = false;
    const auto keep = [&](uint64_t s, uint64_t e, const std::vector<FoundPiece>& found,
                          std::vector<IndexedPiece>* out) {
        waiting = waiting && !key(s, e);
        if (!waiting) {
            lastPicture = out->size();
            out->push_back({true, s, e - s});
        } else if (lastPicture != noPiece) {
            ++(*out)[lastPicture].lostAfter;
        }
        addFrames(found, out);
    };
    // Where the picture [s, e) ends when k frames follow it, and the cost of
    // those frames (1 or more: none fit).
    const auto endWithFrames = [&](uint64_t s, uint64_t e, int64_t k, double* bestCost,
                                   std::vector<FoundPiece>* found) {
        uint64_t best = e;
        *bestCost = 1;
        if (k < 1 || k > 16)
            return best;
        const uint64_t least = uint64_t(k) * std::max<uint64_t>(1, ref.minSoundFrame / 2);
        const uint64_t most = uint64_t(k) * longest;
        if (e < s + smallest + least)
            return best;
        int tries = 0; // places that look like a frame start, a few dozen at most
        for (uint64_t c = std::max(s + smallest, e > most ? e - most : 0); c + least <= e && tries < kTries; ++c) {
            if (stop && *stop)
                return e;
            const unsigned char* head = f.at(c, std::min<uint64_t>(64, e - c));
            if (!head)
                continue;
            const bool shape = shaped(c, true);
            if (!shape && !AacFrameSyntaxFits(ref, head, std::min<uint64_t>(64, e - c)))
                continue;
            ++tries;
            std::vector<FoundPiece> pieces;
            double cost = SplitAacFramesCounted(f.source(), c, e, ref, uint32_t(k), &pieces);
            if (cost >= 1)
                continue;
            // A start of the sample's shapes after a byte its pictures end with, first.
            cost += (shape ? 0 : 0.3) + (ref.pictureLastBytes[f[c - 1]] ? 0 : 0.2);
            if (cost < *bestCost) {
                *bestCost = cost;
                best = c;
                if (found)
                    found->swap(pieces);
            }
        }
        return best;
    };
    // Where the sample leaves the count of frames between [s, e) open (the
    // two shifts), the one whose frames fit better: where they end (e when
    // neither fits), and the frames in found.
    const auto betterOfShifts = [&](uint64_t s, uint64_t e, std::vector<FoundPiece>* found) {
        uint64_t best = e;
        double bestCost = 1;
        if (learning) {
            // The count at the shift tried first, where its frames fit.
            std::vector<FoundPiece> pieces;
            const uint64_t end = endWithFrames(s, e, preferredFrames(pictures), &bestCost, &pieces);
            if (end < e) {
                found->swap(pieces);
                return end;
            }
            bestCost = 1;
        }
        for (const auto& [frames, at] : shiftsOf(pictures)) {
            (void)at;
            double cost = 1;
            std::vector<FoundPiece> pieces;
            const uint64_t end = endWithFrames(s, e, frames, &cost, &pieces);
            if (end < e && cost < bestCost) {
                bestCost = cost;
                best = end;
                found->swap(pieces);
            }
        }
        return best;
    };
    // After the last picture the sound may end sooner or outlast the
    // pictures by a few frames: the count whose frames fit best is taken.
    bool lastFrameSeen = false; // the encoder's last frame, a few bytes, before the last pictures
    const auto countedEnd = [&](uint64_t s, uint64_t e, bool last, std::vector<FoundPiece>* found) {
        const int64_t k = shiftsOf(pictures).back().first;
        uint64_t best = e;
        double bestCost = 1;
        if (!last) {
            best = betterOfShifts(s, e, found);
            if (best < e)
                return best;
        }
        for (int64_t n = 1; last && n <= k + 3; ++n) {
            double cost = 1;
            std::vector<FoundPiece> pieces;
            const uint64_t at = endWithFrames(s, e, n, &cost, &pieces);
            if (at < e && cost < bestCost) {
                bestCost = cost;
                best = at;
                found->swap(pieces);
            }
        }
        if (best < e || !endElementBefore(e))
            return best;
        // The encoder's last frame is often a few bytes only, shorter than
        // any the walk takes for a frame: it may close the media data, after
        // the picture or after the frames that follow it; where the sound
        // ends before the pictures, it is stored between two of the last
        // pictures (once: no sound follows it).
        for (uint64_t t = e - 1; t + shortest > e && t >= s + smallest + 1; --t) {
            const unsigned char* head = f.at(t, e - t);
            if (!head || !(shaped(t, false) || AacFrameSyntaxFits(ref, head, e - t)))
                continue;
            // (After a last byte the sample's pictures never showed, a frame
            // of silence whose syntax ends exactly before the next picture.)
            const bool silence = AacFrameSyntaxLength(ref, head, e - t) == e - t;
            if ((ref.pictureLastBytes[f[t - 1]] || silence) && bestCost > 0.5) {
                bestCost = 0.5;
                best = t;
                found->assign(1, FoundPiece{t, e - t});
            }
            for (int64_t n = 1; n <= k + 2; ++n) {
                double cost = 1;
                std::vector<FoundPiece> pieces;
                const uint64_t at = endWithFrames(s, t, n, &cost, &pieces);
                if (at < t && cost < bestCost) {
                    bestCost = cost;
                    best = at;
                    pieces.push_back({t, e - t});
                    found->swap(pieces);
                }
            }
        }
        lastFrameSeen = lastFrameSeen || best < e;
        return best;
    };
    const auto close = [&](uint64_t s, uint64_t e, bool last, std::vector<IndexedPiece>* out) {
        std::vector<FoundPiece> found, first;
        ++pictures;
        // After the encoder's last frame the pictures run on alone.
        if (lastFrameSeen) {
            keep(s, e, found, out);
            return;
        }
        if (counted && clean) {
            // No frame between this picture and the next at either shift
            // (sound of fewer frames a second than pictures): it runs to
            // the next one.
            if (!last && shiftsOf(pictures).back().first == 0) {
                keep(s, e, found, out);
                return;
            }
            const uint64_t at = countedEnd(s, e, last, &found);
            if (at < e) {
                narrow(pictures, int64_t(found.size()));
                keep(s, at, found, out);
                return;
            }
            found.clear();
        }
        uint64_t at = e, firstAt = e;
        // Sound before the next picture closes with an end element.
        const bool sound = last || endElementBefore(e);
        int tries = 0;
        std::unique_ptr<AacTailSplits> tails; // the frame starts from the first place tried up to e
        for (uint64_t c = std::max(s + smallest, e > reach ? e - reach : 0);
             sound && tries < kTries && c + shortest <= e && c + 4 <= e; ++c) {
            if (!shaped(c, true))
                continue;
            if (stop && *stop)
                break;
            ++tries;
            if (!tails)
                tails = std::make_unique<AacTailSplits>(f.source(), c, e, ref);
            if (!frames(c, e, last, &found, tails.get()))
                continue;
            if (ref.pictureLastBytes[f[c - 1]]) {
                at = c;
                break;
            }
            if (first.empty()) {
                first.swap(found);
                firstAt = c;
            }
            found.clear();
        }
        if (at == e && !first.empty()) {
            at = firstAt;
            found.swap(first);
        }
        // Else the encoder's last frame alone, a few bytes before the next
        // picture (or the end), after a byte the sample's pictures end with.
        for (uint64_t t = e - 1; at == e && sound && !lastFrameSeen && t + shortest > e && t >= s + smallest + 1; --t) {
            const unsigned char* head = f.at(t, e - t);
            if (head && ref.pictureLastBytes[f[t - 1]] && (shaped(t, false) || AacFrameSyntaxFits(ref, head, e - t))) {
                at = t;
                found.assign(1, FoundPiece{t, e - t});
                lastFrameSeen = true;
            }
        }
        if (counted && clean)
            narrow(pictures, int64_t(found.size()));
        keep(s, at, found, out);
    };
    // Sound before the first picture begins at the media data's first byte.
    const auto lead = [&](uint64_t b, uint64_t e, std::vector<IndexedPiece>* out) {
        std::vector<FoundPiece> found;
        pictures = 0;
        regionBegin = b;
        lastPicture = lastSound = noPiece;
        soundKept = 0;
        waiting = false;
        clean = b == e;
        if (b + 4 <= e && e - b >= shortest && e - b <= reach && endElementBefore(e) && shaped(b, false)
            && frames(b, e, false, &found)) {
            addFrames(found, out);
            clean = true;
        }
        shiftLow = ref.timelineShift;
        shiftHigh = ref.timelineShiftHigh;
        learning = false;
        if (counted && clean && !found.empty()) {
            // k frames before the first picture: (k - 1) * S < shift <= k * S.
            // The sample's range where it agrees; else every shift that
            // stores k frames before it, narrowed by the frames found after
            // each picture (a recording cut from other seconds starts its
            // pictures at another time against its sound).
            const int64_t k = int64_t(found.size()), S = ref.timelineSoundStep;
            const int64_t low = std::max((k - 1) * S + 1, ref.timelineShift);
            const int64_t high = std::min(k * S, ref.timelineShiftHigh);
            learning = low > high;
            preferred = k * S;
            shiftLow = low <= high ? low : (k - 1) * S + 1;
            shiftHigh = low <= high ? high : k * S;
        }
    };
    // The headers before a picture span what the sample's span, and a little more.
    const uint64_t headerSpan = uint64_t(ref.pictureHeaderSpan) + 8;
    // A wiped stretch took the pictures and sound that lay from the picture
    // it cut (from) to the first picture after it (begins): about as many
    // pictures as those bytes hold at the recording's mean rate so far; with
    // the interleaving known, of the counts near that, the one by which the
    // frames between the pictures after it fit best (the nearer of two as
    // good). The sound frames it took: those stored before that picture
    // less those kept (by the interleaving, else at the pictures' time).
    // Their time is kept by the picture and the frame before, so that what
    // follows stays where it was; the frames between the zeros and that
    // picture are taken where the interleaving counts them.
    const auto hole = [&](uint64_t from, uint64_t zerosEnd, uint64_t begins, uint64_t end,
                          std::vector<IndexedPiece>* out) {
        waiting = true;
        if (from == ~uint64_t(0) || from <= regionBegin || pictures <= 0 || begins <= from) {
            clean = false; // the count is lost
            return;
        }
        const double perPicture = double(from - regionBegin) / double(pictures);
        int64_t lost = std::max<int64_t>(1, std::llround(double(begins - from) / perPicture));
        if (counted && clean) {
            // Where the next pictures begin (up to 48, before any other stretch).
            std::vector<uint64_t> next{begins};
            uint64_t header = ~uint64_t(0);
            for (uint64_t p = begins + 4; next.size() < 49 && p < end && !(stop && *stop);) {
                p = FindPair(f, p, end, 0, 0);
                if (p >= end)
                    break;
                uint64_t q = p;
                while (q < end && q - p < kZeroRun && f[q] == 0)
                    ++q;
                if (q - p >= kZeroRun)
                    break;
                if (q - p > 2) {
                    p = q - 2;
                    continue;
                }
                if (IsMpeg4Header(f, p, end)) {
                    if (header == ~uint64_t(0))
                        header = p;
                } else if (starts(p, end)) {
                    next.push_back(header != ~uint64_t(0) && p - header <= headerSpan ? header : p);
                    header = ~uint64_t(0);
                }
                p += 2;
            }
            if (next.size() >= 9) {
                const int64_t estimate = lost;
                double least = 1e300;
                for (int64_t d = 0; d <= 12; ++d)
                    for (const int64_t sign : {1, -1}) {
                        const int64_t n = estimate + sign * d;
                        if (n < 1 || (d == 0 && sign < 0))
                            continue;
                        double best = 1e300;
                        for (const int64_t at : {shiftLow, shiftHigh}) {
                            double sum = 0;
                            for (size_t i = 0; i + 1 < next.size(); ++i) {
                                double cost = 1;
                                endWithFrames(next[i], next[i + 1], framesAfter(pictures + n + int64_t(i) + 1, at),
                                              &cost, nullptr);
                                sum += cost;
                            }
                            best = std::min(best, sum);
                        }
                        if (best < least - 1e-9) {
                            least = best;
                            lost = n;
                        }
                    }
            }
        }
        if (lastPicture != noPiece)
            (*out)[lastPicture].lostAfter += uint32_t(std::min<int64_t>(lost, 1 << 24));
        pictures += lost; // the index of the picture at begins
        std::vector<FoundPiece> found;
        int64_t soundLost = 0;
        if (counted && clean) {
            const uint64_t s = zerosEnd > smallest ? zerosEnd - smallest : 0;
            if (betterOfShifts(s, begins, &found) == begins)
                found.clear();
            soundLost = storedBefore(pictures, (shiftLow + shiftHigh) / 2) - soundKept - int64_t(found.size());
        } else if (ref.timelineVideoStep > 0 && ref.timelineSoundStep > 0) {
            soundLost = std::llround(double(lost) * double(ref.timelineVideoStep) / double(ref.timelineSoundStep));
        } else {
            const FrameRate rate = SampleFrameRate(ref);
            if (rate.num > 0 && ref.sampleRate > 0)
                soundLost = std::llround(double(lost) * rate.den * ref.sampleRate / (double(rate.num) * 1024));
        }
        if (lastSound != noPiece && soundLost > 0)
            (*out)[lastSound].lostAfter += uint32_t(std::min<int64_t>(soundLost, 1 << 24));
        addFrames(found, out);
    };
    // The last picture before a cut that went through the sound after it:
    // where one place only may begin an AAC frame of the sample's, no
    // further from the cut than the frames the interleaving puts after the
    // picture (one when it is not known), and a byte the sample's pictures
    // end with lies before it, the picture ends there (the frame the cut
    // went through is left out, the whole ones before it kept); else it is
    // left out (a picture the cut went through, or where it ends is not
    // known).
    const auto cutLast = [&](uint64_t s, uint64_t e, std::vector<IndexedPiece>* out) {
        ++pictures;
        const int64_t k = counted && clean ? shiftsOf(pictures).back().first : 1;
        if (k < 1 || e < s + smallest + 4)
            return;
        const uint64_t most = uint64_t(k) * longest;
        uint64_t at = e;
        int candidates = 0;
        for (uint64_t c = std::max(s + smallest, e > most ? e - most : 0); c + 4 <= e && candidates < 2; ++c) {
            const unsigned char* head = f.at(c, std::min<uint64_t>(64, e - c));
            if (head && shaped(c, true) && AacFrameSyntaxFits(ref, head, std::min<uint64_t>(64, e - c))) {
                at = c;
                ++candidates;
            }
        }
        if (candidates != 1 || !ref.pictureLastBytes[f[at - 1]])
            return;
        ExtractedStreams split;
        SplitAacFrames(f.source(), at, e, ref, true, false, &split);
        std::vector<FoundPiece> found;
        if (split.droppedSoundFrames == 0 && int64_t(split.sound.size()) < k)
            found.swap(split.sound);
        keep(s, at, found, out);
    };
    return WalkPictures(f, stop, headerSpan, starts, close, lead, true, hole, cutLast);
}

} // namespace

static std::vector<IndexedPiece> ScanMpeg4VideoAacSamples(const Bytes& f, const ReferenceProfile& ref,
                                                          const std::atomic<bool>* stop)
{
    // Only MPEG-4 start codes open pictures here (AAC bytes often look like
    // an H.263 picture start). A key picture: its VOP (after the headers that open it) is intra coded.
    const auto key = [&f](uint64_t s, uint64_t e) {
        for (uint64_t p = s; p + 5 <= e && p < s + 256; ++p)
            if (f[p] == 0 && f[p + 1] == 0 && f[p + 2] == 1 && f[p + 3] == 0xB6)
                return (f[p + 4] >> 6) == 0;
        return false;
    };
    return IndexPicturesWithAac(
        f, ref, stop, [&f](uint64_t p, uint64_t end) { return IsPictureStart(f, p, end, false); }, key);
}

static std::vector<IndexedPiece> ScanH263AacSamples(const Bytes& f, const ReferenceProfile& ref,
                                                    const std::atomic<bool>* stop)
{
    // An H.263 picture start code (22 bits, byte-aligned: 00 00 80-83),
    // then the picture type's first two bits (1, 0) and the split-screen,
    // camera, freeze and source-format bits the sample's pictures show.
    const auto starts = [&f, &ref](uint64_t p, uint64_t end) {
        if (p + 5 > end || f[p] != 0 || f[p + 1] != 0 || f[p + 2] < 0x80 || f[p + 2] > 0x83)
            return false;
        return (f[p + 3] & 3) == 2 && ref.h263PictureTypes[f[p + 4] >> 2];
    };
    // A key picture is coded INTRA: the picture coding type bit of the
    // picture type (bit 9, after the source format), or with an extended
    // type (source format 7) the first three bits of its picture type code
    // (after the update flag and, when that is 1, the optional part).
    const auto key = [&f](uint64_t s, uint64_t e) {
        const auto bit = [&](uint64_t i) { return s + i / 8 < e ? (f[s + i / 8] >> (7 - i % 8)) & 1 : 1; };
        const auto bits = [&](uint64_t i, int n) {
            unsigned v = 0;
            for (int k = 0; k < n; ++k)
                v = v << 1 | unsigned(bit(i + uint64_t(k)));
            return v;
        };
        // Start code 22 bits, temporal reference 8, then the picture type.
        if (bits(35, 3) != 7)
            return bit(38) == 0;
        const uint64_t mpptype = 38 + 3 + (bits(38, 3) == 1 ? 18 : 0);
        return bits(mpptype, 3) == 0;
    };
    return IndexPicturesWithAac(f, ref, stop, starts, key);
}

static std::vector<IndexedPiece> ScanJpegFrames(const Bytes& f, const std::atomic<bool>* stop, bool pcm)
{
    std::vector<IndexedPiece> out;
    StopPoll stopped(stop);
    for (const MediaRegion& r : Regions(f)) {
        uint64_t gap = ~uint64_t(0);   // end of the last frame
        uint64_t cutAt = ~uint64_t(0); // where a frame begins that the cut left unfinished
        uint32_t opening = 0;          // the first four bytes of the last frame
        for (uint64_t p = r.begin; p + 4 <= r.end;) {
            if (stopped())
                return out;
            p = FindPair(f, p, r.end, 0xFF, 0xD8);
            if (p + 4 > r.end)
                break;
            const unsigned char m = f[p + 3];
            if (f[p + 2] != 0xFF || (m != 0xDB && m != 0xE0 && m != 0xE1 && m != 0xC4 && m != 0xFE)) {
                ++p;
                continue;
            }
            // Walk the marker segments to the scan, then the entropy data to
            // the end marker (a thumbnail inside APP1 is stepped over whole).
            uint64_t q = p + 2;
            uint64_t end = 0;
            bool runsOut = true; // the walk met the end of the data
            while (q + 4 <= r.end && f[q] == 0xFF) {
                const unsigned char marker = f[q + 1];
                if (marker == 0xFF) {
                    ++q;
                    continue;
                }
                const uint64_t len = uint64_t(f[q + 2]) << 8 | f[q + 3];
                if (len < 2 || q + 2 + len > r.end) {
                    runsOut = len >= 2;
                    break;
                }
                q += 2 + len;
                if (marker != 0xDA)
                    continue;
                // Entropy-coded data: FF 00 and the restart markers belong to it.
                runsOut = false;
                while (q + 1 < r.end) {
                    q = f.find(q, r.end - 1, 0xFF);
                    if (q >= r.end - 1) {
                        q = r.end;
                        break;
                    }
                    const unsigned char b = f[q + 1];
                    if (b == 0x00 || (b >= 0xD0 && b <= 0xD7) || b == 0xFF) {
                        q += b == 0xFF ? 1 : 2;
                        continue;
                    }
                    if (b == 0xD9)
                        end = q + 2;
                    break;
                }
                runsOut = end == 0 && q >= r.end - 1;
                break;
            }
            if (runsOut && q + 4 <= r.end && f[q] != 0xFF)
                runsOut = false; // the segments stopped at a byte that is no marker
            if (end == 0) {
                // No end: not a whole frame (a cut one, or a false start).
                if (runsOut && r.cut && gap != ~uint64_t(0) && cutAt == ~uint64_t(0) && f.be32(p) == opening)
                    cutAt = p;
                ++p;
                continue;
            }
            if (gap != ~uint64_t(0))
                AddSound(f, &out, gap, p, pcm);
            out.push_back({true, p, end - p});
            opening = f.be32(p);
            gap = end;
            cutAt = ~uint64_t(0);
            p = end;
        }
        // Sound after the last frame runs to the end of the media data when
        // that is whole; where it was cut, PCM sound runs to the frame the
        // cut left unfinished, or to the cut.
        if (gap != ~uint64_t(0) && (!r.cut || pcm))
            AddSound(f, &out, gap, r.cut && cutAt != ~uint64_t(0) ? cutAt : r.end, pcm);
    }
    return out;
}

static std::vector<IndexedPiece> ScanProResFrames(const Bytes& f, const std::atomic<bool>* stop, bool pcm)
{
    std::vector<IndexedPiece> out;
    StopPoll stopped(stop);
    for (const MediaRegion& r : Regions(f)) {
        uint64_t gap = ~uint64_t(0);
        uint64_t cutAt = ~uint64_t(0); // where a frame begins that runs past the cut
        for (uint64_t p = r.begin + 4; p + 4 <= r.end;) {
            if (stopped())
                return out;
            p = FindPair(f, p, r.end, 'i', 'c');
            if (p + 4 > r.end)
                break;
            const uint64_t start = p - 4;
            const uint64_t len = f.be32(start);
            // A frame holds at least its size and code and its header, and fits.
            if (!f.matches(p, "icpf") || len < 28 || len > r.end - start) {
                if (r.cut && cutAt == ~uint64_t(0) && gap != ~uint64_t(0) && f.matches(p, "icpf") && len >= 28)
                    cutAt = start;
                ++p;
                continue;
            }
            if (gap != ~uint64_t(0))
                AddSound(f, &out, gap, start, pcm);
            out.push_back({true, start, len});
            gap = start + len;
            cutAt = ~uint64_t(0);
            p = gap + 4;
        }
        if (gap != ~uint64_t(0) && (!r.cut || pcm))
            AddSound(f, &out, gap, r.cut && cutAt != ~uint64_t(0) ? cutAt : r.end, pcm);
    }
    return out;
}

static std::vector<IndexedPiece> ScanAvcAccessUnits(const Bytes& f, const std::atomic<bool>* stop)
{
    std::vector<IndexedPiece> out;
    StopPoll stopped(stop);
    const auto isAud = [&](uint64_t p, uint64_t end) { return p + 6 <= end && f.be32(p) == 2 && f[p + 4] == 0x09; };
    // The next delimiter at or after p: 00 00 00 02 09.
    const auto nextAud = [&](uint64_t p, uint64_t end) {
        for (uint64_t s = p + 3;;) {
            const uint64_t h = FindPair(f, s, end, 0x02, 0x09);
            if (h >= end)
                return end;
            if (isAud(h - 3, end))
                return h - 3;
            s = h + 1;
        }
    };
    const auto accepted = [&](uint64_t p, uint64_t end, uint64_t* n) {
        if (p + 5 > end || f[p] != 0)
            return false;
        *n = f.be32(p);
        if (*n == 0 || *n > end - p - 4)
            return false;
        const unsigned char h = f[p + 4];
        return h == 0x06 || h == 0x21 || h == 0x25 || h == 0x27 || h == 0x28 || h == 0x41 || h == 0x65 || h == 0x68
               || h == 0x67 || h == 0x01 || h == 0x61;
    };
    for (const MediaRegion& r : Regions(f)) {
        uint64_t sound = ~uint64_t(0);
        for (uint64_t p = r.begin; p < r.end;) {
            if (stopped())
                return out;
            const uint64_t q = nextAud(p, r.end);
            if (q >= r.end) {
                // A cut recording's last sound keeps what the cut left of it
                // (its whole frames: the movie's tables count no part of one).
                // The cut may have gone through the next delimiter: the
                // bytes of it that are left are no sound.
                uint64_t end = r.end;
                static const unsigned char aud[] = {0, 0, 0, 2, 9};
                for (uint64_t k = std::min<uint64_t>(5, r.cut && sound != ~uint64_t(0) ? r.end - sound : 0); k > 0;
                     --k) {
                    uint64_t i = 0;
                    while (i < k && f[r.end - k + i] == aud[i])
                        ++i;
                    if (i == k) {
                        end = r.end - k;
                        break;
                    }
                }
                if (sound != ~uint64_t(0) && (r.cut ? end > sound : end - sound > 100))
                    AddSound(f, &out, sound, end, r.cut);
                break;
            }
            if (sound != ~uint64_t(0) && q - sound > 100)
                AddSound(f, &out, sound, q);
            // The access unit: the delimiter and the units that follow it, none
            // of which runs past the next delimiter.
            const uint64_t limit = nextAud(q + 6, r.end);
            // The first picture of the media data may hold units before its
            // delimiter (an encoder's information): they are its own.
            uint64_t from = q;
            if (p == r.begin && q > p) {
                uint64_t v = p, len = 0;
                while (v < q && accepted(v, q, &len) && (f[v + 4] & 0x1f) == 6)
                    v += 4 + len;
                from = v == q ? p : q;
            }
            uint64_t u = q + 6;
            uint64_t n = 0;
            bool slice = false;
            while (u < limit && accepted(u, limit, &n)) {
                // After the picture's first slice only more slices of the same
                // picture follow (their first macroblock is not 0).
                const int type = f[u + 4] & 0x1f;
                const bool vcl = type == 1 || type == 5;
                if (slice && (!vcl || n < 2 || (f[u + 5] & 0x80)))
                    break;
                slice = slice || vcl;
                u += 4 + n;
            }
            if (!slice) {
                // A delimiter whose picture did not survive (its slice runs
                // past the end of a cut recording): no picture, and what
                // follows it up to the next delimiter is no sound.
                sound = ~uint64_t(0);
                p = u;
                continue;
            }
            out.push_back({true, from, u - from});
            sound = isAud(u, r.end) ? ~uint64_t(0) : u;
            p = u;
        }
    }
    return out;
}

std::vector<IndexedPiece> IndexMpeg4VideoSamples(WindowedSource& f, const std::atomic<bool>* stop)
{
    return ScanMpeg4VideoSamples(Bytes(f), stop);
}

std::vector<IndexedPiece> IndexMpeg4VideoAacSamples(WindowedSource& f, const ReferenceProfile& ref,
                                                    const std::atomic<bool>* stop)
{
    return ScanMpeg4VideoAacSamples(Bytes(f), ref, stop);
}

std::vector<IndexedPiece> IndexH263AacSamples(WindowedSource& f, const ReferenceProfile& ref,
                                              const std::atomic<bool>* stop)
{
    return ScanH263AacSamples(Bytes(f), ref, stop);
}

std::vector<IndexedPiece> IndexJpegFrames(WindowedSource& f, const std::atomic<bool>* stop, bool pcmSound)
{
    return ScanJpegFrames(Bytes(f), stop, pcmSound);
}

std::vector<IndexedPiece> IndexProResFrames(WindowedSource& f, const std::atomic<bool>* stop, bool pcmSound)
{
    return ScanProResFrames(Bytes(f), stop, pcmSound);
}

std::vector<IndexedPiece> IndexAvcAccessUnits(WindowedSource& f, const std::atomic<bool>* stop)
{
    return ScanAvcAccessUnits(Bytes(f), stop);
}

std::vector<IndexedPiece> IndexMpeg4VideoSamples(const ByteView& f, const std::atomic<bool>* stop)
{
    MemoryWindowSource source(f);
    return ScanMpeg4VideoSamples(Bytes(source), stop);
}

std::vector<IndexedPiece> IndexMpeg4VideoAacSamples(const ByteView& f, const ReferenceProfile& ref,
                                                    const std::atomic<bool>* stop)
{
    MemoryWindowSource source(f);
    return ScanMpeg4VideoAacSamples(Bytes(source), ref, stop);
}

std::vector<IndexedPiece> IndexH263AacSamples(const ByteView& f, const ReferenceProfile& ref,
                                              const std::atomic<bool>* stop)
{
    MemoryWindowSource source(f);
    return ScanH263AacSamples(Bytes(source), ref, stop);
}

std::vector<IndexedPiece> IndexJpegFrames(const ByteView& f, const std::atomic<bool>* stop, bool pcmSound)
{
    MemoryWindowSource source(f);
    return ScanJpegFrames(Bytes(source), stop, pcmSound);
}

std::vector<IndexedPiece> IndexProResFrames(const ByteView& f, const std::atomic<bool>* stop, bool pcmSound)
{
    MemoryWindowSource source(f);
    return ScanProResFrames(Bytes(source), stop, pcmSound);
}

std::vector<IndexedPiece> IndexAvcAccessUnits(const ByteView& f, const std::atomic<bool>* stop)
{
    MemoryWindowSource source(f);
    return ScanAvcAccessUnits(Bytes(source), stop);
}

QHash<uint64_t, uint32_t> LostTimesOf(const std::vector<IndexedPiece>& pieces)
{
    QHash<uint64_t, uint32_t> lost;
    for (const IndexedPiece& p : pieces)
        if (p.lostAfter > 0)
            lost.insert(p.offset, p.lostAfter);
    return lost;
}

QString IndexLineText(const IndexedPiece& piece)
{
    return UnitIndexLineText({piece.video ? UnitIndexEntry::Video : UnitIndexEntry::Sound, piece.offset, piece.length});
}

} // namespace video_engine
