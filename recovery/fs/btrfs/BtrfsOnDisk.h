#pragma once
// Btrfs structures as they lie on disk (all little-endian) and their
// parsers: the superblock, tree node headers, leaf items and key pointers,
// chunk items and the chunk map that turns logical addresses into byte
// offsets on the device, inode items, directory entries, file extent items,
// root items and root references, and the three compressions of extent
// data (zlib, LZO, zstd).
//
// Every parser takes a buffer and its length and reads nothing outside it;
// counts and offsets from disk are held to the buffer.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace btrfs {

constexpr uint64_t kSuperblockOffset = 0x10000;
// The superblock copies: the primary, then the mirrors at 64 MiB and 256 GiB.
constexpr uint64_t kSuperblockCopies[] = {0x10000, 0x4000000, 0x4000000000ull};
constexpr size_t kSuperblockBytes = 4096;
constexpr size_t kHeaderBytes = 0x65;
constexpr size_t kItemBytes = 25;
constexpr size_t kKeyPtrBytes = 33;
constexpr size_t kSysChunkArrayOffset = 0x32B;
constexpr size_t kSysChunkArrayMax = 2048;
constexpr uint32_t kMaxNodeSize = 65536;
// The most items a node of the largest size can hold.
constexpr uint32_t kMaxLeafItems = (kMaxNodeSize - kHeaderBytes) / kItemBytes;
// Trees are at most 8 levels deep (levels 0 to 7).
constexpr uint8_t kMaxLevel = 7;

// Item types read.
enum ItemType : uint8_t {
    kInodeItem = 1,
    kInodeRef = 12,
    kDirItem = 84,
    kDirIndex = 96,
    kExtentData = 108,
    kRootItem = 132,
    kRootBackref = 144,
    kRootRef = 156,
    kFreeSpaceExtent = 199,
    kFreeSpaceBitmap = 200,
    kChunkItem = 228,
};

// Well-known object ids.
constexpr uint64_t kRootTreeId = 1;
constexpr uint64_t kChunkTreeId = 3;
constexpr uint64_t kFsTreeId = 5;
constexpr uint64_t kFreeSpaceTreeId = 10;
constexpr uint64_t kFirstFreeObjectId = 256;   // first subvolume; top folder of every subvolume
constexpr uint64_t kFirstChunkTreeObjectId = 256;
// Subvolume ids end below the reserved range of negative ids.
constexpr uint64_t kLastFreeObjectId = 0xFFFFFFFFFFFFFF00ull;

// Chunk type bits.
constexpr uint64_t kChunkData = 1, kChunkSystem = 2, kChunkMetadata = 4;
constexpr uint64_t kChunkRaid0 = 1u << 3, kChunkRaid1 = 1u << 4, kChunkDup = 1u << 5, kChunkRaid10 = 1u << 6,
                   kChunkRaid5 = 1u << 7, kChunkRaid6 = 1u << 8, kChunkRaid1C3 = 1u << 9, kChunkRaid1C4 = 1u << 10;

// Directory entry types.
constexpr uint8_t kFtRegular = 1, kFtDirectory = 2, kFtSymlink = 7;

// Extent types and compressions.
constexpr uint8_t kExtentInline = 0, kExtentRegular = 1, kExtentPrealloc = 2;
constexpr uint8_t kCompressNone = 0, kCompressZlib = 1, kCompressLzo = 2, kCompressZstd = 3;

uint16_t Le16(const uint8_t* p);
uint32_t Le32(const uint8_t* p);
uint64_t Le64(const uint8_t* p);

struct Key {
    uint64_t objectId = 0;
    uint8_t type = 0;
    uint64_t offset = 0;
};
Key ParseKey(const uint8_t* p);

struct Superblock {
    uint8_t fsid[16] = {};
    uint64_t byteNumber = 0;       // where this copy lies
    uint64_t generation = 0;
    uint64_t rootTree = 0;         // logical address of the root tree's root node
    uint64_t chunkTree = 0;
    uint64_t totalBytes = 0;
    uint64_t bytesUsed = 0;
    uint64_t rootDirObjectId = 0;
    uint64_t deviceCount = 0;
    uint32_t sectorSize = 0;
    uint32_t nodeSize = 0;
    uint32_t sysChunkArraySize = 0;
    uint64_t deviceId = 0;         // of the device this copy was read from
    QString label;
    std::vector<uint8_t> sysChunkArray;
};

enum class SuperblockVerdict { Valid, BadMagic, WrongPlace, BadNodeSize, BadSectorSize, BadChunkArray };

// Parses a superblock copy of len bytes (at least 4096) that was read at
// byte `at` of the device. Only a copy whose magic, own place, node size
// (4 KiB to 64 KiB, a power of two, not below the sector size), sector size
// (4 KiB to 64 KiB, a power of two) and system chunk array size fit is valid.
SuperblockVerdict ParseSuperblock(const uint8_t* data, size_t len, uint64_t at, Superblock* out);

struct NodeHeader {
    uint8_t fsid[16] = {};
    uint64_t byteNumber = 0;   // the node's own logical address
    uint64_t flags = 0;
    uint64_t generation = 0;
    uint64_t owner = 0;
    uint32_t itemCount = 0;
    uint8_t level = 0;
};
// False when len is below the header.
bool ParseNodeHeader(const uint8_t* data, size_t len, NodeHeader* out);

// The node size a leaf shows by itself: its first item's data ends at the
// node's end. 0 when the header is not a leaf's (written, level 0, items
// that fit) or that end is no node size (a power of two, 4 to 64 KiB).
uint32_t LeafNodeSize(const uint8_t* data, size_t len);

struct LeafItem {
    Key key;
    uint32_t dataOffset = 0; // from the start of the node (header included)
    uint32_t dataSize = 0;
};
// The items of a leaf of len bytes whose data lies inside the node. Items
// whose data runs outside are left out and counted in *badItems; the walk
// ends where the item headers leave the node.
std::vector<LeafItem> ParseLeafItems(const uint8_t* node, size_t len, uint32_t* badItems = nullptr);

struct KeyPointer {
    Key key;
    uint64_t child = 0;
    uint64_t generation = 0;
};
// The key pointers of an internal node, held to its length.
std::vector<KeyPointer> ParseKeyPointers(const uint8_t* node, size_t len);

struct ChunkStripe {
    uint64_t deviceId = 0;
    uint64_t offset = 0;     // byte offset on that device
};
struct ChunkItem {
    uint64_t logical = 0;    // the key offset
    uint64_t length = 0;
    uint64_t stripeLength = 0;
    uint64_t type = 0;
    uint16_t subStripes = 0;
    std::vector<ChunkStripe> stripes;
};
// A chunk item of len bytes: false when it is shorter than its stripes.
bool ParseChunkItem(const uint8_t* data, size_t len, uint64_t logical, ChunkItem* out);
// The chunks of the superblock's system chunk array (key + item pairs),
// up to the first entry that does not parse.
std::vector<ChunkItem> ParseSysChunkArray(const uint8_t* data, size_t len);

// Where a logical address lies on this device: the chunk map of the volume.
// Chunks are refused (and counted) when their stripes on this device leave
// the device, when they overlap a chunk already taken, or when their
// profile stripes data over several devices (RAID 0/10/5/6), which one
// device cannot give back. Mirrored profiles (DUP, RAID 1) keep every copy
// on this device, so that a damaged copy can be read from the other.
class ChunkMap {
public:
    // deviceId: the device's id from its superblock; deviceBytes: its size.
    void Reset(uint64_t deviceId, uint64_t deviceBytes);
    // True when the chunk was taken (also when it was known already).
    bool Add(const ChunkItem& chunk);
    // The byte offsets of every copy of logical..logical+len on the device
    // (the first copy first); empty when the range is not mapped as a whole
    // by one chunk.
    std::vector<uint64_t> Map(uint64_t logical, uint64_t len) const;
    size_t ChunkCount() const { return m_chunks.size(); }
    uint32_t Refused() const { return m_refused; }
    bool Empty() const { return m_chunks.empty(); }

private:
    struct Entry {
        uint64_t logical;
        uint64_t length;
        std::vector<uint64_t> copies;
    };
    std::vector<Entry> m_chunks; // sorted by logical start
    uint64_t m_deviceId = 0;
    uint64_t m_deviceBytes = 0;
    uint32_t m_refused = 0;
};

struct InodeItem {
    uint64_t generation = 0;
    uint64_t size = 0;
    uint64_t bytesUsed = 0;
    uint32_t linkCount = 0;
    uint32_t mode = 0;
    uint64_t flags = 0;
    int64_t accessTime = 0;
    int64_t changeTime = 0;
    int64_t modificationTime = 0;
    int64_t creationTime = 0;
    bool IsFolder() const { return (mode & 0170000) == 0040000; }
    bool IsRegular() const { return (mode & 0170000) == 0100000; }
};
bool ParseInodeItem(const uint8_t* data, size_t len, InodeItem* out);

struct DirEntry {
    Key location;          // inode item (or root item of a subvolume) of the entry
    uint64_t transid = 0;
    uint8_t type = 0;
    QByteArray name;       // raw bytes (UTF-8 as written)
};
// The entries packed into one directory item (several share an item when
// their name hashes collide); an entry that runs past the item ends the list.
// Names longer than 255 bytes are refused.
std::vector<DirEntry> ParseDirEntries(const uint8_t* data, size_t len);

struct FileExtent {
    uint64_t generation = 0;
    uint64_t ramBytes = 0;     // decoded size of the whole extent
    uint8_t compression = 0;
    uint8_t encryption = 0;
    uint16_t otherEncoding = 0;
    uint8_t type = 0;
    // Regular and preallocated: the extent on disk and the part of it the
    // file uses (offset and count in decoded bytes).
    uint64_t diskAddress = 0;  // logical; 0 is a hole
    uint64_t diskBytes = 0;
    uint64_t offset = 0;
    uint64_t numBytes = 0;
    // Inline: the data inside the item.
    uint32_t inlineOffset = 0; // from the start of the item data
    uint32_t inlineBytes = 0;
};
bool ParseFileExtent(const uint8_t* data, size_t len, FileExtent* out);

struct RootItem {
    uint64_t generation = 0;
    uint64_t rootDirId = 0;
    uint64_t rootNode = 0;     // logical address of the tree's root node
    uint8_t level = 0;
};
bool ParseRootItem(const uint8_t* data, size_t len, RootItem* out);

struct RootRef {
    uint64_t dirId = 0;
    uint64_t sequence = 0;
    QByteArray name;
};
bool ParseRootRef(const uint8_t* data, size_t len, RootRef* out);

// Decodes one compressed extent (zlib, LZO in the Btrfs framing of 4 KiB
// segments, or zstd) into at most maxOut bytes. False when the data does not
// decode; *out then holds what was decoded before the damage.
bool Decompress(uint8_t compression, const uint8_t* data, size_t len, size_t maxOut, std::vector<uint8_t>* out);

// The name of a compression for messages ("zlib", "lzo", "zstd").
const char* CompressionName(uint8_t compression);

} // namespace btrfs
