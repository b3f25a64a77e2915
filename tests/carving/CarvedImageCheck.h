// Shared checks of the tests that carve a whole test image through the probe
// and compare the result with the fixture's manifest (name, offset, length,
// SHA-256 and kind of every file placed in the image) and with PhotoRec.
#pragma once

#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace CarvedImage {

struct ManifestEntry {
    QString name;
    qint64 offset = 0;
    qint64 length = 0;
    QByteArray sha;
    QString kind;
};

inline QVector<ManifestEntry> ReadManifest(const QString& dir)
{
    QVector<ManifestEntry> out;
    QFile f(dir + QStringLiteral("/manifest.tsv"));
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

// The probe's carve listing of an image: one line per carved file with its
// path, size and SHA-256.
inline QVector<DumpLine> RunCarve(const QString& image)
{
    QVector<DumpLine> out;
    const auto r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("carve"), image});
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

inline QHash<QByteArray, DumpLine> BySha(const QVector<DumpLine>& carved)
{
    QHash<QByteArray, DumpLine> bySha;
    for (const DumpLine& d : carved)
        bySha.insert(d.sha, d);
    return bySha;
}

// Files whose own structures claim more than they hold are found at their
// sector all the same.
inline void CheckStubsAtTheirSectors(const QVector<ManifestEntry>& manifest, const QVector<DumpLine>& carved)
{
    QSet<qint64> sectors;
    for (const DumpLine& d : carved)
        sectors.insert(d.sector);
    for (const ManifestEntry& e : manifest)
        if (e.kind == QLatin1String("stub"))
            QVERIFY2(sectors.contains(e.offset / 512), qPrintable(e.name));
}

inline void CheckNothingRunsPastTheEnd(const QVector<DumpLine>& carved, qint64 imageSize)
{
    for (const DumpLine& d : carved) {
        QVERIFY(d.size > 0);
        if (d.sector >= 0)
            QVERIFY2(d.size <= imageSize - d.sector * 512, qPrintable(d.path));
        QVERIFY2(d.size <= imageSize, qPrintable(d.path));
    }
}

// Every complete original that PhotoRec recovers from the image is among
// the files carved here.
inline void CheckPhotorecFindsNothingMore(const QString& image, const QVector<ManifestEntry>& manifest,
                                          const QVector<DumpLine>& carved)
{
    AG_REQUIRE_TOOL(QStringLiteral("photorec"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto r = AgTest::Run(QStringLiteral("photorec"),
                               {QStringLiteral("/d"), dir.filePath(QStringLiteral("rec")), QStringLiteral("/cmd"), image,
                                QStringLiteral("partition_none,options,keep_corrupted_file_no,fileopt,everything,"
                                               "enable,search")});
    QCOMPARE(r.exitCode, 0);
    QSet<QByteArray> originals, ours;
    for (const ManifestEntry& e : manifest)
        originals.insert(e.sha);
    for (const DumpLine& d : carved)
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

} // namespace CarvedImage
