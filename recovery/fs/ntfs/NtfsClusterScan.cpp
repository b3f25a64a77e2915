// The deep scan's cluster-size vote, its pass over the records of a located
// $MFT, and its cluster scan: the clusters that $Bitmap marks unused (or
// every cluster when $Bitmap cannot be read) are searched for MFT records,
// directory clusters of an older FAT volume and files to carve by their
// signatures.
#include "recovery/fs/ntfs/NTFileSys.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/foundlist/FoundList.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace ntfs;

namespace {

// The volume is read in blocks of this size.
constexpr uint64_t kBlockBytes = 8u << 20;
// Record numbers at or above this are not listed (the result tree's ids).
constexpr uint32_t kLastListedRecord = 0x7FFF0000;
// $Bitmap is read in pieces of this size.
constexpr uint64_t kBitmapPiece = 256u << 10;
// Records 0 to 15 hold the volume's metadata files and reserved slots.
constexpr uint32_t kMetadataRecords = 16;
// The critical-information search decides after this many votes.
constexpr uint32_t kDecidingVotes = 129;

bool HasRecordSignature(const uint8_t* p)
{
    return std::memcmp(p, "FILE", 4) == 0 && (p[4] == 0x2A || p[4] == 0x30);
}

bool FirstBytesZero(const uint8_t* p)
{
    for (int i = 0; i < 16; ++i)
        if (p[i])
            return false;
    return true;
}

// The cluster size (as a power of two of 512-byte sectors, 0 to 9) that one
// record window votes for, or -1. A file's record (not a folder's) with a
// non-resident $DATA and no attribute list votes when its allocated size is
// its run total times a cluster size.
int ClusterVoteOfWindow(const uint8_t* window, size_t len)
{
    if (len < 1024 || !HasRecordSignature(window) || window[22] > 1)
        return -1;
    // The update-sequence count tells the record size; a window of 1024
    // bytes when it says nothing usable.
    const uint32_t strides = platform::LoadLE16(window + 6);
    uint32_t rb = strides >= 2 ? (strides - 1) * 512 : 1024;
    if (rb < 1024 || rb > 4096 || (rb & (rb - 1)))
        rb = 1024;
    if (rb > len)
        return -1;
    uint8_t copy[4096];
    std::memcpy(copy, window, rb);
    const MftRecord rec = ParseMftRecord(copy, rb);
    if (!rec.valid || rec.IsFolder() || rec.Find(kAttrAttributeList))
        return -1;
    const MftAttribute* data = rec.Find(kAttrData);
    if (!data || !data->nonResident || data->startVcn != 0 || data->allocatedSize <= 0)
        return -1;
    const auto runs = DecodeRunList(copy + data->runListOffset, data->runListLength, 0, 0);
    const uint64_t clusters = CountRunListClusters(runs);
    const uint64_t allocated = uint64_t(data->allocatedSize);
    if (clusters == 0 || clusters > allocated / 512)
        return -1;
    for (int k = 0; k <= 9; ++k)
        if (clusters * 512 * (uint64_t(1) << k) == allocated)
            return k;
    return -1;
}

} // namespace

struct NTFileSys::ClusterWalk {
    uint64_t clusterBytes = 0;
    uint64_t clusters = 0;        // clusters of the volume
    uint64_t blockClusters = 0;   // clusters per block (a multiple of 8)
    uint64_t totalSectors = 0;    // 512-byte sectors of the volume
    uint32_t reportEvery = 64;    // blocks between two reports
    uint64_t blocksCounted = 0;
    std::vector<uint8_t> block;
    uint64_t blockFirst = UINT64_MAX; // first cluster of the block in the buffer
    size_t blockValid = 0;            // bytes of the buffer that belong to the volume
    // Carving (only with the file-type database and a found list).
    bool carving = false;
    std::unique_ptr<ByteSourceCarveReader> reader;
    std::unique_ptr<RawFileSys> rawFs;
    std::unique_ptr<SignatureCarver> carver;
    std::unique_ptr<RawDataFiler> filer;
    uint32_t nextId = kCarvedIdFirst;
    FoundFileDataHasher hasher;
};

size_t NTFileSys::FatDirCandidateCount() const
{
    return m_fatRemains ? m_fatRemains->Candidates().size() : 0;
}

uint32_t NTFileSys::FatDirClusterSize() const
{
    return m_fatRemains ? m_fatRemains->DirClusterSize() : 0;
}

uint16_t NTFileSys::SearchCriticalInformation(uint32_t offsetSectors)
{
    emit ProcessInfo(tr("Searching Critical Information"));
    const uint64_t sectors = m_volumeBytes / 512;
    const uint64_t perRead = kBlockBytes / 512;
    emit SetMaxProgressValue(static_cast<unsigned long>(sectors / perRead));
    gApp.nEntryCounter = 1;
    emit SetProgressValue(1);
    emit StopProcess(0);
    emit PhaseMsgStart(1);
    auto finish = [this](uint16_t result) {
        emit ProcessInfo(QString());
        emit StopProcess(1);
        emit PhaseMsgEnd();
        return result;
    };
    std::vector<uint8_t> block;
    try {
        block.resize(size_t(std::min<uint64_t>(kBlockBytes, std::max<uint64_t>(sectors, 2) * 512)));
    } catch (const std::bad_alloc&) {
        return finish(0);
    }
    uint32_t votes[10] = {};
    uint32_t total = 0;
    int last = -1;
    bool decided = false;
    const uint64_t end = sectors > offsetSectors ? sectors - offsetSectors : 0;
    const QString ofTotal = tr(" of ") + QString::number(sectors);
    for (uint64_t pos = offsetSectors; pos < end && !decided; pos += perRead) {
        if (StopRequested())
            break;
        emit ProcessInfo(tr("Reading Sector") + QLatin1Char(' ') + QString::number(pos) + ofTotal);
        emit SetProgressValue(++gApp.nEntryCounter);
        const size_t n = size_t(std::min<uint64_t>(perRead, sectors - pos) * 512);
        if (!ReadVolume(pos * 512, block.data(), n))
            std::memset(block.data(), 0, n); // a failed read is never parsed as data
        // A window that would run past the data read is not examined.
        for (size_t off = 0; off + 1024 <= n && !decided; off += 512) {
            const int k = ClusterVoteOfWindow(block.data() + off, n - off);
            if (k < 0)
                continue;
            ++votes[k];
            last = k;
            if (++total >= kDecidingVotes)
                decided = true;
        }
        // Once a vote was cast, the first block past a quarter of the volume
        // is the last one read.
        if (total && pos >= sectors / 4)
            decided = true;
    }
    uint16_t result = 0;
    if (decided) {
        int best = 0;
        for (int k = 1; k <= 9; ++k)
            if (votes[k] > votes[best])
                best = k; // a tie keeps the smaller size
        result = uint16_t(1u << best);
    } else if (last >= 0) {
        result = uint16_t(1u << last);
    }
    return finish(result);
}

void NTFileSys::ReadMftRecords()
{
    const uint32_t rb = m_geo.recordBytes;
    const uint64_t cb = m_geo.clusterBytes;
    if (rb < 512 || !cb)
        return;
    const uint32_t count = uint32_t(std::min<uint64_t>(m_mftBytes / rb, kLastListedRecord));
    emit SetMaxProgressValue(count);
    const QString ofTotal = tr(" of ") + QString::number(count);
    const uint32_t perChunk = std::max<uint32_t>(1, std::min<uint32_t>(count, uint32_t(kBlockBytes / rb)));
    std::vector<uint8_t> chunk(size_t(perChunk) * rb);
    // Where a record lies on the volume when one run holds all of it; 0
    // (read through the run table) otherwise.
    auto byteOffsetOf = [&](uint64_t at) -> uint64_t {
        const RunEntry* run = RunHoldingVcn(m_mftRuns, at / cb);
        if (!run || run->Sparse() || at + rb > (run->vcn + run->length) * cb)
            return 0;
        return uint64_t(run->lcn) * cb + (at - run->vcn * cb);
    };
    for (uint32_t first = 0; first < count; first += perChunk) {
        m_lowMemory.Check();
        if (StopRequested() || gApp.bStoppedForLowMemory.load())
            break;
        const uint32_t n = std::min(perChunk, count - first);
        if (!ReadRuns(m_mftRuns, uint64_t(first) * rb, chunk.data(), size_t(n) * rb)) {
            // Record by record, so that one bad sector costs one record.
            for (uint32_t i = 0; i < n; ++i) {
                uint8_t* raw = chunk.data() + size_t(i) * rb;
                if (!ReadRuns(m_mftRuns, uint64_t(first + i) * rb, raw, rb))
                    std::memset(raw, 0, rb);
            }
        }
        for (uint32_t i = 0; i < n; ++i) {
            uint8_t* raw = chunk.data() + size_t(i) * rb;
            ++m_stats.recordsExamined;
            if (std::memcmp(raw, "FILE", 4) != 0)
                continue;
            const MftRecord rec = ParseMftRecord(raw, rb);
            if (!rec.valid) {
                ++m_stats.recordsSkipped;
                continue;
            }
            // Every record that passes the checks takes the next entry id,
            // whether or not it is listed.
            const uint32_t id = NextEntryId();
            if (!id)
                return;
            MftLocator loc;
            loc.recordNumber = first + i;
            loc.byteOffset = byteOffsetOf(uint64_t(first + i) * rb);
            m_recordOffsets.insert(loc.recordNumber, loc.byteOffset);
            m_idByRecord.insert(loc.recordNumber, id);
            if (loc.byteOffset)
                m_examinedOffsets.insert(loc.byteOffset);
            ExamineRecord(loc.recordNumber, rec, raw, loc, id);
        }
        gApp.nEntryCounter += n;
        emit SetProgressValue(first + n);
        emit ProcessInfo(tr("Processing existing files ") + QString::number(first + n) + ofTotal);
    }
}

bool NTFileSys::LoadBitmap(std::vector<RunEntry>* runs, std::vector<uint8_t>* resident, uint64_t* bitmapBytes)
{
    runs->clear();
    resident->clear();
    *bitmapBytes = 0;
    if (!m_geo.clusterBytes)
        return false;
    // $Bitmap is record 6: where the scan met it, or through $MFT's runs.
    MftLocator loc;
    loc.recordNumber = 6;
    loc.byteOffset = m_recordOffsets.value(6, 0);
    if (!loc.byteOffset && m_mftRuns.empty())
        return false;
    std::vector<uint8_t> buf;
    MftRecord rec;
    if (!ReadRecordAt(loc, buf, &rec) || rec.IsFolder() || rec.BaseRecord() != 0)
        return false;
    const uint64_t clusters = m_geo.ClusterCount();
    for (const auto& p : CollectAttributes(loc, kAttrData)) {
        const MftAttribute& a = p.first;
        if (!a.name.isEmpty())
            continue;
        if (!a.nonResident) {
            if (resident->empty() && runs->empty()) {
                resident->assign(p.second.data() + a.valueOffset, p.second.data() + a.valueOffset + a.valueLength);
                *bitmapBytes = a.valueLength;
            }
            continue;
        }
        bool complete = false;
        auto r = DecodeRunList(p.second.data() + a.runListOffset, a.runListLength, a.startVcn, clusters, &complete);
        if (!complete)
            ++m_stats.runListsCut;
        runs->insert(runs->end(), r.begin(), r.end());
        if (a.startVcn == 0)
            *bitmapBytes = uint64_t(std::max<int64_t>(a.dataSize, 0));
    }
    if (!resident->empty()) {
        runs->clear();
        return true;
    }
    std::sort(runs->begin(), runs->end(), [](const RunEntry& x, const RunEntry& y) { return x.vcn < y.vcn; });
    *bitmapBytes = std::min<uint64_t>(*bitmapBytes, CountRunListClusters(*runs) * m_geo.clusterBytes);
    return *bitmapBytes > 0 && !runs->empty();
}

void NTFileSys::BeginClusterWalk(ClusterWalk& walk)
{
    emit ResetProgress();
    emit SetMaxProgressValue(100);
    const uint64_t cb = m_geo.clusterBytes;
    if (cb < 512 || (cb & (cb - 1)) || !m_source)
        return;
    walk.clusterBytes = cb;
    walk.clusters = m_volumeBytes / cb;
    walk.totalSectors = m_volumeBytes / 512;
    walk.blockClusters = std::max<uint64_t>(8, kBlockBytes / cb);
    const uint32_t factor = std::min<uint32_t>(8, std::max<uint32_t>(1, m_geo.bytesPerSector / 512));
    walk.reportEvery = factor * 512 / 8;
    try {
        // A small volume needs no more than its own size.
        walk.block.resize(size_t(std::min(walk.blockClusters, std::max<uint64_t>(walk.clusters, 1)) * cb));
    } catch (const std::bad_alloc&) {
        walk.block.clear();
        return;
    }
    m_claimedMerged.clear();
    NoteClaims(0);
    // Carved files join the program's found list below the scan's root;
    // without the file-type database there is nothing to recognise.
    if (gApp.pFileTypeList && FoundListHead()) {
        walk.carving = true;
        FreeAllVideoPieces();
        walk.reader.reset(new ByteSourceCarveReader(CarveReaderOfVolume(m_source, m_volumeStart, m_volumeBytes)));
        walk.rawFs.reset(new RawFileSys);
        walk.rawFs->SetSectorGeometry(1);
        walk.rawFs->SetSectorReader(walk.reader.get());
        walk.carver.reset(new SignatureCarver(CarvingReader::Ntfs));
        walk.carver->pRawFileSys = walk.rawFs.get();
        walk.carver->dwSectorFactor = 1;
        walk.carver->qwVolumeSectors = walk.totalSectors;
        walk.carver->bSourceIsFile = 1;
        walk.carver->bRemovableSource = m_removableVolume ? 1 : 0;
        walk.filer.reset(new RawDataFiler(::FoundFsCode::Ntfs, ScannerRootId(ScannerCode::Ntfs), &walk.nextId));
        walk.hasher = DataHasher();
    }
}

void NTFileSys::NoteClaims(size_t from)
{
    for (size_t i = from; i < m_claimed.size(); ++i) {
        uint64_t first = m_claimed[i].first, end = m_claimed[i].second;
        if (end <= first)
            continue;
        auto it = m_claimedMerged.upper_bound(first);
        if (it != m_claimedMerged.begin()) {
            auto before = std::prev(it);
            if (before->second >= first) {
                first = before->first;
                end = std::max(end, before->second);
                it = m_claimedMerged.erase(before);
            }
        }
        while (it != m_claimedMerged.end() && it->first <= end) {
            end = std::max(end, it->second);
            it = m_claimedMerged.erase(it);
        }
        m_claimedMerged.emplace(first, end);
    }
}

bool NTFileSys::ClusterClaimed(uint64_t cluster) const
{
    auto it = m_claimedMerged.upper_bound(cluster);
    if (it == m_claimedMerged.begin())
        return false;
    return cluster < std::prev(it)->second;
}

void NTFileSys::ReportClusterBlock(ClusterWalk& walk, uint64_t firstCluster)
{
    if (walk.blocksCounted++ % walk.reportEvery != 0)
        return;
    // Unreadable sectors past the limit: the user stops the scan or goes on
    // without being asked again.
    if (!m_skipBadSectorAlerts && gApp.nBadSectorCount.load() > gApp.nBadSectorLimit) {
        int answer = 0;
        emit BadSectorAlert(&answer);
        if (answer == 2) {
            // Going on leaves the stop byte alone: a Stop the user confirmed
            // while the question was up still ends the scan.
            gApp.bScanThreadRunning = 1;
            m_skipBadSectorAlerts = true;
        } else if (answer == 1) {
            gApp.bScanThreadRunning = 0;
            gApp.bStopScan = 1;
        }
    }
    m_lowMemory.Check();
    const uint64_t sector = firstCluster * (walk.clusterBytes / 512);
    emit ProcessInfo(tr("Reading Cluster ") + QString::number(sector) + tr(" of ") + QString::number(walk.totalSectors));
    emit SetProgressValue(static_cast<unsigned long>(walk.totalSectors ? sector * 100 / walk.totalSectors : 0));
}

void NTFileSys::ReadClusterBlock(ClusterWalk& walk, uint64_t firstCluster)
{
    const uint64_t count = std::min(walk.blockClusters, walk.clusters - firstCluster);
    const size_t len = size_t(count * walk.clusterBytes);
    walk.blockFirst = firstCluster;
    walk.blockValid = len;
    ++m_stats.blocksRead;
    if (!ReadVolume(firstCluster * walk.clusterBytes, walk.block.data(), len)) {
        // The block of a failed read is examined as zeros, never as what an
        // earlier block left in the buffer.
        std::memset(walk.block.data(), 0, len);
        ++m_stats.blockReadErrors;
    }
}

bool NTFileSys::NumberOfRecordAt(const MftRecord& rec, uint64_t byteOffset, uint32_t* number) const
{
    if (rec.hasRecordNumber) {
        *number = rec.recordNumber;
        return true;
    }
    // An NTFS 3.0 record keeps no number: its place from the start of $MFT
    // tells it, when the record lies on the grid of records from there.
    const uint32_t rb = m_geo.recordBytes;
    if (m_mftStartBytes < 0 || rb < 512 || byteOffset < uint64_t(m_mftStartBytes))
        return false;
    const uint64_t from = byteOffset - uint64_t(m_mftStartBytes);
    if (from % rb != 0 || from / rb >= kLastListedRecord)
        return false;
    *number = uint32_t(from / rb);
    return true;
}

void NTFileSys::ExamineClusterRecord(ClusterWalk&, const uint8_t* slot, uint64_t byteOffset)
{
    const uint32_t rb = m_geo.recordBytes;
    std::vector<uint8_t> copy(slot, slot + rb);
    ++m_stats.recordsExamined;
    const MftRecord rec = ParseMftRecord(copy.data(), rb);
    uint32_t number = 0;
    if (!rec.valid || !NumberOfRecordAt(rec, byteOffset, &number)) {
        ++m_stats.recordsSkipped;
        return;
    }
    // A formatted slot that was never used holds nothing to list (and a
    // record 0 without runs is not $MFT's).
    const MftAttribute* data = rec.Find(kAttrData);
    if (rec.attributes.empty() || (number == 0 && (!data || !data->nonResident)))
        return;
    // A record met before at this very place ($MFT's own, or one of the
    // records sought sector by sector) is not listed twice. Records of
    // another place that share its number (an older $MFT's) are kept.
    if (number >= kLastListedRecord || m_examinedOffsets.contains(byteOffset))
        return;
    // Metadata records are never listed; an older copy of one (its runs
    // are not this volume's) is passed over once the number is known.
    if (number < kMetadataRecords && m_recordOffsets.contains(number))
        return;
    const uint32_t id = NextEntryId();
    if (!id)
        return;
    m_examinedOffsets.insert(byteOffset);
    // The first record met keeps standing for its number.
    if (!m_recordOffsets.contains(number))
        m_recordOffsets.insert(number, byteOffset);
    if (!m_idByRecord.contains(number))
        m_idByRecord.insert(number, id);
    MftLocator loc;
    loc.recordNumber = number;
    loc.byteOffset = byteOffset;
    // A folder met in an unused cluster: its parent may have been reused.
    loc.orphan = rec.IsFolder();
    const size_t claimsBefore = m_claimed.size();
    const size_t nodesBefore = m_nodes.size();
    ExamineRecord(number, rec, copy.data(), loc, id);
    if (m_nodes.size() > nodesBefore)
        ++m_stats.clusterRecords;
    NoteClaims(claimsBefore);
}

uint64_t NTFileSys::ExamineCluster(ClusterWalk& walk, uint64_t cluster, size_t index)
{
    const uint64_t cb = walk.clusterBytes;
    const size_t at = index * size_t(cb);
    const uint8_t* data = walk.block.data() + at;
    ++m_stats.clustersExamined;
    if (HasRecordSignature(data)) {
        // A cluster of MFT records: every slot holding a record is taken,
        // also after an empty or damaged slot. A record that would reach
        // past the block is not read.
        const uint64_t rb = std::max<uint32_t>(m_geo.recordBytes, 512);
        for (uint64_t off = 0; off < cb; off += rb) {
            if (at + off + rb > walk.blockValid)
                break;
            const uint8_t* slot = data + off;
            if (!HasRecordSignature(slot))
                continue;
            ExamineClusterRecord(walk, slot, cluster * cb + off);
        }
        return 0;
    }
    const uint64_t sectors = cb / 512;
    const bool claimed = ClusterClaimed(cluster);
    for (uint64_t s = 0; s < sectors; ++s) {
        if (StopRequested())
            return 0;
        const uint8_t* p = data + s * 512;
        if (IsFatRemainsCandidate(p, 512)) {
            if (m_fatRemains)
                m_fatRemains->NoteSector(cluster * sectors + s, p, 512);
            continue;
        }
        // Clusters that a found record names hold that file's data: they
        // are not carved again.
        if (!walk.carving || claimed || walk.nextId >= kCarvedIdLimit || FirstBytesZero(p))
            continue;
        const uint64_t start = cluster * cb + s * 512;
        uint8_t skip = 0;
        uint64_t length = 0;
        FoundFileRecord* stored =
            CarveCandidateSector(*walk.carver, *walk.filer, p, 512, start / 512, cluster, &skip, &length);
        if (!stored || length == 0 || length > m_volumeBytes - start)
            continue;
        m_carved.insert(stored->dwOwnId, CarvedFile{start, int64_t(length), stored->dwVideoPieceKey});
        m_typeView->AddFileToTypeView(stored, walk.hasher);
        // The sectors and clusters of a file whose extent the finder knows
        // hold no other file's start.
        if (!skip || length <= 512)
            continue;
        const uint64_t endInCluster = s * 512 + length;
        if (endInCluster <= cb) {
            s = (endInCluster + 511) / 512 - 1;
            continue;
        }
        return (endInCluster + cb - 1) / cb - 1;
    }
    return 0;
}

void NTFileSys::ScanUnusedClusters()
{
    std::vector<RunEntry> runs;
    std::vector<uint8_t> resident;
    uint64_t bitmapBytes = 0;
    if (!LoadBitmap(&runs, &resident, &bitmapBytes)) {
        // Without a readable allocation map every cluster is examined.
        ScanAllClusters();
        return;
    }
    ClusterWalk walk;
    BeginClusterWalk(walk);
    m_stats.bitmapUsed = true;
    const uint64_t clusters = std::min<uint64_t>(walk.clusters, bitmapBytes * 8);
    std::vector<uint8_t> bits(size_t(walk.blockClusters / 8));
    // The map is read in pieces that hold whole blocks' bytes.
    const uint64_t mapBytes = (clusters + 7) / 8;
    const uint64_t pieceBytes = std::max<uint64_t>(kBitmapPiece, bits.size());
    std::vector<uint8_t> piece;
    uint64_t pieceStart = UINT64_MAX;
    bool pieceRead = false;
    uint64_t next = 0; // clusters below it are covered by a carved file
    for (uint64_t b = 0; b < clusters && !walk.block.empty(); b += walk.blockClusters) {
        if (StopRequested())
            break;
        ReportClusterBlock(walk, b);
        if (StopRequested())
            break;
        const uint64_t count = std::min(walk.blockClusters, clusters - b);
        const size_t bytes = size_t((count + 7) / 8);
        if (!resident.empty()) {
            std::memcpy(bits.data(), resident.data() + b / 8, bytes);
        } else {
            const uint64_t start = b / 8 / pieceBytes * pieceBytes;
            if (start != pieceStart) {
                pieceStart = start;
                piece.resize(size_t(std::min(pieceBytes, mapBytes - start)));
                pieceRead = ReadRuns(runs, start, piece.data(), piece.size());
            }
            if (pieceRead)
                std::memcpy(bits.data(), piece.data() + (b / 8 - start), bytes);
            else if (!ReadRuns(runs, b / 8, bits.data(), bytes))
                // A part of the map that cannot be read counts as unused:
                // its clusters are examined rather than passed over.
                std::memset(bits.data(), 0, bytes);
        }
        bool stopped = false;
        for (uint64_t i = next > b ? next - b : 0; i < count;) {
            const uint8_t byte = bits[size_t(i / 8)];
            if (byte == 0xFF && i % 8 == 0) {
                i += 8;
                continue;
            }
            if ((byte >> (i % 8)) & 1) {
                ++i;
                continue;
            }
            if (StopRequested()) {
                stopped = true;
                break;
            }
            if (walk.blockFirst != b)
                ReadClusterBlock(walk, b);
            const uint64_t extra = ExamineCluster(walk, b + i, size_t(i));
            next = b + i + 1 + extra;
            i = next - b;
        }
        if (stopped)
            break;
    }
    EndClusterWalk(walk);
}

void NTFileSys::ScanAllClusters()
{
    ClusterWalk walk;
    BeginClusterWalk(walk);
    uint64_t next = 0;
    for (uint64_t b = 0; b < walk.clusters && !walk.block.empty(); b += walk.blockClusters) {
        if (StopRequested())
            break;
        ReportClusterBlock(walk, b);
        if (StopRequested())
            break;
        const uint64_t count = std::min(walk.blockClusters, walk.clusters - b);
        bool stopped = false;
        for (uint64_t i = next > b ? next - b : 0; i < count;) {
            // The clusters of the records found so far were searched for
            // records already and hold those files' data.
            auto claim = m_claimedMerged.upper_bound(b + i);
            if (claim != m_claimedMerged.begin() && b + i < std::prev(claim)->second) {
                i = std::min(count, std::prev(claim)->second - b);
                continue;
            }
            if (StopRequested()) {
                stopped = true;
                break;
            }
            if (walk.blockFirst != b)
                ReadClusterBlock(walk, b);
            const uint64_t extra = ExamineCluster(walk, b + i, size_t(i));
            next = b + i + 1 + extra;
            i = next - b;
        }
        if (stopped)
            break;
    }
    EndClusterWalk(walk);
}

void NTFileSys::JoinVideoPieces(ClusterWalk& walk)
{
    if (!m_removableVolume || !walk.rawFs || !gApp.pVideoHeaderFirst)
        return;
    walk.rawFs->updateJoinedEntry = [this](uint32_t pieceIndex, int64_t newLength) {
        const uint32_t ownId = gApp.hashIdOfPieceKey.value(pieceIndex, 0);
        if (ownId == 0)
            return false;
        for (FoundFileRecord* r : RecordsWithId(ownId)) {
            if (r->dwVideoPieceKey != pieceIndex)
                continue;
            {
                std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
                r->nSize = newLength;
            }
            auto carved = m_carved.find(ownId);
            if (carved != m_carved.end() && newLength >= 0
                && uint64_t(newLength) <= m_volumeBytes - carved->byteOffset)
                carved->size = newLength;
            return true;
        }
        return false;
    };
    // The join may itself be stopped; a stop of the walk before it stays
    // a stop for the driver.
    const uint8_t stoppedBefore = gApp.bStopScan.load();
    const uint8_t firstKind = gApp.pVideoHeaderFirst->bKind;
    const bool dataFirst = firstKind == kVideoDataFirstAt500 || firstKind == kVideoDataFirst;
    if (dataFirst && gApp.lstVideoMoovPieces.first) {
        gApp.bStopScan = 0;
        walk.rawFs->JoinVideoFragmentsWithMoov(0);
    } else if (gApp.lstVideoDataPieces.first) {
        gApp.bStopScan = 0;
        walk.rawFs->JoinVideoFragmentsWithData(0);
    }
    if (stoppedBefore)
        gApp.bStopScan = 1;
}

std::vector<std::pair<uint64_t, uint64_t>> NTFileSys::CarvedExtents(const CarvedFile& file) const
{
    const uint64_t size = uint64_t(std::max<int64_t>(file.size, 0));
    const VideoHeaderPiece* h = file.videoPiece ? gApp.hashVideoHeaderByIndex.value(file.videoPiece, nullptr) : nullptr;
    auto inside = [this](uint64_t at, uint64_t len) { return at <= m_volumeBytes && len <= m_volumeBytes - at; };
    if (h && h->bKind == kVideoIndexFirstJoined && h->qwDataPosition != 0) {
        // The header piece, then the data piece joined to it.
        const uint64_t data = h->qwDataPosition * 512;
        if (inside(file.byteOffset, h->dwHeaderLength) && inside(data, h->dwMdatSize))
            return {{file.byteOffset, h->dwHeaderLength}, {data, h->dwMdatSize}};
    } else if (h && h->bKind == kVideoDataFirst && h->qwMoovBlock != 0) {
        // The data, then the index piece joined to it.
        const uint64_t head = uint64_t(h->dwHeaderLength) + h->dwMdatSize;
        const uint64_t moov = h->qwMoovBlock * 512;
        if (inside(file.byteOffset, head) && inside(moov, h->dwMoovLength))
            return {{file.byteOffset, head}, {moov, h->dwMoovLength}};
    }
    return {{file.byteOffset, size}};
}

void NTFileSys::EndClusterWalk(ClusterWalk& walk)
{
    walk.block.clear();
    walk.block.shrink_to_fit();
    if (!gApp.bStoppedForLowMemory.load() && m_fatRemains && !m_fatRemains->Candidates().empty())
        m_fatRemains->GuessFatClusterSize();
    JoinVideoPieces(walk);
    if (walk.filer)
        m_stats.carvedFiles = walk.filer->nCarvedFiles;
}
