#include "recovery/fs/ntfs/NtfsScanRestore.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstring>

namespace ntfs {

namespace {

QByteArray Text(const char* p, size_t max)
{
    size_t n = 0;
    while (n < max && p[n])
        ++n;
    return QByteArray(p, int(n));
}

} // namespace

int RestoreScanInfo(uint8_t* header, size_t len, const RestoreEnvironment& env, RestoredNtfsScan* restored)
{
    if (!header || len < sizeof(NtfsScanHeader) || !restored)
        return 0;
    NtfsScanHeader h;
    std::memcpy(&h, header, sizeof h);
    RestoredNtfsScan r;
    r.driveNumber = h.driveNumber;
    r.recordsPerSector = h.recordsPerSector;
    r.sectorFactor = platform::LoadLE32(h.sectorFactor);
    r.fatSectorsPerCluster = h.fatSectorsPerCluster;
    r.mftStart = platform::LoadLE64(h.mftStart);
    r.mftMirrStart = platform::LoadLE64(h.mftMirrStart);
    r.runCount = platform::LoadLE32(h.runCount);
    r.runTableBytes = platform::LoadLE32(h.runTableBytes);
    r.firstLocatedRecord = platform::LoadLE32(h.firstLocatedRecord);
    r.sectorsPerCluster = platform::LoadLE16(h.sectorsPerCluster);
    r.sourceIsFile = h.sourceIsFile;
    r.volumeStart = platform::LoadLE64(h.volumeStart);
    r.lastSector = platform::LoadLE64(h.lastSector);
    r.sectorCount = platform::LoadLE64(h.sectorCount);
    size_t chars = 0;
    while (chars < 255 && h.imagePath[chars])
        ++chars;
    r.imagePath = QString::fromUtf16(h.imagePath, int(chars));
    gApp.nFoundEntries.store(0);
    gApp.nFoundFolders.store(0);
    gApp.nFoundFiles.store(0);
    gApp.nFoundBytes.store(0);
    *restored = r;

    auto exists = [&](const QString& path) { return !path.isEmpty() && env.fileExists && env.fileExists(path); };
    auto missing = [&](const QString& hint) {
        if (env.notifyMissing)
            env.notifyMissing(hint);
        return 0;
    };
    if (h.sourceKind == 5)
        return 1;
    if (h.sourceKind >= 6 && h.sourceKind <= 10)
        return exists(r.imagePath) ? 1 : missing(r.imagePath);
    if (h.virtualDiskType >= 1 && h.virtualDiskType <= 4)
        return exists(env.virtualDiskPath) ? 1 : missing(env.virtualDiskPath);
    if (h.noCheck)
        return 1;

    const QByteArray model = Text(h.diskModel, sizeof h.diskModel);
    const QByteArray serial = Text(h.diskSerial, sizeof h.diskSerial);
    const QByteArray extra = Text(h.diskExtra, sizeof h.diskExtra);
    const uint32_t sizeValue = platform::LoadLE32(h.diskSize);
    const std::vector<PresentDisk> disks = env.listDisks ? env.listDisks() : std::vector<PresentDisk>{};
    for (const PresentDisk& d : disks) {
        bool match = false;
        if (d.kind == 0)
            match = d.hasIdentity && d.model == model && d.serial == serial && d.extra == extra && d.sizeValue == sizeValue;
        else if (d.kind == 4)
            match = d.sectorCount == sizeValue && (!d.hasIdentity || (d.model == model && d.serial == serial));
        else if (d.kind == 5)
            match = d.sectorCount == sizeValue;
        if (!match)
            continue;
        if ((d.kind == 0 || d.kind == 4) && d.sectorBytes >= 512)
            restored->sectorFactor = d.sectorBytes / 512;
        header[offsetof(NtfsScanHeader, driveNumber)] = d.driveNumber;
        restored->driveNumber = d.driveNumber;
        return 1;
    }
    QString hint = QString::fromLatin1(model);
    hint += model.isEmpty() ? QStringLiteral("(") : QStringLiteral(" (");
    hint += serial.isEmpty() ? QCoreApplication::translate("NTFileSys", "Untitled Disk") : QString::fromLatin1(serial);
    hint += QLatin1Char(')');
    return missing(hint);
}

} // namespace ntfs
