/*
 * Finds the tests' folders through environment variables, runs peer programs, reads, writes and
 * hashes files, and handles waits that need an event loop. RunKeptUnder and ProbeDriveVolumes both
 * go through Run, which copies platform::RunProcess's result into the tests' own struct.
 * AnswerModals queues a handler and starts Poll, which runs from the Qt event loop, so a test
 * queues its answer before the call that blocks in a modal. That queue and the kept process
 * results are shared by the whole test program.
 */
#include "tests/support/TestSupport.h"

#include "platform/Process.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QListView>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <openssl/evp.h>
#include <thread>
#include <unistd.h>

namespace AgTest {

// A variable set to an empty string counts as unset and gives the fallback.
static QString EnvOr(const char* name, const QString& fallback)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}

QString SourceDir() { return EnvOr("AG_SOURCE_DIR", QDir::currentPath()); }
QString BinaryDir() { return EnvOr("AG_BINARY_DIR", QDir::currentPath()); }
// Fallbacks build on each other: with AG_BINARY_DIR=/b and AG_BIN_DIR unset this is /b/bin.
QString BinDir() { return EnvOr("AG_BIN_DIR", BinaryDir() + "/bin"); }
QString FixtureDir()
{
    const QString dir = EnvOr("AG_FIXTURE_DIR", BinaryDir() + "/fixtures");
    QDir().mkpath(dir);
    return dir;
}
QString TestDataDir() { return EnvOr("AG_TESTDATA_DIR", SourceDir() + "/../shared/testdata"); }
QString ProbePath() { return BinaryDir() + "/tests/bin/ambergleam-probe"; }

ProcessResult Run(const QString& program, const QStringList& args, int timeoutMs, const QByteArray& input)
{
    const platform::ProcessResult p = platform::RunProcess(program, args, timeoutMs, input);
    ProcessResult r;
    r.started = p.started;
    r.timedOut = p.timedOut;
    r.exitCode = p.exitCode;
    r.out = p.stdOut;
    r.err = p.stdErr;
    return r;
}

ProcessResult RunKeptUnder(const QString& keptUnder, const QString& file, const QString& program,
                           const QStringList& args)
{
    // The added slash keeps a sibling out: /t/fix covers /t/fix/a.img but not /t/fixtures/a.img.
    if (!file.startsWith(keptUnder + QLatin1Char('/')))
        return Run(program, args);
    static QHash<QString, ProcessResult> kept;
    // The file is not in the key, so the arguments have to name it, or two files would share one
    // answer. The newline separates "a b" as one argument from "a" and "b" as two.
    const QString key = program + QLatin1Char('\n') + args.join(QLatin1Char('\n'));
    const auto it = kept.constFind(key);
    if (it != kept.constEnd())
        return *it;
    const ProcessResult p = Run(program, args);
    // A run that ended with a failing exit code is kept too; one that did not start or timed out
    // is tried afresh next time.
    if (p.started && !p.timedOut)
        kept.insert(key, p);
    return p;
}

QStringList ProbeDriveVolumes(const QStringList& images, QByteArray* error)
{
    const ProcessResult r = Run(ProbePath(), QStringList{QStringLiteral("drives")} + images);
    QStringList volumes;
    if (r.exitCode != 0) {
        *error = r.err.isEmpty() ? QByteArray("the probe did not run") : r.err;
        return volumes;
    }
    // kind disk start sectors sector_size fs name
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
        // A row with start 2048 and fs ntfs becomes "2048 ntfs". The first output line, the column
        // heads, was dropped by mid(1), and a row whose fs is "-" adds nothing.
        const QStringList c = line.split(QLatin1Char('\t'));
        if (c.size() >= 6 && c[5] != QLatin1String("-"))
            volumes << c[2] + QLatin1Char(' ') + c[5];
    }
    return volumes;
}

bool HaveTool(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Through OpenSSL: Qt's SHA-256 takes its input a byte at a time. (The
// program's own FileHash is not used here, so that a test program does not
// link the program's globals.)
QByteArray Sha256OfFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return {};
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(buffer.data(), buffer.size());
        // A read error gives an empty result, not the digest of the part read so far. An empty
        // file still has a digest, that of no bytes.
        if (n < 0) return {};
        if (n == 0) break;
        if (EVP_DigestUpdate(ctx.get(), buffer.constData(), size_t(n)) != 1) return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

QByteArray Sha256(const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

namespace {
std::deque<std::function<void(QWidget*)>> g_handlers;
// True while a Poll is scheduled or running, so that AnswerModals never starts a second chain of
// timers.
bool g_timerArmed = false;

void Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        if (g_handlers.empty()) {
            g_timerArmed = false;
            return;
        }
        // The modal is not up yet: look again on the next pass of the event loop, for as long as a
        // handler waits.
        QTimer::singleShot(0, Poll);
        return;
    }
    QPointer<QWidget> guard(modal);
    std::function<void(QWidget*)> handler;
    if (!g_handlers.empty()) {
        // Taken off the queue before it is called, so the handler may itself queue an answer for a
        // following modal.
        handler = std::move(g_handlers.front());
        g_handlers.pop_front();
    }
    if (handler) {
        handler(modal);
    } else if (auto* d = qobject_cast<QDialog*>(modal)) {
        d->reject();
    } else {
        modal->close();
    }
    if (!g_handlers.empty()) QTimer::singleShot(0, Poll);
    else g_timerArmed = false;
}
} // namespace

void AnswerModals(std::function<void(QWidget*)> handler)
{
    g_handlers.push_back(std::move(handler));
    if (!g_timerArmed) {
        g_timerArmed = true;
        QTimer::singleShot(0, Poll);
    }
}

// A Poll already scheduled still runs: it stops if no modal is up, and otherwise rejects or closes
// the active one.
void ClearModalAnswers() { g_handlers.clear(); }

bool WaitForThreadEnd(QThread& thread, int timeoutMs)
{
    bool ended = thread.isFinished();
    if (!ended) {
        QEventLoop loop;
        // The queued connection runs the lambda in the thread that owns the loop, so `ended` is
        // written by the caller's thread alone.
        QObject::connect(&thread, &QThread::finished, &loop, [&] { ended = true; loop.quit(); },
                         Qt::QueuedConnection);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        ended = thread.isFinished(); // finished before the connection was made
        if (!ended)
            loop.exec();
    }
    // The finished signal comes shortly before the thread is really gone; wait() covers that rest.
    // It has its own timeoutMs, so the whole call can take up to twice that.
    return ended && thread.wait(timeoutMs);
}

Fifo::Fifo(const QString& path)
    : m_path(path)
{
    // mkfifo fails when the path already exists; m_made then stays false and the destructor leaves
    // that file alone.
    m_made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

Fifo::~Fifo()
{
    if (m_made) QFile::remove(m_path);
}

bool Fifo::OpenedWithin(const std::function<void()>& open, int timeoutMs)
{
    // The packaged task holds an exception thrown by open in its future, where it would otherwise
    // end the program from the worker thread.
    std::packaged_task<void()> task(open);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool inTime = done.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
    if (!inTime) {
        // The open waits for a writer: be one, then let go.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // Joined before the descriptor is closed, so a writer is there until the blocked open has
        // returned. The non-blocking open gives -1 when no reader is waiting any more. The result
        // stays false either way.
        worker.join();
        if (fd >= 0) ::close(fd);
    } else {
        worker.join();
    }
    return inTime;
}

QStringList FileDialogListing(const QString& folder, const QString& filter, int options, int timeoutMs)
{
    QFileDialog dialog(nullptr, QStringLiteral("listing"), folder, filter);
    dialog.setOptions(QFileDialog::Options(options));
    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!model || !view)
        return {QStringLiteral("(not Qt's own dialog)")};
    QEventLoop loop;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    dialog.show();
    // Rows already present mean the folder is loaded and its signal may have passed; waiting for
    // it could then use up the whole timeout.
    if (model->rowCount(model->index(folder)) == 0)
        loop.exec();
    QCoreApplication::processEvents(); // the view's filter follows the model's rows
    QStringList names;
    QAbstractItemModel* shown = view->model();
    const QModelIndex root = view->rootIndex();
    for (int i = 0; i < shown->rowCount(root); ++i) {
        const QModelIndex index = shown->index(i, 0, root);
        // The view's model may be a proxy, whose indexes do not fit the file system model, so each
        // entry is looked up again by its path.
        if (!model->isDir(model->index(folder + QLatin1Char('/') + index.data().toString())))
            names << index.data().toString();
    }
    names.sort();
    return names;
}

} // namespace AgTest
