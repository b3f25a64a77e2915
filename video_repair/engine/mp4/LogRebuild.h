#pragma once
// The rebuild from the log: a QuickTime movie made from the samples that the
// row's log lists ("AVC(Vide)" and "AAC(soun)" lines, obfuscated with the
// work-file key). It holds a file-type box (the damaged file's own when it
// begins with a short one, else a QuickTime one), one media-data box with
// the listed bytes of the damaged file in log order, and the movie box of
// the sample video's streams.
//
// A line whose sample does not lie wholly inside the damaged file is left
// out, of the media data and of the tables alike. The output is written
// under a temporary name and renamed only when the whole movie was written
// and our own box walk finds it sound; a stop leaves no output.
#include "video_repair/engine/MovieDescription.h"
#include "video_repair/engine/containers/RepairProgress.h"
#include "video_repair/engine/containers/WindowedSource.h"
#include "video_repair/engine/mp4/MovieWriter.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"
#include "video_repair/engine/mp4/UnitIndex.h"

#include <memory>

namespace video_engine {

struct LogRebuildResult {
    bool ok = false;
    QString reason;
    uint64_t videoSamples = 0, soundSamples = 0;
};

// The sample lines of a log, in order; the other lines are passed over.
QVector<UnitIndexEntry> ReadUnitIndexLog(const QString& logPath, uint64_t workFileKey, bool* opened = nullptr);

// The 32-byte QuickTime file-type box written when the damaged file has no
// short one of its own.
QByteArray DefaultFileTypeBox();

// The video codec of a sample video's "stsd" box and, for H.264 and HEVC,
// the parameter sets of its configuration (each after a start code).
struct VideoSetup {
    VideoKind kind = VideoKind::None;
    QByteArray parameterSets;
    int nalLengthSize = 4;
};
VideoSetup VideoSetupOf(const QByteArray& stsd);

// The samples of the movie rebuilt from the kept lines, in log order. For
// H.264 and HEVC a video line that continues the picture of the line right
// before it (an SEI and its slice, the slices of one picture) joins that
// line's sample, and every video sample gets the composition offset its
// picture order count gives (in units of sampleDelta; none when the
// pictures are shown in decode order). Other codecs: one sample per line.
struct VideoSamples {
    QVector<RebuiltSample> samples;
    bool fromPictureOrder = false;        // H.264 or HEVC: the offsets below are the movie's
    QVector<uint32_t> compositionOffsets; // per video sample; empty: none
    int joinedLines = 0;
};
VideoSamples GroupVideoSamples(WindowedSource& damaged, const QVector<UnitIndexEntry>& kept, const VideoSetup& setup,
                               uint32_t sampleDelta);

LogRebuildResult RebuildFromLog(const QString& logPath, uint64_t workFileKey, const ByteView& damaged,
                                const MovieDescription& d, const QString& outPath, const std::atomic<bool>* stop,
                                ProgressMeter* progress = nullptr);
// The same with the damaged file read in windows. lostAfter: by the offset
// of a line's piece, the time a wiped stretch took after it, in its
// track's samples (pictures, AAC frames): that sample lasts as many more.
// picturesLate: the pictures start that many pictures' time after the sound.
LogRebuildResult RebuildFromLog(const QString& logPath, uint64_t workFileKey, WindowedSource& damaged,
                                const MovieDescription& d, const QString& outPath, const std::atomic<bool>* stop,
                                ProgressMeter* progress = nullptr, const QHash<uint64_t, uint32_t>* lostAfter = nullptr,
                                uint32_t picturesLate = 0);

// The damaged file's media data copied ahead into the rebuilt movie's work
// file, by the kernel on a thread of its own, while the caller still walks
// the damaged file for the samples it keeps: the bytes from the first
// media-data box's body on, placed where they lie in the rebuilt movie when
// the samples kept begin there and lie back to back, as they do in a
// recording that only lost its movie box. WriteRebuiltMovie then copies only
// the runs of samples that lie elsewhere. Nothing is copied ahead when the
// damaged file is not a file the kernel copies from, or its head shows no
// media-data box.
class MediaPrecopy {
public:
    MediaPrecopy(WindowedSource& damaged, const QString& outPath);
    ~MediaPrecopy(); // ends the copy; a work file WriteRebuiltMovie did not take is removed
    MediaPrecopy(const MediaPrecopy&) = delete;
    MediaPrecopy& operator=(const MediaPrecopy&) = delete;

    struct State;
    std::unique_ptr<State> state;
};

// Bytes written in place of some entries of kept (pictures rewritten),
// each as long as its entry says; asked for in the order of kept.
class KeptBytes {
public:
    virtual ~KeptBytes() = default;
    virtual bool Replaces(int entry) const = 0;
    // False when they cannot be made.
    virtual bool BytesOf(int entry, QByteArray* out) = 0;
};

// The movie made from kept (every entry within the damaged file, in the
// order they go into the media data), as the rebuild from the log makes it;
// videoDelay: see WriteMovieBox. known: the samples of kept and their
// composition offsets when the caller has them (else GroupVideoSamples).
// precopy: the media data copied ahead for outPath, if any. replaced: the
// entries written from other bytes than the damaged file's, if any.
LogRebuildResult WriteRebuiltMovie(WindowedSource& damaged, const QVector<UnitIndexEntry>& kept,
                                   const MovieDescription& d, const QString& outPath, const std::atomic<bool>* stop,
                                   ProgressMeter* progress = nullptr, uint64_t videoDelay = 0,
                                   const VideoSamples* known = nullptr, MediaPrecopy* precopy = nullptr,
                                   KeptBytes* replaced = nullptr);

} // namespace video_engine
