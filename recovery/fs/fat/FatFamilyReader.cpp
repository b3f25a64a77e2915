/*
 * Places a cluster volume on a byte source, wraps its scans and reads found files back from it.
 * InitScanSource has to succeed first, because the window it sets (m_volumeStart, m_volumeBytes)
 * bounds the later reads and sizes the directory budget. A scan entry point then installs its
 * filing and hands over to the reader's own Run method, which builds m_tree and carves through the
 * helpers here. Cluster reads go from ReadCluster through ReadVolumeSectors to the source, while
 * the geometry comes from the virtual Layout and ClusterToSector. Reads of found files reuse the
 * same window and geometry after the scan, taking turns under mtxSignature.
 */
#include "recovery/fs/fat/FatFamilyReader.h"

#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/FatOnDisk.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <unordered_set>

FatFamilyReader::FatFamilyReader(FoundFsCode fsCode, CarvingReader carving) : m_fsCode(fsCode), m_carvingReader(carving)
{}

// ---- The source --------------------------------------------------------------

namespace {

// The first sector of the first 64 MiB of a source that is the boot sector
// of a FAT volume lying inside it; false when none is.
bool FindFatBootSector(ByteSource& source, uint64_t bytes, uint64_t* at)
{
    // Chunks are a multiple of 512 bytes and start on one, so no sector straddles two of them. A
    // chunk that cannot be read is passed over whole and the search goes on with the next MiB.
    constexpr uint64_t kSearchBytes = 64u << 20;
    constexpr size_t kChunk = 1u << 20;
    const uint64_t end = std::min<uint64_t>(bytes, kSearchBytes);
    std::vector<uint8_t> buf(kChunk);
    for (uint64_t base = 0; base < end; base += kChunk) {
        const size_t n = size_t(std::min<uint64_t>(kChunk, end - base));
        if (!source.ReadExact(base, buf.data(), n))
            continue;
        // The bound drops a last piece shorter than a sector, which p[510] and p[511] would
        // otherwise read past the valid data.
        for (size_t i = 0; i + 512 <= n; i += 512) {
            const uint8_t* p = buf.data() + i;
            fatfs::FatGeometry g;
            // exFAT and NTFS boot sectors end in the same 55 AA bytes, so their names at offset 3
            // rule them out before the FAT fields are parsed. The parser gets the bytes left from
            // this sector on, not the size of the whole source.
            if (p[510] != 0x55 || p[511] != 0xAA || std::memcmp(p + 3, "EXFAT   ", 8) == 0
                || std::memcmp(p + 3, "NTFS    ", 8) == 0
                || fatfs::ParseFatBootSector(p, 512, bytes - base - i, &g) != fatfs::BootVerdict::Plausible)
                continue;
            *at = base + i;
            return true;
        }
    }
    return false;
}

} // namespace

bool FatFamilyReader::InitScanSource(const DriveNode* node)
{
    // Cleared before the open, since it may still point at the owned source that the open is about
    // to replace; after a failed open HasSource then answers false.
    m_source = nullptr;
    if (!fatfs::OpenDriveNode(node, &m_drive, &m_ownedSource))
        return false;
    fatfs::FatDriveSetup keep = m_drive;
    // The raw area of an image that has no partition table at its start
    // (listed whole as one FAT32 volume) may hold a FAT volume further in
    // (an image of a range of a disk's sectors): its boot sector places it,
    // and it is read as a volume, its names and folders with it, not carved.
    uint64_t at = 0;
    if (m_fsCode == FoundFsCode::Fat && keep.sectorScanForDeep && KindOf(node) == DriveNodeKind::ImageVolume
        && node->record && VolumeOf(node)->rawVolumeMarker == 16 && m_ownedSource
        && FindFatBootSector(*m_ownedSource, m_ownedSource->Size(), &at)) {
        // Two different origins are in play: at counts from byte 0 of the opened source,
        // keep.volumeStart from the start of the disk or file. With a window at 10 MiB and a boot
        // sector 1 MiB into it, the scan reads from 1 MiB of the source while DriveSetup reports
        // 11 MiB.
        keep.sectorScanForDeep = false;
        keep.volumeStart += at;
        // A length of 0 means "to the end" and has to stay 0; subtracting from it would wrap to a
        // huge number.
        keep.volumeBytes = keep.volumeBytes > at ? keep.volumeBytes - at : 0;
    }
    const bool ok = InitScanSource(m_ownedSource.get(), at, keep.volumeBytes);
    m_drive = keep;
    return ok;
}

bool FatFamilyReader::InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes)
{
    // A source handed in by a caller replaces the one opened from a drive-list node, and what that
    // node recorded no longer applies. The node overload passes the owned source itself, so it
    // keeps both.
    if (source != m_ownedSource.get()) {
        m_ownedSource.reset();
        m_drive = fatfs::FatDriveSetup();
    }
    m_source = source;
    m_volumeStart = volumeStart;
    m_dirBudget = 0; // a volume that cannot be placed lists no directory
    if (!PlaceVolume(source, volumeStart, volumeBytes, &m_volumeBytes))
        return false;
    // Four times the volume plus 16 MiB: a 1 GiB volume may list 4 GiB + 16 MiB of directory data.
    // The fixed part leaves a very small volume a workable amount.
    m_dirBudget = 4 * m_volumeBytes + (16u << 20);
    return m_volumeBytes >= 512;
}

// Needs the volume placed already, because the budget is worked out again from m_volumeBytes. The
// source, its window and the drive set-up are left alone, so the same volume can be scanned again
// without being reopened.
void FatFamilyReader::ResetScanState()
{
    m_skipBadSectorAlerts = false; // "go on" holds for one scan
    m_dirBudget = 4 * m_volumeBytes + (16u << 20);
    // 2 makes HasUsableFat false until a reader picks a copy, so chains are not followed through a
    // table left from an earlier scan.
    nFatCopyInUse = 2;
    bDeepScan = 0;
    nNextOwnId = 2;
    m_stats = fatfs::FatScanStats();
    m_tree = FoundTreeBuilder();
    hashFolderByCluster.clear();
    hashDeletedFolderByCluster.clear();
    m_folderNames.clear();
    m_candidateFolders.clear();
    m_carvedFiles = 0;
    m_fallbackGeometry = false;
    m_ntfsRecordOffsets.clear();
    m_ntfsClusterBytes = 0;
}

void FatFamilyReader::ClearSharedScanData()
{
    pFatTable.clear();
    // clear() keeps the capacity; this asks for the memory of a large FAT to be given back.
    pFatTable.shrink_to_fit();
    m_tree = FoundTreeBuilder();
    hashFolderByCluster.clear();
    hashDeletedFolderByCluster.clear();
    m_folderNames.clear();
    m_candidateFolders.clear();
}

// ---- The scans ----------------------------------------------------------------

size_t FatFamilyReader::StartQuickScan(FoundSink& sink)
{
    // It has to be a named object: it lives until the scan has returned, whereas a temporary would
    // end at the semicolon and take the filing away before the scan starts.
    const ScanFiling filing(*this, sink); // type view, hashing, photo check
    return RunQuickScan(sink);
}

size_t FatFamilyReader::StartDeepScan(FoundSink& sink)
{
    const ScanFiling filing(*this, sink);
    return RunDeepScan(sink);
}

size_t FatFamilyReader::ScanSpecificFolder(const QString& path, FoundSink& sink)
{
    const ScanFiling filing(*this, sink);
    return RunSpecificFolder(path, sink);
}

bool FatFamilyReader::SwitchesToDeepScan(size_t filed)
{
    // A scan the user stopped or that was aborted may also have filed nothing, and must not start
    // a second, longer one.
    if (filed != 0 || gApp.bStopScan.load() || gApp.bScanAborted.load())
        return false;
    ClearScanData();
    InitMembers();
    AnnounceSwitchToDeepScan();
    return true;
}

// ---- Volume access -----------------------------------------------------------

uint32_t FatFamilyReader::SectorBytes() const
{
    // The fallback keeps the sector size from being zero for buffer sizes and reads before a
    // geometry is known.
    const uint32_t bps = Layout().bytesPerSector;
    return bps ? bps : 512;
}

bool FatFamilyReader::ReadVolumeSectors(uint64_t sector, uint32_t count, void* buffer)
{
    return ReadVolumeRange(m_source, m_volumeStart, m_volumeBytes, SectorBytes(), sector, count, buffer,
                           &m_stats.readErrors);
}

bool FatFamilyReader::ReadCluster(uint64_t cluster, uint32_t sectorOffset, void* buffer, uint32_t sectorCount)
{
    const ClusterLayout layout = Layout();
    // Cluster numbers start at 2 and maxCluster itself is still valid. Only the cluster is checked
    // here: the caller keeps sectorOffset and sectorCount within it and gives a buffer for
    // sectorCount whole sectors.
    if (!layout.placed || cluster < 2 || cluster > layout.maxCluster) {
        std::memset(buffer, 0, size_t(sectorCount) * SectorBytes());
        return false;
    }
    return ReadVolumeSectors(ClusterToSector(cluster) + sectorOffset, sectorCount, buffer);
}

std::vector<uint32_t> FatFamilyReader::GetClusterChain(uint32_t first, bool limitBySize, int64_t size)
{
    std::vector<uint32_t> chain;
    const ClusterLayout layout = Layout();
    if (first < 2 || first > layout.maxCluster)
        return chain;
    if (!HasUsableFat()) {
        chain.push_back(first);
        return chain;
    }
    const int64_t clusterBytes = int64_t(layout.ClusterBytes());
    // A damaged FAT can link back to an earlier cluster; without this set such a chain would never
    // end.
    std::unordered_set<uint32_t> seen;
    int64_t remaining = size;
    uint32_t c = first;
    for (;;) {
        // Tested before the cluster value, so a chain that already covers the size ends without
        // counting as cut, whatever its last entry holds. With 4096-byte clusters and a size of
        // 10000, remaining goes 5904, 1808, -2288 and three clusters are taken.
        if (limitBySize && remaining < 1)
            break;
        if (c < 2 || c > layout.maxCluster) {
            if (!EndsChainCleanly(c))
                ++m_stats.chainsCut; // free, bad or outside the volume
            break;
        }
        if (!seen.insert(c).second) {
            ++m_stats.chainsCut; // loop
            break;
        }
        chain.push_back(c);
        remaining -= clusterBytes;
        // The next value is written over c and checked at the top of the loop, so an end mark
        // never gets into the chain.
        if (!NextInFat(c, &c))
            break;
    }
    return chain;
}

std::vector<uint32_t> FatFamilyReader::GetContiguousClusterList(uint32_t first, int64_t size)
{
    std::vector<uint32_t> list;
    const ClusterLayout layout = Layout();
    const uint64_t clusterBytes = layout.ClusterBytes();
    if (size <= 0 || first < 2 || clusterBytes == 0)
        return list;
    // Rounds up: 10000 bytes in 4096-byte clusters need 3, so a file starting at cluster 5 gets 5,
    // 6 and 7. The list is cut at maxCluster, and FeedClusters reports such a short list as
    // incomplete.
    const uint64_t count = (uint64_t(size) + clusterBytes - 1) / clusterBytes;
    for (uint64_t i = 0; i < count && uint64_t(first) + i <= layout.maxCluster; ++i)
        list.push_back(uint32_t(first + i));
    return list;
}

// ---- Reads of a found file's data ----------------------------------------------

bool FatFamilyReader::ReadFoundEntry(const FoundEntry& entry, const DataConsumer& consume)
{
    // The mutex is not recursive and stays held while consume runs, so neither consume nor
    // ReadOwnEntry may come back into this method or the movie hashes.
    std::lock_guard<std::mutex> lock(mtxSignature);
    if (entry.size <= 0)
        return true;
    if (entry.fsCode != FoundFsCode::Ntfs)
        return ReadOwnEntry(entry, consume);
    // A file of an older NTFS volume found in this one's free clusters: its
    // MFT record lies at the entry's location (in 512-byte units), its data
    // where that record's runs say (read by the NTFS reader).
    const PfnReadNtfsRemainsFile reader = NtfsRemainsReader();
    // Compared in 512-byte units, so a wild location is refused before the multiplication below
    // could overflow.
    if (!reader || !m_source || entry.location > m_volumeBytes / 512)
        return false;
    NtfsRemainsContext context;
    context.source = m_source;
    context.volumeStart = m_volumeStart;
    context.volumeBytes = m_volumeBytes;
    context.bytesPerSector = SectorBytes();
    return reader(context, entry.location * 512, m_ntfsClusterBytes, consume);
}

bool FatFamilyReader::FeedClusters(const std::vector<uint32_t>& clusters, int64_t size, const DataConsumer& consume,
                                   bool tailCounts)
{
    const ClusterLayout layout = Layout();
    const uint64_t clusterBytes = layout.ClusterBytes();
    const uint32_t bps = layout.bytesPerSector;
    std::vector<char> buffer(static_cast<size_t>(clusterBytes));
    int64_t remaining = size;
    bool complete = true;
    for (uint32_t c : clusters) {
        if (remaining <= 0)
            break;
        // The last cluster is read whole but only the file's share is fed: 10000 bytes in
        // 4096-byte clusters go out as 4096, 4096 and 1808.
        const size_t n = size_t(std::min<int64_t>(remaining, int64_t(clusterBytes)));
        // In that last cluster, with 512-byte sectors, a failure in sectors 0 to 3 makes the file
        // incomplete, while one in sectors 4 to 7 lies past its end and counts only with
        // tailCounts.
        if (!ReadCluster(c, 0, buffer.data(), layout.sectorsPerCluster)) {
            // One bad sector must not cost the rest of the cluster: read it
            // again sector by sector (what fails stays zeros).
            for (uint32_t k = 0; k < layout.sectorsPerCluster; ++k)
                if (!ReadCluster(c, k, buffer.data() + size_t(k) * bps, 1) && (tailCounts || size_t(k) * bps < n))
                    complete = false;
        }
        if (!consume(buffer.data(), n))
            return false;
        remaining -= int64_t(n);
    }
    // Bytes still remaining mean the cluster list ran out before the size was covered.
    return complete && remaining <= 0;
}

bool FatFamilyReader::ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                                    const std::atomic<bool>*)
{
    // Unreadable parts are left out: the result says whether all was fed.
    const bool read = ReadFoundEntry(FoundListIntake::FromRecord(rec), consume);
    if (complete)
        *complete = read;
    return read;
}

bool FatFamilyReader::HashFoundFile(const FoundFileRecord& rec, FileHash& hash)
{
    bool fed = false;
    // A record taken here is settled even when fed comes back false; reading it again would add to
    // a digest that may already hold part of the data.
    if (HashByPlacement(rec, hash, &fed))
        return fed;
    // Unreadable parts are fed as zeros; the digest still stands for the file.
    ReadFoundFile(
        rec,
        [&hash](const char* p, size_t n) {
            hash.AddData(p, n);
            return true;
        },
        nullptr, nullptr);
    return true;
}

bool FatFamilyReader::HashJoinedMovie(const FoundFileRecord& rec, FileHash& hash)
{
    std::lock_guard<std::mutex> lock(mtxSignature);
    FoundFileRecord at = rec;
    // The record holds a cluster number, but the carve reader counts in 512-byte units, hence the
    // changed copy. On 2048-byte sectors, a cluster at sector 300 becomes unit 1200.
    at.qwFirstUnit = ClusterToSector(rec.qwFirstUnit) * (Layout().bytesPerSector / 512);
    ByteSourceCarveReader reader = CarveReaderOfVolume(m_source, m_volumeStart, m_volumeBytes);
    return HashCarvedFileData(reader, 0, 1, at, hash);
}

bool FatFamilyReader::HashCameraMovie(const FoundFileRecord& rec, FileHash& hash, bool* fed)
{
    if (!UseCameraMovieHash(rec, m_drive.removableVolume, m_drive.sourceFamily))
        return false;
    // Taken before FoundDataStart, so an override of that method must not lock mtxSignature
    // itself.
    std::lock_guard<std::mutex> lock(mtxSignature);
    CameraMovieSource source;
    uint64_t first = 0;
    if (!FoundDataStart(rec, &source, &first))
        return false;
    *fed = HashCameraMovieFile(rec, source, first, hash);
    return true;
}

void FatFamilyReader::LendVolumeBlocks(CameraMovieSource* source, uint32_t unit) const
{
    // Shared, because the function stored in source outlives this call and may be copied. It still
    // reads through m_source, which has to stay open as long as source is used.
    auto reader = std::make_shared<ByteSourceCarveReader>(CarveReaderOfVolume(m_source, m_volumeStart, m_volumeBytes));
    source->unit = unit;
    source->read = [reader, unit](uint64_t at, void* buffer, uint32_t bytes) {
        return reader->ReadUnits(0, unit, at, buffer, bytes);
    };
    source->readData = nullptr;
}

// ---- Filing ------------------------------------------------------------------

FoundFileFilingSetup FatFamilyReader::FamilyFilingSetup()
{
    FoundFileFilingSetup s;
    s.reader = m_carvingReader;
    s.fsCode = m_fsCode;
    s.source = m_source;
    s.volumeStart = m_volumeStart;
    // Captures the reader itself, so the set-up must not outlive it.
    s.hasher = [this](const FoundFileRecord& rec, FileHash& hash) { return HashFoundFile(rec, hash); };
    return s;
}

// Keeps the filing installed before this one, then installs its own. A deep scan entered from
// within a quick scan thus hands the outer filing back when it ends, and the outermost one leaves
// null.
FatFamilyReader::ScanFiling::ScanFiling(FatFamilyReader& reader, FoundSink& sink)
    : m_reader(reader), m_filing(sink, reader.FileFilingSetup()), m_outer(reader.m_filing)
{
    m_reader.m_filing = &m_filing;
}

FatFamilyReader::ScanFiling::~ScanFiling()
{
    m_reader.m_filing = m_outer;
}

void FatFamilyReader::TakeFallbackGeometry()
{
    // Without a table, GetClusterChain gives the first cluster alone, so files are no longer
    // followed by links that do not fit the one-sector clusters.
    pFatTable.clear();
    nFatCopyInUse = 2;
    m_fallbackGeometry = true;
}

uint32_t FatFamilyReader::AddCandidateFolder(uint32_t cluster)
{
    const uint32_t id = nNextOwnId++;
    hashFolderByCluster.insert(cluster, id);
    // A cluster is either placed or waiting as deleted, not both; left in the deleted table, the
    // folder could be filed twice.
    hashDeletedFolderByCluster.remove(cluster);
    // Keyed by id, the reverse of hashFolderByCluster, so a folder's cluster can be found again
    // from its id.
    m_candidateFolders.insert(id, cluster);
    return id;
}

bool FatFamilyReader::ReadPassBlock(uint64_t firstCluster, uint32_t sectors, std::vector<uint8_t>& block)
{
    // True for clusters 2, 66, 130 and so on, which spaces the memory check out. A pass in blocks
    // of 16 clusters starting at 2 makes it on every fourth block.
    if ((firstCluster & 63) == 2)
        m_lowMemory.Check();
    if (ReadVolumeSectors(ClusterToSector(firstCluster), sectors, block.data()))
        return true;
    std::fill(block.begin(), block.end(), 0);
    NoteBadRead(sectors);
    return !StopRequested();
}

size_t FatFamilyReader::EmitFoundTree(FoundSink& sink)
{
    // Only some data categories searched: only files of the chosen
    // extensions, and the folders that lead to them.
    if (ScanCategoryFilterOn())
        m_tree.KeepWantedOnly([](const FoundEntry& e) { return IsSelectedFileExtension(e.name); });
    const size_t filed = m_tree.Emit(sink, m_fsCode);
    // A later phase can build and file another tree without filing these entries again. nNextOwnId
    // is not reset, so its ids do not clash with those already filed.
    m_tree = FoundTreeBuilder();
    return filed;
}

void FatFamilyReader::CarveClusterSector(SignatureCarver& carver, RawDataFiler& filer, const uint8_t* sector,
                                         uint32_t cluster, uint64_t* next)
{
    const ClusterLayout layout = Layout();
    const uint64_t clusterBytes = layout.ClusterBytes();
    // Counted in 512-byte units from the start of the volume, whatever its sector size.
    const uint64_t absolute = ClusterToSector(cluster) * (layout.bytesPerSector / 512);
    uint8_t skip = 0;
    uint64_t length = 0;
    // The dispatch takes the carver's signature lock itself.
    FoundFileRecord* stored = CarveCandidateSector(carver, filer, sector, 512, absolute, cluster, &skip, &length);
    if (stored && m_filing)
        m_filing->AddToTypeView(stored);
    // Rounds up to whole clusters: 10000 bytes carved at cluster 100 with 4096-byte clusters move
    // *next to 103. If nothing was stored, or no skip or length came back, *next stays as the pass
    // set it.
    if (stored && skip && length > 0)
        *next = uint64_t(cluster) + (length + clusterBytes - 1) / clusterBytes;
}

size_t FatFamilyReader::FileNtfsRemains(FoundSink& sink, bool skip)
{
    const PfnFileNtfsRemains handler = NtfsRemainsHandler();
    // Set before the early return, so the statistics show the records met even when none are
    // filed.
    m_stats.ntfsRecords = uint32_t(m_ntfsRecordOffsets.size());
    if (!handler || m_ntfsRecordOffsets.empty() || skip)
        return 0;
    NtfsRemainsContext context;
    context.source = m_source;
    context.volumeStart = m_volumeStart;
    context.volumeBytes = m_volumeBytes;
    context.bytesPerSector = SectorBytes();
    // Passed by address so that the handler draws from the same counter and its ids stay distinct
    // from those of the tree.
    context.nextOwnId = &nNextOwnId;
    context.rootId = kScanRootId;
    context.sink = &sink;
    // The handler can fill in the older volume's cluster size here; ReadFoundEntry passes it on
    // when one of these files is read later.
    context.ntfsClusterBytes = &m_ntfsClusterBytes;
    return handler(context, m_ntfsRecordOffsets);
}
