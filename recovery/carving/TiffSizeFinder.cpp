// Size finders of TIFF pictures, and of the TIFF-built camera files of two
// makers and of the DNG format. The TIFF finder takes the length from the
// furthest structure its directories name; the camera finders take it from
// the raw-data directories their makers use.
#include "recovery/carving/FinderSupport.h"

#include <set>

using namespace carve;

namespace {



// Reads the first `units` units of the hit and tests the TIFF header.
// Returns 0 (none), 1 (little-endian) or 2 (big-endian).
int TiffOrder(RawFileSys& fs, uint8_t drive, int64_t startBlock, QByteArray* head)
{
    if (!ReadHitBytes(fs, drive, startBlock, 0, 16, head))
        return 0;
    const char* b = head->constData();
    if (std::memcmp(b, "II*\0", 4) == 0)
        return 1;
    if (std::memcmp(b, "MM\0*", 4) == 0)
        return 2;
    return 0;
}

// Text of an entry (Make, Model, DateTime ...) up to maxLen bytes.
QByteArray EntryText(const TiffHit& h, const IfdEntry* e, uint32_t maxLen)
{
    QByteArray out;
    if (e)
        EntryData(h, *e, maxLen, &out);
    return out;
}

// The first embedded JPEG in the data of an entry: fragment 0 becomes its
// offset and length when it ends there.
void FindEmbeddedJpeg(const TiffHit& h, const IfdEntry& e, CarvedFragments* f)
{
    const uint64_t len = std::min<uint64_t>(e.DataLength(), kLongestValueRead);
    QByteArray data;
    if (len < 4 || !h.Bytes(e.value, uint32_t(len), &data))
        return;
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData());
    uint64_t start = 0;
    bool have = false;
    for (uint64_t i = 0; i + 4 <= len && !Stopped(); ++i) {
        if (p[i] == 0xFF && p[i + 1] == 0xD8 && p[i + 2] == 0xFF
            && (p[i + 3] == 0xE0 || p[i + 3] == 0xFE || p[i + 3] == 0xE2 || p[i + 3] == 0xEC || p[i + 3] == 0xED
                || p[i + 3] == 0xEE)) {
            start = i;
            have = true;
        } else if (p[i] == 0xFF && p[i + 1] == 0xD9) {
            if (have) {
                f->dwOffset0 = uint32_t(e.value + start);
                f->dwLength0 = uint32_t(i + 2 - start);
            }
            return;
        }
    }
}

uint8_t TiffWalk(RawFileSys& fs, RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, bool type238)
{
    QByteArray head;
    const int order = TiffOrder(fs, drive, startBlock, &head);
    if (order == 0)
        return 0;
    const bool phaseOne = std::memcmp(head.constData() + 8, kPhaseOneMark, 8) == 0;
    if (phaseOne != type238)
        return 0;
    TiffHit h{fs, drive, startBlock, order == 2};
    const uint32_t O0 = h.U32(reinterpret_cast<const uint8_t*>(head.constData()) + 4);
    Ifd ifd0;
    if (!ReadIfd(h, O0, 16, &ifd0))
        return 0;
    bool rawMark = false;
    uint32_t exifOffset = 0;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kSubIfds || e.tag == kDngVersion)
            rawMark = true;
        else if (e.tag == kIptc)
            rawMark = false;
        else if (e.tag == kExifIfd)
            exifOffset = e.value;
    }
    if (rawMark)
        return 0;
    Frags f(rec);
    uint64_t end = 8;
    bool stripsMet = false;
    uint32_t width = 0, height = 0;
    QByteArray model, date, docName;
    std::set<uint64_t> visited;
    Ifd d = ifd0;
    for (int k = 0; k < kMostChainedDirectories && !Stopped(); ++k) {
        visited.insert(d.offset);
        if (k == 0 || !width) {
            if (const IfdEntry* e = d.Find(kImageWidth))
                width = e->Number(h);
            if (const IfdEntry* e = d.Find(kImageLength))
                height = e->Number(h);
        }
        const uint32_t twoUnits = 2 * fs.UnitBytes();
        if (model.isEmpty()) {
            const QByteArray m = EntryText(h, d.Find(kModel), twoUnits);
            if (m.size() < 128)
                model = m;
        }
        if (date.isEmpty())
            date = EntryText(h, d.Find(kDateTime), twoUnits);
        if (docName.isEmpty())
            docName = EntryText(h, d.Find(kDocumentName), twoUnits);
        stripsMet = stripsMet || d.Find(kStripByteCounts) != nullptr;
        end = std::max(end, DirectoryExtent(h, d));
        if (k == 0 && !d.entries.empty()) {
            const IfdEntry& last = d.entries.back();
            if (last.DataLength() > 4 && last.value > O0)
                FindEmbeddedJpeg(h, last, f.f);
        }
        if (!d.nextKnown || d.next == 0 || visited.count(d.next))
            break;
        Ifd next;
        if (!ReadIfd(h, d.next, 16, &next))
            break;
        d = next;
    }
    // The Exif and GPS directories and their values belong to the file too.
    for (uint16_t tag : {kExifIfd, kGpsIfd}) {
        const IfdEntry* e = ifd0.Find(tag);
        Ifd sub;
        if (e && e->value && !visited.count(e->value) && ReadIfd(h, e->value, 16, &sub))
            end = std::max(end, DirectoryExtent(h, sub));
    }
    Q_UNUSED(exifOffset);
    if (!stripsMet)
        end = 0;
    if (end != 0) {
        StoreDate(rec, date);
        if (docName.startsWith("NEW")) {
            gApp.strRawFoundName = Latin1Text(docName, docName.size());
            gApp.strRawFoundName.remove(QStringLiteral(".tiff"));
        }
        gApp.strRawFoundName += Latin1Text(model, model.size());
        AppendPictureSize(width, height);
        AppendStartBlock(startBlock);
    }
    rec->nSize = int64_t(end);
    if (f->dwOffset0 == 0)
        f->dwLength0 = uint32_t(end);
    SizeFromFragments(rec, f.f);
    return end != 0 ? 1 : 0;
}

} // namespace

uint32_t RawFileSys::ReadTiffLong(const uint8_t* p, uint8_t order)
{
    return order == 1 ? platform::LoadBE32(p) : platform::LoadLE32(p);
}

uint16_t RawFileSys::ReadTiffShort(const uint8_t* p, uint8_t order)
{
    return order == 1 ? platform::LoadBE16(p) : platform::LoadLE16(p);
}

uint8_t RawFileSys::FindEndOfTiff(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return TiffWalk(*this, rec, drive, startBlock, false);
}

uint8_t RawFileSys::FindEndOfTiffType238(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return TiffWalk(*this, rec, drive, startBlock, true);
}

uint8_t RawFileSys::FindEndOfCr2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 16, &head))
        return 0;
    const auto* b = reinterpret_cast<const uint8_t*>(head.constData());
    if (std::memcmp(b, "II*\0", 4) != 0 || std::memcmp(b + 8, "CR\x02\0", 4) != 0)
        return 0;
    TiffHit h{*this, drive, startBlock, false};
    Frags f(rec);
    CameraWalk w;
    uint32_t width = 0, height = 0;
    const uint32_t O0 = h.U32(b + 4);
    const uint32_t rawDir = h.U32(b + 12);
    Ifd ifd0;
    if (O0 < 3 * UnitBytes() && ReadIfd(h, O0, 3, &ifd0)) {
        uint32_t exif = 0;
        for (const IfdEntry& e : ifd0.entries) {
            if (e.tag == kStripOffsets)
                f->dwOffset0 = e.value;
            else if (e.tag == kStripByteCounts)
                f->dwLength0 = e.value;
            else if (e.tag == kExifIfd) {
                exif = e.value;
                break;
            } else
                w.Take(h, e);
        }
        if (!w.dng && !w.samsung) {
            uint32_t maker = 0, A = 0, B = 0;
            Ifd d;
            if (exif && ReadIfd(h, exif, 3, &d)) {
                for (const IfdEntry& e : d.entries) {
                    if (e.tag == kMakerNote)
                        maker = e.value;
                    else if (e.tag == kPixelX)
                        width = e.Number(h);
                    else if (e.tag == kPixelY)
                        height = e.Number(h);
                }
            }
            if (maker && ReadIfd(h, maker, 3, &d)) {
                for (const IfdEntry& e : d.entries) {
                    if (e.tag == 21)
                        A = platform::LoadBE32(e.raw);
                    else if (e.tag == 131 && e.value != 0) {
                        B = e.value;
                        break;
                    }
                }
            }
            if (rawDir && ReadIfd(h, rawDir, 3, &d)) {
                uint64_t size = 0;
                for (const IfdEntry& e : d.entries) {
                    if (e.tag == kStripOffsets)
                        size = e.value;
                    else if (e.tag == kStripByteCounts) {
                        size += e.value;
                        if (B == size)
                            size += A;
                        else if (B > size)
                            size = uint64_t(A) + B;
                        QByteArray tail;
                        if (ReadHitBytes(*this, drive, startBlock, size, 6, &tail) && tail == "CANON ") {
                            uint32_t extra = 0;
                            QByteArray len;
                            if (ReadHitBytes(*this, drive, startBlock, size + 24, 4, &len))
                                extra = platform::LoadBE32(len.constData());
                            size += 92 + uint64_t(extra);
                        }
                        break;
                    }
                }
                rec->nSize = int64_t(uint32_t(size));
            }
            if (ifd0.nextKnown && ifd0.next && ReadIfd(h, ifd0.next, 3, &d)) {
                for (const IfdEntry& e : d.entries) {
                    if (e.tag == kJpegOffset)
                        f->dwOffset1 = e.value;
                    else if (e.tag == kJpegLength) {
                        f->dwLength1 = e.value;
                        break;
                    }
                }
            }
        }
    }
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, width, height, startBlock);
    return 1;
}

uint8_t RawFileSys::FindEndOfSonyTiffRaw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 16, &head))
        return 0;
    const auto* b = reinterpret_cast<const uint8_t*>(head.constData());
    if (std::memcmp(b, "II*\0", 4) != 0 || std::memcmp(b + 8, kPhaseOneMark, 8) == 0)
        return 0;
    TiffHit h{*this, drive, startBlock, false};
    Ifd ifd0;
    if (!ReadIfd(h, h.U32(b + 4), 3, &ifd0))
        return 0;
    Frags f(rec);
    CameraWalk w;
    uint32_t sub = 0, exif = 0, priv = 0;
    bool subMet = false;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kJpegOffset)
            f->dwOffset0 = e.value;
        else if (e.tag == kJpegLength)
            f->dwLength0 = e.value;
        else if (e.tag == kSubIfds) {
            sub = e.value;
            subMet = true;
        } else if (e.tag == kExifIfd)
            exif = e.value;
        else if (e.tag == kDngPrivate) {
            priv = e.value;
            break;
        } else
            w.Take(h, e);
    }
    if (w.dng || w.samsung || !subMet || w.text.length == 0 || !w.text.StartsWith("SONY")
        || w.text.StartsWith("SONY DSC-R1") || w.text.StartsWith("SONY DSC-F828")) {
        f->dwOffset0 = f->dwLength0 = 0;
        return 0;
    }
    uint32_t width = 0, height = 0;
    bool mlt = false;
    Ifd d;
    if (exif && ReadIfd(h, exif, 3, &d)) {
        const IfdEntry* mn = d.Find(kMakerNote);
        const uint32_t M = mn ? mn->value : 0;
        Ifd m;
        if (M && ReadIfd(h, uint64_t(M) + 12, 3, &m)) {
            const IfdEntry* x = m.Find(45096);
            QByteArray mark;
            if (x && x->value && h.Bytes(uint64_t(x->value) + 10, 4, &mark) && mark == "MLT0") {
                Ifd xd;
                if (ReadIfd(h, x->value, 3, &xd)) {
                    if (const IfdEntry* t = xd.Find(64)) {
                        mlt = true;
                        rec->nSize = int64_t(uint64_t(sub) + t->value);
                    }
                }
                QByteArray p;
                if (priv && h.Bytes(priv, 30, &p) && std::memcmp(p.constData(), "\0MRI", 4) == 0
                    && std::memcmp(p.constData() + 8, "\0PRD", 4) == 0) {
                    width = platform::LoadLE16(p.constData() + 26);
                    height = platform::LoadLE16(p.constData() + 28);
                }
            }
        }
    }
    if (!mlt && sub && ReadIfd(h, sub, 3, &d)) {
        uint64_t off = 0;
        for (const IfdEntry& e : d.entries) {
            if (e.tag == kImageWidth)
                width = e.Number(h);
            else if (e.tag == kImageLength)
                height = e.Number(h);
            else if (e.tag == kStripOffsets)
                off = e.value;
            else if (e.tag == kStripByteCounts) {
                rec->nSize = int64_t(off + e.value);
                break;
            }
        }
    }
    if (ifd0.nextKnown && ifd0.next && ReadIfd(h, ifd0.next, 3, &d)) {
        for (const IfdEntry& e : d.entries) {
            if (e.tag == kJpegOffset)
                f->dwOffset1 = e.value;
            else if (e.tag == kJpegLength) {
                f->dwLength1 = e.value;
                break;
            }
        }
    }
    ExtendToStructures(h, uint32_t(ifd0.offset), rec);
    CloseCamera(rec, f.f, w, width, height, startBlock);
    return 1;
}

uint8_t RawFileSys::FindEndOfDng(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray head;
    const int order = TiffOrder(*this, drive, startBlock, &head);
    if (order == 0 || std::memcmp(head.constData() + 8, kPhaseOneMark, 8) == 0)
        return 0;
    TiffHit h{*this, drive, startBlock, order == 2};
    const uint32_t O0 = h.U32(reinterpret_cast<const uint8_t*>(head.constData()) + 4);
    Ifd ifd0;
    if (!ReadIfd(h, O0, 3, &ifd0))
        return 0;
    CameraWalk w;
    uint32_t subCount = 0, subValue = 0, priv = 0, xmpLen = 0, xmpOff = 0;
    bool subMet = false, subValueMet = false;
    for (const IfdEntry& e : ifd0.entries) {
        if (e.tag == kSubIfds) {
            subMet = subValueMet = true;
            subCount = e.count;
            subValue = e.value;
        } else if (e.tag == kRawDirectory && !subMet) {
            subValue = e.value;
            subValueMet = true;
        } else if (e.tag == kDngPrivate)
            priv = e.value;
        else if (e.tag == kXmp) {
            xmpLen = e.count;
            xmpOff = e.value;
        } else
            w.Take(h, e);
    }
    if (!w.dng)
        return 0;
    Frags f(rec);
    uint64_t size = 0;
    uint32_t width = 0, height = 0;
    auto addXmp = [&]() {
        if (xmpLen && xmpOff >= size)
            size += xmpLen;
    };
    if (!w.samsung) {
        uint32_t rawDir = 0, previewDir = 0;
        bool haveRaw = false;
        if ((subCount >= 1 && subCount <= 3) || (!subMet && subValueMet)) {
            haveRaw = true;
            if (subCount == 2 || subCount == 3) {
                QByteArray list;
                if (h.Bytes(subValue, 8, &list)) {
                    rawDir = h.U32(reinterpret_cast<const uint8_t*>(list.constData()));
                    previewDir = h.U32(reinterpret_cast<const uint8_t*>(list.constData()) + 4);
                } else
                    haveRaw = false;
            } else
                rawDir = subValue;
        }
        uint32_t E = 0;
        Ifd raw;
        if (haveRaw && ReadIfd(h, rawDir, 3, &raw)) {
            E = raw.count < 100 ? raw.count : 0;
            if (E == 0 && !subMet) {
                size = std::max<uint64_t>(rawDir, uint64_t(O0) + 12ull * ifd0.count);
                addXmp();
            }
            const IfdEntry *so = nullptr, *tiles = nullptr, *tileOffsets = nullptr, *crop = nullptr;
            bool linear = false, black = false;
            for (const IfdEntry& e : raw.entries) {
                if (e.tag == kStripOffsets)
                    so = &e;
                else if (e.tag == kStripByteCounts) {
                    if (so && e.count == 1 && so->count == 1)
                        size = uint64_t(so->value) + e.value;
                    else if (so && e.count > 1 && so->count > 1) {
                        uint32_t a = 0, c = 0;
                        if (LastArrayLong(h, *so, &a) && LastArrayLong(h, e, &c))
                            size = uint64_t(a) + c;
                    }
                    break;
                } else if (e.tag == kTileOffsets)
                    tileOffsets = &e;
                else if (e.tag == kTileByteCounts)
                    tiles = &e;
                else if (e.tag == kLinearization)
                    linear = true;
                else if (e.tag == kBlackLevel && !linear)
                    black = true;
                else if (e.tag == kDefaultCrop)
                    crop = &e;
            }
            if (tiles) {
                // The last tile's offset and length.
                uint32_t a = 0, c = 0;
                if (tileOffsets && LastArrayLong(h, *tileOffsets, &a) && LastArrayLong(h, *tiles, &c))
                    size = uint64_t(a) + c;
                Q_UNUSED(black);
                addXmp();
            }
            if (crop) {
                QByteArray v;
                if (EntryData(h, *crop, 16, &v)) {
                    const auto* p = reinterpret_cast<const uint8_t*>(v.constData());
                    if (v.size() == 8) {
                        width = h.U32(p);
                        height = h.U32(p + 4);
                    } else if (v.size() == 16) {
                        width = h.U32(p);
                        height = h.U32(p + 8);
                    } else if (v.size() == 4) {
                        width = h.U16(p);
                        height = h.U16(p + 2);
                    }
                }
            }
        }
        if (haveRaw && O0 > rawDir) {
            size = std::max<uint64_t>(size, uint64_t(O0) + 12ull * ifd0.count + 6);
            addXmp();
        }
        if (haveRaw && rawDir > size) {
            size = uint64_t(rawDir) + 6 + 12ull * E;
            addXmp();
        }
        Ifd pv;
        if (previewDir && ReadIfd(h, previewDir, 3, &pv)) {
            for (const IfdEntry& e : pv.entries) {
                if (e.tag == kStripOffsets)
                    f->dwOffset0 = e.value;
                else if (e.tag == kStripByteCounts) {
                    f->dwLength0 = e.value;
                    break;
                }
            }
        }
        if (f->dwOffset0 >= size && f->dwOffset0 != 0)
            size = uint64_t(f->dwOffset0) + f->dwLength0;
        QByteArray p;
        if (priv && h.Bytes(priv, 40, &p)) {
            TiffHit m = h;
            uint32_t skip = 0;
            const char* c = p.constData();
            if (std::memcmp(c, "Adobe\0MakN", 10) == 0 && c[10] == 0) {
                if (std::memcmp(c + 30, "MM", 2) == 0 || std::memcmp(c + 30, "II", 2) == 0) {
                    m.bigEndian = c[30] == 'M';
                    skip = 30;
                } else if (std::memcmp(c + 14, "II", 2) == 0 || std::memcmp(c + 14, "MM", 2) == 0) {
                    m.bigEndian = c[14] == 'M';
                    skip = 14;
                }
            }
            Ifd mn;
            if (ReadIfd(m, uint64_t(priv) + skip + 8, 3, &mn)) {
                uint64_t picOff = 0;
                uint32_t picLen = 0, S = 0;
                for (const IfdEntry& e : mn.entries) {
                    if (e.tag == 4)
                        picOff = uint64_t(e.value) + priv;
                    else if (e.tag == 3)
                        picLen = e.value;
                    else if (e.tag == 17)
                        S = e.value;
                }
                QByteArray soi;
                if (picOff && h.Bytes(picOff, 2, &soi) && soi == "\xFF\xD8") {
                    f->dwOffset1 = uint32_t(picOff);
                    f->dwLength1 = picLen;
                } else if (S && ReadIfd(m, uint64_t(skip) + priv + S, 3, &mn)) {
                    for (const IfdEntry& e : mn.entries) {
                        if (e.tag == kJpegOffset)
                            f->dwOffset1 = uint32_t(uint64_t(e.value) + skip + priv);
                        else if (e.tag == kJpegLength) {
                            f->dwLength1 = e.value;
                            break;
                        }
                    }
                }
            }
        }
    }
    rec->nSize = int64_t(uint32_t(size));
    ExtendToStructures(h, O0, rec);
    if (f->dwOffset0 == 0)
        f->dwLength0 = uint32_t(uint64_t(rec->nSize));
    gApp.strRawFoundName.clear();
    if (!w.date.isEmpty()) {
        StoreDate(rec, w.date);
        SizeFromFragments(rec, f.f);
    }
    gApp.strRawFoundName += w.text.Name();
    AppendPictureSize(width, height);
    AppendStartBlock(startBlock);
    return 1;
}
