// The scan thread of HFS+, HFSX and classic HFS volumes.
#include "recovery/scanthreads/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/hfs/MacFileSys.h"

ThreadMacFileSys::ThreadMacFileSys(MacFileSys* scanner, QObject* parent)
    : ReaderScanWorker(ScannerCode::HfsPlus, parent), m_scanner(scanner)
{
}

ThreadMacFileSys::~ThreadMacFileSys()
{
    StopAndWait();
}

MacFileSys* ThreadMacFileSys::Hfs() const
{
    return m_scanner ? m_scanner : gApp.pMacFileSys.get();
}

FileSystemReader* ThreadMacFileSys::Reader() const
{
    return Hfs();
}

bool ThreadMacFileSys::GiveSource(const DriveNode* node, QString*)
{
    // The scanner keeps the node's source: the preview and the saving
    // engine read the found files through it after the scan.
    return Hfs()->InitScanSource(node);
}
