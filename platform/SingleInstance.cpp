/*
 * Holds a per-key lock through flock() on a file whose name is derived from the key. The
 * constructor only works out the path; the first TryLock() opens the file and keeps the
 * descriptor, which later attempts use again. The lock lasts until the object is destroyed or the
 * process ends.
 */
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString LockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QByteArray native = QFile::encodeName(runtime);
        struct stat st;
        // The folder must exist and allow creating files in it; otherwise the cache folder is
        // used.
        if (::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(native.constData(), W_OK | X_OK) == 0)
            return runtime;
    }
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    QDir().mkpath(cache);
    return cache;
}

} // namespace

struct SingleInstanceLock::Impl {
    QString path;
    int fd = -1;
    bool locked = false;
};

SingleInstanceLock::SingleInstanceLock(const QString& key)
    : d(new Impl)
{
    // Hashing lets a key hold any characters, even slashes, and keeps the name at a fixed 32 hex
    // digits.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    d->path = LockFolder() + QStringLiteral("/ambergleam-") + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

SingleInstanceLock::~SingleInstanceLock()
{
    // Closing the descriptor releases the lock. The file stays: removing it
    // would let a starting instance lock a different file than a waiting one.
    if (d->fd >= 0)
        ::close(d->fd);
}

bool SingleInstanceLock::TryLock()
{
    if (d->locked)
        return true;
    if (d->fd < 0) {
        const QByteArray native = QFile::encodeName(d->path);
        int fd;
        do {
            // O_CLOEXEC keeps started programs from inheriting the descriptor, which would hold
            // the lock after this process has ended. O_NOFOLLOW makes the open fail when the name
            // is a symbolic link.
            fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0)
            return false;
        d->fd = fd;
    }
    int rc;
    do {
        // LOCK_NB returns at once instead of waiting for the holder. The descriptor stays open
        // after a refusal, so a later call just tries again.
        rc = ::flock(d->fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        return false;
    d->locked = true;
    return true;
}

bool SingleInstanceLock::IsLocked() const
{
    return d->locked;
}

QString SingleInstanceLock::LockFilePath() const
{
    return d->path;
}

} // namespace platform
