/*
 * Finds an md superblock on a member and turns it into an MdMemberInfo with offsets and sizes in
 * bytes. FindMdSuperblock tries each version's place in turn, taking the offset from
 * MdSuperblockOffset, and passes a block with the right magic to ParseMdSuperblock, which picks
 * the parser for the 0.90 or the 1.x format. Both parsers verify the checksum and check the sizes
 * against the member, and they write *out only once everything has passed.
 */
#include "recovery/disk/raid/MdSuperblock.h"

#include "platform/Endian.h"
#include "recovery/disk/raid/RaidArray.h"

#include <vector>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace {

// Adds the carries collected in the upper half back to the lower one: a sum of 0x200000005 folds
// to 7.
uint32_t FoldChecksum(uint64_t sum) { return uint32_t((sum & 0xffffffffu) + (sum >> 32)); }

bool ParseVersion1(const uint8_t* b, MdVersion version, uint64_t memberBytes, uint64_t sbOffset, MdMemberInfo* out,
                   QString* why)
{
    if (LoadLE32(b + 4) != 1) return RefuseWith(why, QStringLiteral("md superblock of major version %1").arg(LoadLE32(b + 4)));
    const uint32_t maxDev = LoadLE32(b + 220);
    // Bounds the role table to the block, so neither the checksum loop nor the role lookup below
    // can read past it.
    if (maxDev > (kMdSuperblockBytes - 256) / 2)
        return RefuseWith(why, QStringLiteral("md superblock lists %1 device slots").arg(maxDev));
    // Checksum: 32-bit words of the first 256 + 2 x max_dev bytes, the
    // checksum field counted as 0, folded to 32 bits.
    const size_t bytes = 256 + size_t(maxDev) * 2;
    // With 3 slots the sum covers 262 bytes: 65 whole words, then the last 16-bit entry on its
    // own. An even slot count leaves no remainder.
    uint64_t sum = 0;
    size_t i = 0;
    for (; i + 4 <= bytes; i += 4) sum += i == 216 ? 0 : LoadLE32(b + i);
    if (i < bytes) sum += LoadLE16(b + i);
    if (FoldChecksum(sum) != LoadLE32(b + 216)) return RefuseWith(why, QStringLiteral("md superblock checksum does not match"));

    MdMemberInfo m;
    m.version = version;
    m.arrayUuid = QByteArray(reinterpret_cast<const char*>(b + 16), 16);
    // A name that fills all 32 bytes has no terminating zero, hence the bounded length.
    m.arrayName = QString::fromUtf8(reinterpret_cast<const char*>(b + 32), int(qstrnlen(reinterpret_cast<const char*>(b + 32), 32)));
    m.level = int32_t(LoadLE32(b + 72));
    m.layout = LoadLE32(b + 76);
    const uint64_t sizeSectors = LoadLE64(b + 80);
    m.chunkBytes = uint64_t(LoadLE32(b + 88)) * 512u;
    m.raidDisks = LoadLE32(b + 92);
    m.dataOffset = LoadLE64(b + 128);
    const uint64_t dataSectors = LoadLE64(b + 136);
    m.superblockOffset = sbOffset;
    m.events = LoadLE64(b + 200);
    const uint32_t devNumber = LoadLE32(b + 160);
    // The role is the entry of this device's number in the role table.
    if (devNumber < maxDev) {
        const uint16_t role = LoadLE16(b + 256 + size_t(devNumber) * 2);
        // The two highest values mark a device without an active role; they become -1, which the
        // assembly skips.
        m.role = role >= 0xfffe ? -1 : int32_t(role);
    }
    if (m.raidDisks == 0 || m.raidDisks > kRaidMaxMembers)
        return RefuseWith(why, QStringLiteral("md superblock names %1 RAID disks").arg(m.raidDisks));
    if (m.role >= int32_t(m.raidDisks)) m.role = -1; // a spare beyond the active slots
    // Checked while still in sectors: values up to 2^54 - 1 times 512 stay below 2^63, so neither
    // the products nor the sum of offset and data can wrap.
    if (m.dataOffset > (UINT64_MAX >> 10) || dataSectors > (UINT64_MAX >> 10) || sizeSectors > (UINT64_MAX >> 10))
        return RefuseWith(why, QStringLiteral("md superblock sizes are out of range"));
    m.dataOffset *= 512u;
    if (m.dataOffset >= memberBytes)
        return RefuseWith(why, QStringLiteral("md data offset %1 lies past the member's end (%2 bytes)").arg(m.dataOffset).arg(memberBytes));
    uint64_t data = dataSectors * 512u;
    // Version 1.0 keeps its superblock behind the data, so the data must end there; for 1.1 and
    // 1.2 it may run to the member's end. This end is also used when the superblock gives no data
    // size.
    const uint64_t areaEnd = version == MdVersion::V10 ? sbOffset : memberBytes;
    if (data == 0) data = areaEnd > m.dataOffset ? areaEnd - m.dataOffset : 0;
    // RAID 1, 4, 5, 6 and 10 use "size" sectors of every member.
    if (sizeSectors && ((m.level >= 1 && m.level <= 6) || m.level == 10) && sizeSectors * 512u < data) data = sizeSectors * 512u;
    // The subtraction cannot wrap, since the offset was found to lie below memberBytes.
    if (data == 0 || data > memberBytes - m.dataOffset)
        return RefuseWith(why, QStringLiteral("md data area of %1 bytes at byte %2 runs past the member's end (%3 bytes)")
                             .arg(data).arg(m.dataOffset).arg(memberBytes));
    if (version == MdVersion::V10 && m.dataOffset + data > sbOffset)
        return RefuseWith(why, QStringLiteral("md data area overlaps the superblock"));
    m.dataBytes = data;
    if (m.chunkBytes > kRaidMaxChunkBytes)
        return RefuseWith(why, QStringLiteral("md chunk size of %1 bytes is too large").arg(m.chunkBytes));
    *out = m;
    return true;
}

// Data starts at byte 0 and ends at the latest at the superblock. The block is read as 1024
// little-endian words, so it must hold 4096 bytes.
bool ParseVersion090(const uint8_t* b, uint64_t memberBytes, uint64_t sbOffset, MdMemberInfo* out, QString* why)
{
    auto word = [b](int i) { return LoadLE32(b + 4 * i); };
    if (word(1) != 0 || word(2) != 90)
        return RefuseWith(why, QStringLiteral("md superblock of version %1.%2").arg(word(1)).arg(word(2)));
    uint64_t sum = 0;
    for (int i = 0; i < 1024; ++i) sum += i == 38 ? 0 : word(i);
    if (FoldChecksum(sum) != word(38)) return RefuseWith(why, QStringLiteral("md superblock checksum does not match"));
    MdMemberInfo m;
    m.version = MdVersion::V090;
    // The uuid is not contiguous here: its first word is word 5, the other three are words 13 to
    // 15. Joined into 16 bytes, it serves as the same kind of grouping key as a 1.x uuid.
    QByteArray uuid(16, '\0');
    platform::StoreLE32(uuid.data(), word(5));
    platform::StoreLE32(uuid.data() + 4, word(13));
    platform::StoreLE32(uuid.data() + 8, word(14));
    platform::StoreLE32(uuid.data() + 12, word(15));
    m.arrayUuid = uuid;
    m.level = int32_t(word(7));
    m.raidDisks = word(10);
    m.layout = word(64);
    m.chunkBytes = word(65);
    // Word 40 is the high half: 1 there and 5 in word 39 give 4294967301 events.
    m.events = (uint64_t(word(40)) << 32) | word(39);
    m.superblockOffset = sbOffset;
    const uint32_t raidDisk = word(995);
    const uint32_t state = word(996);
    // Bit 0 of the state marks a faulty device. Such a device, or one numbered past the active
    // disks, gets no role.
    m.role = (state & 1) || raidDisk >= m.raidDisks ? -1 : int32_t(raidDisk);
    if (m.raidDisks == 0 || m.raidDisks > 27)
        return RefuseWith(why, QStringLiteral("md superblock names %1 RAID disks").arg(m.raidDisks));
    // The chunk size is stored in bytes here, not in sectors as in 1.x, so it has to be checked
    // for whole sectors.
    if (m.chunkBytes > kRaidMaxChunkBytes || m.chunkBytes % 512)
        return RefuseWith(why, QStringLiteral("md chunk size of %1 bytes").arg(m.chunkBytes));
    // The stored size is in KiB. If it is 0 or reaches past the superblock, all the space before
    // the superblock counts as data.
    uint64_t data = uint64_t(word(8)) * 1024u;
    if (data == 0 || data > sbOffset) data = sbOffset;
    if (data == 0) return RefuseWith(why, QStringLiteral("md member holds no data"));
    m.dataOffset = 0;
    m.dataBytes = data;
    (void)memberBytes;
    *out = m;
    return true;
}

} // namespace

uint64_t MdSuperblockOffset(MdVersion version, uint64_t memberBytes)
{
    switch (version) {
    case MdVersion::V090:
        return memberBytes >= 2 * 65536 ? (memberBytes & ~uint64_t(65535)) - 65536 : UINT64_MAX;
    case MdVersion::V10: {
        const uint64_t sectors = memberBytes / 512;
        return sectors >= 24 ? ((sectors - 16) & ~uint64_t(7)) * 512 : UINT64_MAX;
    }
    case MdVersion::V11: return memberBytes >= 2 * kMdSuperblockBytes ? 0 : UINT64_MAX;
    case MdVersion::V12: return memberBytes >= 3 * kMdSuperblockBytes ? 4096 : UINT64_MAX;
    default: return UINT64_MAX;
    }
}

// The block must have been read at MdSuperblockOffset for the same version and size, because that
// offset is recomputed here and bounds the data of versions 1.0 and 0.90.
bool ParseMdSuperblock(const uint8_t* block, size_t size, MdVersion version, uint64_t memberBytes,
                       MdMemberInfo* out, QString* why)
{
    if (!block || !out || size < kMdSuperblockBytes) return RefuseWith(why, QStringLiteral("short md superblock"));
    const uint64_t at = MdSuperblockOffset(version, memberBytes);
    if (at == UINT64_MAX) return RefuseWith(why, QStringLiteral("the member is too small for an md superblock"));
    if (LoadLE32(block) != kMdMagic) return RefuseWith(why, QStringLiteral("no md superblock"));
    if (version == MdVersion::V090) return ParseVersion090(block, memberBytes, at, out, why);
    return ParseVersion1(block, version, memberBytes, at, out, why);
}

bool FindMdSuperblock(ByteSource& member, MdMemberInfo* out, QString* why)
{
    const uint64_t size = member.Size();
    QString reason = QStringLiteral("no md superblock");
    std::vector<uint8_t> block(kMdSuperblockBytes);
    // The first version that parses wins, so a member with valid 1.2 and 0.90 superblocks is
    // reported as 1.2. A damaged one does not end the search.
    for (MdVersion v : {MdVersion::V12, MdVersion::V11, MdVersion::V10, MdVersion::V090}) {
        const uint64_t at = MdSuperblockOffset(v, size);
        if (at == UINT64_MAX || !member.ReadExact(at, block.data(), block.size())) continue;
        if (LoadLE32(block.data()) != kMdMagic) continue;
        QString r;
        if (ParseMdSuperblock(block.data(), block.size(), v, size, out, &r)) return true;
        // Only a block with the right magic replaces the reason, so a checksum error is not hidden
        // by later places that hold nothing.
        reason = r;
    }
    if (why) *why = reason;
    return false;
}
