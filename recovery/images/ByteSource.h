#pragma once
// Positioned reads of one image file, or of a block of memory standing in for
// one (the header parsers are fuzzed that way). Container readers keep one
// open ByteSource per file for the life of the reader: no open and close per
// sector.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>

namespace images {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t Size() const = 0;
    // Reads up to len bytes at offset; returns the bytes read (short at the
    // end) or -1 on an I/O error.
    virtual int64_t ReadAt(uint64_t offset, void* buffer, size_t len) = 0;
    // True only when all len bytes were read.
    bool ReadExact(uint64_t offset, void* buffer, size_t len)
    {
        return len == 0 || ReadAt(offset, buffer, len) == int64_t(len);
    }
    virtual QString Name() const = 0;
};

// A file opened read-only once; reads are serialised by a mutex so that one
// reader may be used by several threads.
class FileByteSource final : public ByteSource {
public:
    static std::unique_ptr<FileByteSource> Open(const QString& path, QString* error);
    uint64_t Size() const override { return m_size; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;
    QString Name() const override { return m_name; }

private:
    QFile m_file;
    QString m_name;
    uint64_t m_size = 0;
    std::mutex m_mutex;
};

class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(QByteArray data, QString name = QStringLiteral("memory"))
        : m_data(std::move(data)), m_name(std::move(name)) {}
    uint64_t Size() const override { return uint64_t(m_data.size()); }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;
    QString Name() const override { return m_name; }

private:
    QByteArray m_data;
    QString m_name;
};

// Opens the files that a container names (VMDK extents, segment sets). The
// default resolves names against one folder and refuses anything else; tests
// and fuzzers supply memory files instead.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    virtual std::unique_ptr<ByteSource> OpenSibling(const QString& name, QString* error) = 0;
};

class FolderFileOpener final : public FileOpener {
public:
    explicit FolderFileOpener(QString folder) : m_folder(std::move(folder)) {}
    std::unique_ptr<ByteSource> OpenSibling(const QString& name, QString* error) override;

private:
    QString m_folder;
};

// A file named by an image may only be a plain name in the image's own
// folder: no separators, no "..", not absolute. Returns the full path, or an
// empty string with *error set.
QString ResolveSiblingPath(const QString& folder, const QString& name, QString* error);

} // namespace images
