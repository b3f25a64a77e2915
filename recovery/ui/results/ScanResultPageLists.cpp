// The page's lists: Classic, File, Deleted and tagged. The list buttons
// switch among them; the Deleted List and the tag list are derived from the
// found records on demand and kept in hidden master copies, from which the
// shown list is copied whenever it is entered.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultListMarks.h"
#include "recovery/ui/results/PageThreads.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/results/ResultListRules.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SearchBox.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidgetItemIterator>

namespace {

// Columns of a left-list item.
constexpr int kListColName = 0;
constexpr int kListColId = 1;
constexpr int kListColParentId = 2;
constexpr int kListColCheck = 5;
constexpr int kScanResultPageListsColList = 6;
constexpr int kListColMark = 7;
constexpr int kScanResultPageListsColFsCode = 8;

// Right-tree columns of a details row that the tag list's rows fill.
constexpr int kRowName = 0;
constexpr int kRowId = 2;
constexpr int kRowParentId = 3;
constexpr int kRowCheck = 11;

enum class ViewKind { Details, Thumbnails, Columns };

QString ScanResultPageListsTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

uint64_t ItemKey(uint32_t id, uint32_t fsCode)
{
    return (uint64_t(id) << 8) | (fsCode & 0xFF);
}

uint8_t CheckCodeOf(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked: return kCheckChecked;
    case Qt::PartiallyChecked: return kCheckPartly;
    default: return kCheckUnchecked;
    }
}

int ScanResultPageListsThemeGrey()
{
    switch (gApp.nThemeCode) {
    case 3: return 255;
    case 2: return 225;
    default: return 60;
    }
}

// A left-list item for a folder the folder tree does not show (yet): the
// shared looks and the id columns.
QTreeWidgetItem* NewFolderItem(const FoundFileRecord& rec)
{
    auto* item = new QTreeWidgetItem();
    item->setText(kListColName, FoundRecordName(rec));
    item->setText(kListColId, QString::number(rec.dwOwnId));
    item->setText(kListColParentId, QString::number(rec.dwParentId));
    item->setText(kScanResultPageListsColFsCode, QString::number(rec.bFileSystemCode));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    const QFont font(QStringLiteral("Roboto"), 10);
    for (int c = kListColName; c <= kListColParentId; ++c)
        item->setFont(c, font);
    const int side = int(22 * gApp.fScaleFactor);
    item->setSizeHint(kListColName, QSize(side, side));
    const int grey = ScanResultPageListsThemeGrey();
    item->setForeground(kListColName, QColor(grey, grey, grey));
    return item;
}

void CloneTopLevelItems(QTreeWidget* from, QTreeWidget* to)
{
    to->clear();
    QList<QTreeWidgetItem*> copies;
    copies.reserve(from->topLevelItemCount());
    for (int i = 0; i < from->topLevelItemCount(); ++i)
        copies.append(from->topLevelItem(i)->clone());
    to->addTopLevelItems(copies);
}

void SetColumnOnAll(QTreeWidget* tree, int column, const QString& text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        (*it)->setText(column, text);
}

// The list marker of the first item, in tree order, that carries one.
QString FirstListMarker(QTreeWidget* tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QString marker = (*it)->text(kScanResultPageListsColList);
        if (marker == QLatin1String("1") || marker == QLatin1String("2") || marker == QLatin1String("3") ||
            marker == QLatin1String("4"))
            return marker;
    }
    return QString();
}

// Writes a list store's folder items onto their folder records: each item not
// yet marked (column 7) marks the records of its folder as members of the
// list with the item's check state, and their ids are collected.
void MarkStoreFolders(QTreeWidget* store, MarkedList list, QList<uint32_t>& markedIds)
{
    markedIds.clear();
    const SourceFamily family = CurrentSourceFamily();
    for (QTreeWidgetItemIterator it(store); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->text(kListColMark) == QLatin1String("1"))
            continue;
        item->setText(kListColMark, QStringLiteral("1"));
        const uint32_t id = item->text(kListColId).toUInt();
        const uint32_t code = item->text(kScanResultPageListsColFsCode).toUInt();
        for (FoundFileRecord* r : RecordsWithId(id)) {
            if (!r || !(r->bAttributes & kFoundAttrFolder) ||
                !MatchesFolderItem(r->bFileSystemCode, id, uint8_t(code), family))
                continue;
            QApplication::processEvents();
            const uint8_t check = CheckCodeOf(item->checkState(kListColName));
            if (list == MarkedList::Deleted) {
                r->bInDeletedList = 1;
                r->bCheckDeleted = check;
            } else {
                r->bInTagList = 1;
                r->bCheckTagList = check;
            }
            markedIds.append(id);
        }
    }
}

} // namespace

void ScanResultPageWdgt::InitListModes()
{
    m_pFilterThread = new QFilterThread(this);
    m_pTagThread = new QFilterThread(this);
    connect(m_pFilterThread, &QFilterThread::OnTreeFilterStart, this, &ScanResultPageWdgt::OnFilterStart,
            Qt::QueuedConnection);

    connect(m_listButtons[0], &QAbstractButton::clicked, this, &ScanResultPageWdgt::OnNormalList);
    connect(m_listButtons[1], &QAbstractButton::clicked, this, &ScanResultPageWdgt::OnFileList);
    connect(m_listButtons[2], &QAbstractButton::clicked, this, &ScanResultPageWdgt::OnFilteredList);
    // The empty Deleted List's offer starts the deep scan of the same source.
    connect(m_pNoticeDeepScanBtn, &QAbstractButton::clicked, this, &ScanResultPageWdgt::OnDeepScan);

    // A tree's name column follows what its opened folders show. Qt reports
    // an expansion from inside its item layout when a tree is opened
    // recursively (expandAll): measuring the column there rebuilds the item
    // table that the layout is still walking. The column is fitted once the
    // layout has returned, once for all the openings and closings meanwhile
    // (a batch of records opens many folders).
    for (MyLeftTreeWidget* tree : {pFolderTree, pTypeTree, pDeletedTree, pTagTree}) {
        const auto fitLater = [this, tree] { FitNameColumnLater(tree); };
        connect(tree, &QTreeView::expanded, this, fitLater);
        connect(tree, &QTreeView::collapsed, this, fitLater);
        tree->resizeColumnToContents(0);
    }
}

void ScanResultPageWdgt::FitNameColumnLater(MyLeftTreeWidget* tree)
{
    if (m_nameColumnFitDue.contains(tree))
        return;
    m_nameColumnFitDue.insert(tree);
    QMetaObject::invokeMethod(
        tree,
        [this, tree] {
            m_nameColumnFitDue.remove(tree);
            tree->resizeColumnToContents(0);
        },
        Qt::QueuedConnection);
}

// ---- Switching ----------------------------------------------------------------------

void ScanResultPageWdgt::ShowListButtonsFor(uint32_t mode)
{
    if (mode < 1 || mode > 4)
        return;
    for (size_t i = 0; i < m_listButtons.size(); ++i)
        m_listButtons[i]->setChecked(i + 1 == mode);
}

bool ScanResultPageWdgt::ListSwitchRefused() const
{
    return gApp.bPreviewBusy || gApp.bResultPageBusy || gApp.bCheckingItems || m_buildingList || m_filterPending;
}

QTreeWidgetItem* ScanResultPageWdgt::FirstSelectedItem(QTreeWidget* tree)
{
    for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::Selected); *it; ++it)
        return *it;
    return nullptr;
}

uint32_t ScanResultPageWdgt::CountItems(QTreeWidget* tree)
{
    uint32_t count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++count;
    return count;
}

void ScanResultPageWdgt::ResetSearchBox()
{
    m_pSearchBox->OnClearSearchBox();
    m_pSearchBox->ApplyTheme();
}

void ScanResultPageWdgt::SwitchToList(uint32_t mode)
{
    const uint32_t current = gApp.nResultViewMode;
    if (ListSwitchRefused() || current == mode) {
        // Takes back the check mark the click put on the button.
        ShowListButtonsFor(current);
        return;
    }
    m_pDeletedNotice->hide();
    m_pRunLabel->hide();
    m_pNoticeDeepScanBtn->hide();
    m_pTagNotice->hide();

    // The list that is left keeps its edits in its store; while a scan or a
    // save works the store keeps what it had.
    if (!gApp.bScanThreadRunning && !gApp.bSavingFiles) {
        if (current == 3 && FirstListMarker(pDeletedTree) == QLatin1String("3"))
            CopyTopLevelItemsToList();
        else if (current == 4 && FirstListMarker(pTagTree) == QLatin1String("4"))
            CopyTagTopLevelItemsToList();
    }

    const std::array<MyLeftTreeWidget*, 4> trees{{pFolderTree, pTypeTree, pDeletedTree, pTagTree}};
    for (size_t i = 0; i < trees.size(); ++i)
        trees[i]->setVisible(i + 1 == mode);
    gApp.nResultViewMode = mode;
    MyLeftTreeWidget* shown = trees[mode - 1];

    if (mode == 3) {
        pRightTree->clear();
        pThumbList->clear();
        if (DeletedListStore()->topLevelItemCount() == 0) {
            // Not built for these results yet: the filter builds it and sets
            // the buttons when it runs.
            StartDeletedFilter();
            ResetSearchBox();
            return;
        }
        ShowListButtonsFor(3);
        FillDeletedListFromStore();
        if (QTreeWidgetItem* first = pDeletedTree->topLevelItem(0)) {
            // The first folder's entries, as rows or as the list.
            first->setExpanded(true);
            if (m_pIconsAction->isChecked() || m_pListAction->isChecked())
                StartListFill(first);
            else
                ShowFilteredListItems(first->text(kListColId).toUInt(), first->text(kScanResultPageListsColFsCode).toUInt());
        }
        nDeletedItemCount = CountItems(pDeletedTree);
        if (nDeletedItemCount == 0 && ShowDeletedEmptyNotice())
            OnDeepScan();
        if (nDeletedFileCount == 0 && nDeletedTotalSize == 0)
            CountDeletedList();
        ResetSearchBox();
        return;
    }

    ShowListButtonsFor(mode);
    const ViewKind view = m_pIconsAction->isChecked()  ? ViewKind::Thumbnails
                          : m_pListAction->isChecked() ? ViewKind::Columns
                                                       : ViewKind::Details;
    const bool selected = FirstSelectedItem(shown) != nullptr;
    switch (view) {
    case ViewKind::Details:
        if (mode == 1 || selected) {
            pThumbList->clear();
            pThumbList->hide();
            m_pListBar->hide();
        }
        if (mode == 2 || !selected)
            pRightTree->clear();
        pRightTree->show();
        break;
    case ViewKind::Thumbnails:
    case ViewKind::Columns:
        if (selected) {
            pRightTree->hide();
            pThumbList->show();
        } else {
            pThumbList->clear();
            if (view == ViewKind::Columns)
                pThumbList->show();
        }
        break;
    }
    if (QTreeWidgetItem* first = shown->topLevelItem(0)) {
        // The first item's entries: in the details view the folder's rows
        // (Classic List) or the rows of the item's level (File List); in
        // the icon and column views the list.
        if (mode == 1 && view == ViewKind::Details) {
            first->setExpanded(true);
            ShowRightTreeWidgetItems(first);
        } else if (mode == 2 && view == ViewKind::Details) {
            StartDetailsFill(first, 2);
        } else if (view != ViewKind::Details) {
            if (mode == 1)
                first->setExpanded(true);
            StartListFill(first);
        }
    }
    ResetSearchBox();
}

void ScanResultPageWdgt::OnNormalList()
{
    SwitchToList(1);
}

void ScanResultPageWdgt::OnFileList()
{
    SwitchToList(2);
}

void ScanResultPageWdgt::OnFilteredList()
{
    SwitchToList(3);
}

void ScanResultPageWdgt::CopyTopLevelItemsToList()
{
    CloneTopLevelItems(pDeletedTree, DeletedListStore());
}

void ScanResultPageWdgt::CopyTagTopLevelItemsToList()
{
    CloneTopLevelItems(pTagTree, TagListStore());
}

// ---- The Deleted List ---------------------------------------------------------------

void ScanResultPageWdgt::StartDeletedFilter()
{
    if (m_filterPending || m_buildingList)
        return;
    m_filterPending = true;
    m_lstMarkedFolderIds.clear();
    if (QWidget* top = window())
        CenterWidgetInRect(pFileMask, top->geometry());
    pFileMask->show();
    m_pStatusTextLabel->clear();
    m_pFilterThread->start(QThread::InheritPriority);
}

void ScanResultPageWdgt::OnFilterStart()
{
    m_filterPending = false;
    if (m_buildingList)
        return;
    m_buildingList = true;
    ShowListButtonsFor(3);
    gApp.nResultViewMode = 3;
    if (QWidget* top = window())
        CenterWidgetInRect(pFileMask, top->geometry());
    pFileMask->StartAnimation();
    pFileMask->SearchLabel->setText(ScanResultPageListsTr("Creating fresh filter list..."));
    pFileMask->show();
    QApplication::processEvents();
    QApplication::processEvents();

    // The build lets the event loop run: the page refuses to be left or
    // refilled meanwhile.
    gApp.bResultPageBusy = 1;
    CreateListOfDeletedItems();
    if (gApp.hashDeletedParents.isEmpty()) {
        pRightTree->clear();
        pDeletedTree->clear();
        m_pStatusTextLabel->clear();
        pThumbList->clear();
        if (m_pListAction->isChecked())
            pThumbList->show();
        gApp.bResultPageBusy = 0;
    } else {
        pFileMask->SearchLabel->setText(ScanResultPageListsTr("Removing duplicate entries..."));
        pFileMask->SearchLabel->setText(ScanResultPageListsTr("Filtering files..."));
        BuildStoreFromMarks(DeletedListStore());
        pFileMask->SearchLabel->setText(ScanResultPageListsTr("Marking items..."));
        for (QTreeWidgetItemIterator it(DeletedListStore()); *it; ++it) {
            (*it)->setCheckState(kListColName, Qt::Checked);
            (*it)->setText(kListColCheck, QStringLiteral("1"));
        }
        pFileMask->SearchLabel->setText(ScanResultPageListsTr("Updating list..."));
        FilterDeletedItems();
        gApp.bResultPageBusy = 0;
        FillDeletedListFromStore();
        const bool details = !m_pIconsAction->isChecked() && !m_pListAction->isChecked();
        if (FirstSelectedItem(pDeletedTree)) {
            if (details) {
                pThumbList->clear();
                pThumbList->hide();
                m_pListBar->hide();
                pRightTree->show();
            } else {
                pRightTree->hide();
                pThumbList->show();
            }
        } else if (m_pListAction->isChecked()) {
            pThumbList->show();
        }
        if (QTreeWidgetItem* first = pDeletedTree->topLevelItem(0)) {
            first->setExpanded(true);
            if (details)
                ShowFilteredListItems(first->text(kListColId).toUInt(), first->text(kScanResultPageListsColFsCode).toUInt());
            else
                StartListFill(first);
        }
    }
    pFileMask->StopAnimation();
    pFileMask->hide();
    m_buildingList = false;

    nDeletedItemCount = CountItems(pDeletedTree);
    // A list just built has every file ticked: they are what Recover saves
    // and what the status line counts.
    if (nDeletedFileCount != 0) {
        StoreViewCounters();
        UpdateMarkedStatusText();
    }
    if (nDeletedItemCount == 0 && ShowDeletedEmptyNotice())
        OnDeepScan();
}

void ScanResultPageWdgt::CreateListOfDeletedItems()
{
    nDeletedTotalSize = 0;
    nDeletedFileCount = 0;
    QProgressBar* bar = pFileMask->progressBar;
    bar->reset();
    bar->show();
    const ListMarkTotals totals = MarkListRecords(
        MarkedList::Deleted, [](const FoundFileRecord& r) { return CountsAsDeleted(r); },
        [this] { ResetDeletedMarks(); },
        [bar](int index, int count) {
            bar->setMaximum(count);
            bar->setValue(index);
            QApplication::processEvents();
        });
    nDeletedFileCount = totals.files;
    nDeletedTotalSize = totals.bytes;
    if (!gApp.hashDeletedParents.isEmpty())
        MarkFolderTreeLeading();
    bar->reset();
    bar->hide();
}

void ScanResultPageWdgt::MarkFolderTreeLeading()
{
    // Column 7 of the folder tree: "4" on the folders that lead to a marked
    // file and their ancestors, "5" on the others.
    QSet<uint64_t> leading;
    for (const FoundFileRecord* folder : FoldersLeadingToMarks())
        leading.insert(ItemKey(folder->dwOwnId, folder->bFileSystemCode));
    SetColumnOnAll(pFolderTree, kListColMark, QStringLiteral("5"));
    for (QTreeWidgetItemIterator it(pFolderTree); *it; ++it) {
        if (!leading.contains(ItemKey((*it)->text(kListColId).toUInt(), (*it)->text(kScanResultPageListsColFsCode).toUInt())))
            continue;
        for (QTreeWidgetItem* up = *it; up && up->text(kListColMark) != QLatin1String("4"); up = up->parent())
            up->setText(kListColMark, QStringLiteral("4"));
    }
}

void ScanResultPageWdgt::BuildStoreFromMarks(MyLeftTreeWidget* store)
{
    store->clear();
    const QSet<const FoundFileRecord*> leading = FoldersLeadingToMarks();
    if (leading.isEmpty())
        return;
    // The folder tree's items lend their looks where it shows the folder;
    // a folder it has not made an item for gets one of its own.
    QHash<uint64_t, const QTreeWidgetItem*> shownItems;
    for (QTreeWidgetItemIterator it(pFolderTree); *it; ++it)
        shownItems.insert(ItemKey((*it)->text(kListColId).toUInt(), (*it)->text(kScanResultPageListsColFsCode).toUInt()), *it);

    // Found order keeps the folder tree's order of siblings.
    QVector<const FoundFileRecord*> order;
    QHash<const FoundFileRecord*, QTreeWidgetItem*> items;
    for (const FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        if (!leading.contains(rec) || items.contains(rec))
            continue;
        QTreeWidgetItem* item = nullptr;
        if (const QTreeWidgetItem* shown = shownItems.value(ItemKey(rec->dwOwnId, rec->bFileSystemCode))) {
            item = new QTreeWidgetItem(*shown); // columns, looks and flags; no children
            for (int c : {kScanResultPageListsColList, kListColMark})
                item->setText(c, QString());
        } else {
            item = NewFolderItem(*rec);
        }
        item->setCheckState(kListColName, Qt::Checked);
        item->setText(kListColCheck, QStringLiteral("1"));
        order.append(rec);
        items.insert(rec, item);
    }
    for (const FoundFileRecord* rec : order) {
        QTreeWidgetItem* parent = items.value(ParentFolderOf(*rec));
        if (parent && parent != items.value(rec))
            parent->addChild(items.value(rec));
        else
            store->addTopLevelItem(items.value(rec));
    }
}

void ScanResultPageWdgt::FilterDeletedItems()
{
    MarkStoreFolders(DeletedListStore(), MarkedList::Deleted, m_lstMarkedFolderIds);
}

void ScanResultPageWdgt::FillDeletedListFromStore()
{
    const int side = int(16 * gApp.fScaleFactor);
    pDeletedTree->setIconSize(QSize(side, side));
    CloneTopLevelItems(DeletedListStore(), pDeletedTree);
    SetColumnOnAll(pDeletedTree, kScanResultPageListsColList, QStringLiteral("3"));
}

void ScanResultPageWdgt::ResetDeletedMarks()
{
    ResetListMarks(MarkedList::Deleted, m_lstMarkedFolderIds);
}

void ScanResultPageWdgt::SetDeletedMarkOnRecord(uint32_t ownId, uint8_t flag, uint8_t attribute,
                                                uint32_t fileSystemCode)
{
    SetListMarkOnRecord(MarkedList::Deleted, ownId, flag, attribute, fileSystemCode, CurrentSourceFamily());
}

void ScanResultPageWdgt::ShowDeletedNotice(DeletedNotice notice)
{
    const bool offer = notice == DeletedNotice::DeepScanOffer;
    m_pDeletedNotice->setText(offer ? ScanResultPageListsTr("To list deleted data,") : ScanResultPageListsTr("No deleted data found..."));
    m_pDeletedNotice->show();
    m_pRunLabel->setVisible(offer);
    m_pNoticeDeepScanBtn->setVisible(offer);
}

bool ScanResultPageWdgt::ShowDeletedEmptyNotice()
{
    const DeletedNotice notice = DeletedNoticeFor(gApp.pSelectedDrive, gApp.bOpticalDriveSelected != 0,
                                                  gApp.bQuickScanDone != 0, gApp.bScanLoadedFromFile != 0);
    ShowDeletedNotice(notice);
    if (notice != DeletedNotice::DeepScanOffer)
        return false;
    DeepScanInfoDlg question(PageTheme::CurrentPageId(), this);
    if (QWidget* top = window())
        CenterWidgetInRect(&question, top->geometry());
    return question.AnsweredYes(question.exec());
}

void ScanResultPageWdgt::CountDeletedList()
{
    const SourceFamily family = CurrentSourceFamily();
    QSet<const FoundFileRecord*> counted;
    for (QTreeWidgetItemIterator it(pDeletedTree); *it; ++it) {
        const uint32_t id = (*it)->text(kListColId).toUInt();
        const uint32_t code = (*it)->text(kScanResultPageListsColFsCode).toUInt();
        for (const FoundFileRecord* r : RecordsInFolder(id)) {
            if (!r || (r->bAttributes & kFoundAttrFolder) || !r->bInDeletedList || counted.contains(r) ||
                !MatchesFolderItem(r->bFileSystemCode, id, uint8_t(code), family))
                continue;
            counted.insert(r);
            ++nDeletedFileCount;
            if (r->nSize > 0)
                nDeletedTotalSize += uint64_t(r->nSize);
        }
    }
}

// ---- Tags and the tag list ----------------------------------------------------------

void ScanResultPageWdgt::CreateListOfTagItems()
{
    nTaggedFileCount = 0;
    nTaggedTotalSize = 0;
    const QList<uint8_t> chosen = m_lstChosenTags;
    QProgressBar* bar = pFileMask->progressBar;
    bar->reset();
    bar->show();
    const ListMarkTotals totals = MarkListRecords(
        MarkedList::Tagged, [&chosen](const FoundFileRecord& r) { return r.bTagNumber != 0 && chosen.contains(r.bTagNumber); },
        [this] { ResetTagMarks(); },
        [bar](int index, int count) {
            bar->setMaximum(count);
            bar->setValue(index);
            QApplication::processEvents();
        });
    nTaggedFileCount = totals.files;
    nTaggedTotalSize = totals.bytes;
    if (!gApp.hashDeletedParents.isEmpty())
        MarkFolderTreeLeading();
    bar->reset();
    bar->hide();
}

void ScanResultPageWdgt::BuildTagListStore()
{
    BuildStoreFromMarks(TagListStore());
}

void ScanResultPageWdgt::FilterTaggedItems()
{
    MarkStoreFolders(TagListStore(), MarkedList::Tagged, m_lstMarkedFolderIds);
}

void ScanResultPageWdgt::FillTagListFromStore()
{
    const int side = int(16 * gApp.fScaleFactor);
    pTagTree->setIconSize(QSize(side, side));
    CloneTopLevelItems(TagListStore(), pTagTree);
    SetColumnOnAll(pTagTree, kScanResultPageListsColList, QStringLiteral("4"));
    nTaggedItemCount = CountItems(pTagTree);
    m_pTagNotice->setVisible(nTaggedItemCount == 0);
}

void ScanResultPageWdgt::ResetTagMarks()
{
    ResetListMarks(MarkedList::Tagged, m_lstMarkedFolderIds);
}

void ScanResultPageWdgt::SetTagOnRecord(uint32_t ownId, uint8_t flag, uint8_t attribute, uint32_t fileSystemCode)
{
    SetListMarkOnRecord(MarkedList::Tagged, ownId, flag, attribute, fileSystemCode, CurrentSourceFamily());
}

void ScanResultPageWdgt::SetTagOnItem(ImageItem* item, uint8_t tag)
{
    if (!item)
        return;
    TagRecordsOfItem(item->GetFileId(), item->GetIndex(), tag, gApp.nResultViewMode);
}

void ScanResultPageWdgt::ShowTaggedItems(uint32_t folderId, uint32_t fileSystemCode)
{
    pRightTree->clear();
    const QTreeWidgetItem* folder = nullptr;
    for (QTreeWidgetItemIterator it(pTagTree); *it; ++it)
        if ((*it)->text(kListColId).toUInt() == folderId) {
            folder = *it;
            break;
        }
    if (!folder || gApp.nResultViewMode != 4)
        return;
    const QVector<FoundFileRecord*> records =
        ListedRecordsOfFolder(MarkedList::Tagged, folderId, fileSystemCode, CurrentSourceFamily());
    pRightTree->setSortingEnabled(false);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(records.size());
    for (const FoundFileRecord* r : records) {
        auto* row = new MyRightTreeWidgetItem();
        row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        row->setText(kRowName, FoundRecordName(*r));
        row->setText(kRowId, QString::number(r->dwOwnId));
        row->setText(kRowParentId, QString::number(r->dwParentId));
        row->setText(DetailsRows::kColFileSystem, QString::number(r->bFileSystemCode));
        if (r->bTagNumber != 0)
            row->setIcon(DetailsRows::kColTag, GetTagIcon(r->bTagNumber));
        if (!(r->bAttributes & kFoundAttrFolder)) {
            row->setText(ResultColumns::kSize, gApp.FormatSize(uint64_t(std::max<int64_t>(r->nSize, 0))));
            row->setText(ResultColumns::kSizeBytes, QString::number(r->nSize));
        }
        switch (r->bCheckTagList) {
        case kCheckChecked:
            row->setCheckState(kRowName, Qt::Checked);
            row->setText(kRowCheck, QStringLiteral("1"));
            break;
        case kCheckPartly:
            row->setCheckState(kRowName, Qt::PartiallyChecked);
            row->setText(kRowCheck, QStringLiteral("2"));
            break;
        default:
            row->setCheckState(kRowName, Qt::Unchecked);
            row->setText(kRowCheck, QStringLiteral("0"));
            break;
        }
        rows.append(row);
    }
    pRightTree->addTopLevelItems(rows);
    pRightTree->setSortingEnabled(true);
}
