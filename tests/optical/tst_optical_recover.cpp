// "ambergleam-probe recover" on disc images: the saving engine writes every
// file of the disc byte-exact (as isoinfo reads it) and an audio track as a
// WAV file that ffprobe reads with the track's length.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_optical_recover {

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/optical/") + name; }

// name<TAB>size<TAB>sha256 of every saved file, by file name.
QStringList SavedFiles(const QString& dir)
{
    QStringList rows;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        rows << QStringLiteral("%1\t%2\t%3").arg(QFileInfo(path).fileName()).arg(QFileInfo(path).size())
                    .arg(QString::fromLatin1(AgTest::Sha256OfFile(path)));
    }
    rows.sort();
    return rows;
}

} // namespace

class TestOpticalRecover : public QObject {
    Q_OBJECT
private slots:
    void rawDiscWithAudio()
    {
        QTemporaryDir dest;
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"recover", Img("mixed.cue"), dest.path()});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains("saved 5"), r.out.constData());
        // The data track's files as isoinfo reads them.
        QFile f(Img("plain.iso9660"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList expected;
        for (const QString& row : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts))
            if (!row.section('\t', 0, 0).endsWith('/'))
                expected << row.section('\t', 0, 0).section('/', -1) + '\t' + row.section('\t', 1);
        QFile raw(Img("audio.raw"));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray samples = raw.readAll();
        QStringList saved = SavedFiles(dest.path());
        QString wav;
        for (const QString& row : saved)
            if (row.startsWith(QLatin1String("Track 2.wav\t")))
                wav = row;
        QCOMPARE(wav.section('\t', 1, 1).toLongLong(), qint64(44 + samples.size()));
        saved.removeAll(wav);
        // A name the destination cannot take is changed; sizes and data stay.
        for (QString& row : saved)
            row.replace(QStringLiteral("NUMBERS-.TXT"), QStringLiteral("NUMBERS_.TXT"));
        expected.sort();
        QCOMPARE(saved, expected);
        if (!AgTest::HaveTool(QStringLiteral("ffprobe")))
            QSKIP(AgTest::MissingTool(QStringLiteral("ffprobe")).constData());
        QString wavPath;
        QDirIterator it(dest.path(), {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
        wavPath = it.next();
        const AgTest::ProcessResult p = AgTest::Run(QStringLiteral("ffprobe"),
            {"-v", "error", "-show_entries", "stream=sample_rate,channels,duration_ts", "-of", "compact", wavPath});
        QCOMPARE(QString::fromUtf8(p.out).trimmed(),
                 QStringLiteral("stream|sample_rate=44100|channels=2|duration_ts=%1").arg(samples.size() / 4));
    }

    // Two sessions: both trees are saved, the first with the file the
    // second removed.
    void twoSessions()
    {
        QTemporaryDir dest;
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"recover", Img("ms.iso"), dest.path()});
        QCOMPARE(r.exitCode, 0);
        const QString deleted = QStringLiteral("deleted.txt\t168894\t") + QString::fromLatin1(AgTest::Sha256OfFile(Img("src/Docs/deleted.txt")));
        QDirIterator s1(dest.path(), {QStringLiteral("Session 1")}, QDir::Dirs, QDirIterator::Subdirectories);
        QDirIterator s2(dest.path(), {QStringLiteral("Session 2")}, QDir::Dirs, QDirIterator::Subdirectories);
        QVERIFY(s1.hasNext() && s2.hasNext());
        QVERIFY(SavedFiles(s1.next()).contains(deleted));
        const QStringList second = SavedFiles(s2.next());
        QVERIFY(!second.join('\n').contains(QLatin1String("deleted.txt")));
        QVERIFY(second.join('\n').contains(QLatin1String("second.txt\t15\t")));
    }

    // A directory record whose size claims more than the disc holds: the
    // saved copy ends where the disc does (its bytes from the file's first
    // sector to the disc's last), is reported incomplete, and holds the
    // file's own bytes first. It wrote the claimed size, zeros after the
    // disc's end: 4 GiB for a disc of 700 KiB.
    void damagedSizeEndsWithTheDisc_data()
    {
        QTest::addColumn<quint32>("claimed");
        QTest::newRow("0xFFFFF000") << quint32(0xFFFFF000u);
        QTest::newRow("2 GiB") << quint32(0x7FFFFFFFu);
        QTest::newRow("one byte past the disc") << quint32(0); // the disc's bytes from the extent, and one
    }
    void damagedSizeEndsWithTheDisc()
    {
        QFETCH(quint32, claimed);
        QByteArray disc = AgTest::ReadAll(Img("plain.iso"));
        const QByteArray name("RAND.BIN;1");
        const int id = disc.indexOf(name);
        QVERIFY(id > 33 && uchar(disc[id - 1]) == name.size());
        const int record = id - 33;
        const auto le32 = [&](int at) {
            return quint32(uchar(disc[at])) | quint32(uchar(disc[at + 1])) << 8 | quint32(uchar(disc[at + 2])) << 16 |
                   quint32(uchar(disc[at + 3])) << 24;
        };
        const quint32 extent = le32(record + 2), size = le32(record + 10);
        const qint64 onDisc = qint64(disc.size()) - qint64(extent) * 2048;
        if (claimed == 0)
            claimed = quint32(onDisc + 1);
        for (int i = 0; i < 4; ++i) {
            disc[record + 10 + i] = char(claimed >> (8 * i));
            disc[record + 17 - i] = char(claimed >> (8 * i));
        }
        QTemporaryDir work;
        const QString image = work.filePath(QStringLiteral("big.iso"));
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(disc) == disc.size());
        f.close();
        const QString dest = work.filePath(QStringLiteral("saved"));
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"recover", image, dest});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains("saved 4"), r.out.constData());
        QDirIterator it(dest, {QStringLiteral("RAND.BIN")}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(it.hasNext());
        const QString saved = it.next();
        QVERIFY2(r.out.contains(("incomplete " + saved).toUtf8()), r.out.constData());
        QCOMPARE(QFileInfo(saved).size(), onDisc);
        const QByteArray bytes = AgTest::ReadAll(saved);
        QCOMPARE(bytes.left(int(size)), AgTest::ReadAll(Img("src/Docs/rand.bin")).left(int(size)));
    }
};

} // namespace tst_optical_recover

QTEST_GUILESS_MAIN(tst_optical_recover::TestOpticalRecover)
#include "tst_optical_recover.moc"
