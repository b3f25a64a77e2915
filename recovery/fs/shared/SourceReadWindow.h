#pragma once
// Bytes of a source read ahead in blocks, for readers that take many small
// pieces lying near one another (a table of inodes, the data of small files
// written in a row, taken in the order of a hashed directory): one read of
// a block serves them all instead of a system call each. A few blocks are
// held, the one used longest ago giving way. Sources are never written, so
// what the window holds stays true until Reset().
//
// One user at a time: a Lease takes the window, and a second taker (another
// thread, or the same one from inside a consumer) gets an empty lease and
// reads for itself as before. Bytes the window could not read are never
// served: the caller then reads them the usual way, so read errors are met,
// counted and reported exactly where they would be without the window.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ByteSource;

class SourceReadWindow {
public:
    // blocks blocks of blockBytes each.
    SourceReadWindow(size_t blockBytes, size_t blocks);
    ~SourceReadWindow();
    SourceReadWindow(const SourceReadWindow&) = delete;
    SourceReadWindow& operator=(const SourceReadWindow&) = delete;

    class Lease {
    public:
        explicit Lease(SourceReadWindow& w) : m_w(w.m_busy.exchange(true, std::memory_order_acquire) ? nullptr : &w) {}
        ~Lease()
        {
            if (m_w)
                m_w->m_busy.store(false, std::memory_order_release);
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        explicit operator bool() const { return m_w != nullptr; }
        // The len bytes at source offset `at`, valid until the next At of
        // this lease; null when they cannot be had from one block read
        // inside [floor, limit) (the caller reads them itself then). Blocks
        // are read at multiples of the block size counted from floor; a
        // piece across a block's end is put together from that block and
        // the next.
        const uint8_t* At(ByteSource* source, uint64_t at, size_t len, uint64_t floor, uint64_t limit)
        {
            return m_w ? m_w->At(source, at, len, floor, limit) : nullptr;
        }

    private:
        SourceReadWindow* m_w;
    };

    // Forgets what the window holds (another source, or the same read again).
    void Reset();

private:
    const uint8_t* At(ByteSource* source, uint64_t at, size_t len, uint64_t floor, uint64_t limit);

    struct Block {
        uint64_t start = 0;
        size_t have = 0;   // bytes read from start (0: holds nothing)
        uint64_t used = 0; // when it last served
    };
    // The block held that starts at start (null: none).
    Block* Held(uint64_t start);
    // Reads the block at start (up to end) in place of the one used longest ago.
    Block* Load(ByteSource* source, uint64_t start, uint64_t end);
    uint8_t* Bytes(const Block* b) const { return m_buf.get() + size_t(b - m_blocks.data()) * m_blockBytes; }
    const size_t m_blockBytes;
    std::vector<Block> m_blocks;
    std::unique_ptr<uint8_t[]> m_buf; // m_blocks.size() x m_blockBytes
    std::unique_ptr<uint8_t[]> m_joined; // a piece across a block's end
    const ByteSource* m_source = nullptr;
    uint64_t m_clock = 0;
    std::atomic<bool> m_busy{false};
};
