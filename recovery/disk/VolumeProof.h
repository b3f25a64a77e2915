#pragma once
// What the first bytes of a volume prove about its file system. A volume is
// listed with a file system only when its boot sector (superblock, volume
// header, volume descriptor) passes that file system's own checks. The
// readers lend their boot-sector checks to this library at start-up
// (fatfs::RegisterFatReader, ntfs::RegisterNtfsReader): the disk library does
// not link the readers. File systems without a reader yet (HFS+, classic
// HFS, ISO 9660, UDF) are checked here, strictly.
#include "recovery/disk/DriveRecords.h"

#include <QString>
#include <cstddef>
#include <cstdint>

struct VolumeProof {
    VolumeFamily family = VolumeFamily::None;
    uint8_t subCode = 0;       // VolumeSubCode of the record
    QString fileSystemName;    // "FAT16", "NTFS", "HFS+", "ISO 9660", ...
    uint64_t sizeBytes = 0;    // the volume size its structure gives (0: not given)
    // Proven by a boot sector at byte 0 (a reader's check). Such a sector
    // is a volume's, never a partition table; HFS+, HFS, ISO 9660 and UDF keep
    // their structures further in, behind what may be a partition table
    // (hybrid disc images, UDF disks with a partition table over the volume).
    bool bootSectorAtStart = false;
};

// Bytes from the volume start handed to the checks: far enough for the
// exFAT boot region of 4096-byte sectors and the ISO 9660 primary volume
// descriptor (byte 32768).
constexpr size_t kVolumeProofBytes = 65536;

// A check sees the first bytes of a volume (the readers' checks: a boot
// sector at byte 0; len may be shorter than
// kVolumeProofBytes at the end of a small source; missing bytes are not
// there, not zeros) and fills *out when its file system is proven.
using VolumeProofCheck = bool (*)(const uint8_t* head, size_t len, VolumeProof* out);

// Adds a check; adding the same one twice is harmless.
void RegisterVolumeProofCheck(VolumeProofCheck check);

// The registered checks in order, then the HFS+, classic HFS, ISO 9660 and
// UDF checks of this library. False when no file system is proven.
bool ProveVolume(const uint8_t* head, size_t len, VolumeProof* out);

// A proof of a file system that no reader of the drive list checks and that
// keeps its structures past the volume's first sector (ISO 9660, UDF): a
// partition's type and boot sector say nothing of it.
inline bool ProvesDiscFileSystem(const VolumeProof& p) { return !p.bootSectorAtStart && p.family == VolumeFamily::None; }

// Reads the first bytes of the volume at firstSector (units of factor x
// 512 bytes) of a drive through the sector reader and proves it.
bool ProveVolumeAt(uint8_t drive, uint32_t factor, uint64_t firstSector, VolumeProof* out);
// The same for an image file read through its container.
bool ProveImageVolume(const QString& path, uint32_t factor, uint64_t firstSector, VolumeProof* out);
