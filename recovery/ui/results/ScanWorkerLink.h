#pragma once
// How the scan result page meets the scan worker threads and the main
// window's action bar, without knowing their classes.
//
// PageScanWorker: one scan thread (one per scanner). The page connects the
// thread's own signals to its slots by signature, once, when the thread is
// attached (ScanResultPageWdgt::AttachWorker); a thread needs only the
// signals of its row in kWorkerConnections (ResultPageWiring.h):
//   progress   SetProgressMaxValueForFile(ulong) / SetMaxProgress(ulong),
//              SetProgressValueForSearching(ulong) / SetProgress(ulong),
//              OnResetProgress(), ShowProcessInfo(QString) / ProcessInfo(QString),
//              OnSetStatusMsg(bool), OnStopProcess(int)
//   phase      PhaseStarted(QString,int) (text and gauge colour scheme),
//              PhaseMsgStart(uint), PhaseMsgEnd()
//   finished   ShowRootChildItems(bool) (true: the scan completed),
//              HideMacFileSysWidget(QString), SetExpandedTree()
//   alerts     OnBadSectorAlert(int*), OnLowMemoryWarningAlert(int*) --
//              emitted on the worker thread and connected blocking: the
//              answer (1 abort, 2 continue) is written through the pointer
//              before the emit returns; or, from threads that never block on
//              the page, OnBadSectorAlert(quint64) and
//              OnLowMemoryWarningAlert(quint64), queued, answered through
//              PageScanWorker::AnswerQuestion. OnContinueWithLowMemory() is a
//              notice, queued: nothing waits for it.
//   deep scan  ShowSwitchToDeepScanMode(bool), ShowSwitchToDeepScanModeClose()
// Found records do not pass through the thread: the headless result sink
// (ResultSink) announces them in batches, which the page takes on the UI
// thread in append order.
//
// Pause and stop are the program-wide bytes gApp.bPauseScan and
// gApp.bStopScan, which the scanners poll; a paused scanner waits at its
// thread's pause gate until Resume or Stop wakes it (WakePaused).
#include <QPointer>
#include <QtGlobal>
#include <cstdint>

#include <QAbstractButton>
class QObject;

// The scan threads in the order of the page's connection table.
enum class ScanWorkerKind : uint8_t { Ntfs, Fat, ExFat, Ext, Hfs, Apfs, Btrfs, Cloud, Optical, Count };
constexpr int kScanWorkerKindCount = int(ScanWorkerKind::Count);

class PageScanWorker {
public:
    virtual ~PageScanWorker() = default;
    // The object whose signals are listed above (usually the QThread itself).
    virtual QObject* SignalSource() = 0;
    // True while the thread runs a scan job.
    virtual bool IsRunning() const = 0;
    // Wakes every scanner that waits at this thread's pause gate.
    virtual void WakePaused() = 0;
    // Threads that ask by question number (OnBadSectorAlert(quint64),
    // OnLowMemoryWarningAlert(quint64)) take the answer here: 1 stop,
    // 2 continue, anything else no answer (the scanner asks again later).
    virtual void AnswerQuestion(quint64 question, int answer)
    {
        Q_UNUSED(question);
        Q_UNUSED(answer);
    }
    // Threads that stop their own job (stop byte, pause cleared, a pending
    // question released, all under their lock) do it here and return true;
    // false leaves the stop to the page's bytes.
    virtual bool RequestStop() { return false; }
};

// The round gauge of the action bar, as the page drives it.
class ScanGauge {
public:
    virtual ~ScanGauge() = default;
    virtual void SetNullPosition(double degrees) = 0;
    virtual void SetDecimals(int count) = 0;
    virtual void SetMaximum(double maximum) = 0;
    virtual void SetValue(double value) = 0; // clamped to the range by the gauge
    // The colour scheme (1 orange, 2 green, 3 red, 4 blue, 5 yellow, 6 teal)
    // is already in gApp.nProgressColour when this is called.
    virtual void SetColorScheme(int scheme) = 0;
};

// A gauge widget with the round gauge's members, seen as a ScanGauge.
template <class Gauge>
class ScanGaugeOf final : public ScanGauge {
public:
    explicit ScanGaugeOf(Gauge* gauge) : m_gauge(gauge) {}
    void SetNullPosition(double degrees) override
    {
        if (m_gauge) m_gauge->setNullPosition(degrees);
    }
    void SetDecimals(int count) override
    {
        if (m_gauge) m_gauge->setDecimals(count);
    }
    void SetMaximum(double maximum) override
    {
        if (m_gauge) m_gauge->setMaximum(maximum);
    }
    void SetValue(double value) override
    {
        if (m_gauge) m_gauge->setValue(value);
    }
    // The gauge draws its arc in the program-wide colour scheme, which the
    // page has set; it only needs a repaint.
    void SetColorScheme(int) override
    {
        if (m_gauge) m_gauge->update();
    }

private:
    QPointer<Gauge> m_gauge;
};

// The parts of the main window's floating action bar that the page drives
// during a scan. Any member may be missing (the page then skips it).
struct ScanActionBar {
    QPointer<QAbstractButton> pauseButton; // checkable, "Pause/Resume"
    QPointer<QAbstractButton> stopButton;  // "Stop"
    QPointer<QAbstractButton> secondStop;  // hidden by the page
    QPointer<QAbstractButton> startButton; // the round start button, hidden during a scan
    ScanGauge* gauge = nullptr;            // not owned
};
