/*
 * Builds the frameless modal dialogs of the video repair window: messages, questions, the two
 * steps of the advanced repair and the choice of where to save. The constructors create their
 * widgets under fixed object names, connect them, then call Retranslate for texts and pictures and
 * ApplyLanguageGeometry for the layout; a language change runs the same two steps again. Labels
 * without a member are found by object name, so those names must stay in step with the lookups.
 * Question dialogs return an Answer from Ask, the advanced repair dialogs pass their choices on in
 * globals, and the save dialog emits signals.
 */
#include "video_repair/app/VideoDialogs.h"

#include "platform/Settings.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/engine/ThreadVideoRepair.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QUrl>

namespace corvidane {

namespace {

// The colour goes through the palette because the picture sheets set on these buttons name no text
// colour. The accessible name is set with the text, so a screen reader follows the language too.
void SetButtonText(QPushButton* b, const QString& text, const QColor& colour)
{
    QPalette p = b->palette();
    p.setBrush(QPalette::All, QPalette::ButtonText, colour);
    b->setPalette(p);
    b->setFont(repair::RobotoFont(10, QFont::Bold));
    b->setText(text);
    b->setAccessibleName(text);
}

// The sheets here name the 96-DPI folder and are meant to pass through PictureSheet. The pieces
// are joined as they stand, so the space that ends "OK- " belongs to the file name "OK-
// Normal.png".
const char* const kOkSheet = "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/OK- "
                             "Normal.png)}QPushButton:hover { border-image: url(:/images/96-DPI/OK- "
                             "Hot.png);}QPushButton:pressed { border-image: url(:/images/96-DPI/OK _select.png);}";
const char* const kYesSheet =
    "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Yes.png)}";
const char* const kNoSheet = "QPushButton{min-height: 20px;min-width: 20px; border-image: "
                             "url(:/images/96-DPI/No-2.png)}QPushButton:pressed { border-image: "
                             "url(:/images/96-DPI/No_select.png);}";

} // namespace

// Replaces each "96-DPI" in the text, so all three pictures of kOkSheet move to the folder of the
// current scale together. It works for a bare picture path as well, as DressFrame uses it for the
// divider.
QString PictureSheet(const char* sheet96)
{
    QString s = QString::fromLatin1(sheet96);
    s.replace(QLatin1String("96-DPI"), PictureFolder(g_fScaleFactor));
    return s;
}

// ---------------------------------------------------------------------------

FramelessDialog::FramelessDialog(QWidget* parent, int baseWidth, int baseHeight)
    : QDialog(parent), m_nBaseWidth(baseWidth), m_nBaseHeight(baseHeight)
{
    // Without a system frame there is no title bar to drag, which is why the mouse handlers below
    // move the window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(250, 250, 250));
    p.setColor(QPalette::Base, QColor(250, 250, 250));
    setPalette(p);
    setStyleSheet(FocusSheet());
    // Runs in the base constructor, so before a derived constructor picks its pictures or places
    // its widgets by g_fScaleFactor.
    RefreshScaleFactor();
}

// Qt sends this event when a translator is installed or removed. The texts are renewed before the
// layout because some layouts measure them, as FitMessage does.
void FramelessDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        ApplyLanguageGeometry();
    }
    QDialog::changeEvent(event);
}

void FramelessDialog::keyPressEvent(QKeyEvent* event)
{
    // A key that PressFocusedButton handles stops here; the others reach QDialog, where Escape
    // rejects the dialog.
    if (!PressFocusedButton(this, event))
        QDialog::keyPressEvent(event);
}

void FramelessDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        // Keeps the distance from the window's corner to the pointer. A press at (520, 310) in a
        // window at (500, 300) gives (20, 10), so moving the pointer to (620, 360) puts the window
        // at (600, 350).
        m_pressOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
}

void FramelessDialog::mouseMoveEvent(QMouseEvent* event)
{
    // In a move event button() is always NoButton, so the held buttons have to be asked for with
    // buttons().
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPos() - m_pressOffset);
        event->accept();
    }
}

void FramelessDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bDragging) {
        m_bDragging = false;
        event->accept();
    }
}

// The parent owns the label, so callers may drop the returned pointer and find the label again by
// this name.
QLabel* FramelessDialog::MakeLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* FramelessDialog::MakeButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter could press one that the
    // user did not choose; here keyPressEvent passes keys to PressFocusedButton first.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void FramelessDialog::SetTitle(QLabel* title, const QString& text)
{
    title->setStyleSheet(QStringLiteral("background-color:white;"));
    title->setFont(repair::RobotoFont(10, QFont::Bold));
    title->setAlignment(Qt::AlignCenter);
    title->setText(text);
    // Some titles end in a space; it is kept in the label and trimmed from the window's title.
    setWindowTitle(text.trimmed());
}

// The table is applied with the unscaled size given to the constructor and the current scale, so a
// derived class only has to choose its table.
void FramelessDialog::Place(const GeoTable& table)
{
    ApplyGeometry(this, table, m_nBaseWidth, m_nBaseHeight, g_fScaleFactor);
}

namespace {

// The frame every message dialog shares: the white panel, the title strip
// with its icon, the divider, the bottom bar.
QFrame* MakeFrame(QWidget* dialog)
{
    auto* frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    // The rule names the frame by its object name because QLabel derives from QFrame: a plain
    // QFrame rule would draw the border around each label inside as well.
    frame->setStyleSheet(QStringLiteral("QFrame#frame{border:1px solid #8a8a8a;background:rgb(250,250,250);}"));
    return frame;
}

// A null argument is skipped, as findChild returns null for a name that is not there. Called from
// Retranslate, it also picks the pictures for the current scale again.
void DressFrame(QLabel* icon, QLabel* divider, QLabel* bar)
{
    if (icon)
        icon->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/24.png);"));
    if (divider) {
        divider->setPixmap(QPixmap(PictureSheet(":/images/96-DPI/img_Line.png")));
        // Stretches the line picture to whatever size the layout gives the label.
        divider->setScaledContents(true);
    }
    if (bar)
        bar->setStyleSheet(QStringLiteral("background-color:white;"));
}

} // namespace

// ---------------------------------------------------------------------------

InfoMessageDlg::InfoMessageDlg(QWidget* parent) : FramelessDialog(parent, 498, 174)
{
    setObjectName(QStringLiteral("RefDialog"));
    QFrame* frame = MakeFrame(this);
    MakeLabel(frame, "label_4"); // bottom bar, below the button
    OkBtn = MakeButton(frame, "OkBtn");
    label_2 = MakeLabel(frame, "label_2");
    label_2->setWordWrap(true);
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_2->setFont(repair::RobotoFont(10, QFont::Bold));
    MakeLabel(frame, "label_5"); // the icon
    label_8 = MakeLabel(frame, "label_8");
    MakeLabel(frame, "label_3"); // title icon
    MakeLabel(frame, "label_6"); // divider
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    Retranslate();
    ApplyLanguageGeometry();
}

// The layout runs again for each message, because the height the dialog needs depends on the text.
void InfoMessageDlg::SetMessage(const QString& text)
{
    label_2->clear();
    label_2->setText(text);
    label_2->setAccessibleName(text);
    ApplyLanguageGeometry();
}

void InfoMessageDlg::Retranslate()
{
    SetTitle(label_8, tr("Veltran Corvidane "));
    SetButtonText(OkBtn, tr("OK"), Qt::black);
    OkBtn->setStyleSheet(PictureSheet(kOkSheet));
    // Sets the last chosen icon again, so that its picture and its translated name are renewed
    // without losing whether this is a warning.
    SetWarning(m_bWarning);
    DressFrame(findChild<QLabel*>(QStringLiteral("label_3")), findChild<QLabel*>(QStringLiteral("label_6")),
               findChild<QLabel*>(QStringLiteral("label_4")));
}

void InfoMessageDlg::SetWarning(bool warning)
{
    m_bWarning = warning;
    QLabel* icon = findChild<QLabel*>(QStringLiteral("label_5"));
    icon->setStyleSheet(warning ? PictureSheet("border-image:url(:/images/96-DPI/Warning.png);")
                                : PictureSheet("border-image:url(:/images/96-DPI/Info.png);"));
    icon->setAccessibleName(warning ? tr("Warning") : tr("Information"));
}

// FitMessage measures against the size that the table gives the label, so it has to come after
// Place.
void InfoMessageDlg::ApplyLanguageGeometry()
{
    Place(ReferenceRepairedGeometry());
    FitMessage();
}

// Makes room for a message taller than its label. With the label at y 60 and 40 high, bottom is
// 100; a text that needs 72 gives an extra of 32, so the widgets at y 100 or below move down by 32
// and the frame and dialog grow by 32. A text that fits changes nothing, and the dialog is not
// made smaller.
void InfoMessageDlg::FitMessage()
{
    const int bottom = label_2->y() + label_2->height();
    const int extra = label_2->heightForWidth(label_2->width()) - label_2->height();
    if (extra <= 0)
        return;
    label_2->setFixedHeight(label_2->height() + extra);
    // findChildren goes through all levels, so the parent test leaves out the frame itself and
    // keeps the widgets that share the label's coordinates. The comparison uses the bottom taken
    // before the label grew.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->parentWidget() == label_2->parentWidget() && w != label_2 && w->y() >= bottom)
            w->move(w->x(), w->y() + extra);
    QWidget* frame = label_2->parentWidget();
    frame->setFixedHeight(frame->height() + extra);
    setFixedHeight(height() + extra);
}

ReferenceRepairedDlg::ReferenceRepairedDlg(QWidget* parent) : InfoMessageDlg(parent)
{
    // While the base constructor runs, virtual calls reach only the InfoMessageDlg versions, so
    // the texts and icon of this class have to be set here.
    ReferenceRepairedDlg::Retranslate();
}

void ReferenceRepairedDlg::Retranslate()
{
    // The base goes first because its SetWarning puts an information or warning picture on
    // label_5, which the next statement replaces.
    InfoMessageDlg::Retranslate();
    findChild<QLabel*>(QStringLiteral("label_5"))
        ->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/Mark.png);"));
    SetMessage(tr("Video file repaired successfully!"));
}

// ---------------------------------------------------------------------------

repairFinishDialog::repairFinishDialog(QWidget* parent) : FramelessDialog(parent, 498, 174)
{
    setObjectName(QStringLiteral("repairFinishDialog"));
    QFrame* frame = MakeFrame(this);
    MakeLabel(frame, "label");
    label_2 = MakeLabel(frame, "label_2");
    label_8 = MakeLabel(frame, "label_8");
    MakeLabel(frame, "label_3");
    MakeLabel(frame, "label_4");
    repairedLabl = MakeLabel(this, "repairedLabl");
    repairedLabl->setWordWrap(true);
    repairedLabl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    repairedLabl->setMargin(2);
    repairedLabl->setFont(repair::RobotoFont(10, QFont::Bold));
    referenceBtn = MakeButton(this, "referenceBtn");
    referenceBtn->hide();
    // Made before OkBtn because siblings made later lie on top: the other way round, the bar would
    // cover the button.
    MakeLabel(this, "lower_barlabel");
    OkBtn = MakeButton(this, "OkBtn");
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    Retranslate();
    ApplyLanguageGeometry();
}

void repairFinishDialog::Retranslate()
{
    SetTitle(label_8, tr("Veltran Corvidane "));
    repairedLabl->setText(tr(" Repair process completed."));
    repairedLabl->setAccessibleName(repairedLabl->text());
    referenceBtn->setText(tr("What is a reference file?"));
    referenceBtn->setAccessibleName(referenceBtn->text());
    referenceBtn->setStyleSheet(QStringLiteral("border:none"));
    SetButtonText(OkBtn, tr("OK"), Qt::black);
    OkBtn->setStyleSheet(PictureSheet(kOkSheet));
    label_2->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/Mark.png);"));
    DressFrame(findChild<QLabel*>(QStringLiteral("label_3")), findChild<QLabel*>(QStringLiteral("label_4")),
               findChild<QLabel*>(QStringLiteral("lower_barlabel")));
}

// Unlike InfoMessageDlg, nothing is measured here: the table of the language alone has to leave
// room for the text.
void repairFinishDialog::ApplyLanguageGeometry()
{
    Place(RepairFinishGeometry(CurrentLanguage()));
}

// ---------------------------------------------------------------------------

Answer QuestionDialog::Ask()
{
    m_answer = Answer::Dismissed;
    exec();
    return m_answer;
}

// To be called once from the derived constructor, when both buttons exist; a second call would
// connect the handlers twice.
void QuestionDialog::Connect(QPushButton* yes, QPushButton* no)
{
    m_yes = yes;
    m_no = no;
    connect(yes, &QPushButton::clicked, this, [this] {
        m_answer = Answer::Yes;
        accept();
    });
    connect(no, &QPushButton::clicked, this, [this] {
        m_answer = Answer::No;
        // No and a dismissal both end as rejected in QDialog, so only m_answer tells them apart.
        reject();
    });
}

CloseApplicationDlg::CloseApplicationDlg(QWidget* parent) : QuestionDialog(parent, 494, 176)
{
    setObjectName(QStringLiteral("CloseDlg"));
    QFrame* frame = MakeFrame(this);
    MakeLabel(frame, "label_4");
    NoBtn = MakeButton(frame, "NoBtn");
    label_2 = MakeLabel(frame, "label_2");
    label_2->setWordWrap(true);
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_2->setFont(repair::RobotoFont(10, QFont::Bold));
    MakeLabel(frame, "label_5");
    YesBtn = MakeButton(frame, "YesBtn");
    label_8 = MakeLabel(frame, "label_8");
    MakeLabel(frame, "label_3");
    MakeLabel(frame, "label_6");
    // Binds the answers; BackConfirmDlg inherits both the buttons and this binding, and changes
    // only the words.
    Connect(YesBtn, NoBtn);
    Retranslate();
    ApplyLanguageGeometry();
}

void CloseApplicationDlg::Retranslate()
{
    SetTitle(label_8, tr("Exit"));
    label_2->setText(tr("Are you sure you want to exit?"));
    SetButtonText(YesBtn, tr("Yes"), Qt::black);
    SetButtonText(NoBtn, tr("No"), Qt::black);
    YesBtn->setStyleSheet(PictureSheet(kYesSheet));
    NoBtn->setStyleSheet(PictureSheet(kNoSheet));
    findChild<QLabel*>(QStringLiteral("label_5"))
        ->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/Help.png);"));
    DressFrame(findChild<QLabel*>(QStringLiteral("label_3")), findChild<QLabel*>(QStringLiteral("label_6")),
               findChild<QLabel*>(QStringLiteral("label_4")));
}

void CloseApplicationDlg::ApplyLanguageGeometry()
{
    Place(CloseDialogGeometry(CurrentLanguage()));
}

BackConfirmDlg::BackConfirmDlg(QWidget* parent) : CloseApplicationDlg(parent)
{
    setObjectName(QStringLiteral("BackConfirmDlg"));
    // As in ReferenceRepairedDlg, the base constructor has run only its own Retranslate, so the
    // title and question of this class are set by this call.
    BackConfirmDlg::Retranslate();
}

void BackConfirmDlg::Retranslate()
{
    // The base sets the buttons, icon and frame; its title and question are then overwritten, so
    // this call has to stay first.
    CloseApplicationDlg::Retranslate();
    SetTitle(label_8, tr("Veltran Corvidane "));
    // The line break gives at least two lines, which have to fit the label as CloseDialogGeometry
    // places it, since no height is measured.
    label_2->setText(tr("This action will clear repair results.\nDo you want to go back to previous screen?"));
}

// ---------------------------------------------------------------------------

StopDlg::StopDlg(QWidget* parent) : QuestionDialog(parent, 498, 174)
{
    setObjectName(QStringLiteral("StopDialog"));
    QFrame* frame = MakeFrame(this);
    MakeLabel(frame, "label_4");
    MakeLabel(frame, "label");
    OkBtn = MakeButton(frame, "OkBtn");
    label_2 = MakeLabel(frame, "label_2");
    label_2->setWordWrap(true);
    label_2->setFont(repair::RobotoFont(10, QFont::Bold));
    MakeLabel(frame, "label_5");
    OkBtn_2 = MakeButton(frame, "OkBtn_2");
    label_6 = MakeLabel(frame, "label_6");
    label_6->setWordWrap(true);
    label_6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_6->setFont(repair::RobotoFont(10, QFont::Bold));
    label_8 = MakeLabel(frame, "label_8");
    MakeLabel(frame, "label_3");
    MakeLabel(frame, "label_7");
    // The member names do not tell the roles: OkBtn_2 is the Yes button and OkBtn is the No
    // button. Retranslate gives them texts and pictures to match, so a change of roles has to be
    // made in both places.
    Connect(OkBtn_2, OkBtn);
    Retranslate();
    ApplyLanguageGeometry();
}

void StopDlg::Retranslate()
{
    SetTitle(label_8, tr("Veltran Corvidane "));
    label_2->setText(tr("Do you want to stop the current process?"));
    label_6->setText(tr("You can't resume the process from this point. All the changes will be discarded. "));
    SetButtonText(OkBtn_2, tr("Yes"), Qt::black);
    SetButtonText(OkBtn, tr("No"), Qt::black);
    OkBtn_2->setStyleSheet(PictureSheet(kYesSheet));
    OkBtn->setStyleSheet(PictureSheet(kNoSheet));
    findChild<QLabel*>(QStringLiteral("label_5"))
        ->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/Help.png);"));
    DressFrame(findChild<QLabel*>(QStringLiteral("label_3")), findChild<QLabel*>(QStringLiteral("label_7")),
               findChild<QLabel*>(QStringLiteral("label_4")));
}

void StopDlg::ApplyLanguageGeometry()
{
    Place(StopDialogGeometry(CurrentLanguage()));
}

// ---------------------------------------------------------------------------

AdvancedRepairDlg::AdvancedRepairDlg(QWidget* parent, const QString& filePath) : FramelessDialog(parent, 510, 275)
{
    setObjectName(QStringLiteral("AdvancedRepair"));
    QFrame* frame = MakeFrame(this);
    MakeLabel(frame, "label_3");
    label_8 = MakeLabel(frame, "label_8");
    MakeLabel(frame, "label_4");
    MakeLabel(frame, "label_2");
    MakeLabel(frame, "label_5");
    MakeLabel(this, "String_label");
    NextBtn = MakeButton(this, "NextBtn");
    cancle = MakeButton(this, "cancle");
    label = MakeLabel(this, "label");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text is built as HTML in Retranslate, so the format is fixed here and not left to Qt's
    // guess from the content.
    label->setTextFormat(Qt::RichText);
    LearnMoreLink = MakeButton(this, "LearnMoreLink");
    LearnMoreLink->setFlat(true);
    // Reading order: the link below the text, then Next and Cancel.
    ChainTabOrder({LearnMoreLink, NextBtn, cancle});
    NextBtn->setFocus(); // the keyboard starts at the step forward
    g_strAdvanceRepairFile = filePath;
    connect(NextBtn, &QPushButton::clicked, this, &AdvancedRepairDlg::OnclickedNextDialog);
    connect(cancle, &QPushButton::clicked, this, &AdvancedRepairDlg::OnCancle);
    connect(LearnMoreLink, &QPushButton::clicked, this, &AdvancedRepairDlg::onlearnmorelinkclicked);
    Retranslate();
    ApplyLanguageGeometry();
}

void AdvancedRepairDlg::Retranslate()
{
    SetTitle(label_8, tr("Veltran Corvidane "));
    SetButtonText(NextBtn, tr("Next"), Qt::white);
    SetButtonText(cancle, tr("Cancel"), Qt::black);
    SetButtonText(LearnMoreLink, tr("Learn More"), Qt::blue);
    // Replaces the bold font that SetButtonText has just set, so it has to follow that call.
    LearnMoreLink->setFont(repair::RobotoFont(10, QFont::Normal, true));
    LearnMoreLink->setStyleSheet(QStringLiteral("QPushButton {border: 0px;}"));
    // The translated parts are escaped, so a "<" or "&" in them shows as text and not as markup.
    // All four go into one arg call, which fills the places in a single pass: a "%1" inside a
    // translation is not filled in again.
    const QString text =
        QStringLiteral("<p style='font-weight:600'>%1</p><p>%2</p><p>%3</p><p>%4</p>")
            .arg(tr("Advance Repair").toHtmlEscaped(),
                 tr("Use this option to repair severely damaged videos. ").toHtmlEscaped(),
                 tr("Click \"Next\" to add a 'sample video' of the same format, shot using the "
                    "same device.")
                     .toHtmlEscaped(),
                 tr("The sample and the damaged video remain unchanged during repair process.").toHtmlEscaped());
    label->setText(text);
    label->setFont(repair::RobotoFont(10));
    NextBtn->setStyleSheet(
        PictureSheet("QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/next.png)}"));
    cancle->setStyleSheet(
        PictureSheet("QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/c-1.png)}"));
    findChild<QLabel*>(QStringLiteral("label_2"))
        ->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/Advance-repair-updated-icon.png);"));
    DressFrame(findChild<QLabel*>(QStringLiteral("label_4")), findChild<QLabel*>(QStringLiteral("label_5")),
               findChild<QLabel*>(QStringLiteral("label_3")));
}

void AdvancedRepairDlg::ApplyLanguageGeometry()
{
    SetLanguageFlags(ReadLanguageType());
    Place(AdvancedRepairGeometry(CurrentLanguage(), g_fScaleFactor));
    // The link goes right under the text, wherever the language's words end:
    // a fixed place would lie over the text of a longer translation.
    const int textHeight = label->heightForWidth(label->width());
    const int bar = repair::Scaled(232, g_fScaleFactor);
    // Caps the link so that its lower edge does not pass the bar. At scale 1, with the label at y
    // 80 and a link 20 high, a text height of 110 gives y 192, while 140 would give 222 and is
    // held at 212. The qMax covers the -1 that heightForWidth can return.
    const int y =
        qMin(label->y() + qMax(0, textHeight) + repair::Scaled(2, g_fScaleFactor), bar - LearnMoreLink->height());
    // Widens the link for a long translation, with 8 pixels to spare, but not beyond the label. A
    // text of 96 in a link of 80 gives 104; if the label is only 90 wide, the link gets 90.
    const int width =
        qMax(LearnMoreLink->width(), LearnMoreLink->fontMetrics().horizontalAdvance(LearnMoreLink->text()) + 8);
    LearnMoreLink->setFixedWidth(qMin(width, label->width()));
    LearnMoreLink->move(label->x(), y);
}

void AdvancedRepairDlg::OnCancle()
{
    close();
    g_bHelpTopicAdvanced = false;
}

// The callback runs while this dialog is hidden but still alive: it gets the dialog to read its
// geometry, and accept() follows. So next must not delete the dialog.
void AdvancedRepairDlg::OnclickedNextDialog()
{
    hide();
    if (next)
        next(this);
    accept();
}

void AdvancedRepairDlg::onlearnmorelinkclicked()
{
    // EffectiveLanguage() is used as the index, so it has to stay within 0 to 10 and the order
    // here has to match its numbers. Index 1, for example, reads the setting "DE/Learn_more".
    static const char* const kKeys[11] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
    auto settings = platform::OpenRegistryKey(g_strSettingsRoot);
    const QString address =
        settings->value(QString::fromLatin1(kKeys[EffectiveLanguage()]) + QStringLiteral("/Learn_more")).toString();
    // Only a web page of the maker is opened, never a local file or program.
    const QUrl url(address, QUrl::StrictMode);
    // A missing setting reads as an empty string, which makes an invalid QUrl, so the click then
    // does nothing. A "file" scheme fails the second test.
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------------------

ReferenceFileDlg::ReferenceFileDlg(QWidget* parent) : FramelessDialog(parent, 514, 232)
{
    setObjectName(QStringLiteral("ReferenceFileDlg"));
    QFrame* frame = MakeFrame(this);
    MakeLabel(frame, "label_3");
    RefPath_Edit = new QTextEdit(frame);
    RefPath_Edit->setObjectName(QStringLiteral("RefPath_Edit"));
    RefPath_Edit->setReadOnly(true);
    RefPath_Edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RefPath_Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RefPath_Edit->setFont(repair::RobotoFont(9));
    label_8 = MakeLabel(frame, "label_8");
    MakeLabel(frame, "label_4");
    refe_CheckBox = new QCheckBox(frame);
    refe_CheckBox->setObjectName(QStringLiteral("refe_CheckBox"));
    refe_CheckBox->setFont(repair::RobotoFont(10, QFont::Bold));
    MakeLabel(frame, "label_2");
    MakeLabel(this, "String_label");
    RefBrowse_Btn = MakeButton(this, "RefBrowse_Btn");
    RefRepairBtn = MakeButton(this, "RefRepairBtn");
    cancle = MakeButton(this, "cancle");
    label = MakeLabel(this, "label");
    label->setFont(repair::RobotoFont(10, QFont::Bold));
    // The chooser is held in a member that can be replaced; OnBrowseRefrenceFile treats an empty
    // one like a cancelled choice.
    chooseReference = [](QWidget* w) {
        return QFileDialog::getOpenFileName(w, tr("Add File"), QDir::homePath(), VideoFileFilter(), nullptr,
                                            repair::kFileDialogOptions);
    };
    RefPath_Edit->setFocusPolicy(Qt::NoFocus); // shows the choice only, as the save dialog's field
    ChainTabOrder({RefBrowse_Btn, refe_CheckBox, RefRepairBtn, cancle});
    connect(RefBrowse_Btn, &QPushButton::clicked, this, &ReferenceFileDlg::OnBrowseRefrenceFile);
    connect(cancle, &QPushButton::clicked, this, &ReferenceFileDlg::OnCancle);
    Retranslate();
    ApplyLanguageGeometry();
    // Comes last because it needs all the widgets; it leaves Repair and the same-format box
    // disabled until a sample is chosen.
    Reset();
}

void ReferenceFileDlg::Retranslate()
{
    SetTitle(label_8, tr("Veltran Corvidane "));
    label->setText(tr("Add a sample video:"));
    refe_CheckBox->setText(tr("Apply to all files of same format."));
    refe_CheckBox->setAccessibleName(refe_CheckBox->text());
    refe_CheckBox->setStyleSheet(
        PictureSheet("QCheckBox::indicator:checked {image: url(:/images/96-DPI/img_SelectCheckBox.png);}"
                     "QCheckBox::indicator:unchecked {image: url(:/images/96-DPI/img_UnSelectCheckBox.png);}"));
    RefPath_Edit->setAccessibleName(tr("Sample video"));
    SetButtonText(RefBrowse_Btn, tr("Browse"), Qt::black);
    SetButtonText(cancle, tr("Cancel"), Qt::black);
    // The text is looked up in the context of AdvancedRepairDlg, not of this class: with plain
    // tr() a translation stored there would not be found.
    SetButtonText(RefRepairBtn, QCoreApplication::translate("corvidane::AdvancedRepairDlg", "Repair"), Qt::white);
    RefBrowse_Btn->setStyleSheet(
        PictureSheet("QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Browser 2.png)}"
                     "QPushButton:pressed { border-image: url(:/images/96-DPI/Browser 1.png);}"));
    cancle->setStyleSheet(
        PictureSheet("QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/c-1.png)}"));
    RefRepairBtn->setStyleSheet(
        PictureSheet("QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Repair.png)}"
                     "QPushButton:disabled { border-image: url(:/images/96-DPI/Repair- Disable.png);}"));
    DressFrame(findChild<QLabel*>(QStringLiteral("label_4")), findChild<QLabel*>(QStringLiteral("label_2")),
               findChild<QLabel*>(QStringLiteral("label_3")));
}

void ReferenceFileDlg::ApplyLanguageGeometry()
{
    Place(ReferenceFileGeometry(CurrentLanguage()));
}

// Only the widgets go back to their first state. The flag g_bApplyToSameFormat is cleared
// separately, by OpenAdvancedRepair and by OnCancle.
void ReferenceFileDlg::Reset()
{
    RefPath_Edit->clear();
    refe_CheckBox->setChecked(false);
    refe_CheckBox->setEnabled(false);
    RefRepairBtn->setEnabled(false);
    RefBrowse_Btn->setFocus(); // the keyboard starts at the first step
}

void ReferenceFileDlg::OnBrowseRefrenceFile()
{
    const QString path = chooseReference ? chooseReference(this) : QString();
    // A cancelled choice keeps the sample chosen before, along with its path in the field and the
    // enabled buttons.
    if (path.isEmpty())
        return;
    // The same absolute path goes to the repair thread's class, the field and g_strReferencePath,
    // so it does not depend on the working folder later.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    ThreadVideoRepair::SetReferenceFile(absolute);
    RefPath_Edit->setPlainText(absolute);
    RefRepairBtn->setEnabled(true);
    refe_CheckBox->setEnabled(true);
    g_strReferencePath = absolute;
}

void ReferenceFileDlg::OnCancle()
{
    close();
    // Turns off the choice for all files of the format, so that it does not outlive the cancelled
    // dialog.
    g_bApplyToSameFormat = false;
}

// ---------------------------------------------------------------------------

SaveDlgClass::SaveDlgClass(QWidget* parent) : FramelessDialog(parent, 494, 177)
{
    setObjectName(QStringLiteral("SaveDlg"));
    LocBrowse_Btn = MakeButton(this, "LocBrowse_Btn");
    cancle = MakeButton(this, "cancle");
    QFrame* frame = MakeFrame(this);
    // Browse and Cancel are siblings of the frame and were made before it, so without this the
    // frame would lie over them.
    frame->lower();
    MakeLabel(frame, "label_3");
    RefPath_Edit = new QTextEdit(frame);
    RefPath_Edit->setObjectName(QStringLiteral("RefPath_Edit"));
    RefPath_Edit->setReadOnly(true);
    RefPath_Edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RefPath_Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RefPath_Edit->setFont(repair::RobotoFont(9));
    label_8 = MakeLabel(frame, "label_8");
    MakeLabel(frame, "label_4");
    defaultLoc = new QRadioButton(frame);
    defaultLoc->setObjectName(QStringLiteral("defaultLoc"));
    defaultLoc->setFont(repair::RobotoFont(10));
    defaultLoc->setChecked(true);
    customLoc = new QRadioButton(frame);
    customLoc->setObjectName(QStringLiteral("customLoc"));
    customLoc->setFont(repair::RobotoFont(10));
    Save = MakeButton(frame, "Save");
    MakeLabel(frame, "label");
    // As with the sample chooser, the folder chooser can be replaced; OnBrowseBtn takes an empty
    // one as no folder.
    chooseFolder = [](QWidget* w) {
        return QFileDialog::getExistingDirectory(w, tr("Select Folder"), QDir::homePath(),
                                                 QFileDialog::ShowDirsOnly | repair::kFileDialogOptions);
    };
    // The folder field only shows the choice (assistive technology reads it
    // by its name): no stop of Tab, which goes in reading order.
    RefPath_Edit->setFocusPolicy(Qt::NoFocus);
    ChainTabOrder({defaultLoc, customLoc, LocBrowse_Btn, Save, cancle});
    connect(LocBrowse_Btn, &QPushButton::clicked, this, &SaveDlgClass::OnBrowseBtn);
    connect(cancle, &QPushButton::clicked, this, &SaveDlgClass::OnCancle);
    // The two places follow the radio's state however it changes (a click,
    // the keyboard, its accessible action); they exclude each other.
    connect(customLoc, &QRadioButton::toggled, this, [this](bool custom) {
        if (custom)
            OnChnageLocOfRepairedFiles();
        else
            OnDefaultLoc();
    });
    connect(Save, &QPushButton::clicked, this, &SaveDlgClass::OnSaveFiles);
    Retranslate();
    ApplyLanguageGeometry();
    // The default location is selected from the start, and customLoc has not toggled, so
    // OnDefaultLoc has not yet turned Browse off.
    LocBrowse_Btn->setEnabled(false);
}

void SaveDlgClass::Retranslate()
{
    SetTitle(label_8, tr("Veltran Corvidane "));
    defaultLoc->setText(tr("Save repaired file at source location."));
    defaultLoc->setAccessibleName(defaultLoc->text());
    customLoc->setText(tr("Save file at custom location."));
    customLoc->setAccessibleName(customLoc->text());
    RefPath_Edit->setAccessibleName(tr("Destination folder"));
    SetButtonText(LocBrowse_Btn, tr("Browse"), Qt::black);
    SetButtonText(cancle, tr("Cancel"), Qt::black);
    SetButtonText(Save, tr("Save"), Qt::white);
    // Browse serves only the custom location: disabled, it is grey.
    QPalette browse = LocBrowse_Btn->palette();
    // Has to follow SetButtonText, which sets the text colour for all states of the button, the
    // disabled one included.
    browse.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8a, 0x93, 0x9e));
    LocBrowse_Btn->setPalette(browse);
    LocBrowse_Btn->setStyleSheet(
        PictureSheet("QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Browser 2.png)}"
                     "QPushButton:pressed { border-image: url(:/images/96-DPI/Browser 1.png);}QPushButton:hover { "
                     "border-image: url(:/images/96-DPI/Browser 1.png);}QPushButton:disabled { border-image: "
                     "url(:/images/96-DPI/Browser-Disable.png);}"));
    cancle->setStyleSheet(PictureSheet(
        "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Cancel- Normal.png)}"));
    Save->setStyleSheet(
        PictureSheet("QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/SaveBtn.png)}"
                     "QPushButton:disabled { border-image: url(:/images/96-DPI/Repair- Disable.png);}"));
    DressFrame(findChild<QLabel*>(QStringLiteral("label_4")), findChild<QLabel*>(QStringLiteral("label")),
               findChild<QLabel*>(QStringLiteral("label_3")));
}

void SaveDlgClass::ApplyLanguageGeometry()
{
    Place(SaveDialogGeometry(CurrentLanguage()));
}

// Selecting the default runs OnDefaultLoc only if customLoc was selected before; otherwise nothing
// toggles, so Reset sets the widgets itself. chosenFolder may keep its old value, as it is not
// used for the default location and is cleared when the custom one is selected.
void SaveDlgClass::Reset()
{
    LocBrowse_Btn->setEnabled(false);
    // This comes before the next line because Qt refuses to untick the selected button of an
    // exclusive group; selecting the other one is what releases it.
    defaultLoc->setChecked(true);
    customLoc->setChecked(false);
    RefPath_Edit->clear();
    Save->setEnabled(true);
    defaultLoc->setFocus(); // the keyboard starts at the first choice
}

void SaveDlgClass::OnDefaultLoc()
{
    LocBrowse_Btn->setEnabled(false);
    RefPath_Edit->clear();
    g_bKeepRepairedFolders = true;
    Save->setEnabled(true);
}

// Save stays off until OnBrowseBtn has a folder. chosenFolder is cleared with the field, so a
// folder from an earlier choice cannot be used unseen.
void SaveDlgClass::OnChnageLocOfRepairedFiles()
{
    LocBrowse_Btn->setEnabled(true);
    chosenFolder.clear();
    RefPath_Edit->clear();
    Save->setEnabled(false);
    g_bKeepRepairedFolders = false;
}

void SaveDlgClass::OnBrowseBtn()
{
    // Unlike in the sample dialog, a cancelled choice replaces the earlier one: the path is
    // emptied, the field cleared and Save disabled.
    chosenFolder = chooseFolder ? chooseFolder(this) : QString();
    RefPath_Edit->setPlainText(chosenFolder);
    Save->setEnabled(!chosenFolder.isEmpty());
}

void SaveDlgClass::OnCancle()
{
    close();
    RefPath_Edit->clear();
    g_bHelpTopicSaving = false;
}

// The dialog copies nothing itself. It emits SavedMsg, which carries no folder, for the source
// location, or CustomLocation with the chosen folder.
void SaveDlgClass::OnSaveFiles()
{
    g_bHelpTopicSaving = true;
    if (defaultLoc->isChecked()) {
        LocBrowse_Btn->setEnabled(false);
        emit SavedMsg();
    }
    // The test for an empty folder matters to the receiving side too:
    // VideoRepairWindow::OnCustomLocation takes an empty folder to mean that the targets are
    // already planned.
    if (customLoc->isChecked() && !chosenFolder.isEmpty())
        emit CustomLocation(chosenFolder);
}

} // namespace corvidane

#include "moc_VideoDialogs.cpp"
