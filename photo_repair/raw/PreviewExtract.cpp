// The camera RAW and TIFF preview extractors. Every extractor locates up to
// two candidates by the file's own structure, keeps those that start with a
// JPEG start-of-image marker, falls back to a marker scan when none is left,
// and writes what remains.
#include "photo_repair/raw/PreviewExtract.h"

#include "photo_repair/raw/PreviewWriter.h"

#include <QHash>

namespace {

using photo_raw::Candidate;
using photo_raw::PreviewJob;

const uint8_t kPreviewExtractSoi[2] = {0xFF, 0xD8};
const uint8_t kPreviewExtractEoi[2] = {0xFF, 0xD9};
// Byte order mark, the number 42 and a first directory offset of 8. A TIFF header that points
// elsewhere does not match these eight bytes.
const uint8_t kII8[8] = {0x49, 0x49, 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00};
const uint8_t kMM8[8] = {0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08};

uint16_t Swap16(uint16_t v)
{
    return uint16_t((v >> 8) | (v << 8));
}

// Decides how PreviewPair goes on after a 513 entry. StopAtMissingLength ends at the first one,
// with or without a length; GoOn reads the rest of the directory, and a later complete pair
// replaces an earlier one.
enum class PairMode {
    StopAtMissingLength,
    GoOn
};

// The TIFF-structure reading shared by the members.
class TiffWalk {
public:
    // base is the file position that stored offsets count from: 0 for the file's own header, the
    // inner header's position for an embedded TIFF. The job is held by reference and must outlive
    // the walk.
    TiffWalk(PreviewJob& job, uint64_t base, bool bigEndian) : m_job(job), m_base(base), m_be(bigEndian) {}

    uint64_t Base() const { return m_base; }
    bool BigEndian() const { return m_be; }

    // With raw set, the tag is accepted in either byte order, whatever the walk's own order: 513
    // (0x0201) matches the bytes 01 02 as well as 02 01. Only the tag is treated so; counts and
    // values still follow m_be.
    bool TagIs(uint64_t entry, uint16_t wanted, bool raw)
    {
        if (raw) {
            const uint16_t stored = m_job.file.U16(entry, false);
            return stored == wanted || stored == Swap16(wanted);
        }
        return m_job.file.U16(entry, m_be) == wanted;
    }
    // An entry is 12 bytes: tag, type, 32-bit count, 32-bit value. The type is not looked at, so
    // the value is read as a full 32-bit number.
    uint32_t Value(uint64_t entry) { return m_job.file.U32(entry + 8, m_be); }
    uint32_t Count(uint64_t entry) { return m_job.file.U32(entry + 4, m_be); }

    // The entry count of the directory at DIR when it lies within 1..MAXCOUNT, else 0.
    int EntryCount(uint64_t dir, int maxCount = 76)
    {
        // Offset 0 means "no directory" throughout. NextIfd and FindOffset return it on failure,
        // so lookups can be chained without checks in between.
        if (dir == 0 || dir >= m_job.file.Size())
            return 0;
        const int count = m_job.file.U16(dir, m_be);
        return count >= 1 && count <= maxCount ? count : 0;
    }
    // The header stores this offset relative to its own start, hence the base is added.
    uint64_t Ifd0() { return m_base + m_job.file.U32(m_base + 4, m_be); }
    uint64_t NextIfd(uint64_t dir, int maxCount = 76)
    {
        const int count = EntryCount(dir, maxCount);
        if (count == 0)
            return 0;
        // The link follows the last entry: a directory at 8 with 3 entries has it at 8 + 2 + 36 =
        // 46.
        const uint32_t next = m_job.file.U32(dir + 2 + 12 * uint64_t(count), m_be);
        // A stored 0 ends the chain and must stay 0; adding the base would turn it into a
        // seemingly valid position.
        return next ? m_base + next : 0;
    }
    // The value of the first entry with TAG in the directory, offset by the base.
    uint64_t FindOffset(uint64_t dir, uint16_t tag, bool raw)
    {
        const int count = EntryCount(dir);
        for (int k = 0; k < count && !m_job.Aborted(); ++k) {
            const uint64_t entry = dir + 2 + 12 * uint64_t(k);
            if (TagIs(entry, tag, raw))
                return m_base + Value(entry);
        }
        return 0;
    }

    // The preview pair (tags 513 and 514) of a directory, from entry FIRST on.
    Candidate PreviewPair(uint64_t dir, bool raw, PairMode mode, int maxCount = 76, int first = 0)
    {
        // Stays empty if the directory is unusable or has no 513 entry from FIRST on.
        Candidate found;
        const int count = EntryCount(dir, maxCount);
        for (int k = first; k < count && !m_job.Aborted(); ++k) {
            const uint64_t entry = dir + 2 + 12 * uint64_t(k);
            if (!TagIs(entry, 513, raw))
                continue;
            // The length counts only if 514 is the very next entry.
            const bool lengthFollows = k + 1 < count && TagIs(entry + 12, 514, raw);
            if (lengthFollows) {
                found.start = m_base + Value(entry);
                // Only the start is an offset; the length takes no base.
                found.length = Value(entry + 12);
            } else if (found.start == 0) {
                // A start without a length is kept only while nothing better is known, so it never
                // displaces an earlier find.
                found.start = m_base + Value(entry);
                found.length = 0;
            }
            if (mode == PairMode::StopAtMissingLength)
                break;
            // Together with the loop's own step this resumes two entries on, even when the skipped
            // entry was not 514.
            ++k; // go on after the 514 position
        }
        return found;
    }

private:
    PreviewJob& m_job;
    uint64_t m_base;
    bool m_be;
};

// A TIFF header II*8 or MM*8 at OFF: sets BIGENDIAN.
bool TiffHeaderAt(PreviewJob& job, uint64_t off, bool* bigEndian)
{
    // On failure bigEndian keeps the caller's value.
    if (job.file.Matches(off, kII8, 8)) {
        *bigEndian = false;
        return true;
    }
    if (job.file.Matches(off, kMM8, 8)) {
        *bigEndian = true;
        return true;
    }
    return false;
}

// The first II*8 or MM*8 header of the file.
bool SearchTiffHeader(PreviewJob& job, uint64_t* base, bool* bigEndian)
{
    // Both orders are searched and the earlier hit wins. This relies on kNotFound being larger
    // than any real offset, so one missing header loses the comparison.
    const uint64_t ii = job.file.Find(0, kII8, 8, SourceFile::kNotFound, job.target.abort);
    const uint64_t mm = job.file.Find(0, kMM8, 8, SourceFile::kNotFound, job.target.abort);
    if (ii == SourceFile::kNotFound && mm == SourceFile::kNotFound)
        return false;
    *bigEndian = mm < ii;
    *base = std::min(ii, mm);
    return true;
}

// IFD0 -> Exif IFD (34665) -> MakerNote (37500): the maker note's offset or 0.
uint64_t MakerNote(PreviewJob& job, TiffWalk& walk, bool raw)
{
    // Both lookups add the walk's base, so the result is a position in the file. The bounds check
    // on exif keeps the second lookup inside the file.
    const uint64_t exif = walk.FindOffset(walk.Ifd0(), 34665, raw);
    if (exif == 0 || exif >= job.file.Size())
        return 0;
    const uint64_t note = walk.FindOffset(exif, 37500, raw);
    return note < job.file.Size() ? note : 0;
}

// ---- the members ----

void Arw(PreviewJob& job)
{
    // Without the exact header no directory is read and the marker scan does all the work.
    if (!job.file.Matches(0, kII8, 8)) {
        job.MultiScan(photo_raw::StartTest::Standard);
        return;
    }
    TiffWalk walk(job, 0, false);
    const uint64_t ifd0 = walk.Ifd0();
    // IFD0 gives the first candidate and IFD1 the second. A file without IFD1 leaves the second
    // empty, since NextIfd then returns 0.
    job.cand[0] = walk.PreviewPair(ifd0, false, PairMode::StopAtMissingLength);
    job.cand[1] = walk.PreviewPair(walk.NextIfd(ifd0), false, PairMode::GoOn);
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Standard);
}

void Srf(PreviewJob& job)
{
    if (job.file.Matches(0, kII8, 8)) {
        TiffWalk walk(job, 0, false);
        // Only IFD1 is consulted, so there is at most one structural candidate; the fallback is
        // likewise the single scan.
        job.cand[0] = walk.PreviewPair(walk.NextIfd(walk.Ifd0()), false, PairMode::GoOn);
    }
    if (!job.CheckCandidates())
        job.SingleScan(photo_raw::StartTest::Standard);
}

void Nrw(PreviewJob& job)
{
    if (job.file.Matches(0, kII8, 8)) {
        TiffWalk walk(job, 0, false);
        const uint64_t ifd0 = walk.Ifd0();
        const int count = walk.EntryCount(ifd0);
        for (int k = 0; k < count && !job.Aborted(); ++k) {
            const uint64_t entry = ifd0 + 2 + 12 * uint64_t(k);
            // Everything hangs on tag 330, the list of sub-directories: without it both candidates
            // stay empty.
            if (!walk.TagIs(entry, 330, false))
                continue;
            // TIFF entries are sorted by tag, so 513 can only come after 330 and the search starts
            // at the next entry.
            job.cand[0] = walk.PreviewPair(ifd0, false, PairMode::StopAtMissingLength, 76, k + 1);
            // The value is used as a pointer to a list of offsets, whose first element is the
            // sub-directory to read.
            const uint32_t pointer = walk.Value(entry);
            job.cand[1] = walk.PreviewPair(job.file.U32(pointer, false), false, PairMode::GoOn);
            break;
        }
    }
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Nrw);
}

void Orf(PreviewJob& job)
{
    const uint8_t header[4] = {0x49, 0x49, 0x52, 0x4F};
    bool structured = false;
    if (job.file.Matches(0, header, 4)) {
        TiffWalk walk(job, 0, false);
        // The first directory is taken to be at offset 8 without reading the header's offset
        // field.
        const uint64_t ifd1 = walk.NextIfd(8);
        job.cand[1] = walk.PreviewPair(ifd1, false, PairMode::StopAtMissingLength);
        structured = job.cand[1].start != 0;
    }
    if (!structured) {
        // Either a different header or a missing preview pair leads here: the first image starting
        // with SOI and DQT takes the place.
        job.cand[1] = job.FirstJpeg(0, photo_raw::kSoiDqt);
    }
    // Depends on cand[1] being settled first, as the other image is looked for behind it.
    job.cand[0] = job.JpegAfter(job.cand[1]);
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Standard);
}

void Raf(PreviewJob& job)
{
    uint64_t base = 0;
    bool be = false;
    const uint8_t fuji[8] = {'F', 'U', 'J', 'I', 'F', 'I', 'L', 'M'};
    const uint64_t at = job.file.Find(0, fuji, 8, SourceFile::kNotFound, job.target.abort);
    // Start and length are big-endian numbers 84 and 88 bytes after the signature, whatever byte
    // order the TIFF part uses.
    if (at != SourceFile::kNotFound)
        job.cand[0] = {job.file.U32(at + 84, true), job.file.U32(at + 88, true)};
    // The TIFF header lies somewhere inside the file, so it is searched for and its position
    // becomes the base of all offsets.
    if (SearchTiffHeader(job, &base, &be)) {
        TiffWalk walk(job, base, be);
        job.cand[1] = walk.PreviewPair(walk.NextIfd(walk.Ifd0()), true, PairMode::StopAtMissingLength);
    }
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Standard);
}

// Panasonic's second route: from the first FF D8 FF E1, the first FF D8 FF DB
// image, and the image after it.
void PanasonicByMarkers(PreviewJob& job)
{
    const uint8_t app1[4] = {0xFF, 0xD8, 0xFF, 0xE1};
    const uint64_t from = job.file.Find(0, app1, 4, SourceFile::kNotFound, job.target.abort);
    if (from == SourceFile::kNotFound)
        return;
    // Starting at the APP1 image skips any SOI and DQT bytes that occur earlier in the file.
    job.cand[1] = job.FirstJpeg(from, photo_raw::kSoiDqt);
    job.cand[0] = job.JpegAfter(job.cand[1]);
}

// Panasonic files begin with their own TIFF variant (II, 0x55): IFD0's tag 46
// holds the embedded full-size JPEG, its value count being the length.
Candidate PanasonicJpgFromRaw(PreviewJob& job)
{
    const uint8_t header[4] = {0x49, 0x49, 0x55, 0x00};
    if (!job.file.Matches(0, header, 4))
        return {};
    TiffWalk walk(job, 0, false);
    const uint64_t ifd0 = walk.Ifd0();
    // Allows up to 255 entries instead of the usual 76; a larger directory counts as unreadable
    // and yields no candidate.
    const int count = walk.EntryCount(ifd0, 255);
    for (int k = 0; k < count && !job.Aborted(); ++k) {
        const uint64_t entry = ifd0 + 2 + 12 * uint64_t(k);
        if (walk.TagIs(entry, 46, false))
            return {walk.Value(entry), walk.Count(entry)};
    }
    return {};
}

void Rw2(PreviewJob& job)
{
    uint64_t base = 0;
    bool be = false;
    // Read up front but applied last, because both routes below assign cand[0].
    const Candidate full = PanasonicJpgFromRaw(job);
    if (SearchTiffHeader(job, &base, &be)) {
        TiffWalk walk(job, base, be);
        job.cand[1] = walk.PreviewPair(walk.NextIfd(walk.Ifd0()), true, PairMode::StopAtMissingLength);
        job.cand[0] = job.JpegAfter(job.cand[1]);
    } else {
        PanasonicByMarkers(job);
    }
    // The image named by tag 46 takes precedence over the one found behind the preview, but only
    // if it has a length and begins with an SOI marker. Otherwise the earlier find stands.
    if (full.length != 0 && job.StartsWithSoi(full))
        job.cand[0] = full;
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Standard);
}

void Raw(PreviewJob& job)
{
    const uint8_t header[4] = {0x49, 0x49, 0x55, 0x00};
    if (job.file.Matches(0, header, 4)) {
        TiffWalk walk(job, 0, false);
        // Tag 46 points at an embedded JPEG. If that begins with APP1, the first SOI and DQT image
        // from there on becomes cand[1], and the image after it cand[0].
        const uint64_t value = walk.FindOffset(walk.Ifd0(), 46, false);
        const uint8_t app1[4] = {0xFF, 0xD8, 0xFF, 0xE1};
        if (value != 0 && job.file.Matches(value, app1, 4))
            job.cand[1] = job.FirstJpeg(value, photo_raw::kSoiDqt);
        job.cand[0] = job.JpegAfter(job.cand[1]);
    } else {
        PanasonicByMarkers(job);
    }
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Standard);
}

void Srw(PreviewJob& job)
{
    // Only four bytes are compared, so the first directory may be at any offset.
    const uint8_t header[4] = {0x4D, 0x4D, 0x00, 0x2A};
    if (job.file.Matches(0, header, 4)) {
        TiffWalk walk(job, 0, true);
        const uint64_t ifd1 = walk.NextIfd(walk.Ifd0());
        if (ifd1 != 0) {
            // IFD1 serves merely as a starting point: the first SOI after its entry count is
            // taken, and tags 513 and 514 are not read.
            const uint64_t start = job.file.Find(ifd1 + 2, kPreviewExtractSoi, 2, SourceFile::kNotFound, job.target.abort);
            job.cand[1] = job.JpegFrom(start);
        }
    } else {
        const uint64_t first = job.file.Find(0, photo_raw::kSoiDqt, 4, SourceFile::kNotFound, job.target.abort);
        // The first SOI and DQT image is passed over; the search goes on behind its four marker
        // bytes for the next SOI.
        if (first != SourceFile::kNotFound)
            job.cand[1] = job.JpegFrom(job.file.Find(first + 4, kPreviewExtractSoi, 2, SourceFile::kNotFound, job.target.abort));
    }
    job.cand[0] = job.JpegAfter(job.cand[1]);
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Standard);
}

void Bay(PreviewJob& job, PreviewTarget& target)
{
    uint64_t base = 0;
    bool be = false;
    if (SearchTiffHeader(job, &base, &be)) {
        // Reported to the caller as 1 for big-endian and 0 for little-endian. With no TIFF header
        // found, the field is left as it was.
        target.byteOrder = be ? 1 : 0;
        TiffWalk walk(job, base, be);
        job.cand[0] = walk.PreviewPair(walk.NextIfd(walk.Ifd0()), true, PairMode::StopAtMissingLength);
    }
    if (!job.CheckCandidates())
        job.SingleScan(photo_raw::StartTest::Standard);
}

void Cr2(PreviewJob& job)
{
    const uint8_t h0[4] = {0x49, 0x49, 0x2A, 0x00};
    const uint8_t h8[4] = {0x43, 0x52, 0x02, 0x00};
    bool ifd1Pair = false;
    if (job.file.Matches(0, h0, 4) && job.file.Matches(8, h8, 4)) {
        const uint8_t strip[2] = {0x11, 0x01};
        const uint8_t bytes[2] = {0x17, 0x01};
        // Looks for the plain bytes of tag 273 (0x0111, strip offsets) instead of walking IFD0,
        // and reads the value 8 bytes further on. Tag 279 (0x0117, strip byte counts) is then
        // sought behind it for the length.
        const uint64_t s = job.file.Find(0, strip, 2, SourceFile::kNotFound, job.target.abort);
        if (s != SourceFile::kNotFound) {
            job.cand[0].start = job.file.U32(s + 8, false);
            const uint64_t l = job.file.Find(s + 2, bytes, 2, SourceFile::kNotFound, job.target.abort);
            if (l != SourceFile::kNotFound)
                job.cand[0].length = job.file.U32(l + 8, false);
        }
        TiffWalk walk(job, 0, false);
        // IFD0 is taken to start at 16, after the TIFF header and the second signature. An IFD1
        // with more than 54 entries is rejected.
        job.cand[1] = walk.PreviewPair(walk.NextIfd(16, 76), false, PairMode::GoOn, 54);
        ifd1Pair = job.cand[1].start != 0;
    }
    // With no pair in IFD1, the marker search sets cand[1], and if it finds an image it also
    // replaces the cand[0] read from the strips.
    if (!ifd1Pair) {
        Candidate first = job.FirstJpeg(0, photo_raw::kSoiDqt);
        const Candidate dht = job.FirstJpeg(0, photo_raw::kSoiDht);
        // The image that comes first in the file wins: with DQT at 5000 and DHT at 3000, the one
        // at 3000 is taken. A start of 0 means not found and must not win.
        if (dht.start != 0 && (first.start == 0 || dht.start < first.start))
            first = dht;
        job.cand[1] = first;
        if (first.start != 0) {
            // Continues at the end of the first image, so nothing inside it can be picked as the
            // second.
            Candidate next = job.FirstJpeg(first.start + first.length, photo_raw::kSoiDqt);
            const Candidate nextDht = job.FirstJpeg(first.start + first.length, photo_raw::kSoiDht);
            if (nextDht.start != 0 && (next.start == 0 || nextDht.start < next.start))
                next = nextDht;
            job.cand[0] = next;
        }
    }
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Standard);
}

void Nef(PreviewJob& job)
{
    bool be = false;
    if (TiffHeaderAt(job, 0, &be)) {
        TiffWalk walk(job, 0, be);
        const uint64_t note = MakerNote(job, walk, true);
        const uint8_t nikon[5] = {'N', 'i', 'k', 'o', 'n'};
        if (note != 0 && job.file.Matches(note, nikon, 5)) {
            // The maker note holds a TIFF structure of its own, 10 bytes in. Offsets inside the
            // note count from there, not from the file's start.
            const uint64_t base = note + 10;
            bool noteBe = be;
            // The inner header may state its own byte order; if neither letter is there, the outer
            // order is used.
            if (job.file.U8(base) == 'I' || job.file.U8(base) == 'M')
                noteBe = job.file.U8(base) == 'M';
            TiffWalk inner(job, base, noteBe);
            // Eight bytes of inner header follow the base, so the directory is expected at 10 + 8
            // = 18 bytes into the note.
            const uint64_t dir = note + 18;
            const int count = inner.EntryCount(dir);
            for (int k = 0; k < count && !job.Aborted(); ++k) {
                const uint64_t entry = dir + 2 + 12 * uint64_t(k);
                if (inner.TagIs(entry, 17, true)) {
                    // Tag 17 holds the offset of the preview's directory relative to the inner
                    // header.
                    job.cand[1] = inner.PreviewPair(base + inner.Value(entry), true, PairMode::GoOn);
                    break;
                }
            }
        }
    }
    job.cand[0] = job.JpegAfter(job.cand[1]);
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Standard);
}

void Pef(PreviewJob& job)
{
    // Anything that is not the little-endian header is read as big-endian; the directory checks
    // then have to reject a file that is neither.
    const bool be = !job.file.Matches(0, kII8, 8);
    TiffWalk walk(job, 0, be);
    const uint64_t note = MakerNote(job, walk, true);
    const uint8_t aoc[4] = {'A', 'O', 'C', 0};
    if (note != 0 && job.file.Matches(note, aoc, 4)) {
        // Only two fixed entry positions are examined. If both carry tag 3, the second overrides
        // the first.
        for (uint64_t entry : {note + 32, note + 44}) {
            // The length is this entry's value, and the start is the value of the 12-byte entry
            // after it: for the entry at note + 32 they are read at note + 40 and note + 52.
            if (job.file.U16(entry, true) == 3)
                job.cand[0] = {job.file.U32(entry + 20, be), job.file.U32(entry + 8, be)};
        }
    }
    job.cand[1] = walk.PreviewPair(walk.NextIfd(walk.Ifd0()), false, PairMode::StopAtMissingLength);
    if (!job.CheckCandidates())
        job.MultiScan(photo_raw::StartTest::Pef);
}

void Erf(PreviewJob& job)
{
    // Goes together with the start one byte past the stored offset below; change both or neither.
    job.leadingFF = true;
    bool be = false;
    if (TiffHeaderAt(job, 0, &be)) {
        TiffWalk walk(job, 0, be);
        const uint64_t note = MakerNote(job, walk, true);
        const uint8_t epson[8] = {'E', 'P', 'S', 'O', 'N', 0, 1, 0};
        if (note != 0 && job.file.Matches(note, epson, 8)) {
            // The directory follows the 8-byte signature. Unlike the Nikon note, its offsets count
            // from the start of the file.
            const uint64_t dir = note + 8;
            const int count = walk.EntryCount(dir);
            for (int k = 0; k < count && !job.Aborted(); ++k) {
                const uint64_t entry = dir + 2 + 12 * uint64_t(k);
                if (walk.TagIs(entry, 640, true)) {
                    // The entry's count is the length in bytes and its value the offset.
                    job.cand[0] = {uint64_t(walk.Value(entry)) + 1, walk.Count(entry)};
                    break;
                }
            }
        }
    }
    if (!job.CheckCandidates())
        job.SingleScan(photo_raw::StartTest::Erf);
}

void Mrw(PreviewJob& job)
{
    job.leadingFF = true;
    uint64_t base = 0;
    bool be = false;
    if (SearchTiffHeader(job, &base, &be)) {
        TiffWalk walk(job, base, be);
        const uint64_t note = MakerNote(job, walk, true);
        // This note has no signature, so the directory begins at its first byte. A missing note is
        // 0 and gives no entries.
        const int count = walk.EntryCount(note);
        for (int k = 0; k < count && !job.Aborted(); ++k) {
            const uint64_t entry = note + 2 + 12 * uint64_t(k);
            if (!walk.TagIs(entry, 136, true))
                continue;
            // The stored offset counts from the TIFF header, which need not be at the file's
            // start, so the base is added as well as the one byte that goes with leadingFF.
            job.cand[0].start = uint64_t(walk.Value(entry)) + base + 1;
            // The length is accepted only from the entry directly after; otherwise the length
            // stays unset.
            if (k + 1 < count && walk.TagIs(entry + 12, 137, true))
                job.cand[0].length = walk.Value(entry + 12);
            break;
        }
    }
    if (!job.CheckCandidates())
        job.SingleScan(photo_raw::StartTest::Mrw);
}

void Tiff(PreviewJob& job)
{
    const uint8_t le[4] = {0x49, 0x49, 0x2A, 0x00};
    const uint8_t be[4] = {0x4D, 0x4D, 0x00, 0x2A};
    const bool isLe = job.file.Matches(0, le, 4);
    if (isLe || job.file.Matches(0, be, 4)) {
        TiffWalk walk(job, 0, !isLe);
        const uint64_t ifd0 = walk.Ifd0();
        const int count = walk.EntryCount(ifd0);
        uint64_t from = 0;
        for (int k = 0; k < count && !job.Aborted(); ++k) {
            const uint64_t entry = ifd0 + 2 + 12 * uint64_t(k);
            // Tag 34665 is the Exif directory and 34377 the Photoshop resources. Whichever comes
            // first in IFD0 only sets where the search below begins.
            if (walk.TagIs(entry, 34665, true) || walk.TagIs(entry, 34377, true)) {
                from = walk.Value(entry);
                break;
            }
        }
        if (from != 0) {
            // "8BIM" followed by resource number 1033 or 1036, the two Photoshop thumbnail
            // resources.
            const uint8_t r1033[6] = {0x38, 0x42, 0x49, 0x4D, 0x04, 0x09};
            const uint8_t r1036[6] = {0x38, 0x42, 0x49, 0x4D, 0x04, 0x0C};
            const uint64_t a = job.file.Find(from, r1033, 6, SourceFile::kNotFound, job.target.abort);
            const uint64_t b = job.file.Find(from, r1036, 6, SourceFile::kNotFound, job.target.abort);
            const uint64_t hit = std::min(a, b);
            if (hit != SourceFile::kNotFound) {
                // Skips signature and number (6), an empty name (2), the size (4) and the
                // thumbnail header (28), 40 bytes in all, to reach the JPEG data.
                const uint64_t start = hit + 40;
                // 0 means that no end marker was found, and the candidate stays empty.
                const uint64_t end = job.LastEoiFrom(start);
                if (end != 0)
                    job.cand[0] = {start, end - start};
            }
        }
    }
    if (!job.CheckCandidates())
        job.SingleScan(photo_raw::StartTest::Standard);
}

void Crw(PreviewJob& job)
{
    const uint8_t header[4] = {0x49, 0x49, 0x1A, 0x00};
    const uint64_t size = job.file.Size();
    if (job.file.Matches(0, header, 4) && size >= 4) {
        // The file's last four bytes locate the directory, counted from the end of the 26-byte
        // header.
        const uint64_t table = uint64_t(job.file.U32(size - 4, false)) + 26;
        const int count = job.file.U16(table, false);
        // The position comes from file data, so the position and the count are both checked before
        // a record is used.
        if (table < size && count >= 1 && count <= 76) {
            for (int k = 0; k < count && !job.Aborted(); ++k) {
                // Records are 10 bytes: tag, 32-bit length, 32-bit offset. The second one is thus
                // at table + 12.
                const uint64_t record = table + 2 + 10 * uint64_t(k);
                if (job.file.U16(record, false) == 0x2007) {
                    // The record's offset also counts from the end of the header, hence 26 again.
                    job.cand[0] = {uint64_t(job.file.U32(record + 6, false)) + 26, job.file.U32(record + 2, false)};
                    break;
                }
            }
        }
    }
    if (!job.CheckCandidates())
        job.SingleScan(photo_raw::StartTest::Standard);
}

// Chooses one of four routes by the first bytes: little-endian TIFF, big-endian TIFF with its
// directory at 8, directory at 18 or plain JPEG, and everything else. The last two have no scan as
// a fallback.
void Dng(PreviewJob& job)
{
    const uint8_t route3[8] = {0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x12};
    if (job.file.Matches(0, kII8, 8)) {
        const uint8_t app14[4] = {0xFF, 0xD8, 0xFF, 0xEE};
        const uint64_t start = job.file.Find(0, app14, 4, SourceFile::kNotFound, job.target.abort);
        if (start != SourceFile::kNotFound) {
            job.cand[0] = job.JpegFrom(start);
            if (job.cand[0].length == 0)
                return; // an image without an end: nothing, and no fallback
        }
        if (!job.CheckCandidates())
            job.SingleScan(photo_raw::StartTest::DngLittle);
        // This route yields at most one image, so whatever is in the second slot is dropped before
        // writing.
        job.cand[1] = {};
        return;
    }
    if (job.file.Matches(0, kMM8, 8)) {
        TiffWalk walk(job, 0, true);
        // Tag 50740 is the DNG private data, in which a maker note with a TIFF header of its own
        // may be embedded.
        const uint64_t priv = walk.FindOffset(walk.Ifd0(), 50740, true);
        if (priv != 0) {
            uint64_t base = 0;
            bool be = true;
            // The nested header must start within the first 50 bytes of the private data.
            for (uint64_t p = priv; p < priv + 50 && p < job.file.Size(); ++p) {
                if (TiffHeaderAt(job, p, &be)) {
                    base = p;
                    break;
                }
            }
            if (base != 0) {
                TiffWalk inner(job, base, be);
                // The header just matched states a directory offset of 8, so it need not be read
                // again.
                const uint64_t ifd0 = base + 8;
                const int count = inner.EntryCount(ifd0);
                for (int k = 0; k < count && !job.Aborted(); ++k) {
                    const uint64_t entry = ifd0 + 2 + 12 * uint64_t(k);
                    if (inner.TagIs(entry, 17, true)) {
                        job.cand[1] = inner.PreviewPair(base + inner.Value(entry), true, PairMode::StopAtMissingLength);
                        break;
                    }
                }
                const uint8_t app14[4] = {0xFF, 0xD8, 0xFF, 0xEE};
                // The image behind the preview must begin with SOI and APP14 here.
                job.cand[0] = job.JpegAfter(job.cand[1], app14);
            }
        }
        if (!job.CheckCandidates())
            job.MultiScan(photo_raw::StartTest::DngBig);
        return;
    }
    const uint8_t soiApp0[4] = {0xFF, 0xD8, 0xFF, 0xE0};
    if (job.file.Matches(0, route3, 8) || job.file.Matches(0, kPreviewExtractSoi, 2)) {
        // The header of this route places the directory at 0x12 = 18, so the count is there and
        // the entries start at 20. A file that is a plain JPEG passes through the same reads.
        const int count = job.file.U16(18, true);
        uint64_t offset = 0;
        for (int k = 0; k < count && k < 76 && !job.Aborted(); ++k) {
            const uint16_t stored = job.file.U16(20 + 12 * uint64_t(k), false);
            // The tag is read little-endian from big-endian data: 0x34C6 is tag 50740 (0xC634) and
            // 0x1101 is tag 273 (0x0111). The middle value accepts 50740 stored the other way
            // round.
            if (stored == 0x34C6 || stored == 0xC634 || stored == 0x1101) {
                offset = job.file.U32(20 + 12 * uint64_t(k) + 8, true);
                break;
            }
        }
        // The value may point at something other than an image, so it must show an SOI marker
        // first.
        if (offset != 0 && job.file.Matches(offset, kPreviewExtractSoi, 2))
            job.cand[0] = job.JpegFrom(offset);
        // With no complete image at the offset, the search starts again at the file's earliest
        // APP0 or DQT image start.
        if (job.cand[0].length == 0) {
            const uint64_t a = job.file.Find(0, soiApp0, 4, SourceFile::kNotFound, job.target.abort);
            const uint64_t b = job.file.Find(0, photo_raw::kSoiDqt, 4, SourceFile::kNotFound, job.target.abort);
            const uint64_t from = std::min(a, b);
            if (from != SourceFile::kNotFound)
                job.cand[0] = job.JpegFrom(job.NextStart(from, photo_raw::StartTest::DngRoute3));
        }
        if (job.cand[0].length != 0) {
            const uint64_t end = job.cand[0].start + job.cand[0].length;
            // A second image counts only if it begins exactly where the first one ends.
            if (job.file.Matches(end, soiApp0, 4))
                job.cand[1] = job.JpegFrom(end);
        }
        // The result is ignored on purpose of this route: failing candidates lead to no further
        // scan.
        job.CheckCandidates();
        return;
    }
    const uint8_t soiApp14[4] = {0xFF, 0xD8, 0xFF, 0xEE};
    uint64_t from = SourceFile::kNotFound;
    // Keeps the smallest offset of the three patterns; one that is absent gives kNotFound and
    // cannot lower it.
    for (const uint8_t* pattern : {photo_raw::kSoiDqt, soiApp0, soiApp14})
        from = std::min(from, job.file.Find(0, pattern, 4, SourceFile::kNotFound, job.target.abort));
    if (from != SourceFile::kNotFound)
        job.cand[0] = job.JpegFrom(job.NextStart(from, photo_raw::StartTest::DngOther));
    job.CheckCandidates();
}

} // namespace

// Cuts at the first dot, not the last: "a.b.CR2" gives "a", and ".x.CR2" gives "x" because empty
// parts are skipped. Names that differ only after the first dot therefore share a base name.
QString PreviewBaseName(const QString& path)
{
    const QStringList parts = QFileInfo(path).fileName().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.first();
}

// BODY is pasted into the function and uses its job and target by name. A return inside a called
// extractor only ends the search; WriteCandidates still runs afterwards.
#define AG_EXTRACTOR(NAME, BODY)                                                                                       \
    void NAME(PreviewTarget& target, const QString& path)                                                              \
    {                                                                                                                  \
        PreviewJob job(target, path);                                                                                  \
        if (!job.Opened())                                                                                             \
            return;                                                                                                    \
        BODY;                                                                                                          \
        job.WriteCandidates(QStringLiteral(".jpg"));                                                                   \
    }

// SR2 files are read by the same code as ARW.
AG_EXTRACTOR(ExtractArwPreview, Arw(job))
AG_EXTRACTOR(ExtractSr2Preview, Arw(job))
AG_EXTRACTOR(ExtractSrfPreview, Srf(job))
AG_EXTRACTOR(ExtractNrwPreview, Nrw(job))
AG_EXTRACTOR(ExtractOrfPreview, Orf(job))
AG_EXTRACTOR(ExtractRafPreview, Raf(job))
AG_EXTRACTOR(ExtractRw2Preview, Rw2(job))
AG_EXTRACTOR(ExtractRawPreview, Raw(job))
AG_EXTRACTOR(ExtractSrwPreview, Srw(job))
AG_EXTRACTOR(ExtractBayPreview, Bay(job, target))
AG_EXTRACTOR(ExtractCr2Preview, Cr2(job))
AG_EXTRACTOR(ExtractNefPreview, Nef(job))
AG_EXTRACTOR(ExtractErfPreview, Erf(job))
AG_EXTRACTOR(ExtractMrwPreview, Mrw(job))
AG_EXTRACTOR(ExtractTiffPreview, Tiff(job))
AG_EXTRACTOR(ExtractCrwPreview, Crw(job))
AG_EXTRACTOR(ExtractDngPreview, Dng(job))
#undef AG_EXTRACTOR

void ExtractPefPreview(PreviewTarget& target, const QString& path)
{
    // Written out because the macro fixes the ending to ".jpg" and this format writes ".jpeg".
    PreviewJob job(target, path);
    if (!job.Opened())
        return;
    Pef(job);
    job.WriteCandidates(QStringLiteral(".jpeg"));
}

// The lookup is case-sensitive, so the suffix must arrive in upper case and without its dot. An
// unknown suffix gives nullptr, which the caller must check before calling.
PreviewExtractor PreviewExtractorForSuffix(const QString& upperSuffix)
{
    static const QHash<QString, PreviewExtractor> table = {
        {"CR2", ExtractCr2Preview}, {"CR3", ExtractCr3Preview},   {"NRW", ExtractNrwPreview},
        {"ARW", ExtractArwPreview}, {"NEF", ExtractNefPreview},   {"SR2", ExtractSr2Preview},
        {"SRF", ExtractSrfPreview}, {"TIFF", ExtractTiffPreview}, {"TIF", ExtractTiffPreview},
        {"CRW", ExtractCrwPreview}, {"PEF", ExtractPefPreview},   {"ORF", ExtractOrfPreview},
        {"RAF", ExtractRafPreview}, {"RW2", ExtractRw2Preview},   {"DNG", ExtractDngPreview},
        {"ERF", ExtractErfPreview}, {"MRW", ExtractMrwPreview},   {"SRW", ExtractSrwPreview},
        {"RAW", ExtractRawPreview}, {"BAY", ExtractBayPreview},
    };
    return table.value(upperSuffix, nullptr);
}
