// What the HFS+ deep search finds in free blocks besides catalog nodes: the
// directories of an older FAT volume and an MFT record of an older NTFS
// volume (rebuilt into folders, read back from where they lie), a photo
// recognised by its signature (carved into "Raw Data"), the low-memory stop
// that leaves the remains unsearched, and the saving of all three by the
// probe.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteOrder.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/ntfs/NtfsRegistration.h"
#include "recovery/fs/ntfs/NtfsRemains.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/LowMemoryCheck.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/support/FileTypesForTests.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace tst_hfs_remains {

namespace {

using AgTest::ReadAll;

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/hfs/") + name; }

QByteArray Sha(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(); }

// The written HFS+ volume with three things planted into a run of its free
// blocks: an old FAT volume's directories and a text file (cluster 0 of
// that volume at fatOrigin, two sectors per cluster), the MFT record of
// note.txt from a small NTFS volume, and a JPEG photo.
struct Planted {
    std::vector<uint8_t> image;
    QByteArray fatNote;
    QByteArray ntfsNote;
    QByteArray jpeg;
    uint64_t fatOrigin = 0; // sector
    uint64_t recordAt = 0;  // byte
    uint64_t jpegAt = 0;    // byte
    uint64_t bitmapAt = 0;  // byte of the allocation bitmap
};

bool Plant(Planted* p)
{
    const QByteArray image = ReadAll(Img(QStringLiteral("basic.img")));
    const QJsonObject layout = QJsonDocument::fromJson(ReadAll(Img(QStringLiteral("basic.img.json")))).object();
    const QByteArray ntfs = ReadAll(Img(QStringLiteral("ntfs-note.img")));
    p->jpeg = ReadAll(AgTest::TestDataDir() + QStringLiteral("/jpeg/Canon_40D.jpg"));
    if (image.size() < 4096 || layout.isEmpty() || ntfs.isEmpty() || p->jpeg.isEmpty())
        return false;
    p->image.assign(image.begin(), image.end());
    const uint32_t block = uint32_t(layout.value(QStringLiteral("block")).toInt());
    const uint32_t blocks = BigEndian32(p->image.data() + 1024 + 44);
    p->bitmapAt = uint64_t(layout.value(QStringLiteral("allocationFile")).toDouble());
    const uint64_t lostNode = uint64_t(layout.value(QStringLiteral("lostNode")).toDouble()) / block;
    // A run of free blocks long enough for all three.
    const uint32_t need = uint32_t((100 * 1024 + uint64_t(p->jpeg.size())) / block + 2);
    uint32_t first = 0, run = 0;
    for (uint32_t b = 1; b < blocks && run < need; ++b) {
        const bool used = p->image[p->bitmapAt + b / 8] & (0x80 >> (b % 8));
        if (used || b == lostNode) {
            run = 0;
            continue;
        }
        if (run++ == 0)
            first = b;
    }
    if (run < need)
        return false;
    const uint64_t base = uint64_t(first) * block;

    // The FAT directories: root (cluster 2) -> PHOTOS (40) -> SUB (45) ->
    // NOTE.TXT (cluster 50, 1,500 bytes).
    p->fatOrigin = base / 512;
    auto at = [&](uint32_t cluster) { return p->image.data() + (p->fatOrigin + 2ull * cluster) * 512; };
    auto entry = [](uint8_t* e, const char* name11, uint8_t attr, uint32_t cluster, uint32_t size) {
        std::memcpy(e, name11, 11);
        e[11] = attr;
        std::memset(e + 12, 0, 20);
        e[24] = 0x2F;
        e[25] = 0x4E;
        e[26] = uint8_t(cluster);
        e[27] = uint8_t(cluster >> 8);
        for (int i = 0; i < 4; ++i)
            e[28 + i] = uint8_t(size >> (8 * i));
    };
    entry(at(2), "PHOTOS     ", 0x10, 40, 0);
    entry(at(40), ".          ", 0x10, 40, 0);
    entry(at(40) + 32, "..         ", 0x10, 0, 0);
    entry(at(40) + 64, "SUB        ", 0x10, 45, 0);
    entry(at(45), ".          ", 0x10, 45, 0);
    entry(at(45) + 32, "..         ", 0x10, 40, 0);
    entry(at(45) + 64, "NOTE    TXT", 0x20, 50, 1500);
    p->fatNote.resize(1500);
    for (int i = 0; i < p->fatNote.size(); ++i)
        p->fatNote[i] = char('a' + i % 23);
    std::memcpy(at(50), p->fatNote.constData(), size_t(p->fatNote.size()));

    // The MFT record that names note.txt.
    const QByteArray name = QByteArray::fromRawData(reinterpret_cast<const char*>(u"note.txt"), 16);
    int record = -1;
    for (int i = ntfs.indexOf("FILE0"); i >= 0 && record < 0; i = ntfs.indexOf("FILE0", i + 1))
        if (i % 512 == 0 && ntfs.mid(i, 1024).contains(name))
            record = i;
    if (record < 0)
        return false;
    p->ntfsNote = QByteArrayLiteral("An old note kept in an NTFS record.\n");
    p->recordAt = base + 104 * 512 + 4096; // past the FAT file, on its own sectors
    std::memcpy(p->image.data() + p->recordAt, ntfs.constData() + record, 1024);

    p->jpegAt = (p->recordAt + 1024 + block - 1) / block * block;
    std::memcpy(p->image.data() + p->jpegAt, p->jpeg.constData(), size_t(p->jpeg.size()));
    return p->jpegAt + uint64_t(p->jpeg.size()) <= base + uint64_t(run) * block;
}

// The MFT record of photo.jpg from ntfs-photo.img, its data's first run
// pointed at cluster `cluster` (4 KiB clusters); empty when the record or a
// run that can hold the number is not there.
QByteArray PhotoRecord(uint32_t cluster)
{
    const QByteArray ntfs = ReadAll(Img(QStringLiteral("ntfs-photo.img")));
    const QByteArray name = QByteArray::fromRawData(reinterpret_cast<const char*>(u"photo.jpg"), 18);
    QByteArray rec;
    for (int i = ntfs.indexOf("FILE0"); i >= 0 && rec.isEmpty(); i = ntfs.indexOf("FILE0", i + 1))
        if (i % 1024 == 0 && ntfs.mid(i, 1024).contains(name))
            rec = ntfs.mid(i, 1024);
    if (rec.isEmpty())
        return {};
    auto u16 = [&rec](int at) { return int(uint8_t(rec[at])) | int(uint8_t(rec[at + 1])) << 8; };
    auto u32 = [&](int at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    for (int at = u16(20); at + 16 < rec.size() && u32(at) != 0xFFFFFFFF && u32(at + 4) >= 16; at += int(u32(at + 4))) {
        if (u32(at) != 0x80 || rec[at + 8] != 1)
            continue;
        const int run = at + u16(at + 32);
        const int lengthWidth = uint8_t(rec[run]) & 0x0F;
        const int offsetWidth = uint8_t(rec[run]) >> 4;
        if (offsetWidth < 2 || offsetWidth > 4 || cluster >= (1u << (8 * offsetWidth - 1)))
            return {};
        for (int b = 0; b < offsetWidth; ++b)
            rec[run + 1 + lengthWidth + b] = char(cluster >> (8 * b));
        return rec;
    }
    return {};
}

uint32_t g_remainsClusterBytes = 0;

// The NTFS handler, told the old volume's cluster size (the records planted
// do not tell it).
size_t FileRemainsOfKnownClusterSize(const NtfsRemainsContext& context, const std::vector<uint64_t>& offsets)
{
    if (context.ntfsClusterBytes)
        *context.ntfsClusterBytes = g_remainsClusterBytes;
    NtfsRemainsContext c = context;
    c.ntfsClusterBytes = nullptr;
    return ntfs::FileNtfsRemains(c, offsets);
}

QString PathOf(const FoundCollector& found, uint32_t id)
{
    const FoundEntry* e = found.Find(id);
    return e ? found.PathOf(*e) : QString();
}

QByteArray ReadBack(MacFileSys& fs, uint32_t id, bool* complete)
{
    QByteArray data;
    *complete = false;
    if (!fs.ReadFileData(id, [&data](const char* p, size_t n) {
            data.append(p, int(n));
            return true;
        }, complete))
        return QByteArray("(not read)");
    return data;
}

} // namespace

class TestHfsRemains : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void remainsOfOtherVolumes_data();
    void remainsOfOtherVolumes();
    void carvesFreeBlocksOnly_data();
    void carvesFreeBlocksOnly();
    void ntfsPhotoGetsTheSignatureCheck_data();
    void ntfsPhotoGetsTheSignatureCheck();
    void probeSavesWhatTheDeepScanFound();
};

void TestHfsRemains::initTestCase() { ntfs::RegisterNtfsReader(); }

void TestHfsRemains::remainsOfOtherVolumes_data()
{
    QTest::addColumn<bool>("lowMemory");
    QTest::newRow("deep scan") << false;
    // The low-memory alert answered with "stop": what the catalog gave is
    // kept, the remains are not searched.
    QTest::newRow("stopped for low memory") << true;
}

void TestHfsRemains::remainsOfOtherVolumes()
{
    QFETCH(bool, lowMemory);
    Planted p;
    QVERIFY(Plant(&p));
    MemoryByteSource source(p.image);
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    int alerts = 0;
    if (lowMemory) {
        gApp.bLowMemoryWarning = 1;
        gApp.bLowMemoryAccepted = 0;
        SetMemoryLoadProbe([] { return 99.0; });
        connect(&fs, &MacFileSys::LowMemoryWarningAlert, [&alerts](int* answer) {
            ++alerts;
            *answer = 1;
        });
    }
    FoundCollector found;
    fs.StartDeepScan(found);
    if (lowMemory) {
        SetMemoryLoadProbe({});
        gApp.bLowMemoryWarning = 0;
        const bool stopped = gApp.bStoppedForLowMemory.load();
        gApp.bStoppedForLowMemory = 0;
        gApp.bStopScan = 0;
        QCOMPARE(alerts, 1);
        QVERIFY(stopped);
        QVERIFY(!found.Find(kFatFoldersId));
        for (const FoundEntry& e : found.Entries())
            QVERIFY2(e.fsCode == FoundFsCode::HfsPlus, qPrintable(found.PathOf(e)));
        return;
    }
    QCOMPARE(fs.Stats().fatDirectories, 2u);
    QCOMPARE(fs.Stats().ntfsRecords, 1u);
    const FoundEntry* fatFile = nullptr;
    const FoundEntry* ntfsFile = nullptr;
    for (const FoundEntry& e : found.Entries()) {
        if (e.fsCode == FoundFsCode::Fat && !e.IsFolder())
            fatFile = &e;
        if (e.fsCode == FoundFsCode::Ntfs && !e.IsFolder())
            ntfsFile = &e;
    }
    QVERIFY2(fatFile && ntfsFile, qPrintable(found.DumpLines().join(QLatin1Char('\n'))));
    QCOMPARE(PathOf(found, fatFile->ownId), QStringLiteral("FAT Folders/PHOTOS/SUB/NOTE.TXT"));
    uint64_t sector = 0;
    QVERIFY(FatRemainsSearch::FirstSectorOf(*fatFile, &sector));
    QCOMPARE(sector, p.fatOrigin + 100);
    QVERIFY(PathOf(found, ntfsFile->ownId).endsWith(QLatin1String("/note.txt")));
    QCOMPARE(ntfsFile->size, int64_t(p.ntfsNote.size()));
    // Both read back through the HFS+ reader, by id and by the program's
    // found record.
    struct Case {
        const FoundEntry* entry;
        QByteArray want;
    };
    for (const Case& c : {Case{fatFile, p.fatNote}, Case{ntfsFile, p.ntfsNote}}) {
        QVERIFY(fs.IsFoundOutsideCatalog(c.entry->ownId));
        bool complete = false;
        QCOMPARE(ReadBack(fs, c.entry->ownId, &complete), c.want);
        QVERIFY(complete);
        const FoundFileRecord rec = FoundListIntake::ToRecord(*c.entry);
        QByteArray viaRecord;
        QVERIFY(fs.ReadFileData(rec, [&viaRecord](const char* d, size_t n) {
            viaRecord.append(d, int(n));
            return true;
        }, &complete));
        QCOMPARE(viaRecord, c.want);
    }
    // The catalog's own files are still there, unchanged.
    QCOMPARE(fs.Stats().nodesSkipped, 0u);
}

void TestHfsRemains::carvesFreeBlocksOnly_data()
{
    QTest::addColumn<bool>("blocksInUse");
    QTest::newRow("photo in free blocks") << false;
    // The same bytes in blocks the bitmap gives to a file are that file's
    // data, not a lost photo.
    QTest::newRow("photo in blocks in use") << true;
}

void TestHfsRemains::carvesFreeBlocksOnly()
{
    QFETCH(bool, blocksInUse);
    QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
    Planted p;
    QVERIFY(Plant(&p));
    if (blocksInUse) {
        for (uint64_t b = p.jpegAt / 4096; b * 4096 < p.jpegAt + uint64_t(p.jpeg.size()); ++b)
            p.image[p.bitmapAt + b / 8] |= uint8_t(0x80 >> (b % 8));
    }
    FreeFoundList();
    MemoryByteSource source(p.image);
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    FoundListIntake intake(ScannerCode::HfsPlus, QStringLiteral("HFS+"));
    fs.StartDeepScan(intake);
    ResultSink::Instance().Flush();
    QCOMPARE(fs.Stats().carvedFiles, blocksInUse ? 0u : 1u);
    int carved = 0;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        if ((rec->bAttributes & kFoundAttrFolder) || !(rec->bFlags & kFoundBySignature)
            || rec->bFileSystemCode != uint8_t(FoundFsCode::HfsPlus))
            continue;
        ++carved;
        QCOMPARE(rec->qwFirstUnit, p.jpegAt / 512);
        QCOMPARE(rec->nSize, qint64(p.jpeg.size()));
        QByteArray data;
        bool complete = false;
        QVERIFY(fs.ReadFileData(*rec, [&data](const char* d, size_t n) {
            data.append(d, int(n));
            return true;
        }, &complete));
        QVERIFY(complete);
        QCOMPARE(Sha(data), Sha(p.jpeg));
    }
    QCOMPARE(carved, blocksInUse ? 0 : 1);
    FreeFoundList();
}

void TestHfsRemains::ntfsPhotoGetsTheSignatureCheck_data()
{
    QTest::addColumn<uint32_t>("clusterBytes");
    QTest::addColumn<bool>("checked");
    QTest::newRow("cluster size known") << 4096u << true;
    QTest::newRow("cluster size not known") << 0u << false;
}

void TestHfsRemains::ntfsPhotoGetsTheSignatureCheck()
{
    // A photo's MFT record in free blocks whose data run names the photo
    // planted there: once the old cluster size is known, the photo's first
    // sector gets the signature check (its block: what the finder measured).
    QFETCH(uint32_t, clusterBytes);
    QFETCH(bool, checked);
    QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
    Planted p;
    QVERIFY(Plant(&p));
    const QByteArray record = PhotoRecord(uint32_t(p.jpegAt / 4096));
    QVERIFY(!record.isEmpty());
    std::memcpy(p.image.data() + p.recordAt + 2048, record.constData(), 1024);
    g_remainsClusterBytes = clusterBytes;
    const PfnFileNtfsRemains old = NtfsRemainsHandler();
    SetNtfsRemainsHandler(&FileRemainsOfKnownClusterSize);
    FreeFoundList();
    MemoryByteSource source(p.image);
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    {
        FoundListIntake intake(ScannerCode::HfsPlus, QStringLiteral("HFS+"));
        fs.StartDeepScan(intake);
        ResultSink::Instance().Flush();
    }
    SetNtfsRemainsHandler(old);
    int photos = 0;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        if (rec->bFileSystemCode != uint8_t(FoundFsCode::Ntfs) || (rec->bAttributes & kFoundAttrFolder))
            continue;
        const bool photo = FoundRecordName(*rec) == QLatin1String("photo.jpg");
        photos += photo;
        // The note is no photo: never checked.
        QCOMPARE(rec->bFragmentMode == 8, photo && checked);
        if (photo && checked) {
            QVERIFY(rec->pFragments);
            QVERIFY(static_cast<const uint32_t*>(rec->pFragments)[1] > 0);
        }
    }
    QCOMPARE(photos, 1);
    FreeFoundList();
}

void TestHfsRemains::probeSavesWhatTheDeepScanFound()
{
    Planted p;
    QVERIFY(Plant(&p));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("planted.img"));
    {
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(reinterpret_cast<const char*>(p.image.data()), qint64(p.image.size())), qint64(p.image.size()));
    }
    const QString dest = dir.filePath(QStringLiteral("out"));
    const AgTest::ProcessResult r =
        AgTest::Run(AgTest::ProbePath(), QStringList{QStringLiteral("recover"), image, dest, QStringLiteral("--deep")}, 240000);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QSet<QByteArray> saved;
    QDirIterator it(dest, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        saved.insert(AgTest::Sha256OfFile(it.next()));
    QVERIFY2(saved.contains(Sha(p.fatNote)), r.out.constData());
    QVERIFY2(saved.contains(Sha(p.ntfsNote)), r.out.constData());
    QVERIFY2(saved.contains(Sha(p.jpeg)), r.out.constData());
    QVERIFY2(!r.out.contains("incomplete"), r.out.constData());
}

} // namespace tst_hfs_remains

QTEST_GUILESS_MAIN(tst_hfs_remains::TestHfsRemains)
#include "tst_hfs_remains.moc"
