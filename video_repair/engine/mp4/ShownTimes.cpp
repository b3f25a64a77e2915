#include "video_repair/engine/mp4/ShownTimes.h"

#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/mp4/PictureOrder.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace video_engine {

namespace {

// The duration that most of a track's samples have (0 when it has none).
uint32_t CommonDelta(const CheckedTrack& t)
{
    QHash<uint32_t, uint64_t> samplesOf;
    uint32_t common = 0;
    for (const auto& e : t.timeToSample) {
        samplesOf[e.second] += e.first;
        if (samplesOf[e.second] > samplesOf.value(common))
            common = e.second;
    }
    return common;
}

const CheckedTrack* FirstTrack(const BoxTreeReport& r, const char* handler)
{
    for (const CheckedTrack& t : r.tracks)
        if (t.handler == handler && t.timeScale > 0 && t.samples > 0)
            return &t;
    return nullptr;
}

QString Seconds(double s)
{
    return QString::number(std::max(0.0, s), 'f', 2);
}

// A shown track with its decode times beside (the order a muxer stores by).
struct Timed {
    ShownSamples shown;
    std::vector<double> decode;
};

Timed TimedOf(const CheckedTrack& t, uint32_t movieTimeScale)
{
    Timed out;
    out.shown = ShownSamplesOf(t, movieTimeScale);
    // Decode times through the same edit: the start less the composition
    // offset, kept apart while the samples are listed.
    const double scale = t.timeScale;
    const double edit = (movieTimeScale ? double(t.emptyEdit) / movieTimeScale : 0) - double(t.editStart) / scale;
    out.decode.reserve(out.shown.start.size());
    if (out.shown.byBytes) {
        out.decode = out.shown.start;
        return out;
    }
    uint64_t time = 0;
    size_t i = 0;
    for (const auto& e : t.timeToSample)
        for (uint32_t k = 0; k < e.first && i < out.shown.start.size(); ++k, ++i, time += e.second)
            out.decode.push_back(double(time) / scale + edit);
    return out;
}

// Which samples of the recording (orig) the repaired track's samples are,
// in order: each the next of the same size at its time once the whole is
// shifted by shift (seconds, the recording's time less the repair's), else
// the next of that size within a window whose next two samples are of the
// sizes of the repaired ones after it too (the same run of samples, off its
// time), else the next at its time (a sample the repair rewrote, such as a
// picture made to begin a stream), else the next of that size within the
// window (off its time), else none (-1, off its time too).
struct Matched {
    std::vector<int64_t> of; // per repaired sample: the recording's, or -1
    int offTime = 0;
    int64_t firstOff = -1; // the repaired sample first off its time
};

Matched MatchSamples(const ShownSamples& got, const ShownSamples& orig, double shift, double tolerance)
{
    Matched m;
    m.of.assign(got.start.size(), -1);
    const int64_t n = int64_t(orig.start.size());
    const int64_t window = 512;
    int64_t next = 0;
    for (size_t j = 0; j < got.start.size(); ++j) {
        int64_t found = -1, timed = -1, sized = -1, run = -1;
        const double want = got.start[j] + shift;
        const auto sameRun = [&](int64_t k) {
            for (size_t d = 1; d <= 2 && j + d < got.size.size(); ++d)
                if (k + int64_t(d) >= n || orig.size[size_t(k) + d] != got.size[j + d])
                    return false;
            return true;
        };
        for (int64_t k = next; k < n && k < next + window; ++k) {
            const bool onTime = std::abs(orig.start[size_t(k)] - want) <= tolerance;
            if (orig.size[size_t(k)] == got.size[j]) {
                if (onTime) {
                    found = k;
                    break;
                }
                if (sized < 0)
                    sized = k;
                if (run < 0 && sameRun(k))
                    run = k;
            } else if (onTime && timed < 0) {
                timed = k;
            }
        }
        if (found < 0 && run >= 0) {
            found = run;
            if (m.offTime++ == 0)
                m.firstOff = int64_t(j);
        }
        if (found < 0)
            found = timed;
        if (found < 0) {
            found = sized;
            if (m.offTime++ == 0)
                m.firstOff = int64_t(j);
        }
        if (found < 0)
            continue;
        m.of[j] = found;
        next = found + 1;
    }
    return m;
}

// The shift (the recording's time less the repair's) that places the
// repaired track's first samples where the recording shows them: the first
// of its first samples whose size the recording holds, at the recording's
// sample of that size nearest to its own time.
bool ShiftOf(const ShownSamples& got, const ShownSamples& orig, double* shift)
{
    for (size_t j = 0; j < got.start.size() && j < 16; ++j) {
        int64_t best = -1;
        for (size_t k = 0; k < orig.start.size(); ++k)
            if (orig.size[k] == got.size[j]
                && (best < 0
                    || std::abs(orig.start[k] - got.start[j]) < std::abs(orig.start[size_t(best)] - got.start[j])))
                best = int64_t(k);
        if (best >= 0) {
            *shift = orig.start[size_t(best)] - got.start[j];
            return true;
        }
    }
    return false;
}

// The played time of the recording's PCM at its table time t (seconds, the
// edit applied), by the chunk that holds it; NaN when none does. Chunks of
// samples that last nothing share their table time with the next: the
// rank-th of those that begin at t is taken.
double PcmPlayedAt(const ShownSamples& orig, const std::vector<double>& tableStart, double t, size_t rank)
{
    const auto from = std::lower_bound(tableStart.begin(), tableStart.end(), t);
    const auto to = std::upper_bound(from, tableStart.end(), t);
    size_t c;
    if (from != to)
        c = size_t(from - tableStart.begin()) + std::min<size_t>(rank, size_t(to - from) - 1);
    else if (to != tableStart.begin())
        c = size_t(to - tableStart.begin()) - 1;
    else
        return std::nan("");
    return orig.start[c] + (t - tableStart[c]);
}

// The table times of a PCM track's chunks (by its time-to-sample table,
// through its edit), one per entry of ShownSamplesOf.
std::vector<double> PcmTableStarts(const CheckedTrack& t, uint32_t movieTimeScale)
{
    std::vector<double> out;
    const double scale = t.timeScale;
    const double edit = (movieTimeScale ? double(t.emptyEdit) / movieTimeScale : 0) - double(t.editStart) / scale;
    int e = 0;
    uint32_t inEntry = 0;
    uint64_t time = 0;
    for (uint32_t n : t.chunkSamples) {
        out.push_back(double(time) / scale + edit);
        for (uint64_t left = n; left > 0 && e < t.timeToSample.size();) {
            const uint64_t take = std::min<uint64_t>(left, t.timeToSample[e].first - inEntry);
            time += take * t.timeToSample[e].second;
            left -= take;
            inEntry += uint32_t(take);
            if (inEntry >= t.timeToSample[e].first) {
                ++e;
                inEntry = 0;
            }
        }
    }
    return out;
}

QString SoundSentence(double off, double at)
{
    return (off > 0 ? QStringLiteral("Repaired, but its sound plays %1 s early against its pictures from %2 s on")
                    : QStringLiteral("Repaired, but its sound plays %1 s late against its pictures from %2 s on"))
        .arg(Seconds(std::abs(off)), Seconds(at));
}

// The sound against the pictures where the recording's times are not
// known: by where their samples lie. A muxer stores a run of pictures beside
// the sound of their time: the sound that ends where the run begins in the
// file must play within the run's time (for a run before any sound, the
// sound that follows it may not start before it). The first place it is farther, and by how
// much (positive: the sound plays early, the pictures after it). The last
// run may be cut short by the end of the pictures while the sound stored
// before it is a whole chunk's: it is given the time of the run before it
// (where it is the only run, its sound may outlast it by any time).
// headLost: the time the movie keeps before its first picture (seconds; the
// pictures a wiped head took): the first run began up to that much before
// its first picture kept, and the sound before it ends where the run began.
// A camera that stores runs of pictures (four or more) between chunks of
// sound may time the frames it puts in a chunk with the encoder's delay:
// where a chunk ends against its run tells the sound's step only to within
// a frame, which at 16 kHz (64 ms) is more than the step sound may be off
// its pictures: beside such runs the bound is the longer of the two
// (chunkStep, in seconds). A muxer that stores a picture or two between
// frames times them as they play.
// decodeAhead: how much earlier than the movie's own decode times the muxer
// may have decoded its pictures (seconds; see DecodeAhead).
QString InterleaveShortfall(const Timed& video, const Timed& sound, double headLost, double chunkStep,
                            double decodeAhead)
{
    const ShownSamples& v = video.shown;
    const ShownSamples& a = sound.shown;
    if (v.start.empty() || a.start.empty())
        return QString();
    // The sound's entries by where they lie, with the time at which each ends.
    std::vector<size_t> order(a.offset.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return a.offset[x] < a.offset[y]; });
    std::vector<uint64_t> soundAt(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        soundAt[i] = a.offset[order[i]];
    std::vector<size_t> vorder(v.offset.size());
    for (size_t i = 0; i < vorder.size(); ++i)
        vorder[i] = i;
    std::sort(vorder.begin(), vorder.end(), [&](size_t x, size_t y) { return v.offset[x] < v.offset[y]; });
    // A picture's time: the least step between two pictures decoded one
    // after the other.
    double pictureStep = 0;
    for (size_t k = 1; k < vorder.size(); ++k) {
        const double d = video.decode[vorder[k]] - video.decode[vorder[k - 1]];
        if (d > 1e-6 && (pictureStep == 0 || d < pictureStep))
            pictureStep = d;
    }
    // And the most pictures a run holds (runs as below).
    size_t mostInRun = 0;
    for (size_t r = 0, run = 0; r < vorder.size(); ++r) {
        const auto after = std::upper_bound(soundAt.begin(), soundAt.end(), v.offset[vorder[r]]);
        run = r > 0 && after == std::upper_bound(soundAt.begin(), soundAt.end(), v.offset[vorder[r - 1]]) ? run + 1 : 1;
        mostInRun = std::max(mostInRun, run);
    }
    double worst = 0;
    bool found = false;
    double firstAt = 0, firstOff = 0;
    double lastSpan = 0; // of the run before
    size_t longestRun = 0; // the most pictures of a run so far
    for (size_t r = 0; r < vorder.size();) {
        // A run: the pictures between two entries of sound in the file.
        const auto bound = std::upper_bound(soundAt.begin(), soundAt.end(), v.offset[vorder[r]]);
        const uint64_t runEnd = bound == soundAt.end() ? UINT64_MAX : *bound;
        // (The run's time: from its pictures' decode times, the order a
        // muxer stores by, to their shown times, by which a camera stores
        // the sound of their time beside them: B pictures are shown up to a
        // few pictures after they are decoded.)
        double r0 = video.decode[vorder[r]], r1 = r0 + v.length[vorder[r]];
        double decoded = r0; // by the muxer, at the earliest
        size_t e = r;
        while (e < vorder.size() && v.offset[vorder[e]] < runEnd) {
            const size_t i = vorder[e];
            r0 = std::min({r0, video.decode[i], v.start[i]});
            r1 = std::max({r1, video.decode[i] + v.length[i], v.start[i] + v.length[i]});
            decoded = std::min(decoded, video.decode[i] - decodeAhead);
            ++e;
        }
        const double span = r1 - r0;
        if (e == vorder.size())
            r1 = std::max(r1, r0 + lastSpan);
        lastSpan = span;
        double b;
        double off;
        // (Pictures lost at the start of a run, a wiped stretch's, keep
        // their time in the picture decoded before them: a run shorter than
        // the others began up to that time before its first picture kept. A
        // camera's pause before a whole run is no such time.)
        const double lostBefore =
            r > 0 && pictureStep > 0 && e - r < mostInRun
                ? std::max(0.0, video.decode[vorder[r]] - video.decode[vorder[r - 1]] - pictureStep)
                : 0;
        const double begun = std::min(r == 0 ? r0 - headLost : r0 - lostBefore, decoded);
        if (bound != soundAt.begin() && r == 0 && e == vorder.size()) {
            // The only run, after sound: a camera's chunk of sound stored
            // before the pictures it plays with, whose run a cut went
            // through. How long that run lasted is not known past its
            // pictures kept (no run before tells it): the sound may start
            // after them (a sound that starts late), never before.
            b = sound.decode[order[0]];
            off = b < begun ? begun - b : 0;
        } else if (bound != soundAt.begin()) {
            const size_t before = order[size_t(bound - soundAt.begin()) - 1];
            b = sound.decode[before] + a.length[before];
            // (Pictures after the last of the sound, more than any run
            // before holds: the sound ended before them, as a recording's
            // sound that ends before its pictures does; it plays early only
            // where it ends past them. A last run no longer than the others,
            // as a cut leaves it, is held to the sound before it.)
            const bool afterAll = bound == soundAt.end() && longestRun > 0 && e - r > longestRun;
            off = b < begun && !afterAll ? begun - b : b > r1 ? r1 - b : 0;
        } else {
            // Pictures before any sound: the sound may start after them
            // (sound that starts late, or a camera that stores each chunk
            // of sound before the pictures it plays with), never before.
            b = sound.decode[order[0]];
            off = b < begun ? begun - b : 0;
        }
        // (A camera's last run, cut short by the recording's end, is one of
        // its chunks all the same: its sound is timed to within a frame. So
        // is a run of a camera's whose last pictures a wiped stretch took,
        // the picture before them held over their time: shorter than the
        // longest run, one of its pictures lasting two and a half
        // pictures' time and more, the whole four and more.)
        bool held = false;
        for (size_t k = r; k < e && pictureStep > 0; ++k)
            held = held || v.length[vorder[k]] >= 2.5 * pictureStep;
        const bool heldOver = mostInRun >= 4 && e - r < mostInRun && held && span >= 4 * pictureStep - 1e-6;
        const bool chunk = e - r >= 4 || (e == vorder.size() && longestRun >= 4) || heldOver;
        longestRun = std::max(longestRun, e - r);
        const double step = chunk ? chunkStep : kSoundStepSeconds;
        if (std::abs(off) > step && !found) {
            found = true;
            firstAt = r0;
            firstOff = off;
        }
        if (std::abs(off) > std::abs(worst))
            worst = off;
        r = e;
    }
    if (!found)
        return QString();
    // (Said by the most it is off, from where it is first too far.)
    return SoundSentence(std::abs(worst) > std::abs(firstOff) ? worst : firstOff, firstAt);
}

// How much earlier than a rebuilt movie's decode times the muxer that
// stored its pictures may have decoded them (seconds): a rebuild decodes
// each picture as late as its order allows (its first picture decoded that
// long before it is shown), while an encoder may declare that a decoder
// holds back more pictures than its own move, and its muxer decodes that
// many ahead (B pictures without a pyramid under a declared pyramid's
// two). 0 when the stream declares no more.
double DecodeAhead(const CheckedTrack& video, const Timed& v)
{
    const VideoKind kind = video.format == "avc1" || video.format == "avc3"   ? VideoKind::H264
                           : video.format == "hvc1" || video.format == "hev1" ? VideoKind::Hevc
                                                                              : VideoKind::None;
    const uint32_t common = CommonDelta(video);
    if (kind == VideoKind::None || video.codecConfig.isEmpty() || !common || v.decode.empty())
        return 0;
    int lengthSize = 0;
    const PictureOrder order(kind, AnnexBParameterSets(kind, video.codecConfig, &lengthSize));
    const double declared = double(order.DeclaredReorder()) * common / video.timeScale;
    return std::max(0.0, declared - (v.shown.start[0] - v.decode[0]));
}

// The samples of a track that last well over its common duration (half as
// long again), as (start, length) in seconds of the movie.
std::vector<std::pair<double, double>> LongSamplesOf(const CheckedTrack& t, uint32_t movieTimeScale)
{
    std::vector<std::pair<double, double>> found;
    const uint32_t common = CommonDelta(t);
    if (!common || !t.timeScale)
        return found;
    const double scale = t.timeScale;
    const double edit = (movieTimeScale ? double(t.emptyEdit) / movieTimeScale : 0) - double(t.editStart) / scale;
    uint64_t time = 0;
    for (const auto& e : t.timeToSample) {
        if (uint64_t(e.second) * 2 > uint64_t(common) * 3)
            for (uint32_t k = 0; k < e.first && found.size() < 4096; ++k)
                found.push_back({double(time + uint64_t(k) * e.second) / scale + edit, double(e.second) / scale});
        time += uint64_t(e.first) * e.second;
    }
    return found;
}

// Where a movie rebuilt without the recording's tables kept the time of
// what it lost: a sample of its sound that lasts many (continuous sound
// pauses nowhere), beside a picture that lasts many. Both lengths are the
// rebuild's estimate of the time a wiped stretch took; the pictures lost
// there are counted by it.
QString EstimatedStretches(const CheckedTrack& video, const CheckedTrack& sound, uint32_t movieTimeScale)
{
    if (sound.fixedSize > 0)
        return QString(); // PCM goes on behind a stretch (its rebuild says so)
    const auto pictures = LongSamplesOf(video, movieTimeScale);
    const auto gaps = LongSamplesOf(sound, movieTimeScale);
    const uint32_t common = CommonDelta(video);
    if (pictures.empty() || gaps.empty() || !common)
        return QString();
    const double frame = double(common) / video.timeScale;
    int64_t lost = 0;
    double first = -1;
    for (const auto& p : pictures) {
        // (The sound beside it: the stretch began within a second of the picture.)
        const bool beside = std::any_of(gaps.begin(), gaps.end(), [&](const std::pair<double, double>& g) {
            return g.first < p.first + p.second + 1 && p.first < g.first + g.second + 1;
        });
        if (!beside)
            continue;
        lost += std::max<int64_t>(0, std::llround(p.second / frame) - 1);
        if (first < 0)
            first = p.first + frame;
    }
    if (lost == 0)
        return QString();
    return QStringLiteral("Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they "
                          "took is estimated)")
        .arg(lost)
        .arg(Seconds(first));
}

// The recording's pictures (or, sound, its sound frames) that the repair
// does not hold, by stretches, in a sentence (empty: none).
// Sound is asked for only while the recording shows its pictures: what
// plays before the first or after the last is no part of it a rebuild must
// keep (an AAC encoder's padding).
QString LostSentence(const std::vector<bool>& kept, const ShownSamples& of, bool sound, const ShownSamples& pictures)
{
    double begin = 0, end = 0;
    for (size_t k = 0; k < pictures.start.size(); ++k) {
        begin = k == 0 ? pictures.start[k] : std::min(begin, pictures.start[k]);
        end = std::max(end, pictures.start[k] + pictures.length[k]);
    }
    const double slack = 1e-3;
    int lost = 0, stretches = 0;
    double from = 0, to = 0;
    bool before = true; // the sample before was kept (or not asked for)
    for (size_t k = 0; k < kept.size(); ++k) {
        if (sound && (of.start[k] < begin - slack || of.start[k] + of.length[k] > end + slack))
            continue;
        if (kept[k]) {
            before = true;
            continue;
        }
        if (lost == 0)
            from = of.start[k];
        if (before)
            ++stretches;
        before = false;
        from = std::min(from, of.start[k]);
        to = std::max(to, of.start[k] + of.length[k]);
        ++lost;
    }
    if (lost == 0)
        return QString();
    QString said =
        sound ? stretches == 1 ? QStringLiteral("Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s")
                               : QStringLiteral("Repaired, but %1 of its %2 sound frames are lost, in %3 stretches "
                                                "from %4 s to %5 s")
        : stretches == 1
            ? QStringLiteral("Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s")
            : QStringLiteral("Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s");
    said = said.arg(lost).arg(kept.size());
    if (stretches > 1)
        said = said.arg(stretches);
    return said.arg(Seconds(from), Seconds(to));
}

} // namespace

ShownSamples ShownSamplesOf(const CheckedTrack& t, uint32_t movieTimeScale)
{
    ShownSamples out;
    if (t.timeScale == 0)
        return out;
    const double scale = t.timeScale;
    const double edit = (movieTimeScale ? double(t.emptyEdit) / movieTimeScale : 0) - double(t.editStart) / scale;
    const int chunks = std::min(t.chunkSamples.size(), t.chunkOffsets.size());
    if (t.fixedSize > 0 && t.handler == "soun") {
        // PCM: by chunks, timed by the samples before them at the common
        // duration (as their bytes play).
        out.byBytes = true;
        const double delta = CommonDelta(t);
        uint64_t before = 0;
        for (int c = 0; c < chunks; ++c) {
            const uint64_t n = t.chunkSamples[c];
            out.start.push_back(double(before) * delta / scale + edit);
            out.length.push_back(double(n) * delta / scale);
            out.size.push_back(n * t.fixedSize);
            out.offset.push_back(t.chunkOffsets[c]);
            before += n;
        }
        return out;
    }
    const uint64_t samples = t.fixedSize > 0 ? t.samples : uint64_t(t.sizes.size());
    if (samples > (uint64_t(1) << 26))
        return out; // no table a camera writes
    out.start.reserve(size_t(samples));
    out.length.reserve(size_t(samples));
    uint64_t time = 0;
    int e = 0;
    uint32_t inEntry = 0;
    int ce = 0;
    uint32_t inOffsetEntry = 0;
    for (uint64_t i = 0; i < samples; ++i) {
        uint32_t delta = 0;
        if (e < t.timeToSample.size()) {
            delta = t.timeToSample[e].second;
            if (++inEntry >= t.timeToSample[e].first) {
                ++e;
                inEntry = 0;
            }
        }
        int32_t offset = 0;
        if (ce < t.compositionOffsets.size()) {
            offset = t.compositionOffsets[ce].second;
            if (++inOffsetEntry >= t.compositionOffsets[ce].first) {
                ++ce;
                inOffsetEntry = 0;
            }
        }
        out.start.push_back(double(int64_t(time) + offset) / scale + edit);
        out.length.push_back(double(delta) / scale);
        out.size.push_back(t.fixedSize > 0 ? t.fixedSize : t.sizes[int(i)]);
        time += delta;
    }
    out.offset.reserve(size_t(samples));
    uint64_t i = 0;
    for (int c = 0; c < chunks && i < samples; ++c) {
        uint64_t at = t.chunkOffsets[c];
        for (uint32_t k = 0; k < t.chunkSamples[c] && i < samples; ++k, ++i) {
            out.offset.push_back(at);
            at += out.size[size_t(i)];
        }
    }
    out.offset.resize(size_t(samples), out.offset.empty() ? 0 : out.offset.back());
    return out;
}

QString TimesShortfall(const BoxTreeReport& repaired, const BoxTreeReport* original)
{
    const CheckedTrack* video = FirstTrack(repaired, "vide");
    const CheckedTrack* sound = FirstTrack(repaired, "soun");
    const CheckedTrack* wasVideo = original ? FirstTrack(*original, "vide") : nullptr;
    const CheckedTrack* wasSound = original ? FirstTrack(*original, "soun") : nullptr;
    if (!video)
        return QString();
    const Timed v = TimedOf(*video, repaired.movieTimeScale);
    if (!wasVideo) {
        if (!sound)
            return QString();
        QStringList said;
        const QString estimated = EstimatedStretches(*video, *sound, repaired.movieTimeScale);
        if (!estimated.isEmpty())
            said << estimated;
        const double headLost =
            repaired.movieTimeScale ? double(video->emptyEdit) / double(repaired.movieTimeScale) : 0;
        // (PCM's chunks end on any sample.)
        const uint32_t soundCommon = sound->fixedSize > 0 ? 0 : CommonDelta(*sound);
        const double frame = soundCommon && sound->timeScale ? double(soundCommon) / sound->timeScale : 0;
        const QString step = InterleaveShortfall(v, TimedOf(*sound, repaired.movieTimeScale), headLost,
                                                 std::max(kSoundStepSeconds, frame + 1e-3), DecodeAhead(*video, v));
        if (!step.isEmpty())
            said << step;
        return said.join(QStringLiteral("; "));
    }
    // Each picture against the recording's, once the whole is shifted.
    QStringList said;
    const ShownSamples was = ShownSamplesOf(*wasVideo, original->movieTimeScale);
    const uint32_t common = CommonDelta(*wasVideo);
    const double frame = common ? double(common) / wasVideo->timeScale : 0.04;
    double shift = 0;
    if (!ShiftOf(v.shown, was, &shift))
        return QString();
    const Matched m = MatchSamples(v.shown, was, shift, frame / 2);
    // The recording's pictures that are not in the repair, by stretches.
    std::vector<bool> kept(was.start.size(), false);
    for (int64_t k : m.of)
        if (k >= 0)
            kept[size_t(k)] = true;
    const QString lostPictures = LostSentence(kept, was, false, was);
    if (!lostPictures.isEmpty())
        said << lostPictures;
    QString lostSound;
    if (m.offTime > 0)
        said << QStringLiteral("Repaired, but %1 of its pictures are shown at other times than in the recording, "
                               "the first at %2 s")
                    .arg(m.offTime)
                    .arg(Seconds(v.shown.start[size_t(m.firstOff)] + shift));
    // The sound against the recording's, at the pictures' shift.
    if (sound && wasSound) {
        const ShownSamples got = ShownSamplesOf(*sound, repaired.movieTimeScale);
        const ShownSamples had = ShownSamplesOf(*wasSound, original->movieTimeScale);
        double worst = 0, at = 0;
        if (got.byBytes && had.byBytes) {
            // PCM: each chunk at the played time of the recording's sound
            // of the same table time.
            const std::vector<double> gotTable = PcmTableStarts(*sound, repaired.movieTimeScale);
            const std::vector<double> hadTable = PcmTableStarts(*wasSound, original->movieTimeScale);
            for (size_t c = 0; c < got.start.size() && c < gotTable.size(); ++c) {
                const size_t rank =
                    c - size_t(std::lower_bound(gotTable.begin(), gotTable.end(), gotTable[c]) - gotTable.begin());
                const double played = PcmPlayedAt(had, hadTable, gotTable[c] + shift, rank);
                if (std::isnan(played))
                    continue;
                const double off = (got.start[c] + shift) - played;
                if (std::abs(off) > kSoundStepSeconds && std::abs(off) > std::abs(worst)) {
                    if (worst == 0)
                        at = got.start[c] + shift;
                    worst = off;
                }
            }
            // (Positive: the sound plays later than the recording's.)
            worst = -worst;
        } else if (!got.byBytes && !had.byBytes) {
            const uint32_t soundCommon = CommonDelta(*wasSound);
            const double soundFrame = soundCommon ? double(soundCommon) / wasSound->timeScale : 0.02;
            const Matched s = MatchSamples(got, had, shift, soundFrame / 2);
            std::vector<bool> heard(had.start.size(), false);
            for (size_t j = 0; j < s.of.size(); ++j) {
                if (s.of[j] < 0)
                    continue;
                heard[size_t(s.of[j])] = true;
                const double off = had.start[size_t(s.of[j])] - (got.start[j] + shift);
                if (std::abs(off) > kSoundStepSeconds && std::abs(off) > std::abs(worst)) {
                    if (worst == 0)
                        at = got.start[j] + shift;
                    worst = off;
                }
            }
            lostSound = LostSentence(heard, had, true, was);
        }
        if (worst != 0)
            said << SoundSentence(worst, at);
        if (!lostSound.isEmpty())
            said << lostSound;
    }
    return said.join(QStringLiteral("; "));
}

QString TimesShortfallOf(const QString& repairedFile, const QByteArray& originalMoov)
{
    QFile f(repairedFile);
    uchar* map = f.open(QIODevice::ReadOnly) && f.size() > 0 ? f.map(0, f.size()) : nullptr;
    if (!map)
        return QString();
    const BoxTreeReport repaired = CheckMovieBoxTree(ByteView{map, uint64_t(f.size())});
    if (repaired.tracks.isEmpty())
        return QString();
    if (originalMoov.isEmpty())
        return TimesShortfall(repaired, nullptr);
    const BoxTreeReport original = CheckMovieBox(
        ByteView{reinterpret_cast<const unsigned char*>(originalMoov.constData()), uint64_t(originalMoov.size())}, 0,
        UINT64_MAX);
    // (Tables that do not agree with each other tell no times.)
    return TimesShortfall(repaired, original.ok() ? &original : nullptr);
}

} // namespace video_engine
