/*
 * Turns raw APFS blocks into plain structs by reading little-endian fields at fixed offsets,
 * keeping no state between calls. A tree node is decoded first into entries, which are offsets
 * into that same buffer; the object-map and child-pointer decoders then read through those
 * offsets, while the file-system record decoders take a key and a value as pointers with lengths
 * and share one key decoder. Checksums are a separate step: no parser here verifies one, so a
 * caller that cares must ask for it. The last part unpacks compressed file contents, either from
 * the compression attribute or chunk by chunk from a resource fork.
 */
#include "recovery/fs/apfs/ApfsOnDisk.h"
#include "recovery/fs/apfs/Lzvn.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace apfs {

namespace {

// Clearing the lowest set bit leaves zero only for a power of two: 4096 & 4095 is 0, but 6144 &
// 6143 is 4096. Zero would pass that test too, so it is excluded first.
bool PowerOfTwo(uint32_t v) { return v && !(v & (v - 1)); }

QString Utf8Name(const uint8_t* p, size_t len)
{
    // Names are stored with their terminating zero; take what comes before it.
    size_t n = 0;
    // A name that fills its field without a terminating zero is taken whole, and the read never
    // passes len.
    while (n < len && p[n])
        ++n;
    return QString::fromUtf8(reinterpret_cast<const char*>(p), int(n));
}

// zlib into out, at most maxOut bytes; true when the stream ended well or
// the limit was reached.
bool Inflate(const uint8_t* p, size_t len, size_t maxOut, QByteArray* out)
{
    out->clear();
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(p);
    // avail_in is 32 bits wide, so longer input is cut to 2 GiB less one byte rather than wrapped.
    z.avail_in = uInt(std::min<size_t>(len, 0x7FFFFFFF));
    std::vector<uint8_t> buf(65536);
    int rc = Z_OK;
    while (rc == Z_OK && size_t(out->size()) < maxOut) {
        z.next_out = buf.data();
        z.avail_out = uInt(buf.size());
        rc = inflate(&z, Z_NO_FLUSH);
        const size_t got = buf.size() - z.avail_out;
        // The last round may produce more than is still wanted. With maxOut 100000, the first
        // 65536 bytes go in whole and the second round adds at most 34464.
        const size_t room = maxOut - size_t(out->size());
        out->append(reinterpret_cast<const char*>(buf.data()), int(std::min(got, room)));
        if (rc == Z_BUF_ERROR && z.avail_in == 0)
            break;
        // A round that reports success but yields nothing would repeat for ever, so it ends the
        // loop.
        if (got == 0 && rc == Z_OK)
            break;
    }
    inflateEnd(&z);
    // Reaching the limit counts as success even when the stream goes on, and a stream that ends
    // early succeeds with fewer bytes. Callers that need an exact size have to compare it
    // themselves.
    return rc == Z_STREAM_END || size_t(out->size()) >= maxOut;
}

} // namespace

bool ParseObjectHeader(const uint8_t* p, size_t len, ObjectHeader* out)
{
    if (len < 32)
        return false;
    out->checksum = Le64(p);
    out->oid = Le64(p + 8);
    out->xid = Le64(p + 16);
    out->type = Le32(p + 24);
    out->subtype = Le32(p + 28);
    return true;
}

// Two running sums modulo 2^32 - 1 are taken over the 32-bit words after the stored checksum, then
// turned into check words that bring both sums back to zero. For a single word of 5, s1 and s2 are
// both 5, c1 is 0xFFFFFFF5 and c2 is 5, giving 0x00000005FFFFFFF5. Trailing bytes that do not fill
// a word are ignored.
uint64_t ObjectChecksum(const uint8_t* p, size_t len)
{
    const uint64_t mod = 0xFFFFFFFFull;
    uint64_t s1 = 0, s2 = 0;
    for (size_t i = 8; i + 4 <= len; i += 4) {
        s1 = (s1 + Le32(p + i)) % mod;
        s2 = (s2 + s1) % mod;
    }
    const uint64_t c1 = mod - ((s1 + s2) % mod);
    const uint64_t c2 = mod - ((s1 + c1) % mod);
    return (c2 << 32) | c1;
}

bool ChecksumValid(const uint8_t* p, size_t len)
{
    // len has to be the size of the whole object, because the sum depends on every word. The
    // length test comes first so that the stored checksum is never read from a shorter buffer.
    return len >= 32 && ObjectChecksum(p, len) == Le64(p);
}

bool ContainerSuperblock::IsFusion() const
{
    for (uint8_t b : fusionUuid)
        if (b)
            return true;
    return false;
}

bool ParseContainerSuperblock(const uint8_t* p, size_t len, ContainerSuperblock* out)
{
    // 1296 is the end of the last field read, the 16 bytes at 1280. This one test therefore covers
    // all the fixed offsets below.
    if (len < 1296 || std::memcmp(p + 32, "NXSB", 4) != 0)
        return false;
    ContainerSuperblock s;
    ParseObjectHeader(p, len, &s.hdr);
    s.blockSize = Le32(p + 36);
    if (!PowerOfTwo(s.blockSize) || s.blockSize < kMinBlockSize || s.blockSize > kMaxBlockSize)
        return false;
    s.blockCount = Le64(p + 40);
    // The top bit says how the descriptor area is laid out and the other 31 bits give its length,
    // so 0x80000008 means a tree and 8 blocks.
    const uint32_t desc = Le32(p + 104);
    s.descIsTree = desc & 0x80000000u;
    s.descBlocks = desc & 0x7FFFFFFFu;
    s.descBase = Le64(p + 112);
    s.spacemanOid = Le64(p + 152);
    s.omapOid = Le64(p + 160);
    // The cap also bounds the loop below: 100 slots of 8 bytes from offset 184 end at 984, inside
    // the length already checked.
    s.maxFileSystems = std::min<uint32_t>(Le32(p + 180), 100);
    for (uint32_t i = 0; i < s.maxFileSystems; ++i) {
        const uint64_t oid = Le64(p + 184 + 8 * i);
        // Empty slots are dropped, so a position in volumeOids is not the slot number in the
        // table: slots 1026, 0, 1028 give two entries.
        if (oid)
            s.volumeOids.push_back(oid);
    }
    std::memcpy(s.fusionUuid, p + 1280, 16);
    *out = std::move(s);
    return true;
}

uint16_t NormaliseRole(uint16_t role)
{
    // Values up to 32 are single bits; from 64 on, the accepted roles are multiples of 64 up to
    // 704. A mixture such as 65 matches no case and becomes 0.
    switch (role) {
    case 0: case 1: case 2: case 4: case 8: case 16: case 32:
    case 64: case 128: case 192: case 256: case 320: case 384: case 448: case 512: case 576: case 640: case 704:
        return role;
    default:
        return 0;
    }
}

QString RoleName(uint16_t role)
{
    // Roles 448, 576 and 704 pass NormaliseRole but have no text here, so an empty name does not
    // prove that the role is 0.
    switch (role) {
    case 1: return QStringLiteral("System");
    case 2: return QStringLiteral("User");
    case 4: return QStringLiteral("Recovery");
    case 8: return QStringLiteral("VM");
    case 16: return QStringLiteral("Preboot");
    case 32: return QStringLiteral("Installer");
    case 64: return QStringLiteral("Data");
    case 128: return QStringLiteral("Baseband");
    case 192: return QStringLiteral("Update");
    case 256: return QStringLiteral("xART");
    case 320: return QStringLiteral("Hardware");
    case 384: return QStringLiteral("Backup");
    case 512: return QStringLiteral("Enterprise");
    case 640: return QStringLiteral("Prelogin");
    default: return QString();
    }
}

bool ParseVolumeSuperblock(const uint8_t* p, size_t len, VolumeSuperblock* out)
{
    // The last field read, the group UUID at 1008, ends exactly at 1024, so no later read needs
    // its own length check.
    if (len < 1024 || std::memcmp(p + 32, "APSB", 4) != 0)
        return false;
    VolumeSuperblock v;
    ParseObjectHeader(p, len, &v.hdr);
    v.index = Le32(p + 36);
    v.incompatFeatures = Le64(p + 56);
    v.reserveBlocks = Le64(p + 72);
    v.quotaBlocks = Le64(p + 80);
    v.allocatedBlocks = Le64(p + 88);
    v.omapOid = Le64(p + 128);
    v.rootTreeOid = Le64(p + 136);
    v.extentRefTreeOid = Le64(p + 144);
    v.snapMetaTreeOid = Le64(p + 152);
    v.nextObjectId = Le64(p + 176);
    v.fileCount = Le64(p + 184);
    v.folderCount = Le64(p + 192);
    v.symlinkCount = Le64(p + 200);
    v.snapshotCount = Le64(p + 216);
    v.totalAllocated = Le64(p + 224);
    std::memcpy(v.uuid, p + 240, 16);
    v.flags = Le64(p + 264);
    v.name = Utf8Name(p + 704, 256);
    v.role = NormaliseRole(Le16(p + 964));
    std::memcpy(v.groupUuid, p + 1008, 16);
    *out = std::move(v);
    return true;
}

// Finds the table of contents, the key area that grows forward behind it and the value area that
// is measured backward from the end, then turns each table entry into absolute offsets. Bad
// entries are counted and skipped instead of failing the node, so a damaged node still yields its
// readable records.
bool ParseBtreeNode(const uint8_t* p, size_t nodeSize, BtreeNode* out)
{
    if (nodeSize < 4096 || nodeSize > kMaxBlockSize)
        return false;
    BtreeNode n;
    ParseObjectHeader(p, nodeSize, &n.hdr);
    const uint16_t kind = n.hdr.Kind();
    if (kind != kTypeBtreeRoot && kind != kTypeBtreeNode)
        return false;
    n.flags = Le16(p + 32);
    n.level = Le16(p + 34);
    n.keyCount = Le32(p + 36);
    // Level 0 and the leaf flag must agree, since the flag later decides whether values are
    // records or child pointers. The depth limit rejects implausible headers.
    if (n.level > 16 || (n.level == 0) != n.IsLeaf())
        return false;
    // Table offsets count from the end of the 56-byte node header.
    const uint32_t tocOff = 56u + Le16(p + 40);
    const uint32_t tocLen = Le16(p + 42);
    const uint32_t keyStart = tocOff + tocLen;
    // A root node keeps 40 bytes of tree information at its very end, so its values are measured
    // back from there: in a 4096-byte root from 4056, in other nodes from 4096.
    const uint32_t valueEnd = uint32_t(nodeSize) - (n.IsRoot() ? 40u : 0u);
    if (keyStart > valueEnd)
        return false;
    const uint32_t entrySize = n.FixedSize() ? 4 : 8;
    const uint32_t fitting = tocLen / entrySize;
    // The key count is not trusted beyond the table's length. With 448 bytes of 8-byte entries
    // only 56 fit, so a count of 100 puts 44 into entriesOutside.
    if (n.keyCount > fitting)
        n.entriesOutside += n.keyCount - fitting;
    const uint32_t count = std::min(n.keyCount, fitting);
    n.entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* t = p + tocOff + i * entrySize;
        NodeEntry e;
        uint32_t kOff, vOff;
        if (n.FixedSize()) {
            kOff = Le16(t);
            vOff = Le16(t + 2);
            // Fixed-size tables hold offsets only, so the lengths are the object map's: 16-byte
            // keys, with 16-byte values in leaves and 8-byte child pointers above.
            e.keyLength = 16;
            e.valueLength = n.IsLeaf() ? 16 : 8;
        } else {
            kOff = Le16(t);
            e.keyLength = Le16(t + 2);
            vOff = Le16(t + 4);
            e.valueLength = Le16(t + 6);
        }
        e.keyOffset = keyStart + kOff;
        // 0xFFFF marks a record without a value.
        if (vOff == 0xFFFF) {
            e.valueOffset = 0;
            e.valueLength = 0;
        } else if (vOff > valueEnd) {
            ++n.entriesOutside;
            continue;
        } else {
            // In a 4096-byte root, a value offset of 16 gives 4056 - 16 = 4040. The test above
            // keeps this subtraction from wrapping below zero.
            e.valueOffset = valueEnd - vOff;
        }
        // Later decoders read through these offsets without knowing the node's size, so an entry
        // must lie wholly before valueEnd to be kept.
        if (uint64_t(e.keyOffset) + e.keyLength > valueEnd || uint64_t(e.valueOffset) + e.valueLength > valueEnd) {
            ++n.entriesOutside;
            continue;
        }
        n.entries.push_back(e);
    }
    *out = std::move(n);
    return true;
}

bool ParseOmapRecord(const uint8_t* node, const NodeEntry& e, OmapRecord* out)
{
    // Only the lengths are tested here. The entry must come from ParseBtreeNode on this same
    // buffer, which has already placed it inside the node; an entry without a value has length 0
    // and fails.
    if (e.keyLength < 16 || e.valueLength < 16)
        return false;
    out->oid = Le64(node + e.keyOffset);
    out->xid = Le64(node + e.keyOffset + 8);
    out->flags = Le32(node + e.valueOffset);
    out->paddr = Le64(node + e.valueOffset + 8);
    return true;
}

bool ParseChildPointer(const uint8_t* node, const NodeEntry& e, uint64_t* out)
{
    if (e.valueLength < 8)
        return false;
    *out = Le64(node + e.valueOffset);
    return true;
}

bool ParseRecordKey(const uint8_t* key, size_t keyLen, RecordKind* kind, uint64_t* oid)
{
    if (keyLen < 8)
        return false;
    // The word 0x3000000000000002 splits into kind 3, an inode, and object id 2. Kinds outside the
    // enum are passed on as they are, so callers compare with the kind they expect.
    const uint64_t w = Le64(key);
    *kind = RecordKind(uint8_t(w >> 60));
    *oid = w & kOidMask;
    return true;
}

bool ParseInode(const uint8_t* key, size_t keyLen, const uint8_t* val, size_t valLen, InodeRecord* out)
{
    RecordKind kind;
    uint64_t oid;
    // The fixed part of an inode value ends at 92, after the 8-byte size at 84. Extended fields
    // are optional and are looked at separately.
    if (!ParseRecordKey(key, keyLen, &kind, &oid) || kind != RecordKind::Inode || valLen < 92)
        return false;
    InodeRecord r;
    r.oid = oid;
    r.parentId = Le64(val);
    r.privateId = Le64(val + 8);
    r.creationTime = Le64(val + 16);
    r.modificationTime = Le64(val + 24);
    r.internalFlags = Le64(val + 48);
    r.childCount = int32_t(Le32(val + 56));
    r.bsdFlags = Le32(val + 68);
    r.mode = Le16(val + 80);
    r.uncompressedSize = Le64(val + 84);
    // Extended fields: a table of (type, flags, size) and the data, each
    // field's data padded to 8 bytes.
    if (valLen >= 96) {
        const uint32_t n = Le16(val + 92);
        const size_t tableEnd = 96 + size_t(n) * 4;
        if (tableEnd <= valLen) {
            size_t data = tableEnd; // the data follows the table
            for (uint32_t i = 0; i < n; ++i) {
                const uint8_t type = val[96 + 4 * i];
                const uint16_t size = Le16(val + 96 + 4 * i + 2);
                // A field that runs past the value ends the walk, but the inode is still returned
                // with what was found before it.
                if (data + size > valLen)
                    break;
                if (type == 4)
                    r.name = Utf8Name(val + data, std::min<size_t>(size, kMaxNameBytes));
                else if (type == 8 && size >= 16) {
                    r.hasDataStream = true;
                    r.dataSize = Le64(val + data);
                    r.dataAllocated = Le64(val + data + 8);
                }
                // Sizes are rounded up to the next multiple of 8: a 13-byte name takes 16 bytes.
                // Unknown types have to be stepped over as well, or the following fields would be
                // read from the wrong place.
                data += (size_t(size) + 7) & ~size_t(7);
            }
        }
    }
    *out = std::move(r);
    return true;
}

bool ParseDirRecord(const uint8_t* key, size_t keyLen, const uint8_t* val, size_t valLen, DirRecord* out)
{
    RecordKind kind;
    uint64_t oid;
    if (!ParseRecordKey(key, keyLen, &kind, &oid) || kind != RecordKind::DirRecord || valLen < 18 || keyLen < 11)
        return false;
    size_t nameOff, nameLen;
    // Hashed keys (length in the low 10 bits of a 32-bit word) are the
    // usual form; keys with a plain 16-bit length come from older volumes.
    const uint32_t hashedLen = Le32(key + 8) & 0x3FF;
    const uint32_t plainLen = Le16(key + 8);
    // The form is recognised by its length adding up exactly. A 4-byte stored name gives a 16-byte
    // hashed key (12 + 4) or a 14-byte plain one (10 + 4); a key that fits neither is refused.
    if (keyLen >= 12 && 12 + size_t(hashedLen) == keyLen) {
        nameOff = 12;
        nameLen = hashedLen;
    } else if (10 + size_t(plainLen) == keyLen) {
        nameOff = 10;
        nameLen = plainLen;
    } else {
        return false;
    }
    if (nameLen == 0 || nameLen > kMaxNameBytes)
        return false;
    out->parentId = oid;
    out->fileId = Le64(val);
    out->type = Le16(val + 16) & 0x000F;
    out->name = Utf8Name(key + nameOff, nameLen);
    // A name that starts with a zero byte decodes to nothing and is refused. The output has been
    // written by then, so it means something only when the result is true.
    return !out->name.isEmpty();
}

bool ParseXattr(const uint8_t* key, size_t keyLen, const uint8_t* val, size_t valLen, XattrRecord* out)
{
    RecordKind kind;
    uint64_t oid;
    if (!ParseRecordKey(key, keyLen, &kind, &oid) || kind != RecordKind::Xattr || keyLen < 10 || valLen < 4)
        return false;
    const size_t nameLen = Le16(key + 8);
    // Unlike in directory keys, the name may be shorter than the space left in the key; only
    // running past its end is refused.
    if (10 + nameLen > keyLen || nameLen > kMaxNameBytes)
        return false;
    XattrRecord r;
    r.oid = oid;
    r.name = Utf8Name(key + 10, nameLen);
    const uint16_t flags = Le16(val);
    const size_t dataLen = Le16(val + 2);
    if (4 + dataLen > valLen)
        return false;
    // The embedded flag is tested first and wins if both are set. Otherwise the data is a
    // reference whose first two words are the stream's id and size, which is why it needs 16
    // bytes.
    if (flags & 2) {
        r.embedded = true;
        r.data = QByteArray(reinterpret_cast<const char*>(val + 4), int(dataLen));
    } else if (flags & 1) {
        if (dataLen < 16)
            return false;
        r.streamId = Le64(val + 4);
        r.streamSize = Le64(val + 12);
    } else {
        return false;
    }
    *out = std::move(r);
    return true;
}

bool ParseFileExtent(const uint8_t* key, size_t keyLen, const uint8_t* val, size_t valLen, FileExtentRecord* out)
{
    RecordKind kind;
    uint64_t oid;
    if (!ParseRecordKey(key, keyLen, &kind, &oid) || kind != RecordKind::FileExtent || keyLen < 16 || valLen < 16)
        return false;
    out->streamId = oid;
    out->logical = Le64(key + 8);
    // The top 8 bits of the word are flags and the low 56 are the length in bytes, whereas the
    // physical address beside it is a block number.
    out->length = Le64(val) & 0x00FFFFFFFFFFFFFFull;
    out->physical = Le64(val + 8);
    out->cryptoId = valLen >= 24 ? Le64(val + 16) : 0;
    return true;
}

bool ParseCompressionHeader(const QByteArray& attribute, CompressionHeader* out)
{
    if (attribute.size() < 16)
        return false;
    const auto* p = reinterpret_cast<const uint8_t*>(attribute.constData());
    if (std::memcmp(p, "fpmc", 4) != 0)
        return false;
    out->type = Le32(p + 4);
    out->size = Le64(p + 8);
    return true;
}

bool DecodeInlineCompressed(const QByteArray& attribute, QByteArray* out)
{
    CompressionHeader h;
    if (!ParseCompressionHeader(attribute, &h))
        return false;
    const auto* p = reinterpret_cast<const uint8_t*>(attribute.constData()) + 16;
    const size_t len = size_t(attribute.size()) - 16;
    // The claimed size is capped at 1 GiB, which bounds the output and keeps the int conversions
    // below in range.
    const size_t want = size_t(std::min<uint64_t>(h.size, 1u << 30));
    switch (h.type) {
    case 1:
    case 9: // stored
        *out = QByteArray(reinterpret_cast<const char*>(p), int(std::min(len, want)));
        return size_t(out->size()) == want;
    case 3: // zlib, or stored after a 0x?F byte
        // A zlib stream has 8 in the low four bits of its first byte, as in 0x78, so 0xF there
        // cannot begin one and is free to mark stored data.
        if (len > 0 && (p[0] & 0x0F) == 0x0F) {
            *out = QByteArray(reinterpret_cast<const char*>(p + 1), int(std::min(len - 1, want)));
            return size_t(out->size()) == want;
        }
        // Inflate also succeeds on a stream that ends early, so the size is compared to refuse
        // short output.
        return Inflate(p, len, want, out) && size_t(out->size()) == want;
    case 7: // LZVN, or stored after a 0x06 byte
        return DecodeLzvnBlock(p, len, want, out);
    case 11: // LZFSE
        return DecodeLzfseBlock(p, len, want, out);
    default:
        return false;
    }
}

bool ParseResourceForkTable(const uint8_t* fork, size_t forkLen, std::vector<std::pair<uint32_t, uint32_t>>* chunks)
{
    chunks->clear();
    if (forkLen < 16)
        return false;
    // The fork's own header is big-endian, unlike the chunk table inside it.
    const uint32_t dataOff = uint32_t(fork[0]) << 24 | uint32_t(fork[1]) << 16 | uint32_t(fork[2]) << 8 | fork[3];
    if (uint64_t(dataOff) + 8 > forkLen)
        return false;
    // Four bytes of length precede the table, and chunk offsets count from the chunk count, not
    // from the fork's start. With dataOff 256 the count is at 260 and the entries begin at 264; a
    // first chunk at offset 12 lies at 272.
    const uint64_t tableBase = uint64_t(dataOff) + 4;
    const uint32_t count = Le32(fork + tableBase);
    if (tableBase + 4 + uint64_t(count) * 8 > forkLen)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t off = Le32(fork + tableBase + 4 + 8 * i);
        const uint32_t len = Le32(fork + tableBase + 8 + 8 * i);
        // One chunk outside the fork fails the whole table, though chunks listed before it stay in
        // the vector. The sum is 64 bits wide, so large offsets cannot wrap past the test.
        if (tableBase + off + len > forkLen)
            return false;
        chunks->push_back({uint32_t(tableBase + off), len});
    }
    return true;
}

bool DecodeResourceChunk(const uint8_t* p, size_t len, size_t maxOut, QByteArray* out)
{
    if (len == 0)
        return false;
    if (p[0] == 0xFF) {
        *out = QByteArray(reinterpret_cast<const char*>(p + 1), int(std::min(len - 1, maxOut)));
        // Success does not promise maxOut bytes: a short stored chunk, or a zlib stream that ends
        // early, is returned as it is.
        return true;
    }
    return Inflate(p, len, maxOut, out);
}

} // namespace apfs
