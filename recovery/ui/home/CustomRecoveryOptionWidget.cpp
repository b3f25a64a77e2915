#include "recovery/ui/home/CustomRecoveryOptionWidget.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/KeyboardFocus.h"
#include "recovery/ui/dialogs/OptionButtons.h"
#include "recovery/ui/dialogs/WindowShape.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/home/myCustomWidgetAction.h"
#include "recovery/ui/widgets/PopupMenus.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

using namespace NavTables;

uint8_t gOptionHoverEnabled = 1;

namespace {

const char kOptionContext[] = "CustomRecoveryOptionWidget";
const char kPictureProperty[] = "picturePath";

QString OptionTr(const char* text)
{
    return QCoreApplication::translate(kOptionContext, text);
}

QPalette GreyPalette(const QPalette& base, int grey)
{
    QPalette palette = base;
    const QBrush brush(QColor(grey, grey, grey, 255), Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::WindowText, brush);
        palette.setBrush(group, QPalette::ButtonText, brush);
    }
    return palette;
}

// A widget or layout wrapped with an indent column before it and a
// stretching column after it.
QGridLayout* Wrap(QWidget* widget, int indent)
{
    auto* grid = new QGridLayout;
    grid->addWidget(widget, 0, 1);
    grid->setColumnMinimumWidth(0, indent);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(2, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

} // namespace

QString FrameSheetText(int sheet)
{
    // The two result-page gradients are not in the global table; they take
    // its forms (every sheet parses on its own, no stray closing brace).
    if (sheet == kSheetResultVibrant)
        return QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 #609ACE, stop:1 #2F5C87);");
    if (sheet == kSheetResultLight)
        return QStringLiteral(
            "border:0px;background-color: qlineargradient( x1:0 y1:0, x2:0 y2:1, stop:0 #F1F1F1, stop:1 #D5D5D5);");
    if (sheet < 0 || sheet >= kStyleSheetCount)
        return QString();
    return gApp.strStyleSheets[size_t(sheet)];
}

CustomRecoveryOptionWidget::CustomRecoveryOptionWidget(QWidget* parent, NavigationHost* host)
    : QMainWindow(parent), m_host(host)
{
    setObjectName(QStringLiteral("CustomRecoveryOptionWdgt"));
    resize(kPanelWidth, kPanelHeight);
    setMinimumSize(kPanelWidth, kPanelHeight);
    if (gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3)
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);

    OtherOptionList() = {{{1, 10}, {2, 20}, {3, 30}}};
    CreateOptions();

    // The rounded corners show the window under them (the backdrop's colour
    // where no compositor runs).
    WindowShape::MakeSeeThrough(this);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    if (gApp.nProductCode == 32)
        setWindowTitle(OptionTr("Veltran Zudev Ororudod"));
    resize(ScaledPixels(kPanelWidth), ScaledPixels(kPanelHeight));
    setStyleSheet(QStringLiteral("border: 0px;border-top-left-radius: 10px;border-top-right-radius: 10px;"
                                 "border-bottom-left-radius: 10px;border-bottom-right-radius: 10px;"));
    m_pOptionsFrame->setStyleSheet(QStringLiteral(
        "border:0px;background-color: qlineargradient( x1:0 y1:0, x2:0 y2:1, stop:0 #8f7ca3, stop:1 #3d4b74);"));
}

void CustomRecoveryOptionWidget::CreateOptions()
{
    m_pOptionsFrame = new QFrame(this);
    m_pOptionsFrame->setObjectName(QStringLiteral("OptionsFrame"));
    m_pOptionsFrame->setFrameShape(QFrame::NoFrame);
    m_pOptionsFrame->setFrameShadow(QFrame::Plain);
    m_pOptionsFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Every part is made inside the frame whose layout holds it: moved there
    // by the layout, each would take its look once more.
    const QFont font(QStringLiteral("Roboto"), 10);
    for (int i = 0; i < kOptionCount; ++i) {
        auto* button = new CustomOptionButton(m_pOptionsFrame);
        button->setObjectName(i == kOtherSelected ? QStringLiteral("m_pOtherSelectedOptionButton")
                                                  : QStringLiteral("Option%1").arg(kOptions[i].page));
        button->m_pIconLabel->setPixmap(QPixmap());
        button->m_pTextLabel->setFont(font);
        for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(button->m_pIconLabel),
                           static_cast<QWidget*>(button->m_pTextLabel)})
            w->setAttribute(Qt::WA_TranslucentBackground);
        m_options[size_t(i)] = button;
        connect(button, &CustomOptionButton::OnItemClicked, this, [this, i] { OnOptionClicked(i); });
        connect(button, &CustomOptionButton::OnMouseEnter, this, [this, i] { OnOptionMouseEntered(i); });
        connect(button, &CustomOptionButton::OnMouseLeave, this, &CustomRecoveryOptionWidget::OnOptionMouseLeave);
    }
    SetOptionButtonStyle();
    if (gApp.nProductCode == 32)
        m_options[kOtherSelected]->hide();

    m_pOtherMenuButton = new OtherMenuButton(m_pOptionsFrame);
    m_pOtherMenuButton->setObjectName(QStringLiteral("m_pOtherMenuButton"));
    m_pOtherMenuButton->m_pIconLabel->setPixmap(QPixmap());
    m_pOtherMenuButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color: transparent; border: 0px;}QPushButton::menu-indicator{image:none;}"));
    m_pOtherMenuButton->m_pTextLabel->setFont(font);
    for (QWidget* w : {static_cast<QWidget*>(m_pOtherMenuButton), static_cast<QWidget*>(m_pOtherMenuButton->m_pIconLabel),
                       static_cast<QWidget*>(m_pOtherMenuButton->m_pTextLabel)})
        w->setAttribute(Qt::WA_TranslucentBackground);

    // Adding the action to the menu builds its bar (createWidget), once.
    m_pOtherOptionsAction = new myCustomWidgetAction(this);
    connect(m_pOtherOptionsAction, &myCustomWidgetAction::EntryPicked, this,
            &CustomRecoveryOptionWidget::ApplyChosenOtherOption);
    m_pOtherOptionsMenu = new CustomPopupMenu(m_pOtherMenuButton, this);
    m_pOtherOptionsMenu->setFont(font);
    m_pOtherOptionsMenu->addAction(m_pOtherOptionsAction);
    m_pOtherMenuButton->setMenu(m_pOtherOptionsMenu);
    if (gApp.nProductCode == 32)
        m_pOtherMenuButton->hide();
    connect(m_pOtherOptionsMenu, &QMenu::triggered, this, &CustomRecoveryOptionWidget::OnActionTriggered);
    connect(m_pOtherOptionsMenu, &CustomPopupMenu::MenuHide, this, &CustomRecoveryOptionWidget::OnOtherOptionsMenuHide);
    connect(m_pOtherMenuButton, &OtherMenuButton::OnItemClicked, this, &CustomRecoveryOptionWidget::OnOtherMenuButtonClicked);
    connect(m_pOtherMenuButton, &OtherMenuButton::OnMouseEnter, this,
            &CustomRecoveryOptionWidget::OnOtherMenuButtonMouseEntered);
    connect(m_pOtherMenuButton, &OtherMenuButton::OnMouseLeave, this,
            &CustomRecoveryOptionWidget::OnOtherMenuButtonMouseLeave);

    for (int h = 0; h < kHeadingCount; ++h) {
        auto* label = new QLabel(m_pOptionsFrame);
        label->setObjectName(QStringLiteral("Heading%1").arg(h));
        label->setFixedHeight(ScaledPixels(kHeadingHeight));
        label->setFont(font);
        auto* effect = new QGraphicsOpacityEffect(label);
        effect->setOpacity(0.6);
        label->setGraphicsEffect(effect);
        label->setAttribute(Qt::WA_TranslucentBackground);
        m_headings[size_t(h)] = label;
    }
    RetranslateTexts();

    for (int s = 0; s < kSpacerCount; ++s) {
        auto* spacer = new QLabel(m_pOptionsFrame);
        spacer->setObjectName(QStringLiteral("Spacer%1").arg(s + 1));
        spacer->setFixedHeight(ScaledPixels(kSpacers[s].height));
        spacer->setAttribute(Qt::WA_TranslucentBackground);
        m_spacers[size_t(s)] = spacer;
    }

    auto* options = new QGridLayout;
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(0);
    for (const GapRow& gap : kGapRows) {
        options->setRowMinimumHeight(gap.gridRow, gap.scaled ? ScaledPixels(gap.height) : gap.height);
        options->setRowStretch(gap.gridRow, gap.stretch);
    }
    for (int h = 0; h < kHeadingCount; ++h)
        options->addLayout(Wrap(m_headings[size_t(h)], ScaledPixels(kHeadingIndent)), kHeadings[h].gridRow, 0);
    for (int i = 0; i < kOptionCount; ++i) {
        // The chosen-entry and "More ..." indents are plain pixels.
        const int indent = i == kOtherSelected ? kOptionIndent : ScaledPixels(kOptionIndent);
        options->addLayout(Wrap(m_options[size_t(i)], indent), kOptions[i].gridRow, 0);
    }
    options->addLayout(Wrap(m_pOtherMenuButton, kOptionIndent), kMoreButtonRow, 0);
    for (int s = 0; s < kSpacerCount; ++s)
        options->addWidget(m_spacers[size_t(s)], kSpacers[s].gridRow, 0);

    auto* outer = new QGridLayout;
    outer->setRowMinimumHeight(0, ScaledPixels(kOuterTopRow));
    outer->setRowStretch(0, 0);
    outer->addLayout(options, 2, 0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    SetTextPalette();
    m_pOptionsFrame->setLayout(outer);
    setCentralWidget(m_pOptionsFrame);

    m_options[kOnlineNasRecovery]->hide();
    m_spacers[1]->hide();
    if (gApp.nProductCode == 32) {
        for (int h = 0; h < kHeadingCount; ++h)
            m_headings[size_t(h)]->setVisible(kHeadings[h].photoProduct);
        for (int i = 0; i < kPlainOptionCount; ++i)
            m_options[size_t(i)]->setVisible(kOptions[i].photoProduct);
        for (int s = 0; s < kSpacerCount; ++s)
            m_spacers[size_t(s)]->setVisible(kSpacers[s].photoProduct);
    }
    ClearOptionSelection();
}

QString CustomRecoveryOptionWidget::PicturePathOf(const QLabel* iconLabel)
{
    return iconLabel ? iconLabel->property(kPictureProperty).toString() : QString();
}

void CustomRecoveryOptionWidget::SetPicture(QLabel* label, const QString& path)
{
    if (path.isEmpty())
        return;
    label->setProperty(kPictureProperty, path);
    label->setPixmap(QPixmap(path));
}

CustomOptionButton* CustomRecoveryOptionWidget::OptionButton(uint32_t page) const
{
    const int option = OptionOfPage(page);
    return option >= 0 ? m_options[size_t(option)] : nullptr;
}

void CustomRecoveryOptionWidget::UpdateOptionIcons()
{
    const int theme = gApp.nThemeCode;
    if (!ThemeFolder(theme))
        return;
    for (int i = 0; i < kPlainOptionCount; ++i) {
        CustomOptionButton* b = m_options[size_t(i)];
        SetPicture(b->m_pIconLabel, OptionPicturePath(kOptions[i].imageBase, kOptions[i].forensic, b->isChecked(), theme));
    }
    if (const OtherOptionEntry* entry = OtherOptionInSlot(1))
        if (const EntryRow* row = EntryOf(entry->nOptionId))
            SetPicture(m_options[kOtherSelected]->m_pIconLabel,
                       OptionPicturePath(row->imageBase, true, m_options[kOtherSelected]->isChecked(), theme));
    SetPicture(m_pOtherMenuButton->m_pIconLabel, OptionPicturePath("OtherOptions", false, false, theme));
}

void CustomRecoveryOptionWidget::ClearOptionSelection()
{
    UncheckAllBut(-1);
    UpdateOptionIcons();
}

void CustomRecoveryOptionWidget::UncheckAllBut(int keep)
{
    for (int i = 0; i < kOptionCount; ++i)
        if (i != keep)
            m_options[size_t(i)]->setChecked(false);
}

void CustomRecoveryOptionWidget::SetChosenEntryText()
{
    if (const OtherOptionEntry* entry = OtherOptionInSlot(1))
        if (const EntryRow* row = EntryOf(entry->nOptionId))
            m_options[kOtherSelected]->SetCaption(OptionTr(row->text));
}

void CustomRecoveryOptionWidget::ApplyChosenOtherOption()
{
    if (const OtherOptionEntry* entry = OtherOptionInSlot(1))
        if (const EntryRow* row = EntryOf(entry->nOptionId)) {
            m_options[kOtherSelected]->SetCaption(OptionTr(row->text));
            SetPicture(m_options[kOtherSelected]->m_pIconLabel,
                       OptionPicturePath(row->imageBase, true, true, gApp.nThemeCode));
        }
    OnOtherSelectedOptionClicked();
    m_pOtherOptionsMenu->hide();
}

void CustomRecoveryOptionWidget::SetOptionButtonStyle()
{
    const char* folder = ThemeFolder(gApp.nThemeCode);
    QString sheet;
    if (folder)
        sheet = QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 5px;}"
                               "QPushButton{border-image: url(:/images/Res/%1/img_.png)}"
                               "QPushButton:hover { border-image: url(:/images/Res/%1/img_.png)}"
                               "QPushButton:pressed { border-image: url(:/images/Res/%1/img_ButtonBoundary.png);}"
                               "QPushButton:checked { border-image: url(:/images/Res/%1/img_ButtonBoundary.png);}")
                    .arg(QLatin1String(folder));
    for (CustomOptionButton* b : m_options)
        b->setStyleSheet(sheet);
}

void CustomRecoveryOptionWidget::DisableOptions()
{
    gOptionHoverEnabled = 0;
    m_enabled = false;
    for (CustomOptionButton* b : m_options)
        b->setEnabled(false);
    m_pOtherMenuButton->setEnabled(false);
    for (CustomOptionButton* b : m_options) {
        auto* effect = new QGraphicsOpacityEffect(b->m_pTextLabel);
        effect->setOpacity(0.6);
        b->m_pTextLabel->setGraphicsEffect(effect);
    }
    auto* effect = new QGraphicsOpacityEffect(m_pOtherMenuButton->m_pTextLabel);
    effect->setOpacity(0.6);
    m_pOtherMenuButton->m_pTextLabel->setGraphicsEffect(effect);
}

void CustomRecoveryOptionWidget::EnableOptions()
{
    m_enabled = true;
    for (CustomOptionButton* b : m_options)
        b->setEnabled(true);
    for (CustomOptionButton* b : m_options) {
        auto* effect = new QGraphicsOpacityEffect(b->m_pTextLabel);
        effect->setOpacity(1.0);
        b->m_pTextLabel->setGraphicsEffect(effect);
    }
    auto* effect = new QGraphicsOpacityEffect(m_pOtherMenuButton->m_pTextLabel);
    effect->setOpacity(1.0);
    m_pOtherMenuButton->m_pTextLabel->setGraphicsEffect(effect);
    gOptionHoverEnabled = 1;
}

void CustomRecoveryOptionWidget::SetTextPalette()
{
    const int theme = gApp.nThemeCode;
    for (CustomOptionButton* b : m_options)
        b->m_pTextLabel->setPalette(GreyPalette(b->m_pTextLabel->palette(), OptionTextGrey(theme)));
    for (QLabel* h : m_headings)
        h->setPalette(GreyPalette(h->palette(), HeadingGrey(theme)));
    m_pOtherMenuButton->SetTextPalette();
}

void CustomRecoveryOptionWidget::UpdateOtherOptionButton()
{
    if (m_pOtherOptionsAction)
        m_pOtherOptionsAction->UpdateEntryIcons();
    const OtherOptionEntry* entry = OtherOptionInSlot(1);
    if (entry) {
        if (const EntryRow* row = EntryOf(entry->nOptionId)) {
            m_options[kOtherSelected]->SetCaption(OptionTr(row->text));
            SetPicture(m_options[kOtherSelected]->m_pIconLabel,
                       OptionPicturePath(row->imageBase, true, true, gApp.nThemeCode));
        }
    }
    m_pOtherOptionsMenu->hide();
}

void CustomRecoveryOptionWidget::RetranslateTexts()
{
    setAccessibleName(OptionTr("Navigation"));
    for (int i = 0; i < kPlainOptionCount; ++i)
        m_options[size_t(i)]->SetCaption(OptionTr(kOptions[i].text));
    SetChosenEntryText();
    m_pOtherMenuButton->SetCaption(OptionTr("More ..."));
    for (int h = 0; h < kHeadingCount; ++h)
        m_headings[size_t(h)]->setText(OptionTr(kHeadings[h].text));
}

// ---- Selection ------------------------------------------------------------------------

void CustomRecoveryOptionWidget::SetFrameSheet(int vibrantSheet)
{
    switch (gApp.nThemeCode) {
    case 3:
        if (vibrantSheet != kSheetNone)
            m_pOptionsFrame->setStyleSheet(FrameSheetText(vibrantSheet));
        break;
    case 2: m_pOptionsFrame->setStyleSheet(FrameSheetText(kSheetDarkPanel)); break;
    case 1: m_pOptionsFrame->setStyleSheet(FrameSheetText(kSheetLightPanel)); break;
    default: break;
    }
}

void CustomRecoveryOptionWidget::SelectOption(int option)
{
    UncheckAllBut(option);
    m_options[size_t(option)]->setChecked(true);
    UpdateOptionIcons();
    if (!kOptions[option].framed)
        return; // the window colours the frame and the texts of its page
    SetFrameSheet(kOptions[option].vibrantSheet);
    SetTextPalette();
}

void CustomRecoveryOptionWidget::KeepForensicLoadImageOption()
{
    UncheckAllBut(kForensicLoadImage);
    const QString loadCase = PicturePathOf(m_options[kForensicLoadImage]->m_pIconLabel);
    UpdateOptionIcons();
    if (!loadCase.isEmpty()) // its picture as it stood
        SetPicture(m_options[kForensicLoadImage]->m_pIconLabel, loadCase);
    SetFrameSheet(kSheetLoadCase);
    SetTextPalette();
}

void CustomRecoveryOptionWidget::SelectOtherSelectedOption()
{
    UncheckAllBut(kOtherSelected);
    m_options[kOtherSelected]->setChecked(true);
    UpdateOptionIcons();
    SetFrameSheet(kSheetCreateHash);
    SetTextPalette();
}

void CustomRecoveryOptionWidget::OnOptionClicked(int option)
{
    if (option == kOtherSelected) {
        OnOtherSelectedOptionClicked();
        return;
    }
    const OptionRow& row = kOptions[option];
    if (gApp.bPageSwitching) {
        if (row.guard == Guard::Undo)
            m_options[size_t(option)]->setChecked(false);
        if (row.guard != Guard::None)
            return;
    } else if (row.guard != Guard::None) {
        gApp.bPageSwitching = 1;
    }
    SelectOption(option);
    if (m_host)
        m_host->RunWindowStep(row.windowStep);
}

void CustomRecoveryOptionWidget::OnOtherSelectedOptionClicked()
{
    if (gApp.bPageSwitching)
        return;
    gApp.bPageSwitching = 1;
    SelectOtherSelectedOption();
    const OtherOptionEntry* entry = OtherOptionInSlot(1);
    const EntryRow* row = entry ? EntryOf(entry->nOptionId) : nullptr;
    if (!row) {
        // Nothing to open: no page change follows to clear the mark.
        gApp.bPageSwitching = 0;
        return;
    }
    SetFrameSheet(row->vibrantSheet);
    SetTextPalette();
    if (m_host)
        m_host->RunWindowStep(row->windowStep);
}

void CustomRecoveryOptionWidget::OnResultPageShow()
{
    gApp.bPageSwitching = 0;
    if (gApp.nProductCode == 32 && m_host)
        m_host->RunWindowStep(WindowStep::ShowScanResultPage);
}

void CustomRecoveryOptionWidget::NextToImageCreationPage()
{
    if (gApp.bPageSwitching) {
        m_options[kCreateImage]->setChecked(false);
        return;
    }
    gApp.bPageSwitching = 1;
    SelectOption(kCreateImage);
    if (m_host)
        m_host->RunWindowStep(WindowStep::NextToImageCreationPage);
}

// ---- Flow routines ----------------------------------------------------------------------

bool CustomRecoveryOptionWidget::RunFlow(const char* routine, const QStringList& arguments)
{
    const FlowRow* row = FindFlow(routine);
    if (!row)
        return false;
    const uint16_t s = row->steps;
    if (s & kGuard) {
        if (gApp.bPageSwitching) {
            if ((s & kGuardUnchecks) && row->option >= 0)
                m_options[size_t(row->option)]->setChecked(false);
            return true;
        }
        gApp.bPageSwitching = 1;
    }
    if (s & kClearAll)
        ClearOptionSelection();
    if (s & kUncheckButLoadCase) {
        UncheckAllBut(kForensicLoadImage);
        UpdateOptionIcons();
    }
    if (s & kDisable)
        DisableOptions();
    if (s & kSelect)
        SelectOption(row->option);
    if (s & kKeepLoadCase)
        KeepForensicLoadImageOption();
    if (s & kSelectOther)
        SelectOtherSelectedOption();
    if (s & kDisableAfter)
        DisableOptions();
    if (s & kFrame)
        SetFrameSheet(row->frameSheet);
    if (s & kResultFrame) {
        switch (gApp.nThemeCode) {
        case 3: m_pOptionsFrame->setStyleSheet(FrameSheetText(kSheetResultVibrant)); break;
        case 2: m_pOptionsFrame->setStyleSheet(FrameSheetText(kSheetDarkPanel)); break;
        case 1: m_pOptionsFrame->setStyleSheet(FrameSheetText(kSheetResultLight)); break;
        default: break;
        }
    }
    if (s & kPalette)
        SetTextPalette();
    if (s & kGuardOff)
        gApp.bPageSwitching = 0;
    if (s & kHide)
        hide();
    if (m_host)
        m_host->RunWindowStep(row->windowStep, arguments);
    return true;
}

void CustomRecoveryOptionWidget::CheckOnlyOption(int option)
{
    if (option < 0 || option >= kOptionCount)
        return;
    UncheckAllBut(option);
    m_options[size_t(option)]->setChecked(true);
    UpdateOptionIcons();
}

void CustomRecoveryOptionWidget::SwitchToLostVolumeScanPage(uint32_t sourcePage)
{
    const int option = LostVolumeScanOption(sourcePage);
    if (option == kForensicLoadImage)
        KeepForensicLoadImageOption();
    else
        SelectOption(option);
    RunFlow("SwitchToLostVolumeScanPage", {QString::number(sourcePage)});
}

void CustomRecoveryOptionWidget::SwitchToVirtualMachineDrivePage(uint32_t sourcePage)
{
    SelectOption(sourcePage == 4 ? kResumeRecovery : kVirtualDriveMount);
    RunFlow("SwitchToVirtualMachineDrivePage", {QString::number(sourcePage)});
}

void CustomRecoveryOptionWidget::NextToLostVolumeScanPageFromResumeRecovery(const QString& path)
{
    RunFlow("NextToLostVolumeScanPageFromResumeRecovery", {path});
}

void CustomRecoveryOptionWidget::ResumeSavedScan(const QString& path)
{
    RunFlow("ResumeSavedScan", {path});
}

void CustomRecoveryOptionWidget::ResumeSavedBitLockerScan(const QString& path, const QString& key, uint8_t keyKind)
{
    RunFlow("ResumeSavedBitLockerScan", {path, key, QString::number(keyKind)});
}

// ---- Hover -------------------------------------------------------------------------------

void CustomRecoveryOptionWidget::OnOptionMouseEntered(int option)
{
    if (!gOptionHoverEnabled)
        return;
    UpdateOptionIcons();
    const char* base = kOptions[option].imageBase;
    if (option == kOtherSelected) {
        const OtherOptionEntry* entry = OtherOptionInSlot(1);
        const EntryRow* row = entry ? EntryOf(entry->nOptionId) : nullptr;
        base = row ? row->imageBase : nullptr;
    }
    SetPicture(m_options[size_t(option)]->m_pIconLabel,
               OptionPicturePath(base, kOptions[option].forensic, true, gApp.nThemeCode));
}

void CustomRecoveryOptionWidget::OnOtherMenuButtonMouseEntered()
{
    if (gOptionHoverEnabled)
        SetPicture(m_pOtherMenuButton->m_pIconLabel, OptionPicturePath("OtherOptions", false, true, gApp.nThemeCode));
}

void CustomRecoveryOptionWidget::OnOtherMenuButtonMouseLeave()
{
    SetPicture(m_pOtherMenuButton->m_pIconLabel, OptionPicturePath("OtherOptions", false, false, gApp.nThemeCode));
}

void CustomRecoveryOptionWidget::OnOtherOptionsMenuHide()
{
    OnOtherMenuButtonMouseLeave();
}

// ---- Window ------------------------------------------------------------------------------

void CustomRecoveryOptionWidget::changeAlwaysOnTop(Qt::ApplicationState state)
{
    if (!isVisible())
        return;
    setUpdatesEnabled(false);
    Qt::WindowFlags flags = windowFlags();
    if (state == Qt::ApplicationActive)
        flags |= Qt::WindowStaysOnTopHint;
    else
        flags &= ~Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setUpdatesEnabled(true);
    show();
}

void CustomRecoveryOptionWidget::keyPressEvent(QKeyEvent* event)
{
    QMainWindow::keyPressEvent(event);
    event->setAccepted(event->key() != Qt::Key_Space);
}

bool CustomRecoveryOptionWidget::focusNextPrevChild(bool next)
{
    return KeyboardFocus::Step(this, next) || QMainWindow::focusNextPrevChild(next);
}

void CustomRecoveryOptionWidget::closeEvent(QCloseEvent* event)
{
    // A close request (Alt+F4 while the panel has the focus) closes the
    // panel; the main window shows it again on its next page change.
    QMainWindow::closeEvent(event);
}

void CustomRecoveryOptionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        SetChosenEntryText();
        if (m_pOtherOptionsAction)
            m_pOtherOptionsAction->RetranslateEntries();
        RetranslateTexts();
    }
    QMainWindow::changeEvent(event);
}

#include "moc_CustomRecoveryOptionWidget.cpp"
