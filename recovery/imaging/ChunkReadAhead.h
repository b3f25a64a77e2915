#pragma once
// The read of the next chunk of a copy while the current one is written:
// a thread of its own reads one chunk at a time, asked for by the copy
// after it has read a chunk and before it writes it, into a buffer of its
// own that the copy takes in exchange for the one it wrote. The imaging
// thread copies disks with it, and so does the probe's read.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class ChunkReadAhead {
public:
    // The read of `bytes` bytes at `at` into a buffer: true when all were read.
    using Read = std::function<bool(uint64_t at, uint8_t* buffer, uint32_t bytes)>;
    // Buffers of bufferBytes each (the largest chunk).
    ChunkReadAhead(Read read, uint32_t bufferBytes);
    // Waits for a read in progress.
    ~ChunkReadAhead();
    ChunkReadAhead(const ChunkReadAhead&) = delete;
    ChunkReadAhead& operator=(const ChunkReadAhead&) = delete;

    // Whether the buffer and the thread could be had (otherwise Ask reads
    // nothing ahead and Take reads for itself).
    bool Ready() const { return m_buffer != nullptr; }
    // Starts reading the chunk at `at` (a chunk asked for and not taken is
    // let go).
    void Ask(uint64_t at, uint32_t bytes);
    // Whether the chunk at `at` was asked for and not taken yet.
    bool Asked(uint64_t at) const;
    // The chunk of `bytes` bytes at `at` into *buffer (of bufferBytes):
    // the one read ahead, waited for and handed over by exchanging buffers,
    // or else read now. Bytes that could not be read are zero. True when
    // all were read.
    bool Take(uint64_t at, uint32_t bytes, std::unique_ptr<uint8_t[]>* buffer);

private:
    void Run();
    bool ReadInto(uint64_t at, uint8_t* buffer, uint32_t bytes);

    const Read m_read;
    const uint32_t m_bufferBytes;
    std::unique_ptr<uint8_t[]> m_buffer; // the read-ahead's
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    enum class State { Idle, Asked, Reading, Done } m_state = State::Idle;
    uint64_t m_at = 0;
    uint32_t m_bytes = 0;
    bool m_ok = false;
    bool m_ending = false;
    std::thread m_thread;
};
