// Size finders of page-layout and drawing documents: the layout program
// whose files begin with a class identifier and "DOCUMENT" (ending with an
// XMP packet), the "XPR3" layout documents with their block chains (older
// files with 256-byte blocks, newer ones with 1 KiB blocks, in both byte
// orders), and the drawing documents with their end marks. Every chain walk
// remembers the blocks it visited, so a link that leads back ends it.
#include "recovery/carving/DocumentFinderSupport.h"

#include <cstring>
#include <unordered_set>

using namespace carve;
using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace {

constexpr uint32_t kPublishingSizeFindersWindow1M = 1u << 20;
// Upper bound for the links of one chain, beside the set of visited positions.
constexpr uint32_t kMostLinks = 1u << 16;

// Reads numbers in the byte order of the document. It only refers to the HitBytes, which must
// outlive it. On false the bytes could not be had and the output keeps its old value.
struct Ordered {
    HitBytes& hb;
    bool big;
    bool U16(uint64_t p, uint32_t* v)
    {
        const uint8_t* b = hb.At(p, 2);
        if (!b)
            return false;
        *v = big ? LoadBE16(b) : LoadLE16(b);
        return true;
    }
    bool U32(uint64_t p, uint32_t* v)
    {
        const uint8_t* b = hb.At(p, 4);
        if (!b)
            return false;
        *v = big ? LoadBE32(b) : LoadLE32(b);
        return true;
    }
};

// Older documents, Intel byte order: chains of 16-bit links in 256-byte
// blocks. Returns the end position of the first chain found, 0 for none.
uint64_t OldIntelChain(HitBytes& hb, uint64_t limit)
{
    // The word at 128 is the marker that the blocks are searched for.
    Ordered o{hb, false};
    uint32_t marker = 0;
    if (!o.U16(128, &marker))
        return 0;
    uint64_t s = 252;
    while (s + 6 <= limit && !Stopped()) {
        uint32_t w = 0, behind = 0;
        if (!o.U16(s, &w))
            return 0;
        if (w != marker) {
            s += 2;
            continue;
        }
        if (!o.U32(s + 2, &behind))
            return 0;
        // The two words behind the marker must each be 0 or 0xFFFF. Otherwise the match is taken
        // for chance and the search resumes at the next block: from 300 it goes to 512.
        if (behind != 0 && behind != 0xFFFF0000u && behind != 0x0000FFFFu && behind != 0xFFFFFFFFu) {
            s = (s / 256 + 1) * 256;
            continue;
        }
        // The link word is the last word of the block: a marker at 600 lies in the block at 512,
        // so q becomes 766.
        uint64_t q = (s / 256) * 256 + 254;
        uint64_t end = 0;
        std::unordered_set<uint64_t> seen;
        for (uint32_t n = 0; n < kMostLinks && seen.insert(q).second; ++n) {
            uint32_t word = 0, link = 0;
            if (!o.U16(q, &word))
                break;
            // A zero word means that the word before it holds an absolute block number counted
            // from 1. Link 5 leads to 1278, the last word of the block at 1024.
            if (word == 0) {
                end = q + 2;
                if (q < 2 || !o.U16(q - 2, &link) || link == 0 || uint64_t(link) * 256 < 2)
                    break;
                q = uint64_t(link) * 256 - 2;
            } else if (word == 0xFFFF) {
                // 0xFFFF means that the next block starts with a relative count. From 766 a count
                // of 3 leads to 1534. The count itself belongs to the file, hence the end at q +
                // 4.
                end = q + 4;
                if (!o.U16(q + 2, &link) || link == 0)
                    break;
                q += uint64_t(link) * 256;
            } else {
                break;
            }
        }
        // The end stays at the last block whose link word was understood, even if the walk broke
        // off behind it. With no such block the search goes on in the next one.
        if (end)
            return end;
        s = (s / 256 + 1) * 256;
    }
    return 0;
}

// Older documents, Motorola byte order, versions A and B.
uint64_t OldMacChain(HitBytes& hb, uint64_t limit)
{
    Ordered o{hb, true};
    uint32_t marker = 0;
    if (!o.U16(128, &marker))
        return 0;
    for (uint64_t s = 384; s + 2 <= limit && !Stopped(); s += 2) {
        uint32_t w = 0;
        if (!o.U16(s, &w))
            return 0;
        if (w != marker)
            continue;
        const uint64_t block = (s / 256) * 256;
        uint32_t start = 0;
        // A marker alone is too weak; the block must also hold 0xFFFF at offset 252, where its
        // link field starts.
        if (!o.U16(block + 252, &start) || start != 0xFFFF)
            continue;
        uint64_t q = block + 252;
        uint64_t end = 0;
        std::unordered_set<uint64_t> seen;
        for (uint32_t n = 0; n < kMostLinks && seen.insert(q).second; ++n) {
            uint32_t word = 0, link = 0;
            if (!o.U16(q, &word))
                break;
            // Set before the word is judged, so a block reached by a link counts in full even when
            // its own link word is unknown.
            end = q + 4;
            if (word == 0) {
                if (!o.U16(q + 2, &link) || link == 0 || uint64_t(link) * 256 < 4)
                    break;
                // The absolute number counts blocks from 1: link 6 gives 1532, the link field of
                // the block at 1280.
                q = uint64_t(link) * 256 - 4;
            } else if (word == 0xFFFF) {
                if (!o.U16(q + 4, &link) || link == 0)
                    break;
                q += uint64_t(link) * 256;
            } else {
                break;
            }
        }
        if (end)
            return end;
    }
    return 0;
}

// Older documents, Motorola byte order, version 00 39 00 38: byte links.
uint64_t OldMac38Chain(HitBytes& hb, uint64_t limit, bool* exact)
{
    Ordered o{hb, true};
    *exact = false;
    // The link byte sits at offset 254 of each 256-byte block, so the search starts at 510 in the
    // second block and moves by whole blocks.
    for (uint64_t s = 510; s < limit && !Stopped(); s += 256) {
        bool ok = false;
        if (hb.Byte(s, &ok) != 0xFF || !ok)
            continue;
        uint64_t q = s;
        std::unordered_set<uint64_t> seen;
        for (uint32_t n = 0; n < kMostLinks && seen.insert(q).second; ++n) {
            const uint8_t b = hb.Byte(q, &ok);
            if (!ok)
                return q;
            if (b == 0xFF) {
                uint32_t count = 0;
                if (!o.U16(q + 1, &count) || count == 0)
                    return q + 3;
                q += uint64_t(count) * 256;
            } else if (b == 0x00) {
                const uint8_t link = hb.Byte(q + 1, &ok);
                if (!ok)
                    return q;
                if (link == 0) {
                    *exact = true;
                    // This end already contains the bytes behind the chain. The exact flag tells
                    // QuarkOld not to add its own allowance again.
                    return q + 1 + 20482;
                }
                q = uint64_t(link) * 256 - 2;
            } else {
                return q;
            }
        }
        return q;
    }
    return 0;
}

} // namespace

uint8_t RawFileSys::FindEndOfInDesign(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 500 * 512);
    const uint8_t* b = hb.At(0, 32);
    if (!b || std::memcmp(b + 16, "DOCUMENT", 8) != 0)
        return 0;
    const bool little = LoadLE64(b + 24) == 1;
    uint32_t most = 0;
    // Both pages are read in full before the choice, and the highest of their 991 numbers each is
    // kept. The numbers take up bytes 128 to 4091 of a page.
    for (uint64_t page : {32768u, 36864u}) {
        const uint8_t* w = hb.At(page + 128, 991 * 4);
        if (!w)
            return 0;
        for (uint32_t i = 0; i < 991; ++i)
            most = std::max(most, LoadLE32(w + 4 * i));
    }
    if (most >= (1u << 20))
        return 0;
    // The highest page number plus one is where the packet search begins: 99 gives 409600.
    const uint64_t base = (uint64_t(most) + 1) * 4096;
    uint64_t q = 36;
    uint64_t packet = 0;
    bool found = false;
    for (int i = 0; i < 50 && !Stopped(); ++i) {
        q = 36 + uint64_t(i) * 4096;
        if (hb.Equals(base + q, "<?xpacket begin=", 16)) {
            found = true;
            break;
        }
    }
    if (found) {
        // The packet's length stands in the four bytes before it, in the byte order of the
        // document.
        const uint8_t* l = hb.At(base + q - 4, 4);
        if (l)
            packet = little ? LoadLE32(l) : LoadBE32(l);
    }
    const uint64_t end = base + q + packet;
    // The closing tag of the packet is 19 characters long, so a right length puts its start
    // exactly there. This confirms the page number and the length together.
    if (end < 19 || !hb.Equals(end - 19, "<?xpacket end=", 14))
        return 0;
    // The document ends with the 4 KiB page that holds the packet's end.
    return AcceptLength(rec, (end + 4095) / 4096 * 4096);
}

namespace {
// Returns 0 when the header does not fit, and 1 without setting a length when it fits but no chain
// was found or the scan was stopped.
uint8_t QuarkOld(RawFileSys& fs, RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, bool intel)
{
    HitBytes hb(fs, drive, startBlock, kPublishingSizeFindersWindow1M);
    const uint8_t* b = hb.At(0, 14);
    if (!b || b[0] != 0 || b[1] != 0 || std::memcmp(b + 2, intel ? "IIXPR3" : "MMXPR3", 6) != 0)
        return 0;
    const uint64_t limit = std::min<uint64_t>(20971520, hb.Left());
    if (Stopped())
        return 1;
    if (intel) {
        // The literals are split before "DC" because D and C are hex digits and would otherwise be
        // drawn into the \x00 escape.
        if (!(std::memcmp(b + 8, "\x41\x00\x41\x00" "DC", 6) == 0 || std::memcmp(b + 8, "\x42\x00\x42\x00" "DC", 6) == 0))
            return 0;
        const uint64_t end = OldIntelChain(hb, limit);
        return end ? AcceptLength(rec, end + 102400) : 1;
    }
    if (std::memcmp(b + 8, "\x00\x41\x00\x41" "DC", 6) == 0 || std::memcmp(b + 8, "\x00\x42\x00\x42" "DC", 6) == 0) {
        const uint64_t end = OldMacChain(hb, limit);
        return end ? AcceptLength(rec, end + 102400) : 1;
    }
    if (std::memcmp(b + 8, "\x00\x39\x00\x38", 4) == 0) {
        bool exact = false;
        const uint64_t end = OldMac38Chain(hb, limit, &exact);
        if (!end)
            return 1;
        // Ends that are not exact get 20480 bytes added for what follows the chain.
        return AcceptLength(rec, exact ? end : end + 20480);
    }
    return 0;
}

// Newer documents (1 KiB blocks): the version letter C, D or E.
uint8_t QuarkNew(RawFileSys& fs, RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, bool intel)
{
    HitBytes hb(fs, drive, startBlock, kPublishingSizeFindersWindow1M);
    const uint8_t* b = hb.At(0, 13);
    if (!b || b[0] != 0 || b[1] != 0 || std::memcmp(b + 2, intel ? "IIXPR3" : "MMXPR3", 6) != 0)
        return 0;
    char letter = 0;
    // The letter stands twice as a 16-bit character, with a zero or a blank as its other byte; the
    // byte order decides which of the two comes first.
    for (char c : {'C', 'D', 'E'}) {
        const char zeroForm[4] = {intel ? c : '\0', intel ? '\0' : c, intel ? c : '\0', intel ? '\0' : c};
        const char blankForm[4] = {intel ? c : ' ', intel ? ' ' : c, intel ? c : ' ', intel ? ' ' : c};
        if (std::memcmp(b + 8, zeroForm, 4) == 0 || std::memcmp(b + 8, blankForm, 4) == 0)
            letter = c;
    }
    if (!letter || (intel && b[12] != 'X'))
        return 0;
    Ordered o{hb, !intel};
    uint32_t w = 0, f = 0;
    uint64_t tail = 512000;
    if (!o.U32(1052, &w))
        return 1;
    // Values below 984 are an offset whose field still lies in the block at 1024: 983 + 1060 + 4
    // is 2047. Larger ones use a fixed position per letter, the last four bytes of a 1 KiB block.
    if (w >= 984) {
        const uint64_t at = letter == 'C' ? 25596 : letter == 'D' ? 32764 : 35836;
        if (!o.U32(at, &f))
            return 1;
    } else {
        if (!o.U32(uint64_t(w) + 1060, &f))
            return 1;
        // The allowance behind the chain grows with the block number. It is chosen before the
        // number is raised for D and E, so a D document with 400 still gets 102400 bytes.
        tail = f <= 400 ? 102400 : f <= 6000 ? 512000 : 1536000;
        if (letter != 'C')
            ++f;
    }
    if (f == 0)
        return 1;
    // Block numbers count from 1 and the link is the last four bytes of a block: block 10 has it
    // at 10236.
    uint64_t p = uint64_t(f) * 1024 - 4;
    std::unordered_set<uint64_t> seen;
    for (uint32_t n = 0; n < kMostLinks; ++n) {
        if (Stopped())
            return AcceptLength(rec, p);
        if (!seen.insert(p).second)
            return 0; // a chain that leads back to a block it left
        uint32_t word = 0;
        if (!o.U32(p, &word))
            return 1;
        // Must be tested before the size check below, which would refuse such words. The middle 16
        // bits are a relative count: 0xFF000300 moves on by 3 blocks, 3072 bytes.
        if ((word >> 24) == 0xFF) {
            const uint32_t count = (word >> 8) & 0xFFFF;
            if (count == 0)
                return AcceptLength(rec, p + tail);
            p += uint64_t(count) * 1024;
        } else if (word == 0) {
            return AcceptLength(rec, p + tail);
        } else if (word >= 524288000u) {
            return 0;
        } else {
            p = uint64_t(word) * 1024 - 4;
        }
    }
    return 0;
}
} // namespace

uint8_t RawFileSys::FindEndOfQuarkXPressIntelOld(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return QuarkOld(*this, rec, drive, startBlock, true);
}

uint8_t RawFileSys::FindEndOfQuarkXPressMacOld(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return QuarkOld(*this, rec, drive, startBlock, false);
}

uint8_t RawFileSys::FindEndOfQuarkXPressIntelNew(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return QuarkNew(*this, rec, drive, startBlock, true);
}

uint8_t RawFileSys::FindEndOfQuarkXPressMacNew(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return QuarkNew(*this, rec, drive, startBlock, false);
}

namespace {
uint8_t FreeHandDrawing(RawFileSys& fs, RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant)
{
    struct Drawing {
        const char* head;
        uint32_t headLen;
        uint32_t searchFrom; // added to X
        const char* mark;
        uint32_t markAdd;
        // Also the length used when the mark is not found, if it is not 0.
        uint64_t withoutMark; // 0: accepted without a length
    };
    static const Drawing kKinds[5] = {
        {"FH31", 4, 0, "\xFF\xFF\xFF\xFF", 4, 0},
        {"AGD1\xBE\xB8\xBB\xCE", 8, 1000, "\xFF\xFF\xFF\xFF", 4, 102400},
        {"AGD2\xBE\xB8\xBB\xCD", 8, 14000, "PRVW", 12, 102400},
        {"AGD3\xBE\xB8\xBB\xCC", 8, 14000, "PRVW", 16, 0},
        {"AGD4\xBE\xB8\xBB\xCB", 8, 14000, "PRVW", 16, 0},
    };
    if (variant > 4)
        return 0;
    const Drawing& k = kKinds[variant];
    HitBytes hb(fs, drive, startBlock, kPublishingSizeFindersWindow1M);
    const uint8_t* b = hb.At(0, 12);
    if (!b || std::memcmp(b, k.head, k.headLen) != 0)
        return 0;
    // The header stores a big-endian position at byte 8; the table says how far behind it the
    // search for the mark may begin.
    const uint64_t x = LoadBE32(b + 8);
    const uint64_t s = x + k.searchFrom;
    if (Stopped())
        return AcceptLength(rec, variant == 0 ? x : s);
    // The search runs from the start of the unit that holds S.
    const uint64_t from = s / fs.UnitBytes() * fs.UnitBytes();
    // With 512-byte units, X 20000 and variant 2, S is 34000 and the search covers 51200 bytes
    // from 33792. A mark at 40000 then gives the length 40012.
    const uint64_t at = hb.Find(from, from + 100 * uint64_t(fs.UnitBytes()), k.mark, 4);
    if (at != kNotFound)
        return AcceptLength(rec, at + k.markAdd);
    if (k.withoutMark)
        return AcceptLength(rec, k.withoutMark);
    return 1;
}
} // namespace

uint8_t RawFileSys::FindEndOfFreeHand3(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return FreeHandDrawing(*this, rec, drive, startBlock, 0);
}

uint8_t RawFileSys::FindEndOfFreeHandAgd1(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return FreeHandDrawing(*this, rec, drive, startBlock, 1);
}

uint8_t RawFileSys::FindEndOfFreeHandAgd2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return FreeHandDrawing(*this, rec, drive, startBlock, 2);
}

uint8_t RawFileSys::FindEndOfFreeHandAgd3(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return FreeHandDrawing(*this, rec, drive, startBlock, 3);
}

uint8_t RawFileSys::FindEndOfFreeHandAgd4(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return FreeHandDrawing(*this, rec, drive, startBlock, 4);
}

uint8_t RawFileSys::FindEndOfFreeHandType156(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    static const uint8_t kHead[8] = {0x1C, 0x01, 0x00, 0x00, 0x02, 0x00, 0x04, 0x1C};
    HitBytes hb(*this, drive, startBlock, kPublishingSizeFindersWindow1M);
    // The second form of the header is the first one moved by 128 bytes, and its last field ends
    // at byte 220.
    const uint8_t* b = hb.At(0, 220);
    if (!b)
        return 0;
    uint64_t r = 0, extra = 0;
    if (std::memcmp(b, kHead, 8) == 0) {
        r = uint64_t(LoadBE32(b + 88)) + 103;
        extra = 13;
    } else if (std::memcmp(b + 128, kHead, 8) == 0) {
        r = uint64_t(LoadBE32(b + 216)) + 231;
        extra = 436;
    } else {
        return 0;
    }
    const uint8_t* w = hb.At(r, 6);
    if (!w)
        return 1;
    if (std::memcmp(w + 4, "AG", 2) != 0)
        return 0;
    // The field at R counts the bytes behind it up to a remainder that depends on the header form.
    // In the first form a stored 1000 gives R 1103, and a count of 5000 there gives 5000 + 13 +
    // 1103 = 6116.
    return AcceptLength(rec, uint64_t(LoadBE32(w)) + extra + r);
}
