#include "video_repair/engine/mp4/SequenceFiles.h"

namespace video_engine {

StartGroupSet::StartGroupSet() : m_bits(size_t(1) << 18, 0) {}

void StartGroupSet::Add(const unsigned char* three)
{
    const uint32_t g = Key(three);
    if (Contains(three))
        return;
    if (int(m_order.size()) >= kMaxGroups) {
        m_full = true;
        return;
    }
    m_bits[g >> 6] |= uint64_t(1) << (g & 63);
    m_order.push_back(g);
}

} // namespace video_engine
