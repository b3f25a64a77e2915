#include "recovery/ui/casewizard/ForensicCasePopUpDlg.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

using namespace imagingui;

namespace {

QString ForensicPicture(const char* name)
{
    return Themed("Forensic", QLatin1String(name));
}

} // namespace

ForensicCasePopUpDlg::ForensicCasePopUpDlg(int pageId, QWidget* parent) : QDialog(parent), m_nPageId(pageId)
{
    setObjectName(QStringLiteral("ForensicCasePopUpDlg"));
    setWindowModality(Qt::ApplicationModal);
    QPalette palette = this->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(g, QPalette::Base, QColor(254, 254, 254, 254));
        palette.setColor(g, QPalette::Window, QColor(254, 254, 254, 254));
    }
    setPalette(palette);
    m_pBackgroundFrame = new QFrame(this);
    m_pBackgroundFrame->setObjectName(QStringLiteral("m_pBackgroundFrame"));
    m_pBackgroundFrame->setFrameShape(QFrame::NoFrame);
    m_pMainImageLabel = new QLabel(this);
    m_pMainImageLabel->setObjectName(QStringLiteral("MainImageLabel"));
    m_pMainImageLabel->setScaledContents(true);
    m_pMainImageLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
    m_pTitleLabel->setScaledContents(true);
    m_pMainDescLabel = new QLabel(this);
    m_pMainDescLabel->setObjectName(QStringLiteral("MainDescLabel"));
    m_pMainDescLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainDescLabel->setWordWrap(true);
    m_pMainDescLabel->setFont(Roboto(9));
    m_pHeadingLabel = new QLabel(this);
    m_pHeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    m_pHeadingLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pHeadingLabel->setFont(Roboto(20));
    m_pLoadCaseButton = new QPushButton(this);
    m_pLoadCaseButton->setObjectName(QStringLiteral("LoadCaseButton"));
    m_pCreateCaseButton = new QPushButton(this);
    m_pCreateCaseButton->setObjectName(QStringLiteral("CreateCaseButton"));
    m_pCloseButton = new QPushButton(this);
    m_pCloseButton->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton* b : {m_pLoadCaseButton, m_pCreateCaseButton, m_pCloseButton}) {
        b->setFont(Roboto(11));
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(m_pCloseButton, &QPushButton::clicked, this, &QDialog::accept);

    m_pTitleTextLabel = new QLabel(m_pTitleLabel);
    m_pTitleTextLabel->setFixedHeight(30);
    m_pTitleTextLabel->setAlignment(Qt::AlignCenter);
    m_pTitleTextLabel->setFont(Roboto(10));
    m_pTitleTextLabel->setAttribute(Qt::WA_TranslucentBackground);
    auto* titleGrid = new QGridLayout(m_pTitleLabel);
    titleGrid->setContentsMargins(0, 0, 0, 0);
    titleGrid->setSpacing(0);
    titleGrid->addWidget(m_pTitleTextLabel, 0, 1);
    titleGrid->setColumnStretch(0, 1);
    titleGrid->setColumnStretch(2, 1);

    ApplyLanguageGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ApplyTheme();
    Retranslate();
    ApplyLanguageGeometry();
    // The middle of the desktop; the opener centres it on its window.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->virtualGeometry();
        move((desk.width() - width()) / 2, (desk.height() - height()) / 2 - 25);
    }
    connect(m_pCreateCaseButton, &QPushButton::clicked, this, &ForensicCasePopUpDlg::OnCreateCaseClicked);
    connect(m_pLoadCaseButton, &QPushButton::clicked, this, &ForensicCasePopUpDlg::OnLoadCaseClicked);
    for (QLabel* l : {m_pHeadingLabel, m_pMainDescLabel, m_pMainImageLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    auto* effect = new QGraphicsOpacityEffect(m_pMainDescLabel);
    effect->setOpacity(0.7);
    m_pMainDescLabel->setGraphicsEffect(effect);
}

ForensicCasePopUpDlg::~ForensicCasePopUpDlg() = default;

void ForensicCasePopUpDlg::ApplyTheme()
{
    const QString folder = ThemeFolder();
    if (!folder.isEmpty()) {
        const bool light = gApp.nThemeCode == 1;
        const QString buttons =
            QStringLiteral("QPushButton{background-color: transparent;border: 0px;border-radius: 0px;color: #FFFFFF;"
                           "border-image: url(:/images/Forensic/%1/img_ForensicCase.png);}"
                           "QPushButton:hover, QPushButton:pressed, QPushButton:checked{color: %2;"
                           "border-image: url(:/images/Forensic/%1/img_ForensicCaseHover.png);}")
                .arg(folder, light ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"));
        m_pCreateCaseButton->setStyleSheet(buttons);
        m_pLoadCaseButton->setStyleSheet(buttons);
        m_pMainImageLabel->setPixmap(QPixmap(ForensicPicture("img_ForenicPopUpBackground.png")));
        m_pCloseButton->setStyleSheet(
            QStringLiteral("QPushButton{background-color: transparent;border: 0px;border-radius: 0px;color: %2;"
                           "border-image: url(:/images/Forensic/%1/img_PopUpClose.png);}"
                           "QPushButton:hover, QPushButton:pressed, QPushButton:checked"
                           "{border-image: url(:/images/Forensic/%1/img_PopUpCloseHover.png);}")
                .arg(folder, light ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000")));
        QString background;
        if (gApp.nThemeCode == 1)
            background =
                QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 #F6F7F9, stop:1 #F6F7F9);");
        else if (gApp.nThemeCode == 2)
            background =
                QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 #3A3A3A, stop:1 #3A3A3A);");
        else
            background = PageTheme::GetPageBackgroundStyle(m_nPageId);
        m_pBackgroundFrame->setStyleSheet(background);
        m_pTitleLabel->setStyleSheet(background);
        setStyleSheet(PageTheme::GetPageBorderStyle(m_nPageId, false)
                      + QStringLiteral("border-top-left-radius: 0px;border-top-right-radius: 0px;"
                                       "border-bottom-left-radius: 0px;border-bottom-right-radius: 0px;"));
    }
    const int grey = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : 0;
    SetTextGrey(m_pHeadingLabel, grey);
    SetTextGrey(m_pMainDescLabel, grey);
    SetTextGrey(m_pTitleTextLabel, grey == 255 ? 255 : gApp.nThemeCode == 1 ? 60 : 0);
}

void ForensicCasePopUpDlg::Retranslate()
{
    setWindowTitle(gApp.nProductCode == kProductDataRecovery    ? tr("Veltran Data Recovery")
                   : gApp.nProductCode == kProductZudevOrorudod ? tr("Veltran Zudev Ororudod")
                                                                : QString());
    m_pTitleTextLabel->setText(tr("Forensic - Create New Case"));
    const QString heading = gApp.strWindowTitles[0];
    m_pHeadingLabel->setText(heading.isEmpty() ? tr("Veltran Data Forensic") : heading);
    m_pMainDescLabel->setText(
        tr("To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case."));
    m_pCreateCaseButton->setText(tr("Create New Case"));
    m_pLoadCaseButton->setText(tr("Load Case"));
    m_pCloseButton->setAccessibleName(tr("Close"));
    m_pCloseButton->setToolTip(tr("Close"));
}

void ForensicCasePopUpDlg::ApplyLanguageGeometry()
{
    const double s = double(gApp.fScaleFactor);
    auto S = [s](int v) { return int(v * s); };
    const int extra = 2 * (S(95) - S(70));
    const int w = S(1050) + 60, h = S(690) + extra;
    setFixedSize(w, h);
    m_pBackgroundFrame->setGeometry(0, 0, w, h);
    m_pMainImageLabel->setGeometry(0, 0, w, h);
    m_pTitleLabel->setGeometry(0, 0, w, S(30));
    m_pHeadingLabel->setGeometry(S(40), S(317), S(351), S(41));
    m_pMainDescLabel->setGeometry(S(40), S(360), S(351), S(90));
    m_pCreateCaseButton->setGeometry(S(40), S(460), S(161), S(36));
    m_pLoadCaseButton->setGeometry(S(220), S(460), S(161), S(36));
    m_pCloseButton->setGeometry(S(1015) + 60, S(4), S(32), S(32));
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->hide();
    // A translated heading or button text wider than its place gets a
    // smaller font rather than being cut.
    for (QPushButton* b : {m_pCreateCaseButton, m_pLoadCaseButton}) {
        QFont f = Roboto(11);
        while (f.pointSize() > 7 && QFontMetrics(f).horizontalAdvance(b->text()) > b->width() - S(10))
            f.setPointSize(f.pointSize() - 1);
        b->setFont(f);
    }
}

void ForensicCasePopUpDlg::OnCreateCaseClicked()
{
    hide();
    emit CreateCaseChosen();
}

void ForensicCasePopUpDlg::OnLoadCaseClicked()
{
    hide();
    emit LoadCaseChosen();
}

void ForensicCasePopUpDlg::mousePressEvent(QMouseEvent*) {}
void ForensicCasePopUpDlg::mouseReleaseEvent(QMouseEvent*) {}
void ForensicCasePopUpDlg::mouseMoveEvent(QMouseEvent*) {}

// Escape closes as Close does; Return and Enter press the focused button
// (the buttons are no auto-default ones, so Qt's dialog would press none).
void ForensicCasePopUpDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        m_pCloseButton->click();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && isAncestorOf(focused) && focused->isVisible() && focused->isEnabled() && !event->isAutoRepeat())
            focused->click();
    }
    event->accept();
}

void ForensicCasePopUpDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pHeadingLabel) {
        Retranslate();
        ApplyLanguageGeometry();
    }
    QDialog::changeEvent(event);
}

#include "moc_ForensicCasePopUpDlg.cpp"
