#include "recovery/preview/FoundFileData.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"

namespace preview {

DataOutcome ReadFoundFileData(const FoundFileRecord& rec, const DataConsumer& consume,
                              const std::atomic<bool>* stop)
{
    bool stopped = false;
    const DataConsumer feed = [&](const char* data, size_t size) {
        if ((stop && stop->load()) || !consume(data, size)) {
            stopped = true;
            return false;
        }
        return true;
    };
    bool read = false;
    bool complete = true;
    switch (FoundFsCode(rec.bFileSystemCode)) {
    case FoundFsCode::Fat:
        if (!gApp.pFatFileSys)
            return DataOutcome::Unreadable;
        read = gApp.pFatFileSys->ReadFileForHash(FoundListIntake::FromRecord(rec), feed);
        break;
    case FoundFsCode::ExFat:
        if (!gApp.pExFatFileSys)
            return DataOutcome::Unreadable;
        read = gApp.pExFatFileSys->HashFileData(FoundListIntake::FromRecord(rec), feed);
        break;
    case FoundFsCode::Ntfs:
        if (!gApp.pNtfsFileSys)
            return DataOutcome::Unreadable;
        read = gApp.pNtfsFileSys->ReadFileData(rec.dwOwnId, feed, &complete);
        break;
    default:
        return DataOutcome::NotSupported;
    }
    if (stopped)
        return DataOutcome::Stopped;
    if (!read)
        return DataOutcome::Unreadable;
    return complete ? DataOutcome::Complete : DataOutcome::Incomplete;
}

} // namespace preview
