// The drive list over NAS member disks of each layout: Synology (md 1.2 in
// MBR partitions of type 0xFD, the Synology mark at sector 1000), QNAP (md
// 1.0 at the end of the third GPT entry, of the basic-data type), Asustor
// (md 1.2 in the fourth GPT entry, a Linux RAID partition at sector
// 0x880000), and whole disks with md 0.90. The census names the NAS type,
// the set is listed as one volume with the type's label, and its bytes,
// read through the node's byte source, equal the ext4 image the set holds.
// The member areas themselves (partitions, whole disks) and an LVM2
// physical volume in a partition are no volumes or lost drives of their own;
// a partition beside a physical volume still is.
#include "recovery/disk/DiskCensus.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/PartitionGuids.h"
#include "recovery/disk/raid/NasVolumes.h"
#include "tests/disk/DiskImageWriter.h"
#include "tests/disk_raid/ImageDriveList.h"
#include "tests/disk_raid/NasDiskWriters.h"
#include "tests/disk_raid/RaidTestWriters.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_nas_drive_list {

using namespace raidtest;

class TestNasDriveList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listsTheSetOfEachLayout_data();
    void listsTheSetOfEachLayout();
    void physicalVolumeBesideAVolume();

private:
    Bytes m_ext;
};

void TestNasDriveList::initTestCase()
{
    RegisterNasDriveList();
    QFile f(AgTest::FixtureDir() + QStringLiteral("/lvm/ext.img"));
    if (!f.open(QIODevice::ReadOnly)) QSKIP("no ext4 fixture");
    const QByteArray b = f.readAll();
    m_ext.assign(b.begin(), b.end());
}

void TestNasDriveList::listsTheSetOfEachLayout_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("nasType");
    QTest::addColumn<QString>("label");
    QTest::newRow("Synology RAID 5 of 3") << "synology" << 5 << 3 << -1 << 1 << "Synology Disk";
    QTest::newRow("Synology RAID 1, one disk gone") << "synology" << 1 << 2 << 0 << 1 << "Synology Disk";
    QTest::newRow("QNAP RAID 6 of 4, one disk gone") << "qnap" << 6 << 4 << 2 << 2 << "QNAP Disk";
    QTest::newRow("QNAP RAID 0 of 2") << "qnap" << 0 << 2 << -1 << 2 << "QNAP Disk";
    QTest::newRow("Asustor RAID 5 of 3") << "asustor" << 5 << 3 << -1 << 3 << "Asustor Disk";
    QTest::newRow("whole disks, md 0.90 RAID 5") << "whole" << 5 << 3 << -1 << 0 << "Linux Disk";
}

void TestNasDriveList::listsTheSetOfEachLayout()
{
    QFETCH(QString, layout);
    QFETCH(int, level);
    QFETCH(int, members);
    QFETCH(int, missing);
    QFETCH(int, nasType);
    QFETCH(QString, label);
    const int d = level == 1 ? 1 : level == 6 ? members - 2 : level == 5 ? members - 1 : members;
    const Shape s{level, 2, members, 65536, (m_ext.size() + size_t(d) * 65536 - 1) / (size_t(d) * 65536)};
    Bytes src(SourceBytes(s), 0);
    std::memcpy(src.data(), m_ext.data(), m_ext.size());
    const std::vector<Bytes> data = Stripe(src, s);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList disks;
    for (int i = 0; i < members; ++i) {
        if (i == missing) continue;
        SuperblockInfo info;
        info.version = layout == QLatin1String("qnap") ? 10 : layout == QLatin1String("whole") ? 90 : 12;
        info.uuid = "layout-test-uuid";
        info.level = level;
        info.layout = 2;
        info.chunkBytes = 65536;
        info.raidDisks = members;
        info.role = i;
        Bytes member = MemberImage(data[size_t(i)], info);
        member.resize((member.size() + 4095) / 4096 * 4096, 0);
        const uint64_t sectors = member.size() / 512; // a multiple of 8
        const QString path = dir.filePath(QStringLiteral("disk%1.img").arg(i));
        std::vector<std::pair<uint64_t, Bytes>> pieces;
        uint64_t size = 0;
        if (layout == QLatin1String("synology")) {
            pieces = {{0, Mbr({{0, 0xFD, 2048, uint32_t(sectors)}})}, {1000 * 512, Bytes(kSynologyMark, kSynologyMark + 21)},
                      {2048 * 512, member}};
            size = (2048 + sectors + 2048) * 512;
        } else if (layout == QLatin1String("qnap")) {
            const uint64_t first = 4096, last = first + sectors - 1;
            pieces = {{0, Mbr({{0, 0xEE, 1, 0xFFFFFFFF}})}, {512, Gpt(2, PartitionGuid::BasicData, first, last)}, {first * 512, member}};
            size = (last + 2048) * 512;
        } else if (layout == QLatin1String("asustor")) {
            // Asustor members keep their data 0x20800 sectors into the partition.
            const uint64_t first = 0x880000, dataAt = 0x20800;
            Bytes block(member.begin() + 4096, member.begin() + 8192);
            platform::StoreLE64(block.data() + 128, dataAt);
            Checksum1(block.data());
            const uint64_t areaSectors = dataAt + data[size_t(i)].size() / 512;
            pieces = {{0, Mbr({{3, 0xEE, 1, 0xFFFFFFFF}})}, {512, Gpt(3, PartitionGuid::LinuxRaid, first, first + areaSectors - 1)},
                      {first * 512 + 4096, block}, {(first + dataAt) * 512, data[size_t(i)]}};
            size = (first + areaSectors + 2048) * 512;
        } else {
            pieces = {{0, member}};
            size = member.size();
        }
        QVERIFY(WriteDisk(path, size, pieces));
        disks << path;
    }
    const ImageDriveList built(disks);
    for (const PhysicalDiskEntry& e : physicalDiskList) QCOMPARE(int(e.nasType), nasType);
    const DriveNode* found = nullptr;
    QStringList others;
    for (const DriveNode* n = built.list.head; n; n = n->next) {
        if (!n->record || IsDiskKind(n->kind)) continue;
        if (VolumeOf(n)->assembledSourceId) {
            QVERIFY2(!found, "one set, one node");
            found = n;
        } else {
            others << QStringLiteral("%1 on disk %2 at %3").arg(Text16(VolumeOf(n)->fileSystemName, sizeof VolumeOf(n)->fileSystemName))
                          .arg(VolumeOf(n)->driveNumber - 128).arg(VolumeOf(n)->firstSector);
        }
    }
    QVERIFY2(found, qPrintable(LastAssemblyRefusals().join(QLatin1Char('\n'))));
    // The member disks hold nothing else: their areas are the set's.
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral(", "))));
    const VolumeRecord* v = VolumeOf(found);
    QCOMPARE(KindOf(found), DriveNodeKind::LinuxVolume);
    QCOMPARE(Text16(v->label, sizeof v->label), label);
    QCOMPARE(Text16(v->fileSystemName, sizeof v->fileSystemName), QStringLiteral("EXTx"));
    QCOMPARE(int(v->nasKind), nasType ? nasType : 4);
    QString why;
    std::unique_ptr<ByteSource> bytes = OpenDriveByteSource(found, &why);
    QVERIFY2(bytes, qPrintable(why));
    QCOMPARE(bytes->Size(), uint64_t(src.size()));
    Bytes got(m_ext.size());
    QVERIFY(bytes->ReadExact(0, got.data(), got.size()));
    QVERIFY(got == m_ext);
}

// One disk: a FAT16 partition at 2048, then the fixture's physical volume
// (written by the LVM2 tools) in a partition of type 0x8E. The logical
// volumes and the FAT16 volume are listed, nothing at the physical volume.
void TestNasDriveList::physicalVolumeBesideAVolume()
{
    QFile pvFile(AgTest::FixtureDir() + QStringLiteral("/lvm/pv1.img"));
    QVERIFY(pvFile.open(QIODevice::ReadOnly));
    const QByteArray pv = pvFile.readAll();
    const uint32_t pvFirst = 2048 + 8192, pvSectors = uint32_t(pv.size() / 512);
    const QByteArray fat = DiskImageWriter::Fat16BootSector(8192);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("disk.img"));
    QVERIFY(WriteDisk(path, (uint64_t(pvFirst) + pvSectors + 2048) * 512,
                      {{0, Mbr({{0, 0x06, 2048, 8192}, {1, 0x8E, pvFirst, pvSectors}})},
                       {2048 * 512, Bytes(fat.begin(), fat.end())},
                       {uint64_t(pvFirst) * 512, Bytes(pv.begin(), pv.end())}}));
    const ImageDriveList built({path});
    QStringList assembled, onDisk;
    for (const DriveNode* n = built.list.head; n; n = n->next) {
        if (!n->record || IsDiskKind(n->kind)) continue;
        const VolumeRecord* v = VolumeOf(n);
        if (v->assembledSourceId)
            assembled << Text16(v->name, sizeof v->name);
        else
            onDisk << QStringLiteral("%1 at %2").arg(Text16(v->fileSystemName, sizeof v->fileSystemName)).arg(v->firstSector);
    }
    QVERIFY2(assembled.contains(QStringLiteral("lvext")), qPrintable(LastAssemblyRefusals().join(QLatin1Char('\n'))));
    QCOMPARE(onDisk, QStringList{QStringLiteral("FAT16 at 2048")});
}

} // namespace tst_nas_drive_list

QTEST_GUILESS_MAIN(tst_nas_drive_list::TestNasDriveList)
#include "tst_nas_drive_list.moc"
