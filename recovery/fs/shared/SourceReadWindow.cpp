#include "recovery/fs/shared/SourceReadWindow.h"

#include "recovery/disk/ByteSource.h"

#include <algorithm>

SourceReadWindow::SourceReadWindow(size_t blockBytes, size_t blocks)
    : m_blockBytes(std::max<size_t>(blockBytes, 1)), m_blocks(std::max<size_t>(blocks, 1))
{
}

SourceReadWindow::~SourceReadWindow() = default;

void SourceReadWindow::Reset()
{
    m_source = nullptr;
    for (Block& b : m_blocks)
        b = Block();
    m_clock = 0;
}

const uint8_t* SourceReadWindow::At(ByteSource* source, uint64_t at, size_t len, uint64_t floor, uint64_t limit)
{
    if (!source || len == 0 || len > m_blockBytes || at < floor || at > limit || len > limit - at)
        return nullptr;
    if (source != m_source) {
        Reset();
        m_source = source;
    }
    ++m_clock;
    Block* oldest = &m_blocks.front();
    for (Block& b : m_blocks) {
        if (b.have && at >= b.start && at - b.start <= b.have && len <= b.have - (at - b.start)) {
            b.used = m_clock;
            return m_buf.get() + size_t(&b - m_blocks.data()) * m_blockBytes + (at - b.start);
        }
        if (b.used < oldest->used)
            oldest = &b;
    }
    const uint64_t end = std::min<uint64_t>(limit, source->Size());
    if (at + len > end)
        return nullptr;
    uint64_t start = floor + (at - floor) / m_blockBytes * m_blockBytes;
    if (at + len > start + m_blockBytes)
        start = at;
    const size_t size = size_t(std::min<uint64_t>(m_blockBytes, end - start));
    if (!m_buf)
        m_buf.reset(new uint8_t[m_blocks.size() * m_blockBytes]);
    uint8_t* buf = m_buf.get() + size_t(oldest - m_blocks.data()) * m_blockBytes;
    oldest->start = start;
    oldest->have = source->ReadZeroFilled(start, buf, size);
    oldest->used = m_clock;
    if (at - start > oldest->have || len > oldest->have - (at - start))
        return nullptr;
    return buf + (at - start);
}
