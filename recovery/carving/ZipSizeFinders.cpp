// Size finders of zip packages: office packages, OpenDocument packages,
// packages of the "Index/" office suite, session packages, EPUB books and
// plain archives. All of them walk the local headers from the start of the
// hit to the central directory and its end record, and sort the package by
// the names of its members into the document-kind marks.
#include "recovery/carving/DocumentFinderSupport.h"

#include <cstring>

using namespace carve;
using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace {

constexpr uint32_t kWindow4M = 4u << 20;
constexpr uint32_t kWindow8M = 8u << 20;
// Most headers walked in one package: a damaged chain ends there.
constexpr uint32_t kMostHeaders = 1u << 20;

enum class Family { T92, T249, T247, T72, Odf, T248, T237 };
enum class Member { Continue, Stop, RejectNow };

uint32_t Bit(int k) { return 1u << k; }

bool AnyOf(uint32_t mask)
{
    for (int k = 0; k < 29; ++k)
        if ((mask & Bit(k)) && Kind(k))
            return true;
    return false;
}

void SetKinds(uint32_t mask, uint8_t value)
{
    for (int k = 0; k < 29; ++k)
        if (mask & Bit(k))
            Kind(k) = value;
}

const uint32_t kOdfAll = Bit(kKindOpenDocument) | Bit(kKindOdt) | Bit(kKindOtt) | Bit(kKindOds) | Bit(kKindOdb)
                         | Bit(kKindOts) | Bit(kKindOdm) | Bit(kKindOdp) | Bit(kKindOtp);
const uint32_t kOffice3 = Bit(kKindWord) | Bit(kKindPresentation) | Bit(kKindSpreadsheet);
const uint32_t kIndexSuite = Bit(kKindPages) | Bit(kKindNumbers) | Bit(kKindKeynote);

// The reset at the start of every zip finder.
void ResetKinds(uint8_t noOffice)
{
    SetKinds(Bit(kKindQuickLook) | Bit(kKindEpub) | kOdfAll | kIndexSuite | Bit(kKindCaptureOne), 0);
    SetKinds(kOffice3, 0);
    Kind(kKindNoOfficeMember) = noOffice;
}

bool NameBegins(const uint8_t* name, uint32_t len, const char* text)
{
    const size_t n = std::strlen(text);
    return len >= n && std::memcmp(name, text, n) == 0;
}

struct Rules {
    Family family;
    uint32_t entryRefuse;
    uint32_t endRefuse;
    uint8_t noOfficeAfterReset;
    uint32_t window;
};

// The office kind of a member name ("word", "xl", "ppt"), or -1.
int OfficeKind(const uint8_t* name, uint32_t len)
{
    if (NameBegins(name, len, "word"))
        return kKindWord;
    if (NameBegins(name, len, "xl"))
        return kKindSpreadsheet;
    if (NameBegins(name, len, "ppt"))
        return kKindPresentation;
    return -1;
}

void QuickLookClears()
{
    SetKinds(kOffice3 | Bit(kKindCompound) | Bit(kKindOfficeZip) | Bit(kKindNoOfficeMember) | Bit(kKindCaptureOne)
                 | Bit(kKindPages),
             0);
}

struct WalkState {
    bool calculationEngine = false; // type 247: "Index/CalculationEngin" met
};

// The member tests of one family on a local header's name. `after` reads
// bytes at a distance from the start of the name (for the OpenDocument
// tests), null when they are not there.
Member TestMember(Family f, const uint8_t* name, uint32_t len, HitBytes& hb, uint64_t namePos, WalkState& st)
{
    const int office = OfficeKind(name, len);
    switch (f) {
    case Family::T92:
        if (office >= 0) {
            Kind(office) = 1;
            Kind(kKindNoOfficeMember) = 0;
            Kind(kKindCaptureOne) = 0;
            Kind(kKindOfficeZip) = 1;
            Kind(kKindCompound) = 0;
            return Member::Continue;
        }
        break;
    case Family::T249:
    case Family::T247:
    case Family::Odf:
        if (office >= 0) {
            SetKinds(kOffice3 | Bit(kKindNoOfficeMember) | Bit(kKindCaptureOne), 0);
            Kind(office) = 1;
            Kind(kKindOfficeZip) = 1;
            Kind(kKindCompound) = 0;
            return Member::Stop;
        }
        break;
    case Family::T72:
        if (office >= 0) {
            Kind(office) = 1;
            Kind(kKindNoOfficeMember) = 0;
            Kind(kKindCaptureOne) = 0;
            return Member::Continue;
        }
        break;
    case Family::T248:
        if (office >= 0) {
            SetKinds(kOffice3 | Bit(kKindNoOfficeMember) | Bit(kKindCaptureOne) | Bit(kKindCompound), 0);
            Kind(office) = 1;
            Kind(kKindOfficeZip) = 1;
            return Member::Stop;
        }
        break;
    case Family::T237:
        if (office >= 0) {
            Kind(office) = 1;
            Kind(kKindNoOfficeMember) = 0;
            Kind(kKindCaptureOne) = 0;
            return Member::Stop;
        }
        break;
    }

    if (NameBegins(name, len, "CaptureOne")) {
        switch (f) {
        case Family::T92:
            Kind(kKindPresentation) = 0;
            Kind(kKindNoOfficeMember) = 0;
            Kind(kKindCaptureOne) = 1;
            Kind(kKindCompound) = 0;
            Kind(kKindOfficeZip) = 0;
            return Member::Stop;
        case Family::T249:
        case Family::T247:
        case Family::Odf:
            SetKinds(kOffice3 | Bit(kKindNoOfficeMember) | Bit(kKindCompound) | Bit(kKindOfficeZip), 0);
            Kind(kKindCaptureOne) = 1;
            return Member::Stop;
        case Family::T72:
            Kind(kKindCaptureOne) = 1;
            return Member::RejectNow;
        case Family::T248:
            SetKinds(kOffice3 | Bit(kKindNoOfficeMember) | Bit(kKindCompound) | Bit(kKindOfficeZip), 0);
            Kind(kKindCaptureOne) = 1;
            return Member::Stop;
        case Family::T237:
            SetKinds(kOffice3 | Bit(kKindNoOfficeMember), 0);
            Kind(kKindCaptureOne) = 1;
            return Member::Continue;
        }
    }

    if (f == Family::T247 && NameBegins(name, len, "Index/")) {
        if (NameBegins(name, len, "Index/Tables"))
            Kind(kKindNumbers) = 1;
        else if (NameBegins(name, len, "Index/MasterSlide"))
            Kind(kKindKeynote) = 1;
        else if (NameBegins(name, len, "Index/CalculationEngin"))
            st.calculationEngine = true;
        SetKinds(kOffice3 | Bit(kKindCompound) | Bit(kKindOfficeZip) | Bit(kKindCaptureOne), 0);
        return Member::Continue;
    }
    bool indexSuite = NameBegins(name, len, "Index/CalculationEngin");
    if (indexSuite && f == Family::Odf)
        indexSuite = hb.Equals(namePos + 30, "Inde", 4);
    if (indexSuite) {
        Kind(kKindNoOfficeMember) = 0;
        SetKinds(kIndexSuite, 1);
        return f == Family::T72 ? Member::RejectNow : Member::Stop;
    }

    bool quickLook = false;
    if (f == Family::Odf)
        quickLook = hb.Equals(namePos + 30, "QuickLook", 9);
    else
        quickLook = NameBegins(name, len, "QuickLook");
    if (quickLook) {
        QuickLookClears();
        Kind(kKindQuickLook) = 1;
        Kind(kKindEpub) = 0;
        if (f == Family::T72)
            return Member::RejectNow;
        return f == Family::T248 ? Member::Continue : Member::Stop;
    }

    if (f == Family::Odf) {
        if (hb.Equals(namePos + 30, "META-INF", 8)) {
            QuickLookClears();
            Kind(kKindEpub) = 1;
        }
        return Member::Continue;
    }
    if (NameBegins(name, len, "OPS/")) {
        QuickLookClears();
        Kind(kKindQuickLook) = 0;
        Kind(kKindEpub) = 1;
        if (f == Family::T72)
            return Member::RejectNow;
        return f == Family::T249 ? Member::Continue : Member::Stop;
    }
    return Member::Continue;
}

// The OpenDocument kind told by the media type stored at byte 60: the
// longest name that matches wins.
void ClassifyOpenDocument(HitBytes& hb)
{
    static const struct { const char* name; int kind; } kKinds[] = {
        {"opendocument.text", kKindOdt},
        {"opendocument.text-template", kKindOtt},
        {"opendocument.text-master", kKindOdm},
        {"opendocument.base", kKindOdb},
        {"opendocument.spreadsheet", kKindOds},
        {"opendocument.spreadsheet-template", kKindOts},
        {"opendocument.presentation", kKindOdp},
        {"opendocument.presentation-template", kKindOtp},
    };
    int best = -1;
    size_t bestLen = 0;
    for (const auto& k : kKinds) {
        const size_t n = std::strlen(k.name);
        if (n > bestLen && hb.Equals(60, k.name, uint32_t(n))) {
            best = k.kind;
            bestLen = n;
        }
    }
    if (best >= 0) {
        Kind(kKindOpenDocument) = 1;
        Kind(best) = 1;
    }
}

// Where the next header stands after a member written with a data
// descriptor (sizes 0 in its local header): the first local or central
// header signature after its data. kNotFound when there is none.
uint64_t AfterDataDescriptor(HitBytes& hb, uint64_t dataPos)
{
    int which = -1;
    const uint64_t limit = hb.Left() == UINT64_MAX ? dataPos + (uint64_t(1) << 32) : hb.Left();
    return hb.FindAny(dataPos, limit, {"PK\x03\x04", "PK\x01\x02"}, &which);
}

// The compressed size of a member whose local header says 0xFFFFFFFF: the
// 64-bit value of its ZIP64 extra field.
bool Zip64CompressedSize(HitBytes& hb, uint64_t extraPos, uint32_t extraLen, uint64_t* size)
{
    uint64_t q = extraPos;
    const uint64_t end = extraPos + extraLen;
    while (q + 4 <= end) {
        const uint8_t* f = hb.At(q, 4);
        if (!f)
            return false;
        const uint16_t id = LoadLE16(f), len = LoadLE16(f + 2);
        if (id == 1 && len >= 16) {
            const uint8_t* v = hb.At(q + 4, 16);
            if (!v)
                return false;
            *size = LoadLE64(v + 8);
            return true;
        }
        q += 4u + len;
    }
    return false;
}

// The end of the package when an end record (or a ZIP64 end record with
// its locator) stands at q: the end record with its comment.
uint64_t EndRecordAt(HitBytes& hb, uint64_t q)
{
    const uint8_t* h = hb.At(q, 4);
    if (!h)
        return 0;
    if (std::memcmp(h, "PK\x05\x06", 4) == 0) {
        const uint8_t* e = hb.At(q, 22);
        return e ? q + 22 + LoadLE16(e + 20) : 0;
    }
    if (std::memcmp(h, "PK\x06\x06", 4) == 0) {
        const uint8_t* z = hb.At(q, 12);
        if (!z)
            return 0;
        const uint64_t recordLen = LoadLE64(z + 4);
        if (recordLen < 44 || recordLen > (1u << 20))
            return 0;
        const uint64_t locator = q + 12 + recordLen;
        if (!hb.Equals(locator, "PK\x06\x07", 4) || !hb.Equals(locator + 20, "PK\x05\x06", 4))
            return 0;
        const uint8_t* e = hb.At(locator + 20, 22);
        return e ? locator + 20 + 22 + LoadLE16(e + 20) : 0;
    }
    return 0;
}

struct WalkResult {
    bool rejectNow = false;
    bool centralSeen = false;
    bool endFound = false;
    uint32_t headersWalked = 0; // local headers after the start position
    uint64_t position = 0;      // where the walk ended, or the end
};

WalkResult Walk(HitBytes& hb, const Rules& r, uint64_t startPos, WalkState& st)
{
    WalkResult w;
    uint64_t p = startPos;
    for (uint32_t steps = 0; steps < kMostHeaders; ++steps) {
        if (Stopped())
            break;
        const uint8_t* sig = hb.At(p, 4);
        if (!sig)
            break;
        if (std::memcmp(sig, "PK\x03\x04", 4) == 0) {
            const uint8_t* h = hb.At(p, 30);
            if (!h)
                break;
            const uint16_t flags = LoadLE16(h + 6);
            uint64_t csize = LoadLE32(h + 18);
            const uint32_t nameLen = LoadLE16(h + 26), extraLen = LoadLE16(h + 28);
            const uint8_t* name = hb.At(p + 30, std::max<uint32_t>(nameLen, 1));
            if (!name)
                break;
            // Copy the name: later reads may move the window.
            const QByteArray nameCopy(reinterpret_cast<const char*>(name), int(nameLen));
            const Member m = TestMember(r.family, reinterpret_cast<const uint8_t*>(nameCopy.constData()), nameLen,
                                        hb, p + 30, st);
            ++w.headersWalked;
            if (m == Member::RejectNow) {
                w.rejectNow = true;
                w.position = p;
                return w;
            }
            if (m == Member::Stop)
                break;
            const uint64_t data = p + 30 + nameLen + extraLen;
            uint64_t next;
            if (csize == 0xFFFFFFFFu && Zip64CompressedSize(hb, p + 30 + nameLen, extraLen, &csize))
                next = data + csize;
            else if ((flags & 8) && csize == 0)
                next = AfterDataDescriptor(hb, data);
            else
                next = data + csize;
            if (next == kNotFound || next <= p)
                break;
            p = next;
            continue;
        }
        if (std::memcmp(sig, "PK\x01\x02", 4) == 0) {
            const uint8_t* h = hb.At(p, 46);
            if (!h)
                break;
            const uint64_t q = p + 46 + LoadLE16(h + 28) + LoadLE16(h + 30) + LoadLE16(h + 32);
            w.centralSeen = true;
            const uint64_t end = EndRecordAt(hb, q);
            if (end) {
                w.endFound = true;
                w.position = end;
                return w;
            }
            p = q;
            continue;
        }
        break;
    }
    w.position = p;
    return w;
}

// The size finders of the family differ in their lists and member tests.
uint8_t ZipFinder(RawFileSys& fs, RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, const Rules& r,
                  uint32_t maxKb, uint8_t* pbSkipFile)
{
    (void)maxKb;
    if (AnyOf(r.entryRefuse) || Stopped())
        return 0;
    HitBytes hb(fs, drive, startBlock, r.window);
    if (!hb.IsAllocated() || !hb.Equals(0, "PK\x03\x04", 4))
        return 0;
    ResetKinds(r.noOfficeAfterReset);
    const bool openDocument = hb.Equals(60, "opendocument.", 13);
    if (r.family == Family::Odf) {
        if (!openDocument)
            return 0;
        ClassifyOpenDocument(hb);
    } else if (openDocument) {
        Kind(kKindOpenDocument) = 1;
        return 0;
    }

    // Types 72 and 237 begin their walk after the first member, which is
    // tested on its own.
    uint64_t start = 0;
    WalkState st;
    if (r.family == Family::T72 || r.family == Family::T237) {
        const uint8_t* h = hb.At(0, 30);
        if (!h)
            return 0;
        const uint32_t nameLen = LoadLE16(h + 26), extraLen = LoadLE16(h + 28);
        const uint16_t flags = LoadLE16(h + 6);
        uint64_t csize = LoadLE32(h + 18);
        const uint64_t data = 30u + nameLen + extraLen;
        if (csize == 0xFFFFFFFFu && Zip64CompressedSize(hb, 30u + nameLen, extraLen, &csize))
            start = data + csize;
        else if ((flags & 8) && csize == 0)
            start = AfterDataDescriptor(hb, data);
        else
            start = data + csize;
        if (start == kNotFound)
            start = data;
    }
    const WalkResult w = Walk(hb, r, start, st);
    if (w.rejectNow)
        return 0;
    if (r.family == Family::T247 && st.calculationEngine && !Kind(kKindKeynote) && !Kind(kKindNumbers))
        Kind(kKindPages) = 1;

    uint64_t length = w.position;
    if (!w.endFound && !w.centralSeen) {
        // A package cut short: only the plain archive takes it, named as a
        // partial file, when a header after the first was walked.
        if (r.family != Family::T72 || w.headersWalked == 0)
            return 0;
        if (AnyOf(r.endRefuse))
            return 0;
        gApp.strRawFoundName = QStringLiteral("%1_partial").arg(startBlock);
        if (pbSkipFile)
            *pbSkipFile = 1;
        return AcceptLength(rec, length);
    }
    if (AnyOf(r.endRefuse))
        return 0;
    if (pbSkipFile)
        *pbSkipFile = 1;
    return AcceptLength(rec, length);
}

const Rules kRules92{Family::T92,
                     Bit(kKindNoOfficeMember) | Bit(kKindQuickLook) | Bit(kKindEpub) | Bit(kKindCaptureOne) | kIndexSuite
                         | Bit(kKindOpenDocument),
                     Bit(kKindNoOfficeMember) | Bit(kKindCaptureOne) | Bit(kKindOpenDocument) | kIndexSuite
                         | Bit(kKindQuickLook) | Bit(kKindEpub),
                     1, kWindow4M};
const Rules kRules249{Family::T249,
                      kOffice3 | Bit(kKindQuickLook) | Bit(kKindCaptureOne) | kIndexSuite | Bit(kKindOpenDocument),
                      kOffice3 | Bit(kKindNoOfficeMember) | Bit(kKindCaptureOne) | Bit(kKindOpenDocument)
                          | Bit(kKindQuickLook) | kIndexSuite,
                      0, kWindow4M};
const Rules kRules247{Family::T247,
                      kOffice3 | Bit(kKindCaptureOne) | Bit(kKindQuickLook) | Bit(kKindEpub) | Bit(kKindOpenDocument),
                      kOffice3 | Bit(kKindNoOfficeMember) | Bit(kKindCaptureOne) | Bit(kKindOpenDocument) | Bit(kKindEpub)
                          | Bit(kKindQuickLook),
                      0, kWindow4M};
const Rules kRules72{Family::T72, 0,
                     kOffice3 | kIndexSuite | Bit(kKindCaptureOne) | Bit(kKindOpenDocument) | Bit(kKindQuickLook)
                         | Bit(kKindEpub),
                     1, kWindow8M};
const Rules kRulesOdf{Family::Odf,
                      kOffice3 | Bit(kKindQuickLook) | Bit(kKindEpub) | Bit(kKindCaptureOne) | kIndexSuite,
                      kOffice3 | Bit(kKindNoOfficeMember) | Bit(kKindCaptureOne) | Bit(kKindQuickLook) | kIndexSuite,
                      0, kWindow4M};
const Rules kRules248{Family::T248,
                      kOffice3 | Bit(kKindCaptureOne) | kIndexSuite | Bit(kKindEpub) | Bit(kKindOpenDocument),
                      kOffice3 | Bit(kKindNoOfficeMember) | Bit(kKindCaptureOne) | Bit(kKindOpenDocument) | Bit(kKindEpub)
                          | kIndexSuite,
                      0, kWindow4M};
const Rules kRules237{Family::T237,
                      kOffice3 | Bit(kKindQuickLook) | Bit(kKindEpub) | kIndexSuite | Bit(kKindOpenDocument),
                      kOffice3 | kIndexSuite | Bit(kKindNoOfficeMember) | Bit(kKindEpub) | Bit(kKindOpenDocument)
                          | Bit(kKindQuickLook),
                      0, kWindow8M};

} // namespace

uint8_t RawFileSys::FindEndOfZipDocumentType92(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                               uint8_t* pbSkipFile)
{
    return ZipFinder(*this, rec, drive, startBlock, kRules92, 0, pbSkipFile);
}

uint8_t RawFileSys::FindEndOfZipDocumentType249(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                                uint8_t* pbSkipFile)
{
    return ZipFinder(*this, rec, drive, startBlock, kRules249, 0, pbSkipFile);
}

uint8_t RawFileSys::FindEndOfKeynote(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    return ZipFinder(*this, rec, drive, startBlock, kRules247, 0, pbSkipFile);
}

uint8_t RawFileSys::FindEndOfZipDocumentType72(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                               uint32_t maxKb, uint8_t* pbSkipFile)
{
    return ZipFinder(*this, rec, drive, startBlock, kRules72, maxKb, pbSkipFile);
}

uint8_t RawFileSys::FindEndOfOpenDocument(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint32_t maxKb,
                                          uint8_t* pbSkipFile)
{
    return ZipFinder(*this, rec, drive, startBlock, kRulesOdf, maxKb, pbSkipFile);
}

uint8_t RawFileSys::FindEndOfZipDocumentType248(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                                uint8_t* pbSkipFile)
{
    return ZipFinder(*this, rec, drive, startBlock, kRules248, 0, pbSkipFile);
}

uint8_t RawFileSys::FindEndOfZipDocumentType237(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                                uint32_t maxKb, uint8_t* pbSkipFile)
{
    return ZipFinder(*this, rec, drive, startBlock, kRules237, maxKb, pbSkipFile);
}
