#include "recovery/ui/dialogs/OwnFileDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QSplitter>
#include <QStandardPaths>
#include <algorithm>

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/DialogGeometry.h"
#include "recovery/ui/dialogs/FramelessDialog.h"

namespace OwnFileDialog {

namespace {

constexpr size_t kLightSheet = 113, kDarkSheet = 114, kVibrantSheet = 115;

QString FirstExisting(QStandardPaths::StandardLocation location)
{
    const QStringList places = QStandardPaths::standardLocations(location);
    if (places.isEmpty() || !QFileInfo(places.first()).isDir())
        return QString();
    return places.first();
}

// Two keys Qt's dialog leaves without an answer: Tab from the file name
// goes on to the file type list (which Qt passes by once the name has text
// or the dialog chooses folders), and Return in a list with no row to open
// (an empty folder) presses the dialog's Save, Open or Choose, as Return in
// the name field does.
class DialogKeys : public QObject {
public:
    static constexpr const char* kName = "OwnFileDialogKeys";

    explicit DialogKeys(QFileDialog* dialog) : QObject(dialog), m_dialog(dialog)
    {
        setObjectName(QLatin1String(kName));
        m_name = dialog->findChild<QWidget*>(QStringLiteral("fileNameEdit"));
        m_types = dialog->findChild<QWidget*>(QStringLiteral("fileTypeCombo"));
        if (m_name)
            m_name->installEventFilter(this);
        for (const char* list : {"treeView", "listView"})
            if (auto* view = dialog->findChild<QAbstractItemView*>(QLatin1String(list)))
                view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_name && key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && m_types
            && m_types->isVisible() && m_types->isEnabled() && (m_types->focusPolicy() & Qt::TabFocus)) {
            m_types->setFocus(Qt::TabFocusReason);
            return true;
        }
        auto* view = qobject_cast<QAbstractItemView*>(watched);
        if (view && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !view->currentIndex().isValid()) {
            auto* buttons = m_dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            for (QAbstractButton* button : buttons ? buttons->buttons() : QList<QAbstractButton*>())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled()) {
                    button->click();
                    return true;
                }
        }
        return false;
    }

private:
    QFileDialog* m_dialog;
    QPointer<QWidget> m_name;
    QPointer<QWidget> m_types;
};

QString Run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

bool PlatformDialogs()
{
    return CurrentInterfaceLanguage() == DialogGeometry::English;
}

QList<QUrl> Places()
{
    QList<QUrl> sidebar;
    for (QStandardPaths::StandardLocation location : {QStandardPaths::HomeLocation, QStandardPaths::DesktopLocation,
                                                     QStandardPaths::DownloadLocation,
                                                     QStandardPaths::DocumentsLocation}) {
        const QString place = FirstExisting(location);
        const QUrl url = QUrl::fromLocalFile(place);
        if (!place.isEmpty() && !sidebar.contains(url))
            sidebar << url;
    }
    // The folder of the users' homes.
    const QString homes = QFileInfo(QDir::homePath()).absolutePath();
    if (QFileInfo(homes).isDir() && !sidebar.contains(QUrl::fromLocalFile(homes)))
        sidebar << QUrl::fromLocalFile(homes);
    return sidebar;
}

QString Sheet()
{
    size_t entry = 0;
    switch (gApp.nThemeCode) {
    case kLight: entry = kLightSheet; break;
    case kDark: entry = kDarkSheet; break;
    case kVibrant: entry = kVibrantSheet; break;
    default: return QString();
    }
    return entry < gApp.strStyleSheets.size() ? gApp.strStyleSheets[entry] : QString();
}

void SetUp(QFileDialog* dialog)
{
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setFont(QFont(QStringLiteral("Roboto"), 10));
    dialog->setStyleSheet(Sheet());
    dialog->setSidebarUrls(Places());
    // A side bar wide enough for the places' names.
    if (auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"))) {
        const int side = ScaledPixels(150);
        splitter->setSizes({side, std::max(splitter->width() - side, side * 3)});
    }
    const QString desktop = FirstExisting(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty())
        dialog->setDirectory(desktop);
    AddKeys(dialog);
}

void AddKeys(QFileDialog* dialog)
{
    if (!dialog->findChild<QObject*>(QLatin1String(DialogKeys::kName), Qt::FindDirectChildrenOnly))
        new DialogKeys(dialog);
}

QString SaveFileName(const QString& caption, const QString& proposed, const QString& filter)
{
    // Without a Desktop folder the dialog stays in the proposed file's
    // folder, or in the home folder for a bare name.
    const QFileInfo file(proposed);
    QFileDialog dialog(nullptr, caption, file.isAbsolute() ? file.absolutePath() : QDir::homePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    SetUp(&dialog);
    if (!proposed.isEmpty())
        dialog.selectFile(file.fileName());
    return Run(dialog);
}

QString OpenFileName(const QString& caption, const QString& filter)
{
    QFileDialog dialog(nullptr, caption, QDir::rootPath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    SetUp(&dialog);
    return Run(dialog);
}

QString ExistingDirectory(const QString& caption)
{
    QFileDialog dialog(nullptr, caption);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    SetUp(&dialog);
    return Run(dialog);
}

} // namespace OwnFileDialog
