/*
 * Builds the frameless modal prompt for a removable volume and reports the user's answer. The
 * constructor makes the child widgets, then applies texts, button looks, palette and geometry, and
 * adds the title bar last. The looks and colours follow gApp.nThemeCode; a code other than 1, 2 or
 * 3 leaves the themed sheets and colours unset. An answer takes one of two routes, OnStartScan or
 * OnShowDrives; both set gApp.bRemovablePromptAnswered before they emit their signal and end the
 * dialog. SetDrive fills in the volume's text separately, and a language change repeats the texts
 * and the geometry.
 */
#include "recovery/ui/home/RemovableRecoveryDlg.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/HomeLooks.h"
#include "recovery/ui/home/HomeTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

using namespace HomeLooks;

namespace {

// Gives the picture folder under :/images/Res for the theme, or null for an unknown code;
// SetButtonStyle returns on null and leaves its widgets unstyled. The title bar pictures use
// another folder name for theme 3, so CreateTitleBar does its own mapping.
const char* ThemeFolder()
{
    switch (gApp.nThemeCode) {
    case 3: return "Rainbow";
    case 2: return "Dark";
    case 1: return "Light";
    default: return nullptr;
    }
}

} // namespace

// The order of the calls matters: the text, style and palette methods dereference the widgets made
// above them, and the centring needs the size that ApplyLanguageGeometry fixes.
QRemovableRecovery::QRemovableRecovery(int pageId, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RemovableDlg"));
    setWindowModality(Qt::ApplicationModal);
    m_pBackgroundFrame = new QFrame(this);
    m_pBackgroundFrame->setObjectName(QStringLiteral("m_pBackgroundFrame"));
    m_pBackgroundFrame->setFrameShape(QFrame::NoFrame);
    DriveNameLabel = new QLabel(this);
    DriveNameLabel->setObjectName(QStringLiteral("DriveNameLabel"));
    DriveNameLabel->setFont(Roboto(18));
    DriveNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DriveNameLabel->setWordWrap(true);
    // Needed for the markup that SetDrive writes; it also means that plain text put here must be
    // escaped first.
    DriveNameLabel->setTextFormat(Qt::RichText);
    PixmapLabel = new QLabel(this);
    PixmapLabel->setObjectName(QStringLiteral("PixmapLabel"));
    PixmapLabel->setScaledContents(true);
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFont(Roboto(11));
    label_2->setWordWrap(true);
    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setFont(Roboto(10));
    label_3->setWordWrap(true);
    m_pStartScanButton = new QPushButton(this);
    m_pStartScanButton->setObjectName(QStringLiteral("m_pStartScanButton"));
    m_pStartScanButton->setFont(Roboto(10));
    m_pStartScanButton->setCursor(Qt::PointingHandCursor);
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));

    m_pViewAllButton = new QPushButton(this);
    m_pViewAllButton->setObjectName(QStringLiteral("ViewAllDrivesLink"));
    QFont link = Roboto(10);
    link.setUnderline(true);
    m_pViewAllButton->setFont(link);
    m_pViewAllButton->setCursor(Qt::PointingHandCursor);
    m_pViewAllButton->setMouseTracking(true);
    m_pViewAllButton->setFocusPolicy(Qt::StrongFocus);
    m_pViewAllButton->setAcceptDrops(false);
    m_pViewAllButton->setAutoFillBackground(false);
    // The default button answers Return, so an unaimed Return shows the drive list rather than
    // starting a scan.
    m_pViewAllButton->setDefault(true);
    // The title text does not exist yet; RetranslateUi skips it, and CreateTitleBar sets it when
    // it makes the label.
    RetranslateUi();
    SetButtonStyle();
    connect(m_pViewAllButton, &QPushButton::clicked, this, &QRemovableRecovery::OnShowDrives);
    SetTextPalette();
    ApplyLanguageGeometry();

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(tr("Veltran Zudev Ororudod"));
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect desk = screen->geometry();
        // Centred on the primary screen, then raised by 25 pixels. A 600 x 300 dialog on a 1920 x
        // 1080 screen goes to x = (1920 - 600) / 2 = 660 and y = (1080 - 300) / 2 - 25 = 365.
        move((desk.width() - width()) / 2, (desk.height() - height()) / 2 - 25);
    }
    CreateTitleBar();
    QString face;
    switch (gApp.nThemeCode) {
    case 3: face = QStringLiteral("#4D859B"); break;
    case 2: face = QStringLiteral("#3A3A3A"); break;
    case 1: face = QStringLiteral("#F6F7F9"); break;
    default: break;
    }
    // An unknown theme leaves the face empty, and frame and title bar then get no sheet of their
    // own.
    if (!face.isEmpty()) {
        // Both gradient stops take the same %1, so one arg() fills both and the result is a flat
        // colour.
        const QString sheet =
            QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 %1, stop:1 %1);").arg(face);
        m_pBackgroundFrame->setStyleSheet(sheet);
        m_pTitleLabel->setStyleSheet(sheet);
    }
    connect(m_pStartScanButton, &QPushButton::clicked, this, &QRemovableRecovery::OnStartScan);
    // Lets what lies behind the window show at the rounded corners set by the sheet below; without
    // it the corners would be painted square.
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(PageTheme::GetPageBorderStyle(pageId, false)
                  + QStringLiteral("border-top-left-radius: 10px;border-top-right-radius: 10px;"
                                   "border-bottom-left-radius: 10px;border-bottom-right-radius: 10px;"));
}

// Runs in the constructor and again from changeEvent, so a text that must follow the interface
// language belongs here. The drive text is left alone, since it comes from SetDrive.
void QRemovableRecovery::RetranslateUi()
{
    setWindowTitle(QString());
    label_2->setText(tr("Click 'Scan Now' to recover photo, audio & video files from removable media."));
    label_3->setText(tr("Media Type : Removable"));
    m_pStartScanButton->setText(tr("Scan Now"));
    m_pViewAllButton->setText(tr("View all drive list"));
    if (m_pTitleText)
        m_pTitleText->setText(tr("Recover Photo, Audio & Video"));
}

// Lays out the title strip inside m_pTitleLabel: the caption in the middle and the close button at
// the right. Must run once, after m_pTitleLabel exists, since it installs a layout on that label.
void QRemovableRecovery::CreateTitleBar()
{
    auto* holder = new QLabel(m_pTitleLabel);
    holder->setFixedSize(Sc(45), Sc(30));
    holder->setAttribute(Qt::WA_TranslucentBackground);
    auto* holderGrid = new QGridLayout(holder);
    holderGrid->setContentsMargins(0, 0, 0, 0);
    holderGrid->setSpacing(0);
    m_pCloseButton = new CloseTitleButton(holder);
    m_pCloseButton->setObjectName(QStringLiteral("CloseButton"));
    m_pCloseButton->setFixedSize(Sc(45), Sc(21));
    holderGrid->addWidget(m_pCloseButton, 0, 1, Qt::AlignCenter);
    const char* bar = gApp.nThemeCode == 3 ? "Vibrant" : gApp.nThemeCode == 2 ? "Dark" : gApp.nThemeCode == 1 ? "Light" : nullptr;
    if (bar)
        m_pCloseButton->setStyleSheet(
            QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 0px;}"
                           "QPushButton{border-image: url(:/images/TitleBar/%1/img_Close.png)}"
                           "QPushButton:hover { border-image: url(:/images/TitleBar/%1/img_CloseHover.png)}"
                           "QPushButton:pressed { border-image: url(:/images/TitleBar/%1/img_ClosePressed.png);}")
                .arg(QLatin1String(bar)));
    // Closing counts as the answer "show the drives", so the prompt flag is set and ShowAllDrives
    // is emitted on this path too.
    connect(m_pCloseButton, &QPushButton::clicked, this, &QRemovableRecovery::OnShowDrives);

    m_pTitleText = new QLabel(m_pTitleLabel);
    m_pTitleText->setFixedHeight(Sc(30));
    m_pTitleText->setAlignment(Qt::AlignCenter);
    m_pTitleText->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleText->setText(tr("Recover Photo, Audio & Video"));
    m_pTitleText->setFont(Roboto(10));
    SetTitlePalette();

    m_pTitleLabel->setScaledContents(true);
    auto* grid = new QGridLayout(m_pTitleLabel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // An empty column as wide as the button holder (45) plus the right margin (6) in column 5.
    // With columns 1 and 3 stretching equally, both sides weigh the same and the caption stays
    // centred in the window, not just in the space left of the button.
    grid->setColumnMinimumWidth(0, Sc(6 + 45));
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_pTitleText, 0, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(holder, 0, 4);
    grid->setColumnMinimumWidth(5, Sc(6));
}

// Replaces the whole text with a small HTML page. The three values are escaped because the label
// is in rich text mode: a volume named "<b>A" would otherwise be read as a tag and its name partly
// lost. Size and file system are joined as "14.9 GB, FAT32".
void QRemovableRecovery::SetDrive(const QString& label, const QString& sizeText, const QString& fileSystem)
{
    DriveNameLabel->setText(
        QStringLiteral("<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                       "p, li { white-space: pre-wrap; }\n</style></head><body style=\" font-family:'Roboto';"
                       " font-size:16pt; font-weight:400; font-style:normal;\">\n")
        + label.toHtmlEscaped() + QStringLiteral("</span></p>\n")
        + QStringLiteral("<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
                         " -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:11pt;\">")
        + sizeText.toHtmlEscaped() + QStringLiteral(", ") + fileSystem.toHtmlEscaped()
        + QStringLiteral("</span></p></body></html>"));
}

// Colours the three text labels. An unknown theme leaves the colour invalid, and the labels then
// keep the palette they had.
void QRemovableRecovery::SetTextPalette()
{
    QColor colour;
    switch (gApp.nThemeCode) {
    case 3: colour = QColor(231, 241, 244); break;
    case 2: colour = QColor(255, 255, 255); break;
    case 1: colour = QColor(0, 0, 0); break;
    default: break;
    }
    for (QLabel* label : {DriveNameLabel, label_3, label_2}) {
        if (colour.isValid())
            SetRgb(label, colour);
        // Set whatever the theme is, so that the background frame shows through the labels.
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    PixmapLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
}

void QRemovableRecovery::SetTitlePalette()
{
    // The method is public and the title text comes late in the constructor, so an early call must
    // find nothing to do.
    if (!m_pTitleText)
        return;
    if (gApp.nThemeCode == 3 || gApp.nThemeCode == 2)
        SetRgb(m_pTitleText, QColor(255, 255, 255));
    else if (gApp.nThemeCode == 1)
        SetRgb(m_pTitleText, QColor(60, 60, 60));
}

// Styles the link, the scan button and the drive picture for the theme. It can be called again
// after a theme change, as it replaces the sheets and the picture whole.
void QRemovableRecovery::SetButtonStyle()
{
    const char* folder = ThemeFolder();
    if (!folder)
        return;
    const QString link = gApp.nThemeCode == 3 ? QStringLiteral("#00D7FF")
                       : gApp.nThemeCode == 2 ? QStringLiteral("#67C2FF") : QStringLiteral("#026FF3");
    m_pViewAllButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:%1;border-radius: 0px;}"
                       "QPushButton:pressed{border:none;}").arg(link));
    const QString text = gApp.nThemeCode == 1 ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
    // The two-string arg() fills %1 (folder) and %2 (text colour) in one pass, wherever they
    // occur. Hover, pressed and checked share one picture.
    m_pStartScanButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:%2;border-radius: 0px;}"
                       "QPushButton{border-image: url(:/images/Res/%1/img_ActiveButton.png);color:%2}"
                       "QPushButton:hover { border-image: url(:/images/Res/%1/img_ActiveButtonHover.png);color:%2}"
                       "QPushButton:pressed { border-image: url(:/images/Res/%1/img_ActiveButtonHover.png);color:%2}"
                       "QPushButton:checked { border-image: url(:/images/Res/%1/img_ActiveButtonHover.png);color:%2}")
            .arg(QLatin1String(folder), text));
    PixmapLabel->setPixmap(QPixmap(QStringLiteral(":/images/Res/%1/img_ExternalDrive.png").arg(QLatin1String(folder))));
}

// Places the widgets by fixed coordinates, scaled through Sc, with no layout to adjust them. A new
// text that needs more room must get it here.
void QRemovableRecovery::ApplyLanguageGeometry()
{
    setFixedSize(Sc(581), Sc(342));
    auto place = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(Sc(x), Sc(y), Sc(width), Sc(height));
    };
    place(m_pBackgroundFrame, 0, 0, 581, 342);
    place(m_pTitleLabel, 0, 0, 581, 30);
    place(DriveNameLabel, 119, 50, 441, 90);
    place(PixmapLabel, 30, 50, 81, 81);
    place(label_3, 119, 140, 441, 31);
    place(label_2, 119, 170, 441, 80);
    // The French button is wider but keeps its right edge: 426 + 135 = 561 and 430 + 131 = 561,
    // which leaves 20 of the 581 units as margin. Change x and width together.
    if (gApp.bLangFR)
        place(m_pStartScanButton, 426, 290, 135, 28);
    else
        place(m_pStartScanButton, 430, 290, 131, 28);
    place(m_pViewAllButton, 30, 294, HomeTables::ViewAllLinkWidth(), 25);
}

// The flag is set before the signal, so a directly connected slot already sees the prompt as
// answered. The dialog ends after the emit.
void QRemovableRecovery::OnStartScan()
{
    gApp.bRemovablePromptAnswered = 1;
    emit StartRecovery();
    done(QDialog::Accepted);
}

// Shared by the link, the close button and Escape. close() makes an exec() return Rejected, so the
// caller can tell this from Scan Now.
void QRemovableRecovery::OnShowDrives()
{
    gApp.bRemovablePromptAnswered = 1;
    emit ShowAllDrives();
    close();
}

void QRemovableRecovery::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Keeps the distance from the window's corner to the pointer. With the window at (250,
        // 180) and a press at (300, 200) it is (50, 20); a move to (320, 210) then puts the corner
        // at (270, 190).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void QRemovableRecovery::mouseMoveEvent(QMouseEvent* event)
{
    // The held button is checked as well as the flag, so a release that did not arrive here cannot
    // leave the window stuck to the pointer.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void QRemovableRecovery::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void QRemovableRecovery::keyPressEvent(QKeyEvent* event)
{
    // Escape answers as Close does (the drive list shows); Return presses the
    // focused button, else the default one (View all drive list).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through the button so that OnShowDrives runs. QDialog's own Escape handling would
        // just reject, with neither the flag set nor a signal sent, hence the return before the
        // base call.
        m_pCloseButton->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QRemovableRecovery::changeEvent(QEvent* event)
{
    // The geometry follows the texts because the scan button's place and the link's width depend
    // on the language. The pointer test skips events that come before the button exists.
    if (event->type() == QEvent::LanguageChange && m_pStartScanButton) {
        RetranslateUi();
        ApplyLanguageGeometry();
    }
    QDialog::changeEvent(event);
}

#include "moc_RemovableRecoveryDlg.cpp"
