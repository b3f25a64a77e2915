// Btrfs volumes made with mkfs.btrfs --rootdir (default DUP metadata, single
// metadata, mixed): the quick and the deep scan list every file of the
// source tree at its path with the SHA-256 of its source; a damaged primary
// superblock is replaced by its mirror; "ambergleam-probe recover" saves
// every file byte-exact.
#include "recovery/disk/ByteSource.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/support/FileTypesForTests.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_btrfs_scan {

namespace {

QString Images() { return AgTest::FixtureDir() + QStringLiteral("/btrfs"); }

// path -> (size, sha256) of the source tree.
QMap<QString, QPair<qint64, QByteArray>> Expected()
{
    // The digest stays in the hex text of the file, so it can be compared directly with the
    // lower-case output of toHex().
    QMap<QString, QPair<qint64, QByteArray>> m;
    QFile f(Images() + QStringLiteral("/expected.tsv"));
    // An unreadable list gives an empty map. Tests that compare whole maps check for that first,
    // because an empty listing would equal it and pass.
    if (!f.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> cols = line.split('\t');
        // Splitting at the last newline leaves an empty line with a single column; the column
        // count drops it.
        if (cols.size() == 3)
            m.insert(QString::fromUtf8(cols[0]), {cols[1].toLongLong(), cols[2]});
    }
    return m;
}

// The bytes come back in a vector because the tests overwrite parts of the image before handing it
// to a MemoryByteSource. A failed open gives an empty vector, which callers check.
std::vector<uint8_t> ReadImage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    return std::vector<uint8_t>(all.begin(), all.end());
}

} // namespace

class TestBtrfsScan : public QObject {
    Q_OBJECT
private slots:
    void listsEveryFile_data();
    void listsEveryFile();
    void recoverSavesEveryFile();
    void probeFindsAVolumeByItsTreeBlocks();
    void carvesUnusedRanges();
};

// "ambergleam-probe scan" of the volume without a superblock copy: no FAT
// deep scan that finds nothing, but the Btrfs reader by the volume's tree
// blocks, every file listed with its source's digest.
void TestBtrfsScan::probeFindsAVolumeByItsTreeBlocks()
{
    const auto expected = Expected();
    QVERIFY(!expected.isEmpty());
    // Without a superblock there is nothing for a quick scan to start from, so both modes must
    // report the same deep read and the same files.
    for (const bool deep : {false, true}) {
        QStringList args{QStringLiteral("scan"), Images() + QStringLiteral("/nosuper.img")};
        if (deep)
            args << QStringLiteral("--deep");
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), args, 300000);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.err.contains("# volume 0 at 0: Btrfs deep (tree blocks)\n"), r.err.constData());
        QMap<QString, QPair<qint64, QByteArray>> listed;
        for (const QByteArray& line : r.out.split('\n')) {
            const QList<QByteArray> c = line.split('\t');
            // The title row begins with "volume", and rows with an empty digest column are skipped
            // too. What remains is keyed by path (column 1) with size (column 2) and digest
            // (column 4).
            if (c.size() == 5 && c[0] != "volume" && !c[4].isEmpty())
                listed.insert(QString::fromUtf8(c[1]), {c[2].toLongLong(), c[4]});
        }
        QCOMPARE(listed, expected);
    }
    // The same volume 1 MiB into an image without a partition table: its
    // leaves are not where its chunks put them from the image's start, so
    // the image is not read as that volume.
    QFile whole(Images() + QStringLiteral("/nosuper.img"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile shifted(dir.filePath(QStringLiteral("shifted.img")));
    QVERIFY(shifted.open(QIODevice::WriteOnly));
    // The expected count is 17 MiB, so this also checks that the source image is exactly 16 MiB
    // and was read whole.
    QCOMPARE(shifted.write(QByteArray(1 << 20, '\0') + whole.readAll()), qint64((16 << 20) + (1 << 20)));
    // Closing writes out what is still buffered, before the probe opens the file from another
    // process.
    shifted.close();
    const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), shifted.fileName()}, 300000);
    QVERIFY2(!r.err.contains("Btrfs"), r.err.constData());
}

void TestBtrfsScan::listsEveryFile_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("deep");
    QTest::addColumn<bool>("primaryGone");
    for (const char* image : {"dup", "single", "mixed"}) {
        // A char pointer streamed into a row is stored as a QString, which matches the type of the
        // "image" column.
        QTest::newRow(qPrintable(QStringLiteral("%1 quick").arg(image))) << image << false << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 deep").arg(image))) << image << true << false;
    }
    QTest::newRow("dup, primary superblock gone") << "dup" << false << true;
    // 16 MiB: no mirror. The leaves tell the id and the node size, the
    // chunk leaves the map; the quick scan goes deep.
    QTest::newRow("mixed, no superblock copy, quick") << "mixed" << false << true;
    QTest::newRow("mixed, no superblock copy, deep") << "mixed" << true << true;
}

void TestBtrfsScan::listsEveryFile()
{
    QFETCH(QString, image);
    QFETCH(bool, deep);
    QFETCH(bool, primaryGone);
    const auto expected = Expected();
    QVERIFY(!expected.isEmpty());
    std::vector<uint8_t> bytes = ReadImage(Images() + QLatin1Char('/') + image + QStringLiteral(".img"));
    // Guarantees that the range zeroed below, which ends at 0x11000, lies inside the buffer.
    QVERIFY(bytes.size() > 0x20000);
    // The primary Btrfs superblock sits at 64 KiB and takes 4 KiB. The first mirror is at 64 MiB,
    // so a 16 MiB image is left with no copy while the dup image falls back to copy 1.
    if (primaryGone)
        std::fill(bytes.begin() + 0x10000, bytes.begin() + 0x11000, 0);
    // The reader gets a pointer to this source, so the source is declared first and destroyed
    // last. The moved-from vector must not be used afterwards.
    MemoryByteSource source(std::move(bytes));
    BTRFS fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    FoundCollector found;
    const size_t filed = deep ? fs.StartDeepScan(found) : fs.StartQuickScan(found);
    QVERIFY(filed > 0);
    // With "mixed" and primaryGone a quick scan must still report a deep one, and no superblock is
    // valid. With "dup" and primaryGone the quick scan stays quick and names copy 1.
    const bool noCopy = primaryGone && image == QLatin1String("mixed");
    QCOMPARE(fs.DeepScanRan(), deep || noCopy);
    QCOMPARE(fs.Stats().superblockValid, !noCopy);
    if (!noCopy)
        QCOMPARE(fs.Stats().superblockCopy, uint8_t(primaryGone ? 1 : 0));
    QCOMPARE(fs.Stats().chunksRefused, 0u);

    QMap<QString, QPair<qint64, QByteArray>> listed;
    QStringList folders;
    for (const FoundEntry& e : found.Entries()) {
        const QString path = found.PathOf(e);
        // Nothing was removed from these volumes.
        QVERIFY2(!e.IsDeleted(), qPrintable(path));
        if (e.IsFolder()) {
            folders << path;
            continue;
        }
        QCryptographicHash h(QCryptographicHash::Sha256);
        bool complete = false;
        // The data arrives in pieces and is hashed as it comes, so no file is held whole.
        // Completeness is reported apart from the return value, hence the second check.
        QVERIFY(fs.ReadFileData(e.ownId, [&](const char* p, size_t n) {
            h.addData(p, int(n));
            return true;
        }, &complete));
        QVERIFY2(complete, qPrintable(path));
        // A second entry at the same path would silently replace the first in the map, and the
        // comparison below would not notice it.
        QVERIFY2(!listed.contains(path), qPrintable(path));
        listed.insert(path, {e.size, h.result().toHex()});
    }
    QCOMPARE(listed, expected);
    // Entries come in the order the scan filed them, so the list is sorted to compare. Being a
    // list and not a set, it also fails if a folder was filed twice.
    folders.sort();
    QCOMPARE(folders, QStringList({"Docs", "Docs/Sub", "Pictures"}));
}

void TestBtrfsScan::recoverSavesEveryFile()
{
    const auto expected = Expected();
    QVERIFY(!expected.isEmpty());
    QTemporaryDir dest;
    QVERIFY(dest.isValid());
    const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("recover"), Images() + QStringLiteral("/dup.img"), dest.path()}, 300000);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("saved " + QByteArray::number(expected.size())), r.out.constData());
    QVERIFY(!r.out.contains("incomplete"));
    QMap<QString, QPair<qint64, QByteArray>> saved;
    // The trailing slash belongs to the prefix cut off below, so a file saved as "#Root/Docs/x"
    // becomes "Docs/x", the form the expected paths have.
    const QString root = dest.path() + QStringLiteral("/#Root/");
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        saved.insert(path.mid(root.size()), {QFileInfo(path).size(), AgTest::Sha256OfFile(path)});
    }
    QCOMPARE(saved, expected);
}

// Works in two passes over one image: the first learns which ranges the volume leaves unused, then
// a photo is written into one of them and the second must carve exactly that photo.
void TestBtrfsScan::carvesUnusedRanges()
{
    QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
    QFile jf(AgTest::TestDataDir() + QStringLiteral("/jpeg/Canon_40D.jpg"));
    QVERIFY(jf.open(QIODevice::ReadOnly));
    const QByteArray jpeg = jf.readAll();
    std::vector<uint8_t> bytes = ReadImage(Images() + QStringLiteral("/dup.img"));
    QVERIFY(!bytes.empty());
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    {
        // Takes a copy, because the image is changed and scanned again after this block.
        MemoryByteSource source(bytes);
        BTRFS fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartDeepScan(found);
        ranges = fs.FreeRanges();
        QCOMPARE(fs.Stats().carvedFiles, 0u); // nothing carved outside the program's found list
    }
    QVERIFY(!ranges.empty());
    QVERIFY(std::is_sorted(ranges.begin(), ranges.end()));
    // A photo written into the last unused range that holds it.
    uint64_t where = 0;
    for (const auto& r : ranges) {
        // Rounds the start up to a 4 KiB boundary: 5000 becomes 8192, while 8192 stays. The photo
        // must fit with another 4 KiB to spare. Later matches overwrite earlier ones, so the
        // highest fitting range wins, and 0 means none fitted.
        const uint64_t at = (r.first + 4095) & ~uint64_t(4095);
        if (at + uint64_t(jpeg.size()) + 4096 <= r.second)
            where = at;
    }
    QVERIFY(where > 0);
    std::copy(jpeg.begin(), jpeg.end(), bytes.begin() + qint64(where));
    // The found list is global to the program; records left in it would be counted below.
    FreeFoundList();
    MemoryByteSource source(std::move(bytes));
    BTRFS fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    // Unlike the FoundCollector of the first pass, this intake files into the program's found
    // list, where carved files are expected.
    FoundListIntake intake(ScannerCode::Btrfs, QStringLiteral("Btrfs"));
    fs.StartDeepScan(intake);
    // Must come before the walk, so that the list holds all results when they are counted.
    ResultSink::Instance().Flush();
    QCOMPARE(fs.Stats().carvedFiles, 1u);
    int carved = 0, files = 0;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        if (rec->bAttributes & kFoundAttrFolder)
            continue;
        ++files;
        if (!(rec->bFlags & kFoundBySignature))
            continue;
        ++carved;
        // The record counts 512-byte sectors from the start of the image: a photo at byte 8192 has
        // first unit 16.
        QCOMPARE(rec->qwFirstUnit, where / 512);
        // The carved length has to end with the photo itself, not with the unused range, which
        // goes on for at least 4 KiB.
        QCOMPARE(rec->nSize, qint64(jpeg.size()));
        QByteArray data;
        bool complete = false;
        QVERIFY(fs.ReadFileData(rec->dwOwnId, [&](const char* p, size_t n) {
            data.append(p, int(n));
            return true;
        }, &complete));
        QVERIFY(complete);
        QVERIFY(data == jpeg);
    }
    QCOMPARE(carved, 1);
    // The photo adds one record to the files of the tree and displaces none, since it was written
    // only into unused space.
    QCOMPARE(files, Expected().size() + 1);
    FreeFoundList();
}

} // namespace tst_btrfs_scan

QTEST_GUILESS_MAIN(tst_btrfs_scan::TestBtrfsScan)
#include "tst_btrfs_scan.moc"
