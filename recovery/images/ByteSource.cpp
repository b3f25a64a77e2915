/*
 * Gives positioned reads over a disk file or a byte array, and opens files named by a container
 * within one folder only. FolderFileOpener first has ResolveSiblingPath check the name, then tests
 * that the file exists, then opens it as a FileByteSource that stays open for later reads.
 */
#include "recovery/images/ByteSource.h"

#include "platform/BlockIo.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace images {

std::unique_ptr<FileByteSource> FileByteSource::Open(const QString& path, QString* error)
{
    auto src = std::unique_ptr<FileByteSource>(new FileByteSource);
    src->m_name = path;
    QString why;
    if (!platform::OpenSourceFile(src->m_file, path, &why)) {
        if (error) *error = QStringLiteral("cannot open %1: %2").arg(path, why);
        return nullptr;
    }
    // The size is taken once; ReadAt answers 0 for offsets at or past it.
    src->m_size = uint64_t(src->m_file.size());
    return src;
}

int64_t FileByteSource::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    // Seek and read share the one file position, so both must happen under the same lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (offset >= m_size) return 0;
    if (offset > uint64_t(INT64_MAX)) return -1;
    if (!m_file.seek(qint64(offset))) return -1;
    size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    // A read may deliver less than asked, so it is repeated until the buffer is full or the file
    // ends.
    while (done < len) {
        const qint64 n = m_file.read(out + done, qint64(len - done));
        if (n < 0) return -1;
        if (n == 0) break;
        done += size_t(n);
    }
    return int64_t(done);
}

int64_t MemoryByteSource::ReadAt(uint64_t offset, void* buffer, size_t len)
{
    const uint64_t size = Size();
    if (offset >= size) return 0;
    const size_t n = size_t(std::min<uint64_t>(len, size - offset));
    std::memcpy(buffer, m_data.constData() + offset, n);
    return int64_t(n);
}

QString ResolveSiblingPath(const QString& folder, const QString& name, QString* error)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0))
        || QDir::isAbsolutePath(name)) {
        if (error) *error = QStringLiteral("file name \"%1\" is not a file in the image's folder").arg(name);
        return QString();
    }
    return QDir(folder).filePath(name);
}

std::unique_ptr<ByteSource> FolderFileOpener::OpenSibling(const QString& name, QString* error)
{
    // An empty path means the name was refused and the error text is already set.
    const QString path = ResolveSiblingPath(m_folder, name, error);
    if (path.isEmpty()) return nullptr;
    if (!QFileInfo(path).isFile()) {
        if (error) *error = QStringLiteral("missing file %1").arg(path);
        return nullptr;
    }
    return FileByteSource::Open(path, error);
}

} // namespace images
