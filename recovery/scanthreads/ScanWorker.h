#pragma once
// The scan threads of the result page: one per volume scanner. A thread runs
// one scan job per start (prepare the scanner's source from the selected
// drive node, run its quick or deep scan, tell the end of the job) and ends;
// the next start runs it afresh.
//
// The user-interface thread never waits on a running job:
//  - StartScan on a busy thread does not queue a second job: it asks the
//    running one to stop, as RequestStop does;
//  - RequestStop sets the stop byte, clears the pause byte (a paused scanner
//    wakes and sees the stop) and answers a pending question "stop", so the
//    job ends by itself soon after;
//  - the scanner's questions (bad sectors, low memory) do not block the
//    user-interface thread either: the thread announces a question by a
//    queued signal carrying its number and waits on its own condition until
//    AnswerQuestion brings the answer or a stop releases it. Destroying the
//    thread object therefore never deadlocks: the destructor stops the job
//    and waits for an end that nothing can hold up.
//
// What the result page connects (all queued onto the user-interface thread,
// in the order the scanner emitted them):
//   SetProgressMaxValueForFile(ulong), SetProgressValueForSearching(ulong),
//   ShowProcessInfo(QString), OnResetProgress(), PhaseStarted(QString, int),
//   PhaseMsgStart(uint), PhaseMsgEnd(), OnStopProcess(int),
//   ShowSwitchToDeepScanMode(bool), ShowSwitchToDeepScanModeClose(),
//   OnBadSectorAlert(quint64), OnLowMemoryWarningAlert(quint64) (answer with
//   AnswerQuestion), OnContinueWithLowMemory(), OnFailedToScan(),
//   OnFileFoundForPID(), and at the end of each job HideMacFileSysWidget
//   (totals text), SetExpandedTree(), ShowRootChildItems(completed).
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class ByteSource;
class FileSystemReader;
class ScannerBase;
struct DriveNode;
enum class ScannerCode : uint8_t; // recovery/foundlist/FoundFileRecord.h

class ScanWorker : public QThread {
    Q_OBJECT
public:
    // Answers of the two questions (as the dialogs write them).
    static constexpr int kAnswerStop = 1;
    static constexpr int kAnswerContinue = 2;

    ~ScanWorker() override;

    // Starts a job on the selected drive node (gApp.pSelectedDrive): the
    // deep scan or the quick scan. On a thread whose job still runs it only
    // asks that job to stop (the parameters are kept for the next start).
    void StartScan(bool deep);
    // Asks the running job to stop (see above). Returns at once.
    void RequestStop();
    // Answers question number `question` (from the alert signal) with
    // kAnswerStop or kAnswerContinue. An answer to a question that is no
    // longer asked is dropped; an answer given after a stop was asked for
    // never turns the stop into a continue.
    void AnswerQuestion(quint64 question, int answer);
    // The number of the question the job waits on; 0 when none.
    quint64 PendingQuestion() const;
    // Whether a job was started and has not yet sent its end.
    bool JobActive() const { return m_jobActive.load(); }
    bool DeepScan() const { return m_deep.load(); }

signals:
    void SetProgressMaxValueForFile(unsigned long value);
    void SetProgressValueForSearching(unsigned long value);
    void ShowProcessInfo(const QString& text);
    void OnResetProgress();
    // A phase begins: its text ("Phase 2 of 7") and colour code.
    void PhaseStarted(const QString& text, int code);
    // The NTFS reader's step that cannot be stopped halfway.
    void PhaseMsgStart(unsigned int phase);
    void PhaseMsgEnd();
    // The page's stop and pause buttons: enabled (1) or not (0).
    void OnStopProcess(int enabled);
    // The quick scan goes on as a deep scan; the close follows at once (the
    // notice keeps itself up for its minimum time).
    void ShowSwitchToDeepScanMode(bool restored);
    void ShowSwitchToDeepScanModeClose();
    // Questions: the job waits until AnswerQuestion(question, ...) or a stop.
    void OnBadSectorAlert(quint64 question);
    void OnLowMemoryWarningAlert(quint64 question);
    // The user went on while memory stays short: a notice, nothing waits.
    void OnContinueWithLowMemory();
    // The source of the selected node could not be opened or placed, or no
    // reader of this kind is built yet; the job scans nothing.
    void OnFailedToScan();
    // FAT thread: the job read a whole disk or a file (disk kinds 0, 4, 6, 9).
    void OnFileFoundForPID();
    // End of the job, in this order.
    void HideMacFileSysWidget(const QString& totalsText);
    void SetExpandedTree();
    void ShowRootChildItems(bool completed);

protected:
    explicit ScanWorker(QObject* parent);
    // Every final class calls this first in its destructor, so that the job
    // has ended before the class that runs it is gone.
    void StopAndWait();

    // The scanner whose signals are relayed (null: none built); relays are
    // made once per scanner object.
    virtual ScannerBase* Scanner() const = 0;
    // The scan body of one job, on this thread.
    virtual void RunScan(bool deep, const DriveNode* node) = 0;

    // The source step: records a file-backed node's path in
    // gApp.strSourceFilePath and sets gApp.bSourceIsFile.
    static void TakeSourceOfNode(const DriveNode* node);
    // The name of the scan's root: the display name of the node.
    static QString RootNameOfNode(const DriveNode* node);

private:
    void run() final;
    void RelayScanner(ScannerBase* scanner);
    enum class Question { BadSector, LowMemory };
    // On this thread: announces the question and waits for its answer or a
    // stop; writes the answer, or 0 (neither stop nor continue) after a stop.
    void Ask(Question kind, int* answer);

    std::atomic<bool> m_deep{false};
    // The source of the job, taken on the user-interface thread by StartScan.
    const DriveNode* m_node = nullptr;
    std::atomic<bool> m_jobActive{false};
    QPointer<ScannerBase> m_relayed;
    QList<QMetaObject::Connection> m_relays;

    // Standard primitives: the thread checker sees their hand-overs.
    mutable std::mutex m_questionLock;
    std::condition_variable m_questionWake;
    quint64 m_questionCount = 0;
    quint64 m_pendingQuestion = 0;
    bool m_answered = false;
    int m_answer = -1;
    bool m_stopAsked = false; // by RequestStop in this job
};

// The job of the file-system readers (FileSystemReader.h), written once:
// the reader is reset (before a deep scan) and started up, the final class
// gives it the node's source, then it runs its quick or deep scan into the
// program's found list, below a root named after the node. The hooks are
// where the readers differ.
class ReaderScanWorker : public ScanWorker {
    Q_OBJECT
public:
    ~ReaderScanWorker() override;

protected:
    ReaderScanWorker(ScannerCode code, QObject* parent);
    ScannerBase* Scanner() const final;
    // The reader of the job (null: none built).
    virtual FileSystemReader* Reader() const = 0;
    // Gives the started-up reader its source; false when it cannot be opened
    // or placed (*why: the reason to show, when there is one).
    virtual bool GiveSource(const DriveNode* node, QString* why) = 0;
    // Whether the job can scan node at all.
    virtual bool Accepts(const DriveNode*) const { return true; }
    // Whether the reader is reset first.
    virtual bool ClearsScanData(bool deep) const { return deep; }
    // Whether the stop button is enabled before the start-up rather than
    // when the scan begins.
    virtual bool EnablesStopFirst(bool) const { return false; }
    // The scan itself: the reader's quick or deep scan into the found list.
    virtual size_t Scan(bool deep, const DriveNode* node);
    // What the job tells after the scan besides its end.
    virtual void ScanEnded(const DriveNode*, size_t) {}
    // For readers placed on a byte source: opens the node's source, places
    // it with place and keeps it for the preview and the saving engine, which
    // read through it after the scan too, until the next job replaces it.
    bool OpenNodeSource(const DriveNode* node, QString* why, const std::function<bool(ByteSource*)>& place);

private:
    void RunScan(bool deep, const DriveNode* node) final;

    ScannerCode m_code;
    std::unique_ptr<ByteSource> m_source;
};

// FAT12/16/32 volumes, and the sector-by-sector scan of disks, disk images
// and lost FAT regions (the deep and the raw scan).
class CDosPartition;
class QFileSysThread final : public ReaderScanWorker {
    Q_OBJECT
public:
    // scanner null: the program's scanner (gApp.pFatFileSys).
    explicit QFileSysThread(CDosPartition* scanner = nullptr, QObject* parent = nullptr);
    ~QFileSysThread() override;

protected:
    FileSystemReader* Reader() const override;
    bool GiveSource(const DriveNode* node, QString* why) override;
    bool EnablesStopFirst(bool deep) const override { return !deep; }
    size_t Scan(bool deep, const DriveNode* node) override;
    void ScanEnded(const DriveNode* node, size_t filed) override;

private:
    CDosPartition* Fat() const;
    CDosPartition* m_scanner;
};

class CexFAT;
class QExFatThread final : public ReaderScanWorker {
    Q_OBJECT
public:
    explicit QExFatThread(CexFAT* scanner = nullptr, QObject* parent = nullptr);
    ~QExFatThread() override;

protected:
    FileSystemReader* Reader() const override;
    bool GiveSource(const DriveNode* node, QString* why) override;

private:
    CexFAT* ExFat() const;
    CexFAT* m_scanner;
};

class NTFileSys;
class QNTFSThread final : public ReaderScanWorker {
    Q_OBJECT
public:
    explicit QNTFSThread(NTFileSys* scanner = nullptr, QObject* parent = nullptr);
    ~QNTFSThread() override;

protected:
    FileSystemReader* Reader() const override;
    bool GiveSource(const DriveNode* node, QString* why) override;

private:
    NTFileSys* Ntfs() const;
    NTFileSys* m_scanner;
};

// The threads of the readers that are not built yet (HFS+, APFS, ext,
// Btrfs, optical discs). They have the shape of the others; a job reports
// that nothing could be scanned and ends. Each takes its reader's scan body
// when the reader lands.
class PendingReaderThread : public ScanWorker {
    Q_OBJECT
public:
    ~PendingReaderThread() override;

protected:
    using ScanWorker::ScanWorker;
    ScannerBase* Scanner() const override { return nullptr; }
    void RunScan(bool deep, const DriveNode* node) override;
};

// HFS+, HFSX and classic HFS volumes (body in ScanWorkerHfs.cpp).
class MacFileSys;
class ThreadMacFileSys final : public ReaderScanWorker {
    Q_OBJECT
public:
    // scanner null: the program's scanner (gApp.pMacFileSys).
    explicit ThreadMacFileSys(QObject* parent = nullptr) : ThreadMacFileSys(nullptr, parent) {}
    ThreadMacFileSys(MacFileSys* scanner, QObject* parent);
    ~ThreadMacFileSys() override;

protected:
    FileSystemReader* Reader() const override;
    bool GiveSource(const DriveNode* node, QString* why) override;

private:
    MacFileSys* Hfs() const;
    MacFileSys* m_scanner;
};

class QAPFS;
class APFSThread final : public ReaderScanWorker {
    Q_OBJECT
public:
    // scanner null: the program's scanner (gApp.pApfsFileSys).
    explicit APFSThread(QAPFS* scanner = nullptr, QObject* parent = nullptr);
    ~APFSThread() override;
    // The volume password of an encrypted volume, then the start.
    void StartScanWithText(const QString& password, bool deep);
    // A start without a password (the stored one is dropped).
    void StartScan(bool deep);

protected:
    FileSystemReader* Reader() const override;
    // A listed container's volume or a bare container: a node with a record.
    bool Accepts(const DriveNode* node) const override;
    bool ClearsScanData(bool) const override { return false; }
    bool GiveSource(const DriveNode* node, QString* why) override;

private:
    QAPFS* Apfs() const;
    QAPFS* m_scanner;
    QString m_password;
    bool m_hasPassword = false;
};

class LinuxFileSys;
class QLinuxFileSysThread final : public ReaderScanWorker {
    Q_OBJECT
public:
    // scanner null: the program's scanner (gApp.pLinuxFileSys).
    explicit QLinuxFileSysThread(LinuxFileSys* scanner = nullptr, QObject* parent = nullptr);
    ~QLinuxFileSysThread() override;

protected:
    FileSystemReader* Reader() const override;
    bool GiveSource(const DriveNode* node, QString* why) override;
    // No superblock anywhere: nothing could be scanned.
    void ScanEnded(const DriveNode* node, size_t filed) override;

private:
    LinuxFileSys* Ext() const;
    LinuxFileSys* m_scanner;
};

// Btrfs volumes (ScanWorkerBtrfs.cpp).
class BTRFS;
class BTRFSThread final : public ReaderScanWorker {
    Q_OBJECT
public:
    // scanner null: the program's scanner (gApp.pBtrfsFileSys).
    explicit BTRFSThread(BTRFS* scanner = nullptr, QObject* parent = nullptr);
    ~BTRFSThread() override;

protected:
    FileSystemReader* Reader() const override;
    bool ClearsScanData(bool) const override { return true; }
    bool GiveSource(const DriveNode* node, QString* why) override;

private:
    BTRFS* Btrfs() const;
    BTRFS* m_scanner;
};

// Optical discs (ScanWorkerOptical.cpp): the chosen drive record of
// gApp.pCDInfo, read through its drive or disc image. The scanner
// (gApp.pCurrentFileSys) is made afresh for each job and keeps the medium
// open for the preview and the saving engine until the next job.
namespace optical {
class DiscMedium;
class OpticalTreeBuilder;
}
class QCDDVDScanThread final : public ScanWorker {
    Q_OBJECT
public:
    explicit QCDDVDScanThread(QObject* parent = nullptr);
    ~QCDDVDScanThread() override;
    // Where the scanner files its items; null: straight into the found list.
    // The builder is called on the scan thread.
    void SetTreeBuilder(optical::OpticalTreeBuilder* builder) { m_builder = builder; }

protected:
    ScannerBase* Scanner() const override { return nullptr; }
    void RunScan(bool deep, const DriveNode* node) override;

private:
    optical::OpticalTreeBuilder* m_builder = nullptr;
    std::unique_ptr<optical::OpticalTreeBuilder> m_listBuilder;
    std::unique_ptr<optical::DiscMedium> m_medium;
};

// Logical (cloud) images: a listing of the loaded image's streams, always
// deep (ScanWorkerCloud.cpp). The scanner is gApp.pCloudFileSys (made on
// the first job when none exists).
class CloudFileSys;
class QCloudThread final : public ScanWorker {
    Q_OBJECT
public:
    explicit QCloudThread(QObject* parent = nullptr);
    ~QCloudThread() override;
    void StartSearch() { StartScan(true); }

protected:
    ScannerBase* Scanner() const override;
    void RunScan(bool deep, const DriveNode* node) override;
};

// The receiver of the missing-source hint that the scan-source lookup sends
// (from any thread) while a saved scan is resumed: installed while the
// object lives; the hint reaches its connections queued.
class ScanSourceHintRelay : public QObject {
    Q_OBJECT
public:
    explicit ScanSourceHintRelay(QObject* parent = nullptr);
    ~ScanSourceHintRelay() override;

signals:
    void ScanSourceHint(const QString& hint);

private:
    struct Target {
        std::mutex lock;
        ScanSourceHintRelay* relay = nullptr;
    };
    std::shared_ptr<Target> m_target = std::make_shared<Target>();
};
