/*
 * Reads memory figures from the kernel, counts usable processors and resolves the user's folders.
 * The memory path runs from reading the file through a parser that works on plain text to a
 * percentage, and a failure on the way shows as a status whose ok is false. No state is kept, so
 * each call gives current values.
 */
#include "platform/SystemInfo.h"

#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <thread>

#include <sched.h>

namespace platform {

MemoryStatus ParseMemInfo(const QByteArray& text)
{
    MemoryStatus st;
    uint64_t totalKb = 0, availKb = 0, freeKb = 0, buffersKb = 0, cachedKb = 0;
    bool haveTotal = false, haveAvail = false, haveFree = false;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        QByteArray value = line.mid(colon + 1).trimmed();
        const int space = value.indexOf(' ');
        // Cuts off the unit: "16384 kB" becomes "16384". A value that still is no number is
        // skipped as if its line were absent.
        if (space > 0)
            value.truncate(space);
        bool ok = false;
        const qulonglong v = value.toULongLong(&ok);
        if (!ok)
            continue;
        if (key == "MemTotal") { totalKb = v; haveTotal = true; }
        else if (key == "MemAvailable") { availKb = v; haveAvail = true; }
        else if (key == "MemFree") { freeKb = v; haveFree = true; }
        else if (key == "Buffers") buffersKb = v;
        else if (key == "Cached") cachedKb = v;
    }
    // Kernels before 3.14 have no MemAvailable; estimate it from the free
    // memory and the caches the kernel can drop.
    if (!haveAvail && haveFree) {
        availKb = freeKb + buffersKb + cachedKb;
        haveAvail = true;
    }
    // The largest kB count that can be multiplied by 1024 without overflowing 64 bits.
    const uint64_t kMaxKb = UINT64_MAX / 1024;
    if (!haveTotal || !haveAvail || totalKb == 0 || totalKb > kMaxKb)
        return st;
    // The estimate can exceed the total; without this limit the unsigned subtraction below would
    // wrap around.
    if (availKb > totalKb)
        availKb = totalKb;
    st.ok = true;
    st.totalBytes = totalKb * 1024;
    st.availableBytes = availKb * 1024;
    // Rounded down: 8000 kB total with 2500 kB available gives 100 * 5500 / 8000 = 68. The total
    // is known to be nonzero here.
    st.loadPercent = uint32_t((100 * (totalKb - availKb)) / totalKb);
    return st;
}

MemoryStatus QueryMemoryStatus()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return MemoryStatus();
    // Files in /proc report a size of 0, so the read is bounded by a fixed 64 KiB and not by the
    // file's size.
    return ParseMemInfo(f.read(1 << 16));
}

uint32_t MemoryLoadPercent()
{
    const MemoryStatus st = QueryMemoryStatus();
    // A caller cannot tell an unknown load from an idle machine here; QueryMemoryStatus() keeps
    // the two apart through ok.
    return st.ok ? st.loadPercent : 0;
}

QString SpecialFolderPath(SpecialFolder folder)
{
    QStandardPaths::StandardLocation loc = QStandardPaths::HomeLocation;
    switch (folder) {
    case SpecialFolder::Desktop: loc = QStandardPaths::DesktopLocation; break;
    case SpecialFolder::Documents: loc = QStandardPaths::DocumentsLocation; break;
    case SpecialFolder::Pictures: loc = QStandardPaths::PicturesLocation; break;
    case SpecialFolder::Music: loc = QStandardPaths::MusicLocation; break;
    case SpecialFolder::Movies: loc = QStandardPaths::MoviesLocation; break;
    case SpecialFolder::Downloads: loc = QStandardPaths::DownloadLocation; break;
    case SpecialFolder::Home: loc = QStandardPaths::HomeLocation; break;
    case SpecialFolder::AppData: loc = QStandardPaths::AppDataLocation; break;
    // Returns directly, since this folder is made by its own code and needs neither the home
    // fallback nor the steps below.
    case SpecialFolder::Temp: return PrivateTempDir();
    }
    QString path = QStandardPaths::writableLocation(loc);
    if (path.isEmpty())
        path = QDir::homePath();
    path = QDir(path).absolutePath();
    if (folder == SpecialFolder::AppData)
        QDir().mkpath(path);
    return path;
}

int UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // The call fails when the kernel's mask does not fit into cpu_set_t. The count used then
    // ignores affinity and may be 0 when unknown, hence the lower bound of 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1, int(std::thread::hardware_concurrency()));
}

} // namespace platform
