// The volume enumeration (Apple map, GPT and MBR HFS+ and APFS entries,
// merging into the list) and the NAS types of the census, on images written
// by hand.
#include "tests/disk/DiskImageWriter.h"

#include "platform/DeviceRegistry.h"
#include "recovery/disk/DiskCensus.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/PartitionGuids.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/VolumeEnum.h"

#include <QTemporaryDir>
#include <QtTest>

namespace tst_disk_volumes {

using namespace DiskImageWriter;

namespace {

struct Vol {
    int kind;
    quint64 first, count, last;
    QString name, fs;
};

// A list with one fixed disk (disk 0, 512-byte sectors) and the volumes the
// enumeration gives it.
QList<Vol> Enumerate(const QString& image, uint64_t sectors, DriveList* keep = nullptr)
{
    platform::DeviceRegistry::Instance().MapImageFiles({image});
    ResetSectorReaderCache();
    DriveList list;
    if (keep) list = *keep;
    DiskRecord* d = NewDiskRecord();
    d->driveNumber = 128;
    d->sectorSizeFactor = 1;
    d->sectorCount = sectors;
    DriveNode* disk = NewDriveNode(DriveNodeKind::FixedDisk, 128, d);
    disk->next = list.head;
    list.head = disk;
    if (!list.last) list.last = disk;
    GetVol vol;
    vol.EnumerateVolumes(list);
    QList<Vol> out;
    for (DriveNode* n = list.head->next; n; n = n->next) {
        const VolumeRecord* v = VolumeOf(n);
        out << Vol{n->kind, v->firstSector, v->sectorCount, v->lastSector, Text16(v->name, sizeof v->name),
                   Text16(v->fileSystemName, sizeof v->fileSystemName)};
    }
    FreeDriveList(list);
    return out;
}

QByteArray GptEntry(const GuidBytes& type, uint64_t first, uint64_t last, const QString& name)
{
    QByteArray e(128, '\0');
    memcpy(e.data(), type.data(), 16);
    e[16] = 1; // unique GUID
    Put64(e, 32, first);
    Put64(e, 40, last);
    for (int i = 0; i < name.size() && i < 36; ++i) Put16(e, 56 + 2 * i, name[i].unicode());
    return e;
}

QByteArray MapEntry(uint32_t count, uint32_t first, uint32_t blocks, const char* name, const char* type)
{
    QByteArray e(512, '\0');
    PutText(e, 0, "PM");
    PutBE32(e, 4, count);
    PutBE32(e, 8, first);
    PutBE32(e, 12, blocks);
    PutText(e, 16, name);
    PutText(e, 48, type);
    return e;
}

} // namespace

class TestDiskVolumes : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString PathOf(const char* n) const { return m_dir.filePath(QString::fromLatin1(n)); }

private slots:
    void cleanup() { platform::DeviceRegistry::Instance().ClearImageMapping(); }

    // A GPT opened by an EFI system partition: HFS+ entries (a "Booter" one
    // skipped), the APFS Recovery type never, an APFS container listed (as
    // one volume while no APFS reader is installed) even when named Booter.
    void gptAppleEntries()
    {
        Image img(PathOf("gpt.img"), 256 << 20);
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, 0xEE, 1, 0xFFFFFFFF);
        img.WriteSector(0, mbr);
        QByteArray hdr(512, '\0');
        PutText(hdr, 0, "EFI PART");
        img.WriteSector(1, hdr);
        QByteArray entries;
        entries += GptEntry(PartitionGuid::EfiSystem, 2048, 4095, "EFI");
        entries += GptEntry(PartitionGuid::HfsPlus, 40, 409639, "Macintosh HD");
        entries += GptEntry(PartitionGuid::HfsPlus, 409640, 419639, "Booter");
        entries += GptEntry(PartitionGuid::ApfsRecovery, 419640, 429639, "Recovery");
        entries += GptEntry(PartitionGuid::Apfs, 429640, 439639, "Booter container");
        img.WriteSector(2, entries);
        QByteArray hx(512, '\0');
        PutText(hx, 0, "HX");
        PutBE32(hx, 40, 4096);
        PutBE32(hx, 48, 10);
        img.WriteSector(42, hx);
        img.Close();
        const QList<Vol> v = Enumerate(img.Path(), 524288);
        QCOMPARE(v.size(), 2);
        QCOMPARE(v[0].kind, 25);
        QCOMPARE(v[0].name, QStringLiteral("Macintosh HD"));
        QCOMPARE(v[0].fs, QStringLiteral("HFSX"));
        QCOMPARE(v[0].first, quint64(40));
        QCOMPARE(v[0].count, quint64(409600)); // last LBA inclusive
        QCOMPARE(v[0].last, quint64(409639));
        QCOMPARE(v[1].kind, 26);
        QCOMPARE(v[1].fs, QStringLiteral("APFS"));
        QCOMPARE(v[1].first, quint64(429640));
        QCOMPARE(v[1].count, quint64(10000));
    }

    // MBR type-0xAF partitions, primary and three levels deep in the
    // extended chain, named "Drive 1", "Drive 2", ...; a lettered node at
    // the same start is turned into the Apple volume, not duplicated.
    void mbrHfsPartitions()
    {
        Image img(PathOf("mbr.img"), 64 << 20);
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, 0xAF, 2048, 1000);
        SetEntry(mbr, 1, 0x05, 10000, 100000);
        img.WriteSector(0, mbr);
        for (int i = 0; i < 3; ++i) {
            QByteArray ebr = TableBlock();
            SetEntry(ebr, 0, 0xAF, 100, 500);
            if (i < 2) SetEntry(ebr, 1, 0x05, uint32_t((i + 1) * 1000), 1000);
            img.WriteSector(10000 + uint64_t(i) * 1000, ebr);
        }
        img.Close();
        DriveList keep;
        VolumeRecord* lettered = NewVolumeRecord();
        lettered->driveNumber = 128;
        lettered->firstSector = 11100;
        AppendDriveNode(keep, NewDriveNode(DriveNodeKind::Volume, 257, lettered));
        keep.nextNodeNumber = 258;
        const QList<Vol> v = Enumerate(img.Path(), 131072, &keep);
        QCOMPARE(v.size(), 4);
        // The lettered node became the second chain volume in place.
        QCOMPARE(v[0].kind, 25);
        QCOMPARE(v[0].first, quint64(11100));
        QCOMPARE(v[0].name, QStringLiteral("Drive 3"));
        QCOMPARE(v[1].name, QStringLiteral("Drive 1"));
        QCOMPARE(v[1].first, quint64(2048));
        QCOMPARE(v[1].count, quint64(1000));
        QCOMPARE(v[1].last, quint64(3048));
        QCOMPARE(v[2].name, QStringLiteral("Drive 2"));
        QCOMPARE(v[2].first, quint64(10100));
        QCOMPARE(v[3].name, QStringLiteral("Drive 4"));
        QCOMPARE(v[3].first, quint64(12100));
    }

    // The Apple map: HFS entries with and without a header, free space
    // numbered from 0; a map of driver entries only leads on to the MBR;
    // a damaged entry count does not mean millions of reads.
    void appleMap_data()
    {
        QTest::addColumn<uint32_t>("count");
        QTest::addColumn<bool>("driversOnly");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("HFS and free space") << 5u << false
                                            << QStringList{"Data", "Other", "FreeSpace0", "FreeSpace1"};
        QTest::newRow("damaged count") << 0xFFFFFFF0u << false
                                       << QStringList{"Data", "Other", "FreeSpace0", "FreeSpace1"};
        QTest::newRow("drivers only") << 3u << true << QStringList{"Drive 1"};
    }
    void appleMap()
    {
        QFETCH(uint32_t, count);
        QFETCH(bool, driversOnly);
        QFETCH(QStringList, names);
        Image img(PathOf("apm.img"), 32 << 20);
        QByteArray b0 = TableBlock(); // the driver descriptor block, with an MBR for the second case
        PutText(b0, 0, "ER");
        SetEntry(b0, 0, 0xAF, 30000, 2000);
        img.WriteSector(0, b0);
        img.WriteSector(1, MapEntry(count, 1, 63, "Apple", "Apple_partition_map"));
        if (driversOnly) {
            img.WriteSector(2, MapEntry(count, 64, 100, "Driver", "Apple_Driver43"));
        } else {
            img.WriteSector(2, MapEntry(count, 64, 1984, "", "Apple_Free"));
            img.WriteSector(3, MapEntry(count, 2048, 8192, "Data", "Apple_HFS"));
            img.WriteSector(4, MapEntry(count, 10240, 8192, "Other", "Apple_HFSX"));
            img.WriteSector(5, MapEntry(count, 18432, 1000, "", "Apple_Free"));
            QByteArray h(512, '\0');
            PutText(h, 0, "H+");
            img.WriteSector(2050, h);
        }
        img.Close();
        const QList<Vol> v = Enumerate(img.Path(), 65536);
        QStringList got;
        for (const Vol& x : v) got << x.name;
        std::sort(got.begin(), got.end());
        std::sort(names.begin(), names.end());
        QCOMPARE(got, names);
        for (const Vol& x : v) {
            QCOMPARE(x.kind, 25);
            if (x.name == QLatin1String("Data")) QCOMPARE(x.fs, QStringLiteral("HFS+"));
            if (x.name == QLatin1String("Drive 1")) QCOMPARE(x.first, quint64(30000));
        }
    }

    // NAS types: Synology by its block at sector 1000 (before the QNAP
    // test), QNAP by its GPT and md 1.0 superblock, Asustor by its Linux
    // RAID partition at 0x880000 with an accepted data offset.
    void nasTypes_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("type");
        QTest::newRow("plain") << "plain" << 0;
        QTest::newRow("Synology over QNAP") << "synology+qnap" << 1;
        QTest::newRow("QNAP") << "qnap" << 2;
        QTest::newRow("QNAP with an empty first entry") << "qnap-empty" << 0;
        QTest::newRow("Asustor") << "asustor" << 3;
        QTest::newRow("Asustor, other data offset") << "asustor-30800" << 0;
    }
    void nasTypes()
    {
        QFETCH(QString, layout);
        QFETCH(int, type);
        const uint64_t sectors = layout.startsWith("asustor") ? 0x900000 : 65536;
        Image img(PathOf("nas.img"), sectors * 512);
        QByteArray mbr = TableBlock();
        QByteArray hdr(512, '\0');
        PutText(hdr, 0, "EFI PART");
        if (layout.contains("qnap")) {
            if (layout != "qnap-empty") SetEntry(mbr, 0, 0xEE, 1, uint32_t(sectors - 1));
            img.WriteSector(1, hdr);
            QByteArray e(512, '\0');
            e.replace(256, 128, GptEntry(PartitionGuid::BasicData, 2048, 40000, "data"));
            img.WriteSector(2, e);
            QByteArray md(512, '\0');
            const char magic[] = {char(0xFC), 0x4E, 0x2B, char(0xA9), 1, 0, 0};
            md.replace(0, 7, QByteArray(magic, 7));
            img.WriteSector(40000 - 15, md);
        }
        if (layout.startsWith("synology")) {
            QByteArray s(512, '\0');
            PutText(s, 0, "SYNOLOGY_SUPER_BLOCK");
            img.WriteSector(1000, s);
        }
        if (layout.startsWith("asustor")) {
            SetEntry(mbr, 3, 0xEE, 1, uint32_t(sectors - 1));
            img.WriteSector(1, hdr);
            QByteArray e(512, '\0');
            e.replace(384, 128, GptEntry(PartitionGuid::LinuxRaid, 0x880000, sectors - 100, "raid"));
            img.WriteSector(2, e);
            QByteArray md(512, '\0');
            Put32(md, 0, 0xa92b4efc);
            Put64(md, 128, layout == "asustor" ? 0x20800 : 0x30800);
            img.WriteSector(0x880008, md);
        }
        img.WriteSector(0, mbr);
        img.Close();
        platform::DeviceRegistry::Instance().MapImageFiles({img.Path()});
        ResetSectorReaderCache();
        uint8_t fixed = 0, external = 0;
        QVERIFY(DetectSynologyDisks(&fixed, &external));
        QCOMPARE(int(fixed), 1);
        QCOMPARE(int(physicalDiskList.size()), 1);
        QCOMPARE(int(physicalDiskList[0].nasType), type);
        QCOMPARE(physicalDiskList[0].sectorCount, sectors);
        QCOMPARE(int(physicalDiskList[0].kind), 0);
    }
};

} // namespace tst_disk_volumes

QTEST_GUILESS_MAIN(tst_disk_volumes::TestDiskVolumes)
#include "tst_disk_volumes.moc"
