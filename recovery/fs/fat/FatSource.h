#pragma once
// The byte source a FAT or exFAT scanner reads: a disk image or device opened
// read-only, or a buffer (tests, fuzzing). Reads are positioned; a read that
// cannot deliver every byte asked for fails, and the caller's buffer is then
// zero-filled so that nothing stale is parsed as if it had been read.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform { class ReadOnlyFile; }

namespace fatfs {

class FatSource {
public:
    virtual ~FatSource() = default;
    // Reads exactly len bytes at the byte offset; on failure the buffer is zeroed.
    virtual bool ReadAt(uint64_t offset, void* buffer, size_t len) = 0;
    virtual uint64_t Size() const = 0;
};

class FileFatSource : public FatSource {
public:
    FileFatSource();
    ~FileFatSource() override;
    bool Open(const QString& path);
    bool ReadAt(uint64_t offset, void* buffer, size_t len) override;
    uint64_t Size() const override;
    QString ErrorString() const;

private:
    std::unique_ptr<platform::ReadOnlyFile> m_file;
};

class MemoryFatSource : public FatSource {
public:
    explicit MemoryFatSource(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    MemoryFatSource(const uint8_t* data, size_t size) : m_bytes(data, data + size) {}
    bool ReadAt(uint64_t offset, void* buffer, size_t len) override;
    uint64_t Size() const override { return m_bytes.size(); }
    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace fatfs
