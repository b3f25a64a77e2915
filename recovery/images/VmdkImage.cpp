/*
 * Opens VMDK disks and serves byte reads from them. A text descriptor, whether a file of its own,
 * embedded in a sparse extent or built by the caller, becomes a list of extents laid end to end;
 * AddExtents builds that list and opens the files behind it. VmdkImage::ReadAt then splits a
 * request at extent borders and reads flat files directly, while sparse extents map each grain
 * through a directory and a table to its place in the file. Each sparse extent keeps its last
 * grain table cached behind a mutex.
 */
#include "recovery/images/VmdkImage.h"

#include "platform/Endian.h"
#include "recovery/images/Inflate.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace images {

namespace {
const char kVmdkImageDescriptorMark[] = "# Disk DescriptorFile";
// A directory offset of all ones means that the real offset stands in the footer of a
// stream-optimised file.
constexpr uint64_t kGdAtEnd = ~uint64_t(0);
constexpr uint32_t kFlagCompressed = 1u << 16;
constexpr uint64_t kMaxGrainSectors = 2048;    // 1 MiB grains
constexpr uint32_t kMaxGtEntries = 1u << 16;
// 1 MiB also keeps descriptor sizes well inside the int that QByteArray lengths are cast to.
constexpr uint64_t kMaxDescriptorBytes = 1u << 20;
} // namespace

// Lines that do not parse are skipped rather than failing the whole text; the result is false when
// no extent line was accepted. A missing createType is not an error and leaves that string empty.
bool ParseVmdkDescriptorText(const QByteArray& text, VmdkDescriptor* out)
{
    out->createType.clear();
    out->extents.clear();
    const QList<QByteArray> lines = text.split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed(); // drops a CR of CR LF line ends
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.startsWith("createType")) {
            const int eq = line.indexOf('=');
            if (eq > 0) {
                QByteArray v = line.mid(eq + 1).trimmed();
                // The size test keeps a lone quote, which both starts and ends with a quote, from
                // giving a length of -1.
                if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"')) v = v.mid(1, v.size() - 2);
                out->createType = QString::fromUtf8(v);
            }
            continue;
        }
        if (!(line.startsWith("RW ") || line.startsWith("RDONLY ") || line.startsWith("NOACCESS "))) continue;
        const int q1 = line.indexOf('"');
        const int q2 = q1 >= 0 ? line.indexOf('"', q1 + 1) : -1;
        // Only the part before the first quote is split at spaces, so a file name with spaces
        // survives. For RW 2048 FLAT "my disk.vmdk" 128 the head is RW, 2048, FLAT, and the 128 is
        // picked up after the closing quote as the offset.
        const QList<QByteArray> head = line.left(q1 >= 0 ? q1 : line.size()).simplified().split(' ');
        if (head.size() < 3) continue;
        VmdkExtentLine e;
        bool ok = false;
        e.access = QString::fromLatin1(head[0]);
        e.sectors = head[1].toULongLong(&ok);
        if (!ok) continue;
        // AddExtents compares with upper-case words, so the type is folded here.
        e.type = QString::fromLatin1(head[2]).toUpper();
        // With no quote, or an opening one that is not closed, q2 is -1 and this fails; such a
        // line is kept only for ZERO, which needs no file.
        if (q2 > q1) {
            e.fileName = QString::fromUtf8(line.mid(q1 + 1, q2 - q1 - 1));
            const QByteArray rest = line.mid(q2 + 1).trimmed();
            if (!rest.isEmpty()) e.offset = rest.split(' ').front().toULongLong();
        } else if (e.type != QLatin1String("ZERO")) {
            continue;
        }
        out->extents.push_back(e);
    }
    return !out->extents.empty();
}

// ---- sparse extent ----------------------------------------------------

std::unique_ptr<VmdkSparseExtent> VmdkSparseExtent::Open(std::unique_ptr<ByteSource> src, QString* error)
{
    uint8_t h[512];
    if (!src->ReadExact(0, h, sizeof h) || std::memcmp(h, "KDMV", 4) != 0) {
        if (error) *error = QStringLiteral("%1 is not a sparse VMDK extent").arg(src->Name());
        return nullptr;
    }
    auto ext = std::unique_ptr<VmdkSparseExtent>(new VmdkSparseExtent);
    const uint32_t flags = LoadLE32(h + 8);
    uint64_t capacity = LoadLE64(h + 12);
    ext->m_grainSectors = LoadLE64(h + 20);
    ext->m_descOffset = LoadLE64(h + 28);
    ext->m_descSize = LoadLE64(h + 36);
    ext->m_gtEntries = LoadLE32(h + 44);
    uint64_t rgd = LoadLE64(h + 48);
    uint64_t gd = LoadLE64(h + 56);
    // Both the flag and a non-zero algorithm number are required; otherwise grains are read as
    // plain sectors.
    ext->m_compressed = (flags & kFlagCompressed) && LoadLE16(h + 77) != 0;
    if (gd == kGdAtEnd) {
        // Stream-optimised: the footer copy of the header near the end holds
        // the real directory offset.
        uint8_t f[512];
        const uint64_t size = src->Size();
        // The footer is the last sector but one, hence size - 1024. The 1536 is room for three
        // sectors: header, footer and the closing one. Only the two directory offsets are taken
        // from the footer; capacity and grain size stay those of the header.
        if (size < 1536 || !src->ReadExact(size - 1024, f, sizeof f) || std::memcmp(f, "KDMV", 4) != 0) {
            if (error) *error = QStringLiteral("the stream-optimised VMDK %1 has no footer").arg(src->Name());
            return nullptr;
        }
        gd = LoadLE64(f + 56);
        rgd = LoadLE64(f + 48);
    }
    // This must come before the division below, where a zero grain size or entry count would make
    // coverage zero. The upper limits keep their product at 2^27 sectors or less.
    if (ext->m_grainSectors == 0 || ext->m_grainSectors > kMaxGrainSectors || ext->m_gtEntries == 0
        || ext->m_gtEntries > kMaxGtEntries) {
        if (error) *error = QStringLiteral("the VMDK extent %1 declares grains of %2 sectors and %3 table entries")
                                .arg(src->Name()).arg(ext->m_grainSectors).arg(ext->m_gtEntries);
        return nullptr;
    }
    const uint64_t dirSector = gd ? gd : rgd;
    const uint64_t coverage = ext->m_grainSectors * ext->m_gtEntries;
    // One directory entry covers one whole table, rounded up. Grains of 128 sectors and 512
    // entries cover 65536 sectors, so a capacity of 4192256 needs 64 entries. A huge capacity
    // could wrap this sum, but the capacity test below then rejects the extent before the count is
    // used.
    const uint64_t dirEntries = (capacity + coverage - 1) / coverage;
    // The capacity limit is 1 PiB. Comparing the directory's size with the file's bounds the
    // allocations that follow, so a corrupt header cannot ask for more memory than the file could
    // fill.
    if (capacity == 0 || capacity > (uint64_t(1) << 50) / 512 || dirSector == 0 || dirSector == kGdAtEnd
        || dirEntries * 4 > src->Size() || dirSector * 512 > src->Size()) {
        if (error) *error = QStringLiteral("the VMDK extent %1 has no usable grain directory").arg(src->Name());
        return nullptr;
    }
    ext->m_directory.resize(size_t(dirEntries));
    std::vector<uint8_t> raw(size_t(dirEntries) * 4);
    if (!src->ReadExact(dirSector * 512, raw.data(), raw.size())) {
        if (error) *error = QStringLiteral("the grain directory of %1 lies past its end").arg(src->Name());
        return nullptr;
    }
    for (size_t i = 0; i < ext->m_directory.size(); ++i) ext->m_directory[i] = LoadLE32(&raw[i * 4]);
    // The source is moved last because the error messages above still ask it for its name.
    ext->m_src = std::move(src);
    ext->SetGeometry(capacity * 512, ext->m_grainSectors * 512);
    return ext;
}

QByteArray VmdkSparseExtent::EmbeddedDescriptor()
{
    if (m_descOffset == 0 || m_descSize == 0 || m_descSize * 512 > kMaxDescriptorBytes) return {};
    QByteArray d(int(m_descSize * 512), '\0');
    // A short read is accepted and cut to what arrived. The text is then ended at its first NUL,
    // since the descriptor area is sized in whole sectors and padded. An empty result makes
    // OpenSource treat the extent as a disk of its own.
    const int64_t got = m_src->ReadAt(m_descOffset * 512, d.data(), size_t(d.size()));
    if (got <= 0) return {};
    d.truncate(int(got));
    d.truncate(int(qstrnlen(d.constData(), uint(d.size()))));
    return d;
}

// Two-level lookup: with 512 entries per table, grain 1000 is entry 488 of table 1. A result of
// true with sector 0 means not allocated, which is different from false, where the directory or
// table could not be consulted.
bool VmdkSparseExtent::GrainSector(uint64_t grain, uint32_t* sector, QString* why)
{
    const uint64_t t = grain / m_gtEntries;
    const uint32_t e = uint32_t(grain % m_gtEntries);
    if (t >= m_directory.size()) {
        *why = QStringLiteral("grain %1 is beyond the grain directory").arg(grain);
        return false;
    }
    const uint32_t tableSector = m_directory[size_t(t)];
    if (tableSector == 0) { // table not allocated
        *sector = 0;
        return true;
    }
    // The lock covers the lookup as well as the refill, because another reader may replace m_table
    // with a different table at any moment.
    std::lock_guard<std::mutex> lock(m_tableMutex);
    if (m_cachedTable != t) {
        std::vector<uint8_t> raw(size_t(m_gtEntries) * 4);
        if (!m_src->ReadExact(uint64_t(tableSector) * 512, raw.data(), raw.size())) {
            *why = QStringLiteral("grain table %1 lies past the end of %2").arg(t).arg(m_src->Name());
            return false;
        }
        m_table.resize(m_gtEntries);
        for (uint32_t i = 0; i < m_gtEntries; ++i) m_table[i] = LoadLE32(&raw[size_t(i) * 4]);
        // Set after the table is complete, so a failed read leaves the earlier cached table valid.
        m_cachedTable = uint32_t(t);
    }
    *sector = m_table[e];
    return true;
}

// within + n must stay inside the grain: neighbouring grains need not be neighbours in the file,
// so a longer read would return unrelated bytes.
bool VmdkSparseExtent::ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why)
{
    uint32_t sector = 0;
    if (!GrainSector(block, &sector, why)) return false;
    if (sector <= 1) { // 0: not allocated, 1: a grain of zeros
        std::memset(out, 0, n);
        return true;
    }
    if (m_compressed) return CopyDecoded(block, within, out, n, why);
    if (!m_src->ReadExact(uint64_t(sector) * 512 + within, out, n)) {
        *why = QStringLiteral("grain %1 lies past the end of %2").arg(block).arg(m_src->Name());
        return false;
    }
    return true;
}

bool VmdkSparseExtent::DecodeBlock(uint64_t block, QByteArray* data, QString* why)
{
    uint32_t sector = 0;
    if (!GrainSector(block, &sector, why)) return false;
    // Sectors 0 and 1 are not handled here; ReadInBlock answers them with zeros before it turns to
    // CopyDecoded.
    const uint64_t pos = uint64_t(sector) * 512;
    uint8_t marker[12];
    if (!m_src->ReadExact(pos, marker, sizeof marker)) {
        *why = QStringLiteral("grain %1 lies past the end of %2").arg(block).arg(m_src->Name());
        return false;
    }
    const uint32_t size = LoadLE32(marker + 8);
    // The size is checked before it is used for an allocation. For 64 KiB grains the limit is
    // 132096 bytes, which leaves room for data that deflate could not shrink.
    if (size == 0 || size > BlockSize() * 2 + 1024) {
        *why = QStringLiteral("grain %1 has an impossible compressed size %2").arg(block).arg(size);
        return false;
    }
    QByteArray packed(int(size), '\0');
    if (!m_src->ReadExact(pos + 12, packed.data(), size)
        || !InflateBounded(packed.constData(), size, data, size_t(BlockSize()))) {
        *why = QStringLiteral("grain %1 does not inflate").arg(block);
        return false;
    }
    // The last grain may be cut off by the end of the extent: with 64 KiB grains and 100 KiB in
    // total, block 1 needs 36 KiB. Data that inflates to less than needed is padded with zeros.
    const uint64_t expected = std::min<uint64_t>(BlockSize(), Size() - block * BlockSize());
    if (uint64_t(data->size()) < expected) data->append(QByteArray(int(expected - data->size()), '\0'));
    return true;
}

// ---- the disk -----------------------------------------------------------

bool VmdkImage::HasSignature(const uint8_t* head, size_t len)
{
    // The terminating NUL of the array is not part of the mark. Each comparison is guarded by its
    // own length, so a short head is not read past its end.
    const size_t markLen = sizeof kVmdkImageDescriptorMark - 1;
    return (len >= 4 && std::memcmp(head, "KDMV", 4) == 0)
        || (len >= markLen && std::memcmp(head, kVmdkImageDescriptorMark, markLen) == 0);
}

std::unique_ptr<VmdkImage> VmdkImage::Open(const QString& path, QString* error)
{
    auto src = OpenFileByteSource(path, error);
    if (!src) return nullptr;
    // Other extents are looked up in the folder of the opened file. The opener ends with this
    // call, so the image may keep the sources it opened but not the opener.
    FolderFileOpener opener(QFileInfo(path).absolutePath());
    return OpenSource(std::move(src), opener, error);
}

std::unique_ptr<VmdkImage> VmdkImage::OpenSource(std::unique_ptr<ByteSource> first, FileOpener& opener, QString* error)
{
    auto img = std::unique_ptr<VmdkImage>(new VmdkImage);
    uint8_t head[512] = {};
    // ReadAt is used instead of ReadExact because a text descriptor can be shorter than 512 bytes.
    const int64_t got = first->ReadAt(0, head, sizeof head);
    if (got < 4 || !HasSignature(head, size_t(got))) {
        if (error) *error = QStringLiteral("%1 is not a VMDK").arg(first->Name());
        return nullptr;
    }
    // Taken now because first is moved away below for a sparse extent, and AddExtents needs the
    // name to recognise the line that means this file.
    const QString firstName = QFileInfo(first->Name()).fileName();
    std::unique_ptr<VmdkSparseExtent> firstSparse;
    QByteArray text;
    if (std::memcmp(head, "KDMV", 4) == 0) {
        firstSparse = VmdkSparseExtent::Open(std::move(first), error);
        if (!firstSparse) return nullptr;
        text = firstSparse->EmbeddedDescriptor();
        if (text.isEmpty() || !ParseVmdkDescriptorText(text, &img->m_descriptor)) {
            // A sparse extent read alone.
            Extent e;
            e.kind = Extent::Sparse;
            e.length = firstSparse->Size();
            e.sparse = std::move(firstSparse);
            img->m_size = e.length;
            img->m_descriptor.createType = QStringLiteral("monolithicSparse");
            img->m_extents.push_back(std::move(e));
            return img;
        }
    } else {
        if (first->Size() > kMaxDescriptorBytes) {
            if (error) *error = QStringLiteral("the VMDK descriptor %1 is too large").arg(first->Name());
            return nullptr;
        }
        text.resize(int(first->Size()));
        if (!first->ReadExact(0, text.data(), size_t(text.size()))) {
            if (error) *error = QStringLiteral("cannot read %1").arg(first->Name());
            return nullptr;
        }
        if (!ParseVmdkDescriptorText(text, &img->m_descriptor)) {
            if (error) *error = QStringLiteral("the VMDK descriptor %1 lists no extents").arg(first->Name());
            return nullptr;
        }
    }
    if (!img->AddExtents(std::move(firstSparse), firstName, opener, error, false)) return nullptr;
    return img;
}

std::unique_ptr<VmdkImage> VmdkImage::OpenDescriptor(const VmdkDescriptor& descriptor, FileOpener& opener, QString* error,
                                                     bool allowMissing)
{
    // No file has been opened yet here, so AddExtents gets no first extent and asks the opener for
    // each one that needs a file.
    auto img = std::unique_ptr<VmdkImage>(new VmdkImage);
    img->m_descriptor = descriptor;
    if (!img->AddExtents(nullptr, QString(), opener, error, allowMissing)) return nullptr;
    return img;
}

bool VmdkImage::AddExtents(std::unique_ptr<VmdkSparseExtent> firstSparse, const QString& firstName, FileOpener& opener,
                           QString* error, bool allowMissing)
{
    VmdkImage* img = this;
    uint64_t pos = 0;
    for (const VmdkExtentLine& line : img->m_descriptor.extents) {
        // The first test holds a single extent to 1 PiB so that sectors * 512 cannot wrap; the
        // second then catches a wrap of the running total.
        if (line.sectors > (uint64_t(1) << 50) / 512 || pos + line.sectors * 512 < pos) {
            if (error) *error = QStringLiteral("a VMDK extent is too large");
            return false;
        }
        Extent e;
        e.start = pos;
        e.length = line.sectors * 512;
        if (line.type == QLatin1String("ZERO")) {
            e.kind = Extent::Zero;
        } else if (line.type == QLatin1String("SPARSE")) {
            e.kind = Extent::Sparse;
            // An embedded descriptor names its own file, often by the name it
            // was created under; a lone sparse extent is always the file itself.
            const bool self = firstSparse
                && (line.fileName == firstName || img->m_descriptor.extents.size() == 1);
            // The move empties firstSparse, so a later line with the same name goes through the
            // opener instead of receiving a null extent.
            if (self) {
                e.sparse = std::move(firstSparse);
            } else {
                QString why;
                auto src = opener.OpenSibling(line.fileName, &why);
                if (src) e.sparse = VmdkSparseExtent::Open(std::move(src), &why);
                if (!e.sparse) {
                    if (!allowMissing) {
                        if (error) *error = why;
                        return false;
                    }
                    // A missing extent keeps its declared length, so those after it stay at their
                    // right disk positions and only reads that touch the gap fail.
                    e.kind = Extent::Missing;
                    e.missingWhy = why;
                }
            }
        } else if (line.type == QLatin1String("FLAT") || line.type == QLatin1String("VMFS")) {
            e.kind = Extent::Flat;
            QString why;
            e.flat = opener.OpenSibling(line.fileName, &why);
            if (!e.flat) {
                if (!allowMissing) {
                    if (error) *error = why;
                    return false;
                }
                e.kind = Extent::Missing;
                e.missingWhy = why;
            }
            e.flatOffset = line.offset * 512;
        } else {
            // An unknown type fails even when missing files are allowed.
            if (error) *error = QStringLiteral("VMDK extents of type %1 are not supported").arg(line.type);
            return false;
        }
        // Positions advance by the descriptor's lengths, not by file sizes. Appending in this
        // order keeps the starts ascending, which the binary search in ReadAt relies on.
        pos += e.length;
        img->m_extents.push_back(std::move(e));
    }
    img->m_size = pos;
    return true;
}

QString VmdkImage::ErrorString() const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_error;
}

// Gives the bytes read, fewer than asked at the end of the disk, 0 beyond it, and -1 on failure,
// even when earlier extents have already filled part of the buffer.
int64_t VmdkImage::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (offset >= m_size || len == 0) return 0;
    const uint64_t end = offset + std::min<uint64_t>(len, m_size - offset);
    auto* out = static_cast<uint8_t*>(buffer);
    uint64_t pos = offset;
    auto it = std::upper_bound(m_extents.begin(), m_extents.end(), pos,
                               [](uint64_t p, const Extent& e) { return p < e.start; });
    // upper_bound gives the first extent starting after pos, so the one before it holds pos. With
    // starts 0, 1000 and 3000, position 1500 gives index 2, then 1. The first start is 0, so the
    // subtraction cannot go below zero.
    size_t i = size_t(it - m_extents.begin()) - 1;
    for (; pos < end && i < m_extents.size(); ++i) {
        Extent& e = m_extents[i];
        const uint64_t within = pos - e.start;
        // Passes over an extent of zero length, which has the same start as the one after it.
        if (within >= e.length) continue;
        const size_t n = size_t(std::min<uint64_t>(end - pos, e.length - within));
        uint8_t* dst = out + (pos - offset);
        bool ok = true;
        QString why;
        switch (e.kind) {
        case Extent::Zero: std::memset(dst, 0, n); break;
        case Extent::Missing:
            ok = false;
            why = e.missingWhy;
            break;
        case Extent::Flat:
            ok = e.flat->ReadExact(e.flatOffset + within, dst, n);
            if (!ok) why = QStringLiteral("the extent %1 is shorter than its descriptor says").arg(e.flat->Name());
            break;
        case Extent::Sparse: {
            // Beyond the sparse extent's own capacity reads as zeros.
            const uint64_t cap = e.sparse->Size();
            const size_t inCap = within < cap ? size_t(std::min<uint64_t>(n, cap - within)) : 0;
            if (inCap && e.sparse->ReadAt(within, dst, inCap) != int64_t(inCap)) {
                ok = false;
                why = e.sparse->ErrorString();
            }
            std::memset(dst + inCap, 0, n - inCap);
            break;
        }
        }
        if (!ok) {
            std::lock_guard<std::mutex> lock(m_errorMutex);
            // The range is given in disk bytes with both ends included, and covers the part in
            // this extent, not the whole request.
            m_error = QStringLiteral("bytes %1 to %2 cannot be read: %3").arg(pos).arg(pos + n - 1).arg(why);
            return -1;
        }
        pos += n;
    }
    return int64_t(pos - offset);
}

} // namespace images
