// The recovery program's update against a local web server bound to
// 127.0.0.1: the version text and the offer it gives, a server that never
// answers, the verified download handed to the start hook, the failed
// downloads (their verdicts checked against openssl), and the probe's two
// commands over the same server; the offer and the elapsed line in each
// shipped language.
#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/update/RecoveryUpdate.h"
#include "recovery/update/RecoveryVersionRule.h"
#include "tests/support/TestSupport.h"
#include "tests/update/UpdateChannel.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "tests/support/ProgramResources.h"

namespace tst_update_recovery {

namespace {

// An upper bound, not a delay: the waits return as soon as their signal or value arrives, so only
// a failing run uses all of it.
constexpr int kWaitMs = 120000; // generous: sanitizers on a busy machine
// WriteStore clears everything under this key, so it must name test data only. initTestCase gives
// the same key to gApp, which ties the program to the store written here.
const QString kProductKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\"
                                           "Zudev Ororudod\\Update Test Product");

// Takes connections into its backlog and never answers.
class SilentServer {
public:
    // The port field stays 0, so the kernel picks a free port, and getsockname reads the choice
    // back. If a step fails, m_port stays 0, which callers can test through Port().
    SilentServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(a);
        // The order matters: getsockname overwrites the address with the bound one, so it must
        // follow bind. A listening socket completes connections in the kernel without accept, so a
        // client connects normally and then waits for a reply.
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

// The tampered case replaces "exit 0" in this text, so those words must stay in it. Its size is
// also the expected size that init stores.
const QByteArray kPackage = "#!/bin/sh\n# the package of the update tests\nexit 0\n";

} // namespace

// Runs the update windows and the probe program against one local channel that lives for the whole
// run. init restores the served package, the defaults, the hooks and the store before every row,
// so a row may damage them freely. A check starts when QCheckUpdate is constructed; its offer
// creates the download, and a verified download ends in the install and quit hooks. Those hooks
// only record into m_installed and m_quits, which the tests then inspect.
class TestUpdateRecovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void versionLines_data();
    void versionLines();
    void checkAgainstServer_data();
    void checkAgainstServer();
    void silentServerEndsWithinTimeout();
    void verifiedPackageReachesStartHook();
    void failedDownloads_data();
    void failedDownloads();
    void closingTheDownloadStopsIt();
    void folderSizeAndElapsedText();
    void probeCommands();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    void WriteStore(const QString& link, qint64 expectedSize);
    bool OpensslVerifies(const QString& file, const QString& sig, const QString& publicPem);

    // Started once in initTestCase, so the signing key stays the same for all rows while the
    // served files change.
    UpdateChannel m_channel;
    QString m_publicPem;
    // m_otherPem and m_otherKey hold one foreign public key in two forms: a PEM file for openssl
    // and base64 text for the defaults file.
    QString m_otherPem;
    QString m_otherKey;
    QString m_defaults;
    QStringList m_installed; // the packages the start hook was given
    // Counts calls of the quit hook. The hook does not end the application, so the test can go on
    // to check the windows.
    int m_quits = 0;
};

void TestUpdateRecovery::initTestCase()
{
    InitProgramResources();
    const QString error = m_channel.Start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_publicPem = m_channel.FilePath(QStringLiteral("public.pem"));
    // The channel hands out only the base64 body of its key. The PEM frame is added so that
    // openssl can read the same key the program is given.
    const QString pem =
        QStringLiteral("-----BEGIN PUBLIC KEY-----\n%1\n-----END PUBLIC KEY-----\n").arg(m_channel.PublicKey());
    QVERIFY(AgTest::WriteAll(m_publicPem, pem.toLatin1()));
    // A second key: a package signed with the right key fails against it.
    const QString otherPrivate = m_channel.FilePath(QStringLiteral("other.pem"));
    m_otherPem = m_channel.FilePath(QStringLiteral("other-public.pem"));
    QCOMPARE(
        AgTest::Run(QStringLiteral("openssl"), {"genpkey", "-algorithm", "ed25519", "-out", otherPrivate}).exitCode, 0);
    QCOMPARE(
        AgTest::Run(QStringLiteral("openssl"), {"pkey", "-in", otherPrivate, "-pubout", "-out", m_otherPem}).exitCode,
        0);
    // DER in base64 is the body of a PEM file without its frame, the form in which failedDownloads
    // writes UpdatePublicKey.
    const auto der =
        AgTest::Run(QStringLiteral("openssl"), {"pkey", "-in", otherPrivate, "-pubout", "-outform", "DER"});
    m_otherKey = QString::fromLatin1(der.out.toBase64());
    gApp.nProductCode = kProductDataRecovery;
    gApp.strProductKey = kProductKey;
}

// Qt Test calls this before every row, not just every slot, so each row starts from a correctly
// signed package and empty records.
void TestUpdateRecovery::init()
{
    gApp.nThemeCode = 1;
    gApp.bLangDE = 0;
    gApp.nProductCode = kProductDataRecovery;
    m_defaults = m_channel.WriteDefaults({});
    // Comes before the hooks are filled in, since it would otherwise drop them. It also keeps the
    // short time-out of silentServerEndsWithinTimeout from reaching later tests.
    recoveryupdate::ResetHooks();
    recoveryupdate::Hooks& hooks = recoveryupdate::CurrentHooks();
    hooks.defaultsPath = m_defaults;
    // Stands in for starting the package: it notes the path and runs nothing. The result is true
    // only if the file exists at the moment of the call.
    hooks.install = [this](const update::InstallStep& step) {
        m_installed << step.folder + QStringLiteral("/Ambergleam");
        return QFile::exists(m_installed.back());
    };
    hooks.quit = [this] { ++m_quits; };
    m_installed.clear();
    m_quits = 0;
    // Serves the package together with its signature. Tests that call Serve for the package
    // afterwards replace the package alone, and the signature then no longer fits.
    QVERIFY(m_channel.ServeSigned(QStringLiteral("Ambergleam"), kPackage));
    WriteStore(m_channel.Link(), kPackage.size());
}

void TestUpdateRecovery::cleanup()
{
    // The handler in failedDownloads refers to that test's local variables, so it is dropped
    // before any further event can call it.
    AgTest::ClearModalAnswers();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w))
            w->deleteLater();
    // deleteLater only posts an event. Sending it here destroys leftover dialogs now, so that they
    // are not still top-level windows in the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Clearing first removes values of an earlier call, so the last call in a test counts. An empty
// link is written as an empty value. A failed QVERIFY here leaves only this helper; the caller
// runs on, though the test is marked as failed.
void TestUpdateRecovery::WriteStore(const QString& link, qint64 expectedSize)
{
    auto s = platform::OpenRegistryKey(kProductKey);
    s->clear();
    s->setValue(QStringLiteral("EN/UpdateNewLink"), link);
    s->setValue(QStringLiteral("AverageUpdateSize"), QString::number(expectedSize));
    // The values must be written out before a checker or download is constructed.
    QVERIFY(platform::SyncSettings(*s));
}

bool TestUpdateRecovery::OpensslVerifies(const QString& file, const QString& sig, const QString& publicPem)
{
    // A missing signature counts as "not verified" without running openssl, which gives the
    // "nosig" row its verdict.
    if (!QFile::exists(file) || !QFile::exists(sig))
        return false;
    // The -rawin option hands openssl the whole file as the message instead of a finished digest,
    // as Ed25519 signs the message itself.
    return AgTest::Run(QStringLiteral("openssl"),
                       {"pkeyutl", "-verify", "-pubin", "-inkey", publicPem, "-rawin", "-in", file, "-sigfile", sig})
               .exitCode
           == 0;
}

// The line rule against the built-in 12.3.0.2.
void TestUpdateRecovery::versionLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind"); // 0 none, 1 minor, 2 major
    QTest::addColumn<QString>("prefix");
    QTest::newRow("12.3.0.5") << "12.3.0.5" << 1 << "12.3.0.5";
    QTest::newRow("13.0.0.1") << "13.0.0.1" << 2 << "13.0.0.1";
    QTest::newRow("12.3.1") << "12.3.1" << 1 << "12.3.1";
    QTest::newRow("equal with a word") << "12.3.0.2 beta" << 0 << "12.3.0.2";
    QTest::newRow("12.2.9.9") << "12.2.9.9" << 0 << "12.2.9.9";
    QTest::newRow("11.9.9.9") << "11.9.9.9" << 0 << "11.9.9.9";
    // A major of three digits gives no prefix and no offer, although 123 is above 12 as a number.
    QTest::newRow("123.0.0.0") << "123.0.0.0" << 0 << "";
    QTest::newRow("9.4.0.0") << "9.4.0.0" << 0 << "9.4.0.0";
    QTest::newRow("12.3.0.25") << "12.3.0.25" << 0 << "12.3.0.2";
    QTest::newRow("blanks around") << "  12.3.0.4 \r" << 1 << "12.3.0.4";
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("not a version") << "release" << 0 << "";
    // The letter stays in the prefix, but the line gives no offer even though its last field, 9,
    // is above 2.
    QTest::newRow("letters in the minor") << "12.x.0.9" << 0 << "12.x.0.9";
}

void TestUpdateRecovery::versionLines()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QString, prefix);
    const update::LineVerdict v = update::CompareRecoveryVersionLine(line, QStringLiteral("12.3.0.2"));
    // The enum is compared by number, so its values must stay 0 for none, 1 for minor and 2 for
    // major.
    QCOMPARE(int(v.kind), kind);
    QCOMPARE(v.prefix, prefix);
}

// The checker over the server: which version texts give an offer and what
// it says; a text under 4 bytes, an insecure link and a missing link give none.
void TestUpdateRecovery::checkAgainstServer_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("link");  // empty: the server's
    QTest::addColumn<QString>("offer"); // empty: no offer
    const QString tail = QStringLiteral(" is available. Click Update to proceed further.");
    QTest::newRow("minor on line 1") << QByteArray("12.3.0.5\r\n12.3.0.2\r\n") << ""
                                     << "A new minor update 12.3.0.5" + tail;
    QTest::newRow("both lines minor") << QByteArray("12.3.0.5\n12.3.0.5\n") << ""
                                      << "A new minor update 12.3.0.5" + tail;
    // The window makes one offer. With both kinds present the minor update is shown and the major
    // release is left out.
    QTest::newRow("minor wins over major") << QByteArray("12.3.0.5\n13.0.0.1\n") << ""
                                           << "A new minor update 12.3.0.5" + tail;
    QTest::newRow("major on line 2") << QByteArray("12.3.0.2\n13.0.0.0\n") << ""
                                     << "A new major release 13.0.0.0" + tail;
    QTest::newRow("only line 1") << QByteArray("12.3.0.3") << ""
                                 << "A new minor update 12.3.0.3" + tail;
    QTest::newRow("12.3.0.25 is not newer") << QByteArray("12.3.0.25\n12.3.0.2\n") << ""
                                            << "";
    QTest::newRow("older lines") << QByteArray("12.2.9.9\n11.9.9.9\n") << ""
                                 << "";
    QTest::newRow("third line never read") << QByteArray("12.3.0.2\n12.3.0.2\n13.0.0.0\n") << ""
                                           << "";
    // The newline counts towards the length: "13" and its newline make three bytes, one short of
    // the four in the next row.
    QTest::newRow("3 bytes") << QByteArray("13\n") << ""
                             << "";
    QTest::newRow("4 bytes") << QByteArray("13.0") << ""
                             << "A new major release 13.0" + tail;
    QTest::newRow("malformed") << QByteArray("<html>not found</html>\n") << ""
                               << "";
    // The host lies in a range reserved for documentation, so no real server is meant. Plain http
    // is accepted for the loopback server, as the silent server tests show.
    QTest::newRow("plain http elsewhere") << QByteArray("13.0.0.1\n") << "http://192.0.2.1/"
                                          << "";
    QTest::newRow("no link") << QByteArray("13.0.0.1\n") << "none"
                             << "";
}

void TestUpdateRecovery::checkAgainstServer()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, link);
    QFETCH(QString, offer);
    QVERIFY(m_channel.Serve(QStringLiteral("VeltranDataRecovery.txt"), text));
    // The store must be changed before the checker exists, because its constructor starts the
    // check. An empty link column keeps the one from init.
    if (link == QLatin1String("none"))
        WriteStore(QString(), kPackage.size());
    else if (!link.isEmpty())
        WriteStore(link, kPackage.size());
    QWidget owner;
    QCheckUpdate checker(&owner);
    QSignalSpy ended(&checker, &QCheckUpdate::checkEnded);
    // The spy is attached after the constructor, so the end must be signalled later from the event
    // loop, even when there is no link and nothing to fetch.
    QVERIFY(ended.count() == 1 || ended.wait(kWaitMs));
    QCOMPARE(ended.first().at(0).toBool(), !offer.isEmpty());
    QVERIFY(!checker.isVisible());
    if (offer.isEmpty()) {
        QVERIFY(!checker.Offer());
        return;
    }
    QVERIFY(checker.Offer() && checker.Offer()->isVisible());
    // The text field ends the sentence with a newline, which is added here to the expected offer.
    QCOMPARE(checker.Offer()->textEdit->toPlainText(), offer + QStringLiteral("\n"));
    QCOMPARE(checker.Offer()->size(), QSize(490, 384));
    // Cancel hides the offer but does not delete it at once, so the pointer may still be asked for
    // its visibility.
    checker.Offer()->CancelButton->click();
    QVERIFY(!checker.Offer()->isVisible());
}

// A server that takes the connection and never answers: the checker's
// constructor returns at once, events keep running, and the check ends by
// its time-out without an offer.
void TestUpdateRecovery::silentServerEndsWithinTimeout()
{
    // Declared before the checker so that it is destroyed after it: the connection stays open and
    // unanswered for the whole check.
    SilentServer silent;
    QVERIFY(silent.Port() > 0);
    WriteStore(QStringLiteral("http://127.0.0.1:%1/").arg(silent.Port()), 1);
    // Set before the checker is constructed, so the check starts with 300 ms, far below kWaitMs.
    // The wait therefore ends by the time-out of the check, not by that of the test.
    recoveryupdate::CurrentHooks().timeoutMs = 300;
    QWidget owner;
    QCheckUpdate checker(&owner);
    QVERIFY(checker.Engine().IsBusy());
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
    // With interval 0 the timer fires on each pass of the event loop, so a check that blocked the
    // thread would leave ticks at 0.
    tick.start(0);
    QSignalSpy ended(&checker, &QCheckUpdate::checkEnded);
    QVERIFY(ended.wait(kWaitMs));
    QCOMPARE(ended.first().at(0).toBool(), false);
    QVERIFY(checker.Result().timedOut);
    QVERIFY(ticks > 0); // the event loop ran while the server kept silent
    QVERIFY(!checker.Offer());
}

// Update in the offer: the verified package goes to the start hook once and
// the program is asked to end.
void TestUpdateRecovery::verifiedPackageReachesStartHook()
{
    QVERIFY(m_channel.Serve(QStringLiteral("VeltranDataRecovery.txt"), "12.3.0.9\n"));
    QWidget owner;
    QCheckUpdate checker(&owner);
    QSignalSpy ended(&checker, &QCheckUpdate::checkEnded);
    QVERIFY(ended.count() == 1 || ended.wait(kWaitMs));
    QVERIFY(checker.Offer());
    // The click creates the download before it returns, so Download() can be read on the next line
    // and the spy attached before the event loop runs again.
    checker.Offer()->UpdateButton->click();
    QDownloadApp* download = checker.Offer()->Download();
    QVERIFY(download);
    QVERIFY(!checker.Offer()->isVisible());
    QSignalSpy finished(download, &QDownloadApp::finished);
    QVERIFY(finished.count() == 1 || finished.wait(kWaitMs));
    QCOMPARE(download->CurrentState(), QDownloadApp::State::Started);
    QCOMPARE(m_installed.size(), 1);
    // The hook builds its path from the step's folder, the result holds the path of the download;
    // both must name the same file.
    QCOMPARE(m_installed.front(), download->Result().path);
    QCOMPARE(AgTest::ReadAll(m_installed.front()), kPackage);
    // Qt keeps permissions as one hex digit each for owner, user, group and other, so the mask
    // 0x7777 covers all four. The expected value is 0x7700: full rights for the owner and none for
    // group and other.
    QCOMPARE(QFile::permissions(download->Engine().DownloadFolder()) & 0x7777,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                 | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QCOMPARE(m_quits, 1);
    QVERIFY(!download->isVisible());
}

// Packages that must not be started: each ends in "Update failed" with the
// file deleted, and the verdict is the one openssl gives for the same file,
// signature and pinned key.
void TestUpdateRecovery::failedDownloads_data()
{
    QTest::addColumn<QString>("fault");
    // The control row: without it, a downloader that refused every package would pass the test.
    QTest::newRow("good") << "good";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("tampered") << "tampered";
    QTest::newRow("wrong key") << "wrongkey";
    QTest::newRow("no signature") << "nosig";
}

void TestUpdateRecovery::failedDownloads()
{
    QFETCH(QString, fault);
    const QString served = m_channel.ServeDir() + QStringLiteral("/Ambergleam");
    QString pinnedPem = m_publicPem;
    if (fault == QLatin1String("truncated")) {
        // Half the package is served while the store still expects the full size and the signature
        // belongs to the full text.
        QVERIFY(m_channel.Serve(QStringLiteral("Ambergleam"), kPackage.left(kPackage.size() / 2)));
    } else if (fault == QLatin1String("tampered")) {
        QByteArray evil = kPackage;
        // The replacement has the same length, so the size still matches and only the signature
        // can tell the files apart.
        evil.replace("exit 0", "exit 1");
        QVERIFY(m_channel.Serve(QStringLiteral("Ambergleam"), evil));
    } else if (fault == QLatin1String("wrongkey")) {
        // The package and signature stay intact; only the pinned key changes. The program gets it
        // through the defaults file and openssl through pinnedPem, so both judge by the same wrong
        // key. The sync writes the file before the download reads it.
        QSettings d(m_defaults, QSettings::IniFormat);
        d.setValue(QStringLiteral("UpdatePublicKey"), m_otherKey);
        d.sync();
        pinnedPem = m_otherPem;
    } else if (fault == QLatin1String("nosig")) {
        QVERIFY(QFile::remove(served + QStringLiteral(".sig")));
    }
    // The verdict is taken from the served files before the program runs, so it does not depend on
    // the downloaded copy.
    const bool opensslSays = OpensslVerifies(served, served + QStringLiteral(".sig"), pinnedPem);

    // The download window is modal too: it is left alone until the message comes.
    QStringList messages;
    // Declared first and assigned afterwards because the lambda refers to itself: for any modal
    // other than the message it registers itself again and waits for the next one.
    std::function<void(QWidget*)> answer;
    answer = [&messages, &answer](QWidget* modal) {
        if (auto* box = qobject_cast<ExtendedSmallMessageDlg*>(modal)) {
            messages << box->Title();
            box->OkButton->click();
        } else {
            AgTest::AnswerModals(answer);
        }
    };
    // Registered before the click, since the message can come up at any time once the download
    // runs.
    AgTest::AnswerModals(answer);
    QWidget owner;
    // The findings are built by hand, so this test needs neither a version text nor a checker.
    QShowUpdate offer(0, update::UpdateFindings{true, false, QStringLiteral("12.3.0.9"), QString()}, &owner);
    offer.show();
    offer.UpdateButton->click();
    QDownloadApp* download = offer.Download();
    QVERIFY(download);
    QSignalSpy finished(download, &QDownloadApp::finished);
    QVERIFY(finished.count() == 1 || finished.wait(kWaitMs));
    const bool verified = download->CurrentState() == QDownloadApp::State::Started;
    // Two separate checks: the program agrees with openssl, and only the "good" row verifies. The
    // first alone would also hold if both accepted a damaged package.
    QCOMPARE(verified, opensslSays);
    QCOMPARE(verified, fault == QLatin1String("good"));
    if (verified) {
        QCOMPARE(m_installed.size(), 1);
        return;
    }
    // The message may appear after finished is emitted, so the list is polled. It must hold
    // exactly one title.
    QTRY_COMPARE_WITH_TIMEOUT(messages, QStringList{QStringLiteral("Update failed")}, kWaitMs);
    QVERIFY(m_installed.isEmpty());
    QCOMPARE(m_quits, 0);
    QVERIFY(!QFile::exists(download->Engine().DownloadFolder() + QStringLiteral("/Ambergleam")));
    QVERIFY(!download->isVisible());
}

// Cancel and a window close end a download from a silent server at once.
void TestUpdateRecovery::closingTheDownloadStopsIt()
{
    SilentServer silent;
    WriteStore(QStringLiteral("http://127.0.0.1:%1/").arg(silent.Port()), 1);
    for (const bool byClose : {false, true}) {
        QWidget owner;
        // The owner deletes the download at the end of each pass, so closing and cancelling each
        // start with a fresh window.
        auto* download = new QDownloadApp(0, &owner);
        download->show();
        QCOMPARE(download->CurrentState(), QDownloadApp::State::Running);
        QSignalSpy finished(download, &QDownloadApp::finished);
        if (byClose)
            download->close();
        else
            download->CancelButton->click();
        // Cancelling may emit finished within the click or close itself, before wait is entered,
        // so the count is looked at first.
        QVERIFY(finished.count() == 1 || finished.wait(kWaitMs));
        QCOMPARE(download->CurrentState(), QDownloadApp::State::Cancelled);
        QVERIFY(m_installed.isEmpty());
    }
    // No link for the language: nothing starts, Cancel still closes it.
    WriteStore(QString(), 1);
    QWidget owner;
    QDownloadApp stalled(0, &owner);
    // The state is settled in the constructor, before the window is shown. Since no transfer runs,
    // Cancel must set the final state by itself.
    QCOMPARE(stalled.CurrentState(), QDownloadApp::State::Stalled);
    QVERIFY(!stalled.Engine().IsBusy());
    stalled.show();
    stalled.CancelButton->click();
    QCOMPARE(stalled.CurrentState(), QDownloadApp::State::Cancelled);
    QVERIFY(!stalled.isVisible());
}

void TestUpdateRecovery::folderSizeAndElapsedText()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub/.hidden")));
    QVERIFY(AgTest::WriteAll(dir.filePath(QStringLiteral("a")), QByteArray(1000, 'a')));
    QVERIFY(AgTest::WriteAll(dir.filePath(QStringLiteral(".b")), QByteArray(24, 'b')));
    QVERIFY(AgTest::WriteAll(dir.filePath(QStringLiteral("sub/.hidden/c")), QByteArray(76, 'c')));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("link"))));
    // 1000 + 24 + 76 = 1100: the hidden file and the file in the hidden subfolder count, while the
    // link to "a" does not; following it would give 2100.
    QCOMPARE(recoveryupdate::GetFolderSize(dir.path()), qint64(1100));
    QCOMPARE(recoveryupdate::GetFolderSize(dir.filePath(QStringLiteral("missing"))), qint64(0));
    // 3999 ms is cut to 3 seconds, not rounded to 4. 1572864 / 1048576 gives 1.50 MB.
    QCOMPARE(recoveryupdate::ElapsedText(3999, 1572864), QStringLiteral("Time Elapsed: 3 sec (1.50 MB copied) "));
}

// update-check prints one line per line of the text that yields; update-download
// gives openssl's verdict.
void TestUpdateRecovery::probeCommands()
{
    const auto probe = [](const QStringList& args) { return AgTest::Run(AgTest::ProbePath(), args); };
    // Without a product code the probe asks for Ambergleam.txt. It prints both kinds, whereas the
    // offer window would show only the minor update.
    QVERIFY(m_channel.Serve(QStringLiteral("Ambergleam.txt"), "12.3.0.5\n13.0.0.1\n"));
    auto r = probe({"update-check", m_channel.Link()});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("minor 12.3.0.5\nmajor 13.0.0.1\n"));
    QVERIFY(m_channel.Serve(QStringLiteral("VeltranDataRecovery.txt"), "12.3.0.25\n9.4.0.0\n"));
    // Ambergleam.txt is still served with newer versions, so the answer "none" also shows that the
    // product code selected the other text.
    r = probe({"update-check", m_channel.Link(), "--product-code=16"});
    QCOMPARE(r.out, QByteArray("none\n"));
    SilentServer silent;
    // A time-out is reported on standard output with its reason and exit code 1, which keeps it
    // apart from "none".
    r = probe({"update-check", QStringLiteral("http://127.0.0.1:%1/").arg(silent.Port()), "--timeout-ms=300"});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QByteArray("failed timed out\n"));

    QTemporaryDir out;
    const QString pub = QStringLiteral("--pubkey=") + m_publicPem;
    r = probe({"update-download", m_channel.Link(), out.path(), pub});
    QCOMPARE(r.exitCode, 1); // 10 MiB expected by default: the package is short
    r = probe({"update-download", m_channel.Link(), out.path(), pub,
               QStringLiteral("--expected-size=%1").arg(kPackage.size())});
    QCOMPARE(r.exitCode, 0);
    const QString path = out.path() + QStringLiteral("/updatetmp/Ambergleam");
    QCOMPARE(r.out, ("ok " + path + "\n").toUtf8());
    QVERIFY(OpensslVerifies(path, m_channel.ServeDir() + QStringLiteral("/Ambergleam.sig"), m_publicPem));
    // The output folder still holds the verified file of the run before. The failed run must leave
    // no package at that path, so an earlier success cannot be taken for its result.
    r = probe({"update-download", m_channel.Link(), out.path(), QStringLiteral("--pubkey=") + m_otherPem,
               QStringLiteral("--expected-size=%1").arg(kPackage.size())});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.startsWith("failed "));
    QVERIFY(!QFile::exists(path));
}

// With a shipped language's catalogue installed, the offer's buttons and
// sentence and the download's elapsed line are in that language, the version
// and the figures kept as they are.
void TestUpdateRecovery::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* l : {"DE", "FR", "ES", "IT", "DU", "BR", "JA", "CN", "KO", "HI"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void TestUpdateRecovery::textsInEveryLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    // One arg call fills both places: DE gives /Translation/DE/LANG_DE.qm.
    const QString qm = AgTest::BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(language);
    QVERIFY2(translator.load(qm), qPrintable(qm));
    QCoreApplication::installTranslator(&translator);
    // Returns an empty string if the catalogue lacks the text or repeats the English one. The loop
    // below then fails the row, so a language cannot pass by falling back to English.
    auto translated = [&](const char* context, const char* text) {
        const QString t = translator.translate(context, text);
        return t.isEmpty() || t == QLatin1String(text) ? QString() : t;
    };
    const QString update = translated("QShowUpdate", "Update");
    const QString cancel = translated("QShowUpdate", "Cancel");
    const QString available = translated("QShowUpdate", " is available. Click Update to proceed further.");
    const QString minor = translated("QShowUpdate", "A new minor update ");
    const QString elapsed = translated("QDownloadApp", "Time Elapsed: ");
    const QString copied = translated("QDownloadApp", " MB copied) ");
    for (const QString& t : {update, cancel, available, minor, elapsed, copied})
        QVERIFY2(!t.isEmpty(), qPrintable(language));

    QWidget owner;
    // Constructed after the catalogue is installed, so texts looked up in the constructor are
    // already translated.
    QShowUpdate offer(0, update::UpdateFindings{true, false, QStringLiteral("12.3.0.9"), QString()}, &owner);
    QCOMPARE(offer.UpdateButton->text(), update);
    QCOMPARE(offer.CancelButton->text(), cancel);
    // Both sides are trimmed because the field adds a newline and a translated part may begin or
    // end with a blank.
    QCOMPARE(offer.textEdit->toPlainText().trimmed(), (minor + QStringLiteral("12.3.0.9") + available).trimmed());
    // 3 * 1024 * 1024 / 2 is 1572864 bytes, or 1.50 MB. The figure keeps its decimal point in each
    // language, also where a comma is usual.
    QCOMPARE(recoveryupdate::ElapsedText(3000, 3 * 1024 * 1024 / 2),
             elapsed + QStringLiteral("3 sec (1.50")
                 + copied);
    // Taken out before the local translator goes out of scope, so that the next row starts without
    // this language.
    QCoreApplication::removeTranslator(&translator);
}

} // namespace tst_update_recovery

// Unlike the guiless main, this one creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(tst_update_recovery::TestUpdateRecovery)
#include "tst_update_recovery.moc"
