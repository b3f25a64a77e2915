// The walk over the checked records and the dispatch to the item savers.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"

uint8_t QSavingFilesThread::SaveCheckedItems(FoundFileRecord*, uint64_t, uint32_t, const QString&, uint8_t)
{
    return 0;
}

std::vector<FoundFileRecord*> QSavingFilesThread::CollectCheckedChildren(uint32_t, uint8_t, uint8_t)
{
    return {};
}

bool QSavingFilesThread::SaveItem(const std::vector<FoundFileRecord*>&, uint8_t)
{
    return true;
}

void QSavingFilesThread::UncheckAllAfterSave() {}

uint8_t QSavingFilesThread::DispatchItem(FoundFileRecord& rec, uint8_t parentDeleted)
{
    switch (bySourceFamily) {
    case savefamily::kFat:
        return SaveFatItem(rec, parentDeleted);
    case savefamily::kExFat:
        return SaveExFatItem(rec, parentDeleted);
    case savefamily::kNtfs:
        return SaveNtfsItem(rec, parentDeleted);
    default:
        return 0;
    }
}
