/*
 * Files saved or carved records into the found list and keeps the folder ids of the file-type view
 * in step with it. BuildFileTypeTree corrects a record's parent id for its file system, then hands
 * folders to ResultSink and files to AppendFoundFile; type folders of a signature source branch
 * off to AddSignatureFolderItem, which sees to the category folder first. AppendTypeFolderRecord
 * bypasses the sink and links its record itself. Code here that touches the list's links or the
 * index directly holds gApp.mtxFoundList, while calls into the sink are made without it.
 */
#include "recovery/foundlist/SignatureFolders.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Category codes 1-8 in the order of their folder ids (Photos ... Others).
constexpr uint8_t kCodeOfIdOffset[8] = {1, 2, 3, 4, 7, 5, 6, 8};

// The visitor asks for more until it meets a folder, so the first folder visited wins and files
// that share the id are passed over. Null when the id has no folder.
FoundFileRecord* NewestFolderWithId(uint32_t ownId)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    FoundFileRecord* folder = nullptr;
    found_list_detail::Index().ForEachWithId(ownId, [&](FoundFileRecord* r) {
        if (r->bAttributes & kFoundAttrFolder)
            folder = r;
        return folder == nullptr;
    });
    return folder;
}

// Appends a folder whose parent the tree does not show: it stays in the found
// list and its tables, without an item.
FoundFileRecord* AppendUnshownFolder(const FoundFileRecord& rec, const QString& name)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    // Linking and the index entries below happen under one lock, so a thread that takes the mutex
    // never finds the folder in the list but absent from the tables.
    FoundFileRecord* copy = found_list_detail::LinkCopyLocked(rec, name, false);
    if (!copy)
        return nullptr;
    gApp.nFoundFolders.fetch_add(1, std::memory_order_relaxed);
    FoundIndex& index = found_list_detail::Index();
    index.EnterById(copy);
    index.ListUnder(copy->dwParentId, copy);
    index.SetParent(copy, copy->dwParentId);
    return copy;
}

// Takes the mutex itself, and a std::mutex is not recursive, so a caller must not already hold it.
bool FoundListEmpty()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return gApp.pFoundLast == nullptr;
}

} // namespace

uint32_t SignatureCategoryId(uint8_t categoryCode)
{
    // Ids and codes run in different orders, hence the search: code 7 sits at offset 4 and gives
    // 0x801E7D4D, code 5 at offset 5 gives 0x801E7D4E.
    for (uint32_t i = 0; i < 8; ++i)
        if (kCodeOfIdOffset[i] == categoryCode)
            return kSignatureCategoryPhotos + i;
    return 0;
}

uint8_t SignatureCategoryCode(uint32_t categoryId)
{
    // The range test keeps the table index within 0 to 7; 0x801E7D50 is the last id and reads
    // entry 7.
    if (categoryId < kSignatureCategoryPhotos || categoryId > kSignatureCategoryOthers)
        return 0;
    return kCodeOfIdOffset[categoryId - kSignatureCategoryPhotos];
}

uint8_t CategoryCodeOfTypeCategory(uint32_t typeCategoryId)
{
    constexpr uint32_t kTypePhotos = 0x800F3B09;
    if (typeCategoryId < kTypePhotos || typeCategoryId > kTypePhotos + 7)
        return 8;
    // The type view orders its ids like the signature categories, so the same table serves:
    // 0x800F3B0E is offset 5 and gives code 5.
    return kCodeOfIdOffset[typeCategoryId - kTypePhotos];
}

QString SignatureCategoryName(uint8_t categoryCode)
{
    // Ordered by category code, not by folder id, so kCodeOfIdOffset must not be applied here;
    // codes start at 1, hence the index minus one.
    static const char* const kNames[] = {"Photos", "Audio", "Video", "Document", "Archive", "Application", "Text",
                                         "Others"};
    if (categoryCode < 1 || categoryCode > 8)
        return QString();
    return QCoreApplication::translate("ScanResultPageWdgt", kNames[categoryCode - 1]);
}

FoundFileRecord* AddSignatureCategoryItem(uint8_t categoryCode, uint32_t categoryId)
{
    // Makes repeated calls harmless: every type folder asks for its category, and after the first
    // filing the stored folder is returned.
    if (FoundFileRecord* existing = NewestFolderWithId(categoryId))
        return existing;
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.dwOwnId = categoryId;
    rec.dwParentId = kRootIdFatExFatExt;
    rec.bCategoryCode = categoryCode;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    rec.bParentResolved = 1;
    return ResultSink::Instance().InsertFoundRecord(&rec, SignatureCategoryName(categoryCode));
}

FoundFileRecord* AddSignatureFolderItem(FoundFileRecord* rec, const QString& name)
{
    if (!rec)
        return nullptr;
    rec->bCheckClassic = kCheckUnchecked;
    if (!(rec->bAttributes & kFoundAttrFolder))
        return nullptr;
    // A folder directly below the root needs no category folder and keeps the category code it
    // came with.
    if (rec->dwParentId != kRootIdFatExFatExt) {
        uint32_t categoryId = rec->dwParentId;
        // Parent 0x801E7D4E yields code 5 and stays the parent. Parent 700 yields 0, so the folder
        // goes below Others (0x801E7D50) while its own bCategoryCode is left as it was.
        const uint8_t code = SignatureCategoryCode(categoryId);
        if (code)
            rec->bCategoryCode = code;
        else
            categoryId = kSignatureCategoryOthers;
        // Has to precede the filing of the type folder, because the intake refuses a folder whose
        // parent is not shown.
        if (!AddSignatureCategoryItem(SignatureCategoryCode(categoryId), categoryId))
            return nullptr;
        rec->dwParentId = categoryId;
    }
    // Labels longer than the tree shows are left empty.
    return ResultSink::Instance().InsertFoundRecord(rec, name.size() < 254 ? name : QString());
}

FoundFileRecord* BuildFileTypeTree(FoundFileRecord* rec, QString name, ScannerCode code, bool signatureSource)
{
    // Tested before rec is touched, so a record refused here keeps its parent id and check byte.
    if (!rec || gApp.bStopScan.load() || FoundListEmpty())
        return nullptr;
    rec->bCheckClassic = kCheckUnchecked;
    const bool folder = rec->bAttributes & kFoundAttrFolder;
    // Leaves before the switch, so the parent corrections per file system do not apply to these
    // folders. Files of a signature source carry on below.
    if (signatureSource && folder && rec->bCategoryCode >= 1 && rec->bCategoryCode <= 8)
        return AddSignatureFolderItem(rec, name.left(255));

    bool counted = true;
    switch (code) {
    case ScannerCode::Ntfs:
        if (rec->dwOwnId == 0) {
            if (folder)
                return nullptr;
            counted = false;
        }
        if (rec->dwParentId == 0 || rec->dwParentId == 1)
            rec->dwParentId = kRootIdNtfsBtrfs;
        break;
    case ScannerCode::Ext:
        if (rec->dwParentId == 2)
            rec->dwParentId = kRootIdFatExFatExt;
        break;
    case ScannerCode::HfsPlus:
        if (rec->dwParentId == 0 || rec->dwParentId == 1 || rec->dwParentId == 5)
            rec->dwParentId = kRootIdHfsApfsCloud;
        break;
    case ScannerCode::Fat:
    case ScannerCode::ExFat:
        // Only the first entry can get a placeholder. With parent 37, a folder "Folder 37" with
        // own id 37 is filed below the root, so that the record itself then finds its parent
        // shown.
        if (rec->dwParentId == 0) {
            rec->dwParentId = kRootIdFatExFatExt;
        } else if (gApp.nFoundEntries.load() == 0 && rec->dwParentId != kRootIdFatExFatExt) {
            FoundFileRecord holder{};
            holder.qwFirstUnit = 1;
            holder.dwParentId = kRootIdFatExFatExt;
            holder.dwOwnId = rec->dwParentId;
            holder.bAttributes = kFoundAttrFolder;
            holder.bFileSystemCode = uint8_t(code);
            holder.bParentResolved = 1;
            const QString label =
                QCoreApplication::translate("ScanResultPageWdgt", "Folder") + QLatin1Char(' ') + QString::number(rec->dwParentId);
            ResultSink::Instance().InsertFoundRecord(&holder, label);
        }
        break;
    default:
        break;
    }
    name.truncate(255);
    if (name.isEmpty())
        name = QString::number(rec->dwOwnId);

    if (folder) {
        // A null answer has two causes. The stop byte is read again to tell them apart: after a
        // stop nothing more is filed, otherwise the folder is kept without an item.
        if (FoundFileRecord* filed = ResultSink::Instance().InsertFoundRecord(rec, name))
            return filed;
        return gApp.bStopScan.load() ? nullptr : AppendUnshownFolder(*rec, name);
    }
    FoundFileRecord* stored = AppendFoundFile(*rec, name, true);
    // The append has already counted the file, so an NTFS file with own id 0 is taken out of the
    // totals afterwards.
    if (stored && !counted) {
        gApp.nFoundEntries.fetch_sub(1);
        gApp.nFoundFiles.fetch_sub(1);
        if (stored->nSize > 0)
            gApp.nFoundBytes.fetch_sub(uint64_t(stored->nSize));
    }
    return stored;
}

FoundFileRecord* AppendTypeFolderRecord(const FoundFileRecord& tmpl, const QString& name)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    if (!gApp.pFoundLast)
        return nullptr;
    auto* copy = static_cast<FoundFileRecord*>(calloc(1, sizeof(FoundFileRecord)));
    FoundIndex& index = found_list_detail::Index();
    // The index entry is reserved while the copy is still unlinked, so on failure freeing the
    // block is all the cleanup needed.
    if (!copy || !index.Add(copy, false)) {
        free(copy);
        return nullptr;
    }
    memcpy(copy, &tmpl, sizeof(FoundFileRecord));
    // The template's link and item pointers came along with the memcpy and must not survive in the
    // copy.
    copy->pNext = nullptr;
    copy->pTreeItem = nullptr;
    // One extra zeroed unit ends the text. If this allocation fails the folder is still filed,
    // with a null name.
    copy->pName = static_cast<char16_t*>(calloc(size_t(name.size()) + 1, sizeof(char16_t)));
    if (copy->pName && !name.isEmpty())
        memcpy(copy->pName, name.utf16(), size_t(name.size()) * sizeof(char16_t));
    // Linked behind the tail like every record (the list owns and frees it),
    // but kept out of the intake's numbered batches: the page that makes it
    // has its item already, and the scanner's records keep their numbers.
    __atomic_store_n(reinterpret_cast<FoundFileRecord**>(gApp.pFoundLast), copy, __ATOMIC_RELEASE);
    // The store above writes through the old tail's own address, which requires pNext to stay the
    // first member of FoundFileRecord. The tail moves only once the filled record is linked.
    gApp.pFoundLast = copy;
    index.EnterById(copy);
    // Listed by dwTypeFolderId, unlike AppendUnshownFolder, which uses dwParentId.
    index.ListUnder(copy->dwTypeFolderId, copy);
    index.SetParent(copy, copy->dwTypeFolderId);
    return copy;
}
