// An ext4 volume cut short, as a partial copy of a failing disk leaves it, is
// read as ext by "ambergleam-probe scan" (the drive list, the recognition
// and the ext reader): every file The Sleuth Kit lists on the whole image
// whose folders lie inside the cut is listed with its size; a file whose data
// lies inside is byte-exact (icat), one whose data runs past the cut is
// unreadable, never filled up or emptied silently.
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_ext_truncated {

namespace {

QString Fixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/ext-truncated/") + name; }

struct PeerEntry {
    bool folder = false;
    qint64 size = 0;
    QByteArray sha;
    qint64 end = 0; // byte past its last data block
};

// NAME.files of the fixture: what The Sleuth Kit reads of the whole image.
QMap<QString, PeerEntry> PeerEntries(const QString& name)
{
    QMap<QString, PeerEntry> out;
    QFile f(Fixture(name + QStringLiteral(".files")));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> c = line.split('\t');
        if (c.size() != 5) continue;
        out.insert(QString::fromUtf8(c[1]), PeerEntry{c[0] == "d", c[2].toLongLong(), c[3], c[4].toLongLong()});
    }
    return out;
}

} // namespace

class TestExtTruncated : public QObject {
    Q_OBJECT
private slots:
    void readsTheFilesInsideTheCut_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<qint64>("cut");
        for (const char* image : {"ext4-1k", "ext4-4k"}) {
            // 8.36 MiB (the backup superblock of 1 KiB blocks inside), less
            // than half of the volume, a quarter, an eighth.
            for (qint64 cut : {qint64(8766000), qint64(6000000), qint64(4194304), qint64(2000000)})
                QTest::newRow(qPrintable(QStringLiteral("%1 cut at %2").arg(QLatin1String(image)).arg(cut)))
                    << QString::fromLatin1(image) << cut;
        }
    }
    void readsTheFilesInsideTheCut()
    {
        QFETCH(QString, image);
        QFETCH(qint64, cut);
        const QMap<QString, PeerEntry> peer = PeerEntries(image);
        QCOMPARE(peer.size(), 10); // the root, Docs and eight files

        QFile whole(Fixture(image + QStringLiteral(".img")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QCOMPARE(whole.size(), qint64(16) << 20);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("cut.img"));
        QFile part(path);
        QVERIFY(part.open(QIODevice::WriteOnly));
        QCOMPARE(part.write(whole.read(cut)), cut);
        part.close();

        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"scan", path}, 240000);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.err.contains("# volume 0 at 0: ext\n"), r.err.constData());

        // path -> size, sha256 as the probe lists them.
        QMap<QString, QPair<qint64, QByteArray>> listed;
        for (const QByteArray& line : r.out.split('\n')) {
            const QList<QByteArray> c = line.split('\t');
            if (c.size() != 5 || c[0] == "volume") continue;
            listed.insert(QString::fromUtf8(c[1]), qMakePair(c[2].toLongLong(), c[4]));
        }
        int exact = 0, damaged = 0;
        for (auto it = peer.cbegin(); it != peer.cend(); ++it) {
            if (it->folder) continue;
            // Reachable: the root and every folder on the way lie inside.
            bool reachable = peer.value(QStringLiteral(".")).end <= cut;
            const QStringList parts = it.key().split(QLatin1Char('/'));
            for (int i = 1; i < parts.size(); ++i)
                reachable = reachable && peer.value(parts.mid(0, i).join(QLatin1Char('/'))).end <= cut;
            if (!listed.contains(it.key())) {
                QVERIFY2(!reachable, qPrintable(it.key() + QStringLiteral(" is not listed")));
                continue;
            }
            const auto got = listed.value(it.key());
            QCOMPARE(got.first, it->size);
            if (it->end <= cut) {
                QCOMPARE(got.second, it->sha);
                ++exact;
            } else {
                QVERIFY2(got.second == "unreadable", qPrintable(it.key() + QStringLiteral(": ") + QString::fromLatin1(got.second)));
                ++damaged;
            }
        }
        // Nothing is listed that the peer does not know.
        for (const QString& p : listed.keys())
            QVERIFY2(peer.contains(p) || p == QLatin1String("lost+found"), qPrintable(p));
        QVERIFY(damaged > 0);
        if (image == QLatin1String("ext4-1k")) QVERIFY(exact > 0);
    }
};

} // namespace tst_ext_truncated

QTEST_GUILESS_MAIN(tst_ext_truncated::TestExtTruncated)
#include "tst_ext_truncated.moc"
