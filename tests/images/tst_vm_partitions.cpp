// The partition rows of virtual-machine disks.
//   - Two fixture disks (an MBR with a chain of logical partitions; a GPT
//     with a named Linux and an unnamed basic-data partition), in every
//     container form qemu-img writes: the probe's rows are the partitions
//     mmls lists on the raw disk, with the kinds and file systems they hold.
//   - Windows dynamic disks (the shared LDM images as VMDKs, one of them
//     holding both pieces of a spanned volume): the volumes each disk holds
//     whole, where ldmtool puts them; the spanned one read through its
//     pieces.
//   - APFS containers: one row per volume, named as pstat names it.
//   - A chain of extended boot records that loops back ends at once, each
//     partition listed once; a long chain ends at the bound.
//   - Cluster sizes from boot sectors: exFAT by its shift byte.
#include "platform/Endian.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/images/VirtualDiskPartitions.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <cstring>

namespace tst_vm_partitions {

namespace {

struct Row {
    int kind = -1;
    quint64 start = 0, sectors = 0;
    QString fs, name;
    bool operator==(const Row& o) const { return start == o.start && sectors == o.sectors; }
    bool operator<(const Row& o) const { return start < o.start; }
};

QString Dir() { return AgTest::FixtureDir() + QStringLiteral("/vmparts"); }

// The allocated partitions mmls lists (slots other than Meta and -------).
QList<Row> Mmls(const QString& raw, QString* error)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("mmls"), {raw});
    QList<Row> out;
    if (r.exitCode != 0) {
        *error = QString::fromUtf8(r.err);
        return out;
    }
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 5 || !f[0].endsWith(':') || f[1] == "Meta" || f[1] == "-------")
            continue;
        Row row;
        row.start = f[2].toULongLong();
        row.sectors = f[4].toULongLong();
        out << row;
    }
    std::sort(out.begin(), out.end());
    return out;
}

QList<Row> ProbeRows(const QString& image, QString* error, Row* disk)
{
    const AgTest::ProcessResult r =
        AgTest::Run(AgTest::ProbePath(), {QStringLiteral("vm-partitions"), image});
    QList<Row> out;
    if (r.exitCode != 0) {
        *error = QString::fromUtf8(r.err);
        return out;
    }
    const QList<QByteArray> lines = r.out.split('\n');
    if (lines.value(0) != "kind start sectors fs name") {
        *error = QStringLiteral("bad header");
        return out;
    }
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        if (f.size() < 5)
            continue;
        Row row{f[0].toInt(), f[1].toULongLong(), f[2].toULongLong(), QString::fromUtf8(f[3]),
                QString::fromUtf8(lines[i].mid(f[0].size() + f[1].size() + f[2].size() + f[3].size() + 4))};
        if (row.kind == 0)
            *disk = row;
        else
            out << row;
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<uint8_t> Disk(size_t sectors) { return std::vector<uint8_t>(sectors * 512, 0); }

void Entry(std::vector<uint8_t>& d, uint64_t sector, int slot, uint8_t type, uint32_t first, uint32_t count)
{
    uint8_t* e = d.data() + sector * 512 + 446 + 16 * slot;
    e[4] = type;
    platform::StoreLE32(e + 8, first);
    platform::StoreLE32(e + 12, count);
    d[sector * 512 + 510] = 0x55;
    d[sector * 512 + 511] = 0xAA;
}

} // namespace

class TestVmPartitions : public QObject {
    Q_OBJECT

private slots:
    void rowsEqualMmls_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("platform");
        const QStringList disks{QStringLiteral("mbr"), QStringLiteral("gpt"), QStringLiteral("loop")};
        for (const QString& d : disks) {
            const QList<QPair<QString, QString>> forms{
                {QStringLiteral("sparse.vmdk"), QStringLiteral("VMware")},
                {QStringLiteral("split/%1.vmdk").arg(d), QStringLiteral("VMware")},
                {QStringLiteral("flat/%1.vmdk").arg(d), QStringLiteral("VMware")},
                {QStringLiteral("%1.vdi").arg(d), QStringLiteral("VirtualBox")},
                {QStringLiteral("fixed.vhd"), QStringLiteral("VirtualPC")},
                {QStringLiteral("dynamic.vhd"), QStringLiteral("VirtualPC")},
                {QStringLiteral("%1.vhdx").arg(d), QStringLiteral("Hyper-V")},
            };
            for (const auto& f : forms)
                QTest::newRow(qPrintable(d + QLatin1Char(' ') + f.first)) << d << f.first << f.second;
        }
    }
    void rowsEqualMmls()
    {
        QFETCH(QString, disk);
        QFETCH(QString, image);
        QFETCH(QString, platform);
        if (!AgTest::HaveTool(QStringLiteral("mmls")))
            QFAIL(AgTest::MissingTool(QStringLiteral("mmls")).constData());
        QString error;
        // The looping disk lists what the disk it was made from lists.
        const QString oracleDisk = disk == QLatin1String("loop") ? QStringLiteral("mbr") : disk;
        const QList<Row> want = Mmls(Dir() + QLatin1Char('/') + oracleDisk + QStringLiteral("/disk.raw"), &error);
        QVERIFY2(!want.isEmpty(), qPrintable(error));
        Row diskRow;
        const QList<Row> got = ProbeRows(Dir() + QLatin1Char('/') + disk + QLatin1Char('/') + image, &error, &diskRow);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].start, want[i].start);
            QCOMPARE(got[i].sectors, want[i].sectors);
        }
        QCOMPARE(diskRow.name, platform);
        QVERIFY(diskRow.sectors >= 131072);
        // What each partition holds, and the kind of its row.
        for (const Row& r : got) {
            if (r.start == 2048 && disk != QLatin1String("gpt"))
                QCOMPARE(r.fs, QStringLiteral("FAT"));
            if (r.start == 2048 && disk == QLatin1String("gpt"))
                QCOMPARE(r.fs + QString::number(r.kind), QStringLiteral("EXTx24"));
            if (r.start == 34816)
                QCOMPARE(r.fs + QString::number(r.kind), QStringLiteral("FAT1"));
            if (r.start == 22528 || r.start == 51200)
                QCOMPARE(r.kind, 24);
        }
    }

    // Windows dynamic disks as VMDKs, every disk of the shared sets, listed
    // where ldmtool puts their volumes (the fixture wrote what ldmtool
    // shows): a simple volume, a mirror by its copy on the disk, a spanned
    // volume whose two pieces lie on the one disk (one row from its first
    // piece, as long as the volume, read through both pieces), the same two
    // pieces when the volume goes on to a third piece on another disk; of a
    // striped or spanned volume that needs another disk too, only the piece
    // that begins the volume (the set's disk holding the boot sector); the
    // later pieces of such a volume, and every piece of a RAID-5 volume,
    // are no rows.
    void dynamicDiskVolumes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("simple") << QStringLiteral("simple-1");
        QTest::newRow("mirror, first copy") << QStringLiteral("mirrored-1");
        QTest::newRow("mirror, second copy") << QStringLiteral("mirrored-2");
        QTest::newRow("striped and spanned sets' first disk") << QStringLiteral("striped-1");
        QTest::newRow("striped and spanned sets' second disk") << QStringLiteral("striped-2");
        QTest::newRow("spanned set's second piece") << QStringLiteral("spanned-1");
        QTest::newRow("spanned set's first piece") << QStringLiteral("spanned-2");
        QTest::newRow("RAID-5, first disk") << QStringLiteral("raid5-1");
        QTest::newRow("RAID-5, second disk") << QStringLiteral("raid5-2");
        QTest::newRow("RAID-5, third disk") << QStringLiteral("raid5-3");
        QTest::newRow("spanned, both pieces here") << QStringLiteral("joined");
        QTest::newRow("spanned, two pieces here, a third elsewhere") << QStringLiteral("three");
    }
    void dynamicDiskVolumes()
    {
        QFETCH(QString, name);
        const QString base = Dir() + QStringLiteral("/ldm/") + name;
        if (!QFile::exists(base + QStringLiteral(".vmdk")))
            QFAIL("no ldm fixture: the shared test data (volumes/ldm-2003r2.tar.xz) or ldmtool is missing");
        struct Want {
            quint64 start, sectors;
            QString fs;
            std::vector<uint64_t> extents;
        };
        std::vector<Want> want;
        for (const QByteArray& line : AgTest::ReadAll(base + QStringLiteral(".txt")).split('\n')) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() < 4)
                continue;
            Want w{f[0].toULongLong(), f[1].toULongLong(), QString::fromLatin1(f[2]), {}};
            for (int i = 3; i < f.size(); ++i)
                w.extents.push_back(f[i].toULongLong());
            want.push_back(w);
        }
        QString error;
        Row disk;
        const QList<Row> got = ProbeRows(base + QStringLiteral(".vmdk"), &error, &disk);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(size_t(got.size()), want.size());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].start, want[size_t(i)].start);
            QCOMPARE(got[i].sectors, want[size_t(i)].sectors);
            QCOMPARE(got[i].fs, want[size_t(i)].fs);
        }
        // The pieces behind each row, and the bytes a scan reads.
        bool recognised = false;
        std::shared_ptr<ByteSource> image = images::OpenImageContainer(base + QStringLiteral(".vmdk"), &recognised, &error);
        QVERIFY2(image, qPrintable(error));
        const vmparts::PartitionListing list = vmparts::ListVirtualDiskPartitions(image, 1);
        QCOMPARE(list.rows.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            const vmparts::PartitionRow& r = list.rows[i];
            if (want[i].extents.size() < 2) {
                QVERIFY(r.extentStarts.empty());
                QVERIFY(!r.volumeSource);
                continue;
            }
            QCOMPARE(r.extentStarts, want[i].extents);
            QVERIFY(r.volumeSource);
            QCOMPARE(r.volumeSource->Size(), uint64_t(want[i].sectors) * 512);
            QCryptographicHash sha(QCryptographicHash::Sha256);
            std::vector<char> buf(1 << 20);
            for (uint64_t at = 0; at < r.volumeSource->Size(); at += buf.size()) {
                const size_t n = size_t(std::min<uint64_t>(buf.size(), r.volumeSource->Size() - at));
                QVERIFY(r.volumeSource->ReadExact(at, buf.data(), n));
                sha.addData(buf.data(), int(n));
            }
            QCOMPARE(sha.result().toHex(), AgTest::ReadAll(base + QStringLiteral(".sha256")).trimmed());
        }
    }

    // APFS containers on a virtual disk: one row per volume, named as pstat
    // names it, with its container's place (the shared public container and
    // one made by mkapfs, as a VMDK and a VDI).
    void apfsVolumes_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("vmdk") << QStringLiteral("disk.vmdk");
        QTest::newRow("vdi") << QStringLiteral("disk.vdi");
    }
    void apfsVolumes()
    {
        QFETCH(QString, image);
        const QByteArray expected = AgTest::ReadAll(Dir() + QStringLiteral("/apfs/expected.txt"));
        if (expected.trimmed().isEmpty())
            QFAIL("no apfs/expected.txt: the shared dfvfs-apfs.raw, mkapfs or pstat is missing");
        QList<Row> want;
        for (const QByteArray& line : expected.trimmed().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            Row r;
            r.start = f.value(0).toULongLong();
            r.sectors = f.value(1).toULongLong();
            r.name = QString::fromUtf8(line.mid(f[0].size() + f[1].size() + 2));
            want << r;
        }
        QString error;
        Row disk;
        const QList<Row> got = ProbeRows(Dir() + QStringLiteral("/apfs/") + image, &error, &disk);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].start, want[i].start);
            QCOMPARE(got[i].sectors, want[i].sectors);
            QCOMPARE(got[i].name, want[i].name);
            QCOMPARE(got[i].fs + QString::number(got[i].kind), QStringLiteral("APFS26"));
        }
    }

    // Chains in memory: a table that links to itself, one that links back
    // to the first, and one that goes on for ever (always a new table).
    void extendedChainsEnd_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("rows");
        QTest::newRow("links to itself") << 0 << 2;
        QTest::newRow("links back to the first") << 1 << 3;
        QTest::newRow("endless chain") << 2 << 1 + vmparts::kMaxExtendedTables;
    }
    void extendedChainsEnd()
    {
        QFETCH(int, form);
        QFETCH(int, rows);
        const size_t sectors = 4096;
        std::vector<uint8_t> d = Disk(sectors);
        Entry(d, 0, 0, 0x06, 1, 7);
        Entry(d, 0, 1, 0x05, 8, uint32_t(sectors - 8));
        if (form == 0) {
            Entry(d, 8, 0, 0x83, 1, 2);
            Entry(d, 8, 1, 0x05, 0, 4); // itself
        } else if (form == 1) {
            Entry(d, 8, 0, 0x83, 1, 2);
            Entry(d, 8, 1, 0x05, 4, 4);
            Entry(d, 12, 0, 0x83, 1, 2);
            Entry(d, 12, 1, 0x05, 0, 4); // back to the first
        } else {
            for (uint32_t t = 8; t + 8 < sectors; t += 4) {
                Entry(d, t, 0, 0x83, 1, 2);
                Entry(d, t, 1, 0x05, t + 4 - 8, 4);
            }
        }
        MemoryByteSource src(std::move(d));
        const vmparts::PartitionListing list = vmparts::ListVirtualDiskPartitions(src, 2);
        QCOMPARE(int(list.rows.size()), rows);
        QCOMPARE(list.rows[0].name, QStringLiteral("VDI-Vol 0"));
        QCOMPARE(uint64_t(list.rows[1].start), uint64_t(9));
        QCOMPARE(int(list.rows[1].kind), 24);
    }

    // Sector sums above 32 bits stay 64-bit: a logical partition whose
    // table lies past 2^32 sectors is out of this small disk and is left
    // out, not wrapped onto a sector inside it.
    void sectorsDoNotWrap()
    {
        std::vector<uint8_t> d = Disk(64);
        Entry(d, 0, 0, 0x05, 0xFFFFFFF0u, 0x100);
        Entry(d, 0, 1, 0x06, 0xFFFFFFF0u, 0x100);
        Entry(d, 0, 2, 0x07, 16, 8);
        MemoryByteSource src(std::move(d));
        const vmparts::PartitionListing list = vmparts::ListVirtualDiskPartitions(src, 1);
        QCOMPARE(int(list.rows.size()), 1);
        QCOMPARE(uint64_t(list.rows[0].start), uint64_t(16));
    }

    void clusterSizes_data()
    {
        QTest::addColumn<QByteArray>("oem");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("fs");
        QTest::addColumn<int>("sectorsPerCluster");
        QTest::newRow("exFAT 4 KiB") << QByteArray("EXFAT   ") << 109 << 3 << "exFAT" << 8;
        QTest::newRow("exFAT 32 MiB") << QByteArray("EXFAT   ") << 109 << 16 << "exFAT" << 65536;
        QTest::newRow("exFAT shift out of range") << QByteArray("EXFAT   ") << 109 << 200 << "exFAT" << 0;
        QTest::newRow("NTFS 8 sectors") << QByteArray("NTFS    ") << 13 << 8 << "NTFS" << 8;
        QTest::newRow("NTFS 2 MiB as a shift") << QByteArray("NTFS    ") << 13 << 0xEB << "NTFS" << 4096;
    }
    void clusterSizes()
    {
        QFETCH(QByteArray, oem);
        QFETCH(int, at);
        QFETCH(int, value);
        QFETCH(QString, fs);
        QFETCH(int, sectorsPerCluster);
        uint8_t s[4096] = {};
        std::memcpy(s + 3, oem.constData(), 8);
        s[at] = uint8_t(value);
        uint32_t spc = 99;
        QCOMPARE(vmparts::ClassifyPartition(7, s, sizeof s, &spc), fs);
        QCOMPARE(int(spc), sectorsPerCluster);
    }
};

} // namespace tst_vm_partitions

QTEST_GUILESS_MAIN(tst_vm_partitions::TestVmPartitions)
#include "tst_vm_partitions.moc"
