#include "recovery/fs/shared/DiskCarveSource.h"

#include "recovery/disk/SectorReader.h"

#include <cstring>

bool DiskCarveSource::ReadUnits(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes)
{
    if (!buffer || bytes == 0 || unit > uint64_t(INT64_MAX))
        return false;
    const uint32_t f = factor ? factor : 1;
    if (ReadWriteSectors(f, drive, int64_t(unit), buffer, bytes, nullptr, 0))
        return true;
    const uint32_t U = 512u * f;
    if (bytes <= U)
        return false;
    auto* out = static_cast<uint8_t*>(buffer);
    std::memset(out, 0, bytes);
    for (uint32_t done = 0; done < bytes; done += U) {
        const uint32_t n = bytes - done < U ? bytes - done : U;
        if (!ReadWriteSectors(f, drive, int64_t(unit + done / U), out + done, n, nullptr, 0)) {
            if (done == 0)
                return false;
            std::memset(out + done, 0, bytes - done);
            break;
        }
    }
    return true;
}
