#pragma once
// Test-side writers of RAID member images: the data of a known source laid
// out row by row as the md driver lays it (parity rotations written out
// here on their own, GF(2^8) by shift and XOR), and md superblocks of
// versions 0.90, 1.0, 1.1 and 1.2 around it.
#include "platform/Endian.h"

#include <QByteArray>
#include <QMetaType>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace raidtest {

using Bytes = std::vector<uint8_t>;

inline uint8_t GfMulSlow(uint8_t a, uint8_t b)
{
    uint8_t p = 0;
    while (b) {
        if (b & 1) p ^= a;
        const bool hi = a & 0x80;
        a = uint8_t(a << 1);
        if (hi) a ^= 0x1D;
        b >>= 1;
    }
    return p;
}

inline uint8_t Pow2Slow(int e)
{
    uint8_t v = 1;
    for (int i = 0; i < e; ++i) v = GfMulSlow(v, 2);
    return v;
}

inline Bytes Pattern(size_t size, uint32_t seed)
{
    Bytes b(size);
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b[i] = uint8_t(x >> 7);
    }
    return b;
}

// md levels: -1 linear, 0, 1, 5, 6, 10; layouts 0 left-asymmetric, 1
// right-asymmetric, 2 left-symmetric, 3 right-symmetric, 4 parity first,
// 5 parity last; for RAID 10 the md layout word (0x102 near=2, 0x201
// far=2, 0x10201 offset=2; near and far copies are not mixed here).
struct Shape {
    int level = 5;
    int layout = 2;
    int members = 4;
    size_t chunk = 4096;
    size_t rows = 6;
};

} // namespace raidtest
Q_DECLARE_METATYPE(raidtest::Shape)
namespace raidtest {

inline int DataPerRow(const Shape& s)
{
    return s.level == 0 ? s.members : s.level == 5 ? s.members - 1 : s.level == 6 ? s.members - 2 : 1;
}

inline int NearCopies(const Shape& s) { return s.layout & 0xFF; }
inline int FarCopies(const Shape& s) { return (s.layout >> 8) & 0xFF; }
inline bool OffsetCopies(const Shape& s) { return (s.layout >> 16) & 1; }

// RAID 10 as md lays it out, for shapes whose rows divide evenly: near
// copies take consecutive places of the stream of chunk places (member
// after member, row after row); far copies repeat the whole striped array
// in the lower parts of the members (one part per copy), each copy moved
// on by one member; offset copies repeat each row of chunks in the
// following rows, moved on by one member per copy.
inline size_t Raid10Chunks(const Shape& s)
{
    return s.rows / size_t(FarCopies(s)) * size_t(s.members) / size_t(NearCopies(s));
}

inline std::vector<std::pair<int, size_t>> Raid10Places(const Shape& s, size_t k)
{
    std::vector<std::pair<int, size_t>> out;
    const size_t n = size_t(s.members), nc = size_t(NearCopies(s)), fc = size_t(FarCopies(s));
    if (fc == 1) {
        for (size_t j = 0; j < nc; ++j) out.push_back({int((k * nc + j) % n), (k * nc + j) / n});
    } else if (OffsetCopies(s)) {
        for (size_t f = 0; f < fc; ++f) out.push_back({int((k % n + f) % n), (k / n) * fc + f});
    } else {
        const size_t part = s.rows / fc;
        for (size_t f = 0; f < fc; ++f) out.push_back({int((k % n + f) % n), f * part + k / n});
    }
    return out;
}

inline size_t SourceBytes(const Shape& s)
{
    if (s.level == 10) return s.chunk * Raid10Chunks(s);
    if (s.level == 1) return s.chunk * s.rows;
    if (s.level == -1) return s.chunk * s.rows * size_t(s.members);
    return s.chunk * s.rows * size_t(DataPerRow(s));
}

// The data areas of the members (rows x chunk bytes each) for a source of
// SourceBytes(s) bytes.
inline std::vector<Bytes> Stripe(const Bytes& src, const Shape& s)
{
    const int n = s.members;
    std::vector<Bytes> out(size_t(n), Bytes(s.chunk * s.rows, 0));
    if (s.level == 10) {
        for (size_t k = 0; k < Raid10Chunks(s); ++k)
            for (const auto& [m, row] : Raid10Places(s, k))
                std::memcpy(out[size_t(m)].data() + row * s.chunk, src.data() + k * s.chunk, s.chunk);
        return out;
    }
    if (s.level == 1) {
        for (auto& m : out) std::memcpy(m.data(), src.data(), m.size());
        return out;
    }
    if (s.level == -1) {
        for (int m = 0; m < n; ++m) std::memcpy(out[size_t(m)].data(), src.data() + size_t(m) * out[0].size(), out[0].size());
        return out;
    }
    const int d = DataPerRow(s);
    for (size_t r = 0; r < s.rows; ++r) {
        const int rot = int(r % size_t(n));
        int p = -1, q = -1;
        if (s.level == 5 || s.level == 6) {
            switch (s.layout) {
            case 0: case 2: p = n - 1 - rot; break;
            case 1: case 3: p = rot; break;
            case 4: p = 0; break;
            case 5: p = s.level == 5 ? n - 1 : n - 2; break;
            }
            if (s.level == 6) q = (p + 1) % n;
        }
        // The members that take the row's data, in data order.
        std::vector<int> dataMembers;
        if (s.level == 0) {
            for (int m = 0; m < n; ++m) dataMembers.push_back(m);
        } else if (s.layout == 2 || s.layout == 3) {
            const int from = (s.level == 6 ? q : p) + 1;
            for (int k = 0; k < d; ++k) dataMembers.push_back((from + k) % n);
        } else {
            for (int m = 0; m < n; ++m)
                if (m != p && m != q) dataMembers.push_back(m);
        }
        const size_t at = r * s.chunk;
        for (int k = 0; k < d; ++k)
            std::memcpy(out[size_t(dataMembers[size_t(k)])].data() + at, src.data() + (r * size_t(d) + size_t(k)) * s.chunk, s.chunk);
        if (p >= 0) {
            uint8_t* pp = out[size_t(p)].data() + at;
            for (int m : dataMembers) {
                const uint8_t* dm = out[size_t(m)].data() + at;
                for (size_t i = 0; i < s.chunk; ++i) pp[i] ^= dm[i];
            }
        }
        if (q >= 0) {
            // Q counts the data members from the one after Q.
            uint8_t* qq = out[size_t(q)].data() + at;
            int index = 0;
            for (int k = 0, m = (q + 1) % n; k < n; ++k, m = (m + 1) % n) {
                if (m == p || m == q) continue;
                const uint8_t c = Pow2Slow(index++);
                uint8_t times[256];
                for (int v = 0; v < 256; ++v) times[v] = GfMulSlow(c, uint8_t(v));
                const uint8_t* dm = out[size_t(m)].data() + at;
                for (size_t i = 0; i < s.chunk; ++i) qq[i] ^= times[dm[i]];
            }
        }
    }
    return out;
}

struct SuperblockInfo {
    int version = 12; // 90, 10, 11, 12
    QByteArray uuid = QByteArray("0123456789abcdef");
    int level = 5;
    int layout = 2;
    uint32_t chunkBytes = 4096;
    int raidDisks = 4;
    int role = 0;
    uint64_t events = 10;
};

inline void Checksum1(uint8_t* sb)
{
    const uint32_t maxDev = platform::LoadLE32(sb + 220);
    const size_t bytes = 256 + size_t(maxDev) * 2;
    platform::StoreLE32(sb + 216, 0);
    uint64_t sum = 0;
    size_t i = 0;
    for (; i + 4 <= bytes; i += 4) sum += platform::LoadLE32(sb + i);
    if (i < bytes) sum += platform::LoadLE16(sb + i);
    platform::StoreLE32(sb + 216, uint32_t((sum & 0xffffffffu) + (sum >> 32)));
}

// A member image: the data area with its superblock where the version keeps
// it. Version 1.x data starts 1 MiB in (1.1, 1.2) or at 0 (1.0).
inline Bytes MemberImage(const Bytes& data, const SuperblockInfo& info)
{
    using platform::StoreLE32;
    using platform::StoreLE64;
    Bytes sb(4096, 0);
    Bytes img;
    uint64_t sbAt = 0, dataAt = 0;
    if (info.version == 90) {
        dataAt = 0;
        const uint64_t size = (data.size() + 65535) / 65536 * 65536 + 65536;
        img.assign(size, 0);
        sbAt = size - 65536;
        auto w = [&](int i, uint32_t v) { StoreLE32(sb.data() + 4 * i, v); };
        w(0, 0xa92b4efc);
        w(1, 0);
        w(2, 90);
        w(5, platform::LoadLE32(info.uuid.constData()));
        w(13, platform::LoadLE32(info.uuid.constData() + 4));
        w(14, platform::LoadLE32(info.uuid.constData() + 8));
        w(15, platform::LoadLE32(info.uuid.constData() + 12));
        w(7, uint32_t(info.level));
        w(8, uint32_t(data.size() / 1024));
        w(9, uint32_t(info.raidDisks));
        w(10, uint32_t(info.raidDisks));
        w(39, uint32_t(info.events));
        w(64, uint32_t(info.layout));
        w(65, info.chunkBytes);
        w(992, uint32_t(info.role));
        w(995, uint32_t(info.role));
        w(996, 6); // active, in sync
        uint64_t sum = 0;
        for (int i = 0; i < 1024; ++i) sum += platform::LoadLE32(sb.data() + 4 * i);
        w(38, uint32_t((sum & 0xffffffffu) + (sum >> 32)));
    } else {
        const uint64_t dataSectors = data.size() / 512;
        if (info.version == 10) {
            dataAt = 0;
            img.assign(data.size() + 16384, 0);
            sbAt = ((img.size() / 512 - 16) & ~uint64_t(7)) * 512;
        } else {
            dataAt = 1 << 20;
            img.assign(dataAt + data.size(), 0);
            sbAt = info.version == 11 ? 0 : 4096;
        }
        StoreLE32(sb.data(), 0xa92b4efc);
        StoreLE32(sb.data() + 4, 1);
        std::memcpy(sb.data() + 16, info.uuid.constData(), 16);
        std::memcpy(sb.data() + 32, "testbox:0", 9);
        StoreLE32(sb.data() + 72, uint32_t(info.level));
        StoreLE32(sb.data() + 76, uint32_t(info.layout));
        StoreLE64(sb.data() + 80, info.level >= 1 ? dataSectors : 0);
        StoreLE32(sb.data() + 88, info.chunkBytes / 512);
        StoreLE32(sb.data() + 92, uint32_t(info.raidDisks));
        StoreLE64(sb.data() + 128, dataAt / 512);
        StoreLE64(sb.data() + 136, dataSectors);
        StoreLE64(sb.data() + 144, sbAt / 512);
        // Device numbers differ from roles, as after a disk was replaced:
        // device k sits in slot (raidDisks - 1 - k) of the role table.
        const uint32_t dev = uint32_t(info.raidDisks - 1 - info.role);
        StoreLE32(sb.data() + 160, dev);
        std::memcpy(sb.data() + 168, "device-uuid-0000", 16);
        sb[168 + 15] = uint8_t(info.role);
        StoreLE64(sb.data() + 200, info.events);
        StoreLE32(sb.data() + 220, uint32_t(info.raidDisks));
        for (int k = 0; k < info.raidDisks; ++k)
            platform::StoreLE16(sb.data() + 256 + 2 * k, uint16_t(info.raidDisks - 1 - k));
        Checksum1(sb.data());
    }
    std::memcpy(img.data() + dataAt, data.data(), data.size());
    std::memcpy(img.data() + sbAt, sb.data(), sb.size());
    return img;
}

} // namespace raidtest
