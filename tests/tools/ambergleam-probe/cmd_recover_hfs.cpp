// The HFS+, HFSX and classic HFS part of "ambergleam-probe recover": the
// scan thread of these volumes, with the program's scanner made for it.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/scanthreads/ScanWorker.h"

#include <memory>

std::unique_ptr<ScanWorker> ProbeHfsWorker()
{
    if (!gApp.pMacFileSys)
        gApp.pMacFileSys.Reset(new MacFileSys);
    return std::make_unique<ThreadMacFileSys>();
}
