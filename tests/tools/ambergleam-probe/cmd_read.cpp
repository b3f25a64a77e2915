// ambergleam-probe read SOURCE START COUNT: writes COUNT sectors from START
// (sectors of the source's sector size) of a device or an image file to
// standard output, read through the sector reader (the next chunk is read
// while one is written, as the imaging thread copies).
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "platform/BlockIo.h"
#include "platform/DeviceRegistry.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/imaging/ChunkReadAhead.h"

#include <QFileInfo>
#include <cstdio>
#include <memory>

namespace {

int RunRead(const QStringList& args)
{
    if (args.size() != 3) {
        ProbeErr(QStringLiteral("usage: read SOURCE START COUNT"));
        return 2;
    }
    bool okStart = false, okCount = false;
    const qulonglong start = args[1].toULongLong(&okStart);
    const qulonglong count = args[2].toULongLong(&okCount);
    if (!okStart || !okCount) {
        ProbeErr(QStringLiteral("read: START and COUNT must be numbers"));
        return 2;
    }
    auto& registry = platform::DeviceRegistry::Instance();
    int disk = -1;
    QString path;
    platform::SplitImageEntry(args[0], &path, nullptr);
    // A source that cannot be opened is told as such, with the reason.
    {
        platform::ReadOnlyFile file;
        if (!file.Open(path)) {
            ProbeErr(QStringLiteral("read: %1").arg(file.ErrorString()));
            return 1;
        }
    }
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!registry.HasImageMapping()) {
        for (const platform::BlockDevice& d : registry.Disks())
            if (!d.isImageFile && (d.devicePath == path || d.devicePath == canonical)) disk = d.diskNumber;
    }
    if (disk < 0) {
        registry.MapImageFiles({args[0]});
        registry.Refresh();
        disk = 0;
    }
    ResetSectorReaderCache();
    platform::BlockDevice dev;
    if (!registry.Disk(disk, &dev)) {
        ProbeErr(QStringLiteral("read: cannot open %1").arg(args[0]));
        return 1;
    }
    const uint32_t sectorSize = dev.logicalSectorSize >= 512 ? dev.logicalSectorSize : 512;
    const uint32_t unit = sectorSize / 512;
    const uint64_t perChunk = std::max<uint64_t>(1, (1u << 20) / sectorSize);
    const uint32_t chunkBytes = uint32_t(perChunk * sectorSize);
    std::unique_ptr<uint8_t[]> buf(new uint8_t[chunkBytes]);
    ChunkReadAhead ahead(
        [unit, disk](uint64_t at, uint8_t* into, uint32_t bytes) {
            return ReadWriteSectors(unit, uint8_t(128 + disk), int64_t(at), into, bytes, nullptr, 0) != 0;
        },
        chunkBytes);
    // Each chunk goes out in one write, not through the stream's buffer.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    for (uint64_t done = 0; done < count;) {
        const uint64_t n = std::min<uint64_t>(perChunk, count - done);
        const bool ok = ahead.Take(start + done, uint32_t(n * sectorSize), &buf);
        if (ok && done + n < count)
            ahead.Ask(start + done + n, uint32_t(std::min<uint64_t>(perChunk, count - done - n) * sectorSize));
        if (!ok) {
            ProbeErr(QStringLiteral("read: sectors %1 to %2 could not be read")
                         .arg(start + done)
                         .arg(start + done + n - 1));
            return 1;
        }
        if (std::fwrite(buf.get(), 1, size_t(n) * sectorSize, stdout) != size_t(n) * sectorSize) return 1;
        done += n;
    }
    return 0;
}

} // namespace

const ProbeCommand kProbeRead{"read", "SOURCE START COUNT", &RunRead};
