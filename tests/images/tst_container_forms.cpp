// Readers through the image layer: one disk (MBR with FAT16, FAT32, exFAT
// and NTFS volumes holding the same photos and one deleted photo each,
// tests/fixtures/container-forms.sh) in every container form the disk layer
// reads. For each form and volume, the quick and the deep scan of
// `ambergleam-probe scan` (drive list of the image -> volume node -> byte
// source -> reader) list what `fls -r -p` lists on the raw disk at the
// partition's offset, with the bytes `icat` reads, and every form gives the
// listing of the raw disk line for line. The SD-card row is a FAT32 card
// (MBR, one partition) as a VMDK, compared with its raw copy. The FAT and
// exFAT readers also open the drive-list node themselves, as the program's
// scan does.
#include "tests/support/TestSupport.h"

#include "platform/DeviceRegistry.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/images/ImageContainers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtTest>

namespace tst_container_forms {

namespace {

struct Listed {
    QString path;
    qint64 size = 0;
    bool deleted = false;
    QByteArray sha;
};

// A deleted name loses its first character on FAT (fls shows '_'), and each
// tool files a deleted file whose folder entry is gone where it likes
// (fls: $OrphanFiles): deleted files are matched by the rest of their name.
QString DeletedKey(const QString& path)
{
    return path.section(QLatin1Char('/'), -1).mid(1);
}

} // namespace

class TestContainerForms : public QObject {
    Q_OBJECT
private:
    QString m_dir;
    QHash<QString, AgTest::ProcessResult> m_scans;   // form + mode -> probe run
    QHash<QString, QList<Listed>> m_references;     // raw image + offset -> fls/icat

    const AgTest::ProcessResult& Scan(const QString& form, bool deep)
    {
        const QString key = form + (deep ? QStringLiteral(" deep") : QString());
        if (!m_scans.contains(key)) {
            QStringList args{QStringLiteral("scan"), m_dir + QLatin1Char('/') + form};
            if (deep)
                args << QStringLiteral("--deep");
            m_scans.insert(key, AgTest::Run(AgTest::ProbePath(), args, 300000));
        }
        return m_scans[key];
    }

    // The probe's records of the volume at sector.
    static QList<Listed> Records(const QByteArray& dump, qint64 sector)
    {
        QList<Listed> out;
        for (const QString& line : QString::fromUtf8(dump).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() < 5 || f[0] != QString::number(sector))
                continue;
            out << Listed{f[1], f[2].toLongLong(), f[3] == QLatin1String("1"), f[4].toLatin1()};
        }
        return out;
    }

    // fls -r -p -l at the partition: regular files with their sizes (volume
    // labels, the virtual $ files and files without data left out), each
    // with icat's digest.
    const QList<Listed>& Reference(const QString& raw, qint64 sector)
    {
        const QString key = raw + QLatin1Char('@') + QString::number(sector);
        if (m_references.contains(key))
            return m_references[key];
        QList<Listed>& out = m_references[key];
        const QString image = m_dir + QLatin1Char('/') + raw;
        const QString offset = QString::number(sector);
        const auto fls = AgTest::Run(QStringLiteral("fls"), {QStringLiteral("-r"), QStringLiteral("-p"), QStringLiteral("-l"),
                                                             QStringLiteral("-o"), offset, image});
        for (const QString& line : QString::fromUtf8(fls.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() < 7)
                continue;
            const QString head = f[0];
            if (!head.startsWith(QLatin1String("r/r")) && !head.startsWith(QLatin1String("-/r")))
                continue;
            Listed e;
            e.path = f[1];
            if (e.path.contains(QLatin1String("(Volume Label Entry)"))
                || (e.path.startsWith(QLatin1Char('$')) && !e.path.startsWith(QLatin1String("$OrphanFiles/"))))
                continue;
            e.deleted = head.contains(QLatin1Char('*'));
            e.size = f[6].toLongLong();
            if (e.size == 0)
                continue; // no data (NTFS's reserved records 16-23 as orphans): not a file to find
            const QString inode = head.section(QLatin1Char(' '), -1).remove(QLatin1Char(':'));
            QStringList args;
            if (e.deleted)
                args << QStringLiteral("-r");
            args << QStringLiteral("-o") << offset << image << inode;
            e.sha = AgTest::Sha256(AgTest::Run(QStringLiteral("icat"), args).out);
            out << e;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        m_dir = AgTest::FixtureDir() + QStringLiteral("/forms");
        QVERIFY2(QFileInfo::exists(m_dir + QStringLiteral("/disk.raw")), "fixture container-forms missing");
        QVERIFY2(QFileInfo(AgTest::ProbePath()).isExecutable(), "the probe is not built");
        for (const char* tool : {"fls", "icat"})
            QVERIFY2(AgTest::HaveTool(QLatin1String(tool)), tool);
    }

    static void AddForms()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {"disk.raw", "fixed.vhd", "dynamic.vhd", "disk.vhdx", "sparse.vmdk", "flat/flat.vmdk",
                                 "disk.vdi", "split/disk.001", "e01/disk.E01"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }

    // The program's path: the image mapped as a disk, its drive list, and
    // each FAT or exFAT volume node handed to its reader, which opens the
    // node's byte source itself.
    void readersOpenDriveNodes_data() { AddForms(); }

    void readersOpenDriveNodes()
    {
        QFETCH(QString, form);
        RegisterImageContainers();
        auto& registry = platform::DeviceRegistry::Instance();
        registry.MapImageFiles({m_dir + QLatin1Char('/') + form});
        registry.Refresh();
        ResetSectorReaderCache();
        DeviceLoadOptions options;
        options.smart = false;
        DriveList list = BuildDeviceLists(options);
        struct Release {
            DriveList& list;
            ~Release()
            {
                FreeDriveList(list);
                platform::DeviceRegistry::Instance().MapImageFiles({});
                ResetSectorReaderCache();
            }
        } release{list};
        QStringList scanned;
        QSet<uint64_t> starts;
        for (const DriveNode* n = list.head; n; n = n->next) {
            if (!n->record || IsDiskKind(n->kind))
                continue;
            const VolumeRecord* v = VolumeOf(n);
            const QString fs = Text16(v->fileSystemName, sizeof v->fileSystemName);
            // A volume is listed once per way the list found it; scan it once.
            const uint64_t first = v->firstSector; // a copy: the record is packed
            if (starts.contains(first))
                continue;
            starts.insert(first);
            FoundCollector found;
            if (fs == QLatin1String("FAT16") || fs == QLatin1String("FAT32")) {
                CDosPartition scanner;
                QVERIFY2(scanner.InitScanSource(n), qPrintable(fs));
                scanner.StartQuickScan(found);
            } else if (fs == QLatin1String("exFAT")) {
                CexFAT scanner;
                QVERIFY2(scanner.InitScanSource(n), qPrintable(fs));
                scanner.StartQuickScan(found);
            } else {
                continue;
            }
            QSet<QString> live;
            int deleted = 0;
            for (const FoundEntry& e : found.Entries()) {
                if (e.IsDeleted())
                    deleted += e.name.endsWith(QLatin1String("ONE.JPG")) ? 1 : 0;
                else if (!e.IsFolder())
                    live.insert(found.PathOf(e));
            }
            QCOMPARE(live, (QSet<QString>{QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0002.JPG"),
                                          QStringLiteral("Holiday at the sea.jpg")}));
            QCOMPARE(deleted, 1);
            scanned << fs;
        }
        scanned.sort();
        QCOMPARE(scanned, (QStringList{QStringLiteral("FAT16"), QStringLiteral("FAT32"), QStringLiteral("exFAT")}));
    }

    void sameListingAsSleuthKit_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<qint64>("sector");
        QTest::addColumn<QString>("fileSystem");
        QTest::addColumn<bool>("deep");
        const QList<QPair<const char*, const char*>> forms = {
            {"raw", "disk.raw"},
            {"VHD fixed", "fixed.vhd"},
            {"VHD dynamic", "dynamic.vhd"},
            {"VHDX", "disk.vhdx"},
            {"VMDK sparse", "sparse.vmdk"},
            {"VMDK flat", "flat/flat.vmdk"},
            {"VDI", "disk.vdi"},
            {"split raw", "split/disk.001"},
            {"E01", "e01/disk.E01"},
        };
        const QList<QPair<const char*, qint64>> volumes = {
            {"FAT16", 2048}, {"FAT32", 34816}, {"exFAT", 104448}, {"NTFS", 120832}};
        for (const bool deep : {false, true}) {
            for (const auto& form : forms)
                for (const auto& volume : volumes)
                    QTest::addRow("%s %s %s", form.first, volume.first, deep ? "deep" : "quick")
                        << QString::fromLatin1(form.second) << QStringLiteral("disk.raw") << volume.second
                        << QString::fromLatin1(volume.first) << deep;
            QTest::addRow("SD card VMDK FAT32 %s", deep ? "deep" : "quick")
                << QStringLiteral("card.vmdk") << QStringLiteral("card.raw") << qint64(8192) << QStringLiteral("FAT32") << deep;
        }
    }

    void sameListingAsSleuthKit()
    {
        QFETCH(QString, form);
        QFETCH(QString, raw);
        QFETCH(qint64, sector);
        QFETCH(QString, fileSystem);
        QFETCH(bool, deep);
        const AgTest::ProcessResult& scan = Scan(form, deep);
        QVERIFY2(scan.exitCode == 0, scan.err.constData());
        const QList<Listed> mine = Records(scan.out, sector);
        QVERIFY2(!mine.isEmpty(), scan.err.constData());
        const QString volumeLine = QStringLiteral("at %1: %2").arg(sector * 512).arg(fileSystem.startsWith(QLatin1String("FAT")) ? QStringLiteral("FAT") : fileSystem);
        QVERIFY2(scan.err.contains(volumeLine.toUtf8()), scan.err.constData());

        const QList<Listed>& reference = Reference(raw, sector);
        QSet<QString> liveReference, liveMine;
        int deletedSeen = 0;
        for (const Listed& r : reference) {
            if (!r.deleted) {
                liveReference.insert(r.path);
                const auto it = std::find_if(mine.begin(), mine.end(), [&](const Listed& m) { return !m.deleted && m.path == r.path; });
                QVERIFY2(it != mine.end(), qPrintable(r.path));
                QCOMPARE(it->size, r.size);
                QCOMPARE(it->sha, r.sha);
                continue;
            }
            const auto it = std::find_if(mine.begin(), mine.end(), [&](const Listed& m) {
                return m.deleted && DeletedKey(m.path) == DeletedKey(r.path) && m.size == r.size;
            });
            QVERIFY2(it != mine.end(), qPrintable(r.path));
            QCOMPARE(it->sha, r.sha);
            ++deletedSeen;
        }
        QCOMPARE(deletedSeen, 1);
        QCOMPARE(liveReference.size(), 3);
        // The quick scan lists no live file that fls does not.
        for (const Listed& m : mine)
            if (!m.deleted && m.size > 0)
                liveMine.insert(m.path);
        if (!deep)
            QCOMPARE(liveMine, liveReference);

        // Every form lists what the raw disk lists, line for line.
        const AgTest::ProcessResult& rawScan = Scan(raw, deep);
        QVERIFY(rawScan.exitCode == 0);
        const QList<Listed> rawRecords = Records(rawScan.out, sector);
        QCOMPARE(mine.size(), rawRecords.size());
        for (int i = 0; i < mine.size(); ++i) {
            QCOMPARE(mine[i].path, rawRecords[i].path);
            QCOMPARE(mine[i].size, rawRecords[i].size);
            QCOMPARE(mine[i].deleted, rawRecords[i].deleted);
            QCOMPARE(mine[i].sha, rawRecords[i].sha);
        }
    }
};

} // namespace tst_container_forms

QTEST_GUILESS_MAIN(tst_container_forms::TestContainerForms)
#include "tst_container_forms.moc"
