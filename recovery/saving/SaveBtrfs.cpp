// Saving the files of Btrfs volumes.
//
// The Btrfs reader hands a file's data over in order: inline data, the part
// of each regular extent that the file uses (its offset and count), holes
// and preallocated ranges as zeros, and compressed extents (zlib, LZO,
// zstd) decoded; what cannot be read goes on as zeros and is marked. The
// streamed-file savers do the rest.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/btrfs/BTRFS.h"

namespace {

// Hash reader selector of Btrfs for the hashing while saving.
constexpr uint8_t kBtrfsHashReader = 7;

bool BtrfsHolds(const FoundFileRecord& rec)
{
    return gApp.pBtrfsFileSys && gApp.pBtrfsFileSys->KnowsFile(rec.dwOwnId);
}

QSavingFilesThread::StreamedReader BtrfsReader(const FoundFileRecord& rec)
{
    return [&rec](const QSavingFilesThread::StreamedTake& take) {
        // Damage is told run by run; the result of the read adds nothing.
        if (gApp.pBtrfsFileSys)
            gApp.pBtrfsFileSys->ReadFileDataChecked(rec.dwOwnId, take);
        return true;
    };
}

} // namespace

uint8_t QSavingFilesThread::SaveBtrfsItem(FoundFileRecord& rec, uint8_t /*parentDeleted*/)
{
    // Files the deep scan carved are read by the Btrfs reader too (one run
    // from their first sector of the volume). A file the reader does not
    // know (no scan of this volume is held) is not saved: no empty or
    // zero-filled file stands for it.
    if (gApp.bStopSaving || !BtrfsHolds(rec))
        return 0;
    return SaveStreamedItem(rec, kBtrfsHashReader, BtrfsReader(rec));
}

uint32_t QSavingFilesThread::HashBtrfsFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (!BtrfsHolds(rec))
        return 0;
    return HashStreamedFile(rec, askOnStop, BtrfsReader(rec));
}
