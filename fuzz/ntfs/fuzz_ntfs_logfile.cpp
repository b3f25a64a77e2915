// The journal walk and the rebuild on arbitrary bytes, with one candidate
// taken from the first bytes so that matching records can occur. The same
// bytes are read once as a journal in memory and once as a volume that
// holds the journal in two runs of 512-byte clusters, the second before the
// first, so that pages fall across runs.
#include "recovery/fs/ntfs/NtfsLogFile.h"
#include "platform/Endian.h"

#include <cstring>

namespace {

void Check(const ntfs::LogImages& images, const ntfs::LogCandidate& c)
{
    for (const auto& r : ntfs::RebuildLogRuns(images, {c}, 4096, 1ull << 30))
        if (r.record != c.record || r.clusters == 0 || r.size > r.clusters * 4096)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ntfs::LogCandidate c;
    uint16_t split = 0;
    if (size >= 16) {
        c.record = 40;
        c.mftVcn = platform::LoadLE16(data);
        c.recordLcn = platform::LoadLE16(data + 2);
        c.clusterIndex = platform::LoadLE16(data + 4) & 7;
        c.dataOffset = platform::LoadLE16(data + 6);
        c.runListOffset = platform::LoadLE16(data + 8);
        split = platform::LoadLE16(data + 10);
        data += 16;
        size -= 16;
    }
    Check(ntfs::CollectLogImages(data, size, {c}), c);

    const uint64_t clusters = size / 512;
    if (clusters < 2)
        return 0;
    const uint64_t first = 1 + split % (clusters - 1);
    // File clusters [0, first) lie at the volume's end, [first, clusters)
    // at its start.
    const std::vector<ntfs::LogFileRun> runs{{clusters - first, first}, {0, clusters - first}};
    const ntfs::LogJournal journal(runs, 512, size, [&](uint64_t at, uint8_t* out, size_t n) {
        if (at > size || n > size - at)
            return false;
        std::memcpy(out, data + at, n);
        return true;
    });
    Check(ntfs::CollectLogImages(journal, {c}), c);
    return 0;
}
