// The switch to browsing when a scan ends, the marked-status line, the
// header check box of the right-hand tree and clearing the results (with a
// FAT image scanned by the FAT reader; the leak check is the sanitizer's).
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SearchBox.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/ResultPageHelpers.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <functional>
#include "tests/support/ProgramResources.h"

namespace tst_results_completion {

namespace {

// Builds a row of a left-hand tree with the columns these tests rely on: name in 0, own id in 1,
// mark text in 5 and file system code in 8, the numbers as decimal text. With a null parent the
// item belongs to nobody until the caller hands it to a tree with addTopLevelItem().
QTreeWidgetItem* LeftItem(QTreeWidgetItem* parent, uint32_t ownId, uint32_t fsCode, const QString& name)
{
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, name);
    item->setText(1, QString::number(ownId));
    item->setText(8, QString::number(fsCode));
    item->setCheckState(0, Qt::Unchecked);
    // Column 5 goes with the check state: an unchecked row starts at "0", and the scan end test
    // expects "1" on its checked folder rows.
    item->setText(5, QStringLiteral("0"));
    return item;
}

// Owns the drive node of one test. The destructor also runs when a failing QCOMPARE leaves the
// test early, and it clears the global pointer before the node is freed, so gApp.pSelectedDrive
// does not point at freed memory.
struct Node {
    DriveNode* node = nullptr;
    ~Node()
    {
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }
};

} // namespace

// Each test builds its own page, but the pages share gApp and the found list. That shared state is
// why the tests need init() and cleanup() around them; a test that leaves a flag or a record
// behind would otherwise change the result of the next one.
class TestResultsCompletion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    // Qt Test calls this before each test function and again before each data row, so the rows of
    // a table do not see each other's marks or flags. A test that needs another view mode or scan
    // flag sets it after this has run.
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 3;
        gApp.bStopScan = 0;
        gApp.bScanThreadRunning = 0;
        gApp.bDeepScan = 0;
        gApp.bScanLoadedFromFile = 0;
        gApp.bOpticalDriveSelected = 0;
        gApp.nResultViewMode = 1;
        gApp.pSelectedDrive = nullptr;
        gApp.nMarkedBytes = {};
        gApp.nMarkedFiles = {};
        gApp.nMarkedFolders = {};
        FreeFoundList();
    }
    // Runs after the test function has returned, failed or not. The page is a local of that
    // function, so it is already destroyed when the records are freed here.
    void cleanup() { FreeFoundList(); }

    void statusTexts_data();
    void statusTexts();
    void headerBoxFollowsTheRows_data();
    void headerBoxFollowsTheRows();
    void headerBoxClickChecksTheShownFolder();
    void listButtonsBySource_data();
    void listButtonsBySource();
    void scanEndMarksEverythingAndShowsTheResults();
    void fileTypeOnlyScanShowsTheFileList();
    void deepScanOfferAfterTheScan_data();
    void deepScanOfferAfterTheScan();
    void clearingProgressSequence_data();
    void clearingProgressSequence();
    void clearingAfterAFatScanLeavesNothing();
    void uncheckProgressDialog();
};

// The rows pin down which text is chosen. The marked text needs both marked bytes and marked
// folders above zero; if either is zero, the found text of the current list is used.
void TestResultsCompletion::statusTexts_data()
{
    QTest::addColumn<uint32_t>("mode");
    QTest::addColumn<quint64>("markedBytes");
    QTest::addColumn<uint32_t>("markedFiles");
    QTest::addColumn<uint32_t>("markedFolders");
    QTest::addColumn<uint32_t>("foundFiles"); // of the mode's list
    QTest::addColumn<uint32_t>("foundItems");
    QTest::addColumn<quint64>("foundBytes");
    QTest::addColumn<bool>("scanRunning");
    QTest::addColumn<QString>("expected");

    const QString untouched = QStringLiteral("untouched");
    QTest::newRow("classic, marked") << 1u << quint64(3u << 20) << 3u << 2u << 10u << 4u << quint64(5u << 20) << false
                                     << QStringLiteral("Marked 3 MB in 3 files in 2 folders");
    // Both counts lie above 2147483647, so formatting them as signed 32-bit numbers would print
    // negative values. The 5 GB likewise does not fit into 32 bits.
    QTest::newRow("file list, marked, large counts")
        << 2u << (quint64(5) << 30) << 4000000000u << 3000000000u << 1u << 1u << quint64(1) << false
        << QStringLiteral("Marked 5 GB in 4000000000 files in 3000000000 folders");
    // Three files and 2048 bytes are marked, yet the zero folder count alone is enough to fall
    // back to the found text. The size 3 * 2^40 gives the TB unit.
    QTest::newRow("marked files but no folder: found text")
        << 1u << quint64(2048) << 3u << 0u << 1520u << 37u << quint64(3) * (quint64(1) << 40) << false
        << QStringLiteral("1520 files found in 37 folders. \n3 TB of Data Recoverable.");
    // Here the folder count is set and the zero byte total forces the found text. 1536 / 1024
    // gives 1.5 KB, so a fraction is shown, while whole values such as 4 KB carry no decimals.
    QTest::newRow("marked empty files: found text")
        << 2u << quint64(0) << 3u << 1u << 7u << 2u << quint64(1536) << false
        << QStringLiteral("7 files found in 2 folders. \n1.5 KB of Data Recoverable.");
    // Files without any item clear the label: the expected text is empty, not the "untouched" put
    // there beforehand.
    QTest::newRow("no items but files: empty") << 1u << quint64(0) << 0u << 0u << 5u << 0u << quint64(100) << false
                                              << QString();
    QTest::newRow("nothing found: zero counts") << 1u << quint64(0) << 0u << 0u << 0u << 0u << quint64(0) << false
                                               << QStringLiteral("0 files found in 0 folders. \n0 KB of Data Recoverable.");
    QTest::newRow("deleted list found text")
        << 3u << quint64(0) << 0u << 0u << 4u << 2u << quint64(4096) << false
        << QStringLiteral("4 files found in 2 folders. \n4 KB of Data Recoverable.");
    // Cut to 32 bits, 6 GiB would become 2 GiB and the line would read 2 GB, so this row shows
    // that the byte total stays 64 bits wide.
    QTest::newRow("tag list beyond 4 GiB stays marked")
        << 4u << (quint64(6) << 30) << 2u << 1u << 2u << 1u << (quint64(6) << 30) << false
        << QStringLiteral("Marked 6 GB in 2 files in 1 folders");
    QTest::newRow("during a scan nothing is written")
        << 1u << quint64(1024) << 1u << 1u << 1u << 1u << quint64(1024) << true << untouched;
}

void TestResultsCompletion::statusTexts()
{
    QFETCH(uint32_t, mode);
    QFETCH(quint64, markedBytes);
    QFETCH(uint32_t, markedFiles);
    QFETCH(uint32_t, markedFolders);
    QFETCH(uint32_t, foundFiles);
    QFETCH(uint32_t, foundItems);
    QFETCH(quint64, foundBytes);
    QFETCH(bool, scanRunning);
    QFETCH(QString, expected);

    ScanResultPageWdgt page;
    // A marker text that the page itself does not produce in these rows. It tells a label that was
    // left alone from one that was written or cleared.
    page.m_pStatusTextLabel->setText(QStringLiteral("untouched"));
    gApp.nResultViewMode = mode;
    // The view mode counts from 1 to 4 while the mark arrays start at 0, so mode 1 uses slot 0 and
    // mode 4 uses slot 3.
    gApp.nMarkedBytes[mode - 1] = markedBytes;
    gApp.nMarkedFiles[mode - 1] = markedFiles;
    gApp.nMarkedFolders[mode - 1] = markedFolders;
    // Counters that do not belong to the mode get 999, so reading the wrong source shows up in the
    // text. Modes 1 and 2 share the global file and byte totals and differ in their item count;
    // modes 3 and 4 take all three values from the page's own deleted or tagged counters.
    gApp.nFoundFiles = mode <= 2 ? foundFiles : 999;
    gApp.nFoundBytes = mode <= 2 ? foundBytes : 999;
    page.nClassicItemCount = mode == 1 ? foundItems : 999;
    page.nFileListItemCount = mode == 2 ? foundItems : 999;
    page.nDeletedFileCount = foundFiles, page.nDeletedItemCount = foundItems, page.nDeletedTotalSize = foundBytes;
    page.nTaggedFileCount = foundFiles, page.nTaggedItemCount = foundItems, page.nTaggedTotalSize = foundBytes;
    gApp.bScanThreadRunning = scanRunning ? 1 : 0;
    page.UpdateMarkedStatusText();
    // Cleared before the comparison, because a failing QCOMPARE returns at once and the page would
    // then be destroyed with the scan flag still set.
    gApp.bScanThreadRunning = 0;
    QCOMPARE(page.m_pStatusTextLabel->text(), expected);
    // init() does not assign these two totals itself, so the test puts them back.
    gApp.nFoundFiles = 0;
    gApp.nFoundBytes = 0;
}

void TestResultsCompletion::headerBoxFollowsTheRows_data()
{
    // The numbers are Qt's own: 0 unchecked, 1 partly checked, 2 checked. A single partly checked
    // row is enough for a partly checked box, and the box is checked when all rows with a box are.
    QTest::addColumn<QList<int>>("rows"); // Qt::CheckState of each row
    QTest::addColumn<int>("expected");
    QTest::newRow("all checked") << QList<int>{2, 2, 2} << int(Qt::Checked);
    QTest::newRow("one checked, one partly") << QList<int>{2, 1, 0} << int(Qt::PartiallyChecked);
    QTest::newRow("one checked") << QList<int>{0, 2, 0} << int(Qt::PartiallyChecked);
    QTest::newRow("only partly") << QList<int>{0, 1, 0} << int(Qt::PartiallyChecked);
    QTest::newRow("none") << QList<int>{0, 0, 0} << int(Qt::Unchecked);
}

void TestResultsCompletion::headerBoxFollowsTheRows()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, expected);
    ScanResultPageWdgt page;
    QCheckBox* box = page.pRightHeader->CheckBox();
    QVERIFY(box);
    // QCheckBox emits clicked() for a user's click, not for setCheckState(). The spy therefore
    // proves that following the rows cannot be mistaken for a request to check or uncheck the
    // folder.
    QSignalSpy clicks(box, &QCheckBox::clicked);
    for (int state : rows) {
        auto* row = new QTreeWidgetItem(page.pRightTree);
        row->setCheckState(0, Qt::CheckState(state));
    }
    // A row without a box (no record behind it) does not count.
    new QTreeWidgetItem(page.pRightTree);
    // An item without a check state still answers Qt::Unchecked from checkState(). Counted that
    // way, the rows 2, 2, 2 plus the boxless one would give a partly checked box instead of the
    // expected checked one.
    page.UpdateHeaderCheckBox();
    QCOMPARE(int(box->checkState()), expected);
    // The emptied tree leaves the box as it was; setting it is no click.
    page.pRightTree->clear();
    page.UpdateHeaderCheckBox();
    QCOMPARE(int(box->checkState()), expected);
    QCOMPARE(clicks.size(), 0);
}

// Calls the click slot directly, so the box is not toggled by a real click. Its final state has to
// come from the slot, which finds the shown folder in the left-hand tree through the ids in the
// right-hand rows.
void TestResultsCompletion::headerBoxClickChecksTheShownFolder()
{
    ScanResultPageWdgt page;
    // File List: the type folder is found by id alone, the first in tree
    // order, even when a later item with the id has the rows' code.
    gApp.nResultViewMode = 2;
    QTreeWidgetItem* top = LeftItem(nullptr, 1, 0, QStringLiteral("Volume"));
    page.pTypeTree->addTopLevelItem(top);
    // Two items share the id and differ in the code, 1 for the first and 2 for the second. The
    // right-hand row carries code 2, so a lookup that compared codes would pick the second; the
    // test expects the first to be checked.
    QTreeWidgetItem* first = LeftItem(top, 0x7FFFF5A8 + 3, 1, QStringLiteral("JPG"));
    QTreeWidgetItem* second = LeftItem(top, 0x7FFFF5A8 + 3, 2, QStringLiteral("JPG"));
    for (QTreeWidgetItem* item : {top, first, second})
        item->setText(6, QStringLiteral("2"));
    auto* row = new QTreeWidgetItem(page.pRightTree);
    // Ids are compared across the trees as text or as parsed numbers, so both sides must be
    // written alike. 0x7FFFF5A8 + 3 is 2147481003, which still fits a signed int and gives the
    // same digits here as in LeftItem().
    row->setText(3, QString::number(0x7FFFF5A8 + 3));
    row->setText(15, QStringLiteral("2"));
    row->setCheckState(0, Qt::Unchecked);
    page.OnHeaderCheckBoxClicked(true);
    QCOMPARE(first->checkState(0), Qt::Checked);
    QCOMPARE(row->checkState(0), Qt::Checked);
    QCOMPARE(page.pRightHeader->CheckBox()->checkState(), Qt::Checked);

    // Classic List with an empty right-hand tree: the folder with id 0 and
    // code 0 is looked for; there is none, nothing changes.
    gApp.nResultViewMode = 1;
    QTreeWidgetItem* folder = LeftItem(nullptr, 5, 2, QStringLiteral("Root"));
    page.pFolderTree->addTopLevelItem(folder);
    page.pRightTree->clear();
    page.OnHeaderCheckBoxClicked(true);
    QCOMPARE(folder->checkState(0), Qt::Unchecked);
}

void TestResultsCompletion::listButtonsBySource_data()
{
    QTest::addColumn<int>("source"); // 0 optical, 1 disk, 2 raw-marked FAT volume, 3 NTFS volume
    QTest::addColumn<bool>("classic");
    QTest::addColumn<bool>("fileList");
    QTest::addColumn<bool>("deletedList");
    // The Classic List button is left as it was (disabled before) for the
    // optical drive and the disk.
    QTest::newRow("optical drive") << 0 << false << true << true;
    QTest::newRow("physical disk") << 1 << false << false << false;
    QTest::newRow("volume scanned by signature") << 2 << true << false << false;
    QTest::newRow("NTFS volume") << 3 << true << true << true;
}

// Ends a scan that found nothing, with a different source selected in each row, and looks at which
// list buttons the slot enables.
void TestResultsCompletion::listButtonsBySource()
{
    QFETCH(int, source);
    QFETCH(bool, classic);
    QFETCH(bool, fileList);
    QFETCH(bool, deletedList);
    // Declared before the page, so it is destroyed after it: the page can still reach the selected
    // drive while it is being torn down.
    Node n;
    if (source == 0) {
        // No node is created for this row. The selected drive stays null and the flag alone
        // describes the source.
        gApp.bOpticalDriveSelected = 1;
    } else if (source == 1) {
        n.node = NewDriveNode(DriveNodeKind(0), 128, NewDiskRecord());
    } else {
        VolumeRecord* v = NewVolumeRecord();
        v->family = source == 2 ? 2 : 4;
        v->rawVolumeMarker = source == 2 ? 16 : 0;
        n.node = NewDriveNode(DriveNodeKind(1), 300, v);
    }
    gApp.pSelectedDrive = n.node;
    ScanResultPageWdgt page;
    page.OnInitScanningPage();
    // The presets are the opposite of what the slot should produce: the first three buttons start
    // disabled and the fourth enabled. An enabled button among the first three, or a disabled
    // fourth, is then the slot's work.
    for (MyOverrideButton* button : page.m_listButtons)
        button->setEnabled(false);
    page.m_listButtons[3]->setEnabled(true);
    page.OnHideMacFileSysWidget(QString());
    gApp.bOpticalDriveSelected = 0;
    QCOMPARE(page.m_listButtons[0]->isEnabled(), classic);
    QCOMPARE(page.m_listButtons[1]->isEnabled(), fileList);
    QCOMPARE(page.m_listButtons[2]->isEnabled(), deletedList);
    QVERIFY(!page.m_listButtons[3]->isEnabled());
}

// Feeds a small tree through the intake, ends the scan and follows the result through the trees,
// the records, the mark counters and the visible controls.
void TestResultsCompletion::scanEndMarksEverythingAndShowsTheResults()
{
    ScanResultPageWdgt page;
    page.show();
    QSignalSpy barMode(&page, &ScanResultPageWdgt::ActionBarModeRequested);
    page.OnInitScanningPage();
    // Root, a folder and two files through the real intake.
    ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("VOL"));
    ResultSink::Instance().SetFolderTreeTop(ScannerRootId(ScannerCode::Fat));
    FoundFileRecord folder{};
    folder.bAttributes = kFoundAttrFolder;
    folder.dwOwnId = 10;
    // The parent ids form the chain root, folder 10, files 11 and 12. The two files have 1024
    // bytes each, which gives the 2048 bytes checked further down.
    folder.dwParentId = ScannerRootId(ScannerCode::Fat);
    folder.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    QVERIFY(ResultSink::Instance().InsertFoundRecord(&folder, QStringLiteral("Docs")));
    for (uint32_t id : {11u, 12u}) {
        FoundFileRecord file{};
        file.dwOwnId = id;
        file.dwParentId = 10;
        file.nSize = 1024;
        file.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        QVERIFY(AppendFoundFile(file, QStringLiteral("f%1.txt").arg(id)));
    }
    // The records are announced only inside the slot: it takes them first.
    gApp.nProgressDisplayMode = 0;
    page.OnHideMacFileSysWidget(QStringLiteral("Total"));
    // The mode was set to 0 just before the call, so the 2 must have been written inside the slot.
    QCOMPARE(gApp.nProgressDisplayMode, 2u);

    QCOMPARE(gApp.nResultViewMode, 1u);
    // At least the root and the folder "Docs" are counted as items of the folder tree.
    QVERIFY(page.nClassicItemCount >= 2);
    QVERIFY(!page.m_pLeftPane->isHidden());
    QVERIFY(!page.pFolderTree->isHidden());
    QVERIFY(page.pTypeTree->isHidden());
    QVERIFY(page.m_listButtons[0]->isChecked());
    QVERIFY(!page.m_listButtons[1]->isChecked());
    for (QTreeWidgetItemIterator it(page.pFolderTree); *it; ++it) {
        QCOMPARE((*it)->checkState(0), Qt::Checked);
        QCOMPARE((*it)->text(5), QStringLiteral("1"));
    }
    {
        const QVector<FoundFileRecord*> all = AllRecordsById();
        // Without this check an empty record list would skip the loop and the flag checks would
        // pass without testing anything.
        QVERIFY(!all.isEmpty());
        for (const FoundFileRecord* rec : all) {
            // The marks are expected for both lists although the Classic List is the one shown, so
            // that switching to the File List finds its files marked too.
            QCOMPARE(int(rec->bCheckClassic), 1);
            QCOMPARE(int(rec->bCheckFileList), 1);
            QCOMPARE(int(rec->bCheckedInClassic), 1);
            QCOMPARE(int(rec->bCheckedInFileList), 1);
            QCOMPARE(int(rec->bMarkedIn), 1);
        }
    }
    // Both lists count what they found as marked; the line shows it.
    QCOMPARE(gApp.nMarkedFiles[0], 2u);
    QCOMPARE(gApp.nMarkedBytes[0], quint64(2048));
    // Everything is checked, so the marked folder count equals the number of items in the list.
    // Comparing with the page's own count avoids fixing how many rows the intake creates.
    QCOMPARE(gApp.nMarkedFolders[0], page.nClassicItemCount);
    QCOMPARE(gApp.nMarkedFiles[1], 2u);
    QCOMPARE(gApp.nMarkedFolders[1], page.nFileListItemCount);
    QCOMPARE(page.m_pStatusTextLabel->text(),
             QStringLiteral("Marked 2 KB in 2 files in %1 folders").arg(page.nClassicItemCount));
    // Recover mode, the scan controls away, the details view, the search open.
    QCOMPARE(barMode.size(), 1);
    QCOMPARE(barMode.at(0).at(0).toUInt(), 4u);
    QVERIFY(page.m_pDetailsAction->isChecked());
    QVERIFY(!page.m_pIconsAction->isChecked());
    QVERIFY(page.pThumbList->isHidden());
    QVERIFY(!page.pRightTree->isHidden());
    QVERIFY(!page.m_pSearchBox->isHidden());
    QVERIFY(page.m_pFindBtn->isHidden());
    QVERIFY(page.m_pSaveScanAction->isEnabled());
    QVERIFY(!page.m_pExportListAction->isVisible());
    QVERIFY(page.m_pPhaseLabel->isHidden());
}

// Fills the type tree by hand and leaves the folder tree empty. init() has set mode 1, so mode 2
// at the end shows that the slot switched because there was nothing to show in the Classic List.
void TestResultsCompletion::fileTypeOnlyScanShowsTheFileList()
{
    ScanResultPageWdgt page;
    page.OnInitScanningPage();
    QTreeWidgetItem* top = LeftItem(nullptr, 1, 1, QStringLiteral("Volume"));
    page.pTypeTree->addTopLevelItem(top);
    // The inner call creates the group below the volume and the outer one the type below that
    // group. Volume, Photos and JPG make the three items expected in the count.
    LeftItem(LeftItem(top, 0x800F3B09, 1, QStringLiteral("Photos")), 0x7FFFF5A8 + 3, 1, QStringLiteral("JPG"));
    page.OnHideMacFileSysWidget(QString());
    QCOMPARE(gApp.nResultViewMode, 2u);
    QCOMPARE(page.nClassicItemCount, 0u);
    QCOMPARE(page.nFileListItemCount, 3u);
    // This page is never shown, so isVisible() would be false for each of its widgets. isHidden()
    // reports whether the widget itself was hidden and works without showing the page.
    QVERIFY(page.pFolderTree->isHidden());
    QVERIFY(!page.pTypeTree->isHidden());
    QVERIFY(page.m_listButtons[1]->isChecked());
    QVERIFY(!page.m_listButtons[0]->isChecked());
    for (QTreeWidgetItemIterator it(page.pTypeTree); *it; ++it)
        QCOMPARE((*it)->checkState(0), Qt::Checked);
}

// The deep scan is offered after a quick scan of a drive. Either flag alone, a deep scan already
// done or a scan loaded from a file, withdraws the offer.
void TestResultsCompletion::deepScanOfferAfterTheScan_data()
{
    QTest::addColumn<int>("deep");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<bool>("offered");
    QTest::newRow("quick scan") << 0 << 0 << true;
    QTest::newRow("deep scan") << 1 << 0 << false;
    QTest::newRow("loaded scan") << 0 << 1 << false;
}

void TestResultsCompletion::deepScanOfferAfterTheScan()
{
    QFETCH(int, deep);
    QFETCH(int, loaded);
    QFETCH(bool, offered);
    ScanResultPageWdgt page;
    page.OnInitScanningPage();
    // Set after OnInitScanningPage() and right before the slot, so nothing the start of a scan
    // does to these flags can change the row's values.
    gApp.bDeepScan = uint8_t(deep);
    gApp.bScanLoadedFromFile = uint8_t(loaded);
    page.OnHideMacFileSysWidget(QString());
    QCOMPARE(!page.m_pDeepScanGroup->isHidden(), offered);
    QCOMPARE(page.m_pDeepScanLink->isEnabled(), offered);
}

// The expected values are the positions reported while clearing. Records are reported at every
// 50th index starting with 0, then five closing steps follow on from the record count: 120 records
// give 0, 50, 100 and then 121 to 125. An empty list has just the steps 1 to 5.
void TestResultsCompletion::clearingProgressSequence_data()
{
    QTest::addColumn<uint32_t>("files");
    QTest::addColumn<QList<qulonglong>>("expected");
    QTest::newRow("no results") << 0u << QList<qulonglong>{1, 2, 3, 4, 5};
    // Root + 119 files = 120 records.
    QTest::newRow("120 records") << 119u << QList<qulonglong>{0, 50, 100, 121, 122, 123, 124, 125};
}

void TestResultsCompletion::clearingProgressSequence()
{
    QFETCH(uint32_t, files);
    QFETCH(QList<qulonglong>, expected);
    ScanResultPageWdgt page;
    // The row without results creates no root either, since the root is itself a record and would
    // make the count 1.
    if (files > 0) {
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("VOL"));
        for (uint32_t i = 0; i < files; ++i) {
            FoundFileRecord file{};
            file.dwOwnId = 100 + i;
            file.dwParentId = ScannerRootId(ScannerCode::Fat);
            file.bFileSystemCode = uint8_t(FoundFsCode::Fat);
            QVERIFY(AppendFoundFile(file, QStringLiteral("f%1").arg(i)));
        }
    }
    QSignalSpy started(&page, &ScanResultPageWdgt::CleanListStarted);
    QSignalSpy progress(&page, &ScanResultPageWdgt::CleanListProgress);
    QSignalSpy finished(&page, &ScanResultPageWdgt::CleanListFinished);
    bool clearingSeen = false;
    bool dialogSeen = false;
    // The flag and the dialog are back to their idle state once clearing is over, so they have to
    // be sampled while it runs. Each report overwrites the samples, which leaves the state at the
    // last one.
    connect(&page, &ScanResultPageWdgt::CleanListProgress, this, [&] {
        clearingSeen = gApp.bClearingResults != 0;
        dialogSeen = page.ListProgressDialog()->isVisible();
    });
    page.CleanScanResults();
    QCOMPARE(started.size(), 1);
    // The announced maximum is the record count plus 7: 119 files and the root give 127, an empty
    // list 7. The last reported step is the count plus 5, so the bar ends short of its maximum and
    // the finish signal, not a full bar, marks the end.
    QCOMPARE(started.at(0).at(0).toULongLong(), qulonglong(files ? files + 1 + 7 : 7));
    QList<qulonglong> got;
    for (const QList<QVariant>& args : progress)
        got << args.at(0).toULongLong();
    QCOMPARE(got, expected);
    QVERIFY(clearingSeen);
    QVERIFY(dialogSeen);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(int(gApp.bClearingResults.load()), 0);
    QVERIFY(!page.ListProgressDialog()->isVisible());
    QCOMPARE(FoundRecordCount(), 0u);
}

// Repeats the clearing with records, folder listings and type folders made by a real scan, then
// checks each place that held them.
void TestResultsCompletion::clearingAfterAFatScanLeavesNothing()
{
    const QString image = AgTest::FixtureDir() + QStringLiteral("/typetree/typetree.img");
    QVERIFY2(QFile::exists(image), qPrintable(image));
    ScanResultPageWdgt page;
    AgTest::QuickScanOntoPage<CDosPartition>(page, image, ScannerCode::Fat, QStringLiteral("TYPETREE"), 60000);
    // A failed check inside the helper returns from the helper alone. Without this test the
    // function would go on with a page that was not filled.
    if (QTest::currentTestFailed())
        return;
    // Ending the scan fills both left-hand trees; clearing them would prove nothing if they were
    // still empty.
    page.OnHideMacFileSysWidget(QString());
    QVERIFY(page.pFolderTree->topLevelItemCount() > 0);
    QVERIFY(page.pTypeTree->topLevelItemCount() > 0);
    const uint32_t records = FoundRecordCount();
    QVERIFY(records > 10);

    QSignalSpy progress(&page, &ScanResultPageWdgt::CleanListProgress);
    // The page's workers are told while the records still exist.
    uint32_t recordsWhenTold = 0;
    connect(&page, &ScanResultPageWdgt::ResultsReleasing, this, [&] { recordsWhenTold = FoundRecordCount(); });
    page.CleanScanResults();
    QCOMPARE(recordsWhenTold, records);
    QCOMPARE(progress.last().at(0).toULongLong(), qulonglong(records + 5));
    QCOMPARE(FoundRecordCount(), 0u);
    // A record count of 0 says nothing about the other ways to reach a record. The list head, the
    // id indexes, the folder listings and the type view ids are checked one by one, because an
    // entry left in any of them could lead to a freed record.
    QVERIFY(FoundListHead() == nullptr);
    QVERIFY(AllRecordsById().isEmpty());
    QVERIFY(!HasFolderListings());
    QVERIFY(DistinctOwnIds().isEmpty()); // no own id, so no parent entered either
    QVERIFY(gApp.lstTypeViewIds.isEmpty());
    QCOMPARE(TypeFolderRecordCount(), 0u);
    QCOMPARE(page.pFolderTree->topLevelItemCount(), 0);
    QCOMPARE(page.pTypeTree->topLevelItemCount(), 0);
    QCOMPARE(page.pRightTree->topLevelItemCount(), 0);
    QCOMPARE(gApp.nFoundFiles.load(), 0u);
}

// Sends the page's signals by hand in the order of a real run: the first opens the dialog and sets
// its maximum, the second moves the bar, the last hides the dialog and empties its text.
void TestResultsCompletion::uncheckProgressDialog()
{
    ScanResultPageWdgt page;
    ProgressDlg* dialog = page.ListProgressDialog();
    emit page.UncheckAllSelectedItemForPreviewSaving(10000);
    // Checked without running the event loop, so the dialog has to open while the signal is being
    // emitted.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->InfoLabel->text(), QStringLiteral("Updating list, Please wait..."));
    QCOMPARE(dialog->Title(), QStringLiteral("Updating list"));
    QCOMPARE(dialog->progressBar->maximum(), 10000);
    emit page.UncheckAllProgress(4096);
    QCOMPARE(dialog->progressBar->value(), 4096);
    emit page.UncheckAllFinish();
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->InfoLabel->text().isEmpty());
}

} // namespace tst_results_completion

// The macro stands outside the namespace and needs the qualified class name. Because the Q_OBJECT
// class is declared in a .cpp file, the moc output must be included below it; otherwise the
// class's meta-object would be missing at link time.
QTEST_MAIN(tst_results_completion::TestResultsCompletion)
#include "tst_results_completion.moc"
