// The scan thread of the ext2/3/4 reader.
#include "recovery/scanthreads/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ext/LinuxFileSys.h"

QLinuxFileSysThread::QLinuxFileSysThread(LinuxFileSys* scanner, QObject* parent)
    : ReaderScanWorker(ScannerCode::Ext, parent), m_scanner(scanner)
{
}

QLinuxFileSysThread::~QLinuxFileSysThread()
{
    StopAndWait();
}

LinuxFileSys* QLinuxFileSysThread::Ext() const
{
    return m_scanner ? m_scanner : gApp.pLinuxFileSys.get();
}

FileSystemReader* QLinuxFileSysThread::Reader() const
{
    return Ext();
}

bool QLinuxFileSysThread::GiveSource(const DriveNode* node, QString* why)
{
    LinuxFileSys* fs = Ext();
    return OpenNodeSource(node, why, [fs](ByteSource* s) { return fs->InitScanSource(s, 0, s->Size()); });
}

void QLinuxFileSysThread::ScanEnded(const DriveNode*, size_t filed)
{
    if (filed == 0 && Ext()->Super().blockSize == 0)
        emit OnFailedToScan();
}
