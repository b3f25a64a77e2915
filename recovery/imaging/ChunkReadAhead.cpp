#include "recovery/imaging/ChunkReadAhead.h"

#include <cstring>
#include <new>
#include <system_error>

ChunkReadAhead::ChunkReadAhead(Read read, uint32_t bufferBytes) : m_read(std::move(read)), m_bufferBytes(bufferBytes)
{
    m_buffer.reset(new (std::nothrow) uint8_t[bufferBytes]);
    if (!m_buffer)
        return;
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        m_buffer.reset(); // no thread: every chunk is read when it is taken
    }
}

ChunkReadAhead::~ChunkReadAhead()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool ChunkReadAhead::ReadInto(uint64_t at, uint8_t* buffer, uint32_t bytes)
{
    // A read that succeeds gives every byte; one that fails leaves zeros.
    if (m_read(at, buffer, bytes))
        return true;
    std::memset(buffer, 0, bytes);
    return false;
}

void ChunkReadAhead::Ask(uint64_t at, uint32_t bytes)
{
    if (!m_buffer || bytes > m_bufferBytes)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // A read still going on writes into the buffer: let it end first.
    m_changed.wait(lock, [&] { return m_state != State::Reading; });
    m_at = at;
    m_bytes = bytes;
    m_state = State::Asked;
    lock.unlock();
    m_changed.notify_all();
}

bool ChunkReadAhead::Asked(uint64_t at) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state != State::Idle && m_at == at;
}

bool ChunkReadAhead::Take(uint64_t at, uint32_t bytes, std::unique_ptr<uint8_t[]>* buffer)
{
    if (m_buffer) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_state != State::Idle && m_at == at && m_bytes == bytes) {
            if (m_state == State::Asked) {
                // Not begun: read here instead of waiting for the thread.
                m_state = State::Idle;
            } else {
                m_changed.wait(lock, [&] { return m_state == State::Done; });
                m_state = State::Idle;
                buffer->swap(m_buffer);
                return m_ok;
            }
        } else {
            // Another chunk: let it go (its read, if begun, ends first).
            m_changed.wait(lock, [&] { return m_state != State::Reading; });
            m_state = State::Idle;
        }
    }
    return ReadInto(at, buffer->get(), bytes);
}

void ChunkReadAhead::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_ending || m_state == State::Asked; });
        if (m_ending)
            return;
        m_state = State::Reading;
        const uint64_t at = m_at;
        const uint32_t bytes = m_bytes;
        lock.unlock();
        const bool ok = ReadInto(at, m_buffer.get(), bytes);
        lock.lock();
        m_ok = ok;
        m_state = State::Done;
        m_changed.notify_all();
    }
}
