// A whole (small) volume: quick scan, which turns into the deep scan when
// the boot sector or $MFT cannot be used, then every found file is read.
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ntfs/NTFileSys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1024)
        return 0;
    MemoryByteSource source(data, size);
    NTFileSys fs;
    if (!fs.InitScanSource(&source, 0, 0))
        return 0;
    FoundCollector found;
    fs.StartQuickScan(found);
    // A damaged record may describe a sparse file of petabytes: the reader
    // stops when asked, so the harness stops each file after 4 MiB.
    for (const FoundEntry& e : found.Entries()) {
        if (e.IsFolder())
            continue;
        size_t fed = 0;
        fs.ReadFileData(e.ownId, [&](const char*, size_t n) {
            fed += n;
            return fed < (4u << 20);
        });
    }
    return 0;
}
