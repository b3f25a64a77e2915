// Starts the built program twice: the second start is refused with the
// message and exit code 0; after the first is killed, a new start runs.
#include "tests/app_ui/OffscreenLeaks.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_app_single_instance {

class TestAppSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartIsRefused();

private:
    QProcessEnvironment Environment(const QTemporaryDir& home) const;
    // Starts the program and waits until it shows its splash (it has passed
    // the single-instance check by then).
    bool StartAndWaitRunning(QProcess& process, const QProcessEnvironment& env);
    QString Program() const { return AgTest::BinDir() + QStringLiteral("/Ambergleam"); }
};

QProcessEnvironment TestAppSingleInstance::Environment(const QTemporaryDir& home) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("AMBERGLEAM_SCREEN", "96,1920,1040");
    env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("HOME", home.path());
    env.insert("GTK_THEME", "Adwaita:dark");
    // The run log tells when the splash shows.
    env.insert("QT_LOGGING_RULES", "ambergleam.startup.debug=true");
    // The program under the sanitizers: the same allowance for the offscreen
    // plugin's screen as in this test.
    QFile suppressions(home.filePath("lsan.supp"));
    if (suppressions.open(QIODevice::WriteOnly))
        suppressions.write(AG_OFFSCREEN_LEAK_PATTERNS);
    env.insert("LSAN_OPTIONS", "suppressions=" + suppressions.fileName());
    return env;
}

bool TestAppSingleInstance::StartAndWaitRunning(QProcess& process, const QProcessEnvironment& env)
{
    process.setProcessEnvironment(env);
    process.setProgram(Program());
    process.start();
    if (!process.waitForStarted(20000))
        return false;
    // The lock is taken before the splash shows; the splash appears within a
    // few seconds even under the sanitizers.
    QByteArray err;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        process.waitForReadyRead(200);
        err += process.readAllStandardError();
        if (err.contains("splash shown"))
            return true;
        if (process.state() != QProcess::Running) {
            qWarning("program ended early: %s", err.constData());
            return false;
        }
    }
    return false;
}

void TestAppSingleInstance::secondStartIsRefused()
{
    QVERIFY2(QFile::exists(Program()), qPrintable(Program()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QDir(home.path()).mkpath("runtime");
    QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner);
    const QProcessEnvironment env = Environment(home);

    QProcess first;
    QVERIFY(StartAndWaitRunning(first, env));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(Program(), QStringList());
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(second.readAllStandardError().contains("Veltran Zudev Ororudod is already running."),
             "refusal text missing");
    QCOMPARE(first.state(), QProcess::Running);

    // A killed instance leaves nothing that blocks the next start.
    first.kill();
    QVERIFY(first.waitForFinished(20000));
    QProcess third;
    QVERIFY(StartAndWaitRunning(third, env));
    QVERIFY(!third.readAllStandardError().contains("already running"));
    third.kill();
    QVERIFY(third.waitForFinished(20000));
}

} // namespace tst_app_single_instance

QTEST_GUILESS_MAIN(tst_app_single_instance::TestAppSingleInstance)
#include "tst_app_single_instance.moc"
