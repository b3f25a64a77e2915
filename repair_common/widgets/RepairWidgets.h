#pragma once
// Small widgets and helpers of both repair programs.
#include <QCheckBox>
#include <QFont>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

class QFontMetrics;
class QKeyEvent;
class QMouseEvent;
class QRect;

namespace repair {

// The programs' own typeface (Roboto) at a size and weight.
QFont RobotoFont(int points, int weight = QFont::Normal, bool underline = false);

// A flat button in a cell of a file list; reports every press with its
// number: a press of any mouse button (before the base class's clicked() on
// release), and a click that no mouse press reported (the keyboard,
// assistive technology). Assistive technology reaches it as a button of its
// row (ExposeListRows).
class CustomButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomButton(QWidget* parent = nullptr);
    unsigned int ID = 0;

signals:
    void MousePressed(unsigned int ID);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressReported = false; // a mouse press reported this press already
};

// A "Select All" box: it shows a partial selection, but a click, Space or
// its accessible Toggle action only ever ticks all (from unticked or
// partly) or unticks all.
class SelectAllBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};

// A check box set by the window itself, not by the user: what it stands for
// is not done again.
void SetCheckedQuietly(QCheckBox* box, int state);

// The "More Tools" menu: opens 12·s pixels lower than Qt places it and, with
// alignRight while the main window is visible, 18·s inside its right edge.
class PopupMenu : public QMenu {
    Q_OBJECT
public:
    PopupMenu(QPushButton* button, bool alignRight, QWidget* parent = nullptr);
    // Where the menu goes when Qt has placed it at qtPos.
    QPoint PlacedAt(const QPoint& qtPos) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_button;
    bool m_alignRight;
};

// A file name cut to `width` pixels of `metrics` at the end of its stem, its
// suffix kept ("IMG_0001_cut…50.HEIC" keeps ".HEIC"), and with it a mark in
// brackets that closes the stem ("holiday…_[T1].jpg"); the name as it is when
// it fits. Two names that differ only at their ends stay apart.
QString ElideFileName(const QFontMetrics& metrics, const QString& name, int width);

// The list of added files: Space ticks the current row where it has a box
// (elsewhere it is passed on to the parent), no context menu; a button on a
// row that takes the focus is scrolled into view;
// the names of its first column are cut by ElideFileName, and a row whose
// name has no tool tip of its own shows the full name. Its rows and the
// buttons on them are reachable by assistive technology (ExposeListRows).
class MyTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit MyTreeWidget(QWidget* parent = nullptr);
    // The row whose cell widget is, or holds, w; null when none.
    QTreeWidgetItem* RowHolding(const QWidget* w) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The tree view's own; with the focus and no current row (an empty
    // list) a frame shows the focus, as the focus colour does on a button.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The tree view's own, but assistive technology is told of the row
    // (TellRowEvent), not of a cell.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

// The title strip of a frameless window, (0, 0, int(stripWidth·s), int(30·s))
// as QRect::contains counts it (602 for most dialogs); s < 0: the window scale.
bool IsInTitleBar(const QPoint& p, int stripWidth = 602, float s = -1);

// One step down the quarter-step ladder: (k, k+0.25] -> k for k = 1.0 ... 4.75;
// 0 -> 1.0; anything else 0.
float StepDownScale(float s);

// Moves w to the middle of r (halves truncated toward zero).
void CenterWidgetInRect(QWidget* w, const QRect& r);

// A left-button press in the title strip starts the window system's own move
// of the window (it works where a window cannot place itself, as on Wayland).
// True when the press started a move.
bool StartTitleStripDrag(QWidget* window, QMouseEvent* event, int stripWidth);

// The frame around the control that has the keyboard's focus, for the
// style sheet of a page or dialog (its boxes inherit it); starts the focus
// frame of the push and radio buttons too.
QString FocusSheet();
// Draws a frame in the focus colour over any push or radio button of the
// program that has the focus (once per process).
void StartFocusFrame();
// Return and Enter press the push button of WINDOW that has the focus, as
// Space does; false for any other key or focus.
bool PressFocusedButton(QWidget* window, QKeyEvent* event);
// Tab moves through these widgets in this order (null entries are left out).
void ChainTabOrder(const QList<QWidget*>& order);

// Runs a program with an argument list (never through a shell) and waits at
// most timeoutMs; true when it ran and exited with 0.
bool RunSilent(const QString& program, const QStringList& args, int timeoutMs);

} // namespace repair
