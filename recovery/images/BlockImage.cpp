/*
 * Serves a read at an arbitrary byte offset from storage that is cut into equal blocks. ReadAt
 * splits the range at block borders and hands each piece to the reader's ReadInBlock; a reader
 * that must decode whole blocks passes the piece on to CopyDecoded, which takes the block from a
 * small cache or has DecodeBlock produce it. SetGeometry has to come first, because with the
 * initial size of 0 a read returns 0 bytes.
 */
#include "recovery/images/BlockImage.h"

#include <algorithm>
#include <cstring>

namespace images {

QString BlockImage::ErrorString() const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_error;
}

void BlockImage::SetError(const QString& e) const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    m_error = e;
}

int64_t BlockImage::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (offset >= m_size || len == 0) return 0;
    if (m_blockSize == 0) {
        SetError(QStringLiteral("the image declares no block size"));
        return -1;
    }
    // Subtracting before adding keeps the sum from wrapping for a huge len. With a size of 1000,
    // 512 bytes asked at 900 end at 1000 and the call returns 100.
    const uint64_t end = offset + std::min<uint64_t>(len, m_size - offset);
    auto* out = static_cast<uint8_t*>(buffer);
    uint64_t pos = offset;
    while (pos < end) {
        const uint64_t block = pos / m_blockSize;
        const uint64_t within = pos % m_blockSize;
        const size_t n = size_t(std::min<uint64_t>(end - pos, m_blockSize - within));
        QString why;
        if (!ReadInBlock(block, within, out + (pos - offset), n, &why)) {
            SetError(QStringLiteral("bytes %1 to %2 cannot be read: %3")
                         .arg(pos)
                         .arg(pos + n - 1)
                         .arg(why));
            return -1;
        }
        pos += n;
    }
    return int64_t(end - offset);
}

bool BlockImage::DecodeBlock(uint64_t, QByteArray*, QString* why)
{
    *why = QStringLiteral("no decoder");
    return false;
}

bool BlockImage::CopyDecoded(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why)
{
    // The lock is held through the decode as well, so DecodeBlock must not call CopyDecoded: the
    // mutex is not recursive.
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    auto it = std::find_if(m_cache.begin(), m_cache.end(), [block](const auto& e) { return e.first == block; });
    if (it != m_cache.end()) {
        m_cache.splice(m_cache.begin(), m_cache, it);
    } else {
        QByteArray decoded;
        if (!DecodeBlock(block, &decoded, why)) return false;
        m_cache.emplace_front(block, std::move(decoded));
        if (m_cache.size() > kCacheBlocks) m_cache.pop_back();
    }
    // A hit was moved to the front and a miss was inserted there, so front() is the wanted block
    // either way.
    const QByteArray& data = m_cache.front().second;
    if (within + n > uint64_t(data.size())) {
        *why = QStringLiteral("block %1 holds only %2 bytes").arg(block).arg(data.size());
        return false;
    }
    std::memcpy(out, data.constData() + within, n);
    return true;
}

} // namespace images
