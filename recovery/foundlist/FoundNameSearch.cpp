#include "recovery/foundlist/FoundNameSearch.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"

#include <QStringView>
#include <mutex>

bool IsSearchCandidate(uint32_t key, const FoundFileRecord& rec, uint32_t listMode)
{
    switch (listMode) {
    case 1:
        return !(rec.dwOwnId == 0 && rec.dwParentId == 0) && key == rec.dwParentId;
    case 2:
        return !(rec.dwOwnId == 0 && rec.dwTypeFolderId == 0) && key == rec.dwTypeFolderId;
    case 3:
        return rec.bInDeletedList != 0 && key == rec.dwParentId;
    case 4:
        return rec.bInTagList != 0 && key == rec.dwParentId;
    default:
        return false;
    }
}

bool SearchNameMatches(const FoundFileRecord& rec, const QString& text)
{
    if (!rec.pName || text.isEmpty())
        return false;
    char16_t units[kSearchNameLength];
    const int length = CopyFoundRecordName(rec, units, kSearchNameLength);
    const QStringView name(units, length);
    return name.indexOf(QStringView(text), 0, Qt::CaseInsensitive) >= 0;
}

NameSearchHit FindRecordByName(const QString& text, uint32_t position, uint32_t listMode)
{
    NameSearchHit hit;
    if (text.isEmpty())
        return hit;
    // A scan may still file records on its worker; the walk reads the table
    // under the found list's lock and lets no events run meanwhile.
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    const FoundIndex& index = found_list_detail::Index();
    if (position >= index.ListingCount())
        return hit;
    uint32_t skip = position;
    index.ForEachListing([&](uint32_t key, const FoundFileRecord* rec) {
        if (skip) {
            --skip;
            return true;
        }
        ++hit.visited;
        if (!IsSearchCandidate(key, *rec, listMode) || !SearchNameMatches(*rec, text))
            return true;
        hit.found = true;
        hit.ownId = rec->dwOwnId;
        hit.parentId = rec->dwParentId;
        hit.typeFolderId = rec->dwTypeFolderId;
        hit.attributes = rec->bAttributes;
        hit.fileSystemCode = rec->bFileSystemCode;
        return false;
    });
    return hit;
}
