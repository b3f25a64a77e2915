// A whole (small) volume: quick scan (which turns into the deep search when
// no header or catalog can be used), the deep scan, then every found file
// is read, each stopped after 4 MiB.
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/hfs/MacFileSys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4096 || size > (4u << 20))
        return 0;
    MemoryByteSource source(data, size);
    for (bool deep : {false, true}) {
        MacFileSys fs;
        if (!fs.InitScanSource(&source, 0, 0))
            return 0;
        FoundCollector found;
        if (deep)
            fs.StartDeepScan(found);
        else
            fs.StartQuickScan(found);
        for (const FoundEntry& e : found.Entries()) {
            if (e.IsFolder())
                continue;
            size_t fed = 0;
            bool complete = false;
            fs.ReadFileData(e.ownId, [&](const char*, size_t n) {
                fed += n;
                return fed < (4u << 20);
            }, &complete);
        }
    }
    return 0;
}
