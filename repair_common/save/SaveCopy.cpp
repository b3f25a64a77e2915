/*
 * Copies a file under a temporary name in the destination's folder, then moves it to the final
 * name. One ok flag runs through the stages (create, clone, kernel copy, copy through memory,
 * sync, mode, rename); once it falls, the later stages are skipped and the temporary is removed.
 * The copied count links the ways of copying: what one has not delivered is left to the next.
 */
#include "repair_common/save/SaveCopy.h"

#include "platform/BlockIo.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace repair {

namespace {

constexpr qint64 kPiece = 4 * 1024 * 1024;

std::atomic<unsigned> g_copyWays{kCloneCopy | kKernelCopy};
std::atomic<uint64_t> g_kernelCopyCap{~uint64_t(0)};

QString ErrnoText(int e)
{
    return QString::fromLocal8Bit(strerror(e));
}

// Puts TEMP at TARGET unless TARGET exists (then EEXIST).
int RenameNoReplace(const QByteArray& temp, const QByteArray& target)
{
#ifdef SYS_renameat2
    if (::syscall(SYS_renameat2, AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(), 1 /* RENAME_NOREPLACE */)
        == 0)
        return 0;
    // These three errors mean that the call or its flag is not supported here, so the fallbacks
    // get their turn. Any other error, EEXIST among them, is the final answer.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
#endif
    // A file system without that rename: a hard link fails on an existing
    // name as well; without hard links either, look first.
    if (::link(temp.constData(), target.constData()) == 0) {
        ::unlink(temp.constData());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    struct stat st;
    // lstat looks at the name itself, so a symbolic link whose target is gone still counts as
    // existing.
    if (::lstat(target.constData(), &st) == 0)
        return EEXIST;
    return ::rename(temp.constData(), target.constData()) == 0 ? 0 : errno;
}

} // namespace

CopyResult CopyIntoPlace(const QString& source, const QString& destination, bool replace)
{
    CopyResult result;
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        result.failure = CopyFailure::Unreadable;
        return result;
    }
    const QByteArray target = QFile::encodeName(QFileInfo(destination).absoluteFilePath());
    // The temporary lies in the destination's folder because rename cannot cross file systems.
    // mkostemp writes the unique name into this buffer, which the later steps use.
    QByteArray temp = QFile::encodeName(QFileInfo(destination).absolutePath()) + "/.repair-save.XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        result.failure = CopyFailure::Other;
        result.detail = ErrnoText(errno);
        return result;
    }
    ::close(fd);
    platform::WritableFile out;
    bool ok = out.Create(QFile::decodeName(temp));
    const qint64 size = in.size();
    // The bytes once: a clone of the source's blocks where the file system
    // shares them, else the kernel's copy, and what it declined through
    // memory in pieces.
    qint64 copied = 0;
    const unsigned ways = g_copyWays.load();
    if (ok && (ways & kCloneCopy) && out.CloneFrom(in.handle()))
        copied = qint64(out.Position());
    if (ok && copied == 0 && (ways & kKernelCopy)) {
        const uint64_t cap = g_kernelCopyCap.load();
        uint64_t kernel = 0;
        ok = out.CopyFrom(in.handle(), 0, std::min<uint64_t>(uint64_t(size), cap), &kernel);
        copied = qint64(kernel);
    }
    // With a size of 10 MiB and a cap of 4 MiB the kernel delivers 4 MiB; reading resumes there
    // and the loop appends pieces of 4 and 2 MiB.
    if (ok && copied > 0 && !in.seek(copied)) {
        result.failure = CopyFailure::Unreadable;
        ok = false;
    }
    while (ok) {
        const QByteArray piece = in.read(kPiece);
        if (piece.isEmpty())
            break;
        ok = out.Append(piece.constData(), size_t(piece.size()));
        copied += piece.size();
    }
    // The size was taken before copying, so a source found shorter or longer at its end fails here
    // and is not put in place.
    if (ok && (in.error() != QFileDevice::NoError || copied != size)) {
        result.failure = CopyFailure::Unreadable;
        ok = false;
    }
    ok = ok && out.SyncAndClose();
    // An Unreadable set above is kept; only a failure without a cause yet is put down to the
    // output.
    if (!ok && result.failure == CopyFailure::None) {
        result.failure = out.DiskFull() ? CopyFailure::DestinationFull : CopyFailure::Other;
        result.detail = out.DiskFull() ? QString() : out.ErrorString();
    }
    out.Close();
    // mkostemp creates a file that only its owner can read. The mode is widened before the rename,
    // so the final name appears with it already set.
    if (ok && ::chmod(temp.constData(), 0644) != 0) {
        result.failure = CopyFailure::Other;
        result.detail = ErrnoText(errno);
        ok = false;
    }
    if (ok) {
        const int e =
            replace ? (::rename(temp.constData(), target.constData()) == 0 ? 0 : errno) : RenameNoReplace(temp, target);
        if (e != 0) {
            result.failure = e == EEXIST ? CopyFailure::Exists : CopyFailure::Other;
            result.detail = e == EEXIST ? QString() : ErrnoText(e);
            ok = false;
        }
    }
    if (!ok)
        ::unlink(temp.constData());
    return result;
}

void SetCopyWaysForTests(unsigned ways, uint64_t kernelBytes)
{
    g_copyWays.store(ways);
    g_kernelCopyCap.store(kernelBytes);
}

} // namespace repair
