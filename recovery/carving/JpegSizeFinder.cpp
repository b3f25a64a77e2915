// Size finder of JPEG photos: trusts the start signature, steps from marker
// segment to marker segment by their lengths, searches the end-of-image
// marker after the start of scan, and takes the camera texts, the date and
// the embedded thumbnails from the Exif segment on the way. Every byte that
// can be read counts: a unit that cannot be read ends the photo where it
// begins only when it comes before the end marker.
#include "recovery/carving/RawCarver.h"

#include "recovery/app/GlobalApp.h"
#include "platform/Endian.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadLE16;
using platform::LoadLE32;

namespace {

constexpr uint32_t kEndSearchWindow = 31457280; // 30 MiB
constexpr uint32_t kEndSearchChunk = 1048576;   // 1 MiB
// No JPEG is followed past this length: a chain of plausible markers in
// damaged data or a missing end marker cannot walk a whole disk.
constexpr uint64_t kJpegWalkLimit = 1ull << 30;
// Bytes the walk reads at a marker: the marker, the segment length and, in
// a frame header, the precision, height and width.
constexpr uint64_t kMarkerHeadBytes = 9;

// Segments stepped over by their lengths: every application segment (APP13
// is read on its own for its preview), comments, the quantisation, Huffman
// and arithmetic-coding tables, the restart interval and the line count.
bool IsSkipMarker(uint8_t m)
{
    if (m >= 0xE0 && m <= 0xEF)
        return m != 0xED;
    switch (m) {
    case 0xFE: case 0xDB: case 0xC4: case 0xCC: case 0xDD: case 0xDC:
        return true;
    default:
        return false;
    }
}

// Frame headers of every coding process: baseline, extended, progressive
// and lossless, with Huffman or arithmetic coding (C4, C8 and CC are other
// markers).
bool IsSofMarker(uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

bool IsStartSignature(const uint8_t* b)
{
    if (b[0] != 0xFF || b[1] != 0xD8 || b[2] != 0xFF)
        return false;
    switch (b[3]) {
    case 0xE0: case 0xFE: case 0xE2: case 0xEC: case 0xED: case 0xEE:
        return true;
    default:
        return false;
    }
}

uint32_t TiffTypeSize(uint16_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: case 11: return 4;
    case 5: case 10: case 12: return 8;
    default: return 0;
    }
}

struct ExifCollect {
    char text[256] = {};
    char date[128] = {};
    bool haveText = false;
    bool haveDate = false;
};

// Reads the text and date values of IFD0 of the Exif segment held in buf
// (S bytes, the first S bytes of the hit), TIFF header at T.
void ReadIfd0(const uint8_t* buf, uint64_t S, uint64_t T, ExifCollect* out)
{
    if (T + 8 > S)
        return;
    static const uint8_t kLe[8] = {0x49, 0x49, 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00};
    static const uint8_t kBe[8] = {0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08};
    bool bigEndian = false;
    if (std::memcmp(buf + T, kBe, 8) == 0)
        bigEndian = true;
    else if (std::memcmp(buf + T, kLe, 8) != 0)
        bigEndian = false; // any other header is read as little-endian
    auto rd16 = [&](uint64_t at) { return bigEndian ? LoadBE16(buf + at) : LoadLE16(buf + at); };
    auto rd32 = [&](uint64_t at) { return bigEndian ? LoadBE32(buf + at) : LoadLE32(buf + at); };

    uint32_t count = 0;
    if (T + 10 < S)
        count = rd16(T + 8);
    uint32_t total = 0;
    for (uint32_t n = 0; n < count && !gApp.bStopScan.load(std::memory_order_relaxed); ++n) {
        const uint64_t e = T + 10 + 12ull * n;
        if (e + 12 > S)
            break;
        const uint16_t type = rd16(e + 2);
        const uint32_t cnt = rd32(e + 4);
        const uint32_t V = rd32(e + 8);
        const uint32_t size = TiffTypeSize(type);
        if (size == 0)
            continue;
        const uint64_t length = uint64_t(cnt) * size;
        if (!(uint64_t(V) > T && uint64_t(V) < S))
            continue;
        if (T + V + length >= S || total + length > 255)
            break;
        if (length > 4) {
            const uint8_t* v = buf + T + V;
            uint32_t colons = 0, zeros = 0;
            std::vector<uint8_t> value(v, v + length);
            for (auto& c : value) {
                if (c == ':') {
                    ++colons;
                    c = '-';
                } else if (c == 0) {
                    ++zeros;
                }
            }
            if (zeros < 2) {
                if (colons < 4) {
                    for (auto& c : value)
                        if (c == 0)
                            c = ' ';
                    std::memcpy(out->text + total, value.data(), size_t(length));
                    out->haveText = true;
                } else {
                    out->haveDate = true;
                    if (length <= 127) {
                        std::memset(out->date, 0, sizeof(out->date));
                        std::memcpy(out->date, value.data(), size_t(length));
                    }
                }
            }
        }
        total += uint32_t(length);
    }
}

} // namespace

uint8_t RawFileSys::FindEndOfJpeg(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    return JpegWalk(rec, drive, startBlock, pbSkipFile, false);
}

uint8_t RawFileSys::FindEndOfJpegType250(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                         uint8_t* pbSkipFile)
{
    return JpegWalk(rec, drive, startBlock, pbSkipFile, true);
}

uint8_t RawFileSys::JpegWalk(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile,
                             bool casioOnly)
{
    const uint32_t U = UnitBytes();
    CarvedFragments dummy{};
    CarvedFragments* frag = rec->pFragments ? rec->pFragments : &dummy;

    rec->nSize = kEndSearchWindow;
    CarveWindow win(*this, drive, startBlock, 2);
    // The walk's reads of one unit, where the unit behind cannot be read.
    CarveWindow single(*this, drive, startBlock, 1);
    if (!win.IsAllocated() || !single.IsAllocated()) {
        rec->nSize = 0;
        return 0;
    }
    const uint8_t* b = win.Data();
    // The start: two units, or the first alone when the second cannot be read.
    const uint8_t* head = b;
    uint64_t headBytes = 2 * U;
    // The unit whose pair of units could not be read: not asked for again,
    // a bad sector being slow to answer.
    uint64_t pairFailedAt = UINT64_MAX;
    if (!win.LoadAt(0)) {
        pairFailedAt = 0;
        if (!single.LoadAt(0)) {
            rec->nSize = 0;
            return 0;
        }
        head = single.Data();
        headBytes = U;
    }

    uint64_t P = 0;
    bool started = false;
    bool exifFollows = false;
    if (IsStartSignature(head)) {
        const uint32_t L = LoadBE16(head + 4);
        P = uint64_t(L) + 4;
        started = true;
        if (P + 4 < headBytes
            && ((head[P] == 0xFF && head[P + 1] == 0xE1)
                || (head[P] == 0xFF && head[P + 1] == 0xD8 && head[P + 2] == 0xFF && head[P + 3] == 0xE1)))
            exifFollows = true;
    } else if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF && head[3] != 0xE1
               && (IsSkipMarker(head[3]) || IsSofMarker(head[3]))) {
        // A picture that begins with its tables (DQT, DHT, a frame header)
        // right after the start marker: walk from that marker.
        P = 2;
        started = true;
    }

    ExifCollect exif;
    const bool exifFirst = head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF && head[3] == 0xE1;
    uint64_t length = 0;
    bool done = false;
    if (exifFirst || exifFollows) {
        uint64_t A = P;
        if (A + 4 < headBytes) {
            if (head[A] == 0xFF && head[A + 1] == 0xE1)
                A += 2;
            else if (head[A] == 0xFF && head[A + 1] == 0xD8 && head[A + 2] == 0xFF && head[A + 3] == 0xE1)
                A += 4;
        }
        uint32_t L = 0;
        if (A + 2 < headBytes)
            L = LoadBE16(head + A);
        const uint64_t E = A + L;
        const uint64_t S = ClampToSource(drive, uint64_t(startBlock), ((E + U - 1) / U) * U);
        std::vector<uint8_t> seg;
        bool ok = S > 0;
        if (ok) {
            seg.assign(size_t(S), 0);
            ok = ReadUnits(drive, uint64_t(startBlock), seg.data(), uint32_t(S));
        }
        if (!ok) {
            // Part of the segment cannot be read: the photo is cut at the
            // first unit that cannot be. Its maker is not known, so it is
            // not the CASIO type's.
            if (casioOnly) {
                rec->nSize = 0;
                return 0;
            }
            uint64_t readable = 0;
            std::vector<uint8_t> unit(U);
            while (readable < S && readable < E
                   && ReadUnits(drive, uint64_t(startBlock) + readable / U, unit.data(), U))
                readable += U;
            length = std::min(readable, E);
            started = length > 0;
            done = true;
        } else {
            started = true;
            // Embedded thumbnails: the first complete JPEG in the segment is
            // fragment 0, a later one fragment 1.
            int state = 1;
            for (uint64_t i = A + 2; i < E + 2 && i + 3 < S; ++i) {
                if (gApp.bStopScan.load(std::memory_order_relaxed))
                    break;
                const uint8_t* s = seg.data() + i;
                const bool soi = s[0] == 0xFF && s[1] == 0xD8 && s[2] == 0xFF;
                const bool eoi = s[0] == 0xFF && s[1] == 0xD9;
                if (state == 1) {
                    if (soi)
                        frag->dwOffset0 = uint32_t(i);
                    else if (eoi && frag->dwOffset0 != 0) {
                        frag->dwLength0 = uint32_t(i - frag->dwOffset0 + 2);
                        state = 2;
                    }
                } else {
                    if (soi)
                        frag->dwOffset1 = uint32_t(i);
                    else if (eoi && frag->dwOffset1 != 0)
                        frag->dwLength1 = uint32_t(i - frag->dwOffset1 + 2);
                }
            }
            ReadIfd0(seg.data(), S, A + 8, &exif);
            const bool casio = exif.haveText && std::strncmp(exif.text, "CASIO", 5) == 0;
            if (casio != casioOnly) {
                rec->nSize = 0;
                frag->dwLength0 = 0;
                return 0;
            }
            P = E;
        }
    } else if (casioOnly) {
        rec->nSize = 0;
        return 0;
    }

    uint16_t width = 0, height = 0;
    // Only a file whose end marker was found covers its run: behind a walk
    // that stopped at a byte that is no marker, or a search that found no
    // end, other files are looked for.
    bool endFound = false;
    if (!done) {
        uint32_t L = 0;
        for (;;) {
            if (gApp.bStopScan.load(std::memory_order_relaxed) || P > kJpegWalkLimit) {
                length = P;
                break;
            }
            const uint64_t Q = P % U;
            const uint8_t* m = nullptr;
            if (P / U != pairFailedAt && win.LoadAt(P)) {
                m = b + Q;
            } else {
                // The unit behind may be the unreadable one: a marker head
                // that lies wholly in its own unit is still read.
                pairFailedAt = P / U;
                if (Q + kMarkerHeadBytes <= U && single.LoadAt(P))
                    m = single.Data() + Q;
            }
            if (!m) {
                length = P;
                break;
            }
            if (m[0] == 0xFF && (IsSkipMarker(m[1]) || IsSofMarker(m[1]))) {
                L = LoadBE16(m + 2);
                if (IsSofMarker(m[1])) {
                    height = LoadBE16(m + 5);
                    width = LoadBE16(m + 7);
                }
                P += 2 + uint64_t(L);
            } else if (m[0] == 0xFF && m[1] == 0xED) {
                // APP13: a preview picture may be kept in it.
                L = LoadBE16(m + 2);
                const uint64_t pOld = P;
                P += 2 + uint64_t(L);
                const uint64_t need =
                    ClampToSource(drive, uint64_t(startBlock) + pOld / U, ((Q + 2 + L + 2 + U - 1) / U) * U);
                std::vector<uint8_t> app(size_t(need), 0);
                if (need == 0 || !ReadUnits(drive, uint64_t(startBlock) + pOld / U, app.data(), uint32_t(need))) {
                    length = P;
                    break;
                }
                const uint64_t bufStart = (pOld / U) * U;
                for (uint64_t k = Q + 2; k + 3 <= need && k < Q + 2 + L + 2; ++k) {
                    const uint8_t* s = app.data() + k;
                    const uint64_t j = bufStart + k;
                    if (s[0] == 0xFF && s[1] == 0xD8 && s[2] == 0xFF) {
                        frag->dwOffset1 = uint32_t(j);
                    } else if (s[0] == 0xFF && s[1] == 0xD9 && frag->dwOffset1 != 0) {
                        frag->dwLength1 = uint32_t(j - frag->dwOffset1 + 2);
                        break;
                    }
                }
            } else if (m[0] == 0xFF && m[1] == 0xDA) {
                // Start of scan: the first end-of-image marker ends the file.
                P += 2;
                // The search reads no more than the source has behind the hit.
                const uint32_t chunkBytes = uint32_t(std::min<uint64_t>(
                    kEndSearchChunk, std::max<uint64_t>(U, ClampToSource(drive, uint64_t(startBlock), kEndSearchChunk))));
                // Left uncleared: each read fills what the search looks at.
                std::unique_ptr<uint8_t[]> chunk(new uint8_t[size_t(chunkBytes) + U]);
                uint64_t pos = P;
                const uint64_t windowEnd = P + kEndSearchWindow;
                bool found = false, failed = false;
                bool prevFF = false;
                // After a failed read the search goes on unit by unit up to
                // the first unit that cannot be read: an unreadable sector
                // anywhere in a chunk must not hide the readable bytes
                // before it, where the end marker normally is.
                uint32_t askBytes = chunkBytes;
                while (pos < windowEnd) {
                    if (gApp.bStopScan.load(std::memory_order_relaxed))
                        break;
                    const uint64_t unitRel = pos / U;
                    const uint32_t skip = uint32_t(pos % U);
                    const uint32_t readBytes =
                        uint32_t(ClampToSource(drive, uint64_t(startBlock) + unitRel, askBytes));
                    if (readBytes == 0) { // the source ends here
                        failed = true;
                        P = pos;
                        break;
                    }
                    if (!ReadUnits(drive, uint64_t(startBlock) + unitRel, chunk.get(), readBytes)) {
                        if (askBytes > U) {
                            askBytes = U;
                            continue;
                        }
                        failed = true;
                        P = pos;
                        break;
                    }
                    uint64_t endHere = unitRel * U + readBytes;
                    if (endHere > windowEnd)
                        endHere = windowEnd;
                    const uint8_t* c = chunk.get();
                    uint64_t at = skip;
                    const uint64_t stop = endHere - unitRel * U;
                    if (prevFF && at < stop && c[at] == 0xD9) {
                        P = pos + 1;
                        found = true;
                        break;
                    }
                    prevFF = false;
                    while (at < stop) {
                        const void* ff = std::memchr(c + at, 0xFF, size_t(stop - at));
                        if (!ff)
                            break;
                        const uint64_t k = uint64_t(static_cast<const uint8_t*>(ff) - c);
                        if (k + 1 < stop) {
                            if (c[k + 1] == 0xD9) {
                                P = unitRel * U + k + 2;
                                found = true;
                                break;
                            }
                        } else {
                            prevFF = true;
                        }
                        at = k + 1;
                    }
                    if (found)
                        break;
                    pos = unitRel * U + stop;
                }
                if (found) {
                    started = true;
                    endFound = true;
                    length = P;
                    break;
                }
                if (failed) {
                    // No end marker before an unreadable unit (or the end
                    // of the source): the file is cut where reading stopped.
                    length = P;
                    break;
                }
                if (gApp.bStopScan.load(std::memory_order_relaxed)) {
                    length = pos;
                    break;
                }
                P += kEndSearchWindow;
            } else {
                length = P + 1;
                break;
            }
        }
    }

    if (!started) {
        rec->nSize = 0;
        frag->dwLength0 = 0;
        return 0;
    }
    // An end search that ran off the source stops at the source's end.
    if (m_reader) {
        const uint64_t total = m_reader->SourceBytes(drive);
        const uint64_t startByte = uint64_t(startBlock) * U;
        if (total > startByte && length > total - startByte)
            length = total - startByte;
    }
    rec->nSize = int64_t(length);
    if (frag->dwLength0 == 0)
        frag->dwLength0 = uint32_t(length);
    if (pbSkipFile && endFound)
        *pbSkipFile = 1;
    gApp.strRawFoundName.clear();
    if (exif.haveDate)
        rec->ftDate = CarvedDateFromText(QByteArray(exif.date, int(qstrnlen(exif.date, sizeof(exif.date)))));
    if (exif.haveText)
        gApp.strRawFoundName += QString::fromLatin1(exif.text, int(qstrnlen(exif.text, sizeof(exif.text))));
    if (width != 0 && height != 0 && width < 10000 && height < 10000) {
        if (!gApp.strRawFoundName.isEmpty())
            gApp.strRawFoundName += QLatin1Char('-');
        gApp.strRawFoundName += QStringLiteral("%1x%2").arg(width).arg(height);
    }
    if (!gApp.strRawFoundName.isEmpty())
        gApp.strRawFoundName += QStringLiteral("-%1").arg(startBlock);
    return 1;
}
