// The exFAT deep scan against damaged and reused volumes, and the filing of
// what the FAT and exFAT readers list into the program's found list: the
// file-type view and the hashing during the scan, a volume without a usable
// boot region, no carving after a stop, no second copy of a listed file
// among the carved ones, MFT records met in free clusters, and unreadable
// sectors inside a hashed file.
#include "FatTestHelpers.h"
#include "tests/support/FakeSources.h"
#include "tests/support/FileTypesForTests.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/app/FileHash.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/LowMemoryCheck.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"

#include <QFile>
#include <QtTest>
#include <cstring>

namespace tst_exfat_deep {

using namespace fatfs;

namespace {

QString ExFatFixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/exfat/") + name; }

std::vector<uint8_t> ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    return std::vector<uint8_t>(all.begin(), all.end());
}

bool LoadFileTypes() { return AgTest::LoadBuiltFileTypes(); }

// The files of the found list (not folders), carved or listed.
QList<FoundFileRecord*> FoundFiles(bool carved)
{
    QList<FoundFileRecord*> out;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
        if (!(rec->bAttributes & 0x10) && bool(rec->bFlags & kFoundBySignature) == carved)
            out << rec;
    return out;
}

QByteArray Sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// A deep scan of an image into the program's found list: "stop" stops it
// and "memory flag" raises the low-memory flag when the cluster pass starts
// (its first message), "memory alert" answers the low-memory alert with a
// stop, "earlier" leaves the abort of a scan before; "none" lets it run.
template <class Scanner>
void DeepScanWithStop(const QString& image, ScannerCode code, const QString& how, unsigned* carved)
{
    FileByteSource source;
    QVERIFY(source.Open(image));
    Scanner scanner;
    QVERIFY(scanner.InitScanSource(&source, 0, 0));
    if (how == QLatin1String("earlier"))
        gApp.bScanAborted = 1;
    if (how == QLatin1String("memory alert")) {
        gApp.bLowMemoryWarning = 1;
        gApp.bLowMemoryAccepted = 0;
        SetMemoryLoadProbe([] { return 99.0; });
        QObject::connect(&scanner, &Scanner::LowMemoryWarningAlert, [](int* answer) { *answer = 1; });
    }
    QObject::connect(&scanner, &Scanner::ProcessInfo, [how](const QString& text) {
        if (text == QLatin1String("Searching lost folders...")) {
            if (how == QLatin1String("stop"))
                gApp.bStopScan = 1;
            if (how == QLatin1String("memory flag"))
                gApp.bStoppedForLowMemory = 1;
        }
    });
    {
        FoundListIntake intake(code, QStringLiteral("stopped"));
        scanner.StartDeepScan(intake);
        ResultSink::Instance().Flush();
    }
    SetMemoryLoadProbe({});
    gApp.bLowMemoryWarning = 0;
    *carved = scanner.CarvedFiles();
}

// Reads a carved file of the found list in full.
bool HashRecord(FatFamilyReader& scanner, const FoundFileRecord& rec, FileHash& hash)
{
    return scanner.HashFoundFile(rec, hash);
}

// A deep scan of the volume image at path as a volume of a drive whose type
// says removable or not: the size and SHA-256 of the file carved at cluster
// index (size -1 when there is none).
template <class Scanner>
void ScanCard(const QString& path, uint64_t bytes, uint8_t family, uint8_t subCode, bool removable, ScannerCode code,
              uint32_t index, int64_t* size, QByteArray* sha)
{
    DriveNode* node = NewDriveNode(DriveNodeKind(1), 300, NewVolumeRecord());
    VolumeRecord* v = VolumeOf(node);
    v->sectorCount = bytes / 512;
    v->sectorSizeFactor = 1;
    v->family = family;
    v->fileSystemSubCode = subCode;
    const char16_t type[] = u"REMOVABLE";
    char16_t text[32] = {};
    if (removable)
        std::memcpy(text, type, sizeof(type));
    std::memcpy(v->driveTypeText, text, sizeof(text));
    SetBackingPath(node, path);
    Scanner scanner;
    const bool ok = scanner.InitScanSource(node);
    FreeDriveNodes(node);
    QVERIFY(ok);
    QCOMPARE(scanner.DriveSetup().removableSource, removable);
    {
        FoundListIntake intake(code, QStringLiteral("card"));
        scanner.StartDeepScan(intake);
        ResultSink::Instance().Flush();
    }
    *size = -1;
    for (FoundFileRecord* rec : FoundFiles(true))
        if (rec->qwFirstUnit == index) {
            *size = rec->nSize;
            FileHash hash(QCryptographicHash::Sha256);
            QVERIFY(HashRecord(scanner, *rec, hash));
            *sha = hash.Result().toHex();
        }
}

} // namespace

class TestExFatDeep : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gApp.bStopScan = 0;
        gApp.bScanAborted = 0;
        gApp.bStoppedForLowMemory = 0;
        FreeFoundList();
        FreeFoundHashes();
    }
    void cleanup()
    {
        FreeFoundList();
        FreeFoundHashes();
        gApp.bHashDuringScanning = 0;
        gApp.lstHashAlgorithms.clear();
        gApp.lstTypeViewIds.clear();
        FreeAllVideoPieces();
    }

    // Every file a FAT or exFAT scan lists joins the file-type view and is
    // hashed during the scan with what the reader reads for it.
    void listedFilesJoinTypeViewAndAreHashed_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("exfat");
        QTest::addColumn<bool>("deep");
        QTest::newRow("exFAT quick") << ExFatFixture("basic.img") << true << false;
        QTest::newRow("exFAT deep") << ExFatFixture("lost.img") << true << true;
        QTest::newRow("FAT16 quick") << AgTest::FixtureDir() + QStringLiteral("/fat/fat16.img") << false << false;
    }
    void listedFilesJoinTypeViewAndAreHashed()
    {
        QFETCH(QString, image);
        QFETCH(bool, exfat);
        QFETCH(bool, deep);
        gApp.bHashDuringScanning = 1;
        gApp.lstHashAlgorithms = {5}; // SHA-256
        FileByteSource source;
        QVERIFY2(source.Open(image), qPrintable(image));
        CexFAT ex;
        CDosPartition fat;
        std::function<QByteArray(const FoundFileRecord&)> readBack;
        {
            FoundListIntake intake(exfat ? ScannerCode::ExFat : ScannerCode::Fat, QStringLiteral("volume"));
            if (exfat) {
                QVERIFY(ex.InitScanSource(&source, 0, 0));
                deep ? ex.StartDeepScan(intake) : ex.StartQuickScan(intake);
                readBack = [&](const FoundFileRecord& rec) {
                    return fattest::ScannerSha256([&](const std::function<bool(const char*, size_t)>& f) {
                        return ex.ReadFoundEntry(FoundListIntake::FromRecord(rec), f);
                    });
                };
            } else {
                QVERIFY(fat.InitScanSource(&source, 0, 0));
                // The scan worker's part for a reader that does not set up
                // the filing itself.
                const FoundFileFiling filing(intake, fat.FileFilingSetup());
                deep ? fat.StartDeepScan(intake) : fat.StartQuickScan(intake);
                readBack = [&](const FoundFileRecord& rec) {
                    return fattest::ScannerSha256([&](const std::function<bool(const char*, size_t)>& f) {
                        return fat.ReadFoundEntry(FoundListIntake::FromRecord(rec), f);
                    });
                };
            }
            ResultSink::Instance().Flush();
        }
        const QList<FoundFileRecord*> files = FoundFiles(false);
        QVERIFY(files.size() >= 2);
        int typed = 0;
        for (FoundFileRecord* rec : files) {
            const QString name = FoundRecordName(*rec);
            if (rec->dwTypeFolderId != 0) {
                ++typed;
                QVERIFY(TypeFolderRecords(rec->dwTypeFolderId).contains(rec));
            }
            const QByteArray digest = FoundFileDigest(*rec, 5);
            QVERIFY2(!digest.isEmpty(), qPrintable(name));
            QCOMPARE(digest.toLower(), readBack(*rec));
        }
        QVERIFY(typed > 0);
        QVERIFY(!gApp.lstTypeViewIds.isEmpty());
    }

    // The filing a reader lends the intake: a size beyond the volume is
    // filed as 0, files join the type view (folders do not), and the
    // intake's own hooks come back when the filing ends.
    void filingHooksOfTheIntake_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("filedSize");
        QTest::newRow("inside the volume") << qint64(800) << qint64(800);
        QTest::newRow("the whole volume") << qint64(4096) << qint64(4096);
        QTest::newRow("beyond the volume") << qint64(4097) << qint64(0);
    }
    void filingHooksOfTheIntake()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, filedSize);
        FoundListIntake intake(ScannerCode::ExFat, QStringLiteral("hooks"));
        int hashed = 0;
        {
            FoundFileFilingSetup setup;
            setup.reader = CarvingReader::ExFat;
            setup.fsCode = FoundFsCode::ExFat;
            setup.volumeBytes = [] { return uint64_t(4096); };
            setup.hasher = [&](const FoundFileRecord&, FileHash& hash) {
                ++hashed;
                hash.AddData("x", 1);
                return true;
            };
            gApp.bHashDuringScanning = 1;
            gApp.lstHashAlgorithms = {5};
            const FoundFileFiling filing(intake, setup);
            QVERIFY(intake.FileHooks()->beforeFile && intake.FileHooks()->afterFile);
            FoundEntry folder;
            folder.ownId = 2;
            folder.parentId = kScanRootId;
            folder.name = QStringLiteral("DCIM");
            folder.attribute = 0x10;
            folder.fsCode = FoundFsCode::ExFat;
            intake.InsertFoundRecord(folder);
            FoundEntry file;
            file.ownId = 3;
            file.parentId = 2;
            file.name = QStringLiteral("IMG_0001.JPG");
            file.attribute = 0x20;
            file.size = size;
            file.location = 5;
            file.fsCode = FoundFsCode::ExFat;
            intake.InsertFoundRecord(file);
            // A file without a name is shown under its own id.
            file.ownId = 4;
            file.name.clear();
            file.size = 10;
            intake.InsertFoundRecord(file);
        }
        QVERIFY(!intake.FileHooks()->beforeFile && !intake.FileHooks()->afterFile);
        ResultSink::Instance().Flush();
        QCOMPARE(intake.Filed(), 3u);
        const QList<FoundFileRecord*> files = FoundFiles(false);
        QCOMPARE(files.size(), 2);
        QCOMPARE(qint64(files.front()->nSize), filedSize);
        QVERIFY(files.front()->dwTypeFolderId != 0);
        QCOMPARE(FoundRecordName(*files.back()), QStringLiteral("4"));
        QCOMPARE(hashed, 2); // the files, not the folder
    }

    // The system attribute of an entry becomes the record's system mark
    // (which the hashing may leave out); the other attributes do not.
    void systemAttributeMarksTheRecord_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<bool>("system");
        QTest::newRow("archive") << 0x20 << false;
        QTest::newRow("system") << 0x04 << true;
        QTest::newRow("hidden system archive") << 0x26 << true;
        QTest::newRow("read-only") << 0x01 << false;
    }
    void systemAttributeMarksTheRecord()
    {
        QFETCH(int, attribute);
        QFETCH(bool, system);
        FoundEntry e;
        e.ownId = 9;
        e.parentId = 1;
        e.attribute = uint8_t(attribute);
        e.size = 10;
        const FoundFileRecord rec = FoundListIntake::ToRecord(e);
        QCOMPARE(bool(rec.bReaderFlags & 0x80), system);
        QCOMPARE(int(rec.bAttributes), attribute);
    }

    // Both boot regions gone: the deep scan still walks the volume as
    // 512-byte clusters, finds the lost directory cluster and carves the
    // JPEG of the free clusters with its exact contents; a quick scan hands
    // over to it.
    void deepScanWithoutBootRegion_data()
    {
        QTest::addColumn<bool>("quickFirst");
        QTest::newRow("deep scan") << false;
        QTest::newRow("quick scan hands over") << true;
    }
    void deepScanWithoutBootRegion()
    {
        QFETCH(bool, quickFirst);
        QVERIFY2(LoadFileTypes(), AgTest::FileTypesMissing());
        std::vector<uint8_t> bytes = ReadAll(ExFatFixture("lost.img"));
        QVERIFY(bytes.size() > 24 * 512);
        std::memset(bytes.data(), 0, 24 * 512); // main and backup boot regions
        MemoryByteSource source(std::move(bytes));
        CexFAT scanner;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        QStringList notices;
        connect(&scanner, &CexFAT::ShowSwitchToDeepScanMode, [&](bool) { notices << QStringLiteral("shown"); });
        connect(&scanner, &CexFAT::ShowSwitchToDeepScanModeClose, [&] { notices << QStringLiteral("closed"); });
        gApp.bQuickScanMode = quickFirst ? 1 : 0;
        gApp.bDeepScanMode = quickFirst ? 0 : 1;
        gApp.nDeepScanRunning = 0;
        size_t filed = 0;
        {
            FoundListIntake intake(ScannerCode::ExFat, QStringLiteral("no boot"));
            filed = quickFirst ? scanner.StartQuickScan(intake) : scanner.StartDeepScan(intake);
            ResultSink::Instance().Flush();
        }
        QVERIFY(filed > 0);
        // The switch from the quick scan is noted in the scan modes and shown.
        const QStringList shownAndClosed{QStringLiteral("shown"), QStringLiteral("closed")};
        QCOMPARE(notices, quickFirst ? shownAndClosed : QStringList());
        QCOMPARE(int(gApp.bQuickScanMode.load()), 0);
        QCOMPARE(int(gApp.bDeepScanMode.load()), 1);
        QCOMPARE(int(gApp.nDeepScanRunning.load()), 1);
        QVERIFY(scanner.FallbackGeometry());
        QVERIFY(!scanner.HasUsableFat());
        QCOMPARE(scanner.Geometry().ClusterBytes(), uint64_t(512));
        bool lostListed = false;
        for (FoundFileRecord* rec : FoundFiles(false))
            lostListed |= FoundRecordPath(*rec).endsWith(QLatin1String("/lost photo.jpg"));
        QVERIFY(lostListed);
        QSet<QByteArray> carved;
        for (FoundFileRecord* rec : FoundFiles(true))
            carved.insert(fattest::ScannerSha256([&](const std::function<bool(const char*, size_t)>& f) {
                return scanner.ReadFoundEntry(FoundListIntake::FromRecord(*rec), f);
            }));
        QVERIFY(carved.contains(AgTest::Sha256OfFile(ExFatFixture("stray.jpg"))));
        FreeFileTypeLists();
    }

    // The carving pass of a FAT or exFAT deep scan runs last. A stop during
    // the cluster pass (turned into an abort by the final phase), the
    // low-memory flag raised there, or the user's stop at the low-memory
    // alert leaves it out, while the tree of what the listing found is
    // filed; an abort left from the scan before does not.
    void noCarvingAfterStop_data()
    {
        QTest::addColumn<bool>("exfat");
        QTest::addColumn<QString>("how");
        QTest::addColumn<uint>("minCarved"); // 0: nothing is carved
        QTest::addColumn<bool>("aborted");   // the scan ends as an abort
        QTest::newRow("FAT16, not stopped") << false << "none" << 2u << false;
        QTest::newRow("FAT16, stopped") << false << "stop" << 0u << true;
        QTest::newRow("FAT16, stopped for low memory") << false << "memory flag" << 0u << false;
        QTest::newRow("FAT16, an earlier scan was stopped") << false << "earlier" << 2u << true;
        QTest::newRow("exFAT, stop asked") << true << "stop" << 0u << true;
        QTest::newRow("exFAT, stopped at the low-memory alert") << true << "memory alert" << 0u << true;
    }
    void noCarvingAfterStop()
    {
        QFETCH(bool, exfat);
        QFETCH(QString, how);
        QFETCH(uint, minCarved);
        QFETCH(bool, aborted);
        QVERIFY2(LoadFileTypes(), AgTest::FileTypesMissing());
        unsigned carved = 0;
        if (exfat)
            DeepScanWithStop<CexFAT>(ExFatFixture("lost.img"), ScannerCode::ExFat, how, &carved);
        else
            DeepScanWithStop<CDosPartition>(AgTest::FixtureDir() + QStringLiteral("/fat/carve16.img"), ScannerCode::Fat, how, &carved);
        if (QTest::currentTestFailed())
            return;
        if (minCarved) {
            QVERIFY(carved >= minCarved);
            QVERIFY(!FoundFiles(true).isEmpty());
        } else {
            QCOMPARE(carved, 0u);
            QVERIFY(FoundFiles(true).isEmpty());
        }
        QCOMPARE(bool(gApp.bScanAborted.load()), aborted);
        QCOMPARE(bool(gApp.bStoppedForLowMemory.load()), how.startsWith(QLatin1String("memory")));
        QVERIFY(!gApp.bStopScan.load());
        // What the listing found is still there.
        const QString listed = exfat ? QStringLiteral("kept.txt") : QStringLiteral("HELLO.TXT");
        bool kept = false;
        for (FoundFileRecord* rec : FoundFiles(false))
            kept |= FoundRecordName(*rec) == listed;
        QVERIFY2(kept, qPrintable(listed));
        FreeFileTypeLists();
    }

    // The data of a listed deleted file is not carved a second time; a JPEG
    // that nothing lists still is. The deleted photo gets the signature
    // check of its first sector (its result block on the record); a file
    // that is no photo gets none.
    void listedFileIsCheckedNotCarvedAgain()
    {
        QVERIFY2(LoadFileTypes(), AgTest::FileTypesMissing());
        // Where the lost directory's photo lies.
        uint64_t photoCluster = 0;
        int64_t photoSize = 0;
        {
            FileByteSource source;
            QVERIFY(source.Open(ExFatFixture("lost.img")));
            CexFAT scanner;
            FoundCollector found;
            QVERIFY(scanner.InitScanSource(&source, 0, 0));
            scanner.StartDeepScan(found);
            for (const FoundEntry& e : found.Entries())
                if (e.name == QLatin1String("lost photo.jpg")) {
                    photoCluster = e.location;
                    photoSize = e.size;
                }
            FreeFoundList();
        }
        QVERIFY(photoCluster >= 2);
        // Put a real JPEG there, as long as the entry says.
        const std::vector<uint8_t> jpeg = ReadAll(ExFatFixture("stray.jpg"));
        QVERIFY(!jpeg.empty());
        std::vector<uint8_t> bytes = ReadAll(ExFatFixture("lost.img"));
        CexFAT probe;
        MemoryByteSource probeSource(bytes);
        QVERIFY(probe.InitScanSource(&probeSource, 0, 0) && probe.OpenVolumeStructures());
        const uint64_t at = probe.ClusterToSector(uint32_t(photoCluster)) * probe.Geometry().bytesPerSector;
        const size_t n = std::min<size_t>(jpeg.size(), size_t(photoSize));
        std::memcpy(bytes.data() + at, jpeg.data(), n);
        std::memset(bytes.data() + at + n, 0, size_t(photoSize) - n);

        MemoryByteSource source(std::move(bytes));
        CexFAT scanner;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        {
            FoundListIntake intake(ScannerCode::ExFat, QStringLiteral("listed"));
            scanner.StartDeepScan(intake);
            ResultSink::Instance().Flush();
        }
        QVERIFY(scanner.CarvedFiles() >= 1);
        int checked = 0;
        for (FoundFileRecord* rec : FoundFiles(false)) {
            const QString name = FoundRecordName(*rec);
            if (name == QLatin1String("lost photo.jpg")) {
                QCOMPARE(int(rec->bFragmentMode), 8);
                QVERIFY(rec->pFragments);
                QVERIFY(static_cast<const uint32_t*>(rec->pFragments)[1] > 0); // the length the finder measured
                ++checked;
            } else {
                QVERIFY2(rec->bFragmentMode != 8, qPrintable(name));
            }
        }
        QCOMPARE(checked, 1);
        for (FoundFileRecord* rec : FoundFiles(true)) {
            const uint64_t clusterBytes = scanner.Geometry().ClusterBytes();
            const uint64_t clusters = (uint64_t(photoSize) + clusterBytes - 1) / clusterBytes;
            QVERIFY2(rec->qwFirstUnit < photoCluster || rec->qwFirstUnit >= photoCluster + clusters,
                     qPrintable(FoundRecordPath(*rec)));
        }
        FreeFileTypeLists();
    }

    // A camera movie whose index part and media data lie apart in two runs
    // of free clusters: on a removable source the carved index piece and the
    // data piece are joined into one movie of its whole length (and it reads
    // back as the original); on a fixed volume it stays the first piece.
    void moviePiecesJoinOnRemovableSource_data()
    {
        QTest::addColumn<bool>("exfat");
        QTest::addColumn<bool>("removable");
        QTest::newRow("FAT16 camera card") << false << true;
        QTest::newRow("FAT16 fixed volume") << false << false;
        QTest::newRow("exFAT camera card") << true << true;
        QTest::newRow("exFAT fixed volume") << true << false;
    }
    void moviePiecesJoinOnRemovableSource()
    {
        QFETCH(bool, exfat);
        QFETCH(bool, removable);
        QVERIFY2(LoadFileTypes(), AgTest::FileTypesMissing());
        QFile m(AgTest::FixtureDir() + QStringLiteral("/carving-media/split1.mp4"));
        QVERIFY(m.open(QIODevice::ReadOnly));
        const QByteArray movie = m.readAll();
        const int cut = movie.indexOf("mdat") - 4;
        QVERIFY(cut > 0);
        // The index piece goes to a free cluster in the middle of the volume,
        // the data a few clusters past its end.
        const QString image = exfat ? ExFatFixture("lost.img") : AgTest::FixtureDir() + QStringLiteral("/fat/carve16.img");
        std::vector<uint8_t> bytes = ReadAll(image);
        uint32_t index = 0;
        uint64_t cb = 0, indexAt = 0, dataAt = 0;
        if (exfat) {
            MemoryByteSource probeSource(bytes);
            CexFAT probe;
            QVERIFY(probe.InitScanSource(&probeSource, 0, 0) && probe.OpenVolumeStructures());
            cb = probe.Geometry().ClusterBytes();
            index = probe.Geometry().MaxCluster() / 2;
            const uint32_t data = index + uint32_t((uint64_t(cut) + cb - 1) / cb) + 4;
            indexAt = probe.ClusterToSector(index) * probe.Geometry().bytesPerSector;
            dataAt = probe.ClusterToSector(data) * probe.Geometry().bytesPerSector;
        } else {
            MemoryByteSource probeSource(bytes);
            CDosPartition probe;
            FoundCollector listed;
            QVERIFY(probe.InitScanSource(&probeSource, 0, 0));
            probe.StartQuickScan(listed);
            const FatGeometry geo = probe.Geometry();
            cb = geo.ClusterBytes();
            index = 6000;
            const uint32_t data = index + uint32_t((uint64_t(cut) + cb - 1) / cb) + 4;
            indexAt = uint64_t(geo.ClusterToSector(index)) * geo.bytesPerSector;
            dataAt = uint64_t(geo.ClusterToSector(data)) * geo.bytesPerSector;
        }
        QVERIFY(dataAt + uint64_t(movie.size() - cut) + cb <= bytes.size());
        QVERIFY(std::all_of(bytes.begin() + long(indexAt), bytes.begin() + long(dataAt + uint64_t(movie.size() - cut)),
                            [](uint8_t b) { return b == 0; }));
        std::memcpy(bytes.data() + indexAt, movie.constData(), size_t(cut));
        std::memcpy(bytes.data() + dataAt, movie.constData() + cut, size_t(movie.size() - cut));
        const QString tmp = qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"));
        QVERIFY(QDir().mkpath(tmp));
        const QString path = QDir(tmp).filePath(exfat ? QStringLiteral("movie-card-exfat.img") : QStringLiteral("movie-card-fat16.img"));
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
        }
        int64_t size = -1;
        QByteArray sha;
        if (exfat)
            ScanCard<CexFAT>(path, bytes.size(), 3, 3, removable, ScannerCode::ExFat, index, &size, &sha);
        else
            ScanCard<CDosPartition>(path, bytes.size(), 2, 1, removable, ScannerCode::Fat, index, &size, &sha);
        QFile::remove(path);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(size > 0);
        if (removable) {
            QCOMPARE(size, int64_t(movie.size()));
            // Read back, the joined movie is the original one.
            QCOMPARE(sha, Sha256Hex(movie));
        } else {
            QVERIFY(size < int64_t(movie.size()));
        }
    }

    // MFT records of an older NTFS volume in a free cluster are handed to
    // the NTFS reader's handler by their volume offsets; its data reader
    // serves the hashing of such a file.
    void ntfsRecordsInFreeClusters()
    {
        std::vector<uint8_t> bytes = ReadAll(ExFatFixture("lost.img"));
        MemoryByteSource probeSource(bytes);
        CexFAT probe;
        QVERIFY(probe.InitScanSource(&probeSource, 0, 0) && probe.OpenVolumeStructures());
        // A cluster near the end of the heap that holds nothing.
        const uint32_t cluster = probe.Geometry().MaxCluster() - 3;
        const uint64_t at = probe.ClusterToSector(cluster) * probe.Geometry().bytesPerSector;
        QVERIFY(at + 4096 <= bytes.size());
        QVERIFY(std::all_of(bytes.begin() + long(at), bytes.begin() + long(at + 4096), [](uint8_t b) { return b == 0; }));
        for (uint64_t r : {0u, 1024u, 3072u}) {
            std::memcpy(bytes.data() + at + r, "FILE0", 5);
            bytes[at + r + 4] = '0';
        }
        bytes[at + 2048] = 'F'; // "F" alone is no record
        MemoryByteSource source(std::move(bytes));

        static std::vector<uint64_t> handed;
        static uint64_t readAt = 0;
        handed.clear();
        const PfnFileNtfsRemains oldHandler = NtfsRemainsHandler();
        const PfnReadNtfsRemainsFile oldReader = NtfsRemainsReader();
        SetNtfsRemainsHandler([](const NtfsRemainsContext& c, const std::vector<uint64_t>& offsets) -> size_t {
            handed = offsets;
            FoundEntry e;
            e.ownId = (*c.nextOwnId)++;
            e.parentId = c.rootId;
            e.name = QStringLiteral("from mft.bin");
            e.size = 5;
            e.location = offsets.front() / 512;
            e.fsCode = FoundFsCode::Ntfs;
            c.sink->InsertFoundRecord(e);
            return 1;
        });
        SetNtfsRemainsReader([](const NtfsRemainsContext&, uint64_t recordOffset, uint32_t, const NtfsRemainsConsumer& consume) {
            readAt = recordOffset;
            return consume("hello", 5);
        });
        CexFAT scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        scanner.StartDeepScan(found);
        QCOMPARE(handed, (std::vector<uint64_t>{at, at + 1024, at + 3072}));
        QCOMPARE(scanner.Stats().ntfsRecords, 3u);
        const FoundEntry* file = nullptr;
        for (const FoundEntry& e : found.Entries())
            if (e.name == QLatin1String("from mft.bin"))
                file = &e;
        QVERIFY(file);
        QCOMPARE(fattest::ScannerSha256([&](const std::function<bool(const char*, size_t)>& f) {
                     return scanner.ReadFoundEntry(*file, f);
                 }),
                 Sha256Hex("hello"));
        QCOMPARE(readAt, at);
        SetNtfsRemainsHandler(oldHandler);
        SetNtfsRemainsReader(oldReader);
        // The lost directory of the same volume is still found.
        QVERIFY(fattest::ByPath(found, false, true).contains(QStringLiteral("Lost Folders/Folder 7/lost photo.jpg")));
    }

    // A sector of a hashed file that cannot be read is fed as zeros; the
    // sectors around it in the same cluster (or read run, for a file of FAT
    // remains) are read one by one and fed as they are, and the read is
    // reported incomplete.
    void unreadableSectorInsideHashedFile_data()
    {
        QTest::addColumn<int>("badSector"); // sector of the file's data, -1 none
        QTest::addColumn<bool>("remains");  // the same bytes as a file of FAT remains
        for (bool remains : {false, true}) {
            const char* kind = remains ? "FAT remains, " : "exFAT file, ";
            QTest::addRow("%sall readable", kind) << -1 << remains;
            QTest::addRow("%sfirst sector", kind) << 0 << remains;
            QTest::addRow("%ssecond sector", kind) << 1 << remains;
            QTest::addRow("%spast the file's end", kind) << 6 << remains;
        }
    }
    void unreadableSectorInsideHashedFile()
    {
        QFETCH(int, badSector);
        QFETCH(bool, remains);
        const std::vector<uint8_t> bytes = ReadAll(ExFatFixture("lost.img"));
        FoundEntry kept;
        uint64_t fileAt = 0;
        {
            MemoryByteSource plain(bytes);
            CexFAT scanner;
            FoundCollector found;
            QVERIFY(scanner.InitScanSource(&plain, 0, 0));
            scanner.StartQuickScan(found);
            for (const FoundEntry& e : found.Entries())
                if (e.name == QLatin1String("kept.txt"))
                    kept = e;
            QCOMPARE(kept.size, int64_t(2000));
            fileAt = scanner.ClusterToSector(uint32_t(kept.location)) * 512;
        }
        if (remains) {
            // Old clusters of one sector whose cluster 2 is the file's first sector.
            kept.fsCode = FoundFsCode::Fat;
            kept.flags = kFoundDeleted | kFoundBySignature;
            kept.clusterSectors = 1;
            kept.location = 2;
            kept.dataOrigin = int64_t(fileAt / 512) - 2;
        }
        QByteArray expected(reinterpret_cast<const char*>(bytes.data() + fileAt), int(kept.size));
        const uint64_t badFrom = badSector < 0 ? 0 : fileAt + uint64_t(badSector) * 512;
        const uint64_t badTo = badSector < 0 ? 0 : badFrom + 512;
        if (badSector >= 0 && badSector * 512 < expected.size())
            expected.replace(badSector * 512, std::min(512, int(expected.size()) - badSector * 512),
                             QByteArray(std::min(512, int(expected.size()) - badSector * 512), '\0'));
        AgTest::BadRangeSource source(bytes, badFrom, badTo);
        source.SetFailedRead(AgTest::FailedRead::Stale); // stale bytes the reader must not use
        CexFAT scanner;
        FoundCollector found;
        QVERIFY(scanner.InitScanSource(&source, 0, 0));
        scanner.StartQuickScan(found);
        QByteArray got;
        const bool complete = scanner.ReadFoundEntry(kept, [&](const char* p, size_t n) {
            got.append(p, int(n));
            return true;
        });
        QCOMPARE(got, expected);
        QCOMPARE(complete, badSector < 0 || badSector * 512 >= kept.size);
    }
};

} // namespace tst_exfat_deep

QTEST_GUILESS_MAIN(tst_exfat_deep::TestExFatDeep)
#include "tst_exfat_deep.moc"
