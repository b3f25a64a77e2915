#include "video_repair/engine/mp4/StreamMux.h"

#include "video_repair/engine/mp4/Mp4Box.h"
#include "video_repair/engine/mp4/PictureOrder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <map>
#include <numeric>

namespace video_engine {

namespace {

using Block = MuxBlock;

// Whether an H.264 SEI unit (its n bytes read) holds a recovery point with
// a recovery frame count of 0: the picture after it is one that decoding
// may start at (an open group's I picture; those shown before it need the
// group before).
bool HoldsRecoveryPoint(const unsigned char* h, uint64_t n)
{
    uint64_t p = 1;
    while (p < n && h[p] != 0x80) { // (the trailing bits end the messages)
        uint32_t type = 0, size = 0;
        while (p < n && h[p] == 0xff)
            type += 255, ++p;
        if (p >= n)
            return false;
        type += h[p++];
        while (p < n && h[p] == 0xff)
            size += 255, ++p;
        if (p >= n)
            return false;
        size += h[p++];
        if (type == 6)
            return p < n && (h[p] & 0x80);
        p += size;
    }
    return false;
}

} // namespace

bool IsKeyNal(VideoKind kind, const unsigned char* h)
{
    if (kind == VideoKind::H264)
        return (h[0] & 0x1f) == 5;
    const int type = (h[0] >> 1) & 0x3f;
    return type >= 16 && type <= 23;
}

namespace {

// The index of the first of the pieces (pictures or sound, in the order of
// their bytes) that begins at or after the byte offset: how many begin
// before it.
template <typename Piece>
size_t PiecesBefore(const std::vector<Piece>& pieces, uint64_t offset)
{
    return size_t(std::lower_bound(pieces.begin(), pieces.end(), offset,
                                   [](const Piece& p, uint64_t o) { return p.offset < o; })
                  - pieces.begin());
}

// AAC whose sample's edit list leaves the encoder's delay out: the sound's
// time 0 lies that much before its first sample played, and the movie's
// edit list leaves the delay's frames out as the sample's does. In
// microseconds; 0 for other sound.
int64_t SoundLeadMicroseconds(const ReferenceProfile& r)
{
    if (r.sound != SoundKind::Aac || r.soundPriming == 0 || r.sampleRate == 0)
        return 0;
    return int64_t((uint64_t(r.soundPriming) * 1000000u + r.sampleRate / 2) / r.sampleRate);
}

} // namespace

FrameRate SampleFrameRate(const ReferenceProfile& r)
{
    if (r.videoTimeScale > 0 && r.videoSampleDelta > 0)
        return {r.videoTimeScale, r.videoSampleDelta};
    if (r.videoSampleCount > 0 && r.movieTimeScale > 0 && r.movieDuration >= r.movieTimeScale)
        return {uint32_t(uint64_t(r.videoSampleCount) * r.movieTimeScale / r.movieDuration), 1};
    return {r.video == VideoKind::Hevc ? 25u : 30u, 1};
}

bool PlanStreams(const ByteView& f, const ExtractedStreams& s, const ReferenceProfile& r, StreamPlan* plan,
                 MuxCounts* counts, QString* reason, const std::atomic<bool>* stop)
{
    MemoryWindowSource source(f);
    return PlanStreams(source, s, r, plan, counts, reason, stop);
}

PictureSplit::PictureSplit(const ReferenceProfile& r) : m_r(r), m_order(r.video, r.parameterSets) {}

bool PictureSplit::Add(WindowedSource& f, const FoundPiece& p)
{
    const uint32_t i = m_units++;
    // The syntax read lies in a unit's first bytes.
    const uint64_t head = p.length > 4 ? std::min<uint64_t>(p.length - 4, 512) : 0;
    const ByteView w = f.window(p.offset + 4, head);
    if (w.size != head) {
        if (m_unreadAt == ~uint64_t(0))
            m_unreadAt = p.offset;
        return false;
    }
    const unsigned char* nal = w.data;
    if (m_order.Add(nal, head) || m_video.empty()) {
        Block b;
        b.offset = p.offset;
        b.first = i;
        m_video.push_back(b);
    }
    m_video.back().count++;
    m_video.back().key = m_video.back().key || (head > 0 && IsKeyNal(m_r.video, nal));
    m_video.back().recovery =
        m_video.back().recovery
        || (m_r.video == VideoKind::H264 && head > 0 && (nal[0] & 0x1f) == 6 && HoldsRecoveryPoint(nal, head));
    return true;
}

bool PlanStreams(WindowedSource& f, const ExtractedStreams& s, const ReferenceProfile& r, StreamPlan* plan,
                 MuxCounts* counts, QString* reason, const std::atomic<bool>* stop)
{
    PictureSplit split(r);
    for (uint32_t i = 0; i < s.nalUnits.size(); ++i) {
        if ((i & 0xfff) == 0xfff && stop && *stop) {
            *reason = QStringLiteral("stopped");
            return false;
        }
        if (!split.Add(f, s.nalUnits[i]))
            break;
    }
    return PlanStreams(split, s, r, plan, counts, reason);
}

namespace {

// The pictures around a wiped stretch that tell how many it took: up to 48
// before it (from the first key picture on) and up to 48 after it, short of
// the next stretch; false when fewer than 8 lie on either side.
bool PicturesAroundStretch(const std::vector<Block>& video, size_t firstKey, size_t last, size_t next,
                           uint64_t nextHole, size_t* from, size_t* to)
{
    *from = last > firstKey + 48 ? last - 48 : firstKey;
    *to = next;
    while (*to + 1 < video.size() && *to < next + 48 && video[*to + 1].offset < nextHole)
        ++*to;
    return last >= *from + 8 && *to >= next + 8;
}

// Where a camera that places its key pictures at a fixed interval has them
// around a wiped stretch: the interval (0 when the key pictures on either
// side of it, up to the next stretch, are not that far apart each from the
// one before on its side, in two gaps at least), the last key picture
// before it, and how many pictures after it come before the next key
// picture (-1: none before the next stretch). video[last] is the last
// picture before the stretch, video[next] the first after it.
struct KeyInterval {
    int64_t interval = 0, lastKey = -1, keyAfter = -1;
    size_t last = 0;
    // Whether the count of pictures lost puts the first key picture after
    // the stretch at the interval.
    bool Fits(int64_t lost) const
    {
        return interval > 0 && keyAfter >= 0 && lost >= 0
               && (int64_t(last) - lastKey + 1 + lost + keyAfter) % interval == 0;
    }
    // The count that fits nearest the estimate (the smaller of two as near).
    int64_t Nearest(int64_t estimate) const
    {
        if (interval <= 0 || keyAfter < 0)
            return estimate;
        const int64_t base = int64_t(last) - lastKey + 1 + keyAfter;
        const int64_t below = estimate - ((base + estimate) % interval);
        const int64_t above = below + interval;
        return below >= 0 && estimate - below <= above - estimate ? below : above;
    }
};

KeyInterval KeyIntervalAround(const std::vector<Block>& video, size_t firstKey, size_t last, size_t next,
                              uint64_t nextHole)
{
    KeyInterval k;
    k.last = last;
    int gaps = 0;
    bool even = true;
    const auto learn = [&](size_t a, size_t b) {
        int64_t before = -1;
        for (size_t j = a; j < b; ++j) {
            if (!video[j].key)
                continue;
            if (before >= 0) {
                const int64_t gap = int64_t(j) - before;
                even = even && (k.interval == 0 || gap == k.interval);
                k.interval = gap;
                ++gaps;
            }
            before = int64_t(j);
        }
        return before;
    };
    k.lastKey = learn(firstKey, last + 1);
    size_t end = next;
    while (end < video.size() && video[end].offset < nextHole)
        ++end;
    learn(next, end);
    for (size_t j = next; j < end && k.keyAfter < 0; ++j)
        if (video[j].key)
            k.keyAfter = int64_t(j - next);
    if (!even || gaps < 2 || k.lastKey < 0)
        k.interval = 0;
    return k;
}

// How many pictures a wiped stretch took, by the AAC frames stored between
// the pictures on both sides of it: the sample's interleaving puts a
// pattern of counts there that the pictures' places in the recording
// decide. The shift of this recording's interleaving is fitted to the
// pictures before the stretch (from the first key picture on: picture 0),
// and of the counts near the estimate by the bytes' share, the one that
// fits the pictures after it best is taken (the nearer of two as good; the
// interleaving repeats nearly every few pictures, so that counts a few
// pictures apart fit alike: first one that keeps the key pictures at the
// camera's fixed interval, see KeyIntervalAround).
// video[last] is the last picture before the stretch, video[next] the
// first after it; the pictures after it are counted up to the next
// stretch (nextHole). soundLost: the AAC frames the stretch took by the
// interleaving fitted, those stored between the two pictures less those
// found there (-1 where it does not fit).
uint64_t LostByInterleaving(const ExtractedStreams& s, const ReferenceProfile& r, const std::vector<Block>& video,
                            size_t firstKey, size_t last, size_t next, uint64_t nextHole, uint64_t estimate,
                            int64_t* soundLost)
{
    *soundLost = -1;
    const int64_t V = r.timelineVideoStep, S = r.timelineSoundStep;
    const auto framesBetween = [&](size_t a, size_t b) {
        const auto at = [&](uint64_t offset) {
            return std::lower_bound(s.sound.begin(), s.sound.end(), offset,
                                    [](const FoundPiece& p, uint64_t o) { return p.offset < o; });
        };
        return int64_t(at(video[b].offset) - at(video[a].offset));
    };
    const auto before = [&](int64_t picture, int64_t shift) {
        const int64_t limit = picture * V + shift;
        return limit <= 0 ? int64_t(0) : (limit - 1) / S + 1;
    };
    size_t from = 0, to = 0;
    if (!PicturesAroundStretch(video, firstKey, last, next, nextHole, &from, &to))
        return estimate;
    // The shifts (over one picture's time) that fit the pictures before.
    // (A muxer that stores by decode times puts the first pictures of a
    // stream with B pictures, decoded up to a few pictures before the
    // recording's start, ahead of all its sound: shifts down to four
    // pictures before it keep no frame before those.)
    std::vector<int64_t> shifts;
    int64_t least = INT64_MAX;
    for (int g = -4 * 64; g < 64; ++g) {
        const int64_t shift = 1 + g * (V / 64);
        int64_t miss = 0;
        for (size_t k = from; k < last; ++k) {
            const int64_t p = int64_t(k - firstKey);
            miss += std::abs(framesBetween(k, k + 1) - (before(p + 1, shift) - before(p, shift)));
        }
        if (miss < least)
            least = miss, shifts.clear();
        if (miss == least)
            shifts.push_back(shift);
    }
    if (least > 2)
        return estimate;
    const int64_t P = int64_t(last - firstKey) + 1;
    const KeyInterval keys = KeyIntervalAround(video, firstKey, last, next, nextHole);
    uint64_t best = estimate;
    int64_t bestMiss = INT64_MAX, bestShift = 0;
    bool bestFits = false;
    for (int64_t d = 0; d <= 16; ++d)
        for (const int64_t sign : {1, -1}) {
            const int64_t lost = int64_t(estimate) + sign * d;
            if (lost < 0 || (d == 0 && sign < 0))
                continue;
            int64_t miss = INT64_MAX, fit = 0;
            for (const int64_t shift : shifts) {
                int64_t m = 0;
                for (size_t k = next; k < to; ++k) {
                    const int64_t p = P + lost + int64_t(k - next);
                    m += std::abs(framesBetween(k, k + 1) - (before(p + 1, shift) - before(p, shift)));
                }
                if (m < miss)
                    miss = m, fit = shift;
            }
            const bool fits = keys.Fits(lost);
            if (miss < bestMiss || (miss == bestMiss && fits && !bestFits))
                bestMiss = miss, best = uint64_t(lost), bestShift = fit, bestFits = fits;
        }
    if (bestMiss > 2)
        return estimate;
    const int64_t stored = before(P + int64_t(best), bestShift) - before(P - 1, bestShift);
    *soundLost = std::max<int64_t>(0, stored - framesBetween(last, next));
    return best;
}

// Zeros inside one run of AAC frames between two pictures (a camera's
// chunk of sound, whose rest is stored before the next run of pictures but
// plays with the run before): a frame found ends where they begin and
// another begins where they end, and the frames found between the two
// pictures, with those the zeros' bytes held (of the frames' mean size),
// are no more than the sample stores between two pictures (runMost): they
// took no picture. The frames they took; -1 where they do not lie so.
int64_t FramesTakenInsideSound(const std::vector<FoundPiece>& sound, const FoundPiece& hole, uint64_t lastPicture,
                               uint64_t nextPicture, double meanFrame, uint32_t runMost)
{
    const uint64_t holeEnd = hole.offset + hole.length;
    const auto at = [&](uint64_t offset) {
        return std::lower_bound(sound.begin(), sound.end(), offset,
                                [](const FoundPiece& p, uint64_t o) { return p.offset < o; });
    };
    const auto after = at(holeEnd);
    if (meanFrame <= 0 || runMost == 0 || after == sound.begin() || after == sound.end() || after->offset != holeEnd
        || holeEnd >= nextPicture || hole.offset <= lastPicture)
        return -1;
    const FoundPiece& before = *(after - 1);
    if (before.offset + before.length != hole.offset)
        return -1;
    const int64_t taken = std::max<int64_t>(1, std::llround(double(hole.length) / meanFrame));
    const int64_t found = int64_t(at(nextPicture) - at(lastPicture));
    return found + taken <= int64_t(runMost) + 1 ? taken : -1;
}

// A wiped stretch among the pictures of one run in a camera's chunks, each
// run's sound stored after it (see PicturesPerChunkBeforeSound): a picture
// ends where it begins and another begins where it ends, sound lies before
// and after it, no other stretch lies between, and the pictures found
// between the two chunks of sound fall short of a run by about as many
// pictures as the stretch's bytes held (of the pictures' mean size, a
// picture and a quarter more at most): it took no chunk of sound, only
// pictures of that run, and the run was whole (neither the first, whose
// chunks a sound that started late ran together, nor the last: a stretch
// through a run's end, its chunk of sound and a short last run's start
// leaves as few pictures between the two chunks kept, but held more
// bytes). The pictures it took are those the run lacks; -1 where it does
// not lie so.
int64_t PicturesTakenInsideRun(const std::vector<Block>& video, const std::vector<FoundPiece>& sound,
                               const std::vector<FoundPiece>& holes, size_t hole, uint32_t perChunk, double meanPicture)
{
    if (perChunk < 3 || meanPicture <= 0 || hole >= holes.size())
        return -1;
    const FoundPiece& h = holes[hole];
    const uint64_t holeEnd = h.offset + h.length;
    const size_t before = PiecesBefore(sound, h.offset), after = PiecesBefore(sound, holeEnd);
    if (before == 0 || after != before || after >= sound.size())
        return -1;
    const FoundPiece& soundBefore = sound[before - 1];
    const uint64_t runFrom = soundBefore.offset + soundBefore.length, runTo = sound[after].offset;
    if (runFrom >= h.offset || runTo <= holeEnd)
        return -1;
    if ((hole > 0 && holes[hole - 1].offset + holes[hole - 1].length > runFrom)
        || (hole + 1 < holes.size() && holes[hole + 1].offset < runTo))
        return -1;
    const auto at = [&](uint64_t offset) { return PiecesBefore(video, offset); };
    const size_t first = at(runFrom), last = at(runTo);
    // (A picture on either side: not the end of a chunk of sound.)
    if (first >= last || video[first].offset != runFrom || at(h.offset) == first || at(holeEnd) >= last
        || video[at(holeEnd)].offset != holeEnd)
        return -1;
    const int64_t found = int64_t(last - first), lacking = int64_t(perChunk) - found;
    const int64_t byBytes = std::llround(double(h.length) / meanPicture);
    if (lacking <= 0 || byBytes > lacking + 1 + lacking / 4)
        return -1;
    return lacking;
}

// A camera that stores its recording in chunks of as many pictures each
// (but the last), each run's sound stored after it (the media data opens
// with pictures): that count, told by the runs between two pieces of sound
// that no wiped stretch touches, all of one length of three pictures or
// more. (The first run aside: a sound that started late left the first
// chunks without sound, and their runs ran together. Where no other run is
// whole, a short recording of long chunks, the first one tells.) 0 where
// the recording is not stored so, or where its media data ends with
// pictures, as a camera's that stores each chunk of sound before its run
// ends (one whose sound started late opens with pictures too), and a cut
// one may.
uint32_t PicturesPerChunkBeforeSound(const std::vector<Block>& video, const std::vector<FoundPiece>& sound,
                                     const std::vector<FoundPiece>& holes)
{
    if (video.size() < 8 || sound.empty() || sound.front().offset < video.front().offset
        || sound.back().offset < video.back().offset)
        return 0;
    const auto soundAt = [&](uint64_t offset) {
        return PiecesBefore(sound, offset);
    };
    const auto holeBetween = [&](uint64_t a, uint64_t b) {
        const auto h = std::lower_bound(holes.begin(), holes.end(), a,
                                        [](const FoundPiece& p, uint64_t o) { return p.offset < o; });
        return h != holes.end() && h->offset < b;
    };
    int64_t run = 1, length = 0, runs = 0, firstRun = 0;
    bool first = true, touched = false;
    for (size_t i = 1; i < video.size(); ++i) {
        const uint64_t a = video[i - 1].offset, b = video[i].offset;
        // (Zeros after the run's sound began touch the next run alone.)
        const size_t s = soundAt(a);
        const uint64_t soundFrom = s < sound.size() && sound[s].offset < b ? sound[s].offset : b;
        const bool wiped = holeBetween(soundFrom, b);
        touched = touched || holeBetween(a, soundFrom);
        if (soundAt(b) > s) {
            if (!first && !touched) {
                if (length != 0 && run != length)
                    return 0;
                length = run;
                ++runs;
            }
            if (first && !touched)
                firstRun = run;
            first = false;
            touched = wiped;
            run = 0;
        }
        ++run;
    }
    if (runs == 0)
        length = firstRun;
    return length >= 3 ? uint32_t(length) : 0;
}

// A wiped stretch in such chunks (see PicturesPerChunkBeforeSound): the
// first chunk of sound found after it lasts its run's time, and so ends
// where that run of pictures ends, whatever the stretch took; the pictures
// found between the stretch and it are that run's last ones. The stretch
// took as many pictures as make whole runs of those since the last sound
// before it and those after it: of such counts the one nearest the
// estimate (*lost), and of those that keep the key pictures at the
// camera's interval where the estimate does (unless *lost is told
// otherwise: told). The sound frames it took end that chunk of sound as
// far from its run's end as the chunks before the stretch (since the one
// before) end from theirs, in the mean: the sound after the stretch plays
// with its pictures as the sound before it did. A chunk holds the frames
// that begin before its run ends, and so ends half a frame after it in the
// mean, played from the sample's sound edit (soundStart, seconds), which
// the movie keeps: where no whole chunk lies before the stretch, that
// tells where the chunk after it ends; where the chunks before it end two
// frames and more earlier than that, the recording's sound started that
// much later than the sample's (*late, in frames, where not told yet).
// The frames, -1 where the stretch does not lie so: no sound found after
// it up to the next one. Where no sound lies before it, those it took lie
// before the first sound kept: 0, and *late that many (two and more).
// Where no more than the first run's pictures lie before it, and the chunk
// after it is whole (its run's time), the sound was going when the first
// run ended, and that run's chunk lay in the stretch: those frames are
// sound the stretch took from the sound's head, not a late start (*taken).
// blocks: the pictures kept so far, the last one video[last];
// pictureSlots: the pictures' times before the stretch, lost ones counted;
// start: the first picture's time, in seconds; soundLost: the frames lost
// after each piece of sound so far.
int64_t SoundLostAfterChunkStretch(const std::vector<Block>& video, const std::vector<FoundPiece>& sound,
                                   const std::vector<uint32_t>& soundLost, const std::vector<Block>& blocks,
                                   const std::vector<FoundPiece>& holes, size_t hole, size_t firstKey, size_t last,
                                   size_t next, uint32_t perChunk, uint64_t pictureSlots, double start, double picture,
                                   double frame, double soundStart, bool told, uint64_t* lost, uint32_t* late,
                                   bool* taken)
{
    const FoundPiece& h = holes[hole];
    const uint64_t holeEnd = h.offset + h.length;
    const uint64_t nextHole = hole + 1 < holes.size() ? holes[hole + 1].offset : ~uint64_t(0);
    const uint64_t previousEnd = hole > 0 ? holes[hole - 1].offset + holes[hole - 1].length : 0;
    if (perChunk == 0 || picture <= 0 || frame <= 0 || blocks.empty() || next >= video.size())
        return -1;
    const auto soundAt = [&](uint64_t offset) {
        return PiecesBefore(sound, offset);
    };
    const size_t before = soundAt(h.offset);
    const size_t from = soundAt(holeEnd);
    if (from >= sound.size() || sound[from].offset >= nextHole || (before == 0 && hole > 0))
        return -1;
    // The first chunk of sound after the stretch, and the run of pictures after it.
    const size_t runAfter = size_t(std::upper_bound(video.begin(), video.end(), sound[from].offset,
                                                    [](uint64_t o, const Block& b) { return o < b.offset; })
                                   - video.begin());
    const size_t to = runAfter < video.size() ? soundAt(video[runAfter].offset) : sound.size();
    if (sound[to - 1].offset + sound[to - 1].length > nextHole || runAfter < next)
        return -1;
    const int64_t after = int64_t(runAfter - next);
    // The pictures since the last sound before the stretch (or since the first).
    const size_t runStart = before == 0
                                ? 0
                                : size_t(std::upper_bound(video.begin(), video.end(), sound[before - 1].offset,
                                                          [](uint64_t o, const Block& b) { return o < b.offset; })
                                         - video.begin());
    const int64_t since = int64_t(last + 1) - int64_t(std::min(runStart, last + 1));
    if (!told) {
        const int64_t n = perChunk, estimate = int64_t(*lost);
        const auto whole = [&](int64_t l) { return l >= 1 && (since + l + after) % n == 0; };
        const int64_t rest = (n - (since + after) % n) % n;
        // (Whole runs: rest, rest + n, ...; at least one picture.)
        int64_t best = rest > 0 ? rest : n;
        if (estimate > best) {
            const int64_t runs = (estimate - best) / n, left = (estimate - best) - runs * n;
            best += (runs + (left > n - left ? 1 : 0)) * n;
        }
        const KeyInterval keys = KeyIntervalAround(video, firstKey, last, next, nextHole);
        if (keys.Fits(estimate) && !whole(estimate)) {
            // (The key pictures' interval and the runs repeat together only
            // after many pictures: the nearest count that fits both.)
            for (int64_t t = 1; t <= n; ++t) {
                if (whole(estimate + t * keys.interval)) {
                    best = estimate + t * keys.interval;
                    break;
                }
                if (whole(estimate - t * keys.interval)) {
                    best = estimate - t * keys.interval;
                    break;
                }
            }
        }
        *lost = uint64_t(best);
    }
    // How far the chunks of sound before the stretch end from their runs'
    // ends (up to eight, back to the stretch before): each ends where the
    // picture after it begins.
    uint64_t soundSlots = before;
    for (size_t t = 0; t < before; ++t)
        soundSlots += soundLost[t];
    double off = 0;
    int ends = 0;
    {
        uint64_t slot = pictureSlots, frames = soundSlots;
        size_t q = before;
        for (size_t j = blocks.size(); j-- > 1 && ends < 8;) {
            slot -= 1 + blocks[j].lostAfter;
            if (blocks[j - 1].offset < previousEnd)
                break;
            const size_t at = soundAt(blocks[j].offset), was = soundAt(blocks[j - 1].offset);
            for (; q > at; --q)
                frames -= 1 + soundLost[q - 1];
            if (at > was) {
                off += start + double(slot) * picture - double(frames) * frame;
                ++ends;
            }
        }
    }
    const double rule = soundStart - frame / 2;
    const double behind = ends > 0 ? off / ends : rule;
    if (ends > 0 && *late == 0) {
        const int64_t frames = std::llround((behind - rule) / frame);
        if (frames >= 2)
            *late = uint32_t(std::min<int64_t>(frames, 1 << 20));
    }
    uint64_t chunk = to - from;
    for (size_t t = from; t + 1 < to; ++t)
        chunk += soundLost[t];
    const double end = start + double(pictureSlots + *lost + uint64_t(after)) * picture - behind;
    const int64_t frames = std::max<int64_t>(0, std::llround(end / frame) - int64_t(soundSlots) - int64_t(chunk));
    if (before > 0)
        return frames;
    // (Less than two frames is within where a chunk may end against its run.)
    if (*late == 0 && frames >= 2) {
        *late = uint32_t(std::min<int64_t>(frames, 1 << 20));
        // (A whole chunk holds the frames that begin before its run ends:
        // its run's time, less one frame at the most.)
        const double runFrames = double(perChunk) * picture / frame;
        *taken = since <= int64_t(perChunk) && double(chunk) + 1 >= runFrames;
    }
    return 0;
}

// How many pictures a wiped stretch took beside PCM sound: the sound stored
// before a picture runs ahead of or behind its time by as much after the
// stretch as before it (in the mean over up to 48 pictures on either side),
// once the samples the stretch took are counted (its bytes, less those of
// the pictures it took, of the mean size of those found). video[last] is
// the last picture before the stretch, video[next] the first after it, and
// the pictures after it are counted up to the next stretch (nextHole).
// samplesPerPicture: the sound samples a picture's time holds.
uint64_t LostBesidePcm(const ExtractedStreams& s, const std::vector<Block>& video, size_t firstKey, size_t last,
                       size_t next, uint64_t nextHole, uint64_t holeBytes, uint64_t frameBytes,
                       double samplesPerPicture, uint64_t estimate)
{
    if (frameBytes == 0 || samplesPerPicture <= 0 || video.empty())
        return estimate;
    size_t from = 0, to = 0;
    if (!PicturesAroundStretch(video, firstKey, last, next, nextHole, &from, &to))
        return estimate;
    // The samples stored before each picture (pieces and pictures lie in
    // file order).
    std::vector<double> stored(video.size(), 0);
    {
        size_t piece = 0;
        double samples = 0;
        for (size_t k = 0; k < video.size(); ++k) {
            for (; piece < s.sound.size() && s.sound[piece].offset < video[k].offset; ++piece)
                samples += double(s.sound[piece].length / frameBytes);
            stored[k] = samples;
        }
    }
    uint64_t pictureBytes = 0;
    for (const FoundPiece& u : s.nalUnits)
        pictureBytes += u.length;
    const double meanPicture = double(pictureBytes) / double(video.size());
    double before = 0, after = 0;
    for (size_t k = from; k <= last; ++k)
        before += stored[k] - double(k) * samplesPerPicture;
    before /= double(last - from + 1);
    // After it, with none lost: the pictures' times go on from the last
    // one's, the sound by the stretch's bytes.
    for (size_t k = next; k <= to; ++k)
        after += stored[k] + double(holeBytes) / double(frameBytes) - double(last + 1 + (k - next)) * samplesPerPicture;
    after /= double(to - next + 1);
    // Each picture lost moves the pictures after it a picture's time on
    // and takes its bytes from the sound's.
    const double perPicture = samplesPerPicture + meanPicture / double(frameBytes);
    const double lost = std::round((after - before) / perPicture);
    return lost < 0 || lost > double(1u << 24) ? estimate : uint64_t(lost);
}

// Variable frame rate where the sample does not show how its recordings
// interleave their pictures with the sound (a sample of variable rate
// itself, or PCM sound): a recording that stores its pictures and sound
// packets one by one in the order of their times (never more pictures
// between two packets than a packet's time holds, and one) stores a packet
// before a picture when the packet starts before the picture is decoded.
// So the sound stored before each picture bounds its time (its end, less a
// packet: AAC frames of 1024 samples, PCM in the sample's smallest chunks),
// up to a shift of the whole recording, fitted to the pictures so far at the
// sample's rate. A picture later than every shift that fits allows, by a
// third of a picture's time or more, comes after a stretch in which the
// camera took none: the picture before it is held as many pictures longer
// as put it nearest the shifts that fit. At a constant rate one shift fits
// throughout, so that nothing is held, also where the camera's times stray
// by a few milliseconds (the third); a file stored in longer chunks is left
// as it is. After a wiped stretch beside AAC the fit goes on across it (the
// frames it took counted by the first picture after it); beside PCM the
// shift is fitted afresh. holes: the wiped stretches, in file order;
// *estimatedAt: lowered to the place of the first one after pictures that
// were held (whose time is estimated). *offFrom: where pictures after a hold
// are put by their sound off every shift that fits (twice or more: a rate
// that changes by less than a picture at a time, from 30 to 24 pictures a
// second, or frame times that vary smoothly), the first such picture's time
// in pictures: the times of the pictures from there on are estimated.
// pcmFrameBytes: 0 for AAC; else a PCM sample frame's bytes, and pcmPacket
// the samples of the sample's smallest sound chunk.
void HoldByOwnInterleaving(std::vector<Block>& blocks, const ExtractedStreams& s, const FrameRate& rate,
                           uint32_t sampleRate, uint64_t pcmFrameBytes, uint64_t pcmPacket,
                           const std::vector<FoundPiece>& holes, uint64_t* estimatedAt, int64_t* offFrom)
{
    // In a common unit: a picture's time V, a sound sample's R.
    const int64_t V = int64_t(rate.den) * sampleRate, R = int64_t(rate.num);
    const int64_t packet = pcmFrameBytes > 0 ? int64_t(std::min<uint64_t>(pcmPacket, 1u << 24)) : 1024;
    const int64_t most = int64_t(1) << 28; // pictures, and 2^8 as many sound samples: no product overflows
    if (V <= 0 || R <= 0 || packet <= 0 || V > (int64_t(1) << 32) || R > (int64_t(1) << 24))
        return;
    const auto samplesOf = [&](const Block& b) {
        if (pcmFrameBytes == 0)
            return int64_t(1024) * (1 + int64_t(b.lostAfter));
        return b.first < s.sound.size() ? int64_t(s.sound[b.first].length / pcmFrameBytes) : 0;
    };
    size_t pictures = 0, pieces = 0, run = 0, longest = 0;
    for (const Block& b : blocks) {
        if (b.track == 2) {
            ++pieces, run = 0;
            continue;
        }
        ++pictures;
        if (pieces > 0) // (the pictures decoded before the first sound are stored before it)
            longest = std::max(longest, ++run);
    }
    if (pictures < 16 || pieces < 16 || longest > size_t((packet * R + V - 1) / V) + 1)
        return;
    int64_t stored = 0, samplesBefore = 0; // sound samples stored so far, and video samples before (lost ones counted)
    int64_t last = 0;                      // the samples of the last packet stored
    int64_t lo = 0, hi = 0;                // the shifts that fit: lo < shift <= hi
    bool fitted = false;
    Block* previous = nullptr;
    // A wiped stretch beside AAC: its time is the pictures' it took, each
    // held as long as the pictures before it were on the whole; the AAC
    // frames it took are as many as put the sound after it in step with
    // the first picture after it (the two are stored side by side), so
    // that the fit goes on across it. Frames lost are counted when the
    // next picture is reached.
    const bool aac = pcmFrameBytes == 0;
    // Pictures after a hold that no shift fits, and the first one's time.
    int64_t misfits = 0, firstMisfit = 0;
    int64_t kept = 0, held = 0;    // pictures kept so far, and the pictures' times they were held
    Block* lastSound = nullptr;    // the last sound piece
    Block* deferred = nullptr;     // a sound piece before a stretch whose lost frames are not yet counted
    Block* stretchSound = nullptr; // the last sound piece before the stretch crossed since the last picture
    bool crossed = false;          // a stretch lies between the last picture and this one
    bool acrossStretch = false;    // the last picture before it can be followed across it
    size_t hole = 0;
    const auto countDeferred = [&]() {
        if (deferred)
            stored += 1024 * int64_t(deferred->lostAfter);
        deferred = nullptr;
    };
    for (Block& b : blocks) {
        if (stored > (most << 8) || samplesBefore > most)
            return;
        for (; hole < holes.size() && b.offset >= holes[hole].offset + holes[hole].length; ++hole)
            stretchSound = lastSound, crossed = true;
        if (b.track == 2) {
            const int64_t n = aac ? 1024 : samplesOf(b);
            if (aac && b.lostAfter > 0) {
                countDeferred();
                deferred = &b;
            }
            stored += n;
            last = std::min(packet, n);
            lastSound = &b;
            continue;
        }
        if (crossed) {
            if (acrossStretch && stretchSound && fitted && stored > 0) {
                // The first picture after the stretch: as many frames lost
                // (whole ones) as put it nearest the shifts that fit so far.
                if (deferred != stretchSound)
                    countDeferred();
                deferred = nullptr;
                const int64_t low = (stored - last) * R - samplesBefore * V, high = stored * R - samplesBefore * V;
                const int64_t frame = 1024 * R;
                const int64_t by = (lo + hi) / 2 - (low + high) / 2;
                const int64_t frames = std::min<int64_t>(std::max<int64_t>(0, (by + frame / 2) / frame), 1 << 24);
                stretchSound->lostAfter = uint32_t(frames);
                stored += frames * 1024;
            } else {
                fitted = fitted && !deferred && !acrossStretch; // (fitted afresh after the stretch)
                countDeferred();
            }
            crossed = acrossStretch = false;
            stretchSound = nullptr;
        }
        if (stored > 0) {
            // A packet starting at sample j is stored before this picture:
            // j * R < samplesBefore * V + shift.
            int64_t low = (stored - last) * R - samplesBefore * V, high = stored * R - samplesBefore * V;
            if (fitted && previous && low >= hi + V / 3) {
                const int64_t late = (low + high) / 2 - (lo + hi) / 2;
                const int64_t hold = std::min<int64_t>((late + V / 2) / V, 1 << 24);
                if (hold > 0) {
                    previous->heldAfter += uint32_t(hold);
                    held += hold;
                    samplesBefore += hold;
                    low -= hold * V, high -= hold * V;
                }
            }
            if (!fitted)
                lo = low, hi = high, fitted = true;
            else if (std::max(lo, low) < std::min(hi, high))
                lo = std::max(lo, low), hi = std::min(hi, high);
            else if (held > 0 && (low > hi + V / 16 || high + V / 16 < lo) && misfits++ == 0)
                firstMisfit = samplesBefore;
        }
        previous = &b;
        ++kept;
        if (b.lostAfter > 0 && aac && fitted && kept >= 16) {
            const int64_t more = std::min<int64_t>((int64_t(b.lostAfter) * held + kept / 2) / kept, 1 << 24);
            b.lostAfter += uint32_t(more);
            if (held > 0 && hole < holes.size())
                *estimatedAt = std::min(*estimatedAt, holes[hole].offset);
            held += more;
            acrossStretch = true;
        } else if (b.lostAfter > 0) {
            fitted = false;
        }
        samplesBefore += 1 + int64_t(b.lostAfter);
    }
    if (misfits >= 2 && *offFrom < 0)
        *offFrom = firstMisfit;
}

// A camera stores its recording in chunks of as many pictures each (but the
// last), the sound of their time beside them. After a wiped head whose zeros
// lay in the first chunk's pictures, the first things kept are that chunk's
// last pictures, stored ahead of all the sound kept (which starts with the
// chunk's own sound, after them, at the recording's start): the zeros took
// as many pictures as the chunks hold more than those found. -1 where the
// recording shows no such chunks (runs of three pictures or more between
// pieces of sound, most of one length) or the sound kept starts first.
int64_t PicturesLostInWipedHead(const std::vector<Block>& video, const ExtractedStreams& s)
{
    if (video.empty() || s.sound.empty() || s.wiped.empty())
        return -1;
    const FoundPiece& head = s.wiped.front();
    const uint64_t kept = video.front().offset;
    if (head.offset + head.length > kept || s.sound.front().offset < kept
        || (!s.nalUnits.empty() && s.nalUnits.front().offset < head.offset))
        return -1;
    // (Runs up to the next wiped stretch: after it the count goes on otherwise.)
    const uint64_t until = s.wiped.size() > 1 ? s.wiped[1].offset : ~uint64_t(0);
    std::map<int64_t, int> lengths; // of the runs between two pieces of sound
    int64_t found = -1, run = 0, runs = 0;
    size_t j = 0;
    for (const Block& b : video) {
        if (b.offset >= until)
            break;
        bool soundBefore = false;
        for (; j < s.sound.size() && s.sound[j].offset < b.offset; ++j)
            soundBefore = true;
        if (soundBefore) {
            if (found < 0)
                found = run;
            else
                ++lengths[run], ++runs;
            run = 0;
        }
        ++run;
    }
    if (found < 0 || runs < 1)
        return -1;
    const auto most = std::max_element(lengths.begin(), lengths.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most->first < 3 || 2 * most->second < runs || found > most->first)
        return -1;
    return most->first - found;
}

// Whether the sound lies among the pictures from video[from] on as a
// muxer interleaves them by their times: no more than three pictures
// between two pieces of sound (a camera's chunks hold more), over the
// first hundred pictures, sound found among them.
bool SoundAmongPicturesOneByOne(const std::vector<Block>& video, const ExtractedStreams& s, size_t from)
{
    size_t j = PiecesBefore(s.sound, from < video.size() ? video[from].offset : 0);
    uint64_t run = 0, pieces = 0;
    for (size_t i = from; i < video.size() && i < from + 100; ++i) {
        bool soundBefore = false;
        for (; j < s.sound.size() && s.sound[j].offset < video[i].offset; ++j)
            soundBefore = true, ++pieces;
        run = soundBefore ? 1 : run + 1;
        if (run > 3)
            return false;
    }
    return pieces > 0;
}

// Where a camera stores each chunk of sound before the run of pictures it
// plays with, and the media data opens with that sound, a wiped stretch
// that took the first pictures (not the sound before them) leaves the
// pictures kept from the first key picture on without the time before
// them. Each run ends where its chunk's sound ends, half a frame before in
// the mean (a chunk holds the frames that begin before its run ends, the
// sound counted from its first frame as the pictures from the first one):
// so the key picture lies as many pictures before the end of its run, and
// of each whole run after it, as are stored from it on up to there. Its
// place, in pictures from the first one, is the median those runs give (up
// to eight). -1 where they do not show such chunks (four pictures or more
// in each run after the key picture's, one place within a frame and a
// half), where the first chunk falls short of the others by two frames or
// more (its sound started late, or the stretch took some), or where no run
// ends before the next wiped stretch.
int64_t KeyPlaceByChunksFirst(const std::vector<Block>& video, const ExtractedStreams& s, size_t firstKey,
                              const FrameRate& rate, uint32_t sampleRate)
{
    if (firstKey >= video.size() || s.sound.empty() || rate.num == 0 || sampleRate == 0)
        return -1;
    const double picture = double(rate.den) / rate.num, frame = 1024.0 / sampleRate;
    const auto soundAt = [&](uint64_t offset) {
        return PiecesBefore(s.sound, offset);
    };
    const auto pictureAt = [&](uint64_t offset) {
        return PiecesBefore(video, offset);
    };
    // (Frames zeros took the inside of keep their time.)
    const auto framesBefore = [&](uint64_t offset) {
        return int64_t(soundAt(offset))
               + int64_t(std::count_if(s.soundFramesLost.begin(), s.soundFramesLost.end(),
                                       [&](uint64_t at) { return at < offset; }));
    };
    uint64_t stop = ~uint64_t(0);
    for (const FoundPiece& w : s.wiped)
        if (w.offset > video[firstKey].offset) {
            stop = w.offset;
            break;
        }
    const int64_t firstChunk = framesBefore(video.front().offset);
    std::vector<double> places;
    std::vector<int64_t> chunks; // the frames of each chunk after the first
    size_t i = firstKey;
    while (places.size() < 8 && i < video.size()) {
        // The run from video[i] ends at the next sound.
        const size_t next = soundAt(video[i].offset + 1);
        if (next >= s.sound.size() || s.sound[next].offset >= stop)
            break;
        const size_t e = pictureAt(s.sound[next].offset);
        if (i != firstKey && e - i < 4)
            return -1;
        const int64_t frames = framesBefore(s.sound[next].offset);
        places.push_back((double(frames) * frame - frame / 2) / picture - double(e - firstKey));
        if (e >= video.size() || video[e].offset >= stop)
            break;
        chunks.push_back(int64_t(soundAt(video[e].offset) - next));
        i = e;
    }
    if (places.empty())
        return -1;
    if (!chunks.empty()) {
        std::sort(chunks.begin(), chunks.end());
        if (firstChunk + 2 <= chunks[chunks.size() / 2])
            return -1;
    }
    std::sort(places.begin(), places.end());
    if ((places.back() - places.front()) * picture > 1.5 * frame)
        return -1;
    const double place = std::round(places[places.size() / 2]);
    return place < double(firstKey) || place > double(1 << 24) ? -1 : int64_t(place);
}

// A camera that stores each chunk of sound before the run of pictures it
// plays with ends every chunk as far short of where its run ends as the
// others, within a frame (its rule of whole frames). After a wiped stretch
// that took pictures, the sound stored after it lies a run ahead of the
// pictures beside it, not with them: the first chunk stored after the
// stretch plays with the run of pictures after it. So the AAC frames the
// stretch took are as many as end that chunk as far short of its run's
// end as the whole runs before the first stretch fall short (their median;
// the first chunk's run left out where others tell, as a sound that started
// late leaves that chunk shorter, and a run whose last picture holds the
// time of pictures a stretch after it took), however many pictures the stretch was
// counted to take: the pictures and the sound after it play in step, and
// the time the stretch took is estimated. Where even no frame
// taken would end that chunk past its run, the stretch took more pictures
// than counted: as many more as bring the run to where the chunk ends. A
// stretch whose next run does not lie whole before the next stretch (its
// chunk stored after this stretch, no stretch up to the chunk after it, or
// up to the end of media data that ends whole) is left as counted, and so
// are all where the runs before the first stretch show no one rule. Where
// no run before it is whole, as where it lies inside the first run after
// some of its pictures, the rule is where that run's chunk ends against as
// many pictures from the run's start as the whole runs after it hold (a
// camera's chunks hold one count but the last), where they tell one.
// endsWhole: the media data's end (after the last stretch) is not cut.
// holes: the wiped stretches, in file order, each from the end of the piece
// before it to the start of the next.
void SoundAfterStretchesByChunks(std::vector<Block>& blocks, const std::vector<FoundPiece>& holes,
                                 const FrameRate& rate, uint32_t sampleRate, bool endsWhole)
{
    // In a common unit: a picture's time V, a sound sample's R.
    const int64_t V = int64_t(rate.den) * sampleRate, R = int64_t(rate.num);
    if (holes.empty() || V <= 0 || R <= 0 || V > (int64_t(1) << 32) || R > (int64_t(1) << 24))
        return;
    const int64_t frame = 1024 * R;
    const int64_t most = int64_t(1) << 28; // pictures, and 2^10 as many sound samples: no product overflows
    const size_t none = blocks.size();
    std::vector<int64_t> rules; // how far each whole run before the first stretch ends past its chunk
    int64_t firstRule = 0;      // so of the first chunk's run
    bool firstRun = true, haveFirst = false, ruled = false;
    int64_t rule = 0;
    int64_t pictureTime = 0, soundTime = 0; // the pictures' and the sound's time so far, lost ones counted
    size_t hole = 0;
    size_t chunk = none;  // the first sound block of the current chunk
    int64_t pictures = 0; // pictures since it
    bool broken = false;  // a stretch crossed since it
    bool lostIn = false;  // a picture since it with pictures lost after it (a stretch after the run)
    size_t lastSound = none, lastPicture = none;
    // The stretch crossed last whose sound is still to be set: the last
    // sound and picture before it, and the chunk that plays with the run
    // after it (none: not yet begun).
    bool pending = false;
    size_t beforeSound = none, beforePicture = none, target = none;
    // The first run where the first stretch lies inside it, after some of
    // its pictures (its chunk of sound whole before them): the pictures'
    // time at its start, the sound's at its first picture (less the frames
    // counted lost after that chunk), and the pictures kept before the
    // stretch. Its end is where as many pictures as each whole run holds
    // reach.
    int64_t runFrom = 0, runSound = 0, keptBefore = -1;
    bool brokenFirst = false;
    int64_t brokenFrom = 0, brokenSound = 0, brokenKept = 0;
    // The pictures of each whole run (between two pieces of sound, no
    // stretch between, no picture lost): one count in most, four or more,
    // told by two runs at least; 0 where they do not tell one.
    const auto picturesPerRun = [&]() {
        std::map<int64_t, int64_t> lengths;
        int64_t run = 0, runs = 0;
        bool open = false, clean = true;
        size_t h = 0;
        for (const Block& b : blocks) {
            for (; h < holes.size() && b.offset >= holes[h].offset + holes[h].length; ++h)
                clean = false;
            if (b.track == 2) {
                if (open && run > 0 && clean)
                    ++lengths[run], ++runs;
                open = true, clean = true, run = 0;
                continue;
            }
            ++run;
            clean = clean && b.lostAfter == 0 && b.heldAfter == 0;
        }
        const auto most = std::max_element(lengths.begin(), lengths.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        return most == lengths.end() || most->first < 4 || most->second < 2 || 2 * most->second < runs
                   ? int64_t(0)
                   : most->first;
    };
    // The run of the chunk the stretch's sound is set by, whole: its
    // pictures end past its sound by past. False: no one rule.
    const auto set = [&](int64_t past) {
        if (!ruled) {
            if (rules.empty() && haveFirst)
                rules.push_back(firstRule);
            if (rules.empty() && brokenFirst) {
                const int64_t per = picturesPerRun();
                if (per > 0 && brokenKept < per)
                    rules.push_back((brokenFrom + per) * V - brokenSound * R);
            }
            if (rules.empty())
                return false;
            std::sort(rules.begin(), rules.end());
            if (rules.back() - rules.front() > frame + frame / 2)
                return false; // (no such camera's chunks)
            rule = rules[rules.size() / 2];
            ruled = true;
        }
        Block& sound = blocks[beforeSound];
        int64_t frames = std::llround(double(past - rule) / double(frame));
        if (int64_t(sound.lostAfter) + frames < 0) {
            // (Past its run even with no frame taken: more pictures taken.)
            const int64_t without = past + int64_t(sound.lostAfter) * frame;
            const int64_t more = std::min<int64_t>((rule - without + V - 1) / V, 1 << 24);
            if (more > 0) {
                blocks[beforePicture].lostAfter += uint32_t(more);
                pictureTime += more;
                frames = std::llround(double(past + more * V - rule) / double(frame));
            }
        }
        const int64_t lost = std::min<int64_t>(std::max<int64_t>(0, int64_t(sound.lostAfter) + frames), 1 << 24);
        soundTime += (lost - int64_t(sound.lostAfter)) * 1024;
        sound.lostAfter = uint32_t(lost);
        return true;
    };
    for (size_t i = 0; i < blocks.size(); ++i) {
        Block& b = blocks[i];
        if (pictureTime > most || soundTime > (most << 10))
            return;
        bool crossed = false;
        for (; hole < holes.size() && b.offset >= holes[hole].offset + holes[hole].length; ++hole)
            crossed = true;
        if (crossed) {
            if (!broken)
                keptBefore = pictures;
            broken = true;
            pending = lastSound != none && lastPicture != none && blocks[lastPicture].lostAfter > 0;
            beforeSound = lastSound, beforePicture = lastPicture, target = none;
        }
        if (b.track == 1) {
            if (pictures == 0 && !broken && chunk != none && lastSound != none)
                runSound = soundTime - 1024 * int64_t(blocks[lastSound].lostAfter);
            ++pictures;
            lostIn = lostIn || b.lostAfter > 0;
            pictureTime += 1 + int64_t(b.lostAfter) + int64_t(b.heldAfter);
            lastPicture = i;
            continue;
        }
        if (pictures > 0 || crossed || chunk == none) {
            // A run ends: where it lies whole, how far its pictures end
            // past its chunk's sound. (A camera's chunks hold four pictures
            // or more: a muxer stores a picture or two between frames.)
            const bool whole = chunk != none && pictures > 0 && !broken;
            if (whole && hole == 0 && pictures < 4)
                return;
            const int64_t past = pictureTime * V - soundTime * R;
            if (firstRun && chunk != none && pictures > 0 && broken && keptBefore > 0 && hole == 1)
                brokenFirst = true, brokenFrom = runFrom, brokenSound = runSound, brokenKept = keptBefore;
            if (whole && hole == 0 && !lostIn) {
                if (firstRun)
                    firstRule = past, haveFirst = true;
                else if (rules.size() < 4096)
                    rules.push_back(past);
            } else if (whole && pending && target == chunk && !set(past)) {
                return;
            }
            if (pending && target == chunk && chunk != none)
                pending = false; // (set, or its run was not whole)
            if (chunk != none && pictures > 0)
                firstRun = false;
            chunk = i;
            pictures = 0;
            broken = lostIn = false;
            keptBefore = -1;
            runFrom = pictureTime;
            if (pending && target == none)
                target = i;
        }
        soundTime += 1024 * (1 + int64_t(b.lostAfter));
        lastSound = i;
    }
    // (The last run, up to the end of media data that ends whole.)
    if (endsWhole && pending && target == chunk && chunk != none && pictures > 0 && !broken)
        set(pictureTime * V - soundTime * R);
}

// How much later than its pictures the sound found starts, in a recording
// whose camera stored each chunk of sound before the run of pictures it
// plays with, beyond the sample's sound edit (which the movie keeps): the
// AAC frames a wiped head took before the first sound found, or, where the
// media data opens with sound, the time its sound started after its
// pictures (which a sample cut from the recording's own seconds does not
// show). The sound stored before each run then falls short of the time the
// pictures reach at the run's end by as much as the camera's rule of whole
// frames leaves it, but for that time: by how much more it falls short (in
// whole frames, the nearest). How much the rule leaves is the sample's
// where the sample stores such chunks too; else, where the recording's own
// runs are a camera's chunks (four pictures and four frames or more each)
// and it opens with sound, or ends with pictures after their sound (not
// cut), less than a frame (a chunk holds the frames that begin before its
// pictures end), told from two frames on. Every run falls short by as much
// within a frame and a half, else the chunks are no such camera's (a
// muxer's of a fixed time). 0 where neither tells, pictures
// were lost before the first key picture, or wiped stretches lie between
// (blocks: in file order); where a cut went through the first run, at
// least as much as that run's pictures kept reach past its sound.
// *headLost: the head was wiped before the sound found. *untold: such a
// cut whose sound kept outlasts those pictures (or falls short of them by
// less than the rule tells): nothing kept tells how long that run lasted,
// so nor how late its sound started (beside a sample in such chunks too,
// which shows its camera's rule but not this recording's start).
// zerosInFirstChunk: the only wiped stretch lies between two frames of the
// first chunk of sound, which opens the media data (no head was wiped).
// *shortBy: the frames the sound falls short by, less the rule, before
// they are weighed (INT64_MIN where nothing tells). *early: where the media
// data opens with sound, how many frames less it falls short by than the
// rule tells (the sample's sound started that much later than this one's).
uint32_t SoundLateByChunks(const std::vector<Block>& blocks, const ExtractedStreams& s, const ReferenceProfile& r,
                           const FrameRate& rate, size_t firstKey, bool noHoles, bool* headLost, bool* untold,
                           bool zerosInFirstChunk = false, int64_t* shortBy = nullptr, uint32_t* early = nullptr)
{
    *headLost = false;
    *untold = false;
    if (shortBy)
        *shortBy = INT64_MIN;
    if (early)
        *early = 0;
    if (firstKey != 0 || !noHoles || rate.num == 0 || r.sampleRate == 0 || blocks.empty())
        return 0;
    uint64_t firstPicture = ~uint64_t(0);
    for (const Block& b : blocks)
        if (b.track == 1) {
            firstPicture = b.offset;
            break;
        }
    // (Zeros between two frames of the first chunk of sound, which opens
    // the media data, took no head: the media data opens with sound.)
    const bool wiped = !zerosInFirstChunk && std::any_of(s.wiped.begin(), s.wiped.end(), [&](const FoundPiece& w) {
        return w.offset + w.length <= firstPicture;
    });
    const bool opensWithSound = !wiped && blocks.front().track == 2;
    // (Media data that opens with a run of pictures with no sound before it
    // and ends with pictures after their sound, whole: the camera stores
    // each chunk of sound before its pictures, and the sound started after
    // that first run. Its run only tells that the sound started after it;
    // the runs after it tell when. A cut one, whose end tells nothing, may
    // store each chunk after its run instead; where its first chunk falls
    // short of the runs after it, the sound started late either way: read
    // as after (the first run ran together with those before that had no
    // sound, as a chunk shorter than its run tells a start inside it), the
    // reading that starts it the least late, and said estimated.)
    const bool opensWithPictures = !wiped && !opensWithSound && (s.cut || blocks.back().track == 1);
    if (!wiped && !opensWithSound && !opensWithPictures)
        return 0;
    const double picture = double(rate.den) / rate.num, frame = 1024.0 / r.sampleRate;
    int64_t frames = 0, pictures = 0, runs = 0, runFrames = -1, runPictures = 0, chunkFrames = 0;
    int64_t shortRuns = 0; // of fewer than four pictures, or after fewer than four frames (the first aside)
    double most = 0, least = 0, soundless = 0;
    for (const Block& b : blocks) {
        if (b.track == 2) {
            if (runFrames >= 0) {
                // (A run ends at the sound after it.)
                const double shortOf = double(pictures) * picture - double(runFrames) * frame;
                const int64_t counted = runs - (opensWithPictures ? 1 : 0);
                if (counted < 0)
                    soundless = shortOf;
                else
                    most = counted == 0 ? shortOf : std::max(most, shortOf),
                    least = counted == 0 ? shortOf : std::min(least, shortOf);
                shortRuns += runPictures < 4 || (runs > 0 && chunkFrames < 4) ? 1 : 0;
                ++runs;
                runFrames = -1;
                chunkFrames = 0;
            }
            ++frames, ++chunkFrames;
            continue;
        }
        if (b.lostAfter > 0 || b.heldAfter > 0)
            return 0;
        if (runFrames < 0)
            runFrames = frames, runPictures = 0;
        ++pictures, ++runPictures;
    }
    // A cut recording whose first run of pictures the cut went through
    // (no sound after it): the run lasted at least the pictures kept, so
    // its chunk of sound falls short of its time by at least as much as
    // they reach past it. Where that is two frames and more beyond the
    // rule, the sound started late, by at least that much (said estimated).
    // Where they reach past it by less (or it outlasts them), the sound may
    // have started with them or later: the start is untold. The rule is
    // the sample's chunks' where it stores such chunks (the most they fall
    // short, its own start of the sound in it), else its sound's start.
    // (Where the run kept holds as many pictures as each of the sample's
    // chunks, it is whole: its sound tells the start, as a whole chunk's
    // does.)
    if (runs == 0 && opensWithSound && s.cut) {
        const double rule = r.soundChunksFirst ? r.chunkSoundShortMost : r.soundStartSeconds;
        const bool wholeRun = r.soundChunksFirst && r.chunkPictures >= 4 && runPictures == int64_t(r.chunkPictures)
                              && runFrames >= 4;
        const int64_t late =
            runFrames >= 4 && runPictures >= 4
                ? std::llround((double(pictures) * picture - double(runFrames) * frame - rule) / frame)
                : 0;
        if (wholeRun && early && late <= -1)
            *early = uint32_t(std::min<int64_t>(-late, 1 << 20));
        if (wholeRun)
            return late >= 1 ? uint32_t(std::min<int64_t>(late, 1 << 20)) : 0;
        if (late >= 2)
            return uint32_t(std::min<int64_t>(late, 1 << 20));
        *untold = runFrames > 0 && runPictures > 0;
        return 0;
    }
    // (Chunks of a muxer's length in time, whose runs of pictures reach
    // past their sound by more or less: no such camera's.)
    if (runs < 1 || most - least > 1.5 * frame)
        return 0;
    // (A first run with no sound whose time the runs after it fall short of
    // as much: the camera stored each run's sound after it, not before, and
    // its sound ended before the pictures did. Only a first chunk of sound
    // shorter than the rest tells a start inside the second run's time.)
    if (opensWithPictures && (runs < 3 || shortRuns > 0 || most - soundless < 1.5 * frame))
        return 0;
    // (By the recording's own chunks, less than two frames is not told
    // from another camera's rule.)
    double rule;
    int64_t fewest = 1;
    if (r.soundChunksFirst && r.soundRunMost >= 4 && runs >= 2) {
        rule = r.chunkSoundShortMost;
    } else if (shortRuns == 0 && (opensWithSound || opensWithPictures
                                  || (runs >= 3 && !s.cut && blocks.back().track == 1))) {
        rule = r.soundStartSeconds;
        fewest = 2;
    } else {
        return 0;
    }
    // (Each chunk after its run: the sound before each run falls short of
    // its end by the first run's time more.)
    const double shortOf = opensWithPictures && s.cut ? most - soundless : most;
    int64_t late = std::llround((shortOf - rule) / frame);
    if (shortBy)
        *shortBy = late;
    if (early && opensWithSound && -late >= fewest)
        *early = uint32_t(std::min<int64_t>(-late, 1 << 20));
    late = late >= fewest ? late : 0;
    *headLost = wiped && late > 0;
    return late > 0 ? uint32_t(std::min<int64_t>(late, 1 << 20)) : 0;
}

// Of pictures decoded at[k] seconds off the sample's rate of V seconds (k:
// in decode order; at the rate of slope seconds a picture after the last),
// places: of each in presentation order: each shown where the picture
// decoded as many pictures later as the pictures' order holds them back
// (so is a muxer's decode time taken from the times shown) is decoded, in
// microseconds off the sample's rate from the first one shown on, into
// *shifts. False where a step of half a picture or more lies between two
// (a pause, held in whole pictures) or the places are not each picture's.
bool ShiftsOfPath(const std::vector<double>& at, const std::vector<uint32_t>& places, double slope, double V,
                  std::vector<int32_t>* shifts)
{
    shifts->clear();
    const size_t n = at.size();
    if (n == 0 || places.size() != n)
        return false;
    for (size_t k = 1; k < n; ++k)
        if (std::abs(at[k] - at[k - 1]) >= V / 2)
            return false;
    // (Decoded as many pictures ahead of their places as the order holds
    // them back at most.)
    std::vector<size_t> decodedAt(n, n);
    for (size_t k = 0; k < n; ++k)
        if (places[k] < n)
            decodedAt[places[k]] = k;
    size_t delay = 0;
    for (size_t p = 0; p < n; ++p) {
        if (decodedAt[p] == n)
            return false;
        delay = std::max(delay, decodedAt[p] > p ? decodedAt[p] - p : 0);
    }
    if (delay >= n)
        return false;
    shifts->reserve(n);
    for (size_t p = 0; p < n; ++p) {
        const double decoded = p + delay < n ? at[p + delay] : at[n - 1] + slope * double(p + delay - (n - 1));
        shifts->push_back(int32_t(std::llround((decoded - at[delay]) * 1e6)));
    }
    return true;
}

// Pictures whose times stray from any one rate (a phone's sensor times,
// each picture 27 to 39 ms after the one before, around 29.97 a second),
// in a recording that stores its pictures and AAC frames one by one in the
// order of their times, with frames shorter than a picture: the frames
// stored before a picture bound when it is decoded to a frame's time (it
// starts no later than the next frame and after the one before it, up to
// a shift of the whole). Where no one shift at the sample's rate fits
// every picture so, each is decoded where the smoothest path through those
// bounds puts it (the least squared steps from picture to picture, as the
// camera's clock moves), and shown where the picture decoded as many
// pictures later as the pictures' order holds them back (so is a muxer's
// decode time taken from the times shown) puts it: microseconds off the
// sample's rate of each place in presentation order, from the first one
// shown on, into *shifts. Nothing where one shift fits (a constant rate,
// also beside a sample whose own times stray), where a sound frame lasts as
// long as a picture or longer, where the path jumps by half a picture or
// more (a pause: held in whole pictures), or where samples were lost.
// PCM stored so, in packets (pcmFrameBytes: a sample frame's bytes, 0 for
// AAC; pcmPacket: a packet's sample frames), bounds them by its packets.
// 1: placed; 0: one shift fits; -1: the sound does not tell.
int PlaceByOwnInterleaving(const std::vector<Block>& blocks, const ExtractedStreams& s, const FrameRate& rate,
                           uint32_t sampleRate, uint64_t pcmFrameBytes, uint64_t pcmPacket,
                           std::vector<int32_t>* shifts)
{
    shifts->clear();
    if (rate.num == 0 || sampleRate == 0 || (pcmFrameBytes > 0 && (pcmPacket == 0 || pcmPacket > (1u << 24))))
        return -1;
    // (PCM: packets of the sample's smallest chunk, each piece found whole
    // packets or what is left; A: a packet's time.)
    const int64_t packet = pcmFrameBytes > 0 ? int64_t(pcmPacket) : 1024;
    const double V = double(rate.den) / rate.num, A = double(packet) / sampleRate;
    if (!(A < V))
        return -1;
    std::vector<double> low, high; // of each picture's decode time less its place at the sample's rate
    std::vector<uint32_t> places;
    int64_t stored = 0, last = 0, frames = 0; // sound samples stored, of the last piece; pieces
    size_t run = 0;
    for (const Block& b : blocks) {
        if (b.lostAfter > 0 || b.heldAfter > 0)
            return -1;
        if (b.track == 2) {
            const int64_t n = pcmFrameBytes == 0         ? 1024
                              : b.first < s.sound.size() ? int64_t(s.sound[b.first].length / pcmFrameBytes)
                                                         : 0;
            if (stored > (int64_t(1) << 50))
                return -1;
            stored += n, last = std::min(packet, n);
            ++frames, run = 0;
            continue;
        }
        if (++run > 2 && frames > 0)
            return -1;
        const double k = double(low.size()) * V;
        low.push_back(frames > 0 ? double(stored - last) / sampleRate - k : -1e300);
        high.push_back(double(stored) / sampleRate - k);
        places.push_back(b.place);
    }
    const size_t n = low.size();
    if (n < 16 || frames < 16 || n > (size_t(1) << 21))
        return -1;
    // (The last pictures, after the last frame, are bounded below alone.)
    for (size_t k = n; k-- > 0 && high[k] >= double(stored) / sampleRate - double(k) * V;)
        high[k] = 1e300;
    double lo = -1e300, hi = 1e300;
    for (size_t k = 0; k < n; ++k)
        lo = std::max(lo, low[k]), hi = std::min(hi, high[k]);
    if (lo < hi)
        return 0;
    // (The pictures after the last frame, bounded below alone, and those
    // shown after the last one decoded, go on at the rate of the last
    // second or so before them.)
    size_t m = n;
    while (m > 0 && high[m - 1] > 1e299)
        --m;
    if (m < 16)
        return -1;
    const auto middle = [&](size_t k) { return low[k] < -1e299 ? high[k] - A / 2 : (low[k] + high[k]) / 2; };
    // (At either end the path goes on as the middles of the bounds of the
    // last second or so do: drawn free, its ends would lie flat.)
    const size_t back = std::min<size_t>(m - 1, 60);
    const double slope = (middle(m - 1) - middle(m - 1 - back)) / double(back);
    const double firstSlope = (middle(back) - middle(0)) / double(back);
    // The smoothest path: each point in turn moved to the middle of its
    // neighbours, within its bounds, sweep after sweep.
    std::vector<double> at(n);
    for (size_t k = 0; k < m; ++k)
        at[k] = middle(k);
    const auto move = [&](size_t k) {
        const double before = k > 0 ? at[k - 1] : at[1] - 2 * firstSlope;
        const double after = k + 1 < m ? at[k + 1] : at[k - 1] + 2 * slope;
        at[k] = std::min(std::max((before + after) / 2, low[k]), high[k]);
    };
    // (Eight sweeps at a time, each two points behind the one before it:
    // each point's neighbours are then as the sweep before left them and
    // its own sweep moved them, as in one sweep after another, and the
    // eight moves of a step, apart from one another, are made side by side
    // rather than each waiting for the one before. Every point ends where
    // the sweeps one by one put it.)
    constexpr size_t kSweeps = 400, kTogether = 8;
    for (size_t sweep = 0; sweep < kSweeps; sweep += kTogether) {
        const size_t together = std::min(kTogether, kSweeps - sweep), lag = 2 * (together - 1);
        for (size_t t = 0; t < m + lag; ++t) {
            if (together == kTogether && t > lag && t + 1 < m) {
                for (size_t i = 0; i < kTogether; ++i) {
                    const size_t k = t - 2 * i;
                    at[k] = std::min(std::max((at[k - 1] + at[k + 1]) / 2, low[k]), high[k]);
                }
                continue;
            }
            for (size_t i = 0; i < together; ++i)
                if (t >= 2 * i && t - 2 * i < m)
                    move(t - 2 * i);
        }
    }
    for (size_t k = m; k < n; ++k)
        at[k] = std::max(low[k], at[m - 1] + slope * double(k - (m - 1)));
    return ShiftsOfPath(at, places, slope, V, shifts) ? 1 : -1;
}

// The same in a recording stored in a camera's chunks (runs of as many
// pictures each, 3 or more, between chunks of AAC frames, but the first
// and the last; blocks: in file order): the frames of a chunk are those
// that start before the picture after its run (the chunk's sound stored
// before its run where the recording opens with sound or chunksFirst, the
// sample's chunks so, else after it; the last chunk, which holds the
// sound that is left, tells nothing), so that the frames stored up to each chunk bound
// when the picture after its run is decoded to a frame's time, up to a
// shift of the whole. Where no one shift at the sample's rate fits every
// chunk so (by a quarter of a frame to spare), the runs' ends go where the
// smoothest path through those bounds puts them and each run's pictures
// are spread evenly over its time, shown as PlaceByOwnInterleaving shows
// them. 1: placed (each picture's time estimated); 0: one shift fits;
// -1: the sound does not tell.
int PlaceByCameraChunks(const std::vector<Block>& blocks, const FrameRate& rate, uint32_t sampleRate, bool chunksFirst,
                        std::vector<int32_t>* shifts)
{
    shifts->clear();
    if (rate.num == 0 || sampleRate == 0 || blocks.empty())
        return -1;
    const double V = double(rate.den) / rate.num, A = 1024.0 / sampleRate;
    // Of each run of pictures: its first picture, and the frames stored
    // before it.
    std::vector<std::pair<size_t, int64_t>> runs;
    std::vector<uint32_t> places;
    int64_t frames = 0;
    bool soundBefore = true;
    for (const Block& b : blocks) {
        if (b.lostAfter > 0 || b.heldAfter > 0)
            return -1;
        if (b.track == 2) {
            ++frames, soundBefore = true;
            continue;
        }
        if (soundBefore)
            runs.push_back({places.size(), frames});
        soundBefore = false;
        places.push_back(b.place);
    }
    const size_t n = places.size(), count = runs.size();
    if (n < 16 || count < 3 || n > (size_t(1) << 21))
        return -1;
    // A camera's chunks hold as many pictures each, but the first (after
    // a late start, chunks without sound run together) and the last; a
    // muxer's of a fixed time, more or fewer.
    const size_t per = runs[2].first - runs[1].first;
    for (size_t j = 1; j + 1 < count; ++j)
        if (runs[j + 1].first - runs[j].first != per)
            return -1;
    if (per < 3)
        return -1;
    // The chunks' ends and the frames that bound them: each run's sound
    // after it (the picture after the run is the next run's first; the
    // sound after the last run holds what is left), or before it (the
    // sound before the last run holds what is left).
    const auto endsOf = [&](bool first) {
        std::vector<std::pair<size_t, int64_t>> ends;
        for (size_t j = 0; j + 1 < count; ++j)
            ends.push_back({runs[j + 1].first, first ? runs[j].second : runs[j + 1].second});
        return ends;
    };
    // (No frame stored before a picture bounds it from above alone.)
    const auto bounds = [&](const std::vector<std::pair<size_t, int64_t>>& ends, std::vector<double>* low,
                            std::vector<double>* high) {
        low->clear(), high->clear();
        double lo = -1e300, hi = 1e300;
        for (const auto& e : ends) {
            const double k = double(e.first) * V;
            low->push_back(e.second > 0 ? double(e.second - 1) * A - k : -1e300);
            high->push_back(double(e.second) * A - k);
            lo = std::max(lo, low->back()), hi = std::min(hi, high->back());
        }
        return lo < hi + A / 4;
    };
    // (A recording whose sound starts late opens with pictures, whichever
    // side of them its camera stores their sound, and its first run is
    // longer than a chunk's, or the sound after it holds less than half of
    // the next one: where the sample's chunks do not tell, one shift that
    // fits the chunks either way is a constant rate.)
    const bool soundFirst = blocks.front().track == 2 || chunksFirst;
    const bool late = runs[1].first != per || 2 * runs[1].second < runs[2].second - runs[1].second;
    std::vector<double> low, high;
    if ((!soundFirst && late && bounds(endsOf(true), &low, &high)) || bounds(endsOf(soundFirst), &low, &high))
        return 0;
    const std::vector<std::pair<size_t, int64_t>> ends = endsOf(soundFirst);
    const size_t m = ends.size();
    std::vector<double> x(m);
    for (size_t j = 0; j < m; ++j)
        x[j] = double(ends[j].first);
    // The first picture is decoded at 0, as the first frame starts, where
    // the first chunks fit that (one shift fits them as long as the
    // pictures keep near the rate); else as near it as they let it be (a
    // camera whose chunks end a frame earlier or later).
    double first = 0;
    {
        double a = -1e300, b = 1e300;
        for (size_t j = 0; j < m && std::max(a, low[j]) < std::min(b, high[j]); ++j)
            a = std::max(a, low[j]), b = std::min(b, high[j]);
        first = std::min(std::max(first, a), b);
    }
    low.insert(low.begin(), first);
    high.insert(high.begin(), first);
    x.insert(x.begin(), 0.0);
    const size_t points = m + 1;
    // The smoothest path through the bounds of the runs' ends (each moved
    // to the line through its neighbours, within its bounds, sweep after
    // sweep), going on after the last as the middles of the last few
    // chunks do.
    const auto middle = [&](size_t j) { return low[j] < -1e299 ? high[j] - A / 2 : (low[j] + high[j]) / 2; };
    const size_t back = std::min<size_t>(m - 1, 4);
    const double lastSlope = (middle(points - 1) - middle(points - 1 - back)) / (x[points - 1] - x[points - 1 - back]);
    std::vector<double> path(points);
    for (size_t j = 0; j < points; ++j)
        path[j] = middle(j);
    for (int sweep = 0; sweep < 400; ++sweep)
        for (size_t j = 1; j < points; ++j) {
            const double line =
                j + 1 == points ? path[j - 1] + lastSlope * (x[j] - x[j - 1])
                                : path[j - 1] + (path[j + 1] - path[j - 1]) * (x[j] - x[j - 1]) / (x[j + 1] - x[j - 1]);
            path[j] = std::min(std::max(line, low[j]), high[j]);
        }
    // Each picture between two runs' ends on the line between them.
    std::vector<double> at(n);
    for (size_t k = 0, j = 0; k < n; ++k) {
        const double kk = double(k);
        while (j + 1 < points && x[j + 1] <= kk)
            ++j;
        at[k] = j + 1 == points ? path[j] + lastSlope * (kk - x[j])
                                : path[j] + (path[j + 1] - path[j]) * (kk - x[j]) / (x[j + 1] - x[j]);
    }
    return ShiftsOfPath(at, places, lastSlope, V, shifts) ? 1 : -1;
}

// PCM in a camera's chunks whose media data opens with a run of pictures,
// no sound before it: the sound started late, and its first chunk holds the
// sound of the time of the run it belongs to from where the sound started,
// ending with that run to the sample frame (a camera's chunk holds the
// sample frames that start before the picture after its run). Stored
// after its pictures, that run is the one the first chunk follows, and the
// runs before it, which had no sound, ran together with it; stored before
// them, the run the chunk precedes, and the first run had none. How the
// camera stored them: after, where a chunk of sound ends the media data or
// the last run is longer than the others (the sound ended before the
// pictures, whose last runs ran together); before, where the media data
// ends with a run after the sound whose chunk lasts longer than the runs,
// or lasts the last run's time where that run is shorter than the others
// (after its pictures a chunk holds no more than its run's time, and the
// last chunk less only where the sound ended inside its run).
// Where neither tells, before (a run with no sound before it, where every
// other run has one), and *told is false: the start is estimated; in a cut
// recording, whose end tells nothing, after (the start estimated), so that
// a first chunk that lasts its run's time tells no late start (but the
// sound may have started a whole run late, each chunk before its run:
// *untold).
// The sample frames the sound starts after the first picture (0: none
// such, or wiped, not a camera's chunks).
// *shortRun: the first run's pictures where it is one short of a whole
// number of the other runs' (see StreamPlan::pcmFirstRunShort).
uint64_t PcmLateByChunks(const std::vector<Block>& video, const ExtractedStreams& s, const FrameRate& rate,
                         uint32_t sampleRate, uint64_t frameBytes, bool* told, bool* untold, uint64_t* shortRun)
{
    *told = false;
    *untold = false;
    *shortRun = 0;
    if (video.empty() || s.sound.empty() || !s.wiped.empty() || rate.num == 0 || sampleRate == 0
        || frameBytes == 0 || s.sound.front().offset < video.front().offset)
        return 0;
    // The runs of pictures, and the sample frames of the sound after each.
    std::vector<uint64_t> runs, chunks;
    size_t j = 0;
    for (const Block& b : video) {
        if (b.lostAfter > 0 || b.heldAfter > 0)
            return 0;
        uint64_t frames = 0;
        bool soundBefore = false;
        for (; j < s.sound.size() && s.sound[j].offset < b.offset; ++j)
            frames += s.sound[j].length / frameBytes, soundBefore = true;
        if (soundBefore)
            chunks.push_back(frames);
        if (runs.empty() || soundBefore)
            runs.push_back(0);
        ++runs.back();
    }
    uint64_t trailing = 0;
    for (; j < s.sound.size(); ++j)
        trailing += s.sound[j].length / frameBytes;
    const size_t n = runs.size();
    if (n < 3 || chunks.size() + 1 != n)
        return 0;
    const uint64_t per = runs[1];
    const auto timeOf = [&](uint64_t pictures) {
        return (pictures * rate.den * sampleRate + rate.num / 2) / rate.num;
    };
    const uint64_t perTime = timeOf(per);
    // (A camera's chunks: as many pictures in each run but the first and
    // the last, and the sound between them of as many pictures' time.)
    if (per < 3)
        return 0;
    for (size_t k = 1; k + 1 < n; ++k)
        if (runs[k] != per || (k + 1 < chunks.size() && chunks[k] + 1 < perTime)
            || (k + 1 < chunks.size() && chunks[k] > perTime + 1))
            return 0;
    // (A camera's recording begins with a whole chunk of pictures.)
    if (runs[0] % per == per - 1)
        *shortRun = runs[0];
    bool after;
    if (s.cut) {
        // (A cut tells nothing by the end: after them, the reading that
        // starts the sound the least late, and only where it is late.)
        after = true;
    } else if (trailing > 0 || runs[n - 1] > per) {
        after = true;
        *told = true;
    } else {
        // (After its pictures, the last chunk lasts its run's time, or
        // less where the sound ended inside it; before them, it holds all
        // that is left, at least the last run's time.)
        after = false;
        *told = chunks.back() > perTime + 1
                || (runs[n - 1] < per && chunks.back() + 1 >= timeOf(runs[n - 1]) && chunks.back() + 1 < perTime);
    }
    if (after && runs[0] < per)
        return 0;
    const uint64_t end = timeOf(after ? runs[0] : runs[0] + runs[1]);
    if (chunks[0] >= end) {
        *untold = s.cut && runs[0] == per;
        return 0;
    }
    const uint64_t late = end - chunks[0];
    // (Less than a millisecond is the rounding of a rate to sample frames.)
    return late * 1000 >= sampleRate ? late : 0;
}

// Where the sound starts against the pictures, as a muxer that stores its
// pictures and its sound packet by packet in the order of their decode
// times tells it: each packet lies after the pictures decoded at or before
// its time and before those decoded after it, so the pictures stored
// around each packet bound when the sound started, and all of them
// together bound it to a small span. The pictures are decoded at the
// sample's rate from the first one on (a key picture, shown first), as far
// ahead of their times as the sample's encoder decodes them (see
// ReferenceProfile::decodeDelayPictures); the sound's packets are AAC
// frames, or PCM packets of the sample frames its chunks are whole numbers
// of. Only what lies before the first wiped stretch (before `end`) counts.
// The seconds after the first picture is shown at which the first sound
// frame starts (the encoder's delay with it) lie within [*low, *high];
// false where the recording does not interleave so (a camera's chunks
// break these bounds), or where too little is kept to tell it within 12 ms.
bool SoundStartByInterleave(const std::vector<Block>& video, const ExtractedStreams& s, const ReferenceProfile& r,
                            const FrameRate& rate, uint64_t end, double* low, double* high, double* packetSeconds)
{
    const bool pcm = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    if ((r.sound != SoundKind::Aac && !pcm) || r.sampleRate == 0 || rate.num == 0 || r.soundTracks > 1
        || r.soundChunksFirst || r.decodeDelayPictures < 0 || video.empty() || s.sound.empty() || !video.front().key)
        return false;
    const double V = double(rate.den) / rate.num, sampleRate = r.sampleRate;
    uint64_t frameBytes = 0, packet = 1024; // sample frames
    if (pcm) {
        frameBytes = PcmBytesPerTime(r);
        if (frameBytes == 0 || r.soundChunkSizes.empty() || !r.pcmTrackFrameBytes.empty())
            return false;
        uint64_t whole = 0, largest = 0;
        for (const uint64_t size : r.soundChunkSizes)
            whole = std::gcd(whole, size), largest = std::max(largest, size);
        if (whole == 0 || whole % frameBytes != 0)
            return false;
        packet = whole / frameBytes;
        // (A muxer's chunks hold a picture's time of sound and a packet or
        // two more: a camera's, many pictures' time.)
        if (double(largest / frameBytes) > V * sampleRate + 2.0 * double(packet))
            return false;
    } else if (r.soundRunMost > uint32_t(std::ceil(V * sampleRate / 1024.0)) + 2) {
        return false;
    }
    const double delay = double(r.decodeDelayPictures) * V;
    const auto decodedAt = [&](size_t k) { return double(k) * V - delay; };
    // (A packet at a picture's decode time may be stored on either side of
    // it: the muxer's order of its tracks decides.)
    const double tie = 1e-4;
    double lo = -1e300, hi = 1e300;
    uint64_t heard = 0; // sample frames of the sound before
    size_t pictures = 0, pieces = 0;
    std::vector<std::pair<size_t, double>> after; // pictures stored before a piece, its last packet's start less T
    for (const FoundPiece& piece : s.sound) {
        if (piece.offset >= end)
            break;
        while (pictures < video.size() && video[pictures].offset < piece.offset)
            ++pictures;
        const uint64_t n = pcm ? piece.length / frameBytes : 1024;
        if (n == 0)
            return false;
        const double at = double(heard) / sampleRate;
        if (pictures > 0)
            lo = std::max(lo, decodedAt(pictures - 1) - at - tie);
        after.push_back({pictures, at + double((n + packet - 1) / packet - 1) * double(packet) / sampleRate});
        heard += n;
        ++pieces;
    }
    size_t kept = 0; // pictures before the stretch
    while (kept < video.size() && video[kept].offset < end)
        ++kept;
    for (const auto& a : after)
        if (a.first < kept)
            hi = std::min(hi, decodedAt(a.first) - a.second + tie);
    // (Told as good as exactly, to within a few milliseconds, or not at all.)
    if (kept < 8 || pieces < 8 || lo < -1e299 || hi > 1e299 || lo > hi || hi - lo > 0.012)
        return false;
    *low = lo, *high = hi;
    *packetSeconds = double(packet) / sampleRate;
    return true;
}

// The AAC frames a wiped stretch took, by the same interleave: the sound
// after it goes on from its start (within [low, high] seconds after the
// first picture shown, see SoundStartByInterleave), so the frames after it
// lie among the pictures after it where their times put them. video[next]
// is the first picture after the stretch, decoded slot pictures after the
// first one (those the stretch took counted), s.sound[firstAfter] the first
// frame after it, heard frames' time after the sound's start; what lies
// before nextHole counts. The count that fits every frame there (the
// nearest the middle of those that do), -1 where none does.
int64_t FramesLostByInterleave(const std::vector<Block>& video, const ExtractedStreams& s, const ReferenceProfile& r,
                               const FrameRate& rate, double low, double high, size_t next, uint64_t slot,
                               size_t firstAfter, uint64_t heard, uint64_t nextHole)
{
    if (rate.num == 0 || r.sampleRate == 0 || next >= video.size() || r.decodeDelayPictures < 0)
        return -1;
    const double V = double(rate.den) / rate.num, A = 1024.0 / r.sampleRate, tie = 1e-4;
    const double delay = double(r.decodeDelayPictures) * V;
    const auto decodedAt = [&](size_t c) { return double(slot + (c - next)) * V - delay; };
    double lo = -1e300, hi = 1e300;
    size_t frames = 0;
    for (size_t m = firstAfter; m < s.sound.size() && s.sound[m].offset < nextHole; ++m, ++frames) {
        const size_t c = PiecesBefore(video, s.sound[m].offset);
        const double at = double(heard + frames) * A;
        if (c > next)
            lo = std::max(lo, (decodedAt(c - 1) - tie - high - at) / A);
        if (c >= next && c < video.size() && video[c].offset < nextHole)
            hi = std::min(hi, (decodedAt(c) + tie - low - at) / A);
    }
    if (frames < 4 || lo < -1e299 || hi > 1e299 || std::ceil(lo) > std::floor(hi) || std::floor(hi) < 0)
        return -1;
    return std::max<int64_t>(0, std::llround(std::min(std::max((lo + hi) / 2, std::ceil(lo)), std::floor(hi))));
}

// A camera stores its recording in chunks: a run of pictures and the
// sound of their time, the frames that start before the next run's first
// picture is decoded, each chunk's sound after its run or before it. After
// a wiped head that took the start of the first run (what is kept opens
// with pictures), every chunk kept holds its run and its sound, whatever
// the zeros took: the sound stored before a run ends where that run begins
// (each chunk's sound after its run) or where the run after it begins
// (before it), to within a frame, and the sound kept lasts as long as the
// pictures at least (the last chunk holds the rest of it). The end of the
// media data tells which: sound stored last lies after its run, pictures
// last after their sound. Each such end bounds where the first frame kept
// starts (AAC to within a frame, PCM to the sample frame: its pieces
// counted by their bytes, pcmFrameBytes a sample frame's); where they all
// agree, the start is told: in seconds, against the time the first key
// picture kept is shown (the pictures decoded before it and after it each
// a picture's time apart, the open group's pictures shown before it
// aside), else NaN. Not where another wiped stretch or a
// cut lies among them, nor beside runs of fewer than three pictures (a
// muxer's interleave) or of varying lengths between the first and the last.
double SoundStartByChunksAfterHead(const std::vector<Block>& video, const std::vector<uint32_t>& place,
                                   const ExtractedStreams& s, const ReferenceProfile& r, const FrameRate& rate,
                                   size_t firstKey, uint64_t pcmFrameBytes)
{
    const double none = std::nan("");
    const bool pcm = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    if ((r.sound != SoundKind::Aac && !(pcm && pcmFrameBytes > 0)) || r.sampleRate == 0 || rate.num == 0 || s.cut
        || s.wiped.size() != 1 || s.wiped.front().offset != 0 || video.empty() || s.sound.empty() || firstKey == 0
        || firstKey >= video.size() || place.size() != video.size() || s.sound.front().offset < video.front().offset)
        return none;
    // (The frames left out where a few zeros took their inside keep their
    // time among the rest. PCM is counted in sample frames, each piece
    // holding as many as its bytes do.)
    std::vector<std::pair<uint64_t, uint64_t>> frames; // offset, frames there
    frames.reserve(s.sound.size() + s.soundFramesLost.size());
    for (const FoundPiece& piece : s.sound)
        frames.push_back({piece.offset, pcm ? piece.length / pcmFrameBytes : 1});
    if (!pcm)
        for (const uint64_t at : s.soundFramesLost)
            frames.push_back({at, 1});
    std::sort(frames.begin(), frames.end());
    struct Run {
        size_t first = 0, pictures = 0;
        uint64_t framesBefore = 0;
    };
    std::vector<Run> runs;
    size_t j = 0;
    uint64_t counted = 0;
    for (size_t i = 0; i < video.size(); ++i) {
        const size_t before = j;
        while (j < frames.size() && frames[j].first < video[i].offset)
            counted += frames[j++].second;
        if (runs.empty() || j > before)
            runs.push_back({i, 0, counted});
        ++runs.back().pictures;
    }
    const bool soundLast = j < frames.size();
    for (; j < frames.size(); ++j)
        counted += frames[j].second;
    const size_t m = runs.size();
    if (m < 2)
        return none;
    for (size_t k = 0; k + 1 < m; ++k)
        if (runs[k].pictures < 3 || (k > 1 && k + 1 < m && runs[k].pictures != runs[1].pictures))
            return none;
    // (The open group's pictures decoded after the key picture and shown
    // before it are left out: the pictures after them are shown that much
    // earlier than their decode order puts them.)
    int64_t leading = 0;
    for (size_t i = firstKey + 1; i < video.size() && i < firstKey + 32; ++i)
        leading += place[i] < place[firstKey] ? 1 : 0;
    const double picture = double(rate.den) / rate.num, frame = (pcm ? 1.0 : 1024.0) / r.sampleRate;
    const auto at = [&](size_t i) { return (double(int64_t(i) - int64_t(firstKey)) - double(leading)) * picture; };
    double lo = -1e18, hi = 1e18;
    int ends = 0;
    for (size_t k = 1; k < m; ++k) {
        // (Each chunk's sound after its run: it ends where the next run
        // begins; before it, where the run after it begins.)
        const size_t next = soundLast ? k : k + 1;
        if (next >= m)
            break;
        const double end = at(runs[next].first);
        if (runs[k].framesBefore == 0)
            return none;
        lo = std::max(lo, end - double(runs[k].framesBefore) * frame);
        hi = std::min(hi, end - double(runs[k].framesBefore - 1) * frame);
        ++ends;
    }
    // (Half a millisecond for the rounding of the times to their scales.)
    const double slack = 0.0005;
    if (ends == 0 || lo > hi + slack)
        return none;
    const double start = (lo + hi) / 2;
    // (The sound may end up to a picture before the last one does.)
    const double picturesEnd = at(video.size() - 1) + picture;
    if (start + double(counted) * frame < picturesEnd - picture - 1.5 * frame)
        return none;
    return start;
}

// PCM as a camera stores it: a chunk of each run of pictures' sound before
// that run or after it, holding the sample frames that start before the
// picture after the run is decoded. A chunk whose end the walk found whole
// (a picture, or the end of the media data, right after it, no wiped
// stretch) ends where the decode time of one picture begins, to the sample
// frame: after its run, the first picture stored after it; before its run,
// the one after the last of that run (the run found whole up to the next
// chunk, or to the end of the media data). That tie holds on both sides of
// a wiped stretch, whatever the stretch took.
struct PcmChunkTies {
    struct Chunk {
        size_t first = 0, last = 0; // its sound pieces
        size_t holesBefore = 0;     // the wiped stretches before it
        // The found pictures stored right before it and right after it
        // (indices, [from, to); empty where a stretch or an end lies there).
        size_t beforeFrom = 0, beforeTo = 0, afterFrom = 0, afterTo = 0;
        bool beforeWhole = false; // that run begins after a chunk, or at the clean start of the media data
        bool afterWhole = false;  // that run ends before a chunk, or at the clean end of the media data
        bool endsWhole = false;   // a picture or the clean end of the media data follows it
    };
    std::vector<Chunk> chunks;
    std::vector<uint64_t> framesBefore; // the sample frames of the pieces before each piece
    bool soundFirst = false;            // each chunk stored before its run
    bool camera = false;                // whole chunks last their runs' time

    // The found picture whose decode time the chunk's end meets (plus
    // *next: the end of that picture's time instead); false where nothing
    // found tells it.
    bool TieOf(const Chunk& c, size_t* picture, int* next) const
    {
        if (!c.endsWhole)
            return false;
        if (soundFirst) {
            if (!c.afterWhole || c.afterTo <= c.afterFrom)
                return false;
            *picture = c.afterTo - 1, *next = 1;
            return true;
        }
        if (c.afterTo > c.afterFrom) {
            *picture = c.afterFrom, *next = 0;
            return true;
        }
        if (c.beforeTo > c.beforeFrom) { // (at the end of the media data)
            *picture = c.beforeTo - 1, *next = 1;
            return true;
        }
        return false;
    }
    uint64_t FramesTo(const Chunk& c) const { return framesBefore[c.last + 1]; }
};

// The chunks of PCM the walk found between the runs of pictures, and how
// the camera stored them: before their runs where the media data opens
// with sound, after them where it ends with sound; else the side whose
// runs the whole chunks last as long as (more of them; before them where
// as many do, as where every run is as long, which ties them alike on both
// sides of a stretch). A camera's: some whole chunk beside a whole run of
// 3 pictures or more lasts its run's time, and none but the first and the
// last (whose sound may start late or end early) lasts another.
PcmChunkTies PcmChunkTiesOf(const std::vector<Block>& video, const ExtractedStreams& s,
                            const std::vector<FoundPiece>& holes, uint64_t frameBytes, double perPicture)
{
    PcmChunkTies t;
    if (frameBytes == 0 || perPicture <= 0 || video.empty() || s.sound.empty())
        return t;
    t.framesBefore.assign(s.sound.size() + 1, 0);
    for (size_t j = 0; j < s.sound.size(); ++j)
        t.framesBefore[j + 1] = t.framesBefore[j] + s.sound[j].length / frameBytes;
    // Pictures (0), sound pieces (1) and stretches (2), in file order.
    struct Item {
        uint64_t at;
        int kind;
        size_t index;
    };
    std::vector<Item> items;
    items.reserve(video.size() + s.sound.size() + holes.size());
    for (size_t k = 0; k < video.size(); ++k)
        items.push_back({video[k].offset, 0, k});
    for (size_t j = 0; j < s.sound.size(); ++j)
        items.push_back({s.sound[j].offset, 1, j});
    for (size_t h = 0; h < holes.size(); ++h)
        items.push_back({holes[h].offset, 2, h});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.at < b.at || (a.at == b.at && a.kind == 2 && b.kind != 2);
    });
    // (Zeros before the first piece or after the last one, a wiped head or
    // end, or a cut, leave that end unclean.)
    const uint64_t firstAt = items.front().at, lastAt = items.back().at;
    const bool startClean =
        std::none_of(s.wiped.begin(), s.wiped.end(), [&](const FoundPiece& w) { return w.offset < firstAt; });
    const bool endClean =
        !s.cut && s.endStretch.length == 0
        && std::none_of(s.wiped.begin(), s.wiped.end(), [&](const FoundPiece& w) { return w.offset >= lastAt; });
    size_t holesSeen = 0;
    for (size_t n = 0; n < items.size();) {
        if (items[n].kind != 1) {
            holesSeen += items[n].kind == 2 ? 1 : 0;
            ++n;
            continue;
        }
        size_t m = n;
        while (m < items.size() && items[m].kind == 1)
            ++m;
        PcmChunkTies::Chunk c;
        c.first = items[n].index, c.last = items[m - 1].index;
        c.holesBefore = holesSeen;
        size_t p = n;
        while (p > 0 && items[p - 1].kind == 0)
            --p;
        if (p < n) {
            c.beforeFrom = items[p].index, c.beforeTo = items[n - 1].index + 1;
            c.beforeWhole = p == 0 ? startClean : items[p - 1].kind == 1;
        }
        size_t q = m;
        while (q < items.size() && items[q].kind == 0)
            ++q;
        if (q > m) {
            c.afterFrom = items[m].index, c.afterTo = items[q - 1].index + 1;
            c.afterWhole = q == items.size() ? endClean : items[q].kind == 1;
        }
        c.endsWhole = m == items.size() ? endClean : items[m].kind == 0;
        t.chunks.push_back(c);
        n = m;
    }
    const auto lasts = [&](const PcmChunkTies::Chunk& c, size_t pictures) {
        const double frames = double(t.framesBefore[c.last + 1] - t.framesBefore[c.first]);
        return std::abs(frames - double(pictures) * perPicture) <= std::max(2.0, perPicture / 64);
    };
    const auto whole = [](const PcmChunkTies::Chunk& c) { return c.endsWhole && c.beforeTo > c.beforeFrom; };
    int before = 0, after = 0;
    for (const PcmChunkTies::Chunk& c : t.chunks) {
        if (!whole(c))
            continue;
        before += c.afterWhole && c.afterTo - c.afterFrom >= 3 && lasts(c, c.afterTo - c.afterFrom) ? 1 : 0;
        after += c.beforeWhole && c.beforeTo - c.beforeFrom >= 3 && lasts(c, c.beforeTo - c.beforeFrom) ? 1 : 0;
    }
    // (A chunk before its run takes all the sound left: such chunks end
    // the media data with pictures, a cut aside; the chunks after their
    // runs open it with pictures.)
    const bool opensWithSound = items.front().kind == 1 && startClean;
    const bool endsWithSound = items.back().kind == 1;
    t.soundFirst = opensWithSound || (!endsWithSound && before >= after);
    // (Without its movie box nothing tells whether the media data was cut
    // at its end: a last chunk, or the last run before its end, is whole
    // where that chunk lasts that run's time.)
    if (!endClean && !t.chunks.empty()) {
        PcmChunkTies::Chunk& c = t.chunks.back();
        const bool lastItem = c.last + 1 == s.sound.size() && items.back().kind == 1;
        if (t.soundFirst && !lastItem && c.afterTo == video.size() && c.beforeTo > c.beforeFrom)
            c.afterWhole = lasts(c, c.afterTo - c.afterFrom);
        else if (!t.soundFirst && lastItem && c.beforeWhole)
            c.endsWhole = lasts(c, c.beforeTo - c.beforeFrom);
    }
    // (Or, in a short recording whose whole chunks are its first and its
    // last, where every run found whole between them holds 3 pictures or
    // more: no muxer's interleave.)
    int fits = 0, misfits = 0;
    size_t shortest = ~size_t(0);
    for (size_t g = 0; g < t.chunks.size(); ++g) {
        const PcmChunkTies::Chunk& c = t.chunks[g];
        if (c.beforeWhole && c.beforeTo > c.beforeFrom)
            shortest = std::min(shortest, c.beforeTo - c.beforeFrom);
        const size_t run = t.soundFirst ? c.afterTo - c.afterFrom : c.beforeTo - c.beforeFrom;
        if (!whole(c) || !(t.soundFirst ? c.afterWhole : c.beforeWhole))
            continue;
        const bool fit = lasts(c, run);
        fits += fit && run >= 3 ? 1 : 0;
        misfits += !fit && g > 0 && g + 1 < t.chunks.size() && c.beforeWhole && c.afterWhole ? 1 : 0;
    }
    t.camera = misfits == 0 && (fits > 0 || (shortest != ~size_t(0) && shortest >= 3));
    return t;
}

// A wiped stretch beside PCM in a camera's chunks (t), the hole-th of the
// walk: the sound after it is placed by the chunk it ends (see
// PcmChunkTies), so that it plays with the pictures stored beside it. The
// sound's place against the pictures (*shift: the sample frames at a
// chunk's end less its picture's decode place, in pictures' time) is that
// of the last tie before the stretch, else the one carried over
// (*shiftKnown); the stretch then took as many pictures as its bytes hold
// beside the sound of their time (the pictures at the mean size found),
// and the silence that puts the first chunk after it at its tie (never
// less than none: more pictures where the sound would come back early).
// Known pictures lost (knownLost >= 0, their picture order counts tell)
// are kept, but where that sound would come back early. next: the first
// found picture after the stretch; slotOf: the decode place of each found
// picture before it (-1: none); decoded: the pictures' decode places
// before the stretch; silenceSoFar: the frames of silence put before
// earlier stretches' sound. *tied: a chunk before the stretch told the
// shift. False where nothing after the stretch, up to the next one, ties
// its sound.
bool PlacePcmAcrossStretch(const PcmChunkTies& t, size_t hole, const FoundPiece& h, size_t next,
                           const std::vector<int64_t>& slotOf, uint64_t decoded, uint64_t silenceSoFar,
                           uint64_t frameBytes, double perPicture, double meanPicture, int64_t knownLost, double* shift,
                           bool* shiftKnown, bool* tied, uint64_t* pictures, uint64_t* silence)
{
    size_t k = 0;
    int end = 0;
    *tied = false;
    for (const PcmChunkTies::Chunk& c : t.chunks)
        if (c.holesBefore == hole && t.TieOf(c, &k, &end) && k < next && k < slotOf.size() && slotOf[k] >= 0) {
            *shift = double(t.FramesTo(c) + silenceSoFar) - (double(slotOf[k]) + end) * perPicture;
            *shiftKnown = *tied = true;
        }
    const auto after = std::find_if(t.chunks.begin(), t.chunks.end(), [&](const PcmChunkTies::Chunk& c) {
        return c.holesBefore == hole + 1 && t.TieOf(c, &k, &end) && k >= next;
    });
    if (!*shiftKnown || after == t.chunks.end() || frameBytes == 0 || perPicture <= 0)
        return false;
    // (silence = base + lost * perPicture)
    const double base =
        (double(decoded) + double(k - next) + end) * perPicture + *shift - double(t.FramesTo(*after) + silenceSoFar);
    const double least = base < 0 ? std::ceil(-base / perPicture - 1e-9) : 0;
    double lost = knownLost >= 0 ? double(knownLost)
                                 : std::round((double(h.length) - base * double(frameBytes))
                                              / (meanPicture + perPicture * double(frameBytes)));
    lost = std::max({lost, least, 0.0});
    const double frames = std::max(0.0, std::round(base + lost * perPicture));
    // (Its bytes held that sound, but for a picture's sound and the rounding.)
    if (lost > double(1u << 24) || frames * double(frameBytes) > double(h.length) + perPicture * double(frameBytes))
        return false;
    *pictures = uint64_t(lost), *silence = uint64_t(frames);
    return true;
}

} // namespace

bool PlanStreams(PictureSplit& split, const ExtractedStreams& s, const ReferenceProfile& r, StreamPlan* plan,
                 MuxCounts* counts, QString* reason)
{
    *counts = MuxCounts();
    if (split.m_unreadAt != ~uint64_t(0)) {
        *reason = QStringLiteral("the damaged file cannot be read at byte %1").arg(split.m_unreadAt);
        return false;
    }
    std::vector<Block>& video = split.m_video;
    PictureOrder& order = split.m_order;
    // A picture the file does not hold whole is left out: where a cut took
    // the last picture's slices, its SEI or parameter sets are no sample.
    if (!video.empty() && !order.LastHasSlice()) {
        video.pop_back();
        order.DropLast();
    }
    if (video.empty()) {
        *reason = QStringLiteral("no video data was found");
        return false;
    }
    // A stream must begin with a picture that needs no other: the units before
    // the first key picture (the rest of a cut group) are left out.
    size_t firstKey = 0;
    while (firstKey < video.size() && !video[firstKey].key)
        ++firstKey;
    if (firstKey == video.size()) {
        // Units of another codec can pass for this one's here and there; with
        // no key picture among them there is no video of the sample's kind.
        *reason = QStringLiteral("no %1 video like the reference video's was found in the damaged file "
                                 "(no key picture among the units found)")
                      .arg(r.video == VideoKind::H264 ? QStringLiteral("H.264") : QStringLiteral("HEVC"));
        return false;
    }
    // The first picture shown is shown at 0, as the sound's first sample
    // played is (after the encoder's delay, see SoundLeadMicroseconds): the
    // movie's edit list leaves out the time of the pictures decoded before
    // it, as the camera's own movie does.
    const int64_t lead = SoundLeadMicroseconds(r);
    const bool pcm = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    const bool aac = r.sound == SoundKind::Aac;
    const uint64_t frameBytes = PcmBytesPerTime(r); // of every sound track carried
    const bool withSound = (aac || pcm) && r.sampleRate > 0 && !s.sound.empty();
    const FrameRate rate = SampleFrameRate(r);
    const auto frameTime = [&](uint64_t index) {
        return int64_t((index * rate.den * 1000000ull + rate.num / 2) / rate.num);
    };
    // Pictures lost before the first key picture kept (a damaged head): the
    // sound stored before it is theirs, and the pictures kept start in step
    // with it: as many pictures on as the sample's interleaving puts before
    // that many AAC frames, else where that sound ends.
    int64_t videoStart = lead;
    if (firstKey > 0 && withSound) {
        uint64_t before = 0;
        for (const FoundPiece& piece : s.sound)
            if (piece.offset < video[firstKey].offset)
                before += aac ? 1024 : piece.length / frameBytes;
        const int64_t headLost = PicturesLostInWipedHead(video, s);
        // (A camera's chunks, each stored before its run, where the media
        // data opens with sound: the key picture's place in its run.)
        const bool opensWithSound = !s.sound.empty() && s.sound.front().offset < video.front().offset;
        const bool pictureHeadWiped = !s.wiped.empty() && s.wiped.front().offset > 0
                                      && s.wiped.front().offset < video[firstKey].offset && opensWithSound;
        // (Without B pictures: a picture is decoded where it is shown, and
        // the runs count the pictures' time as the sound's.)
        const int64_t keyPlace = aac && pictureHeadWiped && r.firstPictureDecodedAhead == 0
                                     ? KeyPlaceByChunksFirst(video, s, firstKey, rate, r.sampleRate)
                                     : -1;
        if (headLost >= 0) {
            videoStart = lead + frameTime(uint64_t(headLost) + firstKey);
        } else if (keyPlace >= 0) {
            videoStart = lead + frameTime(uint64_t(keyPlace));
        } else if (aac && r.soundTimeline && r.timelineVideoStep > 0) {
            const int64_t frames = int64_t(before / 1024);
            const int64_t pictures = (frames * r.timelineSoundStep - r.timelineShift) / r.timelineVideoStep;
            videoStart = lead + frameTime(uint64_t(std::max<int64_t>(0, pictures)));
        } else {
            videoStart = std::max<int64_t>(lead, int64_t(before * 1000000ull / r.sampleRate));
            // (A muxer that stores each piece of PCM among the pictures by
            // its time stores it by the pictures' decode times: the sound
            // before an H.264 key picture ends inside the picture's time
            // at which that picture is decoded, which is the sample's
            // decode delay before it is shown. Its group is closed: no
            // picture after it is shown before it.)
            if (pcm && r.video == VideoKind::H264 && r.firstPictureDecodedAhead > 0 && rate.num > 0
                && SoundAmongPicturesOneByOne(video, s, firstKey)) {
                const uint64_t decoded = std::min<uint64_t>(before, uint64_t(1) << 40) * rate.num
                                         / (uint64_t(r.sampleRate) * rate.den);
                videoStart = lead + frameTime(decoded + r.firstPictureDecodedAhead);
            }
        }
    }
    std::vector<Block>& blocks = plan->blocks;
    blocks.clear();
    plan->shownBeforeKey.clear();
    plan->lostAtCut.clear();
    plan->leadMicroseconds = lead;
    plan->videoStartMicroseconds = videoStart;
    // (The pictures before the first key picture kept are lost: those found
    // and left out, and those whose time the pictures kept start after.)
    plan->lostAtHead = 0;
    plan->headSoundFrames = plan->headPictures = 0;
    // (PCM holds the sound of its run's time to the sample frame: a first
    // chunk, stored ahead of the recording's first pictures, that lasts
    // less than their run is one whose sound started late, or whose start
    // a wiped head took; its end is where the run ends either way.)
    const bool headWiped = !s.wiped.empty() && s.wiped.front().offset == 0;
    bool headRunCut = false;
    if (((aac && headWiped) || (pcm && frameBytes > 0)) && withSound && firstKey == 0) {
        uint64_t frames = 0, pictures = 0;
        for (const FoundPiece& piece : s.sound)
            frames += piece.offset < video.front().offset ? (aac ? 1 : piece.length / frameBytes) : 0;
        const auto next = std::find_if(s.sound.begin(), s.sound.end(),
                                       [&](const FoundPiece& p) { return p.offset > video.front().offset; });
        for (const Block& b : video)
            pictures += next == s.sound.end() || b.offset < next->offset ? 1 : 0;
        const bool shortOfRun = aac || frames * rate.num < pictures * rate.den * r.sampleRate;
        // (PCM: a wiped stretch inside that run took pictures of it, and
        // the pictures after it up to the next sound are other runs': they
        // do not tell the run's time.)
        const bool runBroken =
            pcm && std::any_of(s.wiped.begin(), s.wiped.end(), [&](const FoundPiece& w) {
                return w.offset > video.front().offset && (next == s.sound.end() || w.offset < next->offset);
            });
        if (frames > 0 && pictures >= 3 && shortOfRun && !runBroken)
            plan->headSoundFrames = frames, plan->headPictures = pictures;
        // (A cut that left no sound after that run may have ended it early:
        // its pictures kept tell only how late the sound started at least.)
        headRunCut = pcm && s.cut && next == s.sound.end();
    }
    plan->pcmLateFrames = 0;
    plan->pcmLateTold = false;
    plan->pcmFirstRunShort = 0;
    plan->pcmStartUntold = plan->headSoundFrames > 0 && headRunCut;
    if (pcm && frameBytes > 0 && withSound && firstKey == 0 && plan->headSoundFrames == 0 && r.soundTracks <= 1) {
        plan->pcmLateFrames =
            PcmLateByChunks(video, s, rate, r.sampleRate, frameBytes, &plan->pcmLateTold, &plan->pcmStartUntold,
                            &plan->pcmFirstRunShort);
        // (A sample stored in the camera's own chunks, of three pictures'
        // time or more, starts its sound as the camera does: its edit is
        // kept where the recording's chunks do not tell the start.)
        const uint64_t largest =
            r.soundChunkSizes.empty() ? 0 : *std::max_element(r.soundChunkSizes.begin(), r.soundChunkSizes.end());
        if (!plan->pcmLateTold && largest / frameBytes * rate.num >= 3ull * rate.den * r.sampleRate)
            plan->pcmLateFrames = 0, plan->pcmStartUntold = false;
    }
    if (firstKey > 0) {
        const int64_t picture = frameTime(1);
        const int64_t shown = picture > 0 ? (videoStart - lead + picture / 2) / picture : 0;
        plan->lostAtHead = uint64_t(std::max<int64_t>(int64_t(firstKey), shown));
    }
    plan->soundFirstMicroseconds = 0;
    plan->soundLateFrames = 0;
    plan->soundHeadLost = false;
    plan->soundLateTaken = false;
    plan->soundStartUntold = false;
    plan->soundLostInFirstChunk = 0;
    plan->soundEarlyFrames = 0;
    if (withSound && (aac || frameBytes > 0)) {
        uint64_t before = 0;
        for (const FoundPiece& piece : s.sound)
            if (piece.offset < video.front().offset)
                before += aac ? 1024 : piece.length / frameBytes;
        plan->soundFirstMicroseconds = int64_t(std::min<uint64_t>(before, uint64_t(1) << 40) * 1000000u / r.sampleRate);
    }
    plan->timeEstimatedAt = ~uint64_t(0);
    plan->timesEstimatedFrom = -1;
    plan->pcmSilences.clear();
    // A wiped stretch (a run of zeros) took the pictures and sound that lay
    // there: it lasted as long as its bytes took at the recording's rate,
    // and the pictures after it up to the next key picture needed what it
    // held. Those times are kept (the samples before it last that much
    // longer), so that the pictures and sound after it stay where they were.
    // A run that lies between two samples is padding and took nothing.
    std::vector<FoundPiece> holes;
    std::vector<bool> holeInPicture; // the stretch lay inside one picture, which it took alone
    {
        std::vector<uint64_t> starts, ends;
        for (const FoundPiece& p : s.nalUnits)
            starts.push_back(p.offset), ends.push_back(p.offset + p.length);
        for (const FoundPiece& p : s.sound)
            starts.push_back(p.offset), ends.push_back(p.offset + p.length);
        std::sort(starts.begin(), starts.end());
        std::sort(ends.begin(), ends.end());
        for (const FoundPiece& run : s.wiped) {
            const uint64_t runEnd = run.offset + run.length;
            const auto e = std::upper_bound(ends.begin(), ends.end(), run.offset);
            const uint64_t before = e == ends.begin() ? run.offset : *(e - 1);
            const auto st = std::lower_bound(starts.begin(), starts.end(), runEnd);
            const uint64_t after = st == starts.end() ? runEnd : *st;
            if (e == ends.begin() || st == starts.end() || (before == run.offset && after == runEnd))
                continue; // at an end of the media data, or padding
            const bool inPicture = std::any_of(s.wipedInsidePicture.begin(), s.wipedInsidePicture.end(),
                                               [&](const FoundPiece& w) { return w.offset == run.offset; });
            // (Runs between the same two pieces, an AAC frame's fill after
            // the zeros, are one stretch.)
            if (!holes.empty() && holes.back().offset == before && holes.back().length == after - before) {
                holeInPicture.back() = holeInPicture.back() || inPicture;
                continue;
            }
            holes.push_back({before, after - before});
            holeInPicture.push_back(inPicture);
        }
    }
    // Where the sound started against the pictures by the recording's own
    // interleave: a sound that started late (by a frame and a half or more
    // later than the encoder's delay puts it) is placed by it after a wiped
    // stretch too, see FramesLostByInterleave.
    plan->interleavedLow = plan->interleavedHigh = plan->interleavedPacket = 0;
    if (withSound && firstKey == 0 && !headWiped
        && !SoundStartByInterleave(video, s, r, rate, holes.empty() ? ~uint64_t(0) : holes.front().offset,
                                   &plan->interleavedLow, &plan->interleavedHigh, &plan->interleavedPacket))
        plan->interleavedLow = plan->interleavedHigh = plan->interleavedPacket = 0;
    const bool lateByInterleave =
        aac && plan->interleavedPacket > 0
        && (plan->interleavedLow + plan->interleavedHigh) / 2 + double(lead) / 1e6 >= 1.5 * plan->interleavedPacket;
    // (The stretch between two frames of the sound that opens the media
    // data, ahead of the first picture: a camera's first chunk of sound.)
    size_t firstChunkHole = holes.size();
    if (aac && withSound && firstKey == 0 && !headWiped && !s.sound.empty()
        && (s.nalUnits.empty() || s.nalUnits.front().offset > s.sound.front().offset)) {
        for (size_t k = 0; k < holes.size(); ++k) {
            const FoundPiece& h = holes[k];
            if (h.offset + h.length > video.front().offset)
                break;
            const auto after = std::lower_bound(s.sound.begin(), s.sound.end(), h.offset + h.length,
                                                [](const FoundPiece& p, uint64_t o) { return p.offset < o; });
            const bool between = after != s.sound.begin() && after != s.sound.end()
                                 && after->offset == h.offset + h.length
                                 && (after - 1)->offset + (after - 1)->length == h.offset && !holeInPicture[k];
            firstChunkHole = between && firstChunkHole == holes.size() ? k : holes.size() + 1;
        }
        if (firstChunkHole > holes.size())
            firstChunkHole = holes.size();
    }
    // H.264 resumes after a wiped stretch at the first key picture, or I
    // picture after a recovery point, that follows it: decoding starts
    // afresh at such an I picture, its picture order counted anew.
    std::vector<bool> restartAt(video.size(), false);
    if (r.video == VideoKind::H264) {
        size_t i = firstKey;
        for (const FoundPiece& h : holes) {
            if (h.offset < video[firstKey].offset)
                continue;
            i = std::max(i, size_t(std::upper_bound(video.begin(), video.end(), h.offset,
                                                    [](uint64_t at, const Block& b) { return at < b.offset; })
                                   - video.begin()));
            while (i < video.size() && !video[i].key && !video[i].recovery)
                ++i;
            if (i < video.size() && !video[i].key && !restartAt[i]) {
                restartAt[i] = true;
                order.NewEpochAt(i);
            }
        }
    }
    // (The last pictures of a cut recording keep the places of those the
    // cut took before them.)
    std::vector<uint32_t> lostAtCut;
    const std::vector<uint32_t> place =
        s.cut ? order.PresentationIndexAtCut(nullptr, &lostAtCut) : order.PresentationIndex(nullptr);
    const uint32_t firstPlace = firstKey < place.size() ? place[firstKey] : 0;
    // After a wiped head, a camera's chunks kept place the sound against
    // the pictures kept. Where that puts its start before the movie's, the
    // zeros took more pictures than the estimate above: as many more as
    // start it with the movie at least. Where it starts a frame and a half
    // or more after the movie's start, it started late (the row says the
    // time is estimated, as the time the head took is).
    plan->headChunksSoundStart = -1;
    plan->headChunksSoundLate = false;
    // (PCM in a camera's chunks too, told to the sample frame, with the
    // same margins: a frame of 1024 sample frames.)
    if (withSound && headWiped
        && (aac || (pcm && frameBytes > 0 && r.soundTracks <= 1 && r.pcmTrackFrameBytes.empty()))) {
        const double byChunks = SoundStartByChunksAfterHead(video, place, s, r, rate, firstKey, aac ? 0 : frameBytes);
        if (!std::isnan(byChunks)) {
            const double picture = double(rate.den) / rate.num, frame = 1024.0 / r.sampleRate;
            double start = double(videoStart - lead) / 1e6 + byChunks;
            plan->headChunksSoundLate = start >= 1.5 * frame;
            // (The chunks tell the start to within a frame: half a frame
            // before the movie's is the movie's.)
            if (start < -frame / 2) {
                const uint64_t pictures = uint64_t(std::max(0.0, std::ceil(-byChunks / picture - 1e-6)));
                videoStart = lead + frameTime(pictures);
                start = double(videoStart - lead) / 1e6 + byChunks;
                plan->videoStartMicroseconds = videoStart;
                plan->lostAtHead = std::max<uint64_t>(firstKey, pictures);
            }
            plan->headChunksSoundStart = std::llround(std::max(0.0, start) * 1e6);
        }
    }
    for (const uint32_t p : lostAtCut)
        if (p >= firstPlace)
            plan->lostAtCut.push_back(p - firstPlace);
    uint64_t mediaBytes = 0, soundBytes = 0;
    for (const FoundPiece& p : s.nalUnits)
        mediaBytes += p.length;
    for (const FoundPiece& p : s.sound)
        soundBytes += p.length;
    mediaBytes += soundBytes;
    const double meanSoundFrame = s.sound.empty() ? 0 : double(soundBytes) / double(s.sound.size());
    const double pictureSeconds = double(rate.den) / double(std::max<uint32_t>(1, rate.num));
    const double bytesPerSecond = double(mediaBytes) / (double(std::max<size_t>(1, video.size())) * pictureSeconds);
    const double soundSeconds = r.sampleRate > 0 ? 1024.0 / r.sampleRate : 0;
    size_t hole = 0;
    bool waiting = false, holeSeen = false; // for a key picture after a wiped stretch
    uint32_t groupPlace = place.empty() ? 0 : place[firstKey];
    uint64_t pictureSlots = 0, soundSlots = 0; // video and sound samples so far, lost ones counted
    int lastVideo = -1;
    size_t lastVideoIndex = 0;
    std::vector<uint32_t> soundLost(s.sound.size(), 0);
    for (const uint64_t at : s.soundFramesLost) {
        const auto before = std::lower_bound(s.sound.begin(), s.sound.end(), at,
                                             [](const FoundPiece& p, uint64_t o) { return p.offset < o; });
        if (before != s.sound.begin())
            ++soundLost[size_t(before - s.sound.begin()) - 1];
    }
    size_t soundSeen = 0;
    // (A camera's chunks, each run's sound after it: after a wiped stretch
    // the sound's next chunk tells where its run ends.)
    const uint32_t perChunk = aac && withSound && !headWiped ? PicturesPerChunkBeforeSound(video, s.sound, holes) : 0;
    uint32_t chunkLate = 0; // the frames its sound starts later than the sample's, by those chunks
    bool chunkLateTaken = false; // those frames lay in a wiped stretch (see SoundLostAfterChunkStretch)
    double meanPictureBytes = 0;
    if (perChunk > 0) {
        uint64_t bytes = 0;
        for (const FoundPiece& u : s.nalUnits)
            bytes += u.length;
        meanPictureBytes = double(bytes) / double(std::max<size_t>(1, video.size()));
    }
    // PCM in a camera's chunks: the sound after each wiped stretch placed
    // by the chunks around it (see PlacePcmAcrossStretch). At first the
    // sound kept starts as long after the pictures kept as the sample's
    // (the movie keeps its edit), but after a wiped head, pictures lost at
    // the head, or a first chunk short of its run, which tell otherwise.
    const double perPicture = rate.num > 0 ? double(r.sampleRate) * rate.den / rate.num : 0;
    PcmChunkTies ties;
    if (pcm && withSound && r.soundTracks <= 1 && r.pcmTrackFrameBytes.empty() && !holes.empty())
        ties = PcmChunkTiesOf(video, s, holes, frameBytes, perPicture);
    std::vector<int64_t> slotOf(ties.camera ? video.size() : 0, -1); // each found picture's decode place
    double pcmShift = -r.soundStartSeconds * double(r.sampleRate), meanPicture = 0;
    bool pcmShiftKnown = false;
    uint64_t pcmSilenceSoFar = 0;
    if (ties.camera) {
        const uint64_t opens = std::min(video.front().offset, s.sound.front().offset);
        pcmShiftKnown =
            firstKey == 0 && plan->headSoundFrames == 0
            && std::none_of(s.wiped.begin(), s.wiped.end(), [&](const FoundPiece& w) { return w.offset < opens; });
        uint64_t bytes = 0;
        for (const FoundPiece& u : s.nalUnits)
            bytes += u.length;
        meanPicture = double(bytes) / double(video.size());
    }
    for (size_t i = firstKey; i < video.size() && i < place.size(); ++i) {
        for (; hole < holes.size() && holes[hole].offset < video[i].offset; ++hole) {
            if (lastVideo < 0)
                continue;
            const FoundPiece& h = holes[hole];
            uint64_t lost = uint64_t(std::llround(double(h.length) / bytesPerSecond / pictureSeconds));
            bool byCounts = false;
            {
                // Within one group the picture order counts tell how many
                // pictures were shown between the last one before the
                // stretch and the first after it (believed when the bytes'
                // share of time does not gainsay them).
                const uint32_t epoch = order.Epoch(lastVideoIndex);
                int64_t before = INT64_MIN, after = INT64_MAX, step = INT64_MAX;
                std::vector<int64_t> counts;
                for (size_t j = lastVideoIndex + 1; j-- > 0 && order.Epoch(j) == epoch && counts.size() < 64;)
                    counts.push_back(order.Count(j)), before = std::max(before, order.Count(j));
                for (size_t j = i; j < video.size() && order.Epoch(j) == epoch && j < i + 64; ++j)
                    after = std::min(after, order.Count(j));
                std::sort(counts.begin(), counts.end());
                for (size_t j = 1; j < counts.size(); ++j)
                    if (counts[j] > counts[j - 1])
                        step = std::min(step, counts[j] - counts[j - 1]);
                // The coded counts repeat: only a count that cannot have
                // come round since (by the bytes' share, with room to spare).
                const int64_t wrap = order.CountWrap();
                if (order.Epoch(i) == epoch && after != INT64_MAX && step != INT64_MAX && after > before && wrap > 0
                    && uint64_t(wrap / step) > 4 * lost + 16) {
                    const int64_t shown = (after - before) / step - 1;
                    if (shown >= 0)
                        lost = uint64_t(shown), byCounts = true;
                }
            }
            int64_t soundTaken = -1;
            const uint64_t nextHole = hole + 1 < holes.size() ? holes[hole + 1].offset : ~uint64_t(0);
            {
                bool inOnePicture = false; // the stretch lay inside one picture: it took that one
                if (aac && withSound && !holeSeen && r.soundTimeline && r.timelineVideoStep > 0
                    && r.timelineSoundStep > 0)
                    lost = LostByInterleaving(s, r, video, firstKey, lastVideoIndex, i, nextHole, lost, &soundTaken);
                else if (holeInPicture[hole])
                    lost = 1, inOnePicture = true;
                // Where neither the counts nor the interleaving tell (beside PCM
                // its own time does), the count by the bytes' share nearest
                // which the key pictures keep the camera's fixed interval (the
                // first stretch: the pictures before it lost none).
                if (!inOnePicture && !byCounts && soundTaken < 0 && !pcm && !holeSeen)
                    lost = uint64_t(
                        KeyIntervalAround(video, firstKey, lastVideoIndex, i, nextHole).Nearest(int64_t(lost)));
                if (!inOnePicture && pcm && withSound && !holeSeen && rate.num > 0)
                    lost = LostBesidePcm(s, video, firstKey, lastVideoIndex, i, nextHole, h.length, frameBytes,
                                         double(r.sampleRate) * rate.den / rate.num, lost);
            }
            // (Zeros inside one picture took no sound: the sound after them
            // is in step as it is.)
            if (ties.camera && !holeInPicture[hole]) {
                uint64_t pictures = 0, silence = 0;
                bool tied = false;
                const bool placed = PlacePcmAcrossStretch(
                    ties, hole, h, i, slotOf, pictureSlots, pcmSilenceSoFar, frameBytes, perPicture, meanPicture,
                    byCounts ? int64_t(lost) : -1, &pcmShift, &pcmShiftKnown, &tied, &pictures, &silence);
                // (A chunk before the first stretch, the first pictures kept
                // the recording's, tells how late the sound started.)
                if (tied && hole == 0 && pcmShift <= -1 && firstKey == 0 && plan->headSoundFrames == 0
                    && plan->pcmLateFrames == 0 && video.front().offset < s.sound.front().offset
                    && (s.wiped.empty() || s.wiped.front().offset > video.front().offset))
                    plan->pcmLateFrames = uint64_t(std::llround(std::min(-pcmShift, 1e12))), plan->pcmLateTold = true;
                if (placed) {
                    lost = pictures;
                    plan->pcmSilences.push_back({PiecesBefore(s.sound, h.offset + h.length), silence, h});
                    pcmSilenceSoFar += silence;
                } else {
                    pcmShiftKnown = false;
                }
            }
            // Zeros inside a camera's chunk of sound took no picture: the
            // pictures go on, and the sound after them keeps its time.
            // (Where the sample interleaves its frames one by one with its
            // pictures, the interleaving tells.)
            const int64_t inSound = aac && withSound && !r.soundTimeline && soundTaken < 0 && !(byCounts && lost > 0)
                                            && !holeInPicture[hole]
                                        ? FramesTakenInsideSound(s.sound, h, video[lastVideoIndex].offset,
                                                                 video[i].offset, meanSoundFrame, r.soundRunMost)
                                        : -1;
            if (inSound >= 0)
                lost = 0;
            // Zeros among the pictures of one run in a camera's chunks took
            // no sound: the sound after them is the run's own, in step as
            // it is, and the run tells the pictures they took.
            const int64_t inRun = aac && withSound && perChunk > 0 && inSound < 0 && soundTaken < 0
                                      ? PicturesTakenInsideRun(video, s.sound, holes, hole, perChunk, meanPictureBytes)
                                      : -1;
            if (inRun >= 0 && !holeInPicture[hole])
                lost = uint64_t(inRun);
            // (Zeros of a picture or less, inside one or at its start, are
            // placed as any stretch: the chunks tell nothing more there.)
            const int64_t chunkSound = aac && withSound && perChunk > 0 && inSound < 0 && inRun < 0 && soundTaken < 0
                                               && soundSeconds > 0 && !holeInPicture[hole] && lost >= 2
                                           ? SoundLostAfterChunkStretch(
                                               video, s.sound, soundLost, blocks, holes, hole, firstKey, lastVideoIndex,
                                               i, perChunk, pictureSlots, double(videoStart) / 1e6, pictureSeconds,
                                               soundSeconds, r.soundStartSeconds, byCounts, &lost, &chunkLate,
                                               &chunkLateTaken)
                                           : -1;
            // Beside sound that started late, which the recording's own
            // interleave placed: the pictures and the frames the stretch
            // took are those that put every frame after it among the
            // pictures after it where its time puts it (the one count of
            // pictures near the estimate that does).
            int64_t byInterleave = -1;
            if (aac && withSound && soundTaken < 0 && inSound < 0 && inRun < 0 && chunkSound < 0 && lateByInterleave) {
                size_t seen = soundSeen;
                uint64_t heardBefore = soundSlots;
                for (; seen < s.sound.size() && s.sound[seen].offset < h.offset; ++seen)
                    ++heardBefore;
                // (Two pictures' time can come within a few milliseconds of
                // a whole number of frames: of the counts that fit, the
                // nearest the estimate, where no other is as near.)
                for (int64_t d = 0; d <= 3 && byInterleave < 0; ++d) {
                    int64_t fits = 0, pictures = 0, frames = -1;
                    for (int side = 0; side < (d == 0 ? 1 : 2); ++side) {
                        const int64_t l = side == 0 ? int64_t(lost) - d : int64_t(lost) + d;
                        if (l < 0)
                            continue;
                        const int64_t x =
                            FramesLostByInterleave(video, s, r, rate, plan->interleavedLow, plan->interleavedHigh, i,
                                                   pictureSlots + uint64_t(l), seen, heardBefore, nextHole);
                        if (x >= 0)
                            ++fits, pictures = l, frames = x;
                    }
                    if (fits > 1)
                        break;
                    if (fits == 1)
                        lost = uint64_t(pictures), byInterleave = frames;
                }
            }
            blocks[size_t(lastVideo)].lostAfter += uint32_t(std::min<uint64_t>(lost, 1u << 24));
            pictureSlots += lost;
            if (inSound < 0)
                waiting = holeSeen = true;
            if (aac && withSound && soundSeconds > 0) {
                // The sound goes on in step with the first picture after the
                // stretch: as the interleaving fitted stores it beside that
                // picture, else at its time.
                while (soundSeen < s.sound.size() && s.sound[soundSeen].offset < h.offset)
                    ++soundSeen, ++soundSlots;
                const double gap = (double(videoStart) / 1e6 + double(pictureSlots) * pictureSeconds)
                                   - double(soundSlots) * soundSeconds;
                const int64_t frames = soundTaken >= 0     ? soundTaken
                                       : inSound >= 0      ? inSound
                                       : inRun >= 0        ? 0
                                       : chunkSound >= 0   ? chunkSound
                                       : byInterleave >= 0 ? byInterleave
                                                           : std::llround(gap / soundSeconds);
                if (soundSeen > 0 && frames > 0) {
                    soundLost[soundSeen - 1] += uint32_t(std::min<int64_t>(frames, 1 << 24));
                    soundSlots += uint64_t(frames);
                }
            }
        }
        Block b = video[i];
        // Pictures shown before the first key picture belong to the group
        // cut off; after a wiped stretch, those up to the next key picture,
        // or (H.264) up to the next I picture after a recovery point, at
        // which decoding starts afresh.
        if (waiting && restartAt[i])
            b.key = b.restart = true;
        if (waiting && b.key) {
            waiting = false;
            groupPlace = place[i];
        }
        if (waiting || place[i] < groupPlace) {
            if (holeSeen && lastVideo >= 0) {
                if (i < slotOf.size())
                    slotOf[i] = int64_t(pictureSlots);
                ++blocks[size_t(lastVideo)].lostAfter;
                ++pictureSlots;
                if (!waiting && place[i] >= firstPlace)
                    plan->shownBeforeKey.push_back({uint32_t(counts->accessUnits), place[i] - firstPlace});
            }
            continue;
        }
        b.place = place[i] - firstPlace;
        blocks.push_back(b);
        lastVideo = int(blocks.size()) - 1;
        lastVideoIndex = i;
        if (i < slotOf.size())
            slotOf[i] = int64_t(pictureSlots);
        ++pictureSlots;
        counts->accessUnits++;
        counts->keyFrames += b.key ? 1 : 0;
    }
    if (withSound) {
        for (uint32_t i = 0; i < s.sound.size(); ++i) {
            Block b;
            b.offset = s.sound[i].offset;
            b.track = 2;
            b.first = i;
            b.count = 1;
            b.key = true;
            b.lostAfter = soundLost[i];
            blocks.push_back(b);
            counts->soundFrames++;
            counts->soundBytes += s.sound[i].length;
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.offset < b.offset; });
    // (In a camera's chunks, each stored before the run it plays with, the
    // sound after a wiped stretch goes with the run after it. The sample
    // shows that layout, or the recording's media data does: it opens with
    // sound, or it ends whole with pictures after their sound; a camera
    // that stores each chunk after its run opens with pictures and ends
    // with sound. Whole at its end: the walk before a wiped stretch ends
    // inside a unit, which tells nothing of the end.)
    const bool chunksFirst =
        !blocks.empty()
        && (r.soundChunksFirst || (!headWiped && blocks.front().track == 2)
            || (!s.endCut && s.endStretch.length == 0 && blocks.back().track == 1));
    if (aac && withSound && chunksFirst && r.soundTracks <= 1)
        SoundAfterStretchesByChunks(blocks, holes, rate, r.sampleRate,
                                    !s.endCut && s.endStretch.length == 0 && blocks.back().track == 1);
    // Variable frame rate (a phone in low light): where the recording
    // interleaves its pictures with the AAC frames as the sample does, many
    // more frames stored before a picture than the sample's interleaving
    // puts there (a picture's time and more) are sound that went on while
    // no picture was taken. The picture before is held until the next one,
    // in whole pictures, so that picture and sound stay in step. (A slow
    // drift, a frame or so at a time, is left as it is.) Where the sample
    // shows no interleaving of AAC frames, and for PCM, the recording's own
    // tells (with one sound track: the frames of two lie side by side).
    // (After a wiped head whose first run's chunk of sound was found cut,
    // that chunk tells the sound's start.)
    // A wiped stretch between two frames of a camera's first chunk of
    // sound, which opens the media data ahead of the first run of pictures:
    // the frames it took are not counted above (no picture lies before
    // it). The run of pictures after that chunk, and each one after, ends
    // where the camera's rule puts the end of the sound stored before it:
    // the frames the sound found falls short of that by are the frames the
    // stretch took, so that the sound after it keeps its time, and they
    // are named lost. Where its bytes cannot have held that many (or held
    // more), the sound started later (or earlier) than the sample's: the
    // stretch took as many as its bytes hold, and the start is estimated.
    // Where nothing tells the rule, the bytes tell it alone, estimated.
    if (aac && withSound && plan->headSoundFrames == 0 && firstChunkHole < holes.size() && meanSoundFrame > 0) {
        const FoundPiece& h = holes[firstChunkHole];
        const int64_t byBytes = std::max<int64_t>(1, std::llround(double(h.length) / meanSoundFrame));
        bool headLost = false, untold = false;
        int64_t shortBy = INT64_MIN;
        SoundLateByChunks(blocks, s, r, rate, firstKey, holes.size() == 1, &headLost, &untold, true, &shortBy);
        int64_t taken = byBytes, late = 0;
        bool estimated = true;
        if (shortBy != INT64_MIN && std::abs(shortBy - byBytes) <= 1 && shortBy >= 1) {
            taken = shortBy, estimated = false;
        } else if (shortBy != INT64_MIN && shortBy > byBytes) {
            late = shortBy - byBytes;
        } else if (shortBy != INT64_MIN && shortBy >= 1) {
            taken = shortBy;
        }
        for (Block& b : blocks)
            if (b.track == 2 && s.sound[b.first].offset + s.sound[b.first].length == h.offset) {
                b.lostAfter += uint32_t(std::min<int64_t>(taken, 1 << 24));
                break;
            }
        plan->soundLostInFirstChunk = uint32_t(std::min<int64_t>(taken, 1 << 24));
        plan->soundLateFrames = uint32_t(std::min<int64_t>(late, 1 << 20));
        plan->soundStartUntold = estimated && late == 0;
    } else if (aac && withSound && plan->headSoundFrames == 0) {
        // (Or earlier: beside a sample whose sound started later, the
        // recording's runs of pictures end as much less after the sound
        // stored before each.)
        uint32_t early = 0;
        plan->soundLateFrames = SoundLateByChunks(blocks, s, r, rate, firstKey, holes.empty(), &plan->soundHeadLost,
                                                  &plan->soundStartUntold, false, nullptr, &early);
        plan->soundEarlyFrames = r.soundStartSeconds > 0 ? early : 0;
    }
    // (A wiped stretch in a camera's chunks, each run's sound after it: the
    // chunks around it tell the sound's start where nothing else did.)
    if (plan->soundLateFrames == 0 && !plan->soundHeadLost) {
        plan->soundLateFrames = chunkLate;
        plan->soundLateTaken = chunkLate > 0 && chunkLateTaken;
    }
    // (Sound placed by its camera's chunks: the pictures go on at the
    // sample's rate, a first chunk short of its pictures' time no pause. So
    // too after a wiped head, where the chunks kept place it, or the end of
    // the chunk the zeros cut does.)
    const bool placedByChunks =
        plan->soundLateFrames > 0 || plan->headChunksSoundStart >= 0 || (aac && plan->headSoundFrames > 0);
    plan->placeShifts.clear();
    int placed = -1;
    if (aac && withSound && !placedByChunks && r.soundTracks <= 1 && holes.empty() && firstKey == 0
        && plan->headSoundFrames == 0 && plan->lostAtCut.empty())
        placed = PlaceByOwnInterleaving(blocks, s, rate, r.sampleRate, 0, 0, &plan->placeShifts);
    // (In a camera's chunks the sound tells the time of each run of
    // pictures alone: where it is placed so, each picture's is estimated.)
    if (placed < 0 && aac && withSound && !placedByChunks && r.soundTracks <= 1 && holes.empty() && firstKey == 0
        && plan->headSoundFrames == 0 && plan->lostAtCut.empty()
        && PlaceByCameraChunks(blocks, rate, r.sampleRate, r.soundChunksFirst, &plan->placeShifts) > 0)
        plan->timesEstimatedFrom = 0;
    if (pcm && withSound && r.soundTracks <= 1 && !r.soundChunkSizes.empty()) {
        const uint64_t smallest = *std::min_element(r.soundChunkSizes.begin(), r.soundChunkSizes.end());
        // (PCM stored packet by packet with the pictures places them too.)
        if (smallest >= frameBytes && smallest % frameBytes == 0 && holes.empty() && firstKey == 0
            && plan->headSoundFrames == 0 && plan->lostAtCut.empty())
            placed = PlaceByOwnInterleaving(blocks, s, rate, r.sampleRate, frameBytes, smallest / frameBytes,
                                            &plan->placeShifts);
        if (smallest >= frameBytes && smallest % frameBytes == 0 && plan->placeShifts.empty())
            HoldByOwnInterleaving(blocks, s, rate, r.sampleRate, frameBytes, smallest / frameBytes, holes,
                                  &plan->timeEstimatedAt, &plan->timesEstimatedFrom);
    } else if (aac && withSound && !placedByChunks && (!plan->placeShifts.empty() || r.videoTimesStray)) {
        // (Each picture placed by the sound beside it: nothing to hold.
        // Beside a sample whose times stray, its rate is not the
        // recording's: a picture off it is no pause.)
    } else if (aac && withSound && !placedByChunks
               && !(r.soundTimeline && r.timelineVideoStep > 0 && r.timelineSoundStep > 0)) {
        if (r.soundTracks <= 1)
            HoldByOwnInterleaving(blocks, s, rate, r.sampleRate, 0, 0, holes, &plan->timeEstimatedAt,
                                  &plan->timesEstimatedFrom);
    } else if (aac && withSound && !placedByChunks) {
        const int64_t V = r.timelineVideoStep, S = r.timelineSoundStep;
        // A camera that stores its recording in chunks (ten pictures, then
        // the sound of their time) puts no frame between the pictures of a
        // chunk and a chunk's worth after its last: the sound is as far
        // ahead there as it was behind before, not ahead of the pictures.
        // So the frames stored before a picture are weighed against the
        // most the sound was ahead at the pictures since the last sound
        // stored before the longest run of pictures (one picture back where
        // they interleave one by one).
        size_t longestRun = 0, run = 0;
        for (const Block& b : blocks) {
            run = b.track == 2 ? 0 : run + 1;
            longestRun = std::max(longestRun, run);
        }
        const size_t window = std::max<size_t>(1, longestRun);
        // Chunks end on whole pictures and whole frames, so that how far the
        // sound is ahead where a chunk of pictures begins varies by up to a
        // picture and a frame from chunk to chunk: in a recording of runs of
        // pictures longer than a frame's time holds (and one), a pause is
        // believed beyond that.
        const int64_t framesPerPicture = (V + S - 1) / S, picturesPerFrame = (S + V - 1) / V;
        const int64_t least = longestRun > size_t(picturesPerFrame + 1) ? 3 + framesPerPicture + 1 : 3;
        // Of each picture so far: frames stored before it less those its
        // time holds. The pictures of the window whose value no later one
        // reaches, in order (their values falling): the first the most.
        std::deque<std::pair<size_t, int64_t>> ahead;
        // Media data that opens with pictures, or with a chunk of sound
        // shorter than the chunk after the first run of pictures: the sound
        // started late, after the first pictures or inside that first run,
        // and was less ahead there than a whole chunk's. What it was ahead
        // at that run's pictures tells no pause at the next chunk (nor at
        // the pictures before it).
        size_t shortFirstRun = 0;
        {
            size_t chunk = 0, pictures = 0;
            int64_t first = 0, second = 0;
            const bool soundFirst = !blocks.empty() && blocks.front().track == 2;
            for (const Block& b : blocks) {
                if ((b.track == 2) != (chunk % 2 == (soundFirst ? 0 : 1)))
                    ++chunk;
                if (chunk >= (soundFirst ? 3 : 1))
                    break;
                if (b.track != 2)
                    ++pictures;
                (chunk == 0 ? first : second) += b.track == 2 ? 1 : 0;
            }
            if (!soundFirst || (chunk >= 3 && first < second))
                shortFirstRun = pictures;
        }
        size_t seen = 0;          // pictures so far
        int64_t frames = 0;       // sound frames stored so far
        int64_t pictureSlots = 0; // video samples before, lost ones counted
        Block* previous = nullptr;
        // (In a camera's chunks, each stored before its run, the pictures
        // from the first key picture kept after pictures lost before it,
        // up to the next chunk, are the rest of a run whose start was lost:
        // they are weighed against no run's start, and the pictures after
        // that chunk against their own run's start. 1: no picture since;
        // 2: no sound since.)
        int settling = chunksFirst && firstKey > 0 ? 1 : 0;
        for (Block& b : blocks) {
            // (The frames a wiped stretch took are not counted: the pictures
            // on both sides of it are not compared.)
            if (b.track == 2) {
                ++frames;
                if (settling == 2)
                    ahead.clear(), settling = 0;
                continue;
            }
            while (!ahead.empty() && ahead.front().first + window < seen)
                ahead.pop_front();
            if (previous && !ahead.empty() && ahead.front().first >= shortFirstRun) {
                const int64_t most = ahead.front().second;
                const int64_t excess = frames - SoundFramesBefore(r, pictureSlots, true) - most;
                if (excess >= least) {
                    const int64_t add = (excess * S + V / 2) / V;
                    if (add > 0) {
                        previous->heldAfter += uint32_t(std::min<int64_t>(add, 1 << 24));
                        pictureSlots += add;
                    }
                }
            }
            previous = &b;
            const int64_t value = frames - SoundFramesBefore(r, pictureSlots, false);
            settling = settling == 1 ? 2 : settling;
            while (settling == 0 && !ahead.empty() && ahead.back().second <= value)
                ahead.pop_back();
            if (settling == 0)
                ahead.push_back({seen, value});
            ++seen;
            pictureSlots += 1 + int64_t(b.lostAfter);
        }
    }
    // Beside a sample whose camera's times stray the sample's rate is no
    // recording's own: where neither the sound stored beside each picture
    // placed them nor one rate was found to fit them, their times are
    // estimated from the first one on.
    if (r.videoTimesStray && placed < 0 && plan->timesEstimatedFrom < 0)
        plan->timesEstimatedFrom = 0;
    return true;
}

std::vector<PcmTrackChunk> SplitPcmRounds(const ReferenceProfile& r, uint64_t offset, uint64_t length, bool atCut)
{
    std::vector<PcmTrackChunk> out;
    const uint64_t all = PcmBytesPerTime(r);
    if (r.pcmTrackFrameBytes.empty() || r.pcmRoundFrames.empty()) {
        if (length > 0)
            out.push_back({0, offset, length});
        return out;
    }
    const auto round = [&](uint64_t frames, uint64_t* left) {
        for (uint32_t t = 0; t < r.pcmTrackFrameBytes.size() && *left > 0; ++t) {
            const uint64_t n = std::min<uint64_t>(*left, frames * r.pcmTrackFrameBytes[t]);
            out.push_back({t, offset, n});
            offset += n, *left -= n;
        }
    };
    const uint64_t largest = r.pcmRoundFrames.front();
    uint64_t left = length;
    while (left > 0) {
        // (A cut piece: its rounds were the largest, the last one unfinished.)
        uint64_t frames = 0;
        for (const uint64_t m : r.pcmRoundFrames)
            if (m * all <= left && (!atCut || m == largest)) {
                frames = m;
                break;
            }
        if (frames == 0)
            frames = !atCut && left % all == 0 ? left / all : largest;
        round(frames, &left);
    }
    return out;
}

} // namespace video_engine
