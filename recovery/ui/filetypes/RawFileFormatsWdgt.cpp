/*
 * Builds the raw file-format page: two tab buttons above two frames, the selection tab and the add
 * tab, of which one is left showing. The add tab is itself a switch, by two radio buttons, between
 * a form filled in by hand and a two-step form fed by sample files. Both forms report a new type
 * through TypeAdded, which brings the page back to the selection tab and hands it the type's group
 * code. Theme and language are read from global state when the styling and sizing methods run, so
 * a change shows only after they run again.
 */
#include "recovery/ui/filetypes/RawFileFormatsWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/DialogGeometry.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/filetypes/AddTypePages.h"
#include "recovery/ui/filetypes/FileTypePageTables.h"
#include "recovery/ui/filetypes/SelectFileTypeWidget.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace FileTypePageTables;

namespace {

// Sets the same grey for all three colour groups, so the text keeps its colour when the window
// loses focus or the widget is disabled. 255 gives white, 0 black.
void SetTextGrey(QWidget* w, int grey)
{
    QPalette palette = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    w->setPalette(palette);
}

} // namespace

// ---- The add tab

AddFileTypeWidget::AddFileTypeWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AddFileTypeWdgt"));
    DonotKnowRadioButton = new QRadioButton(this);
    DonotKnowRadioButton->setObjectName(QStringLiteral("DonotKnowRadioButton"));
    KnowRadioButton = new QRadioButton(this);
    KnowRadioButton->setObjectName(QStringLiteral("KnowRadioButton"));
    for (QRadioButton* radio : {DonotKnowRadioButton, KnowRadioButton}) {
        QFont font(QStringLiteral("Roboto"), 10);
        font.setWeight(QFont::Normal);
        radio->setFont(font);
        // One choice of two, to the keyboard (Tab reaches it, the arrow keys
        // choose the other) and to assistive technology alike.
        radio->setFocusPolicy(Qt::StrongFocus);
        radio->setAutoExclusive(true);
    }
    BackgroundLabel = new QLabel(this);
    BackgroundLabel->setObjectName(QStringLiteral("BackgroundLabel"));
    Retranslate();
    ApplyLanguageGeometry();
    // The pages are children of the label: they lie over its picture and move with it.
    m_pManualPage = new ManuallyAddHeaderWdgtNew(BackgroundLabel);
    m_pSamplePage = new AddHeaderAdvancedWdgtNew(BackgroundLabel);
    for (QRadioButton* radio : {DonotKnowRadioButton, KnowRadioButton}) {
        radio->installEventFilter(this);
        radio->setAttribute(Qt::WA_TranslucentBackground);
    }
    // Connected to clicked, not toggled: the setChecked calls below and in the slots emit no
    // clicked and so cannot start a slot again. For the same reason the constructor has to show
    // the first page itself.
    connect(DonotKnowRadioButton, &QRadioButton::clicked, this, &AddFileTypeWidget::OnShowDontKnowWidget);
    connect(KnowRadioButton, &QRadioButton::clicked, this, &AddFileTypeWidget::OnShowKnowWidget);
    DonotKnowRadioButton->setChecked(true);
    KnowRadioButton->setChecked(false);
    SetRadioButtonStyle();
    m_pManualPage->hide();
    m_pSamplePage->SetTextPalette();
    m_pSamplePage->show();
    BackgroundLabel->setAttribute(Qt::WA_TranslucentBackground);
    BackgroundLabel->setScaledContents(true);
    SetBackgroundImage();
}

void AddFileTypeWidget::Retranslate()
{
    // The context is given by name because tr() would look under the class's own name,
    // AddFileTypeWidget.
    DonotKnowRadioButton->setText(QCoreApplication::translate("AddFileTypeWdgt", "Add file type using sample files"));
    KnowRadioButton->setText(QCoreApplication::translate("AddFileTypeWdgt", "Add file type manually"));
    BackgroundLabel->setText(QString());
}

// Places the radio buttons and the picture area; only the widths of the buttons depend on the
// language. An entry may serve several languages through its bits, and a language without an entry
// keeps the English widths. French at scale 1.5 gives S(370) = 555 and S(300) = 450 pixels; S cuts
// fractions off.
void AddFileTypeWidget::ApplyLanguageGeometry()
{
    struct Widths {
        uint16_t languages;
        int sample, manual;
    };
    using namespace DialogGeometry;
    static constexpr Widths kWidths[] = {
        {English, 235, 190},          {German, 280, 230},  {French | BrazilianPortuguese, 370, 300},
        {Italian, 360, 290},          {Spanish, 365, 260}, {Japanese, 370, 235},
        {Chinese | Korean, 230, 190}, {Dutch, 450, 250},   {Hindi, 370, 190},
    };
    const uint16_t lang = CurrentInterfaceLanguage();
    Widths chosen = kWidths[0];
    for (const Widths& w : kWidths)
        if (w.languages & lang)
            chosen = w;
    setFixedSize(S(kPageWidth), S(kPageHeight));
    BackgroundLabel->setGeometry(S(20), S(111), S(682), S(320));
    DonotKnowRadioButton->setGeometry(S(20), S(33), S(chosen.sample), S(20));
    KnowRadioButton->setGeometry(S(20), S(65), S(chosen.manual), S(20));
}

void AddFileTypeWidget::SetBackgroundImage()
{
    const QString folder = DialogTheme::ImageFolder();
    if (folder.isEmpty())
        BackgroundLabel->setPixmap(QPixmap());
    else
        BackgroundLabel->setPixmap(QPixmap(folder + QStringLiteral("img_AddFormatBackground.png")));
}

void AddFileTypeWidget::SetRadioButtonStyle()
{
    // An empty folder yields an empty sheet, which returns the buttons to the look of the widget
    // style. Sizes go in as decimals rather than through S: at scale 1.25 the 14 pixel indicator
    // becomes 17.5 and the spacing 12.5.
    const QString folder = DialogTheme::ImageFolder();
    const QString text = gApp.nThemeCode == 1 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    const QString sheet = folder.isEmpty() ? QString()
                                           : QString::fromLatin1(kRadioSheet)
                                                 .replace(QLatin1String("%1"), folder)
                                                 .replace(QLatin1String("%2"), ScaledDecimal(kRadioSpacing))
                                                 .replace(QLatin1String("%3"), text)
                                                 .replace(QLatin1String("%4"), ScaledDecimal(kRadioIndicator));
    for (QRadioButton* radio : {DonotKnowRadioButton, KnowRadioButton})
        radio->setStyleSheet(sheet);
}

// Starts the sample-file way from its first step: both of its pages are reset and the second is
// hidden, so that an unfinished entry does not come back. The manual page is hidden but not reset;
// OnShowKnowWidget does that before showing it again.
void AddFileTypeWidget::OnShowDontKnowWidget()
{
    DonotKnowRadioButton->setChecked(true);
    KnowRadioButton->setChecked(false);
    m_pManualPage->hide();
    m_pSamplePage->OnReset();
    m_pSamplePage->NextPage()->ResetForm();
    m_pSamplePage->NextPage()->hide();
    m_pSamplePage->SetTextPalette();
    m_pSamplePage->show();
}

void AddFileTypeWidget::OnShowKnowWidget()
{
    // Qt does not uncheck the checked button of an exclusive pair, so if the states still had to
    // change, the second call would make the switch. After a click both are already right.
    DonotKnowRadioButton->setChecked(false);
    KnowRadioButton->setChecked(true);
    m_pSamplePage->hide();
    m_pSamplePage->NextPage()->hide();
    m_pManualPage->ResetForm();
    m_pManualPage->SetTextPalette();
    m_pManualPage->show();
}

// Resets both ways of adding a type, as OnShowDontKnowWidget alone does not reset the manual form.
void AddFileTypeWidget::ResetToSampleFiles()
{
    m_pManualPage->ResetForm();
    OnShowDontKnowWidget();
}

bool AddFileTypeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (IsRaisingPress(event) && (watched == DonotKnowRadioButton || watched == KnowRadioButton))
        RaiseOpenPopups();
    // False lets the press go on to the radio button, which still has to handle the click.
    return false;
}

void AddFileTypeWidget::changeEvent(QEvent* event)
{
    // BackgroundLabel is the last created of the three widgets these methods use, so once it is
    // set the other two exist as well.
    if (event->type() == QEvent::LanguageChange && BackgroundLabel) {
        Retranslate();
        ApplyLanguageGeometry();
    }
    QWidget::changeEvent(event);
}

// ---- The page

RawFileFormatsWdgt::RawFileFormatsWdgt(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("RawFileFormatsWidget"));
    setMinimumSize(S(1050), S(553));
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    FileFormatFrame = new QFrame(frame);
    FileFormatFrame->setObjectName(QStringLiteral("FileFormatFrame"));
    AddFileTypeFrame = new QFrame(frame);
    AddFileTypeFrame->setObjectName(QStringLiteral("AddFileTypeFrame"));
    ButtonFrame = new QFrame(frame);
    ButtonFrame->setObjectName(QStringLiteral("ButtonFrame"));
    SelectFileTypeButton = new QPushButton(ButtonFrame);
    SelectFileTypeButton->setObjectName(QStringLiteral("SelectFileTypeButton"));
    AddFileTypeButton = new QPushButton(ButtonFrame);
    AddFileTypeButton->setObjectName(QStringLiteral("AddFileTypeButton"));
    BuildPage();
    AddFileTypeFrame->setAttribute(Qt::WA_TranslucentBackground);
    FileFormatFrame->setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

// Fills the frames, then nests the grids from the inside out: tab buttons and contents into frame,
// title and frame into a column, the column into the background label. ResetToSelectTab comes last
// because it needs both tabs and settles which frame is visible.
void RawFileFormatsWdgt::BuildPage()
{
    m_pSelectTab = new SelectFileTypeWidget(FileFormatFrame);
    m_pAddTab = new AddFileTypeWidget(AddFileTypeFrame);
    for (QPushButton* button : {SelectFileTypeButton, AddFileTypeButton}) {
        button->setFont(QFont(QStringLiteral("Roboto"), 10));
        button->setCheckable(true);
        button->installEventFilter(this);
    }
    SelectFileTypeButton->setText(tr("Select File Type"));
    AddFileTypeButton->setText(tr("Add File Type"));
    ApplyLanguageSizes();
    SetTabButtonStyle();
    connect(SelectFileTypeButton, &QPushButton::clicked, this, &RawFileFormatsWdgt::OnSelectFileTypeClicked);
    connect(AddFileTypeButton, &QPushButton::clicked, this, &RawFileFormatsWdgt::OnAddFileTypeClicked);

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setText(tr("Add Raw File Formats"));
    m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto"), 16));
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextPalette();
    frame->setAttribute(Qt::WA_TranslucentBackground);
    ButtonFrame->setAttribute(Qt::WA_TranslucentBackground);

    // Without the zeros each grid would add the style's default margins and gaps to the distances
    // set below.
    auto grid = [] {
        auto* g = new QGridLayout;
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
        return g;
    };
    QGridLayout* titleGrid = grid();
    titleGrid->addWidget(m_pTitleLabel, 0, 0);
    titleGrid->setColumnStretch(1, 1);
    QGridLayout* tabGrid = grid();
    // Equal stretch on both sides centres the buttons: at scale 1 in English they take 278 of 730
    // pixels and leave 226 on each side.
    tabGrid->setColumnStretch(0, 1);
    tabGrid->addWidget(SelectFileTypeButton, 0, 1);
    tabGrid->addWidget(AddFileTypeButton, 0, 2);
    tabGrid->setColumnStretch(3, 1);
    ButtonFrame->setLayout(tabGrid);
    QGridLayout* contentGrid = grid();
    // The two frames stand side by side, each 730 wide before scaling. They fit because a layout
    // gives no room to a hidden widget and one of the two is kept hidden.
    contentGrid->addWidget(FileFormatFrame, 0, 0);
    contentGrid->addWidget(AddFileTypeFrame, 0, 1);
    QGridLayout* frameGrid = grid();
    frameGrid->addWidget(ButtonFrame, 0, 0);
    frameGrid->setRowMinimumHeight(1, S(5));
    frameGrid->addLayout(contentGrid, 2, 0);
    frameGrid->setColumnStretch(1, 1);
    frame->setLayout(frameGrid);
    QGridLayout* columnGrid = grid();
    columnGrid->setRowMinimumHeight(0, S(30));
    columnGrid->addLayout(titleGrid, 1, 0);
    columnGrid->setRowMinimumHeight(2, S(20));
    columnGrid->addWidget(frame, 3, 0);
    columnGrid->setRowMinimumHeight(4, S(30));
    columnGrid->setRowStretch(5, 1);
    auto* spacer = new QLabel(this);
    spacer->setFixedSize(S(30), S(1));
    spacer->setAttribute(Qt::WA_TranslucentBackground);
    // While hidden, the spacer takes no room, so at scale 1 the columns need 260 + 730 + 40 = 1030
    // pixels in width; shown, it would add 30.
    spacer->hide();
    m_pSpacerLabel = spacer;
    QGridLayout* mainGrid = grid();
    mainGrid->setColumnMinimumWidth(0, S(260));
    mainGrid->addWidget(spacer, 0, 1);
    mainGrid->addLayout(columnGrid, 0, 2);
    mainGrid->setColumnMinimumWidth(3, S(40));
    m_pBackgroundLabel = new QLabel(this);
    m_pBackgroundLabel->setScaledContents(true);
    m_pBackgroundLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pBackgroundLabel->setLayout(mainGrid);
    setCentralWidget(m_pBackgroundLabel);
    setAttribute(Qt::WA_TranslucentBackground);

    connect(m_pAddTab->ManualPage(), &ManuallyAddHeaderWdgtNew::TypeAdded, this, &RawFileFormatsWdgt::ShowTypeAdded);
    connect(m_pAddTab->SamplePage()->NextPage(), &AddHeaderAdvancedWdgt_NextNew::TypeAdded, this,
            &RawFileFormatsWdgt::ShowTypeAdded);
    ResetToSelectTab();
}

// Runs at build time and again on a language change. The sizes are fixed, so the layouts do not
// widen a button for a longer text; the table has to allow for it. Spanish at scale 1.5 gives 300
// and 210 pixels.
void RawFileFormatsWdgt::ApplyLanguageSizes()
{
    using namespace DialogGeometry;
    static constexpr TabWidths kWidths[] = {
        {English | German | Chinese | Korean | Hindi, 139, 139},
        {French, 200, 139},
        {Italian, 180, 150},
        {Spanish | BrazilianPortuguese, 200, 140},
        {Japanese, 180, 140},
        {Dutch, 180, 180},
    };
    const uint16_t lang = CurrentInterfaceLanguage();
    TabWidths chosen = kWidths[0];
    for (const TabWidths& w : kWidths)
        if (w.languages & lang)
            chosen = w;
    frame->setFixedSize(S(kFrameWidth), S(kFrameHeight));
    FileFormatFrame->setFixedSize(S(kFrameWidth), S(kTabFrameHeight));
    AddFileTypeFrame->setFixedSize(S(kFrameWidth), S(kTabFrameHeight));
    ButtonFrame->setFixedSize(S(kFrameWidth), S(kButtonFrameHeight));
    SelectFileTypeButton->setFixedSize(S(chosen.select), S(kTabButtonHeight));
    AddFileTypeButton->setFixedSize(S(chosen.add), S(kTabButtonHeight));
}

void RawFileFormatsWdgt::ResetToSelectTab()
{
    SelectFileTypeButton->setChecked(true);
    AddFileTypeButton->setChecked(false);
    m_pSelectTab->SetTextPalette();
    AddFileTypeFrame->hide();
    m_pSelectTab->CloseSizeEditors();
    FileFormatFrame->show();
}

void RawFileFormatsWdgt::OnSelectFileTypeClicked()
{
    m_pSelectTab->SetTextPalette();
    // The tab buttons are checkable but not exclusive, so a click on the tab that is already open
    // has just unchecked its button; this checks it again.
    SelectFileTypeButton->setChecked(true);
    AddFileTypeButton->setChecked(false);
    AddFileTypeFrame->hide();
    m_pSelectTab->CloseSizeEditors();
    FileFormatFrame->show();
}

// Each visit starts afresh: ResetToSampleFiles resets the forms left from an earlier visit and
// returns to the sample-file way.
void RawFileFormatsWdgt::OnAddFileTypeClicked()
{
    SelectFileTypeButton->setChecked(false);
    AddFileTypeButton->setChecked(true);
    AddFileTypeFrame->show();
    FileFormatFrame->hide();
    m_pAddTab->SetBackgroundImage();
    m_pAddTab->ResetToSampleFiles();
}

void RawFileFormatsWdgt::ShowTypeAdded(unsigned char groupCode)
{
    SelectFileTypeButton->setChecked(true);
    AddFileTypeButton->setChecked(false);
    // The tab comes first and the group after it, so that the group call works on the visible tab
    // and follows the closing of the size editors.
    OnSelectFileTypeClicked();
    m_pSelectTab->ShowGroupOfNewType(groupCode);
}

void RawFileFormatsWdgt::SetTextPalette()
{
    const uint8_t theme = gApp.nThemeCode;
    SetTextGrey(m_pTitleLabel, theme == 2 || theme == 3 ? 255 : (theme == 1 ? 19 : 0));
}

void RawFileFormatsWdgt::SetTabButtonStyle()
{
    const QString folder = DialogTheme::ImageFolder();
    if (folder.isEmpty()) {
        SelectFileTypeButton->setStyleSheet(QString());
        AddFileTypeButton->setStyleSheet(QString());
        return;
    }
    const bool light = gApp.nThemeCode == 1;
    const QString selectText = light ? QStringLiteral("#000000") : QStringLiteral("#FBEAEA");
    const QString addText = light ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    // On the light theme the text of a checked tab turns from black to white; on the others
    // checked and unchecked text are alike.
    const QString checkedText = light ? QStringLiteral("#FFFFFF") : selectText;
    // One arg call with several texts fills the marks in a single pass: "%1img_%4Unselected.png"
    // becomes the folder followed by img_SelectFileTypeUnselected.png.
    SelectFileTypeButton->setStyleSheet(
        QString::fromLatin1(kTabButtonSheet).arg(folder, selectText, checkedText, QStringLiteral("SelectFileType")));
    AddFileTypeButton->setStyleSheet(
        QString::fromLatin1(kTabButtonSheet)
            .arg(folder, addText, light ? QStringLiteral("#FFFFFF") : addText, QStringLiteral("AddFileType")));
}

// The theme code and picture folder have to be changed before this call, since the setters read
// them as they run. Hidden pages are restyled too, because opening one does not run all of these
// setters: OnShowKnowWidget, for one, renews just the text palette.
void RawFileFormatsWdgt::ApplyTheme()
{
    SetTextPalette();
    SetTabButtonStyle();
    m_pSelectTab->SetGroupCheckBoxStyle();
    m_pSelectTab->SetGroupButtonStyle();
    m_pSelectTab->SetGroupHeaderStyle();
    m_pSelectTab->SetTextPalette();
    m_pSelectTab->SetTableStyle();
    m_pAddTab->SetBackgroundImage();
    m_pAddTab->SetRadioButtonStyle();
    ManuallyAddHeaderWdgtNew* manual = m_pAddTab->ManualPage();
    manual->SetTextPalette();
    manual->SetLineEditStyle();
    manual->SetButtonStyle();
    manual->SetComboBoxStyle();
    AddHeaderAdvancedWdgtNew* samples = m_pAddTab->SamplePage();
    samples->SetListButtonStyle();
    samples->SetTextPalette();
    samples->SetButtonStyle();
    AddHeaderAdvancedWdgt_NextNew* next = samples->NextPage();
    next->SetTextPalette();
    next->SetButtonStyle();
    next->SetComboBoxStyle();
    next->SetLineEditStyle();
}

bool RawFileFormatsWdgt::eventFilter(QObject* watched, QEvent* event)
{
    if (IsRaisingPress(event) && (watched == SelectFileTypeButton || watched == AddFileTypeButton))
        RaiseOpenPopups();
    return false;
}

void RawFileFormatsWdgt::changeEvent(QEvent* event)
{
    // The title label is created after both buttons and the frames, so once it is set, everything
    // used here exists.
    if (event->type() == QEvent::LanguageChange && m_pTitleLabel) {
        SelectFileTypeButton->setText(tr("Select File Type"));
        AddFileTypeButton->setText(tr("Add File Type"));
        m_pTitleLabel->setText(tr("Add Raw File Formats"));
        ApplyLanguageSizes();
    }
    QMainWindow::changeEvent(event);
}

#include "moc_RawFileFormatsWdgt.cpp"
