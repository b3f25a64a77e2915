#include "recovery/ui/home/CreateRecoveryDriveWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/HomeLooks.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace HomeLooks;

namespace {

QString FormText(const char* text)
{
    return QCoreApplication::translate("CreateRecoveryDriveWidget", text);
}

// Link width and follow-up text x by language, in the order they are tested.
struct LinkGeometry {
    int linkWidth, labelX;
};
LinkGeometry LinkGeometryForLanguage()
{
    if (gApp.bLangES) return {118, 106};
    if (gApp.bLangDE) return {80, 84};
    if (gApp.bLangJA) return {94, 84};
    if (gApp.bLangCN) return {112, 114};
    if (gApp.bLangBR || gApp.bLangHI) return {80, 84};
    if (gApp.bLangDU) return {64, 60};
    return {64, 70};
}

} // namespace

CreateRecoveryDriveWdgt::CreateRecoveryDriveWdgt(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("CreateRecoveryDriveWidget"));
    resize(1050, 553);
    setMinimumSize(1050, 553);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    frame = new QFrame(central);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(20, 20, 731, 521);
    frame->setMinimumSize(Sc(731), Sc(521));
    frame->setFrameShape(QFrame::NoFrame);
    Label1 = new QLabel(frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 0, Sc(711), Sc(91));
    Label1->setFont(Roboto(10));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label2 = new QLabel(frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(Roboto(10));
    LinkButton = new QPushButton(frame);
    LinkButton->setObjectName(QStringLiteral("LinkButton"));
    LinkButton->setFlat(true);
    setCentralWidget(central);
    RetranslateUi();
    BuildPage();
    setWindowFlags(Qt::FramelessWindowHint);
}

void CreateRecoveryDriveWdgt::RetranslateUi()
{
    setWindowTitle(QString());
    Label1->setText(FormText("Create a recovery drive to recover data from a non booting computer.") + QStringLiteral("\n\n")
                    + FormText("You need to connect an external USB storage to create the recovery drive."));
    Label2->setText(FormText("<html><head/><body><p>to Create Recovery Drive.</p></body></html>"));
    LinkButton->setText(FormText("Click here"));
}

void CreateRecoveryDriveWdgt::BuildPage()
{
    m_pTitleLabel = new QLabel;
    m_pTitleLabel->setFixedHeight(Sc(30));
    m_pTitleLabel->setText(tr("Recover Data From Non Booting PC"));
    m_pTitleLabel->setFont(Roboto(16));
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    SetTextPalette();
    for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
        w->setAttribute(Qt::WA_TranslucentBackground);

    QFont link = Roboto(10);
    link.setUnderline(true);
    LinkButton->setFont(link);
    LinkButton->setCursor(Qt::PointingHandCursor);
    LinkButton->setText(tr("Click here"));
    LinkButton->setFocusPolicy(Qt::StrongFocus); // the link is followed by the keyboard too
    ApplyLanguageGeometry();
    SetLinkButtonStyle();
    LinkButton->installEventFilter(this);
    connect(LinkButton, &QPushButton::clicked, this, &CreateRecoveryDriveWdgt::OpenLink);

    auto grid = [] {
        auto* g = new QGridLayout;
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
        return g;
    };
    QGridLayout* title = grid();
    title->addWidget(m_pTitleLabel, 0, 0);
    title->setColumnStretch(1, 1);
    QGridLayout* content = grid();
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(title, 1, 0);
    content->setRowMinimumHeight(2, Sc(30));
    content->addWidget(frame, 3, 0);
    content->setRowMinimumHeight(4, Sc(60));
    content->setRowStretch(5, 1);
    const pageframe::Parts parts = pageframe::Frame(this, content, {}, {nullptr, false});
    m_pSpacerLabel = parts.spacer;
    m_pBackgroundLabel = parts.background;
}

void CreateRecoveryDriveWdgt::ApplyLanguageGeometry()
{
    const LinkGeometry g = LinkGeometryForLanguage();
    LinkButton->setGeometry(0, Sc(106), Sc(g.linkWidth), Sc(24));
    Label2->setGeometry(Sc(g.labelX), Sc(109), Sc(641), Sc(20));
}

void CreateRecoveryDriveWdgt::SetTextPalette()
{
    switch (gApp.nThemeCode) {
    case 3:
        SetRgb(m_pTitleLabel, QColor(255, 255, 255));
        SetRgb(Label1, QColor(231, 241, 244));
        SetRgb(Label2, QColor(231, 241, 244));
        break;
    case 2:
        SetRgb(m_pTitleLabel, QColor(255, 255, 255));
        SetRgb(Label1, QColor(255, 255, 255));
        SetRgb(Label2, QColor(255, 255, 255));
        break;
    case 1:
        SetRgb(m_pTitleLabel, QColor(19, 19, 19));
        SetRgb(Label1, QColor(0, 0, 0));
        SetRgb(Label2, QColor(0, 0, 0));
        break;
    default:
        break;
    }
}

void CreateRecoveryDriveWdgt::SetLinkButtonStyle()
{
    const char* colour = gApp.nThemeCode == 3 ? "#00D7FF" : gApp.nThemeCode == 2 ? "#67C2FF"
                       : gApp.nThemeCode == 1 ? "#026FF3" : nullptr;
    if (colour)
        LinkButton->setStyleSheet(
            QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:%1;border-radius: 0px;}"
                           "QPushButton:pressed{border:none;}").arg(QLatin1String(colour)));
}

void CreateRecoveryDriveWdgt::OnMousePressed()
{
    RaiseOpenPopups();
}

void CreateRecoveryDriveWdgt::OpenLink()
{
    // The recovery-drive tool exists only for another system; the program
    // neither hides nor ends, it says why nothing starts.
    ShowSmallMessage(2, QString(),
                     tr("The recovery drive tool is not available on this system. Create a bootable "
                        "medium with your distribution's tools and run this program from it."),
                     1, m_centre ? m_centre() : window()->geometry(), window());
}

bool CreateRecoveryDriveWdgt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LinkButton && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
            RaiseOpenPopups();
    }
    return false;
}

void CreateRecoveryDriveWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && LinkButton) {
        RetranslateUi();
        ApplyLanguageGeometry();
        m_pTitleLabel->setText(tr("Recover Data From Non Booting PC"));
        LinkButton->setText(tr("Click here"));
    }
    QMainWindow::changeEvent(event);
}

#include "moc_CreateRecoveryDriveWdgt.cpp"
