// SMART: the attribute table from the 512-byte blocks, the smartctl report
// parser on captured reports, the pass that stores health and temperature
// in the list, and the live smartctl call on this machine's disks.
#include "platform/DeviceRegistry.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SmartStatus.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

namespace tst_disk_smart {

namespace {

// A file that cannot be opened gives an empty array, the same as an empty report, so report()
// checks that only its "nothing" row is empty.
QByteArray Report(const char* name)
{
    QFile f(AgTest::SourceDir() + QStringLiteral("/tests/disk/data/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

// The member order matters: attributeTable() fills a Slot from five consecutive numbers of its
// attrs column in this order.
struct Slot {
    uint8_t id, value, worst, threshold, raw0;
};

// Entry i of both blocks starts at byte 2 + 12 * i, so the second attribute begins at byte 14.
// Both buffers must hold 512 bytes, and the list must be short enough to fit; the rows below use
// at most three attributes.
void FillBlocks(const QList<Slot>& attrs, uint8_t* values, uint8_t* thresholds)
{
    // The caller's arrays are uninitialised, so clearing them makes every unused entry read as id
    // 0.
    memset(values, 0, 512);
    memset(thresholds, 0, 512);
    for (int i = 0; i < attrs.size(); ++i) {
        uint8_t* v = values + 2 + 12 * i;
        v[0] = attrs[i].id;
        v[3] = attrs[i].value;
        v[4] = attrs[i].worst;
        v[5] = attrs[i].raw0;
        // The threshold entry sits at the same index as its value entry and repeats the id.
        uint8_t* t = thresholds + 2 + 12 * i;
        t[0] = attrs[i].id;
        t[1] = attrs[i].threshold;
    }
}

// FixedReport ignores its argument and returns this text, so a test must set it before handing the
// function to UpdateSmartStatusWith.
QByteArray g_reportText;
QByteArray FixedReport(int) { return g_reportText; }

} // namespace

// Qt Test runs a slot once per row of its _data partner. The parsers leave part of their results
// in globals (count, overall state, temperature, entry list), so each test reads them right after
// its own parse, before another one replaces them.
class TestDiskSmart : public QObject {
    Q_OBJECT
private slots:
    void attributeTable_data()
    {
        QTest::addColumn<QList<int>>("attrs"); // id, value, worst, threshold, raw0 per attribute
        QTest::addColumn<QStringList>("codes");
        // 1 stands for a value above its threshold, 2 for equal and 3 for below. The overall
        // column expects the worst of them, or 0 without attributes.
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("overall");
        QTest::addColumn<int>("temperature");
        QTest::newRow("empty") << QList<int>{} << QStringList{} << QList<int>{} << 0 << 0;
        QTest::newRow("reallocated above threshold")
            << QList<int>{5, 100, 100, 36, 0} << QStringList{"160"} << QList<int>{1} << 1 << 0;
        // Codes are expected in block order, not sorted by id: 194, 9, 240 give 171, 164, 187. The
        // raw byte 0x28 is 40, the temperature expected.
        QTest::newRow("temperature 194, hours 9, id 240")
            << QList<int>{194, 40, 45, 0, 0x28, 9, 95, 95, 0, 1, 240, 100, 100, 0, 0}
            << QStringList{"171", "164", "187"} << QList<int>{1, 1, 1} << 1 << 40;
        // 36 against 36 gives state 2 and 30 against 40 gives state 3, so the overall state is 3.
        QTest::newRow("at and below threshold")
            << QList<int>{5, 36, 36, 36, 0, 7, 30, 30, 40, 0} << QStringList{"160", "162"} << QList<int>{2, 3}
            << 3 << 0;
        // 191 and 209 check both ends of a run in which the code is the id minus 23: 168 and 186.
        QTest::newRow("ids 12 and 191 to 209")
            << QList<int>{12, 99, 99, 0, 0, 191, 99, 99, 0, 0, 209, 99, 99, 0, 0} << QStringList{"167", "168", "186"}
            << QList<int>{1, 1, 1} << 1 << 0;
    }
    void attributeTable()
    {
        QFETCH(QList<int>, attrs);
        QFETCH(QStringList, codes);
        QFETCH(QList<int>, states);
        QFETCH(int, overall);
        QFETCH(int, temperature);
        QList<Slot> s;
        // The bound i + 4 keeps all five reads inside the list and would drop an incomplete last
        // group.
        for (int i = 0; i + 4 < attrs.size(); i += 5)
            s << Slot{uint8_t(attrs[i]), uint8_t(attrs[i + 1]), uint8_t(attrs[i + 2]), uint8_t(attrs[i + 3]),
                      uint8_t(attrs[i + 4])};
        uint8_t values[512], thresholds[512];
        FillBlocks(s, values, thresholds);
        // Zeroed here so that the count compared below comes from this parse alone.
        smartAttributeCount = 0;
        SmartAttribute* head = ParseSmartAttributes(values, thresholds);
        QStringList gotCodes;
        QList<int> gotStates;
        for (SmartAttribute* a = head; a; a = a->next) {
            gotCodes << QString::fromUtf16(a->codeText);
            gotStates << a->state;
        }
        // Freed before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would leak the list. The loop has already copied what they need.
        FreeSmartAttributes(head);
        QCOMPARE(gotCodes, codes);
        QCOMPARE(gotStates, states);
        QCOMPARE(int(smartAttributeCount), codes.size());
        QCOMPARE(int(smartOverallState), overall);
        QCOMPARE(int(smartTemperature), temperature);
        QCOMPARE(head == nullptr, codes.isEmpty());
    }

    void report_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("nvme");
        // This scale is not that of the attribute states: the 190/194 report has health 2 here but
        // overall state 1 in reportAttributeTable().
        QTest::addColumn<int>("health");
        QTest::addColumn<QList<QByteArray>>("entries"); // name, value pairs
        QTest::newRow("ATA 190 and 194")
            << Report("smartctl-ata-190-194.txt") << false << 2
            << QList<QByteArray>{"Temperature", "36", "Temperature", "40"};
        QTest::newRow("ATA failed") << Report("smartctl-ata-failed.txt") << false << 3
                                    << QList<QByteArray>{"Temperature", "48"};
        QTest::newRow("NVMe") << Report("smartctl-nvme.txt") << true << 2 << QList<QByteArray>{"Temperature", "35"};
        QTest::newRow("no SMART") << Report("smartctl-unavailable.txt") << false << 0 << QList<QByteArray>{};
        QTest::newRow("nothing") << QByteArray() << false << 0 << QList<QByteArray>{};
        // The same report with Windows line ends must give the same result, so no carriage return
        // may stay in a parsed value.
        QByteArray crlf = Report("smartctl-nvme.txt");
        crlf.replace("\n", "\r\n");
        QTest::newRow("NVMe, CRLF") << crlf << true << 2 << QList<QByteArray>{"Temperature", "35"};
    }
    void report()
    {
        QFETCH(QByteArray, report);
        QFETCH(bool, nvme);
        QFETCH(int, health);
        QFETCH(QList<QByteArray>, entries);
        QVERIFY(report.isEmpty() == (QByteArray(QTest::currentDataTag()) == "nothing"));
        QCOMPARE(SmartReportIsNvme(report), nvme);
        QCOMPARE(int(ParseSmartReport(report)), health);
        QList<QByteArray> got;
        // ParseSmartReport fills this global list, so it has to run first. Both temperatures of
        // the ATA report are kept, in report order.
        for (const SmartEntry& e : smartEntryList) got << e.name << e.value;
        QCOMPARE(got, entries);
    }

    // The ATA attribute table of a report as the SMART blocks.
    void reportAttributeTable()
    {
        uint8_t values[512], thresholds[512];
        QVERIFY(ParseSmartAttributeTable(Report("smartctl-ata-190-194.txt"), values, thresholds));
        smartAttributeCount = 0;
        SmartAttribute* head = ParseSmartAttributes(values, thresholds);
        QCOMPARE(int(smartAttributeCount), 8);
        // The report lists 36 and then 40 degrees; the table yields the 40.
        QCOMPARE(int(smartTemperature), 40);
        QCOMPARE(int(smartOverallState), 1);
        QCOMPARE(int(head->id), 1);
        QCOMPARE(int(head->next->threshold), 36);
        FreeSmartAttributes(head);
        QVERIFY(ParseSmartAttributeTable(Report("smartctl-ata-failed.txt"), values, thresholds));
        smartAttributeCount = 0;
        head = ParseSmartAttributes(values, thresholds);
        QCOMPARE(int(smartOverallState), 3);
        FreeSmartAttributes(head);
        // An NVMe report has no ATA attribute table, so the conversion must return false.
        QVERIFY(!ParseSmartAttributeTable(Report("smartctl-nvme.txt"), values, thresholds));
    }

    // The pass stores health and the last temperature in the identity and
    // in the volumes of that disk; a disk without a health result is cleared.
    void updateStatus_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("attributes");
        QTest::newRow("ATA") << Report("smartctl-ata-190-194.txt") << 2 << 40 << 8;
        QTest::newRow("NVMe") << Report("smartctl-nvme.txt") << 2 << 35 << 0;
        QTest::newRow("failed") << Report("smartctl-ata-failed.txt") << 3 << 48 << 3;
        QTest::newRow("none") << Report("smartctl-unavailable.txt") << 0 << 0 << 0;
    }
    void updateStatus()
    {
        QFETCH(QByteArray, report);
        QFETCH(int, state);
        QFETCH(int, temperature);
        QFETCH(int, attributes);
        DriveList list;
        DiskRecord* d = NewDiskRecord();
        d->driveNumber = 130;
        d->identity = NewDiskIdentity();
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, 130, d));
        // This volume starts with stale values on the tested disk, so the "none" row shows that
        // they are really cleared.
        VolumeRecord* on = NewVolumeRecord();
        on->driveNumber = 130;
        on->smartPresent = 1;
        on->temperature = 99;
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::LinuxVolume, 257, on));
        // A volume of disk 131, which has no disk node here, must not pick up the result of disk
        // 130.
        VolumeRecord* other = NewVolumeRecord();
        other->driveNumber = 131;
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, 258, other));
        g_reportText = report;
        UpdateSmartStatusWith(list, &FixedReport);
        QCOMPARE(int(d->identity->smartState), state);
        QCOMPARE(int(d->identity->smartAvailable), state ? 1 : 0);
        QCOMPARE(int(d->identity->temperature), temperature);
        QCOMPARE(int(d->identity->attributeCount), attributes);
        QCOMPARE(int(on->smartState), state);
        QCOMPARE(int(on->smartPresent), state ? 1 : 0);
        QCOMPARE(int(on->temperature), temperature);
        QCOMPARE(int(other->smartPresent), 0);
        FreeDriveList(list); // frees the attribute list too (ASan)
    }

    // The live call: smartctl on this machine's disks ends within its time
    // limit whatever the device supports, and the list still builds.
    void liveSmartctl()
    {
        platform::DeviceRegistry::Instance().ClearImageMapping();
        const auto disks = platform::DeviceRegistry::Instance().Disks();
        if (disks.isEmpty()) QSKIP("no disks on this machine");
        QElapsedTimer t;
        t.start();
        const QByteArray out = RunSmartctl(disks.first().devicePath);
        // The extra five seconds leave room for starting and ending the process around the time
        // limit itself.
        QVERIFY(t.elapsed() < kSmartctlTimeoutMs + 5000);
        const uint8_t s = ParseSmartReport(out);
        QVERIFY(s == 0 || s == 2 || s == 3);
        DriveList list = BuildDeviceLists();
        QVERIFY(list.head);
        for (DriveNode* n = list.head; n; n = n->next) {
            // Volume nodes hold a different record, so DiskOf may be used only after this check of
            // the kind.
            if (KindOf(n) != DriveNodeKind::FixedDisk && KindOf(n) != DriveNodeKind::RemovableDisk) continue;
            const DiskIdentity* id = DiskOf(n)->identity;
            if (id) QVERIFY(id->smartAvailable == 0 || id->smartState == 2 || id->smartState == 3);
        }
        FreeDriveList(list);
        QVERIFY(RunSmartctl(QString()).isEmpty());
    }
};

} // namespace tst_disk_smart

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_disk_smart::TestDiskSmart)
#include "tst_disk_smart.moc"
