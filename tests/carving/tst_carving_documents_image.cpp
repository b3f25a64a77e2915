// The raw carving pass over an image of documents, archives and data files
// (LibreOffice documents, zip archives, SQLite databases, texts, PostScript,
// RAR and ARJ archives, and the documents of the shared test data), run
// through the probe: every file comes out with its own SHA-256 under its
// document kind (the type folder of the carved file), no carved file runs
// past the end of the image, and PhotoRec recovers no complete file that
// this pass misses.
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct ManifestEntry {
    QString name;
    qint64 offset = 0;
    qint64 length = 0;
    QByteArray sha;
    QString kind;
};

QString Dir() { return AgTest::FixtureDir() + QStringLiteral("/carving-documents-raw"); }
QString ImagePath() { return Dir() + QStringLiteral("/card.img"); }

QVector<ManifestEntry> ReadManifest()
{
    QVector<ManifestEntry> out;
    QFile f(Dir() + QStringLiteral("/manifest.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.split('\t');
        if (p.size() == 5)
            out.append({QString::fromUtf8(p[0]), p[1].toLongLong(), p[2].toLongLong(), p[3], QString::fromUtf8(p[4])});
    }
    return out;
}

struct DumpLine {
    QString path;
    qint64 size = 0;
    QByteArray sha;
    qint64 sector = -1; // the start sector at the end of a carved name
};

QVector<DumpLine> RunCarve()
{
    QVector<DumpLine> out;
    const auto r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("carve"), ImagePath()});
    if (r.exitCode != 0) {
        qWarning("%s", r.err.constData());
        return out;
    }
    static const QRegularExpression tail(QStringLiteral("(\\d+)\\.[A-Za-z0-9]+$"));
    const QList<QByteArray> lines = r.out.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> p = lines[i].split('\t');
        if (p.size() != 5 || p[4].isEmpty())
            continue;
        DumpLine d{QString::fromUtf8(p[1]), p[2].toLongLong(), p[4], -1};
        const auto m = tail.match(QFileInfo(d.path).fileName());
        if (m.hasMatch())
            d.sector = m.captured(1).toLongLong();
        out.append(d);
    }
    return out;
}

} // namespace

class TestCarvingDocumentsImage : public QObject {
    Q_OBJECT
private:
    QVector<ManifestEntry> m_manifest;
    QVector<DumpLine> m_carved;
    qint64 m_imageSize = 0;

private slots:
    void initTestCase()
    {
        m_manifest = ReadManifest();
        QVERIFY(m_manifest.size() > 30);
        m_imageSize = QFileInfo(ImagePath()).size();
        m_carved = RunCarve();
        QVERIFY(!m_carved.isEmpty());
    }

    void everyFileComesOutWhole()
    {
        QHash<QByteArray, DumpLine> bySha;
        for (const DumpLine& d : m_carved)
            bySha.insert(d.sha, d);
        for (const ManifestEntry& e : m_manifest) {
            QVERIFY2(bySha.contains(e.sha), qPrintable(e.name));
            const DumpLine d = bySha.value(e.sha);
            QCOMPARE(d.size, e.length);
            // The document kind names the type folder and the extension.
            QCOMPARE(QFileInfo(d.path).dir().dirName(), e.kind);
            QCOMPARE(QFileInfo(d.path).suffix(), e.kind);
        }
    }

    void nothingRunsPastTheEnd()
    {
        for (const DumpLine& d : m_carved) {
            QVERIFY(d.size > 0);
            if (d.sector >= 0)
                QVERIFY2(d.size <= m_imageSize - d.sector * 512, qPrintable(d.path));
            QVERIFY2(d.size <= m_imageSize, qPrintable(d.path));
        }
    }

    void photorecFindsNothingMore()
    {
        AG_REQUIRE_TOOL(QStringLiteral("photorec"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto r = AgTest::Run(QStringLiteral("photorec"),
                                   {QStringLiteral("/d"), dir.filePath(QStringLiteral("rec")), QStringLiteral("/cmd"),
                                    ImagePath(),
                                    QStringLiteral("partition_none,options,keep_corrupted_file_no,fileopt,everything,"
                                                   "enable,search")});
        QCOMPARE(r.exitCode, 0);
        QSet<QByteArray> originals, ours;
        for (const ManifestEntry& e : m_manifest)
            originals.insert(e.sha);
        for (const DumpLine& d : m_carved)
            ours.insert(d.sha);
        int complete = 0;
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String(".xml")))
                continue;
            const QByteArray sha = AgTest::Sha256OfFile(path);
            if (!originals.contains(sha))
                continue; // a piece or an embedded picture
            ++complete;
            QVERIFY2(ours.contains(sha), qPrintable(path));
        }
        QVERIFY(complete > 0);
    }
};

QTEST_GUILESS_MAIN(TestCarvingDocumentsImage)
#include "tst_carving_documents_image.moc"
