#pragma once
// A damaged file as a repair reads it: from memory, or from the file itself
// in windows, so that a file larger than the memory can be repaired by a walk
// that moves forward and looks a bounded distance ahead.
#include "video_repair/engine/containers/ByteView.h"

#include <atomic>

namespace video_engine {

class WindowedSource {
public:
    virtual ~WindowedSource() = default;
    virtual uint64_t size() const = 0;
    // [p, p + len), valid until the next call; an empty view when it cannot
    // be read (past the end, a read error, or longer than one window).
    virtual ByteView window(uint64_t p, uint64_t len) = 0;
    // The first bytes of the source, at most len of them, as one copy.
    QByteArray prefix(uint64_t len);
    // The descriptor of the file read, when the source reads one (so that
    // the kernel can copy its bytes); -1 otherwise.
    virtual int fileDescriptor() const { return -1; }
};

class MemoryWindowSource : public WindowedSource {
public:
    explicit MemoryWindowSource(const ByteView& f) : m_f(f) {}
    uint64_t size() const override { return m_f.size; }
    ByteView window(uint64_t p, uint64_t len) override
    {
        return m_f.has(p, len) ? ByteView{m_f.data + p, len} : ByteView();
    }

private:
    const ByteView& m_f;
};

// A file (opened read-only by the caller) read in windows of windowBytes
// (4 KiB to 1 GiB). A window starts a sixteenth of its size (at most) before
// the read that missed it; one of at least twice a walk's look-ahead is read
// again only after the walk moved at least half a window on.
class FileWindowSource : public WindowedSource {
public:
    FileWindowSource(QIODevice& in, uint64_t size, uint64_t windowBytes = 16u << 20);
    uint64_t size() const override { return m_size; }
    ByteView window(uint64_t p, uint64_t len) override;
    int fileDescriptor() const override;

private:
    QIODevice& m_in;
    uint64_t m_size;
    uint64_t m_windowBytes;
    QByteArray m_buffer;
    uint64_t m_base = 0;
};

// Copies [from, to) of the file open as in to the current place of out (its
// descriptor's offset moves on), by the kernel, until it is done, fails or a
// stop is raised; how many bytes it copied (the rest is left to a copy
// through memory).
uint64_t CopyFileBytes(int in, uint64_t from, uint64_t to, int out, const std::atomic<bool>* stop = nullptr);

} // namespace video_engine
