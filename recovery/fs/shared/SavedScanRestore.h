#pragma once
// What the readers share when a saved scan is taken back: the fields of the
// scan-information header record that every reader reads at the same place, the input the loader hands a reader's
// restore (its file-system part, the saved source node, the saved found
// entries) and the outcome it hands back (with the source opened again,
// whole, which the loader keeps alive while the scan is on show).
//
// Everything here comes from a file: a reader bounds every count and
// length by the bytes it was given.
#include "recovery/app/Result.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/ScanSourcePresence.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct VolumeRecord;

namespace savedscan {

#pragma pack(push, 1)
// Bytes 72 to 1188 of the header record of a scan-information file: the
// saved source and the found totals, the same for every reader (one name per
// byte). The readers' own fields inside it do not overlap: each is named
// after its reader. The rest of the record is the readers' (their restore
// files) and the file's (scanning/ScanInfoFile.h).
struct CommonBlock {
    uint8_t sourceIsFile;          // 72
    uint8_t volumeStart[8];        // 73: sector of the scanned volume on its source
    uint8_t lastSector[8];         // 81
    uint8_t sectorCount[8];        // 89
    uint8_t foundBytes[8];         // 97
    uint8_t entryCount[4];         // 105
    uint8_t driveRecordCount[2];   // 109
    char title[128];               // 111
    char makerText[128];           // 239
    uint8_t reserved367;           // 367
    uint8_t sourcePath[520];       // 368: UTF-16LE, zero-padded
    char diskModel[128];           // 888
    char diskSerial[128];          // 1016
    char diskFirmware[9];          // 1144
    uint8_t diskValue[4];          // 1153: the disk's 32-bit sector count
    uint8_t sourceNodeKind;        // 1157: drive-node kind of the source
    uint8_t apfsRecords[4];        // 1158: APFS: file records of its part
    uint8_t btrfsRecords[4];       // 1162: Btrfs: inode records of its part
    uint8_t nasExtents[4];         // 1166: ext, Btrfs: NAS extent records of the part
    uint8_t reserved1170[8];       // 1170
    uint8_t nasSelector;           // 1178: ext, Btrfs
    uint8_t exfatClusterCount[4];  // 1179: exFAT
    // Non-zero: the source is kept in a file (an image, a virtual disk) and
    // counts as present without a check.
    uint8_t noCheck;               // 1183
    uint8_t ntfsDataRecords[4];    // 1184: NTFS: data records of its part
    uint8_t virtualDiskType;       // 1188: 0 none, 1 VMDK, 2 VDI, 3 VHD, 4 VHDX
};
#pragma pack(pop)

// Header record offsets read by every reader.
constexpr size_t kRecordBytes = 2033;
constexpr size_t kDriveNumber = 2;
constexpr size_t kSectorUnit = 21;     // u32: bytes per sector / 512
constexpr size_t kFolderRecords = 61;  // u32: NTFS folder records in the part
constexpr size_t kCommonBlock = 72;    // CommonBlock
constexpr size_t kScanMode = 1267;     // 1 quick, 2 deep
// The fields of the common block, as offsets in the record.
constexpr size_t kSourceIsFile = kCommonBlock + offsetof(CommonBlock, sourceIsFile);
constexpr size_t kVolumeStart = kCommonBlock + offsetof(CommonBlock, volumeStart);
constexpr size_t kLastSector = kCommonBlock + offsetof(CommonBlock, lastSector);
constexpr size_t kSectorCount = kCommonBlock + offsetof(CommonBlock, sectorCount);
constexpr size_t kSourcePath = kCommonBlock + offsetof(CommonBlock, sourcePath);
constexpr size_t kDiskModel = kCommonBlock + offsetof(CommonBlock, diskModel);
constexpr size_t kDiskSerial = kCommonBlock + offsetof(CommonBlock, diskSerial);
constexpr size_t kDiskFirmware = kCommonBlock + offsetof(CommonBlock, diskFirmware);
constexpr size_t kDiskValue = kCommonBlock + offsetof(CommonBlock, diskValue);
constexpr size_t kSourceNodeKind = kCommonBlock + offsetof(CommonBlock, sourceNodeKind);
constexpr size_t kApfsRecords = kCommonBlock + offsetof(CommonBlock, apfsRecords);
constexpr size_t kBtrfsRecords = kCommonBlock + offsetof(CommonBlock, btrfsRecords);
constexpr size_t kNasExtents = kCommonBlock + offsetof(CommonBlock, nasExtents);
constexpr size_t kNasSelector = kCommonBlock + offsetof(CommonBlock, nasSelector);
constexpr size_t kExFatClusterCount = kCommonBlock + offsetof(CommonBlock, exfatClusterCount);
constexpr size_t kNoCheck = kCommonBlock + offsetof(CommonBlock, noCheck);
constexpr size_t kNtfsDataRecords = kCommonBlock + offsetof(CommonBlock, ntfsDataRecords);
constexpr size_t kVirtualDiskType = kCommonBlock + offsetof(CommonBlock, virtualDiskType);

static_assert(sizeof(CommonBlock) == 1189 - kCommonBlock, "the common block ends with byte 1188");
static_assert(kSourceIsFile == 72 && kVolumeStart == 73 && kLastSector == 81 && kSectorCount == 89, "");
static_assert(kCommonBlock + offsetof(CommonBlock, foundBytes) == 97, "");
static_assert(kCommonBlock + offsetof(CommonBlock, entryCount) == 105, "");
static_assert(kCommonBlock + offsetof(CommonBlock, driveRecordCount) == 109, "");
static_assert(kCommonBlock + offsetof(CommonBlock, title) == 111, "");
static_assert(kCommonBlock + offsetof(CommonBlock, makerText) == 239, "");
static_assert(kSourcePath == 368 && kDiskModel == 888 && kDiskSerial == 1016 && kDiskFirmware == 1144, "");
static_assert(kDiskValue == 1153 && kSourceNodeKind == 1157 && kApfsRecords == 1158 && kBtrfsRecords == 1162, "");
static_assert(kNasExtents == 1166 && kNasSelector == 1178 && kExFatClusterCount == 1179, "");
static_assert(kNoCheck == 1183 && kNtfsDataRecords == 1184 && kVirtualDiskType == 1188, "");

constexpr size_t kNtfsFolderRecordBytes = 30;
constexpr size_t kNasExtentBytes = 5249;

uint8_t Get8(const uint8_t* h, size_t off);
uint16_t Get16(const uint8_t* h, size_t off);
uint32_t Get32(const uint8_t* h, size_t off);
uint64_t Get64(const uint8_t* h, size_t off);
void Put8(uint8_t* h, size_t off, uint8_t v);
void Put16(uint8_t* h, size_t off, uint16_t v);
void Put32(uint8_t* h, size_t off, uint32_t v);
void Put64(uint8_t* h, size_t off, uint64_t v);

// One saved found entry, as the reader's tables need it.
struct SavedEntry {
    uint32_t ownId = 0;
    uint8_t fsCode = 0;
    bool folder = false;
    int64_t size = 0;
    bool hasTimes = false;            // any of its four time values is set
    const uint8_t* hfsInfo = nullptr; // the entry's 168-byte block (HFS+), else null
};

struct RestoreInput {
    RestoreInput() = default;
    // A restore that reads the header record alone (FAT, exFAT, NTFS,
    // cloud images) is given the environment alone.
    RestoreInput(ScanSourceEnvironment environment) : env(std::move(environment)) {}

    ScanSourceEnvironment env;
    const uint8_t* part = nullptr;   // the file-system part of the file
    size_t partBytes = 0;
    const VolumeRecord* selectedVolume = nullptr; // the saved source, when a volume
    std::vector<SavedEntry> entries;
};

// How a restore fails, each with its reason: the source is not there (the
// hint that names it), it is there but cannot be opened (its path), or the
// saved scan cannot be taken back (why).
enum class RestoreFailure { Missing, Unreadable, Refused };

// What a restore hands back: the file or device read again and, when the
// reader does not keep it itself, that source opened again, whole (the
// loader keeps it alive while the scan is on show).
struct RestoredSource {
    QString path;
    std::unique_ptr<ByteSource> source;
};
using RestoreResult = Result<RestoredSource, RestoreFailure>;

// The saved source of a header record, and of its common block.
SavedScanSource SavedSourceOf(const uint8_t* header);
SavedScanSource SavedSourceOf(const CommonBlock& block);

// Looks for the saved source (ScanSourcePresence.h) and opens it again,
// whole: the image file, the opened virtual disk, or the device of the disk
// found again (under its number now). Missing: the hint was told; the
// failure carries it. *unit gets the sector-size unit to read with (the
// saved one, or the found disk's). After success the source is open.
RestoreResult ReopenSavedSource(const uint8_t* header, const ScanSourceEnvironment& env, const ScanSourceRules& rules,
                                uint32_t* unit);

// Bounded reads through bytes from a file (a scan-information file, its
// file-system part): nothing is handed out past the end.
class PartReader {
public:
    PartReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    size_t Left() const { return m_size - m_pos; }
    const uint8_t* Here() const { return m_data + m_pos; }
    bool AtEnd() const { return m_pos == m_size; }
    const uint8_t* Take(uint64_t n)
    {
        if (n > Left())
            return nullptr;
        const uint8_t* p = m_data + m_pos;
        m_pos += size_t(n);
        return p;
    }
    // Skips count records of size bytes each (false when they do not fit).
    bool Skip(uint64_t count, uint64_t size)
    {
        if (size != 0 && count > Left() / size)
            return false;
        return Take(count * size) != nullptr;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace savedscan
