// Saving the files of Btrfs volumes.
//
// The Btrfs reader hands a file's data over in order: inline data, the part
// of each regular extent that the file uses (its offset and count), holes
// and preallocated ranges as zeros, and compressed extents (zlib, LZO,
// zstd) decoded; what cannot be read goes on as zeros and is marked. The
// saver tests for a stop before each piece, asks about the first damage,
// and writes the bytes to one of the three outputs or into the hash.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/saving/SavedFileOutput.h"

#include <algorithm>
#include <vector>

namespace {

// Hash reader selector of Btrfs for the hashing while saving.
constexpr uint8_t kBtrfsHashReader = 7;

} // namespace

QSavingFilesThread::NtfsWalkEnd QSavingFilesThread::WalkBtrfsFileData(
    FoundFileRecord& rec, const QString& name, const std::function<bool(const char*, size_t)>& sink, bool askOnStop,
    bool askOnReadError)
{
    const int64_t size = std::max<int64_t>(rec.nSize, 0);
    int64_t left = size;
    uint64_t walked = 0;
    bool damaged = false;
    NtfsWalkEnd end = NtfsWalkEnd::Whole;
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
            end = NtfsWalkEnd::Refused;
            return false;
        }
        return true;
    };
    auto take = [&](const char* data, size_t len, bool readWell) {
        if (!readWell && !noteDamage())
            return false;
        const size_t n = size_t(std::min<int64_t>(left, int64_t(len)));
        if (n && !sink(data, n)) {
            end = NtfsWalkEnd::SinkFailed;
            return false;
        }
        left -= int64_t(n);
        walked += len;
        if (showProgress)
            emit StepPrgTempCurrVal(ulong(std::min<uint64_t>(100, walked * 100 / uint64_t(size))));
        if (left <= 0)
            return true;
        if (!goOn()) {
            end = NtfsWalkEnd::Stopped;
            return false;
        }
        return true;
    };

    emit ShowHideProgressTemp(true);
    emit SetProgressTemp(100);
    if (size == 0)
        return NtfsWalkEnd::Whole;
    if (!goOn())
        return NtfsWalkEnd::Stopped;
    if (gApp.pBtrfsFileSys)
        gApp.pBtrfsFileSys->ReadFileDataChecked(rec.dwOwnId, take);
    if (end != NtfsWalkEnd::Whole)
        return end;
    if (left > 0) {
        // The reader gave less than nSize (a file it does not know, or a
        // stop): the rest stays zeros, so the file keeps its length, and it
        // counts as damaged.
        if (!noteDamage())
            return end;
        static const std::vector<char> zeros(64 * 1024, 0);
        while (left > 0) {
            const size_t n = size_t(std::min<int64_t>(left, int64_t(zeros.size())));
            if (!sink(zeros.data(), n))
                return NtfsWalkEnd::SinkFailed;
            left -= int64_t(n);
        }
    }
    return damaged ? NtfsWalkEnd::Damaged : NtfsWalkEnd::Whole;
}

void QSavingFilesThread::WriteBtrfsEntry(SavedFileOutput& out, bool opened, FoundFileRecord& rec, const QString& name,
                                         uint8_t* readOk, uint8_t* saved)
{
    if (!opened) {
        *readOk = 0;
        *saved = 0;
        return;
    }
    const NtfsWalkEnd end = WalkBtrfsFileData(
        rec, name, [&out](const char* data, size_t len) { return out.Write(data, len); }, true, true);
    switch (end) {
    case NtfsWalkEnd::Whole:
    case NtfsWalkEnd::Damaged:
        out.Close();
        *readOk = *saved = out.Failed() ? 0 : 1;
        return;
    case NtfsWalkEnd::Refused:
        out.Discard();
        *readOk = *saved = 0;
        return;
    case NtfsWalkEnd::Stopped:
    case NtfsWalkEnd::SinkFailed:
        out.Close();
        *readOk = *saved = 0;
        return;
    }
}

void QSavingFilesThread::AddBtrfsFileToZip(FoundFileRecord& rec, uint8_t* readOk, uint8_t* saved)
{
    if (gApp.bStopSaving)
        return;
    const QString name = SavedRecordName(rec);
    SavedFileOutput out(*this);
    const bool opened = out.OpenArchiveEntry(name);
    WriteBtrfsEntry(out, opened, rec, name, readOk, saved);
}

void QSavingFilesThread::WriteBtrfsFileAsZip(const QString& destName, FoundFileRecord& rec, uint8_t* readOk,
                                             uint8_t* saved)
{
    if (gApp.bStopSaving)
        return;
    SavedFileOutput out(*this);
    const bool opened = out.OpenOwnArchive(destName);
    WriteBtrfsEntry(out, opened, rec, destName, readOk, saved);
}

uint8_t QSavingFilesThread::SaveBtrfsItem(FoundFileRecord& rec, uint8_t parentDeleted)
{
    (void)parentDeleted;
    if (HashWhileSaving())
        ComputeItemHashes(rec, kBtrfsHashReader);
    // Files the deep scan carved are read by the Btrfs reader too (one run
    // from their first sector of the volume). A file the reader does not
    // know (no scan of this volume is held) is not saved: no empty or
    // zero-filled file stands for it.
    if (gApp.bStopSaving || !gApp.pBtrfsFileSys || !gApp.pBtrfsFileSys->KnowsFile(rec.dwOwnId))
        return 0;
    const QString name = SavedRecordName(rec);
    emit StepPrgValue();
    AnnounceFile(name);
    gApp.bFileExistSkip = 0;
    const uint64_t size = uint64_t(std::max<int64_t>(rec.nSize, 0));

    uint8_t result = 0;
    QString savedName = name;
    if (bCreateZip && bZipSingleFile) {
        uint8_t readOk = 0, saved = 0;
        AddBtrfsFileToZip(rec, &readOk, &saved);
        result = readOk && saved;
    } else {
        QString dest;
        const uint32_t existed = MakeDestinationName(dest, name, size);
        if (SkipByExistAnswer(existed)) {
            FinishFileAbort();
            return 1;
        }
        savedName = dest;
        if (bCreateZip) {
            uint8_t readOk = 0, saved = 0;
            WriteBtrfsFileAsZip(dest, rec, &readOk, &saved);
            result = readOk && saved;
        } else {
            SavedFileOutput out(*this);
            if (!out.OpenFile(dest)) {
                FinishFileAbort();
                return 0;
            }
            const NtfsWalkEnd end = WalkBtrfsFileData(
                rec, name, [&out](const char* data, size_t len) { return out.Write(data, len); }, true, true);
            switch (end) {
            case NtfsWalkEnd::Whole:
            case NtfsWalkEnd::Damaged:
                out.Close();
                result = out.Failed() ? 0 : 1;
                break;
            case NtfsWalkEnd::Stopped:
                // "Abort Immediately": the part written so far stays, with
                // its times, but the item is not saved.
                out.Close();
                result = 0;
                break;
            case NtfsWalkEnd::Refused:
                out.Discard();
                result = 0;
                break;
            case NtfsWalkEnd::SinkFailed:
                out.Close();
                result = 0;
                break;
            }
            if (end == NtfsWalkEnd::Whole || end == NtfsWalkEnd::Damaged || end == NtfsWalkEnd::Stopped)
                if (!out.Failed())
                    ApplyFileTimes(rec, dest);
        }
    }
    if (result) {
        ++nSavedFiles;
        if (HasEmbeddedPreviews(rec))
            SaveEmbeddedPreviews(rec, savedName);
    }
    FinishFileAbort();
    return result;
}

uint32_t QSavingFilesThread::HashBtrfsFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (bCreateZip || !pCurrentHash || !gApp.pBtrfsFileSys || !gApp.pBtrfsFileSys->KnowsFile(rec.dwOwnId))
        return 0;
    const QString name = SavedRecordName(rec);
    emit StepPrgValue();
    AnnounceFile(name);
    FileHash* hash = pCurrentHash;
    const NtfsWalkEnd end = WalkBtrfsFileData(
        rec, name,
        [hash](const char* data, size_t len) {
            hash->AddData(data, len);
            return true;
        },
        askOnStop != 0, false);
    return end == NtfsWalkEnd::Whole ? 1 : 0;
}
