// Size finders of PostScript documents and Encapsulated PostScript files
// (text headers and the DOS binary header with its sections), and the two
// helpers they share: the walk of the document-structuring comments to the
// end marker, and the name from the title or creation-date comment.
#include "recovery/carving/DocumentFinderSupport.h"

#include <cstring>

using namespace carve;
using platform::LoadLE32;

namespace {

constexpr uint32_t kPsWindow = 1u << 20;
constexpr uint64_t kPsWalkLimit = 20971520; // 20 MiB
const uint8_t kDosEpsMagic[4] = {0xC5, 0xD0, 0xD3, 0xC6};

// ReadDosEps fills these by position, so their order must stay that of the header fields. A WMF or
// TIFF section with a zero offset or length counts as absent.
struct DosEps {
    uint32_t psOffset, psLength, wmfOffset, wmfLength, tiffOffset, tiffLength;
};

bool ReadDosEps(HitBytes& hb, DosEps* d)
{
    // The magic and the six 32-bit fields behind it end at byte 28, so these 30 bytes cover every
    // read below.
    const uint8_t* b = hb.At(0, 30);
    if (!b || std::memcmp(b, kDosEpsMagic, 4) != 0)
        return false;
    *d = {LoadLE32(b + 4), LoadLE32(b + 8), LoadLE32(b + 12), LoadLE32(b + 16), LoadLE32(b + 20), LoadLE32(b + 24)};
    return true;
}

// The end of the last of the binary file's sections.
uint64_t DosEpsEnd(const DosEps& d)
{
    // The sums are made in 64 bits because two 32-bit fields can add up to more than 4 GiB.
    // PostScript at 30 for 1000 bytes and a TIFF at 1030 for 200 bytes give an end of 1230.
    uint64_t end = uint64_t(d.psOffset) + d.psLength;
    if (d.wmfOffset && d.wmfLength)
        end = std::max(end, uint64_t(d.wmfOffset) + d.wmfLength);
    if (d.tiffOffset && d.tiffLength)
        end = std::max(end, uint64_t(d.tiffOffset) + d.tiffLength);
    return end;
}

// The title of a DOS EPS file: the text after "%%Title: " in the
// PostScript section, up to ".EPS" or ".eps".
void DosEpsTitle(HitBytes& hb, const DosEps& d)
{
    const uint64_t from = d.psOffset;
    const uint64_t t = hb.Find(from, from + 10 * 512, "%%Title: ");
    if (t == kNotFound)
        return;
    const uint8_t* b = hb.At(t + 9, 128);
    if (!b)
        return;
    bool ended = false;
    const QString title = TextUpTo(b, 128, 128, {".EPS", ".eps", "\r", "\n"}, &ended);
    if (ended && !title.isEmpty())
        SetFoundName(title);
}

bool IsDigitText(const uint8_t* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] < '0' || p[i] > '9')
            return false;
    return true;
}

} // namespace

// Builds the found name from the first title or creation-date comment within two units behind
// offset. The result tells whether such a comment was met, not whether a usable name came out of
// it.
bool RawFileSys::ReadEpsTitleAndDate(uint8_t drive, int64_t startBlock, uint32_t offset)
{
    // Cleared first, so that the name of an earlier hit cannot stay on a file that has neither
    // comment.
    gApp.strRawFoundName.clear();
    HitBytes hb(*this, drive, startBlock, 2 * UnitBytes() + offset);
    const uint64_t span = 2 * uint64_t(UnitBytes());
    int which = -1;
    const uint64_t at = hb.FindAny(offset, offset + span, {"%%Title:", "%%CreationDate:"}, &which);
    bool met = false;
    if (at != kNotFound) {
        met = true;
        // The key lengths are those of the two search texts. For a title at 100 the key ends at
        // 108; with " (" behind it the text starts at 110, with a plain blank at 109.
        const uint32_t key = which == 0 ? 8 : 15;
        uint64_t p = at + key;
        if (which == 0 && hb.Equals(p, " (", 2))
            ++p;
        ++p; // the separator
        const uint8_t* b = nullptr;
        uint32_t have = 0;
        // Near the end of the readable bytes 127 may be too many to ask for. The request shrinks
        // to 111, 95 and so on down to 15, then by single bytes, until some bytes are returned.
        for (uint32_t n = 127; n >= 1 && !b; n = n > 16 ? n - 16 : n - 1)
            if ((b = hb.At(p, n)) != nullptr)
                have = n;
        if (b) {
            bool ended = false;
            const QString text = which == 0
                                     ? TextUpTo(b, have, 127, {"%%", ".EPS", ".eps", ".ai", ".AI", "\r", "\n"}, &ended)
                                     : TextUpTo(b, have, 127, {"%%", "\r", "\n"}, &ended);
            QString name = text;
            // The opening parenthesis was stepped over above, so its partner at the end of the
            // title goes as well.
            if (which == 0 && name.endsWith(QLatin1Char(')')))
                name.chop(1);
            if (ended && !name.trimmed().isEmpty())
                SetFoundName(name.trimmed());
        }
    }
    AppendStartBlock(startBlock);
    return met;
}

// Returns the length up to the end marker that belongs to the outermost document. Embedded
// documents and resources carry end markers of their own, so a marker counts only at depth 0: for
// begin, EOF, end, EOF the second EOF ends the file.
uint32_t RawFileSys::SkipPostScriptSections(uint32_t offset, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kPsWindow);
    if (!hb.IsAllocated())
        return 0;
    const uint64_t limit = std::min<uint64_t>(kPsWalkLimit, hb.Left());
    uint64_t p = uint64_t(offset) + 14;
    int depth = 0;
    for (uint32_t steps = 0; steps < (1u << 20) && p < limit; ++steps) {
        int which = -1;
        const uint64_t at = hb.FindAny(p, limit,
                                       {"%%EOF", "%%BeginDocument", "%%EndDocument", "%%BeginResource",
                                        "%%EndResource", "%%BeginData:", "%%BeginBinary:"},
                                       &which);
        // Without a further marker the file is taken to reach the limit, which is 20 MiB or what
        // is left of the source, whichever is less.
        if (at == kNotFound)
            return uint32_t(std::min<uint64_t>(limit, UINT32_MAX));
        switch (which) {
        case 0:
            if (depth == 0)
                return uint32_t(at + 5 + hb.LineEndAt(at + 5));
            p = at + 5;
            break;
        case 1:
        case 3:
            ++depth;
            p = at + 15;
            break;
        case 2:
        // Both kinds of section share one depth counter. A surplus end comment leaves it at 0,
        // since a negative depth would hide the real end marker.
        case 4:
            if (depth > 0)
                --depth;
            p = at + 13;
            break;
        case 5:
        case 6: {
            // A counted block of binary data: its bytes are not scanned.
            const uint32_t key = which == 5 ? 12 : 14;
            const uint8_t* b = hb.At(at + key, 15);
            const uint8_t* line = hb.At(at + key, 64);
            int64_t count = b ? AtoiBytes(b, 15) : 0;
            if (line) {
                const QByteArray l(reinterpret_cast<const char*>(line), 64);
                const int eol = l.indexOf('\n');
                // A count given in lines says nothing about bytes, so only the comment line itself
                // is stepped over and the search goes on in the data.
                if (l.left(eol < 0 ? 64 : eol).contains("Lines"))
                    count = 0;
                p = at + key + uint64_t(eol < 0 ? 0 : eol + 1);
            } else {
                p = at + key;
            }
            // A count of 4096 moves the search 4096 bytes past the comment line, so marker texts
            // that occur by chance in the data are not met.
            if (count > 0)
                p += uint64_t(count);
            break;
        }
        default: p = at + 1; break;
        }
    }
    // Reached when a counted block leads past the limit or the steps run out; the length is cut to
    // the limit.
    return uint32_t(std::min<uint64_t>(p, limit));
}

uint8_t RawFileSys::FindEndOfEps(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 2 * UnitBytes());
    DosEps d{};
    if (ReadDosEps(hb, &d)) {
        HitBytes title(*this, drive, startBlock, 10 * UnitBytes());
        gApp.strRawFoundName.clear();
        DosEpsTitle(title, d);
        AppendStartBlock(startBlock);
        return AcceptLength(rec, DosEpsEnd(d));
    }
    if (!hb.Equals(0, "%!PS-Adobe", 10) || !hb.Equals(15, "EPSF", 4))
        return 0;
    const uint8_t* v = hb.At(15, 8);
    // "EPSF-3.0" fills bytes 15 to 22, so with a one-byte line end the comments start at 24. Other
    // versions are searched from the tag itself.
    const uint32_t nameAt = (v && std::memcmp(v, "EPSF-3.0", 8) == 0) ? 24 : 15;
    ReadEpsTitleAndDate(drive, startBlock, nameAt);
    return AcceptLength(rec, SkipPostScriptSections(nameAt, drive, startBlock));
}

uint8_t RawFileSys::FindEndOfPostScript(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 2 * UnitBytes());
    // Files with the EPSF tag are left to FindEndOfEps, so that one header is not claimed by both
    // finders.
    if (!hb.Equals(0, "%!PS", 4) || hb.Equals(15, "EPSF", 4))
        return 0;
    ReadEpsTitleAndDate(drive, startBlock, 15);
    return AcceptLength(rec, SkipPostScriptSections(15, drive, startBlock));
}

uint8_t RawFileSys::FindEndOfPostScriptType157(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kPsWindow);
    if (!hb.Equals(0, "%!Po", 4) || hb.Equals(15, "EPSF", 4) || Stopped())
        return 0;
    const uint64_t at = hb.Find(0, 5242872, "Pages: 1");
    if (at == kNotFound)
        return 0;
    // The text has eight characters and two more bytes are counted behind it: found at 2000, it
    // gives a length of 2010.
    return AcceptLength(rec, at + 10);
}

uint8_t RawFileSys::FindEndOfPostScriptType158(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 2 * UnitBytes());
    if (!hb.Equals(0, "%!PS", 4) || hb.Equals(15, "EPSF", 4))
        return 0;
    // The version follows the eleven characters of "%!PS-Adobe-". It is accepted as 2.0, 3.0, 3.1
    // with a carriage return right behind it, or a digit followed by 3.0.
    const uint8_t* v = hb.At(11, 4);
    if (!v)
        return 0;
    const bool known = std::memcmp(v, "2.0", 3) == 0 || std::memcmp(v, "3.1\r", 4) == 0
                       || std::memcmp(v, "3.0", 3) == 0 || (IsDigitText(v, 1) && std::memcmp(v + 1, "3.0", 3) == 0);
    if (!known)
        return 0;
    return AcceptLength(rec, SkipPostScriptSections(11, drive, startBlock));
}

// Measures like the binary branch of FindEndOfEps, but leaves the found name untouched.
uint8_t RawFileSys::FindEndOfDosEps(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, 2 * UnitBytes());
    DosEps d{};
    if (!ReadDosEps(hb, &d))
        return 0;
    return AcceptLength(rec, DosEpsEnd(d));
}
