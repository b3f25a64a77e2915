#pragma once
// How the size finders read their source: whole units (512 bytes times the
// sector-size factor) by unit number, for a drive number. The carving does
// not depend on the disk layer: a byte source stands behind this interface
// through the one adapter in recovery/fs/shared/ByteSourceCarveReader.h.
#include <cstdint>

class CarveSectorReader {
public:
    virtual ~CarveSectorReader() = default;
    // Reads `bytes` bytes starting at unit `unit` (unit size factor x 512).
    // A read that starts inside the source succeeds; bytes past the source's
    // end come back as zeros, so a file in the last sectors can still be
    // measured. A read that starts at or past the end fails.
    virtual bool ReadUnits(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer,
                           uint32_t bytes) = 0;
    // Source length in bytes (0 when unknown).
    virtual uint64_t SourceBytes(uint8_t drive) const = 0;
};
