#include "video_repair/engine/mp4/SequenceFiles.h"

namespace video_engine {

// The bits (2 MiB) are made by the first group added: a profile that is made,
// copied and thrown away often (a sample that shows none) costs nothing.
StartGroupSet::StartGroupSet() = default;

void StartGroupSet::Add(const unsigned char* three)
{
    const uint32_t g = Key(three);
    if (Contains(three))
        return;
    if (m_bits.empty())
        m_bits.assign(size_t(1) << 18, 0);
    if (int(m_order.size()) >= kMaxGroups) {
        m_full = true;
        return;
    }
    m_bits[g >> 6] |= uint64_t(1) << (g & 63);
    m_order.push_back(g);
}

} // namespace video_engine
