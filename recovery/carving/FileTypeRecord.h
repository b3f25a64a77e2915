#pragma once
// One signature record of the file-type database HeaderFile64.cfg. The file
// is a bare sequence of these 337-byte records; in memory a record keeps the
// same layout with its four stored-order numbers in host order and the two
// link slots used as list pointers.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct FileTypeRecord {
    FileTypeRecord* pNext;          // 0: link slot, ignored in the file
    FileTypeRecord* pPrev;          // 8: link slot, ignored in the file
    char szTypeName[260];           // 16: NUL-padded; may fill the field
    uint32_t dwNameLength;          // 276: stored big-endian 16-bit + two zero bytes
    char szExtension[16];           // 280: "JPEG, JPG"; 16 characters leave no NUL
    uint32_t dwExtensionLength;     // 296: like the name length
    uint32_t dwSignatureOffset;     // 300: stored big-endian
    uint8_t bSignatureLength;       // 304: 0 to 15
    uint8_t bySignature[15];        // 305
    uint8_t bSelected;              // 320
    uint8_t bAdded;                 // 321: set on records the editor adds
    uint16_t wTypeId;               // 322: stored little-endian
    uint32_t dwMaxSizeKB;           // 324: stored big-endian
    uint8_t bBuiltIn;               // 328
    uint8_t bGroup;                 // 329: FileTypeGroup
    uint32_t dwFirstSignature;      // 330: stored little-endian; 1 on a type's first record
    uint8_t abReserved[3];          // 334
};
#pragma pack(pop)

static_assert(sizeof(FileTypeRecord) == 337, "file-type record is 337 bytes");
static_assert(offsetof(FileTypeRecord, szTypeName) == 16, "name at 16");
static_assert(offsetof(FileTypeRecord, dwNameLength) == 276, "name length at 276");
static_assert(offsetof(FileTypeRecord, szExtension) == 280, "extension at 280");
static_assert(offsetof(FileTypeRecord, dwExtensionLength) == 296, "extension length at 296");
static_assert(offsetof(FileTypeRecord, dwSignatureOffset) == 300, "signature offset at 300");
static_assert(offsetof(FileTypeRecord, bSignatureLength) == 304, "signature length at 304");
static_assert(offsetof(FileTypeRecord, bySignature) == 305, "signature at 305");
static_assert(offsetof(FileTypeRecord, bSelected) == 320, "selected at 320");
static_assert(offsetof(FileTypeRecord, bAdded) == 321, "added flag at 321");
static_assert(offsetof(FileTypeRecord, wTypeId) == 322, "type id at 322");
static_assert(offsetof(FileTypeRecord, dwMaxSizeKB) == 324, "maximum size at 324");
static_assert(offsetof(FileTypeRecord, bBuiltIn) == 328, "built-in flag at 328");
static_assert(offsetof(FileTypeRecord, bGroup) == 329, "group at 329");
static_assert(offsetof(FileTypeRecord, dwFirstSignature) == 330, "first-signature flag at 330");
static_assert(offsetof(FileTypeRecord, abReserved) == 334, "reserved at 334");

constexpr size_t kFileTypeRecordSize = sizeof(FileTypeRecord);
constexpr uint8_t kMaxSignatureLength = 15;
constexpr uint16_t kFirstUserTypeId = 272;

// Groups (the editor's order; code = position + 1).
enum class FileTypeGroup : uint8_t {
    Application = 1,
    Document = 2,
    Video = 3,
    Text = 4,
    Audio = 5,
    Photos = 6,
    Archive = 7,
    Miscellaneous = 8,
};

// One chosen extension: upper case, no dot, NUL-padded.
struct SelectedExtensionNode {
    SelectedExtensionNode* pNext;
    char szExtension[32];
};
