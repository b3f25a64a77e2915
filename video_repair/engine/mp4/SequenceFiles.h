#pragma once
// The distinct start groups of a sample video: the three bytes that follow a
// NAL unit's length field, or the first three bytes of a sound frame. Kept as
// a bit per possible group, so that a walk over the damaged file asks about a
// position with one look-up instead of comparing a list entry by entry; the
// groups are also kept in the order they were first met (at most 10000), as
// the unique-sequence work files hold them.
#include <QString>
#include <cstdint>
#include <vector>

namespace video_engine {

class StartGroupSet {
public:
    static const int kMaxGroups = 10000;

    StartGroupSet();
    // Adds the group; a group beyond the first kMaxGroups distinct ones is
    // not kept (the set reports that it is full).
    void Add(const unsigned char* three);
    bool Contains(const unsigned char* three) const
    {
        const uint32_t g = Key(three);
        return !m_bits.empty() && ((m_bits[g >> 6] >> (g & 63)) & 1u);
    }
    int Count() const { return int(m_order.size()); }
    bool Full() const { return m_full; }
    const std::vector<uint32_t>& Groups() const { return m_order; }

private:
    static uint32_t Key(const unsigned char* b) { return uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2]; }
    std::vector<uint64_t> m_bits;
    std::vector<uint32_t> m_order;
    bool m_full = false;
};

} // namespace video_engine
