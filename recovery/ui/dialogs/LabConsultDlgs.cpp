#include "recovery/ui/dialogs/LabConsultDlgs.h"

#include "recovery/app/GlobalApp.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace {

// The scan result page: its header colour is used under Vibrant whatever
// page shows the offer.
constexpr int kScanResultPageId = 9;
constexpr uint8_t kDarkTheme = 2, kVibrantTheme = 3;

using namespace DialogGeometry;

// The languages whose texts run long get a taller text and wider buttons.
#define AG_LAB_ROW(h, textH, labW, buttonW)                                                                 \
    {                                                                                                       \
        {"m_pBackgroundFrame", 0, 0, 520, h, Fit::Place}, {"m_pTitleLabel", 0, 0, 520, 30, Fit::Place},    \
            {"PixmapLabel", 20, 48, 64, 64, Fit::PlaceAndFix}, {"frame", 14, h - 42, 492, 30, Fit::Place},  \
            {"TopDescLabel", 100, 42, 400, textH, Fit::Place},                                              \
            {"GoToLabButton", 0, 0, labW, 22, Fit::FixedSizeOnly},                                          \
            {"ContinueBtn", 0, 0, buttonW, 22, Fit::FixedSizeOnly},                                         \
        {                                                                                                   \
            "AbortBtn", 0, 0, buttonW, 22, Fit::FixedSizeOnly                                               \
        }                                                                                                   \
    }
constexpr WidgetRect kLabEnglish[] = AG_LAB_ROW(214, 118, 150, 120);
constexpr WidgetRect kLabLong[] = AG_LAB_ROW(250, 154, 170, 150);
#undef AG_LAB_ROW
constexpr LanguageLayout kLabRows[] = {
    Row(English, 520, 214, kLabEnglish),
    Row(kAllLanguages & ~English, 520, 250, kLabLong),
};
constexpr DialogLayout kLabConsultDlg = Table("LabConsultDlgForBadSectorData", kLabRows);

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

} // namespace

LabConsultDlgForBadSectorData::LabConsultDlgForBadSectorData(int pageId, int* answer, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, &kLabConsultDlg, parent), m_pAnswer(answer)
{
    setObjectName(QStringLiteral("LabConsultDlgForBadSectorData"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(250, 250, 250, 254));

    frame = new QFrame(m_pBackgroundFrame);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setAttribute(Qt::WA_TranslucentBackground);

    PixmapLabel = new QLabel(m_pBackgroundFrame);
    PixmapLabel->setObjectName(QStringLiteral("PixmapLabel"));
    PixmapLabel->setAlignment(Qt::AlignCenter);
    PixmapLabel->setAttribute(Qt::WA_TranslucentBackground);

    TopDescLabel = new QLabel(m_pBackgroundFrame);
    TopDescLabel->setObjectName(QStringLiteral("TopDescLabel"));
    TopDescLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
    TopDescLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TopDescLabel->setWordWrap(true);
    TopDescLabel->setAttribute(Qt::WA_TranslucentBackground);
    const int grey = (gApp.nThemeCode == kDarkTheme || gApp.nThemeCode == kVibrantTheme) ? 255 : 0;
    SetTextColour(TopDescLabel, QPalette::WindowText, QColor(grey, grey, grey));

    GoToLabButton = MakeButton("GoToLabButton");
    ContinueBtn = MakeButton("ContinueBtn");
    AbortBtn = MakeButton("AbortBtn");
    GoToLabButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    ContinueBtn->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    AbortBtn->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    GoToLabButton->setCursor(Qt::PointingHandCursor);
    connect(AbortBtn, &QPushButton::clicked, this, &LabConsultDlgForBadSectorData::OnAbort);
    connect(ContinueBtn, &QPushButton::clicked, this, &LabConsultDlgForBadSectorData::OnContinue);
    connect(GoToLabButton, &QPushButton::clicked, this, &LabConsultDlgForBadSectorData::OnGoToLab);

    auto* bar = new QGridLayout(frame);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(GoToLabButton, 0, 0);
    bar->setColumnStretch(1, 1);
    bar->addWidget(ContinueBtn, 0, 2);
    bar->setColumnMinimumWidth(3, 10);
    bar->addWidget(AbortBtn, 0, 4);

    m_pTitleLabel->setFont(QFont(QString(), 10));
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    SetThemePicture(PixmapLabel, QStringLiteral("img_Warning.png"));
    SetupTitleBar();
    const QString header =
        DialogTheme::BackgroundSheet(gApp.nThemeCode == kVibrantTheme ? kScanResultPageId : m_nPageId);
    m_pBackgroundFrame->setStyleSheet(header);
    m_pTitleLabel->setStyleSheet(header);
    FinishFrame();
}

QPushButton* LabConsultDlgForBadSectorData::MakeButton(const char* objectName)
{
    auto* button = new QPushButton(frame);
    button->setObjectName(QLatin1String(objectName));
    button->setFont(QFont(QStringLiteral("Roboto"), 10));
    button->setFocusPolicy(Qt::NoFocus);
    SetTextColour(button, QPalette::ButtonText, QColor(255, 255, 255));
    return button;
}

void LabConsultDlgForBadSectorData::SetUrlOpener(std::function<bool(const QUrl&)> opener)
{
    m_urlOpener = std::move(opener);
}

QString LabConsultDlgForBadSectorData::LabServiceLink()
{
    if (gApp.strProductKey.isEmpty())
        return QString();
    const QSettings product(gApp.strProductKey, QSettings::NativeFormat);
    return product.value(InterfaceLanguageCode() + QStringLiteral("/LabServiceLink")).toString().trimmed();
}

void LabConsultDlgForBadSectorData::RetranslateUi()
{
    SetTitle(tr("Bad Sectors Found"));
    GoToLabButton->setText(tr("Go to Lab Services"));
    ContinueBtn->setText(tr("Continue Scan"));
    AbortBtn->setText(tr("Abort Scan"));
    TopDescLabel->setText(
        tr("<html><head/><body><p><b>Many sectors of the drive could not be read.</b></p><p>The drive may be "
           "physically damaged, and scanning it further can make the damage worse. Our data recovery lab can "
           "recover data from damaged drives.</p><p>Do you wish to continue the scan?</p></body></html>"));
}

void LabConsultDlgForBadSectorData::OnAbort()
{
    if (m_pAnswer)
        *m_pAnswer = kBadSectorAbortScan;
    close();
}

void LabConsultDlgForBadSectorData::OnContinue()
{
    if (m_pAnswer)
        *m_pAnswer = kBadSectorContinueScan;
    close();
}

void LabConsultDlgForBadSectorData::OnGoToLab()
{
    const QString link = LabServiceLink();
    if (link.isEmpty())
        return;
    const QUrl url(link);
    if (m_urlOpener)
        m_urlOpener(url);
    else
        QDesktopServices::openUrl(url); // nothing is reported when no browser takes it
}
