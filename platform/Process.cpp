#include "platform/Process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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

} // namespace

ProcessResult RunProcess(const QString& program, const QStringList& args, int timeoutMs, const QByteArray& stdinData,
                         const std::atomic<bool>* stop)
{
    ProcessResult r;
    if (program.isEmpty())
        return r;
    if (timeoutMs <= 0)
        timeoutMs = kDefaultTimeoutMs;

    QElapsedTimer clock;
    clock.start();
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QIODevice::ReadWrite);
    if (!p.waitForStarted(timeoutMs)) {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(2000);
            r.timedOut = true;
        }
        return r;
    }
    r.started = true;
    if (!stdinData.isEmpty())
        p.write(stdinData);
    p.closeWriteChannel();

    // In steps of a tenth of a second while a stop flag is watched.
    bool finished = false;
    for (;;) {
        const qint64 left = qMax<qint64>(1, timeoutMs - clock.elapsed());
        finished = p.waitForFinished(int(stop ? qMin<qint64>(left, 100) : left));
        if (finished || p.state() == QProcess::NotRunning)
            break;
        if (stop && *stop) {
            r.stopped = true;
            break;
        }
        if (clock.elapsed() >= timeoutMs) {
            r.timedOut = true;
            break;
        }
    }
    if (!finished && p.state() != QProcess::NotRunning) {
        r.timedOut = !r.stopped;
        p.kill();
        p.waitForFinished(5000);
    }
    r.stdOut = p.readAllStandardOutput();
    r.stdErr = p.readAllStandardError();
    if (r.timedOut || r.stopped) {
        r.exitCode = -1; // killed at its limit or on a stop: timedOut or stopped says so, crashed stays false
    } else {
        r.crashed = p.exitStatus() == QProcess::CrashExit;
        r.exitCode = r.crashed ? -1 : p.exitCode();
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
