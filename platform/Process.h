#pragma once
// Outside programs: always an argument list, never a shell string; always a
// time limit. Siblings of the running program are started from its own
// folder by absolute path.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

namespace platform {

struct ProcessResult {
    bool started = false;
    bool timedOut = false;
    bool crashed = false;
    bool stopped = false; // killed because the caller's stop flag was raised
    int exitCode = -1;
    QByteArray stdOut;
    QByteArray stdErr;
};

// Runs program with args, waits at most timeoutMs (then kills it and sets
// timedOut). A limit of 0 or less means the default of 60 seconds. With a
// stop flag, the program is killed within a tenth of a second of the flag
// being raised (and stopped is set).
ProcessResult RunProcess(const QString& program, const QStringList& args, int timeoutMs,
                         const QByteArray& stdinData = QByteArray(), const std::atomic<bool>* stop = nullptr);

// Starts a program detached with its working folder; false when it could not start.
bool StartDetached(const QString& program, const QStringList& args, const QString& workingDir);

// Absolute path of a sibling executable in the running program's folder, or
// in the given folder ("Fennolite" -> "<appdir>/Fennolite").
QString SiblingExecutablePath(const QString& exeName, const QString& folder = QString());

// Looks a program up on PATH; empty when absent.
QString FindProgram(const QString& name);

} // namespace platform
