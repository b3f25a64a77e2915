// The entropy-coded data of a sequential Huffman-coded JPEG walked code by
// code with the file's own tables: a guessed table (the standard one in
// place of a lost one) that is not the camera's hits a code it does not
// have, or a run past the end of a block, long before the last block.
#include "photo_repair/jpeg/JpegSegments.h"

#include <QFile>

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
    // At a restart: the rest of the byte is dropped and the RSTn marker read.
    bool Restart()
    {
        m_bits = 0;
        if (m_in.Byte(m_pos) == 0xFF && m_in.Byte(m_pos + 1) >= 0xD0 && m_in.Byte(m_pos + 1) <= 0xD7) {
            m_pos += 2;
            m_atMarker = false;
            return true;
        }
        return false;
    }
    int PastEnd() const { return m_pastEnd; }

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
    return n >= s.llMcus ? 1.0 : std::min(1.0, double(n / perRow * mcuHeight) / double(s.height));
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
