#include "photo_repair/jpeg/Hoffmann.h"
#include "photo_repair/jpeg/JpegSegments.h"
#include "photo_repair/quant_tables/Quantization.h"

#include <QFile>
#include <QStringList>

#include <cstring>
#include <vector>

namespace {

constexpr int64_t kCopyBlock = 64 * 1024;

bool g_bAddedStandardTables = false; // the last rebuild wrote standard Huffman tables in
QStringList g_lostSegments;          // what of the header the last rebuild left out, damaged
int64_t g_llImageEnd = -1;           // behind the end marker of the image the last rebuild wrote, in its source
std::vector<int64_t> g_clearedScanBytes; // where the last rebuild cleared invalid 0xFF bytes, in the file it wrote

class Output {
public:
    explicit Output(FILE* f) : m_f(f) {}
    void Write(const uint8_t* p, size_t n)
    {
        if (m_ok && n && std::fwrite(p, 1, n, m_f) != n)
            m_ok = false;
    }
    void Write(const std::vector<uint8_t>& v) { Write(v.data(), v.size()); }
    int64_t Pos() { return int64_t(ftello(m_f)); }
    bool Ok() const { return m_ok; }

private:
    FILE* m_f;
    bool m_ok = true;
};

void CopyRange(JpegByteReader& in, int64_t from, int64_t count, Output& out)
{
    std::vector<uint8_t> buf;
    while (count > 0 && out.Ok()) {
        const int64_t take = std::min(count, kCopyBlock);
        buf.resize(size_t(take));
        in.Read(from, buf.data(), buf.size());
        out.Write(buf);
        from += take;
        count -= take;
    }
}

std::vector<uint8_t> ReadSegment(JpegByteReader& in, int64_t P, int64_t T)
{
    std::vector<uint8_t> seg(size_t(std::max<int64_t>(T, 0)));
    in.Read(P, seg.data(), seg.size());
    return seg;
}

bool ValidTableId(uint8_t pqtq)
{
    return (pqtq >> 4) == 0 && (pqtq & 0x0F) < 4;
}

// A replacement is written only when it is a possible table set that agrees
// with every surviving value of the file's segment.
bool ReplacementAgrees(const std::vector<uint8_t>& file, const std::vector<uint8_t>& repl)
{
    if (file.size() != repl.size() || (file.size() - 4) % 65 != 0)
        return false;
    for (size_t t = 0; 4 + 65 * t < file.size(); ++t) {
        const size_t base = 4 + 65 * t + 1;
        for (size_t i = 0; i < 64; ++i) {
            const uint8_t r = repl[base + i];
            const uint8_t f = file[base + i];
            if (r == 0 || (f != 0 && f != r))
                return false;
        }
    }
    return true;
}

void WriteDqt(JpegByteReader& in, const JpegSegmentNode& node, int64_t P, int64_t T, Output& out)
{
    RepairEngineState& st = EngineState();
    const int len = node.length;
    const std::vector<uint8_t> seg = ReadSegment(in, P, T);
    // A segment cut short by the end of the file is copied as it is.
    const bool shaped = (len == 67 || len == 132 || len == 197) && seg.size() == size_t(len) + 2;
    if (shaped)
        st.nDqtLength = len;
    std::vector<uint8_t> written = seg;
    if (shaped && IsDamagedDqtSegment(seg.data(), seg.size())) {
        st.nStdDqtNotFound = 1;
        Quantization quantization;
        quantization.RepairQuantizationTables();
        if (st.nStdDqtNotFound == 0) {
            std::vector<uint8_t> repl;
            if (len == 67) {
                repl.assign(seg.begin(), seg.begin() + 4);
                repl.push_back(ValidTableId(seg[4]) ? seg[4] : uint8_t(std::min(std::max(st.nDqtRebuilt, 0), 3)));
                repl.insert(repl.end(), st.abStdDqt1 + 5, st.abStdDqt1 + 69);
            } else {
                const uint8_t* block = len == 132 ? st.abStdDqt2 : st.abStdDqt3;
                repl.assign(block, block + len + 2);
                // The tables keep the identifiers the frame refers to.
                for (size_t t = 0; 4 + 65 * t < repl.size(); ++t)
                    if (ValidTableId(seg[4 + 65 * t]))
                        repl[4 + 65 * t] = seg[4 + 65 * t];
            }
            if (ReplacementAgrees(seg, repl))
                written = repl;
        }
        st.nStdDqtNotFound = 1;
    }
    if (len == 67)
        ++st.nDqtRebuilt;
    out.Write(written);
}

} // namespace

unsigned DefinedTables(const uint8_t* seg, size_t size)
{
    if (IsImpossibleDhtSegment(seg, size))
        return 0;
    unsigned defined = 0;
    for (size_t pos = 4; pos + 17 <= size;) {
        defined |= 1u << (4 * (seg[pos] >> 4) + (seg[pos] & 0x0F));
        size_t total = 0;
        for (size_t l = 1; l <= 16; ++l)
            total += seg[pos + l];
        pos += 17 + total;
    }
    return defined;
}

namespace {

// Before the scan header at P: the standard tables (ITU-T T.81 K.3) for
// each table of destination 0 or 1 that the scan uses and no DHT segment
// of the image defined. A decoder assumes them the same way, and most
// cameras write nothing else; a lost DHT segment is thus restored.
void WriteMissingStandardTables(JpegByteReader& in, int64_t P, unsigned defined, Output& out)
{
    const int ns = in.Byte(P + 4);
    if (ns < 1 || ns > 4)
        return;
    // (A progressive scan of DC values uses no AC table, one of detail no DC
    // table, and a refinement of DC values none.)
    const int ss = in.Byte(P + 5 + 2 * ns), se = in.Byte(P + 6 + 2 * ns), ah = in.Byte(P + 7 + 2 * ns) >> 4;
    unsigned used = 0;
    for (int i = 0; i < ns; ++i) {
        const uint8_t tdta = in.Byte(P + 6 + 2 * i);
        if (ss == 0 && ah == 0)
            used |= 1u << (tdta >> 4);
        if (se > 0)
            used |= 1u << (4 + (tdta & 0x0F));
    }
    struct Standard {
        unsigned bit;
        uint8_t classDest;
        const uint8_t* table;
        size_t size;
    };
    const Standard standard[] = {{1u << 0, 0x00, kAnnexK3DcLuminance, sizeof kAnnexK3DcLuminance},
                                 {1u << 4, 0x10, kAnnexK5AcLuminance, sizeof kAnnexK5AcLuminance},
                                 {1u << 1, 0x01, kAnnexK4DcChrominance, sizeof kAnnexK4DcChrominance},
                                 {1u << 5, 0x11, kAnnexK6AcChrominance, sizeof kAnnexK6AcChrominance}};
    std::vector<uint8_t> seg = {0xFF, 0xC4, 0, 0};
    for (const Standard& s : standard) {
        if (!(used & s.bit) || (defined & s.bit))
            continue;
        seg.push_back(s.classDest);
        seg.insert(seg.end(), s.table, s.table + s.size);
    }
    if (seg.size() == 4)
        return;
    g_bAddedStandardTables = true;
    seg[2] = uint8_t((seg.size() - 2) >> 8);
    seg[3] = uint8_t(seg.size() - 2);
    out.Write(seg);
}

void WriteDht(JpegByteReader& in, const JpegSegmentNode& node, int64_t P, int64_t T, Output& out, unsigned& defined)
{
    RepairEngineState& st = EngineState();
    const std::vector<uint8_t> seg = ReadSegment(in, P, T);
    // A segment whose symbols were overwritten still has its heads, which
    // is what the matcher compares: it is asked as for a broken segment.
    const bool repeated = HasRepeatedHuffmanSymbol(seg.data(), seg.size());
    if (!repeated && !IsImpossibleDhtSegment(seg.data(), seg.size())) {
        defined |= DefinedTables(seg.data(), seg.size());
        out.Write(seg);
        return;
    }
    if (st.nDhtSegments == 1) {
        // Heads of the second to fourth table, where they lie inside the segment.
        std::memset(st.anDhtTableOffset, 0, sizeof st.anDhtTableOffset);
        std::memset(st.abDhtCounts, 0, sizeof st.abDhtCounts);
        auto sumAt = [&seg](size_t off) {
            int sum = 0;
            for (size_t i = 1; i <= 16 && off + i < seg.size(); ++i)
                sum += seg[off + i];
            return sum;
        };
        size_t off = 21 + size_t(sumAt(4));
        for (int i = 0; i < 3 && off + 17 <= seg.size(); ++i) {
            st.anDhtTableOffset[i] = int(off);
            std::memcpy(st.abDhtCounts[i], seg.data() + off, 17);
            off += 17 + size_t(sumAt(off));
        }
    }
    uint8_t head[29] = {};
    const size_t headSize = std::min<size_t>(seg.size(), sizeof head);
    std::memcpy(head, seg.data(), headSize);
    Hoffmann hoffmann;
    hoffmann.MatchStandardTables(head, headSize, node.length);
    if (st.nStdDhtLength > 0) {
        defined |= DefinedTables(st.abStdDht, size_t(st.nStdDhtLength));
        out.Write(st.abStdDht, size_t(st.nStdDhtLength));
        // The counts matched; whether the camera's symbols were the standard
        // ones too, only the scan can tell.
        if (repeated)
            g_bAddedStandardTables = true;
    } else {
        // Written as it is, but its tables are not counted as defined: the
        // standard ones follow for those the scan uses.
        out.Write(seg);
    }
}

} // namespace

// True when an APP1 segment (marker first, T bytes) is whole: its length
// leads to the next marker, and it holds EXIF data whose TIFF header and first
// directory fit it, or an XMP packet (or a piece of its extension).
bool IsIntactApp1(JpegByteReader& in, int64_t P, int64_t T)
{
    if (T < 4 || P + T + 2 > in.Size() || in.BE16(P + 2) + 2 != T)
        return false;
    // Behind it the next marker, or the zeros (marker and length at least)
    // of a segment that is lost.
    const uint16_t after = in.Word(P + T);
    if (!IsHeaderMarker(after) && after != 0xFFFF && (after != 0 || P + T + 4 > in.Size() || in.Word(P + T + 2) != 0))
        return false;
    const std::vector<uint8_t> seg = ReadSegment(in, P, T);
    static const char exif[] = "Exif\0";
    static const char xmp[] = "http://ns.adobe.com/xap/1.0/";
    static const char xmpExtension[] = "http://ns.adobe.com/xmp/extension/";
    if (seg.size() >= 4 + 6 + 8 && std::memcmp(seg.data() + 4, exif, 6) == 0) {
        const uint8_t* tiff = seg.data() + 10;
        const size_t size = seg.size() - 10;
        const bool le = tiff[0] == 'I' && tiff[1] == 'I';
        if (!(le || (tiff[0] == 'M' && tiff[1] == 'M')))
            return false;
        auto u16 = [&](size_t at) {
            return le ? uint32_t(tiff[at] | tiff[at + 1] << 8) : uint32_t(tiff[at] << 8 | tiff[at + 1]);
        };
        auto u32 = [&](size_t at) { return le ? (u16(at + 2) << 16 | u16(at)) : (u16(at) << 16 | u16(at + 2)); };
        if (u16(2) != 42)
            return false;
        const size_t ifd = u32(4);
        if (ifd < 8 || ifd + 2 > size)
            return false;
        const size_t entries = u16(ifd);
        if (entries == 0 || ifd + 2 + 12 * entries + 4 > size)
            return false;
        for (size_t e = 0; e < entries; ++e) {
            const uint32_t type = u16(ifd + 2 + 12 * e + 2);
            if (type < 1 || type > 13)
                return false;
        }
        return true;
    }
    // An XMP packet is kept as it is: a reader takes what it can of one with
    // a hole in it, and nothing of a left-out one. So is each piece of the
    // extended packet that holds what did not fit one segment.
    for (const char* name : {xmp, xmpExtension}) {
        const size_t head = std::strlen(name) + 1; // the name and its terminating zero
        if (seg.size() > 4 + head && std::memcmp(seg.data() + 4, name, head) == 0)
            return true;
    }
    return false;
}

namespace {

// What the frame and restart segments written so far tell about the scan.
struct FrameShape {
    bool bSequential = false; // a baseline or extended Huffman frame
    int nComponents = 0;
    int64_t llMcus = 0;       // MCUs of a scan of all its components; 0 when unknown
    int nRestartInterval = 0; // MCUs per restart interval; 0 without restart markers
};

void ReadFrameShape(JpegByteReader& in, uint16_t marker, int64_t P, int64_t T, FrameShape& f)
{
    f.bSequential = false;
    f.nComponents = 0;
    f.llMcus = 0;
    const int nf = in.Byte(P + 9);
    if (T < 10 || nf < 1 || T < 10 + 3 * int64_t(nf))
        return;
    f.bSequential = marker == kMarkerSOF0 || marker == kMarkerSOF1;
    f.nComponents = nf;
    const int64_t height = in.BE16(P + 5), width = in.BE16(P + 7);
    int hmax = 1, vmax = 1;
    for (int c = 0; c < nf; ++c) {
        const int hv = in.Byte(P + 11 + 3 * c);
        if ((hv >> 4) < 1 || (hv & 15) < 1)
            return;
        hmax = std::max(hmax, hv >> 4);
        vmax = std::max(vmax, hv & 15);
    }
    // A one-component scan has one block to the MCU, whatever its sampling.
    if (nf == 1)
        hmax = vmax = 1;
    f.llMcus = ((width + 8 * hmax - 1) / (8 * hmax)) * ((height + 8 * vmax - 1) / (8 * vmax));
}

bool IsRestart(int m)
{
    return m >= 0xD0 && m <= 0xD7;
}

// The next marker inside entropy-coded data from p, before end: stuffed
// zeros and fill bytes are data, and so are the unknown markers whose 0xFF the
// writer clears. -1 when there is none.
int64_t NextScanMarker(JpegByteReader& in, int64_t p, int64_t end)
{
    for (; p + 1 < end; ++p) {
        if (in.Byte(p) != 0xFF) {
            p = in.Find(p + 1, end - 1, 0xFF) - 1;
            continue;
        }
        const int b = in.Byte(p + 1);
        if (b == 0xFF)
            continue;
        const uint16_t w = in.Word(p);
        if (b == 0x00 || !IsKnownMarker(w) || w == kMarkerSOI) {
            ++p;
            continue;
        }
        return p;
    }
    return -1;
}

// One piece of a scan as it is written: source bytes, then bytes of its own.
struct ScanPiece {
    int64_t llFrom = 0;
    int64_t llCount = 0;
    std::vector<uint8_t> extra;
};

// The pieces of the one scan of a sequential frame, from its SOS marker at P
// (T bytes), when its data is damaged; empty when it is whole. Inside such a
// scan only restart markers in their turn belong; the first other marker is
// where the damage shows (random bytes hold tables, frames and scan headers to
// a decoder, which then gives up on the whole photo). The data before it is
// kept. Without restart markers nothing after it can be placed, and the scan
// ends there. With them, the scan goes on at the first restart marker of the
// run that leads, in turn, to the end of the scan; the intervals lost between
// are written as empty ones (a restart marker each), so that the intervals
// after the damage keep their places in the picture.
std::vector<ScanPiece> PlanDamagedScan(JpegByteReader& in, int64_t P, int64_t T, const FrameShape& f)
{
    std::vector<ScanPiece> plan;
    const int64_t end = P + T;
    const int ri = f.nRestartInterval;
    int64_t intervals = 1; // restart intervals begun before the damage
    int64_t damage = -1;
    for (int64_t p = P + 2 + in.BE16(P + 2); (p = NextScanMarker(in, p, end)) >= 0; p += 2) {
        const int m = in.Byte(p + 1);
        if (ri > 0 && IsRestart(m) && m - 0xD0 == ((intervals - 1) & 7)) {
            ++intervals;
            continue;
        }
        damage = p;
        break;
    }
    if (damage < 0)
        return plan;
    if (ri > 0 && f.llMcus > 0) {
        // Every interval's marker there, in place, but numbered otherwise
        // (one too high, say): the count tells each interval's place, and the
        // markers are written with the numbers of their places.
        std::vector<int64_t> markers;
        int64_t last = -1;
        for (int64_t p = P + 2 + in.BE16(P + 2); (p = NextScanMarker(in, p, end)) >= 0; p += 2) {
            if (!IsRestart(in.Byte(p + 1))) {
                last = p;
                break;
            }
            markers.push_back(p);
        }
        const int64_t total = (f.llMcus + ri - 1) / ri;
        if ((last < 0 || in.Word(last) == kMarkerEOI) && int64_t(markers.size()) == total - 1) {
            int64_t from = P;
            for (size_t j = 0; j < markers.size(); ++j) {
                plan.push_back({from, markers[j] - from, {0xFF, uint8_t(0xD0 + (j & 7))}});
                from = markers[j] + 2;
            }
            plan.push_back({from, (last < 0 ? end : last) - from, {}});
            return plan;
        }
    }
    plan.push_back({P, damage - P, {}});
    const int64_t total = ri > 0 ? (f.llMcus + ri - 1) / ri : 0;
    // An end of image behind every interval is the image's own end.
    if (ri == 0 || (in.Word(damage) == kMarkerEOI && total > 0 && intervals >= total))
        return plan;

    // The run of restart markers in turn that reaches the end of the scan (or
    // the end of an image that follows it), from the marker where the damage
    // shows: a restart marker out of turn there (the one before it wiped)
    // still starts an interval that is whole.
    int64_t limit = end, runStart = -1, runCount = 0;
    int runFirst = 0, runLast = 0;
    for (int64_t p = damage; (p = NextScanMarker(in, p, limit)) >= 0; p += 2) {
        const int m = in.Byte(p + 1);
        if (IsRestart(m) && runCount > 0 && m - 0xD0 == ((runLast + 1) & 7)) {
            runLast = m - 0xD0;
            ++runCount;
            continue;
        }
        if (in.Word(p) == kMarkerEOI && in.Word(p + 2) == kMarkerSOI) {
            limit = p;
            break;
        }
        runStart = IsRestart(m) ? p : -1;
        runCount = IsRestart(m) ? 1 : 0;
        runFirst = runLast = m - 0xD0;
    }
    if (runCount == 0)
        return plan;
    // The first marker of the run starts interval k, where (k - 1) mod 8 is
    // its number; k comes from the intervals the frame has when that agrees,
    // else it is the nearest that fits. At most one interval per lost byte.
    const int64_t maxGap = runStart - damage + 8;
    auto fits = [&](int64_t k) { return k >= intervals && ((k - 1) & 7) == runFirst && k - intervals <= maxGap; };
    int64_t k = total - runCount;
    if (total <= 0 || !fits(k))
        for (k = intervals; ((k - 1) & 7) != runFirst; ++k) {}
    for (int64_t i = intervals; i < k; ++i) {
        plan.back().extra.push_back(0xFF);
        plan.back().extra.push_back(uint8_t(0xD0 + ((i - 1) & 7)));
    }
    plan.push_back({runStart, limit - runStart, {}});
    return plan;
}

} // namespace

// What a damaged APP1 segment at P held, by the name that opens it (as the
// status names it); null for a name of neither.
const char* NamedApp1(JpegByteReader& in, int64_t P)
{
    uint8_t head[28];
    in.Read(P + 4, head, sizeof head);
    if (std::memcmp(head, "Exif\0", 5) == 0)
        return "its EXIF data";
    if (std::memcmp(head, "http://ns.adobe.com/xap/1.0/", 28) == 0
        || std::memcmp(head, "http://ns.adobe.com/xmp/extension/", 28) == 0)
        return "its XMP data";
    return nullptr;
}

// An APP2 segment that names itself a chunk of an ICC profile.
bool IsIccChunk(JpegByteReader& in, int64_t P)
{
    uint8_t head[12];
    in.Read(P + 4, head, sizeof head);
    return in.Word(P) == kMarkerAPP2 && std::memcmp(head, "ICC_PROFILE\0", 12) == 0;
}

namespace {

bool RebuildFrom(JpegSegmentNode* node, FILE* outFile)
{
    RepairEngineState& st = EngineState();
    g_bAddedStandardTables = false;
    g_lostSegments.clear();
    g_llImageEnd = -1;
    g_clearedScanBytes.clear();
    auto lost = [](const char* what) {
        const QString text = QString::fromLatin1(what);
        if (what && !g_lostSegments.contains(text))
            g_lostSegments << text;
    };
    const QString path = st.nReadWorkFile == 1 ? st.strWorkFilePath : st.strSourcePath;
    JpegInputFile src(QFile::encodeName(path).constData());
    if (!src.Get())
        return false;
    JpegByteReader in(src.Get(), src.Size());
    const int64_t size = in.Size();
    Output out(outFile);
    static const uint8_t soi[2] = {0xFF, 0xD8};
    out.Write(soi, 2);

    bool wroteSos = false;
    int64_t sosOut = 0;
    int64_t sosSource = -1;
    unsigned definedTables = 0;
    FrameShape frame;
    // The ICC profile is kept when all of it is there and it reads (its tag
    // count written back where only that is damaged).
    IccCountFix iccFix;
    bool iccProfile = IccProfileComplete(in, node);
    if (iccProfile) {
        std::vector<std::pair<int64_t, int64_t>> chunks;
        for (const JpegSegmentNode* n = node; n && n->marker != kMarkerSOS; n = n->next)
            if (n->marker == kMarkerAPP2 && n->length != 0
                && IsWholeIccChunk(in, n->offset - 2, int64_t(n->length) + 2))
                chunks.emplace_back(n->offset - 2, int64_t(n->length) + 2);
        iccProfile = IccProfileReadable(in, chunks, &iccFix);
    }
    // Where the first scan's source bytes lie in the output: {source, count, output}.
    struct Placed {
        int64_t llFrom, llCount, llOut;
    };
    std::vector<Placed> placed;
    for (; node && out.Ok(); node = node->next) {
        const uint16_t m = node->marker;
        const int64_t P = node->offset - 2;
        int64_t T;
        if (m == kMarkerSOS) {
            if (node->next && node->next->marker == kMarkerEOI)
                T = node->next->offset - node->offset;
            else
                T = size - P - (in.Word(size - 2) == kMarkerEOI ? 2 : 0);
        } else {
            T = int64_t(node->length) + 2;
        }
        if (T <= 0 || P < 0 || P + T > size)
            T = std::max<int64_t>(0, std::min<int64_t>(T, size - P));
        switch (m) {
        case kMarkerDQT: WriteDqt(in, *node, P, T, out); break;
        case kMarkerDHT: WriteDht(in, *node, P, T, out, definedTables); break;
        case kMarkerSOF0:
        case kMarkerSOF1:
        case kMarkerSOF2:
            ReadFrameShape(in, m, P, T, frame);
            CopyRange(in, P, T, out);
            break;
        case kMarkerDRI:
            if (T >= 6)
                frame.nRestartInterval = in.BE16(P + 4);
            CopyRange(in, P, T, out);
            break;
        case kMarkerAPP1:
            // The photo's EXIF and XMP data (date, camera, place, orientation),
            // when its segment is whole or an EXIF segment ends before its
            // length says; a damaged one is left out.
            // An XMP packet that is cut is kept (a reader takes what it
            // holds) and named.
            if (node->length != 0) {
                const std::vector<uint8_t> kept = KeptApp1Bytes(in, P, T);
                out.Write(kept);
                if (!wroteSos && IsWholeOtherAppSegment(in, P, T))
                    CopyRange(in, P, T, out);
                else if (!wroteSos && (kept.empty() || IsDamagedXmpPacket(kept) || IsDamagedExifData(kept)))
                    lost(NamedApp1(in, P));
            }
            break;
        case kMarkerAPP2:
            // The ICC profile the colours are given in, when all of it is there.
            if (node->length != 0 && iccProfile && IsWholeIccChunk(in, P, T)) {
                std::vector<uint8_t> seg = SegmentWithItsLength(in, P, T);
                ApplyIccCountFix(seg, P, iccFix);
                out.Write(seg);
                if (iccFix.bCurveDamaged && !wroteSos)
                    lost("its ICC profile");
            } else if (node->length != 0 && !wroteSos && IsWholeOtherAppSegment(in, P, T)) {
                CopyRange(in, P, T, out);
            } else if (!wroteSos && !iccProfile && IsIccChunk(in, P)) {
                lost("its ICC profile");
            }
            break;
        case kMarkerAPP14:
            // The colour transform of the frame: kept when its length held.
            if (node->length != 0)
                CopyRange(in, P, T, out);
            break;
        case kMarkerAPP13:
            // The photo's IPTC data (keywords, caption, place) and the rest
            // of its Photoshop data, its resources that are whole (with the
            // length they fill; named when some are not); a comment when its
            // length held or its end is found (named when that is in front
            // of where its length says: its text may be cut). Those of the
            // header only: between the scans lies no photo's metadata. What
            // is left out is named.
            if (wroteSos)
                break;
            if (IsPhotoshopSegment(in, P)) {
                bool whole = false;
                out.Write(KeptPhotoshopBytes(in, P, node->length != 0 ? T : 0, &whole));
                if (!whole)
                    lost("its Photoshop data");
            } else if (node->length != 0 && IsWholeOtherAppSegment(in, P, T)) {
                CopyRange(in, P, T, out);
            }
            break;
        case kMarkerCOM:
            if (wroteSos)
                break;
            if (node->length != 0 && IsWholeComment(in, P, T)) {
                out.Write(SegmentWithItsLength(in, P, T));
                // (Its text ends before its length says: cut, perhaps.)
                if (in.BE16(P + 2) + 2 > T)
                    lost("its comment");
            } else if (LooksLikeComment(in, P)) {
                lost("its comment");
            }
            break;
        case kMarkerSOS:
            if (!wroteSos) {
                WriteMissingStandardTables(in, P, definedTables, out);
                wroteSos = true;
                sosOut = out.Pos();
                sosSource = P;
                std::vector<ScanPiece> plan;
                // Restart markers in turn without a restart interval (its
                // segment lost) are the data's own, not damage: the scan is
                // planned with an interval that many markers give the frame,
                // and the exact one is written in once the data is decoded
                // (RestoreRestartInterval).
                if (frame.bSequential && frame.nRestartInterval == 0 && frame.llMcus > 1) {
                    int64_t markers = 0;
                    for (int64_t p = P + 2 + in.BE16(P + 2); (p = NextScanMarker(in, p, P + T)) >= 0; p += 2) {
                        if (in.Byte(p + 1) != 0xD0 + (markers & 7))
                            break;
                        ++markers;
                    }
                    if (markers > 0 && markers < frame.llMcus)
                        frame.nRestartInterval =
                            int(std::min<int64_t>(0xFFFF, (frame.llMcus + markers) / (markers + 1)));
                }
                if (frame.bSequential && in.Byte(P + 4) == frame.nComponents)
                    plan = PlanDamagedScan(in, P, T, frame);
                if (plan.empty())
                    plan.push_back({P, T, {}});
                // A scan whose coded data is lost from its first byte holds
                // nothing of the photo: what a decoder would show is grey.
                int64_t coded = -(2 + int64_t(in.BE16(P + 2)));
                for (const ScanPiece& piece : plan)
                    coded += piece.llCount;
                if (coded <= 0)
                    return false;
                for (const ScanPiece& piece : plan) {
                    placed.push_back({piece.llFrom, piece.llCount, out.Pos()});
                    CopyRange(in, piece.llFrom, piece.llCount, out);
                    out.Write(piece.extra);
                }
                // The data written runs to the image's end marker: what
                // lies behind that is the file's tail.
                if (const int64_t last = plan.back().llFrom + plan.back().llCount;
                    plan.back().extra.empty() && in.Word(last) == kMarkerEOI)
                    g_llImageEnd = last + 2;
                break;
            }
            CopyRange(in, P, T, out);
            break;
        default:
            // The header's other APPn segments (JFIF, picture information, a
            // maker's records), as they are stored, when their length held.
            if (!wroteSos && node->length != 0 && IsWholeOtherAppSegment(in, P, T))
                CopyRange(in, P, T, out);
            // A JFIF segment whose length is damaged, with the length it had.
            else if (!wroteSos && node->length != 0 && JfifSegmentEnd(in, P) == P + T)
                out.Write(SegmentWithItsLength(in, P, T));
            break;
        }
    }
    const int64_t end = out.Pos();
    static const uint8_t eoi[2] = {0xFF, 0xD9};
    out.Write(eoi, 2);
    // Invalid 0xFF bytes of the scan data are cleared, relative to the scan
    // this call wrote (and only when it is the scan they were counted from).
    st.llScanOutStart = wroteSos ? sosOut : 0;
    if (wroteSos && sosSource == st.llScanStart) {
        static const uint8_t zero = 0;
        for (JpegOffsetNode* p = st.pStuffHead; p && out.Ok(); p = p->next) {
            const int64_t from = sosSource + int64_t(p->value);
            int64_t pos = -1;
            for (const Placed& r : placed)
                if (from >= r.llFrom && from < r.llFrom + r.llCount)
                    pos = r.llOut + (from - r.llFrom);
            if (pos < sosOut || pos >= end)
                continue;
            if (fseeko(outFile, off_t(pos), SEEK_SET) != 0)
                return false;
            out.Write(&zero, 1);
            g_clearedScanBytes.push_back(pos);
        }
        fseeko(outFile, 0, SEEK_END);
    }
    return out.Ok() && std::fflush(outFile) == 0;
}

} // namespace

bool RebuildAddedStandardTables()
{
    return g_bAddedStandardTables;
}

QStringList RebuildLostSegments()
{
    return g_lostSegments;
}

int64_t RebuildImageEnd()
{
    return g_llImageEnd;
}

std::vector<int64_t> RebuildClearedScanBytes()
{
    return g_clearedScanBytes;
}

bool RebuildMainImage(FILE* out, int n)
{
    JpegSegmentNode* node = EngineState().pFileSegHead;
    if (n == 1)
        node = NodeAfterFirstImage(node);
    return RebuildFrom(node, out);
}

bool RebuildSingleImage(FILE* out)
{
    return RebuildFrom(EngineState().pImageSegHead, out);
}

bool IsDamagedDqtSegment(const uint8_t* seg, size_t size)
{
    if (size < 4)
        return true;
    size_t pos = 4;
    while (pos < size) {
        const uint8_t pq = seg[pos] >> 4;
        const uint8_t tq = seg[pos] & 0x0F;
        if (pq > 1 || tq > 3)
            return true;
        const size_t n = pq ? 128 : 64;
        if (pos + 1 + n > size)
            return true;
        for (size_t i = 0; i < 64; ++i) {
            const unsigned v = pq ? (unsigned(seg[pos + 1 + 2 * i]) << 8 | seg[pos + 2 + 2 * i]) : seg[pos + 1 + i];
            if (v == 0)
                return true;
        }
        pos += 1 + n;
    }
    return pos != size;
}

bool HasRepeatedHuffmanSymbol(const uint8_t* seg, size_t size)
{
    if (IsImpossibleDhtSegment(seg, size))
        return false;
    for (size_t pos = 4; pos + 17 <= size;) {
        size_t total = 0;
        for (size_t l = 1; l <= 16; ++l)
            total += seg[pos + l];
        bool seen[256] = {};
        for (size_t i = 0; i < total; ++i) {
            const uint8_t symbol = seg[pos + 17 + i];
            if (seen[symbol])
                return true;
            seen[symbol] = true;
        }
        pos += 17 + total;
    }
    return false;
}

bool IsImpossibleDhtSegment(const uint8_t* seg, size_t size)
{
    if (size < 4)
        return true;
    size_t pos = 4;
    while (pos < size) {
        if (pos + 17 > size)
            return true;
        const uint8_t tc = seg[pos] >> 4;
        const uint8_t th = seg[pos] & 0x0F;
        if (tc > 1 || th > 3)
            return true;
        size_t total = 0;
        long code = 0;
        for (int l = 1; l <= 16; ++l) {
            const uint8_t count = seg[pos + size_t(l)];
            total += count;
            code += count;
            // Codes of length l run up to code - 1; the all-ones code is not allowed.
            if (count && code >= (1L << l))
                return true;
            code <<= 1;
        }
        if (total == 0 || total > 256 || pos + 17 + total > size)
            return true;
        if (tc == 0)
            for (size_t i = 0; i < total; ++i)
                if (seg[pos + 17 + i] > 15)
                    return true;
        pos += 17 + total;
    }
    return pos != size;
}
