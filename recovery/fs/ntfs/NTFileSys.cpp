#include "recovery/fs/ntfs/NTFileSys.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/CarveSectorReader.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/carving/RawFoundFileRecord.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/fs/ntfs/NtfsLogFile.h"
#include "recovery/fs/ntfs/NtfsRemains.h"
#include "recovery/fs/ntfs/NtfsScanCommon.h"
#include "platform/Settings.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/FoundList.h"

#include <QSet>
#include <QThread>
#include <algorithm>
#include <optional>
#include <cstring>

using namespace ntfs;

namespace {

constexpr uint32_t kExtendRecord = 11;
// A folder chain or extension-record set longer than this is damage.
constexpr size_t kMaxExtensionRecords = 4096;

// Ids of the folders and files of FAT remains ("FAT Folders").
constexpr uint32_t kFirstFatRemainsId = 0x7E000000;
// Ids of the carved part of the tree, above every record number.
constexpr uint32_t kFirstCarvedId = ntfs::kCarvedIdFirst;
// How long the notice of the switch to the deep scan stands.

bool IsMetadataFileName(const QString& name)
{
    static const QSet<QString> names{
        QStringLiteral("$MFT"), QStringLiteral("$MFTMirr"), QStringLiteral("$LogFile"), QStringLiteral("$Volume"),
        QStringLiteral("$AttrDef"), QStringLiteral("$Bitmap"), QStringLiteral("$Boot"), QStringLiteral("$BadClus"),
        QStringLiteral("$Secure"), QStringLiteral("$UpCase"), QStringLiteral("$Extend")};
    return names.contains(name);
}

} // namespace

NTFileSys::NTFileSys() : m_typeView(new TypeViewFiler(CarvingReader::Ntfs, uint8_t(::FoundFsCode::Ntfs)))
{
    InitMembers();
}
NTFileSys::~NTFileSys() = default;

void NTFileSys::InitMembers()
{
    m_geo = NtfsGeometry();
    m_geoKnown = false;
    bDeepScan = false;
    m_stoppedWithResults = false;
    m_folderScan = false;
    m_stats = NtfsScanStats();
    m_votedSectorsPerCluster = 0;
    m_skipBadSectorAlerts = false;
    ResetReadAhead();
}

void NTFileSys::ClearScanData()
{
    m_fatRemains.reset();
    m_logCandidates.clear();
    m_journalRuns.clear();
    m_typeView->Clear();
    m_carved.clear();
    m_claimed.clear();
    m_claimedMerged.clear();
    m_mftRuns.clear();
    m_mftBytes = 0;
    m_nodes.clear();
    m_nodeByRecord.clear();
    m_folderByRecord.clear();
    m_nodeById.clear();
    m_idByRecord.clear();
    m_nextEntryId = kFirstDeepEntryId;
    hashLocatorById.clear();
    m_recordOffsets.clear();
    m_examinedOffsets.clear();
    m_mftStartBytes = -1;
    m_hashes.clear();
}

bool NTFileSys::InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes)
{
    if (!source || volumeStart >= source->Size())
        return false;
    m_source = source;
    ResetReadAhead();
    m_volumeStart = volumeStart;
    const uint64_t rest = source->Size() - volumeStart;
    m_volumeBytes = volumeBytes == 0 || volumeBytes > rest ? rest : volumeBytes;
    return true;
}

bool NTFileSys::ReadVolume(uint64_t offset, void* buffer, size_t len)
{
    if (!m_source || offset > m_volumeBytes || len > m_volumeBytes - offset) {
        std::memset(buffer, 0, len);
        ++m_stats.readErrors;
        return false;
    }
    if (!m_source->ReadExact(m_volumeStart + offset, buffer, len)) {
        // Whatever a failed read left in the buffer is never taken as data;
        // unreadable sectors count towards the cluster scan's alert.
        std::memset(buffer, 0, len);
        ++m_stats.readErrors;
        gApp.nBadSectorCount.fetch_add(uint32_t(std::max<size_t>(1, len / 512)));
        return false;
    }
    return true;
}

const uint8_t* NTFileSys::AheadAt(ReadAhead& ahead, SourceReadWindow::Lease& lease, uint64_t offset, size_t len)
{
    // Near: at most 64 KiB past where the last piece ended. A piece of more
    // than a quarter of a block is a large read already: it is read as
    // asked, and the reads go on from its end.
    constexpr uint64_t kNear = 64u << 10;
    if (!lease || !m_source)
        return nullptr;
    const bool forward = offset >= ahead.last && offset - ahead.last <= kNear && offset >= ahead.skipUntil;
    ahead.last = offset + len;
    if (!forward || len > ahead.blockBytes / 4)
        return nullptr;
    const uint8_t* p = lease.At(m_source, m_volumeStart + offset, len, m_volumeStart, m_volumeStart + m_volumeBytes);
    if (!p)
        ahead.skipUntil = (offset / ahead.blockBytes + 1) * ahead.blockBytes;
    return p;
}

void NTFileSys::ResetReadAhead()
{
    for (ReadAhead* ahead : {&m_recordAhead, &m_dataAhead}) {
        SourceReadWindow::Lease lease(ahead->window);
        if (!lease)
            continue;
        ahead->window.Reset();
        ahead->last = ahead->skipUntil = 0;
    }
}

bool NTFileSys::LoadBootSector()
{
    uint8_t sector[4096];
    if (ReadVolume(0, sector, 512) && ParseBootSector(sector, 512, &m_geo)) {
        m_geoKnown = true;
        return true;
    }
    // The backup lies in the volume's last sector (of whatever size).
    for (uint32_t size : {512u, 4096u}) {
        if (m_volumeBytes < size * 2)
            continue;
        if (ReadVolume(m_volumeBytes - size, sector, 512) && ParseBootSector(sector, 512, &m_geo)) {
            m_geoKnown = true;
            return true;
        }
        // A partition one sector longer than the file system.
        if (ReadVolume((m_volumeBytes / size - 1) * size, sector, 512) && ParseBootSector(sector, 512, &m_geo)) {
            m_geoKnown = true;
            return true;
        }
    }
    return false;
}

bool NTFileSys::ReadRuns(const std::vector<RunEntry>& runs, uint64_t offset, uint8_t* out, size_t len)
{
    const uint64_t cb = m_geo.clusterBytes;
    size_t done = 0;
    bool ok = true;
    while (done < len) {
        const uint64_t pos = offset + done;
        const uint64_t vcn = pos / cb;
        const RunEntry* run = RunHoldingVcn(runs, vcn);
        if (!run) {
            std::memset(out + done, 0, len - done);
            return false;
        }
        const uint64_t runEnd = (run->vcn + run->length) * cb;
        const size_t n = size_t(std::min<uint64_t>(len - done, runEnd - pos));
        if (run->Sparse()) {
            std::memset(out + done, 0, n);
        } else {
            const uint64_t at = uint64_t(run->lcn) * cb + (pos - run->vcn * cb);
            if (!ReadVolume(at, out + done, n)) {
                // Again sector by sector, so that a bad spot costs only the
                // sectors it lies in (they stay zero).
                ok = false;
                const uint64_t piece = std::min<uint64_t>(cb, m_geo.bytesPerSector ? m_geo.bytesPerSector : 512);
                for (size_t part = 0; part < n;) {
                    const size_t take = size_t(std::min<uint64_t>(n - part, piece - (at + part) % piece));
                    ReadVolume(at + part, out + done + part, take);
                    part += take;
                }
            }
        }
        done += n;
    }
    return ok;
}

bool NTFileSys::LoadMftRunTable()
{
    // The first record of $MFT describes $MFT itself; when it is unreadable
    // or gives no usable runs, its copy at the head of $MFTMirr does.
    if (LoadMftRunTableFrom(m_geo.mftCluster))
        return true;
    if (m_geo.mftMirrCluster && m_geo.mftMirrCluster != m_geo.mftCluster && LoadMftRunTableFrom(m_geo.mftMirrCluster))
        return true;
    m_mftRuns.clear();
    m_mftBytes = 0;
    return false;
}

bool NTFileSys::LoadMftRunTableFrom(uint64_t recordCluster)
{
    m_mftRuns.clear();
    m_mftBytes = 0;
    const uint32_t rb = m_geo.recordBytes;
    std::vector<uint8_t> buf(rb);
    if (!m_geo.clusterBytes || recordCluster > m_volumeBytes / m_geo.clusterBytes
        || !ReadVolume(recordCluster * m_geo.clusterBytes, buf.data(), rb))
        return false;
    MftRecord rec = ParseMftRecord(buf.data(), rb);
    if (!rec.valid || !rec.InUse() || (rec.hasRecordNumber && rec.recordNumber != 0))
        return false;
    const uint64_t clusters = m_geo.ClusterCount();
    std::vector<uint8_t> listValue;
    for (const MftAttribute& a : rec.attributes) {
        if (a.type == kAttrData && a.name.isEmpty() && a.nonResident) {
            bool complete = false;
            auto runs = DecodeRunList(buf.data() + a.runListOffset, a.runListLength, a.startVcn, clusters, &complete);
            if (!complete)
                ++m_stats.runListsCut;
            m_mftRuns.insert(m_mftRuns.end(), runs.begin(), runs.end());
            if (a.startVcn == 0)
                m_mftBytes = uint64_t(std::max<int64_t>(a.dataSize, 0));
        } else if (a.type == kAttrAttributeList) {
            if (!a.nonResident) {
                listValue.assign(buf.data() + a.valueOffset, buf.data() + a.valueOffset + a.valueLength);
            } else {
                auto runs = DecodeRunList(buf.data() + a.runListOffset, a.runListLength, 0, clusters);
                const size_t len = size_t(std::min<int64_t>(std::max<int64_t>(a.dataSize, 0), 1 << 20));
                listValue.resize(len);
                std::sort(runs.begin(), runs.end(), [](const RunEntry& x, const RunEntry& y) { return x.vcn < y.vcn; });
                ReadRuns(runs, 0, listValue.data(), len);
            }
        }
    }
    auto byVcn = [](const RunEntry& x, const RunEntry& y) { return x.vcn < y.vcn; };
    std::sort(m_mftRuns.begin(), m_mftRuns.end(), byVcn);
    // The runs must begin where the boot sector says $MFT begins.
    if (m_mftRuns.empty() || m_mftRuns.front().vcn != 0 || m_mftRuns.front().Sparse()
        || uint64_t(m_mftRuns.front().lcn) != m_geo.mftCluster)
        return false;
    // A large $MFT keeps the rest of its runs in extension records, which
    // lie in the part of $MFT that the base record's runs already map.
    if (!listValue.empty()) {
        QSet<uint32_t> seen{0};
        for (const AttributeListEntry& e : ParseAttributeList(listValue.data(), listValue.size())) {
            if (e.type != kAttrData || !e.name.isEmpty() || seen.contains(e.record) || seen.size() > int(kMaxExtensionRecords))
                continue;
            seen.insert(e.record);
            const uint64_t at = uint64_t(e.record) * rb;
            std::vector<uint8_t> ext(rb);
            if (!ReadRuns(m_mftRuns, at, ext.data(), rb))
                continue;
            MftRecord xr = ParseMftRecord(ext.data(), rb);
            if (!xr.valid || xr.BaseRecord() != 0)
                continue;
            for (const MftAttribute& a : xr.attributes)
                if (a.type == kAttrData && a.name.isEmpty() && a.nonResident) {
                    auto runs = DecodeRunList(ext.data() + a.runListOffset, a.runListLength, a.startVcn, clusters);
                    m_mftRuns.insert(m_mftRuns.end(), runs.begin(), runs.end());
                }
        }
        std::sort(m_mftRuns.begin(), m_mftRuns.end(), byVcn);
    }
    const uint64_t mapped = CountRunListClusters(m_mftRuns) * m_geo.clusterBytes;
    m_mftBytes = std::min(m_mftBytes, mapped);
    return m_mftBytes >= uint64_t(kFirstUserRecord) * rb;
}

uint64_t NTFileSys::RecordByteOffset(uint32_t n) const
{
    const uint64_t cb = m_geo.clusterBytes;
    const uint64_t at = uint64_t(n) * m_geo.recordBytes;
    if (!cb || at >= m_mftBytes)
        return 0;
    const RunEntry* run = RunHoldingVcn(m_mftRuns, at / cb);
    if (!run || run->Sparse())
        return 0;
    const uint64_t place = uint64_t(run->lcn) * cb + (at - run->vcn * cb);
    return place + m_geo.recordBytes <= m_volumeBytes ? place : 0;
}

MftRecord NTFileSys::ReadMftRecord(uint32_t n, std::vector<uint8_t>* raw)
{
    std::vector<uint8_t> local;
    std::vector<uint8_t>& buf = raw ? *raw : local;
    MftLocator loc;
    loc.recordNumber = n;
    if (bDeepScan)
        loc.byteOffset = m_recordOffsets.value(n, 0);
    MftRecord rec;
    ReadRecordAt(loc, buf, &rec);
    return rec;
}

bool NTFileSys::ReadRecordAt(const MftLocator& loc, std::vector<uint8_t>& buf, MftRecord* rec, bool readAhead)
{
    const uint32_t rb = m_geo.recordBytes;
    buf.assign(rb, 0);
    *rec = MftRecord();
    // Where the record lies on the volume when one run of $MFT holds it
    // whole: records read in a row come from the read-ahead window.
    uint64_t onVolume = readAhead ? loc.byteOffset : 0;
    const uint64_t at = uint64_t(loc.recordNumber) * rb;
    if (readAhead && !loc.byteOffset && at < m_mftBytes && m_geo.clusterBytes) {
        const uint64_t cb = m_geo.clusterBytes;
        const RunEntry* run = RunHoldingVcn(m_mftRuns, at / cb);
        if (run && !run->Sparse() && at + rb <= (run->vcn + run->length) * cb)
            onVolume = uint64_t(run->lcn) * cb + (at - run->vcn * cb);
    }
    bool ok = false;
    std::optional<SourceReadWindow::Lease> lease;
    if (onVolume)
        lease.emplace(m_recordAhead.window);
    if (const uint8_t* held = onVolume ? AheadAt(m_recordAhead, *lease, onVolume, rb) : nullptr) {
        std::memcpy(buf.data(), held, rb);
        ok = true;
    } else if (loc.byteOffset) {
        ok = ReadVolume(loc.byteOffset, buf.data(), rb);
    } else {
        ok = at < m_mftBytes && ReadRuns(m_mftRuns, at, buf.data(), rb);
    }
    if (!ok)
        return false;
    *rec = ParseMftRecord(buf.data(), rb);
    return rec->valid;
}

std::vector<std::pair<MftAttribute, std::vector<uint8_t>>> NTFileSys::CollectAttributes(const MftLocator& loc,
                                                                                        uint32_t type, bool readAhead)
{
    std::vector<std::pair<MftAttribute, std::vector<uint8_t>>> out;
    std::vector<uint8_t> buf;
    MftRecord rec;
    if (!ReadRecordAt(loc, buf, &rec, readAhead))
        return out;
    const MftAttribute* list = nullptr;
    for (const MftAttribute& a : rec.attributes) {
        if (a.type == kAttrAttributeList)
            list = &a;
        if (type == 0 || a.type == type)
            out.emplace_back(a, buf);
    }
    if (!list)
        return out;
    std::vector<uint8_t> listValue;
    if (!list->nonResident) {
        listValue.assign(buf.data() + list->valueOffset, buf.data() + list->valueOffset + list->valueLength);
    } else {
        bool complete = false;
        auto runs = DecodeRunList(buf.data() + list->runListOffset, list->runListLength, 0, m_geo.ClusterCount(), &complete);
        if (!complete)
            ++m_stats.runListsCut;
        const size_t len = size_t(std::min<int64_t>(std::max<int64_t>(list->dataSize, 0), 1 << 20));
        listValue.resize(len);
        ReadRuns(runs, 0, listValue.data(), len);
    }
    QSet<uint32_t> seen{loc.recordNumber};
    for (const AttributeListEntry& e : ParseAttributeList(listValue.data(), listValue.size())) {
        if ((type != 0 && e.type != type) || seen.contains(e.record) || size_t(seen.size()) > kMaxExtensionRecords)
            continue;
        seen.insert(e.record);
        MftLocator xl;
        xl.recordNumber = e.record;
        xl.byteOffset = bDeepScan ? m_recordOffsets.value(e.record, 0) : 0;
        if (bDeepScan && xl.byteOffset == 0 && m_mftRuns.empty())
            continue;
        std::vector<uint8_t> xbuf;
        MftRecord xr;
        if (!ReadRecordAt(xl, xbuf, &xr, readAhead) || xr.BaseRecord() != loc.recordNumber)
            continue;
        for (const MftAttribute& a : xr.attributes)
            if (type == 0 || a.type == type)
                out.emplace_back(a, xbuf);
    }
    return out;
}

uint32_t NTFileSys::NextEntryId()
{
    // Ids of the special folders ("FAT Folders" and the foreign-remains
    // folders) are never handed to an entry; the ids above the range are
    // the carved files' and the FAT remains'.
    while (m_nextEntryId == kForeignFoldersId || m_nextEntryId == kFatFoldersId)
        ++m_nextEntryId;
    if (m_nextEntryId >= kFirstFatRemainsId)
        return 0;
    return m_nextEntryId++;
}

void NTFileSys::ExamineRecord(uint32_t n, const MftRecord& rec, const uint8_t* raw, const MftLocator& loc,
                              uint32_t entryId)
{
    if (!rec.valid || n >= kMaxRecordNumber || entryId == 0)
        return;
    if (rec.baseReference != 0 || n < kFirstUserRecord) {
        // Metadata files and extension records are not listed, but the
        // clusters they hold are not free space either (for the deep
        // scan's pass over the unused clusters).
        for (const MftAttribute& a : rec.attributes)
            if (bDeepScan && a.nonResident)
                for (const RunEntry& run : DecodeRunList(raw + a.runListOffset, a.runListLength, a.startVcn, m_geo.ClusterCount()))
                    if (!run.Sparse())
                        m_claimed.emplace_back(uint64_t(run.lcn), uint64_t(run.lcn) + run.length);
        return;
    }
    Node node;
    node.id = entryId;
    node.record = n;
    node.sequence = rec.sequence;
    node.inUse = rec.InUse();
    node.folder = rec.IsFolder();
    if (rec.clipped)
        ++m_stats.recordsClipped;

    const bool hasList = rec.Find(kAttrAttributeList) != nullptr;
    std::vector<std::pair<MftAttribute, std::vector<uint8_t>>> fromList;
    if (hasList)
        fromList = CollectAttributes(loc, 0);
    // Clusters of every non-resident attribute are known: the deep scan's
    // carving passes over them (a quick scan carves nothing).
    for (const MftAttribute& a : rec.attributes) {
        if (!bDeepScan || !a.nonResident)
            continue;
        for (const RunEntry& run : DecodeRunList(raw + a.runListOffset, a.runListLength, a.startVcn, m_geo.ClusterCount()))
            if (!run.Sparse())
                m_claimed.emplace_back(uint64_t(run.lcn), uint64_t(run.lcn) + run.length);
    }
    std::vector<std::pair<const MftAttribute*, const uint8_t*>> attrs;
    if (hasList) {
        for (const auto& p : fromList)
            attrs.emplace_back(&p.first, p.second.data());
    } else {
        for (const MftAttribute& a : rec.attributes)
            attrs.emplace_back(&a, raw);
    }

    FileNameInfo best;
    bool haveBest = false;
    for (const auto& p : attrs) {
        const MftAttribute& a = *p.first;
        const uint8_t* base = p.second;
        if (a.type == kAttrStandardInfo && !a.nonResident) {
            const StandardInfo si = ParseStandardInfo(base + a.valueOffset, a.valueLength);
            if (si.valid) {
                node.creationTime = si.creationTime;
                node.modificationTime = si.modificationTime;
                node.fileAttributes = si.fileAttributes;
            }
        } else if (a.type == kAttrFileName && !a.nonResident) {
            const FileNameInfo fn = ParseFileName(base + a.valueOffset, a.valueLength);
            if (!fn.valid)
                continue;
            // One entry per record: the first long name is the one listed
            // (hard links add names; a short name is taken only when the
            // record has no other), with the folder that name lies in.
            if (!haveBest || (best.nameSpace == kNameDos && fn.nameSpace != kNameDos)) {
                best = fn;
                haveBest = true;
            }
        } else if (a.type == kAttrData && a.name.isEmpty()) {
            if (!a.nonResident) {
                node.size = a.valueLength;
            } else if (a.startVcn == 0) {
                // A deleted file whose data was emptied: the journal may
                // still hold its former runs (deep scan, record place known).
                // The record's place: where the deep scan met it, or through
                // the $MFT runs.
                // The journal speaks of the record that stands for the
                // number (the first one met), not of older copies.
                const uint64_t recordAt = !rec.InUse() && !rec.IsFolder() && a.dataSize == 0
                                                  && !m_nodeByRecord.contains(n)
                                              ? (loc.byteOffset ? loc.byteOffset : RecordByteOffset(n))
                                              : 0;
                if (recordAt && m_geo.clusterBytes && base == raw && a.runListOffset >= a.offset) {
                    LogCandidate c;
                    c.record = n;
                    c.recordLcn = recordAt / m_geo.clusterBytes;
                    c.clusterIndex = uint16_t((recordAt % m_geo.clusterBytes) / 512);
                    c.mftVcn = uint64_t(n) * m_geo.recordBytes / m_geo.clusterBytes;
                    c.dataOffset = uint16_t(a.offset);
                    c.runListOffset = uint16_t(a.runListOffset - a.offset);
                    c.compressed = (a.flags & 0x0001) && a.compressionUnit;
                    m_logCandidates.push_back(c);
                }
                node.size = std::max<int64_t>(a.dataSize, 0);
                auto runs = DecodeRunList(base + a.runListOffset, a.runListLength, 0, m_geo.ClusterCount());
                if (!runs.empty() && !runs.front().Sparse())
                    node.firstCluster = uint64_t(runs.front().lcn);
                if (a.flags & 0x0001)
                    node.flags |= 0x02;
                if (a.flags & 0x4000)
                    node.flags |= 0x08;
            }
        }
    }
    if (!haveBest) {
        ++m_stats.recordsSkipped;
        return;
    }
    // A quick scan does not list a record whose name gives no parent at all.
    if (best.parentRecord == 0 && !bDeepScan && !m_folderScan)
        return;
    node.name = best.name;
    node.parent = best.parentRecord;
    node.parentSequence = best.parentSequence;
    if (node.folder)
        node.size = 0;
    if (!node.inUse)
        node.flags |= 0x01;
    if (NodeOfId(entryId))
        return;
    // A deep scan keeps every file record, also one whose number another
    // record has (an older $MFT's); a folder is listed once per number,
    // since its number is what its children's links name.
    if (bDeepScan ? (node.folder && m_folderByRecord.contains(n)) : m_nodeByRecord.contains(n))
        return;
    // An entry whose id is its record number and that stands first for the
    // number (every entry of a quick scan) is found through the number, and
    // when its record was read at its place in $MFT it keeps no locator:
    // the number locates it (a scan keeps one entry per file).
    const bool byNumber = entryId == n && !m_nodeByRecord.contains(n);
    if (!m_nodeByRecord.contains(n))
        m_nodeByRecord.insert(n, m_nodes.size());
    if (!byNumber)
        m_nodeById.insert(entryId, m_nodes.size());
    if (node.folder && !m_folderByRecord.contains(n))
        m_folderByRecord.insert(n, m_nodes.size());
    m_nodes.push_back(node);
    if (!byNumber || loc.recordNumber != n || loc.byteOffset != 0 || loc.orphan)
        hashLocatorById.insert(entryId, loc);
}

const NTFileSys::Node* NTFileSys::NodeOfId(uint32_t id) const
{
    auto it = m_nodeById.constFind(id);
    if (it != m_nodeById.constEnd())
        return &m_nodes[*it];
    const size_t byRecord = m_nodeByRecord.Find(id);
    if (byRecord != RecordIndex::kNone && m_nodes[byRecord].id == id)
        return &m_nodes[byRecord];
    return nullptr;
}

bool NTFileSys::LocatorOfId(uint32_t id, MftLocator* loc) const
{
    auto it = hashLocatorById.constFind(id);
    if (it != hashLocatorById.constEnd()) {
        if (loc)
            *loc = *it;
        return true;
    }
    if (!NodeOfId(id))
        return false;
    if (loc) {
        *loc = MftLocator();
        loc->recordNumber = id;
    }
    return true;
}

size_t NTFileSys::FileNodes(FoundSink& sink, bool carve)
{
    // Metadata: the files of $Extend and everything below it, and the
    // metadata names in the root.
    // Hidden entries are marked one by one (records may share a number in
    // a deep scan); only folders pass the mark on to what lies in them.
    QSet<uint32_t> hidden{kExtendRecord};
    std::vector<char> hiddenNode(m_nodes.size(), 0);
    for (size_t pass = 0; pass < 64; ++pass) {
        bool grew = false;
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            const Node& n = m_nodes[i];
            if (hiddenNode[i])
                continue;
            if (hidden.contains(n.parent) || (n.parent == kRootRecord && IsMetadataFileName(n.name))) {
                hiddenNode[i] = 1;
                if (n.folder && !hidden.contains(n.record)) {
                    hidden.insert(n.record);
                    grew = true;
                }
            }
        }
        if (!grew)
            break;
    }
    // Where each entry hangs: its parent's node, the root, a placeholder of
    // a parent record that is gone, or "Lost Folders" (a parent record that
    // now holds a file or another folder, or a metadata record).
    constexpr int64_t kToRoot = -1, kToPlaceholder = -2, kToLost = -3;
    std::vector<int64_t> parentOf(m_nodes.size(), kToLost);
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Node& n = m_nodes[i];
        // Parents 0 and 1 are taken as the root.
        if (n.parent == kRootRecord || n.parent == 0 || n.parent == 1) {
            parentOf[i] = kToRoot;
            continue;
        }
        // The parent is the folder of that number; a file of that number
        // means the record was reused.
        size_t at = m_folderByRecord.Find(n.parent);
        if (at == RecordIndex::kNone)
            at = m_nodeByRecord.Find(n.parent);
        const Node* parent = at == RecordIndex::kNone ? nullptr : &m_nodes[at];
        // A parent whose record now holds a file, or was reused for
        // another folder, is not this entry's parent.
        const bool reused = parent && (!parent->folder
                                       || (parent->inUse && n.parentSequence && parent->sequence != n.parentSequence));
        if (!parent || n.parent < kFirstUserRecord || n.parent >= kMaxRecordNumber)
            parentOf[i] = n.parent >= kFirstUserRecord && n.parent < kMaxRecordNumber ? kToPlaceholder : kToLost;
        else if (!reused && at != i)
            parentOf[i] = int64_t(at);
    }
    // Only some file categories searched: files of other types are left out
    // and a folder is shown only when a listed file lies in it or below it.
    const bool filtered = ScanCategoryFilterOn();
    std::vector<char> shown(m_nodes.size(), filtered ? 0 : 1);
    if (filtered) {
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            const Node& n = m_nodes[i];
            if (n.folder || hiddenNode[i] || !IsSelectedFileExtension(n.name))
                continue;
            shown[i] = 1;
            // The chain of folders above the file; it ends at the root, at a
            // missing parent or at a folder marked before (which also cuts
            // parent loops).
            for (int64_t p = parentOf[i]; p >= 0 && !shown[size_t(p)]; p = parentOf[size_t(p)])
                shown[size_t(p)] = 1;
        }
    }
    FoundTreeBuilder tree;
    // Placeholders of parent records that are gone: a quick scan names them
    // by the record number, which is no other entry's id; a deep scan gives
    // them ids after its entries'.
    QHash<uint32_t, uint32_t> placeholderOf;
    auto placeholder = [&](uint32_t record) -> uint32_t {
        auto it = placeholderOf.constFind(record);
        if (it != placeholderOf.constEnd())
            return *it;
        const uint32_t id = bDeepScan ? NextEntryId() : record;
        if (!id)
            return kLostFoldersId;
        placeholderOf.insert(record, id);
        return tree.AddLostPlaceholder(id, QStringLiteral("Folder %1").arg(record), FoundFsCode::Ntfs);
    };
    auto entryOf = [&](size_t i, uint32_t parentId) {
        const Node& n = m_nodes[i];
        FoundEntry e;
        e.ownId = n.id;
        e.parentId = parentId;
        e.name = SafeName(n.name);
        e.size = n.size;
        e.location = n.firstCluster;
        e.attribute = uint8_t((n.folder ? 0x10 : 0x20) | ((n.fileAttributes & 0x4) ? 0x04 : 0));
        // FILETIME halves: modified low, modified high, created low, created high.
        e.times[0] = uint32_t(n.modificationTime);
        e.times[1] = uint32_t(n.modificationTime >> 32);
        e.times[2] = uint32_t(n.creationTime);
        e.times[3] = uint32_t(n.creationTime >> 32);
        e.flags = n.flags;
        e.fsCode = FoundFsCode::Ntfs;
        return e;
    };
    // The parent id of every listed entry, in node order (which numbers the
    // placeholders); folders go into the tree, files are handed to it from
    // the nodes while it files them, never copied all at once.
    constexpr uint32_t kNotListed = 0;
    std::vector<uint32_t> parentIdOf(m_nodes.size(), kNotListed);
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Node& n = m_nodes[i];
        if (hiddenNode[i] || !shown[i])
            continue;
        uint32_t parentId;
        const int64_t p = parentOf[i];
        if (p == kToRoot) {
            parentId = kScanRootId;
        } else if (p == kToPlaceholder) {
            ++m_stats.orphans;
            parentId = placeholder(n.parent);
        } else if (p == kToLost) {
            ++m_stats.orphans;
            parentId = kLostFoldersId;
        } else {
            parentId = m_nodes[size_t(p)].id;
        }
        parentIdOf[i] = parentId;
        if (n.folder)
            tree.AddFolder(entryOf(i, parentId));
    }
    std::vector<int64_t>().swap(parentOf);
    size_t nextFile = 0;
    auto moreFiles = [&](FoundEntry& file) {
        for (; nextFile < m_nodes.size(); ++nextFile) {
            if (parentIdOf[nextFile] == kNotListed || m_nodes[nextFile].folder)
                continue;
            file = entryOf(nextFile, parentIdOf[nextFile]);
            // The found list keeps its own copy of the name; nothing reads a
            // node's name after the filing.
            m_nodes[nextFile].name = QString();
            ++nextFile;
            return true;
        }
        return false;
    };
    // While the tree is filed, deleted photos get the signature check of the
    // first sector of their data (sinks of the program's found list only).
    struct HookGuard {
        FoundFileHooks* hooks;
        FoundFileHooks saved;
        ~HookGuard()
        {
            if (hooks)
                *hooks = saved;
        }
    } guard{sink.FileHooks(), {}};
    if (guard.hooks) {
        guard.saved = *guard.hooks;
        auto before = guard.saved.beforeFile;
        guard.hooks->beforeFile = [this, before](const FoundEntry& entry, FoundFileRecord& rec) {
            if (before)
                before(entry, rec);
            CheckDeletedPhoto(entry, rec);
        };
    }
    // A deep scan files the FAT folders it met (phase 4) before the tree
    // (phase 5).
    size_t filed = 0;
    if (carve && m_fatRemains && !m_fatRemains->Candidates().empty() && !gApp.bStopScan.load()) {
        emit PhaseStarted(tr("Phase 4 of 5"), 5);
        filed += FileFatRemains(sink);
    }
    if (bDeepScan)
        emit PhaseStarted(tr("Phase 5 of 5"), 2);
    filed += tree.Emit(sink, FoundFsCode::Ntfs, moreFiles);
    FileFoundFilesIntoTypeView();
    return filed + m_stats.carvedFiles;
}

void NTFileSys::CheckDeletedPhoto(const FoundEntry& entry, FoundFileRecord& rec)
{
    if (entry.IsFolder() || rec.bFragmentMode == 8 || !gApp.pProductFileTypes || !m_source
        || !IsPhotoFileExtension(entry.name))
        return;
    // Where the data starts: a deleted file's first run (live files are
    // not checked), or the old cluster of a file of FAT remains.
    const uint64_t cb = m_geo.clusterBytes;
    uint64_t offset = 0;
    if (entry.fsCode == FoundFsCode::Ntfs) {
        if (!entry.IsDeleted() || entry.location == 0 || !cb || entry.location >= m_volumeBytes / cb)
            return;
        offset = entry.location * cb;
    } else if (entry.fsCode == FoundFsCode::Fat) {
        uint64_t sector = 0;
        if (!FatRemainsSearch::FirstSectorOf(entry, &sector) || sector >= m_volumeBytes / 512)
            return;
        offset = sector * 512;
    } else {
        return;
    }
    std::vector<uint8_t> sector(512);
    if (!ReadVolume(offset, sector.data(), sector.size()))
        return; // nothing is found in an unreadable sector
    ++m_stats.photosChecked;
    VolumeCarving carving(m_source, m_volumeStart, m_volumeBytes, CarvingReader::Ntfs, false);
    AttachPhotoFragments(carving.carver, sector.data(), sector.size(), offset / 512, rec);
}

size_t NTFileSys::StartQuickScan(FoundSink& sink)
{
    // What the window held during the scan is not kept past it.
    const ReadAheadResetAtEnd resetAtEnd{*this};
    ClearScanData();
    InitMembers();
    emit ResetProgress();
    gApp.bQuickScanMode.store(1);
    if (!LoadBootSector()) {
        if (gApp.bStopScan.load())
            return 0;
        return SwitchToDeepScan(sink);
    }
    emit PhaseStarted(tr("Phase 1 of 2"), 5);
    // Without $MFT's run table the deep scan runs at once, in the quick
    // scan's set-up.
    const size_t filed = LoadMftRunTable() ? ProcessMetadata(sink) : StartDeepScan(sink);
    // A scan that found nothing goes on as a deep scan, unless the user
    // stopped it or the deep scan has just run and found nothing either.
    if (filed == 0 && !bDeepScan && !gApp.bStopScan.load() && !gApp.bScanAborted.load()
        && !gApp.bStoppedForLowMemory.load())
        return SwitchToDeepScan(sink);
    return filed;
}

size_t NTFileSys::ProcessMetadata(FoundSink& sink)
{
    const uint32_t rb = m_geo.recordBytes;
    const uint64_t count64 = m_mftBytes / rb;
    const uint32_t count = uint32_t(std::min<uint64_t>(count64, kMaxRecordNumber));
    emit SetMaxProgressValue(count);
    // Progress and the memory check once per (sector size) records.
    const uint32_t every = std::max<uint32_t>(512, m_geo.bytesPerSector);
    const QString ofTotal = tr(" of ") + QString::number(count);
    const uint32_t perChunk = std::min(count, uint32_t(std::max<size_t>(1, kReadChunk / rb)));
    std::vector<uint8_t> chunk(size_t(perChunk) * rb);
    // A node for each record at most: room made once (what stays unused is
    // never touched), not regrown and copied as the records come.
    m_nodes.reserve(std::min<size_t>(count, size_t(1) << 22));
    m_nodeByRecord.Dense(count);
    bool stopped = false;
    for (uint32_t first = 0; first < count && !stopped; first += perChunk) {
        if (StopRequested())
            break;
        const uint32_t n = std::min(perChunk, count - first);
        // A chunk with a bad spot is read again cluster by cluster: one bad
        // sector costs only the records it lies in.
        ReadRuns(m_mftRuns, uint64_t(first) * rb, chunk.data(), size_t(n) * rb);
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t number = first + i;
            if (number % every == 0) {
                emit ProcessInfo(tr("Processing METADATA ") + QString::number(number) + ofTotal);
                emit SetProgressValue(number);
                m_lowMemory.Check();
                if (StopRequested() || gApp.bStoppedForLowMemory.load()) {
                    stopped = true;
                    break;
                }
            }
            uint8_t* raw = chunk.data() + size_t(i) * rb;
            ++m_stats.recordsExamined;
            if (std::memcmp(raw, "FILE", 4) != 0)
                continue;
            MftRecord rec = ParseMftRecord(raw, rb);
            if (!rec.valid) {
                ++m_stats.recordsSkipped;
                continue;
            }
            MftLocator loc;
            loc.recordNumber = number;
            // The quick scan's entry id is the record number.
            ExamineRecord(number, rec, raw, loc, number);
        }
        emit SetProgressValue(first + n);
    }
    emit PhaseStarted(tr("Phase 2 of 2"), 2);
    // A stop for low memory lists nothing.
    if (gApp.bStoppedForLowMemory.load()) {
        m_nodes.clear();
        m_nodeByRecord.clear();
        m_folderByRecord.clear();
        m_nodeById.clear();
        hashLocatorById.clear();
        return 0;
    }
    return FinalPhase(sink);
}

size_t NTFileSys::FinalPhase(FoundSink& sink)
{
    // The journal first; a stop is then taken back so that what was found
    // is still listed, and the scan is reported as stopped.
    AnalyseLogFile();
    if (gApp.bStopScan.load()) {
        gApp.bScanAborted.store(1);
        gApp.bStopScan.store(0);
    }
    return FileNodes(sink);
}

size_t NTFileSys::SwitchToDeepScan(FoundSink& sink)
{
    AnnounceSwitchToDeepScan();
    gApp.nDeepScanRunning.store(1);
    return StartDeepScan(sink); // from a fresh reset of the scan data
}

std::vector<IndexEntry> NTFileSys::ReadFolderIndex(uint32_t recordNumber)
{
    std::vector<IndexEntry> out;
    MftLocator loc;
    loc.recordNumber = recordNumber;
    const QString i30 = QStringLiteral("$I30");
    const auto attrs = CollectAttributes(loc, 0);
    std::vector<uint8_t> inUse; // $BITMAP of the index blocks
    for (const auto& p : attrs)
        if (p.first.type == kAttrBitmap && p.first.name == i30 && !p.first.nonResident)
            inUse.assign(p.second.data() + p.first.valueOffset, p.second.data() + p.first.valueOffset + p.first.valueLength);
    for (const auto& p : attrs) {
        const MftAttribute& a = p.first;
        if (a.name != i30)
            continue;
        if (a.type == kAttrIndexRoot && !a.nonResident && a.valueLength > 16) {
            auto e = ParseIndexEntries(p.second.data() + a.valueOffset + 16, a.valueLength - 16);
            out.insert(out.end(), e.begin(), e.end());
        } else if (a.type == kAttrIndexAllocation && a.nonResident) {
            auto runs = DecodeRunList(p.second.data() + a.runListOffset, a.runListLength, a.startVcn, m_geo.ClusterCount());
            std::sort(runs.begin(), runs.end(), [](const RunEntry& x, const RunEntry& y) { return x.vcn < y.vcn; });
            const uint32_t blockBytes = m_geo.indexBlockBytes;
            const uint64_t total = std::min<uint64_t>(uint64_t(std::max<int64_t>(a.dataSize, 0)),
                                                      CountRunListClusters(runs) * m_geo.clusterBytes);
            std::vector<uint8_t> block(blockBytes);
            for (uint64_t i = 0; (i + 1) * blockBytes <= total && i < (1u << 20); ++i) {
                if (!inUse.empty() && (i / 8 >= inUse.size() || !((inUse[i / 8] >> (i % 8)) & 1)))
                    continue;
                if (!ReadRuns(runs, i * blockBytes, block.data(), blockBytes))
                    continue;
                auto e = ParseIndexBlock(block.data(), blockBytes);
                out.insert(out.end(), e.begin(), e.end());
            }
        }
    }
    return out;
}

size_t NTFileSys::ScanSpecificFolder(const QString& path, FoundSink& sink)
{
    // What the window held during the scan is not kept past it.
    const ReadAheadResetAtEnd resetAtEnd{*this};
    ClearScanData();
    InitMembers();
    emit ResetProgress();
    gApp.bQuickScanMode.store(1);
    if (!LoadBootSector() || !LoadMftRunTable())
        return 0;
    m_folderScan = true;
    emit PhaseStarted(tr("Phase 1 of 2"), 5);
    // Resolve the path one name at a time from the root.
    uint32_t folder = kRootRecord;
    const QStringList parts = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        uint32_t next = 0;
        for (const IndexEntry& e : ReadFolderIndex(folder))
            if (e.fileName.nameSpace != kNameDos && e.fileName.name.compare(part, Qt::CaseInsensitive) == 0
                && (e.fileName.fileAttributes & 0x10000000)) {
                next = e.record;
                break;
            }
        if (!next) {
            // A path that does not resolve: the whole volume is listed.
            m_folderScan = false;
            if (StopRequested())
                return 0;
            const size_t filed = ProcessMetadata(sink);
            if (filed == 0 && !gApp.bStopScan.load() && !gApp.bScanAborted.load() && !gApp.bStoppedForLowMemory.load())
                return SwitchToDeepScan(sink);
            return filed;
        }
        folder = next;
    }
    // List the chosen folder and walk below it; a folder met twice (a
    // damaged index naming an ancestor) is walked once.
    QSet<uint32_t> seen;
    std::vector<uint32_t> work{folder};
    std::vector<uint8_t> raw;
    while (!work.empty() && seen.size() < int(kMaxRecordNumber)) {
        if (StopRequested())
            break;
        const uint32_t current = work.back();
        work.pop_back();
        if (seen.contains(current))
            continue;
        seen.insert(current);
        if (current != kRootRecord) {
            MftLocator loc;
            loc.recordNumber = current;
            const MftRecord rec = ReadMftRecord(current, &raw);
            ExamineRecord(current, rec, raw.data(), loc, current);
        }
        for (const IndexEntry& e : ReadFolderIndex(current)) {
            if (e.fileName.nameSpace == kNameDos || seen.contains(e.record) || e.record < kFirstUserRecord)
                continue;
            if (e.fileName.fileAttributes & 0x10000000) {
                work.push_back(e.record);
                continue;
            }
            seen.insert(e.record);
            MftLocator loc;
            loc.recordNumber = e.record;
            const MftRecord rec = ReadMftRecord(e.record, &raw);
            ExamineRecord(e.record, rec, raw.data(), loc, e.record);
        }
    }
    // The folders above the chosen one, up to the root, so that the chosen
    // folder comes out at its place in the volume. The walk ends at a
    // record that is not a folder record or has no name.
    for (uint32_t current = folder; current != kRootRecord && seen.size() < int(kMaxRecordNumber);) {
        const size_t at = m_nodeByRecord.Find(current);
        if (at == RecordIndex::kNone)
            break;
        const uint32_t parent = m_nodes[at].parent;
        if (parent == kRootRecord || parent == 0 || parent < kFirstUserRecord || seen.contains(parent))
            break;
        seen.insert(parent);
        MftLocator loc;
        loc.recordNumber = parent;
        const MftRecord rec = ReadMftRecord(parent, &raw);
        if (!rec.valid || !rec.IsFolder())
            break;
        ExamineRecord(parent, rec, raw.data(), loc, parent);
        current = parent;
    }
    emit PhaseStarted(tr("Phase 2 of 2"), 2);
    m_folderScan = false;
    if (m_nodes.empty())
        return 0;
    return FinalPhase(sink);
}

namespace {

// Passes entries on and keeps where the files of FAT remains lie, so that
// their data can be read by entry id.
class RemainsSink : public FoundSink {
public:
    RemainsSink(FoundSink& inner, const std::function<void(uint32_t, uint64_t, int64_t)>& keep)
        : m_inner(inner), m_keep(keep) {}
    void InsertFoundRecord(const FoundEntry& e) override
    {
        uint64_t sector = 0;
        if (FatRemainsSearch::FirstSectorOf(e, &sector))
            m_keep(e.ownId, sector, e.size);
        m_inner.InsertFoundRecord(e);
    }

private:
    FoundSink& m_inner;
    std::function<void(uint32_t, uint64_t, int64_t)> m_keep;
};

} // namespace

size_t NTFileSys::FileFatRemains(FoundSink& sink)
{
    emit ProcessInfo(tr("Searching FAT folders..."));
    m_fatRemains->GuessFatClusterSize();
    FatRemainsSearch::Options opt;
    opt.rootId = kScanRootId;
    opt.fatFoldersId = kForeignFoldersId;
    opt.stop = [this] { return StopRequested(); };
    uint32_t nextId = kFirstFatRemainsId;
    RemainsSink keep(sink, [this](uint32_t id, uint64_t sector, int64_t size) {
        if (size >= 0 && sector * 512 < m_volumeBytes && uint64_t(size) <= m_volumeBytes - sector * 512)
            m_carved.insert(id, CarvedFile{sector * 512, size});
    });
    return m_fatRemains->SearchFatFolders(keep, &nextId, opt);
}

void NTFileSys::AnalyseLogFile()
{
    if (m_logCandidates.empty() || !m_geo.clusterBytes)
        return;
    if (!gApp.strProductKey.isEmpty()) {
        auto settings = platform::OpenRegistryKey(gApp.strProductKey);
        if (settings && settings->value(QStringLiteral("NTJournalOff"), false).toBool())
            return;
    }
    // $LogFile is record 2; its name must say so.
    std::vector<uint8_t> raw;
    const MftRecord rec = ReadMftRecord(2, &raw);
    if (!rec.valid || !rec.InUse())
        return;
    bool named = false;
    for (const MftAttribute& a : rec.attributes)
        if (a.type == kAttrFileName && !a.nonResident
            && ParseFileName(raw.data() + a.valueOffset, a.valueLength).name == QLatin1String("$LogFile"))
            named = true;
    const MftAttribute* data = rec.Find(kAttrData);
    if (!named || !data || !data->nonResident)
        return;
    emit ProcessInfo(tr("Analysing the journal..."));
    emit StopProcess(0);
    struct Reenable {
        NTFileSys* fs;
        ~Reenable() { emit fs->StopProcess(1); }
    } reenable{this};
    auto runs = DecodeRunList(raw.data() + data->runListOffset, data->runListLength, 0, m_geo.ClusterCount());
    std::sort(runs.begin(), runs.end(), [](const RunEntry& x, const RunEntry& y) { return x.vcn < y.vcn; });
    // The journal is read a page at a time through its own runs.
    const LogJournal journal(LogFileRunsFrom(std::move(runs)), m_geo.clusterBytes,
                             uint64_t(std::max<int64_t>(data->dataSize, 0)),
                             [this](uint64_t at, uint8_t* out, size_t n) { return ReadVolume(at, out, n); });
    const LogImages images = CollectLogImages(journal, m_logCandidates, [this] { return StopRequested(); });
    if (!images.ok)
        return;
    for (LogRebuilt& r : RebuildLogRuns(images, m_logCandidates, m_geo.clusterBytes, m_volumeBytes)) {
        const size_t at = m_nodeByRecord.Find(r.record);
        if (at == RecordIndex::kNone)
            continue;
        Node& node = m_nodes[at];
        node.size = int64_t(r.size);
        if (!r.runs.empty() && !r.runs.front().Sparse())
            node.firstCluster = uint64_t(r.runs.front().lcn);
        for (const RunEntry& run : r.runs)
            if (!run.Sparse())
                m_claimed.emplace_back(uint64_t(run.lcn), uint64_t(run.lcn) + run.length);
        m_journalRuns.insert(node.id, std::move(r.runs));
        ++m_stats.journalRebuilt;
    }
}

savedscan::RestoreResult NTFileSys::RestoreScanInfo(uint8_t* header, size_t len, const savedscan::RestoreInput& in)
{
    m_restored = RestoredNtfsScan();
    savedscan::RestoreResult result = ntfs::RestoreScanInfo(header, len, in.env, &m_restored);
    const RestoredNtfsScan& r = m_restored;
    const uint32_t factor = r.sectorFactor >= 1 && r.sectorFactor <= 8 ? r.sectorFactor : 1;
    const uint32_t spc = r.sectorsPerCluster;
    // A saved cluster size outside 512 B..2 MiB is not taken: the scanner
    // then finds the geometry again from the volume.
    if (spc && !(spc & (spc - 1)) && uint64_t(spc) * factor * 512 <= (2u << 20)) {
        m_geo.bytesPerSector = factor * 512;
        m_geo.sectorsPerCluster = spc;
        m_geo.clusterBytes = spc * factor * 512;
        m_geo.totalSectors = r.sectorCount;
        m_geo.mftCluster = r.mftStart / spc;
        m_geo.mftMirrCluster = r.mftMirrStart / spc;
        // Records are 1024 bytes on 512-byte sectors; on larger sectors a
        // sector holds the saved number of records (one when it is unset).
        const uint32_t perSector = r.recordsPerSector == 2 || r.recordsPerSector == 4 ? r.recordsPerSector : 1;
        m_geo.recordBytes = factor > 1 ? std::max<uint32_t>(1024, factor * 512 / perSector) : 1024;
        m_geoKnown = true;
    }
    return result;
}

void NTFileSys::FileFoundFilesIntoTypeView()
{
    // The files of this scan that entered the program's found list (a scan
    // into another sink has no type view) join it in list order; the
    // hashing during the scan follows each filing.
    const FoundFileDataHasher hasher = DataHasher();
    // The scan's own files (its carved files are filed as they are carved),
    // and the files of FAT remains in its free space (read from their old
    // clusters; their flag bit 2 tells that their old volume's geometry is
    // set).
    const auto fatRemains = [this](const FoundFileRecord& rec) {
        return rec.bFileSystemCode == uint8_t(::FoundFsCode::Fat) && rec.dwOwnId >= kFirstFatRemainsId
               && rec.dwOwnId < kFirstCarvedId && m_carved.contains(rec.dwOwnId);
    };
    const auto own = [this, &fatRemains](FoundFileRecord& rec) {
        const bool ntfsFile = rec.bFileSystemCode == uint8_t(::FoundFsCode::Ntfs) && !(rec.bFlags & kFoundBySignature)
                              && LocatorOfId(rec.dwOwnId, nullptr);
        // A size given back by the journal is marked as such.
        if (ntfsFile && m_journalRuns.contains(rec.dwOwnId))
            rec.bReserved101 = 1;
        return ntfsFile || fatRemains(rec);
    };
    // The shared hashing takes only records of the filer's own file system:
    // a file of FAT remains is hashed under its own code (once).
    const auto hashFatRemains = [&fatRemains, &hasher](FoundFileRecord& rec) {
        if (fatRemains(rec) && gApp.bHashDuringScanning && !gApp.bLoadingSavedScan && !gApp.lstHashAlgorithms.isEmpty()
            && !(gApp.bIgnoreSystemFilesHash && (rec.bReaderFlags & 0x80))
            && FoundFileDigest(rec, gApp.lstHashAlgorithms.first()).isEmpty())
            ComputeFileHashes(rec, rec.bFileSystemCode, hasher);
    };
    FileFoundListIntoTypeView(*m_typeView, own, hasher, hashFatRemains);
}

#include "moc_NTFileSys.cpp"
