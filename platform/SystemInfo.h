#pragma once
// Memory load, the processors the process may use and the user's special
// folders.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

struct MemoryStatus {
    bool ok = false;
    uint64_t totalBytes = 0;
    uint64_t availableBytes = 0;
    uint32_t loadPercent = 0; // 100 * (total - available) / total
};
MemoryStatus QueryMemoryStatus();   // /proc/meminfo
// Parses /proc/meminfo text (values in kB). Without MemAvailable (old
// kernels) the available memory is MemFree + Buffers + Cached.
MemoryStatus ParseMemInfo(const QByteArray& text);
uint32_t MemoryLoadPercent();        // 0 when unknown

// Processors the process may run on (its affinity mask), at least 1.
int UsableProcessors();

enum class SpecialFolder { Desktop, Documents, Pictures, Music, Movies, Downloads, Home, AppData, Temp };
QString SpecialFolderPath(SpecialFolder folder); // absolute; created for AppData

} // namespace platform
