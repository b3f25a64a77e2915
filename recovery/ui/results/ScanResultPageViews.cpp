// View modes of the right-hand side, file-type folder rows and opening a folder.
//
// The right-hand side shows the entries of the left item last chosen, as
// details rows (pRightTree), as an icon grid or as a column list (both in
// pThumbList). A click on a left item goes through one dispatcher that
// applies a change of its check box and starts the fill for the view mode
// and the tree that holds the item. The fills let the event loop run, so
// clicks, menu triggers and double-clicks can arrive in the middle of one:
// they are refused (the menu marks and the clicked item are put back) while
// a fill, a preview, a check walk or a save is under way.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <mutex>

using namespace DetailsRows;

namespace {

// Left-tree item columns.
constexpr int kLeftId = 1;
constexpr int kScanResultPageViewsLeftCheckNumber = 5;
constexpr int kLeftList = 6;
constexpr int kLeftLevel = 7;
constexpr int kLeftFs = 8;

constexpr uint8_t kAttrFolder = 0x10;
constexpr uint8_t kAttrArchive = 0x20;

// Icon sizes and spacing of the two list views, in design units.
constexpr int kThumbViewIcon = 62;
constexpr int kColumnViewIcon = 16;
constexpr int kColumnViewSpacing = 2;

QString ScanResultPageViewsTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

int ScanResultPageViewsS(int design)
{
    return ResultPageTables::Scaled(design, gApp.fScaleFactor);
}

// The box of a left item as its stored number says (0 unchecked, 1 checked,
// 2 partly checked); another number leaves the box as it is.
void RestoreBoxFromNumber(QTreeWidgetItem* item)
{
    switch (item->text(kScanResultPageViewsLeftCheckNumber).toInt()) {
    case 0: item->setCheckState(0, Qt::Unchecked); break;
    case 1: item->setCheckState(0, Qt::Checked); break;
    case 2: item->setCheckState(0, Qt::PartiallyChecked); break;
    default: break;
    }
}

bool TreeHoldsItem(QTreeWidget* tree, const QTreeWidgetItem* item)
{
    if (!tree || !item)
        return false;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (*it == item)
            return true;
    return false;
}

// Disks and file-backed sources (physical disk, removable or external disk,
// disk image, other file-backed source): their entries are shown under any
// folder that holds them, whatever their file-system code.
bool DiskKindSource()
{
    const DriveNode* node = gApp.pSelectedDrive;
    if (!node)
        return false;
    switch (node->kind) {
    case 0:
    case 4:
    case 6:
    case 9: return true;
    default: return false;
    }
}

// Whether a record under a left item of the list is shown when a folder is
// opened: the lists' membership test, where on a disk-kind source every
// record passes the folder-match part.
bool ListedWhenOpened(const FoundFileRecord& rec, uint32_t list, uint32_t folderId, uint8_t folderFs,
                      int itemLevel, const SourceFamily& family, bool diskSource)
{
    auto matches = [&] {
        return diskSource || MatchesFolderItem(rec.bFileSystemCode, folderId, folderFs, family);
    };
    switch (list) {
    case 1: return rec.dwParentId != 0 && matches();
    case 2: return rec.dwTypeFolderId != 0 && int(rec.bTypeTreeLevel) == itemLevel + 1;
    case 3: return rec.bInDeletedList != 0 && rec.dwParentId != 0 && matches();
    case 4: return rec.bInTagList != 0 && rec.dwParentId != 0 && matches();
    default: return false;
    }
}

ScanResultPageWdgt::RowList RowListOf(uint32_t list)
{
    switch (list) {
    case 2: return ScanResultPageWdgt::RowList::FileList;
    case 3: return ScanResultPageWdgt::RowList::Deleted;
    case 4: return ScanResultPageWdgt::RowList::Tagged;
    default: return ScanResultPageWdgt::RowList::Classic;
    }
}

// One folder row of the file-type tree (a category or an extension folder).
MyRightTreeWidgetItem* MakeTypeFolderRow(const QString& name, uint32_t ownId, uint32_t shownId, uint32_t fsCode,
                                         const FoundFileRecord* rec)
{
    auto* row = new MyRightTreeWidgetItem();
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    row->setText(kColName, name);
    if (!name.isEmpty())
        row->setToolTip(kColName, name);
    row->setIcon(kColName, QIcon(QStringLiteral(":/images/Resources/img_MediumFolder.png")));
    row->setText(kColType, QStringLiteral("    ") + ScanResultPageViewsTr("Folder"));
    row->setTextAlignment(kColName, Qt::AlignVCenter);
    row->setTextAlignment(kColType, Qt::AlignVCenter);
    row->setText(kColId, QString::number(ownId));
    row->setText(kColParentId, QString::number(shownId));
    row->setText(kColSize, QStringLiteral("--    "));
    row->setTextAlignment(kColSize, Qt::AlignRight | Qt::AlignVCenter);
    row->setText(kColSizeBytes, QStringLiteral("0"));
    row->setText(kColFileSystem, QString::number(fsCode));
    if (rec) {
        switch (rec->bCheckFileList) {
        case kCheckChecked:
            row->setCheckState(kColName, Qt::Checked);
            row->setText(kColCheck, QStringLiteral("1"));
            break;
        case kCheckUnchecked:
            row->setCheckState(kColName, Qt::Unchecked);
            row->setText(kColCheck, QStringLiteral("0"));
            break;
        case kCheckPartly:
            row->setCheckState(kColName, Qt::PartiallyChecked);
            row->setText(kColCheck, QStringLiteral("2"));
            break;
        default: break; // never given a state: no box
        }
    }
    const RowColours colours = RowColoursFor(gApp.nThemeCode);
    const QFont font(QStringLiteral("Roboto"), kRowFontPoints);
    const QSize size(ScanResultPageViewsS(kRowHeight), ScanResultPageViewsS(kRowHeight));
    for (int c = 0; c <= kColSizeBytes; ++c) {
        row->setFont(c, font);
        row->setSizeHint(c, size);
        const RowRgb rgb = c == 0 ? colours.name : colours.detail;
        row->setForeground(c, QColor(rgb.r, rgb.g, rgb.b));
    }
    return row;
}

} // namespace

// ---- State -------------------------------------------------------------------------

ScanResultPageWdgt::ViewMode ScanResultPageWdgt::CurrentViewMode()
{
    if (gApp.bThumbView)
        return ViewMode::Thumbnails;
    if (gApp.bColumnView)
        return ViewMode::Columns;
    return ViewMode::Details;
}

bool ScanResultPageWdgt::ViewBusy()
{
    return gApp.bSavingFiles || gApp.bResultPageBusy || gApp.bPreviewBusy || gApp.bCheckingItems;
}

void ScanResultPageWdgt::ShowDetailsViewMode()
{
    gApp.bDetailsView = 1;
    gApp.bThumbView = 0;
    gApp.bColumnView = 0;
    m_pDetailsAction->setChecked(true);
    m_pIconsAction->setChecked(false);
    m_pListAction->setChecked(false);
}

void ScanResultPageWdgt::SetPreviewOpener(std::function<void(uint32_t, uint8_t, uint32_t)> opener)
{
    m_previewOpener = std::move(opener);
}

void ScanResultPageWdgt::InitViewModes()
{
    // The page starts in the details view ("Details" is made checked).
    ShowDetailsViewMode();
    connect(m_pDetailsAction, &QAction::triggered, this, &ScanResultPageWdgt::OnDetailsViewClicked);
    connect(m_pIconsAction, &QAction::triggered, this, &ScanResultPageWdgt::OnThumbViewClicked);
    connect(m_pListAction, &QAction::triggered, this, &ScanResultPageWdgt::OnColumnViewClicked);
    for (MyLeftTreeWidget* tree : {pFolderTree, pTypeTree, pDeletedTree, pTagTree})
        connect(tree, &QTreeWidget::itemClicked, this, &ScanResultPageWdgt::OnRightTreeWidgetItemShow);
    // An entry opens when it is activated: a double-click, or Enter on the
    // current entry (a single click where the desktop opens items so).
    connect(pRightTree, &QTreeWidget::itemActivated, this, &ScanResultPageWdgt::OpenFolderContents);
    connect(pThumbList, &QListWidget::itemActivated, this, &ScanResultPageWdgt::OpenFolderContentsInColumnView);

    // The Space key of the left trees; the relay outlives pages.
    ResultPageRelay relay = CurrentResultPageRelay();
    const QPointer<ScanResultPageWdgt> page(this);
    relay.leftTreeKeyPress = [page] {
        if (page)
            page->OnLeftTreeKeyPress();
    };
    InstallResultPageRelay(relay);
}

// ---- Switching the view --------------------------------------------------------------

void ScanResultPageWdgt::OnDetailsViewClicked()
{
    SwitchViewMode(ViewMode::Details);
}

void ScanResultPageWdgt::OnThumbViewClicked()
{
    SwitchViewMode(ViewMode::Thumbnails);
}

void ScanResultPageWdgt::OnColumnViewClicked()
{
    SwitchViewMode(ViewMode::Columns);
}

void ScanResultPageWdgt::SwitchViewMode(ViewMode mode)
{
    QAction* own = mode == ViewMode::Details      ? m_pDetailsAction
                   : mode == ViewMode::Thumbnails ? m_pIconsAction
                                                  : m_pListAction;
    const uint8_t ownFlag = mode == ViewMode::Details      ? gApp.bDetailsView
                            : mode == ViewMode::Thumbnails ? gApp.bThumbView
                                                           : gApp.bColumnView;
    if (ViewBusy()) {
        // Takes back the toggle the click gave the action.
        own->setChecked(ownFlag != 0);
        return;
    }
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (ownFlag && tree) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->text(kLeftId).toULongLong() == gApp.nCurrentFolderId) {
                // This view already shows that folder.
                own->setChecked(true);
                return;
            }
        }
    }

    gApp.bDetailsView = mode == ViewMode::Details;
    gApp.bThumbView = mode == ViewMode::Thumbnails;
    gApp.bColumnView = mode == ViewMode::Columns;
    m_pDetailsAction->setChecked(mode == ViewMode::Details);
    m_pIconsAction->setChecked(mode == ViewMode::Thumbnails);
    m_pListAction->setChecked(mode == ViewMode::Columns);

    pThumbList->clear();
    if (mode == ViewMode::Details) {
        pRightTree->show();
        pThumbList->hide();
        m_pListBar->hide();
    } else {
        pRightTree->hide();
        pThumbList->show();
        m_pListBar->show();
        if (mode == ViewMode::Thumbnails) {
            pThumbList->setViewMode(QListView::IconMode);
            pThumbList->setIconSize(QSize(ScanResultPageViewsS(kThumbViewIcon), ScanResultPageViewsS(kThumbViewIcon)));
        } else {
            pThumbList->setViewMode(QListView::ListMode);
            pThumbList->setIconSize(QSize(kColumnViewIcon, kColumnViewIcon));
            pThumbList->setSpacing(kColumnViewSpacing);
        }
        pThumbList->setAttribute(Qt::WA_MacShowFocusRect, false);
        pThumbList->setFocusPolicy(Qt::StrongFocus);
        pThumbList->setResizeMode(QListView::Adjust);
        pThumbList->setUniformItemSizes(true);
        pThumbList->setSelectionRectVisible(true);
        pThumbList->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    if (!tree)
        return;

    QTreeWidgetItem* item = FirstSelectedItem(tree);
    if (mode == ViewMode::Details) {
        if (!item)
            item = tree->topLevelItem(0);
        if (item)
            StartDetailsFill(item, gApp.nResultViewMode);
        return;
    }
    if (tree->topLevelItemCount() == 0)
        return;
    if (!item) {
        // The first item is the one shown; it ends unselected.
        item = tree->topLevelItem(0);
        item->setSelected(true);
        item->setSelected(false);
    }
    const QPointer<ScanResultPageWdgt> alive(this);
    QCoreApplication::processEvents();
    if (!alive || CurrentLeftTree() != tree || !TreeHoldsItem(tree, item))
        return;
    StartListFill(item);
}

bool ScanResultPageWdgt::StartDetailsFill(QTreeWidgetItem* item, uint32_t list)
{
    const uint32_t id = item->text(kLeftId).toUInt();
    const uint32_t fs = item->text(kLeftFs).toUInt();
    switch (list) {
    case 2:
        switch (item->text(kLeftLevel).toInt()) {
        case 0: ShowTypeVolumeRows(id, fs); break;
        case 1: ShowTypeCategoryRows(id, fs); break;
        case 2: ShowFileListItems(id, fs); break;
        default: break;
        }
        return true;
    case 3: ShowFilteredListItems(id, fs); break;
    case 4: ShowTaggedItems(id, fs); break;
    default: ShowRightTreeWidgetItems(item); break;
    }
    return false;
}

void ScanResultPageWdgt::StartListFill(QTreeWidgetItem* item)
{
    // The icon and column lists are made by the thumbnail list's fill, which
    // shows the item's entries and records the folder shown.
    gApp.nCurrentFolderId = item->text(kLeftId).toULongLong();
    ShowRightThumbAndListWidgetItem(item);
}

// ---- The left-click dispatcher --------------------------------------------------------

void ScanResultPageWdgt::UndoLeftClick(QTreeWidgetItem* item, bool reselectCurrent)
{
    item->setSelected(false);
    RestoreBoxFromNumber(item);
    if (!reselectCurrent)
        return;
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree)
        return;
    tree->clearSelection();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(kLeftId).toULongLong() == gApp.nCurrentFolderId) {
            (*it)->setSelected(true);
            tree->setCurrentItem(*it, 0, QItemSelectionModel::NoUpdate);
            break;
        }
    }
}

void ScanResultPageWdgt::OnRightTreeWidgetItemShow(QTreeWidgetItem* pItem, int)
{
    if (!pItem)
        return;
    if (gApp.bResultPageBusy) {
        // A fill is running: the folder being filled stays the chosen one.
        UndoLeftClick(pItem, true);
        return;
    }
    gApp.nCurrentFolderId = pItem->text(kLeftId).toULongLong();
    // Nothing is shown or changed while a preview, a check walk or a save
    // runs (a save reads the check states it would change).
    if (gApp.bPreviewBusy || gApp.bCheckingItems || gApp.bSavingFiles) {
        UndoLeftClick(pItem, false);
        return;
    }
    MyLeftTreeWidget* current = CurrentLeftTree();
    const bool changed = CheckRules::BoxChanged(pItem->checkState(0), pItem->text(kScanResultPageViewsLeftCheckNumber).toInt());
    const QPointer<ScanResultPageWdgt> alive(this);
    if (changed) {
        // The walk lets events run: the item must still be there after it.
        ApplyLeftTreeClick(pItem, 0);
        if (!alive || !TreeHoldsItem(current, pItem))
            return;
    }

    if (CurrentViewMode() == ViewMode::Details) {
        uint32_t list = pItem->text(kLeftList).toUInt();
        if (list < 2 || list > 4)
            list = 1;
        QTreeWidget* holder = list == 2 ? pTypeTree : list == 3 ? pDeletedTree : list == 4 ? pTagTree : pFolderTree;
        holder->clearSelection();
        pItem->setSelected(true);
        holder->setCurrentItem(pItem, 0, QItemSelectionModel::NoUpdate);
        StartDetailsFill(pItem, list);
        if (!alive)
            return;
        // The header check box follows the rows (marked-status area).
        PublishMarkedCounters();
        return;
    }

    // Icon and column views: a list that already shows the item's entries is
    // not made again; only its check marks follow a changed box.
    const uint32_t id = pItem->text(kLeftId).toUInt();
    bool shown = false;
    for (int i = 0; i < pThumbList->count() && !shown; ++i) {
        const auto* entry = dynamic_cast<const ImageItem*>(pThumbList->item(i));
        shown = entry && entry->GetParentId() == id;
    }
    if (shown) {
        if (changed) {
            const int number = pItem->text(kScanResultPageViewsLeftCheckNumber).toInt();
            const Qt::CheckState state = number == 1   ? Qt::Checked
                                         : number == 2 ? Qt::PartiallyChecked
                                                       : Qt::Unchecked;
            for (int i = 0; i < pThumbList->count(); ++i) {
                QListWidgetItem* entry = pThumbList->item(i);
                entry->setCheckState(state);
                if (auto* image = dynamic_cast<ImageItem*>(entry))
                    image->nCheckNumber = number == 1 || number == 2 ? number : 0;
            }
        }
    } else if (current) {
        current->clearSelection();
        pItem->setSelected(true);
        StartListFill(pItem);
        if (!alive)
            return;
    }
    PublishMarkedCounters();
}

void ScanResultPageWdgt::OnLeftTreeKeyPress()
{
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree)
        return;
    if (QTreeWidgetItem* item = FirstSelectedItem(tree))
        OnRightTreeWidgetItemShow(item, 0);
}

// ---- File-type folder rows -------------------------------------------------------------

void ScanResultPageWdgt::ShowTypeVolumeRows(uint32_t topId, uint32_t)
{
    pRightTree->clear();
    pRightTree->setIconSize(QSize(ScanResultPageViewsS(kRowIcon), ScanResultPageViewsS(kRowIcon)));
    pRightTree->setSortingEnabled(true);
    QList<QTreeWidgetItem*> rows;
    for (const FoundFileRecord* rec : RecordsInFolder(topId)) {
        if (!rec || rec->bTypeTreeLevel != 1 || !(rec->bAttributes & kAttrFolder))
            continue;
        rows.append(MakeTypeFolderRow(RowName(*rec), rec->dwOwnId, topId, rec->bFileSystemCode, rec));
    }
    pRightTree->addTopLevelItems(rows);
}

void ScanResultPageWdgt::ShowTypeCategoryRows(uint32_t categoryId, uint32_t fsCode)
{
    pRightTree->clear();
    pRightTree->setIconSize(QSize(ScanResultPageViewsS(kRowIcon), ScanResultPageViewsS(kRowIcon)));
    pRightTree->setSortingEnabled(true);
    QList<uint32_t> extensionIds;
    QHash<uint32_t, uint32_t> parents;
    {
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        extensionIds = gApp.hashTypeViewIdsByCategory.values(categoryId);
    }
    for (uint32_t extId : extensionIds)
        parents.insert(extId, ParentIdOf(extId));
    QList<QTreeWidgetItem*> rows;
    for (uint32_t extId : extensionIds) {
        // The extension folder's record: the last of those with its id in
        // the folder its parent id names.
        const FoundFileRecord* folder = nullptr;
        for (const FoundFileRecord* rec : RecordsInFolder(parents.value(extId)))
            if (rec && rec->dwOwnId == extId)
                folder = rec;
        // Without a record the row keeps the item's code, so that a double-
        // click still finds the extension folder's item.
        const uint32_t fs = folder ? folder->bFileSystemCode : fsCode;
        rows.append(MakeTypeFolderRow(GetFileTypeName(extId), extId, categoryId, fs, folder));
    }
    pRightTree->addTopLevelItems(rows);
}

// ---- Opening a folder -------------------------------------------------------------------

void ScanResultPageWdgt::OpenFolderContents(QTreeWidgetItem* row, int)
{
    // A save reads the check states that opening a folder writes.
    if (!row || gApp.bPreviewBusy || gApp.bCheckingItems || gApp.bResultPageBusy || gApp.bSavingFiles)
        return;
    const uint32_t id = row->text(kColId).toUInt();
    const uint32_t fs = row->text(kColFileSystem).toUInt();
    const QString type = row->text(kColType).trimmed();
    if (type == ScanResultPageViewsTr("File") || type == ScanResultPageViewsTr("Deleted File")) {
        OpenPreview(id, kAttrArchive, fs);
        row->setSelected(true);
        return;
    }
    if (type != ScanResultPageViewsTr("Folder") && type != ScanResultPageViewsTr("Deleted Folder"))
        return;
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree)
        return;
    tree->clearSelection();
    QTreeWidgetItem* item = LeftItemOfFolder(tree, id, int(fs));
    if (!item)
        return;
    item->setSelected(true);
    RevealFolderItem(id);
    if (CurrentViewMode() == ViewMode::Details)
        ShowFolderRowsForItem(item); // the row is gone after this
}

void ScanResultPageWdgt::OpenFolderContentsInColumnView(QListWidgetItem* pClickedItem)
{
    if (gApp.bSavingFiles || gApp.bResultPageBusy || gApp.bPreviewBusy || gApp.bCheckingItems)
        return;
    const auto* entry = dynamic_cast<const ImageItem*>(pClickedItem);
    if (!entry)
        return;
    const uint32_t id = entry->GetFileId();
    if (entry->GetAttributes() & kAttrArchive) {
        OpenPreview(id, kAttrArchive, entry->GetIndex());
        pClickedItem->setSelected(true);
        return;
    }
    if (!(entry->GetAttributes() & kAttrFolder))
        return;
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree)
        return;
    // The file-type tree's entries carry the code of their files, not of
    // the folder item: any code there.
    QTreeWidgetItem* item = LeftItemOfFolder(tree, id, tree == pFolderTree ? int(entry->GetIndex()) : -1);
    if (!item)
        return;
    tree->clearSelection();
    item->setSelected(true);
    const QPointer<ScanResultPageWdgt> alive(this);
    StartListFill(item); // the clicked entry is gone after this
    if (alive && CurrentLeftTree() == tree)
        RevealFolderItem(id);
}

QTreeWidgetItem* ScanResultPageWdgt::LeftItemOfFolder(MyLeftTreeWidget* tree, uint32_t id, int fsCode)
{
    if (tree == pFolderTree && fsCode >= 0)
        if (QTreeWidgetItem* made = FolderTreeItem(id, uint8_t(fsCode)))
            return made;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(kLeftId).toUInt() == id && (fsCode < 0 || (*it)->text(kLeftFs).toInt() == fsCode))
            return *it;
    return nullptr;
}

void ScanResultPageWdgt::RevealFolderItem(uint32_t id)
{
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree)
        return;
    tree->clearSelection();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->text(kLeftId).toUInt() != id)
            continue;
        item->setSelected(true);
        tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        item->setExpanded(true);
        // Ancestors first: an item under a collapsed parent has no place to
        // scroll to yet. A damaged tree cannot loop: parents end at the top.
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree->scrollToItem(item, QAbstractItemView::EnsureVisible);
        return;
    }
}

void ScanResultPageWdgt::ShowFolderRowsForItem(QTreeWidgetItem* item)
{
    const uint32_t list = gApp.nResultViewMode;
    if (!item || !CheckRules::ValidList(list))
        return;
    pRightTree->setIconSize(QSize(ScanResultPageViewsS(kRowIcon), ScanResultPageViewsS(kRowIcon)));
    gApp.bResultPageBusy = 1;
    gApp.nCurrentFolderId = item->text(kLeftId).toULongLong();
    pRightTree->clear();
    pRightTree->setSortingEnabled(true);

    const Qt::CheckState box = item->checkState(0);
    const uint32_t id = item->text(kLeftId).toUInt();
    const int level = item->text(kLeftLevel).toInt();
    const uint8_t fs = uint8_t(item->text(kLeftFs).toUInt());
    const QVector<FoundFileRecord*> records = RecordsInFolder(id);
    const SourceFamily family = CurrentSourceFamily();
    const bool diskSource = DiskKindSource();
    const RowList rowList = RowListOf(list);

    m_stopItemListing = 0;
    m_pListingGroup->show();
    m_pListingStopBtn->setEnabled(true);
    m_pListingStopBtn->show();
    m_pListingProgress->show();
    m_pListingProgress->reset();
    const uint32_t n = uint32_t(records.size());
    m_pListingProgress->setMaximum(int(std::min<uint32_t>(n, INT32_MAX)));
    const uint32_t batch = FillBatchSize(n);
    const FoundFileRecord* headAtStart = FoundListHead();
    const uint32_t countAtStart = FoundRecordCount();
    const QPointer<ScanResultPageWdgt> alive(this);

    for (uint32_t i = 0; i < n; ++i) {
        if (m_stopItemListing || gApp.bClearingResults)
            break;
        FoundFileRecord* rec = records[int(i)];
        if (!rec || !ListedWhenOpened(*rec, list, id, fs, level, family, diskSource))
            continue;
        if (IsProgressPoint(i, batch)) {
            m_pListingProgress->setValue(int(std::min<uint32_t>(i, INT32_MAX)));
            QCoreApplication::processEvents();
            if (!alive)
                return;
            // The results went or were replaced meanwhile: the snapshot's
            // records may be freed.
            if (FoundListHead() != headAtStart || FoundRecordCount() < countAtStart || m_stopItemListing
                || gApp.bClearingResults)
                break;
        }
        // A fully checked or unchecked folder passes its state to its entries.
        if (box == Qt::Checked || box == Qt::Unchecked) {
            CheckRules::MarkedTotals totals{nMarkedTotalSize[list - 1], nMarkedFileCount[list - 1]};
            CheckRules::ApplyCode(*rec, box == Qt::Checked ? kCheckChecked : kCheckUnchecked, list, totals);
            nMarkedTotalSize[list - 1] = totals.bytes;
            nMarkedFileCount[list - 1] = totals.files;
        }
        MyRightTreeWidgetItem* row = MakeDetailsRow(*rec, rowList, family.code);
        row->setText(kColId, QString::number(rec->dwOwnId));
        row->setText(kColParentId, QString::number(list == 2 ? rec->dwTypeFolderId : rec->dwParentId));
        row->setText(kColFileSystem, QString::number(rec->bFileSystemCode));
        pRightTree->addTopLevelItem(row);
    }

    m_pListingStopBtn->hide();
    m_pListingProgress->hide();
    m_pListingGroup->hide();
    pRightTree->scrollToTop();
    gApp.bResultPageBusy = 0;
    PublishMarkedCounters();
}
