/*
 * Decodes big-endian HFS and HFS+ structures from memory into plain values, without reading a disk
 * or keeping state. The volume header or master directory block gives the block size and the forks
 * of the B-trees, a header node gives the node size, ParseNode splits a node into record spans,
 * and the record decoders read one such span. The extents-leaf functions work on loose nodes:
 * IsExtentsLeafNode tests a buffer, SortExtentsLeafList brings a node without a predecessor to the
 * front, and OrderExtentsLeafChain then follows the links from there.
 */
#include "recovery/fs/shared/HfsOnDisk.h"

#include "recovery/disk/ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace hfs {

namespace {

uint16_t U16(const uint8_t* p) { return BigEndian16(p); }
uint32_t U32(const uint8_t* p) { return BigEndian32(p); }
uint64_t U64(const uint8_t* p) { return BigEndian64(p); }

bool PowerOfTwo(uint32_t v) { return v && !(v & (v - 1)); }

// Reads an 80-byte HFS+ fork: size, a skipped 4-byte clump size, block count, then eight extents
// of 8 bytes. The caller must have checked the length.
void ReadPlusFork(const uint8_t* p, Fork* f)
{
    f->logicalSize = U64(p);
    f->totalBlocks = U32(p + 12);
    for (int i = 0; i < 8; ++i) {
        f->extents[i].start = U32(p + 16 + 8 * i);
        f->extents[i].count = U32(p + 20 + 8 * i);
    }
}

// Fills only the first three extents, from 16-bit start and count pairs. The classic layout stores
// the logical size elsewhere, so the callers set it themselves.
void ReadClassicExtents(const uint8_t* p, Fork* f)
{
    for (int i = 0; i < 3; ++i) {
        f->extents[i].start = U16(p + 4 * i);
        f->extents[i].count = U16(p + 2 + 4 * i);
    }
}

} // namespace

bool ParseVolumeHeader(const uint8_t* p, size_t len, VolumeInfo* out)
{
    // The 512 bytes asked for cover every read below; the last fork ends at byte 352. The second
    // letter tells HFS+ from HFSX, and only the latter is marked case-sensitive.
    if (len < 512 || p[0] != 'H' || (p[1] != '+' && p[1] != 'X'))
        return false;
    VolumeInfo v;
    v.caseSensitive = p[1] == 'X';
    v.blockSize = U32(p + 40);
    v.totalBlocks = U32(p + 44);
    if (v.blockSize < 512 || !PowerOfTwo(v.blockSize) || v.totalBlocks == 0)
        return false;
    if (U32(p + 4) & 0x2000) // journaled
        v.journalInfoBlock = U32(p + 12);
    ReadPlusFork(p + 112, &v.allocationFile);
    ReadPlusFork(p + 192, &v.extentsFile);
    ReadPlusFork(p + 272, &v.catalogFile);
    *out = v;
    return true;
}

bool ParseMasterDirectoryBlock(const uint8_t* p, size_t len, VolumeInfo* out)
{
    // 162 is the end of the last field read, the three catalog extents at 150.
    if (len < 162 || p[0] != 'B' || p[1] != 'D')
        return false;
    VolumeInfo v;
    v.classic = true;
    v.totalBlocks = U16(p + 18);
    v.blockSize = U32(p + 20);
    // Classic HFS block sizes are any multiple of 512.
    if (v.blockSize < 512 || v.blockSize % 512 != 0 || v.totalBlocks == 0)
        return false;
    // The field counts 512-byte sectors, not allocation blocks: 16 gives byte 8192 of the volume.
    v.firstBlockByte = uint64_t(U16(p + 28)) * 512;
    v.bitmapSector = U16(p + 14);
    // A classic volume may be a mere wrapper around an HFS+ volume. Start and count of the
    // embedded volume are in allocation blocks of the wrapper and mean something only when
    // wrapsHfsPlus is set.
    v.wrapsHfsPlus = p[124] == 'H' && p[125] == '+';
    v.embeddedStart = U16(p + 126);
    v.embeddedCount = U16(p + 128);
    v.extentsFile.logicalSize = U32(p + 130);
    ReadClassicExtents(p + 134, &v.extentsFile);
    v.catalogFile.logicalSize = U32(p + 146);
    ReadClassicExtents(p + 150, &v.catalogFile);
    *out = v;
    return true;
}

bool IsValidNodeSize(uint32_t size) { return size >= 512 && size <= 32768 && PowerOfTwo(size); }

NodeVerdict ParseNode(const uint8_t* node, size_t nodeSize, NodeView* out)
{
    // The record list is emptied first, so a caller that reuses one NodeView does not see spans of
    // the previous node after a failure. The descriptor is set from the second check on, even when
    // the verdict is bad.
    out->records.clear();
    if (!IsValidNodeSize(uint32_t(nodeSize)))
        return NodeVerdict::BadSize;
    NodeDescriptor d;
    d.forwardLink = U32(node);
    d.backLink = U32(node + 4);
    d.kind = int8_t(node[8]);
    d.height = node[9];
    d.recordCount = U16(node + 10);
    out->desc = d;
    if (d.kind < kLeafNode || d.kind > kMapNode)
        return NodeVerdict::BadDescriptor;
    // The descriptor, the offset table (one entry per record and the
    // free-space offset) and at least two bytes per record must fit.
    const size_t n = d.recordCount;
    // For two records this asks for 14 + 6 + 4 = 24 bytes. It also keeps the subtraction for
    // tableStart from going below zero.
    if (14 + 2 * (n + 1) + 2 * n > nodeSize)
        return NodeVerdict::BadDescriptor;
    const size_t tableStart = nodeSize - 2 * (n + 1);
    size_t prev = 0;
    out->records.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // The offset table grows backwards from the node's end: in a 512-byte node the first
        // record's offset is at 510, the second's at 508. Offsets must rise strictly, so that each
        // length, known only once the next offset is read, is above zero.
        const size_t off = U16(node + nodeSize - 2 * (i + 1));
        if (off < 14 || off >= tableStart || (i > 0 && off <= prev)) {
            out->records.clear();
            return NodeVerdict::BadOffsets;
        }
        if (i > 0)
            out->records.back().length = uint16_t(off - prev);
        out->records.push_back(RecordSpan{uint16_t(off), 0});
        prev = off;
    }
    if (n > 0) {
        // The last record runs to the free-space offset when that one is
        // sound, else to the offset table.
        const size_t freeOff = U16(node + tableStart);
        const size_t end = (freeOff > prev && freeOff <= tableStart) ? freeOff : tableStart;
        out->records.back().length = uint16_t(end - prev);
    }
    return NodeVerdict::Ok;
}

// Reads the node size from the start of a header node whose size is not yet known, so that the
// caller can fetch the whole node. The value is unchecked and 0 means no header node; the buffer
// must hold at least 34 bytes.
uint16_t HeaderNodeSize(const uint8_t* first512)
{
    if (int8_t(first512[8]) != kHeaderNode)
        return 0;
    return U16(first512 + 32);
}

bool ParseHeaderNode(const uint8_t* node, size_t len, HeaderRecord* out)
{
    if (len < 512 || int8_t(node[8]) != kHeaderNode)
        return false;
    HeaderRecord h;
    h.depth = U16(node + 14);
    h.rootNode = U32(node + 16);
    h.leafRecords = U32(node + 20);
    h.firstLeaf = U32(node + 24);
    h.lastLeaf = U32(node + 28);
    h.nodeSize = U16(node + 32);
    h.maxKeyLength = U16(node + 34);
    h.totalNodes = U32(node + 36);
    h.freeNodes = U32(node + 40);
    // A header naming a node larger than the buffer is refused, so len must cover the whole node
    // and not just its first 512 bytes.
    if (!IsValidNodeSize(h.nodeSize) || h.nodeSize > len)
        return false;
    *out = h;
    return true;
}

uint32_t CatalogRecord::FinderType() const { return U32(finderInfo); }
uint32_t CatalogRecord::FinderCreator() const { return U32(finderInfo + 4); }
// HFS+ stores a hard link as a file record with a special Finder type and creator, so the type
// must be a file even for a link to a folder.
bool CatalogRecord::IsFileHardLink() const
{
    return type == kCatalogFile && FinderType() == 0x686C6E6B /* hlnk */ && FinderCreator() == 0x6866732B /* hfs+ */;
}
bool CatalogRecord::IsFolderHardLink() const
{
    return type == kCatalogFile && FinderType() == 0x66647270 /* fdrp */ && FinderCreator() == 0x4D414353 /* MACS */;
}

RecordVerdict DecodeCatalogRecord(const uint8_t* rec, size_t len, bool classic, CatalogRecord* out)
{
    // Decoding goes into a local record, so a failure leaves out untouched; for a thread record
    // only out->type is written.
    CatalogRecord r;
    size_t dataOff = 0;
    if (!classic) {
        if (len < 8)
            return RecordVerdict::KeyPastEnd;
        const size_t keyLen = U16(rec);
        if (keyLen < 6 || 2 + keyLen > len)
            return RecordVerdict::KeyPastEnd;
        r.parentId = U32(rec + 2);
        const size_t nameLen = U16(rec + 6);
        // Key length and name length are stored separately and must agree: the name "ab" takes 4
        // bytes, so the key length must be at least 10.
        if (nameLen > 255 || 8 + 2 * nameLen > 2 + keyLen)
            return RecordVerdict::KeyPastEnd;
        r.name.resize(nameLen);
        for (size_t i = 0; i < nameLen; ++i)
            r.name[i] = char16_t(U16(rec + 8 + 2 * i));
        dataOff = 2 + keyLen;
        // Record data starts on an even offset. A classic name of two letters gives key length 8
        // and offset 9, which becomes 10.
        dataOff += dataOff & 1;
        if (dataOff + 2 > len)
            return RecordVerdict::DataPastEnd;
        // The HFS+ type has 16 bits but is kept in 8. Larger values become 0, so that 0x0101 is
        // not cut down to 1 and taken for a valid type.
        r.type = uint8_t(U16(rec + dataOff) > 0xFF ? 0 : U16(rec + dataOff));
    } else {
        if (len < 7)
            return RecordVerdict::KeyPastEnd;
        const size_t keyLen = rec[0];
        if (keyLen < 6 || 1 + keyLen > len)
            return RecordVerdict::KeyPastEnd;
        r.parentId = U32(rec + 2);
        const size_t nameLen = rec[6];
        if (nameLen > 31 || 7 + nameLen > 1 + keyLen)
            return RecordVerdict::KeyPastEnd;
        r.classicName.assign(reinterpret_cast<const char*>(rec + 7), nameLen);
        dataOff = 1 + keyLen;
        dataOff += dataOff & 1;
        if (dataOff + 2 > len)
            return RecordVerdict::DataPastEnd;
        r.type = rec[dataOff];
    }
    const uint8_t* d = rec + dataOff;
    // The checks above guarantee dataOff + 2 <= len, so this cannot wrap.
    const size_t dl = len - dataOff;
    switch (r.type) {
    case kCatalogFolderThread:
    case kCatalogFileThread:
        out->type = r.type;
        return RecordVerdict::Thread;
    case kCatalogFolder:
        if (!classic) {
            if (dl < 88)
                return RecordVerdict::DataPastEnd;
            r.id = U32(d + 8);
            r.createDate = U32(d + 12);
            r.modifyDate = U32(d + 16);
            r.accessDate = U32(d + 24);
            r.fileMode = U16(d + 42);
            r.special = U32(d + 44);
            std::memcpy(r.finderInfo, d + 48, 32);
        } else {
            if (dl < 70)
                return RecordVerdict::DataPastEnd;
            r.id = U32(d + 6);
            r.createDate = U32(d + 10);
            r.modifyDate = U32(d + 14);
            // Classic HFS keeps no access date, so the modification date stands in.
            r.accessDate = r.modifyDate;
            std::memcpy(r.finderInfo, d + 22, 16);
            std::memcpy(r.finderInfo + 16, d + 38, 16);
        }
        break;
    case kCatalogFile:
        if (!classic) {
            if (dl < 248)
                return RecordVerdict::DataPastEnd;
            r.id = U32(d + 8);
            r.createDate = U32(d + 12);
            r.modifyDate = U32(d + 16);
            r.accessDate = U32(d + 24);
            r.fileMode = U16(d + 42);
            r.special = U32(d + 44);
            std::memcpy(r.finderInfo, d + 48, 32);
            ReadPlusFork(d + 88, &r.dataFork);
            ReadPlusFork(d + 168, &r.resourceFork);
        } else {
            if (dl < 102)
                return RecordVerdict::DataPastEnd;
            // In a classic file record the two halves of the Finder information lie apart, at 4
            // and 56; they are joined to match the 32 bytes of HFS+.
            std::memcpy(r.finderInfo, d + 4, 16);
            std::memcpy(r.finderInfo + 16, d + 56, 16);
            r.id = U32(d + 20);
            r.dataFork.logicalSize = U32(d + 26);
            r.resourceFork.logicalSize = U32(d + 36);
            r.createDate = U32(d + 44);
            r.modifyDate = U32(d + 48);
            r.accessDate = r.modifyDate;
            ReadClassicExtents(d + 74, &r.dataFork);
            ReadClassicExtents(d + 86, &r.resourceFork);
        }
        break;
    default:
        return RecordVerdict::BadType;
    }
    *out = std::move(r);
    return RecordVerdict::Ok;
}

bool DecodeExtentRecord(const uint8_t* rec, size_t len, bool classic, ExtentRecord* out)
{
    ExtentRecord r;
    if (!classic) {
        // The key length is fixed: 10 plus its own 2 bytes makes the 12 after which eight extents
        // of 8 bytes follow. The classic form has 7 plus 1 and three extents of 4 bytes.
        if (len < 12 + 64 || U16(rec) != 10)
            return false;
        r.forkType = rec[2];
        r.fileId = U32(rec + 4);
        r.startBlock = U32(rec + 8);
        for (int i = 0; i < 8; ++i) {
            r.extents[i].start = U32(rec + 12 + 8 * i);
            r.extents[i].count = U32(rec + 16 + 8 * i);
        }
        r.extentCount = 8;
    } else {
        if (len < 8 + 12 || rec[0] != 7)
            return false;
        r.forkType = rec[1];
        r.fileId = U32(rec + 2);
        r.startBlock = U16(rec + 6);
        for (int i = 0; i < 3; ++i) {
            r.extents[i].start = U16(rec + 8 + 4 * i);
            r.extents[i].count = U16(rec + 10 + 4 * i);
        }
        r.extentCount = 3;
    }
    *out = r;
    return true;
}

// Tells whether a raw buffer is a leaf node of the HFS+ extents tree, by checks strict enough to
// work without the tree's header. The links are written as soon as the size is plausible, even if
// the answer is false; records is filled only on success.
bool IsExtentsLeafNode(const uint8_t* node, size_t size, uint32_t totalBlocks, uint32_t* backLink,
                       uint32_t* forwardLink, std::vector<ExtentRecord>* records)
{
    constexpr size_t kRecord = 76;
    if (records)
        records->clear();
    if (size < 14 || size > 65536)
        return false;
    *forwardLink = U32(node);
    *backLink = U32(node + 4);
    if (int8_t(node[8]) != kLeafNode || node[9] != 1 || U16(node + 12) != 0)
        return false;
    const size_t n = U16(node + 10);
    // Signed: a large count must not wrap the bound.
    if (n == 0 || int64_t(n) > (int64_t(size) - 2 * int64_t(n + 1) - 14) / int64_t(kRecord))
        return false;
    const size_t table = size - 2 * n - 2;
    size_t prev = 0;
    // Runs one step past the records to include the free-space offset, which must follow the last
    // record directly and may touch the table but not enter it.
    for (size_t i = 0; i <= n; ++i) {
        const size_t off = U16(node + size - 2 * (i + 1));
        if (off % 2 != 0 || off < 14 || (i > 0 && off != prev + kRecord))
            return false;
        if (i < n && off + kRecord > table)
            return false;
        if (i == n && off > table)
            return false;
        prev = off;
    }
    std::vector<ExtentRecord> found;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* rec = node + U16(node + size - 2 * (i + 1));
        ExtentRecord r;
        if (!DecodeExtentRecord(rec, kRecord, false, &r))
            return false;
        for (int k = 0; k < 8; ++k) {
            const Extent& e = r.extents[k];
            // Written as a subtraction because start + count could overflow 32 bits. Empty extents
            // are skipped, whatever their start.
            if (e.count != 0 && (e.start >= totalBlocks || e.count > totalBlocks - e.start))
                return false;
        }
        found.push_back(r);
    }
    if (records)
        *records = std::move(found);
    return true;
}

void SortExtentsLeafList(std::vector<HfsExtentsLeafNode>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const HfsExtentsLeafNode& a, const HfsExtentsLeafNode& b) { return a.backLink < b.backLink; });
}

void OrderExtentsLeafChain(std::vector<HfsExtentsLeafNode>& list, uint64_t treeFirstSector)
{
    // Without a node at the front that has no predecessor, or without the tree's position, the
    // links cannot be followed and the list keeps its order.
    if (list.empty() || list.front().backLink != 0 || treeFirstSector == 0)
        return;
    for (HfsExtentsLeafNode& n : list)
        n.order = HfsExtentsLeafNode::kUnordered;
    std::unordered_map<uint64_t, size_t> bySector;
    // When two nodes claim the same sector, emplace keeps the one earlier in the list.
    for (size_t i = 0; i < list.size(); ++i)
        bySector.emplace(list[i].firstSector, i);
    uint32_t next = 1;
    // Ends at link 0, at a node not in the list, or at one already numbered, which breaks a loop.
    for (size_t at = 0; at < list.size() && list[at].order == HfsExtentsLeafNode::kUnordered;) {
        list[at].order = next++;
        const uint32_t link = list[at].forwardLink;
        if (link == 0)
            break;
        // A link is a node number counted from the tree's start: with the tree at sector 1000 and
        // 8 sectors per node, link 3 leads to sector 1024.
        const auto it = bySector.find(treeFirstSector + uint64_t(link) * list[at].sectorCount);
        at = it == bySector.end() ? list.size() : it->second;
    }
    // Nodes the chain did not reach are numbered after it, in the order they had.
    for (HfsExtentsLeafNode& n : list)
        if (n.order == HfsExtentsLeafNode::kUnordered)
            n.order = next++;
    std::stable_sort(list.begin(), list.end(),
                     [](const HfsExtentsLeafNode& a, const HfsExtentsLeafNode& b) { return a.order < b.order; });
}

// Shifts from the HFS epoch to the Unix epoch, so 2082844800 becomes 0. Earlier dates come out
// negative, including the 0 of an unset date, and no time zone is applied.
int64_t HfsDateToUnix(uint32_t date) { return int64_t(date) - 2082844800LL; }

} // namespace hfs
