#include "recovery/fs/apfs/ApfsRegistration.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/VolumeEnum.h"
#include "recovery/disk/VolumeProof.h"
#include "recovery/fs/apfs/APFSVol.h"
#include "recovery/fs/apfs/ApfsContainer.h"

#include <atomic>

namespace apfs {

namespace {

// A container superblock at byte 0 whose checksum holds; with block 0 gone
// or damaged, a valid copy in the checkpoint area among the bytes seen (the
// container reader takes the newest copy when it opens the container). A
// first sector with the boot signature is then a partition table (or another
// volume's boot sector) written over an old container: its walk decides.
bool ProveApfs(const uint8_t* head, size_t len, VolumeProof* out)
{
    ContainerSuperblock sb;
    if (!ParseContainerSuperblock(head, len, &sb) || !ChecksumValid(head, sb.blockSize <= len ? sb.blockSize : 0)) {
        if (head[510] == 0x55 && head[511] == 0xAA)
            return false;
        MemoryByteSource seen(head, len);
        std::vector<uint8_t> copy;
        if (!FindCheckpointSuperblock(&seen, 0, len, &copy) || !ParseContainerSuperblock(copy.data(), copy.size(), &sb))
            return false;
    }
    out->family = VolumeFamily::Apfs;
    out->fileSystemName = QStringLiteral("APFS");
    out->sizeBytes = sb.blockCount * sb.blockSize;
    out->bootSectorAtStart = true;
    return true;
}

// The volumes of a container read at byte start of source (length 0: to
// its end), with the container's running number.
bool ListVolumes(ByteSource* source, uint64_t start, uint64_t length, std::vector<ApfsVolumeInfo>* volumes,
                 uint32_t* containerOrdinal)
{
    static std::atomic<uint32_t> ordinal{0};
    APFSVol vol;
    if (!source || !vol.ReadContainerVolumes(source, start, length))
        return false;
    volumes->clear();
    for (const ApfsVolumeRecord& r : vol.Volumes()) {
        // The second tier of a Fusion set holds no volume to scan.
        if (r.fusionDevice == 2)
            continue;
        ApfsVolumeInfo a;
        a.name = r.name;
        a.role = r.role;
        a.blockSize = r.blockSize;
        a.containerBlockCount = r.containerBlocks;
        a.fileSystemIndex = r.index;
        a.volumeObjectId = r.superblockOid;
        a.objectMapId = r.objectMapBlock;
        a.rootTreeId = r.rootTreeId;
        a.allocatedBlockCount = r.allocatedBlocks;
        volumes->push_back(a);
    }
    *containerOrdinal = ++ordinal;
    return true;
}

bool ListContainer(uint32_t factor, uint8_t drive, uint64_t firstSector, const QString& imagePath,
                   std::vector<ApfsVolumeInfo>* volumes, uint32_t* containerOrdinal)
{
    std::shared_ptr<ByteSource> source = imagePath.isEmpty() ? SharedDiskSource(drive) : SharedFileSource(imagePath);
    if (!source)
        return false;
    return ListVolumes(source.get(), firstSector * uint64_t(factor ? factor : 1) * 512u, 0, volumes, containerOrdinal);
}

} // namespace

void RegisterApfsReader()
{
    RegisterVolumeProofCheck(&ProveApfs);
    pfnListApfsContainer = &ListContainer;
    pfnListApfsContainerInSource = &ListVolumes;
}

} // namespace apfs
