/*
 * Turns a read by unit number into a bounded byte read and zero-fills what lies past the source's
 * end.
 */
#include "recovery/fs/shared/ByteSourceCarveReader.h"

#include <algorithm>
#include <cstring>

// m_source can be taken from m_owned because m_owned is declared first and so is initialised
// first.
ByteSourceCarveReader::ByteSourceCarveReader(const QByteArray& bytes)
    : m_owned(std::make_shared<MemoryByteSource>(bytes)), m_source(m_owned.get())
{
}

bool ByteSourceCarveReader::ReadUnits(uint8_t, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes)
{
    if (!buffer || !m_source)
        return false;
    const uint64_t unitBytes = uint64_t(factor ? factor : 1) * 512u;
    // Keeps the product below from wrapping to a small offset that lies inside the source.
    if (unit > UINT64_MAX / unitBytes)
        return false;
    const uint64_t offset = unit * unitBytes;
    const uint64_t size = m_source->Size();
    if (offset >= size)
        return false;
    const size_t inside = size_t(std::min<uint64_t>(bytes, size - offset));
    if (inside < bytes)
        std::memset(static_cast<uint8_t*>(buffer) + inside, 0, bytes - inside);
    if (m_source->ReadExact(offset, buffer, inside))
        return true;
    std::memset(buffer, 0, bytes);
    return false;
}
