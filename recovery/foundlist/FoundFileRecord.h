#pragma once
// The record of one found file or folder. Scan-information files store it
// whole (128 bytes behind a one-byte name length, followed by the UTF-16
// name), so the layout is binding to the byte. Pointer fields carry no
// meaning in a file: a reader of a file zeroes them before the record joins
// the live list.
//
// Bytes that other parts of the program know under other names:
// - 8 is the link word (0 in list nodes; the optical folder adder hands the
//   stored copy's address back in it), not a back link;
// - 98 says "listed in the tag list"; the colour tag is byte 99;
// - 101 is reserved and stays 0;
// - 86 bit 3 means encrypted data;
// - 108 bit 7 is set by the FAT-style directory decoders.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct FoundFileRecord {
    FoundFileRecord* pNext;          // 0: next record of the found list, 0 at the tail
    void* pLink;                     // 8: link word
    int64_t nSize;                   // 16: file size in bytes, 0 for folders
    uint64_t qwFirstUnit;            // 24: first data unit in the entry's own file system
    uint32_t dwParentId;             // 32
    uint32_t dwOwnId;                // 36
    char16_t* pName;                 // 40: name copy (zero-terminated), list nodes only; read it
                                     //     through FoundRecordName (a set low bit marks Latin-1)
    void* pTreeItem;                 // 48: folder-tree item, set on the user-interface thread
    uint8_t bAttributes;             // 56: 0x10 folder, 0x20 archive
    uint32_t dwModifiedLow;          // 57
    uint32_t dwModifiedHigh;         // 61
    uint32_t dwCreatedLow;           // 65
    uint32_t dwCreatedHigh;          // 69
    uint32_t dwVideoPieceKey;        // 73
    uint64_t qwForeignBase;          // 77: base of a foreign structure, 0xFFFFFE for NTFS ones
    uint8_t bForeignSectorsPerCluster; // 85
    uint8_t bFlags;                  // 86: FoundFlag bits
    uint8_t bCheckClassic;           // 87: check code in the Classic List
    uint32_t dwTypeFolderId;         // 88: folder of the file-type tree listing the record
    uint8_t bCheckFileList;          // 92
    uint8_t bMarkedIn;               // 93: list whose marked counters include the file
    uint8_t bTypeTreeLevel;          // 94
    uint8_t bCheckDeleted;           // 95
    uint8_t bInDeletedList;          // 96
    uint8_t bCategoryCode;           // 97: category of a signature-scan folder
    uint8_t bInTagList;              // 98
    uint8_t bTagNumber;              // 99: 0 none, 1-7 colour tags, 8 bookmark
    uint8_t bCheckTagList;           // 100
    uint8_t bReserved101;            // 101
    uint8_t bCheckedInClassic;       // 102
    uint8_t bCheckedInFileList;      // 103
    uint16_t wOffsetInUnit;          // 104
    uint8_t bReaderDetail;           // 106
    uint8_t bMftRecordIndex;         // 107
    uint8_t bReaderFlags;            // 108
    uint8_t bParentResolved;         // 109
    uint8_t bFileSystemCode;         // 110: FoundFsCode
    uint8_t bFragmentMode;           // 111: 8 when pFragments describes the data
    void* pExtraData;                // 112: e.g. the HFS+ reader's 168-byte block
    void* pFragments;                // 120: 16-byte fragment block
};
#pragma pack(pop)

static_assert(sizeof(FoundFileRecord) == 128, "found-file record is 128 bytes");
static_assert(offsetof(FoundFileRecord, pLink) == 8, "link word at 8");
static_assert(offsetof(FoundFileRecord, nSize) == 16, "size at 16");
static_assert(offsetof(FoundFileRecord, qwFirstUnit) == 24, "first unit at 24");
static_assert(offsetof(FoundFileRecord, dwParentId) == 32, "parent id at 32");
static_assert(offsetof(FoundFileRecord, dwOwnId) == 36, "own id at 36");
static_assert(offsetof(FoundFileRecord, pName) == 40, "name at 40");
static_assert(offsetof(FoundFileRecord, pTreeItem) == 48, "tree item at 48");
static_assert(offsetof(FoundFileRecord, bAttributes) == 56, "attributes at 56");
static_assert(offsetof(FoundFileRecord, dwModifiedLow) == 57, "modified time at 57");
static_assert(offsetof(FoundFileRecord, dwModifiedHigh) == 61, "modified time at 61");
static_assert(offsetof(FoundFileRecord, dwCreatedLow) == 65, "created time at 65");
static_assert(offsetof(FoundFileRecord, dwCreatedHigh) == 69, "created time at 69");
static_assert(offsetof(FoundFileRecord, dwVideoPieceKey) == 73, "video piece key at 73");
static_assert(offsetof(FoundFileRecord, qwForeignBase) == 77, "foreign base at 77");
static_assert(offsetof(FoundFileRecord, bForeignSectorsPerCluster) == 85, "foreign spc at 85");
static_assert(offsetof(FoundFileRecord, bFlags) == 86, "flags at 86");
static_assert(offsetof(FoundFileRecord, bCheckClassic) == 87, "classic check at 87");
static_assert(offsetof(FoundFileRecord, dwTypeFolderId) == 88, "type folder at 88");
static_assert(offsetof(FoundFileRecord, bCheckFileList) == 92, "file-list check at 92");
static_assert(offsetof(FoundFileRecord, bMarkedIn) == 93, "marked-in at 93");
static_assert(offsetof(FoundFileRecord, bTypeTreeLevel) == 94, "type level at 94");
static_assert(offsetof(FoundFileRecord, bCheckDeleted) == 95, "deleted check at 95");
static_assert(offsetof(FoundFileRecord, bInDeletedList) == 96, "in deleted list at 96");
static_assert(offsetof(FoundFileRecord, bCategoryCode) == 97, "category at 97");
static_assert(offsetof(FoundFileRecord, bInTagList) == 98, "in tag list at 98");
static_assert(offsetof(FoundFileRecord, bTagNumber) == 99, "tag number at 99");
static_assert(offsetof(FoundFileRecord, bCheckTagList) == 100, "tag check at 100");
static_assert(offsetof(FoundFileRecord, bReserved101) == 101, "reserved at 101");
static_assert(offsetof(FoundFileRecord, bCheckedInClassic) == 102, "checked classic at 102");
static_assert(offsetof(FoundFileRecord, bCheckedInFileList) == 103, "checked file list at 103");
static_assert(offsetof(FoundFileRecord, wOffsetInUnit) == 104, "offset in unit at 104");
static_assert(offsetof(FoundFileRecord, bReaderDetail) == 106, "reader detail at 106");
static_assert(offsetof(FoundFileRecord, bMftRecordIndex) == 107, "MFT index at 107");
static_assert(offsetof(FoundFileRecord, bReaderFlags) == 108, "reader flags at 108");
static_assert(offsetof(FoundFileRecord, bParentResolved) == 109, "parent resolved at 109");
static_assert(offsetof(FoundFileRecord, bFileSystemCode) == 110, "file-system code at 110");
static_assert(offsetof(FoundFileRecord, bFragmentMode) == 111, "fragment mode at 111");
static_assert(offsetof(FoundFileRecord, pExtraData) == 112, "extra data at 112");
static_assert(offsetof(FoundFileRecord, pFragments) == 120, "fragments at 120");

// Attribute bits (FAT meanings).
constexpr uint8_t kFoundAttrFolder = 0x10;
constexpr uint8_t kFoundAttrArchive = 0x20;

// Bits of bFlags.
enum FoundFlag : uint8_t {
    kFoundDeleted = 0x01,
    kFoundCompressed = 0x02,  // NTFS compressed; exFAT data follows the chain
    kFoundBySignature = 0x04,
    kFoundEncrypted = 0x08,
};

// File-system code stored in byte 110.
enum class FoundFsCode : uint8_t {
    None = 0,
    Fat = 1,
    Ntfs = 2,
    ExFat = 3,
    Ext = 4,
    HfsPlus = 5,
    Apfs = 6,
    Btrfs = 7,
    CloudImage = 8,
};

// The number by which a scanner names itself to the root builders. It is
// not the file-system code above (ScannerFsCode translates).
enum class ScannerCode : uint8_t {
    Fat = 1,
    Ntfs = 2,
    ExFat = 3,
    Optical = 4,
    Ext = 5,
    HfsPlus = 6,
    Apfs = 7,
    Btrfs = 8,
    CloudImage = 9,
};

// Special own ids.
constexpr uint32_t kRootIdFatExFatExt = 1;
constexpr uint32_t kRootIdHfsApfsCloud = 2;
constexpr uint32_t kRootIdNtfsBtrfs = 5;
constexpr uint32_t kLostFoldersId = 0x7FFFFFFF;
// "NTFS Folders" of a FAT-family scan, "FAT Folders" of an NTFS scan: what
// was found of the other family in unused space.
constexpr uint32_t kForeignFoldersId = 0xFFFFFE;
// "FAT Folders" of the exFAT, ext and HFS+ readers.
constexpr uint32_t kFatFoldersId = 0xFFFFFC;

// Check codes of the per-list check-state bytes.
constexpr uint8_t kCheckChecked = 1;
constexpr uint8_t kCheckPartly = 2;
constexpr uint8_t kCheckUnchecked = 3;

// Own id of a scan's root for a scanner code; 0 for codes outside the table.
uint32_t ScannerRootId(ScannerCode code);
// File-system code that a scanner's records carry; None outside the table.
FoundFsCode ScannerFsCode(ScannerCode code);
