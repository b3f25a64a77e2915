/*
 * Asks the user to confirm a step and reports the answer through the checked state of two buttons.
 * The base constructor makes the controls common to both questions and connects both buttons to
 * accept(), so the result code alone does not tell Proceed from Cancel. Each derived constructor
 * then adds what is its own and fills in texts, geometry, window flags, theme colours and title,
 * ending with FinishFrame. Callers pass the result of exec() to Proceeded for the answer.
 */
#include "recovery/ui/dialogs/ProceedCancelDlgs.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/AccessibleControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {


// Gives one grey level for all three colour channels: 255 (white) under the dark and vibrant
// themes, 0 (black) under the light one and under an unknown theme code.
int MessageGrey()
{
    return (gApp.nThemeCode == kDark || gApp.nThemeCode == kVibrant) ? 255 : 0;
}

// Changes one colour role in a copy of the widget's palette and sets the copy back, so the other
// roles stay. With a null `disabled` the colour of the disabled state is left as it was.
void SetColours(QWidget* widget, QPalette::ColorRole role, const QColor& normal, const QColor* disabled)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, normal);
    if (disabled)
        palette.setColor(QPalette::Disabled, role, *disabled);
    widget->setPalette(palette);
}

} // namespace

ProceedCancelDlgBase::ProceedCancelDlgBase(const char* formName, int pageId,
                                           const DialogGeometry::DialogLayout* geometry, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, geometry, parent)
{
    setObjectName(QLatin1String(formName));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pBackgroundFrame->setFont(QFont(QStringLiteral("Helvetica Neue")));

    PixmapLabel = new QLabel(m_pBackgroundFrame);
    PixmapLabel->setObjectName(QStringLiteral("PixmapLabel"));
    PixmapLabel->setAttribute(Qt::WA_TranslucentBackground);

    const QColor white(255, 255, 255), buttonDisabled(106, 104, 100);
    for (QPushButton** button : {&CancelButton, &ProceedButton}) {
        *button = new QPushButton(m_pBackgroundFrame);
        (*button)->setFont(QFont(QStringLiteral("Roboto"), 10));
        MakeAnswerButton(*button);
        SetColours(*button, QPalette::ButtonText, white, &buttonDisabled);
        // Cancel accepts as well: the buttons differ afterwards in their checked state, which
        // Proceeded reads.
        connect(*button, &QPushButton::clicked, this, &QDialog::accept);
    }
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    ProceedButton->setObjectName(QStringLiteral("ProceedButton"));

    label = new QLabel(m_pBackgroundFrame);
    label->setObjectName(QStringLiteral("label"));
    QFont font(QStringLiteral("Roboto"), 10);
    font.setWeight(QFont::Normal);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    // Widgets made later are stacked above their earlier siblings, so the title label is brought
    // to the front again.
    m_pTitleLabel->raise();
}

// Needs both conditions: a dialog that was rejected gives false even if ProceedButton is checked,
// and an accepted one gives false when Cancel was the button pressed.
bool ProceedCancelDlgBase::Proceeded(int execResult) const
{
    return execResult == QDialog::Accepted && ProceedButton->isChecked();
}

void ProceedCancelDlgBase::ApplyThemeToForm()
{
    const int grey = MessageGrey();
    // The null pointer keeps a disabled colour set earlier: in RawRecoveryMessage the message
    // turns black or white with the theme, while its disabled grey of 128 stays.
    SetColours(label, QPalette::WindowText, QColor(grey, grey, grey), nullptr);
    ProceedButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    CancelButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    SetThemePicture(PixmapLabel, QStringLiteral("img_Information.png"));
}

// ---- RawRecoveryMessage -------------------------------------------------------------

RawRecoveryMessage::RawRecoveryMessage(int pageId, QWidget* parent)
    : ProceedCancelDlgBase("RawRecoveryMessageDlg", pageId, &DialogGeometry::kRawRecoveryMessage, parent)
{
    SetKeyButtons({CancelButton}, {ProceedButton, CancelButton});
    const QColor disabledText(128, 128, 128);
    SetColours(label, QPalette::WindowText, QColor(255, 255, 255), &disabledText);
    m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto")));
    // Called here and not in the base constructor, where a virtual call would not reach this
    // class's override.
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    ApplyThemeToForm();
    SetTitle(tr("Confirm Physical Disk Scan"));
    SetupTitleBar();
    const QString header = DialogTheme::BackgroundSheet(m_nPageId);
    m_pBackgroundFrame->setStyleSheet(header);
    m_pTitleLabel->setStyleSheet(header);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        // Centred on the primary screen, then raised by 25 pixels. On a 1920 x 1080 screen a 500 x
        // 200 dialog goes to x = 710 and y = 440 - 25 = 415. The dialog's size enters the sum, so
        // a later resize would leave it off centre.
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2 - 25);
    }
    FinishFrame();
}

void RawRecoveryMessage::RetranslateUi()
{
    ProceedButton->setText(tr("Proceed"));
    CancelButton->setText(tr("Cancel"));
    label->setText(tr("<html><head/><body><p>In this case, selected physical disk will be scanned using the file "
                      "signatures.</p><p>Scan results will show file names as a combination of alphanumeric "
                      "characters in place of original names.</p><p>This option is useful when no other "
                      "recovery option is successful. It is highly recommended to scan ‘Connected "
                      "Drives’ before scanning a physical disk.</p></body></html>"));
    // The base puts the title text back after this.
    SetTitle(tr("Confirm Physical Disk Scan"));
}

// ---- FullVersionDlg ------------------------------------------------------------------

FullVersionDlg::FullVersionDlg(int pageId, QWidget* parent)
    : ProceedCancelDlgBase("QFullVersionDialog", pageId, &DialogGeometry::kFullVersionDlg, parent)
{
    // Must exist before RetranslateUi and the style sheet call below, which use it unchecked.
    MessageCheck = new QCheckBox(m_pBackgroundFrame);
    MessageCheck->setObjectName(QStringLiteral("MessageCheck"));
    MessageCheck->setFont(QFont(QStringLiteral("Roboto"), 10));
    SetKeyButtons({CancelButton}, {ProceedButton, CancelButton});
    PixmapLabel->setAlignment(Qt::AlignCenter);
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    ApplyThemeToForm();
    SetTitle(tr("Preview"));
    SetupTitleBar();
    // Under the vibrant theme the dialog wears the background of the scan result page whichever
    // page opened it; the other themes use the page given.
    const QString header =
        DialogTheme::BackgroundSheet(gApp.nThemeCode == kVibrant ? kScanResultPageId : m_nPageId);
    m_pBackgroundFrame->setStyleSheet(header);
    m_pTitleLabel->setStyleSheet(header);
    MessageCheck->setStyleSheet(CheckBoxSheet());
    FinishFrame();
}

QString FullVersionDlg::CheckBoxSheet()
{
    // Six significant digits without trailing zeros: a scale factor of 1.25 gives "20", one of 1.1
    // gives "17.6".
    const QString n = QString::number(double(16.0f * gApp.fScaleFactor), 'g', 6);
    QString sheet = QStringLiteral("QCheckBox::indicator { width: ") + n + QStringLiteral("px; height:") + n +
                    QStringLiteral("px;}");
    QString folder, colour = QStringLiteral("#FFFFFF");
    switch (gApp.nThemeCode) {
    case kVibrant: folder = QStringLiteral("Rainbow"); break;
    case kDark: folder = QStringLiteral("Dark"); break;
    case kLight:
        folder = QStringLiteral("Light");
        colour = QStringLiteral("#000000");
        break;
    // Without a known theme there is no picture folder, so the sheet holds the indicator's size
    // alone.
    default: return sheet;
    }
    // arg() works on this literal before it is appended, so the size rule already in `sheet` is
    // not searched for place markers. %2 stands twice and both are replaced by the folder.
    sheet += QStringLiteral("QCheckBox{background-color: transparent; border: 0px;spacing: 10px;color:%1;}"
                            "QCheckBox::indicator:checked {image: url(:/images/Res/%2/img_Select.png);}"
                            "QCheckBox::indicator:unchecked {image: url(:/images/Res/%2/img_Unselect.png);}")
                 .arg(colour, folder);
    return sheet;
}

void FullVersionDlg::RetranslateUi()
{
    CancelButton->setText(tr("Cancel"));
    ProceedButton->setText(tr("Proceed"));
    MessageCheck->setText(tr("Do not show this message again"));
    label->setText(tr("<html><head/><body><p>Generating preview of files with size more than 25 MB will take "
                      "some time.</p><p>Click 'Proceed' to preview file.</p></body></html>"));
}

#include "moc_ProceedCancelDlgs.cpp"
