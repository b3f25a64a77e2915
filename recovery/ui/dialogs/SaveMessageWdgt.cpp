#include "recovery/ui/dialogs/SaveMessageWdgt.h"

#include "platform/gui/Screen.h"
#include "recovery/app/GlobalApp.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

QFont RobotoTen()
{
    return QFont(QStringLiteral("Roboto"), 10);
}

QLabel* MakeDescription(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFont(RobotoTen());
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

SaveMessageWdgt::SaveMessageWdgt(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, &DialogGeometry::kSaveMessageWdgt, parent)
{
    setObjectName(QStringLiteral("SaveMessageDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pBackgroundFrame->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    m_pTitleLabel->setFont(RobotoTen());
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);

    OkButton = new QPushButton(m_pBackgroundFrame);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setFont(RobotoTen());
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    PixmapLabel = new QLabel(m_pBackgroundFrame);
    PixmapLabel->setObjectName(QStringLiteral("PixmapLabel"));
    PixmapLabel->setAlignment(Qt::AlignCenter);
    PixmapLabel->setAttribute(Qt::WA_TranslucentBackground);
    frame = new QFrame(m_pBackgroundFrame);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setAttribute(Qt::WA_TranslucentBackground);
    DataRecoveryDescLabel = MakeDescription(frame, "DataRecoveryDescLabel");
    HashDescLabel = MakeDescription(frame, "HashDescLabel");
    RecoverDataClickButton = new QPushButton(frame);
    RecoverDataClickButton->setObjectName(QStringLiteral("RecoverDataClickButton"));
    HashClickButton = new QPushButton(frame);
    HashClickButton->setObjectName(QStringLiteral("HashClickButton"));
    // OK has the focus and takes Return and Escape; the links are reached by Tab.
    SetKeyButtons({OkButton}, {OkButton, RecoverDataClickButton, HashClickButton});
    OkButton->setDefault(true);
    OkButton->setFocus();
    m_pTitleLabel->raise();

    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    OkButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    SetThemePicture(PixmapLabel, QStringLiteral("img_Information.png"));
    m_strTitle = tr("Save");
    SetupTitleBar();
    LayoutMessageFrame();

    // The middle of the whole screen, a little above; callers usually centre
    // it on the main window afterwards.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2 - 25);
    }
    SetTextPalette();
    SetLinkButtons();
    ConnectSignals();
    FinishFrame();
}

void SaveMessageWdgt::RetranslateUi()
{
    OkButton->setText(tr("OK"));
    DataRecoveryDescLabel->setText(
        tr("<html><head/><body><p>Data saved successfully at the selected destination.</p></body></html>"));
    HashDescLabel->clear();
    RecoverDataClickButton->setText(tr("View Data"));
    HashClickButton->setText(tr("View Hash"));
    m_strTitle = tr("Save");
}

void SaveMessageWdgt::LayoutMessageFrame()
{
    auto* buttons = new QGridLayout;
    buttons->addWidget(RecoverDataClickButton, 0, 0);
    buttons->addWidget(HashClickButton, 0, 1);
    buttons->setColumnStretch(2, 1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    auto* grid = new QGridLayout(frame);
    grid->setRowStretch(0, 1);
    grid->addWidget(DataRecoveryDescLabel, 1, 0);
    grid->addWidget(HashDescLabel, 2, 0);
    grid->addLayout(buttons, 3, 0);
    grid->setRowStretch(4, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const QString background = DialogTheme::BackgroundSheet(m_nPageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    PixmapLabel->setScaledContents(true);
}

void SaveMessageWdgt::SetTextPalette()
{
    const int grey = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : 0;
    for (QLabel* label : {PixmapLabel, DataRecoveryDescLabel, HashDescLabel}) {
        QPalette palette = label->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
        label->setPalette(palette);
    }
    // The face's sheet must not give the lines a frame (their 36 pixels are
    // all text); a sheet of their own then has to carry the colour too.
    const QString sheet = QStringLiteral("QLabel{background: transparent; border: 0px; color: rgb(%1, %1, %1);}")
                              .arg(grey);
    DataRecoveryDescLabel->setStyleSheet(sheet);
    HashDescLabel->setStyleSheet(sheet);
}

void SaveMessageWdgt::SetLinkButtons()
{
    const char* colour = nullptr;
    switch (gApp.nThemeCode) {
    case 3: colour = "#00D7FF"; break;
    case 2: colour = "#67C2FF"; break;
    case 1: colour = "#026FF3"; break;
    default: break;
    }
    QFont font = RobotoTen();
    font.setUnderline(true);
    for (QPushButton* link : {RecoverDataClickButton, HashClickButton}) {
        link->setFont(font);
        link->setCursor(Qt::PointingHandCursor);
        link->setFlat(true);
        link->setStyleSheet(colour ? QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:%1;"
                                                    "border-radius: 0px;}QPushButton:pressed{border:none;}")
                                         .arg(QLatin1String(colour))
                                   : QString());
    }
}

void SaveMessageWdgt::ConnectSignals()
{
    connect(RecoverDataClickButton, &QPushButton::clicked, this, &SaveMessageWdgt::OnRecoverDataBtnClicked,
            Qt::UniqueConnection);
    connect(HashClickButton, &QPushButton::clicked, this, &SaveMessageWdgt::OnHashBtnClicked, Qt::UniqueConnection);
}

void SaveMessageWdgt::OnRecoverDataBtnClicked()
{
    platform::OpenLocalFolder(m_strDataPath); // a failing open is ignored
}

void SaveMessageWdgt::OnHashBtnClicked()
{
    const QFileInfo info(m_strHashPath);
    if (!m_strHashPath.isEmpty() && info.isFile())
        m_strHashPath = info.absolutePath();
    platform::OpenLocalFolder(m_strHashPath);
}

#include "moc_SaveMessageWdgt.cpp"
