#include "recovery/foundlist/ResultListMarks.h"

#include "recovery/app/GlobalApp.h"

#include <algorithm>
#include <mutex>

namespace {

bool IsFolder(const FoundFileRecord& rec)
{
    return (rec.bAttributes & kFoundAttrFolder) != 0;
}

} // namespace

FoundFileRecord* ParentFolderOf(const FoundFileRecord& child)
{
    if (child.dwParentId == child.dwOwnId)
        return nullptr;
    FoundFileRecord* other = nullptr;
    for (FoundFileRecord* r : RecordsWithId(child.dwParentId)) {
        if (!r || !IsFolder(*r))
            continue;
        if (r->bFileSystemCode == child.bFileSystemCode)
            return r;
        if (!other)
            other = r;
    }
    return other;
}

uint8_t& ListFlagOf(FoundFileRecord& rec, MarkedList list)
{
    return list == MarkedList::Deleted ? rec.bInDeletedList : rec.bInTagList;
}

uint8_t& ListCheckOf(FoundFileRecord& rec, MarkedList list)
{
    return list == MarkedList::Deleted ? rec.bCheckDeleted : rec.bCheckTagList;
}

bool CountsAsDeleted(const FoundFileRecord& rec)
{
    return (rec.bFlags & (kFoundDeleted | kFoundBySignature)) != 0;
}

ListMarkTotals MarkListRecords(MarkedList list, const std::function<bool(const FoundFileRecord&)>& selected,
                               const std::function<void()>& beforeFirst,
                               const std::function<void(int, int)>& progress)
{
    ListMarkTotals totals;
    gApp.hashDeletedParents.clear();
    const QList<uint32_t> ids = DistinctOwnIds();
    bool first = true;
    for (int i = 0; i < ids.size(); ++i) {
        bool progressShown = false;
        for (FoundFileRecord* r : RecordsWithId(ids[i])) {
            if (!r || IsFolder(*r) || !selected(*r))
                continue;
            if (first) {
                first = false;
                if (beforeFirst)
                    beforeFirst();
            }
            if (!progressShown && (i < 20 || i % 50 == 0) && progress) {
                progressShown = true;
                progress(i, ids.size());
            }
            // The accepted record itself, counted once.
            ListCheckOf(*r, list) = kCheckChecked;
            ListFlagOf(*r, list) = 1;
            ++totals.files;
            if (r->nSize > 0)
                totals.bytes += uint64_t(r->nSize);
            gApp.hashMarkedIds.insert(r->dwOwnId, r->dwOwnId);
            // The folders that hold it.
            for (FoundFileRecord* p : RecordsWithId(r->dwParentId)) {
                if (!p || !IsFolder(*p) || p->bFileSystemCode != r->bFileSystemCode)
                    continue;
                ListCheckOf(*p, list) = kCheckChecked;
                ListFlagOf(*p, list) = 1;
                gApp.hashDeletedParents.insert(r->dwParentId, p->bFileSystemCode);
                gApp.hashMarkedIds.insert(r->dwParentId, r->dwParentId);
            }
        }
    }
    return totals;
}

void ResetListMarks(MarkedList list, const QList<uint32_t>& markedFolderIds)
{
    auto reset = [list](uint32_t id) {
        for (FoundFileRecord* r : RecordsWithId(id)) {
            if (!r)
                continue;
            if (ListFlagOf(*r, list)) {
                ListCheckOf(*r, list) = kCheckUnchecked;
                // The marked counters of other lists keep their claim.
                if (r->bMarkedIn == uint8_t(list))
                    r->bMarkedIn = 0;
            }
            ListFlagOf(*r, list) = 0;
        }
    };
    for (uint32_t id : markedFolderIds)
        reset(id);
    for (auto it = gApp.hashMarkedIds.constBegin(); it != gApp.hashMarkedIds.constEnd(); ++it)
        reset(it.key());
    gApp.hashMarkedIds.clear();
}

QSet<const FoundFileRecord*> FoldersLeadingToMarks()
{
    QSet<const FoundFileRecord*> leading;
    for (auto it = gApp.hashDeletedParents.constBegin(); it != gApp.hashDeletedParents.constEnd(); ++it) {
        const FoundFileRecord* folder = nullptr;
        for (FoundFileRecord* r : RecordsWithId(it.key()))
            if (r && IsFolder(*r) && r->bFileSystemCode == uint8_t(it.value())) {
                folder = r;
                break;
            }
        // Up to the top, or to a folder already taken (which has its
        // ancestors already, or closes a loop of a damaged structure).
        while (folder && !leading.contains(folder)) {
            leading.insert(folder);
            folder = ParentFolderOf(*folder);
        }
    }
    return leading;
}

bool SetListMarkOnRecord(MarkedList list, uint32_t ownId, uint8_t flag, uint8_t attribute, uint32_t fsCode,
                         const SourceFamily& family)
{
    const uint32_t key = GetDirRecordOfItem(ownId, attribute, uint8_t(fsCode), family);
    for (FoundFileRecord* r : RecordsInFolder(key))
        if (r && r->dwOwnId == ownId && r->bFileSystemCode == uint8_t(fsCode & 0xFF)) {
            ListFlagOf(*r, list) = flag;
            return true;
        }
    return false;
}

int TagRecordsOfItem(uint32_t ownId, uint32_t fsCode, uint8_t tag, uint32_t listMode)
{
    int tagged = 0;
    for (FoundFileRecord* r : RecordsWithId(ownId)) {
        if (!r || IsFolder(*r))
            continue;
        const bool sameFs = r->bFileSystemCode == uint8_t(fsCode);
        bool take = false;
        switch (listMode) {
        case 1: take = sameFs; break;
        case 2: take = true; break;
        case 3: take = sameFs && r->bInDeletedList; break;
        case 4: take = sameFs && r->bInTagList; break;
        default: break;
        }
        if (take) {
            r->bTagNumber = tag;
            ++tagged;
        }
    }
    return tagged;
}

QVector<FoundFileRecord*> ListedRecordsOfFolder(MarkedList list, uint32_t folderId, uint32_t fsCode,
                                                const SourceFamily& family)
{
    QVector<FoundFileRecord*> out;
    QSet<const FoundFileRecord*> seen;
    for (FoundFileRecord* r : RecordsInFolder(folderId)) {
        if (!r || !ListFlagOf(*r, list) || r->dwParentId != folderId)
            continue;
        if (!MatchesFolderItem(r->bFileSystemCode, folderId, uint8_t(fsCode), family) || seen.contains(r))
            continue;
        seen.insert(r);
        out.append(r);
    }
    std::reverse(out.begin(), out.end()); // the tables give the newest first
    return out;
}
