#include "recovery/disk/raid/NasMembers.h"

#include "platform/Endian.h"
#include "recovery/disk/PartitionGuids.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/MdSuperblock.h"
#include "recovery/disk/raid/RaidExtent.h"

#include <QDebug>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

using platform::LoadLE32;
using platform::LoadLE64;

namespace {

struct MemberState {
    std::map<const RaidExtent*, QByteArray> uuidOf;
    QStringList refusals;
};

MemberState& NasMembersState()
{
    static MemberState s;
    return s;
}

void RefuseMember(const QString& line)
{
    qWarning().noquote() << "NAS members:" << line;
    NasMembersState().refusals << line;
}

// One block of factor x 512 bytes (or any byte range) of a disk, read-only.
bool ReadBytes(uint8_t disk, uint64_t offset, uint8_t* out, size_t len)
{
    auto src = SharedDiskSource(disk);
    return src && src->ReadExact(offset, out, len);
}

bool ReadBlock(uint8_t disk, uint32_t factor, uint64_t block, std::vector<uint8_t>& out)
{
    const uint64_t unit = uint64_t(factor ? factor : 1) * 512u;
    out.assign(size_t(unit), 0);
    if (block > UINT64_MAX / unit) return false;
    return ReadBytes(disk, block * unit, out.data(), out.size());
}

// The extent of an ordinal in a list: the existing one (its header stays),
// or a new one when the ordinal is the list's length. Null otherwise.
RaidExtent* ExtentForOrdinal(int list, uint32_t ordinal, bool* created)
{
    *created = false;
    const int count = NasExtentCount(list);
    if (ordinal < uint32_t(count)) return NasExtentAt(list, int(ordinal));
    if (ordinal != uint32_t(count) || count >= 256) return nullptr;
    *created = true;
    return AppendNasExtent(list);
}

// Parses the superblock of a member area of areaBytes bytes and records the
// member in `extent`. startBlock: the area's first block (factor units).
bool RecordMember(RaidExtent* e, bool fillHeader, uint8_t disk, uint32_t factor, uint64_t startBlock,
                  uint64_t areaBytes, const uint8_t* block, MdVersion version, uint32_t arrayKey)
{
    MdMemberInfo info;
    QString why;
    if (!ParseMdSuperblock(block, kMdSuperblockBytes, version, areaBytes, &info, &why)) {
        RefuseMember(QStringLiteral("disk %1, partition at block %2: %3").arg(disk).arg(startBlock).arg(why));
        return false;
    }
    MemberState& st = NasMembersState();
    if (fillHeader) {
        st.uuidOf[e] = info.arrayUuid;
        e->arrayKey = arrayKey;
        const uint32_t level = info.level < 0 ? 0xFFu : uint32_t(info.level);
        if (!FillRaidExtentHeader(e, level, info.raidDisks, uint32_t(info.chunkBytes / 512), info.dataBytes / 512,
                                  uint8_t(factor), &why, info.level == 10 ? info.layout : 0))
            RefuseMember(QStringLiteral("md set %1 (disk %2): %3").arg(arrayKey).arg(disk).arg(why));
        if (info.level == 5 || info.level == 6) {
            const int order = ParityOrderOfMdLayout(info.layout);
            if (order < 0) {
                e->length = 0; // a rotation that the rows do not describe is not read
                RefuseMember(QStringLiteral("md set %1: parity layout %2 is not read through the extent lists")
                           .arg(arrayKey).arg(info.layout));
            }
            SetNasExtentParityOrder(e, order < 0 ? 0 : order);
        }
    } else if (st.uuidOf.count(e) && st.uuidOf[e] != info.arrayUuid) {
        RefuseMember(QStringLiteral("disk %1: the md member at block %2 belongs to another set than the others of its place")
                   .arg(disk).arg(startBlock));
        return false;
    }
    if (info.role < 0 || info.role >= e->memberCount || info.role >= kRaidExtentMembers) {
        RefuseMember(QStringLiteral("disk %1: the md member at block %2 is a spare or has no slot").arg(disk).arg(startBlock));
        return false;
    }
    RaidMember& m = e->members[info.role];
    m.drive = disk;
    m.startSector = startBlock * (factor ? factor : 1) + info.dataOffset / 512;
    m.sectorCount = areaBytes / 512;
    return true;
}

void SetListNumbers(int list)
{
    for (RaidExtent* e = NasExtentHead(list); e; e = e->next) e->listNumber = uint8_t(list);
}

constexpr int kMaxTableDepth = 64;

void WalkSynology(uint8_t n, uint32_t f, uint64_t sector, uint32_t& ordinal, uint8_t& key, uint64_t extendedStart,
                  int depth, std::set<uint64_t>& seen)
{
    if (depth > kMaxTableDepth || !seen.insert(sector).second) return;
    std::vector<uint8_t> b;
    if (!ReadBlock(n, f, sector, b)) return;
    const uint64_t unit = uint64_t(f) * 512u;
    for (size_t off = 446; off + 16 <= b.size() - 2; off += 16) {
        const uint8_t* e = b.data() + off;
        const uint8_t type = e[4];
        const uint64_t rel = LoadLE32(e + 8);
        const uint64_t count = LoadLE32(e + 12);
        if (type == 0) break;
        if (type == 0x05 || type == 0x0F) {
            // The first extended partition counts from the disk's start;
            // every link inside it from that first extended partition.
            const uint64_t base = extendedStart ? extendedStart : rel;
            const uint64_t next = extendedStart ? extendedStart + rel : rel;
            uint32_t inner = ordinal;
            WalkSynology(n, f, next, inner, key, base, depth + 1, seen);
            ++ordinal;
            continue;
        }
        if (type == 0xEE && sector == 0 && depth == 0) {
            std::vector<uint8_t> h;
            if (!ReadBlock(n, f, 1, h) || std::memcmp(h.data(), "EFI PART", 8) != 0) continue;
            for (uint64_t blk = 2; blk <= 62; ++blk) {
                std::vector<uint8_t> t;
                if (!ReadBlock(n, f, blk, t)) break;
                bool allZero = true;
                for (uint8_t c : t) allZero = allZero && c == 0;
                if (allZero) break;
                for (size_t i = 0; i + 128 <= t.size(); i += 128) {
                    const uint8_t* g = t.data() + i;
                    if (!GuidEquals(g, PartitionGuid::LinuxRaid)) continue;
                    const uint64_t first = LoadLE64(g + 32), last = LoadLE64(g + 40);
                    if (last < first || first == 0) continue;
                    const uint64_t bytes = (last - first + 1) * unit;
                    std::vector<uint8_t> sb(kMdSuperblockBytes);
                    if (!ReadBytes(n, first * unit + 4096, sb.data(), sb.size()) || LoadLE32(sb.data()) != kMdMagic) continue;
                    bool created = false;
                    RaidExtent* x = ExtentForOrdinal(1, ordinal, &created);
                    if (x) RecordMember(x, created, n, f, first, bytes, sb.data(), MdVersion::V12, key);
                    ++ordinal;
                    ++key;
                }
            }
            continue;
        }
        if (type == 0xFD) {
            const uint64_t first = sector + rel;
            std::vector<uint8_t> sb(kMdSuperblockBytes);
            if (count && ReadBytes(n, first * unit + 4096, sb.data(), sb.size()) && LoadLE32(sb.data()) == kMdMagic) {
                bool created = false;
                RaidExtent* x = ExtentForOrdinal(1, ordinal, &created);
                if (x) RecordMember(x, created, n, f, first, count * unit, sb.data(), MdVersion::V12, key);
                ++ordinal;
                ++key;
            }
        }
    }
}

} // namespace

void ReadSynologyMembers(uint8_t n, uint32_t f, uint32_t sector, uint32_t ordinal, uint8_t key)
{
    std::set<uint64_t> seen;
    WalkSynology(n, f ? f : 1, sector, ordinal, key, sector, sector ? 1 : 0, seen);
    SetListNumbers(1);
}

void ReadQnapMember(uint8_t n, uint32_t f, uint32_t sector)
{
    f = f ? f : 1;
    std::vector<uint8_t> b;
    if (!ReadBlock(n, f, sector, b) || b[446 + 4] == 0) return;
    if (b[446 + 4] != 0xEE) return;
    if (!ReadBlock(n, f, uint64_t(sector) + 1, b) || std::memcmp(b.data(), "EFI PART", 8) != 0) return;
    if (!ReadBlock(n, f, uint64_t(sector) + 2, b)) return;
    const uint8_t* e = b.data() + 2 * 128;
    if (!GuidEquals(e, PartitionGuid::BasicData)) return;
    const uint64_t first = LoadLE64(e + 32), last = LoadLE64(e + 40);
    if (first == 0 || last <= first + 15) return;
    ReadQnapSuperblock(n, f, first, last);
}

void ReadQnapSuperblock(uint8_t n, uint32_t f, uint64_t first, uint64_t last)
{
    f = f ? f : 1;
    const uint64_t unit = uint64_t(f) * 512u;
    if (last < first || last - first + 1 > UINT64_MAX / unit) return;
    const uint64_t bytes = (last - first + 1) * unit;
    // md 1.0 keeps its superblock 8 to 12 KiB before the member's end, on a
    // 4 KiB boundary.
    const uint64_t at = MdSuperblockOffset(MdVersion::V10, bytes);
    std::vector<uint8_t> sb(kMdSuperblockBytes);
    if (at != UINT64_MAX && ReadBytes(n, first * unit + at, sb.data(), sb.size()) && LoadLE32(sb.data()) == kMdMagic) {
        const bool created = NasExtentHead(2) == nullptr;
        RaidExtent* x = created ? AppendNasExtent(2) : NasExtentHead(2);
        // The data offset of a QNAP member is 0.
        if (x && LoadLE64(sb.data() + 128) == 0) RecordMember(x, created, n, f, first, bytes, sb.data(), MdVersion::V10, 0);
    }
    SetListNumbers(2);
}

void ReadAsustorMember(uint8_t n, uint32_t f, uint32_t sector)
{
    f = f ? f : 1;
    std::vector<uint8_t> b;
    if (!ReadBlock(n, f, 0, b) || b[498] != 0xEE) return;
    if (!ReadBlock(n, f, 1, b) || std::memcmp(b.data(), "EFI PART", 8) != 0) return;
    if (!ReadBlock(n, f, uint64_t(sector) + 2, b)) return;
    const uint8_t* e = b.data() + 384;
    if (!GuidEquals(e, PartitionGuid::LinuxRaid) || LoadLE64(e + 32) != 0x880000) return;
    const uint64_t first = LoadLE64(e + 32), last = LoadLE64(e + 40);
    if (last < first) return;
    std::vector<uint8_t> sb(kMdSuperblockBytes);
    const uint64_t unit = uint64_t(f) * 512u;
    if (!ReadBytes(n, first * unit + 4096, sb.data(), sb.size()) || LoadLE32(sb.data()) != kMdMagic) return;
    const uint64_t dataOffset = LoadLE64(sb.data() + 128);
    if (dataOffset != 0x20800 && dataOffset != 0x40800) return;
    ReadAsustorSuperblock(n, f, first, last, 0, 0);
}

void ReadAsustorSuperblock(uint8_t n, uint32_t f, uint64_t first, uint64_t last, uint32_t ordinal, uint8_t key)
{
    f = f ? f : 1;
    const uint64_t unit = uint64_t(f) * 512u;
    if (last < first || last - first + 1 > UINT64_MAX / unit) return;
    std::vector<uint8_t> sb(kMdSuperblockBytes);
    if (ReadBytes(n, first * unit + 4096, sb.data(), sb.size()) && LoadLE32(sb.data()) == kMdMagic) {
        bool created = false;
        RaidExtent* x = ExtentForOrdinal(3, ordinal, &created);
        if (x) RecordMember(x, created, n, f, first, (last - first + 1) * unit, sb.data(), MdVersion::V12, key);
    }
    SetListNumbers(3);
}

void ReadNasMembersOfDisk(const PhysicalDiskEntry& disk)
{
    if (disk.driveIndex > 127) return;
    const uint8_t n = disk.driveIndex;
    const uint32_t f = disk.bytesPerSector >= 512 ? disk.bytesPerSector / 512 : 1;
    switch (disk.nasType) {
    case 1: {
        std::vector<uint8_t> b;
        uint32_t start = 0;
        if (ReadBlock(n, f, 0, b)) {
            for (size_t off = 446; off + 16 <= b.size() - 2; off += 16) {
                const uint8_t type = b[off + 4];
                if (type == 0x05 || type == 0x0F) {
                    start = LoadLE32(b.data() + off + 8);
                    break;
                }
                if (type == 0xEE || type == 0xFD) break;
            }
        }
        ReadSynologyMembers(n, f, start, 0, 0);
        break;
    }
    case 2: ReadQnapMember(n, f, 0); break;
    case 3: ReadAsustorMember(n, f, 0); break;
    default: break;
    }
}

void BuildNasLayouts(uint8_t nasTypesSeen)
{
    Q_UNUSED(nasTypesSeen); // every list that has extents gets its rows
    for (int list = 1; list <= 3; ++list) {
        if (!NasExtentHead(list)) continue;
        NasLayoutRows(list).clear();
        for (RaidExtent* e = NasExtentHead(list); e; e = e->next) {
            MarkMissingMembers(e);
            BuildNasLayoutRows(e->level == 5 ? 0 : e->level == 6 ? 100 : 1, e);
            const uint32_t missing = uint32_t(-e->missingState);
            if (e->level == 10) {
                if (e->length > 0 && missing > 0 && !Raid10ExtentComplete(*e))
                    RefuseMember(QStringLiteral("md set %1 of list %2: %3 of %4 members are missing; RAID 10 keeps no "
                                                "copy of some chunks without them")
                                     .arg(e->arrayKey).arg(list).arg(missing).arg(e->memberCount));
                continue;
            }
            const uint32_t allowed = e->level == 5 ? 1 : e->level == 6 ? 2 : e->level == 1 ? uint32_t(e->memberCount - 1) : 0;
            if (e->length > 0 && missing > allowed)
                RefuseMember(QStringLiteral("md set %1 of list %2: %3 of %4 members are missing; RAID %5 rebuilds at most %6")
                           .arg(e->arrayKey).arg(list).arg(missing).arg(e->memberCount).arg(e->level).arg(allowed));
        }
    }
}

QStringList NasMemberRefusals() { return NasMembersState().refusals; }

void ClearNasMemberState()
{
    NasMembersState().uuidOf.clear();
    NasMembersState().refusals.clear();
}
