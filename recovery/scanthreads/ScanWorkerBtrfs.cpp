// The scan thread of Btrfs volumes: opens the selected node's volume, runs
// the quick or the deep scan of the Btrfs scanner into the program's found
// list, and keeps the volume open for the preview and the saving engine.
#include "recovery/scanthreads/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/btrfs/BTRFS.h"

BTRFSThread::BTRFSThread(BTRFS* scanner, QObject* parent)
    : ReaderScanWorker(ScannerCode::Btrfs, parent), m_scanner(scanner)
{
    // The program's scanner is made with the first thread that needs it.
    if (!m_scanner && !gApp.pBtrfsFileSys)
        gApp.pBtrfsFileSys.Reset(new BTRFS);
}

BTRFSThread::~BTRFSThread()
{
    StopAndWait();
}

BTRFS* BTRFSThread::Btrfs() const
{
    return m_scanner ? m_scanner : gApp.pBtrfsFileSys.get();
}

FileSystemReader* BTRFSThread::Reader() const
{
    return Btrfs();
}

bool BTRFSThread::GiveSource(const DriveNode* node, QString* why)
{
    // A subvolume that the drive list found names its tree by its root address.
    uint64_t subvolumeRoot = 0;
    if (node && node->kind == uint8_t(DriveNodeKind::BtrfsNasVolume) && node->record)
        subvolumeRoot = static_cast<const VolumeRecord*>(node->record)->btrfsVolumeKey;
    BTRFS* fs = Btrfs();
    return OpenNodeSource(node, why, [fs, subvolumeRoot](ByteSource* s) {
        return fs->InitScanSource(s, 0, s->Size(), subvolumeRoot);
    });
}
