#pragma once
// ext2/3/4 on-disk structures, parsed from byte buffers: the superblock (with
// the checks that make its numbers safe to divide and multiply by), group
// descriptors, inodes (with the inline data an inode keeps in itself),
// extent trees, classic block maps and directory blocks (live entries and
// the deleted ones left in the slack of their neighbours). Nothing here
// reads a disk: tree and map walks take a block reader, so the fuzz targets
// and the tests feed them from memory. Every count and offset taken from
// disk is held to its buffer and to the volume.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace extfs {

constexpr uint16_t kSuperMagic = 0xEF53;
constexpr uint16_t kExtentMagic = 0xF30A;
constexpr uint32_t kRootInode = 2;
constexpr uint32_t kSuperblockOffset = 1024;

// Inode flags.
constexpr uint32_t kInodeIndexFlag = 0x1000;       // hashed directory
constexpr uint32_t kInodeExtentsFlag = 0x80000;
constexpr uint32_t kInodeInlineDataFlag = 0x10000000;

// Incompatible features.
constexpr uint32_t kIncompatFiletype = 0x2;
constexpr uint32_t kIncompatMetaBg = 0x10;
constexpr uint32_t kIncompat64Bit = 0x80;
constexpr uint32_t kIncompatInlineData = 0x8000;

struct Superblock {
    uint32_t inodesCount = 0;
    uint64_t blocksCount = 0;
    uint32_t firstDataBlock = 0;
    uint32_t blockSize = 0;        // 1024 ... 65536
    uint32_t blocksPerGroup = 0;
    uint32_t inodesPerGroup = 0;
    uint16_t inodeSize = 128;
    uint16_t descSize = 32;        // 32, or 64 ... with the 64-bit feature
    uint16_t blockGroupNr = 0;     // the group of this copy (backups)
    uint32_t firstInode = 11;      // the first inode that is not reserved
    uint32_t featureCompat = 0;
    uint32_t featureIncompat = 0;
    uint32_t featureRoCompat = 0;
    uint32_t revLevel = 0;
    QString volumeName;

    uint32_t GroupCount() const;   // groups that the blocks make
    bool Is64Bit() const { return featureIncompat & kIncompat64Bit; }
};

enum class SuperVerdict { Valid, NoMagic, Implausible };

// Parses and checks a superblock (at least 1024 bytes at p). volumeBytes
// (0: unknown) is what the source holds of the volume: a superblock whose
// group table lies beyond it or whose group numbers do not add up is
// Implausible, with the reason in *why. Blocks past it are no reason: a
// volume cut short (a partial copy of a failing disk) is read as far as it
// goes, and reads beyond fail.
SuperVerdict ParseSuperblock(const uint8_t* p, size_t len, uint64_t volumeBytes, Superblock* out,
                             QString* why = nullptr);

struct GroupDesc {
    uint64_t blockBitmap = 0;
    uint64_t inodeBitmap = 0;
    uint64_t inodeTable = 0;
    uint16_t flags = 0;
};

// A descriptor of descSize bytes at p; 64-bit halves only with the 64-bit
// feature and descriptors of 64 bytes or more.
GroupDesc ParseGroupDesc(const uint8_t* p, const Superblock& sb);
// Whether the descriptor's three locations lie inside the volume and its
// inode table fits there.
bool GroupDescPlausible(const GroupDesc& gd, const Superblock& sb);

struct Inode {
    uint16_t mode = 0;
    uint16_t linksCount = 0;
    uint64_t size = 0;
    uint32_t atime = 0, ctime = 0, mtime = 0, dtime = 0;
    uint32_t flags = 0;
    uint8_t block[60] = {};        // block map, extent root or inline data
    std::vector<uint8_t> inlineTail; // the rest of inline data (system.data)

    bool IsDir() const { return (mode & 0xF000) == 0x4000; }
    bool IsRegular() const { return (mode & 0xF000) == 0x8000; }
    bool IsSymlink() const { return (mode & 0xF000) == 0xA000; }
    bool HasExtents() const { return flags & kInodeExtentsFlag; }
    bool HasInlineData() const { return flags & kInodeInlineDataFlag; }
    bool IsFreed() const { return dtime != 0 || linksCount == 0; }
    bool IsEmpty() const;          // an inode never used (all zero mode and size)
};

// Parses an inode of inodeSize bytes (p holds at least that many). The
// inline data beyond the 60 bytes of the block area comes from the inode's
// own extended-attribute area ("system.data").
bool ParseInode(const uint8_t* p, size_t inodeSize, Inode* out);

// One run of a file: count blocks from logical block `logical` lie from
// physical block `physical` on. Unwritten extents read as zeros.
struct Extent {
    uint64_t logical = 0;
    uint64_t physical = 0;
    uint32_t count = 0;
    bool unwritten = false;
};

// Reads block `block` (blockSize bytes) into buf; false when it cannot.
using BlockReader = std::function<bool(uint64_t block, uint8_t* buf)>;

struct MapStats {
    uint32_t damaged = 0;  // nodes refused: bad magic, counts past the node, loops, depth
};

// The extents of an extent tree whose root is the 60-byte block area.
// Bounded: depth at most 5, each node read once, counts held to the node,
// physical blocks held to the volume, at most maxExtents runs.
std::vector<Extent> WalkExtentTree(const uint8_t* root, const Superblock& sb, const BlockReader& read,
                                   MapStats* stats = nullptr, size_t maxExtents = 1u << 20);

// The runs of a classic block map (12 direct, single, double and triple
// indirect) for a file of fileBlocks blocks. Zero pointers are holes; a
// pointer beyond the volume ends the map there.
std::vector<Extent> WalkBlockMap(const uint8_t* blockArea, uint64_t fileBlocks, const Superblock& sb,
                                 const BlockReader& read, MapStats* stats = nullptr);

struct DirEntry {
    uint32_t inode = 0;    // 0: a removed entry that kept only its name
    uint8_t fileType = 0;  // 1 file, 2 directory, 7 symlink ... 0 unknown
    QString name;
    bool deleted = false;  // found in the slack behind a live entry
};

struct DirParseStats {
    uint32_t badRecords = 0; // record lengths of 0 or past the block, names past their record
};

// Entries of one directory block (len bytes). With slack, the deleted
// entries left behind live ones are given too. maxInode bounds inode
// numbers (0: none). Stops at a record that cannot be right and counts it.
std::vector<DirEntry> ParseDirBlock(const uint8_t* p, size_t len, uint32_t maxInode, bool slack,
                                    DirParseStats* stats = nullptr);

// Entries of a directory kept inline: the 4-byte parent inode, then entries
// in the rest of the block area and in the inline tail.
std::vector<DirEntry> ParseInlineDir(const Inode& inode, uint32_t maxInode, DirParseStats* stats = nullptr);

// The first block of an hashed directory is the index root: only "." and
// ".." are entries there. The interior index blocks hold one empty record
// that spans the block.
bool IsIndexNodeBlock(const uint8_t* p, size_t len);

// Whether a block starts like the first block of a directory: "." then "..".
bool LooksLikeDirFirstBlock(const uint8_t* p, size_t len, uint32_t* self = nullptr, uint32_t* parent = nullptr);

} // namespace extfs
