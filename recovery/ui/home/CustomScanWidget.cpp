/*
 * Builds the action bar, switches it between a round-button form and a progress form, and routes
 * each click to the next step. SetMode and SetProgressMode choose the form, and ModeOf and
 * ProgressOf supply their table rows. The look follows nMode, whereas a click carries the action
 * id held by the round button, so a new page action needs both set. SetItemClicked passes that id
 * to RunClick, which runs named checks through the host and then calls a flow of the panel or a
 * step of the host. The handlers share gApp.pSelectedDrive, whose kind decides the target page,
 * and gApp.bSourceIsFile, which several of them set before moving on.
 */
#include "recovery/ui/home/CustomScanWidget.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/KeyboardFocus.h"
#include "recovery/ui/dialogs/WindowShape.h"
#include "recovery/ui/home/ActionBarTables.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

using namespace BarTables;

namespace {

// The helpers below are free functions without a class's tr(), so the translation context is named
// explicitly. It must match the context in the translation files, or the source text is shown.
const char kScanContext[] = "CustomScanWidget";

QString ScanTr(const char* text)
{
    return QCoreApplication::translate(kScanContext, text);
}

// The round button's word in Roboto of 12 points. A word wider than the
// ring's inside breaks onto two lines where its translation has a soft hyphen,
// and the font steps down (not below 8 points) until the lines fit.
void SetRoundText(QPushButton* button, const QString& word)
{
    const QChar softHyphen(0x00AD);
    QFont font(QStringLiteral("Roboto"), 12);
    font.setWeight(QFont::Normal);
    // Four fifths of the button's width count as usable: a button 100 pixels wide leaves 80 for
    // the text.
    const int room = button->width() * 4 / 5;
    // The font is captured by reference, so each measurement in the shrinking loop below sees the
    // size just set.
    auto widest = [&](const QString& text) {
        int width = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            width = std::max(width, QFontMetrics(font, button).horizontalAdvance(line));
        return width;
    };
    QString text = word;
    const int hyphen = word.indexOf(softHyphen);
    // Only the first soft hyphen can become a break, and only when the word is too wide at 12
    // points. The test for a position above 0 rules out both a missing hyphen (-1) and a leading
    // one, which would leave an empty first part.
    if (hyphen > 0 && widest(text) > room)
        text = word.left(hyphen) + QStringLiteral("-\n") + word.mid(hyphen + 1);
    text.remove(softHyphen);
    // Goes down in half points, at most eight steps from 12 to 8. Text still too wide at 8 points
    // is shown at that size.
    while (font.pointSizeF() > 8 && widest(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button->setFont(font);
    button->setText(text);
    // Set from the original word, so a screen reader does not get the inserted hyphen and line
    // break.
    button->setAccessibleName(QString(word).remove(softHyphen));
}

// Puts "Dark" in front of the extension: "img_A.png" becomes "img_ADark.png". The name must end in
// a dot and three letters, since the position is counted as four characters from the end.
QString InsertDark(const char* image)
{
    QString name = QLatin1String(image);
    name.insert(name.size() - 4, QLatin1String("Dark"));
    return name;
}

// Builds the picture rules of a Pause or Stop button. Among equally specific rules the later one
// wins, so the order matters: pressed follows hover, or a button held down under the mouse would
// keep its hover picture.
QString SmallButtonSheet(const SmallButtonRow& row, const char* folder)
{
    const QString base = QStringLiteral(":/images/Res/%1/").arg(QLatin1String(folder));
    QString sheet = QStringLiteral("QPushButton{border-image: url(%1%2);}"
                                   "QPushButton:hover{border-image: url(%1%3);}"
                                   "QPushButton:pressed{border-image: url(%1%4);}")
                        .arg(base, QLatin1String(row.normal), QLatin1String(row.hover), QLatin1String(row.pressed));
    // A null checked picture marks a row without a checked state. A row that has one must also
    // fill checkedHover, which is used here without a test of its own.
    if (row.checked)
        sheet += QStringLiteral("QPushButton:checked{border-image: url(%1%2);}"
                                "QPushButton:checked:hover{border-image: url(%1%3);}")
                     .arg(base, QLatin1String(row.checked), QLatin1String(row.checkedHover));
    sheet += QStringLiteral("QPushButton:disabled{border-image: url(%1%2);}").arg(base, QLatin1String(row.disabled));
    return sheet + QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
}

void Place(QWidget* w, const Rect& r)
{
    w->setGeometry(ScaledPixels(r.x), ScaledPixels(r.y), ScaledPixels(r.w), ScaledPixels(r.h));
}

} // namespace

// The round button is a child of the window, not of the central widget, and is created after it,
// so it lies above the progress frame at the same origin. It has to be hidden for the frame to be
// seen.
CustomScanWidget::CustomScanWidget(QWidget* parent, NavigationHost* host) : QMainWindow(parent), m_host(host)
{
    setObjectName(QStringLiteral("CustomScanWdgt"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    m_progressFrame = new QWidget(central);
    m_progressFrame->setObjectName(QStringLiteral("ProgressFrame"));
    m_pause = new QPushButton(central);
    m_pause->setObjectName(QStringLiteral("PauseButton"));
    m_pause->setCheckable(true);
    m_stopOnResult = new QPushButton(central);
    m_stopOnResult->setObjectName(QStringLiteral("StopButtonOnResult"));
    m_stopOnOther = new QPushButton(central);
    m_stopOnOther->setObjectName(QStringLiteral("StopButtonOnOther"));

    pRoundButton = new CustomRoundButton(this);
    pRoundButton->setObjectName(QStringLiteral("RoundActionButton"));
    pRoundButton->setFocusPolicy(Qt::TabFocus);
    pRoundButton->move(0, 0);
    connect(pRoundButton, &CustomRoundButton::OnItemClicked, this, &CustomScanWidget::SetItemClicked);

    setMouseTracking(true);
    setAttribute(Qt::WA_Hover); // hover events for the round button's sheets
    // Other theme codes keep the window flags the base class gave.
    if (gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3)
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The round button's corners show the window under it (the backdrop's
    // colour where no compositor runs).
    WindowShape::MakeSeeThrough(this);
    // On macOS a tool window otherwise disappears while the application is inactive.
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    if (gApp.nProductCode == 32)
        setWindowTitle(ScanTr("Veltran Zudev Ororudod"));

    // Needs all three small buttons to exist, as it uses them without null tests.
    SetPauseStopButtonStyle();
    m_pause->hide();
    m_stopOnResult->hide();
    m_stopOnOther->hide();

    setFixedSize(ScaledPixels(kRoundSize), ScaledPixels(kRoundSize));
    Place(m_pause, kPauseGeometry);
    // The frame must have its size before CreateProgressGauge runs, because the mask made there is
    // scaled to it.
    m_progressFrame->setGeometry(0, 0, ScaledPixels(kRoundSize), ScaledPixels(kProgressHeight));
    Place(m_stopOnOther, kStopOnOtherGeometry);
    Place(m_stopOnResult, kStopOnResultGeometry);
    CreateProgressGauge();
    setFocusPolicy(Qt::StrongFocus);
    // These declarations have no selector, so they reach the child widgets too. A child's own
    // sheet takes precedence over them.
    setStyleSheet(QStringLiteral("border: 0px;border-top-left-radius: 10px;border-top-right-radius: 10px;"
                                 "border-bottom-left-radius: 10px;border-bottom-right-radius: 10px;"));
}

// Creates the gauge inside the progress frame and cuts the frame to the round shape. With an
// unknown theme code or a picture that fails to load, the gauge still exists and the frame stays
// rectangular.
void CustomScanWidget::CreateProgressGauge()
{
    pProgressGauge = new QRoundProgressBar(m_progressFrame);
    pProgressGauge->setObjectName(QStringLiteral("ProgressGauge"));
    m_progressFrame->setAttribute(Qt::WA_TranslucentBackground);
    const char* image = gApp.nThemeCode == 3   ? ":/images/Res/Rainbow/img_RecoveryStyledButtonDark.png"
                        : gApp.nThemeCode == 2 ? ":/images/Res/Dark/img_StyledButtonDark.png"
                        : gApp.nThemeCode == 1 ? ":/images/Res/Light/img_StyledButtonDark.png"
                                               : nullptr;
    if (!image)
        return;
    const QPixmap round{QString::fromLatin1(image)};
    if (round.isNull())
        return;
    // The progress display takes the round button's outline.
    const QPixmap scaled = round.scaled(m_progressFrame->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // mask() is derived from the picture's transparency. It is computed once, for the frame size
    // and theme at construction.
    m_progressFrame->setMask(scaled.mask());
}

// Runs at construction and again on a language change. An unknown theme leaves the sheets alone,
// but the texts are set in any case.
void CustomScanWidget::SetPauseStopButtonStyle()
{
    const char* folder = gApp.nThemeCode == 3   ? "Rainbow"
                         : gApp.nThemeCode == 2 ? "Dark"
                         : gApp.nThemeCode == 1 ? "Light"
                                                : nullptr;
    if (folder) {
        m_pause->setStyleSheet(SmallButtonSheet(kPauseButton, folder));
        m_stopOnResult->setStyleSheet(SmallButtonSheet(kStopButton, folder));
        m_stopOnOther->setStyleSheet(SmallButtonSheet(kStopButton, folder));
    }
    m_pause->setToolTip(ScanTr("Pause/Resume"));
    m_stopOnOther->setToolTip(ScanTr("Stop"));
    m_stopOnResult->setToolTip(ScanTr("Stop"));
    setAccessibleName(ScanTr("Actions"));
    // Picture buttons: their names for assistive technology (the pause
    // button's check state tells whether the task is paused).
    m_pause->setAccessibleName(ScanTr("Pause"));
    m_stopOnOther->setAccessibleName(ScanTr("Stop"));
    m_stopOnResult->setAccessibleName(ScanTr("Stop"));
}

// Themes 1 and 2 share one picture for all modes, so the mode matters only in theme 3, where an
// unknown one gives an empty sheet. "Dark" in a file name marks the hover picture, whatever the
// theme: theme 1 with hover gives ":/images/Res/Light/img_StyledButtonDark.png".
QString CustomScanWidget::RoundButtonSheet(unsigned int mode, bool hover)
{
    const int theme = gApp.nThemeCode;
    const char* colour = RoundTextColour(theme);
    if (!colour)
        return QString();
    QString image;
    if (theme == 3) {
        const ModeRow* row = ModeOf(mode);
        if (!row)
            return QString();
        image = QStringLiteral(":/images/%1/Rainbow/").arg(row->forensic ? QLatin1String("Forensic") : QLatin1String("Res")) +
                (hover ? InsertDark(row->vibrantImage) : QLatin1String(row->vibrantImage));
    } else {
        image = QStringLiteral(":/images/Res/%1/%2")
                    .arg(theme == 2 ? QLatin1String("Dark") : QLatin1String("Light"),
                         hover ? QLatin1String("img_StyledButtonDark.png") : QLatin1String("img_StyledButton.png"));
    }
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px; border-image: url(%1); color: %2;}")
        .arg(image, QLatin1String(colour));
}

// A gradient without a top colour means there is none for this combination. SetProgressMode then
// keeps the sheet the frame already has.
QString CustomScanWidget::ProgressFrameSheet(unsigned int kind, unsigned int pageId)
{
    const Gradient g = ProgressGradient(kind, pageId, gApp.nThemeCode);
    if (!g.top)
        return QString();
    return QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 %1, stop:1 %2);")
        .arg(QLatin1String(g.top), QLatin1String(g.bottom));
}

// Returns the bar to its round form and hides the small buttons. It neither shows the round button
// nor touches its action id; both stay with the caller. An unknown mode is still stored and still
// resets sizes and progress values, and hover events then change nothing until a known mode is
// set.
void CustomScanWidget::SetMode(unsigned int mode)
{
    nMode = mode;
    m_collapsed = false;
    m_progressKind = 0;
    m_progressPage = 0;
    m_stopOnOther->hide();
    m_stopOnResult->hide();
    m_pause->hide();
    // Collapse fixes the size of the window and of the round button separately, so both are set
    // back here, along with the focus policy.
    setFixedSize(ScaledPixels(kRoundSize), ScaledPixels(kRoundSize));
    pRoundButton->setFixedSize(ScaledPixels(kRoundSize), ScaledPixels(kRoundSize));
    pRoundButton->setFocusPolicy(Qt::TabFocus);
    const ModeRow* row = ModeOf(mode);
    if (!row)
        return; // the button keeps its text, sheet and font
    // Starts with the normal picture even if the mouse is already over the bar; the next hover
    // move brings the hover picture.
    pRoundButton->setStyleSheet(RoundButtonSheet(mode, false));
    SetRoundText(pRoundButton, ScanTr(row->text));
}

// Changes the picture but not nMode, so it lasts only until a hover event applies the sheet of
// nMode again.
void CustomScanWidget::SetModeImage(unsigned int mode)
{
    if (ModeOf(mode))
        pRoundButton->setStyleSheet(RoundButtonSheet(mode, false));
}

// Prepares the progress form without showing or hiding anything: the caller switches the round
// button, frame and small buttons. An unknown kind returns before any state changes.
void CustomScanWidget::SetProgressMode(unsigned int kind, unsigned int pageId)
{
    const ProgressRow* row = ProgressOf(kind);
    if (!row)
        return;
    m_collapsed = false;
    m_progressKind = kind;
    m_progressPage = pageId;
    // Only the window takes the row's width. The frame keeps its round-button width, and the rest
    // is room for the small buttons.
    setFixedSize(ScaledPixels(row->width), ScaledPixels(kProgressHeight));
    const QString sheet = ProgressFrameSheet(kind, pageId);
    if (!sheet.isEmpty())
        m_progressFrame->setStyleSheet(sheet);
    pProgressGauge->SetColorMode(int(kind));
    pProgressGauge->setDecimals(0);
    pProgressGauge->setBarStyle(QRoundProgressBar::StyleLine);
    pProgressGauge->setOutlinePenWidth(kOutlinePenWidth * double(gApp.fScaleFactor));
    pProgressGauge->setDataPenWidth(kDataPenWidth * double(gApp.fScaleFactor));
    gApp.nProgressColour = 2; // the stage whose arc gradient the gauge draws
    pProgressGauge->setGeometry(0, 0, m_progressFrame->width(), m_progressFrame->height());
    pProgressGauge->setMaximum(100.0);
    // Every start returns to 0, so a second run of the same kind does not begin with the value of
    // the last one.
    pProgressGauge->setValue(0);
}

void CustomScanWidget::SetActionId(unsigned int id)
{
    pRoundButton->SetActionId(id);
}

unsigned int CustomScanWidget::ActionId() const
{
    return pRoundButton->ActionId();
}

// SetMode undoes all of this. SetProgressMode resets the flag and the window size but leaves the
// round button's size and focus policy as set here.
void CustomScanWidget::Collapse(const QSize& bar, const QSize& button)
{
    m_collapsed = true;
    setFixedSize(bar);
    pRoundButton->setFixedSize(button);
    // A bar folded to a line offers no button to the keyboard.
    pRoundButton->setFocusPolicy(Qt::NoFocus);
}

void CustomScanWidget::SetBackdrop(const QColor& colour)
{
    QPalette pal = palette();
    // An unchanged colour returns early and so spares a palette change and the repaint that
    // follows it.
    if (pal.color(QPalette::Window) == colour)
        return;
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

// ---- Events -------------------------------------------------------------------------------

bool CustomScanWidget::event(QEvent* e)
{
    // The base class handles the event first and its result is returned unchanged, so the hover
    // handling below does not consume anything.
    const bool result = QMainWindow::event(e);
    // Events arrive before the round button exists: creating the central widget in the constructor
    // already sends a child event to this window. The null test covers that time.
    if (pRoundButton && pRoundButton->isVisible() && ModeOf(nMode)) {
        if (e->type() == QEvent::HoverLeave)
            pRoundButton->setStyleSheet(RoundButtonSheet(nMode, false));
        else if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverMove) {
            const QString hover = RoundButtonSheet(nMode, true);
            // Hover moves come with every small mouse movement. Comparing first avoids parsing and
            // applying the same sheet each time.
            if (pRoundButton->styleSheet() != hover)
                pRoundButton->setStyleSheet(hover);
        }
    }
    return result;
}

void CustomScanWidget::keyPressEvent(QKeyEvent* event)
{
    QMainWindow::keyPressEvent(event);
    // Set after the base call so that this has the last word: Space is left unaccepted, and every
    // other key counts as handled.
    event->setAccepted(event->key() != Qt::Key_Space);
}

bool CustomScanWidget::focusNextPrevChild(bool next)
{
    // Qt's own focus order is used only when KeyboardFocus::Step reports that it did not move the
    // focus.
    return KeyboardFocus::Step(this, next) || QMainWindow::focusNextPrevChild(next);
}

void CustomScanWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        SetPauseStopButtonStyle();
        // The table keeps the source text, so it can be translated again. SetRoundText also
        // measures anew, as the new word may need a break or a smaller font.
        if (const ModeRow* row = ModeOf(nMode))
            SetRoundText(pRoundButton, ScanTr(row->text));
    }
    QMainWindow::changeEvent(event);
}

void CustomScanWidget::changeAlwaysOnTop(Qt::ApplicationState state)
{
    // Without this return, the show() below would bring up a bar that is meant to be hidden.
    if (!isVisible())
        return;
    // setWindowFlags hides the window and may recreate it, so the position is saved here, and
    // show() and the final move() bring the bar back where it was.
    const QPoint at = pos();
    setUpdatesEnabled(false);
    Qt::WindowFlags flags = windowFlags();
    if (state == Qt::ApplicationActive)
        flags |= Qt::WindowStaysOnTopHint;
    else
        flags &= ~Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setUpdatesEnabled(true);
    show();
    for (QPushButton* b : {m_pause, m_stopOnResult, m_stopOnOther})
        if (b->isVisible())
            b->repaint();
    move(at);
}

// ---- Clicks -------------------------------------------------------------------------------

void CustomScanWidget::SetItemClicked(unsigned int nButtonID)
{
    // The click is dropped, not kept for later. The public handler slots have no such test of
    // their own.
    if (gApp.bPageSwitching)
        return;
    RunClick(nButtonID);
}

// Runs a page check by name. Without a host every name answers true, including those that ask for
// a choice rather than a condition.
bool CustomScanWidget::Check(const char* check)
{
    return !m_host || m_host->RunPageCheck(check);
}

// Applies only while page 11 is visible and passes everywhere else. The second check is skipped
// when the first fails, so it always runs with the selection already confirmed.
bool CustomScanWidget::PartitionCheck()
{
    if (!m_host || !m_host->PageVisible(11))
        return true;
    return Check("LostVolumeScanWdgt::CheckPartitionSelected") && Check("LostVolumeScanWdgt::CheckScannablePartition");
}

namespace {
bool HasBitLockerFlag(const DriveNode* node)
{
    // The order matters: the node and its record are tested for null, and disks are ruled out,
    // before VolumeOf reads the record as a volume.
    return node && node->record && !IsDiskKind(node->kind) && VolumeOf(node)->bitLockerFlag == 1;
}
} // namespace

// Kinds 6 and 9 go on to the lost-volume scan page, by the flow that matches the calling page.
// Kind 7 and scannable volumes go straight to the scan result page. For any other kind the click
// has no effect.
void CustomScanWidget::ScanImageSource(const char* bitLockerCheck, bool fromRecoveryFromImage)
{
    const DriveNode* source = gApp.pSelectedDrive;
    if (!source || !m_panel)
        return;
    if (source->kind == 6 || source->kind == 9) {
        gApp.bSourceIsFile = 1;
        if (fromRecoveryFromImage)
            m_panel->NextToLostVolumeScanPageFromRecoveryFromImage();
        else
            m_panel->NextToLostVolumeScanPageFromImageCreation();
    } else if (source->kind == 7 || IsScannableVolumeKind(source->kind)) {
        // The named check runs only for volumes with the flag set. A refusal returns before
        // bSourceIsFile is written, so the old value stays.
        if (HasBitLockerFlag(source) && !Check(bitLockerCheck))
            return;
        gApp.bSourceIsFile = 1;
        m_panel->ShowScanResultPage();
    }
}

// Here `id` is the clicked action, looked up in the same table as the modes. An unknown id or a
// missing panel ends the click, even for actions that need only the host.
void CustomScanWidget::RunClick(unsigned int id)
{
    const ModeRow* row = ModeOf(id);
    if (!row || !m_panel)
        return;
    const DriveNode* source = gApp.pSelectedDrive;
    switch (row->click) {
    case Click::WhatToRecoverNext: OnWhatsToRecoverNext(); break;
    case Click::RecoverFromNext: OnRecoverFromNext(); break;
    case Click::CreateImage: OnCreateImage(); break;
    case Click::Recover:
        if (m_host)
            m_host->RunWindowStep(WindowStep::RecoverFromResultPage);
        break;
    case Click::SearchLostVolume: OnSearchLostVolume(); break;
    case Click::LostVolumeScan: OnLostVolumeScan(); break;
    case Click::RecoveryFromImage: OnRecoveryFromImage(); break;
    case Click::ResumeRecovery: OnResumeRecovery(); break;
    case Click::ImageScan: OnImageScan(); break;
    case Click::VirtualDriveMount: OnVirtualDriveMount(); break;
    case Click::VirtualDriveScan: OnVirtualDriveScan(); break;
    case Click::RaidMainPageNext: OnRAIDMainPageNext(); break;
    case Click::RaidRecoveryScan: OnRAIDRecoveryScan(); break;
    case Click::AnalyzeCaseImages:
        // The two image checks apply only while page 19 is visible; from another page the analysis
        // starts without them.
        if (m_host && m_host->PageVisible(19) &&
            !(Check("ForensicLoadImageWdgt::HasImages") && Check("ForensicLoadImageWdgt::CheckInvalidImage")))
            return;
        if (m_host)
            m_host->RunPageStep("ForensicLoadImageWdgt::AnalyzeImages");
        break;
    case Click::HashContinue:
        if (Check("ForensicCalculateHashWdgt::HasSelectedPaths"))
            m_panel->NextToForensicHashResultPage();
        break;
    case Click::SaveHashList:
        if (m_host)
            m_host->RunPageStep("ForensicHashResultWdgt::OnSaveHashList");
        break;
    case Click::ForensicDiskImageScan:
        if (!Check("ForensicDiskImageWdgt::CheckSourceSelected") || !source)
            return;
        if (source->kind == 6) {
            // The two choices are asked in turn and the first that holds decides. If neither does,
            // the click does nothing.
            if (Check("ForensicDiskImageWdgt::LostPartitionScanChosen"))
                m_panel->NextToLostVolumeScanPageFromForensicDiskImage();
            else if (Check("ForensicDiskImageWdgt::RawRecoveryChosen"))
                m_panel->SwitchToScanResultPageAndScan();
        } else if (source->kind == 7 || source->kind == 10) {
            m_panel->SwitchToScanResultPageAndScan();
        }
        break;
    case Click::ForensicDriveScan: OnForensicDriveScan(); break;
    case Click::ForensicDriveListNext:
        if (Check("ForensicDriveListWdgt::CheckSourceSelected"))
            m_panel->NextToForensicImageOptionsPage();
        break;
    case Click::ForensicImageOptionsNext:
        if (Check("ForensicImageOptionsWdgt::ValidateOptions"))
            m_panel->NextToForensicFormPage();
        break;
    case Click::ForensicFormNext:
        if (Check("ForensicFormWdgt::ValidateCaseDetails"))
            m_panel->NextToForensicImagingPage();
        break;
    }
}

void CustomScanWidget::OnWhatsToRecoverNext()
{
    // Goes through the panel's own option click, so the bar and the panel reach the page by the
    // same route.
    if (m_panel)
        m_panel->OnRecoverFromClicked();
}

void CustomScanWidget::OnRecoverFromNext()
{
    if (m_panel && Check("RecoverFromWdgt::CheckSourceSelected"))
        m_panel->OnResultPageShow();
}

void CustomScanWidget::OnCreateImage()
{
    if (m_panel && Check("CreateImageWdgt::CheckSourceSelected"))
        m_panel->NextToImageCreationPage();
}

void CustomScanWidget::OnSearchLostVolume()
{
    if (m_panel && Check("LostVolumeSearchWdgt::CheckSourceSelected"))
        m_panel->NextToLostVolumeScanPage();
}

void CustomScanWidget::OnLostVolumeScan()
{
    // On page 11 a partition must be selected and scannable; on other pages a selected drive is
    // enough. The null test stands between the two checks, so the second runs only with a drive
    // selected.
    const bool onPartitionPage = m_host && m_host->PageVisible(11);
    if (onPartitionPage && !Check("LostVolumeScanWdgt::CheckPartitionSelected"))
        return;
    if (!gApp.pSelectedDrive || !m_panel)
        return;
    if (onPartitionPage && !Check("LostVolumeScanWdgt::CheckScannablePartition"))
        return;
    m_panel->ShowScanResultPage();
}

void CustomScanWidget::OnImageScan()
{
    if (PartitionCheck())
        ScanImageSource("ImageCreationWdgt::ValidateBitLockerVolume", false);
}

void CustomScanWidget::OnRecoveryFromImage()
{
    // Page 11 is tested first and page 6 only if 11 is not visible. On any other page the source
    // goes on without a page check.
    if (m_host && m_host->PageVisible(11)) {
        if (!PartitionCheck())
            return;
    } else if (m_host && m_host->PageVisible(6) && !Check("RecoveryFromImage::CheckImageListed")) {
        return;
    }
    ScanImageSource("RecoveryFromImage::ValidateBitLockerVolume", true);
}

void CustomScanWidget::OnResumeRecovery()
{
    if (m_host && m_host->PageVisible(11)) {
        const DriveNode* source = gApp.pSelectedDrive;
        // On page 11 only a scannable volume leads on. Elsewhere the resume page's own step takes
        // over, and without a host nothing happens.
        if (Check("LostVolumeScanWdgt::CheckPartitionSelected") && source && IsScannableVolumeKind(source->kind) &&
            m_panel)
            m_panel->ShowScanResultPage();
    } else if (m_host) {
        m_host->RunPageStep("ResumeRecoveryWdgt::OnContinue");
    }
}

void CustomScanWidget::OnVirtualDriveMount()
{
    // The mount is itself run as a check, so it stands last: a running scan thread or a missing
    // panel stops the click before anything is mounted. bSourceIsFile is cleared only after it
    // succeeds.
    if (gApp.bScanThreadRunning || !m_panel || !Check("VirtualMachineWindow::MountSelectedImage"))
        return;
    gApp.bSourceIsFile = 0;
    m_panel->NextToVirtualMachineDrivePage();
}

void CustomScanWidget::OnVirtualDriveScan()
{
    if (!PartitionCheck() || !Check("VirtualMachineDriveWindow::CheckPartitionSelected") || !m_panel)
        return;
    const DriveNode* source = gApp.pSelectedDrive;
    if (!source)
        return;
    // A source of kind 0 must also be listed by the drive page and leads to the lost-volume scan.
    // A scannable volume is scanned directly.
    if (source->kind == 0) {
        if (Check("VirtualMachineDriveWindow::ListsSelectedDisk"))
            m_panel->NextToLostVolumeScanPageFromVirtualMachineDrive();
    } else if (IsScannableVolumeKind(source->kind)) {
        m_panel->ShowScanResultPage();
    }
}

void CustomScanWidget::OnRAIDMainPageNext()
{
    // Cleared before the build dialog's step runs, and also when there is no host to run it.
    gApp.bSourceIsFile = 0;
    if (m_host)
        m_host->RunPageStep("RAIDBuildDialog::Run");
}

void CustomScanWidget::OnRAIDRecoveryScan()
{
    const DriveNode* source = gApp.pSelectedDrive;
    // The null test comes first, so the partition checks are not run without a source. Afterwards
    // kind 16 leads to the lost-volume scan, and a scannable volume to the result page.
    if (!source || !PartitionCheck() || !m_panel)
        return;
    if (source->kind == 16)
        m_panel->NextToLostVolumeScanPageFromRAIDRecovery();
    else if (IsScannableVolumeKind(source->kind))
        m_panel->ShowScanResultPage();
}

void CustomScanWidget::OnForensicDriveScan()
{
    const DriveNode* source = gApp.pSelectedDrive;
    if (!source || !PartitionCheck() || !m_panel)
        return;
    // Uses the forensic test of volume kinds, not the IsScannableVolumeKind of the other handlers.
    // Sources that fail it are ignored.
    if (IsForensicVolumeKind(source->kind))
        m_panel->ShowScanResultPage();
}

#include "moc_CustomScanWidget.cpp"
