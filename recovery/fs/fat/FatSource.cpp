/*
 * Implements positioned reads over a file and over a memory buffer under the same rules: a
 * zero-length read succeeds without touching source or buffer, even with no file open.
 */
#include "recovery/fs/fat/FatSource.h"

#include "platform/BlockIo.h"

#include <cstring>

namespace fatfs {

FileFatSource::FileFatSource() : m_file(new platform::ReadOnlyFile) {}
// Defined here because unique_ptr needs the complete ReadOnlyFile type to delete it.
FileFatSource::~FileFatSource() = default;

bool FileFatSource::Open(const QString& path) { return m_file->Open(path); }

bool FileFatSource::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (len == 0)
        return true;
    if (m_file->IsOpen() && m_file->ReadExactAt(offset, buffer, len))
        return true;
    std::memset(buffer, 0, len);
    return false;
}

uint64_t FileFatSource::Size() const { return m_file->IsOpen() ? m_file->Size() : 0; }

QString FileFatSource::ErrorString() const { return m_file->ErrorString(); }

bool MemoryFatSource::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (len == 0)
        return true;
    // Comparing len with the bytes left avoids a wrapping offset + len: of 100 bytes, offset 96
    // with len 8 fails as 8 > 4.
    if (offset <= m_bytes.size() && len <= m_bytes.size() - offset) {
        std::memcpy(buffer, m_bytes.data() + offset, len);
        return true;
    }
    std::memset(buffer, 0, len);
    return false;
}

} // namespace fatfs
