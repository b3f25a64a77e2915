/*
 * Turns a request for blocks into a byte read on a cached source, or passes it to an installed
 * route when a mode asks for one. Route makes that choice for ReadWriteSectors and its 512-byte
 * twin; ApfsSectorIo makes a shorter one and may decrypt afterwards. A plain read becomes a byte
 * offset in ByteOffset, then goes through a DriveHandle, which adds the volume's start and size,
 * to TransferOnHandle and the shared CachedSource. Handles are cheap to make, while sources stay
 * in one process-wide cache until it is reset. SetLetteredVolumes must run before drive numbers
 * below 128 can be opened.
 */
#include "recovery/disk/SectorReader.h"

#include "platform/BlockIo.h"
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SourceContainer.h"

#include <QHash>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {

// One open source shared by every request of its disk or file, and by the
// byte sources of its volumes. Container formats keep their own state, so
// reads of one are serialised; a device or raw image is read with pread,
// which several threads may call at once, and takes no lock.
class CachedSource final : public ByteSource {
public:
    // Also tells DiskSource whether a cached disk is still the same device: it is compared with
    // the registry's current device path.
    QString path;
    std::unique_ptr<SourceContainer> container;
    // Set by OpenSource, like the other fields, before the source is shared and left alone
    // afterwards, so Size and the parallel test need no lock.
    uint64_t size = 0;
    bool parallel = false; // container->ReadsFromSeveralThreads(), asked once

    uint64_t Size() const override { return size; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (parallel)
            return container->ReadAt(offset, buffer, len);
        std::lock_guard<std::mutex> lock(mutex);
        return container->ReadAt(offset, buffer, len);
    }
    QString Name() const override { return path; }
    QString ErrorString() const override
    {
        if (parallel)
            return container->ErrorString();
        std::lock_guard<std::mutex> lock(mutex);
        return container->ErrorString();
    }
    // Serialised where the container needs it.
    bool ReadsFromSeveralThreads() const override { return true; }

private:
    // Mutable because the const ErrorString locks it too. It guards one container, so a slow read
    // holds up neither other sources nor cache lookups, which use Cache::mutex.
    mutable std::mutex mutex;
};

// One mutex guards all three tables. It is held for lookups, inserts and copies, not while a
// source is opened or read.
struct Cache {
    std::mutex mutex;
    // Keyed by disk number, not drive number: drive 130 is key 2.
    std::map<int, std::shared_ptr<CachedSource>> disks;
    QHash<QString, std::shared_ptr<CachedSource>> files;
    QVector<LetteredVolume> volumes;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

std::shared_ptr<CachedSource> OpenSource(const QString& path, bool isImageFile, QString* error)
{
    auto src = std::make_shared<CachedSource>();
    src->path = path;
    if (isImageFile) {
        src->container = OpenSourceContainer(path, error);
    } else {
        // A block device, opened read-only and read with pread.
        src->container = OpenRawSourceContainer(path, error, QStringLiteral("device"));
    }
    if (!src->container) return nullptr;
    src->size = src->container->Size();
    src->parallel = src->container->ReadsFromSeveralThreads();
    return src;
}

// Asks the registry on every call, so a disk it no longer lists is refused even while its source
// is cached. A cached entry counts only if its path matches: when number 2 comes to mean another
// device, the entry is replaced, and handles on the old source keep that one alive.
std::shared_ptr<CachedSource> DiskSource(int diskNumber, QString* error = nullptr)
{
    platform::BlockDevice dev;
    if (!platform::DeviceRegistry::Instance().Disk(diskNumber, &dev)) {
        if (error) *error = QStringLiteral("no disk %1").arg(diskNumber);
        return nullptr;
    }
    Cache& c = TheCache();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        auto it = c.disks.find(diskNumber);
        if (it != c.disks.end() && it->second->path == dev.devicePath) return it->second;
    }
    // Opened with the cache unlocked, so that a slow open does not block other threads. Two
    // threads may therefore open the same disk at once.
    auto src = OpenSource(dev.devicePath, dev.isImageFile, error);
    if (!src) return nullptr;
    std::lock_guard<std::mutex> lock(c.mutex);
    // Second look after the unlocked open: if another thread stored a matching source first, that
    // one is returned and ours is dropped, so both share one container and its lock.
    auto it = c.disks.find(diskNumber);
    if (it != c.disks.end() && it->second->path == dev.devicePath) return it->second;
    c.disks[diskNumber] = src;
    return src;
}

// Same pattern as DiskSource, but keyed by the path text alone: a hit is returned without looking
// at the file again until the cache is reset.
std::shared_ptr<CachedSource> FileSource(const QString& path, QString* error = nullptr)
{
    if (path.isEmpty()) {
        if (error) *error = QStringLiteral("no source file");
        return nullptr;
    }
    Cache& c = TheCache();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        auto it = c.files.constFind(path);
        if (it != c.files.constEnd()) return it.value();
    }
    auto src = OpenSource(path, true, error);
    if (!src) return nullptr;
    std::lock_guard<std::mutex> lock(c.mutex);
    auto it = c.files.constFind(path);
    if (it != c.files.constEnd()) return it.value();
    c.files.insert(path, src);
    return src;
}

// Unit 8 and block 100 give 100 * 4096 = 409600. A unit of 0 counts as 1. On false, *offset is
// left unset.
bool ByteOffset(uint32_t unit, int64_t block, uint64_t* offset)
{
    if (block < 0) return false;
    const uint64_t u = uint64_t(unit == 0 ? 1 : unit) * 512u;
    const uint64_t b = uint64_t(block);
    // Dividing tests for overflow before the multiplication could wrap to a small, wrong offset.
    // The divisor is at least 512, never zero.
    if (b > UINT64_MAX / u) return false;
    *offset = b * u;
    return true;
}

} // namespace

// Holds a share of the source, so a handle survives a cache reset. Callers' offsets count from
// baseOffset, which stays 0 for a whole disk or file.
struct DriveHandleData {
    std::shared_ptr<CachedSource> source;
    uint64_t baseOffset = 0;  // volumes: the partition start on the disk
    uint64_t limit = 0;       // volumes: the partition size; 0 = the whole source
    // Relative to baseOffset, and not locked: threads that share a handle should use
    // DriveHandleReadAt, which leaves it alone.
    uint64_t position = 0;
};

// Reads on the result go straight to the disk and bypass the mode routing of Route.
std::shared_ptr<ByteSource> SharedDiskSource(int diskNumber, QString* error)
{
    return DiskSource(diskNumber, error);
}

std::shared_ptr<ByteSource> SharedFileSource(const QString& path, QString* error)
{
    return FileSource(path, error);
}

// Returned by reference so that a library can set its pointers in place. Nothing locks the table,
// so routes belong in place before other threads read.
SectorReaderRoutes& SectorRoutes()
{
    static SectorReaderRoutes routes;
    return routes;
}

void SetLetteredVolumes(const QVector<LetteredVolume>& volumes)
{
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.volumes = volumes;
}

// Copies the entry under the lock, so a later SetLetteredVolumes cannot change what the caller
// holds. A null out only tests whether the index exists.
bool LetteredVolumeAt(uint8_t index, LetteredVolume* out)
{
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (index >= c.volumes.size()) return false;
    if (out) *out = c.volumes[index];
    return true;
}

QVector<LetteredVolume> LetteredVolumes()
{
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.volumes;
}

// The lettered volumes stay; only SetLetteredVolumes replaces them.
void ResetSectorReaderCache()
{
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.disks.clear();
    c.files.clear();
}

// Drive 129 opens disk 1 from byte 0. Drive 3 looks up volume 3; if that starts at byte 1048576,
// byte 512 of the handle is byte 1049088 of the disk. An unknown index leaves the source null and
// ends like a failed open.
DriveHandle OpenDriveHandle(uint8_t drive)
{
    auto* h = new DriveHandleData;
    if (drive >= 128) {
        h->source = DiskSource(drive - 128);
    } else {
        LetteredVolume v;
        if (LetteredVolumeAt(drive, &v)) {
            h->source = DiskSource(v.diskNumber);
            h->baseOffset = v.startByte;
            h->limit = v.sizeBytes;
        }
    }
    if (!h->source) {
        delete h;
        return nullptr;
    }
    return h;
}

DriveHandle OpenFileHandle(const QString& path)
{
    auto src = FileSource(path);
    if (!src) return nullptr;
    auto* h = new DriveHandleData;
    h->source = src;
    return h;
}

void CloseDriveHandle(DriveHandle handle)
{
    delete handle;
}

uint64_t DriveHandleSize(DriveHandle handle)
{
    if (!handle) return 0;
    return handle->limit ? handle->limit : handle->source->size;
}

// Unlike TransferOnHandle, this shortens a read that crosses the volume's end: with limit 1000,
// offset 900 and len 200, 100 bytes are asked for. At or past the limit it returns 0.
int64_t DriveHandleReadAt(DriveHandle handle, uint64_t offset, void* buffer, size_t len)
{
    if (!handle || !buffer) return -1;
    if (handle->limit) {
        if (offset >= handle->limit) return 0;
        len = size_t(std::min<uint64_t>(len, handle->limit - offset));
    }
    return handle->source->ReadAt(handle->baseOffset + offset, buffer, len);
}

bool DriveHandleSeek(DriveHandle handle, uint64_t offset)
{
    if (!handle) return false;
    handle->position = offset;
    return true;
}

namespace {

// One transfer on a handle at a byte offset inside its source.
int TransferOnHandle(DriveHandle h, uint64_t offset, void* buffer, uint32_t byteCount)
{
    if (!h || !buffer || byteCount == 0) return 0;
    // A transfer that leaves the volume is refused whole, so it never returns bytes of the next
    // partition. With 512 bytes left, a request for 1024 reads nothing and zeroes the buffer.
    // Testing offset first keeps the subtraction from wrapping.
    if (h->limit && (offset > h->limit || byteCount > h->limit - offset)) {
        memset(buffer, 0, byteCount);
        return 0;
    }
    // The bytes read stay, the rest are zero; the transfer fails unless all
    // were read.
    return h->source->ReadZeroFilled(h->baseOffset + offset, buffer, byteCount) == byteCount ? 1 : 0;
}

// The transfer loop of physical disks: a caller's handle, or one opened for
// this request (from the cache, so opening costs nothing after the first).
int DiskTransfer(uint8_t drive, uint64_t offset, void* buffer, uint32_t byteCount, DriveHandle handle)
{
    int result = 0;
    for (uint8_t attempt = 0; attempt < readAttemptLimit && result == 0; ++attempt) {
        if (handle) {
            result = TransferOnHandle(handle, offset, buffer, byteCount);
        } else {
            DriveHandle own = OpenDriveHandle(drive);
            if (own) {
                result = TransferOnHandle(own, offset, buffer, byteCount);
                CloseDriveHandle(own);
            }
        }
    }
    return result & 0xFF;
}

// Null when nothing is selected, the node has no record, or it is a disk; VolumeOf is reached only
// for the remaining kinds.
const VolumeRecord* SelectedVolume()
{
    DriveNode* n = gApp.pSelectedDrive;
    if (!n || !n->record || IsDiskKind(n->kind)) return nullptr;
    return VolumeOf(n);
}

// Makes the block relative to the start of the selected volume, since the route counts its byte
// offset from there. Blocks before that start are refused. The caller keeps ownership of the
// handle.
int BitLockerRead(uint32_t unit, int64_t block, void* buffer, uint32_t byteCount, DriveHandle handle,
                  bool sectors512)
{
    auto route = SectorRoutes().readBitLocker;
    const VolumeRecord* v = SelectedVolume();
    if (!route || !v || block < 0) return 0;
    const uint32_t factor = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
    const int64_t rel = block - int64_t(v->firstSector);
    if (rel < 0) return 0;
    // With firstSector 2048 and block 2058, rel is 10: unit 8 gives 10 * 8 * 512 = 40960. The
    // 512-byte variant scales by the volume's factor instead of unit, so factor 1 gives 5120.
    const uint64_t offset = sectors512 ? uint64_t(rel) * factor * 512u : uint64_t(rel) * (unit ? unit : 1) * 512u;
    std::vector<uint8_t> scratch(byteCount, 0);
    int error = 0;
    return route(factor, scratch.data(), buffer, byteCount, offset, 1, handle, &error);
}

int FileRead(uint32_t unit, int64_t block, void* buffer, uint32_t byteCount, bool sectors512)
{
    auto& r = SectorRoutes();
    if (r.forensicImageLoaded && r.forensicImageLoaded()) {
        if (!r.forensicReadImage) return 0;
        return r.forensicReadImage(gApp.strSourceFilePath, block, buffer, byteCount) ? 1 : 0;
    }
    return sectors512 ? ReadSourceFileSectors512(block, buffer, byteCount)
                      : ReadSourceFileSectors(unit, block, buffer, byteCount);
}

// The order of the tests is the priority of the modes: RAID, NAS list, virtual machine, source
// file, forensic image, BitLocker, then the plain drive. The first that applies decides the
// result; if its reader is not installed the request fails instead of falling through to the disk.
int Route(uint32_t unit, uint8_t drive, int64_t block, void* buffer, uint32_t byteCount, DriveHandle handle,
          uint8_t write, bool sectors512)
{
    // Sources are never written: not the disks, not the images.
    if (write) return 0;
    if (!buffer || byteCount == 0 || block < 0) return 0;
    auto& r = SectorRoutes();
    // The virtual RAID serves its own nodes (and the RAID pages' reads before
    // any is chosen): a RAID mode left on when the user chose another source
    // never makes that source read the RAID.
    if (gApp.bRaidMode && (!gApp.pSelectedDrive || IsRaidDriveNode(gApp.pSelectedDrive)))
        return r.readRaidSet ? r.readRaidSet(block, buffer, byteCount) : 0;
    // The lowest list wins if several flags are set. Unlike the RAID and virtual-machine tests,
    // this one does not look at the selected node.
    const int nasList = gApp.bNasExtentMode1 ? 1 : gApp.bNasExtentMode2 ? 2 : gApp.bNasExtentMode3 ? 3 : 0;
    if (nasList) return r.readNasList ? r.readNasList(nasList, unit, block, buffer, byteCount, sectors512) : 0;
    // The virtual disk serves its own nodes (and the virtual-machine pages'
    // reads before any is chosen): a mode left on when the user went
    // elsewhere never makes a real disk's source read the image.
    if (gApp.bVmMode && (!gApp.pSelectedDrive || IsVirtualDiskNode(gApp.pSelectedDrive)))
        return r.readVirtualMachine ? r.readVirtualMachine(block, buffer, byteCount) : 0;
    if (gApp.bSourceIsFile) return FileRead(unit, block, buffer, byteCount, sectors512);
    if (r.forensicImageLoaded && r.forensicImageLoaded()) {
        if (!r.forensicReadImage) return 0;
        return r.forensicReadImage(gApp.strSourceFilePath, block, buffer, byteCount) ? 1 : 0;
    }
    // The drive argument is not used here: without a caller's handle, the selected volume's own
    // drive is opened. Only a handle opened here is closed here.
    if (gApp.bBitLockerMode) {
        const VolumeRecord* v = SelectedVolume();
        if (!v) return 0;
        DriveHandle h = handle ? handle : OpenDriveHandle(v->driveNumber);
        if (!h) return 0;
        const int res = BitLockerRead(unit, block, buffer, byteCount, h, sectors512);
        if (!handle) CloseDriveHandle(h);
        return res;
    }
    uint64_t offset = 0;
    if (!ByteOffset(unit, block, &offset)) return 0;
    if (drive >= 128) return DiskTransfer(drive, offset, buffer, byteCount, handle);
    return handle ? TransferVolumeSectorsWithHandle(unit, drive, block, buffer, byteCount, handle, 0)
                  : TransferVolumeSectors(unit, drive, block, buffer, byteCount, 0);
}

} // namespace

int ReadWriteSectors(uint32_t unit, uint8_t drive, int64_t block, void* buffer, uint32_t byteCount,
                     DriveHandle handle, uint8_t write)
{
    return Route(unit, drive, block, buffer, byteCount, handle, write, false);
}

int ReadWriteSectors512(uint8_t drive, int64_t sector, void* buffer, uint32_t byteCount, DriveHandle handle,
                        uint8_t write)
{
    return Route(1, drive, sector, buffer, byteCount, handle, write, true);
}

// Does not consult the RAID, NAS, virtual-machine or BitLocker modes. Reads from a source file or
// forensic image return before the decrypt step.
int ApfsSectorIo(uint32_t unit, uint8_t decrypt, uint8_t drive, int64_t block, void* buffer, uint32_t byteCount,
                 DriveHandle handle, uint8_t write)
{
    if (write || !buffer || byteCount == 0 || block < 0) return 0;
    auto& r = SectorRoutes();
    if (gApp.bSourceIsFile) return FileRead(unit, block, buffer, byteCount, false);
    if (r.forensicImageLoaded && r.forensicImageLoaded()) {
        if (!r.forensicReadImage) return 0;
        return r.forensicReadImage(gApp.strSourceFilePath, block, buffer, byteCount) ? 1 : 0;
    }
    uint64_t offset = 0;
    if (!ByteOffset(unit, block, &offset)) return 0;
    int res;
    if (drive >= 128)
        res = DiskTransfer(drive, offset, buffer, byteCount, handle);
    else
        res = handle ? TransferVolumeSectorsWithHandle(unit, drive, block, buffer, byteCount, handle, 0)
                     : TransferVolumeSectors(unit, drive, block, buffer, byteCount, 0);
    // Only a complete read is decrypted. The block is made relative to the volume's first sector,
    // as the route expects; if the selected volume is not encrypted APFS or no route is installed,
    // the data stays as read and the result is still success.
    if (res && decrypt) {
        const VolumeRecord* v = SelectedVolume();
        if (v && v->family == uint8_t(VolumeFamily::Apfs) && v->apfsEncrypted && r.decryptApfsBlocks)
            r.decryptApfsBlocks(buffer, byteCount, block - int64_t(v->firstSector));
    }
    return res;
}

int ReadSourceFileSectors(uint32_t unit, int64_t block, void* buffer, uint32_t byteCount)
{
    if (!buffer || byteCount == 0 || block < 0) return 0;
    DriveHandle h = OpenFileHandle(gApp.strSourceFilePath);
    if (!h) return 0;
    int res = 0;
    if (gApp.bBitLockerMode) {
        res = BitLockerRead(unit, block, buffer, byteCount, h, false);
    } else {
        uint64_t offset = 0;
        if (ByteOffset(unit, block, &offset)) res = TransferOnHandle(h, offset, buffer, byteCount);
    }
    CloseDriveHandle(h);
    return res;
}

// Factor 8 and sector 3 read from byte 12288. If the offset would overflow or the file cannot be
// opened, the buffer is left untouched.
bool ReadImageFileAt(uint32_t factor, const QString& path, uint64_t sector, void* buffer, uint32_t byteCount)
{
    const uint64_t unit = uint64_t(factor ? factor : 1) * 512u;
    if (sector > UINT64_MAX / unit) return false;
    DriveHandle h = OpenFileHandle(path);
    if (!h) return false;
    const int64_t got = DriveHandleReadAt(h, sector * unit, buffer, byteCount);
    CloseDriveHandle(h);
    // An error (-1) counts as zero bytes read, so the whole buffer is cleared; a short read clears
    // only the tail.
    if (got < int64_t(byteCount)) {
        memset(static_cast<uint8_t*>(buffer) + (got > 0 ? got : 0), 0, byteCount - size_t(got > 0 ? got : 0));
        return false;
    }
    return true;
}

int ReadImageSectors(uint32_t unit, const QString& path, uint64_t block, void* buffer, uint32_t byteCount)
{
    // BitLockerRead takes a signed block, so larger numbers are refused before the cast could make
    // them negative.
    if (!buffer || byteCount == 0 || block > uint64_t(INT64_MAX)) return 0;
    if (!gApp.bBitLockerMode) return ReadImageFileAt(unit, path, block, buffer, byteCount) ? 1 : 0;
    DriveHandle h = OpenFileHandle(path);
    if (!h) return 0;
    const int res = BitLockerRead(unit, int64_t(block), buffer, byteCount, h, false);
    CloseDriveHandle(h);
    return res;
}

int ReadSourceFileSectors512(int64_t sector, void* buffer, uint32_t byteCount)
{
    if (!buffer || byteCount == 0 || sector < 0) return 0;
    DriveHandle h = OpenFileHandle(gApp.strSourceFilePath);
    if (!h) return 0;
    int res = 0;
    if (gApp.bBitLockerMode)
        res = BitLockerRead(1, sector, buffer, byteCount, h, true);
    else
        res = TransferOnHandle(h, uint64_t(sector) * 512u, buffer, byteCount);
    CloseDriveHandle(h);
    return res;
}

int TransferVolumeSectors(uint32_t unit, uint8_t drive, int64_t block, void* buffer, uint32_t byteCount,
                          uint8_t write)
{
    if (write) return 0;
    DriveHandle h = OpenDriveHandle(drive);
    if (!h) return 0;
    const int res = TransferVolumeSectorsWithHandle(unit, drive, block, buffer, byteCount, h, write);
    CloseDriveHandle(h);
    return res;
}

// The drive is ignored because the handle already carries the partition's start and size.
int TransferVolumeSectorsWithHandle(uint32_t unit, uint8_t drive, int64_t block, void* buffer,
                                    uint32_t byteCount, DriveHandle handle, uint8_t write)
{
    Q_UNUSED(drive);
    if (write) return 0;
    uint64_t offset = 0;
    if (!ByteOffset(unit, block, &offset)) return 0;
    return TransferOnHandle(handle, offset, buffer, byteCount);
}

int ReadHandle(void* buffer, uint32_t byteCount, DriveHandle handle)
{
    if (!handle) return 0;
    const int res = TransferOnHandle(handle, handle->position, buffer, byteCount);
    // The position moves only after a complete read, so a failed one can be repeated at the same
    // place.
    if (res) handle->position += byteCount;
    return res;
}
