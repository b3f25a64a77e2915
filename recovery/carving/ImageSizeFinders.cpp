// Size finders of bitmaps, animations and other pictures, of AAC audio in
// ADTS frames and of DivX movies: each trusts a few header fields of its
// format and walks its blocks, frames or chunks to the end.
#include "recovery/carving/FinderSupport.h"

using namespace carve;
using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadLE16;
using platform::LoadLE32;

namespace {
// Ceilings for lengths worked out from header fields, where damaged numbers could claim almost any
// size. The bitmap and Netpbm finders reject a larger result; the 20 MiB one bounds where a block
// may start in FindEndOfPsp.
constexpr uint64_t k50MiB = 52428800;
constexpr uint64_t k200MiB = 209715200;
constexpr uint64_t k20MiB = 20971520;
// Sequential walks read through a window of this many units.
constexpr uint32_t kImageSizeFindersWalkUnits = 16;
} // namespace

uint8_t RawFileSys::FindEndOfBmp(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 54, &h))
        return 0;
    const char* b = h.constData();
    // The four reserved bytes of the file header must be zero, which weeds out chance matches of
    // the short signature.
    if (LoadLE32(b + 6) != 0)
        return 0;
    const uint64_t fileSize = LoadLE32(b + 2);
    const uint64_t dataOffset = LoadLE32(b + 10);
    const uint32_t hs = LoadLE32(b + 14);
    const uint32_t s = LoadLE32(b + 34);
    uint64_t width = 0, height = 0, length = 0;
    // Products in 64 bits; a top-down bitmap stores a negative height.
    auto absHeight = [](uint32_t v) { return uint64_t(int64_t(int32_t(v)) < 0 ? -int64_t(int32_t(v)) : v); };
    // The 12-byte core header has 16-bit dimensions and no image-size field, so the length can
    // only be calculated.
    if (hs == 12) {
        width = LoadLE16(b + 18);
        height = LoadLE16(b + 20);
        length = uint64_t(LoadLE16(b + 24)) * width * height / 8 + dataOffset;
        // The product leaves out the padding that brings each row to four bytes, and the file size
        // field makes up for it. A 24-bit 101 x 100 bitmap gives 30300 + 54 = 30354, while the
        // padded file has 304 * 100 + 54 = 30454 bytes.
        length = std::max(length, fileSize);
    } else if (s != 0) {
        // A stored image size already includes row padding and compression, so neither the
        // dimensions nor the file size field are used for the length.
        length = dataOffset + s;
        width = LoadLE32(b + 18);
        height = absHeight(LoadLE32(b + 22));
    } else {
        width = LoadLE32(b + 18);
        uint64_t bits = 0;
        if (hs < 40) {
            height = absHeight(LoadLE32(b + 20));
            bits = LoadLE16(b + 24);
        } else {
            height = absHeight(LoadLE32(b + 22));
            bits = LoadLE16(b + 28);
        }
        length = bits * height * width / 8 + dataOffset;
        length = std::max(length, fileSize);
    }
    Frags f(rec);
    // A rejected bitmap also resets the size and the first fragment, so nothing of the implausible
    // length stays in the record.
    if (length > k50MiB) {
        rec->nSize = 0;
        f->dwOffset0 = f->dwLength0 = 0;
        return 0;
    }
    rec->nSize = int64_t(length);
    f->dwOffset0 = 0;
    f->dwLength0 = uint32_t(length);
    if (width >= 1 && width <= 9999 && height >= 1 && height <= 9999)
        gApp.strRawFoundName += QStringLiteral("%1x%2").arg(width).arg(height);
    AppendStartBlock(startBlock);
    return 1;
}

uint8_t RawFileSys::FindEndOfAnim(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    if (Stopped() || !ReadHitBytes(*this, drive, startBlock, 0, 16, &h) || !h.startsWith("ANIM")
        || std::memcmp(h.constData() + 8, "BPIC", 4) != 0)
        return 0;
    CarveWindow win(*this, drive, startBlock, kImageSizeFindersWalkUnits);
    // The first frame chunk follows the BPIC data: a length of 1000 puts it at 1016. A DFRM chunk
    // with length 200 then moves p by 208 to 1224.
    uint64_t p = uint64_t(LoadLE32(h.constData() + 12)) + 16;
    bool found = false;
    while (!Stopped()) {
        const uint8_t* c = win.At(p, 8);
        if (!c || std::memcmp(c, "DFRM", 4) != 0)
            break;
        p += 8 + uint64_t(LoadLE32(c + 4));
        found = true;
    }
    // A BPIC header with no frame chunk behind it is not accepted as an animation.
    if (!found)
        return 0;
    rec->nSize = int64_t(p);
    return 1;
}

uint8_t RawFileSys::FindEndOfAac(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    // ADTS frames are walked by their own frame lengths; every frame must
    // repeat the fixed part of the first frame's header.
    CarveWindow win(*this, drive, startBlock, kImageSizeFindersWalkUnits);
    if (Stopped() || !win.IsAllocated() || !win.LoadAt(0))
        return 0;
    const uint8_t* first = win.At(0, 7);
    // The mask requires the twelve sync bits and a zero layer field, but leaves the MPEG version
    // bit and the CRC bit free.
    if (!first || first[0] != 0xFF || (first[1] & 0xF6) != 0xF0)
        return 0;
    const uint8_t fixed1 = first[1], fixed2 = first[2], fixed3 = first[3] & 0xF0;
    uint64_t p = 0;
    uint32_t frames = 0;
    while (!Stopped()) {
        const uint8_t* h = win.At(p, 7);
        if (!h || h[0] != 0xFF || h[1] != fixed1 || h[2] != fixed2 || (h[3] & 0xF0) != fixed3)
            break;
        // The 13-bit length is spread over three bytes and includes the header. Low bits 0 in
        // h[3], h[4] = 0x2E and h[5] = 0x7F give 46 * 8 + 3 = 371.
        const uint32_t len = (uint32_t(h[3] & 0x03) << 11) | (uint32_t(h[4]) << 3) | (h[5] >> 5);
        // A length below the seven header bytes is impossible, and a length of 0 would keep the
        // loop on the same frame.
        if (len < 7)
            break;
        p += len;
        ++frames;
    }
    // The sync pattern is short enough to occur by chance, so one frame proves nothing; the second
    // must start exactly where the first ends and repeat its fixed bits.
    if (frames < 2)
        return 0;
    rec->nSize = int64_t(p);
    if (pbSkipFile)
        *pbSkipFile = 1;
    return 1;
}

uint8_t RawFileSys::FindEndOfDivx(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    if (Stopped() || !ReadHitBytes(*this, drive, startBlock, 0, 116, &h) || !h.startsWith("RIFF"))
        return 0;
    // The codec name is expected at a fixed position, which is why 116 bytes are read: 112 plus
    // its four characters. Only all-upper or all-lower spellings match.
    const char* codec = h.constData() + 112;
    if (std::memcmp(codec, "DIVX", 4) != 0 && std::memcmp(codec, "divx", 4) != 0 && std::memcmp(codec, "xvid", 4) != 0
        && std::memcmp(codec, "XVID", 4) != 0)
        return 0;
    CarveWindow win(*this, drive, startBlock, kImageSizeFindersWalkUnits);
    // Starts behind the RIFF tag, its size and the form type. The RIFF size is not consulted; the
    // length comes from the chunks alone.
    uint64_t p = 12;
    bool found = false;
    while (!Stopped()) {
        const uint8_t* c = win.At(p, 8);
        if (!c)
            break;
        const uint64_t len = LoadLE32(c + 4);
        if (std::memcmp(c, "LIST", 4) == 0 || std::memcmp(c, "JUNK", 4) == 0 || std::memcmp(c, "MTDA", 4) == 0) {
            // RIFF chunks are padded to an even length that the stored size leaves out: a size of
            // 101 advances p by 8 + 101 + 1 = 110.
            p += 8 + len + (len & 1);
            found = true;
        } else if (std::memcmp(c, "idx1", 4) == 0) {
            // The index closes the file: it is carved with it.
            p += 8 + len + (len & 1);
            found = true;
            break;
        } else {
            break;
        }
    }
    if (!found)
        return 0;
    rec->nSize = int64_t(p);
    return 1;
}

uint8_t RawFileSys::FindEndOfGif(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    CarveWindow win(*this, drive, startBlock, kImageSizeFindersWalkUnits);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    // Six signature bytes and the seven-byte screen descriptor, whose flags are at offset 10.
    const uint8_t* b = win.At(0, 13);
    if (!b || (std::memcmp(b, "GIF87a", 6) != 0 && std::memcmp(b, "GIF89a", 6) != 0))
        return 0;
    const uint32_t width = LoadLE16(b + 6), height = LoadLE16(b + 8);
    uint64_t L = 13;
    // A global colour table has 2^(n+1) entries of three bytes. With n = 7 that is 3 << 8 = 768,
    // so the first block is at 781.
    if (b[10] & 0x80)
        L += 3ull << ((b[10] & 7) + 1);
    // Skips data sub-blocks from L up to and over their zero terminator;
    // false when they cannot be read.
    auto skipSubBlocks = [&]() {
        while (!Stopped()) {
            const uint8_t* s = win.At(L, 1);
            if (!s)
                return false;
            const uint8_t n = *s;
            // The length byte is counted before the zero test, so L ends up behind the terminator.
            L += 1 + uint64_t(n);
            if (n == 0)
                return true;
        }
        return false;
    };
    bool ended = false;
    while (!Stopped()) {
        const uint8_t* c = win.At(L, 1);
        if (!c)
            break;
        if (c[0] == 0x3B) {
            L += 1;
            ended = true;
            break;
        }
        if (c[0] == 0x21) {
            const uint8_t* e = win.At(L, 2);
            if (!e)
                break;
            // Only the introducer and the label are stepped over. An extension's fixed fields are
            // themselves a length-prefixed sub-block, so every label can be skipped alike.
            L += 2;
            if (!skipSubBlocks())
                break;
        } else if (c[0] == 0x2C) {
            const uint8_t* d = win.At(L, 10);
            if (!d)
                break;
            L += 10;
            // Byte 9 of the image descriptor announces a local colour table, sized by the same
            // rule as the global one.
            if (d[9] & 0x80)
                L += 3ull << ((d[9] & 7) + 1);
            L += 1; // code size
            if (!skipSubBlocks())
                break;
        } else {
            break;
        }
    }
    Q_UNUSED(ended);
    Frags f(rec);
    // A walk that stops without meeting the trailer still yields a size: L is then the point it
    // had reached.
    rec->nSize = int64_t(L);
    f->dwOffset0 = 0;
    f->dwLength0 = uint32_t(L);
    // The stem is started afresh here, so text left in it does not come before the picture size.
    gApp.strRawFoundName.clear();
    if (width != 0 && height != 0 && width < 10000 && height < 10000)
        gApp.strRawFoundName = QStringLiteral("%1x%2").arg(width).arg(height);
    AppendStartBlock(startBlock);
    return 1;
}

uint8_t RawFileSys::FindEndOfPsd(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    if (Stopped())
        return 0;
    CarveWindow win(*this, drive, startBlock, 10);
    const uint8_t* b = win.IsAllocated() && win.LoadAt(0) ? win.At(0, 30) : nullptr;
    if (!b)
        return 0;
    const uint32_t channels = LoadBE16(b + 12), height = LoadBE32(b + 14), width = LoadBE32(b + 18);
    const uint16_t depth = LoadBE16(b + 22);
    // The 26-byte header is followed by three length-prefixed sections: colour data, image
    // resources, and layers with masks. S1 is the position of the resource length, S2 that of the
    // layer length, and S3 the compression word of the merged image. Each is known only once the
    // one before has been read.
    const uint64_t S1 = 30 + uint64_t(LoadBE32(b + 26));
    const uint8_t* r = win.At(S1, 8);
    if (!r || std::memcmp(r + 4, "8BIM", 4) != 0)
        return 0;
    const uint64_t S2 = S1 + 4 + LoadBE32(r);
    const uint8_t* s2 = win.At(S2, 4);
    if (!s2)
        return 0;
    const uint64_t S3 = S2 + 4 + LoadBE32(s2);
    const uint8_t* s3 = win.At(S3, 2);
    if (!s3)
        return 0;
    const uint16_t compression = LoadBE16(s3);
    uint64_t D = 0;
    if (compression == 0) {
        // Samples of 16 and 32 bits take two and four bytes.
        D = uint64_t(width) * height * channels * std::max<uint16_t>(1, depth / 8);
    } else if (compression == 1) {
        const uint64_t R = uint64_t(height) * channels;
        // Run-length data begins with a table of two-byte counts, one per row and channel. D
        // starts with the table itself, 12 bytes for 2 rows and 3 channels, and then gains the
        // packed length of each row.
        D = 2 * R;
        for (uint64_t i = 0; i < R; ++i) {
            if (Stopped())
                return 0;
            const uint8_t* c = win.At(S3 + 2 + 2 * i, 2);
            if (!c)
                return 0;
            D += LoadBE16(c);
        }
    } else {
        return 0;
    }
    if (pbSkipFile)
        *pbSkipFile = 1;
    // The size is final here; trouble in the name search below ends that search but not the
    // result.
    rec->nSize = int64_t(S3 + 2 + D);
    // The name: the group name of the slices resource, when there is one.
    uint64_t p = S1 + 4;
    for (int k = 0; k < 4096 && !Stopped() && p < S2; ++k) {
        const uint8_t* res = win.At(p, 12);
        if (!res)
            break;
        if (std::memcmp(res, "8BIM", 4) != 0) {
            // A resource may begin one byte later than computed, so the signature is also tried
            // there before the search gives up.
            if (std::memcmp(res + 1, "8BIM", 4) != 0)
                break;
            ++p;
            res = win.At(p, 12);
            if (!res)
                break;
        }
        if (std::memcmp(res + 4, "\x04\x1A\0\0", 4) == 0) {
            // The data starts at 12 with a version and a rectangle, 20 bytes in all. The four-byte
            // character count is then at 32, and its low half at 34 is enough because the name is
            // capped at 128 characters.
            const uint8_t* n = win.At(p + 34, 2);
            if (n) {
                const uint32_t chars = std::min<uint32_t>(LoadBE16(n), 128);
                const uint8_t* t = win.At(p + 36, 2 * chars);
                if (t) {
                    QByteArray name;
                    // The name is big-endian UTF-16 and only the low byte of each unit is kept, so
                    // characters up to U+00FF survive unchanged.
                    for (uint32_t i = 0; i < chars; ++i)
                        name.append(char(t[2 * i + 1]));
                    gApp.strRawFoundName = Latin1Text(name, name.size());
                }
            }
            break;
        }
        uint64_t len = LoadBE32(res + 8);
        // Resource data is padded to an even length: 5 bytes count as 6, and p moves by 18.
        len += len & 1;
        p += 12 + len;
    }
    AppendStartBlock(startBlock);
    return 1;
}

uint8_t RawFileSys::FindEndOfPsp(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    if (Stopped() || !ReadHitBytes(*this, drive, startBlock, 0, 4, &h) || h != "Pain")
        return 0;
    CarveWindow win(*this, drive, startBlock, kImageSizeFindersWalkUnits);
    uint64_t p = 36;
    // The limit applies to where a block header starts, so the last accepted block may end beyond
    // it.
    while (!Stopped() && p + 10 <= k20MiB) {
        const uint8_t* c = win.At(p, 10);
        if (!c || std::memcmp(c, "~BK\0", 4) != 0)
            break;
        // Ten header bytes plus the stored data length: a first block with length 100 moves p from
        // 36 to 146.
        p += 10 + uint64_t(LoadLE32(c + 6));
    }
    // No block was recognised behind the file header, so the signature alone is not enough.
    if (p == 36)
        return 0;
    Frags f(rec);
    rec->nSize = int64_t(p);
    f->dwOffset0 = 0;
    f->dwLength0 = uint32_t(p);
    AppendStartBlock(startBlock);
    return 1;
}

namespace {

uint8_t NetpbmSize(RawFileSys& fs, RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, char kind,
                   uint32_t bytesPerPixel)
{
    // One unit is loaded, so the whole text header must fit in it; number() stops at its end.
    CarveWindow win(fs, drive, startBlock, 1);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    const uint8_t* b = win.Data();
    const uint32_t U = win.Size();
    if (b[0] != 'P' || b[1] != uint8_t(kind) || b[2] != '\n')
        return 0;
    // Reads decimal digits from `at` up to the `stop` byte within `most`
    // characters; the position behind the stop byte goes to *next.
    auto number = [&](uint32_t at, char stop, uint32_t most, uint64_t* value, uint32_t* next) {
        uint64_t v = 0;
        for (uint32_t i = 0; i < most && at + i < U; ++i) {
            const uint8_t c = b[at + i];
            if (c == uint8_t(stop)) {
                *value = v;
                *next = at + i + 1;
                // A stop byte right at the start means there were no digits, which fails instead
                // of reading as 0.
                return i > 0;
            }
            if (c < '0' || c > '9')
                return false;
            // The character limit includes the stop byte, so at most eight digits are gathered and
            // v cannot overflow.
            v = v * 10 + (c - '0');
        }
        return false;
    };
    uint64_t width = 0, height = 0, maxValue = 0;
    uint32_t p = 3;
    // The three reads depend on their order: each moves p behind its stop byte, and the last
    // leaves it at the first pixel. Comment lines or other spacing fail here.
    if (!number(p, ' ', 6, &width, &p) || !number(p, '\n', 9, &height, &p) || !number(p, '\n', 9, &maxValue, &p))
        return 0;
    if (width == 0 || height == 0 || width >= 10000 || height >= 10000)
        return 0;
    const uint64_t sample = maxValue > 255 ? 2 : 1;
    // p is the header length at this point. "P6", "640 480" and "255" on three lines take 15
    // bytes, so the file has 640 * 480 * 3 * 1 + 15 = 921615.
    const uint64_t length = width * height * bytesPerPixel * sample + p;
    Frags f(rec);
    if (length > k200MiB) {
        rec->nSize = 0;
        f->dwOffset0 = f->dwLength0 = 0;
        return 0;
    }
    rec->nSize = int64_t(length);
    f->dwOffset0 = 0;
    f->dwLength0 = uint32_t(length);
    gApp.strRawFoundName += QStringLiteral("%1x%2").arg(width).arg(height);
    AppendStartBlock(startBlock);
    return 1;
}

} // namespace

uint8_t RawFileSys::FindEndOfPgm(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    // Greyscale pixels have one sample each, against three for the colour form below.
    return NetpbmSize(*this, rec, drive, startBlock, '5', 1);
}

uint8_t RawFileSys::FindEndOfPpm(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return NetpbmSize(*this, rec, drive, startBlock, '6', 3);
}

uint8_t RawFileSys::FindEndOfEmf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    // The signature field at 40 starts with a blank; the test begins behind it and takes in the
    // zero low byte of the version field that follows.
    if (!ReadHitBytes(*this, drive, startBlock, 0, 52, &h) || std::memcmp(h.constData() + 41, "EMF\0", 4) != 0)
        return 0;
    CarveWindow win(*this, drive, startBlock, kImageSizeFindersWalkUnits);
    // The header stores the metafile's own length. Records of two accepted types directly behind
    // it are added, so a stored 5000 and one record with length 92 give 5100; without such records
    // the stored length stands.
    uint64_t L = LoadLE32(h.constData() + 48);
    while (!Stopped()) {
        const uint8_t* r = win.At(L, 8);
        if (!r)
            break;
        const uint32_t type = LoadLE32(r);
        if (type != 3 && type != 13)
            break;
        L += 8 + uint64_t(LoadLE32(r + 4));
    }
    rec->nSize = int64_t(L);
    AppendStartBlock(startBlock);
    return 1;
}

uint8_t RawFileSys::FindEndOfFlc(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 136, &h))
        return 0;
    const char* b = h.constData();
    const uint16_t flags = LoadLE16(b + 14);
    // Several fields must agree: the format number, the flags, the first frame at 128, and a frame
    // chunk type at 128 + 4 = 132.
    if (LoadLE16(b + 4) != 0xAF12 || (flags != 0 && flags != 3) || LoadLE32(b + 80) != 128
        || LoadLE16(b + 132) != 0xF1FA)
        return 0;
    // The first frame was identified above, so the walk begins behind it. The file size in the
    // header is not used.
    uint64_t L = 128 + uint64_t(LoadLE32(b + 128));
    CarveWindow win(*this, drive, startBlock, kImageSizeFindersWalkUnits);
    while (!Stopped()) {
        const uint8_t* c = win.At(L, 6);
        // Size and type take six bytes. The first chunk of another type ends the file and is not
        // counted.
        if (!c || LoadLE16(c + 4) != 0xF1FA)
            break;
        const uint32_t size = LoadLE32(c);
        if (size < 16) // a frame chunk is at least its header: no endless walk on size 0
            break;
        L += size;
    }
    rec->nSize = int64_t(L);
    return 1;
}
