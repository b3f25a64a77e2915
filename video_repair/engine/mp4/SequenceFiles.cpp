#include "video_repair/engine/mp4/SequenceFiles.h"

namespace video_engine {

// The blocks are made by the groups added: a profile that is made, copied
// and thrown away often (a sample that shows none) costs nothing.
StartGroupSet::StartGroupSet() = default;

void StartGroupSet::Add(const unsigned char* three)
{
    const uint32_t g = Key(three);
    if (Contains(three))
        return;
    if (int(m_order.size()) >= kMaxGroups) {
        m_full = true;
        return;
    }
    if (m_blockOf.empty())
        m_blockOf.assign(size_t(1) << (24 - kBlockBits), 0);
    uint16_t& block = m_blockOf[g >> kBlockBits];
    if (block == 0) {
        m_bits.resize(m_bits.size() + kBlockWords, 0);
        block = uint16_t(m_bits.size() / kBlockWords);
    }
    m_bits[size_t(block - 1) * kBlockWords + ((g >> 6) & (kBlockWords - 1))] |= uint64_t(1) << (g & 63);
    m_order.push_back(g);
}

} // namespace video_engine
