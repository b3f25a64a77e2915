#include "recovery/ui/results/PageThreads.h"

#include "recovery/app/GlobalApp.h"

#include <QMutexLocker>
#include <QTimer>

// No run blocks, so each destructor's wait ends at once.

QConvertImageThread::~QConvertImageThread() { wait(); }

void QConvertImageThread::StartOrWake()
{
    if (!isRunning())
        start(QThread::LowPriority);
}

void QConvertImageThread::run()
{
    QMutexLocker lock(&m_lock);
    emit ConvertImage();
}

QFilterThread::~QFilterThread() { wait(); }

void QFilterThread::run()
{
    emit OnTreeFilterStart();
}

QTreeExpandThread::~QTreeExpandThread() { wait(); }

void QTreeExpandThread::StartExpand(uint32_t itemId)
{
    QMutexLocker lock(&m_lock);
    m_itemId = itemId;
    if (!isRunning())
        start(QThread::LowPriority);
}

void QTreeExpandThread::run()
{
    QMutexLocker lock(&m_lock);
    emit SetExpandTree(m_itemId);
}

ThreadScanAnimation::ThreadScanAnimation(QObject* parent) : QThread(parent) {}

ThreadScanAnimation::~ThreadScanAnimation() { wait(); }

void ThreadScanAnimation::StartAnimation()
{
    QMutexLocker lock(&m_lock);
    emit ImageRotateStart();
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &ThreadScanAnimation::OnImageRotateTimer);
    }
    m_timer->start(100);
    if (!isRunning())
        start(QThread::LowPriority);
}

void ThreadScanAnimation::OnImageRotateTimer()
{
    if (gApp.bScanThreadRunning.load()) {
        emit SetImageAtIndex();
        return;
    }
    if (m_timer)
        m_timer->stop();
    emit ImageRotateFinish();
}

void ThreadScanAnimation::run()
{
    // Ends as soon as StartAnimation, which holds the lock, has returned.
    QMutexLocker lock(&m_lock);
}

#include "moc_PageThreads.cpp"
