// Check states of found items and the list check boxes.
//
// The records decide: every change of a box goes to the records behind it
// (their check byte of the list shown, which the saving step reads), then to
// the tree items that show them. The marked totals of the list follow the
// records (CheckStateRules.h).
//
// Item columns used here. Left trees: 0 name and box, 1 own id, 2 parent id,
// 5 stored check number, 8 file-system code. File list rows: 0 box, 1 type
// text, 2 own id, 3 holding folder, 11 stored check number, 15 file-system
// code. Thumbnail and column lists: ImageItem::nCheckNumber.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTreeWidgetItemIterator>
#include <QVector>
#include <mutex>

using namespace CheckRules;

namespace {

constexpr int kScanResultPageChecksLeftOwnId = 1;
constexpr int kLeftParentId = 2;
constexpr int kScanResultPageChecksLeftCheckNumber = 5;
constexpr int kScanResultPageChecksLeftFsCode = 8;
constexpr int kRowType = 1;
constexpr int kRowOwnId = 2;
constexpr int kScanResultPageChecksRowFolderId = 3;
constexpr int kScanResultPageChecksRowCheckNumber = 11;
constexpr int kScanResultPageChecksRowFsCode = 15;

// Folders of the queue whose records are handled after letting pending
// events run; the rest of a walk runs without yielding.
constexpr int kYieldingFolders = 4;

uint32_t ListMode()
{
    return gApp.nResultViewMode;
}

// Sets the walk byte and puts back what it found: a click handled while a
// walk lets events run may start a walk of its own.
class CheckingItemsScope {
public:
    CheckingItemsScope() : m_previous(gApp.bCheckingItems.exchange(1)) {}
    ~CheckingItemsScope() { gApp.bCheckingItems = m_previous; }
    CheckingItemsScope(const CheckingItemsScope&) = delete;
    CheckingItemsScope& operator=(const CheckingItemsScope&) = delete;

private:
    uint8_t m_previous;
};

// A placeholder child (a folder not opened yet) carries no id and no state.
bool IsFolderItem(const QTreeWidgetItem* item)
{
    return !item->text(kScanResultPageChecksLeftOwnId).isEmpty();
}

// Entries without a box (rows that have no record) count in no derivation.
bool HasBox(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::CheckStateRole).isValid();
}

bool HasBox(const QListWidgetItem* item)
{
    return item->data(Qt::CheckStateRole).isValid();
}

// Whether the item is still in the tree. Only addresses are compared: a
// walk lets events run, and an item may have gone meanwhile.
bool TreeHolds(QTreeWidget* tree, const QTreeWidgetItem* item)
{
    if (!tree || !item)
        return false;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (*it == item)
            return true;
    return false;
}

// The first folder item with the own id (and the file-system code, unless
// fsCode is negative), in tree order.
QTreeWidgetItem* FindLeftItem(QTreeWidget* tree, uint32_t ownId, int fsCode = -1)
{
    if (!tree)
        return nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (IsFolderItem(*it) && (*it)->text(kScanResultPageChecksLeftOwnId).toUInt() == ownId
            && (fsCode < 0 || (*it)->text(kScanResultPageChecksLeftFsCode).toInt() == fsCode))
            return *it;
    return nullptr;
}

// Every record of the folder tables once (a record listed under two folders
// is one record), taken under the lock.
QVector<FoundFileRecord*> AllListedRecords()
{
    return ListedRecords();
}

// Folder that holds a file with the id in the list shown; the file-system
// code picks among records that share the id. Files whose attribute byte
// lacks the archive bit are found as well as those that have it.
uint32_t HoldingFolderOfFile(uint32_t ownId, uint8_t fsCode, const SourceFamily& family)
{
    if (const uint32_t key = GetDirRecordOfItem(ownId, kFoundAttrArchive, fsCode, family))
        return key;
    const uint32_t list = ListMode();
    for (const FoundFileRecord* rec : RecordsWithId(ownId)) {
        if (rec->bAttributes & kFoundAttrFolder)
            continue;
        if (MatchesFolderItem(rec->bFileSystemCode, rec->dwParentId, fsCode, family))
            return HoldingFolder(*rec, list);
    }
    return 0;
}

} // namespace

void ScanResultPageWdgt::InitCheckStates()
{
    connect(pRightTree, &QTreeWidget::itemClicked, this, &ScanResultPageWdgt::CheckedRightTreeWidgetItem);
    connect(pThumbList, &QListWidget::itemClicked, this, &ScanResultPageWdgt::ListItemSelectionChanged);
    // Left-tree clicks reach ApplyLeftTreeClick through the left-click
    // dispatcher (ScanResultPageViews.cpp).

    // The Space key of the two right-hand views; the relay outlives pages.
    ResultPageRelay relay = CurrentResultPageRelay();
    const QPointer<ScanResultPageWdgt> page(this);
    relay.rightTreeKeyPress = [page] {
        if (page)
            page->OnRightTreeKeyPress();
    };
    relay.listWidgetKeyPress = [page] {
        if (page)
            page->OnListWidgetKeyPress();
    };
    InstallResultPageRelay(relay);
}

MyLeftTreeWidget* ScanResultPageWdgt::CurrentLeftTree() const
{
    switch (ListMode()) {
    case 1: return pFolderTree;
    case 2: return pTypeTree;
    case 3: return pDeletedTree;
    case 4: return pTagTree;
    default: return nullptr;
    }
}

// ---- Records ----------------------------------------------------------------------

void ScanResultPageWdgt::ApplyCodeToHeldRecord(uint32_t ownId, uint8_t code, uint32_t fsCode, bool filesOnly)
{
    const uint32_t list = ListMode();
    if (!ValidList(list))
        return;
    const SourceFamily family = CurrentSourceFamily();
    const uint8_t fs = uint8_t(fsCode);
    const uint32_t key =
        filesOnly ? HoldingFolderOfFile(ownId, fs, family) : GetDirRecordOfItem(ownId, kFoundAttrFolder, fs, family);
    for (FoundFileRecord* rec : RecordsInFolder(key)) {
        if (rec->dwOwnId != ownId)
            continue;
        if (filesOnly && (rec->bAttributes & kFoundAttrFolder))
            continue;
        if (!BelongsUnder(*rec, list, key, fs, family))
            continue;
        MarkedTotals totals{nMarkedTotalSize[list - 1], nMarkedFileCount[list - 1]};
        ApplyCode(*rec, code, list, totals);
        nMarkedTotalSize[list - 1] = totals.bytes;
        nMarkedFileCount[list - 1] = totals.files;
        return;
    }
}

void ScanResultPageWdgt::SetFolderCheckOnRecord(uint32_t ownId, uint8_t code, uint32_t fsCode)
{
    ApplyCodeToHeldRecord(ownId, code, fsCode, false);
}

void ScanResultPageWdgt::UpdateLinkListOnRightFileCheck(unsigned long fileId, char bCheckState,
                                                        unsigned int nFileSystemType)
{
    ApplyCodeToHeldRecord(uint32_t(fileId), uint8_t(bCheckState), nFileSystemType, true);
}

// ---- Left trees -------------------------------------------------------------------

qint64 ScanResultPageWdgt::GetTopParentId() const
{
    const MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree || tree->topLevelItemCount() == 0)
        return 0;
    return tree->topLevelItem(0)->text(kLeftParentId).toLongLong();
}

void ScanResultPageWdgt::ApplyLeftItemCheck(QTreeWidgetItem* item)
{
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree || !item)
        return;
    const Qt::CheckState box = item->checkState(0);
    if (item->text(kLeftParentId).toLongLong() == GetTopParentId()) {
        if (box == Qt::Checked)
            SetAllChecks(kCheckChecked);
        else if (box == Qt::Unchecked)
            SetAllChecks(kCheckUnchecked);
        RefreshCheckNumbers();
        return;
    }
    const uint8_t code = CodeOfState(box);
    SetFolderCheckOnRecord(item->text(kScanResultPageChecksLeftOwnId).toUInt(), code, item->text(kScanResultPageChecksLeftFsCode).toUInt());
    if (code != kCheckPartly) {
        SetSubtreeCheck(item, code);
        // The walk let events run: go on only with an item that is still there.
        if (CurrentLeftTree() != tree || !TreeHolds(tree, item)) {
            RefreshCheckNumbers();
            return;
        }
    }
    UpdateParentCheck(item);
    RefreshCheckNumbers();
}

void ScanResultPageWdgt::SetSubtreeCheck(QTreeWidgetItem* item, uint8_t code)
{
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree || !item || (code != kCheckChecked && code != kCheckUnchecked))
        return;
    CheckingItemsScope busy;
    QHash<uint32_t, uint32_t> visited =
        CheckSubtreeRecords(item->text(kScanResultPageChecksLeftOwnId).toUInt(), uint8_t(item->text(kScanResultPageChecksLeftFsCode).toUInt()), code);

    // One pass over the items of the list's tree sets every visited folder.
    if (CurrentLeftTree() != tree)
        return;
    const Qt::CheckState state = StateOfCode(code);
    for (QTreeWidgetItemIterator it(tree); *it && !visited.isEmpty(); ++it) {
        QTreeWidgetItem* folder = *it;
        if (!IsFolderItem(folder))
            continue;
        auto entry = visited.find(folder->text(kScanResultPageChecksLeftOwnId).toUInt());
        if (entry != visited.end() && folder->text(kScanResultPageChecksLeftFsCode).toUInt() == entry.value()) {
            folder->setCheckState(0, state);
            visited.erase(entry);
        }
    }
}

QHash<uint32_t, uint32_t> ScanResultPageWdgt::CheckSubtreeRecords(uint32_t rootId, uint8_t fs, uint8_t code)
{
    const uint32_t list = ListMode();
    QHash<uint32_t, uint32_t> visited{{rootId, fs}};
    if (!ValidList(list))
        return visited;
    CheckingItemsScope busy;
    const SourceFamily family = CurrentSourceFamily();

    // Folders of the subtree by their records. An id is queued once: a
    // folder listed under one of its own descendants (damaged structures)
    // does not make the walk go round.
    QVector<uint32_t> queue{rootId};
    QSet<uint32_t> queued{rootId};
    for (int i = 0; i < queue.size(); ++i) {
        if (i < kYieldingFolders) {
            QCoreApplication::processEvents();
            if (!FoundListHead() || ListMode() != list)
                break; // the results went, or another list is shown
        }
        const uint32_t folderId = queue.at(i);
        // A snapshot taken after the yield: appends may arrive meanwhile.
        for (FoundFileRecord* rec : RecordsInFolder(folderId)) {
            if (!BelongsUnder(*rec, list, folderId, fs, family))
                continue;
            if (rec->bAttributes & kFoundAttrFolder) {
                visited.insert(rec->dwOwnId, rec->bFileSystemCode);
                if (!queued.contains(rec->dwOwnId)) {
                    queued.insert(rec->dwOwnId);
                    queue.append(rec->dwOwnId);
                }
            }
            MarkedTotals totals{nMarkedTotalSize[list - 1], nMarkedFileCount[list - 1]};
            ApplyCode(*rec, code, list, totals);
            nMarkedTotalSize[list - 1] = totals.bytes;
            nMarkedFileCount[list - 1] = totals.files;
        }
    }
    return visited;
}

void ScanResultPageWdgt::CheckFolderWithoutItem(uint32_t ownId, uint8_t code, uint32_t fsCode)
{
    if (code != kCheckChecked && code != kCheckUnchecked)
        return;
    SetFolderCheckOnRecord(ownId, code, fsCode);
    CheckSubtreeRecords(ownId, uint8_t(fsCode), code);
}

void ScanResultPageWdgt::UpdateParentCheck(QTreeWidgetItem* item)
{
    const uint32_t list = ListMode();
    if (!ValidList(list))
        return;
    const qint64 topParentId = GetTopParentId();
    const SourceFamily family = CurrentSourceFamily();
    // Climbs one level per round; the items of a view cannot form a loop, and
    // a loop would end at an item met before.
    QSet<const QTreeWidgetItem*> climbed;
    while (item && item->parent() && item->text(kLeftParentId).toLongLong() != topParentId
           && !climbed.contains(item)) {
        climbed.insert(item);
        QTreeWidgetItem* parent = item->parent();
        const uint32_t key = item->text(kLeftParentId).toUInt();
        const uint8_t parentFs = uint8_t(parent->text(kScanResultPageChecksLeftFsCode).toUInt());
        const bool itemMarked = item->checkState(0) != Qt::Unchecked;

        // Child folders first: any one that differs from the item's side
        // makes the parent partly checked.
        bool mixed = false;
        for (int c = 0; c < parent->childCount() && !mixed; ++c) {
            const QTreeWidgetItem* child = parent->child(c);
            if (!IsFolderItem(child))
                continue;
            const Qt::CheckState s = child->checkState(0);
            mixed = itemMarked ? s != Qt::Checked : s != Qt::Unchecked;
        }
        // Then the files directly in the parent.
        if (!mixed) {
            for (const FoundFileRecord* rec : RecordsInFolder(key)) {
                if ((rec->bAttributes & kFoundAttrFolder) || HoldingFolder(*rec, list) != key)
                    continue;
                if (!InList(*rec, list))
                    continue;
                if (list != 2 && !MatchesFolderItem(rec->bFileSystemCode, key, parentFs, family))
                    continue;
                const uint8_t c = CheckCode(*rec, list);
                if (itemMarked ? (c == kCheckPartly || c == kCheckUnchecked)
                               : (c == kCheckChecked || c == kCheckPartly)) {
                    mixed = true;
                    break;
                }
            }
        }
        const Qt::CheckState result = mixed ? Qt::PartiallyChecked : itemMarked ? Qt::Checked : Qt::Unchecked;
        parent->setCheckState(0, result);
        if (result == Qt::PartiallyChecked)
            parent->setText(kScanResultPageChecksLeftCheckNumber, QStringLiteral("2"));
        SetFolderCheckOnRecord(parent->text(kScanResultPageChecksLeftOwnId).toUInt(), CodeOfState(result), parentFs);
        item = parent;
    }
}

void ScanResultPageWdgt::SetAllChecks(uint8_t code)
{
    const uint32_t list = ListMode();
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree || (code != kCheckChecked && code != kCheckUnchecked))
        return;
    const Qt::CheckState state = StateOfCode(code);
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (IsFolderItem(*it))
            (*it)->setCheckState(0, state);

    // The totals are those of the files just given the code, so they match
    // the records exactly (each record once, however often it is listed).
    // Folders take the byte and the flags like files.
    MarkedTotals totals;
    const uint8_t flag = code == kCheckChecked ? 1 : 0;
    for (FoundFileRecord* rec : AllListedRecords()) {
        if (!InList(*rec, list))
            continue;
        *CheckByte(*rec, list) = code;
        if (code == kCheckChecked)
            rec->bMarkedIn = uint8_t(list);
        else if (rec->bMarkedIn == list)
            rec->bMarkedIn = 0;
        if (list == 1)
            rec->bCheckedInClassic = flag;
        if (list == 2)
            rec->bCheckedInFileList = flag;
        if (code == kCheckChecked && !(rec->bAttributes & kFoundAttrFolder)) {
            totals.bytes += rec->nSize > 0 ? uint64_t(rec->nSize) : 0;
            ++totals.files;
        }
    }
    nMarkedTotalSize[list - 1] = code == kCheckChecked ? totals.bytes : 0;
    nMarkedFileCount[list - 1] = code == kCheckChecked ? totals.files : 0;
    // The marked folders, counted as the list counts its folders.
    CountMarkedItems();
}

void ScanResultPageWdgt::CountMarkedItems()
{
    const uint32_t list = ListMode();
    const MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree)
        return;
    uint32_t marked = 0;
    for (QTreeWidgetItemIterator it(const_cast<MyLeftTreeWidget*>(tree)); *it; ++it)
        if (IsFolderItem(*it) && (*it)->checkState(0) != Qt::Unchecked)
            ++marked;
    // The folder tree makes its items lazily: marked folders without one count too.
    if (tree == pFolderTree)
        marked += MarkedFoldersWithoutItem();
    nMarkedItemCount[list - 1] = marked;
    if (marked == 0) {
        nMarkedFileCount[list - 1] = 0;
        nMarkedTotalSize[list - 1] = 0;
    }
}

void ScanResultPageWdgt::RefreshCheckNumbers()
{
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree)
        return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (IsFolderItem(*it))
            (*it)->setText(kScanResultPageChecksLeftCheckNumber, QString::number(NumberOfState((*it)->checkState(0))));
}

void ScanResultPageWdgt::RefreshCheckNumbersWhenIdle()
{
    if (gApp.bSavingFiles || gApp.bPreviewBusy || gApp.bCheckingItems)
        return;
    RefreshCheckNumbers();
}

void ScanResultPageWdgt::PublishMarkedCounters()
{
    const uint32_t list = ListMode();
    if (!ValidList(list))
        return;
    const size_t i = list - 1;
    nToSaveSize = nMarkedTotalSize[i];
    nToSaveFileCount = nMarkedFileCount[i];
    gApp.nMarkedFolders[i] = nMarkedItemCount[i];
    gApp.nMarkedFiles[i] = nMarkedFileCount[i];
    gApp.nMarkedBytes[i] = nMarkedTotalSize[i];
}

void ScanResultPageWdgt::ApplyLeftTreeClick(QTreeWidgetItem* item, int column)
{
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree || !item || item->treeWidget() != tree)
        return;
    if (column == 0 && IsFolderItem(item)
        && BoxChanged(item->checkState(0), item->text(kScanResultPageChecksLeftCheckNumber).toInt())) {
        ApplyLeftItemCheck(item);
        CountMarkedItems();
    }
    PublishMarkedCounters();
    RefreshCheckNumbersWhenIdle();
    UpdateMarkedStatusText();
    UpdateHeaderCheckBox();
}

// ---- File list rows ---------------------------------------------------------------

void ScanResultPageWdgt::CheckedRightTreeWidgetItem(QTreeWidgetItem* pItem, int col)
{
    const uint32_t list = ListMode();
    if (!ValidList(list))
        return;
    if (pItem && col == 0 && BoxChanged(pItem->checkState(0), pItem->text(kScanResultPageChecksRowCheckNumber).toInt())) {
        pRightTree->clearSelection();
        pItem->setSelected(true);
        pRightTree->setCurrentItem(pItem);

        const QString type = pItem->text(kRowType).trimmed();
        const bool fileRow = type == tr("File") || type == tr("Deleted File");
        const bool folderRow = type == tr("Folder") || type == tr("Deleted Folder");
        const bool checked = pItem->checkState(0) == Qt::Checked;
        const QString number = checked ? QStringLiteral("1") : QStringLiteral("0");
        const uint32_t rowFs = pItem->text(kScanResultPageChecksRowFsCode).toUInt();
        if (fileRow) {
            UpdateLinkListOnRightFileCheck(pItem->text(kRowOwnId).toULong(),
                                           char(checked ? kCheckChecked : kCheckUnchecked), rowFs);
            pItem->setText(kScanResultPageChecksRowCheckNumber, number);
        }

        MyLeftTreeWidget* tree = CurrentLeftTree();
        const int fsWanted = list == 2 ? -1 : int(rowFs);
        bool deriveHolder = fileRow;
        if (folderRow) {
            pItem->setText(kScanResultPageChecksRowCheckNumber, number);
            const uint32_t ownId = pItem->text(kRowOwnId).toUInt();
            if (QTreeWidgetItem* folder = FindLeftItem(tree, ownId, fsWanted)) {
                folder->setCheckState(0, pItem->checkState(0));
                ApplyLeftItemCheck(folder); // may let events run: pItem is not used after it
            } else {
                // A folder not opened yet in the left tree: its records follow,
                // and the folder shown follows its rows as for a file.
                CheckFolderWithoutItem(ownId, checked ? kCheckChecked : kCheckUnchecked, rowFs);
                deriveHolder = true;
            }
        }
        QTreeWidgetItem* holder =
            deriveHolder ? FindLeftItem(tree, pItem->text(kScanResultPageChecksRowFolderId).toUInt(), fsWanted) : nullptr;
        if (holder) {
            // The rows are the folder's contents: the folder follows all of them.
            bool mixed = false;
            for (int r = 0; r < pRightTree->topLevelItemCount() && !mixed; ++r) {
                const QTreeWidgetItem* row = pRightTree->topLevelItem(r);
                if (HasBox(row))
                    mixed = checked ? row->checkState(0) != Qt::Checked : row->checkState(0) != Qt::Unchecked;
            }
            const Qt::CheckState result = mixed ? Qt::PartiallyChecked : checked ? Qt::Checked : Qt::Unchecked;
            holder->setCheckState(0, result);
            holder->setText(kScanResultPageChecksLeftCheckNumber, QString::number(NumberOfState(result)));
            SetFolderCheckOnRecord(holder->text(kScanResultPageChecksLeftOwnId).toUInt(), CodeOfState(result),
                                   holder->text(kScanResultPageChecksLeftFsCode).toUInt());
            UpdateParentCheck(holder);
        }
        CountMarkedItems();
    }
    PublishMarkedCounters();
    RefreshCheckNumbersWhenIdle();
    UpdateMarkedStatusText();
    UpdateHeaderCheckBox();
}

void ScanResultPageWdgt::OnRightTreeKeyPress()
{
    for (QTreeWidgetItemIterator it(pRightTree, QTreeWidgetItemIterator::Selected); *it; ++it) {
        CheckedRightTreeWidgetItem(*it, 0);
        return;
    }
}

// ---- Thumbnail and column lists -----------------------------------------------------

void ScanResultPageWdgt::ListItemSelectionChanged(QListWidgetItem* Listitem)
{
    auto* image = dynamic_cast<ImageItem*>(Listitem);
    const uint32_t list = ListMode();
    if (!image || !ValidList(list))
        return;
    const int number = image->nCheckNumber;
    if (gApp.bResultPageBusy || gApp.bPreviewBusy) {
        // A fill or a preview runs: the click is undone.
        if (number == 0)
            image->setCheckState(Qt::Unchecked);
        else if (number == 1)
            image->setCheckState(Qt::Checked);
        else if (number == 2)
            image->setCheckState(Qt::PartiallyChecked);
        return;
    }
    if (BoxChanged(image->checkState(), number)) {
        const bool checked = image->checkState() == Qt::Checked;
        const uint8_t code = checked ? kCheckChecked : kCheckUnchecked;
        image->nCheckNumber = checked ? 1 : 0;
        // Every file record with the id in the list (and, outside the File
        // List, of the entry's file system) takes the code and is counted.
        for (FoundFileRecord* rec : RecordsWithId(image->GetFileId())) {
            if ((rec->bAttributes & kFoundAttrFolder) || !InList(*rec, list))
                continue;
            if (list != 2 && rec->bFileSystemCode != image->GetIndex())
                continue;
            MarkedTotals totals{nMarkedTotalSize[list - 1], nMarkedFileCount[list - 1]};
            ApplyCode(*rec, code, list, totals);
            nMarkedTotalSize[list - 1] = totals.bytes;
            nMarkedFileCount[list - 1] = totals.files;
        }
        ApplyListItemCheck(image);
    }
    PublishMarkedCounters();
    RefreshCheckNumbersWhenIdle();
    UpdateMarkedStatusText();
}

void ScanResultPageWdgt::ApplyListItemCheck(QListWidgetItem* item)
{
    auto* image = dynamic_cast<ImageItem*>(item);
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!image || !tree || gApp.bSavingFiles)
        return;
    const QPointer<ImageItem> guard(image);
    const Qt::CheckState box = image->checkState();
    const uint32_t fsCode = image->GetIndex();

    // A folder entry: its item in the left tree carries the change down (the
    // folder of the entry's file system, any in the File List); a folder not
    // opened yet in the tree has no item, and its records take the change.
    if (image->GetAttributes() & kFoundAttrFolder) {
        image->nCheckNumber = NumberOfState(box);
        if (QTreeWidgetItem* own = FindLeftItem(tree, image->GetFileId(), ListMode() == 2 ? -1 : int(fsCode))) {
            own->setCheckState(0, box);
            ApplyLeftItemCheck(own);
        } else if (box != Qt::PartiallyChecked) {
            CheckFolderWithoutItem(image->GetFileId(), CodeOfState(box), fsCode);
        }
        // The walk let events run: the list may have been refilled.
        if (!guard || CurrentLeftTree() != tree) {
            CountMarkedItems();
            return;
        }
    }
    if (!(image->GetAttributes() & kFoundAttrFolder)) {
        const bool checked = box == Qt::Checked;
        UpdateLinkListOnRightFileCheck(image->GetFileId(), char(checked ? kCheckChecked : kCheckUnchecked), fsCode);
        image->nCheckNumber = checked ? 1 : 0;
    }

    // The folder whose contents the list shows follows all its entries.
    if (box != Qt::PartiallyChecked && pThumbList->count() > 0) {
        const bool checked = box == Qt::Checked;
        ImageItem* first = nullptr;
        ImageItem* differing = nullptr;
        for (int i = 0; i < pThumbList->count() && !differing; ++i) {
            auto* entry = dynamic_cast<ImageItem*>(pThumbList->item(i));
            if (!entry || !HasBox(entry))
                continue;
            if (!first)
                first = entry;
            if (checked ? entry->checkState() != Qt::Checked : entry->checkState() != Qt::Unchecked)
                differing = entry;
        }
        ImageItem* decisive = differing ? differing : first;
        QTreeWidgetItem* shown = decisive ? FindLeftItem(tree, decisive->GetParentId()) : nullptr;
        if (shown) {
            const Qt::CheckState result = differing ? Qt::PartiallyChecked : box;
            shown->setCheckState(0, result);
            SetFolderCheckOnRecord(shown->text(kScanResultPageChecksLeftOwnId).toUInt(), CodeOfState(result), decisive->GetIndex());
            UpdateParentCheck(shown);
        }
    }
    CountMarkedItems();
}

void ScanResultPageWdgt::OnListWidgetKeyPress()
{
    for (int i = 0; i < pThumbList->count(); ++i) {
        if (pThumbList->item(i)->isSelected()) {
            ListItemSelectionChanged(pThumbList->item(i));
            return;
        }
    }
}
