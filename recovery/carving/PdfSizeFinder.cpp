// Size finders of PDF documents: plain and linearized files, files with
// appended updates, and the files that carry "/Metadata" near their start.
// The file ends behind the line end of its last "%%EOF" marker: a marker
// that is followed by a further revision (an object or a cross-reference
// section) does not end it, nor does one that closes no revision (text in
// a stream). The document's title or creation date names it.
#include "recovery/carving/DocumentFinderSupport.h"

#include <cstring>

using namespace carve;

namespace {

constexpr uint32_t kPdfWindow = 1u << 20;
// Bytes searched for the next marker without meeting any object: a file
// whose end was overwritten is cut after its last complete object.
constexpr uint64_t kMostBytesWithoutObject = 64u << 20;
constexpr uint32_t kMetadataSpan = 1024;

// True when "/Metadata" starts at one of the first 1,024 positions.
bool MetadataNearStart(HitBytes& hb)
{
    return hb.Find(0, kMetadataSpan, "/Metadata") != kNotFound;
}

// True when a further revision follows a marker's line end at pos: blanks
// and line ends, then "N G obj" or "xref".
bool RevisionFollows(HitBytes& hb, uint64_t pos)
{
    const uint8_t* b = nullptr;
    uint32_t have = 0;
    for (uint32_t n : {64u, 16u, 8u, 4u})
        if ((b = hb.At(pos, n)) != nullptr) {
            have = n;
            break;
        }
    if (!b)
        return false;
    uint32_t i = 0;
    while (i < have && (b[i] == ' ' || b[i] == '\r' || b[i] == '\n' || b[i] == '\t' || b[i] == '\f' || b[i] == 0))
        ++i;
    if (i == have)
        return false;
    if (have - i >= 4 && std::memcmp(b + i, "xref", 4) == 0)
        return true;
    // "N G obj"
    uint32_t j = i;
    while (j < have && b[j] >= '0' && b[j] <= '9')
        ++j;
    if (j == i || j >= have || b[j] != ' ')
        return false;
    ++j;
    const uint32_t g = j;
    while (j < have && b[j] >= '0' && b[j] <= '9')
        ++j;
    if (j == g || j >= have)
        return false;
    while (j < have && b[j] == ' ')
        ++j;
    return have - j >= 3 && std::memcmp(b + j, "obj", 3) == 0;
}

// The date text "MM-DD-YYYY hh-mm-ss" from the 14 characters after a
// creation-date key.
QString DateText(const uint8_t* d)
{
    auto s = [d](int from, int n) { return QString::fromLatin1(reinterpret_cast<const char*>(d + from), n); };
    return s(4, 2) + QLatin1Char('-') + s(6, 2) + QLatin1Char('-') + s(0, 4) + QLatin1Char(' ') + s(8, 2)
           + QLatin1Char('-') + s(10, 2) + QLatin1Char('-') + s(12, 2);
}

bool PrintableText(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

// The document's name: its first title of four or more characters, else
// its creation date.
QString PdfName(HitBytes& hb, uint64_t end)
{
    const uint64_t span = std::min<uint64_t>(end, 16u << 20);
    uint64_t p = 0;
    for (int tries = 0; tries < 64; ++tries) {
        const uint64_t t = hb.Find(p, span, "/Title");
        if (t == kNotFound)
            break;
        const uint8_t* b = hb.At(t, 6 + 2 + 64);
        p = t + 6;
        if (!b)
            break;
        uint32_t i = 6;
        while (i < 8 && b[i] == ' ')
            ++i;
        if (b[i] != '(')
            continue;
        ++i;
        bool ended = false;
        const QString title = TextUpTo(b + i, 72 - i, 63, {")"}, &ended);
        if (ended && title.size() > 3 && PrintableText(title))
            return title;
    }
    for (const char* key : {"/CreationDate (D:", "/CreationDate(D:"}) {
        const uint64_t c = hb.Find(0, span, key);
        if (c == kNotFound)
            continue;
        const uint32_t k = uint32_t(std::strlen(key));
        const uint8_t* d = hb.At(c + k, 14);
        if (d) {
            bool digits = true;
            for (int i = 0; i < 14; ++i)
                digits = digits && d[i] >= '0' && d[i] <= '9';
            if (digits)
                return DateText(d);
        }
    }
    return QString();
}

// The end of a trailer dictionary that starts at or after pos: its
// closing ">>" (nested dictionaries counted) and line end; 0 when it does
// not close within 4 KiB.
uint64_t TrailerEnd(HitBytes& hb, uint64_t pos)
{
    int depth = 0;
    bool opened = false;
    for (uint64_t p = pos; p < pos + 4096; ++p) {
        const uint8_t* b = hb.At(p, 2);
        if (!b)
            return 0;
        if (b[0] == '<' && b[1] == '<') {
            ++depth;
            opened = true;
            ++p;
        } else if (b[0] == '>' && b[1] == '>') {
            if (--depth <= 0 && opened)
                return p + 2 + hb.LineEndAt(p + 2);
            ++p;
        }
    }
    return 0;
}

// True when an end marker closes a revision, not some other text: it
// follows "startxref" within 64 bytes, or it follows the last object or
// trailer dictionary (lastObject: the end of its line) with nothing but
// blanks and line ends between, as in files without a cross-reference
// section.
bool ClosesRevision(HitBytes& hb, uint64_t marker, uint64_t lastObject)
{
    constexpr uint64_t kNear = 64;
    const uint64_t from = marker > kNear ? marker - kNear : 0;
    if (hb.Find(from, marker, "startxref") != kNotFound)
        return true;
    if (lastObject == 0 || lastObject > marker || marker - lastObject > kNear)
        return false;
    for (uint64_t p = lastObject; p < marker; ++p) {
        bool ok = false;
        const uint8_t c = hb.Byte(p, &ok);
        if (!ok || (c != ' ' && c != '\r' && c != '\n' && c != '\t' && c != '\f' && c != 0))
            return false;
    }
    return true;
}

// The end of a PDF: behind the line end of the last "%%EOF" of the chain of
// revisions. A file cut before its marker ends after its last object (or
// its trailer); the header of a following file ends the search.
uint64_t PdfEnd(HitBytes& hb)
{
    uint64_t p = 5;
    uint64_t lastObject = 0;
    const uint64_t left = hb.Left();
    for (int revisions = 0; revisions < 4096; ++revisions) {
        int which = -1;
        uint64_t from = p;
        uint64_t marker = kNotFound;
        // Search on while objects keep turning up.
        while (true) {
            const uint64_t to = std::min<uint64_t>(from + kMostBytesWithoutObject, left);
            marker = hb.FindAny(from, to, {"%%EOF", "endobj", "trailer", "%PDF-"}, &which);
            if (marker == kNotFound || which == 3)
                break;
            if (which == 0 && ClosesRevision(hb, marker, lastObject))
                break;
            if (which == 1)
                lastObject = marker + 6 + hb.LineEndAt(marker + 6);
            else if (which == 2)
                lastObject = std::max(lastObject, TrailerEnd(hb, marker + 7));
            from = marker + 5;
        }
        if (marker == kNotFound || which == 3)
            return lastObject;
        const uint64_t end = marker + 5 + hb.LineEndAt(marker + 5);
        if (!RevisionFollows(hb, end))
            return end;
        p = end;
        lastObject = end;
    }
    return p;
}

} // namespace

uint8_t RawFileSys::FindEndOfPdf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    const bool metadataPass = gApp.bPdfMetadataFound != 0;
    HitBytes hb(*this, drive, startBlock, kPdfWindow);
    if (!hb.IsAllocated() || !hb.Equals(0, "%PDF", 4))
        return 0;
    if (!metadataPass && MetadataNearStart(hb))
        return 0;
    const uint64_t end = PdfEnd(hb);
    if (end == 0 || end > UINT32_MAX)
        return 0;
    if (metadataPass) {
        dwPdfLength = uint32_t(end);
        return 0;
    }
    SetFoundName(PdfName(hb, end));
    AppendStartBlock(startBlock);
    return AcceptLength(rec, end);
}

uint8_t RawFileSys::FindEndOfPdfWithMetadata(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    gApp.bPdfMetadataFound = 0;
    {
        HitBytes hb(*this, drive, startBlock, UnitBytes());
        if (!hb.Equals(0, "%PDF", 4) || Stopped())
            return 0;
        const uint64_t span = std::min<uint64_t>(kMetadataSpan, UnitBytes());
        if (hb.Find(0, span, "/Metadata") == kNotFound)
            return 0;
    }
    gApp.bPdfMetadataFound = 1;
    dwPdfLength = 0;
    FindEndOfPdf(rec, drive, startBlock);
    gApp.bPdfMetadataFound = 0;
    if (dwPdfLength == 0)
        return 0;
    HitBytes hb(*this, drive, startBlock, kPdfWindow);
    SetFoundName(PdfName(hb, dwPdfLength));
    AppendStartBlock(startBlock);
    return AcceptLength(rec, dwPdfLength);
}
