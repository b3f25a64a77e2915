// The scan thread of cloud (logical) images: lists the streams of the
// loaded image as found files below the scan's root.
#include "recovery/scanthreads/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/cloud/CloudFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"

namespace {

CloudFileSys* EnsureCloudFileSys()
{
    if (!gApp.pCloudFileSys)
        gApp.pCloudFileSys.Reset(new CloudFileSys);
    return gApp.pCloudFileSys.get();
}

} // namespace

QCloudThread::QCloudThread(QObject* parent) : ScanWorker(parent)
{
    EnsureCloudFileSys();
}

QCloudThread::~QCloudThread()
{
    StopAndWait();
}

ScannerBase* QCloudThread::Scanner() const
{
    return gApp.pCloudFileSys.get();
}

void QCloudThread::RunScan(bool, const DriveNode* node)
{
    CloudFileSys* fs = gApp.pCloudFileSys.get();
    const auto* v = node && node->record && !IsDiskKind(node->kind) ? static_cast<const VolumeRecord*>(node->record)
                                                                       : nullptr;
    if (!fs || !v || v->family != uint8_t(VolumeFamily::LogicalImage)) {
        emit OnFailedToScan();
        return;
    }
    const QString path = QString::fromUtf16(node->backingPath, int(std::min<uint32_t>(node->pathLength / 2, 259)));
    TakeSourceOfNode(node);
    fs->Clear();
    fs->ResetForScan();
    fs->SetSource(path, v->logicalImageType);
    gApp.nDeepScanRunning.store(1);
    emit OnStopProcess(1);
    FoundListIntake intake(ScannerCode::CloudImage, RootNameOfNode(node));
    fs->BuildCloudTree(intake);
}
