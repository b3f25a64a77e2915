#include "recovery/foundlist/CheckStateRules.h"

namespace CheckRules {

namespace {

bool Counts(uint8_t code)
{
    return code == kCheckChecked || code == kCheckPartly;
}

} // namespace

uint8_t* CheckByte(FoundFileRecord& rec, uint32_t list)
{
    switch (list) {
    case 1: return &rec.bCheckClassic;
    case 2: return &rec.bCheckFileList;
    case 3: return &rec.bCheckDeleted;
    case 4: return &rec.bCheckTagList;
    default: return nullptr;
    }
}

uint8_t CheckCode(const FoundFileRecord& rec, uint32_t list)
{
    const uint8_t* byte = CheckByte(const_cast<FoundFileRecord&>(rec), list);
    return byte ? *byte : 0;
}

bool InList(const FoundFileRecord& rec, uint32_t list)
{
    switch (list) {
    case 1:
    case 2: return true;
    case 3: return rec.bInDeletedList != 0;
    case 4: return rec.bInTagList != 0;
    default: return false;
    }
}

uint32_t HoldingFolder(const FoundFileRecord& rec, uint32_t list)
{
    if (!ValidList(list)) return 0;
    return list == 2 ? rec.dwTypeFolderId : rec.dwParentId;
}

bool BelongsUnder(const FoundFileRecord& rec, uint32_t list, uint32_t folderId, uint8_t folderFs,
                  const SourceFamily& family)
{
    if (!ValidList(list)) return false;
    if (list == 2) return true;
    return InList(rec, list) && MatchesFolderItem(rec.bFileSystemCode, folderId, folderFs, family);
}

void ApplyCode(FoundFileRecord& rec, uint8_t code, uint32_t list, MarkedTotals& totals)
{
    uint8_t* byte = CheckByte(rec, list);
    if (!byte || code < kCheckChecked || code > kCheckUnchecked) return;
    const uint8_t old = *byte;
    *byte = code;
    if (rec.bAttributes & kFoundAttrFolder) return;

    const uint64_t size = rec.nSize > 0 ? uint64_t(rec.nSize) : 0;
    if (!Counts(old) && Counts(code)) {
        totals.bytes += size;
        ++totals.files;
    } else if (Counts(old) && !Counts(code)) {
        totals.bytes -= size < totals.bytes ? size : totals.bytes;
        if (totals.files > 0) --totals.files;
    }
    if (Counts(code))
        rec.bMarkedIn = uint8_t(list);
    else if (rec.bMarkedIn == list)
        rec.bMarkedIn = 0;

    if (code == kCheckPartly) return;
    const uint8_t flag = code == kCheckChecked ? 1 : 0;
    if (list == 1) rec.bCheckedInClassic = flag;
    if (list == 2) rec.bCheckedInFileList = flag;
}

uint8_t CodeOfState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked: return kCheckChecked;
    case Qt::PartiallyChecked: return kCheckPartly;
    default: return kCheckUnchecked;
    }
}

Qt::CheckState StateOfCode(uint8_t code)
{
    switch (code) {
    case kCheckChecked: return Qt::Checked;
    case kCheckPartly: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
    }
}

int NumberOfState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

bool BoxChanged(Qt::CheckState box, int storedNumber)
{
    return (box == Qt::Checked && storedNumber != 1) || (box == Qt::Unchecked && storedNumber != 0);
}

} // namespace CheckRules
