// Images made by "ambergleam-probe make-image" from fixture disks mapped as
// disks, checked against the source bytes, mmls, fsstat and a tail parser
// of the test's own; and the volumes the Recover From Image page finds
// inside images ("image-volumes") against the tables mmls reads.
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_imaging_images {

namespace {

QString ImagingFixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/imaging/") + name; }
// A name may carry a sector size after @, as in disk4k.img@4096. The probe takes the suffix with
// the path; imageVolumes cuts it off before calling mmls.
QString DiskFixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/disk/") + name; }

AgTest::ProcessResult Probe(const QStringList& args) { return AgTest::Run(AgTest::ProbePath(), args); }

// "start length" of each partition mmls lists (no table entries, no gaps).
QStringList MmlsPartitions(const QString& path, int blockSize = 0)
{
    QStringList args;
    if (blockSize) args << QStringLiteral("-b") << QString::number(blockSize);
    args << path;
    const auto r = AgTest::Run(QStringLiteral("mmls"), args);
    QStringList out;
    // A partition's slot column is digits or digits:digits, while the rows for tables and gaps
    // have a word or dashes there and so do not match. Groups 2 and 4 are start and length; group
    // 3, the end, is not used.
    static const QRegularExpression line(QStringLiteral("^\\d+:\\s+(\\d+:\\d+|\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s"));
    for (const QString& l : QString::fromUtf8(r.out).split(QLatin1Char('\n'))) {
        const auto m = line.match(l);
        // Going through a number drops the leading zeros mmls prints, so 0000002048 becomes 2048
        // and can be compared with the probe's text.
        if (m.hasMatch()) out << QString::number(m.captured(2).toULongLong()) + QLatin1Char(' ') + QString::number(m.captured(4).toULongLong());
    }
    return out;
}

// The tail read by a parser written from the format's description.
const char kTailParser[] = R"(
import sys, struct
d = open(sys.argv[1], 'rb').read()
t = d[-512:]
count, kind = struct.unpack_from('<QI', t, 0)
magic = t[140:402].rstrip(b'\0').decode('ascii')
size = struct.unpack_from('<I', t, 443)[0]
blocks = {6: 589, 9: 589, 7: 709}.get(kind, 0)
assert t[511] == 1 and t[435:442] == bytes(7)
print(count, kind, magic, size, len(d) - 512 - blocks)
)";

// Returns an empty array when the file cannot be opened or the seek fails, and fewer bytes than
// asked for when the file ends first.
QByteArray FileRange(const QString& path, qint64 offset, qint64 length)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset)) return {};
    return f.read(length);
}

} // namespace

class TestImagingImages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A missing tool fails the run instead of skipping it; once initTestCase has failed, Qt
        // Test runs none of the cases.
        for (const char* tool : {"mmls", "fsstat", "python3"})
            if (!AgTest::HaveTool(QLatin1String(tool))) QFAIL(AgTest::MissingTool(QLatin1String(tool)));
        QVERIFY2(QFile::exists(ImagingFixture(QStringLiteral("mbr64.img"))), "fixture imaging-disks missing");
    }

    // The whole disk, a volume and a range: the sector data equals the
    // source's bytes, the tail reads as written, mmls sees the same table.
    void makeImage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("volumeFs"); // the drive list's first volume of that file system is imaged
        QTest::addColumn<qulonglong>("first");
        QTest::addColumn<qulonglong>("count");
        QTest::addColumn<uint>("kind");
        QTest::newRow("whole disk") << QStringList() << QString() << 0ull << 131072ull << 6u;
        // A count of 0 tells makeImage to take first and count from the drive list and to add the
        // --volume option itself.
        QTest::newRow("NTFS volume") << QStringList() << "NTFS" << 0ull << 0ull << 7u;
        QTest::newRow("FAT32 volume") << QStringList() << "FAT32" << 0ull << 0ull << 7u;
        QTest::newRow("range") << QStringList{QStringLiteral("--first=1000"), QStringLiteral("--count=5000")}
                               << QString() << 1000ull << 5000ull << 6u;
    }
    void makeImage()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, volumeFs);
        QFETCH(qulonglong, first);
        QFETCH(qulonglong, count);
        QFETCH(uint, kind);
        const QString source = ImagingFixture(QStringLiteral("mbr64.img"));
        if (!volumeFs.isEmpty()) {
            // The volume's range as the drive list gives it.
            const auto drives = Probe({QStringLiteral("drives"), source});
            QCOMPARE(drives.exitCode, 0);
            int seen = 0;
            for (const QString& l : QString::fromUtf8(drives.out).split(QLatin1Char('\n'))) {
                const QStringList f = l.split(QLatin1Char('\t'));
                // Drops short lines, the header, rows of kind 0 and rows whose second column is
                // not 0. What is left must be the same list that --volume counts, or seen would
                // name another volume.
                if (f.size() < 7 || f[0] == QLatin1String("kind") || f[0] == QLatin1String("0") || f[1] != QLatin1String("0"))
                    continue;
                // Counts each volume row, matching or not, since --volume takes a position that
                // starts at 1: a match on the third row gives --volume=3.
                ++seen;
                // count stays 0 until the first match, so a later volume of the same file system
                // changes nothing.
                if (f[5] == volumeFs && count == 0) {
                    first = f[2].toULongLong();
                    count = f[3].toULongLong();
                    options << QStringLiteral("--volume=%1").arg(seen);
                }
            }
            QVERIFY(count > 0);
        }
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("out.img"));
        const auto r = Probe(QStringList{QStringLiteral("make-image"), source, image} + options);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(QString::fromUtf8(r.out).trimmed(), QStringLiteral("sectors %1 bad 0").arg(count));
        // The image starts with the copied data, whatever its place in the source. For the range
        // row, the first 2560000 bytes of the image equal the source's from 1000 * 512 = 512000
        // on.
        QVERIFY(FileRange(image, 0, qint64(count) * 512) == FileRange(source, qint64(first) * 512, qint64(count) * 512));

        // With -c the script comes from the command line and the image becomes sys.argv[1]. An
        // assertion that fails in it gives a non-zero exit code.
        const auto parsed = AgTest::Run(QStringLiteral("python3"), {QStringLiteral("-c"), QLatin1String(kTailParser), image});
        QVERIFY2(parsed.exitCode == 0, parsed.err.constData());
        // The last number is the file's length less the tail and the blocks its kind calls for.
        // For the whole disk that is 131072 * 512 = 67108864, so blocks of a wrong size would show
        // here.
        QCOMPARE(QString::fromUtf8(parsed.out).trimmed(),
                 QStringLiteral("%1 %2 MEDIAIMAGEUSINGVELTRANTWINDOWSPHOTORECOVRY 512 %3").arg(count).arg(kind).arg(count * 512));

        // The range image begins at sector 1000 of the source and so lacks the partition table;
        // the tables are compared for the whole disk.
        if (kind == 6 && first == 0) QCOMPARE(MmlsPartitions(image), MmlsPartitions(source));
        // A volume image has the volume's boot sector at its start, so fsstat needs no offset.
        if (kind == 7) {
            const auto fs = AgTest::Run(QStringLiteral("fsstat"), {image});
            QVERIFY2(fs.exitCode == 0, fs.err.constData());
            QVERIFY2(fs.out.contains(volumeFs.toUtf8()), fs.out.constData());
        }
    }

    // 16 is the other product's magic: the same job under code 16.
    void productCode()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("p16.img"));
        const auto r = Probe({QStringLiteral("make-image"), ImagingFixture(QStringLiteral("mbr64.img")), image,
                              QStringLiteral("--first=0"), QStringLiteral("--count=64"), QStringLiteral("--product-code=16")});
        QCOMPARE(r.exitCode, 0);
        // The tail is the last 512 bytes and the magic begins 140 into it, 372 bytes before the
        // end of the file.
        QCOMPARE(FileRange(image, QFile(image).size() - 512 + 140, 42), QByteArray("MEDIAIMAGEUSINGVELTRANHALVORNWINDATARECVRY"));
    }

    // The rows of the volumes inside images made from each fixture. Where
    // mmls reads the source's table, every row's start and length is one of
    // its partitions.
    void imageVolumes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("mmlsBlock"); // -1: mmls reads no table there
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("MBR with EBR chain") << ImagingFixture(QStringLiteral("mbr64.img")) << 0
                                            << QStringList{"2048 69632 FAT", "71680 16384 NTFS", "90112 16384 EXTx",
                                                           "108544 16384 FAT"};
        QTest::newRow("MBR, three EBRs") << DiskFixture(QStringLiteral("mbr-ebr.img")) << 0
                                         << QStringList{"2048 8192 FAT", "10240 8192 EXTx", "20480 8192 NTFS",
                                                        "30720 8192 exFAT", "40960 8192 FAT"};
        QTest::newRow("GPT, Apple partitions") << ImagingFixture(QStringLiteral("gpt-apple.img")) << 0
                                               << QStringList{"4096 8192 HFS+", "12288 8192 APFS"};
        QTest::newRow("GPT, Linux, HFS+ and APFS") << ImagingFixture(QStringLiteral("gpt-mixed.img")) << 0
                                                   << QStringList{"2048 8192 EXTx", "10240 8192 HFS+",
                                                                  "18432 8192 APFS"};
        // Starts and lengths count 4096-byte sectors here, so 256 is byte 1048576. mmls gets the
        // same size through -b and then prints comparable numbers.
        QTest::newRow("4 KiB sectors") << DiskFixture(QStringLiteral("disk4k.img@4096")) << 4096
                                       << QStringList{"256 2048 EXTx", "2304 2048 NTFS"};
        // Without a partition table the file system begins at sector 0 and gives a single row.
        QTest::newRow("bare exFAT") << DiskFixture(QStringLiteral("bare-exfat.img")) << -1 << QStringList{"0 16384 exFAT"};
        QTest::newRow("bare ext4") << DiskFixture(QStringLiteral("bare-ext.img")) << -1 << QStringList{"0 12288 EXTx"};
        QTest::newRow("bare FAT16") << DiskFixture(QStringLiteral("bare-fat16.img")) << -1 << QStringList{"0 32768 FAT16"};
        QTest::newRow("bare NTFS") << DiskFixture(QStringLiteral("bare-ntfs.img")) << -1 << QStringList{"0 16384 NTFS"};
        // One sector a cluster is not taken for a boot sector: the image is
        // then scanned as a whole disk.
        QTest::newRow("bare FAT32, one sector a cluster") << DiskFixture(QStringLiteral("bare-fat32.img")) << -1 << QStringList();
        QTest::newRow("Apple map") << ImagingFixture(QStringLiteral("mac.img")) << -1 << QStringList();
        // The chain leads back on itself, so the walk has to end on its own, with each of the two
        // volumes listed once.
        QTest::newRow("EBR chain pointing back") << ImagingFixture(QStringLiteral("loop-ebr.img")) << -1
                                                 << QStringList{"2148 2000 FAT", "4196 2000 FAT"};
        // The map claims 4294967295 entries; the command still has to finish, and without any row.
        QTest::newRow("Apple map counting 2^32 - 1") << ImagingFixture(QStringLiteral("bigmap.img")) << -1 << QStringList();
    }
    void imageVolumes()
    {
        QFETCH(QString, source);
        QFETCH(int, mmlsBlock);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("walk.img"));
        const auto made = Probe({QStringLiteral("make-image"), source, image});
        QVERIFY2(made.exitCode == 0, made.err.constData());
        const auto r = Probe({QStringLiteral("image-volumes"), image});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QStringList got;
        // Skips the header line and keeps the first three words: start, length and file system.
        // Whatever follows them is not compared.
        for (const QString& l : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1))
            got << l.section(QLatin1Char(' '), 0, 2);
        QCOMPARE(got, rows);
        if (mmlsBlock >= 0) {
            const QStringList parts = MmlsPartitions(source.section(QLatin1Char('@'), 0, 0), mmlsBlock);
            // The check goes one way: mmls may list partitions that give no row, but a row missing
            // from its list fails.
            for (const QString& row : rows)
                QVERIFY2(parts.contains(row.section(QLatin1Char(' '), 0, 1)), qPrintable(row));
        }
    }
};

} // namespace tst_imaging_images

QTEST_GUILESS_MAIN(tst_imaging_images::TestImagingImages)
#include "tst_imaging_images.moc"
