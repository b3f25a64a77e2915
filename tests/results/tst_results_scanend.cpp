// The end of a scan on the result page and the questions a scan asks, with
// the real scan threads and readers: a source with bad sectors raises the
// bad-sector offer and its answer reaches the reader; short memory asks and
// confirms; a confirmed Stop ends a paused scan and a scan whose question is
// up (a Continue given after it does not count); the page can go in each of
// those states. Then the end-of-scan notices as a table, and the buttons of
// the bad-sector offer.
#include "FakeScanThread.h"

#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/LowMemoryCheck.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/scanthreads/ScanWorker.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/dialogs/LowMemoryDlgs.h"
#include "recovery/ui/dialogs/MsgInfoDlg.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/results/ScanThreadLink.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/scanworkers/SelectedImage.h"
#include "tests/support/FileTypesForTests.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <cstring>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_results_scanend {

namespace {

constexpr int kScanLimitMs = 120000; // generous: sanitizers on a busy machine

QString Fixture(const QString& relative)
{
    return AgTest::FixtureDir() + QLatin1Char('/') + relative;
}

// The ends of a worker's jobs (the completed flag of each), delivered queued
// to the test thread as the page gets them.
class JobEnds : public QObject {
public:
    explicit JobEnds(ScanWorker* worker)
    {
        connect(worker, &ScanWorker::ShowRootChildItems, this, [this](bool completed) { ends << completed; },
                Qt::QueuedConnection);
    }
    bool Wait()
    {
        QDeadlineTimer limit(kScanLimitMs);
        while (ends.isEmpty() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        return !ends.isEmpty();
    }
    QList<bool> ends;
};

// Releases a semaphore on the worker's thread when the worker emits: the
// test knows the moment without running the event loop.
template <typename... Args>
void ReleaseOn(ScanWorker* worker, void (ScanWorker::*signal)(Args...), QSemaphore* semaphore)
{
    QObject::connect(worker, signal, worker, [semaphore](Args...) { semaphore->release(); }, Qt::DirectConnection);
}

// The dialogs the page showed, by kind and title, in order.
struct Shown {
    QString kind;
    QString title;
    bool operator==(const Shown& o) const { return kind == o.kind && title == o.title; }
};
QDebug operator<<(QDebug d, const Shown& s)
{
    return d << s.kind << s.title;
}
char* toString(const Shown& s)
{
    return qstrdup(qPrintable(s.kind + QLatin1Char('/') + s.title));
}

QString KindOf(QWidget* modal)
{
    if (qobject_cast<LabConsultDlgForBadSectorData*>(modal))
        return QStringLiteral("lab");
    if (qobject_cast<MemoryWarning*>(modal))
        return QStringLiteral("memory");
    if (qobject_cast<MemoryWarnConfirm*>(modal))
        return QStringLiteral("memory confirm");
    if (qobject_cast<ExtendedMessageDlg*>(modal))
        return QStringLiteral("question");
    if (qobject_cast<ExtendedSmallMessageDlg*>(modal) || qobject_cast<ExtendedMediumMessageDlg*>(modal))
        return QStringLiteral("notice");
    return QString::fromLatin1(modal->metaObject()->className());
}

QString TitleOf(QWidget* modal)
{
    if (qobject_cast<ExtendedMessageDlg*>(modal))
        return modal->windowTitle();
    if (auto* dialog = qobject_cast<FramelessDialog*>(modal))
        return dialog->Title();
    return modal->windowTitle();
}

// Answers the next modal: records it and acts ("abort", "continue" and
// "close" on the offer and the memory question; "yes" on the Stop question;
// anything else closes it with its OK, or rejects it). A summary that comes
// up meanwhile is closed and not recorded.
std::function<void(QWidget*)> Answer(QList<Shown>* shown, const QString& how)
{
    return [shown, how](QWidget* modal) {
        if (auto* summary = qobject_cast<MsgInfoDlg*>(modal)) {
            summary->close(); // the summary does not wait: not an answer
            return;
        }
        shown->append({KindOf(modal), TitleOf(modal)});
        if (auto* lab = qobject_cast<LabConsultDlgForBadSectorData*>(modal)) {
            if (how == QLatin1String("abort"))
                lab->AbortBtn->click();
            else if (how == QLatin1String("continue"))
                lab->ContinueBtn->click();
            else
                lab->reject();
        } else if (auto* memory = qobject_cast<MemoryWarning*>(modal)) {
            if (how == QLatin1String("abort"))
                memory->AbortImmediatelyBtn->click();
            else
                memory->ContinueAnywayBtn->click();
        } else if (auto* confirm = qobject_cast<MemoryWarnConfirm*>(modal)) {
            confirm->OkBtn->click();
        } else if (auto* question = qobject_cast<ExtendedMessageDlg*>(modal)) {
            (how == QLatin1String("yes") ? question->YesButton : question->NoButton)->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    };
}

// A root item in the folder tree, as the tree building gives the page: a
// completed scan then ends with the summary (which does not wait) rather
// than with "No Data Found".
void GiveFolderTreeARoot(ScanResultPageWdgt& page)
{
    if (page.pFolderTree->topLevelItemCount() == 0)
        page.pFolderTree->addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral("CARD"))));
}

// A copy of a fixture image whose last quarter cannot be read.
QString FaultyCopy(const QTemporaryDir& dir, const QString& image)
{
    const QString path = dir.filePath(QFileInfo(image).fileName() + QStringLiteral(".faulty"));
    return QFile::copy(Fixture(image), path) ? path : QString();
}

} // namespace

} // namespace tst_results_scanend
Q_DECLARE_METATYPE(tst_results_scanend::Shown)
namespace tst_results_scanend {

class TestResultsScanEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitProgramResources();
        RegisterSourceContainerOpener(&OpenFaulty);
        gApp.pExFatFileSys.Reset(new CexFAT);
        gApp.pNtfsFileSys.Reset(new NTFileSys);
        gApp.pFatFileSys.Reset(new CDosPartition);
    }
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 1;
        gApp.bStopScan = 0;
        gApp.bPauseScan = 0;
        gApp.bDeepScan = 0;
        gApp.bDeepScanMode = 0;
        gApp.bLoadingSavedScan = 0;
        gApp.nBadSectorLimit = 2000;
        gApp.bLowMemoryWarning = 0;
        gApp.bLangDE = 0;
        gApp.strProductKey.clear();
        SetMemoryLoadProbe({});
        FreeFoundList();
        gApp.nFoundBytes = 0;
        gApp.nFoundFiles = 0;
        gApp.nFoundFolders = 0;
        gApp.lstTypeViewIds.clear();
        gApp.hashTypeViewCategories.clear();
        QSettings(QStringLiteral("Veltran"), QStringLiteral("ZudevOrorudodGeometrySettings")).clear();
    }
    void cleanup() { AgTest::ClearModalAnswers(); }
    void cleanupTestCase()
    {
        FreeFoundList();
        gApp.pExFatFileSys.Reset();
        gApp.pNtfsFileSys.Reset();
        gApp.pFatFileSys.Reset();
    }

    void badSectorAnswerReachesTheReader_data();
    void badSectorAnswerReachesTheReader();
    void fat32BadSectorOffer_data();
    void fat32BadSectorOffer();
    void lowMemoryQuestion_data();
    void lowMemoryQuestion();
    void stopEndsTheScan_data();
    void stopEndsTheScan();
    void stopWinsOverALateContinueOnAWaitingThread();
    void destroyingThePageEndsTheScan_data();
    void destroyingThePageEndsTheScan();
    void endOfScanNotices_data();
    void endOfScanNotices();
    void badSectorOfferButtons_data();
    void badSectorOfferButtons();
};

// The reader of a source with bad sectors asks through the page's offer;
// Continue goes on without asking again, Abort ends the scan as aborted with
// its results kept, and an offer closed without an answer comes again.
void TestResultsScanEnd::badSectorAnswerReachesTheReader_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("completed");
    QTest::newRow("continue") << QStringList{"continue"} << true;
    QTest::newRow("abort") << QStringList{"abort"} << false;
    QTest::newRow("closed, then continue") << QStringList{"close", "continue"} << true;
}

void TestResultsScanEnd::badSectorAnswerReachesTheReader()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, completed);
    QTemporaryDir dir;
    const QString path = FaultyCopy(dir, QStringLiteral("exfat/basic.img"));
    QVERIFY(!path.isEmpty());
    SelectedImage selected(path);
    QVERIFY(selected.node);
    gApp.nBadSectorLimit = 1;

    QExFatThread worker;
    ScanThreadLink link(&worker);
    ScanResultPageWdgt page;
    page.OnInitScanningPage();
    GiveFolderTreeARoot(page);
    page.AttachWorker(ScanWorkerKind::ExFat, &link);
    JobEnds ends(&worker);
    QList<Shown> shown;
    for (const QString& how : answers)
        AgTest::AnswerModals(Answer(&shown, how));
    if (!completed)
        AgTest::AnswerModals(Answer(&shown, QStringLiteral("ok")));

    worker.StartScan(true);
    QVERIFY(ends.Wait());
    QVERIFY(worker.wait(kScanLimitMs));
    QCoreApplication::processEvents();

    QList<Shown> expected;
    for (int i = 0; i < answers.size(); ++i)
        expected.append({QStringLiteral("lab"), QStringLiteral("Veltran Laboratory Services")});
    if (!completed)
        expected.append({QStringLiteral("notice"), QStringLiteral("Scan Aborted")});
    QCOMPARE(shown, expected); // Continue: no second offer in this scan
    QCOMPARE(ends.ends, QList<bool>{completed});
    QVERIFY(!gApp.bStopScan.load());
    QVERIFY(page.RecordsShown() > 1); // the results found until the end stay
    QCOMPARE(page.ScanSummaryDialog() != nullptr, completed);
    QVERIFY(!page.OpenAlertDialog());
}

// A FAT32 deep scan over a source whose last quarter cannot be read, the
// limit lowered to 1: the reader's alert reaches the offer through the
// blocking relay. Abort ends the scan as stopped with its results, and the
// scan stays marked as running until the reader's loop has ended (the page
// must not free records the reader still uses); Continue runs to the end
// without a second offer; the window closed while the offer is up ends the
// scan without leaving the reader waiting.
void TestResultsScanEnd::fat32BadSectorOffer_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("abort") << "abort";
    QTest::newRow("continue") << "continue";
    QTest::newRow("window closed") << "window";
}

void TestResultsScanEnd::fat32BadSectorOffer()
{
    QFETCH(QString, how);
    // The image is scanned sector by sector (a disk): the carving reads the
    // unreadable quarter, with the program's file types.
    QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
    const auto unload = qScopeGuard([] { FreeFileTypeLists(); });
    QTemporaryDir dir;
    const QString path = FaultyCopy(dir, QStringLiteral("fat/fat32.img"));
    QVERIFY(!path.isEmpty());
    SelectedImage selected(path);
    QVERIFY(selected.node);
    gApp.nBadSectorLimit = 1;

    QFileSysThread worker;
    ScanThreadLink link(&worker);
    QPointer<ScanResultPageWdgt> page(new ScanResultPageWdgt);
    page->OnInitScanningPage();
    GiveFolderTreeARoot(*page);
    page->AttachWorker(ScanWorkerKind::Fat, &link);
    JobEnds ends(&worker);
    int offers = 0;
    int runningAfterAnswer = -1;
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        if (auto* summary = qobject_cast<MsgInfoDlg*>(modal)) {
            summary->close();
            return;
        }
        auto* lab = qobject_cast<LabConsultDlgForBadSectorData*>(modal);
        if (!lab) {
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject(); // the aborted notice
            return;
        }
        ++offers;
        if (how == QLatin1String("window")) {
            delete page.data(); // the window goes while the offer is up
            return;
        }
        (how == QLatin1String("abort") ? lab->AbortBtn : lab->ContinueBtn)->click();
        runningAfterAnswer = gApp.bScanThreadRunning.load();
        AgTest::AnswerModals(answer); // what may follow: the notice or the summary
    };
    AgTest::AnswerModals(answer);

    worker.StartScan(true);
    QVERIFY(ends.Wait());
    QVERIFY(worker.wait(kScanLimitMs));
    QCoreApplication::processEvents();

    QCOMPARE(offers, 1);
    QCOMPARE(ends.ends, QList<bool>{how == QLatin1String("continue")});
    QCOMPARE(worker.PendingQuestion(), quint64(0));
    QVERIFY(!gApp.bStopScan.load());
    QVERIFY(!gApp.bScanThreadRunning.load());
    if (how == QLatin1String("window")) {
        QVERIFY(!page);
        return;
    }
    QCOMPARE(runningAfterAnswer, 1);
    QVERIFY(page->RecordsShown() > 1);
    QVERIFY(!page->OpenAlertDialog());
    delete page.data();
}

// Short memory: the question, and after Continue while memory stays short
// the confirmation; Abort ends the scan as aborted.
void TestResultsScanEnd::lowMemoryQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("completed");
    QTest::newRow("continue") << "continue" << QStringList{"memory", "memory confirm"} << true;
    QTest::newRow("abort") << "abort" << QStringList{"memory", "notice"} << false;
}

void TestResultsScanEnd::lowMemoryQuestion()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, kinds);
    QFETCH(bool, completed);
    SelectedImage selected(Fixture(QStringLiteral("ntfs/ntfs-4k.img")));
    QVERIFY(selected.node);
    gApp.bLowMemoryWarning = 1;
    SetMemoryLoadProbe([] { return 99.0; });

    QNTFSThread worker;
    ScanThreadLink link(&worker);
    ScanResultPageWdgt page;
    page.OnInitScanningPage();
    GiveFolderTreeARoot(page);
    page.AttachWorker(ScanWorkerKind::Ntfs, &link);
    JobEnds ends(&worker);
    // The notice after Continue does not hold the scan up, so the summary
    // may come up over it: each answer acts by the dialog it meets.
    QList<Shown> shown;
    for (int i = 0; i < 3; ++i)
        AgTest::AnswerModals(Answer(&shown, answer));

    worker.StartScan(false);
    QVERIFY(ends.Wait());
    QVERIFY(worker.wait(kScanLimitMs));
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), kinds.size(), kScanLimitMs);
    QStringList seen;
    for (const Shown& s : shown)
        seen << s.kind;
    QCOMPARE(seen, kinds); // asked once: accepted, the check is off for the scan
    QCOMPARE(ends.ends, QList<bool>{completed});
    QVERIFY(!gApp.bStoppedForLowMemory.load());
    QVERIFY(!gApp.bStopScan.load());
}

// A confirmed Stop ends a paused scan, and a scan whose bad-sector offer is
// up: the offer is closed and a Continue clicked on it afterwards does not
// turn the stop into a continue.
void TestResultsScanEnd::stopEndsTheScan_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("paused") << "paused";
    QTest::newRow("offer up") << "offer";
}

void TestResultsScanEnd::stopEndsTheScan()
{
    QFETCH(QString, state);
    QTemporaryDir dir;
    const QString path = FaultyCopy(dir, QStringLiteral("exfat/basic.img"));
    QVERIFY(!path.isEmpty());
    SelectedImage selected(path);
    gApp.nBadSectorLimit = 1;

    QExFatThread worker;
    ScanThreadLink link(&worker);
    ScanResultPageWdgt page;
    page.resize(1100, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.OnInitScanningPage();
    page.AttachWorker(ScanWorkerKind::ExFat, &link);
    JobEnds ends(&worker);
    QSemaphore started;
    ReleaseOn(&worker, &ScanWorker::OnStopProcess, &started);
    QList<Shown> shown;
    bool lateContinue = false;

    if (state == QLatin1String("paused")) {
        page.OnPause();
        worker.StartScan(true);
        QVERIFY(started.tryAcquire(1, kScanLimitMs));
        AgTest::AnswerModals(Answer(&shown, QStringLiteral("yes")));
        page.OnStop();
    } else {
        // The offer's answer: Stop is clicked and confirmed while it is up,
        // then its Continue.
        AgTest::AnswerModals([&](QWidget* modal) {
            shown.append({KindOf(modal), TitleOf(modal)});
            QPointer<LabConsultDlgForBadSectorData> lab(qobject_cast<LabConsultDlgForBadSectorData*>(modal));
            QVERIFY(lab);
            QTimer::singleShot(0, &page, [&shown] {
                if (QWidget* confirm = QApplication::activeModalWidget())
                    Answer(&shown, QStringLiteral("yes"))(confirm);
            });
            page.OnStop();
            QVERIFY(lab); // closed by the stop, not gone yet
            QVERIFY(lab->isHidden());
            lateContinue = true;
            lab->ContinueBtn->click();
        });
        worker.StartScan(true);
    }
    AgTest::AnswerModals(Answer(&shown, QStringLiteral("ok")));
    QVERIFY(ends.Wait());
    QVERIFY(worker.wait(kScanLimitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() && shown.last().title == QLatin1String("Scan Aborted"),
                             kScanLimitMs);

    QList<Shown> expected;
    if (state == QLatin1String("offer")) {
        expected.append({QStringLiteral("lab"), QStringLiteral("Veltran Laboratory Services")});
        QVERIFY(lateContinue); // the offer was still there to be clicked
    }
    expected.append({QStringLiteral("question"), QStringLiteral("Abort Scan")});
    expected.append({QStringLiteral("notice"), QStringLiteral("Scan Aborted")});
    QCOMPARE(shown, expected);
    QCOMPARE(ends.ends, QList<bool>{false});
    QVERIFY(!page.OpenAlertDialog());
    QVERIFY(!gApp.bPauseScan.load());
    QVERIFY(!gApp.bStopScan.load());
    QVERIFY(!worker.JobActive());
}

// A thread that waits in its emit for the answer (the answer pointer): the
// offer is up, Stop is confirmed, then Continue is clicked on the offer. The
// thread reads "stop".
void TestResultsScanEnd::stopWinsOverALateContinueOnAWaitingThread()
{
    ScanResultPageWdgt page;
    page.resize(1100, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.OnInitScanningPage();
    FakeScanThread thread;
    thread.files = 2;
    thread.askBadSectors = true;
    page.AttachWorker(ScanWorkerKind::Fat, &thread);
    QList<Shown> shown;
    AgTest::AnswerModals([&](QWidget* modal) {
        shown.append({KindOf(modal), TitleOf(modal)});
        QPointer<LabConsultDlgForBadSectorData> lab(qobject_cast<LabConsultDlgForBadSectorData*>(modal));
        QVERIFY(lab);
        QTimer::singleShot(0, &page, [&shown] {
            if (QWidget* confirm = QApplication::activeModalWidget())
                Answer(&shown, QStringLiteral("yes"))(confirm);
        });
        page.OnStop();
        QVERIFY(lab && lab->isHidden());
        lab->ContinueBtn->click();
    });
    AgTest::AnswerModals(Answer(&shown, QStringLiteral("ok")));
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), kScanLimitMs); // it waits on this thread's loop
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 3, kScanLimitMs);
    QCOMPARE(thread.badSectorAnswer, kBadSectorAbortScan);
    QCOMPARE(shown.last(), (Shown{QStringLiteral("notice"), QStringLiteral("Scan Aborted")}));
}

// The page goes while its scan is paused, while the offer is up, or while
// the question is on its way to it: the job is stopped and released, and
// nothing waits for the page.
void TestResultsScanEnd::destroyingThePageEndsTheScan_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("paused") << "paused";
    QTest::newRow("offer up") << "offer";
    QTest::newRow("question on its way") << "on its way";
}

void TestResultsScanEnd::destroyingThePageEndsTheScan()
{
    QFETCH(QString, state);
    QTemporaryDir dir;
    const QString path = FaultyCopy(dir, QStringLiteral("exfat/basic.img"));
    QVERIFY(!path.isEmpty());
    SelectedImage selected(path);
    gApp.nBadSectorLimit = 1;

    QExFatThread worker;
    ScanThreadLink link(&worker);
    QPointer<ScanResultPageWdgt> page(new ScanResultPageWdgt);
    page->OnInitScanningPage();
    page->AttachWorker(ScanWorkerKind::ExFat, &link);
    JobEnds ends(&worker);
    QSemaphore started, asked;
    ReleaseOn(&worker, &ScanWorker::OnStopProcess, &started);
    ReleaseOn(&worker, &ScanWorker::OnBadSectorAlert, &asked);

    if (state == QLatin1String("paused")) {
        page->OnPause();
        worker.StartScan(true);
        QVERIFY(started.tryAcquire(1, kScanLimitMs));
        delete page.data();
    } else if (state == QLatin1String("offer")) {
        bool offered = false;
        AgTest::AnswerModals([&page, &offered](QWidget* modal) {
            offered = qobject_cast<LabConsultDlgForBadSectorData*>(modal) != nullptr;
            delete page.data(); // in the offer's own modal loop
        });
        worker.StartScan(true);
        QTRY_VERIFY_WITH_TIMEOUT(!page, kScanLimitMs);
        QVERIFY(offered);
    } else {
        worker.StartScan(true);
        QVERIFY(asked.tryAcquire(1, kScanLimitMs)); // asked, not yet delivered
        delete page.data();
    }
    QVERIFY(ends.Wait());
    QVERIFY(worker.wait(kScanLimitMs));
    QCOMPARE(ends.ends, QList<bool>{false});
    QVERIFY(!worker.JobActive());
    QCOMPARE(worker.PendingQuestion(), quint64(0));
    QVERIFY(!gApp.bStopScan.load());
    QVERIFY(!gApp.bPauseScan.load());
    QVERIFY(!gApp.bScanThreadRunning.load());
}

// The end of a job by what was found: "No Data Found" alone; nothing after
// a source that was reported as failed; the summary with the folder count
// of the view that holds the results and the hint of the scan kind; the
// aborted notice with the page geometry stored.
void TestResultsScanEnd::endOfScanNotices_data()
{
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("trees");   // "", "folder", "type"
    QTest::addColumn<QString>("scanKind"); // "quick", "deep", "loaded"
    QTest::addColumn<bool>("failedFirst");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QString>("summary"); // the found line; empty: no summary
    QTest::addColumn<QString>("hint");

    const QString quickHint = QStringLiteral("In case you do not find what you are looking for, please click on "
                                             "'Deep Scan' at the bottom of the results window for better results.");
    const QString deepHint = QStringLiteral("Click 'OK' to view all the data found in the Deep Scan.");
    QTest::newRow("nothing found") << true << "" << "quick" << false << QStringList{"No Data Found"} << ""
                                   << "";
    QTest::newRow("source failed") << true << "" << "quick" << true << QStringList{"Scan Failed"} << "" << "";
    QTest::newRow("folder view, quick") << true << "folder" << "quick" << false << QStringList{}
                                        << "12 files found in 3 folders. 1.5 MB of Data Recoverable."
                                        << quickHint;
    QTest::newRow("type view only, deep") << true << "type" << "deep" << false << QStringList{}
                                          << "12 files found in 2 folders. 1.5 MB of Data Recoverable."
                                          << deepHint;
    QTest::newRow("loaded scan information") << true << "folder" << "loaded" << false << QStringList{}
                                             << "12 files found in 3 folders. 1.5 MB of Data Recoverable."
                                             << "";
    QTest::newRow("aborted") << false << "folder" << "quick" << false << QStringList{"Scan Aborted"} << ""
                             << "";
}

void TestResultsScanEnd::endOfScanNotices()
{
    QFETCH(bool, completed);
    QFETCH(QString, trees);
    QFETCH(QString, scanKind);
    QFETCH(bool, failedFirst);
    QFETCH(QStringList, notices);
    QFETCH(QString, summary);
    QFETCH(QString, hint);

    // Found so far: the counters of the readers; with a folder tree, a root,
    // two folders and three files in the found list (the page makes the
    // tree's top item from the root). The folders the views count are
    // those of their trees, the top item included: the readers' folder
    // count also holds the file-type view's folders.
    const bool folderTree = trees == QLatin1String("folder");
    FoundFileRecord* root =
        folderTree ? ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD")) : nullptr;
    QVERIFY(root || !folderTree);
    if (root)
        ResultSink::Instance().SetFolderTreeTop(root->dwOwnId);
    for (uint32_t i = 0; root && i < 2; ++i) {
        FoundFileRecord folder;
        std::memset(&folder, 0, sizeof folder);
        folder.dwOwnId = 50 + i;
        folder.dwParentId = i == 0 ? root->dwOwnId : 50;
        folder.bAttributes = kFoundAttrFolder;
        folder.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        QVERIFY(ResultSink::Instance().InsertFoundRecord(&folder, QStringLiteral("Folder %1").arg(i)));
    }
    for (uint32_t i = 0; root && i < 3; ++i) {
        FoundFileRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = 100 + i;
        rec.dwParentId = root->dwOwnId;
        rec.nSize = 1000;
        rec.bAttributes = 0x20;
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        QVERIFY(AppendFoundFile(rec, QStringLiteral("IMG_%1.JPG").arg(i)));
    }
    ScanResultPageWdgt page;
    page.resize(1000, 640);
    page.OnInitScanningPage();
    gApp.nFoundFiles = 12;
    gApp.nFoundFolders = 9;
    gApp.nFoundBytes = 1572864;
    gApp.lstTypeViewIds = {1, 2, 3};
    gApp.hashTypeViewCategories = {{10, 10}, {20, 20}};
    gApp.bDeepScan = scanKind == QLatin1String("deep") ? 1 : 0;
    page.SetResultsFromFile(scanKind == QLatin1String("loaded"));
    if (trees == QLatin1String("type")) {
        auto* photos = new QTreeWidgetItem(QStringList(QStringLiteral("Photos")));
        photos->setText(1, QStringLiteral("10"));
        auto* jpg = new QTreeWidgetItem(photos, QStringList(QStringLiteral("JPG")));
        jpg->setText(1, QStringLiteral("1"));
        page.pTypeTree->addTopLevelItem(photos);
    }

    QList<Shown> shown;
    if (failedFirst) {
        AgTest::AnswerModals(Answer(&shown, QStringLiteral("ok")));
        page.FailedToScan();
    }
    // Every notice the row expects is answered; one more would be recorded
    // (and closed) by the spare answer rather than hang the test.
    const int spare = summary.isEmpty() ? 1 : 0;
    for (int i = failedFirst ? 1 : 0; i < notices.size() + spare; ++i)
        AgTest::AnswerModals(Answer(&shown, QStringLiteral("ok")));
    page.ShowRootChild(completed);

    QStringList titles;
    for (const Shown& s : shown)
        titles << s.title;
    QCOMPARE(titles, notices);
    QCOMPARE(page.RecordsShown(), folderTree ? 6u : 0u); // the results stay in the page
    QCOMPARE(page.pFolderTree->topLevelItemCount() > 0, folderTree);
    MsgInfoDlg* box = page.ScanSummaryDialog();
    QCOMPARE(box != nullptr, !summary.isEmpty());
    if (box) {
        QVERIFY(box->isVisible());
        QVERIFY(box->isModal());
        QCOMPARE(box->ScanCompleteLabel->text(), QStringLiteral("Scanning Completed Successfully!"));
        QCOMPARE(box->DataFoundLabel->text(), summary);
        QCOMPARE(box->DeepScanInfoLabel->text(), hint);
        QCOMPARE(box->DeepScanInfoLabel->isVisible(), !hint.isEmpty());
        QCOMPARE(box->BulbLabel->isVisible(), !hint.isEmpty());
        // Both views: the same size and files, each its own folders.
        QCOMPARE(page.FolderViewTotals().bytes, quint64(1572864));
        QCOMPARE(page.FolderViewTotals().files, 12u);
        QCOMPARE(page.FolderViewTotals().folders, folderTree ? 3u : 0u);
        QCOMPARE(page.TypeViewTotals().bytes, quint64(1572864));
        QCOMPARE(page.TypeViewTotals().files, 12u);
        QCOMPARE(page.TypeViewTotals().folders, folderTree ? 0u : 2u);
    } else {
        QCOMPARE(page.FolderViewTotals().files, 0u); // nothing recorded without a summary
    }
    const QByteArray geometry =
        QSettings(QStringLiteral("Veltran"), QStringLiteral("ZudevOrorudodGeometrySettings"))
            .value(QStringLiteral("geometry"))
            .toByteArray();
    QCOMPARE(geometry.isEmpty(), completed);
    if (!completed)
        QCOMPARE(geometry, page.saveGeometry());
}

// The offer's buttons: Abort and Continue write their answer and close; the
// lab button opens the link of the interface language and leaves the dialog
// and the answer as they were, or does nothing without a link.
void TestResultsScanEnd::badSectorOfferButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("link"); // the German link in the product key; empty: none
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("abort") << "abort" << "" << kBadSectorAbortScan << false << QStringList{};
    QTest::newRow("continue") << "continue" << "" << kBadSectorContinueScan << false << QStringList{};
    QTest::newRow("lab, link set") << "lab" << "https://lab.example/de" << -1 << true
                                   << QStringList{"https://lab.example/de"};
    QTest::newRow("lab, no link") << "lab" << "" << -1 << true << QStringList{};
}

void TestResultsScanEnd::badSectorOfferButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, link);
    QFETCH(int, answer);
    QFETCH(bool, open);
    QFETCH(QStringList, opened);
    gApp.strProductKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Scan End Test Product");
    {
        auto product = platform::OpenRegistryKey(gApp.strProductKey);
        product->clear();
        product->setValue(QStringLiteral("EN/LabServiceLink"), QStringLiteral("https://lab.example/en"));
        if (!link.isEmpty())
            product->setValue(QStringLiteral("DE/LabServiceLink"), link);
    }
    gApp.bLangDE = 1;
    int written = -1;
    LabConsultDlgForBadSectorData box(9, &written);
    QStringList urls;
    box.SetUrlOpener([&urls](const QUrl& url) {
        urls << url.toString();
        return true;
    });
    box.show();
    QVERIFY(box.isVisible());
    QPushButton* target = button == QLatin1String("abort")      ? box.AbortBtn
                          : button == QLatin1String("continue") ? box.ContinueBtn
                                                                : box.GoToLabButton;
    QVERIFY(target->isVisible());
    target->click();
    QCOMPARE(written, answer);
    QCOMPARE(box.isVisible(), open);
    QCOMPARE(urls, opened);
}

} // namespace tst_results_scanend

QTEST_MAIN(tst_results_scanend::TestResultsScanEnd)
#include "tst_results_scanend.moc"
