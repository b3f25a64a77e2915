/*
 * Decodes one compressed block in three stages: the header is read into a BlockHeader, four
 * frequency tables become state tables, and the two payloads are decoded into output bytes. Both
 * header versions fill the same struct, so everything after parsing is shared, including the limit
 * checks on counts and states. The literal payload is decoded completely into a buffer first; the
 * triples then draw from that buffer and copy matches from the output. Both payloads go through
 * BackwardBits, which must be initialised first and refilled before each group of pulls. A
 * decoding state carries over from one symbol to the next, so one wrong bit affects all that
 * follows in that stream.
 */
#include "recovery/fs/apfs/LzfseEntropy.h"

#include "platform/Endian.h"

#include <algorithm>
#include <array>
#include <vector>

namespace apfs {

namespace {

constexpr uint32_t kMagicV1 = 0x31787662; // "bvx1"
constexpr uint32_t kMagicV2 = 0x32787662; // "bvx2"
// 50 bytes of fixed fields plus 360 frequencies (20 + 20 + 64 + 256) of two bytes each: 50 + 720 =
// 770.
constexpr size_t kHeaderV1Bytes = 770;
constexpr size_t kHeaderV2Fixed = 32;

constexpr int kLSymbols = 20, kMSymbols = 20, kDSymbols = 64, kLiteralSymbols = 256;
// Each is a power of two; BuildTable depends on that when it takes bit widths from leading-zero
// counts.
constexpr uint32_t kLStates = 64, kMStates = 64, kDStates = 256, kLiteralStates = 1024;
constexpr uint32_t kMaxMatches = 10000;
// With kMaxMatches this bounds the literal buffer before anything is allocated from header counts.
constexpr uint32_t kMaxLiterals = 4 * kMaxMatches;

// Literal counts, match lengths and distances: a symbol names a base value
// and how many bits follow it.
constexpr std::array<uint8_t, kLSymbols> kLBits{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 5, 8};
// Each base is the previous base plus the range its extra bits span: symbol 17 has 3 bits and
// covers 20 to 27, so symbol 18 starts at 28. The largest count is 60 + 255 = 315.
constexpr std::array<int32_t, kLSymbols> kLBase{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 28, 60};
constexpr std::array<uint8_t, kMSymbols> kMBits{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 5, 8, 11};
// The last symbol has 11 extra bits, so the longest single match is 312 + 2047 = 2359 bytes.
constexpr std::array<int32_t, kMSymbols> kMBase{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 24, 56, 312};

// Distances: four symbols per count of extra bits (0, 1, 2, ... 15);
// each base follows the last one's range.
struct DistanceTables {
    std::array<uint8_t, kDSymbols> bits{};
    std::array<int32_t, kDSymbols> base{};
    DistanceTables()
    {
        // Running start of the next symbol's range. Symbols 0 to 3 get 0 to 3, symbol 4 (one extra
        // bit) gets 4, symbol 5 gets 6, and symbol 8 (two bits) gets 12. Symbol 63 starts at
        // 229372 with 15 bits, so the largest distance is 262139.
        int32_t next = 0;
        for (int i = 0; i < kDSymbols; ++i) {
            bits[size_t(i)] = uint8_t(i / 4);
            base[size_t(i)] = next;
            next += int32_t(1) << bits[size_t(i)];
        }
    }
};


// Gives 32 for zero, since the probe bit is shifted out; BuildTable skips zero frequencies before
// calling it.
int LeadingZeros32(uint32_t v)
{
    int n = 0;
    for (uint32_t bit = 0x80000000u; bit && !(v & bit); bit >>= 1)
        ++n;
    return n;
}

// The common form of both header versions. The parsers only copy values in;
// DecodeLzfseEntropyBlock checks the counts, states and bit offsets before using them, and
// BuildTable checks the frequencies.
struct BlockHeader {
    uint32_t rawBytes = 0;
    uint32_t literals = 0;
    uint32_t matches = 0;
    uint32_t literalPayload = 0;
    uint32_t lmdPayload = 0;
    // Bit offsets from -7 to 0: how many high bits of the payload's last byte are unused, as a
    // negative number.
    int32_t literalBits = 0;
    int32_t lmdBits = 0;
    uint16_t literalState[4] = {};
    uint16_t lState = 0, mState = 0, dState = 0;
    uint16_t lFreq[kLSymbols] = {};
    uint16_t mFreq[kMSymbols] = {};
    uint16_t dFreq[kDSymbols] = {};
    uint16_t literalFreq[kLiteralSymbols] = {};
    size_t headerBytes = 0;
};

// Fails only when the input is shorter than the fixed header, which is why the caller reports that
// as Truncated.
bool ParseV1(const uint8_t* in, size_t len, BlockHeader* h)
{
    if (len < kHeaderV1Bytes)
        return false;
    h->rawBytes = platform::LoadLE32(in + 4);
    h->literals = platform::LoadLE32(in + 12);
    h->matches = platform::LoadLE32(in + 16);
    h->literalPayload = platform::LoadLE32(in + 20);
    h->lmdPayload = platform::LoadLE32(in + 24);
    h->literalBits = int32_t(platform::LoadLE32(in + 28));
    for (int i = 0; i < 4; ++i)
        h->literalState[i] = platform::LoadLE16(in + 32 + 2 * i);
    h->lmdBits = int32_t(platform::LoadLE32(in + 40));
    h->lState = platform::LoadLE16(in + 44);
    h->mState = platform::LoadLE16(in + 46);
    h->dState = platform::LoadLE16(in + 48);
    // The frequencies follow in the order L, M, D, literals; f runs through all four tables, so
    // the loops cannot be reordered.
    const uint8_t* f = in + 50;
    for (uint16_t& v : h->lFreq)
        v = platform::LoadLE16(f), f += 2;
    for (uint16_t& v : h->mFreq)
        v = platform::LoadLE16(f), f += 2;
    for (uint16_t& v : h->dFreq)
        v = platform::LoadLE16(f), f += 2;
    for (uint16_t& v : h->literalFreq)
        v = platform::LoadLE16(f), f += 2;
    h->headerBytes = kHeaderV1Bytes;
    return true;
}

// One frequency of a version-2 header from the low bits of the
// accumulator: a code of 2 to 5 bits for the values 0 to 7, an 8-bit code
// for 8 to 23 and a 14-bit code for 24 to 1047.
int FrequencyCode(uint32_t bits, int* value)
{
    const uint32_t b = bits & 31;
    if ((b & 1) == 0) {
        *value = (b & 2) ? 1 : 0; // x0: 0 or 1 in 2 bits
        return 2;
    }
    if ((b & 3) == 1) {
        *value = (b & 4) ? 3 : 2; // 01 then one bit: 2 or 3
        return 3;
    }
    if ((b & 7) == 3) {
        *value = 4 + int((b >> 3) & 3); // 011 then two bits: 4 to 7
        return 5;
    }
    if ((b & 15) == 7) {
        *value = 8 + int((bits >> 4) & 0xF);
        return 8;
    }
    *value = 24 + int((bits >> 4) & 0x3FF);
    return 14;
}

bool ParseV2(const uint8_t* in, size_t len, BlockHeader* h)
{
    if (len < kHeaderV2Fixed)
        return false;
    h->rawBytes = platform::LoadLE32(in + 4);
    const uint64_t f0 = platform::LoadLE64(in + 8), f1 = platform::LoadLE64(in + 16), f2 = platform::LoadLE64(in + 24);
    h->literals = uint32_t(f0 & 0xFFFFF);
    h->literalPayload = uint32_t((f0 >> 20) & 0xFFFFF);
    h->matches = uint32_t((f0 >> 40) & 0xFFFFF);
    // Three bits hold 0 to 7, stored with 7 added: a stored 5 means -2, two unused bits.
    h->literalBits = int32_t((f0 >> 60) & 7) - 7;
    for (int i = 0; i < 4; ++i)
        h->literalState[i] = uint16_t((f1 >> (10 * i)) & 0x3FF);
    h->lmdPayload = uint32_t((f1 >> 40) & 0xFFFFF);
    h->lmdBits = int32_t((f1 >> 60) & 7) - 7;
    h->headerBytes = size_t(f2 & 0xFFFFFFFF);
    h->lState = uint16_t((f2 >> 32) & 0x3FF);
    h->mState = uint16_t((f2 >> 42) & 0x3FF);
    h->dState = uint16_t((f2 >> 52) & 0x3FF);
    // Keeps the end pointer below inside the input and not before the table's start, so the byte
    // loop cannot overrun.
    if (h->headerBytes < kHeaderV2Fixed || h->headerBytes > len)
        return false;
    uint16_t* tables[] = {h->lFreq, h->mFreq, h->dFreq, h->literalFreq};
    const int counts[] = {kLSymbols, kMSymbols, kDSymbols, kLiteralSymbols};
    const uint8_t* p = in + kHeaderV2Fixed;
    const uint8_t* const end = in + h->headerBytes;
    uint32_t accum = 0;
    int accumBits = 0;
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < counts[t]; ++i) {
            if (p == end && accumBits == 0) {
                tables[t][i] = 0; // the tables may end early: the rest are 0
                continue;
            }
            // Tops up to at least 25 bits while bytes remain, more than the longest code of 14.
            // Stopping above 24 keeps each new byte within the 32-bit accumulator.
            while (accumBits <= 24 && p < end) {
                accum |= uint32_t(*p++) << accumBits;
                accumBits += 8;
            }
            int value = 0;
            const int n = FrequencyCode(accum, &value);
            // Past the table's last byte the bits read as zeros.
            if (n > accumBits && p < end)
                return false;
            // New bytes enter above the unread bits, so a code is dropped by shifting right. The
            // count is clamped at 0 because the last code may run into the zero bits past the
            // table's end.
            accum >>= n;
            accumBits = std::max(0, accumBits - n);
            tables[t][i] = uint16_t(value);
        }
    }
    return true;
}

// The backward bit stream of a payload: bytes are taken from its end, the
// later ones into the lower bits.
class BackwardBits {
public:
    // Loads 7 bytes when the last byte is fully used, otherwise 8, so that 56 to 63 bits are valid
    // afterwards. With extra = -3, 8 bytes give 61 bits, and the top 3 must be zero or the payload
    // is rejected. Payloads shorter than the load are rejected too.
    bool Init(const uint8_t* start, const uint8_t* end, int32_t extra)
    {
        m_start = start;
        m_at = end;
        m_padding = 0;
        if (extra < -7 || extra > 0)
            return false;
        const int take = extra ? 8 : 7;
        if (m_at - m_start < take)
            return false;
        m_at -= take;
        m_accum = 0;
        for (int i = take - 1; i >= 0; --i)
            m_accum = (m_accum << 8) | m_at[i];
        m_bits = (extra ? 64 : 56) + extra;
        return m_bits >= 56 && m_bits < 64 && (m_bits == 64 || (m_accum >> m_bits) == 0);
    }
    // Fills the accumulator up to at least 56 bits. Near the stream's start
    // the bytes before it read as zeros: a sound stream never uses them, a
    // damaged one fails when it has gone further.
    bool Refill()
    {
        // Whole bytes that fit while staying below 64 bits. With 20 bits left, (43 & ~7) / 8 = 5
        // bytes are added, giving 60.
        const int bytes = ((63 - m_bits) & ~7) / 8;
        if (bytes == 0)
            return true;
        const int have = int(std::min<ptrdiff_t>(m_at - m_start, bytes));
        m_padding += bytes - have;
        if (m_padding > 8)
            return false;
        m_at -= have;
        uint64_t incoming = 0;
        for (int i = have - 1; i >= 0; --i)
            incoming = (incoming << 8) | m_at[i];
        // Missing bytes become zeros in the lowest positions, which Pull reaches last, after all
        // real bits.
        incoming <<= 8 * (bytes - have);
        m_accum = (m_accum << (8 * bytes)) | incoming;
        m_bits += 8 * bytes;
        return true;
    }
    // Takes the n highest valid bits. A pull of 0 bits succeeds and gives 0, which entries with no
    // bits to read rely on.
    bool Pull(int n, uint64_t* value)
    {
        if (n < 0 || n > m_bits)
            return false;
        m_bits -= n;
        *value = m_bits >= 64 ? 0 : m_accum >> m_bits;
        // Clears the bits just taken. Bits at and above m_bits must stay zero, or the next Pull
        // would return them as part of its value.
        m_accum &= m_bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << m_bits) - 1;
        return true;
    }

private:
    const uint8_t* m_start = nullptr;
    // Start of the bytes already loaded; it moves down towards m_start and never passes it.
    const uint8_t* m_at = nullptr;
    uint64_t m_accum = 0;
    int m_bits = 0;
    int m_padding = 0; // bytes read as zeros before the start
};

// A decoding table of nStates entries from the symbols' frequencies: each
// symbol owns frequency-many states; a state names its symbol, the bits to
// read for the next state and the base they are added to.
struct StateEntry {
    uint8_t bits = 0;
    uint8_t symbol = 0;
    int32_t delta = 0;
};

// Lays out the states symbol by symbol in order. An all-zero table is accepted and left empty,
// since a block without literals or matches needs none; a later lookup in it fails on the state
// check.
bool BuildTable(const uint16_t* freq, int symbols, uint32_t nStates, std::vector<StateEntry>* table)
{
    table->clear();
    table->reserve(nStates);
    const int stateZeros = LeadingZeros32(nStates);
    uint32_t sum = 0;
    for (int s = 0; s < symbols; ++s) {
        const uint32_t f = freq[s];
        if (f == 0)
            continue;
        sum += f;
        // Tested before the widths are computed: f is then at most nStates, so k cannot be
        // negative.
        if (sum > nStates)
            return false;
        // A symbol's f states together must lead to every next state exactly once; the first j0
        // read k bits, the others k - 1. For f = 3 of 64: k = 30 - 25 = 5 and j0 = 4 - 3 = 1.
        // State 0 reads 5 bits from base 32 (32 to 63); states 1 and 2 read 4 bits from bases 0
        // and 16.
        const int k = LeadingZeros32(f) - stateZeros;
        const int32_t j0 = int32_t((2 * nStates) >> k) - int32_t(f);
        for (uint32_t j = 0; j < f; ++j) {
            StateEntry e;
            e.symbol = uint8_t(s);
            if (int32_t(j) < j0) {
                e.bits = uint8_t(k);
                e.delta = int32_t(((f + j) << k) - nStates);
            } else {
                e.bits = uint8_t(k - 1);
                e.delta = int32_t((j - uint32_t(j0)) << (k - 1));
            }
            table->push_back(e);
        }
    }
    // Every state the stream may name must exist.
    return table->size() == nStates || sum == 0;
}

// The current state alone decides the symbol; the bits pulled only choose the next state.
bool NextSymbol(const std::vector<StateEntry>& table, uint32_t* state, BackwardBits& in, uint8_t* symbol)
{
    if (*state >= table.size())
        return false;
    const StateEntry& e = table[*state];
    uint64_t v = 0;
    if (!in.Pull(e.bits, &v))
        return false;
    *symbol = e.symbol;
    *state = uint32_t(int64_t(e.delta) + int64_t(v));
    return true;
}

// A literal count, match length or distance: its symbol, then the symbol's
// extra bits.
bool NextValue(const std::vector<StateEntry>& table, const uint8_t* extraBits, const int32_t* base, uint32_t* state,
               BackwardBits& in, int32_t* value)
{
    if (*state >= table.size())
        return false;
    const StateEntry& e = table[*state];
    const int vb = extraBits[e.symbol];
    uint64_t v = 0;
    // One pull covers both parts: the state's bits are the upper ones, the extra bits the lower.
    // For match symbol 16 (3 extra bits, base 16), v = 22 gives 22 >> 3 = 2 for the state and 16 +
    // (22 & 7) = 22 as the length.
    if (!in.Pull(e.bits + vb, &v))
        return false;
    *state = uint32_t(int64_t(e.delta) + int64_t(v >> vb));
    *value = base[e.symbol] + int32_t(v & ((uint64_t(1) << vb) - 1));
    return true;
}

} // namespace

// *used stays 0 unless the result is Ok. If the triples fail partway, *out keeps what was already
// appended, so the caller must not take its size as proof of success.
LzfseBlockResult DecodeLzfseEntropyBlock(const uint8_t* in, size_t inLen, size_t maxOut, QByteArray* out, size_t* used)
{
    static const DistanceTables kD;
    *used = 0;
    if (inLen < 4)
        return LzfseBlockResult::Truncated;
    BlockHeader h;
    const uint32_t magic = platform::LoadLE32(in);
    if (magic == kMagicV1) {
        if (!ParseV1(in, inLen, &h))
            return LzfseBlockResult::Truncated;
    } else if (magic == kMagicV2) {
        // Tested here so that a short input counts as Truncated; failures inside ParseV2 count as
        // BadHeader.
        if (inLen < kHeaderV2Fixed)
            return LzfseBlockResult::Truncated;
        if (!ParseV2(in, inLen, &h))
            return LzfseBlockResult::BadHeader;
    } else {
        return LzfseBlockResult::BadHeader;
    }
    if (h.literals > kMaxLiterals || h.matches > kMaxMatches || h.literalBits < -7 || h.literalBits > 0
        || h.lmdBits < -7 || h.lmdBits > 0 || h.lState >= kLStates || h.mState >= kMStates || h.dState >= kDStates)
        return LzfseBlockResult::BadHeader;
    for (uint16_t s : h.literalState)
        if (s >= kLiteralStates)
            return LzfseBlockResult::BadHeader;
    // Summed in 64 bits because version 1 payload sizes are full 32-bit values whose sum could
    // wrap.
    const uint64_t blockBytes = uint64_t(h.headerBytes) + h.literalPayload + h.lmdPayload;
    if (blockBytes > inLen)
        return LzfseBlockResult::Truncated;
    // The first test keeps maxOut - rawBytes from wrapping in the second. The limit covers the
    // earlier blocks' bytes in *out as well.
    if (h.rawBytes > maxOut || size_t(out->size()) > maxOut - h.rawBytes)
        return LzfseBlockResult::TooLong;
    std::vector<StateEntry> lT, mT, dT, litT;
    if (!BuildTable(h.lFreq, kLSymbols, kLStates, &lT) || !BuildTable(h.mFreq, kMSymbols, kMStates, &mT)
        || !BuildTable(h.dFreq, kDSymbols, kDStates, &dT)
        || !BuildTable(h.literalFreq, kLiteralSymbols, kLiteralStates, &litT))
        return LzfseBlockResult::BadHeader;

    // The literals, four at a time from four states.
    const uint8_t* const payload = in + h.headerBytes;
    // Literals are decoded in whole groups of four, so a count of 5 writes 8 entries; the 4 spare
    // ones hold the overshoot.
    std::vector<uint8_t> literals(size_t(h.literals) + 4, 0);
    if (h.literals) {
        BackwardBits bits;
        if (!bits.Init(payload, payload + h.literalPayload, h.literalBits))
            return LzfseBlockResult::BadPayload;
        uint32_t states[4] = {h.literalState[0], h.literalState[1], h.literalState[2], h.literalState[3]};
        for (uint32_t i = 0; i < h.literals; i += 4) {
            // One refill is enough for a group: a literal state reads at most 10 bits, so four
            // need 40 of the 56 available.
            if (!bits.Refill())
                return LzfseBlockResult::BadPayload;
            for (int k = 0; k < 4; ++k)
                if (!NextSymbol(litT, &states[k], bits, &literals[i + uint32_t(k)]))
                    return LzfseBlockResult::BadPayload;
        }
    }

    // The (literal count, match length, distance) triples; a distance of 0
    // repeats the last one.
    const size_t blockStart = size_t(out->size());
    out->reserve(int(blockStart + h.rawBytes));
    BackwardBits bits;
    const uint8_t* const lmd = payload + h.literalPayload;
    if (h.matches && !bits.Init(lmd, lmd + h.lmdPayload, h.lmdBits))
        return LzfseBlockResult::BadPayload;
    uint32_t lState = h.lState, mState = h.mState, dState = h.dState;
    // Starts at 0, so a first match that asks to repeat the last distance is rejected as BadMatch.
    int32_t distance = 0;
    size_t literalAt = 0;
    for (uint32_t m = 0; m < h.matches; ++m) {
        int32_t l = 0, len = 0, d = 0;
        // The order L, M, D is that of the bits in the stream. The widest triple takes 14 + 17 +
        // 23 = 54 bits, within one refill.
        if (!bits.Refill() || !NextValue(lT, kLBits.data(), kLBase.data(), &lState, bits, &l)
            || !NextValue(mT, kMBits.data(), kMBase.data(), &mState, bits, &len)
            || !NextValue(dT, kD.bits.data(), kD.base.data(), &dState, bits, &d))
            return LzfseBlockResult::BadPayload;
        if (d)
            distance = d;
        const size_t produced = size_t(out->size()) - blockStart;
        // Both subtractions stay non-negative because this test, passed on every earlier round,
        // keeps literalAt and produced within their totals.
        if (size_t(l) > h.literals - literalAt || size_t(l) + size_t(len) > h.rawBytes - produced)
            return LzfseBlockResult::BadPayload;
        out->append(reinterpret_cast<const char*>(literals.data() + literalAt), l);
        literalAt += size_t(l);
        // A triple may carry literals only. Its distance is not checked, but a non-zero one is
        // still remembered for later triples.
        if (len == 0)
            continue;
        if (distance <= 0 || size_t(distance) > size_t(out->size()))
            return LzfseBlockResult::BadMatch;
        // Byte by byte: a match may overlap what it writes.
        size_t from = size_t(out->size()) - size_t(distance);
        // With "ab" at the end, distance 2 and length 5 append "ababa", the later bytes coming
        // from those just written.
        for (int32_t i = 0; i < len; ++i)
            out->append(out->at(int(from++)));
    }
    // The loop only prevents excess, so a block that yields too few bytes is caught here.
    if (size_t(out->size()) - blockStart != h.rawBytes)
        return LzfseBlockResult::BadPayload;
    *used = size_t(blockBytes);
    return LzfseBlockResult::Ok;
}

} // namespace apfs
