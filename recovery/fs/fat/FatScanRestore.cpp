#include "recovery/fs/fat/FatScanRestore.h"

#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/disk/DriveByteSource.h"

#include <QCoreApplication>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace fatfs {

namespace {

// Volumes beyond 2^48 sectors do not exist; the bound keeps every byte
// offset computed from saved values inside 64 bits.
constexpr uint64_t kMaxSavedSectors = 1ull << 48;

bool FatScanRestoreIsPowerOfTwo(uint64_t v) { return v != 0 && (v & (v - 1)) == 0; }

bool Refuse(QString* why, const char* text)
{
    if (why)
        *why = QCoreApplication::translate("FatScanRestore", text);
    return false;
}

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

bool ReadFatScanHeader(const uint8_t* header, size_t len, RestoredFatScan* out)
{
    if (!header || !out || len < sizeof(FatScanHeader))
        return false;
    FatScanHeader h;
    std::memcpy(&h, header, sizeof h);
    RestoredFatScan r;
    r.driveNumber = h.driveNumber;
    r.fatSectors = LoadLE32(h.fatSectors);
    r.rootCluster = LoadLE32(h.rootCluster);
    r.usedClusterMapSize = LoadLE32(h.usedClusterMapSize);
    r.unit = LoadLE32(h.unit);
    r.sectorsPerCluster = h.sectorsPerCluster;
    r.fatType = h.fatType;
    r.fatCopyInUse = h.fatCopyInUse;
    r.reservedSectors = LoadLE32(h.reservedSectors);
    r.rootDirSectors = LoadLE32(h.rootDirSectors);
    r.ntfsClusterSize = LoadLE16(h.ntfsClusterSize);
    r.sourceIsFile = h.common.sourceIsFile;
    r.volumeStart = LoadLE64(h.common.volumeStart);
    r.lastSector = LoadLE64(h.common.lastSector);
    r.sectorCount = LoadLE64(h.common.sectorCount);
    r.source = savedscan::SavedSourceOf(h.common);
    r.sourcePath = r.source.imagePath;
    *out = r;
    return true;
}

bool ReadExFatScanHeader(const uint8_t* header, size_t len, RestoredExFatScan* out)
{
    if (!header || !out || len < sizeof(ExFatScanHeader))
        return false;
    ExFatScanHeader h;
    std::memcpy(&h, header, sizeof h);
    RestoredExFatScan r;
    r.driveNumber = h.driveNumber;
    r.fatLength = LoadLE32(h.fatLength);
    r.rootCluster = LoadLE32(h.rootCluster);
    r.savedValue = LoadLE32(h.savedValue);
    r.heapOffset = LoadLE32(h.heapOffset);
    r.sectorFactor = LoadLE32(h.sectorFactor);
    r.fatRemainsSpc = h.fatRemainsSpc;
    r.fsSubCode = h.fsSubCode;
    r.fatCopyInUse = h.fatCopyInUse;
    r.fatOffset = int32_t(LoadLE32(h.fatOffset));
    r.sectorsPerCluster = LoadLE16(h.sectorsPerCluster);
    r.sourceIsFile = h.common.sourceIsFile;
    r.volumeStart = LoadLE64(h.common.volumeStart);
    r.lastSector = LoadLE64(h.common.lastSector);
    r.sectorCount = LoadLE64(h.common.sectorCount);
    r.clusterCount = LoadLE32(h.common.exfatClusterCount);
    r.ntfsClusterSectors = LoadLE16(h.ntfsClusterSectors);
    r.source = savedscan::SavedSourceOf(h.common);
    r.sourcePath = r.source.imagePath;
    *out = r;
    return true;
}

bool FatGeometryFromSaved(const RestoredFatScan& s, FatGeometry* geo, bool* hasGeometry, QString* why)
{
    *hasGeometry = false;
    const uint32_t unit = s.unit == 0 ? 1 : s.unit;
    if (unit > 8 || !FatScanRestoreIsPowerOfTwo(unit))
        return Refuse(why, "The saved sector size is not possible.");
    if (s.volumeStart >= kMaxSavedSectors || s.sectorCount >= kMaxSavedSectors)
        return Refuse(why, "The saved volume position is not possible.");
    if (s.sectorsPerCluster == 0)
        return true; // a scan without a FAT geometry
    if (!FatScanRestoreIsPowerOfTwo(s.sectorsPerCluster) || s.sectorsPerCluster > 128)
        return Refuse(why, "The saved cluster size is not possible.");
    if (s.fatType > 2 || s.fatCopyInUse > 2)
        return Refuse(why, "The saved FAT type is not possible.");
    if (s.sectorCount == 0)
        return Refuse(why, "The saved volume has no sectors.");
    if (s.fatCopyInUse < 2 && s.fatSectors == 0)
        return Refuse(why, "The saved FAT has no sectors.");
    const uint64_t dataStart = uint64_t(s.reservedSectors) + 2ull * s.fatSectors + s.rootDirSectors;
    if (dataStart >= s.sectorCount)
        return Refuse(why, "The saved FAT areas reach past the volume.");
    const uint64_t clusters = (s.sectorCount - dataStart) / s.sectorsPerCluster;
    if (clusters == 0 || clusters > 0x0FFFFFF5u)
        return Refuse(why, "The saved cluster count is not possible.");
    if (s.usedClusterMapSize > clusters + 2)
        return Refuse(why, "The saved cluster count reaches past the volume.");
    FatGeometry g;
    g.bytesPerSector = unit * 512;
    g.sectorsPerCluster = s.sectorsPerCluster;
    g.reservedSectors = s.reservedSectors;
    g.numberOfFats = 2;
    g.fatSectors = s.fatSectors;
    g.rootDirSectors = s.rootDirSectors;
    g.rootEntries = uint32_t(std::min<uint64_t>(uint64_t(s.rootDirSectors) * g.bytesPerSector / 32, 0xFFFFFFFFu));
    g.totalSectors = s.sectorCount;
    g.dataStart = dataStart;
    g.clusterCount = uint32_t(clusters);
    g.kind = FatKind(s.fatType);
    // A FAT32 root outside the clusters is taken as cluster 2, as the scans do.
    g.rootCluster = g.kind == FatKind::Fat32 ? (s.rootCluster >= 2 && s.rootCluster <= g.MaxCluster() ? s.rootCluster : 2) : 0;
    *geo = g;
    *hasGeometry = true;
    return true;
}

bool ExFatGeometryFromSaved(const RestoredExFatScan& s, ExFatGeometry* geo, QString* why)
{
    const uint32_t factor = s.sectorFactor == 0 ? 1 : s.sectorFactor;
    if (factor > 8 || !FatScanRestoreIsPowerOfTwo(factor))
        return Refuse(why, "The saved sector size is not possible.");
    const uint64_t bps = uint64_t(factor) * 512;
    if (!FatScanRestoreIsPowerOfTwo(s.sectorsPerCluster) || uint64_t(s.sectorsPerCluster) * bps > (32u << 20))
        return Refuse(why, "The saved cluster size is not possible.");
    if (s.fatCopyInUse > 2)
        return Refuse(why, "The saved FAT type is not possible.");
    if (s.sectorCount == 0 || s.sectorCount >= kMaxSavedSectors || s.volumeStart >= kMaxSavedSectors)
        return Refuse(why, "The saved volume position is not possible.");
    // The copy in use is the second one (after the first) when saved as 1.
    const uint64_t fatCopies = s.fatCopyInUse == 1 ? 2 : 1;
    if (s.fatCopyInUse < 2
        && (s.fatOffset <= 0 || s.fatLength == 0 || uint64_t(s.fatOffset) + fatCopies * s.fatLength > s.sectorCount))
        return Refuse(why, "The saved FAT areas reach past the volume.");
    if (s.heapOffset == 0 || s.heapOffset >= s.sectorCount)
        return Refuse(why, "The saved FAT areas reach past the volume.");
    if (s.clusterCount == 0
        || uint64_t(s.clusterCount) * s.sectorsPerCluster > s.sectorCount - s.heapOffset)
        return Refuse(why, "The saved cluster count reaches past the volume.");
    ExFatGeometry g;
    g.volumeLength = s.sectorCount;
    g.fatOffset = s.fatOffset > 0 ? uint32_t(s.fatOffset) : 0;
    g.fatLength = s.fatLength;
    g.clusterHeapOffset = s.heapOffset;
    g.clusterCount = s.clusterCount;
    g.rootCluster = s.rootCluster;
    g.bytesPerSector = uint32_t(bps);
    g.sectorsPerCluster = s.sectorsPerCluster;
    // The copy in use: the second one when saved so.
    g.numberOfFats = s.fatCopyInUse == 1 ? 2 : 1;
    g.volumeFlags = s.fatCopyInUse == 1 ? 1 : 0;
    *geo = g;
    return true;
}

QString RestoredSourcePath(const SavedScanSource& source, const ScanSourceLookup& lookup, uint8_t driveNumber,
                           const ScanSourceEnvironment& env)
{
    if (source.sourceKind >= 6 && source.sourceKind <= 10)
        return source.imagePath;
    if (source.virtualDiskType >= 1 && source.virtualDiskType <= 4)
        return env.virtualDiskPath;
    const uint8_t drive = lookup.diskMatched ? lookup.disk.driveNumber : driveNumber;
    if (drive >= 128 && env.devicePathOfDrive)
        return env.devicePathOfDrive(drive);
    return QString();
}

} // namespace fatfs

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
