#include "recovery/fs/ntfs/NtfsScanRestore.h"

#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/app/GlobalApp.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstring>

namespace ntfs {

savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const RestoreEnvironment& env,
                                         RestoredNtfsScan* restored)
{
    using savedscan::RestoreFailure;
    using savedscan::RestoreResult;
    if (!header || len < sizeof(NtfsScanHeader) || !restored)
        return RestoreResult::Failure(RestoreFailure::Refused,
                                      QCoreApplication::translate("NTFileSys", "The scan information is incomplete."));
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
    r.sourceIsFile = h.common.sourceIsFile;
    r.volumeStart = platform::LoadLE64(h.common.volumeStart);
    r.lastSector = platform::LoadLE64(h.common.lastSector);
    r.sectorCount = platform::LoadLE64(h.common.sectorCount);
    char16_t path[255];
    size_t chars = 0;
    while (chars < 255 && (path[chars] = char16_t(platform::LoadLE16(h.common.sourcePath + 2 * chars))) != 0)
        ++chars;
    r.imagePath = QString::fromUtf16(path, int(chars));
    gApp.nFoundEntries.store(0);
    gApp.nFoundFolders.store(0);
    gApp.nFoundFiles.store(0);
    gApp.nFoundBytes.store(0);
    *restored = r;

    SavedScanSource saved = savedscan::SavedSourceOf(h.common);
    saved.imagePath = r.imagePath;
    ScanSourceRules rules;
    rules.trContext = "NTFileSys";
    const ScanSourceLookup found = LookForScanSource(saved, env, rules);
    if (found.diskMatched) {
        const PresentDisk& d = found.disk;
        if (IsPhysicalDiskKind(static_cast<DriveNodeKind>(d.kind)) && d.sectorBytes >= 512)
            restored->sectorFactor = d.sectorBytes / 512;
        header[offsetof(NtfsScanHeader, driveNumber)] = d.driveNumber;
        restored->driveNumber = d.driveNumber;
    }
    if (!found.present)
        return RestoreResult::Failure(RestoreFailure::Missing, found.hint);
    return savedscan::RestoredSource();
}

} // namespace ntfs
