#include "recovery/fs/fat/CDosPartition.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/FatSignatureGroups.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/carving/CarveSectorReader.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/fs/shared/TypeViewFiling.h"

#include <QThread>

#include <algorithm>
#include <cstring>
#include <unordered_set>

using namespace fatfs;

namespace {
constexpr size_t kMaxFatBytes = 512u << 20;        // a FAT copy held in memory
constexpr size_t kMaxDirectoryBytes = 4u << 20;    // FAT directories hold at most 65536 entries
constexpr uint32_t kMaxDeletedDirClusters = 64;    // clusters read on from a deleted folder
constexpr uint32_t kMaxCandidates = 255;
} // namespace

CDosPartition::CDosPartition() : FatFamilyReader(FoundFsCode::Fat, CarvingReader::Fat)
{
    InitMembers();
}

CDosPartition::~CDosPartition() { ClearScanData(); }

void CDosPartition::InitMembers()
{
    ResetScanState();
    m_geo = FatGeometry();
    m_deletedFolders.clear();
    m_dotDotOfFolder.clear();
    m_placeholderByCluster.clear();
    m_work.clear();
}

bool CDosPartition::ApplyPresetGeometry()
{
    const FatPresetGeometry& p = m_drive.preset;
    if (!p.valid || p.sectorsPerCluster == 0)
        return false;
    FatGeometry g;
    g.bytesPerSector = 512 * (m_drive.unit ? m_drive.unit : 1);
    g.sectorsPerCluster = p.sectorsPerCluster;
    g.reservedSectors = p.reservedSectors;
    g.numberOfFats = 2;
    g.fatSectors = p.fatSectors;
    g.rootDirSectors = p.rootDirSectors;
    g.rootEntries = uint32_t(uint64_t(p.rootDirSectors) * g.bytesPerSector / 32);
    g.totalSectors = m_volumeBytes / g.bytesPerSector;
    g.dataStart = uint64_t(p.reservedSectors) + 2ull * p.fatSectors + p.rootDirSectors;
    if (g.dataStart >= g.totalSectors)
        return false;
    const uint64_t clusters = (g.totalSectors - g.dataStart) / g.sectorsPerCluster;
    g.clusterCount = uint32_t(std::min<uint64_t>(clusters, 0x0FFFFFF5u));
    g.kind = FatKind(p.fatType <= 2 ? p.fatType : 2);
    g.rootCluster = g.kind == FatKind::Fat32 ? 2 : 0;
    m_geo = g;
    nFatCopyInUse = 2;
    LoadFat();
    return true;
}

void CDosPartition::ClearScanData()
{
    ClearSharedScanData();
    pUsedClusterMap.clear();
    pUsedClusterMap.shrink_to_fit();
    m_deletedFolders.clear();
    m_dotDotOfFolder.clear();
    m_placeholderByCluster.clear();
    m_work.clear();
}

void CDosPartition::SetPhase(int number, int code)
{
    // A deep scan (or a chosen-folder scan) has seven phases, a quick scan five.
    const int total = (bDeepScan || gApp.nScanLocation != 0) ? 7 : 5;
    StartPhase(number, total, code);
    emit ResetProgress();
}

// ---- Volume access --------------------------------------------------------

bool CDosPartition::ReadSourceSectors(uint64_t sector, uint32_t count, void* buffer)
{
    return ReadVolumeRange(m_source, m_volumeStart, m_volumeBytes, SourceSectorBytes(), sector, count, buffer,
                           &m_stats.readErrors);
}

uint64_t CDosPartition::ClusterToSector(uint64_t cluster) const
{
    return m_geo.dataStart + (cluster - 2) * m_geo.sectorsPerCluster;
}

FatFamilyReader::ClusterLayout CDosPartition::Layout() const
{
    ClusterLayout layout;
    layout.bytesPerSector = m_geo.bytesPerSector;
    layout.sectorsPerCluster = m_geo.sectorsPerCluster;
    layout.maxCluster = m_geo.MaxCluster();
    layout.placed = m_geo.sectorsPerCluster != 0;
    return layout;
}

uint32_t CDosPartition::FatNext(uint32_t cluster) const
{
    return FatEntry(pFatTable.data(), pFatTable.size(), m_geo.kind, cluster);
}

bool CDosPartition::NextInFat(uint32_t cluster, uint32_t* next) const
{
    *next = FatNext(cluster);
    return true;
}

bool CDosPartition::EndsChainCleanly(uint32_t value) const
{
    // An end-of-chain mark; free entries, the bad-cluster mark and values
    // past the volume cut the chain.
    return value >= FatEndOfChain(m_geo.kind) && value != 0xFFFFFFFFu;
}

bool CDosPartition::IsClusterUsed(uint32_t cluster) const
{
    return cluster < pUsedClusterMap.size() && pUsedClusterMap[cluster];
}

std::vector<uint32_t> CDosPartition::GetFileClusterList(uint32_t first, int64_t size, bool contiguous)
{
    if (!contiguous && HasUsableFat())
        return GetClusterChain(first, true, size);
    return GetContiguousClusterList(first, size);
}

bool CDosPartition::ReadOwnEntry(const FoundEntry& entry, const DataConsumer& consume)
{
    // Deleted files and files found by their signatures have no chain.
    const bool contiguous = entry.IsDeleted() || (entry.flags & kFoundBySignature) || !HasUsableFat();
    const std::vector<uint32_t> clusters = GetFileClusterList(uint32_t(entry.location), entry.size, contiguous);
    if (m_geo.ClusterBytes() == 0)
        return false;
    return FeedClusters(clusters, entry.size, consume, true);
}

bool CDosPartition::HashByPlacement(const FoundFileRecord& rec, FileHash& hash, bool* fed)
{
    const bool carved = rec.bFlags & ::kFoundBySignature;
    const bool ownCode = rec.bFileSystemCode == uint8_t(::FoundFsCode::Fat);
    if (carved && ownCode && m_drive.sectorScanForDeep) {
        // A file of the whole-source sector scan: its location is a sector
        // of the source (or the pieces of a joined movie).
        std::lock_guard<std::mutex> lock(mtxSignature);
        ByteSourceCarveReader reader = CarveReaderOfVolume(m_source, m_volumeStart, m_volumeBytes);
        *fed = HashCarvedFileData(reader, 0, m_drive.unit ? m_drive.unit : 1, rec, hash);
        return true;
    }
    if (carved && ownCode && rec.dwVideoPieceKey != 0 && m_source && m_geo.sectorsPerCluster != 0
        && rec.qwFirstUnit >= 2 && rec.qwFirstUnit <= m_geo.MaxCluster()) {
        *fed = HashJoinedMovie(rec, hash);
        return true;
    }
    return ownCode && HashCameraMovie(rec, hash, fed);
}

// ---- Where a found file's data begin ---------------------------------------

bool CDosPartition::FoundDataStart(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock)
{
    if (!m_source || !source || !firstBlock || rec.bFileSystemCode != uint8_t(::FoundFsCode::Fat))
        return false;
    uint32_t unit = 0;
    uint64_t block = 0;
    if ((rec.bFlags & ::kFoundBySignature) && m_drive.sectorScanForDeep) {
        unit = m_drive.unit ? m_drive.unit : 1;
        block = rec.qwFirstUnit;
    } else {
        if (m_geo.sectorsPerCluster == 0 || m_geo.bytesPerSector < 512 || rec.qwFirstUnit < 2
            || rec.qwFirstUnit > m_geo.MaxCluster())
            return false;
        unit = m_geo.bytesPerSector / 512;
        block = CameraMovieBlockOfClusterSector(rec, ClusterToSector(rec.qwFirstUnit), 0);
    }
    LendVolumeBlocks(source, unit);
    *firstBlock = block;
    return true;
}

// ---- Boot sector and FAT --------------------------------------------------

bool CDosPartition::TestBootSector(uint64_t sector, FatGeometry* geo)
{
    uint8_t buf[4096];
    // The backup boot sector lies 6 sectors in, in the source's own sectors.
    const uint64_t unitBytes = 512ull * (m_drive.unit ? m_drive.unit : 1);
    if (!m_source || sector * unitBytes + 512 > m_volumeBytes)
        return false;
    if (!m_source->ReadExact(m_volumeStart + sector * unitBytes, buf, 512)) {
        ++m_stats.readErrors;
        return false;
    }
    FatGeometry g;
    if (ParseFatBootSector(buf, 512, m_volumeBytes, &g) != BootVerdict::Plausible)
        return false;
    // Neither FAT copy beginning with a media signature makes the boot sector
    // implausible too.
    bool signature = false;
    for (uint32_t copy = 0; copy < g.numberOfFats && !signature; ++copy) {
        const uint64_t fatByte = (uint64_t(g.reservedSectors) + uint64_t(copy) * g.fatSectors) * g.bytesPerSector;
        if (fatByte + 3 <= m_volumeBytes && m_source->ReadExact(m_volumeStart + fatByte, buf, 3))
            signature = FatHasMediaSignature(buf, 3);
    }
    if (!signature)
        return false;
    *geo = g;
    return true;
}

bool CDosPartition::ReadFatCopy(uint32_t copy, std::vector<uint8_t>& out)
{
    // Only the part of the copy that describes the volume's clusters is read.
    const uint64_t needed = m_geo.kind == FatKind::Fat12 ? (uint64_t(m_geo.MaxCluster()) + 1) * 3 / 2 + 2
                                                         : (uint64_t(m_geo.MaxCluster()) + 1) * (m_geo.kind == FatKind::Fat16 ? 2 : 4);
    uint64_t bytes = std::min<uint64_t>(uint64_t(m_geo.fatSectors) * m_geo.bytesPerSector, needed + m_geo.bytesPerSector);
    bytes -= bytes % m_geo.bytesPerSector;
    if (bytes == 0 || bytes > kMaxFatBytes)
        return false;
    out.assign(size_t(bytes), 0);
    const uint64_t start = uint64_t(m_geo.reservedSectors) + uint64_t(copy) * m_geo.fatSectors;
    const uint32_t sectorsPerChunk = std::max<uint32_t>(1, 65536 / m_geo.bytesPerSector);
    const uint32_t total = uint32_t(bytes / m_geo.bytesPerSector);
    bool allRead = true;
    for (uint32_t s = 0; s < total; s += sectorsPerChunk) {
        const uint32_t n = std::min(sectorsPerChunk, total - s);
        uint8_t* dst = out.data() + size_t(s) * m_geo.bytesPerSector;
        if (ReadVolumeSectors(start + s, n, dst))
            continue;
        // One bad sector must not cost its neighbours: read the chunk sector
        // by sector, and take a sector neither copy yields as zeros (free).
        for (uint32_t k = 0; k < n; ++k) {
            uint8_t* sec = dst + size_t(k) * m_geo.bytesPerSector;
            if (ReadVolumeSectors(start + s + k, 1, sec))
                continue;
            allRead = false;
            if (m_geo.numberOfFats > 1) {
                const uint64_t other = uint64_t(m_geo.reservedSectors) + uint64_t(copy ? 0 : 1) * m_geo.fatSectors;
                ReadVolumeSectors(other + s + k, 1, sec);
            }
        }
    }
    Q_UNUSED(allRead);
    return true;
}

bool CDosPartition::LoadFat()
{
    pFatTable.clear();
    nFatCopyInUse = 2;
    emit ProcessInfo(tr("Loading FAT"));
    SetPhase(1, 1);
    std::vector<uint8_t> first, second;
    const bool have1 = ReadFatCopy(0, first) && FatHasMediaSignature(first.data(), first.size());
    const bool have2 = m_geo.numberOfFats > 1 && ReadFatCopy(1, second) && FatHasMediaSignature(second.data(), second.size());
    if (have1 && have2 && first != second) {
        emit ProcessInfo(tr("Comparing FAT copies"));
        const uint32_t e1 = CountBadFatEntries(first.data(), first.size(), m_geo.kind, m_geo.MaxCluster());
        const uint32_t e2 = CountBadFatEntries(second.data(), second.size(), m_geo.kind, m_geo.MaxCluster());
        SetPhase(2, 3);
        SetPhase(3, bDeepScan ? 4 : 6);
        if (e1 > e2) {
            SetPhase(4, bDeepScan ? 6 : 5);
            ++m_stats.badFatCopies;
            pFatTable.swap(second);
            nFatCopyInUse = 1;
            return true;
        }
        if (e2 > 0)
            ++m_stats.badFatCopies;
    }
    SetPhase(4, bDeepScan ? 6 : 5);
    if (have1) {
        pFatTable.swap(first);
        nFatCopyInUse = 0;
    } else if (have2) {
        ++m_stats.badFatCopies;
        pFatTable.swap(second);
        nFatCopyInUse = 1;
    }
    return nFatCopyInUse < 2;
}

bool CDosPartition::OpenFatVolume()
{
    FatGeometry g;
    if (!TestBootSector(0, &g) && !TestBootSector(6, &g))
        return false;
    m_geo = g;
    LoadFat();
    return true;
}

void CDosPartition::BuildUsedClusterMap()
{
    pUsedClusterMap.clear();
    const uint32_t maxCluster = m_geo.MaxCluster();
    if (maxCluster < 2 || m_geo.sectorsPerCluster == 0)
        return;
    // Without a usable FAT the map starts clear; the listing and the
    // cluster passes mark what they use.
    pUsedClusterMap.assign(size_t(maxCluster) + 1, 0);
    if (!HasUsableFat())
        return;
    const uint32_t bad = FatBadCluster(m_geo.kind);
    for (uint32_t n = 2; n <= maxCluster; ++n) {
        const uint32_t v = FatNext(n);
        if (v != 0 && v != bad && v != 0xFFFFFFFFu)
            pUsedClusterMap[n] = 1;
    }
}

// ---- Directory listing ----------------------------------------------------

FatDirOptions CDosPartition::DirOptions() const
{
    FatDirOptions opt;
    opt.kind = m_geo.kind;
    opt.maxCluster = m_geo.MaxCluster();
    const uint64_t dataSectors = m_volumeBytes / m_geo.bytesPerSector > m_geo.dataStart
                                     ? m_volumeBytes / m_geo.bytesPerSector - m_geo.dataStart : 0;
    opt.maxFileSize = std::max<uint64_t>(1, dataSectors * m_geo.bytesPerSector);
    return opt;
}

std::vector<uint8_t> CDosPartition::ReadDirectory(uint32_t first, bool contiguous, bool* readError)
{
    std::vector<uint8_t> buf;
    *readError = false;
    const uint64_t clusterBytes = m_geo.ClusterBytes();
    if (first < 2 || first > m_geo.MaxCluster() || clusterBytes == 0 || clusterBytes > kMaxDirectoryBytes)
        return buf;
    // Damaged FATs can make many folders share one long chain; the bytes
    // read for directories in one scan are bounded by a budget of a few
    // times the volume.
    if (m_dirBudget < clusterBytes) {
        ++m_stats.skippedEntries;
        return buf;
    }
    const size_t maxClusters = size_t(std::max<uint64_t>(1, std::min<uint64_t>(kMaxDirectoryBytes, m_dirBudget) / clusterBytes));
    std::vector<uint32_t> clusters;
    if (!contiguous && HasUsableFat()) {
        clusters = GetClusterChain(first, false, 0);
        if (clusters.size() > maxClusters)
            clusters.resize(maxClusters);
    } else {
        clusters.push_back(first);
    }
    std::vector<uint8_t> one(size_t(clusterBytes), 0);
    for (size_t i = 0; i < clusters.size(); ++i) {
        if (!ReadCluster(clusters[i], 0, one.data(), m_geo.sectorsPerCluster)) {
            *readError = true;
            break; // the walk ends at the unreadable cluster (its buffer is zeros)
        }
        buf.insert(buf.end(), one.begin(), one.end());
        m_dirBudget -= std::min<uint64_t>(m_dirBudget, clusterBytes);
        MarkListedCluster(clusters[i]);
    }
    if (!contiguous && HasUsableFat())
        return buf;
    // Without a chain: read on while the directory has not ended and the next
    // cluster is free, does not begin another directory and holds entries.
    uint32_t c = first;
    for (uint32_t n = 1; n < kMaxDeletedDirClusters && n < maxClusters && !buf.empty(); ++n) {
        bool ended = false;
        for (size_t off = buf.size() - clusterBytes; off + 32 <= buf.size(); off += 32)
            if (buf[off] == 0) {
                ended = true;
                break;
            }
        if (ended)
            break;
        ++c;
        if (c > m_geo.MaxCluster() || IsClusterUsed(c))
            break;
        if (!ReadCluster(c, 0, one.data(), m_geo.sectorsPerCluster))
            break;
        if (IsDotPairSector(one.data(), one.size()))
            break;
        const uint8_t* e = one.data();
        if (e[0] != 0xE5 && FatEntryPlausibility(e, m_geo.MaxCluster(), 0) == 0)
            break;
        buf.insert(buf.end(), one.begin(), one.end());
        m_dirBudget -= std::min<uint64_t>(m_dirBudget, clusterBytes);
        MarkListedCluster(c);
    }
    return buf;
}

FoundEntry CDosPartition::MakeEntry(const FatDirItem& item, uint32_t parentId, bool deleted) const
{
    FoundEntry e;
    e.parentId = parentId;
    e.name = item.name;
    e.size = item.IsFolder() ? 0 : int64_t(item.size);
    e.location = item.firstCluster;
    e.attribute = item.attributes;
    e.times[0] = item.writeTime;
    e.times[1] = item.writeDate;
    e.times[2] = item.createTime;
    e.times[3] = item.createDate;
    e.flags = deleted ? kFoundDeleted : 0;
    e.fsCode = FoundFsCode::Fat;
    return e;
}

uint32_t CDosPartition::SearchDeletedFirstCluster(const FatDirItem& item, uint32_t dirCluster)
{
    const uint32_t stored = item.firstCluster;
    const uint32_t maxCluster = m_geo.MaxCluster();
    int group = -1;
    if (!item.IsFolder()) {
        const int dot = item.name.lastIndexOf(QLatin1Char('.'));
        group = SignatureGroupOfExtension(dot >= 0 ? item.name.mid(dot + 1) : item.name);
        if (group < 0)
            return stored <= maxCluster ? stored : 0;
    }
    std::vector<uint8_t> sector(m_geo.bytesPerSector);
    auto matches = [&](uint32_t c) {
        if (c < 2 || c > maxCluster || !ReadCluster(c, 0, sector.data(), 1))
            return false;
        return item.IsFolder() ? IsDotPairSector(sector.data(), sector.size())
                               : SectorMatchesSignatureGroup(group, sector.data(), sector.size());
    };
    if (matches(stored))
        return stored;
    if (m_geo.kind == FatKind::Fat32) {
        // The high half of a deleted FAT32 entry may be gone: a file lies near
        // its folder, then try the likely high parts in turn.
        const uint32_t low = stored & 0xFFFF;
        if (dirCluster >= 2) {
            const uint32_t near = (dirCluster & 0xFFFF0000u) | low;
            if (near != stored && matches(near))
                return near;
        }
        const uint32_t top = stored & 0xFF000000u;
        for (uint32_t k = 1; k < kMaxCandidates; ++k) {
            const uint32_t candidate = top | (k << 16) | low;
            if (candidate > maxCluster)
                break;
            if (matches(candidate))
                return candidate;
        }
    }
    if (item.IsFolder() && bDeepScan)
        return 0; // the cluster passes drop a folder they cannot confirm
    return stored <= maxCluster ? stored : 0;
}

void CDosPartition::ListItems(const std::vector<FatDirItem>& items, uint32_t parentId, bool parentDeleted, uint32_t dirCluster)
{
    std::vector<uint8_t> probe;
    for (const FatDirItem& listed : items) {
        FatDirItem item = listed;
        if (item.attributes == 0) {
            // No attribute at all: what the first cluster begins with tells a
            // folder ('.') from a file.
            probe.assign(m_geo.bytesPerSector ? m_geo.bytesPerSector : 512, 0);
            const bool read = item.firstCluster >= 2 && item.firstCluster <= m_geo.MaxCluster()
                              && ReadCluster(item.firstCluster, 0, probe.data(), 1);
            item.attributes = (read && probe[0] == '.') ? 0x10 : 0x20;
        }
        bool deleted = item.deleted || parentDeleted;
        uint32_t cluster = item.firstCluster;
        if (item.deleted) {
            cluster = SearchDeletedFirstCluster(item, dirCluster);
            if (cluster == 0) {
                ++m_stats.skippedEntries;
                continue;
            }
        } else if (cluster > m_geo.MaxCluster()) {
            ++m_stats.skippedEntries;
            continue;
        }
        FatDirItem fixed = item;
        fixed.firstCluster = cluster;
        FoundEntry entry = MakeEntry(fixed, parentId, deleted);
        if (!item.IsFolder()) {
            entry.ownId = nNextOwnId++;
            if (deleted || !HasUsableFat())
                MarkListedCluster(cluster);
            m_tree.AddFile(entry);
            continue;
        }
        if (bDeepScan && !m_folderNames.contains(cluster))
            m_folderNames.insert(cluster, entry);
        const DirWork work = deleted ? DirWork{0, cluster, true, true} : DirWork{0, cluster, parentDeleted, false};
        FileListedFolder(entry, cluster, deleted, work, m_deletedFolders, m_work);
    }
}

void CDosPartition::ListFolder(const DirWork& dir)
{
    // Called for each folder taken from the work stack; folders met inside
    // are pushed on the stack, so a deep or cyclic tree never recurses.
    bool readError = false;
    std::vector<uint8_t> buf = ReadDirectory(dir.cluster, dir.contiguous, &readError);
    if (buf.size() < 64 || (buf[0] != '.' && buf[32] != '.')) {
        if (dir.deleted && !buf.empty()) {
            ListFolderWithoutDotPair(dir);
            return;
        }
        ++m_stats.skippedEntries; // the cluster holds no directory (any more)
        return;
    }
    FatDirStats st;
    const auto items = ParseFatDirectory(buf.data(), buf.size(), DirOptions(), &st);
    m_stats.skippedEntries += st.skipped;
    if (IsDotPairSector(buf.data(), buf.size()))
        m_dotDotOfFolder.insert(dir.ownId, DotEntryCluster(buf.data() + 32));
    ListItems(items, dir.ownId, dir.deleted, dir.cluster);
}

void CDosPartition::ListFolderWithoutDotPair(const DirWork& dir)
{
    const uint32_t bps = m_geo.bytesPerSector ? m_geo.bytesPerSector : 512;
    const uint32_t spc = m_geo.sectorsPerCluster;
    if (spc < 2 || m_geo.ClusterBytes() > kMaxDirectoryBytes)
        return;
    std::vector<uint8_t> cluster(size_t(m_geo.ClusterBytes()), 0);
    ReadCluster(dir.cluster, 0, cluster.data(), spc); // a failed read leaves zeros
    FatDirOptions opt = DirOptions();
    for (uint32_t k = 1; k < spc; ++k) {
        if (StopRequested())
            return;
        const uint8_t* sec = cluster.data() + size_t(k) * bps;
        bool found = false;
        for (uint32_t off = 0; off + 32 <= bps; off += 32) {
            const uint8_t* e = sec + off;
            if (e[0] == 0 || e[0] == '.')
                break;
            const int verdict = FatEntryPlausibility(e, m_geo.MaxCluster(), opt.maxFileSize);
            if (verdict == 0)
                break;
            if (verdict == 1) {
                // Strict: a folder entry must name a cluster that begins with
                // the dot pair.
                if ((e[11] & 0x10) && e[0] != 0xE5) {
                    std::vector<uint8_t> first(bps, 0);
                    if (!ReadCluster(DotEntryCluster(e), 0, first.data(), 1) || !IsDotPairSector(first.data(), first.size()))
                        break;
                }
                found = true;
                break;
            }
        }
        if (!found)
            continue;
        FatDirStats st;
        const auto items = ParseFatDirectory(sec, cluster.size() - size_t(k) * bps, opt, &st);
        m_stats.skippedEntries += st.skipped;
        ListItems(items, dir.ownId, true, dir.cluster);
        return;
    }
}

void CDosPartition::MarkListedCluster(uint32_t cluster)
{
    if (cluster >= 2 && cluster < pUsedClusterMap.size())
        pUsedClusterMap[cluster] = 1;
}

bool CDosPartition::IsFreeInFat(uint32_t cluster) const
{
    return HasUsableFat() && FatNext(cluster) == 0;
}

void CDosPartition::RunWorkStack()
{
    DrainWorkStack(m_work, [this](const DirWork& dir) { ListFolder(dir); });
}

void CDosPartition::ListRootFat16()
{
    const uint64_t rootStart = m_geo.dataStart - m_geo.rootDirSectors;
    if (m_geo.rootDirSectors == 0 || uint64_t(m_geo.rootDirSectors) * m_geo.bytesPerSector > kMaxDirectoryBytes)
        return;
    std::vector<uint8_t> buf(size_t(m_geo.rootDirSectors) * m_geo.bytesPerSector);
    ReadVolumeSectors(rootStart, m_geo.rootDirSectors, buf.data());
    FatDirStats st;
    const auto items = ParseFatDirectory(buf.data(), buf.size(), DirOptions(), &st);
    m_stats.skippedEntries += st.skipped;
    ListItems(items, kScanRootId, false, 0);
    RunWorkStack();
}

void CDosPartition::ListRootFat32(uint32_t rootCluster)
{
    if (rootCluster < 2 || rootCluster > m_geo.MaxCluster())
        rootCluster = 2;
    hashFolderByCluster.insert(rootCluster, kScanRootId);
    bool readError = false;
    std::vector<uint8_t> buf = ReadDirectory(rootCluster, false, &readError);
    if (!buf.empty() && buf[0] == '.')
        return; // a subdirectory, not the root
    FatDirStats st;
    const auto items = ParseFatDirectory(buf.data(), buf.size(), DirOptions(), &st);
    m_stats.skippedEntries += st.skipped;
    ListItems(items, kScanRootId, false, rootCluster);
    RunWorkStack();
}

void CDosPartition::ListFoundDirClusters()
{
    const std::vector<uint32_t>& clusters = m_drive.recordedDirClusters;
    if (clusters.empty() || m_geo.bytesPerSector == 0)
        return;
    emit SetMaxProgressValue(static_cast<unsigned long>(clusters.size()));
    std::vector<uint8_t> sector(m_geo.bytesPerSector);
    unsigned long done = 0;
    for (uint32_t c : clusters) {
        if (StopRequested())
            break;
        if (c < 2 || c > m_geo.MaxCluster() || !ReadCluster(c, 0, sector.data(), 1))
            continue;
        if (!IsFatRemainsCandidate(sector.data(), sector.size()) || DotEntryCluster(sector.data()) != c)
            continue;
        emit SetProgressValue(++done);
        if (hashFolderByCluster.contains(c))
            continue;
        const uint32_t parent = DotEntryCluster(sector.data() + 32);
        const bool free = !HasUsableFat() || FatNext(c) == 0;
        const uint32_t id = nNextOwnId++;
        hashFolderByCluster.insert(c, id);
        hashDeletedFolderByCluster.remove(c);
        if (parent == 0) {
            // A folder of the root: filed there under its cluster number.
            FoundEntry folder;
            folder.ownId = id;
            folder.parentId = kScanRootId;
            folder.name = QString::number(c);
            folder.location = c;
            folder.attribute = 0x10;
            folder.flags = free ? kFoundDeleted : 0;
            folder.fsCode = FoundFsCode::Fat;
            m_tree.AddFolder(folder);
        } else {
            // Named and placed by the final phase (its parent's listing or
            // its ".." entry).
            m_candidateFolders.insert(id, c);
        }
        m_work.push_back(DirWork{id, c, free, free});
        RunWorkStack();
    }
    AddDeletedFiles();
}

bool CDosPartition::ResolveFolderPath(const QString& path, std::vector<FatDirItem>* chain)
{
    chain->clear();
    FatDirItem found;
    FatDirItem* folder = &found;
    const QStringList parts = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 256)
        return false;
    FatDirOptions opt = DirOptions();
    opt.includeDeleted = false;
    std::vector<uint8_t> buf;
    bool readError = false;
    if (m_geo.kind == FatKind::Fat32) {
        buf = ReadDirectory(m_geo.rootCluster >= 2 ? m_geo.rootCluster : 2, false, &readError);
    } else {
        if (m_geo.rootDirSectors == 0 || uint64_t(m_geo.rootDirSectors) * m_geo.bytesPerSector > kMaxDirectoryBytes)
            return false;
        buf.resize(size_t(m_geo.rootDirSectors) * m_geo.bytesPerSector);
        if (!ReadVolumeSectors(m_geo.dataStart - m_geo.rootDirSectors, m_geo.rootDirSectors, buf.data()))
            return false;
    }
    for (int i = 0; i < parts.size(); ++i) {
        if (parts[i] == QLatin1String(".") || parts[i] == QLatin1String(".."))
            return false; // a chosen folder is named downwards only
        FatDirStats st;
        bool found = false;
        for (const FatDirItem& item : ParseFatDirectory(buf.data(), buf.size(), opt, &st)) {
            if (item.IsFolder() && item.name.compare(parts[i], Qt::CaseInsensitive) == 0
                && item.firstCluster >= 2 && item.firstCluster <= m_geo.MaxCluster()) {
                *folder = item;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
        chain->push_back(*folder);
        if (i + 1 < parts.size()) {
            buf = ReadDirectory(folder->firstCluster, false, &readError);
            if (buf.empty())
                return false;
        }
    }
    return true;
}

size_t CDosPartition::ListSpecificFolder(const std::vector<FatDirItem>& chain, FoundSink& sink)
{
    // The folders on the way are filed from the root down, each below the
    // one before; only the chosen (last) folder is listed.
    uint32_t parent = kScanRootId;
    for (const FatDirItem& folder : chain) {
        if (hashFolderByCluster.contains(folder.firstCluster))
            break; // a path that loops back on itself
        FoundEntry entry = MakeEntry(folder, parent, false);
        entry.ownId = nNextOwnId++;
        hashFolderByCluster.insert(folder.firstCluster, entry.ownId);
        m_tree.AddFolder(entry);
        parent = entry.ownId;
    }
    const FatDirItem& chosen = chain.back();
    m_work.push_back(DirWork{parent, chosen.firstCluster, false, false});
    RunWorkStack();
    AddDeletedFiles();
    return RunFinalPhase(sink);
}

size_t CDosPartition::RunSpecificFolder(const QString& path, FoundSink& sink)
{
    InitMembers();
    bDeepScan = 0;
    if (!m_source)
        return 0;
    if (!ApplyPresetGeometry()) {
        FatGeometry g;
        if (!TestBootSector(0, &g) && !TestBootSector(6, &g))
            return 0;
        m_geo = g;
        LoadFat();
    }
    BuildUsedClusterMap();
    std::vector<FatDirItem> chain;
    if (ResolveFolderPath(ChosenFolderInVolume(path, m_drive.path, m_drive.volumeStart, m_mountTable), &chain) && !chain.empty())
        return ListSpecificFolder(chain, sink);
    if (StopRequested())
        return 0;
    // The folder cannot be found from the root: the directory clusters of
    // the volume are searched instead.
    SetPhase(6, 5);
    ScanDirectoryClusters(false);
    AddDeletedFiles();
    return RunFinalPhase(sink);
}

void CDosPartition::AddDeletedFiles()
{
    // Deleted folders met by the listing are filed and walked here (their
    // first cluster and the free clusters after it); folders found alive in
    // the meantime were taken off the list.
    FileDeletedFolders(FolderFiling<DirWork>{m_deletedFolders, hashFolderByCluster, hashDeletedFolderByCluster,
                                             m_folderNames, m_tree, m_work},
                       [this] { RunWorkStack(); });
}

size_t CDosPartition::StartSectorScan(const QString& volumeName, bool removable)
{
    // A disk, a disk image or a region without a file system: every sector
    // of the source is offered to the signature dispatch, files are filed in
    // type folders below "Raw Data" and movie pieces joined on removable
    // media (the shared whole-source pass).
    if (!m_source || !gApp.pFileTypeList)
        return 0;
    ByteSourceCarveReader reader = CarveReaderOfVolume(m_source, m_volumeStart, m_volumeBytes);
    RawSourceCarveOptions options;
    options.reader = &reader;
    // Sectors of the source's own size: a 4 KiB-sector disk is offered
    // 4 KiB at a time.
    const uint32_t unit = m_drive.unit ? m_drive.unit : 1;
    options.sectorFactor = unit;
    options.sectorCount = m_volumeBytes / (512ull * unit);
    options.removable = removable;
    options.volumeName = volumeName;
    options.badSectorAlert = [this](int* answer) { emit BadSectorAlert(answer); };
    options.lowMemory = &m_lowMemory;
    const RawSourceCarveResult result = CarveRawSource(options);
    m_carvedFiles = result.filesFound;
    return result.filesFound;
}

size_t CDosPartition::RunFinalPhase(FoundSink& sink)
{
    NoteStopAsAborted(); // the tree of what was found is still built
    SetPhase((bDeepScan || gApp.nScanLocation != 0) ? 7 : 5, 2);
    emit ProcessInfo(tr("Finalizing data list..."));
    // Folders found by their clusters: name and parent from the entry of a
    // listed parent when there is one, else from the ".." entry.
    const uint32_t rootCluster = m_geo.kind == FatKind::Fat32 ? m_geo.rootCluster : 0;
    for (auto it = m_candidateFolders.constBegin(); it != m_candidateFolders.constEnd(); ++it) {
        const uint32_t id = it.key();
        const uint32_t cluster = it.value();
        FoundEntry folder;
        const uint32_t dotDot = m_dotDotOfFolder.value(id, 0xFFFFFFFFu);
        auto named = m_folderNames.constFind(cluster);
        if (named != m_folderNames.constEnd()) {
            folder = *named; // its parent is the folder whose listing named it
        } else {
            folder.name = QStringLiteral("Folder %1").arg(cluster);
            folder.attribute = 0x10;
            folder.location = cluster;
            folder.fsCode = FoundFsCode::Fat;
            folder.parentId = kLostFoldersId;
            if (dotDot == 0 || (dotDot == rootCluster && rootCluster != 0)) {
                folder.parentId = kScanRootId; // its parent is the root
            } else if (dotDot != 0xFFFFFFFFu) {
                const uint32_t parent = hashFolderByCluster.value(dotDot, 0);
                if (parent != 0 && parent != id)
                    folder.parentId = parent;
                else if (dotDot >= 2 && dotDot <= m_geo.MaxCluster())
                    folder.parentId = LostParentPlaceholder(dotDot);
            }
        }
        if (IsFreeInFat(cluster))
            folder.flags |= kFoundDeleted;
        folder.ownId = id;
        m_tree.AddFolder(folder);
    }
    return EmitFoundTree(sink);
}

// ---- Scan entry points ----------------------------------------------------

size_t CDosPartition::RunQuickScan(FoundSink& sink)
{
    bDeepScan = 0;
    const bool preset = ApplyPresetGeometry();
    if (!preset) {
        FatGeometry g;
        const bool boot = TestBootSector(0, &g) || TestBootSector(6, &g);
        if (!boot) {
            if (!StopRequested()) {
                AnnounceSwitchToDeepScan();
                return StartDeepScan(sink);
            }
            return 0;
        }
        m_geo = g;
        LoadFat();
    }
    BuildUsedClusterMap();
    if (m_geo.kind == FatKind::Fat32)
        ListRootFat32(m_geo.rootCluster);
    else
        ListRootFat16();
    AddDeletedFiles();
    if (preset) {
        // A volume found by the lost-partition search: the directory
        // clusters it recorded are listed as well, then later clusters of
        // directories whose chains are lost.
        ListFoundDirClusters();
        ScanBrokenClusters();
        AddDeletedFiles();
    }
    const size_t filed = RunFinalPhase(sink);
    // The deep scan lends a filing of its own (as when it is started).
    return SwitchesToDeepScan(filed) ? StartDeepScan(sink) : filed;
}

size_t CDosPartition::RunDeepScan(FoundSink& sink)
{
    InitMembers();
    bDeepScan = 1;
    gApp.nDeepScanRunning.store(1);
    // Only a stop for low memory of this scan ends it early.
    const bool lowMemoryAtStart = gApp.bStoppedForLowMemory.load();
    if (!m_source)
        return 0;
    // The geometry comes from the directory clusters found; the boot sector is
    // taken when it agrees with them or when none were found.
    FatGeometry boot;
    const bool preset = ApplyPresetGeometry();
    const bool bootOk = !preset && (TestBootSector(0, &boot) || TestBootSector(6, &boot));
    const bool derived = preset || SearchCriticalInfo();
    if (preset) {
        // geometry and FAT taken from the drive-list record
    } else if (bootOk && (!derived || (boot.dataStart * (boot.bytesPerSector / 512) == m_geo.dataStart
                                && boot.sectorsPerCluster * (boot.bytesPerSector / 512) == m_geo.sectorsPerCluster))) {
        m_geo = boot;
        LoadFat();
    } else if (!derived) {
        // Neither: one sector per cluster and no FAT, so the cluster passes
        // still search and carve the whole volume.
        if (!UseFallbackGeometry())
            return RunFinalPhase(sink);
    }
    BuildUsedClusterMap();
    if (m_fallbackGeometry) {
        // no root to list
    } else if (m_geo.kind == FatKind::Fat32) {
        if (HasUsableFat() || bootOk) {
            ListRootFat32(m_geo.rootCluster ? m_geo.rootCluster : 2);
        } else {
            // The root of FAT32 is a cluster without a dot pair, usually 2.
            std::vector<uint8_t> sec(m_geo.bytesPerSector);
            if (ReadCluster(2, 0, sec.data(), 1) && !IsDotPairSector(sec.data(), sec.size())
                && FatEntryPlausibility(sec.data(), m_geo.MaxCluster(), m_volumeBytes) != 0) {
                m_geo.rootCluster = 2;
                ListRootFat32(2);
            }
        }
    } else if (m_geo.rootDirSectors) {
        ListRootFat16();
    }
    AddDeletedFiles();
    if (!HasUsableFat())
        SetPhase(6, 5); // the cluster passes without a FAT
    ScanDirectoryClusters(HasUsableFat() && m_tree.FileCount() + m_tree.FolderCount() > 0);
    AddDeletedFiles();
    // A stop (the final phase turns it into an abort) or a stop for low
    // memory ends the scan before the carving.
    const bool stopped = gApp.bStopScan.load() || (gApp.bStoppedForLowMemory.load() && !lowMemoryAtStart);
    size_t filed = RunFinalPhase(sink);
    filed += FileNtfsRemains(sink, stopped);
    if (!stopped)
        CarveUnusedClusters();
    return filed + m_carvedFiles;
}

FoundFileFilingSetup CDosPartition::FileFilingSetup()
{
    FoundFileFilingSetup s = FamilyFilingSetup();
    s.volumeBytes = [this]() -> uint64_t {
        // A geometry without a sector count (found by the deep scan): the
        // reads themselves stop at the volume's end.
        const uint32_t bps = m_geo.bytesPerSector ? m_geo.bytesPerSector : 512;
        return m_geo.totalSectors ? m_geo.totalSectors * bps : (uint64_t(1) << 48);
    };
    s.removable = m_drive.removableVolume;
    s.photoOffset = [this](const FoundEntry& e, uint64_t* offset) {
        // The reader's own deleted files, from the sector of their first cluster.
        if (e.fsCode != FoundFsCode::Fat || !e.IsDeleted() || e.clusterSectors != 0 || m_geo.sectorsPerCluster == 0
            || e.location < 2 || e.location > m_geo.MaxCluster())
            return false;
        *offset = ClusterToSector(e.location) * (m_geo.bytesPerSector ? m_geo.bytesPerSector : 512);
        return true;
    };
    return s;
}

#include "moc_CDosPartition.cpp"
