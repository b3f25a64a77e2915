#pragma once
// A scan thread for the result page's tests: it carries every signal a scan
// thread may have (both spellings of the progress rows) and, when started,
// runs a small scripted scan: a phase, a maximum, found records filed through
// the result sink, the pause gate and the stop byte, an optional bad-sector
// question, and the end-of-job signal.
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/ScanWorkerLink.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <cstring>
#include <vector>

class FakeScanThread : public QThread, public PageScanWorker {
    Q_OBJECT
public:
    ~FakeScanThread() override
    {
        // A test that failed half-way leaves no scanner waiting at the gate.
        gApp.bStopScan = 1;
        m_gate.wakeAll();
        wait();
        gApp.bStopScan = 0;
    }
    QObject* SignalSource() override { return this; }
    bool IsRunning() const override { return isRunning(); }
    void WakePaused() override { m_gate.wakeAll(); }

    // How many connections a signal has (by normalized signature).
    int Receivers(const char* signature) const
    {
        const QByteArray sig = "2" + QMetaObject::normalizedSignature(signature);
        return receivers(sig.constData());
    }

    // The script.
    uint32_t files = 5;
    uint32_t pauseAfter = UINT32_MAX; // stop at the pause gate before this file
    bool askBadSectors = false;

    // What the run did (read after it ended).
    std::vector<uint32_t> filedIds;
    int badSectorAnswer = -1;
    std::atomic<bool> waitedAtGate{false};

signals:
    void HideMacFileSysWidget(const QString& totals);
    void SetProgressValueForSearching(unsigned long value);
    void SetProgress(unsigned long value);
    void SetProgressMaxValueForFile(unsigned long value);
    void SetMaxProgress(unsigned long value);
    void ShowProcessInfo(const QString& text);
    void ProcessInfo(const QString& text);
    void SetExpandedTree();
    void OnSetStatusMsg(bool flag);
    void ShowRootChildItems(bool completed);
    void OnStopProcess(int check);
    void OnResetProgress();
    void PhaseStarted(const QString& text, int scheme);
    void PhaseMsgEnd();
    void PhaseMsgStart(unsigned int step);
    void OnBadSectorAlert(int* answer);
    void OnLowMemoryWarningAlert(int* answer);
    void OnContinueWithLowMemory();
    void OnNTFSRunningPreview(void* item, QString name);
    void OnFATRunningPreview(void* item, QString name);
    void OnExFATRunningPreview(void* item, QString name);
    void OnAPFSRunningPreview(void* item, QString name);
    void HFS_PLUSRunningPreview(void* item, QString name);
    void OnFileFoundForPID();
    void OnFailedToScan();
    void APFSExpandedTree();
    // Test only: the scanner is about to wait at the pause gate.
    void Waiting();

protected:
    void run() override
    {
        QMutexLocker job(&m_job);
        gApp.bScanThreadRunning = 1;
        emit PhaseStarted(QStringLiteral("Phase 1 of 2"), 4);
        emit SetProgressMaxValueForFile(files);
        emit OnStopProcess(1);
        FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("Card"));
        if (root)
            filedIds.push_back(root->dwOwnId);
        ResultSink::Instance().Flush();
        bool stopped = false;
        for (uint32_t i = 0; i < files && !stopped; ++i) {
            if (i == pauseAfter) {
                // What was found so far is announced before the scanner waits.
                ResultSink::Instance().Flush();
                while (gApp.bPauseScan && !gApp.bStopScan) {
                    waitedAtGate = true;
                    emit Waiting();
                    m_gate.wait(&m_job);
                }
            }
            if (gApp.bStopScan) {
                stopped = true;
                break;
            }
            FoundFileRecord rec;
            std::memset(&rec, 0, sizeof rec);
            rec.dwOwnId = 500 + i * 3; // ids out of sequence on purpose
            rec.dwParentId = root ? root->dwOwnId : 0;
            rec.nSize = 1000 * (i + 1);
            rec.bAttributes = 0x20;
            rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
            if (AppendFoundFile(rec, QStringLiteral("IMG_%1.JPG").arg(i)))
                filedIds.push_back(rec.dwOwnId);
            AnnounceFoundRecords();
            emit SetProgressValueForSearching(i + 1);
            emit OnSetStatusMsg(true);
        }
        ResultSink::Instance().Flush();
        if (askBadSectors && !stopped) {
            int answer = -1;
            emit OnBadSectorAlert(&answer); // blocking: the answer is in place now
            badSectorAnswer = answer;
        }
        const bool completed = !gApp.bStopScan;
        gApp.bStopScan = 0;
        gApp.bScanThreadRunning = 0;
        emit ShowRootChildItems(completed);
    }

private:
    QMutex m_job;
    QWaitCondition m_gate;
};
