// FAT12/16/32 scans of images made with mkfs.fat and mtools, compared with
// The Sleuth Kit on the same images: live files by path, size and content,
// deleted files, FAT copies that disagree, the deep scan of a volume whose
// boot sectors and FATs are gone, and damaged structures.
#include "FatTestHelpers.h"
#include "tests/support/FakeSources.h"
#include "tests/support/FileTypesForTests.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/fat/FatDriveSetup.h"
#include "recovery/disk/DriveRecords.h"
#include "platform/DeviceRegistry.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/SelectedExtensions.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"

#include <QBuffer>

#include "platform/Endian.h"

#include <QFile>
#include <QtTest>

namespace tst_fat_scan {

using namespace fatfs;

namespace {

QString Fixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/fat/") + name; }

struct Scan : fattest::ReaderScan<CDosPartition> {
    QByteArray Sha(const FoundEntry& e)
    {
        return fattest::ScannerSha256(
            [&](const std::function<bool(const char*, size_t)>& f) { return scanner.ReadFoundEntry(e, f); });
    }
};

// A deleted short name loses its first character: fls shows '_', the reader
// 'X'. Compare deleted paths without the first character of each component.
QString DeletedKey(const QString& path, qint64 size)
{
    QStringList parts = path.split(QLatin1Char('/'));
    for (QString& p : parts)
        p = p.mid(1);
    return parts.join(QLatin1Char('/')) + QLatin1Char('|') + QString::number(size);
}

QString EscapeDumpPath(const QString& path)
{
    QStringList parts = path.split(QLatin1Char('/'));
    for (QString& p : parts)
        p = EscapeFoundPathPart(p);
    return parts.join(QLatin1Char('/'));
}

// Stands in for the NTFS reader's handler of MFT records found in free
// clusters: keeps the offsets and files one folder for them.
std::vector<uint64_t> g_ntfsOffsets;
size_t FakeNtfsRemains(const NtfsRemainsContext& context, const std::vector<uint64_t>& offsets)
{
    g_ntfsOffsets = offsets;
    FoundEntry folder;
    folder.ownId = 0xFFFFFE;
    folder.parentId = context.rootId;
    folder.name = QStringLiteral("NTFS Folders");
    folder.attribute = 0x10;
    folder.fsCode = FoundFsCode::Ntfs;
    context.sink->InsertFoundRecord(folder);
    FoundEntry file;
    file.ownId = (*context.nextOwnId)++;
    file.parentId = 0xFFFFFE;
    file.name = QStringLiteral("record.bin");
    file.fsCode = FoundFsCode::Ntfs;
    context.sink->InsertFoundRecord(file);
    return 2;
}

// A drive-list node over an image file, freed with its record.
struct NodeHolder {
    DriveNode* node = nullptr;
    NodeHolder(DriveNodeKind kind, bool diskRecord)
    {
        node = NewDriveNode(kind, 300, diskRecord ? static_cast<void*>(NewDiskRecord()) : static_cast<void*>(NewVolumeRecord()));
    }
    ~NodeHolder() { FreeDriveNodes(node); }
    VolumeRecord* Volume() { return VolumeOf(node); }
};

} // namespace

class TestFatScan : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gApp.bStopScan = 0;
        gApp.bScanAborted = 0;
        gApp.bPauseScan = 0;
    }

    void quickScanMatchesSleuthKit_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("fatCopy");
        QTest::addColumn<QString>("contentReference");
        QTest::newRow("FAT12") << "fat12.img" << 0 << "fat12.img";
        QTest::newRow("FAT16") << "fat16.img" << 0 << "fat16.img";
        QTest::newRow("FAT32") << "fat32.img" << 0 << "fat32.img";
        // Copy 1 holds entries that point outside the volume: copy 2 is used.
        // The Sleuth Kit follows copy 1, so contents are compared with the
        // image before the damage.
        QTest::newRow("FAT16 bad first copy") << "fat16-badfat1.img" << 1 << "fat16.img";
    }

    void quickScanMatchesSleuthKit()
    {
        QFETCH(QString, image);
        QFETCH(int, fatCopy);
        QFETCH(QString, contentReference);
        const QString reference = Fixture(contentReference);
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        const QString path = Fixture(image);
        Scan scan;
        QVERIFY(scan.Run(path, false));
        QVERIFY(!scan.scanner.DeepScanRan());
        QCOMPARE(int(scan.scanner.FatCopyInUse()), fatCopy);
        if (fatCopy == 1)
            QVERIFY(scan.scanner.Stats().badFatCopies >= 1);

        const QList<fattest::FlsEntry> fls = fattest::Fls(path);
        QVERIFY(!fls.isEmpty());
        const auto liveFiles = fattest::ByPath(scan.found, false, false);
        const auto liveDirs = fattest::ByPath(scan.found, true, false);
        const auto deletedFiles = fattest::ByPath(scan.found, false, true);
        QSet<QString> deletedKeys;
        for (auto it = deletedFiles.begin(); it != deletedFiles.end(); ++it)
            deletedKeys.insert(DeletedKey(it.key(), it.value()->size));

        const QMap<QString, QByteArray> liveSha = fattest::TskRecoverSha256(reference, true, fattest::ScratchDir("recover-live"));
        const QMap<QString, QByteArray> deletedSha = fattest::TskRecoverSha256(reference, false, fattest::ScratchDir("recover-deleted"));
        QSet<QString> flsLive, flsDirs;
        int deletedSeen = 0;
        for (const fattest::FlsEntry& e : fls) {
            if (e.path.startsWith(QLatin1String("$OrphanFiles")))
                continue;
            if (e.dir) {
                if (!e.deleted)
                    flsDirs.insert(e.path);
                continue;
            }
            if (e.deleted) {
                QVERIFY2(deletedKeys.contains(DeletedKey(e.path, e.size)), qPrintable(e.path));
                // Deleted files of these images are contiguous: their data is
                // what icat -r recovers. GAP1.BIN is the exception: its
                // clusters were taken by the fragmented file, which icat -r
                // skips and the reader reads as they are now.
                const FoundEntry* mine = nullptr;
                for (auto it = deletedFiles.begin(); it != deletedFiles.end(); ++it)
                    if (DeletedKey(it.key(), it.value()->size) == DeletedKey(e.path, e.size))
                        mine = it.value();
                if (!e.path.endsWith(QLatin1String("AP1.BIN")))
                    QCOMPARE(scan.Sha(*mine), deletedSha.value(e.path));
                ++deletedSeen;
                continue;
            }
            if (e.size == 0)
                continue; // empty files have no cluster and are not listed
            flsLive.insert(e.path);
            QVERIFY2(liveFiles.contains(e.path), qPrintable(e.path));
            QCOMPARE(qint64(liveFiles.value(e.path)->size), e.size);
            QCOMPARE(scan.Sha(*liveFiles.value(e.path)), liveSha.value(e.path));
        }
        QCOMPARE(QSet<QString>(liveFiles.keyBegin(), liveFiles.keyEnd()), flsLive);
        QCOMPARE(QSet<QString>(liveDirs.keyBegin(), liveDirs.keyEnd()), flsDirs);
        QVERIFY(deletedSeen >= 5); // mdel'd files and the files of the mdeltree'd folders
        QVERIFY(liveFiles.contains(QStringLiteral("DOCS/fragmented file.bin")));
        QVERIFY(liveFiles.contains(QStringLiteral("DOCS/Ünïcödé naïve 日本.txt")));
        QCOMPARE(scan.scanner.Stats().chainsCut, 0u);
    }

    void deepScanFindsFoldersWithoutBootSectorAndFats_data()
    {
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<QString>("intact");
        QTest::addColumn<bool>("startQuick");
        QTest::newRow("FAT32 deep") << "deep32.img" << "deep32-intact.img" << false;
        // A quick scan that finds no boot sector turns into the deep scan.
        QTest::newRow("FAT32 quick switches") << "deep32.img" << "deep32-intact.img" << true;
        QTest::newRow("FAT16 deep") << "deep16.img" << "fat16.img" << false;
    }

    void deepScanFindsFoldersWithoutBootSectorAndFats()
    {
        QFETCH(QString, damaged);
        QFETCH(QString, intact);
        QFETCH(bool, startQuick);
        Scan reference;
        QVERIFY(reference.Run(Fixture(intact), false));
        Scan deep;
        QVERIFY(deep.Run(Fixture(damaged), !startQuick));
        QVERIFY(deep.scanner.DeepScanRan());
        QVERIFY(!deep.scanner.HasUsableFat());
        // The geometry derived from the directory clusters places the data
        // area where the boot sector had it.
        QCOMPARE(deep.scanner.ClusterToSector(2) * deep.scanner.Geometry().bytesPerSector,
                 reference.scanner.ClusterToSector(2) * reference.scanner.Geometry().bytesPerSector);
        QCOMPARE(deep.scanner.Geometry().sectorsPerCluster * deep.scanner.Geometry().bytesPerSector,
                 reference.scanner.Geometry().sectorsPerCluster * reference.scanner.Geometry().bytesPerSector);

        const auto refDirs = fattest::ByPath(reference.found, true, false);
        const auto deepDirs = fattest::ByPath(deep.found, true, false);
        QCOMPARE(QSet<QString>(deepDirs.keyBegin(), deepDirs.keyEnd()), QSet<QString>(refDirs.keyBegin(), refDirs.keyEnd()));
        const auto refFiles = fattest::ByPath(reference.found, false, false);
        const auto deepFiles = fattest::ByPath(deep.found, false, false);
        int photos = 0;
        for (auto it = refFiles.begin(); it != refFiles.end(); ++it) {
            // Without a FAT only contiguous files come back whole; the
            // fixture's fragmented file is the one exception.
            if (it.key().contains(QLatin1String("fragmented")))
                continue;
            QVERIFY2(deepFiles.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(deepFiles.value(it.key())->size, it.value()->size);
            QCOMPARE(deep.Sha(*deepFiles.value(it.key())), reference.Sha(*it.value()));
            if (it.key().endsWith(QLatin1String(".JPG"), Qt::CaseInsensitive))
                ++photos;
        }
        QVERIFY(photos >= 2);
    }

    void loopingAndEscapingChainsEnd()
    {
        // The FAT chain of a file is bent back on itself in both copies, and
        // the chain of another leaves the volume: the scan ends, counts the
        // cut chains and reports the reads of those files incomplete.
        const QString path = fattest::CopyToTemp(Fixture("fat16.img"), QStringLiteral("loop16.img"));
        QVERIFY(!path.isEmpty());
        Scan before;
        QVERIFY(before.Run(path, false));
        const auto files = fattest::ByPath(before.found, false, false);
        const FoundEntry* big = files.value(QStringLiteral("DOCS/SUB/Long File Name Numbers.txt"));
        const FoundEntry* frag = files.value(QStringLiteral("DOCS/fragmented file.bin"));
        QVERIFY(big && frag);
        const FatGeometry g = before.scanner.Geometry();
        const uint32_t a = uint32_t(big->location);
        const uint32_t b = uint32_t(frag->location);
        for (uint32_t copy = 0; copy < g.numberOfFats; ++copy) {
            const qint64 fat = qint64(g.reservedSectors + copy * g.fatSectors) * g.bytesPerSector;
            QByteArray loop(2, 0), out(2, 0);
            platform::StoreLE16(loop.data(), uint16_t(a)); // a -> a+? -> ... : second cluster points back at the first
            platform::StoreLE16(out.data(), 0xFF00);       // neither a cluster of the volume nor an end mark
            QVERIFY(fattest::PatchFile(path, fat + 2 * qint64(a + 1), loop));
            QVERIFY(fattest::PatchFile(path, fat + 2 * qint64(b), out));
        }
        Scan after;
        QVERIFY(after.Run(path, false));
        const auto files2 = fattest::ByPath(after.found, false, false);
        QVERIFY(files2.contains(QStringLiteral("DOCS/SUB/Long File Name Numbers.txt")));
        QVERIFY(after.Sha(*files2.value(QStringLiteral("DOCS/SUB/Long File Name Numbers.txt"))).isEmpty());
        QVERIFY(after.Sha(*files2.value(QStringLiteral("DOCS/fragmented file.bin"))).isEmpty());
        QVERIFY(after.scanner.Stats().chainsCut >= 2);
        // The other files are untouched.
        QCOMPARE(after.Sha(*files2.value(QStringLiteral("HELLO.TXT"))), before.Sha(*files.value(QStringLiteral("HELLO.TXT"))));
    }

    void hostileLongNamesAreEscaped()
    {
        // A long name rewritten to climb out of its folder, with a control
        // character and an unpaired surrogate: the reader shows it escaped,
        // and no path component it makes is "..", holds '/' or is empty.
        const QString path = fattest::CopyToTemp(Fixture("fat12.img"), QStringLiteral("names12.img"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray all = f.readAll();
        const QByteArray needle = QByteArray("L\0o\0n\0g\0 \0", 10);
        const int at = all.indexOf(needle);
        QVERIFY(at > 0);
        const int entry = at - 1; // the first characters of a part start at byte 1
        const char16_t hostile[13] = {u'.', u'.', u'/', u'.', u'.', u'/', u'e', 0x01, 0xD800, u'\\', u'x', 0, 0xFFFF};
        static const int kOffsets[13] = {1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30};
        for (int i = 0; i < 13; ++i)
            platform::StoreLE16(all.data() + entry + kOffsets[i], hostile[i]);
        QVERIFY(f.seek(0) && f.write(all) == all.size());
        f.close();

        Scan scan;
        QVERIFY(scan.Run(path, false));
        bool seen = false;
        for (const FoundEntry& e : scan.found.Entries()) {
            QVERIFY2(IsSafeName(e.name), qPrintable(e.name));
            for (const QString& part : scan.found.PathOf(e).split(QLatin1Char('/'))) {
                QVERIFY(!part.isEmpty());
                QVERIFY(part != QLatin1String("..") && part != QLatin1String("."));
            }
            if (e.name.startsWith(QLatin1String("..%2F")))
                seen = true;
        }
        QVERIFY(seen);
    }

    void garbageDirectoryClusterIsSkipped()
    {
        // A folder's cluster is overwritten with noise after its dot pair:
        // the scan goes on, counts what it passes over and lists the rest.
        const QString path = fattest::CopyToTemp(Fixture("fat16.img"), QStringLiteral("garbage16.img"));
        Scan before;
        QVERIFY(before.Run(path, false));
        const FoundEntry* docs = fattest::ByPath(before.found, true, false).value(QStringLiteral("DOCS"));
        QVERIFY(docs);
        const FatGeometry g = before.scanner.Geometry();
        QByteArray noise(int(g.ClusterBytes()) - 64, 0);
        quint32 x = 12345;
        for (char& c : noise) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 16);
            if (c == 0)
                c = 1; // no end-of-directory mark: the walk sees every slot
        }
        QVERIFY(fattest::PatchFile(path, qint64(before.scanner.ClusterToSector(docs->location)) * g.bytesPerSector + 64, noise));
        Scan after;
        QVERIFY(after.Run(path, false));
        QVERIFY(after.scanner.Stats().skippedEntries > 0);
        QVERIFY(fattest::ByPath(after.found, false, false).contains(QStringLiteral("Photos 2024/IMG_0001.jpg")));
        QVERIFY(fattest::ByPath(after.found, false, false).contains(QStringLiteral("HELLO.TXT")));
    }

    void foundListDumpMatchesTheScan()
    {
        // The same scan filed into the program's found list through the
        // record intake: the dump shows every entry with its path, size,
        // deleted mark and the digest of its data.
        Scan reference;
        QVERIFY(reference.Run(Fixture("fat32.img"), false));
        QSet<QString> expected;
        for (const FoundEntry& e : reference.found.Entries())
            expected.insert(QStringLiteral("%1\t%2\t%3\t%4").arg(EscapeDumpPath(reference.found.PathOf(e))).arg(e.size)
                                .arg(e.IsDeleted() ? 1 : 0).arg(e.IsFolder() ? QString() : QString::fromLatin1(reference.Sha(e))));

        FreeFoundList();
        FileByteSource source;
        QVERIFY(source.Open(Fixture("fat32.img")));
        CDosPartition scanner;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        FoundListIntake intake(ScannerCode::Fat, QStringLiteral("FAT32"));
        scanner.StartQuickScan(intake);
        ResultSink::Instance().Flush();
        QCOMPARE(intake.Refused(), 0u);
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(WriteFoundListDump(out, 0, [&](const FoundFileRecord& rec, FileHash& hash) {
            return scanner.ReadFoundEntry(FoundListIntake::FromRecord(rec), [&](const char* p, size_t n) {
                hash.AddData(p, n);
                return true;
            });
        }));
        QStringList lines = QString::fromUtf8(out.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.takeFirst(), QString::fromLatin1(kFoundListDumpHeader));
        QSet<QString> got;
        for (const QString& line : lines)
            got.insert(line.section(QLatin1Char('\t'), 1));
        QCOMPARE(got, expected);
        FreeFoundList();
    }

    void dfttUndeleteImage()
    {
        // DFTT #6 (testdata/fs/dftt-6-undel-fat.zip): every file and folder is
        // deleted. Its index.html gives the MD5 of each file, and for the
        // fragmented ones also the MD5 that a reader gets when it takes the
        // clusters after the first as the file's (no FAT chain is left).
        const QString zip = AgTest::TestDataDir() + QStringLiteral("/fs/dftt-6-undel-fat.zip");
        QVERIFY2(QFile::exists(zip), qPrintable(zip + QStringLiteral(" is missing from the shared test data")));
        AG_REQUIRE_TOOL(QStringLiteral("unzip"));
        const QString dir = fattest::ScratchDir(QStringLiteral("dftt6"));
        QDir(dir).removeRecursively();
        QCOMPARE(AgTest::Run(QStringLiteral("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), dir}).exitCode, 0);
        Scan scan;
        QVERIFY(scan.Run(dir + QStringLiteral("/6-undel-fat/6-fat-undel.dd"), false));
        const auto deleted = fattest::ByPath(scan.found, false, true);
        const QMap<QString, QByteArray> md5 = {
            {QStringLiteral("xing.dat"), "59b20779f69ff9f0ac5fcd2c38835a79"},
            {QStringLiteral("xult1.dat"), "ffd27bd782bdce67750b6b9ee069d2ef"},
            {QStringLiteral("xir1/mult2.dat"), "59cf0e9cd107bc1e75afb7374f6e05bb"},
            {QStringLiteral("xrag1.dat"), "c4f3b9a0f17d464f4fc61b94ecf6cc21"},
            {QStringLiteral("xrag2.dat"), "965370acfa85aa7e26ab04bbd45cdcae"},
            {QStringLiteral("xir1/dir2/frag3.dat"), "a7a14ac62f79fdea4056ed5e8bcf97ef"},
        };
        for (auto it = md5.begin(); it != md5.end(); ++it) {
            QVERIFY2(deleted.contains(it.key()), qPrintable(it.key()));
            FileHash hash(QCryptographicHash::Md5);
            QVERIFY(scan.scanner.ReadFoundEntry(*deleted.value(it.key()), [&](const char* p, size_t n) {
                hash.AddData(p, n);
                return true;
            }));
            QCOMPARE(hash.Result().toHex(), it.value());
        }
        QVERIFY(fattest::ByPath(scan.found, true, true).contains(QStringLiteral("xir1/dir2")));
        QDir(dir).removeRecursively();
    }

    void deepScanCarvesFreeClusters()
    {
        // Two JPEGs lie in free clusters with no directory entry naming them:
        // the deep scan finds them by their signatures and files them below
        // "Raw Data"; their data reads back byte for byte.
        QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
        FreeFoundList();
        FileByteSource source;
        QVERIFY(source.Open(Fixture("carve16.img")));
        CDosPartition scanner;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        {
            FoundListIntake intake(ScannerCode::Fat, QStringLiteral("carve16"));
            scanner.StartDeepScan(intake);
            ResultSink::Instance().Flush();
        }
        QVERIFY(scanner.CarvedFiles() >= 2);
        QSet<QByteArray> carved;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            if ((rec->bAttributes & 0x10) || !(rec->bFlags & kFoundBySignature))
                continue;
            QVERIFY(FoundRecordPath(*rec).startsWith(QLatin1String("Raw Data/")));
            // Carved files join the file-type view as the listed ones do.
            QVERIFY(rec->dwTypeFolderId != 0);
            QVERIFY(TypeFolderRecords(rec->dwTypeFolderId).contains(rec));
            carved.insert(fattest::ScannerSha256([&](const std::function<bool(const char*, size_t)>& f) {
                return scanner.ReadFoundEntry(FoundListIntake::FromRecord(*rec), f);
            }));
        }
        QVERIFY(carved.contains(AgTest::Sha256OfFile(Fixture("carve-a.jpg"))));
        QVERIFY(carved.contains(AgTest::Sha256OfFile(Fixture("carve-b.jpg"))));
        FreeFoundList();

        // The whole-source sector scan of the same image (as for a disk
        // without a file system) finds both as well, and the listed JPEGs,
        // in a type folder below the Photos category folder.
        CDosPartition sectors;
        QVERIFY(sectors.InitScanSource(&source, 0, 0));
        QVERIFY(sectors.StartSectorScan(QStringLiteral("carve16"), false) >= 4);
        int jpegs = 0;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
            if (!(rec->bAttributes & 0x10) && FoundRecordPath(*rec).startsWith(QLatin1String("Photos/JPEG/")))
                ++jpegs;
        QVERIFY(jpegs >= 4);
        FreeFoundList();
        FreeFileTypeLists();
    }

    // MFT records of an older NTFS volume in free clusters: the deep scan
    // hands their offsets (a record at a cluster start and one at the
    // cluster's second sector pair) to the NTFS reader's handler once and
    // files what it returns; the root directory region and a quick scan hand
    // nothing.
    void deepScanHandsNtfsRecordsOver()
    {
        Scan probe;
        QVERIFY(probe.Run(Fixture("fat16.img"), false));
        const FatGeometry geo = probe.scanner.Geometry();
        QFile f(Fixture("fat16.img"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray image = f.readAll();
        const uint32_t cluster = geo.MaxCluster() - 3;
        const uint64_t at = geo.ClusterToSector(cluster) * geo.bytesPerSector;
        QVERIFY(geo.sectorsPerCluster >= 4);
        auto putRecord = [&](uint64_t offset, char kind) {
            image.replace(int(offset), 5, QByteArray("FILE") + kind);
            image[int(offset + 5)] = 0;
        };
        putRecord(at, '0');
        putRecord(at + 1024, '*');
        putRecord(at + 3 * 512 + 2048, 'x'); // not a record start
        // A record in the root directory region is not offered.
        putRecord(geo.ClusterToSector(2) * geo.bytesPerSector - 1024, '0');

        SetNtfsRemainsHandler(&FakeNtfsRemains);
        g_ntfsOffsets.clear();
        MemoryByteSource source(reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size()));
        CDosPartition quick;
        FoundCollector quickFound;
        QVERIFY(quick.InitScanSource(&source, 0, 0));
        quick.StartQuickScan(quickFound);
        QVERIFY(g_ntfsOffsets.empty());

        CDosPartition deep;
        FoundCollector found;
        QVERIFY(deep.InitScanSource(&source, 0, 0));
        deep.StartDeepScan(found);
        SetNtfsRemainsHandler(nullptr);
        QCOMPARE(g_ntfsOffsets, (std::vector<uint64_t>{ at, at + 1024 }));
        QVERIFY(found.Find(0xFFFFFE));
        const auto files = fattest::ByPath(found, false, false);
        QVERIFY(files.contains(QStringLiteral("NTFS Folders/record.bin")));
        // The FAT volume's own files are still there.
        QVERIFY(files.size() > 1);

        // Without a handler the records are only counted.
        CDosPartition alone;
        FoundCollector aloneFound;
        QVERIFY(alone.InitScanSource(&source, 0, 0));
        alone.StartDeepScan(aloneFound);
        QCOMPARE(alone.Stats().ntfsRecords, 2u);
        QVERIFY(!aloneFound.Find(0xFFFFFE));
    }

    // Quick and deep scans announce their phases: five in a quick scan,
    // seven in a deep one, the last with code 2.
    void phasesOfQuickAndDeepScans()
    {
        for (bool deep : {false, true}) {
            Scan scan;
            QStringList texts;
            QList<int> codes;
            connect(&scan.scanner, &CDosPartition::PhaseStarted, [&](const QString& t, int c) { texts << t; codes << c; });
            QVERIFY(scan.Run(Fixture("fat16.img"), deep));
            QVERIFY(!texts.isEmpty());
            QCOMPARE(texts.first(), deep ? QStringLiteral("Phase 1 of 7") : QStringLiteral("Phase 1 of 5"));
            QCOMPARE(texts.last(), deep ? QStringLiteral("Phase 7 of 7") : QStringLiteral("Phase 5 of 5"));
            QCOMPARE(codes.last(), 2);
            QVERIFY(texts.contains(deep ? QStringLiteral("Phase 4 of 7") : QStringLiteral("Phase 4 of 5")));
        }
    }

    // Unreadable clusters in the deep scan: past the limit the alert asks
    // once; "stop" ends the scan with the tree built, "go on" is not asked
    // again.
    void badSectorAlert_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("expectedAlerts");
        QTest::addColumn<bool>("aborted");
        QTest::newRow("stop") << 1 << 1 << true;
        QTest::newRow("go on") << 2 << 1 << false;
    }
    void badSectorAlert()
    {
        QFETCH(int, answer);
        QFETCH(int, expectedAlerts);
        QFETCH(bool, aborted);
        QFile f(Fixture("fat16.img"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray image = f.readAll();
        // The second half of the volume cannot be read.
        AgTest::BadRangeSource source(std::vector<uint8_t>(image.begin(), image.end()), uint64_t(image.size()) / 2, uint64_t(image.size()));
        const uint32_t oldLimit = gApp.nBadSectorLimit;
        gApp.nBadSectorLimit = 64;
        gApp.nBadSectorCount = 0;
        CDosPartition scanner;
        FoundCollector found;
        int alerts = 0;
        connect(&scanner, &CDosPartition::BadSectorAlert, [&](int* a) { ++alerts; *a = answer; });
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        scanner.StartDeepScan(found);
        gApp.nBadSectorLimit = oldLimit;
        QCOMPARE(alerts, expectedAlerts);
        QCOMPARE(bool(gApp.bScanAborted.load()), aborted);
        QVERIFY(gApp.nBadSectorCount.load() >= 64);
        // The live files of the readable half are filed either way.
        QVERIFY(!fattest::ByPath(found, false, false).isEmpty());
    }

    // What a scan takes from the drive-list node it is given.
    void driveNodeSetup_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("driveType");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("volumeStart");
        QTest::addColumn<bool>("removableSource");
        QTest::addColumn<bool>("removableVolume");
        QTest::newRow("volume on a removable drive") << 1 << "REMOVABLE" << true << quint64(2048 * 512) << true << true;
        QTest::newRow("drive type only contains it") << 1 << "REMOVABLE USB" << true << quint64(2048 * 512) << false << true;
        QTest::newRow("volume image starts at 0") << 7 << "FIXED" << true << quint64(0) << false << false;
        QTest::newRow("volume inside an image") << 10 << "FIXED" << true << quint64(2048 * 512) << false << false;
        QTest::newRow("no geometry for kind 5") << 5 << "" << false << quint64(0) << false << false;
    }
    void driveNodeSetup()
    {
        QFETCH(int, kind);
        QFETCH(QString, driveType);
        QFETCH(bool, ok);
        QFETCH(quint64, volumeStart);
        QFETCH(bool, removableSource);
        QFETCH(bool, removableVolume);
        NodeHolder holder(DriveNodeKind(kind), kind == 5);
        if (kind != 5) {
            VolumeRecord* v = holder.Volume();
            v->firstSector = 2048;
            v->sectorCount = 4096;
            v->sectorSizeFactor = 1;
            v->family = 2;
            SetText16(v->driveTypeText, sizeof(v->driveTypeText), driveType);
        }
        SetBackingPath(holder.node, Fixture("fat16.img"));
        FatDriveSetup setup;
        QCOMPARE(DescribeDriveNode(holder.node, false, &setup), ok);
        if (!ok)
            return;
        QCOMPARE(setup.path, Fixture("fat16.img"));
        QCOMPARE(quint64(setup.volumeStart), volumeStart);
        QCOMPARE(setup.volumeBytes, uint64_t(4096) * 512);
        QCOMPARE(setup.removableSource, removableSource);
        QCOMPARE(setup.removableVolume, removableVolume);
    }

    // A whole disk reached through its drive number.
    void driveNodeOfDisk()
    {
        platform::DeviceRegistry::Instance().MapImageFiles({ Fixture("fat12.img"), Fixture("fat16.img") });
        NodeHolder holder(DriveNodeKind::RemovableDisk, true);
        DiskRecord* d = DiskOf(holder.node);
        d->driveNumber = 129;
        d->sectorCount = QFileInfo(Fixture("fat16.img")).size() / 512;
        d->sectorSizeFactor = 1;
        FatDriveSetup setup;
        QVERIFY(DescribeDriveNode(holder.node, false, &setup));
        platform::DeviceRegistry::Instance().ClearImageMapping();
        QCOMPARE(QFileInfo(setup.path).canonicalFilePath(), QFileInfo(Fixture("fat16.img")).canonicalFilePath());
        QVERIFY(setup.removableSource);
        QVERIFY(setup.sectorScanForDeep);
    }

    // A FAT volume recorded by the lost-partition search (kind 14) has lost
    // its boot sector; the quick scan takes the recorded geometry and lists
    // the same live files as a scan of the intact volume.
    void recordedGeometryReplacesTheBootSector()
    {
        Scan intact;
        QVERIFY(intact.Run(Fixture("fat16.img"), false));
        const FatGeometry geo = intact.scanner.Geometry();
        const QString path = fattest::CopyToTemp(Fixture("fat16.img"), QStringLiteral("noboot16.img"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.write(QByteArray(512, 0)) == 512);
        }
        NodeHolder holder(DriveNodeKind::LostVolume14, false);
        VolumeRecord* v = holder.Volume();
        v->sectorCount = QFileInfo(path).size() / 512;
        v->sectorSizeFactor = 1;
        v->family = 2;
        v->fileSystemSubCode = 1;
        v->fatPreset1 = geo.fatSectors;
        v->fatPreset2 = geo.reservedSectors;
        v->fatPreset3 = uint16_t(geo.rootDirSectors);
        v->fatPreset4 = uint8_t(geo.sectorsPerCluster);
        SetBackingPath(holder.node, path);

        CDosPartition scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(holder.node));
        scanner.StartQuickScan(found);
        QVERIFY(!scanner.DeepScanRan());
        QCOMPARE(scanner.Geometry().dataStart, geo.dataStart);
        const auto expected = fattest::ByPath(intact.found, false, false);
        const auto got = fattest::ByPath(found, false, false);
        QCOMPARE(QStringList(got.keys()), QStringList(expected.keys()));
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(got.value(it.key())->size, it.value()->size);
    }

    // A chosen folder inside the volume: the folders on its path are filed
    // from the root down, and it is filed below them with everything below
    // it, live and deleted, the same entries (sizes and contents) as the
    // whole-volume scan lists there; nothing beside the path is listed.
    void specificFolder_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("inWholeScan");
        for (const char* img : {"fat12.img", "fat16.img", "fat32.img"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 nested").arg(img))) << img << "docs/sub" << "DOCS/SUB";
            QTest::newRow(qPrintable(QStringLiteral("%1 backslashes").arg(img))) << img << "\\DOCS\\" << "DOCS";
        }
        QTest::newRow("long name with a blank") << "fat32.img" << "/Photos 2024" << "Photos 2024";
    }
    void specificFolder()
    {
        QFETCH(QString, image);
        QFETCH(QString, path);
        QFETCH(QString, inWholeScan);
        Scan whole;
        QVERIFY(whole.Run(Fixture(image), false));
        QMap<QString, qint64> expected;
        QMap<QString, QByteArray> expectedSha;
        for (bool deleted : {false, true})
            for (auto [p, e] : fattest::ByPath(whole.found, false, deleted).toStdMap())
                if (p.startsWith(inWholeScan + QLatin1Char('/'))) {
                    const QString key = p;
                    expected.insert(key, e->size);
                    if (!deleted)
                        expectedSha.insert(key, whole.Sha(*e));
                }
        QVERIFY(!expected.isEmpty());

        FileByteSource source;
        QVERIFY(source.Open(Fixture(image)));
        CDosPartition scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        QVERIFY(scanner.ScanSpecificFolder(path, found) > 0);
        // Each folder of the path hangs below the one before it.
        uint32_t parent = kScanRootId;
        const QStringList parts = inWholeScan.split(QLatin1Char('/'));
        for (const QString& part : parts) {
            const FoundEntry* step = nullptr;
            for (const FoundEntry& e : found.Entries())
                if (e.IsFolder() && e.parentId == parent && e.name == part)
                    step = &e;
            QVERIFY2(step, qPrintable(part));
            QVERIFY(!step->IsDeleted());
            parent = step->ownId;
        }
        QMap<QString, qint64> got;
        for (const FoundEntry& e : found.Entries()) {
            const QString p = found.PathOf(e);
            if (e.IsFolder()) {
                QVERIFY2(p.startsWith(inWholeScan + QLatin1Char('/')) || inWholeScan.startsWith(p), qPrintable(p));
                continue;
            }
            QVERIFY2(p.startsWith(inWholeScan + QLatin1Char('/')), qPrintable(p));
            got.insert(p, e.size);
            if (expectedSha.contains(p)) {
                const QByteArray sha = fattest::ScannerSha256(
                    [&](const std::function<bool(const char*, size_t)>& f) { return scanner.ReadFoundEntry(e, f); });
                QCOMPARE(sha, expectedSha.value(p));
            }
        }
        QCOMPARE(got, expected);
    }

    void specificFolderNotResolved_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << "NOPE";
        QTest::newRow("a file, not a folder") << "HELLO.TXT";
        QTest::newRow("climbs") << "DOCS/../DOCS";
        QTest::newRow("deleted folder") << "OLD";
        QTest::newRow("empty") << "/";
    }
    // A path that does not lead to a live folder: the directory clusters of
    // the volume are searched instead, so the subfolders and their files are
    // still found (below folders named by their parents or clusters).
    void specificFolderNotResolved()
    {
        QFETCH(QString, path);
        FileByteSource source;
        QVERIFY(source.Open(Fixture("fat16.img")));
        CDosPartition scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        QVERIFY(scanner.ScanSpecificFolder(path, found) > 0);
        QStringList names;
        for (const FoundEntry& e : found.Entries())
            names << e.name;
        QVERIFY(names.contains(QStringLiteral("Long File Name Numbers.txt")));
        QVERIFY(names.contains(QStringLiteral("IMG_0001.jpg")));
        // Root files are not in any directory cluster.
        QVERIFY(!names.contains(QStringLiteral("HELLO.TXT")));
    }

    // A mounted volume's path maps to its device and the path inside it.
    void mountedPathSplits_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("inVolume");
        QTest::newRow("inside a card") << "/media/u/CARD/DCIM/100CAM" << true << "/dev/sdb1" << "DCIM/100CAM";
        QTest::newRow("mount point itself") << "/media/u/CARD" << true << "/dev/sdb1" << "";
        QTest::newRow("name only shares a prefix") << "/media/u/CARD2/x" << true << "/dev/sda2" << "media/u/CARD2/x";
        QTest::newRow("escaped blank in the mount point") << "/media/u/MY CARD/a" << true << "/dev/sdc1" << "a";
        QTest::newRow("relative") << "media/u/CARD" << false << "" << "";
        QTest::newRow("climbs") << "/media/u/CARD/../../etc" << false << "" << "";
    }
    void mountedPathSplits()
    {
        QFETCH(QString, path);
        QFETCH(bool, ok);
        QFETCH(QString, device);
        QFETCH(QString, inVolume);
        const QByteArray info =
            "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
            "40 22 8:17 / /media/u/CARD rw,nosuid shared:2 - vfat /dev/sdb1 rw\n"
            "41 22 8:33 / /media/u/MY\\040CARD rw,nosuid shared:3 - exfat /dev/sdc1 rw\n";
        const auto mounts = platform::ParseMountInfo(info);
        QCOMPARE(mounts.size(), 3);
        QString dev, rest;
        QCOMPARE(SplitMountedPath(mounts, path, &dev, &rest), ok);
        if (ok) {
            QCOMPARE(dev, device);
            QCOMPARE(rest, inVolume);
        }
    }

    // The live mount table: "/" is the root mount's, and a path below the
    // test's own folders splits into a mount's device and the rest.
    void mountedPathOnLiveTable()
    {
        const QVector<platform::MountEntry> mounts = platform::ReadMountTable();
        QVERIFY(!mounts.isEmpty());
        QString rootDevice;
        for (const platform::MountEntry& m : mounts)
            if (m.mountPoint == QLatin1String("/"))
                rootDevice = m.source; // a later mount over "/" hides an earlier one
        QString dev, rest;
        QVERIFY(SplitMountedPath(QStringLiteral("/"), &dev, &rest));
        QCOMPARE(dev, rootDevice);
        QVERIFY(rest.isEmpty());
        const QString here = QDir(QString::fromLocal8Bit(qgetenv("AG_BINARY_DIR"))).absolutePath() + QStringLiteral("/x");
        QVERIFY(SplitMountedPath(here, &dev, &rest));
        QVERIFY(!dev.isEmpty());
        QVERIFY2(here.endsWith(QLatin1Char('/') + rest), qPrintable(here + QLatin1String(" / ") + rest));
        QVERIFY(!SplitMountedPath(QStringLiteral("relative/path"), &dev, &rest));
    }

    // A chosen folder given as a path on the mounted volume being scanned
    // lists the same as the path inside the volume; a path on another
    // mounted volume is no folder of this one.
    void chosenFolderOnMountedVolume_data()
    {
        QTest::addColumn<bool>("exfat");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sameAs"); // empty: no folder of the card
        QTest::newRow("FAT folder on the card") << false << "/media/u/CARD/DOCS/SUB" << "DOCS/SUB";
        QTest::newRow("FAT folder, mount point with a blank") << false << "/media/u/MY CARD/docs" << "DOCS";
        QTest::newRow("FAT path on another volume") << false << "/media/u/OTHER/DOCS" << "";
        QTest::newRow("FAT the card's root itself") << false << "/media/u/CARD" << "";
        QTest::newRow("FAT rooted path on no mount of the card") << false << "/DOCS/SUB" << "DOCS/SUB";
        QTest::newRow("exFAT folder on the card") << true << "/media/u/CARD/dcim" << "DCIM";
        QTest::newRow("exFAT path on another volume") << true << "/media/u/OTHER/DCIM" << "";
    }
    void chosenFolderOnMountedVolume()
    {
        QFETCH(bool, exfat);
        QFETCH(QString, path);
        QFETCH(QString, sameAs);
        const QString image = exfat ? AgTest::FixtureDir() + QStringLiteral("/exfat/basic.img") : Fixture("fat16.img");
        // The card's volume is mounted twice (a bind mount with a blank).
        const QByteArray info = "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                                "40 22 7:0 / /media/u/CARD rw,nosuid shared:2 - vfat " + image.toUtf8() + " rw\n"
                                "41 22 7:0 / /media/u/MY\\040CARD rw,nosuid shared:3 - vfat " + image.toUtf8() + " rw\n"
                                "42 22 8:33 / /media/u/OTHER rw,nosuid shared:4 - vfat /dev/sdc1 rw\n";
        const QVector<platform::MountEntry> mounts = platform::ParseMountInfo(info);
        QCOMPARE(mounts.size(), 4);

        NodeHolder holder(DriveNodeKind::Volume, false);
        VolumeRecord* v = holder.Volume();
        v->sectorCount = uint64_t(QFileInfo(image).size()) / 512;
        v->sectorSizeFactor = 1;
        v->family = exfat ? 3 : 2;
        SetBackingPath(holder.node, image);
        auto list = [&](const QString& chosen) {
            FoundCollector found;
            QStringList paths;
            size_t filed = 0;
            if (exfat) {
                CexFAT scanner;
                scanner.SetMountTable([&] { return mounts; });
                if (scanner.InitScanSource(holder.node))
                    filed = scanner.ScanSpecificFolder(chosen, found);
            } else {
                CDosPartition scanner;
                scanner.SetMountTable([&] { return mounts; });
                if (scanner.InitScanSource(holder.node))
                    filed = scanner.ScanSpecificFolder(chosen, found);
            }
            for (const FoundEntry& e : found.Entries())
                paths << found.PathOf(e) + QLatin1Char(' ') + QString::number(e.size);
            paths.sort();
            return qMakePair(filed, paths);
        };
        const auto got = list(path);
        if (sameAs.isEmpty()) {
            if (exfat) {
                QCOMPARE(got.first, size_t(0));
            } else {
                // The FAT reader then searches the volume's directory
                // clusters, as for a folder that does not exist.
                const auto none = list(QStringLiteral("NO SUCH FOLDER"));
                QVERIFY(got.first > 0);
                QCOMPARE(got, none);
            }
            return;
        }
        const auto want = list(sameAs);
        QVERIFY(want.first > 0);
        QCOMPARE(got.first, want.first);
        QCOMPARE(got.second, want.second);
    }

    // The directory clusters the lost-partition search recorded for a
    // volume (kind 3) are listed by the quick scan even when the boot sector
    // and the root directory are gone; clusters that are no directory, or
    // out of the volume, are passed over.
    void recordedDirectoryClustersAreListed()
    {
        Scan intact;
        QVERIFY(intact.Run(Fixture("fat16.img"), false));
        const FatGeometry geo = intact.scanner.Geometry();
        const auto folders = fattest::ByPath(intact.found, true, false);
        const auto files = fattest::ByPath(intact.found, false, false);
        QVERIFY(folders.contains("DOCS") && files.contains("HELLO.TXT"));
        const uint32_t docs = uint32_t(folders.value("DOCS")->location);
        const uint32_t hello = uint32_t(files.value("HELLO.TXT")->location);

        const QString path = fattest::CopyToTemp(Fixture("fat16.img"), QStringLiteral("lostroot16.img"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.write(QByteArray(512, 0)) == 512);
            QVERIFY(f.seek(qint64(geo.dataStart - geo.rootDirSectors) * 512));
            QVERIFY(f.write(QByteArray(int(geo.rootDirSectors) * 512, 0)) == int(geo.rootDirSectors) * 512);
        }
        NodeHolder holder(DriveNodeKind::LostVolume3, false);
        VolumeRecord* v = holder.Volume();
        v->sectorCount = QFileInfo(path).size() / 512;
        v->sectorSizeFactor = 1;
        v->family = 2;
        v->fileSystemSubCode = 1;
        v->fatPreset1 = geo.fatSectors;
        v->fatPreset2 = geo.reservedSectors;
        v->fatPreset3 = uint16_t(geo.rootDirSectors);
        v->fatPreset4 = uint8_t(geo.sectorsPerCluster);
        const uint32_t recorded[] = { hello, 999999, docs, docs };
        v->valueCount = 4;
        v->valueArray = static_cast<uint32_t*>(malloc(sizeof recorded));
        std::memcpy(v->valueArray, recorded, sizeof recorded);
        SetBackingPath(holder.node, path);

        CDosPartition scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(holder.node));
        scanner.StartQuickScan(found);
        const QString top = QString::number(docs);
        const auto got = fattest::ByPath(found, false, false);
        QVERIFY2(got.contains(top + "/fragmented file.bin"), qPrintable(found.DumpLines().join('\n')));
        QCOMPARE(got.value(top + "/fragmented file.bin")->size, files.value("DOCS/fragmented file.bin")->size);
        QVERIFY(got.contains(top + "/SUB/Long File Name Numbers.txt"));
        QVERIFY(!got.contains("HELLO.TXT"));
        int folderCount = 0;
        for (const FoundEntry& e : found.Entries())
            folderCount += e.IsFolder() && e.name == top;
        QCOMPARE(folderCount, 1);
    }

    // Only photos searched: the scans list the photos and the folders that
    // lead to them, nothing else; what they list is what the whole listing
    // holds at those paths.
    void filteredScanListsChosenTypesAndTheirFolders_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("exfat");
        QTest::addColumn<bool>("deep");
        QTest::newRow("FAT12 quick") << Fixture(QStringLiteral("fat12.img")) << false << false;
        QTest::newRow("FAT16 quick") << Fixture(QStringLiteral("fat16.img")) << false << false;
        QTest::newRow("FAT32 deep") << Fixture(QStringLiteral("fat32.img")) << false << true;
        QTest::newRow("exFAT quick") << AgTest::FixtureDir() + QStringLiteral("/exfat/basic.img") << true << false;
        QTest::newRow("exFAT deep") << AgTest::FixtureDir() + QStringLiteral("/exfat/basic.img") << true << true;
    }
    void filteredScanListsChosenTypesAndTheirFolders()
    {
        QFETCH(QString, image);
        QFETCH(bool, exfat);
        QFETCH(bool, deep);
        auto scan = [&](FoundCollector& found) {
            FileByteSource source;
            QVERIFY(source.Open(image));
            if (exfat) {
                CexFAT scanner;
                QVERIFY(scanner.InitScanSource(&source, 0, 0));
                deep ? scanner.StartDeepScan(found) : scanner.StartQuickScan(found);
            } else {
                CDosPartition scanner;
                QVERIFY(scanner.InitScanSource(&source, 0, 0));
                deep ? scanner.StartDeepScan(found) : scanner.StartQuickScan(found);
            }
        };
        auto paths = [](const FoundCollector& found) {
            QMap<QString, QPair<bool, qint64>> out;
            for (const FoundEntry& e : found.Entries())
                out.insert(found.PathOf(e), qMakePair(e.IsFolder(), qint64(e.size)));
            return out;
        };
        FoundCollector all;
        scan(all);
        const auto everything = paths(all);

        gApp.bScanCategory = {0, 0, 0, 0, 0, 1, 0, 0};
        BuildSelectedFileTypeList(gApp);
        FoundCollector some;
        scan(some);
        gApp.bScanCategory = {1, 0, 0, 0, 0, 0, 0, 0};
        BuildSelectedFileTypeList(gApp);
        const auto listed = paths(some);

        QStringList photos;
        for (auto it = everything.constBegin(); it != everything.constEnd(); ++it)
            if (!it->first && it.key().endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
                photos << it.key();
        QVERIFY(!photos.isEmpty());
        QMap<QString, QPair<bool, qint64>> expected;
        for (const QString& photo : photos) {
            expected.insert(photo, everything.value(photo));
            for (QString folder = photo.section(QLatin1Char('/'), 0, -2); !folder.isEmpty();
                 folder = folder.section(QLatin1Char('/'), 0, -2))
                expected.insert(folder, everything.value(folder));
        }
        // Carved files of the deep scan are filed apart ("Raw Data") by their
        // own type filter; the folder tree is what is compared here.
        QMap<QString, QPair<bool, qint64>> tree;
        for (auto it = listed.constBegin(); it != listed.constEnd(); ++it)
            if (!it.key().startsWith(QLatin1String("Raw Data")))
                tree.insert(it.key(), it.value());
        QCOMPARE(tree.keys(), expected.keys());
        QCOMPARE(tree, expected);
    }

    void stopStillBuildsTheTree()
    {
        gApp.bStopScan = 1;
        Scan scan;
        QVERIFY(scan.Run(Fixture("deep32.img"), true));
        QCOMPARE(int(gApp.bScanAborted.load()), 1);
        QCOMPARE(int(gApp.bStopScan.load()), 0);
    }

    void truncatedAndTinySources()
    {
        // A source shorter than its boot sector claims, and sources of a few
        // bytes: nothing is read beyond them.
        QFile f(Fixture("fat16.img"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(300 * 1024);
        for (int len : {0, 100, 512, 4096, 300 * 1024}) {
            MemoryByteSource source(reinterpret_cast<const uint8_t*>(head.constData()), size_t(len));
            CDosPartition scanner;
            FoundCollector found;
            if (scanner.InitScanSource(&source, 0, 0)) {
                scanner.StartQuickScan(found);
                for (const FoundEntry& e : found.Entries())
                    QVERIFY(IsSafeName(e.name));
            }
        }
    }
};

} // namespace tst_fat_scan

QTEST_GUILESS_MAIN(tst_fat_scan::TestFatScan)
#include "tst_fat_scan.moc"
