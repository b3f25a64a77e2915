// Bare HFS images (no partition map) in the drive list: the master
// directory block of a classic HFS volume proves it, an HFS wrapper around
// an HFS+ volume is listed as HFS+, and a block whose fields cannot belong
// to a volume proves nothing. The drive list of a bare image names the file
// system, so that the reader of the volume is chosen.
#include "recovery/disk/VolumeProof.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QtTest>
#include <functional>

namespace tst_hfs_bareproof {

namespace {

QString Fixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/hfs/") + name; }

QByteArray Head(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(qint64(kVolumeProofBytes)) : QByteArray();
}

void PutBe(QByteArray& b, int at, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char(v >> (8 * (bytes - 1 - i)));
}

uint32_t Be(const QByteArray& b, int at, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | uint8_t(b[at + i]);
    return v;
}

constexpr int kMdb = 1024;

} // namespace

using Patch = std::function<void(QByteArray&)>;
} // namespace tst_hfs_bareproof
Q_DECLARE_METATYPE(tst_hfs_bareproof::Patch)
namespace tst_hfs_bareproof {

class TestHfsBareProof : public QObject {
    Q_OBJECT
private slots:
    // The head of the hformat image, patched: what it proves.
    void masterDirectoryBlock_data()
    {
        QTest::addColumn<Patch>("patch");
        QTest::addColumn<QString>("fs");  // empty: not proven
        QTest::newRow("as hformat wrote it") << Patch() << "HFS";
        QTest::newRow("wrapper of an HFS+ volume") << Patch([](QByteArray& b) { b.replace(kMdb + 124, 2, "H+"); }) << "HFS+";
        QTest::newRow("no signature") << Patch([](QByteArray& b) { b.replace(kMdb, 2, "XY"); }) << QString();
        QTest::newRow("allocation block size 0") << Patch([](QByteArray& b) { PutBe(b, kMdb + 20, 0, 4); }) << QString();
        QTest::newRow("allocation block size 1000") << Patch([](QByteArray& b) { PutBe(b, kMdb + 20, 1000, 4); }) << QString();
        QTest::newRow("no allocation blocks") << Patch([](QByteArray& b) { PutBe(b, kMdb + 18, 0, 2); }) << QString();
        QTest::newRow("more free blocks than blocks") << Patch([](QByteArray& b) {
            PutBe(b, kMdb + 34, Be(b, kMdb + 18, 2) + 1, 2);
        }) << QString();
        QTest::newRow("allocation blocks over the block itself") << Patch([](QByteArray& b) { PutBe(b, kMdb + 28, 2, 2); }) << QString();
        QTest::newRow("empty volume name") << Patch([](QByteArray& b) { b[kMdb + 36] = 0; }) << QString();
        QTest::newRow("volume name of 28 bytes") << Patch([](QByteArray& b) { b[kMdb + 36] = 28; }) << QString();
        QTest::newRow("no catalog file") << Patch([](QByteArray& b) { PutBe(b, kMdb + 146, 0, 4); }) << QString();
    }
    void masterDirectoryBlock()
    {
        QFETCH(Patch, patch);
        QFETCH(QString, fs);
        QByteArray head = Head(Fixture(QStringLiteral("classic.img")));
        QCOMPARE(head.size(), int(kVolumeProofBytes));
        if (patch)
            patch(head);
        VolumeProof proof;
        const bool proven = ProveVolume(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), &proof);
        QCOMPARE(proven, !fs.isEmpty());
        if (!proven)
            return;
        QCOMPARE(proof.fileSystemName, fs);
        QCOMPARE(proof.family, fs == QLatin1String("HFS") ? VolumeFamily::Hfs : VolumeFamily::HfsPlus);
        QVERIFY(!proof.bootSectorAtStart);
        // The blocks the volume's own fields give, within the image.
        const uint64_t blocks = Be(head, kMdb + 18, 2), blockSize = Be(head, kMdb + 20, 4), first = Be(head, kMdb + 28, 2);
        QCOMPARE(proof.sizeBytes, first * 512 + blocks * blockSize + 1024);
        QVERIFY(proof.sizeBytes <= uint64_t(QFileInfo(Fixture(QStringLiteral("classic.img"))).size()));
        // A head cut before the block's end proves nothing.
        VolumeProof cut;
        QVERIFY(!ProveVolume(reinterpret_cast<const uint8_t*>(head.constData()), kMdb + 100, &cut));
    }

    // The drive list of a bare image lists one volume at sector 0 with its
    // file system named.
    void driveListNamesTheFileSystem_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("fs");
        QTest::newRow("classic HFS (hformat)") << "classic.img" << "HFS";
        QTest::newRow("classic HFS, fragmented (hformat)") << "classic-frag.img" << "HFS";
        QTest::newRow("HFS+ (test writer)") << "basic.img" << "HFS+";
        QTest::newRow("HFSX (test writer)") << "hfsx-512.img" << "HFSX";
    }
    void driveListNamesTheFileSystem()
    {
        QFETCH(QString, image);
        QFETCH(QString, fs);
        QByteArray error;
        const QStringList volumes = AgTest::ProbeDriveVolumes({Fixture(image)}, &error);
        QVERIFY2(error.isEmpty(), error.constData());
        QCOMPARE(volumes, QStringList{QStringLiteral("0 ") + fs});
    }
};

} // namespace tst_hfs_bareproof

QTEST_GUILESS_MAIN(tst_hfs_bareproof::TestHfsBareProof)
#include "tst_hfs_bareproof.moc"
