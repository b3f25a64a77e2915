#include "recovery/foundlist/OpticalRecords.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"

#include <QCoreApplication>
#include <QSet>
#include <cstdlib>
#include <cstring>
#include <mutex>

uint32_t nOpticalSessionId = 1;
uint32_t nOpticalTrackId = 100;
uint32_t nOpticalFolderId = 200;

void ResetOpticalRunningIds()
{
    nOpticalSessionId = 1;
    nOpticalTrackId = 100;
    nOpticalFolderId = 200;
}

OpticalDiscDescription& CurrentOpticalDisc()
{
    static OpticalDiscDescription disc;
    return disc;
}

QString OpticalDiscName(const OpticalDiscDescription& disc)
{
    QString name = disc.driveName + QLatin1Char(' ') + QCoreApplication::translate("ScanResultPageWdgt", "Drive");
    const QString label = (!disc.mediumPresent || disc.blankMedium)
                              ? QCoreApplication::translate("ScanResultPageWdgt", "Blank Media")
                              : disc.volumeLabel.trimmed();
    if (!label.isEmpty())
        name += QLatin1Char('-') + label;
    return name;
}

QString OpticalItemIconPath(const FoundFileRecord& rec)
{
    const uint32_t id = rec.dwOwnId;
    if (id == 0)
        return QString();
    if (id < 100)
        return QStringLiteral(":/images/CDDVD/session.png");
    if (id < 200)
        return QStringLiteral(":/images/CDDVD/track.png");
    if (id < 500) {
        switch (OpticalFsKind(OpticalKindOf(rec))) {
        case OpticalFsKind::Boot: return QStringLiteral(":/images/CDDVD/boot.png");
        case OpticalFsKind::Iso9660: return QStringLiteral(":/images/CDDVD/iso.png");
        case OpticalFsKind::Joliet: return QStringLiteral(":/images/CDDVD/jol.png");
        case OpticalFsKind::Udf: return QStringLiteral(":/images/CDDVD/udf.png");
        case OpticalFsKind::Hfs: return QStringLiteral(":/images/CDDVD/hfs.png");
        // The disc reader's Rock Ridge view of an ISO 9660 volume (kind 6).
        default: return OpticalKindOf(rec) == 6 ? QStringLiteral(":/images/CDDVD/iso.png") : QString();
        }
    }
    if (rec.bAttributes & 0xC0)
        return QStringLiteral(":/images/CDDVD/audiotrack.png");
    if (rec.bFlags & kFoundDeleted)
        return QStringLiteral(":/images/Resources/img_FolderDeleted.png");
    return QStringLiteral(":/images/Resources/img_Folder.png");
}

QString OpticalNameText(const char16_t* name)
{
    if (!name)
        return QString();
    int n = 0;
    while (n < 255 && name[n] != 0)
        ++n;
    return QString::fromUtf16(name, n);
}

namespace {

void EnterInTablesLocked(FoundFileRecord* rec)
{
    FoundIndex& index = found_list_detail::Index();
    index.EnterById(rec);
    index.ListUnder(rec->dwParentId, rec);
    index.SetParent(rec, rec->dwParentId);
}

char16_t* NameCopy(const QString& name)
{
    auto* copy = static_cast<char16_t*>(calloc(size_t(name.size()) + 1, sizeof(char16_t)));
    if (copy && !name.isEmpty())
        memcpy(copy, name.utf16(), size_t(name.size()) * sizeof(char16_t));
    return copy;
}

} // namespace

FoundFileRecord* MakeOpticalDriveRoot(const QString& name)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    FoundFileRecord* root = found_list_detail::MakeRootLocked(1, 0, 0, &name);
    if (!root)
        return nullptr;
    root->bFlags |= kFoundBySignature;
    root->bCheckClassic = kCheckChecked;
    EnterInTablesLocked(root);
    return root;
}

FoundFileRecord* AppendOpticalRecord(const FoundFileRecord& rec, const QString& name)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    FoundFileRecord* copy = found_list_detail::LinkCopyLocked(rec, name, false);
    if (!copy)
        return nullptr;
    EnterInTablesLocked(copy);
    return copy;
}

FoundFileRecord* RefillOpticalRoot(const QString& name)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    FoundFileRecord* root = gApp.pFoundRoot;
    if (!root)
        return nullptr;
    // The root leads the whole list: its next link stays, or every entry of
    // the disc filed so far would be cut off.
    char16_t* old = root->pName;
    root->pName = NameCopy(name);
    free(old);
    root->bAttributes = kFoundAttrFolder;
    const bool idsChange = root->dwOwnId != 1 || root->dwParentId != 0;
    if (idsChange) {
        // Keep the tables in step with the ids.
        found_list_detail::Index().EraseById(root);
        found_list_detail::Index().Unlist(root->dwParentId, root);
    }
    root->dwOwnId = 1;
    root->dwParentId = 0;
    if (idsChange)
        EnterInTablesLocked(root);
    root->bFlags |= kFoundBySignature;
    root->bCheckClassic = kCheckUnchecked;
    root->bFileSystemCode = 0;
    return root;
}

int RelinkHfsPassEntries(uint32_t folderId)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    FoundFileRecord* fifth = gApp.pFoundRoot;
    for (int i = 0; i < 4 && fifth; ++i)
        fifth = NextFoundRecord(fifth);
    if (!fifth)
        return 0;
    QSet<uint32_t> ownIds;
    for (FoundFileRecord* rec = fifth; rec; rec = NextFoundRecord(rec))
        ownIds.insert(rec->dwOwnId);
    int moved = 0;
    for (FoundFileRecord* rec = fifth; rec; rec = NextFoundRecord(rec)) {
        if (OpticalKindOf(*rec) != uint8_t(OpticalFsKind::HfsPass))
            continue;
        const uint32_t oldParent = rec->dwParentId;
        if (oldParent <= 199 || ownIds.contains(oldParent) || oldParent == folderId)
            continue;
        // The record moves with its table entries: the right-hand views and
        // the saving walk find children through the folder listings and the
        // parent ids, not through the tree.
        FoundIndex& index = found_list_detail::Index();
        index.Unlist(oldParent, rec);
        rec->dwParentId = folderId;
        index.ListUnder(folderId, rec);
        index.SetParent(rec, folderId);
        ++moved;
    }
    return moved;
}
