#pragma once
// The course of a scan as the result page shows and steers it: the progress
// gauge, the phase and the elapsed and remaining time, the status texts,
// Pause and Stop, the questions the scan threads ask (unreadable sectors,
// short memory), the switch-to-deep-scan popup and the end of a job (the
// summary of a completed scan, "No Data Found", "Scan Aborted").
//
// The page holds one and forwards its slots to it; the labels it writes are
// the page's, read at each use (the page builds them after this object). The
// dialogs are children of the page: when the page goes during one of their
// modal loops, this object goes too and nothing touches it afterwards.
#include "recovery/ui/results/ScanWorkerLink.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class MsgInfoDlg;
class QDialog;
class QLabel;
class QUrl;
class QWidget;
class ScanDetailsWdgt;
class SwitchToDeepScanDialog;

// A panel text: shown whole, or elided at the right with the whole text as
// tool tip when wider than the label.
void ShowInLabel(QLabel* label, const QString& text);

// What one result view found, kept for the status line of the views: the
// size and the files found, and the folders of that view.
struct ScanViewTotals {
    uint64_t bytes = 0;
    uint32_t files = 0;
    uint32_t folders = 0;
};

class ScanProgressAndEnd : public QObject {
    Q_OBJECT
public:
    // What the page lends, held by reference where the page sets it later
    // or replaces it: the labels of its status panel, the action bar, the
    // details popup, its attached scan threads with their connections, the
    // opener of help links and whether the results came from a file; and
    // the folders its two result trees hold.
    struct PageLinks {
        QWidget* page; // the parent of the dialogs, centred on its window
        QLabel* const& phaseLabel;
        QLabel* const& counterLabel;
        QLabel* const& noteLabel;
        QLabel* const& foundLabel;
        const ScanActionBar& bar;
        const QPointer<ScanDetailsWdgt>& details;
        const std::array<PageScanWorker*, kScanWorkerKindCount>& workers;
        const std::array<QList<QMetaObject::Connection>, kScanWorkerKindCount>& workerLinks;
        const std::function<bool(const QUrl&)>& urlOpener;
        const bool& resultsFromFile;
        std::function<uint32_t()> folderTreeFolders;
        std::function<uint32_t()> typeTreeFolders;
        std::function<bool()> folderTreeHasTop;
    };

    // Starts the elapsed-time clock.
    explicit ScanProgressAndEnd(PageLinks links);
    ~ScanProgressAndEnd() override;

    // ---- Progress, phases and time texts ----
    uint32_t ProgressMaximum() const { return m_progressMaximum; }
    const QString& PhaseText() const { return m_phaseText; }
    int GaugeColorScheme() const { return m_gaugeScheme; }
    const QString& LastNotice() const { return m_lastNotice; }
    // The counters of the time texts cleared (a scan is set up).
    void ResetCounters();
    // "Phase 1 of 1" in the phase label and the details popup.
    void ShowFirstPhase();
    // The gauge at its start colours and empty, and the first phase (a scan
    // or a deep rescan is set up).
    void ResetGaugeAndPhase();
    void ShowPhaseText();
    void SetLabelRichText(const QString& heading, const QString& body);
    void RestartElapsedClock();
    void SetElapsedClock(std::function<qint64()> clock);
    void SetMaxProgress(unsigned long maximum);
    void ResetProgress();
    void SetProgress(unsigned long value);
    void ProcessInfo(const QString& text);
    void ShowFoundStatus();
    void EnableScanButtons(bool enabled);
    void OnPhaseStarted(const QString& text, int gaugeScheme);
    void OnPhaseMsgStart(unsigned int step);
    void OnPhaseMsgEnd();

    // ---- Pause and Stop ----
    void OnPause();
    // The "Abort Scan" question; a Yes stops the job.
    void OnStop();
    // The user confirmed Stop: every running job is asked to stop, a paused
    // scanner is woken and a question held here is answered "stop".
    void StopConfirmed();
    // The page goes while a scan may still run: the job is stopped as by a
    // confirmed Stop, so that nothing waits on a page that is gone.
    void StopScanOnTeardown();

    // ---- Questions and notices of the scan threads ----
    // Runs a question dialog modally on the heap: false when the page was
    // destroyed meanwhile (the caller must then not touch it, nor this).
    bool RunAlertDialog(QDialog* dialog);
    void FailedToScan();
    void BadSectorAlert(int* answer);
    void LowMemoryWarningAlert(int* answer);
    void ContinueWithLowMemory();
    // A question of a thread that waits by number; sender is the object
    // whose signal asks.
    enum class Question : uint8_t {
        BadSector,
        LowMemory
    };
    void AskByNumber(QObject* sender, quint64 question, Question which);
    void OnSwitchToDeepScanMode(bool restored);
    void OnSwitchToDeepScanModeClose();
    SwitchToDeepScanDialog* SwitchToDeepScanPopup() const { return m_switchToDeepScanDlg.get(); }
    // The question dialog shown now (bad sectors or low memory), else null.
    QDialog* OpenAlertDialog() const;

    // ---- The end of a job ----
    // What belonged to the job that ended is dropped (a confirmed Stop, the
    // held questions); true when the source could not be scanned and the
    // user was told so already.
    bool TakeJobEnd();
    // The notice of the job's end: the summary of a completed scan that
    // found something, "No Data Found" (unless the source failed, which was
    // told already) or "Scan Aborted"; then the action bar comes up. False
    // when the page went meanwhile.
    bool ShowEndOfJob(bool completed, bool foundSomething, bool sourceFailed);
    // The summary of the last completed scan while it is open, else null.
    MsgInfoDlg* ScanSummaryDialog() const;
    const ScanViewTotals& FolderViewTotals() const { return m_folderViewTotals; }
    const ScanViewTotals& TypeViewTotals() const { return m_typeViewTotals; }

private:
    void PrepareGauge(double maximum);
    PageScanWorker* FirstRunningWorker() const;
    void ResumeWorker(PageScanWorker* worker);
    // A completed scan with results: the view totals and the summary.
    void ShowCompletedScan();
    // The action bar of the main window above the dialog just shown.
    void RaiseActionBar();
    // The attached thread of a kind while its signals are still connected
    // (a thread destroyed without being detached first is gone), else null.
    PageScanWorker* LiveWorker(size_t kind) const;
    bool IsLiveWorker(const PageScanWorker* worker) const;
    void AnswerHeldQuestions(int answer);

    PageLinks m_links;
    std::unique_ptr<SwitchToDeepScanDialog> m_switchToDeepScanDlg;

    uint32_t m_progressMaximum = 0;
    QString m_elapsedText;
    QString m_remainingText;
    QString m_phaseText;
    int m_gaugeScheme = 0;
    QString m_lastNotice;
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_elapsedClock;

    // A question of a thread that waits by number, answered or not yet.
    struct HeldQuestion {
        PageScanWorker* worker = nullptr;
        quint64 id = 0;
        bool answered = false;
    };
    QList<HeldQuestion> m_heldQuestions;
    QPointer<QDialog> m_alertDlg;
    QPointer<MsgInfoDlg> m_summaryDlg;
    ScanViewTotals m_folderViewTotals;
    ScanViewTotals m_typeViewTotals;
    bool m_stopConfirmed = false;     // by the user, for the job that runs
    bool m_sourceFailedShown = false; // FailedToScan told the user in this job
};
