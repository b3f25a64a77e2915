#include "recovery/carving/CarveSectorReader.h"

#include "platform/BlockIo.h"

#include <cstring>

namespace {
bool UnitRange(uint32_t factor, uint64_t unit, uint64_t* offset)
{
    const uint64_t unitBytes = uint64_t(factor ? factor : 1) * 512u;
    if (unit > UINT64_MAX / unitBytes)
        return false;
    *offset = unit * unitBytes;
    return true;
}
} // namespace

bool MemoryCarveSource::ReadUnits(uint8_t, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes)
{
    uint64_t offset = 0;
    if (!buffer || !UnitRange(factor, unit, &offset) || offset >= uint64_t(m_data.size()))
        return false;
    ++nReads;
    const uint64_t avail = uint64_t(m_data.size()) - offset;
    const uint64_t take = avail < bytes ? avail : bytes;
    std::memcpy(buffer, m_data.constData() + offset, size_t(take));
    if (take < bytes)
        std::memset(static_cast<uint8_t*>(buffer) + take, 0, size_t(bytes - take));
    return true;
}

FileCarveSource::FileCarveSource(const QString& path)
{
    if (platform::OpenSourceFile(m_file, path, &m_error))
        m_size = uint64_t(m_file.size());
}

bool FileCarveSource::ReadUnits(uint8_t, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes)
{
    uint64_t offset = 0;
    if (!buffer || !m_file.isOpen() || !UnitRange(factor, unit, &offset) || offset >= m_size)
        return false;
    if (!m_file.seek(qint64(offset)))
        return false;
    auto* out = static_cast<char*>(buffer);
    uint64_t done = 0;
    while (done < bytes) {
        const qint64 got = m_file.read(out + done, qint64(bytes - done));
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += uint64_t(got);
    }
    if (done == 0)
        return false;
    if (done < bytes)
        std::memset(out + done, 0, size_t(bytes - done));
    return true;
}
