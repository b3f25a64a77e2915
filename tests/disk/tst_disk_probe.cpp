// The drive list and the reader as the probe shows them, against the peer
// tools: every partition that mmls lists appears with its start and length
// and the right file system; `read` equals dd of the same range.
#include "recovery/app/DriveNodeKind.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFile>
#include <QtTest>

namespace tst_disk_probe {

namespace {

struct ProbeNode {
    DriveNodeKind kind = DriveNodeKind::FixedDisk;
    int disk = -1;
    quint64 start = 0, sectors = 0, sectorSize = 0;
    QString fs, name;
};

QList<ProbeNode> ProbeDrives(const QStringList& images, QString* error)
{
    const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), QStringList{"drives"} + images, 120000);
    QList<ProbeNode> out;
    if (r.exitCode != 0) {
        *error = QString::fromUtf8(r.err);
        return out;
    }
    const QList<QByteArray> lines = r.out.split('\n');
    if (lines.isEmpty() || lines[0] != "kind\tdisk\tstart\tsectors\tsector_size\tfs\tname") {
        *error = QStringLiteral("bad header");
        return out;
    }
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        if (f.size() != 7) continue;
        ProbeNode n;
        n.kind = static_cast<DriveNodeKind>(f[0].toInt());
        n.disk = f[1].toInt();
        n.start = f[2].toULongLong();
        n.sectors = f[3].toULongLong();
        n.sectorSize = f[4].toULongLong();
        n.fs = QString::fromUtf8(f[5]);
        n.name = QString::fromUtf8(f[6]);
        out << n;
    }
    return out;
}

struct MmlsPart {
    quint64 start, length;
    QString description;
};

// The allocated partitions of mmls (slots with a table:entry or entry
// number; no Meta and no unallocated rows).
QList<MmlsPart> Mmls(const QStringList& args)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("mmls"), args, 60000);
    QList<MmlsPart> out;
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 6 || !f[0].endsWith(':')) continue;
        if (f[1] == "Meta" || f[1].startsWith("---")) continue;
        out << MmlsPart{f[2].toULongLong(), f[4].toULongLong(), QString::fromUtf8(f.mid(5).join(' '))};
    }
    return out;
}

QString Fixture(const char* name)
{
    return AgTest::FixtureDir() + QStringLiteral("/disk/") + QLatin1String(name);
}

} // namespace

class TestDiskProbe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AG_REQUIRE_TOOL(QStringLiteral("mmls"));
        QVERIFY2(QFile::exists(Fixture("mbr-ebr.img")), "fixture disk-images not built");
    }

    // Starts and lengths as mmls gives them; the file-system name of each
    // partition that carries one. Partitions without a node: the EFI
    // system partition (dropped as in the list), the map itself.
    void listMatchesMmls_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("mmlsArgs");
        QTest::addColumn<QStringList>("fsByStart"); // "start=fs"
        QTest::addColumn<QStringList>("skipped");   // descriptions mmls lists that get no node
        QTest::newRow("MBR with three EBRs")
            << Fixture("mbr-ebr.img") << QStringList{}
            << QStringList{"2048=FAT16", "10240=EXTx", "20480=NTFS", "30720=exFAT", "40960=FAT12"} << QStringList{};
        QTest::newRow("GPT") << Fixture("gpt.img") << QStringList{}
                             << QStringList{"10240=NTFS", "18432=EXTx", "26624=exFAT", "34816=HFS+", "43008=APFS"}
                             << QStringList{"EFI"};
        QTest::newRow("Apple partition map")
            << Fixture("apm.img") << QStringList{"-t", "mac"} << QStringList{"2048=HFS+", "18432=HFS+"}
            << QStringList{"Apple_partition_map"};
        QTest::newRow("4096-byte sectors")
            << Fixture("disk4k.img") + "@4096" << QStringList{"-b", "4096"} << QStringList{"256=EXTx", "2304=NTFS"}
            << QStringList{};
    }
    void listMatchesMmls()
    {
        QFETCH(QString, image);
        QFETCH(QStringList, mmlsArgs);
        QFETCH(QStringList, fsByStart);
        QFETCH(QStringList, skipped);
        QString error;
        const QList<ProbeNode> nodes = ProbeDrives({image}, &error);
        QVERIFY2(!nodes.isEmpty(), qPrintable(error));
        QCOMPARE(nodes[0].disk, 0);
        QVERIFY(nodes[0].kind == DriveNodeKind::FixedDisk);
        QString file = image;
        file.remove(QStringLiteral("@4096"));
        const QList<MmlsPart> parts = Mmls(mmlsArgs + QStringList{file});
        QVERIFY(!parts.isEmpty());
        for (const MmlsPart& p : parts) {
            if (skipped.contains(p.description)) continue;
            bool found = false;
            for (const ProbeNode& n : nodes)
                found |= n.kind != DriveNodeKind::FixedDisk && n.disk == 0 && n.start == p.start && n.sectors == p.length;
            QVERIFY2(found, qPrintable(QStringLiteral("no node at %1 length %2 (%3)")
                                           .arg(p.start).arg(p.length).arg(p.description)));
        }
        for (const QString& e : fsByStart) {
            const quint64 start = e.section('=', 0, 0).toULongLong();
            const QString fs = e.section('=', 1);
            bool found = false;
            for (const ProbeNode& n : nodes) found |= n.kind != DriveNodeKind::FixedDisk && n.start == start && n.fs == fs;
            QVERIFY2(found, qPrintable(QStringLiteral("no %1 volume at %2").arg(fs).arg(start)));
        }
        // Every volume lies inside its disk.
        for (const ProbeNode& n : nodes)
            if (n.kind != DriveNodeKind::FixedDisk) QVERIFY(n.start + n.sectors <= nodes[0].sectors);
    }

    // An image without a partition table: the volume at its start is listed
    // with the file system that its boot sector proves, over the size that
    // fsstat gives, and nothing else (no "Lost Drive" claiming FAT32 at
    // sector 32); pseudo-random data lists no volume at all.
    void bareVolumes_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("fs");        // empty: no volume
        QTest::addColumn<QString>("fsstatType"); // what fsstat -t says
        const QString shared = AgTest::TestDataDir() + QStringLiteral("/fs/");
        QTest::newRow("random data") << Fixture("random.img") << QString() << QString();
        QTest::newRow("NTFS (mkntfs)") << Fixture("bare-ntfs.img") << "NTFS" << "ntfs";
        QTest::newRow("exFAT (mkfs.exfat)") << Fixture("bare-exfat.img") << "exFAT" << "exfat";
        QTest::newRow("FAT12 (mkfs.fat)") << Fixture("bare-fat12.img") << "FAT12" << "fat12";
        QTest::newRow("FAT16 (mkfs.fat)") << Fixture("bare-fat16.img") << "FAT16" << "fat16";
        QTest::newRow("FAT32 (mkfs.fat)") << Fixture("bare-fat32.img") << "FAT32" << "fat32";
        QTest::newRow("ISO 9660 (xorriso)") << Fixture("bare.iso") << "ISO 9660" << "iso9660";
        QTest::newRow("HFS+ made on a Mac") << shared + "dfvfs-hfsplus.raw" << "HFS+" << "hfsp";
        QTest::newRow("ISO 9660, public") << shared + "dfvfs-iso9660.raw" << "ISO 9660" << "iso9660";
        QTest::newRow("FAT12 floppy, DFTT 5") << shared + "dftt-5-fat-daylight.zip:5-fat-daylight/daylight.dd"
                                              << "FAT12" << "fat12";
        QTest::newRow("FAT16 cut short, DFTT 6") << shared + "dftt-6-undel-fat.zip:6-undel-fat/6-fat-undel.dd"
                                                 << "FAT16" << "fat16";
    }
    void bareVolumes()
    {
        QFETCH(QString, image);
        QFETCH(QString, fs);
        QFETCH(QString, fsstatType);
        QTemporaryDir tmp;
        if (image.contains(QStringLiteral(".zip:"))) {
            // A public image kept zipped: unpacked as it is.
            const AgTest::ProcessResult u =
                AgTest::Run(QStringLiteral("unzip"), {"-p", image.section(':', 0, 0), image.section(':', 1)});
            QVERIFY2(u.exitCode == 0 && !u.out.isEmpty(), u.err.constData());
            image = tmp.filePath(QStringLiteral("image.dd"));
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(u.out) == u.out.size());
        }
        QString error;
        const QList<ProbeNode> nodes = ProbeDrives({image}, &error);
        QVERIFY2(!nodes.isEmpty(), qPrintable(error));
        QVERIFY(nodes[0].kind == DriveNodeKind::FixedDisk);
        QList<ProbeNode> volumes;
        for (const ProbeNode& n : nodes)
            if (n.kind != DriveNodeKind::FixedDisk) volumes << n;
        if (fs.isEmpty()) {
            QVERIFY2(volumes.isEmpty(), qPrintable(volumes.value(0).fs + " at " + QString::number(volumes.value(0).start)));
            return;
        }
        QCOMPARE(volumes.size(), 1);
        QCOMPARE(volumes[0].start, quint64(0));
        QCOMPARE(volumes[0].fs, fs);
        QVERIFY(volumes[0].sectors <= nodes[0].sectors);
        // The peer agrees on the file system and, where it gives one, on the
        // size: FAT "Total Range", HFS+ "Block Range" in blocks, ISO 9660
        // "Block Range" in blocks of 2048 bytes.
        const AgTest::ProcessResult t = AgTest::Run(QStringLiteral("fsstat"), {"-t", image});
        QCOMPARE(QString::fromUtf8(t.out.trimmed()), fsstatType);
        const QString stat = QString::fromUtf8(AgTest::Run(QStringLiteral("fsstat"), {image}).out);
        const QRegularExpression total(QStringLiteral("Total Range: 0 - (\\d+)"));
        const QRegularExpression blocks(QStringLiteral("Block Range: 0 - (\\d+)"));
        const QRegularExpression blockSize(QStringLiteral("(?:Allocation )?Block Size: (\\d+)"));
        if (fsstatType.startsWith(QLatin1String("fat"))) {
            // A volume longer than its image ends with the image.
            QCOMPARE(volumes[0].sectors, std::min(total.match(stat).captured(1).toULongLong() + 1, nodes[0].sectors));
        } else if (fsstatType == QLatin1String("hfsp") || fsstatType == QLatin1String("iso9660")) {
            const quint64 bytes =
                (blocks.match(stat).captured(1).toULongLong() + 1) * blockSize.match(stat).captured(1).toULongLong();
            QCOMPARE(volumes[0].sectors * 512, bytes);
        }
    }

    // Several images are disks 0, 1, ... in order; a bare ext volume is a
    // Linux volume over the whole file.
    void severalImages()
    {
        QString error;
        const QList<ProbeNode> nodes =
            ProbeDrives({Fixture("bare-ext.img"), Fixture("disk4k.img") + "@4096"}, &error);
        QVERIFY2(!nodes.isEmpty(), qPrintable(error));
        int disks = 0;
        bool ext = false;
        for (const ProbeNode& n : nodes) {
            if (n.kind == DriveNodeKind::FixedDisk) {
                QCOMPARE(n.disk, disks++);
                QCOMPARE(n.sectorSize, quint64(disks == 1 ? 512 : 4096));
            }
            ext |= n.kind == DriveNodeKind::LinuxVolume && n.disk == 0 && n.start == 0 && n.sectors == 12288 && n.name == "/agtest";
        }
        QCOMPARE(disks, 2);
        QVERIFY(ext);
    }

    // read SOURCE START COUNT equals dd of the same range.
    void readEqualsDd_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("sectorSize");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::newRow("MBR") << Fixture("mbr-ebr.img") << 512 << 0 << 1;
        QTest::newRow("first EBR and its logical partition") << Fixture("mbr-ebr.img") << 512 << 18432 << 2100;
        QTest::newRow("across a chunk boundary") << Fixture("mbr-ebr.img") << 512 << 1 << 4100;
        QTest::newRow("the last sectors") << Fixture("mbr-ebr.img") << 512 << 81910 << 10;
        QTest::newRow("4096-byte sectors") << Fixture("disk4k.img") + "@4096" << 4096 << 255 << 300;
    }
    void readEqualsDd()
    {
        QFETCH(QString, source);
        QFETCH(int, sectorSize);
        QFETCH(int, start);
        QFETCH(int, count);
        const AgTest::ProcessResult probe =
            AgTest::Run(AgTest::ProbePath(), {"read", source, QString::number(start), QString::number(count)});
        QCOMPARE(probe.exitCode, 0);
        QString file = source;
        file.remove(QStringLiteral("@4096"));
        const AgTest::ProcessResult dd =
            AgTest::Run(QStringLiteral("dd"), {"if=" + file, QStringLiteral("bs=%1").arg(sectorSize),
                                               QStringLiteral("skip=%1").arg(start),
                                               QStringLiteral("count=%1").arg(count), "status=none"});
        QCOMPARE(dd.exitCode, 0);
        QCOMPARE(probe.out.size(), count * sectorSize);
        QVERIFY(probe.out == dd.out);
    }

    // What cannot be read is an error that says why, never short output.
    void readErrors_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("range past the end") << Fixture("mbr-ebr.img") << "81915" << 1 << QStringList{"sectors 81915 to 81924 could not be read"};
        QTest::newRow("missing file") << Fixture("no-such.img") << "0" << 1
                                      << QStringList{"Cannot open", "no-such.img", "No such file or directory"};
        QTest::newRow("a folder") << AgTest::FixtureDir() << "0" << 1 << QStringList{"is a folder"};
        QTest::newRow("START not a number") << Fixture("mbr-ebr.img") << "x" << 2 << QStringList{"must be numbers"};
    }
    void readErrors()
    {
        QFETCH(QString, source);
        QFETCH(QString, start);
        QFETCH(int, exitCode);
        QFETCH(QStringList, told);
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"read", source, start, "10"});
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.out.isEmpty());
        for (const QString& text : told)
            QVERIFY2(r.err.contains(text.toUtf8()), r.err.constData());
        QVERIFY2(!r.err.contains("sectors 0 to"), r.err.constData());
    }

    // Without images: this machine's devices; whatever they allow, the
    // list builds and every line is well formed.
    void machineDevices()
    {
        QString error;
        const QList<ProbeNode> nodes = ProbeDrives({}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const ProbeNode& n : nodes) {
            QVERIFY(n.sectorSize == 512 || n.sectorSize == 4096);
            if (IsPhysicalDiskKind(n.kind)) QVERIFY(n.name.startsWith(QLatin1String("/dev/")));
        }
    }
};

} // namespace tst_disk_probe

QTEST_GUILESS_MAIN(tst_disk_probe::TestDiskProbe)
#include "tst_disk_probe.moc"
