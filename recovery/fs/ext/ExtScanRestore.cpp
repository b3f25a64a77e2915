// Saving and taking back an ext scan (scan-information file).
//
// Header fields: 26 u8 (0), 27 u8 131, 72/73/81/89 the geometry, 1166 and
// 1178 no NAS extents, 1202 u64 blocks, 1210 u32 inodes per group, 1214
// u32 inodes, 1218 u32 sectors per block, 1222 u32 group records, 1226 u32
// group-table block, 1230 u16 inode size, 1240 u8 backup superblock in use,
// 1241 u16 inodes per sector.
// Part: the group records (32 bytes: 8-byte link, zero; block bitmap, inode
// bitmap, inode table as u64), one sector whose first 368 bytes are the
// superblock state (the first 256 bytes of the superblock in use, then u64
// origin of the file system in the volume and u64 byte offset of that
// superblock), the NTFS folder records and the NAS extents (none written).
#include "recovery/fs/ext/LinuxFileSys.h"

#include "recovery/app/GlobalApp.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

using namespace savedscan;
using namespace extfs;

namespace {

constexpr size_t kGroupRecordBytes = 32;
constexpr size_t kSuperStateBytes = 368;
constexpr size_t kUuidAt = 0x68;

bool IsSyntheticId(uint32_t id, uint32_t inodesCount)
{
    return id <= kScanRootId || id == kLostFoldersId || id == kForeignFoldersId || id == kFatFoldersId
        || id > std::max<uint32_t>(inodesCount, 16);
}

} // namespace

void LinuxFileSys::FillScanInfoHeader(uint8_t* h) const
{
    Put8(h, 26, 0);
    Put8(h, 27, 131);
    Put32(h, kNasExtents, 0);
    Put8(h, kNasSelector, 0);
    Put64(h, 1202, m_sb.blocksCount);
    Put32(h, 1210, m_sb.inodesPerGroup);
    Put32(h, 1214, m_sb.inodesCount);
    Put32(h, 1218, m_sb.blockSize / 512);
    Put32(h, 1222, uint32_t(m_groups.size()));
    Put32(h, 1226, uint32_t(m_gdtBlock));
    Put16(h, 1230, m_sb.inodeSize);
    Put8(h, 1240, m_stats.usedBackupSuperblock ? 1 : 0);
    Put16(h, 1241, m_sb.inodeSize ? uint16_t(512 / m_sb.inodeSize) : 0);
}

bool LinuxFileSys::WriteScanInfoPart(QIODevice& out, uint32_t unit)
{
    for (const GroupDesc& g : m_groups) {
        uint8_t rec[kGroupRecordBytes] = {};
        Put64(rec, 8, g.blockBitmap);
        Put64(rec, 16, g.inodeBitmap);
        Put64(rec, 24, g.inodeTable);
        if (out.write(reinterpret_cast<const char*>(rec), sizeof rec) != qint64(sizeof rec))
            return false;
    }
    std::vector<uint8_t> sector(size_t(unit == 0 ? 1 : unit) * 512, 0);
    if (m_superOk && m_source)
        m_source->ReadExact(m_volumeStart + m_stats.superblockOffset, sector.data(), 256);
    Put64(sector.data(), 256, m_origin);
    Put64(sector.data(), 264, m_stats.superblockOffset);
    return out.write(reinterpret_cast<const char*>(sector.data()), qint64(sector.size())) == qint64(sector.size());
}

bool LinuxFileSys::ScanInfoPartBytes(const uint8_t* h, const uint8_t* data, size_t size, size_t* bytes)
{
    PartReader r(data, size);
    const uint32_t unit = Get32(h, kSectorUnit) == 0 ? 1 : Get32(h, kSectorUnit);
    if (!r.Skip(Get32(h, 1222), kGroupRecordBytes) || !r.Skip(1, uint64_t(unit) * 512)
        || !r.Skip(Get32(h, kFolderRecords), kNtfsFolderRecordBytes) || !r.Skip(Get32(h, kNasExtents), kNasExtentBytes))
        return false;
    *bytes = size - r.Left();
    return true;
}

RestoreResult LinuxFileSys::RestoreScanInfo(uint8_t* h, size_t len, const RestoreInput& in)
{
    if (!h || len < kRecordBytes)
        return RestoreResult::Failure(RestoreFailure::Refused, tr("The scan information is incomplete."));
    ClearScanData();
    gApp.nFoundEntries.store(0);
    gApp.nFoundFolders.store(0);
    gApp.nFoundFiles.store(0);
    gApp.nFoundBytes.store(0);

    const uint32_t groups = Get32(h, 1222);
    const uint32_t savedUnit = Get32(h, kSectorUnit) == 0 ? 1 : Get32(h, kSectorUnit);
    PartReader part(in.part, in.partBytes);
    const uint8_t* state = part.Skip(groups, kGroupRecordBytes) ? part.Take(uint64_t(savedUnit) * 512) : nullptr;
    if (!state || savedUnit > 8)
        return RestoreResult::Failure(RestoreFailure::Refused, tr("The saved ext scan is incomplete."));
    const uint64_t origin = Get64(state, 256);
    const uint64_t superAt = Get64(state, 264);

    ScanSourceRules rules;
    rules.trContext = "LinuxFileSys";
    uint32_t unit = savedUnit;
    RestoreResult result = ReopenSavedSource(h, in.env, rules, &unit);
    if (!result)
        return result;
    const uint64_t bps = uint64_t(savedUnit) * 512;
    const uint64_t start = Get64(h, kVolumeStart);
    const uint64_t count = Get64(h, kSectorCount);
    if (start >= (1ull << 48) || count >= (1ull << 48)
        || !InitScanSource(result->source.get(), start * bps, count * bps))
        return RestoreResult::Failure(RestoreFailure::Unreadable, QString());
    // The superblock where the scan found it (no search of the volume).
    if (superAt < origin || superAt >= m_volumeBytes || !TrySuperblockAt(superAt, false) || m_origin != origin) {
        m_source = nullptr;
        return RestoreResult::Failure(RestoreFailure::Refused,
                                      tr("The ext volume of the saved scan is not found on its source any more."));
    }
    uint8_t uuid[16];
    if (!m_source->ReadExact(m_volumeStart + superAt + kUuidAt, uuid, sizeof uuid)
        || std::memcmp(uuid, state + kUuidAt, sizeof uuid) != 0) {
        m_source = nullptr;
        return RestoreResult::Failure(RestoreFailure::Refused,
                                      tr("The source now holds another ext volume than the saved scan."));
    }
    ReadGroupDescriptors();

    // Which inode each saved file stands for: an id of its own inode is that
    // inode; ids given to further names of an inode are found again by
    // walking the folders as the scan did. A name whose inode was gone at
    // the scan (no size, no times) stays without data.
    std::vector<uint32_t> syntheticIds;
    for (const SavedEntry& e : in.entries) {
        if (e.folder || e.fsCode != uint8_t(FoundFsCode::Ext))
            continue;
        if (IsSyntheticId(e.ownId, m_sb.inodesCount) && (e.size > 0 || e.hasTimes))
            syntheticIds.push_back(e.ownId);
    }
    if (!syntheticIds.empty()) {
        if (m_usableGroups)
            WalkFrom(kRootInode, kScanRootId, false);
        // A deep scan named the files of lost directories after the walk,
        // in the order of its block search; when the walk leaves a saved id
        // unknown, the search runs again to name them the same way (what it
        // notes of older file systems is not kept).
        const bool unknownLeft = std::any_of(syntheticIds.begin(), syntheticIds.end(),
                                             [this](uint32_t id) { return !m_inodeOfId.contains(id); });
        if (unknownLeft && !gApp.bStopScan.load()) {
            SearchLostDirectories();
            ClearRemains();
        }
        m_tree = FoundTreeBuilder();
        m_work.clear();
    }
    const extfs::IdInodeMap walked = m_inodeOfId;
    m_inodeOfId.clear();
    for (const SavedEntry& e : in.entries) {
        if (e.folder) {
            m_inodeOfId.insert(e.ownId, 0);
            continue;
        }
        if (e.fsCode != uint8_t(FoundFsCode::Ext))
            continue;
        if (!IsSyntheticId(e.ownId, m_sb.inodesCount))
            m_inodeOfId.insert(e.ownId, e.size > 0 || e.hasTimes ? e.ownId : 0);
        else
            m_inodeOfId.insert(e.ownId, walked.value(e.ownId, 0));
    }
    return result;
}
