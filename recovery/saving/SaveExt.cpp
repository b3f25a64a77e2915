// Saving the files of ext2/3/4 volumes.
//
// The ext reader knows where an entry's bytes lie (extent tree, classic
// block map with its holes, inline data in the inode) and hands them over
// in order, at most its file size; it tells at the end whether every byte
// came from the volume. The streamed-file savers do the rest.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/ext/LinuxFileSys.h"

namespace {

// Hash reader selector of ext for the hashing while saving.
constexpr uint8_t kExtHashReader = 4;

QSavingFilesThread::StreamedReader ExtReader(const FoundFileRecord& rec)
{
    return [&rec](const QSavingFilesThread::StreamedTake& take) {
        LinuxFileSys* fs = gApp.pLinuxFileSys.get();
        bool complete = false;
        const bool read =
            fs && fs->ReadFileData(rec, [&take](const char* data, size_t len) { return take(data, len, true); },
                                   &complete);
        return read && complete;
    };
}

} // namespace

uint8_t QSavingFilesThread::SaveExtItem(FoundFileRecord& rec, uint8_t /*parentDeleted*/)
{
    // Without the ext reader of the scan nothing can be read: the file stays checked.
    if (gApp.bStopSaving || !gApp.pLinuxFileSys)
        return 0;
    return SaveStreamedItem(rec, kExtHashReader, ExtReader(rec));
}

uint32_t QSavingFilesThread::HashExtFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    return HashStreamedFile(rec, askOnStop, ExtReader(rec));
}
