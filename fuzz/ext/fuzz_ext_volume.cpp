// The head of a volume, scanned quick and deep by the scanner from memory,
// and every found file read back, each stopped after 4 MiB (a damaged inode
// may claim up to 2^63 bytes, most of them holes).
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ext/LinuxFileSys.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4096)
        return 0;
    MemoryByteSource source(data, size);
    for (bool deep : {false, true}) {
        LinuxFileSys fs;
        FoundCollector sink;
        if (!fs.InitScanSource(&source, 0, 0))
            return 0;
        deep ? fs.StartDeepScan(sink) : fs.StartQuickScan(sink);
        for (const FoundEntry& e : sink.Entries()) {
            if (e.IsFolder())
                continue;
            size_t fed = 0;
            fs.ReadFileData(e.ownId, e.size, [&fed](const char*, size_t n) {
                fed += n;
                return fed < (4u << 20);
            });
        }
    }
    return 0;
}
