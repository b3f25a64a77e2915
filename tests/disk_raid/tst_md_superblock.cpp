// md member superblocks of every version: what the parser reads (the role
// from the role table, not the device number), what mdadm --examine reads
// from the same member files, which damaged superblocks are refused, and
// arrays assembled from members given in any order, seen through their
// partitions and their whole disks.
#include "recovery/disk/raid/MdAssembly.h"
#include "recovery/disk/raid/MdSuperblock.h"
#include "tests/disk_raid/RaidTestWriters.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_md_superblock {

using namespace raidtest;

namespace {

std::shared_ptr<ByteSource> Mem(const Bytes& b) { return std::make_shared<MemoryByteSource>(b); }

// The member images of a set striped from src.
std::vector<Bytes> Members(const Shape& s, const Bytes& src, int version, const QByteArray& uuid, uint64_t events = 10)
{
    const std::vector<Bytes> data = Stripe(src, s);
    std::vector<Bytes> out;
    for (int i = 0; i < s.members; ++i) {
        SuperblockInfo info;
        info.version = version;
        info.uuid = uuid;
        info.level = s.level;
        info.layout = s.layout;
        info.chunkBytes = uint32_t(s.chunk);
        info.raidDisks = s.members;
        info.role = i;
        info.events = events;
        out.push_back(MemberImage(data[size_t(i)], info));
    }
    return out;
}

} // namespace

class TestMdSuperblock : public QObject {
    Q_OBJECT
private slots:
    void parsesEveryVersion_data();
    void parsesEveryVersion();
    void mdadmReadsTheSameMembers();
    void refusesDamagedSuperblocks_data();
    void refusesDamagedSuperblocks();
    void assemblesByUuidAndRole();
};

void TestMdSuperblock::parsesEveryVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("level");
    QTest::addColumn<uint64_t>("dataOffset");
    // The offset follows from where the superblock lies: 0.90 and 1.0 keep it near the end, so the
    // data begins at byte 0, while 1.1 and 1.2 keep it at the front, and these images begin their
    // data at 1 MiB.
    QTest::newRow("0.90 raid5") << 90 << 5 << uint64_t(0);
    QTest::newRow("1.0 raid6") << 10 << 6 << uint64_t(0);
    QTest::newRow("1.1 raid0") << 11 << 0 << uint64_t(1 << 20);
    QTest::newRow("1.2 raid5") << 12 << 5 << uint64_t(1 << 20);
    QTest::newRow("1.2 raid1") << 12 << 1 << uint64_t(1 << 20);
}

void TestMdSuperblock::parsesEveryVersion()
{
    QFETCH(int, version);
    QFETCH(int, level);
    QFETCH(uint64_t, dataOffset);
    // The fields are level, layout, members, chunk size in bytes and rows of chunks. RAID 6 gets a
    // fifth member, which leaves three data chunks per row beside its two parity chunks.
    const Shape s{level, 2, level == 6 ? 5 : 4, 65536, 4};
    const Bytes src = Pattern(SourceBytes(s), 1);
    const std::vector<Bytes> members = Members(s, src, version, "UUID-of-the-set!");
    for (int i = 0; i < s.members; ++i) {
        MemoryByteSource m(members[size_t(i)]);
        MdMemberInfo info;
        QString why;
        // The version is not passed in: FindMdSuperblock has to find the superblock in the places
        // of the different versions by itself.
        QVERIFY2(FindMdSuperblock(m, &info, &why), qPrintable(why));
        QCOMPARE(info.role, i);
        QCOMPARE(info.level, level);
        QCOMPARE(info.raidDisks, uint32_t(s.members));
        QCOMPARE(info.chunkBytes, uint64_t(s.chunk));
        QCOMPARE(info.dataOffset, dataOffset);
        // The size of one member's share, not of the array: 4 rows of 64 KiB are 262144 bytes.
        QCOMPARE(info.dataBytes, uint64_t(s.chunk * s.rows));
        QCOMPARE(info.arrayUuid, QByteArray("UUID-of-the-set!"));
    }
}

void TestMdSuperblock::mdadmReadsTheSameMembers()
{
    // With a list of paths given, Qt searches these directories and not PATH, which often lacks
    // the sbin directories for ordinary users.
    const QString mdadm = QStandardPaths::findExecutable(QStringLiteral("mdadm"), {"/usr/sbin", "/sbin", "/usr/bin"});
    if (mdadm.isEmpty()) QSKIP("mdadm is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (int version : {90, 10, 11, 12}) {
        const Shape s{5, 2, 4, 65536, 4};
        const std::vector<Bytes> members = Members(s, Pattern(SourceBytes(s), 2), version, "0123456789abcdef");
        // The first and the last role; a writer that gave all members the same role would fail on
        // one of them.
        for (int i : {0, 3}) {
            const QString path = dir.filePath(QStringLiteral("m%1-%2.img").arg(version).arg(i));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char*>(members[size_t(i)].data()), qint64(members[size_t(i)].size()));
            // Closing flushes the file, so mdadm sees the whole image.
            f.close();
            QProcess p;
            p.start(mdadm, {QStringLiteral("--examine"), path});
            QVERIFY(p.waitForFinished(60000));
            const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
            // Both output streams go into the message, since mdadm gives its reasons on standard
            // error.
            QVERIFY2(p.exitCode() == 0, qPrintable(out + p.readAllStandardError()));
            QVERIFY2(out.contains(QLatin1String("raid5")), qPrintable(out));
            QVERIFY2(out.contains(QLatin1String("Chunk Size : 64K")), qPrintable(out));
            // mdadm prints the two formats differently: 0.90 has a "this" row in its device table,
            // and 1.x has a "Device Role" line and states whether the checksum is correct.
            if (version == 90) {
                QVERIFY2(out.contains(QStringLiteral("this     %1").arg(i)), qPrintable(out));
            } else {
                QVERIFY2(out.contains(QStringLiteral("Device Role : Active device %1").arg(i)), qPrintable(out));
                QVERIFY2(out.contains(QLatin1String("Checksum : ")) && out.contains(QLatin1String("correct")), qPrintable(out));
                QVERIFY2(out.contains(QLatin1String("left-symmetric")), qPrintable(out));
            }
        }
    }
}

void TestMdSuperblock::refusesDamagedSuperblocks_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("offset");  // in the superblock
    QTest::addColumn<uint32_t>("value");
    QTest::addColumn<bool>("fixChecksum");
    QTest::addColumn<QString>("reason");
    // The checksum is left stale in this row, so the changed bytes alone must cause the refusal.
    // The rows with fixChecksum true get a matching checksum again; without it they would be
    // refused for the checksum and never reach the check they are meant for.
    QTest::newRow("1.2 checksum") << 12 << 40 << 7u << false << "checksum";
    QTest::newRow("1.2 no raid disks") << 12 << 92 << 0u << true << "RAID disks";
    QTest::newRow("1.2 5000 raid disks") << 12 << 92 << 5000u << true << "RAID disks";
    // Offsets and chunk sizes in 1.x superblocks count 512-byte sectors: 0x40000000 of them are
    // 512 GiB, and the 0x10000000 in the next row are 128 GiB, both far larger than the member.
    QTest::newRow("1.2 data offset past end") << 12 << 128 << 0x40000000u << true << "past the member";
    QTest::newRow("1.2 huge chunk") << 12 << 88 << 0x10000000u << true << "chunk";
    // The checksum is stale here too, yet the reason expected is the slot count. The count
    // therefore has to be checked before the checksum, whose range depends on the length of the
    // role table.
    QTest::newRow("1.2 huge role table") << 12 << 220 << 100000u << false << "device slots";
    QTest::newRow("1.2 major 2") << 12 << 4 << 2u << true << "major version";
    QTest::newRow("0.90 checksum") << 90 << 20 << 1u << false << "checksum";
}

void TestMdSuperblock::refusesDamagedSuperblocks()
{
    QFETCH(int, version);
    QFETCH(int, offset);
    QFETCH(uint32_t, value);
    QFETCH(bool, fixChecksum);
    QFETCH(QString, reason);
    const Shape s{5, 2, 3, 4096, 4};
    Bytes img = Members(s, Pattern(SourceBytes(s), 3), version, "0123456789abcdef")[0];
    // The place of a 0.90 superblock depends on the size of the member, hence img.size(). Versions
    // other than 90 are taken as 1.2 here, so a row for 1.0 or 1.1 would need its own case.
    const uint64_t at = MdSuperblockOffset(version == 90 ? MdVersion::V090 : MdVersion::V12, img.size());
    platform::StoreLE32(img.data() + at + uint64_t(offset), value);
    // Checksum1 is for the 1.x format; the 0.90 row leaves fixChecksum false.
    if (fixChecksum) Checksum1(img.data() + at);
    MemoryByteSource m(img);
    MdMemberInfo info;
    QString why;
    QVERIFY(!FindMdSuperblock(m, &info, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
}

void TestMdSuperblock::assemblesByUuidAndRole()
{
    // RAID 6 with five members still reads with two of them gone, which the first case uses up
    // completely.
    const Shape s{6, 2, 5, 65536, 5};
    const Bytes src = Pattern(SourceBytes(s), 4);
    const std::vector<Bytes> a = Members(s, src, 12, "set-A-uuid------", 20);
    const Shape s1{1, 0, 2, 65536, 3};
    const Bytes src1 = Pattern(SourceBytes(s1), 5);
    const std::vector<Bytes> b = Members(s1, src1, 10, "set-B-uuid------");

    // Members in a shuffled order, two disks of set A gone, one member of
    // set A with an old superblock (it missed writes: missing too would be
    // a third, so it is left out of this case), set B whole.
    std::vector<MdCandidate> c;
    // A candidate holds the source, the disk number, the offset on that disk and the NAS type. The
    // disk number is 10 plus the role, so the expected list below can be read off directly.
    for (int i : {4, 1, 3}) c.push_back({Mem(a[size_t(i)]), 10 + i, 0, 1});
    c.push_back({Mem(b[1]), 20, 0, 2});
    c.push_back({Mem(b[0]), 21, 0, 2});
    c.push_back({Mem(Bytes(1 << 20, 0)), 30, 0, 0}); // no superblock
    const std::vector<MdArray> arrays = AssembleMdArrays(c);
    QCOMPARE(arrays.size(), size_t(2));
    QVERIFY2(arrays[0].source, qPrintable(arrays[0].error));
    // The list is ordered by role, not by the order given, and -1 marks a missing member: roles 0
    // and 2 are gone, and roles 1, 3 and 4 are on disks 11, 13 and 14.
    QCOMPARE(arrays[0].memberDisks, std::vector<int>({-1, 11, -1, 13, 14}));
    QCOMPARE(arrays[0].nasType, uint8_t(1));
    Bytes out(src.size());
    QCOMPARE(arrays[0].source->ReadAt(0, out.data(), out.size()), int64_t(out.size()));
    // With two members missing, part of this data exists on no disk given and has to be computed
    // from the parity.
    QVERIFY(out == src);
    QVERIFY2(arrays[1].source, qPrintable(arrays[1].error));
    // Role 0 was given second, as disk 21, and still comes first.
    QCOMPARE(arrays[1].memberDisks, std::vector<int>({21, 20}));
    Bytes out1(src1.size());
    QCOMPARE(arrays[1].source->ReadAt(0, out1.data(), out1.size()), int64_t(out1.size()));
    QVERIFY(out1 == src1);

    // Members with 1.0 superblocks in the last partition of their disks:
    // the whole disk shows the same superblock at its end, but its data
    // begins with the partition, not with the disk.
    const Shape s2{5, 2, 3, 65536, 3};
    const Bytes src2 = Pattern(SourceBytes(s2), 6);
    std::vector<MdCandidate> e;
    int disk = 40;
    for (const Bytes& m : Members(s2, src2, 10, "set-C-uuid------")) {
        Bytes whole(1 << 20, 0);
        whole.insert(whole.end(), m.begin(), m.end());
        auto wholeSource = Mem(whole);
        // The last field marks a whole disk. Both candidates carry the same disk number, and the
        // second is the partition that starts 1 MiB into it. Choosing the whole disk would read
        // the 1 MiB of zeros as the start of the data.
        e.push_back({wholeSource, disk, 0, 0, true});
        e.push_back({std::make_shared<ByteWindow>(wholeSource, 1 << 20, m.size()), disk, 1 << 20, 0, false});
        ++disk;
    }
    const std::vector<MdArray> nested = AssembleMdArrays(e);
    // Six candidates for three roles have to end as one array, with neither a second set nor
    // doubled members.
    QCOMPARE(nested.size(), size_t(1));
    QVERIFY2(nested[0].source, qPrintable(nested[0].error));
    Bytes out2(src2.size());
    QVERIFY(nested[0].source->ReadExact(0, out2.data(), out2.size()));
    QVERIFY(out2 == src2);

    // A stale member (events far behind the set's) counts as missing:
    // with two others gone the set is refused and says why.
    std::vector<MdCandidate> d;
    // Same set and same data as before, but with an event count of 3 against 20.
    const std::vector<Bytes> stale = Members(s, src, 12, "set-A-uuid------", 3);
    d.push_back({Mem(a[0]), 1, 0, 0});
    d.push_back({Mem(a[1]), 2, 0, 0});
    d.push_back({Mem(stale[2]), 3, 0, 0});
    const std::vector<MdArray> refused = AssembleMdArrays(d);
    // A set that cannot be opened is still returned, with a null source and its error, so callers
    // have to check the source before they read. Roles 3 and 4 were not given and role 2 is stale,
    // which makes three missing where RAID 6 allows two.
    QCOMPARE(refused.size(), size_t(1));
    QVERIFY(!refused[0].source);
    QVERIFY2(refused[0].error.contains(QLatin1String("3 of 5 members are missing")), qPrintable(refused[0].error));
}

} // namespace tst_md_superblock

QTEST_GUILESS_MAIN(tst_md_superblock::TestMdSuperblock)
#include "tst_md_superblock.moc"
