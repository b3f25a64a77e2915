// Outside programs, the single-instance lock across processes, memory status,
// special folders and the private folder's removal at exit.
#include "platform/Process.h"
#include "platform/SingleInstance.h"
#include "platform/SystemInfo.h"
#include "platform/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <pthread.h>
#include <sched.h>
#include <vector>

namespace tst_platform_process {

using namespace platform;

// QtTest runs each private slot as a test of its own, and a slot whose name ends in _data supplies
// the rows for the slot of the same name. The class has no fields, so what the tests share is the
// process itself: its signal mask, its processor affinity and its environment. XDG_RUNTIME_DIR has
// to be set before the run, and platform_test_helper has to lie beside this executable, because
// the lock and temp folder tests start it from there.
class TestPlatformProcess : public QObject {
    Q_OBJECT

private slots:
    // printf repeats its format for every argument left over, so each argument comes back in its
    // own pair of brackets. A shell in between would split the first at its semicolon and expand
    // the second. The empty QString must still arrive as an argument and gives the final "[]".
    void argumentsReachTheChildUnchanged()
    {
        const QString printf = FindProgram(QStringLiteral("printf"));
        QVERIFY(!printf.isEmpty());
        // The doubled backslash leaves a backslash and an n in the format, which printf itself
        // turns into the line break.
        const QStringList args = { QStringLiteral("[%s]\\n"), QStringLiteral("two words; rm -rf /nothing"),
                                   QStringLiteral("$(echo no) `echo no` | > *"), QStringLiteral("'\"quoted\""),
                                   QString() };
        const ProcessResult r = RunProcess(printf, args, 10000);
        QVERIFY(r.started);
        QVERIFY(!r.timedOut);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.stdOut, QByteArray("[two words; rm -rf /nothing]\n[$(echo no) `echo no` | > *]\n['\"quoted\"]\n[]\n"));
    }

    void standardStreamsAndExitCodes()
    {
        // cat ends when its input ends, so an exit code of 0 within the limit also shows that the
        // runner closes the child's input after writing it.
        const ProcessResult cat = RunProcess(FindProgram(QStringLiteral("cat")), {}, 10000, QByteArray("line 1\nline 2\n"));
        QCOMPARE(cat.exitCode, 0);
        QCOMPARE(cat.stdOut, QByteArray("line 1\nline 2\n"));

        // A program that fails by itself has started and has not crashed. The code is compared
        // with zero and not with a fixed number because ls implementations differ in the one they
        // give.
        const ProcessResult ls = RunProcess(FindProgram(QStringLiteral("ls")), { QStringLiteral("/no/such/path") }, 10000);
        QVERIFY(ls.started);
        QVERIFY(!ls.crashed);
        QVERIFY(ls.exitCode != 0);
        QVERIFY(!ls.stdErr.isEmpty());

        // A program that cannot be started is told apart by started being false, and an empty name
        // ends the same way. Callers must look at started before they read the exit code.
        const ProcessResult missing = RunProcess(QStringLiteral("/no/such/program"), {}, 10000);
        QVERIFY(!missing.started);
        QVERIFY(!missing.timedOut);
        QVERIFY(!RunProcess(QString(), {}, 1000).started);
    }

    // The limit of 300 is in milliseconds, against a child that would sleep for 30 seconds. The
    // bound of 10 seconds lies between the two: a runner that waits for the natural end fails,
    // while a slow machine has ample room.
    void timeoutKills()
    {
        QElapsedTimer t;
        t.start();
        const ProcessResult r = RunProcess(FindProgram(QStringLiteral("sleep")), { QStringLiteral("30") }, 300);
        QVERIFY(r.started);
        QVERIFY(r.timedOut);
        QVERIFY(r.exitCode != 0);
        QVERIFY2(t.elapsed() < 10000, "the child was not stopped at its time limit");
    }

    void streamsOfAnySizeAtOnce()
    {
        // Four pipe buffers' worth each way: a runner that writes all the
        // input before it reads would wait for ever on a child that answers
        // as it reads.
        QByteArray input(4 << 20, Qt::Uninitialized);
        // A fixed seed gives the same bytes on each run. The unsigned product wraps modulo 2^32,
        // which is well defined, and the top byte is used because the low bits of such a generator
        // repeat after short cycles. The first step gives x = 3554416254, whose top byte is 211.
        quint32 x = 12345;
        for (char& c : input) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        // tee copies its input to its output and to /dev/stderr, so 4 MiB flow in and 4 MiB come
        // back on each of two pipes. If one of them were not drained, tee would block on it and
        // stop reading.
        const ProcessResult tee = RunProcess(QStringLiteral("tee"), { QStringLiteral("/dev/stderr") }, 60000, input);
        QVERIFY(tee.started);
        QCOMPARE(tee.exitCode, 0);
        QVERIFY(tee.stdOut == input);
        QVERIFY(tee.stdErr == input);

        // A child that reads none of its input ends this process neither.
        const ProcessResult deaf = RunProcess(QStringLiteral("true"), {}, 10000, input);
        // The program exits while most of the input is still unwritten. Writing to a pipe without
        // a reader raises SIGPIPE, whose default action would end the test program before it got
        // here.
        QVERIFY(deaf.started);
        QVERIFY(!deaf.timedOut);
        QCOMPARE(deaf.exitCode, 0);
    }

    void childStartsWithDefaultSignals()
    {
        // This process ignores broken pipes once it has run a child, and a
        // thread may block signals; the child has neither.
        QVERIFY(RunProcess(QStringLiteral("true"), {}, 10000).started);
        sigset_t usr1, before;
        sigemptyset(&usr1);
        sigaddset(&usr1, SIGUSR1);
        // A signal mask is inherited through fork and exec, so blocking SIGUSR1 here gives the
        // runner something it has to clear in the child.
        pthread_sigmask(SIG_BLOCK, &usr1, &before);
        // /proc/self is the process that opens it, so grep reports its own masks, which are those
        // the child was started with.
        const ProcessResult status = RunProcess(QStringLiteral("grep"), { QStringLiteral("-E"), QStringLiteral("^Sig(Blk|Ign)"), QStringLiteral("/proc/self/status") }, 10000);
        // The mask is put back before the first check, since a failed QCOMPARE returns from the
        // function and would leave SIGUSR1 blocked for the tests after it.
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        QCOMPARE(status.exitCode, 0);
        const QList<QByteArray> lines = status.stdOut.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        // The C library's own two signals above the standard ones are its
        // business, in the child as in any program it starts.
        const quint64 standard = (quint64(1) << 31) - 1;
        // mid(7) skips the label "SigBlk:" or "SigIgn:", and the rest is a hexadecimal mask in
        // which bit n - 1 stands for signal n. The constant has bits 0 to 30 set and so covers
        // signals 1 to 31. An ignored SIGPIPE, number 13, would show up as 0x1000.
        QCOMPARE(lines[0].mid(7).trimmed().toULongLong(nullptr, 16) & standard, quint64(0));
        QCOMPARE(lines[1].mid(7).trimmed().toULongLong(nullptr, 16) & standard, quint64(0));

        // So a pipeline's writer ends when its reader has gone (141 = 128 + SIGPIPE).
        const ProcessResult pipeline = RunProcess(QStringLiteral("bash"), { QStringLiteral("-c"), QStringLiteral("yes | head -c 1 >/dev/null; echo \"${PIPESTATUS[0]}\"") }, 10000);
        // PIPESTATUS[0] is the status of yes, the writer. With SIGPIPE ignored, yes would get a
        // write error instead and end with an ordinary failure code.
        QCOMPARE(pipeline.stdOut, QByteArray("141\n"));
    }

    void howTheChildEndedIsReported()
    {
        // The shell sends the signal to itself, so it has no exit code of its own. That is
        // reported as crashed together with an exit code of -1.
        const ProcessResult crash = RunProcess(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("kill -SEGV $$") }, 10000);
        QVERIFY(crash.started);
        QVERIFY(crash.crashed);
        QVERIFY(!crash.timedOut);
        QCOMPARE(crash.exitCode, -1);

        QElapsedTimer t;
        // The timer runs over both the stopped child and the one that leaves a program behind, so
        // the bound at the end covers the two together.
        t.start();
        // The flag is already set before the run. The child is still started and then ended, which
        // is why started and stopped are both expected.
        const std::atomic<bool> stop{ true };
        const ProcessResult stopped = RunProcess(QStringLiteral("sleep"), { QStringLiteral("30") }, 60000, QByteArray(), &stop);
        QVERIFY(stopped.started);
        QVERIFY(stopped.stopped);
        QVERIFY(!stopped.timedOut);
        QVERIFY(!stopped.crashed);
        QCOMPARE(stopped.exitCode, -1);

        // A program the child leaves running holds the pipes open; the run
        // ends with the child.
        const ProcessResult parent = RunProcess(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("sleep 30 & echo $!") }, 20000);
        // The shell prints the process id of the sleep it left in the background. That sleep
        // inherited the output pipe, so waiting for the end of the stream would take 30 seconds.
        const qint64 orphan = parent.stdOut.trimmed().toLongLong();
        // Text that is no number converts to 0, and kill with process id 0 signals the caller's
        // whole process group, this test included. The kill comes before the checks so that a
        // failed one leaves no sleeper behind.
        if (orphan > 0)
            ::kill(pid_t(orphan), SIGKILL);
        QVERIFY(!parent.timedOut);
        QCOMPARE(parent.exitCode, 0);
        QVERIFY(orphan > 0);
        QVERIFY2(t.elapsed() < 10000, "a stop or a child's end was not seen at once");
    }

    void siblingExecutablePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("bare name") << "Fennolite" << true;
        // The suffix is removed before the path is built, so both accepted rows lead to the same
        // file name, and the test can compare with one fixed ending.
        QTest::newRow("windows suffix dropped") << "Fennolite.exe" << true;
        QTest::newRow("sub-folder") << "bin/Fennolite" << false;
        QTest::newRow("absolute") << "/usr/bin/env" << false;
        QTest::newRow("parent") << "../Fennolite" << false;
        QTest::newRow("dots only") << ".." << false;
        QTest::newRow("backslash") << "..\\Fennolite" << false;
        QTest::newRow("empty") << "" << false;
    }

    void siblingExecutablePath()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString path = SiblingExecutablePath(name);
        if (accepted)
            QCOMPARE(path, QCoreApplication::applicationDirPath() + QStringLiteral("/Fennolite"));
        else
            QVERIFY(path.isEmpty());
    }

    // A name that is not found and an empty name both give an empty string. Passed on to
    // RunProcess, that is reported as a child that did not start.
    void findProgram()
    {
        const QString sh = FindProgram(QStringLiteral("sh"));
        QVERIFY(QFileInfo(sh).isAbsolute());
        QVERIFY(QFileInfo(sh).isExecutable());
        QVERIFY(FindProgram(QStringLiteral("no-such-program-here")).isEmpty());
        QVERIFY(FindProgram(QString()).isEmpty());
    }

    void startDetached()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file name is relative, so it can appear in the temporary folder only if the third
        // argument became the child's working folder.
        QVERIFY(StartDetached(FindProgram(QStringLiteral("touch")), { QStringLiteral("created-here") }, dir.path()));
        const QString expected = dir.filePath(QStringLiteral("created-here"));
        // StartDetached does not wait for the child, so the file may appear after the call has
        // returned. The macro keeps checking for up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(expected), 10000);
        QVERIFY(!StartDetached(QStringLiteral("/no/such/program"), {}, dir.path()));
    }

    void singleInstanceInProcess()
    {
        QVERIFY(QDir().mkpath(qEnvironmentVariable("XDG_RUNTIME_DIR")));
        const QString key = QStringLiteral("platform-test-in-process");
        // Held by pointer so that the test can destroy this lock while the second one lives on.
        // Destroying it is what frees the key.
        auto first = std::make_unique<SingleInstanceLock>(key);
        QVERIFY(first->TryLock());
        QVERIFY(first->IsLocked());
        QVERIFY(first->TryLock()); // asking again keeps it
        QVERIFY(first->LockFilePath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/')));

        SingleInstanceLock second(key);
        QCOMPARE(second.LockFilePath(), first->LockFilePath());
        // Two objects in one process must exclude each other too. Classic fcntl record locks
        // belong to the process and would let the second one in.
        QVERIFY(!second.TryLock());
        QVERIFY(!second.IsLocked());

        SingleInstanceLock other(QStringLiteral("platform-test-other-key"));
        QVERIFY(other.LockFilePath() != first->LockFilePath());
        QVERIFY(other.TryLock());

        first.reset();
        // The object that was refused earlier can try again and succeeds, so a failed TryLock
        // leaves it usable.
        QVERIFY(second.TryLock());
    }

    void singleInstanceAcrossProcesses()
    {
        const QString key = QStringLiteral("platform-test-across-processes");
        QProcess holder;
        holder.start(SiblingExecutablePath(QStringLiteral("platform_test_helper")), { QStringLiteral("hold-lock"), key });
        QVERIFY(holder.waitForStarted(10000));
        // The wait also ends when the helper has exited. The line read next is then empty and the
        // comparison fails at once, not after 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine() || holder.state() == QProcess::NotRunning, 20000);
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

        SingleInstanceLock lock(key);
        QVERIFY(!lock.TryLock());

        // A holder that dies without any clean-up leaves nothing locked.
        holder.kill(); // SIGKILL
        // The lock is tried only after the helper has been reaped, because the kernel closes a
        // dead process's files during its exit and an earlier try could still find it locked.
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        QVERIFY(lock.TryLock());

        // And now the helper is the one turned away.
        QProcess second;
        second.start(SiblingExecutablePath(QStringLiteral("platform_test_helper")), { QStringLiteral("hold-lock"), key });
        QVERIFY(second.waitForFinished(20000));
        // The lock object above must still be alive here, as it is what makes the helper answer
        // "busy" and exit with 2.
        QCOMPARE(second.exitCode(), 2);
        QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("busy"));
    }

    void parseMemInfo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qulonglong>("total");
        QTest::addColumn<qulonglong>("available");
        QTest::addColumn<uint>("load");
        // Values in kB are multiplied by 1024, and the load is the share that is not available:
        // (16000000 - 4000000) * 100 / 16000000 = 75. MemFree plays no part when MemAvailable is
        // there.
        QTest::newRow("current kernel")
            << QByteArray("MemTotal:       16000000 kB\nMemFree:         1000000 kB\nMemAvailable:    4000000 kB\nBuffers:  1 kB\n")
            << true << 16000000ULL * 1024 << 4000000ULL * 1024 << 75u;
        // Without MemAvailable the sum of free, buffers and cached stands in: 100 + 50 + 250 = 400
        // of 1000 kB, which leaves a load of 60.
        QTest::newRow("old kernel without MemAvailable")
            << QByteArray("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n")
            << true << 1000ULL * 1024 << 400ULL * 1024 << 60u;
        // Without the clamp, total minus available would be negative, or wrap around to a huge
        // value in unsigned arithmetic.
        QTest::newRow("available above total is clamped")
            << QByteArray("MemTotal: 1000 kB\nMemAvailable: 5000 kB\n") << true << 1000ULL * 1024 << 1000ULL * 1024 << 0u;
        // The lines come in reverse order here, so the parser may not rely on MemTotal being
        // first.
        QTest::newRow("nothing available") << QByteArray("MemAvailable: 0 kB\nMemTotal: 8 kB\n") << true << 8ULL * 1024 << 0ULL << 100u;
        QTest::newRow("zero total") << QByteArray("MemTotal: 0 kB\nMemAvailable: 0 kB\n") << false << 0ULL << 0ULL << 0u;
        QTest::newRow("no total") << QByteArray("MemAvailable: 10 kB\n") << false << 0ULL << 0ULL << 0u;
        // The number is above the largest 64-bit value, about 1.8 * 10^19, so it has to be refused
        // and not wrapped.
        QTest::newRow("huge total") << QByteArray("MemTotal: 99999999999999999999 kB\nMemAvailable: 1 kB\n") << false << 0ULL << 0ULL << 0u;
        QTest::newRow("garbage") << QByteArray("MemTotal: lots\n:::\n\0\xff", 19) << false << 0ULL << 0ULL << 0u;
    }

    // The figures are compared for refused texts as well, so a failure must leave zeros: the row
    // without a total has 10 kB available, yet 0 is expected.
    void parseMemInfo()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(qulonglong, total);
        QFETCH(qulonglong, available);
        QFETCH(uint, load);
        const MemoryStatus st = ParseMemInfo(text);
        QCOMPARE(st.ok, ok);
        QCOMPARE(qulonglong(st.totalBytes), total);
        QCOMPARE(qulonglong(st.availableBytes), available);
        QCOMPARE(uint(st.loadPercent), load);
    }

    void memoryStatusOfThisMachine()
    {
        const MemoryStatus st = QueryMemoryStatus();
        QVERIFY(st.ok);
        // 64 << 20 is 67108864 bytes. The bound also catches a forgotten factor of 1024: a machine
        // with 16000000 kB would report too small a total.
        QVERIFY(st.totalBytes >= 64ULL << 20);
        QVERIFY(st.availableBytes <= st.totalBytes);
        QVERIFY(st.loadPercent <= 100);
        QVERIFY(MemoryLoadPercent() <= 100);
    }

    // The processors counted are those the affinity mask leaves (as under
    // taskset), not all the machine has: one, then two of the usable ones.
    void usableProcessorsFollowTheAffinity()
    {
        cpu_set_t all;
        CPU_ZERO(&all);
        QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
        QCOMPARE(UsableProcessors(), CPU_COUNT(&all));
        std::vector<int> usable;
        // The usable processors need not be numbered from 0 without gaps, so their numbers are
        // collected before the smaller masks are made from them.
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &all))
                usable.push_back(c);
        // With a single usable processor the second round is left out.
        for (size_t keep : {size_t(1), size_t(2)}) {
            if (usable.size() < keep)
                break;
            cpu_set_t some;
            CPU_ZERO(&some);
            for (size_t i = 0; i < keep; ++i)
                CPU_SET(usable[i], &some);
            QCOMPARE(sched_setaffinity(0, sizeof some, &some), 0);
            const int counted = UsableProcessors();
            // The full mask returns before the count is compared, because a failed comparison
            // leaves the function and later tests would stay confined to one or two processors.
            QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
            QCOMPARE(counted, int(keep));
        }
    }

    void specialFolders()
    {
        const QString home = SpecialFolderPath(SpecialFolder::Home);
        QCOMPARE(home, QDir::homePath());
        for (SpecialFolder f : { SpecialFolder::Desktop, SpecialFolder::Documents, SpecialFolder::Pictures,
                                 SpecialFolder::Music, SpecialFolder::Movies, SpecialFolder::Downloads }) {
            const QString p = SpecialFolderPath(f);
            QVERIFY(QFileInfo(p).isAbsolute());
            QVERIFY(p.startsWith(home));
        }
        const QString appData = SpecialFolderPath(SpecialFolder::AppData);
        QVERIFY(QFileInfo(appData).isDir()); // created on demand
        // Temp is the private folder itself, so what is put there goes away with it at exit.
        QCOMPARE(SpecialFolderPath(SpecialFolder::Temp), PrivateTempDir());
    }

    void privateFolderRemovedAtExit()
    {
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString target = outside.filePath(QStringLiteral("target.txt"));
        {
            // The inner scope closes the file, so its content is written out before the helper
            // starts.
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("stay");
        }
        QVERIFY(QDir().mkpath(qEnvironmentVariable("XDG_RUNTIME_DIR")));
        QProcess p;
        p.start(SiblingExecutablePath(QStringLiteral("platform_test_helper")), { QStringLiteral("temp-dir"), target });
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        const QString dir = QString::fromLocal8Bit(p.readAllStandardOutput().trimmed());
        QVERIFY(!dir.isEmpty());
        QVERIFY(dir.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/')));
        // The helper printed this path while it ran. Once it has exited the folder must be gone,
        // while the target file, which lies outside it, must keep its content.
        QVERIFY(!QFileInfo::exists(dir));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("stay"));
    }
};

} // namespace tst_platform_process

// This main function creates a QCoreApplication, which applicationDirPath needs, and does without
// a display.
QTEST_GUILESS_MAIN(tst_platform_process::TestPlatformProcess)
#include "tst_platform_process.moc"
