/*
 * Provides the widgets and window helpers that the repair programs share, and defines the window
 * scale and main window pointer that some of them read. MyTreeWidget shortens file names in column
 * 0 through its delegate, handles Space itself and reports row changes through TellRowEvent.
 * CustomButton joins mouse, keyboard and programmatic clicks into one MousePressed signal.
 * FocusSheet also installs an application-wide event filter that draws the focus frame on buttons,
 * so it takes effect once the application object exists.
 */
#include "repair_common/widgets/RepairWidgets.h"

#include "platform/Process.h"
#include "repair_common/widgets/RepairAccess.h"
#include "repair_common/widgets/RepairGlobals.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QAbstractButton>
#include <QRadioButton>
#include <QPointer>
#include <QRect>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <cmath>

float g_fWindowScale = 1.0f;
QWidget* g_pMainWindow = nullptr;

namespace repair {

QFont RobotoFont(int points, int weight, bool underline)
{
    QFont f(QStringLiteral("Roboto"), points);
    f.setWeight(weight);
    f.setUnderline(underline);
    return f;
}

QString DpiFolderOf(float s)
{
    // Exact comparison works because quarter steps have exact float values; 1.75 and above share
    // the 144 folder.
    if (s == 1.0f)
        return QStringLiteral("96-DPI");
    if (s == 1.25f)
        return QStringLiteral("125-DPI");
    if (s >= 1.5f)
        return QStringLiteral("144-DPI");
    return QString();
}

QString LanguageCodeOfType(int languageType)
{
    static const char* const kCodes[11] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
    if (languageType < 0 || languageType > 10)
        return QString();
    return QString::fromLatin1(kCodes[languageType]);
}

CustomButton::CustomButton(QWidget* parent) : QPushButton(parent)
{
    InstallAccessibleRows();
    setMouseTracking(true);
    setFlat(true);
    // A mouse click has already sent MousePressed on the press, so clicked() sends it only when no
    // press is pending, as after the keyboard or click().
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_pressReported)
            emit MousePressed(ID);
    });
}

void CustomButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    m_pressReported = true;
    // A slot of MousePressed may delete this button, so the member is touched afterwards only if
    // the guarded pointer still holds.
    QPointer<CustomButton> self(this);
    emit MousePressed(ID);
    // A press that ended meanwhile (a dialog it opened took the mouse, or a
    // button other than the left one, which never clicks) leaves no release
    // to wait for.
    if (self && !isDown())
        m_pressReported = false;
}

void CustomButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event); // clicked() comes from here
    // Cleared only after the base call: clicked() is emitted inside it and must still find the
    // flag set, or one click would report twice.
    m_pressReported = false;
}

PopupMenu::PopupMenu(QPushButton* button, bool alignRight, QWidget* parent)
    : QMenu(parent), m_button(button), m_alignRight(alignRight)
{
    setMouseTracking(true);
}

QPoint PopupMenu::PlacedAt(const QPoint& qtPos) const
{
    const float s = g_fWindowScale;
    const int y = static_cast<int>(12.0f * s + static_cast<float>(qtPos.y()));
    if (!m_alignRight)
        return QPoint(qtPos.x(), y);
    // Without a visible main window there is no edge to align to, and Qt's position is kept,
    // without the downward shift too.
    if (!g_pMainWindow || !g_pMainWindow->isVisible())
        return qtPos;
    const QRect mw = g_pMainWindow->geometry();
    // The menu's right edge ends 18 scaled units inside the main window's: with the window at x
    // 100, 850 wide, scale 1.0 and a menu 200 wide, x is 950 - 218 = 732.
    const int x = static_cast<int>(static_cast<float>(mw.x() + mw.width())
                                   - (18.0f * s + static_cast<float>(sizeHint().width())));
    return QPoint(x, y);
}

void PopupMenu::showEvent(QShowEvent*)
{
    // Qt has already chosen a position when the show event arrives; PlacedAt corrects that one.
    move(PlacedAt(pos()));
}

QString ElideFileName(const QFontMetrics& metrics, const QString& name, int width)
{
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    // A dot at position 0 starts a name such as ".profile" and is not taken for a suffix.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    QString suffix = dot > 0 ? name.mid(dot) : QString();
    QString stem = dot > 0 ? name.left(dot) : name;
    // A mark in brackets that closes the stem (a thumbnail's "_[T1]") tells
    // the file apart from its photo: it stays with the suffix.
    const int mark = !suffix.isEmpty() && stem.endsWith(QLatin1Char(']')) ? stem.lastIndexOf(QStringLiteral("_[")) : -1;
    // "IMG_0001_[T1].jpg" splits into the stem "IMG_0001" and the suffix "_[T1].jpg", and only the
    // stem is shortened. A mark at position 0 stays in the stem, which would otherwise be empty.
    if (mark > 0) {
        suffix.prepend(stem.mid(mark));
        stem.truncate(mark);
    }
    // When the suffix leaves less than two ellipsis widths for the stem, or there is no suffix,
    // the whole name is cut at its end instead.
    const int room = width - metrics.horizontalAdvance(suffix);
    if (suffix.isEmpty() || room < metrics.horizontalAdvance(QStringLiteral("\u2026")) * 2)
        return metrics.elidedText(name, Qt::ElideRight, width);
    return metrics.elidedText(stem, Qt::ElideRight, room) + suffix;
}

namespace {

// Shortens a cell's text before the style draws it, so that the file's ending stays readable, and
// shows the full text as a tooltip where the item has none of its own.
class FileNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QWidget* view = opt.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
        // The style keeps a margin on each side of the text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        opt.text = ElideFileName(opt.fontMetrics, opt.text, text.width() - 2 * margin);
        // The text already fits; a second elision by the style could cut off the suffix that was
        // just kept.
        opt.textElideMode = Qt::ElideNone;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
    }
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() == QEvent::ToolTip && index.data(Qt::ToolTipRole).toString().isEmpty()) {
            QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
};

} // namespace

MyTreeWidget::MyTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    // The view does not own its delegates; the parent given here deletes this one.
    setItemDelegateForColumn(0, new FileNameDelegate(this));
    ExposeListRows(this);
    // A button on a row that takes the focus (Tab) is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now == this || !viewport()->isAncestorOf(now))
            return;
        if (QTreeWidgetItem* row = RowHolding(now))
            scrollToItem(row);
    });
}

// Finds the row whose cell widget is w or contains it, by going through all rows and columns,
// hidden ones included; null if there is none. isAncestorOf does not count a widget as its own
// ancestor, hence the separate comparison.
QTreeWidgetItem* MyTreeWidget::RowHolding(const QWidget* w) const
{
    for (QTreeWidgetItemIterator it(const_cast<MyTreeWidget*>(this)); *it; ++it)
        for (int c = 0; c < columnCount(); ++c)
            if (QWidget* cell = itemWidget(*it, c))
                if (cell == w || cell->isAncestorOf(w))
                    return *it;
    return nullptr;
}

void MyTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        // Space ticks the current row where it has a box, as a click on the
        // box does, and the list tells of it as of that click; anywhere else
        // it is the parent's.
        QTreeWidgetItem* item = currentItem();
        if (item && !item->isDisabled() && isEnabled() && item->data(0, Qt::CheckStateRole).isValid()) {
            // A held key is swallowed without toggling again. A partly checked box becomes
            // checked.
            if (!event->isAutoRepeat()) {
                item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                emit itemClicked(item, 0);
            }
            event->accept();
            return;
        }
        // An ignored key event goes on to the parent widget; the base class does not see Space at
        // all.
        event->ignore();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// The empty handler leaves the event accepted, so it does not go on to the parent either.
void MyTreeWidget::contextMenuEvent(QContextMenuEvent*) {}

void MyTreeWidget::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid())
        return;
    // The colour of FocusSheet's frame.
    QPainter painter(viewport());
    // The pen is 2 wide and centred on the rectangle's edge, so the inset of 1 keeps the whole
    // stroke inside the viewport.
    painter.setPen(QPen(QColor(0x0B, 0x6F, 0xC4), 2));
    painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
}

void MyTreeWidget::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    // The frame in paintEvent depends on the focus, so the whole viewport is repainted when it
    // comes or goes.
    viewport()->update();
}

void MyTreeWidget::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void MyTreeWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // QTreeView's override is passed over on purpose, since it would send Qt's cell-based
    // accessibility event beside the row event below. The repaint of the old and new rows that it
    // also does is therefore done here, across the full viewport width.
    QAbstractItemView::currentChanged(current, previous);
    if (allColumnsShowFocus()) {
        for (const QModelIndex& at : {previous, current})
            if (at.isValid()) {
                const QRect cell = visualRect(at);
                viewport()->update(QRect(0, cell.y(), viewport()->width(), cell.height()));
            }
    }
    if (current.isValid())
        TellRowEvent(this, itemFromIndex(current), QAccessible::Focus);
}

void MyTreeWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    // value(0) of an empty list is an invalid index, so a change that only selects or only
    // deselects sends just the one event.
    const QModelIndex on = selected.indexes().value(0);
    const QModelIndex off = deselected.indexes().value(0);
    if (on.isValid())
        TellRowEvent(this, itemFromIndex(on), QAccessible::SelectionAdd);
    if (off.isValid())
        TellRowEvent(this, itemFromIndex(off), QAccessible::SelectionRemove);
}

bool IsInTitleBar(const QPoint& p, int stripWidth, float s)
{
    // A negative scale stands for the current window scale. At 1.25 the strip is 37 pixels high
    // (37.5 truncated).
    if (s < 0)
        s = g_fWindowScale;
    return QRect(0, 0, Scaled(stripWidth, s), Scaled(30, s)).contains(p);
}

// Gives the next quarter step strictly below s: 1.5 gives 1.25, 1.25 gives 1.0 and 5.0 gives 4.75.
// The result 0 means there is no lower step (s at or below 1.0, above 5.0 or not a number), and
// passing that 0 back in gives 1.0, so callers must handle 0 themselves.
float StepDownScale(float s)
{
    if (s == 0.0f)
        return 1.0f;
    if (!(s > 1.0f) || s > 5.0f)
        return 0.0f;
    for (float k = 4.75f; k >= 1.0f; k -= 0.25f)
        if (s > k)
            return k;
    return 0.0f;
}

void CenterWidgetInRect(QWidget* w, const QRect& r)
{
    // The rectangle must be in the coordinates that move() takes: the parent's, or the screen's
    // for a window. A widget larger than the rectangle overhangs it on both sides.
    w->move(r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2);
}

bool StartTitleStripDrag(QWidget* window, QMouseEvent* event, int stripWidth)
{
    if (event->button() != Qt::LeftButton || !IsInTitleBar(event->pos(), stripWidth))
        return false;
    // Only the top-level widget is sure to carry the native handle, which is null until the window
    // has been created. False tells the caller that no system move began.
    QWindow* handle = window->window()->windowHandle();
    return handle && handle->startSystemMove();
}

void SelectAllBox::nextCheckState()
{
    // Replaces Qt's three-state cycle: a click on a partly checked box checks it, and a click does
    // not lead to the partly checked state.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void SetCheckedQuietly(QCheckBox* box, int state)
{
    // Blocks all signals of the box until the function returns, so slots that react to a user's
    // tick do not run.
    const QSignalBlocker quiet(box);
    box->setCheckState(Qt::CheckState(state));
}

namespace {

// Draws the focus frame over a push button or a radio button that has the
// focus, after the button's own painting (whether a style sheet or the style
// draws it: a style sheet has no outline for them).
class FocusFrameFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_painting)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->hasFocus()
            || !(qobject_cast<QPushButton*>(button) || qobject_cast<QRadioButton*>(button)))
            return false;
        m_painting = true;
        // QWidget's event() is protected, so the call goes through QObject. Called directly, it
        // does not pass the event filters again; m_painting lets paint events sent meanwhile
        // through untouched.
        static_cast<QObject*>(button)->event(event); // the button's own painting
        m_painting = false;
        QPainter painter(button);
        painter.setPen(QPen(QColor(0x0B, 0x6F, 0xC4), 2));
        painter.setBrush(Qt::NoBrush);
        // The blue stroke covers the outer 2 pixels, and the white line centred at 2.5 covers the
        // third.
        painter.drawRect(QRectF(button->rect()).adjusted(1, 1, -1, -1));
        // A white line just inside it, so that it also shows on the blue
        // buttons, whose fill is near its own colour.
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRectF(button->rect()).adjusted(2.5, 2.5, -2.5, -2.5));
        // The button has painted itself above; passing the event on would paint it again over the
        // frame.
        return true;
    }

private:
    bool m_painting = false;
};

} // namespace

void StartFocusFrame()
{
    static FocusFrameFilter* filter = nullptr;
    // One filter serves the whole program. Without an application object nothing is recorded, so a
    // later call can still install it.
    if (filter || !qApp)
        return;
    filter = new FocusFrameFilter(qApp);
    qApp->installEventFilter(filter);
}

QString FocusSheet()
{
    StartFocusFrame();
    // A box drawn without a caption of its own (the caption is a label
    // beside it) has no room for the style's focus rectangle: a border.
    return QStringLiteral("QCheckBox:focus{border:1px solid #0B6FC4;}");
}

bool PressFocusedButton(QWidget* window, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    // focusWidget() can name a child that is hidden or disabled by now. WINDOW must be a top-level
    // widget, or the last comparison fails.
    if (!button || !button->isVisible() || !button->isEnabled() || button->window() != window)
        return false;
    // Holding the key down does not click repeatedly, yet the repeats are still accepted so that
    // nothing else acts on them.
    if (!event->isAutoRepeat())
        button->click();
    event->accept();
    return true;
}

void ChainTabOrder(const QList<QWidget*>& order)
{
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        // Null entries are skipped without breaking the chain: {a, null, b} puts b after a.
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

bool RunSilent(const QString& program, const QStringList& args, int timeoutMs)
{
    const platform::ProcessResult r = platform::RunProcess(program, args, timeoutMs);
    // The exit code counts only for a process that started and ended by itself in time; any other
    // outcome is false.
    return r.started && !r.timedOut && !r.crashed && r.exitCode == 0;
}

} // namespace repair

#include "moc_RepairWidgets.cpp"
