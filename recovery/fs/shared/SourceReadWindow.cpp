#include "recovery/fs/shared/SourceReadWindow.h"

#include "recovery/disk/ByteSource.h"

#include <algorithm>

SourceReadWindow::SourceReadWindow(size_t minBytes, size_t maxBytes)
    : m_min(std::max<size_t>(minBytes, 1)), m_max(std::max(maxBytes, std::max<size_t>(minBytes, 1)))
{
}

SourceReadWindow::~SourceReadWindow() = default;

void SourceReadWindow::Reset()
{
    m_source = nullptr;
    m_start = 0;
    m_have = 0;
    m_ahead = 0;
}

const uint8_t* SourceReadWindow::At(ByteSource* source, uint64_t at, size_t len, uint64_t floor, uint64_t limit)
{
    if (!source || len == 0 || len > m_max || at < floor || at > limit || len > limit - at)
        return nullptr;
    const bool sameSource = source == m_source && m_have != 0;
    if (sameSource && at >= m_start && at - m_start <= m_have && len <= m_have - (at - m_start))
        return m_buf.get() + (at - m_start);
    // Pieces that keep following the window read further ahead each time.
    const bool follows = sameSource && at >= m_start && at - m_start <= uint64_t(m_have) + m_ahead;
    m_ahead = follows ? std::min(m_ahead * 2, m_max) : m_min;
    size_t size = std::max(m_ahead, len);
    uint64_t start = floor + (at - floor) / size * size;
    if (at + len > start + size)
        start = at;
    const uint64_t end = std::min<uint64_t>(limit, source->Size());
    if (at + len > end)
        return nullptr;
    size = size_t(std::min<uint64_t>(size, end - start));
    if (!m_buf)
        m_buf.reset(new uint8_t[m_max]);
    m_source = source;
    m_start = start;
    m_have = source->ReadZeroFilled(start, m_buf.get(), size);
    if (at - start > m_have || len > m_have - (at - start))
        return nullptr;
    return m_buf.get() + (at - start);
}
