#include "recovery/carving/ExifReader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace exif {

namespace {

// The TIFF header lies 6 bytes after the start of the "Exif" mark; offsets
// inside the block count from it.
constexpr uint64_t kTiffStart = 6;
// Numeric values kept of one entry: the fields read at most the fourth.
constexpr uint64_t kKeptValues = 4;

uint16_t Be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t Be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }
uint64_t Be64(const uint8_t* p) { return (uint64_t(Be32(p)) << 32) | Be32(p + 4); }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

struct Order {
    bool intel = true;
    uint16_t U16(const uint8_t* p) const { return intel ? Le16(p) : Be16(p); }
    uint32_t U32(const uint8_t* p) const { return intel ? Le32(p) : Be32(p); }
};

struct Rational {
    uint32_t num = 0;
    uint32_t den = 0;
};

// One parsed directory entry. An entry whose format is unknown or whose
// value does not lie inside the block has tag 0xFF and matches nothing.
struct ExifEntry {
    uint16_t tag = 0xFF;
    uint16_t format = 0xFF;
    uint32_t data = 0;
    uint32_t count = 0;
    QByteArray text;                  // ASCII
    std::vector<uint32_t> numbers;    // BYTE, SHORT, LONG (first values)
    std::vector<Rational> rationals;  // RATIONAL (first values)
};

uint64_t TypeSize(uint16_t format)
{
    switch (format) {
    case 1: case 2: case 7: return 1;
    case 3: return 2;
    case 4: case 9: return 4;
    case 5: case 10: return 8;
    default: return 0;
    }
}

Rational ReadRational(const uint8_t* p, const Order& o) { return {o.U32(p), o.U32(p + 4)}; }

double RationalValue(const Rational& r, bool isSigned)
{
    const double den = isSigned ? double(int32_t(r.den)) : double(r.den);
    const double num = isSigned ? double(int32_t(r.num)) : double(r.num);
    if (std::abs(den) < 1e-20)
        return 0.0;
    return num / den;
}

ExifEntry ParseIfdEntry(const uint8_t* block, uint64_t entryOffset, uint64_t length, const Order& o)
{
    ExifEntry e;
    if (entryOffset + 12 > length)
        return e;
    const uint8_t* p = block + entryOffset;
    const uint16_t tag = o.U16(p);
    const uint16_t format = o.U16(p + 2);
    const uint32_t count = o.U32(p + 4);
    const uint32_t data = o.U32(p + 8);
    const uint64_t unit = TypeSize(format);
    if (unit == 0)
        return e;
    const uint64_t size = uint64_t(count) * unit;
    const uint8_t* value = p + 8;
    if (size > 4) {
        const uint64_t at = kTiffStart + uint64_t(data);
        if (at > length || size > length - at)
            return e;
        value = block + at;
    }
    e.tag = tag;
    e.format = format;
    e.data = data;
    e.count = count;
    const uint64_t kept = std::min<uint64_t>(count, kKeptValues);
    switch (format) {
    case 1:
        for (uint64_t i = 0; i < kept; ++i)
            e.numbers.push_back(value[i]);
        break;
    case 2: {
        // The text ends at its first NUL (writers pad fields with several).
        const void* nul = std::memchr(value, 0, size_t(count));
        const uint64_t n = nul ? uint64_t(static_cast<const uint8_t*>(nul) - value) : uint64_t(count);
        e.text = QByteArray(reinterpret_cast<const char*>(value), int(std::min<uint64_t>(n, INT32_MAX)));
        break;
    }
    case 3:
        for (uint64_t i = 0; i < kept; ++i)
            e.numbers.push_back(o.U16(value + 2 * i));
        break;
    case 4:
        for (uint64_t i = 0; i < kept; ++i)
            e.numbers.push_back(o.U32(value + 4 * i));
        break;
    case 5:
    case 10:
        for (uint64_t i = 0; i < kept; ++i)
            e.rationals.push_back(ReadRational(value + 8 * i, o));
        break;
    default: // UNDEFINED, SLONG: no value kept
        break;
    }
    return e;
}

bool FirstShort(const ExifEntry& e, uint16_t* out)
{
    if (e.format != 3 || e.numbers.empty())
        return false;
    *out = uint16_t(e.numbers.front());
    return true;
}

bool FirstRational(const ExifEntry& e, double* out)
{
    if (e.format != 5 || e.rationals.empty())
        return false;
    *out = RationalValue(e.rationals.front(), false);
    return true;
}

// The values that the standard stores signed (shutter speed and exposure
// bias as APEX values): SRATIONAL, or RATIONAL from writers that use it.
bool FirstSignedRational(const ExifEntry& e, double* out)
{
    if ((e.format != 5 && e.format != 10) || e.rationals.empty())
        return false;
    *out = RationalValue(e.rationals.front(), e.format == 10);
    return true;
}

void TakeText(const ExifEntry& e, QByteArray* out)
{
    if (e.format == 2)
        *out = e.text;
}

// The GPS rational at TIFF start + offset + index x 8; false when it does
// not lie inside the block.
bool GpsRational(const uint8_t* block, uint64_t length, uint32_t offset, uint32_t index, uint16_t format,
                 const Order& o, double* out)
{
    const uint64_t at = kTiffStart + uint64_t(offset) + 8ull * index;
    if (at + 8 > length)
        return false;
    *out = RationalValue(ReadRational(block + at, o), format == 10);
    return true;
}

// ISO base media file: the boxes of one level.
struct ExifReaderBox {
    uint32_t type = 0;
    uint64_t body = 0; // first byte after the header
    uint64_t end = 0;  // one past the last byte
};

constexpr uint32_t Fourcc(const char (&s)[5])
{
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) | (uint32_t(uint8_t(s[2])) << 8)
           | uint32_t(uint8_t(s[3]));
}

// The boxes between from and to; stops at the first box that does not fit.
std::vector<ExifReaderBox> Boxes(const uint8_t* data, uint64_t from, uint64_t to)
{
    std::vector<ExifReaderBox> out;
    uint64_t at = from;
    while (at + 8 <= to && out.size() < 4096) {
        uint64_t size = Be32(data + at);
        ExifReaderBox b;
        b.type = Be32(data + at + 4);
        b.body = at + 8;
        if (size == 1) {
            if (at + 16 > to)
                break;
            size = Be64(data + at + 8);
            b.body = at + 16;
        } else if (size == 0) {
            size = to - at;
        }
        if (size < b.body - at || size > to - at)
            break;
        b.end = at + size;
        out.push_back(b);
        at = b.end;
    }
    return out;
}

const ExifReaderBox* FindBox(const std::vector<ExifReaderBox>& boxes, uint32_t type)
{
    for (const ExifReaderBox& b : boxes)
        if (b.type == type)
            return &b;
    return nullptr;
}

// Reads an unsigned big-endian value of n bytes (0, 4 or 8) at *at; false
// when it would pass end.
bool ReadSized(const uint8_t* data, uint64_t* at, uint64_t end, uint32_t n, uint64_t* out)
{
    if (n != 0 && n != 4 && n != 8)
        return false;
    if (*at + n > end)
        return false;
    *out = n == 8 ? Be64(data + *at) : n == 4 ? Be32(data + *at) : 0;
    *at += n;
    return true;
}

bool IsHeifBrand(uint32_t brand)
{
    static const uint32_t kBrands[] = {Fourcc("heic"), Fourcc("heix"), Fourcc("heim"), Fourcc("heis"),
                                       Fourcc("hevc"), Fourcc("hevx"), Fourcc("mif1"), Fourcc("msf1"),
                                       Fourcc("avif")};
    return std::find(std::begin(kBrands), std::end(kBrands), brand) != std::end(kBrands);
}

// The bytes of the "Exif" item of a HEIF file (item info, then item
// location with file offsets); empty when there is none or it does not lie
// inside the data.
QByteArray HeifExifItem(const uint8_t* data, uint64_t length)
{
    const std::vector<ExifReaderBox> top = Boxes(data, 0, length);
    const ExifReaderBox* meta = FindBox(top, Fourcc("meta"));
    if (!meta || meta->body + 4 > meta->end)
        return {};
    const std::vector<ExifReaderBox> inMeta = Boxes(data, meta->body + 4, meta->end);
    const ExifReaderBox* iinf = FindBox(inMeta, Fourcc("iinf"));
    const ExifReaderBox* iloc = FindBox(inMeta, Fourcc("iloc"));
    if (!iinf || !iloc || iinf->body + 4 > iinf->end)
        return {};
    // Item info: the id of the item of type "Exif".
    const uint8_t infVersion = data[iinf->body];
    const uint64_t entriesAt = iinf->body + 4 + (infVersion == 0 ? 2 : 4);
    if (entriesAt > iinf->end)
        return {};
    uint64_t exifId = 0;
    bool found = false;
    for (const ExifReaderBox& infe : Boxes(data, entriesAt, iinf->end)) {
        if (infe.type != Fourcc("infe") || infe.body + 4 > infe.end)
            continue;
        const uint8_t v = data[infe.body];
        if (v < 2)
            continue;
        uint64_t at = infe.body + 4;
        const uint32_t idBytes = v == 2 ? 2 : 4;
        if (at + idBytes + 2 + 4 > infe.end)
            continue;
        const uint64_t id = idBytes == 2 ? Be16(data + at) : Be32(data + at);
        at += idBytes + 2;
        if (Be32(data + at) == Fourcc("Exif")) {
            exifId = id;
            found = true;
            break;
        }
    }
    if (!found)
        return {};
    // Item location: the extents of that item.
    uint64_t at = iloc->body;
    if (at + 4 + 2 > iloc->end)
        return {};
    const uint8_t locVersion = data[at];
    at += 4;
    const uint32_t offsetSize = data[at] >> 4;
    const uint32_t lengthSize = data[at] & 15;
    const uint32_t baseOffsetSize = data[at + 1] >> 4;
    const uint32_t indexSize = (locVersion == 1 || locVersion == 2) ? (data[at + 1] & 15) : 0;
    at += 2;
    uint64_t items = 0;
    if (locVersion < 2) {
        if (at + 2 > iloc->end)
            return {};
        items = Be16(data + at);
        at += 2;
    } else {
        if (at + 4 > iloc->end)
            return {};
        items = Be32(data + at);
        at += 4;
    }
    for (uint64_t i = 0; i < items; ++i) {
        uint64_t id = 0;
        if (!ReadSized(data, &at, iloc->end, locVersion < 2 ? 0 : 4, &id))
            return {};
        if (locVersion < 2) {
            if (at + 2 > iloc->end)
                return {};
            id = Be16(data + at);
            at += 2;
        }
        uint32_t method = 0;
        if (locVersion == 1 || locVersion == 2) {
            if (at + 2 > iloc->end)
                return {};
            method = Be16(data + at) & 15;
            at += 2;
        }
        uint64_t base = 0, extents = 0, ignored = 0;
        if (at + 2 > iloc->end)
            return {};
        at += 2; // data reference index
        if (!ReadSized(data, &at, iloc->end, baseOffsetSize, &base) || at + 2 > iloc->end)
            return {};
        extents = Be16(data + at);
        at += 2;
        QByteArray bytes;
        bool fits = true;
        for (uint64_t k = 0; k < extents; ++k) {
            uint64_t offset = 0, size = 0;
            if (!ReadSized(data, &at, iloc->end, indexSize, &ignored)
                || !ReadSized(data, &at, iloc->end, offsetSize, &offset)
                || !ReadSized(data, &at, iloc->end, lengthSize, &size))
                return {};
            if (id != exifId)
                continue;
            const uint64_t from = base + offset;
            if (method != 0 || from < base || from > length || size > length - from || size == 0
                || uint64_t(bytes.size()) + size > uint64_t(INT32_MAX))
                fits = false;
            else
                bytes.append(reinterpret_cast<const char*>(data + from), int(size));
        }
        if (id == exifId)
            return fits ? bytes : QByteArray();
    }
    return {};
}

// The block of an "Exif" item (a big-endian offset of the TIFF header,
// then the bytes), as a block that begins with the "Exif" mark.
QByteArray ExifBlockOfItem(const QByteArray& item)
{
    if (item.size() < 4)
        return {};
    const uint64_t tiff = 4 + uint64_t(Be32(reinterpret_cast<const uint8_t*>(item.constData())));
    if (tiff >= uint64_t(item.size()))
        return {};
    static const char kMark[6] = {'E', 'x', 'i', 'f', 0, 0};
    if (tiff >= 10 && std::memcmp(item.constData() + tiff - 6, kMark, 6) == 0)
        return item.mid(int(tiff - 6));
    return QByteArray(kMark, 6) + item.mid(int(tiff));
}

int ParseJpeg(ExifInfo* info, const uint8_t* data, uint32_t length)
{
    if (!data || length < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return kExifNotImage;
    uint64_t len = length;
    while (!(data[len - 2] == 0xFF && data[len - 1] == 0xD9)) {
        --len;
        if (len <= 2)
            return kExifNotImage;
    }
    ClearExifInfo(info);
    uint64_t p = 0;
    while (p + 2 <= len && !(data[p] == 0xFF && data[p + 1] == 0xE1))
        ++p;
    if (p + 4 > len)
        return kExifNoBlock;
    const uint64_t L = Be16(data + p + 2);
    if (p + 2 + L > len || L < 16)
        return kExifDamaged;
    return ParseExifSegment(info, data + p + 4, uint32_t(len - (p + 4)));
}

int ParseHeif(ExifInfo* info, const uint8_t* data, uint32_t length)
{
    if (!data || length < 12 || std::memcmp(data + 4, "ftyp", 4) != 0)
        return kExifNotImage;
    // A HEIF file names one of its brands as major or compatible brand.
    const std::vector<ExifReaderBox> top = Boxes(data, 0, length);
    if (top.empty() || top.front().type != Fourcc("ftyp"))
        return kExifNotImage;
    const ExifReaderBox& ftyp = top.front();
    bool heif = ftyp.body + 4 <= ftyp.end && IsHeifBrand(Be32(data + ftyp.body));
    for (uint64_t at = ftyp.body + 8; !heif && at + 4 <= ftyp.end; at += 4)
        heif = IsHeifBrand(Be32(data + at));
    if (!heif)
        return kExifNotImage;
    ClearExifInfo(info);
    const QByteArray block = ExifBlockOfItem(HeifExifItem(data, length));
    if (block.isEmpty())
        return kExifNoBlock;
    return ParseExifSegment(info, reinterpret_cast<const uint8_t*>(block.constData()), uint32_t(block.size()));
}

} // namespace

void ClearExifInfo(ExifInfo* info)
{
    if (info)
        *info = ExifInfo();
}

int ParseExifFromImage(ExifInfo* info, const uint8_t* data, uint32_t length, const QString& typeName)
{
    if (!info)
        return kExifNotImage;
    if (typeName.contains(QLatin1String("JPEG")) || typeName.contains(QLatin1String("JPG")))
        return ParseJpeg(info, data, length);
    if (typeName.contains(QLatin1String("HEIC")) || typeName.contains(QLatin1String("HEIF")))
        return ParseHeif(info, data, length);
    return kExifNotImage;
}

int ParseExifSegment(ExifInfo* info, const uint8_t* block, uint32_t length32)
{
    const uint64_t length = length32;
    if (!info || !block || length < 6 || std::memcmp(block, "Exif\0\0", 6) != 0)
        return kExifNoBlock;
    if (length < 14)
        return kExifDamaged;
    Order o;
    if (block[6] == 'I' && block[7] == 'I')
        o.intel = true;
    else if (block[6] == 'M' && block[7] == 'M')
        o.intel = false;
    else
        return kExifBadByteOrder;
    info->bByteOrderIntel = o.intel ? 1 : 0;
    if (o.U16(block + 8) != 42)
        return kExifDamaged;

    // Main directory.
    const uint64_t ifd0 = uint64_t(o.U32(block + 10)) + kTiffStart;
    if (ifd0 >= length || ifd0 + 2 > length)
        return kExifDamaged;
    const uint64_t n = o.U16(block + ifd0);
    if (ifd0 + 6 + 12 * n > length)
        return kExifDamaged;
    uint64_t exifAt = length;
    uint64_t gpsAt = length;
    for (uint64_t i = 0; i < n; ++i) {
        const ExifEntry e = ParseIfdEntry(block, ifd0 + 2 + 12 * i, length, o);
        switch (e.tag) {
        case 0x0102: FirstShort(e, &info->wBitsPerSample); break;
        case 0x010E: TakeText(e, &info->strImageDescription); break;
        case 0x010F: TakeText(e, &info->strMake); break;
        case 0x0110: TakeText(e, &info->strModel); break;
        case 0x0112: FirstShort(e, &info->wOrientation); break;
        case 0x0131: TakeText(e, &info->strSoftware); break;
        case 0x0132: TakeText(e, &info->strDateTime); break;
        case 0x8298: TakeText(e, &info->strCopyright); break;
        case 0x8769: exifAt = uint64_t(e.data) + kTiffStart; break;
        case 0x8825: gpsAt = uint64_t(e.data) + kTiffStart; break;
        default: break;
        }
    }

    // EXIF sub-directory.
    if (exifAt + 4 <= length) {
        const uint64_t m = o.U16(block + exifAt);
        if (exifAt + 6 + 12 * m > length)
            return kExifDamaged;
        for (uint64_t i = 0; i < m; ++i) {
            const ExifEntry e = ParseIfdEntry(block, exifAt + 2 + 12 * i, length, o);
            switch (e.tag) {
            case 0x829A: FirstRational(e, &info->dExposureTime); break;
            case 0x829D: FirstRational(e, &info->dFNumber); break;
            case 0x8822: FirstShort(e, &info->wExposureProgram); break;
            case 0x8827: FirstShort(e, &info->wIsoSpeed); break;
            case 0x9003: TakeText(e, &info->strDateTimeOriginal); break;
            case 0x9004: TakeText(e, &info->strDateTimeDigitized); break;
            case 0x9201: FirstSignedRational(e, &info->dShutterSpeedValue); break;
            case 0x9204: FirstSignedRational(e, &info->dExposureBias); break;
            case 0x9206: FirstRational(e, &info->dSubjectDistance); break;
            case 0x9207: FirstShort(e, &info->wMeteringMode); break;
            case 0x9209: {
                uint16_t v = 0;
                if (FirstShort(e, &v)) {
                    info->bFlashFired = uint8_t(v & 1);
                    info->wFlashReturn = uint16_t((v >> 1) & 3);
                    info->wFlashMode = uint16_t((v >> 3) & 3);
                }
                break;
            }
            case 0x920A: FirstRational(e, &info->dFocalLength); break;
            case 0x9291: TakeText(e, &info->strSubSecTimeOriginal); break;
            case 0xA002:
            case 0xA003:
                if ((e.format == 3 || e.format == 4) && !e.numbers.empty())
                    (e.tag == 0xA002 ? info->dwImageWidth : info->dwImageHeight) = e.numbers.front();
                break;
            case 0xA20E: FirstRational(e, &info->dFocalPlaneXResolution); break;
            case 0xA20F: FirstRational(e, &info->dFocalPlaneYResolution); break;
            case 0xA210: FirstShort(e, &info->wFocalPlaneResolutionUnit); break;
            case 0xA405: FirstShort(e, &info->wFocalLength35mm); break;
            case 0xA432:
                if (e.format == 5) {
                    double* const into[4] = {&info->dLensMinFocalLength, &info->dLensMaxFocalLength,
                                             &info->dLensMinFNumberAtMinFocal, &info->dLensMinFNumberAtMaxFocal};
                    for (size_t k = 0; k < e.rationals.size() && k < 4; ++k)
                        *into[k] = RationalValue(e.rationals[k], false);
                }
                break;
            case 0xA433: TakeText(e, &info->strLensMake); break;
            case 0xA434: TakeText(e, &info->strLensModel); break;
            default: break;
            }
        }
    }

    // GPS sub-directory.
    if (gpsAt + 4 > length)
        return kExifOk;
    const uint64_t k = o.U16(block + gpsAt);
    if (gpsAt + 6 + 12 * k > length)
        return kExifDamaged;
    for (uint64_t i = 0; i < k; ++i) {
        const uint8_t* p = block + gpsAt + 2 + 12 * i;
        const uint16_t tag = o.U16(p);
        const uint16_t format = o.U16(p + 2);
        const uint32_t count = o.U32(p + 4);
        const uint32_t value = o.U32(p + 8);
        const char c = char(p[8]);
        const bool rational = format == 5 || format == 10;
        switch (tag) {
        case 1:
            info->cLatRef = c ? c : '?';
            if (c == 'S')
                info->dLatitude = -info->dLatitude;
            break;
        case 3:
            info->cLonRef = c ? c : '?';
            if (c == 'W')
                info->dLongitude = -info->dLongitude;
            break;
        case 2:
        case 4: {
            double d = 0, m = 0, s = 0;
            if (!rational || count != 3 || !GpsRational(block, length, value, 0, format, o, &d)
                || !GpsRational(block, length, value, 1, format, o, &m)
                || !GpsRational(block, length, value, 2, format, o, &s))
                break;
            const double deg = d + m / 60.0 + s / 3600.0;
            if (tag == 2) {
                info->dLatDegrees = d;
                info->dLatMinutes = m;
                info->dLatSeconds = s;
                info->dLatitude = info->cLatRef == 'S' ? -deg : deg;
            } else {
                info->dLonDegrees = d;
                info->dLonMinutes = m;
                info->dLonSeconds = s;
                info->dLongitude = info->cLonRef == 'W' ? -deg : deg;
            }
            break;
        }
        case 5:
            info->bAltitudeRef = uint8_t(c);
            if (uint8_t(c) == 1)
                info->dAltitude = -info->dAltitude;
            break;
        case 6: {
            double a = 0;
            if (rational && GpsRational(block, length, value, 0, format, o, &a))
                info->dAltitude = info->bAltitudeRef == 1 ? -a : a;
            break;
        }
        case 11: {
            double dop = 0;
            if (rational && GpsRational(block, length, value, 0, format, o, &dop))
                info->dGpsDop = dop;
            break;
        }
        default:
            break;
        }
    }
    return kExifOk;
}

} // namespace exif
