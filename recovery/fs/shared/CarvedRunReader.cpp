#include "recovery/fs/shared/CarvedRunReader.h"

#include <algorithm>
#include <cstring>

namespace carvedruns {

namespace {

// Reads bytes at block through read; on failure block by block, zeros where
// a block stays unreadable. False when a block stayed unreadable.
bool ReadBlocks(const CameraMovieReadFn& read, uint32_t blockBytes, uint64_t block, uint8_t* buffer, uint32_t bytes)
{
    if (read(block, buffer, bytes))
        return true;
    bool all = true;
    for (uint32_t k = 0; uint64_t(k) * blockBytes < bytes; ++k) {
        uint8_t* at = buffer + size_t(k) * blockBytes;
        const uint32_t n = std::min<uint32_t>(blockBytes, bytes - k * blockBytes);
        if (n < blockBytes || !read(block + k, at, blockBytes)) {
            // A short last block is read into a scratch block of full size.
            if (n < blockBytes) {
                std::vector<uint8_t> one(blockBytes, 0);
                if (read(block + k, one.data(), blockBytes)) {
                    std::memcpy(at, one.data(), n);
                    continue;
                }
            }
            std::memset(at, 0, n);
            all = false;
        }
    }
    return all;
}

} // namespace

End FeedRuns(const CameraMovieSource& source, uint64_t sourceBytes, const std::vector<CarvedFilePiece>& runs,
             uint32_t chunkBytes, const Feed& feed)
{
    const uint32_t B = 512u * (source.unit ? source.unit : 1);
    const CameraMovieReadFn& read = source.readData ? source.readData : source.read;
    chunkBytes = std::max(chunkBytes / B, 1u) * B;
    std::vector<uint8_t> buffer(size_t(chunkBytes) + 2 * B);
    bool asked = false;
    bool incomplete = false;
    uint64_t done = 0;
    for (const CarvedFilePiece& run : runs) {
        uint64_t pos = run.offset;
        uint64_t left = run.length;
        while (left > 0) {
            if (feed.goOn && !feed.goOn())
                return End::Stopped;
            const uint32_t skip = uint32_t(pos % B);
            const uint64_t take = std::min<uint64_t>(left, chunkBytes - skip);
            // What lies inside the source; the rest of the chunk is unreadable.
            uint64_t inside = take;
            if (sourceBytes)
                inside = pos >= sourceBytes ? 0 : std::min<uint64_t>(take, sourceBytes - pos);
            std::memset(buffer.data(), 0, size_t(skip + take));
            bool bad = inside < take || !read;
            if (inside > 0 && read) {
                const uint32_t span = uint32_t((skip + inside + B - 1) / B * B);
                if (!ReadBlocks(read, B, pos / B, buffer.data(), span))
                    bad = true;
                // Bytes past the source's end that the last block carried stay zeros.
                std::memset(buffer.data() + skip + inside, 0, size_t(take - inside));
            }
            if (bad && !asked) {
                asked = true;
                if (feed.unreadable && !feed.unreadable())
                    return End::Dropped;
            }
            if (bad)
                incomplete = true;
            // Past the source's end nothing of the file is there: it ends
            // with what lies inside, and no zeros stand for the rest.
            const uint64_t give = sourceBytes ? inside : take;
            if (give && !feed.take(reinterpret_cast<const char*>(buffer.data()) + skip, size_t(give)))
                return End::Refused;
            done += give;
            if (feed.progress)
                feed.progress(done);
            if (give < take)
                return End::Incomplete;
            pos += take;
            left -= take;
        }
    }
    return incomplete ? End::Incomplete : End::Whole;
}

CameraMovieReadFn WithBlockFallback(const CameraMovieSource& source, const std::function<bool()>& unreadable,
                                    bool* asked, bool* incomplete, bool* dropped)
{
    const CameraMovieReadFn read = source.read;
    const uint32_t B = 512u * (source.unit ? source.unit : 1);
    return [read, B, unreadable, asked, incomplete, dropped](uint64_t block, void* buffer, uint32_t bytes) {
        if (*dropped)
            return false;
        if (ReadBlocks(read, B, block, static_cast<uint8_t*>(buffer), bytes))
            return true;
        *incomplete = true;
        if (!*asked) {
            *asked = true;
            if (unreadable && !unreadable()) {
                *dropped = true;
                return false;
            }
        }
        return true;
    };
}

} // namespace carvedruns
