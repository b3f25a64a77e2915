#include "recovery/ui/forensic/HashSaveConfirmDlg.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/forensic/ForensicPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

namespace {

using DialogGeometry::Fit;
using DialogGeometry::WidgetRect;

constexpr WidgetRect kRects[] = {
    {"m_pBackgroundFrame", 0, 0, 519, 248, Fit::PlaceAndFix},
    {"m_pTitleLabel", 0, 0, 519, 30, Fit::Place},
    {"CenterFrame", 1, 46, 518, 155, Fit::PlaceAndFix},
    {"ImageLabel", 12, 16, 56, 56, Fit::PlaceAndFix},
    {"HashSaveOptionsFrame", 79, 3, 439, 154, Fit::PlaceAndFix},
    {"ExportHashCheckBox", 2, 8, 313, 20, Fit::PlaceAndFix},
    {"ExportHashDescLabel", 25, 26, 401, 24, Fit::PlaceAndFix},
    {"PathLineEdit", 25, 58, 364, 22, Fit::PlaceAndFix},
    {"BrowseButton", 396, 58, 25, 22, Fit::PlaceAndFix},
    {"SaveHashInLogCheckBox", 2, 90, 420, 20, Fit::PlaceAndFix},
    {"SaveHashInLogDescLabel", 25, 108, 401, 24, Fit::PlaceAndFix},
    {"BottomFrame", 5, 196, 514, 42, Fit::PlaceAndFix},
    {"ProceedButton", 309, 12, 95, 20, Fit::PlaceAndFix},
    {"CancelButton", 412, 12, 85, 20, Fit::PlaceAndFix},
};
constexpr DialogGeometry::LanguageLayout kRows[] = {
    DialogGeometry::Row(DialogGeometry::kAllLanguages, 519, 248, kRects)};
constexpr DialogGeometry::DialogLayout kHashSaveConfirmLayout = DialogGeometry::Table("HashSaveConfirmDlg", kRows);

void HashSaveConfirmDlgSetTextColour(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::WindowText, c);
    w->setPalette(pal);
}

QString ButtonSheet(const QString& face, const QString& hover, const QString& text, const QString& disabledFace,
                    const QString& disabledText)
{
    const QString folder = DialogTheme::ImageFolder();
    QString sheet =
        QStringLiteral("QPushButton{background-color: transparent;border: 0px;border-image: url(%1%2);color: %3;}"
                       "QPushButton:hover,QPushButton:pressed,QPushButton:checked{border-image: url(%1%4);}")
            .arg(folder, face, text, hover);
    if (!disabledFace.isEmpty())
        sheet += QStringLiteral("QPushButton:disabled{border-image: url(%1%2);color: %3;}")
                     .arg(folder, disabledFace, disabledText);
    return sheet;
}

} // namespace

HashSaveConfirmDlg::HashSaveConfirmDlg(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::DialogTitleBar, &kHashSaveConfirmLayout, parent)
{
    setObjectName(QStringLiteral("SaveHashConfirmDlg"));
    setWindowModality(Qt::ApplicationModal);
    m_pTitleLabel->setFrameShape(QFrame::NoFrame);

    auto frame = [](QWidget* parent, const char* name) {
        auto* f = new QFrame(parent);
        f->setObjectName(QLatin1String(name));
        f->setAttribute(Qt::WA_TranslucentBackground);
        return f;
    };
    CenterFrame = frame(m_pBackgroundFrame, "CenterFrame");
    ImageLabel = new QLabel(CenterFrame);
    ImageLabel->setObjectName(QStringLiteral("ImageLabel"));
    ImageLabel->setScaledContents(true);
    ImageLabel->setAttribute(Qt::WA_TranslucentBackground);
    HashSaveOptionsFrame = frame(CenterFrame, "HashSaveOptionsFrame");
    ExportHashCheckBox = new QCheckBox(HashSaveOptionsFrame);
    ExportHashCheckBox->setObjectName(QStringLiteral("ExportHashCheckBox"));
    SaveHashInLogCheckBox = new QCheckBox(HashSaveOptionsFrame);
    SaveHashInLogCheckBox->setObjectName(QStringLiteral("SaveHashInLogCheckBox"));
    for (QCheckBox* box : {ExportHashCheckBox, SaveHashInLogCheckBox})
        box->setFont(QFont(QStringLiteral("Roboto"), 10));
    ExportHashDescLabel = new QLabel(HashSaveOptionsFrame);
    ExportHashDescLabel->setObjectName(QStringLiteral("ExportHashDescLabel"));
    SaveHashInLogDescLabel = new QLabel(HashSaveOptionsFrame);
    SaveHashInLogDescLabel->setObjectName(QStringLiteral("SaveHashInLogDescLabel"));
    for (QLabel* l : {ExportHashDescLabel, SaveHashInLogDescLabel}) {
        l->setFont(QFont(QStringLiteral("Roboto"), 9));
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("QLabel{border: 0px;}"));
        auto* effect = new QGraphicsOpacityEffect(l);
        effect->setOpacity(0.6);
        l->setGraphicsEffect(effect);
    }
    PathLineEdit = new QLineEdit(HashSaveOptionsFrame);
    PathLineEdit->setObjectName(QStringLiteral("PathLineEdit"));
    PathLineEdit->setFont(QFont(QStringLiteral("Roboto"), 10));
    BrowseButton = new QPushButton(HashSaveOptionsFrame);
    BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
    BrowseButton->setFont(QFont(QStringLiteral("Roboto")));
    BottomFrame = frame(m_pBackgroundFrame, "BottomFrame");
    ProceedButton = new QPushButton(BottomFrame);
    ProceedButton->setObjectName(QStringLiteral("ProceedButton"));
    CancelButton = new QPushButton(BottomFrame);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* b : {ProceedButton, CancelButton}) {
        QFont f(QStringLiteral("Roboto"), 10);
        f.setWeight(QFont::Normal);
        b->setFont(f);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, &QDialog::accept);
    }
    RetranslateUi();

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetThemePicture(ImageLabel, QStringLiteral("img_Information.png"));
    connect(BrowseButton, &QPushButton::clicked, this, &HashSaveConfirmDlg::OnBrowse);
    SetKeyButtons({CancelButton}, {ProceedButton, CancelButton}, {ProceedButton});
    ProceedButton->setStyleSheet(
        gApp.nThemeCode == 1
            ? ButtonSheet(QStringLiteral("img_ActiveButton.png"), QStringLiteral("img_ActiveButtonHover.png"),
                          QStringLiteral("#FFFFFF"), QStringLiteral("img_BackPage.png"), QStringLiteral("#FFFFFF"))
            : ButtonSheet(QStringLiteral("img_ActiveButton.png"), QStringLiteral("img_ActiveButtonHover.png"),
                          QStringLiteral("#000000"), QStringLiteral("img_BackPage.png"), QStringLiteral("#FFFFFF")));
    CancelButton->setStyleSheet(ButtonSheet(QStringLiteral("img_BackPage.png"), QStringLiteral("img_BackPageHover.png"),
                                            QStringLiteral("#FFFFFF"), QString(), QString()));
    BrowseButton->setStyleSheet(ButtonSheet(
        QStringLiteral("img_Browse.png"), QStringLiteral("img_BrowseHover.png"),
        gApp.nThemeCode == 1 ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"), QString(), QString()));
    if (DialogTheme::ImageFolder().isEmpty())
        for (QPushButton* b : {ProceedButton, CancelButton, BrowseButton})
            b->setStyleSheet(QString());
    ApplyEditStyles();
    ApplyTextPalette();
    SetTitle(tr("Save Hash"));
    SetupTitleBar();
    m_pTitleText->setFixedHeight(ScaledPixels(30));
    const QString background = DialogTheme::BackgroundSheet(m_nPageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    connect(ExportHashCheckBox, &QCheckBox::clicked, this, &HashSaveConfirmDlg::OnExportHashCheck);
    connect(SaveHashInLogCheckBox, &QCheckBox::clicked, this, &HashSaveConfirmDlg::OnSaveHashInLogCheck);
    ApplyLanguageGeometry();
    FinishFrame();
}

void HashSaveConfirmDlg::RetranslateUi()
{
    ExportHashCheckBox->setText(tr("Export hash in HTML "));
    ExportHashDescLabel->setText(
        tr("<html><head/><body><p>Select location to save file list with the hash values.</p></body></html>"));
    SaveHashInLogCheckBox->setText(tr("Save the hash value of each file individually"));
    SaveHashInLogDescLabel->setText(
        tr("<html><head/><body><p>Hash value of each file is saved in the same location.</p></body></html>"));
    ProceedButton->setText(tr("Proceed"));
    CancelButton->setText(tr("Cancel"));
    BrowseButton->setToolTip(tr("Browse"));
    BrowseButton->setAccessibleName(tr("Browse"));
    PathLineEdit->setAccessibleName(tr("Destination of the HTML list"));
    SetTitle(tr("Save Hash"));
}

void HashSaveConfirmDlg::ApplyTextPalette()
{
    const int grey = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{ImageLabel, m_pTitleLabel, ExportHashDescLabel, SaveHashInLogDescLabel})
        HashSaveConfirmDlgSetTextColour(w, QColor(grey, grey, grey));
}

void HashSaveConfirmDlg::ApplyEditStyles()
{
    switch (gApp.nThemeCode) {
    case 1:
        PathLineEdit->setStyleSheet(forensicui::LineEditSheet(QStringLiteral("#444444"), QStringLiteral("#000000")));
        break;
    case 2:
        PathLineEdit->setStyleSheet(forensicui::LineEditSheet(QStringLiteral("#6E6E6E"), QStringLiteral("#FFFFFF")));
        break;
    case 3:
        PathLineEdit->setStyleSheet(forensicui::LineEditSheet(QStringLiteral("#9FA8DC"), QStringLiteral("#FFFFFF")));
        break;
    default: break;
    }
    for (QCheckBox* box : {ExportHashCheckBox, SaveHashInLogCheckBox})
        box->setStyleSheet(forensicui::CheckBoxSheet());
}

void HashSaveConfirmDlg::ResetOptions()
{
    ExportHashCheckBox->setChecked(true);
    SaveHashInLogCheckBox->setChecked(false);
    PathLineEdit->clear();
}

void HashSaveConfirmDlg::OnExportHashCheck(bool)
{
    ProceedButton->setEnabled(ExportHashCheckBox->isChecked() || SaveHashInLogCheckBox->isChecked());
}

void HashSaveConfirmDlg::OnSaveHashInLogCheck(bool)
{
    OnExportHashCheck(false);
}

QString HashSaveConfirmDlg::ProposedFileName()
{
    QString name = tr("Veltran-") + TextDateIn(QDateTime::currentDateTime(), gApp.InterfaceLocale());
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return name;
}

void HashSaveConfirmDlg::OnBrowse()
{
    const QString proposed = ProposedFileName();
    QString chosen;
    if (m_browse) {
        chosen = m_browse();
    } else if (forensicui::EnglishInterface()) {
        chosen = QFileDialog::getSaveFileName(this, tr("Save File List"), proposed, QStringLiteral("(*.htm)"));
    } else {
        // The proposed name in the Desktop folder (the file system's root
        // is no place a user can write to).
        QString initial = proposed;
        if (!initial.endsWith(QLatin1String(".htm")))
            initial += QStringLiteral(".htm");
        chosen = OwnFileDialog::SaveFileName(tr("Save File List"), initial, QStringLiteral("(*.htm)"));
    }
    PathLineEdit->setText(chosen);
    PathLineEdit->setToolTip(chosen);
}

#include "moc_HashSaveConfirmDlg.cpp"
