#include "recovery/fs/optical/UDFileSys.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CCDInfo.h"
#include "recovery/fs/optical/DiscMedium.h"
#include "recovery/fs/optical/OpticalVolumeFiling.h"

#include <algorithm>
#include <cstring>
#include <functional>

using namespace optical;
using namespace optical::udf;

namespace {

constexpr uint32_t kMaxUdfDirectoryBytes = 16u << 20;
constexpr uint32_t kMaxSequenceSectors = 256;
constexpr int kMaxUdfDepth = 128;
// Allocation extent descriptors followed for one entry, and the extents
// one entry may have.
constexpr int kMaxDescriptorAreas = 4096;
constexpr size_t kMaxExtents = 1u << 20;
// Pieces of one file after mapping block by block (virtual and metadata
// partitions).
constexpr size_t kMaxPieces = 1u << 20;
// The table of a virtual partition: entries for at most 16 M blocks.
constexpr uint64_t kMaxVatBytes = 64u << 20;
// Sectors read back from the session's end to find the table's entry.
constexpr uint32_t kVatProbes = 64;
// Sectors read in one request by the sector search.
constexpr uint32_t kSearchBatch = 32;
// Older volumes of one pass (the session record keeps the sequences of as
// many), and session-history records walked at most.
constexpr uint32_t kMaxOlderVolumes = 65;
constexpr size_t kMaxUdfHistoryRecords = 4096;
// Bytes of a history record kept, and the record's own header (a record
// shorter than that is damaged and ends the walk).
constexpr size_t kHistoryRecordKept = 88;
constexpr uint32_t kHistoryRecordHeader = 16;
// An older session's anchor lies 256 sectors on; the record names the
// sector behind it.
constexpr uint32_t kOlderStartBias = 257;

// Bytes of a disc sector: the session history and the found records count
// in them, whatever the volume's block size.
constexpr uint32_t kSector = 2048;
// Block sizes a volume may have, in the order they are tried.
constexpr uint32_t kBlockSizes[] = {2048, 512, 1024, 4096};

uint32_t Le32At(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }


} // namespace

UDFileSys::UDFileSys() = default;

UDFileSys::~UDFileSys() = default;

void UDFileSys::SetSourcePath(const QString& path, bool imageSource)
{
    m_sourcePath = path.left(255);
    m_imageSource = imageSource;
}

void UDFileSys::ClearScanData()
{
    ResetVolumeState();
    m_olderRecords.clear();
    m_olderStartsTried.clear();
    m_olderVolumeIndex = 0xFFFFFFFFu;
    m_missing = false;
}

void UDFileSys::ResetVolumeState()
{
    m_loaded = false;
    m_searchMode = false;
    m_searchIndexBuilt = false;
    m_sequenceSector = 0;
    m_lvd = udf::LogicalVolume();
    m_descriptors.clear();
    m_partitions.clear();
    m_metadataExtents.clear();
    m_vat.clear();
    m_searchIndex.clear();
    m_walkedDirectories.clear();
    m_vatEntrySector = m_vatDataSector = 0;
    m_fileSetSector = m_rootEntrySector = m_rootDirectorySector = 0;
}

bool UDFileSys::Stopped() const { return gApp.bStopScan.load() != 0; }

bool UDFileSys::ReadSectors(uint32_t sector, uint32_t count, uint8_t* out)
{
    if (m_sectors->ReadUser(sector, count, out))
        return true;
    ++m_filing->stats->unreadableSectors;
    memset(out, 0, size_t(count) * kSector);
    return false;
}

bool UDFileSys::ReadBytes(uint64_t byte, size_t length, uint8_t* out)
{
    const uint64_t first = byte / kSector;
    const size_t skip = size_t(byte % kSector);
    const uint64_t sectors = (skip + uint64_t(length) + kSector - 1) / kSector;
    if (length == 0)
        return true;
    if (first + sectors > 0xFFFFFFFFull) {
        memset(out, 0, length);
        return false;
    }
    if (skip == 0 && length % kSector == 0)
        return ReadSectors(uint32_t(first), uint32_t(sectors), out);
    std::vector<uint8_t> buf(size_t(sectors) * kSector);
    const bool ok = ReadSectors(uint32_t(first), uint32_t(sectors), buf.data());
    memcpy(out, buf.data() + skip, length);
    return ok;
}

bool UDFileSys::Read(uint32_t block, uint32_t count, uint8_t* out)
{
    return ReadBytes(uint64_t(block) * m_blockSize, size_t(count) * m_blockSize, out);
}

uint32_t UDFileSys::DiscSector(uint32_t block) const
{
    return uint32_t(std::min<uint64_t>(uint64_t(block) * m_blockSize / kSector, 0xFFFFFFFFu));
}

void UDFileSys::SetBlockSize(uint32_t size, uint32_t startSector, uint32_t endSector)
{
    m_blockSize = size;
    m_sessionStart = uint32_t(std::min<uint64_t>(uint64_t(startSector) * kSector / size, 0xFFFFFFFFu));
    m_sessionEnd = uint32_t(std::min<uint64_t>(uint64_t(endSector) * kSector / size, 0xFFFFFFFFu));
}

void UDFileSys::ReadUdfVolume(optical::VolumeFiling* filing)
{
    m_filing = filing;
    m_session = filing ? filing->session : nullptr;
    m_sectors = filing ? filing->sectors : nullptr;
    if (!m_session)
        return;
    m_olderVolumeIndex = 0xFFFFFFFFu;
    if (!LoadVolume(false))
        return;
    const QString name = m_lvd.identifier.isEmpty() ? QStringLiteral("UDF Volume") : m_lvd.identifier;
    m_filing->addVolumeItem(name, kKindUdf, DiscSector(m_sequenceSector));
    emit SetStatusMsg(false);
    ReadFileSetAndRoot();

    // The fields the scanner writes back into the drive's session record
    // (disc sectors).
    DiscSessionRecord& s = *m_session;
    s.udfSequenceSector = DiscSector(m_sequenceSector);
    s.udfVirtual = std::any_of(m_partitions.begin(), m_partitions.end(), [](const Partition& p) { return p.map.kind == MapKind::Virtual; }) && !m_vat.empty();
    s.udfMetadata = !m_metadataExtents.empty();
    s.udfPartitionStart = m_descriptors.empty() ? 0 : DiscSector(m_descriptors.front().start);
    s.udfFileSetSector = DiscSector(m_fileSetSector);
    s.udfRootEntrySector = DiscSector(m_rootEntrySector);
    s.udfRootDirectorySector = DiscSector(m_rootDirectorySector);
    s.udfVatDataSector = DiscSector(m_vatDataSector);
    for (const Partition& p : m_partitions)
        if (p.map.kind == MapKind::Metadata)
            s.udfMetadataFileLocation = p.map.metadataFile;
    s.udfRevision = RevisionText(m_lvd.revisionMajor, m_lvd.revisionMinor);

    ReadOlderVolumes();
}

void UDFileSys::ReadOlderVolumes()
{
    OpticalDriveRecord* d = m_filing->drive;
    // The history belongs to the disc: one walk per scan, whichever
    // session or track asks first.
    if (!d || *m_filing->udfHistoryWalked || Stopped())
        return;
    if (!d->historyHeaderFound && !d->historyAtStart)
        return;
    *m_filing->udfHistoryWalked = true;
    if (d->historyHeaderFound) {
        m_missing = false;
        ScanOldVolumes(d->historySector);
    }
    // The volume at the history start, when its own sector 15 still holds
    // a history record, is the one the record names as missing.
    const uint64_t recordSector = uint64_t(d->historyStart) + 15;
    std::vector<uint8_t> sec(kSector);
    if (Stopped() || recordSector >= m_sectors->SectorCount() || !ReadSectors(uint32_t(recordSector), 1, sec.data())
        || sec[3] != 'M' || sec[4] != 'S')
        return;
    m_missing = true;
    m_olderSessionStart = d->historyStart;
    AddOldVolume();
    m_missing = false;
}

void UDFileSys::ScanOldVolumes(uint32_t sector)
{
    // The chain lies in the session's sectors; a record is completed from
    // the sectors that follow, never past the session's end.
    const uint32_t end = uint32_t(std::min<uint64_t>(m_session->end, m_sectors->SectorCount()));
    if (sector == 0 || sector >= end || Stopped())
        return;
    std::vector<uint8_t> buf(kSector);
    if (!ReadSectors(sector, 1, buf.data())) {
        emit ProcessInfo(tr("Disk Read Error on sector no ") + QString::number(sector));
        return;
    }
    uint32_t bufFirst = sector;
    std::vector<uint8_t> more(kSector);
    auto have = [&](size_t bytes) {
        while (buf.size() < bytes) {
            const uint64_t next = uint64_t(bufFirst) + buf.size() / kSector;
            if (next >= end || Stopped() || !ReadSectors(uint32_t(next), 1, more.data()))
                return false;
            buf.insert(buf.end(), more.begin(), more.end());
        }
        return true;
    };
    size_t off = 0;
    while (!Stopped()) {
        if (m_olderRecords.size() >= kMaxUdfHistoryRecords) {
            ++m_filing->stats->historyRecordsSkipped;
            return;
        }
        // Whole sectors behind the record are let go.
        if (off >= kSector) {
            const size_t drop = off / kSector * kSector;
            buf.erase(buf.begin(), buf.begin() + long(drop));
            bufFirst += uint32_t(drop / kSector);
            off -= drop;
        }
        if (!have(off + kHistoryRecordHeader))
            return;  // the session ends: so does the chain
        const uint8_t* h = buf.data() + off;
        const uint32_t length = uint32_t(h[8]) | uint32_t(h[9]) << 8;
        if (length == 0)
            return;  // the end of the chain
        if (length < kHistoryRecordHeader || !have(off + length)) {
            // Shorter than its own header, or running past the session's
            // end or into a sector that cannot be read.
            ++m_filing->stats->historyRecordsSkipped;
            return;
        }
        h = buf.data() + off;
        HistoryRecordHead node{};
        memcpy(node.data(), h, std::min<size_t>(kHistoryRecordKept, length));
        m_olderRecords.push_back(node);
        if (memcmp(h + 5, "CES", 3) == 0)
            return;
        // A record long enough to name an older session has its volume
        // read; a shorter one (the chain's header) is passed over.
        if (length >= 20) {
            const uint32_t named = Le32At(h + 16);
            if (named >= kOlderStartBias) {
                m_olderSessionStart = named - kOlderStartBias;
                AddOldVolume();
            }
        }
        off += length;
    }
}

void UDFileSys::AddOldVolume()
{
    if (Stopped())
        return;
    // The session's own volume is no older one, and each older session is
    // read once (a chain that names one again goes on with the next).
    if (m_olderSessionStart == m_mainSessionStart || !m_olderStartsTried.insert(m_olderSessionStart).second)
        return;
    if (m_olderVolumeIndex != 0xFFFFFFFFu && m_olderVolumeIndex + 1 >= kMaxOlderVolumes) {
        emit ProcessInfo(tr("Further older UDF volumes are not read"));
        return;
    }
    if (!LoadVolume(true))
        return;
    DiscSessionRecord& s = *m_session;
    if (s.udfOlderSequences.size() <= m_olderVolumeIndex) {
        s.udfOlderSequences.resize(m_olderVolumeIndex + 1, 0);
        while (uint32_t(s.udfOlderRevisions.size()) <= m_olderVolumeIndex)
            s.udfOlderRevisions << QString();
    }
    s.udfOlderSequences[m_olderVolumeIndex] = DiscSector(m_sequenceSector);
    s.udfOlderRevisions[int(m_olderVolumeIndex)] = RevisionText(m_lvd.revisionMajor, m_lvd.revisionMinor);
    const QString name = (m_lvd.identifier.isEmpty() ? QStringLiteral("UDF Volume") : m_lvd.identifier) +
                         (m_missing ? QStringLiteral(" [Missing]") : QStringLiteral(" [Old]"));
    m_filing->addVolumeItem(name, kKindUdf, DiscSector(m_sequenceSector));
    emit SetStatusMsg(false);
    ReadFileSetAndRoot();
}

bool UDFileSys::FindAnchor(Anchor* anchor, bool older, uint32_t startSector, uint32_t endSector)
{
    // The block size is the one at which an anchor names its own block:
    // blocks of 2048 bytes first (discs), then those of other media (512
    // bytes for hard disks and memory sticks).
    std::vector<uint8_t> sec;
    auto tryAt = [&](uint32_t a) {
        sec.assign(m_blockSize, 0);
        return !Stopped() && a >= m_sessionStart && a < m_sessionEnd && Read(a, 1, sec.data()) &&
               IsDescriptorAt(sec.data(), sec.size(), kTagAnchor, a) && ParseAnchor(sec.data(), sec.size(), anchor);
    };
    auto trySizes = [&](const std::function<bool()>& places) {
        for (uint32_t size : kBlockSizes) {
            SetBlockSize(size, startSector, endSector);
            if (places())
                return true;
        }
        SetBlockSize(kSector, startSector, endSector);
        return false;
    };
    // The anchor the layout found belongs to the session's own volume (on
    // blocks of 2048 bytes); otherwise it lies 256 blocks into the session.
    auto first = [&]() -> uint32_t {
        if (!older && m_session->anchorSector && m_blockSize == kSector)
            return m_session->anchorSector;
        return uint32_t(std::min<uint64_t>(uint64_t(m_sessionStart) + 256, 0xFFFFFFFFu));
    };
    // Probe k lies k sectors before probe k - 1 (from - 1, from - 3, from - 6, ...).
    auto searchBack = [&](uint32_t from) {
        uint32_t pos = from;
        for (uint32_t k = 1; k <= 259 && !Stopped(); ++k) {
            if (pos <= m_sessionStart + k)
                break;
            pos -= k;
            if (tryAt(pos))
                return true;
        }
        return false;
    };
    if (trySizes([&] { return tryAt(first()); }))
        return true;
    // An older volume without its anchor is searched for back from there.
    if (older)
        return searchBack(first());
    // The other places an anchor is kept: the session's last block and 256
    // blocks before it; then further back in growing steps (a disc whose
    // last sectors are run-out blocks).
    if (trySizes([&] { return m_sessionEnd > 0 && (tryAt(m_sessionEnd - 1) || (m_sessionEnd > 257 && tryAt(m_sessionEnd - 257))); }))
        return true;
    return searchBack(m_sessionEnd);
}

bool UDFileSys::LoadVolume(bool older)
{
    ResetVolumeState();
    uint32_t startSector = 0, endSector = 0;
    if (older) {
        ++m_olderVolumeIndex;
        // An older session's end is not recorded: its volume may reach to
        // the medium's end.
        startSector = m_olderSessionStart;
        endSector = uint32_t(std::min<uint64_t>(m_sectors->SectorCount(), 0xFFFFFFFFu));
        if (startSector >= endSector)
            return false;
    } else {
        startSector = m_mainSessionStart = m_session->start;
        endSector = m_session->end;
    }
    SetBlockSize(kSector, startSector, endSector);
    Anchor anchor;
    if (!FindAnchor(&anchor, older, startSector, endSector))
        return false;
    if (!ReadVolumeDescriptorSequence(anchor.main) && !ReadVolumeDescriptorSequence(anchor.reserve)) {
        emit ProcessInfo(tr("UDF volume descriptors cannot be read"));
        return false;
    }
    if (m_lvd.blockSize != m_blockSize) {
        emit ProcessInfo(tr("UDF volume with blocks of %1 bytes is not read").arg(m_lvd.blockSize));
        return false;
    }
    m_loaded = LocatePartitionStructures();
    return m_loaded;
}

bool UDFileSys::ReadVolumeDescriptorSequence(const ExtentAd& extent)
{
    if (extent.location == 0 || extent.length < m_blockSize)
        return false;
    const uint32_t count = std::min<uint32_t>(extent.length / m_blockSize, kMaxSequenceSectors);
    bool haveLvd = false;
    std::vector<PartitionDescriptor> descriptors;
    udf::LogicalVolume lvd;
    std::vector<uint8_t> sec(m_blockSize);
    for (uint32_t i = 0; i < count && !Stopped(); ++i) {
        const uint32_t at = extent.location + i;
        if (!Read(at, 1, sec.data()))
            continue;
        Tag t;
        ReadTag(sec.data(), sec.size(), &t);
        if (t.location != at)
            continue;
        if (t.id == kTagTerminating)
            break;
        if (t.id == kTagLogicalVolume) {
            haveLvd = ParseLogicalVolume(sec.data(), sec.size(), &lvd) || haveLvd;
        } else if (t.id == kTagPartition) {
            PartitionDescriptor pd;
            if (ParsePartitionDescriptor(sec.data(), sec.size(), &pd)) {
                // A later descriptor of the same partition replaces the earlier.
                auto same = std::find_if(descriptors.begin(), descriptors.end(), [&](const PartitionDescriptor& d) { return d.number == pd.number; });
                if (same != descriptors.end())
                    *same = pd;
                else
                    descriptors.push_back(pd);
            }
        }
    }
    if (!haveLvd || descriptors.empty())
        return false;
    m_lvd = lvd;
    m_descriptors = descriptors;
    m_sequenceSector = extent.location;
    return true;
}

bool UDFileSys::LocatePartitionStructures()
{
    m_partitions.clear();
    std::vector<PartitionMap> maps = m_lvd.maps;
    if (maps.empty()) {
        PartitionMap m;
        m.kind = MapKind::Physical;
        m.partitionNumber = m_descriptors.front().number;
        maps.push_back(m);
    }
    for (const PartitionMap& m : maps) {
        Partition p;
        p.map = m;
        const PartitionDescriptor* pd = &m_descriptors.front();
        for (const PartitionDescriptor& d : m_descriptors)
            if (d.number == m.partitionNumber)
                pd = &d;
        p.start = pd->start;
        p.length = pd->length;
        m_partitions.push_back(p);
    }
    // Virtual and metadata partitions lie in the physical (or sparable)
    // partition of their number; a metadata partition on a disc with a
    // table of virtual blocks lies in the virtual one.
    for (size_t i = 0; i < m_partitions.size(); ++i) {
        Partition& p = m_partitions[i];
        if (p.map.kind != MapKind::Virtual && p.map.kind != MapKind::Metadata)
            continue;
        for (size_t j = 0; j < m_partitions.size(); ++j) {
            const Partition& q = m_partitions[j];
            if (j == i || q.map.partitionNumber != p.map.partitionNumber)
                continue;
            if (q.map.kind == MapKind::Physical || q.map.kind == MapKind::Sparable) {
                if (p.base < 0 || p.map.kind == MapKind::Virtual)
                    p.base = int(j);
            } else if (q.map.kind == MapKind::Virtual && p.map.kind == MapKind::Metadata) {
                p.base = int(j);
            }
        }
    }
    for (size_t i = 0; i < m_partitions.size() && !Stopped(); ++i)
        if (m_partitions[i].map.kind == MapKind::Virtual && !ReadVirtualAllocationTable(i)) {
            // Without the table the entries are found by their tags.
            m_searchMode = true;
            emit ProcessInfo(tr("UDF virtual allocation table not found: searching file entries"));
        }
    for (size_t i = 0; i < m_partitions.size() && !Stopped(); ++i)
        if (m_partitions[i].map.kind == MapKind::Metadata && !ReadMetadataExtents(i)) {
            m_searchMode = true;
            emit ProcessInfo(tr("UDF metadata file not found: searching file entries"));
        }
    if (m_searchMode)
        BuildSearchIndex();
    return true;
}

bool UDFileSys::ReadVirtualAllocationTable(size_t ref)
{
    const Partition& p = m_partitions[ref];
    if (p.base < 0)
        return false;
    std::vector<uint8_t> sec(m_blockSize);
    uint32_t pos = m_sessionEnd;
    for (uint32_t n = 0; n < kVatProbes && pos > m_sessionStart && !Stopped(); ++n) {
        --pos;
        if (!Read(pos, 1, sec.data()))
            continue;
        FileEntry fe;
        if (!ParseFileEntry(sec.data(), sec.size(), &fe) || (fe.fileType != kTypeVat && fe.fileType != kTypeVat150))
            continue;
        // The table's own data lies in the partition below.
        std::vector<uint8_t> data;
        if (!EntryData(fe, sec, uint16_t(p.base), kMaxVatBytes, &data))
            continue;
        std::vector<uint32_t> entries;
        const bool parsed = fe.fileType == kTypeVat ? ParseVatWithHeader(data.data(), data.size(), &entries)
                                                    : ParseVatWithTrailer(data.data(), data.size(), &entries);
        if (!parsed || entries.empty())
            continue;
        m_vat = std::move(entries);
        m_vatEntrySector = pos;
        m_vatDataSector = pos;
        if (!fe.Embedded()) {
            std::vector<Extent> ext;
            uint32_t at = 0;
            if (CollectExtents(fe, sec.data(), uint16_t(p.base), &ext) && !ext.empty() && MapBlock(ext[0].partition, ext[0].block, &at))
                m_vatDataSector = at;
        }
        return true;
    }
    return false;
}

bool UDFileSys::ReadMetadataExtents(size_t ref)
{
    const Partition& p = m_partitions[ref];
    if (p.base < 0)
        return false;
    // The metadata file, or its mirror when the file is damaged.
    for (uint32_t block : {p.map.metadataFile, p.map.metadataMirror}) {
        uint32_t at = 0;
        std::vector<uint8_t> sec(m_blockSize);
        FileEntry fe;
        if (!MapBlock(uint16_t(p.base), block, &at) || !Read(at, 1, sec.data()) || !ParseFileEntry(sec.data(), sec.size(), &fe) ||
            (fe.fileType != kTypeMetadataFile && fe.fileType != kTypeMetadataMirror) || fe.Embedded())
            continue;
        std::vector<Extent> extents;
        if (!CollectExtents(fe, sec.data(), uint16_t(p.base), &extents) || extents.empty())
            continue;
        m_metadataExtents.clear();
        for (const Extent& e : extents)
            if (e.type == 0)
                m_metadataExtents.push_back({uint32_t((uint64_t(e.length) + m_blockSize - 1) / m_blockSize), e.block});
        if (!m_metadataExtents.empty())
            return true;
    }
    return false;
}

bool UDFileSys::MapBlock(uint16_t ref, uint32_t block, uint32_t* sector, int depth) const
{
    if (ref >= m_partitions.size() || depth > 2)
        return false;
    const Partition& p = m_partitions[ref];
    switch (p.map.kind) {
    case MapKind::Virtual:
        // Without the table the blocks are found by the tags naming them.
        if (m_vat.empty() && m_searchMode)
            return SearchDescriptor(block, sector);
        if (block >= m_vat.size() || m_vat[block] == 0xFFFFFFFFu || p.base < 0)
            return false;
        return MapBlock(uint16_t(p.base), m_vat[block], sector, depth + 1);
    case MapKind::Metadata: {
        if (m_metadataExtents.empty() && m_searchMode)
            return SearchDescriptor(block, sector);
        if (p.base < 0)
            return false;
        uint64_t before = 0;
        for (const MetadataExtent& e : m_metadataExtents) {
            if (block < before + e.blocks)
                return MapBlock(uint16_t(p.base), uint32_t(e.block + (block - before)), sector, depth + 1);
            before += e.blocks;
        }
        return false;
    }
    default:
        if (p.length && block >= p.length)
            return false;
        if (uint64_t(p.start) + block > 0xFFFFFFFFu)
            return false;
        *sector = p.start + block;
        return true;
    }
}

void UDFileSys::BuildSearchIndex()
{
    if (m_searchIndexBuilt)
        return;
    m_searchIndexBuilt = true;
    emit ProcessInfo(tr("Searching UDF file entries..."));
    const uint32_t from = m_partitions.empty() ? m_sessionStart : std::max(m_sessionStart, m_partitions.front().start);
    std::vector<uint8_t> buf(size_t(kSearchBatch) * m_blockSize);
    for (uint32_t s = from; s < m_sessionEnd && !Stopped(); s += kSearchBatch) {
        const uint32_t n = std::min(kSearchBatch, m_sessionEnd - s);
        if (!Read(s, n, buf.data())) {
            for (uint32_t i = 0; i < n; ++i)
                Read(s + i, 1, buf.data() + size_t(i) * m_blockSize);
        }
        for (uint32_t i = 0; i < n; ++i) {
            Tag t;
            const uint8_t* p = buf.data() + size_t(i) * m_blockSize;
            if (!ReadTag(p, m_blockSize, &t))
                continue;
            switch (t.id) {
            case kTagFileSet:
            case kTagFileIdentifier:
            case kTagAllocationExtent:
            case kTagFileEntry:
            case kTagExtendedFileEntry:
                // Entries rewritten later (write-once media) lie further on.
                m_searchIndex[t.location] = s + i;
                break;
            default:
                break;
            }
        }
    }
}

bool UDFileSys::SearchDescriptor(uint32_t location, uint32_t* sector) const
{
    const auto it = m_searchIndex.find(location);
    if (it == m_searchIndex.end())
        return false;
    *sector = it->second;
    return true;
}

bool UDFileSys::ReadEntry(const LongAd& icb, FileEntry* fe, std::vector<uint8_t>* sec, uint32_t* at)
{
    sec->assign(m_blockSize, 0);
    uint32_t s = 0;
    if (MapBlock(icb.partition, icb.block, &s) && Read(s, 1, sec->data())) {
        Tag t;
        ReadTag(sec->data(), sec->size(), &t);
        if (t.location == icb.block && ParseFileEntry(sec->data(), sec->size(), fe)) {
            *at = s;
            return true;
        }
    }
    if (!m_searchMode || !SearchDescriptor(icb.block, &s) || !Read(s, 1, sec->data()) ||
        !ParseFileEntry(sec->data(), sec->size(), fe))
        return false;
    *at = s;
    return true;
}

bool UDFileSys::CollectExtents(const FileEntry& fe, const uint8_t* sector, uint16_t partition, std::vector<Extent>* out)
{
    out->clear();
    const uint8_t form = fe.AdForm();
    if (form > 2)
        return false;
    std::vector<uint8_t> area(sector + fe.adOffset, sector + fe.adOffset + fe.adLength);
    std::set<uint32_t> seen;
    std::vector<uint8_t> sec(m_blockSize);
    for (int areas = 0; areas < kMaxDescriptorAreas && !Stopped(); ++areas) {
        const std::vector<Extent> list = ParseAllocationDescriptors(area.data(), area.size(), form, partition, kMaxExtents);
        const Extent* next = nullptr;
        for (const Extent& e : list) {
            if (e.type == 3) {
                next = &e;
                break;
            }
            if (out->size() >= kMaxExtents)
                return true;
            out->push_back(e);
        }
        if (!next)
            return true;
        // The descriptors go on in an allocation extent descriptor.
        uint32_t at = 0;
        if (!MapBlock(next->partition, next->block, &at) || !seen.insert(at).second) {
            ++m_filing->stats->udfExtentsPastPartition;
            return true;
        }
        if (!Read(at, 1, sec.data()) || !IsDescriptorAt(sec.data(), sec.size(), kTagAllocationExtent, next->block))
            return true;
        const uint32_t n = std::min<uint32_t>(uint32_t(sec[20] | sec[21] << 8 | sec[22] << 16 | uint32_t(sec[23]) << 24), m_blockSize - 24);
        area.assign(sec.begin() + 24, sec.begin() + 24 + n);
    }
    return true;
}

void UDFileSys::MapExtents(const std::vector<Extent>& extents, uint64_t length, DiscFileExtents* out)
{
    out->pieces.clear();
    out->total = 0;
    const uint32_t B = m_blockSize;
    // A piece of recorded data starts at a block; the disc reads it from
    // the sector that holds that block, at the block's place in it.
    auto add = [&](uint32_t block, uint32_t bytes, uint8_t state) {
        const uint64_t at = state == DiscFileExtents::kRecorded ? uint64_t(block) * B : 0;
        if (!out->pieces.empty()) {
            DiscFileExtents::Piece& last = out->pieces.back();
            const uint64_t lastEnd = uint64_t(last.sector) * kSector + last.offset + last.length;
            if (last.state == state && (state != DiscFileExtents::kRecorded || lastEnd == at) && last.length % B == 0 &&
                uint64_t(last.length) + bytes <= 0x7FFFFFFFu) {
                last.length += bytes;
                out->total += bytes;
                return;
            }
        }
        if (out->pieces.size() < kMaxPieces && at / kSector <= 0xFFFFFFFFull) {
            out->pieces.push_back({uint32_t(at / kSector), bytes, state, uint16_t(at % kSector)});
            out->total += bytes;
        }
    };
    for (const Extent& e : extents) {
        if (out->total >= length || Stopped())
            break;
        const uint32_t bytes = uint32_t(std::min<uint64_t>(e.length, length - out->total));
        if (e.type == 1 || e.type == 2) {
            add(0, bytes, DiscFileExtents::kZeros);
            continue;
        }
        const uint32_t blocks = uint32_t((uint64_t(bytes) + B - 1) / B);
        const Partition* p = e.partition < m_partitions.size() ? &m_partitions[e.partition] : nullptr;
        const bool linear = p && p->map.kind != MapKind::Virtual && p->map.kind != MapKind::Metadata;
        uint32_t first = 0;
        if (linear) {
            // The whole extent must lie in its partition.
            if (!MapBlock(e.partition, e.block, &first) || (p->length && uint64_t(e.block) + blocks > p->length)) {
                ++m_filing->stats->udfExtentsPastPartition;
                add(0, bytes, DiscFileExtents::kMissing);
            } else {
                add(first, bytes, DiscFileExtents::kRecorded);
            }
            continue;
        }
        // Blocks of a virtual or metadata partition are mapped one by one.
        uint32_t left = bytes;
        for (uint32_t b = 0; b < blocks && out->pieces.size() < kMaxPieces; ++b) {
            const uint32_t n = std::min<uint32_t>(left, B);
            uint32_t s = 0;
            if (uint64_t(e.block) + b <= 0xFFFFFFFFu && MapBlock(e.partition, e.block + b, &s)) {
                add(s, n, DiscFileExtents::kRecorded);
            } else {
                if (b == 0)
                    ++m_filing->stats->udfExtentsPastPartition;
                add(0, n, DiscFileExtents::kMissing);
            }
            left -= n;
        }
    }
}

bool UDFileSys::ReadPieces(const DiscFileExtents& pieces, std::vector<uint8_t>* out)
{
    out->clear();
    out->reserve(size_t(std::min<uint64_t>(pieces.total, kMaxUdfDirectoryBytes)));
    for (const DiscFileExtents::Piece& p : pieces.pieces) {
        if (Stopped())
            return false;
        if (p.state != DiscFileExtents::kRecorded) {
            if (p.state == DiscFileExtents::kMissing)
                return !out->empty();
            out->insert(out->end(), p.length, 0);
            continue;
        }
        std::vector<uint8_t> buf(p.length);
        if (!ReadBytes(uint64_t(p.sector) * kSector + p.offset, p.length, buf.data()))
            return !out->empty();
        out->insert(out->end(), buf.begin(), buf.end());
    }
    return true;
}

bool UDFileSys::EntryData(const FileEntry& fe, const std::vector<uint8_t>& sector, uint16_t partition, uint64_t limit,
                          std::vector<uint8_t>* out)
{
    const uint64_t length = std::min(fe.informationLength, limit);
    if (fe.Embedded()) {
        out->assign(sector.begin() + fe.adOffset, sector.begin() + fe.adOffset + size_t(std::min<uint64_t>(fe.adLength, length)));
        return true;
    }
    std::vector<Extent> extents;
    if (!CollectExtents(fe, sector.data(), partition, &extents))
        return false;
    DiscFileExtents pieces;
    MapExtents(extents, length, &pieces);
    return ReadPieces(pieces, out);
}

void UDFileSys::ReadFileSetAndRoot()
{
    std::vector<uint8_t> sec(m_blockSize);
    const LongAd fs = m_lvd.fileSet;
    uint32_t at = 0;
    bool found = false;
    if (MapBlock(fs.partition, fs.block, &at)) {
        if (Read(at, 1, sec.data()) && IsDescriptorAt(sec.data(), sec.size(), kTagFileSet, fs.block)) {
            found = true;
        } else {
            // A damaged pointer: the file set descriptor lies a few sectors on.
            for (uint32_t s = at + 1; s <= at + 100 && s < m_sessionEnd && !Stopped() && !found; ++s) {
                Tag t;
                if (Read(s, 1, sec.data()) && ReadTag(sec.data(), sec.size(), &t) && t.id == kTagFileSet) {
                    at = s;
                    found = true;
                }
            }
        }
    }
    if (!found && m_searchMode && SearchDescriptor(fs.block, &at) && Read(at, 1, sec.data()) &&
        IsDescriptorAt(sec.data(), sec.size(), kTagFileSet, fs.block))
        found = true;
    if (!found || Stopped()) {
        emit ProcessInfo(tr("UDF file set descriptor not found"));
        ++m_filing->stats->brokenDirectories;
        return;
    }
    m_fileSetSector = at;
    LongAd root = ReadLongAd(sec.data() + 400);
    // Partition references of a file set that names a partition the volume
    // does not have are taken as the file set's own.
    if (root.partition >= m_partitions.size())
        root.partition = fs.partition;
    FileEntry fe;
    std::vector<uint8_t> entry;
    uint32_t entrySector = 0;
    if (!ReadEntry(root, &fe, &entry, &entrySector)) {
        emit ProcessInfo(tr("UDF root directory not found"));
        ++m_filing->stats->brokenDirectories;
        return;
    }
    m_rootEntrySector = entrySector;
    m_walkedDirectories.insert(entrySector);
    std::vector<uint8_t> data;
    if (fe.Embedded()) {
        m_rootDirectorySector = entrySector;
    } else {
        std::vector<Extent> extents;
        if (CollectExtents(fe, entry.data(), root.partition, &extents) && !extents.empty())
            MapBlock(extents[0].partition, extents[0].block, &m_rootDirectorySector);
    }
    if (!EntryData(fe, entry, root.partition, kMaxUdfDirectoryBytes, &data)) {
        ++m_filing->stats->brokenDirectories;
        return;
    }
    ReadDirectory(data, *m_filing->volumeId, 0);
}

void UDFileSys::ReadDirectory(const std::vector<uint8_t>& data, uint32_t parentId, int depth)
{
    size_t off = 0;
    while (off < data.size() && !Stopped()) {
        FileIdentifier fid;
        if (!ParseFileIdentifier(data.data() + off, data.size() - off, &fid))
            break;  // the rest of the directory is unused or damaged
        off += std::max<size_t>(fid.size, 4);
        if (fid.IsParent() || (fid.name.isEmpty() && fid.icb.length == 0))
            continue;
        if (fid.IsDirectory())
            ++gApp.nFoundFolders;
        else
            ++gApp.nFoundFiles;
        if (fid.IsDeleted())
            continue;
        AddEntry(fid, parentId, depth);
    }
}

void UDFileSys::SetRecordTime(FoundFileRecord& rec, const uint8_t stamp[12]) const
{
    int64_t secs = 0;
    if (!TimestampToUtc(stamp, &secs))
        return;
    uint32_t dateNumber = 0, timeNumber = 0; // the record is packed: no pointers to its fields
    if (UnixTimeToDecimalNumbers(secs, true, &dateNumber, &timeNumber)) {
        rec.dwModifiedLow = dateNumber;
        rec.dwModifiedHigh = timeNumber;
    }
}

void UDFileSys::KeepPieces(FoundFileRecord& rec, uint64_t byte, DiscFileExtents&& pieces)
{
    rec.bReaderFlags |= 0x40;
    rec.qwFirstUnit = byte / kSector;
    rec.wOffsetInUnit = uint16_t(byte % kSector);
    m_filing->drive->fileExtents[FileExtentsKey(kKindUdf, rec.qwFirstUnit, rec.wOffsetInUnit)] = std::move(pieces);
}

void UDFileSys::AddEntry(const FileIdentifier& fid, uint32_t parentId, int depth)
{
    FoundFileRecord rec = optical::BlankRecord();
    const bool folder = fid.IsDirectory();
    rec.bAttributes = folder ? kOpticalAttrFolder : kOpticalAttrFile;
    rec.bReaderDetail = m_session->sectorMode;
    rec.bMftRecordIndex = m_session->number;
    rec.bReaderFlags = kKindUdf;
    rec.dwParentId = parentId;
    rec.dwOwnId = (*m_filing->nextEntryId)++;

    FileEntry fe;
    std::vector<uint8_t> entry;
    uint32_t entrySector = 0;
    std::vector<uint8_t> dirData;
    bool walk = false;
    if (!ReadEntry(fid.icb, &fe, &entry, &entrySector)) {
        // Named by its parent but without a readable entry: the name stays.
        ++m_filing->stats->udfEntriesMissing;
    } else {
        SetRecordTime(rec, fe.modified);
        if (fe.Embedded()) {
            rec.nSize = int64_t(std::min<uint64_t>(fe.adLength, fe.informationLength));
            if (m_blockSize == kSector) {
                rec.bReaderFlags |= 0x10;
                rec.qwFirstUnit = entrySector;
            } else if (!folder) {
                // An entry smaller than a sector: its data is read as a
                // piece at its place in the sector.
                const uint64_t at = uint64_t(entrySector) * m_blockSize + fe.adOffset;
                DiscFileExtents pieces;
                pieces.pieces.push_back({uint32_t(at / kSector), uint32_t(rec.nSize), DiscFileExtents::kRecorded, uint16_t(at % kSector)});
                pieces.total = uint64_t(rec.nSize);
                KeepPieces(rec, at, std::move(pieces));
            } else {
                rec.qwFirstUnit = DiscSector(entrySector);
            }
            if (folder) {
                dirData.assign(entry.begin() + fe.adOffset, entry.begin() + fe.adOffset + size_t(rec.nSize));
                walk = true;
            }
        } else if (fe.adLength > 0) {
            std::vector<Extent> extents;
            CollectExtents(fe, entry.data(), fid.icb.partition, &extents);
            DiscFileExtents pieces;
            const uint64_t limit = folder ? kMaxUdfDirectoryBytes : fe.informationLength;
            MapExtents(extents, limit, &pieces);
            // A size no larger than what the extents hold.
            rec.nSize = int64_t(std::min<uint64_t>(fe.informationLength, pieces.total));
            if (!pieces.pieces.empty())
                rec.qwFirstUnit = pieces.pieces.front().sector;
            if (folder) {
                walk = ReadPieces(pieces, &dirData);
                if (dirData.size() > uint64_t(rec.nSize))
                    dirData.resize(size_t(rec.nSize));
            } else if (pieces.pieces.size() > 1 ||
                       (!pieces.pieces.empty() && (pieces.pieces.front().state != DiscFileExtents::kRecorded || pieces.pieces.front().offset))) {
                // The scanner reads such a file piece by piece; it is named by
                // its first piece, or by its entry when that piece is not
                // recorded.
                const DiscFileExtents::Piece& front = pieces.pieces.front();
                const uint64_t at = front.state == DiscFileExtents::kRecorded ? uint64_t(front.sector) * kSector + front.offset
                                                                              : uint64_t(entrySector) * m_blockSize;
                KeepPieces(rec, at, std::move(pieces));
            }
        }
    }
    m_filing->addEntry(rec, fid.name);
    if (!folder || !walk || Stopped())
        return;
    if (depth >= kMaxUdfDepth || !m_walkedDirectories.insert(entrySector).second) {
        ++m_filing->stats->cyclesCut;
        return;
    }
    ReadDirectory(dirData, rec.dwOwnId, depth + 1);
}

#include "moc_UDFileSys.cpp"
