/*
 * Opens an APFS container and flattens each volume superblock found there into a plain record for
 * callers. Every call replaces the list and the read counts of the call before.
 */
#include "recovery/fs/apfs/APFSVol.h"

#include <algorithm>
#include <iterator>

bool APFSVol::ReadContainerVolumes(ByteSource* source, uint64_t containerStart, uint64_t length)
{
    m_volumes.clear();
    apfs::Container c(source, containerStart, length);
    const bool ok = c.Open();
    // Copied before the result is tested, so a failed open still reports its read errors.
    m_stats = c.Stats();
    if (!ok)
        return false;
    const apfs::ContainerSuperblock& sb = c.Superblock();
    // The lowest bit of the set UUID's last byte tells the two devices apart: set means the second
    // tier, clear the main device.
    if (sb.IsFusion() && (sb.fusionUuid[15] & 1)) {
        // The second tier of a Fusion set: the container's trees live on
        // the main device, so nothing read here names a volume.
        ApfsVolumeRecord marker;
        marker.blockSize = 4096;
        marker.fusion = true;
        marker.fusionDevice = 2;
        std::copy(std::begin(sb.fusionUuid), std::end(sb.fusionUuid), marker.fusionUuid);
        m_volumes.push_back(marker);
        return true;
    }
    for (const apfs::VolumeInfo& v : c.Volumes()) {
        ApfsVolumeRecord r;
        r.index = v.sb.index;
        r.superblockOid = v.sb.hdr.oid;
        r.superblockBlock = v.block;
        r.blockSize = c.BlockSize();
        r.containerBlocks = c.Superblock().blockCount;
        r.reserveBlocks = v.sb.reserveBlocks;
        r.quotaBlocks = v.sb.quotaBlocks;
        r.allocatedBlocks = v.sb.allocatedBlocks;
        // The object map's id doubles as its block number, which is how LoadObjectMap reads it.
        r.objectMapBlock = v.sb.omapOid;
        r.rootTreeId = v.sb.rootTreeOid;
        r.fileCount = v.sb.fileCount;
        r.folderCount = v.sb.folderCount;
        r.snapshotCount = v.sb.snapshotCount;
        r.name = v.sb.name;
        r.role = v.sb.role;
        r.roleName = apfs::RoleName(v.sb.role);
        r.encrypted = v.sb.Encrypted();
        r.caseInsensitive = v.sb.CaseInsensitive();
        // One nonzero byte of the group UUID is enough; all zeros means no group.
        for (uint8_t b : v.sb.groupUuid)
            r.inVolumeGroup = r.inVolumeGroup || b;
        r.fusion = sb.IsFusion();
        if (r.fusion) {
            r.fusionDevice = 1;
            std::copy(std::begin(sb.fusionUuid), std::end(sb.fusionUuid), r.fusionUuid);
        }
        m_volumes.push_back(r);
    }
    return true;
}

#include "moc_APFSVol.cpp"
