#pragma once
// The raw carving card of the fixture carving-raw (card.img and its
// manifest.tsv): the files placed on it at sector boundaries, as the tests
// of what carving finds there (previews, saves) start from.
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>
#include <QtTest>

namespace AgTest {

struct PlacedFile {
    QString name;
    qint64 offset = 0; // bytes into the card
    QByteArray data;
};

// The files of the card's manifest placed at sector boundaries, each with its
// bytes: cut from the card's image, or for the joined movie (whose pieces lie
// apart) the original clip of the media fixture. Each file's bytes are
// checked against the manifest's SHA-256. A failure ends the caller's test
// only when it checks QTest::currentTestFailed().
inline void ReadPlacedFiles(const QByteArray& image, QVector<PlacedFile>* placed)
{
    QFile manifest(FixtureDir() + QStringLiteral("/carving-raw/manifest.tsv"));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    for (const QByteArray& line : manifest.readAll().split('\n')) {
        const QList<QByteArray> p = line.split('\t');
        if (p.size() != 4 || p[0].contains("unaligned"))
            continue;
        PlacedFile e{QString::fromUtf8(p[0]), p[1].toLongLong(), {}};
        e.data = e.name == QLatin1String("split1.mp4")
                     ? ReadAll(FixtureDir() + QStringLiteral("/carving-media/") + e.name)
                     : image.mid(int(e.offset), int(p[2].toLongLong()));
        QCOMPARE(Sha256(e.data), p[3]);
        placed->append(e);
    }
}

} // namespace AgTest
