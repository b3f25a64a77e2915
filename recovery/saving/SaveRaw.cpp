// Saving files found by signature, straight from their sectors: the record's
// run, or the pieces of a joined movie (CarvedFilePieces, shared with the
// hashing of the scan).
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/shared/ByteSourceCarveReader.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/saving/CarvedSaving.h"
#include "recovery/saving/SavedFileOutput.h"

#include <algorithm>
#include <memory>

using carvedsave::End;

namespace {

// One chunk of 2,048 sectors.
uint32_t ChunkBytes(uint32_t sectorFactor)
{
    return 2048u * 512u * (sectorFactor ? sectorFactor : 1);
}

} // namespace

bool QSavingFilesThread::RawSourceOfJob(CameraMovieSource* source, uint64_t* sourceBytes)
{
    CDosPartition* fat = gApp.pFatFileSys.get();
    if (!fat || !fat->Source())
        return false;
    auto reader = std::make_shared<ByteSourceCarveReader>(
        CarveReaderOfVolume(fat->Source(), fat->VolumeStart(), fat->VolumeBytes()));
    const uint32_t unit = dwSectorFactor ? dwSectorFactor : 1;
    source->unit = unit;
    source->read = [reader, unit](uint64_t block, void* buffer, uint32_t bytes) {
        return reader->ReadUnits(0, unit, block, buffer, bytes);
    };
    source->readData = nullptr;
    *sourceBytes = reader->SourceBytes(0);
    return true;
}

namespace {

// The runs of rec cut at the bytes the job writes of it (SizeToWrite);
// *cut tells whether its size said more.
std::vector<CarvedFilePiece> PiecesToWrite(const QSavingFilesThread& job, const FoundFileRecord& rec, uint32_t unit,
                                           bool* cut)
{
    std::vector<CarvedFilePiece> runs = CarvedFilePieces(rec, unit);
    const uint64_t bound = job.SizeToWrite(rec);
    *cut = bound < uint64_t(std::max<int64_t>(rec.nSize, 0));
    uint64_t total = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (total + runs[i].length >= bound) {
            runs[i].length = bound - total;
            runs.resize(runs[i].length ? i + 1 : i);
            break;
        }
        total += runs[i].length;
    }
    return runs;
}

// Copies the raw file of rec from source into out, asking the job's
// questions by name.
End CopyRawFile(QSavingFilesThread& job, const FoundFileRecord& rec, const CameraMovieSource& source,
                uint64_t sourceBytes, SavedFileOutput& out, const QString& name)
{
    bool cut = false;
    const std::vector<CarvedFilePiece> runs = PiecesToWrite(job, rec, source.unit, &cut);
    uint64_t total = 0;
    for (const CarvedFilePiece& r : runs)
        total += r.length;
    int shown = 0;
    carvedsave::Feed feed;
    feed.goOn = [&job, &name] { return job.ContinueAfterStopTest(name); };
    feed.take = [&out](const char* data, size_t len) { return out.Write(data, len); };
    feed.unreadable = [&job, &name] { return job.ContinueAfterReadError(name); };
    feed.progress = [&job, &shown, total](uint64_t done) {
        const int percent = total ? int(done * 100 / total) : 100;
        if (percent != 0 && percent != shown) {
            shown = percent;
            emit job.SavingProgress(ulong(percent));
        }
    };
    const End end = carvedsave::FeedRuns(source, sourceBytes, runs, ChunkBytes(source.unit), feed);
    // A size past what the volume holds: the rest is not there (asked about
    // once, like unreadable data).
    if (cut && end == End::Whole)
        return feed.unreadable() ? End::Incomplete : End::Dropped;
    return end;
}

} // namespace

uint8_t QSavingFilesThread::SaveRawItem(FoundFileRecord& rec, uint8_t)
{
    if (gApp.bStopSaving)
        return 0;
    const QString name = carvedsave::RecordName(rec);
    emit StepPrgValue();
    emit ShowHideProgressTemp(true);
    AnnounceFile(name);
    emit SetProgressTemp(100);

    CameraMovieSource source;
    uint64_t sourceBytes = 0;
    if (!RawSourceOfJob(&source, &sourceBytes))
        return 0;

    gApp.bFileExistSkip = 0;
    QString destName;
    const uint32_t existed = MakeDestinationName(destName, name, uint64_t(rec.nSize > 0 ? rec.nSize : 0));
    uint8_t result = 0;
    if (!SkipByExistAnswer(existed)) {
        if (bCreateZip) {
            uint8_t opened = 0;
            uint8_t saved = 0;
            if (bZipSingleFile)
                AddRawFileToZip(rec, &opened, &saved);
            else
                WriteRawFileAsZip(destName, rec, &opened, &saved);
            result = saved;
        } else {
            SavedFileOutput out(*this, rec);
            if (out.OpenFile(destName)) {
                const End end = CopyRawFile(*this, rec, source, sourceBytes, out, destName);
                result = carvedsave::FinishOutput(*this, out, end, rec, destName, true);
            }
        }
    }
    // Also for a file that the file-exists answer skipped; not after a stop.
    if (!gApp.bStopSaving)
        SaveEmbeddedPreviewsFrom(rec, name, source, rec.qwFirstUnit);
    FinishFileAbort();
    return result;
}

void QSavingFilesThread::AddRawFileToZip(FoundFileRecord& rec, uint8_t* opened, uint8_t* saved)
{
    if (gApp.bStopSaving)
        return;
    emit SetProgressTemp(100);
    CameraMovieSource source;
    uint64_t sourceBytes = 0;
    if (!RawSourceOfJob(&source, &sourceBytes))
        return;
    const QString name = carvedsave::RecordName(rec);
    SavedFileOutput out(*this, rec);
    if (!out.OpenArchiveEntry(name))
        return;
    *opened = 1;
    const End end = CopyRawFile(*this, rec, source, sourceBytes, out, name);
    if (carvedsave::FinishOutput(*this, out, end, rec, name, false))
        *saved = 1;
}

void QSavingFilesThread::WriteRawFileAsZip(const QString& destName, FoundFileRecord& rec, uint8_t* opened,
                                           uint8_t* saved)
{
    if (gApp.bStopSaving)
        return;
    emit SetProgressTemp(100);
    CameraMovieSource source;
    uint64_t sourceBytes = 0;
    if (!RawSourceOfJob(&source, &sourceBytes))
        return;
    SavedFileOutput out(*this, rec);
    if (!out.OpenOwnArchive(destName))
        return;
    *opened = 1;
    const End end = CopyRawFile(*this, rec, source, sourceBytes, out, carvedsave::RecordName(rec));
    if (carvedsave::FinishOutput(*this, out, end, rec, destName, false))
        *saved = 1;
}

uint32_t QSavingFilesThread::HashRawFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (gApp.bStopSaving)
        return 0;
    const QString name = carvedsave::RecordName(rec);
    emit StepPrgValue();
    emit ShowHideProgressTemp(true);
    AnnounceFile(name);
    emit SetProgressTemp(100);
    if (bCreateZip || !pCurrentHash)
        return 0;
    CameraMovieSource source;
    uint64_t sourceBytes = 0;
    if (!RawSourceOfJob(&source, &sourceBytes))
        return 0;
    FileHash* hash = pCurrentHash;
    carvedsave::Feed feed;
    feed.goOn = [this, askOnStop, &name] {
        if (askOnStop)
            return ContinueAfterStopTest(name);
        if (!gApp.bStopSaving)
            return true;
        gApp.bSavingRunning = 0;
        return false;
    };
    feed.take = [hash](const char* data, size_t len) {
        hash->AddData(data, len);
        return true;
    };
    bool cut = false;
    const End end =
        carvedsave::FeedRuns(source, sourceBytes, PiecesToWrite(*this, rec, source.unit, &cut), ChunkBytes(source.unit), feed);
    FinishFileAbort();
    return !cut && (end == End::Whole || end == End::Incomplete) ? 1 : 0;
}
