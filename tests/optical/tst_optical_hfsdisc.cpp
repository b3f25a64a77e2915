// The HFS pass of the optical scanner on hybrid discs: a classic HFS
// volume (genisoimage) and an HFS+ volume in an Apple partition (xorriso)
// list and read as hfsutils and The Sleuth Kit do; a catalog whose first
// leaf is unreadable gives the "Lost HFS Disc" volume with the records of
// the other leaves; files saved byte-exact through "ambergleam-probe
// recover".
#include "tests/optical/OpticalVolumes.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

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

QTEST_GUILESS_MAIN(TestOpticalHfsDisc)
#include "tst_optical_hfsdisc.moc"
