// The scan thread of the APFS reader: opens the container of the selected
// node, picks its volume and runs the quick or the deep scan into the
// program's found list.
#include "recovery/scanthreads/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/apfs/QAPFS.h"

APFSThread::APFSThread(QAPFS* scanner, QObject* parent)
    : ReaderScanWorker(ScannerCode::Apfs, parent), m_scanner(scanner)
{
}

APFSThread::~APFSThread()
{
    StopAndWait();
}

QAPFS* APFSThread::Apfs() const
{
    return m_scanner ? m_scanner : gApp.pApfsFileSys.get();
}

FileSystemReader* APFSThread::Reader() const
{
    return Apfs();
}

bool APFSThread::Accepts(const DriveNode* node) const
{
    return node && node->record;
}

bool APFSThread::GiveSource(const DriveNode* node, QString* why)
{
    QAPFS* fs = Apfs();
    if (m_hasPassword)
        fs->SetPassword(m_password);
    // A volume of a listed container names its index; a bare container
    // scans its first volume.
    const auto* v = IsDiskKind(node->kind) ? nullptr : static_cast<const VolumeRecord*>(node->record);
    fs->SelectVolume(v && v->apfsFlag ? int(v->fileSystemIndex) : -1);
    if (OpenNodeSource(node, why, [fs](ByteSource* s) { return fs->InitScanSource(s, 0, s->Size()); }))
        return true;
    if (!fs->LastError().isEmpty())
        *why = fs->LastError();
    return false;
}
