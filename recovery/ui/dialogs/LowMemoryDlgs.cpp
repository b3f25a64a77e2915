/*
 * Builds two frameless, application-modal dialogs about low memory on one shared base. The base
 * constructor makes the button frame, the picture label and the message label; each derived
 * constructor then adds its own buttons, sets texts and geometry, and calls FinishLowMemoryForm
 * for the parts that depend on the theme. The buttons are laid out in the frame after that, and
 * FinishFrame comes last. MemoryWarning hands its answer back through an int supplied by the
 * caller, while MemoryWarnConfirm just has to be acknowledged.
 */
#include "recovery/ui/dialogs/LowMemoryDlgs.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/AccessibleControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The scan result page: its header colour is used under Vibrant whatever
// page shows the warning.

void SetTextColours(QWidget* widget, QPalette::ColorRole role, const QColor& normal, const QColor& disabled)
{
    // Works on a copy of the widget's palette and sets it back, so roles other than the given one
    // keep their colours.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, normal);
    palette.setColor(QPalette::Disabled, role, disabled);
    widget->setPalette(palette);
}

} // namespace

// The texts are not set here: RetranslateUi writes to buttons that the derived constructors have
// yet to create, so each of them calls it afterwards.
LowMemoryDlgBase::LowMemoryDlgBase(const char* formName, int pageId, const DialogGeometry::DialogLayout* geometry,
                                   QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, geometry, parent)
{
    setObjectName(QLatin1String(formName));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(250, 250, 250, 254));

    // These widgets belong to m_pBackgroundFrame through Qt parenting, so nothing here deletes
    // them.
    frame = new QFrame(m_pBackgroundFrame);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMaximumSize(492, 40);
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
    SetTextColours(TopDescLabel, QPalette::WindowText, QColor(255, 255, 255), QColor(118, 116, 108));

    m_pTitleLabel->setFont(QFont(QString(), 10));
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    // raise() puts the title at the top of its parent's stacking order, above siblings made before
    // this point.
    m_pTitleLabel->raise();
}

// The button becomes a child of frame, so this can be called once the base constructor has run.
// Style sheet, click connection and place in the grid are left to the caller.
QPushButton* LowMemoryDlgBase::MakeButton(const char* objectName)
{
    auto* button = new QPushButton(frame);
    button->setObjectName(QLatin1String(objectName));
    button->setFont(QFont(QStringLiteral("Roboto"), 10));
    MakeAnswerButton(button);
    SetTextColours(button, QPalette::ButtonText, QColor(255, 255, 255), QColor(106, 104, 100));
    return button;
}

void LowMemoryDlgBase::FinishLowMemoryForm()
{
    SetThemePicture(PixmapLabel, QStringLiteral("img_Warning.png"));
    // Dark and Vibrant give 255, so the message is white (255, 255, 255); other themes give 0,
    // which is black.
    const int grey = (gApp.nThemeCode == kDark || gApp.nThemeCode == kVibrant) ? 255 : 0;
    // Just the Active and Inactive groups are rewritten. The disabled colour set in the
    // constructor stays as it was under each theme.
    QPalette palette = TopDescLabel->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    TopDescLabel->setPalette(palette);
    SetTitle(tr("Low Memory"));
    SetupTitleBar();
    const QString header =
        DialogTheme::BackgroundSheet(gApp.nThemeCode == kVibrant ? kScanResultPageId : m_nPageId);
    m_pBackgroundFrame->setStyleSheet(header);
    m_pTitleLabel->setStyleSheet(header);
}

// ---- MemoryWarning ----------------------------------------------------------------

MemoryWarning::MemoryWarning(int pageId, int* choice, QWidget* parent)
    : LowMemoryDlgBase("MemoryWarningDlg", pageId, &DialogGeometry::kMemoryWarning, parent)
{
    ContinueAnywayBtn = MakeButton("ContinueAnywayBtn");
    AbortImmediatelyBtn = MakeButton("AbortImmediatelyBtn");
    // The form's own connection: "Abort Scan" accepts before its slot runs.
    connect(AbortImmediatelyBtn, &QPushButton::clicked, this, &QDialog::accept);
    // A virtual call inside a constructor resolves to this class's own version, which dereferences
    // both buttons; they must therefore exist by now.
    RetranslateUi();
    ApplyLanguageGeometry();
    // The pointer is kept, not owned. The caller's int has to outlive the clicks that can write to
    // it; null is allowed, because both slots test for it.
    m_pChoice = choice;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    AbortImmediatelyBtn->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    ContinueAnywayBtn->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    connect(ContinueAnywayBtn, &QPushButton::clicked, this, &MemoryWarning::onContinueScanBtnClick);
    // Qt runs slots in the order they were connected, so this one follows accept(). A caller
    // waiting in exec() still finds the answer written, because the nested event loop cannot
    // return before this click has been handled.
    connect(AbortImmediatelyBtn, &QPushButton::clicked, this, &MemoryWarning::onAbortImmediatlyBtnClick);
    // Escape keeps the scan going, as Continue does.
    SetKeyButtons({ContinueAnywayBtn}, {ContinueAnywayBtn, AbortImmediatelyBtn});
    FinishLowMemoryForm();

    // Column 0 takes the spare width and pushes both buttons to the right. Columns 3 and 5 are
    // fixed 10 pixel gaps, between the buttons and after the last one.
    auto* bar = new QGridLayout(frame);
    bar->setColumnStretch(0, 1);
    bar->addWidget(ContinueAnywayBtn, 0, 2);
    bar->addWidget(AbortImmediatelyBtn, 0, 4);
    bar->setColumnMinimumWidth(3, 10);
    bar->setColumnStretch(3, 0);
    bar->setColumnMinimumWidth(5, 10);
    bar->setColumnStretch(5, 0);
    bar->setContentsMargins(0, 0, 0, 0);
    FinishFrame();
}

void MemoryWarning::RetranslateUi()
{
    ContinueAnywayBtn->setText(tr("Continue"));
    AbortImmediatelyBtn->setText(tr("Abort Scan"));
    TopDescLabel->setText(tr("<html><head/><body><p>Your Computer is low on memory.</p><p>To restore enough "
                             "memory for program to work correctly, you may close all open applications. "
                             "</p></body></html>"));
}

void MemoryWarning::onContinueScanBtnClick()
{
    // The answer is stored before close(), so it is in place when the closing is noticed.
    if (m_pChoice)
        *m_pChoice = kLowMemoryContinueScan;
    close();
}

void MemoryWarning::onAbortImmediatlyBtnClick()
{
    if (m_pChoice)
        *m_pChoice = kLowMemoryAbortScan;
    close();
}

// ---- MemoryWarnConfirm ------------------------------------------------------------

MemoryWarnConfirm::MemoryWarnConfirm(int pageId, QWidget* parent)
    : LowMemoryDlgBase("MemoryWarnConfirmDlg", pageId, &DialogGeometry::kMemoryWarnConfirm, parent)
{
    OkBtn = MakeButton("OkBtn");
    OkBtn->setFixedSize(103, 20); // the form's size, not scaled
    // accept() is the button's one connection here: there is no answer to store, so no slot of
    // this class is needed.
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    SetKeyButtons({OkBtn}, {OkBtn}, {OkBtn});
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    OkBtn->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    FinishLowMemoryForm();

    // The same bar as in MemoryWarning with one button: the stretch in column 0 keeps OK at the
    // right, followed by a 10 pixel gap.
    auto* bar = new QGridLayout(frame);
    bar->setColumnStretch(0, 1);
    bar->addWidget(OkBtn, 0, 2);
    bar->setColumnMinimumWidth(3, 10);
    bar->setColumnStretch(3, 0);
    bar->setContentsMargins(0, 0, 0, 0);
    FinishFrame();
}

void MemoryWarnConfirm::RetranslateUi()
{
    OkBtn->setText(tr("OK"));
    TopDescLabel->setText(
        tr("<html><head/><body><p>The software will continue to scan but may terminate abruptly due to low "
           "memory.</p><p>In case program terminates, run the scan on a different computer with more memory "
           "(RAM).</p></body></html>"));
}

#include "moc_LowMemoryDlgs.cpp"
