#pragma once
// The one sector reader. Every scanner, carver, previewer, saver and imager
// reads its source through ReadWriteSectors: the caller names a drive number
// (128 + disk number for a physical disk, below 128 a volume index) and a
// block, and the routine decides from the mode bytes of gApp where the bytes
// come from: a RAID set, a NAS extent list, a virtual-machine disk, an image
// file, a forensic image, an unlocked BitLocker volume, or the disk itself.
//
// Sources are never written: every write request is refused (result 0).
// Disks are read through platform::DeviceRegistry; a disk that is a mapped
// image file is read through its SourceContainer (raw, or a container format
// registered by the image library). Opened sources are cached per disk and
// per source-file path, so a request costs no open/close; all routines are
// thread-safe.
#include "recovery/disk/ByteSource.h"

#include <QString>
#include <QVector>
#include <cstddef>
#include <cstdint>
#include <memory>

// An open source with its own read position (for ReadHandle). Null is the
// invalid handle.
struct DriveHandleData;
using DriveHandle = DriveHandleData*;

// Opens the drive for reading: 128 and above the disk of that number - 128,
// below 128 the volume of that index. Null when it cannot be opened.
DriveHandle OpenDriveHandle(uint8_t drive);
// Opens a file (an image) for reading through its container.
DriveHandle OpenFileHandle(const QString& path);
void CloseDriveHandle(DriveHandle handle);
// Content size in bytes, and a positioned read (bytes read, -1 on error).
uint64_t DriveHandleSize(DriveHandle handle);
int64_t DriveHandleReadAt(DriveHandle handle, uint64_t offset, void* buffer, size_t len);
// Moves the handle's position (from the start).
bool DriveHandleSeek(DriveHandle handle, uint64_t offset);
// Reads byteCount bytes of an image file at sector (units of factor x 512),
// the missing bytes of a short read zeroed. True only when all were read.
bool ReadImageFileAt(uint32_t factor, const QString& path, uint64_t sector, void* buffer, uint32_t byteCount);

// Transfers byteCount bytes at block (unit x 512 bytes each). Non-zero on
// success; 0 when the block is negative, the count is 0, the source cannot
// be opened, the range is not wholly readable, or write is non-zero.
int ReadWriteSectors(uint32_t unit, uint8_t drive, int64_t block, void* buffer, uint32_t byteCount,
                     DriveHandle handle, uint8_t write);
int ReadWriteSectors512(uint8_t drive, int64_t sector, void* buffer, uint32_t byteCount, DriveHandle handle,
                        uint8_t write);
// The APFS reader's twin: with decrypt set and an encrypted APFS volume
// selected, the blocks are decrypted in place after the read.
int ApfsSectorIo(uint32_t unit, uint8_t decrypt, uint8_t drive, int64_t block, void* buffer, uint32_t byteCount,
                 DriveHandle handle, uint8_t write);

// Reads of gApp.strSourceFilePath. 0 unless the whole range was read (a
// read past the end of the file is a failure; the missing bytes are zero).
int ReadSourceFileSectors(uint32_t unit, int64_t block, void* buffer, uint32_t byteCount);
int ReadSourceFileSectors512(int64_t sector, void* buffer, uint32_t byteCount);
// Reads of an image file named by its path, before any node or mode exists
// for it (the walk of the volumes inside an image): byteCount bytes at block
// (unit x 512 bytes each) from the start of the file, or, while an unlocked
// BitLocker volume is the selected source, the decrypted bytes of that
// volume (block counted from the start of the file; metadata ranges read as
// zeros). 1 when all bytes were read, 0 when the file cannot be opened or
// the read fell short (the rest of the buffer is then unspecified: callers
// clear it and treat the content as absent).
int ReadImageSectors(uint32_t unit, const QString& path, uint64_t block, void* buffer, uint32_t byteCount);
// Volume transfers (drive below 128).
int TransferVolumeSectors(uint32_t unit, uint8_t drive, int64_t block, void* buffer, uint32_t byteCount,
                          uint8_t write);
int TransferVolumeSectorsWithHandle(uint32_t unit, uint8_t drive, int64_t block, void* buffer,
                                    uint32_t byteCount, DriveHandle handle, uint8_t write);
// One read at the handle's position, which then advances. Non-zero when all
// bytes were read.
int ReadHandle(void* buffer, uint32_t byteCount, DriveHandle handle);

// How many times a disk transfer is tried.
constexpr uint8_t readAttemptLimit = 1;

// ---- Volumes below drive 128 ---------------------------------------------
// Linux has no drive letters: a "lettered" volume is a partition of a
// machine disk that the kernel lists, shown by its mount point (or its
// device name when it is not mounted). The drive-list build fills this
// table; the index is the drive number and the letter index.
struct LetteredVolume {
    int diskNumber = -1;
    uint64_t startByte = 0;  // on the disk
    uint64_t sizeBytes = 0;
    uint32_t sectorSize = 512;
    QString devicePath;      // "/dev/vda1"
    QString mountPoint;      // empty when not mounted
    QString fsType;          // as the mount table gives it
};
void SetLetteredVolumes(const QVector<LetteredVolume>& volumes);
bool LetteredVolumeAt(uint8_t index, LetteredVolume* out);
QVector<LetteredVolume> LetteredVolumes();

// The cached open source of a disk (by disk number; an image file mapped as
// a disk is seen through its container) or of an image file by path: opened
// once, read-only, shared with the sector reader. Null with *error when it
// cannot be opened.
std::shared_ptr<ByteSource> SharedDiskSource(int diskNumber, QString* error = nullptr);
std::shared_ptr<ByteSource> SharedFileSource(const QString& path, QString* error = nullptr);

// Drops every cached open source (after the registry was re-read or the
// image mapping changed). Handles already open keep their source.
void ResetSectorReaderCache();

// ---- Routes installed by the libraries that serve them ----------------------
// Each is null until its library installs it; a request routed to a missing
// reader fails (0).
struct SectorReaderRoutes {
    // The virtual RAID set of the RAID pages; sectors of 512 bytes.
    int (*readRaidSet)(int64_t sector, void* buffer, uint32_t byteCount) = nullptr;
    // NAS extent list 1, 2 or 3: the walk over the list and the striped or
    // mirror read (sectors512: the 512-byte twin's rules).
    int (*readNasList)(int list, uint32_t unit, int64_t block, void* buffer, uint32_t byteCount,
                       bool sectors512) = nullptr;
    // The open virtual-machine disk; sectors of 512 bytes.
    int (*readVirtualMachine)(int64_t sector, void* buffer, uint32_t byteCount) = nullptr;
    // The forensic image parser.
    bool (*forensicImageLoaded)() = nullptr;
    bool (*forensicReadImage)(const QString& path, int64_t sector, void* buffer, uint32_t byteCount) = nullptr;
    // An unlocked BitLocker volume: reads at the volume start + byteOffset
    // through handle and decrypts into dest.
    int (*readBitLocker)(uint32_t factor, uint8_t* scratch, void* dest, uint32_t byteCount, uint64_t byteOffset,
                         uint8_t flag, DriveHandle handle, int* error) = nullptr;
    // Decrypts blocks of the selected encrypted APFS volume in place;
    // relativeBlock counts from the volume's first sector.
    void (*decryptApfsBlocks)(void* buffer, uint32_t byteCount, int64_t relativeBlock) = nullptr;
};
SectorReaderRoutes& SectorRoutes();
