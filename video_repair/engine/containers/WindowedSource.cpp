#include "video_repair/engine/containers/WindowedSource.h"

#include <QFileDevice>
#include <algorithm>
#include <cerrno>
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

ByteView FileWindowSource::window(uint64_t p, uint64_t len)
{
    if (p < m_base || p + len > m_base + uint64_t(m_buffer.size())) {
        // (Past the end nothing is read: a walk that looks ahead there
        // would read the last window again at each step.)
        if (p > m_size || len > m_size - p || len > m_windowBytes)
            return ByteView();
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
    }
    return ByteView{reinterpret_cast<const unsigned char*>(m_buffer.constData()) + (p - m_base), len};
}

int FileWindowSource::fileDescriptor() const
{
    const auto* file = qobject_cast<const QFileDevice*>(&m_in);
    return file ? file->handle() : -1;
}

uint64_t CopyFileBytes(int in, uint64_t from, uint64_t to, int out, const std::atomic<bool>* stop)
{
    loff_t at = loff_t(from);
    while (uint64_t(at) < to && !(stop && stop->load())) {
        const ssize_t n =
            ::copy_file_range(in, &at, out, nullptr, size_t(std::min<uint64_t>(to - uint64_t(at), 64u << 20)), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
    }
    return uint64_t(at) - from;
}

} // namespace video_engine
