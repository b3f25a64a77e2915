#pragma once
// APFS structures as they lie on disk, decoded from a buffer: the object
// header and its checksum, the container and volume superblocks, B-tree
// nodes with their table of contents, and the file-system records (inodes,
// directory records, extended attributes, file extents). Every decoder
// checks what it reads against the buffer it was given; nothing here reads
// a source.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace apfs {

// Longest checkpoint descriptor area walked (blocks).
constexpr uint32_t kMaxDescriptorBlocks = 65536;

constexpr uint32_t kMinBlockSize = 4096;
constexpr uint32_t kMaxBlockSize = 65536;
constexpr uint64_t kRootFolderId = 2;
constexpr uint64_t kPrivateFolderId = 3;

// Object types (low 16 bits of the type word).
constexpr uint16_t kTypeContainerSuperblock = 0x0001;
constexpr uint16_t kTypeBtreeRoot = 0x0002;
constexpr uint16_t kTypeBtreeNode = 0x0003;
constexpr uint16_t kTypeObjectMap = 0x000B;
constexpr uint16_t kTypeVolumeSuperblock = 0x000D;
constexpr uint32_t kSubtypeFsTree = 0x0E;
constexpr uint32_t kSubtypeObjectMap = 0x0B;

inline uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
inline uint64_t Le64(const uint8_t* p) { return uint64_t(Le32(p)) | (uint64_t(Le32(p + 4)) << 32); }

struct ObjectHeader {
    uint64_t checksum = 0;
    uint64_t oid = 0;
    uint64_t xid = 0;
    uint32_t type = 0;    // with its flag bits
    uint32_t subtype = 0;
    uint16_t Kind() const { return uint16_t(type & 0xFFFF); }
};

// Needs at least 32 bytes.
bool ParseObjectHeader(const uint8_t* p, size_t len, ObjectHeader* out);
// The Fletcher-64 checksum of an object as stored in its first 8 bytes.
uint64_t ObjectChecksum(const uint8_t* p, size_t len);
bool ChecksumValid(const uint8_t* p, size_t len);

struct ContainerSuperblock {
    ObjectHeader hdr;
    uint32_t blockSize = 0;
    uint64_t blockCount = 0;
    uint32_t descBlocks = 0;     // checkpoint descriptor area length (blocks)
    bool descIsTree = false;     // the area is not contiguous (not read)
    uint64_t descBase = 0;
    uint64_t spacemanOid = 0;
    uint64_t omapOid = 0;
    uint32_t maxFileSystems = 0;
    std::vector<uint64_t> volumeOids; // the non-zero entries of the volume table
    uint8_t fusionUuid[16] = {};
    bool IsFusion() const;
};

// "NXSB" with a block size that is a power of two between 4 KiB and 64 KiB.
bool ParseContainerSuperblock(const uint8_t* p, size_t len, ContainerSuperblock* out);

// Volume roles as stored (bits of the role word).
enum class VolumeRole : uint16_t {
    None = 0, System = 1, User = 2, Recovery = 4, Vm = 8, Preboot = 16, Installer = 32,
    Data = 64, Baseband = 128, Update = 192, Xart = 256, Hardware = 320, Backup = 384,
    Reserved7 = 448, Enterprise = 512, Reserved10 = 576, Prelogin = 640
};
// A word of an unknown role becomes None.
uint16_t NormaliseRole(uint16_t role);
// "System", "Data", ... ; an empty text for no role.
QString RoleName(uint16_t role);

struct VolumeSuperblock {
    ObjectHeader hdr;
    uint32_t index = 0;
    uint64_t incompatFeatures = 0;
    uint64_t reserveBlocks = 0;
    uint64_t quotaBlocks = 0;
    uint64_t allocatedBlocks = 0;
    uint64_t omapOid = 0;         // physical
    uint64_t rootTreeOid = 0;     // virtual
    uint64_t extentRefTreeOid = 0;
    uint64_t snapMetaTreeOid = 0;
    uint64_t nextObjectId = 0;
    uint64_t fileCount = 0;
    uint64_t folderCount = 0;
    uint64_t symlinkCount = 0;
    uint64_t snapshotCount = 0;
    uint64_t totalAllocated = 0;
    uint8_t uuid[16] = {};
    uint64_t flags = 0;
    QString name;                 // UTF-8 up to its first zero, at most 256 bytes
    uint16_t role = 0;            // normalised
    uint8_t groupUuid[16] = {};
    // The volume is encrypted unless its unencrypted bit is set.
    bool Encrypted() const { return !(flags & 1); }
    bool CaseInsensitive() const { return incompatFeatures & 1; }
};

bool ParseVolumeSuperblock(const uint8_t* p, size_t len, VolumeSuperblock* out);

// One key/value pair of a B-tree node, as offsets into the node's buffer.
struct NodeEntry {
    uint32_t keyOffset = 0;
    uint32_t keyLength = 0;
    uint32_t valueOffset = 0;
    uint32_t valueLength = 0;
};

struct BtreeNode {
    ObjectHeader hdr;
    uint16_t flags = 0;  // 1 root, 2 leaf, 4 fixed-size keys and values
    uint16_t level = 0;
    uint32_t keyCount = 0;
    std::vector<NodeEntry> entries; // only those that lie wholly in the node
    uint32_t entriesOutside = 0;    // table entries that pointed out of the node
    bool IsRoot() const { return flags & 1; }
    bool IsLeaf() const { return flags & 2; }
    bool FixedSize() const { return flags & 4; }
};

// Decodes a node of nodeSize bytes. Fixed-size entries take the given key
// and value sizes (the object map: 16 and 16 in leaves, 16 and 8 above).
// False when the header is not that of a B-tree node or its table lies
// outside the node.
bool ParseBtreeNode(const uint8_t* p, size_t nodeSize, BtreeNode* out);

// Object-map key and value.
struct OmapRecord {
    uint64_t oid = 0;
    uint64_t xid = 0;
    uint32_t flags = 0;
    uint64_t paddr = 0;
};
bool ParseOmapRecord(const uint8_t* node, const NodeEntry& e, OmapRecord* out);
// The child block (object map) or child object id (file-system tree) of an
// index entry.
bool ParseChildPointer(const uint8_t* node, const NodeEntry& e, uint64_t* out);

// File-system record kinds (top 4 bits of the key's first word).
enum class RecordKind : uint8_t {
    SnapMetadata = 1, Extent = 2, Inode = 3, Xattr = 4, SiblingLink = 5, DstreamId = 6,
    CryptoState = 7, FileExtent = 8, DirRecord = 9, DirStats = 10, SnapName = 11, SiblingMap = 12, FileInfo = 13
};
constexpr uint64_t kOidMask = 0x0FFFFFFFFFFFFFFFull;

struct InodeRecord {
    uint64_t oid = 0;
    uint64_t parentId = 0;
    uint64_t privateId = 0;       // the data stream's id
    uint64_t creationTime = 0;    // nanoseconds since 1970
    uint64_t modificationTime = 0;
    uint64_t internalFlags = 0;
    int32_t childCount = 0;       // folders: children; files: links
    uint32_t bsdFlags = 0;
    uint16_t mode = 0;
    uint64_t uncompressedSize = 0;
    QString name;                 // from its name field (may be empty)
    bool hasDataStream = false;
    uint64_t dataSize = 0;        // logical size of the data stream
    uint64_t dataAllocated = 0;
    bool IsFolder() const { return (mode & 0xF000) == 0x4000; }
    bool IsSymlink() const { return (mode & 0xF000) == 0xA000; }
    bool Compressed() const { return bsdFlags & 0x20; }
};

struct DirRecord {
    uint64_t parentId = 0;
    uint64_t fileId = 0;
    uint16_t type = 0;            // 4 folder, 8 file, 10 symbolic link ...
    QString name;
};

struct XattrRecord {
    uint64_t oid = 0;
    QString name;
    bool embedded = false;
    QByteArray data;              // embedded data
    uint64_t streamId = 0;        // data kept in a stream of its own
    uint64_t streamSize = 0;
};

struct FileExtentRecord {
    uint64_t streamId = 0;
    uint64_t logical = 0;
    uint64_t length = 0;          // bytes (the flag bits removed)
    uint64_t physical = 0;        // block; 0 for a hole
    uint64_t cryptoId = 0;        // encrypted volumes: the tweak (block) of the extent's first block
};

// Longest name read from a record, in bytes.
constexpr size_t kMaxNameBytes = 1024;

// The kind and object id of a record's key; false when the key is shorter
// than its header.
bool ParseRecordKey(const uint8_t* key, size_t keyLen, RecordKind* kind, uint64_t* oid);
bool ParseInode(const uint8_t* key, size_t keyLen, const uint8_t* val, size_t valLen, InodeRecord* out);
bool ParseDirRecord(const uint8_t* key, size_t keyLen, const uint8_t* val, size_t valLen, DirRecord* out);
bool ParseXattr(const uint8_t* key, size_t keyLen, const uint8_t* val, size_t valLen, XattrRecord* out);
bool ParseFileExtent(const uint8_t* key, size_t keyLen, const uint8_t* val, size_t valLen, FileExtentRecord* out);

// Header of the compression attribute of a compressed file.
struct CompressionHeader {
    uint32_t type = 0;
    uint64_t size = 0;            // uncompressed size
};
bool ParseCompressionHeader(const QByteArray& attribute, CompressionHeader* out);

// Decompresses what a compressed file keeps in its compression attribute
// (types 1, 3 and 9: stored or zlib). False for other types or damaged data;
// the output never exceeds the header's size.
bool DecodeInlineCompressed(const QByteArray& attribute, QByteArray* out);

// The chunk table of a zlib resource fork: (offset, length) of each 64 KiB
// chunk inside the fork. False when the table does not fit the fork.
bool ParseResourceForkTable(const uint8_t* fork, size_t forkLen, std::vector<std::pair<uint32_t, uint32_t>>* chunks);
// One chunk: zlib data, or stored data after a 0xFF byte. At most maxOut bytes.
bool DecodeResourceChunk(const uint8_t* p, size_t len, size_t maxOut, QByteArray* out);

} // namespace apfs
