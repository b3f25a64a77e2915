#include "platform/Process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// Used when a caller passes no positive limit: a child never runs unbounded.
constexpr int kDefaultTimeoutMs = 60000;

QString RunningProgramDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return exe.isEmpty() ? QString() : QFileInfo(exe).absolutePath();
}

// A child is started with posix_spawn, which does not copy this process's
// page tables as fork() does: with a large address space (a million found
// records, or a sanitizer's shadow memory) that copy costs more than the
// child's own start.
struct Descriptor {
    explicit Descriptor(int f = -1) : fd(f) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    bool Valid() const { return fd >= 0; }
    void Close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int fd;
};

struct Pipe {
    Pipe() = default;
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    bool Open()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        readEnd = ends[0];
        writeEnd = ends[1];
        return true;
    }
    void CloseRead()
    {
        if (readEnd >= 0)
            ::close(readEnd);
        readEnd = -1;
    }
    void CloseWrite()
    {
        if (writeEnd >= 0)
            ::close(writeEnd);
        writeEnd = -1;
    }
    int readEnd = -1;
    int writeEnd = -1;
};

// The child's standard streams, and every signal at its default with none
// blocked, whatever this process ignores or blocks.
struct SpawnSetup {
    SpawnSetup()
    {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        ::posix_spawnattr_setsigmask(&attributes, &none);
        ::posix_spawnattr_setsigdefault(&attributes, &all);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup()
    {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    void Dup(int from, int to) { ::posix_spawn_file_actions_adddup2(&actions, from, to); }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

// Writing to a child that has stopped reading gives EPIPE instead of ending
// this process (as a started QProcess also leaves it).
void IgnoreBrokenPipes()
{
    static const bool once = [] {
        struct sigaction ignore;
        std::memset(&ignore, 0, sizeof ignore);
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, nullptr);
        return true;
    }();
    (void)once;
}

void SetNonBlocking(int fd)
{
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Appends what can be read now; false at the end of the stream or on an error.
bool ReadSome(int fd, QByteArray& to)
{
    if (fd < 0)
        return true;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            to.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EAGAIN;
    }
}

} // namespace

ProcessResult RunProcess(const QString& program, const QStringList& args, int timeoutMs, const QByteArray& stdinData,
                         const std::atomic<bool>* stop)
{
    ProcessResult r;
    if (program.isEmpty())
        return r;
    if (timeoutMs <= 0)
        timeoutMs = kDefaultTimeoutMs;
    IgnoreBrokenPipes();

    QElapsedTimer clock;
    clock.start();
    Pipe in, out, err;
    if (!in.Open() || !out.Open() || !err.Open())
        return r;
    SpawnSetup setup;
    setup.Dup(in.readEnd, STDIN_FILENO);
    setup.Dup(out.writeEnd, STDOUT_FILENO);
    setup.Dup(err.writeEnd, STDERR_FILENO);

    const QByteArray file = QFile::encodeName(program);
    std::vector<QByteArray> argBytes;
    argBytes.reserve(size_t(args.size()) + 1);
    argBytes.push_back(file);
    for (const QString& a : args)
        argBytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    if (::posix_spawnp(&pid, file.constData(), &setup.actions, &setup.attributes, argv.data(), environ) != 0)
        return r;
    r.started = true;
    in.CloseRead();
    out.CloseWrite();
    err.CloseWrite();
    SetNonBlocking(in.writeEnd);
    SetNonBlocking(out.readEnd);
    SetNonBlocking(err.readEnd);
    if (stdinData.isEmpty())
        in.CloseWrite();

    // The child's end is watched through a descriptor of its own where the
    // kernel gives one, else by asking for it at short steps.
#ifdef SYS_pidfd_open
    Descriptor exitWatch(int(::syscall(SYS_pidfd_open, pid, 0)));
#else
    Descriptor exitWatch;
#endif
    qint64 written = 0;
    bool exited = false;
    bool reaped = false; // false when another part of the process took the child's status
    int status = 0;
    for (;;) {
        if (!exited) {
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            reaped = done == pid;
            exited = reaped || (done < 0 && errno != EINTR);
        }
        if (exited) {
            // What the child wrote before it ended is in the pipes; a
            // program it left running may hold them open, and is not waited for.
            ReadSome(out.readEnd, r.stdOut);
            ReadSome(err.readEnd, r.stdErr);
            break;
        }
        const qint64 left = timeoutMs - clock.elapsed();
        if (stop && stop->load()) {
            r.stopped = true;
            break;
        }
        if (left <= 0) {
            r.timedOut = true;
            break;
        }
        qint64 wait = left;
        if (stop)
            wait = qMin<qint64>(wait, 100);
        if (!exitWatch.Valid())
            wait = qMin<qint64>(wait, 10);

        pollfd fds[4];
        nfds_t n = 0;
        const auto watch = [&](int fd, short events) {
            if (fd >= 0)
                fds[n++] = pollfd{ fd, events, 0 };
        };
        watch(exitWatch.fd, POLLIN);
        watch(in.writeEnd, POLLOUT);
        watch(out.readEnd, POLLIN);
        watch(err.readEnd, POLLIN);
        if (::poll(fds, n, int(wait)) < 0 && errno != EINTR)
            break;
        if (in.writeEnd >= 0) {
            const ssize_t w = ::write(in.writeEnd, stdinData.constData() + written, size_t(stdinData.size() - written));
            if (w > 0)
                written += w;
            // A child that reads no more of its input is not an error of ours.
            if (written >= stdinData.size() || (w < 0 && errno != EAGAIN && errno != EINTR))
                in.CloseWrite();
        }
        if (!ReadSome(out.readEnd, r.stdOut))
            out.CloseRead();
        if (!ReadSome(err.readEnd, r.stdErr))
            err.CloseRead();
    }
    if (!exited) {
        // Killed at its limit or on a stop: timedOut or stopped says so,
        // crashed stays false.
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ReadSome(out.readEnd, r.stdOut);
        ReadSome(err.readEnd, r.stdErr);
        r.timedOut = !r.stopped;
        r.exitCode = -1;
        return r;
    }
    if (!reaped) {
        r.exitCode = -1;
    } else if (WIFEXITED(status)) {
        r.exitCode = WEXITSTATUS(status);
    } else {
        r.crashed = true;
        r.exitCode = -1;
    }
    return r;
}

bool StartDetached(const QString& program, const QStringList& args, const QString& workingDir)
{
    if (program.isEmpty())
        return false;
    qint64 pid = 0;
    return QProcess::startDetached(program, args, workingDir, &pid);
}

QString SiblingExecutablePath(const QString& exeName, const QString& folder)
{
    QString name = exeName;
    // Program names keep no Windows suffix here.
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")) || name.contains(QChar(0)))
        return QString();
    const QString dir = folder.isEmpty() ? RunningProgramDir() : folder;
    if (dir.isEmpty())
        return QString();
    return dir + QLatin1Char('/') + name;
}

QString FindProgram(const QString& name)
{
    if (name.isEmpty())
        return QString();
    return QStandardPaths::findExecutable(name);
}

} // namespace platform
