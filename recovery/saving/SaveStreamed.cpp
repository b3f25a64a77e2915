// Saving the files of readers that feed a file's bytes in order (NTFS, ext,
// Btrfs, APFS and others): the reader says of each run whether it was read well, and
// what it cannot read arrives as zeros. The saver tests for a stop before
// each run, asks about the first damage, and writes to one of the three
// outputs or into the hash.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/saving/DestinationNames.h"
#include "recovery/saving/SavedFileOutput.h"

#include <algorithm>
#include <vector>

QSavingFilesThread::StreamedWalkEnd
QSavingFilesThread::WalkStreamedFileData(FoundFileRecord& rec, const QString& name, const StreamedReader& read,
                                         const std::function<bool(const char*, size_t)>& sink, bool askOnStop,
                                         bool askOnReadError)
{
    // Never more than the volume holds, whatever the record says.
    const int64_t size = int64_t(SizeToWrite(rec));
    int64_t left = size;
    bool damaged = false;
    bool past = false; // the reader went on past the bytes to write
    StreamedWalkEnd end = StreamedWalkEnd::Whole;
    const bool showProgress = uint64_t(size) > qwLargeFileSize;

    auto goOn = [&]() {
        if (askOnStop)
            return ContinueAfterStopTest(name);
        if (!gApp.bStopSaving)
            return true;
        gApp.bSavingRunning = 0;
        return false;
    };
    auto noteDamage = [&]() {
        if (damaged)
            return true;
        damaged = true;
        if (askOnReadError && !ContinueAfterReadError(name)) {
            end = StreamedWalkEnd::Refused;
            return false;
        }
        return true;
    };
    const StreamedTake take = [&](const char* data, size_t len, bool readWell) {
        if (left <= 0) {
            // Everything to write was written: what the reader has beyond
            // it (a size larger in its own record, zeros it would stand in
            // for runs that are not there) is not read at all.
            past = len > 0;
            return !past;
        }
        if (!readWell && !noteDamage())
            return false;
        const size_t n = size_t(std::min<int64_t>(left, int64_t(len)));
        if (n && !sink(data, n)) {
            end = StreamedWalkEnd::SinkFailed;
            return false;
        }
        left -= int64_t(n);
        if (showProgress)
            emit StepPrgTempCurrVal(ulong(std::min<int64_t>(100, (size - left) * 100 / size)));
        if (left <= 0)
            return true;
        if (!goOn()) {
            end = StreamedWalkEnd::Stopped;
            return false;
        }
        return true;
    };

    emit ShowHideProgressTemp(true);
    emit SetProgressTemp(100);
    if (rec.nSize <= 0)
        return StreamedWalkEnd::Whole;
    if (size > 0 && !goOn())
        return StreamedWalkEnd::Stopped;
    const bool whole = size > 0 && read(take);
    if (end != StreamedWalkEnd::Whole)
        return end;
    // The reader gave less than the record's size (no readable record or
    // inode, runs or a map that end early, data in a form it cannot read),
    // or the size is more than the volume holds: what is missing is not
    // there to be saved. The file ends with what was read, and it counts as
    // damaged; no zeros stand in for the rest.
    if ((left > 0 || size < rec.nSize || (!whole && !past)) && !noteDamage())
        return end;
    return damaged ? StreamedWalkEnd::Damaged : StreamedWalkEnd::Whole;
}

uint8_t QSavingFilesThread::SaveStreamedItem(FoundFileRecord& rec, uint8_t hashReader, const StreamedReader& read)
{
    if (HashWhileSaving())
        ComputeItemHashes(rec, hashReader);
    return SaveStreamedFile(rec, read, false);
}

uint8_t QSavingFilesThread::SaveStreamedFile(FoundFileRecord& rec, const StreamedReader& read, bool archiveAsNtfs)
{
    if (gApp.bStopSaving)
        return 0;
    const QString name = SavedRecordName(rec);
    emit StepPrgValue();
    AnnounceFile(name);
    gApp.bFileExistSkip = 0;
    const uint64_t size = uint64_t(std::max<int64_t>(rec.nSize, 0));

    SavedFileOutput out(*this, rec);
    QString dest;
    QString savedName = name;
    QString walkName = name; // the name the questions about the file give
    // The NTFS saver opens no archive once a stop was asked (also during
    // the file-exists question).
    auto openArchive = [archiveAsNtfs] { return !(archiveAsNtfs && gApp.bStopSaving); };
    bool opened;
    if (bCreateZip && bZipSingleFile) {
        // The single archive asks nothing: its entry names follow the walk.
        opened = openArchive() && out.OpenArchiveEntry(name);
    } else if (!bCreateZip && out.OpenNewFile(dest = SafeDestinationName(name))) {
        // The name was free: the exclusive create has taken it, with no
        // look at the name before. Anything there (a clash, a link, a
        // folder) leaves it to the file-exists rules below.
        savedName = dest;
        opened = true;
    } else {
        const uint32_t existed = MakeDestinationName(dest, name, size);
        if (SkipByExistAnswer(existed)) {
            FinishFileAbort();
            return 1;
        }
        savedName = dest;
        if (bCreateZip) {
            opened = openArchive() && out.OpenOwnArchive(dest);
            if (archiveAsNtfs)
                walkName = dest;
        } else {
            opened = out.OpenFile(dest);
        }
    }
    if (!opened) {
        FinishFileAbort();
        return 0;
    }
    const StreamedWalkEnd end = WalkStreamedFileData(
        rec, walkName, read, [&out](const char* data, size_t len) { return out.Write(data, len); }, true, true);
    // The file times go on through the descriptor, after the last write.
    if (!bCreateZip
        && (end == StreamedWalkEnd::Whole || end == StreamedWalkEnd::Damaged || end == StreamedWalkEnd::Stopped)
        && !out.Failed())
        ApplyFileTimes(rec, out);
    uint8_t result = 0;
    switch (end) {
    case StreamedWalkEnd::Whole:
    case StreamedWalkEnd::Damaged:
        out.Close();
        result = out.Failed() ? 0 : 1;
        break;
    case StreamedWalkEnd::Stopped:
        // "Abort Immediately": the part written so far stays, but the item
        // is not saved.
        out.ClosePartial();
        break;
    case StreamedWalkEnd::Refused: out.Discard(); break;
    case StreamedWalkEnd::SinkFailed:
        out.Close(); // removes the partial file
        break;
    }
    if (result && HasEmbeddedPreviews(rec))
        SaveEmbeddedPreviews(rec, savedName);
    FinishFileAbort();
    return result;
}

uint32_t QSavingFilesThread::HashStreamedFile(FoundFileRecord& rec, uint8_t askOnStop, const StreamedReader& read)
{
    // Nothing is hashed in an archive mode, and nothing without a hash.
    if (bCreateZip || !pCurrentHash)
        return 0;
    const QString name = SavedRecordName(rec);
    emit StepPrgValue();
    AnnounceFile(name);
    FileHash* hash = pCurrentHash;
    const StreamedWalkEnd end = WalkStreamedFileData(
        rec, name, read,
        [hash](const char* data, size_t len) {
            hash->AddData(data, len);
            return true;
        },
        askOnStop != 0, false);
    return end == StreamedWalkEnd::Whole ? 1 : 0;
}
