// The Btrfs part of "ambergleam-probe recover": a volume whose Btrfs
// superblock the drive list does not look for (it lies at 64 KiB) is
// scanned on the Btrfs scan thread and saved through the saving thread,
// as the program does once the user chose the volume.
#include "tests/tools/ambergleam-probe/ProbeBtrfs.h"
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/scanthreads/ScanWorker.h"

#include <QCoreApplication>

bool ProbeNodeIsBtrfs(const DriveNode* node)
{
    std::unique_ptr<ByteSource> source = node ? OpenDriveByteSource(node) : nullptr;
    return source && ProbeIsBtrfsVolume(*source, 0, source->Size());
}

int ProbeRecoverBtrfs(DriveList& list, DriveNode* node, const QString& image, bool deep, const std::function<int()>& saveAll)
{
    // The volume as the drive list shows a Btrfs volume: a volume node of
    // the Btrfs family over the same bytes.
    DriveSourceWindow w;
    if (DescribeDriveSource(node, &w) && w.imagePath.isEmpty() && w.start == 0)
        w.imagePath = image; // the image mapped as a disk is the volume
    if (w.imagePath.isEmpty()) {
        ProbeErr(QStringLiteral("recover: the Btrfs volume has no image file behind it"));
        return 1;
    }
    std::unique_ptr<ByteSource> bytes = OpenDriveByteSource(node);
    const uint64_t length = bytes ? bytes->Size() : 0;
    bytes.reset();
    VolumeRecord* v = NewVolumeRecord();
    DriveNode* volume = NewDriveNode(DriveNodeKind::ImageVolume, 300, v);
    AppendDriveNode(list, volume);
    SetBackingPath(volume, w.imagePath);
    v->firstSector = w.start / 512;
    v->sectorCount = length / 512;
    v->lastSector = v->firstSector + v->sectorCount - 1;
    v->family = uint8_t(VolumeFamily::Btrfs);
    v->sectorSizeFactor = 1;
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("BTRFS"));

    gApp.pSelectedDrive = volume;
    int rc = 0;
    {
        BTRFSThread worker;
        bool failed = false;
        QObject::connect(&worker, &ScanWorker::OnFailedToScan, [&failed] { failed = true; });
        worker.StartScan(deep);
        worker.wait();
        QCoreApplication::processEvents();
        ResultSink::Instance().Flush();
        if (failed || !gApp.pFoundRoot) {
            ProbeErr(QStringLiteral("recover: the Btrfs scan found nothing to save"));
            rc = 1;
        }
        if (rc == 0)
            rc = saveAll();
    }
    FreeFoundList();
    gApp.pSelectedDrive = nullptr;
    gApp.pBtrfsFileSys.Reset();
    return rc;
}
