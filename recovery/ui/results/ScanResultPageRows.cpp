// Rows of the right-hand details view, item icons and the header.
//
// Every fill replaces the rows of pRightTree with the entries of one left
// item. The records are taken as a snapshot of the table (newest first), and
// the walk lets the event loop run once per batch; meanwhile the stop button
// may be pressed, a scan may append, or the results may be cleared. The walk
// re-tests the stop bytes before every record and leaves when the found list
// it started on is gone, so it never touches a freed record.
//
// Rows are put in their sorted place as they are added (by the order of
// MyRightTreeWidgetItem, for the header's sort column and order); the tree's
// own sorting is switched on again when the walk is over.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/scan/FoundList.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileIconProvider>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QPointer>
#include <QProgressBar>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <iterator>
#include <functional>

using namespace DetailsRows;

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

int S(int design)
{
    return ResultPageTables::Scaled(design, gApp.fScaleFactor);
}

QFont RowFont()
{
    return QFont(QStringLiteral("Roboto"), kRowFontPoints);
}

QColor Colour(RowRgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The icon cache: key text ("1." + extension) to icon. It lives here rather
// than in the core state because icons belong to the GUI library.
QHash<QString, QIcon>& IconCache()
{
    static QHash<QString, QIcon> cache;
    return cache;
}

// The desktop's icon for an extension, chosen by the name alone: the MIME
// type that the extension stands for and the icon theme's picture of it, or
// the platform's generic file icon. No file is made or opened for it (a
// name from a damaged medium may hold "/.." or anything else).
QIcon DesktopIconForExtension(const QString& key)
{
    static QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(key, QMimeDatabase::MatchExtension);
    QIcon icon;
    if (type.isValid() && !type.isDefault()) {
        icon = QIcon::fromTheme(type.iconName());
        if (icon.isNull())
            icon = QIcon::fromTheme(type.genericIconName());
    }
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileIconProvider::File);
    return icon;
}

// The fixed pictures, each loaded once (reading a picture's header for
// every row would cost more than the rest of the row).
QIcon FixedIcon(const ItemPicture& picture)
{
    static QHash<const char*, QIcon> loaded;
    const char* path = gApp.bThumbView ? picture.thumb : picture.small;
    auto it = loaded.find(path);
    if (it == loaded.end())
        it = loaded.insert(path, QIcon(QLatin1String(path)));
    return it.value();
}

// The hash texts of a row: the digests stored for the record (matched by
// parent id, attribute byte and file-system code), or a dash per chosen
// algorithm.
QStringList HashTexts(const FoundFileRecord& rec)
{
    QStringList texts;
    const QList<FoundHashRecord*> stored = gApp.hashFoundHashOfId.values(rec.dwOwnId);
    for (const FoundHashRecord* h : stored) {
        if (!h || h->dwParentId != rec.dwParentId || h->bAttributes != rec.bAttributes
            || h->bFileSystemCode != rec.bFileSystemCode)
            continue;
        for (const FoundHashEntry* e = h->pFirstDigest; e; e = e->pNext)
            texts << QString::fromLatin1(e->pszText ? e->pszText : "");
        break;
    }
    if (texts.isEmpty()) {
        for (int i = 0; i < gApp.lstHashAlgorithms.size(); ++i)
            texts << QStringLiteral("    --");
    }
    return texts;
}

// The place where a new row goes among the rows of tree: after every row
// that does not sort after it, for the header's sort column and order.
int SortedPlace(const QTreeWidget& tree, const QTreeWidgetItem& row)
{
    const int column = tree.sortColumn();
    const bool ascending = tree.header()->sortIndicatorOrder() == Qt::AscendingOrder;
    int lo = 0;
    int hi = tree.topLevelItemCount();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const QTreeWidgetItem& other = *tree.topLevelItem(mid);
        const bool before = ascending ? MyRightTreeWidgetItem::LessInColumn(row, other, column)
                                      : MyRightTreeWidgetItem::LessInColumn(other, row, column);
        if (before)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// The width that the type, size and date columns need for their longest
// text and their header label, so that no date or type word is cut short
// (0 for the other columns, whose layout widths stand).
int FittingWidth(const QTreeWidget& tree, int column)
{
    QStringList samples;
    switch (column) {
    case kColType:
        for (int kind = 1; kind <= 4; ++kind)
            samples << QStringLiteral("   ") + Tr(TypeWord(kind));
        break;
    case kColSize:
        samples << gApp.FormatSize(1073731379ull) /* 1023.99 MB */ + QStringLiteral("    ");
        break;
    case kColCreated:
    case kColModified: {
        const bool asian = gApp.bLangJA || gApp.bLangKO;
        for (int month = 1; month <= 12; ++month) {
            const QDateTime sample(QDate(2000, month, 28), QTime(23, 59));
            samples << DateText(sample, false);
            if (asian)
                samples << DateText(sample, true);
        }
        break;
    }
    default:
        return 0;
    }
    const QFontMetrics rowMetrics(RowFont());
    int width = 0;
    for (const QString& sample : samples)
        width = std::max(width, rowMetrics.horizontalAdvance(sample) + S(12));
    if (const QTreeWidgetItem* header = tree.headerItem()) {
        const QFontMetrics headerMetrics(header->font(column));
        // Room for the sort arrow beside the label.
        width = std::max(width, headerMetrics.horizontalAdvance(header->text(column)) + S(28));
    }
    return width;
}

// Puts the pending rows in their sorted places among the rows of tree (the
// order of SortedPlace: a row after those that do not sort after it, rows
// of a batch in the order they were made). A few rows go in one by one; a
// batch is merged with the rows shown in one pass, which keeps a fill of a
// large folder from moving the whole list once per row.
void MergeRows(QTreeWidget& tree, QList<QTreeWidgetItem*>& pending)
{
    if (pending.isEmpty())
        return;
    const int column = tree.sortColumn();
    const bool ascending = tree.header()->sortIndicatorOrder() == Qt::AscendingOrder;
    auto less = [column, ascending](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return ascending ? MyRightTreeWidgetItem::LessInColumn(*a, *b, column)
                         : MyRightTreeWidgetItem::LessInColumn(*b, *a, column);
    };
    std::stable_sort(pending.begin(), pending.end(), less);
    if (tree.topLevelItemCount() == 0) {
        tree.addTopLevelItems(pending);
    } else if (pending.size() <= 16) {
        for (QTreeWidgetItem* row : pending)
            tree.insertTopLevelItem(SortedPlace(tree, *row), row);
    } else {
        const QList<QTreeWidgetItem*> shown = tree.invisibleRootItem()->takeChildren();
        QList<QTreeWidgetItem*> merged;
        merged.reserve(shown.size() + pending.size());
        std::merge(shown.begin(), shown.end(), pending.begin(), pending.end(), std::back_inserter(merged), less);
        tree.addTopLevelItems(merged);
    }
    pending.clear();
}

QTreeWidgetItem* FindItemWithId(QTreeWidget* tree, uint32_t id)
{
    const QString text = QString::number(id);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(1) == text)
            return *it;
    }
    return nullptr;
}

} // namespace

// What one fill does beyond the shared walk.
struct ScanResultPageWdgt::DetailsFill {
    QVector<FoundFileRecord*> records;
    RowList list = RowList::Classic;
    bool progressBeforeFilter = false;
    bool countShownOnly = false;  // the counter counts the rows made, from 1
    bool followNewRows = false;   // keep the newest row in sight while filling
    std::function<bool(const FoundFileRecord&)> filter;
    std::function<void()> closing;
};

void ScanResultPageWdgt::InitDetailsRows()
{
    // A click on a left item reaches these fills through the left-click
    // dispatcher (ScanResultPageViews.cpp).
    pRightTree->setIconSize(QSize(S(kRowIcon), S(kRowIcon)));
    // Every row has the same height: the view then lays out a long list
    // without asking each row.
    pRightTree->setUniformRowHeights(true);
    // The header as the page shows it before any hash column is chosen.
    InitHeaderTextAlignment();
    InitSectionSizesForView();
}

// ---- Fills ---------------------------------------------------------------------------

void ScanResultPageWdgt::RunDetailsFill(DetailsFill& fill)
{
    const SourceFamily family = CurrentSourceFamily();
    pRightTree->setIconSize(QSize(S(kRowIcon), S(kRowIcon)));
    pRightTree->clear();

    gApp.bResultPageBusy = 1;
    // The tree's own sorting stays off during the walk (each row is put in
    // its place by hand) and sorts once when it is switched on at the end.
    pRightTree->setSortingEnabled(false);
    m_stopItemListing = 0;
    m_pListingGroup->show();
    m_pListingStopBtn->setEnabled(true);
    m_pListingStopBtn->show();
    m_pListingProgress->show();
    m_pListingProgress->reset();
    const uint32_t n = uint32_t(fill.records.size());
    m_pListingProgress->setMaximum(int(std::min<uint32_t>(n, INT32_MAX)));

    const uint32_t batch = FillBatchSize(n);
    const FoundFileRecord* headAtStart = FoundListHead();
    const uint32_t countAtStart = FoundRecordCount();
    QPointer<ScanResultPageWdgt> alive(this);
    // Rows made since the event loop last ran; they join the tree in their
    // sorted places before it runs again and when the walk is over.
    QList<QTreeWidgetItem*> pending;
    QTreeWidgetItem* lastRow = nullptr;
    uint32_t shown = 0;

    // Shows progress at the counter's batch points and lets the event loop
    // run; false when the walk must end (page gone or results cleared).
    auto progress = [&](uint32_t counter) {
        if (!IsProgressPoint(counter, batch))
            return true;
        MergeRows(*pRightTree, pending);
        m_pListingProgress->setValue(int(std::min<uint32_t>(counter, INT32_MAX)));
        if (fill.followNewRows && lastRow)
            pRightTree->scrollToItem(lastRow, QAbstractItemView::EnsureVisible);
        QCoreApplication::processEvents();
        if (!alive)
            return false;
        lastRow = nullptr; // the rows may have gone meanwhile
        return FoundListHead() == headAtStart && FoundRecordCount() >= countAtStart;
    };

    bool pageGone = false;
    for (uint32_t i = 0; i < n; ++i) {
        if (m_stopItemListing || gApp.bClearingResults)
            break;
        const FoundFileRecord* rec = fill.records[int(i)];
        if (!rec)
            continue;
        if (fill.progressBeforeFilter) {
            if (!progress(i)) {
                pageGone = !alive;
                break;
            }
            if (m_stopItemListing || gApp.bClearingResults)
                break;
        }
        if (fill.filter && !fill.filter(*rec))
            continue;
        lastRow = MakeDetailsRow(*rec, fill.list, family.code);
        pending.append(lastRow);
        ++shown;
        if (!fill.progressBeforeFilter && !progress(fill.countShownOnly ? shown : i)) {
            pageGone = !alive;
            break;
        }
    }
    if (pageGone) {
        qDeleteAll(pending);
        gApp.bResultPageBusy = 0;
        return;
    }
    MergeRows(*pRightTree, pending);

    m_pListingStopBtn->hide();
    m_pListingProgress->hide();
    m_pListingGroup->hide();
    pRightTree->setSortingEnabled(true);
    pRightTree->scrollToTop();
    gApp.bResultPageBusy = 0;
    if (fill.closing)
        fill.closing();
}

void ScanResultPageWdgt::DisplayRootChildItems()
{
    QTreeWidgetItem* root = pFolderTree->topLevelItem(0);
    if (!root)
        return;
    const uint32_t id = root->text(1).toUInt();
    const uint8_t fs = uint8_t(root->text(8).toUInt());
    gApp.nCurrentFolderId = id;
    const SourceFamily family = CurrentSourceFamily();

    DetailsFill fill;
    fill.records = RecordsInFolder(id);
    fill.list = RowList::Classic;
    fill.progressBeforeFilter = true;
    fill.followNewRows = true;
    // Once one record under the root matched, the later ones are shown too.
    bool passed = false;
    fill.filter = [&](const FoundFileRecord& rec) {
        if (!passed && MatchesFolderItem(rec.bFileSystemCode, id, fs, family))
            passed = true;
        if (!passed)
            return false;
        // Folders of the file-type tree get no row.
        return rec.bTypeTreeLevel != 1 && rec.bTypeTreeLevel != 2;
    };
    const bool anyRecord = !fill.records.isEmpty();
    fill.closing = [this, anyRecord] {
        if (anyRecord && pRightHeader->CheckBox())
            pRightHeader->CheckBox()->setChecked(true);
    };
    RunDetailsFill(fill);
}

void ScanResultPageWdgt::ShowRightTreeWidgetItems(QTreeWidgetItem* folderItem)
{
    if (!folderItem)
        return;
    const uint32_t id = folderItem->text(1).toUInt();
    const uint8_t fs = uint8_t(folderItem->text(8).toUInt());
    gApp.nCurrentFolderId = id;
    const SourceFamily family = CurrentSourceFamily();

    DetailsFill fill;
    fill.records = RecordsInFolder(id);
    fill.list = RowList::Classic;
    fill.filter = [&](const FoundFileRecord& rec) {
        return rec.dwParentId != 0 && MatchesFolderItem(rec.bFileSystemCode, id, fs, family);
    };
    fill.closing = [this] {
        for (int c : {2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15})
            pRightTree->setColumnHidden(c, true);
        // The widths of the layout with hash columns, when the header has them.
        if (!gApp.lstHashAlgorithms.isEmpty() && uint32_t(pRightTree->columnCount()) > m_nFirstHashColumn)
            InitSectionSizesForTags();
    };
    RunDetailsFill(fill);
}

void ScanResultPageWdgt::ShowFilteredListItems(uint32_t folderId, uint32_t fsCode)
{
    pRightTree->clear();
    if (!FindItemWithId(pDeletedTree, folderId))
        return;
    const SourceFamily family = CurrentSourceFamily();

    DetailsFill fill;
    fill.records = RecordsInFolder(folderId);
    fill.list = RowList::Deleted;
    fill.filter = [&](const FoundFileRecord& rec) {
        return gApp.nResultViewMode == 3 && rec.bInDeletedList != 0 && rec.dwParentId == folderId
            && MatchesFolderItem(rec.bFileSystemCode, folderId, uint8_t(fsCode), family);
    };
    RunDetailsFill(fill);
}

void ScanResultPageWdgt::ShowFileListItems(uint32_t typeFolderId, uint32_t)
{
    pRightTree->clear();
    DetailsFill fill;
    {
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        fill.records = gApp.hashTypeViewRecords.values(typeFolderId).toVector();
    }
    fill.list = RowList::FileList;
    fill.countShownOnly = true;
    fill.filter = [](const FoundFileRecord& rec) { return !(rec.bAttributes & kFoundAttrFolder); };
    RunDetailsFill(fill);
}

// ---- One row ---------------------------------------------------------------------------

MyRightTreeWidgetItem* ScanResultPageWdgt::AddDetailsRow(const FoundFileRecord& rec, RowList list, uint8_t family)
{
    MyRightTreeWidgetItem* row = MakeDetailsRow(rec, list, family);
    pRightTree->insertTopLevelItem(SortedPlace(*pRightTree, *row), row);
    return row;
}

MyRightTreeWidgetItem* ScanResultPageWdgt::MakeDetailsRow(const FoundFileRecord& rec, RowList list, uint8_t family)
{
    const bool fileList = list == RowList::FileList;
    const QFont font = RowFont();
    const QSize rowSize(S(kRowHeight), S(kRowHeight));
    const RowColours colours = RowColoursFor(gApp.nThemeCode);
    const QBrush nameBrush(Colour(colours.name));
    const QBrush detailBrush(Colour(colours.detail));

    auto* row = new MyRightTreeWidgetItem();
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);

    const QString name = RowName(rec);
    row->setText(kColName, name);
    if (!fileList || !name.isEmpty())
        row->setToolTip(kColName, name);

    const int kind = RowKind(rec.bAttributes, rec.bFlags);
    const QString word = Tr(TypeWord(kind));
    row->setText(kColType, fileList ? word : QStringLiteral("   ") + word);
    row->setText(kColKind, QString::number(kind));
    // The colour tag's icon (column 17) comes with the forensic tag pictures.

    const QIcon icon = GetItemIcon(name, rec.bAttributes, rec.bFlags);
    if (!icon.isNull())
        row->setIcon(kColName, icon);

    const bool folder = rec.bAttributes & kFoundAttrFolder;
    const uint64_t size = rec.nSize > 0 ? uint64_t(rec.nSize) : 0;
    row->setText(kColSize, folder ? QStringLiteral("--    ") : gApp.FormatSize(size) + QStringLiteral("    "));
    row->setText(kColSizeBytes, folder ? QStringLiteral("0") : QString::number(size));
    row->setTextAlignment(kColSize, Qt::AlignRight | Qt::AlignVCenter);

    row->setText(kColId, QString::number(rec.dwOwnId));
    row->setText(kColParentId, QString::number(fileList ? rec.dwTypeFolderId : rec.dwParentId));
    row->setText(kColFileSystem, QString::number(rec.bFileSystemCode));

    row->setForeground(kColName, nameBrush);
    for (int c = 1; c <= kColSizeBytes; ++c)
        row->setForeground(c, detailBrush);

    DateContext dates;
    dates.family = family;
    dates.asianPattern = gApp.bLangJA || gApp.bLangKO;
    dates.scannerCurrent = bool(gApp.pCurrentFileSys);
    dates.fill = list == RowList::Deleted || list == RowList::Tagged ? DateFill::WhenPresent : DateFill::Always;
    const DateCells cells = RowDateCells(rec, dates);
    if (cells.setCreated) {
        row->setText(kColCreated, cells.createdText);
        if (!cells.createdValue.isNull())
            row->setData(kColCreatedValue, Qt::DisplayRole, cells.createdValue);
    }
    if (cells.setModified) {
        row->setText(kColModified, cells.modifiedText);
        if (!cells.modifiedValue.isNull())
            row->setData(kColModifiedValue, Qt::DisplayRole, cells.modifiedValue);
    }
    for (int c : {kColCreated, kColModified, kColCreatedValue, kColModifiedValue})
        row->setTextAlignment(c, Qt::AlignVCenter);

    // Hash cells, as far as the header has columns for them.
    const QStringList hashes = HashTexts(rec);
    const int columns = pRightTree->columnCount();
    for (int i = 0; i < hashes.size(); ++i) {
        const int c = int(m_nFirstHashColumn) + i;
        if (c >= columns)
            break;
        row->setText(c, hashes[i]);
        row->setToolTip(c, hashes[i]);
        row->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        row->setFont(c, font);
        row->setSizeHint(c, rowSize);
        row->setForeground(c, detailBrush);
    }

    if (fileList) {
        row->setTextAlignment(kColName, Qt::AlignVCenter);
        row->setTextAlignment(kColType, Qt::AlignVCenter);
        row->setTextAlignment(kColId, Qt::AlignRight);
        row->setTextAlignment(kColParentId, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        for (int c = kColName; c <= kColParentId; ++c)
            row->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }

    uint8_t checkByte = rec.bCheckClassic;
    switch (list) {
    case RowList::Classic: checkByte = rec.bCheckClassic; break;
    case RowList::FileList: checkByte = rec.bCheckFileList; break;
    case RowList::Deleted: checkByte = rec.bCheckDeleted; break;
    case RowList::Tagged: checkByte = rec.bCheckTagList; break;
    }
    const CheckCell check = CheckCellOf(checkByte);
    row->setText(kColCheck, check.text);
    row->setCheckState(kColName, check.state);

    for (int c = 0; c <= kColSizeBytes; ++c) {
        row->setFont(c, font);
        row->setSizeHint(c, rowSize);
    }

    return row;
}

// ---- Icons -----------------------------------------------------------------------------

QIcon ScanResultPageWdgt::GetItemIcon(const QString& name, uint8_t attributes, uint8_t flags)
{
    const IconChoice choice = ChooseItemIcon(name, attributes, flags);
    switch (choice.source) {
    case IconSource::Folder: return FixedIcon(kFolderPicture);
    case IconSource::DeletedFolder: return FixedIcon(kDeletedFolderPicture);
    case IconSource::DeletedFile: return FixedIcon(kDeletedFilePicture);
    case IconSource::File: return FixedIcon(kFilePicture);
    case IconSource::AudioTrack: return FixedIcon(kAudioTrackPicture);
    case IconSource::ForExtension:
    case IconSource::AudioWithExtension:
        break;
    }
    if (IsIconCached(choice.key))
        return IconCache().value(choice.key);
    const QIcon icon = choice.source == IconSource::AudioWithExtension
                           ? QFileIconProvider().icon(QFileIconProvider::Folder)
                           : DesktopIconForExtension(choice.key);
    IconCache().insert(choice.key, icon);
    return icon;
}

bool ScanResultPageWdgt::IsIconCached(const QString& key) const
{
    const auto it = IconCache().constFind(key);
    return it != IconCache().constEnd() && !it.value().isNull();
}

void ScanResultPageWdgt::ClearItemIconCache()
{
    IconCache().clear();
}

// ---- Header ----------------------------------------------------------------------------

void ScanResultPageWdgt::InitHeaderTextAlignment()
{
    QTreeWidgetItem* header = pRightTree->headerItem();
    if (!header)
        return;
    const QFont font = RowFont();
    const QColor colour = Colour(HeaderColourFor(gApp.nThemeCode));
    const int columns = std::min(pRightTree->columnCount(), kColSizeBytes + 1);
    for (int c = 0; c < columns; ++c) {
        header->setFont(c, font);
        header->setForeground(c, colour);
        header->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void ScanResultPageWdgt::InitHeaderFont()
{
    QTreeWidgetItem* header = pRightTree->headerItem();
    if (!header)
        return;
    InitHeaderTextAlignment();
    const QColor colour = Colour(HeaderColourFor(gApp.nThemeCode));
    const int columns = pRightTree->columnCount();
    for (int c : {kColTag, kFixedColumns, kFixedColumns + 1}) {
        if (c >= columns)
            continue;
        header->setForeground(c, colour);
        header->setTextAlignment(c, c == kColTag ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void ScanResultPageWdgt::InitSectionSizesForView()
{
    for (const SectionWidth& w : kSectionWidths) {
        if (w.plain > 0 && w.column < pRightTree->columnCount())
            pRightHeader->resizeSection(w.column, std::max(S(w.plain), FittingWidth(*pRightTree, w.column)));
    }
}

void ScanResultPageWdgt::InitSectionSizesForTags()
{
    for (const SectionWidth& w : kSectionWidths) {
        if (w.withHashes > 0 && w.column < pRightTree->columnCount())
            pRightHeader->resizeSection(w.column, std::max(S(w.withHashes), FittingWidth(*pRightTree, w.column)));
    }
}

// ---- Switch to a deep scan ---------------------------------------------------------------

void ScanResultPageWdgt::SwitchToDeepScanMode(bool foundNothing)
{
    emit ShowSwitchToDeepScanMode(foundNothing);
}

void ScanResultPageWdgt::SwitchToDeepScanModeClose()
{
    emit ShowSwitchToDeepScanModeClose();
}
