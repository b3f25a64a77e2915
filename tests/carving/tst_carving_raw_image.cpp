// The raw carving pass over a generated memory-card image (pictures and
// movies at sector-aligned places, one movie in two pieces, one picture off
// the sector grid), run through the probe: every file that starts on a
// sector comes out whole, and the peer carvers PhotoRec and foremost find no
// complete file that this pass misses.
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_carving_raw_image {

namespace {

struct ManifestEntry {
    QString name;
    qint64 offset = 0;
    qint64 length = 0;
    QByteArray sha;
};

QString ImagePath() { return AgTest::FixtureDir() + QStringLiteral("/carving-raw/card.img"); }

QVector<ManifestEntry> ReadManifest()
{
    QVector<ManifestEntry> out;
    QFile f(AgTest::FixtureDir() + QStringLiteral("/carving-raw/manifest.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.split('\t');
        if (p.size() == 4)
            out.append({QString::fromUtf8(p[0]), p[1].toLongLong(), p[2].toLongLong(), p[3]});
    }
    return out;
}

struct DumpLine {
    QString path;
    qint64 size = 0;
    QByteArray sha;
};

QVector<DumpLine> RunCarve(const QStringList& options)
{
    QVector<DumpLine> out;
    const auto r = AgTest::Run(AgTest::ProbePath(), QStringList{QStringLiteral("carve")} + options + QStringList{ImagePath()});
    if (r.exitCode != 0) {
        qWarning("%s", r.err.constData());
        return out;
    }
    const QList<QByteArray> lines = r.out.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> p = lines[i].split('\t');
        if (p.size() == 5)
            out.append({QString::fromUtf8(p[1]), p[2].toLongLong(), p[4]});
    }
    return out;
}

QHash<QString, QByteArray> ShaOfFilesIn(const QString& dir)
{
    QHash<QString, QByteArray> out;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".xml")) || path.endsWith(QLatin1String("audit.txt")))
            continue;
        out.insert(path, AgTest::Sha256OfFile(path));
    }
    return out;
}

} // namespace

class TestCarvingRawImage : public QObject {
    Q_OBJECT
private:
    QVector<ManifestEntry> m_manifest;
    QVector<DumpLine> m_removable;

private slots:
    void initTestCase()
    {
        m_manifest = ReadManifest();
        QCOMPARE(m_manifest.size(), 14);
        m_removable = RunCarve({QStringLiteral("--removable")});
        QVERIFY(!m_removable.isEmpty());
    }

    void everyFileComesOutWhole()
    {
        QHash<QByteArray, DumpLine> bySha;
        for (const DumpLine& d : m_removable)
            if (!d.sha.isEmpty())
                bySha.insert(d.sha, d);
        for (const ManifestEntry& e : m_manifest) {
            if (e.offset % 512 != 0)
                continue; // examined are sector starts only
            QVERIFY2(bySha.contains(e.sha), qPrintable(e.name));
            const DumpLine d = bySha.value(e.sha);
            QCOMPARE(d.size, e.length);
            // A whole source's type folders stand below their category folder.
            QVERIFY2(d.path.startsWith(QLatin1String("Photos/")) || d.path.startsWith(QLatin1String("Video/")),
                     qPrintable(d.path));
        }
    }

    void foldersAndNames()
    {
        QStringList paths;
        for (const DumpLine& d : m_removable)
            paths << d.path;
        for (const char* folder : {"Photos", "Photos/JPEG", "Photos/PNG", "Photos/MNG", "Video", "Video/MP4",
                                   "Video/MOV", "Video/3GP"})
            QVERIFY2(paths.contains(QLatin1String(folder)), folder);
        QVERIFY(!paths.contains(QStringLiteral("Raw Data")));
        // Names from the files' own data, or the start sector and the label.
        QVERIFY(paths.contains(QStringLiteral("Photos/JPEG/Canon PowerShot S95 -320x240-128.JPEG")));
        QVERIFY(paths.contains(QStringLiteral("Photos/PNG/300x200-800.PNG")));
        QVERIFY(paths.contains(QStringLiteral("Video/MOV/2 sec-2200.MOV")));
        QVERIFY(paths.contains(QStringLiteral("Video/MP4/1800.MP4")));
    }

    // On a source that is not removable the movie pieces are not joined:
    // the index part stands alone, everything else is the same.
    void fixedDiskLeavesPiecesApart()
    {
        const QVector<DumpLine> fixed = RunCarve({});
        QSet<QByteArray> shas;
        for (const DumpLine& d : fixed)
            shas.insert(d.sha);
        for (const ManifestEntry& e : m_manifest)
            QCOMPARE(shas.contains(e.sha), e.name != QLatin1String("split1.mp4") && e.offset % 512 == 0);
    }

    void peerCarversFindNothingMore_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("photorec") << "photorec";
        QTest::newRow("foremost") << "foremost";
    }
    void peerCarversFindNothingMore()
    {
        QFETCH(QString, tool);
        AG_REQUIRE_TOOL(tool);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        AgTest::ProcessResult r;
        if (tool == QLatin1String("photorec"))
            r = AgTest::Run(tool, {QStringLiteral("/d"), dir.filePath(QStringLiteral("rec")), QStringLiteral("/cmd"),
                                   ImagePath(),
                                   QStringLiteral("partition_none,options,keep_corrupted_file_no,fileopt,everything,"
                                                  "enable,search")});
        else
            r = AgTest::Run(tool, {QStringLiteral("-q"), QStringLiteral("-i"), ImagePath(), QStringLiteral("-o"),
                                   dir.filePath(QStringLiteral("out"))});
        QCOMPARE(r.exitCode, 0);
        QSet<QByteArray> originals, ours;
        for (const ManifestEntry& e : m_manifest)
            originals.insert(e.sha);
        for (const DumpLine& d : m_removable)
            ours.insert(d.sha);
        const auto theirs = ShaOfFilesIn(dir.path());
        QVERIFY(!theirs.isEmpty());
        int complete = 0;
        for (auto it = theirs.begin(); it != theirs.end(); ++it) {
            if (!originals.contains(it.value()))
                continue; // a piece or an embedded picture, not a whole file
            ++complete;
            QVERIFY2(ours.contains(it.value()), qPrintable(it.key()));
        }
        QVERIFY(complete > 0);
    }
};

} // namespace tst_carving_raw_image

QTEST_GUILESS_MAIN(tst_carving_raw_image::TestCarvingRawImage)
#include "tst_carving_raw_image.moc"
