#include "recovery/fs/ntfs/NtfsScanRestore.h"

#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/app/GlobalApp.h"

#include <cstddef>
#include <cstring>

namespace ntfs {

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

    SavedScanSource saved;
    saved.sourceKind = h.sourceKind;
    saved.noCheck = h.noCheck;
    saved.virtualDiskType = h.virtualDiskType;
    saved.imagePath = r.imagePath;
    saved.model = SavedText8(h.diskModel, sizeof h.diskModel);
    saved.serial = SavedText8(h.diskSerial, sizeof h.diskSerial);
    saved.extra = SavedText8(h.diskExtra, sizeof h.diskExtra);
    saved.sizeValue = platform::LoadLE32(h.diskSize);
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
    return found.present ? 1 : 0;
}

} // namespace ntfs
