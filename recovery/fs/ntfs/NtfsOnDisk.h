#pragma once
// NTFS on-disk structures as pure functions over buffers: the boot sector,
// MFT records with their update-sequence fix-up, attributes, run lists,
// attribute lists, index entries and LZNT1 compressed units. Every length and
// offset taken from disk is bounded by the buffer it points into; a damaged
// structure yields an empty or partial answer, never a read outside.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ntfs {

// Attribute types.
constexpr uint32_t kAttrStandardInfo = 0x10;
constexpr uint32_t kAttrAttributeList = 0x20;
constexpr uint32_t kAttrFileName = 0x30;
constexpr uint32_t kAttrData = 0x80;
constexpr uint32_t kAttrIndexRoot = 0x90;
constexpr uint32_t kAttrIndexAllocation = 0xA0;
constexpr uint32_t kAttrBitmap = 0xB0;
constexpr uint32_t kAttrEnd = 0xFFFFFFFF;

// Record header flags.
constexpr uint16_t kRecordInUse = 0x0001;
constexpr uint16_t kRecordIsFolder = 0x0002;

// Name spaces of a $FILE_NAME.
constexpr uint8_t kNamePosix = 0, kNameWin32 = 1, kNameDos = 2, kNameWin32AndDos = 3;

// Root folder's record number.
constexpr uint32_t kRootRecord = 5;

struct NtfsGeometry {
    uint32_t bytesPerSector = 512;
    uint32_t sectorsPerCluster = 8;
    uint32_t clusterBytes = 4096;
    uint32_t recordBytes = 1024;
    uint32_t indexBlockBytes = 4096;
    uint64_t totalSectors = 0;
    uint64_t mftCluster = 0;
    uint64_t mftMirrCluster = 0;
    uint64_t serial = 0;
    uint64_t ClusterCount() const { return clusterBytes ? totalSectors * bytesPerSector / clusterBytes : 0; }
};

// Checks an NTFS boot sector: OEM id, sector size 512..4096 (power of two),
// cluster size 512 B..2 MiB (byte 13, values above 0x80 as a power of two),
// record and index sizes (bytes 64 and 68: clusters, or 2^-n bytes), MFT
// clusters inside the volume. False leaves *geo untouched.
bool ParseBootSector(const uint8_t* sector, size_t len, NtfsGeometry* geo);

// Outcome of the update-sequence fix-up.
enum class FixupResult : uint8_t {
    Ok,          // every stride restored and its check value matched
    Clipped,     // a stride did not match: the record is usable up to *usable bytes
    Rejected,    // no "FILE"/"INDX" signature or an impossible array
};

// Applies the fix-up to a record or index block of len bytes whose strides
// are strideBytes long (512 for NTFS, whatever the sector size). The array
// offset and count come from header bytes 4 and 6. The bytes of strides that
// do not match keep what the disk holds; *usable is the byte length up to the
// first bad stride (len when all match).
FixupResult ApplyFixup(uint8_t* record, size_t len, size_t* usable, uint32_t strideBytes = 512);

// One attribute of a record, as found by the bounded walk.
struct MftAttribute {
    uint32_t type = 0;
    uint32_t offset = 0;      // from the record start
    uint32_t length = 0;
    uint16_t flags = 0;       // 0x0001 compressed, 0x4000 encrypted, 0x8000 sparse
    uint16_t attributeId = 0;
    bool nonResident = false;
    QString name;
    // Resident value, as offset and length inside the record (both bounded).
    uint32_t valueOffset = 0;
    uint32_t valueLength = 0;
    // Non-resident header.
    uint64_t startVcn = 0;
    uint64_t lastVcn = 0;
    uint32_t runListOffset = 0; // from the record start
    uint32_t runListLength = 0; // to the attribute end
    uint16_t compressionUnit = 0; // log2 of clusters per unit
    int64_t allocatedSize = 0;
    int64_t dataSize = 0;
    int64_t initializedSize = 0;
};

struct MftRecord {
    bool valid = false;
    uint16_t flags = 0;
    uint16_t sequence = 0;
    uint16_t linkCount = 0;
    uint64_t baseReference = 0;  // 0 for a base record
    uint32_t recordNumber = 0;   // header field (NTFS 3.1), 0 when absent
    bool hasRecordNumber = false;
    bool clipped = false;        // a stride's fix-up did not match
    std::vector<MftAttribute> attributes;

    bool InUse() const { return flags & kRecordInUse; }
    bool IsFolder() const { return flags & kRecordIsFolder; }
    uint32_t BaseRecord() const { return uint32_t(baseReference & 0xFFFFFFFFFFFFull); }
    const MftAttribute* Find(uint32_t type, const QString& name = QString()) const;
};

// Fixes up (in place) and walks a record of recordBytes. A record whose
// attribute chain breaks keeps the attributes before the break.
MftRecord ParseMftRecord(uint8_t* record, size_t recordBytes);

struct FileNameInfo {
    bool valid = false;
    uint32_t parentRecord = 0;
    uint16_t parentSequence = 0;
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    int64_t allocatedSize = 0;
    int64_t dataSize = 0;
    uint32_t fileAttributes = 0;
    uint8_t nameSpace = 0;
    QString name;
};
FileNameInfo ParseFileName(const uint8_t* value, size_t len);

struct StandardInfo {
    bool valid = false;
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    uint32_t fileAttributes = 0;
};
StandardInfo ParseStandardInfo(const uint8_t* value, size_t len);

// A run of clusters: lcn -1 for a sparse run.
struct RunEntry {
    uint64_t vcn = 0;
    int64_t lcn = 0;
    uint64_t length = 0;
    bool Sparse() const { return lcn < 0; }
};

// Decodes mapping pairs. Stops at the terminator, at the buffer end, or at
// a malformed pair (length width 0 or above 8, offset width above 8, a run
// length of 0, a cluster number that leaves [0, clusterLimit) when
// clusterLimit is non-zero, a VCN sum that overflows); *complete tells
// whether the list ended cleanly. Runs decoded before a fault are kept.
std::vector<RunEntry> DecodeRunList(const uint8_t* data, size_t len, uint64_t startVcn, uint64_t clusterLimit,
                                    bool* complete = nullptr);
uint64_t CountRunListClusters(const std::vector<RunEntry>& runs);
// The run of runs (sorted by VCN) that holds vcn; null when none does.
const RunEntry* RunHoldingVcn(const std::vector<RunEntry>& runs, uint64_t vcn);

struct AttributeListEntry {
    uint32_t type = 0;
    uint64_t startVcn = 0;
    uint32_t record = 0;
    uint16_t attributeId = 0;
    QString name;
};
std::vector<AttributeListEntry> ParseAttributeList(const uint8_t* data, size_t len);

// An entry of a folder index ($I30).
struct IndexEntry {
    uint32_t record = 0;
    uint16_t sequence = 0;
    FileNameInfo fileName;
};
// Walks the entries of an index node header (the one in $INDEX_ROOT at value
// offset 16, or in an INDX block at 24). Bounded by len.
std::vector<IndexEntry> ParseIndexEntries(const uint8_t* nodeHeader, size_t len);
// Fixes up an INDX block and lists its entries; empty when not an INDX block.
std::vector<IndexEntry> ParseIndexBlock(uint8_t* block, size_t len);

// LZNT1: decompresses one compression unit (a sequence of chunks with
// 2-byte headers) into dst of dstCap bytes. Returns the bytes written, or
// -1 when the data is malformed; output never passes dstCap.
int64_t DecompressLznt1(const uint8_t* src, size_t srcLen, uint8_t* dst, size_t dstCap);

// FILETIME (100 ns since 1601) to seconds since 1970; 0 for 0.
int64_t FileTimeToUnix(uint64_t fileTime);

} // namespace ntfs
