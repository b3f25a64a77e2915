/*
 * Keeps one process-wide handler in an atomic, so threads may set and fetch it concurrently; it is
 * null until set.
 */
#include "recovery/fs/fat/NtfsRemainsHook.h"

#include <atomic>
#include <cstring>

namespace fatfs {

namespace {
std::atomic<PfnFileNtfsRemains> g_handler{ nullptr };
}

void SetNtfsRemainsHandler(PfnFileNtfsRemains handler) { g_handler.store(handler); }
PfnFileNtfsRemains NtfsRemainsHandler() { return g_handler.load(); }

bool IsNtfsRecordStart(const uint8_t* data, size_t len)
{
    // The length test must precede the reads of the first five bytes.
    return data && len >= 1024 && std::memcmp(data, "FILE", 4) == 0 && (data[4] == '*' || data[4] == '0');
}

} // namespace fatfs
