// The support ticket reads the scan summary; the scanned source's name (a
// disk serial number, a folder path) goes along only after the user's Yes.
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ScanSummary.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/main/ShellSupport.h"
#include "recovery/ui/main/TicketConsent.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QTextEdit>
#include <QUrlQuery>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_mainwindow_ticket {

// Drives the support-ticket helpers from both ends: first the question that asks for consent, then
// the query built from a scan summary. The consent test registers a handler that answers the modal
// box while the asking call is still running, and compares the returned bool with the answer
// given. The ticket test fills a summary, turns it into fields and a URL, and reads the items back
// from the query. Each test takes its rows from the matching _data slot, and initTestCase sets up
// resources and the theme once before either runs.
class TestMainWindowTicket : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 1;
    }

    // The question's answers: only Yes lets the name go; closing it is No.
    void consentAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("send");
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("no") << "no" << false;
        QTest::newRow("closed") << "close" << false;
    }
    void consentAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, send);
        QString shownText;
        // Registered before the question is asked, because the box must be answered from inside
        // that call. The lambda captures shownText and answer by reference, so it may be used only
        // while this function's locals exist.
        AgTest::AnswerModals([&](QWidget* modal) {
            auto* box = qobject_cast<ExtendedMessageDlg*>(modal);
            QVERIFY(box);
            shownText = box->textEdit->toPlainText();
            // The row value picks the way out: "yes" and "no" click the real buttons, while
            // "close" falls through to reject() and leaves the box without a button press.
            if (answer == QLatin1String("yes"))
                box->YesButton->click();
            else if (answer == QLatin1String("no"))
                box->NoButton->click();
            else
                box->reject();
        });
        const bool got = ShellSupport::AskToSendDeviceName(nullptr, QStringLiteral("WDC WD10 (WD-WCC6Y4KJ3XN5)"));
        // Removed before the comparisons: a failing QCOMPARE returns from the function at once and
        // would leave a handler behind that refers to dead locals.
        AgTest::ClearModalAnswers();
        QCOMPARE(got, send);
        // The user sees what would be sent.
        QVERIFY2(shownText.contains(QStringLiteral("WD-WCC6Y4KJ3XN5")), qPrintable(shownText));
    }

    // The ticket's query from a filled summary, with and without the name.
    void ticketFromSummary_data()
    {
        QTest::addColumn<bool>("withName");
        QTest::addColumn<QString>("deviceName");
        QTest::newRow("without consent") << false << "";
        QTest::newRow("with consent") << true << "WDC WD10 (WD-WCC6Y4KJ3XN5)";
    }
    void ticketFromSummary()
    {
        QFETCH(bool, withName);
        QFETCH(QString, deviceName);
        // Value-initialised, so the fields not written below stay empty; the file system is left
        // out on purpose and is checked as an empty item further down.
        ScanSummary summary{};
        WriteScanSummaryField(summary.os, QStringLiteral("Debian GNU/Linux 12"));
        WriteScanSummaryField(summary.scanType, QStringLiteral("RAW Scan"));
        WriteScanSummaryField(summary.deviceType, QStringLiteral("Fixed"));
        WriteScanSummaryField(summary.deviceName, QStringLiteral("WDC WD10 (WD-WCC6Y4KJ3XN5)"));
        WriteScanSummaryField(summary.deviceSize, QStringLiteral("931.51 GB"));
        const ShellSupport::TicketFields fields = ShellSupport::TicketFieldsOfSummary(&summary, withName);
        const QUrlQuery query(
            ShellSupport::SupportTicketUrl(QStringLiteral("https://support.example.org/ticket"), fields));
        // FullyDecoded undoes percent-encoding, so values with spaces and a slash compare equal to
        // the plain text that was written.
        QCOMPARE(query.queryItemValue(QStringLiteral("os"), QUrl::FullyDecoded), QStringLiteral("Debian GNU/Linux 12"));
        QCOMPARE(query.queryItemValue(QStringLiteral("scantype"), QUrl::FullyDecoded), QStringLiteral("RAW Scan"));
        QCOMPARE(query.queryItemValue(QStringLiteral("devicetype"), QUrl::FullyDecoded), QStringLiteral("Fixed"));
        QCOMPARE(query.queryItemValue(QStringLiteral("devicesize"), QUrl::FullyDecoded), QStringLiteral("931.51 GB"));
        // queryItemValue also returns an empty string for a missing key, so only this check shows
        // that the item is still present when the name is withheld.
        QVERIFY(query.hasQueryItem(QStringLiteral("devicename")));
        QCOMPARE(query.queryItemValue(QStringLiteral("devicename"), QUrl::FullyDecoded), deviceName);
        QCOMPARE(query.queryItemValue(QStringLiteral("filesystem"), QUrl::FullyDecoded), QString());
        // No summary at all: empty items.
        QVERIFY(ShellSupport::TicketFieldsOfSummary(nullptr, true).deviceName.isEmpty());
    }
};

} // namespace tst_mainwindow_ticket

// The consent test shows a real widget, so it needs the application object that QTEST_MAIN
// creates.
QTEST_MAIN(tst_mainwindow_ticket::TestMainWindowTicket)
#include "tst_mainwindow_ticket.moc"
