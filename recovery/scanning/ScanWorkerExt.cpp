// The scan thread of the ext2/3/4 reader.
#include "recovery/scanning/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"

QLinuxFileSysThread::QLinuxFileSysThread(LinuxFileSys* scanner, QObject* parent)
    : ScanWorker(parent), m_scanner(scanner)
{
}

QLinuxFileSysThread::~QLinuxFileSysThread()
{
    // Called here because the base destructor runs after this class's members and overrides are
    // gone.
    StopAndWait();
}

ScannerBase* QLinuxFileSysThread::Scanner() const
{
    return m_scanner ? m_scanner : gApp.pLinuxFileSys.get();
}

void QLinuxFileSysThread::RunScan(bool deep, const DriveNode* node)
{
    auto* fs = static_cast<LinuxFileSys*>(Scanner());
    if (!fs) {
        emit OnFailedToScan();
        return;
    }
    TakeSourceOfNode();
    if (deep)
        fs->ClearScanData();
    fs->InitMembers();
    QString why;
    std::unique_ptr<ByteSource> source = OpenDriveByteSource(node, &why);
    // The scanner gets a plain pointer while the local still owns the source; the move into
    // m_source below keeps that same object alive after this method returns.
    if (!source || !fs->InitScanSource(source.get(), 0, source->Size())) {
        if (!why.isEmpty())
            emit ShowProcessInfo(why);
        emit OnFailedToScan();
        return;
    }
    m_source = std::move(source); // the previous job's source goes only now
    // Raised only once the source is ready, so a failed open never sets it.
    if (deep)
        gApp.nDeepScanRunning.store(1);
    emit OnStopProcess(1);
    FoundListIntake intake(ScannerCode::Ext, RootNameOfNode(node));
    // Zero filed entries alone is no failure: with a superblock known, an empty result ends
    // without the failure signal.
    const size_t filed = deep ? fs->StartDeepScan(intake) : fs->StartQuickScan(intake);
    // No superblock anywhere: nothing could be scanned.
    if (filed == 0 && fs->Super().blockSize == 0)
        emit OnFailedToScan();
}
