#include "recovery/ui/dialogs/DeletedListDlgs.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/AccessibleControls.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// Style-sheet table entry of the flat Vibrant dialog face.
constexpr size_t kFlatVibrantSheet = 1;

QString FaceSheet()
{
    return gApp.nThemeCode == 3 ? gApp.strStyleSheets[kFlatVibrantSheet] : DialogTheme::BackgroundSheet(0);
}

void UseFace(FramelessDialog* dialog)
{
    const QString face = FaceSheet();
    dialog->m_pBackgroundFrame->setStyleSheet(face);
    dialog->m_pTitleLabel->setStyleSheet(face);
}

} // namespace

// ---- DeepScanInfoDlg ------------------------------------------------------------------

DeepScanInfoDlg::DeepScanInfoDlg(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::ScaledWidget, &DialogGeometry::kDeepScanInfoDlg, parent)
{
    setObjectName(QStringLiteral("DeepScanDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    setAutoFillBackground(true);
    m_pBackgroundFrame->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto"), 10));

    NoButton = new QPushButton(m_pBackgroundFrame);
    NoButton->setObjectName(QStringLiteral("NoButton"));
    YesButton = new QPushButton(m_pBackgroundFrame);
    YesButton->setObjectName(QStringLiteral("YesButton"));
    for (QPushButton* button : {YesButton, NoButton}) {
        button->setFont(QFont(QStringLiteral("Roboto"), 10));
        MakeAnswerButton(button);
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
    }
    SetKeyButtons({NoButton}, {YesButton, NoButton});
    PixmapLabel = new QLabel(m_pBackgroundFrame);
    PixmapLabel->setObjectName(QStringLiteral("PixmapLabel"));
    PixmapLabel->setAlignment(Qt::AlignCenter);
    label = new QLabel(m_pBackgroundFrame);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(QFont(QStringLiteral("Roboto"), 10));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(m_pTitleLabel), static_cast<QWidget*>(label),
                       static_cast<QWidget*>(PixmapLabel)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    YesButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    NoButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    SetThemePicture(PixmapLabel, QStringLiteral("img_Question.png"));
    DialogTheme::SetLabelGrey(label);
    m_strTitle = tr("Deep Scan");
    SetupTitleBar();
    UseFace(this);
    FinishFrame();
}

void DeepScanInfoDlg::RetranslateUi()
{
    NoButton->setText(tr("No"));
    YesButton->setText(tr("Yes"));
    label->setText(tr("<html><head/><body><p>'Deep Scan' needs to be run to list deleted data. This step will "
                      "clear the already displayed scan results.</p><p>Do you want to run 'Deep Scan' to list "
                      "deleted data?</p></body></html>"));
    m_strTitle = tr("Deep Scan");
}

bool DeepScanInfoDlg::AnsweredYes(int execResult) const
{
    return execResult == QDialog::Accepted && YesButton->isChecked();
}

// ---- FileMask ---------------------------------------------------------------------------

FileMask::FileMask(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, &DialogGeometry::kFileMask, parent)
{
    setObjectName(QStringLiteral("MaskDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pBackgroundFrame->setFont(QFont(QStringLiteral("Helvetica Neue")));

    progressBar = new QProgressBar(m_pBackgroundFrame);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setFixedSize(270, 16);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    MovieLabel = new QLabel(m_pBackgroundFrame);
    MovieLabel->setObjectName(QStringLiteral("MovieLabel"));
    MovieLabel->setFixedSize(41, 41);
    MovieLabel->setAlignment(Qt::AlignCenter);
    SearchLabel = new QLabel(m_pBackgroundFrame);
    SearchLabel->setObjectName(QStringLiteral("SearchLabel"));
    SearchLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
    SearchLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SearchLabel->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(MovieLabel), static_cast<QWidget*>(SearchLabel),
                       static_cast<QWidget*>(m_pTitleLabel)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    DialogTheme::SetLabelGrey(SearchLabel);
    m_strTitle = tr("Deleted List");
    SetupTitleBar();
    UseFace(this);
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal{border: 1px solid gray; border-radius: 2px; background-color:#676767;padding: 0px;}"
        "QProgressBar::chunk:horizontal{background-color: rgb(61,158,255);margin-right: 0px;width: 1px}"));
    FinishFrame();
}

void FileMask::RetranslateUi()
{
    SearchLabel->clear();
    m_strTitle = tr("Deleted List");
}

void FileMask::StartAnimation()
{
    const QString folder = DialogTheme::ImageFolder();
    if (m_pMovie)
        m_pMovie->stop();
    delete m_pMovie;
    m_pMovie = new QMovie(folder.isEmpty() ? QString() : folder + QStringLiteral("img_Scan.gif"), QByteArray(),
                          this);
    m_pMovie->setScaledSize(MovieLabel->size());
    MovieLabel->setScaledContents(true);
    MovieLabel->setMovie(m_pMovie);
    m_pMovie->start();
}

void FileMask::StopAnimation()
{
    if (m_pMovie)
        m_pMovie->stop();
    SearchLabel->clear();
    MovieLabel->clear();
}

// ---- MySlider -----------------------------------------------------------------------------

MySlider::MySlider(QWidget* parent) : QSlider(parent) {}

int MySlider::ValueAt(int x, int width, int minimum, int maximum)
{
    if (width <= 0)
        return minimum;
    const float value = float(minimum) + float(maximum - minimum) * (float(x) / float(width));
    return qBound(minimum, int(value), maximum);
}

// After the jump the slider's own press handling grabs the handle, so that
// the user can go on dragging. Near the ends the handle (whose travel is the
// width less its own) need not lie under the pointer, and the slider would
// then page away from the value just reported: the press is handed on at the
// handle's centre instead.
void MySlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (orientation() == Qt::Horizontal) {
            const int value = ValueAt(event->pos().x(), width(), minimum(), maximum());
            setValue(value);
            emit emitClicked(value);
            QStyleOptionSlider option;
            initStyleOption(&option);
            const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
            if (!handle.contains(event->pos())) {
                QMouseEvent onHandle(event->type(), QPointF(handle.center()), event->windowPos(),
                                     event->screenPos(), event->button(), event->buttons(), event->modifiers());
                QSlider::mousePressEvent(&onHandle);
                event->accept();
                return;
            }
        }
        event->accept();
    }
    QSlider::mousePressEvent(event);
}

#include "moc_DeletedListDlgs.cpp"
