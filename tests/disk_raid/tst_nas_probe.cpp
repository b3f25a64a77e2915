// NAS member disks end to end, through the probe as the program builds its
// drive list: four disks with an md RAID-5 member in an MBR partition of
// type 0xFD each, the array holding the LVM2 physical volume of the fixture
// (written by the LVM2 tools) whose fragmented logical volume holds ext4.
// "drives" lists the logical volume; "scan" finds the same files as a scan
// of the ext4 image itself, with all disks and with one missing; with two
// missing the set is refused and the reason told.
#include "tests/disk_raid/RaidTestWriters.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_nas_probe {

using namespace raidtest;

namespace {

QString LvmDir() { return AgTest::FixtureDir() + QStringLiteral("/lvm"); }

bool WriteFile(const QString& path, const Bytes& b)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size())) == qint64(b.size());
}

// A disk image: an MBR with one partition of type 0xFD at sector 2048 that
// holds the member image.
Bytes MemberDisk(const Bytes& member)
{
    Bytes disk(2048 * 512 + member.size() + 64 * 512, 0);
    uint8_t* e = disk.data() + 446;
    e[4] = 0xFD;
    platform::StoreLE32(e + 8, 2048);
    platform::StoreLE32(e + 12, uint32_t(member.size() / 512));
    disk[510] = 0x55;
    disk[511] = 0xAA;
    std::memcpy(disk.data() + 2048 * 512, member.data(), member.size());
    return disk;
}

// The found-list dump without its volume column (the sector differs).
QStringList Files(const QByteArray& dump)
{
    QStringList out;
    for (const QByteArray& line : dump.split('\n')) {
        const int tab = line.indexOf('\t');
        if (tab < 0 || line.startsWith("volume\t")) continue;
        out << QString::fromUtf8(line.mid(tab + 1));
    }
    out.sort();
    return out;
}

} // namespace

class TestNasProbe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listsAndScansTheLogicalVolume();

private:
    QTemporaryDir m_dir;
    QStringList m_disks;
};

void TestNasProbe::initTestCase()
{
    if (QFile::exists(LvmDir() + QStringLiteral("/unavailable"))) QSKIP("no LVM2 fixture");
    QFile pvFile(LvmDir() + QStringLiteral("/pv1.img"));
    QVERIFY(pvFile.open(QIODevice::ReadOnly));
    const QByteArray pv = pvFile.readAll();
    const Shape s{5, 2, 4, 65536, (size_t(pv.size()) + 3 * 65536 - 1) / (3 * 65536)};
    Bytes src(SourceBytes(s), 0);
    std::memcpy(src.data(), pv.constData(), size_t(pv.size()));
    const std::vector<Bytes> data = Stripe(src, s);
    QVERIFY(m_dir.isValid());
    for (int i = 0; i < s.members; ++i) {
        SuperblockInfo info;
        info.uuid = "nas-array-uuid-1";
        info.level = 5;
        info.layout = 2;
        info.chunkBytes = 65536;
        info.raidDisks = s.members;
        info.role = i;
        const QString path = m_dir.filePath(QStringLiteral("disk%1.img").arg(i));
        QVERIFY(WriteFile(path, MemberDisk(MemberImage(data[size_t(i)], info))));
        m_disks << path;
    }
}

void TestNasProbe::listsAndScansTheLogicalVolume()
{
    const AgTest::ProcessResult alone = AgTest::Run(AgTest::ProbePath(), {"scan", LvmDir() + QStringLiteral("/ext.img")});
    QCOMPARE(alone.exitCode, 0);
    const QStringList expected = Files(alone.out);
    QVERIFY(expected.join(QLatin1Char('\n')).contains(QLatin1String("Docs/numbers.txt")));

    struct Case {
        const char* name;
        QStringList disks;
        bool readable;
    };
    const Case cases[] = {
        {"all four disks", m_disks, true},
        {"disk 2 missing", {m_disks[0], m_disks[1], m_disks[3]}, true},
        {"disks 0 and 3 missing", {m_disks[1], m_disks[2]}, false},
    };
    for (const Case& c : cases) {
        const AgTest::ProcessResult drives = AgTest::Run(AgTest::ProbePath(), QStringList{"drives"} + c.disks);
        QCOMPARE(drives.exitCode, 0);
        const QString listed = QString::fromUtf8(drives.out);
        // kind 24, 24576 sectors of 512 bytes, ext, named by its label.
        const bool found = listed.contains(QRegularExpression(QStringLiteral("\\n24\\t\\d+\\t0\\t24576\\t512\\tEXTx\\tlvext")));
        QVERIFY2(found == c.readable, qPrintable(QStringLiteral("%1:\n%2").arg(c.name, listed)));
        if (!c.readable) {
            QVERIFY2(drives.err.contains("# refused: md set 0: 2 of 4 members are missing; RAID 5 rebuilds at most 1"),
                     drives.err.constData());
            continue;
        }
        const AgTest::ProcessResult scan = AgTest::Run(AgTest::ProbePath(), QStringList{"scan"} + c.disks);
        QVERIFY2(scan.exitCode == 0, scan.err.constData());
        QCOMPARE(Files(scan.out), expected);
    }
}

} // namespace tst_nas_probe

QTEST_GUILESS_MAIN(tst_nas_probe::TestNasProbe)
#include "tst_nas_probe.moc"
