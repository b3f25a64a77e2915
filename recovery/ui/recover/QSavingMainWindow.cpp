/*
 * Lets the user type or browse for a destination folder and accepts it only if it is an absolute
 * path to a folder that can be written to. The path lives in DestinationLineEdit alone: browsing
 * and typing both end there, and OnSave() reads it from there. The folder is checked when Save is
 * pressed, not while the text changes. Browsing picks one of two choosers by interface language,
 * and both report a cancelled choice as an empty string. The advanced settings open in a window of
 * their own and do not affect the path.
 */
#include "recovery/ui/recover/QSavingMainWindow.h"

#include "recovery/ui/dialogs/OwnFileDialog.h"

#include "platform/DestinationDevice.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/recover/RecoverGeometry.h"
#include "recovery/ui/recover/SavingSettingsWindow.h"
#include "recovery/ui/recover/SavingSheets.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The message box's information icon.
constexpr uint32_t kInformationIcon = 2;

// Looks only at the first place listed for the location. If that is not a folder the result is
// empty, even when a later place in the list exists.
QString FirstExisting(QStandardPaths::StandardLocation location)
{
    const QStringList places = QStandardPaths::standardLocations(location);
    if (places.isEmpty() || !QFileInfo(places.first()).isDir())
        return QString();
    return places.first();
}

} // namespace

// The widgets are created first, since RetranslateUi() and the styling below use them without null
// tests. They are children of m_pBackgroundFrame, so Qt deletes them along with it.
QSavingMainWindow::QSavingMainWindow(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, &RecoverGeometry::kQSavingMainWindow, parent)
{
    setObjectName(QStringLiteral("SavingDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    setAutoFillBackground(true);
    m_pBackgroundFrame->setFrameShadow(QFrame::Plain);

    const QFont roboto10(QStringLiteral("Roboto"), 10);
    ImageLabel = new QLabel(m_pBackgroundFrame);
    ImageLabel->setObjectName(QStringLiteral("ImageLabel"));
    ImageLabel->setScaledContents(true);
    DestinationLabel = new QLabel(m_pBackgroundFrame);
    DestinationLabel->setObjectName(QStringLiteral("DestinationLabel"));
    DestinationLabel->setFont(roboto10);
    DestinationLabel->setWordWrap(true);
    DestinationLineEdit = new QLineEdit(m_pBackgroundFrame);
    DestinationLineEdit->setObjectName(QStringLiteral("DestinationLineEdit"));
    DestinationLineEdit->setFont(roboto10);
    DestinationLineEdit->setFrame(false);
    DestinationLineEdit->setAutoFillBackground(false);
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(m_pBackgroundFrame);
        b->setObjectName(QLatin1String(name));
        b->setFont(roboto10);
        return b;
    };
    BrowseButton = button("BrowseButton");
    AdvancedSettingsButton = button("AdvancedSettingsButton");
    // A copy of the font is underlined, so the other buttons, which share roboto10, stay plain;
    // with the hand cursor and the link sheet this button looks like a link.
    QFont underlined = roboto10;
    underlined.setUnderline(true);
    AdvancedSettingsButton->setFont(underlined);
    AdvancedSettingsButton->setCursor(Qt::PointingHandCursor);
    // Save and Cancel keep the answer in their check state.
    StartRecoveryButton = button("StartRecoveryButton");
    MakeAnswerButton(StartRecoveryButton);
    CloseButton = button("CloseButton");
    MakeAnswerButton(CloseButton);
    connect(StartRecoveryButton, &QPushButton::clicked, this, &QSavingMainWindow::OnSave);
    // Cancel goes straight to reject(), so the path is not checked on that way out.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // Escape cancels; Return presses Save.
    SetKeyButtons({CloseButton}, {BrowseButton, AdvancedSettingsButton, StartRecoveryButton, CloseButton});
    StartRecoveryButton->setDefault(true);
    // textEdited fires for the user's typing only, not for setText(). That is why OnBrowsePath()
    // has to set the tool tip itself.
    connect(DestinationLineEdit, &QLineEdit::textEdited, this, &QSavingMainWindow::OnDestinationTyped);
    m_pTitleLabel->raise();

    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setMouseTracking(true);

    StartRecoveryButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    BrowseButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    CloseButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    AdvancedSettingsButton->setStyleSheet(SavingSheets::LinkSheet());
    SetThemePicture(ImageLabel, QStringLiteral("img_Information.png"));
    const int grey = SavingSheets::TextGrey();
    for (QLabel* label : {ImageLabel, DestinationLabel}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setStyleSheet(SavingSheets::PlainLabelSheet(grey));
    }
    connect(BrowseButton, &QPushButton::clicked, this, &QSavingMainWindow::OnBrowsePath);
    connect(AdvancedSettingsButton, &QPushButton::clicked, this, &QSavingMainWindow::OnAdvanceSettings);
    DestinationLineEdit->setStyleSheet(SavingSheets::FieldSheet(true));
    SavingSheets::SetTextGrey(DestinationLabel, grey);

    SetupTitleBar();
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    const QString face = SavingSheets::FaceSheet();
    m_pBackgroundFrame->setStyleSheet(face);
    m_pTitleLabel->setStyleSheet(face);
    FinishFrame();
}

void QSavingMainWindow::RetranslateUi()
{
    DestinationLabel->setText(tr("Select Destination path and click 'Save'."));
    DestinationLineEdit->setAccessibleName(tr("Destination"));
    BrowseButton->setText(tr("Browse..."));
    AdvancedSettingsButton->setText(tr("More Options"));
    StartRecoveryButton->setText(tr("Save"));
    CloseButton->setText(tr("Cancel"));
    // The chosen folder stays: Save may already be enabled for it.
    m_strTitle = tr("Recover");
}

QList<QUrl> QSavingMainWindow::FolderSidebar()
{
    return OwnFileDialog::Places();
}

// Starts in the home folder whatever the field holds, and returns an empty string if the user
// cancels.
QString QSavingMainWindow::AskWithPlatformPicker()
{
    return QFileDialog::getExistingDirectory(this, tr("Open Directory"), QDir::homePath(),
                                             QFileDialog::ShowDirsOnly);
}

// The dialog is a local object that exec() runs to its end, so the chosen path must be copied out
// before the return destroys it.
QString QSavingMainWindow::AskWithThemedDialog()
{
    QFileDialog dialog(nullptr, tr("Open Directory"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // This is the fallback start folder: Documents if it exists, else the home folder. An existing
    // Desktop folder replaces it further down.
    dialog.setDirectory(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    dialog.setNameFilter(QString());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt's own dialog is requested because the style sheet and the side list set below act on its
    // widgets; a native chooser would not take them.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFont(QFont(QStringLiteral("Roboto"), 10));
    dialog.setStyleSheet(SavingSheets::FileDialogSheet());
    dialog.setSidebarUrls(FolderSidebar());
    OwnFileDialog::AddKeys(&dialog);
    const QString desktop = FirstExisting(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty())
        dialog.setDirectory(desktop);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    // The list is tested before first() is called, because first() must not be used on an empty
    // list.
    return chosen.isEmpty() ? QString() : chosen.first();
}

// The chosen path replaces the field's text. An empty result, which a cancelled chooser gives,
// clears both field and tool tip, and Save then reports that no folder is chosen.
void QSavingMainWindow::OnBrowsePath()
{
    const QString path =
        CurrentInterfaceLanguage() == DialogGeometry::English ? AskWithPlatformPicker() : AskWithThemedDialog();
    // The keyboard comes back to Browse, also where no window manager gives
    // the dialog back its focus when the chooser closes.
    if (isVisible()) {
        activateWindow();
        BrowseButton->setFocus(Qt::OtherFocusReason);
    }
    if (!path.isEmpty()) {
        DestinationLineEdit->setText(path);
        DestinationLineEdit->setToolTip(DestinationLineEdit->text());
    } else {
        DestinationLineEdit->clear();
        DestinationLineEdit->setToolTip(QString());
    }
}

void QSavingMainWindow::OnDestinationTyped(const QString& text)
{
    DestinationLineEdit->setToolTip(text);
}

// missing serves as both the message and the verdict: while it is empty the path has passed. The
// empty path is tested first so that it gets its own message.
void QSavingMainWindow::OnSave()
{
    const QString path = DestinationLineEdit->text().trimmed();
    QString missing;
    if (path.isEmpty())
        missing = tr("No destination folder is chosen. Choose a folder or type its path.");
    else if (!QDir::isAbsolutePath(path) || !platform::IsWritableFolder(path))
        missing = tr("The destination is not a folder that can be written to. Choose a different folder.");
    if (missing.isEmpty()) {
        accept();
        return;
    }
    // The click has left the button checked, and a checked Save stands for an accepted run.
    // Without this reset the mark would remain if the user now cancelled.
    StartRecoveryButton->setChecked(false);
    ShowSmallMessage(kInformationIcon, tr("Invalid Destination"), missing, 1, geometry(), this);
    // The message box runs before this point, so the dialog may have been hidden meanwhile; only a
    // visible one takes the focus back.
    if (isVisible()) {
        activateWindow();
        DestinationLineEdit->setFocus(Qt::OtherFocusReason);
    }
}

void QSavingMainWindow::OnAdvanceSettings()
{
    const QRect mainWindow = SavingSheets::MainWindowRect(this);
    auto* settings = new SavingSettingsWindow(PageTheme::CurrentPageId(), this);
    // The settings are loaded before show(), so the window appears with its values already in
    // place. Each call builds a new window with this dialog as its parent, which deletes it at the
    // latest with itself.
    settings->LoadZipOptions();
    settings->LoadRecoveryOption();
    settings->LoadFilterState();
    CenterWidgetInRect(settings, mainWindow);
    settings->show();
}

#include "moc_QSavingMainWindow.cpp"
