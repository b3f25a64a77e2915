// Size finders of camera raw files: the TIFF-built formats of several makers,
// which confirm the maker from the camera text and measure the file from the
// directories that maker keeps its raw data in, and the containers that are
// not TIFF files at their top level.
#include "recovery/carving/FinderSupport.h"

using namespace carve;
using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadBE64;
using platform::LoadLE16;
using platform::LoadLE32;

namespace {

// In a directory sorted by tag this entry comes after the strip entries 273 and 279, so NefWalk
// uses it as the point where both strip entries must have been seen.
constexpr uint16_t kXResolution = 282;
constexpr uint16_t kDateTimeOriginal = 36867;

// Reads the first 16 bytes and tests the header. order: 0 none, 1 LE, 2 BE.
int Header(RawFileSys& fs, uint8_t drive, int64_t startBlock, QByteArray* head, bool allowLe, bool allowBe,
           bool testPhaseOne)
{
    // Sixteen bytes cover the 4-byte magic, the offset of the first directory at 4 and the 8-byte
    // mark tested at 8. A failed read gives 0, the same answer as an unknown header.
    if (!ReadHitBytes(fs, drive, startBlock, 0, 16, head))
        return 0;
    const char* b = head->constData();
    int order = 0;
    if (allowLe && std::memcmp(b, "II*\0", 4) == 0)
        order = 1;
    else if (allowBe && std::memcmp(b, "MM\0*", 4) == 0)
        order = 2;
    // A header with a valid magic is still turned away when this mark follows it, so the hit is
    // not claimed by a finder for plain TIFF layouts. The MEF and PEF finders pass false and skip
    // this test.
    if (order && testPhaseOne && std::memcmp(b + 8, kPhaseOneMark, 8) == 0)
        return 0;
    return order;
}

// Decodes a 32-bit number from the bytes already read, in the byte order stored in h. The callers
// therefore build the TiffHit from the header's order first and then ask for offset 4, the
// position of the first directory.
uint32_t HeadLong(const TiffHit& h, const QByteArray& head, int at)
{
    return h.U32(reinterpret_cast<const uint8_t*>(head.constData()) + at);
}

// A JPEG pair of tags in a directory gives fragment pair `pair`.
void JpegPair(const Ifd& d, uint32_t add, CarvedFragments* f, int pair)
{
    // The walk depends on the offset entry standing before the length entry, as it does in a
    // directory sorted by tag, because the length ends the walk. The offset is moved by add to
    // count from the start of the hit; the length is stored as it is. With add 160 and an entry
    // value of 1000 the stored offset is 1160.
    for (const IfdEntry& e : d.entries) {
        if (e.tag == kJpegOffset) {
            if (pair == 0)
                f->dwOffset0 = e.value + add;
            else
                f->dwOffset1 = e.value + add;
        } else if (e.tag == kJpegLength) {
            if (pair == 0)
                f->dwLength0 = e.value;
            else
                f->dwLength1 = e.value;
            return;
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfErf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    const int order = Header(*this, drive, startBlock, &head, true, true, true);
    if (!order)
        return 0;
    TiffHit h{*this, drive, startBlock, order == 2};
    Ifd ifd0;
    if (!ReadIfd(h, HeadLong(h, head, 4), 3, &ifd0))
        return 0;
    CameraWalk w;
    w.makerTag = 270;
    uint32_t exif = 0;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kExifIfd)
            exif = e.value;
        else
            w.Take(h, e);
    }
    // The maker is confirmed before the record is written, so a rejected hit leaves the size and
    // fragments as they came in. What follows is optional: a directory that cannot be read leaves
    // its fields unset but does not reject the file.
    if (w.samsung || !w.text.StartsWith("EPSON"))
        return 0;
    Frags f(rec);
    Ifd d;
    if (exif && ReadIfd(h, exif, 3, &d)) {
        const IfdEntry* mn = d.Find(kMakerNote);
        // The directory of the maker note starts 8 bytes into the note. mn points into d, which
        // this call refills, so its value is taken as an argument beforehand and mn must not be
        // used afterwards.
        if (mn && mn->value && ReadIfd(h, uint64_t(mn->value) + 8, 3, &d)) {
            if (const IfdEntry* e = d.Find(0x0280)) {
                f->dwOffset0 = e->value;
                f->dwLength0 = e->count;
                // The end of the embedded picture is the first measure of the file. An entry with
                // value 5000 and count 20000 gives picture range 5000 to 25000 and a size of
                // 25000.
                rec->nSize = int64_t(uint64_t(e->value) + e->count);
            }
        }
    }
    // The found name is collected in a global string. Clearing it here drops what was gathered
    // before, so it has to happen ahead of CloseCamera.
    gApp.strRawFoundName.clear();
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, 0, 0, startBlock, true);
    return 1;
}

// Locates the first JPEG start with an Exif segment in the window and reads the file's offset
// table at fixed distances in front of it. The camera text and a second preview then come from the
// TIFF structure inside that JPEG.
uint8_t RawFileSys::FindEndOfRaf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    CarveWindow win(*this, drive, startBlock, 3);
    if (!win.IsAllocated() || !win.LoadAt(0) || std::memcmp(win.Data(), "FUJIFILM", 8) != 0)
        return 0;
    const uint8_t* b = win.Data();
    const int64_t size3 = win.Size();
    // J is the position of the JPEG start, or -1 when the window holds none. The first match wins,
    // so a later picture in the raw data cannot move the table positions derived from J.
    int64_t J = -1;
    for (int64_t i = 0; i + 4 < size3; ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xD8 && b[i + 2] == 0xFF && b[i + 3] == 0xE1) {
            J = i;
            break;
        }
    // Bounds-checked read for positions counted back from J, which can fall before the window: J =
    // 20 makes J - 48 equal to -28 and the read fails. The callers join two reads with &&, so a
    // size or a picture range is set from both numbers or not at all.
    auto be32 = [&](int64_t at, uint32_t* v) {
        if (at < 0 || at + 4 > size3)
            return false;
        *v = LoadBE32(b + at);
        return true;
    };
    Frags f(rec);
    bool bigExif = false;
    int64_t B = 12;
    uint32_t a = 0, c = 0;
    // The TIFF header of an Exif segment lies 12 bytes behind the JPEG start: 2 for the start
    // marker, 2 for the segment marker, 2 for its length and 6 for the Exif text. Its byte order
    // selects the layout. With J at 108 this branch takes the size from 100 and 104 and the
    // picture from 84 and 88; with J at 148 the other branch reads the same four places.
    if (J >= 0 && J + 16 <= size3 && std::memcmp(b + J + 12, "MM\0*", 4) == 0) {
        bigExif = true;
        B = J + 12;
        if (be32(J - 8, &a) && be32(J - 4, &c))
            rec->nSize = int64_t(uint64_t(a) + c);
        if (be32(J - 24, &a) && be32(J - 20, &c)) {
            f->dwOffset0 = a;
            f->dwLength0 = c;
        }
    } else {
        if (J >= 0)
            B = J + 12;
        else
            J = size3 - 4;
        if (be32(J - 44, &a) && be32(J - 48, &c))
            rec->nSize = int64_t(uint64_t(a) + c);
        if (be32(J - 64, &a) && be32(J - 60, &c)) {
            f->dwOffset0 = a;
            f->dwLength0 = c;
        }
    }
    CameraWalk w;
    // The base B makes directory offsets count from the embedded TIFF header. The same base is
    // added again when a JPEG pair is stored, since fragments count from the start of the hit.
    TiffHit h{*this, drive, startBlock, bigExif, uint64_t(B)};
    Ifd ifd0;
    // J + 16 is the TIFF header plus 4, the offset of the first directory. Without a JPEG, J lies
    // 4 bytes before the window end, the test fails, first stays 0 and no directory is read.
    uint32_t first = 0;
    if (J + 20 < size3)
        first = h.U32(b + J + 16);
    if (first && ReadIfd(h, first, 3, &ifd0)) {
        for (const IfdEntry& e : ifd0.entries)
            w.Take(h, e);
        // When w.samsung is set, the text gathered so far is dropped but the hit is kept, since
        // the signature at the start has already identified the format. The finders that identify
        // a file by its camera text return 0 in this case.
        if (!w.samsung) {
            Ifd d;
            if (ifd0.nextKnown && ifd0.next && ReadIfd(h, ifd0.next, 3, &d))
                JpegPair(d, uint32_t(B), f.f, 1);
        } else {
            w.text = CameraText();
        }
    }
    gApp.strRawFoundName.clear();
    CloseCamera(rec, f.f, w, 0, 0, startBlock, true);
    return 1;
}

// Takes the big-endian TIFF header, confirms the maker from the first directory and measures the
// file from the strip entries of the first sub-directory, which also supplies the picture
// dimensions.
uint8_t RawFileSys::FindEndOfMef(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    if (Header(*this, drive, startBlock, &head, false, true, false) != 2)
        return 0;
    TiffHit h{*this, drive, startBlock, true};
    Ifd ifd0;
    if (!ReadIfd(h, HeadLong(h, head, 4), 3, &ifd0))
        return 0;
    CameraWalk w;
    uint32_t S = 0;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kSubIfds)
            S = e.value;
        else
            w.Take(h, e);
    }
    if (w.samsung || !w.text.StartsWith("Mamiya"))
        return 0;
    Frags f(rec);
    uint32_t width = 0, height = 0, S1 = 0;
    Ifd d;
    // The value of the sub-directory entry is the position of a list here, so one more read is
    // needed: S points to the list and S1, its first number, to the directory itself.
    if (S && h.Long(S, &S1) && ReadIfd(h, S1, 3, &d)) {
        // The offset is assigned and the byte count added, so the offset entry has to come first,
        // as it does in tag order. Offset 2000 and count 3000 give 5000. The sum is then cut to 32
        // bits, the width of TIFF offsets.
        uint64_t size = 0;
        for (const IfdEntry& e : d.entries) {
            if (e.tag == kImageWidth)
                width = e.Number(h);
            else if (e.tag == kImageLength)
                height = e.Number(h);
            else if (e.tag == kStripOffsets)
                size = e.value;
            else if (e.tag == kStripByteCounts)
                size += e.value;
        }
        rec->nSize = int64_t(uint32_t(size));
    }
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, width, height, startBlock);
    return 1;
}

// Follows the chain of directories to the third one for the main preview and the size, then looks
// in the maker note for a second preview. A missing link in either path leaves those values unset
// without rejecting the file.
uint8_t RawFileSys::FindEndOfPef(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    if (Header(*this, drive, startBlock, &head, false, true, false) != 2)
        return 0;
    TiffHit h{*this, drive, startBlock, true};
    Ifd ifd0;
    if (!ReadIfd(h, HeadLong(h, head, 4), 3, &ifd0))
        return 0;
    CameraWalk w;
    uint32_t exif = 0, width = 0, height = 0;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kImageWidth)
            width = e.Number(h);
        else if (e.tag == kImageLength)
            height = e.Number(h);
        else if (e.tag == kExifIfd)
            exif = e.value;
        else
            w.Take(h, e);
    }
    // Files marked as DNG are refused even when the maker text fits, so the same camera's DNG
    // output is not claimed under this type.
    if (w.dng || w.samsung || !w.text.StartsWith("PENTAX"))
        return 0;
    Frags f(rec);
    Ifd d;
    // nextKnown is tested before next is used, so a link that could not be read is not followed. d
    // serves first as the second directory and is then refilled with the third.
    if (ifd0.nextKnown && ifd0.next && ReadIfd(h, ifd0.next, 3, &d) && d.nextKnown && d.next
        && ReadIfd(h, d.next, 3, &d)) {
        for (const IfdEntry& e : d.entries) {
            if (e.tag == kJpegOffset)
                f->dwOffset0 = e.value;
            else if (e.tag == kJpegLength) {
                f->dwLength0 = e.value;
                // The preview's end is taken as the file size: offset 8000000 and length 500000
                // give 8500000. The offset entry must already have been met, since the length
                // entry ends the walk.
                rec->nSize = int64_t(uint64_t(f->dwOffset0) + e.value);
                break;
            }
        }
    }
    if (exif && ReadIfd(h, exif, 3, &d)) {
        const IfdEntry* mn = d.Find(kMakerNote);
        // Here the note's directory starts 6 bytes in. Tag 3 holds the length and tag 4 the
        // offset, the reverse of the usual JPEG pair, so the walk may stop at tag 4 with both
        // values known. The offset counts from the start of the hit and needs no base.
        if (mn && mn->value && ReadIfd(h, uint64_t(mn->value) + 6, 3, &d)) {
            for (const IfdEntry& e : d.entries) {
                if (e.tag == 3)
                    f->dwLength1 = e.value;
                else if (e.tag == 4) {
                    f->dwOffset1 = e.value;
                    break;
                }
            }
        }
    }
    gApp.strRawFoundName.clear();
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, width, height, startBlock, true);
    return 1;
}

// Accepts little-endian files of two named models and refuses a first directory with
// sub-directories, which sets this format apart from the one FindEndOfSr2 measures through its
// sub-directory.
uint8_t RawFileSys::FindEndOfSrf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    if (Header(*this, drive, startBlock, &head, true, false, true) != 1)
        return 0;
    TiffHit h{*this, drive, startBlock, false};
    Ifd ifd0;
    const uint32_t O0 = HeadLong(h, head, 4);
    if (!ReadIfd(h, O0, 4, &ifd0))
        return 0;
    CameraWalk w;
    uint32_t width = 0, height = 0, SB = 0, exif = 0;
    int64_t P = -1;
    for (size_t i = 0; i < ifd0.entries.size(); ++i) {
        const IfdEntry& e = ifd0.entries[i];
        if (e.tag == kImageWidth)
            width = e.Number(h);
        else if (e.tag == kImageLength)
            height = e.Number(h);
        else if (e.tag == kSubIfds)
            return 0;
        else if (e.tag == kStripByteCounts)
            SB = e.value;
        else if (e.tag == kExifIfd)
            exif = e.value;
        else if (e.tag == 0x286)
            P = int64_t(O0) + 2 + 12 * int64_t(i);
        else
            w.Take(h, e);
    }
    if (w.dng || w.samsung || !(w.text.StartsWith("SONY DSC-R1") || w.text.StartsWith("SONY DSC-F828")))
        return 0;
    Frags f(rec);
    Ifd d;
    if (exif && ReadIfd(h, exif, 4, &d)) {
        // The strip data is counted as following the maker note, so the size is the end of the
        // note plus the strip byte count. A note at 30000 with 2000 bytes and a strip count of
        // 1000000 give 1032000.
        if (const IfdEntry* mn = d.Find(kMakerNote))
            rec->nSize = int64_t(uint64_t(SB) + mn->value + mn->count);
    }
    if (P >= 0 && ReadIfd(h, uint64_t(P), 4, &d))
        JpegPair(d, 0, f.f, 0);
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, width, height, startBlock);
    return 1;
}

// Works like the other little-endian finder for this maker, but takes the main preview straight
// from the first directory and the size from the sub-directory. The preview of the second
// directory goes to pair 1.
uint8_t RawFileSys::FindEndOfSr2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    if (Header(*this, drive, startBlock, &head, true, false, true) != 1)
        return 0;
    TiffHit h{*this, drive, startBlock, false};
    Ifd ifd0;
    if (!ReadIfd(h, HeadLong(h, head, 4), 4, &ifd0))
        return 0;
    CameraWalk w;
    // The fragments are needed before the maker is known, because the walk over the first
    // directory already fills pair 0. That is why the rejection below has to put pair 0 back to
    // zero.
    Frags f(rec);
    uint32_t S = 0;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kJpegOffset)
            f->dwOffset0 = e.value;
        else if (e.tag == kJpegLength)
            f->dwLength0 = e.value;
        else if (e.tag == kSubIfds)
            S = e.value;
        else
            w.Take(h, e);
    }
    if (w.dng || w.samsung || !w.text.StartsWith("SONY DSC-R1")) {
        f->dwOffset0 = f->dwLength0 = 0;
        return 0;
    }
    uint32_t width = 0, height = 0;
    Ifd d;
    // S is used directly as a directory position, without reading a list: a TIFF entry holding a
    // single 32-bit offset stores it in the value field itself.
    if (S && ReadIfd(h, S, 4, &d)) {
        uint64_t so = 0;
        for (const IfdEntry& e : d.entries) {
            if (e.tag == kImageWidth)
                width = e.Number(h);
            else if (e.tag == kImageLength)
                height = e.Number(h);
            else if (e.tag == kStripOffsets)
                so = e.value;
            else if (e.tag == kStripByteCounts) {
                // The byte count ends the walk, so width, height and strip offset must come
                // earlier in the directory. If the offset entry is absent, so stays 0 and the
                // count alone becomes the size.
                rec->nSize = int64_t(uint32_t(so + e.value));
                break;
            }
        }
    }
    if (ifd0.nextKnown && ifd0.next && ReadIfd(h, ifd0.next, 4, &d))
        JpegPair(d, 0, f.f, 1);
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, width, height, startBlock);
    return 1;
}

// The magic differs from that of a TIFF file, so the first bytes are compared here and not through
// Header. That magic alone decides acceptance; the camera text is gathered for the name but not
// tested.
uint8_t RawFileSys::FindEndOfRw2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    QByteArray head;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 16, &head) || std::memcmp(head.constData(), "IIU\0", 4) != 0)
        return 0;
    TiffHit h{*this, drive, startBlock, false};
    Frags f(rec);
    CameraWalk w;
    uint32_t width = 0, height = 0, exif = 0;
    uint64_t size = 0;
    Ifd ifd0;
    if (ReadIfd(h, HeadLong(h, head, 4), 3, &ifd0)) {
        for (const IfdEntry& e : ifd0.entries) {
            if (e.tag == 2)
                width = e.Number(h);
            else if (e.tag == 3)
                height = e.Number(h);
            else if (e.tag == kMake || e.tag == kModel) {
                const uint32_t before = w.text.length;
                w.Take(h, e);
                if (w.text.length == before && e.tag == kModel)
                    w.text.length += uint32_t(e.DataLength());
            } else if (e.tag == kExifIfd)
                exif = e.value;
            else if (e.tag == kStripOffsets)
                size = e.value;
            else if (e.tag == kStripByteCounts)
                size += e.value;
            else if (e.tag == 46) {
                f->dwOffset0 = e.value;
                f->dwLength0 = e.count;
            }
        }
    }
    // This overwrites the incoming size even when no strip entries were found, in which case it
    // becomes 0 before ExtendToStructures is called.
    rec->nSize = int64_t(uint32_t(size));
    Ifd d;
    if (exif && ReadIfd(h, exif, 3, &d)) {
        if (const IfdEntry* e = d.Find(kDateTimeOriginal))
            EntryData(h, *e, 4096, &w.date);
    }
    if (f->dwOffset0 != 0) {
        // F keeps the start of the embedded JPEG because the loop below overwrites dwOffset0 while
        // still needing it. With F at 2000 the TIFF header is at 2012, and an offset entry of 700
        // becomes 2712.
        const uint64_t F = f->dwOffset0;
        QByteArray jh;
        if (h.Bytes(F, 20, &jh)) {
            // The embedded JPEG has a byte order of its own, which need not match the
            // little-endian raw file, so it is taken from the 4 bytes at 12. The first directory
            // offset follows at 16, that is 12 + 4.
            TiffHit j{*this, drive, startBlock, std::memcmp(jh.constData() + 12, "MM\0*", 4) == 0, F + 12};
            const uint32_t first = j.U32(reinterpret_cast<const uint8_t*>(jh.constData()) + 16);
            Ifd e0;
            if (ReadIfd(j, first, 3, &e0) && e0.nextKnown && e0.next && ReadIfd(j, e0.next, 3, &d)) {
                for (const IfdEntry& e : d.entries) {
                    if (e.tag == kJpegOffset)
                        f->dwOffset0 = uint32_t(e.value + F + 12);
                    else if (e.tag == kJpegLength)
                        f->dwLength0 = e.value;
                }
            }
        }
    }
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, width, height, startBlock);
    // The output flag is optional and is set on acceptance; a rejected hit leaves the caller's
    // value alone.
    if (pbSkipFile)
        *pbSkipFile = 1;
    return 1;
}

// Measures the file by its last strip and takes previews from the second directory and from the
// maker note, whose offsets are counted from the start of the note.
uint8_t RawFileSys::FindEndOfOrf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 16, &head))
        return 0;
    const char* b = head.constData();
    // Only the two byte-order letters are compared, because this format does not carry the usual
    // TIFF number 42 behind them. The camera text tested further down does the real
    // identification.
    if (!((b[0] == 'I' && b[1] == 'I') || (b[0] == 'M' && b[1] == 'M'))
        || std::memcmp(b + 8, kPhaseOneMark, 8) == 0)
        return 0;
    TiffHit h{*this, drive, startBlock, b[0] == 'M'};
    Ifd ifd0;
    if (!ReadIfd(h, HeadLong(h, head, 4), 3, &ifd0))
        return 0;
    CameraWalk w;
    uint32_t width = 0, height = 0, exif = 0;
    // These point into ifd0.entries and stay valid only while ifd0 is left alone, so the later
    // directories are read into d. The entries are kept whole because their counts are needed as
    // well as their values.
    const IfdEntry *sb = nullptr, *so = nullptr;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kImageWidth)
            width = e.Number(h);
        else if (e.tag == kImageLength)
            height = e.Number(h);
        else if (e.tag == kStripByteCounts)
            sb = &e;
        else if (e.tag == kStripOffsets)
            so = &e;
        else if (e.tag == kExifIfd)
            exif = e.value;
        else
            w.Take(h, e);
    }
    if (w.dng || w.samsung || !w.text.StartsWith("OLYMPUS"))
        return 0;
    Frags f(rec);
    if (sb && so) {
        uint32_t a = 0, c = 0;
        const bool okA = LastArrayLong(h, *so, &a);
        const bool okC = LastArrayLong(h, *sb, &c);
        // Several byte counts with a single offset do not describe matching strips, so the last
        // values of both lists cannot be added and the size is left as it was. Otherwise a last
        // offset of 9000000 and a last count of 50000 give 9050000.
        if (okA && okC && !(sb->count != 1 && so->count == 1))
            rec->nSize = int64_t(uint32_t(uint64_t(a) + c));
    }
    bool ifd1Length = false;
    Ifd d;
    if (ifd0.nextKnown && ifd0.next && ReadIfd(h, ifd0.next, 3, &d)) {
        JpegPair(d, 0, f.f, 1);
        // Remembered as a flag because d is refilled with the Exif directory next. When the second
        // directory held a JPEG length, the search for another pair 1 in the maker note can be cut
        // short.
        ifd1Length = d.Find(kJpegLength) != nullptr;
    }
    if (exif && ReadIfd(h, exif, 3, &d)) {
        const IfdEntry* mn = d.Find(kMakerNote);
        QByteArray m;
        if (mn && mn->value && h.Bytes(mn->value, 10, &m) && m.startsWith("OLYMP")) {
            const uint32_t M = mn->value;
            // The note has two header forms. With byte-order letters at 8 and 9 the header takes
            // 12 bytes, without them 8, and the directory starts right after it.
            const bool mark = (m[8] == 'I' && m[9] == 'I') || (m[8] == 'M' && m[9] == 'M');
            Ifd md;
            if (ReadIfd(h, uint64_t(M) + (mark ? 12 : 8), 3, &md)) {
                uint32_t S = 0;
                for (const IfdEntry& e : md.entries) {
                    if (e.tag == 0x0100) {
                        f->dwLength0 = e.count;
                        // M turns an offset within the note into one from the start of the hit:
                        // with M at 3000 a value of 500 becomes 3500.
                        f->dwOffset0 = e.value + M;
                        if (ifd1Length)
                            break;
                    } else if (e.tag == 0x2010) {
                        S = e.value + M;
                        break;
                    }
                }
                Ifd sd;
                if (S && ReadIfd(h, S, 3, &sd)) {
                    int matches = 0;
                    for (const IfdEntry& e : sd.entries) {
                        if (e.tag != 0x1003)
                            continue;
                        // Limits the work on a damaged directory that repeats this tag: at most
                        // 101 such entries are followed.
                        if (++matches > 101)
                            break;
                        QByteArray v;
                        // The descriptor is looked up 4 + count bytes behind the entry's data: M =
                        // 3000, value 200 and count 40 lead to 3244. It is accepted when its first
                        // 16-bit number is 1; the offset and length then follow at 4 and 8 and are
                        // stored without adding M.
                        if (h.Bytes(uint64_t(e.value) + M + 4 + e.count, 12, &v)
                            && h.U16(reinterpret_cast<const uint8_t*>(v.constData())) == 1) {
                            f->dwOffset1 = h.U32(reinterpret_cast<const uint8_t*>(v.constData()) + 4);
                            f->dwLength1 = h.U32(reinterpret_cast<const uint8_t*>(v.constData()) + 8);
                            break;
                        }
                    }
                }
            }
        }
    }
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, width, height, startBlock);
    return 1;
}

namespace {

// The walk shared by the NEF finder and the type-244 finder.
uint8_t NefWalk(RawFileSys& fs, RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, bool nef)
{
    QByteArray head;
    const int order = Header(fs, drive, startBlock, &head, true, true, true);
    if (!order)
        return 0;
    TiffHit h{fs, drive, startBlock, order == 2};
    Ifd ifd0;
    if (!ReadIfd(h, HeadLong(h, head, 4), 3, &ifd0))
        return 0;
    CameraWalk w;
    uint32_t S = 0, SC = 0, exif = 0;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kSubIfds) {
            S = e.value;
            SC = e.count;
        } else if (e.tag == kExifIfd)
            exif = e.value;
        else
            w.Take(h, e);
    }
    // The two callers split the hits by these flags. The NEF finder wants neither of them set,
    // while the type-244 finder requires w.samsung and tolerates w.dng.
    if (nef && (w.dng || w.samsung))
        return 0;
    if (!nef && !w.samsung)
        return 0;
    Frags f(rec);
    // Snapshot of the record's fragments and size. Several rejections come after previews or sizes
    // may have been stored, and they restore this state so that the caller sees no half-filled
    // result.
    CarvedFragments saved = *f.f;
    const int64_t savedSize = rec->nSize;
    bool rawMark = false;
    uint32_t width = 0, height = 0;
    // A type-244 file marked as DNG skips the whole inspection and goes straight to the closing
    // steps. For the NEF finder this condition holds for any file that got this far.
    if (!(!nef && w.dng)) {
        Ifd d;
        uint32_t M = 0;
        if (exif && ReadIfd(h, exif, 3, &d)) {
            if (const IfdEntry* mn = d.Find(kMakerNote))
                M = mn->value;
        } else if (nef) {
            return 0;
        }
        QByteArray mh;
        // A TIFF header of its own sits 10 bytes into the maker note, and the offsets in the note
        // count from there. With M at 1000 the base B is 1010, and the directory read at 8 lies at
        // 1018 in the file.
        if (M && h.Bytes(uint64_t(M) + 10, 8, &mh)
            && (std::memcmp(mh.constData(), "II*\0", 4) == 0 || std::memcmp(mh.constData(), "MM\0*", 4) == 0)) {
            const uint64_t B = uint64_t(M) + 10;
            TiffHit m{fs, drive, startBlock, h.bigEndian, B};
            Ifd md;
            uint32_t P = 0;
            bool preview = false;
            if (ReadIfd(m, 8, 3, &md)) {
                for (const IfdEntry& e : md.entries) {
                    if (e.tag == 4) {
                        QByteArray q;
                        // The quality text of the maker note decides between the two finders: NEF
                        // needs an entry starting with RAW, while the type-244 finder rejects the
                        // file on it. An entry with other text rejects a NEF unless a RAW entry
                        // was seen before.
                        const bool isRaw = m.Bytes(e.value, 3, &q) && q == "RAW";
                        if (nef) {
                            if (isRaw)
                                rawMark = true;
                            else if (!rawMark) {
                                *f.f = saved;
                                rec->nSize = savedSize;
                                return 0;
                            }
                        } else if (isRaw) {
                            *f.f = saved;
                            rec->nSize = savedSize;
                            return 0;
                        }
                    } else if (e.tag == 0x11) {
                        P = e.value;
                        preview = true;
                        // Ends the walk at the preview directory, so a tag 4 entry counts only
                        // when it stands before tag 0x11, as it does in a sorted directory.
                        break;
                    }
                }
            } else if (nef) {
                return 0;
            }
            Ifd pd;
            if (preview && ReadIfd(m, P, 3, &pd))
                JpegPair(pd, uint32_t(B), f.f, 0);
        }
        // Measures the raw picture of one directory. Width and height are picked up on the way, so
        // they must precede the strip entries to be seen before one of the early returns.
        auto rawWalk = [&](uint32_t at) {
            Ifd rd;
            if (!ReadIfd(h, at, 3, &rd))
                return;
            const IfdEntry *so = nullptr, *sb = nullptr;
            for (const IfdEntry& e : rd.entries) {
                if (e.tag == kImageWidth)
                    width = e.Number(h);
                else if (e.tag == kImageLength)
                    height = e.Number(h);
                else if (e.tag == kStripOffsets)
                    so = &e;
                else if (e.tag == kStripByteCounts)
                    sb = &e;
                // With a single strip the value fields hold the offset and the count themselves,
                // so the end follows at once: 300000 + 9000000 is 9300000. With more strips they
                // are positions of lists, and the walk goes on to the resolution entry.
                if (so && sb && so->count == 1 && sb->count == 1) {
                    rec->nSize = int64_t(uint64_t(sb->value) + so->value);
                    return;
                }
                if (e.tag == kXResolution && so && sb) {
                    // Several strips: the last strip's offset and length.
                    uint32_t a = 0, b = 0;
                    if (LastArrayLong(h, *so, &a) && LastArrayLong(h, *sb, &b))
                        rec->nSize = int64_t(uint32_t(uint64_t(a) + b));
                    return;
                }
            }
        };
        if (S) {
            QByteArray list;
            // The number of sub-directories tells which one holds the raw picture. With three it
            // is the second in the list, measured here only if it has a single strip and without
            // taking its dimensions.
            if (SC == 3 && h.Bytes(S, 8, &list)) {
                const uint32_t e1 = h.U32(reinterpret_cast<const uint8_t*>(list.constData()) + 4);
                Ifd rd;
                if (e1 && ReadIfd(h, e1, 3, &rd)) {
                    const IfdEntry* so = rd.Find(kStripOffsets);
                    const IfdEntry* sb = rd.Find(kStripByteCounts);
                    if (so && sb && so->count == 1 && sb->count == 1)
                        rec->nSize = int64_t(uint64_t(sb->value) + so->value);
                }
            } else if (SC == 2 && h.Bytes(S, 8, &list)) {
                // With two, the first is a preview that fills pair 1 and the second is the raw
                // picture. With one, there is no list and S is the directory position.
                const uint32_t e0 = h.U32(reinterpret_cast<const uint8_t*>(list.constData()));
                const uint32_t e1 = h.U32(reinterpret_cast<const uint8_t*>(list.constData()) + 4);
                Ifd pd;
                if (e0 && ReadIfd(h, e0, 3, &pd))
                    JpegPair(pd, 0, f.f, 1);
                if (e1)
                    rawWalk(e1);
            } else if (SC == 1) {
                rawWalk(S);
            }
        }
    }
    // A NEF without the RAW text is refused even if previews and strips were found, for example
    // when the note lacks the inner TIFF header. The snapshot undoes what was stored meanwhile.
    if (nef && !rawMark) {
        *f.f = saved;
        rec->nSize = savedSize;
        return 0;
    }
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, width, height, startBlock);
    return 1;
}

} // namespace

uint8_t RawFileSys::FindEndOfNef(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return NefWalk(*this, rec, drive, startBlock, true);
}

// Runs the same walk with the tests turned round: w.samsung must be set, and a RAW quality text in
// the maker note leads to rejection.
uint8_t RawFileSys::FindEndOfTiffRawType244(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return NefWalk(*this, rec, drive, startBlock, false);
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfKodakTiffRaw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    CarveWindow win(*this, drive, startBlock, 10);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    const uint8_t* b = win.Data();
    const uint64_t W = win.Size();
    if (std::memcmp(b, "II*\0", 4) != 0 || std::memcmp(b + 8, kPhaseOneMark, 8) == 0)
        return 0;
    const uint32_t O0 = LoadLE32(b + 4);
    // The directory offset comes from the file and may point anywhere, so it is widened to 64 bits
    // and checked against the window before the entry count is read.
    if (uint64_t(O0) + 2 > W)
        return 0;
    const uint32_t n = LoadLE16(b + O0);
    bool accepted = false;
    uint64_t sum = 0;
    for (uint64_t e = uint64_t(O0) + 2; !Stopped() && e + 12 < uint64_t(O0) + 12ull * n && e + 12 <= W; e += 12) {
        const uint16_t tag = LoadLE16(b + e);
        const uint32_t v = LoadLE32(b + e + 8);
        if (tag == kModel) {
            // The model text must lie inside the window for the comparison. If it does not, the
            // walk ends without acceptance.
            if (uint64_t(v) + 6 >= W)
                break;
            if (std::memcmp(b + v, "KODAK ", 6) == 0)
                accepted = true;
        } else if (tag == kJpegOffset)
            sum = v;
        else if (tag == kJpegLength)
            sum += v;
    }
    if (!accepted)
        return 0;
    // The end of the JPEG range is taken as the file's end: offset 40000 and length 60000 give
    // 100000. Pair 0 is then zeroed, so that range is not passed on as the picture.
    rec->nSize = int64_t(uint32_t(sum));
    Frags f(rec);
    f->dwOffset0 = f->dwLength0 = 0;
    return 1;
}

// Reads the hit as big-endian without testing the magic, so the required entries and the texts
// around the model carry the identification. The variant picks which model text is accepted.
uint8_t RawFileSys::FindEndOfKodakRaw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant)
{
    QByteArray head;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 8, &head))
        return 0;
    TiffHit h{*this, drive, startBlock, true};
    Ifd ifd0;
    if (!ReadIfd(h, HeadLong(h, head, 4), 8, &ifd0))
        return 0;
    const IfdEntry* nst = ifd0.Find(254);
    if (!nst)
        return 0;
    // A first directory marked as a reduced picture, value 1, must also describe that picture
    // through compression and strip entries; otherwise the hit is a chance match or another
    // format.
    if (nst->Number(h) == 1
        && (!ifd0.Find(259) || !ifd0.Find(kStripOffsets) || !ifd0.Find(kStripByteCounts)))
        return 0;
    const IfdEntry* model = ifd0.Find(kModel);
    const IfdEntry* sub = ifd0.Find(kSubIfds);
    if (!model || !sub)
        return 0;
    const uint32_t M = model->value;
    QByteArray around;
    // The maker word may stand just before the model text, so up to 8 bytes in front are read too,
    // plus 10 for the longest model text. M = 500 reads 18 bytes from 492 with m at index 8; M = 3
    // reads from 0, and the M >= 8 test keeps the backward comparisons inside the buffer.
    const uint64_t from = M >= 8 ? M - 8 : 0;
    if (!h.Bytes(from, uint32_t(M - from) + 10, &around))
        return 0;
    const char* m = around.constData() + (M - from);
    const bool maker = std::memcmp(m, "KODAK", 5) == 0 || std::memcmp(m, "Kodak", 5) == 0
                       || (M >= 8 && (std::memcmp(m - 8, "Kodak", 5) == 0 || std::memcmp(m - 6, "KODAK", 5) == 0
                                      || std::memcmp(m - 6, "Kodak", 5) == 0));
    if (!maker)
        return 0;
    // Variant 2 has a model text without the maker word, so it depends on the word found in front
    // of it by the test above. The other two variants carry the word in the model text itself.
    const bool ok = (variant == 1 && std::memcmp(m, "KODAK DC25", 10) == 0)
                    || (variant == 2 && std::memcmp(m, "DCS Pro ", 8) == 0)
                    || (variant == 3 && std::memcmp(m, "Kodak", 5) == 0);
    if (!ok)
        return 0;
    Frags f(rec);
    uint32_t S = sub->value, S2 = 0;
    // With one sub-directory the value is its position. With several it is the position of a list:
    // the second number replaces S and the last one goes to S2. The file is measured by S first
    // and then by S2.
    if (sub->count != 1) {
        if (!h.Long(uint64_t(S) + 4, &S) || !LastArrayLong(h, *sub, &S2))
            return 0;
    }
    auto measure = [&](uint32_t at, uint64_t* size) {
        Ifd d;
        if (!ReadIfd(h, at, 8, &d))
            return false;
        const IfdEntry* so = d.Find(kStripOffsets);
        const IfdEntry* sb = d.Find(kStripByteCounts);
        if (!so || !sb)
            return false;
        *size = uint64_t(so->value) + sb->value;
        return true;
    };
    uint64_t size = 0;
    if (!measure(S, &size))
        return 0;
    rec->nSize = int64_t(uint32_t(size));
    f->dwOffset0 = 0;
    f->dwLength0 = uint32_t(size);
    if (sub->count == 1)
        return 1;
    if (!measure(S2, &size))
        return 0;
    // The last sub-directory replaces the first measure, with one byte added to its end: strip
    // offset 1000 and count 499 give 1500. Pair 0 keeps offset 0 and covers the same length.
    const int32_t last = int32_t(uint32_t(size + 1));
    rec->nSize = last;
    f->dwLength0 = uint32_t(last);
    return 1;
}

// Identifies the file by the packet block behind tag 34310, not by camera text, and then steps
// through the packets to find an embedded JPEG.
uint8_t RawFileSys::FindEndOfLeafMos(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    const int order = Header(*this, drive, startBlock, &head, true, true, true);
    if (!order)
        return 0;
    TiffHit h{*this, drive, startBlock, order == 2};
    Ifd ifd0;
    if (!ReadIfd(h, HeadLong(h, head, 4), 3, &ifd0))
        return 0;
    uint32_t width = 0, height = 0, L = 0;
    uint64_t size = 0;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kImageWidth)
            width = e.Number(h);
        else if (e.tag == kImageLength)
            height = e.Number(h);
        else if (h.bigEndian && e.tag == kTileOffsets)
            size = e.value;
        else if (h.bigEndian && e.tag == kTileByteCounts)
            size += e.value;
        else if (e.tag == 34310) {
            // In a big-endian file the tile entries have lower tags, so size already holds tile
            // offset plus byte count here and just the position of the packet block is taken.
            if (h.bigEndian)
                L = e.value;
            else
                size = uint64_t(e.value) + e.count;
            break;
        }
    }
    QByteArray p;
    // The 22 bytes are a 4-byte mark, a 4-byte number 1 and the 14-letter packet name, in either
    // byte order; STKP is PKTS reversed. The literal is split after the hex escape because the
    // letter c would otherwise be read as another hex digit.
    if (!h.Bytes(L, 22, &p)
        || (std::memcmp(p.constData(), "PKTS\0\0\0\x01" "camera_profile", 22) != 0
            && std::memcmp(p.constData(), "STKP\x01\0\0\0" "camera_profile", 22) != 0))
        return 0;
    Frags f(rec);
    // A packet has a 52-byte header whose last 4 bytes hold the data length. The next packet
    // starts right behind the data: a packet at 1000 with 200 data bytes is followed by one at
    // 1252.
    auto dataSize = [&](uint64_t at, uint32_t* v) { return h.Long(at + 48, v); };
    uint32_t s = 0;
    QByteArray mark;
    if (dataSize(L, &s)) {
        const uint64_t Q = uint64_t(L) + 52 + s;
        if (h.Bytes(Q, 4, &mark) && mark == "PKTS" && dataSize(Q, &s)) {
            const uint64_t R = Q + 52 + s;
            QByteArray r;
            // The third packet counts as a picture only if its data begins with a JPEG start
            // marker, which is why 54 bytes are read: the header and two more. The stored offset
            // skips the header.
            if (h.Bytes(R, 54, &r) && r.startsWith("PKTS") && uint8_t(r[52]) == 0xFF && uint8_t(r[53]) == 0xD8
                && dataSize(R, &s)) {
                f->dwOffset0 = uint32_t(R + 52);
                f->dwLength0 = s;
            }
        }
    }
    rec->nSize = int64_t(uint32_t(size));
    AppendPictureSize(width, height);
    AppendStartBlock(startBlock);
    // Without an embedded picture, offset 0 and the full length make the whole file the picture
    // range.
    if (f->dwOffset0 == 0)
        f->dwLength0 = uint32_t(size);
    SizeFromFragments(rec, f.f);
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfX3f(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    // The start is raised to 0 for this call so that a negative block does not turn into a huge
    // unsigned number; the next line then rejects it. At most 20 MiB are loaded, and the searches
    // below stay within that buffer.
    const uint64_t want = ClampToSource(drive, uint64_t(std::max<int64_t>(startBlock, 0)), 20971520);
    if (startBlock < 0 || want == 0)
        return 0;
    std::vector<uint8_t> buf(size_t(want), 0);
    if (!ReadUnits(drive, uint64_t(startBlock), buf.data(), uint32_t(want)) || std::memcmp(buf.data(), "FOVb", 4) != 0)
        return 0;
    const uint8_t* b = buf.data();
    const uint64_t W = want;
    Frags f(rec);
    CameraWalk w;
    uint32_t width = 0, height = 0;
    static const char kDir[8] = {'S', 'E', 'C', 'd', 0, 0, 2, 0};
    static const char kImg[8] = {'S', 'E', 'C', 'i', 0, 0, 2, 0};
    const auto* found = static_cast<const uint8_t*>(
        memmem(b, size_t(W), kDir, 8));
    if (found) {
        const uint64_t D = uint64_t(found - b);
        const uint32_t N = D + 12 <= W ? LoadLE32(b + D + 8) : 0;
        // Guards the entry table and the number at D + 72 together. That number is the first field
        // of the sixth 12-byte entry, since 12 + 5 * 12 is 72, and adding 76 to it gives the size.
        if (D + 80 + 12ull * N < W) {
            rec->nSize = int64_t(uint64_t(LoadLE32(b + D + 72)) + 76);
            uint64_t O = 0;
            for (uint32_t i = 0; i < N && !Stopped(); ++i) {
                const uint64_t e = D + 12 + 12ull * i;
                O = LoadLE32(b + e);
                if (O + 8 > W)
                    break;
                // An image section counts as the preview when a JPEG with an Exif segment follows
                // its 28-byte header. The section's dimensions stand at 16 and 20, and the length
                // comes from the directory entry, less 30.
                if (O + 32 <= W && std::memcmp(b + O, kImg, 8) == 0 && b[O + 28] == 0xFF && b[O + 29] == 0xD8
                    && b[O + 30] == 0xFF && b[O + 31] == 0xE1) {
                    width = LoadLE32(b + O + 16);
                    height = LoadLE32(b + O + 20);
                    f->dwOffset0 = uint32_t(O + 28);
                    f->dwLength0 = LoadLE32(b + e + 4) - 30;
                    break;
                }
            }
            // O + 28 is the JPEG start and another 12 bytes lead to its TIFF header, hence 40. If
            // the loop ended without a preview, O is the last section looked at, and the header
            // comparison decides whether anything is read from it.
            const uint64_t J = O + 40;
            if (J + 8 <= W && std::memcmp(b + J, "MM\0*", 4) == 0) {
                TiffHit h{*this, drive, startBlock, true, J};
                Ifd d;
                uint32_t E = 0;
                if (ReadIfd(h, 8, 3, &d)) {
                    for (const IfdEntry& e : d.entries) {
                        if (e.tag == kExifIfd) {
                            E = e.value;
                            break;
                        }
                        w.Take(h, e);
                    }
                }
                if (w.dng || w.samsung) {
                    w.text = CameraText();
                } else if (E && ReadIfd(h, E, 3, &d)) {
                    const IfdEntry* mn = d.Find(kMakerNote);
                    // The note's directory lies 10 bytes in and its preview offsets count from the
                    // TIFF header, so J is added before they go to pair 1.
                    if (mn && ReadIfd(h, uint64_t(mn->value) + 10, 3, &d)) {
                        for (const IfdEntry& e : d.entries) {
                            if (e.tag == 0x1A)
                                f->dwOffset1 = uint32_t(e.value + J);
                            else if (e.tag == 0x1B) {
                                f->dwLength1 = e.value;
                                break;
                            }
                        }
                    }
                }
            }
            StoreDate(rec, w.date);
            gApp.strRawFoundName += w.text.Name();
            AppendPictureSize(width, height);
        }
    }
    AppendStartBlock(startBlock);
    if (f->dwOffset0 == 0)
        f->dwLength0 = uint32_t(uint64_t(rec->nSize));
    SizeFromFragments(rec, f.f);
    return 1;
}

// The header is a chain of tagged blocks. One gives the sensor dimensions, from which the file
// length is computed, and another holds a TIFF structure with the date, maker and preview.
uint8_t RawFileSys::FindEndOfMrw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 8, &head) || std::memcmp(head.constData(), "\0MRM", 4) != 0)
        return 0;
    const uint32_t H = LoadBE32(head.constData() + 4);
    // H comes from the file and sets the size of the next read, so it is limited first; this also
    // keeps H + 8 from wrapping in 32 bits.
    if (H > 524288000u || H > kLongestValueRead)
        return 0;
    QByteArray blocks;
    if (!ReadHitBytes(*this, drive, startBlock, 0, H + 8, &blocks))
        return 0;
    const auto* b = reinterpret_cast<const uint8_t*>(blocks.constData());
    const uint64_t n = uint64_t(H) + 8;
    Frags f(rec);
    CameraWalk w;
    bool accepted = false;
    uint64_t length = 0;
    uint32_t width = 0, height = 0;
    QByteArray make;
    // Each block has an 8-byte header: a zero byte, three letters and a big-endian length. q is 64
    // bits wide and grows by at least 8 per turn, so a bad length ends the loop instead of
    // repeating it. A block at 8 with length 24 is followed by one at 40.
    for (uint64_t q = 8; q + 8 <= n && !Stopped();) {
        const uint32_t len = LoadBE32(b + q + 4);
        if (b[q] != 0)
            break;
        if (std::memcmp(b + q + 1, "PRD", 3) == 0 && q + 26 <= n) {
            height = LoadBE16(b + q + 16);
            width = LoadBE16(b + q + 18);
            uint32_t bits = b[q + 24];
            if (bits == 0)
                bits = 12;
            // The raw data is packed and follows the header blocks. At 12 bits, 1000 by 2000
            // pixels take 3000000 bytes; with H at 40000 the length is 3040008. A result of 0 does
            // not accept the file.
            length = uint32_t(uint64_t(bits) * height * width / 8 + H + 8);
            if (length)
                accepted = true;
        } else if (std::memcmp(b + q + 1, "TTW", 3) == 0 && q + 16 <= n && std::memcmp(b + q + 8, "MM\0*", 4) == 0) {
            // The TIFF structure starts right behind the block header, and its offsets count from
            // there. T is added again when the preview offset is stored in pair 0.
            const uint64_t T = q + 8;
            TiffHit h{*this, drive, startBlock, true, T};
            Ifd d;
            uint32_t exif = 0;
            if (ReadIfd(h, 8, 3, &d)) {
                for (const IfdEntry& e : d.entries) {
                    if (e.tag == kDateTime)
                        EntryData(h, e, 4096, &w.date);
                    else if (e.tag == kMake && e.DataLength() >= 1 && e.DataLength() <= 127)
                        EntryData(h, e, 127, &make);
                    else if (e.tag == kExifIfd) {
                        exif = e.value;
                        break;
                    }
                }
            }
            if (exif && ReadIfd(h, exif, 3, &d)) {
                const IfdEntry* mn = d.Find(kMakerNote);
                if (mn && ReadIfd(h, mn->value, 3, &d)) {
                    for (const IfdEntry& e : d.entries) {
                        if (e.tag == 0x88)
                            f->dwOffset0 = uint32_t(e.value + T);
                        else if (e.tag == 0x89) {
                            f->dwLength0 = e.value;
                            // The length ends the walk only once an offset is known, so the two
                            // entries may appear in either order.
                            if (f->dwOffset0)
                                break;
                        }
                    }
                }
            }
        }
        q += 8 + uint64_t(len);
    }
    if (!accepted) {
        // The preview may have been stored by a block that came before the rejection, so pair 0 is
        // cleared again.
        f->dwOffset0 = f->dwLength0 = 0;
        return 0;
    }
    rec->nSize = int64_t(length);
    StoreDate(rec, w.date);
    gApp.strRawFoundName += Latin1Text(make, make.size());
    AppendPictureSize(width, height);
    AppendStartBlock(startBlock);
    if (f->dwOffset0 == 0)
        f->dwLength0 = uint32_t(length);
    SizeFromFragments(rec, f.f);
    return 1;
}

// Recognises a cache of JPEG pictures placed at equal distances and counts how far the row
// continues. The file carries no length, so the size follows from the last picture found.
uint8_t RawFileSys::FindEndOfIphotoCache(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    if (Stopped())
        return 0;
    const uint64_t U = UnitBytes();
    QByteArray head;
    // The second layout tests 10 bytes at 8 * U + 4, so 8 * U + 14 is exactly what the comparisons
    // need.
    if (!ReadHitBytes(*this, drive, startBlock, 0, uint32_t(8 * U + 14), &head))
        return 0;
    auto jpegAt = [&](const char* p) {
        // The literal is split after the hex escape because the E of Exif would otherwise be taken
        // as a further hex digit.
        return std::memcmp(p, "\xFF\xD8\xFF\xE1\x00\xC4" "Exif", 10) == 0
               || std::memcmp(p, "\xFF\xD8\xFF\xE0\x00\x10" "JFIF", 10) == 0;
    };
    uint64_t first = 0;
    if (std::memcmp(head.constData(), "iPhotoSegmentCache", 18) == 0 && jpegAt(head.constData() + 8 * U))
        first = 8 * U;
    else if (std::memcmp(head.constData(), "\0\0\x20\0\0\0", 6) == 0 && jpegAt(head.constData() + 8 * U + 4))
        first = 8 * U + 4;
    else
        return 0;
    const uint64_t S = 16 * U;
    // The first picture was already tested in the head, so the search starts one slot later. At
    // least one more picture is required, as a lone JPEG does not prove the regular spacing.
    uint64_t P = first + S;
    bool any = false;
    for (int k = 0; k < 1000000 && !Stopped(); ++k) {
        QByteArray j;
        if (!ReadHitBytes(*this, drive, startBlock, P, 10, &j) || !jpegAt(j.constData()))
            break;
        any = true;
        P += S;
    }
    if (!any)
        return 0;
    // Taking first out and adding 8 * U gives the same size for both layouts. With 512-byte units,
    // first at 4096 and two further pictures, P ends at 28672 and so does the size; with first at
    // 4100, P is 28676 and the size is still 28672.
    rec->nSize = int64_t(P - first + 8 * U);
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfCr3(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    // The file is measured by a walk over the top-level boxes, while previews, text and dimensions
    // come from a separate chain of inner boxes. A break in that chain costs the details but does
    // not reject the file.
    QByteArray head;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 64, &head) || std::memcmp(head.constData() + 4, "ftyp", 4) != 0
        || std::memcmp(head.constData() + 8, "crx ", 4) != 0)
        return 0;
    Frags f(rec);
    CameraWalk w;
    uint32_t width = 0, height = 0;
    uint64_t p = LoadBE32(head.constData());
    struct Box {
        uint64_t at = 0;
        uint64_t len = 0;
        char type[5] = {};
    };
    // Reads one box header and leaves out unchanged if the read fails. The position is passed by
    // value, so the same Box can supply the position and receive the next header.
    auto box = [&](uint64_t at, Box* out) {
        QByteArray bh;
        if (!ReadHitBytes(*this, drive, startBlock, at, 8, &bh))
            return false;
        out->at = at;
        out->len = LoadBE32(bh.constData());
        std::memcpy(out->type, bh.constData() + 4, 4);
        return true;
    };
    Box b;
    if (std::memcmp(head.constData() + 60, "CNCV", 4) == 0 && box(56, &b)) {
        const char* chain[] = {"CCTP", "CTBO", "CMT1"};
        bool ok = true;
        for (const char* t : chain) {
            // A zero length would lead back to the same box, so it ends the chain. When the loop
            // succeeds, b is the CMT1 box.
            if (b.len == 0 || !box(b.at + b.len, &b) || std::memcmp(b.type, t, 4) != 0) {
                ok = false;
                break;
            }
        }
        auto tiffBox = [&](const Box& x, bool texts) {
            QByteArray th;
            if (!ReadHitBytes(*this, drive, startBlock, x.at + 8, 8, &th) || std::memcmp(th.constData(), "II*\0", 4) != 0)
                return;
            // The payload of such a box is a small TIFF file of its own, so its directory offsets
            // count from behind the 8-byte box header. CMT1 is read for the texts and CMT2 for the
            // picture dimensions.
            TiffHit h{*this, drive, startBlock, false, x.at + 8};
            Ifd d;
            if (!ReadIfd(h, LoadLE32(th.constData() + 4), 4, &d))
                return;
            for (const IfdEntry& e : d.entries) {
                if (texts) {
                    if (e.tag == kMake || e.tag == kModel || e.tag == kDateTime)
                        w.Take(h, e);
                } else if (e.tag == kPixelX)
                    width = e.Number(h);
                else if (e.tag == kPixelY)
                    height = e.Number(h);
            }
        };
        if (ok) {
            tiffBox(b, true);
            if (b.len && box(b.at + b.len, &b) && std::memcmp(b.type, "CMT2", 4) == 0) {
                tiffBox(b, false);
                const char* more[] = {"CMT3", "CMT4", "THMB"};
                for (const char* t : more) {
                    if (b.len == 0 || !box(b.at + b.len, &b) || std::memcmp(b.type, t, 4) != 0) {
                        ok = false;
                        break;
                    }
                }
                QByteArray th;
                // The thumbnail's length stands 16 bytes into the box and the JPEG starts at 24.
                // The ten bytes read cover both, and the start marker is checked before pair 1 is
                // set.
                if (ok && ReadHitBytes(*this, drive, startBlock, b.at + 16, 10, &th)
                    && uint8_t(th[8]) == 0xFF && uint8_t(th[9]) == 0xD8) {
                    f->dwOffset1 = uint32_t(b.at + 24);
                    f->dwLength1 = LoadBE32(th.constData());
                }
                // THMB is the last box inside its container, so stepping over it leads to the box
                // after that container. Nested boxes lie end to end, which is why adding lengths
                // is enough to leave one.
                if (ok && b.len && box(b.at + b.len, &b) && std::memcmp(b.type, "mvhd", 4) == 0) {
                    // Tracks are skipped whole, and a uuid box without a preview lets the loop go
                    // on; another type ends it. In the preview box the PRVW type is at 36, the
                    // JPEG length at 52 and its data at 56.
                    for (int k = 0; k < 1024 && b.len && box(b.at + b.len, &b); ++k) {
                        if (std::memcmp(b.type, "trak", 4) == 0)
                            continue;
                        if (std::memcmp(b.type, "uuid", 4) != 0)
                            break;
                        QByteArray u;
                        if (!ReadHitBytes(*this, drive, startBlock, b.at + 36, 22, &u))
                            break;
                        if (std::memcmp(u.constData(), "PRVW", 4) == 0) {
                            if (uint8_t(u[20]) == 0xFF && uint8_t(u[21]) == 0xD8) {
                                f->dwOffset0 = uint32_t(b.at + 56);
                                f->dwLength0 = LoadBE32(u.constData() + 16);
                            }
                            break;
                        }
                    }
                }
            }
        }
    }
    for (int k = 0; k < 4096 && !Stopped(); ++k) {
        QByteArray bh;
        // Sixteen bytes allow for a 64-bit length, but a short box at the end of the source may
        // leave just 8, so the smaller read is tried next.
        if (!ReadHitBytes(*this, drive, startBlock, p, 16, &bh) && !ReadHitBytes(*this, drive, startBlock, p, 8, &bh))
            break;
        uint64_t len = LoadBE32(bh.constData());
        const char* t = bh.constData() + 4;
        // A length of 1 means that the real length follows as a 64-bit number, which large media
        // data needs. Other boxes are taken with their 32-bit length.
        if (std::memcmp(t, "mdat", 4) == 0 && len == 1) {
            if (bh.size() < 16)
                break;
            len = LoadBE64(bh.constData() + 8);
        } else if (std::memcmp(t, "moov", 4) != 0 && std::memcmp(t, "mdat", 4) != 0 && std::memcmp(t, "uuid", 4) != 0
                   && std::memcmp(t, "free", 4) != 0)
            break;
        if (len < 8)
            break;
        // The first box that is not of a known type, or is shorter than its own header, ends the
        // walk, and p is then the file's end. Boxes of 24, 30000, 70000 and 25000000 bytes give
        // 25100024.
        p += len;
    }
    rec->nSize = int64_t(p);
    if (!w.date.isEmpty()) {
        const uint64_t d = CarvedDateFromText(w.date);
        // The shift is subtracted only from a date that could be parsed; applied to 0 it would
        // wrap to a huge value.
        rec->ftDate = d ? d - kCarvedDateShift : 0;
    }
    gApp.strRawFoundName += w.text.Name();
    AppendPictureSize(width, height);
    AppendStartBlock(startBlock);
    if (f->dwOffset0 == 0)
        f->dwLength0 = uint32_t(p);
    SizeFromFragments(rec, f.f);
    return 1;
}

// Walks the records of a heap file held in one buffer. Record offsets count from the heap start H,
// except for the text and dimension records, which belong to an inner heap whose position becomes
// known last.
uint8_t RawFileSys::FindEndOfCrw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    if (startBlock < 0)
        return 0;
    // At least 16 bytes are needed because the header comparison reaches to byte 13.
    const uint64_t want = ClampToSource(drive, uint64_t(startBlock), 20971520);
    if (want < 16)
        return 0;
    std::vector<uint8_t> buf(size_t(want), 0);
    if (!ReadUnits(drive, uint64_t(startBlock), buf.data(), uint32_t(want)))
        return 0;
    const uint8_t* b = buf.data();
    const uint64_t W = want;
    if (std::memcmp(b, "II", 2) != 0 || std::memcmp(b + 6, "HEAPCCDR", 8) != 0)
        return 0;
    const uint64_t H = LoadLE32(b + 2);
    Frags f(rec);
    uint32_t width = 0, height = 0;
    static const uint8_t kMark[6] = {0x31, 0x10, 0x22, 0x00, 0x00, 0x00};
    const uint8_t* found = H < W ? static_cast<const uint8_t*>(memmem(b + H, size_t(W - H), kMark, 6)) : nullptr;
    if (found) {
        uint64_t T1 = 0, L = 0, T2 = 0, O = 0;
        bool heap = false;
        uint64_t shift = 0;
        // A record has 10 bytes: a 2-byte tag, a 4-byte length and a 4-byte offset. shift collects
        // the 6 extra bytes that follow a 0x300B record, so one at 100 is followed by a record at
        // 116.
        for (uint64_t r = uint64_t(found - b) + 6; !Stopped(); r += 10) {
            const uint64_t at = r + shift;
            if (at + 10 > W)
                break;
            const uint16_t tag = LoadLE16(b + at);
            const uint32_t len = LoadLE32(b + at + 2);
            const uint32_t off = LoadLE32(b + at + 6);
            if (tag == 0x0816)
                T1 = off;
            else if (tag == 0x1810)
                L = off;
            else if (tag == 0x2807)
                T2 = off;
            else if (tag == 0x2007) {
                f->dwOffset0 = uint32_t(off + H);
                f->dwLength0 = len;
            } else if (tag == 0x2008) {
                f->dwOffset1 = uint32_t(off + H);
                f->dwLength1 = len;
            } else if (tag == 0x300B)
                shift += 6;
            else if (tag == 0x300A) {
                // The inner heap's position ends the loop. T1, L and T2 are relative to it, so
                // they are only stored during the loop and resolved once O is known.
                O = off;
                heap = true;
                if (at + 14 <= W) {
                    const uint64_t D = LoadLE32(b + at + 10);
                    if (D + H + 2 <= W)
                        rec->nSize = int64_t(uint32_t(D + H + 6 + 10ull * LoadLE16(b + D + H)));
                }
                break;
            }
        }
        if (heap) {
            const uint64_t first = H + O + T1;
            const uint64_t take = std::min<uint64_t>(128, L);
            // Requiring 4 bytes keeps the text length take - 4 from going negative. The text is
            // assigned, not appended, so it replaces a name collected earlier.
            if (take >= 4 && first + take <= W) {
                gApp.strRawFoundName = Latin1Text(b + first, int(take - 4));
                if (H + O + take + 8 <= W) {
                    width = LoadLE32(b + H + O + take);
                    height = LoadLE32(b + H + O + take + 4);
                }
            } else if (H + O + L + 8 <= W) {
                width = LoadLE32(b + H + O + L);
                height = LoadLE32(b + H + O + L + 4);
            }
            const uint64_t second = H + O + T2;
            if (second + 128 <= W) {
                const uint8_t* s = b + second + 32;
                const void* z = std::memchr(s, 0, 127);
                if (z)
                    gApp.strRawFoundName += QString::fromLatin1(reinterpret_cast<const char*>(s),
                                                                int(static_cast<const uint8_t*>(z) - s));
            }
        }
    }
    AppendPictureSize(width, height);
    AppendStartBlock(startBlock);
    if (f->dwOffset0 == 0)
        f->dwLength0 = uint32_t(uint64_t(rec->nSize));
    SizeFromFragments(rec, f.f);
    return 1;
}

// The size comes straight from two numbers in the fixed header, the one at 8 and the one at 0x48,
// and the whole file serves as the picture range.
uint8_t RawFileSys::FindEndOfArriRaw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    // The read ends exactly behind the last field used: 13 bytes at 0x2A4 reach to 0x2B1.
    QByteArray head;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 0x2B1, &head) || !head.startsWith("ARRI"))
        return 0;
    const char* b = head.constData();
    const uint32_t length = LoadLE32(b + 8) + LoadLE32(b + 0x48);
    Frags f(rec);
    // A sum above 200 MiB is taken as a chance match of the four letters. The size and pair 0 are
    // cleared so that the caller does not keep values from a rejected hit.
    if (length > 209715200u) {
        rec->nSize = 0;
        f->dwOffset0 = f->dwLength0 = 0;
        return 0;
    }
    if (std::memcmp(b + 0x29C, "ALEX", 4) == 0) {
        // Joins two fixed-width fields with a space: 7 + 1 + 13 makes the 21 characters passed on
        // as the name.
        QByteArray t = QByteArray(b + 0x29C, 7) + ' ' + QByteArray(b + 0x2A4, 13);
        gApp.strRawFoundName += Latin1Text(t, 21);
    }
    AppendPictureSize(LoadLE32(b + 0x3C), LoadLE32(b + 0x40));
    AppendStartBlock(startBlock);
    rec->nSize = length;
    f->dwOffset0 = 0;
    f->dwLength0 = length;
    return 1;
}
