#include "recovery/fs/shared/FatRemains.h"

#include "recovery/fs/shared/FatDirectory.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/disk/ByteSource.h"
#include "platform/Endian.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <utility>

using platform::LoadLE16;

namespace {

constexpr size_t kMaxCandidates = 1u << 20;   // bounds memory on hostile space
constexpr uint32_t kPairWindow = 256;          // later candidates compared with each one
constexpr uint32_t kMaxDepth = 64;             // sub-directory nesting walked
constexpr uint32_t kWalkClusters = 4;          // clusters read per directory
constexpr size_t kCollectChunk = 1u << 20;     // bytes read at a time from ranges
// The fixed root directory of an old FAT12/FAT16 volume: its boot sector is
// looked for this far before the data area; without one the root is taken
// to be the usual 512 entries; at most this many sectors are read as root.
constexpr uint64_t kBootSearchSectors = 2048;
constexpr uint64_t kUsualRootSectors = 32;
constexpr uint64_t kMaxFixedRootSectors = 256;

QString FolderName(uint32_t cluster)
{
    return QCoreApplication::translate("FatRemains", "Folder") + QLatin1Char(' ') + QString::number(cluster);
}

uint32_t EntryCluster(const uint8_t* e)
{
    return (uint32_t(LoadLE16(e + 20)) << 16) | LoadLE16(e + 26);
}

bool ValidWriteDate(uint16_t date)
{
    const unsigned month = (date >> 5) & 0x0F;
    const unsigned day = date & 0x1F;
    return date != 0 && month >= 1 && month <= 12 && day != 0;
}

} // namespace

bool IsFatRemainsCandidate(const uint8_t* s, size_t len)
{
    static const uint8_t kDot[8] = { 0x2E, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20 };
    static const uint8_t kDotDot[8] = { 0x2E, 0x2E, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20 };
    return s && len >= 64 && std::memcmp(s, kDot, 8) == 0 && std::memcmp(s + 32, kDotDot, 8) == 0
        && EntryCluster(s) >= 2;
}

FatRemainsSearch::FatRemainsSearch(ByteSource* source, uint64_t volumeStart, uint32_t bytesPerSector,
                                   uint64_t volumeSectors)
    : m_source(source)
    , m_volumeStart(volumeStart)
    , m_bps(bytesPerSector >= 512 && bytesPerSector <= 4096 && !(bytesPerSector & (bytesPerSector - 1)) ? bytesPerSector : 512)
    , m_volumeSectors(volumeSectors)
{
}

void FatRemainsSearch::NoteSector(uint64_t sector, const uint8_t* data, size_t len)
{
    if (m_candidates.size() >= kMaxCandidates || !IsFatRemainsCandidate(data, len))
        return;
    FatDirCandidate c;
    c.cluster = EntryCluster(data);
    c.parentCluster = EntryCluster(data + 32);
    c.sector = sector;
    if (!m_candidateByCluster.contains(c.cluster))
        m_candidateByCluster.insert(c.cluster, m_candidates.size());
    m_candidates.push_back(c);
}

bool FatRemainsSearch::ReadSectors(uint64_t sector, uint32_t count, std::vector<uint8_t>& buf)
{
    buf.assign(size_t(count) * m_bps, 0);
    if (!m_source || count == 0 || sector >= m_volumeSectors || count > m_volumeSectors - sector) {
        ++m_readErrors;
        return false;
    }
    if (!m_source->ReadExact(m_volumeStart + sector * m_bps, buf.data(), buf.size())) {
        std::fill(buf.begin(), buf.end(), 0);
        ++m_readErrors;
        return false;
    }
    return true;
}

size_t FatRemainsSearch::CollectCandidates(const std::vector<SectorRange>& ranges)
{
    const uint64_t chunkSectors = kCollectChunk / m_bps;
    std::vector<uint8_t> buf;
    for (const SectorRange& r : ranges) {
        if (r.first >= m_volumeSectors)
            continue;
        const uint64_t end = r.first + std::min<uint64_t>(r.count, m_volumeSectors - r.first);
        for (uint64_t s = r.first; s < end; s += chunkSectors) {
            const uint32_t n = uint32_t(std::min<uint64_t>(chunkSectors, end - s));
            if (!ReadSectors(s, n, buf))
                continue;
            for (uint32_t i = 0; i < n; ++i)
                NoteSector(s + i, buf.data() + size_t(i) * m_bps, m_bps);
        }
    }
    return m_candidates.size();
}

uint32_t FatRemainsSearch::GuessFatClusterSize()
{
    // Two directories of one volume lie (cluster b - cluster a) x size
    // sectors apart; count for each size how many pairs agree with it.
    uint32_t votes[8] = {};
    const size_t n = m_candidates.size();
    for (size_t i = 0; i < n; ++i) {
        const FatDirCandidate& a = m_candidates[i];
        if (a.handled)
            continue;
        const size_t last = std::min(n, i + 1 + kPairWindow);
        for (size_t j = i + 1; j < last; ++j) {
            const FatDirCandidate& b = m_candidates[j];
            const uint32_t delta = b.cluster - a.cluster;
            for (int k = 0; k < 8; ++k) {
                if (a.sector + uint64_t(delta) * (1u << k) == b.sector) {
                    ++votes[k];
                    break;
                }
            }
        }
    }
    uint32_t spc = 2;
    if (n == 1) {
        const uint64_t bytes = m_volumeSectors * m_bps;
        const uint64_t gib = uint64_t(1) << 30;
        spc = bytes < 8 * gib ? 8 : bytes < 16 * gib ? 16 : bytes < 32 * gib ? 32 : 2;
    }
    uint32_t best = 0;
    for (int k = 0; k < 8; ++k) {
        if (votes[k] > best) {
            best = votes[k];
            spc = 1u << k;
        }
    }
    m_spc = spc;
    return m_spc;
}

uint64_t FatRemainsSearch::EstimateFatClusterSize(uint32_t* sectorsPerCluster) const
{
    if (m_candidates.size() < 2)
        return 0;
    uint32_t votes[9] = {};
    int64_t previous = -1;
    for (size_t i = 0; i + 1 < m_candidates.size(); ++i) {
        const FatDirCandidate& a = m_candidates[i];
        const FatDirCandidate& b = m_candidates[i + 1];
        int64_t d = -1;
        if (b.cluster == a.cluster)
            d = previous;
        else if (b.cluster > a.cluster && b.sector >= a.sector)
            d = int64_t((b.sector - a.sector) / (b.cluster - a.cluster));
        previous = d;
        for (int k = 0; k <= 8 && d > 0; ++k)
            if (uint32_t(d) == (1u << k))
                ++votes[k];
    }
    uint32_t size = 1, best = 0;
    for (int k = 0; k <= 8; ++k) {
        if (votes[k] > best) {
            best = votes[k];
            size = 1u << k;
        }
    }
    const FatDirCandidate& first = m_candidates.front();
    const uint64_t back = uint64_t(first.cluster - 2) * size;
    if (back > first.sector)
        return 0; // the old volume would begin before this one
    if (sectorsPerCluster)
        *sectorsPerCluster = size;
    return first.sector - back;
}

uint32_t FatRemainsSearch::AddFolder(FoundEntry folder)
{
    folder.attribute |= 0x10;
    folder.fsCode = FoundFsCode::Fat;
    m_folderByCluster.insert(uint32_t(folder.location), m_out.size());
    m_out.push_back(folder);
    return folder.ownId;
}

uint64_t FatRemainsSearch::FixedRootStart(uint64_t dataStart)
{
    // The old volume's boot sector, searched back from the data area: its
    // reserved sectors, FATs and root entries must end where the data area
    // begins.
    const uint64_t reach = std::min<uint64_t>(dataStart, kBootSearchSectors);
    std::vector<uint8_t> buf;
    if (reach == 0 || !ReadSectors(dataStart - reach, uint32_t(reach), buf))
        return dataStart >= kUsualRootSectors ? dataStart - kUsualRootSectors : 0;
    for (uint64_t back = 1; back <= reach; ++back) {
        const uint8_t* b = buf.data() + size_t(reach - back) * m_bps;
        if (b[510] != 0x55 || b[511] != 0xAA || LoadLE16(b + 11) != m_bps)
            continue;
        const uint32_t reserved = LoadLE16(b + 14);
        const uint32_t fats = b[16];
        const uint32_t rootEntries = LoadLE16(b + 17);
        const uint32_t fatSectors = LoadLE16(b + 22);
        const uint32_t rootSectors = (rootEntries * 32 + m_bps - 1) / m_bps;
        if (reserved == 0 || fats == 0 || fats > 4 || rootEntries == 0 || fatSectors == 0)
            continue;
        const uint64_t rootAt = dataStart - back + reserved + uint64_t(fats) * fatSectors;
        if (rootAt + rootSectors == dataStart)
            return rootAt;
    }
    // No boot sector: the usual root of 512 entries.
    return dataStart >= kUsualRootSectors ? dataStart - kUsualRootSectors : 0;
}

void FatRemainsSearch::ReadRootDirectory(uint64_t dataStart, uint32_t spc, uint32_t* nextOwnId)
{
    std::vector<uint8_t> buf;
    if (!ReadSectors(dataStart, spc, buf))
        return;
    // The first cluster of the data area holds the root directory of a
    // FAT32 volume. When it begins with "." and ".." it is a sub-directory:
    // the old volume was FAT12 or FAT16 and kept its root directory in the
    // fixed area before the data area, read there sector by sector (each
    // sector's entries up to its own end mark).
    std::vector<std::pair<uint64_t, uint32_t>> parts{ { dataStart, spc } };
    if (IsFatRemainsCandidate(buf.data(), buf.size())) {
        parts.clear();
        const uint64_t rootAt = FixedRootStart(dataStart);
        for (uint64_t s = rootAt; s < dataStart && s - rootAt < kMaxFixedRootSectors; ++s)
            parts.push_back({ s, 1 });
    }
    const uint64_t clusterLimit = (m_volumeSectors - dataStart) / spc + 2;
    const uint64_t volumeBytes = m_volumeSectors * m_bps;
    FatDirOptions opt;
    opt.kind = FatKind::Fat32;
    opt.includeDeleted = true; // deleted root entries are remains too
    opt.strict = true;
    for (const auto& part : parts) {
        if (!ReadSectors(part.first, part.second, buf))
            continue;
        FatDirStats stats;
        for (const FatDirItem& it : ParseFatDirectory(buf.data(), buf.size(), opt, &stats)) {
            if (it.attributes < 0x08 || it.firstCluster < 2 || it.firstCluster > clusterLimit
                || it.size > volumeBytes || !ValidWriteDate(it.writeDate)) {
                ++m_skipped;
                continue;
            }
            if (it.IsFolder()) {
                if (!m_rootNames.contains(it.firstCluster))
                    m_rootNames.insert(it.firstCluster, it.name);
                continue;
            }
            FoundEntry f;
            f.ownId = (*nextOwnId)++;
            f.parentId = m_fatFoldersId;
            f.name = it.name;
            f.size = it.size;
            f.location = it.firstCluster;
            f.attribute = it.attributes;
            f.times[0] = it.writeTime;
            f.times[1] = it.writeDate;
            f.times[2] = it.createTime;
            f.times[3] = it.createDate;
            f.flags = kFoundDeleted | kFoundBySignature;
            f.dataOrigin = int64_t(dataStart) - int64_t(2) * spc;
            f.clusterSectors = spc;
            f.fsCode = FoundFsCode::Fat;
            m_out.push_back(f);
        }
        m_skipped += stats.skipped;
    }
}

void FatRemainsSearch::WalkDirectories(std::vector<Walk>& work, uint32_t* nextOwnId, const Options& options)
{
    std::vector<uint8_t> buf;
    std::vector<uint8_t> probe;
    FatDirOptions opt;
    opt.kind = FatKind::Fat32;
    opt.includeDeleted = true;
    opt.maxFileSize = m_volumeSectors * m_bps;
    // A first cluster must lie inside the volume at this cluster size.
    const uint64_t clusterLimit = m_spc ? m_volumeSectors / m_spc : 0;
    opt.maxCluster = uint32_t(std::min<uint64_t>(clusterLimit > 0 ? clusterLimit - 1 : 1, 0xFFFFFFFEull));
    // A sector at a cluster of the old volume, relative to an origin.
    auto beginsDirectory = [&](int64_t origin, uint32_t cluster) {
        const int64_t at = origin + int64_t(m_spc) * cluster;
        return at >= 0 && uint64_t(at) < m_volumeSectors && ReadSectors(uint64_t(at), 1, probe)
               && IsFatRemainsCandidate(probe.data(), probe.size()) && EntryCluster(probe.data()) == cluster;
    };
    while (!work.empty() && !Stopped(options)) {
        const Walk w = work.back();
        work.pop_back();
        const uint64_t avail = w.sector < m_volumeSectors ? m_volumeSectors - w.sector : 0;
        const uint32_t count = uint32_t(std::min<uint64_t>(uint64_t(m_spc) * kWalkClusters, avail));
        if (count == 0 || !ReadSectors(w.sector, count, buf))
            continue;
        FatDirStats stats;
        const auto items = ParseFatDirectory(buf.data(), buf.size(), opt, &stats);
        m_skipped += stats.skipped;
        for (const FatDirItem& it : items) {
            if (Stopped(options))
                return;
            FoundEntry e;
            e.parentId = w.dirId;
            e.name = it.name;
            uint32_t first = it.firstCluster;
            if (it.deleted && it.IsFolder() && first >= 2 && !beginsDirectory(w.origin, first)) {
                // A deleted FAT32 entry may have lost the low byte of its
                // cluster's high word: try 1 to 14 there, the high byte kept.
                for (uint32_t k = 1; k <= 14; ++k) {
                    const uint32_t candidate = (first & 0xFF00FFFFu) | (k << 16);
                    if (candidate > opt.maxCluster)
                        break;
                    if (beginsDirectory(w.origin, candidate)) {
                        first = candidate;
                        break;
                    }
                }
            }
            e.location = first;
            e.attribute = it.attributes;
            e.times[0] = it.writeTime;
            e.times[1] = it.writeDate;
            e.times[2] = it.createTime;
            e.times[3] = it.createDate;
            e.flags = kFoundDeleted;
            e.fsCode = FoundFsCode::Fat;
            if (!it.IsFolder()) {
                e.ownId = (*nextOwnId)++;
                e.size = it.size;
                e.flags |= kFoundBySignature;
                e.dataOrigin = w.origin;
                e.clusterSectors = uint8_t(std::min<uint32_t>(m_spc, 255));
                m_out.push_back(e);
                continue;
            }
            if (first < 2)
                continue;
            auto known = m_folderByCluster.constFind(first);
            if (known != m_folderByCluster.constEnd()) {
                // Reached a second time (listed by its parent, or a cycle):
                // the listing names it, nothing is walked again.
                FoundEntry& folder = m_out[known.value()];
                std::copy(e.times, e.times + 4, folder.times);
                if (!it.name.isEmpty())
                    folder.name = it.name.left(255);
                continue;
            }
            e.ownId = (*nextOwnId)++;
            AddFolder(e);
            auto cand = m_candidateByCluster.constFind(first);
            if (cand != m_candidateByCluster.constEnd())
                m_candidates[cand.value()].handled = true;
            const int64_t sub = w.origin + int64_t(m_spc) * first;
            if (w.depth + 1 >= kMaxDepth || sub < 0 || uint64_t(sub) >= m_volumeSectors)
                continue;
            if (beginsDirectory(w.origin, first))
                work.push_back({ e.ownId, uint64_t(sub), w.origin, w.depth + 1 });
        }
    }
}

size_t FatRemainsSearch::SearchFatFolders(FoundSink& sink, uint32_t* nextOwnId, const Options& options)
{
    m_out.clear();
    m_folderByCluster.clear();
    m_rootNames.clear();
    m_fatFoldersMade = false;
    m_fatFoldersId = options.fatFoldersId;
    if (m_candidates.empty() || !nextOwnId)
        return 0;
    if (m_spc == 0)
        m_spc = 2;

    uint32_t rootSpc = 0;
    const uint64_t dataStart = EstimateFatClusterSize(&rootSpc);
    if (dataStart != 0 && rootSpc != 0)
        ReadRootDirectory(dataStart, rootSpc, nextOwnId);
    const size_t rootFiles = m_out.size();

    auto makeFatFolders = [&]() {
        if (m_fatFoldersMade)
            return;
        m_fatFoldersMade = true;
        FoundEntry node;
        node.ownId = m_fatFoldersId;
        node.parentId = options.rootId;
        node.location = m_fatFoldersId;
        node.attribute = 0x10;
        node.name = QCoreApplication::translate("FatRemains", "FAT Folders");
        // Not in the location index: no directory cluster has its id.
        m_out.insert(m_out.begin(), node);
        for (auto it = m_folderByCluster.begin(); it != m_folderByCluster.end(); ++it)
            ++it.value();
    };
    if (rootFiles > 0)
        makeFatFolders();

    const uint32_t total = uint32_t(m_candidates.size());
    std::vector<Walk> work;
    for (uint32_t i = 0; i < total; ++i) {
        if (options.progress && (i % 8) == 0)
            options.progress(i, total);
        if (Stopped(options))
            break;
        FatDirCandidate& c = m_candidates[i];
        if (c.handled)
            continue;
        const int64_t origin = int64_t(c.sector) - int64_t(m_spc) * int64_t(c.cluster);
        auto parentCand = m_candidateByCluster.constFind(c.parentCluster);
        if (parentCand != m_candidateByCluster.constEnd() && parentCand.value() != i
            && m_candidates[parentCand.value()].cluster != c.cluster) {
            if (!m_candidates[parentCand.value()].handled)
                continue; // the parent's walk reaches it
            if (m_folderByCluster.contains(c.cluster)) {
                c.handled = true;
                continue;
            }
        }
        if (m_folderByCluster.contains(c.cluster)) {
            c.handled = true;
            continue;
        }
        FoundEntry folder;
        folder.location = c.cluster;
        folder.flags = kFoundDeleted;
        auto parentFolder = m_folderByCluster.constFind(c.parentCluster);
        if (c.parentCluster != 0 && parentFolder != m_folderByCluster.constEnd()) {
            folder.parentId = m_out[parentFolder.value()].ownId;
            folder.name = FolderName(c.cluster);
        } else {
            makeFatFolders();
            folder.parentId = m_fatFoldersId;
            if (c.parentCluster != 0) {
                FoundEntry holder;
                holder.ownId = (*nextOwnId)++;
                holder.parentId = m_fatFoldersId;
                holder.location = c.parentCluster;
                holder.name = FolderName(c.parentCluster);
                folder.parentId = AddFolder(holder);
            }
            const auto named = m_rootNames.constFind(c.cluster);
            folder.name = named != m_rootNames.constEnd() ? named.value() : FolderName(c.cluster);
        }
        folder.ownId = (*nextOwnId)++;
        AddFolder(folder);
        c.handled = true;
        work.push_back({ folder.ownId, c.sector, origin, 0 });
        WalkDirectories(work, nextOwnId, options);
    }
    if (options.progress)
        options.progress(total, total);

    for (const FoundEntry& e : m_out)
        sink.InsertFoundRecord(e);
    const size_t filed = m_out.size();
    m_out.clear();
    m_folderByCluster.clear();
    m_rootNames.clear();
    return filed;
}

bool FatRemainsSearch::FirstSectorOf(const FoundEntry& entry, uint64_t* sector)
{
    if (entry.fsCode != FoundFsCode::Fat || entry.IsFolder() || entry.clusterSectors == 0
        || !(entry.flags & kFoundBySignature))
        return false;
    const int64_t s = entry.dataOrigin + int64_t(entry.clusterSectors) * int64_t(entry.location);
    if (s < 0)
        return false;
    if (sector)
        *sector = uint64_t(s);
    return true;
}

size_t FatRemainsSearch::SearchWantedFatFolders(FoundSink& sink, uint32_t* nextOwnId, const Options& options,
                                                bool onlySelectedTypes, FoundFsCode code)
{
    if (!onlySelectedTypes)
        return SearchFatFolders(sink, nextOwnId, options);
    class Gather : public FoundSink {
    public:
        void InsertFoundRecord(const FoundEntry& e) override
        {
            if (e.IsFolder())
                tree.AddFolder(e);
            else
                tree.AddFile(e);
        }
        FoundTreeBuilder tree;
    } gather;
    SearchFatFolders(gather, nextOwnId, options);
    gather.tree.KeepWantedOnly([](const FoundEntry& e) { return IsSelectedFileExtension(e.name); });
    return gather.tree.Emit(sink, code);
}
