// The end of a scan on the result page and the questions a scan asks.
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
//    so that nothing touches the page after it is gone.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/dialogs/LowMemoryDlgs.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/MsgInfoDlg.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <vector>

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

} // namespace

void ScanResultPageWdgt::InitScanEnd() {}

PageScanWorker* ScanResultPageWdgt::LiveWorker(size_t kind) const
{
    if (kind >= m_workers.size() || !m_workers[kind])
        return nullptr;
    for (const QMetaObject::Connection& link : m_workerLinks[kind])
        if (link) // disconnected when the thread went
            return m_workers[kind];
    return nullptr;
}

bool ScanResultPageWdgt::IsLiveWorker(const PageScanWorker* worker) const
{
    for (size_t kind = 0; worker && kind < m_workers.size(); ++kind)
        if (LiveWorker(kind) == worker)
            return true;
    return false;
}

MsgInfoDlg* ScanResultPageWdgt::ScanSummaryDialog() const
{
    return m_summaryDlg;
}

QDialog* ScanResultPageWdgt::OpenAlertDialog() const
{
    return m_alertDlg;
}

// ---- The end of a job ------------------------------------------------------------------

void ScanResultPageWdgt::ShowRootChild(bool completed)
{
    // The scan thread's job ended: take what the sink has not announced yet
    // and leave the scanning state.
    OnRecordsAdded(m_recordsShown, FoundRecordCount());
    // The two link groups share one cell: after a completed quick scan the
    // page offers the deep scan, otherwise the scanning details.
    const bool offerDeepScan = completed && gApp.bDeepScan == 0;
    m_pDeepScanGroup->setVisible(offerDeepScan);
    m_pDetailsGroup->setVisible(!offerDeepScan);
    m_pSaveScanAction->setEnabled(true);
    if (m_pAboutAction)
        m_pAboutAction->setEnabled(true);
    if (m_bar.pauseButton)
        m_bar.pauseButton->setEnabled(false);
    if (m_bar.stopButton)
        m_bar.stopButton->setEnabled(false);
    SetStatusMsg_NTFS(true);
    ShowInLabel(m_pNoteLabel, completed ? tr("Scanning Completed Successfully!") : tr("Scanning Aborted"));
    if (m_details)
        ShowInLabel(m_details->m_pReadingSectorValueLabel, m_pNoteLabel->toolTip().isEmpty()
                                                               ? m_pNoteLabel->text()
                                                               : m_pNoteLabel->toolTip());

    // What belonged to the job that ended.
    m_stopConfirmed = false;
    m_heldQuestions.clear();
    const bool sourceFailed = m_sourceFailedShown;
    m_sourceFailedShown = false;

    // The right-hand side shows the entries of the folder tree's top item.
    if (HasFolderListings() && pFolderTree->topLevelItemCount() > 0)
        DisplayRootChildItems();

    // The results found until a stop stay in the views.
    if (completed) {
        if (pFolderTree->topLevelItemCount() == 0 && pTypeTree->topLevelItemCount() == 0) {
            // Nothing found. A source that could not be opened was reported
            // already; the notice would say the same again.
            if (!sourceFailed) {
                auto* box = new ExtendedSmallMessageDlg(gApp.CurrentPageId(), kMessageIconInformation, this);
                FillSmallMessage(*box, tr("No Data Found"), tr("No data found after scanning media."), 1);
                if (!RunAlertDialog(box))
                    return;
            }
        } else {
            ShowCompletedScan();
        }
    } else {
        SaveGeometrySetting();
        auto* box = new ExtendedSmallMessageDlg(gApp.CurrentPageId(), kMessageIconInformation, this);
        FillSmallMessage(*box, tr("Scan Aborted"), tr("Scanning process aborted."), 1);
        if (!RunAlertDialog(box))
            return;
    }
    RaiseActionBar();
}

void ScanResultPageWdgt::ShowCompletedScan()
{
    // The totals of each view: the same size and files, each its own folders.
    const uint64_t bytes = gApp.nFoundBytes.load();
    const uint32_t files = gApp.nFoundFiles.load();
    m_folderViewTotals = {bytes, files, FolderTreeFolderCount()};
    m_typeViewTotals = {bytes, files, TypeTreeFolderCount()};

    ScanCompletedFigures figures;
    figures.files = files;
    figures.bytes = bytes;
    figures.folders =
        pFolderTree->topLevelItemCount() > 0 ? m_folderViewTotals.folders : m_typeViewTotals.folders;
    if (m_resultsFromFile || gApp.bLoadingSavedScan)
        figures.kind = ScanCompletedFigures::Kind::Loaded;
    else if (gApp.bDeepScan || gApp.bDeepScanMode.load())
        figures.kind = ScanCompletedFigures::Kind::Deep;
    else
        figures.kind = ScanCompletedFigures::Kind::Quick;

    // A new summary for every completed scan; an older one still open goes.
    if (m_summaryDlg)
        m_summaryDlg->close();
    auto* box = new MsgInfoDlg(gApp.CurrentPageId(), this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    FillScanSummary(*box, figures);
    box->setWindowModality(Qt::ApplicationModal);
    if (QWidget* top = window())
        CenterWidgetInRect(box, top->geometry());
    m_summaryDlg = box;
    box->show(); // the slot does not wait for it
}

void ScanResultPageWdgt::RaiseActionBar()
{
    QAbstractButton* button = m_bar.stopButton ? m_bar.stopButton.data() : m_bar.pauseButton.data();
    QWidget* bar = button ? button->window() : nullptr;
    if (bar && bar != window() && bar->isVisible())
        bar->raise();
}

bool ScanResultPageWdgt::RunAlertDialog(QDialog* dialog)
{
    // The dialog is a child of the page on the heap: when the page goes
    // during the modal loop, the dialog goes with it and the loop ends.
    QPointer<ScanResultPageWdgt> page(this);
    QPointer<QDialog> box(dialog);
    if (QWidget* top = window())
        CenterWidgetInRect(dialog, top->geometry());
    dialog->exec();
    if (!page)
        return false;
    delete box.data();
    return true;
}

// ---- Notices of the scan threads -------------------------------------------------------

void ScanResultPageWdgt::FailedToScan()
{
    m_sourceFailedShown = true;
    ShowInLabel(m_pNoteLabel, tr("The source could not be scanned."));
    auto* box = new ExtendedMediumMessageDlg(gApp.CurrentPageId(), kMessageIconInformation, this);
    FillMediumMessage(*box, tr("Scan Failed"), tr("Failed to scan encrypted drive."),
                      tr("Failed to validate the structure of APFS encrypted drive. Either the drive structure "
                         "is corrupted or the password is invalid."));
    RunAlertDialog(box);
}

void ScanResultPageWdgt::OnSwitchToDeepScanMode(bool restored)
{
    m_switchToDeepScanDlg->OnSwitchToDeepScanMode(restored, window() ? window()->geometry() : QRect());
}

void ScanResultPageWdgt::OnSwitchToDeepScanModeClose()
{
    m_switchToDeepScanDlg->OnSwitchToDeepScanModeClose();
}

// ---- Questions -------------------------------------------------------------------------

void ScanResultPageWdgt::BadSectorAlert(int* answer)
{
    if (!answer)
        return;
    if (m_stopConfirmed) {
        *answer = kAnswerStop; // the scan ends: nothing to ask
        return;
    }
    auto* box = new LabConsultDlgForBadSectorData(gApp.CurrentPageId(), answer, this);
    if (m_urlOpener)
        box->SetUrlOpener(m_urlOpener);
    m_alertDlg = box;
    if (!RunAlertDialog(box)) {
        *answer = kAnswerStop; // the page is gone: so is the scan
        return;
    }
    if (m_stopConfirmed)
        *answer = kAnswerStop; // a Continue given after the Stop does not count
}

void ScanResultPageWdgt::LowMemoryWarningAlert(int* answer)
{
    if (!answer)
        return;
    if (m_stopConfirmed) {
        *answer = kAnswerStop;
        return;
    }
    auto* box = new MemoryWarning(gApp.CurrentPageId(), answer, this);
    m_alertDlg = box;
    if (!RunAlertDialog(box)) {
        *answer = kAnswerStop;
        return;
    }
    if (m_stopConfirmed)
        *answer = kAnswerStop;
}

void ScanResultPageWdgt::ContinueWithLowMemory()
{
    auto* box = new MemoryWarnConfirm(gApp.CurrentPageId(), this);
    RunAlertDialog(box);
}

void ScanResultPageWdgt::BadSectorQuestion(quint64 question)
{
    AskByNumber(question, &ScanResultPageWdgt::BadSectorAlert);
}

void ScanResultPageWdgt::LowMemoryQuestion(quint64 question)
{
    AskByNumber(question, &ScanResultPageWdgt::LowMemoryWarningAlert);
}

void ScanResultPageWdgt::AskByNumber(quint64 question, void (ScanResultPageWdgt::*ask)(int*))
{
    PageScanWorker* worker = SenderWorker(m_workers, sender());
    if (!worker)
        return; // a thread that is no longer attached: nobody to answer
    m_heldQuestions.append({worker, question, false});
    QPointer<ScanResultPageWdgt> page(this);
    int answer = kAnswerNone;
    (this->*ask)(&answer);
    if (!page)
        return; // the page's teardown released the question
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

void ScanResultPageWdgt::AnswerHeldQuestions(int answer)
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

void ScanResultPageWdgt::StopConfirmed()
{
    bool running = gApp.bScanThreadRunning.load() != 0;
    bool stopAsked = false;
    std::vector<PageScanWorker*> jobs;
    for (size_t kind = 0; kind < m_workers.size(); ++kind) {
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

void ScanResultPageWdgt::StopScanOnTeardown()
{
    bool running = false;
    for (size_t kind = 0; kind < m_workers.size(); ++kind) {
        PageScanWorker* worker = LiveWorker(kind);
        running = running || (worker && worker->IsRunning());
    }
    if (running)
        StopConfirmed();
    else
        AnswerHeldQuestions(kAnswerStop);
    m_heldQuestions.clear();
}
