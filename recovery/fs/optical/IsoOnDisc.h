#pragma once
// ISO 9660 structures as they lie on a disc (with the Joliet and Rock Ridge
// extensions as far as the disc reader uses them), and the tests that tell
// whether a sector holds one. Every parser takes the buffer and its length
// and never reads past it; malformed input gives false or an empty result.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace optical {

constexpr size_t kUserSector = 2048;

// Both-endian numbers: the little-endian half first; the big-endian half
// when the little-endian one is below `floor` (extents below 16 cannot hold
// a directory) or 0.
uint32_t Le32(const uint8_t* p);
uint16_t Le16(const uint8_t* p);
uint32_t Be32(const uint8_t* p);
uint16_t Be16(const uint8_t* p);

// One directory record.
struct IsoDirRecord {
    uint8_t length = 0;        // record length
    uint8_t extAttrLength = 0;
    uint32_t extent = 0;       // little-endian half, or big when that is below 16
    uint32_t dataLength = 0;   // little-endian half, or big when that is 0
    uint8_t dateTime[7] = {};  // years since 1900, month, day, h, m, s, GMT offset (15 min)
    uint8_t flags = 0;         // bit 1: directory
    uint8_t idLength = 0;
    const uint8_t* id = nullptr;   // into the parsed buffer
    const uint8_t* systemUse = nullptr;
    size_t systemUseLength = 0;
    bool IsDirectory() const { return flags & 0x02; }
};

// Parses the record at buf[0]. False when the record's length byte is 0,
// when it is shorter than 33 + its identifier, or when it runs past len.
bool ParseDirRecord(const uint8_t* buf, size_t len, IsoDirRecord* out);

// Identifier text: UCS-2 big-endian on a Joliet volume, 8-bit (cp1252)
// otherwise. The version suffix (";1") is removed, with a control
// character just before it; otherwise a control character at the end.
QString DecodeIdentifier(const uint8_t* id, size_t len, bool joliet);

// The alternate name of a Rock Ridge entry: the "NM" entry must be the
// second system-use entry and a "PX" entry must follow it. Empty otherwise.
QString RockRidgeName(const IsoDirRecord& rec);

// Whether the root's "." record announces Rock Ridge ("SP" of length 7 at
// 34, an entry of length 5 at 41, "PX" at 46).
bool RootRecordIsRockRidge(const uint8_t* dot, size_t len);

// The directory test: the "." record's extent equals `sector` and agrees
// with its big-endian half, the "." data length halves agree, and the ".."
// record's halves agree. Out: the "." data length and the character set
// (2 Joliet when every even byte of the third record's identifier is 0,
// else 1).
bool CheckDirectorySector(const uint8_t* buf, size_t len, uint32_t sector, uint32_t* dataLength, uint8_t* charSet);
// The root test: as above, and the ".." extent equals the "." extent.
bool CheckRootDirectorySector(const uint8_t* buf, size_t len, uint32_t sector, uint8_t* charSet);

// One path-table record.
struct PathTableRecord {
    uint8_t idLength = 0;
    uint32_t extent = 0;
    uint16_t parent = 0;
    QString name;
};
// Parses a path table; bigEndian for the M table. Stops at an all-zero
// record, at an identifier length of 0 or at the end of the table. At most
// maxRecords records.
std::vector<PathTableRecord> ParsePathTable(const uint8_t* buf, size_t len, bool bigEndian, bool joliet,
                                            size_t maxRecords = 65535);

// A path-table candidate found by the sector search on a damaged disc.
struct PathTableCandidate {
    uint32_t rootExtent = 0;
    uint32_t sector = 0;
    uint32_t size = 0;
    uint8_t bigEndian = 0;
    uint8_t charSet = 0;
    bool used = false;
};
// Whether buf (one or more sectors) starts a path table.
bool CheckPathTableSector(const uint8_t* buf, size_t len, uint32_t sector, PathTableCandidate* out);

// The fields of a primary or supplementary volume descriptor.
struct VolumeSummary {
    uint8_t type = 0;  // 1 primary, 2 supplementary
    uint8_t version = 0;
    QString systemId;
    QByteArray volumeIdRaw;  // 32 bytes as on disc
    uint32_t volumeSpaceSize = 0;
    uint16_t volumeSetSize = 0;
    uint16_t volumeSequence = 0;
    uint16_t logicalBlockSize = 0;
    uint32_t pathTableSize = 0;
    uint32_t lPathTable = 0;
    uint32_t lPathTableOptional = 0;
    uint32_t mPathTable = 0;  // host order
    uint8_t rootRecord[34] = {};
    bool olderSession = false;
    bool Empty() const;
    uint32_t RootExtent() const;
    uint32_t RootLength() const;
};
// Fills out from a 2048-byte descriptor of type 1 or 2 with "CD001".
bool ParseVolumeDescriptor(const uint8_t* sector, size_t len, VolumeSummary* out);
// Label: 32 8-bit characters (primary) or 16 UCS-2 big-endian ones
// (supplementary), trailing blanks removed.
QString VolumeLabel(const VolumeSummary& v);

// El Torito: the boot record at sector 17 and the boot catalogue.
struct BootSummary {
    QByteArray bootSystemId;  // 32 bytes
    uint32_t catalogSector = 0;
    uint8_t headerId = 0, platformId = 0;
    QByteArray idString;  // 24 bytes
    uint16_t key = 0;
    uint8_t bootIndicator = 0, mediaType = 0;
    uint16_t sectorCount = 0;  // 512-byte virtual sectors of a no-emulation image
    uint32_t loadRba = 0;
};
bool ParseBootRecord(const uint8_t* sector, size_t len, BootSummary* out);
bool ParseBootCatalog(const uint8_t* sector, size_t len, BootSummary* out);
// Bytes of the boot image by media type; a no-emulation image takes its
// sector count (512-byte units) when the catalogue gives one.
int64_t BootImageSize(const BootSummary& b);
// "<ID string>.img" or "BootImage.img".
QString BootImageName(const BootSummary& b);

// Date and time of a directory record as a FILETIME (UTC, 100 ns since
// 1601); 0 when the fields are out of range.
uint64_t IsoRecordFileTime(const uint8_t dateTime[7]);

// The 8-bit code page of identifiers.
QString Latin8(const uint8_t* p, size_t n);

} // namespace optical
