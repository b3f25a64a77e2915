// The photo repair program started as a user starts it: one instance at a
// time, a second start says so and ends with 0, a killed instance's lock
// does not block the next start.
#include "platform/SingleInstance.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace tst_fennolite_startup {

namespace {
const QString kKey = QStringLiteral("62d60669-bb94-4a94-88bb-b964890a7e12");
}

class TestFennoliteStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void oneInstance();
    void windowUnderXvfb_data();
    void windowUnderXvfb();
};

void TestFennoliteStartup::initTestCase()
{
    for (const char* dir : {"TMPDIR", "XDG_RUNTIME_DIR"})
        if (!qEnvironmentVariableIsEmpty(dir))
            QVERIFY(QDir().mkpath(qEnvironmentVariable(dir)));
}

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

void TestFennoliteStartup::windowUnderXvfb_data()
{
    QTest::addColumn<QString>("screen"); // AMBERGLEAM_SCREEN: DPI, work width, work height; empty: the X server's
    QTest::addColumn<QString>("size");
    QTest::newRow("as the X server says") << ""
                                          << "850x600";
    QTest::newRow("120 DPI forced") << "120,1920,1080"
                                    << "1062x750";
    QTest::newRow("144 DPI on a small screen") << "144,1280,800"
                                               << "1062x750";
}

void TestFennoliteStartup::windowUnderXvfb()
{
    QFETCH(QString, screen);
    QFETCH(QString, size);
    for (const char* tool : {"xvfb-run", "xdotool"})
        AG_REQUIRE_TOOL(QString::fromLatin1(tool));
    // The program as a user starts it, on a screen of its own; xdotool waits
    // for its window to be shown and reads its size.
    const QString script =
        QStringLiteral("QT_QPA_PLATFORM=xcb AMBERGLEAM_SCREEN='%1' '%2' & pid=$!; "
                       "w=$(timeout 100 xdotool search --sync --onlyvisible --name '^Veltran Fennolite$' | head -n 1); "
                       "xdotool getwindowgeometry \"$w\"; kill $pid; wait $pid; exit 0")
            .arg(screen, AgTest::BinDir() + QStringLiteral("/Fennolite"));
    const AgTest::ProcessResult r =
        AgTest::Run(QStringLiteral("xvfb-run"),
                    {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24 -dpi 100"),
                     QStringLiteral("sh"), QStringLiteral("-c"), script},
                    120000);
    QVERIFY2(r.started && !r.timedOut, r.err.constData());
    QVERIFY2(r.out.contains("Geometry: " + size.toLatin1()), (r.out + r.err).constData());
}

} // namespace tst_fennolite_startup

QTEST_GUILESS_MAIN(tst_fennolite_startup::TestFennoliteStartup)
#include "tst_fennolite_startup.moc"
