/*
 * Maps sectors of a virtual RAID to its members and reads them, rebuilding data of missing members
 * where the level allows it. It serves two users: the single set in RaidSet() and three linked
 * lists of NAS extents. An extent's numbers and its layout rows are made first; a read then
 * indexes the rows, cuts the request into chunks and finds or rebuilds each one. ReadNasList adds
 * the walk over a list, and InstallRaidSectorRoutes hooks both readers into the sector reader. The
 * state is static or global and has no lock.
 */
#include "recovery/disk/raid/RaidExtent.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/RaidArray.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// Side data of the NAS lists. The maps are keyed by the address of an extent, so a copy of an
// extent has no entry of its own, and entries must go when the extent is freed, since its address
// can be used again.
struct NasListState {
    LayoutRowTable rows[3];
    std::map<const RaidExtent*, int> parityOrder;
    // RAID 10: the layout word and the data bytes of each member, which
    // place the far copies.
    std::map<const RaidExtent*, std::pair<uint32_t, uint64_t>> raid10Layout;
};

NasListState& Nas()
{
    static NasListState state;
    return state;
}

// Returns the place of the head pointer rather than its value, so the same helper serves reading,
// replacing and appending. Lists are numbered from 1, and any other number gives null.
void** HeadSlot(int list)
{
    switch (list) {
    case 1: return &gApp.pNasExtents1;
    case 2: return &gApp.pNasExtents2;
    case 3: return &gApp.pNasExtents3;
    default: return nullptr;
    }
}

// Member bytes: the disk of that number through the sector reader's cached
// source (read-only).
bool DiskMemberRead(uint32_t drive, uint64_t offset, uint8_t* out, size_t len)
{
    // Larger numbers are refused before the cast to int.
    if (drive > 0xFFFF) return false;
    auto src = SharedDiskSource(int(drive));
    return src && src->ReadExact(offset, out, len);
}

RaidMemberReader& MemberReaderSlot()
{
    static RaidMemberReader reader = &DiskMemberRead;
    return reader;
}


// Chunks of data in one row: all members for level 0, one less for level 5 and two less for level
// 6. A result of 0 means the row formulas do not apply, and Readable refuses such an extent before
// anything divides by it.
uint32_t DataPerRow(const RaidExtent& e)
{
    const uint32_t n = uint32_t(e.memberCount);
    switch (e.level) {
    case 0: return n;
    case 5: return n >= 2 ? n - 1 : 0;
    case 6: return n >= 4 ? n - 2 : 0;
    default: return 0;
    }
}

// The geometry of a RAID-10 extent for the copy placement of RaidArray.h.
bool Raid10GeometryOf(const RaidExtent& e, RaidGeometry* g)
{
    if (e.level != 10 || e.memberCount < 2 || e.memberCount > kRaidExtentMembers) return false;
    g->level = RaidLevel::Raid10;
    g->memberCount = uint32_t(e.memberCount);
    g->chunkBytes = e.chunkBytes;
    auto it = Nas().raid10Layout.find(&e);
    // The layout word is not part of the extent itself. Without an entry made by
    // FillRaidExtentHeader for this very address, a RAID 10 cannot be read.
    if (it == Nas().raid10Layout.end() || e.chunkSectors == 0 || e.length <= 0) return false;
    g->raid10Layout = it->second.first;
    g->memberDataBytes = it->second.second;
    // The length must not promise more chunks than the members can hold under this layout.
    return Raid10DataChunks(*g) >= uint64_t(e.length) / e.chunkSectors;
}

// Whether the numbers of an extent may be read at all.
bool Readable(const RaidExtent& e)
{
    // These tests come before any division or array access, because the numbers may stem from a
    // damaged record. Here the member count is held to the size of the members array.
    if (e.memberCount < 1 || e.memberCount > kRaidExtentMembers) return false;
    if (e.chunkSectors == 0 || e.chunkSectors > kRaidMaxChunkSectors) return false;
    if (e.chunkBytes != uint64_t(e.chunkSectors) * 512u) return false;
    // A mirror needs no rows, so it leaves before the tests on data per row and cycle length,
    // which it could not pass.
    if (e.level == 1) return true;
    if (e.level == 10) {
        RaidGeometry g;
        return Raid10GeometryOf(e, &g);
    }
    if (DataPerRow(e) == 0 || e.cycleLength == 0) return false;
    // A cycle must cover whole rows. Otherwise the label taken from k % cycleLength would drift
    // away from the row taken from k / DataPerRow.
    return e.cycleLength % DataPerRow(e) == 0;
}


// len bytes at byte `within` of the member's chunk at rowSector.
bool ReadMemberChunk(const RaidExtent& e, uint32_t member, uint64_t rowSector, uint64_t within, uint8_t* out, size_t len)
{
    if (member >= uint32_t(e.memberCount) || member >= uint32_t(kRaidExtentMembers)) return false;
    const RaidMember& m = e.members[member];
    if (IsMissingRaidDrive(m.drive)) return false;
    const uint64_t sector = m.startSector + rowSector;
    // The first test catches a sum that wrapped, the second keeps the byte offset below from
    // wrapping.
    if (sector < m.startSector || sector > (UINT64_MAX >> 10)) return false;
    return MemberReaderSlot()(m.drive, sector * 512u + within, out, len);
}

// Position of a data member in the RAID-6 Q syndrome of its row: md counts
// the data members from the one after Q, wrapping.
int SyndromeRank(uint32_t n, uint32_t q, uint32_t p, uint32_t member)
{
    // The rank is the power of 2 by which the member is weighted in Q. With 5 members, P on 1 and
    // Q on 2, members 3, 4 and 0 have ranks 0, 1 and 2. P, Q and unknown members give -1.
    int rank = 0;
    for (uint32_t k = 1; k <= n; ++k) {
        const uint32_t m = (q + k) % n;
        if (m == p || m == q) continue;
        if (m == member) return rank;
        ++rank;
    }
    return -1;
}

// The rows of one rotation, indexed once per request: each data label
// leads to its cell.
struct RowIndex {
    // These point into the container the rows came from, so an index must not outlive it or be
    // kept across a change of the rows.
    std::vector<const LayoutRow*> rows;
    std::vector<int32_t> byLabel; // label - 1 -> index in rows, -1 for none
};

template <typename It>
RowIndex IndexRows(It begin, It end, uint32_t cycleLength)
{
    RowIndex x;
    for (It it = begin; it != end; ++it) x.rows.push_back(&*it);
    // Every row holds one label at most, so no label lies beyond their count.
    x.byLabel.assign(std::min<size_t>(cycleLength, x.rows.size()), -1);
    for (size_t i = 0; i < x.rows.size(); ++i) {
        bool ok = false;
        // The parity labels P and RS are no numbers and so get no entry. If a label occurs twice,
        // the first cell counts.
        const uint32_t label = x.rows[i]->label.toUInt(&ok);
        if (ok && label >= 1 && label <= x.byLabel.size() && x.byLabel[label - 1] < 0) x.byLabel[label - 1] = int32_t(i);
    }
    return x;
}

// len bytes at byte `within` of RAID-10 data chunk k: the first copy on a
// member that is there and reads.
int ReadRaid10Chunk(const RaidExtent& e, uint64_t k, uint64_t within, uint8_t* out, size_t len)
{
    RaidGeometry g;
    // The subtraction in the last test is valid only because within has been checked just before
    // it.
    if (!Raid10GeometryOf(e, &g) || within > e.chunkBytes || len > e.chunkBytes - within) return 0;
    // A copy that is missing, unreadable or too far out is passed over, and the chunk fails only
    // when no copy can be read.
    for (const Raid10Copy& c : Raid10Copies(g, k)) {
        if (c.row > (UINT64_MAX >> 10) / e.chunkSectors) continue;
        if (ReadMemberChunk(e, c.member, c.row * e.chunkSectors, within, out, len)) return 1;
    }
    return 0;
}

// One stripe of a striped extent (levels 0, 5, 6) from its rows, or the
// part of it from byte `within` on, len bytes (a request needs no more; a
// rebuild reads the same part of the row's other members).
int ReadStripeByRows(const RaidExtent& e, const RowIndex& index, int64_t sector, uint8_t* stripe, uint64_t within,
                     size_t len)
{
    // Mirrors never come this way; CopyStripes reads them directly.
    if (sector < 0 || !Readable(e) || e.level == 1) return 0;
    if (e.level == 10) return ReadRaid10Chunk(e, uint64_t(sector) / e.chunkSectors, within, stripe, len);
    const uint64_t chunk = e.chunkSectors;
    // Chunk k lies in row k / d, and its label within the rotation picks the member. With level 5,
    // 3 members and left-symmetric order, chunk 7 has d 2 and a cycle of 6: row 3 and 0-based
    // label 1, which is the cell labelled 2 on member 1.
    const uint64_t k = uint64_t(sector) / chunk;
    const uint32_t d = DataPerRow(e);
    const uint32_t n = uint32_t(e.memberCount);
    const uint64_t label = k % e.cycleLength; // 0-based
    const uint64_t rowSector = (k / d) * chunk;
    if (label >= index.byLabel.size() || index.byLabel[label] < 0) return 0;
    const LayoutRow* cell = index.rows[size_t(index.byLabel[label])];
    if (cell->member >= n) return 0;
    const uint32_t wanted = cell->member;
    if (within > e.chunkBytes || len > e.chunkBytes - within) return 0;
    // Only a member marked as missing is rebuilt. A failed read on a member that is present fails
    // the request.
    if (!IsMissingRaidDrive(e.members[wanted].drive)) return ReadMemberChunk(e, wanted, rowSector, within, stripe, len) ? 1 : 0;

    const size_t bytes = len;
    std::vector<uint8_t> tmp(bytes);
    if (e.level == 0) return 0; // nothing holds a copy of a RAID-0 chunk
    if (e.level == 5) {
        // XOR of the row's other members (data and P); every one must be read.
        std::memset(stripe, 0, bytes);
        for (uint32_t m = 0; m < n; ++m) {
            if (m == wanted) continue;
            if (!ReadMemberChunk(e, m, rowSector, within, tmp.data(), bytes)) return 0;
            XorInto(stripe, tmp.data(), bytes);
        }
        return 1;
    }
    // Level 6: the row's P and Q members and its other data members.
    int p = -1, q = -1;
    // The rows index holds the whole rotation, so the P, RS and data cells of this row are picked
    // out by stripeRow.
    std::vector<uint32_t> others;
    for (const LayoutRow* row : index.rows) {
        const LayoutRow& r = *row;
        if (r.stripeRow != cell->stripeRow || r.member >= n) continue;
        if (r.label == QLatin1String("P")) p = int(r.member);
        else if (r.label == QLatin1String("RS")) q = int(r.member);
        else if (r.member != wanted) others.push_back(r.member);
    }
    // Apart from P, Q and the wanted member, a row must have exactly n - 3 data members. A damaged
    // or incomplete table stops here instead of giving wrong data.
    if (p < 0 || q < 0 || others.size() != n - 3) return 0;
    const int rx = SyndromeRank(n, uint32_t(q), uint32_t(p), wanted);
    if (rx < 0) return 0;
    // pSum gathers the XOR of the data that can be read, and qSum the same data weighted by the
    // powers of 2 for their ranks. What P and Q hold beyond these sums belongs to the missing
    // members.
    std::vector<uint8_t> pSum(bytes, 0), qSum(bytes, 0), scaled(bytes);
    int ry = -1, otherMissing = 0;
    for (uint32_t m : others) {
        const int rank = SyndromeRank(n, uint32_t(q), uint32_t(p), m);
        if (rank < 0) return 0;
        if (IsMissingRaidDrive(e.members[m].drive)) {
            ++otherMissing;
            // ry is used only when exactly one other data member is missing, so keeping the last
            // rank is enough.
            ry = rank;
            continue;
        }
        if (!ReadMemberChunk(e, m, rowSector, within, tmp.data(), bytes)) return 0;
        XorInto(pSum.data(), tmp.data(), bytes);
        GfMultiplyBuffer(scaled.data(), GfPower2(rank), tmp.data(), bytes);
        XorInto(qSum.data(), scaled.data(), bytes);
    }
    const bool pPresent = !IsMissingRaidDrive(e.members[p].drive);
    const bool qPresent = !IsMissingRaidDrive(e.members[q].drive);
    if (otherMissing > 1) return 0;
    // Only the wanted member is missing among the data, so P alone gives it back, as in level 5. Q
    // is not read in this case.
    if (otherMissing == 0 && pPresent) {
        if (!ReadMemberChunk(e, uint32_t(p), rowSector, within, tmp.data(), bytes)) return 0;
        for (size_t i = 0; i < bytes; ++i) stripe[i] = uint8_t(pSum[i] ^ tmp[i]);
        return 1;
    }
    // P is missing as well. Q without the known data is the wanted byte times gx, so a division by
    // gx gives it back.
    if (otherMissing == 0 && qPresent) {
        if (!ReadMemberChunk(e, uint32_t(q), rowSector, within, tmp.data(), bytes)) return 0;
        const uint8_t gx = GfPower2(rx);
        for (size_t i = 0; i < bytes; ++i) stripe[i] = GfDivide(uint8_t(qSum[i] ^ tmp[i]), gx);
        return 1;
    }
    if (otherMissing == 1 && pPresent && qPresent) {
        std::vector<uint8_t> qv(bytes);
        if (!ReadMemberChunk(e, uint32_t(p), rowSector, within, tmp.data(), bytes)
            || !ReadMemberChunk(e, uint32_t(q), rowSector, within, qv.data(), bytes))
            return 0;
        // Two data members X and Y are missing. P without the known data is X ^ Y, and Q without
        // it is gx*X ^ gy*Y. Multiplying the first by gy and adding the second cancels Y and
        // leaves (gx ^ gy)*X, which is divided by denom.
        const uint8_t gx = GfPower2(rx), gy = GfPower2(ry);
        const uint8_t denom = uint8_t(gx ^ gy);
        for (size_t i = 0; i < bytes; ++i)
            stripe[i] = GfDivide(uint8_t(GfMultiply(gy, uint8_t(tmp[i] ^ pSum[i])) ^ qv[i] ^ qSum[i]), denom);
        return 1;
    }
    return 0;
}

// The stripe-wise copy shared by the RAID set and the NAS extents.
int CopyStripes(const RaidExtent& e, const RowIndex& rows, int64_t sector, uint8_t* out, int64_t byteCount)
{
    if (sector < 0 || byteCount < 0 || !out) return 0;
    if (byteCount == 0) return 1;
    if (!Readable(e)) return 0;
    if (e.level == 1) {
        // A mirror: the first present member, from its own start.
        for (int m = 0; m < e.memberCount; ++m) {
            const RaidMember& r = e.members[m];
            if (IsMissingRaidDrive(r.drive)) continue;
            const uint64_t at = r.startSector + uint64_t(sector);
            if (at > (UINT64_MAX >> 10)) return 0;
            // The first member that is present decides the result; if its read fails, the other
            // mirrors are not tried.
            return MemberReaderSlot()(r.drive, at * 512u, out, size_t(byteCount)) ? 1 : 0;
        }
        return 0;
    }
    // Clearing the buffer first means that after a failure the part not yet reached holds zeros
    // instead of old contents.
    std::memset(out, 0, size_t(byteCount));
    const uint64_t chunk = e.chunkSectors;
    uint64_t copied = 0;
    uint64_t at = uint64_t(sector);
    while (copied < uint64_t(byteCount)) {
        // Only the first piece can begin inside a chunk. With chunks of 128 sectors, a request for
        // 32768 bytes at sector 100 reads 14336 bytes from offset 100 and then 18432 bytes from
        // the start of the next chunk.
        const uint64_t offset = at % chunk;
        const uint64_t take = std::min<uint64_t>((chunk - offset) * 512u, uint64_t(byteCount) - copied);
        if (!ReadStripeByRows(e, rows, int64_t(at), out + copied, offset * 512u, size_t(take))) return 0;
        copied += take;
        at += chunk - offset;
    }
    return 1;
}

// The rows are looked up by list and arrayKey, not by extent, so extents of one list with the same
// key share their rows. An extent outside the lists gets an empty index, with which the levels
// read by rows fail.
RowIndex RowsOf(const RaidExtent* e)
{
    if (!e || e->listNumber < 1 || e->listNumber > 3) return {};
    const LayoutRowTable& t = Nas().rows[e->listNumber - 1];
    const auto range = t.equal_range(e->arrayKey);
    return IndexRows(range.first, range.second, e->cycleLength);
}

RowIndex RowsOfSet()
{
    const RaidSetState& s = RaidSet();
    return IndexRows(s.vecRaidLayoutRows.cbegin(), s.vecRaidLayoutRows.cend(), s.raidParams.cycleLength);
}

} // namespace

// Returns the reader used until now, so that a caller can put it back. Null selects the reader of
// the real disks again. The reader serves the RAID set and the NAS lists alike.
RaidMemberReader SetRaidMemberReader(RaidMemberReader reader)
{
    RaidMemberReader old = MemberReaderSlot();
    MemberReaderSlot() = reader ? reader : &DiskMemberRead;
    return old;
}

RaidExtent* NasExtentHead(int list)
{
    void** slot = HeadSlot(list);
    return slot ? static_cast<RaidExtent*>(*slot) : nullptr;
}

void SetNasExtentHead(int list, RaidExtent* head)
{
    if (void** slot = HeadSlot(list)) *slot = head;
}

// An invalid list number gives a shared dummy table that is emptied on each such call, so whatever
// was stored in it is lost.
LayoutRowTable& NasLayoutRows(int list)
{
    static LayoutRowTable none;
    if (list < 1 || list > 3) {
        none.clear();
        return none;
    }
    return Nas().rows[list - 1];
}

// Adds a zeroed extent at the end of the list. The list owns it, and FreeNasExtentLists releases
// it with free, so it has to come from calloc and not from new.
RaidExtent* AppendNasExtent(int list)
{
    void** slot = HeadSlot(list);
    if (!slot) return nullptr;
    auto* e = static_cast<RaidExtent*>(std::calloc(1, sizeof(RaidExtent)));
    if (!e) return nullptr;
    e->listNumber = uint8_t(list);
    // Following the address of each link makes the head slot and the next field of the last extent
    // the same case, so an empty list needs no special handling.
    RaidExtent** link = reinterpret_cast<RaidExtent**>(slot);
    while (*link) link = &(*link)->next;
    *link = e;
    return e;
}

int NasExtentCount(int list)
{
    int n = 0;
    for (RaidExtent* e = NasExtentHead(list); e; e = e->next) ++n;
    return n;
}

// Ordinals start at 0. A negative one, or one past the end of the list, gives null.
RaidExtent* NasExtentAt(int list, int ordinal)
{
    RaidExtent* e = NasExtentHead(list);
    for (int i = 0; e && i < ordinal; ++i) e = e->next;
    return ordinal >= 0 ? e : nullptr;
}

// Pointers to extents are invalid after this. The tables keyed by those addresses are emptied
// along with the lists, so that a new extent at an old address does not inherit an order or
// layout, and the cursor is reset because it may point at a freed extent.
void FreeNasExtentLists()
{
    for (int list = 1; list <= 3; ++list) {
        RaidExtent* e = NasExtentHead(list);
        while (e) {
            RaidExtent* next = e->next;
            std::free(e);
            e = next;
        }
        SetNasExtentHead(list, nullptr);
        Nas().rows[list - 1].clear();
    }
    Nas().parityOrder.clear();
    Nas().raid10Layout.clear();
    gApp.pNasExtentCursor = nullptr;
}

// Fills in the numbers the readers need and derives the length in sectors. On failure the length
// is 0, which NasListSectors and ReadNasList treat as an empty extent, but level, count and chunk
// fields may already be set.
bool FillRaidExtentHeader(RaidExtent* e, uint32_t level, uint32_t memberCount, uint32_t chunkSectors,
                          uint64_t memberSectors, uint8_t sectorUnit, QString* why, uint32_t raid10Layout)
{
    // A refilled extent must not keep the RAID 10 layout of its earlier use, not even when this
    // call fails.
    Nas().raid10Layout.erase(e);
    auto fail = [&](const QString& text) {
        e->length = 0;
        if (why) *why = text;
        return false;
    };
    e->level = uint8_t(level);
    e->memberCount = int32_t(std::min<uint32_t>(memberCount, 0x7FFFFFFF));
    e->chunkSectors = chunkSectors;
    e->chunkBytes = uint64_t(chunkSectors) * 512u;
    e->sectorUnit = sectorUnit ? sectorUnit : 1;
    e->parityDelay = 0;
    e->cycleLength = 0;
    e->length = 0;
    if (memberCount == 0 || memberCount > uint32_t(kRaidExtentMembers))
        return fail(QStringLiteral("member count %1 is outside 1 to %2").arg(memberCount).arg(kRaidExtentMembers));
    // The limit leaves room for the products below: 2^47 sectors are 2^56 bytes.
    if (memberSectors == 0 || memberSectors > (uint64_t(1) << 47))
        return fail(QStringLiteral("member size of %1 sectors").arg(memberSectors));
    const bool striped = level == 0 || level == 5 || level == 6 || level == 10;
    if (striped && (chunkSectors == 0 || chunkSectors > kRaidMaxChunkSectors))
        return fail(QStringLiteral("chunk of %1 sectors is outside 1 to %2").arg(chunkSectors).arg(kRaidMaxChunkSectors));
    const uint64_t n = memberCount;
    // Whole chunks only: a partial chunk at the end of a member holds no data.
    const uint64_t rows = striped ? memberSectors / chunkSectors : 0;
    switch (level) {
    case 0:
        e->cycleLength = uint32_t(n);
        // Members of 1000 sectors with chunks of 128 give 7 whole rows, so level 0 with 4 members
        // has 7 * 128 * 4 = 3584 sectors. Level 5 counts 3 data chunks per row and has 2688.
        e->length = int64_t(rows * chunkSectors * n);
        break;
    case 1:
        // Mirror reads do not use the chunk, but Readable demands one in range, so 0 becomes 128
        // and a large one is cut.
        e->chunkSectors = chunkSectors ? std::min(chunkSectors, kRaidMaxChunkSectors) : 128;
        e->chunkBytes = uint64_t(e->chunkSectors) * 512u;
        e->cycleLength = 1;
        e->length = int64_t(memberSectors); // every member holds the whole set
        break;
    case 5:
        if (n < 2) return fail(QStringLiteral("RAID 5 of %1 members").arg(n));
        e->parityDelay = 1;
        // The parity returns to the same member after n rows, and each row holds n - 1 data
        // chunks, so 4 members give a rotation of 12 labels.
        e->cycleLength = uint32_t((n - 1) * n);
        e->length = int64_t(rows * chunkSectors * (n - 1));
        break;
    case 6:
        if (n < 4) return fail(QStringLiteral("RAID 6 of %1 members").arg(n));
        e->parityDelay = 1;
        e->cycleLength = uint32_t((n - 2) * n);
        e->length = int64_t(rows * chunkSectors * (n - 2));
        break;
    case 10: {
        // md's sizing: whole chunks per member, shared by the far copies,
        // then by the near copies.
        RaidGeometry g;
        g.level = RaidLevel::Raid10;
        g.memberCount = uint32_t(n);
        g.chunkBytes = e->chunkBytes;
        g.memberDataBytes = memberSectors * 512u;
        g.raid10Layout = raid10Layout;
        const uint64_t chunks = Raid10DataChunks(g);
        if (chunks == 0)
            return fail(QStringLiteral("RAID 10 layout 0x%1 is not read with %2 members").arg(raid10Layout, 0, 16).arg(n));
        // The entry is made only once the layout is known to give chunks; Raid10GeometryOf depends
        // on it at each read.
        Nas().raid10Layout[e] = {raid10Layout, g.memberDataBytes};
        e->cycleLength = uint32_t(n);
        e->length = int64_t(chunks * chunkSectors);
        break;
    }
    default:
        return fail(QStringLiteral("RAID level %1 is not read through the extent lists").arg(level));
    }
    return true;
}

// An entry with start and size both 0 counts as missing. Each one lowers missingState by 1, so two
// missing members take it from 0 to -2, the value BuildNasLayoutRows looks for. This belongs after
// the members are filled in and before the rows are made, because the rows copy the drive numbers.
void MarkMissingMembers(RaidExtent* e)
{
    if (!e) return;
    const int32_t count = e->memberCount;
    const int n = std::min<int>(count, kRaidExtentMembers);
    for (int i = 0; i < n; ++i) {
        RaidMember& m = e->members[i];
        if (m.startSector != 0 || m.sectorCount != 0) continue;
        // (A record read back from a file may carry any count already.)
        const int32_t state = e->missingState;
        if (state > INT32_MIN) e->missingState = state - 1;
        m.drive = kRaidMissingDrive;
        // The place of a missing member is taken from its neighbour: the one before it, or the
        // second for the first member. In a run of missing members the values pass from one to the
        // next.
        const RaidMember& from = e->members[i == 0 ? 1 : i - 1];
        if (i == 0 && n < 2) continue;
        m.startSector = from.startSector;
        m.sectorCount = from.sectorCount;
    }
}

// The results are the orders MakeLayoutRows takes. An unknown layout gives -1, which has to be
// caught by the caller, because MakeLayoutRows would treat it as order 0.
int ParityOrderOfMdLayout(uint32_t mdLayout)
{
    switch (mdLayout) {
    case 0: return 1; // left-asymmetric
    case 1: return 3; // right-asymmetric
    case 2: return 0; // left-symmetric
    case 3: return 2; // right-symmetric
    default: return -1;
    }
}

// Gives the cells of one full rotation, with data labels counting up from 1. Orders 0 and 1 move
// the parity from the last member down, 2 and 3 from the first member up; 0 and 2 start the data
// after the parity, 1 and 3 at the first member. Other orders count as 0. Level 10 gets no rows,
// since its copies are placed by formula.
std::vector<LayoutRow> MakeLayoutRows(const RaidExtent& e, int order)
{
    std::vector<LayoutRow> out;
    const int n = e.memberCount;
    if (n < 1 || n > kRaidExtentMembers) return out;
    if (order < 0 || order > 3) order = 0;
    auto cell = [&](int member, const QString& label, uint32_t row) {
        LayoutRow r;
        r.member = uint32_t(member);
        r.drive = e.members[member].drive;
        r.label = label;
        r.stripeRow = row;
        out.push_back(r);
    };
    // A rotation of more cells than any set has (numbers from a damaged
    // record) gives no rows, so nothing of it is read.
    constexpr uint64_t kMaxCells = 1u << 16;
    const uint64_t delay = e.parityDelay ? e.parityDelay : 1;
    if ((e.level == 0 || e.level == 1) && e.cycleLength > kMaxCells) return out;
    if ((e.level == 5 || e.level == 6) && uint64_t(n) * uint64_t(n) * delay > kMaxCells) return out;
    uint32_t label = 0;
    switch (e.level) {
    case 0:
        for (uint32_t i = 0; i < e.cycleLength; ++i) cell(int(i % uint32_t(n)), QString::number(++label), 0);
        break;
    case 1:
        for (uint32_t i = 0; i < e.cycleLength; ++i) cell(0, QString::number(++label), 0);
        break;
    case 5:
    case 6: {
        if ((e.level == 5 && n < 2) || (e.level == 6 && n < 4)) break;
        const int delay = e.parityDelay ? e.parityDelay : 1;
        const bool left = order == 0 || order == 1;
        const bool sync = order == 0 || order == 2;
        // With 4 members, level 5 and order 0, row 0 has P on member 3 and labels 1 to 3 on
        // members 0, 1, 2. Row 1 has P on member 2 and labels 4 to 6 on members 3, 0, 1. A delay
        // above 1 repeats each parity place for that many rows.
        for (int r = 0; r < n * delay; ++r) {
            const int g = r / delay;
            const int p = left ? n - 1 - (g % n) : g % n;
            int q = -1;
            if (e.level == 6) q = sync ? (p + 1) % n : (p == n - 1 ? 0 : p + 1);
            // Data members in rising label order.
            std::vector<int> data;
            if (sync) {
                const int from = (e.level == 6 ? q : p) + 1;
                for (int k = 0; k < n; ++k) {
                    const int m = (from + k) % n;
                    if (m != p && m != q) data.push_back(m);
                }
            } else {
                for (int m = 0; m < n; ++m)
                    if (m != p && m != q) data.push_back(m);
            }
            // A level 6 rebuild has to find the P and RS cells of its own row, so rows are
            // numbered there. Level 5 simply reads all the other members and leaves the number at
            // 0.
            const uint32_t row = e.level == 6 ? uint32_t(r) : 0;
            cell(p, QStringLiteral("P"), row);
            if (q >= 0) cell(q, QStringLiteral("RS"), row);
            for (int m : data) cell(m, QString::number(++label), row);
        }
        break;
    }
    default: break;
    }
    return out;
}

// The order has to be set before BuildNasLayoutRows, which reads it once to make the rows. Later
// changes do not reach rows already made.
void SetNasExtentParityOrder(const RaidExtent* extent, int order) { Nas().parityOrder[extent] = order; }

uint32_t NasExtentRaid10Layout(const RaidExtent* extent)
{
    // A result of 0 also means that nothing was recorded for this extent.
    auto it = Nas().raid10Layout.find(extent);
    return it == Nas().raid10Layout.end() ? 0 : it->second.first;
}

// Tells whether each data chunk has at least one copy on a member that is not marked missing. It
// looks at the member table only and reads nothing.
bool Raid10ExtentComplete(const RaidExtent& e)
{
    RaidGeometry g;
    if (!Raid10GeometryOf(e, &g)) return false;
    // The placement repeats after every member has begun a chunk's copies:
    // a few rounds of the members show every pattern.
    const uint64_t chunks = std::min<uint64_t>(uint64_t(e.length) / e.chunkSectors, uint64_t(g.memberCount) * 4);
    for (uint64_t k = 0; k < chunks; ++k) {
        bool any = false;
        for (const Raid10Copy& c : Raid10Copies(g, k))
            any = any || (c.member < uint32_t(e.memberCount) && !IsMissingRaidDrive(e.members[c.member].drive));
        if (!any) return false;
    }
    return true;
}

int NasExtentParityOrder(const RaidExtent* extent)
{
    auto it = Nas().parityOrder.find(extent);
    return it == Nas().parityOrder.end() ? 0 : it->second;
}

// Adds the rows of one extent to the table of its list. The parity order and any missing members
// must be set by then, since both go into the rows. The disk order text is cleared even when the
// extent is refused.
void BuildNasLayoutRows(uint32_t code, RaidExtent* e)
{
    Q_UNUSED(code); // the level decides; the code only repeats it
    RaidSet().strRaidDiskOrder.clear();
    if (!e || e->listNumber < 1 || e->listNumber > 3) return;
    LayoutRowTable& t = Nas().rows[e->listNumber - 1];
    for (const LayoutRow& r : MakeLayoutRows(*e, NasExtentParityOrder(e))) t.insert(e->arrayKey, r);
    // Two missing members of a level 6 extent are also noted in the shared set state.
    if (e->level == 6 && e->missingState == -2) {
        RaidSet().nRaidMissingState = -2;
        InitGaloisLogTable();
    }
}

// The one virtual RAID of the program, made on first use. Everything that reads or installs the
// set shares this object.
RaidSetState& RaidSet()
{
    static RaidSetState state;
    return state;
}

// Makes the rows for the set's own block and does nothing for levels other than 0 and 5. Level 0
// replaces the old rows, while level 5 adds to those in the list, where the first cell of a label
// wins.
void BuildRaid5LayoutTable(uint32_t parityOrder)
{
    RaidSetState& s = RaidSet();
    RaidExtent& p = s.raidParams;
    if (p.level == 0) {
        s.vecRaidLayoutRows.clear();
        const int32_t count = p.memberCount;
        const uint32_t n = count > 0 ? uint32_t(count) : 0;
        if (n == 0 || n > uint32_t(kRaidExtentMembers)) return;
        // The cycle is n rows of n chunks. The same n columns simply repeat, so chunk k is still
        // on member k % n.
        p.cycleLength = n * n;
        for (const LayoutRow& r : MakeLayoutRows(p, 0)) s.vecRaidLayoutRows.push_back(r);
        return;
    }
    if (p.level != 5) return;
    for (const LayoutRow& r : MakeLayoutRows(p, int(parityOrder))) s.vecRaidLayoutRows.push_back(r);
}

void InitGaloisLogTable()
{
    // The tables are made on first use; this only makes sure they exist.
    (void)GfPower2(0);
}

// Reads from the dynamic disk when one is installed, otherwise through the parameter block and its
// rows. Returns 1 on success and 0 on failure.
int ReadRaidSet(int64_t sector, void* buffer, int64_t byteCount)
{
    RaidSetState& s = RaidSet();
    // The local pointer keeps the disk alive until the read is done, even if the set drops it
    // meanwhile.
    if (std::shared_ptr<ByteSource> dynamic = s.dynamicDisk) {
        if (sector < 0 || byteCount < 0 || !buffer || uint64_t(sector) > (UINT64_MAX >> 10))
            return 0;
        return dynamic->ReadExact(uint64_t(sector) * 512u, buffer, size_t(byteCount)) ? 1 : 0;
    }
    RaidExtent e = s.raidParams;
    // The missing-member state is kept beside the block, so it is put into a local copy and the
    // shared block stays as it is.
    e.missingState = s.nRaidMissingState;
    return CopyStripes(e, RowsOfSet(), sector, static_cast<uint8_t*>(buffer), byteCount);
}

int ReadRaidRows(const RaidExtent& block, const std::vector<LayoutRow>& rows, int64_t sector, void* buffer,
                 int64_t byteCount)
{
    // Works only on the block and rows passed in, which is why RaidSetSource can go on reading
    // after the shared set has changed. The rows must stay unchanged during the call.
    return CopyStripes(block, IndexRows(rows.cbegin(), rows.cend(), block.cycleLength), sector,
                       static_cast<uint8_t*>(buffer), byteCount);
}

// Reads the whole chunk that contains the sector, starting at the chunk's first byte, so stripe
// needs room for chunkBytes. It goes by the parameter block and does not look at a dynamic disk.
int ReadRaidStripe(int64_t sector, uint8_t* stripe)
{
    const RaidExtent& p = RaidSet().raidParams;
    return ReadStripeByRows(p, RowsOfSet(), sector, stripe, 0, size_t(p.chunkBytes));
}

int ReadNasStripedExtent(int64_t sector, void* buffer, int64_t byteCount, const RaidExtent* extent)
{
    if (!extent) return 0;
    return CopyStripes(*extent, RowsOf(extent), sector, static_cast<uint8_t*>(buffer), byteCount);
}

// As with ReadRaidStripe, the buffer must hold chunkBytes. A mirror extent gives 0 here, because
// it has no stripes; ReadNasStripedExtent does read it.
int ReadNasExtentStripe(int64_t sector, uint8_t* stripe, const RaidExtent* extent)
{
    if (!extent || !stripe) return 0;
    return ReadStripeByRows(*extent, RowsOf(extent), sector, stripe, 0, size_t(extent->chunkBytes));
}

uint64_t NasListSectors(int list)
{
    uint64_t total = 0;
    for (RaidExtent* e = NasExtentHead(list); e; e = e->next)
        if (e->length > 0) total += uint64_t(e->length);
    return total;
}

// Treats the extents of a list as one run of sectors, in list order. Block numbers count in units
// of the given number of sectors, or in single sectors when sectors512 is set. Returns 1 only when
// the whole request was read.
int ReadNasList(int list, uint32_t unit, int64_t block, void* buffer, uint32_t byteCount, bool sectors512)
{
    if (block < 0 || byteCount == 0 || !buffer) return 0;
    RaidExtent* head = NasExtentHead(list);
    if (!head) return 0;
    const uint64_t u = sectors512 ? 1 : (unit ? unit : 1);
    // The limit is divided by the unit, so neither this product nor the later step to bytes can
    // wrap.
    if (uint64_t(block) > (UINT64_MAX >> 10) / u) return 0;
    uint64_t sector = uint64_t(block) * u;
    if (sectors512) {
        // The 512-byte twin counts from the first member's start.
        if (sector < head->members[0].startSector) return 0;
        sector -= head->members[0].startSector;
    }
    // Requests that do not start on a sector (never made: blocks are whole
    // sectors) and requests that cross into the next extent are split.
    uint8_t* out = static_cast<uint8_t*>(buffer);
    uint64_t done = 0;
    while (done < byteCount) {
        RaidExtent* e = head;
        uint64_t at = sector + done / 512u;
        // Each extent passed takes its length off the position: with lengths 1000 and 500, sector
        // 1200 becomes sector 200 of the second. Extents of length 0 or less are stepped over.
        for (; e; e = e->next) {
            // The cursor and the missing state follow the walk, so after the call they describe
            // the last extent it looked at.
            gApp.pNasExtentCursor = e;
            RaidSet().nRaidMissingState = e->missingState;
            const uint64_t len = e->length > 0 ? uint64_t(e->length) : 0;
            if (at < len) break;
            at -= len;
        }
        if (!e) {
            // A request past the end of the list fails, but the part beyond it is zeroed and what
            // was read before it stays in the buffer.
            std::memset(out + done, 0, byteCount - done);
            return 0;
        }
        // The sectors left in the extent, in bytes only when that is less
        // than the request: a damaged length near 2^63 must not wrap the
        // product to 0 and stall the loop.
        const uint64_t sectorsLeft = uint64_t(e->length) - at;
        const uint64_t want = byteCount - done;
        // With 4 sectors left and 4096 bytes wanted, 4 > 8 is false and 2048 bytes are taken; the
        // next round continues at sector 0 of the following extent.
        const uint64_t take = sectorsLeft > want / 512u ? want : sectorsLeft * 512u;
        if (!ReadNasStripedExtent(int64_t(at), out + done, int64_t(take), e)) return 0;
        done += take;
        if (done % 512u) break; // a request that ends inside a sector is whole now
    }
    return 1;
}

// Must run before the sector reader can serve a virtual RAID. It sets the same two functions each
// time, so repeating it is harmless. The lambda only widens the byte count to the type ReadRaidSet
// takes.
void InstallRaidSectorRoutes()
{
    SectorReaderRoutes& r = SectorRoutes();
    r.readRaidSet = [](int64_t sector, void* buffer, uint32_t byteCount) {
        return ReadRaidSet(sector, buffer, int64_t(byteCount));
    };
    r.readNasList = &ReadNasList;
}
