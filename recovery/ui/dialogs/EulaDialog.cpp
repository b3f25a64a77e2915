#include "recovery/ui/dialogs/EulaDialog.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ViewerGeometry.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCodec>
#include <QTextEdit>

EulaDialog::EulaDialog(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, &DialogGeometry::kEulaDialog, parent)
{
    setObjectName(QStringLiteral("EulaDlg"));
    setWindowIcon(QIcon(QStringLiteral(":/images/img_AboutLogo.png")));
    SetFormPalette(this, QColor(245, 245, 245, 254));
    setAutoFillBackground(true);
    m_pBackgroundFrame->setFrameShape(QFrame::Box);
    m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
    m_pTitleLabel->setFrameShape(QFrame::NoFrame);

    CentralFrame = new QFrame(m_pBackgroundFrame);
    CentralFrame->setObjectName(QStringLiteral("CentralFrame"));
    CentralFrame->setFrameShape(QFrame::StyledPanel);
    CentralFrame->setFrameShadow(QFrame::Raised);
    textEdit = new QTextEdit(CentralFrame);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setFont(QFont(QStringLiteral("Roboto"), 10));
    textEdit->setFrameShape(QFrame::StyledPanel);
    textEdit->setFrameShadow(QFrame::Sunken);
    textEdit->setReadOnly(true);
    textEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    CloseButton = new QPushButton(CentralFrame);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setFont(QFont(QStringLiteral("Roboto"), 10));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    SetKeyButtons({CloseButton}, {CloseButton});
    RetranslateUi();

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ApplyLanguageGeometry();
    CloseButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    ApplyTextStyle();
    m_strTitle = tr("License Agreement");
    SetupTitleBar();
    const QString background = DialogTheme::BackgroundSheet(m_nPageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    m_pTitleLabel->raise();
    FinishFrame();
}

void EulaDialog::ApplyTextStyle()
{
    const int grey = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : gApp.nThemeCode == 1 ? 80 : 0;
    QPalette palette = m_pTitleLabel->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    m_pTitleLabel->setPalette(palette);
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    CentralFrame->setStyleSheet(QStringLiteral("border: 0px;"));
    switch (gApp.nThemeCode) {
    case 1:
        textEdit->setStyleSheet(QStringLiteral("QTextEdit{background-color: transparent; border: 0px;color:#000000}"));
        break;
    case 2:
    case 3:
        textEdit->setStyleSheet(QStringLiteral("QTextEdit{background-color: transparent; border: 0px;color:#FFFFFF}"));
        break;
    default: textEdit->setStyleSheet(QString()); break;
    }
    if (gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3) {
        const QString bars = PageTheme::GetPageScrollBarStyle(m_nPageId);
        textEdit->verticalScrollBar()->setStyleSheet(bars);
        textEdit->horizontalScrollBar()->setStyleSheet(bars);
    }
}

void EulaDialog::RetranslateUi()
{
    CloseButton->setText(tr("Close"));
    m_strTitle = tr("License Agreement");
    textEdit->setAccessibleName(m_strTitle);
}

bool EulaDialog::IsPointInTitleBar(const QWidget* widget, const QPoint& point)
{
    return QRect(0, 0, ScaledPixels(widget->width()), ScaledPixels(30)).contains(point);
}

// The base starts a drag for a left press anywhere on the dialog; a press
// outside the title strip is handed on as one outside the dialog, so that it
// ends any drag and starts none.
void EulaDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !IsPointInTitleBar(this, event->pos())) {
        QMouseEvent outside(event->type(), QPointF(-1, -1), event->windowPos(), event->screenPos(), event->button(),
                            event->buttons(), event->modifiers(), event->source());
        FramelessDialog::mousePressEvent(&outside);
        event->setAccepted(outside.isAccepted());
        return;
    }
    FramelessDialog::mousePressEvent(event);
}

QString EulaDialog::AgreementFileName()
{
    return QStringLiteral("RL_Eula_%1.dat").arg(InterfaceLanguageCode());
}

QString EulaDialog::AgreementFilePath()
{
    const QString folder = gApp.strAppDir.isEmpty() ? QCoreApplication::applicationDirPath() : gApp.strAppDir;
    // A language without an agreement text of its own gets the English one.
    const QString path = QDir(folder).filePath(AgreementFileName());
    const QString english = QDir(folder).filePath(QStringLiteral("RL_Eula_EN.dat"));
    return !QFileInfo(path).isFile() && QFileInfo(english).isFile() ? english : path;
}

bool EulaDialog::LoadAgreement(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    // Only a regular file: opening a named pipe would wait for a writer.
    bool ok = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && file.size() <= kMaxAgreementBytes;
    if (ok) {
        // Read one byte past the limit: a file that grows or lies about its
        // size is refused as well.
        bytes = file.read(kMaxAgreementBytes + 1);
        ok = file.error() == QFileDevice::NoError && bytes.size() <= kMaxAgreementBytes;
    }
    if (!ok) {
        textEdit->setPlainText(tr("The license agreement %1 is missing or cannot be read.")
                                   .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    QString text = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"))->toUnicode(bytes);
    if (text.startsWith(QChar(0xFEFF))) // the byte-order mark is not part of the text
        text.remove(0, 1);
    if (Qt::mightBeRichText(text))
        textEdit->setHtml(text);
    else
        textEdit->setPlainText(text);
    return true;
}

#include "moc_EulaDialog.cpp"
