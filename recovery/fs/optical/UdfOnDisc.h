#pragma once
// UDF structures as they lie on a disc (little-endian descriptors of one
// block: 2048 bytes on discs, 512 on hard disks and memory sticks), as far
// as the UDF disc reader uses them. Every parser takes a buffer and its
// length and never reads past it; malformed input gives false or an empty
// result.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace optical {
namespace udf {

enum TagId : uint16_t {
    kTagPrimaryVolume = 1,
    kTagAnchor = 2,
    kTagPartition = 5,
    kTagLogicalVolume = 6,
    kTagTerminating = 8,
    kTagFileSet = 256,
    kTagFileIdentifier = 257,
    kTagAllocationExtent = 258,
    kTagFileEntry = 261,
    kTagExtendedFileEntry = 266,
};

// File types of an entry's ICB tag.
enum FileType : uint8_t {
    kTypeVat150 = 0,     // the table of the older revisions has no type of its own
    kTypeDirectory = 4,
    kTypeFile = 5,
    kTypeStreamDirectory = 13,
    kTypeVat = 248,
    kTypeMetadataFile = 250,
    kTypeMetadataMirror = 251,
};

// The 16-byte descriptor tag. False when fewer than 16 bytes are there.
struct Tag {
    uint16_t id = 0;
    uint16_t crcLength = 0;
    uint32_t location = 0;  // the block the descriptor claims to be at
};
bool ReadTag(const uint8_t* p, size_t len, Tag* out);
// A descriptor of kind `id` that names `location` as its own.
bool IsDescriptorAt(const uint8_t* p, size_t len, uint16_t id, uint32_t location);

struct ExtentAd {
    uint32_t length = 0;  // bytes
    uint32_t location = 0;
};
struct Anchor {
    ExtentAd main, reserve;
};
bool ParseAnchor(const uint8_t* p, size_t len, Anchor* out);

struct PartitionDescriptor {
    uint16_t number = 0;
    uint32_t start = 0;   // first sector of the partition
    uint32_t length = 0;  // in blocks
};
bool ParsePartitionDescriptor(const uint8_t* p, size_t len, PartitionDescriptor* out);

// An address of a block inside a partition (lb_addr and the long
// allocation descriptor's fields).
struct LongAd {
    uint32_t length = 0;  // bytes, extent type removed
    uint8_t type = 0;     // 0 recorded, 1 allocated only, 2 free, 3 next descriptor area
    uint32_t block = 0;
    uint16_t partition = 0;
};
LongAd ReadLongAd(const uint8_t* p);

enum class MapKind : uint8_t { Physical, Virtual, Sparable, Metadata, Unknown };
struct PartitionMap {
    MapKind kind = MapKind::Unknown;
    uint16_t partitionNumber = 0;
    uint32_t metadataFile = 0;    // metadata maps: blocks of the metadata file
    uint32_t metadataMirror = 0;  // and of its mirror, in the partition
};

struct LogicalVolume {
    QString identifier;
    uint32_t blockSize = 0;
    uint8_t revisionMajor = 0, revisionMinor = 0;
    LongAd fileSet;  // where the file set descriptor lies
    std::vector<PartitionMap> maps;
};
// The logical volume descriptor with its partition maps (those that lie in
// the sector; at most 64).
bool ParseLogicalVolume(const uint8_t* p, size_t len, LogicalVolume* out);
// "2.01" from the revision bytes 0x02 and 0x01.
QString RevisionText(uint8_t major, uint8_t minor);

// A file entry or extended file entry.
struct FileEntry {
    bool extended = false;
    uint8_t fileType = 0;
    uint16_t flags = 0;
    uint64_t informationLength = 0;
    uint8_t modified[12] = {};
    uint32_t eaLength = 0;
    uint32_t adLength = 0;  // bytes of allocation descriptors (or embedded data) in the sector
    size_t adOffset = 0;    // where they start in the sector
    bool adCut = false;     // the recorded length ran past the sector and was cut
    // 0 short, 1 long, 2 extended descriptors, 3 data embedded in the entry.
    uint8_t AdForm() const { return uint8_t(flags & 7); }
    bool Embedded() const { return AdForm() == 3; }
};
// False unless the tag is a file entry or an extended one and its fixed
// part lies in the buffer. Descriptor areas that the lengths place past
// the buffer are cut to it (adCut).
bool ParseFileEntry(const uint8_t* p, size_t len, FileEntry* out);

// One extent of an allocation descriptor area. Short descriptors take the
// partition of the entry they belong to.
using Extent = LongAd;
// The descriptors of an area of n bytes in form 0, 1 or 2; a descriptor
// whose length is 0 ends the list. At most maxCount.
std::vector<Extent> ParseAllocationDescriptors(const uint8_t* p, size_t n, uint8_t form, uint16_t partition,
                                               size_t maxCount = 4096);
// Size of one descriptor of a form (8, 16, 20; 0 for other forms).
size_t DescriptorSize(uint8_t form);

// A file identifier descriptor.
struct FileIdentifier {
    uint8_t characteristics = 0;  // bit 1 directory, bit 2 deleted, bit 3 parent
    LongAd icb;
    QString name;
    size_t size = 0;  // bytes the descriptor takes, padding included
    bool IsDirectory() const { return characteristics & 0x02; }
    bool IsDeleted() const { return characteristics & 0x04; }
    bool IsParent() const { return characteristics & 0x08; }
};
// False when the bytes at p are not a file identifier that lies within len.
bool ParseFileIdentifier(const uint8_t* p, size_t len, FileIdentifier* out);

// A name in compressed Unicode: the compression id (8 or 16) in the first
// byte, then 8-bit characters or big-endian 16-bit ones. 8-bit characters
// are Unicode's first 256 code points; a zero byte ends them.
QString DecodeDString(const uint8_t* p, size_t n);
// A fixed-size identifier field whose last byte holds the bytes used.
QString DecodeFixedDString(const uint8_t* p, size_t n);

// A timestamp as the disc keeps it: seconds since 1970 (UTC) from the
// recorded time and its time zone; false when the fields are out of range
// or the stamp is empty.
bool TimestampToUtc(const uint8_t stamp[12], int64_t* secondsUtc);

// Virtual allocation tables: the form of the revisions 2.00 and later (a
// header of 152 bytes and its implementation-use area before the entries)
// and the older form (entries, then a 36-byte trailer naming the table).
// Entries are partition-relative blocks of the virtual blocks 0, 1, ...
bool ParseVatWithHeader(const uint8_t* p, size_t len, std::vector<uint32_t>* entries);
bool ParseVatWithTrailer(const uint8_t* p, size_t len, std::vector<uint32_t>* entries);
bool StartsWithVatHeader(const uint8_t* p, size_t len);

} // namespace udf
} // namespace optical
