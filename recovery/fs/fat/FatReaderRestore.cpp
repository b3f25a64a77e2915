// The FAT and exFAT readers taking back a saved scan: the header record
// read and checked (FatScanRestore.h), the source looked for again, and the
// reader set up on it as a fresh scan would leave it.
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/fat/FatScanRestore.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace {

void ClearFoundCounters()
{
    gApp.nFoundEntries.store(0);
    gApp.nFoundFolders.store(0);
    gApp.nFoundFiles.store(0);
    gApp.nFoundBytes.store(0);
}

// The source a restored scan reads again, opened as the drive list opens
// it (through its container), whole: the saved volume start is on it.
std::unique_ptr<ByteSource> RestoredSource(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    DriveSourceWindow whole;
    whole.imagePath = path;
    return OpenDriveByteSource(whole);
}

} // namespace

using namespace fatfs;
using savedscan::RestoreFailure;
using savedscan::RestoreInput;
using savedscan::RestoreResult;

RestoreResult CDosPartition::RestoreScanInfo(uint8_t* header, size_t len, const RestoreInput& in)
{
    const ScanSourceEnvironment& env = in.env;
    RestoredFatScan saved;
    if (!ReadFatScanHeader(header, len, &saved))
        return RestoreResult::Failure(RestoreFailure::Refused, tr("The scan information is incomplete."));
    FatGeometry geo;
    bool hasGeometry = false;
    QString why;
    if (!FatGeometryFromSaved(saved, &geo, &hasGeometry, &why))
        return RestoreResult::Failure(RestoreFailure::Refused, why);

    // A loaded scan replaces whatever this object held.
    ClearScanData();
    InitMembers();
    m_source = nullptr;
    m_ownedSource.reset();
    m_drive = FatDriveSetup();
    m_volumeStart = 0;
    m_volumeBytes = 0;
    ClearFoundCounters();

    ScanSourceRules rules;
    rules.noCheckFirst = true;
    rules.matchOtherDisksByCount = false;
    rules.trContext = "CDosPartition";
    const ScanSourceLookup found = LookForScanSource(saved.source, env, rules);
    if (found.diskMatched) {
        // The disk may be connected under another number now, and its
        // sector size is what it reports now.
        header[offsetof(FatScanHeader, driveNumber)] = found.disk.driveNumber;
        saved.driveNumber = found.disk.driveNumber;
        const uint32_t unit = found.disk.sectorBytes / 512;
        if (unit != (saved.unit == 0 ? 1 : saved.unit)) {
            saved.unit = unit;
            if (!FatGeometryFromSaved(saved, &geo, &hasGeometry, &why))
                return RestoreResult::Failure(RestoreFailure::Refused, why);
        }
    }
    m_restored = saved;
    const uint32_t unit = saved.unit == 0 ? 1 : saved.unit;
    m_drive.unit = unit;
    m_drive.kind = saved.source.sourceKind;
    // A removable disk found again is still a camera card for the movie
    // readers; disks and disk images are of the disk family.
    const DriveNodeKind kind = static_cast<DriveNodeKind>(saved.source.sourceKind);
    m_drive.removableSource = kind == DriveNodeKind::RemovableDisk
        || (found.diskMatched && static_cast<DriveNodeKind>(found.disk.kind) == DriveNodeKind::RemovableDisk);
    if (IsWholeDiskSource(saved.source.sourceKind))
        m_drive.sourceFamily = 2;
    // The cluster size of NTFS remains was saved in sectors.
    m_ntfsClusterBytes = uint32_t(saved.ntfsClusterSize) * unit * 512;
    if (hasGeometry) {
        m_geo = geo;
        nNextOwnId = 2;
    } else {
        m_geo.bytesPerSector = unit * 512;
    }
    nFatCopyInUse = hasGeometry ? saved.fatCopyInUse : 2;
    if (!found.present)
        return RestoreResult::Failure(RestoreFailure::Missing, found.hint);

    // Reads of the preview, saving and hashing go to the source again.
    m_drive.path = RestoredSourcePath(saved.source, found, saved.driveNumber, env);
    std::unique_ptr<ByteSource> source = RestoredSource(m_drive.path);
    if (source) {
        m_ownedSource = std::move(source);
        const uint64_t bps = uint64_t(unit) * 512;
        m_drive.volumeStart = saved.volumeStart * bps;
        const FatDriveSetup keep = m_drive;
        if (InitScanSource(m_ownedSource.get(), saved.volumeStart * bps, saved.sectorCount * bps)) {
            m_drive = keep;
            std::vector<uint8_t> fat;
            if (nFatCopyInUse < 2 && ReadFatCopy(nFatCopyInUse, fat) && FatHasMediaSignature(fat.data(), fat.size()))
                pFatTable.swap(fat);
            else
                nFatCopyInUse = 2;
            BuildUsedClusterMap();
        } else {
            m_drive = keep;
            m_source = nullptr;
        }
    }
    return savedscan::RestoredSource{m_drive.path, nullptr};
}

RestoreResult CexFAT::RestoreScanInfo(uint8_t* header, size_t len, const RestoreInput& in)
{
    const ScanSourceEnvironment& env = in.env;
    RestoredExFatScan saved;
    if (!ReadExFatScanHeader(header, len, &saved))
        return RestoreResult::Failure(RestoreFailure::Refused, tr("The scan information is incomplete."));
    ExFatGeometry geo;
    QString why;
    if (!ExFatGeometryFromSaved(saved, &geo, &why))
        return RestoreResult::Failure(RestoreFailure::Refused, why);

    ClearScanData();
    InitMembers();
    m_source = nullptr;
    m_ownedSource.reset();
    m_drive = FatDriveSetup();
    m_volumeStart = 0;
    m_volumeBytes = 0;
    ClearFoundCounters();
    nNextOwnId = 5;

    ScanSourceRules rules;
    rules.skipDisksWithoutIdentity = true;
    rules.trContext = "CexFAT";
    const ScanSourceLookup found = LookForScanSource(saved.source, env, rules);
    if (found.diskMatched) {
        header[offsetof(ExFatScanHeader, driveNumber)] = found.disk.driveNumber;
        saved.driveNumber = found.disk.driveNumber;
        const uint32_t factor = found.disk.sectorBytes / 512;
        if (factor != (saved.sectorFactor == 0 ? 1 : saved.sectorFactor)) {
            saved.sectorFactor = factor;
            if (!ExFatGeometryFromSaved(saved, &geo, &why))
                return RestoreResult::Failure(RestoreFailure::Refused, why);
        }
    }
    m_restored = saved;
    m_geo = geo;
    m_geometryValid = true;
    nFatCopyInUse = saved.fatCopyInUse;
    m_drive.unit = geo.bytesPerSector / 512;
    m_drive.kind = saved.source.sourceKind;
    // As for the FAT reader: a removable disk found again is still a camera
    // card, disks and disk images are of the disk family, and files of NTFS
    // remains are read with the cluster size saved in sectors.
    const DriveNodeKind kind = static_cast<DriveNodeKind>(saved.source.sourceKind);
    m_drive.removableSource = kind == DriveNodeKind::RemovableDisk
        || (found.diskMatched && static_cast<DriveNodeKind>(found.disk.kind) == DriveNodeKind::RemovableDisk);
    if (IsWholeDiskSource(saved.source.sourceKind))
        m_drive.sourceFamily = 2;
    m_ntfsClusterBytes = uint32_t(saved.ntfsClusterSectors) * (geo.bytesPerSector / 512) * 512;
    if (!found.present)
        return RestoreResult::Failure(RestoreFailure::Missing, found.hint);

    m_drive.path = RestoredSourcePath(saved.source, found, saved.driveNumber, env);
    std::unique_ptr<ByteSource> source = RestoredSource(m_drive.path);
    if (source) {
        m_ownedSource = std::move(source);
        const uint64_t bps = geo.bytesPerSector;
        m_drive.volumeStart = saved.volumeStart * bps;
        const FatDriveSetup keep = m_drive;
        const bool placed = InitScanSource(m_ownedSource.get(), saved.volumeStart * bps, saved.sectorCount * bps);
        m_drive = keep;
        if (placed) {
            if (saved.fatCopyInUse < 2)
                LoadFat(); // without the media signature files are read as contiguous runs
            else
                nFatCopyInUse = 2;
        } else {
            m_source = nullptr;
        }
    }
    return savedscan::RestoredSource{m_drive.path, nullptr};
}
