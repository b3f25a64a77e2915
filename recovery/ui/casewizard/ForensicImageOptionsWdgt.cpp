#include "recovery/ui/casewizard/ForensicImageOptionsWdgt.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/CaseRecord.h"
#include "recovery/forensic/HashCatalogue.h"
#include "recovery/ui/casewizard/CasePageParts.h"
#include "recovery/ui/casewizard/CaseRecordHolder.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"
#include "recovery/imaging/SegmentRange.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>

using namespace imagingui;
using namespace casewizard;

namespace {

// The hash list's names in their order, and the code each stores.
constexpr int kHashCodes[] = {1, 2, 5, 7, 3, 4, 6, 8, 10, 9, 11, 12, 13, 14, 15};
constexpr int kCompressionLevels[] = {0, 1, 5, 9};

struct Place {
    int x, y, w, h;
};

QLabel* ForensicImageOptionsWdgtNewLabel(QWidget* parent, const char* name, int points)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(Roboto(points));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void ForensicImageOptionsWdgtSetOpacity(QWidget* w, double opacity)
{
    auto* effect = new QGraphicsOpacityEffect(w);
    effect->setOpacity(opacity);
    w->setGraphicsEffect(effect);
}

// The range to image, in sectors (first, and end: the sector after the
// segment's last), always inside the evidence's extent: a segment outside it
// (or none) is the whole source.
void ChosenRange(int64_t* first, int64_t* end)
{
    *first = gApp.nSegmentFirstSector;
    *end = segment::EndOf(gApp.nSegmentLastSector);
    if (*first < gApp.nSourceFirstSector || *end > gApp.nSourceLastSector || *end <= *first) {
        *first = gApp.nSourceFirstSector;
        *end = gApp.nSourceLastSector;
    }
}

uint8_t CompressionLevelAt(int index)
{
    return uint8_t(index >= 0 && index < 4 ? kCompressionLevels[index] : 0);
}

} // namespace

ForensicImageOptionsWdgt::ForensicImageOptionsWdgt(QWidget* parent) : QMainWindow(parent)
{
    pageframe::Open(this, "ForensicImageOptionsWidget");
    CreateWidgets();
    Retranslate();
    ApplyButtonStyle();
    ApplyLineEditStyle();
    ApplyPalette();
    connect(m_pBackButton, &QPushButton::clicked, this, &ForensicImageOptionsWdgt::OnBackPage);
    connect(m_pBackButton, &MyButton::MousePressed, this, &ForensicImageOptionsWdgt::OnMousePressed);
    connect(m_pBrowse, &QPushButton::clicked, this, &ForensicImageOptionsWdgt::OnBrowseFolder);
    connect(m_pImageType, qOverload<int>(&QComboBox::activated), this,
            &ForensicImageOptionsWdgt::OnSelectImageTypeChanged);
    connect(m_pSingle, &QRadioButton::clicked, this, &ForensicImageOptionsWdgt::OnSingleFileRadioClicked);
    connect(m_pFragment, &QRadioButton::clicked, this, &ForensicImageOptionsWdgt::OnFragmentFileRadioClicked);
    StoreVerifySetting();
    m_pVerify->setChecked(false);
    m_pSingle->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(m_pImageTypeDesc), static_cast<QWidget*>(m_pCompressionDesc),
                       static_cast<QWidget*>(m_pFragmentSizeLabel), static_cast<QWidget*>(m_pFragmentUnit),
                       static_cast<QWidget*>(m_pHashDesc), static_cast<QWidget*>(m_pCaseNameDesc)})
        ForensicImageOptionsWdgtSetOpacity(w, 0.6);
    ResetOptions();
    ApplyGeometry();
    setWindowFlags(Qt::FramelessWindowHint);
}

ForensicImageOptionsWdgt::~ForensicImageOptionsWdgt() = default;

void ForensicImageOptionsWdgt::CreateWidgets()
{
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pOptionFrame = new QFrame(m_pFrame);
    m_pOptionFrame->setObjectName(QStringLiteral("OptionFrame"));
    QWidget* o = m_pOptionFrame;
    m_pImageTypeLabel = ForensicImageOptionsWdgtNewLabel(o, "SelectImageTypeLabel", 10);
    m_pImageType = new QComboBox(o);
    m_pImageType->setObjectName(QStringLiteral("SelectImageTypeComboBox"));
    m_pImageTypeDesc = ForensicImageOptionsWdgtNewLabel(o, "SelectImageTypeDescLabel", 9);
    m_pCompressionLabel = ForensicImageOptionsWdgtNewLabel(o, "SelectCompressionLabel", 10);
    m_pCompression = new QComboBox(o);
    m_pCompression->setObjectName(QStringLiteral("SelectCompressionComboBox"));
    m_pCompressionDesc = ForensicImageOptionsWdgtNewLabel(o, "SelectCompressionDescLabel", 9);
    m_pFragmentTypeLabel = ForensicImageOptionsWdgtNewLabel(o, "SelectSingleOrFragmentDescLabel", 10);
    m_pSingle = new QRadioButton(o);
    m_pSingle->setObjectName(QStringLiteral("SingleFileRadioButton"));
    m_pFragment = new QRadioButton(o);
    m_pFragment->setObjectName(QStringLiteral("FragmentFileRadioButton"));
    m_pFragmentSizeLabel = ForensicImageOptionsWdgtNewLabel(o, "SpecifyFragmentSizeLabel", 8);
    m_pFragmentSize = new QLineEdit(o);
    m_pFragmentSize->setObjectName(QStringLiteral("FragmentSizeLineEdit"));
    m_pFragmentSize->setFont(Roboto(9));
    m_pFragmentSize->setMaxLength(6);
    m_pFragmentSize->setValidator(new QIntValidator(0, 999999, m_pFragmentSize));
    m_pFragmentUnit = ForensicImageOptionsWdgtNewLabel(o, "FragmentSizeLabel", 9);
    m_pHashLabel = ForensicImageOptionsWdgtNewLabel(o, "SelectImageHashLabel", 10);
    m_pHash = new QComboBox(o);
    m_pHash->setObjectName(QStringLiteral("SelectImageHashComboBox"));
    m_pHashDesc = ForensicImageOptionsWdgtNewLabel(o, "SelectImageHashDescLabel", 9);
    m_pVerify = new QCheckBox(o);
    m_pVerify->setObjectName(QStringLiteral("VerfiyCreatedImageCheckBox"));
    for (int i = 0; i < 4; ++i) {
        m_pLines[i] = new QLabel(o);
        m_pLines[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        m_pLines[i]->setScaledContents(true);
        ForensicImageOptionsWdgtSetOpacity(m_pLines[i], 0.2);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(m_pImageType), static_cast<QWidget*>(m_pCompression), static_cast<QWidget*>(m_pHash),
          static_cast<QWidget*>(m_pSingle), static_cast<QWidget*>(m_pFragment), static_cast<QWidget*>(m_pVerify)})
        w->setFont(Roboto(10));
    // Tab stops (the arrows change the choice), not taken by a click or the
    // wheel.
    for (QComboBox* box : {m_pImageType, m_pCompression, m_pHash})
        box->setFocusPolicy(Qt::TabFocus);

    m_pCaseNameLabel = ForensicImageOptionsWdgtNewLabel(m_pFrame, "CaseNameLabel", 10);
    m_pCaseName = new QLineEdit(m_pFrame);
    m_pCaseName->setObjectName(QStringLiteral("CaseNameLineEdit"));
    m_pCaseName->setFont(Roboto(10));
    m_pCaseName->setMaxLength(64);
    m_pCaseNameDesc = ForensicImageOptionsWdgtNewLabel(m_pFrame, "CaseNameDescLabel", 8);
    m_pDestinationLabel = ForensicImageOptionsWdgtNewLabel(m_pFrame, "SelectDestinationLabel", 10);
    m_pDestination = new QLineEdit(m_pFrame);
    m_pDestination->setObjectName(QStringLiteral("SelectDestinationLineEdit"));
    m_pDestination->setFont(Roboto(10));
    m_pDestination->setReadOnly(true);
    m_pBrowse = new QPushButton(m_pFrame);
    m_pBrowse->setObjectName(QStringLiteral("SelectDestinationButton"));
    m_pBrowse->setFont(Roboto(10));

    m_pTitleLabel = NewTitleLabel(this);
    m_pBackButton = new MyButton(this);
    m_pBackButton->setObjectName(QStringLiteral("BackButton"));

    auto* nameRow = new QGridLayout;
    nameRow->addWidget(m_pCaseNameLabel, 0, 0);
    nameRow->setColumnMinimumWidth(1, Sc(5));
    nameRow->addWidget(m_pCaseName, 0, 2);
    nameRow->setColumnStretch(2, 1);
    nameRow->setColumnMinimumWidth(3, Sc(5));
    nameRow->addWidget(m_pCaseNameDesc, 0, 4);
    auto* destRow = new QGridLayout;
    destRow->addWidget(m_pDestination, 0, 0);
    destRow->setColumnStretch(0, 1);
    destRow->setColumnMinimumWidth(1, Sc(5));
    destRow->addWidget(m_pBrowse, 0, 2);
    auto* frameGrid = new QGridLayout(m_pFrame);
    frameGrid->addWidget(m_pOptionFrame, 0, 0);
    frameGrid->setRowMinimumHeight(1, Sc(10));
    frameGrid->addLayout(nameRow, 2, 0);
    frameGrid->setRowMinimumHeight(3, Sc(10));
    frameGrid->addWidget(m_pDestinationLabel, 4, 0);
    frameGrid->addLayout(destRow, 5, 0);
    frameGrid->setRowStretch(6, 1);

    auto* titleRow = new QGridLayout;
    titleRow->addWidget(m_pTitleLabel, 0, 0);
    titleRow->setColumnStretch(1, 1);
    auto* page = new QGridLayout;
    page->addWidget(m_pBackButton, 0, 0, Qt::AlignLeft);
    page->setRowMinimumHeight(1, std::max(0, Sc(30) - Sc(25)));
    page->addLayout(titleRow, 2, 0);
    page->setRowMinimumHeight(3, Sc(20));
    page->addWidget(m_pFrame, 4, 0);
    page->setRowMinimumHeight(5, Sc(60));
    page->setRowStretch(6, 1);

    m_pSpacerLabel = pageframe::Frame(this, page, {nameRow, destRow, frameGrid, titleRow}, {"centralwidget", false}).spacer;
    for (QWidget* w :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(m_pFrame), static_cast<QWidget*>(m_pOptionFrame)})
        w->setAttribute(Qt::WA_TranslucentBackground);
}

void ForensicImageOptionsWdgt::ApplyGeometry()
{
    struct Row {
        QWidget* w;
        Place p;
    };
    const Row rows[] = {
        {m_pImageTypeLabel, {0, 2, 151, 24}},
        {m_pImageType, {160, 4, 121, 20}},
        {m_pImageTypeDesc, {0, 25, 690, 24}},
        {m_pLines[0], {0, 57, 730, 1}},
        {m_pCompressionLabel, {0, 73, 151, 24}},
        {m_pCompression, {160, 74, 121, 20}},
        {m_pCompressionDesc, {0, 96, 690, 24}},
        {m_pLines[1], {0, 132, 730, 1}},
        {m_pFragmentTypeLabel, {0, 151, 311, 24}},
        {m_pSingle, {0, 178, 91, 20}},
        {m_pFragment, {160, 178, 131, 20}},
        {m_pFragmentSizeLabel, {310, 182, 101, 20}},
        {m_pFragmentSize, {414, 179, 91, 22}},
        {m_pFragmentUnit, {510, 182, 31, 24}},
        {m_pLines[2], {0, 219, 730, 1}},
        {m_pHashLabel, {0, 233, 141, 24}},
        {m_pHash, {160, 234, 121, 20}},
        {m_pHashDesc, {0, 257, 721, 24}},
        {m_pVerify, {0, 290, 281, 20}},
        {m_pLines[3], {0, 327, 730, 1}},
    };
    for (const Row& r : rows)
        r.w->setGeometry(Sc(r.p.x), Sc(r.p.y), Sc(r.p.w), Sc(r.p.h));
    // A wider combo when a translated entry needs it, still at its place.
    for (QComboBox* box : {m_pImageType, m_pCompression, m_pHash}) {
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        box->resize(std::max(box->width(), widest + Sc(40)), box->height());
    }
    m_pOptionFrame->setMinimumSize(Sc(731), Sc(331));
    m_pFrame->setMinimumSize(Sc(731), Sc(521));
    m_pCaseNameLabel->setFixedSize(Sc(111), Sc(24));
    m_pCaseNameDesc->setFixedSize(Sc(141), Sc(24));
    m_pDestinationLabel->setFixedSize(Sc(391), Sc(24));
    m_pBrowse->setFixedSize(Sc(101), Sc(28));
    m_pCaseName->setFixedHeight(Sc(22));
    m_pDestination->setFixedHeight(Sc(22));
}

void ForensicImageOptionsWdgt::Retranslate()
{
    setWindowTitle(QString());
    auto form = [](const char* text) { return QCoreApplication::translate("ForensicImageOptionsWidget", text); };
    m_pImageTypeLabel->setText(form("Image Type"));
    m_pImageTypeDesc->setText(form("You can choose either Encase (E01) or DD (001) image type."));
    m_pCompressionLabel->setText(form("Compression Type"));
    m_pCompressionDesc->setText(form("Compression level to be used for the evidence aquisition."));
    m_pFragmentTypeLabel->setText(form("Fragmentation Type"));
    m_pSingle->setText(form("Single"));
    m_pFragment->setText(form("Fragmented"));
    m_pFragmentSizeLabel->setText(form("(Fragment Size)"));
    m_pFragmentUnit->setText(form("MB"));
    m_pHashLabel->setText(form("Hash Algorithm"));
    m_pHashDesc->setText(form("Generated hash will be saved in a log file."));
    m_pVerify->setText(form("Verify after aquiring evidence"));
    m_pCaseNameLabel->setText(form("Case Name"));
    m_pCaseNameDesc->setText(form("(No extension required)"));
    m_pDestinationLabel->setText(form("Destination folder to save case"));
    m_pBrowse->setText(form("Browse"));
    m_pTitleLabel->setText(tr("New Case Options"));
    SetBackButtonText(m_pBackButton, "ForensicImageOptionsWdgt");

    const int type = std::max(0, m_pImageType->currentIndex());
    const int level = std::max(0, m_pCompression->currentIndex());
    const int hash = m_pHash->currentIndex() < 0 ? 2 : m_pHash->currentIndex();
    m_pImageType->clear();
    m_pImageType->addItems({tr("Encase (E01)"), tr("DD (001)")});
    m_pImageType->setCurrentIndex(type);
    m_pCompression->clear();
    m_pCompression->addItems({tr("None"), tr("Fast"), tr("Good"), tr("Best")});
    m_pCompression->setCurrentIndex(level);
    if (m_pHash->count() == 0)
        for (int code : kHashCodes)
            if (const forensic::HashAlgorithmRow* row = forensic::HashRowOfId(code))
                m_pHash->addItem(QString::fromLatin1(row->key));
    m_pHash->setCurrentIndex(hash);
    m_pImageType->setAccessibleName(m_pImageTypeLabel->text());
    m_pCompression->setAccessibleName(m_pCompressionLabel->text());
    m_pHash->setAccessibleName(m_pHashLabel->text());
    m_pFragmentSize->setAccessibleName(m_pFragmentSizeLabel->text());
    m_pCaseName->setAccessibleName(m_pCaseNameLabel->text());
    m_pDestination->setAccessibleName(m_pDestinationLabel->text());
}

void ForensicImageOptionsWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pTitleLabel) {
        Retranslate();
        ApplyGeometry();
    }
    QMainWindow::changeEvent(event);
}

int ForensicImageOptionsWdgt::HashCodeAt(int index)
{
    return index >= 0 && index < int(std::size(kHashCodes)) ? kHashCodes[index] : 0;
}

// ---- Theme --------------------------------------------------------------------------------

void ForensicImageOptionsWdgt::ApplyPalette()
{
    SetTitleColour(m_pTitleLabel);
    for (QLabel* l : {m_pImageTypeLabel, m_pImageTypeDesc, m_pCompressionLabel, m_pCompressionDesc,
                      m_pFragmentTypeLabel, m_pFragmentSizeLabel, m_pFragmentUnit, m_pHashLabel, m_pHashDesc,
                      m_pCaseNameLabel, m_pCaseNameDesc, m_pDestinationLabel})
        SetLabelColour(l);
}

void ForensicImageOptionsWdgt::ApplyButtonStyle()
{
    m_pBackButton->setStyleSheet(BackButtonSheet());
}

void ForensicImageOptionsWdgt::ApplyLineEditStyle()
{
    const QString edit = LineEditSheet("QLineEdit");
    for (QLineEdit* e : {m_pFragmentSize, m_pCaseName, m_pDestination})
        e->setStyleSheet(edit);
    const QString combo = ComboBoxSheet();
    for (QComboBox* box : {m_pImageType, m_pCompression, m_pHash}) {
        box->setStyleSheet(combo);
        box->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        box->view()->window()->setAttribute(Qt::WA_TranslucentBackground);
    }
    const QString folder = ThemeFolder();
    const bool known = !folder.isEmpty();
    const QString text = gApp.nThemeCode == 1 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    const int radio = Sc(14), check = Sc(16);
    const QString radioSheet =
        known
            ? QStringLiteral("QRadioButton{color: %1;spacing: %2px;}QRadioButton::indicator{width: %3px;height: %3px;}"
                             "QRadioButton::indicator:checked{image: url(:/images/Res/%4/img_RadioButtonOn.png);}"
                             "QRadioButton::indicator:unchecked, QRadioButton::indicator:indeterminate"
                             "{image: url(:/images/Res/%4/img_RadioButtonOff.png);}")
                  .arg(text)
                  .arg(Sc(10))
                  .arg(radio)
                  .arg(folder)
            : QString();
    m_pSingle->setStyleSheet(radioSheet);
    m_pFragment->setStyleSheet(radioSheet);
    m_pVerify->setStyleSheet(
        known ? QStringLiteral(
                    "QCheckBox{color: %1;spacing: 10px;font-weight: normal;}"
                    "QCheckBox::indicator{width: %2px;height: %2px;}"
                    "QCheckBox::indicator:checked{image: url(:/images/Res/%3/img_Select.png);}"
                    "QCheckBox::indicator:checked:disabled{image: url(:/images/Res/%3/img_SelectDisabled.png);}"
                    "QCheckBox::indicator:unchecked{image: url(:/images/Res/%3/img_Unselect.png);}"
                    "QCheckBox::indicator:unchecked:disabled"
                    "{image: url(:/images/Res/%3/img_UnselectDisabled.png);}")
                    .arg(text)
                    .arg(check)
                    .arg(folder)
              : QString());
    m_pBrowse->setStyleSheet(
        known ? QStringLiteral("QPushButton{background-color: transparent;border: 0px;color: #FFFFFF;"
                               "border-image: url(:/images/Res/%1/img_BackPage.png);}"
                               "QPushButton:hover, QPushButton:pressed, QPushButton:checked"
                               "{border-image: url(:/images/Res/%1/img_BackPageHover.png);}")
                    .arg(folder)
              : QString());
    for (int i = 0; i < 4; ++i) {
        const QString picture = Themed("Res", QStringLiteral("img_GeneralSep%1.png").arg(i + 1));
        m_pLines[i]->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    }
}

// ---- Options ------------------------------------------------------------------------------

void ForensicImageOptionsWdgt::StoreVerifySetting()
{
    const QString application = UserStoreApplication(gApp.nProductCode);
    if (application.isEmpty())
        return; // a product without a user store of its own
    QSettings store(QStringLiteral("Veltran"), application);
    store.setValue(QStringLiteral("VerifyForensicImage"), false);
}

void ForensicImageOptionsWdgt::ResetOptions()
{
    m_pCaseName->clear();
    m_pDestination->clear();
    m_pSingle->setChecked(true);
    m_pFragment->setChecked(false);
    m_pImageType->setCurrentIndex(0);
    m_pCompression->setEnabled(true);
    m_pCompression->setCurrentIndex(0);
    m_pHash->setCurrentIndex(2);
    StoreVerifySetting();
    m_pVerify->setChecked(false);
    m_pFragmentSize->setText(QStringLiteral("1500"));
    m_pFragmentSize->setEnabled(false);
}

void ForensicImageOptionsWdgt::OnSelectImageTypeChanged(int index)
{
    m_pCompression->setCurrentIndex(0);
    m_pCompression->setEnabled(index == 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_pImageType, &leave);
    m_pImageType->update();
}

void ForensicImageOptionsWdgt::OnSingleFileRadioClicked()
{
    m_pFragmentSize->setEnabled(false);
}

void ForensicImageOptionsWdgt::OnFragmentFileRadioClicked()
{
    m_pFragmentSize->setEnabled(true);
}

void ForensicImageOptionsWdgt::OnBrowseFolder()
{
    QString chosen;
    if (m_choose) {
        chosen = m_choose();
    } else if (OwnFileDialog::PlatformDialogs()) {
        chosen = QFileDialog::getExistingDirectory(this, tr("Choose Location"), QStringLiteral("/home"),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    } else {
        chosen = OwnFileDialog::ExistingDirectory(tr("Choose Location"));
    }
    if (!chosen.isEmpty())
        m_pDestination->setText(chosen);
}

void ForensicImageOptionsWdgt::OnBackPage()
{
    if (gApp.bPageSwitching)
        return;
    ReleaseCaseRecord();
    emit BackRequested();
}

void ForensicImageOptionsWdgt::OnMousePressed()
{
    RaiseOpenPopups();
}

void ForensicImageOptionsWdgt::Warn(const QString& heading, const QString& message)
{
    casewizard::Warn(m_notify, heading, message, this);
}

bool ForensicImageOptionsWdgt::ValidateOptions()
{
    if (m_pCaseName->text().isEmpty()) {
        Warn(tr("Case Name"), tr("Enter case name to proceed."));
        return false;
    }
    if (m_pDestination->text().isEmpty()) {
        Warn(tr("Destination Path"), tr("Enter destination path to save case."));
        return false;
    }
    if (m_pFragment->isChecked()) {
        const QString size = m_pFragmentSize->text();
        if (size.isEmpty()) {
            Warn(tr("Fragment Size"), tr("Fragment size needs to be entered."));
            return false;
        }
        bool ok = false;
        const qulonglong mb = size.toULongLong(&ok, 10);
        if (!ok || mb < 500) {
            Warn(tr("Fragment Size"), tr("Fragment size must be greater than 500 MB."));
            return false;
        }
    }
    int64_t first = 0, end = 0;
    ChosenRange(&first, &end);
    // The files of the case and where they go, checked before anything is stored.
    forensic::CaseRecord probe;
    probe.nImageFormat = uint8_t(m_pImageType->currentIndex() == 1 ? 1 : 0);
    probe.nCompressionLevel = probe.nImageFormat == 0 ? CompressionLevelAt(m_pCompression->currentIndex()) : 0;
    probe.bFragmented = m_pFragment->isChecked() ? 1 : 0;
    probe.nFragmentSize = probe.bFragmented ? int64_t(m_pFragmentSize->text().toLongLong()) << 20 : 0;
    probe.nFirstSector = first;
    probe.nEndSector = end;
    probe.caseName = m_pCaseName->text();
    probe.destination = m_pDestination->text();
    const QString refusal = forensic::CheckCaseDestination(probe, gApp.pSelectedDrive);
    if (!refusal.isEmpty()) {
        Warn(tr("Destination Path"), refusal);
        return false;
    }
    StoreOptions();
    return true;
}

void ForensicImageOptionsWdgt::StoreOptions()
{
    forensic::CaseRecord* r = gApp.pCaseRecord ? gApp.pCaseRecord : AllocateCaseRecord();
    int64_t first = 0, end = 0;
    ChosenRange(&first, &end);
    r->nFirstSector = first;
    r->nEndSector = end;
    r->nImageFormat = uint8_t(m_pImageType->currentIndex() == 1 ? 1 : 0);
    r->nCompressionLevel = r->nImageFormat == 0 ? CompressionLevelAt(m_pCompression->currentIndex()) : 0;
    if (m_pSingle->isChecked()) {
        r->bFragmented = 0;
    } else if (m_pFragment->isChecked()) {
        r->bFragmented = 1;
        r->nFragmentSize = int64_t(m_pFragmentSize->text().toLongLong()) << 20;
    }
    r->nHashAlgorithm = uint8_t(HashCodeAt(m_pHash->currentIndex()));
    r->bVerify = m_pVerify->isChecked() ? 1 : 0;
    r->caseName = m_pCaseName->text();
    r->destination = m_pDestination->text();
}

#include "moc_ForensicImageOptionsWdgt.cpp"
