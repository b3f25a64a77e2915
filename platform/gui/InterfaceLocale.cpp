#include "platform/gui/InterfaceLocale.h"

#include "platform/DateTexts.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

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
    // A dialog with a proxy of its own (this one among them) keeps it.
    if (!dialog || !dialog->testOption(QFileDialog::DontUseNativeDialog) || dialog->proxyModel())
        return;
    if (!dialog->findChild<QFileSystemModel*>())
        return;
    dialog->setProxyModel(new LocaleCells(dialog));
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
