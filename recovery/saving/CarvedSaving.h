#pragma once
// What the savers of carved files, camera movies and embedded previews
// share: the name of a record, reading byte runs of a block source (the run
// reader of the file-system layer), and how an output ends by the way its
// copy ended.
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/CarvedRunReader.h"
#include "recovery/fs/shared/RawDataCarving.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QSavingFilesThread;
class SavedFileOutput;
struct FoundFileRecord;

namespace carvedsave {

// The record's name (at most 255 characters).
QString RecordName(const FoundFileRecord& rec);

// How a copy ended, where its bytes go, and the reading of byte runs: the
// shared run reader of the file-system layer.
using End = carvedruns::End;
using Feed = carvedruns::Feed;
using carvedruns::FeedRuns;
using carvedruns::WithBlockFallback;

// Ends out by how its copy ended: a whole or kept copy is closed (times
// applied in folder mode, counted as saved); a dropped or stopped one is
// removed. Returns 1 when the file stands saved.
uint8_t FinishOutput(QSavingFilesThread& job, SavedFileOutput& out, End end, const FoundFileRecord& rec,
                     const QString& destName, bool folderMode);

} // namespace carvedsave
