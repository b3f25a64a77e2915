#include "recovery/ui/dialogs/ExtendedMessageDlg.h"

#include "platform/Settings.h"
#include "platform/gui/Screen.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTextFrame>
#include <QUrl>

QString MessageIconFile(int iconKind)
{
    switch (iconKind) {
    case kMessageIconQuestion: return QStringLiteral("img_Question.png");
    case kMessageIconWarning: return QStringLiteral("img_Warning.png");
    default: return QStringLiteral("img_Information.png");
    }
}

// ---- MessageBoxBase -----------------------------------------------------------

MessageBoxBase::MessageBoxBase(const char* formName, int pageId, int iconKind, int textPoints,
                               const DialogGeometry::DialogLayout* geometry, QWidget* parent)
    : FramelessDialog(pageId, DragArea::ScaledWidget, geometry, parent), m_nIconKind(iconKind)
{
    setObjectName(QLatin1String(formName));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(250, 250, 250, 254));

    textEdit = new QTextEdit(m_pBackgroundFrame);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setFont(QFont(QStringLiteral("Roboto"), textPoints));
    textEdit->setFocusPolicy(Qt::StrongFocus);
    textEdit->setAutoFillBackground(true);
    textEdit->setFrameShape(QFrame::NoFrame);
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    textEdit->setReadOnly(true);
    textEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    connect(textEdit->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { PlaceTextVertically(); });

    frame = new QFrame(m_pBackgroundFrame);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setAttribute(Qt::WA_TranslucentBackground);

    PixmapLabel = new QLabel(m_pBackgroundFrame);
    PixmapLabel->setObjectName(QStringLiteral("PixmapLabel"));
    PixmapLabel->setAlignment(Qt::AlignCenter);
    PixmapLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();
}

QPushButton* MessageBoxBase::MakeButton(const char* objectName)
{
    auto* button = new QPushButton(frame);
    button->setObjectName(QLatin1String(objectName));
    button->setFont(QFont(QStringLiteral("Roboto"), 10));
    QPalette palette = button->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, QColor(255, 255, 255));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(106, 104, 100));
    button->setPalette(palette);
    // A button keeps its keyboard focus: a key press the focused button takes
    // (Space, or Enter on it) is an answer like a click.
    return button;
}

void MessageBoxBase::SetNoticeKeys(QPushButton* ok, const QList<QPushButton*>& buttons)
{
    textEdit->setFocusPolicy(Qt::NoFocus);
    SetKeyButtons({ok}, buttons);
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);
}

void MessageBoxBase::RetranslateUi()
{
    textEdit->setAccessibleName(tr("Message"));
    textEdit->clear();
    textEdit->setAlignment(Qt::AlignJustify);
}

void MessageBoxBase::ApplyBackgroundAndText()
{
    const QString background = DialogTheme::BackgroundSheet(m_nPageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    textEdit->setStyleSheet(DialogTheme::TextAreaSheet(m_nPageId));
}

void MessageBoxBase::SetTextVerticalAlignment(Qt::Alignment alignment)
{
    m_textVerticalAlignment = alignment & Qt::AlignVertical_Mask;
    PlaceTextVertically();
}

// The text is moved down by the root frame's top margin: half the room that
// the text leaves free in the visible area, or the document's own margin.
void MessageBoxBase::PlaceTextVertically()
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

void MessageBoxBase::showEvent(QShowEvent* event)
{
    FramelessDialog::showEvent(event);
    PlaceTextVertically();
}

void MessageBoxBase::resizeEvent(QResizeEvent* event)
{
    FramelessDialog::resizeEvent(event);
    PlaceTextVertically();
}

// ---- ExtendedMessageDlg ---------------------------------------------------------

ExtendedMessageDlg::ExtendedMessageDlg(int pageId, int iconKind, QWidget* parent)
    : MessageBoxBase("ExtendedMsg", pageId, iconKind, 11, &DialogGeometry::kExtendedMessageDlg, parent)
{
    ProceedButton = MakeButton("ProceedButton");
    YesButton = MakeButton("YesButton");
    NoButton = MakeButton("NoButton");
    CancelButton = MakeButton("CancelButton");
    for (QPushButton* button : {ProceedButton, YesButton, NoButton, CancelButton}) {
        MakeAnswerButton(button);
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
    }
    // Escape answers Cancel where the box offers it, else No.
    SetKeyButtons({CancelButton, NoButton}, {ProceedButton, YesButton, NoButton, CancelButton});
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    ProceedButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    for (QPushButton* button : {YesButton, NoButton, CancelButton})
        button->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    SetThemePicture(PixmapLabel, MessageIconFile(m_nIconKind));
    SetupTitleBar();
    ApplyBackgroundAndText();

    auto* strip = new QGridLayout(frame);
    strip->setColumnStretch(0, 1);
    strip->addWidget(ProceedButton, 0, 1);
    strip->addWidget(YesButton, 0, 2);
    strip->addWidget(NoButton, 0, 3);
    strip->addWidget(CancelButton, 0, 4);
    strip->setColumnMinimumWidth(5, 10);
    strip->setColumnStretch(5, 0);
    strip->setContentsMargins(0, 0, 10, 0);
    strip->setSpacing(20);

    FinishFrame();
    for (QPushButton* button : {ProceedButton, CancelButton, NoButton, YesButton})
        button->installEventFilter(this);
}

void ExtendedMessageDlg::RetranslateUi()
{
    MessageBoxBase::RetranslateUi();
    ProceedButton->setText(QString());
    YesButton->setText(tr("Yes"));
    NoButton->setText(tr("No"));
    CancelButton->setText(tr("Cancel"));
}

bool ExtendedMessageDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        RaiseOpenPopups();
    return FramelessDialog::eventFilter(watched, event);
}

// ---- ExtendedMediumMessageDlg ------------------------------------------------------

ExtendedMediumMessageDlg::ExtendedMediumMessageDlg(int pageId, int iconKind, QWidget* parent)
    : MessageBoxBase("ExtendedMediumMsg", pageId, iconKind, 13, &DialogGeometry::kExtendedMediumMessageDlg,
                     parent)
{
    OkButton = MakeButton("OkButton");
    MakeAnswerButton(OkButton);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    SetNoticeKeys(OkButton, {OkButton});
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    OkButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    SetThemePicture(PixmapLabel, MessageIconFile(m_nIconKind));
    SetupTitleBar();
    ApplyBackgroundAndText();

    auto* strip = new QGridLayout(frame);
    strip->setColumnStretch(0, 1);
    strip->addWidget(OkButton, 0, 1);
    strip->setColumnMinimumWidth(2, 10);
    strip->setColumnStretch(2, 0);
    strip->setContentsMargins(0, 0, 10, 0);
    strip->setSpacing(5);

    FinishFrame();
}

void ExtendedMediumMessageDlg::RetranslateUi()
{
    MessageBoxBase::RetranslateUi();
    OkButton->setText(tr("OK"));
}

// ---- ExtendedSmallMessageDlg ---------------------------------------------------------

ExtendedSmallMessageDlg::ExtendedSmallMessageDlg(int pageId, int iconKind, QWidget* parent)
    : MessageBoxBase("ExtendedSmallMsg", pageId, iconKind, 11, &DialogGeometry::kExtendedSmallMessageDlg,
                     parent)
{
    OkButton = MakeButton("OkButton");
    OkButton->setAutoDefault(true);
    ViewDetailsButton = MakeButton("ViewDetailsButton");
    ViewDetailsButton->setAutoDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ViewDetailsButton, &QPushButton::clicked, this, &ExtendedSmallMessageDlg::OnViewDetails);
    SetNoticeKeys(OkButton, {OkButton, ViewDetailsButton});
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    OkButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    // The details button is a secondary picture button, so that its white
    // text shows under every theme.
    ViewDetailsButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    SetThemePicture(PixmapLabel, MessageIconFile(m_nIconKind));
    SetupTitleBar();
    ApplyBackgroundAndText();
    FinishFrame();
}

void ExtendedSmallMessageDlg::RetranslateUi()
{
    MessageBoxBase::RetranslateUi();
    OkButton->setText(tr("OK"));
    ViewDetailsButton->setText(tr("View Details"));
}

QString ExtendedSmallMessageDlg::DetailsLink()
{
    const QString key = InterfaceLanguageCode() + QStringLiteral("/ViewDetails");
    const auto store = platform::OpenRegistryKey(gApp.strProductKey);
    return store ? store->value(key).toString() : QString();
}

void ExtendedSmallMessageDlg::OnViewDetails()
{
    const QString link = DetailsLink();
    if (!link.isEmpty())
        platform::OpenWebAddress(QUrl(link));
}

#include "moc_ExtendedMessageDlg.cpp"
