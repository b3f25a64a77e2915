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
#include "video_repair/engine/mp4/UnitIndex.h"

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

LogRebuildResult RebuildFromLog(const QString& logPath, uint64_t workFileKey, const ByteView& damaged,
                                const MovieDescription& d, const QString& outPath, const std::atomic<bool>* stop,
                                ProgressMeter* progress = nullptr);

} // namespace video_engine
