#include "recovery/fs/ext/ExtRegistration.h"

#include "recovery/disk/VolumeProof.h"
#include "recovery/fs/ext/ExtOnDisk.h"

namespace extfs {

namespace {
// A superblock 1024 bytes in that the reader accepts.
bool ProveExt(const uint8_t* head, size_t len, VolumeProof* out)
{
    if (len < kSuperblockOffset + 1024)
        return false;
    Superblock sb;
    if (ParseSuperblock(head + kSuperblockOffset, 1024, 0, &sb) != SuperVerdict::Valid)
        return false;
    out->family = VolumeFamily::Ext;
    out->subCode = uint8_t(VolumeSubCode::Linux);
    out->fileSystemName = (sb.featureIncompat & 0x40) ? QStringLiteral("EXT4")
                          : (sb.featureCompat & 0x4) ? QStringLiteral("EXT3")
                                                     : QStringLiteral("EXT2");
    out->sizeBytes = sb.blocksCount * sb.blockSize;
    // Without a partition-table signature the first sector is the volume's.
    out->bootSectorAtStart = !(head[510] == 0x55 && head[511] == 0xAA);
    return true;
}
} // namespace

void RegisterExtReader()
{
    RegisterVolumeProofCheck(&ProveExt);
}

} // namespace extfs
