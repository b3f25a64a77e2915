#pragma once
// A movie whose own movie box survives whole while some of the samples it
// lists lie in wiped bytes (a head of the file zeroed, a stretch zeroed in
// its middle): repaired from its own sample tables. Every sample whose bytes
// survive is kept, with its own duration and composition offset; a sample
// that touches wiped bytes is left out, and of the pictures also those after
// a lost one up to the next key picture. The time of what is left out stays
// (the sample before it lasts that much longer; what a track loses at its
// start becomes an empty edit before it), so that the tracks stay in step.
// Every track the movie box lists is kept unless none of its samples
// survives.
//
// Wiped bytes: runs of at least kWipedRunBytes zeros inside the bytes the
// tables list. No picture, AAC frame or text sample holds such a run; PCM
// (any track of samples of one size) may, as silence: a run that only such
// samples hold counts as wiped only where the file's bytes before it are
// zeros up to its start (a zeroed head). Zeros at the start of an H.264 or
// HEVC picture (eight bytes or more, which none begins with) are wiped
// however few they are, up to the first byte that is not zero.
#include "video_repair/engine/containers/WindowedSource.h"

#include <QByteArray>
#include <QString>
#include <atomic>

namespace video_engine {

constexpr uint64_t kWipedRunBytes = 2048;

// The mean size of the 16-bit PCM samples in n bytes (little or big
// endian). Sound whose level lies at kSoundingPcmLevel or above (some
// -42 dB of full scale) is not silent: zeros between such sound were wiped.
double Pcm16MeanLevel(const unsigned char* bytes, uint64_t n, bool little);
constexpr double kSoundingPcmLevel = 256;

struct OwnTablesResult {
    enum Outcome {
        Untouched, // no sample the tables list lies in wiped bytes
        Unusable,  // the tables cannot serve (reason)
        Written,   // the movie was written from the own tables
    };
    Outcome outcome = Untouched;
    // Unusable: whether samples were found in wiped bytes (else the tables
    // themselves could not be read or do not fit the file).
    bool wiped = false;
    QString reason;
    QString log; // what was kept, track by track
    // Written: what the movie keeps short of the recording though every
    // sample that survives is in it (a sentence for the row; empty when
    // nothing): no full repair.
    QString shortfall;
    QByteArray moov; // the file's own movie box as it was read
};

// file: the damaged file; its own movie box at [moovAt, moovAt + moovSize).
// Written: outPath holds a file-type box (the file's own when it survives,
// else one of brand: "qt  ", "isom" or "3gp4"), the surviving samples in the
// order in which they lay and the rewritten movie box.
OwnTablesResult RepairFromOwnTables(WindowedSource& file, uint64_t moovAt, uint64_t moovSize, const QByteArray& brand,
                                    const QString& outPath, const std::atomic<bool>* stop);

} // namespace video_engine
