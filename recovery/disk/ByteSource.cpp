#include "recovery/disk/ByteSource.h"

#include "platform/BlockIo.h"

#include <algorithm>
#include <cstring>

bool ByteSource::ReadExact(uint64_t offset, void* buffer, size_t len)
{
    if (len == 0)
        return true;
    if (!buffer)
        return false;
    if (ReadZeroFilled(offset, buffer, len) == len)
        return true;
    std::memset(buffer, 0, len);
    return false;
}

size_t ByteSource::ReadZeroFilled(uint64_t offset, void* buffer, size_t len)
{
    if (!buffer || len == 0)
        return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    // A container may return less than asked inside its content (one block
    // at a time); go on until the end, an error or no progress.
    while (done < len) {
        if (offset > UINT64_MAX - done)
            break;
        const int64_t got = ReadAt(offset + done, out + done, len - done);
        if (got <= 0 || uint64_t(got) > len - done)
            break;
        done += size_t(got);
    }
    if (done < len)
        std::memset(out + done, 0, len - done);
    return done;
}

MemoryByteSource::MemoryByteSource(std::vector<uint8_t> bytes, QString name)
    : m_bytes(std::move(bytes)), m_name(std::move(name))
{
}

MemoryByteSource::MemoryByteSource(const uint8_t* data, size_t size, QString name)
    : m_bytes(data, data + (data ? size : 0)), m_name(std::move(name))
{
}

MemoryByteSource::MemoryByteSource(const QByteArray& bytes, QString name)
    : m_bytes(reinterpret_cast<const uint8_t*>(bytes.constData()),
              reinterpret_cast<const uint8_t*>(bytes.constData()) + bytes.size()),
      m_name(std::move(name))
{
}

int64_t MemoryByteSource::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (!buffer && len)
        return -1;
    if (offset >= m_bytes.size())
        return 0;
    const size_t n = size_t(std::min<uint64_t>(len, m_bytes.size() - offset));
    std::memcpy(buffer, m_bytes.data() + offset, n);
    return int64_t(n);
}

ByteWindow::ByteWindow(std::shared_ptr<ByteSource> source, uint64_t start, uint64_t length)
    : m_source(std::move(source)), m_start(start), m_length(length)
{
    const uint64_t whole = m_source ? m_source->Size() : 0;
    const uint64_t avail = start < whole ? whole - start : 0;
    // A window that claims more than its source holds keeps its claimed
    // length: the missing end fails when read, as a damaged disk would.
    if (m_length == 0)
        m_length = avail;
}

int64_t ByteWindow::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (!m_source || (!buffer && len))
        return -1;
    if (offset >= m_length)
        return 0;
    len = size_t(std::min<uint64_t>(len, m_length - offset));
    if (m_start > UINT64_MAX - offset)
        return -1;
    return m_source->ReadAt(m_start + offset, buffer, len);
}

QString ByteWindow::Name() const
{
    return m_source ? QStringLiteral("%1 at byte %2").arg(m_source->Name()).arg(m_start) : QString();
}

std::shared_ptr<ByteSource> WindowOf(ByteSource& source, uint64_t start, uint64_t length)
{
    // The window does not own the source: an empty deleter.
    return std::make_shared<ByteWindow>(std::shared_ptr<ByteSource>(&source, [](ByteSource*) {}), start, length);
}

FileByteSource::FileByteSource() : m_file(new platform::ReadOnlyFile) {}
FileByteSource::~FileByteSource() = default;

bool FileByteSource::Open(const QString& path)
{
    m_size = 0;
    if (!m_file->Open(path))
        return false;
    m_size = m_file->Size();
    return true;
}

int64_t FileByteSource::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (!m_file->IsOpen())
        return -1;
    if (offset >= m_size)
        return 0;
    return m_file->ReadAt(offset, buffer, size_t(std::min<uint64_t>(len, m_size - offset)));
}

QString FileByteSource::Name() const { return m_file->Path(); }

QString FileByteSource::ErrorString() const { return m_file->ErrorString(); }

std::unique_ptr<ByteSource> OpenFileByteSource(const QString& path, QString* error)
{
    auto src = std::make_unique<FileByteSource>();
    if (!src->Open(path)) {
        if (error)
            *error = src->ErrorString();
        return nullptr;
    }
    return src;
}
