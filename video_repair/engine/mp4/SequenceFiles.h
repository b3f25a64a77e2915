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
        if (m_blockOf.empty())
            return false;
        const uint32_t block = m_blockOf[g >> kBlockBits];
        return block != 0
               && ((m_bits[size_t(block - 1) * kBlockWords + ((g >> 6) & (kBlockWords - 1))] >> (g & 63)) & 1u);
    }
    int Count() const { return int(m_order.size()); }
    bool Full() const { return m_full; }
    const std::vector<uint32_t>& Groups() const { return m_order; }

private:
    static uint32_t Key(const unsigned char* b) { return uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2]; }
    // The bits come in blocks of 4096 groups (those that share their first
    // twelve bits), made when a group of the block is added: a sample's
    // groups mostly share a few first bytes, so that the bits take a few
    // KiB instead of 2 MiB.
    static const int kBlockBits = 12;
    static const uint32_t kBlockWords = (1u << kBlockBits) / 64;
    std::vector<uint16_t> m_blockOf; // by a group's first twelve bits: 0 none, else 1 + its block
    std::vector<uint64_t> m_bits;
    std::vector<uint32_t> m_order;
    bool m_full = false;
};

} // namespace video_engine
