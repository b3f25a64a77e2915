// BitLocker volumes headless, through ambergleam-probe as the program
// unlocks them: every password, recovery password and startup key that the
// public test volumes' images.conf names opens its volume, and the whole
// decrypted volume hashes to the reference there; wrong keys are refused
// with a reason and nothing on standard output. A FAT32 volume encrypted by
// the test-side writer is scanned and recovered with its password: the
// found list and the saved files are those of the plain volume.
#include "tests/disk_crypto/BitLockerTestWriter.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_bitlocker_probe {

namespace {

constexpr int kProbeLimitMs = 240000; // 128 MiB decrypted under the sanitizers on a busy machine
const char* const kWriterPassword = "probe-pass 7";

QString ImageDir()
{
    return AgTest::FixtureDir() + QStringLiteral("/bitlk");
}

struct Image {
    QString name;
    QMap<QString, QString> values;
};

// images.conf: [name] sections of KEY=VALUE lines (UTF-8).
QList<Image> Images()
{
    QList<Image> images;
    QFile f(ImageDir() + QStringLiteral("/images.conf"));
    if (!f.open(QIODevice::ReadOnly))
        return images;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            images.append(Image{line.mid(1, line.size() - 2), {}});
        } else if (!images.isEmpty() && line.contains(QLatin1Char('='))) {
            const int eq = line.indexOf(QLatin1Char('='));
            images.last().values.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    return images;
}

QString ImagePath(const QString& name)
{
    return ImageDir() + QLatin1Char('/') + name + QStringLiteral(".img");
}

AgTest::ProcessResult Probe(const QStringList& args)
{
    return AgTest::Run(AgTest::ProbePath(), args, kProbeLimitMs);
}

// The found-list dump without its volume column (the encrypted volume lies
// at sector 2048 of its disk, the plain one at 0).
QStringList DumpRows(const QByteArray& out)
{
    QStringList rows;
    for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows << line.section(QLatin1Char('\t'), 1);
    rows.sort();
    return rows;
}

// Relative path and SHA-256 of every file below a folder.
QStringList SavedTree(const QString& root)
{
    QStringList rows;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        rows << QDir(root).relativeFilePath(path) + QLatin1Char(' ') + QString::fromLatin1(AgTest::Sha256OfFile(path));
    }
    rows.sort();
    return rows;
}

} // namespace

class TestBitLockerProbe : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString PlainVolume() const { return AgTest::FixtureDir() + QStringLiteral("/fat/fat32.img"); }
    QString EncryptedDisk() const { return m_dir.filePath(QStringLiteral("fat32-bitlocker-disk.img")); }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(AgTest::ProbePath()), qPrintable(AgTest::ProbePath()));
        if (QFile::exists(ImageDir() + QStringLiteral("/unavailable")))
            QSKIP("the shared BitLocker test volumes are not on this machine");
        QVERIFY2(!Images().isEmpty(), qPrintable(ImageDir()));
        QVERIFY(m_dir.isValid());
        QFile plain(PlainVolume());
        QVERIFY2(plain.open(QIODevice::ReadOnly), qPrintable(PlainVolume()));
        QVERIFY(BitLockerTestWriter::WriteDisk(
            EncryptedDisk(), BitLockerTestWriter::EncryptVolume(plain.readAll(), QString::fromLatin1(kWriterPassword))));
    }

    // Every key of every public volume unlocks it; the first key of each
    // volume also dumps the whole decrypted volume, which must hash to the
    // reference (metadata areas zero, boot sectors in place).
    void everyKeyUnlocks_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("keyArgument");
        QTest::addColumn<QString>("reference"); // empty: no dump
        QTest::addColumn<QString>("fileSystem"); // of the decrypted boot sector; empty: refused
        for (const Image& im : Images()) {
            QStringList keys;
            if (!im.values.value(QStringLiteral("PW")).isEmpty())
                keys << QStringLiteral("--password=") + im.values.value(QStringLiteral("PW"));
            for (const char* rp : {"RP", "RP2"})
                if (!im.values.value(QLatin1String(rp)).isEmpty())
                    keys << QStringLiteral("--recovery-key=") + im.values.value(QLatin1String(rp));
            const QString sk = im.values.value(QStringLiteral("SK_VMK_GUID"));
            if (!sk.isEmpty())
                keys << QStringLiteral("--bek=") + ImageDir() + QLatin1Char('/') + sk.toUpper() + QStringLiteral(".BEK");
            if (keys.isEmpty() && !im.values.value(QStringLiteral("CLEARKEY_VMK_GUID")).isEmpty())
                keys << QString(); // a clear key: no key at all
            // A volume encrypted on write: the key opens it, but the
            // metadata does not tell which sectors are encrypted, so it is
            // refused rather than read as half garbage. The To Go volume
            // holds FAT32, the others NTFS.
            const QString fileSystem = im.name.endsWith(QLatin1String("-eow")) ? QString()
                                       : im.name.contains(QLatin1String("togo")) ? QStringLiteral("FAT32")
                                                                                 : QStringLiteral("NTFS");
            for (int i = 0; i < keys.size(); ++i)
                QTest::newRow(qPrintable(im.name + QLatin1Char(' ') + (keys[i].isEmpty() ? QStringLiteral("clear key")
                                                                                         : keys[i].section('=', 0, 0))
                                         + QString::number(i)))
                    << im.name << keys[i]
                    << (i == 0 ? im.values.value(QStringLiteral("SHA256SUM")) : QString()) << fileSystem;
        }
    }
    void everyKeyUnlocks()
    {
        QFETCH(QString, image);
        QFETCH(QString, keyArgument);
        QFETCH(QString, reference);
        QFETCH(QString, fileSystem);
        QStringList args{QStringLiteral("unlock"), ImagePath(image)};
        if (!keyArgument.isEmpty())
            args << keyArgument;
        if (!reference.isEmpty())
            args << QStringLiteral("--dump");
        const AgTest::ProcessResult r = Probe(args);
        if (fileSystem.isEmpty()) {
            QCOMPARE(r.exitCode, 1);
            QVERIFY(r.out.isEmpty());
            QVERIFY2(r.err.contains("no NTFS or exFAT boot sector"), r.err.constData());
            return;
        }
        QVERIFY2(r.exitCode == 0 && !r.timedOut, r.err.constData());
        if (reference.isEmpty()) {
            QVERIFY2(r.out.startsWith("unlocked 0 " + fileSystem.toLatin1() + ' '), r.out.constData());
            return;
        }
        QCOMPARE(qint64(r.out.size()), QFileInfo(ImagePath(image)).size());
        QCOMPARE(AgTest::Sha256(r.out), reference.toLatin1());
    }

    // A key that does not fit: exit status 1, the reason on standard error,
    // no byte of the volume on standard output.
    void wrongKeysAreRefused_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("keyArgument");
        const QString bek = QStringLiteral("--bek=") + ImageDir() + QStringLiteral("/4381F759-C4F8-4DE0-BB61-FC33A831BDA5.BEK");
        QTest::newRow("wrong password") << "bitlk-aes-xts-128" << "--password=anaconda2";
        QTest::newRow("password of another case") << "bitlk-aes-cbc-128" << "--password=Anaconda";
        QTest::newRow("another volume's recovery key")
            << "bitlk-aes-xts-128" << "--recovery-key=042647-302313-590458-071500-554323-116567-412181-516978";
        QTest::newRow("recovery key of a bad shape") << "bitlk-aes-xts-128" << "--recovery-key=235818-357951";
        QTest::newRow("startup key of another volume") << "bitlk-aes-xts-128" << bek;
        QTest::newRow("missing key file") << "bitlk-aes-xts-128-startup-key" << "--bek=/nonexistent/key.BEK";
        QTest::newRow("no key for a password volume") << "bitlk-aes-cbc-256" << "";
        QTest::newRow("not a key file") << "bitlk-aes-xts-128-startup-key"
                                        << QStringLiteral("--bek=") + ImageDir() + QStringLiteral("/images.conf");
    }
    void wrongKeysAreRefused()
    {
        QFETCH(QString, image);
        QFETCH(QString, keyArgument);
        QStringList args{QStringLiteral("unlock"), ImagePath(image), QStringLiteral("--dump")};
        if (!keyArgument.isEmpty())
            args << keyArgument;
        const AgTest::ProcessResult r = Probe(args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains("stays locked") || r.err.contains("cannot be opened"), r.err.constData());
    }

    // The encrypted FAT32 volume scanned with its password lists what the
    // plain volume lists, with the same contents; a wrong password scans
    // nothing of it.
    void scanWithPasswordListsThePlainFiles()
    {
        const AgTest::ProcessResult plain = Probe({QStringLiteral("scan"), PlainVolume()});
        QVERIFY2(plain.exitCode == 0, plain.err.constData());
        const QStringList expected = DumpRows(plain.out);
        QVERIFY(expected.size() > 5);
        const AgTest::ProcessResult enc =
            Probe({QStringLiteral("scan"), EncryptedDisk(), QStringLiteral("--password=") + QLatin1String(kWriterPassword)});
        QVERIFY2(enc.exitCode == 0, enc.err.constData());
        QCOMPARE(DumpRows(enc.out), expected);
        QVERIFY2(enc.out.contains("\n2048\t"), enc.out.left(400).constData()); // the volume at its place on the disk

        const AgTest::ProcessResult wrong =
            Probe({QStringLiteral("scan"), EncryptedDisk(), QStringLiteral("--password=not the password")});
        QCOMPARE(wrong.exitCode, 1);
        QVERIFY2(wrong.err.contains("stays locked"), wrong.err.constData());
        QVERIFY(DumpRows(wrong.out).size() <= 1); // nothing but the header
    }

    // Recovered with its password, the encrypted volume gives the same saved
    // files as the plain volume.
    void recoverWithPasswordSavesThePlainFiles()
    {
        const QString plainDest = m_dir.filePath(QStringLiteral("plain-out"));
        const QString encDest = m_dir.filePath(QStringLiteral("enc-out"));
        const AgTest::ProcessResult plain = Probe({QStringLiteral("recover"), PlainVolume(), plainDest});
        QVERIFY2(plain.exitCode == 0, plain.err.constData());
        const AgTest::ProcessResult enc = Probe({QStringLiteral("recover"), EncryptedDisk(), encDest,
                                                 QStringLiteral("--password=") + QLatin1String(kWriterPassword)});
        QVERIFY2(enc.exitCode == 0, enc.err.constData());
        QCOMPARE(enc.out, plain.out); // "saved N" and the incomplete files
        const QStringList saved = SavedTree(plainDest);
        QVERIFY(saved.size() > 5);
        QCOMPARE(SavedTree(encDest), saved);

        const AgTest::ProcessResult wrong = Probe({QStringLiteral("recover"), EncryptedDisk(),
                                                   m_dir.filePath(QStringLiteral("wrong-out")),
                                                   QStringLiteral("--password=not the password")});
        QCOMPARE(wrong.exitCode, 1);
        QVERIFY(!QDir(m_dir.filePath(QStringLiteral("wrong-out"))).exists()
                || SavedTree(m_dir.filePath(QStringLiteral("wrong-out"))).isEmpty());
    }
};

} // namespace tst_bitlocker_probe

QTEST_GUILESS_MAIN(tst_bitlocker_probe::TestBitLockerProbe)
#include "tst_bitlocker_probe.moc"
