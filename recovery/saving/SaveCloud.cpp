// Saving the files of cloud (logical) images.
//
// The cloud listing hands a file's stream over in order (chunks expanded,
// whole members inflated); a chunk that cannot be read or expanded arrives
// as zeros and is told as not read well, so the file keeps its length and
// is marked. The output stops at the file's size. The streamed-file savers
// do the rest.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/cloud/CloudFileSys.h"

namespace {

// Hash reader selector of cloud images.
constexpr uint8_t kCloudHashReader = 9;

bool CloudHolds(const FoundFileRecord& rec)
{
    return gApp.pCloudFileSys && gApp.pCloudFileSys->KnowsFile(rec);
}

QSavingFilesThread::StreamedReader CloudReader(const FoundFileRecord& rec)
{
    return [&rec](const QSavingFilesThread::StreamedTake& take) {
        if (gApp.pCloudFileSys)
            gApp.pCloudFileSys->ReadFileData(rec, take);
        return true;
    };
}

} // namespace

uint8_t QSavingFilesThread::SaveCloudItem(FoundFileRecord& rec, uint8_t /*parentDeleted*/)
{
    // A file of no listed stream cannot be read: not saved, stays checked.
    if (gApp.bStopSaving || !CloudHolds(rec))
        return 0;
    return SaveStreamedItem(rec, kCloudHashReader, CloudReader(rec));
}

uint32_t QSavingFilesThread::HashCloudFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (!CloudHolds(rec))
        return 0;
    return HashStreamedFile(rec, askOnStop, CloudReader(rec));
}
