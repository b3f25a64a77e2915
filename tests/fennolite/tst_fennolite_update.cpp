// The photo repair program's update through its own dialogs, against a local
// channel (python3 -m http.server with a key made for the run): versions
// compared by integer fields, "No update available." only when asked, a
// signed stub installer reaching the install step, a tampered or short one
// reported as "Update failed" while the program stays, and a silent server
// ending in the time-out.
#include "photo_repair/app/PhotoUpdateDownload.h"
#include "photo_repair/app/PhotoUpdateOffer.h"
#include "platform/Settings.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "tests/support/TestSupport.h"
#include "tests/update/UpdateChannel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QtTest>

namespace tst_fennolite_update {

using update::kFennoliteUpdate;

namespace {
// 32 bytes long. The tests derive their sizes from it: the true size in init(), twice that (64)
// for the short download and four times (128) in versions().
const QByteArray kStub = "#!/bin/sh\necho installed > \"$1\"\n";
}

// Each test sets the stage in two places, the files the channel serves and the settings store the
// flow reads, then calls RunFlow() and checks the Outcome it returns. Qt Test calls init() before
// each data row as well, so a row may spoil either place without affecting the next.
class TestFennoliteUpdate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void versions_data();
    void versions();
    void downloads_data();
    void downloads();
    void silentServerTimesOut();

private:
    // What one flow did, gathered by the hooks in RunFlow(). RunFlow() returns a value, so it
    // cannot use QVERIFY, which expands to a plain return; the callers do the checking.
    struct Outcome {
        QStringList messages;
        QString offerText;
        bool photoOffer = false;
        bool photoDownload = false;
        int installs = 0;
        int quits = 0;
        bool ended = false;
    };
    // A timeoutMs of 0 leaves the engine's own time-out in place.
    Outcome RunFlow(bool asked, int timeoutMs = 0);
    void WriteStore(const QString& link, qint64 expectedSize, const QString& version = QStringLiteral("6.9.0.0"));

    UpdateChannel m_channel;
    QString m_defaults;
};

void TestFennoliteUpdate::initTestCase()
{
    fennolite::InitPictures();
    const QString error = m_channel.Start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestFennoliteUpdate::init()
{
    // Matches the scale of 1.0 that RunFlow() hands to the dialogs.
    g_fWindowScale = 1.0f;
    // /bin/true is the program the install hook in RunFlow() expects to be handed.
    m_defaults = m_channel.WriteDefaults({QStringLiteral("/bin/true")});
    QVERIFY(m_channel.Serve(QStringLiteral("Fennolite.txt"), "6.10.0.0\n6.9.0.0\n"));
    // Puts back the installer and signature that a tampered or unsigned row has changed or
    // removed.
    QVERIFY(m_channel.ServeSigned(QStringLiteral("Fennolite"), kStub));
    WriteStore(m_channel.Link(), kStub.size());
}

void TestFennoliteUpdate::WriteStore(const QString& link, qint64 expectedSize, const QString& version)
{
    auto s = platform::OpenRegistryKey(QString::fromUtf8(kFennoliteUpdate.registryKey));
    // Starts from an empty key, so nothing an earlier flow stored there carries over.
    s->clear();
    s->setValue(QStringLiteral("EN/UpdateNewLink"), link);
    s->setValue(QStringLiteral("Version"), version);
    s->setValue(QStringLiteral("AverageUpdateSize"), QString::number(expectedSize));
    // Synced before the flow starts. A failure here is recorded but leaves only this function; the
    // calling test runs on.
    QVERIFY(platform::SyncSettings(*s));
}

TestFennoliteUpdate::Outcome TestFennoliteUpdate::RunFlow(bool asked, int timeoutMs)
{
    Outcome out;
    QWidget window;
    window.resize(850, 600);
    window.show();
    // Declared after the window, its parent widget, and so destroyed before it.
    repair::UpdateFlow flow(kFennoliteUpdate, QStringLiteral("Veltran Fennolite"), &window);
    fennolite::UsePhotoUpdateDialogs(flow, 1.0f);
    flow.Engine().SetDefaultsPath(m_defaults);
    if (timeoutMs > 0)
        flow.Engine().SetTimeoutMs(timeoutMs);
    // Stands in for running the installer. The step is counted even when it is not the expected
    // one, so a wrong step shows in the count too.
    flow.install = [&out](const update::InstallStep& step) {
        ++out.installs;
        return !step.openFolder && step.program == QLatin1String("/bin/true");
    };
    // Only counts, so the test process lives on to check the result.
    flow.quit = [&out] { ++out.quits; };
    flow.message = [&out](const QString& text) { out.messages << text; };
    // Answers one modal dialog, then arms itself again for the next, since the download dialog
    // follows the offer. It has to be a named std::function because the lambda refers to itself.
    std::function<void(QWidget*)> answer = [&](QWidget* w) {
        if (auto* offer = qobject_cast<fennolite::QShowUpdate*>(w)) {
            out.photoOffer = true;
            out.offerText = offer->textEdit->toPlainText();
            offer->UpdateButton->click();
        } else if (qobject_cast<fennolite::QDownloadApp*>(w)) {
            out.photoDownload = true;
        }
        AgTest::AnswerModals(answer);
    };
    AgTest::AnswerModals(answer);
    // Set up before Start(), so that a flow finishing inside that call is still seen.
    QSignalSpy finished(&flow, &repair::UpdateFlow::finished);
    flow.Start(asked);
    // A flow ends by its signal or by asking to quit. If neither comes within two minutes, ended
    // stays false and the caller's check fails.
    out.ended = QTest::qWaitFor([&] { return !finished.isEmpty() || out.quits > 0; }, 120000);
    // An answer still armed refers to this function's locals, so it must be dropped before they
    // go.
    AgTest::ClearModalAnswers();
    return out;
}

void TestFennoliteUpdate::versions_data()
{
    QTest::addColumn<QByteArray>("versionText");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("offered"); // the version in the offer; "" : no offer
    QTest::addColumn<QString>("message");
    QTest::newRow("6.10 over 6.9") << QByteArray("6.10.0.0\n6.9.0.0\n") << "6.9.0.0" << false << "6.10.0.0"
                                   << "";
    // The second field decides, 4 against 5; the 9 against 0 in the third no longer counts.
    QTest::newRow("6.4.9.0 is older than 6.5.0.0, asked") << QByteArray("6.4.9.0\n6.4.9.0\n") << "6.5.0.0" << true << ""
                                                          << "No update available.";
    QTest::newRow("the same, not asked") << QByteArray("6.5.0.0\n6.5.0.0\n") << "6.5.0.0" << false << ""
                                         << "";
    QTest::newRow("a major release on line 1") << QByteArray("7.0.0.0\n6.5.0.0\n") << "6.5.0.0" << false << "7.0.0.0"
                                               << "";
}

void TestFennoliteUpdate::versions()
{
    QFETCH(QByteArray, versionText);
    QFETCH(QString, installed);
    QFETCH(bool, asked);
    QFETCH(QString, offered);
    QFETCH(QString, message);
    QVERIFY(m_channel.Serve(QStringLiteral("Fennolite.txt"), versionText));
    // The installer is one the offer's Update would fetch: short, so that an
    // offer accepted here ends in a report, never in the install step.
    WriteStore(m_channel.Link(), kStub.size() * 4, installed);
    const Outcome out = RunFlow(asked);
    QVERIFY(out.ended);
    QCOMPARE(out.photoOffer, !offered.isEmpty());
    // An accepted offer expects 128 bytes and gets 32, hence the one failure report. The row's
    // message column is not read in this branch.
    if (!offered.isEmpty()) {
        QVERIFY2(out.offerText.contains(offered), qPrintable(out.offerText));
        QCOMPARE(out.messages.size(), 1);
        QVERIFY(out.messages.front().startsWith(QLatin1String("Update failed")));
    } else if (message.isEmpty()) {
        QVERIFY(out.messages.isEmpty());
    } else {
        QCOMPARE(out.messages, QStringList{message});
    }
    QCOMPARE(out.installs, 0);
}

void TestFennoliteUpdate::downloads_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("installs");
    QTest::newRow("signed") << "" << 1;
    QTest::newRow("tampered") << "tampered" << 0;
    QTest::newRow("short") << "short" << 0;
    QTest::newRow("unsigned") << "unsigned" << 0;
}

void TestFennoliteUpdate::downloads()
{
    QFETCH(QString, fault);
    QFETCH(int, installs);
    // The replacement has the same length, so the size still matches and only the signature can
    // give it away.
    if (fault == QLatin1String("tampered"))
        QVERIFY(m_channel.Serve(QStringLiteral("Fennolite"), QByteArray(kStub).replace("installed", "INSTALLED")));
    else if (fault == QLatin1String("short"))
        WriteStore(m_channel.Link(), kStub.size() * 2);
    else if (fault == QLatin1String("unsigned"))
        QVERIFY(QFile::remove(m_channel.ServeDir() + QStringLiteral("/Fennolite.sig")));
    const Outcome out = RunFlow(true);
    QVERIFY(out.ended);
    QVERIFY(out.photoOffer);
    QVERIFY(out.photoDownload);
    QCOMPARE(out.installs, installs);
    if (installs) {
        QVERIFY2(out.messages.isEmpty(), qPrintable(out.messages.join(QLatin1Char('|'))));
        QCOMPARE(out.quits, 1);
    } else {
        QCOMPARE(out.messages.size(), 1);
        QVERIFY2(out.messages.front().startsWith(QLatin1String("Update failed")), qPrintable(out.messages.front()));
        QCOMPARE(out.quits, 0); // the program stays
        // A refused download must not stay behind in the update folder.
        QVERIFY(!QFile::exists(update::UpdateFolder(kFennoliteUpdate) + QStringLiteral("/Fennolite")));
    }
}

void TestFennoliteUpdate::silentServerTimesOut()
{
    // A server that takes the connection and never answers.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // Holds the accepted sockets open without a reply; the server owns them.
    QList<QTcpSocket*> held;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            held << socket;
    });
    // The port is whichever free one listen() was given. The size of 1 plays no part, as the flow
    // gets no further than the check.
    WriteStore(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()), 1);
    const Outcome out = RunFlow(true, 2000);
    QVERIFY(out.ended);
    // Proves the flow did connect, so the failure below comes from the silence and not from a
    // refused connection.
    QVERIFY(!held.isEmpty());
    QVERIFY(!out.photoOffer);
    QCOMPARE(out.messages.size(), 1);
    QVERIFY2(out.messages.front().startsWith(QLatin1String("The update check failed.")),
             qPrintable(out.messages.front()));
    QCOMPARE(out.installs, 0);
}

} // namespace tst_fennolite_update

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_fennolite_update::TestFennoliteUpdate)
#include "tst_fennolite_update.moc"
