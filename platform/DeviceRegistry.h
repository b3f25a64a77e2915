#pragma once
// The program numbers physical disks 0, 1, ...; this registry says which
// block device (from sysfs, /sys/block) or which image file stands behind
// each number. For tests and image sources, image files can be mapped as
// disks: then disks 0..n-1 are those files, in order, and the machine's own
// devices are hidden. The mapping comes from MapImageFiles() or, at first use,
// from the environment variable AMBERGLEAM_DISK_IMAGES (paths separated by ':').
// An entry may end in "@<sector size>" ("/x/disk4k.img@4096") to present the
// image with that logical sector size (a power of two from 512 to 65536);
// without it an image has 512-byte sectors. A suffix that is not such a size
// is part of the file name.
//
// Machine disks come from /sys/block, numbered in the sorted order of their
// kernel names. Left out: ram*, zram*, unbound loop devices (no backing file),
// optical drives (sr*, served by the optical layer), floppies (fd*), and the
// kernel's composed devices dm-* and md*, whose members are listed as disks
// themselves (the program assembles RAID, LVM and encrypted volumes from the
// member disks).
// Thread-safe.
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <mutex>

namespace platform {

struct BlockDevice {
    int diskNumber = -1;
    QString devicePath;   // "/dev/sda" or the image file's absolute path
    QString sysName;      // "sda"; empty for image files
    bool isImageFile = false;
    uint64_t sizeBytes = 0;
    uint32_t logicalSectorSize = 512;
    uint32_t physicalSectorSize = 512;
    bool removable = false;
    bool rotational = false;
    bool readOnly = false;
    QString model;
    QString vendor;
    QString serial;
    QString bus;          // "usb", "sata", "nvme", "virtio", "scsi", "mmc", "file"
};

struct BlockPartition {
    int diskNumber = -1;
    int index = 0;             // partition number as the kernel gives it
    QString devicePath;        // "/dev/sda1"
    QString sysName;           // "sda1"
    uint64_t startSector512 = 0; // sysfs "start", in 512-byte units
    uint64_t sectors512 = 0;     // sysfs "size", in 512-byte units
};

struct MountEntry {
    QString source;      // "/dev/sda1"
    QString mountPoint;  // unescaped
    QString fsType;
    uint32_t major = 0;
    uint32_t minor = 0;
};

class DeviceRegistry {
public:
    static DeviceRegistry& Instance();

    void Refresh(); // re-reads sysfs (or re-stats the mapped image files)
    QVector<BlockDevice> Disks() const;
    bool Disk(int diskNumber, BlockDevice* out) const;
    QVector<BlockPartition> Partitions(int diskNumber) const; // empty for image files

    void MapImageFiles(const QStringList& paths); // entries "path" or "path@4096"
    void ClearImageMapping();
    bool HasImageMapping() const;

    static constexpr const char* kImagesEnvVar = "AMBERGLEAM_DISK_IMAGES";

private:
    DeviceRegistry();
    void RefreshLocked();
    void EnsureLoadedLocked();
    mutable std::mutex m_mutex;
    bool m_loaded = false;
    bool m_envChecked = false;
    bool m_mapped = false;
    QStringList m_images;
    QVector<BlockDevice> m_disks;
    QVector<BlockPartition> m_partitions;
};

// The mount table of this process (/proc/self/mountinfo).
QVector<MountEntry> ReadMountTable();
// Parses mountinfo text; malformed lines are skipped. Octal escapes
// ("\040" for a space) in paths are decoded.
QVector<MountEntry> ParseMountInfo(const QByteArray& text);

// Splits an image entry "path[@sectorSize]" (see above); sectorSize is 512
// when the entry has no valid suffix.
void SplitImageEntry(const QString& entry, QString* path, uint32_t* sectorSize);

} // namespace platform
