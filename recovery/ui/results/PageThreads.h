#pragma once
// Small threads that let the user-interface thread hand itself work for a
// later turn of its event loop, and the clock of the rotating scan picture.
//
// The thread objects live on the user-interface thread, so the one signal a
// run emits reaches its slots there as a queued call: the slot runs after
// the code that started the thread has returned to the event loop. The
// result page shows its progress popup first and does the heavy work
// (thumbnails, the deleted list, the tag list, expanding a tree item) in
// that slot. A start made while the previous run has not yet ended starts
// nothing and emits nothing more.
#include <QMutex>
#include <QThread>
#include <cstdint>

class QTimer;

// Thumbnail conversion of the Icons view.
class QConvertImageThread final : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;
    ~QConvertImageThread() override;
    void StartOrWake();

signals:
    void ConvertImage();

protected:
    void run() override;

private:
    QMutex m_lock;
};

// The deleted list and the tag list; started with QThread::start.
class QFilterThread final : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;
    ~QFilterThread() override;

signals:
    void OnTreeFilterStart();

protected:
    void run() override;
};

// Expanding one item of the file-type tree.
class QTreeExpandThread final : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;
    ~QTreeExpandThread() override;
    // Stores the item's id; starts a run unless one is under way (the id is
    // then kept but not sent).
    void StartExpand(uint32_t itemId);

signals:
    void SetExpandTree(unsigned long itemId);

protected:
    void run() override;

private:
    QMutex m_lock;
    uint32_t m_itemId = 0;
};

// The rotating picture of the pages that run a worker of their own (the
// lost-partition search, the imaging pages). A 100 ms timer on the
// user-interface thread shows the next frame while gApp.bScanThreadRunning
// is set; the first tick that finds it clear stops the timer and says the
// animation is over. The thread's own run does no work.
class ThreadScanAnimation final : public QThread {
    Q_OBJECT
public:
    explicit ThreadScanAnimation(QObject* parent = nullptr);
    ~ThreadScanAnimation() override;
    // Called by the owning page right before it starts its worker. A repeated
    // call restarts the one timer; it never touches the stop byte.
    void StartAnimation();
    // The timer that drives the frames (null before the first start); the
    // owner's finish handler may stop it.
    QTimer* Timer() const { return m_timer; }

signals:
    void ImageRotateStart();
    void SetImageAtIndex();
    void ImageRotateFinish();

public slots:
    void OnImageRotateTimer();

protected:
    void run() override;

private:
    QTimer* m_timer = nullptr;
    QMutex m_lock;
};
