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
    // ABORT, when given and set, ends the search with kNotFound.
    uint64_t Find(uint64_t from, const void* pattern, size_t len, uint64_t end = kNotFound,
                  const std::atomic<int>* abort = nullptr)
    {
        end = std::min(end, m_size);
        if (len == 0 || len > 16 || from >= end || end - from < len)
            return kNotFound;
        const auto* pat = static_cast<const uint8_t*>(pattern);
        QByteArray chunk;
        uint64_t pos = from;
        while (pos + len <= end) {
            if (abort && abort->load(std::memory_order_relaxed))
                return kNotFound;
            const size_t want = size_t(std::min<uint64_t>(kChunk, end - pos));
            chunk.resize(int(want));
            if (!m_file.seek(qint64(pos)))
                return kNotFound;
            const qint64 got = m_file.read(chunk.data(), qint64(want));
            if (got < qint64(len))
                return kNotFound;
            const auto* data = reinterpret_cast<const uint8_t*>(chunk.constData());
            const size_t last = size_t(got) - len;
            for (size_t i = 0; i <= last; ++i) {
                const void* hit = std::memchr(data + i, pat[0], last - i + 1);
                if (!hit)
                    break;
                i = size_t(static_cast<const uint8_t*>(hit) - data);
                if (std::memcmp(data + i, pat, len) == 0)
                    return pos + i;
            }
            if (uint64_t(got) < want)
                return kNotFound;
            pos += uint64_t(got) - (len - 1);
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

    QFile m_file;
    uint64_t m_size = 0;
    uint64_t m_winStart = 0;
    QByteArray m_window;
};
