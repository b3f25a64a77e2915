// The Deep Scan switch popup (message, animation, the one-second hold before
// it closes, a language change emptying it) and the image-created notice
// (outcome texts, OK closes it, its picture per theme).
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_dialogs_notices {

// Each test builds its own popup or box, so what they share is the global gApp, from which the
// dialogs take theme, scale and language. A test that needs another theme has to set it before it
// constructs the dialog.
class TestDialogsNotices : public QObject {
    Q_OBJECT
private slots:
    void init();
    void switchMessage_data();
    void switchMessage();
    void closeWaitsForTheHold();
    void closeAfterTheHoldIsAtOnce();
    void languageChangeEmptiesTheMessage();
    void animationOfEveryTheme();
    void imagingOutcomes_data();
    void imagingOutcomes();
    void okClosesTheNotice();
};

// QtTest calls this before each test function and again before each data row, so a theme code
// changed by one test does not reach the next. The language flags are cleared because the texts
// are compared in English.
void TestDialogsNotices::init()
{
    InitProgramResources();
    gApp.fScaleFactor = 1.0f;
    gApp.nThemeCode = 2;
    gApp.bLangDE = gApp.bLangJA = 0;
}

// The restored flag picks the message: true gives the short line, false the two-line one that
// first says the quick scan found nothing.
void TestDialogsNotices::switchMessage_data()
{
    QTest::addColumn<bool>("restored");
    QTest::addColumn<QString>("text");
    QTest::newRow("deep scan goes on") << true << "Switching to deep scan...";
    QTest::newRow("quick scan found nothing")
        << false << "No data found in quick scan!\nSwitching to deep scan to find data in selected drive.";
}

void TestDialogsNotices::switchMessage()
{
    QFETCH(bool, restored);
    QFETCH(QString, text);
    SwitchToDeepScanDialog popup;
    // Masking with WindowType_Mask compares the whole window type. Qt::Dialog contains the
    // Qt::Window bit, so a plain test of that bit would also accept a dialog.
    QCOMPARE(popup.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint),
             Qt::Window | Qt::FramelessWindowHint);
    QCOMPARE(popup.Title(), QStringLiteral("Deep Scan"));
    QVERIFY(popup.findChildren<QPushButton*>().isEmpty());
    popup.OnSwitchToDeepScanMode(restored, QRect(100, 200, 1000, 600));
    QCOMPARE(popup.DetailsLabel->text(), text);
    QVERIFY(popup.isVisible());
    // Worked out for the rectangle above: 100 + 295 = 395 across and 200 + 215 = 415 down, for a
    // popup of 410 x 170 at scale 1.
    QCOMPARE(popup.pos(), QPoint(100 + (1000 - 410) / 2, 200 + (600 - 170) / 2));
    QVERIFY(popup.Movie());
    QCOMPARE(popup.Movie()->state(), QMovie::Running);
    // No key closes it.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(&popup, Qt::Key(key));
        QVERIFY(popup.isVisible());
    }
}

// The scanners announce the switch and start the deep scan at once; the
// popup stays up for a second on its own timer and closes when it ends.
void TestDialogsNotices::closeWaitsForTheHold()
{
    SwitchToDeepScanDialog popup;
    QSignalSpy finished(&popup, &QDialog::finished);
    popup.OnSwitchToDeepScanMode(false);
    // The close is asked for while the hold still runs, so it must be put off: the popup stays up
    // and its animation goes on until the timer ends.
    popup.OnSwitchToDeepScanModeClose();
    QTimer* hold = popup.HoldTimer();
    QVERIFY(hold->isActive());
    QVERIFY(hold->isSingleShot());
    QCOMPARE(hold->interval(), 1000);
    QVERIFY(popup.isVisible());
    QCOMPARE(popup.Movie()->state(), QMovie::Running);

    // The timer is stopped and its timeout invoked by name, which spares the test a real second.
    // Stopping it first keeps a genuine timeout from arriving as well, and the signal is private
    // to QTimer, so it cannot be emitted from here.
    hold->stop();
    QMetaObject::invokeMethod(hold, "timeout");
    QVERIFY(!popup.isVisible());
    // The movie object outlives the close and can still be asked for its state; it is the label
    // that lets go of it.
    QCOMPARE(popup.Movie()->state(), QMovie::NotRunning);
    QVERIFY(!popup.ProgressLabel->movie());
    // The message stays until the next switch overwrites it.
    QVERIFY(popup.DetailsLabel->text().startsWith(QLatin1String("No data found")));

    // The same popup serves the next switch; a hold that ends with no close
    // asked for leaves it up.
    popup.OnSwitchToDeepScanMode(true);
    QCOMPARE(popup.DetailsLabel->text(), QStringLiteral("Switching to deep scan..."));
    // If the close request of the first switch were still remembered, this timeout would hide the
    // popup.
    hold->stop();
    QMetaObject::invokeMethod(hold, "timeout");
    QVERIFY(popup.isVisible());
}

// The reverse order of the test before: here the hold is over when the close is asked for, so no
// timeout is left to wait for and the call itself must hide the popup.
void TestDialogsNotices::closeAfterTheHoldIsAtOnce()
{
    SwitchToDeepScanDialog popup;
    popup.OnSwitchToDeepScanMode(true);
    popup.HoldTimer()->stop(); // the second has passed
    popup.OnSwitchToDeepScanModeClose();
    QVERIFY(!popup.isVisible());
    QVERIFY(!popup.ProgressLabel->movie());
    QCOMPARE(popup.DetailsLabel->text(), QStringLiteral("Switching to deep scan..."));
}

// The message belongs to the caller and is emptied by a language change, while the title is the
// popup's own and is set again. The next switch then has to fill the message anew.
void TestDialogsNotices::languageChangeEmptiesTheMessage()
{
    SwitchToDeepScanDialog popup;
    popup.OnSwitchToDeepScanMode(true);
    popup.HoldTimer()->stop();
    popup.OnSwitchToDeepScanModeClose();
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&popup, &change);
    QVERIFY(popup.DetailsLabel->text().isEmpty());
    QCOMPARE(popup.m_pTitleText->text(), QStringLiteral("Deep Scan"));
    popup.OnSwitchToDeepScanMode(false);
    QVERIFY(!popup.DetailsLabel->text().isEmpty());
}

void TestDialogsNotices::animationOfEveryTheme()
{
    // A new popup is made for each theme, after the code is set, because its label colours and
    // frame sheet are checked as construction leaves them.
    for (int theme : {1, 2, 3}) {
        gApp.nThemeCode = uint8_t(theme);
        SwitchToDeepScanDialog popup;
        popup.StartAnimation();
        QVERIFY2(popup.Movie()->isValid(), qPrintable(popup.Movie()->fileName()));
        // More than one frame shows that the picture really is an animation; a still image would
        // pass the validity check alone.
        QVERIFY(popup.Movie()->frameCount() > 1);
        QCOMPARE(popup.Movie()->fileName(), DialogTheme::ImageFolder() + "img_Scan.gif");
        QCOMPARE(popup.Movie()->scaledSize(), QSize(36, 36));
        // The red channel stands for the whole grey: 0 for the black text of Light, 255 for the
        // white text of Dark and Vibrant.
        QCOMPARE(popup.DetailsLabel->palette().color(QPalette::WindowText).red(), theme == 1 ? 0 : 255);
        // Under Vibrant the scan result page's colour, with or without a main window.
        QCOMPARE(popup.m_pBackgroundFrame->styleSheet().contains("#596B9F", Qt::CaseInsensitive), theme == 3);
    }
    // With a theme code outside 1 to 3 the movie object still exists, so callers may go on using
    // it, but it has no readable picture.
    gApp.nThemeCode = 0;
    SwitchToDeepScanDialog popup;
    popup.StartAnimation();
    QVERIFY(!popup.Movie()->isValid());
}

// The outcome travels as an int and is cast back in the test, so the enum needs no metatype
// declaration.
void TestDialogsNotices::imagingOutcomes_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("finished") << int(ImagingOutcome::Finished) << "Imaging Successful"
                              << "Image created successfully.";
    QTest::newRow("aborted") << int(ImagingOutcome::Aborted) << "Imaging Aborted" << "Image Aborted.";
    QTest::newRow("case") << int(ImagingOutcome::CaseCreated) << "Case Created" << "Case created successfully.";
}

void TestDialogsNotices::imagingOutcomes()
{
    QFETCH(int, outcome);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ImageCreatedMessageDlg box(5);
    QCOMPARE(box.Title(), QStringLiteral("Image Created"));
    FillImageCreatedMessage(box, ImagingOutcome(outcome));
    FillImageCreatedMessage(box, ImagingOutcome(outcome)); // cleared first: one line
    QCOMPARE(box.m_pTitleText->text(), title);
    QCOMPARE(box.textEdit->toPlainText(), text);
    QCOMPARE(box.OkButton->text(), QStringLiteral("OK"));
    // A checkable OK would stay pressed after a click.
    QVERIFY(!box.OkButton->isCheckable());
}

void TestDialogsNotices::okClosesTheNotice()
{
    for (int theme : {1, 2, 3}) {
        gApp.nThemeCode = uint8_t(theme);
        ImageCreatedMessageDlg box(5);
        // The expected picture is loaded after the theme is set, since the image folder follows
        // the theme code.
        const QImage expected = QPixmap(DialogTheme::ImageFolder() + "img_ScanDone.png").toImage();
        // Without this check a missing file would go unnoticed: two null images compare equal.
        QVERIFY(!expected.isNull());
        QCOMPARE(box.label->pixmap(Qt::ReturnByValue).toImage(), expected);
        // Under Vibrant the image-creation pages' colour, whatever the page id.
        QCOMPARE(box.m_pTitleLabel->styleSheet().contains("#699091", Qt::CaseInsensitive), theme == 3);
        // Shown with show() and not exec(), which would block here before the click could be made.
        box.show();
        QVERIFY(box.isVisible());
        box.OkButton->click();
        QVERIFY(!box.isVisible());
    }
}

} // namespace tst_dialogs_notices

QTEST_MAIN(tst_dialogs_notices::TestDialogsNotices)
#include "tst_dialogs_notices.moc"
