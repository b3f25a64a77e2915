#pragma once
// A child program that runs in a process group of its own, so that ending
// it at its time limit also ends whatever it started itself (helpers,
// splash programs) and nothing else: never a program found by its name.
#include <QProcess>

namespace platform {

class GroupProcess : public QProcess {
public:
    using QProcess::QProcess;
    ~GroupProcess() override;
    // Ends the child and every process of its group at once.
    void EndGroup();

protected:
    void setupChildProcess() override;
};

} // namespace platform
