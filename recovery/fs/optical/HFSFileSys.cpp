/*
 * Finds the HFS or HFS+ volume of a disc session and files its folders and files as found records.
 * ReadHfsVolume drives everything: it locates the volume header, loads the extents-overflow tree,
 * then walks the linked catalog leaves, and if that walk is broken it goes on to try the remaining
 * catalog nodes one by one. Both passes feed AddRecords, and m_nodesRead keeps the second from
 * filing a leaf of the first again. Volume positions are byte offsets on the disc, and ReadBytes
 * turns them into 2048-byte sector reads. m_vol, m_volumeByte and m_nodeSize are shared by nearly
 * all methods, so the header must be accepted before any fork or node is addressed.
 */
#include "recovery/fs/optical/HFSFileSys.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CCDInfo.h"
#include "recovery/fs/optical/DiscMedium.h"
#include "recovery/fs/optical/OpticalVolumeFiling.h"

#include <algorithm>
#include <cstring>

using namespace optical;

namespace {

constexpr size_t kDiscSector = 2048;
// Catalog nodes looked at by the advance scan and the chain walk at most.
constexpr uint32_t kMaxNodes = 1u << 20;
// Nodes tried when the header cannot tell the node size.
constexpr uint32_t kNodeSizeProbes = 64;

} // namespace

HFSFileSys::HFSFileSys() = default;
HFSFileSys::~HFSFileSys() = default;

void HFSFileSys::SetSourcePath(const QString& path, bool imageSource)
{
    m_sourcePath = path.left(255);
    m_imageSource = imageSource;
}

// Must run before each volume, since ReadHfsVolume does not reset this state itself. With
// m_volumeAdded still set no volume item would be filed, and old entries in m_idOfCnid would hang
// new files under folders of the previous volume, because catalog ids are unique only within one
// volume.
void HFSFileSys::ClearScanData()
{
    m_found = m_volumeAdded = m_lostDisc = m_readError = false;
    m_vol = hfs::VolumeInfo();
    m_catalog = hfs::HeaderRecord();
    m_nodeSize = 0;
    m_catalogExtents.clear();
    m_overflow.Clear();
    m_nodesRead.clear();
    m_idOfCnid.clear();
}

bool HFSFileSys::Stopped() const { return gApp.bStopScan.load() != 0; }

// Reads an arbitrary byte range by fetching the whole sectors that cover it and copying the wanted
// part out. Byte 3584 with length 1024 gives first 1, skip 1536 and count 2. One call is limited
// to 1 MiB, and out is left untouched on failure.
bool HFSFileSys::ReadBytes(uint64_t byte, size_t len, uint8_t* out)
{
    if (len == 0 || len > (1u << 20))
        return false;
    const uint64_t first = byte / kDiscSector;
    const size_t skip = size_t(byte % kDiscSector);
    const uint64_t count = (skip + len + kDiscSector - 1) / kDiscSector;
    // ReadUser takes 32-bit sector numbers, so a position derived from a damaged header is refused
    // here instead of being truncated to some other valid sector.
    if (first + count > 0xFFFFFFFFull)
        return false;
    std::vector<uint8_t> buf(size_t(count) * kDiscSector);
    if (!m_sectors->ReadUser(uint32_t(first), uint32_t(count), buf.data())) {
        ++m_filing->stats->unreadableSectors;
        return false;
    }
    memcpy(out, buf.data() + skip, len);
    return true;
}

// Tries one header position and takes the volume over only if it parses. volumeByte is kept apart
// from headerByte because the alternate header lies near the end of the volume while all block
// addresses still count from its start.
bool HFSFileSys::HeaderAt(uint64_t volumeByte, uint64_t headerByte)
{
    uint8_t h[512];
    if (!ReadBytes(headerByte, sizeof h, h))
        return false;
    // Parsed into a local, so that a rejected header leaves m_vol as it was.
    hfs::VolumeInfo v;
    if (h[0] == 'H' && (h[1] == '+' || h[1] == 'X')) {
        if (!hfs::ParseVolumeHeader(h, sizeof h, &v))
            return false;
    } else if (h[0] == 'B' && h[1] == 'D') {
        if (!hfs::ParseMasterDirectoryBlock(h, sizeof h, &v))
            return false;
        if (v.wrapsHfsPlus) {
            // An HFS+ volume inside the HFS one: its own header is read.
            const uint64_t inner = volumeByte + v.firstBlockByte + uint64_t(v.embeddedStart) * v.blockSize;
            // On success the inner call has already set m_vol and m_volumeByte to the embedded
            // volume. On failure control falls through and the outer HFS volume is used instead.
            if (HeaderAt(inner, inner + 1024))
                return true;
        }
    } else {
        return false;
    }
    // The first test also rejects 0, which would pass the remainder test. ReadTreeNode relies on
    // blocks being multiples of 512 bytes.
    if (v.blockSize < 512 || v.blockSize % 512)
        return false;
    m_vol = v;
    m_volumeByte = volumeByte;
    // The size from the partition has precedence; the header's own size serves only when the
    // partition size is 0.
    if (!m_volumeBytes)
        m_volumeBytes = uint64_t(v.totalBlocks) * v.blockSize + v.firstBlockByte;
    return true;
}

bool HFSFileSys::FindVolumeHeader()
{
    // Session starts count 2048-byte sectors, partition starts 512-byte blocks. Session start 100
    // and partition start 6 give 204800 + 3072 = 207872, which is not on a sector boundary.
    const uint64_t v = uint64_t(m_session->start) * kDiscSector + uint64_t(m_session->hfsPartitionStart) * 512;
    m_volumeBytes = uint64_t(m_session->hfsPartitionBlocks) * 512;
    if (HeaderAt(v, v + 1024))
        return true;
    // The alternate header, 1024 bytes before the end of the partition.
    if (m_session->hfsPartitionBlocks > 2 && HeaderAt(v, v + m_volumeBytes - 1024))
        return true;
    return false;
}

// The extents stored in the fork itself, up to the first empty slot. A full result (3 for HFS, 8
// for HFS+) is the callers' hint that the overflow tree may hold more.
std::vector<hfs::Extent> HFSFileSys::ForkExtents(const hfs::Fork& fork) const
{
    std::vector<hfs::Extent> out;
    const int slotCount = m_vol.classic ? 3 : 8;
    for (int i = 0; i < slotCount && fork.extents[i].count != 0; ++i)
        out.push_back(fork.extents[i]);
    return out;
}

// Maps an offset within a fork to a byte on the disc by using up the extents in order. With
// 4096-byte blocks and extents of 2 blocks at 10 and 4 blocks at 50, offset 9000 passes the first
// 8192 bytes and lands 808 bytes into block 50. False means the offset lies beyond the listed
// extents.
bool HFSFileSys::ForkByte(const std::vector<hfs::Extent>& extents, uint64_t offset, uint64_t* byte) const
{
    for (const hfs::Extent& e : extents) {
        const uint64_t bytes = uint64_t(e.count) * m_vol.blockSize;
        if (offset < bytes) {
            *byte = m_volumeByte + m_vol.firstBlockByte + uint64_t(e.start) * m_vol.blockSize + offset;
            return true;
        }
        offset -= bytes;
    }
    return false;
}

bool HFSFileSys::ReadTreeNode(const std::vector<hfs::Extent>& extents, uint32_t nodeSize, uint32_t node, std::vector<uint8_t>* out)
{
    out->assign(nodeSize, 0);
    if (nodeSize == 0)
        return false;
    const uint64_t offset = uint64_t(node) * nodeSize;
    uint64_t first = 0, last = 0;
    if (!ForkByte(extents, offset, &first) || !ForkByte(extents, offset + nodeSize - 1, &last))
        return false;
    // The first and last byte are exactly one node apart, so the node is contiguous and one read
    // does.
    if (last - first == nodeSize - 1)
        return ReadBytes(first, nodeSize, out->data());
    // A node across two extents of the file.
    for (uint32_t at = 0; at < nodeSize; at += 512) {
        // Block sizes are multiples of 512, so a 512-byte step never straddles two extents and
        // needs only one lookup.
        uint64_t b = 0;
        if (!ForkByte(extents, offset + at, &b) || !ReadBytes(b, std::min<size_t>(512, nodeSize - at), out->data() + at))
            return false;
    }
    return true;
}

// Needs m_catalogExtents filled beforehand, as it may append to them, and must run before catalog
// nodes are read. If the tree cannot be opened it returns quietly and forks keep just the extents
// of their own records.
void HFSFileSys::LoadExtentsOverflow()
{
    const std::vector<hfs::Extent> extents = ForkExtents(m_vol.extentsFile);
    uint8_t first[512];
    uint64_t at = 0;
    if (extents.empty() || !ForkByte(extents, 0, &at) || !ReadBytes(at, sizeof first, first))
        return;
    // The node size is stored in the header node itself, so 512 bytes are read first and the whole
    // node only once its size is known.
    const uint32_t nodeSize = hfs::HeaderNodeSize(first);
    if (!hfs::IsValidNodeSize(nodeSize))
        return;
    std::vector<uint8_t> node;
    hfs::HeaderRecord header;
    if (!ReadTreeNode(extents, nodeSize, 0, &node) || !hfs::ParseHeaderNode(node.data(), node.size(), &header))
        return;
    uint64_t bytes = 0;
    for (const hfs::Extent& e : extents)
        bytes += uint64_t(e.count) * m_vol.blockSize;
    const uint64_t nodes = bytes / nodeSize;
    hfs::ExtentsOverflowIndex::Counts counts;
    m_overflow.Load(
        header.firstLeaf, nodes, m_vol.classic,
        [this, &extents, nodeSize](uint32_t n, std::vector<uint8_t>* out) { return ReadTreeNode(extents, nodeSize, n, out); },
        [this] { return Stopped(); }, &counts);
    m_filing->stats->cyclesCut += counts.cyclesCut;
    m_filing->stats->brokenDirectories += counts.nodesSkipped;
    m_filing->stats->recordsSkipped += counts.recordsSkipped;
    // The catalog file itself may continue in the tree.
    const int slotCount = m_vol.classic ? 3 : 8;
    uint64_t blocks = 0;
    for (const hfs::Extent& e : m_catalogExtents)
        blocks += e.count;
    // The tree is asked only when every slot is used and the blocks still fall short of the file's
    // size; blocks tells it where in the fork to continue.
    if (int(m_catalogExtents.size()) == slotCount && blocks * m_vol.blockSize < m_vol.catalogFile.logicalSize)
        for (const hfs::Extent& e : m_overflow.Continue(hfs::kCatalogFileId, 0, blocks))
            m_catalogExtents.push_back(e);
}

uint32_t HFSFileSys::FindNodeSize()
{
    emit ProcessInfo(tr("Reading nodes..."));
    // The size at which the most nodes after the header read as B-tree
    // nodes with a valid offset table.
    uint32_t best = 0, bestCount = 0;
    for (uint32_t size : {4096u, 2048u, 8192u, 512u, 1024u, 16384u, 32768u}) {
        // ReadNode works with m_nodeSize, so each candidate is put there for its trial. The winner
        // replaces it at the end, or 0 when no size produced a leaf.
        m_nodeSize = size;
        uint32_t count = 0;
        std::vector<uint8_t> node;
        for (uint32_t n = 1; n <= kNodeSizeProbes && !Stopped(); ++n) {
            hfs::NodeView view;
            if (ReadNode(n, &node) && hfs::ParseNode(node.data(), node.size(), &view) == hfs::NodeVerdict::Ok &&
                view.desc.kind == hfs::kLeafNode && view.desc.height == 1 && view.desc.recordCount > 0)
                ++count;
        }
        // Strictly greater, so on a tie the size listed earlier wins, 4096 first of all.
        if (count > bestCount) {
            best = size;
            bestCount = count;
        }
    }
    m_nodeSize = best;
    return best;
}

// The order matters: the header gives the catalog's extents, the overflow tree completes them, and
// only then can the catalog's header node and leaves be found. A volume item is filed for every
// volume whose header was accepted, even if no record was readable.
void HFSFileSys::ReadHfsVolume(optical::VolumeFiling* filing)
{
    m_filing = filing;
    m_session = filing ? filing->session : nullptr;
    m_sectors = filing ? filing->sectors : nullptr;
    if (!m_session || !FindVolumeHeader())
        return;
    m_found = true;
    m_catalogExtents = ForkExtents(m_vol.catalogFile);
    LoadExtentsOverflow();
    // The catalog's header node: its first 512 bytes tell the node size.
    uint8_t first[512];
    uint64_t at = 0;
    if (CatalogByte(0, &at) && ReadBytes(at, sizeof first, first) && hfs::IsValidNodeSize(hfs::HeaderNodeSize(first))) {
        m_nodeSize = hfs::HeaderNodeSize(first);
        std::vector<uint8_t> node;
        if (!ReadNode(0, &node) || !hfs::ParseHeaderNode(node.data(), node.size(), &m_catalog))
            m_catalog = hfs::HeaderRecord();
    }
    // No first leaf means the header node was unreadable or names none. Setting m_readError sends
    // control to the advance scan, which does not need the chain.
    if (m_catalog.firstLeaf)
        WalkLeafChain(m_catalog.firstLeaf);
    else
        m_readError = true;
    emit ProcessInfo(QString());
    if (m_readError && !Stopped())
        AdvanceScan();
    if (!m_volumeAdded) {
        m_lostDisc = true;
        AddVolumeItem(QStringLiteral("Lost HFS Disc"));
    }
}

// Follows the forward links from leaf to leaf until link 0. Any break sets m_readError and ends
// the walk; records filed up to there stay.
void HFSFileSys::WalkLeafChain(uint32_t firstLeaf)
{
    std::set<uint32_t> visited;
    const uint32_t limit = std::min(kMaxNodes, m_catalog.totalNodes ? m_catalog.totalNodes : kMaxNodes);
    std::vector<uint8_t> node;
    for (uint32_t n = firstLeaf; n != 0 && !Stopped() && m_nodeSize;) {
        // Ends damaged chains: with links 5, 9, 5 the second insert of 5 fails and the walk stops
        // instead of looping.
        if (n >= limit || !visited.insert(n).second) {
            // A link past the tree, or back into the chain.
            ++m_filing->stats->cyclesCut;
            m_readError = true;
            return;
        }
        hfs::NodeView view;
        if (!ReadNode(n, &node) || hfs::ParseNode(node.data(), node.size(), &view) != hfs::NodeVerdict::Ok ||
            view.desc.kind != hfs::kLeafNode || view.desc.recordCount == 0) {
            uint64_t byte = 0;
            CatalogByte(uint64_t(n) * m_nodeSize, &byte);
            emit ProcessInfo(QStringLiteral("Leaf node ") + tr("Disk Read Error on sector no ") + QString::number(byte / kDiscSector));
            ++m_filing->stats->brokenDirectories;
            m_readError = true;
            if (n == firstLeaf && !m_volumeAdded) {
                m_lostDisc = true;
                AddVolumeItem(QStringLiteral("Lost HFS Disc"));
            }
            return;  // the advance scan reads the other leaves
        }
        m_nodesRead.insert(n);
        AddRecords(node, view);
        n = view.desc.forwardLink;
    }
}

// Reads the catalog nodes in numeric order, ignoring links, and files the leaves the chain walk
// did not reach. Entries can therefore arrive before their parent folder, which IdOf allows for.
void HFSFileSys::AdvanceScan()
{
    if (!m_nodeSize && !FindNodeSize())
        return;
    emit ProcessInfo(tr("Searching broken directories..."));
    uint64_t nodes = m_vol.catalogFile.logicalSize / m_nodeSize;
    // The smaller of the two node counts is used, and the header's count alone when the file size
    // gives 0. A 1 MiB catalog with 4096-byte nodes gives 256; a header total of 200 lowers that
    // to 200.
    if (m_catalog.totalNodes)
        nodes = std::min<uint64_t>(nodes ? nodes : m_catalog.totalNodes, m_catalog.totalNodes);
    nodes = std::min<uint64_t>(nodes, kMaxNodes);
    std::vector<uint8_t> node;
    for (uint32_t n = 1; n < nodes && !Stopped(); ++n) {
        if (m_nodesRead.count(n))
            continue;
        hfs::NodeView view;
        if (!ReadNode(n, &node) || hfs::ParseNode(node.data(), node.size(), &view) != hfs::NodeVerdict::Ok ||
            view.desc.kind != hfs::kLeafNode || view.desc.height != 1 || view.desc.recordCount == 0)
            continue;
        m_nodesRead.insert(n);
        AddRecords(node, view);
    }
}

void HFSFileSys::AddRecords(const std::vector<uint8_t>& node, const hfs::NodeView& view)
{
    for (const hfs::RecordSpan& span : view.records) {
        if (Stopped())
            return;
        hfs::CatalogRecord r;
        if (hfs::DecodeCatalogRecord(node.data() + span.offset, span.length, m_vol.classic, &r) == hfs::RecordVerdict::Ok)
            AddRecord(r);
    }
}

// Gives each catalog id one entry id at its first mention, whether as a parent or as the item
// itself. A child read before its folder thus already holds the number the folder gets later.
uint32_t HFSFileSys::IdOf(uint32_t cnid)
{
    auto it = m_idOfCnid.find(cnid);
    if (it != m_idOfCnid.end())
        return it->second;
    const uint32_t id = (*m_filing->nextEntryId)++;
    m_idOfCnid.emplace(cnid, id);
    return id;
}

// Only the first call has an effect, so the first label stays even if the root folder's record
// turns up later.
void HFSFileSys::AddVolumeItem(const QString& label)
{
    if (m_volumeAdded)
        return;
    m_volumeAdded = true;
    m_session->volumeLabel = label.left(64);
    m_filing->addVolumeItem(label.isEmpty() ? QStringLiteral("HFS Volume") : label.left(64), kKindHfs, uint32_t(m_volumeByte / kDiscSector));
    // The root folder's children go under the volume item.
    m_idOfCnid[hfs::kRootFolderId] = *m_filing->volumeId;
    emit SetStatusMsg(false);
}

void HFSFileSys::AddRecord(const hfs::CatalogRecord& r)
{
    if (r.type != hfs::kCatalogFolder && r.type != hfs::kCatalogFile)
        return;
    QString name;
    if (m_vol.classic) {
        // 8-bit names: UTF-8 when they read as such, else one character a byte.
        const QByteArray bytes(r.classicName.data(), int(r.classicName.size()));
        name = QString::fromUtf8(bytes);
        if (name.contains(QChar::ReplacementCharacter))
            name = QString::fromLatin1(bytes);
    } else {
        if (!r.name.empty() && r.name[0] == 0)
            return;  // the volume's private folders, named by a leading zero
        name = QString::fromUtf16(r.name.data(), int(r.name.size()));
    }
    for (QChar& c : name)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    // The root folder becomes the volume item and gets no entry of its own; its name is the volume
    // label.
    if (r.type == hfs::kCatalogFolder && r.parentId == hfs::kRootParentId) {
        AddVolumeItem(name);
        return;
    }
    if (name.isEmpty())
        return;
    // Must precede the IdOf calls below: the volume item maps the root folder's id, without which
    // its children would get a fresh parent number that belongs to no entry.
    if (!m_volumeAdded)
        AddVolumeItem(m_readError ? QStringLiteral("Lost HFS Disc") : m_session->volumeLabel);

    FoundFileRecord rec = optical::BlankRecord();
    const bool folder = r.type == hfs::kCatalogFolder;
    rec.bAttributes = folder ? kOpticalAttrFolder : kOpticalAttrFile;
    rec.bReaderDetail = m_session->sectorMode;
    rec.bMftRecordIndex = m_session->number;
    rec.bReaderFlags = kKindHfs;
    rec.dwParentId = IdOf(r.parentId);
    rec.dwOwnId = IdOf(r.id);
    const uint32_t date = r.modifyDate ? r.modifyDate : r.createDate;
    if (date) {
        // HFS+ keeps UTC, HFS the local time of the writer.
        uint32_t dateNumber = 0, timeNumber = 0; // the record is packed: no pointers to its fields
        if (UnixTimeToDecimalNumbers(hfs::HfsDateToUnix(date), !m_vol.classic, &dateNumber, &timeNumber)) {
            rec.dwModifiedLow = dateNumber;
            rec.dwModifiedHigh = timeNumber;
        }
    }
    if (!folder) {
        // The data fork from its first extent on, one piece per extent: the
        // record's extents, then those the extents-overflow tree continues
        // the fork with.
        DiscFileExtents pieces;
        std::vector<hfs::Extent> extents = ForkExtents(r.dataFork);
        uint64_t blocks = 0;
        for (const hfs::Extent& e : extents)
            blocks += e.count;
        // With three HFS extents of 10 blocks of 512 bytes, 15360 bytes are covered; a fork of
        // 20000 bytes makes the tree continue it from block 30.
        if (int(extents.size()) == (m_vol.classic ? 3 : 8) && blocks * m_vol.blockSize < r.dataFork.logicalSize)
            for (const hfs::Extent& e : m_overflow.Continue(r.id, 0, blocks))
                extents.push_back(e);
        uint64_t left = r.dataFork.logicalSize;
        for (size_t i = 0; i < extents.size() && left > 0; ++i) {
            const hfs::Extent& e = extents[i];
            const uint64_t byte = m_volumeByte + m_vol.firstBlockByte + uint64_t(e.start) * m_vol.blockSize;
            // The last extent is cut to the file's end: a 5000-byte file in two 4096-byte blocks
            // yields 5000, not 8192.
            const uint64_t length = std::min<uint64_t>(left, uint64_t(e.count) * m_vol.blockSize);
            // An extent reaching past the volume ends the list, so the pieces cover less than the
            // fork.
            if (m_volumeBytes && byte + length > m_volumeByte + m_volumeBytes) {
                ++m_filing->stats->hfsExtentsPastVolume;
                break;
            }
            // Pieces of at most 1 GiB, so that lengths stay in 32 bits.
            for (uint64_t done = 0; done < length;) {
                const uint32_t n = uint32_t(std::min<uint64_t>(length - done, 1u << 30));
                const uint64_t at = byte + done;
                // Allocation blocks may be smaller than a disc sector, so a piece also keeps its
                // offset within the sector: byte 10752 becomes sector 5, offset 512.
                pieces.pieces.push_back({uint32_t(at / kDiscSector), n, DiscFileExtents::kRecorded, uint16_t(at % kDiscSector)});
                pieces.total += n;
                done += n;
            }
            left -= length;
        }
        // Extents that neither the record nor the tree holds are not read:
        // the size stays that of the fork, the data is reported incomplete.
        rec.nSize = int64_t(std::min<uint64_t>(r.dataFork.logicalSize, m_volumeBytes ? m_volumeBytes : r.dataFork.logicalSize));
        if (!pieces.pieces.empty()) {
            rec.qwFirstUnit = pieces.pieces.front().sector;
            // One piece that starts on a sector boundary and covers the whole size is fully
            // described by qwFirstUnit and nSize. Anything else is flagged with 0x40 and its list
            // stored under the reader kind and first sector.
            if (pieces.pieces.size() > 1 || pieces.pieces.front().offset != 0 || pieces.total < uint64_t(rec.nSize)) {
                rec.bReaderFlags |= 0x40;
                m_filing->drive->fileExtents[FileExtentsKey(kKindHfs, rec.qwFirstUnit)] = std::move(pieces);
            }
        }
        ++gApp.nFoundFiles;
    } else {
        ++gApp.nFoundFolders;
    }
    m_filing->addEntry(rec, name);
}

#include "moc_HFSFileSys.cpp"
