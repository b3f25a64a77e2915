// "ambergleam-probe recover" on HFS+ and classic HFS volumes: the volume is
// scanned on its scan thread and every file saved through the saving
// thread; each saved file must hold the bytes the peer reader gives (The
// Sleuth Kit for HFS+, the files copied in for classic HFS).
#include "recovery/saving/DestinationNames.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_hfs_recover {

class TestHfsRecover : public QObject {
    Q_OBJECT
private slots:
    void savesEveryFile_data();
    void savesEveryFile();
    void savedDeepScanReadsFoundExtents_data();
    void savedDeepScanReadsFoundExtents();
    void bareClassicHfsAsHfsutilsReadsIt();
};

void TestHfsRecover::savesEveryFile_data()
{
    const QString dir = AgTest::FixtureDir() + QStringLiteral("/hfs/");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");
    // Files saved beyond the listing: deleted files the scan finds and the
    // inode files of hard links in their private folder.
    QTest::addColumn<int>("extra");
    QTest::newRow("HFS+ made on a Mac") << AgTest::TestDataDir() + QStringLiteral("/fs/dfvfs-hfsplus.raw") << QStringList()
                                        << dir + QStringLiteral("dfvfs.expected") << 0;
    QTest::newRow("written HFS+, fragmented file") << dir + QStringLiteral("basic.img") << QStringList() << dir + QStringLiteral("basic.expected") << 2;
    QTest::newRow("xorriso HFS+ in an Apple partition map")
        << dir + QStringLiteral("xorriso.iso") << QStringList{QStringLiteral("--volume=1")} << dir + QStringLiteral("xorriso.expected") << 0;
    QTest::newRow("classic HFS in an Apple partition map")
        << dir + QStringLiteral("apm-classic.img") << QStringList() << dir + QStringLiteral("apm-classic.expected") << 0;
    // hformat on a plain file: no partition map, the master directory block
    // at byte 1024. The fragmented volume's deleted files whose records
    // remain are saved too.
    QTest::newRow("bare classic HFS (hformat)") << dir + QStringLiteral("classic.img") << QStringList()
                                                << dir + QStringLiteral("classic.expected") << 0;
    QTest::newRow("bare classic HFS, a file in many extents")
        << dir + QStringLiteral("classic-frag.img") << QStringList() << dir + QStringLiteral("classic-frag.expected") << 9;
}

void TestHfsRecover::savesEveryFile()
{
    QFETCH(QString, image);
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    QFETCH(int, extra);
    if (!QFile::exists(image))
        QSKIP("image not present");
    QFile list(expected);
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QTemporaryDir dest;
    QVERIFY(dest.isValid());
    const AgTest::ProcessResult r =
        AgTest::Run(AgTest::ProbePath(), QStringList{QStringLiteral("recover"), image, dest.path()} + options, 240000);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    int files = 0;
    for (const QString& row : rows) {
        const QStringList cols = row.split(QLatin1Char('\t'));
        QCOMPARE(cols.size(), 3);
        if (cols[0].endsWith(QLatin1Char('/')))
            continue;
        ++files;
        QStringList parts;
        for (const QString& part : cols[0].split(QLatin1Char('/')))
            parts << ReplaceDestinationChars(part);
        const QString saved = dest.path() + QStringLiteral("/#Root/") + parts.join(QLatin1Char('/'));
        QVERIFY2(QFile::exists(saved), qPrintable(saved));
        QCOMPARE(QString::fromLatin1(AgTest::Sha256OfFile(saved)), cols[2]);
    }
    QVERIFY(files > 0);
    QVERIFY2(r.out.contains(QStringLiteral("saved %1\n").arg(files + extra).toUtf8()), r.out.constData());
    QVERIFY2(!r.out.contains("incomplete"), r.out.constData());
}

// A deep scan saved and taken back keeps the extents-overflow leaf nodes it
// found, so that fragmented files whose extents only those nodes hold still
// save whole: the deleted gone-frag.bin (its node in free blocks) and, with
// the extents tree's header cleared, the live frag.bin (its node an unlinked
// node of the extents file).
void TestHfsRecover::savedDeepScanReadsFoundExtents_data()
{
    QTest::addColumn<bool>("unlinkTree");
    QTest::newRow("extents node in free blocks") << false;
    QTest::newRow("extents file's leaf unlinked") << true;
}

void TestHfsRecover::savedDeepScanReadsFoundExtents()
{
    QFETCH(bool, unlinkTree);
    const QString fixture = AgTest::FixtureDir() + QStringLiteral("/hfs/deleted-frag.img");
    QFile layoutFile(fixture + QStringLiteral(".json"));
    QVERIFY(layoutFile.open(QIODevice::ReadOnly));
    const QJsonObject layout = QJsonDocument::fromJson(layoutFile.readAll()).object();
    QFile in(fixture);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray img = in.readAll();
    if (unlinkTree) {
        const int header = layout.value(QStringLiteral("extentsHeader")).toInt();
        QVERIFY(header > 0);
        img.replace(header + 14, 18, QByteArray(18, 0));
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("frag.img"));
    QFile out(image);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(img) == img.size());
    out.close();
    const QString saved = dir.filePath(QStringLiteral("scan.dat"));
    const AgTest::ProcessResult s = AgTest::Run(
        AgTest::ProbePath(), {QStringLiteral("scan"), image, QStringLiteral("--deep"), QStringLiteral("--save-scan=") + saved}, 240000);
    QVERIFY2(s.exitCode == 0, s.err.constData());
    const AgTest::ProcessResult r = AgTest::Run(
        AgTest::ProbePath(), {QStringLiteral("recover"), QStringLiteral("--from-scan=") + saved, dir.filePath(QStringLiteral("out"))}, 240000);
    QVERIFY2(r.exitCode == 0, (r.out + r.err).constData());
    QVERIFY2(!r.out.contains("incomplete") && !r.err.contains("incomplete"), (r.out + r.err).constData());
    int checked = 0;
    for (const QJsonValue v : layout.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject e = v.toObject();
        const QString path = e.value(QStringLiteral("path")).toString();
        if (path != QLatin1String("frag.bin") && path != QLatin1String("gone-frag.bin"))
            continue;
        const QString file = dir.filePath(QStringLiteral("out/#Root/") + path);
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(QString::fromLatin1(AgTest::Sha256OfFile(file)), e.value(QStringLiteral("sha256")).toString());
        ++checked;
    }
    QCOMPARE(checked, 2);
}

// A bare classic HFS image saved through the drive list's volume: every
// file saved holds what hcopy of hfsutils copies out of the image, and
// saved are the files hls lists.
void TestHfsRecover::bareClassicHfsAsHfsutilsReadsIt()
{
    for (const char* tool : {"hmount", "hls", "hcopy", "humount"})
        if (!AgTest::HaveTool(QString::fromLatin1(tool)))
            QSKIP("hfsutils not installed");
    const QString image = AgTest::FixtureDir() + QStringLiteral("/hfs/classic.img");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("recover"), image, dir.filePath(QStringLiteral("out"))}, 240000);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // hfsutils keeps its current volume in ~/.hcwd: HOME is the temporary
    // folder while they run.
    struct HomeGuard {
        QByteArray saved = qgetenv("HOME");
        ~HomeGuard() { qputenv("HOME", saved); }
    } homeGuard;
    qputenv("HOME", dir.path().toLocal8Bit());
    const AgTest::ProcessResult m = AgTest::Run(QStringLiteral("hmount"), {image});
    QVERIFY2(m.exitCode == 0, m.err.constData());
    // hls -R -F: folders end in ":" in their headings, files are plain names.
    const AgTest::ProcessResult ls = AgTest::Run(QStringLiteral("hls"), {QStringLiteral("-R"), QStringLiteral("-1"), QStringLiteral("-F")});
    QVERIFY2(ls.exitCode == 0, ls.err.constData());
    QStringList listed;
    QString folder;
    for (const QString& line : QString::fromUtf8(ls.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char(':')) && line.endsWith(QLatin1Char(':'))) {
            folder = line.mid(1, line.size() - 2);
            continue;
        }
        if (!line.endsWith(QLatin1Char(':')))
            listed << (folder.isEmpty() ? line : folder + QLatin1Char(':') + line);
    }
    listed.sort();
    QStringList saved;
    int compared = 0;
    for (const QString& hfsPath : listed) {
        const QString savedFile = dir.filePath(QStringLiteral("out/#Root/") + QString(hfsPath).replace(QLatin1Char(':'), QLatin1Char('/')));
        QVERIFY2(QFile::exists(savedFile), qPrintable(savedFile));
        const QString copy = dir.filePath(QStringLiteral("copy.bin"));
        QFile::remove(copy);
        const AgTest::ProcessResult c = AgTest::Run(QStringLiteral("hcopy"), {QStringLiteral("-r"), QLatin1Char(':') + hfsPath, copy});
        QVERIFY2(c.exitCode == 0, c.err.constData());
        QCOMPARE(AgTest::Sha256OfFile(savedFile), AgTest::Sha256OfFile(copy));
        ++compared;
    }
    AgTest::Run(QStringLiteral("humount"), {});
    QCOMPARE(compared, 4);
    QVERIFY2(r.out.contains(QStringLiteral("saved %1\n").arg(compared).toUtf8()), r.out.constData());
}

} // namespace tst_hfs_recover

QTEST_GUILESS_MAIN(tst_hfs_recover::TestHfsRecover)
#include "tst_hfs_recover.moc"
