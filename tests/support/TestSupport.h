#pragma once
// Helpers shared by the tests: where fixtures and tools are, running a peer
// tool, hashing files, and answering modal dialogs that a test triggers.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QThread;
class QWidget;

namespace AgTest {

QString SourceDir();   // the repository
QString BinaryDir();   // the build folder
QString BinDir();      // executables and the data files beside them
QString FixtureDir();  // generated fixtures (created on demand)
QString TestDataDir(); // ../shared/testdata: images made by others
QString ProbePath();   // tests/bin/ambergleam-probe

struct ProcessResult {
    int exitCode = -1;
    bool started = false;
    bool timedOut = false;
    QByteArray out;
    QByteArray err;
};
// Runs a program with an argument list (no shell), waits up to timeoutMs.
ProcessResult Run(const QString& program, const QStringList& args, int timeoutMs = 120000,
                  const QByteArray& input = QByteArray());
// Run(program, args) about a file. A file under keptUnder (a fixture folder,
// which stays as it is for the whole run) has its answers kept: asked the
// same again, the run gives the first answer.
ProcessResult RunKeptUnder(const QString& keptUnder, const QString& file, const QString& program,
                           const QStringList& args);
// The volumes of "ambergleam-probe drives IMAGE...", as "start fs" of each
// node that names a file system; *error gets the probe's complaint when it
// fails (the list is then empty).
QStringList ProbeDriveVolumes(const QStringList& images, QByteArray* error);
// True when the program is found on PATH.
bool HaveTool(const QString& program);
// What a test reports for a program that is not on PATH.
inline QByteArray MissingTool(const QString& program)
{
    return (program + QStringLiteral(" is not installed (scripts/install-deps installs it)")).toUtf8();
}

// A file's bytes, empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Writes a file whole (made or truncated first); false when not all of it was written.
bool WriteAll(const QString& path, const QByteArray& data);

QByteArray Sha256OfFile(const QString& path); // hex, empty when unreadable
QByteArray Sha256(const QByteArray& data);    // hex

// A FIFO made for a test of sources that must refuse it. OpenedWithin runs
// an open on another thread and waits at most timeoutMs for it; an open that
// is still blocked then is released by opening the FIFO for writing, so that
// the test ends (and fails) instead of hanging.
class Fifo {
public:
    explicit Fifo(const QString& path);
    ~Fifo();
    bool Made() const { return m_made; }
    const QString& Path() const { return m_path; }
    bool OpenedWithin(const std::function<void()>& open, int timeoutMs = 10000);

private:
    QString m_path;
    bool m_made = false;
};

// Runs this thread's event loop until `thread` has ended (serving its queued
// and blocking calls meanwhile), at most timeoutMs; true when it ended, and
// then all it did comes before what the caller does next. The way to wait for
// a worker whose signals a QSignalSpy records: QSignalSpy::wait on such a
// signal races with the spy's bookkeeping on the worker.
bool WaitForThreadEnd(QThread& thread, int timeoutMs);

// Answers the next modal widget (dialog or message box) that becomes active:
// the handler runs on a zero-delay timer once the modal loop is up. Handlers are
// taken in order; with none left, a modal is closed with reject().
void AnswerModals(std::function<void(QWidget*)> handler);
void ClearModalAnswers();

// The names Qt's file dialog lists in `folder` under the name filter `filter`
// ("Images (*.jpg *.png)"), the dialog made with `options` as the programs
// make theirs; folders are not listed. At most timeoutMs for the listing.
QStringList FileDialogListing(const QString& folder, const QString& filter, int options, int timeoutMs = 30000);

} // namespace AgTest

// Fails the running test when a program it needs is missing. Every tool the
// tests use is installed by scripts/install-deps, so a missing one is a
// fault of the set-up that a skip would hide.
#define AG_REQUIRE_TOOL(program) \
    QVERIFY2(AgTest::HaveTool(program), AgTest::MissingTool(program).constData())
