#include "recovery/disk/AssembledSources.h"

#include <map>
#include <mutex>

namespace {
std::mutex g_mutex;
uint32_t g_nextId = 1;
uint32_t g_raidDiskId = 0;
std::map<uint32_t, std::shared_ptr<ByteSource>>& Sources()
{
    static std::map<uint32_t, std::shared_ptr<ByteSource>> sources;
    return sources;
}
} // namespace

uint32_t RegisterAssembledSource(std::shared_ptr<ByteSource> source)
{
    if (!source) return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_nextId == 0) g_nextId = 1;
    const uint32_t id = g_nextId++;
    Sources()[id] = std::move(source);
    return id;
}

std::shared_ptr<ByteSource> AssembledSource(uint32_t id, QString* error)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Sources().find(id);
    if (it == Sources().end()) {
        if (error) *error = QStringLiteral("the multi-disk set is no longer assembled; reload the drive list");
        return nullptr;
    }
    return it->second;
}

void ClearAssembledSources()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Sources().clear();
    g_raidDiskId = 0;
}

void SetRaidDiskSourceId(uint32_t id)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_raidDiskId = id;
}

uint32_t RaidDiskSourceId()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_raidDiskId;
}
