#pragma once
// The drive-list refresh of a page that lists sources. Each such page owns
// one QThreadLoad and starts it (only while the page is visible) when a
// device arrives or leaves or when the user asks; a start while a run is
// under way has no effect. One run: OnRefreshing(), a pause, then the drive
// list, volumes and SMART state are rebuilt on this thread, off to the side;
// the new list is swapped in on the thread that owns this object (the user-
// interface thread), which then emits OnLoading(). A reader that holds the
// old list (DriveListHold) keeps it, unchanged, until it lets go. The
// optical drives are re-read in the same run (the device load's optical
// hook), so that a disc inserted since shows up; their new information is
// installed on the owner's thread together with the list.
#include "recovery/disk/DeviceLoad.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <mutex>

class QThreadLoad : public QThread {
    Q_OBJECT
public:
    explicit QThreadLoad(QObject* parent = nullptr);
    // Ends a pause in progress at once, waits for a run to finish and frees a
    // list that was built but not yet swapped in.
    ~QThreadLoad() override;

    QMutex mutex;                 // held for the whole of one run
    QWaitCondition waitCondition; // woken by the destructor to end the pause
    // Pause between OnRefreshing() and the rebuild.
    int nStartDelayMs = 4000;
    DeviceLoadOptions loadOptions;

signals:
    void OnLoading();    // the new lists are in place (user-interface thread)
    void OnRefreshing(); // a run begins (worker thread; pages connect queued)
    void ListBuilt();    // internal: hands the built list to the owner's thread

protected:
    void run() override;

private slots:
    void InstallBuiltList();

private:
    std::atomic<bool> m_abort{false};
    std::mutex m_listMutex;
    DriveList m_builtList; // guarded by m_listMutex
    bool m_listReady = false; // guarded by m_listMutex
    QObject* m_builtOptical = nullptr; // guarded by m_listMutex; owned until installed
};
