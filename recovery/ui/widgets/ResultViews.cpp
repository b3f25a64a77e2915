/*
 * Widgets that show scan results as a folder tree, a file list and thumbnails, with the header and
 * splitter around them. The views know nothing of the page that hosts them: it installs a relay of
 * callbacks and menu actions, which key handlers and context menus read at the moment of use. Key
 * handlers first test a shared busy state, then let the base class act, then call the relay. Rows
 * of the file list answer from three layers (their own data, a compact record, a shared look), and
 * sorting reads the record directly where it can.
 */
#include "recovery/ui/widgets/ResultViews.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/MenuTables.h"
#include "recovery/ui/widgets/PopupMenus.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <utility>

namespace {

ResultPageRelay& Relay()
{
    // One relay shared by all views. Before the page installs its own it is empty, which leaves
    // keys without callbacks and context menus without entries.
    static ResultPageRelay relay;
    return relay;
}

// Busy guard of the result views' keys: true when the key was refused.
bool RefuseWhileBusy(QKeyEvent* event)
{
    if (!ResultViewsBusy())
        return false;
    // Ignoring the event lets Qt offer the key to the parent widget. The caller must return at
    // once, or the base class would still move the selection.
    event->ignore();
    return true;
}

void Call(const std::function<void()>& f)
{
    // Calling an empty std::function throws, so callbacks that were not installed are skipped.
    if (f)
        f();
}

QFont MenuFont()
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(10);
    return font;
}

// The menu: "&Recover...", and for a file entry the tag sub-menu after it.
std::unique_ptr<QMenu> ResultContextMenu(QWidget* view, bool fileEntry)
{
    auto menu = std::make_unique<QMenu>(view);
    menu->setStyleSheet(ResultMenuSheet(gApp.nThemeCode, false));
    menu->setFont(MenuFont());
    const ResultPageRelay& relay = Relay();
    // Neither addAction() nor addMenu() takes ownership here, so the page's action and tag menu
    // outlive this menu and are reused by the next one.
    if (relay.recoverAction)
        menu->addAction(relay.recoverAction);
    if (fileEntry && relay.tagMenu) {
        // The tag menu belongs to the page and lives on, so it is styled again at each opening to
        // follow a theme change.
        relay.tagMenu->setStyleSheet(ResultMenuSheet(gApp.nThemeCode, true));
        relay.tagMenu->setFont(MenuFont());
        menu->addMenu(relay.tagMenu);
    }
    return menu;
}

} // namespace

void InstallResultPageRelay(const ResultPageRelay& relay)
{
    // Replaces the whole relay, and views that already exist use the new one from their next key
    // or menu.
    Relay() = relay;
}

const ResultPageRelay& CurrentResultPageRelay()
{
    return Relay();
}

bool ResultViewsBusy()
{
    // One flag is enough. In these views just the key handlers ask; mouse presses and context
    // menus do not depend on it.
    return gApp.bSavingFiles || gApp.bScanThreadRunning || gApp.bResultPageBusy || gApp.bPreviewBusy
        || gApp.bCheckingItems;
}

// ---- Folder tree ------------------------------------------------------------

MyLeftTreeWidget::MyLeftTreeWidget(QWidget* parent) : QTreeWidget(parent) {}

void MyLeftTreeWidget::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so that a slot on MousePressed finds the current item and the
    // selection as the click left them. The other views here keep the same order.
    QTreeWidget::mousePressEvent(event);
    emit MousePressed();
}

void MyLeftTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (RefuseWhileBusy(event))
        return;
    // Kept only to be compared after the base class has handled the key; it is not dereferenced.
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    // The base class has already handled Space, toggling a checkable item, so the callback sees
    // the new check state. The return keeps a Space from also counting as a click.
    if (event->key() == Qt::Key_Space) {
        Call(Relay().leftTreeKeyPress);
        return;
    }
    // A folder reached by the arrow keys (or Home, End, the page keys) is
    // shown as a click on it shows it; one only opened or closed stays.
    QTreeWidgetItem* now = currentItem();
    // Opening or closing a folder leaves the current item unchanged, so nothing is emitted. Column
    // 0 stands in for the place a mouse would have hit.
    if (now && now != before)
        emit itemClicked(now, 0);
}

void MyLeftTreeWidget::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
}

// ---- File list --------------------------------------------------------------

MyRightTreeWidget::MyRightTreeWidget(QWidget* parent) : QTreeWidget(parent) {}

void MyRightTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    emit MousePressed();
}

void MyRightTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (RefuseWhileBusy(event))
        return;
    // Ctrl+1 to Ctrl+9 sort by the first to ninth column shown, as a click
    // on its header does (again: the other way).
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // The keypad modifier was masked out above, so digits of the number pad work as well. Any
    // further modifier, such as Shift, sends the key to the base class.
    if (modifiers == Qt::ControlModifier && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
        QHeaderView* head = header();
        int wanted = event->key() - Qt::Key_1;
        // Walks the columns in the order shown, which differs from the logical order once the user
        // has moved one. With sorting turned off the loop does not run at all.
        for (int visual = 0; head && isSortingEnabled() && visual < head->count(); ++visual) {
            const int logical = head->logicalIndex(visual);
            // Hidden columns are skipped without being counted, because the || stops before the
            // decrement. For Ctrl+2, wanted starts at 1: the first shown column lowers it to 0, a
            // hidden one leaves it, and the next shown column is sorted.
            if (head->isSectionHidden(logical) || wanted-- > 0)
                continue;
            // Descending only when this column is already sorted ascending; a newly chosen column
            // starts ascending.
            const Qt::SortOrder order = head->sortIndicatorSection() == logical
                                                && head->sortIndicatorOrder() == Qt::AscendingOrder
                                            ? Qt::DescendingOrder
                                            : Qt::AscendingOrder;
            sortByColumn(logical, order);
            // Sorting from code does not emit sectionClicked, so it is emitted here for slots that
            // wait for a click on the header.
            emit head->sectionClicked(logical);
            break;
        }
        // Accepted even when there is no such column, so the digit does not reach the base class's
        // search by typed text.
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Space)
        Call(Relay().rightTreeKeyPress);
    // In this mode Left and Right step to the row above or below. It starts from the current item
    // after the base class has handled the key, and at either end there is no neighbour, so the
    // current item stays.
    if (gApp.bTreeListView && currentItem()) {
        QTreeWidgetItem* next = nullptr;
        if (event->key() == Qt::Key_Right)
            next = itemBelow(currentItem());
        else if (event->key() == Qt::Key_Left)
            next = itemAbove(currentItem());
        if (next)
            setCurrentItem(next);
    }
}

std::unique_ptr<QMenu> MyRightTreeWidget::BuildContextMenu(const QPoint& pos)
{
    QTreeWidgetItem* item = itemAt(pos);
    // The menu acts on the selection, so a click on empty space or on an unselected row gives no
    // menu.
    if (!item || !item->isSelected())
        return nullptr;
    // Kinds 2 and 4 count as file entries and get the tag sub-menu. A kind text that is no number
    // reads as 0 and gets the short menu.
    const int kind = item->text(ResultColumns::kRowKind).toInt();
    return ResultContextMenu(this, kind == 2 || kind == 4);
}

void MyRightTreeWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // exec() returns once the menu has closed, and the unique_ptr frees it afterwards.
    if (auto menu = BuildContextMenu(viewport()->mapFrom(this, event->pos())))
        menu->exec(QCursor::pos());
}

MyRightTreeWidgetItem::MyRightTreeWidgetItem(std::shared_ptr<const QTreeWidgetItem> look)
    : m_look(std::move(look))
{
    // Flags are not read through data(), so the fallback there cannot supply them and they are
    // copied once. Later changes to this row's flags leave the shared look alone.
    if (m_look)
        setFlags(m_look->flags());
}

void MyRightTreeWidgetItem::SetRecordCells(const RecordCells& cells)
{
    m_cells = cells;
    m_hasCells = true;
    // The cells bypass setData(), which would have told the view, so the change is announced here.
    emitDataChanged();
}

// Returns false and leaves *value untouched when the record has nothing for the cell. data() then
// goes on to the shared look, so false means "ask further", not "empty".
bool MyRightTreeWidgetItem::RecordCell(int column, int role, QVariant* value) const
{
    if (!m_hasCells)
        return false;
    const RecordCells& c = m_cells;
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        if (column == ResultColumns::kName && role == Qt::ToolTipRole && c.nameTip) {
            *value = c.name;
            return true;
        }
        // Stored as an int, the form in which Qt's item roles carry a check state.
        if (column == ResultColumns::kName && role == Qt::CheckStateRole) {
            *value = int(c.checkState);
            return true;
        }
        // Only the name and tag columns have icons in the record. A null icon counts as absent, so
        // that one from the shared look can show through.
        if (role == Qt::DecorationRole) {
            const QIcon& icon = column == ResultColumns::kName ? c.icon : column == ResultColumns::kTag ? c.tagIcon : QIcon();
            if (icon.isNull())
                return false;
            *value = icon;
            return true;
        }
        return false;
    }
    // The date columns as the details fills use them: 7 and 12 the created
    // text and value, 8 and 13 the modified ones.
    constexpr int kCreatedText = 7, kModifiedText = 8, kCreatedValue = 12, kModifiedValue = 13;
    switch (column) {
    case ResultColumns::kName: *value = c.name; return true;
    case ResultColumns::kType: *value = c.type; return true;
    case ResultColumns::kSize:
        *value = c.folder ? QStringLiteral("--    ") : gApp.FormatSize(c.size) + QStringLiteral("    ");
        return true;
    // Plain digits without units, and "0" for a folder, so the text can be read back as a number;
    // the size column's own text is for display only.
    case ResultColumns::kSizeBytes: *value = c.folder ? QStringLiteral("0") : QString::number(c.size); return true;
    case ResultColumns::kOwnId: *value = QString::number(c.ownId); return true;
    case ResultColumns::kParentId: *value = QString::number(c.parentId); return true;
    case ResultColumns::kFileSystem: *value = QString::number(c.fileSystem); return true;
    case ResultColumns::kRowKind: *value = QString::number(c.kind); return true;
    case ResultColumns::kCheck: *value = c.check; return true;
    case kCreatedText:
        if (!c.hasCreated)
            return false;
        *value = c.createdText;
        return true;
    case kModifiedText:
        if (!c.hasModified)
            return false;
        *value = c.modifiedText;
        return true;
    // Handed over as the stored variant, not as text, so that LessInColumn() can recognise a real
    // date by its type.
    case kCreatedValue:
        if (!c.createdValue.isValid())
            return false;
        *value = c.createdValue;
        return true;
    case kModifiedValue:
        if (!c.modifiedValue.isValid())
            return false;
        *value = c.modifiedValue;
        return true;
    default: return false;
    }
}

QVariant MyRightTreeWidgetItem::data(int column, int role) const
{
    // What was set on the row itself wins over the record, and the record over the shared look. A
    // setText() on one row therefore overrides its record without touching other rows. If no layer
    // answers, the invalid variant is returned.
    QVariant own = QTreeWidgetItem::data(column, role);
    if (own.isValid())
        return own;
    QVariant cell;
    if (RecordCell(column, role, &cell))
        return cell;
    if (!m_look)
        return own;
    return m_look->data(column, role);
}

QTreeWidgetItem* MyRightTreeWidgetItem::clone() const
{
    // The look is shared with the copy, not duplicated. Qt's item assignment copies data and flags
    // but neither the tree nor child rows, and it knows nothing of the record, which is copied
    // separately below.
    auto* copy = new MyRightTreeWidgetItem(m_look);
    *static_cast<QTreeWidgetItem*>(copy) = *this; // the cells and flags set on this row
    copy->m_cells = m_cells;
    copy->m_hasCells = m_hasCells;
    return copy;
}

quint64 MyRightTreeWidgetItem::SortSize(const QTreeWidgetItem& row)
{
    // A row with its record cells and no byte count set over them: the
    // number itself, without a text made and read back for every comparison.
    const auto* own = dynamic_cast<const MyRightTreeWidgetItem*>(&row);
    // Calls the base class's data() by name to see only what was set on the row. The override
    // would find the record's own byte count and the test would never succeed.
    if (own && own->m_hasCells && !own->QTreeWidgetItem::data(ResultColumns::kSizeBytes, Qt::DisplayRole).isValid())
        return own->m_cells.folder ? 0 : own->m_cells.size;
    // For other rows the byte text is parsed; a text that is no number counts as 0.
    return row.text(ResultColumns::kSizeBytes).toULongLong();
}

bool MyRightTreeWidgetItem::operator<(const QTreeWidgetItem& other) const
{
    const QTreeWidget* tree = treeWidget();
    // A row outside a tree has no sort column, so column 0 is used.
    return LessInColumn(*this, other, tree ? tree->sortColumn() : 0);
}

bool MyRightTreeWidgetItem::LessInColumn(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column)
{
    // Compares byte counts, since formatted sizes do not sort by magnitude as text. Even plain
    // digits would put "10" before "9".
    if (column == ResultColumns::kSize)
        return SortSize(a) < SortSize(b);
    // The date columns show formatted text, so each is sorted by a companion column that holds its
    // value; other columns are their own key.
    const int key = column == ResultColumns::kModified  ? ResultColumns::kModifiedSortText
                  : column == ResultColumns::kCreated   ? ResultColumns::kCreatedSortText
                                                        : column;
    if (key != column) {
        const QVariant va = a.data(key, Qt::DisplayRole);
        const QVariant vb = b.data(key, Qt::DisplayRole);
        const bool dateA = va.type() == QVariant::DateTime;
        const bool dateB = vb.type() == QVariant::DateTime;
        if (dateA || dateB) {
            // A row without a date value (none stored, or not a real date)
            // goes before every dated row.
            const QDateTime da = dateA ? va.toDateTime() : QDateTime();
            const QDateTime db = dateB ? vb.toDateTime() : QDateTime();
            // An undated row is less than a dated one, and never the other way round. Two invalid
            // dates give false both ways, so they count as equal, which a sort needs in order to
            // stay consistent.
            if (!da.isValid() || !db.isValid())
                return !da.isValid() && db.isValid();
            return da < db;
        }
    }
    // Also reached by the date columns when neither row holds a date value; their key columns are
    // then compared as text.
    return a.text(key).compare(b.text(key), Qt::CaseInsensitive) < 0;
}

// ---- Thumbnail view -----------------------------------------------------------

MyListWidget::MyListWidget(QWidget* parent) : QListWidget(parent) {}

void MyListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    emit MousePressed();
}

void MyListWidget::keyPressEvent(QKeyEvent* event)
{
    if (RefuseWhileBusy(event))
        return;
    QListWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Space)
        Call(Relay().listWidgetKeyPress);
}

std::unique_ptr<QMenu> MyListWidget::BuildContextMenu(const QPoint& pos)
{
    // The same rule as in the file list: no menu unless the click hits a selected entry.
    QListWidgetItem* item = itemAt(pos);
    if (!item || !item->isSelected())
        return nullptr;
    // Entries of this view are ImageItems; another item counts as a file.
    const auto* image = dynamic_cast<ImageItem*>(item);
    // Bit 0x10 of the attributes marks a folder: 0x30 has it, 0x20 does not. The tag sub-menu is
    // left out for folders.
    const bool folder = image && (image->GetAttributes() & 0x10);
    return ResultContextMenu(this, !folder);
}

void MyListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (auto menu = BuildContextMenu(viewport()->mapFrom(this, event->pos())))
        menu->exec(QCursor::pos());
}

ImageItem::ImageItem(uint32_t fileSystemCode, uint32_t value1, uint32_t value2, const QString& fileName,
                     const QString& extension, uint8_t attributes, uint8_t flags, uint8_t thumbnailState,
                     uint32_t parentId, uint32_t fileId, const QIcon& icon, const QString& text,
                     QListWidget* view, int type)
    : QListWidgetItem(text, view, type),
      m_thumbnailState(thumbnailState),
      m_text(text),
      m_extension(extension),
      m_fileName(fileName),
      m_value1(value1),
      m_value2(value2),
      m_flags(flags),
      m_parentId(parentId),
      m_fileId(fileId),
      m_fileSystemCode(fileSystemCode),
      m_attributes(attributes)
{
    // Given a view, the base constructor has already added the item to it, so the view must not be
    // handed the item a second time.
    setIcon(icon);
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
}

// ---- Header, plain views ----------------------------------------------------------

CustomHeader::CustomHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent), m_checkBox(new QCheckBox(this))
{
    // Without this a click on the box would take the keyboard focus away from the list.
    m_checkBox->setFocusPolicy(Qt::NoFocus);
    // Checks or clears every row below it; read so by assistive technology.
    m_checkBox->setAccessibleName(QCoreApplication::translate("CustomHeader", "Check all"));
    m_checkBox->move(m_checkBox->x() + 8, m_checkBox->y() + 5);
    // Starts hidden, so whoever uses the header has to show it. The header is its parent and
    // deletes it.
    m_checkBox->hide();
}

void CustomHeader::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    emit MousePressed();
}

MyTreeWidget::MyTreeWidget(QWidget* parent) : QTreeWidget(parent) {}

void MyTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    emit MousePressed();
}

CustomListWidget::CustomListWidget(QWidget* parent) : QListWidget(parent) {}

void CustomListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    emit MousePressed();
}

// ---- Splitter ---------------------------------------------------------------------

MacSplitterHandle::MacSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
}

void MacSplitterHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int grey = MenuTables::SplitterGrey(gApp.nThemeCode);
    const QColor lightGrey(Qt::lightGray);
    // The orientation is that of the splitter: Horizontal means panes side by side, so the handle
    // is an upright strip and one line at its left edge is enough.
    if (orientation() == Qt::Horizontal) {
        painter.setPen(lightGrey);
        painter.drawLine(0, 0, 0, height());
        return;
    }
    painter.setPen(lightGrey);
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(QColor(Qt::gray));
    painter.drawLine(0, height() - 1, width(), height() - 1);
    QLinearGradient gradient(0, 0, 0, height() - 3);
    gradient.setColorAt(0, QColor(grey, grey, grey));
    gradient.setColorAt(1, QColor(grey, grey, grey));
    // Fills just the rows between the two lines: at a height of 8 the lines are rows 0 and 7 and
    // the fill covers 1 to 6. Both gradient stops hold the same grey, so the fill is even.
    painter.fillRect(QRect(0, 1, width(), height() - 2), gradient);
}

QSize MacSplitterHandle::sizeHint() const
{
    QSize size = QSplitterHandle::sizeHint();
    // One pixel leaves room for exactly the single line painted for side-by-side panes. Stacked
    // panes get 3 pixels more than the style's handle, for the two lines and the fill.
    if (orientation() == Qt::Horizontal)
        size.setWidth(1);
    else
        size.setHeight(size.height() + 3);
    return size;
}

MacSplitter::MacSplitter(QWidget* parent) : QSplitter(parent) {}

QSplitterHandle* MacSplitter::createHandle()
{
    // QSplitter calls this whenever it needs a handle; the splitter passed as parent owns the
    // result.
    return new MacSplitterHandle(orientation(), this);
}

#include "moc_ResultViews.cpp"
