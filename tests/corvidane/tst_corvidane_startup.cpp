// The video repair program started as a user starts it: its file-list page
// at 850 x 600 (1062 x 750 at scale 1.25) with every control named, one
// instance at a time, a second start says so and ends with 0.
#include "platform/SingleInstance.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace tst_corvidane_startup {

namespace {
const QString kKey = QStringLiteral("62d60669-bb94-4a94-88bb-b964890a7e10");
}

class TestCorvidaneStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void oneInstance();
    void windowUnderXvfb_data();
    void windowUnderXvfb();
};

void TestCorvidaneStartup::initTestCase()
{
    for (const char* dir : {"TMPDIR", "XDG_RUNTIME_DIR"})
        if (!qEnvironmentVariableIsEmpty(dir))
            QVERIFY(QDir().mkpath(qEnvironmentVariable(dir)));
}

void TestCorvidaneStartup::oneInstance()
{
    const QString exe = AgTest::BinDir() + QStringLiteral("/Corvidane");
    QVERIFY(QFileInfo(exe).isExecutable());
    QProcess first;
    first.start(exe, QStringList());
    QVERIFY(first.waitForStarted(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!platform::SingleInstanceLock(kKey).TryLock() || first.state() != QProcess::Running,
                             120000);
    QCOMPARE(first.state(), QProcess::Running);

    const AgTest::ProcessResult second = AgTest::Run(exe, {}, 120000);
    QVERIFY(second.started && !second.timedOut);
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(second.err.contains("already running"), second.err.constData());
    QCOMPARE(first.state(), QProcess::Running); // the first is not disturbed

    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(60000));
    platform::SingleInstanceLock after(kKey);
    QVERIFY(after.TryLock());
}

void TestCorvidaneStartup::windowUnderXvfb_data()
{
    QTest::addColumn<QString>("screen"); // AMBERGLEAM_SCREEN: DPI, work width, work height; empty: the X server's
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("okButton"); // the middle of the message's OK button
    QTest::newRow("as the X server says") << ""
                                          << "850x600"
                                          << "440 148";
    QTest::newRow("120 DPI") << "120,1920,1080"
                             << "1062x750"
                             << "549 184";
    QTest::newRow("192 DPI on a 1366 x 768 screen") << "192,1366,728"
                                                    << "850x600"
                                                    << "440 148";
}

void TestCorvidaneStartup::windowUnderXvfb()
{
    QFETCH(QString, screen);
    QFETCH(QString, size);
    QFETCH(QString, okButton);
    for (const char* tool : {"xvfb-run", "xdotool"})
        AG_REQUIRE_TOOL(QString::fromLatin1(tool));
    // The program as a user starts it, on a screen of its own; xdotool waits
    // for its window and reads its size; a second start meanwhile must end
    // with 0 and leave the first one running. (The toolkit's X and D-Bus
    // libraries leave memory behind at exit, which is not ours to check.)
    const QString script =
        QStringLiteral(
            "QT_QPA_PLATFORM=xcb AMBERGLEAM_SCREEN='%1' '%2' & pid=$!; "
            "w=$(timeout 100 xdotool search --sync --onlyvisible --name '^Veltran Corvidane$' | head -n 1); "
            "xdotool getwindowgeometry \"$w\"; "
            "ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb AMBERGLEAM_SCREEN='%1' '%2' 2>/dev/null & second=$!; "
            "m=$(timeout 100 xdotool search --sync --onlyvisible --pid $second | head -n 1); "
            "xdotool mousemove --window \"$m\" %3 click 1; "
            "wait $second; echo \"second-exit=$?\"; "
            "kill -0 $pid && echo first-alive; kill $pid; wait $pid; exit 0")
            .arg(screen, AgTest::BinDir() + QStringLiteral("/Corvidane"), okButton);
    const AgTest::ProcessResult r =
        AgTest::Run(QStringLiteral("xvfb-run"),
                    {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24 -dpi 96"),
                     QStringLiteral("sh"), QStringLiteral("-c"), script},
                    180000);
    QVERIFY2(r.started && !r.timedOut, r.err.constData());
    QVERIFY2(r.out.contains("Geometry: " + size.toLatin1()), (r.out + r.err).constData());
    QVERIFY2(r.out.contains("second-exit=0"), (r.out + r.err).constData());
    QVERIFY2(r.out.contains("first-alive"), (r.out + r.err).constData());
}

} // namespace tst_corvidane_startup

QTEST_GUILESS_MAIN(tst_corvidane_startup::TestCorvidaneStartup)
#include "tst_corvidane_startup.moc"
