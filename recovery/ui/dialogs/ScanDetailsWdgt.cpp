#include "recovery/ui/dialogs/ScanDetailsWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {


// The face colour by theme; Vibrant's is the scan result page's.
const char* FaceColour()
{
    switch (gApp.nThemeCode) {
    case 1: return "#DCD6D6";
    case 2: return "#404345";
    case 3: return "#596B9F";
    default: return nullptr;
    }
}

QColor LineColour()
{
    switch (gApp.nThemeCode) {
    case 2: return QColor(171, 171, 171);
    case 3: return QColor(255, 255, 255);
    default: return QColor(0, 0, 0);
    }
}

} // namespace

ScanDetailsWdgt::ScanDetailsWdgt(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ScanDetailsWdgt"));
    resize(382, 100);
    centralwidget = new QWidget(this);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    OptionsFrame = new QFrame(centralwidget);
    OptionsFrame->setObjectName(QStringLiteral("OptionsFrame"));
    OptionsFrame->setFrameShape(QFrame::NoFrame);
    OptionsFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    CloseButton = new QPushButton(OptionsFrame);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setFont(QFont(QStringLiteral("Roboto")));
    const QFont lineFont(QStringLiteral("Roboto"), 9);
    const char* names[] = {"m_pDrivePathValueLabel", "m_pRightScanningStepText", "m_pFileFoundValueLabel",
                           "m_pReadingSectorValueLabel"};
    QLabel** lines[] = {&m_pDrivePathValueLabel, &m_pRightScanningStepText, &m_pFileFoundValueLabel,
                        &m_pReadingSectorValueLabel};
    for (size_t i = 0; i < 4; ++i) {
        auto* label = new QLabel(OptionsFrame);
        label->setObjectName(QLatin1String(names[i]));
        label->setFont(lineFont);
        label->setFrameShape(QFrame::NoFrame);
        *lines[i] = label;
    }
    setCentralWidget(centralwidget);
    RetranslateUi();

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    for (size_t i = 0; i < 4; ++i)
        Lines(i)->setAttribute(Qt::WA_TranslucentBackground);

    SetTextPalette();
    setStyleSheet(QStringLiteral("border: 0px;border-top-left-radius: 5px;border-top-right-radius: 5px;"
                                 "border-bottom-left-radius: 5px;border-bottom-right-radius: 5px;"));
    SetButtonStyle();
    CloseButton->setAccessibleName(tr("Close"));
    CloseButton->installEventFilter(this);
    connect(CloseButton, &QPushButton::clicked, this, &ScanDetailsWdgt::OnClose);
    ApplyGeometry();
}

QLabel* ScanDetailsWdgt::Lines(size_t i) const
{
    QLabel* const lines[] = {m_pDrivePathValueLabel, m_pRightScanningStepText, m_pFileFoundValueLabel,
                             m_pReadingSectorValueLabel};
    return lines[i];
}

void ScanDetailsWdgt::RetranslateUi()
{
    setWindowTitle(QString());
    setAccessibleName(tr("Scanning details"));
    for (size_t i = 0; i < 4; ++i) {
        Lines(i)->clear();
        Lines(i)->setToolTip(QString());
    }
}

void ScanDetailsWdgt::SetButtonStyle()
{
    const QString folder = DialogTheme::ImageFolder();
    if (folder.isEmpty()) {
        CloseButton->setStyleSheet(QString());
        return;
    }
    CloseButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:#FFFFFF;border-radius: 5px;}"
                       "QPushButton{border-image: url(%1img_CloseDetails.png);}"
                       "QPushButton:hover{border-image: url(%1img_CloseDetailsHover.png);}"
                       "QPushButton:pressed { border-image: url(%1img_CloseDetailsHover.png);}")
            .arg(folder));
}

void ScanDetailsWdgt::SetTextPalette()
{
    const QColor colour = LineColour();
    for (size_t i = 0; i < 4; ++i) {
        QLabel* label = Lines(i);
        QPalette palette = label->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

void ScanDetailsWdgt::SetBackgroundForPage(int pageId)
{
    const char* colour = FaceColour();
    if (!colour || (gApp.nThemeCode == 3 && pageId != kScanResultPageId))
        return;
    // Only the face wears the colour; the lines stay translucent over it.
    OptionsFrame->setStyleSheet(
        QStringLiteral("QFrame#OptionsFrame{border:0px;background-color: qlineargradient( x1:0 y1:0, x2:0 y2:1, "
                       "stop:0 %1, stop:1 %1);}QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}")
            .arg(QLatin1String(colour)));
}

void ScanDetailsWdgt::ApplyGeometry()
{
    using namespace DialogGeometry;
    const LanguageLayout& row = RowFor(kScanDetailsWdgt, CurrentInterfaceLanguage());
    setFixedSize(ScaledPixels(row.width), ScaledPixels(row.height));
    for (size_t i = 0; i < row.widgetCount && i < kRectCount; ++i) {
        const WidgetRect& r = row.widgets[i];
        m_rects[i] = QRect(ScaledPixels(r.x), ScaledPixels(r.y), ScaledPixels(r.w), ScaledPixels(r.h));
        auto* widget = findChild<QWidget*>(QLatin1String(r.objectName));
        if (!widget)
            continue;
        if (r.fit == Fit::PlaceAndFix)
            widget->setFixedSize(m_rects[i].size());
        widget->setGeometry(m_rects[i]);
    }
}

void ScanDetailsWdgt::SetLineText(QLabel* label, const QString& text)
{
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->contentsRect().width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

void ScanDetailsWdgt::OnClose()
{
    close();
}

bool ScanDetailsWdgt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CloseButton && event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            RaiseOpenPopups();
    }
    return false;
}

void ScanDetailsWdgt::keyPressEvent(QKeyEvent* event)
{
    QMainWindow::keyPressEvent(event);
    if (event->key() == Qt::Key_Space)
        event->ignore();
    else
        event->accept();
}

void ScanDetailsWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        ApplyGeometry();
    }
    QMainWindow::changeEvent(event);
}

void ShowScanDetails(ScanDetailsWdgt& popup, const QRect& mainWindowGeometry)
{
    popup.SetBackgroundForPage(kScanResultPageId);
    const float s = gApp.fScaleFactor;
    popup.move(int(float(mainWindowGeometry.x()) + 200.0f * s),
               int(float(mainWindowGeometry.y() + mainWindowGeometry.height()) - 200.0f * s));
    popup.SetTextPalette();
    popup.show();
    popup.raise();
}

#include "moc_ScanDetailsWdgt.cpp"
