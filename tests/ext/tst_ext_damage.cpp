// Damage the ext reader reads through, checked through "ambergleam-probe":
// - an inode table whose first 4 KiB are zeros (the root, two folders and
//   three files gone from it): the directory blocks still name every file,
//   the intact inodes give their data (icat of the damaged image), the lost
//   ones are listed by name without data; with the root's directory block
//   gone too, the folders are named by their inode numbers and a file that
//   no directory names is listed below "Lost Folders";
// - a file whose inode claims 1 TiB over one intact extent: listed with
//   what its extent holds, saved as that and told as incomplete.
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_ext_damage {

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/ext/") + name; }

struct PeerEntry {
    uint32_t inode = 0;
    bool folder = false;
    QByteArray sha; // "-": a folder, or a file whose inode is lost
};

// itable.peer: the volume as fls lists it before the damage.
QMap<QString, PeerEntry> Peer()
{
    QMap<QString, PeerEntry> out;
    QFile f(Img(QStringLiteral("itable.peer")));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> c = line.split('\t');
        if (c.size() == 4) out.insert(QString::fromUtf8(c[2]), PeerEntry{c[0].toUInt(), c[1] == "d", c[3]});
    }
    return out;
}

struct Listed {
    qint64 size = 0;
    QByteArray sha;
};

QMap<QString, Listed> ScanDump(const QByteArray& out)
{
    QMap<QString, Listed> listed;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> c = line.split('\t');
        if (c.size() == 5 && c[0] != "volume") listed.insert(QString::fromUtf8(c[1]), Listed{c[2].toLongLong(), c[4]});
    }
    return listed;
}

} // namespace

class TestExtDamage : public QObject {
    Q_OBJECT
private slots:
    void listsWhatTheIntactInodesAndDirectoriesGive_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("deep");
        // Where the peer's paths are listed when the root's block is gone:
        // folders by their inode number, the root's file by its number
        // below "Lost Folders".
        QTest::addColumn<QStringList>("moved");
        QTest::newRow("inode table head zeroed, quick") << "ext4-itable" << false << QStringList();
        QTest::newRow("inode table head zeroed, deep") << "ext4-itable" << true << QStringList();
        QTest::newRow("and the root's block, quick")
            << "ext4-itable-noroot" << false
            << QStringList{"Docs=12", "Photos=21", "top.txt=Lost Folders/30"};
    }
    void listsWhatTheIntactInodesAndDirectoriesGive()
    {
        QFETCH(QString, image);
        QFETCH(bool, deep);
        QFETCH(QStringList, moved);
        const QMap<QString, PeerEntry> peer = Peer();
        QCOMPARE(peer.size(), 19); // three folders, sixteen files

        QStringList args{"scan", Img(image + QStringLiteral(".img"))};
        if (deep) args << QStringLiteral("--deep");
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), args, 240000);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.err.contains("# volume 0 at 0: ext"), r.err.constData());
        const QMap<QString, Listed> listed = ScanDump(r.out);

        auto where = [&](QString path) {
            for (const QString& m : moved) {
                const QString from = m.section(QLatin1Char('='), 0, 0), to = m.section(QLatin1Char('='), 1);
                if (path == from || path.startsWith(from + QLatin1Char('/')))
                    return to + path.mid(from.size());
            }
            return path;
        };
        int intact = 0, lost = 0;
        QSet<QString> expected{QStringLiteral("lost+found"), QStringLiteral("11"), QStringLiteral("Lost Folders")};
        for (auto it = peer.cbegin(); it != peer.cend(); ++it) {
            const QString path = where(it.key());
            expected.insert(path);
            QVERIFY2(listed.contains(path), qPrintable(path + QStringLiteral(" is not listed")));
            const Listed got = listed.value(path);
            if (it->folder) continue;
            if (it->sha == "-") {
                // Its inode is gone: named, no data claimed.
                QCOMPARE(got.size, qint64(0));
                ++lost;
            } else {
                QCOMPARE(got.sha, it->sha);
                ++intact;
            }
        }
        QCOMPARE(intact, 13);
        QCOMPARE(lost, 3);
        for (const QString& p : listed.keys()) QVERIFY2(expected.contains(p), qPrintable(p));
    }

    // The file claiming 1 TiB is listed and saved with the bytes of its
    // extent (icat cut there), and the save tells it is incomplete; its
    // neighbours are whole.
    void savesWhatTheExtentsOfAnOversizedFileHold()
    {
        QFile peerFile(Img(QStringLiteral("hugesize.peer")));
        QVERIFY(peerFile.open(QIODevice::ReadOnly));
        const QList<QByteArray> peer = peerFile.readAll().trimmed().split('\t');
        QCOMPARE(peer.size(), 3);
        const qint64 extentBytes = peer[1].toLongLong();
        QCOMPARE(extentBytes, qint64(16384));

        const AgTest::ProcessResult s =
            AgTest::Run(AgTest::ProbePath(), {"scan", Img(QStringLiteral("ext4-hugesize.img"))}, 240000);
        QVERIFY2(s.exitCode == 0, s.err.constData());
        const QMap<QString, Listed> listed = ScanDump(s.out);
        QCOMPARE(listed.value(QStringLiteral("Docs/f3.bin")).size, extentBytes);
        QCOMPARE(listed.value(QStringLiteral("Docs/f4.bin")).size, qint64(20000));

        QTemporaryDir dest;
        QVERIFY(dest.isValid());
        const AgTest::ProcessResult r = AgTest::Run(
            AgTest::ProbePath(), {"recover", Img(QStringLiteral("ext4-hugesize.img")), dest.path()}, 240000);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.out.contains("saved 16\n"), r.out.constData());
        QVERIFY2(r.out.contains("incomplete") && r.out.contains("f3.bin"), r.out.constData());
        QCOMPARE(r.out.count("incomplete"), 1);
        QFile saved(dest.path() + QStringLiteral("/#Root/Docs/f3.bin"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.size(), extentBytes);
        QCOMPARE(QCryptographicHash::hash(saved.readAll(), QCryptographicHash::Sha256).toHex(), peer[2]);
    }
};

} // namespace tst_ext_damage

QTEST_GUILESS_MAIN(tst_ext_damage::TestExtDamage)
#include "tst_ext_damage.moc"
