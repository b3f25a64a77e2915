// Fuzz target of the partition walkers: the input describes a sparse disk
// (u32 size in sectors, then records of a u32 sector number and 512 bytes),
// which is mapped as disks 0 (512-byte sectors) and 1 (4096-byte
// sectors) and read as an image file; the drive-list build
// (census, MBR/EBR/GPT walks, Apple map, ext and NTFS checks, lost areas),
// the image-file volume builders and the boot-sector helpers run over it.
#include "fuzz/FuzzSparseDisk.h"
#include "platform/DeviceRegistry.h"
#include "platform/Endian.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/ImageDrives.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/VolumeEnum.h"

#include <cstring>

namespace {

using fuzzdisk::g_disk;
using fuzzdisk::g_path;

void Setup()
{
    const QString& path = fuzzdisk::Serve();
    // Disk 0 with 512-byte sectors, disk 1 the same content with 4096-byte ones.
    platform::DeviceRegistry::Instance().MapImageFiles({path, path + QStringLiteral("@4096")});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = (Setup(), true);
    (void)ready;
    if (size < 4) return 0;
    fuzzdisk::Describe(data, size, uint64_t(1) << 22, 256);
    // Opened sources keep the size they had when opened: each input opens its own.
    ResetSectorReaderCache();
    const bool fourK = (data[0] & 1) != 0;

    DriveList list;
    {
        CCreateDiskDriveList builder(list);
        builder.BuildDriveList();
    }
    {
        GetVol volumes;
        volumes.EnumerateVolumes(list);
    }
    FreeDriveList(list);

    DriveList images;
    const uint32_t f = fourK ? 8 : 1;
    if (!AddImageFileVolumes(images, f, g_path, 0)) {
        GetVol vol;
        if (!vol.ReadImageApplePartitionMap(images, f, g_path)) AddImageFileDrive(images, g_path, f);
    }
    FreeDriveList(images);

    if (!g_disk.blocks.empty()) {
        const std::vector<uint8_t>& b = g_disk.blocks.begin()->second;
        std::vector<uint8_t> rec(1024, 0);
        memcpy(rec.data(), b.data(), 512);
        uint16_t len = 0;
        ReadVolumeLabelFromMft(rec.data(), 1, &len);
        FatBootGeometry g;
        GetFatGeometry(b.data(), &g);
        memcpy(rec.data() + 512, b.data(), 512);
        ExtVolumeSizeInSectors(rec.data());
    }
    return 0;
}
