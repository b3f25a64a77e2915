// The entropy-coded data of a sequential Huffman-coded JPEG walked code by
// code with the file's own tables: a guessed table (the standard one in
// place of a lost one) that is not the camera's hits a code it does not
// have, or a run past the end of a block, long before the last block.
#include "photo_repair/jpeg/JpegSegments.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMutex>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace {

struct HuffTable {
    bool defined = false;
    int maxCode[18] = {}; // largest code of each length, -1 when none
    int valOffset[18] = {};
    std::vector<uint8_t> values;
};

void BuildTable(HuffTable& t, const uint8_t* counts, const uint8_t* symbols, int total)
{
    t = HuffTable();
    t.defined = true;
    t.values.assign(symbols, symbols + total);
    int code = 0, k = 0;
    for (int l = 1; l <= 16; ++l) {
        const int n = counts[l - 1];
        if (n) {
            t.valOffset[l] = k - code;
            code += n;
            k += n;
            t.maxCode[l] = code - 1;
        } else {
            t.maxCode[l] = -1;
        }
        code <<= 1;
    }
    t.maxCode[17] = 0x7FFFFFFF;
}

class BitReader {
public:
    BitReader(JpegByteReader& in, int64_t pos) : m_in(in), m_pos(pos) {}

    // One bit; past the end of the data (a marker) zero bits, counted.
    int Bit()
    {
        if (m_bits == 0)
            Fill();
        --m_bits;
        return (m_byte >> m_bits) & 1;
    }
    int Bits(int n)
    {
        int v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 1) | Bit();
        return v;
    }
    // At a restart: the rest of the byte is dropped and the RSTn marker read
    // (the one of that number, when given).
    bool Restart(int number = -1)
    {
        m_bits = 0;
        if (m_in.Byte(m_pos) == 0xFF && m_in.Byte(m_pos + 1) >= 0xD0 && m_in.Byte(m_pos + 1) <= 0xD7
            && (number < 0 || m_in.Byte(m_pos + 1) == 0xD0 + number)) {
            m_pos += 2;
            m_atMarker = false;
            return true;
        }
        return false;
    }
    int PastEnd() const { return m_pastEnd; }
    int64_t Pos() const { return m_pos; }
    // The next restart marker from where the reading is, before end (a
    // damaged interval's rest passed over): its number, and the reading goes
    // on behind it; -1 when there is none.
    int SkipToRestart(int64_t end)
    {
        for (int64_t p = m_pos; (p = m_in.Find(p, end - 1, 0xFF)) + 1 < end; ++p) {
            const int b = m_in.Byte(p + 1);
            if (b >= 0xD0 && b <= 0xD7) {
                m_pos = p + 2;
                m_bits = 0;
                m_atMarker = false;
                m_pastEnd = 0;
                return b - 0xD0;
            }
        }
        return -1;
    }

private:
    void Fill()
    {
        m_bits = 8;
        if (m_atMarker || m_pos >= m_in.Size()) {
            m_byte = 0;
            ++m_pastEnd;
            return;
        }
        const int b = m_in.Byte(m_pos);
        if (b == 0xFF) {
            const int next = m_in.Byte(m_pos + 1);
            if (next == 0x00) {
                m_byte = 0xFF;
                m_pos += 2;
                return;
            }
            m_atMarker = true;
            m_byte = 0;
            ++m_pastEnd;
            return;
        }
        m_byte = b;
        ++m_pos;
    }

    JpegByteReader& m_in;
    int64_t m_pos;
    int m_byte = 0;
    int m_bits = 0;
    bool m_atMarker = false;
    int m_pastEnd = 0;
};

int Decode(BitReader& bits, const HuffTable& t)
{
    int code = bits.Bit();
    int l = 1;
    while (l <= 16 && code > t.maxCode[l]) {
        code = (code << 1) | bits.Bit();
        ++l;
    }
    if (l > 16)
        return -1;
    const int index = code + t.valOffset[l];
    return index >= 0 && index < int(t.values.size()) ? t.values[size_t(index)] : -1;
}

struct Component {
    int id = 0, h = 1, v = 1;
    int dc = 0, ac = 0;
};

// One block; false on a code the tables do not have or a run past 63.
bool DecodeBlock(BitReader& bits, const HuffTable& dc, const HuffTable& ac)
{
    const int s = Decode(bits, dc);
    if (s < 0 || s > 15)
        return false;
    bits.Bits(s);
    for (int k = 1; k < 64;) {
        const int rs = Decode(bits, ac);
        if (rs < 0)
            return false;
        const int r = rs >> 4, size = rs & 15;
        if (size == 0) {
            if (r != 15)
                return true;
            k += 16;
        } else {
            k += r;
            if (k > 63)
                return false;
            bits.Bits(size);
            ++k;
        }
    }
    return true;
}

// What the header of a photo tells the walk of its scan.
struct ScanSetup {
    HuffTable tables[2][4];
    std::vector<Component> frame;
    std::vector<int> scan; // indices into frame, in scan order
    int width = 0, height = 0, restart = 0;
    int64_t llData = 0; // the first byte of entropy-coded data
    int64_t llMcus = 0;
    int perMcu[4] = {1, 1, 1, 1};
};

enum class Setup {
    Walk,      // a sequential scan of every component, to be walked
    Unchecked, // progressive or arithmetic coding, or one scan per component
    Failed,
};

Setup SetUpScan(JpegByteReader& in, ScanSetup& s, const char** why)
{
    auto fail = [why](const char* text) {
        *why = text;
        return Setup::Failed;
    };
    int64_t pos = 2;
    for (int step = 0; step < kMaxSegmentNodes && pos + 4 <= in.Size(); ++step) {
        if (in.Word(pos) == 0xFFFF) {
            ++pos;
            continue;
        }
        const uint16_t w = in.Word(pos);
        const int m = w >> 8;
        if ((w & 0xFF) != 0xFF)
            return fail("the photo's header is broken");
        const int L = in.BE16(pos + 2);
        if (L < 2)
            return fail("the photo's header is broken");
        if (m >= 0xC2 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
            return Setup::Unchecked; // progressive or arithmetic coding: not walked here
        if (w == kMarkerSOF0 || w == kMarkerSOF1) {
            s.height = in.BE16(pos + 5);
            s.width = in.BE16(pos + 7);
            const int nf = in.Byte(pos + 9);
            s.frame.clear();
            for (int i = 0; i < nf && i < 4; ++i) {
                Component c;
                c.id = in.Byte(pos + 10 + 3 * i);
                c.h = std::max(1, in.Byte(pos + 11 + 3 * i) >> 4);
                c.v = std::max(1, in.Byte(pos + 11 + 3 * i) & 15);
                s.frame.push_back(c);
            }
        } else if (w == kMarkerDRI) {
            s.restart = in.BE16(pos + 4);
        } else if (w == kMarkerDHT) {
            std::vector<uint8_t> seg(size_t(L) + 2);
            in.Read(pos, seg.data(), seg.size());
            if (IsImpossibleDhtSegment(seg.data(), seg.size()))
                return fail("a Huffman table of the photo is broken");
            for (size_t p = 4; p + 17 <= seg.size();) {
                int total = 0;
                for (int l = 1; l <= 16; ++l)
                    total += seg[p + size_t(l)];
                BuildTable(s.tables[seg[p] >> 4][seg[p] & 3], seg.data() + p + 1, seg.data() + p + 17, total);
                p += 17 + size_t(total);
            }
        } else if (w == kMarkerSOS) {
            const int ns = in.Byte(pos + 4);
            if (s.frame.empty() || s.width <= 0 || s.height <= 0 || ns < 1 || ns > 4)
                return fail("the photo's frame or scan header is broken");
            for (int i = 0; i < ns; ++i) {
                const int id = in.Byte(pos + 5 + 2 * i), tdta = in.Byte(pos + 6 + 2 * i);
                for (size_t k = 0; k < s.frame.size(); ++k)
                    if (s.frame[k].id == id) {
                        s.frame[k].dc = (tdta >> 4) & 3;
                        s.frame[k].ac = tdta & 3;
                        s.scan.push_back(int(k));
                    }
            }
            if (int(s.scan.size()) != ns)
                return fail("the photo's scan header names no component of its frame");
            if (ns != int(s.frame.size()))
                return Setup::Unchecked; // one scan per component: not walked here
            for (const int k : s.scan)
                if (!s.tables[0][s.frame[size_t(k)].dc].defined || !s.tables[1][s.frame[size_t(k)].ac].defined)
                    return fail("a Huffman table the photo uses is missing");
            int hmax = 1, vmax = 1;
            for (const Component& c : s.frame) {
                hmax = std::max(hmax, c.h);
                vmax = std::max(vmax, c.v);
            }
            if (ns == 1) {
                const Component& c = s.frame[size_t(s.scan[0])];
                const int64_t bw = (int64_t(s.width) * c.h + 8 * hmax - 1) / (8 * hmax);
                const int64_t bh = (int64_t(s.height) * c.v + 8 * vmax - 1) / (8 * vmax);
                s.llMcus = bw * bh;
            } else {
                s.llMcus = int64_t((s.width + 8 * hmax - 1) / (8 * hmax)) * ((s.height + 8 * vmax - 1) / (8 * vmax));
                for (int i = 0; i < ns; ++i)
                    s.perMcu[i] = s.frame[size_t(s.scan[size_t(i)])].h * s.frame[size_t(s.scan[size_t(i)])].v;
            }
            s.llData = pos + 2 + L;
            return Setup::Walk;
        }
        pos += 2 + L;
    }
    return fail("the photo has no scan");
}

// One MCU; false on a code the tables do not have or a run past 63.
bool DecodeMcu(BitReader& bits, const ScanSetup& s)
{
    for (size_t i = 0; i < s.scan.size(); ++i) {
        const Component& c = s.frame[size_t(s.scan[i])];
        for (int b = 0; b < s.perMcu[i]; ++b)
            if (!DecodeBlock(bits, s.tables[0][c.dc], s.tables[1][c.ac]))
                return false;
    }
    return true;
}

} // namespace

bool JpegScanDecodes(const QString& strPath, QString* reason)
{
    auto fail = [reason](const char* why) {
        if (reason)
            *reason = QString::fromLatin1(why);
        return false;
    };
    JpegInputFile file(QFile::encodeName(strPath).constData());
    if (!file.Get())
        return fail("the photo cannot be read");
    JpegByteReader in(file.Get(), file.Size());
    ScanSetup s;
    const char* why = nullptr;
    const Setup setup = SetUpScan(in, s, &why);
    if (setup == Setup::Failed)
        return fail(why);
    if (setup == Setup::Unchecked)
        return true;
    BitReader bits(in, s.llData);
    for (int64_t n = 0; n < s.llMcus; ++n) {
        if ((n & 1023) == 0 && EngineState().nAbortRequested.load())
            return fail("stopped");
        if (s.restart > 0 && n > 0 && n % s.restart == 0 && !bits.Restart())
            return fail("a restart marker of the photo's data is missing");
        if (!DecodeMcu(bits, s))
            return fail("the photo's data does not decode with its Huffman tables");
        // Data that ends long before the last block is not this photo's.
        if (bits.PastEnd() > 2)
            return fail("the photo's data ends before its last block");
    }
    return true;
}

double MedianOf(std::vector<double>& v)
{
    if (v.empty())
        return 0;
    const size_t n = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(n), v.end());
    const double upper = v[n];
    if (v.size() % 2)
        return upper;
    return (*std::max_element(v.begin(), v.begin() + std::ptrdiff_t(n)) + upper) / 2;
}

double JpegDecodableShare(const QString& strPath)
{
    JpegInputFile file(QFile::encodeName(strPath).constData());
    if (!file.Get())
        return -1;
    JpegByteReader in(file.Get(), file.Size());
    ScanSetup s;
    const char* why = nullptr;
    if (SetUpScan(in, s, &why) != Setup::Walk || s.restart != 0 || s.llMcus <= 0 || s.width <= 0)
        return -1;
    int hmax = 1, vmax = 1;
    for (const Component& c : s.frame) {
        hmax = std::max(hmax, c.h);
        vmax = std::max(vmax, c.v);
    }
    // An MCU's width and height in pixels: one block of a scan of one
    // component (in its own sampling), else the largest sampling's blocks.
    const Component& one = s.frame[size_t(s.scan[0])];
    const int mcuWidth = s.scan.size() == 1 ? 8 * hmax / one.h : 8 * hmax;
    const int mcuHeight = s.scan.size() == 1 ? 8 * vmax / one.v : 8 * vmax;
    const int64_t perRow = std::max<int64_t>(1, (int64_t(s.width) + mcuWidth - 1) / mcuWidth);
    BitReader bits(in, s.llData);
    int64_t n = 0;
    for (; n < s.llMcus; ++n) {
        if ((n & 1023) == 0 && EngineState().nAbortRequested.load())
            return -1;
        if (!DecodeMcu(bits, s) || bits.PastEnd() > 2)
            break;
    }
    if (n >= s.llMcus)
        return 1.0;
    // (The row of MCUs the data stops decoding in is lost from that MCU on.
    // Where that is in the row's last eighth, in a photo a row of MCUs is
    // more than a tenth of, those few MCUs show little of it over the row's
    // width, as damage there does: the row is counted with those that
    // decode, the rows from the next are lost. Not the last row, which has
    // none below.)
    int64_t rows = n / perRow;
    if (int64_t(mcuHeight) * 10 > s.height && (perRow - n % perRow) * 8 < perRow
        && (rows + 1) * mcuHeight < int64_t(s.height))
        ++rows;
    return std::min(1.0, double(rows * mcuHeight) / double(s.height));
}

int RestartIntervalOfData(const QString& strPath)
{
    JpegInputFile file(QFile::encodeName(strPath).constData());
    if (!file.Get())
        return 0;
    JpegByteReader in(file.Get(), file.Size());
    ScanSetup s;
    const char* why = nullptr;
    if (SetUpScan(in, s, &why) != Setup::Walk || s.restart != 0 || s.llMcus <= 1)
        return 0;
    // The restart markers of the data, in their turn, up to its end.
    int64_t markers = 0, first = -1;
    for (int64_t p = s.llData; p + 1 < in.Size(); ++p) {
        if ((p & 0xFFFFF) == 0 && EngineState().nAbortRequested.load())
            return 0;
        if (in.Byte(p) != 0xFF)
            continue;
        const int b = in.Byte(p + 1);
        if (b == 0x00 || b == 0xFF)
            continue;
        if (b < 0xD0 || b > 0xD7 || b - 0xD0 != (markers & 7))
            break;
        if (first < 0)
            first = p;
        ++markers;
        ++p;
    }
    if (markers == 0 || markers >= s.llMcus)
        return 0;
    // The MCUs coded before the first marker: the next one runs into it.
    BitReader bits(in, s.llData);
    int64_t interval = 0;
    while (interval <= s.llMcus && DecodeMcu(bits, s) && bits.PastEnd() == 0)
        ++interval;
    if (interval <= 0 || interval > 0xFFFF || (s.llMcus + interval - 1) / interval != markers + 1)
        return 0;
    return int(interval);
}

bool RestoreRestartInterval(const QString& strPath)
{
    const int interval = RestartIntervalOfData(strPath);
    if (interval <= 0)
        return false;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The segment goes in front of the scan header.
    int64_t sos = -1;
    {
        JpegInputFile src(QFile::encodeName(strPath).constData());
        if (!src.Get())
            return false;
        JpegByteReader in(src.Get(), src.Size());
        for (int64_t pos = 2; pos + 4 <= in.Size() && sos < 0;) {
            if (in.Word(pos) == 0xFFFF) {
                ++pos;
                continue;
            }
            if (in.Word(pos) == kMarkerSOS)
                sos = pos;
            else if (in.Byte(pos) != 0xFF || in.BE16(pos + 2) < 2)
                return false;
            pos += 2 + in.BE16(pos + 2);
        }
    }
    if (sos < 0 || !file.seek(sos))
        return false;
    const QByteArray rest = file.readAll();
    const char dri[6] = {char(0xFF), char(0xDD), 0, 4, char(interval >> 8), char(interval & 0xFF)};
    return file.seek(sos) && file.write(dri, 6) == 6 && file.write(rest) == rest.size() && file.flush();
}

bool RestoreColourTransform(const QString& strPath, JpegByteReader& source)
{
    static const uint8_t kAdobeHead[9] = {0xFF, 0xEE, 0x00, 0x0E, 'A', 'd', 'o', 'b', 'e'};
    int components = 0;
    bool adobe = false;
    // Each component's sampling factors and quantization table, as the frame
    // header gives them.
    uint8_t sampling[4] = {}, table[4] = {};
    {
        JpegInputFile out(QFile::encodeName(strPath).constData());
        if (!out.Get())
            return false;
        JpegByteReader in(out.Get(), out.Size());
        for (int64_t pos = 2; pos + 4 <= in.Size();) {
            const uint16_t w = in.Word(pos);
            if (w == 0xFFFF) {
                ++pos;
                continue;
            }
            if (in.Byte(pos) != 0xFF || w == kMarkerSOS || in.BE16(pos + 2) < 2)
                break;
            const int m = w >> 8;
            if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC && pos + 10 <= in.Size()) {
                components = in.Byte(pos + 9);
                for (int c = 0; c < 4 && c < components && pos + 13 + 3 * c <= in.Size(); ++c) {
                    sampling[c] = in.Byte(pos + 11 + 3 * c);
                    table[c] = in.Byte(pos + 12 + 3 * c);
                }
            }
            if (w == kMarkerAPP14 && pos + 9 <= in.Size()) {
                uint8_t head[9];
                in.Read(pos, head, sizeof head);
                adobe = adobe || std::memcmp(head + 4, kAdobeHead + 4, 5) == 0;
            }
            pos += 2 + in.BE16(pos + 2);
        }
    }
    if (components != 4 || adobe)
        return false;
    // Adobe's segment: its name, version 100, two flag words and the
    // transform. Where the file holds no copy of it, the frame tells the
    // transform: YCCK (2) codes its two colour-difference components apart
    // from the first, with a table of their own or fewer samples, as
    // libjpeg-based writers do; CMYK stored as it is (0) codes all four alike.
    const bool ycck =
        table[1] == table[2] && (table[1] != table[0] || sampling[1] != sampling[0]) && sampling[1] == sampling[2];
    uint8_t segment[16] = {0xFF, 0xEE, 0x00, 0x0E, 'A', 'd', 'o', 'b',
                           'e',  0x00, 0x64, 0,    0,   0,   0,   uint8_t(ycck ? 2 : 0)};
    const int64_t limit = std::min<int64_t>(source.Size(), int64_t(4) << 20);
    std::vector<uint8_t> buf;
    bool found = false;
    for (int64_t at = 0; at + 16 <= limit && !found;) {
        const int64_t take = std::min<int64_t>(limit - at, 1 << 16);
        buf.resize(size_t(take));
        source.Read(at, buf.data(), buf.size());
        for (size_t i = 0; i + 16 <= buf.size(); ++i) {
            if (buf[i] == 0xFF && std::memcmp(&buf[i], kAdobeHead, sizeof kAdobeHead) == 0) {
                std::memcpy(segment, &buf[i], sizeof segment);
                found = true;
                break;
            }
        }
        // The next block overlaps this one by a segment's length.
        at += take > 16 ? take - 15 : take;
    }
    QFile file(strPath);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(2))
        return false;
    const QByteArray rest = file.readAll();
    return file.seek(2) && file.write(reinterpret_cast<const char*>(segment), sizeof segment) == qint64(sizeof segment)
           && file.write(rest) == rest.size() && file.flush();
}

namespace {

// --- Every scan of a photo, walked with the tables in front of each ----------

struct WalkComponent {
    int id = 0, h = 1, v = 1, tq = 0;
    int64_t blocksWide = 0, blocksHigh = 0; // the component's own blocks (a scan of it alone)
    int dcPred = 0;
    int coded[64] = {};            // per coefficient: the lowest bit a scan coded so far, -1 none
    std::vector<uint64_t> nonzero; // progressive: per block of the MCU grid, its coefficients not zero
    std::vector<int16_t> dc;       // progressive: per block of the MCU grid, its DC value of the first DC scan
};

// libjpeg's progressive script (jpeg_simple_progression) for a YCbCr photo
// and for a grey one: {component (-1 all), Ss, Se, Ah, Al}. Most progressive
// photos are written with it, by cjpeg and jpegtran among others.
struct ScriptScan {
    int component, ss, se, ah, al;
};
const ScriptScan kColourScript[] = {{-1, 0, 0, 0, 1}, {0, 1, 5, 0, 2},  {2, 1, 63, 0, 1}, {1, 1, 63, 0, 1},
                                    {0, 6, 63, 0, 2}, {0, 1, 63, 2, 1}, {-1, 0, 0, 1, 0}, {2, 1, 63, 1, 0},
                                    {1, 1, 63, 1, 0}, {0, 1, 63, 1, 0}};
const ScriptScan kGreyScript[] = {{0, 0, 0, 0, 1},  {0, 1, 5, 0, 2}, {0, 6, 63, 0, 2},
                                  {0, 1, 63, 2, 1}, {0, 0, 0, 1, 0}, {0, 1, 63, 1, 0}};

// The most blocks of one component that the walk keeps a state for: a photo
// of 250 megapixels.
constexpr int64_t kMostWalkedBlocks = int64_t(4) << 20;

// The unit where codes that fell back into step behind damage showed being
// out of step, from which the damage is sought up to kOutOfStepRows rows of
// units above: a DC value no picture has (WRONGDC), else a run past a
// block's end (OVERRUN), -1 each where none (WIDE units to a row). A DC
// value drifts out of range only where the colours the offset behind the
// damage left run near the range's end, which can be many rows of units
// on: where the run past a block's end lies beyond those rows above it, the
// damage lies above that run, and the search from the DC value would miss
// it.
int64_t InStepSign(int64_t wrongDc, int64_t overrun, int64_t wide)
{
    if (wrongDc < 0)
        return overrun;
    if (overrun >= 0 && wide > 0 && overrun / wide + kOutOfStepRows < wrongDc / wide)
        return overrun;
    return wrongDc;
}


class ScanWalker {
public:
    ScanWalker(JpegByteReader& in, JpegScanSurvey& survey, bool progressiveOnly)
        : m_in(in), m_s(survey), m_progressiveOnly(progressiveOnly)
    {}

    // Bytes of the scan data known to be damaged (sorted offsets).
    void SetClearedBytes(std::vector<int64_t> at) { m_cleared = std::move(at); }

    bool Walk()
    {
        int64_t pos = 2;
        if (m_in.Word(0) != kMarkerSOI)
            return false;
        for (int step = 0; step < kMaxSegmentNodes && pos + 4 <= m_in.Size(); ++step) {
            if (EngineState().nAbortRequested.load())
                return false;
            const uint16_t w = m_in.Word(pos);
            if (w == 0xFFFF) {
                ++pos;
                continue;
            }
            if ((w & 0xFF) != 0xFF)
                return false;
            if (w == kMarkerEOI)
                break;
            const int m = w >> 8;
            const int L = m_in.BE16(pos + 2);
            if (L < 2)
                return false;
            if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                if (!m_components.empty() || !Frame(m, pos))
                    return false;
            } else if (w == kMarkerDHT) {
                std::vector<uint8_t> seg(size_t(L) + 2);
                m_in.Read(pos, seg.data(), seg.size());
                if (!IsImpossibleDhtSegment(seg.data(), seg.size()))
                    for (size_t p = 4; p + 17 <= seg.size();) {
                        int total = 0;
                        for (int l = 1; l <= 16; ++l)
                            total += seg[p + size_t(l)];
                        BuildTable(m_tables[(seg[p] >> 4) & 1][seg[p] & 3], seg.data() + p + 1, seg.data() + p + 17,
                                   total);
                        p += 17 + size_t(total);
                    }
            } else if (w == kMarkerDQT) {
                for (int64_t p = pos + 4; p < pos + 2 + L;) {
                    const int pq = m_in.Byte(p) >> 4, tq = m_in.Byte(p) & 3;
                    m_dcQuant[tq] = pq ? m_in.BE16(p + 1) : m_in.Byte(p + 1);
                    p += 1 + (pq ? 128 : 64);
                }
            } else if (w == kMarkerDRI) {
                m_restart = m_in.BE16(pos + 4);
            } else if (w == kMarkerSOS) {
                if (m_components.empty())
                    return false;
                pos = Scan(pos, L);
                if (pos < 0)
                    return false;
                continue;
            }
            pos += 2 + L;
        }
        if (m_components.empty())
            return false;
        for (const WalkComponent& c : m_components)
            for (int k = 0; k < 64; ++k)
                m_s.bComplete = m_s.bComplete && c.coded[k] == 0;
        return true;
    }

private:
    bool Frame(int m, int64_t pos)
    {
        if (m != 0xC0 && m != 0xC1 && m != 0xC2)
            return false; // arithmetic coding, lossless or hierarchical: not walked
        m_progressive = m == 0xC2;
        if (m_progressiveOnly && !m_progressive)
            return false;
        m_s.bProgressive = m_progressive;
        m_precision = m_in.Byte(pos + 4) == 12 ? 12 : 8;
        m_height = m_in.BE16(pos + 5);
        m_width = m_in.BE16(pos + 7);
        m_s.nHeight = m_height;
        m_s.nWidth = m_width;
        const int nf = m_in.Byte(pos + 9);
        m_s.nComponents = nf;
        if (m_width <= 0 || m_height <= 0 || nf < 1 || nf > 4)
            return false;
        for (int i = 0; i < nf; ++i) {
            WalkComponent c;
            c.id = m_in.Byte(pos + 10 + 3 * i);
            c.h = m_in.Byte(pos + 11 + 3 * i) >> 4;
            c.v = m_in.Byte(pos + 11 + 3 * i) & 15;
            c.tq = m_in.Byte(pos + 12 + 3 * i) & 3;
            if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4)
                return false;
            std::fill(std::begin(c.coded), std::end(c.coded), -1);
            m_hmax = std::max(m_hmax, c.h);
            m_vmax = std::max(m_vmax, c.v);
            m_components.push_back(c);
        }
        m_mcusWide = (m_width + 8 * m_hmax - 1) / (8 * m_hmax);
        m_mcusHigh = (m_height + 8 * m_vmax - 1) / (8 * m_vmax);
        for (WalkComponent& c : m_components) {
            c.blocksWide = ((int64_t(m_width) * c.h + m_hmax - 1) / m_hmax + 7) / 8;
            c.blocksHigh = ((int64_t(m_height) * c.v + m_vmax - 1) / m_vmax + 7) / 8;
            const int64_t blocks = m_mcusWide * c.h * m_mcusHigh * c.v;
            if (m_progressive) {
                if (blocks > kMostWalkedBlocks)
                    return false;
                c.nonzero.assign(size_t(blocks), 0);
            }
            // (A sequential photo's DC values show where its data fell out
            // of step; one too large for them is walked without.)
            if (blocks <= kMostWalkedBlocks)
                c.dc.assign(size_t(blocks), 0);
        }
        return true;
    }

    // The marker that ends the entropy-coded data from p: not a stuffed
    // zero, a fill byte or a restart marker, and one that can follow a
    // scan: the end of the image, a scan header of its length, or a table,
    // restart interval, application data or comment segment whose length
    // leads to the next marker (or the file's end). Any other is random
    // bytes that damage put in the data (a decoder stops there, and the
    // data is lost from there on).
    int64_t DataEnd(int64_t p)
    {
        const int64_t size = m_in.Size();
        for (; (p = m_in.Find(p, size - 1, 0xFF)) + 1 < size; ++p) {
            const int b = m_in.Byte(p + 1);
            if (b == 0x00 || b == 0xFF || (b >= 0xD0 && b <= 0xD7))
                continue;
            if (b == 0xD9 || p + 4 > size)
                return p;
            const int64_t length = m_in.BE16(p + 2), next = p + 2 + length;
            const int components = p + 5 <= size ? m_in.Byte(p + 4) : 0;
            if (b == 0xDA ? components >= 1 && components <= 4 && length == 6 + 2 * components
                          : (b == 0xC4 || b == 0xDB || b == 0xDD || b == 0xFE || (b >= 0xE0 && b <= 0xEF))
                                && next <= size && (next == size || m_in.Byte(next) == 0xFF))
                return p;
        }
        return size;
    }

    enum class Unit {
        Ok,
        Bad,     // a code the tables do not have, a run past the band
        WrongDc, // a DC value no picture has (random bytes decoded as codes)
    };

    // One scan; the offset of the marker behind its data, -1 when its header is broken.
    int64_t Scan(int64_t pos, int L)
    {
        const int ns = m_in.Byte(pos + 4);
        if (ns < 1 || ns > 4 || L < 6 + 2 * ns)
            return -1;
        std::vector<int> comps;
        for (int i = 0; i < ns; ++i) {
            const int id = m_in.Byte(pos + 5 + 2 * i), tdta = m_in.Byte(pos + 6 + 2 * i);
            for (size_t k = 0; k < m_components.size(); ++k)
                if (m_components[k].id == id) {
                    m_dcTable[k] = (tdta >> 4) & 3;
                    m_acTable[k] = tdta & 3;
                    comps.push_back(int(k));
                }
        }
        const int ss = m_in.Byte(pos + 5 + 2 * ns), se = m_in.Byte(pos + 6 + 2 * ns);
        const int ah = m_in.Byte(pos + 7 + 2 * ns) >> 4, al = m_in.Byte(pos + 7 + 2 * ns) & 15;
        const int64_t data = pos + 2 + L;
        const int64_t end = DataEnd(data);
        ++m_s.nScans;
        JpegScanSurvey::Scan scan;
        scan.llFrom = pos;
        scan.llTo = end;
        scan.component = ns == 1 ? comps.empty() ? -2 : comps[0] : -1;
        scan.ss = ss;
        scan.se = se;
        scan.ah = ah;
        scan.al = al;
        const bool valid = int(comps.size()) == ns
                           && (m_progressive ? ss <= se && se <= 63 && (ss == 0 ? se == 0 : ns == 1) && al <= 13
                                             : ss == 0 && se == 63 && ah == 0 && al == 0);
        bool tables = valid;
        for (const int k : comps) {
            if ((!m_progressive || (ss == 0 && ah == 0)) && !m_tables[0][m_dcTable[k]].defined)
                tables = false;
            if ((!m_progressive || ss > 0) && !m_tables[1][m_acTable[k]].defined)
                tables = false;
        }
        if (!tables) {
            scan.bWhole = false;
            m_s.scans.push_back(scan);
            return end;
        }
        // The units of the scan: MCUs of all its components, or the blocks of one.
        const bool single = ns == 1;
        const WalkComponent& first = m_components[size_t(comps[0])];
        const int64_t wide = single ? first.blocksWide : m_mcusWide;
        const int64_t units = single ? first.blocksWide * first.blocksHigh : m_mcusWide * m_mcusHigh;
        // Picture rows per row of units.
        const int rowsPerUnitRow = single ? 8 * m_vmax / first.v : 8 * m_vmax;
        BitReader bits(m_in, data);
        const int64_t interval = m_restart > 0 ? m_restart : units;
        scan.llDataFrom = data;
        scan.llScanUnits = units;
        scan.nRestart = m_restart;
        scan.nUnitBlocks = 0;
        for (const int k : comps)
            scan.nUnitBlocks += single ? 1 : m_components[size_t(k)].h * m_components[size_t(k)].v;
        int64_t badFrom = -1, badTo = -1; // the units that do not decode
        auto lost = [&badFrom, &badTo](int64_t from, int64_t to) {
            if (from >= to)
                return;
            badFrom = badFrom < 0 ? from : std::min(badFrom, from);
            badTo = std::max(badTo, to);
        };
        bool cut = false, wrongDc = false;
        // A sequential scan without restart intervals: where its units' rows start.
        const bool lone = !m_progressive && m_restart <= 0;
        std::vector<int64_t> unitStarts;
        m_unitStarts = lone ? &unitStarts : nullptr;
        m_rowStarts = m_progressive && single && ss > 0 && m_restart <= 0 ? &scan.rowStarts : nullptr;
        scan.nRowHeight = rowsPerUnitRow;
        m_lenient = lone;
        m_firstOverrun = m_firstWrongDc = -1;
        m_wrongDcLevels = 0;
        for (int64_t iv = 0; iv * interval < units;) {
            if (EngineState().nAbortRequested.load())
                return -1;
            const int64_t from = iv * interval, to = std::min(units, from + interval);
            int64_t n = from;
            const int64_t start = bits.Pos();
            Unit u = Units(bits, comps, wide, from, to, ss, se, ah, al, &n);
            m_unitStarts = nullptr;
            m_rowStarts = nullptr;
            if (u == Unit::Bad && bits.PastEnd() > 0)
                cut = end >= m_in.Size() - 2; // unless a restart marker follows
            if (lone) {
                const int64_t overrun = m_firstOverrun;
                const int64_t badCode = u != Unit::Ok && bits.PastEnd() == 0 ? n : -1;
                bool inStep = false, guessed = false;
                int64_t zerosFrom = -1, zerosTo = -1;
                const int64_t off = LoneScanOffFrom(bits, comps, wide, units, data, end, unitStarts, u, n,
                                                    &scan.llUnitsLeftOver, &inStep, &zerosFrom, &zerosTo, &guessed,
                                                    &scan.flatZeroRuns);
                scan.llUnits = units;
                scan.llUnitsWide = wide;
                scan.llZerosAt = zerosFrom;
                scan.nUnitWidth = single ? 8 * m_hmax / first.h : 8 * m_hmax;
                scan.nUnitHeight = rowsPerUnitRow;
                for (const int64_t at : {m_firstWrongDc, overrun, badCode})
                    if (at >= 0 && at < units)
                        scan.llOutOfStepAt = scan.llOutOfStepAt < 0 ? at : std::min(scan.llOutOfStepAt, at);
                m_lenient = false;
                // Codes that fell back into step within the data leave the
                // units behind the damage in their places: the rows of units
                // the damage spans are lost, and those below as well where
                // the DC values behind it are offset by what the damaged
                // codes added up to (no restart interval brings them back;
                // told by the decoded picture, DescribeJpegLoss). (Codes out
                // of step show it a few units behind the damage.)
                const int64_t sign =
                    zerosFrom >= 0 ? -1 : InStepSign(m_firstWrongDc, u == Unit::Ok ? overrun : -1, wide);
                if (inStep && (zerosFrom >= 0 || sign >= 0)) {
                    scan.llInStepFirst = zerosFrom >= 0 ? zerosFrom : std::max<int64_t>(0, sign - 3);
                    scan.llInStepLast = zerosFrom >= 0 ? zerosTo : std::min(units - 1, sign + 1);
                    scan.bInStepStartKnown = zerosFrom >= 0;
                    if (zerosFrom < 0 && u == Unit::Ok && overrun < 0 && sign == m_firstWrongDc)
                        scan.dOnlyWrongDcLevels = m_wrongDcLevels;
                    lost(scan.llInStepFirst / wide * wide, std::min(units, (scan.llInStepLast / wide + 1) * wide));
                } else if (off >= 0) {
                    u = u == Unit::Ok ? Unit::Bad : u;
                    scan.bBadFromGuessed = guessed && off < n;
                    n = std::min(n, off);
                    cut = false;
                }
            }
            // Zeros in place of data decode as codes as well, to noise: a
            // run of them no coder writes marks the interval lost. Where
            // the tables' all-zero codes code no change, a flat stretch of
            // the photo is coded so.
            if (u == Unit::Ok && m_restart > 0
                && ((!ZerosCodeFlat(comps, ss, se, ah) && HoldsZeroRun(start, bits.Pos()))
                    || FirstClearedByte(start, bits.Pos()) >= 0)) {
                u = Unit::Bad;
                n = from;
            }
            if (u != Unit::Ok) {
                wrongDc = wrongDc || u == Unit::WrongDc;
                lost(n, m_restart > 0 ? to : units);
            }
            // The data of a progressive scan of detail that its tables read to
            // its last block, with much of it left over, is not what they
            // coded (tables of another scan in place of its lost ones).
            if (u == Unit::Ok && to >= units) {
                scan.llDecodedEnd = bits.Pos();
                if (m_progressive && ss > 0 && end - bits.Pos() > 4) {
                    int64_t data = 0; // bytes left that are not zero (a zeroed segment's)
                    for (int64_t p = bits.Pos(); p < end && data <= 4; ++p)
                        data += m_in.Byte(p) != 0 ? 1 : 0;
                    if (data > 4)
                        lost(0, units);
                }
                // The last restart interval of a sequential scan read to its
                // last unit with data left over: its codes fell back into
                // step behind damage, those units less than they coded.
                if (!m_progressive && m_restart > 0 && end - bits.Pos() > 1) {
                    int64_t data = 0;
                    for (int64_t p = bits.Pos(); p < end && data <= 1; ++p)
                        data += m_in.Byte(p) != 0 ? 1 : 0;
                    if (data > 1)
                        lost(from, to);
                }
            }
            if (to >= units || m_restart <= 0)
                break;
            const bool ranOut = cut;
            cut = false;
            // The next interval starts behind its restart marker; where this
            // one runs on, behind the next marker, its number telling which
            // interval it starts (those between are lost).
            if (u == Unit::Ok && bits.Restart(int(iv & 7))) {
                ++iv;
                continue;
            }
            // A marker right where the interval's data ends, its number
            // alone changed to one 3 to 5 places from the one due: a decoder
            // takes it for the one due (too far to be one of the next two or
            // the last two) and reads on in place, every interval where it
            // belongs. (Not where markers went missing: the data in front
            // of the one found then ends elsewhere.)
            if (u == Unit::Ok && m_progressive && m_in.Byte(bits.Pos()) == 0xFF
                && m_in.Byte(bits.Pos() + 1) >= 0xD0 && m_in.Byte(bits.Pos() + 1) <= 0xD7) {
                const int64_t at = bits.Pos(), ahead = (m_in.Byte(at + 1) - 0xD0 - iv) & 7;
                if (ahead >= 3 && ahead <= 5 && bits.Restart()) {
                    scan.misnumbered.push_back({at, int(iv & 7)});
                    ++iv;
                    continue;
                }
            }
            const int64_t runOn = bits.Pos();
            const int marker = bits.SkipToRestart(end);
            if (marker < 0) {
                lost(to, units);
                cut = ranOut;
                break;
            }
            int64_t next = iv + 1;
            while (((next - 1) & 7) != marker)
                ++next;
            // Data left over before the next interval's own marker: this one
            // did not decode as it was coded.
            JpegScanSurvey::WipedMarker wiped;
            if (u == Unit::Ok && next == iv + 1) {
                if (NextIntervalFollows(runOn, comps, wide, to, std::min(units, to + interval), &wiped)) {
                    wiped.nNumber = int(iv & 7);
                    scan.wiped.push_back(wiped);
                } else {
                    lost(from, to);
                }
            }
            lost(to, std::min(units, next * interval));
            // A decoder that meets, behind an interval, a marker three or
            // more ahead of the one it waits for takes it for that one (one
            // or two ahead it reads as the end of empty intervals in
            // between): every interval behind it then decodes that many
            // places up, to the scan's end. The repair writes the markers of
            // a progressive photo's first scan of the DC values as it found
            // them, so its rows from here down are off, not only those of
            // the intervals lost.
            if (m_progressive && ss == 0 && ah == 0 && next - iv - 1 >= 3)
                lost(to, units);
            iv = next;
        }
        scan.bWhole = badFrom < 0;
        // A progressive DC scan whose codes ran offset before they failed (a
        // DC value out of range, a code its table lacks, rows of units on):
        // its values are offset from the step they took where it went
        // wrong, every row from there is off.
        if (m_progressive && ss == 0 && ah == 0 && badFrom > 0 && !cut) {
            const int64_t step = DcOffsetStepBefore(comps, al, badFrom);
            if (step >= 0 && step / wide < badFrom / wide)
                badFrom = step / wide * wide;
        }
        // The DC values of a whole DC scan that take a step at a block and
        // keep it (codes that fell back into step after damaged bytes).
        if ((m_progressive ? ss == 0 && ah == 0 && badFrom < 0 : lone && (badFrom < 0 || badTo < units)) && !cut) {
            const int64_t step = DcStepUnit(comps, al);
            if (step >= 0) {
                const int64_t stepEnd = std::min(units, (step / interval + 1) * interval);
                scan.nOffsetFromRow = int(std::min<int64_t>(m_height, step / wide * rowsPerUnitRow));
                scan.nOffsetToRow = int(std::min<int64_t>(m_height, (stepEnd + wide - 1) / wide * rowsPerUnitRow));
            }
        }
        scan.bCut = cut;
        if (!m_progressive)
            scan.nDcSpread = DcSpread(comps);
        if (badFrom >= 0) {
            scan.nBadFromRow = int(std::min<int64_t>(m_height, badFrom / wide * rowsPerUnitRow));
            scan.nBadToRow = int(std::min<int64_t>(m_height, (badTo + wide - 1) / wide * rowsPerUnitRow));
            scan.bWrongDc = wrongDc;
        }
        m_s.nWholeScans += scan.bWhole ? 1 : 0;
        m_s.scans.push_back(scan);
        // What the scan coded.
        for (const int k : comps)
            for (int q = ss; q <= se && q < 64; ++q) {
                int& coded = m_components[size_t(k)].coded[q];
                if (m_progressive ? (ah == 0 ? coded < 0 : coded == ah) : true)
                    coded = m_progressive ? al : 0;
            }
        return end;
    }

    // The units [from, to) of a scan of the components COMPS (one: its
    // blocks, else MCUs, WIDE to a row), from the start of an interval;
    // *failed gets the unit that does not decode (to when all do).
    Unit Units(BitReader& bits, const std::vector<int>& comps, int64_t wide, int64_t from, int64_t to, int ss, int se,
               int ah, int al, int64_t* failed, bool keepPredictors = false)
    {
        if (!keepPredictors)
            for (WalkComponent& c : m_components)
                c.dcPred = 0;
        int eobrun = 0;
        Unit u = Unit::Ok;
        int64_t n = from;
        for (; n < to && u == Unit::Ok; ++n) {
            if (m_unitStarts)
                m_unitStarts->push_back(bits.Pos());
            if (m_rowStarts && n % wide == 0)
                m_rowStarts->push_back(bits.Pos());
            m_overran = m_wrongDc = false;
            if (comps.size() == 1) {
                u = Block(bits, comps[0], n / wide, n % wide, ss, se, ah, al, eobrun);
            } else {
                for (size_t i = 0; i < comps.size() && u == Unit::Ok; ++i) {
                    const WalkComponent& c = m_components[size_t(comps[i])];
                    for (int b = 0; b < c.h * c.v && u == Unit::Ok; ++b)
                        u = Block(bits, comps[i], (n / wide) * c.v + b / c.h, (n % wide) * c.h + b % c.h, ss, se, ah,
                                  al, eobrun);
                }
            }
            if (u == Unit::Ok && bits.PastEnd() > 0)
                u = Unit::Bad;
            if (m_overran && m_firstOverrun < 0)
                m_firstOverrun = n;
            if (m_wrongDc && m_firstWrongDc < 0)
                m_firstWrongDc = n;
            if (u != Unit::Ok)
                break;
        }
        *failed = n;
        return u;
    }

    // True when the bytes behind an interval that ran on past its end hold,
    // two zero bytes on (a wiped marker's), the next interval of a sequential
    // scan whole, up to the marker at the end: its marker is lost, not its
    // data. Where it does, wiped gets where that marker was.
    bool NextIntervalFollows(int64_t pos, const std::vector<int>& comps, int64_t wide, int64_t from, int64_t to,
                             JpegScanSurvey::WipedMarker* wiped)
    {
        // The two bytes of the marker, zeroed; any other start could decode
        // as well by chance (codes fall back into step within a few blocks).
        if (m_progressive || from >= to || m_in.Byte(pos) != 0 || m_in.Byte(pos + 1) != 0)
            return false;
        BitReader trial(m_in, pos + 2);
        int64_t n = 0;
        if (Units(trial, comps, wide, from, to, 0, 63, 0, 0, &n) != Unit::Ok)
            return false;
        const int64_t marker = trial.Pos();
        if (!trial.Restart())
            return false;
        *wiped = {pos, 2, marker};
        return true;
    }

    // True when a run of zero bits is what the scan's coder writes for a
    // flat stretch of the picture: the all-zero code of a table is its
    // first, and where that codes a DC difference of 0 and an end of block
    // (refinement bits are zero anyway), zeros change nothing.
    bool ZerosCodeFlat(const std::vector<int>& comps, int ss, int se, int ah) const
    {
        for (const int k : comps) {
            const HuffTable& dc = m_tables[0][m_dcTable[size_t(k)]];
            const HuffTable& ac = m_tables[1][m_acTable[size_t(k)]];
            if (ss == 0 && ah == 0 && (dc.values.empty() || dc.values[0] != 0))
                return false;
            if (se > 0 && (ac.values.empty() || ac.values[0] != 0))
                return false;
        }
        return true;
    }

    // A sequential scan without restart intervals, walked to unit FAILED
    // (U how that one ended, BITS where the walk is; LEFTOVERUNITS gets the
    // units its data codes behind the last, or negative those it lacks when
    // it runs out): the unit from which
    // its picture is off, where its data does not decode as it was coded,
    // -1 where it does (or a cut file ends it: the lost rows are grey).
    // Nothing tells the decoder where such data fell out of step and back
    // in: the rows below are shifted by the units the damaged bytes coded
    // too many or too few, and their DC values offset. Those units show at
    // the data's end, as data left over behind the last unit or run out
    // before it; the place is the first run of zeros no coder writes, or the
    // row of units that continues the rows above only when shifted by them.
    // A run of zeros is damage also where the codes fall back into step
    // behind it. INSTEP gets whether they did (every unit decoded, the data
    // ending with the last: the units behind the damage are in their
    // places), ZEROSFROM and ZEROSTO the units in which such a run begins
    // and ends (-1 none). UNITSTARTS: where the walk found each unit.
    // GUESSED gets whether the place is the row the DC values' steps took
    // for the start of a shift, no code having shown it there.
    int64_t LoneScanOffFrom(BitReader& bits, const std::vector<int>& comps, int64_t wide, int64_t units, int64_t data,
                            int64_t end, const std::vector<int64_t>& unitStarts, Unit u, int64_t failed,
                            int64_t* leftOverUnits, bool* inStep, int64_t* zerosFrom, int64_t* zerosTo, bool* guessed,
                            std::vector<int64_t>* flatRuns = nullptr)
    {
        *guessed = false;
        int64_t shift = 0;
        bool leftOver = false;
        *inStep = u == Unit::Ok && bits.Pos() >= end;
        *zerosFrom = *zerosTo = -1;
        auto unitOf = [&unitStarts](int64_t at) {
            return std::max<int64_t>(0, std::upper_bound(unitStarts.begin(), unitStarts.end(), at) - unitStarts.begin()
                                            - 1);
        };
        auto rowOf = [&unitOf, wide](int64_t at) { return unitOf(at) / wide; };
        int64_t zeros = ZerosCodeFlat(comps, 0, 63, 0) ? -1 : FirstZeroRun(data, end);
        // A marker no encoder writes inside the data (its 0xFF cleared) is
        // damage there as a run of zeros is, where nothing else shows it:
        // the codes fell back into step behind it with no DC value out of
        // range and no run past a block's end, or ran out of step without a
        // place. (Where the codes showed a place, that holds: the marker
        // can lie a row of units above where the picture is off.)
        const int64_t cleared = FirstClearedByte(data, end);
        if (cleared >= 0 && *inStep && zeros < 0 && m_firstWrongDc < 0 && m_firstOverrun < 0)
            zeros = cleared;
        if (zeros >= 0) {
            int64_t last = zeros;
            while (last + 1 < end && m_in.Byte(last + 1) == 0)
                ++last;
            *zerosFrom = std::min(units - 1, unitOf(zeros));
            *zerosTo = std::min(units - 1, unitOf(last) + 1);
        }
        if (*inStep && m_firstWrongDc < 0 && zeros < 0)
            return -1;
        const int64_t walkedTo = bits.Pos(); // where the unit behind the last would start
        if (u == Unit::Ok && bits.Pos() < end) {
            // Data left over behind the last unit: the units it codes.
            leftOver = true;
            int64_t n = units;
            Units(bits, comps, wide, units, 2 * units, 0, 63, 0, 0, &n, true);
            shift = n - units;
            *leftOverUnits = shift;
        } else if (bits.PastEnd() > 0) {
            shift = failed - units;
            *leftOverUnits = shift;
        }
        // Where the tables code a flat stretch with zeros, a run of them is
        // the photo's own until the data codes more units than it has: each
        // run whose flat units are at least as many as those left over can
        // have put them there (the data it replaced coded some too), in front
        // of where the codes showed being out of step. Which one did, the
        // decoded picture tells (DescribeJpegLoss).
        if (zeros < 0 && leftOver && shift > 0 && flatRuns && ZerosCodeFlat(comps, 0, 63, 0)) {
            const int64_t before = m_firstOverrun >= 0 && m_firstOverrun < int64_t(unitStarts.size())
                                       ? unitStarts[size_t(m_firstOverrun)]
                                       : end;
            for (const int64_t at : FlatRunsCodingUnits(data, std::min(before, end), unitStarts, walkedTo, shift))
                flatRuns->push_back(std::min(units - 1, unitOf(at)));
        }
        const int64_t decoded = u == Unit::Ok ? units : failed;
        int64_t off = zeros >= 0 ? rowOf(zeros) * wide : -1;
        // Else the first code that does not decode, a DC value no picture
        // has, a run past a block's end: the codes are out of step there, a
        // few units behind the damage at most.
        const bool outOfStep = shift != 0 || leftOver || (u != Unit::Ok && bits.PastEnd() == 0);
        if (off < 0 && u != Unit::Ok && bits.PastEnd() == 0)
            off = failed;
        // A DC value no picture has: those behind it are offset as well.
        const bool wrongDcFirst = m_firstWrongDc >= 0 && m_firstWrongDc < units && (off < 0 || m_firstWrongDc < off);
        if (m_firstWrongDc >= 0 && m_firstWrongDc < units)
            off = off < 0 ? m_firstWrongDc : std::min(off, m_firstWrongDc);
        if (outOfStep && m_firstOverrun >= 0 && m_firstOverrun < units)
            off = off < 0 ? m_firstOverrun : std::min(off, m_firstOverrun);
        // Else the row that goes on from the rows above when shifted.
        bool clear = false;
        const int64_t shifted = off < 0 && shift != 0 ? ShiftedFrom(comps, wide, decoded, shift, &clear) : -1;
        if (shifted >= 0 && (clear || leftOver)) {
            off = shifted;
            *guessed = true;
        }
        // Data left over that tells no place: at least the last row is not as coded.
        if (off < 0 && leftOver)
            off = std::max<int64_t>(0, units - wide);
        // A DC value out of range alone (no run past a block's end) is
        // where codes out of step have drifted to, often rows of units below
        // where they fell out of step: the row that goes on from the rows
        // above only when shifted, where that lies above it.
        if (wrongDcFirst && off == m_firstWrongDc && m_firstOverrun < 0 && shift != 0) {
            bool clearEarlier = false;
            const int64_t earlier = ShiftedFrom(comps, wide, decoded, shift, &clearEarlier);
            if (clearEarlier && earlier >= 0 && earlier < off) {
                off = earlier;
                *guessed = true;
            }
        }
        if (cleared >= 0 && !*inStep && off < 0)
            off = rowOf(cleared) * wide;
        return off >= units ? -1 : off;
    }

    // The DC value of unit N (its first block of component C), in the
    // picture's scale.
    double UnitDc(const WalkComponent& c, bool single, int64_t wide, int64_t n) const
    {
        const int64_t by = single ? n / wide : n / wide * c.v, bx = single ? n % wide : n % wide * c.h;
        const size_t at = size_t(by * m_mcusWide * c.h + bx);
        return at < c.dc.size() ? double(c.dc[at]) * std::max(1, m_dcQuant[c.tq]) : 0;
    }

    // The first unit of the row of WIDE units, up to DECODED, that goes on
    // from the rows above it only when shifted by SHIFT units (or one more
    // or less): comparing the DC values' steps along the row with those of
    // the row above, straight and shifted, the shifted ones are closer there
    // and the straight ones everywhere else. CLEAR gets whether most of that
    // row says so. -1 when there are too few rows. (Where the data ran out
    // short by a third of a row or more, the shifted unit above a unit lies
    // in the unit's own row over most of the row: it stands for the unit's
    // neighbour above only where the damage lies between the two, and a
    // row flat along itself, a graphic's white under its boxes, reads
    // closer so at every one of them. Those units are left out there; by a
    // unit or two short, only a row's last units are so, whose seam at the
    // row's end tells the shift most.)
    int64_t ShiftedFrom(const std::vector<int>& comps, int64_t wide, int64_t decoded, int64_t shift, bool* clear) const
    {
        *clear = false;
        if (m_components.empty() || comps.empty() || wide < 4 || m_components.front().dc.empty())
            return -1;
        const bool single = comps.size() == 1;
        auto step = [&](const WalkComponent& c, int64_t n) {
            return UnitDc(c, single, wide, n) - UnitDc(c, single, wide, n - 1);
        };
        int64_t best = -1;
        double bestSum = 0;
        for (const int64_t k : {shift, shift - 1, shift + 1}) {
            if (k == 0)
                continue;
            const int64_t lo = std::max<int64_t>(wide + 1, wide + k + 1);
            if (lo + wide > decoded)
                continue;
            std::vector<double> score(size_t(decoded), 0);
            std::vector<int> closer(size_t(decoded), 0);
            for (int64_t n = lo; n < decoded; ++n) {
                if (n - wide - k >= n || n % wide == 0 || (-k * 3 >= wide && (n - wide - k) / wide == n / wide))
                    continue;
                double s = 0;
                for (const int i : comps) {
                    const WalkComponent& c = m_components[size_t(i)];
                    const double h = step(c, n);
                    s += std::abs(h - step(c, n - wide)) - std::abs(h - step(c, n - wide - k));
                }
                score[size_t(n)] = s;
                closer[size_t(n)] = s > 0 ? 1 : 0;
            }
            double sum = 0;
            int count = 0;
            for (int64_t n = lo; n < decoded; ++n) {
                sum += score[size_t(n)];
                count += closer[size_t(n)];
                if (n - wide >= lo) {
                    sum -= score[size_t(n - wide)];
                    count -= closer[size_t(n - wide)];
                }
                if (n + 1 - wide >= lo && sum > bestSum) {
                    bestSum = sum;
                    best = n + 1 - wide;
                    *clear = count * 2 >= wide;
                }
            }
        }
        return best;
    }

    // Where the first run of sixteen zero bytes lies from FROM up to TO, -1 none.
    int64_t FirstZeroRun(int64_t from, int64_t to)
    {
        int run = 0;
        for (int64_t p = from; p < to; ++p) {
            run = m_in.Byte(p) == 0 ? run + 1 : 0;
            if (run >= 16)
                return p - 15;
        }
        return -1;
    }

    // The runs of zeros from FROM up to TO (16 bytes or more) that code at
    // least SHIFT units each, counted by where the walk found each unit
    // start (UNITSTARTS; a run that reaches WALKEDTO, where the unit behind
    // the last would start, codes the units left over too): where they begin.
    std::vector<int64_t> FlatRunsCodingUnits(int64_t from, int64_t to, const std::vector<int64_t>& unitStarts,
                                             int64_t walkedTo, int64_t shift)
    {
        std::vector<int64_t> runs;
        for (int64_t p = FirstZeroRun(from, to); p >= 0; p = FirstZeroRun(p, to)) {
            int64_t last = p;
            while (last + 1 < m_in.Size() && m_in.Byte(last + 1) == 0)
                ++last;
            const auto first = std::lower_bound(unitStarts.begin(), unitStarts.end(), p);
            const auto behind = std::upper_bound(unitStarts.begin(), unitStarts.end(), last);
            if ((behind - first) + (last >= walkedTo ? shift : 0) >= shift)
                runs.push_back(p);
            p = last + 1;
        }
        return runs;
    }

    // The first byte from FROM up to TO that the repair cleared, -1 none.
    int64_t FirstClearedByte(int64_t from, int64_t to) const
    {
        const auto it = std::lower_bound(m_cleared.begin(), m_cleared.end(), from);
        return it != m_cleared.end() && *it < to ? *it : -1;
    }

    bool HoldsZeroRun(int64_t from, int64_t to)
    {
        int run = 0;
        // (Data behind a restart marker: zeros just ahead of that marker
        // count with the marker's two bytes, as a wiped stretch that took
        // the marker, put back where the interval ahead of it ended, lies
        // on both sides of it.)
        if (from >= 3 && m_in.Byte(from - 2) == 0xFF && m_in.Byte(from - 1) >= 0xD0 && m_in.Byte(from - 1) <= 0xD7
            && m_in.Byte(from - 3) == 0) {
            run = 2;
            for (int64_t p = from - 3; p >= 0 && m_in.Byte(p) == 0 && run < 16; --p)
                ++run;
        }
        for (int64_t p = from; p < to; ++p) {
            run = m_in.Byte(p) == 0 ? run + 1 : 0;
            if (run >= 16)
                return true;
        }
        return false;
    }

    // The unit (MCU, or block of a scan of one component) from which the DC
    // values that a whole DC scan of COMPS coded are offset, -1 none. Being
    // coded as differences, a few damaged codes that fall back into step
    // offset every value behind them by the same amount: on the picture of
    // DC values, a step along the coding order at unit (r, x). Across the
    // boundary above row r the columns from x on jump by it, across the one
    // below the columns before x jump by the same, and the rows below keep
    // it. A natural edge does not split at a column with the complementary
    // part on the next boundary, the same jump in each column: the jump is
    // taken only where nearly every column shows it, within the noise that
    // the boundaries two rows off show, well above that noise and visible.
    // (See JpegScanSurvey::Scan::nDcSpread.)
    int DcSpread(const std::vector<int>& comps) const
    {
        int widest = -1;
        std::vector<int> levels;
        for (const int k : comps) {
            const WalkComponent& c = m_components[size_t(k)];
            if (c.dc.empty())
                continue;
            const int64_t stride = m_mcusWide * c.h;
            const double scale = double(std::max(1, m_dcQuant[c.tq])) / 8 / double(1 << (m_precision - 8));
            levels.clear();
            for (int64_t by = 0; by < c.blocksHigh; ++by)
                for (int64_t bx = 0; bx < c.blocksWide; ++bx)
                    levels.push_back(int(std::lround(c.dc[size_t(by * stride + bx)] * scale)));
            if (levels.size() < 50)
                continue;
            const size_t low = levels.size() / 50, high = levels.size() - 1 - levels.size() / 50;
            std::nth_element(levels.begin(), levels.begin() + long(low), levels.end());
            const int bottom = levels[low];
            std::nth_element(levels.begin(), levels.begin() + long(high), levels.end());
            widest = std::max(widest, levels[high] - bottom);
        }
        return widest;
    }

    int64_t DcStepUnit(const std::vector<int>& comps, int al) const
    {
        const bool single = comps.size() == 1;
        int64_t best = -1;
        for (const int k : comps) {
            const WalkComponent& c = m_components[size_t(k)];
            const int hh = single ? 1 : c.h, vv = single ? 1 : c.v;
            const int64_t bw = c.blocksWide, bh = c.blocksHigh, stride = m_mcusWide * c.h;
            const int64_t wide = single ? bw : m_mcusWide;
            const int64_t columns = (bw + hh - 1) / hh; // units of real blocks to a row
            if (c.dc.empty() || columns < 3)
                continue;
            const double pixels = double(std::max(1, m_dcQuant[c.tq])) * double(int64_t(1) << al) / 8;
            auto at = [&c, stride](int64_t by, int64_t bx) { return int(c.dc[size_t(by * stride + bx)]); };
            // The jumps across the boundary above unit row r, per column of blocks.
            auto across = [&](int64_t r, int64_t x) { return at(r * vv, x) - at(r * vv - 1, x); };
            auto inside = [&](int64_t r) { return r >= 1 && (r + 1) * vv < bh; };
            std::vector<double> perUnit(static_cast<size_t>(columns)), right, left, spread;
            // The noise of the same columns two boundaries off.
            auto noiseAround = [&](int64_t r) {
                spread.clear();
                for (const int64_t o : {r - 2, r + 2})
                    if (inside(o))
                        for (int64_t x = 0; x < bw; ++x)
                            spread.push_back(std::abs(across(o, x) - across(o + 1, x)));
                return spread.empty() ? -1.0 : std::max(1.0, MedianOf(spread));
            };
            for (int64_t r = 1; inside(r) && (best < 0 || r * wide < best); ++r) {
                // Where the jumps change from the lower boundary to the upper one.
                double mean = 0;
                for (int64_t u = 0; u < columns; ++u) {
                    double sum = 0;
                    int n = 0;
                    for (int64_t x = u * hh; x < std::min(bw, (u + 1) * hh); ++x, ++n)
                        sum += across(r, x) - across(r + 1, x);
                    perUnit[size_t(u)] = sum / n;
                    mean += perUnit[size_t(u)] / double(columns);
                }
                double most = -1, run = 0;
                int64_t split = 0;
                for (int64_t u = 1; u < columns; ++u) {
                    run += perUnit[size_t(u - 1)] - mean;
                    if (std::abs(run) > most) {
                        most = std::abs(run);
                        split = u;
                    }
                }
                // The columns clear of the damaged codes around the split.
                right.clear();
                left.clear();
                for (int64_t x = 0; x < bw; ++x) {
                    const double s = across(r, x) - across(r + 1, x);
                    if (x / hh >= split + 1)
                        right.push_back(s);
                    else if (x / hh < split - 1)
                        left.push_back(-s);
                }
                if (right.size() < 5 || left.size() < 5)
                    continue;
                std::vector<double> all = right;
                all.insert(all.end(), left.begin(), left.end());
                const double a = MedianOf(right), b = MedianOf(left), delta = (a + b) / 2;
                if (a * b <= 0 || std::abs(a - b) > 0.2 * std::abs(delta) || std::abs(delta) * pixels < 8)
                    continue;
                int near = 0;
                for (double& v : all) {
                    near += std::abs(v - delta) < std::abs(delta) / 2 ? 1 : 0;
                    v = std::abs(v - delta);
                }
                const double deviation = MedianOf(all);
                if (near < 0.85 * double(right.size() + left.size()))
                    continue;
                const double noise = noiseAround(r);
                if (noise < 0)
                    continue;
                if (std::abs(delta) < 5 * noise || deviation > 1.5 * noise)
                    continue;
                const int64_t unit = r * wide + std::min(split, wide - 1);
                best = best < 0 ? unit : std::min(best, unit);
                break;
            }
        }
        return best;
    }

    // The unit from which the DC values of a DC scan of COMPS whose data
    // fails at unit FAILED (MCUs, or blocks of one component) are offset by
    // one amount, -1 none found: codes that ran on offset for rows of
    // units, until a value left the range a picture has. As DcStepUnit, a
    // step at unit (r, x): across the boundary above row r the columns from
    // x on jump by it, across the one below the columns before x; told here
    // by medians, which the picture's own jumps (a textured photo's DC
    // values jump by as much at every boundary) leave near 0: those two
    // parts' medians the same within a fifth, the other parts of the two
    // boundaries' within a third of it of 0, visible, and three in four of
    // the columns from x on within half of it.
    int64_t DcOffsetStepBefore(const std::vector<int>& comps, int al, int64_t failed) const
    {
        const bool single = comps.size() == 1;
        const int64_t wide = single ? m_components[size_t(comps[0])].blocksWide : m_mcusWide;
        const int64_t rows = failed / wide; // the rows of units decoded whole
        int64_t best = -1;
        std::vector<double> part;
        auto median = [&part](auto&& values, int64_t from, int64_t to) {
            part.clear();
            for (int64_t x = from; x < to; ++x)
                part.push_back(values(x));
            return MedianOf(part);
        };
        for (const int k : comps) {
            const WalkComponent& c = m_components[size_t(k)];
            const int hh = single ? 1 : c.h, vv = single ? 1 : c.v;
            const int64_t bw = c.blocksWide, stride = m_mcusWide * c.h;
            const int64_t columns = (bw + hh - 1) / hh;
            if (c.dc.empty() || columns < 8)
                continue;
            const double pixels = double(std::max(1, m_dcQuant[c.tq])) * double(int64_t(1) << al) / 8;
            auto at = [&c, stride](int64_t by, int64_t bx) { return int(c.dc[size_t(by * stride + bx)]); };
            const int64_t every = std::max<int64_t>(1, columns / 64);
            for (int64_t r = 1; r + 1 < rows && (best < 0 || r * wide < best); ++r) {
                auto above = [&](int64_t x) { return double(at(r * vv, x) - at(r * vv - 1, x)); };
                auto below = [&](int64_t x) { return double(at((r + 1) * vv, x) - at((r + 1) * vv - 1, x)); };
                for (int64_t u = 1; u < columns; u += every) {
                    const int64_t x0 = std::min(bw, u * hh);
                    const double a = median(above, x0, bw), b = median(below, 0, x0);
                    // A split in a row's first or last few units leaves one
                    // part a few columns wide, next to the units the damaged
                    // codes left as noise: its median shows the picture's
                    // own jumps as much as a single column does. The offset
                    // is the other part's, the few columns' median within
                    // half of it (as a column counted near below), and the
                    // columns counted near are the other part's.
                    const bool fewRight = bw - x0 < 4 * hh, fewLeft = x0 < 4 * hh;
                    const bool few = fewRight || fewLeft;
                    const double delta = fewRight ? b : fewLeft ? a : (a + b) / 2;
                    if (a * b <= 0 || std::abs(a - b) > (few ? 0.5 : 0.2) * std::abs(delta)
                        || std::abs(delta) * pixels < 8)
                        continue;
                    if (std::abs(median(above, 0, x0)) > std::abs(delta) / 3
                        || std::abs(median(below, x0, bw)) > std::abs(delta) / 3)
                        continue;
                    int64_t near = 0;
                    if (fewRight)
                        for (int64_t x = 0; x < x0; ++x)
                            near += std::abs(below(x) - delta) < std::abs(delta) / 2 ? 1 : 0;
                    else
                        for (int64_t x = x0; x < bw; ++x)
                            near += std::abs(above(x) - delta) < std::abs(delta) / 2 ? 1 : 0;
                    if (near * 4 < (fewRight ? x0 : bw - x0) * 3)
                        continue;
                    best = best < 0 ? r * wide + u : std::min(best, r * wide + u);
                    break;
                }
            }
        }
        return best;
    }

    static int Extend(int v, int s) { return s == 0 ? 0 : v < (1 << (s - 1)) ? v - (1 << s) + 1 : v; }

    Unit Block(BitReader& bits, int k, int64_t by, int64_t bx, int ss, int se, int ah, int al, int& eobrun)
    {
        WalkComponent& c = m_components[size_t(k)];
        const HuffTable& dc = m_tables[0][m_dcTable[k]];
        const HuffTable& ac = m_tables[1][m_acTable[k]];
        const size_t at = size_t(by * m_mcusWide * c.h + bx);
        if (!m_progressive)
            return SequentialBlock(bits, c, at, dc, ac);
        uint64_t* nz = c.nonzero.empty() ? nullptr : &c.nonzero[at];
        if (ss == 0) {
            if (ah != 0) {
                bits.Bit();
                return Unit::Ok;
            }
            const int s = Decode(bits, dc);
            if (s < 0 || s > 11)
                return Unit::Bad;
            c.dcPred += Extend(bits.Bits(s), s);
            const Unit u = DcInRange(c, al);
            if (u == Unit::Ok && !c.dc.empty())
                c.dc[at] = int16_t(c.dcPred);
            return u;
        }
        if (ah == 0) {
            if (eobrun > 0) {
                --eobrun;
                return Unit::Ok;
            }
            for (int q = ss; q <= se; ++q) {
                const int rs = Decode(bits, ac);
                if (rs < 0)
                    return Unit::Bad;
                const int r = rs >> 4, s = rs & 15;
                if (s) {
                    q += r;
                    if (q > se)
                        return Unit::Bad;
                    bits.Bits(s);
                    *nz |= uint64_t(1) << q;
                } else if (r < 15) {
                    eobrun = (1 << r) - 1 + (r ? bits.Bits(r) : 0);
                    break;
                } else {
                    q += 15;
                }
            }
            return Unit::Ok;
        }
        // A refinement: a bit for each coefficient already coded, new ones of size one.
        int q = ss;
        if (eobrun == 0) {
            for (; q <= se; ++q) {
                const int rs = Decode(bits, ac);
                if (rs < 0)
                    return Unit::Bad;
                int r = rs >> 4;
                const int s = rs & 15;
                if (s > 1)
                    return Unit::Bad;
                if (s)
                    bits.Bit();
                else if (r != 15) {
                    eobrun = (1 << r) + (r ? bits.Bits(r) : 0);
                    break;
                }
                do {
                    if (*nz & (uint64_t(1) << q))
                        bits.Bit();
                    else if (--r < 0)
                        break;
                    ++q;
                } while (q <= se);
                if (s) {
                    if (q > se)
                        return Unit::Bad;
                    *nz |= uint64_t(1) << q;
                }
            }
        }
        if (eobrun > 0) {
            for (; q <= se; ++q)
                if (*nz & (uint64_t(1) << q))
                    bits.Bit();
            --eobrun;
        }
        return Unit::Ok;
    }

    // A block of a sequential scan, its DC value kept (AT: its place in
    // the MCU grid; none past the frame's last block).
    // Walked as a decoder reads (m_lenient), a code that the table does not
    // have reads as a zero, and a run past the block's end ends it.
    Unit SequentialBlock(BitReader& bits, WalkComponent& c, size_t at, const HuffTable& dc, const HuffTable& ac)
    {
        int s = Decode(bits, dc);
        if (s < 0 && m_lenient) {
            s = 0;
            m_overran = true;
        }
        if (s < 0 || s > (m_precision == 12 ? 15 : 11))
            return Unit::Bad;
        c.dcPred += Extend(bits.Bits(s), s);
        for (int k = 1; k < 64;) {
            int rs = Decode(bits, ac);
            if (rs < 0 && m_lenient) {
                rs = 0;
                m_overran = true;
            }
            if (rs < 0)
                return Unit::Bad;
            const int r = rs >> 4, size = rs & 15;
            if (size == 0) {
                if (r != 15)
                    break;
                k += 16;
            } else {
                k += r;
                if (k > 63 && !m_lenient)
                    return Unit::Bad;
                bits.Bits(size);
                ++k;
                // (A decoder ends the block there and reads on.)
                m_overran = m_overran || k > 64;
            }
        }
        if (at < c.dc.size())
            c.dc[at] = int16_t(std::clamp(c.dcPred, -32768, 32767));
        // (As a decoder reads, a DC value no picture has is noted, and the
        // walk goes on.)
        const Unit u = DcInRange(c, 0);
        if (u != Unit::Ok && m_lenient) {
            m_wrongDc = true;
            m_wrongDcLevels = std::max(m_wrongDcLevels, DcLevelsBeyondRange(c));
            return Unit::Ok;
        }
        return u;
    }

    // The DC value of a block: the mean of its samples, which no picture has
    // beyond the range of its samples' bits (a step of its table to spare).
    Unit DcInRange(const WalkComponent& c, int al)
    {
        const int q = std::max(1, m_dcQuant[c.tq]);
        const int64_t value = int64_t(c.dcPred) * (int64_t(1) << al) * q;
        const int64_t range = int64_t(1024) << (m_precision - 8);
        return value < -range - 2 * q || value > range + 2 * q ? Unit::WrongDc : Unit::Ok;
    }

    // How far a block's DC value lies beyond the range of its samples, in
    // levels of 255 (0 within it): the values behind damage are offset by
    // at least that much.
    double DcLevelsBeyondRange(const WalkComponent& c) const
    {
        const int64_t value = std::abs(int64_t(c.dcPred) * std::max(1, m_dcQuant[c.tq]));
        const int64_t range = int64_t(1024) << (m_precision - 8);
        return value <= range ? 0 : double(value - range) / double(int64_t(8) << (m_precision - 8));
    }

    JpegByteReader& m_in;
    JpegScanSurvey& m_s;
    const bool m_progressiveOnly;
    std::vector<int64_t> m_cleared; // bytes the repair cleared: a marker no encoder writes in the data
    std::vector<int64_t>* m_unitStarts = nullptr; // while set, Units records where each unit starts
    std::vector<int64_t>* m_rowStarts = nullptr;  // while set, Units records where each row of units starts
    // A sequential scan without restart intervals is walked as a decoder
    // reads it: a code the tables do not have reads as a zero, a run past a
    // block's end ends the block (the first unit where either was, -1 none).
    bool m_lenient = false, m_overran = false, m_wrongDc = false;
    int64_t m_firstOverrun = -1;
    int64_t m_firstWrongDc = -1; // (and the first unit with a DC value no picture has)
    double m_wrongDcLevels = 0;  // (the farthest such a value lies beyond the range, DcLevelsBeyondRange)
    HuffTable m_tables[2][4];
    int m_dcQuant[4] = {1, 1, 1, 1};
    std::vector<WalkComponent> m_components;
    int m_dcTable[4] = {}, m_acTable[4] = {};
    bool m_progressive = false;
    int m_width = 0, m_height = 0, m_hmax = 1, m_vmax = 1, m_restart = 0, m_precision = 8;
    int64_t m_mcusWide = 0, m_mcusHigh = 0;
};

// How the scans follow libjpeg's script: its length, and whether they are
// its first ones in order (else a part of it in order); 0 when they are not
// of it.
int ScriptOf(const JpegScanSurvey& s, int components, bool* prefix)
{
    const ScriptScan* script = components == 3 ? kColourScript : components == 1 ? kGreyScript : nullptr;
    const int length = components == 3 ? int(std::size(kColourScript)) : int(std::size(kGreyScript));
    if (!script || s.scans.empty())
        return 0;
    int at = 0;
    *prefix = true;
    for (size_t i = 0; i < s.scans.size(); ++i) {
        const JpegScanSurvey::Scan& scan = s.scans[i];
        auto same = [&scan](const ScriptScan& t) {
            return (t.component == scan.component || (t.component == -1 && scan.component == -1 && scan.ss == 0))
                   && t.ss == scan.ss && t.se == scan.se && t.ah == scan.ah && t.al == scan.al;
        };
        while (at < length && !same(script[at])) {
            ++at;
            *prefix = false;
        }
        if (at >= length)
            return 0;
        ++at;
    }
    return length;
}

} // namespace

namespace {

// The file at strPath read whole, changed by EDIT and written back when
// EDIT says it changed it.
bool EditFile(const QString& strPath, const std::function<bool(QByteArray&)>& edit)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    file.close();
    return edit(data) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size()
           && file.flush();
}

} // namespace

namespace {

// The photos whose scan data the repair noted damaged at bytes it cleared,
// by their bytes' digest (the last few).
struct ClearedNote {
    QByteArray digest;
    std::vector<int64_t> at;
};
QMutex g_clearedMutex;
std::vector<ClearedNote> g_clearedNotes;

std::vector<int64_t> ClearedBytesOf(const QByteArray& digest)
{
    const QMutexLocker lock(&g_clearedMutex);
    for (const ClearedNote& n : g_clearedNotes)
        if (!digest.isEmpty() && n.digest == digest)
            return n.at;
    return {};
}

} // namespace

QByteArray JpegFileDigest(const QString& strPath)
{
    QFile f(strPath);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result() : QByteArray();
}

void NoteClearedScanBytes(const QString& strPath, const std::vector<int64_t>& at)
{
    if (at.empty())
        return;
    std::vector<int64_t> kept;
    {
        JpegInputFile file(QFile::encodeName(strPath).constData());
        if (!file.Get())
            return;
        JpegByteReader in(file.Get(), file.Size());
        for (const int64_t p : at)
            if (p >= 0 && p < in.Size() && in.Byte(p) == 0)
                kept.push_back(p);
    }
    const QByteArray digest = JpegFileDigest(strPath);
    if (kept.empty() || digest.isEmpty())
        return;
    std::sort(kept.begin(), kept.end());
    const QMutexLocker lock(&g_clearedMutex);
    g_clearedNotes.erase(std::remove_if(g_clearedNotes.begin(), g_clearedNotes.end(),
                                        [&digest](const ClearedNote& n) { return n.digest == digest; }),
                         g_clearedNotes.end());
    g_clearedNotes.push_back({digest, std::move(kept)});
    if (g_clearedNotes.size() > 8)
        g_clearedNotes.erase(g_clearedNotes.begin());
}

namespace {
void ApplyCoarseDetailNote(const QByteArray& digest, JpegScanSurvey& survey);
} // namespace

bool SurveyJpegScans(const QString& strPath, JpegScanSurvey& survey, bool progressiveOnly)
{
    survey = JpegScanSurvey();
    // The repair walks a photo's scans before it is published and once it
    // is (the same bytes, copied): the last walk is kept, by the bytes' digest.
    static QMutex mutex;
    static QByteArray lastDigest;
    static JpegScanSurvey lastSurvey;
    static std::vector<int64_t> lastCleared;
    const QByteArray digest = JpegFileDigest(strPath);
    std::vector<int64_t> cleared = ClearedBytesOf(digest);
    {
        const QMutexLocker lock(&mutex);
        if (!digest.isEmpty() && digest == lastDigest && cleared == lastCleared) {
            survey = lastSurvey;
            ApplyCoarseDetailNote(digest, survey);
            return survey.bWalked && (!progressiveOnly || survey.bProgressive);
        }
    }
    JpegInputFile file(QFile::encodeName(strPath).constData());
    if (!file.Get())
        return false;
    JpegByteReader in(file.Get(), file.Size());
    ScanWalker walker(in, survey, progressiveOnly);
    walker.SetClearedBytes(cleared);
    survey.bWalked = walker.Walk();
    if (!survey.bWalked)
        return false;
    bool prefix = false;
    const int script = survey.bProgressive ? ScriptOf(survey, survey.nComponents, &prefix) : 0;
    survey.nScriptScans = script;
    survey.bScriptPrefix = script > 0 && prefix;
    if (!digest.isEmpty() && !EngineState().nAbortRequested.load()) {
        const QMutexLocker lock(&mutex);
        lastDigest = digest;
        lastSurvey = survey;
        lastCleared = std::move(cleared);
    }
    ApplyCoarseDetailNote(digest, survey);
    return true;
}

bool RestoreWipedRestartMarkers(const QString& strPath)
{
    JpegScanSurvey survey;
    if (!SurveyJpegScans(strPath, survey) || survey.bProgressive || survey.scans.empty()
        || survey.scans.back().llTo > int64_t(1) << 30)
        return false;
    return EditFile(strPath, [&survey](QByteArray& data) {
        bool changed = false;
        for (auto s = survey.scans.rbegin(); s != survey.scans.rend(); ++s)
            for (auto w = s->wiped.rbegin(); w != s->wiped.rend(); ++w) {
                if (w->llNextMarker + 2 > data.size() || w->llAt + w->nSkip > w->llNextMarker)
                    continue;
                // The empty interval that stood for the one found: its marker
                // has the number the restored one takes, and goes.
                if (uchar(data[int(w->llNextMarker) + 1]) == 0xD0 + w->nNumber)
                    data.remove(int(w->llNextMarker), 2);
                data.replace(int(w->llAt), w->nSkip, QByteArray("\xFF", 1) + char(0xD0 + w->nNumber));
                changed = true;
            }
        return changed;
    });
}

bool RenumberRestartMarkers(const QString& strPath)
{
    JpegScanSurvey survey;
    if (!SurveyJpegScans(strPath, survey) || !survey.bProgressive || survey.scans.empty()
        || survey.scans.back().llTo > int64_t(1) << 30)
        return false;
    return EditFile(strPath, [&survey](QByteArray& data) {
        bool changed = false;
        for (const JpegScanSurvey::Scan& s : survey.scans)
            for (const auto& [at, number] : s.misnumbered) {
                if (at + 2 > data.size() || uchar(data[int(at)]) != 0xFF || (uchar(data[int(at) + 1]) & 0xF8) != 0xD0)
                    continue;
                data[int(at) + 1] = char(0xD0 + number);
                changed = true;
            }
        return changed;
    });
}

namespace {

// The photos whose scans of the luma's coarse detail DropUndecodableScans
// cut short or left out, by their bytes' digest (the last few): what the
// survey is to tell of them (see JpegScanSurvey), and which scans it cut
// (by their place in the file's order).
struct CoarseDetailNote {
    QByteArray digest;
    int cutRow = -1;
    std::vector<size_t> cutScans;
    int measuredRows = -1, offFromRow = -1;
};
QMutex g_coarseMutex;
std::vector<CoarseDetailNote> g_coarseNotes;

void NoteCoarseDetail(const CoarseDetailNote& note)
{
    const QMutexLocker lock(&g_coarseMutex);
    g_coarseNotes.erase(std::remove_if(g_coarseNotes.begin(), g_coarseNotes.end(),
                                       [&note](const CoarseDetailNote& n) { return n.digest == note.digest; }),
                        g_coarseNotes.end());
    g_coarseNotes.push_back(note);
    if (g_coarseNotes.size() > 8)
        g_coarseNotes.erase(g_coarseNotes.begin());
}

// Tells SURVEY of the photo whose bytes' digest is DIGEST what the repair
// did to the scans of its coarse detail.
void ApplyCoarseDetailNote(const QByteArray& digest, JpegScanSurvey& survey)
{
    if (digest.isEmpty())
        return;
    const QMutexLocker lock(&g_coarseMutex);
    for (const CoarseDetailNote& n : g_coarseNotes) {
        if (n.digest != digest)
            continue;
        for (const size_t k : n.cutScans)
            if (k < survey.scans.size() && !survey.scans[k].bWhole) {
                survey.scans[k].bCut = true;
                survey.scans[k].nBadFromRow = n.cutRow;
                survey.scans[k].nBadToRow = survey.nHeight;
            }
        survey.nDetailCutRow = n.cutRow;
        survey.nCoarseMeasuredRows = n.measuredRows;
        survey.nCoarseOffFromRow = n.offFromRow;
        return;
    }
}

// The mean difference of a row, over its samples and colours, above which
// it shows as off.
constexpr double kRowOffLevels = 8;

// Per row of the top ROWS of A and B (of one size), whether it differs by
// more than kRowOffLevels; empty when they differ in size.
std::vector<bool> RowsOff(const QImage& a, const QImage& b, int rows)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888), y = b.convertToFormat(QImage::Format_RGB888);
    std::vector<bool> off;
    if (x.isNull() || x.size() != y.size() || x.width() <= 0)
        return off;
    for (int r = 0; r < std::min(rows, x.height()); ++r) {
        const uchar* p = x.constScanLine(r);
        const uchar* q = y.constScanLine(r);
        int64_t sum = 0;
        for (int i = 0; i < 3 * x.width(); ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
        off.push_back(double(sum) / (3.0 * x.width()) > kRowOffLevels);
    }
    return off;
}

// The rows right above the damage that tell whether what the scans left
// out coded shows there: where a quarter of them or more are off without
// those scans, the rows below, which lack it, are taken to be off too.
constexpr int kNearDamageRows = 32;

// The largest photo whose picture DropUndecodableScans measures without
// the scans it leaves out (decoded whole, twice).
constexpr int64_t kMostMeasuredPixels = int64_t(25) * 1000 * 1000;

// The scan codes the lowest coefficients of detail of the luma first
// (where a picture without them is off most).
bool CodesCoarseDetail(const JpegScanSurvey::Scan& s)
{
    return s.component == 0 && s.ah == 0 && s.ss <= 1 && s.se >= 1;
}

// The entropy-coded data of S, a progressive scan that refines the DC
// values with restart intervals, in DATA, rebuilt so that each interval
// holds its bits to the byte and its restart marker follows: such data
// holds one bit for each block, so an interval's length is known, and
// damage that took markers with it (or left bytes over) leaves intervals
// that a decoder reads as bytes to pass over or markers out of order, and
// warns of. The intervals whose marker went lie in the data in front of
// the next marker, the first from its start, the others back from its end
// (two bytes apart, those of the markers in between); those they lack are
// zero bits. Each is off by the last bit of its blocks' DC values at most.
// Empty where the data is so already, or its markers cannot be followed.
QByteArray RebuiltDcRefinementData(const QByteArray& data, const JpegScanSurvey::Scan& s)
{
    if (s.ss != 0 || s.ah == 0 || s.nRestart <= 0 || s.nUnitBlocks <= 0 || s.llScanUnits <= 0 || s.llDataFrom <= 0
        || s.llDataFrom >= s.llTo || s.llTo > data.size())
        return QByteArray();
    const int64_t intervals = (s.llScanUnits + s.nRestart - 1) / s.nRestart;
    auto need = [&s](int64_t i) {
        return int((std::min<int64_t>(s.nRestart, s.llScanUnits - i * s.nRestart) * s.nUnitBlocks + 7) / 8);
    };
    // The data between markers, without its stuffed zeros, and the number of
    // the restart marker behind each (-1: the last, up to the scan's end).
    struct Piece {
        QByteArray bytes;
        int marker = -1;
    };
    std::vector<Piece> pieces(1);
    for (int64_t p = s.llDataFrom; p < s.llTo; ++p) {
        const auto b = uchar(data[int(p)]);
        const int next = p + 1 < data.size() ? uchar(data[int(p + 1)]) : -1;
        if (b != 0xFF) {
            pieces.back().bytes += char(b);
        } else if (next == 0x00) {
            pieces.back().bytes += char(0xFF);
            ++p;
        } else if (next >= 0xD0 && next <= 0xD7) {
            pieces.back().marker = next - 0xD0;
            if (int64_t(pieces.size()) >= intervals)
                return QByteArray();
            pieces.emplace_back();
            ++p;
        }
    }
    std::vector<QByteArray> parts; // each interval's
    int64_t i = 0;
    for (size_t j = 0; j < pieces.size(); ++j) {
        const Piece& piece = pieces[j];
        auto length = [&](int64_t count) {
            int64_t sum = 2 * (count - 1);
            for (int64_t t = 0; t < count; ++t)
                sum += need(i + t);
            return sum;
        };
        int64_t k = intervals - i;
        if (piece.marker >= 0) {
            // The marker ends interval i + k - 1 (eight more for every eight
            // markers lost: the count whose data is nearest the piece's).
            k = ((piece.marker - i) & 7) + 1;
            while (i + k + 8 < intervals
                   && std::abs(length(k + 8) - piece.bytes.size()) < std::abs(length(k) - piece.bytes.size()))
                k += 8;
            if (i + k >= intervals)
                return QByteArray();
        }
        if (k <= 0)
            return QByteArray();
        std::vector<QByteArray> held(static_cast<size_t>(k));
        int64_t end = piece.bytes.size();
        for (int64_t t = k - 1; t >= 1; --t) {
            const int n = need(i + t);
            const int64_t from = std::max<int64_t>(0, end - n);
            held[size_t(t)] = piece.bytes.mid(int(from), int(std::max<int64_t>(0, end - from)));
            held[size_t(t)] = held[size_t(t)].leftJustified(n, '\0', true);
            end = end - n - 2;
        }
        held[0] = piece.bytes.left(need(i)).leftJustified(need(i), '\0', true);
        parts.insert(parts.end(), held.begin(), held.end());
        i += k;
    }
    if (i != intervals)
        return QByteArray();
    QByteArray rebuilt;
    for (size_t t = 0; t < parts.size(); ++t) {
        for (const char c : parts[t]) {
            rebuilt += c;
            if (uchar(c) == 0xFF)
                rebuilt += '\0';
        }
        if (t + 1 < parts.size())
            rebuilt += QByteArray("\xFF", 1) + char(0xD0 + int(t & 7));
    }
    return rebuilt == data.mid(int(s.llDataFrom), int(s.llTo - s.llDataFrom)) ? QByteArray() : rebuilt;
}

} // namespace

bool DropUndecodableScans(const QString& strPath)
{
    JpegScanSurvey survey;
    if (!SurveyJpegScans(strPath, survey, true) || !survey.bProgressive || survey.scans.empty()
        || survey.scans.back().llTo > int64_t(1) << 30)
        return false;
    // A scan of detail whose data its tables do not decode (not one that the
    // end of the file cut short) shows as noise; so does every refinement of
    // what it coded. Left out, the photo is only less sharp there. The scans
    // of the DC values stay: without them there is no picture.
    // (Those that refine what a damaged scan coded read their bits with
    // what it decoded to, not what it coded.)
    std::vector<const JpegScanSurvey::Scan*> dropped, damaged;
    bool coarse = false;
    for (const JpegScanSurvey::Scan& s : survey.scans) {
        bool refines = false;
        for (const JpegScanSurvey::Scan* d : dropped)
            refines =
                refines || (s.ah > 0 && s.ss > 0 && s.component == d->component && s.ss <= d->se && d->ss <= s.se);
        const bool fails = s.ss > 0 && !s.bWhole && !s.bCut;
        if (fails || refines) {
            dropped.push_back(&s);
            coarse = coarse || CodesCoarseDetail(s);
        }
        if (fails && !refines)
            damaged.push_back(&s);
    }
    // Where the luma's coarse detail is among them, the rows above the
    // damage tell how much it shows. The damage lies where a run of zeros
    // that no coder writes begins, else up to kOutOfStepRows rows of blocks
    // above the first row where codes failed (codes of detail run on out of
    // step a while before one fails); above it the photo decodes as it was
    // coded, each refinement reading its bits with what the scans in front
    // of it coded there.
    // (Not for a photo too large to decode whole twice more.)
    coarse = coarse && int64_t(survey.nHeight) * survey.nWidth <= kMostMeasuredPixels;
    QByteArray bytes;
    if (coarse) {
        QFile file(strPath);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    int damage = -1; // the picture's row
    int step = 0;    // the height of the rows of blocks of every one of them
    for (const JpegScanSurvey::Scan* d : dropped) {
        if (d->nRowHeight <= 0 || !coarse)
            continue;
        step = std::max(step, d->nRowHeight);
        // (With restart intervals the walk names the first interval that
        // does not decode: the damage lies in it.)
        // A refinement of what a damaged scan coded fails soon behind
        // where that scan's codes went out of step, which can be long
        // before they fail: it bounds the damage as well (not one whose
        // data was read to its last block with some left over, which tells
        // no row).
        const bool own = std::find(damaged.begin(), damaged.end(), d) != damaged.end();
        const int above = d->nRestart > 0 ? 0 : int(kOutOfStepRows) * d->nRowHeight;
        int row = d->nBadFromRow < 0 || (!own && d->nBadFromRow == 0) ? -1 : std::max(0, d->nBadFromRow - above);
        for (int64_t p = d->llFrom, run = 0; p < d->llTo && p < bytes.size() && !d->rowStarts.empty(); ++p) {
            run = bytes.at(int(p)) == 0 ? run + 1 : 0;
            if (run < 16)
                continue;
            const auto at = std::upper_bound(d->rowStarts.begin(), d->rowStarts.end(), p - run + 1);
            const int zeros = at == d->rowStarts.begin() ? 0 : int(at - d->rowStarts.begin() - 1) * d->nRowHeight;
            row = row < 0 ? zeros : std::min(row, zeros);
            break;
        }
        if (row >= 0)
            damage = damage < 0 ? row : std::min(damage, row);
    }
    // Those scans can be cut short at the top of the row of blocks the
    // damage lies in, where each of them has its data to there.
    int cut = step > 0 && damage > 0 ? damage / step * step : -1;
    for (const JpegScanSurvey::Scan* d : dropped)
        if (cut <= 0 || d->nRowHeight <= 0 || step % d->nRowHeight != 0
            || int64_t(d->rowStarts.size()) <= cut / d->nRowHeight
            || d->rowStarts[size_t(cut / d->nRowHeight)] > d->llTo)
            cut = -1;
    CoarseDetailNote note;
    const bool edited = EditFile(strPath, [&](QByteArray& data) {
        // Zeros behind a whole scan's data (a zeroed segment) go as well: a
        // decoder warns of them.
        struct Span {
            int64_t from, to;
            QByteArray with; // what takes its place
        };
        std::vector<Span> drops, cuts;
        for (size_t k = 0; k < survey.scans.size(); ++k) {
            const JpegScanSurvey::Scan& s = survey.scans[k];
            if (std::find(dropped.begin(), dropped.end(), &s) != dropped.end()) {
                drops.push_back({s.llFrom, s.llTo, QByteArray()});
                if (cut > 0) {
                    cuts.push_back({s.rowStarts[size_t(cut / s.nRowHeight)], s.llTo, QByteArray()});
                    note.cutScans.push_back(k);
                }
                continue;
            }
            const QByteArray rebuilt = RebuiltDcRefinementData(data, s);
            if (!rebuilt.isEmpty())
                drops.push_back({s.llDataFrom, s.llTo, rebuilt});
            else if (s.bWhole && s.llDecodedEnd > 0 && s.llTo - s.llDecodedEnd > 4 && s.llTo <= data.size()
                     && data.mid(int(s.llDecodedEnd), int(s.llTo - s.llDecodedEnd)).count('\0')
                            == s.llTo - s.llDecodedEnd)
                drops.push_back({s.llDecodedEnd, s.llTo, QByteArray()});
            // A refinement of the DC values holds one bit for each block, so
            // its data decodes whatever it holds: bytes left behind its last
            // block are bits moved on by damage (a stuffed byte zeroed), whose
            // blocks are off by their last bit alone, less than shows. A
            // decoder warns of them.
            else if (s.bWhole && s.ss == 0 && s.ah > 0 && s.llDecodedEnd > 0 && s.llTo > s.llDecodedEnd
                     && s.llTo <= data.size())
                drops.push_back({s.llDecodedEnd, s.llTo, QByteArray()});
            else
                continue;
            cuts.push_back(drops.back());
        }
        if (drops.empty())
            return false;
        auto removed = [&data](const std::vector<Span>& spans) {
            QByteArray left = data;
            for (auto it = spans.rbegin(); it != spans.rend(); ++it)
                left.replace(int(it->from), int(it->to - it->from), it->with);
            return left;
        };
        const QByteArray without = removed(drops);
        if (!coarse || damage < 0) {
            data = without;
            return true;
        }
        // The picture without those scans against the one with them, in the
        // rows above the damage (a decoder estimates what a component's
        // scans never coded from the block means around, so it is not off
        // everywhere: a smooth stretch shows little of it).
        note.measuredRows = damage;
        const std::vector<bool> off =
            damage > 0 ? RowsOff(QImage::fromData(data), QImage::fromData(without), damage) : std::vector<bool>();
        // (Where the picture with them does not decode at all, their tables
        // lost with the damage, no row above it was measured.)
        if (off.empty())
            note.measuredRows = 0;
        int near = 0, shows = 0;
        for (int r = 0; r < int(off.size()); ++r) {
            if (off[size_t(r)] && note.offFromRow < 0)
                note.offFromRow = r;
            if (r >= int(off.size()) - kNearDamageRows) {
                ++near;
                shows += off[size_t(r)] ? 1 : 0;
            }
        }
        // Where it shows right above the damage, the photo is kept whole
        // above it, the scans cut short there: the rows below are off
        // either way (there they lack what the scans coded, and a decoder
        // no longer estimates it, the scans having coded it above).
        // Else they are left out whole: the photo is blurred, but less than
        // shows, the estimate standing in for them everywhere.
        if (cut > 0 && near > 0 && 4 * shows >= near) {
            data = removed(cuts);
            note.cutRow = cut;
            note.measuredRows = -1;
            note.offFromRow = -1;
        } else {
            data = without;
            note.cutScans.clear();
        }
        return true;
    });
    if (edited && coarse && damage >= 0) {
        note.digest = JpegFileDigest(strPath);
        if (!note.digest.isEmpty())
            NoteCoarseDetail(note);
    }
    return edited;
}

namespace {

// --- The DC offset behind damage, put right ----------------------------------

// The entropy-coded data of a sequential scan without restart markers, its
// stuffed zeros taken out, read and written bit by bit.
struct ScanBits {
    std::vector<uint8_t> bytes;
    int64_t llEnd = 0; // the marker behind the data in the file

    int64_t Size() const { return int64_t(bytes.size()) * 8; }
    int Bit(int64_t at) const { return (bytes[size_t(at >> 3)] >> (7 - (at & 7))) & 1; }
};

ScanBits UnstuffedScanData(JpegByteReader& in, int64_t from)
{
    ScanBits d;
    int64_t p = from;
    for (; p < in.Size(); ++p) {
        const int b = in.Byte(p);
        if (b == 0xFF) {
            if (in.Byte(p + 1) != 0x00)
                break;
            ++p;
        }
        d.bytes.push_back(uint8_t(b));
    }
    d.llEnd = p;
    return d;
}

// One code of T at bit AT: its symbol, AT moved behind it; -1 for a code T
// does not have or data that ends inside it.
int DecodeAt(const ScanBits& d, const HuffTable& t, int64_t& at)
{
    int code = 0;
    for (int l = 1; l <= 16; ++l) {
        if (at >= d.Size())
            return -1;
        code = (code << 1) | d.Bit(at++);
        if (t.maxCode[l] >= 0 && code <= t.maxCode[l]) {
            const int index = code + t.valOffset[l];
            return index >= 0 && index < int(t.values.size()) ? t.values[size_t(index)] : -1;
        }
    }
    return -1;
}

// The code of SYMBOL in T as {code, length}; length 0 when T has none.
std::pair<int, int> CodeOf(const HuffTable& t, int symbol)
{
    const auto it = std::find(t.values.begin(), t.values.end(), uint8_t(symbol));
    if (it == t.values.end())
        return {0, 0};
    const int index = int(it - t.values.begin());
    for (int l = 1; l <= 16; ++l)
        if (t.maxCode[l] >= 0 && t.maxCode[l] + t.valOffset[l] >= index)
            return {index - t.valOffset[l], l};
    return {0, 0};
}

int Category(int v)
{
    int s = 0;
    for (int a = std::abs(v); a; a >>= 1)
        ++s;
    return s;
}

// A sequential scan of every component decoded as a decoder reads it: per
// component the DC value of every block in the MCU grid, and per MCU where
// the DC difference of its first block of each component is coded.
struct DecodedDc {
    int64_t wide = 0, units = 0;
    std::vector<std::vector<int>> dc;                         // per component, row by row of blocks
    // Per component and block: the mean of its top row of samples and of its bottom row, in levels.
    std::vector<std::vector<float>> top, bottom;
    std::vector<double> levelsPerDc; // per component: the levels one step of its DC values moves its samples
    std::vector<std::vector<std::pair<int64_t, int64_t>>> at; // per component and MCU: the bits of that difference
    std::vector<std::vector<int>> diff;                       // per component and MCU: that difference
    int64_t llBitsEnd = 0;                                    // behind the last block
};

// The zig-zag places of the coefficients of no horizontal frequency, which
// alone give the mean of a row of a block's samples.
constexpr int kColumnZeroAt[8] = {0, 2, 3, 9, 10, 20, 21, 35};

// The mean of row Y of a block's samples from its coefficients of no
// horizontal frequency F (dequantised, by vertical frequency).
float RowMean(const double (&f)[8], int y)
{
    double sum = f[0] / std::sqrt(2.0);
    for (int v = 1; v < 8; ++v)
        sum += f[v] * std::cos((2 * y + 1) * v * 3.14159265358979 / 16);
    return float(sum / (4 * std::sqrt(2.0)));
}

// False on a code the tables lack or data that ends before the last block.
// QUANT: per component of the scan its quantization table, in zig-zag order.
bool DecodeDcValues(const ScanBits& d, const ScanSetup& s, const std::vector<std::array<int, 64>>& quant,
                    DecodedDc& out)
{
    const size_t nc = s.scan.size();
    int hmax = 1, vmax = 1;
    for (const Component& c : s.frame) {
        hmax = std::max(hmax, c.h);
        vmax = std::max(vmax, c.v);
    }
    out.wide = nc == 1 ? (int64_t(s.width) * s.frame[size_t(s.scan[0])].h + 8 * hmax - 1) / (8 * hmax)
                       : (s.width + 8 * hmax - 1) / (8 * hmax);
    out.units = s.llMcus;
    if (out.wide <= 0 || out.units <= 0 || out.units > kMostWalkedBlocks)
        return false;
    out.dc.assign(nc, {});
    out.at.assign(nc, std::vector<std::pair<int64_t, int64_t>>(size_t(out.units)));
    out.diff.assign(nc, std::vector<int>(size_t(out.units)));
    std::vector<int> pred(nc, 0);
    for (size_t i = 0; i < nc; ++i)
        out.levelsPerDc.push_back(std::max(1, quant[i][0]) / 8.0);
    for (size_t i = 0; i < nc; ++i) {
        out.dc[i].assign(size_t(out.units * s.perMcu[i]), 0);
        out.top.push_back(std::vector<float>(size_t(out.units * s.perMcu[i]), 0));
        out.bottom.push_back(std::vector<float>(size_t(out.units * s.perMcu[i]), 0));
    }
    int64_t at = 0;
    for (int64_t n = 0; n < out.units; ++n) {
        if ((n & 1023) == 0 && EngineState().nAbortRequested.load())
            return false;
        for (size_t i = 0; i < nc; ++i) {
            const Component& c = s.frame[size_t(s.scan[i])];
            const int h = nc == 1 ? 1 : c.h, v = nc == 1 ? 1 : c.v;
            const HuffTable& dct = s.tables[0][c.dc];
            const HuffTable& act = s.tables[1][c.ac];
            for (int b = 0; b < h * v; ++b) {
                const int64_t from = at;
                const int cat = DecodeAt(d, dct, at);
                if (cat < 0 || cat > 11 || at + cat > d.Size())
                    return false;
                int bits = 0;
                for (int k = 0; k < cat; ++k)
                    bits = (bits << 1) | d.Bit(at++);
                const int delta = cat == 0 ? 0 : bits < (1 << (cat - 1)) ? bits - (1 << cat) + 1 : bits;
                pred[i] += delta;
                if (b == 0) {
                    out.at[i][size_t(n)] = {from, at};
                    out.diff[i][size_t(n)] = delta;
                }
                double f[8] = {double(pred[i]) * quant[i][0]};
                // (As a decoder reads: a run past the block's end ends it.)
                for (int k = 1; k < 64;) {
                    const int rs = DecodeAt(d, act, at);
                    if (rs < 0)
                        return false;
                    const int r = rs >> 4, size = rs & 15;
                    if (size == 0) {
                        if (r != 15)
                            break;
                        k += 16;
                        continue;
                    }
                    k += r;
                    if (at + size > d.Size())
                        return false;
                    int value = 0;
                    for (int b = 0; b < size; ++b)
                        value = (value << 1) | d.Bit(at++);
                    for (int v = 1; v < 8; ++v)
                        if (kColumnZeroAt[v] == k)
                            f[v] = (value < (1 << (size - 1)) ? value - (1 << size) + 1 : value) * quant[i][size_t(k)];
                    ++k;
                }
                const int64_t row = (n / out.wide) * v + b / h, col = (n % out.wide) * h + b % h;
                out.dc[i][size_t(row * out.wide * h + col)] = pred[i];
                out.top[i][size_t(row * out.wide * h + col)] = RowMean(f, 0);
                out.bottom[i][size_t(row * out.wide * h + col)] = RowMean(f, 7);
            }
        }
    }
    out.llBitsEnd = at;
    return true;
}

// The jump of component I's samples across the top of the block row K rows
// of blocks below the top of MCU N (K negative: above), from the bottom row
// of samples of the blocks above to the top row of those below, in levels,
// the mean over the MCU's columns of blocks; 0 outside the picture.
double JumpAcross(const DecodedDc& d, const ScanSetup& s, size_t i, int64_t n, int k = 0)
{
    const Component& c = s.frame[size_t(s.scan[i])];
    const int h = s.scan.size() == 1 ? 1 : c.h, v = s.scan.size() == 1 ? 1 : c.v;
    const int64_t stride = d.wide * h, row = (n / d.wide) * v + k, col = (n % d.wide) * h;
    if (row < 1 || row >= d.units / d.wide * v)
        return 0;
    double sum = 0;
    for (int b = 0; b < h; ++b)
        sum += d.top[i][size_t(row * stride + col + b)] - d.bottom[i][size_t((row - 1) * stride + col + b)];
    return sum / h;
}

// How the seam above MCU N jumps beyond what the picture's slope there
// gives: the jump across it less the mean of those across the boundaries of
// blocks next to it, above and below (SIDE -1: less the one above alone, 1:
// the one below alone).
double SeamExcess(const DecodedDc& d, const ScanSetup& s, size_t i, int64_t n, int side = 0)
{
    const double up = JumpAcross(d, s, i, n, -1), down = JumpAcross(d, s, i, n, 1);
    return JumpAcross(d, s, i, n) - (side < 0 ? up : side > 0 ? down : (up + down) / 2);
}

double ExcessMedian(const DecodedDc& d, const ScanSetup& s, size_t i, int64_t from, int64_t to, double less = 0,
                    int side = 0)
{
    std::vector<double> v;
    for (int64_t n = std::max(from, 2 * d.wide); n < std::min(to, d.units - d.wide); ++n)
        v.push_back(SeamExcess(d, s, i, n, side) - less);
    return MedianOf(v);
}

double ExcessCost(const DecodedDc& d, const ScanSetup& s, size_t i, int64_t from, int64_t to, double offset)
{
    double cost = 0;
    for (int64_t n = std::max(from, 2 * d.wide); n < std::min(to, d.units - d.wide); ++n)
        cost += std::abs(SeamExcess(d, s, i, n) - offset);
    return cost;
}

// The integer offset of component I's DC values from MCU P on, as the
// seam above the MCUs behind P tells it (each of them against the MCU
// above, which the codes decoded before P), 0 where it is not clear: the
// seam is to be markedly smoother with it than without and than with one
// more or less, and the offset is to be a step at P, not an edge of the
// picture along the seam. Such a step lies on two boundaries, the top of
// P's row from P on and the top of the next row before P's column, and
// leaves the other parts of those boundaries as they were; a picture's own
// edge lies along one boundary, its whole width. (A boundary's jump is
// taken beyond the picture's slope, told by the boundaries of blocks next to
// it that the offset leaves alone.)
// The largest DC offset behind damage put right, in levels.
constexpr double kMostLevelledOffset = 32;

// Where the codes show no damage: the offset, in levels, below which a
// component is left as it is, that from which one is put right, and the
// share of the seam's cost without it that is left with it at most.
constexpr double kUnseenQuietOffset = 3;
constexpr double kSeenQuietOffset = 6;
constexpr double kQuietSeamCost = 0.6;

// Behind damage the codes showed: the seam's median, in levels, under which
// a component whose offset is not clear is put right by it along with the
// others.
constexpr double kSmallSeenOffset = 3;

// Behind a run of zeros, the offset over red, green and blue that the
// seam's median is to read for it to be put right by that median alone.
constexpr double kLeastMedianOffset = 5;
constexpr double kMostMedianOffset = 10;

// The rows of MCUs of a photo a few rows high.
constexpr int64_t kFewMcuRows = 2 * kOutOfStepRows;

// A photo of at most kFewMcuRows rows of MCUs: its seams are too short and
// few to tell a step that does not stand out from its own edges and texture.
bool FewMcuRows(const DecodedDc& d)
{
    return d.wide <= 0 || d.units / d.wide <= kFewMcuRows;
}

// Whether the seam above MCU N is long enough to measure a step there: not
// in a row's first MCU or its last four, nor in the top two rows of MCUs or
// the last three.
bool SeamMeasures(const DecodedDc& d, int64_t n)
{
    const int64_t x = n % d.wide, row = n - x;
    return x >= 1 && d.wide - x >= 4 && row >= 2 * d.wide && row + 3 * d.wide <= d.units;
}

// The most MCUs next to each other at which the step behind damage reads
// clear, sought over the MCUs the damage can have reached.
constexpr int64_t kMostStepRun = 5;

// (NEARSTART: the first column of its row that P may lie in. SEEN: the
// codes showed the damage, and fell back into step behind it.)
int SeamOffset(const DecodedDc& d, const ScanSetup& s, size_t i, int64_t p, int64_t nearStart = 4, bool seen = false)
{
    const int64_t row = p / d.wide * d.wide, x = p % d.wide;
    if (x < nearStart || d.wide - x < 4 || row < 2 * d.wide || row + 3 * d.wide > d.units)
        return 0;
    const double unit = d.levelsPerDc[i];
    // (The median in steps of the DC values, or the step next to it where
    // that fits the seam better: the median lies between the two.)
    const int median = int(std::lround(ExcessMedian(d, s, i, p, p + d.wide) / unit));
    int offset = median;
    for (const int k : {median - 1, median + 1})
        if (ExcessCost(d, s, i, p, p + d.wide, k * unit) < ExcessCost(d, s, i, p, p + d.wide, offset * unit))
            offset = k;
    if (offset == 0)
        return 0;
    // (One more or less: a level at least, which a step of a fine table's
    // DC values is not.)
    const int more = std::max(1, int(std::lround(1 / unit)));
    const double with = ExcessCost(d, s, i, p, p + d.wide, offset * unit);
    if (with > 0.8 * ExcessCost(d, s, i, p, p + d.wide, 0)
        || with >= ExcessCost(d, s, i, p, p + d.wide, (offset - more) * unit)
        || with >= ExcessCost(d, s, i, p, p + d.wide, (offset + more) * unit))
        return 0;
    const double half = std::abs(offset) * unit / 2;
    // Both parts of the step carry it; the parts beside them do not. (The
    // part from P on the first row starts with the units the damaged codes
    // decoded out of step: where it is a few units short, it tells
    // nothing, and the part below it little; the other two tell.)
    // Where both parts are long, they carry one offset: within a quarter
    // of it (or a level and a half of a small one). Behind damage the codes
    // showed, within a third of it or 3 levels: the DC values behind it are
    // offset alike, and in a textured photo the two parts' medians read up
    // to that far apart where the rows below carried one offset of 4 to 9
    // levels.
    const bool shortRest = d.wide - x < 8;
    const double upper = ExcessMedian(d, s, i, p, row + d.wide), lower = ExcessMedian(d, s, i, row + d.wide, p + d.wide);
    // (Sought over the whole scan, a step can begin a few units into its
    // row: the parts before P's column are then as short, and tell as
    // little; the long ones tell.)
    const bool shortStart = x < 8 && nearStart < 4, fewStart = x < 4;
    const double apart =
        seen ? std::max(3.0, std::abs(offset) * unit / 3) : std::max(1.5, std::abs(offset) * unit / 4);
    // (A part beside the step that a photo's own edge along its boundary
    // made look like it jumps with the offset. Behind damage the codes
    // showed, one that jumps the other way is the photo's texture over those
    // few MCUs, not such an edge: it tells against the step only where it
    // reads the whole offset. In a textured photo the part behind P's column
    // on the next row read 4.7 levels against an offset of 8 that every row
    // below carried. Not in a photo a few rows of MCUs high: FewMcuRows.)
    const auto beside = [&](double part) {
        return seen && !FewMcuRows(d) && part * offset < 0 ? std::abs(part) >= 2 * half : std::abs(part) >= half;
    };
    if ((!shortRest && !shortStart && std::abs(upper - lower) > apart)
        || (!shortRest && std::abs(ExcessMedian(d, s, i, p, row + d.wide, offset * unit)) >= half)
        || (!fewStart && std::abs(ExcessMedian(d, s, i, row + d.wide, p + d.wide, offset * unit)) >= half)
        || (!fewStart && beside(ExcessMedian(d, s, i, row, p, 0, -1)))
        || (!shortRest && beside(ExcessMedian(d, s, i, p + d.wide, row + 2 * d.wide, 0, 1))))
        return 0;
    return offset;
}

// How much smoother the seam above the MCUs behind P gets with each
// component's median offset, relative to the seam without it.
double SeamGain(const DecodedDc& d, const ScanSetup& s, int64_t p)
{
    double gain = 0;
    for (size_t i = 0; i < s.scan.size(); ++i) {
        const double unit = d.levelsPerDc[i];
        const double offset = std::lround(ExcessMedian(d, s, i, p, p + d.wide) / unit) * unit;
        const double without = ExcessCost(d, s, i, p, p + d.wide, 0);
        if (without > 0)
            gain += (without - ExcessCost(d, s, i, p, p + d.wide, offset)) / without;
    }
    return gain;
}

// SeamGain at every MCU of the scan from FIRST to LAST, the seam's jumps
// worked out once: per MCU the largest gain (P the MCU, -1 none), the MCUs
// skipped where WANTED says no.
int64_t BestSeamGain(const DecodedDc& d, const ScanSetup& s, int64_t first, int64_t last,
                     const std::function<bool(int64_t)>& wanted, double* best)
{
    const size_t nc = s.scan.size();
    const int64_t from = std::max<int64_t>(first, 2 * d.wide), to = std::min(last + d.wide, d.units - d.wide);
    if (to <= from)
        return -1;
    std::vector<std::vector<double>> excess(nc, std::vector<double>(size_t(to - from)));
    for (size_t i = 0; i < nc; ++i)
        for (int64_t n = from; n < to; ++n)
            excess[i][size_t(n - from)] = SeamExcess(d, s, i, n);
    std::vector<double> window;
    int64_t p = -1;
    *best = 0;
    for (int64_t n = from; n <= last && n + d.wide <= to; ++n) {
        if ((n & 1023) == 0 && EngineState().nAbortRequested.load())
            return -1;
        if (!wanted(n))
            continue;
        double gain = 0;
        for (size_t i = 0; i < nc; ++i) {
            const auto begin = excess[i].begin() + std::ptrdiff_t(n - from);
            window.assign(begin, begin + std::ptrdiff_t(d.wide));
            const double unit = d.levelsPerDc[i];
            const double offset = std::lround(MedianOf(window) / unit) * unit;
            double without = 0, with = 0;
            for (auto it = begin; it != begin + std::ptrdiff_t(d.wide); ++it) {
                without += std::abs(*it);
                with += std::abs(*it - offset);
            }
            if (without > 0)
                gain += (without - with) / without;
        }
        if (gain > *best) {
            *best = gain;
            p = n;
        }
    }
    return p;
}

// Per component of the scan of S, its quantization table (zig-zag order)
// from the segments in front of the scan; empty when one is missing.
std::vector<std::array<int, 64>> ScanQuantTables(JpegByteReader& in, const ScanSetup& s)
{
    std::array<int, 64> tables[4] = {};
    bool defined[4] = {};
    int tq[256] = {};
    for (int64_t pos = 2; pos + 4 <= s.llData && in.Byte(pos) == 0xFF;) {
        if (in.Byte(pos + 1) == 0xFF) {
            ++pos;
            continue;
        }
        const uint16_t w = in.Word(pos);
        const int64_t L = in.BE16(pos + 2);
        if (w == kMarkerDQT) {
            for (int64_t p = pos + 4; p < pos + 2 + L;) {
                const int pq = in.Byte(p) >> 4, t = in.Byte(p) & 3;
                for (int k = 0; k < 64; ++k)
                    tables[t][size_t(k)] = pq ? in.BE16(p + 1 + 2 * k) : in.Byte(p + 1 + k);
                defined[t] = true;
                p += 1 + (pq ? 128 : 64);
            }
        } else if (w == kMarkerSOF0 || w == kMarkerSOF1) {
            for (int c = 0; c < in.Byte(pos + 9); ++c)
                tq[in.Byte(pos + 10 + 3 * c)] = in.Byte(pos + 12 + 3 * c) & 3;
        }
        pos += 2 + L;
    }
    std::vector<std::array<int, 64>> out;
    for (const int k : s.scan) {
        const int t = tq[s.frame[size_t(k)].id & 255];
        if (!defined[t])
            return {};
        out.push_back(tables[t]);
    }
    return out;
}

// Appends the LENGTH low bits of V to BITS.
void PutBits(std::vector<uint8_t>& bits, int64_t& count, int v, int length)
{
    for (int k = length - 1; k >= 0; --k) {
        if ((count & 7) == 0)
            bits.push_back(0);
        if ((v >> k) & 1)
            bits.back() |= uint8_t(0x80 >> (count & 7));
        ++count;
    }
}

// Whether every DC value of the scan lies within the range of the samples
// with OFFSETS (in steps of each component's DC values) taken from the
// values of MCU P and those behind it.
bool DcInRangeBehind(const DecodedDc& d, const ScanSetup& s, int64_t p, const std::vector<int>& offsets)
{
    const size_t nc = s.scan.size();
    for (size_t i = 0; i < nc && i < offsets.size(); ++i) {
        const Component& c = s.frame[size_t(s.scan[i])];
        const int h = nc == 1 ? 1 : c.h, v = nc == 1 ? 1 : c.v;
        const int64_t stride = d.wide * h;
        for (size_t k = 0; k < d.dc[i].size(); ++k) {
            const int64_t row = int64_t(k) / stride, col = int64_t(k) % stride;
            const int64_t n = row / v * d.wide + col / h;
            const int value = d.dc[i][k] - (n >= p ? offsets[i] : 0);
            if (std::abs(value) * d.levelsPerDc[i] > 128)
                return false;
        }
    }
    return true;
}

// The digests of the coded data of the scans whose DC offset behind damage
// was put right, every component of it (the last few).
// (With the first MCU whose values carried the offset.)
QMutex g_levelledMutex;
std::vector<std::pair<QByteArray, int64_t>> g_levelledScans;

QByteArray CodedDataDigest(const QByteArray& file, int64_t from, int64_t to)
{
    return QCryptographicHash::hash(file.mid(int(from), int(to - from)), QCryptographicHash::Sha1);
}

} // namespace

int64_t JpegDcOffsetLevelled(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    file.close();
    JpegInputFile input(QFile::encodeName(strPath).constData());
    if (!input.Get())
        return -1;
    JpegByteReader in(input.Get(), input.Size());
    ScanSetup s;
    const char* why = nullptr;
    if (SetUpScan(in, s, &why) != Setup::Walk || s.restart > 0)
        return -1;
    const QByteArray digest = CodedDataDigest(bytes, s.llData, UnstuffedScanData(in, s.llData).llEnd);
    const QMutexLocker lock(&g_levelledMutex);
    for (const auto& [scan, unit] : g_levelledScans)
        if (scan == digest)
            return unit;
    return -1;
}

namespace {

// The DC values of the sequential photo at strPath whose codes fell back
// into step behind damage, the MCUs in their places, and the first MCU whose
// values carry the offset the damage left (P): it lies between the first the
// damage can have reached and the first behind it in step, the one where
// the seam above the MCUs behind it gets smoothest; or, where the codes
// showed no damage at all (QUIETOUT), sought over the whole scan. False where
// there is no such photo or MCU.
bool DcBehindDamage(const QString& strPath, ScanSetup& s, ScanBits& data, DecodedDc& dc, int64_t& p, bool* quietOut,
                    int64_t* pFirst = nullptr, int64_t* pLast = nullptr, bool* pOnlyWrongDc = nullptr,
                    bool* pBehindZeros = nullptr)
{
    JpegScanSurvey survey;
    if (!SurveyJpegScans(strPath, survey) || survey.bProgressive || survey.scans.size() != 1)
        return false;
    const JpegScanSurvey::Scan& scan = survey.scans.front();
    // A scan whose codes show no damage at all: a changed bit or byte that
    // left every code in step can still have changed a DC difference, which
    // offsets every block behind it. Sought over the whole scan, and taken
    // only where the seam shows it far beyond the photo's own texture.
    const bool quiet = scan.bWhole && !scan.bCut && !scan.bWrongDc && scan.nBadFromRow < 0 && scan.llInStepFirst < 0
                       && scan.llOutOfStepAt < 0 && scan.llUnitsLeftOver == 0 && scan.llZerosAt < 0;
    // Codes that fell back into step behind damage, the MCUs in their places.
    if (!quiet && (scan.llInStepFirst < 0 || scan.llInStepLast < scan.llInStepFirst || scan.llUnitsLeftOver != 0))
        return false;
    {
        JpegInputFile file(QFile::encodeName(strPath).constData());
        if (!file.Get())
            return false;
        JpegByteReader in(file.Get(), file.Size());
        const char* why = nullptr;
        if (SetUpScan(in, s, &why) != Setup::Walk || s.restart > 0)
            return false;
        data = UnstuffedScanData(in, s.llData);
        const std::vector<std::array<int, 64>> quant = ScanQuantTables(in, s);
        if (quant.empty() || in.Word(data.llEnd) != kMarkerEOI || !DecodeDcValues(data, s, quant, dc) || data.Size() - dc.llBitsEnd >= 8)
            return false;
    }
    // The first MCU whose values carry the offset lies between the first the
    // damage can have reached and the first behind it in step: the one where
    // the seam above the MCUs behind it gets smoothest.
    const int64_t first =
        quiet ? dc.wide : std::max<int64_t>(dc.wide, scan.llInStepFirst - (scan.bInStepStartKnown ? 0 : dc.wide));
    const int64_t last = quiet ? dc.units - 1 : std::min(dc.units - 1, scan.llInStepLast + 2);
    p = -1;
    double best = 0;
    if (quiet) {
        // (Over the whole scan, only where SeamOffset can measure a step:
        // near the picture's edges the seam is too short to tell.)
        p = BestSeamGain(dc, s, first, last, [&dc](int64_t n) { return SeamMeasures(dc, n); }, &best);
    } else {
        for (int64_t n = first; n <= last; ++n)
            if (const double g = SeamGain(dc, s, n); g > best) {
                best = g;
                p = n;
            }
    }
    *quietOut = quiet;
    if (pOnlyWrongDc)
        *pOnlyWrongDc = !quiet && scan.dOnlyWrongDcLevels > 0;
    if (pBehindZeros)
        *pBehindZeros = !quiet && scan.bInStepStartKnown && scan.llZerosAt >= 0 && scan.dOnlyWrongDcLevels <= 0
                        && (scan.llOutOfStepAt < 0 || scan.llOutOfStepAt <= scan.llInStepLast + dc.wide);
    if (pFirst)
        *pFirst = first;
    if (pLast)
        *pLast = last;
    return p >= 0;
}

// How far the rows from MCU P on are offset, as the seam above the row of
// MCUs from P tells it: the mean over red, green and blue of each
// component's median jump beyond the picture's slope, in levels of 255; -1
// where fewer than half a row of them have a row of MCUs above and below, or
// the components are other than grey or luma and colour differences in their
// usual order.
double SeamOffsetLevelsFrom(const DecodedDc& dc, const ScanSetup& s, int64_t p)
{
    double offset[3] = {};
    const int64_t measured = std::min(p + dc.wide, dc.units - dc.wide) - std::max(p, 2 * dc.wide);
    if (p < 0 || (s.scan.size() != 1 && s.scan.size() != 3) || measured * 2 < dc.wide)
        return -1;
    for (size_t i = 0; i < s.scan.size(); ++i) {
        if (s.scan[i] != int(i))
            return -1;
        offset[i] = ExcessMedian(dc, s, i, p, p + dc.wide);
    }
    if (s.scan.size() == 1)
        return std::abs(offset[0]);
    // (Luma and the two colour differences, as a decoder turns them into
    // red, green and blue.)
    const double red = offset[0] + 1.402 * offset[2];
    const double green = offset[0] - 0.344136 * offset[1] - 0.714136 * offset[2];
    const double blue = offset[0] + 1.772 * offset[1];
    return (std::abs(red) + std::abs(green) + std::abs(blue)) / 3;
}

} // namespace

double JpegDcOffsetBehindDamageLevels(const QString& strPath, int64_t* pAt)
{
    ScanSetup s;
    ScanBits data;
    DecodedDc dc;
    int64_t p = -1;
    bool quiet = false;
    // (Only behind damage the codes showed: with none, there is no damage's
    // row to measure below.)
    if (!DcBehindDamage(strPath, s, data, dc, p, &quiet) || quiet)
        return -1;
    // The median, over the row of MCUs from P on, of how much the seam above
    // them jumps beyond the picture's slope: a photo's own edges cross it
    // here and there, the offset lies along all of it.
    // (Not where fewer than half a row of them have a row of MCUs above
    // and below: the top two rows and the last.)
    const int64_t measured = std::min(p + dc.wide, dc.units - dc.wide) - std::max(p, 2 * dc.wide);
    if ((s.scan.size() != 1 && s.scan.size() != 3) || measured * 2 < dc.wide)
        return -1;
    if (pAt)
        *pAt = p;
    return SeamOffsetLevelsFrom(dc, s, p);
}

double JpegDcOffsetBehindSpanLevels(const QString& strPath, int64_t at)
{
    ScanSetup s;
    ScanBits data;
    DecodedDc dc;
    int64_t p = -1;
    bool quiet = false;
    JpegScanSurvey survey;
    if (!DcBehindDamage(strPath, s, data, dc, p, &quiet) || quiet || !SurveyJpegScans(strPath, survey)
        || survey.scans.size() != 1)
        return -1;
    const JpegScanSurvey::Scan& scan = survey.scans.front();
    // The row from the MCU where the seam is smoothest, the row from the
    // span's first MCU and the row from the first MCU behind the span (whose
    // every MCU carries the whole offset the damage left): where the damage
    // began before the span, one of the first two reads only part of it.
    // (And the row from AT, a place above where the damage can have begun,
    // the codes decoding on out of step for rows: an offset from there on
    // shows across no seam at the span.)
    double most = -1;
    for (const int64_t from : {p, scan.llInStepFirst, scan.llInStepLast + 1, at < 0 ? p : at}) {
        const double levels = SeamOffsetLevelsFrom(dc, s, from);
        if (levels < 0)
            return -1;
        most = std::max(most, levels);
    }
    return most;
}

double JpegDcMostOffsetLevelsFrom(const QString& strPath, int64_t first, int64_t last)
{
    ScanSetup s;
    ScanBits data;
    DecodedDc dc;
    int64_t p = -1;
    bool quiet = false;
    if (!DcBehindDamage(strPath, s, data, dc, p, &quiet) || quiet)
        return -1;
    // (A place every 1/32 of a row: an offset from a place between two of
    // them reads nearly the whole of it from either.)
    const int64_t every = std::max<int64_t>(1, dc.wide / 32);
    double most = -1;
    for (int64_t at = std::max<int64_t>(0, first); at <= last && at < dc.units; at += every)
        most = std::max(most, SeamOffsetLevelsFrom(dc, s, at));
    return most;
}

double JpegDcOffsetPastSpanLevels(const QString& strPath)
{
    ScanSetup s;
    ScanBits data;
    DecodedDc dc;
    int64_t p = -1;
    bool quiet = false;
    JpegScanSurvey survey;
    if (!DcBehindDamage(strPath, s, data, dc, p, &quiet) || quiet || !SurveyJpegScans(strPath, survey)
        || survey.scans.size() != 1 || (s.scan.size() != 1 && s.scan.size() != 3))
        return -1;
    const JpegScanSurvey::Scan& scan = survey.scans.front();
    const int64_t from = scan.llInStepLast + 1, first = scan.llInStepFirst, last = scan.llInStepLast;
    // The MCUs of the row from the first one behind the span, each against
    // the one above it, leaving out those right below the span: the blocks
    // the damage garbled lie above them, and their seam is that noise.
    std::vector<int64_t> units;
    for (int64_t n = std::max(from, 2 * dc.wide); n < std::min(from + dc.wide, dc.units - dc.wide); ++n)
        if (n - dc.wide < first || n - dc.wide > last)
            units.push_back(n);
    if (units.size() < 4 || int64_t(units.size()) * 3 < dc.wide)
        return -1;
    double offset[3] = {};
    for (size_t i = 0; i < s.scan.size(); ++i) {
        if (s.scan[i] != int(i))
            return -1;
        std::vector<double> v;
        for (const int64_t n : units)
            v.push_back(SeamExcess(dc, s, i, n));
        offset[i] = MedianOf(v);
    }
    if (s.scan.size() == 1)
        return std::abs(offset[0]);
    const double red = offset[0] + 1.402 * offset[2];
    const double green = offset[0] - 0.344136 * offset[1] - 0.714136 * offset[2];
    const double blue = offset[0] + 1.772 * offset[1];
    return (std::abs(red) + std::abs(green) + std::abs(blue)) / 3;
}

double JpegDcOffsetStartAboveLevels(const QString& strPath, int64_t last, int64_t* pAt)
{
    ScanSetup s;
    ScanBits data;
    DecodedDc dc;
    int64_t p = -1;
    bool quiet = false;
    if (!DcBehindDamage(strPath, s, data, dc, p, &quiet) || quiet)
        return -1;
    // (Only where the seam can measure a step, as for a change the codes
    // showed nowhere: near the picture's edges it is too short to tell.)
    double best = 0;
    const int64_t at = BestSeamGain(
        dc, s, dc.wide, std::min(last, dc.units - 1), [&dc](int64_t n) { return SeamMeasures(dc, n); }, &best);
    if (at < 0)
        return -1;
    if (pAt)
        *pAt = at;
    return SeamOffsetLevelsFrom(dc, s, at);
}

bool LevelDcOffsetBehindDamage(const QString& strPath)
{
    ScanSetup s;
    ScanBits data;
    DecodedDc dc;
    int64_t p = -1;
    bool quiet = false;
    int64_t searchFirst = -1, searchLast = -1; // the MCUs the damage can have reached
    bool onlyWrongDc = false; // the one sign a DC value beyond the samples' range
    bool behindZeros = false; // a run of zeros placed the damage, the codes back in step behind it
    if (!DcBehindDamage(strPath, s, data, dc, p, &quiet, &searchFirst, &searchLast, &onlyWrongDc, &behindZeros))
        return false;
    // (The rules below that look further than the MCU where the seam is
    // smoothest, or take an offset that is not clear, hold only in a photo
    // of more than 16 rows of MCUs: in one a few rows high the seams are
    // few and short, and a photo's own edges pass them as often as a step.)
    const bool fewRows = FewMcuRows(dc);
    // Each component's offset from MCU AT on; true where any is clear and
    // every one is either clear or small enough to take its seam's median.
    const auto offsetsAt = [&](int64_t at, std::vector<int>& offsets, bool seen) {
        std::vector<int> small(s.scan.size());
        bool any = false, every = true;
        for (size_t i = 0; i < s.scan.size(); ++i) {
            // (From a row's second MCU on, also behind damage the codes
            // showed: the step's part from P on then runs nearly the whole
            // row, and the seam of the next row beyond P's column, which the
            // offset leaves as it was, tells it from a picture's own edge.)
            offsets[i] = SeamOffset(dc, s, i, at, 1, seen);
            any = any || offsets[i] != 0;
            // (A component whose seam shows a level or more that is not clear
            // may still be offset.)
            const double median = ExcessMedian(dc, s, i, at, at + dc.wide);
            if (offsets[i] == 0 && !quiet && !fewRows && std::abs(median) >= 1
                && std::abs(median) < kSmallSeenOffset) {
                // (Behind damage the codes showed, a component whose seam
                // reads a few levels, too few to stand out of a textured
                // photo's own seam, carries the DC values' offset all the
                // same: the damaged codes added up to it. Where another
                // component is put right, it is put right by its seam's
                // median; left as it is, the rows below stay off by that
                // much under a status that names the damaged rows alone.)
                small[i] = int(std::lround(median / dc.levelsPerDc[i]));
                continue;
            }
            every = every && (offsets[i] != 0 || std::abs(median) < (quiet ? 3 : 1));
        }
        if (any)
            for (size_t i = 0; i < s.scan.size(); ++i)
                if (offsets[i] == 0)
                    offsets[i] = small[i];
        return any && every;
    };
    std::vector<int> offsets(s.scan.size());
    bool clear = offsetsAt(p, offsets, !quiet);
    // (Behind damage the codes showed, the MCU where the seam gets
    // smoothest can lie a few MCUs off the one that first carries the
    // offset, in a textured photo: the step is then sought at each MCU the
    // damage can have reached, and taken where it is clear at a few MCUs
    // next to each other alone. Its two parts, the top of its row from it
    // on and the top of the next row before its column, read alike only
    // at the step's own MCU and those a few MCUs from it.)
    if (!clear && !quiet && !fewRows) {
        std::vector<int64_t> passing;
        std::vector<std::vector<int>> found;
        std::vector<int> there(s.scan.size());
        for (int64_t n = searchFirst; n <= searchLast; ++n)
            if (n != p && offsetsAt(n, there, true)) {
                passing.push_back(n);
                found.push_back(there);
            }
        // (One run of MCUs next to each other: the parts a few MCUs off
        // the step's own still read it; the middle of the run is taken,
        // with the offsets it reads. Passes apart from each other are a
        // photo's texture, not the damage's step.)
        if (!passing.empty() && passing.back() - passing.front() + 1 == int64_t(passing.size())
            && int64_t(passing.size()) <= kMostStepRun) {
            const size_t middle = passing.size() / 2;
            p = passing[middle];
            offsets = found[middle];
            clear = true;
        }
    }
    // (Where the one sign of the damage was a DC value beyond the range of
    // the samples, far below it, the codes in step all along, the step can
    // lie anywhere above: it is sought over the whole scan above, as for a
    // change the codes showed nowhere, and taken only where its offsets
    // bring every DC value behind it back into the range, as a picture's
    // are.)
    if (!clear && onlyWrongDc && !fewRows && searchFirst > dc.wide) {
        double best = 0;
        const int64_t at =
            BestSeamGain(dc, s, dc.wide, searchFirst - 1, [&dc](int64_t n) { return SeamMeasures(dc, n); }, &best);
        if (at < 0 || !offsetsAt(at, offsets, false) || !DcInRangeBehind(dc, s, at, offsets))
            return false;
        p = at;
        clear = true;
    }
    // (Behind a run of zeros whose codes fell back into step, the damage's
    // place is known and every DC value behind it is offset by what the
    // garbled codes added up to. In a textured photo the seam above the row
    // of MCUs behind it is too rough for the offset to stand out clear, but
    // its median still reads it within a few levels: where it reads one a
    // viewer may see but near what a row off shows (kLeastMedianOffset to
    // kMostMedianOffset over red, green and blue), each component is put
    // right by its median, the rows below coming back within a few levels
    // of the photo, and the status names the damaged rows. Left as it is,
    // rows 5 to 8 levels off were named a lower part lost. Only where the
    // seam is smoother with the offsets than without, and every DC value
    // behind is then within the samples' range.)
    if (!clear && behindZeros && !fewRows && SeamMeasures(dc, p)) {
        const double levels = SeamOffsetLevelsFrom(dc, s, p);
        std::vector<int> medians(s.scan.size());
        bool smoother = true, any = false;
        for (size_t i = 0; i < s.scan.size(); ++i) {
            const double unit = dc.levelsPerDc[i];
            medians[i] = int(std::lround(ExcessMedian(dc, s, i, p, p + dc.wide) / unit));
            any = any || medians[i] != 0;
            smoother = smoother
                       && ExcessCost(dc, s, i, p, p + dc.wide, medians[i] * unit)
                              <= ExcessCost(dc, s, i, p, p + dc.wide, 0);
        }
        if (levels >= kLeastMedianOffset && levels < kMostMedianOffset && smoother && any
            && DcInRangeBehind(dc, s, p, medians)) {
            offsets = medians;
            clear = true;
        }
    }
    // (Some components put right and others left offset would leave rows
    // off by less than before, which no measure then tells from whole
    // ones: all or none.)
    if (!clear)
        return false;
    // (With no sign in the codes, a photo's own edge that runs along the
    // boundaries of two rows of MCUs, stepping down at one MCU, fits such
    // a seam too. Taken only where the offset is one a viewer sees and the
    // seam is far smoother with each component's offset than without: an
    // offset behind damage moves whole blocks, and leaves the seam as
    // smooth as the photo around it; a photo's own edges do not fit so. A
    // component offset by less than shows is left as it is. Nor where the
    // seam itself, its jump not taken beyond those beside it, does not
    // carry the offset: a step a row of MCUs away shows on the seams beside
    // it as half of it, the other way, through the slope they take from it.)
    if (quiet) {
        double most = 0;
        std::vector<double> jumps;
        for (size_t i = 0; i < s.scan.size(); ++i) {
            const double levels = std::abs(offsets[i]) * dc.levelsPerDc[i];
            if (levels < kUnseenQuietOffset) {
                offsets[i] = 0;
                continue;
            }
            const double without = ExcessCost(dc, s, i, p, p + dc.wide, 0);
            if (without <= 0
                || ExcessCost(dc, s, i, p, p + dc.wide, offsets[i] * dc.levelsPerDc[i]) > kQuietSeamCost * without)
                return false;
            jumps.clear();
            for (int64_t n = p; n < p + dc.wide; ++n)
                jumps.push_back(JumpAcross(dc, s, i, n));
            if (std::abs(MedianOf(jumps) - offsets[i] * dc.levelsPerDc[i]) >= levels / 2)
                return false;
            most = std::max(most, levels);
        }
        if (most < kSeenQuietOffset)
            return false;
    }
    // (An offset of more than 32 levels comes from codes that decoded far off
    // their values before they came back in step: the seam's median is then
    // no sure measure of it, and an offset put right in part would leave the
    // rows below off under a status naming the damaged rows alone.)
    for (size_t i = 0; i < s.scan.size(); ++i)
        if (std::abs(offsets[i]) * dc.levelsPerDc[i] > kMostLevelledOffset)
            return false;
    // The data written anew, bit for bit, with MCU P's differences less the
    // offsets (in the order of the scan; a code of another length moves the
    // bits behind it).
    std::vector<uint8_t> bits;
    int64_t count = 0, from = 0;
    for (size_t i = 0; i < s.scan.size(); ++i) {
        const auto [codeFrom, codeTo] = dc.at[i][size_t(p)];
        for (; from < codeFrom; ++from)
            PutBits(bits, count, data.Bit(from), 1);
        const int delta = dc.diff[i][size_t(p)] - offsets[i];
        const int cat = Category(delta);
        const auto [code, length] = CodeOf(s.tables[0][s.frame[size_t(s.scan[i])].dc], cat);
        if (length == 0 || cat > 11)
            return false;
        PutBits(bits, count, code, length);
        PutBits(bits, count, delta >= 0 ? delta : delta + (1 << cat) - 1, cat);
        from = codeTo;
    }
    for (; from < dc.llBitsEnd; ++from)
        PutBits(bits, count, data.Bit(from), 1);
    while (count & 7)
        PutBits(bits, count, 1, 1);
    QByteArray coded;
    coded.reserve(int(bits.size() + bits.size() / 64));
    for (const uint8_t b : bits) {
        coded.append(char(b));
        if (b == 0xFF)
            coded.append('\0');
    }
    const bool written = EditFile(strPath, [&s, &data, &coded](QByteArray& file) {
        if (data.llEnd > file.size())
            return false;
        file.replace(int(s.llData), int(data.llEnd - s.llData), coded);
        return true;
    });
    if (written) {
        const QMutexLocker lock(&g_levelledMutex);
        g_levelledScans.push_back({CodedDataDigest(coded, 0, coded.size()), p});
        if (g_levelledScans.size() > 8)
            g_levelledScans.erase(g_levelledScans.begin());
    }
    return written;
}
