// Items of optical discs: drive, sessions, tracks, file-system roots and the
// entries of each file system, filed by the optical reader through the
// methods below rather than through the record intake.
//
// The records go straight into the found list and its tables; their items
// are made here at once, so the page's batch intake is told that they are
// shown (it would otherwise file them again, or reset the trees at the
// disc's first record).
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/OpticalRecords.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QCoreApplication>
#include <QIcon>

namespace {

QString ScanResultPageOpticalTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

int OpticalScaled(int design)
{
    return int(float(design) * gApp.fScaleFactor);
}

constexpr int kOpticalColName = 0;
constexpr int kScanResultPageOpticalColOwnId = 1;
constexpr int kOpticalColParentId = 2;
constexpr int kScanResultPageOpticalColCheckNumber = 5;
constexpr int kScanResultPageOpticalColFsCode = 8;

QColor OpticalGrey()
{
    switch (gApp.nThemeCode) {
    case 3: return QColor(255, 255, 255);
    case 2: return QColor(225, 225, 225);
    case 1: return QColor(60, 60, 60);
    default: return QColor(0, 0, 0);
    }
}

// The look shared by every item of a disc; fontColumns is 3 on inner items
// and 2 on the top item.
void DressOpticalItem(QTreeWidgetItem* item, const QString& text, uint32_t ownId, uint32_t parentId, uint8_t fsCode,
                      const QString& iconPath, int fontColumns)
{
    const QFont font(QStringLiteral("Roboto"), 10);
    item->setText(kOpticalColName, text);
    item->setText(kScanResultPageOpticalColOwnId, QString::number(ownId));
    item->setText(kOpticalColParentId, QString::number(parentId));
    item->setText(kScanResultPageOpticalColCheckNumber, QStringLiteral("0"));
    item->setText(kScanResultPageOpticalColFsCode, QString::number(fsCode));
    for (int c = 0; c < fontColumns; ++c)
        item->setFont(c, font);
    const int side = OpticalScaled(22);
    item->setSizeHint(kOpticalColName, QSize(side, side));
    item->setForeground(kOpticalColName, OpticalGrey());
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(kOpticalColName, Qt::Unchecked);
    if (!iconPath.isEmpty())
        item->setIcon(kOpticalColName, QIcon(iconPath));
}

// The scan lists only some data types: files of other extensions are left out.
bool ExtensionFilterOn()
{
    const auto& c = gApp.bScanCategory;
    return c[0] == 0 && (c[1] || c[4] || c[5] || c[6] || c[7]);
}

} // namespace

void ScanResultPageWdgt::InitOpticalItems() {}

void ScanResultPageWdgt::OpticalRecordsShown()
{
    const uint32_t count = FoundRecordCount();
    if (count <= m_recordsShown)
        return;
    const uint32_t from = m_recordsShown;
    m_recordsShown = count;
    emit FoundRecordsShown(from, count);
}

QTreeWidgetItem* ScanResultPageWdgt::OpticalItemWithId(uint32_t ownId) const
{
    // The trees were emptied since the items were made: none is left.
    if (pFolderTree->topLevelItemCount() == 0)
        return nullptr;
    return m_opticalItems.value(ownId, nullptr);
}

QTreeWidgetItem* ScanResultPageWdgt::MakeOpticalItem(QTreeWidgetItem* parent, const QString& text,
                                                     const FoundFileRecord& rec, uint8_t fsCode)
{
    auto* item = new QTreeWidgetItem(parent, 0);
    DressOpticalItem(item, text, rec.dwOwnId, rec.dwParentId, fsCode, OpticalItemIconPath(rec), 3);
    if (!m_opticalItems.contains(rec.dwOwnId))
        m_opticalItems.insert(rec.dwOwnId, item);
    return item;
}

void ScanResultPageWdgt::AddOpticalDriveItem()
{
    ResetOpticalRunningIds();
    m_opticalItems.clear();
    // Records of the batch intake not yet shown belong to no disc; show them
    // before the disc's own records follow.
    if (m_recordsShown < FoundRecordCount())
        OnRecordsAdded(m_recordsShown, FoundRecordCount());
    const QString name = OpticalDiscName(CurrentOpticalDisc());
    // The results are cleared before every scan; a list that still has a
    // root is not the start of a disc.
    FoundFileRecord* root = MakeOpticalDriveRoot(name);
    if (!root)
        return;
    auto* item = new QTreeWidgetItem(0);
    DressOpticalItem(item, name, root->dwOwnId, root->dwParentId, root->bFileSystemCode,
                     QStringLiteral(":/images/CDDVD/cdroot.png"), 2);
    item->setTextAlignment(kOpticalColName, Qt::AlignLeft | Qt::AlignVCenter);
    if (!name.isEmpty())
        item->setToolTip(kOpticalColName, name);
    pFolderTree->addTopLevelItem(item);
    pFolderTree->setIconSize(QSize(OpticalScaled(16), OpticalScaled(16)));
    item->setExpanded(true);
    root->pTreeItem = item;
    m_opticalItems.insert(root->dwOwnId, item);
    OpticalRecordsShown();
}

void ScanResultPageWdgt::AddOpticalSessionItem(FoundFileRecord* rec, uint8_t kind, uint8_t number,
                                               const char16_t* name)
{
    if (!rec)
        return;
    rec->bCheckClassic = kCheckUnchecked;
    QString text;
    switch (kind) {
    case 1:
        text = ScanResultPageOpticalTr("Session") + QLatin1Char(' ') + QString::number(number);
        rec->dwOwnId = ++nOpticalSessionId;
        rec->dwParentId = 1;
        break;
    case 101:
        text = ScanResultPageOpticalTr("Track") + QLatin1Char(' ') + QString::number(number);
        rec->dwOwnId = ++nOpticalTrackId;
        rec->dwParentId = nOpticalSessionId;
        break;
    case 201:
        text = OpticalNameText(name);
        rec->dwOwnId = ++nOpticalFolderId;
        rec->dwParentId = nOpticalTrackId;
        break;
    default:
        break;
    }
    QTreeWidgetItem* item = nullptr;
    if (rec->bAttributes & kFoundAttrFolder) {
        if (QTreeWidgetItem* parent = OpticalItemWithId(rec->dwParentId))
            item = MakeOpticalItem(parent, text, *rec, rec->bFileSystemCode);
    }
    FoundFileRecord* stored = AppendOpticalRecord(*rec, text);
    if (!stored) {
        delete item;
        return;
    }
    stored->pTreeItem = item;
    OpticalRecordsShown();
}

void ScanResultPageWdgt::AddOpticalFolderItem(FoundFileRecord* rec, const char16_t* name)
{
    if (!rec)
        return;
    const bool folder = rec->bAttributes & kFoundAttrFolder;
    const bool audio = rec->bAttributes & 0xC0;
    if (!folder && ExtensionFilterOn() && !VerifyExtensionSelected(name)) {
        // The reader counted the file before the call and adds its size after
        // it: a dropped file ends up counted in neither.
        if (rec->nSize > 0)
            gApp.nFoundBytes.fetch_sub(uint64_t(rec->nSize));
        gApp.nFoundFiles.fetch_sub(1);
        return;
    }
    rec->bCheckClassic = kCheckUnchecked;
    QTreeWidgetItem* parent = (folder || audio) ? OpticalItemWithId(rec->dwParentId) : nullptr;
    const QString text = OpticalNameText(name);
    QTreeWidgetItem* item = nullptr;
    if (folder && parent) {
        FoundFileRecord* root = FoundListHead();
        item = MakeOpticalItem(parent, text, *rec, root ? root->bFileSystemCode : 0);
    }
    FoundFileRecord* stored = AppendOpticalRecord(*rec, text);
    if (!stored) {
        delete item;
        return;
    }
    stored->pTreeItem = folder ? item : (audio ? parent : nullptr);
    rec->pLink = stored;
    stored->bParentResolved = 1;
    OpticalRecordsShown();
    if (!folder && fileOpticalTypeView) {
        fileOpticalTypeView(stored);
        if (stored->bTypeTreeLevel == 3 && stored->dwTypeFolderId != 0) {
            if (!m_pTypeTop)
                AddOpticalRootItem();
            FileIntoTypeTree(stored);
            OpticalRecordsShown(); // the type folders' own records
        }
    }
}

QTreeWidgetItem* ScanResultPageWdgt::AddOpticalRootItem()
{
    // Only a disc not yet begun by its drive item starts the running ids
    // again: the sessions, tracks and roots filed so far keep theirs.
    if (!FoundListHead())
        ResetOpticalRunningIds();
    const QString name = OpticalDiscName(CurrentOpticalDisc());
    FoundFileRecord* root = RefillOpticalRoot(name);
    FoundFileRecord bare{};
    bare.dwOwnId = 1;
    bare.bAttributes = kFoundAttrFolder;
    bare.bFlags = kFoundBySignature;
    const FoundFileRecord& shown = root ? *root : bare;
    auto* item = new QTreeWidgetItem(0);
    DressOpticalItem(item, name, shown.dwOwnId, shown.dwTypeFolderId, shown.bFileSystemCode,
                     QStringLiteral(":/images/Resources/img_Folder.png"), 2);
    if (!name.isEmpty())
        item->setToolTip(kOpticalColName, name);
    item->setText(6, QStringLiteral("2"));
    item->setText(7, QStringLiteral("0"));
    pTypeTree->addTopLevelItem(item);
    item->setExpanded(true);
    pTypeTree->setIconSize(QSize(OpticalScaled(16), OpticalScaled(16)));
    m_pTypeTop = item;
    ListingStarted();
    m_listButtons[1]->setChecked(true);
    m_listButtons[0]->setChecked(false);
    m_listButtons[2]->setChecked(false);
    return item;
}

void ScanResultPageWdgt::UpdateOpticalMediaItem(bool relink)
{
    if (relink)
        RelinkHfsPassEntries(nOpticalFolderId);
    if (pFolderTree->topLevelItemCount() == 0)
        return; // no item of the disc is left to hang entries under
    // The first record of the list for each own id, in list order; walking
    // in that order also lets a folder filed after its parent get its item
    // in the same walk.
    QHash<uint32_t, FoundFileRecord*> firstWithId;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
        if (!firstWithId.contains(rec->dwOwnId))
            firstWithId.insert(rec->dwOwnId, rec);
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        if (OpticalKindOf(*rec) != uint8_t(OpticalFsKind::HfsPass) || rec->pTreeItem)
            continue;
        if (!(rec->bAttributes & (kFoundAttrFolder | 0xC0)))
            continue;
        FoundFileRecord* parentRec = firstWithId.value(rec->dwParentId, nullptr);
        // A file keeps its folder's item in its tree-item field: only a
        // folder's own item takes children.
        if (!parentRec || !parentRec->pTreeItem || !(parentRec->bAttributes & kFoundAttrFolder))
            continue;
        auto* parent = static_cast<QTreeWidgetItem*>(parentRec->pTreeItem);
        rec->pTreeItem = MakeOpticalItem(parent, FoundRecordName(*rec).left(255), *rec, rec->bFileSystemCode);
    }
}
