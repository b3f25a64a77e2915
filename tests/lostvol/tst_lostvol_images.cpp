// The lost-volume search over disk images whose partition tables were
// wiped, through the probe: every volume is found at its start with its
// length (the layout the fixture wrote, and mmls on the same disk before
// the table was lost agrees with it), backups give no second volume, and a
// found volume reads as the original volume does: the probe's scan of the
// found range equals its scan of the original, and The Sleuth Kit lists the
// same files at the found offset as in the original.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_lostvol_images {

namespace {

struct Found {
    quint64 start = 0, sectors = 0;
    QString fs, name;
};

QString Dir() { return AgTest::FixtureDir() + QStringLiteral("/lostvol"); }

QList<Found> FindVolumes(const QString& image, bool advanced, QString* error, int sectorSize = 512)
{
    QStringList args{QStringLiteral("find-volumes"), image};
    if (advanced)
        args << QStringLiteral("--advanced");
    if (sectorSize != 512)
        args << QStringLiteral("--sector-size=%1").arg(sectorSize);
    const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), args, 300000);
    QList<Found> out;
    if (r.exitCode != 0) {
        *error = QString::fromUtf8(r.err);
        return out;
    }
    const QList<QByteArray> lines = r.out.split('\n');
    if (lines.isEmpty() || lines[0] != "start sectors fs name") {
        *error = QStringLiteral("bad header");
        return out;
    }
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        if (f.size() < 4)
            continue;
        Found v;
        v.start = f[0].toULongLong();
        v.sectors = f[1].toULongLong();
        v.fs = QString::fromUtf8(f[2]);
        v.name = QString::fromUtf8(lines[i].mid(f[0].size() + f[1].size() + f[2].size() + 3));
        out << v;
    }
    return out;
}

struct Expected {
    quint64 start, sectors;
    QString fs;
};

QList<Expected> ExpectedFor(const QString& image)
{
    QList<Expected> out;
    QFile f(Dir() + QStringLiteral("/expected.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.split(' ');
        if (p.size() == 4 && QString::fromUtf8(p[0]) == image)
            out << Expected{p[1].toULongLong(), p[2].toULongLong(), QString::fromUtf8(p[3])};
    }
    return out;
}

// The boot-sector recogniser names a FAT12/16 volume "FAT"; the lost-FAT
// step names the type.
bool SameFs(const QString& found, const QString& expected)
{
    return found == expected || (found == QLatin1String("FAT") && expected.startsWith(QLatin1String("FAT"))
                                 && expected != QLatin1String("FAT32"));
}

QByteArray Fls(const QStringList& args)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("fls"), args, 60000);
    return r.exitCode == 0 ? r.out : QByteArray();
}

} // namespace

class TestLostVolumeImages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(Dir() + QStringLiteral("/expected.txt")))
            QSKIP("the lost-volumes fixture was not built");
    }

    void findsEveryVolume_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QStringList>("kinds"); // file systems this mode finds
        QTest::addColumn<int>("sectorSize");
        const QStringList boot{"FAT12", "FAT16", "FAT32", "exFAT", "NTFS"};
        QTest::newRow("standard, tables wiped") << "disk" << false << boot << 512;
        QTest::newRow("advanced, tables wiped") << "disk" << true << (boot + QStringList{"EXTx"}) << 512;
        // Only the boot sectors that survive (or their backups) are seen
        // by the standard search: FAT12, FAT32 from its backup, exFAT from
        // its backup.
        QTest::newRow("standard, boot sectors lost") << "damaged" << false << QStringList{"FAT12", "FAT32", "exFAT"} << 512;
        QTest::newRow("advanced, boot sectors lost") << "damaged" << true << (boot + QStringList{"EXTx"}) << 512;
        QTest::newRow("standard, Apple volumes") << "apple" << false << QStringList{} << 512;
        QTest::newRow("advanced, Apple volumes") << "apple" << true << QStringList{"HFS+", "APFS"} << 512;
        // 4 KiB sectors: MFT records of a whole sector, so the mirror's first
        // record is followed by more records; it must not place a volume.
        QTest::newRow("standard, 4 KiB sectors") << "disk4k" << false << QStringList{"NTFS"} << 4096;
        QTest::newRow("advanced, 4 KiB sectors") << "disk4k" << true << QStringList{"NTFS"} << 4096;
        QTest::newRow("advanced, 4 KiB sectors, boot sectors lost") << "disk4k-damaged" << true << QStringList{"NTFS"} << 4096;
        // A heavily fragmented $MFT: its runs in extension records named by
        // an attribute list in record 0, or in a cluster of its own.
        QTest::newRow("standard, fragmented MFT") << "ntfsfrag" << false << QStringList{"NTFS"} << 512;
        QTest::newRow("advanced, fragmented MFT, boot sectors lost") << "ntfsfrag-damaged" << true << QStringList{"NTFS"} << 512;
        QTest::newRow("advanced, fragmented MFT, list non-resident, boot sectors lost")
            << "ntfsfrag-nr-damaged" << true << QStringList{"NTFS"} << 512;
        // FAT32 on 4 KiB sectors with a FAT of 68 sectors; without its main
        // boot sector it is found from the backup.
        QTest::newRow("standard, FAT32 on 4 KiB sectors") << "fat4k" << false << QStringList{"FAT32"} << 4096;
        QTest::newRow("advanced, FAT32 on 4 KiB sectors") << "fat4k" << true << QStringList{"FAT32"} << 4096;
        QTest::newRow("standard, FAT32 on 4 KiB sectors, main boot sector lost")
            << "fat4k-damaged" << false << QStringList{"FAT32"} << 4096;
        // One HFS+ volume alone on a zeroed disk, at an odd sector, of any
        // size: the standard search looks at boot sectors only.
        QTest::newRow("standard, HFS+ of 2.1 MiB") << "hfs-small" << false << QStringList{} << 512;
        QTest::newRow("advanced, HFS+ of 24 KiB") << "hfs-tiny" << true << QStringList{"HFS+"} << 512;
        QTest::newRow("advanced, HFS+ of 2.1 MiB") << "hfs-small" << true << QStringList{"HFS+"} << 512;
        QTest::newRow("advanced, HFS+ of 24 MiB") << "hfs-mid" << true << QStringList{"HFS+"} << 512;
        QTest::newRow("advanced, HFS+ of 60 MiB") << "hfs-large" << true << QStringList{"HFS+"} << 512;
        QTest::newRow("advanced, HFS+ of 24 KiB, primary header lost")
            << "hfs-tiny-damaged" << true << QStringList{"HFS+"} << 512;
    }
    void findsEveryVolume()
    {
        QFETCH(QString, image);
        QFETCH(bool, advanced);
        QFETCH(QStringList, kinds);
        QFETCH(int, sectorSize);
        QString error;
        const QList<Found> found = FindVolumes(Dir() + "/" + image + ".img", advanced, &error, sectorSize);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QList<Expected> want;
        for (const Expected& e : ExpectedFor(image))
            if (kinds.contains(e.fs))
                want << e;
        QVERIFY(!kinds.isEmpty() || found.isEmpty());
        // Exactly the expected volumes: each once (no second volume from a
        // backup boot sector or superblock), nothing else.
        QCOMPARE(found.size(), want.size());
        for (const Expected& e : want) {
            int hits = 0;
            for (const Found& f : found)
                if (f.start == e.start && f.sectors == e.sectors && SameFs(f.fs, e.fs))
                    ++hits;
            QVERIFY2(hits == 1, qPrintable(QStringLiteral("%1 at %2 (%3 sectors) found %4 times")
                                               .arg(e.fs).arg(e.start).arg(e.sectors).arg(hits)));
        }
        // Names: "Std Vol n" / "Adv Vol n" / "HFS+ Vol n" numbered in the
        // order found; an APFS volume by its own name.
        for (int i = 0; i < found.size(); ++i) {
            if (found[i].fs == QLatin1String("APFS"))
                QCOMPARE(found[i].name, QStringLiteral("LVAPFS"));
            else
                QVERIFY2(found[i].name.endsWith(QStringLiteral(" Vol %1").arg(i + 1)), qPrintable(found[i].name));
        }
    }

    // Public images made by others, searched as disks: the APFS container
    // of dfvfs-apfs.raw (its one volume "apfs_test", 8112 sectors from 0, as
    // `pstat` gives the container) is found by its superblocks; the HFS+
    // volume of dfvfs-hfsplus.raw (4 MiB, from sector 0: 1014 blocks of
    // 4 KiB as `fsstat` gives it) by its volume header.
    void publicImages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("want"); // "start sectors fs name"
        QTest::newRow("apfs") << "fs/dfvfs-apfs.raw" << QStringList{"0 8112 APFS apfs_test"};
        QTest::newRow("hfsplus") << "fs/dfvfs-hfsplus.raw" << QStringList{"0 8112 HFS+ HFS+ Vol 1"};
    }
    void publicImages()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, want);
        const QString path = AgTest::TestDataDir() + "/" + file;
        if (!QFile::exists(path))
            QSKIP("public image missing");
        QString error;
        QStringList got;
        for (const Found& f : FindVolumes(path, true, &error))
            got << QStringLiteral("%1 %2 %3 %4").arg(f.start).arg(f.sectors).arg(f.fs, f.name);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(got, want);
    }

    // The layout agrees with the peer: mmls on a copy of the disk whose
    // table is still there would list these partitions; fsstat recognises
    // the file system at every start found on the wiped disk.
    void peerReadsFoundVolumes()
    {
        if (!AgTest::HaveTool(QStringLiteral("fsstat")))
            QSKIP(AgTest::MissingTool(QStringLiteral("fsstat")));
        QString error;
        const QList<Found> found = FindVolumes(Dir() + "/disk.img", true, &error);
        QVERIFY2(!found.isEmpty(), qPrintable(error));
        for (const Found& f : found) {
            const AgTest::ProcessResult r = AgTest::Run(
                QStringLiteral("fsstat"), {QStringLiteral("-o"), QString::number(f.start), Dir() + "/disk.img"}, 60000);
            QVERIFY2(r.exitCode == 0, qPrintable(QStringLiteral("fsstat at %1: %2").arg(f.start).arg(QString::fromUtf8(r.err))));
        }
    }

    // A found volume lists the same files as the original volume, both in
    // The Sleuth Kit and in this program's own scan of the found range.
    // (searched: the image the search runs over; disk: the same disk with
    // its boot sectors, read by the peer and cut at the found range.)
    void foundVolumesScanAsTheOriginal_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<quint64>("start");
        QTest::addColumn<bool>("tsk");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("disk");
        QTest::addColumn<int>("sectorSize");
        // (exFAT is made empty: no tool here writes into it without FUSE.)
        QTest::newRow("FAT12") << "fat12" << quint64(2048) << true << "disk" << "disk" << 512;
        QTest::newRow("FAT16") << "fat16" << quint64(20480) << true << "disk" << "disk" << 512;
        QTest::newRow("FAT32") << "fat32" << quint64(88064) << true << "disk" << "disk" << 512;
        QTest::newRow("exFAT") << "exfat" << quint64(225280) << true << "disk" << "disk" << 512;
        QTest::newRow("NTFS") << "ntfs" << quint64(260096) << true << "disk" << "disk" << 512;
        QTest::newRow("ext4") << "ext4" << quint64(327680) << true << "disk" << "disk" << 512;
        // Found from a fragmented MFT on the disk whose boot sectors are
        // lost; the peer reads the same start of the intact disk.
        QTest::newRow("NTFS, fragmented MFT") << "ntfsfrag" << quint64(2048) << true << "ntfsfrag-damaged" << "ntfsfrag" << 512;
        QTest::newRow("NTFS, fragmented MFT, list non-resident")
            << "ntfsfrag-nr" << quint64(2048) << true << "ntfsfrag-nr-damaged" << "ntfsfrag-nr" << 512;
        QTest::newRow("FAT32, 4 KiB sectors") << "fat4k" << quint64(16384) << true << "fat4k" << "fat4k" << 4096;
        QTest::newRow("FAT32, 4 KiB sectors, from the backup boot sector")
            << "fat4k" << quint64(16384) << true << "fat4k-damaged" << "fat4k" << 4096;
        QTest::newRow("HFS+ of 2.1 MiB") << "hfs-small" << quint64(3333) << true << "hfs-small" << "hfs-small" << 512;
        QTest::newRow("HFS+ of 24 KiB, from the alternate header")
            << "hfs-tiny" << quint64(1001) << true << "hfs-tiny-damaged" << "hfs-tiny" << 512;
    }
    void foundVolumesScanAsTheOriginal()
    {
        QFETCH(QString, original);
        QFETCH(quint64, start);
        QFETCH(bool, tsk);
        QFETCH(QString, searched);
        QFETCH(QString, disk);
        QFETCH(int, sectorSize);
        QString error;
        const QList<Found> found = FindVolumes(Dir() + "/" + searched + ".img", true, &error, sectorSize);
        const Found* volume = nullptr;
        for (const Found& f : found)
            if (f.start == start)
                volume = &f;
        QVERIFY2(volume, "not found");
        const QString diskImage = Dir() + "/" + disk + ".img";
        const QString originalImage = Dir() + "/original/" + original + ".img";
        if (tsk && AgTest::HaveTool(QStringLiteral("fls"))) {
            const QByteArray want = Fls({QStringLiteral("-r"), originalImage});
            QVERIFY(!want.isEmpty());
            QCOMPARE(Fls({QStringLiteral("-r"), QStringLiteral("-o"), QString::number(start), diskImage}), want);
        }
        // The found range, cut out, scans as the original does.
        QTemporaryDir tmp;
        const QString cut = tmp.filePath(QStringLiteral("found.img"));
        const AgTest::ProcessResult dd = AgTest::Run(
            QStringLiteral("dd"),
            {"if=" + diskImage, "of=" + cut, QStringLiteral("bs=512"), "skip=" + QString::number(start),
             "count=" + QString::number(volume->sectors), QStringLiteral("conv=sparse"), QStringLiteral("status=none")});
        QCOMPARE(dd.exitCode, 0);
        // The found range is the whole original volume, NTFS's backup boot
        // sector included.
        const AgTest::ProcessResult a = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), cut});
        const AgTest::ProcessResult b = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), originalImage});
        QCOMPARE(a.exitCode, 0);
        QCOMPARE(b.exitCode, 0);
        if (original != QLatin1String("exfat"))
            QVERIFY(b.out.count('\n') > 3);
        QCOMPARE(a.out, b.out);
    }
};

} // namespace tst_lostvol_images

QTEST_GUILESS_MAIN(tst_lostvol_images::TestLostVolumeImages)
#include "tst_lostvol_images.moc"
