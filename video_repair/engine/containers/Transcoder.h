#pragma once
// The ffmpeg steps of the engine. ffmpeg is Debian's program (its path is the
// "FfmpegProgram" setting, kept in strFfmpegProgram); it is always started
// with an argument list, "-nostdin -y", a time limit, and the current
// directory left alone. A step succeeded only when ffmpeg exited with 0 and
// its output exists and is not empty.
#include <QString>
#include <QStringList>
#include <atomic>

namespace video_engine {

struct FfmpegResult {
    bool ok = false;
    QString reason; // why not, in words
};

// With a stop flag, ffmpeg is ended as soon as the flag is raised (its
// output deleted); without one, the step runs to its end and the window's
// stop question says that the current file is finished first.
FfmpegResult RunFfmpeg(const QStringList& args, const QString& output, int timeoutMs,
                       const std::atomic<bool>* stop = nullptr);

// Copies the streams of an intact MP4/MOV family file into output with the
// movie box before the media data.
FfmpegResult RemuxWithMovieBoxFirst(const QString& input, const QString& output,
                                    const std::atomic<bool>* stop = nullptr);

// Why a remuxed output falls short of its input, empty when it does not:
// for each kind of stream the input holds packets of (video, sound), the
// output's first minute decodes to at least one frame of that kind. A movie
// box whose samples are gone (media data zeroed) remuxes without error into
// a copy that plays nothing.
QString CheckRemuxedStreams(const QString& input, const QString& output);

// Why a file that a container repair or an MP4 rebuild with a sample wrote
// is no repair, empty when it is:
// for each kind of stream it declares (video, sound), its first minute
// decodes to at least one frame of that kind; with a sample, its video
// decodes without errors in most pictures of those checked: its first
// seconds and, in an MP4/QuickTime movie (that lists its sync samples, or
// of H.264 or HEVC), its last ones (a cut recording's end) and those around
// each place where the repair kept the time of pictures it lost (a wiped
// stretch and the group after it). Empty too when ffmpeg cannot be run (the
// check cannot be made). With a sample, PICTUREERRORS (when given) is told
// what the decoder reported in those pictures and in the first sound
// stream, decoded whole: "" when nothing, else a sentence for the row (a
// repair whose pictures or sound frames decode with errors is no full
// repair).
QString CheckRepairedStreams(const QString& output, bool withSample, QString* pictureErrors = nullptr);

// A video CD data track (".dat") transcoded to H.264 and AAC in a QuickTime
// file.
FfmpegResult ConvertDatFile(const QString& input, const QString& output);

// A camera file whose boxes follow the four bytes "IMKH" (its chunk offsets
// counted from the start of the file), copied stream by stream into a
// Matroska file (at 25 frames a second, stamps made where missing).
FfmpegResult RemuxImkhFile(const QString& input, const QString& output);

} // namespace video_engine
