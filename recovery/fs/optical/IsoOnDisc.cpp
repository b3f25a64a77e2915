/*
 * Turns raw disc sectors into plain structs and recognises directory and path-table sectors by
 * their content alone. Nothing is kept between calls except the text codec. Directory records
 * point into the caller's buffer, so that buffer must outlive them. A volume descriptor keeps its
 * label and root record as raw bytes, which VolumeLabel, RootExtent and RootLength decode on
 * demand. The boot data is filled in two steps: the boot record gives the catalogue's sector, then
 * the catalogue fills the rest of the same struct, from which the image size and name are worked
 * out.
 */
#include "recovery/fs/optical/IsoOnDisc.h"

#include <QTextCodec>
#include <cstring>

namespace optical {

// Numbers are put together byte by byte, so unaligned offsets (the extent at byte 2 of a record)
// and any host byte order work.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Be32(const uint8_t* p) { return uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 24; }
uint16_t Be16(const uint8_t* p) { return uint16_t(p[1] | p[0] << 8); }

QString Latin8(const uint8_t* p, size_t n)
{
    static QTextCodec* codec = QTextCodec::codecForName("windows-1252");
    if (codec)
        return codec->toUnicode(reinterpret_cast<const char*>(p), int(n));
    // Without the codec, Latin-1 gives the same text except for bytes 0x80 to 0x9F.
    return QString::fromLatin1(reinterpret_cast<const char*>(p), int(n));
}

bool ParseDirRecord(const uint8_t* buf, size_t len, IsoDirRecord* out)
{
    // 34 is the 33 fixed bytes plus one identifier byte, so the fixed fields below can be read
    // without further checks.
    if (len < 34 || buf[0] == 0)
        return false;
    const uint8_t recLen = buf[0];
    const uint8_t idLen = buf[32];
    // Both tests together keep the identifier inside buf: an identifier of 5 bytes needs a record
    // of at least 38. An identifier length of 0 still passes, so callers that need a name must
    // test for it.
    if (recLen > len || size_t(recLen) < 33u + idLen)
        return false;
    IsoDirRecord r;
    r.length = recLen;
    r.extAttrLength = buf[1];
    r.extent = Le32(buf + 2);
    if (r.extent < 16)
        r.extent = Be32(buf + 6);
    r.dataLength = Le32(buf + 10);
    if (r.dataLength == 0)
        r.dataLength = Be32(buf + 14);
    memcpy(r.dateTime, buf + 18, 7);
    r.flags = buf[25];
    r.idLength = idLen;
    r.id = buf + 33;
    // An identifier of even length is followed by a pad byte, so the system-use area starts at an
    // even offset: length 4 gives 33 + 4 + 1 = 38, and length 5 gives 38 too.
    size_t su = 33u + idLen + ((idLen & 1) ? 0 : 1);
    // A record may end before its pad byte. The test keeps the subtraction from wrapping and
    // leaves systemUse null, which RockRidgeName takes as no name.
    if (su < recLen) {
        r.systemUse = buf + su;
        r.systemUseLength = recLen - su;
    }
    *out = r;
    return true;
}

QString DecodeIdentifier(const uint8_t* id, size_t len, bool joliet)
{
    QString s;
    if (joliet) {
        s.reserve(int(len / 2));
        // An odd last byte is dropped, as it is no whole UCS-2 character.
        for (size_t i = 0; i + 1 < len; i += 2)
            s.append(QChar(char16_t(id[i] << 8 | id[i + 1])));
    } else {
        s = Latin8(id, len);
    }
    const int n = s.size();
    // "README.TXT;1" has 12 characters with the semicolon at index 10, and is cut to 10.
    if (n >= 2 && s.at(n - 2) == QLatin1Char(';')) {
        s.truncate(n - 2);
        // An identifier of just ";1" is empty by now, hence the test before looking at its last
        // character.
        if (!s.isEmpty() && s.at(s.size() - 1).unicode() < 0x20)
            s.chop(1);
    } else if (n >= 1 && s.at(n - 1).unicode() < 0x20) {
        s.chop(1);
    }
    return s;
}

QString RockRidgeName(const IsoDirRecord& rec)
{
    const uint8_t* su = rec.systemUse;
    const size_t n = rec.systemUseLength;
    if (!su || n < 4)
        return QString();
    // The first entry, then the NM entry, then PX.
    const size_t first = su[2];
    // The first entry's length byte says where the second starts. It must cover its own 4-byte
    // header and leave room for the header of the next.
    if (first < 4 || first + 4 > n)
        return QString();
    const uint8_t* nm = su + first;
    const size_t nmLen = nm[2];
    if (nm[0] != 'N' || nm[1] != 'M' || nmLen < 5 || first + nmLen > n)
        return QString();
    if (first + nmLen + 2 > n || su[first + nmLen] != 'P' || su[first + nmLen + 1] != 'X')
        return QString();
    // The name follows five bytes: signature, length, version and flags. An entry of length 9
    // holds a name of 4 characters.
    return Latin8(nm + 5, nmLen - 5);
}

bool RootRecordIsRockRidge(const uint8_t* dot, size_t len)
{
    if (len < 49 || dot[0] < 49 || dot[32] != 1)
        return false;
    // The one-byte identifier needs no pad, so the entries start at 34: 34 + 7 = 41 and 41 + 5 =
    // 46. Bytes 36 and 43 are the length bytes of the first two entries.
    return dot[36] == 7 && dot[43] == 5 && dot[46] == 'P' && dot[47] == 'X';
}

namespace {

// Character set from the third record: 2 when every even-offset byte of its
// identifier is 0, else 1.
uint8_t CharSetOfThirdRecord(const uint8_t* buf, size_t len, size_t offset)
{
    IsoDirRecord third;
    // The offset comes from record lengths on the disc and may lie past the buffer; testing it
    // first keeps len - offset from wrapping.
    if (offset >= len || !ParseDirRecord(buf + offset, len - offset, &third) || third.idLength == 0)
        return 1;
    // A single zero byte would otherwise pass the loop below and count as Joliet.
    if (third.idLength < 2)
        return 1;
    for (size_t i = 0; i < third.idLength; i += 2)
        if (third.id[i] != 0)
            return 1;
    return 2;
}

// The first two records of a directory, as pointers into the tested buffer, and the offset of the
// third, which is not checked against the buffer's length.
struct DotPair {
    const uint8_t* dot;
    const uint8_t* dotdot;
    size_t third;
};

bool DotRecords(const uint8_t* buf, size_t len, DotPair* out)
{
    // Two records of the smallest size, 34 bytes, make 68. The identifier is a single byte, 0 for
    // "." and 1 for "..".
    if (len < 68 || buf[0] < 34 || buf[32] != 1 || buf[33] != 0)
        return false;
    const size_t second = buf[0];
    if (second + 34 > len || buf[second] < 34 || buf[second + 32] != 1 || buf[second + 33] != 1)
        return false;
    out->dot = buf;
    out->dotdot = buf + second;
    out->third = second + buf[second];
    return true;
}

} // namespace

bool CheckDirectorySector(const uint8_t* buf, size_t len, uint32_t sector, uint32_t* dataLength, uint8_t* charSet)
{
    DotPair d;
    if (!DotRecords(buf, len, &d))
        return false;
    // The "." record names the directory's own first sector, so a directory's later sectors or a
    // copy lying elsewhere fail here.
    if (Le32(d.dot + 2) != sector || Be32(d.dot + 6) != sector)
        return false;
    if (Le32(d.dot + 10) != Be32(d.dot + 14) || Le32(d.dot + 10) == 0)
        return false;
    if (Le32(d.dotdot + 2) != Be32(d.dotdot + 6) || Le32(d.dotdot + 10) != Be32(d.dotdot + 14))
        return false;
    if (dataLength)
        *dataLength = Le32(d.dot + 10);
    if (charSet)
        *charSet = CharSetOfThirdRecord(buf, len, d.third);
    return true;
}

bool CheckRootDirectorySector(const uint8_t* buf, size_t len, uint32_t sector, uint8_t* charSet)
{
    DotPair d;
    if (!DotRecords(buf, len, &d))
        return false;
    const uint32_t e = Le32(d.dot + 2);
    // The root is its own parent, so "." and ".." must name the same extent.
    if (e != sector || e != Be32(d.dot + 6) || e != Le32(d.dotdot + 2) || Le32(d.dotdot + 2) != Be32(d.dotdot + 6))
        return false;
    const uint32_t dl = Le32(d.dot + 10), db = Be32(d.dot + 14), ddl = Le32(d.dotdot + 10), ddb = Be32(d.dotdot + 14);
    // Either each record's two halves agree, or the two records agree half by half. Little-endian
    // lengths of 2048 in both with big-endian ones of 0 in both pass the second way.
    if (!((dl == db && ddl == ddb) || (dl == ddl && db == ddb)) || dl == 0)
        return false;
    if (charSet)
        *charSet = CharSetOfThirdRecord(buf, len, d.third);
    return true;
}

std::vector<PathTableRecord> ParsePathTable(const uint8_t* buf, size_t len, bool bigEndian, bool joliet, size_t maxRecords)
{
    std::vector<PathTableRecord> out;
    size_t off = 0;
    while (off + 8 <= len && out.size() < maxRecords) {
        const uint8_t* r = buf + off;
        PathTableRecord rec;
        rec.idLength = r[0];
        rec.extent = bigEndian ? Be32(r + 2) : Le32(r + 2);
        rec.parent = bigEndian ? Be16(r + 6) : Le16(r + 6);
        if (rec.idLength == 0)
            break;  // also the all-zero record
        if (off + 8 + rec.idLength > len)
            break;
        if (out.empty() && !(rec.idLength == 1 && r[8] == 0))
            break;  // the first record must be the root
        if (!out.empty())
            rec.name = DecodeIdentifier(r + 8, rec.idLength, joliet);
        // No record is skipped, so record number k stands at index k - 1, and parent numbers,
        // which count from 1, can be used to look up the parent.
        out.push_back(rec);
        // Records are padded to even length: an identifier of 5 bytes takes 8 + 5 + 1 = 14, one of
        // 4 takes 12.
        off += 8 + rec.idLength + (rec.idLength & 1);
    }
    return out;
}

bool CheckPathTableSector(const uint8_t* buf, size_t len, uint32_t sector, PathTableCandidate* out)
{
    if (len < 20 || buf[0] != 1 || buf[8] != 0 || buf[9] != 0)
        return false;
    bool big;
    // The root record takes 10 bytes, so bytes 6 and 16 start the parent numbers of the first two
    // records. Both must be 1, and where the 1 lies tells the byte order. A table holding only the
    // root does not pass.
    if (buf[6] == 1 && buf[7] == 0 && buf[16] == 1 && buf[17] == 0)
        big = false;
    else if (buf[6] == 0 && buf[7] == 1 && buf[16] == 0 && buf[17] == 1)
        big = true;
    else
        return false;
    if (buf[1] != buf[11])
        return false;
    PathTableCandidate c;
    c.sector = sector;
    c.bigEndian = big ? 1 : 0;
    c.charSet = 1;
    size_t off = 0;
    while (off + 8 <= len) {
        const uint8_t* r = buf + off;
        const uint8_t n = r[0];
        const uint32_t extent = big ? Be32(r + 2) : Le32(r + 2);
        const uint16_t parent = big ? Be16(r + 6) : Le16(r + 6);
        if (n == 0 && extent == 0 && parent == 0)
            break;
        if (n == 0 || off + 8 + n > len)
            break;
        if (off == 0) {
            if (extent == 0)
                return false;
            c.rootExtent = extent;
        } else {
            bool zeroEven = n >= 2;
            for (size_t i = 0; i < n && zeroEven; i += 2)
                zeroEven = r[8 + i] == 0;
            c.charSet = zeroEven ? 2 : 1;
        }
        off += 8 + n + (n & 1);
    }
    // Only whole records inside buf are counted, so a table that goes on past the buffer gets a
    // smaller size here.
    c.size = uint32_t(off);
    if (out)
        *out = c;
    return c.rootExtent != 0;
}

bool VolumeSummary::Empty() const
{
    return pathTableSize == 0 && volumeSpaceSize == 0 && logicalBlockSize == 0 && rootRecord[0] == 0;
}

uint32_t VolumeSummary::RootExtent() const
{
    uint32_t e = Le32(rootRecord + 2);
    return e < 16 ? Be32(rootRecord + 6) : e;
}

uint32_t VolumeSummary::RootLength() const
{
    uint32_t l = Le32(rootRecord + 10);
    return l == 0 ? Be32(rootRecord + 14) : l;
}

bool ParseVolumeDescriptor(const uint8_t* s, size_t len, VolumeSummary* out)
{
    if (len < kUserSector || (s[0] != 1 && s[0] != 2) || memcmp(s + 1, "CD001", 5) != 0)
        return false;
    VolumeSummary v;
    v.type = s[0];
    v.version = s[6];
    v.systemId = Latin8(s + 8, 32).trimmed();
    // Kept raw because the encoding depends on the descriptor's type; VolumeLabel decodes it.
    v.volumeIdRaw = QByteArray(reinterpret_cast<const char*>(s + 40), 32);
    v.volumeSpaceSize = Le32(s + 80);
    v.volumeSetSize = Le16(s + 120);
    v.volumeSequence = Le16(s + 124);
    v.logicalBlockSize = Le16(s + 128);
    v.pathTableSize = Le32(s + 132);
    v.lPathTable = Le32(s + 140);
    v.lPathTableOptional = Le32(s + 144);
    v.mPathTable = Be32(s + 148);
    memcpy(v.rootRecord, s + 156, 34);
    *out = v;
    return true;
}

QString VolumeLabel(const VolumeSummary& v)
{
    const auto* p = reinterpret_cast<const uint8_t*>(v.volumeIdRaw.constData());
    const size_t n = size_t(v.volumeIdRaw.size());
    QString s;
    if (v.type == 2) {
        for (size_t i = 0; i + 1 < n; i += 2) {
            const char16_t c = char16_t(p[i] << 8 | p[i + 1]);
            if (c == 0)
                break;
            s.append(QChar(c));
        }
    } else {
        size_t end = 0;
        while (end < n && p[end] != 0)
            ++end;
        s = Latin8(p, end);
    }
    while (!s.isEmpty() && s.at(s.size() - 1) == QLatin1Char(' '))
        s.chop(1);
    return s;
}

bool ParseBootRecord(const uint8_t* s, size_t len, BootSummary* out)
{
    if (len < kUserSector || s[0] != 0 || memcmp(s + 1, "CD001", 5) != 0)
        return false;
    out->bootSystemId = QByteArray(reinterpret_cast<const char*>(s + 7), 32);
    out->catalogSector = Le32(s + 71);
    return true;
}

bool ParseBootCatalog(const uint8_t* s, size_t len, BootSummary* out)
{
    // The first 32 bytes are the validation entry, ending in 55 AA; the next 32 are the default
    // boot entry, whose fields start at byte 32.
    if (len < 64 || s[0] != 1 || s[30] != 0x55 || s[31] != 0xAA)
        return false;
    out->headerId = s[0];
    out->platformId = s[1];
    out->idString = QByteArray(reinterpret_cast<const char*>(s + 4), 24);
    out->key = uint16_t(s[30] << 8 | s[31]);
    out->bootIndicator = s[32];
    out->mediaType = s[33] & 0x0F;
    out->sectorCount = Le16(s + 38);
    out->loadRba = Le32(s + 40);
    return true;
}

int64_t BootImageSize(const BootSummary& b)
{
    switch (b.mediaType) {
    // Up to 4 virtual sectors give one disc sector of 2048 bytes; 5 give 2560.
    case 0: return b.sectorCount > 4 ? int64_t(b.sectorCount) * 512 : 2048;
    case 1: return 1228800;
    case 2: return 1474560;
    case 3: return 2949120;
    case 4: return 2048000;
    default: return 0;
    }
}

QString BootImageName(const BootSummary& b)
{
    int end = 0;
    while (end < b.idString.size() && b.idString.at(end) != 0)
        ++end;
    QString id = Latin8(reinterpret_cast<const uint8_t*>(b.idString.constData()), size_t(end));
    while (!id.isEmpty() && id.at(id.size() - 1) == QLatin1Char(' '))
        id.chop(1);
    // The ID string comes from the disc: keep it a plain name.
    for (QChar& c : id)
        if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            c = QLatin1Char('_');
    return id.isEmpty() ? QStringLiteral("BootImage.img") : id + QStringLiteral(".img");
}

namespace {
// Days from 1 January 1970 to a Gregorian date. Years are counted from March, so the leap day
// comes last. For 1 January 1970, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 +
// 135080 - 719468 = 0.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}
} // namespace

uint64_t IsoRecordFileTime(const uint8_t t[7])
{
    const unsigned month = t[1], day = t[2], hour = t[3], minute = t[4], second = t[5];
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return 0;
    const int offsetQuarters = int8_t(t[6]);
    // Whole calendar arithmetic: a time near midnight of 31 December that
    // the offset moves across the year end lands in the right year.
    int64_t secs = DaysFromCivil(1900 + t[0], month, day) * 86400 + hour * 3600 + minute * 60 + second;
    // The offset counts quarter hours east of GMT: 4 means one hour ahead, so 3600 seconds come
    // off. A value outside -12 to +13 hours is ignored and the time is taken as UTC.
    if (offsetQuarters >= -48 && offsetQuarters <= 52)
        secs -= int64_t(offsetQuarters) * 15 * 60;
    // 11644473600 is the number of seconds from 1601 to 1970.
    const int64_t ft = (secs + 11644473600LL) * 10000000LL;
    return ft > 0 ? uint64_t(ft) : 0;
}

} // namespace optical
