// Saving the files of NTFS volumes and the NTFS remains found by other scans.
//
// The NTFS reader knows every form an NTFS file's data takes (resident in
// its record, data runs with sparse runs and LZNT1 compression units, runs
// that the journal gave back, the contiguous extent of a carved file) and
// hands it over in order, with zeros standing for what cannot be read: a
// failed read is tried again sector by sector, and a compression unit that
// does not decode is padded to its full length, so what follows stays in
// place. The streamed-file savers test for a stop before each unit, ask
// about the first damage, and write the bytes to one of the three outputs
// or into the hash.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/ScannerCommon.h"

namespace {

// Hash reader selector of NTFS for the hashing while saving.
constexpr uint8_t kNtfsHashReader = 2;

} // namespace

QSavingFilesThread::StreamedReader QSavingFilesThread::NtfsFileReader(const FoundFileRecord& rec) const
{
    const bool remains = rec.bFileSystemCode == uint8_t(FoundFsCode::Ntfs)
                         && (bySourceFamily == savefamily::kFat || bySourceFamily == savefamily::kExFat);
    const bool fatHost = bySourceFamily == savefamily::kFat;
    return [&rec, remains, fatHost](const StreamedTake& take) {
        if (remains) {
            // A record of an older NTFS volume in a FAT or exFAT volume's
            // free space: the host reader hands the NTFS reader its source,
            // its volume and the old volume's cluster size, and learns only
            // at the end whether every part could be read.
            FileSystemReader* host =
                fatHost ? static_cast<FileSystemReader*>(gApp.pFatFileSys.get()) : gApp.pExFatFileSys.get();
            return host && host->ReadFoundFileChecked(rec, take, nullptr, {});
        }
        // The NTFS reader tells damage piece by piece, and between pieces
        // it waits while the scan is paused, as its own reads do; its result
        // adds nothing.
        if (FileSystemReader* ntfs = gApp.pNtfsFileSys.get())
            ntfs->ReadFoundFileChecked(rec, take, nullptr, ScanStopRequested);
        return true;
    };
}

uint8_t QSavingFilesThread::SaveNtfsItem(FoundFileRecord& rec, uint8_t parentDeleted)
{
    if (HashWhileSaving())
        ComputeItemHashes(rec, kNtfsHashReader);
    if (bRemovableSource && IsCameraMovieRecord(rec))
        return bCreateZip ? ZipFragmentedMovieItem(rec) : SaveFragmentedMovieItem(rec);
    if (rec.bReserved101 == 1 && rec.bFileSystemCode == uint8_t(FoundFsCode::Ntfs))
        return SaveNtfsJournalItem(rec, parentDeleted);
    return SaveStreamedFile(rec, NtfsFileReader(rec), true);
}

uint32_t QSavingFilesThread::HashNtfsFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (bRemovableSource && IsCameraMovieRecord(rec) && !bCreateZip)
        return HashFragmentedMovieFile(rec, askOnStop);
    // A "Save File && Abort" answer given here (the hashing while saving)
    // is applied by the saver once the file is written.
    return HashStreamedFile(rec, askOnStop, NtfsFileReader(rec));
}
