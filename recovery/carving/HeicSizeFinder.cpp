// Size finder of HEIC still images: the top-level boxes of the ISO base
// media layout are walked to the file's end, and the camera make, model and
// date are read from the Exif item that the "meta" box locates.
//
// Two layouts are told apart by the box after "ftyp": "meta" first (index,
// then one or more "mdat" boxes) and "mdat" first (data, then the index, an
// embedded movie and trailers).
#include "recovery/carving/FinderSupport.h"

using namespace carve;
using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadBE64;

namespace {

constexpr uint32_t kMetaBytesRead = 1u << 20;

struct HeicSizeFinderBox {
    uint64_t size = 0;    // whole box; 0: runs to the end / unreadable
    uint32_t header = 8;  // 8, or 16 with a 64-bit size
    char type[4] = {};
    bool Is(const char* t) const { return std::memcmp(type, t, 4) == 0; }
};

// The box at hit position P; false when it cannot be read or its size is
// below its own header (0 included).
bool ReadBox(CarveWindow& win, uint64_t P, HeicSizeFinderBox* out)
{
    const uint8_t* b = win.At(P, 16);
    if (!b)
        return false;
    *out = HeicSizeFinderBox();
    std::memcpy(out->type, b + 4, 4);
    const uint32_t s = LoadBE32(b);
    if (s == 1) {
        out->size = LoadBE64(b + 8);
        out->header = 16;
    } else {
        out->size = s;
    }
    return out->size >= out->header && out->size <= uint64_t(INT64_MAX);
}

// Bounded big-endian reads in a byte block.
struct Block {
    const uint8_t* p;
    uint64_t n;
    bool Has(uint64_t at, uint64_t len) const { return len <= n && at <= n - len; }
    uint64_t Uint(uint64_t at, uint32_t bytes) const
    {
        uint64_t v = 0;
        for (uint32_t i = 0; i < bytes; ++i)
            v = (v << 8) | p[at + i];
        return v;
    }
};

// Finds the child box `type` of the box whose children lie in [from, to).
bool FindChild(const Block& m, uint64_t from, uint64_t to, const char* type, uint64_t* at, uint64_t* size)
{
    for (uint64_t p = from; p + 8 <= to && m.Has(p, 8);) {
        uint64_t s = LoadBE32(m.p + p);
        if (s == 1 && m.Has(p, 16))
            s = LoadBE64(m.p + p + 8);
        if (s < 8 || s > to - p)
            return false;
        if (std::memcmp(m.p + p + 4, type, 4) == 0) {
            *at = p;
            *size = s;
            return true;
        }
        p += s;
    }
    return false;
}

// The hit position of the Exif item that the "meta" box (bytes m, read from
// hit position metaPos) names through "iinf" and "iloc"; false without one.
bool ExifItemPosition(const Block& m, uint64_t metaPos, uint64_t* out)
{
    if (!m.Has(0, 12))
        return false;
    const uint64_t childrenFrom = 12; // box header and the full-box word
    const uint64_t end = m.n;
    uint64_t iinf = 0, iinfSize = 0, iloc = 0, ilocSize = 0;
    if (!FindChild(m, childrenFrom, end, "iinf", &iinf, &iinfSize)
        || !FindChild(m, childrenFrom, end, "iloc", &iloc, &ilocSize))
        return false;
    // Item information: the id of the item of type "Exif".
    if (iinfSize < 14)
        return false;
    const uint64_t iinfEnd = iinf + iinfSize;
    const uint8_t iinfVersion = m.p[iinf + 8];
    uint64_t p = iinf + 12 + (iinfVersion == 0 ? 2 : 4);
    uint32_t exifId = 0;
    bool haveExif = false;
    for (int k = 0; k < 65536 && p + 8 <= iinfEnd && m.Has(p, 8); ++k) {
        const uint64_t s = LoadBE32(m.p + p);
        if (s < 8 || s > iinfEnd - p)
            break;
        if (std::memcmp(m.p + p + 4, "infe", 4) == 0 && s >= 20) {
            const uint8_t v = m.p[p + 8];
            if (v == 2 && m.Has(p + 12, 8) && std::memcmp(m.p + p + 16, "Exif", 4) == 0) {
                exifId = LoadBE16(m.p + p + 12);
                haveExif = true;
                break;
            }
            if (v == 3 && m.Has(p + 12, 10) && std::memcmp(m.p + p + 18, "Exif", 4) == 0) {
                exifId = LoadBE32(m.p + p + 12);
                haveExif = true;
                break;
            }
        }
        p += s;
    }
    if (!haveExif)
        return false;
    // Item locations: the first extent of that item.
    const uint64_t ilocEnd = iloc + ilocSize;
    if (!m.Has(iloc, 16) || ilocEnd > m.n)
        return false;
    const uint8_t v = m.p[iloc + 8];
    const uint32_t offsetSize = m.p[iloc + 12] >> 4, lengthSize = m.p[iloc + 12] & 15;
    const uint32_t baseSize = m.p[iloc + 13] >> 4;
    const uint32_t indexSize = (v == 1 || v == 2) ? (m.p[iloc + 13] & 15) : 0;
    auto validSize = [](uint32_t s) { return s == 0 || s == 4 || s == 8; };
    if (v > 2 || !validSize(offsetSize) || !validSize(lengthSize) || !validSize(baseSize) || !validSize(indexSize))
        return false;
    p = iloc + 14;
    const uint32_t idBytes = v < 2 ? 2 : 4;
    if (!m.Has(p, idBytes))
        return false;
    const uint64_t count = m.Uint(p, idBytes);
    p += idBytes;
    for (uint64_t i = 0; i < count && p < ilocEnd; ++i) {
        const uint64_t fixed = idBytes + ((v == 1 || v == 2) ? 2 : 0) + 2 + baseSize + 2;
        if (!m.Has(p, fixed) || p + fixed > ilocEnd)
            return false;
        const uint64_t id = m.Uint(p, idBytes);
        p += idBytes;
        uint32_t method = 0;
        if (v == 1 || v == 2) {
            method = LoadBE16(m.p + p) & 15;
            p += 2;
        }
        p += 2; // data reference index
        const uint64_t base = m.Uint(p, baseSize);
        p += baseSize;
        const uint32_t extents = LoadBE16(m.p + p);
        p += 2;
        const uint64_t extentBytes = uint64_t(indexSize) + offsetSize + lengthSize;
        if (id == exifId) {
            if (extents == 0 || !m.Has(p, extentBytes) || p + extentBytes > ilocEnd)
                return false;
            const uint64_t offset = m.Uint(p + indexSize, offsetSize);
            if (base > uint64_t(INT64_MAX) || offset > uint64_t(INT64_MAX) - base)
                return false;
            if (method == 0) {
                *out = base + offset;
                return true;
            }
            if (method == 1) {
                // Inside the "idat" box of the same "meta".
                uint64_t idat = 0, idatSize = 0;
                if (!FindChild(m, childrenFrom, end, "idat", &idat, &idatSize))
                    return false;
                *out = metaPos + idat + 8 + base + offset;
                return true;
            }
            return false;
        }
        if (extents > (ilocEnd - p) / std::max<uint64_t>(extentBytes, 1))
            return false;
        p += uint64_t(extents) * extentBytes;
    }
    return false;
}

} // namespace

uint8_t RawFileSys::FindEndOfHeic(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    CarveWindow win(*this, drive, startBlock, 4);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    const uint8_t* b = win.Data();
    // The database knows HEIC files by the major brands "heic" and "mif1".
    if (std::memcmp(b + 4, "ftyp", 4) != 0
        || (std::memcmp(b + 8, "heic", 4) != 0 && std::memcmp(b + 8, "mif1", 4) != 0))
        return 0;
    const uint64_t left = BytesLeftFrom(drive, startBlock);
    uint64_t P = LoadBE32(b);
    if (P < 16)
        return 0;
    HeicSizeFinderBox box;
    bool mdatFirst = false;
    if (ReadBox(win, P, &box) && box.Is("mdat")) {
        mdatFirst = true;
        P += box.size;
    }
    uint64_t metaPos = 0, metaSize = 0;
    bool ended = false;
    while (!Stopped() && !ended && P < left) {
        if (!ReadBox(win, P, &box))
            break;
        const uint64_t next = P + box.size;
        if (next < P || next > uint64_t(INT64_MAX))
            break;
        if (!mdatFirst) {
            if (box.Is("meta") && !metaPos) {
                metaPos = P;
                metaSize = box.size;
            } else if (!box.Is("mdat") && !(metaPos && (box.Is("free") || box.Is("skip")))) {
                break;
            }
            P = next;
        } else if (box.Is("mdat") || box.Is("moov")) {
            P = next;
        } else if (box.Is("meta")) {
            if (!metaPos) {
                metaPos = P;
                metaSize = box.size;
            }
            P = next;
        } else if (box.Is("mpvd")) {
            // An embedded movie: the walk enters it, over its own "ftyp".
            P += 8;
            HeicSizeFinderBox inner;
            if (ReadBox(win, P, &inner) && inner.Is("ftyp"))
                P += inner.size;
        } else if (box.Is("sefd")) {
            P = next;
            ended = true;
        } else {
            break;
        }
    }
    // Name and date from the Exif item.
    uint64_t exif = 0;
    QByteArray meta;
    if (metaPos && !Stopped()
        && ReadHitBytes(*this, drive, startBlock, metaPos, uint32_t(std::min<uint64_t>(metaSize, kMetaBytesRead)), &meta)
        && ExifItemPosition(Block{reinterpret_cast<const uint8_t*>(meta.constData()), uint64_t(meta.size())}, metaPos,
                            &exif)) {
        QByteArray head;
        if (ReadHitBytes(*this, drive, startBlock, exif, 4, &head)) {
            const uint64_t T = exif + 4 + LoadBE32(head.constData());
            QByteArray tiff;
            if (ReadHitBytes(*this, drive, startBlock, T, 8, &tiff)
                && (std::memcmp(tiff.constData(), "II*\0", 4) == 0 || std::memcmp(tiff.constData(), "MM\0*", 4) == 0)) {
                TiffHit h{*this, drive, startBlock, tiff.at(0) == 'M', T};
                Ifd ifd0;
                if (ReadIfd(h, h.U32(reinterpret_cast<const uint8_t*>(tiff.constData()) + 4), 4, &ifd0)) {
                    CameraWalk w;
                    for (const IfdEntry& e : ifd0.entries)
                        if (e.tag == kMake || e.tag == kModel || e.tag == kDateTime)
                            w.Take(h, e);
                    StoreDate(rec, w.date);
                    gApp.strRawFoundName += w.text.Name();
                    AppendStartBlock(startBlock);
                }
            }
        }
    }
    rec->nSize = int64_t(P);
    return 1;
}
