#pragma once
// A damaged file as a repair reads it: from memory, or from the file itself
// in windows, so that a file larger than the memory can be repaired by a walk
// that moves forward and looks a bounded distance ahead.
#include "video_repair/engine/containers/ByteView.h"

#include <atomic>
#include <future>

namespace video_engine {

class WindowedSource {
public:
    virtual ~WindowedSource() = default;
    virtual uint64_t size() const = 0;
    // [p, p + len), valid until the next call; an empty view when it cannot
    // be read (past the end, a read error, or longer than one window).
    virtual ByteView window(uint64_t p, uint64_t len) = 0;
    // The first bytes of the source, at most len of them, as one copy.
    virtual QByteArray prefix(uint64_t len);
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
    ~FileWindowSource() override;
    FileWindowSource(const FileWindowSource&) = delete;
    FileWindowSource& operator=(const FileWindowSource&) = delete;
    // Reading ahead: while the walk works in a window, the one a forward
    // walk asks for next (it begins a sixteenth of a window before the held
    // one ends) is read from the file in a thread of its own, into a second
    // buffer of the window's size. Only for a file (a device without a
    // descriptor is read as before); a read that the window read ahead does
    // not hold is read at once, as without it. Off unless set.
    void SetReadAhead(bool on);
    uint64_t size() const override { return m_size; }
    ByteView window(uint64_t p, uint64_t len) override;
    // From the window when it holds them, else read alone (the window
    // stays as it is: a walk near the end does not read the start again).
    QByteArray prefix(uint64_t len) override;
    int fileDescriptor() const override;

private:
    void StartReadAhead();
    // The window read ahead when it holds [p, p + len): it becomes the held
    // one. False (and the read ahead dropped) otherwise.
    bool TakeReadAhead(uint64_t p, uint64_t len);

    QIODevice& m_in;
    uint64_t m_size;
    uint64_t m_windowBytes;
    QByteArray m_buffer;
    uint64_t m_base = 0;
    bool m_readAhead = false;
    QByteArray m_next; // the window read ahead, while m_ahead runs: its thread's alone
    uint64_t m_nextBase = 0;
    std::future<qint64> m_ahead; // the bytes it read, -1 on a read error
};

// Copies [from, to) of the file open as in to the current place of out (its
// descriptor's offset moves on), or to outAt when that is given (the offset
// stays), by the kernel, until it is done, fails or a stop is raised; how
// many bytes it copied (the rest is left to a copy through memory).
uint64_t CopyFileBytes(int in, uint64_t from, uint64_t to, int out, const std::atomic<bool>* stop = nullptr,
                       int64_t outAt = -1);

} // namespace video_engine
