#include "photo_repair/jpeg/Hoffmann.h"
#include "photo_repair/jpeg/JpegSegments.h"
#include "photo_repair/quant_tables/Quantization.h"

#include <QFile>

#include <cstring>
#include <vector>

namespace {

constexpr int64_t kCopyBlock = 64 * 1024;

bool g_bAddedStandardTables = false; // the last rebuild wrote standard Huffman tables in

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

// The Huffman tables a DHT segment (marker first) defines, one bit per
// class and destination (bit 4 * class + destination); none when it cannot
// be decoded.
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

// Before the scan header at P: the standard tables (ITU-T T.81 K.3) for
// each table of destination 0 or 1 that the scan uses and no DHT segment
// of the image defined. A decoder assumes them the same way, and most
// cameras write nothing else; a lost DHT segment is thus restored.
void WriteMissingStandardTables(JpegByteReader& in, int64_t P, unsigned defined, Output& out)
{
    const int ns = in.Byte(P + 4);
    if (ns < 1 || ns > 4)
        return;
    unsigned used = 0;
    for (int i = 0; i < ns; ++i) {
        const uint8_t tdta = in.Byte(P + 6 + 2 * i);
        used |= 1u << (tdta >> 4);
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
    if (!IsImpossibleDhtSegment(seg.data(), seg.size())) {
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
    } else {
        out.Write(seg);
    }
}

bool RebuildFrom(JpegSegmentNode* node, FILE* outFile)
{
    RepairEngineState& st = EngineState();
    g_bAddedStandardTables = false;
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
        case kMarkerDRI: CopyRange(in, P, T, out); break;
        case kMarkerAPP14:
            // The colour transform of the frame: kept when its length held.
            if (node->length != 0)
                CopyRange(in, P, T, out);
            break;
        case kMarkerSOS:
            if (!wroteSos) {
                WriteMissingStandardTables(in, P, definedTables, out);
                wroteSos = true;
                sosOut = out.Pos();
                sosSource = P;
            }
            CopyRange(in, P, T, out);
            break;
        default: break;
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
            const int64_t pos = sosOut + int64_t(p->value);
            if (pos < sosOut || pos >= end)
                continue;
            if (fseeko(outFile, off_t(pos), SEEK_SET) != 0)
                return false;
            out.Write(&zero, 1);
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
