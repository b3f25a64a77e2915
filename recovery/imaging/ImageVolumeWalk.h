#pragma once
// The volumes inside a disk image, found for the Recover From Image page:
// the MBR with its chain of extended partitions, a GPT behind the
// protective entry, and when the table gives nothing, a volume written
// without a table (ext, FAT, NTFS, exFAT, BitLocker), an Apple partition
// map, or a GPT disk of Apple or Linux partitions (APFS containers give one
// row per data volume). The walk only makes rows; the page builds a node
// from a row when it is picked.
//
// Every read goes through ReadImageSectors; a failed read is looked at as a
// zero sector. Extended-partition chains are followed once per table (a
// chain that points back into itself ends there), Apple map counts are
// bounded by the file, and sector numbers are 64-bit throughout.
#include <QString>
#include <QVector>
#include <cstdint>
#include <set>

namespace imagevol {

// Column 7 of a row: the file system a picked row is built with.
enum FsCode : int {
    kFsUnset = 0,
    kFsFat = 2,
    kFsExFat = 3,
    kFsNtfs = 4,
    kFsLinux = 6,
    kFsHfsPlus = 7,
    kFsApfs = 9,
};

struct ImageVolumeRow {
    QString name;              // column 0
    uint64_t startSector = 0;  // column 1, sectors of the image's sector size
    uint64_t sectorCount = 0;  // for the size text, column 6
    QString fileSystem;        // column 5: "FAT32", "NTFS", "EXTx", "APFS", "--", or empty
    int fsCode = kFsUnset;     // column 7
    bool apfs = false;
    uint32_t apfsObjectIdLow = 0; // column 8
    uint32_t apfsIndex = 0;       // column 9
};

// The walk's shared values; the page resets the first three before each
// top-level walk, the walk numbers its "IMG_Volume" names itself.
struct WalkState {
    uint64_t partitionTableSector = 0;
    uint64_t extendedBaseSector = 0;
    uint16_t imageVolumeNo = 0;
    uint8_t extendedDepth = 0;
    std::set<uint64_t> tablesSeen; // extended-partition tables already walked
};

// Sector size of an image in 512-byte units from its identification tail
// (1 when the file cannot be read, carries no tail of ours, or gives no
// plausible sector size).
uint32_t ImageSectorUnit(const QString& path);

// Rows of the volumes found in the image at path, walking the table at
// tableSector (0 for the image's own first sector), in the order found.
QVector<ImageVolumeRow> DetectVolumesInImage(const QString& path, uint32_t unit, uint64_t tableSector,
                                             WalkState& state);
// The same from the top with a fresh state.
QVector<ImageVolumeRow> DetectVolumesInImage(const QString& path);

} // namespace imagevol
