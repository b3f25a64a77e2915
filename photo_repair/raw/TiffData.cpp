/*
 * Works out how many leading bytes of a buffer a TIFF structure occupies, by following its
 * directories and raising an extent to the furthest byte they refer to. A stack of directory
 * offsets drives the walk, fed by the header, by sub-directory tags and by next-directory links.
 * Malformed parts set the damaged flag and are skipped, so the result still covers what could be
 * read; 0 means there is no usable TIFF header.
 */
#include "photo_repair/raw/TiffData.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxDirectories = 64;
constexpr uint32_t kMaxEntries = 4096;

// Bytes per value of a TIFF field type; 0 stands for an unknown type, which the caller counts as
// damage.
size_t TypeSize(uint32_t type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7: return 1;
    case 3:
    case 8: return 2;
    case 4:
    case 9:
    case 11:
    case 13: return 4;
    case 5:
    case 10:
    case 12: return 8;
    default: return 0;
    }
}

} // namespace

size_t TiffDataSize(const uint8_t* data, size_t size, bool* cut, bool* damaged)
{
    if (cut)
        *cut = false;
    if (damaged)
        *damaged = false;
    auto damage = [damaged] {
        if (damaged)
            *damaged = true;
    };
    if (!data || size < 8)
        return 0;
    const bool le = data[0] == 'I' && data[1] == 'I';
    if (!le && !(data[0] == 'M' && data[1] == 'M'))
        return 0;
    // Neither reader checks bounds, so each offset must be tested against size before it is used
    // here.
    auto u16 = [&](size_t at) {
        return le ? uint32_t(data[at] | data[at + 1] << 8) : uint32_t(data[at] << 8 | data[at + 1]);
    };
    auto u32 = [&](size_t at) { return le ? (u16(at + 2) << 16 | u16(at)) : (u16(at) << 16 | u16(at + 2)); };
    if (u16(2) != 42)
        return 0;
    const uint32_t first = u32(4);
    if (first < 8 || size_t(first) + 2 > size)
        return 0;

    size_t extent = 8;
    std::vector<uint32_t> pending{first}, seen;
    while (!pending.empty() && int(seen.size()) < kMaxDirectories) {
        const uint32_t ifd = pending.back();
        pending.pop_back();
        // Directories may link back to one already read; skipping those keeps a loop from using up
        // the directory limit.
        if (std::find(seen.begin(), seen.end(), ifd) != seen.end())
            continue;
        if (ifd < 8 || size_t(ifd) + 2 > size) {
            damage();
            continue;
        }
        seen.push_back(ifd);
        const uint32_t entries = u16(ifd);
        if (entries == 0 || entries > kMaxEntries || size_t(ifd) + 2 + 12 * size_t(entries) > size) {
            damage();
            continue;
        }
        const size_t end = size_t(ifd) + 2 + 12 * size_t(entries);
        // The four bytes after the entries hold the next-directory offset. Ten entries at offset 8
        // end at 130, giving an extent of 134, or size if the buffer stops sooner.
        extent = std::max(extent, std::min(size, end + 4));
        uint32_t thumbOffset = 0, thumbLength = 0, stripOffset = 0, stripLength = 0;
        uint32_t previousTag = 0;
        for (uint32_t e = 0; e < entries; ++e) {
            const size_t at = size_t(ifd) + 2 + 12 * size_t(e);
            const uint32_t tag = u16(at), type = u16(at + 2), count = u32(at + 4), value = u32(at + 8);
            if (e > 0 && tag <= previousTag)
                damage();
            previousTag = tag;
            const size_t unit = TypeSize(type);
            if (unit == 0) {
                damage();
                continue;
            }
            const uint64_t bytes = uint64_t(unit) * count;
            // Values of up to four bytes sit in the entry itself; longer ones lie at the offset in
            // value. Three values of type 5 at 200 take 24 bytes and raise the extent to 224.
            if (bytes > 4 && uint64_t(value) + bytes <= size)
                extent = std::max(extent, size_t(value + bytes));
            else if (bytes > 4)
                damage();
            const bool single = count == 1 && (type == 3 || type == 4);
            // A two-byte value fills the first half of the field, so in big-endian data 00 A0 00
            // 00 must be read as 160, not as a 32-bit number.
            const uint32_t scalar = type == 3 ? u16(at + 8) : value;
            switch (tag) {
            case 0x8769: // EXIF data
            case 0x8825: // GPS data
            case 0xA005: // interoperability data
                if (single || type == 13)
                    pending.push_back(value);
                break;
            case 0x0201: thumbOffset = single ? scalar : 0; break;
            case 0x0202: thumbLength = single ? scalar : 0; break;
            case 0x0111: stripOffset = single ? scalar : 0; break;
            case 0x0117: stripLength = single ? scalar : 0; break;
            default: break;
            }
        }
        // Offset and length come from separate entries, so they can be paired only after the whole
        // directory is read. In 1000 bytes, a block at 800 of length 300 sets cut and leaves the
        // extent alone.
        for (const auto& block : {std::make_pair(thumbOffset, thumbLength), std::make_pair(stripOffset, stripLength)})
            if (block.first >= 8 && block.second > 0 && uint64_t(block.first) + block.second <= size)
                extent = std::max(extent, size_t(block.first) + block.second);
            else if (cut && block.first >= 8 && block.first < size && block.second > 0)
                *cut = true;
        if (end + 4 <= size && u32(end) != 0)
            pending.push_back(u32(end)); // the next directory (the thumbnail's, after the first)
    }
    return extent;
}
