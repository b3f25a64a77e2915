/*
 * Creates one private temporary folder on first request and deletes it with its contents when the
 * process exits normally. Deletion walks the tree through directory descriptors, naming each entry
 * relative to its open parent, so a path component swapped for a link during the walk cannot lead
 * it elsewhere. Failures are gathered and not fatal: the walk goes on and removes what it can.
 */
#include "platform/TempFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Deeper trees are refused rather than exhausting descriptors or the stack.
constexpr int kMaxDepth = 256;

// Creating entries in a folder takes both write and search permission, so both are asked for.
bool IsUsableBase(const QString& dir)
{
    if (dir.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(dir);
    struct stat st;
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return ::access(native.constData(), W_OK | X_OK) == 0;
}

// Empties the directory open on dirFd (the descriptor is consumed).
bool RemoveContents(int dirFd, int depth)
{
    // The top folder has depth 0, so 256 levels below it are still emptied. Each level keeps its
    // directory open while it works on the next.
    if (depth > kMaxDepth) {
        ::close(dirFd);
        return false;
    }
    // On success the stream owns the descriptor and closedir() closes it; on failure it is still
    // ours to close.
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return false;
    }
    bool ok = true;
    // Collect the names first: unlinking while reading may skip entries.
    QList<QByteArray> names;
    for (;;) {
        // readdir() returns null both at the end and on an error; only errno, cleared beforehand,
        // tells them apart.
        errno = 0;
        struct dirent* e = ::readdir(dir);
        if (!e) {
            if (errno != 0)
                ok = false;
            break;
        }
        const char* n = e->d_name;
        if ((n[0] == '.' && n[1] == 0) || (n[0] == '.' && n[1] == '.' && n[2] == 0))
            continue;
        names.push_back(QByteArray(n));
    }
    const int fd = ::dirfd(dir);
    for (const QByteArray& name : names) {
        struct stat st;
        // Looks at the entry itself, so a link to a folder counts as a link and is unlinked below.
        // An entry that has vanished meanwhile is no failure.
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) {
                if (!RemoveContents(sub, depth + 1))
                    ok = false;
                if (::unlinkat(fd, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                    ok = false;
                continue;
            }
            // Replaced by something else meanwhile: fall through and unlink it.
        }
        // A folder that could not be opened also arrives here; without AT_REMOVEDIR the call
        // refuses it, and the failure is recorded.
        if (::unlinkat(fd, name.constData(), 0) != 0 && errno != ENOENT)
            ok = false;
    }
    ::closedir(dir);
    return ok;
}

// Owns the folder for the life of the process. The path stays empty when no candidate could be
// used, and then nothing is removed.
class PrivateTemp {
public:
    PrivateTemp()
    {
        const QString candidates[] = { qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(),
                                       QStringLiteral("/tmp") };
        for (const QString& base : candidates) {
            if (!IsUsableBase(base))
                continue;
            // The X's are replaced to form a new, unique name, so processes sharing a base do not
            // collide. An invalid result moves on to the next candidate.
            m_dir.reset(new QTemporaryDir(base + QStringLiteral("/ambergleam-XXXXXX")));
            if (m_dir->isValid())
                break;
        }
        if (m_dir && m_dir->isValid()) {
            m_dir->setAutoRemove(false); // removed below, without following links
            m_path = m_dir->path();
            ::chmod(QFile::encodeName(m_path).constData(), 0700);
        }
    }
    ~PrivateTemp()
    {
        if (!m_path.isEmpty())
            RemoveTreeNoFollow(m_path);
    }
    QString Path() const { return m_path; }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

} // namespace

QString PrivateTempDir()
{
    // Built on the first call, once even with several threads; its destructor runs at normal exit,
    // so a killed process leaves its folder behind.
    static PrivateTemp temp;
    return temp.Path();
}

bool RemoveTreeNoFollow(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT;
    // A file or a link given as the path is itself removed, without a walk.
    if (!S_ISDIR(st.st_mode))
        return ::unlink(native.constData()) == 0 || errno == ENOENT;
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = RemoveContents(fd, 0);
    // Tried even after a partial failure; a folder that still has entries makes rmdir() fail, and
    // the result is false.
    if (::rmdir(native.constData()) != 0 && errno != ENOENT)
        return false;
    return ok;
}

} // namespace platform
