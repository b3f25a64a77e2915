#pragma once
// When a player shows a repaired movie's pictures and plays its sound, read
// from its tables (edit lists applied), judged against the recording: before
// a repair is reported whole, every picture must be shown at its time in the
// recording (up to one shift of the whole movie), none may be lost, and the
// sound must play within kSoundStepSeconds of the pictures. Where the
// recording's own tables are known (its movie box survives), each picture
// and sound sample is compared with them; where they are not (a movie
// rebuilt without one), the sound and the pictures are judged against each
// other by where their samples lie in the media data: a muxer stores what
// is shown at one time side by side.
#include "video_repair/engine/mp4/BoxTreeCheck.h"

#include <QString>
#include <vector>

namespace video_engine {

// How far the sound may play from the pictures, in seconds.
constexpr double kSoundStepSeconds = 0.045;

// One track's samples as they are shown or played, in decode order: each
// one's start and length in seconds of the movie (through its edit list),
// its size and where it lies. PCM (samples of one size) is listed by chunks
// (one entry of the chunk's bytes each), its times counted by its bytes, as
// a player plays it.
struct ShownSamples {
    std::vector<double> start, length;
    std::vector<uint64_t> size, offset;
    bool byBytes = false; // PCM, listed by chunks
};

ShownSamples ShownSamplesOf(const CheckedTrack& track, uint32_t movieTimeScale);

// Why the times of a repaired movie (its tables read by CheckMovieBoxTree)
// fall short of the recording, in a sentence for the row; empty when they do
// not. original: the recording's own tables (its movie box) when they are
// known, else null.
QString TimesShortfall(const BoxTreeReport& repaired, const BoxTreeReport* original);

// The same of a repaired file, read from disk; empty too when it cannot be
// read (the other checks say so). originalMoov: the recording's own movie
// box, or empty (or one whose tables do not agree: the repair is judged as
// without one).
QString TimesShortfallOf(const QString& repairedFile, const QByteArray& originalMoov = QByteArray());

} // namespace video_engine
