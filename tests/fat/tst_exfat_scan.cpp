// exFAT scans of images from the test-side writer, compared with The Sleuth
// Kit: listings by path and size, contents, deleted entry sets, a folder of
// three clusters without a FAT chain, the backup boot region, a lost
// directory cluster found by the deep scan, files beyond 2 TiB, and a
// damaged entry set.
#include "FatTestHelpers.h"
#include "tests/support/FileTypesForTests.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/LowMemoryCheck.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/SelectedExtensions.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"

#include <QFile>
#include <QtTest>
#include <cstring>

namespace tst_exfat_scan {

using namespace fatfs;

namespace {

QString Fixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/exfat/") + name; }

struct Scan : fattest::ReaderScan<CexFAT> {
    QByteArray Sha(const FoundEntry& e)
    {
        return fattest::ScannerSha256(
            [&](const std::function<bool(const char*, size_t)>& f) { return scanner.ReadFoundEntry(e, f); });
    }
};

} // namespace

class TestExFatScan : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gApp.bStopScan = 0;
        gApp.bScanAborted = 0;
    }

    void quickScanMatchesSleuthKit_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("backup");
        QTest::newRow("filled volume") << "basic.img" << false;
        QTest::newRow("main boot region zeroed") << "backup-boot.img" << true;
        QTest::newRow("files beyond 2 TiB") << "huge.img" << false;
        QTest::newRow("2 MiB clusters") << "bigcluster.img" << false;
    }

    void quickScanMatchesSleuthKit()
    {
        QFETCH(QString, image);
        QFETCH(bool, backup);
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        const QString path = Fixture(image);
        Scan scan;
        QVERIFY(scan.Run(path, false));
        QCOMPARE(scan.scanner.UsedBackupBootSector(), backup);
        // The Sleuth Kit needs the main boot sector: compare a zeroed-main
        // image with the listing of the intact one.
        const QString reference = backup ? Fixture(QStringLiteral("basic.img")) : path;
        const QList<fattest::FlsEntry> fls = fattest::Fls(reference);
        QVERIFY(!fls.isEmpty());
        const auto live = fattest::ByPath(scan.found, false, false);
        const auto dirs = fattest::ByPath(scan.found, true, false);
        const auto deleted = fattest::ByPath(scan.found, false, true);
        const auto deletedDirs = fattest::ByPath(scan.found, true, true);
        const QMap<QString, QByteArray> liveSha = fattest::TskRecoverSha256(reference, true, fattest::ScratchDir("recover-live"));
        const QMap<QString, QByteArray> deletedSha = fattest::TskRecoverSha256(reference, false, fattest::ScratchDir("recover-deleted"));
        QSet<QString> flsLive, flsDirs;
        for (const fattest::FlsEntry& e : fls) {
            if (e.path.startsWith(QLatin1String("$OrphanFiles")))
                continue;
            if (e.dir) {
                if (e.deleted)
                    QVERIFY2(deletedDirs.contains(e.path), qPrintable(e.path));
                else
                    flsDirs.insert(e.path);
                continue;
            }
            if (e.deleted) {
                QVERIFY2(deleted.contains(e.path), qPrintable(e.path));
                QCOMPARE(deleted.value(e.path)->size, e.size);
                QCOMPARE(scan.Sha(*deleted.value(e.path)), deletedSha.value(e.path));
                continue;
            }
            if (e.size == 0)
                continue; // an empty file is not listed
            flsLive.insert(e.path);
            QVERIFY2(live.contains(e.path), qPrintable(e.path));
            QCOMPARE(live.value(e.path)->size, e.size);
            QCOMPARE(scan.Sha(*live.value(e.path)), liveSha.value(e.path));
        }
        QCOMPARE(QSet<QString>(live.keyBegin(), live.keyEnd()), flsLive);
        QCOMPARE(QSet<QString>(dirs.keyBegin(), dirs.keyEnd()), flsDirs);
        QCOMPARE(scan.scanner.Stats().badChecksums, 0u);
    }

    void folderOfThreeClustersWithoutFatChainIsListedWhole()
    {
        Scan scan;
        QVERIFY(scan.Run(Fixture("basic.img"), false));
        int photos = 0;
        for (const FoundEntry& e : scan.found.Entries())
            if (scan.found.PathOf(e).startsWith(QLatin1String("DCIM/100CAMERA/IMG_")))
                ++photos;
        QCOMPARE(photos, 120);
    }

    void deepScanFindsLostDirectoryCluster_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("lostPath");
        QTest::addColumn<QString>("liveFile");
        QTest::newRow("4 KiB clusters") << "lost.img" << "Lost Folders/Folder 7/lost photo.jpg" << "kept.txt";
        // Clusters over 1 MiB: only their first sectors are read to find
        // entry sets.
        QTest::newRow("2 MiB clusters") << "bigcluster.img" << "Lost Folders/Folder 10/orphan.txt" << "big cluster file.bin";
    }

    void deepScanFindsLostDirectoryCluster()
    {
        QFETCH(QString, image);
        QFETCH(QString, lostPath);
        QFETCH(QString, liveFile);
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        const QString path = Fixture(image);
        Scan scan;
        QVERIFY(scan.Run(path, true));
        const auto deleted = fattest::ByPath(scan.found, false, true);
        QVERIFY2(deleted.contains(lostPath), qPrintable(scan.found.DumpLines().join('\n')));
        // The Sleuth Kit shows the same entry among its orphans.
        QString inode;
        for (const fattest::FlsEntry& e : fattest::Fls(path))
            if (e.path.startsWith(QLatin1String("$OrphanFiles/")) && lostPath.endsWith(e.path.mid(13)))
                inode = e.inode;
        QVERIFY(!inode.isEmpty());
        QCOMPARE(scan.Sha(*deleted.value(lostPath)), fattest::IcatSha256(path, inode, true));
        QVERIFY(fattest::ByPath(scan.found, false, false).contains(liveFile));
    }

    void deepScanCarvesFreeClusters()
    {
        // A JPEG in free clusters that no entry set names: the deep scan
        // files it below "Raw Data" and reads it back from its cluster.
        QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
        FreeFoundList();
        FileByteSource source;
        QVERIFY(source.Open(Fixture("lost.img")));
        CexFAT scanner;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        {
            FoundListIntake intake(ScannerCode::ExFat, QStringLiteral("lost"));
            scanner.StartDeepScan(intake);
            ResultSink::Instance().Flush();
        }
        QVERIFY(scanner.CarvedFiles() >= 1);
        QSet<QByteArray> carved;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            if ((rec->bAttributes & 0x10) || !(rec->bFlags & kFoundBySignature))
                continue;
            QVERIFY(FoundRecordPath(*rec).startsWith(QLatin1String("Raw Data/")));
            QCOMPARE(rec->bFileSystemCode, uint8_t(3));
            carved.insert(fattest::ScannerSha256([&](const std::function<bool(const char*, size_t)>& f) {
                return scanner.ReadFoundEntry(FoundListIntake::FromRecord(*rec), f);
            }));
        }
        QVERIFY(carved.contains(AgTest::Sha256OfFile(Fixture("stray.jpg"))));
        FreeFoundList();
        FreeFileTypeLists();
    }

    // An exFAT volume made over an older FAT volume: directory clusters of
    // the old volume (1 KiB clusters, not aligned to the exFAT clusters) lie
    // in free clusters. The deep scan files them below "FAT Folders", named
    // by the old root directory, with files whose data it can place.
    void deepScanFindsFatRemains_data()
    {
        QTest::addColumn<bool>("lowMemory");
        QTest::addColumn<bool>("photosOnly"); // only the photo category searched
        QTest::addColumn<QString>("ext");
        QTest::newRow("search runs") << false << false << "TXT";
        // Stopped at the low-memory alert: the remains are not searched.
        QTest::newRow("stopped for low memory") << true << false << "TXT";
        // Only chosen types, and the folders that lead to them, are filed.
        QTest::newRow("photos chosen, a text file") << false << true << "TXT";
        QTest::newRow("photos chosen, a photo") << false << true << "JPG";
    }
    void deepScanFindsFatRemains()
    {
        QFETCH(bool, lowMemory);
        QFETCH(bool, photosOnly);
        QFETCH(QString, ext);
        QFile f(Fixture("lost.img"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray image = f.readAll();
        std::vector<uint8_t> bytes(image.begin(), image.end());
        const uint64_t origin = 6001; // sector of old cluster 0
        const uint32_t oldSpc = 2;
        auto at = [&](uint32_t cluster) { return bytes.data() + (origin + uint64_t(oldSpc) * cluster) * 512; };
        auto entry = [](uint8_t* e, const char* name11, uint8_t attr, uint32_t cluster, uint32_t size) {
            std::memcpy(e, name11, 11);
            e[11] = attr;
            std::memset(e + 12, 0, 20);
            e[24] = 0x2F; // 2019-01-15
            e[25] = 0x4E;
            e[26] = uint8_t(cluster);
            e[27] = uint8_t(cluster >> 8);
            for (int i = 0; i < 4; ++i)
                e[28 + i] = uint8_t(size >> (8 * i));
        };
        entry(at(2), "PHOTOS     ", 0x10, 40, 0);
        std::memset(at(2) + 32, 0, 32);
        entry(at(40), ".          ", 0x10, 40, 0);
        entry(at(40) + 32, "..         ", 0x10, 0, 0);
        entry(at(40) + 64, "SUB        ", 0x10, 45, 0);
        std::memset(at(40) + 96, 0, 32);
        entry(at(45), ".          ", 0x10, 45, 0);
        entry(at(45) + 32, "..         ", 0x10, 40, 0);
        entry(at(45) + 64, QByteArray("NOTE    " + ext.toLatin1()).constData(), 0x20, 50, 1500);
        std::memset(at(45) + 96, 0, 32);
        QByteArray note(1500, 0);
        for (int i = 0; i < note.size(); ++i)
            note[i] = char('a' + i % 23);
        std::memcpy(at(50), note.constData(), size_t(note.size()));

        MemoryByteSource source(std::move(bytes));
        CexFAT scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        int alerts = 0;
        if (lowMemory) {
            gApp.bLowMemoryWarning = 1;
            gApp.bLowMemoryAccepted = 0;
            SetMemoryLoadProbe([] { return 99.0; });
            connect(&scanner, &CexFAT::LowMemoryWarningAlert, [&](int* answer) { ++alerts; *answer = 1; });
        }
        if (photosOnly) {
            gApp.bScanCategory = {0, 0, 0, 0, 0, 1, 0, 0};
            BuildSelectedFileTypeList(gApp);
        }
        scanner.StartDeepScan(found);
        if (photosOnly) {
            gApp.bScanCategory = {1, 0, 0, 0, 0, 0, 0, 0};
            BuildSelectedFileTypeList(gApp);
            if (ext == QLatin1String("TXT")) {
                QVERIFY2(!found.Find(kFatFoldersId), qPrintable(found.DumpLines().join('\n')));
                QVERIFY(!fattest::ByPath(found, false, false).contains(QStringLiteral("kept.txt")));
                return;
            }
        }
        if (lowMemory) {
            SetMemoryLoadProbe({});
            gApp.bLowMemoryWarning = 0;
            const bool stopped = gApp.bStoppedForLowMemory.load();
            gApp.bStoppedForLowMemory = 0;
            QCOMPARE(alerts, 1);
            QVERIFY(stopped);
            QVERIFY(!found.Find(kFatFoldersId));
            return;
        }
        QCOMPARE(scanner.FatRemainsCandidates(), size_t(2));
        const auto deleted = fattest::ByPath(found, false, true);
        const FoundEntry* file = deleted.value(QStringLiteral("FAT Folders/PHOTOS/SUB/NOTE.") + ext);
        QVERIFY2(file, qPrintable(found.DumpLines().join('\n')));
        QCOMPARE(file->fsCode, FoundFsCode::Fat);
        uint64_t sector = 0;
        QVERIFY(FatRemainsSearch::FirstSectorOf(*file, &sector));
        QCOMPARE(sector, origin + uint64_t(oldSpc) * 50);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(source.Bytes().data() + sector * 512), int(file->size)), note);
        // The scanner reads it for hashing from there, also after the round
        // trip through the program's found record.
        const QByteArray want = QCryptographicHash::hash(note, QCryptographicHash::Sha256).toHex();
        const FoundEntry back = FoundListIntake::FromRecord(FoundListIntake::ToRecord(*file));
        QCOMPARE(fattest::ScannerSha256([&](const std::function<bool(const char*, size_t)>& f) {
                     return scanner.ReadFoundEntry(back, f);
                 }),
                 want);
        // The exFAT volume itself is still listed (a text file only when
        // every category is searched).
        QCOMPARE(fattest::ByPath(found, false, false).contains(QStringLiteral("kept.txt")), !photosOnly);
    }

    // A chosen folder inside the volume: filed below the folders of its path
    // with the same entries, sizes and contents as the whole-volume scan
    // lists there; the path's folders hold nothing else.
    void specificFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("inWholeScan");
        QTest::newRow("top folder, other case") << "dcim" << "DCIM";
        QTest::newRow("nested, backslashes") << "\\Nested Folder\\deeper still" << "Nested Folder/Deeper Still";
    }
    void specificFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, inWholeScan);
        Scan whole;
        QVERIFY(whole.Run(Fixture("basic.img"), false));
        QMap<QString, qint64> expected;
        QMap<QString, QByteArray> sha;
        for (bool deleted : {false, true})
            for (auto [p, e] : fattest::ByPath(whole.found, false, deleted).toStdMap())
                if (p.startsWith(inWholeScan + QLatin1Char('/'))) {
                    expected.insert(p, e->size);
                    if (!deleted)
                        sha.insert(p, whole.Sha(*e));
                }
        QVERIFY(!expected.isEmpty());
        Scan chosen;
        QVERIFY(chosen.source.Open(Fixture("basic.img")));
        QVERIFY(chosen.scanner.InitScanSource(&chosen.source, 0, 0));
        QVERIFY(chosen.scanner.ScanSpecificFolder(path, chosen.found) > 0);
        QMap<QString, qint64> got;
        for (const FoundEntry& e : chosen.found.Entries()) {
            if (e.IsFolder()) {
                // A folder of the path or one inside the chosen folder.
                const QString p = chosen.found.PathOf(e);
                QVERIFY2(inWholeScan.startsWith(p) || p.startsWith(inWholeScan + QLatin1Char('/')) || p == inWholeScan, qPrintable(p));
                continue;
            }
            const QString p = chosen.found.PathOf(e);
            got.insert(p, e.size);
            if (sha.contains(p))
                QCOMPARE(chosen.Sha(e), sha.value(p));
        }
        QCOMPARE(got, expected);
        // Names that do not lead to a live folder give nothing.
        for (const QString& bad : {QStringLiteral("Removed Folder"), QStringLiteral("DCIM/.."), QStringLiteral("nope")}) {
            Scan none;
            QVERIFY(none.source.Open(Fixture("basic.img")));
            QVERIFY(none.scanner.InitScanSource(&none.source, 0, 0));
            QCOMPARE(none.scanner.ScanSpecificFolder(bad, none.found), size_t(0));
        }
    }

    // The scan reaches its volume through a drive-list node. A volume of the
    // lost-partition search (kind 19) is not listed from its root by the
    // quick scan: the deep scan follows and still lists it.
    void driveNodeSources_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("deepFollows");
        QTest::newRow("volume image") << 7 << false;
        QTest::newRow("lost-partition volume") << 19 << true;
    }
    void driveNodeSources()
    {
        QFETCH(int, kind);
        QFETCH(bool, deepFollows);
        DriveNode* node = NewDriveNode(DriveNodeKind(kind), 300, NewVolumeRecord());
        VolumeRecord* v = VolumeOf(node);
        v->sectorCount = QFileInfo(Fixture("basic.img")).size() / 512;
        v->sectorSizeFactor = 1;
        v->family = 3;
        v->fileSystemSubCode = 3;
        SetBackingPath(node, Fixture("basic.img"));
        CexFAT scanner;
        FoundCollector found;
        QStringList phases;
        connect(&scanner, &CexFAT::PhaseStarted, [&](const QString& t, int) { phases << t; });
        const bool ok = scanner.InitScanSource(node);
        FreeDriveNodes(node);
        QVERIFY(ok);
        scanner.StartQuickScan(found);
        QCOMPARE(phases.contains(QStringLiteral("Phase 6 of 6")), deepFollows);
        QVERIFY(fattest::ByPath(found, false, false).contains(QStringLiteral("DCIM/100CAMERA/IMG_0001.JPG")));
    }

    void damagedEntrySetIsSkippedAndCounted()
    {
        const QString path = fattest::CopyToTemp(Fixture("basic.img"), QStringLiteral("damaged-set.img"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray all = f.readAll();
        const QByteArray needle = QByteArray("r\0e\0a\0d\0m\0e\0", 12);
        const int at = all.indexOf(needle);
        QVERIFY(at > 0);
        all[at] = 'R'; // the name no longer matches the set's checksum
        QVERIFY(f.seek(0) && f.write(all) == all.size());
        f.close();
        Scan scan;
        QVERIFY(scan.Run(path, false));
        QCOMPARE(scan.scanner.Stats().badChecksums, 1u);
        const auto live = fattest::ByPath(scan.found, false, false);
        QVERIFY(!live.contains(QStringLiteral("readme.txt")) && !live.contains(QStringLiteral("Readme.txt")));
        QVERIFY(live.contains(QStringLiteral("chained.bin")));
    }

    void tinyAndGarbageSources()
    {
        QFile f(Fixture("basic.img"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray head = f.read(1 << 20);
        for (int len : {0, 511, 512, 6144, 1 << 20}) {
            MemoryByteSource source(reinterpret_cast<const uint8_t*>(head.constData()), size_t(len));
            CexFAT scanner;
            FoundCollector found;
            if (scanner.InitScanSource(&source, 0, 0))
                scanner.StartQuickScan(found);
        }
        // A boot sector whose FAT offset is 0 and cluster count 0 is refused
        // (no division by them); the backup region is then tried.
        head[80] = head[81] = head[82] = head[83] = 0;
        head[92] = head[93] = head[94] = head[95] = 0;
        MemoryByteSource source(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()));
        CexFAT scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        QVERIFY(scanner.OpenVolumeStructures());
        QVERIFY(scanner.UsedBackupBootSector());
    }
};

} // namespace tst_exfat_scan

QTEST_GUILESS_MAIN(tst_exfat_scan::TestExFatScan)
#include "tst_exfat_scan.moc"
