#include "recovery/carving/FinderSupport.h"

namespace carve {

bool ReadHitBytes(RawFileSys& fs, uint8_t drive, int64_t startBlock, uint64_t offset, uint32_t len,
                  QByteArray* out)
{
    out->clear();
    if (startBlock < 0 || len == 0 || len > kLongestValueRead)
        return len == 0;
    const uint64_t U = fs.UnitBytes();
    const uint64_t unit = uint64_t(startBlock) + offset / U;
    const uint64_t inUnit = offset % U;
    const uint64_t want = (inUnit + len + U - 1) / U * U;
    const uint64_t have = fs.ClampToSource(drive, unit, want);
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
        if (!win.Has(e, 12))
            break;
        const uint8_t* p = base + (e - win.Base());
        IfdEntry entry;
        entry.tag = h.U16(p);
        entry.type = h.U16(p + 2);
        entry.count = h.U32(p + 4);
        entry.value = h.U32(p + 8);
        std::memcpy(entry.raw, p + 8, 4);
        out->entries.push_back(entry);
    }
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
    met = true;
    if (L > 128)
        return;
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
    if (fragmentByLength ? f->dwLength0 == 0 : f->dwOffset0 == 0)
        f->dwLength0 = uint32_t(uint64_t(rec->nSize));
    StoreDate(rec, w.date);
    gApp.strRawFoundName += w.text.Name();
    AppendPictureSize(width, height);
    AppendStartBlock(startBlock);
    SizeFromFragments(rec, f);
}

} // namespace carve
