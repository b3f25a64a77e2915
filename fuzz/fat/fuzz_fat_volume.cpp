// A whole small volume scanned from memory: the FAT scanner's quick scan
// (which turns into its deep scan when the boot sector fails) and the exFAT
// scanner's deep scan, with the reads of every file found.
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/disk/ByteSource.h"

#include <cstdint>
#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (4u << 20))
        return 0;
    MemoryByteSource source(data, size);
    auto consume = [](const char*, size_t) { return true; };
    {
        CDosPartition fat;
        FoundCollector found;
        if (fat.InitScanSource(&source, 0, 0)) {
            fat.StartQuickScan(found);
            for (const auto& e : found.Entries()) {
                if (!IsSafeName(e.name))
                    __builtin_trap();
                fat.ReadFoundEntry(e, consume);
            }
        }
    }
    {
        CexFAT ex;
        FoundCollector found;
        if (ex.InitScanSource(&source, 0, 0)) {
            ex.StartDeepScan(found);
            for (const auto& e : found.Entries()) {
                if (!IsSafeName(e.name))
                    __builtin_trap();
                ex.ReadFoundEntry(e, consume);
            }
        }
    }
    return 0;
}
