#include "recovery/ui/dialogs/MsgInfoDlg.h"

#include "recovery/app/GlobalApp.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <limits>

namespace {

// Style-sheet table entry of the scan result page's face, which the summary
// wears under Vibrant whichever page opened it.
constexpr size_t kMsgInfoDlgScanResultBackgroundSheet = 1;

QLabel* MakeLabel(QWidget* parent, const char* objectName, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

MsgInfoDlg::MsgInfoDlg(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::ScaledWidget, &DialogGeometry::kMsgInfoDlg, parent)
{
    setObjectName(QStringLiteral("MsgDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));

    const QFont roboto10(QStringLiteral("Roboto"), 10);
    ScanCompleteLabel = MakeLabel(m_pBackgroundFrame, "ScanCompleteLabel", QFont(QStringLiteral("Roboto"), 14));
    DataFoundLabel = MakeLabel(m_pBackgroundFrame, "DataFoundLabel", roboto10);
    DataFoundLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DataFoundLabel->setWordWrap(true);
    QFont italic = roboto10;
    italic.setItalic(true);
    DeepScanInfoLabel = MakeLabel(m_pBackgroundFrame, "DeepScanInfoLabel", italic);
    DeepScanInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DeepScanInfoLabel->setWordWrap(true);
    ImageLabel = MakeLabel(m_pBackgroundFrame, "ImageLabel", roboto10);
    ImageLabel->setAlignment(Qt::AlignCenter);
    BulbLabel = MakeLabel(m_pBackgroundFrame, "BulbLabel", roboto10);
    BulbLabel->setAlignment(Qt::AlignCenter);
    CloseButton = new QPushButton(m_pBackgroundFrame);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setFont(roboto10);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    CloseButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    // OK has the focus and takes Return; Escape presses it too.
    SetKeyButtons({CloseButton}, {CloseButton});
    CloseButton->setDefault(true);
    CloseButton->setFocus();

    SetupTitleBar();
    m_pTitleText->setFixedHeight(ScaledPixels(30));
    SetTextGrey(DialogTheme::TitleGrey());

    const QString background =
        gApp.nThemeCode == 3 ? gApp.strStyleSheets[kMsgInfoDlgScanResultBackgroundSheet] : DialogTheme::BackgroundSheet(pageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    SetThemePicture(ImageLabel, QStringLiteral("img_ScanDone.png"));
    SetThemePicture(BulbLabel, QStringLiteral("img_Bulb.png"));
    FinishFrame();
}

void MsgInfoDlg::RetranslateUi()
{
    ScanCompleteLabel->setText(tr("Scanning Completed Successfully!"));
    CloseButton->setText(tr("OK"));
    m_strTitle = tr("Scan Completed");
}

void MsgInfoDlg::SetTextGrey(int grey)
{
    const QColor colour(grey, grey, grey);
    // A sheet of their own keeps the dialog's border rule off the lines and pictures.
    const QString sheet = QStringLiteral("QLabel{background: transparent; border: 0px; color: rgb(%1, %1, %1);}")
                              .arg(grey);
    for (QLabel* label : {BulbLabel, DataFoundLabel, DeepScanInfoLabel, ImageLabel, ScanCompleteLabel}) {
        QPalette palette = label->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, colour);
        label->setPalette(palette);
        label->setStyleSheet(sheet);
    }
}

QString ScanSummaryText(const ScanCompletedFigures& figures)
{
    // The size text takes a signed count; a count past its range reads as the largest.
    const int64_t bytes = figures.bytes > uint64_t(std::numeric_limits<int64_t>::max())
                              ? std::numeric_limits<int64_t>::max()
                              : int64_t(figures.bytes);
    return QString::number(figures.files) + QLatin1Char(' ') + MsgInfoDlg::tr("files found in") +
           QLatin1Char(' ') + QString::number(figures.folders) + QLatin1Char(' ') + MsgInfoDlg::tr("folders") +
           QStringLiteral(". ") + gApp.FormatLargeSize(bytes) + QLatin1Char(' ') +
           MsgInfoDlg::tr("of Data Recoverable.");
}

void FillScanSummary(MsgInfoDlg& box, const ScanCompletedFigures& figures)
{
    box.DataFoundLabel->setText(ScanSummaryText(figures));
    switch (figures.kind) {
    case ScanCompletedFigures::Kind::Deep:
        box.DeepScanInfoLabel->setText(MsgInfoDlg::tr("Click 'OK' to view all the data found in the Deep Scan."));
        break;
    case ScanCompletedFigures::Kind::Quick:
        box.DeepScanInfoLabel->setText(
            MsgInfoDlg::tr("In case you do not find what you are looking for, please click on 'Deep Scan' at the "
                           "bottom of the results window for better results."));
        break;
    case ScanCompletedFigures::Kind::Loaded: box.DeepScanInfoLabel->clear(); break;
    }
    const bool hint = figures.kind != ScanCompletedFigures::Kind::Loaded;
    box.DeepScanInfoLabel->setVisible(hint);
    box.BulbLabel->setVisible(hint);
}

MsgInfoDlg* ShowScanSummary(int pageId, const ScanCompletedFigures& figures, const QRect& centreIn,
                            QWidget* parent)
{
    if (figures.files == 0 && figures.folders == 0)
        return nullptr;
    auto* box = new MsgInfoDlg(pageId, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    FillScanSummary(*box, figures);
    CenterWidgetInRect(box, centreIn);
    box->show();
    return box;
}

#include "moc_MsgInfoDlg.cpp"
