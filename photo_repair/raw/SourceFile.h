#pragma once
// Read-only, buffered access to a photo being repaired or a sample file:
// 64-bit offsets, reads past the end give zero bytes, pattern searches run
// over a window instead of a seek and a read per byte. Only regular files
// are opened, so a FIFO or a device never blocks or streams.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

class SourceFile {
public:
    static constexpr uint64_t kNotFound = ~uint64_t(0);

    // Opens PATH for reading. On failure REASON (when given) says why.
    bool Open(const QString& path, QString* reason = nullptr)
    {
        Close();
        const QFileInfo info(path);
        if (!info.exists()) {
            if (reason)
                *reason = QStringLiteral("the file does not exist");
            return false;
        }
        if (!info.isFile()) {
            if (reason)
                *reason = QStringLiteral("not a regular file");
            return false;
        }
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly) || m_file.isSequential()) {
            if (reason)
                *reason = QStringLiteral("cannot be read: ") + m_file.errorString();
            m_file.close();
            return false;
        }
        m_size = uint64_t(m_file.size());
        return true;
    }
    void Close()
    {
        if (m_file.isOpen())
            m_file.close();
        m_size = 0;
        m_winStart = 0;
        m_window.clear();
        m_searchStart = 0;
        m_search.clear();
    }
    bool IsOpen() const { return m_file.isOpen(); }
    uint64_t Size() const { return m_size; }

    // Copies LEN bytes at OFF into DST; the part past the end of the file is
    // zero. Returns the number of bytes that lay inside the file.
    size_t Read(uint64_t off, void* dst, size_t len)
    {
        auto* out = static_cast<uint8_t*>(dst);
        std::memset(out, 0, len);
        if (off >= m_size || len == 0)
            return 0;
        const size_t avail = size_t(std::min<uint64_t>(len, m_size - off));
        if (avail <= size_t(kWindow) / 2) {
            if (!Fill(off, avail))
                return 0;
            std::memcpy(out, m_window.constData() + (off - m_winStart), avail);
            return avail;
        }
        if (!m_file.seek(qint64(off)))
            return 0;
        const qint64 got = m_file.read(reinterpret_cast<char*>(out), qint64(avail));
        return got > 0 ? size_t(got) : 0;
    }
    QByteArray ReadBlock(uint64_t off, size_t len)
    {
        QByteArray block(int(len), '\0');
        Read(off, block.data(), len);
        return block;
    }
    uint8_t U8(uint64_t off)
    {
        uint8_t b = 0;
        Read(off, &b, 1);
        return b;
    }
    uint16_t U16(uint64_t off, bool bigEndian)
    {
        uint8_t b[2];
        Read(off, b, 2);
        return bigEndian ? uint16_t((b[0] << 8) | b[1]) : uint16_t(b[0] | (b[1] << 8));
    }
    uint32_t U32(uint64_t off, bool bigEndian)
    {
        uint8_t b[4];
        Read(off, b, 4);
        return bigEndian ? (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3]
                         : uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    }
    bool Matches(uint64_t off, const void* pattern, size_t len)
    {
        if (off >= m_size || m_size - off < len)
            return false;
        uint8_t buf[16];
        if (len > sizeof buf)
            return false;
        Read(off, buf, len);
        return std::memcmp(buf, pattern, len) == 0;
    }

    // The first position at or after FROM where PATTERN (at most 16 bytes)
    // lies wholly below END (default: the end of the file), or kNotFound.
    // ABORT, when given and set, ends the search with kNotFound. Searches
    // that follow one another share one read-ahead block, so a caller that
    // steps from hit to hit reads the file once.
    uint64_t Find(uint64_t from, const void* pattern, size_t len, uint64_t end = kNotFound,
                  const std::atomic<int>* abort = nullptr)
    {
        end = std::min(end, m_size);
        if (len == 0 || len > 16 || from >= end || end - from < len)
            return kNotFound;
        const auto* pat = static_cast<const uint8_t*>(pattern);
        uint64_t pos = from;
        while (pos + len <= end) {
            if (abort && abort->load(std::memory_order_relaxed))
                return kNotFound;
            const uint8_t* data = nullptr;
            const size_t got = Block(pos, &data);
            if (got < len)
                return kNotFound;
            const size_t span = size_t(std::min<uint64_t>(got, end - pos));
            if (span < len)
                return kNotFound;
            const size_t last = span - len;
            for (size_t i = 0; i <= last; ++i) {
                const void* hit = std::memchr(data + i, pat[0], last - i + 1);
                if (!hit)
                    break;
                i = size_t(static_cast<const uint8_t*>(hit) - data);
                if (std::memcmp(data + i, pat, len) == 0)
                    return pos + i;
            }
            pos += last + 1;
        }
        return kNotFound;
    }

    // The last position at or after FROM where PATTERN lies, or kNotFound
    // (searched backwards from the end of the file).
    uint64_t FindLast(uint64_t from, const void* pattern, size_t len, const std::atomic<int>* abort = nullptr)
    {
        if (len == 0 || len > 16 || from >= m_size || m_size - from < len)
            return kNotFound;
        const auto* pat = static_cast<const uint8_t*>(pattern);
        uint64_t end = m_size; // candidates start below end - len + 1
        QByteArray chunk;
        while (end >= from + len) {
            if (abort && abort->load(std::memory_order_relaxed))
                return kNotFound;
            const uint64_t start = end - from > kChunk ? end - kChunk : from;
            chunk.resize(int(end - start));
            if (!m_file.seek(qint64(start)) || m_file.read(chunk.data(), chunk.size()) != chunk.size())
                return kNotFound;
            const auto* data = reinterpret_cast<const uint8_t*>(chunk.constData());
            for (size_t i = size_t(end - start) - len + 1; i-- > 0;) {
                if (data[i] == pat[0] && std::memcmp(data + i, pat, len) == 0)
                    return start + i;
            }
            if (start == from)
                break;
            end = start + len - 1; // the next chunk overlaps by len - 1 bytes
        }
        return kNotFound;
    }

private:
    static constexpr int kWindow = 64 * 1024;
    static constexpr uint64_t kChunk = 256 * 1024;

    bool Fill(uint64_t off, size_t len)
    {
        if (!m_window.isEmpty() && off >= m_winStart && off + len <= m_winStart + uint64_t(m_window.size()))
            return true;
        m_winStart = off >= kWindow / 4 ? off - kWindow / 4 : 0;
        const size_t want = size_t(std::min<uint64_t>(kWindow, m_size - m_winStart));
        m_window.resize(int(want));
        if (!m_file.seek(qint64(m_winStart))) {
            m_window.clear();
            return false;
        }
        const qint64 got = m_file.read(m_window.data(), qint64(want));
        m_window.resize(got > 0 ? int(got) : 0);
        return off + len <= m_winStart + uint64_t(m_window.size());
    }

    // The read-ahead block of the searches that holds POS: its bytes from POS
    // on in *DATA; the count (0 at the end of the file).
    size_t Block(uint64_t pos, const uint8_t** data)
    {
        if (m_search.isEmpty() || pos < m_searchStart || pos >= m_searchStart + uint64_t(m_search.size())
            || (m_searchStart + uint64_t(m_search.size()) - pos < 64
                && m_searchStart + uint64_t(m_search.size()) < m_size)) {
            m_searchStart = pos;
            const size_t want = size_t(std::min<uint64_t>(kChunk, m_size > pos ? m_size - pos : 0));
            m_search.resize(int(want));
            qint64 got = 0;
            if (want && m_file.seek(qint64(pos)))
                got = m_file.read(m_search.data(), qint64(want));
            m_search.resize(got > 0 ? int(got) : 0);
        }
        if (m_search.isEmpty() || pos >= m_searchStart + uint64_t(m_search.size()))
            return 0;
        *data = reinterpret_cast<const uint8_t*>(m_search.constData()) + (pos - m_searchStart);
        return size_t(m_searchStart + uint64_t(m_search.size()) - pos);
    }

    QFile m_file;
    uint64_t m_size = 0;
    uint64_t m_searchStart = 0;
    QByteArray m_search;
    uint64_t m_winStart = 0;
    QByteArray m_window;
};
