#pragma once
// The worker thread of the lost-volume search. The partition page owns one,
// starts it on the selected drive node and receives its signals. Each found
// volume joins the global drive list on the thread that created this object
// (the UI thread) through a blocking queued call, so the node is complete
// and listed before the search goes on, and no other code walks the list
// while it changes; the page's slots then run on that thread too.
#include "recovery/scanthreads/LostVolumeSearch.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>

struct DriveNode;

class ThreadForSearchVolume : public QThread {
    Q_OBJECT
public:
    explicit ThreadForSearchVolume(QObject* parent = nullptr);
    ~ThreadForSearchVolume() override;

    // Starts a search (mode 0 standard, 1 advanced) of the node that
    // gApp.pSelectedDrive designates: a physical disk, or a disk image or
    // other file when sourceIsFile is set. False when a search still runs
    // or the source cannot be opened (nothing is started; CompleteProcess
    // is then not emitted either).
    bool StartSearch(uint8_t mode, uint8_t sourceIsFile);
    // The same for an explicit node (tests, the probe's thread mode).
    bool StartSearchOf(const DriveNode* node, uint8_t mode, uint8_t sourceIsFile);
    // Why the last start was refused, for the user ("" after a start).
    QString StartError() const { return m_startError; }
    // Asks a running search to stop (it ends by itself).
    void RequestStop();
    // Stops a running search and waits for its end, on the thread that made
    // this object: found nodes still go into the list, and the calls queued
    // for receiver (a blocking one among them) are dropped.
    void StopAndWait(QObject* receiver);
    uint8_t Mode() const { return m_mode; }

signals:
    void StopProcess();
    void CompleteProcess(int advanced);
    void InitSearchLostVolume(uchar mode);
    void FinishSearchLostVolume(uchar mode);
    void ProcessInfo(QString text);
    void SetMaxProgressValue(ulong value);
    void SetProgressValue(ulong value);
    void ShowLostTreeWidget();
    // Once per found volume, after it joined the drive list: the node (owned
    // by the list), its name, 1, and the record's drive number + 128
    // (modulo 256: 127 for an image file).
    void AddSearchDrive(void* Drive, QString csDriveName, ushort wId, uchar bDiskNo);

    // Internal: hands a found node to the list keeper on the UI thread.
    void AppendFoundNode(void* node);

protected:
    void run() override;

private:
    class Observer;
    friend class Observer;
    QObject* m_listKeeper = nullptr; // lives on the creating thread
    QMutex m_mutex;
    std::atomic<bool> m_busy{false};
    uint8_t m_mode = 0;
    QString m_startError;
    lostvol::SearchSetup m_setup;
};
