// The hash catalogue and the stored algorithm choice, and the Create Hash
// worker: every one of the fifteen algorithms against a peer tool over a
// tree with an empty file, a file one byte past a 4 MiB block, dotfiles and
// a file that cannot be read; the worker's signals on an empty job, a job
// stopped before it starts and a job of three paths.
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/HashCatalogue.h"
#include "recovery/forensic/ThreadForensicHash.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace tst_forensic_hash {

namespace {

// The peer's digest of a file, upper case: a coreutils tool, openssl dgst,
// or Debian's Cryptodome for the pre-standard Keccak functions.
QString PeerDigest(const QString& peer, const QString& file)
{
    // The spelling of the peer picks the branch: "keccak256" goes to Python, a leading dash as in
    // "-sha3-224" is an openssl dgst option, and anything else is run as a program of that name.
    AgTest::ProcessResult r;
    if (peer.startsWith(QLatin1String("keccak"))) {
        // Cutting the six letters of "keccak" leaves the digest size, so "keccak384" gives
        // digest_bits=384.
        const QString bits = peer.mid(6);
        r = AgTest::Run(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-c"),
                         QStringLiteral("import sys\nfrom Cryptodome.Hash import keccak\n"
                                        "k = keccak.new(digest_bits=%1)\nk.update(open(sys.argv[1], 'rb').read())\n"
                                        "print(k.hexdigest())")
                             .arg(bits),
                         file});
    } else if (peer.startsWith(QLatin1String("-"))) {
        QStringList args{QStringLiteral("dgst")};
        // OpenSSL 3 keeps MD4 in its legacy provider. Naming a provider stops the default one from
        // loading by itself, so both are named.
        if (peer == QLatin1String("-md4")) args << QStringLiteral("-provider") << QStringLiteral("legacy") << QStringLiteral("-provider") << QStringLiteral("default");
        // With -r openssl prints the digest first and the file name after it, as the coreutils
        // tools do, so one way of cutting the output serves all branches.
        args << QStringLiteral("-r") << peer << file;
        r = AgTest::Run(QStringLiteral("openssl"), args);
    } else {
        r = AgTest::Run(peer, {file});
    }
    // The error text takes the place of the digest. It can't equal a hex digest, so the caller's
    // comparison fails and shows what the peer said.
    if (r.exitCode != 0) return QStringLiteral("peer failed: ") + QString::fromUtf8(r.err);
    return QString::fromUtf8(r.out).section(QLatin1Char(' '), 0, 0).trimmed().toUpper();
}

// The files the algorithms are tried on. Regular files go into the list, the pipe is kept apart
// because it has no digest, and the temporary folder goes away with the object.
struct Tree {
    QTemporaryDir dir;
    QStringList files;
    QString fifo;
    Tree()
    {
        QDir(dir.path()).mkpath(QStringLiteral("sub/.hidden"));
        auto put = [this](const QString& name, const QByteArray& data) {
            const QString p = dir.filePath(name);
            AgTest::WriteAll(p, data);
            files << p;
        };
        put(QStringLiteral("empty"), QByteArray());
        QByteArray big(4 * 1024 * 1024 + 1, '\0');
        // The low byte of i * 131 repeats every 256 bytes. Mixing in i >> 12 changes the pattern
        // every 4096 bytes, so it repeats only after 1 MiB and a lost or swapped piece of 4 KiB
        // shows in the digest.
        for (int i = 0; i < big.size(); ++i) big[i] = char((i * 131) ^ (i >> 12));
        put(QStringLiteral("sub/block-and-one"), big);
        put(QStringLiteral(".dotfile"), QByteArray("dot\n"));
        put(QStringLiteral("sub/.hidden/deep.txt"), QByteArray("deep down\n"));
        fifo = dir.filePath(QStringLiteral("sub/pipe"));
        // A plain open of a pipe for reading waits until a writer comes, and none does here, so a
        // hasher that simply opened it would hang.
        mkfifo(QFile::encodeName(fifo).constData(), 0644);
    }
};

} // namespace

// The tests go from the plain functions and the settings store, through the probe run as a
// separate process, to the worker run inside this process. The last shares gApp with the test, so
// its flags carry over from run to run.
class TestForensicHash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        gApp.nProductCode = 32;
        for (const char* tool : {"md5sum", "sha1sum", "sha224sum", "sha256sum", "sha384sum", "sha512sum", "openssl"})
            if (!AgTest::HaveTool(QLatin1String(tool))) QFAIL(AgTest::MissingTool(QLatin1String(tool)));
        // Cryptodome is a Python module and no program, so its folder is looked for instead. A
        // failure in initTestCase keeps the other tests from running.
        if (!QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/Cryptodome")))
            QFAIL(AgTest::MissingTool(QStringLiteral("python3-pycryptodome")));
    }
    // Runs before each test and each data row, so a stop flag left set by a failed test can't stop
    // the next one.
    void init() { gApp.bStopScan = 0; }

    void chosenOrder_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QList<int>>("list");
        QTest::newRow("MD5 and SHA256") << QList<int>{5, 2} << QList<int>{2, 5};
        QTest::newRow("Keccak 256 and 384: 384 first") << QList<int>{13, 14} << QList<int>{14, 13};
        QTest::newRow("SHA3 256 and 384: 384 first") << QList<int>{10, 9} << QList<int>{9, 10};
    }
    void chosenOrder()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(QList<int>, list);
        // Flags hold no order, so the list that comes back has a fixed order of its own. It isn't
        // numeric: 13 and 14 come back as 14, 13.
        QCOMPARE(forensic::ChosenListFromFlags(forensic::FlagsOfList(chosen)), list);
    }

    // A fresh store, a store of zeros, and keys holding other values.
    void storedChoice()
    {
        const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::User);
        store->clear();
        QCOMPARE(forensic::LoadHashAlgorithmChoice(), (QList<int>{2, 5}));
        QCOMPARE(store->value(QStringLiteral("SHA1")).toInt(), 0);
        // All zeros count as no choice at all, so the load falls back to 2 and 5, as with an empty
        // store.
        for (const auto& r : forensic::kHashCatalogue) store->setValue(QLatin1String(r.key), 0);
        QCOMPARE(forensic::LoadHashAlgorithmChoice(), (QList<int>{2, 5}));
        for (const auto& r : forensic::kHashCatalogue) store->setValue(QLatin1String(r.key), 0);
        store->setValue(QStringLiteral("SHA1"), 1);
        store->setValue(QStringLiteral("Keccak_384"), 1);
        store->setValue(QStringLiteral("SHA3_256"), 1);
        // Only a stored 1 counts as chosen. The 2 and the "yes" are left out of the list, and the
        // load writes 0 over both.
        store->setValue(QStringLiteral("MD4"), 2);
        store->setValue(QStringLiteral("MD5"), QStringLiteral("yes"));
        store->sync();
        QCOMPARE(forensic::LoadHashAlgorithmChoice(), (QList<int>{3, 10, 14}));
        QCOMPARE(store->value(QStringLiteral("MD4")).toInt(), 0);
        QCOMPARE(store->value(QStringLiteral("MD5")).toString(), QStringLiteral("0"));
    }

    // Each algorithm through the probe's worker, against its peer.
    void everyAlgorithm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("peer");
        // The first text names the algorithm to the probe, the second is the peer as PeerDigest
        // reads it.
        const char* rows[][2] = {
            {"MD4", "-md4"},          {"MD5", "md5sum"},          {"SHA1", "sha1sum"},
            {"SHA224", "sha224sum"},  {"SHA256", "sha256sum"},    {"SHA384", "sha384sum"},
            {"SHA512", "sha512sum"},  {"SHA3_224", "-sha3-224"},  {"SHA3_384", "-sha3-384"},
            {"SHA3_256", "-sha3-256"}, {"SHA3_512", "-sha3-512"}, {"Keccak_224", "keccak224"},
            {"Keccak_256", "keccak256"}, {"Keccak_384", "keccak384"}, {"Keccak_512", "keccak512"},
        };
        for (const auto& r : rows) QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    void everyAlgorithm()
    {
        QFETCH(QString, name);
        QFETCH(QString, peer);
        // Built once on the first row and shared by the rest, so no row may change the tree.
        static Tree tree;
        // MD5 is asked for a second time on every row, to check that values keep the order of the
        // request. The MD5 row asks for "MD5,MD5" and still expects two values, so a repeated name
        // isn't merged.
        const auto r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("hash"),
                                                         QStringLiteral("--algorithms=%1,MD5").arg(name), tree.dir.path()});
        // The pipe doesn't fail this run, because it was met inside a folder and not named on the
        // command line.
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QMap<QString, QStringList> got;
        for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            got[QDir::cleanPath(f[0])] = f.mid(1);
        }
        // One line for each regular file and one for the pipe. Paths are cleaned on both sides so
        // that a different spelling can't miss its key.
        QCOMPARE(got.size(), tree.files.size() + 1);
        QCOMPARE(got.value(QDir::cleanPath(tree.fifo)), QStringList{QStringLiteral("unreadable")});
        for (const QString& file : tree.files) {
            const QStringList values = got.value(QDir::cleanPath(file));
            QCOMPARE(values.size(), 2);
            QCOMPARE(values[0], PeerDigest(peer, file));
            QCOMPARE(values[1], PeerDigest(QStringLiteral("md5sum"), file));
        }
    }

    // A path named on the command line that names nothing, or a file that
    // cannot be read, is told on standard error and fails the run; the
    // paths that can be read are hashed all the same. An unreadable file
    // keeps its line in the list.
    void probeTellsPathsItCannotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("listed");
        QTest::newRow("names nothing") << "nonexistent" << ": no such file or folder" << false;
        QTest::newRow("dangling link") << "link" << ": cannot be read" << true;
        QTest::newRow("pipe") << "pipe" << ": cannot be read" << true;
    }
    void probeTellsPathsItCannotRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        QFETCH(bool, listed);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("here.txt"));
        QVERIFY(AgTest::WriteAll(file, QByteArray("abc")));
        const QString bad = dir.filePath(kind);
        // The kind is also the file name. For "nonexistent" nothing is made, and the link points
        // to "gone", which is never created.
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), bad));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(mkfifo(QFile::encodeName(bad).constData(), 0644), 0);
        const auto r = AgTest::Run(AgTest::ProbePath(),
                                   {QStringLiteral("hash"), QStringLiteral("--algorithms=MD5"), bad, file});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains((bad + told).toUtf8()), r.err.constData());
        QStringList expected{file + QStringLiteral("\t") + PeerDigest(QStringLiteral("md5sum"), file)};
        // The bad path is named first on the command line, and the list keeps that order.
        if (listed)
            expected.prepend(bad + QStringLiteral("\tunreadable"));
        QCOMPARE(QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    }

    // One worker is started three times. The spies gather signals over all runs, so takeFirst
    // removes each run's end signal before the next, while progress and values are counted over
    // the whole test.
    void workerSignals()
    {
        // The worker takes its algorithms from here. Two for each of three files give the six
        // values counted at the end.
        gApp.lstHashAlgorithms = {2, 5};
        QTemporaryDir dir;
        QStringList three;
        for (int i = 0; i < 3; ++i) {
            three << dir.filePath(QStringLiteral("f%1").arg(i));
            AgTest::WriteAll(three.last(), QByteArray(100 * (i + 1), 'a'));
        }
        ThreadForensicHash worker;
        QSignalSpy max(&worker, &ThreadForensicHash::OnMaxProgressForHash);
        QSignalSpy progress(&worker, &ThreadForensicHash::OnHashProgressValue);
        QSignalSpy values(&worker, &ThreadForensicHash::OnAddingHashValueToItem);
        QSignalSpy end(&worker, &ThreadForensicHash::OnHashSuccessResult);

        worker.Start({});
        // The wait must be over before the spies are read or the worker is started again.
        QVERIFY(AgTest::WaitForThreadEnd(worker, 60000));
        QCOMPARE(max.count(), 1);
        // An empty job still announces its maximum, 0, and ends with false, the same result as a
        // full run.
        QCOMPARE(max.takeFirst().at(0).toUInt(), 0u);
        QCOMPARE(end.takeFirst().at(0).toBool(), false);

        // Set before Start, so this also checks that starting doesn't clear the flag. The end
        // signal then carries true, and the worker itself resets the flag, which lets the third
        // run go through without help.
        gApp.bStopScan = 1;
        worker.Start(three);
        QVERIFY(AgTest::WaitForThreadEnd(worker, 60000));
        QCOMPARE(values.count(), 0);
        QCOMPARE(end.takeFirst().at(0).toBool(), true);
        QCOMPARE(int(gApp.bStopScan.load()), 0);
        QCOMPARE(int(gApp.bScanThreadRunning.load()), 0);

        worker.Start(three);
        QVERIFY(AgTest::WaitForThreadEnd(worker, 60000));
        QCOMPARE(end.takeFirst().at(0).toBool(), false);
        // Three in total means that the empty and the stopped run sent no progress. The last
        // value, 3, shows that it counts files and not bytes or digests.
        QCOMPARE(progress.count(), 3);
        QCOMPARE(progress.at(2).at(0).toUInt(), 3u);
        QCOMPARE(values.count(), 6);
        // Positions 0 then 1 of each file, one id per file, ids falling.
        for (int i = 0; i < 6; ++i) QCOMPARE(values.at(i).at(3).toInt(), i % 2);
        // Both values of the first file carry 0xFFFFFFFD and the second file starts at 0xFFFFFFFC,
        // so the id ties the digests of one file together.
        QCOMPARE(values.at(0).at(4).toUInt(), 0xFFFFFFFDu);
        QCOMPARE(values.at(1).at(4).toUInt(), 0xFFFFFFFDu);
        QCOMPARE(values.at(2).at(4).toUInt(), 0xFFFFFFFCu);
        // The first file is 100 bytes of 'a', and code 2 comes first in the list, so the first
        // value is its MD5 in upper case hex.
        QCOMPARE(values.at(0).at(1).toString(), QString::fromLatin1(QCryptographicHash::hash(QByteArray(100, 'a'), QCryptographicHash::Md5).toHex().toUpper()));
    }
};

} // namespace tst_forensic_hash

QTEST_GUILESS_MAIN(tst_forensic_hash::TestForensicHash)
#include "tst_forensic_hash.moc"
