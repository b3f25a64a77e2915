#include "recovery/ui/dialogs/BitlockerDlg.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {


using DialogGeometry::Fit;
using DialogGeometry::WidgetRect;

// One layout for every interface language, in unscaled pixels.
constexpr WidgetRect kBitlockerRects[] = {
    {"m_pBackgroundFrame", 0, 0, 450, 220, Fit::PlaceAndFix},
    {"CenterFrame", 1, 46, 448, 122, Fit::PlaceAndFix},
    {"ImageLabel", 10, 16, 56, 56, Fit::PlaceAndFix},
    {"PasswordFrame", 79, 3, 367, 116, Fit::PlaceAndFix},
    {"PasswordLineEdit", 0, 0, 318, 22, Fit::FixedSizeOnly},
    {"StartUpKeyPathLineEdit", 0, 0, 318, 22, Fit::FixedSizeOnly},
    {"PasswordRadioButton", 0, 0, 370, 17, Fit::FixedSizeOnly},
    {"StartupKeyRadioButton", 0, 0, 370, 17, Fit::FixedSizeOnly},
    {"ShowPasswordButton", 0, 0, 22, 22, Fit::FixedSizeOnly},
    {"BrowseStartUpKeyButton", 0, 0, 25, 22, Fit::FixedSizeOnly},
    {"m_pTitleLabel", 0, 0, 450, 30, Fit::Place},
    {"BottomFrame", 1, 167, 448, 52, Fit::PlaceAndFix},
    {"OkButton", 256, 16, 89, 20, Fit::PlaceAndFix},
    {"CancelButton", 354, 16, 82, 20, Fit::PlaceAndFix},
};
constexpr DialogGeometry::LanguageLayout kBitlockerRows[] = {
    DialogGeometry::Row(DialogGeometry::kAllLanguages, 450, 220, kBitlockerRects),
};
constexpr DialogGeometry::DialogLayout kBitlockerGeometry = DialogGeometry::Table("BitlockerDlg", kBitlockerRows);

QString BitlockerDlgThemeFolder()
{
    switch (gApp.nThemeCode) {
    case kVibrant: return QStringLiteral("Rainbow");
    case kDark: return QStringLiteral("Dark");
    case kLight: return QStringLiteral("Light");
    default: return QString();
    }
}

// An image-button sheet: normal, hover and pressed, checked pictures.
QString ImageButtonSheet(const QString& base, const char* normal, const char* hover, const char* checked,
                         const char* colour)
{
    const QString c = QLatin1String(colour);
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:%1;border-radius: 0px;}"
                          "QPushButton{border-image: url(%2%3);color:%1}"
                          "QPushButton:hover { border-image: url(%2%4);color:%1}"
                          "QPushButton:pressed { border-image: url(%2%4);color:%1}"
                          "QPushButton:checked { border-image: url(%2%5);color:%1}")
        .arg(c, base, QLatin1String(normal), QLatin1String(hover), QLatin1String(checked));
}

// The colour of a page border sheet ("border:1px solid #RRGGBB;").
QString BorderColour(const QString& sheet, const QString& fallback)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("#[0-9A-Fa-f]{6}")).match(sheet);
    return m.hasMatch() ? m.captured(0) : fallback;
}

bool EnglishInterface()
{
    return !(gApp.bLangDE || gApp.bLangFR || gApp.bLangIT || gApp.bLangES || gApp.bLangJA || gApp.bLangCN
             || gApp.bLangKO || gApp.bLangBR || gApp.bLangDU || gApp.bLangHI);
}

QGridLayout* BareGrid(QWidget* parent = nullptr)
{
    auto* grid = parent ? new QGridLayout(parent) : new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

} // namespace

BitlockerDlg::BitlockerDlg(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::DialogTitleBar, &kBitlockerGeometry, parent)
{
    setObjectName(QStringLiteral("BitlockerDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    setAutoFillBackground(true);

    const QFont roboto(QStringLiteral("Roboto"), 10);
    CenterFrame = new QFrame(m_pBackgroundFrame);
    CenterFrame->setObjectName(QStringLiteral("CenterFrame"));
    ImageLabel = new QLabel(CenterFrame);
    ImageLabel->setObjectName(QStringLiteral("ImageLabel"));
    ImageLabel->setScaledContents(true);
    PasswordFrame = new QFrame(CenterFrame);
    PasswordFrame->setObjectName(QStringLiteral("PasswordFrame"));
    PasswordLineEdit = new QLineEdit(PasswordFrame);
    PasswordLineEdit->setObjectName(QStringLiteral("PasswordLineEdit"));
    PasswordLineEdit->setFont(roboto);
    PasswordLineEdit->setEchoMode(QLineEdit::Password);
    ShowPasswordButton = new QPushButton(PasswordFrame);
    ShowPasswordButton->setObjectName(QStringLiteral("ShowPasswordButton"));
    ShowPasswordButton->setCheckable(true);
    StartUpKeyPathLineEdit = new QLineEdit(PasswordFrame);
    StartUpKeyPathLineEdit->setObjectName(QStringLiteral("StartUpKeyPathLineEdit"));
    StartUpKeyPathLineEdit->setFont(roboto);
    StartUpKeyPathLineEdit->setReadOnly(true);
    BrowseStartUpKeyButton = new QPushButton(PasswordFrame);
    BrowseStartUpKeyButton->setObjectName(QStringLiteral("BrowseStartUpKeyButton"));
    PasswordRadioButton = new QRadioButton(PasswordFrame);
    PasswordRadioButton->setObjectName(QStringLiteral("PasswordRadioButton"));
    PasswordRadioButton->setChecked(true);
    StartupKeyRadioButton = new QRadioButton(PasswordFrame);
    StartupKeyRadioButton->setObjectName(QStringLiteral("StartupKeyRadioButton"));
    BottomFrame = new QFrame(m_pBackgroundFrame);
    BottomFrame->setObjectName(QStringLiteral("BottomFrame"));
    OkButton = new QPushButton(BottomFrame);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    MakeAnswerButton(OkButton);
    QFont okFont = roboto;
    okFont.setBold(false);
    OkButton->setFont(okFont);
    CancelButton = new QPushButton(BottomFrame);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    MakeAnswerButton(CancelButton);
    CancelButton->setFont(roboto);
    m_pTitleLabel->raise();
    for (QFrame* f : {CenterFrame, PasswordFrame, BottomFrame})
        f->setFrameShape(QFrame::NoFrame);

    RetranslateUi();
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // Return in the password or key field unlocks, as OK does.
    SetKeyButtons({CancelButton}, {OkButton, CancelButton}, {OkButton});

    // Buttons and pictures get their names for assistive technology.
    ShowPasswordButton->setAccessibleName(tr("Show Password"));
    BrowseStartUpKeyButton->setAccessibleName(tr("Browse"));
    PasswordLineEdit->setAccessibleName(tr("Enter Bitlocker Password/Recovery Key"));
    StartUpKeyPathLineEdit->setAccessibleName(tr("Select Bitlocker Startup Key (.BEK)"));

    ApplyLanguageGeometry();
    for (QWidget* w : {static_cast<QWidget*>(BottomFrame), static_cast<QWidget*>(PasswordFrame),
                       static_cast<QWidget*>(ImageLabel), static_cast<QWidget*>(m_pTitleLabel),
                       static_cast<QWidget*>(CenterFrame)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    InitControls();
    SetTitle(tr("Recover Data"));
    SetupTitleBar();
    const QString background = DialogTheme::BackgroundSheet(m_nPageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);

    auto* bar = BareGrid(BottomFrame);
    bar->setColumnStretch(0, 1);
    bar->addWidget(OkButton, 0, 2);
    bar->setColumnMinimumWidth(3, 10);
    bar->addWidget(CancelButton, 0, 4);
    bar->setColumnMinimumWidth(5, 10);
    FinishFrame();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

void BitlockerDlg::SetPasswordOnly(const QString& prompt)
{
    m_passwordPrompt = prompt;
    PasswordRadioButton->setChecked(true);
    StartupKeyRadioButton->setChecked(false);
    SetPasswordRadioButtonClicked();
    for (QWidget* w : {static_cast<QWidget*>(StartupKeyRadioButton), static_cast<QWidget*>(StartUpKeyPathLineEdit),
                       static_cast<QWidget*>(BrowseStartUpKeyButton)})
        w->hide();
    PasswordRadioButton->setText(prompt);
    PasswordLineEdit->setAccessibleName(prompt);
}

void BitlockerDlg::RetranslateUi()
{
    if (!m_passwordPrompt.isEmpty()) {
        PasswordRadioButton->setText(m_passwordPrompt);
        OkButton->setText(tr("OK"));
        CancelButton->setText(tr("Cancel"));
        SetTitle(tr("Recover Data"));
        return;
    }
    PasswordRadioButton->setText(tr("Enter Bitlocker Password/Recovery Key"));
    StartupKeyRadioButton->setText(tr("Select Bitlocker Startup Key (.BEK)"));
    OkButton->setText(tr("OK"));
    CancelButton->setText(tr("Cancel"));
    SetTitle(tr("Recover Data"));
}

void BitlockerDlg::InitControls()
{
    SetThemePicture(ImageLabel, QStringLiteral("img_BitlockerPassword.png"));
    PasswordLineEdit->setEchoMode(QLineEdit::Password);

    const int gap = ScaledPixels(5);
    auto* outer = BareGrid(PasswordFrame);
    auto* row0 = BareGrid();
    row0->addWidget(PasswordRadioButton, 0, 0);
    auto* row1 = BareGrid();
    row1->addWidget(PasswordLineEdit, 0, 0);
    row1->setColumnMinimumWidth(1, gap);
    row1->setColumnStretch(1, 0);
    row1->addWidget(ShowPasswordButton, 0, 2);
    auto* row2 = BareGrid();
    row2->addWidget(StartupKeyRadioButton, 0, 0);
    auto* row3 = BareGrid();
    row3->addWidget(StartUpKeyPathLineEdit, 0, 0);
    row3->setColumnMinimumWidth(1, gap);
    row3->setColumnStretch(1, 0);
    row3->addWidget(BrowseStartUpKeyButton, 0, 2);
    outer->addLayout(row0, 0, 0);
    outer->addLayout(row1, 1, 0);
    outer->addLayout(row2, 2, 0);
    outer->addLayout(row3, 3, 0);

    StartUpKeyPathLineEdit->hide();
    BrowseStartUpKeyButton->hide();
    ShowPasswordButton->setCheckable(true);
    connect(ShowPasswordButton, &QPushButton::clicked, this, &BitlockerDlg::SetPasswordLineEditStatus);
    connect(BrowseStartUpKeyButton, &QPushButton::clicked, this, &BitlockerDlg::SetBrowseStartUpKeyStatus);
    connect(PasswordRadioButton, &QRadioButton::clicked, this, &BitlockerDlg::SetPasswordRadioButtonClicked);
    connect(StartupKeyRadioButton, &QRadioButton::clicked, this, &BitlockerDlg::SetStartUpKeyRadioButtonClicked);
    PasswordRadioButton->setChecked(true);
    StartupKeyRadioButton->setChecked(false);

    const QString folder = BitlockerDlgThemeFolder();
    if (!folder.isEmpty()) {
        const bool light = gApp.nThemeCode == kLight;
        ShowPasswordButton->setStyleSheet(ImageButtonSheet(QStringLiteral(":/images/OtherOptions/%1/").arg(folder),
                                                           "img_PasswordEcho.png", "img_PasswordEcho.png",
                                                           "img_PasswordNormal.png", "#FFFFFF"));
        const QString res = QStringLiteral(":/images/Res/%1/").arg(folder);
        BrowseStartUpKeyButton->setStyleSheet(ImageButtonSheet(res, "img_Browse.png", "img_BrowseHover.png",
                                                               "img_BrowseHover.png", light ? "#FFFFFF" : "#000000"));
        OkButton->setStyleSheet(ImageButtonSheet(res, "img_ActiveButton.png", "img_ActiveButtonHover.png",
                                                 "img_ActiveButtonHover.png", light ? "#FFFFFF" : "#000000"));
        CancelButton->setStyleSheet(ImageButtonSheet(res, "img_BackPage.png", "img_BackPageHover.png",
                                                     "img_BackPageHover.png", "#FFFFFF"));
    }
    SetLineEditStyle();
    PasswordRadioButton->setAttribute(Qt::WA_TranslucentBackground);
    StartupKeyRadioButton->setAttribute(Qt::WA_TranslucentBackground);
    SetRadioButtonStyle();
}

QString BitlockerDlg::LineEditSheet() const
{
    const QString menu = QStringLiteral(
        "QMenu {background-color:#FFFFFF;color:#000000;}QMenu::item:disabled{background-color:#FFFFFF;color:#808080;}");
    QString edge, text;
    switch (gApp.nThemeCode) {
    case kVibrant:
        edge = BorderColour(PageTheme::GetPageBorderStyle(m_nPageId, false), QStringLiteral("#9494BC"));
        text = QStringLiteral("#FFFFFF");
        break;
    case kDark: edge = QStringLiteral("#6E6E6E"); text = QStringLiteral("#FFFFFF"); break;
    case kLight: edge = QStringLiteral("#444444"); text = QStringLiteral("#000000"); break;
    default: return QString();
    }
    return QStringLiteral("QLineEdit{background-color: transparent;}QLineEdit{ border:1px solid %1;border-radius: "
                          "4px;color:%2}")
               .arg(edge, text)
           + menu;
}

void BitlockerDlg::SetLineEditStyle()
{
    const QString sheet = LineEditSheet();
    PasswordLineEdit->setStyleSheet(sheet);
    StartUpKeyPathLineEdit->setStyleSheet(sheet);
}

QString BitlockerDlg::RadioButtonSheet() const
{
    const QString folder = BitlockerDlgThemeFolder();
    if (folder.isEmpty())
        return QString();
    const float s = gApp.fScaleFactor;
    const QString indicator = QString::number(double(14.0f * s), 'g', 6);
    const QString spacing = QString::number(double(10.0f * s), 'g', 6);
    const QString colour = gApp.nThemeCode == kLight ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    const QString base = QStringLiteral(":/images/Res/%1/").arg(folder);
    return QStringLiteral("QRadioButton::indicator{ width: ") + indicator + QStringLiteral("px; height:") + indicator
           + QStringLiteral("px;}") + QStringLiteral("QRadioButton{background-color: transparent; border: 0px;spacing: ")
           + spacing + QStringLiteral("px;color:") + colour + QStringLiteral(";border-radius: 1px;}")
           + QStringLiteral("QRadioButton::indicator:checked {image: url(") + base
           + QStringLiteral("img_RadioButtonOn.png);}") + QStringLiteral("QRadioButton::indicator:unchecked {image: url(")
           + base + QStringLiteral("img_RadioButtonOff.png);}")
           + QStringLiteral("QRadioButton::indicator:indeterminate {image: url(") + base
           + QStringLiteral("img_RadioButtonOff.png);}");
}

void BitlockerDlg::SetRadioButtonStyle()
{
    const QString sheet = RadioButtonSheet();
    PasswordRadioButton->setStyleSheet(sheet);
    StartupKeyRadioButton->setStyleSheet(sheet);
}

void BitlockerDlg::SetPasswordLineEditStatus()
{
    PasswordLineEdit->setEchoMode(ShowPasswordButton->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void BitlockerDlg::SetPasswordRadioButtonClicked()
{
    PasswordLineEdit->show();
    ShowPasswordButton->show();
    StartUpKeyPathLineEdit->hide();
    BrowseStartUpKeyButton->hide();
}

void BitlockerDlg::SetStartUpKeyRadioButtonClicked()
{
    PasswordLineEdit->hide();
    ShowPasswordButton->hide();
    StartUpKeyPathLineEdit->show();
    BrowseStartUpKeyButton->show();
}

void BitlockerDlg::SetBrowseStartUpKeyStatus()
{
    // Key files are named in capitals by Windows and as copied elsewhere;
    // the filter takes both on a case-sensitive file system.
    const QString filter = QStringLiteral("BEK Files(*.BEK *.bek)");
    QString path;
    if (m_chooser) {
        path = m_chooser();
    } else if (EnglishInterface()) {
        // The home folder, not the program's resources, is where the
        // browser starts.
        path = QFileDialog::getOpenFileName(this, tr("Open File"), QDir::homePath(), filter);
    } else {
        // Other languages: Qt's own dialog, in the program's font and theme.
        QFileDialog dialog(nullptr, tr("Open File"), QDir::rootPath(), filter);
        ConfigureKeyFileDialog(&dialog);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    // A cancelled browser clears a path chosen before.
    StartUpKeyPathLineEdit->setText(path);
}

void BitlockerDlg::ConfigureKeyFileDialog(QFileDialog* dialog)
{
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    OwnFileDialog::SetUp(dialog);
}

#include "moc_BitlockerDlg.cpp"
