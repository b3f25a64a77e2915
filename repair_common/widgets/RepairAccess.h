#pragma once
// How assistive technology reaches the repair programs' lists and menu
// buttons. Qt's own interface of a tree view offers its cells (the hidden
// ones too) but none of the widgets set on them, such as a row's Preview or
// Advance Repair link, and a button's menu only while it is open.
//
// A list exposed here shows one item per row, named by the texts of its
// visible columns (a cell's Qt::AccessibleTextRole where it has one) and
// checkable where the row has a box (Toggle ticks it as a click on the box
// does), with the widgets set on the row that a person sees (a button with
// a text or an icon) as its children (Press clicks them) and its own rows
// below them. A menu button shows its menu with the
// menu's entries as its child while the button is enabled; Show Menu and
// Press open it without waiting for it to close. (Qt names the application
// as a menu's parent, as it does for every window.)
#include <QAccessible>

class QPushButton;
class QWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace repair {

// Item data of column 0: the name of what a click on the row does
// ("Preview"). The row then offers a button of that name whose Press
// clicks the row (itemClicked on column 0).
constexpr int kRowPressNameRole = Qt::UserRole + 60;

// Makes the lists' and menu buttons' interfaces known to Qt (once; the
// calls below and CustomButton do it).
void InstallAccessibleRows();
// Once per list; MyTreeWidget does it for itself.
void ExposeListRows(QTreeWidget* list);
// Once per button, after its menu is set.
void ExposeButtonMenu(QPushButton* button);
// A main window that is a plain widget reads as a dialog (as a QDialog's
// does), not as a filler with no role of its own.
void ExposeAsDialog(QWidget* window);
// Tells assistive technology that ITEM's row of an exposed LIST became
// current (Focus) or was selected or deselected (SelectionAdd,
// SelectionRemove); Qt's own events would name a cell by its numbering.
void TellRowEvent(QTreeWidget* list, QTreeWidgetItem* item, QAccessible::Event type);

} // namespace repair
