#pragma once
// The result page's view of a scan thread of recovery/scanthreads: its signals,
// whether it runs a job, and the answers to its questions. Its scanners poll
// the pause byte, so there is no gate to wake.
#include "recovery/scanthreads/ScanWorker.h"
#include "recovery/ui/results/ScanWorkerLink.h"

#include <QPointer>

class ScanThreadLink : public PageScanWorker {
public:
    explicit ScanThreadLink(::ScanWorker* thread) : m_thread(thread) {}
    QObject* SignalSource() override { return m_thread; }
    bool IsRunning() const override { return m_thread && m_thread->JobActive(); }
    void WakePaused() override {}
    void AnswerQuestion(quint64 question, int answer) override
    {
        if (m_thread)
            m_thread->AnswerQuestion(question, answer);
    }
    bool RequestStop() override
    {
        if (!m_thread)
            return false;
        m_thread->RequestStop();
        return true;
    }

private:
    QPointer<::ScanWorker> m_thread;
};
