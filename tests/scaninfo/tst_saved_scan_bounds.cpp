// Saved scans whose file sizes are damaged: no saved file is longer than
// its data on the volume, and none longer than the volume. A size raised by
// one byte, for each reader that saves scans, saves the file's data and
// reports it; randomly damaged scans of a small NTFS volume save no file
// larger than the volume.
#include "tests/scaninfo/ScanInfoTestFiles.h"
#include "tests/support/TestSupport.h"

#include "platform/Endian.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QVector>
#include <QtTest>
#include <cstddef>

namespace tst_saved_scan_bounds {

using platform::LoadLE64;
using scaninfotest::Fixture;
using scaninfotest::ReadAll;
using scaninfotest::TreeSizes;
using scaninfotest::WriteAll;

namespace {

// Offsets of the size fields of the found-record entries of a saved scan
// that name a file called name and of that size: the entry is the name's
// length byte, the 128-byte record, then the UTF-16 name.
QVector<int> SizeFieldsOf(const QByteArray& scan, const QString& name, qint64 size)
{
    QByteArray utf16;
    for (const QChar c : name) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    QVector<int> at;
    for (int p = scan.indexOf(utf16); p >= 0; p = scan.indexOf(utf16, p + 1)) {
        const int record = p - int(sizeof(FoundFileRecord));
        if (record < 1 || uint8_t(scan.at(record - 1)) != name.size())
            continue;
        const auto* raw = reinterpret_cast<const uint8_t*>(scan.constData()) + record;
        if (int64_t(LoadLE64(raw + offsetof(FoundFileRecord, nSize))) == size)
            at.append(record + int(offsetof(FoundFileRecord, nSize)));
    }
    return at;
}

// The probe's argument that makes the destination refuse writes past what
// saving files up to the given total writes (a save that runs away ends
// there as on a full disk, instead of filling the test machine's disk).
QString WriteLimit(const QMap<QString, qint64>& files, qint64 more)
{
    qint64 total = more;
    for (const qint64 size : files)
        total += size;
    return QStringLiteral("--write-limit=%1").arg(total);
}

// The largest file below root (the first by path among equals).
QString LargestFile(const QMap<QString, qint64>& files)
{
    QString best;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        if (best.isEmpty() || it.value() > files.value(best))
            best = it.key();
    return best;
}
} // namespace

class TestSavedScanBounds : public QObject {
    Q_OBJECT

private slots:
    void raisedSizesSaveNoMoreThanTheFilesData_data();
    void raisedSizesSaveNoMoreThanTheFilesData();
    void randomlyDamagedScansSaveNoFileLargerThanTheVolume();
};

void TestSavedScanBounds::raisedSizesSaveNoMoreThanTheFilesData_data()
{
    QTest::addColumn<QString>("image");
    // Whether the reader reads the file by a size of its own (its record or
    // inode on the volume, the saved extents or fork, the image's stream):
    // the copy is then exactly the file. Readers that follow the record's
    // size along a cluster chain write the chain's last cluster whole.
    QTest::addColumn<bool>("exact");
    // Whether files of the reader are bound by the bytes of their volume:
    // the streams of a cloud image may expand beyond the image.
    QTest::addColumn<bool>("volumeBound");
    // The largest file of each scan: fragmented files of the FAT, exFAT and
    // NTFS images, files of several extents elsewhere.
    QTest::newRow("FAT32") << QStringLiteral("fat/fat32.img") << false << true;
    QTest::newRow("exFAT") << QStringLiteral("exfat/basic.img") << false << true;
    QTest::newRow("NTFS") << QStringLiteral("ntfs/ntfs-4k.img") << true << true;
    QTest::newRow("ext4") << QStringLiteral("ext/ext4-4k.img") << true << true;
    QTest::newRow("HFS+") << QStringLiteral("hfs/basic.img") << true << true;
    QTest::newRow("HFSX") << QStringLiteral("hfs/hfsx-512.img") << true << true;
    QTest::newRow("APFS") << QStringLiteral("testdata/fs/dfvfs-apfs.raw") << true << true;
    QTest::newRow("Btrfs") << QStringLiteral("btrfs/dup.img") << true << true;
    QTest::newRow("cloud image") << QStringLiteral("testdata/image-formats/aff4l-dream.aff4") << true << false;
}

void TestSavedScanBounds::raisedSizesSaveNoMoreThanTheFilesData()
{
    QFETCH(QString, image);
    QFETCH(bool, exact);
    QFETCH(bool, volumeBound);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scan.dat"));
    const AgTest::ProcessResult scan =
        AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), Fixture(image), QStringLiteral("--save-scan=") + file});
    QVERIFY2(scan.exitCode == 0, scan.err.constData());
    const QString direct = dir.filePath(QStringLiteral("direct"));
    QCOMPARE(AgTest::Run(AgTest::ProbePath(), {QStringLiteral("recover"), Fixture(image), direct}).exitCode, 0);
    const QMap<QString, qint64> truth = TreeSizes(direct);
    const QString largest = LargestFile(truth);
    QVERIFY2(!largest.isEmpty(), qPrintable(image));
    const QString name = largest.section(QLatin1Char('/'), -1);
    const qint64 size = truth.value(largest);

    // One byte of the saved size changed: its sixth byte, as a damaged
    // file has it (some hundred GB more).
    QByteArray bad = ReadAll(file);
    const QVector<int> fields = SizeFieldsOf(bad, name, size);
    QVERIFY2(!fields.isEmpty(), qPrintable(name));
    for (const int at : fields)
        bad[at + 5] = char(0x29);
    QVERIFY(WriteAll(file, bad));

    // The raised file may take at most the volume (a chain at its last
    // cluster, consecutive clusters of a file without a chain).
    const QString out = dir.filePath(QStringLiteral("out"));
    const AgTest::ProcessResult load = AgTest::Run(
        AgTest::ProbePath(), {QStringLiteral("recover"), QStringLiteral("--from-scan=") + file, out,
                              WriteLimit(truth, QFileInfo(Fixture(image)).size())});
    QVERIFY2(load.exitCode == 0, (load.out + load.err).constData());
    // The load tells of the sizes the volume cannot hold.
    QCOMPARE(load.out.contains("damaged sizes "), volumeBound);
    // The copy holds the file's data and ends where its data end on the
    // volume (a chain at its last cluster), never past the volume; the file
    // is reported as damaged.
    const QString copy = out + QLatin1Char('/') + largest;
    const qint64 saved = QFileInfo(copy).size();
    QVERIFY2(saved >= size, qPrintable(QStringLiteral("%1: %2 of %3 bytes").arg(largest).arg(saved).arg(size)));
    if (exact)
        QCOMPARE(saved, size);
    else
        QVERIFY2(saved <= QFileInfo(Fixture(image)).size(), qPrintable(QString::number(saved)));
    QFile original(direct + QLatin1Char('/') + largest);
    QFile written(copy);
    QVERIFY(original.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(size) == original.readAll());
    QVERIFY2(load.out.contains(("incomplete " + QDir(out).filePath(largest) + "\n").toUtf8()), load.out.constData());
    // The other files are saved as before.
    QMap<QString, qint64> rest = TreeSizes(out);
    rest.remove(largest);
    QMap<QString, qint64> expected = truth;
    expected.remove(largest);
    QCOMPARE(rest, expected);
}

void TestSavedScanBounds::randomlyDamagedScansSaveNoFileLargerThanTheVolume()
{
    // The scan of a small NTFS volume, damaged at random: anywhere, and in
    // the size fields of its files. Whatever loads is saved, and no saved
    // file is larger than the volume.
    const QString image = Fixture(QStringLiteral("ntfs/ntfs-4k.img"));
    const qint64 volume = QFileInfo(image).size();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scan.dat"));
    const AgTest::ProcessResult scan =
        AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), image, QStringLiteral("--save-scan=") + file});
    QVERIFY2(scan.exitCode == 0, scan.err.constData());
    const QByteArray good = ReadAll(file);
    const QString direct = dir.filePath(QStringLiteral("direct"));
    QCOMPARE(AgTest::Run(AgTest::ProbePath(), {QStringLiteral("recover"), image, direct}).exitCode, 0);
    QVector<int> sizeFields;
    const QMap<QString, qint64> files = TreeSizes(direct);
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        sizeFields += SizeFieldsOf(good, it.key().section(QLatin1Char('/'), -1), it.value());
    QVERIFY(sizeFields.size() > 10);

    int loaded = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        uint64_t state = seed * 0x9E3779B97F4A7C15ull;
        auto next = [&state] {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            return state;
        };
        QByteArray bad = good;
        const int bytes = 1 + int(next() % 20);
        for (int k = 0; k < bytes; ++k) {
            const int at = (next() & 1) ? sizeFields.at(int(next() % uint64_t(sizeFields.size()))) + int(next() % 8)
                                        : int(next() % uint64_t(bad.size()));
            bad[at] = char(next());
        }
        if (seed % 4 == 0)
            bad.truncate(int(next() % uint64_t(bad.size())));
        const QString damaged = dir.filePath(QStringLiteral("damaged%1.dat").arg(seed));
        QVERIFY(WriteAll(damaged, bad));
        // Each damaged byte raises one file at most, and a raised file takes
        // the volume at most.
        const QString out = dir.filePath(QStringLiteral("out%1").arg(seed));
        const AgTest::ProcessResult r = AgTest::Run(
            AgTest::ProbePath(), {QStringLiteral("recover"), QStringLiteral("--from-scan=") + damaged, out,
                                  WriteLimit(files, (bytes + 1) * volume)});
        // Loaded and saved to its end, or refused with its reason; nothing else.
        const QString what = QStringLiteral("seed %1: exit %2 %3").arg(seed).arg(r.exitCode).arg(QString::fromUtf8(r.err));
        if (r.out.contains("loaded ")) {
            QVERIFY2(r.exitCode == 0, qPrintable(what));
            ++loaded;
        } else {
            QVERIFY2(r.exitCode == 1 && !r.err.isEmpty(), qPrintable(what));
        }
        const QMap<QString, qint64> saved = TreeSizes(out);
        for (auto it = saved.constBegin(); it != saved.constEnd(); ++it)
            QVERIFY2(it.value() <= volume, qPrintable(QStringLiteral("seed %1: %2 has %3 bytes").arg(seed).arg(it.key()).arg(it.value())));
        QDir(out).removeRecursively();
    }
    // Damage in sizes and names loads; the loop saved something.
    QVERIFY(loaded > 0);
}

} // namespace tst_saved_scan_bounds

QTEST_GUILESS_MAIN(tst_saved_scan_bounds::TestSavedScanBounds)
#include "tst_saved_scan_bounds.moc"
