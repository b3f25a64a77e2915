/*
 * Serves random reads of a file through one cached window of 64 KiB. Byte, Word, BE16, Find and
 * Read all come down to Fill, which makes the window cover a position or reports that it can't,
 * and they then index the buffer from the bounds it left. The reader borrows its FILE and moves
 * that stream's position on a refill, so it can't be shared between threads without a lock.
 * JpegInputFile owns such a stream and gives the size that bounds the reads.
 */
#include "photo_repair/jpeg/JpegByteReader.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

namespace {
constexpr int64_t kWindow = 64 * 1024;
}

JpegByteReader::JpegByteReader(FILE* pFile, int64_t llSize) : m_pFile(pFile), m_llSize(pFile ? llSize : 0)
{
    if (m_llSize < 0)
        m_llSize = 0;
}

bool JpegByteReader::Fill(int64_t pos)
{
    if (pos < 0 || pos >= m_llSize || !m_pFile)
        return false;
    if (pos >= m_llWindowStart && pos < m_llWindowStart + m_llWindowLength)
        return true;
    // Windows start on a boundary so that walks backwards and forwards both hit.
    const int64_t start = pos - pos % kWindow;
    // The last window is short: in a file of 100000 bytes, position 70000 gives start 65536 and
    // length 34464.
    const int64_t length = std::min<int64_t>(kWindow, m_llSize - start);
    m_window.resize(size_t(kWindow));
    // Start -1 with length 0 matches no position, so after a failed seek Byte comes back to Fill
    // instead of indexing the buffer.
    m_llWindowStart = -1;
    m_llWindowLength = 0;
    if (fseeko(m_pFile, off_t(start), SEEK_SET) != 0)
        return false;
    const size_t got = std::fread(m_window.data(), 1, size_t(length), m_pFile);
    m_llWindowStart = start;
    m_llWindowLength = int64_t(got);
    // After a short read, only a position among the bytes that arrived counts as filled.
    return pos < m_llWindowStart + m_llWindowLength;
}

int JpegByteReader::ByteOutsideWindow(int64_t pos)
{
    if (!Fill(pos))
        return -1;
    return m_window[size_t(pos - m_llWindowStart)];
}

uint16_t JpegByteReader::Word(int64_t pos)
{
    const int a = Byte(pos);
    const int b = Byte(pos + 1);
    if (a < 0 || b < 0)
        return 0;
    // The bytes FF D8 give 0xD8FF, so marker constants compared with this must have their bytes in
    // that order.
    return uint16_t(a | (b << 8));
}

uint16_t JpegByteReader::BE16(int64_t pos)
{
    const int a = Byte(pos);
    const int b = Byte(pos + 1);
    if (a < 0 || b < 0)
        return 0;
    return uint16_t((a << 8) | b);
}

int64_t JpegByteReader::Find(int64_t pos, int64_t end, uint8_t value)
{
    pos = std::max<int64_t>(pos, 0);
    while (pos < end) {
        if (!Fill(pos))
            return end;
        const int64_t stop = std::min(end, m_llWindowStart + m_llWindowLength);
        const uint8_t* from = m_window.data() + (pos - m_llWindowStart);
        if (const void* hit = std::memchr(from, value, size_t(stop - pos)))
            return pos + (static_cast<const uint8_t*>(hit) - from);
        pos = stop;
    }
    return end;
}

void JpegByteReader::Read(int64_t pos, uint8_t* buf, size_t n)
{
    // Zeroing first lets the loop return at the first position it can't fill, with the rest
    // already 0.
    std::memset(buf, 0, n);
    for (size_t i = 0; i < n;) {
        const int64_t at = pos + int64_t(i);
        if (!Fill(at))
            return;
        const size_t inWindow = size_t(m_llWindowStart + m_llWindowLength - at);
        const size_t take = std::min(inWindow, n - i);
        std::memcpy(buf + i, m_window.data() + (at - m_llWindowStart), take);
        i += take;
    }
}

int64_t JpegFileLength(FILE* pFile)
{
    if (!pFile)
        return -1;
    struct stat sb {};
    if (fstat(fileno(pFile), &sb) != 0 || !S_ISREG(sb.st_mode))
        return -1;
    return int64_t(sb.st_size);
}

JpegInputFile::JpegInputFile(const char* path)
{
    // Read-only, and never a FIFO or device that could block the walk: opened
    // without blocking, checked to be a regular file, then streamed.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat sb {};
    if (fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here the stream owns the descriptor: fclose releases both, while a failed fdopen leaves
    // fd to be closed by hand.
    m_pFile = ::fdopen(fd, "rb");
    if (!m_pFile) {
        ::close(fd);
        return;
    }
    m_llSize = JpegFileLength(m_pFile);
    if (m_llSize < 0) {
        std::fclose(m_pFile);
        // The null pointer keeps the destructor from closing the stream twice.
        m_pFile = nullptr;
        m_llSize = 0;
    }
}

JpegInputFile::~JpegInputFile()
{
    if (m_pFile)
        std::fclose(m_pFile);
}
