#pragma once
// The scan-information file (".DAT"): a finished scan of one source saved so
// that its results can be loaded again without scanning. In this order:
//   1. ScanInfoHeader, 2560 bytes (common fields and the reader's fields);
//   2. ScanInfoSourceBlock, 1024 bytes (date, source label, BitLocker bytes);
//   3. the file-system part of the writer kind (may be empty);
//   4. the drive records: one group per node of the drive list;
//   5. the selected source: its DriveNode and record;
//   6. the found records, FoundRecordEntry after FoundRecordEntry to the end.
// All integers little-endian, every structure byte-packed. The records of
// the drive list and the found list are stored byte for byte with their
// pointer fields zero; a reader never follows one.
//
// Bytes 72 to 1188 are the common block of every reader
// (savedscan::CommonBlock). The file-system fields of the header are the
// ones the readers' restore routines take back (fatfs::FatScanHeader,
// fatfs::ExFatScanHeader, ntfs::NtfsScanHeader): the writer fills them
// through those layouts. The
// ext, HFS+, APFS and Btrfs scanners fill their fields and write and read
// their file-system parts themselves (their *ScanRestore.cpp files).
//
// Saving is atomic: the file is written beside its final name and renamed
// over it only when every byte reached the disk, so a full disk or a stop
// never leaves a damaged file under the chosen name.
#include "recovery/fs/shared/SavedScanRestore.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

class BTRFS;
class CDosPartition;
class CloudFileSys;
class CexFAT;
class LinuxFileSys;
class MacFileSys;
class NTFileSys;
class QAPFS;
class QIODevice;
struct DriveNode;
struct FoundFileRecord;

namespace scaninfo {

// First header byte: which file system's part follows and which reader
// takes it back.
enum class WriterKind : uint8_t {
    None = 0,
    Fat = 2, // also raw (unformatted) volumes and whole disks
    ExFat = 3,
    Ntfs = 4,
    Ext = 6,
    HfsPlus = 7,
    Apfs = 9,
    Btrfs = 10,
    CloudImage = 11,
};
// Kinds whose file-system part this program writes and reads.
bool IsSupportedWriterKind(uint8_t kind);

constexpr uint8_t kScanInfoFormatVariant = 1;
constexpr uint8_t kScanInfoFileType = 11;       // 12: the lost-partition scan file
constexpr size_t kScanInfoHeaderBytes = 2560;
constexpr size_t kScanInfoHeaderUsedBytes = 2033; // the rest is always zero
constexpr size_t kScanInfoSourceBlockBytes = 1024;
constexpr size_t kScanInfoSourceBlockUsedBytes = 624;
constexpr size_t kNtfsFolderRecordBytes = 30;
constexpr size_t kMovieJoinRecordBytes = 61;
constexpr size_t kNtfsDataRecordBytes = 55;
constexpr size_t kMftRunEntryBytes = 18;
constexpr size_t kDiskIdentityDetailBytes = 102;
constexpr size_t kHfsFileInfoBytes = 168;
constexpr size_t kFragmentBlockBytes = 16;
constexpr int kMaxStoredNameChars = 255;

// Titles by product code; the "Phto" is part of the format (files are
// compared against it on load).
extern const char kScanInfoTitleData[46];  // product code 16
extern const char kScanInfoTitlePhoto[46]; // product code 32
// The maker's fixed line, 36 characters.
extern const char kScanInfoMakerText[37];
// The version number stored for the running product: the version text
// without its dots ("12.3.0.2" gives 12302).
uint32_t ScanInfoVersionNumber();

#pragma pack(push, 1)
struct ScanInfoHeader {
    uint8_t writerKind;              // 0: WriterKind
    uint8_t formatVariant;           // 1
    uint8_t driveNumber;             // 2: <128 volume letter index, >=128 disk
    uint8_t fsFields3[18];           // 3-20: the reader's
    uint8_t sectorUnit[4];           // 21: bytes per sector / 512
    uint8_t fsFields25[36];          // 25-60
    uint8_t ntfsFolderRecordCount[4]; // 61
    uint8_t fsFields65[7];           // 65-71
    savedscan::CommonBlock common;   // 72-1188: the saved source, found totals, title
    uint8_t zero1189[9];             // 1189-1197
    uint8_t movieJoinCount[4];       // 1198
    uint8_t fsFields1202[148];       // 1202-1349
    uint8_t versionData[4];          // 1350: product code 16
    uint8_t versionPhoto[4];         // 1354: product code 32
    uint8_t fileType;                // 1358: 11
    uint8_t zero1359[1201];          // 1359-2559
};

struct ScanInfoSourceBlock {
    uint8_t dateText[64];            // 0: UTF-16, at most 32 characters
    uint8_t sourceLabel[520];        // 64: UTF-16, at most 260 characters
    uint8_t fileType;                // 584: 11
    uint8_t reserved585[4];          // 585
    uint8_t zero589[33];             // 589-621
    uint8_t bitLockerSource;         // 622
    uint8_t bitLockerClearKey;       // 623
    uint8_t zero624[400];            // 624-1023
};
#pragma pack(pop)

static_assert(sizeof(ScanInfoHeader) == kScanInfoHeaderBytes, "header is 2560 bytes");
static_assert(offsetof(ScanInfoHeader, driveNumber) == 2 && offsetof(ScanInfoHeader, sectorUnit) == 21, "");
static_assert(offsetof(ScanInfoHeader, ntfsFolderRecordCount) == 61, "");
static_assert(offsetof(ScanInfoHeader, common) == savedscan::kCommonBlock, "");
static_assert(offsetof(ScanInfoHeader, movieJoinCount) == 1198 && offsetof(ScanInfoHeader, versionData) == 1350, "");
static_assert(offsetof(ScanInfoHeader, versionPhoto) == 1354 && offsetof(ScanInfoHeader, fileType) == 1358, "");
static_assert(sizeof(ScanInfoSourceBlock) == kScanInfoSourceBlockBytes, "second block is 1024 bytes");
static_assert(offsetof(ScanInfoSourceBlock, sourceLabel) == 64 && offsetof(ScanInfoSourceBlock, fileType) == 584, "");
static_assert(offsetof(ScanInfoSourceBlock, reserved585) == 585, "");
static_assert(offsetof(ScanInfoSourceBlock, bitLockerSource) == 622 && offsetof(ScanInfoSourceBlock, bitLockerClearKey) == 623, "");

// Header offsets of the fields that decide the layout of the file-system
// part (shared by writer and reader).
namespace hdr {
constexpr size_t kFatLength = 4;        // FAT, exFAT: sectors
constexpr size_t kClusterMapBytes = 12; // FAT, exFAT
constexpr size_t kFsSubCode = 27;
constexpr size_t kFatCopyState = 28;    // 2: no FAT copy
constexpr size_t kRunEntries = 53;      // NTFS
constexpr size_t kRunBytes = 57;        // NTFS
constexpr size_t kHasRunList = 71;      // NTFS
constexpr size_t kNtfsDataRecords = savedscan::kNtfsDataRecords;
} // namespace hdr

// What a save writes, gathered by the caller from the program's state (the
// thread takes it from gApp; tests and the probe give their own).
struct ScanInfoSaveInput {
    WriterKind kind = WriterKind::None;
    const DriveNode* driveList = nullptr; // head of the drive list
    const DriveNode* selected = nullptr;  // the scanned source (null: none)
    uint32_t sectorUnit = 1;              // bytes per sector / 512
    uint8_t productCode = 16;
    uint8_t scanLocation = 0;             // 1 My Documents, 2 Desktop, 3 chosen folder
    QString chosenFolder;
    uint8_t virtualDiskType = 0;          // 1-4 when the source is a virtual disk
    QString virtualDiskPath;
    uint64_t volumeStartSector = 0;       // of the scanned volume on its source
    QString sourcePath;                   // the file or device the scanner read
    bool sourceIsFile = false;
    // The scanner of the kind (the one that matches `kind` must be set).
    CDosPartition* fat = nullptr;
    CexFAT* exfat = nullptr;
    NTFileSys* ntfs = nullptr;
    LinuxFileSys* ext = nullptr;
    MacFileSys* hfs = nullptr;
    QAPFS* apfs = nullptr;
    BTRFS* btrfs = nullptr;
    CloudFileSys* cloud = nullptr;
    bool deepScan = false;                // the scan mode stored for HFS+, APFS and Btrfs
    // Found-list totals stored in the header.
    uint64_t foundBytes = 0;
    uint32_t entryCount = 0;
    // Polled between found records; true ends the save without a file.
    std::function<bool()> stopRequested;
    // The number of found records written so far (at 1, 2, then every 50).
    std::function<void(uint32_t)> progress;
};

enum class SaveOutcome { Saved, Stopped, Failed };
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    QString error;          // Failed: what went wrong, for the user
    uint32_t recordsWritten = 0;
};

// Writes the file. Nothing is left at path unless the outcome is Saved (an
// older file there stays until the new one replaces it whole).
SaveResult WriteScanInfoFile(const ScanInfoSaveInput& input, const QString& path);

// The steps of a save, public for tests.
// The second block for the input at the given local time text.
void BuildSourceBlock(const ScanInfoSaveInput& input, const QString& dateText, ScanInfoSourceBlock* out);
QString ScanInfoDateText(); // now, "2026-12-17 Thu 14:03:09" (day name of the locale)
// Header: common fields and the writer kind's fields. False (with the
// reason) when the kind is not supported or its scanner is missing.
bool BuildHeader(const ScanInfoSaveInput& input, ScanInfoHeader* out, QString* error);
// Whether a record of the found list is written: folders of the folder
// tree (no file-type view parent) and every file.
bool IsStoredFoundRecord(const FoundFileRecord& rec);
// Sizes of the optional blocks after an entry's name.
size_t HfsBlockBytes(const FoundFileRecord& rec);
size_t FragmentBlockBytes(const FoundFileRecord& rec);
// Appends one FoundRecordEntry (name cut at 255 characters); hfsBlock: the
// 168-byte block of an HFS+ file (else the record's own, or zeros).
bool WriteFoundRecordEntry(QIODevice& out, const FoundFileRecord& rec, const QString& name,
                           const uint8_t* hfsBlock = nullptr);

class ScanInfoText {
    Q_DECLARE_TR_FUNCTIONS(ScanInfoText)
};

} // namespace scaninfo
