#include "platform/ProcessGroup.h"

#include <signal.h>
#include <unistd.h>

namespace platform {

GroupProcess::~GroupProcess()
{
    if (state() != QProcess::NotRunning) {
        EndGroup();
        waitForFinished(5000);
    }
}

void GroupProcess::EndGroup()
{
    const qint64 pid = processId();
    // The group exists while its leader has not been reaped; its id is the
    // leader's own, which cannot be reused meanwhile.
    if (pid > 0 && state() != QProcess::NotRunning)
        ::kill(-pid_t(pid), SIGKILL);
    kill();
}

void GroupProcess::setupChildProcess()
{
    ::setsid(); // in the child, before the program starts
}

} // namespace platform
