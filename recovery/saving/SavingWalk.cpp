// The walk over the checked records and the dispatch to the item savers.
//
// The walk never changes the process's current directory: it keeps the
// absolute folder being filled in strCurrentFolder. Folder names come from
// the found records, so they are made safe first (DestinationNames.h) and
// every folder is checked to lie inside the destination before anything is
// written into it; a name that is taken in the destination by a link or by
// anything but a folder is never entered.
#include "recovery/saving/QSavingFilesThread.h"

#include "platform/BlockIo.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/saving/DestinationNames.h"
#include "recovery/saving/SavedFileOutput.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/FoundList.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Bits of a record's flags that ask for a folder update after its saving.
constexpr uint8_t kFolderUpdateBits = 0xC0;
constexpr int kMaxAlternativeNames = 1000;
constexpr int kUncheckProgressEvery = 4096;

bool IsFolder(const FoundFileRecord& rec)
{
    return rec.bAttributes & kFoundAttrFolder;
}

char16_t* CopyName(const QString& name)
{
    auto* copy = static_cast<char16_t*>(std::calloc(size_t(name.size()) + 1, sizeof(char16_t)));
    if (copy && !name.isEmpty())
        std::memcpy(copy, name.utf16(), size_t(name.size()) * sizeof(char16_t));
    return copy;
}

} // namespace

// ---- folders of the destination ---------------------------------------

QString QSavingFilesThread::EnterDestinationFolder(const QString& parent, const QString& name)
{
    QString base = parent;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    for (int n = 0; n <= kMaxAlternativeNames; ++n) {
        const QString candidate = n == 0 ? name : CutToUtf8Bytes(name, kMaxDestinationNameBytes - 8) +
                                                      QStringLiteral("-%1").arg(n);
        const QString path = base + candidate;
        platform::PathEntry entry = platform::LookAtPathEntry(path);
        if (entry == platform::PathEntry::None) {
            // mkdir does not follow a link that appears meanwhile: it fails,
            // and the next look sees what took the name. A folder made here
            // is a folder: no second look.
            if (QDir().mkdir(path)) {
                entry = platform::PathEntry::Folder;
            } else {
                entry = platform::LookAtPathEntry(path);
                if (entry == platform::PathEntry::None)
                    return QString(); // the destination refuses folders here
            }
        }
        if (entry != platform::PathEntry::Folder)
            continue; // a link or not a folder: never entered, try the next name
        if (!SavedFileOutput::FolderInside(strDestPath, path))
            return QString();
        // The files saved into it ask the same question (CurrentFolderInside):
        // it has just been answered.
        strCheckedRoot = strDestPath;
        strCheckedFolder = path + QLatin1Char('/');
        bCheckedInside = true;
        return strCheckedFolder;
    }
    return QString();
}

void QSavingFilesThread::PushArchiveFolder(const QString& name)
{
    auto* node = static_cast<SavePathNode*>(std::calloc(1, sizeof(SavePathNode)));
    if (!node)
        return;
    node->pName = CopyName(name);
    node->pPrev = pPathTail;
    if (pPathTail)
        pPathTail->pNext = node;
    else
        pPathHead = node;
    pPathTail = node;
}

void QSavingFilesThread::PopArchiveFolder()
{
    SavePathNode* node = pPathTail;
    if (!node)
        return;
    pPathTail = node->pPrev;
    if (pPathTail)
        pPathTail->pNext = nullptr;
    else
        pPathHead = nullptr;
    std::free(node->pName);
    std::free(node);
}

void QSavingFilesThread::FreeArchivePath()
{
    while (pPathTail)
        PopArchiveFolder();
}

// ---- tree updates ----------------------------------------------------------

bool QSavingFilesThread::IsCheckedTreeId(uint32_t id) const
{
    const auto it = gApp.setCheckedTreeIds.constFind(id);
    return it != gApp.setCheckedTreeIds.constEnd() && it.value() == id;
}

void QSavingFilesThread::SendListUpdate(const QString& name, uint32_t id, uint64_t callerValue, int state)
{
    if (ClosingDown())
        return;
    SaveTreeUpdate entry;
    entry.name = name;
    entry.ownId = id;
    entry.callerValue = callerValue;
    emit CheckUncheckListAfterSave(entry, state);
}

void QSavingFilesThread::SendDirUpdate(uint32_t folderId, int entering, uint8_t fsCode)
{
    if (ClosingDown())
        return;
    emit CheckUncheckDirAfterSave(ulong(folderId), entering, uchar(fsCode));
}

// ---- the walk ------------------------------------------------------------

uint8_t QSavingFilesThread::SaveCheckedItems(FoundFileRecord* folder, uint64_t callerValue, uint32_t folderId,
                                             const QString& folderName, uint8_t parentDeleted)
{
    const bool singleArchive = bCreateZip && bZipSingleFile;
    const bool top = gApp.bSaveTopLevel != 0;
    const uint8_t folderFs = folder ? folder->bFileSystemCode : 0;
    // The destination form of the name; the top call names the destination itself.
    const QString safeName = top ? folderName : SafeDestinationName(folderName);

    if (singleArchive)
        PushArchiveFolder(safeName);
    const std::vector<FoundFileRecord*> children = CollectCheckedChildren(folderId, bSelectionIsAll, folderFs);

    const QString parentFolder = strCurrentFolder;
    if (!singleArchive) {
        QString entered;
        if (top) {
            QString rootName = tr("#Root");
            if (!SavedFileOutput::IsPlainName(rootName))
                rootName = QStringLiteral("#Root");
            entered = EnterDestinationFolder(strDestPath, rootName);
            if (!entered.isEmpty()) {
                strRootFolderPath = entered.left(entered.size() - 1);
                gApp.bSaveTopLevel = 0;
            }
        } else {
            entered = EnterDestinationFolder(parentFolder, safeName);
        }
        if (entered.isEmpty()) {
            // The folder and everything below it are left out.
            if (top)
                DestinationFailed(tr("No folder for the recovered files can be made in \"%1\".")
                                      .arg(QDir::toNativeSeparators(strDestPath)));
            return 0;
        }
        strCurrentFolder = entered;
    } else {
        gApp.bSaveTopLevel = 0;
        strCurrentFolder = strDestPath;
    }
    emit SetProgressMsg2(tr("Folder") + QLatin1String(": ") + QDir::toNativeSeparators(strCurrentFolder));
    m_walkIds.push_back(folderId);

    SaveItem(children, parentDeleted);

    const QString payloadName = folderId == 0 ? tr("#Root") : folderName;
    const bool listed = IsCheckedTreeId(folderId);
    if (listed)
        SendListUpdate(payloadName, folderId, callerValue, 1);
    SendDirUpdate(folderId, 1, folderFs);

    const uint32_t view = gApp.nResultViewMode;
    for (FoundFileRecord* child : children) {
        if (gApp.bStopSaving)
            break;
        if (!child || !IsFolder(*child))
            continue;
        const bool rootless = child->dwOwnId == 0 && child->dwParentId == 0;
        bool take = false;
        switch (view) {
        case 1: take = !rootless; break;
        case 2: take = true; break;
        case 3: take = child->bInDeletedList != 0; break;
        case 4: take = child->bInTagList != 0; break;
        default: break;
        }
        if (!take)
            continue;
        // A damaged tree may list a folder below itself or nest without end.
        if (std::find(m_walkIds.begin(), m_walkIds.end(), child->dwOwnId) != m_walkIds.end())
            continue;
        if (int(m_walkIds.size()) >= kMaxWalkDepth)
            continue;
        SaveCheckedItems(child, 0, child->dwOwnId, FoundRecordName(*child).left(255),
                         uint8_t(child->bFlags & kFoundDeleted));
    }

    if (!gApp.bStopSaving) {
        if (listed)
            SendListUpdate(payloadName, folderId, callerValue, 0);
        SendDirUpdate(folderId, 0, folderFs);
    }

    m_walkIds.pop_back();
    strCurrentFolder = singleArchive ? strDestPath : parentFolder;
    if (singleArchive)
        PopArchiveFolder();
    return 1;
}

bool QSavingFilesThread::TakenInView(const FoundFileRecord& rec, uint32_t parentId, uint8_t selectionIsAll,
                                     uint8_t folderFs) const
{
    const uint32_t view = gApp.nResultViewMode;
    if (!CheckRules::ValidList(view))
        return false;
    const bool rootless = rec.dwOwnId == 0 && rec.dwParentId == 0;
    const uint8_t code = CheckRules::CheckCode(rec, view);
    const bool marked = code == kCheckChecked || code == kCheckPartly;
    if (view == 2) {
        // The file-type view takes children by their type folder, whatever
        // their file system.
        return parentId != 0 && rec.dwTypeFolderId == parentId && (selectionIsAll || marked);
    }
    if (!CheckRules::InList(rec, view) || rec.dwParentId != parentId || rootless)
        return false;
    if (!selectionIsAll && !marked)
        return false;
    SourceFamily family;
    family.code = bySourceFamily;
    family.optical = bySourceFamily == savefamily::kOptical;
    return MatchesFolderItem(rec.bFileSystemCode, parentId, folderFs, family);
}

std::vector<FoundFileRecord*> QSavingFilesThread::CollectCheckedChildren(uint32_t parentId, uint8_t selectionIsAll,
                                                                          uint8_t folderFs)
{
    std::vector<FoundFileRecord*> taken;
    const QVector<FoundFileRecord*> listed = RecordsInFolder(parentId);
    taken.reserve(size_t(listed.size()));
    for (FoundFileRecord* rec : listed) {
        if (rec && TakenInView(*rec, parentId, selectionIsAll, folderFs))
            taken.push_back(rec);
    }
    return taken;
}

bool QSavingFilesThread::SaveItem(const std::vector<FoundFileRecord*>& children, uint8_t parentDeleted)
{
    const uint32_t view = gApp.nResultViewMode;
    for (FoundFileRecord* rec : children) {
        if (gApp.bStopSaving)
            return true;
        if (!rec || IsFolder(*rec))
            continue;
        if (!bSelectionIsAll) {
            if (!CheckRules::ValidList(view) || !CheckRules::InList(*rec, view) ||
                CheckRules::CheckCode(*rec, view) != kCheckChecked)
                continue;
        }
        // The saving filter: a file it leaves out stays checked.
        char16_t name[256];
        name[CopyFoundRecordName(*rec, name, 255)] = 0;
        if (!MatchesExtensionList(name, gApp.pSaveFilterList, gApp.bSaveExtensionsExclude != 0))
            continue;
        const bool deleted = rec->bFlags & kFoundDeleted;
        bool wanted = false;
        switch (byRecoveryOption) {
        case 0: wanted = !deleted; break;
        case 1: wanted = true; break;
        case 2: wanted = deleted; break;
        default: continue; // no such option: nothing is done with the file
        }
        if (wanted) {
            strLastSavedCopy.clear();
            const uint8_t saved = DispatchItem(*rec, parentDeleted);
            if (!saved)
                continue; // stays checked
            NoteReportedFile(*rec);
            if ((gApp.nProductMode == 6 || gApp.nProductMode == 7) && !bCreateZip && !gApp.bScanThreadRunning)
                WriteHashLog(*rec);
        }
        // Saved, or left out by the recovery option: done with it.
        if (rec->bFlags & kFolderUpdateBits)
            SendDirUpdate(rec->dwOwnId, 0, rec->bFileSystemCode);
        if (uint8_t* byte = CheckRules::CheckByte(*rec, view)) {
            if (CheckRules::InList(*rec, view)) {
                if (pArchive)
                    m_archiveChecks.push_back({rec, byte, *byte});
                *byte = kCheckUnchecked;
            }
        }
        if (IsCheckedTreeId(rec->dwOwnId))
            SendListUpdate(FoundRecordName(*rec), rec->dwOwnId, 0, 0);
    }
    return true;
}

void QSavingFilesThread::UncheckAllAfterSave()
{
    const QVector<FoundFileRecord*> records = AllRecordsById();
    emit OnUncheckAllSelectedItem(ulong(records.size()));
    for (int i = 0; i < records.size(); ++i) {
        if (i % kUncheckProgressEvery == 0)
            emit SavingProgress(ulong(i));
        FoundFileRecord* rec = records.at(i);
        if (!rec)
            continue;
        rec->bCheckClassic = rec->bCheckFileList = rec->bCheckDeleted = rec->bCheckTagList = kCheckUnchecked;
        // Unchecked everywhere: no list keeps a mark of it.
        rec->bCheckedInClassic = rec->bCheckedInFileList = 0;
        rec->bMarkedIn = 0;
    }
}

uint8_t QSavingFilesThread::DispatchItem(FoundFileRecord& rec, uint8_t parentDeleted)
{
    if (itemSaverOverride)
        return itemSaverOverride(rec, parentDeleted);
    switch (bySourceFamily) {
    case savefamily::kFat:
        return SaveFatItem(rec, parentDeleted);
    case savefamily::kExFat:
        return SaveExFatItem(rec, parentDeleted);
    case savefamily::kNtfs:
        return SaveNtfsItem(rec, parentDeleted);
    case savefamily::kBtrfs:
        return SaveBtrfsItem(rec, parentDeleted);
    case savefamily::kExt:
        return SaveExtItem(rec, parentDeleted);
    case savefamily::kHfsPlus:
    case savefamily::kHfs:
        return SaveHfsItem(rec, parentDeleted);
    case savefamily::kApfs:
        return SaveApfsItem(rec, parentDeleted);
    case savefamily::kOptical:
        return SaveOpticalItem(rec, parentDeleted);
    case savefamily::kCloud:
        return SaveCloudItem(rec, parentDeleted);
    default:
        return 0;
    }
}

void QSavingFilesThread::NoteReportedFile(FoundFileRecord& rec)
{
    if (gApp.nProductMode != 6 && gApp.nProductMode != 7)
        return;
    ReportedFile f;
    f.rec = &rec;
    const QString name = FoundRecordName(rec).left(255);
    if (!bCreateZip) {
        // The location names the saved copy as it is in the destination
        // (characters replaced, a new name after "Rename"), so that the
        // digests of the block can be matched with the file.
        f.savedPath = strLastSavedCopy;
        f.location = HashLogOriginPath(f.savedPath.isEmpty() ? name : QFileInfo(f.savedPath).fileName());
    } else if (pArchive) {
        f.location =
            SavingSourceName(gApp.pSelectedDrive) + QLatin1Char('/') + SavedFileOutput::ArchiveEntryName(*this, name);
    } else {
        f.location = HashLogOriginPath(name);
    }
    lstReportedFiles.push_back(f);
}
