#pragma once
// The ZIP layer of cloud (logical) images: positioned reads of the image
// file, the central-directory walk (ZIP64 included) and the local file
// headers. Every size and offset the archive states is checked against the
// file before it is used; a walk that meets a record it cannot trust ends
// there.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <functional>

namespace cloud {

constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr uint32_t kEndRecordSignature = 0x06054B50;
constexpr uint32_t kZip64LocatorSignature = 0x07064B50;
constexpr uint32_t kZip64EndSignature = 0x06064B50;
// Member names longer than this are refused (the walk ends there).
constexpr uint32_t kMaxMemberName = 511;
// Entries walked at most in one archive.
constexpr uint32_t kMaxEntries = 4000000;

// Reads count bytes at offset of the file at path into buffer. True only
// when every byte was read; bytes not delivered are zero. The file is
// opened read-only for this one call.
bool ReadFileAtOffset(const QString& path, uint64_t offset, void* buffer, uint32_t count);

// An image file kept open for a run of reads (one stream, one walk).
class ImageFile {
public:
    explicit ImageFile(const QString& path);
    bool IsOpen() const { return m_file.isOpen(); }
    uint64_t Size() const { return m_size; }
    // As ReadFileAtOffset.
    bool Read(uint64_t offset, void* buffer, uint64_t count);

private:
    QFile m_file;
    uint64_t m_size = 0;
};

// One central-directory entry, its sizes and local header offset already
// taken from the ZIP64 extra field where the entry says so.
struct CentralEntry {
    QByteArray name;        // 8-bit name as stored
    uint16_t method = 0;    // 0 stored, 8 deflated
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    uint64_t localHeaderOffset = 0;
};

// Where a member's data begin and how long they are, from its local file
// header (sizes from the central directory, where they are reliable).
struct MemberData {
    uint64_t dataOffset = 0;
    uint64_t length = 0;
};

// What the container check and the walk saw.
struct WalkResult {
    bool containerOk = false; // the first member passed the test
    bool firstMemberIsBevy = false;
    QByteArray firstName;
    uint64_t entryCount = 0;  // as the end record (or ZIP64 record) states
    uint64_t walked = 0;
    bool endedEarly = false;  // a record that could not be trusted ended the walk
};

// Container check and central-directory walk: the first local header
// must exist and its member name must not begin with
// "container.description"; the archive's end record must close the file,
// followed by nothing but the archive comment its length field gives. visit gets every central-directory entry in order; it returns false
// to end the walk. The first member's name tells whether it is a data member
// of the chunked layout (ends with a separator and "00000000").
WalkResult WalkCentralDirectory(ImageFile& file, const std::function<bool(const CentralEntry&)>& visit);

// The data of a member from its local file header at offset: false when the
// signature does not match or the data run past the file.
bool LocateMemberData(ImageFile& file, uint64_t localHeaderOffset, uint64_t length, MemberData* out);

} // namespace cloud
