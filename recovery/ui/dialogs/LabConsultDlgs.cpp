/*
 * Builds the message dialogs that offer in-lab recovery, each in a normal and a partner form, and
 * runs two of the offers modally. A constructor makes the controls first, then sets texts and
 * layout, then applies the theme's sheets and the key buttons. The exit and data offers depend on
 * a stored switch and tell their caller whether to go on. The bad-sector dialogs instead write the
 * user's choice into an int of the caller before they close. Phone numbers come from the language
 * settings, and text that depends on a missing number is left out.
 */
#include "recovery/ui/dialogs/LabConsultDlgs.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/LabDialogTables.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// An unknown theme code gives an empty path, which ReadLanguageValues of the bad-sector dialog
// takes as no picture.
QString PhonePicture()
{
    switch (gApp.nThemeCode) {
    case 3: return QStringLiteral(":/images/Services/Vibrant/img_PhoneNo.png");
    case 2: return QStringLiteral(":/images/Services/Dark/img_PhoneNo.png");
    case 1: return QStringLiteral(":/images/Services/Light/img_PhoneNo.png");
    default: return QString();
    }
}

// The bad-sector offers: the answer for the scan, then the offer closes.
void AnswerScan(QDialog* offer, int* choice, int answer)
{
    // The answer is stored before the close, so it is in place for whatever runs once the dialog
    // is gone. A null pointer means that nobody wants it.
    if (choice)
        *choice = answer;
    offer->close();
}

} // namespace

// ---- Partner editions -----------------------------------------------------------------

LabPartnerDialog::LabPartnerDialog(int pageId, const DialogGeometry::DialogLayout* table, bool withClose,
                                   QWidget* parent)
    : LabDialogFrame(pageId, table, parent)
{
    m_pBackgroundFrame->setFont(QFont(QStringLiteral("Roboto")));
    PixmapLabel = MakeLabel("PixmapLabel", 12, false);
    PixmapLabel->setAlignment(Qt::AlignCenter);
    PixmapLabel->setScaledContents(true);
    TopDescLabel = MakeLabel("TopDescLabel", 9, true);
    TopDescLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TopDescLabel->setTextFormat(Qt::RichText);
    FreeConsultNoLabel = MakeLabel("FreeConsultNoLabel", 9, true, QFont::Normal);
    LeftWebRequestLabel = MakeLabel("LeftWebRequestLabel", 9, true, QFont::Normal);
    RightWebRequestLabel = MakeLabel("RightWebRequestLabel", 9, true, QFont::Normal);
    CallUsNoLabel = MakeLabel("CallUsNoLabel", 9, true, QFont::Normal);
    for (QLabel* l : {FreeConsultNoLabel, LeftWebRequestLabel, RightWebRequestLabel, CallUsNoLabel})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WebRequestFormBtn = MakeButton("WebRequestFormBtn", 9);
    WebRequestFormBtn->setFlat(true);
    WebRequestFormBtn->setCursor(Qt::PointingHandCursor);
    OutsideUSButton = MakeButton("OutsideUSButton", 9);
    OutsideUSButton->setCursor(Qt::PointingHandCursor);
    // Without withClose no CloseButton is made, which is why RetranslatePartner and FinishPartner
    // test the pointer before they use it.
    if (withClose) {
        CloseButton = MakeButton("CloseButton", 9);
        // Being checkable is what lets RunConsultOffer tell how the dialog was left: a click
        // checks the button before clicked is emitted, so it is already checked when accept runs.
        CloseButton->setCheckable(true);
        connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    }
}

// Sets the texts the partner dialogs share; the description is the part that differs. It also
// wipes the phone number, so ReadLanguageValues has to run after it for a number to show.
void LabPartnerDialog::RetranslatePartner(const QString& description)
{
    FreeConsultNoLabel->setText(tr("For a free consultation :"));
    LeftWebRequestLabel->setText(tr("Complete the "));
    WebRequestFormBtn->setText(tr("Web Request Form "));
    RightWebRequestLabel->setText(tr("or call"));
    CallUsNoLabel->clear();
    OutsideUSButton->setText(tr("Outside of the US click here for phone numbers and web links"));
    if (CloseButton)
        CloseButton->setText(tr("Close"));
    TopDescLabel->setText(description);
}

void LabPartnerDialog::ReadLanguageValues()
{
    const QString number = ReadLanguageSetting(QStringLiteral("CallUsNo"));
    // With no number in the settings the label keeps what it has, which after RetranslatePartner
    // is nothing.
    if (!number.isEmpty())
        CallUsNoLabel->setText(number);
}

// The second half of construction, called from the body of the derived constructor and not from
// the base one. RetranslateUi and ApplyLanguageGeometry are virtual, and during the base
// constructor a call would not reach overrides of the derived class. Controls that the derived
// class adds must exist before this call, because the layout finds children by name.
void LabPartnerDialog::FinishPartner(bool scaledTitle, const QString& faceSheet)
{
    // Children made later are stacked above earlier ones, so the title label is brought to the
    // front again.
    m_pTitleLabel->raise();
    RetranslateUi();
    ApplyLanguageGeometry();
    SetToolWindowFlags();
    SetupLabTitle(scaledTitle);
    m_pBackgroundFrame->setStyleSheet(faceSheet);
    m_pTitleLabel->setStyleSheet(faceSheet);
    for (QPushButton* b : {CloseButton, OutsideUSButton, WebRequestFormBtn})
        if (b)
            b->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    SetWindowTextGrey({CallUsNoLabel, FreeConsultNoLabel, LeftWebRequestLabel, RightWebRequestLabel, TopDescLabel},
                      LabTextGrey());
    for (QLabel* l : {PixmapLabel, m_pTitleLabel, CallUsNoLabel, FreeConsultNoLabel, LeftWebRequestLabel,
                      RightWebRequestLabel, TopDescLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    connect(OutsideUSButton, &QPushButton::clicked, this, &LabPartnerDialog::GoToOutsideUSLink);
    connect(WebRequestFormBtn, &QPushButton::clicked, this, &LabPartnerDialog::OnWebRequestForm);
    QList<QPushButton*> buttons{WebRequestFormBtn, OutsideUSButton};
    if (CloseButton)
        buttons << CloseButton;
    // Escape and Return from a field both lead to Close. The bad-sector twin has no such button
    // and calls SetKeyButtons itself afterwards, with its own.
    SetKeyButtons({CloseButton}, buttons, {CloseButton});
    FinishLabFrame();
}

void LabPartnerDialog::GoToOutsideUSLink()
{
    OpenLink("OutsideUSLink");
}

void LabPartnerDialog::OnWebRequestForm()
{
    // The settings key is a member because the bad-sector twin opens a different form than the
    // other partner dialogs.
    OpenLink(m_webFormKey);
}

// ---- LabConsultDlg ---------------------------------------------------------------------

LabConsultDlg::LabConsultDlg(int pageId, QWidget* parent)
    : LabConsultDlg(pageId, &LabTables::kLabConsultTable, pageId, true, parent)
{}

// The constructor that does the work, also for LabConsultDlgForData. The two dialogs differ in the
// layout table, the title flag and vibrantPageId, the page whose face is taken, which need not be
// the page the dialog was opened from.
LabConsultDlg::LabConsultDlg(int pageId, const DialogGeometry::DialogLayout* table, int vibrantPageId, bool scaledTitle,
                             QWidget* parent)
    : LabDialogFrame(pageId, table, parent)
{
    setObjectName(QStringLiteral("LabConsultMsg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pBackgroundFrame->setFont(QFont(QStringLiteral("Helvetica Neue")));
    LearnMoreButton = MakeButton("LearnMoreButton", 10);
    LearnMoreButton->setCheckable(true);
    CloseButton = MakeButton("CloseButton", 10);
    CloseButton->setCheckable(true);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    checkBox = new QCheckBox(m_pBackgroundFrame);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setFont(QFont(QStringLiteral("Roboto"), 10));
    textEdit = new QTextEdit(m_pBackgroundFrame);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setFont(QFont(QStringLiteral("Roboto"), 10));
    textEdit->setReadOnly(true);
    // This has to follow setReadOnly, which sets interaction flags of its own and would make the
    // text selectable by mouse again.
    textEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    textEdit->setFrameShape(QFrame::NoFrame);
    textEdit->setAutoFillBackground(true);
    // Wheel focus includes Tab focus, so the text can be reached by keyboard although nothing in
    // it can be selected.
    textEdit->setFocusPolicy(Qt::WheelFocus);
    textEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    PixmapLabel = MakeLabel("PixmapLabel", 12, false);
    PixmapLabel->setPixmap(QPixmap(QString::fromLatin1(kLabPicture)));
    m_pTitleLabel->raise();

    // The object is still a LabConsultDlg here, also while a LabConsultDlgForData is being built,
    // so an override in that class would not be called from this point.
    RetranslateUi();
    ApplyLanguageGeometry();
    PixmapLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    SetToolWindowFlags();
    SetupLabTitle(scaledTitle);
    // LabConsultDlgForData passes kScanResultPageId and so gets the result page's face wherever it
    // opens. LabConsultDlg passes its own page twice: opened from page 9 it takes that face too,
    // from page 4 it takes BackgroundSheet(4).
    const QString background =
        vibrantPageId == kScanResultPageId ? ResultPageBackgroundSheet() : DialogTheme::BackgroundSheet(pageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    textEdit->setStyleSheet(DialogTheme::TextAreaSheet(vibrantPageId));
    LearnMoreButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    CloseButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    checkBox->setStyleSheet(CheckBoxSheet());
    connect(LearnMoreButton, &QPushButton::clicked, this, &LabConsultDlg::OnLearnMore);
    // Return pressed on the check box or in the text closes the dialog and does not open the link;
    // Learn More answers only when it has the focus itself.
    SetKeyButtons({CloseButton}, {LearnMoreButton, CloseButton}, {CloseButton});
    FinishLabFrame();
}

// The message itself is not set here: RunConsultOffer has it written into textEdit after
// construction. The accessible name is there because no visible label names the text area for a
// screen reader.
void LabConsultDlg::RetranslateForm()
{
    LearnMoreButton->setText(tr("Learn More"));
    CloseButton->setText(tr("Close"));
    checkBox->setText(tr("Do not show this message again"));
    textEdit->setAccessibleName(tr("Message"));
}

void LabConsultDlg::OnLearnMore()
{
    OpenLink("LabConsultationLink");
}

LabConsultDlgQuenley::LabConsultDlgQuenley(int pageId, QWidget* parent)
    : LabPartnerDialog(pageId, &LabTables::kLabConsultQuenleyTable, true, parent)
{
    setObjectName(QStringLiteral("LabConsultMsgQuenley"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    PixmapLabel->setPixmap(QPixmap(QString::fromLatin1(kLabPicture)));
    FinishPartner(true, DialogTheme::BackgroundSheet(pageId));
    // Has to come after FinishPartner, so that a title set during the shared steps does not remain
    // for the other products.
    if (gApp.nProductCode != kProductDataRecovery)
        setWindowTitle(QString());
}

void LabConsultDlgQuenley::RetranslateForm()
{
    RetranslatePartner(tr("We also offer-in lab data recovery services where we can recover up to 100% of your data "
                          "in our state-of-the-art clean rooms. "));
}

// ---- LabConsultDlgForData ------------------------------------------------------------------

LabConsultDlgForData::LabConsultDlgForData(int pageId, QWidget* parent)
    : LabConsultDlg(pageId, &LabTables::kLabConsultForDataTable, kScanResultPageId, false, parent)
{
    // The base constructor has already run in full under its own object name, so this replaces the
    // name last. The other differences of this dialog are the arguments handed to that
    // constructor.
    setObjectName(QStringLiteral("LabConsultForDataMsg"));
}

LabConsultDlgForDataQuenley::LabConsultDlgForDataQuenley(int pageId, QWidget* parent)
    : LabPartnerDialog(pageId, &LabTables::kLabConsultForDataQuenleyTable, true, parent)
{
    setObjectName(QStringLiteral("LabConsultForDataMsgQuenley"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto")));
    PixmapLabel->setPixmap(QPixmap(QString::fromLatin1(kLabPicture)));
    FinishPartner(false, ResultPageBackgroundSheet());
    // setWindowFlags replaces the whole set of flags, so it must follow FinishPartner, where
    // SetToolWindowFlags runs. It would also hide a visible window, which does not matter before
    // the dialog is first shown.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void LabConsultDlgForDataQuenley::RetranslateForm()
{
    RetranslatePartner(tr("<html><head/><body><p><span style=\" font-size:14pt; font-weight:600;\">Not finding what "
                          "you are looking for? </span></p><p>Try our in-lab data recovery services. We can recover "
                          "up to 100% of your data in our state-of-the-art clean rooms.</p></body></html>"));
}

// ---- Bad sectors -------------------------------------------------------------------------------

LabConsultDlgForBadSectorData::LabConsultDlgForBadSectorData(int pageId, int* answer, QWidget* parent)
    : LabDialogFrame(pageId, &LabTables::kLabBadSectorTable, parent), m_pScanChoice(answer)
{
    setObjectName(QStringLiteral("LabConsultForBadSectorDataMsg"));
    SetFormPalette(this, QColor(250, 250, 250, 254));
    m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto"), 9));
    LabBigPixmapLabel = MakeLabel("LabBigPixmapLabel", 10, false);
    LabBigPixmapLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabBigPixmapLabel->setPixmap(QPixmap(QString::fromLatin1(kLabPicture)));
    TopDescLabel = MakeLabel("TopDescLabel", 10, true);
    TopDescLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GoToLabButton = MakeButton("GoToLabButton", 10);
    GoToLabButton->setCursor(Qt::PointingHandCursor);
    OrLabel = MakeLabel("OrLabel", 10, false);
    PhoneLabel = MakeLabel("PhoneLabel", 10, false);
    PhoneNoLabel = MakeLabel("PhoneNoLabel", 10, false, QFont::Bold);
    LineLabel = MakeLabel("LineLabel", 10, false);
    LineLabel->setScaledContents(true);
    LineLabel->setFrameShape(QFrame::HLine);
    RiskLabel = MakeLabel("RiskLabel", 10, false);
    ContinueBtn = MakeButton("ContinueBtn", 10);
    ContinueBtn->setCheckable(true);
    AbortBtn = MakeButton("AbortBtn", 10);
    AbortBtn->setCheckable(true);
    m_pTitleLabel->raise();

    // All controls must exist by now: the layout looks them up by name, and RetranslateForm uses
    // the pointers without a test.
    RetranslateUi();
    ApplyLanguageGeometry();
    for (QLabel* l :
         {LabBigPixmapLabel, TopDescLabel, LineLabel, OrLabel, PhoneLabel, PhoneNoLabel, RiskLabel, m_pTitleLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    SetToolWindowFlags();
    SetupLabTitle(true);
    m_pBackgroundFrame->setStyleSheet(ResultPageBackgroundSheet());
    m_pTitleLabel->setStyleSheet(ResultPageBackgroundSheet());
    SetWindowTextGrey(
        {LabBigPixmapLabel, TopDescLabel, LineLabel, OrLabel, PhoneLabel, PhoneNoLabel, RiskLabel, m_pTitleLabel},
        LabTextGrey());
    GoToLabButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    ContinueBtn->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    AbortBtn->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    connect(GoToLabButton, &QPushButton::clicked, this, &LabConsultDlgForBadSectorData::OnGotoLabButton);
    connect(ContinueBtn, &QPushButton::clicked, this, &LabConsultDlgForBadSectorData::onContinueScanBtnClick);
    connect(AbortBtn, &QPushButton::clicked, this, &LabConsultDlgForBadSectorData::onAbortImmediatlyBtnClick);
    // Escape leaves the scan running, as Continue Scan does.
    SetKeyButtons({ContinueBtn}, {GoToLabButton, ContinueBtn, AbortBtn}, {ContinueBtn});
    FinishLabFrame();
}

// The warning's black runs turn white on the dark backgrounds, where black
// text cannot be read; the source text (the translation key) stays as it is.
static QString ReadableWarning(QString text)
{
    // The text arrives already translated, so a translation has to keep this exact style string
    // for the change to work. The red run, #ff0000, does not match and stays red on each
    // background.
    if (LabDialogFrame::LabTextGrey() == 255)
        text.replace(QLatin1String("color:#000000;"), QLatin1String("color:#ffffff;"));
    return text;
}

void LabConsultDlgForBadSectorData::RetranslateForm()
{
    TopDescLabel->setText(ReadableWarning(tr(
        "<html><head/><body><p><span style=\" font-weight:600; color:#000000;\">Many Bad Sectors Detected.</span></p>"
        "<p><span style=\" color:#ff0000;\">Warning: </span><span style=\" color:#000000;\">Your drive is responding "
        "at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend "
        "that you contact Veltran Data Recovery laboratory service team for a free consultation.</span></p></body>"
        "</html>")));
    GoToLabButton->setText(tr("Go to lab Service"));
    RiskLabel->setText(tr("I understand the Risk"));
    ContinueBtn->setText(tr("Continue Scan"));
    AbortBtn->setText(tr("Abort Scan"));
}

// The number, the word "or" and the phone picture stand or fall together. Without a number all
// three are emptied, so that the lab button is not followed by a dangling "or".
void LabConsultDlgForBadSectorData::ReadLanguageValues()
{
    const QString number = ReadLanguageSetting(QStringLiteral("CallUsNo"));
    if (number.isEmpty()) {
        PhoneNoLabel->clear();
        OrLabel->clear();
        PhoneLabel->clear();
        return;
    }
    PhoneNoLabel->setText(number);
    // Set here and not in RetranslateForm because the word depends on the number and not on the
    // language alone.
    OrLabel->setText(tr("or"));
    const QString picture = PhonePicture();
    // Clearing also removes a picture that an earlier run put on the label.
    if (picture.isEmpty())
        PhoneLabel->clear();
    else
        PhoneLabel->setPixmap(QPixmap(picture));
}

void LabConsultDlgForBadSectorData::onAbortImmediatlyBtnClick()
{
    AnswerScan(this, m_pScanChoice, kBadSectorAbortScan);
}

void LabConsultDlgForBadSectorData::onContinueScanBtnClick()
{
    // Escape, and Return from a stop that is no button, press the same button, so they give this
    // answer as well.
    AnswerScan(this, m_pScanChoice, kBadSectorContinueScan);
}

void LabConsultDlgForBadSectorData::OnGotoLabButton()
{
    // Stores no answer and does not close the dialog here, so the user still has to continue or
    // abort the scan.
    OpenLink("LabServiceLink");
}

LabConsultDlgForBadSectorDataQuenley::LabConsultDlgForBadSectorDataQuenley(int pageId, int* answer, QWidget* parent)
    : LabPartnerDialog(pageId, &LabTables::kLabBadSectorQuenleyTable, false, parent), m_pScanChoice(answer)
{
    setObjectName(QStringLiteral("LabConsultForBadSectorDataMsgQuenley"));
    SetFormPalette(this, QColor(250, 250, 250, 254));
    m_pBackgroundFrame->setFrameShape(QFrame::Box);
    // Replaces the settings key that OnWebRequestForm reads when the button is clicked.
    m_webFormKey = "BadSectorWebRequestFormLink";
    TopDescLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
    // Undoes the scaling and centring of the LabPartnerDialog constructor: this picture keeps its
    // own size and sits in the top left corner of its label.
    PixmapLabel->setScaledContents(false);
    PixmapLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PixmapLabel->setPixmap(QPixmap(QStringLiteral(":/images/Resources/img_SelectRegion.png")));
    // Both scan buttons are made before FinishPartner, since RetranslateForm sets their texts and
    // the layout places children by name.
    AbortBtn = MakeButton("AbortBtn", 9);
    AbortBtn->setCheckable(true);
    ContinueBtn = MakeButton("ContinueBtn", 9);
    ContinueBtn->setCheckable(true);
    FinishPartner(true, ResultPageBackgroundSheet());
    // FinishPartner styles and connects only the buttons that the partner dialogs share, so these
    // two are done here.
    AbortBtn->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    ContinueBtn->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    connect(ContinueBtn, &QPushButton::clicked, this, &LabConsultDlgForBadSectorDataQuenley::onContinueScanBtnClick);
    connect(AbortBtn, &QPushButton::clicked, this, &LabConsultDlgForBadSectorDataQuenley::onAbortImmediatlyBtnClick);
    // Follows the call inside FinishPartner, which knows nothing of the scan buttons. Continue
    // takes the place that Close has in the other partner dialogs, so Escape does not abort a
    // scan.
    SetKeyButtons({ContinueBtn}, {WebRequestFormBtn, OutsideUSButton, AbortBtn, ContinueBtn}, {ContinueBtn});
}

void LabConsultDlgForBadSectorDataQuenley::RetranslateForm()
{
    RetranslatePartner(ReadableWarning(tr(
        "<html><head/><body><p><span style=\" font-weight:600; color:#000000;\">Bad sectors have been detected. This "
        "indicates that the drive may have internal damage.</span></p><p><span style=\" color:#ff0000;\">WARNING: "
        "</span><span style=\" color:#000000;\">Any use of this system (including recovery software) may cause "
        "further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab "
        "recovery services.</span></p></body></html>")));
    AbortBtn->setText(tr("Abort Immediatly"));
    ContinueBtn->setText(tr("Continue Scan"));
}

void LabConsultDlgForBadSectorDataQuenley::onAbortImmediatlyBtnClick()
{
    AnswerScan(this, m_pScanChoice, kBadSectorAbortScan);
}

void LabConsultDlgForBadSectorDataQuenley::onContinueScanBtnClick()
{
    AnswerScan(this, m_pScanChoice, kBadSectorContinueScan);
}

// Picks the form by build and only constructs it; showing it is left to the caller. The answer
// pointer is kept until a scan button is pressed, so the int must live as long as the dialog. It
// should also hold a sensible value beforehand, since only those two buttons write to it.
LabDialogFrame* MakeBadSectorOffer(int pageId, int* answer, QWidget* parent)
{
    if (gApp.bPartnerBuild)
        return new LabConsultDlgForBadSectorDataQuenley(pageId, answer, parent);
    return new LabConsultDlgForBadSectorData(pageId, answer, parent);
}

// ---- Flows ----------------------------------------------------------------------------------------

namespace {

// Empties the edit and hands back a cursor at its start. The alignment is set once on the empty
// first paragraph, and insertBlock carries it over to the paragraphs added after it.
void StartOfferText(QTextEdit* edit, QTextCursor& cursor)
{
    cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    edit->clear();
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cursor = edit->textCursor();
}

QTextCharFormat OfferFormat(int points, int weight)
{
    QTextCharFormat f;
    f.setFont(QFont(QStringLiteral("Roboto"), points, weight));
    return f;
}

// Runs an offer modally; true when it was left with its Close button.
template <typename Normal, typename Partner>
bool RunConsultOffer(QWidget* window, const QString& switchKey, void (*writeText)(QTextEdit*))
{
    const QRect owner = OwnerGeometry(window);
    // The partner twin brings its text from its constructor and has no check box, so nothing is
    // written into it and the stored switch stays as it is.
    if (gApp.bPartnerBuild) {
        auto* twin = new Partner(PageTheme::CurrentPageId(), window);
        CenterWidgetInRect(twin, owner);
        const int result = twin->exec();
        // Read after exec has returned, so the dialog must not be destroyed by its own closing.
        // The result must be Accepted and the button checked as well.
        return result == QDialog::Accepted && twin->CloseButton->isChecked();
    }
    auto* offer = new Normal(PageTheme::CurrentPageId(), window);
    CenterWidgetInRect(offer, owner);
    // The text goes in before exec, because exec returns only when the dialog has closed.
    writeText(offer->textEdit);
    // Leaving this way also ignores the check box: a tick takes effect only together with Close.
    if (offer->exec() != QDialog::Accepted)
        return false; // closed without Close: the program stays open
    // The switch means "show the offer", the opposite of the box. Ticked, it stores false, and the
    // next call finds the switch off and returns true without a dialog.
    WriteProductSwitch(switchKey, !offer->checkBox->isChecked());
    return offer->CloseButton->isChecked();
}

} // namespace

void WriteExitOfferText(QTextEdit* edit)
{
    QTextCursor cursor;
    StartOfferText(edit, cursor);
    const QTextCharFormat a = OfferFormat(10, QFont::Normal);
    cursor.insertBlock();
    // A free function has no translation context of its own, so the texts are looked up under the
    // dialog's class.
    cursor.insertText(LabConsultDlg::tr("We also offer in-lab data recovery services where we can recover up to 100% "
                                        "of your data in our Class 100 Clean Room."),
                      a);
    // The first block ends the paragraph and the second leaves an empty line before the phone
    // lines.
    cursor.insertBlock();
    cursor.insertBlock();
    const QString number = ReadLanguageSetting(QStringLiteral("LabConsultationNo"));
    // Without the consultation number the text ends here, even if the settings hold a WhatsAppNo,
    // because that number is only appended to the same line.
    if (number.isEmpty())
        return;
    cursor.insertText(LabConsultDlg::tr("For Free Consultation"), a);
    cursor.insertBlock();
    QString line = LabConsultDlg::tr("Call Us: ") + number;
    const QString whatsApp = ReadLanguageSetting(QStringLiteral("WhatsAppNo"));
    if (!whatsApp.isEmpty())
        line += QStringLiteral("        ") + LabConsultDlg::tr("Whats App: ") + whatsApp;
    cursor.insertText(line, a);
}

// Unlike the exit text it starts with a heading in a larger font on the very first line, and it
// adds no second number after the phone number.
void WriteDataOfferText(QTextEdit* edit)
{
    QTextCursor cursor;
    StartOfferText(edit, cursor);
    const QTextCharFormat a = OfferFormat(10, QFont::Normal);
    const QTextCharFormat b = OfferFormat(11, 75);
    cursor.insertText(LabConsultDlgForData::tr("Not found what you are looking for?"), b);
    cursor.insertBlock();
    cursor.insertText(LabConsultDlgForData::tr("Try our in-lab services. We recover up to 100% of your data in our "
                                               "Class 100 Clean Room labs."),
                      a);
    cursor.insertBlock();
    cursor.insertBlock();
    const QString number = ReadLanguageSetting(QStringLiteral("LabConsultationNo"));
    // The heading and the offer stand on their own, so a missing number only drops the two lines
    // about calling.
    if (number.isEmpty())
        return;
    cursor.insertText(LabConsultDlgForData::tr("For Free Consultation"), a);
    cursor.insertBlock();
    cursor.insertText(LabConsultDlgForData::tr("Call Us: ") + number, a);
}

bool OfferLabConsultationOnExit(QWidget* window)
{
    // A switched-off offer counts as answered: true is also what leaving by Close gives, so the
    // caller goes on as if the dialog had been shown.
    if (!ReadProductSwitch(QStringLiteral("LabConsultation")))
        return true;
    return RunConsultOffer<LabConsultDlg, LabConsultDlgQuenley>(window, QStringLiteral("LabConsultation"),
                                                                &WriteExitOfferText);
}

bool OfferLabConsultationForData(QWidget* page)
{
    // This offer has its own switch, so silencing it leaves the exit offer on, and the other way
    // round.
    if (!ReadProductSwitch(QStringLiteral("LabConsultationForData")))
        return true;
    return RunConsultOffer<LabConsultDlgForData, LabConsultDlgForDataQuenley>(
        page, QStringLiteral("LabConsultationForData"), &WriteDataOfferText);
}

#include "moc_LabConsultDlgs.cpp"
