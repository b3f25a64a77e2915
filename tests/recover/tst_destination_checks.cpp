// The destination checks of a save: a missing or unwritable folder, a folder
// on the very device being recovered from (compared by device numbers), and
// a folder without room for the data.
#include "recovery/saving/DestinationChecks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace tst_destination_checks {

namespace {
// Marks the numbers as known. The row for an unknown destination uses a default-built DeviceId
// instead of this helper.
platform::DeviceId Dev(uint32_t major, uint32_t minor)
{
    platform::DeviceId d;
    d.major = major;
    d.minor = minor;
    d.valid = true;
    return d;
}
} // namespace

} // namespace tst_destination_checks
// The macro specialises a Qt template that lives in the global namespace, so the test namespace is
// closed around it and reopened. addColumn and QFETCH need the type registered.
Q_DECLARE_METATYPE(platform::DeviceId)
namespace tst_destination_checks {
} // namespace tst_destination_checks
Q_DECLARE_METATYPE(SourceDevices)
namespace tst_destination_checks {

class TestDestinationChecks : public QObject {
    Q_OBJECT
private slots:
    void onSourceByDeviceNumbers_data()
    {
        QTest::addColumn<SourceDevices>("source");
        QTest::addColumn<platform::DeviceId>("dest");
        QTest::addColumn<platform::DeviceId>("destDisk");
        QTest::addColumn<bool>("refused");
        // With the partition known, only that partition is refused: 8:1 is, while 8:2 on the same
        // disk 8:0 is accepted.
        SourceDevices volume; // sda1 of sda
        volume.volume = Dev(8, 1);
        volume.disk = Dev(8, 0);
        // With no partition number to compare, any folder on the disk has to be refused, so 8:2 on
        // 8:0 is.
        SourceDevices lost; // a volume no partition entry names, on sda
        lost.disk = Dev(8, 0);
        SourceDevices disk; // sda scanned as a whole
        disk.disk = Dev(8, 0);
        disk.wholeDisk = true;
        const SourceDevices file; // an image file: no device
        QTest::newRow("volume, same partition") << volume << Dev(8, 1) << Dev(8, 0) << true;
        QTest::newRow("volume, other partition of its disk") << volume << Dev(8, 2) << Dev(8, 0) << false;
        // Linux gives each sd disk 16 minor numbers, so 8:16 is the second disk and 8:17 its first
        // partition.
        QTest::newRow("volume, other disk") << volume << Dev(8, 17) << Dev(8, 16) << false;
        QTest::newRow("lost volume, any partition of its disk") << lost << Dev(8, 2) << Dev(8, 0) << true;
        QTest::newRow("lost volume, other disk") << lost << Dev(8, 17) << Dev(8, 16) << false;
        QTest::newRow("whole disk, one of its partitions") << disk << Dev(8, 3) << Dev(8, 0) << true;
        QTest::newRow("whole disk, the disk itself") << disk << Dev(8, 0) << Dev(8, 0) << true;
        // Disk 259:0 shares minor 0 with the source disk 8:0, so comparing minors alone would
        // wrongly refuse this row.
        QTest::newRow("whole disk, other disk") << disk << Dev(259, 1) << Dev(259, 0) << false;
        QTest::newRow("image file source") << file << Dev(8, 1) << Dev(8, 0) << false;
        QTest::newRow("destination device unknown") << volume << platform::DeviceId() << platform::DeviceId() << false;
    }
    void onSourceByDeviceNumbers()
    {
        QFETCH(SourceDevices, source);
        QFETCH(platform::DeviceId, dest);
        QFETCH(platform::DeviceId, destDisk);
        QFETCH(bool, refused);
        // The first two arguments have the same type, so swapping folder device and disk would
        // still compile.
        QCOMPARE(DestinationOnSource(dest, destDisk, source), refused);
    }

    void verdicts()
    {
        QTemporaryDir dir;
        const SourceDevices none;
        QCOMPARE(CheckDestination(dir.path() + QStringLiteral("/not-there"), none, 1).verdict, DestinationVerdict::Missing);
        // QDir takes an empty path as the current folder, so an empty destination has to be caught
        // as Missing.
        QCOMPARE(CheckDestination(QString(), none, 1).verdict, DestinationVerdict::Missing);
        const DestinationReport fits = CheckDestination(dir.path(), none, 1);
        QCOMPARE(fits.verdict, DestinationVerdict::Accepted);
        QVERIFY(fits.availableBytes > 0);
        QCOMPARE(CheckDestination(dir.path(), none, 0).verdict, DestinationVerdict::Accepted);
        // 2^62 bytes is about 4.6 exbibytes, more than the test folder can offer, yet still within
        // int64_t. The report must give the free space even when it refuses.
        const DestinationReport big = CheckDestination(dir.path(), none, int64_t(1) << 62);
        QCOMPARE(big.verdict, DestinationVerdict::InsufficientSpace);
        QVERIFY(big.availableBytes > 0);
        // The folder's own device as the scanned volume: refused before the
        // space is looked at.
        SourceDevices here;
        here.volume = platform::DeviceOfPath(dir.path());
        // An invalid device would match nothing, and the verdict below would then fail for the
        // wrong reason.
        QVERIFY(here.volume.valid);
        QCOMPARE(CheckDestination(dir.path(), here, 1).verdict, DestinationVerdict::OnSource);
    }

    void unwritableFolder()
    {
        // Root bypasses the permission bits, so the folder below would still be writable.
        if (::geteuid() == 0)
            QSKIP("root writes into any folder");
        QTemporaryDir dir;
        const QString locked = dir.path() + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(locked));
        // Read and execute stay set, so the folder can be found and entered; only creating entries
        // in it is denied.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(CheckDestination(locked, SourceDevices(), 1).verdict, DestinationVerdict::NotWritable);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace tst_destination_checks

QTEST_GUILESS_MAIN(tst_destination_checks::TestDestinationChecks)
#include "tst_destination_checks.moc"
