// The scan thread of Btrfs volumes: opens the selected node's volume, runs
// the quick or the deep scan of the Btrfs scanner into the program's found
// list, and keeps the volume open for the preview and the saving engine.
#include "recovery/scanning/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/shared/FoundListIntake.h"

BTRFSThread::BTRFSThread(BTRFS* scanner, QObject* parent) : ScanWorker(parent), m_scanner(scanner)
{
    // The program's scanner is made with the first thread that needs it.
    if (!m_scanner && !gApp.pBtrfsFileSys)
        gApp.pBtrfsFileSys.Reset(new BTRFS);
}

BTRFSThread::~BTRFSThread()
{
    StopAndWait();
}

ScannerBase* BTRFSThread::Scanner() const
{
    return m_scanner ? m_scanner : gApp.pBtrfsFileSys.get();
}

void BTRFSThread::RunScan(bool deep, const DriveNode* node)
{
    auto* fs = static_cast<BTRFS*>(Scanner());
    if (!fs) {
        emit OnFailedToScan();
        return;
    }
    TakeSourceOfNode();
    fs->ClearScanData();
    fs->InitMembers();
    QString why;
    std::unique_ptr<ByteSource> source = OpenDriveByteSource(node, &why);
    // A subvolume that the drive list found names its tree by its root address.
    uint64_t subvolumeRoot = 0;
    if (node && node->kind == uint8_t(DriveNodeKind::BtrfsNasVolume) && node->record)
        subvolumeRoot = static_cast<const VolumeRecord*>(node->record)->btrfsVolumeKey;
    if (!source || !fs->InitScanSource(source.get(), 0, source->Size(), subvolumeRoot)) {
        if (!why.isEmpty())
            emit ShowProcessInfo(why);
        emit OnFailedToScan();
        return;
    }
    m_source = std::move(source); // the previous job's source goes only now
    if (deep)
        gApp.nDeepScanRunning.store(1);
    emit OnStopProcess(1);
    FoundListIntake intake(ScannerCode::Btrfs, RootNameOfNode(node));
    if (deep)
        fs->StartDeepScan(intake);
    else
        fs->StartQuickScan(intake);
}
