#include "recovery/fs/shared/NtfsRemainsHook.h"

#include <atomic>
#include <cstring>

namespace {
std::atomic<PfnFileNtfsRemains> g_handler{ nullptr };
std::atomic<PfnReadNtfsRemainsFile> g_reader{ nullptr };
std::atomic<PfnNtfsRemainsDataStart> g_dataStart{ nullptr };
}

void SetNtfsRemainsHandler(PfnFileNtfsRemains handler) { g_handler.store(handler); }
PfnFileNtfsRemains NtfsRemainsHandler() { return g_handler.load(); }
void SetNtfsRemainsReader(PfnReadNtfsRemainsFile reader) { g_reader.store(reader); }
PfnReadNtfsRemainsFile NtfsRemainsReader() { return g_reader.load(); }
void SetNtfsRemainsDataStart(PfnNtfsRemainsDataStart dataStart) { g_dataStart.store(dataStart); }
PfnNtfsRemainsDataStart NtfsRemainsDataStart() { return g_dataStart.load(); }

bool IsNtfsRecordStart(const uint8_t* data, size_t len)
{
    return data && len >= 1024 && std::memcmp(data, "FILE", 4) == 0 && (data[4] == '*' || data[4] == '0');
}
