// The APP segments that go with a repaired photo: its EXIF data (also when
// the segment's length runs past its end), its XMP packet, the ICC profile
// its colours are given in, its IPTC data, its comment and its multi-picture
// index.
#include "photo_repair/jpeg/JpegSegments.h"
#include "photo_repair/raw/TiffData.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

constexpr int kMaxChainSteps = 512;
// Segments followed in all, per end looked for: padding full of markers ends
// the search there.
constexpr int kMaxEndSteps = 1 << 16;

bool IsExifSegment(JpegByteReader& in, int64_t P)
{
    uint8_t head[6];
    in.Read(P + 4, head, sizeof head);
    return in.Word(P) == kMarkerAPP1 && std::memcmp(head, "Exif\0\0", 6) == 0;
}

// True when the segments from q lead, length by length, to a scan header: q
// is where the photo's tables and frame begin. PASSES tells whether one of
// them starts at `via`.
bool LeadsToScan(JpegByteReader& in, int64_t q, int64_t via, bool* passes, int& budget)
{
    *passes = false;
    for (int step = 0; step < kMaxChainSteps && budget > 0 && q + 4 <= in.Size(); ++step, --budget) {
        while (in.Word(q) == 0xFFFF)
            ++q;
        *passes = *passes || q == via;
        const uint16_t w = in.Word(q);
        if (w == kMarkerSOS) {
            // Coded data follows a scan header, not another segment (a
            // picture's header inside the segment leads to one too).
            const int64_t data = q + 2 + in.BE16(q + 2);
            return !(in.Byte(data) == 0xFF && IsKnownMarker(in.Word(data)));
        }
        if (!IsHeaderMarker(w))
            return false;
        const uint16_t L = in.BE16(q + 2);
        if (L < 2)
            return false;
        q += 2 + L;
    }
    return false;
}

// Where an EXIF segment at P whose length leads to no marker (CLAIMED, inside
// its TIFF data or its padding) ends: the first marker behind that data and
// CLAIMED, within the most one segment holds, from which the photo's
// segments lead to its scan. -1 when there is none.
int64_t ShortExifSegmentEnd(JpegByteReader& in, int64_t P, int64_t claimed)
{
    const int64_t tiff = P + 10;
    // (A segment of the longest length ends at P + 2 + 0xFFFF.)
    const int64_t most = std::min<int64_t>(P + 2 + 0xFFFF + 1, in.Size());
    if (most <= tiff + 8)
        return -1;
    std::vector<uint8_t> data(size_t(most - tiff));
    in.Read(tiff, data.data(), data.size());
    bool cut = false;
    const size_t extent = TiffDataSize(data.data(), data.size(), &cut);
    if (extent == 0 || cut)
        return -1;
    // (Up to the claimed end, the caller looked already.)
    int budget = kMaxEndSteps;
    for (int64_t q = std::max(tiff + int64_t(extent), claimed); q < most && budget > 0; ++q) {
        bool passes = false;
        if (in.Byte(q) == 0xFF && IsHeaderMarker(in.Word(q)) && LeadsToScan(in, q, -1, &passes, budget))
            return q;
    }
    return -1;
}

// True when the bytes at AT are the zeros of a lost segment that lead to a
// marker: a length that leads there holds.
bool ZerosLeadToMarker(JpegByteReader& in, int64_t at)
{
    int64_t q = at;
    for (const int64_t limit = std::min(in.Size(), at + 65537); q < limit && in.Byte(q) == 0;)
        ++q;
    return q != at && IsHeaderMarker(in.Word(q));
}

// The end of the image resources of the Photoshop segment at P ("Photoshop
// 3.0", then each resource: a signature, an identifier, a name padded to an
// even size and data of the size given, padded so too), read one behind the
// other up to END or to the first that is not one; RESOURCES counts them and
// CUT tells whether one runs past END.
int64_t PhotoshopResourcesEnd(JpegByteReader& in, int64_t P, int64_t end, int* resources, bool* cut)
{
    *resources = 0;
    *cut = false;
    int64_t pos = P + 4 + 14;
    while (end - pos >= 12) {
        uint8_t sig[4];
        in.Read(pos, sig, sizeof sig);
        if (std::memcmp(sig, "8BIM", 4) != 0)
            break;
        const int64_t name = 1 + in.Byte(pos + 6);
        const int64_t sizeAt = pos + 6 + name + (name & 1);
        const int64_t size = sizeAt + 4 <= end ? (int64_t(in.BE16(sizeAt)) << 16) | in.BE16(sizeAt + 2) : -1;
        if (size < 0 || size > end - (sizeAt + 4)) {
            *cut = true;
            break;
        }
        pos = sizeAt + 4 + size + (size & 1);
        ++*resources;
    }
    return pos;
}

// The first marker at or behind FROM and in front of TO from which the
// photo's segments lead to its scan; -1 none.
int64_t FirstMarkerToScan(JpegByteReader& in, int64_t from, int64_t to)
{
    int budget = kMaxEndSteps;
    for (int64_t q = in.Find(from, to, 0xFF); q < to && budget > 0; q = in.Find(q + 1, to, 0xFF)) {
        bool passes = false;
        if (IsHeaderMarker(in.Word(q)) && LeadsToScan(in, q, -1, &passes, budget))
            return q;
        --budget;
    }
    return -1;
}

} // namespace

bool IsPhotoshopSegment(JpegByteReader& in, int64_t P)
{
    uint8_t head[14];
    in.Read(P + 4, head, sizeof head);
    return in.Word(P) == kMarkerAPP13 && std::memcmp(head, "Photoshop 3.0", sizeof head) == 0;
}

int64_t PhotoshopSegmentEnd(JpegByteReader& in, int64_t P)
{
    if (!IsPhotoshopSegment(in, P))
        return -1;
    const int64_t claimed = P + 2 + in.BE16(P + 2);
    // (A segment of the longest length ends at P + 2 + 0xFFFF.)
    const int64_t most = std::min<int64_t>(P + 2 + 0xFFFF, in.Size());
    int resources = 0;
    bool cut = false;
    const int64_t end = PhotoshopResourcesEnd(in, P, most, &resources, &cut);
    if (resources == 0 || cut || end == claimed)
        return -1;
    // Behind the last resource, a byte or two of padding at most.
    const int64_t q = FirstMarkerToScan(in, end, std::min<int64_t>(end + 4, in.Size()));
    return q == claimed ? -1 : q;
}

int64_t CommentSegmentEnd(JpegByteReader& in, int64_t P)
{
    if (in.Word(P) != kMarkerCOM)
        return -1;
    // Its text holds no 0xFF byte: it ends at the first one behind its
    // length field, when that is a marker that leads to the scan (else the
    // two bytes are none: a comment marker met inside other data).
    const int64_t claimed = P + 2 + in.BE16(P + 2);
    // (A segment of the longest length ends at P + 2 + 0xFFFF.)
    const int64_t most = std::min<int64_t>(P + 2 + 0xFFFF + 1, in.Size());
    const int64_t first = in.Find(P + 4, most, 0xFF);
    const int64_t q = first < most ? FirstMarkerToScan(in, first, first + 1) : -1;
    return q == claimed ? -1 : q;
}

int64_t ExifSegmentEnd(JpegByteReader& in, int64_t P)
{
    if (!IsExifSegment(in, P))
        return -1;
    // The data the length claims, as far as the file holds it. Where it
    // leads to a marker, that may be one of the photo's segments by chance.
    const int64_t claimed = P + 2 + in.BE16(P + 2);
    const int64_t claimedEnd = std::min<int64_t>(claimed, in.Size());
    const bool claimedMarker = claimed + 4 <= in.Size() && IsHeaderMarker(in.Word(claimed));
    const int64_t tiff = P + 10;
    if (claimedEnd <= tiff + 8)
        return -1;
    std::vector<uint8_t> data(size_t(claimedEnd - tiff));
    in.Read(tiff, data.data(), data.size());
    bool cut = false;
    const size_t extent = TiffDataSize(data.data(), data.size(), &cut);
    // A thumbnail that runs past the data: the file is cut inside the
    // segment, and the markers behind the TIFF directories are the
    // thumbnail's own, never the photo's.
    if (extent == 0 || cut)
        return claimedMarker ? -1 : ShortExifSegmentEnd(in, P, claimed);
    // Behind the TIFF data (and the padding some cameras leave) the photo's
    // next segment starts.
    // The first of them, when the claimed end is no marker or one of the
    // segments that follow it; else the length holds (an embedded picture
    // behind the TIFF data has segments of its own).
    int budget = kMaxEndSteps;
    for (int64_t q = tiff + int64_t(extent); q < claimedEnd && budget > 0; ++q) {
        bool passes = false;
        if (in.Byte(q) == 0xFF && IsHeaderMarker(in.Word(q)) && LeadsToScan(in, q, claimed, &passes, budget))
            return !claimedMarker || passes ? q : -1;
    }
    return claimedMarker ? -1 : ShortExifSegmentEnd(in, P, claimed);
}

int64_t XmpSegmentEnd(JpegByteReader& in, int64_t P)
{
    static const char xmp[] = "http://ns.adobe.com/xap/1.0/";
    static const char extension[] = "http://ns.adobe.com/xmp/extension/";
    uint8_t head[sizeof extension] = {};
    in.Read(P + 4, head, sizeof head);
    if (in.Word(P) != kMarkerAPP1)
        return -1;
    // Behind the name (and, in a piece of the extended packet, the packet's
    // digest, full size and the piece's offset, 40 bytes) lies text alone.
    int64_t text = -1;
    if (std::memcmp(head, xmp, sizeof xmp) == 0)
        text = P + 4 + int64_t(sizeof xmp);
    else if (std::memcmp(head, extension, sizeof extension) == 0)
        text = P + 4 + int64_t(sizeof extension) + 40;
    if (text < 0)
        return -1;
    // (A segment of the longest length ends at P + 2 + 0xFFFF.)
    const int64_t most = std::min<int64_t>(P + 2 + 0xFFFF + 1, in.Size());
    const int64_t q = in.Find(text, most, 0xFF);
    const int64_t claimed = P + 2 + in.BE16(P + 2);
    if (q >= most || q == claimed || !IsHeaderMarker(in.Word(q)) || ZerosLeadToMarker(in, claimed))
        return -1;
    bool passes = false;
    int budget = kMaxEndSteps;
    return LeadsToScan(in, q, -1, &passes, budget) ? q : -1;
}

int64_t App1SegmentEnd(JpegByteReader& in, int64_t P)
{
    const int64_t exif = ExifSegmentEnd(in, P);
    return exif >= 0 ? exif : XmpSegmentEnd(in, P);
}

int64_t IccSegmentEnd(JpegByteReader& in, int64_t P)
{
    uint8_t head[14];
    in.Read(P + 4, head, sizeof head);
    if (in.Word(P) != kMarkerAPP2 || std::memcmp(head, "ICC_PROFILE\0", 12) != 0 || head[12] < 1 || head[12] > head[13])
        return -1;
    const int64_t claimed = P + 2 + in.BE16(P + 2);
    if (claimed + 4 <= in.Size()
        && (IsHeaderMarker(in.Word(claimed)) || in.Word(claimed) == 0xFFFF || ZerosLeadToMarker(in, claimed)))
        return -1;
    // (A segment of the longest length ends at P + 2 + 0xFFFF.)
    return FirstMarkerToScan(in, P + 18, std::min<int64_t>(P + 2 + 0xFFFF + 1, in.Size()));
}

int64_t JfifSegmentEnd(JpegByteReader& in, int64_t P)
{
    uint8_t head[14];
    in.Read(P + 4, head, sizeof head);
    if (in.Word(P) != kMarkerAPP0 || std::memcmp(head, "JFIF\0", 5) != 0)
        return -1;
    // Its fields, 14 bytes, and a thumbnail of three bytes a pixel.
    const int64_t end = P + 2 + 16 + 3 * int64_t(head[12]) * head[13];
    const int64_t claimed = P + 2 + in.BE16(P + 2);
    if (end == claimed || end + 4 > in.Size() || !IsHeaderMarker(in.Word(end)))
        return -1;
    bool passes = false;
    int budget = kMaxEndSteps;
    return LeadsToScan(in, end, -1, &passes, budget) ? end : -1;
}

int64_t DamagedLengthSegmentEnd(JpegByteReader& in, int64_t P)
{
    switch (in.Word(P)) {
    case kMarkerAPP0: return JfifSegmentEnd(in, P);
    case kMarkerAPP2: return IccSegmentEnd(in, P);
    case kMarkerAPP13: return PhotoshopSegmentEnd(in, P);
    case kMarkerCOM: return CommentSegmentEnd(in, P);
    default: return App1SegmentEnd(in, P);
    }
}

std::vector<uint8_t> SegmentWithItsLength(JpegByteReader& in, int64_t P, int64_t T)
{
    std::vector<uint8_t> seg(size_t(std::max<int64_t>(T, 0)));
    in.Read(P, seg.data(), seg.size());
    if (T >= 4) {
        seg[2] = uint8_t((T - 2) >> 8);
        seg[3] = uint8_t(T - 2);
    }
    return seg;
}

std::vector<uint8_t> KeptApp1Bytes(JpegByteReader& in, int64_t P, int64_t T)
{
    std::vector<uint8_t> seg;
    if (T < 4 || T > 65537 || P < 0 || P + T > in.Size())
        return seg;
    const bool whole = IsIntactApp1(in, P, T);
    const bool ended = !whole && in.BE16(P + 2) + 2 != T && App1SegmentEnd(in, P) == P + T;
    if (!whole && !ended)
        return seg;
    seg.resize(size_t(T));
    in.Read(P, seg.data(), seg.size());
    // The length it had to have.
    seg[2] = uint8_t((T - 2) >> 8);
    seg[3] = uint8_t(T - 2);
    return seg;
}

bool IsWholeIccChunk(JpegByteReader& in, int64_t P, int64_t T, int* sequence, int* count)
{
    uint8_t head[14];
    in.Read(P + 4, head, sizeof head);
    if (in.Word(P) != kMarkerAPP2 || T < 18 || std::memcmp(head, "ICC_PROFILE\0", 12) != 0
        || (in.BE16(P + 2) + 2 != T && IccSegmentEnd(in, P) != P + T))
        return false;
    if (head[12] < 1 || head[12] > head[13])
        return false;
    const uint16_t after = in.Word(P + T);
    if (!IsHeaderMarker(after) && after != 0xFFFF)
        return false;
    if (sequence)
        *sequence = head[12];
    if (count)
        *count = head[13];
    return true;
}

bool IsWholeIptcSegment(JpegByteReader& in, int64_t P, int64_t T)
{
    if (!IsPhotoshopSegment(in, P) || T < 4 + 14 || P + T + 2 > in.Size()
        || (in.BE16(P + 2) + 2 != T && PhotoshopSegmentEnd(in, P) != P + T))
        return false;
    const uint16_t after = in.Word(P + T);
    if (!IsHeaderMarker(after) && after != 0xFFFF)
        return false;
    // Its image resources, each whole, one behind the other to the
    // segment's end.
    const int64_t end = P + T;
    int resources = 0;
    bool cut = false;
    int64_t pos = PhotoshopResourcesEnd(in, P, end, &resources, &cut);
    // A writer may leave a byte or two of padding behind the last one.
    if (resources == 0 || cut || end - pos >= 12)
        return false;
    for (; pos < end; ++pos)
        if (in.Byte(pos) != 0)
            return false;
    return true;
}

bool IptcRecordsRead(JpegByteReader& in, int64_t P, int64_t T)
{
    // The IPTC resource (0404): its datasets one behind the other, each a
    // tag marker (1C), its record and dataset numbers and a size (with the
    // high bit set, the count of the size bytes that follow), up to its end
    // (a zero byte or two of padding behind).
    for (int64_t pos = P + 4 + 14; pos + 12 <= P + T;) {
        const int64_t name = 1 + in.Byte(pos + 6);
        const int64_t sizeAt = pos + 6 + name + (name & 1);
        const int64_t size = (int64_t(in.BE16(sizeAt)) << 16) | in.BE16(sizeAt + 2);
        const int64_t data = sizeAt + 4, end = std::min(data + size, P + T);
        if (in.BE16(pos + 4) == 0x0404) {
            int64_t q = data;
            while (q + 5 <= end && in.Byte(q) == 0x1C) {
                const int64_t n = in.BE16(q + 3);
                if (n & 0x8000)
                    return false; // (extended sizes: not written for camera and library tags)
                q += 5 + n;
            }
            if (q > end)
                return false;
            for (; q < end; ++q)
                if (in.Byte(q) != 0)
                    return false;
        }
        pos = data + size + (size & 1);
    }
    return true;
}

std::vector<uint8_t> KeptPhotoshopBytes(JpegByteReader& in, int64_t P, int64_t T, bool* whole)
{
    if (T >= 4 && IsWholeIptcSegment(in, P, T)) {
        // (Its IPTC datasets damaged: kept, a reader takes those in front.)
        *whole = IptcRecordsRead(in, P, T);
        return SegmentWithItsLength(in, P, T);
    }
    *whole = false;
    if (!IsPhotoshopSegment(in, P))
        return {};
    int resources = 0;
    bool cut = false;
    const int64_t end =
        PhotoshopResourcesEnd(in, P, std::min<int64_t>(P + 2 + in.BE16(P + 2), in.Size()), &resources, &cut);
    return resources > 0 ? SegmentWithItsLength(in, P, end - P) : std::vector<uint8_t>();
}

bool LooksLikeComment(JpegByteReader& in, int64_t P)
{
    if (in.Word(P) != kMarkerCOM)
        return false;
    // Text: no control byte but tab, line breaks and a closing zero, no 0xFF.
    uint8_t text[8] = {};
    const int64_t n = std::clamp<int64_t>(std::min<int64_t>(in.BE16(P + 2) - 2, in.Size() - P - 4), 0, sizeof text);
    in.Read(P + 4, text, size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        const uint8_t c = text[i];
        if (c == 0xFF || (c == 0 && i == 0) || (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != 0))
            return false;
    }
    return n > 0;
}

bool IsWholeComment(JpegByteReader& in, int64_t P, int64_t T)
{
    if (in.Word(P) != kMarkerCOM || T < 4 || P + T + 2 > in.Size()
        || (in.BE16(P + 2) + 2 != T && CommentSegmentEnd(in, P) != P + T))
        return false;
    const uint16_t after = in.Word(P + T);
    return IsHeaderMarker(after) || after == 0xFFFF;
}

bool IsWholeOtherAppSegment(JpegByteReader& in, int64_t P, int64_t T)
{
    const uint16_t w = in.Word(P);
    const int m = w >> 8;
    if ((w & 0xFF) != 0xFF || m < 0xE0 || m > 0xEF || T < 4 || P + T + 2 > in.Size() || in.BE16(P + 2) + 2 != T)
        return false;
    const uint16_t after = in.Word(P + T);
    if (!IsHeaderMarker(after) && after != 0xFFFF)
        return false;
    uint8_t head[40] = {};
    in.Read(P + 4, head, size_t(std::min<int64_t>(T - 4, sizeof head)));
    // The name that opens it, its terminating zero included.
    auto named = [&](const char* name) {
        const size_t size = std::strlen(name) + 1;
        return T - 4 >= int64_t(size) && std::memcmp(head, name, size) == 0;
    };
    switch (w) {
    case kMarkerAPP1:
        return !named("Exif") && !named("http://ns.adobe.com/xap/1.0/") && !named("http://ns.adobe.com/xmp/extension/");
    case kMarkerAPP2: return !named("ICC_PROFILE") && !named("MPF");
    case kMarkerAPP13: return !named("Photoshop 3.0");
    case kMarkerAPP14: return false; // the colour transform: kept whenever its length held
    default: return true;
    }
}

bool IccProfileComplete(JpegByteReader& in, const JpegSegmentNode* node)
{
    int count = 0;
    uint32_t seen[8] = {}; // a bit per chunk number, 1 to 255
    for (; node; node = node->next) {
        if (node->marker == kMarkerSOS)
            break;
        int sequence = 0, total = 0;
        if (node->marker != kMarkerAPP2 || node->length == 0
            || !IsWholeIccChunk(in, node->offset - 2, int64_t(node->length) + 2, &sequence, &total))
            continue;
        if (count != 0 && total != count)
            return false;
        count = total;
        if (seen[sequence / 32] & (1u << (sequence % 32)))
            return false;
        seen[sequence / 32] |= 1u << (sequence % 32);
    }
    if (count == 0)
        return false;
    for (int k = 1; k <= count; ++k)
        if (!(seen[k / 32] & (1u << (k % 32))))
            return false;
    return true;
}

bool IccProfileReadable(JpegByteReader& in, std::vector<std::pair<int64_t, int64_t>> chunks, IccCountFix* fix)
{
    *fix = IccCountFix();
    // The profile's bytes in the order of the chunks' numbers.
    std::sort(chunks.begin(), chunks.end(),
              [&in](const auto& a, const auto& b) { return in.Byte(a.first + 16) < in.Byte(b.first + 16); });
    std::vector<uint8_t> profile;
    int64_t countAt = -1; // the tag count's place in the file
    for (const auto& [P, T] : chunks) {
        const size_t at = profile.size();
        if (T < 18 || at + size_t(T - 18) > (size_t(1) << 24))
            return false;
        profile.resize(at + size_t(T - 18));
        in.Read(P + 18, profile.data() + at, size_t(T - 18));
        if (at <= 128 && at + size_t(T - 18) >= 132)
            countAt = P + 18 + int64_t(128 - at);
    }
    auto be32 = [&profile](size_t at) {
        return uint32_t(profile[at]) << 24 | uint32_t(profile[at + 1]) << 16 | uint32_t(profile[at + 2]) << 8
               | profile[at + 3];
    };
    // Its header: its size (a writer may pad the last chunk) and signature.
    if (profile.size() < 132 || countAt < 0)
        return false;
    const int64_t size = be32(0);
    if (size < 132 || size > int64_t(profile.size()) || std::memcmp(profile.data() + 36, "acsp", 4) != 0)
        return false;
    // Its tag table: each tag's data inside the profile, behind the table.
    auto entryFits = [&](int64_t k, int64_t tableEnd) {
        const size_t e = size_t(132 + 12 * k);
        const int64_t offset = be32(e + 4), bytes = be32(e + 8);
        for (size_t i = 0; i < 4; ++i)
            if (profile[e + i] < 0x20 || profile[e + i] > 0x7E)
                return false;
        return offset >= tableEnd && bytes <= size - offset;
    };
    auto tableFits = [&](int64_t count) {
        if (132 + 12 * count > size)
            return false;
        for (int64_t k = 0; k < count; ++k)
            if (!entryFits(k, 132 + 12 * count))
                return false;
        return true;
    };
    // The entries up to the first tag's data, when every one of them fits:
    // the table a writer wrote, its data right behind it.
    int64_t first = size, k = 0;
    for (; 132 + 12 * (k + 1) <= first && entryFits(k, 132); ++k)
        first = std::min<int64_t>(first, be32(size_t(132 + 12 * k + 4)));
    const bool table = k > 0 && 132 + 12 * k == first && tableFits(k);
    // Each tag's data opens with its type's signature (four letters, digits
    // or spaces) and four reserved zero bytes.
    auto typesRead = [&](int64_t count) {
        for (int64_t t = 0; t < count; ++t) {
            const size_t e = size_t(132 + 12 * t), offset = be32(e + 4);
            if (be32(e + 8) < 8)
                return false;
            for (size_t i = 0; i < 4; ++i)
                if (!std::isalnum(profile[offset + i]) && profile[offset + i] != ' ')
                    return false;
            if (be32(offset + 4) != 0)
                return false;
        }
        return true;
    };
    // A tone curve of many points runs one way, up or down (a gamma, a
    // camera's response); one that turns back has values changed inside it.
    auto curveTurns = [&](int64_t count) {
        for (int64_t t = 0; t < count; ++t) {
            const size_t e = size_t(132 + 12 * t), offset = be32(e + 4), bytes = be32(e + 8);
            if (bytes < 12 || std::memcmp(profile.data() + offset, "curv", 4) != 0)
                continue;
            const int64_t points = be32(offset + 8);
            if (points < 2)
                continue;
            if (12 + 2 * points > int64_t(bytes))
                return true;
            bool up = true, down = true;
            for (int64_t i = 1; i < points; ++i) {
                const size_t at = offset + 12 + size_t(2 * i);
                const int previous = profile[at - 2] << 8 | profile[at - 1], value = profile[at] << 8 | profile[at + 1];
                up = up && value >= previous;
                down = down && value <= previous;
            }
            if (!up && !down)
                return true;
        }
        return false;
    };
    // The count holds when its table fits and no more entries do (a count
    // damaged to a smaller one leaves tags out).
    const int64_t count = be32(128);
    if (count > 0 && tableFits(count) && (!table || count >= k)) {
        if (!typesRead(count))
            return false;
        fix->bCurveDamaged = curveTurns(count);
        return true;
    }
    if (!table || !typesRead(k))
        return false;
    fix->llAt = countAt;
    fix->nCount = uint32_t(k);
    fix->bCurveDamaged = curveTurns(k);
    return true;
}

void ApplyIccCountFix(std::vector<uint8_t>& seg, int64_t P, const IccCountFix& fix)
{
    if (fix.llAt < P || fix.llAt + 4 > P + int64_t(seg.size()))
        return;
    for (int i = 0; i < 4; ++i)
        seg[size_t(fix.llAt - P + i)] = uint8_t(fix.nCount >> (24 - 8 * i));
}

bool IsDamagedXmpPacket(const std::vector<uint8_t>& seg)
{
    static const char name[] = "http://ns.adobe.com/xap/1.0/";
    if (seg.size() < 4 + sizeof name || std::memcmp(seg.data() + 4, name, sizeof name) != 0)
        return false;
    const std::string text(seg.begin() + 4 + long(sizeof name), seg.end());
    // Its text (UTF-8, padded with spaces) holds no zero byte: zeros are a hole.
    if (text.find('\0') != std::string::npos)
        return true;
    // A packet ends with its trailer; one without the wrapper with its
    // closing element.
    if (text.find("<?xpacket begin") != std::string::npos)
        return text.find("<?xpacket end") == std::string::npos;
    if (text.find("<x:xmpmeta") != std::string::npos)
        return text.find("</x:xmpmeta>") == std::string::npos;
    return text.find("</rdf:RDF>") == std::string::npos;
}

bool IsDamagedExifData(const std::vector<uint8_t>& seg)
{
    if (seg.size() < 10 + 8 || std::memcmp(seg.data() + 4, "Exif\0\0", 6) != 0)
        return false;
    bool damaged = false;
    TiffDataSize(seg.data() + 10, seg.size() - 10, nullptr, &damaged);
    return damaged;
}

bool ReadMultiPictureIndex(JpegByteReader& in, int64_t P, int64_t T, MultiPictureIndex* index)
{
    uint8_t head[8];
    in.Read(P + 4, head, sizeof head);
    if (in.Word(P) != kMarkerAPP2 || T < 16 || in.BE16(P + 2) + 2 != T || P + T > in.Size()
        || std::memcmp(head, "MPF\0", 4) != 0)
        return false;
    const bool be = std::memcmp(head + 4, "MM\0*", 4) == 0;
    if (!be && std::memcmp(head + 4, "II*\0", 4) != 0)
        return false;
    std::vector<uint8_t> seg(size_t(T - 8)); // from the index's header to the segment's end
    in.Read(P + 8, seg.data(), seg.size());
    auto u16 = [&](int64_t at) -> uint32_t {
        if (at < 0 || at + 2 > int64_t(seg.size()))
            return 0;
        return be ? uint32_t(seg[size_t(at)] << 8 | seg[size_t(at + 1)])
                  : uint32_t(seg[size_t(at + 1)] << 8 | seg[size_t(at)]);
    };
    auto u32 = [&](int64_t at) -> uint32_t { return be ? u16(at) << 16 | u16(at + 2) : u16(at + 2) << 16 | u16(at); };
    const int64_t ifd = u32(4);
    const uint32_t tags = u16(ifd);
    if (ifd < 8 || tags == 0 || ifd + 2 + 12 * int64_t(tags) > int64_t(seg.size()))
        return false;
    int64_t pictures = 0, table = 0, tableBytes = 0;
    for (uint32_t k = 0; k < tags; ++k) {
        const int64_t e = ifd + 2 + 12 * int64_t(k);
        if (u16(e) == 0xB001)
            pictures = u32(e + 8);
        else if (u16(e) == 0xB002) {
            tableBytes = u32(e + 4);
            table = u32(e + 8);
        }
    }
    if (pictures < 1 || pictures > 64 || tableBytes != 16 * pictures || table < 8
        || table + tableBytes > int64_t(seg.size()))
        return false;
    index->llSegment = P;
    index->llSegmentLength = T;
    index->llHeader = P + 8;
    index->bBigEndian = be;
    index->llEntries = 8 + table;
    index->entries.clear();
    for (int64_t k = 0; k < pictures; ++k) {
        MultiPictureEntry entry;
        entry.nAttribute = u32(table + 16 * k);
        entry.llSize = u32(table + 16 * k + 4);
        entry.llOffset = u32(table + 16 * k + 8);
        index->entries.push_back(entry);
    }
    return true;
}

bool FindMultiPictureIndex(JpegByteReader& in, const JpegSegmentNode* node, MultiPictureIndex* index)
{
    for (; node && node->marker != kMarkerSOS; node = node->next)
        if (node->marker == kMarkerAPP2 && node->length != 0
            && ReadMultiPictureIndex(in, node->offset - 2, int64_t(node->length) + 2, index))
            return true;
    return false;
}
