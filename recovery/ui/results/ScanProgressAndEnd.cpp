// The course of a scan on the result page: progress, phases and time texts,
// Pause and Stop, the end of a job and the questions a scan asks.
//
// A scan thread ends its job with ShowRootChild: the page takes the records
// the sink has not announced yet, then shows the summary of a completed scan
// (or "No Data Found"), or the aborted notice. While a scan runs its readers
// may ask about unreadable sectors and short memory. The threads of the
// scanthreads library ask by number (BadSectorQuestion, LowMemoryQuestion) and
// wait on their own condition, so the page never blocks them; other threads
// may ask through a blocking call with an answer pointer (BadSectorAlert,
// LowMemoryWarningAlert).
//
// Rules that hold whichever way a question comes:
//  - a Stop the user confirmed is never turned into a continue: questions
//    that arrive after it are not shown, one shown meanwhile is closed and
//    answered "stop", and an answer given later is not passed on;
//  - a question closed without an answer is answered "no answer": the
//    scanner goes on and asks again at its next check (it never waits for an
//    answer that cannot come);
//  - the page may go while a question is up or the scan is paused: the job
//    is stopped first, the question released, and the dialogs run on the heap
//    so that nothing touches the page (or this object) after it is gone.
//
// The texts keep the result page's translation context
// (ScanResultPageWdgt).
#include "recovery/ui/results/ScanProgressAndEnd.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/dialogs/LowMemoryDlgs.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/MsgInfoDlg.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/results/ResultPageWiring.h"
#include "recovery/ui/results/ScanTimeText.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <climits>
#include <vector>

using namespace ResultPageTables;

namespace {

// Answers of the questions, as the dialogs write them.
constexpr int kAnswerStop = 1;
constexpr int kAnswerNone = -1;

// The thread whose signal is being delivered, among the attached ones.
template <class Workers>
PageScanWorker* SenderWorker(const Workers& workers, QObject* sender)
{
    if (!sender)
        return nullptr;
    for (PageScanWorker* worker : workers)
        if (worker && worker->SignalSource() == sender)
            return worker;
    return nullptr;
}

QString ScanProgressAndEndTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

} // namespace

ScanProgressAndEnd::ScanProgressAndEnd(PageLinks links)
    : m_links(std::move(links)), m_switchToDeepScanDlg(std::make_unique<SwitchToDeepScanDialog>())
{
    m_switchToDeepScanDlg->hide();
    m_elapsed.start();
}

ScanProgressAndEnd::~ScanProgressAndEnd() = default;

// ---- Progress, status and phases -------------------------------------------------------

void ShowInLabel(QLabel* label, const QString& text)
{
    if (!label)
        return;
    const int width = label->width();
    if (label->fontMetrics().horizontalAdvance(text) > width) {
        label->setToolTip(text);
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
    } else {
        // A text that fits needs no tool tip; an older one would show a stale text.
        label->setToolTip(QString());
        label->setText(text);
    }
}

void ScanProgressAndEnd::ResetCounters()
{
    m_progressMaximum = 0;
    m_elapsedText.clear();
    m_remainingText.clear();
}

void ScanProgressAndEnd::ShowFirstPhase()
{
    m_phaseText = ScanProgressAndEndTr("Phase 1 of 1");
    ShowPhaseText();
}

void ScanProgressAndEnd::ResetGaugeAndPhase()
{
    m_gaugeScheme = kGaugeSchemeAtStart;
    gApp.nProgressColour = kGaugeSchemeAtStart;
    if (m_links.bar.gauge) {
        m_links.bar.gauge->SetColorScheme(m_gaugeScheme);
        m_links.bar.gauge->SetMaximum(100);
        m_links.bar.gauge->SetValue(0);
    }
    ShowFirstPhase();
}

void ScanProgressAndEnd::SetLabelRichText(const QString& heading, const QString& body)
{
    // Composed as the two-part notice and kept: the page has no place of its
    // own for it; the status row shows it while the scan runs.
    m_lastNotice = QStringLiteral("<p style=\"margin:0px;font-family:Roboto;font-size:%1pt;color:%2;\">%3</p>"
                                  "<p style=\"margin:0px;font-family:Roboto;font-size:%4pt;color:%5;\">%6</p>")
                       .arg(kNoticeHeadingPoints)
                       .arg(QLatin1String(kNoticeHeadingColour))
                       .arg(heading.toHtmlEscaped())
                       .arg(kNoticeBodyPoints)
                       .arg(QLatin1String(kNoticeBodyColour))
                       .arg(body.toHtmlEscaped());
}

void ScanProgressAndEnd::RestartElapsedClock()
{
    m_elapsed.restart();
}

void ScanProgressAndEnd::SetElapsedClock(std::function<qint64()> clock)
{
    m_elapsedClock = std::move(clock);
}

void ScanProgressAndEnd::ShowPhaseText()
{
    ShowInLabel(m_links.phaseLabel, m_phaseText);
    if (m_links.details)
        ShowInLabel(m_links.details->m_pRightScanningStepText, m_phaseText);
}

void ScanProgressAndEnd::PrepareGauge(double maximum)
{
    ScanGauge* gauge = m_links.bar.gauge;
    if (!gauge)
        return;
    gauge->SetNullPosition(kGaugeNullPosition);
    gauge->SetDecimals(0);
    gauge->SetMaximum(maximum);
    gauge->SetValue(0.0);
}

void ScanProgressAndEnd::OnPhaseStarted(const QString& text, int gaugeScheme)
{
    m_phaseText = text;
    m_gaugeScheme = gaugeScheme;
    if (gaugeScheme >= kGaugeSchemeMin && gaugeScheme <= kGaugeSchemeMax) {
        gApp.nProgressColour = uint32_t(gaugeScheme);
        if (m_links.bar.gauge)
            m_links.bar.gauge->SetColorScheme(gaugeScheme);
    }
}

void ScanProgressAndEnd::SetMaxProgress(unsigned long maximum)
{
    m_progressMaximum = uint32_t(maximum);
    if (m_gaugeScheme < kGaugeSchemeMin || m_gaugeScheme > kGaugeSchemeMax)
        return;
    PrepareGauge(double(m_progressMaximum));
    ShowPhaseText();
}

void ScanProgressAndEnd::ResetProgress()
{
    ShowInLabel(m_links.counterLabel, ScanProgressAndEndTr("Calculating..."));
    if (m_gaugeScheme < kGaugeSchemeMin || m_gaugeScheme > kGaugeSchemeMax)
        return;
    PrepareGauge(0.0);
    ShowPhaseText();
}

void ScanProgressAndEnd::SetProgress(unsigned long value)
{
    const uint32_t current = uint32_t(value);
    if (m_links.bar.gauge)
        m_links.bar.gauge->SetValue(double(current));
    const qint64 millis = m_elapsedClock ? m_elapsedClock() : m_elapsed.elapsed();
    const int64_t wholeSeconds = millis / 1000;
    const int32_t seconds = wholeSeconds > INT32_MAX ? INT32_MAX : int32_t(wholeSeconds);
    m_elapsedText = ScanTimeText::Elapsed(seconds);
    m_remainingText = ScanTimeText::Remaining(ScanTimeText::SecondsLeft(m_progressMaximum, current, seconds));
    QString shown = m_elapsedText;
    if (!m_remainingText.isEmpty()) {
        if (!shown.isEmpty())
            shown += QStringLiteral(", ");
        shown += m_remainingText;
    }
    ShowInLabel(m_links.counterLabel, shown);
}

void ScanProgressAndEnd::ProcessInfo(const QString& text)
{
    ShowInLabel(m_links.noteLabel, text);
    if (m_links.details)
        ShowInLabel(m_links.details->m_pReadingSectorValueLabel, text);
}

void ScanProgressAndEnd::ShowFoundStatus()
{
    const QString text = gApp.FormatTotalFilesText(gApp.nFoundBytes, gApp.nFoundFiles, m_links.folderTreeFolders());
    ShowInLabel(m_links.foundLabel, text);
    m_links.foundLabel->show();
    if (m_links.details)
        ShowInLabel(m_links.details->m_pFileFoundValueLabel, text);
}

void ScanProgressAndEnd::EnableScanButtons(bool enabled)
{
    for (QAbstractButton* button : {m_links.bar.pauseButton.data(), m_links.bar.stopButton.data()})
        if (button)
            button->setEnabled(enabled);
}

void ScanProgressAndEnd::OnPhaseMsgStart(unsigned int step)
{
    for (const PhaseNotice& notice : kPhaseNotices)
        if (notice.step != 0 && notice.step == step)
            SetLabelRichText(ScanProgressAndEndTr(notice.heading), ScanProgressAndEndTr(notice.body));
}

void ScanProgressAndEnd::OnPhaseMsgEnd()
{
    for (const PhaseNotice& notice : kPhaseNotices)
        if (notice.step == 0)
            SetLabelRichText(ScanProgressAndEndTr(notice.heading), ScanProgressAndEndTr(notice.body));
}

// ---- Pause and Stop --------------------------------------------------------------------

PageScanWorker* ScanProgressAndEnd::FirstRunningWorker() const
{
    for (ScanWorkerKind kind : ResultPageWiring::kResumeOrder) {
        PageScanWorker* worker = m_links.workers[size_t(kind)];
        if (worker && worker->IsRunning())
            return worker;
    }
    return nullptr;
}

void ScanProgressAndEnd::ResumeWorker(PageScanWorker* worker)
{
    gApp.bScanThreadRunning = 1;
    gApp.bPauseScan = 0;
    worker->WakePaused();
}

void ScanProgressAndEnd::OnPause()
{
    if (gApp.bPauseScan == 0) {
        gApp.bPauseScan = 1;
        return;
    }
    if (PageScanWorker* worker = FirstRunningWorker())
        ResumeWorker(worker);
}

void ScanProgressAndEnd::OnStop()
{
    if (!m_links.page->isVisible())
        return;
    // On the heap: the page may go while the question is up (the box goes
    // with it), and a scan question may come up over it meanwhile.
    QPointer<QWidget> page(m_links.page);
    QPointer<ExtendedMessageDlg> box(
        new ExtendedMessageDlg(PageTheme::CurrentPageId(), kMessageIconQuestion, m_links.page));
    box->setWindowTitle(ScanProgressAndEndTr("Abort Scan"));
    box->setAccessibleName(ScanProgressAndEndTr("Abort Scan"));
    box->textEdit->setHtml(
        QStringLiteral("<p style=\"margin:0px;font-family:Roboto;font-size:11pt;font-weight:bold;\">%1</p>"
                       "<p style=\"margin:0px;\">&nbsp;</p>"
                       "<p style=\"margin:0px;font-family:Roboto;font-size:10pt;\">%2</p>")
            .arg(ScanProgressAndEndTr("Scanning process cannot be resumed from the current stage.").toHtmlEscaped(),
                 ScanProgressAndEndTr("Do you wish to abort the scanning process?").toHtmlEscaped()));
    box->textEdit->setAlignment(Qt::AlignLeft);
    box->YesButton->show();
    box->NoButton->show();
    box->ProceedButton->hide();
    box->CancelButton->hide();
    // No, which goes on scanning, has the focus and takes Return.
    box->NoButton->setDefault(true);
    box->NoButton->setFocus();
    if (QWidget* top = m_links.page->window())
        CenterWidgetInRect(box, top->geometry());
    const int result = box->exec();
    if (!page)
        return;
    const bool confirmed = result == QDialog::Accepted && box && box->YesButton->isChecked();
    delete box.data();
    if (confirmed)
        StopConfirmed();
}

PageScanWorker* ScanProgressAndEnd::LiveWorker(size_t kind) const
{
    if (kind >= m_links.workers.size() || !m_links.workers[kind])
        return nullptr;
    for (const QMetaObject::Connection& link : m_links.workerLinks[kind])
        if (link) // disconnected when the thread went
            return m_links.workers[kind];
    return nullptr;
}

bool ScanProgressAndEnd::IsLiveWorker(const PageScanWorker* worker) const
{
    for (size_t kind = 0; worker && kind < m_links.workers.size(); ++kind)
        if (LiveWorker(kind) == worker)
            return true;
    return false;
}

MsgInfoDlg* ScanProgressAndEnd::ScanSummaryDialog() const
{
    return m_summaryDlg;
}

QDialog* ScanProgressAndEnd::OpenAlertDialog() const
{
    return m_alertDlg;
}

// ---- The end of a job ------------------------------------------------------------------

bool ScanProgressAndEnd::TakeJobEnd()
{
    m_stopConfirmed = false;
    m_heldQuestions.clear();
    const bool sourceFailed = m_sourceFailedShown;
    m_sourceFailedShown = false;
    return sourceFailed;
}

bool ScanProgressAndEnd::ShowEndOfJob(bool completed, bool foundSomething, bool sourceFailed)
{
    // The results found until a stop stay in the views.
    if (completed) {
        if (!foundSomething) {
            // Nothing found. A source that could not be opened was reported
            // already; the notice would say the same again.
            if (!sourceFailed) {
                auto* box =
                    new ExtendedSmallMessageDlg(PageTheme::CurrentPageId(), kMessageIconInformation, m_links.page);
                FillSmallMessage(*box, ScanProgressAndEndTr("No Data Found"), ScanProgressAndEndTr("No data found after scanning media."), 1);
                if (!RunAlertDialog(box))
                    return false;
            }
        } else {
            ShowCompletedScan();
        }
    } else {
        auto* box = new ExtendedSmallMessageDlg(PageTheme::CurrentPageId(), kMessageIconInformation, m_links.page);
        FillSmallMessage(*box, ScanProgressAndEndTr("Scan Aborted"), ScanProgressAndEndTr("Scanning process aborted."), 1);
        if (!RunAlertDialog(box))
            return false;
    }
    RaiseActionBar();
    return true;
}

void ScanProgressAndEnd::ShowCompletedScan()
{
    // The totals of each view: the same size and files, each its own folders.
    const uint64_t bytes = gApp.nFoundBytes.load();
    const uint32_t files = gApp.nFoundFiles.load();
    m_folderViewTotals = {bytes, files, m_links.folderTreeFolders()};
    m_typeViewTotals = {bytes, files, m_links.typeTreeFolders()};

    ScanCompletedFigures figures;
    figures.files = files;
    figures.bytes = bytes;
    figures.folders = m_links.folderTreeHasTop() ? m_folderViewTotals.folders : m_typeViewTotals.folders;
    if (m_links.resultsFromFile || gApp.bLoadingSavedScan)
        figures.kind = ScanCompletedFigures::Kind::Loaded;
    else if (gApp.bDeepScan || gApp.bDeepScanMode.load())
        figures.kind = ScanCompletedFigures::Kind::Deep;
    else
        figures.kind = ScanCompletedFigures::Kind::Quick;

    // A new summary for every completed scan; an older one still open goes.
    if (m_summaryDlg)
        m_summaryDlg->close();
    auto* box = new MsgInfoDlg(PageTheme::CurrentPageId(), m_links.page);
    box->setAttribute(Qt::WA_DeleteOnClose);
    FillScanSummary(*box, figures);
    box->setWindowModality(Qt::ApplicationModal);
    if (QWidget* top = m_links.page->window())
        CenterWidgetInRect(box, top->geometry());
    m_summaryDlg = box;
    box->show(); // the slot does not wait for it
}

void ScanProgressAndEnd::RaiseActionBar()
{
    QAbstractButton* button = m_links.bar.stopButton ? m_links.bar.stopButton.data() : m_links.bar.pauseButton.data();
    QWidget* bar = button ? button->window() : nullptr;
    if (bar && bar != m_links.page->window() && bar->isVisible())
        bar->raise();
}

bool ScanProgressAndEnd::RunAlertDialog(QDialog* dialog)
{
    // The dialog is a child of the page on the heap: when the page goes
    // during the modal loop, the dialog goes with it and the loop ends.
    QPointer<QWidget> page(m_links.page);
    QPointer<QDialog> box(dialog);
    if (QWidget* top = m_links.page->window())
        CenterWidgetInRect(dialog, top->geometry());
    dialog->exec();
    if (!page)
        return false;
    delete box.data();
    return true;
}

// ---- Notices of the scan threads -------------------------------------------------------

void ScanProgressAndEnd::FailedToScan()
{
    m_sourceFailedShown = true;
    ShowInLabel(m_links.noteLabel, ScanProgressAndEndTr("The source could not be scanned."));
    auto* box = new ExtendedMediumMessageDlg(PageTheme::CurrentPageId(), kMessageIconInformation, m_links.page);
    FillMediumMessage(*box, ScanProgressAndEndTr("Scan Failed"), ScanProgressAndEndTr("Failed to scan encrypted drive."),
                      ScanProgressAndEndTr("Failed to validate the structure of APFS encrypted drive. Either the drive structure "
                         "is corrupted or the password is invalid."));
    RunAlertDialog(box);
}

void ScanProgressAndEnd::OnSwitchToDeepScanMode(bool restored)
{
    const QWidget* top = m_links.page->window();
    m_switchToDeepScanDlg->OnSwitchToDeepScanMode(restored, top ? top->geometry() : QRect());
}

void ScanProgressAndEnd::OnSwitchToDeepScanModeClose()
{
    m_switchToDeepScanDlg->OnSwitchToDeepScanModeClose();
}

// ---- Questions -------------------------------------------------------------------------

void ScanProgressAndEnd::BadSectorAlert(int* answer)
{
    if (!answer)
        return;
    if (m_stopConfirmed) {
        *answer = kAnswerStop; // the scan ends: nothing to ask
        return;
    }
    LabDialogFrame* box = MakeBadSectorOffer(PageTheme::CurrentPageId(), answer, m_links.page);
    if (m_links.urlOpener)
        box->SetUrlOpener(m_links.urlOpener);
    m_alertDlg = box;
    if (!RunAlertDialog(box)) {
        *answer = kAnswerStop; // the page is gone: so is the scan
        return;
    }
    if (m_stopConfirmed)
        *answer = kAnswerStop; // a Continue given after the Stop does not count
}

void ScanProgressAndEnd::LowMemoryWarningAlert(int* answer)
{
    if (!answer)
        return;
    if (m_stopConfirmed) {
        *answer = kAnswerStop;
        return;
    }
    auto* box = new MemoryWarning(PageTheme::CurrentPageId(), answer, m_links.page);
    m_alertDlg = box;
    if (!RunAlertDialog(box)) {
        *answer = kAnswerStop;
        return;
    }
    if (m_stopConfirmed)
        *answer = kAnswerStop;
}

void ScanProgressAndEnd::ContinueWithLowMemory()
{
    auto* box = new MemoryWarnConfirm(PageTheme::CurrentPageId(), m_links.page);
    RunAlertDialog(box);
}

void ScanProgressAndEnd::AskByNumber(QObject* sender, quint64 question, Question which)
{
    PageScanWorker* worker = SenderWorker(m_links.workers, sender);
    if (!worker)
        return; // a thread that is no longer attached: nobody to answer
    m_heldQuestions.append({worker, question, false});
    QPointer<QWidget> page(m_links.page);
    int answer = kAnswerNone;
    if (which == Question::BadSector)
        BadSectorAlert(&answer);
    else
        LowMemoryWarningAlert(&answer);
    if (!page)
        return; // the page's teardown released the question (and this object went with it)
    for (int i = 0; i < m_heldQuestions.size(); ++i) {
        const HeldQuestion held = m_heldQuestions.at(i);
        if (held.worker != worker || held.id != question)
            continue;
        m_heldQuestions.removeAt(i);
        // A question a confirmed Stop answered meanwhile keeps that answer.
        // Any other outcome goes back, "no answer" too: the scanner then goes
        // on and asks again at its next check instead of waiting for ever.
        if (!held.answered && IsLiveWorker(worker))
            worker->AnswerQuestion(question, m_stopConfirmed ? kAnswerStop : answer);
        break;
    }
}

void ScanProgressAndEnd::AnswerHeldQuestions(int answer)
{
    // Answer first, then close the dialog: the closing must not answer again.
    for (HeldQuestion& held : m_heldQuestions) {
        if (held.answered)
            continue;
        held.answered = true;
        if (IsLiveWorker(held.worker))
            held.worker->AnswerQuestion(held.id, answer);
    }
    if (m_alertDlg)
        m_alertDlg->reject();
}

// ---- Stop ------------------------------------------------------------------------------

void ScanProgressAndEnd::StopConfirmed()
{
    bool running = gApp.bScanThreadRunning.load() != 0;
    bool stopAsked = false;
    std::vector<PageScanWorker*> jobs;
    for (size_t kind = 0; kind < m_links.workers.size(); ++kind) {
        PageScanWorker* worker = LiveWorker(kind);
        if (!worker || !worker->IsRunning())
            continue;
        running = true;
        jobs.push_back(worker);
        // A thread that stops its own job does it under its lock, so that
        // a stop never outlives the job it was meant for.
        stopAsked = worker->RequestStop() || stopAsked;
    }
    // The stop byte first: a paused scanner woken before it is set would
    // go on scanning instead of ending.
    if (!stopAsked)
        gApp.bStopScan = 1;
    if (gApp.bPauseScan) {
        gApp.bPauseScan = 0;
        for (PageScanWorker* worker : jobs)
            worker->WakePaused();
    }
    m_stopConfirmed = running;
    AnswerHeldQuestions(kAnswerStop);
}

void ScanProgressAndEnd::StopScanOnTeardown()
{
    bool running = false;
    for (size_t kind = 0; kind < m_links.workers.size(); ++kind) {
        PageScanWorker* worker = LiveWorker(kind);
        running = running || (worker && worker->IsRunning());
    }
    if (running)
        StopConfirmed();
    else
        AnswerHeldQuestions(kAnswerStop);
    m_heldQuestions.clear();
}

#include "moc_ScanProgressAndEnd.cpp"
