#include "repair_common/widgets/RepairAccess.h"

#include "repair_common/widgets/RepairWidgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVector>
#include <QWindow>

namespace repair {

namespace {

constexpr char kListProperty[] = "repair.accessibleRows";
constexpr char kMenuProperty[] = "repair.accessibleMenu";
constexpr char kDialogProperty[] = "repair.accessibleDialog";

// A text without its mnemonic marks: "&Save" reads "Save", "&&" reads "&".
QString WithoutMnemonics(QString text)
{
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1); // the character after it stays and is skipped
    return text;
}

// Deletes an interface that is still in Qt's register (the register may
// have deleted it first when the program ends).
void Drop(QAccessible::Id id)
{
    if (id && QAccessible::accessibleInterface(id))
        QAccessible::deleteAccessibleInterface(id);
}

// Drops the interface Qt made already (assistive technology listening), so
// that the next question gets the one made here.
void DropMadeInterface(QObject* object)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
        Drop(QAccessible::uniqueId(made));
}

// A widget set on a row that a person sees: shown (the view shows every
// widget it holds when it lays them out, hidden or not) and, for a button,
// with a text or an icon.
bool Shows(const QWidget* w)
{
    if (!w || w->isHidden())
        return false;
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return !button || !button->text().isEmpty() || !button->icon().isNull();
}

// The widget that speaks for a cell: the cell's own widget, or the button a
// plain container on the cell holds.
QWidget* CellWidget(QWidget* w)
{
    if (!w || qobject_cast<QAbstractButton*>(w))
        return w;
    const QList<QAbstractButton*> buttons = w->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    return buttons.size() == 1 ? buttons.first() : w;
}

QWindow* WindowOf(const QWidget* w)
{
    return w && w->window() ? w->window()->windowHandle() : nullptr;
}

bool Exposed(const QTreeWidget* list)
{
    return list && list->property(kListProperty).toBool();
}

// The list and the row a widget is set on, if it is one of an exposed list's.
QTreeWidgetItem* RowOfWidget(const QWidget* w, QTreeWidget** listOut)
{
    QWidget* viewport = w ? w->parentWidget() : nullptr;
    auto* list = viewport ? qobject_cast<QTreeWidget*>(viewport->parentWidget()) : nullptr;
    if (!list && viewport) {
        // A button inside a plain container on the cell.
        w = viewport;
        viewport = w->parentWidget();
        list = viewport ? qobject_cast<QTreeWidget*>(viewport->parentWidget()) : nullptr;
    }
    if (!Exposed(list) || list->viewport() != viewport)
        return nullptr;
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        for (int c = 0; c < list->columnCount(); ++c)
            if (list->itemWidget(*it, c) == w) {
                *listOut = list;
                return *it;
            }
    return nullptr;
}

class RowInterface;

// The list: one item per top-level row.
class ListInterface : public QAccessibleWidget {
public:
    explicit ListInterface(QTreeWidget* list) : QAccessibleWidget(list, QAccessible::Tree)
    {
        // Rows that leave the list take their interfaces with them.
        auto* watcher = new QObject(list);
        m_watcher = watcher;
        QAbstractItemModel* model = list->model();
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, watcher, [this] { ForgetRows(false); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, watcher, [this] { ForgetRows(true); });
    }
    ~ListInterface() override
    {
        ForgetRows(false);
        delete m_watcher.data();
    }

    int childCount() const override { return List()->topLevelItemCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The interface of ITEM's row, made on first use.
    QAccessibleInterface* RowOf(QTreeWidgetItem* item) const;
    QTreeWidget* List() const { return static_cast<QTreeWidget*>(widget()); }

private:
    // Forgets the rows no longer in the list (all of them unless KEEPLIVE).
    void ForgetRows(bool keepLive);

    mutable QHash<QTreeWidgetItem*, QAccessible::Id> m_rows;
    QPointer<QObject> m_watcher;
};

ListInterface* ListOf(QTreeWidget* list)
{
    return dynamic_cast<ListInterface*>(QAccessible::queryAccessibleInterface(list));
}

// The button of a row's press (kRowPressNameRole): Press clicks the row.
class RowPressInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit RowPressInterface(RowInterface* row) : m_row(row) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    RowInterface* m_row; // the owner: it deletes this interface first
};

// One row: named by its visible texts, ticked by Toggle where it has a box;
// the widgets set on it, its press and its own rows are its children.
class RowInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowInterface(QTreeWidget* list, QTreeWidgetItem* item) : m_list(list), m_item(item) {}
    ~RowInterface() override { Drop(m_press); }

    void Forget() { m_item = nullptr; }
    QTreeWidgetItem* Item() const { return m_list ? m_item : nullptr; }
    QTreeWidget* List() const { return m_list; }

    // The list is shown, and the row and every row above it are shown and open.
    bool Showing() const
    {
        if (!isValid() || !m_list->isVisible() || m_item->isHidden())
            return false;
        for (QTreeWidgetItem* up = m_item->parent(); up; up = up->parent())
            if (up->isHidden() || !up->isExpanded())
                return false;
        return true;
    }
    bool Enabled() const { return isValid() && m_list->isEnabled() && !m_item->isDisabled(); }

    bool isValid() const override { return Item() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return WindowOf(m_list); }
    QAccessibleInterface* parent() const override
    {
        if (!isValid())
            return nullptr;
        if (QTreeWidgetItem* up = m_item->parent())
            if (ListInterface* list = ListOf(m_list))
                return list->RowOf(up);
        return QAccessible::queryAccessibleInterface(m_list.data());
    }
    int childCount() const override { return Children().size(); }
    QAccessibleInterface* child(int index) const override
    {
        const QVector<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return Children().indexOf(const_cast<QAccessibleInterface*>(child));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* c : Children())
            if (c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t != QAccessible::Name && t != QAccessible::Description)
            return QString();
        const bool name = t == QAccessible::Name;
        QStringList parts;
        for (int c = 0; c < m_list->columnCount(); ++c) {
            if (m_list->isColumnHidden(c))
                continue;
            // A cell's own text for assistive technology comes first; a
            // widget on the cell hides its text and speaks for itself, as a
            // child of the row.
            QString s = m_item->data(c, name ? Qt::AccessibleTextRole : Qt::AccessibleDescriptionRole).toString();
            if (s.isEmpty() && !Shows(CellWidget(m_list->itemWidget(m_item, c))))
                s = name ? m_item->text(c) : m_item->toolTip(c);
            s = s.trimmed();
            if (!s.isEmpty() && !parts.contains(s))
                parts << s;
        }
        return parts.join(name ? QStringLiteral(", ") : QStringLiteral("; "));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!Showing())
            return QRect();
        const QRect local = m_list->visualItemRect(m_item);
        return QRect(m_list->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !Showing();
        s.offscreen = s.invisible;
        s.disabled = !Enabled();
        s.selectable = true;
        s.selected = m_item->isSelected();
        s.focusable = true;
        s.focused = m_list->hasFocus() && m_list->currentItem() == m_item;
        const QVariant check = m_item->data(0, Qt::CheckStateRole);
        if (check.isValid()) {
            s.checkable = true;
            s.checked = check.toInt() == Qt::Checked;
            s.checkStateMixed = check.toInt() == Qt::PartiallyChecked;
        }
        if (m_item->childCount() > 0) {
            s.expandable = true;
            s.expanded = m_item->isExpanded();
            s.collapsed = !s.expanded;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        if (Enabled() && m_item->data(0, Qt::CheckStateRole).isValid())
            return {toggleAction()};
        return {};
    }
    void doAction(const QString& action) override
    {
        if (action != toggleAction() || !Enabled() || !m_item->data(0, Qt::CheckStateRole).isValid())
            return;
        // As a click on the box: the state flips, then the list tells of the click.
        QTreeWidgetItem* item = m_item;
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        emit m_list->itemClicked(item, 0);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QVector<QAccessibleInterface*> Children() const
    {
        QVector<QAccessibleInterface*> children;
        if (!isValid())
            return children;
        for (int c = 0; c < m_list->columnCount(); ++c) {
            QWidget* w = m_list->isColumnHidden(c) ? nullptr : CellWidget(m_list->itemWidget(m_item, c));
            if (Shows(w))
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
                    children << i;
        }
        if (!m_item->data(0, kRowPressNameRole).toString().isEmpty()) {
            if (!m_press || !QAccessible::accessibleInterface(m_press))
                m_press =
                    QAccessible::registerAccessibleInterface(new RowPressInterface(const_cast<RowInterface*>(this)));
            children << QAccessible::accessibleInterface(m_press);
        }
        if (ListInterface* list = ListOf(m_list))
            for (int i = 0; i < m_item->childCount(); ++i)
                children << list->RowOf(m_item->child(i));
        return children;
    }

    QPointer<QTreeWidget> m_list;
    QTreeWidgetItem* m_item;
    mutable QAccessible::Id m_press = 0;
};

bool RowPressInterface::isValid() const
{
    return m_row->isValid();
}

QWindow* RowPressInterface::window() const
{
    return m_row->window();
}

QAccessibleInterface* RowPressInterface::parent() const
{
    return m_row;
}

QString RowPressInterface::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return QString();
    return m_row->Item()->data(0, kRowPressNameRole).toString();
}

QRect RowPressInterface::rect() const
{
    return m_row->rect();
}

QAccessible::State RowPressInterface::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.invisible = !m_row->Showing();
    s.offscreen = s.invisible;
    s.disabled = !m_row->Enabled();
    // The keyboard reaches it with its row: Tab into the list, the arrows
    // to the row, Return presses it.
    s.focusable = true;
    s.focused = m_row->state().focused;
    return s;
}

QStringList RowPressInterface::actionNames() const
{
    if (m_row->Enabled())
        return {pressAction()};
    return {};
}

void RowPressInterface::doAction(const QString& action)
{
    if (action != pressAction() || !m_row->Enabled())
        return;
    // From the event loop, as a click comes, so that the caller is answered
    // first; a row gone by then is not clicked.
    QPointer<QTreeWidget> list(m_row->List());
    QTreeWidgetItem* item = m_row->Item();
    QMetaObject::invokeMethod(
        list.data(),
        [list, item] {
            if (!list)
                return;
            for (QTreeWidgetItemIterator it(list); *it; ++it)
                if (*it == item) {
                    list->setCurrentItem(item);
                    emit list->itemClicked(item, 0);
                    return;
                }
        },
        Qt::QueuedConnection);
}

QAccessibleInterface* ListInterface::RowOf(QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    const QAccessible::Id known = m_rows.value(item);
    if (QAccessibleInterface* row = known ? QAccessible::accessibleInterface(known) : nullptr)
        return row;
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(new RowInterface(List(), item));
    m_rows.insert(item, id);
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* ListInterface::child(int index) const
{
    return index >= 0 && index < List()->topLevelItemCount() ? RowOf(List()->topLevelItem(index)) : nullptr;
}

int ListInterface::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* row = dynamic_cast<const RowInterface*>(child);
    QTreeWidgetItem* item = row ? row->Item() : nullptr;
    return item && !item->parent() ? List()->indexOfTopLevelItem(item) : -1;
}

QAccessibleInterface* ListInterface::childAt(int x, int y) const
{
    QTreeWidget* list = List();
    QTreeWidgetItem* item = list->itemAt(list->viewport()->mapFromGlobal(QPoint(x, y)));
    while (item && item->parent())
        item = item->parent();
    return RowOf(item);
}

QAccessibleInterface* ListInterface::focusChild() const
{
    QTreeWidget* list = List();
    return list->hasFocus() ? RowOf(list->currentItem()) : nullptr;
}

void ListInterface::ForgetRows(bool keepLive)
{
    QSet<QTreeWidgetItem*> live;
    if (keepLive)
        for (QTreeWidgetItemIterator it(List()); *it; ++it)
            live.insert(*it);
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (live.contains(it.key())) {
            ++it;
            continue;
        }
        if (auto* row = dynamic_cast<RowInterface*>(QAccessible::accessibleInterface(it.value())))
            row->Forget();
        Drop(it.value());
        it = m_rows.erase(it);
    }
}

// A button set on a row: Press clicks it; its parent is the row.
class ControlInterface : public QAccessibleWidget {
public:
    explicit ControlInterface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        return Button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = Button()->isDown();
        if (Button()->isCheckable()) {
            s.checkable = true;
            s.checked = Button()->isChecked();
        }
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? WithoutMnemonics(Button()->text()) : name;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override
    {
        QTreeWidget* list = nullptr;
        if (QTreeWidgetItem* item = RowOfWidget(widget(), &list))
            if (ListInterface* access = ListOf(list))
                return access->RowOf(item);
        return QAccessibleWidget::parent();
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled() && widget()->isVisible())
            names << (Button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if ((action == pressAction() || action == toggleAction()) && widget()->isEnabled() && widget()->isVisible()) {
            // A click as the keyboard makes it, from the event loop: the
            // caller is answered before a dialog the click opens runs.
            QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A push button with a menu: the menu is its child while it can be opened.
class MenuButtonInterface : public QAccessibleWidget {
public:
    explicit MenuButtonInterface(QPushButton* button) : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.pressed = Button()->isDown();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? WithoutMnemonics(Button()->text()) : name;
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return QAccessibleWidget::childCount() + (Menu() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index == widgets && Menu())
            return QAccessible::queryAccessibleInterface(Menu());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && Menu() && child->object() == Menu())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (Menu())
            names << showMenuAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            // Opened from the event loop: the menu runs its own loop, and the
            // caller is answered first.
            if (Menu())
                QMetaObject::invokeMethod(Button(), &QPushButton::showMenu, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
    QMenu* Menu() const { return Button()->isEnabled() ? Button()->menu() : nullptr; }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    // Asked before Qt's own factory, with the most derived class first.
    if (auto* list = qobject_cast<QTreeWidget*>(object))
        return Exposed(list) ? new ListInterface(list) : nullptr;
    if (auto* window = qobject_cast<QWidget*>(object); window && window->property(kDialogProperty).toBool())
        return new QAccessibleWidget(window, QAccessible::Dialog);
    if (auto* button = qobject_cast<QPushButton*>(object)) {
        if (button->property(kMenuProperty).toBool())
            return new MenuButtonInterface(button);
        if (qobject_cast<CustomButton*>(button))
            return new ControlInterface(button);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleRows()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void ExposeListRows(QTreeWidget* list)
{
    InstallAccessibleRows();
    list->setProperty(kListProperty, true);
    DropMadeInterface(list);
}

void TellRowEvent(QTreeWidget* list, QTreeWidgetItem* item, QAccessible::Event type)
{
    if (!QAccessible::isActive() || !item || !Exposed(list))
        return;
    if (ListInterface* access = ListOf(list))
        if (QAccessibleInterface* row = access->RowOf(item)) {
            QAccessibleEvent event(row, type);
            QAccessible::updateAccessibility(&event);
        }
}

void ExposeAsDialog(QWidget* window)
{
    InstallAccessibleRows();
    window->setProperty(kDialogProperty, true);
    DropMadeInterface(window);
}

void ExposeButtonMenu(QPushButton* button)
{
    InstallAccessibleRows();
    button->setProperty(kMenuProperty, true);
    DropMadeInterface(button);
}

} // namespace repair
