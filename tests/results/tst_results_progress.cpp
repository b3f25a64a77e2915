// The progress panel: the elapsed and remaining time texts, the gauge and
// phase texts per phase signal, the found-so-far text, the phase notices and
// the elision of texts wider than their labels.
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/results/ScanTimeText.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"

#include <QLabel>
#include <QScopeGuard>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_results_progress {

namespace {
class RecordingGauge final : public ScanGauge {
public:
    void SetNullPosition(double degrees) override { nullPosition = degrees; }
    void SetDecimals(int count) override { decimals = count; }
    void SetMaximum(double value) override { maximum = value; }
    void SetValue(double value) override { this->value = value; }
    void SetColorScheme(int value) override { scheme = value; }
    double nullPosition = 0, maximum = -1, value = -1;
    int decimals = -1, scheme = 0;
};
} // namespace

class TestResultsProgress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 2;
    }

    void timeTexts_data();
    void timeTexts();
    void phasesAndGauge_data();
    void phasesAndGauge();
    void phaseNotices_data();
    void phaseNotices();
    void drivesTheRoundGauge();
    void longTextsAreElided();
    void foundSoFarIgnoresItsArgument();
};

void TestResultsProgress::timeTexts_data()
{
    QTest::addColumn<uint>("maximum");
    QTest::addColumn<uint>("value");
    QTest::addColumn<qint64>("elapsedMillis");
    QTest::addColumn<QString>("shown");
    QTest::newRow("under one second") << 100u << 10u << qint64(999) << QString();
    QTest::newRow("ten seconds, a quarter done") << 100u << 25u << qint64(10000)
                                                 << "00:00:10 time elapsed, 00:00:30 time left";
    QTest::newRow("value 0: elapsed only") << 100u << 0u << qint64(65000) << "00:01:05 time elapsed";
    QTest::newRow("past the maximum: elapsed only") << 100u << 150u << qint64(65000) << "00:01:05 time elapsed";
    QTest::newRow("done: nothing left") << 100u << 100u << qint64(65000) << "00:01:05 time elapsed";
    QTest::newRow("760 seconds left") << 1000u << 500u << qint64(760000)
                                      << "00:12:40 time elapsed, 00:12:40 time left";
    QTest::newRow("a hundred hours") << 10u << 10u << qint64(360005000) << "100:00:05 time elapsed";
    QTest::newRow("maximum 0 after a reset") << 0u << 5u << qint64(4000) << "00:00:04 time elapsed";
    QTest::newRow("whole hours") << 4u << 1u << qint64(3600000) << "01:00:00 time elapsed, 03:00:00 time left";
}

void TestResultsProgress::timeTexts()
{
    QFETCH(uint, maximum);
    QFETCH(uint, value);
    QFETCH(qint64, elapsedMillis);
    QFETCH(QString, shown);
    QCOMPARE(ScanTimeText::AtProgress(maximum, value, elapsedMillis), shown);

    // The page shows the same text in its time label and moves the gauge.
    ScanResultPageWdgt page;
    RecordingGauge gauge;
    page.SetActionBar({nullptr, nullptr, nullptr, nullptr, &gauge});
    page.OnPhaseStarted(QStringLiteral("Phase 1 of 1"), 2);
    page.SetMaxProgress_NTFS(maximum);
    page.SetElapsedClock([elapsedMillis] { return elapsedMillis; });
    page.SetSearchFoldersProgress_NTFS(value);
    // A text wider than the label is elided, with the whole text as tool tip.
    const QString tip = page.m_pCounterLabel->toolTip();
    QCOMPARE(tip.isEmpty() ? page.m_pCounterLabel->text() : tip, shown);
    if (!tip.isEmpty())
        QVERIFY(page.m_pCounterLabel->text().endsWith(QChar(0x2026)));
    QCOMPARE(gauge.value, double(value));
}

void TestResultsProgress::phasesAndGauge_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<double>("maximum"); // -1: the gauge is not touched
    QTest::newRow("new maximum, green") << 2 << false << 5000.0;
    QTest::newRow("new maximum, teal") << 6 << false << 5000.0;
    QTest::newRow("reset, orange") << 1 << true << 0.0;
    QTest::newRow("unknown scheme: maximum kept only") << 7 << false << -1.0;
    QTest::newRow("unknown scheme: reset shows Calculating only") << 0 << true << -1.0;
}

void TestResultsProgress::phasesAndGauge()
{
    QFETCH(int, scheme);
    QFETCH(bool, reset);
    QFETCH(double, maximum);
    ScanResultPageWdgt page;
    ScanDetailsWdgt details;
    page.SetScanDetails(&details);
    RecordingGauge gauge;
    page.SetActionBar({nullptr, nullptr, nullptr, nullptr, &gauge});
    page.m_pCounterLabel->setText(QStringLiteral("00:00:03 time elapsed"));
    page.OnPhaseStarted(QStringLiteral("Phase 3 of 5"), scheme);
    if (reset)
        page.ResetProgress();
    else
        page.SetMaxProgress_NTFS(5000);

    QCOMPARE(gauge.maximum, maximum);
    const bool shown = maximum >= 0;
    QCOMPARE(details.m_pRightScanningStepText->text(), shown ? QStringLiteral("Phase 3 of 5")
                                                             : QStringLiteral("Phase 1 of 1"));
    if (shown) {
        QCOMPARE(gauge.nullPosition, -90.0);
        QCOMPARE(gauge.decimals, 0);
        QCOMPARE(gauge.value, 0.0);
    }
    if (!reset)
        QCOMPARE(page.ProgressMaximum(), 5000u);
    QCOMPARE(page.m_pCounterLabel->text(),
             reset ? QStringLiteral("Calculating...") : QStringLiteral("00:00:03 time elapsed"));
}

void TestResultsProgress::phaseNotices_data()
{
    QTest::addColumn<int>("step"); // -1: the phase end
    QTest::addColumn<QString>("heading");
    QTest::newRow("step 1") << 1 << "Software is searching critical information and this process cannot be aborted.";
    QTest::newRow("step 2") << 2 << "Software is looking for critical information and this process cannot be aborted.";
    QTest::newRow("step 3: nothing") << 3 << QString();
    QTest::newRow("end") << -1 << "Software is looking for your recoverable files.";
}

void TestResultsProgress::phaseNotices()
{
    QFETCH(int, step);
    QFETCH(QString, heading);
    ScanResultPageWdgt page;
    if (step < 0)
        page.OnPhaseMsgEnd();
    else
        page.OnPhaseMsgStart(uint(step));
    if (heading.isEmpty()) {
        QVERIFY(page.LastNotice().isEmpty());
        return;
    }
    QVERIFY(page.LastNotice().contains(heading));
    QVERIFY(page.LastNotice().contains(QLatin1String("font-size:15pt;color:#ffffff")));
    QVERIFY(page.LastNotice().contains(QLatin1String("font-size:13pt;color:#dfdfdf")));
}

void TestResultsProgress::drivesTheRoundGauge()
{
    ScanResultPageWdgt page;
    QRoundProgressBar round;
    ScanGaugeOf<QRoundProgressBar> gauge(&round);
    page.SetActionBar({nullptr, nullptr, nullptr, nullptr, &gauge});
    page.OnInitScanningPage();
    QCOMPARE(round.maximum(), 100.0);
    QCOMPARE(gApp.nProgressColour, 2u);
    page.OnPhaseStarted(QStringLiteral("Phase 2 of 3"), 5);
    QCOMPARE(gApp.nProgressColour, 5u);
    page.SetMaxProgress_NTFS(200);
    page.SetSearchFoldersProgress_NTFS(50);
    QCOMPARE(round.nullPosition(), -90.0);
    QCOMPARE(round.decimals(), 0);
    QCOMPARE(round.maximum(), 200.0);
    QCOMPARE(round.value(), 50.0);
    // A value past the maximum is held at the maximum by the gauge.
    page.SetSearchFoldersProgress_NTFS(500);
    QCOMPARE(round.value(), 200.0);
    // A scheme outside 1 to 6 leaves the colour as it was.
    page.OnPhaseStarted(QStringLiteral("Phase 3 of 3"), 9);
    QCOMPARE(gApp.nProgressColour, 5u);
}

void TestResultsProgress::longTextsAreElided()
{
    ScanResultPageWdgt page;
    ScanDetailsWdgt details;
    page.SetScanDetails(&details);
    const QString longText = QStringLiteral("Reading sector 123456789 of 987654321 on a very long device name that "
                                            "never fits into the label of the progress panel");
    page.ProcessInfo(longText);
    for (QLabel* label : {page.m_pNoteLabel, details.m_pReadingSectorValueLabel}) {
        QCOMPARE(label->toolTip(), longText);
        QVERIFY(label->text() != longText);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
    }
    // A text that fits is shown whole and loses the old tool tip.
    page.ProcessInfo(QStringLiteral("Sector 5"));
    QCOMPARE(page.m_pNoteLabel->text(), QStringLiteral("Sector 5"));
    QVERIFY(page.m_pNoteLabel->toolTip().isEmpty());
    // The scan-information thread's status uses the same body.
    page.OnScanFileStatus(QStringLiteral("Loading"));
    QCOMPARE(details.m_pReadingSectorValueLabel->text(), QStringLiteral("Loading"));
}

void TestResultsProgress::foundSoFarIgnoresItsArgument()
{
    auto clean = qScopeGuard([] { FreeFoundList(); }); // after the page
    ScanResultPageWdgt page;
    // The folders are those the folder tree holds (its top item and one
    // folder), not the readers' count, which holds the file-type view's too.
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
    QVERIFY(root);
    ResultSink::Instance().SetFolderTreeTop(root->dwOwnId);
    FoundFileRecord folder{};
    folder.bAttributes = kFoundAttrFolder;
    folder.dwOwnId = 10;
    folder.dwParentId = root->dwOwnId;
    folder.bFileSystemCode = root->bFileSystemCode;
    QVERIFY(ResultSink::Instance().InsertFoundRecord(&folder, QStringLiteral("DCIM")));
    ResultSink::Instance().Flush();
    QTRY_COMPARE(page.RecordsShown(), FoundRecordCount());
    gApp.nFoundBytes = 3u << 20;
    gApp.nFoundFiles = 12;
    gApp.nFoundFolders = 3;
    page.SetStatusMsg_NTFS(true);
    const QString withTrue = page.m_pFoundLabel->text();
    page.m_pFoundLabel->clear();
    page.SetStatusMsg_NTFS(false);
    QCOMPARE(page.m_pFoundLabel->text(), withTrue);
    QCOMPARE(page.FolderTreeFolderCount(), 2u);
    QCOMPARE(withTrue, gApp.FormatTotalFilesText(3u << 20, 12, 2));
    QVERIFY(!page.m_pFoundLabel->isHidden());
    gApp.nFoundBytes = 0;
    gApp.nFoundFiles = 0;
    gApp.nFoundFolders = 0;
}

} // namespace tst_results_progress

QTEST_MAIN(tst_results_progress::TestResultsProgress)
#include "tst_results_progress.moc"
