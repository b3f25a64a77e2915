/*
 * Turns raw UDF descriptor bytes into the structs the UDF reader works with. Parsers of tagged
 * descriptors check the buffer length and the tag id before they read fields at fixed offsets, so
 * a block of the wrong kind is refused before its fields are used. Nothing is kept between calls;
 * results leave through the out structs or the return value. Partition maps, allocation
 * descriptors and names are walked by lengths taken from the disc, which are held against the
 * buffer first.
 */
#include "recovery/fs/optical/UdfOnDisc.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cstring>

namespace optical {
namespace udf {

namespace {

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
// Bytes are joined one by one, so p needs no alignment and the host's byte order does not matter;
// the casts keep the top byte out of the sign bit.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint64_t U64(const uint8_t* p) { return uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32; }

constexpr char kVirtualId[] = "*UDF Virtual Partition";
constexpr char kSparableId[] = "*UDF Sparable Partition";
constexpr char kMetadataId[] = "*UDF Metadata Partition";
constexpr char kVatTrailerId[] = "*UDF Virtual Alloc Tbl";

bool IdIs(const uint8_t* p, const char* id)
{
    return memcmp(p, id, strlen(id)) == 0;
}

} // namespace

bool ReadTag(const uint8_t* p, size_t len, Tag* out)
{
    if (!p || len < 16)
        return false;
    out->id = U16(p);
    out->crcLength = U16(p + 10);
    out->location = U32(p + 12);
    return true;
}

bool IsDescriptorAt(const uint8_t* p, size_t len, uint16_t id, uint32_t location)
{
    Tag t;
    return ReadTag(p, len, &t) && t.id == id && t.location == location;
}

bool ParseAnchor(const uint8_t* p, size_t len, Anchor* out)
{
    Tag t;
    if (len < 32 || !ReadTag(p, len, &t) || t.id != kTagAnchor)
        return false;
    out->main = {U32(p + 16), U32(p + 20)};
    out->reserve = {U32(p + 24), U32(p + 28)};
    return true;
}

bool ParsePartitionDescriptor(const uint8_t* p, size_t len, PartitionDescriptor* out)
{
    Tag t;
    if (len < 196 || !ReadTag(p, len, &t) || t.id != kTagPartition)
        return false;
    out->number = U16(p + 22);
    out->start = U32(p + 188);
    out->length = U32(p + 192);
    return true;
}

// Does no length check: the caller must have at least 10 bytes at p. The top two bits of the first
// word are the type, so 0x40000800 gives type 1 and length 2048.
LongAd ReadLongAd(const uint8_t* p)
{
    LongAd a;
    const uint32_t raw = U32(p);
    a.length = raw & 0x3FFFFFFFu;
    a.type = uint8_t(raw >> 30);
    a.block = U32(p + 4);
    a.partition = U16(p + 8);
    return a;
}

bool ParseLogicalVolume(const uint8_t* p, size_t len, LogicalVolume* out)
{
    Tag t;
    if (len < 440 || !ReadTag(p, len, &t) || t.id != kTagLogicalVolume)
        return false;
    out->identifier = DecodeFixedDString(p + 84, 128);
    out->blockSize = U32(p + 212);
    out->revisionMinor = p[240];
    out->revisionMajor = p[241];
    out->fileSet = ReadLongAd(p + 248);
    out->maps.clear();
    const uint32_t tableLength = U32(p + 264);
    const uint32_t count = std::min<uint32_t>(U32(p + 268), 64);
    // len is at least 440 here, so the subtraction cannot wrap; a table length larger than the
    // buffer is cut to what is there.
    const size_t end = 440 + std::min<size_t>(tableLength, len - 440);
    size_t off = 440;
    for (uint32_t i = 0; i < count && off + 2 <= end; ++i) {
        const uint8_t type = p[off], mapLength = p[off + 1];
        // A map shorter than 6 bytes would not hold the partition number read below, and a length
        // of 0 would keep the loop in place.
        if (mapLength < 6 || off + mapLength > end)
            break;
        PartitionMap m;
        if (type == 1) {
            m.kind = MapKind::Physical;
            m.partitionNumber = U16(p + off + 4);
        } else if (type == 2 && mapLength >= 40) {
            const uint8_t* id = p + off + 5;
            m.partitionNumber = U16(p + off + 38);
            if (IdIs(id, kVirtualId)) {
                m.kind = MapKind::Virtual;
            } else if (IdIs(id, kSparableId)) {
                m.kind = MapKind::Sparable;
            } else if (IdIs(id, kMetadataId) && mapLength >= 48) {
                m.kind = MapKind::Metadata;
                m.metadataFile = U32(p + off + 40);
                m.metadataMirror = U32(p + off + 44);
            }
        }
        // Maps of an unknown kind are kept too, so an index into maps stays the map's position in
        // the table.
        out->maps.push_back(m);
        off += mapLength;
    }
    return true;
}

QString RevisionText(uint8_t major, uint8_t minor)
{
    // The bytes are printed as hex digits: minor 0x50 gives "50", while 0x01 gets a leading zero.
    return QString::asprintf(minor < 10 ? "%x.0%x" : "%x.%x", major, minor);
}

bool ParseFileEntry(const uint8_t* p, size_t len, FileEntry* out)
{
    Tag t;
    if (!ReadTag(p, len, &t) || (t.id != kTagFileEntry && t.id != kTagExtendedFileEntry))
        return false;
    const bool ext = t.id == kTagExtendedFileEntry;
    const size_t fixed = ext ? 216 : 176;
    if (len < fixed)
        return false;
    out->extended = ext;
    out->fileType = p[27];
    out->flags = U16(p + 34);
    out->informationLength = U64(p + 56);
    memcpy(out->modified, p + (ext ? 92 : 84), 12);
    out->eaLength = U32(p + (ext ? 208 : 168));
    out->adLength = U32(p + (ext ? 212 : 172));
    out->adCut = false;
    const size_t room = len - fixed;
    if (out->eaLength > room) {
        // The extended attributes cannot take more than the sector.
        out->eaLength = uint32_t(room);
        // With 2048 bytes and a plain entry the room is 1872; a recorded 2000 is cut to that,
        // adOffset becomes 2048 and nothing is left for descriptors.
        out->adLength = 0;
        out->adCut = true;
    }
    out->adOffset = fixed + out->eaLength;
    if (out->adLength > len - out->adOffset) {
        out->adLength = uint32_t(len - out->adOffset);
        out->adCut = true;
    }
    return true;
}

size_t DescriptorSize(uint8_t form)
{
    switch (form) {
    case 0: return 8;
    case 1: return 16;
    case 2: return 20;
    default: return 0;
    }
}

std::vector<Extent> ParseAllocationDescriptors(const uint8_t* p, size_t n, uint8_t form, uint16_t partition, size_t maxCount)
{
    std::vector<Extent> out;
    const size_t size = DescriptorSize(form);
    if (!size || !p)
        return out;
    for (size_t off = 0; off + size <= n && out.size() < maxCount; off += size) {
        Extent e;
        const uint32_t raw = U32(p + off);
        e.length = raw & 0x3FFFFFFFu;
        e.type = uint8_t(raw >> 30);
        if (e.length == 0)
            break;
        switch (form) {
        case 0:
            e.block = U32(p + off + 4);
            e.partition = partition;
            break;
        case 1:
            e.block = U32(p + off + 4);
            e.partition = U16(p + off + 8);
            break;
        // Only form 2 gets here, as DescriptorSize has turned other forms away; its block number
        // lies behind three 32-bit words.
        default:
            e.block = U32(p + off + 12);
            e.partition = U16(p + off + 16);
            break;
        }
        out.push_back(e);
    }
    return out;
}

bool ParseFileIdentifier(const uint8_t* p, size_t len, FileIdentifier* out)
{
    Tag t;
    if (len < 38 || !ReadTag(p, len, &t) || t.id != kTagFileIdentifier)
        return false;
    const uint8_t nameLength = p[19];
    const uint16_t iuLength = U16(p + 36);
    const size_t raw = 38 + size_t(iuLength) + nameLength;
    // A 5-byte name without an implementation-use area gives 38 + 5 = 43 bytes, padded to 44.
    const size_t padded = (raw + 3) & ~size_t(3);
    if (raw > len)
        return false;
    out->characteristics = p[18];
    out->icb = ReadLongAd(p + 20);
    out->name = nameLength ? DecodeDString(p + 38 + iuLength, nameLength) : QString();
    // Padding missing at the end of the buffer is tolerated. The size is at least 38, so a caller
    // that steps by it moves on.
    out->size = std::min(padded, len);
    return true;
}

QString DecodeDString(const uint8_t* p, size_t n)
{
    if (!p || n < 1)
        return QString();
    QString s;
    if (p[0] == 8) {
        for (size_t i = 1; i < n && p[i]; ++i)
            s.append(QChar(char16_t(p[i])));
    } else if (p[0] == 16) {
        for (size_t i = 1; i + 1 < n; i += 2) {
            const char16_t c = char16_t(p[i] << 8 | p[i + 1]);
            if (c == 0)
                break;
            s.append(QChar(c));
        }
    }
    return s;
}

QString DecodeFixedDString(const uint8_t* p, size_t n)
{
    if (!p || n < 2)
        return QString();
    size_t used = p[n - 1];
    if (used == 0)
        return QString();
    // The used count includes the compression byte but not the length byte itself: in a 128-byte
    // field, 200 is cut to 127.
    if (used > n - 1)
        used = n - 1;
    return DecodeDString(p, used);
}

bool TimestampToUtc(const uint8_t stamp[12], int64_t* secondsUtc)
{
    const uint16_t typeZone = U16(stamp);
    const int year = U16(stamp + 2);
    const QDate d(year, stamp[4], stamp[5]);
    const QTime t(stamp[6], stamp[7], stamp[8]);
    if (year == 0 || !d.isValid() || !t.isValid())
        return false;
    // The low 12 bits are a signed count of minutes: 0x03C is +60 and takes 3600 seconds off,
    // 0xF88 is -120 and adds 7200.
    int zone = typeZone & 0x0FFF;
    if (zone & 0x800)
        zone -= 0x1000;
    int64_t secs = QDateTime(d, t, Qt::UTC).toSecsSinceEpoch();
    // -2047: no zone recorded; the time is taken as it stands.
    if (zone != -2047 && zone >= -1440 && zone <= 1440)
        secs -= int64_t(zone) * 60;
    *secondsUtc = secs;
    return true;
}

bool StartsWithVatHeader(const uint8_t* p, size_t len)
{
    // Both operands widen to int, so a second value larger than the first gives a negative
    // difference, not a wrapped one. A header length of 184 with 32 in the second field fits.
    return len >= 4 && U16(p) >= 152 && U16(p) - U16(p + 2) == 152;
}

bool ParseVatWithHeader(const uint8_t* p, size_t len, std::vector<uint32_t>* entries)
{
    if (!StartsWithVatHeader(p, len))
        return false;
    const size_t header = U16(p);
    if (header > len)
        return false;
    // Cleared only once the header is accepted, so a refused buffer leaves entries as they were.
    entries->clear();
    const size_t count = (len - header) / 4;
    entries->reserve(count);
    for (size_t i = 0; i < count; ++i)
        entries->push_back(U32(p + header + i * 4));
    return true;
}

bool ParseVatWithTrailer(const uint8_t* p, size_t len, std::vector<uint32_t>* entries)
{
    if (len < 36)
        return false;
    // The name starts at the trailer's second byte. A 2084-byte table has 2048 bytes of entries
    // before the trailer, that is 512 entries.
    const uint8_t* trailer = p + len - 36;
    if (!IdIs(trailer + 1, kVatTrailerId))
        return false;
    entries->clear();
    const size_t count = (len - 36) / 4;
    entries->reserve(count);
    for (size_t i = 0; i < count; ++i)
        entries->push_back(U32(p + i * 4));
    return true;
}

} // namespace udf
} // namespace optical
