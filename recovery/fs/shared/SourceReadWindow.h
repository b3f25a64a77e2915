#pragma once
// Bytes of a source read ahead in one piece, for readers that take many
// small pieces lying one after another (a table of inodes, the data of
// small files written in a row): one read of the source serves them all
// instead of a system call each. Sources are never written, so what the
// window holds stays true until Reset().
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

class ByteSource;

class SourceReadWindow {
public:
    // A window of at most maxBytes; a read that misses it reads ahead
    // minBytes at first and twice as much, up to maxBytes, each time the
    // pieces asked for keep following one another.
    SourceReadWindow(size_t minBytes, size_t maxBytes);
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
        // this lease; null when they cannot be had from one read that
        // stays inside [floor, limit) (the caller reads them itself then).
        // A refill starts at `at` rounded down to a multiple of the read
        // size counted from floor.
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

    const size_t m_min;
    const size_t m_max;
    std::unique_ptr<uint8_t[]> m_buf;
    const ByteSource* m_source = nullptr;
    uint64_t m_start = 0;
    size_t m_have = 0;
    size_t m_ahead = 0;
    std::atomic<bool> m_busy{false};
};
