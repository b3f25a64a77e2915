#pragma once
// The lost-partition scan file: the partitions a lost-volume search found,
// kept so that they can be listed again (and one of them scanned) without
// searching again. In this order, all integers little-endian:
//   1. the scan-information header (ScanInfoHeader, 2560 bytes) with only
//      the record count (109), product title (111), maker text (239),
//      virtual-disk type (1188), the version of the running product (1350 or
//      1354) and the file type 12 (1358) set; every other byte zero;
//   2. LostPartitionSourceBlock, 1024 bytes: date, source name, size text
//      and kind of the searched source;
//   3. one record per found-partition node (kinds 2, 3, 13, 14), in list
//      order: the DriveNode (968 bytes), its VolumeRecord (709 bytes) and,
//      for kinds 3 and 14, the record's 32-bit values (4 x valueCount).
// The records are stored byte for byte with their pointer fields zero, and a
// reader never keeps a pointer from the file.
//
// Writing goes to a file beside the chosen name, every write checked, and is
// renamed over it only when all of it reached the disk. Reading checks the
// whole file first (each count bounded by the bytes left) and builds the
// nodes into a list of its own: a damaged file gives a reason and no nodes.
#include "recovery/disk/DriveRecords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace lostpart {

constexpr uint8_t kLostPartitionFileType = 12;
constexpr size_t kSourceBlockBytes = 1024;
constexpr size_t kSourceBlockUsedBytes = 624;
constexpr int kMaxSourceNameChars = 260;
constexpr int kMaxLoadedNameChars = 255;

#pragma pack(push, 1)
struct LostPartitionSourceBlock {
    uint8_t dateText[64];    // 0: UTF-16, at most 32 characters
    uint8_t sourceName[520]; // 64: UTF-16, at most 260 characters
    uint8_t fileType;        // 584: 12
    uint8_t zero585[4];      // 585
    char sizeText[32];       // 589: 8-bit
    uint8_t sourceKind;      // 621: 0 or 4 disk, 6 disk image, 9 other file, 0 virtual disk or none
    uint8_t zero622[402];    // 622-1023
};
#pragma pack(pop)
static_assert(sizeof(LostPartitionSourceBlock) == kSourceBlockBytes, "source block is 1024 bytes");
static_assert(offsetof(LostPartitionSourceBlock, sourceName) == 64, "");
static_assert(offsetof(LostPartitionSourceBlock, fileType) == 584, "");
static_assert(offsetof(LostPartitionSourceBlock, sizeText) == 589, "");
static_assert(offsetof(LostPartitionSourceBlock, sourceKind) == 621, "");

// Kinds of the found-partition nodes the file holds.
bool IsFoundPartitionKind(uint8_t kind);

struct LostPartitionSaveInput {
    const DriveNode* driveList = nullptr; // head of the drive list
    uint8_t productCode = 16;
    uint8_t virtualDiskType = 0; // 1-4 when the searched source is a virtual disk
    QString virtualDiskPath;
    QString dateText; // empty: now (ScanInfoDateText)
};

struct LostPartitionSaveResult {
    bool saved = false;
    QString error; // not saved: why, for the user
    uint32_t records = 0;
};

// The source block for the input (the searched source found in the list).
void BuildLostPartitionSourceBlock(const LostPartitionSaveInput& input, const QString& dateText,
                                   LostPartitionSourceBlock* out);

// Writes the file. Nothing is left at path unless saved is true (an older
// file there stays until the new one replaces it whole).
LostPartitionSaveResult WriteLostPartitionFile(const LostPartitionSaveInput& input, const QString& path);

struct LoadedLostPartitions {
    LoadedLostPartitions() = default;
    ~LoadedLostPartitions();
    LoadedLostPartitions(const LoadedLostPartitions&) = delete;
    LoadedLostPartitions& operator=(const LoadedLostPartitions&) = delete;

    DriveList nodes;             // the restored partitions, in file order (caller takes them over)
    uint8_t virtualDiskType = 0; // 1-4: the source was a virtual disk (sourceName its path)
    QString dateText;
    QString sourceName;
    uint8_t sourceKind = 0;
    QByteArray sizeText;
};

struct LostPartitionLoadOptions {
    uint8_t productCode = 16;
    // Opens the saved virtual disk again (type 1 VMDK, 2 VDI, 3 VHD, 4
    // VHDX); a file whose virtual disk does not open loads nothing. Without
    // it such a file is refused.
    std::function<bool(uint8_t type, const QString& path, QString* error)> reopenVirtualDisk;
};

// Checks and takes apart a file held in memory. False (with a translated
// reason, out left empty) for a file of another product, a damaged or a
// truncated one.
bool ParseLostPartitionFile(const uint8_t* data, size_t size, uint8_t productCode, LoadedLostPartitions* out,
                            QString* error);
// Reads the file, parses it and reopens a virtual-disk source.
bool ReadLostPartitionFile(const QString& path, const LostPartitionLoadOptions& options, LoadedLostPartitions* out,
                           QString* error);

class LostPartitionText {
    Q_DECLARE_TR_FUNCTIONS(LostPartitionText)
};

} // namespace lostpart
