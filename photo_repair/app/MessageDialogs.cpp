/*
 * Builds two frameless, application-modal windows, an exit question and a result message, on a
 * shared base. Positions are tables in pixels at 96 DPI; the base scales them, finds each widget
 * by its object name and keeps it inside the window. A dialog sets up its form first, because
 * placing and styling need the widgets, and puts its own texts in afterwards. A language change
 * repeats the texts and positions. Pictures come from a folder chosen by the scale, and without
 * such a folder they are left out.
 */
#include "photo_repair/app/MessageDialogs.h"

#include "photo_repair/app/FormBuilder.h"
#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

namespace fennolite {

namespace {

// The window's width and height come first, then a row per widget with its object name, x, y,
// width and height. A name that does not match the form is passed over silently, so renaming a
// widget there means renaming it here.
constexpr DialogGeometry kClose = {494,
                                   176,
                                   {{{"frame", 1, 0, 493, 175},
                                     {"NoBtn", 389, 140, 88, 25},
                                     {"YesBtn", 289, 140, 88, 25},
                                     {"label_2", 120, 60, 261, 41},
                                     {"label_3", 10, 2, 24, 24},
                                     {"label_4", 1, 125, 491, 48},
                                     {"label_5", 20, 45, 66, 66},
                                     {"label_8", 1, 2, 491, 25}}}};

// The English layout is also the base for the other languages. Its message row ends at 150 + 349 =
// 499 in a window 498 wide, so at scale 1 ApplyRows cuts it to 348.
constexpr DialogGeometry kMessageEN = {498,
                                       174,
                                       {{{"frame", 1, 0, 497, 173},
                                         {"lower_barlabel", 2, 135, 494, 37},
                                         {"OkBtn", 395, 140, 90, 26},
                                         {"label", 130, 80, 261, 31},
                                         {"label_2", 20, 50, 66, 66},
                                         {"label_3", 10, 2, 24, 24},
                                         {"label_8", 2, 2, 493, 25},
                                         {"repairedLabl", 150, 38, 349, 89}}}};

// Index i here selects row i of kMessageLanguages, so both lists must keep the same order and
// length. EN is absent because kMessageEN already holds its values.
const char* const kMessageCodes[10] = {"DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
// Per language: window w, h; OkBtn; frame; label_8; lower_barlabel; repairedLabl.
struct MessageLanguage {
    int w, h;
    // Each array holds x, y, width and height, in the order in which they are copied into a row.
    int ok[4], frame[4], title[4], bar[4], text[4];
};
// The first seven keep the English window size but start the message at x = 110 instead of 150.
// The last three, for DU, BR and HI, have a larger window, a wider OK button and a larger message
// area.
constexpr MessageLanguage kMessageLanguages[10] = {
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 91}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 30, 349, 110}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {520, 184, {395, 145, 100, 26}, {1, 0, 518, 183}, {2, 2, 504, 25}, {2, 135, 514, 43}, {110, 25, 410, 120}},
    {510, 184, {395, 140, 100, 26}, {1, 0, 508, 183}, {2, 2, 504, 25}, {2, 135, 504, 43}, {110, 25, 410, 120}},
    {510, 184, {395, 140, 100, 26}, {1, 0, 508, 183}, {2, 2, 504, 25}, {2, 135, 504, 43}, {110, 25, 410, 120}},
};

} // namespace

const DialogGeometry& CloseDialogGeometry()
{
    return kClose;
}

// Overwrites up to five rows in a copy of the English table, while label, label_2 and label_3 keep
// their places. EN or an unknown code returns the copy unchanged. For DU the window becomes 520 by
// 184 and OkBtn goes to 395, 145 with a width of 100.
DialogGeometry MessageDialogGeometry(const QString& code)
{
    DialogGeometry t = kMessageEN;
    for (int i = 0; i < 10; ++i) {
        if (code != QLatin1String(kMessageCodes[i]))
            continue;
        const MessageLanguage& m = kMessageLanguages[i];
        t.width = m.w;
        t.height = m.h;
        for (GeoRow& r : t.rows) {
            const int* v = nullptr;
            if (qstrcmp(r.widget, "OkBtn") == 0)
                v = m.ok;
            else if (qstrcmp(r.widget, "frame") == 0)
                v = m.frame;
            else if (qstrcmp(r.widget, "label_8") == 0)
                v = m.title;
            else if (qstrcmp(r.widget, "lower_barlabel") == 0)
                v = m.bar;
            else if (qstrcmp(r.widget, "repairedLabl") == 0)
                v = m.text;
            // The row keeps its widget name, the key by which ApplyRows finds the widget; a row
            // that matched no name keeps its English numbers.
            if (v)
                r = {r.widget, v[0], v[1], v[2], v[3]};
        }
    }
    return t;
}

FramelessMessageBase::FramelessMessageBase(float scale, QWidget* parent) : QDialog(parent), m_scale(scale)
{
    InitPictures();
    // A frameless window has no system title bar to drag it by, so mousePressEvent takes over that
    // part.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    // The control that has the keyboard's focus shows its frame.
    setStyleSheet(QStringLiteral("QDialog{background:white;border:1px solid #969696;}") + repair::FocusSheet());
}

void FramelessMessageBase::ApplyGeometry(const DialogGeometry& table)
{
    ApplyRows(table.width, table.height, table.rows.data(), table.rows.size());
}

// The widgets must exist before this runs, and it may run again later, as it does after a language
// change.
void FramelessMessageBase::ApplyRows(int width96, int height96, const GeoRow* rows, size_t count)
{
    const int width = Scale(width96, m_scale);
    const int height = Scale(height96, m_scale);
    setFixedSize(width, height);
    for (size_t i = 0; i < count; ++i) {
        const GeoRow& row = rows[i];
        // A row without a name, or with one that this form lacks, is skipped, so a table may list
        // more than the form has.
        if (!row.widget)
            continue;
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(row.widget));
        if (!w)
            continue;
        // For BR the message row ends at 110 + 410 = 520 in a window 510 wide, so at scale 1 its
        // width becomes 510 - 110 = 400.
        QRect r = ScaleRect(row, m_scale);
        // Some rows reach a pixel or two past their window: kept inside it.
        r.setWidth(std::min(r.width(), width - r.x()));
        r.setHeight(std::min(r.height(), height - r.y()));
        // On a repeated call setGeometry is still bound by the fixed size of the call before.
        // setFixedSize replaces those limits, so the new size takes effect.
        w->setGeometry(r);
        w->setFixedSize(r.size());
        w->move(r.topLeft());
    }
}

void FramelessMessageBase::mousePressEvent(QMouseEvent* event)
{
    // A press that the helper does not take as the start of a drag goes on to QDialog as usual.
    if (!repair::StartTitleStripDrag(this, event, m_stripWidth))
        QDialog::mousePressEvent(event);
}

// Sheets are written with 96-DPI in their picture paths, and each occurrence is replaced by the
// folder for the scale. The result replaces the widget's whole former sheet; without a folder the
// widget keeps the sheet it had.
void FramelessMessageBase::SetDpiSheet(QWidget* w, const char* sheet96) const
{
    const QString folder = StepRuleFolder(m_scale);
    if (!folder.isEmpty())
        w->setStyleSheet(QString::fromLatin1(sheet96).replace(QLatin1String("96-DPI"), folder));
}

void FramelessMessageBase::StyleChrome(QWidget* frame, QWidget* icon, QLabel* title, QWidget* band) const
{
    const QString light = QStringLiteral("background-color: rgb(249,249,249);");
    frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color: rgb(249,249,249);}"));
    // This background stays only when there is no picture folder for the scale, because the
    // SetDpiSheet call at the end replaces the icon's sheet.
    icon->setStyleSheet(light);
    title->setStyleSheet(QStringLiteral("background-color:white;"));
    title->setFont(FormFont(10, 75));
    title->setAlignment(Qt::AlignCenter);
    band->setStyleSheet(QStringLiteral("background-color:white;"));
    // The band is made after some of the buttons it lies behind.
    band->lower();
    SetDpiSheet(icon, "border-image:url(:/images/96-DPI/16.png);");
}

// The picture and the text colour belong together: white text on the green face, black on the
// other. The colours for a disabled button are part of the sheet, so they too are missing when the
// scale has no picture folder.
void FramelessMessageBase::SetButtonFace(QPushButton* b, bool green) const
{
    if (green)
        SetDpiSheet(b, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Yes.png)}"
                       "QPushButton:disabled{color: rgb(190,222,200);}");
    else
        SetDpiSheet(b, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/No-2.png)}"
                       "QPushButton:pressed{border-image: url(:/images/96-DPI/No_select.png);}"
                       "QPushButton:disabled{color: rgb(160,160,160);}");
    b->setFont(FormFont(10, 75));
    repair::SetButtonTextColour(b, green ? QColor(Qt::white) : QColor(Qt::black));
}

// The accessible name follows the visible text, so both change together with the language. The
// last argument must agree with the button's picture, or the text gets the colour meant for the
// other face.
void FramelessMessageBase::SetButtonText(QPushButton* b, const QString& text, bool onGreen)
{
    b->setFont(FormFont(10, 75));
    b->setText(text);
    b->setAccessibleName(text);
    repair::SetButtonTextColour(b, onGreen ? QColor(Qt::white) : QColor(Qt::black));
}

CloseApplicationDlg::CloseApplicationDlg(float scale, QWidget* parent) : FramelessMessageBase(scale, parent)
{
    // Must come first: the public pointers are taken from the form, and ApplyGeometry searches for
    // the widgets it creates.
    ui.setupUi(this);
    YesBtn = ui.YesBtn;
    NoBtn = ui.NoBtn;
    label_2 = ui.label_2;
    ApplyGeometry(CloseDialogGeometry());
    StyleChrome(ui.frame, ui.label_3, ui.label_8, ui.label_4);
    SetDpiSheet(YesBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Yes.png)}");
    SetDpiSheet(NoBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/No-2.png)}"
                       "QPushButton:pressed{min-height: 20px;min-width: 20px; border-image: "
                       "url(:/images/96-DPI/No_select.png)}");
    SetDpiSheet(ui.label_5, "border-image:url(:/images/96-DPI/Help.png);");
    SetTexts();
    // These two results are what Ask turns into true and false.
    connect(YesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(NoBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs at construction and after each language change, so a new translated text belongs here
// rather than in the constructor.
void CloseApplicationDlg::SetTexts()
{
    ui.label_8->setText(tr("Exit"));
    SetButtonText(YesBtn, tr("Yes"), true);
    SetButtonText(NoBtn, tr("No"), false);
    label_2->setText(tr("Are you sure you want to exit?"));
}

// Blocks until the window is answered. Escape rejects a QDialog, so it counts as No.
bool CloseApplicationDlg::Ask()
{
    return exec() == QDialog::Accepted;
}

void CloseApplicationDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the form's own texts again, so SetTexts has to follow it.
        ui.retranslateUi(this);
        SetTexts();
        ApplyGeometry(CloseDialogGeometry());
    }
    FramelessMessageBase::changeEvent(event);
}

// The stacking calls must come after StyleChrome, which lowers the band beneath its siblings. The
// language code is kept because changeEvent needs it to choose the layout again.
repairFinishDialog::repairFinishDialog(float scale, const QString& languageCode, QWidget* parent)
    : FramelessMessageBase(scale, parent), m_languageCode(languageCode)
{
    ui.setupUi(this);
    setWindowModality(Qt::ApplicationModal); // run with exec() over the main window
    m_stripWidth = 498;
    OkBtn = ui.OkBtn;
    label_8 = ui.label_8;
    repairedLabl = ui.repairedLabl;
    // Plain text shows characters such as < as they are. It also keeps the label in step with the
    // plain measurement and the plain text box in ShowMessage.
    repairedLabl->setTextFormat(Qt::PlainText);
    ApplyGeometry(MessageDialogGeometry(languageCode));
    StyleChrome(ui.frame, ui.label_3, label_8, ui.lower_barlabel);
    // The message and the band are the dialog's own children, made before
    // the frame that would cover them: they go above it, the button on top.
    ui.lower_barlabel->raise();
    repairedLabl->raise();
    OkBtn->raise();
    label_8->setText(tr("Repair Complete"));
    ui.label_2->clear();
    SetDpiSheet(OkBtn,
                "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/OK- Normal.png)}");
    const QString folder = StepRuleFolder(scale);
    // Without a picture folder the icon's place stays empty.
    if (!folder.isEmpty())
        ui.label_2->setPixmap(QPixmap(QStringLiteral(":/images/%1/Mark.png").arg(folder)));
    SetButtonText(OkBtn, tr("OK"), true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Shows the text in the label when it fits and otherwise in a read-only text box at the same
// place, which can scroll. It may be called again with another text, and each call decides anew.
void repairFinishDialog::ShowMessage(const QString& title, const QString& text)
{
    label_8->setText(title);
    setWindowTitle(title);
    repairedLabl->setText(text);
    repairedLabl->ensurePolished(); // measured in the font it is drawn with
    const QRect room = repairedLabl->geometry();
    // The width is the label's own and the height of 100000 is far more than needed, so the
    // wrapped text is measured in full.
    const int needed =
        repairedLabl->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).height();
    // In the English layout at scale 1 the label is 89 high: five lines of 15 pixels need 75 and
    // fit, six need 90 and go to the text box.
    const bool fits = needed <= room.height();
    repairedLabl->setVisible(fits);
    if (fits) {
        // A box left from an earlier long message would otherwise still cover the label.
        if (longMessage)
            longMessage->hide();
        return;
    }
    // Made at the first long message and then reused; the dialog is its parent and deletes it.
    if (!longMessage) {
        longMessage = new QTextEdit(this);
        longMessage->setObjectName(QStringLiteral("longMessage"));
        longMessage->setReadOnly(true);
        longMessage->setFrameShape(QFrame::NoFrame);
        longMessage->setStyleSheet(QStringLiteral("QTextEdit#longMessage{background: transparent;}"));
        // The viewport paints its own background unless told not to, and would hide the frame
        // behind the text.
        longMessage->viewport()->setAutoFillBackground(false);
    }
    longMessage->setFont(repairedLabl->font());
    longMessage->setPlainText(text);
    longMessage->setAccessibleName(title);
    PlaceLongMessage();
    longMessage->show();
    longMessage->raise();
    // The box was just raised above its siblings, so the button is put back on top to stay visible
    // and clickable.
    OkBtn->raise();
}

// Does nothing until a long message has been shown, so changeEvent may call it at any time.
void repairFinishDialog::PlaceLongMessage()
{
    if (longMessage)
        longMessage->setGeometry(repairedLabl->geometry());
}

// Replaces the mark set by the constructor. The label is cleared first, so without a picture
// folder it ends up empty instead of keeping the former icon.
void repairFinishDialog::UseInformationIcon()
{
    ui.label_2->clear();
    const QString folder = StepRuleFolder(m_scale);
    if (!folder.isEmpty())
        ui.label_2->setPixmap(QPixmap(QStringLiteral(":/images/%1/info.png").arg(folder)));
}

// Works like UseInformationIcon with the warning picture; whichever of the two is called last
// decides the icon.
void repairFinishDialog::UseFailureIcon()
{
    ui.label_2->clear();
    const QString folder = StepRuleFolder(m_scale);
    if (!folder.isEmpty())
        ui.label_2->setPixmap(QPixmap(QStringLiteral(":/images/%1/warning.png").arg(folder)));
}

void repairFinishDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        label_8->setText(tr("Repair Complete"));
        SetButtonText(OkBtn, tr("OK"), true);
        // The positions are set before PlaceLongMessage, because the text box copies the label's
        // geometry.
        ApplyGeometry(MessageDialogGeometry(m_languageCode));
        PlaceLongMessage();
    }
    FramelessMessageBase::changeEvent(event);
}

} // namespace fennolite

#include "moc_MessageDialogs.cpp"
