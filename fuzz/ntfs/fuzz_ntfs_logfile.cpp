// The journal walk and the rebuild on arbitrary bytes, with one candidate
// taken from the first bytes so that matching records can occur.
#include "recovery/fs/ntfs/NtfsLogFile.h"
#include "platform/Endian.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ntfs::LogCandidate c;
    if (size >= 16) {
        c.record = 40;
        c.mftVcn = platform::LoadLE16(data);
        c.recordLcn = platform::LoadLE16(data + 2);
        c.clusterIndex = platform::LoadLE16(data + 4) & 7;
        c.dataOffset = platform::LoadLE16(data + 6);
        c.runListOffset = platform::LoadLE16(data + 8);
        data += 16;
        size -= 16;
    }
    const ntfs::LogImages images = ntfs::CollectLogImages(data, size, {c});
    for (const auto& r : ntfs::RebuildLogRuns(images, {c}, 4096, 1ull << 30))
        if (r.record != c.record || r.clusters == 0 || r.size > r.clusters * 4096)
            __builtin_trap();
    return 0;
}
