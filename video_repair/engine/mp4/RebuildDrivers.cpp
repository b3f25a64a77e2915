#include "video_repair/engine/mp4/RebuildDrivers.h"

#include "video_repair/engine/containers/Transcoder.h"
#include "video_repair/engine/mp4/ReferenceExtract.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"
#include "video_repair/engine/mp4/StreamMux.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace video_engine {

namespace {

const int kMuxTimeoutMs = 30 * 60 * 1000;

QString CodecName(VideoKind k)
{
    return k == VideoKind::H264 ? QStringLiteral("H.264") : QStringLiteral("HEVC");
}

// The rebuilt movie's top-level movie box, read alone (the media data is
// not needed to count the samples).
bool ReadMovieBox(const QString& path, QByteArray* moov)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    qint64 p = 0;
    while (p + 8 <= size && f.seek(p)) {
        const QByteArray head = f.read(16);
        if (head.size() < 8)
            return false;
        const auto be32 = [&](int i) {
            return quint64(uchar(head[i])) << 24 | quint64(uchar(head[i + 1])) << 16 | quint64(uchar(head[i + 2])) << 8
                   | quint64(uchar(head[i + 3]));
        };
        quint64 box = be32(0);
        if (box == 1 && head.size() == 16)
            box = be32(8) << 32 | be32(12);
        if (box < 8 || box > quint64(size - p))
            return false;
        if (head.mid(4, 4) == "moov") {
            if (box > (256u << 20))
                return false;
            *moov = f.read(qint64(box) - head.size()).prepend(head);
            return moov->size() == int(box);
        }
        p += qint64(box);
    }
    return false;
}

} // namespace

MovieCheck CheckRebuiltMovie(const ByteView& movie)
{
    MovieCheck c;
    const ReferenceProfile r = LearnReference(movie, nullptr);
    c.movie = r.video != VideoKind::None;
    c.videoSamples = r.videoSampleCount;
    c.soundSamples = r.sound == SoundKind::None ? 0 : r.soundSampleCount;
    return c;
}

RebuildResult RebuildWithReference(const ByteView& damaged, const ByteView& sample, const QString& workFolder,
                                   const QString& output, bool is3gp, const std::atomic<bool>* stop,
                                   const std::function<void(unsigned)>& progress)
{
    const auto done = [&](unsigned percent) {
        if (progress)
            progress(percent);
    };
    RebuildResult res;
    const ReferenceProfile ref = LearnReference(sample, stop);
    done(5);
    if (ref.video == VideoKind::Other) {
        // These codecs are indexed into the log for the rebuild from the log.
        const QByteArray& c = ref.videoFormat;
        bool scanned = true;
        if (c == "jpeg")
            res.indexPieces = IndexJpegFrames(damaged, stop);
        else if (c == "apch" || c == "apcn" || c == "apcs" || c == "apco" || c == "ap4h")
            res.indexPieces = IndexProResFrames(damaged, stop);
        else if (is3gp && (c == "mp4v" || c == "es26" || c == "s263") && ref.sound == SoundKind::Aac) {
            // The 3GP walk tells AMR frames from pictures, not AAC frames:
            // AAC would stay inside the pictures' samples and spoil them.
            res.reason = QStringLiteral("the reference video's sound (AAC) cannot be told apart from the pictures of "
                                        "its codec (%1)")
                             .arg(QString::fromLatin1(c));
            return res;
        } else if (is3gp && (c == "mp4v" || c == "es26" || c == "s263"))
            res.indexPieces = IndexMpeg4VideoSamples(damaged, stop);
        else
            scanned = false;
        if (!res.indexPieces.empty()) {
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
    if (!ref.movieFound) {
        res.reason = ref.reason;
        return res;
    }
    res.log += QStringLiteral("FrameWidth = %1\r\nFrameHeight = %2\r\n").arg(ref.width).arg(ref.height);
    if (ref.sound != SoundKind::None)
        res.log += QStringLiteral("TimeScaleSound = %1\r\n").arg(ref.sampleRate);
    res.log += QStringLiteral("Reference: %1 video, %2 start groups; sound %3, %4 start groups\r\n")
                   .arg(QString::fromLatin1(ref.videoFormat))
                   .arg(ref.videoGroups.Count())
                   .arg(QString::fromLatin1(ref.soundFormat.isEmpty() ? QByteArray("none") : ref.soundFormat))
                   .arg(ref.soundGroups.Count());
    if (ref.sound == SoundKind::Other)
        res.log += QStringLiteral("The reference video's sound (%1) cannot guide this rebuild: video only\r\n")
                       .arg(QString::fromLatin1(ref.soundFormat));
    const ExtractedStreams streams = ExtractStreams(damaged, ref, stop);
    done(40);
    if (stop && *stop) {
        res.reason = QStringLiteral("stopped");
        return res;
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
    const QString work = workFolder + QStringLiteral("/streams.mkv");
    MuxCounts counts;
    {
        QFile f(work);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            res.reason = QStringLiteral("the work folder cannot be written");
            return res;
        }
        QString why;
        const bool written = WriteStreamsFile(damaged, streams, ref, f, &counts, &why);
        f.close();
        if (!written) {
            QFile::remove(work);
            res.reason = why;
            return res;
        }
    }
    done(60);
    const FfmpegResult mux = RunFfmpeg(RemuxArguments(work, output, ref), output, kMuxTimeoutMs);
    if (!mux.ok) {
        // The work file stays for a look at what was found.
        res.reason = mux.reason;
        return res;
    }
    QFile::remove(work);
    QByteArray moov;
    MovieCheck check;
    if (ReadMovieBox(output, &moov)) {
        ByteView v;
        v.data = reinterpret_cast<const unsigned char*>(moov.constData());
        v.size = uint64_t(moov.size());
        check = CheckRebuiltMovie(v);
    }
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
    res.ok = true;
    done(100);
    return res;
}

} // namespace video_engine
