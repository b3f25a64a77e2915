// Size finders of further document types: lengths stored in the header
// (CAD drawings, music notation, camera raw with a "Vjpeg" block, finance
// data files), end marks (compiled scripts, e-book record tables) and
// record walks (a word-processor packet chain, an encrypted-container
// record chain, a chunked score format and two formats known by their
// mechanics alone). Every walk moves forward by at least one byte a step
// and stops at its stated limit.
#include "recovery/carving/DocumentFinderSupport.h"

#include <cstring>

using namespace carve;
using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadLE16;
using platform::LoadLE32;

namespace {
constexpr uint32_t kOtherDocumentSizeFindersWindow1M = 1u << 20;
constexpr uint32_t kMostSteps = 1u << 20;
} // namespace

uint8_t RawFileSys::FindEndOfVectorWorks(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    static const uint8_t kHead[8] = {0x00, 0x00, 0x08, 0x58, 0x00, 0x00, 0x00, 0x00};
    HitBytes hb(*this, drive, startBlock, 2 * UnitBytes());
    const uint8_t* b = hb.At(0, 88);
    if (!b || std::memcmp(b, kHead, 8) != 0 || std::memcmp(b + 58, "VectorWo", 8) != 0)
        return 0;
    return AcceptLength(rec, LoadBE32(b + 84));
}

uint8_t RawFileSys::FindEndOfRawType90(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 2 * UnitBytes());
    const uint8_t* b = hb.At(0, 528);
    if (!b)
        return 0;
    const bool head = std::memcmp(b, "\x00\x00\x00\x03\x00\x00\x00\x01", 8) == 0
                      || std::memcmp(b, "\x00\x00\x00\x04\x00\x00\x00\x01", 8) == 0;
    if (!head || std::memcmp(b + 524, "\x01\x19\xC2\x00", 4) != 0)
        return 0;
    return AcceptLength(rec, LoadBE32(b + 44));
}

uint8_t RawFileSys::FindEndOfRawType26(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 2 * UnitBytes());
    const uint8_t* b = hb.At(0, 144);
    if (!b || std::memcmp(b + 139, "Vjpeg", 5) != 0)
        return 0;
    return AcceptLength(rec, uint64_t(LoadBE32(b + 64)) + 196);
}

uint8_t RawFileSys::FindEndOfRawType124(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kOtherDocumentSizeFindersWindow1M);
    const uint8_t* b = hb.At(0, 56);
    if (!b)
        return 0;
    if (std::memcmp(b + 3, "\x00\x56\x00\x00\x00\x01\x00\x00", 8) == 0) {
        gApp.strRawFoundName.clear();
        const uint8_t* t = hb.At(7313, 72);
        if (t) {
            uint32_t n = 0;
            while (n < 64 && std::memcmp(t + n, "\0\0\0\0\0\0\0\0", 8) != 0)
                ++n;
            SetFoundName(Latin1Text(t, int(n)));
        }
        AppendStartBlock(startBlock);
        return AcceptLength(rec, (uint64_t(LoadLE32(b + 52)) + 1) * 1024);
    }
    if (LoadLE32(b + 20) == 0xDA7ABA5Eu)
        return AcceptLength(rec, uint64_t(LoadLE32(b + 28)) * 4096);
    return 0;
}

uint8_t RawFileSys::FindEndOfAppleScript(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kOtherDocumentSizeFindersWindow1M);
    if (!hb.Equals(0, "FasdUAS ", 8))
        return 0;
    const uint64_t at = hb.Find(8, 5242875, "\xFA\xDE\xDE\xAD", 4);
    if (at == kNotFound)
        return 0;
    return AcceptLength(rec, at + 4);
}

uint8_t RawFileSys::FindEndOfMobi(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 4 * UnitBytes());
    const uint8_t* b = hb.At(60, 18);
    if (!b || std::memcmp(b, "BOOKMOBI", 8) != 0)
        return 0;
    const uint32_t n = LoadBE16(b + 16);
    if (n == 0)
        return 0;
    // The record table may run past the first units: read its last entry
    // where it stands.
    const uint8_t* last = hb.At(78 + uint64_t(n - 1) * 8, 4);
    if (!last)
        return 0;
    const uint64_t r = LoadBE32(last);
    if (!hb.Equals(r, "\xE9\x8E\x0D\x0A", 4))
        return 0;
    return AcceptLength(rec, r + 4);
}

uint8_t RawFileSys::FindEndOfWordPerfect(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    const uint32_t span = 8 * UnitBytes();
    HitBytes hb(*this, drive, startBlock, span);
    const uint8_t* h = hb.At(0, 8);
    if (!h || std::memcmp(h, "\xFF" "WPC", 4) != 0)
        return 0;
    auto byteAt = [&](uint64_t p, uint8_t* v) {
        if (p >= span)
            return false;
        bool ok = false;
        *v = hb.Byte(p, &ok);
        return ok;
    };
    auto wordAt = [&](uint64_t p, uint32_t* v) {
        const uint8_t* w = p + 2 <= span ? hb.At(p, 2) : nullptr;
        if (w)
            *v = LoadLE16(w);
        return w != nullptr;
    };
    const uint64_t P = LoadLE32(h + 4);
    uint8_t v = 0, len = 0;
    if (!byteAt(P, &v) || v != 0x0F || !byteAt(P + 1, &len))
        return 0;
    const uint64_t Q = P + 2 + len;
    uint8_t sel = 0;
    if (!byteAt(Q, &sel))
        return 0;
    uint64_t R = 0;
    if (sel == 0x19) {
        uint8_t l = 0;
        if (!byteAt(Q + 1, &l))
            return 0;
        R = Q + 1 + l + 1;
    } else if (sel == 0x0E) {
        uint8_t ff = 0;
        if (!byteAt(Q + 1, &ff))
            return 0;
        if (ff == 0xFF) {
            uint32_t w = 0;
            if (!wordAt(Q + 2, &w))
                return 0;
            R = Q + 2 + w + 14;
        } else {
            R = Q + 1 + uint64_t(ff) + 1;
        }
    } else {
        return 0;
    }
    uint8_t mark = 0;
    uint32_t w = 0;
    if (!byteAt(R, &mark) || mark != 0x0B || !wordAt(R + 4, &w))
        return 0;
    const uint64_t E = R + 4 + w;
    HitBytes walk(*this, drive, startBlock, span);
    for (uint64_t p = E + 2; p <= 10485760;) {
        if (Stopped())
            return 0;
        const uint8_t* b = walk.At(p, 6);
        if (!b)
            return 0;
        if (LoadLE16(b) == 16)
            return AcceptLength(rec, p + 2);
        p += 6 + uint64_t(LoadLE16(b + 4));
    }
    return 0;
}

uint8_t RawFileSys::FindEndOfEnigmaBinary(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kOtherDocumentSizeFindersWindow1M);
    if (!hb.Equals(0, "ENIGMA B", 8))
        return 0;
    bool ok = false;
    const bool little = hb.Byte(512, &ok) != 0;
    if (!ok)
        return 0;
    uint64_t p = 512;
    for (uint32_t n = 0; n < kMostSteps && p < 20971520; ++n) {
        if (Stopped())
            return 0;
        const uint8_t* b = hb.At(p, 6);
        if (!b)
            return 0;
        if (n > 0) {
            const bool end = (b[0] == 0 && b[1] == 0) || (little && b[0] == 0x13 && b[1] == 0)
                             || (!little && b[0] == 0 && b[1] == 0x12);
            if (end)
                return AcceptLength(rec, p);
        }
        const uint32_t length = little ? LoadLE32(b + 2) : LoadBE32(b + 2);
        if (length == 0)
            return 0; // a record that does not move the walk on
        p += length;
    }
    return 0;
}

uint8_t RawFileSys::FindEndOfScoreDocument(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kOtherDocumentSizeFindersWindow1M);
    if (!hb.Equals(0, "SCO5", 4))
        return 0;
    const uint64_t limit = 10485760;
    uint64_t p = 470;
    uint32_t measPlaces = 0;
    for (uint32_t n = 0; n < kMostSteps && p < limit && !Stopped(); ++n) {
        const uint8_t* b = hb.At(p, 8);
        if (!b)
            break;
        const QByteArray tag(reinterpret_cast<const char*>(b), 4);
        const uint64_t len = LoadBE32(b + 4);
        static const char* const kPlain[] = {"LINE", "PREC", "TITL", "TEXT", "FONT", "COLR", "DRUM", "WINI"};
        bool plain = false;
        for (const char* t : kPlain)
            plain = plain || tag == t;
        if (plain) {
            p += 8 + len;
        } else if (tag == "MEAS") {
            p += 62 + len;
        } else if (tag == "OMSD") {
            const uint64_t q = p + 8 + len;
            bool found = false;
            for (uint64_t k = 0; measPlaces < 512; ++k, ++measPlaces) {
                if (hb.Equals(q + k, "MEAS", 4)) {
                    const uint8_t* m = hb.At(q + k + 4, 4);
                    if (!m)
                        break;
                    p = q + k + 62 + LoadBE32(m);
                    found = true;
                    break;
                }
            }
            if (!found) {
                p = q;
                break;
            }
        } else {
            break;
        }
    }
    return AcceptLength(rec, p);
}

uint8_t RawFileSys::FindEndOfRawType162(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 2 * UnitBytes());
    const uint8_t* b = hb.At(0, 400);
    if (!b || LoadLE16(b) != 0 || b[2] != 7 || !(std::memcmp(b + 14, "Ve", 2) == 0 || std::memcmp(b + 14, "VW", 2) == 0))
        return 0;
    const uint8_t key[4] = {b[0], b[1], b[2], b[3]};
    const uint8_t reversed[4] = {b[3], b[2], b[1], b[0]};
    int64_t chain = -1;
    bool little = false;
    for (uint32_t i = 4; i + 4 <= 400 && chain < 0; ++i) {
        if (std::memcmp(b + i, key, 4) == 0)
            chain = int64_t(i) - 10;
        else if (std::memcmp(b + i, reversed, 4) == 0) {
            chain = int64_t(i) - 10;
            little = true;
        }
    }
    if (chain < 0)
        return 0;
    uint64_t p = uint64_t(chain);
    uint64_t last = 0;
    bool stepped = false;
    for (uint32_t n = 0; n < kMostSteps; ++n) {
        if (Stopped())
            return stepped ? AcceptLength(rec, last + 10) : 1;
        const uint8_t* r = hb.At(p + 10, 8);
        if (!r)
            return 1;
        const uint32_t L = little ? LoadLE32(r) : LoadBE32(r);
        const uint8_t* T = r + 4;
        const bool zeroTag = std::memcmp(T, "\0\0\0\0", 4) == 0;
        bool stop;
        if (!little)
            stop = L == 0 || (std::memcmp(T, "\x05\x79\x2C\xA4", 4) != 0 && !zeroTag && L != 78 && L != 84);
        else
            stop = (std::memcmp(T, "\xA4\x2C\x79\x05", 4) != 0 && !zeroTag) || L == 0;
        if (stop)
            break;
        last = p;
        stepped = true;
        p += L;
    }
    return stepped ? AcceptLength(rec, last + 10) : 1;
}

uint8_t RawFileSys::FindEndOfRawType167(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    constexpr uint64_t kLimit = 524288;
    HitBytes hb(*this, drive, startBlock, 10 * UnitBytes());
    const uint8_t* b = hb.At(0, 19);
    if (!b || std::memcmp(b, "\x03" "001", 4) != 0)
        return 0;
    const uint32_t form = LoadBE16(b + 17);
    const uint32_t bs = form == 0x0001 ? 256 : form == 0x0101 ? 512 : 0;
    if (bs == 0)
        return 1;
    const uint8_t* n1p = hb.At(bs, 2);
    if (!n1p)
        return 0;
    const uint32_t n1 = LoadBE16(n1p);
    const uint64_t A = uint64_t(n1) * bs;
    if (A == 0 || A >= kLimit)
        return 0;
    const uint64_t q = bs + A;
    const uint8_t* n2p = hb.At(q, 2);
    if (!n2p)
        return 0;
    const uint32_t n2 = LoadBE16(n2p);
    if (n2 == 0)
        return 0;
    const uint64_t B = uint64_t(n2) * bs;
    uint64_t p = q + B;
    for (uint32_t n = 0; n < kMostSteps && !Stopped(); ++n) {
        if (p >= kLimit)
            return 0;
        const uint8_t* w = hb.At(p, 2);
        if (!w)
            break;
        const uint32_t word = LoadBE16(w);
        if (word == n1) {
            p += A;
            continue;
        }
        if (word == n2) {
            p += B;
            continue;
        }
        bool moved = false;
        for (uint64_t k = p + 16; k + 2 <= p + 10 * 512 && k < kLimit; k += 16) {
            const uint8_t* x = hb.At(k, 2);
            if (!x)
                break;
            const uint32_t v = LoadBE16(x);
            if (v == n1 || v == n2) {
                p = k;
                moved = true;
                break;
            }
        }
        if (!moved)
            break;
    }
    return AcceptLength(rec, std::min<uint64_t>(p, kLimit));
}
