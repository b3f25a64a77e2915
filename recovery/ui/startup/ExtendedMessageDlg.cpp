#include "recovery/ui/startup/ExtendedMessageDlg.h"

#include "recovery/app/GlobalApp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QAbstractTextDocumentLayout>
#include <QTextEdit>
#include <QTextFrame>
#include <QVBoxLayout>

void CenterWidgetInRect(QWidget* widget, const QRect& rect)
{
    if (!widget)
        return;
    widget->move(rect.left() + (rect.width() - widget->width()) / 2,
                 rect.top() + (rect.height() - widget->height()) / 2);
}

ExtendedMessageFrame::ExtendedMessageFrame(const char* formName, int pageId, int iconKind, QSize baseSize,
                                           QWidget* parent)
    : QDialog(parent), m_pageId(pageId), m_iconKind(iconKind)
{
    setObjectName(QLatin1String(formName));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    const float scale = gApp.fScaleFactor > 0.0f ? gApp.fScaleFactor : 1.0f;
    setFixedSize(int(baseSize.width() * scale), int(baseSize.height() * scale));

    // Light theme: light box with dark text; the others: dark box, light text.
    const bool light = gApp.nThemeCode == 1;
    const QString background = light ? QStringLiteral("#F6F7F9") : QStringLiteral("#2B303B");
    const QString text = light ? QStringLiteral("#1F2430") : QStringLiteral("#FFFFFF");
    setStyleSheet(QStringLiteral("QDialog#%1 { background: %2; border: 1px solid #8A8F99; }"
                                 "QLabel, QTextEdit { color: %3; background: transparent; border: none; }")
                      .arg(objectName(), background, text));

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("TitleLabel"));
    QFont titleFont(QStringLiteral("Roboto"));
    titleFont.setPointSize(11);
    titleFont.setWeight(QFont::Bold);
    m_titleLabel->setFont(titleFont);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("IconLabel"));
    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
    if (iconKind == kMessageIconQuestion)
        pixmap = QStyle::SP_MessageBoxQuestion;
    else if (iconKind == kMessageIconWarning)
        pixmap = QStyle::SP_MessageBoxWarning;
    const int iconSize = int(32 * scale);
    m_iconLabel->setPixmap(style()->standardIcon(pixmap).pixmap(iconSize, iconSize));
    m_iconLabel->setAlignment(Qt::AlignTop);

    textEdit = new QTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setReadOnly(true);
    textEdit->setFrameShape(QFrame::NoFrame);
    connect(textEdit->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { PlaceTextVertically(); });

    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* body = new QHBoxLayout;
    body->addWidget(m_iconLabel);
    body->addWidget(textEdit, 1);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->addStretch(1);
    m_buttonRow->addWidget(OkButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_titleLabel);
    column->addLayout(body, 1);
    column->addLayout(m_buttonRow);
}

void ExtendedMessageFrame::SetTitle(const QString& title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void ExtendedMessageFrame::SetTextVerticalAlignment(Qt::Alignment alignment)
{
    m_textVerticalAlignment = alignment & Qt::AlignVertical_Mask;
    PlaceTextVertically();
}

// The text is moved down by the root frame's top margin: half the room that
// the text leaves free in the visible area, or the document's own margin.
void ExtendedMessageFrame::PlaceTextVertically()
{
    if (m_placingText)
        return; // the margin change itself resizes the document
    m_placingText = true;
    QTextDocument* document = textEdit->document();
    QTextFrame* root = document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const qreal ownMargin = document->documentMargin();
    const qreal textHeight = document->size().height() - format.topMargin() + ownMargin;
    qreal wanted = ownMargin;
    if (m_textVerticalAlignment & Qt::AlignVCenter)
        wanted = qMax(ownMargin, (textEdit->viewport()->height() - textHeight) / 2 + ownMargin);
    if (qAbs(format.topMargin() - wanted) >= 0.5) {
        format.setTopMargin(wanted);
        root->setFrameFormat(format);
    }
    m_placingText = false;
}

void ExtendedMessageFrame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PlaceTextVertically();
}

void ExtendedMessageFrame::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceTextVertically();
}

void ExtendedMessageFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
}

void ExtendedMessageFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

ExtendedMediumMessageDlg::ExtendedMediumMessageDlg(int pageId, int iconKind, QWidget* parent)
    : ExtendedMessageFrame("ExtendedMediumMsg", pageId, iconKind, QSize(520, 300), parent)
{
}

ExtendedSmallMessageDlg::ExtendedSmallMessageDlg(int pageId, int iconKind, QWidget* parent)
    : ExtendedMessageFrame("ExtendedSmallMsg", pageId, iconKind, QSize(440, 220), parent)
{
    ViewDetailsButton = new QPushButton(tr("View Details"), this);
    ViewDetailsButton->setObjectName(QStringLiteral("ViewDetailsButton"));
    connect(ViewDetailsButton, &QPushButton::clicked, this, &ExtendedSmallMessageDlg::ViewDetailsRequested);
    m_buttonRow->insertWidget(1, ViewDetailsButton);
}
