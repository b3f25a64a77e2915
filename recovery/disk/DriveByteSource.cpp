#include "recovery/disk/DriveByteSource.h"

#include "recovery/disk/AssembledSources.h"

#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"

namespace {

int DiskOfDrive(uint8_t driveNumber)
{
    if (driveNumber >= 128)
        return driveNumber - 128;
    LetteredVolume lv;
    return LetteredVolumeAt(driveNumber, &lv) ? lv.diskNumber : -1;
}

} // namespace

bool DescribeDriveSource(const DriveNode* node, DriveSourceWindow* out)
{
    if (!node || !out)
        return false;
    *out = DriveSourceWindow();
    const DriveNodeKind kind = KindOf(node);
    if (IsWindowlessKind(kind))
        return false;
    const QString backing = Text16(node->backingPath, sizeof(node->backingPath)).left(255);
    if (kind == DriveNodeKind::ForensicDisk || kind == DriveNodeKind::RemovableDiskImage) { // a disk image or another file, whole
        const DiskRecord* d = kind == DriveNodeKind::ForensicDisk && node->record ? DiskOf(node) : nullptr;
        out->unit = d && d->sectorSizeFactor ? d->sectorSizeFactor : 1;
        out->imagePath = backing;
        return !backing.isEmpty();
    }
    if (!node->record)
        return false;
    if (IsDiskKind(node->kind)) { // 0 and 4: a disk, whole
        const DiskRecord* d = DiskOf(node);
        out->unit = d->sectorSizeFactor ? d->sectorSizeFactor : 1;
        out->length = d->sectorCount * uint64_t(out->unit) * 512u;
        // The disk of a virtual machine is its image file, never a disk number.
        if (IsVirtualDiskNode(node)) {
            out->imagePath = backing;
            return !backing.isEmpty();
        }
        out->diskNumber = DiskOfDrive(d->driveNumber);
        return out->diskNumber >= 0;
    }
    const VolumeRecord* v = VolumeOf(node);
    out->unit = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
    if (v->assembledSourceId) {
        // A RAID set, logical volume or dynamic volume: its sectors count
        // in the assembled source.
        const uint64_t bytesPerSector = uint64_t(out->unit) * 512u;
        if (v->firstSector > UINT64_MAX / bytesPerSector || v->sectorCount > UINT64_MAX / bytesPerSector)
            return false;
        out->assembledId = v->assembledSourceId;
        out->start = v->firstSector * bytesPerSector;
        out->length = v->sectorCount * bytesPerSector;
        return true;
    }
    const uint64_t bytesPerSector = uint64_t(out->unit) * 512u;
    // A forensic volume (kind 7) is its image file from the first byte.
    const uint64_t firstSector = kind == DriveNodeKind::ForensicVolume ? 0 : v->firstSector;
    if (firstSector > UINT64_MAX / bytesPerSector || v->sectorCount > UINT64_MAX / bytesPerSector)
        return false;
    out->start = firstSector * bytesPerSector;
    out->length = v->sectorCount * bytesPerSector;
    out->imagePath = backing;
    // A volume inside an image (kind 10) is always read through the image
    // file; the others through their disk when no file backs them.
    if (backing.isEmpty() && kind != DriveNodeKind::ImageVolume)
        out->diskNumber = DiskOfDrive(v->driveNumber);
    return !out->imagePath.isEmpty() || out->diskNumber >= 0;
}

std::unique_ptr<ByteSource> OpenDriveByteSource(const DriveSourceWindow& window, QString* error)
{
    std::shared_ptr<ByteSource> whole;
    if (window.assembledId)
        whole = AssembledSource(window.assembledId, error);
    else if (!window.imagePath.isEmpty())
        whole = SharedFileSource(window.imagePath, error);
    else if (window.diskNumber >= 0)
        whole = SharedDiskSource(window.diskNumber, error);
    else if (error)
        *error = QStringLiteral("no source");
    if (!whole)
        return nullptr;
    if (window.start >= whole->Size() && !(window.start == 0 && whole->Size() == 0)) {
        if (error)
            *error = QStringLiteral("the volume at byte %1 lies past the end of %2 (%3 bytes)")
                         .arg(window.start).arg(whole->Name()).arg(whole->Size());
        return nullptr;
    }
    return std::make_unique<ByteWindow>(std::move(whole), window.start, window.length);
}

DecryptedVolumeSourceFn pfnDecryptedVolumeSource = nullptr;

std::unique_ptr<ByteSource> OpenDriveByteSource(const DriveNode* node, QString* error)
{
    DriveSourceWindow window;
    if (!DescribeDriveSource(node, &window)) {
        if (error)
            *error = QStringLiteral("the drive has no source to read");
        return nullptr;
    }
    std::unique_ptr<ByteSource> stored = OpenDriveByteSource(window, error);
    // An unlocked encrypted volume is read decrypted by every reader.
    if (stored && pfnDecryptedVolumeSource)
        return pfnDecryptedVolumeSource(node, std::move(stored));
    return stored;
}
