/*
 * Turns a start block and offsets inside a hit into checked bytes, TIFF directories, a name stem
 * and a file length for the size finders. Value reads go through ReadHitBytes, which reads whole
 * units and fails rather than return a short value, while directories are parsed from a
 * CarveWindow. For a camera file, entries go through CameraWalk::Take first, then CloseCamera
 * writes the date, stem and size, and ExtendToStructures can only raise a size that is already
 * set. The stem is the shared gApp.strRawFoundName, so the order of the append calls is the order
 * of its parts.
 */
#include "recovery/carving/FinderSupport.h"

#include <set>

namespace carve {

bool ReadHitBytes(RawFileSys& fs, uint8_t drive, int64_t startBlock, uint64_t offset, uint32_t len,
                  QByteArray* out)
{
    // Cleared first, so a failed read leaves no bytes from an earlier call. A len of 0 succeeds
    // with an empty result.
    out->clear();
    if (startBlock < 0 || len == 0 || len > kLongestValueRead)
        return len == 0;
    const uint64_t U = fs.UnitBytes();
    const uint64_t unit = uint64_t(startBlock) + offset / U;
    const uint64_t inUnit = offset % U;
    // Rounds up to whole units. With 512-byte units, offset 700 and len 10, the read starts one
    // unit on, inUnit is 188 and want is (188 + 10 + 511) / 512 * 512 = 512.
    const uint64_t want = (inUnit + len + U - 1) / U * U;
    const uint64_t have = fs.ClampToSource(drive, unit, want);
    // A source that ends inside the wanted bytes fails the read; one that ends behind them, within
    // the last unit, does not.
    if (have < inUnit + len)
        return false;
    std::vector<uint8_t> buf(size_t(have), 0);
    if (!fs.ReadUnits(drive, unit, buf.data(), uint32_t(have)))
        return false;
    out->append(reinterpret_cast<const char*>(buf.data() + inUnit), int(len));
    return true;
}

bool TiffHit::Short(uint64_t offset, uint16_t* v) const
{
    QByteArray b;
    if (!Bytes(offset, 2, &b))
        return false;
    *v = U16(reinterpret_cast<const uint8_t*>(b.constData()));
    return true;
}

bool TiffHit::Long(uint64_t offset, uint32_t* v) const
{
    QByteArray b;
    if (!Bytes(offset, 4, &b))
        return false;
    *v = U32(reinterpret_cast<const uint8_t*>(b.constData()));
    return true;
}

bool ReadIfd(const TiffHit& h, uint64_t offset, uint32_t units, Ifd* out)
{
    *out = Ifd();
    out->offset = offset;
    CarveWindow win(h.fs, h.drive, h.start, units);
    const uint64_t where = h.base + offset;
    if (!win.IsAllocated() || !win.LoadAt(where) || !win.Has(where, 2))
        return false;
    const uint8_t* base = win.Data();
    const uint64_t at = where - win.Base();
    out->count = h.U16(base + at);
    const uint32_t n = std::min<uint32_t>(out->count, kMostDirectoryEntries);
    for (uint32_t i = 0; i < n; ++i) {
        if (Stopped())
            break;
        const uint64_t e = where + 2 + 12ull * i;
        // An entry cut by the window ends the list, yet the result stays true. Callers that need
        // the full directory must compare entries.size() with count.
        if (!win.Has(e, 12))
            break;
        const uint8_t* p = base + (e - win.Base());
        IfdEntry entry;
        entry.tag = h.U16(p);
        entry.type = h.U16(p + 2);
        entry.count = h.U32(p + 4);
        entry.value = h.U32(p + 8);
        // Values shorter than four bytes are left-justified in the field. A big-endian SHORT 5 is
        // stored as 00 05 00 00, so value becomes 327680, and Number() has to go back to raw to
        // get 5.
        std::memcpy(entry.raw, p + 8, 4);
        out->entries.push_back(entry);
    }
    // The link sits behind the stored number of entries, not behind those kept. It is trusted only
    // when every entry was read, so a count above kMostDirectoryEntries leaves nextKnown false.
    const uint64_t nextAt = where + 2 + 12ull * out->count;
    if (out->entries.size() == out->count && win.Has(nextAt, 4)) {
        out->nextKnown = true;
        out->next = h.U32(base + (nextAt - win.Base()));
    }
    return true;
}

bool EntryData(const TiffHit& h, const IfdEntry& e, uint32_t maxLen, QByteArray* out)
{
    out->clear();
    // An unknown field type has size 0, so it fails here in the same way as an empty entry.
    const uint64_t len = e.DataLength();
    if (len == 0 || len > maxLen)
        return false;
    if (len <= 4) {
        out->append(reinterpret_cast<const char*>(e.raw), int(len));
        return true;
    }
    return h.Bytes(e.value, uint32_t(len), out);
}

bool LastArrayLong(const TiffHit& h, const IfdEntry& e, uint32_t* out)
{
    const uint32_t size = TiffTypeSize(e.type);
    if (e.count == 0 || size == 0)
        return false;
    if (e.count == 1) {
        *out = e.Number(h);
        return true;
    }
    const uint64_t len = uint64_t(e.count) * size;
    if (len <= 4) {
        *out = size == 2 ? h.U16(e.raw + 2) : e.value;
        return true;
    }
    // Start of the last element: three SHORTs at offset 100 take 6 bytes, so it lies at 100 + 6 -
    // 2 = 104.
    const uint64_t at = uint64_t(e.value) + len - size;
    if (size == 2) {
        uint16_t v = 0;
        if (!h.Short(at, &v))
            return false;
        *out = v;
        return true;
    }
    return h.Long(uint64_t(e.value) + len - 4, out);
}

void CameraText::AddMaker(const QByteArray& data)
{
    const int L = data.size();
    if (L == 0)
        return;
    // Set even when the text is too long to keep, so met records that a tag was present, not that
    // a name exists.
    met = true;
    if (L > 128)
        return;
    // The last stored byte is taken as the terminator and replaced by the blank. "Canon" with its
    // zero byte has L = 6 and gives "Canon " with length 6. The assignment drops earlier text, so
    // the maker has to be taken before the model.
    QByteArray t = data.left(L - 1);
    const int zero = t.indexOf('\0');
    if (zero >= 0)
        t.truncate(zero);
    text = t + ' ';
    length = uint32_t(L);
}

void CameraText::AddModel(const QByteArray& data)
{
    const int L = data.size();
    if (L == 0)
        return;
    met = true;
    // Stored lengths are summed, terminators included, and a model that would bring the sum to 128
    // is left out whole, never cut. The maker text then stands alone.
    if (length + uint32_t(L) >= 128)
        return;
    QByteArray t = data;
    const int zero = t.indexOf('\0');
    if (zero >= 0)
        t.truncate(zero);
    text += t;
    length += uint32_t(L);
}

QString CameraText::Name() const
{
    if (!met || length == 0 || length > 127)
        return QString();
    return QString::fromLatin1(text).trimmed();
}

void AppendPictureSize(uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0 || width >= 10000 || height >= 10000)
        return;
    if (!gApp.strRawFoundName.isEmpty())
        gApp.strRawFoundName += QLatin1Char('-');
    gApp.strRawFoundName += QStringLiteral("%1x%2").arg(width).arg(height);
}

void AppendStartBlock(int64_t startBlock)
{
    if (!gApp.strRawFoundName.isEmpty())
        gApp.strRawFoundName += QStringLiteral("-%1").arg(startBlock);
}

void SizeFromFragments(RawFoundFileRecord* rec, const CarvedFragments* f)
{
    // A size that a finder has already set wins over the fragments. Otherwise pairs (0, 4096) and
    // (8192, 10000) give 8192 + 10000 = 18192; equal lengths choose the second pair.
    if (rec->nSize != 0 || (f->dwLength0 == 0 && f->dwLength1 == 0))
        return;
    if (f->dwLength0 > f->dwLength1)
        rec->nSize = int64_t(uint64_t(f->dwOffset0) + f->dwLength0);
    else
        rec->nSize = int64_t(uint64_t(f->dwOffset1) + f->dwLength1);
}

void StoreDate(RawFoundFileRecord* rec, const QByteArray& dateText)
{
    if (!dateText.isEmpty())
        rec->ftDate = RawFileSys::CarvedDateFromText(dateText);
}

QString Latin1Text(const QByteArray& bytes, int max)
{
    QByteArray t = bytes.left(max);
    const int zero = t.indexOf('\0');
    if (zero >= 0)
        t.truncate(zero);
    return QString::fromLatin1(t);
}

QString Latin1Text(const uint8_t* p, int len)
{
    return Latin1Text(QByteArray(reinterpret_cast<const char*>(p), len), len);
}

void CameraWalk::Take(const TiffHit& h, const IfdEntry& e)
{
    QByteArray data;
    if (e.tag == makerTag || e.tag == kModel) {
        if (e.DataLength() == 0 || !EntryData(h, e, 4096, &data))
            return;
        if (e.tag == makerTag)
            text.AddMaker(data);
        else
            text.AddModel(data);
        // Tested after either text is added, so a model that starts this way also counts when
        // there was no maker.
        if (text.StartsWith("SAMSUNG"))
            samsung = true;
    } else if (e.tag == kDateTime) {
        EntryData(h, e, 4096, &date);
    } else if (e.tag == kDngVersion) {
        dng = true;
    }
}

void CloseCamera(RawFoundFileRecord* rec, CarvedFragments* f, const CameraWalk& w, uint32_t width, uint32_t height,
                 int64_t startBlock, bool fragmentByLength)
{
    // By default a first fragment at offset 0 gets the whole size, replacing any length it had.
    // With fragmentByLength only an empty length is filled, whatever the offset. This must precede
    // SizeFromFragments, which reads the pair.
    if (fragmentByLength ? f->dwLength0 == 0 : f->dwOffset0 == 0)
        f->dwLength0 = uint32_t(uint64_t(rec->nSize));
    StoreDate(rec, w.date);
    // The stem grows as name, picture size, block, for example "Canon EOS-6000x4000-812". The
    // block comes last because it is added only to a stem that is not empty.
    gApp.strRawFoundName += w.text.Name();
    AppendPictureSize(width, height);
    AppendStartBlock(startBlock);
    SizeFromFragments(rec, f);
}

// The furthest end of a strip or tile list: the largest offset + count.
uint64_t PieceListEnd(const TiffHit& h, const IfdEntry& offsets, const IfdEntry& counts)
{
    if (offsets.count == 0 || counts.count == 0)
        return 0;
    if (offsets.count == 1 && counts.count == 1)
        return uint64_t(offsets.Number(h)) + counts.Number(h);
    // The shorter list decides, since an offset without a count has no end. The cap of 65536
    // elements keeps LONG arrays at 262144 bytes, below kLongestValueRead.
    const uint32_t n = std::min<uint32_t>(std::min(offsets.count, counts.count), 65536);
    QByteArray ob, cb;
    IfdEntry o = offsets, c = counts;
    o.count = n;
    c.count = n;
    if (!EntryData(h, o, kLongestValueRead, &ob) || !EntryData(h, c, kLongestValueRead, &cb))
        return 0;
    const uint32_t os = TiffTypeSize(o.type), cs = TiffTypeSize(c.type);
    if ((os != 2 && os != 4) || (cs != 2 && cs != 4))
        return 0;
    uint64_t end = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const auto* op = reinterpret_cast<const uint8_t*>(ob.constData()) + size_t(i) * os;
        const auto* cp = reinterpret_cast<const uint8_t*>(cb.constData()) + size_t(i) * cs;
        const uint64_t a = os == 2 ? h.U16(op) : h.U32(op);
        const uint64_t b = cs == 2 ? h.U16(cp) : h.U32(cp);
        // Pieces need not be stored in file order, so the last one may not end last: offsets 9000
        // and 1000 with counts 500 and 8000 end at 9500, not 9000.
        end = std::max(end, a + b);
    }
    return end;
}

// The end of a directory's own structures: the directory itself, the
// out-of-line values of its entries, and its strips and tiles.
uint64_t DirectoryExtent(const TiffHit& h, const Ifd& d)
{
    // Entry count, entries and the next-directory link: ten entries at offset 8 end at 8 + 2 + 120
    // + 4 = 134. The stored count is used even if fewer entries were read.
    uint64_t end = d.offset + 2 + 12ull * d.count + 4;
    for (const IfdEntry& e : d.entries) {
        const uint64_t len = e.DataLength();
        if (len > 4)
            end = std::max(end, uint64_t(e.value) + len);
    }
    const IfdEntry* so = d.Find(kStripOffsets);
    const IfdEntry* sb = d.Find(kStripByteCounts);
    if (so && sb)
        end = std::max(end, PieceListEnd(h, *so, *sb));
    const IfdEntry* to = d.Find(kTileOffsets);
    const IfdEntry* tb = d.Find(kTileByteCounts);
    if (to && tb)
        end = std::max(end, PieceListEnd(h, *to, *tb));
    const IfdEntry* jo = d.Find(kJpegOffset);
    const IfdEntry* jl = d.Find(kJpegLength);
    if (jo && jl)
        end = std::max(end, uint64_t(jo->value) + jl->value);
    return end;
}

void ExtendToStructures(const TiffHit& h, uint32_t firstIfd, RawFoundFileRecord* rec)
{
    if (rec->nSize <= 0)
        return;
    uint64_t end = 0;
    const uint64_t left = h.fs.BytesLeftFrom(h.drive, h.start);
    std::set<uint64_t> seen;
    std::vector<uint64_t> todo{firstIfd};
    // Each offset popped uses up a turn, including zero, repeated and unreadable ones, so the walk
    // is bounded by kMostChainedDirectories however the links are arranged.
    for (int k = 0; k < kMostChainedDirectories && !todo.empty() && !Stopped(); ++k) {
        const uint64_t at = todo.back();
        todo.pop_back();
        Ifd d;
        if (at == 0 || seen.count(at) || !ReadIfd(h, at, 16, &d))
            continue;
        seen.insert(at);
        // A directory that names data past the end of the source is damaged
        // or cut: it does not stretch the file.
        const uint64_t reach = DirectoryExtent(h, d);
        if (reach <= left)
            end = std::max(end, reach);
        if (d.nextKnown && d.next)
            todo.push_back(d.next);
        if (const IfdEntry* e = d.Find(kExifIfd))
            todo.push_back(e->value);
        if (const IfdEntry* e = d.Find(kSubIfds)) {
            QByteArray list;
            IfdEntry l = *e;
            // The list is read as 32-bit offsets whatever type is stored; the limit of 16 entries
            // matches the 64 bytes allowed below.
            l.type = 4;
            if (e->count <= 16 && EntryData(h, l, 64, &list))
                for (int i = 0; i + 4 <= list.size(); i += 4)
                    todo.push_back(h.U32(reinterpret_cast<const uint8_t*>(list.constData()) + i));
        }
    }
    if (end > uint64_t(rec->nSize))
        rec->nSize = int64_t(end);
}

} // namespace carve
