/*
 * Rebuilds a RAID 0, 5 or 6 set by trying combinations of member order, block size, start sector
 * and parity order and scoring the virtual disk each one gives. A candidate becomes a RaidExtent
 * and a map of layout rows, through which ReadRaidCandidate serves sectors to a RaidDiskProbe. The
 * probe must be reset for each candidate, then list partitions, and only then count file-system
 * hits, since the checks work on that list. Results are ranked by score, then by how many
 * redundant copies agree, and results tied for first place are compared by content. The chosen
 * parameters are finally stored in the shared state behind RaidSet(), whose size
 * ListRaidPartitions uses.
 */
#include "recovery/disk/raid/RaidSearch.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/RaidDynamicDisks.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace {

// Little-endian on any host and without alignment demands, because the bytes are combined one at a
// time: 0x55 0xAA gives 0xAA55.
uint16_t U16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}
// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more shifted by 24
// would run into the sign bit.
uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t U64(const uint8_t* p)
{
    return uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32;
}

// How many members' worth of data one stripe row holds: 5 members at level 6 give 3. Zero means
// the level is unknown or has too few members, and callers take it as "no such layout".
uint32_t DataMembers(int level, uint32_t n)
{
    switch (level) {
    case 0: return n >= 2 ? n : 0;
    case 5: return n >= 3 ? n - 1 : 0;
    case 6: return n >= 4 ? n - 2 : 0;
    default: return 0;
    }
}

bool HasSignature(const uint8_t* s)
{
    return s[510] == 0x55 && s[511] == 0xAA;
}

// A FAT boot sector: the "MS" OEM name Windows writes, or (other
// formatters write their own OEM name) the FAT type text of the FAT32 or
// the FAT12/16 layout.
bool IsFatBoot(const uint8_t* s)
{
    // exFAT is turned away here because callers ask for FAT before they ask for exFAT, and it must
    // reach its own branch.
    if (std::memcmp(s + 3, "EXFAT", 5) == 0)
        return false;
    return std::memcmp(s + 3, "MS", 2) == 0 || std::memcmp(s + 82, "FAT32   ", 8) == 0
           || std::memcmp(s + 54, "FAT", 3) == 0;
}

// Bounds of what the checks read from a disk that is mostly garbage.
constexpr uint64_t kMaxGptArrayBytes = 1u << 20;
// Also bounds the recursion of Walk, which keeps a 512-byte sector on the stack at each level.
constexpr int kMaxPartitionTables = 128;
constexpr uint32_t kMaxRootDirectoryClusters = 4096;
// One window is 32 KiB, or 8192 FAT32 entries.
constexpr uint32_t kFatWindowSectors = 64;

QString SearchTr(const char* text)
{
    return QCoreApplication::translate("RaidSearch", text);
}

} // namespace

QString RaidParityOrderName(uint32_t parityOrder)
{
    switch (parityOrder) {
    case kRaidLeftSynchronous: return SearchTr("Left Synchronous");
    case kRaidLeftAsynchronous: return SearchTr("Left Asynchronous");
    case kRaidRightSynchronous: return SearchTr("Right Synchronous");
    case kRaidRightAsynchronous: return SearchTr("Right Asynchronous");
    default: return QString();
    }
}

// Counts the data blocks after which the layout repeats, which is also the highest label
// MakeParityRotationMap hands out. Level 5 with 4 members and a delay of 2 gives 3 * 2 * 4 = 24.
// Level 0 ignores the delay, and 0 means the combination has no layout.
uint32_t RaidCycleBlocks(int level, uint32_t n, uint32_t delay)
{
    if (DataMembers(level, n) == 0 || n > uint32_t(kRaidExtentMembers))
        return 0;
    if (level == 0)
        return n * n;
    if (delay < 1 || delay > 32)
        return 0;
    return DataMembers(level, n) * delay * n;
}

// Lists the cells of one full cycle, row after row with n cells each. Data cells are labelled 1,
// 2, 3 and so on in the order the virtual disk reads them, parity cells "P" or "RS". The drives
// are copied from b.members, so these must be filled in first. An empty map is the sign of
// failure.
std::vector<LayoutRow> MakeParityRotationMap(const RaidExtent& b, uint32_t parityOrder)
{
    std::vector<LayoutRow> out;
    const int level = b.level;
    if (b.memberCount < 0)
        return out;
    const uint32_t n = uint32_t(b.memberCount);
    const uint32_t delay = b.parityDelay;
    if (RaidCycleBlocks(level, n, level == 0 ? 1 : delay) == 0)
        return out;
    // A cycle of more cells than a searchable set has (65 members, delay
    // 32) comes from a damaged record and gives no map.
    constexpr uint64_t kMaxCells = 1u << 18;
    if (uint64_t(n) * n * (level == 0 ? 1 : delay) > kMaxCells)
        return out;
    auto cell = [&](uint32_t member, const QString& label, uint32_t row) {
        LayoutRow r;
        r.member = member;
        r.drive = b.members[member].drive;
        r.label = label;
        r.stripeRow = row;
        out.push_back(r);
    };
    uint32_t label = 0;
    if (level == 0) {
        // Level 0 simply deals the blocks round the members: with n = 3, blocks 1 to 9 go to
        // members 0 1 2 0 1 2 0 1 2.
        for (uint32_t i = 0; i < n * n; ++i)
            cell(i % n, QString::number(++label), 0);
        return out;
    }
    if (parityOrder < 1 || parityOrder > 4)
        return out;
    const bool left = parityOrder <= 2;
    const bool sync = parityOrder == kRaidLeftSynchronous || parityOrder == kRaidRightSynchronous;
    out.reserve(size_t(delay) * n * n);
    for (uint32_t k = 0; k < n; ++k) {
        // Parity and Q positions of rotation k; every index kept in 0..n-1.
        uint32_t p = 0, q = UINT32_MAX;
        if (level == 5) {
            // With 4 members the left orders put parity on members 3, 2, 1, 0 as k grows, the
            // right orders on 0, 1, 2, 3.
            p = left ? n - 1 - k : k;
        } else {
            // P sits just before Q, wrapping round. For a left order and n = 5, k = 0 gives P = 3
            // and Q = 4, and k = 4 gives P = 4 and Q = 0. The added n keeps the unsigned
            // arithmetic from dropping below zero.
            p = left ? (2 * n - 2 - k) % n : (n - 1 + k) % n;
            q = left ? n - 1 - k : k;
        }
        // Synchronous orders start the data of a row on the member after the last parity cell.
        // Left synchronous with n = 4 and k = 1 has parity on member 2, so s = 3 and blocks 4, 5,
        // 6 land on members 3, 0, 1.
        const uint32_t s = ((level == 5 ? p : q) + 1) % n;
        // The delay repeats the same parity position: with a delay of 2, rows 0 and 1 share
        // rotation 0, rows 2 and 3 rotation 1.
        for (uint32_t t = 0; t < delay; ++t) {
            const uint32_t row = k * delay + t;
            // Counts the data blocks placed in this row. Since the parity cells lie directly
            // before s, stepping s + j can never land on one of them. In synchronous rows the
            // cells are therefore not in member order.
            uint32_t j = 0;
            for (uint32_t c = 0; c < n; ++c) {
                const uint32_t stripeRow = level == 6 ? row : 0;
                if (c == p)
                    cell(c, QStringLiteral("P"), stripeRow);
                else if (c == q)
                    cell(c, QStringLiteral("RS"), stripeRow);
                else
                    cell(sync ? (s + j++) % n : c, QString::number(++label), stripeRow);
            }
        }
    }
    return out;
}

// ---- Candidates ----------------------------------------------------------------

std::vector<uint32_t> DefaultRaidBlockSizesKb()
{
    // Powers of two from 1 to 4096 KB, 13 sizes, each of which multiplies the number of
    // candidates.
    std::vector<uint32_t> out;
    for (uint32_t kb = 1; kb <= 4096; kb *= 2)
        out.push_back(kb);
    return out;
}

// The sequence matters on a tie: the cursor tries these front to back, and the stable sort leaves
// the earlier result first.
std::vector<uint64_t> DefaultRaidStartSectors()
{
    return {0, 63, 127, 255, 511, 1023, 1088, 2047};
}

std::vector<uint32_t> DefaultRaidParityOrders()
{
    return {1, 2, 3, 4};
}

// Returns an empty string when the choices can be used, otherwise the first problem as a message
// for the user. The search and ApplyRaidParameters both run it before anything else, and the code
// after them leans on its bounds. Empty lists of sizes, starts or parity orders pass, because the
// cursor puts a default in their place.
QString CheckRaidSearchChoices(const RaidSearchChoices& c)
{
    const size_t n = c.members.size();
    // A least count of 0 doubles as the mark of an unknown level.
    const size_t least = c.level == 0 ? 2 : c.level == 5 ? 3 : c.level == 6 ? 4 : 0;
    if (least == 0)
        return SearchTr("RAID level %1 cannot be rebuilt.").arg(c.level);
    if (n < least)
        return SearchTr("Select at least %1 disks to Build RAID.").arg(least);
    if (n > size_t(kRaidSearchMaxMembers))
        return SearchTr("At most %1 disks can be searched.").arg(kRaidSearchMaxMembers);
    if (c.parityDelay < 1 || c.parityDelay > 32)
        return SearchTr("The parity delay must be 1 to 32.");
    size_t missing = 0;
    for (const RaidMember& m : c.members)
        missing += IsMissingRaidDrive(m.drive) ? 1 : 0;
    // Each parity block of a row can stand in for one lost member: none at level 0, one at level
    // 5, two at level 6.
    const size_t allowed = c.level == 0 ? 0 : c.level == 5 ? 1 : 2;
    if (missing > allowed)
        return SearchTr("RAID %1 cannot be rebuilt with %2 missing disks.").arg(c.level).arg(missing);
    if (c.blockSizesKb.size() > size_t(kRaidSearchMaxBlockSizes))
        return SearchTr("Select at most 16 block sizes.");
    // The limit is kept in sectors and there are two sectors to a KB, hence the halving.
    for (uint32_t kb : c.blockSizesKb)
        if (kb == 0 || kb > (kRaidMaxChunkSectors / 2))
            return SearchTr("Block size %1 KB is not possible.").arg(kb);
    if (c.searchStartSectors && c.startSectors.size() > size_t(kRaidSearchMaxStartSectors))
        return SearchTr("Select at most %1 start sectors.").arg(kRaidSearchMaxStartSectors);
    // The ten spare bits leave room to scale a start sector to bytes and add offsets without
    // overflow. Start sectors are checked even when they are not being searched.
    for (uint64_t s : c.startSectors)
        if (s > (UINT64_MAX >> 10))
            return SearchTr("Start sector %1 is not possible.").arg(s);
    for (uint32_t p : c.parityOrders)
        if (p < 1 || p > 4)
            return SearchTr("Parity order %1 is not known.").arg(p);
    return QString();
}

// Orders of the members (n factorial) times the other lists, where an empty list counts as one
// value just as in the cursor. 4 members, 13 block sizes, 8 start sectors and 4 parity orders give
// 24 * 13 * 8 * 4 = 9984. The two must stay in step, or the progress total is wrong.
uint64_t RaidCandidateCount(const RaidSearchChoices& c)
{
    // Sticks at UINT64_MAX instead of wrapping, since 21 factorial already exceeds 64 bits.
    auto mul = [](uint64_t a, uint64_t b) { return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b; };
    uint64_t count = 1;
    for (uint64_t i = 2; i <= c.members.size(); ++i)
        count = mul(count, i);
    count = mul(count, std::max<size_t>(1, c.blockSizesKb.size()));
    count = mul(count, c.searchStartSectors ? std::max<size_t>(1, c.startSectors.size()) : 1);
    if (c.level != 0)
        count = mul(count, std::max<size_t>(1, c.parityOrders.size()));
    return c.members.empty() ? 0 : count;
}

// m_i takes its size from m_a after the list was moved in, so m_a must stay declared before m_i in
// the class.
RaidMemberOrders::RaidMemberOrders(std::vector<uint32_t> drives) : m_a(std::move(drives)), m_i(m_a.size())
{
    for (size_t l = 0; l < m_i.size(); ++l)
        m_i[l] = l;
    m_done = m_a.empty();
}

// Hands out one order per call, the entered order first, and false once all are used up. Three
// drives come as 123, 132, 213, 231, 321, 312. A single drive has one order and an empty list
// none.
bool RaidMemberOrders::Next(std::vector<uint32_t>* out)
{
    if (m_done)
        return false;
    if (!m_started) {
        m_started = true;
        *out = m_a;
        return true;
    }
    // The recursion of the exchange, unrolled: level l tries i[l] = l .. n-1,
    // exchanging a[l] and a[i[l]] around the levels below it.
    const size_t n = m_a.size();
    // Starts at the next to last level, as the last has nothing to exchange with. The loop
    // condition only guards n; the end is the break at l == 0, because an unsigned l cannot go
    // below zero.
    for (size_t l = n >= 2 ? n - 2 : 0; n >= 2; --l) {
        // Takes back the exchange this level made last time, so that each new exchange starts from
        // the same arrangement.
        std::swap(m_a[l], m_a[m_i[l]]);
        if (++m_i[l] < n) {
            std::swap(m_a[l], m_a[m_i[l]]);
            // The levels below begin their choices afresh under the new exchange.
            for (size_t m = l + 1; m + 1 < n; ++m)
                m_i[m] = m;
            *out = m_a;
            return true;
        }
        if (l == 0)
            break;
    }
    m_done = true;
    return false;
}

// Works on its own copy of the choices and fills empty lists with one default each, so that Next
// can index every list without testing for emptiness.
RaidCandidateCursor::RaidCandidateCursor(const RaidSearchChoices& c)
    : m_c(c), m_orders([&] {
          std::vector<uint32_t> d;
          for (const RaidMember& m : c.members)
              d.push_back(m.drive);
          return d;
      }())
{
    if (m_c.blockSizesKb.empty())
        m_c.blockSizesKb = {1};
    if (!m_c.searchStartSectors || m_c.startSectors.empty())
        m_c.startSectors = {0};
    // Level 0 has no parity to place; the single entry 0 keeps the cursor from trying the same
    // layout several times.
    if (m_c.level == 0)
        m_c.parityOrders = {0};
    else if (m_c.parityOrders.empty())
        m_c.parityOrders = {kRaidLeftSynchronous};
}

// Counts like an odometer: parity order turns fastest, then start sector, then block size, and the
// member order changes last. On the first call m_haveOrder is false, which skips all the
// increments, sets the indices to 0 and fetches the first order.
bool RaidCandidateCursor::Next(RaidCandidate* out)
{
    if (!m_haveOrder || ++m_p >= m_c.parityOrders.size()) {
        m_p = 0;
        if (!m_haveOrder || ++m_s >= m_c.startSectors.size()) {
            m_s = 0;
            if (!m_haveOrder || ++m_b >= m_c.blockSizesKb.size()) {
                m_b = 0;
                if (!m_orders.Next(&m_order))
                    return false;
                m_haveOrder = true;
            }
        }
    }
    out->order = m_order;
    out->blockKb = m_c.blockSizesKb[m_b];
    // When the start is not searched the candidate reports 0, and MakeCandidateBlock takes the
    // start entered for each member instead.
    out->startSector = m_c.searchStartSectors ? m_c.startSectors[m_s] : 0;
    out->parityOrder = m_c.parityOrders[m_p];
    return true;
}

RaidExtent MakeCandidateBlock(const RaidSearchChoices& c, const RaidCandidate& k)
{
    RaidExtent b{};
    const size_t n = std::min(k.order.size(), size_t(kRaidSearchMaxMembers));
    b.level = uint8_t(c.level);
    b.parityDelay = c.level == 0 ? 1 : c.parityDelay;
    b.memberCount = int32_t(n);
    // 64 KB gives 128 sectors and 65536 bytes.
    b.chunkSectors = k.blockKb * 2;
    b.chunkBytes = uint64_t(k.blockKb) * 1024u;
    b.cycleLength = RaidCycleBlocks(c.level, uint32_t(n), b.parityDelay);
    // Missing members are counted downwards, so two of them give -2, the value ApplyRaidParameters
    // tests for.
    int missing = 0;
    for (size_t i = 0; i < n; ++i) {
        RaidMember& m = b.members[i];
        m.drive = k.order[i];
        if (IsMissingRaidDrive(m.drive))
            --missing;
        // The entered member of that drive gives its own start and size.
        for (const RaidMember& e : c.members) {
            if (e.drive != m.drive)
                continue;
            m.startSector = c.searchStartSectors ? k.startSector : e.startSector;
            m.sectorCount = IsMissingRaidDrive(e.drive) ? 0 : e.sectorCount;
            break;
        }
    }
    b.missingState = missing;
    return b;
}

// Size of the virtual disk: whole chunk rows on the smallest present member, times the data
// members. Level 5 with 3 members, 1000 usable sectors and a chunk of 128 has 7 rows, so 7 * 128 *
// 2 = 1792 sectors; the odd 104 sectors at the end of the member are dropped. Zero means that no
// size can be given.
uint64_t RaidVirtualSectors(const RaidExtent& b)
{
    if (b.memberCount < 1 || b.memberCount > kRaidExtentMembers || b.chunkSectors == 0)
        return 0;
    const uint32_t d = DataMembers(b.level, uint32_t(b.memberCount));
    uint64_t smallest = UINT64_MAX;
    for (int i = 0; i < b.memberCount; ++i) {
        const RaidMember& m = b.members[i];
        if (IsMissingRaidDrive(m.drive))
            continue;
        // A start beyond the end of the disk leaves 0 usable sectors rather than a huge wrapped
        // number.
        const uint64_t usable = m.sectorCount > m.startSector ? m.sectorCount - m.startSector : 0;
        smallest = std::min(smallest, usable);
    }
    if (smallest == UINT64_MAX || d == 0)
        return 0;
    const uint64_t rows = smallest / b.chunkSectors;
    // Divides instead of multiplying, so the test itself cannot overflow.
    if (rows > UINT64_MAX / b.chunkSectors / d)
        return 0;
    return rows * b.chunkSectors * d;
}

// Percentage of the hits that could be had: each file-system check yields at most 6, and
// CountFileSystemHits looks at no more than three partitions. 6 hits score 100 with one partition
// but 50 with two.
int RaidScore(uint32_t hits, uint32_t partitionCount)
{
    if (partitionCount == 0)
        return 0;
    const uint32_t d = partitionCount == 1 ? 6 : partitionCount == 2 ? 12 : 18;
    return int(uint64_t(hits) * 100 / d);
}

// Missing members are written as letters: a level 6 order of drive 2, first missing, drive 0,
// second missing becomes "2-M1-0-M2".
QString RaidMemberOrderText(int level, const std::vector<uint32_t>& order)
{
    QStringList parts;
    for (uint32_t d : order) {
        if (d == kRaidMissingDrive)
            parts << (level == 6 ? QStringLiteral("M1") : QStringLiteral("M"));
        else if (d == kRaidSecondMissingDrive)
            parts << QStringLiteral("M2");
        else
            parts << QString::number(d);
    }
    return parts.join(QLatin1Char('-'));
}

// ---- Partition discovery ----------------------------------------------------------

RaidDiskProbe::RaidDiskProbe(RaidDiskRead read, const std::atomic<bool>* stop) : m_read(std::move(read)), m_stop(stop)
{}

// Must run before each new candidate. An extended base or a list of visited tables left over from
// the last one would misplace or cut short the next partition chain.
void RaidDiskProbe::Reset()
{
    partitions.clear();
    hits = 0;
    gptFound = false;
    m_firstExtendedPending = true;
    m_extendedBase = 0;
    m_visited.clear();
}

// A failed read leaves the buffer full of zeros, so callers that ignore the result still check
// defined bytes, in which no signature matches.
bool RaidDiskProbe::Read(uint64_t sector, uint8_t* out, size_t bytes)
{
    if (m_read && m_read(sector, out, bytes))
        return true;
    std::memset(out, 0, bytes);
    return false;
}

// Appends the partitions of a GPT. Found becomes true on the protective entry alone, even if the
// header then proves unusable, so a caller that sees it does not go on to walk the protective
// table as an ordinary MBR.
bool RaidDiskProbe::ReadGpt(const uint8_t* s0, bool* found)
{
    *found = false;
    const uint8_t* e = nullptr;
    // The four table entries are 16 bytes each from offset 446, with the type at offset 4 and the
    // first sector at offset 8.
    for (int i = 0; i < 4 && !e; ++i)
        if (s0[446 + 16 * i + 4] == 0xEE)
            e = s0 + 446 + 16 * i;
    if (!e)
        return false;
    *found = true;
    uint8_t header[512];
    Read(U32(e + 8), header, sizeof header);
    // A header without its signature, or whose array is not a sane size,
    // lists nothing.
    if (std::memcmp(header, "EFI PART", 8) != 0)
        return true;
    const uint64_t arrayLba = U64(header + 72);
    const uint32_t count = U32(header + 80);
    const uint32_t size = U32(header + 84);
    // The lower size bound also guarantees that the fields read below, up to offset 48 of an
    // entry, lie inside the array.
    if (size < 128 || size > 4096 || size % 8 != 0 || count == 0)
        return true;
    // Widened before multiplying, so a garbage count cannot wrap to a small size. The usual 128
    // entries of 128 bytes take 16384 bytes, far below the cap.
    if (uint64_t(count) * size > kMaxGptArrayBytes)
        return true;
    std::vector<uint8_t> array(size_t(count) * size);
    Read(arrayLba, array.data(), array.size());
    for (uint32_t i = 0; i < count; ++i) {
        if (Stopped())
            break;
        const uint8_t* g = array.data() + size_t(i) * size;
        const uint64_t first = U64(g + 32), last = U64(g + 40);
        // Unused entries are all zeros and drop out here. The bound on the first sector leaves
        // headroom for the sums the checks make later.
        if (last <= first || first > (UINT64_MAX >> 10))
            continue;
        RaidPartitionEntry p;
        p.startSector = first;
        p.length = last - first;
        Read(first, p.firstSector, 512);
        // The type comes from the boot sector, not from the GUID in the entry, and 0 makes
        // CountFileSystemHits pass the partition over.
        p.type = RaidTypeOfBootSector(p.firstSector);
        partitions.push_back(p);
    }
    return true;
}

// Gives the MBR type byte that fits the boot sector, or 0 for an unknown one. exFAT shares 0x07
// with NTFS, as it does in partition tables.
uint8_t RaidTypeOfBootSector(const uint8_t* s)
{
    if (!s)
        return 0;
    const char* oem = reinterpret_cast<const char*>(s + 3);
    if (std::memcmp(oem, "NTFS", 4) == 0)
        return 0x07;
    // The reserved sector count tells the FAT kinds apart: 32 or more is taken as FAT32. The
    // choice decides which check CountFileSystemHits applies.
    if (IsFatBoot(s))
        return U16(s + 14) >= 32 ? 0x0B : 0x0E;
    if (std::memcmp(oem, "EXFAT", 5) == 0)
        return 0x07;
    return 0;
}

// Length in 512-byte sectors of a volume that fills the disk without a partition table, or 0 if
// the sector is no believable boot sector. All three file systems must pass the 55 AA signature
// first.
uint64_t RaidBareVolumeSectors(const uint8_t* s)
{
    if (!s || !HasSignature(s))
        return 0;
    const uint32_t bytesPerSector = U16(s + 11), spc = s[13];
    // Both numbers must be nonzero powers of two. exFAT does not use this test, since it leaves
    // these fields zero and keeps its sizes as shifts further on.
    const bool sane = bytesPerSector >= 512 && bytesPerSector <= 4096 && (bytesPerSector & (bytesPerSector - 1)) == 0
                      && spc != 0 && (spc & (spc - 1)) == 0;
    const uint64_t factor = bytesPerSector / 512;
    // A count of 999 sectors of 4096 bytes gives (999 + 1) * 8 = 8000. The bound makes sure the
    // product fits in 64 bits.
    if (std::memcmp(s + 3, "NTFS    ", 8) == 0)
        // The backup boot sector lies just past the counted sectors.
        return sane && U64(s + 40) < (UINT64_MAX >> 13) ? (U64(s + 40) + 1) * factor : 0;
    if (std::memcmp(s + 3, "EXFAT   ", 8) == 0) {
        const uint32_t shift = s[108];
        return shift >= 9 && shift <= 12 && U64(s + 72) < (UINT64_MAX >> 13) ? U64(s + 72) << (shift - 9) : 0;
    }
    // The FAT texts alone are weak evidence, so the reserved sectors and the number of FATs must
    // be plausible too.
    if (!IsFatBoot(s) || !sane || U16(s + 14) == 0 || s[16] == 0 || s[16] > 2)
        return 0;
    // Small volumes store their size in the 16-bit field; 0 there means that the 32-bit field
    // holds it.
    const uint64_t total = U16(s + 19) ? U16(s + 19) : U32(s + 32);
    return total * factor;
}

bool RaidDiskProbe::ListBareVolume(const uint8_t* sector0, uint64_t diskSectors)
{
    const uint64_t sectors = RaidBareVolumeSectors(sector0);
    if (sectors == 0)
        return false;
    RaidPartitionEntry p;
    std::memcpy(p.firstSector, sector0, sizeof p.firstSector);
    p.type = RaidTypeOfBootSector(sector0);
    p.startSector = 0;
    // A disk size of 0 means that it is not known, and then the boot sector's own length stands.
    p.length = diskSectors ? std::min(sectors, diskSectors) : sectors;
    partitions.push_back(p);
    return true;
}

// Looks for a GPT only and returns true either way; the outcome is in gptFound, and any partitions
// found are already in the list.
bool RaidDiskProbe::CheckMbrPartitions(const uint8_t* sector0)
{
    bool found = false;
    ReadGpt(sector0, &found);
    gptFound = found;
    return true;
}

// Does the same listing but reports the outcome as its result and leaves gptFound alone.
bool RaidDiskProbe::ListGptPartitions(const uint8_t* sector0)
{
    bool found = false;
    ReadGpt(sector0, &found);
    return found;
}

// Lists the entries of the table at sector n and follows extended entries recursively. In strict
// mode, used for scoring, a listed partition without a boot signature makes it return false, which
// rejects the candidate; the result of a nested walk is not passed up. The other mode takes any
// nonzero type.
bool RaidDiskProbe::Walk(uint64_t n, const uint8_t* table, bool strict, int depth)
{
    // Recorded before the entries are followed, so a table that links to itself is caught as well.
    m_visited.push_back(n);
    // True with nothing added: the search then drops the candidate because its partition list is
    // empty.
    if (strict && !HasSignature(table))
        return true;
    for (int i = 0; i < 4; ++i) {
        const uint8_t* e = table + 446 + 16 * i;
        const uint8_t type = e[4];
        const uint64_t first = U32(e + 8);
        if (type == 0)
            continue;
        if (type == 0x05 || type == 0x0F) {
            uint64_t at = first;
            // The first extended entry is absolute and becomes the base; later links count from
            // that base. With the extended partition at 1000, a link of 500 in its table leads to
            // sector 1500.
            if (m_firstExtendedPending) {
                m_extendedBase = first;
                m_firstExtendedPending = false;
            } else {
                at = m_extendedBase + first;
            }
            // A chain that comes back to a table already walked, or that
            // runs on past any real disk, ends here.
            if (depth >= kMaxPartitionTables || std::find(m_visited.begin(), m_visited.end(), at) != m_visited.end())
                continue;
            uint8_t next[512];
            if (Read(at, next, sizeof next))
                Walk(at, next, strict, depth + 1);
            continue;
        }
        static const uint8_t listed[] = {0x04, 0x06, 0x07, 0x0B, 0x0C, 0x0E, 0x42};
        // An unlisted type ends this table but keeps the partitions already taken from it.
        if (strict && std::find(std::begin(listed), std::end(listed), type) == std::end(listed))
            return true;
        RaidPartitionEntry p;
        p.type = type;
        // Starts count from the table that holds them, so an entry of 63 in the table at sector
        // 1500 begins at 1563. For the main table n is 0.
        p.startSector = n + first;
        p.length = U32(e + 12);
        Read(p.startSector, p.firstSector, 512);
        if (strict && !HasSignature(p.firstSector))
            return false;
        partitions.push_back(p);
    }
    return true;
}

bool RaidDiskProbe::WalkMbrPartitions(uint64_t n, const uint8_t* table)
{
    return Walk(n, table, true, 0);
}

// Meant for showing what a set contains: partitions stay in the list even if their boot sector has
// no signature or cannot be read.
void RaidDiskProbe::ListMbrPartitions(uint64_t n, const uint8_t* table)
{
    Walk(n, table, false, 0);
}

// ---- File-system checks --------------------------------------------------------------

QString CheckMftRecord(const uint8_t* record)
{
    // Reads the file name from a 1024-byte MFT record, or gives an empty string. Only records with
    // their update sequence at 0x30 are taken, because the fixups below use the fixed places that
    // follow from it.
    if (!record || U16(record + 4) != 0x30)
        return QString();
    uint8_t r[1024];
    // The fixups go into a copy, so the caller's buffer keeps its bytes. The last two bytes of
    // each 512-byte sector are replaced by the originals saved at 0x32 and 0x34.
    std::memcpy(r, record, sizeof r);
    std::memcpy(r + 510, r + 0x32, 2);
    std::memcpy(r + 1022, r + 0x34, 2);
    QString dosName;
    uint32_t off = U16(r + 20);
    for (int i = 0; i < 30; ++i) {
        if (off + 8 > sizeof r)
            break;
        const uint32_t type = U32(r + off);
        if (type == 0xFFFFFFFFu)
            break;
        const uint32_t len = U16(r + off + 4);
        // A zero length would keep the loop on the same attribute, and a long one would lead it
        // out of the record.
        if (len == 0 || off + len > sizeof r)
            break;
        // A $FILE_NAME attribute has 24 bytes of header and 66 of fixed fields, so the characters
        // start at 90; "$MFT" needs a length of at least 98.
        if (type == 0x30 && len >= 90) {
            const uint32_t chars = r[off + 88];
            const uint8_t space = r[off + 89];
            // The name must lie inside its attribute and the record.
            if (90 + 2 * chars <= len) {
                QString name;
                for (uint32_t k = 0; k < chars; ++k)
                    name += QChar(U16(r + off + 90 + 2 * k));
                // Name space 2 is the short DOS name. It is kept only as a fallback while the loop
                // looks for a long name.
                if (space != 2)
                    return name;
                dosName = name;
            }
        }
        off += len;
    }
    return dosName;
}

// Decodes the cluster runs of the first $DATA attribute into absolute start clusters. The record
// must be at least 1024 bytes long. Damage ends the decoding, and the runs read so far are
// returned.
std::vector<RaidDataRun> ReadDataRuns(const uint8_t* record)
{
    std::vector<RaidDataRun> runs;
    if (!record)
        return runs;
    uint32_t off = U16(record + 20);
    bool takeNext = false;
    for (int i = 0; i < 64; ++i) {
        if (off + 8 > 1024)
            return runs;
        const uint32_t type = U32(record + off);
        if (type == 0xFFFFFFFFu)
            return runs;
        const uint32_t len = U16(record + off + 4);
        if (len == 0 || off + len > 1024)
            return runs;
        if (type == 0x80 || takeNext)
            break;
        // After an index root the attribute that follows is taken whatever its type, which in a
        // large directory is the index allocation with its runs.
        if (type == 0x90)
            takeNext = true;
        off += len;
    }
    // The offset of the run list is the 16-bit field at 32, so 34 bytes must be inside the record.
    if (off + 34 > 1024)
        return runs;
    const uint32_t len = U16(record + off + 4);
    const uint32_t end = std::min<uint32_t>(1024, off + len);
    uint32_t at = off + U16(record + off + 32);
    uint64_t cluster = 0;
    while (at < end && runs.size() < 256) {
        const uint8_t h = record[at];
        if (h == 0 || h == 0xFF)
            break;
        // The low half of the header byte is the size of the length field, the high half that of
        // the offset field. Bytes 21 10 00 04 mean 16 clusters from cluster 1024 and are stored as
        // {1024, 15}.
        const uint32_t lenSize = h & 0x0F, offSize = h >> 4;
        if (at + 1 + lenSize + offSize > end)
            break;
        auto field = [&](uint32_t from, uint32_t size, bool signedValue) -> int64_t {
            if (size < 1 || size > 4)
                return 0;
            uint64_t v = 0;
            for (uint32_t k = 0; k < size; ++k)
                v |= uint64_t(record[from + k]) << (8 * k);
            // Spreads the sign bit upwards: the three bytes F0 FF FF become -16.
            if (signedValue && (v >> (8 * size - 1)) & 1)
                v |= ~uint64_t(0) << (8 * size);
            return int64_t(v);
        };
        const int64_t count = field(at + 1, lenSize, false);
        const int64_t delta = field(at + 1 + lenSize, offSize, offSize >= 3);
        // Each offset counts from the start of the run before it; a negative one works through
        // unsigned wraparound.
        cluster += uint64_t(delta);
        // A run of length 0 is stored with -1, which CountNtfsStructures rejects.
        if (lenSize != 0)
            runs.push_back({cluster, count - 1});
        at += 1 + lenSize + offSize;
    }
    return runs;
}

// Up to 6 hits, 2 for each of three reads: the first MFT record, the $MFTMirr record after it, and
// the mirror found through that record's first run. The places lie apart on the disk, so wrong
// parameters seldom satisfy all three.
uint32_t RaidDiskProbe::NtfsHits(const RaidPartitionEntry& p)
{
    const uint8_t* b = p.firstSector;
    const uint32_t spc = b[13];
    if (spc == 0 || spc > 128 || (spc & (spc - 1)))
        return 0;
    const uint64_t mftCluster = U64(b + 48);
    // Keeps the product with the cluster size and the sums after it within 64 bits.
    if (mftCluster > (UINT64_MAX >> 20) / spc)
        return 0;
    const uint64_t mft = p.startSector + mftCluster * spc;
    uint32_t hits = 0;
    uint8_t rec[1024];
    Read(mft, rec, sizeof rec);
    if (std::memcmp(rec, "FILE", 4) == 0 || CheckMftRecord(rec) == QLatin1String("$MFT"))
        hits += 2;
    // Records are read here as 1024 bytes, so record 1 begins two sectors on.
    Read(mft + 2, rec, sizeof rec);
    if (CheckMftRecord(rec) != QLatin1String("$MFTMirr"))
        return hits;
    hits += 2;
    const std::vector<RaidDataRun> runs = ReadDataRuns(rec);
    if (runs.empty() || runs[0].startCluster > (UINT64_MAX >> 20) / spc)
        return hits;
    Read(p.startSector + runs[0].startCluster * spc, rec, sizeof rec);
    if (std::memcmp(rec, "FILE", 4) == 0 && CheckMftRecord(rec) == QLatin1String("$MFT"))
        hits += 2;
    return hits;
}

// 3 hits for the start of the FAT or a valid root cluster number, 3 more for one subdirectory that
// really begins with its "." and ".." entries. The second part shows that directory entries and
// data clusters fit together under these parameters.
uint32_t RaidDiskProbe::Fat32Hits(const RaidPartitionEntry& p)
{
    const uint8_t* b = p.firstSector;
    const uint32_t spc = b[13];
    const uint32_t reserved = U16(b + 14);
    const uint32_t fatSize = U32(b + 36);
    const uint32_t rootCluster = U32(b + 44);
    uint8_t s[512];
    Read(p.startSector + reserved, s, sizeof s);
    uint32_t hits = 0;
    if (U32(s) == 0x0FFFFFF8u || rootCluster >= 2)
        hits += 3;
    if (spc == 0 || spc > 128 || (spc & (spc - 1)) || fatSize == 0)
        return hits;
    // The FAT is read in windows as the chain needs it, never whole.
    const uint64_t fatEntries = uint64_t(fatSize) * 128;
    std::vector<uint8_t> window(kFatWindowSectors * 512);
    // No window is loaded yet; no real window starts at this number.
    uint64_t windowFirst = UINT64_MAX;
    // The caller must have checked that c lies inside the FAT, or the window count would wrap.
    // Cluster 10000 is in FAT sector 78, so the window starts at 64 and the entry is at byte
    // (10000 - 8192) * 4 = 7232. The top four bits are not part of the number.
    auto fatEntry = [&](uint64_t c) -> uint32_t {
        const uint64_t sector = c / 128;
        const uint64_t first = sector / kFatWindowSectors * kFatWindowSectors;
        if (first != windowFirst) {
            const uint64_t count = std::min<uint64_t>(kFatWindowSectors, fatSize - first);
            Read(p.startSector + reserved + first, window.data(), size_t(count) * 512);
            windowFirst = first;
        }
        return U32(window.data() + (c - first * 128) * 4) & 0x0FFFFFFFu;
    };
    // Clusters are numbered from 2, which is why 2 is subtracted wherever a cluster becomes a
    // sector.
    const uint64_t heap = p.startSector + uint64_t(reserved) + 2 * uint64_t(fatSize);
    std::vector<uint8_t> cluster(size_t(spc) * 512);
    uint64_t c = rootCluster;
    for (uint32_t step = 0; step < kMaxRootDirectoryClusters && c >= 2; ++step) {
        if (Stopped())
            return hits;
        Read(heap + (c - 2) * spc, cluster.data(), cluster.size());
        for (size_t at = 0; at + 32 <= cluster.size(); at += 32) {
            if (Stopped())
                return hits;
            const uint8_t* d = cluster.data() + at;
            const uint8_t attr = d[11];
            // Only entries whose sole attribute is "directory" are followed; files and long-name
            // entries (0x0F) are passed over.
            if (attr != 0x10)
                continue;
            const uint64_t sub = uint64_t(U16(d + 20)) << 16 | U16(d + 26);
            if (sub < 2)
                continue;
            uint8_t first[512];
            Read(heap + (sub - 2) * spc, first, sizeof first);
            // One good subdirectory is enough, so the walk ends with the first.
            if (first[0] == '.' && first[32] == '.' && first[33] == '.')
                return hits + 3;
        }
        // The chain goes on while the entry lies in the FAT and is neither
        // free nor the end; the step bound stops a chain that loops.
        if (c >= fatEntries)
            break;
        const uint32_t next = fatEntry(c);
        if (next == 0 || next >= 0x0FFFFFF8u)
            break;
        c = next;
    }
    return hits;
}

// 3 hits for a FAT that begins F8 FF FF FF and 3 for a root directory that opens with the volume
// label, allocation bitmap and up-case table entries, in that order.
uint32_t RaidDiskProbe::ExfatHits(const RaidPartitionEntry& p)
{
    const uint8_t* b = p.firstSector;
    const uint32_t fatOffset = U32(b + 80);
    const uint32_t heapOffset = U32(b + 88);
    const uint32_t root = U32(b + 96);
    const uint32_t bytesShift = b[108], clusterShift = b[109];
    uint32_t hits = 0;
    uint8_t s[512];
    Read(p.startSector + fatOffset, s, sizeof s);
    if (s[0] == 0xF8 && s[1] == 0xFF && s[2] == 0xFF && s[3] == 0xFF)
        hits += 3;
    // Sectors of 512 to 4096 bytes, clusters of at most 32 MiB.
    if (bytesShift < 9 || bytesShift > 12 || bytesShift + clusterShift > 25 || root < 2)
        return hits;
    const uint64_t spc = uint64_t(1) << clusterShift;
    Read(p.startSector + (uint64_t(root) - 2) * spc + heapOffset, s, sizeof s);
    if (s[0] == 0x83 && s[32] == 0x81 && s[64] == 0x82)
        hits += 3;
    return hits;
}

// Needs the partition list filled. It adds up hits over the first three partitions, the same limit
// RaidScore assumes, and returns false if there are none.
bool RaidDiskProbe::CountFileSystemHits()
{
    hits = 0;
    const size_t count = std::min<size_t>(3, partitions.size());
    for (size_t i = 0; i < count; ++i) {
        if (Stopped())
            break;
        const RaidPartitionEntry& p = partitions[i];
        if (p.type == 0)
            continue;
        const char* oem = reinterpret_cast<const char*>(p.firstSector + 3);
        if (std::memcmp(oem, "NTFS", 4) == 0) {
            hits += NtfsHits(p);
        } else if (IsFatBoot(p.firstSector)) {
            // The smaller FAT types add no hits, but one whose FAT does not begin with F8 FF
            // rejects the whole candidate, hits of other partitions included.
            if (p.type == 0x04 || p.type == 0x06 || p.type == 0x0E) {
                uint8_t s[512];
                Read(p.startSector + U16(p.firstSector + 14), s, sizeof s);
                if (U16(s) != 0xFFF8)
                    return false;
            } else {
                hits += Fat32Hits(p);
            }
        } else if (std::memcmp(oem, "EXFAT", 5) == 0) {
            hits += ExfatHits(p);
        }
    }
    return hits != 0;
}

namespace {

// A sector of one byte value throughout (zeros of an empty area, the fill
// of a log file) reads alike under most parameters and tells none apart.
bool Blank(const uint8_t* s, size_t bytes)
{
    for (size_t i = 1; i < bytes; ++i)
        if (s[i] != s[0])
            return false;
    return true;
}

// Which of `count` items a check reads: the first kHead, then at most
// kSpread more at even steps up to the last, so that the items checked
// span the whole structure however large it is.
constexpr uint64_t kSpreadHead = 256;
constexpr uint64_t kSpreadRest = 1792;
// With 10000 items, k = 255 gives 255, k = 1152 gives 256 + 896 * 9744 / 1792 = 5128, and k = 2047
// gives 9994. The step exceeds one whenever items are spread, so none is read twice.
uint64_t SpreadItem(uint64_t count, uint64_t k)
{
    if (count <= kSpreadHead + kSpreadRest || k < kSpreadHead)
        return k;
    const uint64_t rest = count - kSpreadHead;
    return kSpreadHead + (k - kSpreadHead) * rest / kSpreadRest;
}
uint64_t SpreadCount(uint64_t count)
{
    return std::min(count, kSpreadHead + kSpreadRest);
}

// An MFT record of `bytes` bytes that is record `number` of its volume:
// "FILE", the number NTFS 3.1 keeps in it, and the update sequence at the
// end of each of its sectors.
// Puts the sector ends a record's update sequence keeps back in place
// (after MftRecordInPlace has checked them).
void ApplyFixups(uint8_t* r, size_t bytes)
{
    // Entry 0 of the update sequence is the check value and entry k the original end of sector k,
    // so 1024 bytes get offsets 510 and 1022 back.
    const uint32_t usa = U16(r + 4);
    for (uint32_t k = 1; k <= bytes / 512; ++k)
        std::memcpy(r + 512 * k - 2, r + usa + 2 * k, 2);
}

// The record number is the telling part: a sound record that wrong parameters brought to this
// place carries another number.
bool MftRecordInPlace(const uint8_t* r, size_t bytes, uint64_t number)
{
    if (std::memcmp(r, "FILE", 4) != 0 || U32(r + 44) != uint32_t(number))
        return false;
    const uint32_t usa = U16(r + 4), count = U16(r + 6);
    // One check value plus one entry per sector: 3 for a record of 1024 bytes. This is also what
    // keeps ApplyFixups inside the record.
    if (count != bytes / 512 + 1 || usa + 2u * count > bytes)
        return false;
    // Every sector end must still hold the check value; a record pieced together from different
    // blocks fails here.
    for (uint32_t k = 1; k < count; ++k)
        if (U16(r + 512 * k - 2) != U16(r + usa))
            return false;
    return true;
}

} // namespace

// Returns agreements minus disagreements, so the result can be negative. Everything is located
// through the runs of MFT record 0; if that record cannot be used the answer is 0, which counts
// neither way.
int64_t RaidDiskProbe::CountNtfsStructures(const RaidPartitionEntry& p)
{
    const uint8_t* s = p.firstSector;
    const uint32_t spc = s[13];
    if (spc == 0 || spc > 128 || (spc & (spc - 1)))
        return 0;
    const int8_t perRecord = int8_t(s[64]);
    // A positive value counts clusters, a negative one is a power of two in bytes, so -10 means
    // 1024. The mask keeps the shift defined for any byte.
    const uint64_t recordBytes = perRecord > 0 ? uint64_t(perRecord) * spc * 512 : uint64_t(1) << (-perRecord & 31);
    // The lower limit matters to memory too: ReadDataRuns looks at 1024 bytes of the buffer.
    if (recordBytes < 1024 || recordBytes > 4096 || (recordBytes & (recordBytes - 1)))
        return 0;
    const uint64_t mft = U64(s + 48);
    if (mft > (UINT64_MAX >> 24) / spc)
        return 0;
    std::vector<uint8_t> rec(static_cast<size_t>(recordBytes));

    // The runs of a record's first $DATA attribute as (first sector, sectors)
    // and its initialized size; false when it has none that is not resident.
    struct Runs {
        std::vector<std::pair<uint64_t, uint64_t>> pieces;
        uint64_t initialized = 0;
    };
    auto runsOf = [&](const uint8_t* r, Runs* out) {
        out->pieces.clear();
        out->initialized = 0;
        uint32_t off = U16(r + 20);
        for (int i = 0; i < 64 && off + 72 <= recordBytes; ++i) {
            const uint32_t type = U32(r + off), len = U16(r + off + 4);
            if (type == 0xFFFFFFFFu || len == 0 || off + len > recordBytes)
                return false;
            if (type == 0x80) {
                // Only a non-resident attribute has runs; the initialized size at offset 56 exists
                // only in that form.
                if (r[off + 8] != 1)
                    return false;
                out->initialized = U64(r + off + 56);
                break;
            }
            off += len;
        }
        for (const RaidDataRun& run : ReadDataRuns(r)) {
            // One impossible run discards the file's whole list, since everything after it would
            // be misplaced.
            if (run.countMinusOne < 0 || run.startCluster > (UINT64_MAX >> 24) / spc
                || uint64_t(run.countMinusOne) >= (UINT64_MAX >> 24) / spc)
                return false;
            out->pieces.push_back({p.startSector + run.startCluster * spc, (uint64_t(run.countMinusOne) + 1) * spc});
        }
        return !out->pieces.empty();
    };
    // The sector of a byte of a stream; UINT64_MAX past its runs.
    auto sectorOf = [](const Runs& runs, uint64_t byte) {
        // With runs of 8 sectors at 1000 and 8 at 5000, byte 5120 is sector 10 of the stream and
        // so sector 5002 of the disk.
        uint64_t at = byte / 512;
        for (const auto& piece : runs.pieces) {
            if (at < piece.second)
                return piece.first + at;
            at -= piece.second;
        }
        return UINT64_MAX;
    };

    Read(p.startSector + mft * spc, rec.data(), rec.size());
    Runs mftRuns;
    if (!MftRecordInPlace(rec.data(), rec.size(), 0))
        return 0;
    ApplyFixups(rec.data(), rec.size());
    if (!runsOf(rec.data(), &mftRuns))
        return 0;
    int64_t agree = 1;
    // The records over the MFT's whole length, each in its place.
    const uint64_t records = std::min(mftRuns.initialized, UINT64_MAX / 2) / recordBytes;
    // Begins at 1 because record 0 has been counted already.
    for (uint64_t k = 1; k < SpreadCount(records) && !Stopped(); ++k) {
        const uint64_t number = SpreadItem(records, k);
        const uint64_t sector = sectorOf(mftRuns, number * recordBytes);
        if (sector == UINT64_MAX)
            break;
        Read(sector, rec.data(), rec.size());
        agree += MftRecordInPlace(rec.data(), rec.size(), number) ? 1 : -1;
    }
    // Reuses the buffer rec, overwriting the last record; mftRuns holds copied values and is not
    // affected.
    auto fileRuns = [&](uint64_t number, Runs* out) {
        const uint64_t sector = sectorOf(mftRuns, number * recordBytes);
        if (sector == UINT64_MAX)
            return false;
        Read(sector, rec.data(), rec.size());
        if (!MftRecordInPlace(rec.data(), rec.size(), number))
            return false;
        ApplyFixups(rec.data(), rec.size());
        return runsOf(rec.data(), out);
    };
    uint8_t page[512];
    // The pages of $LogFile (record 2): each begins a restart or a record
    // page, or is still all 0xFF as the formatter left it.
    Runs log;
    if (fileRuns(2, &log)) {
        const uint64_t pages = log.initialized / 4096;
        for (uint64_t k = 0; k < SpreadCount(pages) && !Stopped(); ++k) {
            const uint64_t sector = sectorOf(log, SpreadItem(pages, k) * 4096);
            if (sector == UINT64_MAX)
                break;
            Read(sector, page, sizeof page);
            const bool unused = page[0] == 0xFF && Blank(page, sizeof page);
            agree += unused || std::memcmp(page, "RSTR", 4) == 0 || std::memcmp(page, "RCRD", 4) == 0 ? 1 : -1;
        }
    }
    // $UpCase (record 10): 65,536 characters, most of them their own
    // upper case, so that each sector of the table holds many entries equal
    // to their own number.
    Runs upcase;
    if (fileRuns(10, &upcase) && upcase.initialized == 131072) {
        // The table has 256 sectors of 256 characters each, so entry i of sector k equals its own
        // number if it reads k * 256 + i.
        for (uint64_t k = 0; k < 256 && !Stopped(); ++k) {
            const uint64_t sector = sectorOf(upcase, k * 512);
            if (sector == UINT64_MAX)
                break;
            Read(sector, page, sizeof page);
            uint32_t own = 0;
            for (uint32_t i = 0; i < 256; ++i)
                own += U16(page + 2 * i) == k * 256 + i ? 1 : 0;
            // A quarter of the sector is enough, which allows for blocks with many lower-case
            // letters.
            agree += own >= 64 ? 1 : -1;
        }
    }
    return agree;
}

// Breaks ties between equal scores by comparing structures that a file system stores twice. The
// sum may be negative, and like the hits it covers at most three partitions.
int64_t RaidDiskProbe::CountAgreeingCopies()
{
    int64_t agree = 0;
    uint8_t a[512], b[512];
    // A copy that equals its original counts for the parameters, one that
    // differs against them; blank copies of a blank original tell nothing.
    auto same = [&](uint64_t x, uint64_t y) {
        Read(x, a, sizeof a);
        Read(y, b, sizeof b);
        if (std::memcmp(a, b, sizeof a) != 0)
            return -1;
        return Blank(a, sizeof a) ? 0 : 1;
    };
    const size_t count = std::min<size_t>(3, partitions.size());
    for (size_t i = 0; i < count && !Stopped(); ++i) {
        const RaidPartitionEntry& p = partitions[i];
        const uint8_t* s = p.firstSector;
        const uint64_t at = p.startSector;
        if (std::memcmp(s + 3, "NTFS", 4) == 0) {
            // The backup boot sector in the volume's last sector, the
            // mirror of the first records, and the records of the MFT in
            // their places over its whole length.
            const uint64_t total = U64(s + 40);
            const uint32_t spc = s[13];
            // The counted sectors leave out the backup boot sector, so at + total is exactly its
            // place.
            if (total > 0 && total < (UINT64_MAX >> 12))
                agree += same(at, at + total);
            if (spc == 0 || spc > 128)
                continue;
            const uint64_t mft = U64(s + 48), mirr = U64(s + 56);
            if (mft > (UINT64_MAX >> 20) / spc || mirr > (UINT64_MAX >> 20) / spc)
                continue;
            // Eight sectors are the first four records of 1024 bytes.
            for (uint64_t k = 0; k < 8; ++k)
                agree += same(at + mft * spc + k, at + mirr * spc + k);
            agree += CountNtfsStructures(p);
        } else if (IsFatBoot(s)) {
            // FAT32's backup boot sector, and the second FAT against the
            // first over their whole length.
            const uint32_t reserved = U16(s + 14), fats = s[16];
            // FAT32 leaves the 16-bit FAT size zero and uses the 32-bit field instead.
            const bool fat32 = U16(s + 22) == 0;
            const uint32_t fatSize = fat32 ? U32(s + 36) : U16(s + 22);
            const uint32_t backup = U16(s + 50);
            if (fat32 && backup > 0 && backup < reserved)
                agree += same(at, at + backup);
            if (fats < 2)
                continue;
            for (uint64_t k = 0; k < SpreadCount(fatSize) && !Stopped(); ++k) {
                const uint64_t sector = SpreadItem(fatSize, k);
                agree += same(at + reserved + sector, at + uint64_t(reserved) + fatSize + sector);
            }
        } else if (std::memcmp(s + 3, "EXFAT", 5) == 0) {
            // The main boot region takes sectors 0 to 11 and its backup follows in 12 to 23.
            for (uint64_t k = 0; k < 12; ++k)
                agree += same(at + k, at + 12 + k);
        }
    }
    return agree;
}

// ---- The search ------------------------------------------------------------------------

bool ReadRaidCandidate(const RaidExtent& block, const std::vector<LayoutRow>& map, uint64_t sector, uint8_t* out,
                       size_t bytes)
{
    // The row reader takes signed numbers, and a larger value would turn negative in the
    // conversion.
    if (sector > uint64_t(INT64_MAX) || bytes > uint64_t(INT64_MAX))
        return false;
    return ReadRaidRows(block, map, int64_t(sector), out, int64_t(bytes)) != 0;
}

// Tells whether two results give the same virtual disk, first by their parameters and then by
// content. Whatever cannot be proved alike returns false: an empty map, a different size, a disk
// too large to compare, a failed read or a stop request.
bool RaidResultsReadAlike(const RaidSearchChoices& c, const RaidSearchResult& a, const RaidSearchResult& b,
                          const std::atomic<bool>* stop)
{
    auto sameOrder = [&] {
        if (a.order.size() != b.order.size())
            return false;
        // Missing members are interchangeable here, whichever of the two numbers they carry.
        for (size_t i = 0; i < a.order.size(); ++i)
            if (a.order[i] != b.order[i] && !(IsMissingRaidDrive(a.order[i]) && IsMissingRaidDrive(b.order[i])))
                return false;
        return true;
    };
    if (a.blockKb == b.blockKb && a.startSector == b.startSector && (c.level == 0 || a.parityOrder == b.parityOrder)
        && sameOrder())
        return true;
    auto candidate = [](const RaidSearchResult& r) {
        RaidCandidate k;
        k.order = r.order;
        k.blockKb = r.blockKb;
        k.startSector = r.startSector;
        k.parityOrder = r.parityOrder;
        return k;
    };
    const RaidExtent ba = MakeCandidateBlock(c, candidate(a)), bb = MakeCandidateBlock(c, candidate(b));
    const std::vector<LayoutRow> ma = MakeParityRotationMap(ba, a.parityOrder), mb = MakeParityRotationMap(bb, b.parityOrder);
    const uint64_t sectors = RaidVirtualSectors(ba);
    if (ma.empty() || mb.empty() || sectors == 0 || sectors != RaidVirtualSectors(bb))
        return false;
    // The disks are compared whole, in pieces, up to 64 MiB: a comparison
    // that left pieces out could not show two parameter sets alike.
    constexpr uint64_t kPieceSectors = 128, kMaxPieces = 1024;
    const uint64_t pieces = (sectors + kPieceSectors - 1) / kPieceSectors;
    if (pieces > kMaxPieces)
        return false;
    std::vector<uint8_t> x(kPieceSectors * 512), y(kPieceSectors * 512);
    for (uint64_t k = 0; k < pieces; ++k) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        const uint64_t first = k * kPieceSectors;
        // The last piece may be short: 300 sectors make 3 pieces, the last of 44 sectors.
        const size_t bytes = size_t(std::min(kPieceSectors, sectors - first) * 512);
        const bool ra = ReadRaidCandidate(ba, ma, first, x.data(), bytes);
        const bool rb = ReadRaidCandidate(bb, mb, first, y.data(), bytes);
        if (!ra || !rb || std::memcmp(x.data(), y.data(), bytes) != 0)
            return false;
    }
    return true;
}

// Runs the whole search on the calling thread and calls progress there after each candidate. Bad
// choices return at once with only the message set. After a stop or at the cap, the results found
// so far are still ranked and returned.
RaidSearchOutcome SearchRaidCandidates(const RaidSearchChoices& c, const std::atomic<bool>* stop,
                                       const std::function<void(uint64_t, uint64_t)>& progress)
{
    RaidSearchOutcome out;
    out.message = CheckRaidSearchChoices(c);
    if (!out.message.isEmpty())
        return out;
    out.total = RaidCandidateCount(c);
    RaidCandidateCursor cursor(c);
    RaidCandidate k;
    RaidExtent block{};
    std::vector<LayoutRow> map;
    // The callback holds block and map by reference, so the one probe follows each new candidate.
    // Both must be set before the probe reads and must outlive it.
    RaidDiskProbe probe(
        [&](uint64_t sector, uint8_t* buf, size_t bytes) { return ReadRaidCandidate(block, map, sector, buf, bytes); },
        stop);
    while (true) {
        if (stop && stop->load()) {
            out.stopped = true;
            break;
        }
        if (!cursor.Next(&k))
            break;
        // Tested after the cursor has moved on, so capped is set only if at least one candidate
        // really remains untried.
        if (out.tried >= std::min(c.candidateCap, kRaidCandidateCap)) {
            out.capped = true;
            break;
        }
        block = MakeCandidateBlock(c, k);
        map = MakeParityRotationMap(block, k.parityOrder);
        ++out.tried;
        uint8_t sector0[512];
        probe.Reset();
        if (!map.empty() && ReadRaidCandidate(block, map, 0, sector0, sizeof sector0)) {
            // A set whose disk is one file system without a partition table
            // has that volume alone; the boot code of its boot sector is no
            // table to walk.
            bool walked = probe.ListBareVolume(sector0, RaidVirtualSectors(block));
            if (!walked) {
                probe.CheckMbrPartitions(sector0);
                // The MBR is walked only without a GPT, whose protective table has no partitions
                // of its own.
                walked = probe.gptFound || probe.WalkMbrPartitions(0, sector0);
            }
            if (walked && !probe.partitions.empty() && probe.CountFileSystemHits()) {
                RaidSearchResult r;
                r.partitionCount = uint32_t(probe.partitions.size());
                r.order = k.order;
                r.blockKb = k.blockKb;
                r.startSector = k.startSector;
                r.parityOrder = k.parityOrder;
                r.hits = probe.hits;
                r.score = RaidScore(r.hits, r.partitionCount);
                // Costs many reads, so it is done only for candidates that have already scored
                // hits.
                r.agreeing = probe.CountAgreeingCopies();
                out.results.push_back(std::move(r));
            }
        }
        if (progress)
            progress(out.tried, out.total);
    }
    auto better = [](const RaidSearchResult& a, const RaidSearchResult& b) {
        return a.score != b.score ? a.score > b.score : a.agreeing > b.agreeing;
    };
    // Stable, so results that rank alike stay in the order they were tried.
    std::stable_sort(out.results.begin(), out.results.end(), better);
    // Results of the first rank that read the disk differently: each is
    // compared with those before it (orders that differ only in which
    // missing member is the first read alike).
    // Past the first few, tied results are counted without reading them.
    constexpr size_t kMaxComparedTies = 16;
    out.tiedFirst = out.results.empty() ? 0 : 1;
    // Indices of tied results known to differ from one another. A new one is compared with these
    // alone, as the others read like one of them.
    std::vector<size_t> distinct{0};
    for (size_t i = 1; i < out.results.size(); ++i) {
        const RaidSearchResult& r = out.results[i];
        if (r.score != out.results[0].score || r.agreeing != out.results[0].agreeing)
            break;
        bool alike = false;
        // From index 16 on the loop does not run, so a tied result counts as different without
        // being compared.
        for (size_t j = 0; j < distinct.size() && !alike && i < kMaxComparedTies; ++j)
            alike = RaidResultsReadAlike(c, out.results[distinct[j]], r, stop);
        if (!alike)
            distinct.push_back(i);
        out.tiedFirst += alike ? 0 : 1;
    }
    if (out.stopped)
        out.message = SearchTr("The search was stopped after %1 of %2 candidates.").arg(out.tried).arg(out.total);
    else if (out.capped)
        out.message =
            SearchTr("The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.")
                .arg(std::min(c.candidateCap, kRaidCandidateCap))
                .arg(out.total - out.tried);
    else if (out.results.empty())
        out.message = SearchTr("No RAID Partitions found based on given parameters.\nTry again by providing different set "
                         "of parameters.");
    if (out.tiedFirst > 1) {
        const QString tie = SearchTr("%1 results rank first alike: the checks cannot tell which of them reads the disk "
                                     "right. Check the files of each before saving any.")
                                .arg(out.tiedFirst);
        out.message = out.message.isEmpty() ? tie : out.message + QLatin1Char('\n') + tie;
    }
    return out;
}

RaidSearchJob::RaidSearchJob(RaidSearchChoices c) : m_choices(std::move(c)) {}

// The worker uses members of this object, and destroying a std::thread that is still joinable ends
// the program, so it must be stopped and joined first.
RaidSearchJob::~RaidSearchJob()
{
    Stop();
    Wait();
}

// Does nothing until an earlier run has been joined by Wait; after that a new run replaces the
// outcome. The progress function is called on the worker thread.
void RaidSearchJob::Start(std::function<void(uint64_t, uint64_t)> progress)
{
    if (m_thread.joinable())
        return;
    // Cleared before the thread starts, or an earlier Stop would end the new search at once.
    m_stop.store(false);
    m_thread = std::thread([this, progress] { m_outcome = SearchRaidCandidates(m_choices, &m_stop, progress); });
}

// The outcome is written by the worker and may be read only after this join. Calling it without a
// running search, or twice, is harmless.
void RaidSearchJob::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

// ---- The virtual RAID -----------------------------------------------------------------------

uint64_t ApplyRaidParameters(const RaidSearchChoices& c, const RaidCandidate& k, QString* why)
{
    // All checks come before the first change to the shared state, so a refusal leaves the current
    // set as it was. Only the first problem found is reported.
    QString problem = CheckRaidSearchChoices(c);
    if (problem.isEmpty() && k.order.size() != c.members.size())
        problem = SearchTr("The member order does not fit the disks.");
    // The candidate need not come from the lists in c, so its own values are checked as well.
    if (problem.isEmpty() && (k.blockKb == 0 || k.blockKb > kRaidMaxChunkSectors / 2))
        problem = SearchTr("Block size %1 KB is not possible.").arg(k.blockKb);
    if (problem.isEmpty() && c.level != 0 && (k.parityOrder < 1 || k.parityOrder > 4))
        problem = SearchTr("Parity order %1 is not known.").arg(k.parityOrder);
    if (problem.isEmpty()) {
        // Every drive of the order must be one of the disks, once.
        std::vector<uint32_t> a = k.order, b;
        for (const RaidMember& m : c.members)
            b.push_back(m.drive);
        // Comparing sorted copies catches both strangers and repeats: drives 2, 0, 1 fit 0, 1, 2,
        // but 0, 0, 1 do not.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b)
            problem = SearchTr("The member order does not fit the disks.");
    }
    if (!problem.isEmpty()) {
        if (why)
            *why = problem;
        return 0;
    }
    RaidSetState& s = RaidSet();
    // Parameters given outright leave the dynamic-disk mode.
    ClearRaidDynamicSet();
    s.raidParams = MakeCandidateBlock(c, k);
    // Built from the extent just stored, so the two assignments must keep this order.
    s.vecRaidLayoutRows = MakeParityRotationMap(s.raidParams, k.parityOrder);
    s.nRaidMissingState = s.raidParams.missingState;
    s.nRaidParityOrder = k.parityOrder;
    s.nRaid6RowCount = c.level == 6 ? uint32_t(s.vecRaidLayoutRows.size()) : 0;
    s.strRaidDiskOrder = RaidMemberOrderText(c.level, k.order);
    // The table is prepared only when two members are missing, which the extent counts as -2.
    if (c.level == 6 && s.nRaidMissingState == -2)
        InitGaloisLogTable();
    InstallRaidSectorRoutes();
    gApp.bRaidMode = 1;
    // This can be 0 too, if the members hold no whole row. Unlike a refusal, that leaves why
    // unwritten and the new parameters in place.
    s.nRaidTotalSectors = RaidVirtualSectors(s.raidParams);
    return s.nRaidTotalSectors;
}

// c must be the choices the search ran with: the result holds only drive numbers and the searched
// values, while member sizes and individually entered starts come from c.
uint64_t ApplyRaidResult(const RaidSearchChoices& c, const RaidSearchResult& r, QString* why)
{
    RaidCandidate k;
    k.order = r.order;
    k.blockKb = r.blockKb;
    k.startSector = r.startSector;
    k.parityOrder = r.parityOrder;
    RaidSearchChoices scored = c;
    // The result is rebuilt with the start sector it was scored with.
    scored.searchStartSectors = c.searchStartSectors;
    return ApplyRaidParameters(scored, k, why);
}

// Lists what the set now in place contains, trying a bare volume, then a GPT, then the MBR, and
// stopping at the first that applies. It uses the lenient walk, so doubtful partitions are shown
// as well.
std::vector<RaidPartitionEntry> ListRaidPartitions()
{
    auto read = [](uint64_t sector, uint8_t* out, size_t bytes) {
        return sector <= uint64_t(INT64_MAX) && bytes <= uint64_t(INT64_MAX)
               && ReadRaidSet(int64_t(sector), out, int64_t(bytes)) != 0;
    };
    RaidDiskProbe probe(read);
    uint8_t sector0[512];
    // With zeros in place of an unreadable sector none of the three finds anything, and the list
    // comes back empty.
    if (!read(0, sector0, sizeof sector0))
        std::memset(sector0, 0, sizeof sector0);
    if (!probe.ListBareVolume(sector0, RaidSet().nRaidTotalSectors) && !probe.ListGptPartitions(sector0))
        probe.ListMbrPartitions(0, sector0);
    return probe.partitions;
}
