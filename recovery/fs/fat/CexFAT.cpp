#include "recovery/fs/fat/CexFAT.h"

#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/fs/shared/TypeViewFiling.h"

#include <QThread>

#include <algorithm>
#include <cstring>
#include <unordered_set>

using namespace fatfs;

namespace {
constexpr size_t kMaxExFatBytes = 512u << 20;
constexpr uint64_t kMaxExFatDirectoryBytes = 64u << 20; // exFAT directories are at most 256 MiB; listing stops earlier
constexpr size_t kMaxBitmapBytes = 512u << 20;
} // namespace

CexFAT::CexFAT() : FatFamilyReader(FoundFsCode::ExFat, CarvingReader::ExFat)
{
    InitMembers();
}
CexFAT::~CexFAT() { ClearScanData(); }

void CexFAT::InitMembers()
{
    ResetScanState();
    m_geo = ExFatGeometry();
    m_geometryValid = false;
    m_usedBackup = false;
    m_fatRemains.reset();
    m_rootInfo = ExFatRootInfo();
    m_deletedFolders.clear();
    m_work.clear();
    m_listedRuns.clear();
    m_listedRunsSorted = true;
}

void CexFAT::ClearScanData()
{
    ClearSharedScanData();
    m_bitmap.clear();
    m_bitmap.shrink_to_fit();
    m_deletedFolders.clear();
    m_work.clear();
    m_listedRuns.clear();
    m_listedRuns.shrink_to_fit();
}

void CexFAT::SetPhase(int number, int code)
{
    StartPhase(number, bDeepScan ? 6 : 4, code);
    emit ResetProgress();
}

FatFamilyReader::ClusterLayout CexFAT::Layout() const
{
    ClusterLayout layout;
    layout.bytesPerSector = m_geo.bytesPerSector;
    layout.sectorsPerCluster = m_geo.sectorsPerCluster;
    layout.maxCluster = m_geo.MaxCluster();
    layout.placed = m_geometryValid;
    return layout;
}

bool CexFAT::OpenVolumeStructures()
{
    m_geometryValid = false;
    // A boot region is 12 sectors; the sector size is not known before the
    // boot sector is read, so read 12 of the largest size.
    std::vector<uint8_t> region(12 * 4096);
    for (int backup = 0; backup < 2; ++backup) {
        for (uint32_t bps : {512u, 1024u, 2048u, 4096u}) {
            if (backup == 0 && bps != 512)
                break; // the main region starts at 0 whatever the sector size
            const uint64_t at = backup ? uint64_t(12) * bps : 0;
            const uint64_t want = std::min<uint64_t>(region.size(), m_volumeBytes > at ? m_volumeBytes - at : 0);
            if (want < 512)
                continue;
            std::fill(region.begin(), region.end(), 0);
            if (!m_source->ReadExact(m_volumeStart + at, region.data(), size_t(want)))
                ++m_stats.readErrors;
            ExFatGeometry g;
            if (ParseExFatBootSector(region.data(), 512, &g) != ExFatBootVerdict::Plausible)
                continue;
            if (backup && g.bytesPerSector != bps)
                continue;
            if (!ExFatBootRegionValid(region.data(), region.size(), g.bytesPerSector)) {
                ++m_stats.skippedEntries; // a region whose checksum does not match
                continue;
            }
            // A volume that claims more than its container holds: only the
            // clusters inside the container are walked (and the FAT and
            // bitmap are sized by them).
            const uint64_t containerSectors = m_volumeBytes / g.bytesPerSector;
            if (g.clusterHeapOffset >= containerSectors)
                continue;
            const uint64_t fit = (containerSectors - g.clusterHeapOffset) / g.sectorsPerCluster;
            if (fit == 0)
                continue;
            if (fit < g.clusterCount)
                g.clusterCount = uint32_t(fit);
            if (g.rootCluster > g.MaxCluster())
                continue;
            m_geo = g;
            m_geometryValid = true;
            m_usedBackup = backup != 0;
            return true;
        }
    }
    return false;
}

bool CexFAT::LoadFat()
{
    pFatTable.clear();
    nFatCopyInUse = 2;
    emit ProcessInfo(tr("Loading FAT"));
    const uint64_t bytes = (uint64_t(m_geo.clusterCount) + 2) * 4;
    if (bytes > kMaxExFatBytes)
        return false;
    const uint32_t active = (m_geo.numberOfFats == 2 && (m_geo.volumeFlags & 1)) ? 1 : 0;
    const uint64_t first = uint64_t(m_geo.fatOffset) + uint64_t(active) * m_geo.fatLength;
    const uint32_t sectors = uint32_t((bytes + m_geo.bytesPerSector - 1) / m_geo.bytesPerSector);
    pFatTable.assign(size_t(sectors) * m_geo.bytesPerSector, 0);
    const uint32_t chunk = std::max<uint32_t>(1, 65536 / m_geo.bytesPerSector);
    for (uint32_t s = 0; s < sectors; s += chunk) {
        const uint32_t n = std::min(chunk, sectors - s);
        uint8_t* dst = pFatTable.data() + size_t(s) * m_geo.bytesPerSector;
        if (!ReadVolumeSectors(first + s, n, dst))
            for (uint32_t k = 0; k < n; ++k) // a sector that cannot be read stays zero (free)
                ReadVolumeSectors(first + s + k, 1, dst + size_t(k) * m_geo.bytesPerSector);
    }
    if (pFatTable.size() < 8 || pFatTable[0] != 0xF8 || pFatTable[1] != 0xFF || pFatTable[2] != 0xFF) {
        // Without the media signature the FAT is not trusted: files are then
        // read as contiguous runs.
        pFatTable.clear();
        return false;
    }
    nFatCopyInUse = uint8_t(active);
    return true;
}

bool CexFAT::NextInFat(uint32_t cluster, uint32_t* next) const
{
    const uint64_t off = uint64_t(cluster) * 4;
    if (off + 4 > pFatTable.size())
        return false;
    *next = platform::LoadLE32(pFatTable.data() + off);
    return true;
}

bool CexFAT::EndsChainCleanly(uint32_t value) const
{
    return value == 0xFFFFFFFFu;
}

bool CexFAT::ReadOwnEntry(const FoundEntry& entry, const DataConsumer& consume)
{
    uint64_t remainsSector = 0;
    if (FatRemainsSearch::FirstSectorOf(entry, &remainsSector)) {
        // A file of an older FAT volume: a contiguous run from its first
        // sector, in 64 KiB reads.
        const uint32_t bps = m_geo.bytesPerSector ? m_geo.bytesPerSector : 512;
        const uint64_t sectors = (uint64_t(entry.size) + bps - 1) / bps;
        if (remainsSector >= m_volumeBytes / bps || sectors > m_volumeBytes / bps - remainsSector)
            return false;
        const uint32_t chunk = std::max<uint32_t>(1, 65536 / bps);
        std::vector<char> buffer(size_t(chunk) * bps);
        int64_t remaining = entry.size;
        bool complete = true;
        for (uint64_t s = 0; s < sectors; s += chunk) {
            const uint32_t n = uint32_t(std::min<uint64_t>(chunk, sectors - s));
            const size_t take = size_t(std::min<int64_t>(remaining, int64_t(n) * bps));
            if (!ReadVolumeSectors(remainsSector + s, n, buffer.data())) {
                // Sector by sector: only the sectors that cannot be read stay zero.
                for (uint32_t k = 0; k < n; ++k)
                    if (!ReadVolumeSectors(remainsSector + s + k, 1, buffer.data() + size_t(k) * bps)) {
                        std::memset(buffer.data() + size_t(k) * bps, 0, bps);
                        if (size_t(k) * bps < take)
                            complete = false;
                    }
            }
            if (!consume(buffer.data(), take))
                return false;
            remaining -= int64_t(take);
        }
        return complete;
    }
    const bool contiguous = entry.IsDeleted() || !(entry.flags & kFoundCompressed) || !HasUsableFat();
    const std::vector<uint32_t> clusters = contiguous ? GetContiguousClusterList(uint32_t(entry.location), entry.size)
                                                      : GetClusterChain(uint32_t(entry.location), true, entry.size);
    const uint64_t clusterBytes = m_geo.ClusterBytes();
    if (clusterBytes == 0 || clusterBytes > (64u << 20))
        return false;
    // Sectors past the file's end that cannot be read do not count.
    return FeedClusters(clusters, entry.size, consume, false);
}

bool CexFAT::HashByPlacement(const FoundFileRecord& rec, FileHash& hash, bool* fed)
{
    if ((rec.bFlags & ::kFoundBySignature) && rec.dwVideoPieceKey != 0 && m_source && m_geometryValid
        && rec.bFileSystemCode == uint8_t(::FoundFsCode::ExFat) && rec.qwFirstUnit >= 2
        && rec.qwFirstUnit <= m_geo.MaxCluster()) {
        *fed = HashJoinedMovie(rec, hash);
        return true;
    }
    return HashCameraMovie(rec, hash, fed);
}

void CexFAT::LoadBitmap()
{
    m_bitmap.clear();
    const uint64_t needed = (uint64_t(m_geo.clusterCount) + 7) / 8;
    if (m_rootInfo.bitmapCluster < 2 || m_rootInfo.bitmapLength < needed || needed > kMaxBitmapBytes)
        return;
    const uint64_t clusterBytes = m_geo.ClusterBytes();
    const std::vector<uint32_t> clusters = HasUsableFat() ? GetClusterChain(m_rootInfo.bitmapCluster, true, int64_t(needed))
                                                          : GetContiguousClusterList(m_rootInfo.bitmapCluster, int64_t(needed));
    std::vector<uint8_t> one(static_cast<size_t>(clusterBytes));
    for (uint32_t c : clusters) {
        // An unreadable bitmap cluster counts its clusters as free (they
        // are then examined by the deep scan), never as the previous one.
        if (!ReadCluster(c, 0, one.data(), m_geo.sectorsPerCluster))
            std::fill(one.begin(), one.end(), 0);
        m_bitmap.insert(m_bitmap.end(), one.begin(), one.end());
    }
    if (m_bitmap.size() < needed)
        m_bitmap.clear();
    else
        m_bitmap.resize(size_t(needed));
}

bool CexFAT::IsClusterFree(uint32_t cluster) const
{
    if (m_bitmap.empty() || cluster < 2)
        return true;
    const uint64_t bit = uint64_t(cluster) - 2;
    if (bit / 8 >= m_bitmap.size())
        return true;
    return !(m_bitmap[size_t(bit / 8)] & (1u << (bit % 8)));
}

std::vector<uint8_t> CexFAT::ReadDirectory(const DirWork& dir)
{
    std::vector<uint8_t> buf;
    const uint64_t clusterBytes = m_geo.ClusterBytes();
    if (clusterBytes == 0 || clusterBytes > kMaxExFatDirectoryBytes)
        return buf;
    // Damaged directories may claim lengths that overlap one another; the
    // bytes read for directories in one scan are bounded by a budget of a
    // few times the volume, so such a volume cannot keep the scan busy.
    if (m_dirBudget < clusterBytes) {
        ++m_stats.skippedEntries;
        return buf;
    }
    const uint64_t length = std::min<uint64_t>({std::max<uint64_t>(dir.length, clusterBytes), kMaxExFatDirectoryBytes, m_dirBudget});
    std::vector<uint32_t> clusters = (dir.contiguous || !HasUsableFat())
                                         ? GetContiguousClusterList(dir.cluster, int64_t(length))
                                         : GetClusterChain(dir.cluster, true, int64_t(length));
    std::vector<uint8_t> one(static_cast<size_t>(clusterBytes));
    for (uint32_t c : clusters) {
        if (!ReadCluster(c, 0, one.data(), m_geo.sectorsPerCluster))
            break; // an unreadable cluster ends the directory
        buf.insert(buf.end(), one.begin(), one.end());
        m_dirBudget -= std::min<uint64_t>(m_dirBudget, clusterBytes);
    }
    return buf;
}

void CexFAT::ListItems(const std::vector<ExFatDirItem>& items, uint32_t parentId, bool parentDeleted)
{
    for (const ExFatDirItem& item : items) {
        const bool deleted = item.deleted || parentDeleted;
        FoundEntry e;
        e.parentId = parentId;
        e.name = item.name;
        e.size = item.IsFolder() ? 0 : int64_t(item.validLength);
        e.location = item.firstCluster;
        e.attribute = uint8_t(item.attributes);
        e.times[1] = item.modified;
        e.times[3] = item.created;
        e.flags = uint8_t((deleted ? kFoundDeleted : 0) | (item.NoFatChain() ? 0 : kFoundCompressed));
        e.fsCode = FoundFsCode::ExFat;
        if (!item.IsFolder()) {
            if (e.size <= 0)
                continue; // an empty file is not filed
            e.ownId = nNextOwnId++;
            m_tree.AddFile(e);
            // Its clusters are not carved again: a deleted file (or one
            // without a chain) takes a run from its first cluster; a live
            // file's chain is in the bitmap unless there is none.
            if (deleted || item.NoFatChain() || !HasUsableFat()) {
                MarkListedClusters(item.firstCluster, e.size);
            } else if (m_bitmap.empty()) {
                for (uint32_t c : GetClusterChain(item.firstCluster, true, e.size))
                    MarkListedClusters(c, 1);
            }
            continue;
        }
        const uint32_t cluster = item.firstCluster;
        if (cluster < 2) {
            ++m_stats.skippedEntries;
            continue;
        }
        if (!m_folderNames.contains(cluster))
            m_folderNames.insert(cluster, e);
        const DirWork work{0, cluster, item.dataLength, item.NoFatChain() || deleted, deleted};
        FileListedFolder(e, cluster, deleted, work, m_deletedFolders, m_work);
    }
}

void CexFAT::MarkListedClusters(uint32_t first, int64_t size)
{
    const uint64_t clusterBytes = m_geo.ClusterBytes();
    if (first < 2 || first > m_geo.MaxCluster() || size <= 0 || clusterBytes == 0)
        return;
    const uint64_t count = (uint64_t(size) + clusterBytes - 1) / clusterBytes;
    const uint32_t last = uint32_t(std::min<uint64_t>(uint64_t(first) + count - 1, m_geo.MaxCluster()));
    // Runs stay sorted and disjoint while they come in cluster order (a
    // run that touches or overlaps the last one joins it); otherwise the
    // carving sorts and joins them before it looks them up.
    if (!m_listedRuns.empty() && first >= m_listedRuns.back().first
        && uint64_t(first) <= uint64_t(m_listedRuns.back().second) + 1) {
        m_listedRuns.back().second = std::max(m_listedRuns.back().second, last);
        return;
    }
    if (!m_listedRuns.empty() && first < m_listedRuns.back().first)
        m_listedRunsSorted = false;
    m_listedRuns.emplace_back(first, last);
}

bool CexFAT::IsListedCluster(uint32_t cluster) const
{
    if (m_listedRuns.empty())
        return false;
    // Sorted by first cluster (CarveUnusedClusters sorts and merges them):
    // the run that begins at or before the cluster is the only candidate.
    auto it = std::upper_bound(m_listedRuns.begin(), m_listedRuns.end(), cluster,
                               [](uint32_t c, const std::pair<uint32_t, uint32_t>& r) { return c < r.first; });
    if (it == m_listedRuns.begin())
        return false;
    --it;
    return cluster <= it->second;
}

void CexFAT::RunWorkStack()
{
    DrainWorkStack(m_work, [this](const DirWork& dir) {
        const std::vector<uint8_t> buf = ReadDirectory(dir);
        ExFatDirOptions opt;
        opt.maxCluster = m_geo.MaxCluster();
        ExFatDirStats st;
        const auto items = ParseExFatDirectory(buf.data(), buf.size(), opt, &st);
        m_stats.skippedEntries += st.skipped;
        m_stats.badChecksums += st.badChecksums;
        ListItems(items, dir.ownId, dir.deleted);
    });
}

std::vector<ExFatDirItem> CexFAT::ReadRootItems()
{
    uint32_t root = m_geo.rootCluster;
    if (root < 2 || root > m_geo.MaxCluster())
        root = 4;
    hashFolderByCluster.insert(root, kScanRootId);
    const DirWork rootWork{kScanRootId, root, kMaxExFatDirectoryBytes, false, false};
    std::vector<uint8_t> buf;
    if (HasUsableFat()) {
        buf = ReadDirectory(rootWork);
    } else {
        // Without a FAT the root's length is unknown: its first cluster.
        DirWork one = rootWork;
        one.length = m_geo.ClusterBytes();
        one.contiguous = true;
        buf = ReadDirectory(one);
    }
    ExFatDirOptions opt;
    opt.maxCluster = m_geo.MaxCluster();
    ExFatDirStats st;
    auto items = ParseExFatDirectory(buf.data(), buf.size(), opt, &st, &m_rootInfo);
    m_stats.skippedEntries += st.skipped;
    m_stats.badChecksums += st.badChecksums;
    LoadBitmap();
    return items;
}

FoundFileFilingSetup CexFAT::FileFilingSetup()
{
    FoundFileFilingSetup s = FamilyFilingSetup();
    s.volumeBytes = [this] { return m_volumeBytes; };
    s.removable = m_drive.removableSource;
    s.photoOffset = [this](const FoundEntry& e, uint64_t* offset) {
        const uint32_t bps = m_geo.bytesPerSector ? m_geo.bytesPerSector : 512;
        uint64_t sector = 0;
        if (FatRemainsSearch::FirstSectorOf(e, &sector)) {
            // A file of an older FAT volume: its first cluster in that volume.
            *offset = sector * bps;
            return true;
        }
        // The reader's own deleted files, from the first sector of their
        // first cluster.
        if (e.fsCode != FoundFsCode::ExFat || !e.IsDeleted() || !m_geometryValid || e.location < 2
            || e.location > m_geo.MaxCluster())
            return false;
        *offset = ClusterToSector(uint32_t(e.location)) * bps;
        return true;
    };
    return s;
}

size_t CexFAT::RunSpecificFolder(const QString& path, FoundSink& sink)
{
    InitMembers();
    bDeepScan = 0;
    if (!m_source || !OpenVolumeStructures())
        return 0;
    const QString inVolume = ChosenFolderInVolume(path, m_drive.path, m_drive.volumeStart, m_mountTable);
    const QStringList parts = QString(inVolume).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 256)
        return 0;
    LoadFat();
    std::vector<ExFatDirItem> items = ReadRootItems();
    ExFatDirItem chosen;
    std::vector<ExFatDirItem> ancestors;
    for (int i = 0; i < parts.size(); ++i) {
        if (parts[i] == QLatin1String(".") || parts[i] == QLatin1String(".."))
            return 0; // a chosen folder is named downwards only
        bool found = false;
        for (const ExFatDirItem& item : items) {
            if (!item.deleted && item.IsFolder() && item.firstCluster >= 2 && item.firstCluster <= m_geo.MaxCluster()
                && item.name.compare(parts[i], Qt::CaseInsensitive) == 0) {
                chosen = item;
                found = true;
                break;
            }
        }
        if (!found)
            return 0;
        if (i + 1 < parts.size()) {
            ancestors.push_back(chosen);
            const std::vector<uint8_t> buf = ReadDirectory(DirWork{0, chosen.firstCluster, chosen.dataLength, chosen.NoFatChain(), false});
            ExFatDirOptions opt;
            opt.maxCluster = m_geo.MaxCluster();
            ExFatDirStats st;
            items = ParseExFatDirectory(buf.data(), buf.size(), opt, &st);
        }
    }
    // The folders of the path are filed from the root down, each with only
    // the next one in it; the chosen folder is listed whole below them.
    uint32_t parent = kScanRootId;
    for (const ExFatDirItem& a : ancestors) {
        FoundEntry folder;
        folder.ownId = nNextOwnId++;
        folder.parentId = parent;
        folder.name = a.name;
        folder.attribute = uint8_t(a.attributes) | 0x10;
        folder.location = a.firstCluster;
        folder.times[1] = a.modified;
        folder.times[3] = a.created;
        folder.fsCode = FoundFsCode::ExFat;
        hashFolderByCluster.insert(a.firstCluster, folder.ownId);
        m_tree.AddFolder(folder);
        parent = folder.ownId;
    }
    ListItems({ chosen }, parent, false);
    RunWorkStack();
    AddDeletedFiles();
    return RunFinalPhase(sink);
}

void CexFAT::ListVolume()
{
    ListItems(ReadRootItems(), kScanRootId, false);
    RunWorkStack();
    AddDeletedFiles();
}

void CexFAT::AddDeletedFiles()
{
    FileDeletedFolders(FolderFiling<DirWork>{m_deletedFolders, hashFolderByCluster, hashDeletedFolderByCluster,
                                             m_folderNames, m_tree, m_work},
                       [this] { RunWorkStack(); });
}

void CexFAT::ScanUnusedClusters()
{
    emit ProcessInfo(tr("Searching lost folders..."));
    const uint64_t clusterBytes = m_geo.ClusterBytes();
    const uint32_t maxCluster = m_geo.MaxCluster();
    // Only the first 608 bytes of a cluster are needed to see an entry set
    // (19 entries); read runs of small clusters at once.
    const uint32_t perRead = uint32_t(std::max<uint64_t>(1, (1u << 20) / clusterBytes));
    const bool firstSectorsOnly = clusterBytes > (1u << 20);
    const uint32_t headSectors = uint32_t(std::min<uint64_t>(m_geo.sectorsPerCluster, (608 + m_geo.bytesPerSector - 1) / m_geo.bytesPerSector));
    std::vector<uint8_t> block(firstSectorsOnly ? size_t(headSectors) * m_geo.bytesPerSector : size_t(perRead * clusterBytes));
    std::vector<uint32_t> candidates;
    const uint32_t bps = m_geo.bytesPerSector;
    m_fatRemains.reset(new FatRemainsSearch(m_source, m_volumeStart, bps, m_volumeBytes / bps));
    emit SetMaxProgressValue(maxCluster);
    for (uint64_t c = 2; c <= maxCluster; c += firstSectorsOnly ? 1 : perRead) {
        if (StopRequested())
            break;
        const uint32_t n = firstSectorsOnly ? 1 : uint32_t(std::min<uint64_t>(perRead, maxCluster + 1 - c));
        // Skip runs that are wholly in use.
        bool anyFree = false;
        for (uint32_t k = 0; k < n && !anyFree; ++k)
            anyFree = IsClusterFree(uint32_t(c + k));
        if (!anyFree)
            continue;
        if (!ReadPassBlock(c, firstSectorsOnly ? headSectors : uint32_t(n * m_geo.sectorsPerCluster), block))
            break;
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t cluster = uint32_t(c + k);
            if (!IsClusterFree(cluster) || hashFolderByCluster.contains(cluster))
                continue;
            const size_t at = firstSectorsOnly ? 0 : size_t(k) * clusterBytes;
            const size_t avail = firstSectorsOnly ? block.size() : size_t(clusterBytes);
            if (LooksLikeExFatDirectory(block.data() + at, avail)) {
                candidates.push_back(cluster);
                continue;
            }
            // MFT records of an older NTFS volume, and directory clusters
            // of an older FAT volume, may begin at any sector of a free
            // cluster.
            const uint64_t first = ClusterToSector(cluster);
            for (size_t off = 0; off + bps <= avail;) {
                const uint8_t* p = block.data() + at + off;
                if (IsNtfsRecordStart(p, avail - off)) {
                    const size_t perSector = bps >= 2048 ? bps / 1024 : 1;
                    for (size_t r = 0; r < perSector && off + (r + 1) * 1024 <= avail; ++r)
                        if (m_ntfsRecordOffsets.size() < kMaxNtfsRemainsRecords && IsNtfsRecordStart(p + r * 1024, avail - off - r * 1024))
                            m_ntfsRecordOffsets.push_back(first * bps + off + r * 1024);
                    off += std::max<size_t>(1024, bps);
                    continue;
                }
                m_fatRemains->NoteSector(first + off / bps, p, bps);
                off += bps;
            }
        }
        emit SetProgressValue(static_cast<unsigned long>(c));
    }
    ListCandidateFolders(candidates, [&](uint32_t cluster, uint32_t id) {
        m_work.push_back(DirWork{id, cluster, clusterBytes, true, true});
        RunWorkStack();
    });
}

void CexFAT::CarveUnusedClusters()
{
    // Nothing is carved after a stop or a low-memory stop (the final phase
    // has already recorded it), nor without the file-type database.
    if (!gApp.pFileTypeList || !FoundListHead() || !m_geometryValid || gApp.bScanAborted.load()
        || gApp.bStoppedForLowMemory.load() || gApp.bStopScan.load())
        return;
    if (!m_listedRunsSorted) {
        std::sort(m_listedRuns.begin(), m_listedRuns.end());
        std::vector<std::pair<uint32_t, uint32_t>> merged;
        for (const auto& r : m_listedRuns) {
            if (!merged.empty() && r.first <= merged.back().second + uint64_t(1))
                merged.back().second = std::max(merged.back().second, r.second);
            else
                merged.push_back(r);
        }
        m_listedRuns = std::move(merged);
        m_listedRunsSorted = true;
    }
    const bool removable = m_drive.removableSource;
    if (removable)
        FreeAllVideoPieces();
    emit ProcessInfo(tr("Searching files by their signatures..."));
    VolumeCarving carving(m_source, m_volumeStart, m_volumeBytes, CarvingReader::ExFat, removable);
    RawFileSys& rawFs = carving.rawFs;
    SignatureCarver& carver = carving.carver;
    RawDataFiler filer(::FoundFsCode::ExFat, kScanRootId, &nNextOwnId);
    const uint32_t maxCluster = m_geo.MaxCluster();
    std::vector<uint8_t> sector(m_geo.bytesPerSector);
    uint64_t next = 2;
    for (uint64_t c = 2; c <= maxCluster; ++c) {
        if ((c & 255) == 0 && StopRequested())
            break;
        const uint32_t cluster = uint32_t(c);
        if (c < next || !IsClusterFree(cluster) || hashFolderByCluster.contains(cluster) || IsListedCluster(cluster))
            continue;
        if (ReadCluster(cluster, 0, sector.data(), 1))
            CarveClusterSector(carver, filer, sector.data(), cluster, &next);
    }
    m_carvedFiles = filer.nCarvedFiles;
    if (removable)
        JoinRecordedVideoPieces(rawFs, 0); // the join runs even after a stop
}

size_t CexFAT::SearchFatFolders(FoundSink& sink)
{
    if (!m_fatRemains || m_fatRemains->Candidates().empty() || gApp.bStopScan.load() || gApp.bScanAborted.load()
        || gApp.bStoppedForLowMemory.load())
        return 0;
    m_fatRemains->GuessFatClusterSize();
    emit ProcessInfo(tr("Searching FAT files and folders"));
    FatRemainsSearch::Options opt;
    opt.rootId = kScanRootId;
    opt.fatFoldersId = kFatFoldersId;
    opt.stop = [this] { return StopRequested(); };
    opt.progress = [this](uint32_t done, uint32_t total) {
        if (done == 0)
            emit SetMaxProgressValue(total);
        emit SetProgressValue(done);
    };
    return m_fatRemains->SearchWantedFatFolders(sink, &nNextOwnId, opt, ScanCategoryFilterOn(), FoundFsCode::ExFat);
}

size_t CexFAT::RunFinalPhase(FoundSink& sink)
{
    NoteStopAsAborted();
    emit ProcessInfo(tr("Finalizing data list..."));
    for (auto it = m_candidateFolders.constBegin(); it != m_candidateFolders.constEnd(); ++it) {
        FoundEntry folder;
        auto named = m_folderNames.constFind(it.value());
        if (named != m_folderNames.constEnd()) {
            folder = *named;
        } else {
            folder.name = QStringLiteral("Folder %1").arg(it.value());
            folder.attribute = 0x10;
            folder.location = it.value();
            folder.parentId = kLostFoldersId;
            folder.fsCode = FoundFsCode::ExFat;
        }
        folder.flags |= kFoundDeleted;
        folder.ownId = it.key();
        m_tree.AddFolder(folder);
    }
    return EmitFoundTree(sink);
}

size_t CexFAT::RunQuickScan(FoundSink& sink)
{
    bDeepScan = 0;
    if (!m_source || !OpenVolumeStructures()) {
        if (!StopRequested()) {
            AnnounceSwitchToDeepScan();
            return RunDeepScan(sink);
        }
        return 0;
    }
    SetPhase(1, 6);
    SetPhase(2, 1);
    LoadFat();
    SetPhase(3, 5);
    SetPhase(4, 2);
    // A volume from the lost-partition search (kinds 3 and 19) is not
    // listed from its root: with nothing filed the deep scan follows.
    if (m_drive.kind != uint8_t(DriveNodeKind::LostVolume3) && m_drive.kind != uint8_t(DriveNodeKind::LostVolume19))
        ListVolume();
    const size_t filed = RunFinalPhase(sink);
    return SwitchesToDeepScan(filed) ? RunDeepScan(sink) : filed;
}

void CexFAT::UseFallbackGeometry()
{
    // One 512-byte sector per cluster from the volume's first sector (the
    // geometry's defaults, with no root cluster), no FAT and no bitmap:
    // every sector is a free cluster for the cluster passes, and nothing is
    // listed from a root.
    ExFatGeometry g;
    g.fatLength = 1;
    const uint64_t sectors = m_volumeBytes / 512;
    g.clusterCount = uint32_t(std::min<uint64_t>(sectors, 0xFFFFFFF0u));
    g.volumeLength = sectors;
    m_geo = g;
    m_geometryValid = g.clusterCount > 0;
    m_usedBackup = false;
    TakeFallbackGeometry();
    m_bitmap.clear();
}

size_t CexFAT::RunDeepScan(FoundSink& sink)
{
    InitMembers();
    bDeepScan = 1;
    gApp.nDeepScanRunning.store(1);
    if (!m_source)
        return RunFinalPhase(sink);
    emit ProcessInfo(QString());
    const bool boot = OpenVolumeStructures();
    if (!boot)
        UseFallbackGeometry();
    SetPhase(1, 1);
    SetPhase(2, 3);
    if (boot)
        LoadFat();
    SetPhase(3, 4);
    emit ProcessInfo(tr("Listing files and folders..."));
    if (boot)
        ListVolume();
    SetPhase(3, 4);
    ScanUnusedClusters();
    SetPhase(4, 6);
    if (gApp.bStoppedForLowMemory.load()) {
        // Nothing more is built while memory is short: what was found is filed.
        m_fatRemains.reset();
        return RunFinalPhase(sink);
    }
    SetPhase(5, 5);
    AddDeletedFiles();
    SetPhase(6, 2);
    size_t filed = RunFinalPhase(sink);
    filed += SearchFatFolders(sink);
    filed += FileNtfsRemains(sink, gApp.bScanAborted.load() || gApp.bStoppedForLowMemory.load());
    CarveUnusedClusters();
    return filed + m_carvedFiles;
}

// ---- Where a found file's data begin ---------------------------------------

bool CexFAT::FoundDataStart(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock)
{
    if (!m_source || !m_geometryValid || !source || !firstBlock || m_geo.bytesPerSector < 512)
        return false;
    // Blocks are volume-relative sectors here (the reader starts at the
    // volume).
    uint64_t block = 0;
    if (rec.bFileSystemCode == uint8_t(::FoundFsCode::Fat) && rec.bForeignSectorsPerCluster != 0) {
        block = CameraMovieBlockOfForeignRecord(rec, 0);
    } else if (rec.bFileSystemCode == uint8_t(::FoundFsCode::ExFat) && rec.qwFirstUnit >= 2
               && rec.qwFirstUnit <= m_geo.MaxCluster()) {
        block = CameraMovieBlockOfClusterSector(rec, ClusterToSector(uint32_t(rec.qwFirstUnit)), 0);
    } else {
        return false;
    }
    LendVolumeBlocks(source, m_geo.bytesPerSector / 512);
    *firstBlock = block;
    return true;
}

#include "moc_CexFAT.cpp"
