/*
 * Reads sources and writes destination files through raw Linux descriptors. Reads and writes go to
 * explicit offsets, so nothing depends on the kernel's file position; a writer tracks its own
 * position in m_pos, from which Append and CopyFrom continue. Sources are opened by
 * OpenSourceDescriptor, which checks their kind, and destinations by OpenWith. One atomic test
 * limit is shared by all writers and charged in WriteAt and CopyFrom. ReplaceFileContents builds
 * on WritableFile and depends on its order: temporary file, write, sync, mode, rename, folder
 * sync.
 */
#include "platform/BlockIo.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

namespace platform {

namespace {

// The error number is a parameter, so its value is fixed at the call, before the string work here
// can change errno.
QString ErrnoText(const char* what, const QString& path, int err)
{
    // One arg() call with three strings fills all places in a single pass, so a path that itself
    // contains "%3" is shown as it is.
    return QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(what), path, QString::fromLocal8Bit(strerror(err)));
}

// Largest single request handed to the kernel; larger reads loop.
constexpr size_t kMaxChunk = size_t(1) << 30;

// What a source that is not a regular file or a block device is, in words.
QString KindText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe (FIFO)");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a file");
}

// Both kinds can be read at any offset and have a size that can be asked for, which ReadAt and
// Size rely on.
bool IsSourceKind(mode_t mode)
{
    return S_ISREG(mode) || S_ISBLK(mode);
}

QString NotASource(const QString& path, mode_t mode)
{
    return QStringLiteral("\"%1\" is %2, neither a file nor a disk device: it cannot be read as a source")
        .arg(path, KindText(mode));
}

} // namespace

int OpenSourceDescriptor(const QString& path, QString* error)
{
    // Returns -1 so that each failing step can report and leave in one statement. A null error
    // pointer is allowed and drops the text.
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return -1;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("No path given"));
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // Looking at the path first means that a FIFO or character device is normally refused without
    // being opened, since opening a device can have effects of its own.
    if (::stat(native.constData(), &st) != 0)
        return fail(ErrnoText("Cannot open", path, errno));
    if (!IsSourceKind(st.st_mode))
        return fail(NotASource(path, st.st_mode));
    // Opened without waiting, in case the path was swapped for a FIFO since
    // the check; the kind is checked again on what was opened.
    int fd;
    // A signal can interrupt open() before it yields a descriptor; only that case is tried again.
    // O_NOCTTY keeps a terminal that took the path's place from becoming the controlling terminal.
    do {
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(ErrnoText("Cannot open", path, errno));
    if (::fstat(fd, &st) != 0 || !IsSourceKind(st.st_mode)) {
        const int err = errno;
        // Inside this branch a source kind can only mean that fstat itself failed; otherwise the
        // kind is what was refused. The text is made before close(), which may change errno.
        const QString text =
            IsSourceKind(st.st_mode) ? ErrnoText("Cannot examine", path, err) : NotASource(path, st.st_mode);
        ::close(fd);
        return fail(text);
    }
    // O_NONBLOCK was needed only for the open. It is cleared here, with the other flags kept, so
    // that callers get a descriptor with blocking reads.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const QString text = ErrnoText("Cannot open", path, errno);
        ::close(fd);
        return fail(text);
    }
    return fd;
}

bool OpenSourceFile(QFile& file, const QString& path, QString* error)
{
    const int fd = OpenSourceDescriptor(path, error);
    if (fd < 0)
        return false;
    // AutoCloseHandle hands the descriptor to the QFile, which closes it from then on. If this
    // open fails the descriptor still belongs to this function and is closed below.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (error)
            *error = QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString());
        ::close(fd);
        return false;
    }
    return true;
}

// A mutex cannot be moved, so the new object has its own and the error text is fetched through the
// other's locked getter. Resetting the other's descriptor to -1 leaves one owner, so it is closed
// once. No thread may be reading from the other object meanwhile.
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : m_fd(other.m_fd), m_path(std::move(other.m_path)), m_error(other.ErrorString())
{
    other.m_fd = -1;
}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept
{
    // Without this test, assigning an object to itself would close its descriptor and lose the
    // source.
    if (this != &other) {
        Close();
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        SetError(other.ErrorString());
        other.m_fd = -1;
    }
    return *this;
}

QString ReadOnlyFile::ErrorString() const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_error;
}

// Const because the const read methods report through it; the text is mutable and guarded. With
// several threads reading, the text is that of the latest failure, not necessarily the caller's
// own.
void ReadOnlyFile::SetError(const QString& text) const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    m_error = text;
}

bool ReadOnlyFile::Open(const QString& path)
{
    // The earlier source is let go before the new path is tried, so after a failed Open the object
    // is closed and Path() names the path that failed.
    Close();
    m_path = path;
    SetError(QString());
    if (path.isEmpty()) {
        SetError(QStringLiteral("No path given"));
        return false;
    }
    QString error;
    const int fd = OpenSourceDescriptor(path, &error);
    if (fd < 0) {
        SetError(error);
        return false;
    }
    m_fd = fd;
    return true;
}

void ReadOnlyFile::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

int64_t ReadOnlyFile::ReadAt(uint64_t offset, void* buffer, size_t len) const
{
    if (m_fd < 0) {
        SetError(QStringLiteral("Source is not open"));
        return -1;
    }
    if (len == 0)
        return 0;
    if (buffer == nullptr) {
        SetError(QStringLiteral("No buffer given"));
        return -1;
    }
    if (offset > uint64_t(INT64_MAX)) {
        SetError(QStringLiteral("Offset out of range"));
        return -1;
    }
    // Keep the request inside what off_t and the return value can express.
    if (len > uint64_t(INT64_MAX) - offset)
        len = size_t(uint64_t(INT64_MAX) - offset);
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < len) {
        // A request of 2.5 GiB goes out as 1, 1 and 0.5 GiB. pread may return less than asked, so
        // the loop goes on from done until len is reached or a read gives 0.
        const size_t want = std::min(len - done, kMaxChunk);
        const ssize_t got = ::pread(m_fd, out + done, want, off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            SetError(ErrnoText("Read error in", m_path, errno));
            // Bytes from earlier rounds may already be in the buffer, but their count is not
            // returned: an error makes the whole call fail.
            return -1;
        }
        if (got == 0)
            break; // end of the source
        done += size_t(got);
    }
    return int64_t(done);
}

bool ReadOnlyFile::ReadExactAt(uint64_t offset, void* buffer, size_t len) const
{
    const int64_t got = ReadAt(offset, buffer, len);
    if (got < 0)
        return false;
    // A short read is an error here, although the buffer then holds the bytes before the end. When
    // ReadAt returned -1 it had already set the text.
    if (uint64_t(got) != len) {
        SetError(QStringLiteral("Unexpected end of \"%1\"").arg(m_path));
        return false;
    }
    return true;
}

// 0 stands for an empty source as well as for one that is closed or cannot be examined, and no
// error text is set.
uint64_t ReadOnlyFile::Size() const
{
    if (m_fd < 0)
        return 0;
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        return 0;
    // For a block device st_size does not give the capacity, so the kernel is asked. The fallback
    // seek moves the descriptor's position, which does not disturb ReadAt because pread ignores
    // it.
    if (S_ISBLK(st.st_mode)) {
        uint64_t bytes = 0;
        if (::ioctl(m_fd, BLKGETSIZE64, &bytes) == 0)
            return bytes;
        const off_t end = ::lseek(m_fd, 0, SEEK_END);
        return end > 0 ? uint64_t(end) : 0;
    }
    return st.st_size > 0 ? uint64_t(st.st_size) : 0;
}

uint32_t ReadOnlyFile::LogicalSectorSize() const
{
    if (IsBlockDevice()) {
        int ssz = 0;
        // The mask test accepts powers of two only: 4096 & 4095 is 0, while 520 & 519 is 512, so a
        // 520-byte answer is dropped and 512 is returned.
        if (::ioctl(m_fd, BLKSSZGET, &ssz) == 0 && ssz >= 512 && ssz <= 65536 && (ssz & (ssz - 1)) == 0)
            return uint32_t(ssz);
    }
    return 512;
}

bool ReadOnlyFile::IsBlockDevice() const
{
    if (m_fd < 0)
        return false;
    struct stat st;
    return ::fstat(m_fd, &st) == 0 && S_ISBLK(st.st_mode);
}

// ---------------------------------------------------------------------------

bool WritableFile::Create(const QString& path, bool truncate)
{
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
    if (truncate)
        flags |= O_TRUNC;
    // Keeping the old contents means appending to them: OpenWith then sets the position to the
    // file's present end.
    return OpenWith(path, flags, !truncate);
}

bool WritableFile::CreateNew(const QString& path)
{
    return OpenWith(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, false);
}

bool WritableFile::OpenWith(const QString& path, int flags, bool append)
{
    Close();
    m_error.clear();
    m_pos = 0;
    m_diskFull = false;
    if (path.isEmpty()) {
        m_error = QStringLiteral("No path given");
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_error = ErrnoText("Cannot create", path, errno);
        return false;
    }
    // What an exclusive create opens is the regular file it has just made.
    struct stat st;
    // Without O_EXCL the path may name an existing device or pipe, which open() accepts; this
    // keeps saved data from being written into one.
    if (!(flags & O_EXCL) && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        m_error = QStringLiteral("\"%1\" is not a regular file").arg(path);
        ::close(fd);
        return false;
    }
    // m_pos has to match the existing length, or the first Append would overwrite the file from
    // its start.
    if (append) {
        const off_t end = ::lseek(fd, 0, SEEK_END);
        m_pos = end > 0 ? uint64_t(end) : 0;
    }
    m_fd = fd;
    return true;
}

void WritableFile::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool WritableFile::SetTimes(int64_t modified, int64_t accessed)
{
    if (m_fd < 0)
        return false;
    struct timespec times[2];
    // The kernel's array holds the access time first and the modification time second, the reverse
    // of the parameters.
    times[0].tv_sec = time_t(accessed);
    times[0].tv_nsec = 0;
    times[1].tv_sec = time_t(modified);
    times[1].tv_nsec = 0;
    return ::futimens(m_fd, times) == 0;
}

namespace {
std::atomic<int64_t> g_writeLimit{-1};

// What of want the tests' disk-full limit lets through (all of it without a
// limit); 0 once the limit is spent.
size_t TakeFromWriteLimit(size_t want)
{
    int64_t limit = g_writeLimit.load();
    // A failed exchange reloads limit, so threads that write at once never take the same bytes
    // twice. With 100 left, a request for 4096 gets 100 and the next one 0; a negative limit skips
    // the loop.
    while (limit >= 0) {
        const int64_t take = std::min<int64_t>(limit, int64_t(want));
        if (g_writeLimit.compare_exchange_weak(limit, limit - take))
            return size_t(take);
    }
    return want;
}
} // namespace

void WritableFile::SetWriteLimitForTests(int64_t bytes)
{
    g_writeLimit.store(bytes);
}

bool WritableFile::WriteAt(uint64_t offset, const void* data, size_t len)
{
    if (m_fd < 0) {
        m_error = QStringLiteral("Destination is not open");
        return false;
    }
    if (len == 0)
        return true;
    // Compared by subtraction, because offset + len could wrap around and pass a plain test.
    if (data == nullptr || offset > uint64_t(INT64_MAX) || len > uint64_t(INT64_MAX) - offset) {
        m_error = QStringLiteral("Write out of range");
        return false;
    }
    const auto* in = static_cast<const unsigned char*>(data);
    size_t done = 0;
    while (done < len) {
        const size_t want = TakeFromWriteLimit(std::min(len - done, kMaxChunk));
        ssize_t put;
        // A spent test limit takes the same path as a real full disk, so DiskFull() and the error
        // text come out alike.
        if (want == 0) {
            put = -1;
            errno = ENOSPC;
        } else {
            put = ::pwrite(m_fd, in + done, want, off_t(offset + done));
        }
        if (put < 0) {
            if (errno == EINTR)
                continue;
            m_diskFull = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
            m_error = QStringLiteral("Write error: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            // Earlier rounds may have reached the file, yet m_pos stays as it was, so another
            // Append would start at the same offset and write over them.
            return false;
        }
        if (put == 0) {
            m_diskFull = true;
            m_error = QStringLiteral("Write error: no space left");
            return false;
        }
        done += size_t(put);
    }
    // The position only moves forward here: with m_pos at 100, writing 10 bytes at 0 leaves it at
    // 100, and writing 50 bytes at 200 makes it 250.
    if (offset + len > m_pos)
        m_pos = offset + len;
    return true;
}

bool WritableFile::Append(const void* data, size_t len)
{
    return WriteAt(m_pos, data, len);
}

bool WritableFile::CloneFrom(int in)
{
    // A clone replaces the whole contents, so it is refused once the position has left 0. It would
    // also bypass the test limit, hence the last condition.
    if (m_fd < 0 || m_pos != 0 || g_writeLimit.load() >= 0)
        return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || ::ioctl(m_fd, FICLONE, in) != 0)
        return false;
    m_pos = uint64_t(st.st_size);
    return true;
}

bool WritableFile::CopyFrom(int in, uint64_t from, uint64_t len, uint64_t* copied)
{
    *copied = 0;
    if (m_fd < 0) {
        m_error = QStringLiteral("Destination is not open");
        return false;
    }
    if (from > uint64_t(INT64_MAX) || len > uint64_t(INT64_MAX) - from || len > uint64_t(INT64_MAX) - m_pos)
        return true; // left to the caller's own copy
    // Both offsets are passed by pointer, so the kernel advances these variables and leaves the
    // positions of both descriptors alone.
    loff_t inAt = loff_t(from);
    loff_t outAt = loff_t(m_pos);
    while (*copied < len) {
        const size_t want = TakeFromWriteLimit(size_t(std::min<uint64_t>(len - *copied, kMaxChunk)));
        ssize_t put;
        if (want == 0) {
            put = -1;
            errno = ENOSPC;
        } else {
            put = ::copy_file_range(in, &inAt, m_fd, &outAt, want, 0);
        }
        if (put < 0 && errno == EINTR)
            continue;
        // These errors mean the copy itself broke, so the caller must not go on. Any other refusal
        // ends the loop and returns true with *copied below len, for the caller to finish by
        // ordinary writes.
        if (put < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG || errno == EIO)) {
            m_diskFull = errno != EIO;
            m_error = QStringLiteral("Write error: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            // The position includes what was copied before the failure, so it stays in step with
            // *copied.
            m_pos = uint64_t(outAt);
            return false;
        }
        if (put <= 0)
            break; // declined (EXDEV, EINVAL, ENOSYS, EOPNOTSUPP, ...) or the source ended
        *copied += uint64_t(put);
    }
    m_pos = uint64_t(outAt);
    return true;
}

bool WritableFile::Truncate(uint64_t size)
{
    if (m_fd < 0) {
        m_error = QStringLiteral("Destination is not open");
        return false;
    }
    if (size > uint64_t(INT64_MAX)) {
        m_error = QStringLiteral("Write out of range");
        return false;
    }
    int rc;
    do {
        rc = ::ftruncate(m_fd, off_t(size));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        m_error = QStringLiteral("Write error: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // Unlike WriteAt, this can move the position back, so the next Append starts at the new end.
    m_pos = size;
    return true;
}

bool WritableFile::SyncAndClose()
{
    if (m_fd < 0) {
        m_error = QStringLiteral("Destination is not open");
        return false;
    }
    bool ok = true;
    if (::fsync(m_fd) != 0) {
        m_error = QStringLiteral("Write error: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        ok = false;
    }
    // close() can report a write error too. It runs even when fsync failed, but the first error's
    // text is kept, and the descriptor is given up either way.
    if (::close(m_fd) != 0 && ok) {
        m_error = QStringLiteral("Write error: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        ok = false;
    }
    m_fd = -1;
    return ok;
}

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* error)
{
    QString local;
    QString& why = error ? *error : local;
    if (path.isEmpty()) {
        why = QStringLiteral("no file given");
        return false;
    }
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    // The temporary file lies in the target's own folder because rename() cannot move a file
    // between file systems. mkostemp replaces the X's in place, so temp then holds the real name.
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        why = QStringLiteral("cannot create a file beside %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    ::close(fd);
    WritableFile out;
    bool ok = out.Create(QFile::decodeName(temp));
    ok = ok && out.Append(bytes.constData(), size_t(bytes.size())) && out.SyncAndClose();
    // Taken before the chmod and rename steps, which put their own reason in its place when they
    // fail.
    QString failed = out.ErrorString();
    out.Close();
    // mkostemp creates the file with mode 0600 and reopening it does not change that, so the mode
    // is set before the file appears under its final name.
    if (ok && ::chmod(temp.constData(), 0644) != 0) {
        failed = QString::fromLocal8Bit(strerror(errno));
        ok = false;
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        failed = QString::fromLocal8Bit(strerror(errno));
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.constData());
        why = QStringLiteral("cannot write %1: %2").arg(path, failed);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new contents are already in place here, so a folder that cannot be opened or flushed
    // does not turn the result into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool SetFileTimes(const QString& path, int64_t modified, int64_t accessed)
{
    const QByteArray native = QFile::encodeName(path);
    struct timespec times[2];
    times[0].tv_sec = time_t(accessed);
    times[0].tv_nsec = 0;
    times[1].tv_sec = time_t(modified);
    times[1].tv_nsec = 0;
    // Given a link, this stamps the link itself and leaves its target's times alone.
    return ::utimensat(AT_FDCWD, native.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

PathEntry LookAtPathEntry(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // lstat describes a link itself, so a dangling one is reported as Link and not as None.
    if (native.isEmpty() || ::lstat(native.constData(), &st) != 0)
        return PathEntry::None;
    if (S_ISLNK(st.st_mode))
        return PathEntry::Link;
    if (S_ISREG(st.st_mode))
        return PathEntry::File;
    if (S_ISDIR(st.st_mode))
        return PathEntry::Folder;
    return PathEntry::Other;
}

} // namespace platform
