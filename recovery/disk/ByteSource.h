#pragma once
// The one byte source every reader reads: positioned reads of a source (a
// device, an image file seen through its container, a volume's window of
// either, or a buffer in memory for tests and fuzzing). Readers never open a
// file or device themselves; they are handed a ByteSource.
//
// The memory, file and window forms below are safe to read from several
// threads at once, and so is a drive node's source (DriveByteSource.h: its
// container's reads are serialised unless the container reads with pread).
// A reader that would read from several threads asks
// ReadsFromSeveralThreads() first: other forms (a decrypting or assembling
// source) keep their reads to one thread.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform { class ReadOnlyFile; }

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Size of the content in bytes.
    virtual uint64_t Size() const = 0;
    // Reads up to len bytes at offset. Returns the bytes read (fewer than
    // len only at the end of the content; 0 at or past it) or -1 when the
    // range could not be read.
    virtual int64_t ReadAt(uint64_t offset, void* buffer, size_t len) = 0;
    // What the source is (a path, "memory", …), for messages.
    virtual QString Name() const = 0;
    // The last error in words.
    virtual QString ErrorString() const { return QString(); }
    // Whether ReadAt may be called from several threads at once (each read
    // giving the bytes it would give alone). False unless a form says so.
    virtual bool ReadsFromSeveralThreads() const { return false; }

    // Reads exactly len bytes at offset. On failure (an error, or a range
    // that runs past the end) the whole buffer is zero-filled, so nothing
    // stale is parsed as if it had been read, and false is returned.
    bool ReadExact(uint64_t offset, void* buffer, size_t len);
    // Reads len bytes at offset; bytes that could not be read (past the end
    // or unreadable) are zero. Returns the count read from the start of the
    // range before the first failure.
    size_t ReadZeroFilled(uint64_t offset, void* buffer, size_t len);
};

// A buffer standing in for a source.
class MemoryByteSource : public ByteSource {
public:
    explicit MemoryByteSource(std::vector<uint8_t> bytes, QString name = QStringLiteral("memory"));
    MemoryByteSource(const uint8_t* data, size_t size, QString name = QStringLiteral("memory"));
    explicit MemoryByteSource(const QByteArray& bytes, QString name = QStringLiteral("memory"));
    uint64_t Size() const override { return m_bytes.size(); }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;
    QString Name() const override { return m_name; }
    bool ReadsFromSeveralThreads() const override { return true; }
    // The bytes themselves (tests change them between scans; not while a
    // reader runs).
    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    QString m_name;
};

// A window (start, length) of another source: offsets count from the
// window's start, reads are cut at its end. The window keeps its source
// alive.
class ByteWindow final : public ByteSource {
public:
    // length 0: to the end of the source.
    ByteWindow(std::shared_ptr<ByteSource> source, uint64_t start, uint64_t length);
    uint64_t Size() const override { return m_length; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;
    QString Name() const override;
    QString ErrorString() const override { return m_source->ErrorString(); }
    bool ReadsFromSeveralThreads() const override { return m_source && m_source->ReadsFromSeveralThreads(); }
    uint64_t Start() const { return m_start; }

private:
    std::shared_ptr<ByteSource> m_source;
    uint64_t m_start;
    uint64_t m_length;
};

// A window on a source that the caller keeps alive for the window's life.
std::shared_ptr<ByteSource> WindowOf(ByteSource& source, uint64_t start, uint64_t length);

// A file or block device opened read-only (platform::ReadOnlyFile), read as
// plain bytes with no container format (the disk layer opens sources through
// their container: DriveByteSource.h, SourceContainer.h).
class FileByteSource final : public ByteSource {
public:
    FileByteSource();
    ~FileByteSource() override;
    bool Open(const QString& path);
    uint64_t Size() const override { return m_size; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;
    QString Name() const override;
    QString ErrorString() const override;
    // pread on the one descriptor.
    bool ReadsFromSeveralThreads() const override { return true; }

private:
    std::unique_ptr<platform::ReadOnlyFile> m_file;
    uint64_t m_size = 0;
};

// The same, opened: null with *error when it cannot be opened.
std::unique_ptr<ByteSource> OpenFileByteSource(const QString& path, QString* error);
