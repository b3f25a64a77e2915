#pragma once
// Positioned reads of devices and files. Sources are always opened
// read-only; only destinations (saved files, images) are opened for writing.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <mutex>

class QFile;

namespace platform {

// Every source (a disk device, an image file, a segment of one) is opened
// through this one check: it must be a regular file or a block device. The
// kind is checked before the open and again on the open descriptor, and the
// open never waits (a FIFO with no writer would block open() for ever; a
// character device, a socket or a folder is no source either). Returns the
// descriptor (O_RDONLY, close-on-exec, blocking reads), or -1 with *error set.
int OpenSourceDescriptor(const QString& path, QString* error);
// The same for a QFile (its own file name is then empty: keep the path).
bool OpenSourceFile(QFile& file, const QString& path, QString* error = nullptr);

// One open source may be read from several threads at once: ReadAt and
// ReadExactAt are safe to call concurrently (pread, and a guarded error text).
class ReadOnlyFile {
public:
    ReadOnlyFile() = default;
    explicit ReadOnlyFile(const QString& path) { Open(path); }
    ~ReadOnlyFile() { Close(); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;

    bool Open(const QString& path); // through OpenSourceDescriptor: a block device or a file
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    const QString& Path() const { return m_path; }

    // Reads up to len bytes at offset, retrying short reads and EINTR.
    // Returns the bytes read (less than len only at the end of the source),
    // or -1 on an I/O error (ErrorString() says which).
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) const;
    // True only when exactly len bytes were read.
    bool ReadExactAt(uint64_t offset, void* buffer, size_t len) const;

    uint64_t Size() const;              // file size, or the device size (BLKGETSIZE64)
    uint32_t LogicalSectorSize() const; // BLKSSZGET for devices, 512 for files
    bool IsBlockDevice() const;
    QString ErrorString() const;

private:
    void SetError(const QString& text) const;
    int m_fd = -1;
    QString m_path;
    mutable std::mutex m_errorMutex;
    mutable QString m_error;
};

// A destination file (a saved file, an image being written).
class WritableFile {
public:
    WritableFile() = default;
    ~WritableFile() { Close(); }
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;

    bool Create(const QString& path, bool truncate = true); // mode 0644, no following of a final link
    // A file that does not exist yet: fails when the path names anything
    // (a file, a folder, a link of any kind), so nothing is ever replaced.
    bool CreateNew(const QString& path);
    void Close();
    // Sets the modification and access times (seconds since 1970, UTC) of
    // the open file through its descriptor; a later write changes the
    // modification time again. False when the file cannot be stamped.
    bool SetTimes(int64_t modified, int64_t accessed);
    bool IsOpen() const { return m_fd >= 0; }
    bool WriteAt(uint64_t offset, const void* data, size_t len);
    bool Append(const void* data, size_t len);
    // Cuts the file to size bytes (or extends it with zeros); the position
    // becomes size. False (with ErrorString) when the file cannot be cut.
    bool Truncate(uint64_t size);
    // Flushes what was written to the disk and closes the file; false (with
    // ErrorString) when either fails.
    bool SyncAndClose();
    // The whole of the open file IN as this file's contents, sharing its
    // blocks (a file system that clones: btrfs, XFS); the position becomes
    // its size. False when the file system cannot or this file is not empty:
    // nothing was written then and no error is set.
    bool CloneFrom(int in);
    // Appends [from, from + len) of the file open as IN, copied by the
    // kernel. *copied says how many bytes it took: fewer than len when the
    // kernel declined the copy (another file system, a kind of file it
    // cannot copy; the rest is the caller's to write). False only when a
    // write failed (ErrorString, DiskFull).
    bool CopyFrom(int in, uint64_t from, uint64_t len, uint64_t* copied);
    QString ErrorString() const { return m_error; }
    // The last failed write found the destination full (ENOSPC, EDQUOT, EFBIG).
    bool DiskFull() const { return m_diskFull; }
    uint64_t Position() const { return m_pos; }

    // Tests only: after this many more bytes written through any
    // WritableFile of the process, writes fail as on a full disk (kernel
    // copies count; no clone is made while a limit is set). A negative
    // value lifts the limit.
    static void SetWriteLimitForTests(int64_t bytes);

private:
    bool OpenWith(const QString& path, int flags, bool append);

    int m_fd = -1;
    uint64_t m_pos = 0;
    QString m_error;
    bool m_diskFull = false;
};

// Replaces a file's contents in one step: the bytes go to a new file beside
// it (mode 0644; every write, the flush to the disk and the close checked,
// through WritableFile and its test limit), which is then renamed over it,
// and the folder is flushed so that the rename lasts. On failure the old
// file is left as it was, the new one is removed, and error says why.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* error);

// Sets the modification and access times of a file (seconds since 1970,
// UTC) without following a final link. Linux keeps no settable creation
// time. False when the file cannot be stamped.
bool SetFileTimes(const QString& path, int64_t modified, int64_t accessed);

// What a path names, looked at once without following a final link: nothing
// (also a path that cannot be looked at), a regular file, a folder, a link
// (to anything, or dangling), or anything else (a device, a pipe, a socket).
enum class PathEntry {
    None,
    File,
    Folder,
    Link,
    Other
};
PathEntry LookAtPathEntry(const QString& path);

} // namespace platform
