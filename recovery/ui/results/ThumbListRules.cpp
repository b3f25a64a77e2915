#include "recovery/ui/results/ThumbListRules.h"

namespace ThumbList {

bool IsListed(const FoundFileRecord& rec, uint32_t listMode, const ListedFolder& folder, const SourceFamily& family)
{
    const auto matches = [&] { return MatchesFolderItem(rec.bFileSystemCode, folder.id, folder.fsCode, family); };
    switch (listMode) {
    case 1:
        return rec.dwParentId != 0 && matches();
    case 2:
        // The top item lists the categories, a category its extension
        // folders, an extension folder its files.
        return rec.dwTypeFolderId != 0 && folder.typeLevel <= 2 && rec.bTypeTreeLevel == folder.typeLevel + 1;
    case 3:
        return rec.bInDeletedList != 0 && rec.dwParentId != 0 && matches();
    case 4:
        return rec.bInTagList != 0 && rec.dwParentId != 0 && matches();
    default:
        return false;
    }
}

uint8_t CheckCodeOf(const FoundFileRecord& rec, uint32_t listMode)
{
    switch (listMode) {
    case 1: return rec.bCheckClassic;
    case 2: return rec.bCheckFileList;
    case 3: return rec.bCheckDeleted;
    case 4: return rec.bCheckTagList;
    default: return 0;
    }
}

uint32_t FillStep(uint32_t n)
{
    return n >= 1024 ? 512 : n >= 512 ? 256 : 128;
}

bool IsProgressPoint(uint32_t kept, uint32_t position, uint32_t step)
{
    return position <= 10 || (step != 0 && kept % step == 0);
}

QString TypeText(const QString& name, bool folder)
{
    if (folder)
        return QString();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toUpper();
}

QString ListedName(const FoundFileRecord& rec)
{
    return FoundRecordName(rec, 255);
}

} // namespace ThumbList
