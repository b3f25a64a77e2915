/*
 * Settles a carved file's output once its carving has ended: the end state decides whether the
 * output is closed or discarded, and the result is 1 for a saved file, else 0. An incomplete file
 * still counts as saved.
 */
#include "recovery/saving/CarvedSaving.h"

#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/saving/SavedFileOutput.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <algorithm>
#include <cstring>

namespace carvedsave {

QString RecordName(const FoundFileRecord& rec)
{
    return QSavingFilesThread::SavedRecordName(rec);
}

uint8_t FinishOutput(QSavingFilesThread& job, SavedFileOutput& out, End end, const FoundFileRecord& rec,
                     const QString& destName, bool folderMode)
{
    switch (end) {
    case End::Whole:
    case End::Incomplete:
        out.Close();
        // Asked after Close, so an error raised while closing also counts; file times are then
        // applied only to a good output.
        if (out.Failed())
            return 0;
        if (folderMode)
            job.ApplyFileTimes(rec, destName);
        return 1;
    case End::Refused:
        out.Close(); // removes what was written
        return 0;
    case End::Dropped:
    case End::Stopped:
        out.Discard();
        return 0;
    }
    return 0;
}

} // namespace carvedsave
