// Unused space of another file system holding whatever bytes: candidate
// collection, both cluster-size votes and the rebuilt FAT Folders tree. Every
// filed entry must name a parent filed before it or the reader's root, and
// every name must be safe.
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/disk/ByteSource.h"

#include <QSet>
#include <cstddef>
#include <cstdint>

namespace {
class CheckingSink : public FoundSink {
public:
    QSet<uint32_t> seen{ kScanRootId };
    void InsertFoundRecord(const FoundEntry& e) override
    {
        if (!seen.contains(e.parentId) || !IsSafeName(e.name))
            __builtin_trap();
        seen.insert(e.ownId);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1u << 20))
        return 0;
    const uint32_t bps = 512u << (data[0] & 3);
    MemoryByteSource source(data + 1, size - 1);
    const uint64_t sectors = (size - 1) / bps + (data[0] & 4 ? 8 : 0); // sometimes claim more than is there
    FatRemainsSearch search(&source, 0, bps, sectors);
    search.CollectCandidates({ { 0, sectors } });
    search.GuessFatClusterSize();
    uint32_t spc = 0;
    search.EstimateFatClusterSize(&spc);
    CheckingSink sink;
    uint32_t next = 2;
    search.SearchFatFolders(sink, &next, {});
    return 0;
}
