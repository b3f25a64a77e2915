// "ambergleam-probe recover" of ext images, as the program saves them: the
// volume found in the drive list, scanned on the ext scan thread, every file
// saved by the saving thread. Every allocated file has the sum the fixture
// took (checked there against icat); the files deleted with debugfs rm are
// saved with their sources' bytes; "scan" of an image without its primary
// superblock lists the same files through a backup.
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_ext_recover {

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/ext/") + name; }

QMap<QString, QByteArray> Sums(const QString& file)
{
    QMap<QString, QByteArray> out;
    QFile f(Img(file));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n')) {
            const int sep = line.indexOf("  ");
            if (sep > 0)
                out.insert(QString::fromUtf8(line.mid(sep + 2)), line.left(sep));
        }
    return out;
}

QByteArray FileSha(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

} // namespace

class TestExtRecover : public QObject {
    Q_OBJECT
private slots:
    void recoverSavesEveryFile_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("ext2, block maps") << "ext2-1k";
        QTest::newRow("ext4, inline data") << "ext4-1k-inline";
        QTest::newRow("ext4, 64-bit") << "ext4-4k";
    }
    void recoverSavesEveryFile()
    {
        QFETCH(QString, image);
        QTemporaryDir dest;
        QVERIFY(dest.isValid());
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"recover", Img(image + ".img"), dest.path()}, 240000);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QString root = dest.path() + QStringLiteral("/#Root/");
        const QMap<QString, QByteArray> sums = Sums(image + QStringLiteral(".sums"));
        QVERIFY(sums.size() > 120);
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            QVERIFY2(FileSha(root + it.key()) == it.value(), qPrintable(it.key()));
        const QMap<QString, QByteArray> gone = Sums(QStringLiteral("deleted.sums"));
        for (const QString& path : {QStringLiteral("Docs/deleted.bin"), QStringLiteral("Docs/Sub/gone.txt")})
            QVERIFY2(FileSha(root + path) == gone.value(path), qPrintable(path));
        QVERIFY(r.out.contains("saved "));
        QVERIFY(!r.out.contains("incomplete"));
    }

    // A deep recover saves what the deep scan found beside the volume's
    // own files at their places in the tree, byte-exact: the carved photo
    // below "Raw Data", the file of the older FAT volume below "FAT
    // Folders".
    void deepRecoverSavesCarvedAndForeignFiles()
    {
        const QString fx = AgTest::FixtureDir() + QStringLiteral("/ext-remains/");
        QTemporaryDir dest;
        QVERIFY(dest.isValid());
        const AgTest::ProcessResult r =
            AgTest::Run(AgTest::ProbePath(), {"recover", fx + QStringLiteral("remains.img"), dest.path(), "--deep"}, 240000);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QMap<QByteArray, QStringList> bySha;
        QDirIterator it(dest.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            bySha[FileSha(path)] << path.mid(dest.path().size() + 1);
        }
        const struct {
            const char* source;
            const char* place;
        } kSaved[] = {{"photo.jpg", "Raw Data/"}, {"note.txt", "FAT Folders/"}};
        for (const auto& want : kSaved) {
            const QStringList at = bySha.value(FileSha(fx + QLatin1String(want.source)));
            QVERIFY2(!at.isEmpty(), want.source);
            QVERIFY2(at.first().contains(QLatin1String(want.place)), qPrintable(at.join(QLatin1Char(' '))));
        }
        // The volume's own file beside them.
        QCOMPARE(FileSha(dest.path() + QStringLiteral("/#Root/keep.txt")),
                 QCryptographicHash::hash("a file the volume keeps\n", QCryptographicHash::Sha256).toHex());
    }

    void scanReadsThroughABackupSuperblock()
    {
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"scan", Img("ext4-nosuper.img")}, 240000);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY(r.err.contains("ext"));
        const QMap<QString, QByteArray> sums = Sums(QStringLiteral("ext4-nosuper.sums"));
        const QString out = QString::fromUtf8(r.out);
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            QVERIFY2(out.contains(QStringLiteral("\t%1\t").arg(it.key()))
                         && out.contains(QString::fromLatin1(it.value())),
                     qPrintable(it.key()));
    }
};

} // namespace tst_ext_recover

QTEST_GUILESS_MAIN(tst_ext_recover::TestExtRecover)
#include "tst_ext_recover.moc"
