// The lost-volume search over hostile disks: the input is laid out as a
// small disk (at its start and again 8 sectors further, so structures that
// point at each other can meet) and searched in both modes, with 512-byte
// and 4 KiB sectors; each 8 KiB block of the input is also handed to every
// recogniser directly. Nothing may crash, hang or read outside its buffer.
#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/scanthreads/LostVolumeSearch.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {
struct Drop final : lostvol::LostVolumeObserver {
    void VolumeFound(DriveNode* node, const QString&) override { FreeDriveNodes(node); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    for (uint32_t factor : {1u, 8u}) {
        std::vector<uint8_t> disk(std::max<size_t>(size * 2 + 16 * 4096, 64 * 1024), 0);
        memcpy(disk.data(), data, size);
        memcpy(disk.data() + 8 * 512 * factor + size % 512, data, std::min(size, disk.size() - 8 * 512 * factor - 511));
        lostvol::SearchSetup setup;
        setup.source = std::make_shared<MemoryByteSource>(std::move(disk));
        setup.sectorFactor = factor;
        setup.sourceIsFile = true;
        Drop drop;
        lostvol::LostVolumeSearch search(setup, &drop, nullptr);
        search.SearchStandard();
        search.SearchAdvanced();
        std::vector<uint8_t> block(8192 + 4096, 0);
        for (size_t at = 0; at < size; at += 8192) {
            std::fill(block.begin(), block.end(), 0);
            memcpy(block.data(), data + at, std::min<size_t>(8192, size - at));
            const uint64_t sector = (at / 512) + 3;
            search.CheckNtfsBootSector(block.data(), sector);
            search.CheckExFatBootSector(block.data(), sector);
            search.CheckFatBootSector(block.data(), sector);
            search.CheckExtSuperblock(block.data(), sector);
            search.CheckExtSuperblock(block.data() + 1024, sector);
            search.CheckHfsHeader(block.data(), sector);
            search.CheckMftRecord(block.data(), sector + 100);
            search.NoteApfsObject(block.data(), sector);
            search.AddFatDirectoryHit(sector, platform::LoadLE32(block.data()));
        }
        search.AddApfsVolumes();
        search.BuildLostFatVolumes();
    }
    return 0;
}
