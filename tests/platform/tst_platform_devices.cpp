// The device registry (image mapping, the environment, the machine's own
// disks) and the mount table parser.
#include "platform/BlockIo.h"
#include "platform/DeviceMonitor.h"
#include "platform/DeviceRegistry.h"
#include "platform/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_platform_devices {

using namespace platform;

namespace {

// The file gets its size from resize() alone, so it reads as zeros throughout, and any earlier
// content under the same name is dropped. An empty string means it could not be created or sized.
// The QFile closes on return, so the path can go straight to another process.
QString MakeImage(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
        return QString();
    return path;
}

// A loop device bound to an image for one test; detached however the test ends.
class LoopDevice {
public:
    // Lets losetup choose a free device (--find) and learns which one from its printed output
    // (--show). A missing tool and a refused bind both give false, which callers turn into a
    // skipped test where loop devices are unavailable.
    bool Attach(const QString& image, const QStringList& options)
    {
        const QString losetup = FindProgram(QStringLiteral("losetup"));
        if (losetup.isEmpty())
            return false;
        const ProcessResult r = RunProcess(losetup, QStringList{ QStringLiteral("--find"), QStringLiteral("--show") } + options + QStringList{ image }, 20000);
        if (!r.started || r.exitCode != 0)
            return false;
        m_device = QString::fromLocal8Bit(r.stdOut.trimmed());
        return m_device.startsWith(QLatin1String("/dev/loop"));
    }
    // Binds the image to this very device node again, after Detach().
    bool AttachAt(const QString& device, const QString& image, const QStringList& options)
    {
        const ProcessResult r = RunProcess(FindProgram(QStringLiteral("losetup")), options + QStringList{ device, image }, 20000);
        if (!r.started || r.exitCode != 0)
            return false;
        // Set only once the bind has succeeded. After a failed bind the object stays empty, so the
        // destructor does not detach a device that somebody else may hold under this number.
        m_device = device;
        return true;
    }
    // A failing QVERIFY or QCOMPARE returns from the test function at once, so this destructor is
    // what releases the device on those paths.
    ~LoopDevice() { Detach(); }
    void Detach()
    {
        if (!m_device.isEmpty())
            RunProcess(FindProgram(QStringLiteral("losetup")), { QStringLiteral("--detach"), m_device }, 20000);
        // Clearing the name makes a second call do nothing, so an explicit Detach() followed by
        // the destructor runs losetup once.
        m_device.clear();
    }
    QString Device() const { return m_device; }
    // Drops the five characters of "/dev/", so "/dev/loop7" gives "loop7", the name the device has
    // under /sys/block.
    QString SysName() const { return m_device.mid(5); }

private:
    // The device node this object has bound; empty means there is nothing to detach.
    QString m_device;
};

} // namespace

// Qt Test runs the private slots in order, and a slot with a "_data" partner once per row. The
// tests talk to one process-wide DeviceRegistry, so a mapping made by one is visible to the next
// until cleanup() clears it. The image-file tests run anywhere; those on loop devices skip where
// none can be bound, and those on the machine's own disks check relations between values instead
// of fixed ones.
class TestPlatformDevices : public QObject {
    Q_OBJECT

private:
    // Shared by the tests, so each uses image names of its own. The folder goes with the object,
    // after the loop devices local to a test have been detached.
    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
    }

    // Qt Test calls this after each test function, failed ones included. Without it, a
    // mappedImages() that stopped halfway would leave machineDisks() looking at image files.
    void cleanup()
    {
        DeviceRegistry::Instance().ClearImageMapping();
    }

    // Follows one mapping through its life: entries resolved and numbered, sizes read, a size
    // change picked up by Refresh(), then the mapping cleared and the machine's disks back in the
    // list.
    void mappedImages()
    {
        const QString a = MakeImage(m_work, QStringLiteral("a.img"), 1 << 20);
        const QString b = MakeImage(m_work, QStringLiteral("b@x.img"), 3 * 4096);
        const QString c = MakeImage(m_work, QStringLiteral("c.img"), 8 * 4096);
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());

        // A relative entry is made absolute; "@4096" sets the sector size;
        // an '@' that is not followed by a sector size belongs to the name.
        QVERIFY(QDir::setCurrent(m_work.path()));
        DeviceRegistry& reg = DeviceRegistry::Instance();
        // The order of the entries fixes the disk numbers: a.img is 0, b is 1, c is 2 and the
        // missing file 3.
        reg.MapImageFiles({ QStringLiteral("a.img"), b, c + QStringLiteral("@4096"),
                            m_work.filePath(QStringLiteral("missing.img")) });
        QVERIFY(reg.HasImageMapping());
        const QVector<BlockDevice> disks = reg.Disks();
        QCOMPARE(disks.size(), 4);
        for (int i = 0; i < disks.size(); ++i) {
            QCOMPARE(disks[i].diskNumber, i);
            QVERIFY(disks[i].isImageFile);
            QCOMPARE(disks[i].bus, QStringLiteral("file"));
            QVERIFY(disks[i].sysName.isEmpty());
            QVERIFY(reg.Partitions(i).isEmpty());
        }
        // The entry was the bare name "a.img", so equality with the full path shows it was
        // resolved against the working folder set above.
        QCOMPARE(disks[0].devicePath, a);
        QCOMPARE(disks[0].sizeBytes, uint64_t(1 << 20));
        QCOMPARE(disks[0].logicalSectorSize, 512u);
        QCOMPARE(disks[1].devicePath, b);
        QCOMPARE(disks[1].sizeBytes, uint64_t(3 * 4096));
        QCOMPARE(disks[1].logicalSectorSize, 512u);
        QCOMPARE(disks[2].devicePath, c);
        QCOMPARE(disks[2].logicalSectorSize, 4096u);
        QCOMPARE(disks[2].physicalSectorSize, 4096u);
        QCOMPARE(disks[2].sizeBytes, uint64_t(8 * 4096));
        QCOMPARE(disks[3].sizeBytes, uint64_t(0)); // keeps its number though absent

        BlockDevice one;
        QVERIFY(reg.Disk(2, &one));
        QCOMPARE(one.devicePath, c);
        // Four entries make 0 to 3 the valid numbers, so both neighbours of that range must be
        // refused.
        QVERIFY(!reg.Disk(4, &one));
        QVERIFY(!reg.Disk(-1, &one));

        // The mapped path opens as a source of the reported size.
        ReadOnlyFile f(disks[0].devicePath);
        QVERIFY(f.IsOpen());
        QCOMPARE(f.Size(), disks[0].sizeBytes);

        // Refresh sees a changed size; the relative entry stays the file it
        // named when it was mapped, whatever the working folder is now.
        QVERIFY(QFile::resize(a, 2 << 20));
        QVERIFY(QDir::setCurrent(QDir::rootPath()));
        reg.Refresh();
        QVERIFY(reg.Disk(0, &one));
        QCOMPARE(one.devicePath, a);
        QCOMPARE(one.sizeBytes, uint64_t(2 << 20));
        // The "@4096" of the entry has to survive Refresh() too; rebuilding the disk from its path
        // alone would bring it back with 512.
        QVERIFY(reg.Disk(2, &one));
        QCOMPARE(one.logicalSectorSize, 4096u);

        reg.ClearImageMapping();
        QVERIFY(!reg.HasImageMapping());
        for (const BlockDevice& d : reg.Disks())
            QVERIFY(!d.isImageFile);
    }

    // A suffix counts as a sector size only if it is a power of two within the accepted range and
    // a path stands before the '@'. Otherwise the whole entry is the path and the size is 512. So
    // 1000 fails as no power of two, 256 as too small and 131072 (2 to the 17th) as too large.
    void splitImageEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("path");
        QTest::addColumn<uint>("sector");
        QTest::newRow("plain") << "/x/disk.img" << "/x/disk.img" << 512u;
        QTest::newRow("4K") << "/x/disk.img@4096" << "/x/disk.img" << 4096u;
        QTest::newRow("512 explicit") << "/x/disk.img@512" << "/x/disk.img" << 512u;
        QTest::newRow("not a power of two") << "/x/disk.img@1000" << "/x/disk.img@1000" << 512u;
        QTest::newRow("too large") << "/x/disk.img@131072" << "/x/disk.img@131072" << 512u;
        QTest::newRow("too small") << "/x/disk.img@256" << "/x/disk.img@256" << 512u;
        QTest::newRow("at in a folder name") << "/x/a@b/disk.img" << "/x/a@b/disk.img" << 512u;
        QTest::newRow("empty suffix") << "/x/disk.img@" << "/x/disk.img@" << 512u;
        QTest::newRow("only a suffix") << "@4096" << "@4096" << 512u;
    }

    void splitImageEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QString, path);
        QFETCH(uint, sector);
        QString gotPath;
        // Starts at a value no row expects, so an output that was not written shows up as a
        // mismatch.
        uint32_t gotSector = 0;
        SplitImageEntry(entry, &gotPath, &gotSector);
        QCOMPARE(gotPath, path);
        QCOMPARE(uint(gotSector), sector);
    }

    void environmentMapping()
    {
        // The variable is read at first use, so a fresh process shows it.
        const QString a = MakeImage(m_work, QStringLiteral("env-a.img"), 5 * 512);
        const QString b = MakeImage(m_work, QStringLiteral("env-b.img"), 4 * 4096);
        QProcess p;
        // Starts from the inherited environment, so the helper runs under the same conditions as
        // this test apart from the one variable.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(DeviceRegistry::kImagesEnvVar), a + QStringLiteral(":") + b + QStringLiteral("@4096"));
        p.setProcessEnvironment(env);
        p.start(SiblingExecutablePath(QStringLiteral("platform_test_helper")), { QStringLiteral("list-disks") });
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        // The fields are number, path, bytes, sector size and bus. The first image has 5 * 512 =
        // 2560 bytes and no suffix; the second has 4 * 4096 = 16384 bytes and its "@4096" removed
        // from the path.
        QCOMPARE(lines[0], (QStringLiteral("0|") + a + QStringLiteral("|2560|512|file")).toUtf8());
        QCOMPARE(lines[1], (QStringLiteral("1|") + b + QStringLiteral("|16384|4096|file")).toUtf8());
    }

    void machineDisks()
    {
        DeviceRegistry& reg = DeviceRegistry::Instance();
        reg.Refresh();
        const QVector<BlockDevice> disks = reg.Disks();
        QStringList names;
        for (int i = 0; i < disks.size(); ++i) {
            const BlockDevice& d = disks[i];
            QCOMPARE(d.diskNumber, i);
            QVERIFY(!d.isImageFile);
            // A sysfs name cannot hold a slash, so the kernel writes '!' in its place:
            // "cciss!c0d0" belongs to "/dev/cciss/c0d0".
            QCOMPARE(d.devicePath, QStringLiteral("/dev/") + QString(d.sysName).replace('!', '/'));
            // RAM disks, optical drives, device mapper volumes and software RAID arrays stay out
            // of the list. Loop devices are not among these prefixes, since boundLoopDevices()
            // expects to find its own in it.
            for (const char* skipped : { "ram", "zram", "sr", "dm-", "md" })
                QVERIFY2(!d.sysName.startsWith(QLatin1String(skipped)), qPrintable(d.sysName));
            QVERIFY(d.logicalSectorSize >= 512 && d.physicalSectorSize >= d.logicalSectorSize);
            names << d.sysName;
            for (const BlockPartition& p : reg.Partitions(i)) {
                QCOMPARE(p.diskNumber, i);
                QVERIFY(p.index > 0);
                QVERIFY(p.sysName.startsWith(d.sysName));
                // Start and length count 512-byte units whatever the disk's sector size. A
                // partition at 2048 with 4096 units ends at 6144 * 512 = 3145728 bytes, which must
                // lie within the disk. A disk that reports size 0, such as a reader without a
                // medium, has no end to compare with.
                QVERIFY(d.sizeBytes == 0 || (p.startSector512 + p.sectors512) * 512 <= d.sizeBytes);
            }
        }
        // Disk numbers follow plain string order of the names, so "sdaa" comes before "sdb".
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
        // Whatever virtio disk this machine has is listed with its size.
        if (QFileInfo::exists(QStringLiteral("/sys/block/vda"))) {
            const int at = names.indexOf(QStringLiteral("vda"));
            QVERIFY(at >= 0);
            QCOMPARE(disks[at].bus, QStringLiteral("virtio"));
            QFile size(QStringLiteral("/sys/block/vda/size"));
            QVERIFY(size.open(QIODevice::ReadOnly));
            // The size attribute in sysfs counts 512-byte units even on a disk with 4096-byte
            // sectors.
            QCOMPARE(disks[at].sizeBytes, size.readAll().trimmed().toULongLong() * 512);
        }
        // The first number past the end is refused before the output is touched, so a null pointer
        // is accepted here.
        QVERIFY(!reg.Disk(disks.size(), nullptr));
    }

    void boundLoopDevices()
    {
        // Binding loop devices needs root; elsewhere this is skipped.
        QByteArray pattern(1 << 20, 0);
        // Adding the block number keeps the 4096-byte blocks apart: byte 0 is 0, while byte 4096
        // is (1 + 4096) & 0xff = 1. With i alone, all blocks would be equal and a read from the
        // wrong sector would pass.
        for (int i = 0; i < pattern.size(); ++i)
            pattern[i] = char((i / 4096 + i) & 0xff);
        const QString flat = m_work.filePath(QStringLiteral("loop4k.img"));
        {
            // The scope closes the file, and so flushes it, before losetup binds it.
            QFile f(flat);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(pattern), qint64(pattern.size()));
        }
        const QString parted = MakeImage(m_work, QStringLiteral("loopparts.img"), 4 << 20);
        const QString sfdisk = FindProgram(QStringLiteral("sfdisk"));
        // sfdisk comes with fdisk, which scripts/install-deps installs.
        QVERIFY2(!sfdisk.isEmpty(), "sfdisk is not installed (scripts/install-deps installs it)");
        // sfdisk reads the table from its standard input. Both partitions fit: the 4 MiB image has
        // 8192 sectors of 512 bytes, and the second partition ends at sector 6144.
        const ProcessResult table = RunProcess(sfdisk, { QStringLiteral("--quiet"), parted }, 20000,
                                               "label: dos\nstart=64, size=128, type=83\nstart=2048, size=4096, type=83\n");
        QCOMPARE(table.exitCode, 0);

        LoopDevice sectors4k, withParts;
        if (!sectors4k.Attach(flat, { QStringLiteral("--read-only"), QStringLiteral("--sector-size"), QStringLiteral("4096") }))
            QSKIP("loop devices cannot be bound here");
        // A failure here is a real one and not a reason to skip, because the first bind has just
        // shown that loop devices work on this machine.
        QVERIFY(withParts.Attach(parted, { QStringLiteral("--read-only"), QStringLiteral("--partscan") }));

        ReadOnlyFile dev(sectors4k.Device());
        QVERIFY2(dev.IsOpen(), qPrintable(dev.ErrorString()));
        QVERIFY(dev.IsBlockDevice());
        QCOMPARE(dev.Size(), uint64_t(pattern.size()));
        QCOMPARE(dev.LogicalSectorSize(), 4096u);
        QByteArray buf(6000, 0);
        // Offset 409603 and length 6000 are both unaligned. The range ends at 415603, so it takes
        // part of sector 100 and part of sector 101, and the reader has to put the two together.
        QVERIFY(dev.ReadExactAt(4096 * 100 + 3, buf.data(), size_t(buf.size())));
        QCOMPARE(buf, pattern.mid(4096 * 100 + 3, buf.size()));
        // Ten bytes are left before the end of the device, so a request for 100 yields a count of
        // 10 and no error.
        QCOMPARE(dev.ReadAt(uint64_t(pattern.size()) - 10, buf.data(), 100), int64_t(10));

        DeviceRegistry& reg = DeviceRegistry::Instance();
        // Some kernels in containers skip the scan at bind time; partx adds
        // the partitions from the same table then.
        const QString part2 = QStringLiteral("/sys/block/%1/%1p2").arg(withParts.SysName());
        const bool scanned = QTest::qWaitFor([&]() { return QFileInfo::exists(part2); }, 2000);
        if (!scanned && !FindProgram(QStringLiteral("partx")).isEmpty())
            RunProcess(FindProgram(QStringLiteral("partx")), { QStringLiteral("--add"), withParts.Device() }, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(part2), 10000);
        // Only now do the partitions exist in sysfs; a list taken earlier could lack them.
        reg.Refresh();
        const QVector<BlockDevice> disks = reg.Disks();
        // The two devices are looked up by path, since other loop devices and disks may be listed
        // around them. A disk's number is also its index in the list.
        int at4k = -1, atParts = -1;
        for (const BlockDevice& d : disks) {
            if (d.devicePath == sectors4k.Device())
                at4k = d.diskNumber;
            if (d.devicePath == withParts.Device())
                atParts = d.diskNumber;
        }
        QVERIFY(at4k >= 0 && atParts >= 0);
        QCOMPARE(disks[at4k].sizeBytes, uint64_t(pattern.size()));
        QCOMPARE(disks[at4k].logicalSectorSize, 4096u);
        QVERIFY(disks[at4k].readOnly);
        QVERIFY(reg.Partitions(at4k).isEmpty());
        const QVector<BlockPartition> parts = reg.Partitions(atParts);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].index, 1);
        QCOMPARE(parts[0].devicePath, withParts.Device() + QStringLiteral("p1"));
        QCOMPARE(parts[0].startSector512, uint64_t(64));
        QCOMPARE(parts[0].sectors512, uint64_t(128));
        QCOMPARE(parts[1].index, 2);
        QCOMPARE(parts[1].startSector512, uint64_t(2048));
        QCOMPARE(parts[1].sectors512, uint64_t(4096));
    }

    void parseMountInfo()
    {
        // The doubled backslashes put octal escapes into the text as the kernel writes them: \040
        // is a space, \011 a tab, \134 a backslash, and \303\274 the two UTF-8 bytes of ü. The
        // last line has no newline and must still be read.
        const QByteArray text =
            "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
            "36 35 98:0 /mnt1 /mnt/my\\040disk rw,noatime master:1 shared:2 - ext4 /dev/sdb1 rw,errors=continue\n"
            "37 35 8:17 / /media/tab\\011and\\134slash rw - vfat /dev/sdb\\0401 rw\n"
            "38 35 8:18 / /mnt/trunc\\04 rw - xfs /dev/sdb2 rw\n"
            "garbage line\n"
            "39 35 8:19 / /no/separator rw shared:1 ext4 /dev/sdb3 rw\n"
            "40 35 x:y / /bad/numbers rw - ext4 /dev/sdb4 rw\n"
            "41 35 8:20 / /short rw -\n"
            "\n"
            "42 35 259:3 / /mnt/\\303\\274ber rw - btrfs /dev/nvme0n1p3 rw";
        const QVector<MountEntry> m = ParseMountInfo(text);
        // Ten lines give five entries. Dropped are the garbage, the line without a "-" field, the
        // one with "x:y" as device numbers, the one that ends at the separator, and the empty one.
        QCOMPARE(m.size(), 5);
        QCOMPARE(m[0].mountPoint, QStringLiteral("/proc"));
        QCOMPARE(m[0].fsType, QStringLiteral("proc"));
        QCOMPARE(m[1].mountPoint, QStringLiteral("/mnt/my disk"));
        // The number of optional fields before the "-" varies, two here and none for /proc, so
        // type and source have to be found from the separator and not by a fixed position.
        QCOMPARE(m[1].source, QStringLiteral("/dev/sdb1"));
        QCOMPARE(m[1].fsType, QStringLiteral("ext4"));
        QCOMPARE(m[1].major, 98u);
        QCOMPARE(m[1].minor, 0u);
        QCOMPARE(m[2].mountPoint, QStringLiteral("/media/tab\tand\\slash"));
        // An escape takes exactly three digits, so "\0401" is a space followed by the digit 1.
        QCOMPARE(m[2].source, QStringLiteral("/dev/sdb 1"));
        QCOMPARE(m[3].mountPoint, QStringLiteral("/mnt/trunc\\04")); // an incomplete escape stays as it is
        QCOMPARE(m[4].mountPoint, QStringLiteral("/mnt/über"));
        QCOMPARE(m[4].major, 259u);
        QCOMPARE(m[4].minor, 3u);

        QVERIFY(ParseMountInfo(QByteArray()).isEmpty());
        // Every byte here starts an escape that has no digits after it, the last one right at the
        // end of the input.
        QVERIFY(ParseMountInfo(QByteArray(3000, '\\')).isEmpty());
    }

    // Reads the live table, so it checks only what holds wherever the tests run: absolute mount
    // points, a type for each entry, and a root.
    void realMountTable()
    {
        const QVector<MountEntry> m = ReadMountTable();
        QVERIFY(!m.isEmpty());
        bool haveRoot = false;
        for (const MountEntry& e : m) {
            QVERIFY(e.mountPoint.startsWith(QLatin1Char('/')));
            QVERIFY(!e.fsType.isEmpty());
            haveRoot = haveRoot || e.mountPoint == QLatin1String("/");
        }
        QVERIFY(haveRoot);
    }

    void monitorSeesDisksComeAndGo()
    {
        DeviceMonitor monitor;
        QVERIFY(monitor.Start());
        monitor.Stop();
        QVERIFY(monitor.Start()); // can be started again
        if (QFileInfo::exists(QStringLiteral("/run/udev/control")))
            QSKIP("udev reports a bound loop device as a change, not an arrival");
        // Without udev the monitor polls: a newly bound loop device is a disk
        // that arrives, and leaves again when it is detached. Loop numbers are
        // shared by every process on the machine, so the same name detached
        // and bound again before the next poll must read as a disk that left
        // and another that came. The waits are long because a busy machine
        // may hold a detached device for a while before it lets go of it.
        constexpr int kWaitMs = 30000;
        // Connected before the loop device is bound, so its arrival cannot be missed.
        QSignalSpy arrived(&monitor, &DeviceMonitor::DeviceArrived);
        QSignalSpy removed(&monitor, &DeviceMonitor::DeviceRemoved);
        const QString image = MakeImage(m_work, QStringLiteral("monitor.img"), 1 << 20);
        const QStringList readOnly{ QStringLiteral("--read-only") };
        LoopDevice loop;
        if (!loop.Attach(image, readOnly))
            QSKIP("loop devices cannot be bound here");
        // The counts are lower bounds because disks of other processes may come and go during the
        // wait.
        QTRY_VERIFY_WITH_TIMEOUT(arrived.count() >= 1, kWaitMs);
        const QString device = loop.Device();
        loop.Detach();
        // No events between the two: the monitor's poll cannot run there.
        if (loop.AttachAt(device, image, readOnly)) {
            // Comparing device names alone would show no change after the quick rebind, and this
            // wait would time out. The second arrival and the first removal prove that the device
            // was told apart from its predecessor.
            QTRY_VERIFY_WITH_TIMEOUT(removed.count() >= 1 && arrived.count() >= 2, kWaitMs);
            loop.Detach();
            QTRY_VERIFY_WITH_TIMEOUT(removed.count() >= 2, kWaitMs);
        } else {
            // The kernel still holds the device, or another process took
            // the number in between.
            QTRY_VERIFY_WITH_TIMEOUT(removed.count() >= 1, kWaitMs);
        }
    }
};

} // namespace tst_platform_devices

// Creates a QCoreApplication, so no display is needed. The .moc include below it belongs to the
// Q_OBJECT class defined in this source file; without it the class's meta-object code is not
// linked in.
QTEST_GUILESS_MAIN(tst_platform_devices::TestPlatformDevices)
#include "tst_platform_devices.moc"
