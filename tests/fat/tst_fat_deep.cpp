// Damaged FAT volumes made with mkfs.fat and mtools, then broken on purpose:
// a boot region and directory clusters wiped out, directory chains cut,
// parents lost, deleted folders whose first sector is gone, entries without
// attributes, 4 KiB-sector volumes with a bad first sector, unreadable
// sectors in a hashed file.
#include "FatTestHelpers.h"
#include "tests/support/FakeSources.h"
#include "tests/support/FileTypesForTests.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/LowMemoryCheck.h"
#include "platform/DeviceRegistry.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace tst_fat_deep {

using namespace fatfs;

namespace {

using AgTest::ReadAll;
using AgTest::WriteAll;

QString Fixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/fat/") + name; }

QString Scratch(const QString& name)
{
    const QString dir = qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"));
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

bool Tool(const QString& program, const QStringList& args)
{
    return AgTest::Run(program, args).exitCode == 0;
}

// A fresh image of sizeMiB made by mkfs.fat with the given options.
bool MakeImage(const QString& path, int sizeMiB, const QStringList& mkfs)
{
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(sizeMiB) << 20))
        return false;
    f.close();
    return Tool(QStringLiteral("mkfs.fat"), mkfs + QStringList{path});
}

// A file of size bytes whose content depends on seed.
QString DataFile(const QString& name, int size, int seed)
{
    const QString path = Scratch(name);
    QByteArray data(size, 0);
    uint32_t x = uint32_t(seed) * 2654435761u + 1;
    for (char& c : data) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != size)
        return QString();
    return path;
}

bool Copy(const QString& image, const QString& file, const QString& to)
{
    return Tool(QStringLiteral("mcopy"), {QStringLiteral("-i"), image, file, to});
}

// Copies file into folder of the image count times, as F00.BIN, F01.BIN
// and so on in that order, with one mcopy.
bool CopyNumbered(const QString& image, const QString& file, int count, const QString& folder)
{
    const QString dir = Scratch(QStringLiteral("numbered"));
    QDir(dir).removeRecursively();
    if (!QDir().mkpath(dir))
        return false;
    QStringList args{QStringLiteral("-i"), image};
    for (int i = 0; i < count; ++i) {
        const QString copy = dir + QStringLiteral("/F%1.BIN").arg(i, 2, 10, QLatin1Char('0'));
        if (!QFile::copy(file, copy))
            return false;
        args << copy;
    }
    args << folder + QLatin1Char('/');
    const bool ok = Tool(QStringLiteral("mcopy"), args);
    QDir(dir).removeRecursively();
    return ok;
}

using Scan = fattest::ReaderScan<CDosPartition>;

const FoundEntry* FindByName(const FoundCollector& found, const QString& name, bool folder)
{
    for (const FoundEntry& e : found.Entries())
        if (e.name == name && e.IsFolder() == folder)
            return &e;
    return nullptr;
}

const FoundEntry* FolderAtCluster(const FoundCollector& found, uint32_t cluster)
{
    for (const FoundEntry& e : found.Entries())
        if (e.IsFolder() && e.location == cluster && e.fsCode == FoundFsCode::Fat)
            return &e;
    return nullptr;
}

QStringList ChildNames(const FoundCollector& found, uint32_t parent)
{
    QStringList out;
    for (const FoundEntry& e : found.Entries())
        if (e.parentId == parent)
            out << e.name;
    out.sort();
    return out;
}

// Sets the FAT16 entry of cluster in every FAT copy.
void SetFat16Entry(QByteArray& image, const FatGeometry& geo, uint32_t cluster, uint16_t value)
{
    for (uint32_t copy = 0; copy < geo.numberOfFats; ++copy) {
        const qint64 at = (qint64(geo.reservedSectors) + qint64(copy) * geo.fatSectors) * geo.bytesPerSector + 2 * qint64(cluster);
        platform::StoreLE16(image.data() + at, value);
    }
}

qint64 ClusterOffset(const FatGeometry& geo, uint32_t cluster)
{
    return qint64(geo.ClusterToSector(cluster)) * geo.bytesPerSector;
}

// The file-type database beside the executables, loaded into gApp.
bool LoadFileTypes() { return AgTest::LoadBuiltFileTypes(); }

// SHA-256 of what a scanner reads for each file carved into the found list.
QSet<QByteArray> CarvedDigests(CDosPartition& scanner)
{
    QSet<QByteArray> out;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        if ((rec->bAttributes & 0x10) || !(rec->bFlags & kFoundBySignature))
            continue;
        out.insert(fattest::ScannerSha256([&](const std::function<bool(const char*, size_t)>& f) {
            return scanner.ReadFoundEntry(FoundListIntake::FromRecord(*rec), f);
        }));
    }
    return out;
}

// Keeps the offsets of the MFT records the deep scan hands over.
std::vector<uint64_t> g_ntfsOffsets;
size_t KeepNtfsOffsets(const NtfsRemainsContext&, const std::vector<uint64_t>& offsets)
{
    g_ntfsOffsets = offsets;
    return 0;
}

// Makes a FAT16 image of one-sector clusters whose folder BIG holds
// that many 600-byte files over two directory clusters, then wipes the first
// cluster and frees the chain; *second is the cluster left behind.
void BuildBrokenDirectory(const QString& image, int files, uint32_t* second, FatGeometry* geoOut)
{
    QVERIFY(MakeImage(image, 8, {QStringLiteral("-F"), QStringLiteral("16"), QStringLiteral("-s"), QStringLiteral("1")}));
    QVERIFY(Tool(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/BIG")}));
    const QString data = DataFile(QStringLiteral("f.bin"), 600, 7);
    QVERIFY(CopyNumbered(image, data, files, QStringLiteral("::/BIG")));
    Scan intact;
    QVERIFY(intact.Run(image, false));
    const FatGeometry geo = intact.scanner.Geometry();
    QCOMPARE(geo.ClusterBytes(), uint64_t(512));
    const uint32_t first = uint32_t(fattest::ByPath(intact.found, true, false).value("BIG")->location);
    const std::vector<uint32_t> chain = intact.scanner.GetClusterChain(first, false, 0);
    QCOMPARE(chain.size(), size_t(2));
    QByteArray bytes = ReadAll(image);
    bytes.replace(int(ClusterOffset(geo, first)), 512, QByteArray(512, 0));
    for (uint32_t c : chain)
        SetFat16Entry(bytes, geo, c, 0);
    QVERIFY(WriteAll(image, bytes));
    *second = chain[1];
    *geoOut = geo;
}

} // namespace

class TestFatDeep : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("MTOOLS_SKIP_CHECK", "1");
        QVERIFY(AgTest::HaveTool(QStringLiteral("mkfs.fat")));
        QVERIFY(AgTest::HaveTool(QStringLiteral("mcopy")));
    }
    void init()
    {
        gApp.bStopScan = 0;
        gApp.bScanAborted = 0;
        gApp.bPauseScan = 0;
        gApp.bStoppedForLowMemory = 0;
    }

    // No boot sector, no FAT, no root and not one directory cluster left:
    // the deep scan still carves the volume sector by sector and hands the
    // MFT records it meets to the NTFS reader.
    void wipedVolumeIsStillCarved()
    {
        QVERIFY2(LoadFileTypes(), AgTest::FileTypesMissing());
        QByteArray image = ReadAll(Fixture("carve16.img"));
        QVERIFY(!image.isEmpty());
        // Boot sector, FATs and root directory go.
        const auto* boot = reinterpret_cast<const uint8_t*>(image.constData());
        const int dataStart = (platform::LoadLE16(boot + 14) + boot[16] * platform::LoadLE16(boot + 22)) * 512
                              + platform::LoadLE16(boot + 17) * 32;
        QVERIFY(dataStart > 512 && dataStart < (1 << 20));
        image.replace(0, dataStart, QByteArray(dataStart, 0));
        for (int at = 0; at + 512 <= image.size(); at += 512)
            if (IsDotPairSector(reinterpret_cast<const uint8_t*>(image.constData()) + at, 512))
                image.replace(at, 64, QByteArray(64, 0));
        // An MFT record of an older volume in the middle of the data.
        const int record = image.size() / 2;
        image.replace(record, 5, QByteArray("FILE0"));
        SetNtfsRemainsHandler(&KeepNtfsOffsets);
        g_ntfsOffsets.clear();
        FreeFoundList();
        MemoryByteSource source(reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size()));
        CDosPartition scanner;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        {
            FoundListIntake intake(ScannerCode::Fat, QStringLiteral("wiped"));
            scanner.StartDeepScan(intake);
            ResultSink::Instance().Flush();
        }
        SetNtfsRemainsHandler(nullptr);
        QCOMPARE(scanner.Geometry().sectorsPerCluster, 1u);
        QVERIFY(!scanner.HasUsableFat());
        const QSet<QByteArray> carved = CarvedDigests(scanner);
        QVERIFY(carved.contains(AgTest::Sha256OfFile(Fixture("carve-a.jpg"))));
        QVERIFY(carved.contains(AgTest::Sha256OfFile(Fixture("carve-b.jpg"))));
        QCOMPARE(g_ntfsOffsets, (std::vector<uint64_t>{uint64_t(record)}));
        FreeFoundList();
        FreeFileTypeLists();
    }

    // A deleted photo listed by its directory entry is not carved a second
    // time from its free first cluster.
    void listedDeletedFileIsNotCarvedAgain()
    {
        QVERIFY2(LoadFileTypes(), AgTest::FileTypesMissing());
        const QString image = fattest::CopyToTemp(Fixture("fat16.img"), QStringLiteral("deleted-photo.img"));
        QVERIFY(!image.isEmpty());
        QVERIFY(Tool(QStringLiteral("mdel"), {QStringLiteral("-i"), image, QStringLiteral("::/Photos 2024/IMG_0001.jpg")}));
        FreeFoundList();
        FileByteSource source;
        QVERIFY(source.Open(image));
        CDosPartition scanner;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        {
            FoundListIntake intake(ScannerCode::Fat, QStringLiteral("deleted-photo"));
            scanner.StartDeepScan(intake);
            ResultSink::Instance().Flush();
        }
        QByteArray deletedSha;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            if ((rec->bAttributes & 0x10) || !(rec->bFlags & ::kFoundDeleted) || (rec->bFlags & kFoundBySignature))
                continue;
            if (FoundRecordPath(*rec).endsWith(QLatin1String("MG_0001.jpg")))
                deletedSha = fattest::ScannerSha256([&](const std::function<bool(const char*, size_t)>& f) {
                    return scanner.ReadFoundEntry(FoundListIntake::FromRecord(*rec), f);
                });
        }
        QVERIFY(!deletedSha.isEmpty());
        QVERIFY(!CarvedDigests(scanner).contains(deletedSha));
        FreeFoundList();
        FreeFileTypeLists();
    }

    // Folders whose parent directory is gone: two that share a lost parent
    // hang under one placeholder "Folder p" below "Lost Folders" (an id of
    // its own), and one whose ".." names the root hangs under the scan root.
    void lostParentsShareOnePlaceholder()
    {
        const QString image = Scratch(QStringLiteral("lost-parent.img"));
        QVERIFY(MakeImage(image, 8, {QStringLiteral("-F"), QStringLiteral("16"), QStringLiteral("-s"), QStringLiteral("1")}));
        QVERIFY(Tool(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/P"), QStringLiteral("::/P/A"),
                                             QStringLiteral("::/P/B"), QStringLiteral("::/C")}));
        QVERIFY(Copy(image, DataFile(QStringLiteral("x.bin"), 3000, 1), QStringLiteral("::/P/A/X.BIN")));
        QVERIFY(Copy(image, DataFile(QStringLiteral("y.bin"), 3000, 2), QStringLiteral("::/P/B/Y.BIN")));
        QVERIFY(Copy(image, DataFile(QStringLiteral("z.bin"), 3000, 3), QStringLiteral("::/C/Z.BIN")));
        Scan intact;
        QVERIFY(intact.Run(image, false));
        const FatGeometry geo = intact.scanner.Geometry();
        const auto folders = fattest::ByPath(intact.found, true, false);
        QVERIFY(folders.contains("P/A") && folders.contains("P/B") && folders.contains("C"));
        const uint32_t p = uint32_t(folders.value("P")->location);
        const uint32_t a = uint32_t(folders.value("P/A")->location);
        const uint32_t b = uint32_t(folders.value("P/B")->location);
        const uint32_t c = uint32_t(folders.value("C")->location);

        // The root region and P's directory are wiped.
        QByteArray bytes = ReadAll(image);
        const qint64 root = qint64(geo.dataStart - geo.rootDirSectors) * geo.bytesPerSector;
        bytes.replace(int(root), int(geo.rootDirSectors * geo.bytesPerSector), QByteArray(int(geo.rootDirSectors * geo.bytesPerSector), 0));
        bytes.replace(int(ClusterOffset(geo, p)), int(geo.ClusterBytes()), QByteArray(int(geo.ClusterBytes()), 0));
        QVERIFY(WriteAll(image, bytes));

        Scan deep;
        QVERIFY(deep.Run(image, true));
        const FoundEntry* fa = FolderAtCluster(deep.found, a);
        const FoundEntry* fb = FolderAtCluster(deep.found, b);
        const FoundEntry* fc = FolderAtCluster(deep.found, c);
        QVERIFY(fa && fb && fc);
        QCOMPARE(fa->parentId, fb->parentId);
        const FoundEntry* placeholder = deep.found.Find(fa->parentId);
        QVERIFY(placeholder);
        QCOMPARE(placeholder->name, QStringLiteral("Folder %1").arg(p));
        QCOMPARE(placeholder->parentId, kLostFoldersId);
        QVERIFY(placeholder->ownId != kLostFoldersId);
        int placeholders = 0;
        for (const FoundEntry& e : deep.found.Entries())
            placeholders += e.name == placeholder->name ? 1 : 0;
        QCOMPARE(placeholders, 1);
        QCOMPARE(fc->parentId, kScanRootId);
        QCOMPARE(fc->name, QStringLiteral("Folder %1").arg(c));
        QCOMPARE(ChildNames(deep.found, fa->ownId), QStringList{QStringLiteral("X.BIN")});
        QCOMPARE(ChildNames(deep.found, fc->ownId), QStringList{QStringLiteral("Z.BIN")});
    }

    // A later cluster of a directory whose first cluster and chain are gone:
    // at least two plausible entries make it a "Broken" folder of its files;
    // a single entry is not enough.
    void brokenDirectoryCluster_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("inSecondCluster");
        QTest::newRow("one entry") << 15 << 1;
        QTest::newRow("two entries") << 16 << 2;
        QTest::newRow("six entries") << 20 << 6;
    }
    void brokenDirectoryCluster()
    {
        QFETCH(int, files);
        QFETCH(int, inSecondCluster);
        const QString image = Scratch(QStringLiteral("broken.img"));
        uint32_t second = 0;
        FatGeometry geo;
        BuildBrokenDirectory(image, files, &second, &geo);
        if (QTest::currentTestFailed())
            return;

        Scan deep;
        QVERIFY(deep.Run(image, true));
        const FoundEntry* broken = FindByName(deep.found, QStringLiteral("Broken%1").arg(second), true);
        if (inSecondCluster < 2) {
            QVERIFY(!broken);
            return;
        }
        QVERIFY(broken);
        QCOMPARE(broken->parentId, kScanRootId);
        QVERIFY(broken->IsDeleted());
        QStringList expected;
        for (int i = files - inSecondCluster; i < files; ++i)
            expected << QStringLiteral("F%1.BIN").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(ChildNames(deep.found, broken->ownId), expected);
        for (const FoundEntry& e : deep.found.Entries())
            if (e.parentId == broken->ownId) {
                QVERIFY(e.IsDeleted());
                QCOMPARE(e.size, int64_t(600));
            }
    }

    // The quick scan of a volume found by the lost-partition search (its
    // geometry recorded, its boot sector gone) looks for broken directory
    // clusters too.
    void brokenClusterInRecordedVolume()
    {
        const QString image = Scratch(QStringLiteral("broken-recorded.img"));
        uint32_t second = 0;
        FatGeometry geo;
        BuildBrokenDirectory(image, 20, &second, &geo);
        if (QTest::currentTestFailed())
            return;
        QFile f(image);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(QByteArray(512, 0)), qint64(512));
        f.close();
        DriveNode* node = NewDriveNode(DriveNodeKind::LostVolume14, 300, NewVolumeRecord());
        VolumeRecord* v = VolumeOf(node);
        v->sectorCount = uint64_t(QFileInfo(image).size()) / 512;
        v->sectorSizeFactor = 1;
        v->family = 2;
        v->fileSystemSubCode = 1;
        v->fatPreset1 = geo.fatSectors;
        v->fatPreset2 = geo.reservedSectors;
        v->fatPreset3 = uint16_t(geo.rootDirSectors);
        v->fatPreset4 = uint8_t(geo.sectorsPerCluster);
        SetBackingPath(node, image);
        CDosPartition scanner;
        FoundCollector found;
        const bool ok = scanner.InitScanSource(node);
        if (ok)
            scanner.StartQuickScan(found);
        FreeDriveNodes(node);
        QVERIFY(ok);
        QVERIFY(!scanner.DeepScanRan());
        const FoundEntry* broken = FindByName(found, QStringLiteral("Broken%1").arg(second), true);
        QVERIFY(broken);
        QCOMPARE(ChildNames(found, broken->ownId).size(), 6);
    }

    // A deleted folder whose first sector was overwritten: its entries are
    // still read from the first later sector of its cluster that holds one.
    void deletedFolderWithoutDotPair()
    {
        const QString image = Scratch(QStringLiteral("nodot.img"));
        QVERIFY(MakeImage(image, 16, {QStringLiteral("-F"), QStringLiteral("16"), QStringLiteral("-s"), QStringLiteral("4")}));
        QVERIFY(Tool(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/GONE")}));
        const QString data = DataFile(QStringLiteral("g.bin"), 700, 9);
        QVERIFY(CopyNumbered(image, data, 20, QStringLiteral("::/GONE")));
        Scan intact;
        QVERIFY(intact.Run(image, false));
        const FatGeometry geo = intact.scanner.Geometry();
        const uint32_t cluster = uint32_t(fattest::ByPath(intact.found, true, false).value("GONE")->location);
        QVERIFY(Tool(QStringLiteral("mdeltree"), {QStringLiteral("-i"), image, QStringLiteral("::/GONE")}));
        QByteArray bytes = ReadAll(image);
        bytes.replace(int(ClusterOffset(geo, cluster)), 512, QByteArray(512, 0));
        QVERIFY(WriteAll(image, bytes));

        Scan quick;
        QVERIFY(quick.Run(image, false));
        const FoundEntry* folder = FolderAtCluster(quick.found, cluster);
        QVERIFY(folder);
        QVERIFY(folder->IsDeleted());
        // Sector 0 held ".", ".." and F00..F13; sector 1 the rest.
        QStringList expected;
        for (int i = 14; i < 20; ++i)
            expected << QStringLiteral("X%1.BIN").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(ChildNames(quick.found, folder->ownId), expected);
    }

    // An entry without any attribute: a folder when its first cluster
    // begins with '.', else a file.
    void entryWithoutAttribute_data()
    {
        QTest::addColumn<QByteArray>("shortName");
        QTest::addColumn<QString>("inside"); // a path below it, or empty for a file
        QTest::newRow("folder") << QByteArray("DOCS       ") << "DOCS/SUB/Long File Name Numbers.txt";
        QTest::newRow("file") << QByteArray("HELLO   TXT") << "";
    }
    void entryWithoutAttribute()
    {
        QFETCH(QByteArray, shortName);
        QFETCH(QString, inside);
        Scan intact;
        QVERIFY(intact.Run(Fixture("fat16.img"), false));
        const FatGeometry geo = intact.scanner.Geometry();
        QByteArray bytes = ReadAll(Fixture("fat16.img"));
        const int root = int((geo.dataStart - geo.rootDirSectors) * geo.bytesPerSector);
        int at = -1;
        for (int off = root; off < root + int(geo.rootDirSectors * geo.bytesPerSector); off += 32)
            if (bytes.mid(off, 11) == shortName)
                at = off;
        QVERIFY(at >= 0);
        bytes[at + 11] = 0;
        MemoryByteSource source(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        CDosPartition scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        scanner.StartQuickScan(found);
        const QString name = shortName.startsWith("DOCS") ? QStringLiteral("DOCS") : QStringLiteral("HELLO.TXT");
        const FoundEntry* e = FindByName(found, name, !inside.isEmpty());
        QVERIFY(e);
        QCOMPARE(e->parentId, kScanRootId);
        if (!inside.isEmpty())
            QVERIFY(fattest::ByPath(found, false, false).contains(inside));
        else
            QCOMPARE(e->size, int64_t(3000));
    }

    // A FAT32 volume of 4 KiB sectors whose first sector is unreadable as a
    // boot sector: the backup six sectors in (24 KiB, not 3 KiB) is used.
    void backupBootSectorOfLargeSectors()
    {
        const QString image = Scratch(QStringLiteral("fat32-4k.img"));
        QVERIFY(MakeImage(image, 280, {QStringLiteral("-F"), QStringLiteral("32"), QStringLiteral("-S"), QStringLiteral("4096"),
                                       QStringLiteral("-s"), QStringLiteral("1")}));
        QVERIFY(Copy(image, DataFile(QStringLiteral("h.bin"), 5000, 11), QStringLiteral("::/HELLO.BIN")));
        QFile f(image);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(0);
        f.write(QByteArray(512, 0));
        f.close();

        DriveNode* node = NewDriveNode(DriveNodeKind::Volume, 300, NewVolumeRecord());
        VolumeRecord* v = VolumeOf(node);
        v->sectorCount = uint64_t(QFileInfo(image).size()) / 4096;
        v->sectorSizeFactor = 8;
        v->family = 2;
        SetBackingPath(node, image);
        CDosPartition scanner;
        FoundCollector found;
        const bool set = scanner.InitScanSource(node);
        if (set)
            scanner.StartQuickScan(found);
        FreeDriveNodes(node);
        QVERIFY(set);
        QVERIFY(!scanner.DeepScanRan());
        QCOMPARE(scanner.Geometry().bytesPerSector, 4096u);
        const FoundEntry* e = FindByName(found, QStringLiteral("HELLO.BIN"), false);
        QVERIFY(e);
        QCOMPARE(e->size, int64_t(5000));
        QFile::remove(image);
    }

    // One unreadable sector inside a hashed file costs only that sector:
    // the rest of its cluster is read again sector by sector.
    void hashedClusterRetriedBySector()
    {
        const QByteArray image = ReadAll(Fixture("fat16.img"));
        QVERIFY(!image.isEmpty());
        Scan intact;
        QVERIFY(intact.Run(Fixture("fat16.img"), false));
        const FoundEntry* file = fattest::ByPath(intact.found, false, false).value("DOCS/SUB/Long File Name Numbers.txt");
        QVERIFY(file);
        const FatGeometry geo = intact.scanner.Geometry();
        QVERIFY(geo.sectorsPerCluster >= 4);
        QByteArray whole;
        QVERIFY(intact.scanner.ReadFoundEntry(*file, [&](const char* p, size_t n) {
            whole.append(p, int(n));
            return true;
        }));
        QCOMPARE(whole.size(), 70000);

        // The second sector of the file's second cluster fails.
        const uint32_t second = intact.scanner.GetClusterChain(uint32_t(file->location), false, 0).at(1);
        const uint64_t bad = uint64_t(ClusterOffset(geo, second)) + geo.bytesPerSector;
        AgTest::BadRangeSource source(std::vector<uint8_t>(image.begin(), image.end()), bad, bad + geo.bytesPerSector);
        CDosPartition scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        scanner.StartQuickScan(found);
        const FoundEntry* again = fattest::ByPath(found, false, false).value("DOCS/SUB/Long File Name Numbers.txt");
        QVERIFY(again);
        QByteArray fed;
        QVERIFY(!scanner.ReadFoundEntry(*again, [&](const char* p, size_t n) {
            fed.append(p, int(n));
            return true;
        }));
        QByteArray expected = whole;
        const int inFile = int(geo.ClusterBytes() + geo.bytesPerSector);
        expected.replace(inFile, int(geo.bytesPerSector), QByteArray(int(geo.bytesPerSector), 0));
        QCOMPARE(fed.size(), expected.size());
        QVERIFY(fed == expected);
    }

    // The whole-source sector scan offers the source in its own sectors: a
    // 4 KiB-sector disk finds the photo that starts on a 4 KiB boundary (its
    // location in 4 KiB units, its data read back whole) and not the one
    // that starts 512 bytes past one; 512-byte sectors find both.
    void sectorScanInSourceSectors_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("findsUnaligned");
        QTest::newRow("512-byte sectors") << 1 << true;
        QTest::newRow("4 KiB sectors") << 8 << false;
    }
    void sectorScanInSourceSectors()
    {
        QFETCH(int, unit);
        QFETCH(bool, findsUnaligned);
        QVERIFY2(LoadFileTypes(), AgTest::FileTypesMissing());
        const QByteArray a = ReadAll(Fixture("carve-a.jpg"));
        const QByteArray b = ReadAll(Fixture("carve-b.jpg"));
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QByteArray disk(2 << 20, 0);
        const int alignedAt = 8 * 4096;
        const int unalignedAt = 128 * 4096 + 512;
        disk.replace(alignedAt, a.size(), a);
        disk.replace(unalignedAt, b.size(), b);
        const QString image = Scratch(QStringLiteral("units.img"));
        QVERIFY(WriteAll(image, disk));
        platform::DeviceRegistry::Instance().MapImageFiles({image + QStringLiteral("@%1").arg(512 * unit)});
        DriveNode* node = NewDriveNode(DriveNodeKind::RemovableDisk, 300, NewDiskRecord());
        DiskRecord* d = DiskOf(node);
        d->driveNumber = 128;
        d->sectorCount = uint64_t(disk.size()) / uint64_t(512 * unit);
        d->sectorSizeFactor = uint32_t(unit);
        FreeFoundList();
        CDosPartition scanner;
        const bool set = scanner.InitScanSource(node);
        size_t carved = 0;
        if (set)
            carved = scanner.StartSectorScan(QStringLiteral("units"), false);
        QMap<uint64_t, QByteArray> byLocation;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            if ((rec->bAttributes & 0x10) || !(rec->bFlags & kFoundBySignature))
                continue;
            FileHash hash(QCryptographicHash::Sha256);
            scanner.HashFoundFile(*rec, hash);
            byLocation.insert(rec->qwFirstUnit, hash.Result().toHex());
        }
        FreeDriveNodes(node);
        platform::DeviceRegistry::Instance().ClearImageMapping();
        FreeFoundList();
        FreeFileTypeLists();
        QVERIFY(set);
        QVERIFY(carved >= 1);
        QCOMPARE(byLocation.value(uint64_t(alignedAt / (512 * unit))), AgTest::Sha256(a));
        const bool unalignedFound = byLocation.contains(uint64_t(unalignedAt / 512)) && unit == 1;
        QCOMPARE(unalignedFound, findsUnaligned);
        if (findsUnaligned)
            QCOMPARE(byLocation.value(uint64_t(unalignedAt / 512)), AgTest::Sha256(b));
    }

    // Failed reads past the limit and a short memory are asked about in the
    // sector scan: "stop" ends it before the photo behind the damage, "go
    // on" finds the photo and is not asked again.
    void sectorScanAlerts_data()
    {
        QTest::addColumn<QString>("alert");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("finds");
        QTest::newRow("bad sectors, stop") << "bad" << 1 << false;
        QTest::newRow("bad sectors, go on") << "bad" << 2 << true;
        QTest::newRow("low memory, stop") << "memory" << 1 << false;
        QTest::newRow("low memory, go on") << "memory" << 2 << true;
    }
    void sectorScanAlerts()
    {
        QFETCH(QString, alert);
        QFETCH(int, answer);
        QFETCH(bool, finds);
        QVERIFY2(LoadFileTypes(), AgTest::FileTypesMissing());
        const QByteArray a = ReadAll(Fixture("carve-a.jpg"));
        // The first MiB cannot be read (2,048 unreadable sectors, past the
        // alert limit); the photo lies well after it.
        std::vector<uint8_t> disk(12u << 20, 0);
        std::memcpy(disk.data() + (9u << 20), a.constData(), size_t(a.size()));
        const bool bad = alert == QLatin1String("bad");
        AgTest::BadRangeSource source(std::move(disk), bad ? 0 : ~0ull - 1, bad ? (1u << 20) : ~0ull);
        const uint32_t oldLimit = gApp.nBadSectorLimit;
        const uint8_t oldWarning = gApp.bLowMemoryWarning;
        gApp.nBadSectorLimit = 64;
        gApp.nBadSectorCount = 0;
        gApp.bLowMemoryAccepted = 0;
        if (!bad) {
            gApp.bLowMemoryWarning = 1;
            SetMemoryLoadProbe([] { return 99.0; });
        }
        FreeFoundList();
        CDosPartition scanner;
        int badAlerts = 0, memoryAlerts = 0;
        connect(&scanner, &CDosPartition::BadSectorAlert, [&](int* a) { ++badAlerts; *a = answer; });
        connect(&scanner, &CDosPartition::LowMemoryWarningAlert, [&](int* a) { ++memoryAlerts; *a = answer; });
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        const size_t carved = scanner.StartSectorScan(QStringLiteral("alerts"), false);
        gApp.nBadSectorLimit = oldLimit;
        gApp.bLowMemoryWarning = oldWarning;
        SetMemoryLoadProbe(nullptr);
        gApp.bLowMemoryAccepted = 0;
        FreeFoundList();
        FreeFileTypeLists();
        QCOMPARE(badAlerts, bad ? 1 : 0);
        QCOMPARE(memoryAlerts, bad ? 0 : 1);
        QCOMPARE(carved >= 1, finds);
        gApp.bStopScan = 0;
    }

    // A type folder of the sector scan holds 2,500 files; the next one of
    // that type opens the folder named by the label and "1".
    void sectorScanOverflowFolder()
    {
        QVERIFY2(LoadFileTypes(), AgTest::FileTypesMissing());
        const QString tiny = Scratch(QStringLiteral("tiny.jpg"));
        QVERIFY(Tool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("8x8"), QStringLiteral("xc:red"), tiny}));
        const QByteArray jpeg = ReadAll(tiny);
        QVERIFY(!jpeg.isEmpty() && jpeg.size() <= 512);
        const int hits = 2501;
        std::vector<uint8_t> disk(size_t(hits + 8) * 512, 0);
        for (int i = 0; i < hits; ++i)
            std::memcpy(disk.data() + size_t(i + 4) * 512, jpeg.constData(), size_t(jpeg.size()));
        MemoryByteSource source(std::move(disk));
        FreeFoundList();
        CDosPartition scanner;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        QCOMPARE(scanner.StartSectorScan(QStringLiteral("many"), false), size_t(hits));
        QMap<QString, int> perFolder;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
            if (!(rec->bAttributes & 0x10) && (rec->bFlags & kFoundBySignature))
                ++perFolder[FoundRecordPath(*rec).section(QLatin1Char('/'), 0, -2)];
        FreeFoundList();
        FreeFileTypeLists();
        QCOMPARE(perFolder.size(), 2);
        const QString first = perFolder.firstKey();
        QCOMPARE(perFolder.value(first), 2500);
        QCOMPARE(perFolder.value(first + QLatin1Char('1')), 1);
    }

    // A deleted FAT32 entry that lost the high half of its first cluster: a
    // photo is found again by its signature at the cluster whose high half
    // is tried next; a text file (no signature to test) keeps the low half.
    void deletedFat32FirstClusterSearch()
    {
        const QString image = Scratch(QStringLiteral("fat32-high.img"));
        QVERIFY(MakeImage(image, 40, {QStringLiteral("-F"), QStringLiteral("32"), QStringLiteral("-s"), QStringLiteral("1")}));
        QVERIFY(Tool(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/DIR")}));
        const QString filler = Scratch(QStringLiteral("filler.bin"));
        {
            QFile f(filler);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(0x10000) * 512));
        }
        QVERIFY(Copy(image, filler, QStringLiteral("::/FILL.BIN")));
        QFile::remove(filler);
        QVERIFY(Copy(image, Fixture("carve-a.jpg"), QStringLiteral("::/DIR/PIC.JPG")));
        QVERIFY(Copy(image, DataFile(QStringLiteral("note.txt"), 3000, 5), QStringLiteral("::/DIR/NOTE.TXT")));
        Scan intact;
        QVERIFY(intact.Run(image, false));
        const auto files = fattest::ByPath(intact.found, false, false);
        QVERIFY(files.contains("DIR/PIC.JPG") && files.contains("DIR/NOTE.TXT"));
        const uint32_t pic = uint32_t(files.value("DIR/PIC.JPG")->location);
        const uint32_t note = uint32_t(files.value("DIR/NOTE.TXT")->location);
        QVERIFY(pic > 0xFFFF && note > 0xFFFF);
        const uint32_t dir = uint32_t(fattest::ByPath(intact.found, true, false).value("DIR")->location);
        QVERIFY(dir <= 0xFFFF); // the folder's own cluster does not give the high half
        const FatGeometry geo = intact.scanner.Geometry();

        QVERIFY(Tool(QStringLiteral("mdel"), {QStringLiteral("-i"), image, QStringLiteral("::/DIR/PIC.JPG"), QStringLiteral("::/DIR/NOTE.TXT")}));
        QByteArray bytes = ReadAll(image);
        const int at = int(ClusterOffset(geo, dir));
        int patched = 0;
        for (int off = at; off < at + int(geo.ClusterBytes()); off += 32) {
            const QByteArray name = bytes.mid(off + 1, 10);
            if (uint8_t(bytes[off]) == 0xE5 && (name == "IC     JPG" || name == "OTE    TXT")) {
                bytes[off + 20] = 0;
                bytes[off + 21] = 0;
                ++patched;
            }
        }
        QCOMPARE(patched, 2);
        QVERIFY(WriteAll(image, bytes));

        Scan quick;
        QVERIFY(quick.Run(image, false));
        const auto deleted = fattest::ByPath(quick.found, false, true);
        const FoundEntry* photo = nullptr;
        const FoundEntry* text = nullptr;
        for (auto it = deleted.begin(); it != deleted.end(); ++it) {
            if (it.key().endsWith(QLatin1String("IC.JPG")))
                photo = it.value();
            if (it.key().endsWith(QLatin1String("OTE.TXT")))
                text = it.value();
        }
        QVERIFY(photo && text);
        QCOMPARE(photo->location, uint64_t(pic));
        QCOMPARE(text->location, uint64_t(note & 0xFFFF));
        const QByteArray sha = fattest::ScannerSha256(
            [&](const std::function<bool(const char*, size_t)>& f) { return quick.scanner.ReadFoundEntry(*photo, f); });
        QCOMPARE(sha, AgTest::Sha256OfFile(Fixture("carve-a.jpg")));
        QFile::remove(image);
    }

    // A quick scan that cannot use the boot sector says that it becomes a
    // deep scan, and the scan modes follow. The scan thread never pumps
    // events for the notice: an event posted before the scan is still
    // waiting after it.
    void quickScanAnnouncesTheSwitch()
    {
        QByteArray bytes = ReadAll(Fixture("fat16.img"));
        bytes.replace(0, 512, QByteArray(512, 0));
        MemoryByteSource source(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        CDosPartition scanner;
        QSignalSpy shown(&scanner, &CDosPartition::ShowSwitchToDeepScanMode);
        QSignalSpy closed(&scanner, &CDosPartition::ShowSwitchToDeepScanModeClose);
        gApp.bQuickScanMode = 1;
        gApp.bDeepScanMode = 0;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        bool posted = false;
        QMetaObject::invokeMethod(&scanner, [&] { posted = true; }, Qt::QueuedConnection);
        scanner.StartQuickScan(found);
        QVERIFY(!posted);
        QCoreApplication::processEvents();
        QVERIFY(posted);
        QVERIFY(scanner.DeepScanRan());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(int(gApp.bQuickScanMode.load()), 0);
        QCOMPARE(int(gApp.bDeepScanMode.load()), 1);
        QCOMPARE(int(gApp.nDeepScanRunning.load()), 1);

        // An intact volume stays a quick scan.
        gApp.bQuickScanMode = 1;
        gApp.bDeepScanMode = 0;
        Scan quick;
        QSignalSpy none(&quick.scanner, &CDosPartition::ShowSwitchToDeepScanMode);
        QVERIFY(quick.Run(Fixture("fat16.img"), false));
        QCOMPARE(none.count(), 0);
        QCOMPARE(int(gApp.bQuickScanMode.load()), 1);
    }
};

} // namespace tst_fat_deep

QTEST_GUILESS_MAIN(tst_fat_deep::TestFatDeep)
#include "tst_fat_deep.moc"
