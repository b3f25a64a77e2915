// Reader support of the carving: the memory-load check and its answers and
// the drive number of the chosen source.
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/LowMemoryCheck.h"

#include <QTemporaryDir>
#include <QtTest>

namespace tst_carving_reader_support {

// Both subjects work through the global gApp: a test sets its fields, runs the code and reads them
// back. Apart from the real-load test, the memory readings come from a probe lambda, so the
// results do not depend on the machine.
class TestCarvingReaderSupport : public QObject {
    Q_OBJECT
private slots:
    // Qt also runs this before every data row, so a stop or an accepted warning from one row
    // cannot reach the next. bScanThreadRunning starts at 1 because answers() must see it drop on
    // an abort.
    void init()
    {
        gApp.bLowMemoryWarning = 1;
        gApp.nMemoryLoadLimit = 80;
        gApp.bLowMemoryAccepted = 0;
        gApp.bStoppedForLowMemory = 0;
        gApp.bStopScan = 0;
        gApp.bScanThreadRunning = 1;
    }
    // The probes capture locals of the test function by reference, so the probe is taken out
    // before anything can call it after those locals are gone.
    void cleanup() { SetMemoryLoadProbe({}); }

    void realMemoryLoadIsAPercentage()
    {
        const double load = GetMemoryLoadPercent();
        QVERIFY(load > 0 && load <= 100);
    }

    // Loads before and after the answer, the answer, and what follows.
    void answers_data()
    {
        QTest::addColumn<QVector<double>>("loads"); // successive probe values
        QTest::addColumn<int>("answer");           // -1: dialog closed
        QTest::addColumn<int>("alerts");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("continues");
        QTest::newRow("below the limit") << QVector<double>{79} << 2 << 0 << false << false << 0;
        QTest::newRow("at the limit, abort") << QVector<double>{80} << 1 << 1 << true << false << 0;
        QTest::newRow("continue, still high") << QVector<double>{95, 95} << 2 << 1 << false << true << 1;
        // The first reading, 95, raises the alert. The one after the answer, 50, is under the
        // limit of 80, so nothing is marked as accepted and the continue callback stays unused.
        QTest::newRow("continue, fallen") << QVector<double>{95, 50} << 2 << 1 << false << false << 0;
        QTest::newRow("closed without a choice") << QVector<double>{95} << -1 << 1 << false << false << 0;
    }
    void answers()
    {
        QFETCH(QVector<double>, loads);
        QFETCH(int, answer);
        QFETCH(int, alerts);
        QFETCH(bool, stopped);
        QFETCH(bool, accepted);
        QFETCH(int, continues);
        int probes = 0;
        // Past the end of the list the last value repeats, so the second Check() of an accepted
        // row still reads 95 and must stay quiet despite it.
        SetMemoryLoadProbe([&] { return loads.value(probes++, loads.last()); });
        LowMemoryCheck check;
        int alertCount = 0, continueCount = 0;
        // With -1 the word keeps the value Check() gave it, which must count neither as an abort
        // nor as consent.
        check.alert = [&](int* word) {
            ++alertCount;
            if (answer != -1)
                *word = answer;
        };
        check.continueWithLowMemory = [&] { ++continueCount; };
        check.Check();
        QCOMPARE(alertCount, alerts);
        QCOMPARE(bool(gApp.bStoppedForLowMemory.load()), stopped);
        QCOMPARE(bool(gApp.bStopScan.load()), stopped);
        QCOMPARE(bool(gApp.bScanThreadRunning.load()), !stopped);
        QCOMPARE(bool(gApp.bLowMemoryAccepted.load()), accepted);
        QCOMPARE(continueCount, continues);
        // Once accepted, no further alert in this scan.
        if (accepted) {
            check.Check();
            QCOMPARE(alertCount, alerts);
        }
    }

    // 99 is above the limit, so this counts probes rather than alerts: the switch has to be tested
    // before a load is taken.
    void switchedOffTakesNoLoad()
    {
        gApp.bLowMemoryWarning = 0;
        int probes = 0;
        SetMemoryLoadProbe([&] { ++probes; return 99.0; });
        LowMemoryCheck check;
        check.Check();
        QCOMPARE(probes, 0);
    }

    void limitZeroActsAsNinety()
    {
        gApp.nMemoryLoadLimit = 0;
        // Captured by reference, so the same check sees 89 first and then 90; the limit itself
        // already alerts.
        double load = 89;
        SetMemoryLoadProbe([&] { return load; });
        LowMemoryCheck check;
        int alerts = 0;
        check.alert = [&](int*) { ++alerts; };
        check.Check();
        QCOMPARE(alerts, 0);
        load = 90;
        check.Check();
        QCOMPARE(alerts, 1);
    }

    void samplingEvery64()
    {
        SetMemoryLoadProbe([] { return 99.0; });
        LowMemoryCheck check;
        int alerts = 0;
        // The handler never writes an answer, so no acceptance silences the later samples.
        check.alert = [&](int*) { ++alerts; };
        for (uint32_t n = 1; n <= 200; ++n)
            check.CheckAtSample(n);
        QCOMPARE(alerts, 3); // 64, 128, 192
    }

    void selectedSourceDisk_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("optical");
        QTest::addColumn<int>("drive");
        QTest::addColumn<bool>("file");
        QTest::newRow("physical disk") << 0 << false << 130 << false;
        QTest::newRow("volume") << 2 << false << 7 << false;
        QTest::newRow("Btrfs NAS volume") << 27 << false << 7 << false;
        QTest::newRow("disk image") << 6 << false << 0 << true;
        QTest::newRow("optical selected") << 0 << true << 0 << false;
        QTest::newRow("other kind") << 15 << false << 0 << false;
    }
    // The disk carries drive 130 and the volume 7, so the number returned shows which record was
    // read. Kind 15 points at the volume and must still give 0.
    void selectedSourceDisk()
    {
        QFETCH(int, kind);
        QFETCH(bool, optical);
        QFETCH(int, drive);
        QFETCH(bool, file);
        DiskRecord disk{};
        disk.driveNumber = 130;
        VolumeRecord volume{};
        volume.driveNumber = 7;
        DriveNode node{};
        node.kind = uint8_t(kind);
        node.record = (kind == 0 || kind == 4) ? static_cast<void*>(&disk) : static_cast<void*>(&volume);
        const QString path = QStringLiteral("/images/card.img");
        for (int i = 0; i < path.size(); ++i)
            node.backingPath[i] = char16_t(path.at(i).unicode());
        // The length is in bytes, two per UTF-16 unit: the 16 characters of this path give 32.
        node.pathLength = uint32_t(path.size() * 2);
        gApp.pSelectedDrive = &node;
        gApp.bOpticalDriveSelected = optical ? 1 : 0;
        gApp.bSourceIsFile = 0;
        gApp.strSourceFilePath.clear();
        QCOMPARE(int(GetSelectedSourceDisk()), drive);
        QCOMPARE(bool(gApp.bSourceIsFile), file);
        if (file)
            QCOMPARE(gApp.strSourceFilePath, path);
        // The node is a local of this function and init() does not touch these fields, so they are
        // reset here for the next row.
        gApp.pSelectedDrive = nullptr;
        gApp.bOpticalDriveSelected = 0;
        gApp.bSourceIsFile = 0;
        gApp.strSourceFilePath.clear();
    }
};

} // namespace tst_carving_reader_support

QTEST_GUILESS_MAIN(tst_carving_reader_support::TestCarvingReaderSupport)
#include "tst_carving_reader_support.moc"
