// Saving the files of NTFS volumes and the NTFS remains found by other scans.
//
// The NTFS reader knows every form an NTFS file's data takes (resident in
// its record, data runs with sparse runs and LZNT1 compression units, runs
// that the journal gave back, the contiguous extent of a carved file) and
// hands it over in order, with zeros standing for what cannot be read: a
// failed read is tried again sector by sector, and a compression unit that
// does not decode is padded to its full length, so what follows stays in
// place. The saver only tests for a stop before each unit, asks about the
// first damage, and writes the bytes to one of the three outputs or into the
// hash.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/saving/SavedFileOutput.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Hash reader selector of NTFS for the hashing while saving.
constexpr uint8_t kNtfsHashReader = 2;


} // namespace

QSavingFilesThread::NtfsWalkEnd QSavingFilesThread::WalkNtfsFileData(
    FoundFileRecord& rec, const QString& name, const std::function<bool(const char*, size_t)>& sink, bool askOnStop,
    bool askOnReadError)
{
    const bool remains = rec.bFileSystemCode == uint8_t(FoundFsCode::Ntfs)
                         && (bySourceFamily == savefamily::kFat || bySourceFamily == savefamily::kExFat);
    const StreamedReader read = [&rec, remains, this](const StreamedTake& take) {
        if (remains) {
            // A record of an older NTFS volume in a FAT or exFAT volume's
            // free space: the host reader hands the NTFS reader its source,
            // its volume and the old volume's cluster size, and learns only
            // at the end whether every part could be read.
            const FoundEntry entry = FoundListIntake::FromRecord(rec);
            auto plain = [&take](const char* data, size_t len) { return take(data, len, true); };
            if (bySourceFamily == savefamily::kFat && gApp.pFatFileSys)
                return gApp.pFatFileSys->ReadFoundEntry(entry, plain);
            if (bySourceFamily == savefamily::kExFat && gApp.pExFatFileSys)
                return gApp.pExFatFileSys->ReadFoundEntry(entry, plain);
            return false;
        }
        // The NTFS reader tells damage piece by piece; its result adds nothing.
        if (gApp.pNtfsFileSys)
            gApp.pNtfsFileSys->ReadFileDataChecked(rec.dwOwnId, take);
        return true;
    };
    return WalkStreamedFileData(rec, name, read, sink, askOnStop, askOnReadError);
}

void QSavingFilesThread::WriteNtfsEntry(SavedFileOutput& out, bool opened, FoundFileRecord& rec, const QString& name,
                                        uint8_t* readOk, uint8_t* saved)
{
    // An entry that cannot be opened stores nothing: the item is not saved
    // and stays checked; the archive stays open for the next file.
    if (!opened) {
        *readOk = 0;
        *saved = 0;
        return;
    }
    const NtfsWalkEnd end = WalkNtfsFileData(
        rec, name, [&out](const char* data, size_t len) { return out.Write(data, len); }, true, true);
    switch (end) {
    case NtfsWalkEnd::Whole:
    case NtfsWalkEnd::Damaged:
        out.Close();
        if (out.Failed()) {
            *readOk = *saved = 0;
            return;
        }
        *readOk = *saved = 1;
        return;
    case NtfsWalkEnd::Refused:
        out.Discard();
        *readOk = *saved = 0;
        return;
    case NtfsWalkEnd::Stopped:
    case NtfsWalkEnd::SinkFailed:
        // A partial entry is kept (as the partial file of the folder mode)
        // but does not count as saved.
        out.ClosePartial();
        *readOk = *saved = 0;
        return;
    }
}

void QSavingFilesThread::AddNtfsFileToZip(FoundFileRecord& rec, uint8_t* readOk, uint8_t* saved)
{
    if (gApp.bStopSaving)
        return;
    const QString name = SavedRecordName(rec);
    SavedFileOutput out(*this);
    const bool opened = out.OpenArchiveEntry(name);
    WriteNtfsEntry(out, opened, rec, name, readOk, saved);
}

void QSavingFilesThread::WriteNtfsFileAsZip(const QString& destName, FoundFileRecord& rec, uint8_t* readOk,
                                            uint8_t* saved)
{
    if (gApp.bStopSaving)
        return;
    SavedFileOutput out(*this);
    const bool opened = out.OpenOwnArchive(destName);
    WriteNtfsEntry(out, opened, rec, destName, readOk, saved);
}

uint8_t QSavingFilesThread::SaveNtfsFileData(FoundFileRecord& rec, bool journalRuns)
{
    if (gApp.bStopSaving)
        return 0;
    const QString name = SavedRecordName(rec);
    emit StepPrgValue();
    AnnounceFile(name);
    gApp.bFileExistSkip = 0;
    const uint64_t size = uint64_t(std::max<int64_t>(rec.nSize, 0));

    uint8_t result = 0;
    QString savedName = name;
    bool wrote = false;
    if (bCreateZip && bZipSingleFile) {
        // The single archive asks nothing: its entry names follow the walk.
        uint8_t readOk = 0, saved = 0;
        if (journalRuns)
            AddNtfsJournalFileToZip(rec, &readOk, &saved);
        else
            AddNtfsFileToZip(rec, &readOk, &saved);
        result = readOk && saved;
        wrote = result;
    } else {
        QString dest;
        const uint32_t existed = MakeDestinationName(dest, name, size);
        if (SkipByExistAnswer(existed)) {
            // Skipped at the file-exists question: handled, nothing written.
            FinishFileAbort();
            return 1;
        }
        savedName = dest;
        if (bCreateZip) {
            uint8_t readOk = 0, saved = 0;
            if (journalRuns)
                WriteNtfsJournalFileAsZip(dest, rec, &readOk, &saved);
            else
                WriteNtfsFileAsZip(dest, rec, &readOk, &saved);
            result = readOk && saved;
            wrote = result;
        } else {
            SavedFileOutput out(*this);
            if (!out.OpenFile(dest)) {
                FinishFileAbort();
                return 0;
            }
            const NtfsWalkEnd end = WalkNtfsFileData(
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
                out.ClosePartial();
                result = 0;
                break;
            case NtfsWalkEnd::Refused:
                out.Discard();
                result = 0;
                break;
            case NtfsWalkEnd::SinkFailed:
                out.Close(); // removes the partial file
                result = 0;
                break;
            }
            if (end == NtfsWalkEnd::Whole || end == NtfsWalkEnd::Damaged || end == NtfsWalkEnd::Stopped)
                if (!out.Failed())
                    ApplyFileTimes(rec, dest);
            wrote = result;
        }
    }
    if (wrote && HasEmbeddedPreviews(rec))
        SaveEmbeddedPreviews(rec, savedName);
    FinishFileAbort();
    return result;
}

uint8_t QSavingFilesThread::SaveNtfsItem(FoundFileRecord& rec, uint8_t parentDeleted)
{
    if (HashWhileSaving())
        ComputeItemHashes(rec, kNtfsHashReader);
    if (bRemovableSource && IsCameraMovieRecord(rec))
        return bCreateZip ? ZipFragmentedMovieItem(rec) : SaveFragmentedMovieItem(rec);
    if (rec.bReserved101 == 1 && rec.bFileSystemCode == uint8_t(FoundFsCode::Ntfs))
        return SaveNtfsJournalItem(rec, parentDeleted);
    return SaveNtfsFileData(rec, false);
}

uint32_t QSavingFilesThread::HashNtfsFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (bRemovableSource && IsCameraMovieRecord(rec) && !bCreateZip)
        return HashFragmentedMovieFile(rec, askOnStop);
    // Nothing is hashed in an archive mode, and nothing without a hash.
    if (bCreateZip || !pCurrentHash)
        return 0;
    const QString name = SavedRecordName(rec);
    emit StepPrgValue();
    AnnounceFile(name);
    FileHash* hash = pCurrentHash;
    const NtfsWalkEnd end = WalkNtfsFileData(
        rec, name,
        [hash](const char* data, size_t len) {
            hash->AddData(data, len);
            return true;
        },
        askOnStop != 0, false);
    // A "Save File && Abort" answer given here (the hashing while saving)
    // is applied by the saver once the file is written.
    return end == NtfsWalkEnd::Whole ? 1 : 0;
}
