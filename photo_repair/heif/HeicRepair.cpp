// HEIC repair, normal and with a sample: the header boxes around the
// damaged file's slices, and the decode check of the result.
#include "photo_repair/heif/HeicBoxes.h"
#include "photo_repair/heif/JpgRepair.h"
#include "photo_repair/jpeg/RepairEngineState.h"
#include "photo_repair/raw/TiffData.h"
#include "platform/Endian.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <functional>

#include <libheif/heif.h>

using namespace photo_heif;

namespace {

QByteArray Box32(uint32_t v)
{
    QByteArray b(4, '\0');
    platform::StoreBE32(b.data(), v);
    return b;
}
QByteArray Be16(uint16_t v)
{
    QByteArray b(2, '\0');
    platform::StoreBE16(b.data(), v);
    return b;
}

QByteArray FileTypeBlock()
{
    return Box32(24) + "ftyp" + "heic" + Box32(0) + "mif1" + "heic";
}

QByteArray HandlerBox(int size)
{
    return Box32(uint32_t(size)) + "hdlr" + Box32(0) + Box32(0) + "pict" + QByteArray(12, '\0')
           + QByteArray(size - 32, '\0');
}

QByteArray DataInformationBox()
{
    const QByteArray url = Box32(12) + "url " + Box32(1);
    const QByteArray dref = Box32(28) + "dref" + Box32(0) + Box32(1) + url;
    return Box32(36) + "dinf" + dref;
}

QByteArray PrimaryItemBox(uint16_t item)
{
    return Box32(14) + "pitm" + Box32(0) + Be16(item);
}

// One row of the capture-layout table.
struct LayoutRow {
    int HeicRepairState::*flag;
    bool metaFirst;
    std::initializer_list<uint32_t> accepted;
    int tiles; // >0 fixed; 0: the slice count; -3: E - 3
    int grid;  // >0 fixed; -2: E - 2; 0: 7 when E is 9, else 36
};

const LayoutRow kRows[] = {
    {&HeicRepairState::nLayout48, true, {51, 52, 53, 54, 55, 65, 66, 67}, 48, 49},
    {&HeicRepairState::nLayout40_42, true, {43, 44, 45, 57, 58, 60, 63}, 40, 41},
    {&HeicRepairState::nLayout28, true, {31, 33, 41, 42, 44}, 28, 29},
    {&HeicRepairState::nLayout6_35_55, true, {9, 38, 39, 40, 50, 52, 53, 54}, 0, 0},
    {&HeicRepairState::nLayout36, true, {39, 40, 41, 50, 51}, 36, 37},
    {&HeicRepairState::nLayout25, true, {28, 30, 39, 40, 42}, 25, 26},
    {&HeicRepairState::nLayout49_71, false, {51, 73}, -3, -2},
    {&HeicRepairState::nLayout31_36, false, {33, 38}, -3, -2},
    {&HeicRepairState::nLayout37_50, false, {39, 52}, -3, -2},
    {&HeicRepairState::nLayout26, false, {28}, 25, 26},
    {&HeicRepairState::nLayout41_61, false, {43, 63}, -3, -2},
    {&HeicRepairState::nLayout29, false, {31}, 28, 29},
    {&HeicRepairState::nLayout25_33_51, false, {27, 35, 53}, -3, -2},
    {&HeicRepairState::nLayout22, false, {24}, 21, 22},
    {&HeicRepairState::nLayout267_433, false, {269, 435}, -3, -2},
    {&HeicRepairState::nLayout43, false, {45}, 42, 43},
};

QString OutputFolder()
{
    const QString base = EngineState().strOutputFolder;
    const QString folder = base + QStringLiteral("/HEIC_Repaired");
    QDir().mkdir(folder);
    return QFileInfo(folder).isDir() ? folder : base;
}

// The item-information box with only the items in KEEP: the others (a
// thumbnail, Exif data) get no location in the rebuilt file, and a decoder
// refuses items it cannot find.
QByteArray FilteredItemInfo(SourceFile& f, const BoxAt& iinf, const std::function<bool(uint32_t)>& keep)
{
    const QByteArray box = f.ReadBlock(iinf.type - 4, size_t(iinf.size));
    if (box.size() < 16)
        return box;
    const int version = uchar(box[8]);
    const int head = version == 0 ? 14 : 16;
    const uint32_t count =
        version == 0 ? platform::LoadBE16(box.constData() + 12) : platform::LoadBE32(box.constData() + 12);
    QByteArray kept;
    uint32_t keptCount = 0;
    int q = head;
    for (uint32_t i = 0; i < count && q + 8 <= box.size(); ++i) {
        const uint32_t size = platform::LoadBE32(box.constData() + q);
        if (size < 16 || qint64(q) + qint64(size) > qint64(box.size()))
            break;
        const int v = uchar(box[q + 8]);
        const uint32_t id =
            v >= 3 ? platform::LoadBE32(box.constData() + q + 12) : platform::LoadBE16(box.constData() + q + 12);
        if (keep(id)) {
            kept += box.mid(q, int(size));
            ++keptCount;
        }
        q += int(size);
    }
    QByteArray out = box.left(head) + kept;
    platform::StoreBE32(out.data(), uint32_t(out.size()));
    if (version == 0)
        platform::StoreBE16(out.data() + 12, uint16_t(keptCount));
    else
        platform::StoreBE32(out.data() + 12, keptCount);
    return out;
}

// The item-reference box with only the references among kept items.
QByteArray FilteredItemReferences(SourceFile& f, const BoxAt& iref, const std::function<bool(uint32_t)>& keep)
{
    const QByteArray box = f.ReadBlock(iref.type - 4, size_t(iref.size));
    if (box.size() < 12)
        return box;
    const int version = uchar(box[8]);
    const int idSize = version == 0 ? 2 : 4;
    auto id = [&](int at) {
        return idSize == 2 ? uint32_t(platform::LoadBE16(box.constData() + at))
                           : platform::LoadBE32(box.constData() + at);
    };
    QByteArray kept;
    int q = 12;
    while (q + 8 + idSize + 2 <= box.size()) {
        const uint32_t size = platform::LoadBE32(box.constData() + q);
        if (size < uint32_t(8 + idSize + 2) || qint64(q) + qint64(size) > qint64(box.size()))
            break;
        bool all = keep(id(q + 8));
        const int refs = platform::LoadBE16(box.constData() + q + 8 + idSize);
        for (int r = 0; r < refs && all; ++r) {
            const int at = q + 10 + idSize + r * idSize;
            all = at + idSize <= q + int(size) && keep(id(at));
        }
        if (all)
            kept += box.mid(q, int(size));
        q += int(size);
    }
    QByteArray out = box.left(12) + kept;
    platform::StoreBE32(out.data(), uint32_t(out.size()));
    return out;
}

// The orientation (1 to 8) that EXIF data inside a file records, or 0. A
// phone keeps its EXIF item in the media data, which survives a lost meta box.
int ExifOrientation(SourceFile& f)
{
    static const char exif[] = "Exif\0";
    const std::atomic<int>* abort = &EngineState().nAbortRequested;
    uint64_t at = f.Find(0, exif, 6, SourceFile::kNotFound, abort);
    for (int tries = 0; at != SourceFile::kNotFound && tries < 16; ++tries) {
        const uint64_t tiff = at + 6;
        const bool be = f.Matches(tiff, "MM\0*", 4);
        if (be || f.Matches(tiff, "II*\0", 4)) {
            const uint32_t ifd = f.U32(tiff + 4, be);
            const uint32_t entries = ifd >= 8 && ifd < 65536 ? f.U16(tiff + ifd, be) : 0;
            for (uint32_t e = 0; e < entries && e < 1024; ++e) {
                const uint64_t entry = tiff + ifd + 2 + 12 * e;
                if (f.U16(entry, be) != 0x0112)
                    continue;
                const uint16_t value = f.U16(entry + 8, be);
                return f.U16(entry + 2, be) == 3 && value >= 1 && value <= 8 ? value : 0;
            }
        }
        at = f.Find(at + 1, exif, 6, SourceFile::kNotFound, abort);
    }
    return 0;
}

// The item-property box of a sample with the sample's rotations and
// mirrorings ("irot", "imir") associated with no item: they tell how the
// sample was held, not how the damaged photo was (a landscape photo repaired
// with a portrait sample came out portrait). The grid item GRID gets the
// transforms of ORIENTATION, the damaged file's own EXIF orientation, instead
// (none for 0 or 1). The properties stay in their container and new ones go
// behind them, so that the other associations keep their indices.
QByteArray SampleProperties(SourceFile& f, const BoxAt& iprp, uint32_t grid, int orientation)
{
    const QByteArray box = f.ReadBlock(iprp.type - 4, size_t(iprp.size));
    auto be32 = [&](int at) { return at + 4 <= box.size() ? platform::LoadBE32(box.constData() + at) : 0u; };
    // The children of the box, and the property types of the container by
    // their 1-based index.
    QVector<QPair<int, int>> children;
    QVector<QByteArray> types(1);
    for (int q = 8; q + 8 <= box.size();) {
        const uint32_t size = be32(q);
        if (size < 8 || qint64(q) + size > box.size())
            return box;
        children.append({q, int(size)});
        if (box.mid(q + 4, 4) == "ipco") {
            for (int p = q + 8; p + 8 <= q + int(size);) {
                const uint32_t child = be32(p);
                if (child < 8 || qint64(p) + child > qint64(q) + size)
                    return box;
                types.append(box.mid(p + 4, 4));
                p += int(child);
            }
        }
        q += int(size);
    }
    // Transforms in the order they apply: mirror about the vertical axis
    // (imir 0) or the horizontal one (imir 1), then turn anticlockwise by
    // quarter turns (irot).
    QByteArray added;
    switch (orientation) {
    case 2: added = Box32(9) + "imir" + char(0); break;
    case 3: added = Box32(9) + "irot" + char(2); break;
    case 4: added = Box32(9) + "imir" + char(1); break;
    case 5: added = Box32(9) + "imir" + char(0) + Box32(9) + "irot" + char(1); break;
    case 6: added = Box32(9) + "irot" + char(3); break;
    case 7: added = Box32(9) + "imir" + char(0) + Box32(9) + "irot" + char(3); break;
    case 8: added = Box32(9) + "irot" + char(1); break;
    default: break;
    }
    const int firstAdded = types.size();
    const int addedCount = added.size() / 9;

    QByteArray out = box.left(8);
    for (const auto& child : children) {
        const int q = child.first, size = child.second;
        const QByteArray type = box.mid(q + 4, 4);
        if (type == "ipco") {
            QByteArray ipco = box.mid(q, size) + added;
            platform::StoreBE32(ipco.data(), uint32_t(ipco.size()));
            out += ipco;
            continue;
        }
        if (type != "ipma" || size < 16) {
            out += box.mid(q, size);
            continue;
        }
        const int version = uchar(box[q + 8]);
        const bool wide = (uchar(box[q + 11]) & 1) != 0;
        const int idSize = version < 1 ? 2 : 4;
        const uint32_t count = be32(q + 12);
        const int end = q + size;
        QByteArray entries;
        int p = q + 16;
        for (uint32_t i = 0; i < count; ++i) {
            if (p + idSize + 1 > end)
                return box;
            const uint32_t id = idSize == 2 ? platform::LoadBE16(box.constData() + p) : be32(p);
            const QByteArray itemId = box.mid(p, idSize);
            const int associations = uchar(box[p + idSize]);
            p += idSize + 1;
            QByteArray kept;
            int keptCount = 0;
            for (int a = 0; a < associations; ++a) {
                if (p + (wide ? 2 : 1) > end)
                    return box;
                const int index = wide ? (platform::LoadBE16(box.constData() + p) & 0x7FFF) : (uchar(box[p]) & 0x7F);
                const QByteArray bytes = box.mid(p, wide ? 2 : 1);
                p += wide ? 2 : 1;
                const QByteArray kind = index < types.size() ? types[index] : QByteArray();
                if (kind == "irot" || kind == "imir")
                    continue;
                kept += bytes;
                ++keptCount;
            }
            // The transforms are essential properties of the grid item.
            for (int k = 0; id == grid && k < addedCount && firstAdded + k <= (wide ? 0x7FFF : 0x7F); ++k) {
                const int index = firstAdded + k;
                kept += wide ? Be16(uint16_t(0x8000 | index)) : QByteArray(1, char(0x80 | index));
                ++keptCount;
            }
            entries += itemId + char(keptCount) + kept;
        }
        QByteArray ipma = box.mid(q, 16) + entries;
        platform::StoreBE32(ipma.data(), uint32_t(ipma.size()));
        out += ipma;
    }
    platform::StoreBE32(out.data(), uint32_t(out.size()));
    return out;
}

// The items of an item-information box other than the picture's tiles and
// grid: their IDs and types (for a "mime" item its content type).
struct OtherItem {
    uint32_t id = 0;
    QByteArray type;
    QByteArray contentType;
};

QVector<OtherItem> ItemsOf(SourceFile& f, const BoxAt& iinf)
{
    QVector<OtherItem> items;
    const QByteArray box = f.ReadBlock(iinf.type - 4, size_t(iinf.size));
    if (box.size() < 16)
        return items;
    const int version = uchar(box[8]);
    const uint32_t count =
        version == 0 ? platform::LoadBE16(box.constData() + 12) : platform::LoadBE32(box.constData() + 12);
    int q = version == 0 ? 14 : 16;
    for (uint32_t i = 0; i < count && q + 8 <= box.size(); ++i) {
        const uint32_t size = platform::LoadBE32(box.constData() + q);
        if (size < 16 || qint64(q) + qint64(size) > qint64(box.size()))
            break;
        const int v = uchar(box[q + 8]);
        if (v >= 2) {
            const int idSize = v >= 3 ? 4 : 2;
            OtherItem item;
            item.id = idSize == 4 ? platform::LoadBE32(box.constData() + q + 12)
                                  : platform::LoadBE16(box.constData() + q + 12);
            const int typeAt = q + 12 + idSize + 2;
            item.type = box.mid(typeAt, 4);
            if (item.type == "mime") {
                // The name, then the content type, each ending in a zero.
                const int name = typeAt + 4;
                const int nameEnd = box.indexOf('\0', name);
                const int typeEnd = nameEnd < 0 ? -1 : box.indexOf('\0', nameEnd + 1);
                if (typeEnd > 0 && typeEnd < q + int(size))
                    item.contentType = box.mid(nameEnd + 1, typeEnd - nameEnd - 1);
            }
            items.append(item);
        }
        q += int(size);
    }
    return items;
}

// Where an item's data lies in FILE: its extents, laid end to end.
using Extents = QVector<QPair<uint64_t, uint64_t>>;

// The extents that the item-location box of FILE (its type field at ILOC)
// gives item ID, when they are stored in the file itself and lie inside it;
// with IDAT given, those of an item stored in the item-data box instead
// (offsets into its data, which IDAT bytes long they lie inside).
Extents LocatedByBox(SourceFile& f, uint64_t iloc, uint64_t metaEnd, uint32_t id, const uint64_t* idat = nullptr)
{
    const uint64_t size = f.U32(iloc - 4, true);
    if (iloc < 4 || size < 16 || iloc - 4 + size > metaEnd || size > (uint64_t(1) << 24))
        return {};
    const QByteArray box = f.ReadBlock(iloc - 4, size_t(size));
    const int version = uchar(box[8]);
    if (version > 2)
        return {};
    const int offsetSize = uchar(box[12]) >> 4, lengthSize = uchar(box[12]) & 15;
    const int baseSize = uchar(box[13]) >> 4, indexSize = version >= 1 ? uchar(box[13]) & 15 : 0;
    int q = 14;
    bool ok = true;
    auto get = [&](int bytes) {
        uint64_t v = 0;
        if (bytes != 0 && bytes != 4 && bytes != 8) {
            ok = false;
            return v;
        }
        if (q + bytes > box.size()) {
            ok = false;
            return v;
        }
        for (int i = 0; i < bytes; ++i)
            v = v << 8 | uchar(box[q + i]);
        q += bytes;
        return v;
    };
    auto get16 = [&]() {
        if (q + 2 > box.size()) {
            ok = false;
            return uint32_t(0);
        }
        const uint32_t v = platform::LoadBE16(box.constData() + q);
        q += 2;
        return v;
    };
    const uint64_t count = version < 2 ? get16() : get(4);
    for (uint64_t i = 0; i < count && ok; ++i) {
        const uint64_t item = version < 2 ? get16() : get(4);
        const uint32_t method = version >= 1 ? (get16() & 15) : 0;
        get16(); // data reference index
        const uint64_t base = get(baseSize);
        const uint32_t extents = get16();
        Extents found;
        for (uint32_t e = 0; e < extents && ok; ++e) {
            get(indexSize);
            const uint64_t offset = get(offsetSize), length = get(lengthSize);
            found.append({base + offset, length});
        }
        if (!ok || item != id)
            continue;
        if (method != (idat ? 1u : 0u) || found.isEmpty())
            return {};
        const uint64_t within = idat ? *idat : f.Size();
        for (const auto& extent : found)
            if (extent.second == 0 || extent.first + extent.second > within
                || extent.first + extent.second < extent.first)
                return {};
        return found;
    }
    return {};
}

// The EXIF item data of FILE found by its content: the offset of the TIFF
// header (6), "Exif", two zeros and the TIFF data, as far as it reaches.
Extents ExifByContent(SourceFile& f)
{
    static const char head[] = {0, 0, 0, 6, 'E', 'x', 'i', 'f', 0, 0};
    const std::atomic<int>* abort = &EngineState().nAbortRequested;
    uint64_t at = f.Find(0, head, 10, SourceFile::kNotFound, abort);
    for (int tries = 0; at != SourceFile::kNotFound && tries < 16;
         ++tries, at = f.Find(at + 1, head, 10, SourceFile::kNotFound, abort)) {
        const QByteArray tiff = f.ReadBlock(at + 10, size_t(std::min<uint64_t>(f.Size() - (at + 10), 1 << 20)));
        const size_t size = TiffDataSize(reinterpret_cast<const uint8_t*>(tiff.constData()), size_t(tiff.size()));
        if (size > 0)
            return {{at, 10 + size}};
    }
    return {};
}

// An XMP packet of FILE found by its content: from its start to its end mark.
Extents XmpByContent(SourceFile& f)
{
    const std::atomic<int>* abort = &EngineState().nAbortRequested;
    const uint64_t start = f.Find(0, "<?xpacket begin", 15, SourceFile::kNotFound, abort);
    if (start == SourceFile::kNotFound)
        return {};
    const uint64_t limit = std::min<uint64_t>(f.Size(), start + (uint64_t(16) << 20));
    const uint64_t end = f.Find(start, "<?xpacket end", 13, limit, abort);
    if (end == SourceFile::kNotFound)
        return {};
    const uint64_t close = f.Find(end, "?>", 2, std::min<uint64_t>(limit, end + 64), abort);
    if (close == SourceFile::kNotFound)
        return {};
    return {{start, close + 2 - start}};
}

// One reference of the item-reference box: from one item to others.
struct ItemReference {
    QByteArray type;
    uint32_t from = 0;
    QVector<uint32_t> to;
};

QVector<ItemReference> ItemReferences(SourceFile& f, const BoxAt& iref)
{
    QVector<ItemReference> references;
    if (!iref.Found())
        return references;
    const QByteArray box = f.ReadBlock(iref.type - 4, size_t(iref.size));
    if (box.size() < 12)
        return references;
    const int idSize = uchar(box[8]) == 0 ? 2 : 4;
    auto id = [&](int at) {
        return idSize == 2 ? uint32_t(platform::LoadBE16(box.constData() + at))
                           : platform::LoadBE32(box.constData() + at);
    };
    for (int q = 12; q + 8 + idSize + 2 <= box.size();) {
        const uint32_t size = platform::LoadBE32(box.constData() + q);
        if (size < uint32_t(8 + idSize + 2) || qint64(q) + qint64(size) > qint64(box.size()))
            break;
        ItemReference reference;
        reference.type = box.mid(q + 4, 4);
        reference.from = id(q + 8);
        const int refs = platform::LoadBE16(box.constData() + q + 8 + idSize);
        for (int r = 0; r < refs; ++r) {
            const int at = q + 10 + idSize + r * idSize;
            if (at + idSize <= q + int(size))
                reference.to << id(at);
        }
        references << reference;
        q += int(size);
    }
    return references;
}

// The items whose thumbnail-reference ("thmb") in the item-reference box of
// FILE names ITEM: the photo's thumbnails.
QVector<uint32_t> ThumbnailsOf(SourceFile& f, const BoxAt& iref, uint32_t item)
{
    QVector<uint32_t> thumbnails;
    for (const ItemReference& reference : ItemReferences(f, iref))
        if (reference.type == "thmb" && reference.to.contains(item))
            thumbnails << reference.from;
    return thumbnails;
}

// The grid descriptions of the item-data box IDAT one behind the other, as a
// phone writes them (one per grid item, in item order): a version of 0 and
// rows, columns and the output size in 16-bit fields (flags 0) or with the
// size in 32-bit fields (flags 1). Their offsets into the box's data and
// their lengths, up to the first that is none.
Extents GridDescriptions(SourceFile& f, const BoxAt& idat)
{
    Extents found;
    if (!idat.Found() || idat.size < 8 || idat.size > (uint64_t(1) << 20))
        return found;
    const QByteArray data = f.ReadBlock(idat.type + 4, size_t(idat.size - 8));
    for (int q = 0; q + 8 <= data.size();) {
        const int length = (uchar(data[q + 1]) & 1) ? 12 : 8;
        if (uchar(data[q]) != 0 || (uchar(data[q + 1]) & 0xFE) != 0 || q + length > data.size())
            break;
        found.append({uint64_t(q), uint64_t(length)});
        q += length;
    }
    return found;
}

// The coded data of a picture (a thumbnail) whose location is lost, found
// between FROM and the photo's first tile at TILE, where phone cameras write
// it: coded units, each behind its 4-byte length, that end where the tile
// starts, one of them the first slice of an intra-coded picture. The run
// that starts first, or none.
// The length of the coded unit behind its 4-byte length at Q of the N bytes
// at B, when it lies within them, or 0; PICTURE tells whether it is the first
// slice of an intra-coded picture.
uint64_t CodedUnitAt(const uint8_t* b, qint64 n, qint64 q, bool* picture)
{
    if (q + 7 > n)
        return 0;
    const uint64_t length = platform::LoadBE32(b + q);
    // A unit's header: the forbidden bit clear, layer 0, a temporal
    // layer given, a type that is not reserved.
    const int type = b[q + 4] >> 1;
    if (length < 3 || length > uint64_t(n - q - 4) || (b[q + 4] & 0x81) != 0 || (b[q + 5] & 0xF8) != 0
        || (b[q + 5] & 7) == 0 || (type >= 22 && type <= 31) || type > 40)
        return 0;
    *picture = type >= 16 && type <= 21 && (b[q + 6] & 0x80);
    return length;
}

Extents PictureInFrontOf(SourceFile& f, uint64_t from, uint64_t tile)
{
    if (tile <= from || tile - from < 8 || tile - from > (uint64_t(16) << 20))
        return {};
    const QByteArray gap = f.ReadBlock(from, size_t(tile - from));
    const auto* b = reinterpret_cast<const uint8_t*>(gap.constData());
    const qint64 n = gap.size();
    qint64 steps = qint64(1) << 22; // units walked in all
    for (qint64 p = 0; p + 8 <= n && steps > 0; ++p) {
        qint64 q = p;
        bool picture = false;
        for (; q + 7 <= n && steps > 0; --steps) {
            bool first = false;
            const uint64_t length = CodedUnitAt(b, n, q, &first);
            if (length == 0)
                break;
            picture = picture || first;
            q += 4 + qint64(length);
        }
        if (q == n && picture)
            return {{from + uint64_t(p), uint64_t(n - p)}};
    }
    return {};
}

// The coded data of COUNT tiles whose locations are lost (those of a further
// grid, an HDR gain map), found behind FROM (the photo's last tile): the
// first run of COUNT units one behind the other, each a whole intra-coded
// picture, in the order the grid lists its tiles; none when there is no such
// run in the 64 MiB behind FROM.
Extents PicturesBehind(SourceFile& f, uint64_t from, int count)
{
    if (count < 1 || from >= f.Size())
        return {};
    const QByteArray rest = f.ReadBlock(from, size_t(std::min<uint64_t>(f.Size() - from, uint64_t(64) << 20)));
    const auto* b = reinterpret_cast<const uint8_t*>(rest.constData());
    const qint64 n = rest.size();
    for (qint64 p = 0; p + 8 <= n; ++p) {
        Extents run;
        for (qint64 q = p; int(run.size()) < count;) {
            bool picture = false;
            const uint64_t length = CodedUnitAt(b, n, q, &picture);
            if (length == 0 || !picture)
                break;
            run.append({from + uint64_t(q), 4 + length});
            q += 4 + qint64(length);
        }
        if (int(run.size()) == count)
            return run;
    }
    return {};
}

// True when the data at EXTENTS fits what an item of its type holds.
bool DataFits(SourceFile& f, const OtherItem& item, const Extents& extents)
{
    if (extents.isEmpty())
        return false;
    const QByteArray head = f.ReadBlock(extents[0].first, size_t(std::min<uint64_t>(extents[0].second, 64)));
    if (item.type == "Exif") {
        if (head.size() < 12)
            return false;
        const uint32_t tiff = platform::LoadBE32(head.constData());
        const QByteArray mark = f.ReadBlock(extents[0].first + 4 + tiff, 4);
        return tiff <= 64 && (mark == QByteArray("MM\0*", 4) || mark == QByteArray("II*\0", 4));
    }
    if (item.type == "mime")
        return head.trimmed().startsWith('<') || head.startsWith("\xEF\xBB\xBF<");
    if (item.type == "hvc1") {
        // Length-prefixed units, the first inside the extent.
        return head.size() >= 4 && platform::LoadBE32(head.constData()) + 4 <= extents[0].second;
    }
    return true;
}

// What of the photo a repaired file lacks: the items of the item information
// other than the primary picture and its tiles that PLACED does not hold,
// named by what they are (a further grid's tiles with their grid), or "".
QString LeftOutItems(SourceFile& f, const BoxChain& chain, uint32_t grid, uint32_t tiles,
                     const QVector<ItemReference>& references, const std::function<bool(uint32_t)>& placed)
{
    QStringList lost;
    auto add = [&](const QString& what) {
        if (!lost.contains(what))
            lost << what;
    };
    const bool gainMap = chain.iprp.Found() && chain.iprp.size < (uint64_t(1) << 24)
                         && f.ReadBlock(chain.iprp.type - 4, size_t(chain.iprp.size)).contains("aux:hdrgainmap");
    QVector<uint32_t> tilesOfOthers;
    for (const ItemReference& r : references)
        if (r.type == "dimg" && r.from != grid)
            tilesOfOthers += r.to;
    for (const OtherItem& item : ItemsOf(f, chain.iinf)) {
        if ((item.id >= 1 && item.id <= tiles) || item.id == grid || placed(item.id))
            continue;
        bool auxiliary = tilesOfOthers.contains(item.id), thumbnail = false;
        for (const ItemReference& r : references) {
            auxiliary = auxiliary || (r.from == item.id && r.type == "auxl");
            thumbnail = thumbnail || (r.from == item.id && r.type == "thmb");
        }
        if (auxiliary)
            add(gainMap ? QStringLiteral("its HDR gain map") : QStringLiteral("an auxiliary picture"));
        else if (thumbnail)
            add(QStringLiteral("its thumbnail"));
        else if (item.type == "Exif")
            add(QStringLiteral("its EXIF data"));
        else if (item.type == "mime" && item.contentType == "application/rdf+xml")
            add(QStringLiteral("its XMP data"));
        else
            add(QStringLiteral("item %1 (%2)").arg(item.id).arg(QString::fromLatin1(item.type)));
    }
    return lost.isEmpty() ? QString() : QStringLiteral("not found in the file: ") + lost.join(QStringLiteral(", "));
}

// The payload of the first property of type TYPE that the item-property box
// IPRP of FILE associates with ITEM, or empty.
QByteArray ItemProperty(SourceFile& f, const BoxAt& iprp, uint32_t item, const char* type)
{
    if (!iprp.Found() || iprp.size > (uint64_t(1) << 24))
        return {};
    const QByteArray box = f.ReadBlock(iprp.type - 4, size_t(iprp.size));
    auto be32 = [&](int at) { return at + 4 <= box.size() ? platform::LoadBE32(box.constData() + at) : 0u; };
    QVector<QPair<int, int>> properties(1); // by their 1-based index: offset and size
    int ipma = -1, ipmaEnd = 0;
    for (int q = 8; q + 8 <= box.size();) {
        const uint32_t size = be32(q);
        if (size < 8 || qint64(q) + size > box.size())
            return {};
        if (box.mid(q + 4, 4) == "ipco") {
            for (int p = q + 8; p + 8 <= q + int(size);) {
                const uint32_t child = be32(p);
                if (child < 8 || qint64(p) + child > qint64(q) + size)
                    return {};
                properties.append({p, int(child)});
                p += int(child);
            }
        } else if (box.mid(q + 4, 4) == "ipma" && ipma < 0 && size >= 16) {
            ipma = q;
            ipmaEnd = q + int(size);
        }
        q += int(size);
    }
    if (ipma < 0)
        return {};
    const int idSize = uchar(box[ipma + 8]) < 1 ? 2 : 4;
    const bool wide = (uchar(box[ipma + 11]) & 1) != 0;
    const uint32_t count = be32(ipma + 12);
    for (uint32_t i = 0, p = uint32_t(ipma) + 16; i < count && int(p) + idSize + 1 <= ipmaEnd; ++i) {
        const uint32_t id = idSize == 2 ? platform::LoadBE16(box.constData() + p) : be32(int(p));
        const int associations = uchar(box[int(p) + idSize]);
        p += uint32_t(idSize + 1);
        for (int a = 0; a < associations && int(p) + (wide ? 2 : 1) <= ipmaEnd; ++a) {
            const int index = wide ? (platform::LoadBE16(box.constData() + p) & 0x7FFF) : (uchar(box[int(p)]) & 0x7F);
            p += wide ? 2 : 1;
            if (id == item && index > 0 && index < properties.size() && box.mid(properties[index].first + 4, 4) == type)
                return box.mid(properties[index].first + 8, properties[index].second - 8);
        }
        if (id == item)
            break;
    }
    return {};
}

// Builds and writes the header of a repaired file: boxes from HEADER (the
// damaged file or the sample, its chain CHAIN), slices from the job's walk
// over the damaged file. False with the reason in the state when the layout
// does not fit.
bool WriteHeader(jpg_repair& job, SourceFile& header, const BoxChain& chain, uint32_t iinfOffset,
                 const QString& outputPath, bool fromSample = false)
{
    HeicRepairState& st = HeicState();
    auto fail = [&](const QString& why) {
        st.strResultText = why;
        return false;
    };
    const bool metaFirst = st.bHeicMetaFirst == 1;
    if (!metaFirst && st.bHeicMdatFirst != 1)
        return fail(QStringLiteral("the boxes are in neither known layout"));
    if (!chain.iinf.Found() || !chain.iprp.Found())
        return fail(QStringLiteral("no item boxes to copy"));
    uint8_t countBytes[2];
    header.Read(chain.iinf.type + 8, countBytes, 2);
    const uint32_t entries = jpg_repair::Word16FromFile(countBytes, job.bSwapBytes);

    const LayoutRow* row = nullptr;
    for (const LayoutRow& r : kRows) {
        if (r.metaFirst == metaFirst && st.*r.flag) {
            row = &r;
            break;
        }
    }
    if (!row)
        return fail(QStringLiteral("%1 slices: no capture layout of this box layout").arg(st.nHeicSliceCount));
    bool accepted = false;
    for (uint32_t e : row->accepted)
        accepted |= e == entries;
    if (!accepted)
        return fail(QStringLiteral("%1 items do not fit the capture layout").arg(entries));
    const uint32_t slices = std::min<uint32_t>(st.nHeicSliceCount, kHeicMaxSlices);
    int tiles = row->tiles > 0 ? row->tiles : row->tiles == 0 ? int(st.nHeicSliceCount) : int(entries) - 3;
    int grid = row->grid > 0 ? row->grid : row->grid == 0 ? (entries == 9 ? 7 : 36) : int(entries) - 2;
    // The grid item the item information itself names wins over the table
    // (a 42-slice photo of the 40/42 layout has 42 tiles and grid item 43).
    const uint32_t namedGrid = GridItemId(header, chain.iinf);
    if (namedGrid >= 2 && namedGrid - 1 <= slices) {
        grid = int(namedGrid);
        tiles = grid - 1;
    }

    // The slices to copy, in order, and where each tile lies among them.
    QVector<QPair<uint64_t, uint64_t>> plan;
    QVector<uint64_t> tileOffset;
    QVector<uint32_t> tileLength;
    SourceFile* input = st.pHeicInFile.get();
    if (!input)
        return fail(QStringLiteral("the damaged file cannot be read"));
    if (metaFirst) {
        const uint64_t start = job.anSlicePos[0];
        plan.append({start, input->Size() - start});
        for (uint32_t k = 0; k < slices; ++k) {
            tileOffset << job.anSlicePos[k] - start;
            tileLength << job.anSliceSize[k];
        }
    } else {
        uint64_t at = 0;
        for (uint32_t k = 0; k < slices && uint32_t(plan.size()) + 1 < st.nHeicSliceCount; ++k) {
            uint8_t head[4];
            input->Read(job.anSlicePos[k] + 4, head, 4);
            const int pattern = SlicePattern(head);
            if (pattern < 2 || pattern > 5)
                continue;
            plan.append({job.anSlicePos[k], job.anSliceSize[k]});
            tileOffset << at;
            tileLength << job.anSliceSize[k];
            at += job.anSliceSize[k];
        }
    }
    if (tiles < 1 || tiles > tileOffset.size() || grid < 1 || grid > 0xFFFF)
        return fail(QStringLiteral("fewer slices (%1) than the layout's tiles (%2)").arg(tileOffset.size()).arg(tiles));
    for (int k = 0; k < tiles; ++k) {
        const uint64_t end = (metaFirst ? plan[0].first : 0) + tileOffset[k] + tileLength[k];
        if (metaFirst && end > input->Size())
            return fail(QStringLiteral("slice %1 runs past the end of the file").arg(k + 1));
    }

    // The other items (EXIF and XMP data, a thumbnail): where the damaged
    // file's own item locations put them, when those survive and the data
    // there fits; else EXIF and XMP data found by its content. Their data
    // comes into the media data too; an item whose data is not found is left
    // out, for a decoder refuses an item it cannot find.
    // Another picture of tiles (an HDR gain map, an auxiliary picture of
    // the photo) comes along with its grid description, which lies in the
    // item data, and its tiles, when every one of them is found.
    struct Placed {
        uint32_t id;
        uint64_t offset; // in the media data written (a grid's: in the item data)
        uint64_t length;
        bool inItemData = false;
    };
    QVector<Placed> others;
    // The primary grid's description: where the item locations put it, else
    // the one of its place among the grid items, else the whole item data.
    Placed primaryGrid{uint32_t(grid), 0, chain.idat.Found() && chain.idat.size > 8 ? chain.idat.size - 8 : 8, true};
    const QVector<ItemReference> references = ItemReferences(header, chain.iref);
    {
        uint64_t written = 0;
        for (const auto& range : plan)
            written += range.second;
        const uint64_t metaEnd = chain.metaStart + header.U32(chain.metaStart, true);
        const QVector<uint32_t> thumbnails = ThumbnailsOf(header, chain.iref, uint32_t(grid));
        bool thumbnailSought = false;
        const uint64_t itemData = chain.idat.Found() && chain.idat.size >= 8 ? chain.idat.size - 8 : 0;
        const Extents descriptions = GridDescriptions(header, chain.idat);
        int gridsSeen = 0;
        auto gridAt = [&](uint32_t id, int order) -> Extents {
            const Extents at =
                chain.iloc.type != 0 ? LocatedByBox(header, chain.iloc.type, metaEnd, id, &itemData) : Extents();
            const QByteArray d = at.size() == 1 ? header.ReadBlock(chain.idat.type + 4 + at[0].first, 2) : QByteArray();
            if (d.size() == 2 && d[0] == 0 && (uchar(d[1]) & 0xFE) == 0 && at[0].second == ((d[1] & 1) ? 12u : 8u))
                return at;
            return order < descriptions.size() ? Extents{descriptions[order]} : Extents();
        };
        // The tiles of further grids whose locations are lost, behind the
        // photo's last tile, grid by grid.
        QHash<uint32_t, QPair<uint64_t, uint64_t>> lostTiles;
        if (!fromSample) {
            uint64_t from = 0;
            for (int k = 0; k < tiles; ++k)
                from = std::max(from, (metaFirst ? plan[0].first + tileOffset[k] : plan[k].first) + tileLength[k]);
            for (const ItemReference& r : references) {
                if (r.type != "dimg" || r.from == uint32_t(grid)
                    || (chain.iloc.type != 0 && !r.to.isEmpty()
                        && !LocatedByBox(*input, chain.iloc.type, metaEnd, r.to[0]).isEmpty()))
                    continue;
                const Extents run = PicturesBehind(*input, from, r.to.size());
                for (int k = 0; k < run.size(); ++k)
                    lostTiles.insert(r.to[k], run[k]);
                if (!run.isEmpty())
                    from = run.last().first + run.last().second;
            }
        }
        for (const OtherItem& item : ItemsOf(header, chain.iinf)) {
            if (item.type == "grid") {
                const Extents at = gridAt(item.id, gridsSeen++);
                if (item.id == uint32_t(grid) && !at.isEmpty())
                    primaryGrid = {item.id, at[0].first, at[0].second, true};
                else if (item.id != uint32_t(grid) && !at.isEmpty() && item.id <= 0xFFFF)
                    others.append({item.id, at[0].first, at[0].second, true});
                continue;
            }
            if ((item.id >= 1 && item.id <= uint32_t(tiles)) || item.id == uint32_t(grid) || item.id > 0xFFFF)
                continue;
            Extents extents;
            if (!fromSample && chain.iloc.type != 0)
                extents = LocatedByBox(*input, chain.iloc.type, metaEnd, item.id);
            if (!DataFits(*input, item, extents)) {
                extents.clear();
                if (item.type == "Exif")
                    extents = ExifByContent(*input);
                else if (item.type == "mime" && item.contentType == "application/rdf+xml")
                    extents = XmpByContent(*input);
                else if (item.type == "hvc1" && thumbnails.contains(item.id) && !thumbnailSought) {
                    // The thumbnail, in front of the first tile: behind the
                    // media data's header (of the damaged file itself) and
                    // behind the EXIF and XMP data that lie there.
                    thumbnailSought = true; // one run there: for one thumbnail only
                    const uint64_t tile = job.anSlicePos[0];
                    uint64_t from = metaFirst && !fromSample ? metaEnd + 8 : 0;
                    for (const Extents& found : {ExifByContent(*input), XmpByContent(*input)})
                        for (const auto& extent : found)
                            if (extent.first + extent.second <= tile)
                                from = std::max(from, extent.first + extent.second);
                    extents = PictureInFrontOf(*input, from, tile);
                } else if (item.type == "hvc1" && lostTiles.contains(item.id)) {
                    extents = {lostTiles.value(item.id)};
                }
            }
            uint64_t length = 0;
            for (const auto& extent : extents)
                length += extent.second;
            if (!DataFits(*input, item, extents) || length > 0xFFFFFFFFull)
                continue;
            // Inside the media data already written (meta-first: from the
            // first slice to the end), else behind it.
            if (metaFirst && extents.size() == 1 && extents[0].first >= plan[0].first) {
                others.append({item.id, extents[0].first - plan[0].first, length});
                continue;
            }
            others.append({item.id, written, length});
            for (const auto& extent : extents)
                plan.append(extent);
            written += length;
        }
    }
    auto placed = [&](uint32_t id) {
        for (const Placed& p : others)
            if (p.id == id)
                return true;
        return false;
    };
    // A further grid with a tile not found goes, and its tiles with it
    // (items that no picture refers to).
    for (const ItemReference& r : references) {
        if (r.type != "dimg" || r.from == uint32_t(grid) || !placed(r.from))
            continue;
        if (std::all_of(r.to.begin(), r.to.end(), placed) && !r.to.isEmpty())
            continue;
        others.erase(std::remove_if(others.begin(), others.end(),
                                    [&](const Placed& p) { return p.id == r.from || r.to.contains(p.id); }),
                     others.end());
    }
    st.strLeftOut = LeftOutItems(header, chain, uint32_t(grid), uint32_t(tiles), references, placed);
    // The sample's rotation is how the sample was held; the photo's own is
    // taken from its EXIF data. Where none is left (it lay in the lost
    // header), the photo may show turned: the status says its rotation is not
    // found.
    const int orientation = fromSample ? ExifOrientation(*input) : 0;
    if (fromSample && orientation == 0 && chain.iprp.Found() && chain.iprp.size < header.Size()) {
        const QByteArray properties = header.ReadBlock(chain.iprp.type - 4, size_t(chain.iprp.size));
        // (A turn by none is no rotation to lose.)
        bool turned = properties.contains("imir");
        for (int at = properties.indexOf("irot"); at >= 0 && at + 4 < properties.size();
             at = properties.indexOf("irot", at + 4))
            turned = turned || (uchar(properties[at + 4]) & 3) != 0;
        if (turned)
            st.strLeftOut = st.strLeftOut.isEmpty() ? QStringLiteral("not found in the file: its rotation")
                                                    : st.strLeftOut + QStringLiteral(", its rotation");
    }

    // The meta box: handler, data information (meta-first), primary item, the
    // copied item boxes and the new item locations.
    QByteArray body = QByteArray("meta") + Box32(0);
    if (metaFirst) {
        body += HandlerBox(iinfOffset == 99 ? 33 : 34) + DataInformationBox();
    } else {
        body += HandlerBox(34);
    }
    body += PrimaryItemBox(uint16_t(grid));
    auto copy = [&](const BoxAt& box) {
        if (box.Found() && box.size < header.Size())
            body += header.ReadBlock(box.type - 4, size_t(box.size));
    };
    const auto located = [&](uint32_t id) {
        return (id >= 1 && id <= uint32_t(tiles)) || id == uint32_t(grid) || placed(id);
    };
    body += FilteredItemInfo(header, chain.iinf, located);
    if (chain.iref.Found())
        body += FilteredItemReferences(header, chain.iref, located);
    if (fromSample && chain.iprp.size < header.Size())
        body += SampleProperties(header, chain.iprp, uint32_t(grid), orientation);
    else
        copy(chain.iprp);
    if (metaFirst)
        copy(chain.grpl);
    copy(chain.idat);
    const int ilocSize = 16 + 16 * (tiles + 1 + others.size());
    const uint64_t metaSize = 4 + uint64_t(body.size()) + uint64_t(ilocSize);
    uint64_t total = 0;
    for (const auto& range : plan)
        total += range.second;
    const uint64_t dataStart = 24 + metaSize + (total + 8 > 0xFFFFFFFFull ? 16 : 8);
    if (dataStart + total > 0xFFFFFFFFull)
        return fail(QStringLiteral("the repaired file would pass 4 GiB"));
    QByteArray iloc = Box32(uint32_t(ilocSize)) + "iloc" + Box32(0x01000000) + QByteArray("\x44\x00", 2)
                      + Be16(uint16_t(tiles + 1 + others.size()));
    for (int k = 0; k < tiles; ++k) {
        iloc += Be16(uint16_t(k + 1)) + Be16(0) + Be16(0) + Be16(1);
        iloc += Box32(uint32_t(dataStart + tileOffset[k])) + Box32(tileLength[k]);
    }
    iloc += Be16(uint16_t(grid)) + Be16(1) + Be16(0) + Be16(1) + Box32(uint32_t(primaryGrid.offset))
            + Box32(uint32_t(primaryGrid.length));
    for (const Placed& p : others) {
        iloc += Be16(uint16_t(p.id)) + Be16(p.inItemData ? 1 : 0) + Be16(0) + Be16(1);
        iloc += Box32(uint32_t((p.inItemData ? 0 : dataStart) + p.offset)) + Box32(uint32_t(p.length));
    }
    const QByteArray meta = Box32(uint32_t(metaSize)) + body + iloc;

    auto out = std::make_unique<QFile>(outputPath);
    if (!out->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("the output cannot be created: ") + out->errorString());
    const QByteArray head = FileTypeBlock() + meta;
    if (out->write(head) != head.size()) {
        out->close();
        out->remove();
        return fail(QStringLiteral("the output cannot be written"));
    }
    st.pHeicOutFile = std::move(out);
    st.slicePlan = plan;
    st.bHeaderWritten = true;
    st.bFromSample = fromSample;
    st.strOutputPath = outputPath;
    if (metaFirst) {
        st.nHeicIinfOffset = 0;
        st.nSampleIinfOffset = 0;
    }
    return true;
}

void ResetOutput()
{
    HeicRepairState& st = HeicState();
    st.pHeicOutFile.reset();
    st.bHeaderWritten = false;
    st.slicePlan.clear();
    st.strOutputPath.clear();
    st.strLeftOut.clear();
    st.strDamaged.clear();
    st.bFromSample = false;
}

} // namespace

QString RepairHeicFile(jpg_repair& job, const QString& path, const QString& outputName)
{
    ResetOutput();
    const QString name = outputName.isEmpty() ? QFileInfo(path).completeBaseName() + ".heic" : outputName;
    const QString output = OutputFolder() + QLatin1Char('/') + name;
    HeicRepairState& st = HeicState();
    if (st.pHeicInFile)
        WriteHeader(job, *st.pHeicInFile, CheckedChain(), st.nHeicIinfOffset, output);
    else
        st.strResultText = QStringLiteral("the file was not checked");
    return output;
}

QString RepairHeicWithSample(jpg_repair& job, const QString& damagedPath, const QString& samplePath)
{
    ResetOutput();
    HeicRepairState& st = HeicState();
    job.ReadSampleHeicLayout(samplePath);
    const QString output = OutputFolder() + QLatin1Char('/') + QFileInfo(damagedPath).fileName();
    SourceFile sample;
    QString reason;
    if (!sample.Open(samplePath, &reason) || sample.Size() == 0) {
        job.CollectHeicSlices(damagedPath);
        st.strResultText = QStringLiteral("the sample cannot be read") + (reason.isEmpty() ? "" : ": " + reason);
        return output;
    }
    const QString sampleReason = st.strResultText;
    job.CollectHeicSlices(damagedPath);
    if (SampleChain().family == Family::None) {
        st.strResultText = sampleReason;
        return output;
    }
    if (!st.pHeicInFile) {
        st.strResultText = QStringLiteral("the damaged file cannot be read");
        return output;
    }
    if (st.nHeicSliceCount == 0) {
        st.strResultText = QStringLiteral("no HEVC slices in the damaged file");
        return output;
    }
    WriteHeader(job, sample, SampleChain(), st.nSampleIinfOffset, output, true);
    return output;
}

bool HeicDecodes(const QString& path, int* width, int* height, QString* reason)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    heif_context* ctx = heif_context_alloc();
    const QByteArray native = QFile::encodeName(path);
    heif_error err = heif_context_read_from_file(ctx, native.constData(), nullptr);
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    if (err.code == heif_error_Ok)
        err = heif_context_get_primary_image_handle(ctx, &handle);
    if (err.code == heif_error_Ok)
        err = heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr);
    const bool ok = err.code == heif_error_Ok && image;
    if (ok) {
        if (width)
            *width = heif_image_get_width(image, heif_channel_interleaved);
        if (height)
            *height = heif_image_get_height(image, heif_channel_interleaved);
    } else if (reason) {
        *reason = QString::fromUtf8(err.message ? err.message : "decode failed");
    }
    if (image)
        heif_image_release(image);
    if (handle)
        heif_image_handle_release(handle);
    heif_context_free(ctx);
    return ok;
}

namespace {

// The item boxes of a repaired file that a picture check reads.
struct PictureItems {
    BoxAt iprp, iloc;
    uint64_t metaEnd = 0;
    uint32_t primary = 0;
    QVector<ItemReference> references;
};

bool ReadPictureItems(SourceFile& f, PictureItems* items)
{
    // The meta box at the top level, and its item boxes.
    uint64_t metaStart = SourceFile::kNotFound, metaEnd = 0;
    for (uint64_t q = 0; q + 8 <= f.Size();) {
        uint64_t size = f.U32(q, true);
        if (size == 1)
            size = uint64_t(f.U32(q + 8, true)) << 32 | f.U32(q + 12, true);
        if (size == 0)
            size = f.Size() - q;
        if (size < 8 || q + size > f.Size())
            break;
        if (f.Matches(q + 4, "meta", 4)) {
            metaStart = q;
            metaEnd = q + size;
            break;
        }
        q += size;
    }
    if (metaStart == SourceFile::kNotFound)
        return false;
    BoxAt iinf, iref, iprp, iloc, pitm;
    for (uint64_t q = metaStart + 12; q + 8 <= metaEnd;) {
        const uint64_t size = f.U32(q, true);
        if (size < 8 || q + size > metaEnd)
            break;
        const BoxAt box{q + 4, size};
        auto take = [&](const char* type, BoxAt* at) {
            if (f.Matches(q + 4, type, 4) && !at->Found())
                *at = box;
        };
        take("iinf", &iinf);
        take("iref", &iref);
        take("iprp", &iprp);
        take("iloc", &iloc);
        take("pitm", &pitm);
        q += size;
    }
    if (!pitm.Found() || !iloc.Found() || pitm.size < 14)
        return false;
    const uint32_t primary = f.U8(pitm.type + 4) == 0 ? f.U16(pitm.type + 8, true) : f.U32(pitm.type + 8, true);
    const QVector<ItemReference> references = ItemReferences(f, iref);
    items->iprp = iprp;
    items->iloc = iloc;
    items->metaEnd = metaEnd;
    items->primary = primary;
    items->references = references;
    return true;
}

// The coded data of item ID, its extents read whole (up to 64 MiB).
QByteArray ItemData(SourceFile& f, const PictureItems& items, uint32_t id)
{
    QByteArray data;
    for (const auto& extent : LocatedByBox(f, items.iloc.type, items.metaEnd, id))
        if (extent.second <= (uint64_t(64) << 20) && data.size() + extent.second <= (uint64_t(64) << 20))
            data += f.ReadBlock(extent.first, size_t(extent.second));
    return data;
}

} // namespace

bool HeicDecodesBlocky(const QString& path)
{
    SourceFile f;
    PictureItems items;
    if (!f.Open(path) || !ReadPictureItems(f, &items))
        return false;
    QVector<uint32_t> tiles{items.primary};
    for (const ItemReference& r : items.references)
        if (r.type == "dimg" && r.from == items.primary && !r.to.isEmpty())
            tiles = r.to;
    // A few tiles spread over the picture, decoded with the file's parameter
    // sets and with the same sets without scaling lists. Slices decoded with
    // lists they were not coded for step at the block edges; with their own
    // sets they step less than without lists (the photos of two phones by 2
    // and 3 %), or exactly as much (lists that are off: the same sets).
    // Lists close to the photo's own step just more (0.5 % for a picture 26
    // dB off). (The default lists are no yardstick: they smooth the blocks of
    // slices coded without lists.)
    const int count = std::min(8, int(tiles.size()));
    double own = 0, flat = 0;
    for (int k = 0; k < count; ++k) {
        if (EngineState().nAbortRequested.load(std::memory_order_relaxed))
            return false;
        const uint32_t id = tiles[int(qint64(k) * tiles.size() / count)];
        const QByteArray config = ItemProperty(f, items.iprp, id, "hvcC");
        const QByteArray other = config.isEmpty() ? QByteArray() : ConfigWithoutScalingLists(config);
        if (other.isEmpty())
            continue;
        const QByteArray data = ItemData(f, items, id);
        const double withOwn = HevcTileBlockEdges(config, data);
        const double without = withOwn < 0 ? -1 : HevcTileBlockEdges(other, data);
        if (without < 0)
            continue;
        own += withOwn;
        flat += without;
    }
    return flat > 0 && own > flat * 1.002;
}

QString HeicDamagedPictures(const QString& path, bool* everyTile)
{
    if (everyTile)
        *everyTile = false;
    SourceFile f;
    PictureItems items;
    if (!f.Open(path) || !ReadPictureItems(f, &items))
        return QString();
    const uint32_t primary = items.primary;
    const QVector<ItemReference>& references = items.references;
    const BoxAt& iprp = items.iprp;
    // The pictures: the primary one, then its auxiliary pictures.
    QVector<uint32_t> pictures{primary};
    for (const ItemReference& r : references)
        if (r.type == "auxl" && r.to.contains(primary) && !pictures.contains(r.from))
            pictures << r.from;
    QStringList damaged;
    for (uint32_t picture : pictures) {
        QVector<uint32_t> tiles{picture};
        for (const ItemReference& r : references)
            if (r.type == "dimg" && r.from == picture && !r.to.isEmpty())
                tiles = r.to;
        QStringList numbers;
        for (int k = 0; k < tiles.size(); ++k) {
            if (EngineState().nAbortRequested.load(std::memory_order_relaxed))
                return QString();
            const QByteArray config = ItemProperty(f, iprp, tiles[k], "hvcC");
            if (config.isEmpty() || LocatedByBox(f, items.iloc.type, items.metaEnd, tiles[k]).isEmpty())
                continue; // not an HEVC tile in the file: the decode check judges it
            const QByteArray data = ItemData(f, items, tiles[k]);
            if (!HevcTileDecodesWhole(config, data))
                numbers << QString::number(k + 1);
        }
        if (numbers.isEmpty())
            continue;
        if (everyTile && picture == primary)
            *everyTile = numbers.size() == tiles.size();
        QString what = QStringLiteral("its picture");
        if (picture != primary)
            what = ItemProperty(f, iprp, picture, "auxC").contains("aux:hdrgainmap")
                       ? QStringLiteral("its HDR gain map")
                       : QStringLiteral("an auxiliary picture");
        damaged << (tiles.size() == 1 ? QStringLiteral("%1 is damaged").arg(what)
                                      : QStringLiteral("%1 is damaged (tile%2 %3 of %4)")
                                            .arg(what, numbers.size() > 1 ? QStringLiteral("s") : QString(),
                                                 numbers.join(QStringLiteral(", ")))
                                            .arg(tiles.size()));
    }
    return damaged.join(QStringLiteral("; "));
}
