/*
 * Asks for the case details before a save starts, in a frameless modal dialog, and tells the
 * caller whether the save may go on. AskBeforeSave decides if the question is needed, runs a fresh
 * dialog and reads the outcome from the button left checked, since Cancel ends the dialog as
 * accepted too. Complete details go into gApp.lstCaseDetails, and a filled list stops the question
 * on later saves. The product store holds the other switch, EvidenceOnSaving, which the check box
 * shows inverted; it is written on each click of the box and again when the save goes on.
 */
#include "recovery/ui/evidence/EvidenceOnSavingDlg.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ProductForensics.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using namespace DialogGeometry;

// One layout for every language.
constexpr WidgetRect kEvidenceAll[] = {
    {"m_pBackgroundFrame", 0, 0, 514, 304, Fit::Place},
    {"m_pTitleLabel", 0, 0, 514, 30, Fit::Place},
    {"PixmapLabel", 10, 74, 68, 68, Fit::Place},
    {"EnterCaseDetailsLabel", 90, 38, 403, 24, Fit::Place},
    {"CaseNumberLabel", 90, 70, 120, 24, Fit::Place},
    {"CaseNumberLineEdit", 210, 70, 285, 21, Fit::Place},
    {"EvidenceNumberLabel", 90, 93, 120, 24, Fit::Place},
    {"EvidenceNumberLineEdit", 210, 94, 285, 21, Fit::Place},
    {"ExaminerNameLabel", 90, 117, 120, 24, Fit::Place},
    {"ExaminerNameLineEdit", 210, 118, 285, 21, Fit::Place},
    {"UDLabel", 90, 141, 120, 24, Fit::Place},
    {"UDLineEdit", 210, 141, 285, 21, Fit::Place},
    {"NotesLabel", 90, 168, 120, 31, Fit::Place},
    {"NotesLineEdit", 210, 167, 285, 40, Fit::Place},
    {"DontShowCheckBox", 210, 216, 282, 20, Fit::Place},
    // The two "&" buttons are wider than the form had them: "Save & Continue"
    // needs 102 pixels in Roboto 9.
    {"CancelButton", 196, 255, 71, 22, Fit::Place},
    {"SkipContinueButton", 274, 255, 108, 22, Fit::Place},
    {"SaveContinueButton", 389, 255, 108, 22, Fit::Place},
};
// The columns above depend on each other: captions start at 90 and are 120 wide, so they end at
// 210, where the fields begin. The buttons keep gaps of 7 pixels (196 + 71 = 267, next at 274; 274
// + 108 = 382, next at 389), so widening one means moving its neighbours.
constexpr LanguageLayout kEvidenceRows[] = {Row(kAllLanguages, 514, 304, kEvidenceAll)};
constexpr DialogLayout kEvidenceLayout = Table("EvidenceOnSavingWdgt", kEvidenceRows);

const char kEvidenceKey[] = "EvidenceOnSaving";

// Looks a form text up under the context "EvidenceOnSavingWdgt", while tr() in the methods uses
// the class's own context. Moving a text from one call to the other changes where its translation
// is searched.
QString TrForm(const char* text)
{
    return QCoreApplication::translate("EvidenceOnSavingWdgt", text);
}

// Text colour of labels and fields, border of the fields, by theme.
struct EvidenceColours {
    QString label;
    QString border;
    // Also colours the caption of the check box.
    QString text;
};
// Codes 2 and 3 differ only in the border colour; every other code gets the dark text of the
// default branch.
EvidenceColours ColoursOfTheme()
{
    switch (gApp.nThemeCode) {
    case 2: return {QStringLiteral("#FFFFFF"), QStringLiteral("#6E6E6E"), QStringLiteral("#FFFFFF")};
    case 3: return {QStringLiteral("#FFFFFF"), QStringLiteral("#7488C2"), QStringLiteral("#FFFFFF")};
    default: return {QStringLiteral("rgb(60, 60, 60)"), QStringLiteral("#444444"), QStringLiteral("#000000")};
    }
}

// Appended to the sheets of the fields, because their context menu is a child widget and inherits
// the field's sheet. The colours are the same in every theme.
const char kMenuSheet[] = "QMenu{background-color:#FFFFFF;color:#000000;}QMenu::item:disabled{color:#808080;}";

} // namespace

// Reads the store on each call, so a change saved by the dialog counts at the next save. A missing
// key means false: the question is not asked until something has stored true.
bool EvidenceOnSavingSetting()
{
    const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::Product);
    return store->value(QLatin1String(kEvidenceKey), false).toBool();
}

EvidenceOnSavingDlg::EvidenceOnSavingDlg(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::ScaledWidget, &kEvidenceLayout, parent)
{
    setObjectName(QStringLiteral("EvidenceOnSavingWdgt"));
    setWindowModality(Qt::ApplicationModal);
    const QFont roboto9(QStringLiteral("Roboto"), 9);
    // Creates the label and assigns it through the reference, so the member is valid from here on.
    // The object name repeats the one in the widget's row of kEvidenceAll, which identifies
    // widgets by name alone.
    auto label = [this, &roboto9](QLabel*& member, const char* name) {
        member = new QLabel(m_pBackgroundFrame);
        member->setObjectName(QLatin1String(name));
        member->setFont(roboto9);
        member->setAttribute(Qt::WA_TranslucentBackground);
    };
    auto edit = [this, &roboto9](QLineEdit*& member, const char* name) {
        member = new QLineEdit(m_pBackgroundFrame);
        member->setObjectName(QLatin1String(name));
        member->setFont(roboto9);
        member->setMaxLength(kFieldLimit);
    };
    auto button = [this, &roboto9](QPushButton*& member, const char* name) {
        member = new QPushButton(m_pBackgroundFrame);
        member->setObjectName(QLatin1String(name));
        member->setFont(roboto9);
        // Checkable so that the pressed button can still be told after the dialog has closed: all
        // three end it with accept(), and AskBeforeSave then looks at isChecked().
        member->setCheckable(true);
        connect(member, &QPushButton::clicked, this, &QDialog::accept);
    };
    label(PixmapLabel, "PixmapLabel");
    PixmapLabel->setScaledContents(true);
    label(EnterCaseDetailsLabel, "EnterCaseDetailsLabel");
    EnterCaseDetailsLabel->setWordWrap(true);
    label(CaseNumberLabel, "CaseNumberLabel");
    edit(CaseNumberLineEdit, "CaseNumberLineEdit");
    label(EvidenceNumberLabel, "EvidenceNumberLabel");
    edit(EvidenceNumberLineEdit, "EvidenceNumberLineEdit");
    label(ExaminerNameLabel, "ExaminerNameLabel");
    edit(ExaminerNameLineEdit, "ExaminerNameLineEdit");
    label(UDLabel, "UDLabel");
    edit(UDLineEdit, "UDLineEdit");
    label(NotesLabel, "NotesLabel");
    NotesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NotesLineEdit = new QTextBrowser(m_pBackgroundFrame);
    NotesLineEdit->setObjectName(QStringLiteral("NotesLineEdit"));
    NotesLineEdit->setFont(roboto9);
    // A QTextBrowser is read-only by default; the notes have to be typed here.
    NotesLineEdit->setReadOnly(false);
    NotesLineEdit->setFrameShape(QFrame::NoFrame);
    // Pasted text loses its formatting, which toPlainText() would drop anyway when the notes are
    // stored.
    NotesLineEdit->setAcceptRichText(false);
    NotesLineEdit->setTabChangesFocus(true); // notes need no Tab character; Tab goes on
    NotesLineEdit->setWordWrapMode(QTextOption::WrapAnywhere);
    // Two lines fit the box without scrolling.
    NotesLineEdit->document()->setDocumentMargin(2);
    // Tab goes on to the next field: the notes need no tab characters.
    NotesLineEdit->setTabChangesFocus(true);
    DontShowCheckBox = new QCheckBox(m_pBackgroundFrame);
    DontShowCheckBox->setObjectName(QStringLiteral("DontShowCheckBox"));
    DontShowCheckBox->setFont(roboto9);
    button(CancelButton, "CancelButton");
    button(SkipContinueButton, "SkipContinueButton");
    button(SaveContinueButton, "SaveContinueButton");
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Runs before the signals below are connected, and needs the widgets created above.
    ResetFields();
    ApplyStyles();
    SetTitle(tr("Evidence Details"));
    SetupTitleBar();
    const QString face = DialogTheme::BackgroundSheet(pageId);
    m_pBackgroundFrame->setStyleSheet(face);
    m_pTitleLabel->setStyleSheet(face);
    // Uses clicked, not toggled: setChecked() in ResetFields does not emit clicked, so showing the
    // stored value never writes it back.
    connect(DontShowCheckBox, &QCheckBox::clicked, this, &EvidenceOnSavingDlg::OnDontShowMessage);
    connect(NotesLineEdit, &QTextBrowser::textChanged, this, &EvidenceOnSavingDlg::OnNotesTextChanged);
    // Return in a field saves the details, as Save & Continue does.
    SetKeyButtons({CancelButton}, {SaveContinueButton, SkipContinueButton, CancelButton}, {SaveContinueButton});
    FinishFrame();
}

void EvidenceOnSavingDlg::RetranslateUi()
{
    EnterCaseDetailsLabel->setText(TrForm("Fill details for report & click on 'Save & Continue' to proceed."));
    CaseNumberLabel->setText(TrForm("Case Number:"));
    EvidenceNumberLabel->setText(TrForm("Evidence Number:"));
    ExaminerNameLabel->setText(TrForm("Examiner Name:"));
    UDLabel->setText(TrForm("Unique Description:"));
    NotesLabel->setText(TrForm("Notes:"));
    DontShowCheckBox->setText(TrForm("Don't show this message again"));
    CancelButton->setText(TrForm("Cancel"));
    // A button takes a single "&" as a shortcut mark, so "&&" is needed to show one. The label
    // above has no buddy and shows its single "&" as it is.
    SkipContinueButton->setText(TrForm("Skip && Continue"));
    SaveContinueButton->setText(TrForm("Save && Continue"));
    m_strTitle = tr("Evidence Details");
    // The fields are named by their labels.
    CaseNumberLineEdit->setAccessibleName(tr("Case Number"));
    EvidenceNumberLineEdit->setAccessibleName(tr("Evidence Number"));
    ExaminerNameLineEdit->setAccessibleName(tr("Examiner Name"));
    UDLineEdit->setAccessibleName(tr("Unique Description"));
    NotesLineEdit->setAccessibleName(tr("Notes"));
}

void EvidenceOnSavingDlg::ApplyStyles()
{
    const EvidenceColours c = ColoursOfTheme();
    const QString labelSheet = QStringLiteral("QLabel{background:transparent;color:%1;}").arg(c.label);
    for (QLabel* l :
         {EnterCaseDetailsLabel, CaseNumberLabel, EvidenceNumberLabel, ExaminerNameLabel, UDLabel, NotesLabel})
        l->setStyleSheet(labelSheet);
    const QString field = QStringLiteral("background-color:transparent;border:1px solid %1;border-radius:4px;color:%2;")
                              .arg(c.border, c.text);
    const QString editSheet = QStringLiteral("QLineEdit{") + field + QLatin1Char('}') + QLatin1String(kMenuSheet);
    for (QLineEdit* e : {CaseNumberLineEdit, EvidenceNumberLineEdit, ExaminerNameLineEdit, UDLineEdit})
        e->setStyleSheet(editSheet);
    // The QTextBrowser rule comes after the shared text area sheet, so its border and colours win
    // where both set the same property for the same selector.
    NotesLineEdit->setStyleSheet(DialogTheme::TextAreaSheet(m_nPageId) + QStringLiteral("QTextBrowser{") + field
                                 + QLatin1Char('}') + QLatin1String(kMenuSheet));
    const QString folder = DialogTheme::ImageFolder();
    if (!folder.isEmpty()) {
        // Six significant digits keep the rounding noise of the float factor out of the sheet: a
        // factor of 1.1 gives "17.6", 1.25 gives "20".
        const QString side = QString::number(16 * double(gApp.fScaleFactor), 'g', 6);
        DontShowCheckBox->setStyleSheet(
            QStringLiteral("QCheckBox::indicator{width:%1px;height:%1px;}"
                           "QCheckBox{background-color:transparent;border:0px;spacing:10px;color:%2;}"
                           "QCheckBox::indicator:checked{image:url(%3img_Select.png);}"
                           "QCheckBox::indicator:checked:disabled{image:url(%3img_SelectDisabled.png);}"
                           "QCheckBox::indicator:unchecked{image:url(%3img_Unselect.png);}"
                           "QCheckBox::indicator:unchecked:disabled{image:url(%3img_UnselectDisabled.png);}")
                .arg(side, c.text, folder));
    }
    SaveContinueButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    SkipContinueButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    CancelButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    SetThemePicture(PixmapLabel, QStringLiteral("img_Information.png"));
}

// Clears the text fields and takes the box from the store. Within AskBeforeSave the box starts
// unticked, because that function gets this far only when the setting is true.
void EvidenceOnSavingDlg::ResetFields()
{
    DontShowCheckBox->setChecked(!EvidenceOnSavingSetting());
    for (QLineEdit* e : {CaseNumberLineEdit, EvidenceNumberLineEdit, ExaminerNameLineEdit, UDLineEdit})
        e->clear();
    NotesLineEdit->clear();
}

// Checks the fields from top to bottom and reports the first empty one. Either pointer may be
// null, and both strings stay untouched when the result is false.
bool EvidenceOnSavingDlg::FirstEmptyField(QString* heading, QString* body) const
{
    const struct {
        QString text;
        QString heading;
        QString body;
    } fields[] = {
        {CaseNumberLineEdit->text(), tr("Case Number"), tr("Enter a case number.")},
        {EvidenceNumberLineEdit->text(), tr("Evidence Number"), tr("Enter an evidence number.")},
        {ExaminerNameLineEdit->text(), tr("Examiner Name"), tr("Enter examiner name.")},
        {UDLineEdit->text(), tr("Unique Description"), tr("Enter unique description.")},
        {NotesLineEdit->toPlainText(), tr("Notes"), tr("Enter case notes.")},
    };
    for (const auto& f : fields) {
        if (f.text.isEmpty()) {
            if (heading)
                *heading = f.heading;
            if (body)
                *body = f.body;
            return true;
        }
    }
    return false;
}

// Replaces the whole list, so storing twice leaves no duplicates. The names are saved in the
// interface language of this moment, and the list no longer being empty is what keeps
// AskBeforeSave from asking again.
void EvidenceOnSavingDlg::StoreEvidenceDetails() const
{
    gApp.lstCaseDetails.clear();
    gApp.lstCaseDetails.append({tr("Case Number"), CaseNumberLineEdit->text()});
    gApp.lstCaseDetails.append({tr("Evidence Number"), EvidenceNumberLineEdit->text()});
    gApp.lstCaseDetails.append({tr("Examiner Name"), ExaminerNameLineEdit->text()});
    gApp.lstCaseDetails.append({tr("Unique Description"), UDLineEdit->text()});
    gApp.lstCaseDetails.append({tr("Notes"), NotesLineEdit->toPlainText().trimmed()});
}

// Stores the opposite of the tick: a ticked box writes false, which means do not ask. sync()
// writes it out at once instead of at some later time.
void EvidenceOnSavingDlg::SaveDoNotShow() const
{
    const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::Product);
    store->setValue(QLatin1String(kEvidenceKey), !DontShowCheckBox->isChecked());
    store->sync();
}

// The argument is not needed, since the box already has its new state when clicked arrives. The
// choice is stored right away, so it holds even if the user then presses Cancel.
void EvidenceOnSavingDlg::OnDontShowMessage(bool)
{
    SaveDoNotShow();
}

void EvidenceOnSavingDlg::OnNotesTextChanged()
{
    const QString text = NotesLineEdit->toPlainText();
    if (text.size() <= kNotesLimit)
        return;
    // Emits textChanged again and so re-enters this slot; the nested call finds exactly
    // kNotesLimit characters and returns, which ends the recursion.
    NotesLineEdit->setPlainText(text.left(kNotesLimit));
    // setPlainText() puts the cursor back at the start, so it is moved to the end for typing to go
    // on there.
    QTextCursor cursor = NotesLineEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    NotesLineEdit->setTextCursor(cursor);
}

namespace evidence {

// Returns true when the save may start: nothing had to be asked, all the details were filled in,
// or the user skipped them. Cancel, a rejected dialog and an empty field give false.
bool AskBeforeSave(QWidget* page, const DialogRunner& run, const Warner& warn)
{
    // A product without forensic settings asks nothing, whatever the store
    // holds from an earlier run.
    if (!ProductHasForensicSettings(gApp.nProductCode) || !gApp.lstCaseDetails.isEmpty() || !EvidenceOnSavingSetting())
        return true;
    // The dialog runs its own event loop, in which the page can be destroyed. Both pointers turn
    // null by themselves then, so they can be tested afterwards.
    QPointer<QWidget> owner(page);
    QPointer<EvidenceOnSavingDlg> dialog(new EvidenceOnSavingDlg(PageTheme::CurrentPageId(), page));
    dialog->ResetFields();
    if (page && page->window())
        CenterWidgetInRect(dialog, page->window()->geometry());
    // A runner passed by the caller takes the place of exec(); it has to return a QDialog result
    // code and leave the chosen button checked.
    const int result = run ? run(dialog) : dialog->exec();
    // The page (and the dialog with it) went while the question was open.
    if (!owner || !dialog)
        return false;
    bool start = false;
    if (result == QDialog::Accepted) {
        // The dialog is new on each call, so all its buttons start unchecked and one click checks
        // one. A reused dialog would still carry the check of the previous answer.
        if (dialog->SaveContinueButton->isChecked()) {
            QString heading, body;
            if (dialog->FirstEmptyField(&heading, &body)) {
                // The dialog has already closed here. The user sees what is missing, the save does
                // not start, and the next attempt opens an empty form.
                if (warn)
                    warn(heading, body);
                else
                    ShowSmallMessage(3, heading, body, 1, page->window()->geometry(), page);
            } else {
                dialog->StoreEvidenceDetails();
                dialog->SaveDoNotShow();
                start = true;
            }
        } else if (dialog->SkipContinueButton->isChecked()) {
            // Only the state of the box is stored. The list of details stays empty, so the next
            // save asks again unless the box was ticked.
            dialog->SaveDoNotShow();
            start = true;
        }
    }
    // The message above can run an event loop as well; if the dialog went during it, data() is
    // null and the delete does nothing.
    delete dialog.data();
    return start;
}

} // namespace evidence

#include "moc_EvidenceOnSavingDlg.cpp"
