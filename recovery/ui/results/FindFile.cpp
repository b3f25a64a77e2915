#include "recovery/ui/results/FindFile.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QTreeWidgetItemIterator>

namespace {

constexpr uint8_t kFindFileFolderAttribute = 0x10;

// Sets the page's busy byte for the reveal and clears it however it ends.
struct BusyWhileRevealing {
    BusyWhileRevealing() { gApp.bResultPageBusy = 1; }
    ~BusyWhileRevealing() { gApp.bResultPageBusy = 0; }
};

} // namespace

FindFile::FindFile(ScanResultPageWdgt* page) : m_page(page) {}

void FindFile::FindFirst(const QString& text)
{
    m_bFindFirst = true;
    gApp.nFindPosition = 0;
    FindMatch(text);
    m_bFindFirst = false;
}

void FindFile::FindNext(const QString& text)
{
    m_bFindFirst = false;
    if (text.isEmpty())
        return;
    FindMatch(text);
}

void FindFile::FindMatch(const QString& text)
{
    if (m_page && m_page->pRightTree)
        m_page->pRightTree->clearSelection();
    m_bFound = false;
    m_lastHit = NameSearchHit();
    if (text.isEmpty())
        return;

    const uint32_t position = uint32_t(std::max<int32_t>(gApp.nFindPosition, 0));
    const NameSearchHit hit = FindRecordByName(text, position, gApp.nResultViewMode);
    m_bFound = hit.found;
    m_lastHit = hit;
    const uint64_t passed = uint64_t(position) + hit.visited;
    gApp.nFindPosition = int32_t(std::min<uint64_t>(passed, uint64_t(INT32_MAX)));

    if (m_bFound) {
        ShowFoundItem(hit);
        emit ShowFindNext();
        return;
    }
    const QString message = m_bFindFirst ? tr("No matching entries found.") : tr("No more matching entries found.");
    emit InfoSignal(message);
    emit ClearSearchBox();
}

QTreeWidgetItem* FindFile::LeftItemWithId(QTreeWidget* tree, uint32_t id, uint8_t fileSystemCode)
{
    if (!tree)
        return nullptr;
    QTreeWidgetItem* first = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        bool ok = false;
        const qulonglong itemId = (*it)->text(1).toULongLong(&ok);
        if (!ok || itemId != id)
            continue;
        if ((*it)->text(8).toUInt() == fileSystemCode)
            return *it;
        if (!first)
            first = *it;
    }
    return first;
}

void FindFile::ShowFoundItem(const NameSearchHit& hit)
{
    if (!hit.found || !m_page)
        return;
    BusyWhileRevealing busy;
    ScanResultPageWdgt* page = m_page;

    const uint32_t mode = gApp.nResultViewMode;
    QTreeWidget* tree = nullptr;
    switch (mode) {
    case 1: tree = page->pFolderTree; break;
    case 2: tree = page->pTypeTree; break;
    case 3: tree = page->pDeletedTree; break;
    case 4: tree = page->pTagTree; break;
    default: return;
    }
    if (!tree)
        return;
    tree->clearSelection();

    const bool folder = (hit.attributes & kFindFileFolderAttribute) != 0;
    uint32_t folderId = hit.parentId;
    if (folder)
        folderId = hit.ownId;
    else if (mode == 2)
        folderId = hit.typeFolderId;

    // The folder tree makes a folder's item (and its ancestors') on demand.
    QTreeWidgetItem* item = tree == page->pFolderTree ? page->FolderTreeItem(folderId, hit.fileSystemCode)
                                                      : nullptr;
    if (!item)
        item = LeftItemWithId(tree, folderId, hit.fileSystemCode);
    if (!item)
        return;
    // The page's own reaction to a new current item stays away while the
    // busy byte is set; the reveal fills the right-hand side itself.
    item->setSelected(true);
    tree->setCurrentItem(item);
    item->setExpanded(true);
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree->scrollToItem(item);

    const bool listView = gApp.bThumbView || (page->pRightTree && page->pRightTree->isHidden() && page->pThumbList
                                              && !page->pThumbList->isHidden());
    QPointer<QTreeWidget> treeAlive(tree);
    FillRightSide(item, folderId, hit.fileSystemCode, listView);
    // The fill lets the event loop run: the page or the results may be gone.
    if (!m_page || !treeAlive || gApp.bClearingResults)
        return;
    if (!folder)
        SelectEntry(hit.ownId, listView);
}

void FindFile::FillRightSide(QTreeWidgetItem* folderItem, uint32_t folderId, uint8_t fileSystemCode, bool listView)
{
    ScanResultPageWdgt* page = m_page;
    // The fills set and clear the busy byte themselves.
    gApp.bResultPageBusy = 0;
    if (listView) {
        // The thumbnail and column lists show the folder's entries; the
        // entry is then selected among them.
        page->ShowRightThumbAndListWidgetItem(folderItem);
        gApp.bResultPageBusy = 1;
        return;
    }
    switch (gApp.nResultViewMode) {
    case 1:
        page->ShowRightTreeWidgetItems(folderItem);
        break;
    case 2:
        // By the folder's level in the file-type tree: the top item's
        // categories, a category's extension folders, an extension's files.
        switch (folderItem->text(7).toInt()) {
        case 0:
            page->ShowTypeVolumeRows(folderId, fileSystemCode);
            break;
        case 1:
            page->ShowTypeCategoryRows(folderId, fileSystemCode);
            break;
        case 2:
            page->ShowFileListItems(folderId, fileSystemCode);
            break;
        default:
            break;
        }
        break;
    case 3:
        page->ShowFilteredListItems(folderId, fileSystemCode);
        break;
    case 4:
        page->ShowTaggedItems(folderId, fileSystemCode);
        break;
    default:
        break;
    }
    gApp.bResultPageBusy = 1;
}

void FindFile::SelectEntry(uint32_t ownId, bool listView)
{
    ScanResultPageWdgt* page = m_page;
    if (listView) {
        MyListWidget* list = page->pThumbList;
        if (!list)
            return;
        for (int i = 0; i < list->count(); ++i) {
            auto* entry = dynamic_cast<ImageItem*>(list->item(i));
            if (entry && entry->GetFileId() == ownId) {
                entry->setSelected(true);
                list->setCurrentItem(entry);
                list->scrollToItem(entry);
                return;
            }
        }
        return;
    }
    QTreeWidget* rows = page->pRightTree;
    if (!rows)
        return;
    for (QTreeWidgetItemIterator it(rows); *it; ++it) {
        if ((*it)->text(2).toUInt() == ownId) {
            (*it)->setSelected(true);
            rows->setCurrentItem(*it);
            rows->scrollToItem(*it);
            return;
        }
    }
}

#include "moc_FindFile.cpp"
