#pragma once
// The program's own disk-image files (".img"): the sector data of a disk, a
// volume or a range of sectors from byte 0, then copies of the source's
// records (the description blocks), then a 512-byte identification tail:
//
//   tail  0  u64  sector count (512-byte units for an optical drive)
//         8  u32  image kind: 6 disk, 7 volume, 8 optical drive, 9 removable disk, 0 other
//        12  128  source name, UTF-16LE, zero-filled, not terminated when full
//       140  262  image magic of the product (42 characters), zero-filled
//       402  u64 x3, u32 x2, u8  a volume's saved record values (record offsets 468, 476,
//                                484, 464, 460, 492), else zero
//       435  7    zero
//       442  u8   a volume's file-system family, else 0
//       443  u32  sector size in bytes
//       447  64   creation date text, UTF-16LE ("2021/3/7 Sun 14:05:09")
//       511  u8   1
//
// All numbers little-endian. The records are written with their pointer
// fields zeroed and read back the same way.
#include "recovery/app/Result.h"
#include "recovery/disk/DriveRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace diskimage {

constexpr size_t kTailBytes = 512;
constexpr size_t kDiskBlocksBytes = sizeof(DiskRecord) + sizeof(DiskIdentity); // 589
constexpr size_t kVolumeBlocksBytes = sizeof(VolumeRecord);                     // 709
constexpr size_t kOpticalBlocksBytes = sizeof(DiskRecord);                      // 297

enum ImageKind : uint32_t {
    kOtherSource = 0,
    kPhysicalDisk = 6,
    kVolumeImage = 7,
    kOpticalDrive = 8,
    kRemovableDisk = 9,
};

// Tail field offsets.
namespace tail {
constexpr size_t kSectorCount = 0;
constexpr size_t kKind = 8;
constexpr size_t kSourceName = 12;
constexpr size_t kSourceNameBytes = 128;
constexpr size_t kMagic = 140;
constexpr size_t kMagicField = 262;
constexpr size_t kMagicLength = 42;
constexpr size_t kVolumeValues = 402;
constexpr size_t kFamily = 442;
constexpr size_t kSectorSize = 443;
constexpr size_t kDate = 447;
constexpr size_t kDateBytes = 64;
constexpr size_t kEndByte = 511;
} // namespace tail

// The magic of the product code (32 photo recovery, 16 data recovery);
// empty for any other code.
QByteArray ImageMagic(uint8_t productCode);
// What a reader says of an image that does not carry the product's magic.
QString NotOursText(uint8_t productCode);

// Image kind of a source node kind (0 -> 6, 4 -> 9, volumes -> 7, 5 -> 8, else 0).
uint32_t ImageKindOfNode(uint8_t nodeKind);
// Length of the description blocks a reader expects before the tail of an
// image of that kind (kind 8 images are read without blocks).
size_t DescriptionBytesForReader(uint32_t imageKind);
// Sector size of the source in bytes: 512 x its record's unit (1 when 0),
// 2048 for an optical drive, 0 for sources without a record of either kind.
uint32_t SourceSectorSize(const DriveNode* source);
// The name the tail keeps for the source: the node's file name, else the
// volume's name, else the disk's model.
QString SourceDisplayName(const DriveNode* source);
// "2021/3/7 Sun 14:05:09": the short day name of the system locale.
QString CreationDateText(const QDateTime& when);

// The description blocks and the tail of an image of `source` holding
// `sectorsDone` sectors of its sector size.
QByteArray BuildDescriptionAndTail(const DriveNode* source, uint64_t sectorsDone, uint8_t productCode,
                                   const QDateTime& when);

struct ImageTail {
    uint64_t sectorCount = 0;
    uint32_t kind = 0;
    QString sourceName;
    QByteArray magic;
    uint64_t objectMapId = 0;         // record offset 468
    uint64_t rootTreeId = 0;          // 476
    uint64_t allocatedBlockCount = 0; // 484
    uint32_t volumeObjectId = 0;      // 464
    uint32_t fileSystemIndexCopy = 0; // 460
    uint8_t rawVolumeMarker = 0;      // 492
    uint8_t family = 0;
    uint32_t sectorSize = 0;
    QString dateText;

    // Sector size in 512-byte units (1 when the tail gives less than 512).
    uint32_t SectorUnit() const { return sectorSize >= 512 ? sectorSize / 512 : 1; }
};
// Reads the 512 tail bytes (no check).
ImageTail ParseTail(const uint8_t* bytes);

enum class Rejection {
    EmptyPath,       // nothing to do and nothing to say
    UndefinedFormat, // cannot be opened, or the name does not end in ".img"
    NotOurs,         // too short, or the tail lacks the product's magic
};

struct AcceptedImage {
    QString path;
    uint64_t fileSize = 0;
    ImageTail tail;
    // The records of the description blocks, pointers zeroed: disk and
    // identity for kinds 6 and 9, volume for kind 7.
    DiskRecord disk{};
    DiskIdentity identity{};
    VolumeRecord volume{};
    bool hasDisk = false;
    bool hasVolume = false;
    // Bytes of sector data before the description blocks.
    uint64_t DataBytes() const;
};
using AcceptResult = Result<AcceptedImage, Rejection>;

// Whether the file is an image of this product: opened read-only, name
// ending in ".img" (exactly), at least blocks + tail long, the magic of
// productCode in its tail. The failure's reason is the text the imaging
// page shows ("Undefined Image Format" or the product's rejection text).
AcceptResult AcceptImageFile(const QString& path, uint8_t productCode);

} // namespace diskimage
