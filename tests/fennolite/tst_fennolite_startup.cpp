// The photo repair program started as a user starts it: one instance at a
// time, a second start says so and ends with 0, a killed instance's lock
// does not block the next start.
#include "platform/SingleInstance.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {
const QString kKey = QStringLiteral("62d60669-bb94-4a94-88bb-b964890a7e12");
}

class TestFennoliteStartup : public QObject {
    Q_OBJECT
private slots:
    void oneInstance();
};

void TestFennoliteStartup::oneInstance()
{
    const QString exe = AgTest::BinDir() + QStringLiteral("/Fennolite");
    QVERIFY(QFileInfo(exe).isExecutable());
    QProcess first;
    first.start(exe, QStringList());
    QVERIFY(first.waitForStarted(60000));
    // The first instance holds the lock once its window is up.
    QTRY_VERIFY_WITH_TIMEOUT(!platform::SingleInstanceLock(kKey).TryLock() || first.state() != QProcess::Running,
                             120000);
    QCOMPARE(first.state(), QProcess::Running);

    const AgTest::ProcessResult second = AgTest::Run(exe, {}, 120000);
    QVERIFY(second.started && !second.timedOut);
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(second.err.contains("already running"), second.err.constData());

    // Killed, the first instance leaves nothing that blocks.
    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(60000));
    platform::SingleInstanceLock after(kKey);
    QVERIFY(after.TryLock());
}

QTEST_GUILESS_MAIN(TestFennoliteStartup)
#include "tst_fennolite_startup.moc"
