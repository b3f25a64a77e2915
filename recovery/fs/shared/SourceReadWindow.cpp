#include "recovery/fs/shared/SourceReadWindow.h"

#include "recovery/disk/ByteSource.h"

#include <algorithm>
#include <cstring>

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

SourceReadWindow::Block* SourceReadWindow::Held(uint64_t start)
{
    for (Block& b : m_blocks)
        if (b.have && b.start == start) {
            b.used = m_clock;
            return &b;
        }
    return nullptr;
}

SourceReadWindow::Block* SourceReadWindow::Load(ByteSource* source, uint64_t start, uint64_t end)
{
    Block* oldest = &m_blocks.front();
    for (Block& b : m_blocks)
        if (b.used < oldest->used)
            oldest = &b;
    if (!m_buf)
        m_buf.reset(new uint8_t[m_blocks.size() * m_blockBytes]);
    const size_t size = size_t(std::min<uint64_t>(m_blockBytes, end - start));
    oldest->start = start;
    oldest->have = source->ReadZeroFilled(start, Bytes(oldest), size);
    oldest->used = m_clock;
    return oldest;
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
    for (Block& b : m_blocks) {
        if (b.have && at >= b.start && at - b.start <= b.have && len <= b.have - (at - b.start)) {
            b.used = m_clock;
            return Bytes(&b) + (at - b.start);
        }
    }
    const uint64_t end = std::min<uint64_t>(limit, source->Size());
    if (at + len > end)
        return nullptr;
    // Reads keep to the grid of blocks, so that no byte is read twice while
    // the blocks held cover the pieces.
    const uint64_t start = floor + (at - floor) / m_blockBytes * m_blockBytes;
    if (at + len <= start + m_blockBytes) {
        Block* b = Load(source, start, end);
        if (at - start > b->have || len > b->have - (at - start))
            return nullptr;
        return Bytes(b) + (at - start);
    }
    // A piece across a block's end: put together from the block and the
    // next one (a window of one block leaves it to the caller).
    if (m_blocks.size() < 2)
        return nullptr;
    Block* first = Held(start);
    if (!first)
        first = Load(source, start, end);
    if (first->have < m_blockBytes)
        return nullptr;
    Block* second = Held(start + m_blockBytes);
    if (!second)
        second = Load(source, start + m_blockBytes, end);
    const size_t head = size_t(start + m_blockBytes - at);
    if (second->have < len - head)
        return nullptr;
    if (!m_joined)
        m_joined.reset(new uint8_t[m_blockBytes]);
    std::memcpy(m_joined.get(), Bytes(first) + (at - start), head);
    std::memcpy(m_joined.get() + head, Bytes(second), len - head);
    return m_joined.get();
}
