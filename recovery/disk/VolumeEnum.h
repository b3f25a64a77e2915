#pragma once
// Volume enumeration: after the disks and their partitions are listed, the
// volumes the system does not present (the partitions of an Apple partition
// map, HFS+/HFSX partitions of a GPT or an MBR, the volumes of APFS
// containers) are found on every physical disk and merged into the list: a
// volume the list already holds (same drive, same first sector) is
// rewritten in place, any other is appended.
#include "recovery/disk/DriveRecords.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

class ByteSource;

// One volume of an APFS container, as the APFS library lists it.
struct ApfsVolumeInfo {
    QString name;
    uint32_t role = 0;
    uint32_t blockSize = 4096;
    uint64_t containerBlockCount = 0;
    uint32_t fileSystemIndex = 0;
    uint64_t volumeObjectId = 0;
    uint64_t objectMapId = 0;
    uint64_t rootTreeId = 0;
    uint64_t allocatedBlockCount = 0;
};
// Writes the APFS identity of one container volume into its record (name,
// family, class, container ordinal, object ids, block counts). The label is
// the caller's.
void SetApfsVolumeFields(VolumeRecord* v, const ApfsVolumeInfo& a, uint32_t containerOrdinal);

// Installed by the APFS library: lists the volumes of the container at
// firstSector of a drive (or of an image file when imagePath is set), with
// the container's running number. False when the container cannot be read.
// Until it is installed, a container is listed as one volume.
extern bool (*pfnListApfsContainer)(uint32_t factor, uint8_t drive, uint64_t firstSector, const QString& imagePath,
                                    std::vector<ApfsVolumeInfo>* volumes, uint32_t* containerOrdinal);
// The same for a container read from a source of its own (a virtual disk):
// the container lies at byte start, length bytes long.
extern bool (*pfnListApfsContainerInSource)(ByteSource* source, uint64_t start, uint64_t length,
                                            std::vector<ApfsVolumeInfo>* volumes, uint32_t* containerOrdinal);

// The window of units read for the GPT entries (the header and entry
// blocks up to unit 63, as the partition walkers read them).
constexpr uint32_t kGptWindowUnits = 64;

// Entries of an Apple map beyond this are not read (a damaged count).
constexpr uint32_t kMaxAppleMapEntries = 1024;

class GetVol : public QObject {
    Q_OBJECT
public:
    GetVol() = default;
    ~GetVol() override;

    void EnumerateVolumes(DriveList& list);
    // Appends the volumes of one physical disk to the pending list.
    void ReadDiskVolumes(const DriveList& list, const DriveNode* disk);
    bool ListMbrHfsPartitions(const DriveList& list, uint8_t drive, uint32_t sector, uint32_t factor);
    uint64_t ReadHfsFreeBytes(uint32_t factor, uint64_t start, uint8_t drive);
    // Lists the APFS volumes of an image with a GUID partition table as
    // kind-10 nodes; 1 when at least one was appended.
    uint32_t ReadImageApplePartitionMap(DriveList& list, uint32_t factor, const QString& imagePath);

    const DriveList& Pending() const { return m_pending; }

private:
    void ClearPending();
    DriveList m_pending;
};

// Items collected by the GPT and MBR walks before they become volumes.
struct PendingPartition {
    uint64_t firstSector = 0;
    uint64_t endSector = 0;  // GPT: the last LBA; MBR: first + count
    uint8_t hfsxFlag = 0;
    uint8_t originKind = 0;  // 2 GPT, 3 MBR
    uint8_t apfsContainerFlag = 0;
    QString name;
};
extern uint32_t driveNameCounter;
