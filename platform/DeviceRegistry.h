#pragma once
// The program numbers physical disks 0, 1, ...; this registry says which
// block device (from sysfs, /sys/block) or which image file stands behind
// each number. For tests and image sources, image files can be mapped as
// disks: then disks 0..n-1 are those files, in order, and the machine's own
// devices are hidden. The mapping comes from MapImageFiles() or, at first use,
// from the environment variable AMBERGLEAM_DISK_IMAGES (paths separated by ':').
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

    void MapImageFiles(const QStringList& paths);
    void ClearImageMapping();
    bool HasImageMapping() const;

    static constexpr const char* kImagesEnvVar = "AMBERGLEAM_DISK_IMAGES";

private:
    DeviceRegistry();
    void RefreshLocked();
    mutable std::mutex m_mutex;
    bool m_loaded = false;
    bool m_mapped = false;
    QStringList m_images;
    QVector<BlockDevice> m_disks;
    QVector<BlockPartition> m_partitions;
};

// The mount table of this process (/proc/self/mountinfo).
QVector<MountEntry> ReadMountTable();

} // namespace platform
