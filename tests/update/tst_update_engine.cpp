// The update engine against a local web server started by the test: the
// check, the verified download and its failures, the time-out and cancel.
// The signing key is made by the test with OpenSSL; no key is kept anywhere.
#include "platform/Settings.h"
#include "recovery/update/UpdateEngine.h"
#include "recovery/update/UpdateSignature.h"
#include "tests/support/TestSupport.h"
#include "tests/update/UpdateChannel.h"

#include <QSignalSpy>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tst_update_engine {

using namespace update;

namespace {

// A socket that takes connections into its backlog and never answers.
class SilentServer {
public:
    SilentServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(a);
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 && ::listen(m_fd, 8) == 0
            && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            m_port = ntohs(a.sin_port);
    }
    ~SilentServer()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

const QByteArray kStubInstaller = "#!/bin/sh\n# stub installer of the update tests\necho installed > \"$1\"\n";

} // namespace

class TestUpdateEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void urlRules_data();
    void urlRules();
    void programsKeepTheirOwnNames();
    void publicKeyForms();
    void check_data();
    void check();
    void checkRefusesPlainHttp();
    void signedInstallerReachesInstallStep();
    void badDownloads_data();
    void badDownloads();
    void unreachableServerTimesOut();
    void cancelEndsDownload();

private:
    void ServeFile(const QString& name, const QByteArray& data);
    void WriteStore(const QString& link, const QString& version, qint64 expectedSize);
    CheckResult RunCheck(UpdateEngine& engine, bool asked);
    DownloadResult RunDownload(UpdateEngine& engine);

    UpdateChannel m_channel;
    QString m_serveDir;
    QString m_defaults;
    QString m_marker;
    QString m_publicKeyText;
    int m_port = 0;
};

void TestUpdateEngine::initTestCase()
{
    const QString error = m_channel.Start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_publicKeyText = m_channel.PublicKey();
    m_serveDir = m_channel.ServeDir();
    m_port = QUrl(m_channel.Link()).port();
}

void TestUpdateEngine::init()
{
    m_marker = m_channel.FilePath(QStringLiteral("marker"));
    m_defaults = m_channel.WriteDefaults({QStringLiteral("/bin/sh"), QStringLiteral("{installer}"), m_marker});
    QFile::remove(m_marker);
    QVERIFY(m_channel.ServeSigned(QStringLiteral("Fennolite"), kStubInstaller));
    WriteStore(m_channel.Link(), QStringLiteral("6.5.0.0"), kStubInstaller.size());
}

void TestUpdateEngine::ServeFile(const QString& name, const QByteArray& data)
{
    QVERIFY(AgTest::WriteAll(m_serveDir + QLatin1Char('/') + name, data));
}

void TestUpdateEngine::WriteStore(const QString& link, const QString& version, qint64 expectedSize)
{
    auto s = platform::OpenRegistryKey(QString::fromUtf8(kFennoliteUpdate.registryKey));
    s->clear();
    s->setValue(QStringLiteral("EN/UpdateNewLink"), link);
    s->setValue(QStringLiteral("DE/UpdateNewLink"), link);
    s->setValue(QStringLiteral("Version"), version);
    s->setValue(QStringLiteral("AverageUpdateSize"), QString::number(expectedSize));
    QVERIFY(platform::SyncSettings(*s));
}

CheckResult TestUpdateEngine::RunCheck(UpdateEngine& engine, bool asked)
{
    QSignalSpy spy(&engine, &UpdateEngine::checkFinished);
    if (!engine.CheckForUpdate(asked))
        return {};
    if (spy.isEmpty() && !spy.wait(120000))
        return {};
    return spy.takeFirst().at(0).value<CheckResult>();
}

DownloadResult TestUpdateEngine::RunDownload(UpdateEngine& engine)
{
    QSignalSpy spy(&engine, &UpdateEngine::downloadFinished);
    if (!engine.StartDownload())
        return {};
    if (spy.isEmpty() && !spy.wait(120000))
        return {};
    return spy.takeFirst().at(0).value<DownloadResult>();
}

void TestUpdateEngine::urlRules_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://updates.example.com/x/Fennolite.txt" << true;
    QTest::newRow("http loopback v4") << "http://127.0.0.1:8000/Fennolite.txt" << true;
    QTest::newRow("http loopback 127/8") << "http://127.1.2.3/a" << true;
    QTest::newRow("http loopback v6") << "http://[::1]:8000/a" << true;
    QTest::newRow("http localhost") << "http://localhost/a" << true;
    QTest::newRow("http elsewhere") << "http://updates.example.com/a" << false;
    QTest::newRow("http private net") << "http://192.168.1.2/a" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://updates.example.com/a" << false;
    QTest::newRow("credentials") << "https://user:pw@updates.example.com/a" << false;
    QTest::newRow("no host") << "https:///a" << false;
}

void TestUpdateEngine::urlRules()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(IsAllowedUpdateUrl(QUrl(url)), allowed);
}

void TestUpdateEngine::programsKeepTheirOwnNames()
{
    const UpdateProgram* programs[] = {&kAmbergleamUpdate, &kFennoliteUpdate, &kCorvidaneUpdate};
    QSet<QString> folders, installers, versionFiles, keys;
    for (const UpdateProgram* p : programs) {
        const QString name = QString::fromUtf8(p->name);
        QVERIFY(UpdateFolder(*p).endsWith(QLatin1Char('/') + name));
        QCOMPARE(QString::fromUtf8(p->installerName), name);
        QCOMPARE(QString::fromUtf8(p->versionFileName), name + QStringLiteral(".txt"));
        folders << UpdateFolder(*p);
        keys << QString::fromUtf8(p->registryKey);
    }
    QCOMPARE(folders.size(), 3);
    QCOMPARE(keys.size(), 3);
    QCOMPARE(QString::fromUtf8(kAmbergleamUpdate.builtInVersion), QStringLiteral("12.3.0.2"));
    QVERIFY(!kFennoliteUpdate.builtInVersion && !kCorvidaneUpdate.builtInVersion);
}

void TestUpdateEngine::publicKeyForms()
{
    const QByteArray der = QByteArray::fromBase64(m_publicKeyText.toLatin1());
    const QByteArray raw = ParseEd25519PublicKey(m_publicKeyText);
    QCOMPARE(raw.size(), 32);
    QCOMPARE(raw, der.right(32)); // the SubjectPublicKeyInfo ends in the raw key
    QCOMPARE(ParseEd25519PublicKey(QString::fromLatin1(raw.toBase64())), raw);
    QCOMPARE(ParseEd25519PublicKey(QStringLiteral("-----BEGIN PUBLIC KEY-----\n") + m_publicKeyText
                                   + QStringLiteral("\n-----END PUBLIC KEY-----\n")),
             raw);
    QVERIFY(ParseEd25519PublicKey(QString()).isEmpty());
    QVERIFY(ParseEd25519PublicKey(QStringLiteral("not base64 !!")).isEmpty());
    QVERIFY(ParseEd25519PublicKey(QString::fromLatin1(QByteArray(31, 'k').toBase64())).isEmpty());
    QVERIFY(ParseEd25519PublicKey(QString::fromLatin1((der + "x").toBase64())).isEmpty());
}

void TestUpdateEngine::check_data()
{
    QTest::addColumn<QByteArray>("versionText");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("minor");
    QTest::addColumn<QString>("major");
    const int found = int(CheckStatus::UpdateFound), none = int(CheckStatus::NoUpdate),
              failed = int(CheckStatus::Failed);
    QTest::newRow("minor") << QByteArray("6.5.1.0\r\n6.5.0.0\r\n") << false << found << "6.5.1.0"
                           << "";
    QTest::newRow("major line 2") << QByteArray("6.5.0.0\n7.0.0.0\n") << false << found << ""
                                  << "7.0.0.0";
    QTest::newRow("6.10") << QByteArray("6.10.0.0\n") << true << found << "6.10.0.0"
                          << "";
    QTest::newRow("older") << QByteArray("6.4.9.0\n6.4.9.0\n") << true << none << ""
                           << "";
    QTest::newRow("equal, asked") << QByteArray("6.5.0.0\n6.5.0.0\n") << true << none << ""
                                  << "";
    QTest::newRow("equal, not asked") << QByteArray("6.5.0.0\n6.5.0.0\n") << false << none << ""
                                      << "";
    QTest::newRow("three bytes") << QByteArray("7.0") << true << failed << ""
                                 << "";
}

void TestUpdateEngine::check()
{
    QFETCH(QByteArray, versionText);
    QFETCH(bool, asked);
    QFETCH(int, status);
    QFETCH(QString, minor);
    QFETCH(QString, major);
    ServeFile(QStringLiteral("Fennolite.txt"), versionText);
    UpdateEngine engine(kFennoliteUpdate);
    engine.SetDefaultsPath(m_defaults);
    const CheckResult r = RunCheck(engine, asked);
    QCOMPARE(int(r.status), status);
    QCOMPARE(r.askedByUser, asked);
    QCOMPARE(r.findings.minorVersion, minor);
    QCOMPARE(r.findings.majorVersion, major);
    QCOMPARE(r.error.isEmpty(), status != int(CheckStatus::Failed));
}

void TestUpdateEngine::checkRefusesPlainHttp()
{
    WriteStore(QStringLiteral("http://updates.example.com/"), QStringLiteral("6.5.0.0"), 1);
    UpdateEngine engine(kFennoliteUpdate);
    engine.SetDefaultsPath(m_defaults);
    const CheckResult c = RunCheck(engine, true);
    QCOMPARE(c.status, CheckStatus::Failed);
    QVERIFY(c.error.contains(QStringLiteral("https")));
    QCOMPARE(RunDownload(engine).status, DownloadStatus::Failed);
}

void TestUpdateEngine::signedInstallerReachesInstallStep()
{
    UpdateEngine engine(kFennoliteUpdate);
    engine.SetDefaultsPath(m_defaults);
    // A file from an earlier download is gone: the folder is emptied first.
    QVERIFY(QDir().mkpath(UpdateFolder(kFennoliteUpdate)));
    const QString stale = UpdateFolder(kFennoliteUpdate) + QStringLiteral("/stale");
    QVERIFY(AgTest::WriteAll(stale, "old"));
    const DownloadResult r = RunDownload(engine);
    QVERIFY2(r.status == DownloadStatus::Verified, qPrintable(r.error));
    QCOMPARE(r.path, UpdateFolder(kFennoliteUpdate) + QStringLiteral("/Fennolite"));
    QVERIFY(!QFile::exists(stale));
    QCOMPARE(QFileInfo(UpdateFolder(kFennoliteUpdate)).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(AgTest::ReadAll(r.path), kStubInstaller);

    const InstallStep step = PlanInstallStep(engine.Settings(), r.path);
    QVERIFY(!step.openFolder);
    QCOMPARE(step.program, QStringLiteral("/bin/sh"));
    QCOMPARE(step.arguments, (QStringList{r.path, m_marker}));
    QVERIFY(RunInstallCommand(step));
    QTRY_VERIFY_WITH_TIMEOUT(AgTest::ReadAll(m_marker) == "installed\n", 120000);

    // Without a configured command the step is opening the folder.
    UpdateSettings noCommand = engine.Settings();
    noCommand.installCommand.clear();
    const InstallStep open = PlanInstallStep(noCommand, r.path);
    QVERIFY(open.openFolder);
    QCOMPARE(open.folder, UpdateFolder(kFennoliteUpdate));
    QVERIFY(!RunInstallCommand(open));
}

void TestUpdateEngine::badDownloads_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("tampered") << "tampered";
    QTest::newRow("short") << "short";
    QTest::newRow("no signature") << "nosig";
    QTest::newRow("other key") << "otherkey";
    QTest::newRow("no key installed") << "nokey";
    QTest::newRow("key only in the user's store") << "userkey";
}

void TestUpdateEngine::badDownloads()
{
    QFETCH(QString, fault);
    if (fault == QLatin1String("tampered")) {
        QByteArray evil = kStubInstaller;
        evil.replace("installed", "installeD");
        ServeFile(QStringLiteral("Fennolite"), evil);
    } else if (fault == QLatin1String("short")) {
        WriteStore(QStringLiteral("http://127.0.0.1:%1/").arg(m_port), QStringLiteral("6.5.0.0"),
                   kStubInstaller.size() + 1);
    } else if (fault == QLatin1String("nosig")) {
        QFile::remove(m_serveDir + QStringLiteral("/Fennolite.sig"));
    } else if (fault == QLatin1String("otherkey")) {
        QSettings d(m_defaults, QSettings::IniFormat);
        d.setValue(QStringLiteral("UpdatePublicKey"), QString::fromLatin1(QByteArray(32, '\x11').toBase64()));
    } else {
        QSettings d(m_defaults, QSettings::IniFormat);
        d.remove(QStringLiteral("UpdatePublicKey"));
        if (fault == QLatin1String("userkey")) {
            auto s = platform::OpenRegistryKey(QString::fromUtf8(kFennoliteUpdate.registryKey));
            s->setValue(QStringLiteral("UpdatePublicKey"), m_publicKeyText);
        }
    }
    UpdateEngine engine(kFennoliteUpdate);
    engine.SetDefaultsPath(m_defaults);
    const DownloadResult r = RunDownload(engine);
    QCOMPARE(r.status, DownloadStatus::Failed);
    QVERIFY(!r.error.isEmpty());
    QVERIFY(r.path.isEmpty());
    QVERIFY(!QFile::exists(UpdateFolder(kFennoliteUpdate) + QStringLiteral("/Fennolite")));
    if (fault == QLatin1String("short"))
        QCOMPARE(r.error, QStringLiteral("Update failed due to partial download."));
}

void TestUpdateEngine::unreachableServerTimesOut()
{
    SilentServer silent;
    QVERIFY(silent.Port() > 0);
    WriteStore(QStringLiteral("http://127.0.0.1:%1/").arg(silent.Port()), QStringLiteral("6.5.0.0"), 1);
    UpdateEngine engine(kFennoliteUpdate);
    engine.SetDefaultsPath(m_defaults);
    engine.SetTimeoutMs(300);
    const CheckResult c = RunCheck(engine, true);
    QCOMPARE(c.status, CheckStatus::Failed);
    QVERIFY(c.timedOut);
    const DownloadResult d = RunDownload(engine);
    QCOMPARE(d.status, DownloadStatus::Failed);
    QVERIFY(d.timedOut);
}

void TestUpdateEngine::cancelEndsDownload()
{
    SilentServer silent;
    WriteStore(QStringLiteral("http://127.0.0.1:%1/").arg(silent.Port()), QStringLiteral("6.5.0.0"), 1);
    UpdateEngine engine(kFennoliteUpdate);
    engine.SetDefaultsPath(m_defaults);
    QSignalSpy spy(&engine, &UpdateEngine::downloadFinished);
    QVERIFY(engine.StartDownload());
    QVERIFY(engine.IsBusy());
    QVERIFY(!engine.CheckForUpdate(true)); // one transfer at a time
    engine.Cancel();
    QVERIFY(spy.wait(120000));
    QCOMPARE(spy.takeFirst().at(0).value<DownloadResult>().status, DownloadStatus::Cancelled);
    QVERIFY(!engine.IsBusy());
    // A transfer left running when the engine goes away ends with it.
    auto* pending = new UpdateEngine(kFennoliteUpdate);
    pending->SetDefaultsPath(m_defaults);
    QVERIFY(pending->CheckForUpdate(false));
    delete pending;
}

} // namespace tst_update_engine

QTEST_GUILESS_MAIN(tst_update_engine::TestUpdateEngine)
#include "tst_update_engine.moc"
