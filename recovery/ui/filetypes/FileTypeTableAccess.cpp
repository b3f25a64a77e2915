/*
 * Replaces Qt's accessible view of marked tables with a flat list of children. ExposeFileTypeTable
 * marks a table and installs TableFactory, which answers with a TableInterface when Qt asks about
 * a marked table. That interface makes a RowInterface for a row on demand, registers it with Qt
 * and keeps its id until its own end. Rows hold no copy of the data: each question reads the
 * table's items afresh.
 */
#include "recovery/ui/filetypes/FileTypeTableAccess.h"

#include "recovery/ui/filetypes/FileTypePageTables.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTableWidget>
#include <QWindow>
#include <vector>

namespace {

constexpr char kTableProperty[] = "ag.fileTypeTable";

// One row of a file-type table: its check box, named by the row's texts.
class RowInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The row is a position, not a type: after a sort or a removal the same interface speaks for
    // whatever now stands at that place.
    RowInterface(QTableWidget* table, int row) : m_table(table), m_row(row) {}

    // A row interface can outlive its row, as the list of ids does not shrink with the table. With
    // 5 rows left, the interface of row 5 answers false here.
    bool isValid() const override { return m_table && m_row < m_table->rowCount() && Item(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table ? m_table->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_table.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // A missing cell is skipped, while a cell with empty text still adds its comma: "JPEG",
        // "jpg" and "20 MB" read as "JPEG, jpg, 20 MB".
        if (t != QAccessible::Name || !isValid())
            return QString();
        QStringList parts;
        for (int c :
             {FileTypePageTables::kNameColumn, FileTypePageTables::kExtensionColumn, FileTypePageTables::kSizeColumn})
            if (const QTableWidgetItem* item = m_table->item(m_row, c))
                parts << item->text();
        return parts.join(QStringLiteral(", "));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // visualItemRect counts from the viewport, not from the table with its header, so the
        // viewport does the mapping to the screen. The area is that of the name cell alone.
        const QRect local = m_table->visualItemRect(Item());
        return QRect(m_table->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !m_table->isVisible();
        s.focusable = true;
        s.selectable = true;
        s.focused = m_table->hasFocus() && m_table->currentRow() == m_row;
        s.selected = m_table->selectionModel() && m_table->selectionModel()->isRowSelected(m_row, QModelIndex());
        s.checkable = true;
        s.checked = Item()->checkState() == Qt::Checked;
        s.checkStateMixed = Item()->checkState() == Qt::PartiallyChecked;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& action) override
    {
        if (action != toggleAction() || !isValid())
            return;
        // As a click on the box: the state flips, then the table's signals.
        QTableWidgetItem* item = Item();
        // A partly checked box becomes checked, as only Checked leads to Unchecked. setCheckState
        // does not emit the click signals, so handlers of a mouse click would miss the change
        // without the two lines below.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        emit m_table->itemClicked(item);
        emit m_table->cellClicked(m_row, FileTypePageTables::kNameColumn);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QTableWidgetItem* Item() const { return m_table ? m_table->item(m_row, FileTypePageTables::kNameColumn) : nullptr; }

    // Turns null when the table is destroyed, which makes isValid false instead of leaving a
    // dangling pointer.
    QPointer<QTableWidget> m_table;
    int m_row;
};

// The table: the widgets it holds (through its viewport) and then one check
// box per row.
class TableInterface : public QAccessibleWidget {
public:
    explicit TableInterface(QTableWidget* table) : QAccessibleWidget(table, QAccessible::List) {}
    ~TableInterface() override
    {
        // The registered rows have no object whose end would remove them from Qt's cache, so they
        // are released here.
        for (QAccessible::Id id : m_rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + Table()->rowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const int row = index - widgets;
        if (row < 0 || row >= Table()->rowCount())
            return nullptr;
        // Fills the gap up to the wanted row, so that the index in m_rows equals the row number.
        // With 2 rows made and row 5 asked for, rows 2 to 5 are created.
        while (int(m_rows.size()) <= row)
            m_rows.push_back(QAccessible::registerAccessibleInterface(new RowInterface(Table(), int(m_rows.size()))));
        return QAccessible::accessibleInterface(m_rows[size_t(row)]);
    }
    QAccessibleInterface* focusChild() const override
    {
        const int row = Table()->currentRow();
        if (!Table()->hasFocus() || row < 0)
            return nullptr;
        return child(QAccessibleWidget::childCount() + row);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (QAccessible::accessibleInterface(m_rows[i]) == child)
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QTableWidget* Table() const { return static_cast<QTableWidget*>(widget()); }

    mutable std::vector<QAccessible::Id> m_rows;
};

} // namespace

void AnnounceCurrentRow(QTableWidget* table)
{
    // Asks for an interface only while assistive technology is active, so that none is built for
    // nothing. Rows come last among the children: with 3 widgets and 10 rows, row 2 is child 13 -
    // 10 + 2 = 5.
    QAccessibleInterface* access = QAccessible::isActive() ? QAccessible::queryAccessibleInterface(table) : nullptr;
    const int row = table->currentRow();
    if (!access || row < 0 || !table->hasFocus())
        return;
    // The row's own interface, not the cell that Qt's table event names.
    QAccessibleEvent focus(access->child(access->childCount() - table->rowCount() + row), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

namespace {

// A null answer makes Qt go on to its other factories, so unmarked tables and other widgets keep
// their usual interface.
QAccessibleInterface* TableFactory(const QString&, QObject* object)
{
    if (auto* table = qobject_cast<QTableWidget*>(object))
        if (table->property(kTableProperty).toBool())
            return new TableInterface(table);
    return nullptr;
}

} // namespace

void ExposeFileTypeTable(QTableWidget* table)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(TableFactory);
    }
    table->setProperty(kTableProperty, true);
    // An interface Qt made already (assistive technology listening) is
    // dropped, so that the next question gets this one.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(table)));
}
