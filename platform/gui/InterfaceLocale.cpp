#include "platform/gui/InterfaceLocale.h"

#include "platform/DateTexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace platform {

namespace {

constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

bool EnglishDefault()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::English || language == QLocale::C;
}

// The dialog's own model seen through: the size and date cells in the
// default locale (read when asked, so a change of language shows at once).
class LocaleCells final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || EnglishDefault()
            || (index.column() != kSizeColumn && index.column() != kDateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kDateColumn) {
            const QString text = ShortDateTimeText(files->lastModified(source), QLocale());
            return text.isEmpty() ? QIdentityProxyModel::data(index, role) : QVariant(text);
        }
        if (files->isDir(source))
            return QIdentityProxyModel::data(index, role);
        return QLocale().formattedDataSize(files->size(source));
    }
};

// Qt's dialog matches the names typed in its name field ("a.jpg" "b.jpg")
// against the rows selected in its views through its own model, not the
// views' proxy: each edit would drop the names typed before the last. After
// each edit the rows of every typed name that exists are the selection, as
// they are without a proxy.
void SelectTypedNames(QFileDialog* dialog, const QLineEdit* name, QAbstractItemView* list)
{
    const QString text = name->text();
    auto* proxy = qobject_cast<QAbstractProxyModel*>(list->model());
    auto* files = proxy ? qobject_cast<QFileSystemModel*>(proxy->sourceModel()) : nullptr;
    if (!files || !text.contains(QLatin1Char('"')))
        return;
    const QStringList tokens = text.split(QLatin1Char('"'));
    const QDir folder = dialog->directory();
    QItemSelection rows;
    for (int i = 1; i < tokens.size(); i += 2) {
        const QModelIndex row = proxy->mapFromSource(files->index(folder.absoluteFilePath(tokens[i])));
        if (row.isValid() && !tokens[i].isEmpty())
            rows.select(row, row);
    }
    if (!rows.isEmpty())
        list->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Puts the proxy under each file dialog as it first shows.
class DialogWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                FollowInterfaceLocale(dialog);
        return false;
    }
};

} // namespace

void FollowInterfaceLocale(QFileDialog* dialog)
{
    // A dialog with a proxy of its own (this one among them) keeps it; in
    // English the dialog stays as Qt makes it.
    if (!dialog || EnglishDefault() || !dialog->testOption(QFileDialog::DontUseNativeDialog) || dialog->proxyModel())
        return;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!dialog->findChild<QFileSystemModel*>() || !name || !list)
        return;
    dialog->setProxyModel(new LocaleCells(dialog));
    QObject::connect(name, &QLineEdit::textChanged, dialog,
                     [dialog, name, list] { SelectTypedNames(dialog, name, list); });
}

void UseInterfaceLocale(const QLocale& locale)
{
    QLocale::setDefault(locale);
    static DialogWatch* watch = nullptr;
    if (!watch && qApp) {
        watch = new DialogWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

} // namespace platform
