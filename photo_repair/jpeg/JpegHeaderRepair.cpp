#include "photo_repair/jpeg/JpegRepair.h"

#include "photo_repair/jpeg/JpegSegments.h"
#include "photo_repair/quant_tables/QuantMatching.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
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
// scan header, holding tables, a frame and Huffman tables. A run of zero
// bytes between two of them is a lost segment, passed over.
struct HeaderChain {
    int64_t llStart = -1;
    int64_t llSos = -1;
    int64_t llArea = -1;
    std::vector<std::pair<int64_t, int64_t>> gaps; // the zeroed runs, from and to
    unsigned definedTables = 0;                    // quantization tables its DQT segments define, a bit each
    unsigned usedTables = 0;                       // those its frame uses
    // The scan header rebuilt from a sequential frame where its own is
    // zeroed, the data behind it (it goes in place of the last gap).
    std::vector<uint8_t> rebuiltSos;
};

bool LooksLikeScanData(JpegByteReader& in, int64_t from, bool fewBytes = false);

// The scan header of a sequential scan of every component of the frame at
// SOF: each component's Huffman tables those of its quantization table (the
// first for the first, the second for the others, as writers give them).
std::vector<uint8_t> ScanHeaderOfFrame(JpegByteReader& in, int64_t sof)
{
    const int nf = in.Byte(sof + 9);
    std::vector<uint8_t> sos = {0xFF, 0xDA, 0, uint8_t(6 + 2 * nf), uint8_t(nf)};
    for (int c = 0; c < nf; ++c) {
        const int table = std::min(1, in.Byte(sof + 12 + 3 * c) & 0x0F);
        sos.push_back(in.Byte(sof + 10 + 3 * c));
        sos.push_back(uint8_t(table << 4 | table));
    }
    for (const uint8_t b : {0x00, 0x3F, 0x00})
        sos.push_back(b);
    return sos;
}

bool TryChain(JpegByteReader& in, int64_t q, HeaderChain& chain)
{
    bool dqt = false, sof = false, dht = false;
    int64_t sequentialFrame = -1;
    HeaderChain found;
    found.llStart = q;
    found.llArea = 0;
    int64_t pos = q;
    for (int step = 0; step < kMaxChainSegments; ++step) {
        if (pos > q && in.Byte(pos) == 0) {
            int64_t end = pos;
            for (const int64_t limit = std::min(in.Size(), pos + 65537); end < limit && in.Byte(end) == 0;)
                ++end;
            // The scan header zeroed, and nothing else: the frame tells it,
            // when scan data follows.
            if (!IsHeaderMarker(in.Word(end)) && dqt && dht && sequentialFrame >= 0
                && end - pos == 8 + 2 * int64_t(in.Byte(sequentialFrame + 9)) && LooksLikeScanData(in, end, true)) {
                found.gaps.push_back({pos, end});
                found.rebuiltSos = ScanHeaderOfFrame(in, sequentialFrame);
                found.llSos = pos;
                chain = found;
                return true;
            }
            if (!IsHeaderMarker(in.Word(end)))
                return false;
            found.gaps.push_back({pos, end});
            pos = end;
        }
        if (in.Byte(pos) != 0xFF)
            return false;
        const uint16_t w = in.Word(pos);
        if (w == kMarkerSOS) {
            if (!IsSos(in, pos) || !(dqt && sof && dht))
                return false;
            found.llSos = pos;
            chain = found;
            return true;
        }
        if (!IsHeaderMarker(w))
            return false;
        const uint16_t L = in.BE16(pos + 2);
        if (L < 2 || pos + 2 + L >= in.Size())
            return false;
        if (w == kMarkerDQT) {
            dqt = true;
            for (int64_t t = pos + 4; t < pos + 2 + L; t += 1 + ((in.Byte(t) >> 4) ? 128 : 64))
                found.definedTables |= 1u << (in.Byte(t) & 0x0F);
        } else if (w == kMarkerDHT) {
            dht = true;
        } else if (w == kMarkerSOF0 || w == kMarkerSOF1 || w == kMarkerSOF2) {
            sof = true;
            const int nf = in.Byte(pos + 9);
            sequentialFrame = w != kMarkerSOF2 && nf >= 1 && nf <= 4 && L == 8 + 3 * nf ? pos : -1;
            found.llArea = int64_t(in.BE16(pos + 5)) * int64_t(in.BE16(pos + 7));
            for (int c = 0; c < in.Byte(pos + 9) && c < 4; ++c)
                found.usedTables |= 1u << (in.Byte(pos + 12 + 3 * c) & 0x0F);
        }
        pos += 2 + L;
    }
    return false;
}

// A DQT segment of the tables that the frame uses and the chain does not
// define, by the libjpeg quality rule: when every value of the surviving
// 8-bit tables is that of the example tables scaled at one quality (table 0
// the luminance one, the others the chrominance one), the lost tables are the
// example tables of their place at that quality. Empty when no quality, or
// two that disagree, fit.
std::vector<uint8_t> LostTablesByQualityRule(JpegByteReader& in, const HeaderChain& chain)
{
    const unsigned lost = chain.usedTables & ~chain.definedTables;
    std::vector<std::pair<int, QuantValues>> survivors;
    for (int64_t pos = chain.llStart; pos < chain.llSos;) {
        for (const auto& gap : chain.gaps)
            if (pos == gap.first)
                pos = gap.second;
        if (in.Word(pos) == kMarkerDQT) {
            const int64_t end = pos + 2 + in.BE16(pos + 2);
            for (int64_t t = pos + 4; t + 65 <= end && (in.Byte(t) >> 4) == 0; t += 65) {
                QuantValues v{};
                in.Read(t + 1, v.data(), v.size());
                survivors.push_back({in.Byte(t) & 0x0F, v});
            }
        }
        pos += 2 + in.BE16(pos + 2);
    }
    if (lost == 0 || survivors.empty())
        return {};
    int quality = 0;
    for (int q = 1; q <= 100; ++q) {
        bool fits = true;
        for (const auto& s : survivors)
            fits = fits && s.second == (s.first == 0 ? AnnexKLuminance(q) : AnnexKChrominance(q));
        if (!fits)
            continue;
        if (quality != 0)
            for (int id = 0; id < 4; ++id)
                if ((lost >> id) & 1u
                    && (id == 0 ? AnnexKLuminance(q) != AnnexKLuminance(quality)
                                : AnnexKChrominance(q) != AnnexKChrominance(quality)))
                    return {}; // two qualities fit and disagree
        if (quality == 0)
            quality = q;
    }
    if (quality == 0)
        return {};
    std::vector<uint8_t> seg = {0xFF, 0xDB, 0, 0};
    for (int id = 0; id < 4; ++id) {
        if (!((lost >> id) & 1u))
            continue;
        const QuantValues v = id == 0 ? AnnexKLuminance(quality) : AnnexKChrominance(quality);
        seg.push_back(uint8_t(id));
        seg.insert(seg.end(), v.begin(), v.end());
    }
    seg[2] = uint8_t((seg.size() - 2) >> 8);
    seg[3] = uint8_t((seg.size() - 2) & 0xFF);
    return seg;
}

// One segment of the file's head: an APPn or comment segment.
struct HeadSegment {
    int64_t llPos = 0;
    int64_t llSize = 0; // marker included
    uint16_t marker = 0;
    bool bCut = false; // its length runs past the end of the file: it is taken to the end
};

bool IsAppOrComment(uint16_t w)
{
    const int m = w >> 8;
    return (w & 0xFF) == 0xFF && ((m >= 0xE0 && m <= 0xEF) || m == 0xFE);
}

// The APPn and comment segments from POS on, each one's length leading to
// the next marker (over a lost segment's zeros, perhaps). STEPS, when given,
// bounds the segments walked; the end of an EXIF segment whose length runs
// past it is looked for in at most EXIFENDS of them.
std::vector<HeadSegment> HeadSegmentsFrom(JpegByteReader& in, int64_t pos, int* steps = nullptr, int exifEnds = 4)
{
    std::vector<HeadSegment> list;
    while (int(list.size()) < kMaxChainSegments && pos + 4 <= in.Size()) {
        if (steps && (*steps)-- <= 0)
            break;
        const uint16_t w = in.Word(pos);
        if (!IsAppOrComment(w))
            break;
        // A length that leads to no marker (over a lost segment's zeros,
        // perhaps) is no segment's.
        int64_t size = 2 + int64_t(in.BE16(pos + 2));
        if (size < 4)
            break;
        int64_t next = pos + size;
        for (const int64_t limit = std::min(in.Size(), next + 65537); next < limit && in.Byte(next) == 0;)
            ++next;
        // An EXIF, XMP or ICC segment whose length is damaged ends behind its
        // data.
        const int64_t exifEnd = w == kMarkerAPP0 ? JfifSegmentEnd(in, pos)
                                : ((w == kMarkerAPP1 || w == kMarkerAPP2) && exifEnds-- > 0)
                                        || ((w == kMarkerAPP13 || w == kMarkerCOM) && next + 4 <= in.Size()
                                            && !IsHeaderMarker(in.Word(next)))
                                    ? DamagedLengthSegmentEnd(in, pos)
                                    : -1;
        if (exifEnd > 0) {
            size = exifEnd - pos;
        } else if (pos + size + 2 > in.Size()) {
            // A segment whose length runs past the end of the file (the file
            // is cut inside it, or its length is damaged) is taken to the end.
            list.push_back({pos, in.Size() - pos, w, true});
            break;
        } else if (!IsHeaderMarker(in.Word(next)) && (next == pos + size || !LooksLikeScanData(in, next))) {
            break;
        }
        list.push_back({pos, size, w});
        // The last one, where the zeros of the lost tables, frame and scan
        // header lead to the scan data.
        if (exifEnd <= 0 && !IsHeaderMarker(in.Word(next)))
            break;
        pos += size;
    }
    return list;
}

// The APPn and comment segments that open the file behind its start marker
// (whether that is there, lost, written twice or zeroed with the segments
// in front of them). Pictures inside them (thumbnails, previews) are not
// the photo.
std::vector<HeadSegment> HeadSegments(JpegByteReader& in)
{
    const int64_t pos = in.Word(2) == kMarkerSOI ? 4 : 2;
    if (!IsAppOrComment(in.Word(pos))) {
        // A lost start: the first segment behind the zeros it left.
        int64_t first = 0;
        while (first < std::min<int64_t>(in.Size(), 65537) && in.Byte(first) == 0)
            ++first;
        if (IsAppOrComment(in.Word(first)))
            return HeadSegmentsFrom(in, first);
    }
    return HeadSegmentsFrom(in, pos);
}

// Where the segments in front of the photo's header lead to it, length by
// length.
int64_t HeadEnd(JpegByteReader& in, const std::vector<HeadSegment>& head, int64_t header)
{
    if (head.empty() || head.back().bCut)
        return -1;
    int64_t end = head.back().llPos + head.back().llSize;
    while (end < header && header - end <= 65537 && in.Byte(end) == 0)
        ++end;
    return end;
}

// The APPn and comment segments that survive in front of the photo's
// header at HEADER: those that open the file, when they lead to it. Else
// those of them in front of a segment whose length leads nowhere (damaged),
// and the run of segments behind them (or behind the bytes lost with the
// file's start) that leads to the header, the longest one.
std::vector<HeadSegment> SegmentsBeforeHeader(JpegByteReader& in, const std::vector<HeadSegment>& head, int64_t header)
{
    if (HeadEnd(in, head, header) == header)
        return head;
    std::vector<HeadSegment> kept;
    int64_t from = 0;
    if (!head.empty() && !head.back().bCut) {
        const int64_t broken = head.back().llPos + head.back().llSize;
        if (broken < header && IsAppOrComment(in.Word(broken))) {
            kept = head;
            from = broken + 1;
        }
    }
    // Segments walked in all: a head full of markers ends the search there.
    // Their lengths hold here (no EXIF end is looked for).
    int steps = 4096;
    for (int64_t q = from; q + 4 <= header && steps > 0; ++q) {
        if (in.Byte(q) != 0xFF || !IsAppOrComment(in.Word(q)))
            continue;
        const std::vector<HeadSegment> run = HeadSegmentsFrom(in, q, &steps, 0);
        if (HeadEnd(in, run, header) == header) {
            kept.insert(kept.end(), run.begin(), run.end());
            break;
        }
    }
    return kept;
}

// One piece of a cut: a byte range of the source, or bytes of its own.
struct CutPiece {
    int64_t llFrom = 0;
    int64_t llTo = 0;
    std::vector<uint8_t> bytes;
};

// Writes a start marker and the pieces.
bool WriteCut(JpegByteReader& in, const std::vector<CutPiece>& pieces, const QString& path)
{
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    static const uint8_t soi[2] = {0xFF, 0xD8};
    bool ok = std::fwrite(soi, 1, 2, out) == 2;
    std::vector<uint8_t> buf;
    for (const CutPiece& piece : pieces) {
        if (!piece.bytes.empty())
            ok = ok && std::fwrite(piece.bytes.data(), 1, piece.bytes.size(), out) == piece.bytes.size();
        for (int64_t at = piece.llFrom; at < piece.llTo && ok;) {
            const int64_t take = std::min<int64_t>(piece.llTo - at, 64 * 1024);
            buf.resize(size_t(take));
            in.Read(at, buf.data(), buf.size());
            ok = std::fwrite(buf.data(), 1, buf.size(), out) == buf.size();
            at += take;
        }
    }
    return std::fclose(out) == 0 && ok;
}

// The bytes in front of TO (the first of the photo's segments that the
// repair keeps, else its header) are what is left of its first segments
// where its start is lost, or its first segments that the repair leaves out
// (their lengths lead nowhere): where they hold a TIFF header or the
// directory entries that only EXIF data has (those that point to its EXIF
// and GPS directories and to its thumbnail), they held its EXIF data.
// PICTURES, when given, then gets the whole pictures that start there
// smaller than AREA pixels (its thumbnail), byte for byte.
bool ExifLostInFront(JpegByteReader& in, int64_t to, int64_t area, std::vector<QByteArray>* pictures)
{
    // (An EXIF segment behind a JFIF one ends within 2 + 18 + 0xFFFF bytes.)
    to = std::min<int64_t>(std::min<int64_t>(to, in.Size()), 2 + 18 + 0xFFFF);
    if (to < 8)
        return false;
    std::vector<uint8_t> head(size_t(to) + 8);
    in.Read(0, head.data(), head.size());
    // Entries of one LONG value, in either byte order: the EXIF directory
    // (8769), the GPS directory (8825), the thumbnail's offset and size (0201, 0202).
    static const uint16_t tags[] = {0x8769, 0x8825, 0x0201, 0x0202};
    auto entry = [](const uint8_t* b, uint16_t tag) {
        static const uint8_t le[6] = {0x04, 0x00, 0x01, 0x00, 0x00, 0x00}, be[6] = {0x00, 0x04, 0x00, 0x00, 0x00, 0x01};
        return (b[0] == (tag & 0xFF) && b[1] == (tag >> 8) && std::memcmp(b + 2, le, 6) == 0)
               || (b[0] == (tag >> 8) && b[1] == (tag & 0xFF) && std::memcmp(b + 2, be, 6) == 0);
    };
    bool held = false;
    std::vector<int64_t> starts; // of pictures
    for (size_t q = 0; q < size_t(to); ++q) {
        const uint8_t* b = head.data() + q;
        if (std::memcmp(b, "II*\0", 4) == 0 || std::memcmp(b, "MM\0*", 4) == 0)
            held = true;
        for (const uint16_t tag : tags)
            held = held || entry(b, tag);
        if (b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
            starts.push_back(int64_t(q));
    }
    if (!held || !pictures)
        return held;
    for (const int64_t start : starts) {
        // The picture, to its end marker (its data holds no other).
        const int64_t most = std::min<int64_t>(in.Size(), start + (int64_t(16) << 20));
        int64_t end = start + 2;
        while ((end = in.Find(end, most, 0xFF)) + 1 < most && in.Byte(end + 1) != 0xD9)
            ++end;
        QTemporaryDir work;
        if (end + 1 >= most || !work.isValid())
            continue;
        QByteArray bytes(int(end + 2 - start), '\0');
        in.Read(start, reinterpret_cast<uint8_t*>(bytes.data()), size_t(bytes.size()));
        const QString path = work.path() + QStringLiteral("/picture.jpg");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            continue;
        file.close();
        int width = 0, height = 0;
        if (JpegOutputIsWhole(path, nullptr, &width, &height) && int64_t(width) * height < area)
            pictures->push_back(bytes);
    }
    return held;
}

// True when one of KEPT is an EXIF segment the repair keeps.
bool KeepsExif(JpegByteReader& in, const std::vector<HeadSegment>& kept)
{
    for (const HeadSegment& seg : kept) {
        const char* what = seg.marker == kMarkerAPP1 ? NamedApp1(in, seg.llPos) : nullptr;
        if (what && std::strcmp(what, "its EXIF data") == 0 && !KeptApp1Bytes(in, seg.llPos, seg.llSize).empty())
            return true;
    }
    return false;
}

// The photo's EXIF, XMP and IPTC data, its ICC profile, its comment, its
// colour transform and its other APPn segments among KEPT (segments in front
// of its header), in their order, when they are whole (as in the rebuild); a
// damaged one is left out (LOST, when given, names it as the status does:
// "its EXIF data", "its XMP data", "its ICC profile", "its Photoshop data",
// "its comment"); a cut XMP packet, and a comment whose text ends in front
// of where its length says, are kept as far as they are there, and named.
std::vector<CutPiece> KeptHeadPieces(JpegByteReader& in, const std::vector<HeadSegment>& kept,
                                     QStringList* lost = nullptr)
{
    auto named = [lost](const char* what) {
        if (lost && what && !lost->contains(QLatin1String(what)))
            *lost << QString::fromLatin1(what);
    };
    std::vector<CutPiece> pieces;
    int iccCount = 0;
    std::vector<std::pair<int64_t, int64_t>> iccChunks;
    for (const HeadSegment& seg : kept) {
        int count = 0;
        if (seg.marker == kMarkerAPP2 && IsWholeIccChunk(in, seg.llPos, seg.llSize, nullptr, &count)) {
            iccChunks.emplace_back(seg.llPos, seg.llSize);
            iccCount = iccCount == 0 || iccCount == count ? count : -1;
        }
    }
    IccCountFix iccFix;
    const bool iccProfile =
        iccCount > 0 && int(iccChunks.size()) == iccCount && IccProfileReadable(in, iccChunks, &iccFix);
    // A JFIF segment whose length is damaged, or whose own length its fields
    // and thumbnail fill (the zeros of lost segments may follow it).
    auto wholeJfif = [&in](const HeadSegment& seg) {
        if (JfifSegmentEnd(in, seg.llPos) == seg.llPos + seg.llSize)
            return true;
        uint8_t head[14] = {};
        in.Read(seg.llPos + 4, head, sizeof head);
        return !seg.bCut && std::memcmp(head, "JFIF\0", 5) == 0 && in.BE16(seg.llPos + 2) + 2 == seg.llSize
               && 2 + 16 + 3 * int64_t(head[12]) * head[13] == seg.llSize;
    };
    for (const HeadSegment& seg : kept) {
        if (seg.marker == kMarkerAPP1 && !IsWholeOtherAppSegment(in, seg.llPos, seg.llSize)) {
            pieces.push_back({0, 0, KeptApp1Bytes(in, seg.llPos, seg.llSize)});
            if (pieces.back().bytes.empty() || IsDamagedXmpPacket(pieces.back().bytes)
                || IsDamagedExifData(pieces.back().bytes))
                named(NamedApp1(in, seg.llPos));
        } else if (seg.marker == kMarkerAPP2 && iccProfile && IsWholeIccChunk(in, seg.llPos, seg.llSize)) {
            pieces.push_back({0, 0, SegmentWithItsLength(in, seg.llPos, seg.llSize)});
            ApplyIccCountFix(pieces.back().bytes, seg.llPos, iccFix);
            if (iccFix.bCurveDamaged)
                named("its ICC profile");
        } else if (seg.marker == kMarkerAPP13 && IsPhotoshopSegment(in, seg.llPos)) {
            bool whole = false;
            pieces.push_back({0, 0, KeptPhotoshopBytes(in, seg.llPos, seg.bCut ? 0 : seg.llSize, &whole)});
            if (!whole)
                named("its Photoshop data");
        } else if ((seg.marker == kMarkerAPP0 && wholeJfif(seg))
                   || (seg.marker == kMarkerCOM && IsWholeComment(in, seg.llPos, seg.llSize))) {
            pieces.push_back({0, 0, SegmentWithItsLength(in, seg.llPos, seg.llSize)});
            // (A comment's text ends in front of where its length says: cut, perhaps.)
            if (seg.marker == kMarkerCOM && in.BE16(seg.llPos + 2) + 2 > seg.llSize)
                named("its comment");
        } else if (seg.marker == kMarkerAPP2 && !iccProfile && IsIccChunk(in, seg.llPos)) {
            named("its ICC profile");
        } else if (seg.marker == kMarkerAPP14 || IsWholeOtherAppSegment(in, seg.llPos, seg.llSize)) {
            pieces.push_back({seg.llPos, seg.llPos + seg.llSize, {}});
        } else if (seg.marker == kMarkerCOM && LooksLikeComment(in, seg.llPos)) {
            named("its comment");
        }
    }
    return pieces;
}

// The APPn and comment segments of a photo whose tables or frame are
// damaged: those that open the file, and those among its tables, in front of
// its scan header (some cameras write their XMP data behind the frame),
// following the lengths over the zeros of lost segments.
std::vector<HeadSegment> OwnAppSegments(JpegByteReader& in)
{
    std::vector<HeadSegment> own = HeadSegments(in);
    if (!own.empty() && own.back().bCut)
        own.pop_back();
    if (own.empty())
        return own;
    int64_t pos = own.back().llPos + own.back().llSize;
    for (int step = 0; step < kMaxChainSegments && pos + 4 <= in.Size(); ++step) {
        for (const int64_t limit = std::min(in.Size(), pos + 65537); pos < limit && in.Byte(pos) == 0;)
            ++pos;
        const uint16_t w = in.Word(pos);
        const int64_t size = 2 + int64_t(in.BE16(pos + 2));
        if (!IsHeaderMarker(w) || w == kMarkerSOS || size < 4 || pos + size + 2 > in.Size())
            break;
        int64_t next = pos + size;
        for (const int64_t limit = std::min(in.Size(), next + 65537); next < limit && in.Byte(next) == 0;)
            ++next;
        // The last one may be followed by the zeros of a lost scan header and
        // the scan data.
        const bool last = !IsHeaderMarker(in.Word(next));
        if (last && (next == pos + size || !LooksLikeScanData(in, next)))
            break;
        if (IsAppOrComment(w))
            own.push_back({pos, size, w});
        pos += size;
        if (last)
            break;
    }
    return own;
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
// one byte is not). With fewBytes, data too short to tell so (a thumbnail-
// sized picture's) that ends at the end marker counts as well.
bool LooksLikeScanData(JpegByteReader& in, int64_t from, bool fewBytes)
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
        return fewBytes && n > 0 && end < in.Size();
    double bits = 0;
    for (const int64_t c : counts)
        if (c > 0)
            bits -= double(c) / n * std::log2(double(c) / n);
    return bits >= 6.0;
}

// True when the header run at q, inside the head segment SEG, belongs to a
// picture embedded there. In a segment whose length held, every run does;
// in one taken to the end of the file, a run behind the start of a picture
// whose end has not come yet (a photo's own header can follow the end of its
// thumbnail when only the length is damaged).
bool InEmbeddedPicture(JpegByteReader& in, const HeadSegment& seg, int64_t q)
{
    if (!seg.bCut)
        return true;
    for (int64_t p = q - 2; p >= seg.llPos; --p) {
        if (in.Byte(p) != 0xFF)
            continue;
        if (in.Word(p) == kMarkerEOI)
            return false;
        if (in.Word(p) == kMarkerSOI && in.Byte(p + 2) == 0xFF)
            return true;
    }
    return false;
}

// A frame header at q: a start-of-frame marker of any coding whose length
// fits its components.
bool IsFrameHeader(JpegByteReader& in, int64_t q, bool* arithmetic = nullptr)
{
    if (in.Byte(q) != 0xFF)
        return false;
    const int m = in.Byte(q + 1);
    if (m < 0xC0 || m > 0xCF || m == 0xC4 || m == 0xC8 || m == 0xCC)
        return false;
    const int nc = in.Byte(q + 9), precision = in.Byte(q + 4);
    if (nc < 1 || nc > 4 || in.BE16(q + 2) != 8 + 3 * nc || (precision != 8 && precision != 12 && precision != 16)
        || in.BE16(q + 5) == 0 || in.BE16(q + 7) == 0)
        return false;
    if (arithmetic)
        *arithmetic = m >= 0xC9;
    return true;
}

int64_t FrameArea(JpegByteReader& in, int64_t q)
{
    return int64_t(in.BE16(q + 5)) * in.BE16(q + 7);
}

// What the frame headers of the file tell of its photo, outside the APPn
// segments that open it (whose pictures are thumbnails and previews).
struct PhotoFrames {
    bool bArithmetic = false;  // the photo is coded arithmetically: no Huffman frame as large comes before it
    int64_t llOtherPhoto = -1; // where another photo starts, behind the end of the file's own: -1 when none
    bool bOwnScan = false;     // a scan header outside the thumbnails and previews is left
};

PhotoFrames FramesOfPhoto(JpegByteReader& in, const std::vector<HeadSegment>& head)
{
    PhotoFrames frames;
    const int64_t headFrom = head.empty() ? 0 : head.front().llPos;
    const int64_t headTo = head.empty() ? 0 : head.back().llPos + head.back().llSize;
    int64_t first = -1, largestHuffman = 0;
    for (int64_t q = 0; q + 10 <= in.Size(); ++q) {
        if ((q & 0xFFFFF) == 0 && EngineState().nAbortRequested.load())
            break;
        if (in.Byte(q) != 0xFF)
            continue;
        // (Also where the photo's own frame header is lost: a picture that
        // starts at an end marker outside the segments that open the file
        // is not the photo's, whose data lies in front of it.)
        if ((first >= 0 || q >= headTo) && frames.llOtherPhoto < 0 && in.Word(q) == kMarkerEOI
            && in.Word(q + 2) == kMarkerSOI) {
            frames.llOtherPhoto = q + 2;
            break;
        }
        bool arithmetic = false;
        const bool embedded =
            q >= headFrom && q < headTo && (q < head.back().llPos || InEmbeddedPicture(in, head.back(), q));
        if (!embedded && IsSos(in, q))
            frames.bOwnScan = true;
        if (embedded || !IsFrameHeader(in, q, &arithmetic))
            continue;
        if (first < 0)
            first = q;
        if (arithmetic && FrameArea(in, q) > largestHuffman)
            frames.bArithmetic = true;
        else if (!arithmetic)
            largestHuffman = std::max(largestHuffman, FrameArea(in, q));
    }
    return frames;
}

// Why a photo of which only its thumbnail's header is left is not
// repaired: with no scan of its own left (the file cut short in or behind
// its EXIF block), its picture is lost; else its header is (also where its
// scan header went with its tables, and its data follows the segments that
// open the file behind their zeros).
QString ThumbnailOnlyReason(JpegByteReader& in, const std::vector<HeadSegment>& head, const PhotoFrames& frames)
{
    int64_t data = head.empty() || head.back().bCut ? in.Size() : head.back().llPos + head.back().llSize;
    const int64_t end = data;
    while (data < in.Size() && in.Byte(data) == 0)
        ++data;
    const bool ownData = data > end && data < in.Size() && LooksLikeScanData(in, data);
    return frames.bOwnScan || ownData ? QStringLiteral("the photo's own tables or frame header are lost (only its "
                                                       "thumbnail's are left)")
                                      : QStringLiteral("the photo's picture is lost: nothing of it is left but its "
                                                       "thumbnail");
}

} // namespace

namespace {

bool WriteRun(JpegByteReader& in, const std::vector<uint8_t>& head, int64_t from, int64_t to, const QString& path);

// A whole photo behind the file's own from AT, without an index that says
// it is the photo's: saved on its own as it is stored ("_[MP2]"), what the
// status says of it (empty when it is not whole, and nothing is saved).
QString SaveOtherPhoto(JpegByteReader& in, int64_t at)
{
    RepairEngineState& st = EngineState();
    const QString base = QFileInfo(st.strSourceName).completeBaseName();
    const QString name = base + QStringLiteral("_[MP2].") + QFileInfo(st.strSourceName).suffix();
    const QString path = st.strOutputFolder + QStringLiteral("/") + name;
    if (WriteRun(in, {}, at, in.Size(), path) && JpegOutputIsWhole(path)) {
        st.lstOutputFiles.append(name);
        return QStringLiteral("a picture behind the photo is saved on its own (no multi-picture index is left to "
                              "say whose it is)");
    }
    QFile::remove(path);
    return QString();
}

// The area of the frame of the picture whose start marker is at AT, its
// header walked length by length; 0 where it leads to none.
int64_t OwnFrameArea(JpegByteReader& in, int64_t at)
{
    for (int64_t p = at + 2, step = 0; p + 10 <= in.Size() && step < kMaxSegmentNodes; ++step) {
        const int m = in.Byte(p + 1);
        if (in.Byte(p) != 0xFF || m == 0xDA || m == 0xD9)
            return 0;
        if (m == 0xFF) {
            ++p;
            continue;
        }
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
            return FrameArea(in, p);
        p += 2 + in.BE16(p + 2);
    }
    return 0;
}

} // namespace

namespace {

// True when the data of the scan whose header is at SOS ends at an end
// marker with neither a start marker nor the end of the file behind it, and
// a scan header of the file lies further on: a picture inside an APPn
// segment of the photo (its thumbnail in its EXIF block, where the start of
// that block is lost), not the photo.
bool EndsInsideSegment(JpegByteReader& in, int64_t sos)
{
    const int64_t size = in.Size();
    int64_t end = -1;
    for (int64_t p = in.Find(sos + 2 + in.BE16(sos + 2), size, 0xFF); p + 1 < size && end < 0;
         p = in.Find(p + 1, size, 0xFF))
        if (in.Byte(p + 1) == 0xD9)
            end = p;
    if (end < 0 || end + 4 > size || in.Word(end + 2) == kMarkerSOI)
        return false;
    for (int64_t p = in.Find(end + 2, size, 0xFF); p + 1 < size; p = in.Find(p + 1, size, 0xFF))
        if (IsSos(in, p))
            return true;
    return false;
}

} // namespace

bool StripDamagedJpegHeader(const QString& strPath, QString* reason, QString* leftOut,
                            std::vector<QByteArray>* lostStartPictures)
{
    std::vector<QByteArray> lostStart;
    RepairEngineState& st = EngineState();
    st.strSourceName = QStringLiteral("/") + QFileInfo(strPath).fileName();
    JpegInputFile src(QFile::encodeName(strPath).constData());
    if (!src.Get())
        return false;
    JpegByteReader in(src.Get(), src.Size());

    // The cut point is the first segment of the main image's header: of the
    // runs of intact segments that lead to a scan header, the one of the
    // largest frame (a thumbnail's is smaller), from its earliest segment, so
    // that all of the main image's tables are kept. A run inside one of the
    // APP segments that open the file is an embedded picture's, whatever its
    // size (the photo's own header may be cut away).
    const std::vector<HeadSegment> head = HeadSegments(in);
    // Arithmetic coding is not repaired (no table of it is rebuilt, no scan
    // of it checked); the picture of such a photo is not another's either.
    const PhotoFrames frames = FramesOfPhoto(in, head);
    if (frames.bArithmetic) {
        if (reason)
            *reason = QStringLiteral("the photo is arithmetic-coded, and arithmetic coding is not repaired");
        return false;
    }
    HeaderChain best;
    bool embeddedOnly = false; // a run inside them was passed over
    bool otherPhoto = false;   // a run of another photo, behind the file's own, was passed over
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
        if ((!head.empty() && q >= head.front().llPos && q < head.back().llPos + head.back().llSize
             && (q < head.back().llPos || InEmbeddedPicture(in, head.back(), q)))
            || EndsInsideSegment(in, chain.llSos)) {
            embeddedOnly = true;
            q = chain.llSos;
            continue;
        }
        // A whole photo behind the end of the file's own is another photo,
        // not this one's repair.
        if (frames.llOtherPhoto >= 0 && q >= frames.llOtherPhoto) {
            otherPhoto = true;
            break;
        }
        if (chain.llArea > best.llArea)
            best = chain;
        q = chain.llSos; // the segments of this run start no better run
    }
    // A picture behind the photo's end that its multi-picture index declares
    // is the photo's own (an HDR gain map, a stereo pair's other half).
    MultiPictureIndex declared;
    for (const HeadSegment& seg : head)
        if (otherPhoto && seg.marker == kMarkerAPP2 && ReadMultiPictureIndex(in, seg.llPos, seg.llSize, &declared))
            otherPhoto = false;
    if (best.llStart < 0) {
        if (reason)
            *reason = embeddedOnly ? ThumbnailOnlyReason(in, head, frames)
                      : otherPhoto ? QStringLiteral("the photo's header is lost; the picture behind it is another "
                                                    "photo's")
                                   : QStringLiteral("the photo's header is lost: no tables, frame header and scan "
                                                    "header that lead to its data are left");
        return false;
    }
    // A run of a frame smaller than the file's largest is an embedded
    // picture's (the thumbnail's): the photo's own header is lost then.
    int largestWidth = 0, largestHeight = 0;
    // (A larger photo glued behind the file's own is not its photo.)
    if (LargestJpegFrame(strPath, &largestWidth, &largestHeight, frames.llOtherPhoto >= 0 ? frames.llOtherPhoto : 0,
                         frames.llOtherPhoto >= 0 ? in.Size() : 0)
        && best.llArea < int64_t(largestWidth) * largestHeight) {
        if (reason)
            *reason = ThumbnailOnlyReason(in, head, frames);
        return false;
    }
    // The photo's EXIF, XMP and IPTC data, its comment and its colour
    // transform come along, in their order, from the segments in front of its
    // header that lead to it (over a lost segment's zeros, perhaps), when they
    // are whole (as in the rebuild); a damaged one is left out.
    // What is left out is named, the EXIF data lost with the photo's start
    // (or left out in front of the segments kept) among it; a whole
    // thumbnail of that EXIF data is kept.
    const std::vector<HeadSegment> kept = SegmentsBeforeHeader(in, head, best.llStart);
    QStringList lostSegments;
    std::vector<CutPiece> pieces = KeptHeadPieces(in, kept, &lostSegments);
    if (!KeepsExif(in, kept)
        && ExifLostInFront(in, kept.empty() ? best.llStart : kept.front().llPos, best.llArea, &lostStart)
        && !lostSegments.contains(QLatin1String("its EXIF data")))
        lostSegments.prepend(QStringLiteral("its EXIF data"));
    // A lost quantization table by the quality rule, in front of the header;
    // the zeroed runs of lost segments are left out.
    const std::vector<uint8_t> rebuilt = LostTablesByQualityRule(in, best);
    if (!rebuilt.empty())
        pieces.push_back({0, 0, rebuilt});
    int64_t from = best.llStart;
    for (const auto& gap : best.gaps) {
        pieces.push_back({from, gap.first, {}});
        from = gap.second;
    }
    if (!best.rebuiltSos.empty())
        pieces.push_back({0, 0, best.rebuiltSos});
    // The data ends where another photo glued behind it starts.
    pieces.push_back({from, frames.llOtherPhoto > from ? frames.llOtherPhoto : in.Size(), {}});
    // A segment lost from between the others may have been a Huffman table
    // as well: the scan then has to decode with the tables that are left.
    st.strCheckedOutputPath = st.strOutputFolder + st.strSourceName;
    QString why;
    bool written = WriteCut(in, pieces, st.strCheckedOutputPath);
    if (written) {
        RestoreRestartInterval(st.strCheckedOutputPath);
        DropUndecodableScans(st.strCheckedOutputPath);
        RestoreWipedRestartMarkers(st.strCheckedOutputPath);
        RestoreColourTransform(st.strCheckedOutputPath, in);
    }
    if (!written || !JpegOutputIsWhole(st.strCheckedOutputPath, &why)
        || ((!best.gaps.empty() || !rebuilt.empty()) && !JpegScanDecodes(st.strCheckedOutputPath, &why))) {
        if (reason && !why.isEmpty())
            *reason = why;
        QFile::remove(st.strCheckedOutputPath);
        return false;
    }
    QStringList said;
    for (const QString& what : lostSegments)
        said << what + QStringLiteral(" is damaged or lost");
    if (leftOut)
        *leftOut = said.join(QStringLiteral("; "));
    // The further pictures of the photo's multi-picture index, behind it.
    MultiPictureIndex index;
    bool indexed = false;
    for (const HeadSegment& seg : kept) {
        QTemporaryDir work;
        if (seg.marker != kMarkerAPP2 || !ReadMultiPictureIndex(in, seg.llPos, seg.llSize, &index) || !work.isValid())
            continue;
        indexed = true;
        const QString left =
            KeepFurtherPictures(st.strCheckedOutputPath, in, index, work.path() + QStringLiteral("/picture.jpg"));
        if (leftOut && !left.isEmpty())
            *leftOut = leftOut->isEmpty() ? left : *leftOut + QStringLiteral("; ") + left;
        break;
    }
    st.lstOutputFiles.append(st.strSourceName);
    // Else a whole photo glued behind it is saved on its own (a smaller
    // picture, one of a run of thumbnails, is saved with the thumbnails).
    if (!indexed && frames.llOtherPhoto >= 0 && OwnFrameArea(in, frames.llOtherPhoto) >= best.llArea) {
        const QString left = SaveOtherPhoto(in, frames.llOtherPhoto);
        if (leftOut && !left.isEmpty())
            *leftOut = leftOut->isEmpty() ? left : *leftOut + QStringLiteral("; ") + left;
    }
    if (lostStartPictures)
        *lostStartPictures = std::move(lostStart);
    return true;
}

int64_t GluedPhotoStart(JpegByteReader& in)
{
    return FramesOfPhoto(in, HeadSegments(in)).llOtherPhoto;
}

bool HoldsJpegScanData(const QString& strPath)
{
    JpegInputFile file(QFile::encodeName(strPath).constData());
    if (!file.Get())
        return false;
    JpegByteReader in(file.Get(), file.Size());
    // Behind the wiped bytes (zeros), when there are any.
    int64_t from = 0;
    while (from < in.Size() && in.Byte(from) == 0x00)
        ++from;
    return from < in.Size() && LooksLikeScanData(in, from);
}

namespace {

// The multi-picture index of a file whose header is damaged: the first APP2
// "MPF" segment in front of TO (where a further picture starts) that reads
// as one.
bool FindIndexInDamagedHeader(JpegByteReader& in, int64_t to, MultiPictureIndex* index)
{
    for (int64_t q = in.Find(0, to, 0xFF); q + 8 <= to; q = in.Find(q + 1, to, 0xFF)) {
        if (EngineState().nAbortRequested.load())
            return false;
        if (in.Word(q) == kMarkerAPP2 && ReadMultiPictureIndex(in, q, int64_t(in.BE16(q + 2)) + 2, index))
            return true;
    }
    return false;
}

// Writes the bytes of IN from FROM to TO to PATH, the header bytes HEAD in
// front of them and, for a photo (HEAD not empty), an end marker behind them
// when they end without one.
bool WriteRun(JpegByteReader& in, const std::vector<uint8_t>& head, int64_t from, int64_t to, const QString& path)
{
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    bool ok = head.empty() || std::fwrite(head.data(), 1, head.size(), out) == head.size();
    std::vector<uint8_t> buf;
    for (int64_t at = from; at < to && ok;) {
        const int64_t take = std::min<int64_t>(to - at, 64 * 1024);
        buf.resize(size_t(take));
        in.Read(at, buf.data(), buf.size());
        ok = std::fwrite(buf.data(), 1, buf.size(), out) == buf.size();
        at += take;
    }
    if (ok && !head.empty() && in.Word(to - 2) != kMarkerEOI) {
        static const uint8_t eoi[2] = {0xFF, 0xD9};
        ok = std::fwrite(eoi, 1, 2, out) == 2;
    }
    return std::fclose(out) == 0 && ok;
}

// True when the picture that starts at AT (its start marker) ends in front
// of LAST: its segments, by their lengths, lead to a scan whose data ends at
// a marker in front of LAST.
bool PictureEndsBefore(JpegByteReader& in, int64_t at, int64_t last)
{
    int64_t pos = at + 2;
    for (int step = 0;; ++step) {
        while (in.Word(pos) == 0xFFFF)
            ++pos;
        const uint16_t L = in.BE16(pos + 2);
        if (step == kMaxChainSegments || in.Byte(pos) != 0xFF || L < 2 || pos + 2 + L > last)
            return false;
        const bool scan = in.Word(pos) == kMarkerSOS;
        pos += 2 + L;
        if (scan)
            break;
    }
    for (int64_t p = in.Find(pos, last, 0xFF); p + 1 < last; p = in.Find(p + 1, last, 0xFF)) {
        const int m = in.Byte(p + 1);
        if (m != 0x00 && (m < 0xD0 || m > 0xD7))
            return true;
    }
    return false;
}

} // namespace

namespace {

// The header segments of a damaged photo from its start to its scan header,
// each one's length leading to the next marker (over the zeros of lost
// segments): marker first, and its bytes. END, when given, is where the
// last of them ends (behind the start marker when there is none).
std::vector<std::pair<uint16_t, std::vector<uint8_t>>> OwnHeaderSegments(JpegByteReader& in, int64_t* end = nullptr)
{
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> list;
    int64_t pos = in.Word(0) == kMarkerSOI ? 2 : 0;
    if (end)
        *end = pos;
    for (int step = 0; step < kMaxChainSegments && pos + 4 <= in.Size(); ++step) {
        for (const int64_t limit = std::min(in.Size(), pos + 65537); pos < limit && in.Byte(pos) == 0;)
            ++pos;
        while (pos + 4 <= in.Size() && in.Word(pos) == 0xFFFF)
            ++pos;
        const uint16_t w = in.Word(pos);
        const int64_t size = 2 + int64_t(in.BE16(pos + 2));
        if (!IsHeaderMarker(w) || w == kMarkerSOS || size < 4 || pos + size + 2 > in.Size())
            break;
        int64_t next = pos + size;
        for (const int64_t limit = std::min(in.Size(), next + 65537); next < limit && in.Byte(next) == 0;)
            ++next;
        const bool last = !IsHeaderMarker(in.Word(next)); // as in OwnAppSegments
        if (last && (next == pos + size || !LooksLikeScanData(in, next)))
            break;
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        in.Read(pos, bytes.data(), bytes.size());
        list.emplace_back(w, std::move(bytes));
        pos += size;
        if (end)
            *end = pos;
        if (last)
            break;
    }
    return list;
}

// The photo's own table, frame and restart segments in front of its scan
// header, where its start is wiped into its APPn segments (the walk from the
// start passes none of them): the run of them (and of APPn segments among
// them), the longest, whose lengths lead over the zeros of lost ones to its
// last scan header in front of END,
// whose data runs to END without an end marker (a thumbnail's, left in the
// rest of the EXIF block, ends at its own). Empty when there is none, or
// when the run's frame is smaller than AREA, the sample's (a preview's: one
// of two glued inside a header segment ends in front of the other). APPS
// gets the APPn and comment segments among the run (the XMP data some
// cameras write behind the frame), the photo's own.
std::vector<std::pair<uint16_t, std::vector<uint8_t>>> OwnTablesBehindWipedStart(JpegByteReader& in, int64_t end,
                                                                                 int64_t area,
                                                                                 std::vector<HeadSegment>& apps)
{
    apps.clear();
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> run;
    int64_t sos = end - 2;
    while (sos >= 0 && !IsSos(in, sos))
        --sos;
    if (sos < 0)
        return run;
    const int64_t data = sos + 2 + in.BE16(sos + 2);
    for (int64_t p = in.Find(data, end, 0xFF); p + 1 < end; p = in.Find(p + 1, end, 0xFF))
        if (in.Byte(p + 1) == 0xD9 && p + 2 < end)
            return run;
    auto isTable = [](uint16_t w) {
        return w == kMarkerDQT || w == kMarkerDHT || w == kMarkerSOF0 || w == kMarkerSOF1 || w == kMarkerDRI;
    };
    int tried = 0;
    for (int64_t p = in.Find(std::max<int64_t>(0, sos - 4 * 65536), sos, 0xFF); p + 4 <= sos && tried < kMaxChainsTried;
         p = in.Find(p + 1, sos, 0xFF)) {
        if (!isTable(in.Word(p)))
            continue;
        ++tried;
        run.clear();
        apps.clear();
        int64_t pos = p;
        for (int step = 0; step < kMaxChainSegments && pos < sos; ++step) {
            for (const int64_t limit = std::min(sos, pos + 65537); pos < limit && in.Byte(pos) == 0;)
                ++pos;
            const int64_t size = 2 + int64_t(in.BE16(pos + 2));
            const uint16_t w = in.Word(pos);
            if (pos >= sos || (!isTable(w) && !IsAppOrComment(w)) || size < 4 || pos + size > sos)
                break;
            // (Some cameras write APPn segments among their tables.)
            if (isTable(w)) {
                std::vector<uint8_t> bytes(static_cast<size_t>(size));
                in.Read(pos, bytes.data(), bytes.size());
                run.emplace_back(w, std::move(bytes));
            } else {
                apps.push_back({pos, size, w});
            }
            pos += size;
        }
        // (The earliest start that leads there is the longest run.)
        if (pos == sos && !run.empty()) {
            for (const auto& [w, bytes] : run)
                if ((w == kMarkerSOF0 || w == kMarkerSOF1) && bytes.size() >= 9
                    && int64_t(bytes[5] << 8 | bytes[6]) * int64_t(bytes[7] << 8 | bytes[8]) < area)
                    run.clear();
            if (run.empty())
                apps.clear();
            return run;
        }
    }
    run.clear();
    apps.clear();
    return run;
}

// The header of a repair with a sample, behind the start marker in HEADER:
// the photo's own APPn and comment segments that survive (its EXIF data
// with the orientation, date and place, its XMP data, its thumbnail), as
// they are; then its own quantization tables, frame header, Huffman tables
// and restart interval where they survive whole and fit, the sample's where
// they do not (FROMSAMPLE names those, as the status does); then the
// sample's scan header (SOSLENGTH its length). The sample's own APPn
// segments are another photo's and its multi-picture index is not the
// damaged photo's: they are not taken. LOST names the photo's own metadata
// segments that are damaged and left out. False when the sample has no header.
// (The photo's own tables behind a wiped start are those of its last scan in
// front of DATAEND, where its data ends.) LOSTSTARTPICTURES gets the whole
// pictures smaller than the frame written (its thumbnail) that lay in the
// EXIF data lost with the photo's start.
bool SampleRepairHeader(JpegByteReader& d, JpegByteReader& s, int64_t dataEnd, std::vector<uint8_t>& header,
                        uint16_t& sosLength, QStringList& fromSample, QStringList& lost,
                        std::vector<QByteArray>& lostStartPictures)
{
    std::vector<uint8_t> sample;
    if (!SampleHeader(s, sample, sosLength))
        return false;
    auto keep = [&d, &header, &lost](const std::vector<HeadSegment>& segments) {
        for (const CutPiece& piece : KeptHeadPieces(d, segments, &lost)) {
            header.insert(header.end(), piece.bytes.begin(), piece.bytes.end());
            const size_t at = header.size();
            header.resize(at + size_t(piece.llTo - piece.llFrom));
            d.Read(piece.llFrom, header.data() + at, size_t(piece.llTo - piece.llFrom));
        }
    };
    const std::vector<HeadSegment> own = OwnAppSegments(d);
    keep(own);
    // The sample's segments by kind.
    std::vector<uint8_t> dqt[2], sof[2], dht[2], dri[2], sos; // [0] the photo's own, [1] the sample's
    for (size_t pos = 0; pos + 4 <= sample.size();) {
        const size_t size = 2 + (size_t(sample[pos + 2]) << 8 | sample[pos + 3]);
        const uint16_t w = uint16_t(sample[pos] | sample[pos + 1] << 8);
        std::vector<uint8_t>& to = w == kMarkerDQT   ? dqt[1]
                                   : w == kMarkerDHT ? dht[1]
                                   : w == kMarkerDRI ? dri[1]
                                   : w == kMarkerSOS ? sos
                                                     : sof[1];
        to.insert(to.end(), sample.begin() + long(pos), sample.begin() + long(std::min(pos + size, sample.size())));
        pos += size;
    }
    // The EXIF data lost with the photo's start is named too, and its
    // thumbnail kept where it is left whole.
    const int64_t sampleArea =
        sof[1].size() >= 9 ? int64_t(sof[1][5] << 8 | sof[1][6]) * (sof[1][7] << 8 | sof[1][8]) : 0;
    if (!KeepsExif(d, own)
        && ExifLostInFront(d, own.empty() ? d.Size() : own.front().llPos, sampleArea, &lostStartPictures)
        && !lost.contains(QLatin1String("its EXIF data")))
        lost.prepend(QStringLiteral("its EXIF data"));
    unsigned quantDefined = 0, huffmanDefined = 0;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> ownTables = OwnHeaderSegments(d);
    if (std::none_of(ownTables.begin(), ownTables.end(), [](const auto& seg) { return !IsAppOrComment(seg.first); })) {
        std::vector<HeadSegment> behind;
        ownTables = OwnTablesBehindWipedStart(d, dataEnd, sampleArea, behind);
        // The photo's own APPn segments among those tables are kept as the
        // ones in front of them are.
        keep(behind);
    }
    for (const auto& [w, bytes] : ownTables) {
        if (w == kMarkerDQT && !IsDamagedDqtSegment(bytes.data(), bytes.size())) {
            dqt[0].insert(dqt[0].end(), bytes.begin(), bytes.end());
            for (size_t t = 4; t < bytes.size(); t += 1 + ((bytes[t] >> 4) ? 128 : 64))
                quantDefined |= 1u << (bytes[t] & 0x0F);
        } else if (w == kMarkerDHT && !IsImpossibleDhtSegment(bytes.data(), bytes.size())
                   && !HasRepeatedHuffmanSymbol(bytes.data(), bytes.size())) {
            dht[0].insert(dht[0].end(), bytes.begin(), bytes.end());
            huffmanDefined |= DefinedTables(bytes.data(), bytes.size());
        } else if ((w == kMarkerSOF0 || w == kMarkerSOF1) && sof[0].empty() && bytes.size() >= 10 && bytes[4] == 8
                   && bytes.size() == size_t(10 + 3 * bytes[9]) && sos.size() > 4 && bytes[9] == sos[4]
                   && (bytes[5] | bytes[6]) != 0 && (bytes[7] | bytes[8]) != 0) {
            sof[0] = bytes;
        } else if (w == kMarkerDRI && bytes.size() == 6) {
            dri[0] = bytes;
        }
    }
    // Which to write: the photo's own where they are whole and define every
    // table the frame and the scan use.
    const bool ownFrame = !sof[0].empty();
    const std::vector<uint8_t>& frame = ownFrame ? sof[0] : sof[1];
    unsigned quantUsed = 0, huffmanUsed = 0;
    for (size_t c = 0; frame.size() >= 10 && c < frame[9] && 12 + 3 * c < frame.size(); ++c)
        quantUsed |= 1u << (frame[12 + 3 * c] & 0x0F);
    for (size_t c = 0; sos.size() >= 5 && c < sos[4] && 6 + 2 * c < sos.size(); ++c)
        huffmanUsed |= 1u << (sos[6 + 2 * c] >> 4) | 1u << (4 + (sos[6 + 2 * c] & 0x0F));
    const bool ownQuant = !dqt[0].empty() && (quantUsed & ~quantDefined) == 0;
    const bool ownHuffman = !dht[0].empty() && (huffmanUsed & ~huffmanDefined) == 0;
    const bool ownRestart = !dri[0].empty() || dri[1].empty();
    const std::vector<uint8_t>* parts[] = {&dqt[ownQuant ? 0 : 1], &frame, &dht[ownHuffman ? 0 : 1],
                                           &dri[ownRestart ? 0 : 1], &sos};
    for (const std::vector<uint8_t>* part : parts)
        header.insert(header.end(), part->begin(), part->end());
    if (!ownQuant)
        fromSample << QStringLiteral("its quantization tables");
    if (!ownFrame)
        fromSample << QStringLiteral("its frame header");
    if (!ownHuffman)
        fromSample << QStringLiteral("its Huffman tables");
    if (!ownRestart)
        fromSample << QStringLiteral("its restart interval");
    return true;
}

} // namespace

bool RepairWithSampleJpeg(const QString& strSamplePath, const QString& strDamagedPath, QString* leftOut,
                          bool* startLostOut, QString* reason, std::vector<QByteArray>* lostStartPictures)
{
    RepairEngineState& st = EngineState();
    st.strSourceName = QFileInfo(strDamagedPath).fileName();
    st.strCheckedOutputPath = st.strOutputFolder + QStringLiteral("/") + st.strSourceName;
    if (leftOut)
        leftOut->clear();
    if (startLostOut)
        *startLostOut = false;
    if (reason)
        reason->clear();

    // Both files are only read.
    JpegInputFile sample(QFile::encodeName(strSamplePath).constData());
    JpegInputFile damaged(QFile::encodeName(strDamagedPath).constData());
    if (!sample.Get() || !damaged.Get())
        return false;
    JpegByteReader s(sample.Get(), sample.Size());
    JpegByteReader d(damaged.Get(), damaged.Size());
    // The photo's data ends where the further pictures behind it start (an
    // HDR gain map, the other half of a stereo pair): where its surviving
    // multi-picture index puts the first one (a whole one, else a start
    // marker where the index says), else at the first whole picture glued
    // behind an end marker.
    const PhotoFrames frames = FramesOfPhoto(d, HeadSegments(d));
    int64_t dataEnd = frames.llOtherPhoto >= 0 ? frames.llOtherPhoto : d.Size();
    MultiPictureIndex index;
    const bool indexed = FindIndexInDamagedHeader(d, dataEnd, &index);
    QTemporaryDir work;
    const QString workFile = work.path() + QStringLiteral("/picture.jpg");
    for (size_t k = 1; indexed && work.isValid() && k < index.entries.size(); ++k) {
        int64_t at = index.llHeader + index.entries[k].llOffset;
        if (!WholeFurtherPicture(d, index, k, workFile, &at).isEmpty()
            || (at > index.llSegment && d.Word(at) == kMarkerSOI))
            dataEnd = std::min(dataEnd, at);
    }
    // Only the sample's tables, frame and scan header are taken: its own
    // multi-picture index is not the damaged photo's.
    std::vector<uint8_t> header = {0xFF, 0xD8};
    uint16_t sampleSosLength = 0;
    QStringList fromSample, lostSegments;
    std::vector<QByteArray> lostStart;
    if (!SampleRepairHeader(d, s, dataEnd, header, sampleSosLength, fromSample, lostSegments, lostStart))
        return false;
    // The photo's data in front of END, written behind the sample's header:
    // the rows at its bottom that its data does not reach (-1: no photo).
    // The scan header is lost with the start of the data behind it: the
    // decoder begins inside the data, so the picture is shifted.
    bool startLost = false;
    // The scan header written is the sample's: it is named where the photo's
    // own is lost, damaged or another one. One inside the photo's APPn
    // segments is its thumbnail's, not its own: the photo's own data then
    // begins behind its header segments (and the zeros of those lost).
    bool sosFromSample = false;
    int64_t ownHeaderEnd = 0;
    OwnHeaderSegments(d, &ownHeaderEnd);
    const std::vector<HeadSegment> ownApps = OwnAppSegments(d);
    auto inOwnApp = [&ownApps](int64_t q) {
        for (const HeadSegment& seg : ownApps)
            if (q >= seg.llPos && q < seg.llPos + seg.llSize)
                return true;
        return false;
    };
    QString rejected; // why the sample's header does not fit the photo's data
    const bool sampleFrame = fromSample.contains(QStringLiteral("its frame header"));
    const bool sampleQuant = fromSample.contains(QStringLiteral("its quantization tables"));
    auto writePhoto = [&](int64_t end) -> int {
        startLost = false;
        sosFromSample = true;
        // The image data lies behind the photo's last scan header, whose own
        // length (by its component count) tells where the data begins.
        int64_t dataStart = -1;
        for (int64_t q = end - 2; q >= 0; --q) {
            if (st.nAbortRequested.load())
                return -1;
            if (d.Byte(q) != 0xFF || d.Word(q) != kMarkerSOS || inOwnApp(q))
                continue;
            uint16_t L = 0;
            const bool whole = IsSos(d, q, &L);
            dataStart = q + 2 + (whole ? L : sampleSosLength);
            if (whole && L == sampleSosLength && header.size() >= size_t(L) + 2) {
                std::vector<uint8_t> own(size_t(L) + 2);
                d.Read(q, own.data(), own.size());
                sosFromSample = !std::equal(own.begin(), own.end(), header.end() - long(own.size()));
            }
            break;
        }
        const bool headerless = dataStart < 0;
        if (headerless) {
            // No scan header is left: the header was wiped up to the scan
            // data, or the file holds the scan data alone. The data begins
            // behind the photo's surviving header segments and the wiped
            // bytes, when what is there is entropy-coded data at all.
            dataStart = ownHeaderEnd;
            for (int step = 0; step < kMaxChainSegments; ++step) {
                while (dataStart < end && d.Byte(dataStart) == 0x00)
                    ++dataStart;
                const uint16_t w = d.Word(dataStart);
                if (!IsHeaderMarker(w) || w == kMarkerSOS || dataStart + 4 > end)
                    break;
                dataStart += 2 + int64_t(d.BE16(dataStart + 2));
            }
            // A wipe that ends inside the scan header leaves its last bytes,
            // which the sample's scan header ends with as well (but for the
            // zeros among them): the data begins behind them.
            const int64_t sos = int64_t(sampleSosLength) + 2;
            for (int64_t k = std::min<int64_t>(sos - 1, int64_t(header.size())); k >= 2; --k) {
                const uint8_t* tail = header.data() + header.size() - size_t(k);
                int64_t zeros = 0;
                while (zeros < k && tail[zeros] == 0)
                    ++zeros;
                bool same = k - zeros >= 2 && dataStart + k - zeros <= end;
                for (int64_t i = zeros; i < k && same; ++i)
                    same = d.Byte(dataStart + i - zeros) == tail[i];
                if (same) {
                    dataStart += k - zeros;
                    break;
                }
            }
            if (!LooksLikeScanData(d, dataStart))
                return -1;
        }
        JpegPictureLoss loss;
        int frameWidth = 0, frameHeight = 0;
        if (dataStart >= end || !WriteRun(d, header, dataStart, end, st.strCheckedOutputPath)
            || !JpegOutputIsWhole(st.strCheckedOutputPath)
            || !JpegOutputDecodes(st.strCheckedOutputPath, &frameWidth, &frameHeight, &loss)) {
            QFile::remove(st.strCheckedOutputPath);
            return -1;
        }
        // Data that runs whole to its own end marker (no other one in front
        // of it) and still falls short of the frame lacks blocks in front:
        // with no scan header left, those were at its start.
        int64_t firstEnd = d.Find(dataStart, end, 0xFF);
        while (firstEnd + 1 < end && d.Byte(firstEnd + 1) != 0xD9)
            firstEnd = d.Find(firstEnd + 1, end, 0xFF);
        if (headerless && firstEnd == end - 2 && d.Word(end - 2) == kMarkerEOI) {
            const double share = JpegDecodableShare(st.strCheckedOutputPath);
            startLost = loss.nLowerRows > 0 || (share >= 0 && share < 1);
        }
        // The sample's frame and tables against the photo's data: data
        // left over behind the frame's last MCU, or running whole to its end
        // marker short of it, by more than a twentieth of them, or codes out
        // of step (or DC values no picture has) over nine rows in ten, are
        // data that frame and those tables did not code. With no scan
        // header left, the decoder begins inside the data: the picture is
        // shifted.
        JpegPictureLoss walked = loss;
        DescribeJpegLoss(st.strCheckedOutputPath, walked);
        JpegScanSurvey survey;
        int64_t leftOver = 0, units = 0;
        int dcSpread = -1;
        if (SurveyJpegScans(st.strCheckedOutputPath, survey) && survey.scans.size() == 1) {
            leftOver = survey.scans[0].llUnitsLeftOver;
            units = survey.scans[0].llUnits;
            dcSpread = survey.scans[0].nDcSpread;
        }
        const bool offFromTop = walked.LowerPercent() >= 90;
        const bool whole = firstEnd == end - 2 && d.Word(end - 2) == kMarkerEOI;
        const bool misfit = leftOver * 20 > units || (whole && -leftOver * 20 > units);
        if (misfit || (offFromTop && !headerless)) {
            rejected = QStringLiteral("the repaired photo decodes to flat grey or noise over %1 % of it: its "
                                      "picture data is lost or does not fit its header")
                           .arg(misfit ? 100 : walked.LowerPercent());
            QFile::remove(st.strCheckedOutputPath);
            return -1;
        }
        // The sample's quantization tables against the photo's data: the
        // block means they give spread wider than 0-255 (beyond a step of
        // its table to spare), the photo was coded at another quality (a
        // sample at q70 for a photo at q90 spreads them 3.3 times as wide).
        // Such a misfit also shows where the start of the data is lost, whose
        // DC values are then all offset alike.
        if (sampleQuant && dcSpread > 255 + 16) {
            rejected = QStringLiteral("the sample does not fit this photo: its quantization tables are of another "
                                      "quality (the photo's colours come out beyond what a picture can hold)");
            QFile::remove(st.strCheckedOutputPath);
            return -1;
        }
        // A frame of the sample's with as many MCUs as the photo's, but
        // another width (the photo turned sideways): the data fills it, and
        // the picture is scrambled. (So is one decoded with Huffman tables
        // that are not the photo's, and codes that fall in step by chance.)
        if (sampleFrame && !JpegRowsOfMcusJoin(st.strCheckedOutputPath)) {
            rejected = QStringLiteral("the sample does not fit this photo: with its header (%1x%2 pixels) the "
                                      "photo's rows come out scrambled")
                           .arg(frameWidth)
                           .arg(frameHeight);
            QFile::remove(st.strCheckedOutputPath);
            return -1;
        }
        // (The sample's tables of a quality close to the photo's, or higher,
        // keep the colours within 0-255, and the rows of MCUs join.) Decoded
        // with the sample's tables, the steps between the photo's blocks no
        // longer follow the detail inside them where those tables scale the
        // blocks' means and their detail apart from the photo's: one of a
        // higher quality shrinks the detail more than the means, another
        // camera's tables scale them otherwise. (Tables that are the photo's
        // scaled alike give the picture more contrast or less, unseen here.)
        const double balance = sampleQuant ? JpegBlockEdgeBalance(st.strCheckedOutputPath) : -1;
        if (balance >= 0 && (balance < 0.8 || balance > 1.15)) {
            rejected = QStringLiteral("the sample does not fit this photo: its quantization tables are not the "
                                      "photo's (the steps between the photo's blocks do not follow their detail)");
            QFile::remove(st.strCheckedOutputPath);
            return -1;
        }
        startLost = startLost || (headerless && offFromTop);
        return loss.nLowerRows;
    };
    int lower = writePhoto(dataEnd);
    // Two pictures glued together inside a header segment whose start is
    // lost look the same as a picture behind the photo: where the second
    // ends in front of the file's last scan, and the data in front of them
    // does not reach the bottom of the sample's frame while the last scan's
    // does further, the photo's data is that one's.
    bool otherPhoto = frames.llOtherPhoto >= 0 && !indexed;
    int64_t lastScan = d.Size() - 2;
    while (lastScan >= 0 && d.Word(lastScan) != kMarkerSOS)
        --lastScan;
    if (otherPhoto && lower != 0 && PictureEndsBefore(d, frames.llOtherPhoto, lastScan)) {
        const int last = writePhoto(d.Size());
        if (last >= 0 && (lower < 0 || last < lower)) {
            otherPhoto = false;
            lower = last;
        } else if (lower >= 0) {
            lower = writePhoto(dataEnd);
        }
    }
    if (lower < 0) {
        if (reason)
            *reason = rejected;
        return false;
    }
    st.lstOutputFiles.append(st.strSourceName);
    if (startLostOut)
        *startLostOut = startLost;
    if (lostStartPictures)
        *lostStartPictures = std::move(lostStart);
    // What the sample gave, then what is lost.
    QStringList said;
    if (sosFromSample)
        fromSample << QStringLiteral("its scan header");
    if (!fromSample.isEmpty())
        said << QStringLiteral("taken from the sample: ") + fromSample.join(QStringLiteral(", "));
    for (const QString& what : lostSegments)
        said << what + QStringLiteral(" is damaged or lost");
    if (startLost)
        said << QStringLiteral("the start of its scan data is lost with its header: the picture is shifted");
    const QString shifted = said.join(QStringLiteral("; "));
    if (leftOut)
        *leftOut = shifted;
    if (!work.isValid())
        return true;
    // The further pictures come along behind the photo, as the index the
    // damaged file kept declares them; one that is damaged or lost is named.
    QString left;
    if (indexed) {
        left = KeepFurtherPictures(st.strCheckedOutputPath, d, index, workFile);
    } else if (otherPhoto) {
        // With the index lost nothing says that the picture behind the photo
        // is its own: when whole, it is saved on its own as it is stored.
        left = SaveOtherPhoto(d, frames.llOtherPhoto);
    }
    if (leftOut)
        *leftOut = shifted.isEmpty() || left.isEmpty() ? shifted + left : shifted + QStringLiteral("; ") + left;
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
