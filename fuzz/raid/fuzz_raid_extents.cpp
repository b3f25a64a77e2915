// Fuzz target of the packed RAID records and the reads through them. The
// input's first 5249 bytes are taken as a RaidExtent as a scan-information
// file would hand it back (link cleared, list 1), the rest as the members'
// bytes (cut into equal parts, drive k the k-th part); the rows are built
// as the drive list builds them, and the extent is read whole, stripe by
// stripe and through the sector reader's walk over the list. A second pass
// takes the header's numbers through FillRaidExtentHeader as an md
// superblock would give them.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/raid/RaidExtent.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const uint8_t* g_data = nullptr;
size_t g_each = 0;
size_t g_parts = 0;

bool Member(uint32_t drive, uint64_t offset, uint8_t* out, size_t len)
{
    if (drive >= g_parts || offset > g_each || len > g_each - offset) return false;
    std::memcpy(out, g_data + drive * g_each + offset, len);
    return true;
}

void ReadAll(RaidExtent* e)
{
    std::vector<uint8_t> out(8192);
    const int64_t length = e->length;
    for (int64_t s = 0; s < std::min<int64_t>(length, 96); s += 7)
        ReadNasStripedExtent(s, out.data(), int64_t(out.size()), e);
    if (e->chunkBytes <= (1u << 20)) {
        std::vector<uint8_t> stripe(size_t(e->chunkBytes) + 1);
        ReadNasExtentStripe(3, stripe.data(), e);
    }
    gApp.bNasExtentMode1 = 1;
    for (int64_t b = 0; b < 4; ++b) ReadNasList(1, uint32_t(b % 3 ? 1 : 8), b, out.data(), 4096, b == 3);
    gApp.bNasExtentMode1 = 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(RaidExtent) + 16) return 0;
    SetRaidMemberReader(&Member);
    const size_t rest = size - sizeof(RaidExtent);
    g_data = data + sizeof(RaidExtent);
    g_parts = 1 + data[sizeof(RaidExtent) - 1] % 8;
    g_each = rest / g_parts;

    // The record as a file gives it back.
    FreeNasExtentLists();
    RaidExtent* e = AppendNasExtent(1);
    std::memcpy(e, data, sizeof(RaidExtent));
    e->next = nullptr;
    e->listNumber = 1;
    // Rotations of hundreds of members are refused or read alike; a smaller
    // bound keeps each input quick.
    const int32_t members = e->memberCount;
    if (members > 12) e->memberCount = 12;
    MarkMissingMembers(e);
    SetNasExtentParityOrder(e, data[0] % 5);
    BuildNasLayoutRows(0, e);
    ReadAll(e);

    // Its numbers as an md superblock gives them.
    FreeNasExtentLists();
    e = AppendNasExtent(1);
    const uint32_t levels[] = {0, 1, 5, 6, 10, 4};
    uint32_t chunk = 0, count = 0;
    uint64_t memberSectors = 0;
    std::memcpy(&chunk, data + 41, 4);
    std::memcpy(&count, data + 29, 4);
    std::memcpy(&memberSectors, data + 8, 8);
    FillRaidExtentHeader(e, levels[data[23] % 6], count % 12, chunk % 4096, memberSectors % (1u << 20), 1, nullptr);
    for (int i = 0; i < e->memberCount && i < kRaidExtentMembers; ++i)
        if (data[49 + i % 64] & 1) e->members[i] = {uint32_t(i % 9), uint64_t(data[50 + i % 64]), 1};
    MarkMissingMembers(e);
    SetNasExtentParityOrder(e, data[1] % 4);
    BuildNasLayoutRows(0, e);
    ReadAll(e);
    FreeNasExtentLists();
    return 0;
}
