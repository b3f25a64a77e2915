/*
 * Lets the user add a file type of their own in two ways: by typing its signature into one form,
 * or by collecting sample files on one page and choosing group and size on a second. Both ways end
 * in an engine call that gets a callback for the question about a known extension, then show its
 * result and, on success, emit TypeAdded with the group code. The sample page creates the second
 * page, hands it the samples on Next and shows itself again when that page emits OnGoBack.
 * Messages of all pages go through AddTypeMessages, which keeps the last text in a variable they
 * share.
 */
#include "recovery/ui/filetypes/AddTypePages.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeEditor.h"
#include "recovery/ui/dialogs/DialogGeometry.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/dialogs/PickListCombo.h"
#include "recovery/ui/dialogs/PopupRowDelegate.h"
#include "recovery/ui/filetypes/FileTypePageTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/CustomAddFileListWidget.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QTextEdit>

using namespace FileTypePageTables;

namespace {

// The window the messages are centred on: the main window while it is the
// active one (the page lives in it).
QWidget* MessageParent(QWidget* fallback)
{
    // Hands back what it is given. The callers here pass QApplication::activeWindow(), which is
    // null while no window of the program is active, so they check the result before asking for
    // its geometry.
    return fallback;
}

// Shared by all the pages. Both add methods clear it first, so after an attempt it holds that
// attempt's message or stays empty when the attempt was cancelled.
QString g_lastMessage;
// While set, it answers for the dialog in ConfirmDuplicateExtension.
std::function<bool()> g_duplicateAnswer;
// While set, it supplies the paths in OnAdd and no file dialog is opened.
std::function<QStringList()> g_fileChooser;

const char kTitle[] = QT_TRANSLATE_NOOP("AddFileTypeWidget", "Add File Type");

// Translated on each call rather than once, so the title follows a change of language.
QString Title()
{
    return QCoreApplication::translate("AddFileTypeWidget", kTitle);
}

// Theme colours of the add pages: text, field border.
struct FieldColours {
    const char* text;
    const char* border;
};
// An unknown theme gives empty texts, not null ones, so StyleLineEdit can test the first character
// to decide whether to set a style sheet at all.
FieldColours FieldColoursOfTheme()
{
    switch (gApp.nThemeCode) {
    case 1: return {"#000000", "#444444"};
    case 2: return {"#FFFFFF", "#6E6E6E"};
    case 3: return {"#FFFFFF", "#91818D"};
    default: return {"", ""};
    }
}

// Sets the colour for all three palette groups; with only the active one set, the text would
// change colour as soon as the window lost the focus or the label was disabled.
void PaintText(QWidget* w)
{
    const int grey = (gApp.nThemeCode == 2 || gApp.nThemeCode == 3) ? 255 : 0;
    QPalette palette = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    w->setPalette(palette);
}

void StyleLineEdit(QLineEdit* edit)
{
    const FieldColours c = FieldColoursOfTheme();
    edit->setStyleSheet(c.text[0]
                            ? QString::fromLatin1(kLineEditSheet).arg(QLatin1String(c.text), QLatin1String(c.border))
                            : QString());
}

// The darkText flag has no effect in theme 1, where the text is white in any case. In theme 2,
// "Add" with the flag set gets black text and "Back" without it gets white.
void StyleTextButton(QPushButton* button, const char* picture, bool darkText)
{
    const QString folder = DialogTheme::ImageFolder();
    const QString text = gApp.nThemeCode == 1 ? QStringLiteral("#FFFFFF")
                                              : (darkText ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF"));
    button->setStyleSheet(
        folder.isEmpty() ? QString() : QString::fromLatin1(kTextButtonSheet).arg(folder, QLatin1String(picture), text));
}

// Styles both the closed box and its drop-down. Afterwards SetComboBoxStyle uses the combo's line
// edit without a null check, so the combo must be editable by the time this returns.
void StyleCombo(QComboBox* combo)
{
    const FieldColours c = FieldColoursOfTheme();
    const QString folder = DialogTheme::ImageFolder();
    combo->setStyleSheet(folder.isEmpty()
                             ? QString()
                             : QString::fromLatin1(kComboSheet)
                                   .arg(QLatin1String(c.text), QLatin1String(c.border), folder,
                                        ScaledDecimal(kComboArrowWidth), ScaledDecimal(kComboArrowHeight)));
    QAbstractItemView* view = combo->view();
    // The type check makes repeated styling harmless: a view that already has the row delegate
    // keeps it, where a second one would pile up as another child of the view.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Rows of 20 pixels at the scale, as the other combos' drop-downs have.
    if (!dynamic_cast<PopupRowDelegate*>(view->itemDelegate()))
        view->setItemDelegate(new PopupRowDelegate(view));
    // The list sits in a top-level container window of its own. Frame, shadow and background
    // belong to that window, so the list's style sheet alone could not remove them.
    view->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    view->window()->setAttribute(Qt::WA_TranslucentBackground);
    view->setStyleSheet(QString::fromLatin1(kPopupListSheet)
                            .arg(gApp.nThemeCode == 1 ? QStringLiteral(" border: 1px solid #444444;")
                                                      : QStringLiteral(" border: none;")));
    MakePickListCombo(combo, Qt::AlignCenter);
}

// The combo gets a made-up Leave event because closing its popup may bring no real one, and it
// would then stay drawn as hovered. sendEvent works synchronously, so the event can live on the
// stack.
void EndHover(QComboBox* combo)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(combo, &leave);
    combo->repaint();
}

// A popup list that lost the focus while shown closes, and its combo box
// loses its hover look.
void ClosePopupOnFocusLoss(QComboBox* combo, QObject* watched, QEvent* event)
{
    // The list is looked up through the combo each time, so the comparison still holds if the view
    // is replaced. The visible check leaves alone a focus loss that comes after the popup has
    // closed.
    if (combo && watched == combo->view() && event->type() == QEvent::FocusOut && combo->view()->isVisible()) {
        combo->hidePopup();
        EndHover(combo);
    }
}

QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::NoFrame);
    label->setFont(QFont(QStringLiteral("Roboto"), 10));
    return label;
}

QLineEdit* MakeLineEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setFont(QFont(QStringLiteral("Roboto"), 10));
    return edit;
}

QComboBox* MakeCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setFont(QFont(QStringLiteral("Roboto"), 10));
    return combo;
}

QPushButton* MakeButton(QWidget* parent, const char* name)
{
    auto* button = new MyButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFont(QFont(QStringLiteral("Roboto"), 10));
    return button;
}

// A place in unscaled layout units. Place applies the scale, so a value that is already scaled
// must not be put in here.
struct Rect {
    int x, y, w, h;
};

void Place(QWidget* w, const Rect& r)
{
    w->setGeometry(S(r.x), S(r.y), S(r.w), S(r.h));
}

// The heading and body of an engine message ("heading\nbody").
void ShowEngineMessage(const QString& message)
{
    // Only the first line break separates: "A\nB\nC" gives the heading "A" and the body "B\nC". A
    // text without a break becomes a heading with an empty body.
    const int cut = message.indexOf(QLatin1Char('\n'));
    if (cut < 0)
        AddTypeMessages::ShowMedium(message, QString());
    else
        AddTypeMessages::ShowMedium(message.left(cut), message.mid(cut + 1));
}

} // namespace

// ---- Shared messages

namespace AddTypeMessages {

// The order must match GroupCodeOfIndex, since only the combo's index is used to find the code.
// Texts are translated on each call, so the combos are refilled after a change of language.
QStringList GroupItems()
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ManuallyAddHeaderNew", text); };
    if (gApp.nProductCode == kProductZudevOrorudod)
        return {tr("Photos"), tr("Audio"), tr("Video")};
    if (gApp.nProductCode == kProductDataRecovery)
        return {tr("Application Files"), tr("Document"),     tr("Video"), tr("Text"), tr("Audio"), tr("Photos"),
                tr("Archive"),           tr("Miscellaneous")};
    return {};
}

// Both products use the same codes: Photos is 6, Audio 5 and Video 3, whether it stands at index
// 0, 1, 2 in the short list or at 5, 4, 2 in the long one. An empty combo has index -1 and gives
// 0, as does any index past the end.
uint8_t GroupCodeOfIndex(int index)
{
    if (gApp.nProductCode == kProductZudevOrorudod) {
        static constexpr uint8_t kCodes[] = {6, 5, 3};
        return index >= 0 && index < 3 ? kCodes[index] : 0;
    }
    if (gApp.nProductCode == kProductDataRecovery)
        return index >= 0 && index < 8 ? uint8_t(index + 1) : 0;
    return 0;
}

// Index 7 is "Miscellaneous", the last entry of the long list; in the short list 0 is "Photos".
int DefaultGroupIndex()
{
    return gApp.nProductCode == kProductDataRecovery ? 7 : 0;
}

// The text is recorded before the box opens, so LastMessage already returns it while the box is
// up. Without an active window the box gets no parent and an empty rectangle.
void ShowSmall(const QString& text, int layout)
{
    g_lastMessage = text;
    QWidget* parent = MessageParent(QApplication::activeWindow());
    ShowSmallMessage(kMessageIconInformation, Title(), text, layout, parent ? parent->geometry() : QRect(), parent);
}

void ShowMedium(const QString& heading, const QString& body)
{
    // An empty body adds no line break, so the recorded text has the same form as the engine's
    // messages.
    g_lastMessage = body.isEmpty() ? heading : heading + QLatin1Char('\n') + body;
    QWidget* parent = MessageParent(QApplication::activeWindow());
    ShowMediumMessage(kMessageIconInformation, Title(), heading, body, parent ? parent->geometry() : QRect(), parent);
}

QString LastMessage()
{
    return g_lastMessage;
}

void ClearLastMessage()
{
    g_lastMessage.clear();
}

// An empty function brings the dialog back.
void SetDuplicateAnswerForTests(std::function<bool()> answer)
{
    g_duplicateAnswer = std::move(answer);
}

// Passed to both engine calls as the question whether a type with a known extension should still
// be added; true means go on.
bool ConfirmDuplicateExtension()
{
    if (g_duplicateAnswer)
        return g_duplicateAnswer();
    QWidget* parent = MessageParent(QApplication::activeWindow());
    ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconInformation, parent);
    box.SetTitle(Title());
    box.textEdit->clear();
    box.textEdit->setAlignment(Qt::AlignLeft);
    // append() takes the format at the cursor, so the font has to be set before each part: bold 11
    // point for the heading, then 10 point for the explanation.
    box.textEdit->setCurrentFont(QFont(QStringLiteral("Roboto"), 11, 75));
    box.textEdit->append(
        QCoreApplication::translate("AddFileTypeWidget", "File extension already exists in the list."));
    box.textEdit->append(QString());
    box.textEdit->setCurrentFont(QFont(QStringLiteral("Roboto"), 10));
    box.textEdit->append(QCoreApplication::translate(
        "AddFileTypeWidget", "If file signature is different from the one that already exists in the list, you can "
                             "append the extension with new signature by clicking 'Add File Type'."));
    box.YesButton->hide();
    box.NoButton->hide();
    box.CancelButton->show();
    box.ProceedButton->show();
    // The explanation above tells the user to click 'Add File Type', so the button has to carry
    // that very title.
    box.ProceedButton->setText(Title());
    if (parent)
        CenterWidgetInRect(&box, parent->geometry());
    // Needs both the accepted result and the checked Proceed button; a dialog ended in any other
    // way counts as no.
    return box.exec() == 1 && box.ProceedButton->isChecked();
}

} // namespace AddTypeMessages

// ---- Manual entry

ManuallyAddHeaderWdgtNew::ManuallyAddHeaderWdgtNew(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ManuallyAddHeaderNew"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, QColor(253, 253, 253));
    palette.setColor(QPalette::Window, QColor(253, 253, 253));
    setPalette(palette);
    setAutoFillBackground(false);
    SignatureLabel = MakeLabel(this, "SignatureLabel");
    SignatureLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SignatureLabel->setWordWrap(true);
    label_2 = MakeLabel(this, "label_2");
    SoftwareNameLineEdit = MakeLineEdit(this, "SoftwareNameLineEdit");
    label_4 = MakeLabel(this, "label_4");
    FileExtensionLineEdit = MakeLineEdit(this, "FileExtensionLineEdit");
    label_3 = MakeLabel(this, "label_3");
    GroupComboBox = MakeCombo(this, "GroupComboBox");
    label_5 = MakeLabel(this, "label_5");
    label_5->setWordWrap(true);
    MaxFileSizeLineEdit = MakeLineEdit(this, "MaxFileSizeLineEdit");
    MaxFileSizeLineEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SizeComboBox = MakeCombo(this, "SizeComboBox");
    label_7 = MakeLabel(this, "label_7");
    label_7->setWordWrap(true);
    HeaderLineEdit = MakeLineEdit(this, "HeaderLineEdit");
    label_9 = MakeLabel(this, "label_9");
    label_9->setWordWrap(true);
    AtOffsetLineEdit = MakeLineEdit(this, "AtOffsetLineEdit");
    AddFileButton = MakeButton(this, "AddFileButton");
    // A buddy ties the label's text to its field, also for screen readers. The size unit has no
    // label of its own, which is why Retranslate gives that combo an accessible name.
    label_2->setBuddy(SoftwareNameLineEdit);
    label_4->setBuddy(FileExtensionLineEdit);
    label_3->setBuddy(GroupComboBox);
    label_5->setBuddy(MaxFileSizeLineEdit);
    label_7->setBuddy(HeaderLineEdit);
    label_9->setBuddy(AtOffsetLineEdit);
    Retranslate();
    ApplyScaledLayout();
    for (QLineEdit* edit :
         {SoftwareNameLineEdit, FileExtensionLineEdit, MaxFileSizeLineEdit, HeaderLineEdit, AtOffsetLineEdit}) {
        edit->setAttribute(Qt::WA_TranslucentBackground);
        edit->installEventFilter(this);
    }
    SetLineEditStyle();
    for (QObject* o : std::initializer_list<QObject*>{GroupComboBox, SizeComboBox, AddFileButton, GroupComboBox->view(),
                                                      SizeComboBox->view()})
        o->installEventFilter(this);
    for (QLabel* l : {SignatureLabel, label_2, label_3, label_4, label_5, label_7, label_9})
        l->setAttribute(Qt::WA_TranslucentBackground);
    SetTextPalette();
    InitControls();
    // activated fires only when the user picks an entry, so refilling the combos or ResetForm does
    // not run these slots.
    connect(GroupComboBox, qOverload<int>(&QComboBox::activated), this, &ManuallyAddHeaderWdgtNew::OnGroupComboChanged);
    connect(SizeComboBox, qOverload<int>(&QComboBox::activated), this, &ManuallyAddHeaderWdgtNew::OnSizeComboChanged);
}

void ManuallyAddHeaderWdgtNew::Retranslate()
{
    // Hides the class's own tr() so that the texts are looked up under the context
    // "ManuallyAddHeaderNew", which differs from the class name.
    auto tr = [](const char* text) { return QCoreApplication::translate("ManuallyAddHeaderNew", text); };
    setWindowTitle(tr("Veltran Data Recovery"));
    SignatureLabel->setText(tr("Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 "
                               "05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) "
                               "in decimal format."));
    label_2->setText(tr("Software Name"));
    label_4->setText(tr("File Extension"));
    label_3->setText(tr("Group"));
    label_5->setText(tr("Maximum File Size"));
    label_7->setText(tr("Header (in hexadecimal)"));
    label_9->setText(tr("At offset (in decimal)"));
    AddFileButton->setText(tr("Add"));
    SoftwareNameLineEdit->clear();
    SizeComboBox->setAccessibleName(tr("Size unit"));
}

// Clearing and refilling leaves index 0 selected in both combos; only ResetForm moves the group to
// its default. A product without groups gets no units either, and AddNewHeader then reads an empty
// unit.
void ManuallyAddHeaderWdgtNew::FillCombos()
{
    GroupComboBox->clear();
    GroupComboBox->addItems(AddTypeMessages::GroupItems());
    SizeComboBox->clear();
    if (!AddTypeMessages::GroupItems().isEmpty())
        SizeComboBox->addItems({QCoreApplication::translate("ManuallyAddHeaderNew", "KB"),
                                QCoreApplication::translate("ManuallyAddHeaderNew", "MB")});
}

// Meant to run once, from the constructor: it connects the Add button, and a second run would make
// each click add the type twice. A change of language therefore calls FillCombos alone.
void ManuallyAddHeaderWdgtNew::InitControls()
{
    // Validators and lengths only limit typing. A field can still be empty or hold an unfinished
    // entry such as a lone minus sign, so the texts go to the engine unconverted.
    MaxFileSizeLineEdit->setValidator(new QIntValidator(this));
    AtOffsetLineEdit->setValidator(new QIntValidator(0, 511, this));
    MaxFileSizeLineEdit->setMaxLength(7);
    // Eight bytes of two digits with seven blanks between them: 16 + 7 = 23 characters.
    HeaderLineEdit->setMaxLength(23);
    FileExtensionLineEdit->setMaxLength(10);
    HeaderLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f ]+")), this));
    setTabOrder(SoftwareNameLineEdit, FileExtensionLineEdit);
    setTabOrder(FileExtensionLineEdit, MaxFileSizeLineEdit);
    setTabOrder(MaxFileSizeLineEdit, HeaderLineEdit);
    setTabOrder(HeaderLineEdit, AtOffsetLineEdit);
    SetButtonStyle();
    connect(AddFileButton, &QPushButton::clicked, this, &ManuallyAddHeaderWdgtNew::AddNewHeader);
    FillCombos();
    SetComboBoxStyle();
}

// Runs again after each change of language, because the rectangles of three labels and the hint
// depend on it. The fields themselves keep their places.
void ManuallyAddHeaderWdgtNew::ApplyScaledLayout()
{
    const uint16_t lang = CurrentInterfaceLanguage();
    // The places for labels that fit on one line. The branches below make single labels 30 high
    // and start them a little higher: a header label at 206 ends at 236, still above the offset
    // label at 240.
    Rect signature{28, 20, 632, 50}, size{28, 175, 170, 21}, header{28, 208, 170, 21}, offset{28, 240, 170, 21};
    if (lang == DialogGeometry::German) {
        signature = {28, 1, 640, 74};
        header = {28, 206, 170, 30};
        offset = {28, 240, 170, 30};
    } else if (lang == DialogGeometry::French) {
        header = {28, 206, 170, 30};
        offset = {28, 240, 170, 30};
    } else if (lang == DialogGeometry::Italian) {
        header = {28, 206, 170, 30};
    } else if (lang == DialogGeometry::Spanish || lang == DialogGeometry::Dutch
               || lang == DialogGeometry::BrazilianPortuguese) {
        // Here the size label is tall too and ends at 168 + 30 = 198, so the header label can
        // start at 203 without touching it.
        size = {28, 168, 170, 30};
        header = {28, 203, 170, 30};
    }
    setFixedSize(S(kAddPageWidth), S(kAddPageHeight));
    Place(SignatureLabel, signature);
    Place(label_2, {28, 84, 170, 21});
    Place(SoftwareNameLineEdit, {209, 84, 301, 20});
    Place(label_4, {28, 115, 170, 21});
    Place(FileExtensionLineEdit, {209, 115, 301, 20});
    Place(label_3, {28, 144, 170, 21});
    Place(GroupComboBox, {209, 144, 301, 20});
    Place(label_5, size);
    Place(MaxFileSizeLineEdit, {209, 175, 230, 20});
    Place(SizeComboBox, {444, 175, 67, 20});
    Place(label_7, header);
    Place(HeaderLineEdit, {209, 208, 301, 20});
    Place(label_9, offset);
    Place(AtOffsetLineEdit, {209, 240, 301, 20});
    Place(AddFileButton, {550, 270, 107, 25});
}

// Unit index 0 is KB, unlike the second sample page, which starts with MB and a size of 5.
void ManuallyAddHeaderWdgtNew::ResetForm()
{
    GroupComboBox->setCurrentIndex(AddTypeMessages::DefaultGroupIndex());
    SizeComboBox->setCurrentIndex(0);
    for (QLineEdit* edit :
         {SoftwareNameLineEdit, FileExtensionLineEdit, MaxFileSizeLineEdit, HeaderLineEdit, AtOffsetLineEdit})
        edit->clear();
}

// Copies the form as typed into a ManualFileType and leaves the checks to AddFileTypeByHand. The
// fields keep their contents whatever the outcome, so a rejected entry can be corrected.
void ManuallyAddHeaderWdgtNew::AddNewHeader()
{
    AddTypeMessages::ClearLastMessage();
    ManualFileType type;
    type.name = SoftwareNameLineEdit->text();
    type.extension = FileExtensionLineEdit->text();
    type.group = AddTypeMessages::GroupCodeOfIndex(GroupComboBox->currentIndex());
    type.sizeText = MaxFileSizeLineEdit->text();
    // The unit is recognised by its translated text, so this lookup must use the same context and
    // key as FillCombos. An empty combo counts as KB.
    type.megabytes = !SizeComboBox->currentText().isEmpty()
                     && SizeComboBox->currentText() == QCoreApplication::translate("ManuallyAddHeaderNew", "MB");
    type.headerText = HeaderLineEdit->text();
    type.offsetText = AtOffsetLineEdit->text();
    const FileTypeEditResult result =
        AddFileTypeByHand(gApp, type, [] { return AddTypeMessages::ConfirmDuplicateExtension(); });
    // Tested before ok, as a user who has just said no to the question needs no error message.
    if (result.cancelled)
        return;
    if (!result.ok) {
        // A message with a line break takes layout 2, a single line layout 1; either way the whole
        // text goes into the small box.
        const bool headerMessage = result.message.contains(QLatin1Char('\n'));
        AddTypeMessages::ShowSmall(result.message, headerMessage ? 2 : 1);
        return;
    }
    AddTypeMessages::ShowMedium(
        QCoreApplication::translate("AddFileTypeWidget", "New Header Added Successfully."),
        QCoreApplication::translate("AddFileTypeWidget",
                                    "Newly added file type will be listed in the 'Selected File Format' group."));
    // Carries the group code, not the combo index: "Photos" is sent as 6 in both products. It
    // comes after the call that shows the success message.
    emit TypeAdded(type.group);
}

void ManuallyAddHeaderWdgtNew::OnGroupComboChanged(int)
{
    EndHover(GroupComboBox);
}

void ManuallyAddHeaderWdgtNew::OnSizeComboChanged(int)
{
    EndHover(SizeComboBox);
}

// Keeps the shown entry from being highlighted like editable text. deselect() raises
// selectionChanged once more, but by then nothing is selected and the chain ends.
void ManuallyAddHeaderWdgtNew::OnGroupComboBoxSelectionChanged()
{
    if (GroupComboBox->lineEdit())
        GroupComboBox->lineEdit()->deselect();
}

void ManuallyAddHeaderWdgtNew::OnSizeComboBoxSelectionChanged()
{
    if (SizeComboBox->lineEdit())
        SizeComboBox->lineEdit()->deselect();
}

// Only watches: it returns false in every case, so the controls still handle their events. A
// raising press on one of the controls brings open popups forward, and the two calls below close a
// drop-down that lost the focus.
bool ManuallyAddHeaderWdgtNew::eventFilter(QObject* watched, QEvent* event)
{
    if (IsRaisingPress(event)) {
        for (QObject* o : std::initializer_list<QObject*>{SoftwareNameLineEdit, FileExtensionLineEdit,
                                                          MaxFileSizeLineEdit, HeaderLineEdit, AtOffsetLineEdit,
                                                          GroupComboBox, SizeComboBox, AddFileButton})
            if (watched == o)
                RaiseOpenPopups();
    }
    ClosePopupOnFocusLoss(GroupComboBox, watched, event);
    ClosePopupOnFocusLoss(SizeComboBox, watched, event);
    return false;
}

void ManuallyAddHeaderWdgtNew::changeEvent(QEvent* event)
{
    // The Add button is the last control the constructor makes, so once it is set all the others
    // exist too. Refilling the combos puts both selections back to the first entry.
    if (event->type() == QEvent::LanguageChange && AddFileButton) {
        Retranslate();
        FillCombos();
        ApplyScaledLayout();
    }
    QWidget::changeEvent(event);
}

void ManuallyAddHeaderWdgtNew::SetTextPalette()
{
    for (QLabel* l : {SignatureLabel, label_2, label_3, label_4, label_5, label_7, label_9})
        PaintText(l);
}

void ManuallyAddHeaderWdgtNew::SetLineEditStyle()
{
    for (QLineEdit* edit :
         {SoftwareNameLineEdit, FileExtensionLineEdit, MaxFileSizeLineEdit, HeaderLineEdit, AtOffsetLineEdit})
        StyleLineEdit(edit);
}

void ManuallyAddHeaderWdgtNew::SetButtonStyle()
{
    StyleTextButton(AddFileButton, "img_ActiveButton", true);
}

// StyleCombo has to come first, since the connections need the combos' line edits.
// Qt::UniqueConnection keeps repeated styling from connecting the slots a second time.
void ManuallyAddHeaderWdgtNew::SetComboBoxStyle()
{
    StyleCombo(GroupComboBox);
    StyleCombo(SizeComboBox);
    connect(GroupComboBox->lineEdit(), &QLineEdit::selectionChanged, this,
            &ManuallyAddHeaderWdgtNew::OnGroupComboBoxSelectionChanged, Qt::UniqueConnection);
    connect(SizeComboBox->lineEdit(), &QLineEdit::selectionChanged, this,
            &ManuallyAddHeaderWdgtNew::OnSizeComboBoxSelectionChanged, Qt::UniqueConnection);
}

// ---- Group and size (second step of the sample way)

AddHeaderAdvancedWdgt_NextNew::AddHeaderAdvancedWdgt_NextNew(QWidget* parent) : QWidget(parent)
{
    // Needs no owner's help to be ready: combos, default size and validators are set here, and
    // only the samples come later, through SetSamples.
    setObjectName(QStringLiteral("AdvancedAddHeaderNextNew"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(253, 253, 253));
    setPalette(palette);
    setAutoFillBackground(false);
    label = MakeLabel(this, "label");
    label->setWordWrap(true);
    comboBox = MakeCombo(this, "comboBox");
    label_3 = MakeLabel(this, "label_3");
    label_2 = MakeLabel(this, "label_2");
    label_2->setWordWrap(true);
    lineEdit = MakeLineEdit(this, "lineEdit");
    GroupComboBox = MakeCombo(this, "GroupComboBox");
    AddFileButton = MakeButton(this, "AddFileButton");
    BackButton = MakeButton(this, "BackButton");
    label_3->setBuddy(GroupComboBox);
    label_2->setBuddy(lineEdit);
    Retranslate();
    ApplyScaledLayout();
    InitControls();
    // Tab in reading order: the group, the size and its unit, Back, Add.
    setTabOrder(GroupComboBox, lineEdit);
    setTabOrder(lineEdit, comboBox);
    setTabOrder(comboBox, BackButton);
    setTabOrder(BackButton, AddFileButton);
    for (QObject* o : std::initializer_list<QObject*>{GroupComboBox, comboBox, lineEdit, AddFileButton, BackButton,
                                                      GroupComboBox->view(), comboBox->view()})
        o->installEventFilter(this);
    for (QLabel* l : {label, label_2, label_3})
        l->setAttribute(Qt::WA_TranslucentBackground);
    SetTextPalette();
    SetButtonStyle();
    connect(AddFileButton, &QPushButton::clicked, this, &AddHeaderAdvancedWdgt_NextNew::AddNewHeaderAdvancedWay);
    connect(BackButton, &QPushButton::clicked, this, &AddHeaderAdvancedWdgt_NextNew::GoPrevious);
    connect(GroupComboBox, qOverload<int>(&QComboBox::activated), this,
            &AddHeaderAdvancedWdgt_NextNew::OnGroupComboChanged);
    connect(comboBox, qOverload<int>(&QComboBox::activated), this, &AddHeaderAdvancedWdgt_NextNew::OnComboChanged);
    // An explicit hide() keeps the page hidden even when its parent is shown; it appears when the
    // sample page's Next is clicked.
    hide();
}

void AddHeaderAdvancedWdgt_NextNew::Retranslate()
{
    auto tr = [](const char* text) { return QCoreApplication::translate("AdvancedAddHeaderNextNew", text); };
    setWindowTitle(tr("Veltran Data Recovery"));
    label->setText(tr("Choose appropriate file group and maximum file size."));
    label_3->setText(tr("Select Group:"));
    label_2->setText(tr("Maximum File Size:"));
    AddFileButton->setText(tr("Add"));
    BackButton->setText(tr("Back"));
    comboBox->setAccessibleName(tr("Size unit"));
}

// Unlike the manual form, this page selects the defaults itself: the default group, and MB at
// index 1. It always offers the two units.
void AddHeaderAdvancedWdgt_NextNew::FillCombos()
{
    GroupComboBox->clear();
    GroupComboBox->addItems(AddTypeMessages::GroupItems());
    GroupComboBox->setCurrentIndex(AddTypeMessages::DefaultGroupIndex());
    comboBox->clear();
    comboBox->addItems({QCoreApplication::translate("ManuallyAddHeaderNew", "KB"),
                        QCoreApplication::translate("ManuallyAddHeaderNew", "MB")});
    comboBox->setCurrentIndex(1);
}

// Runs once, from the constructor. The starting values, 5 and MB, are repeated in ResetForm, so a
// change has to be made in both.
void AddHeaderAdvancedWdgt_NextNew::InitControls()
{
    FillCombos();
    SetComboBoxStyle();
    lineEdit->setText(QStringLiteral("5"));
    SetLineEditStyle();
    lineEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lineEdit->setValidator(new QIntValidator(this));
    lineEdit->setMaxLength(7);
    m_samples.clear();
}

// The unit combo always follows the size field with a gap of 5: in Japanese the field ends at 28 +
// 127 = 155 and the combo starts at 160, otherwise at 28 + 107 = 135 and 140.
void AddHeaderAdvancedWdgt_NextNew::ApplyScaledLayout()
{
    const uint16_t lang = CurrentInterfaceLanguage();
    const bool english = lang == DialogGeometry::English;
    const bool japanese = lang == DialogGeometry::Japanese;
    setFixedSize(S(kAddPageWidth), S(kAddPageHeight));
    Place(label, {28, 20, 632, 50});
    Place(label_3, english ? Rect{28, 100, 170, 18} : Rect{28, 100, 200, 21});
    Place(GroupComboBox, japanese ? Rect{28, 130, 200, 20} : Rect{28, 130, 180, 20});
    Place(label_2, english ? Rect{28, 170, 170, 21} : Rect{28, 170, 200, 21});
    Place(lineEdit, japanese ? Rect{28, 200, 127, 20} : Rect{28, 200, 107, 20});
    Place(comboBox, japanese ? Rect{160, 200, 66, 20} : Rect{140, 200, 66, 20});
    Place(BackButton, {430, 270, 107, 25});
    Place(AddFileButton, {550, 270, 107, 25});
}

// Drops the samples as well, so adding again is refused until Next on the sample page hands over a
// new set.
void AddHeaderAdvancedWdgt_NextNew::ResetForm()
{
    GroupComboBox->setCurrentIndex(AddTypeMessages::DefaultGroupIndex());
    comboBox->setCurrentIndex(1);
    lineEdit->setText(QStringLiteral("5"));
    m_samples.clear();
}

// Hides first and signals second; the sample page answers by showing itself, so the two pages are
// not visible together. The samples are kept.
void AddHeaderAdvancedWdgt_NextNew::GoPrevious()
{
    hide();
    emit OnGoBack();
}

// Checks the number of samples here, as the Next button lets any number through. The learning
// itself is done by AddLearnedFileType.
void AddHeaderAdvancedWdgt_NextNew::AddNewHeaderAdvancedWay()
{
    AddTypeMessages::ClearLastMessage();
    if (m_samples.size() < kMinSampleFiles) {
        // The heading names how many are still needed: with a minimum of 10 and 7 samples it
        // starts with "3".
        AddTypeMessages::ShowMedium(
            QString::number(kMinSampleFiles - m_samples.size()) + QLatin1Char(' ')
                + QCoreApplication::translate("AdvancedAddHeaderNextNew", "more sample files required."),
            QCoreApplication::translate("AdvancedAddHeaderNextNew",
                                        "You need to provide at least 10 sample files to add a new file header."));
        return;
    }
    const uint8_t group = AddTypeMessages::GroupCodeOfIndex(GroupComboBox->currentIndex());
    const bool megabytes = comboBox->currentText() == QCoreApplication::translate("ManuallyAddHeaderNew", "MB");
    const FileTypeEditResult result = AddLearnedFileType(gApp, m_samples, group, lineEdit->text(), megabytes,
                                                         [] { return AddTypeMessages::ConfirmDuplicateExtension(); });
    if (result.cancelled)
        return;
    if (!result.ok) {
        // The case is told apart by its text alone, so context and wording must equal those of the
        // engine's message; if they differ, the message is shown by the other branch and the form
        // is not reset.
        if (result.message == QCoreApplication::translate("QObject", "No Signature Found")) {
            AddTypeMessages::ShowSmall(result.message);
            // With no common signature found the samples are of no further use, so they are
            // dropped. After other errors the form and samples stay for another try.
            ResetForm();
        } else {
            ShowEngineMessage(result.message);
        }
        return;
    }
    AddTypeMessages::ShowMedium(
        QCoreApplication::translate("AddFileTypeWidget", "New Header Added Successfully."),
        QCoreApplication::translate("AddFileTypeWidget",
                                    "Newly added file type will be listed in the 'Selected File Format' group."));
    emit TypeAdded(group);
}

void AddHeaderAdvancedWdgt_NextNew::OnGroupComboChanged(int)
{
    EndHover(GroupComboBox);
}

void AddHeaderAdvancedWdgt_NextNew::OnComboChanged(int)
{
    EndHover(comboBox);
}

void AddHeaderAdvancedWdgt_NextNew::OnGroupComboBoxSelectionChanged()
{
    if (GroupComboBox->lineEdit())
        GroupComboBox->lineEdit()->deselect();
}

void AddHeaderAdvancedWdgt_NextNew::OncomboBoxSelectionChanged()
{
    if (comboBox->lineEdit())
        comboBox->lineEdit()->deselect();
}

// Returns false in every case, so presses and focus changes still reach the controls.
bool AddHeaderAdvancedWdgt_NextNew::eventFilter(QObject* watched, QEvent* event)
{
    if (IsRaisingPress(event)) {
        for (QObject* o : std::initializer_list<QObject*>{GroupComboBox, comboBox, lineEdit, AddFileButton, BackButton})
            if (watched == o)
                RaiseOpenPopups();
    }
    ClosePopupOnFocusLoss(GroupComboBox, watched, event);
    ClosePopupOnFocusLoss(comboBox, watched, event);
    return false;
}

void AddHeaderAdvancedWdgt_NextNew::changeEvent(QEvent* event)
{
    // The Back button is made last, so it stands for all controls being there. Group and unit go
    // back to their defaults, while the typed size stays.
    if (event->type() == QEvent::LanguageChange && BackButton) {
        Retranslate();
        FillCombos();
        ApplyScaledLayout();
    }
    QWidget::changeEvent(event);
}

void AddHeaderAdvancedWdgt_NextNew::SetTextPalette()
{
    for (QLabel* l : {label, label_2, label_3})
        PaintText(l);
}

void AddHeaderAdvancedWdgt_NextNew::SetButtonStyle()
{
    StyleTextButton(AddFileButton, "img_ActiveButton", true);
    StyleTextButton(BackButton, "img_BackPage", false);
}

// As on the manual form, the line edits exist for certain only after StyleCombo, so the
// connections follow it.
void AddHeaderAdvancedWdgt_NextNew::SetComboBoxStyle()
{
    StyleCombo(GroupComboBox);
    StyleCombo(comboBox);
    connect(GroupComboBox->lineEdit(), &QLineEdit::selectionChanged, this,
            &AddHeaderAdvancedWdgt_NextNew::OnGroupComboBoxSelectionChanged, Qt::UniqueConnection);
    connect(comboBox->lineEdit(), &QLineEdit::selectionChanged, this,
            &AddHeaderAdvancedWdgt_NextNew::OncomboBoxSelectionChanged, Qt::UniqueConnection);
}

void AddHeaderAdvancedWdgt_NextNew::SetLineEditStyle()
{
    StyleLineEdit(lineEdit);
}

// ---- Sample collection

void AddHeaderAdvancedWdgtNew::SetFileChooserForTests(std::function<QStringList()> chooser)
{
    // An empty function restores the file dialogs.
    g_fileChooser = std::move(chooser);
}

// Shows either the drop picture or the list of samples, starting with the picture. Drops, the Add
// button and a click on the picture all lead to TakeBatch.
AddHeaderAdvancedWdgtNew::AddHeaderAdvancedWdgtNew(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AdvancedAddHeaderNew"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(253, 253, 253));
    setPalette(palette);
    setAutoFillBackground(false);
    label = MakeLabel(this, "label");
    label->setWordWrap(true);
    AddButton = MakeButton(this, "AddButton");
    ResetButton = MakeButton(this, "ResetButton");
    NextButton = MakeButton(this, "NextButton");
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    m_pSampleList = new CustomAddFileListWidget(frame);
    m_pSampleList->setObjectName(QStringLiteral("SampleList"));
    // Given this page's parent and not the page itself, so the second page is a sibling; as a
    // child it would vanish when OnNextClicked hides this page.
    m_pNextPage = new AddHeaderAdvancedWdgt_NextNew(parent);
    m_pDropPicture = new MyLabel(frame);
    m_pDropPicture->setObjectName(QStringLiteral("DropPicture"));
    Retranslate();
    ApplyScaledLayout();
    m_pSampleList->clear();
    m_samples.clear();
    connect(ResetButton, &QPushButton::clicked, this, &AddHeaderAdvancedWdgtNew::OnReset);
    connect(AddButton, &QPushButton::clicked, this, &AddHeaderAdvancedWdgtNew::OnAdd);
    // The page listens to its own signal: the connection is direct, so each emit in TakeBatch has
    // put its row into the list before it returns.
    connect(this, &AddHeaderAdvancedWdgtNew::AddItemInListWidget, this,
            &AddHeaderAdvancedWdgtNew::EnterItemInListWidget);
    connect(m_pDropPicture, &MyLabel::MouseEnter, this, &AddHeaderAdvancedWdgtNew::OnDragDropMouseEnter);
    connect(m_pDropPicture, &MyLabel::MouseLeave, this, &AddHeaderAdvancedWdgtNew::OnDragDropMouseLeave);
    connect(m_pDropPicture, &MyLabel::MousePressed, this, &AddHeaderAdvancedWdgtNew::OnDragDropMousePressed);
    connect(m_pDropPicture, &MyLabel::MouseReleased, this, &AddHeaderAdvancedWdgtNew::OnDragDropMousedReleased);
    connect(m_pDropPicture, &MyLabel::DroppedList, this, &AddHeaderAdvancedWdgtNew::OnDroppedList);
    connect(m_pSampleList, &CustomAddFileListWidget::DroppedList, this, &AddHeaderAdvancedWdgtNew::OnDroppedList);
    connect(m_pSampleList, &CustomAddFileListWidget::MousePressed, this, &AddHeaderAdvancedWdgtNew::OnRaiseWidget);
    connect(NextButton, &QPushButton::clicked, this, &AddHeaderAdvancedWdgtNew::OnNextClicked);
    connect(m_pNextPage, &AddHeaderAdvancedWdgt_NextNew::OnGoBack, this, &AddHeaderAdvancedWdgtNew::OnThisPage);
    for (QPushButton* b : {AddButton, ResetButton, NextButton})
        b->installEventFilter(this);
    SetTextPalette();
    SetDropPicture(false);
    SetButtonStyle();
    SetListButtonStyle();
    for (QWidget* w : std::initializer_list<QWidget*>{label, m_pDropPicture, frame})
        w->setAttribute(Qt::WA_TranslucentBackground);
    m_pDropPicture->setScaledContents(true);
    // Picture and list take neighbouring cells of one row. A hidden widget takes no room in a
    // layout, so whichever is shown fills the whole frame.
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pDropPicture, 0, 0);
    grid->addWidget(m_pSampleList, 0, 1);
    m_pSampleList->hide();
}

AddHeaderAdvancedWdgtNew::~AddHeaderAdvancedWdgtNew()
{
    // Without a parent the second page has no owner but this page.
    if (m_pNextPage && !m_pNextPage->parent())
        delete m_pNextPage;
}

void AddHeaderAdvancedWdgtNew::Retranslate()
{
    auto tr = [](const char* text) { return QCoreApplication::translate("AdvancedAddHeaderNew", text); };
    setWindowTitle(tr("Veltran Data Recovery"));
    label->setText(tr("Add 10 files of same type to include the file format in the list."));
    NextButton->setText(tr("Next"));
    AddButton->setToolTip(tr("Add"));
    ResetButton->setToolTip(tr("Reset"));
    AddButton->setAccessibleName(tr("Add"));
    ResetButton->setAccessibleName(tr("Reset"));
    m_pSampleList->setAccessibleName(tr("Sample files"));
}

void AddHeaderAdvancedWdgtNew::ApplyScaledLayout()
{
    setMinimumSize(S(kAddPageWidth), S(kAddPageHeight));
    Place(label, {28, 20, 632, 50});
    Place(AddButton, {28, 255, kSampleButton, kSampleButton});
    AddButton->setFixedSize(S(kSampleButton), S(kSampleButton));
    Place(ResetButton, {54, 255, kSampleButton, kSampleButton});
    ResetButton->setFixedSize(S(kSampleButton), S(kSampleButton));
    Place(NextButton, {550, 270, 107, 25});
    Place(frame, {28, 80, 630, 171});
}

// Draws the normal or the hover picture. The path contains the language code, so a change of
// language has to call this again; without a theme folder the label is left blank.
void AddHeaderAdvancedWdgtNew::SetDropPicture(bool hover)
{
    const QString folder = DialogTheme::ImageFolder();
    if (folder.isEmpty()) {
        m_pDropPicture->setPixmap(QPixmap());
        return;
    }
    m_pDropPicture->setPixmap(
        QPixmap(QStringLiteral("%1%2/%3.png")
                    .arg(folder, InterfaceLanguageCode(),
                         hover ? QStringLiteral("img_DragImageHover") : QStringLiteral("img_DragImage"))));
}

void AddHeaderAdvancedWdgtNew::OnRaiseWidget()
{
    RaiseOpenPopups();
}

void AddHeaderAdvancedWdgtNew::OnTimerSlots()
{
    RaiseOpenPopups();
}

// Returns to the empty state with the drop picture. Samples already handed to the second page are
// replaced only at the next click on Next.
void AddHeaderAdvancedWdgtNew::OnReset()
{
    SetDropPicture(false);
    m_samples.clear();
    m_pSampleList->clear();
    m_pSampleList->repaint();
    m_pSampleList->hide();
    m_pDropPicture->show();
}

// Coming back leaves list and samples untouched, so the user can add the files that were still
// short.
void AddHeaderAdvancedWdgtNew::OnThisPage()
{
    show();
}

// Common end of the file dialog and the drop. A drop switches to the list at once, even if every
// file is turned down; files from the dialog switch to it only when at least one is accepted. An
// empty batch changes nothing and leaves the last report standing.
void AddHeaderAdvancedWdgtNew::TakeBatch(const QStringList& batch, bool showListAlways)
{
    if (batch.isEmpty())
        return;
    if (showListAlways) {
        m_pDropPicture->hide();
        m_pSampleList->show();
    }
    SampleFilterReport report;
    // The samples kept so far go in together with the new batch. No statement around this call
    // appends the accepted paths to m_samples, so the set passed on by Next depends on the filter
    // keeping it up to date.
    const QStringList accepted = FilterSampleFiles(m_samples, batch, &report);
    if (!accepted.isEmpty() && !showListAlways) {
        m_pDropPicture->hide();
        m_pSampleList->show();
    }
    for (const QString& path : accepted)
        emit AddItemInListWidget(path);
    // Stored before the boxes appear, so the report is complete while the first message is still
    // open. Each message gets a box of its own.
    m_lastReport = report.Messages();
    for (const QString& message : m_lastReport)
        AddTypeMessages::ShowSmall(message);
}

void AddHeaderAdvancedWdgtNew::OnAdd()
{
    QStringList chosen;
    const QString caption = QCoreApplication::translate("AdvancedAddHeaderNew", "Select one or more files to open");
    // A chooser that was set comes first. Otherwise English uses Qt's ready-made file dialog
    // starting in /home, and the other languages a dialog object starting at the root.
    if (g_fileChooser) {
        chosen = g_fileChooser();
    } else if (CurrentInterfaceLanguage() == DialogGeometry::English) {
        chosen = QFileDialog::getOpenFileNames(this, caption, QStringLiteral("/home"));
    } else {
        QFileDialog dialog(nullptr, caption, QDir::rootPath());
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        // The set-up has to be done before exec(), which does not return until the dialog is
        // closed.
        OwnFileDialog::SetUp(&dialog);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.selectedFiles();
    }
    RaiseOpenPopups();
    // A cancelled dialog leaves the list empty, and TakeBatch then does nothing.
    TakeBatch(chosen, false);
}

// The cut comes before empty paths are removed, so these use up places: of 40 paths with 2 empty
// ones among the first 32, 30 go on.
void AddHeaderAdvancedWdgtNew::OnDroppedList(QStringList strList)
{
    // The drop picture and the list hand on at most 32 paths; a larger list
    // handed on directly is cut the same way.
    if (strList.size() > CustomAddFileListWidget::kMaxDroppedFiles)
        strList = strList.mid(0, CustomAddFileListWidget::kMaxDroppedFiles);
    strList.removeAll(QString());
    TakeBatch(strList, true);
}

void AddHeaderAdvancedWdgtNew::EnterItemInListWidget(const QString path)
{
    QFont font(QStringLiteral("Roboto"), 10);
    font.setWeight(QFont::Normal);
    m_pSampleList->setFont(font);
    // Each file goes in at the top, so a batch a, b, c is listed as c, b, a. Only the file name is
    // shown; files of the same name from different folders look alike here, while m_samples is
    // what Next hands on.
    m_pSampleList->insertItem(0, new QListWidgetItem(QFileInfo(path).fileName()));
    m_pSampleList->setResizeMode(QListView::Adjust);
}

// Lets any number of samples through; the second page checks the minimum when Add is clicked.
void AddHeaderAdvancedWdgtNew::OnNextClicked()
{
    hide();
    m_pNextPage->SetSamples(m_samples);
    // Set again at each visit, so the labels take the colour of the theme in force now.
    m_pNextPage->SetTextPalette();
    m_pNextPage->show();
}

void AddHeaderAdvancedWdgtNew::OnDragDropMouseEnter()
{
    SetDropPicture(true);
}

void AddHeaderAdvancedWdgtNew::OnDragDropMouseLeave()
{
    SetDropPicture(false);
}

void AddHeaderAdvancedWdgtNew::OnDragDropMousePressed()
{
    SetDropPicture(true);
}

// A click on the picture counts on release and works like the Add button. The hover picture set by
// the press stays until the mouse leaves or the page is reset.
void AddHeaderAdvancedWdgtNew::OnDragDropMousedReleased()
{
    OnAdd();
}

bool AddHeaderAdvancedWdgtNew::eventFilter(QObject* watched, QEvent* event)
{
    if (IsRaisingPress(event) && (watched == AddButton || watched == ResetButton || watched == NextButton))
        RaiseOpenPopups();
    return false;
}

void AddHeaderAdvancedWdgtNew::changeEvent(QEvent* event)
{
    // The picture label is the last widget the constructor makes, so the others exist as well.
    // Redrawing it loads the picture of the new language, in its normal look.
    if (event->type() == QEvent::LanguageChange && m_pDropPicture) {
        Retranslate();
        SetDropPicture(false);
        ApplyScaledLayout();
    }
    QWidget::changeEvent(event);
}

void AddHeaderAdvancedWdgtNew::SetTextPalette()
{
    PaintText(label);
}

// An empty folder clears all three style sheets instead of leaving those of an earlier theme. The
// Reset button has a picture of its own name only in theme 1; the others use the "img_Remove"
// picture.
void AddHeaderAdvancedWdgtNew::SetButtonStyle()
{
    const QString folder = DialogTheme::ImageFolder();
    if (folder.isEmpty()) {
        for (QPushButton* b : {AddButton, ResetButton, NextButton})
            b->setStyleSheet(QString());
        return;
    }
    AddButton->setStyleSheet(QString::fromLatin1(kPictureButtonSheet).arg(folder, QStringLiteral("img_Add")));
    ResetButton->setStyleSheet(
        QString::fromLatin1(kPictureButtonSheet)
            .arg(folder, gApp.nThemeCode == 1 ? QStringLiteral("img_Reset") : QStringLiteral("img_Remove")));
    StyleTextButton(NextButton, "img_ActiveButton", true);
}

void AddHeaderAdvancedWdgtNew::SetListButtonStyle()
{
    m_pSampleList->setStyleSheet(QString::fromLatin1(kSampleListSheet).arg(PageTheme::GetPageScrollBarStyle(8)));
}

#include "moc_AddTypePages.cpp"
