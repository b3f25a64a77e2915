#include "video_repair/engine/mp4/SequenceFiles.h"

#include <QFile>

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

bool StartGroupSet::Save(const QString& path) const
{
    QByteArray bytes;
    bytes.reserve(int(m_order.size() * 3));
    for (const uint32_t g : m_order) {
        bytes.append(char(g >> 16));
        bytes.append(char(g >> 8));
        bytes.append(char(g));
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace video_engine
