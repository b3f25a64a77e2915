// Fuzz target of the partition discovery and file-system checks that score
// a RAID candidate, fed a virtual disk that is mostly garbage: the input is
// a sparse disk (FuzzSparseDisk.h) read sector by sector. Both MBR walks,
// the GPT listing, the hit count and the copy comparison run over it, the
// MFT-record readers over its sectors, and the rotation map is built from
// the first sector's bytes as a parameter block.
#include "fuzz/FuzzSparseDisk.h"
#include "recovery/disk/raid/RaidSearch.h"

#include <cstring>

namespace {

bool ReadDisk(uint64_t sector, uint8_t* out, size_t bytes)
{
    std::memset(out, 0, bytes);
    const fuzzdisk::SparseDisk& d = fuzzdisk::g_disk;
    const uint64_t count = (bytes + 511) / 512;
    if (sector >= d.sectors || count > d.sectors - sector)
        return false;
    for (auto it = d.blocks.lower_bound(sector); it != d.blocks.end() && it->first < sector + count; ++it) {
        const size_t at = size_t(it->first - sector) * 512;
        std::memcpy(out + at, it->second.data(), std::min<size_t>(512, bytes - at));
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzdisk::Describe(data, size, uint64_t(1) << 40, 256);
    uint8_t s0[512];
    ReadDisk(0, s0, sizeof s0);

    RaidDiskProbe probe(&ReadDisk);
    probe.CheckMbrPartitions(s0);
    if (!probe.gptFound)
        probe.WalkMbrPartitions(0, s0);
    probe.CountFileSystemHits();
    probe.CountAgreeingCopies();
    probe.Reset();
    if (!probe.ListGptPartitions(s0))
        probe.ListMbrPartitions(0, s0);
    probe.CountFileSystemHits();

    // Every two described sectors as one MFT record.
    uint8_t record[1024];
    for (const auto& [sector, bytes] : fuzzdisk::g_disk.blocks) {
        ReadDisk(sector, record, sizeof record);
        CheckMftRecord(record);
        ReadDataRuns(record);
    }

    // The first sector as the head of a parameter block.
    RaidExtent block{};
    std::memcpy(&block, s0, sizeof s0);
    block.next = nullptr;
    const std::vector<LayoutRow> map = MakeParityRotationMap(block, s0[0] % 6);
    if (!map.empty() && block.memberCount > 0)
        for (const LayoutRow& cell : map)
            if (cell.member >= uint32_t(block.memberCount))
                __builtin_trap();
    return 0;
}
