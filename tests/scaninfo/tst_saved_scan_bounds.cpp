// Damaged file sizes: no saved file is longer than its data on the volume,
// and none longer than what the source holds of it. A size raised by one
// byte in a saved scan, for each reader that saves scans, and a size of
// 0xFFFFF000 in a disc's entry (ISO 9660, UDF) save the file's data and
// report it; randomly damaged scans of a small NTFS volume save no file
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
    // The file whose size is damaged: empty for the largest file of a saved
    // scan (its size raised there); on a disc, the file whose entry on the
    // disc is damaged (discs are not saved as scans).
    QTest::addColumn<QString>("discFile");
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
    QTest::newRow("FAT32") << QStringLiteral("fat/fat32.img") << QString() << false << true;
    QTest::newRow("exFAT") << QStringLiteral("exfat/basic.img") << QString() << false << true;
    QTest::newRow("NTFS") << QStringLiteral("ntfs/ntfs-4k.img") << QString() << true << true;
    QTest::newRow("ext4") << QStringLiteral("ext/ext4-4k.img") << QString() << true << true;
    QTest::newRow("HFS+") << QStringLiteral("hfs/basic.img") << QString() << true << true;
    QTest::newRow("HFSX") << QStringLiteral("hfs/hfsx-512.img") << QString() << true << true;
    QTest::newRow("APFS") << QStringLiteral("testdata/fs/dfvfs-apfs.raw") << QString() << true << true;
    QTest::newRow("Btrfs") << QStringLiteral("btrfs/dup.img") << QString() << true << true;
    QTest::newRow("cloud image") << QStringLiteral("testdata/image-formats/aff4l-dream.aff4") << QString() << true
                                 << false;
    // A directory record of an ISO 9660 disc claiming 0xFFFFF000 bytes: the
    // copy holds the disc's bytes from the file's extent to the disc's end.
    QTest::newRow("ISO 9660") << QStringLiteral("optical/plain.iso") << QStringLiteral("RAND.BIN") << false << true;
    // A UDF file whose extent that is not recorded (it reads as zeros)
    // claims a GiB, and whose length claims 0xFFFFF000 bytes: no more than
    // the disc holds, its 2,048 bytes of user data per sector.
    QTest::newRow("UDF, an extent not recorded") << QStringLiteral("udf/plain.img") << QStringLiteral("sparse.bin")
                                                 << false << true;
}

namespace {

quint32 Le32(const QByteArray& d, int at)
{
    return quint32(uchar(d[at])) | quint32(uchar(d[at + 1])) << 8 | quint32(uchar(d[at + 2])) << 16 |
           quint32(uchar(d[at + 3])) << 24;
}

void PutLe32(QByteArray& d, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        d[at + i] = char(v >> (8 * i));
}

// Damages the disc entry of name: its size becomes 0xFFFFF000 (a UDF file's
// extent that is not recorded becomes a GiB long as well). Returns the bytes
// the disc holds of the file from where its data start (0 when the entry
// was not found).
qint64 DamageDiscEntry(QByteArray& disc, const QString& name)
{
    const quint32 claimed = 0xFFFFF000u;
    if (name == QLatin1String("RAND.BIN")) {
        // ISO 9660: the record is 33 bytes and the name; both-endian sizes.
        const QByteArray id = name.toLatin1() + ";1";
        const int at = disc.indexOf(id);
        if (at < 33 || uchar(disc[at - 1]) != id.size())
            return 0;
        const int record = at - 33;
        for (int i = 0; i < 4; ++i) {
            disc[record + 10 + i] = char(claimed >> (8 * i));
            disc[record + 17 - i] = char(claimed >> (8 * i));
        }
        return qint64(disc.size()) - qint64(Le32(disc, record + 2)) * 2048;
    }
    // UDF: the file entry (tag 261) of the sparse file, 4,118 bytes long,
    // with short allocation descriptors.
    for (int sector = 0; (sector + 1) * 2048 <= disc.size(); ++sector) {
        const int p = sector * 2048;
        if (uchar(disc[p]) != 5 || uchar(disc[p + 1]) != 1 || Le32(disc, p + 56) != 4118 || Le32(disc, p + 60) != 0)
            continue;
        const int ads = p + 176 + int(Le32(disc, p + 168));
        for (int k = 0; k < int(Le32(disc, p + 172)); k += 8)
            if (Le32(disc, ads + k) >> 30 == 1)
                PutLe32(disc, ads + k, 1u << 30 | 0x3FFFF800u);
        PutLe32(disc, p + 56, claimed);
        return disc.size();
    }
    return 0;
}

} // namespace

void TestSavedScanBounds::raisedSizesSaveNoMoreThanTheFilesData()
{
    QFETCH(QString, image);
    QFETCH(QString, discFile);
    QFETCH(bool, exact);
    QFETCH(bool, volumeBound);
    QTemporaryDir dir;
    const QString direct = dir.filePath(QStringLiteral("direct"));
    QCOMPARE(AgTest::Run(AgTest::ProbePath(), {QStringLiteral("recover"), Fixture(image), direct}).exitCode, 0);
    const QMap<QString, qint64> truth = TreeSizes(direct);
    QString largest = LargestFile(truth);
    if (!discFile.isEmpty()) {
        largest.clear();
        for (auto it = truth.constBegin(); it != truth.constEnd(); ++it)
            if (it.key().section(QLatin1Char('/'), -1) == discFile)
                largest = it.key();
    }
    QVERIFY2(!largest.isEmpty(), qPrintable(image));
    const QString name = largest.section(QLatin1Char('/'), -1);
    const qint64 size = truth.value(largest);
    const qint64 sourceBytes = QFileInfo(Fixture(image)).size();
    // What the source holds of the file at most.
    qint64 holds = sourceBytes;
    QStringList load;
    if (discFile.isEmpty()) {
        const QString file = dir.filePath(QStringLiteral("scan.dat"));
        const AgTest::ProcessResult scan = AgTest::Run(
            AgTest::ProbePath(), {QStringLiteral("scan"), Fixture(image), QStringLiteral("--save-scan=") + file});
        QVERIFY2(scan.exitCode == 0, scan.err.constData());
        // One byte of the saved size changed: its sixth byte, as a damaged
        // file has it (some hundred GB more).
        QByteArray bad = ReadAll(file);
        const QVector<int> fields = SizeFieldsOf(bad, name, size);
        QVERIFY2(!fields.isEmpty(), qPrintable(name));
        for (const int at : fields)
            bad[at + 5] = char(0x29);
        QVERIFY(WriteAll(file, bad));
        load << QStringLiteral("--from-scan=") + file;
    } else {
        QByteArray disc = ReadAll(Fixture(image));
        holds = DamageDiscEntry(disc, discFile);
        QVERIFY2(holds > size, qPrintable(discFile));
        const QString damaged = dir.filePath(QFileInfo(image).fileName());
        QVERIFY(WriteAll(damaged, disc));
        load << damaged;
    }

    // The raised file may take at most the volume (a chain at its last
    // cluster, consecutive clusters of a file without a chain); the
    // destination takes twice that, so that a copy that runs past it is
    // seen at its size.
    const QString out = dir.filePath(QStringLiteral("out"));
    const AgTest::ProcessResult saved = AgTest::Run(
        AgTest::ProbePath(), {QStringLiteral("recover"), load.first(), out, WriteLimit(truth, 2 * sourceBytes)});
    QVERIFY2(saved.exitCode == 0, (saved.out + saved.err).constData());
    // The load tells of the sizes the volume cannot hold.
    if (discFile.isEmpty())
        QCOMPARE(saved.out.contains("damaged sizes "), volumeBound);
    // The copy holds the file's data and ends where its data end on the
    // volume (a chain at its last cluster), never past what the source
    // holds of it; the file is reported as damaged.
    const QString copy = out + QLatin1Char('/') + largest;
    const qint64 length = QFileInfo(copy).size();
    QVERIFY2(length >= size, qPrintable(QStringLiteral("%1: %2 of %3 bytes").arg(largest).arg(length).arg(size)));
    if (exact)
        QCOMPARE(length, size);
    else
        QVERIFY2(length <= holds,
                 qPrintable(QStringLiteral("%1: %2 bytes, the source holds %3").arg(largest).arg(length).arg(holds)));
    QFile original(direct + QLatin1Char('/') + largest);
    QFile written(copy);
    QVERIFY(original.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
    // The sparse file's tail lies after the extent that now claims a GiB.
    const qint64 kept = discFile == QLatin1String("sparse.bin") ? 2048 : size;
    QVERIFY(written.read(kept) == original.read(kept));
    QVERIFY2(saved.out.contains(("incomplete " + QDir(out).filePath(largest) + "\n").toUtf8()), saved.out.constData());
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
