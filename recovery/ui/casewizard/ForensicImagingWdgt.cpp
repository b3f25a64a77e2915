/*
 * Shows the details of a forensic case while its image is made, runs the work on a thread and
 * closes with the log and a notice. StartCaseCreation reads gApp.pCaseRecord and
 * gApp.pSelectedDrive, so both have to be set before it; it fills the details and hands them to
 * m_caseThread. The thread answers by signals, which fill the drive and sector rows, add lines to
 * the log and are passed on as the page's own progress signals. A stop travels the other way
 * through gApp.bStopScan. OnFinishImageCreate then swaps the details for the log and picks the
 * notice from the engine's result.
 */
#include "recovery/ui/casewizard/ForensicImagingWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/forensic/CaseRecord.h"
#include "recovery/forensic/HashCatalogue.h"
#include "recovery/ui/casewizard/CasePageParts.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>

using namespace imagingui;
using namespace casewizard;

namespace {

// One line of the details. Each entry becomes a key label and a value label, so a new row needs an
// entry here and code that fills its value.
struct DetailRow {
    // "Hash" gives the labels "HashKeyLabel" and "HashValueLabel". ValueLabel() finds a row by
    // this stem, so a renamed stem has to be changed at its callers too.
    const char* key;  // object name stem
    // Looked up as a translation source in the context "ForensicImagingWidget", which differs from
    // the class name that tr() uses. A reworded text no longer matches its translation.
    const char* text; // key text
};
// The case details, in the order the page shows them.
constexpr DetailRow kRows[] = {
    {"CaseNumber", "Case Number:"},
    {"EvidenceNumber", "Evidence Number:"},
    {"ExaminerName", "Examiner Name:"},
    {"UD", "Unique Description:"},
    {"Notes", "Notes:"},
    {"ImageType", "Image File Type:"},
    {"Compression", "Compression:"},
    {"FragmentSize", "Fragment Size:"},
    {"Hash", "Image Hash:"},
    {"SourceDrive", "Evidence Drive:"},
    {"Path", "Destination Path:"},
    {"Offset", "Reading Sectors:"},
};
// Taken from the array, so that labels, layout rows and loops follow it. With 12 entries the
// labels fill grid rows 2 to 13 and the stretch goes to row 14.
constexpr int kRowCount = int(sizeof kRows / sizeof kRows[0]);

// Words put before the drive's name. Kinds without a case give an empty string, and the line then
// starts with the name itself.
QString KindPrefix(uint8_t kind)
{
    switch (kind) {
    case 0: return ForensicImagingWdgt::tr("Physical Disk: ");
    case 5: return ForensicImagingWdgt::tr("CD: ");
    case 4: return ForensicImagingWdgt::tr("Removable Disk: ");
    case 1:
    case 24:
    case 25:
    case 26:
    case 27: return ForensicImagingWdgt::tr("Local Disk: ");
    default: return QString();
    }
}

// Size as text for a disk or a volume; empty when there is no node or the node has no record.
QString SizeTextOf(const DriveNode* node)
{
    if (!node || !node->record)
        return QString();
    // The kind decides whether the record is read as a disk or as a volume, so it has to be tested
    // before either accessor is used. The sizeof is right only while sizeText is an array; for a
    // pointer it would give the pointer's size.
    if (IsDiskKind(node->kind))
        return Text16(DiskOf(node)->sizeText, sizeof DiskOf(node)->sizeText);
    return Text16(VolumeOf(node)->sizeText, sizeof VolumeOf(node)->sizeText);
}

// A graphics effect can serve one widget at a time, so each label gets its own. The widget takes
// ownership and deletes an effect set earlier.
void ForensicImagingWdgtSetOpacity(QWidget* w, double opacity)
{
    auto* effect = new QGraphicsOpacityEffect(w);
    effect->setOpacity(opacity);
    w->setGraphicsEffect(effect);
}

} // namespace

ForensicImagingWdgt::ForensicImagingWdgt(QWidget* parent) : QMainWindow(parent)
{
    // The order matters: the later calls use the widgets made by CreateWidgets, and
    // ApplyLanguageGeometry measures the key texts that Retranslate sets.
    pageframe::Open(this, "ForensicImagingWidget");
    CreateWidgets();
    Retranslate();
    ApplyButtonStyle();
    ApplyPalette();
    ApplyLanguageGeometry();
    InitPage();

    // The connections are left at Qt's automatic type: a signal emitted on another thread is
    // queued and its slot runs in the page's thread, where widgets may be touched.
    ThreadForensicCreateCase* t = &m_caseThread;
    connect(t, &ThreadForensicCreateCase::OnTextWriteInBrowser, this, &ForensicImagingWdgt::TextWriteInBrowser);
    connect(t, &ThreadForensicCreateCase::FinishImageCreate, this, &ForensicImagingWdgt::OnFinishImageCreate);
    connect(t, &ThreadForensicCreateCase::CreateCaseProgressReset, this,
            &ForensicImagingWdgt::OnCreateCaseProgressReset);
    connect(t, &ThreadForensicCreateCase::MaximumCreateCaseProgress, this,
            &ForensicImagingWdgt::OnMaximumCreateCaseProgress);
    connect(t, &ThreadForensicCreateCase::CreateCaseProgressValue, this,
            &ForensicImagingWdgt::OnCreateCaseProgressValue);
    connect(t, &ThreadForensicCreateCase::CreateCaseDisplayLable, this, &ForensicImagingWdgt::OnCreateCaseDisplayLable);
    connect(t, &ThreadForensicCreateCase::BadSectorValue, this, &ForensicImagingWdgt::OnBadSectorValue);
    connect(t, &ThreadForensicCreateCase::CreateBadImageProgressValue, this,
            &ForensicImagingWdgt::OnCreateBadImageProgressValue);
    connect(t, &ThreadForensicCreateCase::CreateCaseSectorRead, this, &ForensicImagingWdgt::OnCreateCaseSectorRead);
    connect(m_pBackButton, &QPushButton::clicked, this, &ForensicImagingWdgt::OnBackPage);
    connect(m_pBackButton, &MyButton::MousePressed, this, [] { RaiseOpenPopups(); });
    // Replaces all window flags, including the Qt::Window that QMainWindow sets, so a page with a
    // parent is embedded in it instead of being a window of its own.
    setWindowFlags(Qt::FramelessWindowHint);
}

// The case thread, the last member, is joined first.
ForensicImagingWdgt::~ForensicImagingWdgt() = default;

// Builds the page without its translated texts, which Retranslate adds. The details and the log
// sit in neighbouring rows of one layout, and the code that runs or ends a case shows one and
// hides the other.
void ForensicImagingWdgt::CreateWidgets()
{
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pCaseDetailsLabel = new QLabel(m_pFrame);
    m_pCaseDetailsLabel->setObjectName(QStringLiteral("CaseDetailsLabel"));
    m_pCaseDetailsLabel->setFont(Roboto(11));
    auto* frameGrid = new QGridLayout(m_pFrame);
    frameGrid->addWidget(m_pCaseDetailsLabel, 0, 0);
    frameGrid->setRowMinimumHeight(1, Sc(10));
    QList<QGridLayout*> grids{frameGrid};
    for (int i = 0; i < kRowCount; ++i) {
        auto* key = new QLabel(m_pFrame);
        key->setObjectName(QLatin1String(kRows[i].key) + QStringLiteral("KeyLabel"));
        auto* value = new QLabel(m_pFrame);
        value->setObjectName(QLatin1String(kRows[i].key) + QStringLiteral("ValueLabel"));
        for (QLabel* l : {key, value}) {
            l->setFont(Roboto(9));
            l->setAttribute(Qt::WA_TranslucentBackground);
        }
        ForensicImagingWdgtSetOpacity(key, 0.9);
        ForensicImagingWdgtSetOpacity(value, 0.8);
        // The values include text typed by the user. With the automatic format a name such as
        // <b>x</b> would be drawn as markup instead of as typed.
        value->setTextFormat(Qt::PlainText);
        m_keyLabels << key;
        m_valueLabels << value;
        auto* row = new QGridLayout;
        row->addWidget(key, 0, 0);
        row->setColumnMinimumWidth(1, Sc(5));
        row->addWidget(value, 0, 2);
        row->setColumnStretch(2, 1);
        // Row 0 holds the heading and row 1 a gap, so the first entry lands in row 2.
        frameGrid->addLayout(row, 2 + i, 0);
        grids << row;
    }
    frameGrid->setRowStretch(2 + kRowCount, 1);
    // A tool tip takes the style sheet of the widget it belongs to, so its colours are set on the
    // labels whose full text may appear there.
    for (const char* name : {"CaseNumber", "EvidenceNumber", "ExaminerName", "UD", "Notes", "Path"})
        ValueLabel(name)->setStyleSheet(
            QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}"));

    m_pTextBrowserFrame = new QFrame(this);
    m_pTextBrowserFrame->setObjectName(QStringLiteral("TextBrowserFrame"));
    m_pTextBrowser = new QTextBrowser(m_pTextBrowserFrame);
    m_pTextBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_pTextBrowser->setFrameShape(QFrame::NoFrame);
    m_pTextBrowser->setFont(Roboto(9));
    auto* browserGrid = new QGridLayout(m_pTextBrowserFrame);
    browserGrid->addWidget(m_pTextBrowser, 0, 0);
    browserGrid->setRowStretch(0, 1);
    browserGrid->setColumnStretch(0, 1);
    grids << browserGrid;

    m_pBackButton = new MyButton(this);
    m_pBackButton->setObjectName(QStringLiteral("BackButton"));
    m_pTitleTextLabel = new QLabel(this);
    m_pTitleTextLabel->setObjectName(QStringLiteral("TitleTextLabel"));
    m_pTitleTextLabel->setFixedHeight(Sc(30));
    m_pTitleTextLabel->setFont(Roboto(16));
    m_pTitleTextLabel->setAlignment(Qt::AlignCenter);
    m_pTitleTextLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pAnimationLabel = m_face.NewAnimationLabel();
    // Made without a file; StartCaseCreation gives it one at each start.
    m_pAnimation = new QMovie(this);

    auto* titleRow = new QGridLayout;
    titleRow->addWidget(m_pTitleTextLabel, 0, 0);
    titleRow->setColumnStretch(1, 1);
    auto* main = new QGridLayout;
    main->addWidget(m_pBackButton, 0, 0, Qt::AlignLeft);
    main->addLayout(titleRow, 1, 0);
    main->setRowMinimumHeight(1, std::max(0, Sc(30) - Sc(25)));
    main->setRowMinimumHeight(2, Sc(10));
    main->addWidget(m_pAnimationLabel, 3, 0, Qt::AlignLeft);
    main->setRowMinimumHeight(4, Sc(10));
    main->addWidget(m_pFrame, 5, 0);
    main->addWidget(m_pTextBrowserFrame, 6, 0);
    main->setRowStretch(6, 1);
    main->setRowMinimumHeight(8, Sc(80));
    grids << titleRow << main;

    m_pSpacerLabel = pageframe::Frame(this, main, grids).spacer;
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_pFrame),
                       static_cast<QWidget*>(m_pTextBrowserFrame), static_cast<QWidget*>(m_pCaseDetailsLabel)})
        w->setAttribute(Qt::WA_TranslucentBackground);
}

// Compares object names one by one and returns null for a stem that is not in kRows. The callers
// use the result unchecked, so they may pass only stems from that table.
QLabel* ForensicImagingWdgt::ValueLabel(const char* objectName) const
{
    const QString name = QLatin1String(objectName) + QStringLiteral("ValueLabel");
    for (QLabel* l : m_valueLabels)
        if (l->objectName() == name)
            return l;
    return nullptr;
}

void ForensicImagingWdgt::ApplyLanguageGeometry()
{
    for (QWidget* w : {static_cast<QWidget*>(m_pFrame), static_cast<QWidget*>(m_pTextBrowserFrame),
                       static_cast<QWidget*>(m_pTextBrowser)})
        w->setMinimumSize(Sc(731), Sc(361));
    m_pCaseDetailsLabel->setMinimumWidth(Sc(141));
    m_pCaseDetailsLabel->setFixedHeight(Sc(22));
    // The widest key decides for all of them. If Sc() left numbers unchanged, a longest text of
    // 180 pixels would give 186, while one of 100 pixels would leave the minimum of 158.
    int keyWidth = Sc(158);
    for (QLabel* k : m_keyLabels)
        keyWidth = std::max(keyWidth, k->fontMetrics().horizontalAdvance(k->text()) + Sc(6));
    // Every row has a grid of its own, so the values line up in a column only because all keys get
    // the same width.
    for (QLabel* k : m_keyLabels) {
        k->setMinimumWidth(keyWidth);
        k->setFixedHeight(Sc(22));
    }
    for (QLabel* v : m_valueLabels) {
        // SetElided also relies on this minimum as the least width a value can have.
        v->setMinimumWidth(Sc(560));
        v->setFixedHeight(Sc(22));
    }
}

// Sets the fixed texts. The value labels are left as they are, since their contents come from the
// record and from the thread.
void ForensicImagingWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pCaseDetailsLabel->setText(QCoreApplication::translate("ForensicImagingWidget", "Case Details:"));
    for (int i = 0; i < kRowCount; ++i)
        m_keyLabels[i]->setText(QCoreApplication::translate("ForensicImagingWidget", kRows[i].text));
    // The title has to match the state the page is in. isVisibleTo(this) tells whether the details
    // are switched on even while the page itself is hidden, when isVisible() would be false.
    m_pTitleTextLabel->setText(gApp.bScanThreadRunning || m_caseThread.isRunning() || m_pFrame->isVisibleTo(this)
                                   ? tr("Creating Case")
                                   : tr("Case Summary"));
    m_pTextBrowser->setAccessibleName(tr("Case Summary"));
    m_pAnimationLabel->setAccessibleName(tr("Creating Case"));
    SetBackButtonText(m_pBackButton, "ForensicImagingWdgt");
}

void ForensicImagingWdgt::changeEvent(QEvent* event)
{
    // The pointer test passes over a language change that arrives before the widgets exist. The
    // texts come before the geometry because the key width is measured from them.
    if (event->type() == QEvent::LanguageChange && m_pTitleTextLabel) {
        Retranslate();
        ApplyLanguageGeometry();
    }
    QMainWindow::changeEvent(event);
}

void ForensicImagingWdgt::ApplyButtonStyle()
{
    m_pBackButton->setStyleSheet(BackButtonSheet());
    QString theme;
    switch (gApp.nThemeCode) {
    case 3: theme = QStringLiteral("border: 1px solid #707070;border-radius: 4px;color: #AAA6A5;"); break;
    case 2:
        theme = QStringLiteral("background-color: transparent;border: 1px solid #6E6E6E;border-radius: 4px;"
                               "color: #FFFFFF;");
        break;
    case 1:
        theme = QStringLiteral("background-color: transparent;border: 1px solid #444444;border-radius: 4px;"
                               "color: #000000;");
        break;
    default: break;
    }
    // A theme code without a case clears the style sheet. The arg() call binds to the last literal
    // alone, so a percent sign in the scroll bar style is not taken for a place marker.
    m_pTextBrowser->setStyleSheet(theme.isEmpty()
                                      ? QString()
                                      : PageTheme::GetPageScrollBarStyle(PageTheme::CurrentPageId())
                                            + QStringLiteral("QTextBrowser{%1padding-left: 5px;padding-top: 5px;"
                                                             "padding-bottom: 5px;padding-right: 0px;}"
                                                             "QMenu{background-color: #FFFFFF;color: #000000;}"
                                                             "QMenu::item:disabled{color: #808080;}")
                                                  .arg(theme));
}

void ForensicImagingWdgt::ApplyPalette()
{
    SetTitleColour(m_pTitleTextLabel);
    // White text for theme codes 2 and 3, black for every other code.
    const int grey = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : 0;
    SetTextGrey(m_pCaseDetailsLabel, grey);
    for (QLabel* l : m_keyLabels + m_valueLabels)
        SetTextGrey(l, grey);
}

// ---- The case -----------------------------------------------------------------------------

void ForensicImagingWdgt::InitPage()
{
    // Puts the page back to the state before a case: details shown, log empty and hidden.
    m_pTextBrowser->clear();
    m_pTitleTextLabel->setText(tr("Creating Case"));
    m_pFrame->show();
    m_pTextBrowserFrame->hide();
    // ShowSummary leaves a row alone when it meets a code it does not know, so text from an
    // earlier case has to be removed here, tool tips included.
    for (QLabel* v : m_valueLabels) {
        v->clear();
        v->setToolTip(QString());
    }
}

// The imaging animation's first picture, standing still.
void ForensicImagingWdgt::ShowStillImage()
{
    m_pAnimation->stop();
    // Detaches the running movie; otherwise the label would stay tied to it instead of to the
    // still picture.
    m_pAnimationLabel->setMovie(nullptr);
    QMovie still(Themed("Res", QStringLiteral("img_Scan.gif")));
    // currentPixmap() returns a pixmap of its own, so the local movie may go at the end of the
    // method. A file that cannot be read leaves the label empty.
    m_pAnimationLabel->setPixmap(still.isValid() && still.jumpToFrame(0) ? still.currentPixmap() : QPixmap());
}

void ForensicImagingWdgt::ShowRunningFace()
{
    m_pTitleTextLabel->setText(tr("Creating Case"));
    // Stays locked until OnFinishImageCreate, or the early return in StartCaseCreation, opens it
    // again.
    m_pBackButton->setEnabled(false);
    ShowStillImage();
    m_pAnimationLabel->show();
    ShowSummary();
}

void ForensicImagingWdgt::StartCaseCreation()
{
    ShowRunningFace();
    const forensic::CaseRecord* record = gApp.pCaseRecord;
    if (!record || !gApp.pSelectedDrive) {
        // Nothing to run (the wizard's checks were not passed): the reason
        // in the summary and the way back open; no case, no notice.
        m_pTitleTextLabel->setText(tr("Case Summary"));
        m_pFrame->hide();
        m_pTextBrowserFrame->show();
        m_pTextBrowser->setPlainText(tr("No evidence or case details were chosen."));
        m_pAnimationLabel->hide();
        m_pBackButton->setEnabled(true);
        return;
    }
    // Sent after the checks, so a start that is turned down never reports a running case. Every
    // true is meant to be paired with the false from OnFinishImageCreate, and it goes out before
    // the thread can send anything.
    emit CaseRunning(true);
    m_pAnimation->setFileName(Themed("Res", QStringLiteral("img_Scan.gif")));
    // If the animation cannot be read, the still picture set by ShowRunningFace stays.
    if (m_pAnimation->isValid()) {
        m_pAnimationLabel->setMovie(m_pAnimation);
        m_pAnimation->start();
    }
    m_caseThread.StartCase(*record, gApp.pSelectedDrive);
}

// Shows the text whole if it fits, otherwise cut with an ellipsis and with the full text as tool
// tip. For a label 560 pixels wide, a text of 560 is shown whole and one of 700 is cut. The tool
// tip is cleared in the first case so that none is left from a longer text.
void ForensicImagingWdgt::SetElided(QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    // Before the first layout width() is not yet the real width, so the minimum width serves as
    // the lower bound.
    const int width = std::max(label->width(), label->minimumWidth());
    if (width >= metrics.horizontalAdvance(text)) {
        label->setText(text);
        label->setToolTip(QString());
        return;
    }
    label->setToolTip(text);
    label->setText(metrics.elidedText(text, Qt::ElideRight, width));
}

// Fills the rows known from the record. "SourceDrive" and "Offset" are left out;
// OnCreateCaseDisplayLable and OnCreateCaseSectorRead write them once the thread reports.
void ForensicImagingWdgt::ShowSummary()
{
    const forensic::CaseRecord* r = gApp.pCaseRecord;
    if (!r)
        return;
    if (r->nImageFormat == 0)
        ValueLabel("ImageType")->setText(tr("Encase (.E01)"));
    else if (r->nImageFormat == 1)
        ValueLabel("ImageType")->setText(tr("DD (.001)"));
    switch (r->nCompressionLevel) {
    case 0: ValueLabel("Compression")->setText(tr("None")); break;
    case 1: ValueLabel("Compression")->setText(tr("Fast")); break;
    case 5: ValueLabel("Compression")->setText(tr("Good")); break;
    case 9: ValueLabel("Compression")->setText(tr("Best")); break;
    default: break;
    }
    // The size is kept in bytes and shown in units of 1048576: a stored 1572864000 reads
    // "Fragmented File, 1500 MB".
    if (r->bFragmented == 0)
        ValueLabel("FragmentSize")->setText(tr("Single File"));
    else if (r->bFragmented == 1)
        ValueLabel("FragmentSize")
            ->setText(tr("Fragmented File") + QStringLiteral(", ") + QString::number(r->nFragmentSize / 1048576)
                      + QLatin1Char(' ') + tr("MB"));
    // An id that has no row in the catalogue leaves the value as it was. The key is shown
    // untranslated.
    if (const forensic::HashAlgorithmRow* row = forensic::HashRowOfId(r->nHashAlgorithm))
        ValueLabel("Hash")->setText(QString::fromLatin1(row->key));
    SetElided(ValueLabel("CaseNumber"), r->caseNumber);
    SetElided(ValueLabel("EvidenceNumber"), r->evidenceNumber);
    SetElided(ValueLabel("ExaminerName"), r->examinerName);
    SetElided(ValueLabel("Notes"), r->notes);
    SetElided(ValueLabel("UD"), r->uniqueDescription);
    // Folder "D:/cases", name "A1" and format 0 give "D:/cases/A1.E01"; format 1 gives
    // "D:/cases/A1.001", and another format no extension.
    const QString extension = r->nImageFormat == 0   ? QStringLiteral(".E01")
                              : r->nImageFormat == 1 ? QStringLiteral(".001")
                                                     : QString();
    SetElided(ValueLabel("Path"), r->destination + QLatin1Char('/') + r->caseName + extension);
}

void ForensicImagingWdgt::OnCreateCaseDisplayLable(const QString& name, long long first, long long end)
{
    // The prefix and the size come from the current selection and not from the signal, so
    // gApp.pSelectedDrive has to stay the drive given to StartCase while the case runs. Kind 0,
    // name "Disk 1", size "500 GB" and sectors 0 to 999 give "Physical Disk: Disk 1, 500 GB, Start
    // Sector: 0, End Sector: 999".
    const DriveNode* node = gApp.pSelectedDrive;
    const QString prefix = node ? KindPrefix(node->kind) : QString();
    SetElided(ValueLabel("SourceDrive"), prefix + name + QStringLiteral(", ") + SizeTextOf(node) + QStringLiteral(", ")
                                             + tr("Start Sector: ") + QString::number(first) + QStringLiteral(", ")
                                             + tr("End Sector: ") + QString::number(end));
}

void ForensicImagingWdgt::OnCreateCaseSectorRead(const QString& text)
{
    SetElided(ValueLabel("Offset"), text);
}

void ForensicImagingWdgt::OnCreateCaseProgressReset() {}
void ForensicImagingWdgt::OnBadSectorValue() {}
void ForensicImagingWdgt::OnCreateBadImageProgressValue() {}

void ForensicImagingWdgt::OnMaximumCreateCaseProgress(unsigned long max)
{
    emit ProgressMaximum(max);
}

void ForensicImagingWdgt::OnCreateCaseProgressValue(unsigned long value)
{
    emit ProgressValue(value);
}

// Adds one line to the log. A call with an empty strInfo is dropped, even if strValue holds text.
void ForensicImagingWdgt::TextWriteInBrowser(const QString& strInfo, const QString& strValue)
{
    if (strInfo.isEmpty())
        return;
    // append() guesses whether it was given rich text, so a name such as a<b>c is escaped first
    // and its brackets are not read as a tag.
    m_pTextBrowser->append((strInfo + strValue).toHtmlEscaped());
}

void ForensicImagingWdgt::OnStop()
{
    // The stop button is shared by several pages.
    if (!isVisible() || !m_caseThread.isRunning())
        return;
    // The translations are escaped because they go into HTML. Both are passed in one arg() call,
    // so a place marker inside the first cannot be filled by the second.
    const QString text =
        QStringLiteral("<p></p><p style=\"font-family:Roboto; font-size:11pt; font-weight:bold\">%1</p>"
                       "<p></p><p style=\"font-family:Roboto; font-size:10pt\">%2</p>")
            .arg(tr("Case creation cannot be resumed from the current stage.").toHtmlEscaped(),
                 tr("Do you wish to abort the process?").toHtmlEscaped());
    // Any answer other than 1 lets the case go on. The flag is just a request: the page keeps its
    // running face until FinishImageCreate arrives.
    if (m_face.Ask(tr("Abort Case Creation"), text) == 1)
        gApp.bStopScan = 1;
}

// Brings the page into its end state before the notice is shown, so that the log and the Back
// button are already there behind it.
void ForensicImagingWdgt::OnFinishImageCreate(bool bStopFlag)
{
    m_pAnimation->stop();
    emit CaseRunning(false);
    m_pTitleTextLabel->setText(tr("Case Summary"));
    m_pFrame->hide();
    m_pTextBrowser->show();
    m_pTextBrowserFrame->show();
    // Shows the log from its first line, as appending may have moved the view to the end.
    m_pTextBrowser->verticalScrollBar()->setValue(0);
    m_pBackButton->setEnabled(true);
    ShowStillImage();
    m_pAnimationLabel->hide();

    // The result is read from the engine and not from the signal, so it has to be final when
    // FinishImageCreate is emitted. A stop is tested first: with bStopFlag set and an end of
    // Failed, the user is told that the case was stopped.
    const ForensicCreateCase& engine = m_caseThread.Engine();
    // Only a case read to its end and written whole is a success; the
    // thread's flag alone tells a stop from everything else.
    if (bStopFlag || engine.LastEnd() == ForensicCreateCase::End::Stopped)
        ShowEndNotice(tr("Case Creation Stopped"),
                      tr("Case creation was stopped. The image holds the %1 sectors read before the stop.")
                          .arg(engine.SectorsWritten()));
    else if (engine.LastEnd() == ForensicCreateCase::End::Failed)
        ShowEndNotice(tr("Case Creation Failed"),
                      engine.Failure().isEmpty() ? tr("The case could not be created.") : engine.Failure());
    else
        ShowEndNotice(QCoreApplication::translate("ImageCreatedMessageDlg", "Case Created"),
                      QCoreApplication::translate("ImageCreatedMessageDlg", "Case created successfully."));
}

// A notifier that has been set takes the place of the dialog altogether; no notice is then created
// through m_face.
void ForensicImagingWdgt::ShowEndNotice(const QString& title, const QString& text)
{
    if (m_notify) {
        m_notify(title, text);
        return;
    }
    m_face.NewEndNotice(title, text);
    m_face.ShowEndNotice();
}

void ForensicImagingWdgt::OnBackPage()
{
    // Tested here as well as by disabling the button, because the slot can be called without a
    // click and bScanThreadRunning can be set while this page's own thread is idle.
    if (m_caseThread.isRunning() || gApp.bScanThreadRunning)
        return;
    emit BackRequested();
}

bool ForensicImagingWdgt::ConfirmExit()
{
    return m_face.ConfirmClose(m_caseThread.isRunning(), true);
}


#include "moc_ForensicImagingWdgt.cpp"
