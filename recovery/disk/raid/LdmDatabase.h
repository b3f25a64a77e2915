#pragma once
// Windows dynamic disks: the Logical Disk Manager private header
// ("PRIVHEAD"), its database (TOCBLOCK, VMDB and the VBLK records of
// volumes, components, partitions and disks; records that span several
// VBLKs are joined), and the volumes of a disk group as byte sources:
// simple, spanned, striped, mirrored and RAID-5 volumes over the member
// disks. Every count and offset from disk is held to the database's size.
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/raid/RaidArray.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// Bounds.
constexpr uint64_t kLdmMaxDatabaseBytes = 16u << 20;
constexpr uint32_t kLdmMaxFragments = 64;
constexpr size_t kLdmMaxRecords = 100000;

struct LdmPrivateHeader {
    uint64_t headerSector = 0;
    QString diskGuid;        // this disk's id (text GUID)
    QString groupGuid;
    QString groupName;
    uint64_t dataStart = 0;  // logical disk start, sectors
    uint64_t dataSize = 0;
    uint64_t configStart = 0; // database, sectors from the disk start
    uint64_t configSize = 0;
};
// Parses a 512-byte PRIVHEAD sector; false with *why.
bool ParseLdmPrivateHeader(const uint8_t* sector, LdmPrivateHeader* out, QString* why);
// Finds the private header of a disk: sector 6 of an MBR disk with an
// entry of type 0x42, or the last sector of the GPT's LDM metadata partition.
bool FindLdmPrivateHeader(ByteSource& disk, LdmPrivateHeader* out, QString* why);

// One object of the database. Ids are the stored numbers (at most 8 bytes).
struct LdmObject {
    enum Type : uint8_t { Volume = 1, Component = 2, Partition = 3, Disk = 4, DiskGroup = 5 };
    uint8_t type = 0;
    uint64_t id = 0;
    QString name;
    // Volume
    QString volumeType;      // "gen", "raid5"
    // Component
    uint8_t componentType = 0; // 1 striped, 2 spanned, 3 RAID-5
    uint64_t parentId = 0;     // component: its volume; partition: its component
    uint64_t stripeSectors = 0;
    uint64_t columns = 0;
    // Partition
    uint64_t start = 0;        // sectors in the disk's data area
    uint64_t volumeOffset = 0; // sectors in the volume (spanned)
    uint64_t size = 0;         // sectors
    uint64_t diskId = 0;
    uint64_t index = 0;
    // Disk
    QString diskGuid;
};

// Parses one record (joined fragments: the 16-byte VBLK header of the first
// fragment, then the record data). False for a record that is no volume,
// component, partition or disk, or whose fields run past its end.
bool ParseLdmRecord(const uint8_t* record, size_t size, LdmObject* out);

struct LdmDatabase {
    std::vector<LdmObject> volumes, components, partitions, disks;
    const LdmObject* Disk(uint64_t id) const;
};
// Reads the database of a disk: VMDB, then every VBLK slot (fragments joined
// by group). False with *why when there is none or it is damaged beyond use.
bool ReadLdmDatabase(ByteSource& disk, const LdmPrivateHeader& header, LdmDatabase* out, QString* why);
// The same from the bytes of the database area (the sectors from
// configStart on); what the fuzz target drives.
bool ParseLdmDatabaseArea(const uint8_t* area, size_t size, LdmDatabase* out, QString* why);

// One member disk of a group: its source and private header.
struct LdmDiskSource {
    std::shared_ptr<ByteSource> source;
    LdmPrivateHeader header;
};
struct LdmVolumeInfo {
    QString name;
    QString kind;           // "simple", "spanned", "striped", "mirrored", "raid5"
    uint64_t sizeSectors = 0;
    std::shared_ptr<ByteSource> source; // null when it cannot be read (error says why)
    QString error;
    std::vector<QString> diskGuids;      // member disks, as the volume uses them
    std::vector<QString> partitionNames; // its partitions in volume order ("Disk4-01")
};
// The volumes of the database over the disks given (matched by disk GUID).
// RAID-5 volumes rotate their parity as raid5Layout says (Windows writes
// them left-symmetric).
std::vector<LdmVolumeInfo> BuildLdmVolumes(const LdmDatabase& db, const std::vector<LdmDiskSource>& disks,
                                           ParityLayout raid5Layout = ParityLayout::LeftSymmetric);
