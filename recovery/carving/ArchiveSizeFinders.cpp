// Size finders of databases, archives and data files whose length is stored
// in their header or found by walking their own records: desktop and
// accounting databases, groupware databases, SQLite databases, RAR, 7-Zip,
// StuffIt and ARJ archives, HDF5 data, RIFX project containers and chunked
// documents.
#include "recovery/carving/DocumentFinderSupport.h"

#include <cstring>
#include <set>

using namespace carve;
using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace {
constexpr uint32_t kArchiveSizeFindersWindow1M = 1u << 20;
// Bounds the record walks below, so that a damaged chain of tiny records comes to an end.
constexpr uint32_t kMostRecords = 1u << 20;
} // namespace

// The variant picks the version text expected at byte 542 and the place and scale of the stored
// block count. Variants 0 and 1 count blocks of 1024 bytes and add two: a count of 10 gives 12,288
// bytes. Variant 2 counts blocks of 4096 and adds one: 10 gives 45,056.
uint8_t RawFileSys::FindEndOfFileMaker(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant)
{
    static const uint8_t kHead[15] = {0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01,
                                      0x00, 0x05, 0x00, 0x02, 0x00, 0x02, 0xC0};
    HitBytes hb(*this, drive, startBlock, 12288);
    const uint8_t* b = hb.At(0, 549);
    if (!b || std::memcmp(b, kHead, 15) != 0)
        return 0;
    static const char* const kVersions[3] = {"Pro 3.0", "Pro 5.0", "Pro 7.0"};
    if (variant > 2 || std::memcmp(b + 542, kVersions[variant], 7) != 0)
        return 0;
    if (variant < 2) {
        const uint8_t* w = hb.At(2054, 6);
        // The count is used only when the 16-bit field behind it is not zero; otherwise a fixed
        // length of 4096 units is taken.
        if (w && LoadBE16(w + 4) != 0)
            return AcceptLength(rec, (uint64_t(LoadBE32(w)) + 2) * 1024);
        return AcceptLength(rec, uint64_t(UnitBytes()) * 4096);
    }
    const uint8_t* w = hb.At(4104, 6);
    if (w && LoadBE16(w + 4) != 0)
        return AcceptLength(rec, (uint64_t(LoadBE32(w)) + 1) * 4096);
    return AcceptLength(rec, uint64_t(UnitBytes()) * 4096);
}

// The end is reckoned from a byte mark searched for behind byte 71: the stored value at byte 55
// plus the mark's offset plus 13. With the mark at 120 and a value of 1,000,000 the file has
// 1,000,133 bytes. The text between byte 71 and the mark is a path that supplies the name.
uint8_t RawFileSys::FindEndOfQbw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, UnitBytes());
    const uint8_t* b = hb.At(0, 72);
    if (!b || LoadLE32(b) != 0x8645 || LoadLE16(b + 4) != 6 || Stopped())
        return 0;
    static const char kMark[8] = {0x00, 0x45, char(0x86), 0x04, 0x00, 0x04, 0x00, 0x01};
    const uint64_t mark = hb.Find(71, UnitBytes(), kMark, 8);
    if (mark == kNotFound)
        return 0;
    const uint8_t* path = hb.At(71, uint32_t(mark - 71));
    if (path && mark > 72) {
        QString text = QString::fromLatin1(reinterpret_cast<const char*>(path), int(mark - 72));
        // "C:\Data\Shop.QBW" becomes "Shop". The longer suffix must go first: removing ".QB"
        // before ".QBW" would leave a "W" behind.
        text.replace(QLatin1Char('\\'), QLatin1Char('/'));
        text.remove(QStringLiteral(".QBW"), Qt::CaseInsensitive);
        text.remove(QStringLiteral(".QB"), Qt::CaseInsensitive);
        text = text.section(QLatin1Char('/'), -1);
        text.remove(QChar(0));
        SetFoundName(text);
        AppendStartBlock(startBlock);
    }
    return AcceptLength(rec, uint64_t(LoadLE32(b + 55)) + mark + 13);
}

uint8_t RawFileSys::FindEndOfNsf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    static const uint8_t kHead[8] = {0x1A, 0x00, 0x00, 0x04, 0x00, 0x00, 0x2B, 0x00};
    HitBytes hb(*this, drive, startBlock, UnitBytes());
    const uint8_t* b = hb.At(0, 91);
    if (!b || std::memcmp(b, kHead, 8) != 0)
        return 0;
    // The value at byte 87 is the length in bytes, unscaled; its four bytes are why 91 bytes are
    // requested above.
    return AcceptLength(rec, LoadLE32(b + 87));
}

namespace {
// Page size times page count; a page size of 1 stands for 65,536.
uint8_t SqliteLength(HitBytes& hb, RawFoundFileRecord* rec)
{
    const uint8_t* b = hb.At(0, 100);
    if (!b)
        return 0;
    uint32_t pageSize = LoadBE16(b + 16);
    if (pageSize == 1)
        pageSize = 65536;
    const uint32_t pages = LoadBE32(b + 28);
    // A power of two shares no bit with its predecessor, so 4096 passes and 4100 does not. A page
    // count of zero gives no length. With pages of 4096 bytes, 25 pages make 102,400 bytes.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || pages == 0)
        return 0;
    return AcceptLength(rec, uint64_t(pageSize) * pages);
}
} // namespace

uint8_t RawFileSys::FindEndOfSqlite(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 65536);
    if (!hb.Equals(0, "SQLite format 3\0", 16))
        return 0;
    return SqliteLength(hb, rec);
}

// Narrower than FindEndOfSqlite: a binary property list must also begin at byte 15958. The length
// still comes from the database header.
uint8_t RawFileSys::FindEndOfSqlitePlist(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 65536);
    if (!hb.Equals(0, "SQLite f", 8) || !hb.Equals(15958, "bplist", 6))
        return 0;
    return SqliteLength(hb, rec);
}

namespace {
// A variable-length number of the newer RAR layout (7 bits a byte).
bool ArchiveSizeFindersReadVint(HitBytes& hb, uint64_t pos, uint64_t* value, uint32_t* length)
{
    uint64_t v = 0;
    // The low seven bits come first: 0x96 0x01 gives 22 + 128 = 150 with a length of 2. Ten bytes
    // cover 64 bits, so a tenth byte that still announces another one fails.
    for (uint32_t i = 0; i < 10; ++i) {
        bool ok = false;
        const uint8_t b = hb.Byte(pos + i, &ok);
        if (!ok)
            return false;
        v |= uint64_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) {
            *value = v;
            *length = i + 1;
            return true;
        }
    }
    return false;
}

// The newer layout: blocks of CRC, header size, type, flags and optional
// extra and data sizes; the end-of-archive block (type 5) closes it.
uint64_t Rar5End(HitBytes& hb)
{
    // The first block follows the eight signature bytes.
    uint64_t p = 8;
    for (uint32_t n = 0; n < kMostRecords && !Stopped(); ++n) {
        uint64_t headerSize = 0, type = 0, flags = 0, extra = 0, data = 0;
        uint32_t l1 = 0, l2 = 0, l3 = 0, l4 = 0;
        if (!ArchiveSizeFindersReadVint(hb, p + 4, &headerSize, &l1) || headerSize == 0 || headerSize > (2u << 20))
            return 0;
        const uint64_t body = p + 4 + l1;
        if (!ArchiveSizeFindersReadVint(hb, body, &type, &l2) || !ArchiveSizeFindersReadVint(hb, body + l2, &flags, &l3))
            return 0;
        uint64_t q = body + l2 + l3;
        if (flags & 1) {
            if (!ArchiveSizeFindersReadVint(hb, q, &extra, &l4))
                return 0;
            // The header size already includes the extra area. Its length is read only to reach
            // the data size behind it; adding it to the block's end would count it twice.
            q += l4;
        }
        if (flags & 2) {
            if (!ArchiveSizeFindersReadVint(hb, q, &data, &l4))
                return 0;
        }
        if (type < 1 || type > 5)
            return 0;
        // The header size counts from the type field, hence from body. For a block at 8 with a
        // one-byte size field, a header size of 10 and 100 data bytes, body is 13 and the next
        // block starts at 123.
        const uint64_t next = body + headerSize + data;
        // A huge data size can wrap the sum, so an end that does not lie ahead is refused instead
        // of being walked again.
        if (next <= p || next < body)
            return 0;
        if (type == 5)
            return next;
        p = next;
    }
    return 0;
}

// The older layout: blocks with a 7-byte base header; the walk goes on over
// file blocks and ends with the end-of-archive block (type 7B), included.
uint64_t Rar4End(HitBytes& hb)
{
    uint64_t p = 7;
    // End of the last block whose header could be read. Unlike Rar5End, which needs the closing
    // block, this walk returns it when the chain breaks off; it is 0 if not even the first block
    // fits.
    uint64_t lastGood = 0;
    for (uint32_t n = 0; n < kMostRecords && !Stopped(); ++n) {
        const uint8_t* b = hb.At(p, 7);
        if (!b)
            break;
        const uint8_t type = b[2];
        const uint16_t flags = LoadLE16(b + 3);
        const uint16_t headerSize = LoadLE16(b + 5);
        if (type < 0x72 || type > 0x7B || headerSize < 7)
            break;
        uint64_t added = 0;
        // Bit 0x8000 says that a data size follows the base header; types 0x74 and 0x7A are read
        // as having one in any case.
        if ((flags & 0x8000) || type == 0x74 || type == 0x7A) {
            const uint8_t* a = hb.At(p + 7, 4);
            if (!a)
                break;
            added = LoadLE32(a);
            // Large files keep the upper half of their packed size at byte 32 of the block.
            if (type == 0x74 && (flags & 0x100)) {
                const uint8_t* high = hb.At(p + 32, 4);
                if (high)
                    added |= uint64_t(LoadLE32(high)) << 32;
            }
        }
        const uint64_t next = p + headerSize + added;
        if (type == 0x7B)
            return next;
        lastGood = next;
        p = next;
    }
    return lastGood;
}
} // namespace

uint8_t RawFileSys::FindEndOfRar(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kArchiveSizeFindersWindow1M);
    if (!hb.Equals(0, "Rar!", 4) || Stopped())
        return 0;
    uint64_t end = 0;
    if (hb.Equals(4, "\x1A\x07\x01\x00", 4))
        end = Rar5End(hb);
    else if (hb.Equals(4, "\x1A\x07\x00", 3))
        end = Rar4End(hb);
    // A stop can leave the older walk with a partial end, so nothing is recorded then.
    if (Stopped())
        return 0;
    return AcceptLength(rec, end);
}

// A 7-Zip archive: its 32-byte signature header names the header database
// at its end (offset from byte 32, and length) and carries the checksum of
// those fields. The archive ends with that database, which begins with a
// header or an encoded-header mark.
uint8_t RawFileSys::FindEndOfSevenZip(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, UnitBytes());
    const uint8_t* b = hb.At(0, 32);
    if (!b || std::memcmp(b, "7z\xBC\xAF\x27\x1C", 6) != 0 || Stopped())
        return 0;
    // Standard CRC-32 with the lowest bit first, over bytes 12 to 31; the stored value to compare
    // is at byte 8.
    uint32_t crc = 0xFFFFFFFFu;
    for (int i = 12; i < 32; ++i) {
        crc ^= b[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    if ((crc ^ 0xFFFFFFFFu) != LoadLE32(b + 8))
        return 0;
    const uint64_t offset = LoadLE64(b + 12), size = LoadLE64(b + 20);
    // The two limits also keep 32 + offset + size far from overflowing 64 bits.
    if (size == 0 || offset > (uint64_t(1) << 46) || size > (uint64_t(1) << 32))
        return 0;
    QByteArray mark;
    // Reading one byte at the database's start shows that the stated place exists on the drive. An
    // offset of 1000 and a size of 200 then give 1232 bytes.
    if (!ReadHitBytes(*this, drive, startBlock, 32 + offset, 1, &mark) || (mark.at(0) != 0x01 && mark.at(0) != 0x17))
        return 0;
    return AcceptLength(rec, 32 + offset + size);
}

// Two signatures are known. The long text, which fits any year from 1990 to 1999, has its
// big-endian length at byte 84; the short "SIT!" form has it at byte 6.
uint8_t RawFileSys::FindEndOfStuffIt(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, UnitBytes());
    const uint8_t* b = hb.At(0, 88);
    if (!b)
        return 0;
    if (std::memcmp(b, "StuffIt ", 8) == 0 && std::memcmp(b + 8, "(c)1", 4) == 0 && std::memcmp(b + 12, "99", 2) == 0)
        return AcceptLength(rec, LoadBE32(b + 84));
    if (std::memcmp(b, "SIT!", 4) == 0)
        return AcceptLength(rec, LoadBE32(b + 6));
    return 0;
}

uint8_t RawFileSys::FindEndOfRifx(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint32_t maxKb)
{
    HitBytes hb(*this, drive, startBlock, 4 * UnitBytes());
    const uint8_t* b = hb.At(0, 16);
    if (!b || std::memcmp(b, "RIFX", 4) != 0 || std::memcmp(b + 8, "Egg!svap", 8) != 0)
        return 0;
    const uint32_t end = LoadBE32(b + 4) + 8u;
    // The packet must begin exactly where the container ends; this confirms the stated size before
    // anything is measured from it.
    if (!hb.Equals(end, "<?xpacket begin", 15))
        return 0;
    // The XMP packet that follows the container: up to its closing
    // processing instruction, else the room the type allows.
    uint64_t length = uint64_t(uint32_t(end + uint32_t(uint64_t(maxKb) * 1024u)));
    const uint64_t close = hb.Find(end, uint64_t(end) + (4u << 20), "<?xpacket end=");
    if (close != kNotFound) {
        const uint64_t tail = hb.Find(close, close + 64, "?>");
        // The length takes in the two characters of the closing mark and the line end counted
        // behind it.
        if (tail != kNotFound)
            length = tail + 2 + hb.LineEndAt(tail + 2);
    }
    AppendStartBlock(startBlock);
    return AcceptLength(rec, length);
}

uint8_t RawFileSys::FindEndOfArj(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 4096 * UnitBytes() > (16u << 20) ? (16u << 20) : 4096 * UnitBytes());
    const uint8_t* b = hb.At(0, 20);
    if (!b || b[0] != 0x60 || b[1] != 0xEA)
        return 0;
    const uint32_t t1 = LoadLE32(b + 12), t2 = LoadLE32(b + 16);
    // Two mark bytes turn up easily by chance, so two equal, nonzero fields are required as well.
    if (t1 != t2 || t1 == 0)
        return 0;
    // Ten bytes surround each header: mark, size, checksum and the empty extended-header size. A
    // main header of 34 bytes puts the first entry at 44.
    uint64_t p = uint64_t(LoadLE16(b + 2)) + 10;
    if (Stopped())
        return AcceptLength(rec, p);
    for (uint32_t n = 0; n < kMostRecords && !Stopped(); ++n) {
        const uint8_t* h = hb.At(p, 4);
        if (!h || h[0] != 0x60 || h[1] != 0xEA)
            break;
        const uint16_t size = LoadLE16(h + 2);
        // A header size of zero is the end mark, and its four bytes belong to the archive. If the
        // chain breaks without it, p still stands behind the last entry that was read.
        if (size == 0) {
            p += 4;
            break;
        }
        const uint8_t* f = hb.At(p, 4u + size);
        if (!f || size < 20)
            break;
        // The packed size stands at byte 12 of the header body. A 40-byte header with 1000 data
        // bytes moves p on by 1050.
        p += uint64_t(size) + 10 + LoadLE32(f + 4 + 12);
    }
    return AcceptLength(rec, p);
}

uint8_t RawFileSys::FindEndOfChnkDocument(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kArchiveSizeFindersWindow1M);
    if (!hb.Equals(3, "\x00\x42\x4F\x42\x4F", 5))
        return 0;
    if (Stopped())
        return 1;
    const uint64_t limit = std::min<uint64_t>(52428800, hb.Left());
    uint64_t p = 8;
    bool hdni = false, styl = false;
    for (uint32_t n = 0; n < kMostRecords; ++n) {
        int which = -1;
        const uint64_t at = hb.FindAny(p, std::min<uint64_t>(p + 1048576, limit),
                                       {"CHNK", "DSET", "HDNI", "STYL", "ETBL"}, &which);
        // With no tag in the next megabyte, the document is taken to end with that stretch, or at
        // the 50 MB limit if that comes first.
        if (at == kNotFound) {
            if (Stopped())
                return 1;
            return AcceptLength(rec, std::min<uint64_t>(p + 1048576, limit));
        }
        if (which == 0) {
            // The chunk's length stands in the four bytes before its tag.
            const uint8_t* l = at >= 4 ? hb.At(at - 4, 4) : nullptr;
            const uint64_t len = l ? LoadBE32(l) : 0;
            uint64_t next = at - 4 + len;
            if (len >= 100)
                next -= 100;
            // The walk must move past the tag even if the length is small. A tag at 1000 with
            // length 500 continues at 1396; with length 0 the sum would be 996, so 1004 is used.
            p = std::max(next, at + 4);
            continue;
        }
        const uint8_t* l = hb.At(at + 4, 4);
        if (!l)
            return 1;
        const uint64_t len = LoadBE32(l);
        // This tag closes the document: its eight bytes of tag and length and its content are the
        // last ones counted.
        if (which == 4)
            return AcceptLength(rec, at + 8 + len);
        // Only the first HDNI and the first STYL are skipped by their length. A repeat may be
        // plain content, so the search resumes right behind its tag.
        if ((which == 2 && hdni) || (which == 3 && styl)) {
            p = at + 4;
            continue;
        }
        hdni = hdni || which == 2;
        styl = styl || which == 3;
        p = at + 8 + len;
    }
    return AcceptLength(rec, p);
}

uint8_t RawFileSys::FindEndOfHdf5(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    static const uint8_t kHead[16] = {0x89, 0x48, 0x44, 0x46, 0x0D, 0x0A, 0x1A, 0x0A,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x08, 0x00};
    const uint32_t span = 8 * UnitBytes();
    HitBytes hb(*this, drive, startBlock, span);
    const uint8_t* b = hb.At(0, 96);
    if (!b || std::memcmp(b, kHead, 16) != 0)
        return 0;
    // The superblock keeps the end-of-file address at byte 40 and the address of the root group's
    // name heap at byte 88.
    const uint64_t eof = LoadLE32(b + 40);
    const uint64_t heap = LoadLE32(b + 88);
    if (heap + 32 > span || !hb.Equals(heap, "HEAP", 4))
        return 0;
    const uint8_t* h = hb.At(heap, 32);
    if (!h)
        return 0;
    const uint64_t data = LoadLE64(h + 24);
    // The limit comes before 8 is added below, so that sum cannot wrap.
    if (data > UINT32_MAX)
        return 0;
    // The heap's names start behind eight bytes. Only data whose first name is one of these two is
    // accepted; other HDF5 files are left alone.
    if (!hb.Equals(data + 8, "cxi_version\0", 12) && !hb.Equals(data + 8, "entry_1\0", 8))
        return 0;
    return AcceptLength(rec, eof);
}
