#pragma once
// A software RAID set read as one byte source: RAID 0, 1, 4, 5 and 6 and
// linear (JBOD) sets over member sources, with the stripes of missing or
// unreadable members rebuilt from parity (XOR for P, Reed-Solomon Q over
// GF(2^8) with generator 2 and polynomial 0x11D, as the Linux md driver
// writes them). A range that cannot be read or rebuilt reads as an error
// (-1), never as zeros or guessed bytes.
#include "recovery/disk/ByteSource.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

enum class RaidLevel : int { Linear = -1, Raid0 = 0, Raid1 = 1, Raid4 = 4, Raid5 = 5, Raid6 = 6, Raid10 = 10 };

// Parity rotation of RAID 5 and 6, by the md layout numbers. The names the
// RAID pages give the first four: "Left Asynchronous", "Right Asynchronous",
// "Left Synchronous", "Right Synchronous".
enum class ParityLayout : uint32_t {
    LeftAsymmetric = 0,
    RightAsymmetric = 1,
    LeftSymmetric = 2,
    RightSymmetric = 3,
    ParityFirst = 4,
    ParityLast = 5,
};

// Bounds of what a set read from disk may claim.
constexpr uint32_t kRaidMaxMembers = 256;
constexpr uint64_t kRaidMaxChunkBytes = 64ull << 20;

// A metadata reader's refusal: the reason goes to *why when asked for.
inline bool RefuseWith(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}

struct RaidGeometry {
    RaidLevel level = RaidLevel::Raid0;
    ParityLayout layout = ParityLayout::LeftSymmetric;
    uint32_t memberCount = 0;
    uint64_t chunkBytes = 0;      // striped levels: a multiple of 512
    uint64_t memberDataBytes = 0; // bytes of data each member holds (linear: ignored)
    // RAID 10: the md layout word: near copies in bits 0-7, far copies in
    // bits 8-15, bit 16 for the offset form of the far copies.
    uint32_t raid10Layout = 0x102;
};

// The copies of RAID-10 data chunk k: member and chunk row on it, in the
// order md reads them. Empty when the geometry is not RAID 10.
struct Raid10Copy {
    uint32_t member = 0;
    uint64_t row = 0;
};
std::vector<Raid10Copy> Raid10Copies(const RaidGeometry& g, uint64_t chunk);
// Data chunks of a RAID-10 set (md's sizing: whole chunks per member,
// divided among the far copies and the near copies).
uint64_t Raid10DataChunks(const RaidGeometry& g);

// One member: its source (null when the member is missing), where its data
// begins on it, and (linear sets) how many bytes of data it holds.
struct RaidMemberSource {
    std::shared_ptr<ByteSource> source;
    uint64_t dataOffset = 0;
    uint64_t dataBytes = 0;
};

// Where one data chunk of a striped set lies.
struct RaidChunkPlace {
    uint64_t row = 0;        // stripe row; the chunk lies at row x chunkBytes on every member
    uint32_t member = 0;     // member holding the data
    int32_t parityMember = -1; // P (RAID 4, 5, 6)
    int32_t qMember = -1;      // Q (RAID 6)
};

// Redundant members of the level: 0, 1 (RAID 4 and 5), 2 (RAID 6), and
// memberCount - 1 for a mirror; RAID 10: copies - 1 (which members may go
// together depends on where they sit; Create checks every chunk).
uint32_t RaidRedundancy(const RaidGeometry& g);
// Data chunks per stripe row.
uint32_t RaidDataChunksPerRow(const RaidGeometry& g);
// Checks the numbers of a set (from disk or from the user): false with a
// reason for a member count, chunk size, layout or size that no set has.
bool CheckRaidGeometry(const RaidGeometry& g, QString* why);
// Maps data chunk k of a striped set (levels 0, 4, 5, 6).
bool MapRaidChunk(const RaidGeometry& g, uint64_t chunk, RaidChunkPlace* out);
// The index of a data member in the Q syndrome of row `row` (the md order:
// data members counted from the one after Q); -1 for P, Q or a bad member.
int RaidSyndromeIndex(const RaidGeometry& g, uint64_t row, uint32_t member);

// GF(2^8) of the RAID-6 Q syndrome.
uint8_t GfMultiply(uint8_t a, uint8_t b);
uint8_t GfDivide(uint8_t a, uint8_t b); // b != 0
uint8_t GfPower2(int exponent);           // 2^exponent, exponent taken mod 255
void GfMultiplyBuffer(uint8_t* out, uint8_t constant, const uint8_t* in, size_t count);
void XorInto(uint8_t* out, const uint8_t* in, size_t count);

class RaidArraySource final : public ByteSource {
public:
    // Null with *why when the geometry is bad, a member's data area lies
    // past its source, or more members are missing than the level rebuilds.
    static std::unique_ptr<RaidArraySource> Create(const RaidGeometry& g, std::vector<RaidMemberSource> members,
                                                   const QString& name, QString* why);
    uint64_t Size() const override { return m_size; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;
    QString Name() const override { return m_name; }
    QString ErrorString() const override { return m_error; }
    const RaidGeometry& Geometry() const { return m_geometry; }
    uint32_t MissingCount() const;

private:
    RaidArraySource() = default;
    bool ReadMember(uint32_t member, uint64_t offset, uint8_t* out, size_t len);
    bool ReadStripedPiece(uint64_t chunk, uint64_t inChunk, uint8_t* out, size_t len);
    bool RebuildPiece(const RaidChunkPlace& place, uint64_t memberOffset, uint8_t* out, size_t len);
    bool ReadLinear(uint64_t offset, uint8_t* out, size_t len, size_t* done);
    bool ReadMirror(uint64_t offset, uint8_t* out, size_t len);
    bool ReadRaid10Piece(uint64_t chunk, uint64_t inChunk, uint8_t* out, size_t len);

    RaidGeometry m_geometry;
    std::vector<RaidMemberSource> m_members;
    uint64_t m_size = 0;
    QString m_name;
    QString m_error;
};
