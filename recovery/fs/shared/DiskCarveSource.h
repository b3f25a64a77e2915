#pragma once
// The carving readers' source in a scan: the disk library's sector reader
// behind the carving object's read interface.
#include "recovery/carving/CarveSectorReader.h"

class DiskCarveSource : public CarveSectorReader {
public:
    // sourceBytes: the size of the scanned source (0 when unknown).
    explicit DiskCarveSource(uint64_t sourceBytes = 0) : m_sourceBytes(sourceBytes) {}
    // Reads through ReadWriteSectors. A window that runs past the end of the
    // source is read unit by unit; the units that cannot be read are zeros,
    // as long as the first one could be read.
    bool ReadUnits(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes) override;
    uint64_t SourceBytes(uint8_t) const override { return m_sourceBytes; }

private:
    uint64_t m_sourceBytes;
};
