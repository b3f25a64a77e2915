// Every page and dialog of the gallery, built as the gallery builds it, in
// each theme, seen through Qt's accessibility interfaces (what assistive
// technology and the UI tests see), offscreen. Every control a person can act
// on (one with an action other than taking the focus, or of a role that acts:
// buttons, check boxes, fields, lists, trees, tabs, sliders, menu items) has
// a name; so has every window and dialog. A gallery page is one state of a
// window: what it hides shows on another page, where it is walked. An item
// view exposes every column of its model: a column it hides has a name of
// its own for assistive technology (Qt::AccessibleTextRole) instead of its
// internal header, and a column it shows under a header has a name. The parts
// of a combo box (its field and popup list) are read as the combo box.
//
// One test function per theme (CTest runs them side by side), one data row
// per page.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/startup/Startup.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QAccessible>
#include <QApplication>
#include <QTreeView>
#include <QtTest>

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
    if (IsView(role) || role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), faults, depth + 1);
}

// The page and every window that lives in it (floating panels, popups,
// menus, dialogs parented to it), which its own tree leaves out.
QStringList FaultsOfPage(QWidget* page)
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

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void light_data() { AddPages(); }
    void light() { WalkPage(1); }
    void dark_data() { AddPages(); }
    void dark() { WalkPage(2); }
    void vibrant_data() { AddPages(); }
    void vibrant() { WalkPage(3); }

private:
    static void AddPages()
    {
        QTest::addColumn<size_t>("page");
        for (size_t i = 0; i < GalleryPages().size(); ++i)
            QTest::newRow(GalleryPages()[i].name) << i;
    }

    static void WalkPage(int theme)
    {
        QFETCH(size_t, page);
        gApp.nThemeCode = uint8_t(theme);
        gApp.fScaleFactor = 1.0f;
        std::unique_ptr<QWidget> widget = GalleryPages()[page].make(GalleryContext{});
        widget->show();
        QApplication::processEvents();
        const QStringList faults = FaultsOfPage(widget.get());
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
    }
};

int main(int argc, char** argv)
{
    // The gallery's scale 1.0, set before the application object as the
    // program sets its scale.
    qputenv("QT_FONT_DPI", FontDpiText(1.0f));
    QApplication app(argc, argv);
    GallerySetUp();
    TestAccessibleNames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_a11y_names.moc"
