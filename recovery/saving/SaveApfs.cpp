// Saving the files of APFS volumes.
//
// The APFS reader hands a file's data over in order (extents, holes of
// sparse files as zeros, compressed files decompressed) and says of each
// run of bytes whether it was read well; what cannot be read arrives as
// zeros, so the file keeps its length. The streamed-file savers do the rest.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/apfs/QAPFS.h"

namespace {

// Hash reader selector of APFS for the hashing while saving.
constexpr uint8_t kApfsHashReader = 6;

bool ApfsHolds(const FoundFileRecord& rec)
{
    return gApp.pApfsFileSys && gApp.pApfsFileSys->KnowsFile(rec.dwOwnId);
}

QSavingFilesThread::StreamedReader ApfsReader(const FoundFileRecord& rec)
{
    return [&rec](const QSavingFilesThread::StreamedTake& take) {
        // Damage is told run by run; the result of the read adds nothing.
        if (gApp.pApfsFileSys)
            gApp.pApfsFileSys->ReadFileDataChecked(rec.dwOwnId, take);
        return true;
    };
}

} // namespace

uint8_t QSavingFilesThread::SaveApfsItem(FoundFileRecord& rec, uint8_t /*parentDeleted*/)
{
    // A file the APFS reader does not hold (no scan of its volume in this
    // run) cannot be read: it is not saved and stays checked.
    if (!ApfsHolds(rec))
        return 0;
    return SaveStreamedItem(rec, kApfsHashReader, ApfsReader(rec));
}

uint32_t QSavingFilesThread::HashApfsFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (!ApfsHolds(rec))
        return 0;
    return HashStreamedFile(rec, askOnStop, ApfsReader(rec));
}
