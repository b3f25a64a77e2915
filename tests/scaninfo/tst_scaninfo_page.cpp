// The result page's side of a saved scan: the proposed name, the ring of
// saved files in the settings, the refusal to save onto the scanned area,
// and a save from one page loaded on a new page with the same views.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/scanthreads/ScanInfoReader.h"
#include "recovery/scanthreads/ThreadForSavingScanInfo.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_scaninfo_page {

namespace {

// Each call returns a new object on the same settings. QSettings objects opened on one store
// within a process see each other's changes at once, so no sync is needed before reading back. The
// two names must be those the page writes under, or the checks on the saved list would read an
// empty store.
QSettings Store()
{
    return QSettings(QStringLiteral("Veltran"), QStringLiteral("DadovUzedezazOvav"));
}

// Puts the process-wide state back to that of a fresh start, so that nothing left by one load can
// satisfy the checks on the next. The selected drive is cleared before the empty drive list goes
// in, so it never points into a list that has been replaced.
void ResetProgramState()
{
    FreeFoundList();
    gApp.pFatFileSys.Reset();
    gApp.pExFatFileSys.Reset();
    gApp.pNtfsFileSys.Reset();
    scaninfo::ReleaseLoadedScanSource();
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(DriveList());
}

} // namespace

class TestScanInfoPage : public QObject {
    Q_OBJECT
private slots:
    // Code 32 goes with the "QVN Scan ," prefix, which the save test looks for in the proposed
    // name.
    void initTestCase() { gApp.nProductCode = 32; }
    void cleanupTestCase() { ResetProgramState(); }

    void proposedName_data();
    void proposedName();
    void savedListIsARingOfTen();
    void destinationOnScannedArea_data();
    void destinationOnScannedArea();
    void saveFromPageLoadsOnNewPage_data();
    void saveFromPageLoadsOnNewPage();
};

// The proposed name: the product's scan name and the moment, with the day
// and month named in the interface language (Japanese in its own order).
void TestScanInfoPage::proposedName_data()
{
    // QFETCH needs the exact type declared here, which is why the rows cast the QLocale enum
    // values to int.
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("photo recovery") << 32 << int(QLocale::English) << "QVN Scan ,Thu Dec 17 2026 09-15-33";
    QTest::newRow("data recovery") << 16 << int(QLocale::English) << "QVM Scan ,Thu Dec 17 2026 09-15-33";
    QTest::newRow("German") << 32 << int(QLocale::German) << "QVN Scan ,Do. Dez. 17 2026 09-15-33";
    QTest::newRow("Korean") << 32 << int(QLocale::Korean) << QString::fromUtf8("QVN Scan ,목 12월 17 2026 09-15-33");
    // The year leads, there is no weekday, and 午前 marks the morning before the time.
    QTest::newRow("Japanese") << 32 << int(QLocale::Japanese)
                              << QString::fromUtf8("QVN Scan , 2026 12月 17 午前 09-15-33");
}

void TestScanInfoPage::proposedName()
{
    QFETCH(int, product);
    QFETCH(int, language);
    QFETCH(QString, name);
    // A fixed moment keeps the expected names stable. 09:15:33 must come out as 09-15-33, since a
    // colon is not allowed in file names on every platform.
    const QDateTime when(QDate(2026, 12, 17), QTime(9, 15, 33));
    QCOMPARE(ScanResultPageWdgt::DefaultScanFileName(when, QLocale(QLocale::Language(language)), uint8_t(product)),
             name);
}

void TestScanInfoPage::savedListIsARingOfTen()
{
    Store().clear();
    // Two saves more than the ring holds, so that exactly the first two entries, 0.DAT and 1.DAT,
    // are overwritten.
    for (int i = 0; i < 12; ++i)
        ScanResultPageWdgt::AddToSavedScanList(QStringLiteral("/saves/%1.DAT").arg(i));
    QSettings s = Store();
    // The counter runs on past ten. It is read before beginReadArray, because inside an array
    // QSettings looks keys up under the array's own prefix.
    QCOMPARE(s.value(QStringLiteral("SaveScanInformationCount")).toInt(), 12);
    const int size = s.beginReadArray(QStringLiteral("SaveScanInformation"));
    QCOMPARE(size, 10);
    QStringList paths;
    for (int i = 0; i < size; ++i) {
        s.setArrayIndex(i);
        paths << s.value(QStringLiteral("SaveScanInformation")).toString();
    }
    s.endArray();
    // The eleventh save took index 0, the twelfth index 1.
    QCOMPARE(paths.at(0), QStringLiteral("/saves/10.DAT"));
    QCOMPARE(paths.at(1), QStringLiteral("/saves/11.DAT"));
    // The tenth save is untouched by the wrap; the oldest path still listed is 2.DAT, at index 2.
    QCOMPARE(paths.at(9), QStringLiteral("/saves/9.DAT"));
}

void TestScanInfoPage::destinationOnScannedArea_data()
{
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<bool>("wholeDisk");
    // The starts in the rows carry the ull suffix because the column type is qulonglong and QtTest
    // checks each value's type.
    QTest::addColumn<qulonglong>("volumeStart");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the scanned partition") << "/dev/sdb1" << "/dev/sdb" << false << 2048ull << true;
    QTest::newRow("another partition of the disk") << "/dev/sdb2" << "/dev/sdb" << false << 2048ull << false;
    QTest::newRow("a partition of a scanned disk") << "/dev/sdb2" << "/dev/sdb" << true << 0ull << true;
    QTest::newRow("the scanned disk itself") << "/dev/sdb" << "/dev/sdb" << true << 0ull << true;
    QTest::newRow("another disk") << "/dev/sda1" << "/dev/sdb" << true << 0ull << false;
    // Comparing by prefix alone would refuse this one: what follows "/dev/sdb" is "b1", not a
    // partition number.
    QTest::newRow("disk named like a prefix") << "/dev/sdbb1" << "/dev/sdb" << true << 0ull << false;
    QTest::newRow("NVMe partition of a scanned disk") << "/dev/nvme0n1p3" << "/dev/nvme0n1" << true << 0ull << true;
    // When the start can't be found, the partition might be the scanned one, so the save is
    // refused.
    QTest::newRow("partition of unknown place") << "/dev/sdb9" << "/dev/sdb" << false << 2048ull << true;
    QTest::newRow("an image source") << "/dev/sda1" << "" << false << 0ull << false;
}

void TestScanInfoPage::destinationOnScannedArea()
{
    QFETCH(QString, dest);
    QFETCH(QString, disk);
    QFETCH(bool, wholeDisk);
    QFETCH(qulonglong, volumeStart);
    QFETCH(bool, refused);
    // Stands in for the system's partition lookup, so the test needs no real disks. With
    // volumeStart 2048, sdb1 matches and is refused, while sdb2 at 1050624 is allowed unless the
    // whole disk was scanned.
    auto start = [](const QString& device) -> int64_t {
        if (device == QLatin1String("/dev/sdb1"))
            return 2048;
        if (device == QLatin1String("/dev/sdb2"))
            return 1050624;
        // Also the answer for /dev/sda1, which must still be allowed: an unknown start counts only
        // on the scanned disk.
        return -1;
    };
    QCOMPARE(ScanResultPageWdgt::DestinationOnScannedArea(dest, disk, wholeDisk, volumeStart, start), refused);
}

void TestScanInfoPage::saveFromPageLoadsOnNewPage_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("deep");
    QTest::newRow("FAT32") << QStringLiteral("fat/fat32.img") << QString();
    QTest::newRow("NTFS deep") << QStringLiteral("ntfs/ntfs-4k.img") << QStringLiteral("--deep");
}

void TestScanInfoPage::saveFromPageLoadsOnNewPage()
{
    QFETCH(QString, image);
    QFETCH(QString, deep);
    Store().clear();
    ResetProgramState();
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.DAT"));
    QStringList args{QStringLiteral("scan"), AgTest::FixtureDir() + QLatin1Char('/') + image,
                     QStringLiteral("--save-scan=") + first};
    if (!deep.isEmpty())
        args << deep;
    // The first scan runs in a separate process, so its results can reach this one only through
    // the saved file.
    const AgTest::ProcessResult scan = AgTest::Run(AgTest::ProbePath(), args);
    QVERIFY2(scan.exitCode == 0, scan.err.constData());

    uint32_t classic = 0, fileList = 0;
    const QString second = dir.filePath(QStringLiteral("second"));
    {
        ScanResultPageWdgt page;
        page.OnStartLoadScanInfo(first);
        ThreadForSavingScanInfo* thread = page.ScanInfoThread();
        // The macro keeps the event loop running, so signals queued by the thread can reach the
        // page. The thread's end alone is not enough: the counts compared later are members of the
        // page.
        QTRY_VERIFY_WITH_TIMEOUT(thread->ScanInfoLoaded() && thread->isFinished() && page.nClassicItemCount > 0, 120000);
        classic = page.nClassicItemCount;
        fileList = page.nFileListItemCount;
        // A loaded scan is not offered for saving again.
        QSignalSpy offers(&page, &ScanResultPageWdgt::SaveScanInfo);
        page.OnSaveScanWindow();
        QCOMPARE(offers.size(), 0);

        // As if the page had scanned it: the menu action saves it.
        page.SetResultsFromFile(false);
        QStringList messages;
        page.SetScanInfoNotifier([&](const QString& title, const QString&) { messages << title; });
        QString proposed;
        // Replaces the file dialog: it keeps the proposed name for the check below and answers
        // with a path that has no extension.
        page.SetSaveFileChooser([&](const QString& p) {
            proposed = p;
            return second;
        });
        page.OnSaveScanWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 120000);
        QCOMPARE(messages, QStringList{QStringLiteral("Scan Saved")});
        QVERIFY2(QFileInfo(proposed).fileName().startsWith(QStringLiteral("QVN Scan ,")), qPrintable(proposed));
        QVERIFY(QFileInfo::exists(second + QStringLiteral(".DAT"))); // the extension is added
        // The message can arrive while the thread is still finishing, so its end is awaited before
        // the page goes out of scope.
        QVERIFY(thread->wait(60000));
        // Saved once: the action does nothing more.
        QSignalSpy again(&page, &ScanResultPageWdgt::SaveScanInfo);
        page.OnSaveScanWindow();
        QCOMPARE(again.size(), 0);
    }
    QSettings s = Store();
    // One entry also shows that loading first.DAT added nothing to the list.
    QCOMPARE(s.beginReadArray(QStringLiteral("SaveScanInformation")), 1); // listed before it was written
    s.setArrayIndex(0);
    QCOMPARE(s.value(QStringLiteral("SaveScanInformation")).toString(), second + QStringLiteral(".DAT"));
    s.endArray();

    // The program starts again; a new page loads the file it saved.
    ResetProgramState();
    ScanResultPageWdgt fresh;
    fresh.OnStartLoadScanInfo(second + QStringLiteral(".DAT"));
    QTRY_VERIFY_WITH_TIMEOUT(fresh.ScanInfoThread()->ScanInfoLoaded() && fresh.ScanInfoThread()->isFinished()
                                 && fresh.nClassicItemCount > 0,
                             120000);
    // The counts have now survived two rounds: written by the probe and loaded, then saved by the
    // page and loaded again.
    QCOMPARE(fresh.nClassicItemCount, classic);
    QCOMPARE(fresh.nFileListItemCount, fileList);
    ResetProgramState();
}

} // namespace tst_scaninfo_page

// The pages are widgets, so the test needs the full application object that QTEST_MAIN creates.
QTEST_MAIN(tst_scaninfo_page::TestScanInfoPage)
#include "tst_scaninfo_page.moc"
