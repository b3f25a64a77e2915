#include "photo_repair/jpeg/JpegRepair.h"

#include "photo_repair/jpeg/JpegSegments.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <vector>

namespace {

// Most chains of segments the header repair tries, so that a file full of
// table markers ends in bounded time.
constexpr int kMaxChainsTried = 4096;
constexpr int kMaxChainSegments = 512;

bool IsSos(JpegByteReader& in, int64_t pos, uint16_t* length = nullptr)
{
    if (in.Word(pos) != kMarkerSOS)
        return false;
    const uint16_t L = in.BE16(pos + 2);
    const int ns = in.Byte(pos + 4);
    if (ns < 1 || ns > 4 || L != 6 + 2 * ns || pos + 2 + L > in.Size())
        return false;
    if (length)
        *length = L;
    return true;
}

// A run of header segments from q whose lengths lead, marker by marker, to a
// scan header, holding tables, a frame and Huffman tables.
struct HeaderChain {
    int64_t llStart = -1;
    int64_t llSos = -1;
    int64_t llArea = -1;
};

bool TryChain(JpegByteReader& in, int64_t q, HeaderChain& chain)
{
    bool dqt = false, sof = false, dht = false;
    int64_t area = 0;
    int64_t pos = q;
    for (int step = 0; step < kMaxChainSegments; ++step) {
        if (in.Byte(pos) != 0xFF)
            return false;
        const uint16_t w = in.Word(pos);
        if (w == kMarkerSOS) {
            if (!IsSos(in, pos) || !(dqt && sof && dht))
                return false;
            chain = {q, pos, area};
            return true;
        }
        if (!IsHeaderMarker(w))
            return false;
        const uint16_t L = in.BE16(pos + 2);
        if (L < 2 || pos + 2 + L >= in.Size())
            return false;
        if (w == kMarkerDQT)
            dqt = true;
        else if (w == kMarkerDHT)
            dht = true;
        else if (w == kMarkerSOF0 || w == kMarkerSOF1 || w == kMarkerSOF2) {
            sof = true;
            area = int64_t(in.BE16(pos + 5)) * int64_t(in.BE16(pos + 7));
        }
        pos += 2 + L;
    }
    return false;
}

bool WriteCut(JpegByteReader& in, int64_t from, const QString& path)
{
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    static const uint8_t soi[2] = {0xFF, 0xD8};
    bool ok = std::fwrite(soi, 1, 2, out) == 2;
    std::vector<uint8_t> buf;
    for (int64_t at = from; at < in.Size() && ok;) {
        const int64_t take = std::min<int64_t>(in.Size() - at, 64 * 1024);
        buf.resize(size_t(take));
        in.Read(at, buf.data(), buf.size());
        ok = std::fwrite(buf.data(), 1, buf.size(), out) == buf.size();
        at += take;
    }
    return std::fclose(out) == 0 && ok;
}

// The segments the sample gives the output: its main image's tables, frame
// header, restart interval and scan header, found by following its lengths.
bool SampleHeader(JpegByteReader& in, std::vector<uint8_t>& header, uint16_t& sosLength)
{
    if (in.Word(0) != kMarkerSOI)
        return false;
    bool dqt = false, sof = false, dht = false;
    int64_t pos = 2;
    for (int step = 0; step < kMaxChainSegments; ++step) {
        while (in.Word(pos) == 0xFFFF)
            ++pos;
        const uint16_t w = in.Word(pos);
        if (!IsHeaderMarker(w))
            return false;
        const uint16_t L = in.BE16(pos + 2);
        if (L < 2 || pos + 2 + L > in.Size())
            return false;
        // A progressive or otherwise coded frame cannot take another file's last scan.
        const int m = w >> 8;
        if (m >= 0xC2 && m <= 0xCF && m != 0xC4)
            return false;
        const bool take = w == kMarkerDQT || w == kMarkerSOF0 || w == kMarkerSOF1 || w == kMarkerDHT || w == kMarkerDRI
                          || w == kMarkerSOS;
        if (take) {
            const size_t at = header.size();
            header.resize(at + 2 + L);
            in.Read(pos, header.data() + at, size_t(2) + L);
        }
        dqt = dqt || w == kMarkerDQT;
        sof = sof || w == kMarkerSOF0 || w == kMarkerSOF1;
        dht = dht || w == kMarkerDHT;
        if (w == kMarkerSOS) {
            sosLength = L;
            return dqt && sof && dht && IsSos(in, pos);
        }
        pos += 2 + L;
    }
    return false;
}

// True when the bytes from `from` to the end look like a scan's entropy-coded
// data: every 0xFF is a stuffed zero, a restart marker or the end of the
// image, and the bytes are spread as compressed data's are (text or a run of
// one byte is not).
bool LooksLikeScanData(JpegByteReader& in, int64_t from)
{
    int64_t end = in.Size();
    std::vector<int64_t> counts(256, 0);
    for (int64_t p = from; p < end; ++p) {
        const int b = in.Byte(p);
        if (b == 0xFF && p + 1 < end) {
            const int m = in.Byte(p + 1);
            if (m == 0xD9) {
                end = p;
                break;
            }
            if (m != 0x00 && !(m >= 0xD0 && m <= 0xD7))
                return false;
        }
        ++counts[size_t(b)];
    }
    const double n = double(end - from);
    if (n < 64)
        return false;
    double bits = 0;
    for (const int64_t c : counts)
        if (c > 0)
            bits -= double(c) / n * std::log2(double(c) / n);
    return bits >= 6.0;
}

} // namespace

bool StripDamagedJpegHeader(const QString& strPath, QString* reason)
{
    RepairEngineState& st = EngineState();
    st.strSourceName = QStringLiteral("/") + QFileInfo(strPath).fileName();
    JpegInputFile src(QFile::encodeName(strPath).constData());
    if (!src.Get())
        return false;
    JpegByteReader in(src.Get(), src.Size());

    // The cut point is the first segment of the main image's header: of the
    // runs of intact segments that lead to a scan header, the one of the
    // largest frame (a thumbnail's is smaller), from its earliest segment, so
    // that all of the main image's tables are kept.
    HeaderChain best;
    int tried = 0;
    for (int64_t q = 0; q + 4 < in.Size() && tried < kMaxChainsTried; ++q) {
        if (st.nAbortRequested.load())
            return false;
        if (in.Byte(q) != 0xFF)
            continue;
        const int m = in.Byte(q + 1);
        if (m != 0xDB && m != 0xC4 && m != 0xC0 && m != 0xC1 && m != 0xC2 && m != 0xDD)
            continue;
        ++tried;
        HeaderChain chain;
        if (!TryChain(in, q, chain))
            continue;
        if (chain.llArea > best.llArea)
            best = chain;
        q = chain.llSos; // the segments of this run start no better run
    }
    if (best.llStart < 0)
        return false;
    // A run of a frame smaller than the file's largest is an embedded
    // picture's (the thumbnail's): the photo's own header is lost then.
    int largestWidth = 0, largestHeight = 0;
    if (LargestJpegFrame(strPath, &largestWidth, &largestHeight)
        && best.llArea < int64_t(largestWidth) * largestHeight) {
        if (reason)
            *reason = QStringLiteral("the photo's own tables or frame header are lost (only its thumbnail's are "
                                     "left)");
        return false;
    }
    st.strCheckedOutputPath = st.strOutputFolder + st.strSourceName;
    if (!WriteCut(in, best.llStart, st.strCheckedOutputPath) || !JpegOutputIsWhole(st.strCheckedOutputPath, reason)) {
        QFile::remove(st.strCheckedOutputPath);
        return false;
    }
    st.lstOutputFiles.append(st.strSourceName);
    return true;
}

bool RepairWithSampleJpeg(const QString& strSamplePath, const QString& strDamagedPath)
{
    RepairEngineState& st = EngineState();
    st.strSourceName = QFileInfo(strDamagedPath).fileName();
    st.strCheckedOutputPath = st.strOutputFolder + QStringLiteral("/") + st.strSourceName;

    // Both files are only read.
    JpegInputFile sample(QFile::encodeName(strSamplePath).constData());
    JpegInputFile damaged(QFile::encodeName(strDamagedPath).constData());
    if (!sample.Get() || !damaged.Get())
        return false;
    JpegByteReader s(sample.Get(), sample.Size());
    JpegByteReader d(damaged.Get(), damaged.Size());
    std::vector<uint8_t> header = {0xFF, 0xD8};
    uint16_t sampleSosLength = 0;
    if (!SampleHeader(s, header, sampleSosLength))
        return false;

    // The image data lies behind the damaged file's last scan header, whose
    // own length (by its component count) tells where the data begins.
    int64_t dataStart = -1;
    for (int64_t q = d.Size() - 2; q >= 0; --q) {
        if (st.nAbortRequested.load())
            return false;
        if (d.Byte(q) != 0xFF || d.Word(q) != kMarkerSOS)
            continue;
        uint16_t L = 0;
        dataStart = q + 2 + (IsSos(d, q, &L) ? L : sampleSosLength);
        break;
    }
    if (dataStart < 0) {
        // No scan header is left: the header was wiped up to the scan data,
        // or the file holds the scan data alone. The data begins behind the
        // wiped bytes, when what is there is entropy-coded data at all.
        dataStart = 0;
        while (dataStart < d.Size() && d.Byte(dataStart) == 0x00)
            ++dataStart;
        if (!LooksLikeScanData(d, dataStart))
            return false;
    }
    if (dataStart >= d.Size())
        return false;

    FILE* out = std::fopen(QFile::encodeName(st.strCheckedOutputPath).constData(), "wb");
    if (!out)
        return false;
    bool ok = std::fwrite(header.data(), 1, header.size(), out) == header.size();
    std::vector<uint8_t> buf;
    for (int64_t at = dataStart; at < d.Size() && ok;) {
        const int64_t take = std::min<int64_t>(d.Size() - at, 64 * 1024);
        buf.resize(size_t(take));
        d.Read(at, buf.data(), buf.size());
        ok = std::fwrite(buf.data(), 1, buf.size(), out) == buf.size();
        at += take;
    }
    if (ok && d.Word(d.Size() - 2) != kMarkerEOI) {
        static const uint8_t eoi[2] = {0xFF, 0xD9};
        ok = std::fwrite(eoi, 1, 2, out) == 2;
    }
    ok = std::fclose(out) == 0 && ok;
    if (!ok || !JpegOutputIsWhole(st.strCheckedOutputPath)) {
        QFile::remove(st.strCheckedOutputPath);
        return false;
    }
    st.lstOutputFiles.append(st.strSourceName);
    return true;
}

JpegRepairResult RepairJpegSource(const QString& strPath, const QString& strOutputFolder)
{
    RepairEngineState& st = EngineState();
    JpegRepairResult result;
    // The lists grow only while a pass runs (this is one, for one file).
    const int running = st.nNormalPassRunning;
    FreeMarkerLists();
    FreeImageSegmentList();
    st.nEmbeddedImageFound = 0;
    st.nReadWorkFile = 0;
    st.strSourcePath = strPath;
    st.strSourceName = QStringLiteral("/") + QFileInfo(strPath).fileName();
    st.strOutputFolder = strOutputFolder;
    {
        JpegInputFile src(QFile::encodeName(strPath).constData());
        if (!src.Get()) {
            result.strResultText = QStringLiteral("cannot be read");
            st.strSourcePath.clear();
            st.strSourceName.clear();
            return result;
        }
        st.pJpegFile = src.Get();
        st.llFileSize = src.Size();
        st.nNormalPassRunning = 1;
        ScanJpegMarkers(0);
        st.pJpegFile = nullptr;
    }
    result = RepairJpegFile();
    for (const JpegRepairOutput& out : result.outputs)
        if (out.bWritten)
            st.lstOutputFiles.append(out.strDisplayName);
    if (result.bMainInvalid && !st.nAbortRequested.load()) {
        const QString name = st.strSourceName;
        if (StripDamagedJpegHeader(strPath)) {
            JpegRepairOutput out;
            out.strPath = st.strCheckedOutputPath;
            out.strDisplayName = name;
            out.bWritten = true;
            result.outputs.append(out);
        }
    }
    st.nNormalPassRunning = running;
    FreeImageSegmentList();
    ClearJpegFileJob();
    return result;
}
