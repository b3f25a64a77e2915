#include "video_repair/engine/containers/Transcoder.h"

#include "platform/Process.h"
#include "video_repair/engine/EngineState.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/Mp4Box.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace video_engine {

namespace {
// Copying the streams of a long film on a slow card takes a while.
const int kRemuxTimeoutMs = 30 * 60 * 1000;

// The ffmpeg the engine runs: the setting's, else Debian's.
QString FfmpegProgram()
{
    return strFfmpegProgram.isEmpty() ? QStringLiteral("/usr/bin/ffmpeg") : strFfmpegProgram;
}
} // namespace

FfmpegResult RunFfmpeg(const QStringList& args, const QString& output, int timeoutMs, const std::atomic<bool>* stop)
{
    FfmpegResult r;
    const QString program = FfmpegProgram();
    if (!QFileInfo(program).isExecutable()) {
        r.reason = QStringLiteral("ffmpeg was not found at %1").arg(program);
        return r;
    }
    if (stop && *stop) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    QFile::remove(output);
    QStringList all{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error")};
    all += args;
    bFfmpegRan = true;
    // A step without a stop flag is not stopped halfway: while it runs, a
    // stop comes once the current file is done (the window's stop question
    // says so).
    if (!stop)
        bMuxInProgress = true;
    const platform::ProcessResult p = platform::RunProcess(program, all, timeoutMs, QByteArray(), stop);
    if (!stop)
        bMuxInProgress = false;
    if (p.stopped) {
        r.reason = QStringLiteral("stopped");
    } else if (!p.started) {
        r.reason = QStringLiteral("ffmpeg could not be started");
    } else if (p.timedOut) {
        r.reason = QStringLiteral("ffmpeg did not finish in time");
    } else if (p.crashed || p.exitCode != 0) {
        r.reason = QStringLiteral("ffmpeg failed: %1").arg(QString::fromLocal8Bit(p.stdErr).trimmed().left(300));
    } else if (QFileInfo(output).size() <= 0) {
        r.reason = QStringLiteral("ffmpeg wrote no output");
    } else {
        r.ok = true;
        return r;
    }
    QFile::remove(output);
    return r;
}

FfmpegResult RemuxWithMovieBoxFirst(const QString& input, const QString& output, const std::atomic<bool>* stop)
{
    // "file:" keeps a name that begins with a protocol or a dash from being read as one.
    // A sample the file does not hold whole (a cut recording's last) is read
    // short and marked corrupt: it is left out, not kept cut off.
    return RunFfmpeg({QStringLiteral("-fflags"), QStringLiteral("+discardcorrupt"), QStringLiteral("-i"),
                      QStringLiteral("file:") + input, QStringLiteral("-map"), QStringLiteral("0"),
                      QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-movflags"),
                      QStringLiteral("+faststart"), QStringLiteral("file:") + output},
                     output, kRemuxTimeoutMs, stop);
}

namespace {

// The frames (decode) or packets (copy) of file's streams of one kind ("v"
// or "a") up to the first of each stream, read from its first minute (a
// recording's first key picture can come seconds after a damaged start);
// -1 when ffmpeg could not read the file.
int CountFirstFrames(const QString& file, const char* kind, bool decode)
{
    const QString program = FfmpegProgram();
    // Whatever share of the packets read fails to decode, ffmpeg counts the
    // frames that do (it would end with an error when most failed).
    QStringList args{QStringLiteral("-nostdin"),
                     QStringLiteral("-v"),
                     QStringLiteral("error"),
                     QStringLiteral("-max_error_rate"),
                     QStringLiteral("1"),
                     QStringLiteral("-t"),
                     QStringLiteral("60"),
                     QStringLiteral("-i"),
                     QStringLiteral("file:") + file,
                     QStringLiteral("-map"),
                     QStringLiteral("0:%1?").arg(QLatin1String(kind)),
                     QStringLiteral("-frames:%1").arg(QLatin1String(kind)),
                     QStringLiteral("1")};
    // A copy starts at the first key picture unless told otherwise: a video
    // whose pictures are all damaged would count as no video at all.
    if (!decode)
        args << QStringLiteral("-c") << QStringLiteral("copy") << QStringLiteral("-copyinkf");
    args << QStringLiteral("-f") << QStringLiteral("framecrc") << QStringLiteral("-");
    bFfmpegRan = true;
    const platform::ProcessResult p = platform::RunProcess(program, args, 10 * 60 * 1000);
    if (!p.started || p.timedOut || p.crashed || p.exitCode != 0)
        return -1;
    // A map that matches nothing leaves ffmpeg to pick streams of its own
    // choice: only the lines of streams of the kind asked for count.
    const QByteArray type = kind[0] == 'v' ? QByteArrayLiteral("video") : QByteArrayLiteral("audio");
    QList<QByteArray> streams;
    int frames = 0;
    for (const QByteArray& line : p.stdOut.split('\n')) {
        if (line.startsWith("#media_type ")) {
            const QList<QByteArray> f = line.mid(12).split(':');
            if (f.size() == 2 && f[1].trimmed() == type)
                streams << f[0].trimmed();
        } else if (!line.isEmpty() && !line.startsWith('#')
                   && streams.contains(line.left(line.indexOf(',')).trimmed())) {
            ++frames;
        }
    }
    return frames;
}

} // namespace

QString CheckRemuxedStreams(const QString& input, const QString& output)
{
    const struct {
        const char* kind;
        const char* name;
    } kinds[] = {{"v", "video"}, {"a", "sound"}};
    for (const auto& k : kinds) {
        if (CountFirstFrames(input, k.kind, false) <= 0)
            continue;
        if (CountFirstFrames(output, k.kind, true) <= 0)
            return QStringLiteral("the movie box was copied, but none of the recording's %1 decodes: its media "
                                  "data is damaged; needs a reference video")
                .arg(QLatin1String(k.name));
    }
    return QString();
}

namespace {

// The codecs of the first video and the first sound stream that ffmpeg
// finds declared in the file, as it lists its input (a cover picture is no
// video), from one run; empty for a kind there is none of, or for both when
// ffmpeg cannot be run.
struct DeclaredCodecs {
    QByteArray video, audio;
};

DeclaredCodecs DeclaredCodecsOf(const QString& file)
{
    DeclaredCodecs found;
    const platform::ProcessResult p = platform::RunProcess(FfmpegProgram(),
                                                           {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                                                            QStringLiteral("-i"), QStringLiteral("file:") + file},
                                                           10 * 60 * 1000);
    bFfmpegRan = true;
    if (!p.started || p.timedOut || p.crashed)
        return found;
    const auto codecAfter = [](const QByteArray& line, int at) {
        QByteArray codec = line.mid(at);
        for (int i = 0; i < codec.size(); ++i)
            if (!std::isalnum(uchar(codec[i])) && codec[i] != '_') {
                codec.truncate(i);
                break;
            }
        return codec.isEmpty() ? QByteArrayLiteral("?") : codec;
    };
    for (const QByteArray& line : p.stdErr.split('\n')) {
        if (!line.trimmed().startsWith("Stream #") || line.contains("(attached pic)"))
            continue;
        const int video = line.indexOf(": Video: ");
        const int audio = line.indexOf(": Audio: ");
        if (video >= 0 && found.video.isEmpty())
            found.video = codecAfter(line, video + 9);
        else if (audio >= 0 && found.audio.isEmpty())
            found.audio = codecAfter(line, audio + 9);
    }
    return found;
}

// A stretch of a file's video to decode, in seconds: from (its first
// picture decoded is the key picture at or before it), for length.
struct Stretch {
    double from = 0, length = 0;
};

// Where an MP4/QuickTime movie is decoded beside its first seconds: its last seconds (where a cut recording
// ended), and each place where the repair kept the time of video samples it
// lost (a wiped stretch, and the group after it that starts at its next key
// picture). Stretches that overlap are joined; the first five seconds are
// decoded anyway. seconds: told how long the movie's video lasts (left as
// it is when its track is not found).
std::vector<Stretch> StretchesToCheck(const QString& file, double* seconds)
{
    const double firstSeconds = 5, margin = 1, after = 3;
    std::vector<Stretch> found;
    QFile f(file);
    uchar* map = f.open(QIODevice::ReadOnly) && f.size() > 0 ? f.map(0, f.size()) : nullptr;
    const BoxTreeReport movie = map ? CheckMovieBoxTree(ByteView{map, uint64_t(f.size())}) : BoxTreeReport();
    const CheckedTrack* video = nullptr;
    for (const CheckedTrack& t : movie.tracks)
        if (t.handler == "vide" && t.timeScale > 0) {
            video = &t;
            break;
        }
    // A seek starts decoding at the sync sample before the time asked for:
    // where every sample counts as one (a movie without a table of them),
    // at the sample itself, so each stretch is made to start at a key
    // picture found by its bytes (H.264 and HEVC; other video is checked
    // in its first seconds only).
    if (!video)
        return found;
    const bool h264 = video->format == "avc1" || video->format == "avc3";
    const bool hevc = video->format == "hvc1" || video->format == "hev1";
    const bool byBytes = !video->syncTable;
    if (byBytes && ((!h264 && !hevc) || video->nalLengthBytes == 0 || video->sampleOffsets.isEmpty()))
        return found;
    const double scale = video->timeScale, end = double(video->duration) / scale;
    *seconds = end;
    for (const auto& s : video->longSamples)
        found.push_back({double(s.first) / scale - margin, double(s.second) / scale + margin + after});
    found.push_back({end - after, after + margin});
    std::sort(found.begin(), found.end(), [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    std::vector<Stretch> joined;
    for (Stretch s : found) {
        // (A seek to the very end or past it lands on no key picture.)
        const double to = std::min(end, s.from + s.length);
        if (to <= firstSeconds || std::max(s.from, firstSeconds) >= end - margin / 2)
            continue;
        s.from = std::max(s.from, firstSeconds);
        s.length = to - s.from;
        if (!joined.empty() && s.from <= joined.back().from + joined.back().length)
            joined.back().length = std::max(joined.back().length, to - joined.back().from);
        else
            joined.push_back(s);
    }
    if (!byBytes)
        return joined;
    // Each sample's decode time, and whether it is a key picture: its first
    // slice an IDR picture's (H.264) or an IRAP picture's (HEVC).
    const int samples = video->sampleOffsets.size();
    std::vector<uint64_t> decodeAt;
    decodeAt.reserve(size_t(samples));
    uint64_t time = 0;
    for (const auto& e : video->timeToSample)
        for (uint32_t k = 0; k < e.first && int(decodeAt.size()) < samples; ++k, time += e.second)
            decodeAt.push_back(time);
    std::vector<int32_t> offsetOf;
    for (const auto& e : video->compositionOffsets)
        for (uint32_t k = 0; k < e.first && int(offsetOf.size()) < samples; ++k)
            offsetOf.push_back(e.second);
    const uint64_t size = uint64_t(f.size());
    const auto key = [&](int i) {
        const uint64_t from = video->sampleOffsets[i], n = video->sampleSizes[i];
        if (from > size || n > size - from)
            return false;
        const int type = FirstSliceType(map + from, n, video->nalLengthBytes, h264);
        return h264 ? type == 5 : type >= 16 && type <= 21;
    };
    std::vector<Stretch> keyed;
    for (const Stretch& s : joined) {
        const double to = s.from + s.length;
        const int64_t target = int64_t(s.from * scale) + video->editStart;
        int i = int(std::upper_bound(decodeAt.begin(), decodeAt.end(), uint64_t(std::max<int64_t>(0, target)))
                    - decodeAt.begin())
                - 1;
        for (int steps = 0; i >= 0 && steps < 2000 && !key(i); ++steps)
            --i;
        if (i < 0 || !key(i))
            continue;
        // (A seek finds the last picture shown at or before the time asked
        // for: a quarter of a picture after the key picture is shown.)
        const double delta = i + 1 < int(decodeAt.size()) ? double(decodeAt[size_t(i) + 1] - decodeAt[size_t(i)]) : 0;
        const double shown = double(decodeAt[size_t(i)]) + (size_t(i) < offsetOf.size() ? offsetOf[size_t(i)] : 0);
        const double from = std::max(0.0, (shown - double(video->editStart) + delta / 4) / scale);
        if (from < to)
            keyed.push_back({from, to - from});
    }
    return keyed;
}

// The frames decoded from the first five seconds of the file's first video
// stream and from the stretches StretchesToCheck names, and the errors that
// its decoder (named codec) reports meanwhile, each one counted; frames -1
// when ffmpeg could not read the file. With sound, the first sound stream
// is decoded in the same run, whole in a movie of up to kWholeSoundSeconds
// (about a second of decoding), else where the pictures are; each of its
// packets that does not decode is counted (a sound frame split in two, or
// two taken as one, decodes to nothing; its decoder's words on it say less
// than ffmpeg's one line per packet).
const double kWholeSoundSeconds = 600;

struct DecodeErrors {
    int frames = -1;
    int errors = 0;
    int soundErrors = 0;
    bool beyondFirstSeconds = false; // stretches past them were decoded too
};

DecodeErrors DecodeErrorsOf(const QString& file, const QByteArray& codec, bool withSound)
{
    DecodeErrors e;
    // One run, an input (and an output of its frames) per stretch.
    QStringList args{QStringLiteral("-nostdin"),
                     QStringLiteral("-v"),
                     QStringLiteral("repeat+error"),
                     QStringLiteral("-max_error_rate"),
                     QStringLiteral("1"),
                     QStringLiteral("-t"),
                     QStringLiteral("5"),
                     QStringLiteral("-i"),
                     QStringLiteral("file:") + file};
    double seconds = 0;
    const std::vector<Stretch> stretches = StretchesToCheck(file, &seconds);
    for (const Stretch& s : stretches) {
        args << QStringLiteral("-ss") << QString::number(s.from, 'f', 3) << QStringLiteral("-t")
             << QString::number(s.length, 'f', 3) << QStringLiteral("-i") << QStringLiteral("file:") + file;
    }
    for (size_t i = 0; i <= stretches.size(); ++i)
        args << QStringLiteral("-map") << QStringLiteral("%1:v:0").arg(i) << QStringLiteral("-f")
             << QStringLiteral("framecrc") << QStringLiteral("-");
    // The sound's own inputs, after the pictures' (only their sound
    // mapped: every error ffmpeg names of such an input is the sound's).
    const bool whole = seconds > 0 && seconds <= kWholeSoundSeconds;
    QList<QByteArray> soundInputs;
    const auto soundFrom = [&](const Stretch* s) {
        const size_t input = stretches.size() + 1 + size_t(soundInputs.size());
        soundInputs << "Error while decoding stream #" + QByteArray::number(qulonglong(input)) + ':';
        if (s)
            args << QStringLiteral("-ss") << QString::number(s->from, 'f', 3) << QStringLiteral("-t")
                 << QString::number(s->length, 'f', 3);
        else if (!whole)
            args << QStringLiteral("-t") << QStringLiteral("5");
        args << QStringLiteral("-i") << QStringLiteral("file:") + file << QStringLiteral("-map")
             << QStringLiteral("%1:a:0").arg(input) << QStringLiteral("-f") << QStringLiteral("null")
             << QStringLiteral("-");
    };
    if (withSound) {
        soundFrom(nullptr);
        for (size_t i = 0; !whole && i < stretches.size(); ++i)
            soundFrom(&stretches[i]);
    }
    e.beyondFirstSeconds = !stretches.empty();
    const platform::ProcessResult p = platform::RunProcess(FfmpegProgram(), args, 10 * 60 * 1000);
    bFfmpegRan = true;
    if (!p.started || p.timedOut || p.crashed || p.exitCode != 0)
        return e;
    e.frames = 0;
    for (const QByteArray& line : p.stdOut.split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            ++e.frames;
    // The sound decoders' complaints while ffmpeg probes the streams are not
    // the pictures'.
    const QByteArray own = '[' + codec + " @ 0x";
    // (A packet that holds more than one sound frame decodes to each of
    // them at the packet's time: the sound's null output names every frame
    // after the first as one that goes back in time. Those frames do not
    // play at their time.)
    const QByteArray soundOutput = "[null @ 0x";
    for (const QByteArray& line : p.stdErr.split('\n')) {
        if (line.startsWith(own))
            ++e.errors;
        else if (std::any_of(soundInputs.begin(), soundInputs.end(),
                             [&](const QByteArray& at) { return line.startsWith(at); }))
            ++e.soundErrors;
        else if (withSound && line.startsWith(soundOutput) && line.contains("non monotonically increasing dts"))
            ++e.soundErrors;
    }
    return e;
}

} // namespace

QString CheckRepairedStreams(const QString& output, bool withSample, QString* pictureErrors)
{
    if (pictureErrors)
        pictureErrors->clear();
    const DeclaredCodecs declared = DeclaredCodecsOf(output);
    const QByteArray& video = declared.video;
    const struct {
        const char* kind;
        const QByteArray& codec;
        const char* name;
    } kinds[] = {{"v", declared.video, "video"}, {"a", declared.audio, "sound"}};
    // With a sample, the first seconds of video are decoded below anyway: a
    // picture among them is the video's first frame.
    DecodeErrors e;
    if (withSample && !video.isEmpty())
        e = DecodeErrorsOf(output, video, !declared.audio.isEmpty());
    for (const auto& k : kinds) {
        if (k.codec.isEmpty() || (k.kind[0] == 'v' && e.frames > 0))
            continue;
        if (CountFirstFrames(output, k.kind, true) <= 0)
            return (withSample ? QStringLiteral("none of the recording's %1 decodes, even with the sample video")
                               : QStringLiteral("none of the recording's %1 decodes; needs a reference video"))
                .arg(QLatin1String(k.name));
    }
    // Pictures read with a sample's set-up that is not their own (another
    // size, other coding tools) decode with errors in nearly every one (one
    // or more reported per picture, a third of one at the least seen); a
    // damaged stretch with the right set-up, in a few.
    if (withSample && !video.isEmpty()) {
        if (e.frames >= 0 && e.errors >= std::max(10, e.frames / 4))
            return QStringLiteral("its pictures do not fit the sample's settings (other camera or settings)");
        if (pictureErrors && e.frames >= 0 && e.errors > 0)
            *pictureErrors =
                (e.beyondFirstSeconds
                     ? QStringLiteral("Repaired, but the %1 pictures checked (its first seconds, its last ones and "
                                      "those beside each place it was joined) decode with %2 errors")
                     : QStringLiteral("Repaired, but its first %1 pictures decode with %2 errors"))
                    .arg(e.frames)
                    .arg(e.errors);
        // Sound frames that do not decode are sound lost, though every
        // byte of them is there.
        if (pictureErrors && e.frames >= 0 && e.soundErrors > 0) {
            const QString sound =
                QStringLiteral("Repaired, but %1 of its sound frames do not decode").arg(e.soundErrors);
            *pictureErrors = pictureErrors->isEmpty() ? sound : *pictureErrors + QStringLiteral("; ") + sound;
        }
    }
    return QString();
}

FfmpegResult ConvertDatFile(const QString& input, const QString& output)
{
    return RunFfmpeg({QStringLiteral("-i"), QStringLiteral("file:") + input, QStringLiteral("-c:v"),
                      QStringLiteral("libx264"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"),
                      QStringLiteral("mov"), QStringLiteral("file:") + output},
                     output, kRemuxTimeoutMs);
}

FfmpegResult RemuxImkhFile(const QString& input, const QString& output)
{
    // The demuxer starts after the mark; the chunk offsets of the boxes count
    // from the start of the file, mark included, as ffmpeg's reads do.
    return RunFfmpeg({QStringLiteral("-skip_initial_bytes"), QStringLiteral("4"), QStringLiteral("-fflags"),
                      QStringLiteral("+genpts"), QStringLiteral("-r"), QStringLiteral("25"), QStringLiteral("-i"),
                      QStringLiteral("file:") + input, QStringLiteral("-map"), QStringLiteral("0"),
                      QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("matroska"),
                      QStringLiteral("file:") + output},
                     output, kRemuxTimeoutMs);
}

} // namespace video_engine
