#pragma once
// How the size finders read their source: whole units (512 bytes times the
// sector-size factor) by unit number, for a drive number. The disk library's
// sector reader stands behind it in a scan; a file or a memory buffer stands
// behind it in tests, benchmarks and the probe.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

class CarveSectorReader {
public:
    virtual ~CarveSectorReader() = default;
    // Reads `bytes` bytes starting at unit `unit` (unit size factor x 512).
    // A read that starts inside the source succeeds; bytes past the source's
    // end come back as zeros, so a file in the last sectors can still be
    // measured. A read that starts at or past the end fails.
    virtual bool ReadUnits(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer,
                           uint32_t bytes) = 0;
    // Source length in bytes (0 when unknown).
    virtual uint64_t SourceBytes(uint8_t drive) const = 0;
};

// A source held in memory (tests, the fuzz target).
class MemoryCarveSource : public CarveSectorReader {
public:
    explicit MemoryCarveSource(QByteArray data = QByteArray()) : m_data(std::move(data)) {}
    void SetData(const QByteArray& data) { m_data = data; }
    const QByteArray& Data() const { return m_data; }
    bool ReadUnits(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes) override;
    uint64_t SourceBytes(uint8_t) const override { return uint64_t(m_data.size()); }
    int nReads = 0; // reads served, for tests of the reading pattern

private:
    QByteArray m_data;
};

// A disk image file, opened read-only.
class FileCarveSource : public CarveSectorReader {
public:
    explicit FileCarveSource(const QString& path);
    bool IsOpen() const { return m_file.isOpen(); }
    QString ErrorString() const { return m_error; }
    bool ReadUnits(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes) override;
    uint64_t SourceBytes(uint8_t) const override { return m_size; }

private:
    QFile m_file;
    QString m_error;
    uint64_t m_size = 0;
};
