// Saving the files of ext2/3/4 volumes.
//
// The ext reader knows where an entry's bytes lie (extent tree, classic
// block map with its holes, inline data in the inode) and hands them over
// in order, at most its file size; it tells at the end whether every byte
// came from the volume. The saver tests for a stop before each part, fills
// what the reader could not give with zeros so the file keeps its length,
// asks about the damage once, and writes the bytes to one of the three
// outputs or into the hash.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/saving/SavedFileOutput.h"

#include <algorithm>
#include <vector>

namespace {

// Hash reader selector of ext for the hashing while saving.
constexpr uint8_t kExtHashReader = 4;

} // namespace

QSavingFilesThread::NtfsWalkEnd QSavingFilesThread::WalkExtFileData(
    FoundFileRecord& rec, const QString& name, const std::function<bool(const char*, size_t)>& sink, bool askOnStop,
    bool askOnReadError)
{
    const int64_t size = std::max<int64_t>(rec.nSize, 0);
    int64_t left = size;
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
    auto take = [&](const char* data, size_t len) {
        const size_t n = size_t(std::min<int64_t>(left, int64_t(len)));
        if (n && !sink(data, n)) {
            end = NtfsWalkEnd::SinkFailed;
            return false;
        }
        left -= int64_t(n);
        if (showProgress)
            emit StepPrgTempCurrVal(ulong(std::min<int64_t>(100, (size - left) * 100 / size)));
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
    bool complete = false;
    LinuxFileSys* fs = gApp.pLinuxFileSys.get();
    const bool read = fs && fs->ReadFileData(rec, take, &complete);
    if (end != NtfsWalkEnd::Whole)
        return end;
    if (left > 0) {
        // Less than nSize (no readable inode, a map that ends early): the
        // rest stays zeros so the file keeps its length, and it is damaged.
        if (!noteDamage())
            return end;
        static const std::vector<char> zeros(64 * 1024, 0);
        while (left > 0) {
            const size_t n = size_t(std::min<int64_t>(left, int64_t(zeros.size())));
            if (!sink(zeros.data(), n))
                return NtfsWalkEnd::SinkFailed;
            left -= int64_t(n);
        }
    } else if (!read || !complete) {
        if (!noteDamage())
            return end;
    }
    return damaged ? NtfsWalkEnd::Damaged : NtfsWalkEnd::Whole;
}

void QSavingFilesThread::WriteExtEntry(SavedFileOutput& out, bool opened, FoundFileRecord& rec, const QString& name,
                                       uint8_t* readOk, uint8_t* saved)
{
    if (!opened) {
        *readOk = 0;
        *saved = 0;
        return;
    }
    const NtfsWalkEnd end = WalkExtFileData(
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

void QSavingFilesThread::AddExtFileToZip(FoundFileRecord& rec, uint8_t* readOk, uint8_t* saved)
{
    if (gApp.bStopSaving)
        return;
    const QString name = SavedRecordName(rec);
    SavedFileOutput out(*this);
    const bool opened = out.OpenArchiveEntry(name);
    WriteExtEntry(out, opened, rec, name, readOk, saved);
}

void QSavingFilesThread::WriteExtFileAsZip(const QString& destName, FoundFileRecord& rec, uint8_t* readOk,
                                           uint8_t* saved)
{
    if (gApp.bStopSaving)
        return;
    SavedFileOutput out(*this);
    const bool opened = out.OpenOwnArchive(destName);
    WriteExtEntry(out, opened, rec, destName, readOk, saved);
}

uint8_t QSavingFilesThread::SaveExtItem(FoundFileRecord& rec, uint8_t parentDeleted)
{
    Q_UNUSED(parentDeleted);
    // Without the ext reader of the scan nothing can be read: the file stays checked.
    if (gApp.bStopSaving || !gApp.pLinuxFileSys)
        return 0;
    if (HashWhileSaving())
        ComputeItemHashes(rec, kExtHashReader);
    const QString name = SavedRecordName(rec);
    emit StepPrgValue();
    AnnounceFile(name);
    gApp.bFileExistSkip = 0;
    const uint64_t size = uint64_t(std::max<int64_t>(rec.nSize, 0));

    uint8_t result = 0;
    QString savedName = name;
    if (bCreateZip && bZipSingleFile) {
        uint8_t readOk = 0, saved = 0;
        AddExtFileToZip(rec, &readOk, &saved);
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
            WriteExtFileAsZip(dest, rec, &readOk, &saved);
            result = readOk && saved;
        } else {
            SavedFileOutput out(*this);
            if (!out.OpenFile(dest)) {
                FinishFileAbort();
                return 0;
            }
            const NtfsWalkEnd end = WalkExtFileData(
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

uint32_t QSavingFilesThread::HashExtFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (bCreateZip || !pCurrentHash)
        return 0;
    const QString name = SavedRecordName(rec);
    emit StepPrgValue();
    AnnounceFile(name);
    FileHash* hash = pCurrentHash;
    const NtfsWalkEnd end = WalkExtFileData(
        rec, name,
        [hash](const char* data, size_t len) {
            hash->AddData(data, len);
            return true;
        },
        askOnStop != 0, false);
    return end == NtfsWalkEnd::Whole ? 1 : 0;
}
