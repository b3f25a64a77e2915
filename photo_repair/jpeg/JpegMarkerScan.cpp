#include "photo_repair/jpeg/JpegRepair.h"
#include "photo_repair/jpeg/JpegSegments.h"

#include <algorithm>

namespace {

enum class WalkKind {
    First,
    Rescan,
    Image
};

// Where a segment's length leads: the offset behind the segment when a
// header marker (or the end of the image) starts there, else -1. A length
// that leads to no marker is not followed.
int64_t FollowLength(JpegByteReader& in, int64_t d)
{
    const uint16_t L = in.BE16(d + 2);
    if (L < 2)
        return -1;
    const int64_t next = d + 2 + L;
    if (next + 1 >= in.Size())
        return -1;
    const uint16_t w = in.Word(next);
    if (IsHeaderMarker(w) || w == kMarkerEOI)
        return next;
    // Fill bytes (FF FF ...) before a marker are allowed.
    int64_t q = next;
    for (int i = 0; i < 16 && in.Word(q) == 0xFFFF; ++i)
        ++q;
    if (q != next && IsHeaderMarker(in.Word(q)))
        return next;
    // So is a zeroed segment (a lost table) between this one and the next.
    q = next;
    for (const int64_t end = std::min(in.Size(), next + 65537); q < end && in.Byte(q) == 0;)
        ++q;
    if (q != next && IsHeaderMarker(in.Word(q)))
        return next;
    return -1;
}

// A scan header of one to four components whose length fits them.
bool IsScanHeader(JpegByteReader& in, int64_t d)
{
    const int ns = in.Byte(d + 4);
    return ns >= 1 && ns <= 4 && in.BE16(d + 2) == 6 + 2 * ns && d + 2 + 6 + 2 * ns <= in.Size();
}

// The node of the segment at d; LENGTH, when given, is the length the
// segment really has (its own field says more).
void AddNode(JpegScanJob& job, JpegByteReader& in, WalkKind kind, int64_t d, int length = -1)
{
    uint8_t buf[71];
    in.Read(d, buf, sizeof buf);
    if (length >= 0) {
        buf[2] = uint8_t(length >> 8);
        buf[3] = uint8_t(length);
    }
    if (kind == WalkKind::Image)
        AddImageSegment(job, in, buf, d);
    else
        AddFileSegment(job, in, buf, d);
}

// The scan-data pass behind the first SOS whose tables are known.
void ScanDataPass(JpegScanJob& job, JpegByteReader& in, WalkKind kind, int64_t d)
{
    RepairEngineState& st = EngineState();
    AddNode(job, in, kind, d);
    st.llScanStart = d;
    const int64_t size = in.Size();
    for (int64_t p = d + 2 + in.BE16(d + 2); p < size; ++p) {
        if (st.nAbortRequested.load())
            return;
        if (in.Byte(p) != 0xFF) {
            p = in.Find(p + 1, size, 0xFF) - 1;
            continue;
        }
        const uint16_t w = in.Word(p);
        if (w == kMarkerEOI && p + 2 == size) {
            AddNode(job, in, kind, p);
            return;
        }
        // FF 00 is a stuffed zero and FF FF a fill byte; known markers (but
        // SOI) belong to the data (restarts, later scans and their tables)
        // where the segment behind them fits: a scan header's length fits
        // its components, any other's leads to the next marker. One that
        // does not is random bytes in the data: a decoder gives up on the
        // photo at it, or skips by its length over the scans behind it.
        const int m = w >> 8;
        const bool fits = (m >= 0xD0 && m <= 0xD7) || (m == 0xDA ? IsScanHeader(in, p) : FollowLength(in, p) >= 0);
        if (w == 0x00FF || w == 0xFFFF || w == kMarkerEOI || (IsKnownMarker(w) && w != kMarkerSOI && fits))
            continue;
        if (p + 1 >= size)
            continue;
        AppendOffsetNode(job, uint64_t(p - st.llScanStart));
    }
}

void Walk(JpegScanJob& job, JpegByteReader& in, WalkKind kind, int64_t d)
{
    RepairEngineState& st = EngineState();
    const int64_t size = in.Size();
    int soiCount = 0;
    bool dqtSeen = false, sof0 = false, sof1 = false, sof2 = false, saneDht = false, anyDht = false;

    while (d < size) {
        if (st.nAbortRequested.load())
            return;
        if (in.Byte(d) != 0xFF) {
            d = in.Find(d + 1, size, 0xFF);
            continue;
        }
        const uint16_t w = in.Word(d);
        auto addAndSkip = [&]() {
            const bool add = kind == WalkKind::First ? (sof0 || sof1 || sof2 || job.nSaneDht == 1 || job.nDqtSeen == 1)
                                                     : (job.nSaneDht == 1 || job.nDqtSeen == 1);
            const int64_t next = FollowLength(in, d);
            // A table or frame segment whose length leads nowhere is no segment.
            if (add && next > 0) {
                AddNode(job, in, kind, d);
                d = next;
            } else {
                d += 2;
            }
        };
        if (w == kMarkerSOI && soiCount == 1 && d == 2) {
            d += 2; // the start marker written twice: one start
        } else if (w == kMarkerSOI) {
            ++soiCount;
            if (soiCount == 1 && d == 0) {
                AddNode(job, in, kind, d);
                d = 2;
            } else if (soiCount <= 2) {
                job.nSecondSoi = 1;
                AddNode(job, in, kind, d);
                d = size - 2;
            } else {
                return;
            }
        } else if (w == kMarkerDQT) {
            dqtSeen = true;
            job.nDqtSeen = 1;
            addAndSkip();
        } else if (w == kMarkerSOF0 || w == kMarkerSOF1 || w == kMarkerSOF2) {
            (w == kMarkerSOF0 ? sof0 : w == kMarkerSOF1 ? sof1 : sof2) = true;
            addAndSkip();
        } else if (w == kMarkerDHT) {
            const bool sane = in.BE16(d + 2) < 419;
            anyDht = true;
            if (sane)
                saneDht = true;
            job.nSaneDht = sane ? 1 : 0;
            addAndSkip();
        } else if (!IsKnownMarker(w)) {
            ++d;
        } else if (w == kMarkerEOI) {
            if (kind != WalkKind::First || d + 2 >= size) {
                AddNode(job, in, kind, d);
                return;
            }
            d += 2;
        } else if (w == kMarkerSOS) {
            // A header without any Huffman table is decoded with the
            // standard tables, which the rebuild then writes in.
            if (dqtSeen && (sof0 || sof1 || sof2) && (saneDht || (!anyDht && IsScanHeader(in, d)))) {
                ScanDataPass(job, in, kind, d);
                return;
            }
            d += 2;
        } else {
            if (soiCount == 0)
                return;
            int64_t next = FollowLength(in, d);
            // An EXIF segment whose length runs past it (also when it leads to
            // a later segment of the photo) or falls short of its data, or an
            // XMP or ICC segment whose length is damaged, ends behind its data.
            // (A JFIF segment's end is told by its fields.)
            // So does a Photoshop segment or a comment whose length leads
            // nowhere.
            const int64_t exifEnd = w == kMarkerAPP0 ? JfifSegmentEnd(in, d)
                                    : ((w == kMarkerAPP1 || w == kMarkerAPP2) && job.nExifEnds++ < 4)
                                            || ((w == kMarkerAPP13 || w == kMarkerCOM) && next < 0)
                                        ? DamagedLengthSegmentEnd(in, d)
                                        : -1;
            if (exifEnd > 0)
                next = exifEnd;
            AddNode(job, in, kind, d, exifEnd > 0 ? int(exifEnd - d - 2) : -1);
            d = next > 0 ? next : d + 2;
        }
    }
}

JpegByteReader ReaderOfState()
{
    RepairEngineState& st = EngineState();
    return JpegByteReader(st.pJpegFile, st.llFileSize);
}

} // namespace

void ScanJpegMarkers(int64_t llStart)
{
    RepairEngineState& st = EngineState();
    st.llSavedFileSize = st.llFileSize;
    JpegScanJob job;
    JpegByteReader in = ReaderOfState();
    const int64_t size = in.Size();
    const uint16_t first = in.Word(llStart);
    const uint16_t last = in.Word(size - 2);
    st.nMultiImageScan = (first != kMarkerSOI || last != kMarkerEOI) ? 1 : 0;
    if (first == kMarkerSOI) {
        int count = 0;
        bool inside = false;
        for (int64_t q = llStart; q < size;) {
            if (st.nAbortRequested.load())
                return;
            if (in.Byte(q) != 0xFF) {
                q = in.Find(q + 1, size, 0xFF);
                continue;
            }
            if (!inside && IsImageStart(in, q)) {
                ++count;
                inside = true;
                q += 3;
            } else if (inside && in.Word(q) == kMarkerEOI) {
                // On behind the EOI, where the next image of a run starts.
                ++count;
                inside = false;
                q += 2;
            } else {
                ++q;
            }
        }
        if (count >= 6 || (st.nMultiImageScan == 1 && count >= 4)) {
            st.nMultiImageScan = 1;
            for (int64_t q = llStart; q < size;) {
                if (st.nAbortRequested.load())
                    return;
                if (in.Byte(q) != 0xFF) {
                    q = in.Find(q + 1, size, 0xFF);
                    continue;
                }
                if (IsImageStart(in, q)) {
                    AddNode(job, in, WalkKind::First, q);
                    q += 3;
                } else {
                    ++q;
                }
            }
            return;
        }
    }
    st.nMultiImageScan = 0;
    if (first != kMarkerSOI)
        return;
    Walk(job, in, WalkKind::First, llStart);
}

void RescanJpegMarkers(int64_t llStart)
{
    JpegScanJob job;
    JpegByteReader in = ReaderOfState();
    Walk(job, in, WalkKind::Rescan, llStart);
}

void ScanImageMarkers(int64_t llStart)
{
    RepairEngineState& st = EngineState();
    st.nDqtSegments = 0;
    st.nDhtSegments = 0;
    JpegScanJob job;
    JpegByteReader in = ReaderOfState();
    Walk(job, in, WalkKind::Image, llStart);
}
