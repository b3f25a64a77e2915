// The update as a repair program shows it, against a local channel: the
// message only when asked, the offer, the verified installer reaching the
// install step and the program's end, a bad download reported while the
// program stays.
#include "platform/Settings.h"
#include "repair_common/update/UpdateDialogs.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "tests/support/TestSupport.h"
#include "tests/update/UpdateChannel.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QtTest>

namespace tst_repair_update {

using namespace repair;
using update::kFennoliteUpdate;

namespace {
// The installer body the channel serves, 32 bytes long. Its size is also the expected size that
// init stores, so changing either one alone makes a download fault.
const QByteArray kStub = "#!/bin/sh\necho installed > \"$1\"\n";
}

// QtTest runs initTestCase once and init before each test function and each data row, so a row may
// change the served files, the store or m_defaults without undoing it.
class TestRepairUpdate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void offerSentence_data();
    void offerSentence();
    void offerGeometry();
    void noUpdateOnlyWhenAsked_data();
    void noUpdateOnlyWhenAsked();
    void signedUpdateInstallsAndQuits();
    void badUpdateIsReportedAndProgramStays_data();
    void badUpdateIsReportedAndProgramStays();
    void cancelStopsTheDownload();

private:
    struct Outcome {
        // Message box texts in the order shown, plus a marker line if the flow timed out.
        QStringList messages;
        bool offered = false;
        int installs = 0;
        int quits = 0;
    };
    // Runs a whole flow; offerAnswer: accept (true) or cancel the offer.
    Outcome RunFlow(bool asked, bool acceptOffer);
    void WriteStore(const QString& link, qint64 expectedSize);

    UpdateChannel m_channel;
    // Path of the defaults file that RunFlow gives the engine. It decides which program the
    // install step names.
    QString m_defaults;
};

void TestRepairUpdate::initTestCase()
{
    // One channel serves the whole run. If it cannot start, QtTest runs none of the test
    // functions.
    const QString error = m_channel.Start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestRepairUpdate::init()
{
    m_defaults = m_channel.WriteDefaults({QStringLiteral("/bin/true")});
    QVERIFY(m_channel.Serve(QStringLiteral("Fennolite.txt"), "6.5.1.0\n6.5.0.0\n"));
    QVERIFY(m_channel.ServeSigned(QStringLiteral("Fennolite"), kStub));
    WriteStore(m_channel.Link(), kStub.size());
}

void TestRepairUpdate::WriteStore(const QString& link, qint64 expectedSize)
{
    // The store outlives a single flow, so it is emptied first and nothing from an earlier row can
    // sway the next one.
    auto s = platform::OpenRegistryKey(QString::fromUtf8(kFennoliteUpdate.registryKey));
    s->clear();
    s->setValue(QStringLiteral("EN/UpdateNewLink"), link);
    s->setValue(QStringLiteral("Version"), QStringLiteral("6.5.0.0"));
    s->setValue(QStringLiteral("AverageUpdateSize"), QString::number(expectedSize));
    QVERIFY(platform::SyncSettings(*s));
}

TestRepairUpdate::Outcome TestRepairUpdate::RunFlow(bool asked, bool acceptOffer)
{
    Outcome out;
    // Declared after the outcome and before the flow: locals are destroyed in reverse order, so
    // the flow goes first, while the window and the counters it refers to still exist.
    QWidget window;
    window.resize(850, 600);
    window.show();
    UpdateFlow flow(kFennoliteUpdate, QStringLiteral("Veltran Fennolite"), &window);
    flow.Engine().SetDefaultsPath(m_defaults);
    // Replaces the real install step, so nothing is started. It succeeds only for /bin/true; with
    // /bin/false in the defaults it returns false, which is how the failing install step is
    // produced.
    flow.install = [&out](const update::InstallStep& step) {
        ++out.installs;
        return !step.openFolder && step.program == QLatin1String("/bin/true");
    };
    flow.quit = [&out] { ++out.quits; };
    // Every modal the flow opens is answered here: message boxes are read
    // and closed, the offer is accepted or cancelled.
    std::function<void(QWidget*)> answer = [&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            out.messages << box->text();
            box->accept();
        } else if (auto* offer = qobject_cast<QShowUpdate*>(w)) {
            out.offered = true;
            QVERIFY(!offer->textEdit->toPlainText().isEmpty());
            (acceptOffer ? offer->UpdateButton : offer->CancelButton)->click();
        }
        // Registers itself again after each dialog, because one flow can open several: an accepted
        // offer may be followed by a failure message. The named std::function is what lets the
        // lambda refer to itself.
        AgTest::AnswerModals(answer);
    };
    AgTest::AnswerModals(answer);
    // The spy must be in place before Start, or an early finished signal would be missed.
    QSignalSpy finished(&flow, &UpdateFlow::finished);
    flow.Start(asked);
    // A flow ends either by finished or, after an install, by quit, so both are awaited. On a
    // timeout the added line makes the callers' message checks fail.
    if (!QTest::qWaitFor([&] { return !finished.isEmpty() || out.quits > 0; }, 120000))
        out.messages << QStringLiteral("(the flow did not end)");
    // The answer refers to locals of this function, so it must be withdrawn before they go out of
    // scope.
    AgTest::ClearModalAnswers();
    return out;
}

void TestRepairUpdate::offerSentence_data()
{
    QTest::addColumn<bool>("minor");
    QTest::addColumn<bool>("major");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("minor") << true << false
                           << "A new minor update 6.5.1.0 is available. Click Update to proceed further.";
    QTest::newRow("major") << false << true
                           << "A new major release 7.0.0.0 is available. Click Update to proceed further.";
    QTest::newRow("both: the minor first")
        << true << true << "A new minor update 6.5.1.0 is available. Click Update to proceed further.";
    QTest::newRow("none") << false << false << "";
}

void TestRepairUpdate::offerSentence()
{
    QFETCH(bool, minor);
    QFETCH(bool, major);
    QFETCH(QString, sentence);
    // Both versions are filled in for every row, so only the two flags decide the sentence. With
    // neither flag set it is empty.
    update::UpdateFindings f;
    f.minorFound = minor;
    f.majorFound = major;
    f.minorVersion = QStringLiteral("6.5.1.0");
    f.majorVersion = QStringLiteral("7.0.0.0");
    QCOMPARE(OfferSentence(f), sentence);
}

void TestRepairUpdate::offerGeometry()
{
    // Sizes are the 1.0 values times the scale, cut to whole pixels: 490 * 1.25 = 612.5 gives 612,
    // and 91 * 1.25 = 113.75 gives 113. The Italian button is 30 wider and starts 30 further left,
    // so its right edge stays at 367.
    struct Case {
        float scale;
        const char* language;
        QSize size;
        QRect updateButton;
    } cases[] = {
        {1.0f, "EN", {490, 400}, {276, 300, 91, 31}},
        {1.25f, "EN", {612, 500}, {345, 375, 113, 38}},
        {1.5f, "DE", {735, 600}, {414, 450, 136, 46}},
        {1.0f, "IT", {490, 400}, {246, 300, 121, 31}},
    };
    update::UpdateFindings f;
    f.minorFound = true;
    f.minorVersion = QStringLiteral("6.5.1.0");
    for (const Case& c : cases) {
        // The scale is a global, so it is set before the dialog is built and put back to 1.0 after
        // the loop for the other tests.
        g_fWindowScale = c.scale;
        QShowUpdate offer(QStringLiteral("Veltran Fennolite"), f, QString::fromLatin1(c.language), 800, nullptr);
        QCOMPARE(offer.size(), c.size);
        QCOMPARE(offer.UpdateButton->geometry(), c.updateButton);
        QCOMPARE(offer.UpdateButton->accessibleName(), QStringLiteral("Update"));
        QCOMPARE(offer.CancelButton->accessibleName(), QStringLiteral("Cancel"));
    }
    g_fWindowScale = 1.0f;
}

void TestRepairUpdate::noUpdateOnlyWhenAsked_data()
{
    QTest::addColumn<QByteArray>("versionText");
    QTest::addColumn<bool>("asked");
    // The start of the expected text; empty means that no message box may appear.
    QTest::addColumn<QString>("message");
    QTest::newRow("same, asked") << QByteArray("6.5.0.0\n6.5.0.0\n") << true << "No update available.";
    QTest::newRow("same, at start") << QByteArray("6.5.0.0\n6.5.0.0\n") << false << "";
    QTest::newRow("older, asked") << QByteArray("6.4.9.0\n") << true << "No update available.";
    QTest::newRow("unusable, asked") << QByteArray("x") << true << "The update check failed.";
    QTest::newRow("unusable, at start") << QByteArray("x") << false << "";
}

void TestRepairUpdate::noUpdateOnlyWhenAsked()
{
    QFETCH(QByteArray, versionText);
    QFETCH(bool, asked);
    QFETCH(QString, message);
    QVERIFY(m_channel.Serve(QStringLiteral("Fennolite.txt"), versionText));
    const Outcome out = RunFlow(asked, false);
    QVERIFY(!out.offered);
    if (message.isEmpty()) {
        QVERIFY(out.messages.isEmpty());
    } else {
        QCOMPARE(out.messages.size(), 1);
        QVERIFY2(out.messages.front().startsWith(message), qPrintable(out.messages.front()));
    }
    QCOMPARE(out.installs, 0);
}

void TestRepairUpdate::signedUpdateInstallsAndQuits()
{
    // An update offered at start (not asked) and declined: nothing more.
    Outcome out = RunFlow(false, false);
    QVERIFY(out.offered);
    QCOMPARE(out.installs, 0);
    QVERIFY(out.messages.isEmpty());

    // The store is as init wrote it, so this run also shows that declining an offer does not stop
    // the next one.
    out = RunFlow(true, true);
    QVERIFY(out.offered);
    QVERIFY2(out.messages.isEmpty(), qPrintable(out.messages.join(QLatin1Char('|'))));
    QCOMPARE(out.installs, 1);
    QCOMPARE(out.quits, 1);
}

void TestRepairUpdate::badUpdateIsReportedAndProgramStays_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("tampered") << "tampered"
                              << "Update failed \n\n The downloaded update is not signed by the publisher.";
    QTest::newRow("short") << "short"
                           << "Update failed \n\n Update failed due to partial download.";
    QTest::newRow("install step fails") << "install"
                                        << "Update failed \n\n The downloaded update could not be started.";
}

void TestRepairUpdate::badUpdateIsReportedAndProgramStays()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    // The changed word has the same length, so the size still matches and only the signature from
    // init does not. For the short download the file stays whole, but 64 bytes are expected and 32
    // arrive.
    if (fault == QLatin1String("tampered"))
        QVERIFY(m_channel.Serve(QStringLiteral("Fennolite"), QByteArray(kStub).replace("installed", "INSTALLED")));
    else if (fault == QLatin1String("short"))
        WriteStore(m_channel.Link(), kStub.size() * 2);
    else
        m_defaults = m_channel.WriteDefaults({QStringLiteral("/bin/false")});
    const Outcome out = RunFlow(true, true);
    QVERIFY(out.offered);
    QCOMPARE(out.messages, QStringList{message});
    QCOMPARE(out.quits, 0);
    // A bad download must stop before the install step; only the failing step itself is counted.
    QCOMPARE(out.installs, fault == QLatin1String("install") ? 1 : 0);
}

void TestRepairUpdate::cancelStopsTheDownload()
{
    // A server that answers the version text and never sends the installer:
    // only the download dialog's Cancel ends the download.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> stalled;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        // One newConnection signal may stand for several waiting connections, so all of them are
        // taken.
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &stalled] {
                const QByteArray request = socket->readAll();
                if (request.startsWith("GET /Fennolite.txt ")) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\nConnection: close\r\n\r\n6.5.1.0\n");
                    socket->disconnectFromHost();
                } else {
                    // Kept open without a reply, so the download stays pending; the filled list
                    // tells the test that the installer was requested.
                    stalled << socket;
                }
            });
        }
    });
    WriteStore(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()), 1);

    QWidget window;
    window.show();
    UpdateFlow flow(kFennoliteUpdate, QStringLiteral("Veltran Fennolite"), &window);
    flow.Engine().SetDefaultsPath(m_defaults);
    int installs = 0, quits = 0;
    // Counts the call and reports success in one expression.
    flow.install = [&installs](const update::InstallStep&) { return ++installs > 0; };
    flow.quit = [&quits] { ++quits; };
    QStringList messages;
    std::function<void(QWidget*)> answer = [&](QWidget* w) {
        if (auto* offer = qobject_cast<QShowUpdate*>(w))
            offer->UpdateButton->click();
        else if (auto* box = qobject_cast<QMessageBox*>(w))
            messages << box->text(), box->accept();
        AgTest::AnswerModals(answer);
    };
    AgTest::AnswerModals(answer);
    QSignalSpy finished(&flow, &UpdateFlow::finished);
    flow.Start(true);
    QVERIFY(QTest::qWaitFor([&] { return !stalled.isEmpty(); }, 120000)); // the installer is asked for
    QVERIFY(flow.DownloadDialog() && flow.DownloadDialog()->isVisible());
    flow.DownloadDialog()->CancelButton->click();
    // Cancelling must still end the flow with finished.
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 120000));
    AgTest::ClearModalAnswers();
    // The dialog may be gone or merely hidden by now; both count as closed.
    QVERIFY(!flow.DownloadDialog() || !flow.DownloadDialog()->isVisible());
    QCOMPARE(installs, 0);
    QCOMPARE(quits, 0);
    QVERIFY(messages.isEmpty());
    // No file may be left under the installer's name after a cancelled download.
    QVERIFY(!QFile::exists(update::UpdateFolder(kFennoliteUpdate) + QStringLiteral("/Fennolite")));
}

} // namespace tst_repair_update

QTEST_MAIN(tst_repair_update::TestRepairUpdate)
#include "tst_repair_update.moc"
