// The result trees: top items, the file-type tree, expansion and found counts.
//
// The scanners file their records headlessly (ResultSink, the found list and
// the readers' type-view filing); the page takes the sink's batches here, on
// the user-interface thread, in append order, and grows its trees from them:
// - the scan's root record becomes the folder tree's top item;
// - every folder goes below the item of its parent (the top item when that
//   shows the parent's id, else the newest folder item of the parent's id
//   and file-system code); a folder whose parent has no item gets none;
// - every file that the type-view filing gave an extension folder makes that
//   folder (and its category folder, and the file-type tree's top item) on
//   first need, with a found record of its own;
// - on a source scanned by signature, every record is counted under its
//   parent for the "Name (n)" labels.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/scan/FoundList.h"
#include "recovery/scan/SignatureFolders.h"
#include "recovery/scanning/PageThreads.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SearchBox.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QStyle>
#include <QTreeWidgetItemIterator>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

int Scaled16(int design)
{
    return int(float(design) * gApp.fScaleFactor);
}

// Column texts of a left-tree item.
constexpr int kColName = 0;
constexpr int kColOwnId = 1;
constexpr int kColParentId = 2;
constexpr int kColCheckNumber = 5;
constexpr int kColList = 6;
constexpr int kColTypeLevel = 7;
constexpr int kColFsCode = 8;
constexpr int kColCount = 9; // beyond the declared columns: never shown
// The name of a counted folder without its count.
constexpr int kBaseNameRole = Qt::UserRole + 9;

QColor ThemeGrey()
{
    switch (gApp.nThemeCode) {
    case 3: return QColor(255, 255, 255);
    case 2: return QColor(225, 225, 225);
    case 1: return QColor(60, 60, 60);
    default: return QColor(0, 0, 0);
    }
}

QIcon FolderIcon(bool deleted)
{
    const QIcon own(deleted ? QStringLiteral(":/images/Resources/img_FolderDeleted.png")
                            : QStringLiteral(":/images/Resources/img_Folder.png"));
    if (!own.availableSizes().isEmpty())
        return own;
    // Without the program's own pictures: the style's folder, greyed out for
    // a deleted one.
    const QIcon folder = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    if (!deleted)
        return folder;
    QIcon greyed;
    for (const int side : {16, 24, 32})
        greyed.addPixmap(folder.pixmap(side, side, QIcon::Disabled));
    return greyed;
}

// The looks every left-tree folder item shares.
void DressItem(QTreeWidgetItem* item, const QString& label, bool deleted)
{
    const QFont font(QStringLiteral("Roboto"), 10);
    item->setText(kColName, label);
    item->setData(kColName, kBaseNameRole, label);
    item->setIcon(kColName, FolderIcon(deleted));
    const int side = Scaled16(22);
    item->setSizeHint(kColName, QSize(side, side));
    for (int c = kColName; c <= kColParentId; ++c)
        item->setFont(c, font);
    item->setCheckState(kColName, Qt::Unchecked);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setForeground(kColName, ThemeGrey());
    item->setText(kColCheckNumber, QStringLiteral("0"));
}

quint64 FolderKey(uint8_t fsCode, uint32_t ownId)
{
    return (quint64(fsCode) << 32) | ownId;
}

// "Name (n)", whatever the name held before.
void ShowCount(QTreeWidgetItem* item, uint32_t count)
{
    item->setText(kColCount, QString::number(count));
    QString base = item->data(kColName, kBaseNameRole).toString();
    if (base.isNull()) {
        base = item->text(kColName);
        const int open = base.indexOf(QLatin1String(" ("));
        if (open >= 0)
            base.truncate(open);
    }
    item->setText(kColName, base + QLatin1String(" (") + QString::number(count) + QLatin1Char(')'));
}

void FoldToTop(QTreeWidget* tree, QAbstractItemView::ScrollHint hint)
{
    tree->collapseAll();
    QTreeWidgetItem* top = tree->topLevelItem(0);
    if (!top)
        return;
    tree->expandItem(top);
    top->setSelected(true);
    tree->scrollToItem(top, hint);
}

} // namespace

void ScanResultPageWdgt::InitResultTrees()
{
    m_treeExpandThread = new QTreeExpandThread(this);
    connect(m_treeExpandThread, &QTreeExpandThread::SetExpandTree, this, &ScanResultPageWdgt::OnTreeItemExpand,
            Qt::QueuedConnection);
    ResetResultTrees();
}

void ScanResultPageWdgt::ResetResultTrees()
{
    // The items are gone with the trees' contents: no record keeps one.
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
        rec->pTreeItem = nullptr;
    m_folderItems.clear();
    m_typeItems.clear();
    m_pFolderTop = nullptr;
    m_pTypeTop = nullptr;
    nRecordsSinceExpand = 0;
    gApp.lstParentCounts.clear();
    gApp.hashCountedParents.clear();
    gApp.bListingStarted = 0;
    // Read once per scan, not once per folder.
    m_expandDuringScan = ReadGeneralSetting(settingkey::kShowPreviewDuringScanning).toBool();
}

bool ScanResultPageWdgt::IsSignatureSource()
{
    const DriveNode* node = gApp.pSelectedDrive;
    if (!node || gApp.bOpticalDriveSelected)
        return false;
    if (IsWholeDiskSource(node->kind))
        return true;
    switch (node->kind) {
    case 1: case 2: case 3: case 7: case 10: case 13: case 14: case 17: case 18: case 19:
    case 24: case 25: case 26: case 27: {
        const auto* volume = static_cast<const VolumeRecord*>(node->record);
        return volume && volume->rawVolumeMarker == 16 && volume->family == 2;
    }
    default:
        return false;
    }
}

// ---- Found records ---------------------------------------------------------------------

void ScanResultPageWdgt::OnRecordsAdded(quint32 from, quint32 to)
{
    // Batches arrive in order; a batch that overlaps what is shown (the end of
    // a scan takes the rest at once) starts where the list stands.
    const quint32 first = std::max(from, m_recordsShown);
    if (to <= first)
        return;
    if (first == 0)
        ResetResultTrees(); // a new found list: no item of the old one is left
    const DriveNode* node = gApp.pSelectedDrive;
    const bool signature = IsSignatureSource();
    const bool skipRootParent = signature && node && !IsWholeDiskSource(node->kind);
    FoundFileRecord* const root = FoundListHead();
    quint32 seq = first;
    for (; seq < to; ++seq) {
        FoundFileRecord* rec = FoundRecordAt(seq);
        if (!rec)
            break;
        if (rec->pTreeItem)
            continue; // a folder of the file-type tree, made here
        if (rec == root) {
            AddDirectoryRootItem();
            continue;
        }
        ++nRecordsSinceExpand;
        if (signature && !(skipRootParent && rec->dwParentId == kRootIdFatExFatExt))
            CountChildOfParent(rec->dwParentId);
        TakeFoundRecord(rec);
    }
    const quint32 shownFrom = first;
    m_recordsShown = seq;
    emit FoundRecordsShown(shownFrom, seq);
}

void ScanResultPageWdgt::TakeFoundRecord(FoundFileRecord* rec)
{
    if (rec->bAttributes & kFoundAttrFolder)
        TakeFolderRecord(rec);
    else if (rec->bTypeTreeLevel == 3 && rec->dwTypeFolderId != 0)
        FileIntoTypeTree(rec);
}

QTreeWidgetItem* ScanResultPageWdgt::FolderTreeItem(uint32_t ownId, uint8_t fsCode) const
{
    if (m_pFolderTop && m_pFolderTop->text(kColOwnId).toUInt() == ownId)
        return m_pFolderTop;
    return m_folderItems.value(FolderKey(fsCode, ownId), nullptr);
}

void ScanResultPageWdgt::TakeFolderRecord(FoundFileRecord* rec)
{
    const uint32_t parentId = rec->dwParentId;
    QTreeWidgetItem* parent = nullptr;
    if (m_pFolderTop && m_pFolderTop->text(kColOwnId).toUInt() == parentId) {
        parent = m_pFolderTop;
    } else {
        parent = m_folderItems.value(FolderKey(rec->bFileSystemCode, parentId), nullptr);
        // Unfold a folder that keeps growing, when the user asked to watch
        // the scan (the expand thread hands the request back queued).
        if (parent && m_expandDuringScan && nRecordsSinceExpand >= 512) {
            nRecordsSinceExpand = 0;
            m_treeExpandThread->StartExpand(parentId);
        }
    }
    if (!parent)
        return; // kept in the found list, without an item
    QTreeWidgetItem* item = MakeFolderItem(parent, FoundRecordName(*rec), rec->dwOwnId, parentId,
                                           rec->bFileSystemCode, rec->bFlags & kFoundDeleted);
    rec->pTreeItem = item;
    m_folderItems.insert(FolderKey(rec->bFileSystemCode, rec->dwOwnId), item);
}

QTreeWidgetItem* ScanResultPageWdgt::MakeFolderItem(QTreeWidgetItem* parent, const QString& label, uint32_t ownId,
                                                     uint32_t parentId, uint8_t fsCode, bool deleted) const
{
    auto* item = new QTreeWidgetItem(parent, 0);
    // Labels longer than a name can be stay empty.
    DressItem(item, label.size() < 254 ? label : QString(), deleted);
    item->setText(kColOwnId, QString::number(ownId));
    item->setText(kColParentId, QString::number(parentId));
    item->setText(kColFsCode, QString::number(fsCode));
    return item;
}

// ---- Top items -----------------------------------------------------------------------

QTreeWidgetItem* ScanResultPageWdgt::MakeTopItem(MyLeftTreeWidget* tree, const FoundFileRecord* root, bool typeTree)
{
    auto* item = new QTreeWidgetItem(0);
    const QString name = FoundRecordName(*root);
    DressItem(item, name, false);
    if (!name.isEmpty())
        item->setToolTip(kColName, name);
    item->setText(kColOwnId, QString::number(root->dwOwnId));
    item->setText(kColParentId, QString::number(typeTree ? root->dwTypeFolderId : root->dwParentId));
    if (typeTree) {
        item->setText(kColList, QStringLiteral("2"));
        item->setText(kColTypeLevel, QStringLiteral("0"));
    }
    item->setText(kColFsCode, QString::number(root->bFileSystemCode));
    tree->addTopLevelItem(item);
    item->setExpanded(true);
    tree->setIconSize(QSize(Scaled16(16), Scaled16(16)));
    return item;
}

void ScanResultPageWdgt::ListingStarted()
{
    if (!gApp.bDeepScan)
        return;
    gApp.bListingStarted = 1;
    SetLabelRichText(Tr("Software is listing all recoverable data for your preview."), Tr("Please wait."));
}

QTreeWidgetItem* ScanResultPageWdgt::AddDirectoryRootItem()
{
    FoundFileRecord* root = FoundListHead();
    if (!root)
        return nullptr;
    QTreeWidgetItem* item = MakeTopItem(pFolderTree, root, false);
    root->pTreeItem = item;
    m_pFolderTop = item;
    m_folderItems.insert(FolderKey(root->bFileSystemCode, root->dwOwnId), item);
    ListingStarted();
    m_listButtons[0]->setChecked(true);
    return item;
}

QTreeWidgetItem* ScanResultPageWdgt::AddSignatureRootItem()
{
    FoundFileRecord* root = FoundListHead();
    if (!root)
        return nullptr;
    m_pTypeTop = MakeTopItem(pTypeTree, root, true);
    ListingStarted();
    m_listButtons[1]->setChecked(true);
    m_listButtons[0]->setChecked(false);
    m_listButtons[2]->setChecked(false);
    return m_pTypeTop;
}

// ---- File-type tree ------------------------------------------------------------------

QTreeWidgetItem* ScanResultPageWdgt::TypeCategoryItem(uint32_t categoryId)
{
    if (QTreeWidgetItem* known = m_typeItems.value(categoryId, nullptr))
        return known;
    const uint32_t rootId = m_pTypeTop->text(kColOwnId).toUInt();
    pTypeTree->setIconSize(QSize(Scaled16(16), Scaled16(16)));
    QTreeWidgetItem* item = MakeFolderItem(m_pTypeTop, FileTypeCategoryName(FileTypeCategory(categoryId)), categoryId,
                                           rootId, 0, false);
    item->setText(kColList, QStringLiteral("2"));
    item->setText(kColTypeLevel, QStringLiteral("1"));
    item->setExpanded(true);
    m_typeItems.insert(categoryId, item);

    FoundFileRecord folder{};
    folder.bAttributes = kFoundAttrFolder;
    folder.dwOwnId = categoryId;
    folder.dwTypeFolderId = rootId;
    folder.bCheckFileList = kCheckUnchecked;
    folder.bTypeTreeLevel = 1;
    if (FoundFileRecord* stored = AppendTypeFolderRecord(folder, item->text(kColName)))
        stored->pTreeItem = item;
    return item;
}

void ScanResultPageWdgt::FileIntoTypeTree(FoundFileRecord* rec)
{
    const uint32_t extensionId = rec->dwTypeFolderId;
    if (m_typeItems.contains(extensionId))
        return;
    if (!m_pTypeTop && !AddSignatureRootItem())
        return;
    const QString name = FoundRecordName(*rec).left(255).trimmed();
    const uint32_t categoryId = uint32_t(GetCategoryOfExtension(name));
    QString text = ExtensionOfName(name);
    if (text.isEmpty())
        text = Tr("NO EXTENSION FILES");
    QTreeWidgetItem* category = TypeCategoryItem(categoryId);
    QTreeWidgetItem* item = MakeFolderItem(category, text, extensionId, categoryId, rec->bFileSystemCode, false);
    item->setText(kColList, QStringLiteral("2"));
    item->setText(kColTypeLevel, QStringLiteral("2"));
    if (category->childCount() == 1)
        category->setExpanded(true);
    m_typeItems.insert(extensionId, item);

    FoundFileRecord folder{};
    folder.bAttributes = kFoundAttrFolder;
    folder.dwOwnId = extensionId;
    folder.dwTypeFolderId = categoryId;
    folder.bCheckFileList = kCheckUnchecked;
    folder.bTypeTreeLevel = 2;
    folder.bFileSystemCode = rec->bFileSystemCode;
    if (FoundFileRecord* stored = AppendTypeFolderRecord(folder, text))
        stored->pTreeItem = item;
}

// ---- Counts of a signature scan --------------------------------------------------------

void ScanResultPageWdgt::CountChildOfParent(uint32_t parentId)
{
    auto it = gApp.hashCountedParents.constFind(parentId);
    if (it != gApp.hashCountedParents.constEnd()) {
        ++gApp.lstParentCounts[it.value()].count;
        return;
    }
    gApp.hashCountedParents.insert(parentId, gApp.lstParentCounts.size());
    gApp.lstParentCounts.append({parentId, 1});
}

void ScanResultPageWdgt::SetFileFoundForPID()
{
    // One walk of the tree, then the counts by id.
    QHash<uint32_t, QVector<QTreeWidgetItem*>> byId;
    QHash<uint32_t, QVector<QTreeWidgetItem*>> byParent;
    for (QTreeWidgetItemIterator it(pFolderTree); *it; ++it) {
        byId[(*it)->text(kColOwnId).toUInt()].append(*it);
        const uint32_t parentId = (*it)->text(kColParentId).toUInt();
        if (SignatureCategoryCode(parentId))
            byParent[parentId].append(*it);
    }
    for (const GlobalApp::ParentCount& node : gApp.lstParentCounts) {
        for (QTreeWidgetItem* item : byId.value(node.parentId))
            if (item->text(kColCount).toUInt() != node.count || item->text(kColCount).isEmpty())
                ShowCount(item, node.count);
    }
    for (uint32_t id = kSignatureCategoryPhotos; id <= kSignatureCategoryOthers; ++id) {
        uint32_t sum = 0;
        for (const QTreeWidgetItem* child : byParent.value(id))
            sum += child->text(kColCount).toUInt();
        for (QTreeWidgetItem* item : byId.value(id))
            ShowCount(item, sum);
    }
}

// ---- Expansion -----------------------------------------------------------------------

void ScanResultPageWdgt::OnExpandedTree()
{
    FoldToTop(pFolderTree, QAbstractItemView::EnsureVisible);
    FoldToTop(pTypeTree, QAbstractItemView::PositionAtTop);
}

void ScanResultPageWdgt::OnAPFSExpandedTree()
{
    pFolderTree->collapseAll();
    if (QTreeWidgetItem* top = pFolderTree->topLevelItem(0))
        pFolderTree->expandItem(top);
    pFolderTree->scrollToBottom();
}

void ScanResultPageWdgt::SetExpandedCreatingTree()
{
    pFolderTree->collapseAll();
    if (QTreeWidgetItem* top = pFolderTree->topLevelItem(0)) {
        pFolderTree->expandItem(top);
        pFolderTree->scrollToItem(top, QAbstractItemView::EnsureVisible);
    }
}

void ScanResultPageWdgt::OnTreeItemExpand(unsigned long llFileID)
{
    for (QTreeWidgetItemIterator it(pFolderTree); *it; ++it) {
        if ((*it)->text(kColOwnId).toULong() != llFileID)
            continue;
        if (!(*it)->isExpanded())
            pFolderTree->expandItem(*it);
        pFolderTree->scrollToItem(*it, QAbstractItemView::EnsureVisible);
        return;
    }
}

// ---- The find bar ----------------------------------------------------------------------

void ScanResultPageWdgt::OnFindExpand()
{
    m_pSearchSpacer->show();
    m_pFindBtn->hide();
    m_pSmallFindBtn->show();
    m_pSearchBox->show();
}

void ScanResultPageWdgt::OnFindReduce()
{
    m_pSearchSpacer->hide();
    m_pSmallFindBtn->hide();
    m_pSearchBox->hide();
    m_pFindBtn->show();
    // Folded away, the box forgets its text and takes its normal frame again.
    m_pSearchBox->OnClearSearchBox();
    m_pSearchBox->ApplyTheme();
}
