#pragma once
// The carving engine reads a FAT or exFAT volume through this: units of 512
// bytes (times the factor) from the volume start; bytes past the volume come
// back as zeros, a read that starts past it fails.
#include "recovery/carving/CarveSectorReader.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/fs/fat/FatSource.h"
#include "recovery/fs/shared/SignatureDispatch.h"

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

// The carving engine set up over one volume read in 512-byte units: the
// reader, the raw-file object the size finders read through, and the
// signature carver of the reader kind (movie pieces recorded on removable
// sources).
struct VolumeCarving {
    VolumeCarving(FatSource* source, uint64_t start, uint64_t bytes, CarvingReader kind, bool removable)
        : reader(source, start, bytes), carver(kind)
    {
        rawFs.SetSectorGeometry(1);
        rawFs.SetSectorReader(&reader);
        carver.pRawFileSys = &rawFs;
        carver.dwSectorFactor = 1;
        carver.qwVolumeSectors = bytes / 512;
        carver.bSourceIsFile = 1;
        carver.bRemovableSource = removable ? 1 : 0;
    }
    VolumeCarving(const VolumeCarving&) = delete;
    VolumeCarving& operator=(const VolumeCarving&) = delete;
    VolumeCarveReader reader;
    RawFileSys rawFs;
    SignatureCarver carver;
};

} // namespace fatfs
