#include "recovery/fs/apfs/APFSVol.h"

bool APFSVol::ReadContainerVolumes(ByteSource* source, uint64_t containerStart, uint64_t length)
{
    m_volumes.clear();
    apfs::Container c(source, containerStart, length);
    const bool ok = c.Open();
    m_stats = c.Stats();
    if (!ok)
        return false;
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
        for (uint8_t b : v.sb.groupUuid)
            r.inVolumeGroup = r.inVolumeGroup || b;
        r.fusion = c.Superblock().IsFusion();
        m_volumes.push_back(r);
    }
    return true;
}
