#pragma once
// The carving hit handed to a size finder: the 128-byte found-file layout of
// the result list followed by two 64-bit values. Only the fields the size
// finders and the dispatch use carry names here; the others keep their place
// so that the first 128 bytes can be copied into the found list unchanged.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Two (offset, length) pairs, both counted in bytes from the start of the hit.
// Pair 0 is the range shown as the file's picture, pair 1 a second embedded
// range. The record points at the caller's copy, zero-filled before a dispatch.
struct CarvedFragments {
    uint32_t dwOffset0;
    uint32_t dwLength0;
    uint32_t dwOffset1;
    uint32_t dwLength1;
};

struct RawFoundFileRecord {
    void* pNext;               // 0
    void* pLink;               // 8
    int64_t nSize;             // 16: found length in bytes
    uint64_t qwLocation;       // 24: location the signature search recorded
    uint32_t dwParentId;       // 32
    uint32_t dwOwnId;          // 36
    void* pName;               // 40
    void* pTreeItem;           // 48
    uint8_t bAttributes;       // 56
    uint8_t abModified[8];     // 57
    uint64_t ftDate;           // 65: FILETIME of the carved file (creation slot)
    uint32_t dwVideoPiece;     // 73: header-piece index of a movie, 0 for none
    uint64_t qwForeignBase;    // 77
    uint8_t bForeignSpc;       // 85
    uint8_t bFlags;            // 86
    uint8_t abListState[17];   // 87..103
    uint16_t wOffsetInUnit;    // 104
    uint8_t bCameraModel;      // 106: camera model code of a movie
    uint8_t bMftIndex;         // 107
    uint8_t bMovieFlags;       // 108: bit 0x40 = camera model recognised
    uint8_t bParentResolved;   // 109
    uint8_t bFsCode;           // 110
    uint8_t bFragmentMarker;   // 111
    void* pExtra;              // 112
    CarvedFragments* pFragments; // 120
    uint64_t qwExtra1;         // 128
    uint64_t qwExtra2;         // 136
};
#pragma pack(pop)

static_assert(sizeof(CarvedFragments) == 16, "fragment block is 16 bytes");
static_assert(sizeof(RawFoundFileRecord) == 144, "hit record is 128 + 16 bytes");
static_assert(offsetof(RawFoundFileRecord, nSize) == 16, "size at 16");
static_assert(offsetof(RawFoundFileRecord, qwLocation) == 24, "location at 24");
static_assert(offsetof(RawFoundFileRecord, bAttributes) == 56, "attributes at 56");
static_assert(offsetof(RawFoundFileRecord, ftDate) == 65, "creation time at 65");
static_assert(offsetof(RawFoundFileRecord, dwVideoPiece) == 73, "video piece at 73");
static_assert(offsetof(RawFoundFileRecord, bFlags) == 86, "flags at 86");
static_assert(offsetof(RawFoundFileRecord, wOffsetInUnit) == 104, "offset in unit at 104");
static_assert(offsetof(RawFoundFileRecord, bCameraModel) == 106, "camera model at 106");
static_assert(offsetof(RawFoundFileRecord, bMovieFlags) == 108, "movie flags at 108");
static_assert(offsetof(RawFoundFileRecord, bFsCode) == 110, "file-system code at 110");
static_assert(offsetof(RawFoundFileRecord, pFragments) == 120, "fragment block at 120");
static_assert(offsetof(RawFoundFileRecord, qwExtra1) == 128, "trailing values at 128");

constexpr uint8_t kMovieModelKnown = 0x40;
