#pragma once
// Unit index lines: the samples of a damaged MP4/MOV file listed in the row's
// log for the rebuild from the log, one line per sample:
//   "AVC(Vide) at = OFFSET Size = SIZE"   one video NAL unit, its 4-byte length included
//   "AAC(soun) at = OFFSET Size = SIZE"   the bytes between two runs of video units (sound)
//   "Zero(Zero) at = OFFSET Size = SIZE"  a stretch of zero bytes (passed over by the rebuild)
// Each line is obfuscated with the work-file key and ends in CR LF.
//
// The walk finds H.264 units by their start group (the three bytes after
// the 4-byte length, learned from the sample video), their length, and a
// unit check on the bytes that follow the unit. Every step moves forward and
// a unit of length 0 or one that runs past the end is no unit, so the walk
// ends on any input.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/RepairProgress.h"

#include <QSet>
#include <vector>

namespace video_engine {

struct UnitIndexEntry {
    enum Kind {
        Video,
        Sound,
        Zero
    };
    Kind kind = Video;
    uint64_t offset = 0;
    uint64_t size = 0;
    bool operator==(const UnitIndexEntry& o) const { return kind == o.kind && offset == o.offset && size == o.size; }
};

QString UnitIndexLineText(const UnitIndexEntry& e);
// The entry of a plain (deciphered) line; false for a line of another kind
// (the stream lines "FrameWidth = " and the like) or one whose numbers do
// not read.
bool ParseUnitIndexLine(const QString& line, UnitIndexEntry* e);

// The walk over the damaged file. startGroups holds the three-byte start
// groups of the sample's video units. Sound lines of 96 bytes or less are
// left out, and so is sound before the first video unit.
QVector<UnitIndexEntry> IndexVideoUnits(const ByteView& f, const QSet<QByteArray>& startGroups,
                                        const std::atomic<bool>* stop, ProgressMeter* progress = nullptr);

// HEVC recordings with PCM sound whose size lies strictly between the two
// bounds are indexed into the log and rebuilt from it (the index mode);
// others are muxed from the units and sound found.
struct HevcIndexRange {
    uint64_t above = 104857600;  // 100 MiB
    uint64_t below = 3221225472; // 3 GiB
};
bool UsesHevcIndexMode(uint64_t size, const HevcIndexRange& range = HevcIndexRange());

// The index lines of the units and sound pieces a walk found, in file
// order: a video line per NAL unit (its length field included), a sound
// line per piece.
QVector<UnitIndexEntry> UnitIndexOf(const std::vector<FoundPiece>& units, const std::vector<FoundPiece>& sound);

// Appends the entries' obfuscated lines to the log.
bool WriteUnitIndexLines(QIODevice& log, uint64_t workFileKey, const QVector<UnitIndexEntry>& entries);

} // namespace video_engine
