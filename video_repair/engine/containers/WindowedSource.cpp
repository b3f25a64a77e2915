#include "video_repair/engine/containers/WindowedSource.h"

#include <QFileDevice>
#include <algorithm>
#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace video_engine {

QByteArray WindowedSource::prefix(uint64_t len)
{
    QByteArray out;
    len = std::min(len, size());
    while (uint64_t(out.size()) < len) {
        const uint64_t step = std::min<uint64_t>(len - uint64_t(out.size()), 4096); // the smallest window
        const ByteView w = window(uint64_t(out.size()), step);
        if (w.size < step)
            break;
        out.append(reinterpret_cast<const char*>(w.data), int(step));
    }
    return out;
}

FileWindowSource::FileWindowSource(QIODevice& in, uint64_t size, uint64_t windowBytes)
    : m_in(in), m_size(size), m_windowBytes(std::min<uint64_t>(std::max<uint64_t>(windowBytes, 4096), 1u << 30))
{}

FileWindowSource::~FileWindowSource()
{
    if (m_ahead.valid())
        m_ahead.wait();
}

void FileWindowSource::SetReadAhead(bool on)
{
    m_readAhead = on;
    if (!on && m_ahead.valid())
        m_ahead.wait();
}

void FileWindowSource::StartReadAhead()
{
    const int fd = fileDescriptor();
    if (!m_readAhead || fd < 0 || uint64_t(m_buffer.size()) != m_windowBytes)
        return;
    if (m_ahead.valid())
        m_ahead.get(); // one the walk did not take (it jumped elsewhere): its buffer is needed
    const uint64_t base = m_base + m_windowBytes - m_windowBytes / 16;
    if (base >= m_size)
        return;
    m_next.resize(int(std::min<uint64_t>(m_windowBytes, m_size - base)));
    char* to = m_next.data();
    const uint64_t want = uint64_t(m_next.size());
    m_nextBase = base;
    try {
        m_ahead = std::async(std::launch::async, [fd, to, want, base]() -> qint64 {
            uint64_t done = 0;
            while (done < want) {
                const ssize_t got = ::pread(fd, to + done, size_t(want - done), off_t(base + done));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    return done ? qint64(done) : -1;
                if (got == 0)
                    break;
                done += uint64_t(got);
            }
            return qint64(done);
        });
    } catch (const std::system_error&) {
        m_ahead = std::future<qint64>(); // no thread: read when asked
    }
}

bool FileWindowSource::TakeReadAhead(uint64_t p, uint64_t len)
{
    // (One that cannot hold the bytes is left to end in its thread.)
    if (!m_ahead.valid() || p < m_nextBase || p + len > m_nextBase + uint64_t(m_next.size()))
        return false;
    const qint64 got = m_ahead.get();
    if (got < 0 || p + len > m_nextBase + uint64_t(got))
        return false;
    m_next.resize(int(got));
    m_buffer.swap(m_next);
    m_base = m_nextBase;
    StartReadAhead();
    return true;
}

ByteView FileWindowSource::window(uint64_t p, uint64_t len)
{
    if (p < m_base || p + len > m_base + uint64_t(m_buffer.size())) {
        // (Past the end nothing is read: a walk that looks ahead there
        // would read the last window again at each step.)
        if (p > m_size || len > m_size - p || len > m_windowBytes)
            return ByteView();
        if (TakeReadAhead(p, len))
            return ByteView{reinterpret_cast<const unsigned char*>(m_buffer.constData()) + (p - m_base), len};
        // A sixteenth of the window (what the read leaves room for) lies
        // before p: a walk that looks back a little after it crossed into
        // the new window does not read the window again from there.
        const uint64_t back = std::min<uint64_t>(std::min<uint64_t>(p, m_windowBytes / 16), m_windowBytes - len);
        const uint64_t base = p - back;
        if (!m_in.seek(qint64(base)))
            return ByteView();
        m_buffer.resize(int(std::min<uint64_t>(m_windowBytes, m_size - base)));
        qint64 done = 0;
        while (done < m_buffer.size()) {
            const qint64 got = m_in.read(m_buffer.data() + done, m_buffer.size() - done);
            if (got <= 0)
                break;
            done += got;
        }
        m_buffer.resize(int(done));
        m_base = base;
        if (uint64_t(done) < back + len)
            return ByteView();
        StartReadAhead();
    }
    return ByteView{reinterpret_cast<const unsigned char*>(m_buffer.constData()) + (p - m_base), len};
}

QByteArray FileWindowSource::prefix(uint64_t len)
{
    len = std::min(len, m_size);
    if (m_base == 0 && len <= uint64_t(m_buffer.size()))
        return m_buffer.left(int(len));
    if (len > m_windowBytes || !m_in.seek(0))
        return WindowedSource::prefix(len);
    QByteArray out(int(len), '\0');
    qint64 done = 0;
    while (done < out.size()) {
        const qint64 got = m_in.read(out.data() + done, out.size() - done);
        if (got <= 0)
            break;
        done += got;
    }
    out.resize(int(done));
    return out;
}

int FileWindowSource::fileDescriptor() const
{
    const auto* file = qobject_cast<const QFileDevice*>(&m_in);
    return file ? file->handle() : -1;
}

uint64_t CopyFileBytes(int in, uint64_t from, uint64_t to, int out, const std::atomic<bool>* stop, int64_t outAt)
{
    loff_t at = loff_t(from);
    loff_t put = loff_t(outAt);
    // Pieces of 32 MiB: a stop is seen within one of them.
    while (uint64_t(at) < to && !(stop && stop->load())) {
        const ssize_t n = ::copy_file_range(in, &at, out, outAt >= 0 ? &put : nullptr,
                                            size_t(std::min<uint64_t>(to - uint64_t(at), 32u << 20)), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
    }
    return uint64_t(at) - from;
}

} // namespace video_engine
