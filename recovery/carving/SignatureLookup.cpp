#include "recovery/carving/SignatureLookup.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool SignatureAt(const FileTypeRecord& rec, const uint8_t* buf, size_t len, uint64_t pos)
{
    const uint64_t n = rec.bSignatureLength;
    if (n > kMaxSignatureLength) return false;
    if (pos > len || n > len - pos) return false;
    // Most sectors share no byte with a signature: the first byte decides
    // without a call.
    if (n == 0)
        return true;
    return buf[pos] == rec.bySignature[0] && memcmp(buf + pos + 1, rec.bySignature + 1, size_t(n - 1)) == 0;
}

void Probe(const GlobalApp& app, int table, uint32_t key, const uint8_t* buf, size_t len, uint64_t pos,
           QMultiMap<uint16_t, uint16_t>& out)
{
    if (key == 0) return;
    const auto& hash = app.hashSignatureByHeader[size_t(table)];
    for (auto it = hash.constFind(key); it != hash.constEnd() && it.key() == key; ++it) {
        const FileTypeRecord* rec = it.value();
        if (!SignatureAt(*rec, buf, len, pos))
            continue;
        const uint16_t id = rec->wTypeId; // a packed field: no reference binds to it
        out.insert(id, id);
    }
}

bool OtherOffset(const FileTypeRecord& rec)
{
    const uint32_t offset = rec.dwSignatureOffset;
    return offset != 0 && offset != 4 && offset != 8;
}

// A quick refusal of the units in which no signature can stand (nearly every
// unit of a disk), made from the tables when they are built: the low 16 bits
// of every key looked up at bytes 0, 4 and 8, and the first signature bytes
// (up to 4) of every other-offset record at its offset. A unit it does not refuse goes
// through the tables as before, so the candidates are the same either way.
// It belongs to the one GlobalApp whose tables were built last (the
// program's); the tables of any other are matched without it.
struct QuickRefusal {
    const GlobalApp* app = nullptr;
    std::vector<uint64_t> at0, at4, at8; // 65,536 bits each
    // The first bytes (up to 4) of the signatures at one other offset:
    // nearly every unit differs from all of them, where a test of the first
    // byte alone lets one unit in a few dozen through to the tables.
    struct Prefix {
        uint32_t value = 0; // little-endian, unused bytes zero
        uint32_t mask = 0;
        uint32_t bytes = 0;
    };
    static constexpr size_t kMostPrefixes = 8;
    struct Offset {
        uint32_t offset = 0;
        bool empty = false;         // a record without signature bytes: matches wherever it fits
        uint32_t prefixCount = 0;   // above kMostPrefixes: only firstByte decides
        Prefix prefixes[kMostPrefixes];
        uint64_t firstByte[4] = {}; // 256 bits
    };
    std::vector<Offset> others;
    // What every unit is tested with, apart: the other offsets in ascending
    // order with their first-byte bits (others in the same order), and the
    // least offset of a record without signature bytes.
    std::vector<uint32_t> otherOffsets;
    std::vector<std::array<uint64_t, 4>> otherFirstBytes;
    uint64_t emptyFrom = UINT64_MAX;
    // The same first-byte test, sixteen bytes of the unit at a time: for
    // each run of sixteen bytes that holds other offsets, the bytes that may
    // begin a signature at each place (up to kMostWays of them). A unit that
    // shows none of them anywhere is refused without the test of each
    // offset. Left empty when some offset has more first bytes than that.
    static constexpr uint32_t kMostWays = 4;
    struct Lane {
        uint32_t start = 0; // multiple of 16
        uint32_t ways = 0;
        uint8_t want[kMostWays][16] = {};
        uint8_t care[kMostWays][16] = {};
    };
    std::vector<Lane> lanes;

    static void Mark(std::vector<uint64_t>& bits, uint32_t key) { bits[(key & 0xFFFF) >> 6] |= 1ull << (key & 63); }
    static bool Has(const std::vector<uint64_t>& bits, const uint8_t* at)
    {
        const uint32_t key = platform::LoadLE16(at);
        return (bits[key >> 6] >> (key & 63)) & 1;
    }

    void Build(const GlobalApp& source)
    {
        Clear();
        app = &source;
        at0.assign(1024, 0);
        at4.assign(1024, 0);
        at8.assign(1024, 0);
        for (auto it = source.hashSignatureByHeader[kStartTable].constBegin();
             it != source.hashSignatureByHeader[kStartTable].constEnd(); ++it)
            Mark(at0, it.key());
        for (auto it = source.hashSignatureByHeader[kTwoByteTable].constBegin();
             it != source.hashSignatureByHeader[kTwoByteTable].constEnd(); ++it) {
            Mark(at0, it.key());
            Mark(at4, it.key());
        }
        for (auto it = source.hashSignatureByHeader[kOffset4Table].constBegin();
             it != source.hashSignatureByHeader[kOffset4Table].constEnd(); ++it)
            Mark(at4, it.key());
        for (auto it = source.hashSignatureByHeader[kOffset8Table].constBegin();
             it != source.hashSignatureByHeader[kOffset8Table].constEnd(); ++it)
            Mark(at8, it.key());
        const FileTypeRecord* last = source.pOtherOffsetFileTypesLast;
        for (const FileTypeRecord* rec = source.pOtherOffsetFileTypes; rec && rec <= last; ++rec) {
            if (rec->bSignatureLength > kMaxSignatureLength)
                continue; // never compared
            auto slot = std::find_if(others.begin(), others.end(),
                                     [&](const Offset& o) { return o.offset == rec->dwSignatureOffset; });
            if (slot == others.end()) {
                others.emplace_back();
                slot = others.end() - 1;
                slot->offset = rec->dwSignatureOffset;
            }
            if (rec->bSignatureLength == 0) {
                slot->empty = true;
                continue;
            }
            slot->firstByte[rec->bySignature[0] >> 6] |= 1ull << (rec->bySignature[0] & 63);
            Prefix p;
            p.bytes = std::min<uint32_t>(4, rec->bSignatureLength);
            for (uint32_t k = 0; k < p.bytes; ++k) {
                p.value |= uint32_t(rec->bySignature[k]) << (8 * k);
                p.mask |= 0xFFu << (8 * k);
            }
            if (slot->prefixCount < kMostPrefixes)
                slot->prefixes[slot->prefixCount] = p;
            ++slot->prefixCount;
        }
        std::sort(others.begin(), others.end(), [](const Offset& a, const Offset& b) { return a.offset < b.offset; });
        bool laned = true;
        for (const Offset& o : others) {
            if (o.empty)
                emptyFrom = std::min<uint64_t>(emptyFrom, o.offset);
            otherOffsets.push_back(o.offset);
            otherFirstBytes.push_back({o.firstByte[0], o.firstByte[1], o.firstByte[2], o.firstByte[3]});
            const uint32_t start = o.offset / 16 * 16;
            if (lanes.empty() || lanes.back().start != start) {
                lanes.emplace_back();
                lanes.back().start = start;
            }
            Lane& lane = lanes.back();
            uint32_t way = 0;
            for (uint32_t b = 0; b < 256; ++b) {
                if (!((o.firstByte[b >> 6] >> (b & 63)) & 1))
                    continue;
                if (way == kMostWays) {
                    laned = false;
                    break;
                }
                lane.want[way][o.offset % 16] = uint8_t(b);
                lane.care[way][o.offset % 16] = 0xFF;
                ++way;
            }
            lane.ways = std::max(lane.ways, way);
        }
        if (!laned)
            lanes.clear();
    }

    void Clear()
    {
        app = nullptr;
        at0.clear();
        at4.clear();
        at8.clear();
        others.clear();
        otherOffsets.clear();
        otherFirstBytes.clear();
        emptyFrom = UINT64_MAX;
        lanes.clear();
    }

    // True when a first byte of the lanes stands at its place in buf, or a
    // lane reaches past len (the test of each offset decides then).
    bool AnyFirstByte(const uint8_t* buf, size_t len) const
    {
        for (const Lane& lane : lanes) {
            if (uint64_t(lane.start) + 16 > len)
                return true; // the lanes ascend: the offsets from here are tested one by one
#if defined(__SSE2__)
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + lane.start));
            __m128i hit = _mm_setzero_si128();
            for (uint32_t w = 0; w < lane.ways; ++w) {
                const __m128i want = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lane.want[w]));
                const __m128i care = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lane.care[w]));
                hit = _mm_or_si128(hit, _mm_and_si128(_mm_cmpeq_epi8(v, want), care));
            }
            if (_mm_movemask_epi8(hit) != 0)
                return true;
#else
            for (uint32_t w = 0; w < lane.ways; ++w)
                for (uint32_t k = 0; k < 16; ++k)
                    if (lane.care[w][k] && buf[lane.start + k] == lane.want[w][k])
                        return true;
#endif
        }
        return false;
    }

    // False when no key and no signature can match in buf (len of at least
    // 12 bytes, the reach of the keys).
    bool MayMatch(const uint8_t* buf, size_t len) const
    {
        if (Has(at0, buf) || Has(at4, buf + 4) || Has(at8, buf + 8) || len >= emptyFrom)
            return true;
        if (!lanes.empty() && !AnyFirstByte(buf, len))
            return false;
        const size_t n = otherOffsets.size();
        for (size_t i = 0; i < n; ++i) {
            const uint32_t at = otherOffsets[i];
            if (at >= len)
                break; // the offsets ascend
            const uint8_t b = buf[at];
            if (!((otherFirstBytes[i][b >> 6] >> (b & 63)) & 1))
                continue;
            const Offset& o = others[i];
            if (o.prefixCount > kMostPrefixes)
                return true;
            // A signature that does not fit in the unit never matches.
            const size_t room = len - o.offset;
            uint32_t v = 0;
            if (room >= 4)
                v = platform::LoadLE32(buf + o.offset);
            else
                for (size_t k = 0; k < room; ++k)
                    v |= uint32_t(buf[o.offset + k]) << (8 * k);
            for (uint32_t i = 0; i < o.prefixCount; ++i) {
                const Prefix& p = o.prefixes[i];
                if (p.bytes <= room && (v & p.mask) == p.value)
                    return true;
            }
        }
        return false;
    }
};

QuickRefusal& Refusal()
{
    static QuickRefusal refusal;
    return refusal;
}

} // namespace

void FreeSignatureLookup(GlobalApp& app)
{
    free(app.pOtherOffsetFileTypes); // one block: see BuildSignatureLookup
    app.pOtherOffsetFileTypes = nullptr;
    app.pOtherOffsetFileTypesLast = nullptr;
    if (Refusal().app == &app)
        Refusal().Clear();
    for (auto& table : app.hashSignatureByHeader) table.clear();
    app.hashFileTypeById.clear();
}

void BuildSignatureLookup(GlobalApp& app)
{
    FreeSignatureLookup(app);
    // The other-offset records are copied into one block, in list order and
    // linked as a list: the matcher walks them as an array for every sector.
    size_t others = 0;
    for (const FileTypeRecord* rec = app.pProductFileTypes; rec; rec = rec->pNext)
        others += OtherOffset(*rec) ? 1 : 0;
    FileTypeRecord* block = others ? static_cast<FileTypeRecord*>(calloc(others, sizeof(FileTypeRecord))) : nullptr;
    size_t copied = 0;
    for (FileTypeRecord* rec = app.pProductFileTypes; rec; rec = rec->pNext) {
        const uint32_t offset = rec->dwSignatureOffset;
        const uint8_t length = rec->bSignatureLength;
        const uint8_t* sig = rec->bySignature;
        if (offset == 0 && length >= 3) {
            app.hashSignatureByHeader[kStartTable].insert(uint32_t(sig[0]) | (uint32_t(sig[1]) << 8) | (uint32_t(sig[2]) << 16), rec);
        } else if ((offset == 0 || offset == 4) && length == 2) {
            app.hashSignatureByHeader[kTwoByteTable].insert(platform::LoadLE16(sig), rec);
        } else if (offset == 4) {
            app.hashSignatureByHeader[kOffset4Table].insert(platform::LoadLE32(sig), rec);
        } else if (offset == 8) {
            app.hashSignatureByHeader[kOffset8Table].insert(platform::LoadLE32(sig), rec);
        } else if (offset != 0) {
            if (block) {
                FileTypeRecord* copy = block + copied++;
                memcpy(copy, rec, sizeof(FileTypeRecord));
                memset(copy->abReserved, 0, sizeof copy->abReserved);
                copy->pNext = nullptr;
                copy->pPrev = app.pOtherOffsetFileTypesLast;
                if (app.pOtherOffsetFileTypesLast) app.pOtherOffsetFileTypesLast->pNext = copy;
                else app.pOtherOffsetFileTypes = copy;
                app.pOtherOffsetFileTypesLast = copy;
            }
        }
        app.hashFileTypeById.insert(rec->wTypeId, rec);
    }
    Refusal().Build(app);
}

bool MatchSignatureCandidates(const GlobalApp& app, const uint8_t* buf, size_t len,
                              QMultiMap<uint16_t, uint16_t>& candidates)
{
    candidates.clear();
    if (!buf) return false;
    if (!SignatureMayStand(app, buf, len))
        return false;
    auto key3 = [&](size_t at) -> uint32_t {
        return at + 3 <= len ? uint32_t(buf[at]) | (uint32_t(buf[at + 1]) << 8) | (uint32_t(buf[at + 2]) << 16) : 0;
    };
    auto key2 = [&](size_t at) -> uint32_t { return at + 2 <= len ? platform::LoadLE16(buf + at) : 0; };
    auto key4 = [&](size_t at) -> uint32_t { return at + 4 <= len ? platform::LoadLE32(buf + at) : 0; };

    Probe(app, kStartTable, key3(0), buf, len, 0, candidates);
    if (candidates.isEmpty()) Probe(app, kTwoByteTable, key2(0), buf, len, 0, candidates);
    if (candidates.isEmpty()) Probe(app, kTwoByteTable, key2(4), buf, len, 4, candidates);
    Probe(app, kOffset4Table, key4(4), buf, len, 4, candidates);
    Probe(app, kOffset8Table, key4(8), buf, len, 8, candidates);
    if (candidates.isEmpty()) {
        const FileTypeRecord* last = app.pOtherOffsetFileTypesLast;
        for (const FileTypeRecord* rec = app.pOtherOffsetFileTypes; rec && rec <= last; ++rec) {
            if (!SignatureAt(*rec, buf, len, rec->dwSignatureOffset))
                continue;
            const uint16_t id = rec->wTypeId; // a packed field: no reference binds to it
            candidates.insert(id, id);
        }
    }
    return !candidates.isEmpty();
}

bool SignatureMayStand(const GlobalApp& app, const uint8_t* buf, size_t len)
{
    const QuickRefusal& refusal = Refusal();
    return !buf || refusal.app != &app || len < 12 || refusal.MayMatch(buf, len);
}

const FileTypeRecord* FileTypeById(const GlobalApp& app, uint16_t typeId)
{
    auto it = app.hashFileTypeById.constFind(typeId);
    return it == app.hashFileTypeById.constEnd() ? nullptr : it.value();
}
