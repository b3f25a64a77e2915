/*
 * Feeds the bytes of a camera movie to a sink by following values in the movie's own header.
 * WalkCameraMovieFile reads the header through ByteReader, works out where the "mdat" atom lies,
 * feeds the part from the movie's start, then the media data and a "skip" atom behind it. When the
 * kind code is unknown or no usable atom is found, it feeds one contiguous run of the recorded
 * size instead. HashCameraMovieFile is the walk with a hash as its sink. The block helpers compute
 * block numbers from a record's position or from its NTFS file record.
 */
#include "recovery/fs/shared/CameraMovieHash.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/CarveSectorReader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

using platform::LoadBE32;
using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace {

constexpr uint32_t kPage = 4096;        // read size of the header and media reads
constexpr uint32_t kMaxUnit = 128;      // largest sector-size factor taken (64 KiB sectors)
constexpr int kMdatTries = 5;
constexpr uint32_t kNtfsRecordBytes = 1024;
constexpr uint32_t kNtfsStride = 512;   // update-sequence stride of a record
constexpr int kMaxAttributes = 64;

bool StopRequested()
{
    return gApp.bStopScan.load() != 0;
}

// Reads by byte address through a block reader: the blocks that cover the
// range are read whole and the range is copied out of them.
class ByteReader {
public:
    // Without a separate readData both kinds of read go through read. m_blockBytes is computed
    // from m_unit, so m_unit has to stay declared before it.
    explicit ByteReader(const CameraMovieSource& source)
        : m_read(source.read), m_readData(source.readData ? source.readData : source.read),
          m_unit(source.unit == 0 ? 1 : source.unit), m_blockBytes(uint64_t(m_unit) * 512)
    {
    }

    bool Usable() const { return bool(m_read) && m_unit <= kMaxUnit; }
    uint64_t BlockBytes() const { return m_blockBytes; }

    // A look at the source (searches, header values).
    bool Read(uint64_t address, uint8_t* out, uint32_t bytes) { return ReadWith(m_read, address, out, bytes); }
    // The movie's own bytes.
    bool ReadData(uint64_t address, uint8_t* out, uint32_t bytes) { return ReadWith(m_readData, address, out, bytes); }

private:
    bool ReadWith(const CameraMovieReadFn& read, uint64_t address, uint8_t* out, uint32_t bytes)
    {
        // The bound leaves room for two pages, the longest read made here, and one block above the
        // address, so the end of a range cannot wrap.
        if (!Usable() || address > std::numeric_limits<uint64_t>::max() - 2 * uint64_t(kPage) - m_blockBytes)
            return false;
        const uint64_t block = address / m_blockBytes;
        const uint32_t offset = uint32_t(address % m_blockBytes);
        // With 2048-byte blocks, 8 bytes at address 5000 lie in block 2 at offset 904, and the
        // span is one block of 2048 bytes.
        const uint64_t span = (uint64_t(offset) + bytes + m_blockBytes - 1) / m_blockBytes * m_blockBytes;
        // A range made of whole blocks goes straight into the caller's buffer; others take the way
        // through m_scratch, and out is not touched when that read fails.
        if (offset == 0 && span == bytes)
            return read(block, out, bytes);
        m_scratch.assign(size_t(span), 0);
        if (!read(block, m_scratch.data(), uint32_t(span)))
            return false;
        std::memcpy(out, m_scratch.data() + offset, bytes);
        return true;
    }

    CameraMovieReadFn m_read;
    CameraMovieReadFn m_readData;
    uint32_t m_unit;
    uint64_t m_blockBytes;
    std::vector<uint8_t> m_scratch;
};

// The walk's feed with the note that it was ended.
struct Feed {
    // ended is never reset: once set, neither callback is asked again. goOn may be empty, but take
    // must be set because it is called unchecked.
    const CameraMovieFeed& feed;
    bool ended = false;
    bool GoOn()
    {
        if (!ended && feed.goOn && !feed.goOn())
            ended = true;
        return !ended;
    }
    void Take(const uint8_t* data, size_t len)
    {
        if (!ended && !feed.take(reinterpret_cast<const char*>(data), len))
            ended = true;
    }
};

// Feeds `bytes` bytes from `address` on, one page per read. The feed or a
// failed read ends it.
void FeedRun(ByteReader& reader, uint64_t address, uint64_t bytes, Feed& feed)
{
    uint8_t page[kPage];
    while (bytes > 0) {
        if (!feed.GoOn())
            return;
        // A whole page is read even for the last piece: 10000 bytes take three page reads, and
        // 1808 bytes of the third are fed. A failed read leaves ended unset, since only the feed's
        // own answer sets it.
        if (!reader.ReadData(address, page, kPage))
            return;
        const uint32_t take = uint32_t(std::min<uint64_t>(bytes, kPage));
        feed.Take(page, take);
        bytes -= take;
        address += kPage;
    }
}

// Offset of the header value that gives the media data's page, by kind code;
// 0 for codes without one.
uint32_t MediaValueOffset(uint8_t kind)
{
    switch (kind) {
    case 1: return 1886;
    case 2:
    case 3: return 1862;
    case 4: return 3576;
    case 5: return 4542;
    case 6:
    case 7:
    case 8: return 1910;
    default: return 0;
    }
}

// Looks for the "mdat" atom: first at start + pages back (a negative count
// goes forward), then up to four more times one page further back each.
bool FindMediaData(ByteReader& reader, uint64_t start, int64_t pagesBack, uint64_t* found)
{
    uint64_t at = 0;
    if (pagesBack >= 0) {
        const uint64_t back = uint64_t(pagesBack) * kPage;
        // Going back further than start would wrap below address 0.
        if (back > start)
            return false;
        at = start - back;
    } else {
        at = start + uint64_t(-pagesBack) * kPage; // start is bounded far below the top of the range
    }
    uint8_t head[8];
    for (int i = 0; i < kMdatTries; ++i) {
        // The name stands in bytes 4 to 7, so a match leaves found at the atom's size field. An
        // unreadable page counts as a miss and the search goes on.
        if (reader.Read(at, head, sizeof head) && std::memcmp(head + 4, "mdat", 4) == 0) {
            *found = at;
            return true;
        }
        if (at < kPage)
            return false;
        // With start 0x10000 and 3 pages back, the tries are 0xD000, 0xC000, 0xB000, 0xA000 and
        // 0x9000.
        at -= kPage;
    }
    return false;
}

// Feeds the media-data atom at `at` of (signed) size s, and a "skip" atom
// that follows it.
void FeedMediaData(ByteReader& reader, uint64_t at, int32_t s, Feed& feed)
{
    uint8_t page[kPage];
    int64_t left = s;
    while (left > 0) {
        if (!feed.GoOn())
            return;
        if (!reader.ReadData(at, page, kPage))
            return;
        if (left >= kPage) {
            feed.Take(page, kPage);
            left -= kPage;
            at += kPage;
            continue;
        }
        // The header of the atom after the media data may run into the next
        // page when it starts in the page's last 7 bytes.
        const uint32_t tail = uint32_t(left);
        uint8_t next[8] = {};
        bool haveNext = true;
        // tail is below kPage here, so at least one byte is copied. With tail 4092, four header
        // bytes come from this page and four from the next.
        const uint32_t inPage = std::min<uint32_t>(8, kPage - tail);
        std::memcpy(next, page + tail, inPage);
        if (inPage < 8) {
            uint8_t following[kPage];
            haveNext = reader.Read(at + kPage, following, kPage);
            if (haveNext)
                std::memcpy(next + inPage, following, 8 - inPage);
        }
        if (haveNext && std::memcmp(next + 4, "skip", 4) == 0) {
            const uint64_t skip = std::min<uint64_t>(LoadBE32(next), kCameraMovieMaxAtomBytes);
            // This page has not been fed yet, so the run starts at it again and covers both parts:
            // tail 1000 and a skip atom of 500 give 1500 bytes.
            FeedRun(reader, at, tail + skip, feed);
        } else {
            feed.Take(page, tail);
        }
        return;
    }
}

} // namespace

CameraMovieSource CameraMovieSourceOf(CarveSectorReader& reader, uint8_t drive, uint32_t unit)
{
    CameraMovieSource source;
    source.unit = unit == 0 ? 1 : unit;
    const uint32_t factor = source.unit;
    // The reader is captured by reference and must outlive the source; drive and factor are
    // copied.
    source.read = [&reader, drive, factor](uint64_t block, void* buffer, uint32_t bytes) {
        return reader.ReadUnits(drive, factor, block, buffer, bytes);
    };
    return source;
}

bool IsCameraMovieRecord(const FoundFileRecord& rec)
{
    return (rec.bFlags & kFoundBySignature) && (rec.bReaderFlags & 0x40) && rec.bReaderDetail >= 1 &&
           rec.bReaderDetail <= 8;
}

bool UseCameraMovieHash(const FoundFileRecord& rec, bool removableVolume, int sourceFamily)
{
    return removableVolume && sourceFamily >= 2 && sourceFamily <= 4 && IsCameraMovieRecord(rec);
}

uint64_t CameraMovieBlockOfForeignRecord(const FoundFileRecord& rec, uint64_t volumeStart)
{
    return uint64_t(rec.bForeignSectorsPerCluster) * rec.qwFirstUnit + volumeStart + rec.qwForeignBase;
}

uint64_t CameraMovieBlockOfClusterSector(const FoundFileRecord& rec, uint64_t clusterSector, uint64_t volumeStart)
{
    return clusterSector + volumeStart + rec.wOffsetInUnit;
}

uint32_t CameraMovieNtfsRecordReadBytes(uint32_t unit)
{
    if (unit == 0)
        unit = 1;
    // With 512-byte blocks a 1024-byte record takes two blocks. With larger ones a single block is
    // read: unit 8 gives 4096 bytes, which hold four records.
    return (unit <= 1 ? 1024u : 512u) * unit;
}

bool CameraMovieBlockFromNtfsRecord(const uint8_t* bytes, size_t len, uint8_t recordIndex, uint64_t clusterBlocks,
                                    uint64_t volumeStart, uint64_t* block)
{
    const size_t at = size_t(recordIndex) * kNtfsRecordBytes;
    // len is checked before it is reduced, so the subtraction cannot wrap. In 4096 bytes index 3
    // starts at 3072 and fits, index 4 is refused.
    if (!bytes || !block || clusterBlocks == 0 || len < kNtfsRecordBytes || at > len - kNtfsRecordBytes)
        return false;
    // The fix-up below writes into the record, so it works on a copy and leaves the caller's bytes
    // alone.
    uint8_t r[kNtfsRecordBytes];
    std::memcpy(r, bytes + at, sizeof r);
    if (std::memcmp(r, "FILE", 4) != 0)
        return false;

    // Update-sequence fix-up: the last two bytes of every 512-byte stride
    // hold the check value; the originals are kept in the array.
    const uint32_t usaOffset = LoadLE16(r + 4);
    const uint32_t usaCount = LoadLE16(r + 6);
    // The count includes the check value itself: 3 stands for two strides, the full 1024 bytes.
    // Below 2 there would be no stride to check.
    if (usaCount < 2 || (usaCount - 1) * kNtfsStride > kNtfsRecordBytes || usaOffset < 8 ||
        usaOffset + 2 * usaCount > kNtfsRecordBytes)
        return false;
    const uint16_t check = LoadLE16(r + usaOffset);
    for (uint32_t i = 1; i < usaCount; ++i) {
        uint8_t* tail = r + i * kNtfsStride - 2;
        // A stride end without the check value means the record was not written as a whole, so its
        // contents are not used.
        if (LoadLE16(tail) != check)
            return false;
        std::memcpy(tail, r + usaOffset + 2 * i, 2);
    }

    // Capping the used size at the record size keeps the attribute walk inside r, whatever the
    // field says.
    const uint32_t inUse = std::min<uint32_t>(LoadLE32(r + 0x18), kNtfsRecordBytes);
    uint32_t a = LoadLE16(r + 0x14);
    for (int n = 0; n < kMaxAttributes; ++n) {
        if (a + 4 > inUse)
            return false;
        const uint32_t type = LoadLE32(r + a);
        if (type == 0xFFFFFFFFu || a + 16 > inUse)
            return false;
        const uint32_t length = LoadLE32(r + a + 4);
        // At least 16 bytes keeps the walk moving forward and puts the header bytes read below
        // inside the attribute.
        if (length < 16 || length > inUse - a)
            return false;
        if (type == 0x80 && r[a + 9] == 0) {
            // The unnamed data attribute: non-resident, first extent.
            if (r[a + 8] == 0 || length < 0x40 || LoadLE64(r + a + 0x10) != 0)
                return false;
            const uint32_t runs = LoadLE16(r + a + 0x20);
            if (runs >= length)
                return false;
            // The low half of the byte counts the length bytes, the high half the offset bytes.
            // For the run 21 18 34 56, one length byte (0x18) is skipped and the cluster is
            // 0x5634. A run without offset bytes is sparse and has no cluster to give.
            const uint8_t header = r[a + runs];
            const uint32_t lengthBytes = header & 0x0F;
            const uint32_t offsetBytes = header >> 4;
            if (lengthBytes == 0 || lengthBytes > 8 || offsetBytes == 0 || offsetBytes > 8 ||
                runs + 1 + lengthBytes + offsetBytes > length)
                return false;
            const uint8_t* field = r + a + runs + 1 + lengthBytes;
            uint64_t raw = 0;
            for (uint32_t i = 0; i < offsetBytes; ++i)
                raw |= uint64_t(field[i]) << (8 * i);
            // Run offsets are signed, so the top bit is spread: a single byte 0xF0 becomes -16,
            // which the check below refuses. At 8 bytes the shift would be 64, which is undefined.
            if (offsetBytes < 8 && (field[offsetBytes - 1] & 0x80))
                raw |= ~uint64_t(0) << (8 * offsetBytes);
            const int64_t cluster = int64_t(raw);
            if (cluster <= 0 || uint64_t(cluster) > (std::numeric_limits<uint64_t>::max() - volumeStart) / clusterBlocks)
                return false;
            *block = clusterBlocks * uint64_t(cluster) + volumeStart;
            return true;
        }
        a += length;
    }
    return false;
}

bool CameraMovieBlockFromNtfsRecordAt(const CameraMovieSource& source, const FoundFileRecord& rec,
                                      uint64_t clusterBlocks, uint64_t volumeStart, uint64_t* block)
{
    const uint32_t unit = source.unit == 0 ? 1 : source.unit;
    if (!source.read || unit > kMaxUnit || rec.qwFirstUnit > std::numeric_limits<uint64_t>::max() - volumeStart)
        return false;
    std::vector<uint8_t> bytes(CameraMovieNtfsRecordReadBytes(unit));
    // The read starts at the block the record names; bMftRecordIndex then picks the record within
    // the bytes read.
    if (!source.read(volumeStart + rec.qwFirstUnit, bytes.data(), uint32_t(bytes.size())))
        return false;
    return CameraMovieBlockFromNtfsRecord(bytes.data(), bytes.size(), rec.bMftRecordIndex, clusterBlocks, volumeStart,
                                          block);
}

bool HashCameraMovieFile(const FoundFileRecord& rec, const CameraMovieSource& source, uint64_t firstBlock,
                         FileHash& hash)
{
    CameraMovieFeed feed;
    // take always returns true, so only goOn, which follows the global stop flag, can end this
    // walk.
    feed.take = [&hash](const char* data, size_t len) {
        hash.AddData(data, len);
        return true;
    };
    feed.goOn = [] { return !StopRequested(); };
    WalkCameraMovieFile(rec, source, firstBlock, feed);
    return true;
}

bool WalkCameraMovieFile(const FoundFileRecord& rec, const CameraMovieSource& source, uint64_t firstBlock,
                         const CameraMovieFeed& movieFeed)
{
    ByteReader reader(source);
    Feed feed{movieFeed};
    // Byte addresses stay far below the top of the 64-bit range, so that the
    // page arithmetic below cannot wrap.
    if (!reader.Usable() || firstBlock > (std::numeric_limits<uint64_t>::max() / 4) / reader.BlockBytes())
        return true;
    const uint64_t start = firstBlock * reader.BlockBytes();

    // The plain run: the recorded size from the start on, or nothing when that size is not
    // positive. Like the walk itself, it returns false only when the feed ended it.
    const auto fallback = [&]() {
        if (rec.nSize > 0)
            FeedRun(reader, start, uint64_t(rec.nSize), feed);
        return !feed.ended;
    };

    const uint32_t valueOffset = MediaValueOffset(rec.bReaderDetail);
    if (valueOffset == 0)
        return fallback();
    uint8_t head[2 * kPage];
    // The value at 4542 ends at byte 4546 and needs the second page; the one at 3576 still fits in
    // the first.
    const uint32_t headBytes = valueOffset + 4 <= kPage ? kPage : 2 * kPage;
    if (!reader.Read(start, head, headBytes))
        return true;
    const uint32_t h = LoadBE32(head + 24);
    const uint32_t m = LoadLE32(head + valueOffset);
    // The difference is counted in pages: m 0x5000 and h 0x2000 give 3 pages back, and a smaller m
    // gives a negative count, which searches forward.
    const int64_t pagesBack = int64_t(m >> 12) - int64_t(h >> 12);

    uint64_t media = 0;
    if (!FindMediaData(reader, start, pagesBack, &media))
        return fallback();
    uint8_t page[kPage];
    // The atom is checked before any byte is fed, because fed bytes cannot be taken back and the
    // fallback starts again at the movie's first byte.
    if (!reader.Read(media, page, kPage) || LoadBE32(page) == 0)
        return fallback();

    // h is widened before 24 is added, so a value near the 32-bit limit cannot wrap. An h of 1000
    // feeds 1024 bytes.
    FeedRun(reader, start, std::min<uint64_t>(uint64_t(h) + 24, kCameraMovieMaxAtomBytes), feed);
    if (feed.ended)
        return false;

    // The fallback is no longer possible once the first part has been fed, so a miss here ends the
    // walk with what was fed.
    if (!FindMediaData(reader, start, pagesBack, &media) || !reader.Read(media, page, kPage))
        return true;
    // Sizes from 0x80000000 up turn negative and feed no media data.
    const int32_t s = int32_t(LoadBE32(page));
    if (s > 0)
        FeedMediaData(reader, media, s, feed);
    return !feed.ended;
}
