// Fuzz target of the partition walkers: the input describes a sparse disk
// (u32 size in sectors, then records of a u32 sector number and 512 bytes),
// which is mapped as disks 0 (512-byte sectors) and 1 (4096-byte
// sectors) and read as an image file; the drive-list build
// (census, MBR/EBR/GPT walks, Apple map, ext and NTFS checks, lost areas),
// the image-file volume builders and the boot-sector helpers run over it.
#include "platform/DeviceRegistry.h"
#include "platform/Endian.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/ImageDrives.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/SourceContainer.h"
#include "recovery/disk/VolumeEnum.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <memory>

namespace {

// The current input as a disk: sectors given by the input, zeros elsewhere.
struct SparseDisk {
    uint64_t sectors = 0;
    std::map<uint64_t, std::vector<uint8_t>> blocks;
} g_disk;
QString g_path;

class SparseContainer final : public SourceContainer {
public:
    uint64_t Size() const override { return g_disk.sectors * 512u; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (offset >= Size()) return 0;
        len = size_t(std::min<uint64_t>(len, Size() - offset));
        auto* out = static_cast<uint8_t*>(buffer);
        memset(out, 0, len);
        for (auto it = g_disk.blocks.lower_bound(offset / 512); it != g_disk.blocks.end(); ++it) {
            const uint64_t at = it->first * 512u;
            if (at >= offset + len) break;
            for (size_t i = 0; i < 512; ++i)
                if (at + i >= offset && at + i < offset + len) out[at + i - offset] = it->second[i];
        }
        return int64_t(len);
    }
    QString FormatName() const override { return QStringLiteral("sparse"); }
};

std::unique_ptr<SourceContainer> OpenSparse(const QString& path, bool* recognised, QString*)
{
    *recognised = path == g_path;
    if (!*recognised) return nullptr;
    return std::make_unique<SparseContainer>();
}

void Setup()
{
    static QTemporaryDir dir;
    g_path = dir.filePath(QStringLiteral("fuzz-disk.img"));
    QFile f(g_path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    f.close();
    RegisterSourceContainerOpener(&OpenSparse);
    // Disk 0 with 512-byte sectors, disk 1 the same content with 4096-byte ones.
    platform::DeviceRegistry::Instance().MapImageFiles({g_path, g_path + QStringLiteral("@4096")});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = (Setup(), true);
    (void)ready;
    if (size < 4) return 0;
    g_disk = SparseDisk();
    g_disk.sectors = std::min<uint64_t>(platform::LoadLE32(data), uint64_t(1) << 22);
    for (size_t off = 4; off + 4 + 512 <= size && g_disk.blocks.size() < 256; off += 516) {
        const uint64_t s = platform::LoadLE32(data + off) % std::max<uint64_t>(g_disk.sectors, 1);
        g_disk.blocks[s].assign(data + off + 4, data + off + 4 + 512);
    }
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
