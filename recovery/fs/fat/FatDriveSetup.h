#pragma once
// How a FAT or exFAT scan reaches the source chosen in the drive list: the
// file or device to open read-only, where the volume lies on it, its sector
// unit, the removable-media flags and, for FAT volumes recorded by the
// lost-partition search (kinds 3, 14 and 19), the geometry those records
// carry instead of a boot sector.
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ByteSource;
struct DriveNode;
namespace platform { struct MountEntry; }

namespace fatfs {


struct FatPresetGeometry {
    bool valid = false;
    uint32_t sectorsPerCluster = 0;   // preset 4
    uint32_t fatSectors = 0;          // preset 1
    uint32_t reservedSectors = 0;     // preset 2
    uint32_t rootDirSectors = 0;      // preset 3
    uint8_t fatType = 0;              // 0 FAT12, 1 FAT16, 2 FAT32 (the record's sub-code)
};

struct FatDriveSetup {
    QString path;                 // file or device to open read-only
    uint64_t volumeStart = 0;     // bytes on it
    uint64_t volumeBytes = 0;     // 0: to the end
    uint32_t unit = 1;            // bytes per sector / 512
    uint8_t kind = 0;
    bool removableSource = false; // kind 4, or a volume whose drive type is exactly "REMOVABLE"
    bool removableVolume = false; // kinds 1 and 7 whose drive type contains "REMOVABLE"
    uint8_t sourceFamily = 0;
    bool sectorScanForDeep = false; // the deep scan is the whole-source sector scan
    FatPresetGeometry preset;
    // Directory clusters the lost-partition search recorded for the volume
    // (the value array of kinds 3 and 19).
    std::vector<uint32_t> recordedDirClusters;
};

// Fills the setup from a drive-list node; false for kinds that carry no
// geometry (5, 8, 16, 20), a node without a record, or a source that cannot
// be named (no backing file and no disk behind the drive number).
bool DescribeDriveNode(const DriveNode* node, bool opticalSelected, FatDriveSetup* out);

// Describes a drive-list node and opens its byte source (the disk layer's
// source of the node: its disk or image through the container, with the
// volume's window, so the volume starts at byte 0 of *owned).
bool OpenDriveNode(const DriveNode* node, FatDriveSetup* drive, std::unique_ptr<ByteSource>* owned,
                   QString* error = nullptr);

// A chosen folder given as a path of a mounted volume
// ("/media/card/DCIM/100CAM"): the mount whose mount point is the longest
// whole-component prefix of the path gives the device ("/dev/sdb1") and the
// rest is the folder's path inside that volume ("DCIM/100CAM"; empty for the
// mount point itself). False when no mount holds the path or the path is not
// absolute or climbs with "..".
bool SplitMountedPath(const QVector<platform::MountEntry>& mounts, const QString& path, QString* device, QString* inVolume);

using MountTableFn = std::function<QVector<platform::MountEntry>()>;
// The mount table of this process (platform::ReadMountTable).
MountTableFn LiveMountTable();
// SplitMountedPath over the live mount table.
bool SplitMountedPath(const QString& path, QString* device, QString* inVolume);

// Whether the volume mounted from mountDevice is the one a scan reads at
// volumeStart bytes on sourcePath: the same file or device (after links),
// or a partition of the disk sourcePath that starts at volumeStart.
bool MountedVolumeIs(const QString& mountDevice, const QString& sourcePath, uint64_t volumeStart);

// The folder path inside the scanned volume that a chosen folder names.
// An absolute path on a mounted volume that is the scanned one (see
// above) gives its path inside that volume; any other path (also when no
// source path is known) is taken as a path inside the volume as it is.
QString ChosenFolderInVolume(const QString& chosen, const QString& sourcePath, uint64_t volumeStart,
                             const MountTableFn& mounts);

} // namespace fatfs
