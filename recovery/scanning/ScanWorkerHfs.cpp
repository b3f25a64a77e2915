// The scan thread of HFS+, HFSX and classic HFS volumes.
#include "recovery/scanning/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"

ThreadMacFileSys::ThreadMacFileSys(MacFileSys* scanner, QObject* parent) : ScanWorker(parent), m_scanner(scanner) {}

ThreadMacFileSys::~ThreadMacFileSys()
{
    StopAndWait();
}

ScannerBase* ThreadMacFileSys::Scanner() const
{
    return m_scanner ? m_scanner : gApp.pMacFileSys.get();
}

void ThreadMacFileSys::RunScan(bool deep, const DriveNode* node)
{
    auto* fs = static_cast<MacFileSys*>(Scanner());
    if (!fs) {
        emit OnFailedToScan();
        return;
    }
    TakeSourceOfNode();
    if (deep)
        fs->ClearScanData();
    fs->InitMembers();
    // The scanner keeps the node's source: the preview and the saving
    // engine read the found files through it after the scan.
    if (!fs->InitScanSource(node)) {
        emit OnFailedToScan();
        return;
    }
    if (deep)
        gApp.nDeepScanRunning.store(1);
    emit OnStopProcess(1);
    FoundListIntake intake(ScannerCode::HfsPlus, RootNameOfNode(node));
    if (deep)
        fs->StartDeepScan(intake);
    else
        fs->StartQuickScan(intake);
}
