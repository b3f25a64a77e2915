/*
 * Reads VDI, VHD and VHDX disk images as plain disks. Each OpenSource checks the headers, loads
 * the block table (a fixed VHD has none) into memory, takes over the byte source and sets the disk
 * and block size through SetGeometry. ReadInBlock then turns a block number into a file position
 * with that table, and fills blocks that the file does not store with zeros. VhdxImage also has
 * its own ReadAt, which joins neighbouring blocks into larger reads.
 */
#include "recovery/images/VirtualDiskImages.h"

#include "platform/Endian.h"

#include <QFileInfo>
#include <cstring>

using platform::LoadBE32;
using platform::LoadBE64;
using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace images {

namespace {
constexpr uint64_t kMaxDisk = uint64_t(1) << 50;   // 1 PiB
// Bounds the memory a header can ask for: at most 256 MiB of raw table with 4-byte entries, 512
// MiB with the 8-byte entries of VHDX.
constexpr uint64_t kVirtualDiskImagesMaxTableEntries = 1u << 26;

template <typename T>
std::unique_ptr<T> OpenPath(const QString& path, QString* error)
{
    auto src = OpenFileByteSource(path, error);
    return src ? T::OpenSource(std::move(src), error) : nullptr;
}

QString PastEnd(uint64_t block, const ByteSource& src)
{
    return QStringLiteral("block %1 lies past the end of %2").arg(block).arg(src.Name());
}
} // namespace

// ---- VDI ------------------------------------------------------------------

bool VdiImage::HasSignature(const uint8_t* head, size_t len)
{
    // The signature ends at 0x44; asking for 0x48 bytes also covers the version field that
    // OpenSource reads at 0x46.
    return len >= 0x48 && LoadLE32(head + 0x40) == 0xBEDA107Fu;
}

std::unique_ptr<VdiImage> VdiImage::Open(const QString& path, QString* error) { return OpenPath<VdiImage>(path, error); }

std::unique_ptr<VdiImage> VdiImage::OpenSource(std::unique_ptr<ByteSource> src, QString* error)
{
    uint8_t h[0x190] = {};
    if (!src->ReadExact(0, h, sizeof h) || !HasSignature(h, sizeof h)) {
        if (error) *error = QStringLiteral("%1 is not a VDI image").arg(src->Name());
        return nullptr;
    }
    if (LoadLE16(h + 0x46) != 1) { // major version 1 (header layout 1.1)
        if (error) *error = QStringLiteral("VDI header version %1 is not supported").arg(LoadLE16(h + 0x46));
        return nullptr;
    }
    auto img = std::unique_ptr<VdiImage>(new VdiImage);
    img->m_type = LoadLE32(h + 0x4C);
    const uint32_t mapOffset = LoadLE32(h + 0x154);
    img->m_dataOffset = LoadLE32(h + 0x158);
    const uint64_t diskSize = LoadLE64(h + 0x170);
    const uint32_t blockSize = LoadLE32(h + 0x178);
    img->m_blockExtra = LoadLE32(h + 0x17C);
    const uint32_t blocks = LoadLE32(h + 0x180);
    // The zero test on blockSize comes first because the division follows. The map must cover the
    // disk with its size rounded up: 10 MiB plus one byte in 1 MiB blocks needs 11 entries.
    if (blockSize == 0 || blockSize > (256u << 20) || diskSize == 0 || diskSize > kMaxDisk
        || blocks < (diskSize + blockSize - 1) / blockSize || blocks > kVirtualDiskImagesMaxTableEntries
        || uint64_t(mapOffset) + uint64_t(blocks) * 4 > src->Size()) {
        if (error) *error = QStringLiteral("the VDI header of %1 is damaged").arg(src->Name());
        return nullptr;
    }
    std::vector<uint8_t> raw(size_t(blocks) * 4);
    if (!src->ReadExact(mapOffset, raw.data(), raw.size())) {
        if (error) *error = QStringLiteral("the VDI block map of %1 cannot be read").arg(src->Name());
        return nullptr;
    }
    img->m_map.resize(blocks);
    for (uint32_t i = 0; i < blocks; ++i) img->m_map[i] = LoadLE32(&raw[size_t(i) * 4]);
    // Moved only after the last check, because the error texts above take the file name from src.
    img->m_src = std::move(src);
    img->SetGeometry(diskSize, blockSize);
    return img;
}

bool VdiImage::ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why)
{
    const uint32_t e = block < m_map.size() ? m_map[size_t(block)] : 0xFFFFFFFFu;
    if (e >= 0xFFFFFFFEu) { // free or zero block
        std::memset(out, 0, n);
        return true;
    }
    // An entry counts whole blocks from the data area, each led by m_blockExtra bytes that are
    // skipped. With data at 2 MiB, 1 MiB blocks and no extra bytes, entry 3 starts at 5 MiB. The
    // entry is widened first so that the product does not wrap at 32 bits.
    const uint64_t pos = m_dataOffset + uint64_t(e) * (BlockSize() + m_blockExtra) + m_blockExtra + within;
    if (!m_src->ReadExact(pos, out, n)) {
        *why = PastEnd(block, *m_src);
        return false;
    }
    return true;
}

// ---- VHD ------------------------------------------------------------------

namespace {
// A footer whose cookie and checksum (the one's complement of the sum of its
// bytes, the checksum field left out) are both right.
bool FooterIsSound(const uint8_t* f)
{
    // f must point to 512 readable bytes. The checksum field is bytes 0x40 to 0x43; if the other
    // bytes add up to 0x1234, it has to hold 0xFFFFEDCB.
    if (std::memcmp(f, "conectix", 8) != 0) return false;
    uint32_t sum = 0;
    for (int i = 0; i < 512; ++i)
        if (i < 0x40 || i > 0x43) sum += f[i];
    return ~sum == LoadBE32(f + 0x40);
}

bool HasCookieAt(ByteSource& src, uint64_t offset, const char* cookie)
{
    uint8_t b[8];
    // A failed read counts as no match, so a file too short for the offset needs no test of its
    // own.
    return src.ReadExact(offset, b, 8) && std::memcmp(b, cookie, 8) == 0;
}
} // namespace

// A quick probe by cookie alone, with no checksum. It also accepts a file where only the dynamic
// header is left, which OpenSource then refuses with the message about the lost footer. The size
// test keeps the subtraction from wrapping on files under 512 bytes.
bool VhdImage::HasFooter(ByteSource& src)
{
    // The footer at the end; its copy at the start of a dynamic disk; or the
    // dynamic header right behind that copy.
    return (src.Size() >= 512 && HasCookieAt(src, src.Size() - 512, "conectix")) || HasCookieAt(src, 0, "conectix")
           || HasCookieAt(src, 512, "cxsparse");
}

std::unique_ptr<VhdImage> VhdImage::Open(const QString& path, QString* error) { return OpenPath<VhdImage>(path, error); }

std::unique_ptr<VhdImage> VhdImage::OpenSource(std::unique_ptr<ByteSource> src, QString* error)
{
    // The footer at the end; a dynamic disk's copy of it at the start when
    // the end is lost or damaged. A footer whose checksum is wrong is taken
    // only when neither is sound (some tools leave a wrong checksum); its
    // fields are then checked as any other.
    uint8_t end[512], start[512];
    const uint64_t fileSize = src->Size();
    const bool endCookie = fileSize >= 512 && src->ReadExact(fileSize - 512, end, 512) && std::memcmp(end, "conectix", 8) == 0;
    const bool startCookie = fileSize >= 1024 && src->ReadExact(0, start, 512) && std::memcmp(start, "conectix", 8) == 0
                             && LoadBE32(start + 0x3C) != 2; // a fixed disk has no copy
    // The cookie flags are tested first because a buffer holds valid data only when its read
    // succeeded. If the end footer has its cookie but a wrong checksum and the copy at the start
    // is sound, the copy is used.
    const uint8_t* chosen = endCookie && FooterIsSound(end)       ? end
                            : startCookie && FooterIsSound(start) ? start
                            : endCookie                           ? end
                            : startCookie                         ? start
                                                                  : nullptr;
    if (!chosen) {
        if (error)
            *error = QStringLiteral("%1 looks like a VHD image, but its footer is lost and there is no copy of it at "
                                    "the start")
                         .arg(src->Name());
        return nullptr;
    }
    uint8_t f[512];
    std::memcpy(f, chosen, 512);
    auto img = std::unique_ptr<VhdImage>(new VhdImage);
    const uint32_t type = LoadBE32(f + 0x3C);
    const uint64_t size = LoadBE64(f + 0x30);
    if (size == 0 || size > kMaxDisk) {
        if (error) *error = QStringLiteral("the VHD footer of %1 gives a disk size of %2").arg(src->Name()).arg(size);
        return nullptr;
    }
    // Type 2 can come only from the footer at the end, since a copy at the start with that type
    // was ruled out above. The file therefore has at least 512 bytes and the subtraction below
    // cannot wrap. The 1 MiB block size is only a unit for ReadInBlock, as a fixed disk has no
    // block table.
    if (type == 2) {
        img->m_fixed = true;
        img->m_src = std::move(src);
        // The content is the file before the footer.
        img->SetGeometry(std::min<uint64_t>(size, fileSize - 512), 1u << 20);
        return img;
    }
    if (type == 4) {
        if (error) *error = QStringLiteral("%1 is a differencing VHD; open its parent disk instead").arg(src->Name());
        return nullptr;
    }
    if (type != 3) {
        if (error) *error = QStringLiteral("VHD disk type %1 is not supported").arg(type);
        return nullptr;
    }
    const uint64_t dynOff = LoadBE64(f + 0x10);
    uint8_t d[1024];
    if (dynOff > fileSize || !src->ReadExact(dynOff, d, sizeof d) || std::memcmp(d, "cxsparse", 8) != 0) {
        if (error) *error = QStringLiteral("the dynamic VHD %1 has no dynamic header").arg(src->Name());
        return nullptr;
    }
    const uint64_t batOff = LoadBE64(d + 0x10);
    const uint32_t entries = LoadBE32(d + 0x1C);
    const uint32_t blockSize = LoadBE32(d + 0x20);
    // The table has to reach the end of the disk: 5 GiB in 2 MiB blocks needs 2560 entries.
    if (blockSize == 0 || blockSize % 512 || blockSize > (256u << 20) || entries > kVirtualDiskImagesMaxTableEntries
        || uint64_t(entries) * blockSize < size || batOff + uint64_t(entries) * 4 > fileSize) {
        if (error) *error = QStringLiteral("the dynamic header of %1 is damaged").arg(src->Name());
        return nullptr;
    }
    std::vector<uint8_t> raw(size_t(entries) * 4);
    if (!src->ReadExact(batOff, raw.data(), raw.size())) {
        if (error) *error = QStringLiteral("the block table of %1 cannot be read").arg(src->Name());
        return nullptr;
    }
    img->m_bat.resize(entries);
    for (uint32_t i = 0; i < entries; ++i) img->m_bat[i] = LoadBE32(&raw[size_t(i) * 4]);
    // Each block is preceded by its sector bitmap, padded to whole sectors.
    img->m_bitmapBytes = ((uint64_t(blockSize) / 512 / 8 + 511) / 512) * 512;
    img->m_fixed = false;
    img->m_src = std::move(src);
    img->SetGeometry(size, blockSize);
    return img;
}

bool VhdImage::ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why)
{
    if (m_fixed) {
        // Block and offset are simply put back together: block 3 with offset 512 is file position
        // 3146240.
        if (!m_src->ReadExact(block * BlockSize() + within, out, n)) {
            *why = PastEnd(block, *m_src);
            return false;
        }
        return true;
    }
    const uint32_t e = block < m_bat.size() ? m_bat[size_t(block)] : 0xFFFFFFFFu;
    // Only this one value marks an unstored block here, unlike VDI, where two values do.
    if (e == 0xFFFFFFFFu) {
        std::memset(out, 0, n);
        return true;
    }
    // Entries count 512-byte sectors and point at the bitmap, which is skipped to reach the data.
    // A 2 MiB block has 4096 sectors, so its bitmap takes 512 bytes, and entry 4 puts the data at
    // 2048 + 512 = 2560.
    if (!m_src->ReadExact(uint64_t(e) * 512 + m_bitmapBytes + within, out, n)) {
        *why = PastEnd(block, *m_src);
        return false;
    }
    return true;
}

// ---- VHDX -----------------------------------------------------------------

namespace {
// GUIDs as stored (first three fields little-endian).
const uint8_t kBatRegion[16] = {0x66, 0x77, 0xC2, 0x2D, 0x23, 0xF6, 0x00, 0x42, 0x9D, 0x64, 0x11, 0x5E, 0x9B, 0xFD, 0x4A, 0x08};
const uint8_t kMetadataRegion[16] = {0x06, 0xA2, 0x7C, 0x8B, 0x90, 0x47, 0x9A, 0x4B, 0xB8, 0xFE, 0x57, 0x5F, 0x05, 0x0F, 0x88, 0x6E};
const uint8_t kFileParameters[16] = {0x37, 0x67, 0xA1, 0xCA, 0x36, 0xFA, 0x43, 0x4D, 0xB3, 0xB6, 0x33, 0xF0, 0xAA, 0x44, 0xE7, 0x6B};
const uint8_t kVirtualDiskSize[16] = {0x24, 0x42, 0xA5, 0x2F, 0x1B, 0xCD, 0x76, 0x48, 0xB2, 0x11, 0x5D, 0xBE, 0xD8, 0x3B, 0xF4, 0xB8};
const uint8_t kLogicalSectorSize[16] = {0x1D, 0xBF, 0x41, 0x81, 0x6F, 0xA9, 0x09, 0x47, 0xBA, 0x47, 0xF2, 0x33, 0xA8, 0xFA, 0xAB, 0x5F};
const uint8_t kPhysicalSectorSize[16] = {0xC7, 0x48, 0xA3, 0xCD, 0x5D, 0x44, 0x71, 0x44, 0x9C, 0xC9, 0xE9, 0x88, 0x52, 0x51, 0xC5, 0x56};
constexpr uint64_t kRegionTable = 0x30000;
constexpr uint64_t kMiB = 1u << 20;
} // namespace

bool VhdxImage::HasSignature(const uint8_t* head, size_t len)
{
    return len >= 8 && std::memcmp(head, "vhdxfile", 8) == 0;
}

std::unique_ptr<VhdxImage> VhdxImage::Open(const QString& path, QString* error) { return OpenPath<VhdxImage>(path, error); }

std::unique_ptr<VhdxImage> VhdxImage::OpenSource(std::unique_ptr<ByteSource> src, QString* error)
{
    // Takes the file name from src, so it must not be called after src has been moved into the
    // image.
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("%1: %2").arg(src->Name(), why);
        return nullptr;
    };
    uint8_t sig[8];
    if (!src->ReadExact(0, sig, 8) || !HasSignature(sig, 8)) return fail(QStringLiteral("not a VHDX image"));
    uint8_t rt[16 + 32 * 64] = {};
    if (!src->ReadExact(kRegionTable, rt, 16) || std::memcmp(rt, "regi", 4) != 0)
        return fail(QStringLiteral("the region table is missing"));
    // The cap of 64 matches the size of rt, so the second read cannot run past the buffer.
    const uint32_t regions = std::min<uint32_t>(LoadLE32(rt + 8), 64);
    if (!src->ReadExact(kRegionTable + 16, rt + 16, size_t(regions) * 32)) return fail(QStringLiteral("the region table is cut short"));
    uint64_t batOff = 0, metaOff = 0;
    uint32_t batLen = 0, metaLen = 0;
    for (uint32_t i = 0; i < regions; ++i) { // regions are found by their GUIDs
        const uint8_t* e = rt + 16 + i * 32;
        if (std::memcmp(e, kBatRegion, 16) == 0) { batOff = LoadLE64(e + 16); batLen = LoadLE32(e + 24); }
        if (std::memcmp(e, kMetadataRegion, 16) == 0) { metaOff = LoadLE64(e + 16); metaLen = LoadLE32(e + 24); }
    }
    // An offset of 0 stands for a region that was not found in the table.
    if (!batOff || !metaOff) return fail(QStringLiteral("the BAT or metadata region is missing"));
    uint8_t mh[32];
    if (metaLen < 32 || !src->ReadExact(metaOff, mh, 32) || std::memcmp(mh, "metadata", 8) != 0)
        return fail(QStringLiteral("the metadata table is missing"));
    const uint16_t items = std::min<uint16_t>(LoadLE16(mh + 10), 2047);
    // Only the physical sector size has a usable default. The others stay 0 if their item is
    // absent, and the check after the loop then refuses the image.
    uint32_t blockSize = 0, logical = 0, physical = 512;
    uint64_t diskSize = 0;
    bool hasParent = false;
    for (uint16_t i = 0; i < items; ++i) {
        uint8_t e[32];
        // An entry beyond the region or the file ends the list, but the items found so far are
        // kept.
        if (32 + uint64_t(i + 1) * 32 > metaLen || !src->ReadExact(metaOff + 32 + uint64_t(i) * 32, e, 32)) break;
        const uint64_t at = metaOff + LoadLE32(e + 16);
        const uint32_t len = LoadLE32(e + 20);
        uint8_t v[8] = {};
        // Items that are too short or unreadable are skipped. At most 8 bytes are read into the
        // zeroed v, so a file-parameters item of only 4 bytes reads as having no parent.
        if (len < 4 || !src->ReadExact(at, v, std::min<uint32_t>(len, 8))) continue;
        if (std::memcmp(e, kFileParameters, 16) == 0) { blockSize = LoadLE32(v); hasParent = LoadLE32(v + 4) & 2; }
        else if (std::memcmp(e, kVirtualDiskSize, 16) == 0 && len >= 8) diskSize = LoadLE64(v);
        else if (std::memcmp(e, kLogicalSectorSize, 16) == 0) logical = LoadLE32(v);
        else if (std::memcmp(e, kPhysicalSectorSize, 16) == 0) physical = LoadLE32(v);
    }
    if (hasParent) return fail(QStringLiteral("differencing VHDX images need their parent and are not supported"));
    if (blockSize < kMiB || blockSize > 256 * kMiB || (blockSize & (blockSize - 1)) || (logical != 512 && logical != 4096)
        || diskSize == 0 || diskSize > kMaxDisk)
        return fail(QStringLiteral("the metadata gives block size %1, sector size %2, disk size %3")
                        .arg(blockSize).arg(logical).arg(diskSize));
    auto img = std::unique_ptr<VhdxImage>(new VhdxImage);
    img->m_logicalSector = logical;
    img->m_physicalSector = physical;
    // With 512-byte sectors and 32 MiB blocks this is 4 GiB / 32 MiB = 128. The smallest result,
    // for 256 MiB blocks, is 16, so the divisions by it here and in PayloadAt are never by zero.
    img->m_chunkRatio = ((uint64_t(1) << 23) * logical) / blockSize; // > 0 for the sizes allowed above
    const uint64_t dataBlocks = (diskSize + blockSize - 1) / blockSize;
    // Counts the bitmap entries that lie between payload entries; one after the last payload is
    // not needed. A 10 GiB disk in 32 MiB blocks has 320 payloads and 319 / 128 = 2 bitmap
    // entries, 322 in all. diskSize is not 0, so dataBlocks is at least 1.
    const uint64_t entries = dataBlocks + (dataBlocks - 1) / img->m_chunkRatio;
    if (entries > kVirtualDiskImagesMaxTableEntries || entries * 8 > batLen || batOff + entries * 8 > src->Size())
        return fail(QStringLiteral("the BAT is too short for %1 blocks").arg(dataBlocks));
    std::vector<uint8_t> raw(size_t(entries) * 8);
    if (!src->ReadExact(batOff, raw.data(), raw.size())) return fail(QStringLiteral("the BAT cannot be read"));
    img->m_bat.resize(size_t(entries));
    for (size_t i = 0; i < img->m_bat.size(); ++i) img->m_bat[i] = LoadLE64(&raw[i * 8]);
    img->m_src = std::move(src);
    img->SetGeometry(diskSize, blockSize);
    return img;
}

// Looks up where a block's data lies in the file; returns false and leaves *fileOffset alone when
// the block is not stored. With a chunk ratio of 128, block 127 uses entry 127, but block 128 uses
// entry 129, because entry 128 is a bitmap entry.
bool VhdxImage::PayloadAt(uint64_t block, uint64_t* fileOffset) const
{
    // After every chunk-ratio payload entries the BAT holds one sector-bitmap entry.
    const uint64_t index = block + block / m_chunkRatio;
    const uint64_t e = index < m_bat.size() ? m_bat[size_t(index)] : 0;
    // The low three bits are the state and the bits from 20 up are the file offset in MiB:
    // 0x500006 is state 6 at 5 MiB. An index past the table gives 0, which counts as not stored.
    const uint32_t state = uint32_t(e & 7);
    if (state != 6 && state != 7) // not present, undefined, zero, unmapped
        return false;
    *fileOffset = (e >> 20) * kMiB;
    return true;
}

bool VhdxImage::ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why)
{
    uint64_t at = 0;
    if (!PayloadAt(block, &at)) {
        std::memset(out, 0, n);
        return true;
    }
    if (!m_src->ReadExact(at + within, out, n)) {
        *why = PastEnd(block, *m_src);
        return false;
    }
    return true;
}

// Serves a range as runs, each filled by one file read or one memset. Say blocks are 1 MiB, blocks
// 4 and 5 lie at 10 and 11 MiB in the file, and block 6 is absent. A read of 2.5 MiB from 4.5 MiB
// then takes 1.5 MiB from file position 10.5 MiB and zeroes the last 1 MiB. The result is the full
// length, cut at the disk's end, or -1.
int64_t VhdxImage::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (offset >= Size() || len == 0)
        return 0;
    const uint64_t bs = BlockSize();
    const uint64_t end = offset + std::min<uint64_t>(len, Size() - offset);
    auto* out = static_cast<uint8_t*>(buffer);
    uint64_t pos = offset;
    while (pos < end) {
        uint64_t block = pos / bs;
        uint64_t at = 0;
        const bool present = PayloadAt(block, &at);
        // The run: the blocks after this one that are present (each right
        // behind the one before in the file) or absent as this one is.
        uint64_t runEnd = std::min(end, (block + 1) * bs);
        // nextAt is where the next block must lie to continue the run; it matters only for present
        // blocks, as absent ones join whatever their entries hold. at keeps the position of the
        // run's first block.
        for (uint64_t nextAt = at + bs; runEnd < end; nextAt += bs) {
            uint64_t a = 0;
            if (PayloadAt(block + 1, &a) != present || (present && a != nextAt))
                break;
            ++block;
            runEnd = std::min(end, (block + 1) * bs);
        }
        if (!present) {
            // The second read happens only if the joined one fails; if it succeeds, the loop goes
            // on as usual. pos % bs is nonzero only for a first run that starts inside a block.
            std::memset(out + (pos - offset), 0, size_t(runEnd - pos));
        } else if (!m_src->ReadExact(at + pos % bs, out + (pos - offset), size_t(runEnd - pos))
                   && BlockImage::ReadAt(pos, out + (pos - offset), size_t(runEnd - pos)) < 0) {
            // Read again block by block: the error names the block that
            // cannot be read, as every container's does.
            return -1;
        }
        pos = runEnd;
    }
    return int64_t(end - offset);
}

} // namespace images
