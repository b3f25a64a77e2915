/*
 * Compares how long the first video and sound tracks of a rebuilt movie last and, when the video
 * is too long for the sound, halves its picture times and swaps the new mux in. Durations are read
 * from the mapped file and reduced to a rounded ratio, which decides whether a chain of ffmpeg
 * runs starts. The later runs read what the earlier ones wrote, so a failure or a stop ends the
 * chain and leaves the rebuilt file under its own name.
 */
#include "video_repair/engine/mp4/TrackLengthCheck.h"

#include "video_repair/engine/containers/Transcoder.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"

#include <QFile>
#include <QFileInfo>

namespace video_engine {

namespace {
const int kSplitTimeoutMs = 30 * 60 * 1000;
} // namespace

TrackDurations ProbeTrackDurations(const ByteView& movie)
{
    TrackDurations t;
    const BoxTreeReport report = CheckMovieBoxTree(movie);
    for (const CheckedTrack& track : report.tracks) {
        if (track.timeScale == 0)
            continue;
        // Computed in double because duration * 1000 could overflow 64 bits; the fraction is cut
        // off. 183600 units at 90000 per second give 2040 ms.
        const uint64_t ms = uint64_t(double(track.duration) * 1000.0 / double(track.timeScale));
        if (track.handler == "vide" && !t.video) {
            t.video = true;
            t.videoMs = ms;
        } else if (track.handler == "soun" && !t.sound) {
            t.sound = true;
            t.soundMs = ms;
        }
    }
    return t;
}

uint64_t TrackLengthRatio(uint64_t v, uint64_t s)
{
    if (v == 0 || s == 0 || v == s)
        return 1;
    const uint64_t longer = std::max(v, s), shorter = std::min(v, s);
    // 2040 and 1920 give 6000 / 3840 = 1, while 3000 and 2000 give 8000 / 4000 = 2, so a ratio of
    // 2 begins at one and a half times the length.
    return (2 * longer + shorter) / (2 * shorter); // round half away from zero
}

bool NeedsVideoRetiming(const TrackDurations& t)
{
    // The ratio is the same whichever track is longer, hence the separate comparison.
    return t.video && t.sound && t.videoMs > t.soundMs && TrackLengthRatio(t.videoMs, t.soundMs) >= 2;
}

RetimeResult CheckTrackLengthsAndRemux(const QString& path, const QString& workFolder, const std::atomic<bool>* stop)
{
    RetimeResult r;
    TrackDurations t;
    {
        // The block closes the file before ffmpeg reads it and before it is renamed, which Windows
        // can refuse for an open file.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            r.reason = QStringLiteral("the rebuilt file cannot be read");
            return r;
        }
        const qint64 size = file.size();
        uchar* map = size > 0 ? file.map(0, size) : nullptr;
        if (!map) {
            r.reason = QStringLiteral("the rebuilt file cannot be read");
            return r;
        }
        t = ProbeTrackDurations(ByteView{map, uint64_t(size)});
        file.unmap(map);
    }
    // Stays true when a later step fails; only reason tells of that.
    r.ok = true;
    if (!NeedsVideoRetiming(t) || (stop && stop->load()))
        return r;

    const QString video = workFolder + QStringLiteral("/output_video.mov");
    const QString sound = workFolder + QStringLiteral("/output_audio.mov");
    const QString faster = workFolder + QStringLiteral("/ModifiedFile.mov");
    const QString muxed = workFolder + QStringLiteral("/remuxed-") + QFileInfo(path).fileName();
    // The prefix makes ffmpeg take the rest as a local path, so a colon in it is not read as a
    // protocol.
    const auto in = [](const QString& f) { return QStringLiteral("file:") + f; };
    FfmpegResult step = RunFfmpeg({QStringLiteral("-i"), in(path), QStringLiteral("-c:v"), QStringLiteral("copy"),
                                   QStringLiteral("-an"), in(video)},
                                  video, kSplitTimeoutMs, stop);
    if (step.ok)
        step = RunFfmpeg({QStringLiteral("-i"), in(path), QStringLiteral("-vn"), QStringLiteral("-c:a"),
                          QStringLiteral("copy"), in(sound)},
                         sound, kSplitTimeoutMs, stop);
    // A filter needs decoded pictures, so this run encodes the video anew instead of copying it.
    if (step.ok && !(stop && stop->load()))
        step = RunFfmpeg({QStringLiteral("-i"), in(video), QStringLiteral("-filter:v"), QStringLiteral("setpts=PTS/2"),
                          QStringLiteral("-preset"), QStringLiteral("ultrafast"), in(faster)},
                         faster, kSplitTimeoutMs, stop);
    if (step.ok && !(stop && stop->load()))
        step = RunFfmpeg({QStringLiteral("-i"), in(faster), QStringLiteral("-i"), in(sound), QStringLiteral("-map"),
                          QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"), QStringLiteral("-c"),
                          QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("mov"), in(muxed)},
                         muxed, kSplitTimeoutMs, stop);
    if (step.ok && !(stop && stop->load())) {
        // Replaced only now that the new file exists; the old one comes back
        // when the new one cannot take its name.
        const QString kept = path + QStringLiteral(".before-retiming");
        // QFile::rename does not overwrite, so a leftover of this name would block the swap.
        QFile::remove(kept);
        if (QFile::rename(path, kept) && QFile::rename(muxed, path)) {
            r.retimed = true;
            QFile::remove(kept);
        } else {
            // Does nothing if the first rename failed, since kept does not exist then.
            QFile::rename(kept, path);
            r.reason = QStringLiteral("the work folder cannot be written");
        }
    } else {
        r.reason = step.ok ? QStringLiteral("stopped") : step.reason;
    }
    for (const QString& f : {video, sound, faster, muxed})
        QFile::remove(f);
    return r;
}

void RemoveChainWorkFiles(const QString& workFolder)
{
    for (const char* name : {"video.hevc", "Audio.pcm", "videotext.txt", "audio.txt", "Indexing", "VideoUNIQUEfile.txt",
                             "AudioUNIQUEfile.txt"})
        QFile::remove(workFolder + QLatin1Char('/') + QLatin1String(name));
}

} // namespace video_engine
