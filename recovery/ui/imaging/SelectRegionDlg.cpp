#include "recovery/ui/imaging/SelectRegionDlg.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/imaging/QxtSpanSlider.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QSpinBox>

namespace {

using DialogGeometry::Fit;
using DialogGeometry::WidgetRect;

#define AG_SEGMENT_ROW(applyX, applyW, cancelX, cancelW, textH, spinX, labelW)                                   \
    {                                                                                                         \
        {"m_pBackgroundFrame", 0, 0, 661, 323, Fit::Place}, {"ApplyButton", applyX, 278, applyW, 25, Fit::Place}, \
            {"CancelButton", cancelX, 278, cancelW, 25, Fit::Place},                                          \
            {"CreateImageLabel", 31, 52, 577, textH, Fit::Place},                                             \
            {"EndingSectorSpinBox", spinX, 144, 90, 25, Fit::Place}, {"Label3", 31, 112, labelW, 18, Fit::Place}, \
            {"Label4", 31, 148, labelW, 18, Fit::Place}, {"ScaleFrame", 31, 200, 600, 31, Fit::Place},       \
            {"StartingSectorSpinBox", spinX, 108, 90, 25, Fit::Place}, {"line", 31, 231, 600, 1, Fit::Place}, \
        {                                                                                                     \
            "m_pTitleLabel", 0, 0, 661, 40, Fit::Place                                                        \
        }                                                                                                     \
    }
constexpr WidgetRect kSegmentEuropean[] = AG_SEGMENT_ROW(558, 80, 460, 80, 40, 148, 120);
constexpr WidgetRect kSegmentDutch[] = AG_SEGMENT_ROW(558, 80, 460, 80, 40, 168, 140);
constexpr WidgetRect kSegmentOthers[] = AG_SEGMENT_ROW(565, 72, 476, 72, 31, 148, 102);
#undef AG_SEGMENT_ROW
constexpr DialogGeometry::LanguageLayout kSegmentRows[] = {
    DialogGeometry::Row(DialogGeometry::kAllLanguages & ~(DialogGeometry::kEuropeanLong | DialogGeometry::Dutch), 661,
                        323, kSegmentOthers),
    DialogGeometry::Row(DialogGeometry::kEuropeanLong, 661, 323, kSegmentEuropean),
    DialogGeometry::Row(DialogGeometry::Dutch, 661, 323, kSegmentDutch),
};
constexpr DialogGeometry::DialogLayout kSegmentGeometry = DialogGeometry::Table("SelectRegionDlg", kSegmentRows);

// Pixel values of style sheets: the scaled value with up to six significant digits.
QString Px(double unscaled) { return QString::number(unscaled * double(gApp.fScaleFactor), 'g', 6); }

void SetTextColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::WindowText, c);
    w->setPalette(p);
}

QColor ThemeText(int light, int other)
{
    return gApp.nThemeCode == 1 ? QColor(light, light, light) : QColor(other, other, other);
}

} // namespace

SelectRegionDlg::SelectRegionDlg(QWidget* parent)
    : FramelessDialog(0, DragArea::DialogTitleBar, &kSegmentGeometry, parent)
{
    setObjectName(QStringLiteral("SelectRegionDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(661, 323);
    setAutoFillBackground(true);
    const QFont roboto10(QStringLiteral("Roboto"), 10);
    CreateImageLabel = new QLabel(m_pBackgroundFrame);
    CreateImageLabel->setObjectName(QStringLiteral("CreateImageLabel"));
    CreateImageLabel->setWordWrap(true);
    CreateImageLabel->setFont(QFont(QStringLiteral("Roboto"), 11));
    ApplyButton = new QPushButton(m_pBackgroundFrame);
    ApplyButton->setObjectName(QStringLiteral("ApplyButton"));
    ApplyButton->setFont(roboto10);
    MakeAnswerButton(ApplyButton);
    StartingSectorSpinBox = new QSpinBox(m_pBackgroundFrame);
    StartingSectorSpinBox->setObjectName(QStringLiteral("StartingSectorSpinBox"));
    StartingSectorSpinBox->setFont(roboto10);
    Label3 = new QLabel(m_pBackgroundFrame);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(roboto10);
    Label4 = new QLabel(m_pBackgroundFrame);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(roboto10);
    line = new QFrame(m_pBackgroundFrame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    EndingSectorSpinBox = new QSpinBox(m_pBackgroundFrame);
    EndingSectorSpinBox->setObjectName(QStringLiteral("EndingSectorSpinBox"));
    EndingSectorSpinBox->setFont(roboto10);
    ScaleFrame = new QFrame(m_pBackgroundFrame);
    ScaleFrame->setObjectName(QStringLiteral("ScaleFrame"));
    ScaleFrame->setFrameShape(QFrame::NoFrame);
    CancelButton = new QPushButton(m_pBackgroundFrame);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setFont(roboto10);
    MakeAnswerButton(CancelButton);
    m_pTitleLabel->setFrameShape(QFrame::NoFrame);
    RetranslateUi();
    // The spin boxes are named by the labels beside them.
    Label3->setBuddy(StartingSectorSpinBox);
    Label4->setBuddy(EndingSectorSpinBox);

    ApplyLanguageGeometry();
    for (QWidget* w : {static_cast<QWidget*>(CreateImageLabel), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(ScaleFrame),
                       static_cast<QWidget*>(m_pTitleLabel)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    BuildScale();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(gApp.nProductCode == 16 ? tr("Veltran Data Recovery") : tr("Veltran Zudev Ororudod"));
    ApplyButtonStyle();
    connect(CancelButton, &QPushButton::clicked, this, &SelectRegionDlg::OnRevert);
    connect(ApplyButton, &QPushButton::clicked, this, &SelectRegionDlg::OnSetRange);
    // Return in a sector field or on the slider applies the range.
    SetKeyButtons({CancelButton}, {ApplyButton, CancelButton}, {ApplyButton});
    ApplyLabelPalette();
    SetTitle(tr("Select Disk Segment"));
    SetupTitleBar();
    ApplyTextPalette();
    ApplyBackground();
    m_pBackgroundFrame->setAutoFillBackground(true);
    SetRoundedMask(10);
}

SelectRegionDlg::~SelectRegionDlg() = default;

void SelectRegionDlg::RetranslateUi()
{
    CreateImageLabel->setText(QCoreApplication::translate(
        "SelectRegionDialog", "<html><head/><body><p align=\"justify\">Select Starting &amp; Ending Sector OR Select "
                              "Range on Scale below.</p></body></html>"));
    ApplyButton->setText(QCoreApplication::translate("SelectRegionDialog", "Apply"));
    Label3->setText(QCoreApplication::translate("SelectRegionDialog", "Starting Sector"));
    Label4->setText(QCoreApplication::translate("SelectRegionDialog", "Ending Sector"));
    CancelButton->setText(QCoreApplication::translate("SelectRegionDialog", "Cancel"));
    StartingSectorSpinBox->setAccessibleName(Label3->text());
    EndingSectorSpinBox->setAccessibleName(Label4->text());
    setWindowTitle(gApp.nProductCode == 16 ? tr("Veltran Data Recovery") : tr("Veltran Zudev Ororudod"));
    SetTitle(tr("Select Disk Segment"));
    if (m_pSpanSlider) m_pSpanSlider->setAccessibleName(tr("Select Disk Segment"));
}

void SelectRegionDlg::BuildScale()
{
    const double s = double(gApp.fScaleFactor);
    const auto px = [s](double v) { return int(v * s); };
    const int w = ScaleFrame->width();
    const int t10 = w / 10, t50 = w / 50, l = px(15);
    const QFont roboto9(QStringLiteral("Roboto"), 9);
    // Positions are taken whole after the sum (at 1.25 the "20" stands at
    // 75 - 2.5 + 70 = 142), sizes per product.
    const int x1 = int(t10 - 4 * s);
    const int x2 = int(t10 - 2 * s + x1);
    for (int n = 0; n <= 10; ++n) {
        auto* label = new QLabel(QString::number(n * 10), ScaleFrame);
        label->setFont(roboto9);
        int x = 0, width = l;
        if (n == 1) x = x1;
        else if (n == 2) x = x2;
        else if (n >= 3 && n <= 9) x = x2 + (n - 2) * t10;
        else if (n == 10) {
            x = int(x2 + 8 * t10 - 15 * s);
            width = px(10) + l;
        }
        // The numbers are as tall as their font needs (Roboto is taller than
        // 15 pixels at 9 points); they end above the ticks either way.
        label->setGeometry(x, 0, width, std::max(l, label->fontMetrics().height()));
        m_numberLabels.append(label);
    }
    for (int n = 0; n <= 10; ++n) {
        auto* tick = new QLabel(ScaleFrame);
        tick->setGeometry(n < 10 ? n * t10 : int(10 * t10 - s), px(20), std::max(1, px(1)), px(10));
        tick->setScaledContents(true);
        m_longTicks.append(tick);
    }
    for (int j = 1; j < 50; ++j) {
        if (j % 5 == 0) continue;
        auto* tick = new QLabel(ScaleFrame);
        tick->setGeometry(j * t50, px(25), px(3), px(5));
        tick->setScaledContents(true);
        m_shortTicks.append(tick);
    }
    ApplyImages();
    ScaleFrame->show();
}

void SelectRegionDlg::SetRoundedMask(int r)
{
    const int w = width(), h = height();
    QRegion region(0, r, w, h - 2 * r);
    region += QRegion(r, 0, w - 2 * r, h);
    region += QRegion(0, 0, 2 * r, 2 * r, QRegion::Ellipse);
    region += QRegion(w - 2 * r, 0, 2 * r, 2 * r, QRegion::Ellipse);
    region += QRegion(w - 2 * r, h - 2 * r, 2 * r, 2 * r, QRegion::Ellipse);
    region += QRegion(0, h - 2 * r, 2 * r, 2 * r, QRegion::Ellipse);
    setMask(region);
}

void SelectRegionDlg::CreateSpanSlider()
{
    if (m_pSpanSlider) return;
    m_pSpanSlider = new QxtSpanSlider(m_pBackgroundFrame);
    m_pSpanSlider->setObjectName(QStringLiteral("SpanSlider"));
    m_pSpanSlider->setHandleMovementMode(QxtSpanSlider::NoOverlapping);
    const double s = double(gApp.fScaleFactor);
    m_pSpanSlider->setGeometry(int(24 * s), int(232 * s), int(15 * s) + ScaleFrame->width(), int(13 * s));
    m_pSpanSlider->setOrientation(Qt::Horizontal);
    m_pSpanSlider->setTickPosition(QSlider::NoTicks);
    m_pSpanSlider->setTickInterval(1);
    m_pSpanSlider->setAccessibleName(tr("Select Disk Segment"));
    ApplySliderStyle();
    ApplySpinBoxStyle();
    StartingSectorSpinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EndingSectorSpinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(StartingSectorSpinBox, qOverload<int>(&QSpinBox::valueChanged), m_pSpanSlider, &QxtSpanSlider::setLowerValue);
    connect(EndingSectorSpinBox, qOverload<int>(&QSpinBox::valueChanged), m_pSpanSlider, &QxtSpanSlider::setUpperValue);
    connect(m_pSpanSlider, &QxtSpanSlider::lowerValueChanged, StartingSectorSpinBox, &QSpinBox::setValue);
    connect(m_pSpanSlider, &QxtSpanSlider::upperValueChanged, EndingSectorSpinBox, &QSpinBox::setValue);
    m_pSpanSlider->show();
}

void SelectRegionDlg::PresetWidgets()
{
    const int lo = int(m_units.min), hi = int(m_units.max);
    if (m_pSpanSlider) {
        m_pSpanSlider->presetSpan(int(gApp.nSegmentFirstSector), int(gApp.nSegmentLastSector));
        m_pSpanSlider->setRange(lo, hi);
    }
    StartingSectorSpinBox->setRange(lo, hi);
    StartingSectorSpinBox->setValue(lo);
    EndingSectorSpinBox->setRange(lo, hi);
    EndingSectorSpinBox->setValue(hi);
}

void SelectRegionDlg::SetSectorRange()
{
    // The ending sector shown is the last one the segment takes.
    m_units = segment::DeriveUnits(gApp.nSourceFirstSector,
                                   segment::LastSectorOf(gApp.nSourceFirstSector, gApp.nSourceLastSector), m_units);
    gApp.bSegmentScaled = m_units.scaled ? 1 : 0;
    gApp.nSegmentUnitFactor = m_units.factor;
    gApp.nSegmentRangeMin = gApp.nSegmentFirstSector = m_units.min;
    gApp.nSegmentRangeMax = gApp.nSegmentLastSector = m_units.max;
    PresetWidgets();
}

void SelectRegionDlg::OnSetRange()
{
    ValidateRange();
    close();
}

void SelectRegionDlg::OnRevert()
{
    const DriveNode* n = gApp.pSelectedDrive;
    if (n && n->record) {
        const auto k = static_cast<DriveNodeKind>(n->kind);
        if (IsPhysicalDiskKind(k)) {
            gApp.nSourceFirstSector = 0;
            gApp.nSourceLastSector = int64_t(DiskOf(n)->sectorCount);
        } else if (IsDiskVolumeKind(k)) {
            gApp.nSourceFirstSector = int64_t(VolumeOf(n)->firstSector);
            gApp.nSourceLastSector = int64_t(VolumeOf(n)->lastSector);
        }
    }
    SetSectorRange();
    close();
}

bool SelectRegionDlg::ValidateRange()
{
    gApp.bSegmentRangeStale = 0;
    const QString start = StartingSectorSpinBox->cleanText();
    const QString end = EndingSectorSpinBox->cleanText();
    if (!segment::ValidSegmentTexts(m_units, start, end)) {
        ShowMediumMessage(2, tr("Select Disk Segment"), tr("Invalid range selected."),
                          tr("In case of invalid range, complete sectors will be selected by default."), geometry(),
                          this);
        StartingSectorSpinBox->setValue(int(m_units.min));
        EndingSectorSpinBox->setValue(int(m_units.max));
    }
    gApp.nSegmentFirstSector = segment::UnitToFirstSector(m_units, StartingSectorSpinBox->value());
    gApp.nSegmentLastSector = segment::UnitToLastSector(m_units, EndingSectorSpinBox->value());
    return true;
}

void SelectRegionDlg::closeEvent(QCloseEvent* event)
{
    ValidateRange();
    FramelessDialog::closeEvent(event);
}

void SelectRegionDlg::ApplyBackground()
{
    QColor c;
    switch (gApp.nThemeCode) {
    case 1: c = QColor(229, 224, 224); break;
    case 2: c = QColor(58, 58, 58); break;
    case 3: c = QColor(105, 144, 145); break;
    default: return;
    }
    SetFormPalette(m_pBackgroundFrame, c);
}

void SelectRegionDlg::ApplyLabelPalette()
{
    for (QWidget* w : {static_cast<QWidget*>(CreateImageLabel), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4)})
        SetTextColour(w, ThemeText(0, 223));
}

void SelectRegionDlg::ApplyTextPalette()
{
    if (m_pTitleText) SetTextColour(m_pTitleText, ThemeText(0, 255));
}

void SelectRegionDlg::ApplyImages()
{
    for (QLabel* l : m_numberLabels) SetTextColour(l, ThemeText(0, 255));
    for (QLabel* l : m_longTicks) SetThemePicture(l, QStringLiteral("img_BigVLine.png"));
    for (QLabel* l : m_shortTicks) SetThemePicture(l, QStringLiteral("img_SmallVLine.png"));
}

void SelectRegionDlg::ApplyButtonStyle()
{
    const QString folder = DialogTheme::ImageFolder();
    if (folder.isEmpty()) return;
    const QString base = QStringLiteral("QPushButton{background-color: transparent; border: 0px; border-radius: 0px; color:%1;"
                                        "border-image: url(%2%3);}"
                                        "QPushButton:hover, QPushButton:pressed, QPushButton:checked {border-image: url(%2%4);}");
    CancelButton->setStyleSheet(base.arg(QStringLiteral("#FFFFFF"), folder, QStringLiteral("img_BackPage.png"),
                                         QStringLiteral("img_BackPageHover.png")));
    ApplyButton->setStyleSheet(base.arg(gApp.nThemeCode == 1 ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"), folder,
                                        QStringLiteral("img_ActiveButton.png"), QStringLiteral("img_ActiveButtonHover.png")));
}

void SelectRegionDlg::ApplySliderStyle()
{
    if (!m_pSpanSlider) return;
    const QString folder = DialogTheme::ImageFolder();
    m_pSpanSlider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal {border: 1px solid #999999; height: %1px;"
                       "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4);"
                       "margin: 2px 0;}"
                       "QSlider::handle:horizontal {image: url(%2img_Tick.png); width: %3px; height: %1px;"
                       "margin: -2px 0; border-radius: 3px;}")
            .arg(Px(13), folder, Px(12)));
}

void SelectRegionDlg::ApplySpinBoxStyle()
{
    line->setStyleSheet(gApp.nThemeCode == 1 ? QStringLiteral("background-color:#000000;")
                                             : QStringLiteral("background-color:#FFFFFF;"));
    const QString folder = DialogTheme::ImageFolder();
    QString body, text;
    switch (gApp.nThemeCode) {
    case 2: body = QStringLiteral("#F2F2F2"); text = QStringLiteral("#5D5D5D"); break;
    case 3: body = QStringLiteral("#D0DBD3"); text = QStringLiteral("#52634E"); break;
    default: body = QStringLiteral("#FFFFFF"); text = QStringLiteral("#000000"); break;
    }
    const QString sheet =
        QStringLiteral("QSpinBox {border-radius: 3px; background-color: %1; color: %2;}"
                       "QSpinBox::up-button {subcontrol-origin: border; subcontrol-position: top right; height: %3px;"
                       "width: %6px; border-radius: %4px; border: 1px solid #999999; background-color: %1; image: url(%5img_SpinUp.png);}"
                       "QSpinBox::up-button:hover, QSpinBox::up-button:pressed {image: url(%5img_SpinUp.png);}"
                       "QSpinBox::up-arrow, QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off {image: url(%5img_SpinUp.png);}"
                       "QSpinBox::down-button {subcontrol-origin: border; subcontrol-position: bottom right; height: %3px;"
                       "width: %6px; border-radius: %4px; border: 1px solid #999999; border-top-width: 0; background-color: %1; image: url(%5img_SpinDown.png);}"
                       "QSpinBox::down-button:hover, QSpinBox::down-button:pressed {image: url(%5img_SpinDown.png);}"
                       "QSpinBox::down-arrow, QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off {image: url(%5img_SpinDown.png);}")
            .arg(body, text, Px(8), Px(4), folder, Px(12));
    StartingSectorSpinBox->setStyleSheet(sheet);
    EndingSectorSpinBox->setStyleSheet(sheet);
}

#include "moc_SelectRegionDlg.cpp"
