// Size finders of text formats: web pages, BinHex files, vCalendar files,
// XML property lists of the music library, mail messages of the emlx kind
// and computer-algebra notebooks. Each searches its closing text; a closing
// tag ends the file behind its line end.
#include "recovery/carving/DocumentFinderSupport.h"

#include <cstring>

using namespace carve;

namespace {
constexpr uint32_t kTextWindow = 1u << 20;
constexpr uint64_t kHtmlSpan = 2097145;
} // namespace

uint8_t RawFileSys::FindEndOfHtml(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kTextWindow);
    if (!hb.Equals(0, "<!DOCTYPE HTML ", 15) && !hb.Equals(0, "<!doctype html ", 15) && !hb.Equals(0, "<html", 5)
        && !hb.Equals(0, "<HTML", 5))
        return 0;
    gApp.strRawFoundName.clear();
    const uint64_t span = std::min<uint64_t>(kHtmlSpan, hb.Left());
    uint64_t p = 0;
    bool titled = false;
    for (int steps = 0; steps < 1 << 16; ++steps) {
        int which = -1;
        const uint64_t at = titled ? hb.FindAny(p, span, {"</html>", "</HTML>"}, &which)
                                   : hb.FindAny(p, span, {"</html>", "</HTML>", "<title>", "<TITLE>"}, &which);
        if (at == kNotFound)
            break;
        if (which <= 1) {
            AppendStartBlock(startBlock);
            return AcceptLength(rec, at + 7 + hb.LineEndAt(at + 7));
        }
        titled = true;
        p = at + 7;
        const uint8_t* b = hb.At(p, 72);
        if (b) {
            bool ended = false;
            QString title = TextUpTo(b, 72, 64, {"</TITLE>", "</title>"}, &ended);
            if (!title.isEmpty() && (title[0] == QLatin1Char('\n') || title[0] == QLatin1Char('\r')
                                     || title[0] == QLatin1Char('.')))
                title[0] = QLatin1Char('-');
            title.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (!title.trimmed().isEmpty())
                SetFoundName(title.trimmed());
        }
    }
    AppendStartBlock(startBlock);
    return AcceptLength(rec, span);
}

uint8_t RawFileSys::FindEndOfBinHex(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kTextWindow);
    if (!hb.Equals(0, "(This file", 10) || !hb.Equals(34, "BinHex 4.0", 10) || Stopped())
        return 0;
    // The encoded data runs from the first ":" after the header line to the
    // next ":" (the BinHex alphabet has no colon).
    const uint64_t first = hb.Find(45, UnitBytes(), ":");
    if (first == kNotFound)
        return 0;
    const uint64_t last = hb.Find(first + 1, first + (64u << 20), ":");
    if (last == kNotFound)
        return 0;
    return AcceptLength(rec, last + 1 + hb.LineEndAt(last + 1));
}

uint8_t RawFileSys::FindEndOfVcalendar(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kTextWindow);
    if (!hb.Equals(0, "BEGIN:VCALENDAR", 15))
        return 0;
    const uint64_t at = hb.Find(15, 10485760, "END:VCALENDAR");
    if (at == kNotFound)
        return 0;
    return AcceptLength(rec, at + 13 + hb.LineEndAt(at + 13));
}

uint8_t RawFileSys::FindEndOfItunesPlist(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kTextWindow);
    if (!hb.Equals(0, "<?xml ve", 8))
        return 0;
    if (hb.Find(300, 2 * UnitBytes(), "iTunes") == kNotFound)
        return 0;
    const uint64_t at = hb.Find(8, 2 * UnitBytes() + 2097152, "</plist>");
    if (at == kNotFound)
        return 0;
    return AcceptLength(rec, at + 8 + hb.LineEndAt(at + 8));
}

uint8_t RawFileSys::FindEndOfEmlx(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kTextWindow);
    int k = -1;
    for (int i = 0; i <= 9 && k < 0; ++i)
        if (hb.Equals(uint64_t(i), "Return-Path", 11) || hb.Equals(uint64_t(i), "Mime-Version", 12))
            k = i;
    if (k < 0)
        return 0;
    int64_t count = 0;
    if (k > 0) {
        const uint8_t* b = hb.At(0, uint32_t(k));
        count = b ? AtoiBytes(b, uint32_t(k)) : 0;
    }
    if (count < 0)
        return 0;
    const uint64_t plist = uint64_t(count) + uint64_t(k);
    gApp.strRawFoundName.clear();
    if (!hb.Equals(plist, "<?xml", 5)) {
        // Without the property list the message length itself is known.
        return AcceptLength(rec, plist + 524288);
    }
    const uint64_t limit = plist + 5242752;
    uint64_t p = plist + 6;
    bool subject = false;
    while (true) {
        int which = -1;
        const uint64_t at = subject ? hb.FindAny(p, limit, {"</plist>"}, &which)
                                    : hb.FindAny(p, limit, {"</plist>", "<key>subject</key>"}, &which);
        if (at == kNotFound)
            return AcceptLength(rec, plist + 2048 + 5242752);
        if (which == 0) {
            AppendStartBlock(startBlock);
            return AcceptLength(rec, at + 8 + hb.LineEndAt(at + 8));
        }
        subject = true;
        p = at + 18;
        const uint64_t s = hb.Find(p, p + 64, "<string>");
        if (s != kNotFound) {
            const uint8_t* b = hb.At(s + 8, 64);
            if (b) {
                bool ended = false;
                const QString text = TextUpTo(b, 64, 64, {"</string>"}, &ended);
                if (text.size() >= 4)
                    SetFoundName(text);
            }
        }
    }
}

uint8_t RawFileSys::FindEndOfMathematicaNotebook(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    HitBytes hb(*this, drive, startBlock, kTextWindow);
    if (!hb.Equals(0, "(* Content-type:", 16) || !hb.Equals(25168, "mgV65", 5))
        return 0;
    if (Stopped())
        return AcceptLength(rec, 25327);
    const uint64_t limit = std::min<uint64_t>(10485760 - 17, hb.Left());
    const uint64_t at = hb.Find(25327, limit, "NotebookSignature");
    return AcceptLength(rec, at == kNotFound ? limit : at + 47);
}
