#pragma once
// Partitions of a virtual-machine disk that holds a GPT or a Windows dynamic
// disk (Logical Disk Manager database): basic-data and APFS partitions of
// the GPT, and the simple and spanned volumes of the LDM database that lie
// on this one disk, appended to the virtual-disk page's partition list.
// Sectors are read from the open virtual disk through the sector reader
// (drive 1, gApp.bVmMode set).
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
// One partition of the virtual disk (gApp.pVirtualPartitionHead/Tail).
struct VirtualPartitionNode {
    uint64_t startSector;
    uint64_t sectorCount;
    uint64_t extentStarts[260];
    uint8_t firstSector[512];
    uint32_t kind; // MBR type codes: 6 FAT16, 12 FAT32, 7 exFAT or NTFS, 16 APFS
    VirtualPartitionNode* next;
};
static_assert(offsetof(VirtualPartitionNode, sectorCount) == 8 && offsetof(VirtualPartitionNode, extentStarts) == 16
                  && offsetof(VirtualPartitionNode, firstSector) == 2096 && offsetof(VirtualPartitionNode, kind) == 2608
                  && offsetof(VirtualPartitionNode, next) == 2612 && sizeof(VirtualPartitionNode) == 2620,
              "VirtualPartitionNode layout");
#pragma pack(pop)

struct LdmObject; // recovery/disk/raid/LdmDatabase.h

// Frees the page's partition list.
void FreeVirtualPartitionList();

class DynamicDiskIO : public QObject {
    Q_OBJECT
public:
    // An LDM object id: the stored number, 8 bytes big-endian.
    using LdmId = QByteArray;
    struct LdmComponentRecord { LdmId id, parentVolume; };
    struct LdmPartitionRecord { LdmId id, parentComponent, diskId; uint32_t start = 0, size = 0; };
    struct LdmDiskRecord { LdmId id; uint32_t diskNumber = 0; QString guid; };
    struct LdmVolumeRecord { LdmId id; QString name, volumeType; };
    struct Extent { LdmId diskId; uint64_t start = 0, count = 0; };

    DynamicDiskIO();
    ~DynamicDiskIO() override;

    void ReadGptPartitions(uint32_t headerSector);
    int ReadPrivateHeader(uint64_t sector);
    void FindVmdb(uint64_t firstSector);
    void ReadLdmDatabase();
    void BuildPartitionList();

    // Parses one 128-byte VBLK into the record arrays (LdmDatabase.h);
    // false when the block is no VBLK or a field runs past it.
    bool ParseVblk(const uint8_t* block);

    std::vector<LdmDiskRecord> disks;
    std::vector<LdmPartitionRecord> partitions;
    std::vector<LdmComponentRecord> components;
    std::vector<LdmVolumeRecord> volumes;
    std::vector<std::vector<Extent>> volumeExtents;
    uint64_t dataAreaStart = 0;
    uint64_t databaseStart = 0;
    uint64_t databaseBytes = 0;
    QString diskGuid; // this disk's id in the private header
    uint64_t vblkStart = 0;
    uint32_t bVmdbFound = 0;

private:
    void AddRecord(const LdmObject& object);
    bool ReadSector(uint64_t sector, uint8_t* out);
    uint64_t SearchLimit(uint64_t from) const;
    void AddGptPartition(uint64_t first, uint64_t last);
    void AddDynamicVolumeNodes();
    void AppendNode(uint64_t start, uint64_t count, const uint8_t* first, uint32_t kind);

    uint64_t m_diskSectors = 0;
    std::vector<uint64_t> m_listedStarts;
};
