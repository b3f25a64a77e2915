// Size finders of QuickTime movies and ISO media files (MP4, M4A, M4V, 3GP,
// 3G2, M4B, F4V), the chunk check that confirms a movie's data lies where its
// index says, and the recorders of header pieces of movies found in pieces.
#include "recovery/carving/RawCarver.h"
#include "recovery/carving/VideoFragments.h"

#include "recovery/app/GlobalApp.h"
#include "platform/Endian.h"

#include <cstring>
#include <vector>

using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadBE64;
using platform::LoadLE16;
using platform::LoadLE32;

namespace {

constexpr uint64_t kIndexRejectBytes = 1073741824; // an index buffer of 1 GiB or more is refused
constexpr uint32_t kIndexScanBytes = 64u << 20;    // at most this much of an index is read
constexpr int kAtomWalkLimit = 1 << 20;            // atoms visited by one walk

bool QuickTimeSizeFinderIs(const uint8_t* t, const char* s) { return std::memcmp(t, s, 4) == 0; }

// Compares four bytes per entry, so each text in the set must have four characters and t must have
// four readable bytes.
bool QuickTimeSizeFinderInSet(const uint8_t* t, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (QuickTimeSizeFinderIs(t, s))
            return true;
    return false;
}

bool IsQuickTimeTopLevel(const uint8_t* t)
{
    return QuickTimeSizeFinderInSet(t, {"ftyp", "free", "wide", "skip", "pict", "junk", "pnot", "uuid", "PICT", "meta"});
}

// "moov" and "mdat" are left out on purpose of the walks: these handle the two themselves, to note
// that index or data was met or to stop there.
bool IsIsoTopLevel(const uint8_t* t)
{
    return QuickTimeSizeFinderInSet(t, {"uuid", "free", "moof", "mfra", "lgee", "junk", "skip", "wide", "lgtn", "meta"});
}

// The walks enter these by stepping over the 8-byte header only, so that their children come next.
bool IsIndexContainer(const uint8_t* t) { return QuickTimeSizeFinderInSet(t, {"moov", "trak", "mdia", "minf", "stbl"}); }

// These are stepped over with their whole size. The chunk tables "stco" and "co64" must not be
// added here, or the walks would pass them without reading their offsets.
bool IsIndexLeaf(const uint8_t* t)
{
    return QuickTimeSizeFinderInSet(t, {"uuid", "free", "moof", "mfra", "lgee", "junk", "skip", "wide", "lgtn", "udta", "mvhd",
                     "tkhd", "edts", "mdhd", "hdlr", "vmhd", "dinf", "stsd", "stts", "stss", "ctts", "stsc",
                     "stsz", "iods", "meta", "tref"});
}

bool IsQuickTimeExtra(const uint8_t* t) { return QuickTimeSizeFinderInSet(t, {"pict", "pnot", "PICT"}); }

bool BeginsWith(const uint8_t* brand, const char* three) { return std::memcmp(brand, three, 3) == 0; }

// Brand class of an ISO media "ftyp" (window bytes from the start of the hit).
int BrandClass(const uint8_t* b)
{
    // M is the major brand; C1 to C3 are the first three compatible brands, behind the version
    // field at 12. The caller must provide 28 bytes.
    const uint8_t* M = b + 8;
    const uint8_t* C1 = b + 16;
    const uint8_t* C2 = b + 20;
    const uint8_t* C3 = b + 24;
    // The first matching test wins, so the order matters. "isom" followed by "isom" is class 1,
    // while "isom" followed by "mp42" gets past this test and becomes class 3.
    if ((BeginsWith(M, "mp4") && BeginsWith(C1, "mp4")) || (BeginsWith(M, "mp4") && QuickTimeSizeFinderIs(C1, "isom"))
        || (QuickTimeSizeFinderIs(M, "isom") && QuickTimeSizeFinderIs(C1, "isom")) || QuickTimeSizeFinderIs(C1, "MSNV") || QuickTimeSizeFinderIs(C1, "avc1") || QuickTimeSizeFinderIs(M, "XAVC")
        || (BeginsWith(M, "mp4") && QuickTimeSizeFinderIs(C3, "isom")))
        return 1;
    if (QuickTimeSizeFinderIs(M, "M4A ") && (QuickTimeSizeFinderIs(C1, "M4A ") || QuickTimeSizeFinderIs(C1, "isom")))
        return 2;
    if ((BeginsWith(M, "M4V") && BeginsWith(C1, "M4V")) || (QuickTimeSizeFinderIs(M, "isom") && BeginsWith(C1, "mp4")))
        return 3;
    if (QuickTimeSizeFinderIs(C1, "3gp5") || QuickTimeSizeFinderIs(C1, "3gp4") || BeginsWith(C1, "3gp") || BeginsWith(C2, "3gp") || BeginsWith(M, "3gp"))
        return 4;
    if (BeginsWith(C1, "3g2") || BeginsWith(C2, "3g2"))
        return 5;
    if (BeginsWith(M, "M4B") && (BeginsWith(C1, "M4B") || QuickTimeSizeFinderIs(C1, "isom")))
        return 6;
    if (QuickTimeSizeFinderIs(M, "f4v "))
        return 7;
    return 0;
}

// Variant 10 takes every known brand class. Classes 5, 6 and 7 can pass through that variant only.
bool VariantAcceptsClass(uint8_t variant, int cls)
{
    if (cls == 0)
        return false;
    if (variant == 10)
        return true;
    return (cls == 1 && variant == 0) || (cls == 2 && variant == 1) || (cls == 3 && variant == 2)
           || (cls == 4 && variant == 3);
}

// Bytes per value of the TIFF field types. The 0 for an unknown type makes the value length 0, and
// ReadMovieExif then skips the entry.
uint32_t TiffTypeSize(uint16_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: case 11: return 4;
    case 5: case 10: case 12: return 8;
    default: return 0;
    }
}

struct MovieExif {
    QByteArray date;
    QByteArray makeModel;
    bool makeModelStarted = false;
    // Kept as a position, so that FindEndOfMov can compare the raw bytes in its own index buffer;
    // -1 means that no model was met.
    int64_t modelPos = -1; // buffer position of the last Model value
    uint32_t modelLen = 0;
};

// Exif of a JPEG that starts FF D8 FF E1 at buffer position J; every entry
// and value must lie below `limit`.
void ReadMovieExif(const uint8_t* buf, uint64_t limit, uint64_t J, bool takeMakeModel, MovieExif* out)
{
    // The TIFF header lies behind the start marker (2 bytes), the APP1 marker (2), its length (2)
    // and the six bytes of the Exif identifier.
    const uint64_t T = J + 12;
    if (T + 10 > limit)
        return;
    const bool be = buf[T] == 'M' && buf[T + 1] == 'M';
    auto rd16 = [&](uint64_t at) { return be ? LoadBE16(buf + at) : LoadLE16(buf + at); };
    auto rd32 = [&](uint64_t at) { return be ? LoadBE32(buf + at) : LoadLE32(buf + at); };
    // The first directory is expected right behind the eight-byte TIFF header: a 16-bit count,
    // then entries of 12 bytes each.
    const uint32_t count = rd16(T + 8);
    for (uint32_t n = 0; n < count && !gApp.bStopScan.load(std::memory_order_relaxed); ++n) {
        const uint64_t e = T + 10 + 12ull * n;
        if (e + 12 > limit)
            break;
        const uint16_t tag = rd16(e);
        // 271 is the maker, 272 the model and 306 the date and time.
        if (tag != 271 && tag != 272 && tag != 306)
            continue;
        // Computed in 64 bits, since a 32-bit count times 8 could wrap and get past the limit
        // check below.
        const uint64_t len = uint64_t(rd32(e + 4)) * TiffTypeSize(rd16(e + 2));
        const uint64_t at = T + rd32(e + 8);
        if (len == 0 || at + len > limit)
            continue;
        QByteArray value(reinterpret_cast<const char*>(buf + at), int(len));
        if (tag == 306) {
            // Turns 2011:05:07 10:20:30 into 2011-05-07 10-20-30.
            value.replace(':', '-');
            const int z = value.indexOf('\0');
            out->date = z >= 0 ? value.left(z) : value;
        } else {
            if (tag == 272) {
                out->modelPos = int64_t(at);
                out->modelLen = uint32_t(len);
            }
            // Maker and model are joined in the order of their entries, with one blank behind the
            // first. Each loses its last byte, the terminator, and is cut at an earlier zero byte.
            if (takeMakeModel && out->makeModel.size() < 256) {
                QByteArray text = value.left(value.size() - 1);
                const int z = text.indexOf('\0');
                if (z >= 0)
                    text.truncate(z);
                out->makeModel += text.left(256 - out->makeModel.size());
                if (!out->makeModelStarted) {
                    out->makeModel += ' ';
                    out->makeModelStarted = true;
                }
            }
        }
    }
}

// The position plus one is stored as bCameraModel, so reordering the entries or inserting one
// changes the stored numbers.
const char* const kCameraModels[] = {
    "Canon EOS 60D", "Canon EOS REBEL T3i", "Canon EOS 1100D", "Canon PowerShot A2200",
    "Canon PowerShot A810", "Canon EOS 650D", "Canon EOS 70D",
};

// Reads an atom's length at hit position pos: 32-bit, or the 64-bit value
// behind the type when the 32-bit field is 1 (only where asked).
bool AtomHeader(CarveWindow& win, uint64_t pos, uint64_t* size, const uint8_t** type, bool honour64)
{
    // On success type points into the window's bytes and is no copy. The callers here pass false
    // for honour64, so a size of 1 reaches them unchanged and they read the 64-bit length
    // themselves where they need it.
    const uint8_t* h = win.At(pos, 8);
    if (!h)
        return false;
    *type = h + 4;
    *size = LoadBE32(h);
    if (*size == 1 && honour64) {
        const uint8_t* x = win.At(pos, 16);
        if (!x)
            return false;
        *type = x + 4;
        *size = LoadBE64(x + 8);
    }
    return true;
}

// Collects the entries of an "stco"/"co64" table at hit position q that lie
// in the loaded window, at most its count.
void CollectTable(CarveWindow& win, uint64_t q, bool wide, std::vector<uint64_t>* out)
{
    // Works on loaded bytes only and never moves the window, so the caller first makes the 16
    // header bytes present with At.
    if (!win.Has(q, 16))
        return;
    const uint8_t* base = win.Data() + (q - win.Base());
    // Size, type and version take 12 bytes, then comes the count, and the entries start at 16. The
    // count is read from the source and may be far too high, hence the cap and the test of each
    // entry against the window.
    const uint32_t count = LoadBE32(base + 12);
    const uint32_t step = wide ? 8 : 4;
    for (uint32_t k = 0; k < count && k < kMaxChunkOffsetsPerPiece; ++k) {
        const uint64_t at = q + 16 + uint64_t(k) * step;
        if (!win.Has(at, step))
            break;
        const uint8_t* p = win.Data() + (at - win.Base());
        out->push_back(wide ? LoadBE64(p) : LoadBE32(p));
    }
}

// Keeps the order of the offsets. An empty input gives null, and a failed allocation gives a list
// that ends early. The nodes come from calloc, whose zeroes also end the list.
ChunkOffsetNode* MakeChunkList(const std::vector<uint64_t>& offsets)
{
    ChunkOffsetNode* head = nullptr;
    ChunkOffsetNode* tail = nullptr;
    for (uint64_t c : offsets) {
        auto* node = static_cast<ChunkOffsetNode*>(calloc(1, sizeof(ChunkOffsetNode)));
        if (!node)
            break;
        node->qwOffset = c;
        if (tail)
            tail->pNext = node;
        else
            head = node;
        tail = node;
    }
    return head;
}

// "Clip" at block 2048 becomes "Clip-2048"; an empty text gives "2048".
QString NameWithBlock(const QString& text, int64_t startBlock)
{
    return text.isEmpty() ? QString::number(startBlock) : text + QStringLiteral("-%1").arg(startBlock);
}

} // namespace

// ---------------------------------------------------------------------------
bool RawFileSys::ChunkCheck(uint8_t drive, int64_t startBlock)
{
    CarveWindow win(*this, drive, startBlock, 2);
    // The chunks are probed through a window of their own, so that jumps into the data do not
    // disturb the walk over the index.
    CarveWindow probe(*this, drive, startBlock, 2);
    if (!win.IsAllocated() || !probe.IsAllocated() || !win.LoadAt(0))
        return false;
    // The first field of the file is the size of its first atom, so the walk starts at the second
    // one.
    uint64_t Q = LoadBE32(win.Data());
    bool confirmed = false;
    for (int steps = 0; steps < kAtomWalkLimit && !gApp.bStopScan.load(std::memory_order_relaxed); ++steps) {
        uint64_t size = 0;
        const uint8_t* type = nullptr;
        if (!AtomHeader(win, Q, &size, &type, false))
            break;
        if (IsIndexContainer(type)) {
            Q += 8;
        } else if (QuickTimeSizeFinderIs(type, "mdat") || IsIndexLeaf(type)) {
            if (size == 1 && QuickTimeSizeFinderIs(type, "mdat")) {
                const uint8_t* x = win.At(Q, 16);
                if (!x)
                    break;
                size = LoadBE64(x + 8);
            }
            // A size below the 8-byte header is invalid, and a size of 0 would keep the walk on
            // the same atom.
            if (size < 8)
                break;
            Q += size;
        } else if (QuickTimeSizeFinderIs(type, "stco") || QuickTimeSizeFinderIs(type, "co64")) {
            std::vector<uint64_t> offsets;
            if (!win.At(Q, 16))
                break;
            CollectTable(win, Q, QuickTimeSizeFinderIs(type, "co64"), &offsets);
            bool failed = false;
            int passed = 0;
            for (uint64_t c : offsets) {
                // Chunk offsets count from the start of the file, which is also position 0 of the
                // probe window.
                const uint8_t* first = probe.At(c, 4);
                if (!first) {
                    // An offset that cannot be read fails the table only if it is the first; after
                    // at least one good chunk it merely ends the test.
                    failed = passed == 0;
                    break;
                }
                // A chunk must begin with a big-endian 32-bit length below 16 MiB, so its first
                // byte is 0. Bytes 00 01 20 00 give 73728, and for a chunk at 40000 position
                // 113728 must be loadable too.
                if (first[0] != 0) {
                    failed = true;
                    break;
                }
                const uint32_t L = (uint32_t(first[1]) << 16) | (uint32_t(first[2]) << 8) | first[3];
                if (L != 0 && !probe.LoadAt(c + L)) {
                    failed = true;
                    break;
                }
                ++passed;
            }
            // An empty table confirms nothing. Once a table has confirmed the movie, the result is
            // not taken back.
            if (!failed && !offsets.empty())
                confirmed = true;
            Q += 12;
        } else {
            break;
        }
    }
    return confirmed;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfMov(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant,
                                 uint8_t removable, uint8_t* pbSkipFile)
{
    if (pbSkipFile)
        *pbSkipFile = 0;
    const uint32_t U = UnitBytes();
    CarveWindow win(*this, drive, startBlock, 2);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    // A movie without "ftyp" is walked from its first atom at 0. With "ftyp", QuickTime must be
    // the major or the first compatible brand, and the walk starts behind that atom.
    uint64_t P = 0;
    {
        const uint8_t* b = win.Data();
        if (QuickTimeSizeFinderIs(b + 4, "ftyp")) {
            if (!QuickTimeSizeFinderIs(b + 8, "qt  ") && !QuickTimeSizeFinderIs(b + 16, "qt  "))
                return 0;
            P = LoadBE32(b);
        }
    }

    bool haveIndex = false, haveData = false;
    uint32_t durationSecs = 0;
    QByteArray dateText;
    QString title;
    bool titleSet = false;
    for (int steps = 0; steps < kAtomWalkLimit && !gApp.bStopScan.load(std::memory_order_relaxed); ++steps) {
        uint64_t size = 0;
        const uint8_t* type = nullptr;
        if (!AtomHeader(win, P, &size, &type, false))
            break;
        if (QuickTimeSizeFinderIs(type, "moov")) {
            if (size == 0)
                break;
            // The movie index: duration, codec, camera Exif and title.
            const uint64_t o = P % U;
            // Whole units are read from the one that holds the atom, so the atom starts at o in
            // the buffer. With 512-byte units, P 1000 and size 2000, o is 488 and five units, 2560
            // bytes, are read.
            uint64_t want = ((o + size + U - 1) / U) * U;
            if (((size + U - 1) / U) * U >= kIndexRejectBytes)
                return 0;
            if (want > kIndexScanBytes)
                want = kIndexScanBytes;
            // An index that claims more than the source holds is read and
            // scanned only as far as the source goes.
            want = ClampToSource(drive, uint64_t(startBlock) + P / U, want);
            if (want == 0)
                break;
            std::vector<uint8_t> index;
            index.assign(size_t(want), 0);
            if (!ReadUnits(drive, uint64_t(startBlock) + P / U, index.data(), uint32_t(want)))
                break;
            const uint8_t* ib = index.data();
            const uint64_t n = want;
            // This is a byte search over the buffer and not an atom walk, so it finds the tags at
            // any depth. The first letter is compared before the full tag to keep it quick, and a
            // stop is looked for every 64 KiB.
            for (uint64_t i = 0; i + 4 < n; ++i) {
                if ((i & 0xFFFF) == 0 && gApp.bStopScan.load(std::memory_order_relaxed))
                    break;
                const uint8_t* t = ib + i;
                if (t[0] == 'm' && QuickTimeSizeFinderIs(t, "mvhd")) {
                    // Both fields are read at their places in a version 0 header. A timescale of
                    // 600 and a duration of 18000 give 30 seconds; parts of a second are dropped.
                    uint32_t timescale = 0, duration = 0;
                    if (i + 20 < n)
                        timescale = LoadBE32(ib + i + 16);
                    if (i + 24 < n)
                        duration = LoadBE32(ib + i + 20);
                    if (timescale != 0)
                        durationSecs = duration / timescale;
                } else if (t[0] == 's' && QuickTimeSizeFinderIs(t, "stsd")) {
                    // The format of the first sample entry stands 16 bytes behind the tag. Variant
                    // 0 refuses the listed formats.
                    if (variant == 0 && i + 20 < n
                        && QuickTimeSizeFinderInSet(ib + i + 16, {"brlt", "brxq", "brvl", "brst", "brhq", "brvm", "brvn", "brvo"}))
                        return 0;
                } else if (t[0] == 'C' && QuickTimeSizeFinderIs(t, "CNDA")) {
                    if (i + 8 >= n)
                        break;
                    if (ib[i + 4] == 0xFF && ib[i + 5] == 0xD8 && ib[i + 6] == 0xFF && ib[i + 7] == 0xE1) {
                        MovieExif exif;
                        ReadMovieExif(ib, n, i + 4, false, &exif);
                        if (!exif.date.isEmpty())
                            dateText = exif.date;
                        if (exif.modelPos >= 0) {
                            rec->bCameraModel = 0;
                            const uint64_t mp = uint64_t(exif.modelPos);
                            if (mp + 22 < n) {
                                for (size_t k = 0; k < sizeof(kCameraModels) / sizeof(kCameraModels[0]); ++k) {
                                    // The terminating zero is compared as well, so a longer model
                                    // name that merely begins like an entry does not match.
                                    const size_t len = std::strlen(kCameraModels[k]) + 1;
                                    if (mp + len <= n && std::memcmp(ib + mp, kCameraModels[k], len) == 0) {
                                        rec->bCameraModel = uint8_t(k + 1);
                                        rec->bMovieFlags |= kMovieModelKnown;
                                        break;
                                    }
                                }
                            }
                        }
                        i += 24;
                    }
                }
            }
            // The children of the index, for the title in "udta".
            uint64_t c = o + 8;
            for (int k = 0; k < 4096; ++k) {
                if (c + 8 > n)
                    break;
                const uint32_t cs = LoadBE32(ib + c);
                const uint8_t* ct = ib + c + 4;
                if (QuickTimeSizeFinderIs(ct, "udta")) {
                    if (cs > 12 && c + 16 <= n) {
                        const uint64_t child = c + 8;
                        const uint32_t chs = LoadBE32(ib + child);
                        const uint8_t* cht = ib + child + 4;
                        const bool textAtom = (cht[0] == 0xA9 && cht[1] == 0x6E && cht[2] == 0x61 && cht[3] == 0x6D)
                                              || (cht[0] == 0xA9 && cht[1] == 0x73 && cht[2] == 0x6E && cht[3] == 0x6B);
                        if (textAtom) {
                            // The text follows size, type, text length and language, 12 bytes in
                            // all. An atom of 20 bytes thus holds 8 bytes of text; more than 128
                            // are not taken.
                            uint64_t len = chs >= 12 ? chs - 12 : 0;
                            if (len > 128)
                                len = 128;
                            QByteArray text;
                            if (child + 12 + len <= n)
                                text = QByteArray(reinterpret_cast<const char*>(ib + child + 12), int(len));
                            const int z = text.indexOf('\0');
                            if (z >= 0)
                                text.truncate(z);
                            title = QString::fromUtf8(text);
                            // Set for an empty title too, which then replaces the old name. If no
                            // text atom was met, the name keeps what it held on entry.
                            titleSet = true;
                        }
                    }
                    break;
                }
                if (QuickTimeSizeFinderInSet(ct, {"prfl", "clip", "trak", "ctab", "cmov", "rmra", "mvhd"})) {
                    // Keeps a broken size from holding the walk in place or leading it into the
                    // atom's own header.
                    if (cs < 8)
                        break;
                    c += cs;
                    continue;
                }
                break;
            }
            P += size;
            haveIndex = true;
        } else if (QuickTimeSizeFinderIs(type, "mdat")) {
            haveData = true;
            if (size == 1) {
                // A 64-bit length behind the type.
                const uint8_t* x = win.At(P, 16);
                if (!x)
                    break;
                size = LoadBE64(x + 8);
            }
            if (size < 8)
                break;
            P += size;
        } else if (IsQuickTimeTopLevel(type)) {
            if (size < 8)
                break;
            // A "free" atom counts as an index as well, so "free" with "mdat" meets the
            // index-and-data condition below.
            if (QuickTimeSizeFinderIs(type, "free"))
                haveIndex = true;
            P += size;
        } else {
            break;
        }
    }

    if (titleSet)
        gApp.strRawFoundName = title;
    bool accept = false;
    // A known camera model is enough by itself. Otherwise both index and data are required, and on
    // removable media the chunk check must also confirm them. If it does not, the hit is recorded
    // as a header piece and that result is returned.
    if (rec->bMovieFlags & kMovieModelKnown) {
        accept = true;
    } else if (!removable) {
        accept = haveIndex && haveData;
    } else {
        if (haveIndex && haveData && ChunkCheck(drive, startBlock))
            accept = true;
        else
            return WalkQuickTimeAtoms(rec, drive, startBlock);
    }
    if (!accept || P == 0)
        return 0;
    rec->nSize = int64_t(P);
    if (!dateText.isEmpty())
        rec->ftDate = CarvedDateFromText(dateText);
    // A title "Trip" with 30 seconds at block 2048 gives "Trip-30 sec-2048". Without a duration
    // the block number is not added here.
    if (durationSecs != 0) {
        if (!gApp.strRawFoundName.isEmpty())
            gApp.strRawFoundName += QLatin1Char('-');
        gApp.strRawFoundName += QStringLiteral("%1 sec-%2").arg(durationSecs).arg(startBlock);
    }
    return 1;
}

uint8_t RawFileSys::FindEndOfMp4(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant,
                                 uint8_t removable)
{
    CarveWindow win(*this, drive, startBlock, 2);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    const uint8_t* b = win.Data();
    if (!QuickTimeSizeFinderIs(b + 4, "ftyp"))
        return 0;
    // QuickTime brands belong to FindEndOfMov; "crx " files share the container but are refused
    // here.
    if ((b[8] == 'q' && b[9] == 't') || QuickTimeSizeFinderIs(b + 8, "crx "))
        return 0;
    if (!VariantAcceptsClass(variant, BrandClass(b)))
        return 0;
    uint64_t P = LoadBE32(b);
    bool haveIndex = false, haveData = false;
    for (int steps = 0; steps < kAtomWalkLimit && !gApp.bStopScan.load(std::memory_order_relaxed); ++steps) {
        uint64_t size = 0;
        const uint8_t* type = nullptr;
        if (!AtomHeader(win, P, &size, &type, false))
            break;
        if (QuickTimeSizeFinderIs(type, "mdat") && size == 1) {
            const uint8_t* x = win.At(P, 16);
            // If the 64-bit length cannot be read, the size stays 1 and the check below ends the
            // walk.
            size = x ? LoadBE64(x + 8) : 1;
        }
        if (size < 8)
            break;
        if (QuickTimeSizeFinderIs(type, "moov"))
            haveIndex = true;
        else if (QuickTimeSizeFinderIs(type, "mdat"))
            haveData = true;
        else if (!IsIsoTopLevel(type))
            break;
        P += size;
    }
    if (!removable) {
        // A file is measured only when its index or its data was met: an
        // "ftyp" alone is no movie.
        if (P == 0 || (!haveIndex && !haveData))
            return 0;
        rec->nSize = int64_t(P);
        return 1;
    }
    // On removable media the measured length counts only if the chunk offsets lead to plausible
    // data; otherwise the file is taken to be in pieces and its header is recorded.
    if (haveIndex && haveData && ChunkCheck(drive, startBlock)) {
        if (P == 0)
            return 0;
        rec->nSize = int64_t(P);
        return 1;
    }
    return WalkMp4Atoms(rec, drive, startBlock);
}

uint8_t RawFileSys::WalkQuickTimeAtoms(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return RecordHeaderPiece(rec, drive, startBlock, true);
}

uint8_t RawFileSys::WalkMp4Atoms(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return RecordHeaderPiece(rec, drive, startBlock, false);
}

// Records the header of a movie whose parts may lie apart: where it is, how long it is, and either
// its chunk offsets (index first) or the place and size of its data (data first). Returns 1 only
// when the piece is filled and rec refers to it.
uint8_t RawFileSys::RecordHeaderPiece(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, bool quickTime)
{
    const uint32_t U = UnitBytes();
    CarveWindow win(*this, drive, startBlock, 2);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    const uint8_t* b = win.Data();
    if (!QuickTimeSizeFinderIs(b + 4, "ftyp"))
        return 0;
    // Stricter than the finders that lead here: the hit must have an "ftyp", and an ISO file must
    // be of brand class 1.
    if (quickTime ? !(QuickTimeSizeFinderIs(b + 8, "qt  ") || QuickTimeSizeFinderIs(b + 16, "qt  ")) : BrandClass(b) != 1)
        return 0;
    const uint64_t ftypSize = LoadBE32(b);
    if (ftypSize < 8)
        return 0;
    // The block that holds the first atom behind "ftyp". For a short "ftyp" this is startBlock
    // itself.
    const uint64_t headerBlock = uint64_t(startBlock) + ftypSize / U;
    const uint8_t* next = win.At(ftypSize, 8);
    if (!next)
        return 0;
    const bool indexFirst = QuickTimeSizeFinderIs(next + 4, "moov");
    // Done only for the first header met while the flag is unset. The atom order of that header
    // decides which kind of loose pieces is freed.
    if (!bVideoHeaderSeen) {
        bVideoHeaderSeen = 1;
        if (indexFirst)
            FreeLooseVideoMoovPieces();
        else
            FreeLooseVideoDataPieces();
    }
    auto* piece = static_cast<VideoHeaderPiece*>(calloc(1, sizeof(VideoHeaderPiece)));
    if (!piece)
        return 0;
    piece->qwHeaderBlock = headerBlock;
    piece->dwPieceIndex = dwNextVideoPieceIndex++;
    // From here on the piece belongs to the global list, so a return further down must not free it
    // without unlinking it.
    if (gApp.pVideoHeaderLast)
        gApp.pVideoHeaderLast->pNext = piece;
    else
        gApp.pVideoHeaderFirst = piece;
    gApp.pVideoHeaderLast = piece;

    auto topLevel = [&](const uint8_t* t) { return IsIsoTopLevel(t) || (quickTime && IsQuickTimeExtra(t)); };
    MovieExif exif;
    const uint32_t exifAt = quickTime ? 106 : 126;
    // The Exif data is looked up through a second window loaded by unit; positions in it count
    // from the start of the loaded unit and not from the start of the hit.
    CarveWindow side(*this, drive, startBlock, 2);
    if (!side.IsAllocated())
        return 0;

    if (indexFirst) {
        // The first walk only measures. It passes the index and other top-level atoms as a whole
        // and stops at the first foreign one such as "mdat", whose position becomes the header
        // length.
        uint64_t Q = ftypSize;
        for (int s = 0; s < kAtomWalkLimit && !gApp.bStopScan.load(std::memory_order_relaxed); ++s) {
            uint64_t size = 0;
            const uint8_t* type = nullptr;
            if (!AtomHeader(win, Q, &size, &type, false) || size < 8)
                break;
            if (!(QuickTimeSizeFinderIs(type, "moov") || topLevel(type)))
                break;
            Q += size;
        }
        const uint64_t headerLength = Q;
        std::vector<uint64_t> offsets;
        // The second walk starts over at the same place, but enters the index containers to
        // collect the chunk offsets.
        Q = ftypSize;
        for (int s = 0; s < kAtomWalkLimit && !gApp.bStopScan.load(std::memory_order_relaxed); ++s) {
            uint64_t size = 0;
            const uint8_t* type = nullptr;
            if (!AtomHeader(win, Q, &size, &type, false))
                break;
            if (IsIndexContainer(type)) {
                Q += 8;
            } else if (IsIndexLeaf(type) || (quickTime && IsQuickTimeExtra(type))) {
                if (size < 8)
                    break;
                Q += size;
            } else if (QuickTimeSizeFinderIs(type, "stco") || QuickTimeSizeFinderIs(type, "co64")) {
                if (!win.At(Q, 16))
                    break;
                CollectTable(win, Q, QuickTimeSizeFinderIs(type, "co64"), &offsets);
                Q += 12;
            } else {
                break;
            }
        }
        // Without chunk offsets nothing could tie the data to this header, and the length must fit
        // the 32-bit field.
        if (headerLength == 0 || headerLength > 0xFFFFFFFFull || offsets.empty())
            return 0;
        piece->dwHeaderLength = uint32_t(headerLength);
        piece->pChunkList = MakeChunkList(offsets);
        if (side.LoadUnit(headerBlock)) {
            const uint8_t* d = side.Data();
            if (d[exifAt] == 0xFF && d[exifAt + 1] == 0xD8 && d[exifAt + 2] == 0xFF && d[exifAt + 3] == 0xE1) {
                ReadMovieExif(d, side.Size(), exifAt, true, &exif);
            } else {
                const uint32_t s0 = LoadBE32(d);
                if (uint64_t(s0) + 8 <= side.Size() && QuickTimeSizeFinderIs(d + s0 + 4, "moov")) {
                    // If the picture is not at the fixed place, it is looked for 114544 bytes
                    // before the end of "moov". With s0 24 and a "moov" of 200000 bytes pos is
                    // 85480; with 512-byte units this is unit 166, offset 488.
                    const int64_t pos = int64_t(s0) + int64_t(LoadBE32(d + s0)) - 114544;
                    if (pos > 0 && side.LoadUnit(headerBlock + uint64_t(pos) / U)) {
                        const uint64_t at = uint64_t(pos) % U;
                        const uint8_t* j = side.Data() + at;
                        if (j[0] == 0xFF && j[1] == 0xD8 && j[2] == 0xFF && j[3] == 0xE1)
                            ReadMovieExif(side.Data(), side.Size(), at, true, &exif);
                    }
                }
            }
        }
        rec->nSize = int64_t(headerLength);
    } else {
        uint64_t Q = ftypSize;
        bool haveMdat = false;
        uint64_t headerLength = 0;
        for (int s = 0; s < kAtomWalkLimit && !gApp.bStopScan.load(std::memory_order_relaxed); ++s) {
            uint64_t size = 0;
            const uint8_t* type = nullptr;
            if (!AtomHeader(win, Q, &size, &type, false))
                break;
            if (QuickTimeSizeFinderIs(type, "mdat")) {
                const uint64_t o = Q - win.Base();
                piece->qwDataPosition = Q;
                uint64_t mdatSize = size;
                if (size == 1 && win.Has(Q, 16))
                    mdatSize = LoadBE64(win.Data() + o + 8);
                piece->dwMdatSize = uint32_t(mdatSize);
                // The type field stands at 500 of a sector when the atom starts at 496. Its
                // 16-byte header then ends on the boundary of a 512-byte sector and is counted in
                // the header length: Q 496 gives 512. In all other cases the header ends before
                // "mdat".
                if ((Q % U + 4) % dwSectorBytes == 500) {
                    piece->bKind = kVideoDataFirstAt500;
                    headerLength = Q + 16;
                } else {
                    piece->bKind = kVideoDataFirst;
                    headerLength = Q;
                }
                haveMdat = true;
                break;
            }
            if (!topLevel(type) || size < 8)
                break;
            Q += size;
        }
        if (!haveMdat || headerLength == 0 || headerLength > 0xFFFFFFFFull)
            return 0;
        piece->dwHeaderLength = uint32_t(headerLength);
        if (piece->bKind == kVideoDataFirstAt500) {
            bool found = false;
            // The first data should open with a JPEG at the start of a unit. It is tried at the
            // header's end and then at twice that distance, and side keeps the unit that matched
            // for the read below.
            if (side.LoadUnit(headerBlock + headerLength / U)) {
                const uint8_t* d = side.Data();
                found = d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF && d[3] == 0xE1;
            }
            if (!found && side.LoadUnit(headerBlock + (2 * headerLength) / U)) {
                const uint8_t* d = side.Data();
                found = d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF && d[3] == 0xE1;
            }
            if (found)
                ReadMovieExif(side.Data(), side.Size(), 0, true, &exif);
        }
        // Here the size includes the data, whereas in the index-first case it is the header alone.
        rec->nSize = int64_t(headerLength) + int64_t(piece->dwMdatSize);
    }

    rec->dwVideoPiece = piece->dwPieceIndex;
    // The number in rec and this table lead from the found file back to its piece, so both are set
    // only after the piece is filled.
    gApp.hashVideoHeaderByIndex.insert(piece->dwPieceIndex, piece);
    QString text;
    if (!exif.date.isEmpty())
        text = QStringLiteral("(") + QString::fromLatin1(exif.date) + QStringLiteral(")");
    const QByteArray mm = exif.makeModel.trimmed();
    if (!mm.isEmpty())
        text += QString::fromLatin1(exif.makeModel);
    // The date has lost its colons already; this catches those in the maker and model text.
    text.replace(QLatin1Char(':'), QLatin1Char('-'));
    gApp.strRawFoundName = NameWithBlock(text, startBlock);
    return 1;
}
