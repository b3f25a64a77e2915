#pragma once
// Pieces of QuickTime / ISO media movies met during a signature pass, for the
// joining passes that run after it: header pieces recorded by the movie
// finders' recorders, loose "mdat" (data) and "moov" (index) pieces recorded
// from sectors that no finder took.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct ChunkOffsetNode {
    ChunkOffsetNode* pNext;
    uint64_t qwOffset; // chunk position from the start of the movie, as stored in the table
};

struct VideoDataPiece {
    VideoDataPiece* pNext;
    uint64_t qwUnit;      // unit in which the "mdat" type was seen
    uint32_t dwBoxLength; // "mdat" length (low 32 bits of a 64-bit length)
    uint32_t dwTypeOffset; // 4, or 500 when the box header ends a 512-byte sector
    uint8_t bUsed;
    uint8_t bKind;        // 1 for type offset 4, 4 for type offset 500
};

struct VideoMoovPiece {
    VideoMoovPiece* pNext;
    uint64_t qwUnit;      // unit that begins with the "moov" box
    uint32_t dwBoxLength;
    uint32_t dwTypeOffset; // always 4
    uint8_t bUsed;
    uint8_t bHeaderKind;  // kind of the header piece it was joined with
    ChunkOffsetNode* pChunkOffsets;
};

// Stored whole in scan-information files: the layout is fixed.
struct VideoHeaderPiece {
    VideoHeaderPiece* pNext;   // 0
    uint64_t qwHeaderBlock;    // 8: unit holding the atom after "ftyp"
    uint32_t dwHeaderLength;   // 16: bytes of the movie the header piece covers
    uint64_t qwDataPosition;   // 20
    uint32_t dwDataMdatOffset; // 28
    uint32_t dwMdatSize;       // 32
    uint64_t qwMoovBlock;      // 36
    uint32_t dwMoovLength;     // 44
    uint32_t dwPieceIndex;     // 48
    uint8_t bKind;             // 52
    ChunkOffsetNode* pChunkList; // 53
};
#pragma pack(pop)

static_assert(sizeof(ChunkOffsetNode) == 16, "chunk offset node");
static_assert(sizeof(VideoHeaderPiece) == 61, "header piece is 61 bytes");
static_assert(offsetof(VideoHeaderPiece, dwHeaderLength) == 16, "header length at 16");
static_assert(offsetof(VideoHeaderPiece, qwDataPosition) == 20, "data position at 20");
static_assert(offsetof(VideoHeaderPiece, dwMdatSize) == 32, "mdat size at 32");
static_assert(offsetof(VideoHeaderPiece, qwMoovBlock) == 36, "moov block at 36");
static_assert(offsetof(VideoHeaderPiece, dwPieceIndex) == 48, "piece index at 48");
static_assert(offsetof(VideoHeaderPiece, bKind) == 52, "kind at 52");
static_assert(offsetof(VideoHeaderPiece, pChunkList) == 53, "chunk list at 53");

// Header piece kinds.
enum : uint8_t {
    kVideoIndexFirst = 0,      // "moov" right after "ftyp", not yet joined
    kVideoIndexFirstJoined = 1, // joined with a data piece that begins with "mdat" (or tested without a match)
    kVideoDataFirstAt500 = 2,  // data first, "mdat" type at byte 500 of a 512-byte sector
    kVideoIndexFirstJoined500 = 4,
    kVideoDataFirst = 5,
};

// Largest number of chunk offsets kept for one piece: tables longer than a
// window are cut by the window anyway; this bounds a damaged count.
constexpr uint32_t kMaxChunkOffsetsPerPiece = 1u << 16;

void FreeChunkOffsetList(ChunkOffsetNode* head);
uint32_t CountChunkOffsets(const ChunkOffsetNode* head);
// Frees the loose data and index pieces (with their chunk lists).
void FreeLooseVideoDataPieces();
void FreeLooseVideoMoovPieces();
// Frees every video piece list of the global state and empties the index hash.
void FreeAllVideoPieces();
