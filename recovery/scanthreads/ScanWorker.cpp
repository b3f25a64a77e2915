#include "recovery/scanthreads/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/fat/FatDriveSetup.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/FileSystemReader.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/LowMemoryCheck.h"
#include "recovery/fs/shared/ScanSourcePresence.h"
#include "recovery/fs/shared/ScannerBase.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/foundlist/VolumeDisplayName.h"


namespace {

// At most maxChars characters of a UTF-16 field of a packed record (read
// byte by byte: the field need not be aligned).
QString ScanWorkerText16(const char16_t* p, size_t maxChars)
{
    return ::Text16(p, maxChars * 2);
}

} // namespace

// ---- ScanWorker ------------------------------------------------------------

ScanWorker::ScanWorker(QObject* parent) : QThread(parent) {}

ScanWorker::~ScanWorker()
{
    StopAndWait();
}

void ScanWorker::StopAndWait()
{
    if (!isRunning() && !m_jobActive.load())
        return;
    RequestStop();
    // Bounded: nothing the job waits on (a pause, a question) outlasts the
    // stop, and no relay blocks on this thread.
    wait();
}

void ScanWorker::StartScan(bool deep)
{
    if (m_jobActive.load()) {
        // A busy thread is never given a second job.
        m_deep = deep;
        RequestStop();
        return;
    }
    // The previous run is past its end (it only returns now).
    wait();
    m_deep = deep;
    // The job's source is the node chosen now: the page may clear or replace
    // its choice while the job runs.
    m_node = gApp.pSelectedDrive;
    {
        std::unique_lock<std::mutex> lock(m_questionLock);
        m_stopAsked = false;
        m_pendingQuestion = 0;
        m_answered = false;
    }
    m_jobActive = true;
    start(QThread::LowPriority);
}

void ScanWorker::RequestStop()
{
    // Under the lock that the end of the job takes to clear the bytes: a
    // stop never outlives the job it was meant for.
    std::unique_lock<std::mutex> lock(m_questionLock);
    if (!m_jobActive.load())
        return;
    gApp.bStopScan.store(1);
    gApp.bPauseScan.store(0); // a paused scanner wakes and sees the stop
    m_stopAsked = true;
    m_questionWake.notify_all();
}

void ScanWorker::AnswerQuestion(quint64 question, int answer)
{
    std::unique_lock<std::mutex> lock(m_questionLock);
    if (question == 0 || question != m_pendingQuestion || m_answered)
        return;
    m_answer = answer;
    m_answered = true;
    m_questionWake.notify_all();
}

quint64 ScanWorker::PendingQuestion() const
{
    std::unique_lock<std::mutex> lock(m_questionLock);
    return m_pendingQuestion;
}

void ScanWorker::Ask(Question kind, int* answer)
{
    std::unique_lock<std::mutex> lock(m_questionLock);
    if (m_stopAsked) {
        *answer = 0; // a confirmed stop stands: neither stop again nor go on
        return;
    }
    const quint64 id = ++m_questionCount;
    m_pendingQuestion = id;
    m_answered = false;
    m_answer = -1;
    lock.unlock();
    if (kind == Question::BadSector)
        emit OnBadSectorAlert(id);
    else
        emit OnLowMemoryWarningAlert(id);
    lock.lock();
    m_questionWake.wait(lock, [this] { return m_answered || m_stopAsked; });
    m_pendingQuestion = 0;
    *answer = m_stopAsked ? 0 : m_answer;
}

void ScanWorker::RelayScanner(ScannerBase* scanner)
{
    if (!scanner || m_relayed == scanner)
        return;
    for (const QMetaObject::Connection& c : m_relays)
        disconnect(c);
    m_relays.clear();
    m_relayed = scanner;
    // Automatic connections: the scanner emits on this thread, the thread
    // object lives on the user-interface thread, so they are queued there.
    m_relays << connect(scanner, &ScannerBase::SetMaxProgressValue, this, &ScanWorker::SetProgressMaxValueForFile)
             << connect(scanner, &ScannerBase::SetProgressValue, this, &ScanWorker::SetProgressValueForSearching)
             << connect(scanner, &ScannerBase::ProcessInfo, this, &ScanWorker::ShowProcessInfo)
             << connect(scanner, &ScannerBase::ResetProgress, this, &ScanWorker::OnResetProgress)
             << connect(scanner, &ScannerBase::PhaseStarted, this, &ScanWorker::PhaseStarted)
             << connect(scanner, &ScannerBase::ShowSwitchToDeepScanMode, this, &ScanWorker::ShowSwitchToDeepScanMode)
             << connect(scanner, &ScannerBase::ShowSwitchToDeepScanModeClose, this,
                        &ScanWorker::ShowSwitchToDeepScanModeClose)
             << connect(scanner, &ScannerBase::ContinueWithLowMemory, this, &ScanWorker::OnContinueWithLowMemory);
    if (auto* ntfs = qobject_cast<NTFileSys*>(scanner)) {
        m_relays << connect(ntfs, &NTFileSys::StopProcess, this, &ScanWorker::OnStopProcess)
                 << connect(ntfs, &NTFileSys::PhaseMsgStart, this, &ScanWorker::PhaseMsgStart)
                 << connect(ntfs, &NTFileSys::PhaseMsgEnd, this, &ScanWorker::PhaseMsgEnd);
    }
    // The questions are answered on the scanner's thread before its emit
    // returns (Ask waits for them there).
    m_relays << connect(
        scanner, &ScannerBase::BadSectorAlert, this, [this](int* a) { Ask(Question::BadSector, a); },
        Qt::DirectConnection)
             << connect(
                    scanner, &ScannerBase::LowMemoryWarningAlert, this,
                    [this](int* a) { Ask(Question::LowMemory, a); }, Qt::DirectConnection);
}

void ScanWorker::run()
{
    gApp.bScanThreadRunning.store(1);
    // The alerts start afresh with every job: no failed reads counted yet,
    // and the memory check on again.
    gApp.nBadSectorCount.store(0);
    gApp.bLowMemoryAccepted.store(0);
    const DriveNode* node = m_node;
    if (!gApp.bStopScan.load()) {
        RelayScanner(Scanner());
        RunScan(m_deep.load(), node);
        ResultSink::Instance().Flush();
    }
    const QString totals =
        gApp.FormatTotalFilesText(gApp.nFoundBytes.load(), gApp.nFoundFiles.load(), gApp.nFoundFolders.load());
    const bool completed = !gApp.bScanAborted.load() && !gApp.bStopScan.load() && !gApp.bStoppedForLowMemory.load();
    emit HideMacFileSysWidget(totals);
    emit SetExpandedTree();
    emit ShowRootChildItems(completed);
    std::unique_lock<std::mutex> lock(m_questionLock);
    gApp.bStopScan.store(0);
    gApp.bScanAborted.store(0);
    gApp.bStoppedForLowMemory.store(0);
    gApp.bScanThreadRunning.store(0);
    m_pendingQuestion = 0;
    m_jobActive = false;
}

void ScanWorker::TakeSourceOfNode(const DriveNode* node)
{
    GetSourceDiskOfNode(node);
}

QString ScanWorker::RootNameOfNode(const DriveNode* node)
{
    VolumeNameSource s;
    if (!node)
        return QString();
    s.kind = node->kind;
    s.fileName = ScanWorkerText16(node->fileName, std::min<size_t>(node->fileNameLength / 2, 208));
    if (node->record && !IsDiskKind(node->kind)) {
        const auto* v = static_cast<const VolumeRecord*>(node->record);
        s.label = ScanWorkerText16(v->label, 33);
        s.volumeName = ScanWorkerText16(v->name, 32);
    } else if (node->record && (node->kind == 0 || node->kind == 4)) {
        const auto* d = static_cast<const DiskRecord*>(node->record);
        if (d->identity) {
            s.hasIdentity = true;
            s.model = QByteArray(d->identity->model, int(qstrnlen(d->identity->model, sizeof d->identity->model)));
            s.serial = QByteArray(d->identity->serialNumber, int(qstrnlen(d->identity->serialNumber, sizeof d->identity->serialNumber)));
        }
    }
    return VolumeDisplayName(s, true);
}

// ---- The job of the file-system readers ----------------------------------

ReaderScanWorker::ReaderScanWorker(ScannerCode code, QObject* parent) : ScanWorker(parent), m_code(code) {}

ReaderScanWorker::~ReaderScanWorker()
{
    StopAndWait();
}

ScannerBase* ReaderScanWorker::Scanner() const
{
    return Reader();
}

void ReaderScanWorker::RunScan(bool deep, const DriveNode* node)
{
    FileSystemReader* fs = Reader();
    if (!fs || !Accepts(node)) {
        emit OnFailedToScan();
        return;
    }
    TakeSourceOfNode(node);
    if (ClearsScanData(deep))
        fs->ClearScanData();
    const bool stopFirst = EnablesStopFirst(deep);
    if (stopFirst)
        emit OnStopProcess(1);
    fs->InitMembers();
    QString why;
    if (!GiveSource(node, &why)) {
        if (!why.isEmpty())
            emit ShowProcessInfo(why);
        emit OnFailedToScan();
        return;
    }
    if (deep)
        gApp.nDeepScanRunning.store(1);
    if (!stopFirst)
        emit OnStopProcess(1);
    ScanEnded(node, Scan(deep, node));
}

size_t ReaderScanWorker::Scan(bool deep, const DriveNode* node)
{
    FoundListIntake intake(m_code, RootNameOfNode(node));
    return deep ? Reader()->StartDeepScan(intake) : Reader()->StartQuickScan(intake);
}

bool ReaderScanWorker::OpenNodeSource(const DriveNode* node, QString* why,
                                      const std::function<bool(ByteSource*)>& place)
{
    std::unique_ptr<ByteSource> source = OpenDriveByteSource(node, why);
    if (!source || !place(source.get()))
        return false;
    m_source = std::move(source); // the previous job's source goes only now
    return true;
}

// ---- FAT -------------------------------------------------------------------

QFileSysThread::QFileSysThread(CDosPartition* scanner, QObject* parent)
    : ReaderScanWorker(ScannerCode::Fat, parent), m_scanner(scanner)
{
}

QFileSysThread::~QFileSysThread()
{
    StopAndWait();
}

CDosPartition* QFileSysThread::Fat() const
{
    return m_scanner ? m_scanner : gApp.pFatFileSys.get();
}

FileSystemReader* QFileSysThread::Reader() const
{
    return Fat();
}

bool QFileSysThread::GiveSource(const DriveNode* node, QString*)
{
    return Fat()->InitScanSource(node);
}

size_t QFileSysThread::Scan(bool deep, const DriveNode* node)
{
    const fatfs::FatDriveSetup& drive = Fat()->DriveSetup();
    // Disks, disk images and unlettered FAT regions: every sector.
    if (deep && drive.sectorScanForDeep)
        return Fat()->StartSectorScan(RootNameOfNode(node), drive.removableSource);
    return ReaderScanWorker::Scan(deep, node);
}

void QFileSysThread::ScanEnded(const DriveNode* node, size_t)
{
    if (node && IsWholeDiskSource(node->kind))
        emit OnFileFoundForPID();
}

// ---- exFAT -----------------------------------------------------------------

QExFatThread::QExFatThread(CexFAT* scanner, QObject* parent)
    : ReaderScanWorker(ScannerCode::ExFat, parent), m_scanner(scanner)
{
}

QExFatThread::~QExFatThread()
{
    StopAndWait();
}

CexFAT* QExFatThread::ExFat() const
{
    return m_scanner ? m_scanner : gApp.pExFatFileSys.get();
}

FileSystemReader* QExFatThread::Reader() const
{
    return ExFat();
}

bool QExFatThread::GiveSource(const DriveNode* node, QString*)
{
    return ExFat()->InitScanSource(node);
}

// ---- NTFS ------------------------------------------------------------------

QNTFSThread::QNTFSThread(NTFileSys* scanner, QObject* parent)
    : ReaderScanWorker(ScannerCode::Ntfs, parent), m_scanner(scanner)
{
}

QNTFSThread::~QNTFSThread()
{
    StopAndWait();
}

NTFileSys* QNTFSThread::Ntfs() const
{
    return m_scanner ? m_scanner : gApp.pNtfsFileSys.get();
}

FileSystemReader* QNTFSThread::Reader() const
{
    return Ntfs();
}

bool QNTFSThread::GiveSource(const DriveNode* node, QString* why)
{
    NTFileSys* fs = Ntfs();
    if (!OpenNodeSource(node, why, [fs](ByteSource* s) { return fs->InitScanSource(s, 0, s->Size()); }))
        return false;
    // Camera movies on removable media are hashed and joined their own way.
    fatfs::FatDriveSetup drive;
    if (DescribeDriveNode(node, gApp.bOpticalDriveSelected != 0, &drive))
        fs->SetRemovableMedia(drive.removableVolume, drive.sourceFamily);
    else
        fs->SetRemovableMedia(false, 0);
    return true;
}

// ---- Readers not built yet -------------------------------------------------

PendingReaderThread::~PendingReaderThread()
{
    StopAndWait();
}

void PendingReaderThread::RunScan(bool, const DriveNode*)
{
    emit OnFailedToScan();
}

void APFSThread::StartScanWithText(const QString& password, bool deep)
{
    if (!JobActive()) {
        m_password = password;
        m_hasPassword = true;
    }
    ScanWorker::StartScan(deep);
}

void APFSThread::StartScan(bool deep)
{
    if (!JobActive()) {
        m_password.clear();
        m_hasPassword = false;
    }
    ScanWorker::StartScan(deep);
}

// ---- The missing-source hint -----------------------------------------------

ScanSourceHintRelay::ScanSourceHintRelay(QObject* parent) : QObject(parent)
{
    // The lookup calls a copy of the handler outside its own lock; the
    // target is cleared under its lock by the destructor, so a hint never
    // reaches a relay that is gone.
    m_target->relay = this;
    std::shared_ptr<Target> target = m_target;
    SetScanSourceHintHandler([target](const QString& hint) {
        std::lock_guard<std::mutex> lock(target->lock);
        if (target->relay)
            emit target->relay->ScanSourceHint(hint);
    });
}

ScanSourceHintRelay::~ScanSourceHintRelay()
{
    SetScanSourceHintHandler(nullptr);
    std::lock_guard<std::mutex> lock(m_target->lock);
    m_target->relay = nullptr;
}

#include "moc_ScanWorker.cpp"
