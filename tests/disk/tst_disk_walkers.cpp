// Partition-table walkers, ext and FAT checks, the NTFS label, lost areas of
// the drive-list build and the image-file volumes, on images written by hand
// (including damaged tables that no tool writes).
#include "tests/disk/DiskImageWriter.h"

#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/ImageDrives.h"
#include "recovery/disk/PartitionGuids.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/fs/fat/FatRegistration.h"

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace tst_disk_walkers {

using namespace DiskImageWriter;

namespace {

void MapImages(const QStringList& paths)
{
    platform::DeviceRegistry::Instance().MapImageFiles(paths);
    ResetSectorReaderCache();
}

// Walks disk 0 as the build does and returns the entries' first sectors.
QList<uint64_t> WalkDisk0(uint64_t diskSectors, uint8_t media = kMediaFixed)
{
    ResetPartitionWalk(diskSectors);
    diskPartitionList.clear();
    unlistedPartitionList.clear();
    ListMbrPartitions(128, 0, 1, media);
    QList<uint64_t> firsts;
    for (const PartitionEntry& e : diskPartitionList) firsts << e.firstSector;
    return firsts;
}

struct NodeView {
    uint8_t kind;
    uint64_t first, count, last;
    QString fs, name, label;
};

QList<NodeView> Volumes(const DriveList& list)
{
    QList<NodeView> out;
    for (DriveNode* n = list.head; n; n = n->next) {
        if (IsDiskKind(n->kind)) continue;
        const VolumeRecord* v = VolumeOf(n);
        out << NodeView{n->kind, v->firstSector, v->sectorCount, v->lastSector,
                        Text16(v->fileSystemName, sizeof v->fileSystemName), Text16(v->name, sizeof v->name),
                        Text16(v->label, sizeof v->label)};
    }
    return out;
}

QList<NodeView> LostAreas(const DriveList& list)
{
    QList<NodeView> out;
    for (const NodeView& v : Volumes(list))
        if (v.label == QLatin1String("Lost Drive")) out << v;
    return out;
}

DriveList BuildWithoutSmart()
{
    DeviceLoadOptions o;
    o.smart = false;
    return BuildDeviceLists(o);
}

} // namespace

class TestDiskWalkers : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString PathOf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        fatfs::RegisterFatReader(); // the boot-sector check of bare volumes
    }
    void cleanup()
    {
        platform::DeviceRegistry::Instance().ClearImageMapping();
        ResetSectorReaderCache();
    }

    // An extended partition at 1000 whose first EBR lists a logical
    // partition at relative 63 and links to the next EBR at relative 5000
    // (read at 6000); then the same chain bent into loops.
    void extendedChain_data()
    {
        QTest::addColumn<int>("secondLink");   // relative start of the second EBR's link entry; -1 none
        QTest::addColumn<QList<uint64_t>>("expected");
        QTest::newRow("two logical partitions") << -1 << QList<uint64_t>{1063, 6063};
        QTest::newRow("link back to the first EBR") << 0 << QList<uint64_t>{1063, 6063};
        QTest::newRow("link to itself") << 5000 << QList<uint64_t>{1063, 6063};
    }
    void extendedChain()
    {
        QFETCH(int, secondLink);
        QFETCH(QList<uint64_t>, expected);
        Image img(PathOf("ebr.img"), 8 << 20);
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, 0x05, 1000, 14000);
        img.WriteSector(0, mbr);
        QByteArray ebr1 = TableBlock();
        SetEntry(ebr1, 0, 0x83, 63, 100);
        SetEntry(ebr1, 1, 0x05, 5000, 200);
        img.WriteSector(1000, ebr1);
        QByteArray ebr2 = TableBlock();
        SetEntry(ebr2, 0, 0x83, 63, 100);
        if (secondLink >= 0) SetEntry(ebr2, 1, 0x05, uint32_t(secondLink), 200);
        img.WriteSector(6000, ebr2);
        img.Close();
        MapImages({img.Path()});
        QCOMPARE(WalkDisk0(16384), expected);
        QVERIFY(partitionWalk.visitedTables.size() <= 3);
    }

    // A chain of EBRs, each linking to the next, longer than the nesting
    // bound: the walk ends there.
    void longChainIsBounded()
    {
        Image img(PathOf("chain.img"), 4 << 20);
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, 0x05, 100, 7000);
        img.WriteSector(0, mbr);
        for (uint32_t i = 0; i < 300; ++i) {
            QByteArray ebr = TableBlock();
            SetEntry(ebr, 0, 0x83, 2, 10);
            SetEntry(ebr, 1, 0x05, (i + 1) * 20, 20);
            img.WriteSector(100 + i * 20, ebr);
        }
        img.Close();
        MapImages({img.Path()});
        const QList<uint64_t> firsts = WalkDisk0(8192);
        // The primary table and 127 extended boot records are read.
        QCOMPARE(firsts.size(), kMaxExtendedDepth - 1);
        QCOMPARE(firsts.first(), uint64_t(102));
    }

    // Entries that start past the end are left out; one that runs past the
    // end is clipped; a truncated image ends the walk where it ends.
    void entriesBeyondTheDisk()
    {
        Image img(PathOf("end.img"), 2 << 20); // 4096 sectors
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, 0x83, 100, 100);
        SetEntry(mbr, 1, 0x83, 3000, 5000);
        SetEntry(mbr, 2, 0x83, 9000, 10);
        SetEntry(mbr, 3, 0x05, 50000, 100); // an extended table past the end of the file
        img.WriteSector(0, mbr);
        img.Close();
        MapImages({img.Path()});
        QCOMPARE(WalkDisk0(4096), (QList<uint64_t>{100, 3000}));
        QCOMPARE(diskPartitionList[1].sectorCount, uint64_t(1096));
        QCOMPARE(diskPartitionList[1].endSector, uint64_t(4096));
        // Without the bound, the entry is kept as written.
        QCOMPARE(WalkDisk0(0).size(), 3);
    }

    // GPT: entries in blocks 2 to 62 at most; a header claiming an entry
    // size of 0 and millions of entries changes nothing; entries whose last
    // LBA lies before their first are skipped; a basic-data partition
    // without a known boot sector gets code 1.
    void gptBounds()
    {
        Image img(PathOf("gpt.img"), 4 << 20);
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, 0xEE, 1, 8191);
        img.WriteSector(0, mbr);
        QByteArray hdr(512, '\0');
        PutText(hdr, 0, "EFI PART");
        Put64(hdr, 72, 2);           // entries LBA
        Put32(hdr, 80, 10000000);    // entry count
        Put32(hdr, 84, 0);           // entry size
        img.WriteSector(1, hdr);
        const GuidBytes linux = PartitionGuid::LinuxFileSystem;
        const GuidBytes basic = PartitionGuid::BasicData;
        for (int blk = 2; blk < 70; ++blk) {
            QByteArray b(512, '\0');
            for (int i = 0; i < 4; ++i) {
                const int e = i * 128;
                const bool special = blk == 2 && i < 3;
                memcpy(b.data() + e, (special && i < 2 ? basic : linux).data(), 16);
                const uint64_t first = 100 + uint64_t(blk) * 8 + i * 2;
                Put64(b, e + 32, first);
                Put64(b, e + 40, special && i == 2 ? first - 1 : first + 1);
            }
            img.WriteSector(uint64_t(blk), b);
        }
        img.WriteSector(116, NtfsBootSector(2)); // first of block 2, entry 0
        img.Close();
        MapImages({img.Path()});
        WalkDisk0(8192);
        // 61 blocks of 4 entries, less the one whose last LBA is before its first.
        QCOMPARE(int(diskPartitionList.size()), 61 * 4 - 1);
        QCOMPARE(diskPartitionList[0].fileSystemCode, kPartitionCodeNtfs);
        QCOMPARE(diskPartitionList[1].fileSystemCode, uint8_t(1));
        QCOMPARE(diskPartitionList[2].partitionClass, uint8_t(131));
    }

    // A bare ext volume (no table) gives one entry over the volume; ext
    // volumes on disks of 4096-byte sectors are found at byte 1024.
    void bareExtVolume_data()
    {
        QTest::addColumn<uint32_t>("sectorSize");
        QTest::newRow("512") << 512u;
        QTest::newRow("4096") << 4096u;
    }
    void bareExtVolume()
    {
        QFETCH(uint32_t, sectorSize);
        Image img(PathOf("bare.img"), 8 << 20);
        img.Write(1024, ExtSuperblock(2048, 2, 512, 32768, 512)); // 2048 blocks of 4 KiB
        img.Close();
        MapImages({img.Path() + (sectorSize == 4096 ? QStringLiteral("@4096") : QString())});
        const uint32_t f = sectorSize / 512;
        ResetPartitionWalk(0);
        diskPartitionList.clear();
        ListMbrPartitions(128, 0, f, kMediaFixed);
        QCOMPARE(int(diskPartitionList.size()), 1);
        QCOMPARE(diskPartitionList[0].firstSector, uint64_t(0));
        QCOMPARE(diskPartitionList[0].sectorCount, uint64_t(2048) * 4096 / sectorSize);
        QCOMPARE(diskPartitionList[0].partitionClass, uint8_t(131));
    }

    void extVolumeSize_data()
    {
        QTest::addColumn<QByteArray>("sb");
        QTest::addColumn<uint64_t>("sectors");
        QTest::newRow("1 KiB blocks, one group") << ExtSuperblock(6144, 0, 1536, 8192, 1536) << uint64_t(12288);
        QTest::newRow("4 KiB blocks") << ExtSuperblock(100000, 2, 25000, 32768, 8192) << uint64_t(800000);
        QTest::newRow("8 KiB blocks") << ExtSuperblock(100000, 3, 25000, 65536, 8192) << uint64_t(0);
        QTest::newRow("huge exponent") << ExtSuperblock(100000, 40, 25000, 32768, 8192) << uint64_t(0);
        QTest::newRow("inodes not below blocks") << ExtSuperblock(1000, 0, 1000, 8192, 1000) << uint64_t(0);
        QTest::newRow("no blocks per group") << ExtSuperblock(1000, 0, 100, 0, 100) << uint64_t(0);
        QTest::newRow("no blocks") << ExtSuperblock(0, 0, 100, 8192, 100) << uint64_t(0);
    }
    void extVolumeSize()
    {
        QFETCH(QByteArray, sb);
        QFETCH(uint64_t, sectors);
        QCOMPARE(ExtVolumeSizeInSectors(reinterpret_cast<const uint8_t*>(sb.constData())), sectors);
    }

    void fatGeometry_data()
    {
        QTest::addColumn<int>("spc");
        QTest::addColumn<int>("reserved");
        QTest::addColumn<int>("spf16");
        QTest::addColumn<uint32_t>("spf32");
        QTest::addColumn<uint32_t>("root");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("type");
        QTest::addColumn<uint32_t>("eoc");
        QTest::addColumn<int>("bps");
        QTest::newRow("3 sectors per cluster") << 3 << 1 << 8 << 0u << 0u << false << 1 << 0xFFF8u << 512;
        QTest::newRow("FAT12") << 4 << 1 << 8 << 0u << 0u << true << 0 << 0xFF8u << 512;
        QTest::newRow("FAT16") << 4 << 4 << 200 << 0u << 0u << true << 1 << 0xFFF8u << 512;
        QTest::newRow("FAT16, FAT too long") << 4 << 4 << 300 << 0u << 0u << false << 1 << 0xFFF8u << 512;
        QTest::newRow("FAT32") << 8 << 32 << 0 << 1000u << 2u << true << 2 << 0x0FFFFFF8u << 512;
        // The FAT32 minimum is a FAT of more than 266 sectors of 512 bytes,
        // counted in bytes on larger sectors.
        QTest::newRow("FAT32, FAT of 200 sectors") << 8 << 32 << 0 << 200u << 2u << false << 2 << 0x0FFFFFF8u << 512;
        QTest::newRow("FAT32, FAT of 68 sectors of 4 KiB") << 8 << 32 << 0 << 68u << 2u << true << 2 << 0x0FFFFFF8u << 4096;
        QTest::newRow("FAT32, FAT of 33 sectors of 4 KiB") << 8 << 32 << 0 << 33u << 2u << false << 2 << 0x0FFFFFF8u << 4096;
        QTest::newRow("FAT32, root cluster 1") << 8 << 32 << 0 << 1000u << 1u << false << 2 << 0x0FFFFFF8u << 512;
    }
    void fatGeometry()
    {
        QFETCH(int, spc);
        QFETCH(int, reserved);
        QFETCH(int, spf16);
        QFETCH(uint32_t, spf32);
        QFETCH(uint32_t, root);
        QFETCH(bool, ok);
        QFETCH(int, type);
        QFETCH(uint32_t, eoc);
        QFETCH(int, bps);
        QByteArray bs(512, '\0');
        Put16(bs, 11, uint16_t(bps));
        bs[13] = char(spc);
        Put16(bs, 14, uint16_t(reserved));
        Put16(bs, 17, 512);
        Put16(bs, 22, uint16_t(spf16));
        Put32(bs, 36, spf32);
        Put32(bs, 44, root);
        FatBootGeometry g;
        QCOMPARE(GetFatGeometry(reinterpret_cast<const uint8_t*>(bs.constData()), &g), ok);
        if (spc == 3) return;
        QCOMPARE(int(g.fatType), type);
        QCOMPARE(g.endOfChain, eoc);
        QCOMPARE(int(g.rootDirSectors), type == 2 ? 0 : 32);
    }

    // The volume name of an MFT volume-information record, and records
    // that must give none without reading past their end.
    void mftVolumeLabel_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("label");
        auto record = [](const QString& label, int firstAttrLength) {
            QByteArray r(1024, '\0');
            PutText(r, 0, "FILE0");
            Put16(r, 20, 56);
            Put16(r, 48 + 2, 0x1234); // fix-up values
            Put16(r, 48 + 4, 0x5678);
            r[56] = 0x10;
            Put16(r, 56 + 4, uint16_t(firstAttrLength));
            const int a = 56 + 0x60;
            r[a] = 0x60;
            Put16(r, a + 4, 0x80);
            const QByteArray u(reinterpret_cast<const char*>(label.utf16()), label.size() * 2);
            r[a + 16] = char(u.size());
            r.replace(a + 24, u.size(), u);
            r[a + 0x80] = char(0xFF);
            return r;
        };
        QTest::newRow("label") << record(QStringLiteral("System Reserved"), 0x60) << QStringLiteral("System Reserved");
        QTest::newRow("zero-length attribute") << record(QStringLiteral("x"), 0) << QString();
        QTest::newRow("attribute past the end") << record(QStringLiteral("x"), 0x7000) << QString();
        QByteArray bad = record(QStringLiteral("x"), 0x60);
        bad[0] = 'X';
        QTest::newRow("not a record") << bad << QString();
    }
    void mftVolumeLabel()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, label);
        uint16_t len = 0;
        const QByteArray out = ReadVolumeLabelFromMft(reinterpret_cast<const uint8_t*>(record.constData()), 1, &len);
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(out.constData()), len / 2), label);
        if (!label.isEmpty()) QCOMPARE(out.size(), len + 1);
    }

    // Lost areas of the build: a disk without a table, gaps at the end and
    // before the first partition (each inside the disk), and a partition
    // whose boot sector is unknown.
    void lostAreas_data()
    {
        QTest::addColumn<QList<uint32_t>>("parts"); // first, count pairs; type 7, unknown boot sector except where noted
        QTest::addColumn<uint64_t>("diskSectors");
        QTest::addColumn<QList<uint64_t>>("expected"); // first, count, last triples
        const uint64_t S = 600000;
        // A disk without a table and without a volume at its start claims
        // no file system: no lost area.
        QTest::newRow("no table") << QList<uint32_t>{} << S << QList<uint64_t>{};
        QTest::newRow("gap at the end")
            << QList<uint32_t>{2048, 100000} << S << QList<uint64_t>{102048, S - 102048, S, 2048, 100000, 102048};
        QTest::newRow("gap one sector short")
            << QList<uint32_t>{2048, uint32_t(S - 2048 - 204799)} << S
            << QList<uint64_t>{2048, S - 2048 - 204799, S - 204799};
        QTest::newRow("first partition at 409600")
            << QList<uint32_t>{409600, uint32_t(S - 409600)} << S
            << QList<uint64_t>{0, 409599, 409599, 409600, S - 409600, S};
    }
    void lostAreas()
    {
        QFETCH(QList<uint32_t>, parts);
        QFETCH(uint64_t, diskSectors);
        QFETCH(QList<uint64_t>, expected);
        Image img(PathOf("lost.img"), diskSectors * 512);
        if (!parts.isEmpty()) {
            QByteArray mbr = TableBlock();
            for (int i = 0; i + 1 < parts.size(); i += 2) SetEntry(mbr, i / 2, 0x07, parts[i], parts[i + 1]);
            img.WriteSector(0, mbr);
        }
        img.Close();
        MapImages({img.Path()});
        DriveList list = BuildWithoutSmart();
        QList<uint64_t> got;
        for (const NodeView& v : LostAreas(list)) got << v.first << v.count << v.last;
        FreeDriveList(list);
        QCOMPARE(got, expected);
        for (int i = 0; i + 2 < got.size(); i += 3) QVERIFY(got[i] + got[i + 1] <= diskSectors);
    }

    // Lost drives cover only space that no volume takes: a partition whose
    // boot sector names its file system is listed as that volume and never
    // once more as a lost drive, nor is the slack a partition table leaves
    // (the last partial cylinder, the alignment gap); 100 MiB or more that
    // no partition claims is one. A lost drive claims no file system: RAW.
    void lostDrivesOnlyWhereNoVolumeIs_data()
    {
        QTest::addColumn<QString>("boot");    // "FAT16", "NTFS" or "" (no file system)
        QTest::addColumn<uint32_t>("first");
        QTest::addColumn<uint32_t>("count");
        QTest::addColumn<uint64_t>("diskSectors");
        QTest::addColumn<QList<uint64_t>>("expected"); // lost drives: first, count pairs
        QTest::newRow("FAT16 at 63, the last partial cylinder left")
            << "FAT16" << 63u << uint32_t(65536 - 63 - 40) << uint64_t(65536) << QList<uint64_t>{};
        QTest::newRow("NTFS at 2048, alignment slack at the end")
            << "NTFS" << 2048u << uint32_t(65536 - 2048 - 2047) << uint64_t(65536) << QList<uint64_t>{};
        QTest::newRow("FAT16 filling the disk from 2048")
            << "FAT16" << 2048u << uint32_t(65536 - 2048) << uint64_t(65536) << QList<uint64_t>{};
        QTest::newRow("NTFS, then 120 MiB no partition claims")
            << "NTFS" << 2048u << 8192u << uint64_t(2048 + 8192 + 245760) << QList<uint64_t>{10240, 245760};
        QTest::newRow("no file system in the partition")
            << "" << 2048u << uint32_t(65536 - 2048) << uint64_t(65536) << QList<uint64_t>{2048, 65536 - 2048};
    }
    void lostDrivesOnlyWhereNoVolumeIs()
    {
        QFETCH(QString, boot);
        QFETCH(uint32_t, first);
        QFETCH(uint32_t, count);
        QFETCH(uint64_t, diskSectors);
        QFETCH(QList<uint64_t>, expected);
        Image img(PathOf("slack.img"), diskSectors * 512);
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, boot == QLatin1String("FAT16") ? 0x06 : 0x07, first, count);
        img.WriteSector(0, mbr);
        if (boot == QLatin1String("FAT16"))
            img.WriteSector(first, Fat16BootSector(uint16_t(std::min<uint32_t>(count, 65535))));
        else if (boot == QLatin1String("NTFS"))
            img.WriteSector(first, NtfsBootSector(count - 1));
        img.Close();
        MapImages({img.Path()});
        DriveList list = BuildWithoutSmart();
        const QList<NodeView> volumes = Volumes(list);
        FreeDriveList(list);
        QList<uint64_t> lost;
        int named = 0;
        for (const NodeView& v : volumes) {
            if (v.label == QLatin1String("Lost Drive")) {
                lost << v.first << v.count;
                QCOMPARE(v.fs, QStringLiteral("RAW"));
            } else {
                QCOMPARE(v.first, uint64_t(first));
                QCOMPARE(v.fs, boot);
                ++named;
            }
        }
        QCOMPARE(lost, expected);
        QCOMPARE(named, boot.isEmpty() ? 0 : 1);
    }

    // A build over a disk with FAT16, NTFS and Linux partitions: the named
    // volumes, the Linux volume with its last-mounted path, node numbers
    // from 257, and a release that leaves nothing behind (ASan).
    void buildNamesVolumes()
    {
        Image img(PathOf("named.img"), 16 << 20);
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, 0x06, 2048, 8192);
        SetEntry(mbr, 1, 0x07, 10240, 8192);
        SetEntry(mbr, 2, 0x83, 18432, 8192);
        img.WriteSector(0, mbr);
        img.WriteSector(2048, Fat16BootSector(8192));
        img.WriteSector(10240, NtfsBootSector(8191));
        img.Write(18432 * 512 + 1024, ExtSuperblock(4096, 0, 1024, 8192, 1024));
        img.Close();
        MapImages({img.Path()});
        DriveList list = BuildWithoutSmart();
        QVERIFY(list.head && KindOf(list.head) == DriveNodeKind::FixedDisk);
        QCOMPARE(uint16_t(list.head->nodeNumber), uint16_t(128));
        bool fat = false, ntfs = false, ext = false;
        for (DriveNode* n = list.head->next; n; n = n->next) {
            const VolumeRecord* v = VolumeOf(n);
            const QString fs = Text16(v->fileSystemName, sizeof v->fileSystemName);
            QCOMPARE(uint8_t(v->driveNumber), uint8_t(128));
            if (KindOf(n) == DriveNodeKind::LinuxVolume) {
                ext = true;
                QCOMPARE(uint64_t(v->firstSector), uint64_t(18432));
                QCOMPARE(Text16(v->name, sizeof v->name), QStringLiteral("/data"));
                QCOMPARE(uint64_t(v->freeBytes), uint64_t(100) * 1024);
                QVERIFY(n->nodeNumber >= 257);
            } else if (fs == QLatin1String("FAT16") && v->rawVolumeMarker == 0) {
                fat = v->firstSector == 2048 && v->family == 2 && v->fileSystemSubCode == 1;
            } else if (fs == QLatin1String("NTFS")) {
                ntfs = v->firstSector == 10240 && v->family == 4;
            }
        }
        QVERIFY(fat);
        QVERIFY(ntfs);
        QVERIFY(ext);
        InstallDriveList(std::move(list));
        QVERIFY(gApp.pDriveListHead);
        gApp.FreeDriveLists();
        QVERIFY(!gApp.pDriveListHead && !gApp.pDriveListLast && !gApp.pSelectedDrive);
    }

    // An NTFS partition labelled "system reserved" (any letter case) gets
    // no node of its own.
    void systemReservedIsPruned()
    {
        Image img(PathOf("sysres.img"), 8 << 20);
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, 0x07, 2048, 4096);
        img.WriteSector(0, mbr);
        img.WriteSector(2048, NtfsBootSector(4095));
        QByteArray r(1024, '\0');
        PutText(r, 0, "FILE0");
        Put16(r, 20, 56);
        r[56] = 0x60;
        Put16(r, 60, 0x80);
        const QString label = QStringLiteral("system reserved");
        r[56 + 16] = char(label.size() * 2);
        r.replace(56 + 24, label.size() * 2, QByteArray(reinterpret_cast<const char*>(label.utf16()), label.size() * 2));
        r[56 + 0x80] = char(0xFF);
        img.Write((2048 + 16) * 512 + 3072, r);
        img.Close();
        MapImages({img.Path()});
        DriveList list = BuildWithoutSmart();
        for (const NodeView& v : Volumes(list)) QVERIFY2(v.fs != QLatin1String("NTFS"), qPrintable(v.name));
        FreeDriveList(list);
    }

    // A lettered volume the system names no file system for: a removable
    // one whose first boot sector is at block 10 with no backup at 16 is
    // listed there and as an "Untitled FAT" copy at block 4; a fixed one
    // takes the boot sector at its start.
    void unnamedVolumeProbe_data()
    {
        QTest::addColumn<QString>("driveType");
        QTest::addColumn<int>("bootAt");
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QList<uint64_t>>("firsts");
        QTest::addColumn<QString>("fs");
        QTest::newRow("removable, no backup") << "REMOVABLE" << 10 << false << QList<uint64_t>{10, 4} << "FAT32";
        QTest::newRow("removable, with backup") << "REMOVABLE" << 10 << true << QList<uint64_t>{10} << "FAT32";
        QTest::newRow("removable at 2048") << "REMOVABLE" << 2048 << false << QList<uint64_t>{2048} << "FAT32";
        QTest::newRow("removable, nothing") << "REMOVABLE" << -1 << false << QList<uint64_t>{0} << "FAT32";
        QTest::newRow("fixed NTFS") << "FIXED" << 0 << false << QList<uint64_t>{0} << "NTFS";
    }
    void unnamedVolumeProbe()
    {
        QFETCH(QString, driveType);
        QFETCH(int, bootAt);
        QFETCH(bool, backup);
        QFETCH(QList<uint64_t>, firsts);
        QFETCH(QString, fs);
        Image img(PathOf("removable.img"), 2 << 20);
        const QByteArray bs = driveType == "FIXED" ? NtfsBootSector(100) : Fat16BootSector(4000);
        if (bootAt >= 0) img.WriteSector(uint64_t(bootAt), bs);
        if (backup) img.WriteSector(uint64_t(bootAt) + 6, bs);
        img.Close();
        MapImages({img.Path()});
        DriveList list;
        VolumeRecord* v = NewVolumeRecord();
        v->driveNumber = 128;
        v->sectorSizeFactor = 1;
        v->sizeBytes = 2 << 20;
        SetText16(v->driveTypeText, sizeof v->driveTypeText, driveType);
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, 257, v));
        ProbeUnnamedVolume(list, list.head);
        QList<uint64_t> got;
        for (const NodeView& n : Volumes(list)) {
            got << n.first;
            QCOMPARE(n.fs, fs);
            if (got.size() == 2) QCOMPARE(n.label, QStringLiteral("Untitled FAT"));
        }
        FreeDriveList(list);
        QCOMPARE(got, firsts);
    }

    // The BitLocker test of image volumes: "-FVE-FS-", or "MSWIN4.1" with
    // the BitLocker identifier; a FAT32 volume whose backup boot sector
    // merely differs is no BitLocker volume.
    void imageBitLockerFlag_data()
    {
        QTest::addColumn<QByteArray>("oem");
        QTest::addColumn<int>("copy"); // 0 none, 1 same, 2 different
        QTest::addColumn<bool>("identifier");
        QTest::addColumn<int>("flag");
        QTest::newRow("FVE") << QByteArray("-FVE-FS-") << 0 << false << 1;
        QTest::newRow("To Go identifier") << QByteArray("MSWIN4.1") << 2 << true << 1;
        QTest::newRow("MSWIN4.1, differing copy") << QByteArray("MSWIN4.1") << 2 << false << 0;
        QTest::newRow("MSWIN4.1, same copy") << QByteArray("MSWIN4.1") << 1 << false << 0;
        QTest::newRow("identifier, other OEM") << QByteArray("MSDOS5.0") << 0 << true << 0;
    }
    void imageBitLockerFlag()
    {
        QFETCH(QByteArray, oem);
        QFETCH(int, copy);
        QFETCH(bool, identifier);
        QFETCH(int, flag);
        Image img(PathOf("bl.img"), 4 << 20);
        QByteArray mbr = TableBlock();
        SetEntry(mbr, 0, 0x07, 2048, 4096);
        img.WriteSector(0, mbr);
        QByteArray bs = TableBlock();
        PutText(bs, 3, oem.constData());
        bs[100] = 1;
        if (identifier) {
            const GuidBytes g = GuidFromText("4967D63B-2E29-4AD8-8399-F6A339E3D001");
            bs.replace(424, 16, QByteArray(reinterpret_cast<const char*>(g.data()), 16));
        }
        img.WriteSector(2048, bs);
        if (copy) {
            if (copy == 2) bs[100] = 2;
            img.WriteSector(2048 + 6, bs);
        }
        img.Close();
        DriveList list;
        QVERIFY(AddImageFileVolumes(list, 1, img.Path(), 0));
        QCOMPARE(int(VolumeOf(list.head)->bitLockerFlag), flag);
        FreeDriveList(list);
    }

    // Volumes of image files: an MBR with an NTFS partition, a GPT with two
    // basic-data partitions, a bare FAT16 volume and the whole-file raw node.
    void imageFileVolumes()
    {
        {
            Image img(PathOf("ntfs-mbr.img"), 4 << 20);
            QByteArray mbr = TableBlock();
            SetEntry(mbr, 0, 0x07, 2048, 4096);
            img.WriteSector(0, mbr);
            img.WriteSector(2048, NtfsBootSector(4000));
            img.Close();
        }
        {
            Image img(PathOf("gpt-basic.img"), 4 << 20);
            QByteArray mbr = TableBlock();
            SetEntry(mbr, 0, 0xEE, 1, 8191);
            img.WriteSector(0, mbr);
            QByteArray hdr(512, '\0');
            PutText(hdr, 0, "EFI PART");
            img.WriteSector(1, hdr);
            QByteArray e(512, '\0');
            for (int i = 0; i < 2; ++i) {
                memcpy(e.data() + i * 128, PartitionGuid::BasicData.data(), 16);
                Put64(e, i * 128 + 32, 100 + i * 1000);
                Put64(e, i * 128 + 40, 100 + i * 1000 + 499);
            }
            img.WriteSector(2, e);
            img.Close();
        }
        {
            Image img(PathOf("fat16-bare.img"), 4 << 20);
            img.WriteSector(0, Fat16BootSector(8000, 1)); // 7900 clusters: FAT16 by their count
            img.Close();
        }
        {
            Image img(PathOf("zeros.img"), 1 << 20);
            img.Close();
        }
        DriveList list;
        QVERIFY(AddImageFileVolumes(list, 1, PathOf("ntfs-mbr.img"), 0));
        QVERIFY(AddImageFileVolumes(list, 1, PathOf("gpt-basic.img"), 0));
        QVERIFY(AddImageFileVolumes(list, 1, PathOf("fat16-bare.img"), 0));
        QVERIFY(!AddImageFileVolumes(list, 1, PathOf("zeros.img"), 0));
        QVERIFY(!AddImageFileVolumes(list, 1, PathOf("missing.img"), 0));
        AddImageFileDrive(list, PathOf("zeros.img"), 1);
        const QList<NodeView> v = Volumes(list);
        QCOMPARE(v.size(), 5);
        QCOMPARE(v[0].name, QStringLiteral("IMG_Volume 1"));
        QCOMPARE(v[0].fs, QStringLiteral("NTFS"));
        QCOMPARE(v[0].last, uint64_t(2048 + 4000));
        QCOMPARE(v[1].name, QStringLiteral("IMG_Volume 1"));
        QCOMPARE(v[2].name, QStringLiteral("IMG_Volume 2"));
        QCOMPARE(v[2].first, uint64_t(1100));
        QCOMPARE(v[2].count, uint64_t(500));
        QCOMPARE(v[3].fs, QStringLiteral("FAT16"));
        QCOMPARE(v[3].count, uint64_t(8000)); // the 16-bit count of a FAT16 volume
        QCOMPARE(v[4].name, QStringLiteral("IMG_RAWVolume 1"));
        QCOMPARE(v[4].first + v[4].count, uint64_t(2048)); // ends with the file
        for (DriveNode* n = list.head; n; n = n->next) {
            QCOMPARE(uint8_t(n->kind), uint8_t(10));
            QVERIFY(Text16(n->backingPath, sizeof n->backingPath).endsWith(QLatin1String(".img")));
            if (n->next) QCOMPARE(uint16_t(n->next->nodeNumber), uint16_t(n->nodeNumber + 1));
        }
        FreeDriveList(list);
    }

    // Apple HFS+ entries of an image's GPT: skipped by the image pages'
    // walk; taken when asked (forensic images of Mac disks), as HFS+ where
    // the volume header ("H+" or "HX", 1024 bytes in) is there and with no
    // file system where it is not.
    void imageGptHfsEntries()
    {
        {
            Image img(PathOf("gpt-hfs.img"), 4 << 20);
            QByteArray mbr = TableBlock();
            SetEntry(mbr, 0, 0xEE, 1, 8191);
            img.WriteSector(0, mbr);
            QByteArray hdr(512, '\0');
            PutText(hdr, 0, "EFI PART");
            img.WriteSector(1, hdr);
            QByteArray e(512, '\0');
            for (int i = 0; i < 3; ++i) {
                memcpy(e.data() + i * 128, PartitionGuid::HfsPlus.data(), 16);
                Put64(e, i * 128 + 32, 100 + i * 1000);
                Put64(e, i * 128 + 40, 100 + i * 1000 + 799);
            }
            img.WriteSector(2, e);
            for (const auto& [at, sig] : {std::pair<int, const char*>{100, "H+"}, {1100, "HX"}}) {
                QByteArray vh(512, '\0');
                PutText(vh, 0, sig);
                img.WriteSector(at + 2, vh);
            }
            img.Close();
        }
        DriveList skipped;
        QVERIFY(!AddImageFileVolumes(skipped, 1, PathOf("gpt-hfs.img"), 0));
        QVERIFY(!skipped.head);
        DriveList list;
        QVERIFY(AddImageFileVolumes(list, 1, PathOf("gpt-hfs.img"), 0, true));
        const QList<NodeView> v = Volumes(list);
        QCOMPARE(v.size(), 3);
        const char* fs[] = {"HFS+", "HFS+", ""};
        const VolumeFamily family[] = {VolumeFamily::HfsPlus, VolumeFamily::HfsPlus, VolumeFamily::None};
        int i = 0;
        for (DriveNode* n = list.head; n; n = n->next, ++i) {
            QCOMPARE(v[i].first, uint64_t(100 + i * 1000));
            QCOMPARE(v[i].count, uint64_t(800));
            QCOMPARE(v[i].name, QStringLiteral("IMG_Volume %1").arg(i + 1));
            QCOMPARE(v[i].fs, QLatin1String(fs[i]));
            QCOMPARE(VolumeOf(n)->family, uint8_t(family[i]));
        }
        FreeDriveList(list);
    }
};

} // namespace tst_disk_walkers

QTEST_GUILESS_MAIN(tst_disk_walkers::TestDiskWalkers)
#include "tst_disk_walkers.moc"
