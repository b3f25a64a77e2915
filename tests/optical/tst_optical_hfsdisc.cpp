// The HFS pass of the optical scanner on hybrid discs: a classic HFS
// volume (genisoimage) and an HFS+ volume in an Apple partition (xorriso)
// list and read as hfsutils and The Sleuth Kit do; a catalog whose first
// leaf is unreadable gives the "Lost HFS Disc" volume with the records of
// the other leaves; a file of more than three extents reads through the
// extents-overflow tree; files saved byte-exact through "ambergleam-probe
// recover".
#include "tests/optical/OpticalVolumes.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_optical_hfsdisc {

using namespace optical;
using namespace opticaltest;

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/hfsdisc/") + name; }

} // namespace

class TestOpticalHfsDisc : public QObject {
    Q_OBJECT
private slots:
    void init() { gApp.bStopScan = 0; }

    void listings_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fileSystem");
        QTest::newRow("classic HFS at the disc's start") << "hfs.iso" << "HYBRID" << "HFS/ISO 9660";
        QTest::newRow("HFS+ in an Apple partition") << "hplus.iso" << "HPLUS" << "HFS/ISO 9660";
        // big.bin lies in over a hundred extents, all but three of them in
        // the extents-overflow tree, as do the catalog file's later extents.
        QTest::newRow("classic HFS, fragmented file") << "frag.iso" << "FRAG" << "HFS";
    }
    void listings()
    {
        QFETCH(QString, image);
        QFETCH(QString, label);
        QFETCH(QString, fileSystem);
        Scan s;
        QVERIFY(s.Open(Img(image)));
        QCOMPARE(s.drive->sessions.at(0).fileSystemName, fileSystem);
        const QList<KindVolume> vols = s.Volumes(kKindHfs);
        QCOMPARE(vols.size(), 1);
        QCOMPARE(vols[0].label, label);
        QCOMPARE(vols[0].rows, ExpectedRows(Img(QFileInfo(image).completeBaseName() + QStringLiteral(".list"))));
        QCOMPARE(s.fs->Stats().hfsExtentsPastVolume, 0u);
        QCOMPARE(s.fs->Stats().unreadableSectors, 0u);
    }

    // The first leaf node cannot be read: the volume is lost, the files of
    // the other leaves are found by the scan of the catalog and read right.
    void firstLeafUnreadable()
    {
        const uint32_t leaf = QString::fromLatin1(FileBytes(Img(QStringLiteral("hplus.firstleaf")))).trimmed().toUInt();
        QVERIFY(leaf > 0);
        QMap<QString, QString> expected;  // file name -> size<TAB>sha256
        for (const QString& row : ExpectedRows(Img(QStringLiteral("hplus.list"))))
            expected.insert(row.section('\t', 0, 0).section('/', -1), row.section('\t', 1));
        Scan s;
        QVERIFY(s.Open(Img(QStringLiteral("hplus.iso")), {leaf}));
        const FoundFileRecord* lost = s.Named(QStringLiteral("Lost HFS Disc"), kKindHfs);
        QVERIFY(lost);
        int files = 0;
        const QRegularExpression many(QStringLiteral("^file 1\\d\\d\\.txt$"));
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            if ((r->bReaderFlags & 0x0F) != kKindHfs || r->dwOwnId < 501 || !many.match(NameOf(r)).hasMatch())
                continue;
            bool complete = false;
            const QByteArray d = s.Data(*r, &complete);
            QVERIFY(complete);
            QCOMPARE(QStringLiteral("%1\t%2").arg(d.size()).arg(QString::fromLatin1(AgTest::Sha256(d))), expected.value(NameOf(r)));
            ++files;
        }
        QVERIFY2(files >= 50, qPrintable(QString::number(files)));
        QVERIFY(s.fs->Stats().brokenDirectories >= 1);
    }

    // The fragmented file's pieces come from the record and the overflow
    // tree. A tree whose first leaf links nowhere, or back to itself, gives
    // only the records of that leaf: the data is reported incomplete, and
    // the loop is cut.
    void overflowExtents_data()
    {
        QTest::addColumn<int>("firstLeafLink");  // -1: left as it is, -2: the leaf itself
        QTest::newRow("tree read") << -1;
        QTest::newRow("chain cut after the first leaf") << 0;
        QTest::newRow("first leaf linked to itself") << -2;
    }
    void overflowExtents()
    {
        QFETCH(int, firstLeafLink);
        QByteArray img = FileBytes(Img(QStringLiteral("frag.iso")));
        QVERIFY(img.size() > 8192);
        // Allocation block 0 and the extents file's first extent, from the
        // master directory block; the tree's first leaf from its header.
        auto be16 = [&](int at) { return uint32_t(uint8_t(img[at])) << 8 | uint8_t(img[at + 1]); };
        auto be32 = [&](int at) { return be16(at) << 16 | be16(at + 2); };
        const uint32_t blockSize = be32(1024 + 20);
        const uint32_t firstBlock = be16(1024 + 28) * 512;
        const uint32_t tree = firstBlock + be16(1024 + 134) * blockSize;
        const uint32_t nodeSize = be16(int(tree) + 32);
        const uint32_t firstLeaf = be32(int(tree) + 24);
        QVERIFY(nodeSize == 512 && firstLeaf > 0);
        if (firstLeafLink != -1) {
            const uint32_t link = firstLeafLink == -2 ? firstLeaf : uint32_t(firstLeafLink);
            const int at = int(tree + firstLeaf * nodeSize);
            QVERIFY(be32(at) != 0);  // the tree has more than one leaf
            for (int i = 0; i < 4; ++i)
                img[at + i] = char(link >> (24 - 8 * i));
        }
        Scan s;
        QVERIFY(s.OpenBytes(img));
        const FoundFileRecord* big = s.Named(QStringLiteral("big.bin"), kKindHfs);
        QVERIFY(big);
        const auto it = s.drive->fileExtents.find(FileExtentsKey(kKindHfs, big->qwFirstUnit));
        QVERIFY(it != s.drive->fileExtents.end());
        bool complete = false;
        const QByteArray d = s.Data(*big, &complete);
        if (firstLeafLink == -1) {
            QCOMPARE(d.size(), 250000);
            QVERIFY2(it->second.pieces.size() > 100, qPrintable(QString::number(it->second.pieces.size())));
            QVERIFY(complete);
            QCOMPARE(QStringLiteral("big.bin\t%1\t%2").arg(d.size()).arg(QString::fromLatin1(AgTest::Sha256(d))),
                     ExpectedRows(Img(QStringLiteral("frag.list"))).filter(QStringLiteral("big.bin")).value(0));
        } else {
            QVERIFY2(it->second.pieces.size() > 3 && it->second.pieces.size() < 100,
                     qPrintable(QString::number(it->second.pieces.size())));
            QVERIFY(!complete);
            QVERIFY(d.size() < 250000);
            QCOMPARE(s.fs->Stats().cyclesCut, firstLeafLink == -2 ? 1u : 0u);
        }
    }

    // Every file of the HFS volume is among the saved files, byte-exact.
    void recover_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("HFS") << "hfs.iso";
        QTest::newRow("HFS+") << "hplus.iso";
    }
    void recover()
    {
        QFETCH(QString, image);
        QTemporaryDir dest;
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"recover", Img(image), dest.path()});
        QCOMPARE(r.exitCode, 0);
        QSet<QString> saved;
        QDirIterator it(dest.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            saved << QStringLiteral("%1\t%2\t%3").arg(QFileInfo(path).fileName()).arg(QFileInfo(path).size())
                         .arg(QString::fromLatin1(AgTest::Sha256OfFile(path)));
        }
        for (const QString& row : ExpectedRows(Img(QFileInfo(image).completeBaseName() + QStringLiteral(".list")))) {
            if (row.section('\t', 0, 0).endsWith('/'))
                continue;
            const QString want = row.section('\t', 0, 0).section('/', -1) + '\t' + row.section('\t', 1);
            QVERIFY2(saved.contains(want), qPrintable(want));
        }
    }
};

} // namespace tst_optical_hfsdisc

QTEST_GUILESS_MAIN(tst_optical_hfsdisc::TestOpticalHfsDisc)
#include "tst_optical_hfsdisc.moc"
