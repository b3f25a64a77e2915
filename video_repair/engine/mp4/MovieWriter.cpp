#include "video_repair/engine/mp4/MovieWriter.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace video_engine {

namespace {

void MovieWriterBe16(QByteArray& b, uint32_t v)
{
    b.append(char((v >> 8) & 0xff));
    b.append(char(v & 0xff));
}

void MovieWriterBe32(QByteArray& b, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xff));
}

void MovieWriterBe64(QByteArray& b, uint64_t v)
{
    MovieWriterBe32(b, uint32_t(v >> 32));
    MovieWriterBe32(b, uint32_t(v));
}

QByteArray MakeBox(const char* type, const QByteArray& body)
{
    QByteArray b;
    MovieWriterBe32(b, uint32_t(8 + body.size()));
    b.append(type, 4);
    b += body;
    return b;
}

bool Fits32(uint64_t v)
{
    return v <= std::numeric_limits<uint32_t>::max();
}

void Matrix(QByteArray& b)
{
    for (uint32_t v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
        MovieWriterBe32(b, v);
}

QByteArray MovieHeader(uint32_t timeScale, uint64_t duration, uint32_t nextTrack)
{
    QByteArray b;
    const bool v1 = !Fits32(duration);
    MovieWriterBe32(b, v1 ? 0x01000000u : 0u);
    if (v1) {
        MovieWriterBe64(b, 0);
        MovieWriterBe64(b, 0);
        MovieWriterBe32(b, timeScale);
        MovieWriterBe64(b, duration);
    } else {
        MovieWriterBe32(b, 0);
        MovieWriterBe32(b, 0);
        MovieWriterBe32(b, timeScale);
        MovieWriterBe32(b, uint32_t(duration));
    }
    MovieWriterBe32(b, 0x00010000); // rate 1.0
    MovieWriterBe16(b, 0x0100);     // volume 1.0
    b.append(QByteArray(10, '\0'));
    Matrix(b);
    b.append(QByteArray(24, '\0')); // preview, poster, selection and current times
    MovieWriterBe32(b, nextTrack);
    return MakeBox("mvhd", b);
}

// display: the sample's track header from the layer on (kTrackDisplayBytes),
// or empty for the defaults (the identity matrix, width by height). Its
// width and height (16.16 numbers, a fraction kept) give way to width and
// height where their whole parts differ.
QByteArray TrackHeader(uint32_t id, uint64_t duration, uint32_t width, uint32_t height, const QByteArray& display)
{
    QByteArray b;
    const bool v1 = !Fits32(duration);
    MovieWriterBe32(b, (v1 ? 0x01000000u : 0u) | 15u); // enabled, in movie, in preview, in poster
    if (v1) {
        MovieWriterBe64(b, 0);
        MovieWriterBe64(b, 0);
    } else {
        MovieWriterBe32(b, 0);
        MovieWriterBe32(b, 0);
    }
    MovieWriterBe32(b, id);
    MovieWriterBe32(b, 0);
    if (v1)
        MovieWriterBe64(b, duration);
    else
        MovieWriterBe32(b, uint32_t(duration));
    b.append(QByteArray(8, '\0'));
    if (display.size() == kTrackDisplayBytes) {
        QByteArray shown = display;
        const auto whole = [&](int at) { return uint32_t(uchar(shown[at])) << 8 | uchar(shown[at + 1]); };
        if (whole(kTrackDisplayBytes - 8) != width || whole(kTrackDisplayBytes - 4) != height) {
            shown.chop(8);
            MovieWriterBe32(shown, width << 16);
            MovieWriterBe32(shown, height << 16);
        }
        return MakeBox("tkhd", b + shown);
    }
    MovieWriterBe16(b, 0);      // layer
    MovieWriterBe16(b, 0);      // alternate group
    MovieWriterBe16(b, 0x0100); // volume
    MovieWriterBe16(b, 0);
    Matrix(b);
    MovieWriterBe32(b, width << 16);
    MovieWriterBe32(b, height << 16);
    return MakeBox("tkhd", b);
}

// One edit: duration (in the movie's time scale) of the media from
// mediaTime on, after an empty edit of delay (none when 0).
QByteArray EditList(uint64_t duration, uint64_t mediaTime, uint64_t delay = 0)
{
    QByteArray b;
    const bool v1 = !Fits32(duration) || !Fits32(delay) || mediaTime > uint64_t(std::numeric_limits<int32_t>::max());
    MovieWriterBe32(b, v1 ? 0x01000000u : 0u);
    MovieWriterBe32(b, delay ? 2 : 1);
    const auto edit = [&](uint64_t length, int64_t time) {
        if (v1) {
            MovieWriterBe64(b, length);
            MovieWriterBe64(b, uint64_t(time));
        } else {
            MovieWriterBe32(b, uint32_t(length));
            MovieWriterBe32(b, uint32_t(time));
        }
        MovieWriterBe32(b, 0x00010000);
    };
    if (delay)
        edit(delay, -1);
    edit(duration, int64_t(mediaTime));
    return MakeBox("edts", MakeBox("elst", b));
}

QByteArray MediaHeader(uint32_t timeScale, uint64_t duration)
{
    QByteArray b;
    const bool v1 = !Fits32(duration);
    MovieWriterBe32(b, v1 ? 0x01000000u : 0u);
    if (v1) {
        MovieWriterBe64(b, 0);
        MovieWriterBe64(b, 0);
        MovieWriterBe32(b, timeScale);
        MovieWriterBe64(b, duration);
    } else {
        MovieWriterBe32(b, 0);
        MovieWriterBe32(b, 0);
        MovieWriterBe32(b, timeScale);
        MovieWriterBe32(b, uint32_t(duration));
    }
    MovieWriterBe16(b, 0x15C7); // "eng"
    MovieWriterBe16(b, 0);
    return MakeBox("mdhd", b);
}

QByteArray Handler(const char* component, const char* subtype)
{
    QByteArray b;
    MovieWriterBe32(b, 0);
    b.append(component, 4);
    b.append(subtype, 4);
    b.append(QByteArray(12, '\0'));
    b.append(QByteArray(2, '\0')); // empty name
    return MakeBox("hdlr", b);
}

QByteArray DataInformation()
{
    QByteArray alias;
    MovieWriterBe32(alias, 1); // the data lies in this file
    QByteArray dref;
    MovieWriterBe32(dref, 0);
    MovieWriterBe32(dref, 1);
    dref += MakeBox("alis", alias);
    return MakeBox("dinf", MakeBox("dref", dref));
}

// Time-to-sample table of runs (count, delta).
QByteArray TimeToSample(const QVector<QPair<uint32_t, uint32_t>>& runs)
{
    QByteArray b;
    MovieWriterBe32(b, 0);
    MovieWriterBe32(b, uint32_t(runs.size()));
    for (const auto& r : runs) {
        MovieWriterBe32(b, r.first);
        MovieWriterBe32(b, r.second);
    }
    return MakeBox("stts", b);
}

// One stts run per 32-bit count.
QVector<QPair<uint32_t, uint32_t>> Runs(uint64_t count, uint32_t delta)
{
    QVector<QPair<uint32_t, uint32_t>> runs;
    while (count > 0) {
        const uint32_t n = uint32_t(std::min<uint64_t>(count, std::numeric_limits<uint32_t>::max()));
        runs.append({n, delta});
        count -= n;
    }
    return runs;
}

// The runs of equal durations, one per 32-bit count (one run of the delta
// when there are none).
QVector<QPair<uint32_t, uint32_t>> DurationRuns(const QVector<uint32_t>& durations, uint32_t delta)
{
    if (durations.isEmpty())
        return Runs(0, delta);
    QVector<QPair<uint32_t, uint32_t>> runs;
    for (uint32_t t : durations) {
        if (runs.isEmpty() || runs.last().second != t || runs.last().first == std::numeric_limits<uint32_t>::max())
            runs.append({0, t});
        ++runs.last().first;
    }
    return runs;
}

// Sample-to-chunk entries for chunks of the given sample counts, an entry
// where the count changes.
QByteArray SampleToChunk(const QVector<uint32_t>& perChunk)
{
    QByteArray entries;
    uint32_t n = 0;
    for (int c = 0; c < perChunk.size(); ++c) {
        if (c > 0 && perChunk[c] == perChunk[c - 1])
            continue;
        MovieWriterBe32(entries, uint32_t(c + 1));
        MovieWriterBe32(entries, perChunk[c]);
        MovieWriterBe32(entries, 1);
        ++n;
    }
    QByteArray b;
    MovieWriterBe32(b, 0);
    MovieWriterBe32(b, n);
    return MakeBox("stsc", b + entries);
}

QByteArray ChunkOffsets(const QVector<uint64_t>& offsets)
{
    QByteArray b;
    MovieWriterBe32(b, 0);
    MovieWriterBe32(b, uint32_t(offsets.size()));
    for (uint64_t o : offsets)
        MovieWriterBe64(b, o);
    return MakeBox("co64", b);
}

// edit: the track's edit list starts at this media time (none when null).
// display: see TrackHeader.
// delay: an empty edit first, in the movie's time scale (the track's
// duration holds it).
// references: boxes of the track's reference box ("tref"), none when empty.
QByteArray MovieWriterTrack(uint32_t id, uint64_t trackDuration, uint32_t width, uint32_t height, const uint64_t* edit,
                            uint32_t timeScale, uint64_t mediaDuration, bool video, const QByteArray& stbl,
                            const QByteArray& display, uint64_t delay = 0, const QByteArray& references = {})
{
    QByteArray mediaInfo;
    if (video) {
        QByteArray v;
        MovieWriterBe32(v, 1);
        MovieWriterBe16(v, 0x0040); // copy
        MovieWriterBe16(v, 0x8000);
        MovieWriterBe16(v, 0x8000);
        MovieWriterBe16(v, 0x8000);
        mediaInfo = MakeBox("vmhd", v);
    } else {
        QByteArray s;
        MovieWriterBe32(s, 0);
        MovieWriterBe16(s, 0); // balance
        MovieWriterBe16(s, 0);
        mediaInfo = MakeBox("smhd", s);
    }
    const QByteArray minf = MakeBox("minf", mediaInfo + Handler("dhlr", "alis") + DataInformation() + stbl);
    const QByteArray mdia =
        MakeBox("mdia", MediaHeader(timeScale, mediaDuration) + Handler("mhlr", video ? "vide" : "soun") + minf);
    return MakeBox("trak", TrackHeader(id, trackDuration, width, height, display)
                               + (edit ? EditList(trackDuration - delay, *edit, delay) : QByteArray())
                               + (references.isEmpty() ? QByteArray() : MakeBox("tref", references)) + mdia);
}

// The time code track: the sample video's description and media header,
// and one sample of size bytes at offset that lasts the whole movie.
QByteArray TimecodeTrack(uint32_t id, uint64_t movieDuration, uint32_t movieTimeScale,
                         const MovieDescription::TrackEntry& t, uint64_t offset, uint32_t size)
{
    const uint64_t duration = std::min<uint64_t>(movieDuration / movieTimeScale * t.timeScale
                                                     + movieDuration % movieTimeScale * t.timeScale / movieTimeScale,
                                                 std::numeric_limits<uint32_t>::max());
    QByteArray sizes;
    MovieWriterBe32(sizes, 0);
    MovieWriterBe32(sizes, size);
    MovieWriterBe32(sizes, 1);
    const QByteArray stbl = MakeBox("stbl", t.sampleDescription + TimeToSample(Runs(1, uint32_t(duration)))
                                                + SampleToChunk({1}) + MakeBox("stsz", sizes) + ChunkOffsets({offset}));
    const QByteArray minf = MakeBox("minf", t.mediaHeader + Handler("dhlr", "alis") + DataInformation() + stbl);
    const QByteArray mdia = MakeBox("mdia", MediaHeader(t.timeScale, duration) + Handler("mhlr", "tmcd") + minf);
    return MakeBox("trak", TrackHeader(id, movieDuration, 0, 0, t.display) + mdia);
}

} // namespace

QVector<uint32_t> CompositionOffsets(const MovieDescription& d, uint64_t count)
{
    QVector<uint32_t> offsets;
    if (!d.compositionOffsets)
        return offsets;
    offsets.reserve(int(std::min<uint64_t>(count, 1u << 28)));
    if (d.cttsOffset1 != 0) {
        const uint32_t cycle[3] = {d.cttsOffset1, uint32_t(d.cttsOffset2), uint32_t(d.cttsOffset3)};
        for (uint64_t i = 0; i < count; ++i)
            offsets.append(cycle[i % 3]);
    } else {
        const uint32_t cycle[2] = {uint32_t(d.cttsOffset2), uint32_t(d.cttsOffset3)};
        for (uint64_t i = 0; i < count; ++i)
            offsets.append(i == 0 ? 0 : cycle[(i - 1) % 2]);
    }
    return offsets;
}

uint32_t PcmFrameBytes(const QByteArray& stsd)
{
    // stsd: size, type, version and flags, entry count, then the entry:
    // size, format, 6 reserved, data reference index, version, revision,
    // vendor, channels, sample size.
    const int entry = 16;
    if (stsd.size() < entry + 28)
        return 0;
    const auto be16 = [&](int p) { return uint32_t(uchar(stsd[p])) << 8 | uchar(stsd[p + 1]); };
    const uint32_t version = be16(entry + 16);
    if (version == 1 && stsd.size() >= entry + 52) {
        const uint32_t perFrame = uint32_t(uchar(stsd[entry + 44])) << 24 | uint32_t(uchar(stsd[entry + 45])) << 16
                                  | uint32_t(uchar(stsd[entry + 46])) << 8 | uchar(stsd[entry + 47]);
        if (perFrame > 0 && perFrame <= 64)
            return perFrame;
    }
    if (version == 2) {
        // A version 2 description: the bytes of a packet and its frames.
        if (stsd.size() < entry + 72)
            return 0;
        const auto be32 = [&](int p) { return be16(p) << 16 | be16(p + 2); };
        const uint32_t perPacket = be32(entry + 64), frames = be32(entry + 68);
        return frames == 1 && perPacket > 0 && perPacket <= 64 ? perPacket : 0;
    }
    if (version > 2)
        return 0;
    const uint32_t channels = be16(entry + 24);
    const uint32_t bits = be16(entry + 26);
    if (channels == 0 || channels > 16 || bits == 0 || bits % 8 != 0 || bits > 32)
        return 0;
    return channels * bits / 8;
}

MovieBoxResult WriteMovieBox(const QVector<RebuiltSample>& samples, uint64_t mediaStart, const MovieDescription& d,
                             const QVector<uint32_t>* videoOffsets, uint64_t videoDelay)
{
    MovieBoxResult r;
    if (d.videoTimeScale == 0 || d.videoSampleDelta == 0) {
        r.reason = QStringLiteral("the sample video gives no frame rate");
        return r;
    }
    if (d.videoSampleDescription.isEmpty()) {
        r.reason = QStringLiteral("the sample video has no video sample description");
        return r;
    }
    const bool pcm = d.twosAudio || d.sowtAudio || d.lpcmAudio;
    // The sound tracks the samples may fill: the sample video's first, and
    // for PCM its others after it.
    struct SoundTable {
        QByteArray stsd, display;
        uint32_t timeScale = 0, frameBytes = 0;
        QVector<uint32_t> sizes, perChunk, durations;
        QVector<uint64_t> chunks;
        uint64_t pcmFrames = 0;
        bool lines = false;
    };
    QVector<SoundTable> tables(1);
    tables[0].stsd = d.soundSampleDescription;
    tables[0].display = d.soundDisplay;
    tables[0].timeScale = d.soundTimeScale;
    if (pcm) {
        bool first = true;
        for (const MovieDescription::TrackEntry& t : d.tracks)
            if (t.handler == "soun" && !std::exchange(first, false)) {
                tables.append(SoundTable());
                tables.last().stsd = t.sampleDescription;
                tables.last().display = t.display;
                tables.last().timeScale = t.timeScale;
            }
    }
    for (SoundTable& t : tables)
        t.frameBytes = pcm ? PcmFrameBytes(t.stsd) : 0;

    // Chunks: runs of one kind; PCM sound lines each a chunk of their own
    // (a line need not end on a frame, and the next one starts where it ends).
    QVector<uint32_t> videoSizes, videoPerChunk, videoDurations, keys;
    QVector<uint64_t> videoChunks;
    uint64_t at = mediaStart;
    int64_t previous = -1; // kind of the previous sample: 0 video, 1 + its track sound
    // The time code's sample, and the sample video's time code track.
    uint64_t timecodeAt = 0;
    uint32_t timecodeSize = 0;
    const MovieDescription::TrackEntry* timecode = nullptr;
    for (const MovieDescription::TrackEntry& t : d.tracks)
        if (!timecode && t.handler == "tmcd" && !t.sampleDescription.isEmpty() && !t.mediaHeader.isEmpty()
            && t.timeScale > 0)
            timecode = &t;
    for (const RebuiltSample& s : samples) {
        if (s.unlisted) {
            previous = -1;
            at += s.size;
            continue;
        }
        if (s.timecode) {
            // (Without the sample video's track to describe it, or a second
            // one, its bytes lie in the media data unlisted.)
            if (timecode && timecodeSize == 0)
                timecodeAt = at, timecodeSize = s.size;
            previous = -1;
            at += s.size;
            continue;
        }
        if (s.sound && s.track >= uint32_t(tables.size())) {
            r.reason = QStringLiteral("a sound sample is of a track the sample video does not have");
            return r;
        }
        SoundTable* t = s.sound ? &tables[int(s.track)] : nullptr;
        if (!s.sound) {
            if (previous != 0) {
                videoChunks.append(at);
                videoPerChunk.append(0);
            }
            ++videoPerChunk.last();
            videoSizes.append(s.size);
            videoDurations.append(s.duration ? s.duration : d.videoSampleDelta);
            if (s.key)
                keys.append(uint32_t(videoSizes.size()));
        } else if (pcm) {
            t->lines = true;
            const uint32_t frames = t->frameBytes ? s.size / t->frameBytes : 0;
            if (frames > 0) {
                t->chunks.append(at);
                t->perChunk.append(frames);
                t->pcmFrames += frames;
            }
        } else {
            if (previous != 1 + int64_t(s.track)) {
                t->chunks.append(at);
                t->perChunk.append(0);
            }
            ++t->perChunk.last();
            t->sizes.append(s.size);
            t->durations.append(s.duration);
        }
        previous = s.sound ? 1 + int64_t(s.track) : 0;
        at += s.size;
    }
    if (videoSizes.isEmpty()) {
        r.reason = QStringLiteral("no video samples were found");
        return r;
    }
    for (const SoundTable& t : tables)
        if (pcm && t.frameBytes == 0 && t.lines) {
            r.reason = QStringLiteral("the sample video's sound description gives no frame size");
            return r;
        }
    r.videoSamples = uint64_t(videoSizes.size());

    // Video track.
    uint64_t videoDuration = 0;
    for (uint32_t t : videoDurations)
        videoDuration += t;
    QByteArray stbl = d.videoSampleDescription + TimeToSample(DurationRuns(videoDurations, d.videoSampleDelta));
    QVector<uint32_t> ctts;
    if (!videoOffsets)
        ctts = CompositionOffsets(d, r.videoSamples);
    else if (uint64_t(videoOffsets->size()) == r.videoSamples)
        ctts = *videoOffsets;
    else if (!videoOffsets->isEmpty()) {
        r.reason = QStringLiteral("the composition offsets do not match the video samples");
        return r;
    }
    if (!ctts.isEmpty()) {
        QByteArray b;
        MovieWriterBe32(b, 0);
        MovieWriterBe32(b, uint32_t(ctts.size()));
        for (uint32_t o : ctts) {
            MovieWriterBe32(b, 1);
            MovieWriterBe32(b, o);
        }
        stbl += MakeBox("ctts", b);
    }
    if (keys.size() < videoSizes.size()) {
        // The key pictures, by their numbers from 1 on (a movie without the
        // table counts every picture as one).
        QByteArray b;
        MovieWriterBe32(b, 0);
        MovieWriterBe32(b, uint32_t(keys.size()));
        for (uint32_t k : keys)
            MovieWriterBe32(b, k);
        stbl += MakeBox("stss", b);
    }
    stbl += SampleToChunk(videoPerChunk);
    QByteArray sizes;
    MovieWriterBe32(sizes, 0);
    MovieWriterBe32(sizes, 0);
    MovieWriterBe32(sizes, uint32_t(videoSizes.size()));
    for (uint32_t s : videoSizes)
        MovieWriterBe32(sizes, s);
    stbl += MakeBox("stsz", sizes) + ChunkOffsets(videoChunks);
    // The movie shows the video from its first picture shown on, at time
    // 0 and for as long as its samples last: the edit starts at the
    // earliest composition time (the delay the composition offsets give
    // the pictures decoded first).
    uint64_t firstShown = ctts.isEmpty() ? 0 : std::numeric_limits<uint64_t>::max();
    uint64_t decoded = 0;
    for (int i = 0; i < ctts.size(); ++i) {
        firstShown = std::min(firstShown, decoded + ctts[i]);
        decoded += videoDurations[i];
    }
    // The time code track follows the sound tracks (those written below);
    // the video track refers to it, as a camera's does.
    const auto written = [](const SoundTable& t) {
        return !t.chunks.isEmpty() && !t.stsd.isEmpty() && t.timeScale != 0;
    };
    const uint32_t timecodeId = 2 + uint32_t(std::count_if(tables.begin(), tables.end(), written));
    QByteArray references;
    if (timecodeSize > 0) {
        QByteArray id;
        MovieWriterBe32(id, timecodeId);
        references = MakeBox("tmcd", id);
    }
    const QByteArray videoTrack =
        MovieWriterTrack(1, videoDelay + videoDuration, d.frameWidth, d.frameHeight, &firstShown, d.videoTimeScale,
                         videoDuration, true, MakeBox("stbl", stbl), d.videoDisplay, videoDelay, references);
    uint64_t movieDuration = videoDelay + videoDuration;

    // Sound tracks.
    QByteArray soundTracks;
    uint32_t nextTrack = 2;
    for (SoundTable& t : tables) {
        if (!written(t))
            continue;
        QByteArray table = t.stsd;
        uint64_t soundDuration = 0;
        QByteArray sz;
        MovieWriterBe32(sz, 0);
        if (pcm) {
            // Every frame a sample of frameBytes bytes, one time unit long.
            r.soundSamples += t.pcmFrames;
            soundDuration = t.pcmFrames;
            table += TimeToSample(Runs(t.pcmFrames, 1));
            MovieWriterBe32(sz, t.frameBytes);
            MovieWriterBe32(sz, uint32_t(std::min<uint64_t>(t.pcmFrames, std::numeric_limits<uint32_t>::max())));
        } else {
            const uint32_t delta = d.soundFrameDuration ? d.soundFrameDuration : 1024;
            r.soundSamples += uint64_t(t.sizes.size());
            for (uint32_t& u : t.durations) {
                u = u ? u : delta;
                soundDuration += u;
            }
            table += TimeToSample(DurationRuns(t.durations, delta));
            MovieWriterBe32(sz, 0);
            MovieWriterBe32(sz, uint32_t(t.sizes.size()));
            for (uint32_t s : t.sizes)
                MovieWriterBe32(sz, s);
        }
        table += SampleToChunk(t.perChunk) + MakeBox("stsz", sz) + ChunkOffsets(t.chunks);
        // The encoder's delay that the sample's edit list leaves out is left
        // out here too, and the sound starts as long after the pictures as
        // the sample's does (see CameraSoundEditOf).
        const CameraSoundEdit camera = CameraSoundEditOf(d);
        const uint64_t skipped = camera.skipped < soundDuration ? camera.skipped : 0;
        const uint64_t late =
            std::min<uint64_t>(camera.startMicroseconds, uint64_t(1) << 40) * d.videoTimeScale / 1000000u;
        // The track header counts in the movie's time scale.
        const auto toMovie = [&](uint64_t u) {
            return u / t.timeScale * d.videoTimeScale + u % t.timeScale * d.videoTimeScale / t.timeScale;
        };
        const uint64_t shown = soundDuration - skipped;
        uint64_t inMovie = late + toMovie(shown);
        // The encoder pads its last frame: sound that outlasts the pictures
        // by less than a frame ends with them, as the recording did.
        const uint64_t frame = toMovie(d.soundFrameDuration ? d.soundFrameDuration : 1024);
        const bool padded = !pcm && inMovie > movieDuration && inMovie - movieDuration < frame && movieDuration > late;
        if (padded)
            inMovie = movieDuration;
        movieDuration = std::max(movieDuration, inMovie);
        soundTracks += MovieWriterTrack(nextTrack++, inMovie, 0, 0, skipped || padded || late ? &skipped : nullptr,
                                        t.timeScale, soundDuration, false, MakeBox("stbl", table), t.display, late);
    }
    QByteArray timecodeTrack;
    if (timecodeSize > 0)
        timecodeTrack = TimecodeTrack(nextTrack++, videoDelay + videoDuration, d.videoTimeScale, *timecode, timecodeAt,
                                      timecodeSize);
    r.moov = MakeBox("moov", MovieHeader(d.videoTimeScale, movieDuration, nextTrack) + videoTrack + soundTracks
                                 + timecodeTrack);
    return r;
}

} // namespace video_engine
