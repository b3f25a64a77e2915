// The result trees: top items, the file-type tree, expansion and found counts.
//
// The scanners file their records headlessly (ResultSink, the found list and
// the readers' type-view filing); the page takes the sink's batches here, on
// the user-interface thread, in append order, and grows its trees from them:
// - the scan's root record becomes the folder tree's top item;
// - every folder goes below its parent (the top item when that shows the
//   parent's id, else the newest folder of the parent's id and file-system
//   code); a folder whose parent is unknown gets no item;
// - folder items are made lazily, so that a scan of a million records stays
//   light: a folder's item is made when its parent opens (the top item is
//   open from the start), or when something asks for it by id; until then
//   the parent item carries a placeholder child. A made item takes its check
//   box from the record's Classic List byte, so marks given to the records
//   meanwhile show;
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
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/foundlist/SignatureFolders.h"
#include "recovery/ui/results/PageThreads.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SearchBox.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QStyle>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <limits>

namespace {

QString ScanResultPageTreesTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

int Scaled16(int design)
{
    return int(float(design) * gApp.fScaleFactor);
}

// Column texts of a left-tree item.
constexpr int kTreeColName = 0;
constexpr int kScanResultPageTreesColOwnId = 1;
constexpr int kTreeColParentId = 2;
constexpr int kScanResultPageTreesColCheckNumber = 5;
constexpr int kScanResultPageTreesColList = 6;
constexpr int kTreeColTypeLevel = 7;
constexpr int kScanResultPageTreesColFsCode = 8;
constexpr int kTreeColCount = 9; // beyond the declared columns: never shown
// The name of a counted folder without its count.
constexpr int kBaseNameRole = Qt::UserRole + 9;
// A folder item's found-list number, and whether its children are made.
constexpr int kSeqRole = Qt::UserRole + 10;
constexpr int kChildrenMadeRole = Qt::UserRole + 11;
// The Classic List: the folder tree's list.
constexpr uint32_t kFolderTreeList = 1;

bool IsPlaceholder(const QTreeWidgetItem* item)
{
    return item->text(kScanResultPageTreesColOwnId).isEmpty();
}

bool HasPlaceholder(const QTreeWidgetItem* item)
{
    return item->childCount() > 0 && IsPlaceholder(item->child(0));
}

void AddPlaceholder(QTreeWidgetItem* item)
{
    if (!HasPlaceholder(item))
        item->insertChild(0, new QTreeWidgetItem(QStringList{QString()}));
}

void DropPlaceholder(QTreeWidgetItem* item)
{
    if (HasPlaceholder(item))
        delete item->takeChild(0);
}

QColor ScanResultPageTreesThemeGrey()
{
    switch (gApp.nThemeCode) {
    case 3: return QColor(255, 255, 255);
    case 2: return QColor(225, 225, 225);
    case 1: return QColor(60, 60, 60);
    default: return QColor(0, 0, 0);
    }
}

QIcon MakeFolderIcon(bool deleted)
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

// Every folder item shares one icon of each kind: an icon made for each item
// holds its own pictures, tens of KiB per folder of a large scan. Made on
// first use (on the user-interface thread) and kept for the process.
QIcon FolderIcon(bool deleted)
{
    static const QIcon* const shown = new QIcon(MakeFolderIcon(false));
    static const QIcon* const deletedShown = new QIcon(MakeFolderIcon(true));
    return deleted ? *deletedShown : *shown;
}

// The looks every left-tree folder item shares.
void DressItem(QTreeWidgetItem* item, const QString& label, bool deleted)
{
    const QFont font(QStringLiteral("Roboto"), 10);
    item->setText(kTreeColName, label);
    item->setData(kTreeColName, kBaseNameRole, label);
    item->setIcon(kTreeColName, FolderIcon(deleted));
    const int side = Scaled16(22);
    item->setSizeHint(kTreeColName, QSize(side, side));
    for (int c = kTreeColName; c <= kTreeColParentId; ++c)
        item->setFont(c, font);
    item->setCheckState(kTreeColName, Qt::Unchecked);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setForeground(kTreeColName, ScanResultPageTreesThemeGrey());
    item->setText(kScanResultPageTreesColCheckNumber, QStringLiteral("0"));
}

quint64 FolderKey(uint8_t fsCode, uint32_t ownId)
{
    return (quint64(fsCode) << 32) | ownId;
}

// "Name (n)", whatever the name held before.
void ShowCount(QTreeWidgetItem* item, uint32_t count)
{
    item->setText(kTreeColCount, QString::number(count));
    QString base = item->data(kTreeColName, kBaseNameRole).toString();
    if (base.isNull()) {
        base = item->text(kTreeColName);
        const int open = base.indexOf(QLatin1String(" ("));
        if (open >= 0)
            base.truncate(open);
    }
    item->setText(kTreeColName, base + QLatin1String(" (") + QString::number(count) + QLatin1Char(')'));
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
    connect(pFolderTree, &QTreeWidget::itemExpanded, this, &ScanResultPageWdgt::OnFolderItemExpanded);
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
    m_folderSeqs.clear();
    m_treeFolderRecords = 0;
    m_waitingFolders.clear();
    m_parentSeqOf.clear();
    m_labelCounts.clear();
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
    if (!IsVolumeSource(node->kind))
        return false;
    const auto* volume = static_cast<const VolumeRecord*>(node->record);
    return volume && volume->rawVolumeMarker == 16 && volume->family == 2;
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
            if (QTreeWidgetItem* top = AddDirectoryRootItem())
                top->setData(kTreeColName, kSeqRole, seq);
            m_folderSeqs.insert(FolderKey(rec->bFileSystemCode, rec->dwOwnId), seq);
            ++m_treeFolderRecords;
            continue;
        }
        ++nRecordsSinceExpand;
        if (signature && !(skipRootParent && rec->dwParentId == kRootIdFatExFatExt))
            CountChildOfParent(rec->dwParentId);
        if (rec->bAttributes & kFoundAttrFolder)
            TakeFolderRecord(rec, seq);
        else if (rec->bTypeTreeLevel == 3 && rec->dwTypeFolderId != 0)
            FileIntoTypeTree(rec);
    }
    const quint32 shownFrom = first;
    m_recordsShown = seq;
    emit FoundRecordsShown(shownFrom, seq);
}

QTreeWidgetItem* ScanResultPageWdgt::FolderTreeItem(uint32_t ownId, uint8_t fsCode)
{
    if (m_pFolderTop && m_pFolderTop->text(kScanResultPageTreesColOwnId).toUInt() == ownId)
        return m_pFolderTop;
    const auto it = m_folderSeqs.constFind(FolderKey(fsCode, ownId));
    return it == m_folderSeqs.constEnd() ? nullptr : EnsureFolderItem(it.value());
}

void ScanResultPageWdgt::TakeFolderRecord(FoundFileRecord* rec, quint32 seq)
{
    const uint32_t parentId = rec->dwParentId;
    quint32 parentSeq = 0;
    if (m_pFolderTop && m_pFolderTop->text(kScanResultPageTreesColOwnId).toUInt() == parentId) {
        parentSeq = m_pFolderTop->data(kTreeColName, kSeqRole).toUInt();
    } else {
        const auto it = m_folderSeqs.constFind(FolderKey(rec->bFileSystemCode, parentId));
        if (it == m_folderSeqs.constEnd())
            return; // kept in the found list, without an item
        parentSeq = it.value();
        // Unfold a folder that keeps growing, when the user asked to watch
        // the scan (the expand thread hands the request back queued).
        if (m_expandDuringScan && nRecordsSinceExpand >= 512) {
            nRecordsSinceExpand = 0;
            m_treeExpandThread->StartExpand(parentId);
        }
    }
    m_folderSeqs.insert(FolderKey(rec->bFileSystemCode, rec->dwOwnId), seq);
    ++m_treeFolderRecords; // an item now, or one waiting for its parent
    const FoundFileRecord* parentRec = FoundRecordAt(parentSeq);
    auto* parent = parentRec ? static_cast<QTreeWidgetItem*>(parentRec->pTreeItem) : nullptr;
    if (parent && parent->data(kTreeColName, kChildrenMadeRole).toBool()) {
        MakeFolderRecordItem(seq, parent); // the parent shows its children already
        return;
    }
    // Waits for its parent to open.
    m_waitingFolders[parentSeq].append(seq);
    m_parentSeqOf.insert(seq, parentSeq);
    if (parent)
        AddPlaceholder(parent);
}

QTreeWidgetItem* ScanResultPageWdgt::MakeFolderRecordItem(quint32 seq, QTreeWidgetItem* parent)
{
    FoundFileRecord* rec = FoundRecordAt(seq);
    if (!rec || !parent)
        return nullptr;
    if (rec->pTreeItem)
        return static_cast<QTreeWidgetItem*>(rec->pTreeItem);
    QTreeWidgetItem* item = MakeFolderItem(parent, FoundRecordName(*rec), rec->dwOwnId, rec->dwParentId,
                                           rec->bFileSystemCode, rec->bFlags & kFoundDeleted);
    item->setData(kTreeColName, kSeqRole, seq);
    const Qt::CheckState state = CheckRules::StateOfCode(CheckRules::CheckCode(*rec, kFolderTreeList));
    item->setCheckState(kTreeColName, state);
    item->setText(kScanResultPageTreesColCheckNumber, QString::number(CheckRules::NumberOfState(state)));
    const auto count = m_labelCounts.constFind(rec->dwOwnId);
    if (count != m_labelCounts.constEnd())
        ShowCount(item, count.value());
    if (m_waitingFolders.contains(seq))
        AddPlaceholder(item);
    rec->pTreeItem = item;
    return item;
}

void ScanResultPageWdgt::MakeWaitingChildren(QTreeWidgetItem* parentItem)
{
    if (!parentItem || parentItem->data(kTreeColName, kChildrenMadeRole).toBool())
        return;
    const QVariant seqData = parentItem->data(kTreeColName, kSeqRole);
    if (!seqData.isValid())
        return; // not a folder item of this tree
    parentItem->setData(kTreeColName, kChildrenMadeRole, true);
    const QVector<quint32> waiting = m_waitingFolders.take(seqData.toUInt());
    DropPlaceholder(parentItem);
    for (const quint32 child : waiting) {
        m_parentSeqOf.remove(child);
        MakeFolderRecordItem(child, parentItem);
    }
}

QTreeWidgetItem* ScanResultPageWdgt::EnsureFolderItem(quint32 seq)
{
    const FoundFileRecord* rec = FoundRecordAt(seq);
    if (!rec)
        return nullptr;
    if (rec->pTreeItem)
        return static_cast<QTreeWidgetItem*>(rec->pTreeItem);
    // The chain up to the nearest folder that has an item; every folder of a
    // chain waits under its parent, so the walk ends (a visited set guards
    // against damaged links all the same).
    QVector<quint32> chain{seq};
    QSet<quint32> seen{seq};
    QTreeWidgetItem* anchor = nullptr;
    for (quint32 at = seq;;) {
        const auto up = m_parentSeqOf.constFind(at);
        if (up == m_parentSeqOf.constEnd() || seen.contains(up.value()))
            return nullptr;
        const FoundFileRecord* parentRec = FoundRecordAt(up.value());
        if (!parentRec)
            return nullptr;
        if (parentRec->pTreeItem) {
            anchor = static_cast<QTreeWidgetItem*>(parentRec->pTreeItem);
            break;
        }
        at = up.value();
        seen.insert(at);
        chain.append(at);
    }
    // Down again: each level's children are made, unexpanded.
    MakeWaitingChildren(anchor);
    for (int i = chain.size() - 1; i > 0; --i) {
        auto* item = static_cast<QTreeWidgetItem*>(FoundRecordAt(chain.at(i))->pTreeItem);
        if (!item)
            return nullptr;
        MakeWaitingChildren(item);
    }
    return static_cast<QTreeWidgetItem*>(rec->pTreeItem);
}

uint32_t ScanResultPageWdgt::FolderTreeFolderCount() const
{
    return m_treeFolderRecords;
}

uint32_t ScanResultPageWdgt::TypeTreeFolderCount() const
{
    uint32_t count = 0;
    for (QTreeWidgetItemIterator it(pTypeTree); *it; ++it)
        count += IsPlaceholder(*it) ? 0 : 1;
    return count;
}

void ScanResultPageWdgt::OnFolderItemExpanded(QTreeWidgetItem* item)
{
    MakeWaitingChildren(item);
}

uint32_t ScanResultPageWdgt::MarkedFoldersWithoutItem() const
{
    uint32_t marked = 0;
    for (auto it = m_parentSeqOf.constBegin(); it != m_parentSeqOf.constEnd(); ++it) {
        const FoundFileRecord* rec = FoundRecordAt(it.key());
        if (rec && !rec->pTreeItem
            && CheckRules::StateOfCode(CheckRules::CheckCode(*rec, kFolderTreeList)) != Qt::Unchecked)
            ++marked;
    }
    return marked;
}

QTreeWidgetItem* ScanResultPageWdgt::MakeFolderItem(QTreeWidgetItem* parent, const QString& label, uint32_t ownId,
                                                     uint32_t parentId, uint8_t fsCode, bool deleted) const
{
    auto* item = new QTreeWidgetItem(parent, 0);
    // Labels longer than a name can be stay empty.
    DressItem(item, label.size() < 254 ? label : QString(), deleted);
    item->setText(kScanResultPageTreesColOwnId, QString::number(ownId));
    item->setText(kTreeColParentId, QString::number(parentId));
    item->setText(kScanResultPageTreesColFsCode, QString::number(fsCode));
    return item;
}

// ---- Top items -----------------------------------------------------------------------

QTreeWidgetItem* ScanResultPageWdgt::MakeTopItem(MyLeftTreeWidget* tree, const FoundFileRecord* root, bool typeTree)
{
    auto* item = new QTreeWidgetItem(0);
    const QString name = FoundRecordName(*root);
    DressItem(item, name, false);
    if (!name.isEmpty())
        item->setToolTip(kTreeColName, name);
    item->setText(kScanResultPageTreesColOwnId, QString::number(root->dwOwnId));
    item->setText(kTreeColParentId, QString::number(typeTree ? root->dwTypeFolderId : root->dwParentId));
    if (typeTree) {
        item->setText(kScanResultPageTreesColList, QStringLiteral("2"));
        item->setText(kTreeColTypeLevel, QStringLiteral("0"));
    }
    item->setText(kScanResultPageTreesColFsCode, QString::number(root->bFileSystemCode));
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
    SetLabelRichText(ScanResultPageTreesTr("Software is listing all recoverable data for your preview."), ScanResultPageTreesTr("Please wait."));
}

QTreeWidgetItem* ScanResultPageWdgt::AddDirectoryRootItem()
{
    FoundFileRecord* root = FoundListHead();
    if (!root)
        return nullptr;
    QTreeWidgetItem* item = MakeTopItem(pFolderTree, root, false);
    root->pTreeItem = item;
    m_pFolderTop = item;
    // Open from the start: its folders get items as they come.
    item->setData(kTreeColName, kChildrenMadeRole, true);
    ListingStarted();
    m_listButtons[0]->setChecked(true);
    return item;
}

QTreeWidgetItem* ScanResultPageWdgt::AddScanRootItem(ScannerCode code, const QString& volumeName)
{
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(code, volumeName);
    if (!root)
        return nullptr;
    root->bCheckClassic = kCheckUnchecked;
    // The folder tree takes the new record now (its announcement, when it
    // arrives, finds it shown).
    OnRecordsAdded(m_recordsShown, FoundRecordCount());
    QTreeWidgetItem* item = m_pFolderTop;
    MyLeftTreeWidget* tree = nullptr;
    switch (gApp.nResultViewMode) {
    case 2: tree = pTypeTree; break;
    case 3: tree = pDeletedTree; break;
    case 4: tree = pTagTree; break;
    default: break;
    }
    if (tree)
        item = MakeTopItem(tree, root, false);
    ListingStarted();
    m_listButtons[0]->setChecked(true);
    return item;
}

QTreeWidgetItem* ScanResultPageWdgt::AddRootItemAndSelectView()
{
    FoundFileRecord* root = FoundListHead();
    if (!root)
        return nullptr;
    QTreeWidgetItem* item = MakeTopItem(pFolderTree, root, false);
    item->setText(kTreeColParentId, QString::number(root->dwTypeFolderId));
    ListingStarted();
    m_listButtons[1]->setChecked(true);
    m_listButtons[0]->setChecked(false);
    m_listButtons[2]->setChecked(false);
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
    const uint32_t rootId = m_pTypeTop->text(kScanResultPageTreesColOwnId).toUInt();
    pTypeTree->setIconSize(QSize(Scaled16(16), Scaled16(16)));
    QTreeWidgetItem* item = MakeFolderItem(m_pTypeTop, FileTypeCategoryName(FileTypeCategory(categoryId)), categoryId,
                                           rootId, 0, false);
    item->setText(kScanResultPageTreesColList, QStringLiteral("2"));
    item->setText(kTreeColTypeLevel, QStringLiteral("1"));
    item->setExpanded(true);
    m_typeItems.insert(categoryId, item);

    FoundFileRecord folder{};
    folder.bAttributes = kFoundAttrFolder;
    folder.dwOwnId = categoryId;
    folder.dwTypeFolderId = rootId;
    folder.bCheckFileList = kCheckUnchecked;
    folder.bTypeTreeLevel = 1;
    if (FoundFileRecord* stored = AppendTypeFolderRecord(folder, item->text(kTreeColName)))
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
        text = ScanResultPageTreesTr("NO EXTENSION FILES");
    QTreeWidgetItem* category = TypeCategoryItem(categoryId);
    QTreeWidgetItem* item = MakeFolderItem(category, text, extensionId, categoryId, rec->bFileSystemCode, false);
    item->setText(kScanResultPageTreesColList, QStringLiteral("2"));
    item->setText(kTreeColTypeLevel, QStringLiteral("2"));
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
    // The counts by id; a category shows the sum of its folders' counts,
    // taken from the folder records (a closed category has no child items).
    QHash<uint32_t, uint32_t> counts;
    for (const GlobalApp::ParentCount& node : gApp.lstParentCounts)
        counts.insert(node.parentId, node.count);
    QHash<uint32_t, uint32_t> categorySums;
    for (uint32_t id = kSignatureCategoryPhotos; id <= kSignatureCategoryOthers; ++id)
        categorySums.insert(id, 0);
    for (auto it = m_folderSeqs.constBegin(); it != m_folderSeqs.constEnd(); ++it) {
        const FoundFileRecord* rec = FoundRecordAt(it.value());
        if (rec && SignatureCategoryCode(rec->dwParentId) && categorySums.contains(rec->dwParentId))
            categorySums[rec->dwParentId] += counts.value(rec->dwOwnId);
    }
    m_labelCounts = counts;
    // Items made later take their count from here.
    for (auto it = categorySums.constBegin(); it != categorySums.constEnd(); ++it)
        m_labelCounts.insert(it.key(), it.value());
    // One walk of the items made so far.
    for (QTreeWidgetItemIterator it(pFolderTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (IsPlaceholder(item))
            continue;
        const uint32_t id = item->text(kScanResultPageTreesColOwnId).toUInt();
        if (categorySums.contains(id)) {
            ShowCount(item, categorySums.value(id));
            continue;
        }
        const auto count = counts.constFind(id);
        if (count != counts.constEnd()
            && (item->text(kTreeColCount).toUInt() != count.value() || item->text(kTreeColCount).isEmpty()))
            ShowCount(item, count.value());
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
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItemIterator it(pFolderTree); *it && !found; ++it)
        if (!IsPlaceholder(*it) && (*it)->text(kScanResultPageTreesColOwnId).toULong() == llFileID)
            found = *it;
    if (!found) {
        // A folder of the id that has no item yet: the first one found.
        quint32 first = std::numeric_limits<quint32>::max();
        for (auto it = m_folderSeqs.constBegin(); it != m_folderSeqs.constEnd(); ++it)
            if ((it.key() & 0xFFFFFFFFu) == llFileID)
                first = std::min(first, it.value());
        if (first != std::numeric_limits<quint32>::max())
            found = EnsureFolderItem(first);
    }
    if (!found)
        return;
    if (!found->isExpanded())
        pFolderTree->expandItem(found);
    pFolderTree->scrollToItem(found, QAbstractItemView::EnsureVisible);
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
