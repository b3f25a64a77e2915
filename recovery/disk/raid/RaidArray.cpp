/*
 * Turns reads on a RAID set into reads on its members and recomputes blocks that no member
 * delivers. Create vets the geometry and the members and fixes the total size; after that, ReadAt
 * clips a request, cuts it into pieces and sends each down the path for its level. Striped levels
 * locate a chunk by arithmetic on the stripe row, and when the direct read fails they solve for
 * the block from the rest of the same row. RAID 10 and mirrors try one copy after another instead.
 * The mapping and the Galois-field helpers are free functions without state, so rebuilding uses
 * the same placement rules as plain reading.
 */
#include "recovery/disk/raid/RaidArray.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Logarithm and power tables that turn a field multiplication into an addition of exponents. Zero
// has no logarithm: log[0] merely keeps its initial 0, the same value as log[1], so callers must
// handle a zero operand before looking it up.
struct GfTables {
    std::array<uint8_t, 256> log{};
    std::array<uint8_t, 256> power{}; // power[i] = 2^i for i < 255
    GfTables()
    {
        unsigned v = 1;
        for (int i = 0; i < 255; ++i) {
            power[size_t(i)] = uint8_t(v);
            log[v] = uint8_t(i);
            v <<= 1;
            // Doubling can carry into bit 8; the XOR with the polynomial brings the value back
            // into a byte. For example 0x80 doubles to 0x100, which becomes 0x1D.
            if (v & 0x100) v ^= 0x11D;
        }
        power[255] = power[0];
    }
};

const GfTables& Gf()
{
    // Built on first use; the language guarantees that concurrent first callers see one finished
    // table.
    static const GfTables tables;
    return tables;
}

// Pieces of a request are read at most this large, so a rebuild holds a few
// such buffers whatever the chunk size.
constexpr size_t kPieceBytes = 1u << 20;

} // namespace

// Adds the logarithms modulo 255, because the powers of 2 repeat after 255 steps. For example 3
// times 5 gives 15, as no carry reaches bit 8.
uint8_t GfMultiply(uint8_t a, uint8_t b)
{
    if (!a || !b) return 0;
    const GfTables& t = Gf();
    return t.power[(t.log[a] + t.log[b]) % 255];
}

uint8_t GfDivide(uint8_t a, uint8_t b)
{
    if (!a || !b) return 0;
    const GfTables& t = Gf();
    // The added 255 keeps the difference of the logarithms from going negative before the modulo.
    return t.power[(t.log[a] + 255 - t.log[b]) % 255];
}

uint8_t GfPower2(int exponent)
{
    int e = exponent % 255;
    // The C++ remainder keeps the sign of the exponent, so -1 stays -1 here and must become 254 to
    // index the table.
    if (e < 0) e += 255;
    return Gf().power[size_t(e)];
}

// Takes the logarithm of the constant once for the whole buffer. A zero constant, and each zero
// input byte, is handled apart because neither has a logarithm.
void GfMultiplyBuffer(uint8_t* out, uint8_t constant, const uint8_t* in, size_t count)
{
    if (constant == 0) {
        std::memset(out, 0, count);
        return;
    }
    const GfTables& t = Gf();
    const unsigned lc = t.log[constant];
    for (size_t i = 0; i < count; ++i)
        out[i] = in[i] ? t.power[(t.log[in[i]] + lc) % 255] : 0;
}

void XorInto(uint8_t* out, const uint8_t* in, size_t count)
{
    for (size_t i = 0; i < count; ++i) out[i] ^= in[i];
}

// Gives the number of members that may be absent at once. For RAID 10 it comes from the copy count
// alone: layout 0x102 means 2 near times 1 far copies, so 1. Create does not use it for that
// level, since the positions of the absent members matter there.
uint32_t RaidRedundancy(const RaidGeometry& g)
{
    switch (g.level) {
    case RaidLevel::Raid1: return g.memberCount ? g.memberCount - 1 : 0;
    case RaidLevel::Raid4:
    case RaidLevel::Raid5: return 1;
    case RaidLevel::Raid6: return 2;
    case RaidLevel::Raid10: {
        const uint32_t copies = (g.raid10Layout & 0xFF) * ((g.raid10Layout >> 8) & 0xFF);
        return copies ? copies - 1 : 0;
    }
    default: return 0;
    }
}

namespace {

struct Raid10Shape {
    uint32_t near = 0, far = 0;
    bool offset = false;
};

// Splits the layout word and refuses one that cannot be placed: unknown bits above bit 16, a zero
// copy count, fewer than two copies in total, or more copies than members. Layout 0x10201 reads as
// near 1, far 2, offset form. The output may already be filled in when the result is false.
bool Raid10ShapeOf(const RaidGeometry& g, Raid10Shape* out)
{
    if (g.level != RaidLevel::Raid10 || (g.raid10Layout >> 17) != 0) return false;
    out->near = g.raid10Layout & 0xFF;
    out->far = (g.raid10Layout >> 8) & 0xFF;
    out->offset = (g.raid10Layout >> 16) & 1;
    return out->near >= 1 && out->far >= 1 && out->near * out->far >= 2 && out->near * out->far <= g.memberCount;
}

} // namespace

uint64_t Raid10DataChunks(const RaidGeometry& g)
{
    Raid10Shape s;
    if (!Raid10ShapeOf(g, &s) || g.chunkBytes == 0) return 0;
    const uint64_t perMember = g.memberDataBytes / g.chunkBytes;
    // The divisions round down in this order, and the order matters. With 3 members of 5 chunks
    // each and 2 near copies, 5 / 1 * 3 / 2 gives 7 data chunks, and the fifteenth chunk slot
    // stays unused.
    return perMember / s.far * g.memberCount / s.near;
}

// Lays the near copies side by side across the members, then gives each of them its far copies,
// shifted by the near count in member and by the stride in row. Reads and the completeness check
// in Create both depend on this placement.
std::vector<Raid10Copy> Raid10Copies(const RaidGeometry& g, uint64_t chunk)
{
    std::vector<Raid10Copy> out;
    Raid10Shape s;
    if (!Raid10ShapeOf(g, &s)) return out;
    const uint32_t n = g.memberCount;
    // Far copies lie one stride further down: a chunk (offset form) or the
    // member's share of the array divided among the far copies.
    uint64_t stride = 1;
    if (!s.offset) {
        // Rows a member really uses, rounded up. With 4 members of 10 chunks and layout 0x201
        // there are 20 data chunks, so 10 rows are used and the stride is 5; chunk 3 then lies on
        // member 3 row 0 and on member 0 row 5.
        const uint64_t used = (Raid10DataChunks(g) * s.near * s.far + n - 1) / n;
        stride = used / s.far;
    }
    const uint64_t c = chunk * s.near;
    uint32_t dev = uint32_t(c % n);
    uint64_t row = c / n;
    // In the offset form each row of data is followed directly by its shifted copies, so data rows
    // are far-count rows apart. With 4 members and layout 0x10201, chunk 5 lies on member 1 row 2
    // and on member 2 row 3.
    if (s.offset) row *= s.far;
    for (uint32_t j = 0; j < s.near; ++j) {
        uint32_t d = dev;
        uint64_t r = row;
        out.push_back({d, r});
        for (uint32_t f = 1; f < s.far; ++f) {
            d = (d + s.near) % n;
            r += stride;
            out.push_back({d, r});
        }
        // Near copies may run over the end of a row when the member count is not a multiple of the
        // near count. With 3 members and 2 near copies, chunk 1 lies on member 2 row 0 and member
        // 0 row 1.
        if (++dev >= n) {
            dev = 0;
            ++row;
        }
    }
    return out;
}

// Linear, mirror and RAID 10 sets also get 1 here, but that value does not describe their
// placement; the levels with a row mapping are 0, 4, 5 and 6.
uint32_t RaidDataChunksPerRow(const RaidGeometry& g)
{
    switch (g.level) {
    case RaidLevel::Raid0: return g.memberCount;
    case RaidLevel::Raid4:
    case RaidLevel::Raid5: return g.memberCount >= 1 ? g.memberCount - 1 : 0;
    case RaidLevel::Raid6: return g.memberCount >= 2 ? g.memberCount - 2 : 0;
    default: return 1;
    }
}

// Runs before any mapping or size calculation in Create, so later divisions by the member count
// and, for striped levels, by the chunk size never meet a zero. Chunk size is checked for striped
// levels only, and member size for all but linear sets, whose members each carry their own length.
bool CheckRaidGeometry(const RaidGeometry& g, QString* why)
{
    auto fail = [why](const QString& text) {
        if (why) *why = text;
        return false;
    };
    if (g.memberCount == 0 || g.memberCount > kRaidMaxMembers)
        return fail(QStringLiteral("member count %1 is outside 1 to %2").arg(g.memberCount).arg(kRaidMaxMembers));
    const bool striped = g.level == RaidLevel::Raid0 || g.level == RaidLevel::Raid4 || g.level == RaidLevel::Raid5
        || g.level == RaidLevel::Raid6 || g.level == RaidLevel::Raid10;
    switch (g.level) {
    case RaidLevel::Linear:
    case RaidLevel::Raid0:
    case RaidLevel::Raid1: break;
    case RaidLevel::Raid4:
    case RaidLevel::Raid5:
        if (g.memberCount < 2) return fail(QStringLiteral("RAID %1 needs at least 2 members").arg(int(g.level)));
        break;
    case RaidLevel::Raid6:
        if (g.memberCount < 4) return fail(QStringLiteral("RAID 6 needs at least 4 members"));
        break;
    case RaidLevel::Raid10: {
        Raid10Shape shape;
        if (!Raid10ShapeOf(g, &shape))
            return fail(QStringLiteral("RAID 10 layout 0x%1 is not read with %2 members").arg(g.raid10Layout, 0, 16).arg(g.memberCount));
        break;
    }
    default: return fail(QStringLiteral("RAID level %1 is not supported").arg(int(g.level)));
    }
    if (g.level == RaidLevel::Raid5 || g.level == RaidLevel::Raid6) {
        // The value may come straight from disk metadata, so the enum can hold a number with no
        // enumerator. The unsigned comparison catches all of those.
        if (uint32_t(g.layout) > uint32_t(ParityLayout::ParityLast))
            return fail(QStringLiteral("parity layout %1 is not supported").arg(uint32_t(g.layout)));
    }
    if (striped) {
        if (g.chunkBytes == 0 || g.chunkBytes % 512 || g.chunkBytes > kRaidMaxChunkBytes)
            return fail(QStringLiteral("chunk size of %1 bytes is not a multiple of 512 from 512 to %2")
                            .arg(g.chunkBytes).arg(kRaidMaxChunkBytes));
    }
    if (g.level != RaidLevel::Linear) {
        if (g.memberDataBytes == 0) return fail(QStringLiteral("the members hold no data"));
        if (g.memberDataBytes > (uint64_t(1) << 56))
            return fail(QStringLiteral("member size of %1 bytes is too large").arg(g.memberDataBytes));
    }
    return true;
}

// Splits the chunk number into a stripe row and a data index, then places parity and data by the
// layout. With RAID 5 left-symmetric on 4 members, chunk 4 is row 1, index 1; P sits on member 2
// and the data on (2 + 1 + 1) % 4 = member 0.
bool MapRaidChunk(const RaidGeometry& g, uint64_t chunk, RaidChunkPlace* out)
{
    const uint32_t n = g.memberCount;
    const uint32_t d = RaidDataChunksPerRow(g);
    if (!out || d == 0) return false;
    RaidChunkPlace p;
    p.row = chunk / d;
    const uint32_t i = uint32_t(chunk % d); // data index in the row
    // Parity moves by one member per row and returns to its starting place after n rows.
    const uint32_t rot = uint32_t(p.row % n);
    switch (g.level) {
    case RaidLevel::Raid0:
        p.member = i;
        break;
    case RaidLevel::Raid4:
        p.parityMember = int32_t(n - 1);
        p.member = i;
        break;
    case RaidLevel::Raid5: {
        uint32_t pd = 0;
        switch (g.layout) {
        // Asymmetric layouts number the data from member 0 and step over P, while symmetric ones
        // start just after P and wrap. With 4 members and P on member 2, the data order is 0, 1, 3
        // here and 3, 0, 1 in the left-symmetric case.
        case ParityLayout::LeftAsymmetric: pd = d - rot; p.member = i >= pd ? i + 1 : i; break;
        case ParityLayout::RightAsymmetric: pd = rot; p.member = i >= pd ? i + 1 : i; break;
        case ParityLayout::LeftSymmetric: pd = d - rot; p.member = (pd + 1 + i) % n; break;
        case ParityLayout::RightSymmetric: pd = rot; p.member = (pd + 1 + i) % n; break;
        case ParityLayout::ParityFirst: pd = 0; p.member = i + 1; break;
        case ParityLayout::ParityLast: pd = d; p.member = i; break;
        default: return false;
        }
        p.parityMember = int32_t(pd);
        break;
    }
    case RaidLevel::Raid6: {
        uint32_t pd = 0, qd = 0;
        switch (g.layout) {
        case ParityLayout::LeftAsymmetric:
        case ParityLayout::RightAsymmetric:
            pd = g.layout == ParityLayout::LeftAsymmetric ? n - 1 - rot : rot;
            // With P on the last member, Q wraps round to member 0, so the data is shifted by one
            // instead of stepping over two neighbours.
            if (pd == n - 1) {
                qd = 0;
                p.member = i + 1; // Q D D D P
            } else {
                qd = pd + 1;
                p.member = i >= pd ? i + 2 : i; // D D P Q D
            }
            break;
        case ParityLayout::LeftSymmetric:
        case ParityLayout::RightSymmetric:
            pd = g.layout == ParityLayout::LeftSymmetric ? n - 1 - rot : rot;
            qd = (pd + 1) % n;
            p.member = (pd + 2 + i) % n;
            break;
        case ParityLayout::ParityFirst: pd = 0; qd = 1; p.member = i + 2; break;
        case ParityLayout::ParityLast: pd = d; qd = d + 1; p.member = i; break;
        default: return false;
        }
        p.parityMember = int32_t(pd);
        p.qMember = int32_t(qd);
        break;
    }
    default: return false;
    }
    *out = p;
    return p.member < n;
}

// The position in the syndrome is not the data index of MapRaidChunk for asymmetric layouts. With
// 5 members, left-asymmetric, row 2 has P on 2 and Q on 3: data runs over members 0, 1, 4, but the
// syndrome counts 4, 0, 1. Using the wrong order would give wrong coefficients and so wrong
// rebuilt bytes.
int RaidSyndromeIndex(const RaidGeometry& g, uint64_t row, uint32_t member)
{
    if (g.level != RaidLevel::Raid6 || member >= g.memberCount) return -1;
    const uint32_t d = RaidDataChunksPerRow(g);
    RaidChunkPlace first;
    // P and Q are the same for every chunk of a row, so mapping the row's first chunk is enough to
    // find them.
    if (!MapRaidChunk(g, row * d, &first)) return -1;
    const uint32_t n = g.memberCount;
    if (int32_t(member) == first.parityMember || int32_t(member) == first.qMember) return -1;
    // md counts the data members from the one after Q, wrapping; the
    // parity-first and parity-last layouts from member 0.
    uint32_t start = 0;
    if (g.layout != ParityLayout::ParityFirst && g.layout != ParityLayout::ParityLast)
        start = (uint32_t(first.qMember) + 1) % n;
    int index = 0;
    for (uint32_t k = 0, m = start; k < n; ++k, m = (m + 1) % n) {
        if (int32_t(m) == first.parityMember || int32_t(m) == first.qMember) continue;
        if (m == member) return index;
        ++index;
    }
    return -1;
}

// The only way to make a source, as the constructor is private. Absent members are entries with a
// null source, kept in place because the position in the vector is the member number used by the
// mapping.
std::unique_ptr<RaidArraySource> RaidArraySource::Create(const RaidGeometry& g, std::vector<RaidMemberSource> members,
                                                         const QString& name, QString* why)
{
    auto fail = [why](const QString& text) {
        if (why) *why = text;
        return std::unique_ptr<RaidArraySource>();
    };
    QString reason;
    if (!CheckRaidGeometry(g, &reason)) return fail(reason);
    if (members.size() != g.memberCount)
        return fail(QStringLiteral("%1 member entries for a set of %2").arg(members.size()).arg(g.memberCount));
    uint32_t missing = 0;
    uint64_t linearSize = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const RaidMemberSource& m = members[i];
        if (!m.source) {
            ++missing;
            // A linear set has no second copy or parity, so one absent member ends the attempt.
            if (g.level == RaidLevel::Linear) return fail(QStringLiteral("member %1 of the linear set is missing").arg(i));
            continue;
        }
        const uint64_t need = g.level == RaidLevel::Linear ? m.dataBytes : g.memberDataBytes;
        // The offset is compared first so that the subtraction cannot wrap below zero. Linear
        // members are measured by their own length, all others by the common member size.
        if (m.dataOffset > m.source->Size() || need > m.source->Size() - m.dataOffset)
            return fail(QStringLiteral("member %1: its data (%2 bytes at byte %3) runs past its end (%4 bytes)")
                            .arg(i).arg(need).arg(m.dataOffset).arg(m.source->Size()));
        if (g.level == RaidLevel::Linear) linearSize += m.dataBytes;
    }
    // Counting absent members is not enough for RAID 10. With 4 members and 2 near copies the
    // pairs are 0-1 and 2-3: losing 0 and 2 leaves every chunk readable, losing 0 and 1 does not.
    if (g.level == RaidLevel::Raid10) {
        // Every chunk needs one present copy; the pattern of members repeats
        // within a few rows, so two rows' worth of chunks tell.
        const uint64_t chunks = std::min<uint64_t>(Raid10DataChunks(g), uint64_t(g.memberCount) * 4);
        for (uint64_t k = 0; k < chunks; ++k) {
            bool any = false;
            for (const Raid10Copy& c : Raid10Copies(g, k)) any = any || members[c.member].source;
            if (!any)
                return fail(QStringLiteral("%1 of %2 members are missing; chunk %3 of the RAID 10 set has no copy left")
                                .arg(missing).arg(g.memberCount).arg(k));
        }
    } else if (missing > RaidRedundancy(g))
        return fail(QStringLiteral("%1 of %2 members are missing; RAID %3 rebuilds at most %4")
                        .arg(missing).arg(g.memberCount)
                        .arg(g.level == RaidLevel::Linear ? QStringLiteral("linear") : QString::number(int(g.level)))
                        .arg(RaidRedundancy(g)));
    std::unique_ptr<RaidArraySource> s(new RaidArraySource);
    s->m_geometry = g;
    s->m_members = std::move(members);
    s->m_name = name;
    switch (g.level) {
    case RaidLevel::Linear: s->m_size = linearSize; break;
    case RaidLevel::Raid1: s->m_size = g.memberDataBytes; break;
    case RaidLevel::Raid10: s->m_size = Raid10DataChunks(g) * g.chunkBytes; break;
    default: {
        // Whole chunks only: a partial chunk at the end of a member holds no data.
        const uint64_t rows = g.memberDataBytes / g.chunkBytes;
        // A member smaller than one chunk gives zero rows and thus an empty source. As an example,
        // RAID 5 with 4 members of 10 full chunks holds 10 x 3 = 30 chunks of data.
        s->m_size = rows * g.chunkBytes * RaidDataChunksPerRow(g);
        break;
    }
    }
    return s;
}

uint32_t RaidArraySource::MissingCount() const
{
    uint32_t n = 0;
    for (const RaidMemberSource& m : m_members) n += m.source ? 0 : 1;
    return n;
}

// Adds the start of the member's data area to an offset relative to it. An absent member and a
// failed read give the same result, so callers fall back to another copy or to parity in both
// cases.
bool RaidArraySource::ReadMember(uint32_t member, uint64_t offset, uint8_t* out, size_t len)
{
    if (member >= m_members.size() || !m_members[member].source) return false;
    const RaidMemberSource& m = m_members[member];
    return m.source->ReadExact(m.dataOffset + offset, out, len);
}

// Recomputes one piece of a data block from the same byte range of the other members in its row.
// RAID 0 has nothing to solve with and fails here. The output counts only when the result is true;
// on failure it may hold partial sums.
bool RaidArraySource::RebuildPiece(const RaidChunkPlace& place, uint64_t memberOffset, uint8_t* out, size_t len)
{
    const uint32_t n = m_geometry.memberCount;
    const uint32_t wanted = place.member;
    if (m_geometry.level == RaidLevel::Raid4 || m_geometry.level == RaidLevel::Raid5) {
        // XOR of every other member of the row (data and P).
        std::vector<uint8_t> tmp(len);
        // XOR accumulates into the output, so it must start at zero.
        std::memset(out, 0, len);
        for (uint32_t m = 0; m < n; ++m) {
            if (m == wanted) continue;
            if (!ReadMember(m, memberOffset, tmp.data(), len)) return false;
            XorInto(out, tmp.data(), len);
        }
        return true;
    }
    if (m_geometry.level != RaidLevel::Raid6) return false;
    // RAID 6: read what can be read of the row, then solve for the wanted
    // block with P, with Q, or with both when a second data block is gone.
    const int xIndex = RaidSyndromeIndex(m_geometry, place.row, wanted);
    if (xIndex < 0) return false;
    // Both sums start as the stored P and Q. Each readable data block is then cancelled out of
    // them, which leaves only the contributions of the blocks that could not be read.
    std::vector<uint8_t> pSum(len, 0), qSum(len, 0), tmp(len), scaled(len);
    const bool pOk = ReadMember(uint32_t(place.parityMember), memberOffset, pSum.data(), len);
    const bool qOk = ReadMember(uint32_t(place.qMember), memberOffset, qSum.data(), len);
    if (!pOk) std::fill(pSum.begin(), pSum.end(), 0);
    if (!qOk) std::fill(qSum.begin(), qSum.end(), 0);
    int yIndex = -1;
    int otherMissing = 0;
    for (uint32_t m = 0; m < n; ++m) {
        if (m == wanted || int32_t(m) == place.parityMember || int32_t(m) == place.qMember) continue;
        const int idx = RaidSyndromeIndex(m_geometry, place.row, m);
        if (idx < 0) return false;
        if (!ReadMember(m, memberOffset, tmp.data(), len)) {
            // Members are counted by failed reads, not just by null sources, so a bad spot on a
            // present disk uses up redundancy for this piece. The index kept is meaningful only
            // when exactly one other block is lost.
            ++otherMissing;
            yIndex = idx;
            continue;
        }
        XorInto(pSum.data(), tmp.data(), len); // P + sum D_i = D_x (+ D_y)
        GfMultiplyBuffer(scaled.data(), GfPower2(idx), tmp.data(), len);
        XorInto(qSum.data(), scaled.data(), len); // Q + sum g^i D_i = g^x D_x (+ g^y D_y)
    }
    // P alone suffices when the wanted block is the only data block lost, and it needs no field
    // arithmetic, so it comes before Q.
    if (otherMissing == 0 && pOk) {
        std::memcpy(out, pSum.data(), len);
        return true;
    }
    if (otherMissing == 0 && qOk) {
        const uint8_t gx = GfPower2(xIndex);
        // The sum left in Q is the wanted block times 2^x, so dividing by that power isolates it.
        for (size_t i = 0; i < len; ++i) out[i] = GfDivide(qSum[i], gx);
        return true;
    }
    if (otherMissing == 1 && pOk && qOk) {
        const uint8_t gx = GfPower2(xIndex), gy = GfPower2(yIndex);
        // Never zero: x and y are different positions below 255, and the powers of 2 do not repeat
        // in that range.
        const uint8_t denom = uint8_t(gx ^ gy);
        // Multiplying the P sum by g^y and adding the Q sum removes D_y and leaves (g^x + g^y)
        // D_x. With x = 0, y = 1, D_x = 5 and D_y = 7, the sums are 2 and 11; 2 x 2 XOR 11 = 15,
        // and 15 divided by 1 XOR 2 = 3 gives 5.
        for (size_t i = 0; i < len; ++i)
            out[i] = GfDivide(uint8_t(GfMultiply(gy, pSum[i]) ^ qSum[i]), denom);
        return true;
    }
    return false;
}

// The piece must stay inside one chunk, as ReadAt ensures, because the row and member are worked
// out once for the whole length.
bool RaidArraySource::ReadStripedPiece(uint64_t chunk, uint64_t inChunk, uint8_t* out, size_t len)
{
    RaidChunkPlace place;
    if (!MapRaidChunk(m_geometry, chunk, &place)) return false;
    const uint64_t memberOffset = place.row * m_geometry.chunkBytes + inChunk;
    if (ReadMember(place.member, memberOffset, out, len)) return true;
    return RebuildPiece(place, memberOffset, out, len);
}

bool RaidArraySource::ReadRaid10Piece(uint64_t chunk, uint64_t inChunk, uint8_t* out, size_t len)
{
    // The first copy that reads well.
    for (const Raid10Copy& c : Raid10Copies(m_geometry, chunk)) {
        // A row whose byte offset would not fit in 64 bits is passed over rather than wrapped to a
        // wrong place.
        if (c.row > (UINT64_MAX - inChunk) / m_geometry.chunkBytes) continue;
        if (ReadMember(c.member, c.row * m_geometry.chunkBytes + inChunk, out, len)) return true;
    }
    return false;
}

// Walks the members in order, with base as the set offset where the current one begins. With
// members of 100 and 50 bytes, a read of 20 at offset 90 takes 10 from the end of the first and 10
// from the start of the second. It can return true with fewer bytes than asked when the members
// run out, so the caller compares done as well.
bool RaidArraySource::ReadLinear(uint64_t offset, uint8_t* out, size_t len, size_t* done)
{
    uint64_t base = 0;
    *done = 0;
    for (uint32_t m = 0; m < m_members.size() && *done < len; ++m) {
        const uint64_t size = m_members[m].dataBytes;
        const uint64_t pos = offset + *done;
        if (pos >= base + size) {
            base += size;
            continue;
        }
        const size_t take = size_t(std::min<uint64_t>(len - *done, base + size - pos));
        if (!ReadMember(m, pos - base, out + *done, take)) return false;
        *done += take;
        base += size;
    }
    return true;
}

// Tries the members in order until one delivers the whole piece. ReadAt calls it per piece, so a
// bad spot on one member sends only that piece to the next.
bool RaidArraySource::ReadMirror(uint64_t offset, uint8_t* out, size_t len)
{
    for (uint32_t m = 0; m < m_members.size(); ++m)
        if (ReadMember(m, offset, out, len)) return true;
    return false;
}

// Returns the number of bytes delivered, 0 at or past the end or for an empty request, and -1 on
// failure. A request that crosses the end is shortened to what remains.
int64_t RaidArraySource::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    if (offset >= m_size || len == 0) return 0;
    const size_t want = size_t(std::min<uint64_t>(len, m_size - offset));
    uint8_t* out = static_cast<uint8_t*>(buffer);
    bool ok = true;
    if (m_geometry.level == RaidLevel::Linear) {
        size_t done = 0;
        ok = ReadLinear(offset, out, want, &done) && done == want;
    } else if (m_geometry.level == RaidLevel::Raid1) {
        for (size_t done = 0; ok && done < want;) {
            const size_t take = std::min(want - done, kPieceBytes);
            ok = ReadMirror(offset + done, out + done, take);
            done += take;
        }
    } else {
        const uint64_t chunkBytes = m_geometry.chunkBytes;
        for (size_t done = 0; ok && done < want;) {
            const uint64_t pos = offset + done;
            const uint64_t chunk = pos / chunkBytes;
            const uint64_t inChunk = pos % chunkBytes;
            // A piece ends at the request's end, the chunk boundary or the piece limit, whichever
            // comes first. With 65536-byte chunks, position 100000 is chunk 1 at byte 34464, so at
            // most 31072 bytes are taken.
            const size_t take = size_t(std::min<uint64_t>({uint64_t(want - done), chunkBytes - inChunk, kPieceBytes}));
            ok = m_geometry.level == RaidLevel::Raid10 ? ReadRaid10Piece(chunk, inChunk, out + done, take)
                                                       : ReadStripedPiece(chunk, inChunk, out + done, take);
            done += take;
        }
    }
    if (!ok) {
        // One failed piece fails the whole request. The buffer is cleared, pieces already read
        // included, so no partly filled data is left behind the error.
        std::memset(out, 0, want);
        return -1;
    }
    return int64_t(want);
}
