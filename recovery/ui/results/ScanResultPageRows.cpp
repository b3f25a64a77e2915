// Rows of the right-hand details view, item icons and the header.
//
// Every fill replaces the rows of pRightTree with the entries of one left
// item. The records are taken as a snapshot of the table (newest first), and
// the walk lets the event loop run once per batch; meanwhile the stop button
// may be pressed, a scan may append, or the results may be cleared. The walk
// re-tests the stop bytes before every record and leaves when the found list
// it started on is gone, so it never touches a freed record.
//
// Rows stand in their sorted place among the rows shown (by the order of
// MyRightTreeWidgetItem, for the header's sort column and order); the tree's
// own sorting is switched on again when the walk is over. A large folder
// must fill quickly, so the walk keeps its costs per row small: the cell
// attributes every row shares are set once on a model row that each row
// reads them from, a row keeps its record's numbers and shared texts and
// makes those cells when they are read (MyRightTreeWidgetItem::RecordCells),
// the sort key of a row is read once, and the rows made join those shown in a
// few merges rather than one move of the whole list per batch.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileIconProvider>
#include <QStyle>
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
#include <memory>

using namespace DetailsRows;

namespace {

QString ScanResultPageRowsTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

int ScanResultPageRowsS(int design)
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
// (no theme, or none with a picture of the type) the program's own picture
// of the type's category in the list and the thumbnail size. No file is made
// or opened for it (a name from a damaged medium may hold "/.." or anything
// else).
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
    if (icon.isNull()) {
        const ItemPicture own = TypePicture(key);
        icon.addFile(QLatin1String(own.small));
        icon.addFile(QLatin1String(own.thumb));
    }
    if (icon.isNull()) // without the program's pictures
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

// The hash texts of a row, one per hash column (the first two chosen
// algorithms): the digest stored for the record under that algorithm
// (matched by parent id, attribute byte and file-system code), a dash when
// there is none, "unreadable" for a file a hash run could not read.
QStringList HashTexts(const FoundFileRecord& rec, bool unreadable)
{
    QStringList texts;
    const FoundHashRecord* stored = FoundFileHashRecord(rec);
    const int columns = std::min<int>(2, gApp.lstHashAlgorithms.size());
    for (int i = 0; i < columns; ++i) {
        const int code = gApp.lstHashAlgorithms[i];
        QString text;
        for (const FoundHashEntry* e = stored ? stored->pFirstDigest : nullptr; e && text.isEmpty(); e = e->pNext)
            if (e->bAlgorithm == code && e->pszText && *e->pszText)
                text = QString::fromLatin1(e->pszText);
        if (unreadable)
            text = QStringLiteral("unreadable");
        else if (text.isEmpty())
            text = QStringLiteral("    --");
        texts << text;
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
            samples << QStringLiteral("   ") + ScanResultPageRowsTr(TypeWord(kind));
        break;
    case kColSize:
        samples << gApp.FormatSize(1073731379ull) /* 1023.99 MB */ + QStringLiteral("    ");
        break;
    case kColCreated:
    case kColModified: {
        for (int month = 1; month <= 12; ++month)
            samples << DateText(QDateTime(QDate(2000, month, 28), QTime(23, 59)));
        break;
    }
    case kColTag: {
        // The tag-list picture of the header (and the rows' tag pictures) whole.
        const QTreeWidgetItem* header = tree.headerItem();
        if (!header || header->icon(kColTag).isNull())
            return 0;
        const QStyle* style = tree.header()->style();
        return style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree.header())
               + 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, tree.header());
    }
    default:
        return 0;
    }
    const QFontMetrics rowMetrics(RowFont());
    int width = 0;
    for (const QString& sample : samples)
        width = std::max(width, rowMetrics.horizontalAdvance(sample) + ScanResultPageRowsS(12));
    if (const QTreeWidgetItem* header = tree.headerItem()) {
        const QFontMetrics headerMetrics(header->font(column));
        // Room for the sort arrow beside the label.
        width = std::max(width, headerMetrics.horizontalAdvance(header->text(column)) + ScanResultPageRowsS(28));
    }
    return width;
}

// A row's sort key for the header's sort column, read once: what
// MyRightTreeWidgetItem::LessInColumn compares, without reading the row's
// cells again for every comparison.
struct RowKey {
    QTreeWidgetItem* row = nullptr;
    quint64 number = 0;  // the byte count, or the date in ms since the epoch
    bool hasDate = false; // a date-time value stands in the date's data column
    bool validDate = false;
    QString text;
};

} // namespace
Q_DECLARE_TYPEINFO(RowKey, Q_MOVABLE_TYPE); // a list of keys grows by moving its block
namespace {

class RowOrder {
public:
    explicit RowOrder(const QTreeWidget& tree)
        : m_column(tree.sortColumn())
        , m_ascending(tree.header()->sortIndicatorOrder() == Qt::AscendingOrder)
    {
    }

    RowKey KeyOf(QTreeWidgetItem* row) const
    {
        RowKey key;
        key.row = row;
        if (m_column == kColSize) {
            key.number = row->text(kColSizeBytes).toULongLong();
            return key;
        }
        const int column = m_column == kColModified ? kColModifiedValue
                           : m_column == kColCreated ? kColCreatedValue
                                                     : m_column;
        if (column != m_column) {
            const QVariant value = row->data(column, Qt::DisplayRole);
            key.hasDate = value.type() == QVariant::DateTime;
            if (key.hasDate) {
                const QDateTime date = value.toDateTime();
                key.validDate = date.isValid();
                // Signed milliseconds in unsigned order: the sign bit flipped.
                key.number = key.validDate ? quint64(date.toMSecsSinceEpoch()) ^ (quint64(1) << 63) : 0;
                return key;
            }
        }
        key.text = row->text(column);
        return key;
    }

    // a before b in the tree's order.
    bool operator()(const RowKey& a, const RowKey& b) const { return m_ascending ? Less(a, b) : Less(b, a); }

private:
    bool Less(const RowKey& a, const RowKey& b) const
    {
        if (m_column == kColSize)
            return a.number < b.number;
        if (a.hasDate || b.hasDate) {
            // A row without a valid date goes before every dated row.
            if (!a.validDate || !b.validDate)
                return !a.validDate && b.validDate;
            return a.number < b.number;
        }
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    }

    int m_column;
    bool m_ascending;
};

// The rows of one fill: those in the tree, in its order, and those made
// since they last joined it.
struct FillRows {
    QVector<RowKey> shown;
    QVector<RowKey> pending;
};

constexpr int kFewRows = 16;

// Puts the pending rows in their sorted places among the rows of tree (a
// row after those that do not sort after it, rows of a batch in the order
// they were made). A few rows go in one by one; more are merged with the
// rows shown in one pass. Rows wait while they are fewer than joinAt and
// than half the rows shown, so that a fill of n rows moves the rows shown
// a few times in all (joinAt 0: they join now). True when rows joined.
bool MergeRows(QTreeWidget& tree, FillRows& rows, const RowOrder& order, int joinAt)
{
    if (rows.pending.isEmpty())
        return false;
    // Something else changed the rows shown (a clear, a fill of its own):
    // take them as they are now.
    if (tree.topLevelItemCount() != rows.shown.size()
        || (!rows.shown.isEmpty() && tree.topLevelItem(0) != rows.shown.first().row)) {
        rows.shown.clear();
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            rows.shown.append(order.KeyOf(tree.topLevelItem(i)));
    }
    if (joinAt > 0 && rows.pending.size() < std::max(joinAt, rows.shown.size() / 2))
        return false;
    std::stable_sort(rows.pending.begin(), rows.pending.end(), order);
    auto items = [](const QVector<RowKey>& keys) {
        QList<QTreeWidgetItem*> list;
        list.reserve(keys.size());
        for (const RowKey& k : keys)
            list.append(k.row);
        return list;
    };
    if (rows.shown.isEmpty()) {
        tree.addTopLevelItems(items(rows.pending));
        // Handed over, not shared: a shared list would be copied whole
        // when the pending rows are cleared below.
        rows.shown.swap(rows.pending);
    } else if (rows.pending.size() <= kFewRows) {
        for (const RowKey& k : rows.pending) {
            const auto at = std::upper_bound(rows.shown.begin(), rows.shown.end(), k, order);
            const int place = int(at - rows.shown.begin());
            tree.insertTopLevelItem(place, k.row);
            rows.shown.insert(place, k);
        }
    } else {
        // Merged in place from the back, without a third list beside the
        // two: a shown row goes behind a pending one only when it sorts
        // after it, so pending rows follow the rows they tie with.
        const int shownCount = rows.shown.size();
        int i = shownCount - 1, j = rows.pending.size() - 1;
        rows.shown.resize(shownCount + rows.pending.size());
        for (int k = rows.shown.size() - 1; j >= 0; --k) {
            if (i >= 0 && order(rows.pending[j], rows.shown[i]))
                rows.shown[k] = std::move(rows.shown[i--]);
            else
                rows.shown[k] = std::move(rows.pending[j--]);
        }
        // The pending list goes before the tree takes the rows, which makes
        // lists of its own.
        rows.pending.clear();
        if (joinAt == 0)
            rows.pending.squeeze();
        (void)tree.invisibleRootItem()->takeChildren();
        tree.addTopLevelItems(items(rows.shown));
    }
    rows.pending.clear();
    return true;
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

// What every row of a fill shares: the cell attributes that do not depend on
// the record, set once on a model row, and the translated type words.
struct ScanResultPageWdgt::RowStyle {
    RowList list = RowList::Classic;
    QFont font;
    QSize rowSize;
    QBrush detailBrush;
    std::shared_ptr<QTreeWidgetItem> model; // outlives the fill in its rows
    QHash<int, QString> typeTexts; // by row kind, as column 1 shows them

    QString TypeText(int kind)
    {
        auto it = typeTexts.constFind(kind);
        if (it == typeTexts.constEnd()) {
            const QString word = ScanResultPageRowsTr(TypeWord(kind));
            it = typeTexts.insert(kind, list == RowList::FileList ? word : QStringLiteral("   ") + word);
        }
        return it.value();
    }
};

std::unique_ptr<ScanResultPageWdgt::RowStyle> ScanResultPageWdgt::MakeRowStyle(RowList list)
{
    auto style = std::make_unique<RowStyle>();
    style->list = list;
    style->font = RowFont();
    style->rowSize = QSize(ScanResultPageRowsS(kRowHeight), ScanResultPageRowsS(kRowHeight));
    const RowColours colours = RowColoursFor(gApp.nThemeCode);
    style->detailBrush = QBrush(Colour(colours.detail));

    auto* row = new QTreeWidgetItem();
    style->model.reset(row);
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    row->setTextAlignment(kColSize, Qt::AlignRight | Qt::AlignVCenter);
    row->setForeground(kColName, QBrush(Colour(colours.name)));
    for (int c = 1; c <= kColSizeBytes; ++c)
        row->setForeground(c, style->detailBrush);
    for (int c : {kColCreated, kColModified, kColCreatedValue, kColModifiedValue})
        row->setTextAlignment(c, Qt::AlignVCenter);
    if (list == RowList::FileList) {
        row->setTextAlignment(kColName, Qt::AlignVCenter);
        row->setTextAlignment(kColType, Qt::AlignVCenter);
        row->setTextAlignment(kColId, Qt::AlignRight);
        row->setTextAlignment(kColParentId, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        for (int c = kColName; c <= kColParentId; ++c)
            row->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int c = 0; c <= kColSizeBytes; ++c) {
        row->setFont(c, style->font);
        row->setSizeHint(c, style->rowSize);
    }
    return style;
}

void ScanResultPageWdgt::InitDetailsRows()
{
    // A click on a left item reaches these fills through the left-click
    // dispatcher (ScanResultPageViews.cpp).
    pRightTree->setIconSize(QSize(ScanResultPageRowsS(kRowIcon), ScanResultPageRowsS(kRowIcon)));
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
    pRightTree->setIconSize(QSize(ScanResultPageRowsS(kRowIcon), ScanResultPageRowsS(kRowIcon)));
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
    ForgetDateMemory();
    const FoundFileRecord* headAtStart = FoundListHead();
    const uint32_t countAtStart = FoundRecordCount();
    QPointer<ScanResultPageWdgt> alive(this);
    // Rows made since they last joined the tree; they join it in their
    // sorted places at batch points and when the walk is over.
    FillRows rows;
    const std::unique_ptr<RowStyle> style = MakeRowStyle(fill.list);
    const RowOrder order(*pRightTree);
    QTreeWidgetItem* lastRow = nullptr;
    uint32_t shown = 0;
    bool listGone = false;

    // Shows progress at the counter's batch points and lets the event loop
    // run; false when the walk must end (page gone or results cleared).
    auto progress = [&](uint32_t counter) {
        if (!IsProgressPoint(counter, batch))
            return true;
        const bool joined = MergeRows(*pRightTree, rows, order, int(batch));
        m_pListingProgress->setValue(int(std::min<uint32_t>(counter, INT32_MAX)));
        if (fill.followNewRows && lastRow && joined)
            pRightTree->scrollToItem(lastRow, QAbstractItemView::EnsureVisible);
        QCoreApplication::processEvents();
        if (!alive)
            return false;
        if (joined)
            lastRow = nullptr; // the rows may have gone meanwhile
        listGone = FoundListHead() != headAtStart || FoundRecordCount() < countAtStart;
        return !listGone;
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
        lastRow = MakeDetailsRow(*rec, family.code, *style);
        rows.pending.append(order.KeyOf(lastRow));
        ++shown;
        if (!fill.progressBeforeFilter && !progress(fill.countShownOnly ? shown : i)) {
            pageGone = !alive;
            break;
        }
    }
    if (pageGone || listGone) {
        // Rows of records that are gone are not shown.
        for (const RowKey& k : rows.pending)
            delete k.row;
        rows.pending.clear();
        if (pageGone) {
            gApp.bResultPageBusy = 0;
            return;
        }
    }
    MergeRows(*pRightTree, rows, order, 0);
    rows = FillRows(); // the sort keys are done with: gone before the tree sorts itself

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
    fill.records = TypeFolderRecords(typeFolderId);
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
    const std::unique_ptr<RowStyle> style = MakeRowStyle(list);
    return MakeDetailsRow(rec, family, *style);
}

MyRightTreeWidgetItem* ScanResultPageWdgt::MakeDetailsRow(const FoundFileRecord& rec, uint8_t family, RowStyle& style)
{
    const RowList list = style.list;
    const bool fileList = list == RowList::FileList;
    // The shared attributes come from the model row.
    auto* row = new MyRightTreeWidgetItem(style.model);

    // The record's cells of the name, tag, type, size, id, date, check and
    // number columns, made when they are read.
    MyRightTreeWidgetItem::RecordCells cells;
    cells.name = RowName(rec);
    cells.nameTip = !fileList || !cells.name.isEmpty();
    const int kind = RowKind(rec.bAttributes, rec.bFlags);
    cells.type = style.TypeText(kind);
    cells.kind = uint8_t(kind);
    // The colour tag's picture.
    if (rec.bTagNumber != 0)
        cells.tagIcon = GetTagIcon(rec.bTagNumber);
    cells.icon = GetItemIcon(cells.name, rec.bAttributes, rec.bFlags);

    cells.folder = rec.bAttributes & kFoundAttrFolder;
    cells.size = rec.nSize > 0 ? uint64_t(rec.nSize) : 0;
    cells.ownId = rec.dwOwnId;
    cells.parentId = fileList ? rec.dwTypeFolderId : rec.dwParentId;
    cells.fileSystem = rec.bFileSystemCode;

    DateContext dates;
    dates.family = family;
    dates.scannerCurrent = bool(gApp.pCurrentFileSys);
    dates.fill = list == RowList::Deleted || list == RowList::Tagged ? DateFill::WhenPresent : DateFill::Always;
    DateCells dateCells = RowDateCells(rec, dates);
    cells.hasCreated = dateCells.setCreated;
    cells.hasModified = dateCells.setModified;
    if (dateCells.setCreated) {
        cells.createdText = std::move(dateCells.createdText);
        cells.createdValue = dateCells.createdValue.toDateTime();
    }
    if (dateCells.setModified) {
        cells.modifiedText = std::move(dateCells.modifiedText);
        cells.modifiedValue = dateCells.modifiedValue.toDateTime();
    }

    // Hash cells, as far as the header has columns for them.
    const int columns = pRightTree->columnCount();
    if (int(m_nFirstHashColumn) < columns) {
        const QStringList hashes = HashTexts(rec, m_unreadableHashes.contains(&rec));
        for (int i = 0; i < hashes.size(); ++i) {
            const int c = int(m_nFirstHashColumn) + i;
            if (c >= columns)
                break;
            row->setText(c, hashes[i]);
            row->setToolTip(c, hashes[i]);
            row->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
            row->setFont(c, style.font);
            row->setSizeHint(c, style.rowSize);
            row->setForeground(c, style.detailBrush);
        }
    }

    uint8_t checkByte = rec.bCheckClassic;
    switch (list) {
    case RowList::Classic: checkByte = rec.bCheckClassic; break;
    case RowList::FileList: checkByte = rec.bCheckFileList; break;
    case RowList::Deleted: checkByte = rec.bCheckDeleted; break;
    case RowList::Tagged: checkByte = rec.bCheckTagList; break;
    }
    const CheckCell check = CheckCellOf(checkByte);
    cells.check = check.text;
    cells.checkState = uint8_t(check.state);
    row->SetRecordCells(cells);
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
    const QFont font = RowFont();
    for (int c : {kColTag, kFixedColumns, kFixedColumns + 1}) {
        if (c >= columns)
            continue;
        header->setFont(c, font);
        header->setForeground(c, colour);
        header->setTextAlignment(c, c == kColTag ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void ScanResultPageWdgt::InitSectionSizesForView()
{
    for (const SectionWidth& w : kSectionWidths) {
        if (w.plain > 0 && w.column < pRightTree->columnCount())
            pRightHeader->resizeSection(w.column, std::max(ScanResultPageRowsS(w.plain), FittingWidth(*pRightTree, w.column)));
    }
}

void ScanResultPageWdgt::InitSectionSizesForTags()
{
    for (const SectionWidth& w : kSectionWidths) {
        if (w.withHashes > 0 && w.column < pRightTree->columnCount())
            pRightHeader->resizeSection(w.column, std::max(ScanResultPageRowsS(w.withHashes), FittingWidth(*pRightTree, w.column)));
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
