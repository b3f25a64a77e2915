#pragma once
// On-disk structures of HFS+, HFSX and classic HFS volumes, decoded from
// big-endian bytes into plain values: the volume header, the master
// directory block, B-tree nodes (descriptor, record offsets, header record)
// and the records of the catalog and extents-overflow trees. Every decoder
// takes the length of what it reads and refuses anything that would reach
// past it; nothing here reads a source.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hfs {

struct Extent {
    uint32_t start = 0; // allocation block
    uint32_t count = 0; // blocks
};

// A fork as a catalog record or the volume header states it. Classic HFS
// forks fill the first three extents.
struct Fork {
    uint64_t logicalSize = 0;
    uint32_t totalBlocks = 0;
    Extent extents[8];
};

// What the scanner needs of a volume's top structure.
struct VolumeInfo {
    bool classic = false;       // HFS (master directory block "BD")
    bool caseSensitive = false; // HFSX
    uint32_t blockSize = 0;     // allocation block size in bytes
    uint32_t totalBlocks = 0;
    uint64_t firstBlockByte = 0; // byte of allocation block 0 from the volume start
    Fork allocationFile;        // HFS+: the allocation bitmap
    Fork extentsFile;
    Fork catalogFile;
    uint32_t journalInfoBlock = 0; // HFS+: 0 when the volume keeps no journal
    uint16_t bitmapSector = 0;     // HFS: first sector of the volume bitmap
    // Classic HFS wrapping an HFS+ volume: its first block and block count.
    bool wrapsHfsPlus = false;
    uint16_t embeddedStart = 0;
    uint16_t embeddedCount = 0;
};

// 512 bytes of an HFS+ or HFSX volume header ("H+"/"HX"). False for another
// signature, or a block size that is not a power of two from 512 up.
bool ParseVolumeHeader(const uint8_t* p, size_t len, VolumeInfo* out);
// 162 bytes of a classic HFS master directory block ("BD").
bool ParseMasterDirectoryBlock(const uint8_t* p, size_t len, VolumeInfo* out);

// B-tree node kinds.
constexpr int8_t kLeafNode = -1;
constexpr int8_t kIndexNode = 0;
constexpr int8_t kHeaderNode = 1;
constexpr int8_t kMapNode = 2;

struct NodeDescriptor {
    uint32_t forwardLink = 0;
    uint32_t backLink = 0;
    int8_t kind = 0;
    uint8_t height = 0;
    uint16_t recordCount = 0;
};

// One record of a node: its bytes are node[offset, offset + length).
struct RecordSpan {
    uint16_t offset = 0;
    uint16_t length = 0;
};

struct NodeView {
    NodeDescriptor desc;
    std::vector<RecordSpan> records;
};

enum class NodeVerdict : uint8_t {
    Ok,
    BadSize,       // node size not a power of two from 512 to 32768
    BadDescriptor, // unknown kind, or more records than the node can hold
    BadOffsets,    // an offset outside the record area or out of order
};

bool IsValidNodeSize(uint32_t size);
// Decodes a node's descriptor and its record offset table. With Ok, every
// record lies between the descriptor and the offset table and records do
// not overlap; a record's length runs to the next record's offset (the last
// one to the free-space offset).
NodeVerdict ParseNode(const uint8_t* node, size_t nodeSize, NodeView* out);

// The header record (record 0 of node 0).
struct HeaderRecord {
    uint16_t depth = 0;
    uint32_t rootNode = 0;
    uint32_t leafRecords = 0;
    uint32_t firstLeaf = 0;
    uint32_t lastLeaf = 0;
    uint16_t nodeSize = 0;
    uint16_t maxKeyLength = 0;
    uint32_t totalNodes = 0;
    uint32_t freeNodes = 0;
};
// The header record of a header node read whole; false when the node is
// not a header node or its node size is not valid.
bool ParseHeaderNode(const uint8_t* node, size_t len, HeaderRecord* out);
// Only the node size, from the first 512 bytes of a header node (to learn
// how much of the node to read).
uint16_t HeaderNodeSize(const uint8_t* first512);

// Catalog record types.
enum CatalogType : uint8_t {
    kCatalogFolder = 1,
    kCatalogFile = 2,
    kCatalogFolderThread = 3,
    kCatalogFileThread = 4,
};

struct CatalogRecord {
    uint8_t type = 0;
    uint32_t parentId = 0;
    std::u16string name;     // HFS+: UTF-16 units in host order
    std::string classicName; // HFS: the name's bytes
    uint32_t id = 0;         // folder or file id
    uint32_t createDate = 0;
    uint32_t modifyDate = 0;
    uint32_t accessDate = 0;
    uint8_t finderInfo[32] = {}; // user info (type, creator, ...) and extended Finder info
    uint16_t fileMode = 0;       // HFS+ BSD mode
    uint32_t special = 0;        // HFS+: inode number of a hard link, link count of an inode
    Fork dataFork;
    Fork resourceFork;

    bool IsFileHardLink() const;      // 'hlnk' 'hfs+'
    bool IsFolderHardLink() const;    // 'fdrp' 'MACS'
    uint32_t FinderType() const;
    uint32_t FinderCreator() const;
};

enum class RecordVerdict : uint8_t {
    Ok,
    Thread,     // a thread record: nothing to list
    KeyPastEnd, // the key or its name reaches past the record
    DataPastEnd,// the record's data are shorter than its type needs
    BadType,
};

// Decodes one catalog leaf record (rec[0, len) from the key on).
RecordVerdict DecodeCatalogRecord(const uint8_t* rec, size_t len, bool classic, CatalogRecord* out);

// Extents-overflow leaf record: fork type (0 data, 0xFF resource), file id,
// the first block of the fork the record continues at, and its extents
// (three on classic HFS).
struct ExtentRecord {
    uint8_t forkType = 0;
    uint32_t fileId = 0;
    uint32_t startBlock = 0;
    Extent extents[8];
    int extentCount = 0;
};
bool DecodeExtentRecord(const uint8_t* rec, size_t len, bool classic, ExtentRecord* out);

// An extents-overflow leaf node of an HFS+ volume found outside the tree
// (free blocks, the journal): leaf descriptor, reserved word 0, records of
// exactly 76 bytes each with a key length of 10, in order, and every extent
// inside a volume of totalBlocks blocks. Gives the node's back and forward
// links and its records.
bool IsExtentsLeafNode(const uint8_t* node, size_t size, uint32_t totalBlocks, uint32_t* backLink,
                       uint32_t* forwardLink, std::vector<ExtentRecord>* records = nullptr);

// An extents-overflow leaf node found outside the tree, where it lies and how
// it was linked.
struct HfsExtentsLeafNode {
    static constexpr uint32_t kUnordered = 10000000;
    uint64_t firstSector = 0; // 512-byte sectors from the volume's start
    uint32_t sectorCount = 0;
    uint32_t backLink = 0;
    uint32_t forwardLink = 0;
    uint32_t order = kUnordered;
    bool inJournal = false; // a journal's copy
    std::vector<ExtentRecord> records;
};
// Sorts by back link (a node moves only past nodes of a smaller back link).
void SortExtentsLeafList(std::vector<HfsExtentsLeafNode>& list);
// When the first node has no back link, numbers the nodes along their
// forward links (node n of the extents file begins at treeFirstSector + n x
// the node's sectors), then the others in list order, and sorts the list by
// these numbers. Each node is numbered once, so a link cycle ends the chain.
void OrderExtentsLeafChain(std::vector<HfsExtentsLeafNode>& list, uint64_t treeFirstSector);

// The special file ids.
constexpr uint32_t kRootParentId = 1;
constexpr uint32_t kRootFolderId = 2;
constexpr uint32_t kExtentsFileId = 3;
constexpr uint32_t kCatalogFileId = 4;

// HFS dates count seconds from 1904-01-01; Unix seconds for one.
int64_t HfsDateToUnix(uint32_t date);

} // namespace hfs
