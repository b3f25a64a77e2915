// The result page's construction, its connections to the scan threads, the
// scanning set-up and reset, and whole scans run by a fake scan thread:
// progress and phases, found records in order with their ids, pause and
// resume, a confirmed stop while paused, and a question answered across
// threads.
#include "FakeScanThread.h"

#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/results/ResultPageWiring.h"
#include "recovery/ui/results/ScanThreadLink.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/support/TestSupport.h"
#include "recovery/disk/DriveListHold.h"
#include "recovery/disk/DriveRecords.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <QtTest>
#include "tests/results/ScanWorkerMetaType.h"
#include "tests/support/ProgramResources.h"

namespace tst_results_page {


namespace {

// Records every call the page makes on the gauge.
class RecordingGauge final : public ScanGauge {
public:
    void SetNullPosition(double degrees) override { nullPosition = degrees; }
    void SetDecimals(int count) override { decimals = count; }
    void SetMaximum(double value) override { maximum = value; }
    // The parameter hides the member of the same name, hence this->.
    void SetValue(double value) override { this->value = value; }
    void SetColorScheme(int value) override { scheme = value; }
    // Maximum and value start at -1, so a set-up that sends 0 can be told from one that never
    // calls the gauge.
    double nullPosition = 0, maximum = -1, value = -1;
    int decimals = -1, scheme = 0;
};

// The ids of the records the page has taken from the sink, in the order the
// records arrived.
std::vector<uint32_t> ShownIds(const ScanResultPageWdgt& page)
{
    std::vector<uint32_t> ids;
    // Sequence numbers run from 0 to RecordsShown() - 1. A number without a record is passed over,
    // which makes the result shorter, so a comparison with the thread's ids fails.
    for (uint32_t seq = 0; seq < page.RecordsShown(); ++seq)
        if (const FoundFileRecord* rec = FoundRecordAt(seq))
            ids.push_back(rec->dwOwnId);
    return ids;
}

// A root item in the folder tree, as the tree building gives the page: a
// completed scan then ends with the summary, which does not wait, rather
// than with the "No Data Found" notice.
void GiveFolderTreeARoot(ScanResultPageWdgt& page)
{
    // Adds the item only to an empty tree, which then owns it.
    if (page.pFolderTree->topLevelItemCount() == 0)
        page.pFolderTree->addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral("Card"))));
}

} // namespace

class TestResultsPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitProgramResources();
        // Registers the type with Qt's meta-object system before the table test builds data rows
        // that carry it.
        qRegisterMetaType<ScanWorkerKind>();
    }
    // The pause and stop bytes are global and outlive a page. pauseWaitsUntilResume, for one, ends
    // with the pause byte at 1, and a byte left set could hold the next test's thread at its gate.
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 3;
        gApp.bPauseScan = 0;
        gApp.bStopScan = 0;
        FreeFoundList();
    }
    // An answer that was queued but not used would otherwise be given to the first dialog of the
    // next test.
    void cleanup() { AgTest::ClearModalAnswers(); }

    void constructionAndKeys();
    void workerConnectionsFollowTheTable_data();
    void workerConnectionsFollowTheTable();
    void setUpResetsTheScanState_data();
    void setUpResetsTheScanState();
    void itemStopAndActionBar();
    void scanShowsRecordsInOrder();
    void pauseWaitsUntilResume();
    void stopWhilePausedEndsTheScan();
    void stopAnsweredNoKeepsTheScan();
    void questionAnsweredAcrossThreads();
    void scanThreadsOfTheScanningLibraryJoin();
    void refreshKeepsThePagesDriveList();
};

// A drive-list refresh while a result page is open swaps in the new list but
// leaves every byte of the list the page's scan reads from until the page goes
// (ASan reports any read of a freed node).
void TestResultsPage::refreshKeepsThePagesDriveList()
{
    // Builds a list of two nodes, a disk and then a volume on the same drive number. The two lists
    // of the test differ only in the volume's label, which tells them apart.
    const auto makeList = [](const char* label) {
        DriveList list;
        DiskRecord* disk = NewDiskRecord();
        disk->driveNumber = 131;
        disk->sectorCount = 4096;
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, 2, disk));
        VolumeRecord* volume = NewVolumeRecord();
        SetText16(volume->label, sizeof volume->label, QString::fromLatin1(label));
        volume->driveNumber = 131;
        volume->sectorCount = 4000;
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, 257, volume));
        return list;
    };
    InstallHeldDeviceLists(makeList("SCANNED"));
    // The second node, so this is the volume. The pointer leads into the first list and has to
    // stay valid through the refresh below.
    DriveNode* source = gApp.pDriveListHead->next;
    gApp.pSelectedDrive = source;
    {
        // The inner block sets the page's lifetime: the checks inside run while the page keeps the
        // old list, and the one after it once the page is gone.
        ScanResultPageWdgt page;
        InstallHeldDeviceLists(makeList("REFRESHED"));
        QVERIFY(gApp.pDriveListHead->next != source);
        // The replaced list is waiting to be freed, because the page still reads from it.
        QCOMPARE(HeldDriveListsPending(), 1);
        QCOMPARE(Text16(VolumeOf(source)->label, sizeof(VolumeRecord::label)), QStringLiteral("SCANNED"));
        QCOMPARE(int(VolumeOf(source)->sectorCount), 4000);
    }
    // Destroying the page released the old list, so none is left waiting.
    QCOMPARE(HeldDriveListsPending(), 0);
    // The refreshed list is still installed in gApp and is freed by the test.
    gApp.FreeDriveLists();
}

void TestResultsPage::constructionAndKeys()
{
    {
        ScanResultPageWdgt page;
        // The page enters itself in gApp on construction and takes itself out on destruction. The
        // inner block makes the second half testable after its closing brace.
        QCOMPARE(gApp.pScanResultPage, &page);
        QCOMPARE(page.objectName(), QStringLiteral("ScanResultPageWidget"));
        QCOMPARE(page.centralWidget(), static_cast<QWidget*>(page.m_pCentralPanel));
        QVERIFY(page.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(page.PhaseText(), QStringLiteral("Phase 1 of 1"));

        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&page, &escape);
        // A key event starts out accepted, so the page must have ignored Escape itself.
        QVERIFY(!escape.isAccepted());
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        // Events start as accepted, so the flag is cleared first. Otherwise the check below would
        // pass even if the page did nothing with the key.
        other.ignore();
        QApplication::sendEvent(&page, &other);
        QVERIFY(other.isAccepted());
    }
    QCOMPARE(gApp.pScanResultPage, nullptr);
}

// Each row names the full set of signals the page connects for one kind of scan. A signal that is
// not in the row must have no receiver at all.
void TestResultsPage::workerConnectionsFollowTheTable_data()
{
    QTest::addColumn<ScanWorkerKind>("kind");
    QTest::addColumn<QStringList>("connected");
    const QStringList common{"HideMacFileSysWidget(QString)", "SetExpandedTree()", "OnSetStatusMsg(bool)",
                             "ShowRootChildItems(bool)"};
    const QStringList plainProgress{"SetProgressValueForSearching(ulong)", "SetProgressMaxValueForFile(ulong)",
                                    "ShowProcessInfo(QString)"};
    // The HFS+, APFS and Btrfs rows use these signals for progress in place of the plain ones. No
    // row has both sets.
    const QStringList macProgress{"SetProgress(ulong)", "SetMaxProgress(ulong)", "ProcessInfo(QString)"};
    const QStringList phases{"OnResetProgress()", "PhaseStarted(QString,int)", "PhaseMsgEnd()"};
    const QStringList lowMemory{"OnLowMemoryWarningAlert(int*)", "OnContinueWithLowMemory()"};
    const QStringList stop{"OnStopProcess(int)"};
    // Shared by the NTFS, FAT, exFAT and ext rows. Only these four connect PhaseMsgStart; apart
    // from that they differ in their preview signal, which ext lacks, and in the extra
    // OnFileFoundForPID of FAT.
    const QStringList fourWithSteps = common + plainProgress + stop + phases + lowMemory +
                                      QStringList{"PhaseMsgStart(uint)", "OnBadSectorAlert(int*)"};
    QTest::newRow("NTFS") << ScanWorkerKind::Ntfs << fourWithSteps + QStringList{"OnNTFSRunningPreview(void*,QString)"};
    QTest::newRow("FAT") << ScanWorkerKind::Fat
                         << fourWithSteps + QStringList{"OnFATRunningPreview(void*,QString)", "OnFileFoundForPID()"};
    QTest::newRow("exFAT") << ScanWorkerKind::ExFat
                           << fourWithSteps + QStringList{"OnExFATRunningPreview(void*,QString)"};
    QTest::newRow("ext") << ScanWorkerKind::Ext << fourWithSteps;
    QTest::newRow("HFS+") << ScanWorkerKind::Hfs
                          << common + macProgress + stop + phases + lowMemory +
                                 QStringList{"OnBadSectorAlert(int*)", "HFS_PLUSRunningPreview(void*,QString)"};
    // Unlike the HFS+ row this one has no bad-sector question, but it has two signals of its own
    // for a failed scan and for expanding the tree.
    QTest::newRow("APFS") << ScanWorkerKind::Apfs
                          << common + macProgress + stop + phases + lowMemory +
                                 QStringList{"OnAPFSRunningPreview(void*,QString)", "OnFailedToScan()",
                                             "APFSExpandedTree()"};
    QTest::newRow("Btrfs") << ScanWorkerKind::Btrfs
                           << common + macProgress + stop + phases + lowMemory + QStringList{"OnBadSectorAlert(int*)"};
    // The cloud row has neither the stop signal nor the phases, while the optical row below has
    // the stop signal but no phases and no low-memory question.
    QTest::newRow("cloud") << ScanWorkerKind::Cloud << common + plainProgress + lowMemory;
    QTest::newRow("optical") << ScanWorkerKind::Optical << common + plainProgress + stop;
}

void TestResultsPage::workerConnectionsFollowTheTable()
{
    QFETCH(ScanWorkerKind, kind);
    QFETCH(QStringList, connected);
    ScanResultPageWdgt page;
    FakeScanThread thread;
    page.AttachWorker(kind, &thread);

    // The union of the signals in all rows. A signal added to a row belongs here as well, because
    // an unexpected connection is noticed only for signals in this list.
    const QStringList every{"HideMacFileSysWidget(QString)", "SetProgressValueForSearching(ulong)",
                            "SetProgress(ulong)", "SetProgressMaxValueForFile(ulong)", "SetMaxProgress(ulong)",
                            "ShowProcessInfo(QString)", "ProcessInfo(QString)", "SetExpandedTree()",
                            "OnSetStatusMsg(bool)", "ShowRootChildItems(bool)", "OnStopProcess(int)",
                            "OnResetProgress()", "PhaseStarted(QString,int)", "PhaseMsgEnd()", "PhaseMsgStart(uint)",
                            "OnBadSectorAlert(int*)", "OnLowMemoryWarningAlert(int*)", "OnContinueWithLowMemory()",
                            "OnNTFSRunningPreview(void*,QString)", "OnFATRunningPreview(void*,QString)",
                            "OnExFATRunningPreview(void*,QString)", "OnAPFSRunningPreview(void*,QString)",
                            "HFS_PLUSRunningPreview(void*,QString)", "OnFileFoundForPID()", "OnFailedToScan()",
                            "APFSExpandedTree()"};
    // Compares the exact number of receivers, so a missing link, a surplus one and a doubled one
    // all fail, with the signal's name as the message.
    for (const QString& signal : every)
        QVERIFY2(thread.Receivers(signal.toLatin1().constData()) == (connected.contains(signal) ? 1 : 0),
                 qPrintable(signal));

    // Attaching again does not connect twice; detaching removes every link.
    page.AttachWorker(kind, &thread);
    // This signal serves as the sample because it is connected for every kind. A second receiver
    // would make the page handle the end of a scan twice.
    QCOMPARE(thread.Receivers("ShowRootChildItems(bool)"), 1);
    page.DetachWorker(kind);
    for (const QString& signal : every)
        QCOMPARE(thread.Receivers(signal.toLatin1().constData()), 0);
}

// Sizes grow with the scale factor: a cell of 62 becomes 93 at 1.5, and a label of 240 by 30
// becomes 360 by 45.
void TestResultsPage::setUpResetsTheScanState_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<bool>("deepRescan");
    QTest::addColumn<int>("thumbCell");
    QTest::addColumn<QSize>("statusLabel");
    QTest::newRow("set-up 1.0") << 1.0f << false << 62 << QSize(240, 30);
    QTest::newRow("set-up 1.5") << 1.5f << false << 93 << QSize(360, 45);
    QTest::newRow("deep rescan 1.5") << 1.5f << true << 93 << QSize(360, 45);
}

void TestResultsPage::setUpResetsTheScanState()
{
    QFETCH(float, scale);
    QFETCH(bool, deepRescan);
    QFETCH(int, thumbCell);
    QFETCH(QSize, statusLabel);
    // Set before the page is built, so that construction and set-up both work with the row's
    // factor.
    gApp.fScaleFactor = scale;
    ScanResultPageWdgt page;
    ScanDetailsWdgt details;
    page.SetScanDetails(&details);
    // Left-overs of an earlier scan that was stopped while paused.
    gApp.bStopScan = 1;
    gApp.bPauseScan = 1;
    gApp.bStoppedForLowMemory = 1;
    gApp.nResultViewMode = 3;
    // The old row, the checked button and the stopped listing give the set-up something to clear.
    // On a fresh page the checks for them could pass without any reset.
    page.pRightTree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("old")}));
    page.m_listButtons[1]->setChecked(true);
    page.OnItemStop();

    // Both ways into a scan have to make the same reset. Their differences are checked at the end
    // of the test.
    if (deepRescan)
        page.InitDeepRescanPage();
    else
        page.OnInitScanningPage();

    QCOMPARE(gApp.bStopScan.load(), uint8_t(0));
    QCOMPARE(gApp.bPauseScan.load(), uint8_t(0));
    QCOMPARE(gApp.bStoppedForLowMemory.load(), uint8_t(0));
    QCOMPARE(gApp.nResultViewMode, 1u);
    QVERIFY(page.ResultPageActive());
    QCOMPARE(page.StopItemListing(), uint8_t(0));
    // The first eight ids rise from 2000000000 in steps of 100000000. The other seven repeat the
    // second to the eighth, so index 8 equals index 1 and index 14 equals index 7.
    const std::array<uint32_t, 15> ids{{2000000000u, 2100000000u, 2200000000u, 2300000000u, 2400000000u,
                                        2500000000u, 2600000000u, 2700000000u, 2100000000u, 2200000000u,
                                        2300000000u, 2400000000u, 2500000000u, 2600000000u, 2700000000u}};
    QCOMPARE(page.TypeFolderIds(), ids);
    QCOMPARE(page.ThumbCellWidth(), thumbCell);
    QCOMPARE(page.ThumbCellHeight(), thumbCell);
    QCOMPARE(page.m_pNoteLabel->size(), statusLabel);
    QCOMPARE(page.m_pCounterLabel->size(), statusLabel);
    QCOMPARE(page.pRightTree->topLevelItemCount(), 0);
    QVERIFY(!page.m_listButtons[1]->isChecked());
    // The scheme at the start of a scan. scanShowsRecordsInOrder expects 4 once its scan has
    // ended.
    QCOMPARE(page.GaugeColorScheme(), 2);
    QCOMPARE(page.PhaseText(), QStringLiteral("Phase 1 of 1"));
    QCOMPARE(details.m_pRightScanningStepText->text(), QStringLiteral("Phase 1 of 1"));
    QCOMPARE(page.m_pCounterLabel->text(), QStringLiteral("Calculating..."));
    // The page is never shown in this test, so isVisible would be false for every widget on it.
    // isHidden reports what was set on the label itself.
    QVERIFY(page.m_pFoundLabel->isHidden());
    QVERIFY(page.m_pDeepScanGroup->isHidden());
    QVERIFY(!page.m_pListingStopBtn->isEnabled());
    QVERIFY(!page.m_pAboutAction->isEnabled());
    // A rescan keeps the type tree in view and shows a notice, while a first scan starts with that
    // tree hidden.
    if (deepRescan) {
        QVERIFY(!page.pTypeTree->isHidden());
        QVERIFY(page.LastNotice().contains(QLatin1String("Software is looking for your recoverable files.")));
    } else {
        QVERIFY(page.pTypeTree->isHidden());
        // For an action isVisible is its own setting and does not depend on the page being shown,
        // unlike for a widget.
        QVERIFY(page.m_pSaveScanAction->isVisible());
        QVERIFY(!page.m_pSaveScanAction->isEnabled());
        QVERIFY(!page.m_pExportListAction->isVisible());
    }
}

void TestResultsPage::itemStopAndActionBar()
{
    ScanResultPageWdgt page;
    QPushButton pause, stop, second, start;
    pause.setCheckable(true);
    // Checked on purpose, so that the check below shows SetActionBar releasing the button.
    pause.setChecked(true);
    RecordingGauge gauge;
    page.SetActionBar({&pause, &stop, &second, &start, &gauge});
    QVERIFY(second.isHidden());
    QVERIFY(!pause.isChecked());
    // A button without a parent counts as hidden until it is shown. Without this call the check
    // after the set-up would prove nothing.
    start.show();
    page.OnInitScanningPage();
    QVERIFY(start.isHidden());
    // The range is 0 to 100 until a scan reports its own maximum, which then replaces it.
    QCOMPARE(gauge.maximum, 100.0);
    QCOMPARE(gauge.value, 0.0);
    QCOMPARE(gauge.scheme, 2);

    // Pause and Stop follow the scanner's permission.
    page.StopProcessNTFS(0);
    QVERIFY(!pause.isEnabled());
    QVERIFY(!stop.isEnabled());
    page.StopProcessNTFS(1);
    QVERIFY(pause.isEnabled() && stop.isEnabled());

    // The stop button of the listing stops the listing until the next one.
    page.m_pListingStopBtn->setEnabled(true);
    page.m_pListingStopBtn->click();
    QCOMPARE(page.StopItemListing(), uint8_t(1));
}

void TestResultsPage::scanShowsRecordsInOrder()
{
    ScanResultPageWdgt page;
    ScanDetailsWdgt details;
    RecordingGauge gauge;
    QPushButton pause, stop;
    page.SetActionBar({&pause, &stop, nullptr, nullptr, &gauge});
    page.SetScanDetails(&details);
    page.OnInitScanningPage();
    GiveFolderTreeARoot(page);
    FakeScanThread thread;
    thread.files = 700; // more than one batch of the sink
    page.AttachWorker(ScanWorkerKind::Fat, &thread);
    QSignalSpy ended(&thread, &FakeScanThread::ShowRootChildItems);
    thread.start();
    QVERIFY(AgTest::WaitForThreadEnd(thread, 60000));
    QCOMPARE(ended.count(), 1);
    // The page takes over records from the event loop, so the last batch may still be on its way
    // when the thread has ended. The macro keeps processing events until the counts agree.
    QTRY_COMPARE(page.RecordsShown(), uint32_t(thread.filedIds.size()));

    // The root record and 700 files.
    QCOMPARE(thread.filedIds.size(), size_t(701));
    // Compares the ids one by one, so a record lost, doubled or out of place at the border between
    // two batches shows up here.
    QCOMPARE(ShownIds(page), thread.filedIds);
    // The thread's phase message has replaced the "Phase 1 of 1" of the set-up, on the page and in
    // the details panel alike.
    QCOMPARE(page.PhaseText(), QStringLiteral("Phase 1 of 2"));
    QCOMPARE(details.m_pRightScanningStepText->text(), QStringLiteral("Phase 1 of 2"));
    QCOMPARE(gauge.scheme, 4);
    // The maximum reported by the thread has taken the place of the 100 from the set-up.
    QCOMPARE(gauge.maximum, 700.0);
    QCOMPARE(gauge.value, 700.0);
    QCOMPARE(gauge.nullPosition, -90.0);
    QCOMPARE(page.ProgressMaximum(), 700u);
    // The found-so-far text counts what the sink filed.
    const QString found =
        page.m_pFoundLabel->toolTip().isEmpty() ? page.m_pFoundLabel->text() : page.m_pFoundLabel->toolTip();
    // The root is among the 701 records but does not count as a file. The blank before the number
    // keeps a longer one such as 1700 from matching. The text comes from the tool tip when there
    // is one, since the label may then show a shortened form.
    QVERIFY2(found.contains(QLatin1String(" 700 Files")), qPrintable(found));
    QCOMPARE(details.m_pFileFoundValueLabel->toolTip().isEmpty() ? details.m_pFileFoundValueLabel->text()
                                                                 : details.m_pFileFoundValueLabel->toolTip(),
             page.m_pFoundLabel->toolTip().isEmpty() ? page.m_pFoundLabel->text() : page.m_pFoundLabel->toolTip());
    // A completed quick scan offers the deep scan in the links' shared cell.
    QVERIFY(!page.m_pDeepScanGroup->isHidden());
    // The two groups share a cell, so showing the deep-scan offer goes with hiding the details.
    QVERIFY(page.m_pDetailsGroup->isHidden());
    // The set-up had disabled this action; it becomes available with the finished scan.
    QVERIFY(page.m_pSaveScanAction->isEnabled());
}

void TestResultsPage::pauseWaitsUntilResume()
{
    ScanResultPageWdgt page;
    page.OnInitScanningPage();
    GiveFolderTreeARoot(page);
    FakeScanThread thread;
    thread.files = 6;
    // The gate comes after the second file, so the page can show 3 records before the resume and 7
    // after it.
    thread.pauseAfter = 2;
    page.AttachWorker(ScanWorkerKind::Ntfs, &thread);
    bool waiting = false; // told on this thread: a spy would note it on the worker's
    connect(&thread, &FakeScanThread::Waiting, &page, [&waiting] { waiting = true; }, Qt::QueuedConnection);
    QSignalSpy ended(&thread, &FakeScanThread::ShowRootChildItems);
    // Pausing before the start rules out a race: once the thread runs, it could pass its gate
    // before a pause takes effect.
    page.OnPause(); // paused before the scanner reaches its gate
    QCOMPARE(gApp.bPauseScan.load(), uint8_t(1));
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(waiting, 30000);
    // The thread is held at the gate and has not ended, which the empty spy below confirms.
    QVERIFY(thread.isRunning());
    QTRY_COMPARE(page.RecordsShown(), 3u); // the root and two files, then the gate
    QCOMPARE(ended.count(), 0);

    // The same call pauses and resumes. It has to wake the waiting thread as well as clear the
    // byte, or the wait below runs into its time limit.
    page.OnPause(); // resume: the running thread is woken
    QCOMPARE(gApp.bPauseScan.load(), uint8_t(0));
    // This wait processes no events on the page's thread. The records filed meanwhile are taken
    // over in the QTRY steps that follow.
    QVERIFY(thread.wait(30000));
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    // The root and all six files: the pause has neither lost nor repeated one.
    QTRY_COMPARE(page.RecordsShown(), 7u);
    QCOMPARE(ShownIds(page), thread.filedIds);

    // With no running thread a second Pause leaves the byte set.
    page.OnPause();
    page.OnPause();
    QCOMPARE(gApp.bPauseScan.load(), uint8_t(1));
}

void TestResultsPage::stopWhilePausedEndsTheScan()
{
    ScanResultPageWdgt page;
    page.resize(1100, 600);
    // OnStop has no effect on a hidden page, as stopAnsweredNoKeepsTheScan shows, so the page must
    // really be on screen.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.OnInitScanningPage();
    FakeScanThread thread;
    thread.files = 6;
    thread.pauseAfter = 3;
    page.AttachWorker(ScanWorkerKind::Btrfs, &thread);
    bool waiting = false; // told on this thread: a spy would note it on the worker's
    connect(&thread, &FakeScanThread::Waiting, &page, [&waiting] { waiting = true; }, Qt::QueuedConnection);
    QSignalSpy ended(&thread, &FakeScanThread::ShowRootChildItems);
    page.OnPause();
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(waiting, 30000);

    QString title;
    // Answers are queued before OnStop because its dialog is modal and holds up the call until it
    // is closed. The first answer serves the question, the second the notice at the end of the
    // scan.
    AgTest::AnswerModals([&title](QWidget* modal) {
        auto* box = qobject_cast<ExtendedMessageDlg*>(modal);
        // A failing QVERIFY leaves only this lambda. The failure is still recorded, while the test
        // function itself carries on.
        QVERIFY(box);
        title = box->windowTitle();
        QVERIFY(box->YesButton->isVisible() && box->NoButton->isVisible());
        QVERIFY(!box->ProceedButton->isVisible() && !box->CancelButton->isVisible());
        box->YesButton->click();
    });
    QString endTitle;
    AgTest::AnswerModals([&endTitle](QWidget* modal) {
        auto* box = qobject_cast<ExtendedSmallMessageDlg*>(modal);
        QVERIFY(box);
        endTitle = box->Title();
        box->OkButton->click();
    });
    // Has to set the stop and release the pause. A thread that was told to stop but never woken
    // would stay at its gate.
    page.OnStop();
    QCOMPARE(title, QStringLiteral("Abort Scan"));
    QVERIFY(thread.wait(30000));
    QTRY_COMPARE(ended.count(), 1);
    // The signal's argument tells the page how the scan ended: true in pauseWaitsUntilResume,
    // false after a stop.
    QCOMPARE(ended.at(0).at(0).toBool(), false); // reported as not completed
    QCOMPARE(gApp.bPauseScan.load(), uint8_t(0));
    // The gate stood after the third file, and the three remaining ones were never filed.
    QCOMPARE(thread.filedIds.size(), size_t(4)); // the root and three files
    QTRY_COMPARE(page.RecordsShown(), 4u);
    // The notice appears while events are processed after the thread's end signal, so its title
    // has to be waited for.
    QTRY_COMPARE(endTitle, QStringLiteral("Scan Aborted"));
}

void TestResultsPage::stopAnsweredNoKeepsTheScan()
{
    ScanResultPageWdgt page;
    // Hidden: no question, no effect.
    page.OnStop();
    QCOMPARE(gApp.bStopScan.load(), uint8_t(0));

    page.resize(1100, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Only the byte is set and no thread runs, which is enough to see whether a No changes it.
    gApp.bPauseScan = 1;
    AgTest::AnswerModals([](QWidget* modal) { qobject_cast<ExtendedMessageDlg*>(modal)->NoButton->click(); });
    page.OnStop();
    QCOMPARE(gApp.bStopScan.load(), uint8_t(0));
    QCOMPARE(gApp.bPauseScan.load(), uint8_t(1)); // a paused scan stays paused
    // By keys: No has the focus and takes Return, and Escape answers No.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        AgTest::AnswerModals([key](QWidget* modal) {
            auto* box = qobject_cast<ExtendedMessageDlg*>(modal);
            // Return acts on the button that has the focus, so the focus decides which answer a
            // hasty key press gives.
            QCOMPARE(box->focusWidget(), box->NoButton);
            QTest::keyClick(box->focusWidget(), Qt::Key(key));
            // A box that is still open would keep OnStop from returning. Yes is the wrong answer
            // on purpose, so the test ends and fails.
            if (box->isVisible())
                box->YesButton->click(); // the key gave no answer: the check below fails
        });
        page.OnStop();
        // The message is the name of the key, which tells the two turns of the loop apart.
        QVERIFY2(!gApp.bStopScan.load(), qPrintable(QKeySequence(key).toString()));
    }
    AgTest::AnswerModals(nullptr); // closed without an answer
    page.OnStop();
    QCOMPARE(gApp.bStopScan.load(), uint8_t(0));
    gApp.bPauseScan = 0;
}

void TestResultsPage::questionAnsweredAcrossThreads()
{
    ScanResultPageWdgt page;
    page.OnInitScanningPage();
    GiveFolderTreeARoot(page);
    FakeScanThread thread;
    thread.files = 2;
    // Makes the thread put its bad-sector question during the scan; the answer it receives is kept
    // in badSectorAnswer.
    thread.askBadSectors = true;
    page.AttachWorker(ScanWorkerKind::ExFat, &thread);
    AgTest::AnswerModals([](QWidget* modal) {
        auto* box = qobject_cast<LabConsultDlgForBadSectorData*>(modal);
        QVERIFY(box);
        box->ContinueBtn->click();
    });
    QSignalSpy ended(&thread, &FakeScanThread::ShowRootChildItems);
    thread.start();
    // The dialog runs on this thread while the worker needs its answer, so the wait must let
    // events through. A plain thread.wait() here would block the side that has to answer.
    QVERIFY(AgTest::WaitForThreadEnd(thread, 60000));
    QCOMPARE(ended.count(), 1);
    // Continue answers 2. The test below shows that Abort answers 1.
    QCOMPARE(thread.badSectorAnswer, 2);
}

void TestResultsPage::scanThreadsOfTheScanningLibraryJoin()
{
    // The FAT thread of the scanthreads library, seen through its link: its
    // progress and phase signals reach the page, and a question it asks by
    // number is answered through the link.
    struct RecordingLink : ScanThreadLink {
        using ScanThreadLink::ScanThreadLink;
        // Notes the answer and then hands it to the base class, so the usual way back to the
        // thread is still taken.
        void AnswerQuestion(quint64 question, int answer) override
        {
            answers.append({question, answer});
            ScanThreadLink::AnswerQuestion(question, answer);
        }
        QList<QPair<quint64, int>> answers;
    };
    ScanResultPageWdgt page;
    page.OnInitScanningPage();
    // This thread is never started. Its signals are emitted from the test's own thread, so the
    // page's handlers run within each emit and the checks need no waiting.
    QFileSysThread thread;
    RecordingLink link(&thread);
    page.AttachWorker(ScanWorkerKind::Fat, &link);
    QVERIFY(!link.IsRunning());
    // The phase text and the maximum pass through the link, since the page was attached to the
    // link and not to the thread.
    emit thread.PhaseStarted(QStringLiteral("Phase 2 of 3"), 3);
    emit thread.SetProgressMaxValueForFile(40);
    QCOMPARE(page.PhaseText(), QStringLiteral("Phase 2 of 3"));
    QCOMPARE(page.ProgressMaximum(), 40u);

    // Queued before the alert, because the dialog opens while the signal is being emitted.
    AgTest::AnswerModals(
        [](QWidget* modal) { qobject_cast<LabConsultDlgForBadSectorData*>(modal)->AbortBtn->click(); });
    emit thread.OnBadSectorAlert(quint64(5));
    // Read straight after the emit: the question has been asked and answered by the time it
    // returns.
    QCOMPARE(link.answers.size(), 1);
    // The answer carries the number of its question, which lets a link match the two.
    QCOMPARE(link.answers.at(0).first, quint64(5));
    QCOMPARE(link.answers.at(0).second, 1); // Abort Scan: stop the scan
    // Undoes the connections while the link and the thread still exist; both are destroyed before
    // the page.
    page.DetachWorker(ScanWorkerKind::Fat);
}

} // namespace tst_results_page

// The page and its dialogs are widgets, so the main made here creates a QApplication before it
// runs the tests.
QTEST_MAIN(tst_results_page::TestResultsPage)
#include "tst_results_page.moc"
