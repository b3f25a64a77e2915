/*
 * Builds a fixed-size folder dialog and keeps its Find button in step with the latest pick. The
 * constructor makes the widgets first, then fills in texts, language geometry and theme, since
 * those steps work on existing widgets. Browse leads to OnBrowse, which gets a path from an
 * injected picker or one of two file dialogs and takes an empty string as no choice. A path goes
 * to the field and its tooltip and enables Find; the dialog itself starts no search.
 */
#include "recovery/ui/main/FindInfoDialog.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/recover/SavingSheets.h"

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

using namespace DialogGeometry;

// 503 x 203 in every language; the longer European texts take wider
// Browse and Cancel buttons, the Asian ones a two-line instruction.
inline constexpr WidgetRect kFindEnglish[] = {
    {"m_pBackgroundFrame", 0, 0, 503, 203, Fit::Place},  {"m_pTitleLabel", 0, 0, 503, 30, Fit::Place},
    {"ImageLabel", 27, 58, 54, 54, Fit::PlaceAndFix},    {"DetailsLabel", 95, 54, 395, 22, Fit::Place},
    {"PathLineEdit", 95, 86, 286, 16, Fit::Place},       {"BrowseButton", 388, 84, 103, 20, Fit::PlaceAndFix},
    {"FindButton", 276, 148, 103, 20, Fit::PlaceAndFix}, {"CancelButton", 388, 148, 103, 20, Fit::PlaceAndFix},
};
// The instruction starts at 40 and is 40 high, so its two lines end at 80, clear of the field at
// 86.
inline constexpr WidgetRect kFindAsian[] = {
    {"m_pBackgroundFrame", 0, 0, 503, 203, Fit::Place},  {"m_pTitleLabel", 0, 0, 503, 30, Fit::Place},
    {"ImageLabel", 27, 58, 54, 54, Fit::PlaceAndFix},    {"DetailsLabel", 95, 40, 400, 40, Fit::Place},
    {"PathLineEdit", 95, 86, 286, 16, Fit::Place},       {"BrowseButton", 388, 84, 103, 20, Fit::PlaceAndFix},
    {"FindButton", 276, 148, 103, 20, Fit::PlaceAndFix}, {"CancelButton", 388, 148, 103, 20, Fit::PlaceAndFix},
};
// Browse and Cancel start 10 further left and are 15 wider, ending at 496 of 503. The field
// shrinks to 276 and ends at 371, which keeps the gap of 7 before Browse that the other tables
// have.
inline constexpr WidgetRect kFindEuropean[] = {
    {"m_pBackgroundFrame", 0, 0, 503, 203, Fit::Place},  {"m_pTitleLabel", 0, 0, 503, 30, Fit::Place},
    {"ImageLabel", 27, 58, 54, 54, Fit::PlaceAndFix},    {"DetailsLabel", 95, 40, 400, 40, Fit::Place},
    {"PathLineEdit", 95, 86, 276, 16, Fit::Place},       {"BrowseButton", 378, 84, 118, 20, Fit::PlaceAndFix},
    {"FindButton", 266, 148, 103, 20, Fit::PlaceAndFix}, {"CancelButton", 378, 148, 118, 20, Fit::PlaceAndFix},
};
// The label, field and button names in these tables repeat the object names set in the
// constructor; rename both together.
inline constexpr LanguageLayout kFindRows[] = {
    Row(English, 503, 203, kFindEnglish),
    Row(Japanese | Chinese | Korean, 503, 203, kFindAsian),
    Row(kEuropeanLong | Dutch | BrazilianPortuguese | Hindi, 503, 203, kFindEuropean),
};
inline constexpr DialogLayout kFindInfoDlg = Table("FindInfoDlg", kFindRows);

// Looks at the first location Qt lists and at no later one. The result is empty when the list is
// empty or that first path is not a directory; the empty test comes first because first() needs an
// element.
QString FirstExisting(QStandardPaths::StandardLocation location)
{
    const QStringList places = QStandardPaths::standardLocations(location);
    return places.isEmpty() || !QFileInfo(places.first()).isDir() ? QString() : places.first();
}

} // namespace

FindInfoDialog::FindInfoDialog(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, &kFindInfoDlg, parent)
{
    setObjectName(QStringLiteral("FindInfoDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    setAutoFillBackground(true);
    const QFont roboto10(QStringLiteral("Roboto"), 10);
    DetailsLabel = new QLabel(m_pBackgroundFrame);
    DetailsLabel->setObjectName(QStringLiteral("DetailsLabel"));
    DetailsLabel->setFont(roboto10);
    DetailsLabel->setWordWrap(true);
    ImageLabel = new QLabel(m_pBackgroundFrame);
    ImageLabel->setObjectName(QStringLiteral("ImageLabel"));
    ImageLabel->setScaledContents(true);
    PathLineEdit = new QLineEdit(m_pBackgroundFrame);
    PathLineEdit->setObjectName(QStringLiteral("PathLineEdit"));
    PathLineEdit->setFont(roboto10);
    PathLineEdit->setReadOnly(true);
    PathLineEdit->setFrame(false);
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(m_pBackgroundFrame);
        b->setObjectName(QLatin1String(name));
        b->setFont(roboto10);
        // Qt flips the checked state before it emits clicked, so by the time accept runs the state
        // already tells which button was pressed.
        b->setCheckable(true);
        return b;
    };
    FindButton = button("FindButton");
    CancelButton = button("CancelButton");
    BrowseButton = button("BrowseButton");
    MakeAnswerButton(FindButton);
    MakeAnswerButton(CancelButton);
    connect(FindButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::accept);
    for (QLabel* l : {ImageLabel, DetailsLabel, m_pTitleLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    // A virtual call in a constructor runs this class's version, so an override in a subclass
    // would not be reached here. The texts need the label, field and buttons made above.
    RetranslateUi();
    ApplyLanguageGeometry();
    // This replaces the whole set of window flags, so any flag the dialog is to keep has to be
    // named here.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setMouseTracking(true);
    ApplyThemeStyles();
    connect(BrowseButton, &QPushButton::clicked, this, &FindInfoDialog::OnBrowse);
    // Return in the folder field finds (once a folder is there).
    SetKeyButtons({CancelButton}, {BrowseButton, FindButton, CancelButton}, {FindButton});
    FindButton->setEnabled(false);
    SetupTitleBar();
    FinishFrame();
}

FindInfoDialog::~FindInfoDialog() = default;

void FindInfoDialog::RetranslateUi()
{
    DetailsLabel->setText(tr("Select Folder to find Virtual Machine Image file."));
    FindButton->setText(tr("Find"));
    CancelButton->setText(tr("Cancel"));
    BrowseButton->setText(tr("Select Folder"));
    PathLineEdit->setAccessibleName(tr("Folder"));
    // A new language empties the field (Find keeps its state).
    PathLineEdit->clear();
    PathLineEdit->setToolTip(QString());
    m_strTitle = tr("Find Image");
}

void FindInfoDialog::ApplyThemeStyles()
{
    FindButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    BrowseButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    CancelButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    PathLineEdit->setStyleSheet(SavingSheets::FieldSheet(true));
    SetThemePicture(ImageLabel, QStringLiteral("img_Find.png"));
    // Theme code 1 gives grey level 0 and any other code gives 255.
    SavingSheets::SetTextGrey(DetailsLabel, gApp.nThemeCode == 1 ? 0 : 255);
    const QString face = DialogTheme::BackgroundSheet(m_nPageId);
    m_pBackgroundFrame->setStyleSheet(face);
    m_pTitleLabel->setStyleSheet(face);
}

// Starts at /home, not in the user's own folder. A symbolic link comes back under its own path
// instead of its target's, and a cancelled pick gives an empty string.
QString FindInfoDialog::AskWithPlatformPicker()
{
    return QFileDialog::getExistingDirectory(this, tr("Choose Location"), QStringLiteral("/home"),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString FindInfoDialog::AskWithThemedDialog()
{
    QFileDialog dialog(nullptr, tr("Choose Location"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // This is the fallback start: a Desktop folder found further down replaces it. Without one,
    // Documents is used, or the home folder when Documents is not a directory.
    dialog.setDirectory(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // The style sheet and sidebar set below are meant for Qt's own dialog, so the native one is
    // turned off.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFont(QFont(QStringLiteral("Roboto"), 10));
    dialog.setStyleSheet(SavingSheets::FileDialogSheet());
    dialog.setSidebarUrls(QSavingMainWindow::FolderSidebar());
    const QString desktop = FirstExisting(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty())
        dialog.setDirectory(desktop);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

void FindInfoDialog::OnBrowse()
{
    // The button only opens the picker: it never stays checked.
    BrowseButton->setChecked(false);
    // A picker set through SetFolderPicker comes before the language test, so neither file dialog
    // opens while one is set. Without it, English gets the platform picker and every other
    // language the themed dialog.
    const QString folder = m_picker                                                ? m_picker()
                           : CurrentInterfaceLanguage() == DialogGeometry::English ? AskWithPlatformPicker()
                                                                                   : AskWithThemedDialog();
    // If /data is picked and a second pick is cancelled, the field still shows /data while Find is
    // off, so the field's text alone does not mean a current choice.
    if (folder.isEmpty()) {
        FindButton->setEnabled(false);
        return;
    }
    FindButton->setEnabled(true);
    PathLineEdit->setText(folder);
    PathLineEdit->setToolTip(folder);
}

#include "moc_FindInfoDialog.cpp"
