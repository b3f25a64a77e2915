// Saving and taking back an HFS+, HFSX or HFS scan (scan-information file).
//
// Header fields: 26 u8 classic HFS, 72/73/81/89 the geometry (73 first
// sector of the volume, 89 the end sector, 81 their difference), 1243 u64
// first sector of the catalog file, 1259 u32 allocation blocks, 1263 u32
// sector of allocation block 0 in the volume, 1267 scan mode, 1268 u32
// extents of the extents-overflow file, 1272 u16 sectors per allocation
// block, 1334/1338/1342/1346 list counts (the third list, the catalog node
// runs of a deep scan, is not kept: 0; the fourth holds the extents-overflow
// leaf nodes a deep scan found), 61 no folder records.
// Part: the extents of the extents-overflow file, then those of the catalog
// file, 20 bytes each (u32 start block, u32 block count, u32 0, 8-byte
// link, zero); then the found extents-overflow leaf nodes in their order,
// 32 bytes each (u64 first sector and u32 sector count, in sectors of the
// header's unit on the saved source, u32 back link, u32 forward link, u32
// chain order, 8-byte link, zero). Their records are read again from the
// source when the scan is taken back.
// Found files carry a 168-byte block: u32 catalog id, u32 hard-link inode,
// then the data and resource forks (u64 logical size, eight extents of u32
// start and u32 count each), the rest zero.
#include "recovery/fs/hfs/MacFileSys.h"

#include "recovery/app/GlobalApp.h"

#include <QIODevice>
#include <cstring>

using namespace savedscan;
using namespace hfs;

namespace {

constexpr size_t kExtentRecordBytes = 20;
constexpr size_t kListCounts[4] = {1334, 1338, 1342, 1346};
constexpr size_t kListRecordBytes[4] = {20, 20, 30, 32};
constexpr size_t kFileBlockBytes = 168;
constexpr size_t kLeafRecordBytes = 32;
// Found extents-overflow leaf nodes taken back at most.
constexpr size_t kMaxRestoredLeaves = 65536;

// Bytes per sector of a header's unit.
uint64_t UnitBytes(const uint8_t* h)
{
    const uint32_t unit = Get32(h, kSectorUnit);
    return uint64_t(unit == 0 ? 1 : unit) * 512;
}

void PutFork(uint8_t* p, const FoundFork& f)
{
    Put64(p, 0, f.logicalSize);
    for (int i = 0; i < 8; ++i) {
        Put32(p, 8 + 8 * size_t(i), f.extents[i].start);
        Put32(p, 12 + 8 * size_t(i), f.extents[i].count);
    }
}

FoundFork GetFork(const uint8_t* p)
{
    FoundFork f;
    f.logicalSize = Get64(p, 0);
    for (int i = 0; i < 8; ++i) {
        f.extents[i].start = Get32(p, 8 + 8 * size_t(i));
        f.extents[i].count = Get32(p, 12 + 8 * size_t(i));
    }
    return f;
}

bool WriteExtents(QIODevice& out, const std::vector<Extent>& extents)
{
    for (const Extent& e : extents) {
        uint8_t rec[kExtentRecordBytes] = {};
        Put32(rec, 0, e.start);
        Put32(rec, 4, e.count);
        if (out.write(reinterpret_cast<const char*>(rec), sizeof rec) != qint64(sizeof rec))
            return false;
    }
    return true;
}

} // namespace

void MacFileSys::FillScanInfoHeader(uint8_t* h, uint64_t baseSector, uint32_t unit) const
{
    const uint64_t bps = uint64_t(unit == 0 ? 1 : unit) * 512;
    const uint64_t first = baseSector + m_volumeStart / bps;
    const uint64_t end = first + m_volumeBytes / bps;
    Put8(h, 26, m_vol.classic ? 1 : 0);
    Put64(h, kVolumeStart, first);
    Put64(h, kSectorCount, end);
    Put64(h, kLastSector, end - first);
    const uint64_t catalogFirst = m_catalog.extents.empty() || m_vol.blockSize == 0
        ? 0
        : first + (m_vol.firstBlockByte + uint64_t(m_catalog.extents.front().start) * m_vol.blockSize) / bps;
    Put64(h, 1243, catalogFirst);
    Put32(h, 1259, m_vol.totalBlocks);
    Put32(h, 1263, uint32_t(m_vol.firstBlockByte / 512));
    Put32(h, 1268, uint32_t(m_extentsTree.extents.size()));
    Put16(h, 1272, uint16_t(std::min<uint32_t>(m_vol.blockSize / 512, 0xFFFF)));
    Put32(h, kListCounts[0], uint32_t(m_extentsTree.extents.size()));
    Put32(h, kListCounts[1], uint32_t(m_catalog.extents.size()));
    Put32(h, kListCounts[2], 0);
    uint32_t leaves = 0;
    for (const HfsExtentsLeafNode& n : m_extentsLeaves)
        leaves += SavedLeaf(n, bps) ? 1 : 0;
    Put32(h, kListCounts[3], leaves);
    Put32(h, kFolderRecords, 0);
}

bool MacFileSys::SavedLeaf(const HfsExtentsLeafNode& n, uint64_t bps) const
{
    // A node that does not begin and end on a sector of the unit cannot be
    // named in those sectors.
    const uint64_t at = m_volumeStart + n.firstSector * 512;
    return bps && at % bps == 0 && (uint64_t(n.sectorCount) * 512) % bps == 0;
}

bool MacFileSys::WriteScanInfoPart(QIODevice& out, const uint8_t* header) const
{
    if (!WriteExtents(out, m_extentsTree.extents) || !WriteExtents(out, m_catalog.extents))
        return false;
    // The found extents-overflow leaf nodes, in sectors of the header's unit
    // from the saved source's start (the volume's first sector at 73).
    const uint64_t bps = UnitBytes(header);
    const uint64_t volumeFirst = Get64(header, kVolumeStart);
    const uint64_t base = volumeFirst - m_volumeStart / bps;
    for (const HfsExtentsLeafNode& n : m_extentsLeaves) {
        if (!SavedLeaf(n, bps))
            continue;
        uint8_t rec[kLeafRecordBytes] = {};
        Put64(rec, 0, base + (m_volumeStart + n.firstSector * 512) / bps);
        Put32(rec, 8, uint32_t(uint64_t(n.sectorCount) * 512 / bps));
        Put32(rec, 12, n.backLink);
        Put32(rec, 16, n.forwardLink);
        Put32(rec, 20, n.order);
        if (out.write(reinterpret_cast<const char*>(rec), sizeof rec) != qint64(sizeof rec))
            return false;
    }
    return true;
}

bool MacFileSys::ScanInfoPartBytes(const uint8_t* h, const uint8_t* data, size_t size, size_t* bytes)
{
    PartReader r(data, size);
    for (int i = 0; i < 4; ++i)
        if (!r.Skip(Get32(h, kListCounts[i]), kListRecordBytes[i]))
            return false;
    if (!r.Skip(Get32(h, kFolderRecords), kNtfsFolderRecordBytes))
        return false;
    *bytes = size - r.Left();
    return true;
}

bool MacFileSys::ScanInfoFileBlock(uint32_t ownId, uint8_t* block) const
{
    std::memset(block, 0, kFileBlockBytes);
    const auto it = m_files.constFind(ownId);
    if (it == m_files.constEnd())
        return false;
    Put32(block, 0, it->catalogId);
    Put32(block, 4, it->linkInode);
    PutFork(block + 8, it->data);
    PutFork(block + 80, it->resource);
    return true;
}

RestoreResult MacFileSys::RestoreScanInfo(uint8_t* h, size_t len, const RestoreInput& in)
{
    if (!h || len < kRecordBytes)
        return RestoreResult::Failure(RestoreFailure::Refused, tr("The scan information is incomplete."));
    ClearScanData();
    gApp.nFoundEntries.store(0);
    gApp.nFoundFolders.store(0);
    gApp.nFoundFiles.store(0);
    gApp.nFoundBytes.store(0);
    const uint8_t mode = h[kScanMode];
    gApp.bQuickScanMode = mode == 1 ? 1 : 0;
    gApp.bDeepScanMode = mode == 2 ? 1 : 0;

    ScanSourceRules rules;
    rules.trContext = "MacFileSys";
    uint32_t unit = 1;
    RestoreResult result = ReopenSavedSource(h, in.env, rules, &unit);
    if (!result)
        return result;
    const uint32_t savedUnit = Get32(h, kSectorUnit) == 0 ? 1 : Get32(h, kSectorUnit);
    const uint64_t bps = uint64_t(savedUnit) * 512;
    const uint64_t first = Get64(h, kVolumeStart);
    const uint64_t end = Get64(h, kSectorCount);
    if (savedUnit > 8 || first >= (1ull << 48) || end >= (1ull << 48) || end <= first
        || !InitScanSource(result->source.get(), first * bps, (end - first) * bps)) {
        m_source = nullptr;
        return RestoreResult::Failure(RestoreFailure::Unreadable, QString());
    }
    // The header and the extents-overflow tree as they are on the volume;
    // the saved geometry when the header is gone (a deep scan's volume).
    if (!OpenVolume()) {
        m_vol = VolumeInfo();
        m_vol.classic = h[26] != 0;
        m_vol.blockSize = uint32_t(Get16(h, 1272)) * 512;
        m_vol.totalBlocks = Get32(h, 1259);
        m_vol.firstBlockByte = uint64_t(Get32(h, 1263)) * 512;
        const bool power = m_vol.blockSize && (m_vol.blockSize & (m_vol.blockSize - 1)) == 0;
        if (!power || m_vol.firstBlockByte >= m_volumeBytes) {
            m_source = nullptr;
            return RestoreResult::Failure(RestoreFailure::Refused,
                                          tr("The saved HFS volume geometry is not possible."));
        }
    }
    RestoreExtentsLeaves(h, in.part, in.partBytes);
    for (const SavedEntry& e : in.entries) {
        if (e.folder || !e.hfsInfo || e.fsCode != uint8_t(FoundFsCode::HfsPlus))
            continue;
        FoundFileForks f;
        f.catalogId = Get32(e.hfsInfo, 0);
        f.linkInode = Get32(e.hfsInfo, 4);
        f.data = GetFork(e.hfsInfo + 8);
        f.resource = GetFork(e.hfsInfo + 80);
        m_files.insert(e.ownId, f);
        // The file a hard link reads: the first listed of its catalog id,
        // the one whose own id is that id when it is there.
        if (!m_firstOwnIdOfCatalogId.contains(f.catalogId) || e.ownId == f.catalogId)
            m_firstOwnIdOfCatalogId.insert(f.catalogId, e.ownId);
    }
    m_opened = true;
    // The scanner keeps its source: it outlives any later load of another
    // kind, which leaves this scanner in place.
    m_ownedSource = std::move(result->source);
    return result;
}

void MacFileSys::RestoreExtentsLeaves(const uint8_t* h, const uint8_t* part, size_t bytes)
{
    m_extentsLeaves.clear();
    m_journalLeaves.clear();
    m_foundOverflow.clear();
    if (!part || m_vol.classic || m_vol.totalBlocks == 0)
        return;
    PartReader r(part, bytes);
    for (int i = 0; i < 3; ++i)
        if (!r.Skip(Get32(h, kListCounts[i]), kListRecordBytes[i]))
            return;
    const uint64_t bps = UnitBytes(h);
    const uint64_t volumeFirst = Get64(h, kVolumeStart);
    const uint32_t count = Get32(h, kListCounts[3]);
    std::vector<uint8_t> node;
    for (uint32_t i = 0; i < count && m_extentsLeaves.size() < kMaxRestoredLeaves; ++i) {
        const uint8_t* rec = r.Take(kLeafRecordBytes);
        if (!rec)
            return;
        // Each node is read again and must still be an extents leaf node
        // inside the volume; its records come from there.
        const uint64_t first = Get64(rec, 0);
        const uint64_t size = uint64_t(Get32(rec, 8)) * bps;
        if (first < volumeFirst || first - volumeFirst > (m_volumeBytes / bps) || !IsValidNodeSize(uint32_t(std::min<uint64_t>(size, 1u << 20))))
            continue;
        const uint64_t at = (first - volumeFirst) * bps;
        if (at + size > m_volumeBytes)
            continue;
        node.resize(size_t(size));
        HfsExtentsLeafNode found;
        if (!ReadVolumeBytes(at, node.data(), node.size())
            || !IsExtentsLeafNode(node.data(), node.size(), m_vol.totalBlocks, &found.backLink, &found.forwardLink, &found.records))
            continue;
        found.firstSector = at / 512;
        found.sectorCount = uint32_t(size / 512);
        found.order = Get32(rec, 20);
        m_extentsLeaves.push_back(std::move(found));
        ++m_stats.extentsNodes;
    }
    IndexFoundExtentsLeaves();
}
