#pragma once
// The test-side striper of the RAID tests: its own reading of the layout
// rules of the RAID pages (for stripe row R of a member, which member holds
// P, which Q, and which members hold the row's data blocks in block order),
// and member images written from a source disk by them.
#include <QByteArray>
#include <QMetaType>
#include <cstdint>
#include <cstring>
#include <vector>

namespace raidtest {

struct RowPlan {
    int p = -1, q = -1;
    std::vector<int> data;
};

inline RowPlan PlanRow(int level, int n, int order, int delay, uint64_t row)
{
    RowPlan plan;
    if (level == 0) {
        for (int m = 0; m < n; ++m)
            plan.data.push_back(m);
        return plan;
    }
    const int k = int((row / uint64_t(delay)) % uint64_t(n));
    const bool left = order == 1 || order == 2;
    const bool sync = order == 1 || order == 3;
    if (level == 5) {
        plan.p = left ? n - 1 - k : k;
    } else {
        plan.q = left ? n - 1 - k : k;
        plan.p = (plan.q + n - 1) % n; // P stands just before Q
    }
    if (sync) {
        const int from = (level == 5 ? plan.p : plan.q) + 1;
        for (int j = 0; j < n; ++j) {
            const int m = (from + j) % n;
            if (m != plan.p && m != plan.q)
                plan.data.push_back(m);
        }
    } else {
        for (int m = 0; m < n; ++m)
            if (m != plan.p && m != plan.q)
                plan.data.push_back(m);
    }
    return plan;
}

inline uint8_t Gf2(uint8_t a)
{
    return uint8_t((a << 1) ^ ((a & 0x80) ? 0x1D : 0));
}
inline uint8_t GfPow2(int e)
{
    uint8_t v = 1;
    for (int i = 0; i < e; ++i)
        v = Gf2(v);
    return v;
}
inline uint8_t GfMul(uint8_t a, uint8_t b)
{
    uint8_t r = 0;
    for (; b; b >>= 1, a = Gf2(a))
        if (b & 1)
            r ^= a;
    return r;
}

struct StripeShape {
    int level = 5;
    int n = 3;
    int order = 1;
    int delay = 1;
    uint32_t blockKb = 64;
    uint64_t start = 0;
};

} // namespace raidtest
Q_DECLARE_METATYPE(raidtest::StripeShape)
namespace raidtest {

// Member images of the source: `start` sectors of filler, then the rows.
inline std::vector<QByteArray> Stripe(const QByteArray& src, const StripeShape& s)
{
    const size_t block = size_t(s.blockKb) * 1024;
    const int d = s.level == 0 ? s.n : s.level == 5 ? s.n - 1 : s.n - 2;
    const uint64_t rows = uint64_t(src.size()) / (block * size_t(d));
    std::vector<QByteArray> out(size_t(s.n), QByteArray(int(s.start * 512 + rows * block), char(0xEE)));
    for (uint64_t r = 0; r < rows; ++r) {
        const RowPlan plan = PlanRow(s.level, s.n, s.order, s.delay, r);
        const size_t at = size_t(s.start * 512 + r * block);
        for (int j = 0; j < d; ++j)
            std::memcpy(out[size_t(plan.data[size_t(j)])].data() + at,
                        src.constData() + (r * size_t(d) + size_t(j)) * block, block);
        if (plan.p < 0)
            continue;
        uint8_t* p = reinterpret_cast<uint8_t*>(out[size_t(plan.p)].data()) + at;
        std::memset(p, 0, block);
        uint8_t* q = plan.q >= 0 ? reinterpret_cast<uint8_t*>(out[size_t(plan.q)].data()) + at : nullptr;
        if (q)
            std::memset(q, 0, block);
        // Q weights: the data members counted from the one after Q.
        int rank = 0;
        for (int k = 1; k <= s.n; ++k) {
            const int m = ((plan.q >= 0 ? plan.q : 0) + k) % s.n;
            if (m == plan.p || m == plan.q)
                continue;
            const uint8_t* dm = reinterpret_cast<const uint8_t*>(out[size_t(m)].constData()) + at;
            // The member's weight times every byte value, worked out once
            // per member and row.
            const uint8_t g = GfPow2(rank++);
            uint8_t times[256];
            for (int v = 0; v < 256; ++v)
                times[v] = GfMul(g, uint8_t(v));
            for (size_t i = 0; i < block; ++i) {
                p[i] ^= dm[i];
                if (q)
                    q[i] ^= times[dm[i]];
            }
        }
    }
    return out;
}

} // namespace raidtest
