#pragma once
// The drive-list records. Every source the program can scan is one DriveNode
// of one list; a node points to a DiskRecord (whole physical disks) or a
// VolumeRecord (everything else), and a DiskRecord may point to a
// DiskIdentity. The layouts are stored byte for byte in scan-information
// files and image tails, so they are packed and fixed: never reorder a field.
// Pointer fields keep their 8 bytes; a record read back from a file never
// keeps the pointers it carried (ClearRecordPointers).
#include "recovery/app/DriveNodeKind.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// File-system family of a VolumeRecord.
enum class VolumeFamily : uint8_t {
    None = 0,
    Fat = 2,
    ExFat = 3,
    Ntfs = 4,
    Ext = 6,
    HfsPlus = 7,
    Hfs = 8,
    Apfs = 9,
    Btrfs = 10,
    LogicalImage = 11,
};

// File-system sub-code of a VolumeRecord.
enum class VolumeSubCode : uint8_t {
    Fat12 = 0,
    Fat16 = 1,
    Fat32 = 2,
    ExFat = 3,
    Raw = 4,
    Ntfs = 7,
    HfsPlusClass = 9,
    ApfsClass = 16,
    Linux = 131,
};

// One SMART attribute of a disk: a list that the disk's DiskIdentity owns
// (SmartStatus.h fills it). Freed with the drive list, or by
// FreeSmartAttributes.
struct SmartAttribute {
    SmartAttribute* next;
    uint8_t id;
    char16_t codeText[40];
    uint32_t value;
    uint32_t threshold;
    uint32_t worst;
    uint8_t state; // 1 above threshold, 2 equal, 3 below
};

void FreeSmartAttributes(SmartAttribute* head);

#pragma pack(push, 1)

struct DriveNode {
    DriveNode* next;
    uint16_t nodeNumber;
    uint8_t reserved10;
    uint8_t kind;            // DriveNodeKind
    void* record;            // DiskRecord (kinds 0, 4) or VolumeRecord
    char16_t backingPath[260];
    char16_t fileName[208];
    uint32_t pathLength;     // bytes (characters x 2)
    uint32_t fileNameLength; // bytes
    uint8_t reserved964[4];
};

struct DiskIdentity {
    SmartAttribute* attributeList;
    char model[128];
    char serialNumber[128];
    char firmwareRevision[8];
    uint8_t firmwareTerminator;
    uint32_t driveTemperature;
    uint16_t temperature;
    uint8_t smartAvailable;
    uint8_t smartState;
    uint16_t cylinders;
    uint16_t heads;
    uint16_t sectorsPerTrack;
    uint32_t addressableSectors;
    uint8_t attributeCount;
};

struct DiskRecord {
    uint8_t nasMemberCode;
    uint8_t driveNumber; // 128 + disk number
    uint64_t sectorCount;
    uint32_t sectorSizeFactor;
    char16_t sizeText[32];
    uint8_t virtualDiskMarker;
    char16_t lettersText[105];
    DiskIdentity* identity;
};

struct VolumeRecord {
    uint8_t letterIndex;
    char16_t name[32];
    char16_t label[33];
    char16_t driveTypeText[32];
    uint64_t freeBytes;
    uint64_t sizeBytes;
    char16_t fileSystemName[32];
    uint8_t spannedFlag;
    uint8_t driveNumber;
    uint64_t firstSector;
    uint64_t sectorCount;
    uint64_t lastSector;
    uint8_t fileSystemSubCode;
    uint8_t family;
    uint32_t sectorSizeFactor;
    uint32_t fatPreset1;
    uint32_t fatPreset2;
    uint16_t fatPreset3;
    uint8_t fatPreset4;
    uint32_t fatPreset5;
    uint32_t* valueArray;
    uint32_t valueCount;
    uint8_t reserved334[33];
    char16_t sizeText[32];
    uint8_t freeSpaceFlag;
    uint32_t mapEntryCount;
    uint32_t unverifiedStart;
    uint32_t diskNodeNumber;
    uint8_t virtualDiskMarker;
    uint8_t originKind;
    uint16_t temperature;
    uint8_t smartPresent;
    uint8_t smartState;
    uint8_t partitionClass;
    uint8_t apfsFlag;
    uint32_t containerOrdinal;
    uint32_t fileSystemIndex;
    uint32_t fileSystemIndexCopy;
    uint32_t volumeObjectId;
    uint64_t objectMapId;
    uint64_t rootTreeId;
    uint64_t allocatedBlockCount;
    uint8_t rawVolumeMarker;
    uint8_t logicalImageType;
    uint64_t btrfsStart;
    uint64_t btrfsVolumeKey;
    uint8_t reserved510;
    uint8_t apfsEncrypted;
    // An assembled multi-disk source (RAID set, logical volume, dynamic
    // volume) that the volume is read from: its id in AssembledSources.h,
    // 0 for none. nasKind below says which kind of set it is.
    uint32_t assembledSourceId;
    uint8_t reserved516[39];
    uint8_t nasKind; // assembled sets: 1 to 3 the NAS type of their disks, 4 other md or LVM2 sets, 5 dynamic volumes
    uint8_t bitLockerFlag;
    uint8_t bitLockerContext[152];
};

#pragma pack(pop)

static_assert(sizeof(void*) == 8, "the stored records keep 8-byte pointer fields");
static_assert(sizeof(DriveNode) == 968, "DriveNode size");
static_assert(offsetof(DriveNode, nodeNumber) == 8, "DriveNode layout");
static_assert(offsetof(DriveNode, kind) == 11, "DriveNode layout");
static_assert(offsetof(DriveNode, record) == 12, "DriveNode layout");
static_assert(offsetof(DriveNode, backingPath) == 20, "DriveNode layout");
static_assert(offsetof(DriveNode, fileName) == 540, "DriveNode layout");
static_assert(offsetof(DriveNode, pathLength) == 956, "DriveNode layout");
static_assert(offsetof(DriveNode, fileNameLength) == 960, "DriveNode layout");

static_assert(sizeof(DiskRecord) == 297, "DiskRecord size");
static_assert(offsetof(DiskRecord, driveNumber) == 1, "DiskRecord layout");
static_assert(offsetof(DiskRecord, sectorCount) == 2, "DiskRecord layout");
static_assert(offsetof(DiskRecord, sectorSizeFactor) == 10, "DiskRecord layout");
static_assert(offsetof(DiskRecord, sizeText) == 14, "DiskRecord layout");
static_assert(offsetof(DiskRecord, virtualDiskMarker) == 78, "DiskRecord layout");
static_assert(offsetof(DiskRecord, lettersText) == 79, "DiskRecord layout");
static_assert(offsetof(DiskRecord, identity) == 289, "DiskRecord layout");

static_assert(sizeof(DiskIdentity) == 292, "DiskIdentity size");
static_assert(offsetof(DiskIdentity, model) == 8, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, serialNumber) == 136, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, firmwareRevision) == 264, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, firmwareTerminator) == 272, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, driveTemperature) == 273, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, temperature) == 277, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, smartAvailable) == 279, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, smartState) == 280, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, cylinders) == 281, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, heads) == 283, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, sectorsPerTrack) == 285, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, addressableSectors) == 287, "DiskIdentity layout");
static_assert(offsetof(DiskIdentity, attributeCount) == 291, "DiskIdentity layout");

static_assert(sizeof(VolumeRecord) == 709, "VolumeRecord size");
static_assert(offsetof(VolumeRecord, name) == 1, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, label) == 65, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, driveTypeText) == 131, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, freeBytes) == 195, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, sizeBytes) == 203, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, fileSystemName) == 211, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, spannedFlag) == 275, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, driveNumber) == 276, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, firstSector) == 277, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, sectorCount) == 285, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, lastSector) == 293, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, fileSystemSubCode) == 301, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, family) == 302, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, sectorSizeFactor) == 303, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, fatPreset1) == 307, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, fatPreset2) == 311, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, fatPreset3) == 315, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, fatPreset4) == 317, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, fatPreset5) == 318, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, valueArray) == 322, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, valueCount) == 330, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, sizeText) == 367, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, freeSpaceFlag) == 431, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, mapEntryCount) == 432, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, unverifiedStart) == 436, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, diskNodeNumber) == 440, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, virtualDiskMarker) == 444, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, originKind) == 445, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, temperature) == 446, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, smartPresent) == 448, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, smartState) == 449, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, partitionClass) == 450, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, apfsFlag) == 451, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, containerOrdinal) == 452, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, fileSystemIndex) == 456, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, fileSystemIndexCopy) == 460, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, volumeObjectId) == 464, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, objectMapId) == 468, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, rootTreeId) == 476, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, allocatedBlockCount) == 484, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, rawVolumeMarker) == 492, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, logicalImageType) == 493, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, btrfsStart) == 494, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, btrfsVolumeKey) == 502, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, apfsEncrypted) == 511, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, assembledSourceId) == 512, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, nasKind) == 555, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, bitLockerFlag) == 556, "VolumeRecord layout");
static_assert(offsetof(VolumeRecord, bitLockerContext) == 557, "VolumeRecord layout");

// Offsets of the pointer fields inside the BitLocker context area
// (metadata, key, tweak key), relative to the VolumeRecord.
constexpr size_t kBitLockerMetadataPtrOffset = 597;
constexpr size_t kBitLockerKeyPtrOffset = 661;
constexpr size_t kBitLockerTweakKeyPtrOffset = 677;

// One list of nodes with its append cursor and the next volume node number.
// The device load builds a new DriveList off to the side; the UI thread
// swaps it in whole (InstallDriveList).
struct DriveList {
    DriveNode* head = nullptr;
    DriveNode* last = nullptr;
    uint16_t nextNodeNumber = 257;
};

inline DiskRecord* DiskOf(const DriveNode* n) { return static_cast<DiskRecord*>(n->record); }
inline VolumeRecord* VolumeOf(const DriveNode* n) { return static_cast<VolumeRecord*>(n->record); }
inline DriveNodeKind KindOf(const DriveNode* n) { return static_cast<DriveNodeKind>(n->kind); }
bool IsDiskKind(uint8_t kind);   // kinds whose record is a DiskRecord (0, 4, 5, 6)
bool IsWholeDiskSource(uint8_t kind); // 0, 4, 6, 9
bool IsVolumeSource(uint8_t kind);    // 1, 2, 3, 7, 10, 13, 14, 17, 18, 19, 24..27

// Zero-filled allocations (calloc), as every builder expects.
DriveNode* NewDriveNode(DriveNodeKind kind, uint16_t nodeNumber, void* record);
DiskRecord* NewDiskRecord();
DiskIdentity* NewDiskIdentity();
VolumeRecord* NewVolumeRecord();

// Appends at the end of the list (the node's next becomes 0).
void AppendDriveNode(DriveList& list, DriveNode* node);
// Markers the virtual-machine disk listing leaves in the records it makes:
// the virtual machine's disk (DiskRecord) and the volumes on it
// (VolumeRecord, lost partitions found on it included).
constexpr uint8_t kVirtualDiskMarker = 11;
constexpr uint8_t kVirtualVolumeMarker = 10;
// Whether a node lies on the open virtual-machine disk (by its marker).
bool IsVirtualDiskNode(const DriveNode* node);

// Whether a node is one of the RAID pages' virtual RAID (its disk, kind 16,
// its volumes, kind 17, and the partitions found on it, kinds 18 and 19).
bool IsRaidDriveNode(const DriveNode* node);

// A node number no node of the list carries (one above the highest when
// that fits), so that a lookup by number finds exactly one node.
uint16_t UnusedNodeNumber(const DriveNode* head);

// Frees a chain of nodes with their records by the release rules: the value
// array of kinds 3 and 19, the BitLocker buffers of flagged kinds 1, 7 and
// 10 (through the installed releaser), the identity with its SMART list of
// kinds 0 and 4, then record and node.
void FreeDriveNodes(DriveNode* head);
void FreeDriveList(DriveList& list);

// Releases a BitLocker context stored in a VolumeRecord (its 152 bytes);
// installed by the BitLocker code. Without it the context holds no buffers.
extern void (*pfnFreeBitLockerContext)(uint8_t* context);

// Frees the global drive list (gApp) and installs that release as
// gApp.pfnFreeDriveLists. Called by every list build.
void InstallDriveListRelease();
// Replaces the global list with a list built elsewhere: frees the old list
// (and the selected source), takes over the nodes and the node counter.
// UI thread only.
void InstallDriveList(DriveList&& list);

// Zeroes the pointer fields of records read back from a stored copy.
void ClearRecordPointers(DriveNode* node);
void ClearRecordPointers(DiskRecord* disk);
void ClearRecordPointers(VolumeRecord* volume);

// UTF-16 fields (little-endian, possibly unaligned inside a packed record):
// copies at most fieldBytes / 2 - 1 units and a terminator. Pass the field
// and sizeof the field.
void SetText16(void* field, size_t fieldBytes, const QString& text);
QString Text16(const void* field, size_t fieldBytes);
// 8-bit fields: copies at most fieldBytes - 1 bytes and a terminator.
void SetText8(void* field, size_t fieldBytes, const QByteArray& text);
QByteArray Text8(const void* field, size_t fieldBytes);
// The backing-file path of a file-backed node, with its byte length.
void SetBackingPath(DriveNode* node, const QString& path);
