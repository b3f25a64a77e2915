// The walk of a page's accessibility tree for controls without a name (see
// the header). The gallery runs it on every page it builds in English at
// scale 1.0, so that one build of a page serves its picture and this check.
#include "tests/tools/ambergleam-gallery/GalleryAccessibleNames.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMetaEnum>
#include <QTreeView>
#include <QWidget>

namespace {


bool IsItemOfView(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Cell:
    case QAccessible::TreeItem:
    case QAccessible::ListItem:
    case QAccessible::Row:
    case QAccessible::Column:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
        return true;
    default:
        return false;
    }
}

bool IsView(QAccessible::Role role)
{
    return role == QAccessible::Tree || role == QAccessible::List || role == QAccessible::Table;
}

bool ActsByRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::HotkeyField:
        return true;
    default:
        return IsView(role);
    }
}

// Windows the program makes; a plain QWidget at the top is the gallery's own
// canvas for a widget that lives inside a page, and a page of the main window
// (a QMainWindow inside it) is no window of its own.
bool IsProgramWindow(QAccessibleInterface* iface)
{
    const QAccessible::Role role = iface->role();
    if (role == QAccessible::Dialog || role == QAccessible::AlertMessage)
        return true;
    const QObject* object = iface->object();
    return role == QAccessible::Window && object && object->isWidgetType() &&
           static_cast<const QWidget*>(object)->isWindow() &&
           qstrcmp(object->metaObject()->className(), "QWidget") != 0;
}

QStringList ActionsOf(QAccessibleInterface* iface)
{
    QStringList actions;
    if (QAccessibleActionInterface* a = iface->actionInterface())
        actions = a->actionNames();
    actions.removeAll(QAccessibleActionInterface::setFocusAction());
    return actions;
}

QString RoleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

QString Describe(QAccessibleInterface* iface)
{
    QString path;
    for (QAccessibleInterface* at = iface; at && at->object(); at = at->parent()) {
        const QObject* object = at->object();
        QString step = QLatin1String(object->metaObject()->className());
        if (!object->objectName().isEmpty())
            step += QLatin1Char('"') + object->objectName() + QLatin1Char('"');
        path = path.isEmpty() ? step : step + QStringLiteral(" > ") + path;
        if (at->object()->isWidgetType() && static_cast<const QWidget*>(at->object())->isWindow())
            break;
    }
    return QStringLiteral("%1 (%2)").arg(path, RoleName(iface->role()));
}

// The columns of a tree or table view as assistive technology reads them.
void CheckColumns(const QTreeView* view, QAccessibleInterface* iface, QStringList& faults)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString own = model->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole).toString().trimmed();
        const QString header = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
        if (view->isColumnHidden(c) && own.isEmpty())
            faults << QStringLiteral("%1 exposes its hidden column %2 as \"%3\"").arg(Describe(iface)).arg(c).arg(header);
        else if (!view->isColumnHidden(c) && !view->isHeaderHidden() && own.isEmpty() && header.isEmpty())
            faults << QStringLiteral("%1: column %2 has no name").arg(Describe(iface)).arg(c);
    }
}

// Whether widgets (tiles placed on its items) show in the view.
bool HoldsWidgets(const QAbstractItemView* view)
{
    for (const QObject* child : view->viewport()->children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible())
            return true;
    return false;
}

// Whether the element shows (Qt's item views report no state of their own).
bool Shows(QAccessibleInterface* iface)
{
    const QObject* object = iface->object();
    if (object && object->isWidgetType())
        return static_cast<const QWidget*>(object)->isVisible();
    return !iface->state().invisible;
}

void Walk(QAccessibleInterface* iface, QStringList& faults, int depth = 0)
{
    if (!iface || !iface->isValid() || !Shows(iface) || depth > 100)
        return;
    const QAccessible::Role role = iface->role();
    if (IsItemOfView(role))
        return; // a view's items show its data
    const QString name = iface->text(QAccessible::Name).trimmed();
    const QStringList actions = ActionsOf(iface);
    if ((ActsByRole(role) || !actions.isEmpty() || IsProgramWindow(iface)) && name.isEmpty())
        faults << QStringLiteral("%1 has no name%2")
                      .arg(Describe(iface),
                           actions.isEmpty() ? QString() : QStringLiteral(" (actions %1)").arg(actions.join(QLatin1Char(','))));
    if (const auto* view = qobject_cast<const QTreeView*>(iface->object()))
        CheckColumns(view, iface, faults);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(iface->object());
        view && iface->tableInterface() && HoldsWidgets(view))
        faults << QStringLiteral("%1 shows its items, not the widgets on them").arg(Describe(iface));
    if ((IsView(role) && iface->tableInterface()) || role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), faults, depth + 1);
}

} // namespace

QStringList UnnamedControlsOf(QWidget* page)
{
    QList<QWidget*> windows{page};
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isWindow())
            windows << w;
    QStringList faults;
    for (QWidget* w : windows)
        Walk(QAccessible::queryAccessibleInterface(w), faults);
    return faults;
}

