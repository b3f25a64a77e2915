// Saving camera movies whose media data lie apart from their header. The
// walk over the movie (header atoms, the media-data atom found from the
// header's values, a "skip" atom after it, or the record's own run) is the
// one the readers hash with (WalkCameraMovieFile); positions are kept in
// bytes, so sectors of any size place the pieces alike.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/saving/CarvedSaving.h"
#include "recovery/saving/SavedFileOutput.h"

#include <algorithm>

using carvedsave::End;

namespace {

constexpr uint32_t kMovieBlock = 4096;

// Walks the movie into take with the job's stop test and read-error
// question (by name); a failed data read is read again block by block.
End WalkMovie(QSavingFilesThread& job, const FoundFileRecord& rec, const CameraMovieSource& blocks, uint64_t first,
              const std::function<bool(const char*, size_t)>& take, const std::function<bool()>& goOn,
              const std::function<bool()>& unreadable)
{
    bool asked = false;
    bool incomplete = false;
    bool dropped = false;
    bool stopped = false;
    bool refused = false;
    CameraMovieSource source = blocks;
    source.readData = carvedsave::WithBlockFallback(blocks, unreadable, &asked, &incomplete, &dropped);
    const uint64_t total = rec.nSize > 0 ? uint64_t(rec.nSize) : 0;
    uint64_t done = 0;
    int shown = 0;
    CameraMovieFeed feed;
    feed.goOn = [&] {
        if (dropped)
            return false;
        if (!goOn()) {
            stopped = true;
            return false;
        }
        return true;
    };
    // Never more than the volume holds: a movie whose values point further
    // ends there, as unreadable.
    bool cut = false;
    feed.take = [&](const char* data, size_t len) {
        if (job.qwVolumeBytes && len > job.qwVolumeBytes - std::min(done, job.qwVolumeBytes)) {
            len = size_t(job.qwVolumeBytes - std::min(done, job.qwVolumeBytes));
            cut = true;
        }
        if (len && !take(data, len)) {
            refused = true;
            return false;
        }
        done += len;
        if (cut)
            return false;
        const int percent = total ? int(std::min<uint64_t>(done * 100 / total, 100)) : 100;
        if (percent != 0 && percent != shown) {
            shown = percent;
            emit job.SavingProgress(ulong(percent));
        }
        return true;
    };
    WalkCameraMovieFile(rec, source, first, feed);
    if (refused)
        return End::Refused;
    if (dropped)
        return End::Dropped;
    if (stopped)
        return End::Stopped;
    if (cut && !asked && (!unreadable || !unreadable()))
        return End::Dropped;
    return incomplete || cut ? End::Incomplete : End::Whole;
}

} // namespace

bool QSavingFilesThread::FoundDataStartOfJob(const FoundFileRecord& rec, CameraMovieSource* source,
                                             uint64_t* firstBlock)
{
    switch (bySourceFamily) {
    case savefamily::kFat:
        return gApp.pFatFileSys && gApp.pFatFileSys->FoundDataStart(rec, source, firstBlock);
    case savefamily::kExFat:
        return gApp.pExFatFileSys && gApp.pExFatFileSys->FoundDataStart(rec, source, firstBlock);
    case savefamily::kNtfs:
        return gApp.pNtfsFileSys && gApp.pNtfsFileSys->FoundDataStart(rec, source, firstBlock);
    default:
        return false;
    }
}

namespace {

// Steps shared by the three: the progress texts, then the first data block,
// which must be readable.
bool StartMovie(QSavingFilesThread& job, const FoundFileRecord& rec, const QString& name, CameraMovieSource* source,
                uint64_t* first)
{
    emit job.StepPrgValue();
    emit job.ShowHideProgressTemp(true);
    job.AnnounceFile(name);
    emit job.SetProgressTemp(100);
    if (!job.FoundDataStartOfJob(rec, source, first))
        return false;
    std::vector<uint8_t> block(kMovieBlock);
    const uint32_t B = 512u * (source->unit ? source->unit : 1);
    const uint32_t bytes = (kMovieBlock + B - 1) / B * B;
    block.resize(bytes);
    return source->read && source->read(*first, block.data(), bytes);
}

} // namespace

uint8_t QSavingFilesThread::SaveFragmentedMovieItem(FoundFileRecord& rec)
{
    if (gApp.bStopSaving)
        return 0;
    const QString name = carvedsave::RecordName(rec);
    CameraMovieSource source;
    uint64_t first = 0;
    uint8_t result = 0;
    if (StartMovie(*this, rec, name, &source, &first)) {
        gApp.bFileExistSkip = 0;
        QString destName;
        const uint32_t existed = MakeDestinationName(destName, name, uint64_t(rec.nSize > 0 ? rec.nSize : 0));
        SavedFileOutput out(*this, rec);
        if (!SkipByExistAnswer(existed) && out.OpenFile(destName)) {
            const End end = WalkMovie(
                *this, rec, source, first, [&out](const char* d, size_t n) { return out.Write(d, n); },
                [this, &destName] { return ContinueAfterStopTest(destName); },
                [this, &destName] { return ContinueAfterReadError(destName); });
            result = carvedsave::FinishOutput(*this, out, end, rec, destName, true);
        }
    }
    FinishFileAbort();
    return result;
}

uint8_t QSavingFilesThread::ZipFragmentedMovieItem(FoundFileRecord& rec)
{
    if (gApp.bStopSaving)
        return 0;
    const QString name = carvedsave::RecordName(rec);
    CameraMovieSource source;
    uint64_t first = 0;
    uint8_t result = 0;
    // Nothing is created for a movie whose first block cannot be read.
    if (StartMovie(*this, rec, name, &source, &first)) {
        SavedFileOutput out(*this, rec);
        bool opened = false;
        if (bZipSingleFile) {
            opened = out.OpenArchiveEntry(name);
        } else {
            // An archive of that name is never replaced without an answer.
            gApp.bFileExistSkip = 0;
            QString destName;
            const uint32_t existed = MakeDestinationName(destName, name, uint64_t(rec.nSize > 0 ? rec.nSize : 0));
            opened = !SkipByExistAnswer(existed) && out.OpenOwnArchive(destName);
        }
        if (opened) {
            const End end = WalkMovie(
                *this, rec, source, first, [&out](const char* d, size_t n) { return out.Write(d, n); },
                [this, &name] { return ContinueAfterStopTest(name); },
                [this, &name] { return ContinueAfterReadError(name); });
            result = carvedsave::FinishOutput(*this, out, end, rec, name, false);
        }
    }
    FinishFileAbort();
    return result;
}

uint32_t QSavingFilesThread::HashFragmentedMovieFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (gApp.bStopSaving)
        return 0;
    const QString name = carvedsave::RecordName(rec);
    CameraMovieSource source;
    uint64_t first = 0;
    if (!StartMovie(*this, rec, name, &source, &first) || bCreateZip || !pCurrentHash)
        return 0;
    FileHash* hash = pCurrentHash;
    const End end = WalkMovie(
        *this, rec, source, first,
        [hash](const char* d, size_t n) {
            hash->AddData(d, n);
            return true;
        },
        [this, askOnStop, &name] {
            if (askOnStop)
                return ContinueAfterStopTest(name);
            if (!gApp.bStopSaving)
                return true;
            gApp.bSavingRunning = 0;
            return false;
        },
        {});
    FinishFileAbort();
    return end == End::Whole || end == End::Incomplete ? 1 : 0;
}
