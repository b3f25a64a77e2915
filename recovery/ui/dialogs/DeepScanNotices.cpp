#include "recovery/ui/dialogs/DeepScanNotices.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// The scan result page, whose border the Deep Scan popup wears.
// Style-sheet table entries of the notices' fixed Vibrant colours: the scan
// result page's and the image-creation pages' backgrounds, and the latter's
// text-area scroll bars.
constexpr size_t kDeepScanNoticesScanResultBackgroundSheet = 1;
constexpr size_t kImagingBackgroundSheet = 2;
constexpr size_t kImagingScrollBarSheet = 83;

// Under Vibrant a fixed sheet of the table, else the theme's dialog face.
QString HeaderSheet(size_t vibrantEntry)
{
    return gApp.nThemeCode == 3 ? gApp.strStyleSheets[vibrantEntry] : DialogTheme::BackgroundSheet(0);
}

} // namespace

// ---- SwitchToDeepScanDialog ---------------------------------------------------------

SwitchToDeepScanDialog::SwitchToDeepScanDialog(QWidget* parent)
    : FramelessDialog(kScanResultPageId, DragArea::Widget, &DialogGeometry::kSwitchToDeepScanDialog, parent)
{
    setObjectName(QStringLiteral("SwitchToDeepScanDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pBackgroundFrame->setFont(QFont(QStringLiteral("Helvetica Neue")));

    ProgressLabel = new QLabel(m_pBackgroundFrame);
    ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    ProgressLabel->setScaledContents(true);
    DetailsLabel = new QLabel(m_pBackgroundFrame);
    DetailsLabel->setObjectName(QStringLiteral("DetailsLabel"));
    DetailsLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
    DetailsLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DetailsLabel->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(ProgressLabel), static_cast<QWidget*>(DetailsLabel),
                       static_cast<QWidget*>(m_pTitleLabel)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    m_holdTimer = new QTimer(this);
    m_holdTimer->setSingleShot(true);
    m_holdTimer->setInterval(kMinimumShowMs);
    connect(m_holdTimer, &QTimer::timeout, this, &SwitchToDeepScanDialog::OnHoldEnded);

    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    DialogTheme::SetLabelGrey(DetailsLabel);
    DialogTheme::SetLabelGrey(ProgressLabel);
    m_strTitle = tr("Deep Scan");
    SetupTitleBar();
    const QString background = HeaderSheet(kDeepScanNoticesScanResultBackgroundSheet);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    FinishFrame();
}

void SwitchToDeepScanDialog::RetranslateUi()
{
    DetailsLabel->clear();
    m_strTitle = tr("Deep Scan");
}

void SwitchToDeepScanDialog::StartAnimation()
{
    const QString folder = DialogTheme::ImageFolder();
    delete m_pMovie;
    m_pMovie = new QMovie(folder.isEmpty() ? QString() : folder + QStringLiteral("img_Scan.gif"), QByteArray(),
                          this);
    m_pMovie->setScaledSize(ProgressLabel->size());
    ProgressLabel->setMovie(m_pMovie);
    m_pMovie->start();
}

void SwitchToDeepScanDialog::StopAnimation()
{
    if (m_pMovie)
        m_pMovie->stop();
    ProgressLabel->clear();
}

void SwitchToDeepScanDialog::OnSwitchToDeepScanMode(bool restored, const QRect& centreIn)
{
    DetailsLabel->setText(restored ? tr("Switching to deep scan...")
                                   : tr("No data found in quick scan!") + QLatin1Char('\n') +
                                         tr("Switching to deep scan to find data in selected drive."));
    if (!centreIn.isEmpty())
        CenterWidgetInRect(this, centreIn);
    m_closePending = false;
    show();
    StartAnimation();
    m_holdTimer->start();
}

void SwitchToDeepScanDialog::OnSwitchToDeepScanModeClose()
{
    if (m_holdTimer->isActive()) {
        m_closePending = true;
        return;
    }
    StopAnimation();
    close();
}

void SwitchToDeepScanDialog::OnHoldEnded()
{
    if (!m_closePending)
        return;
    m_closePending = false;
    StopAnimation();
    close();
}

// ---- ImageCreatedMessageDlg ---------------------------------------------------------

ImageCreatedMessageDlg::ImageCreatedMessageDlg(int pageId, QWidget* parent)
    : MessageBoxBase("ImageCreatedMessageMsg", pageId, 0, 11, &DialogGeometry::kImageCreatedMessageDlg, parent)
{
    label = PixmapLabel;
    label->setObjectName(QStringLiteral("label"));
    OkButton = MakeButton("OkButton");
    OkButton->setCheckable(false);
    connect(OkButton, &QPushButton::clicked, this, &QWidget::close);
    SetNoticeKeys(OkButton, {OkButton});
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    OkButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    SetThemePicture(label, QStringLiteral("img_ScanDone.png"));
    m_strTitle = tr("Image Created");
    SetupTitleBar();
    // The imaging pages' colours, whichever page shows the notice.
    const QString background = HeaderSheet(kImagingBackgroundSheet);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    QString textSheet = DialogTheme::TextAreaSheet(0);
    if (gApp.nThemeCode == 3)
        textSheet = gApp.strStyleSheets[kImagingScrollBarSheet] +
                    QStringLiteral("QTextEdit{background-color: transparent; border: 0px;color:#FFFFFF}");
    textEdit->setStyleSheet(textSheet);
    FinishFrame();
}

void ImageCreatedMessageDlg::RetranslateUi()
{
    MessageBoxBase::RetranslateUi();
    OkButton->setText(tr("OK"));
}

bool ImageCreatedMessageDlg::event(QEvent* event)
{
    update();
    return MessageBoxBase::event(event);
}

void FillImageCreatedMessage(ImageCreatedMessageDlg& box, ImagingOutcome outcome)
{
    QString title, text;
    switch (outcome) {
    case ImagingOutcome::Finished:
        title = ImageCreatedMessageDlg::tr("Imaging Successful");
        text = ImageCreatedMessageDlg::tr("Image created successfully.");
        break;
    case ImagingOutcome::Aborted:
        title = ImageCreatedMessageDlg::tr("Imaging Aborted");
        text = ImageCreatedMessageDlg::tr("Image Aborted.");
        break;
    case ImagingOutcome::CaseCreated:
        title = ImageCreatedMessageDlg::tr("Case Created");
        text = ImageCreatedMessageDlg::tr("Case created successfully.");
        break;
    }
    box.SetTitle(title);
    box.textEdit->clear();
    box.textEdit->append(text);
}

#include "moc_DeepScanNotices.cpp"
