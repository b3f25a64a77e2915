// The scan thread of the APFS reader: opens the container of the selected
// node, picks its volume and runs the quick or the deep scan into the
// program's found list.
#include "recovery/scanning/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/shared/FoundListIntake.h"

APFSThread::APFSThread(QAPFS* scanner, QObject* parent) : ScanWorker(parent), m_scanner(scanner) {}

APFSThread::~APFSThread()
{
    StopAndWait();
}

ScannerBase* APFSThread::Scanner() const
{
    return m_scanner ? m_scanner : gApp.pApfsFileSys.get();
}

void APFSThread::RunScan(bool deep, const DriveNode* node)
{
    auto* fs = static_cast<QAPFS*>(Scanner());
    if (!fs || !node || !node->record) {
        emit OnFailedToScan();
        return;
    }
    TakeSourceOfNode();
    fs->InitMembers();
    if (m_hasPassword)
        fs->SetPassword(m_password);
    // A volume of a listed container names its index; a bare container
    // scans its first volume.
    const auto* v = IsDiskKind(node->kind) ? nullptr : static_cast<const VolumeRecord*>(node->record);
    fs->SelectVolume(v && v->apfsFlag ? int(v->fileSystemIndex) : -1);
    QString why;
    std::unique_ptr<ByteSource> source = OpenDriveByteSource(node, &why);
    if (!source || !fs->InitScanSource(source.get(), 0, source->Size())) {
        if (!fs->LastError().isEmpty())
            why = fs->LastError();
        if (!why.isEmpty())
            emit ShowProcessInfo(why);
        emit OnFailedToScan();
        return;
    }
    m_source = std::move(source); // the previous job's source goes only now
    if (deep)
        gApp.nDeepScanRunning.store(1);
    emit OnStopProcess(1);
    FoundListIntake intake(ScannerCode::Apfs, RootNameOfNode(node));
    if (deep)
        fs->StartDeepScan(intake);
    else
        fs->StartQuickScan(intake);
}
