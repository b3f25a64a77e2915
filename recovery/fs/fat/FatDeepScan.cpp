// The FAT reader's deep scan: the geometry derived from the directory
// clusters found on the volume (when the boot sector cannot be trusted), the
// degenerate geometry when none is found, and the passes over the clusters
// (lost and broken directory clusters, MFT records of an older NTFS volume,
// carving of the free clusters).
#include "recovery/fs/fat/CDosPartition.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/foundlist/FoundList.h"

#include <algorithm>
#include <cstring>

using namespace fatfs;

namespace {
constexpr size_t kMaxPairRecords = 50; // directory clusters that settle the geometry
} // namespace

// ---- Deep scan: geometry from directory remains ----------------------------

uint32_t CDosPartition::EstimateSectorsPerCluster(std::vector<DirectoryPairRecord>& records)
{
    const size_t n = records.size();
    uint32_t overall[8] = {};
    std::vector<std::vector<uint8_t>> ratio(n, std::vector<uint8_t>(n, 0xFF));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const auto& a = records[i];
            const auto& b = records[j];
            uint32_t dc, ds;
            if (b.cluster > a.cluster && b.sector > a.sector) {
                dc = b.cluster - a.cluster;
                ds = b.sector - a.sector;
            } else if (a.cluster > b.cluster && a.sector > b.sector) {
                dc = a.cluster - b.cluster;
                ds = a.sector - b.sector;
            } else {
                continue;
            }
            if (ds % dc != 0)
                continue;
            const uint32_t r = ds / dc;
            for (uint8_t k = 0; k < 8; ++k)
                if (r == (1u << k)) {
                    ratio[i][j] = ratio[j][i] = k;
                    ++overall[k];
                }
        }
    auto fullest = [](const uint32_t* hist) {
        int best = -1;
        for (int k = 0; k < 8; ++k)
            if (hist[k] && (best < 0 || hist[k] > hist[best]))
                best = k;
        return best < 0 ? 0u : (1u << best);
    };
    for (size_t i = 0; i < n; ++i) {
        uint32_t hist[8] = {};
        for (size_t j = 0; j < n; ++j)
            if (ratio[i][j] != 0xFF)
                ++hist[ratio[i][j]];
        records[i].estimate = fullest(hist);
    }
    return fullest(overall);
}

bool CDosPartition::VoteDataStart(std::vector<DirectoryPairRecord>& records, uint32_t unit, uint64_t* dataStart, uint32_t* sectorsPerCluster)
{
    if (records.size() < 2)
        return false;
    const uint32_t overall = EstimateSectorsPerCluster(records);
    if (overall == 0)
        return false;
    struct Vote { uint64_t start; uint32_t votes; uint32_t spc; };
    std::vector<Vote> votes;
    for (const auto& r : records) {
        if (r.estimate == 0 || r.cluster < 2)
            continue;
        const uint64_t offset = uint64_t(r.cluster - 2) * r.estimate;
        if (offset >= r.sector)
            continue;
        const uint64_t start = r.sector - offset;
        auto it = std::find_if(votes.begin(), votes.end(), [&](const Vote& v) { return v.start == start && v.spc == r.estimate; });
        if (it != votes.end())
            ++it->votes;
        else
            votes.push_back(Vote{start, 1, r.estimate});
    }
    Q_UNUSED(unit);
    if (votes.empty())
        return false;
    std::stable_sort(votes.begin(), votes.end(), [](const Vote& a, const Vote& b) {
        return a.votes != b.votes ? a.votes > b.votes : a.spc > b.spc;
    });
    *dataStart = votes.front().start;
    *sectorsPerCluster = votes.front().spc;
    return true;
}

bool CDosPartition::SearchCriticalInfo()
{
    emit ProcessInfo(tr("Searching critical information..."));
    std::vector<DirectoryPairRecord> records;
    const uint64_t total = m_volumeBytes / 512;
    const uint32_t blockSectors = 2048; // 1 MiB
    std::vector<uint8_t> block(size_t(blockSectors) * 512);
    emit SetMaxProgressValue(100);
    unsigned lastPercent = 0;
    for (uint64_t s = 0; s < total; s += blockSectors) {
        if (StopRequested())
            break;
        // On a large volume, give up when the first 100 GiB hold no
        // directory cluster.
        if (records.empty() && total / 0x200000 > 250 && s > 0xC800000)
            break;
        const uint32_t n = uint32_t(std::min<uint64_t>(blockSectors, total - s));
        if (!m_source->ReadExact(m_volumeStart + s * 512, block.data(), size_t(n) * 512))
            ++m_stats.readErrors; // zeroed: nothing stale is searched again
        for (uint32_t k = 0; k < n; ++k) {
            const uint8_t* sec = block.data() + size_t(k) * 512;
            if (!IsDotPairSector(sec, 512))
                continue;
            const uint32_t cluster = DotEntryCluster(sec);
            if (cluster < 2 || s + k > 0xFFFFFFFFull)
                continue;
            if (std::any_of(records.begin(), records.end(), [&](const DirectoryPairRecord& r) { return r.cluster == cluster; }))
                continue;
            records.push_back(DirectoryPairRecord{uint32_t(s + k), cluster, 0});
        }
        if (records.size() >= kMaxPairRecords || (s >= total / 4 && records.size() >= 8))
            break;
        const unsigned percent = unsigned(s * 100 / total);
        if (percent > lastPercent) {
            lastPercent = percent;
            emit SetProgressValue(percent);
        }
    }
    return DeriveGeometry(records);
}

bool CDosPartition::FindRootRegionFat16(uint64_t* start, uint32_t* sectors)
{
    // The root region ends where the data area begins. Its start is the first
    // sector, within 64 sectors before the data area, from which every entry
    // up to the data area is an empty slot or a plausible entry, and whose
    // first entry is used.
    const uint64_t D = m_geo.dataStart;
    const uint32_t window = uint32_t(std::min<uint64_t>(64, D));
    if (window == 0)
        return false;
    std::vector<uint8_t> buf(size_t(window) * 512);
    ReadVolumeSectors(D - window, window, buf.data());
    const uint64_t maxFile = m_volumeBytes;
    int64_t best = -1;
    for (int64_t k = int64_t(window) - 1; k >= 0; --k) {
        const uint8_t* sec = buf.data() + size_t(k) * 512;
        bool ok = true;
        for (int off = 0; off < 512 && ok; off += 32) {
            const uint8_t* e = sec + off;
            if (e[0] == 0) {
                ok = std::all_of(e, e + 32, [](uint8_t b) { return b == 0; });
                continue;
            }
            if (e[0] == 0xE5)
                continue;
            ok = FatEntryPlausibility(e, 0x0FFFFFFF, maxFile) != 0;
        }
        if (!ok)
            break;
        const bool used = sec[0] != 0;
        if (used)
            best = k;
    }
    if (best < 0)
        return false;
    *start = D - window + uint64_t(best);
    *sectors = uint32_t(D - *start);
    return true;
}

bool CDosPartition::DeriveGeometry(std::vector<DirectoryPairRecord>& records)
{
    uint64_t D = 0;
    uint32_t spc = 0;
    if (!VoteDataStart(records, 1, &D, &spc))
        return false;
    FatGeometry g;
    g.bytesPerSector = 512;
    g.sectorsPerCluster = spc;
    g.dataStart = D;
    g.totalSectors = m_volumeBytes / 512;
    if (D >= g.totalSectors)
        return false;
    g.clusterCount = uint32_t(std::min<uint64_t>((g.totalSectors - D) / spc, 0x0FFFFFF5));
    g.kind = g.clusterCount < 4085 ? FatKind::Fat12 : g.clusterCount < 65525 ? FatKind::Fat16 : FatKind::Fat32;
    m_geo = g;
    // Where are the FATs? The first sector after the boot sector that begins
    // with a media signature is the first copy.
    uint8_t sec[512];
    int64_t firstFat = -1;
    const uint64_t limit = std::min<uint64_t>(D, 16384);
    for (uint64_t s = 1; s < limit && firstFat < 0; ++s)
        if (ReadVolumeSectors(s, 1, sec) && FatHasMediaSignature(sec, 3))
            firstFat = int64_t(s);
    uint64_t rootStart = D;
    uint32_t rootSectors = 0;
    if (g.kind != FatKind::Fat32 && FindRootRegionFat16(&rootStart, &rootSectors)) {
        m_geo.rootDirSectors = rootSectors;
        m_geo.rootEntries = rootSectors * 16;
    }
    if (firstFat > 0 && uint64_t(firstFat) < rootStart) {
        m_geo.reservedSectors = uint32_t(firstFat);
        const uint64_t fatArea = rootStart - uint64_t(firstFat);
        m_geo.numberOfFats = 2;
        m_geo.fatSectors = uint32_t(fatArea / 2);
        if (fatArea % 2 || !ReadVolumeSectors(firstFat + m_geo.fatSectors, 1, sec) || !FatHasMediaSignature(sec, 3)) {
            m_geo.numberOfFats = 1;
            m_geo.fatSectors = uint32_t(fatArea);
        }
        LoadFat();
    } else {
        m_geo.reservedSectors = 0;
        m_geo.fatSectors = 0;
        nFatCopyInUse = 2;
    }
    return true;
}

void CDosPartition::ScanDirectoryClusters(bool unusedOnly)
{
    emit ProcessInfo(tr("Searching lost folders..."));
    const uint64_t clusterBytes = m_geo.ClusterBytes();
    const uint32_t maxCluster = m_geo.MaxCluster();
    if (clusterBytes == 0 || maxCluster < 2)
        return;
    // Read whole runs of clusters at once when they are small; for clusters
    // over 1 MiB only the first sector of each is needed.
    const uint32_t perRead = uint32_t(std::max<uint64_t>(1, (1u << 20) / clusterBytes));
    const bool firstSectorOnly = clusterBytes > (1u << 20);
    std::vector<uint8_t> block(firstSectorOnly ? m_geo.bytesPerSector : size_t(perRead * clusterBytes));
    std::vector<uint32_t> candidates;
    std::vector<uint32_t> broken;
    constexpr size_t kMaxBroken = 1u << 20;
    emit SetMaxProgressValue(maxCluster);
    for (uint64_t c = 2; c <= maxCluster; c += firstSectorOnly ? 1 : perRead) {
        if (StopRequested())
            break;
        const uint32_t n = firstSectorOnly ? 1 : uint32_t(std::min<uint64_t>(perRead, maxCluster + 1 - c));
        if (!ReadPassBlock(c, firstSectorOnly ? 1 : uint32_t(n * m_geo.sectorsPerCluster), block))
            break;
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t cluster = uint32_t(c + k);
            const uint8_t* start = block.data() + (firstSectorOnly ? 0 : size_t(k) * clusterBytes);
            // A record may run on into the next cluster of the block (clusters
            // of one sector).
            const size_t inBlock = firstSectorOnly ? block.size() : size_t(n - k) * size_t(clusterBytes);
            if (!IsClusterUsed(cluster))
                NoteNtfsRecords(cluster, start, std::min<size_t>(inBlock, std::max<size_t>(size_t(clusterBytes), 1024)));
            if (!IsDotPairSector(start, 64)) {
                if (!firstSectorOnly && !m_fallbackGeometry && !IsClusterUsed(cluster) && broken.size() < kMaxBroken
                    && IsBrokenDirectoryCluster(start, size_t(clusterBytes)))
                    broken.push_back(cluster);
                continue;
            }
            if (DotEntryCluster(start) != cluster)
                continue;
            if (unusedOnly && IsClusterUsed(cluster))
                continue;
            if (hashFolderByCluster.contains(cluster))
                continue;
            candidates.push_back(cluster);
        }
        emit SetProgressValue(static_cast<unsigned long>(c));
    }
    // Each directory cluster becomes a folder; its name comes from the entry
    // of its parent when that is listed too, its parent from its ".." entry.
    ListCandidateFolders(candidates, [this](uint32_t cluster, uint32_t id) {
        const bool deleted = IsFreeInFat(cluster);
        m_work.push_back(DirWork{id, cluster, deleted, deleted});
        RunWorkStack();
    });
    // Broken directory clusters that no folder listed since.
    std::vector<uint8_t> one(static_cast<size_t>(clusterBytes));
    for (uint32_t cluster : broken) {
        if (StopRequested())
            break;
        if (IsClusterUsed(cluster) || hashFolderByCluster.contains(cluster))
            continue;
        if (!ReadCluster(cluster, 0, one.data(), m_geo.sectorsPerCluster))
            continue;
        FileBrokenCluster(cluster, one.data(), one.size());
    }
}

bool CDosPartition::IsBrokenDirectoryCluster(const uint8_t* data, size_t len) const
{
    const uint32_t bps = m_geo.bytesPerSector ? m_geo.bytesPerSector : 512;
    const uint32_t limit = m_geo.MaxCluster() + 1;
    const uint64_t maxFile = DirOptions().maxFileSize;
    const size_t lastSector = len > bps ? len - bps : 0;
    unsigned count = 0;
    for (size_t off = 0; off + 32 <= len; off += 32) {
        const uint8_t* e = data + off;
        if (e[0] == 0) {
            if (off == 0 && e[1] == 0 && e[2] == 0 && e[3] == 0)
                return false; // an empty cluster
            break;
        }
        const int verdict = FatEntryPlausibility(e, m_geo.MaxCluster(), maxFile);
        if (verdict == 0) {
            if (off < lastSector)
                return false;
            break; // the directory may end inside its last sector
        }
        if (verdict == 2)
            continue;
        const uint32_t size = platform::LoadLE32(e + 28);
        if (size != 0 && size < bps)
            continue; // too small to tell a file from noise
        const uint16_t low = platform::LoadLE16(e + 26);
        if (low == 0 || low >= limit)
            return false;
        if (++count > 2)
            break;
    }
    return count >= 2;
}

void CDosPartition::FileBrokenCluster(uint32_t cluster, const uint8_t* data, size_t len)
{
    FoundEntry folder;
    folder.ownId = nNextOwnId++;
    folder.parentId = kScanRootId;
    folder.name = QStringLiteral("Broken%1").arg(cluster);
    folder.attribute = 0x10;
    folder.location = cluster;
    folder.flags = kFoundDeleted;
    folder.fsCode = FoundFsCode::Fat;
    hashFolderByCluster.insert(cluster, folder.ownId);
    hashDeletedFolderByCluster.remove(cluster);
    MarkListedCluster(cluster);
    m_tree.AddFolder(folder);
    // Its entries up to an end mark or a dot entry; only the files are taken.
    size_t end = 0;
    while (end + 32 <= len && data[end] != 0 && data[end] != '.')
        end += 32;
    FatDirStats st;
    const auto items = ParseFatDirectory(data, end, DirOptions(), &st);
    m_stats.skippedEntries += st.skipped;
    for (const FatDirItem& item : items) {
        if (item.IsFolder() || item.firstCluster < 2 || item.firstCluster > m_geo.MaxCluster())
            continue;
        FoundEntry file = MakeEntry(item, folder.ownId, true);
        file.ownId = nNextOwnId++;
        MarkListedCluster(item.firstCluster);
        m_tree.AddFile(file);
    }
}

void CDosPartition::ScanBrokenClusters()
{
    const uint64_t clusterBytes = m_geo.ClusterBytes();
    const uint32_t maxCluster = m_geo.MaxCluster();
    if (clusterBytes == 0 || clusterBytes > (1u << 20) || maxCluster < 2)
        return;
    emit ProcessInfo(tr("Searching lost folders..."));
    const uint32_t perRead = uint32_t(std::max<uint64_t>(1, (1u << 20) / clusterBytes));
    std::vector<uint8_t> block(size_t(perRead * clusterBytes));
    emit SetMaxProgressValue(maxCluster);
    for (uint64_t c = 2; c <= maxCluster; c += perRead) {
        if (StopRequested())
            break;
        const uint32_t n = uint32_t(std::min<uint64_t>(perRead, maxCluster + 1 - c));
        bool wanted = false;
        for (uint32_t k = 0; k < n && !wanted; ++k)
            wanted = !IsClusterUsed(uint32_t(c + k)) && !hashFolderByCluster.contains(uint32_t(c + k));
        if (!wanted)
            continue;
        if (!ReadVolumeSectors(ClusterToSector(c), uint32_t(n * m_geo.sectorsPerCluster), block.data()))
            continue; // counted; nothing stale is parsed
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t cluster = uint32_t(c + k);
            if (IsClusterUsed(cluster) || hashFolderByCluster.contains(cluster))
                continue;
            const uint8_t* start = block.data() + size_t(k) * clusterBytes;
            if (!IsDotPairSector(start, 64) && IsBrokenDirectoryCluster(start, size_t(clusterBytes)))
                FileBrokenCluster(cluster, start, size_t(clusterBytes));
        }
        emit SetProgressValue(static_cast<unsigned long>(c));
    }
}

void CDosPartition::NoteNtfsRecords(uint32_t cluster, const uint8_t* data, size_t len)
{
    // MFT records are 1024 bytes: one per sector pair of 512-byte sectors,
    // several per larger sector; each must lie whole in what was read.
    const uint64_t base = ClusterToSector(cluster) * m_geo.bytesPerSector;
    const size_t step = std::max<size_t>(1024, m_geo.bytesPerSector);
    for (size_t off = 0; off + 1024 <= len; ) {
        if (m_ntfsRecordOffsets.size() >= kMaxNtfsRemainsRecords)
            return;
        if (IsNtfsRecordStart(data + off, len - off)) {
            const size_t perSector = m_geo.bytesPerSector >= 2048 ? m_geo.bytesPerSector / 1024 : 1;
            for (size_t r = 0; r < perSector && off + (r + 1) * 1024 <= len; ++r)
                if (IsNtfsRecordStart(data + off + r * 1024, len - off - r * 1024))
                    m_ntfsRecordOffsets.push_back(base + off + r * 1024);
            off += step;
        } else {
            off += m_geo.bytesPerSector;
        }
    }
}

void CDosPartition::CarveUnusedClusters()
{
    // Needs the file-type database and a found list to file into ("Raw
    // Data" is made below the scan's root).
    if (!gApp.pFileTypeList || !FoundListHead() || m_geo.sectorsPerCluster == 0)
        return;
    emit ProcessInfo(tr("Searching files by their signatures..."));
    // On a camera card movie pieces are recorded and joined at the end.
    VolumeCarving carving(m_source, m_volumeStart, m_volumeBytes, CarvingReader::Fat, m_drive.removableSource);
    RawFileSys& rawFs = carving.rawFs;
    SignatureCarver& carver = carving.carver;
    if (carver.bRemovableSource)
        FreeAllVideoPieces();
    RawDataFiler filer(::FoundFsCode::Fat, kScanRootId, &nNextOwnId);

    // Only the first sector of a free cluster is offered: a carved file then
    // always begins where its cluster begins, which its record (a cluster
    // number) can say exactly.
    const uint64_t clusterBytes = m_geo.ClusterBytes();
    const uint32_t bps = m_geo.bytesPerSector;
    const uint32_t perRead = uint32_t(std::max<uint64_t>(1, (1u << 20) / clusterBytes));
    const bool firstSectorOnly = clusterBytes > (1u << 20);
    std::vector<uint8_t> block(firstSectorOnly ? bps : size_t(perRead * clusterBytes));
    const uint32_t maxCluster = m_geo.MaxCluster();
    uint64_t next = 2; // first cluster after the last file carved
    for (uint64_t c = 2; c <= maxCluster; c += firstSectorOnly ? 1 : perRead) {
        if (StopRequested())
            break;
        const uint32_t n = firstSectorOnly ? 1 : uint32_t(std::min<uint64_t>(perRead, maxCluster + 1 - c));
        bool wanted = false;
        for (uint32_t k = 0; k < n && !wanted; ++k)
            wanted = c + k >= next && !IsClusterUsed(uint32_t(c + k)) && !hashFolderByCluster.contains(uint32_t(c + k));
        if (!wanted)
            continue;
        ReadVolumeSectors(ClusterToSector(c), firstSectorOnly ? 1 : uint32_t(n * m_geo.sectorsPerCluster), block.data());
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t cluster = uint32_t(c + k);
            if (cluster < next || IsClusterUsed(cluster) || hashFolderByCluster.contains(cluster))
                continue;
            CarveClusterSector(carver, filer, block.data() + (firstSectorOnly ? 0 : size_t(k) * clusterBytes), cluster,
                               &next);
        }
    }
    m_carvedFiles = filer.nCarvedFiles;
    if (carver.bRemovableSource)
        JoinRecordedVideoPieces(rawFs, 0);
}

bool CDosPartition::UseFallbackGeometry()
{
    // 512-byte sectors (the geometry's default), no reserved sectors and no
    // root region; cluster 2 at sector 2.
    FatGeometry g;
    g.sectorsPerCluster = 1;
    g.fatSectors = 1;
    g.dataStart = 2;
    g.totalSectors = m_volumeBytes / 512;
    if (g.totalSectors <= g.dataStart + 1)
        return false;
    g.clusterCount = uint32_t(std::min<uint64_t>(g.totalSectors - g.dataStart, 0x0FFFFFF5u));
    g.kind = g.clusterCount < 4085 ? FatKind::Fat12 : g.clusterCount < 65525 ? FatKind::Fat16 : FatKind::Fat32;
    m_geo = g;
    TakeFallbackGeometry();
    return true;
}

uint32_t CDosPartition::LostParentPlaceholder(uint32_t cluster)
{
    auto it = m_placeholderByCluster.constFind(cluster);
    if (it != m_placeholderByCluster.constEnd())
        return it.value();
    const uint32_t id = m_tree.AddLostPlaceholder(nNextOwnId++, QStringLiteral("Folder %1").arg(cluster), FoundFsCode::Fat);
    m_placeholderByCluster.insert(cluster, id);
    return id;
}

