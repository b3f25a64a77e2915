#pragma once
// The carving engine reads a FAT or exFAT volume through this: units of 512
// bytes (times the factor) from the volume start; bytes past the volume come
// back as zeros, a read that starts past it fails.
#include "recovery/carving/CarveSectorReader.h"
#include "recovery/fs/fat/FatSource.h"

#include <algorithm>
#include <cstring>

namespace fatfs {

class VolumeCarveReader : public CarveSectorReader {
public:
    VolumeCarveReader(FatSource* source, uint64_t start, uint64_t bytes) : m_source(source), m_start(start), m_bytes(bytes) {}
    bool ReadUnits(uint8_t, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes) override
    {
        const uint64_t offset = unit * 512 * (factor ? factor : 1);
        if (!m_source || offset >= m_bytes)
            return false;
        const uint64_t inside = std::min<uint64_t>(bytes, m_bytes - offset);
        std::memset(buffer, 0, bytes);
        return m_source->ReadAt(m_start + offset, buffer, size_t(inside));
    }
    uint64_t SourceBytes(uint8_t) const override { return m_bytes; }

private:
    FatSource* m_source;
    uint64_t m_start;
    uint64_t m_bytes;
};

} // namespace fatfs
