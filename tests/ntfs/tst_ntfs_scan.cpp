// NTFS scans of real images (mkntfs + ntfs-3g, and a Windows-made volume)
// compared with The Sleuth Kit: paths, kinds, deleted marks and sizes against
// `fls -r -p -l`, file contents against `icat`. Deep scans of images whose
// boot sector and $MFT head are gone find the same files with the same data.
// Damaged copies (parent loops, fix-up mismatches, runs past the volume)
// are scanned to the end without harm.
#include "recovery/disk/ByteSource.h"
#include "tests/support/FakeSources.h"
#include "tests/support/FileTypesForTests.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/ntfs/NtfsOnDisk.h"
#include "platform/Endian.h"
#include "tests/support/TestSupport.h"
#include "NtfsJournalWriter.h"
#include "NtfsRecordWriter.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"
#include "platform/Settings.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/LowMemoryCheck.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace tst_ntfs_scan {

namespace {

struct Listed {
    QChar kind;        // 'd' or 'f'
    bool deleted = false;
    qint64 size = 0;
    QString address;   // fls: metadata address; ours: entry id
};
using Listing = QMap<QString, Listed>;

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/ntfs/") + name; }

bool IsHiddenSystemPath(const QString& path)
{
    static const QSet<QString> metadata{"$MFT", "$MFTMirr", "$LogFile", "$Volume", "$AttrDef", "$Bitmap",
                                        "$Boot", "$BadClus", "$Secure", "$UpCase", "$Extend", "$OrphanFiles"};
    const QString top = path.section(QLatin1Char('/'), 0, 0);
    return metadata.contains(top) || path.contains(QLatin1Char(':'));
}

Listing FlsListing(const QString& image)
{
    Listing out;
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("fls"), {"-r", "-p", "-l", image});
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int colon = line.indexOf(QStringLiteral(":\t"));
        if (colon < 0)
            continue;
        const QString head = line.left(colon);
        const QStringList fields = line.mid(colon + 2).split(QLatin1Char('\t'));
        if (fields.size() < 6 || IsHiddenSystemPath(fields[0]))
            continue;
        const QString type = head.section(QLatin1Char(' '), 0, 0);
        Listed l;
        const QChar nameKind = type.at(0), metaKind = type.at(2);
        l.kind = (metaKind == QLatin1Char('-') ? nameKind : metaKind) == QLatin1Char('d') ? QLatin1Char('d') : QLatin1Char('f');
        // "*" marks a freed name; "r/-" a name whose record is free.
        l.deleted = head.contains(QLatin1Char('*')) || metaKind == QLatin1Char('-');
        l.size = fields[5].toLongLong();
        l.address = head.section(QLatin1Char(' '), -1).section(QLatin1Char('-'), 0, 0);
        out.insert(fields[0], l);
    }
    return out;
}

Listing OurListing(const FoundCollector& found)
{
    Listing out;
    for (const FoundEntry& e : found.Entries()) {
        Listed l;
        l.kind = e.IsFolder() ? QLatin1Char('d') : QLatin1Char('f');
        l.deleted = e.IsDeleted();
        l.size = e.size;
        l.address = QString::number(e.ownId);
        out.insert(found.PathOf(e), l);
    }
    return out;
}

// The kit's copy of a file: what tsk_recover writes out of the image (one
// run per image for the whole test program), or icat's output for a path
// it leaves out. Empty digests when neither gives the file.
struct KitCopy {
    QByteArray sha256, md5; // hex
};
KitCopy KitCopyOf(const QString& image, const QString& path, const QString& address)
{
    static QHash<QString, QHash<QString, KitCopy>> recovered;
    if (!recovered.contains(image)) {
        QHash<QString, KitCopy>& copies = recovered[image];
        QTemporaryDir dir;
        if (dir.isValid()) {
            AgTest::Run(QStringLiteral("tsk_recover"), {"-e", image, dir.path()});
            QDirIterator files(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                QFile f(file);
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray data = f.readAll();
                copies.insert(file.mid(dir.path().size() + 1),
                              {AgTest::Sha256(data), QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex()});
            }
        }
    }
    const auto it = recovered.value(image).constFind(path);
    if (it != recovered.value(image).constEnd())
        return *it;
    const AgTest::ProcessResult cat = AgTest::Run(QStringLiteral("icat"), {image, address});
    if (cat.exitCode != 0)
        return {};
    return {AgTest::Sha256(cat.out), QCryptographicHash::hash(cat.out, QCryptographicHash::Md5).toHex()};
}

// Loads the file-type database that lies beside the executables (once).
bool LoadTypeDatabase() { return AgTest::LoadBuiltFileTypes(true); }

QByteArray OurSha256(NTFileSys& fs, const QString& id)
{
    QByteArray digest;
    if (!fs.ComputeFileHash(id.toUInt(), QCryptographicHash::Sha256, &digest))
        return QByteArray("read failed");
    return digest.toHex();
}

// An image in memory with helpers to edit MFT records of its contiguous
// $MFT head (true for these small fixtures).
struct ImageEditor {
    std::vector<uint8_t> bytes;
    ntfs::NtfsGeometry geo;

    bool Load(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray all = f.readAll();
        bytes.assign(all.begin(), all.end());
        return ntfs::ParseBootSector(bytes.data(), bytes.size(), &geo);
    }
    uint8_t* Record(uint32_t n)
    {
        const uint64_t at = geo.mftCluster * geo.clusterBytes + uint64_t(n) * geo.recordBytes;
        uint8_t* r = bytes.data() + at;
        return platform::LoadLE32(r + 44) == n ? r : nullptr;
    }
    // Parses a fixed-up copy of record n, lets edit change it, writes it back.
    bool Edit(uint32_t n, const std::function<void(uint8_t*, const ntfs::MftRecord&)>& edit)
    {
        uint8_t* r = Record(n);
        if (!r)
            return false;
        std::vector<uint8_t> copy(r, r + geo.recordBytes);
        const ntfs::MftRecord rec = ntfs::ParseMftRecord(copy.data(), copy.size());
        if (!rec.valid)
            return false;
        edit(copy.data(), rec);
        ntfstest::UndoFixup(copy.data(), copy.size());
        std::memcpy(r, copy.data(), copy.size());
        return true;
    }
};

uint32_t RecordOf(const Listing& fls, const QString& path) { return fls.value(path).address.toUInt(); }

// Passes every entry to two sinks: the test's collector and the program's
// found list.
class TeeSink : public FoundSink {
public:
    TeeSink(FoundSink& a, FoundSink& b) : m_a(a), m_b(b) {}
    void InsertFoundRecord(const FoundEntry& e) override
    {
        m_a.InsertFoundRecord(e);
        m_b.InsertFoundRecord(e);
    }

private:
    FoundSink& m_a;
    FoundSink& m_b;
};

FoundFileRecord* FoundRecordAt(const QString& path)
{
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
        if (!(rec->bAttributes & 0x10) && FoundRecordPath(*rec) == path)
            return rec;
    return nullptr;
}

} // namespace

class TestNtfsScan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        AG_REQUIRE_TOOL(QStringLiteral("icat"));
        AG_REQUIRE_TOOL(QStringLiteral("tsk_recover"));
    }

    void quickScanMatchesSleuthKit_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<uint32_t>("clusterBytes");
        QTest::addColumn<uint32_t>("recordBytes");
        QTest::addColumn<uint32_t>("sectorBytes");
        QTest::newRow("4 KiB clusters") << "ntfs-4k.img" << 4096u << 1024u << 512u;
        QTest::newRow("512-byte clusters") << "ntfs-512.img" << 512u << 1024u << 512u;
        QTest::newRow("64 KiB clusters") << "ntfs-64k.img" << 65536u << 1024u << 512u;
        QTest::newRow("4096-byte sectors") << "ntfs-s4096.img" << 4096u << 4096u << 4096u;
        QTest::newRow("Windows-made volume") << "velocidex-ntfs.raw" << 0u << 0u << 0u;
        QTest::newRow("Windows Server 2003 volume") << "ldm-simple-ntfs.raw" << 0u << 0u << 0u;
    }
    void quickScanMatchesSleuthKit()
    {
        QFETCH(QString, image);
        QFETCH(uint32_t, clusterBytes);
        QFETCH(uint32_t, recordBytes);
        QFETCH(uint32_t, sectorBytes);
        const QString path = Img(image);
        // The Windows-made volumes come out of the shared test data by the
        // fixture script (ewfexport, tar).
        QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" was not made by the ntfs-images fixture")));
        FileByteSource source;
        QVERIFY(source.Open(path));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        QVERIFY(!fs.DeepScanRan());
        if (clusterBytes) {
            QCOMPARE(fs.Geometry().clusterBytes, clusterBytes);
            QCOMPARE(fs.Geometry().recordBytes, recordBytes);
            QCOMPARE(fs.Geometry().bytesPerSector, sectorBytes);
        }
        const Listing ours = OurListing(found);
        const Listing theirs = FlsListing(path);
        QVERIFY(theirs.size() >= 3);
        QCOMPARE(QStringList(ours.keys()), QStringList(theirs.keys()));
        int hashed = 0;
        for (auto it = theirs.constBegin(); it != theirs.constEnd(); ++it) {
            const Listed& a = ours.value(it.key());
            const Listed& b = it.value();
            QVERIFY2(a.kind == b.kind && a.deleted == b.deleted, qPrintable(it.key()));
            if (b.kind == QLatin1Char('d'))
                continue;
            // A record freed without touching its folder index: the kit
            // reads no size for it, the scanner the record's own.
            if (b.deleted && b.size == 0 && a.size > 0)
                continue;
            QVERIFY2(a.size == b.size, qPrintable(QStringLiteral("%1: %2 vs %3").arg(it.key()).arg(a.size).arg(b.size)));
            const QByteArray want = KitCopyOf(path, it.key(), b.address).sha256;
            QVERIFY2(!want.isEmpty(), qPrintable(it.key()));
            QVERIFY2(OurSha256(fs, a.address) == want, qPrintable(it.key()));
            ++hashed;
        }
        QVERIFY(hashed > 0);
    }

    // The compressed, sparse and fragmented files are the hard cases of the
    // comparison above; make sure the fixtures really hold them.
    void fixtureHoldsCompressedSparseAndFragmentedFiles()
    {
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const Listing theirs = FlsListing(path);
        auto istat = [&](const QString& p) {
            return QString::fromUtf8(AgTest::Run(QStringLiteral("istat"), {path, theirs.value(p).address}).out);
        };
        QVERIFY(istat(QStringLiteral("Comp/c.txt")).contains(QLatin1String("Compressed")));
        QVERIFY(istat(QStringLiteral("sparse.bin")).contains(QLatin1String("Sparse")));
        // More than one run: the cluster list has a gap (ntfs-3g placed the
        // appended tail apart on the 64 KiB-cluster image).
        const QString small = Img(QStringLiteral("ntfs-64k.img"));
        const QString fragmented = FlsListing(small).value(QStringLiteral("Docs/fragmented file.bin")).address;
        const QStringList clusters = QString::fromUtf8(AgTest::Run(QStringLiteral("istat"), {small, fragmented}).out)
                                         .section(QLatin1String("$DATA (128-"), 1).section(QLatin1Char('\n'), 1, -1)
                                         .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        bool gap = false;
        for (int i = 1; i < clusters.size(); ++i)
            gap = gap || clusters[i].toLongLong() != clusters[i - 1].toLongLong() + 1;
        QVERIFY(gap);
    }

    void filesAreFoundWithoutBootSectorOrMftHead_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("throughMirror"); // the quick scan reads $MFT's runs from $MFTMirr
        QTest::newRow("boot sector and MFT head zeroed") << "ntfs-4k-nohead.img" << true;
        QTest::newRow("both boot sectors and MFT head zeroed") << "ntfs-4k-noboot.img" << false;
    }
    void filesAreFoundWithoutBootSectorOrMftHead()
    {
        QFETCH(QString, image);
        QFETCH(bool, throughMirror);
        // Reference: the quick scan of the intact image.
        FileByteSource intactSource;
        QVERIFY(intactSource.Open(Img(QStringLiteral("ntfs-4k.img"))));
        NTFileSys intact;
        QVERIFY(intact.InitScanSource(&intactSource, 0, 0));
        FoundCollector intactFound;
        intact.StartQuickScan(intactFound);
        const Listing expected = OurListing(intactFound);

        FileByteSource source;
        QVERIFY(source.Open(Img(image)));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        // With the backup boot sector the quick scan takes $MFT's runs from
        // the copy of its first record in $MFTMirr; without any boot sector
        // it cannot start and turns into the deep scan.
        QStringList notices;
        connect(&fs, &NTFileSys::ShowSwitchToDeepScanMode, [&](bool) { notices << "shown"; });
        connect(&fs, &NTFileSys::ShowSwitchToDeepScanModeClose, [&] { notices << "closed"; });
        gApp.bQuickScanMode = 0;
        gApp.bDeepScanMode = 0;
        // The scan pumps no events, not even for the notice.
        bool posted = false;
        QMetaObject::invokeMethod(&fs, [&] { posted = true; }, Qt::QueuedConnection);
        fs.StartQuickScan(found);
        QVERIFY(!posted);
        QCoreApplication::processEvents();
        QVERIFY(posted);
        QCOMPARE(fs.DeepScanRan(), !throughMirror);
        QCOMPARE(notices, throughMirror ? QStringList() : QStringList({"shown", "closed"}));
        QCOMPARE(int(gApp.bQuickScanMode.load()), throughMirror ? 1 : 0);
        QCOMPARE(int(gApp.bDeepScanMode.load()), throughMirror ? 0 : 1);
        gApp.bQuickScanMode = 0;
        gApp.bDeepScanMode = 0;
        gApp.nDeepScanRunning = 0;
        QCOMPARE(fs.Geometry().clusterBytes, 4096u);
        if (throughMirror)
            QCOMPARE(fs.MftRunTable().front().lcn, int64_t(fs.Geometry().mftCluster));
        const Listing got = OurListing(found);
        QCOMPARE(QStringList(got.keys()), QStringList(expected.keys()));
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            const Listed& a = got.value(it.key());
            QVERIFY2(a.kind == it->kind && a.deleted == it->deleted && a.size == it->size, qPrintable(it.key()));
            if (a.kind == QLatin1Char('f'))
                QVERIFY2(OurSha256(fs, a.address) == OurSha256(intact, it->address), qPrintable(it.key()));
        }
    }

    // The phases of a quick scan (of the intact volume) and of a deep scan
    // (of the copy without boot sector and $MFT head) when they run
    // through, when the user stops them, and when memory runs short and the
    // user aborts or goes on.
    void scanPhasesStopAndLowMemory_data()
    {
        QTest::addColumn<bool>("deep");
        QTest::addColumn<QString>("event");        // what happens during the scan
        QTest::addColumn<bool>("listsFiles");
        QTest::addColumn<bool>("aborted");
        QTest::addColumn<QStringList>("phases");
        QTest::addColumn<QList<int>>("colours");   // of the deep scan's phases
        const QStringList quick{"Phase 1 of 2", "Phase 2 of 2"};
        QTest::newRow("quick scan runs through") << false << "none" << true << false << quick << QList<int>();
        QTest::newRow("quick scan, stop during the pass") << false << "stop" << false << true << quick << QList<int>();
        QTest::newRow("quick scan, low memory, user aborts") << false << "abort" << false << false << quick << QList<int>();
        QTest::newRow("quick scan, low memory, user goes on") << false << "continue" << true << false << quick << QList<int>();
        // The volume holds no FAT folders: no phase 4. The tree (phase 5)
        // comes after the cluster scan unless low memory stopped the scan.
        const QStringList deep{"Phase 1 of 5", "Phase 2 of 5", "Phase 3 of 5", "Phase 5 of 5"};
        const QList<int> deepColours{3, 6, 1, 2};
        QTest::newRow("deep scan runs through") << true << "none" << true << false << deep << deepColours;
        QTest::newRow("deep scan, stop in phase 3 keeps what was found") << true << "stop" << true << true << deep << deepColours;
        QTest::newRow("deep scan, low memory, user aborts") << true << "abort" << false << false << QStringList(deep.mid(0, 3)) << deepColours.mid(0, 3);
        QTest::newRow("deep scan, low memory, user goes on") << true << "continue" << true << false << deep << deepColours;
    }
    void scanPhasesStopAndLowMemory()
    {
        QFETCH(bool, deep);
        QFETCH(QString, event);
        QFETCH(bool, listsFiles);
        QFETCH(bool, aborted);
        QFETCH(QStringList, phases);
        QFETCH(QList<int>, colours);
        gApp.bScanAborted = 0;
        gApp.bStoppedForLowMemory = 0;
        gApp.bLowMemoryAccepted = 0;
        FileByteSource source;
        QVERIFY(source.Open(Img(deep ? QStringLiteral("ntfs-4k-nohead.img") : QStringLiteral("ntfs-4k.img"))));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        QStringList seenPhases, texts;
        QList<int> seenColours;
        int switches = 0;
        connect(&fs, &NTFileSys::PhaseStarted, [&](const QString& text, int colour) {
            seenPhases << text;
            seenColours << colour;
        });
        connect(&fs, &NTFileSys::ShowSwitchToDeepScanMode, [&](bool) { ++switches; });
        // The quick scan's stop comes at its first progress; the deep scan's
        // while phase 3 examines the records, after the first few hundred.
        connect(&fs, &NTFileSys::SetProgressValue, [&](unsigned long) {
            if (event == QLatin1String("stop") && (!deep || seenPhases.size() == 3))
                gApp.bStopScan = 1;
        });
        connect(&fs, &NTFileSys::ProcessInfo, [&](const QString& text) { texts << text; });
        int alerts = 0;
        if (event == QLatin1String("abort") || event == QLatin1String("continue")) {
            gApp.bLowMemoryWarning = 1;
            SetMemoryLoadProbe([] { return 99.0; });
            fs.LowMemory().alert = [&](int* answer) {
                ++alerts;
                *answer = event == QLatin1String("abort") ? 1 : 2;
            };
        }
        FoundCollector found;
        const size_t filed = deep ? fs.StartDeepScan(found) : fs.StartQuickScan(found);
        SetMemoryLoadProbe({});
        gApp.bLowMemoryWarning = 0;
        QCOMPARE(seenPhases, phases);
        if (deep) {
            QCOMPARE(seenColours, colours);
            QVERIFY(texts.contains(QStringLiteral("Searching MetaData")));
            if (event != QLatin1String("abort"))
                QVERIFY(!texts.filter(QStringLiteral("Processing existing files ")).isEmpty());
        } else {
            // Neither a stop nor a lack of memory turns the scan into a deep scan.
            QVERIFY(!fs.DeepScanRan());
            QCOMPARE(switches, 0);
            QVERIFY(!texts.isEmpty());
            QVERIFY2(texts.first().startsWith(QLatin1String("Processing METADATA 0 of ")), qPrintable(texts.first()));
            QVERIFY(texts.first().section(QLatin1Char(' '), -1).toUInt() >= 64);
        }
        QCOMPARE(filed > 0, listsFiles);
        if (listsFiles && !aborted)
            QVERIFY(OurListing(found).contains(QStringLiteral("Docs/Sub/Long File Name Numbers.txt")));
        if (!deep && !listsFiles)
            QVERIFY(found.Entries().empty());
        QCOMPARE(int(gApp.bScanAborted.load()), aborted ? 1 : 0);
        if (deep)
            QCOMPARE(fs.StoppedWithResults(), aborted);
        // A user's stop is taken back by the final phase (so that the tree of
        // what was found is still filed); a low-memory abort stays a stop.
        QCOMPARE(int(gApp.bStopScan.load()), event == QLatin1String("abort") ? 1 : 0);
        if (event == QLatin1String("abort") || event == QLatin1String("continue"))
            QCOMPARE(alerts, 1); // asked once; an accepted answer is not asked again
        QCOMPARE(int(gApp.bStoppedForLowMemory.load()), event == QLatin1String("abort") ? 1 : 0);
        gApp.bStopScan = 0;
        gApp.bScanAborted = 0;
        gApp.bStoppedForLowMemory = 0;
        gApp.bLowMemoryAccepted = 0;
    }

    void probeDeepScanTakesVolumeWithoutBootSectorsAsNtfs()
    {
        // Both boot sectors and the head of $MFT are gone: the probe's deep
        // scan recognises the volume by its MFT records and lists its files.
        const AgTest::ProcessResult r =
            AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), Img(QStringLiteral("ntfs-4k-noboot.img")), QStringLiteral("--deep")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.contains("NTFS deep"), r.err.constData());
        QVERIFY(r.out.contains("Docs/Sub/Long File Name Numbers.txt"));
    }

    void deepScanCarvesJpegFromFreeClusters_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("intact volume") << "ntfs-4k-jpeg.img";
        QTest::newRow("boot sector and MFT head zeroed") << "ntfs-4k-jpeg-nohead.img";
    }
    void deepScanCarvesJpegFromFreeClusters()
    {
        // The JPEG lies in free clusters that no record names: the deep scan
        // recognises it through the signature dispatch, files it below
        // "Raw Data/JPEG" of the found list and into the file-type view, and
        // its data reads back byte for byte.
        QFETCH(QString, image);
        QVERIFY2(LoadTypeDatabase(), AgTest::FileTypesMissing());
        QFile clusterFile(Img(QStringLiteral("carved.cluster")));
        QVERIFY(clusterFile.open(QIODevice::ReadOnly));
        const QString cluster = QString::fromLatin1(clusterFile.readAll()).trimmed();
        FileByteSource source;
        QVERIFY(source.Open(Img(image)));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FreeFoundList();
        {
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
            fs.StartDeepScan(intake);
            ResultSink::Instance().Flush();
        }
        QStringList carvedPaths;
        QByteArray carvedSha;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            if ((rec->bAttributes & 0x10) || !(rec->bFlags & kFoundBySignature))
                continue;
            carvedPaths << FoundRecordPath(*rec);
            QCOMPARE(QString::number(rec->qwFirstUnit), cluster);
            carvedSha = OurSha256(fs, QString::number(rec->dwOwnId));
        }
        // Clusters of files found by their records are not carved again:
        // the only carved file is the one in free space.
        QCOMPARE(carvedPaths.size(), 1);
        QVERIFY2(carvedPaths[0].startsWith(QLatin1String("Raw Data/JPEG/")), qPrintable(carvedPaths[0]));
        QCOMPARE(carvedSha, AgTest::Sha256OfFile(Img(QStringLiteral("carved.jpg"))));
        QCOMPARE(fs.Stats().carvedFiles, 1u);
        FreeFoundList();
        // A quick scan lists what the records name and carves nothing.
        NTFileSys quick;
        FileByteSource intact;
        QVERIFY(intact.Open(Img(QStringLiteral("ntfs-4k-jpeg.img"))));
        QVERIFY(quick.InitScanSource(&intact, 0, 0));
        {
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
            quick.StartQuickScan(intake);
            ResultSink::Instance().Flush();
        }
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
            QVERIFY(!(rec->bFlags & kFoundBySignature));
        QCOMPARE(quick.Stats().carvedFiles, 0u);
        FreeFoundList();
    }

    void emptiedDeletedFileGetsItsRunsFromJournal_data()
    {
        QTest::addColumn<QString>("scan");
        QTest::addColumn<bool>("journalOff");
        QTest::addColumn<QString>("file");
        QTest::newRow("deep scan") << "deep" << false << "keep1.bin";
        QTest::newRow("deep scan, compressed file") << "deep" << false << "Comp/c.txt";
        QTest::newRow("deep scan, journal switched off in the settings") << "deep" << true << "keep1.bin";
        QTest::newRow("quick scan") << "quick" << false << "keep1.bin";
        QTest::newRow("quick scan, compressed file") << "quick" << false << "Comp/c.txt";
        QTest::newRow("quick scan, journal switched off in the settings") << "quick" << true << "keep1.bin";
        QTest::newRow("deep scan stopped before its final phase") << "stopped" << false << "keep1.bin";
    }
    void emptiedDeletedFileGetsItsRunsFromJournal()
    {
        QFETCH(QString, scan);
        QFETCH(bool, journalOff);
        QFETCH(QString, file);
        // The file is deleted and its $DATA emptied (size 0, no runs); the
        // journal still holds the log records that emptied it: the undo
        // images of its run list and of its sizes. The deep scan lists it
        // with its former size and its data reads back as before (a
        // compressed file's units decompressed, as its record still says).
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const Listing fls = FlsListing(path);
        const uint32_t n = RecordOf(fls, file);
        const AgTest::ProcessResult cat = AgTest::Run(QStringLiteral("icat"), {path, QString::number(n)});
        QCOMPARE(cat.exitCode, 0);
        ImageEditor ed;
        QVERIFY(ed.Load(path));
        const uint32_t cb = ed.geo.clusterBytes, rb = ed.geo.recordBytes;
        std::vector<uint8_t> runList;
        uint64_t allocated = 0, size = 0;
        ntfs::LogCandidate c;
        QVERIFY(ed.Edit(n, [&](uint8_t* r, const ntfs::MftRecord& rec) {
            const ntfs::MftAttribute* d = rec.Find(ntfs::kAttrData);
            if (!d || !d->nonResident)
                return;
            runList.assign(r + d->runListOffset, r + d->runListOffset + d->runListLength);
            allocated = platform::LoadLE64(r + d->offset + 40);
            size = platform::LoadLE64(r + d->offset + 48);
            for (int at : {40, 48, 56})
                platform::StoreLE64(r + d->offset + at, 0);
            r[d->runListOffset] = 0;
            platform::StoreLE16(r + 22, platform::LoadLE16(r + 22) & ~1u); // not in use
            c.dataOffset = uint16_t(d->offset);
            c.runListOffset = uint16_t(d->runListOffset - d->offset);
        }));
        QVERIFY2(!runList.empty() && size == uint64_t(cat.out.size()), "the file has non-resident data");
        const uint64_t recordAt = ed.geo.mftCluster * cb + uint64_t(n) * rb;
        c.record = n;
        c.recordLcn = recordAt / cb;
        c.clusterIndex = uint16_t((recordAt % cb) / 512);
        c.mftVcn = uint64_t(n) * rb / cb;
        ntfstest::JournalWriter w;
        w.Add({100, ntfs::kLogUpdateMappingPairs, &c, c.runListOffset, {0}, runList});
        w.Add({101, ntfs::kLogSetNewAttributeSizes, &c, 0, ntfstest::SizesImage(0, 0), ntfstest::SizesImage(allocated, size)});
        const std::vector<uint8_t> journal = w.Bytes();
        // Into the first run of $LogFile.
        uint64_t logAt = 0;
        QVERIFY(ed.Edit(2, [&](uint8_t* r, const ntfs::MftRecord& rec) {
            const ntfs::MftAttribute* d = rec.Find(ntfs::kAttrData);
            if (!d || !d->nonResident)
                return;
            const auto runs = ntfs::DecodeRunList(r + d->runListOffset, d->runListLength, 0, 0);
            if (!runs.empty() && runs.front().length * cb >= journal.size())
                logAt = uint64_t(runs.front().lcn) * cb;
        }));
        QVERIFY(logAt > 0);
        std::memcpy(ed.bytes.data() + logAt, journal.data(), journal.size());
        MemoryByteSource source(std::move(ed.bytes));
        gApp.strProductKey = QStringLiteral("Software\\AmbergleamTest\\NtfsJournal");
        {
            auto settings = platform::OpenRegistryKey(gApp.strProductKey);
            QVERIFY(settings);
            settings->setValue(QStringLiteral("NTJournalOff"), journalOff);
            settings->sync();
        }
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        // A stop that comes after the records were examined: the journal is
        // still read for what was found.
        connect(&fs, &NTFileSys::PhaseStarted, [&](const QString& text, int) {
            if (scan == QLatin1String("stopped") && text == QLatin1String("Phase 3 of 5"))
                gApp.bStopScan = 1;
        });
        // The page's stop button is off while the journal is analysed.
        QList<int> stopButton;
        connect(&fs, &NTFileSys::StopProcess, [&](int on) { stopButton << on; });
        FreeFoundList();
        FoundCollector found;
        {
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
            TeeSink both(found, intake);
            if (scan == QLatin1String("quick"))
                fs.StartQuickScan(both);
            else
                fs.StartDeepScan(both);
            ResultSink::Instance().Flush();
        }
        gApp.strProductKey.clear();
        QCOMPARE(fs.DeepScanRan(), scan != QLatin1String("quick"));
        QCOMPARE(fs.StoppedWithResults(), scan == QLatin1String("stopped"));
        QCOMPARE(int(gApp.bScanAborted.load()), scan == QLatin1String("stopped") ? 1 : 0);
        QCOMPARE(int(gApp.bStopScan.load()), 0);
        gApp.bScanAborted = 0;
        const Listing got = OurListing(found);
        QVERIFY(got.contains(file));
        QVERIFY(got.value(file).deleted);
        const FoundFileRecord* rec = FoundRecordAt(file);
        QVERIFY(rec);
        if (journalOff) {
            // The file keeps the size its record shows.
            QVERIFY(!stopButton.contains(0));
            QCOMPARE(got.value(file).size, 0);
            QCOMPARE(fs.Stats().journalRebuilt, 0u);
            QCOMPARE(int(rec->bReserved101), 0);
            FreeFoundList();
            return;
        }
        QCOMPARE(uint64_t(got.value(file).size), size);
        QCOMPARE(fs.Stats().journalRebuilt, 1u);
        QVERIFY(stopButton.size() >= 2);
        QCOMPARE(stopButton.mid(stopButton.size() - 2), (QList<int>{0, 1}));
        // The found record tells that its size came from the journal.
        QCOMPARE(int(rec->bReserved101), 1);
        QCOMPARE(uint64_t(rec->nSize), size);
        FreeFoundList();
        QCOMPARE(OurSha256(fs, got.value(file).address), AgTest::Sha256(cat.out));
    }

    void deepScanFindsFatFoldersInFreeSpace()
    {
        // Two directory clusters and a file cluster of an older FAT volume
        // (4 KiB clusters) lie in free clusters of the NTFS volume: the deep
        // scan lists them below "FAT Folders" with the names the directory
        // entries give, and the file reads back from its old cluster.
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const AgTest::ProcessResult bitmap = AgTest::Run(QStringLiteral("icat"), {path, QStringLiteral("6")});
        QCOMPARE(bitmap.exitCode, 0);
        ImageEditor ed;
        QVERIFY(ed.Load(path));
        const uint32_t cb = ed.geo.clusterBytes;
        auto isFree = [&](uint64_t c) { return c / 8 < uint64_t(bitmap.out.size()) && !((uint8_t(bitmap.out[int(c / 8)]) >> (c % 8)) & 1); };
        uint64_t f = 0;
        for (uint64_t c = ed.geo.ClusterCount() / 2; c + 3 < ed.geo.ClusterCount(); ++c)
            if (isFree(c) && isFree(c + 1) && isFree(c + 2)) {
                f = c;
                break;
            }
        QVERIFY(f > 10);
        auto entry = [](uint8_t* e, const char* name11, uint8_t attr, uint32_t cluster, uint32_t size) {
            std::memcpy(e, name11, 11);
            e[11] = attr;
            platform::StoreLE16(e + 20, uint16_t(cluster >> 16));
            platform::StoreLE16(e + 22, 0x6000);
            platform::StoreLE16(e + 24, uint16_t(((2020 - 1980) << 9) | (5 << 5) | 17));
            platform::StoreLE16(e + 26, uint16_t(cluster));
            platform::StoreLE32(e + 28, size);
        };
        // FAT cluster 10 at NTFS cluster f, 11 at f + 1, 12 at f + 2.
        uint8_t* a = ed.bytes.data() + f * cb;
        uint8_t* b = a + cb;
        uint8_t* data = b + cb;
        std::memset(a, 0, 3 * cb);
        entry(a, ".          ", 0x10, 10, 0);
        entry(a + 32, "..         ", 0x10, 0, 0);
        entry(a + 64, "SUB        ", 0x10, 11, 0);
        entry(b, ".          ", 0x10, 11, 0);
        entry(b + 32, "..         ", 0x10, 10, 0);
        entry(b + 64, "HELLO   TXT", 0x20, 12, 3000);
        QByteArray content;
        for (int i = 0; i < 3000; ++i)
            content.append(char('a' + i % 26));
        std::memcpy(data, content.constData(), size_t(content.size()));
        MemoryByteSource source(std::move(ed.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        FreeFoundList();
        FreeFoundHashes();
        gApp.bHashDuringScanning = 1;
        gApp.lstHashAlgorithms = {5}; // SHA-256
        {
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
            TeeSink both(found, intake);
            fs.StartDeepScan(both);
            ResultSink::Instance().Flush();
        }
        gApp.bHashDuringScanning = 0;
        gApp.lstHashAlgorithms.clear();
        const QByteArray sha = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        // The old volume's file joins the file-type view and is hashed during
        // the scan like the volume's own files.
        bool inView = false;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            if ((rec->bAttributes & 0x10) || !FoundRecordPath(*rec).endsWith(QLatin1String("SUB/HELLO.TXT")))
                continue;
            QCOMPARE(int(rec->bFileSystemCode), int(FoundFsCode::Fat));
            QVERIFY(fs.TypeView().TypeFolders().contains(QStringLiteral("TXT")));
            QCOMPARE(rec->dwTypeFolderId, fs.TypeView().TypeFolders().value(QStringLiteral("TXT")).ownId);
            QCOMPARE(FoundFileDigest(*rec, 5).toLower(), sha);
            inView = true;
        }
        QVERIFY(inView);
        FreeFoundHashes();
        FreeFoundList();
        QString filePath, fileId;
        for (const FoundEntry& e : found.Entries())
            if (found.PathOf(e).endsWith(QLatin1String("SUB/HELLO.TXT"))) {
                filePath = found.PathOf(e);
                fileId = QString::number(e.ownId);
                QCOMPARE(e.size, 3000);
            }
        QVERIFY2(filePath.startsWith(QLatin1String("FAT Folders/")), qPrintable(OurListing(found).keys().filter(QStringLiteral("FAT")).join(QLatin1Char(' '))));
        QCOMPARE(OurSha256(fs, fileId), sha);
        // The NTFS files are listed as before.
        QVERIFY(OurListing(found).contains(QStringLiteral("Docs/Sub/Long File Name Numbers.txt")));
    }

    void foldersWithLostParentsGoBelowLostFolders()
    {
        const Listing fls = FlsListing(Img(QStringLiteral("ntfs-4k.img")));
        ImageEditor ed;
        QVERIFY(ed.Load(Img(QStringLiteral("ntfs-4k.img"))));
        const uint32_t sub = RecordOf(fls, QStringLiteral("Docs/Sub"));
        uint8_t* r = ed.Record(sub);
        QVERIFY(r);
        std::memset(r, 0, ed.geo.recordBytes);
        MemoryByteSource source(std::move(ed.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        const Listing got = OurListing(found);
        const QString placeholder = QStringLiteral("Lost Folders/Folder %1").arg(sub);
        QVERIFY(got.contains(placeholder));
        QVERIFY(got.contains(placeholder + QStringLiteral("/Long File Name Numbers.txt")));
        QVERIFY(got.contains(placeholder + QStringLiteral("/Deeper/a name that is quite a bit longer than thirteen characters.dat")));
        QVERIFY(got.contains(QStringLiteral("Docs/tiny.txt")));
    }

    void folderScanMatchesSleuthKit_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("asked");
        QTest::newRow("nested folders") << "Docs" << "docs";
        QTest::newRow("several index blocks") << "Many" << "Many";
        QTest::newRow("non-ASCII path, two levels") << "Docs/Sub" << "\\Docs\\SUB\\";
        QTest::newRow("non-ASCII name") << "Ünïcödé 日本" << "ünïcödé 日本";
    }
    void folderScanMatchesSleuthKit()
    {
        QFETCH(QString, folder);
        QFETCH(QString, asked);
        const QString image = Img(QStringLiteral("ntfs-4k.img"));
        FileByteSource source;
        QVERIFY(source.Open(image));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        QVERIFY(fs.ScanSpecificFolder(asked, found) > 0);
        // The chosen folder comes out at its place in the volume, below the
        // folders above it; the kit's listing is cut to the same folders.
        // Names that only the index slack still holds (freed names) are not
        // part of the walk.
        Listing expected;
        const Listing fls = FlsListing(image);
        QStringList above;
        for (int i = 1; i < folder.count(QLatin1Char('/')) + 1; ++i)
            above << folder.section(QLatin1Char('/'), 0, i - 1);
        for (auto it = fls.constBegin(); it != fls.constEnd(); ++it)
            if (((it.key() == folder || it.key().startsWith(folder + QLatin1Char('/'))) && !(it->deleted && it->address.isEmpty()))
                || above.contains(it.key()))
                expected.insert(it.key(), it.value());
        Listing got = OurListing(found);
        QStringList want;
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            // Freed names are left in the index slack only.
            if (it->deleted && !got.contains(it.key()))
                continue;
            want << it.key();
        }
        QCOMPARE(QStringList(got.keys()), want);
        for (const QString& key : want) {
            QVERIFY2(got.value(key).kind == expected.value(key).kind, qPrintable(key));
            QVERIFY2(got.value(key).deleted == expected.value(key).deleted, qPrintable(key));
        }
        if (folder == QLatin1String("Many"))
            QCOMPARE(got.size(), 301);
    }

    void folderScanOfMissingPathListsWholeVolume_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no such folder") << "Docs/nothing here";
        QTest::newRow("a file, not a folder") << "hello.txt";
    }
    void folderScanOfMissingPathListsWholeVolume()
    {
        // A chosen folder that the volume does not hold: the quick scan
        // falls back to listing the whole volume.
        QFETCH(QString, path);
        FileByteSource source;
        QVERIFY(source.Open(Img(QStringLiteral("ntfs-4k.img"))));
        NTFileSys whole;
        QVERIFY(whole.InitScanSource(&source, 0, 0));
        FoundCollector all;
        whole.StartQuickScan(all);
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        QVERIFY(fs.ScanSpecificFolder(path, found) > 0);
        QVERIFY(!fs.DeepScanRan());
        QCOMPARE(QStringList(OurListing(found).keys()), QStringList(OurListing(all).keys()));
    }

    // A file whose $DATA lives in an extension record, named by the
    // $ATTRIBUTE_LIST of its base record (what NTFS does when a record runs
    // full). Built by moving the attribute into the record of a deleted file.
    void dataInExtensionRecordIsFoundThroughAttributeList()
    {
        const QString image = Img(QStringLiteral("ntfs-4k.img"));
        const Listing fls = FlsListing(image);
        const QString victim = QStringLiteral("Docs/Sub/Long File Name Numbers.txt");
        const uint32_t base = RecordOf(fls, victim);
        const uint32_t ext = RecordOf(fls, QStringLiteral("Old/kept.txt"));
        ImageEditor ed;
        QVERIFY(ed.Load(image));
        const uint32_t rb = ed.geo.recordBytes;
        uint8_t* baseRaw = ed.Record(base);
        uint8_t* extRaw = ed.Record(ext);
        QVERIFY(baseRaw && extRaw);
        std::vector<uint8_t> b(baseRaw, baseRaw + rb);
        const ntfs::MftRecord rec = ntfs::ParseMftRecord(b.data(), rb);
        QVERIFY(rec.valid && rec.Find(ntfs::kAttrData));
        const uint32_t firstAttr = platform::LoadLE16(b.data() + 20);
        const uint64_t baseRef = base | (uint64_t(rec.sequence) << 48);

        // The attribute list: one 32-byte entry per attribute.
        std::vector<uint8_t> list;
        for (const ntfs::MftAttribute& a : rec.attributes) {
            std::vector<uint8_t> e(32, 0);
            platform::StoreLE32(&e[0], a.type);
            platform::StoreLE16(&e[4], 32);
            e[7] = 26;
            platform::StoreLE64(&e[16], a.type == ntfs::kAttrData ? (ext | (uint64_t(rec.sequence) << 48)) : baseRef);
            platform::StoreLE16(&e[24], a.attributeId);
            list.insert(list.end(), e.begin(), e.end());
        }
        std::vector<uint8_t> listAttr(24 + list.size(), 0);
        platform::StoreLE32(&listAttr[0], ntfs::kAttrAttributeList);
        platform::StoreLE32(&listAttr[4], uint32_t(listAttr.size()));
        platform::StoreLE32(&listAttr[16], uint32_t(list.size()));
        platform::StoreLE16(&listAttr[20], 24);
        std::copy(list.begin(), list.end(), listAttr.begin() + 24);

        auto finish = [&](std::vector<uint8_t>& r, std::vector<uint8_t>& body) {
            std::vector<uint8_t> out(r.begin(), r.begin() + firstAttr);
            out.insert(out.end(), body.begin(), body.end());
            const uint8_t end[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
            out.insert(out.end(), end, end + 8);
            QVERIFY(out.size() <= rb);
            platform::StoreLE32(&out[24], uint32_t(out.size()));
            out.resize(rb, 0);
            ntfstest::UndoFixup(out.data(), rb);
            r = out;
        };
        // Base record: everything but $DATA, with the list after
        // $STANDARD_INFORMATION.
        std::vector<uint8_t> baseBody, extBody;
        for (const ntfs::MftAttribute& a : rec.attributes) {
            const uint8_t* at = b.data() + a.offset;
            if (a.type == ntfs::kAttrData) {
                extBody.insert(extBody.end(), at, at + a.length);
                continue;
            }
            baseBody.insert(baseBody.end(), at, at + a.length);
            if (a.type == ntfs::kAttrStandardInfo)
                baseBody.insert(baseBody.end(), listAttr.begin(), listAttr.end());
        }
        std::vector<uint8_t> e(b);
        platform::StoreLE64(&e[32], baseRef);
        platform::StoreLE16(&e[22], ntfs::kRecordInUse);
        platform::StoreLE32(&e[44], ext);
        finish(b, baseBody);
        finish(e, extBody);
        std::memcpy(baseRaw, b.data(), rb);
        std::memcpy(extRaw, e.data(), rb);

        MemoryByteSource source(std::move(ed.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        const Listing got = OurListing(found);
        QVERIFY(got.contains(victim));
        QCOMPARE(got.value(victim).size, fls.value(victim).size);
        QVERIFY(!got.contains(QStringLiteral("Old/kept.txt"))); // now an extension record
        const AgTest::ProcessResult cat = AgTest::Run(QStringLiteral("icat"), {image, fls.value(victim).address});
        QCOMPARE(OurSha256(fs, got.value(victim).address), AgTest::Sha256(cat.out));
    }

    // Names read from records become path components later: separators and
    // dot names never pass as they stand.
    void unsafeNamesAreEscaped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("separator") << "a/b.txt" << "a%2Fb.txt";
        QTest::newRow("parent folder") << ".." << "%2E%2E";
        QTest::newRow("backslash") << "x\\y" << "x%5Cy";
    }
    void unsafeNamesAreEscaped()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const Listing fls = FlsListing(Img(QStringLiteral("ntfs-4k.img")));
        ImageEditor ed;
        QVERIFY(ed.Load(Img(QStringLiteral("ntfs-4k.img"))));
        const uint32_t n = RecordOf(fls, QStringLiteral("Docs/tiny.txt"));
        QVERIFY(ed.Edit(n, [&](uint8_t* r, const ntfs::MftRecord& rec) {
            for (const ntfs::MftAttribute& a : rec.attributes)
                if (a.type == ntfs::kAttrFileName) {
                    uint8_t* v = r + a.valueOffset;
                    QVERIFY(v[64] >= name.size());
                    v[64] = uint8_t(name.size());
                    for (int i = 0; i < name.size(); ++i)
                        platform::StoreLE16(v + 66 + 2 * i, name.at(i).unicode());
                }
        }));
        MemoryByteSource source(std::move(ed.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        const Listing got = OurListing(found);
        QVERIFY2(got.contains(QStringLiteral("Docs/") + shown), qPrintable(QStringList(got.keys()).filter(QStringLiteral("Docs/")).join(QLatin1Char('|'))));
        QCOMPARE(got.value(QStringLiteral("Docs/") + shown).size, qint64(19));
    }

    void parentLoopEndsInLostFolders()
    {
        const Listing fls = FlsListing(Img(QStringLiteral("ntfs-4k.img")));
        ImageEditor ed;
        QVERIFY(ed.Load(Img(QStringLiteral("ntfs-4k.img"))));
        const uint32_t docs = RecordOf(fls, QStringLiteral("Docs"));
        const uint32_t sub = RecordOf(fls, QStringLiteral("Docs/Sub"));
        QVERIFY(docs && sub);
        // Docs names Docs/Sub as its parent: Docs -> Sub -> Docs -> ...
        QVERIFY(ed.Edit(docs, [&](uint8_t* r, const ntfs::MftRecord& rec) {
            const ntfs::MftAttribute* fn = rec.Find(ntfs::kAttrFileName);
            QVERIFY(fn);
            platform::StoreLE32(r + fn->valueOffset, sub);
        }));
        MemoryByteSource source(std::move(ed.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        const Listing got = OurListing(found);
        QVERIFY(got.contains(QStringLiteral("hello.txt")));
        QVERIFY(!got.contains(QStringLiteral("Docs/tiny.txt")));
        // The loop is cut once: its members are listed below "Lost Folders".
        bool tinyFound = false;
        for (auto it = got.constBegin(); it != got.constEnd(); ++it)
            if (it.key().endsWith(QLatin1String("/tiny.txt"))) {
                QVERIFY2(it.key().startsWith(QLatin1String("Lost Folders/")), qPrintable(it.key()));
                tinyFound = true;
            }
        QVERIFY(tinyFound);
    }

    void damagedRecordsAreClippedOrSkipped_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("fix-up mismatch in the second stride") << "fixup";
        QTest::newRow("attribute length past the record") << "attrlen";
        QTest::newRow("run list past the volume") << "runs";
        QTest::newRow("run list without end") << "endless";
    }
    void damagedRecordsAreClippedOrSkipped()
    {
        QFETCH(QString, damage);
        const Listing fls = FlsListing(Img(QStringLiteral("ntfs-4k.img")));
        const QString victim = QStringLiteral("Docs/Sub/Long File Name Numbers.txt");
        const uint32_t n = RecordOf(fls, victim);
        ImageEditor ed;
        QVERIFY(ed.Load(Img(QStringLiteral("ntfs-4k.img"))));
        if (damage == QLatin1String("fixup")) {
            uint8_t* r = ed.Record(n);
            QVERIFY(r);
            r[1022] ^= 0xFF; // the second stride's check value no longer matches
        } else {
            QVERIFY(ed.Edit(n, [&](uint8_t* r, const ntfs::MftRecord& rec) {
                const ntfs::MftAttribute* data = rec.Find(ntfs::kAttrData);
                QVERIFY(data && data->nonResident);
                if (damage == QLatin1String("attrlen")) {
                    platform::StoreLE32(r + data->offset + 4, 0xFFF0);
                } else if (damage == QLatin1String("runs")) {
                    // One run of 16 clusters far beyond the volume's end.
                    const uint8_t run[] = {0x31, 0x10, 0x00, 0x00, 0x40, 0x00};
                    std::memcpy(r + data->runListOffset, run, sizeof run);
                } else {
                    // Runs of one cluster each up to the attribute's end.
                    for (uint32_t p = data->runListOffset; p + 2 < data->offset + data->length; p += 2) {
                        r[p] = 0x01;
                        r[p + 1] = 0x01;
                    }
                }
            }));
        }
        const bool partlyUnreadable = damage == QLatin1String("runs") || damage == QLatin1String("endless");
        QTemporaryDir dir;
        const QString damagedImage = dir.filePath(QStringLiteral("damaged.img"));
        if (partlyUnreadable) {
            QFile out(damagedImage);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(reinterpret_cast<const char*>(ed.bytes.data()), qint64(ed.bytes.size())), qint64(ed.bytes.size()));
        }
        MemoryByteSource source(std::move(ed.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        const Listing got = OurListing(found);
        // Everything else is still there.
        QVERIFY(got.contains(QStringLiteral("hello.txt")));
        QVERIFY(got.contains(QStringLiteral("Docs/Sub/Deeper")));
        QCOMPARE(got.size() + 1 >= fls.size(), true);
        if (damage == QLatin1String("fixup")) {
            QVERIFY(fs.Stats().recordsClipped >= 1);
        }
        if (damage == QLatin1String("runs") || damage == QLatin1String("endless")) {
            QVERIFY(got.contains(victim));
            QByteArray digest;
            // The data cannot be read in full: no digest is made or kept.
            QVERIFY(!fs.ComputeFileHash(got.value(victim).address.toUInt(), QCryptographicHash::Sha256, &digest));
            QVERIFY(fs.StoredHash(got.value(victim).address.toUInt(), QCryptographicHash::Sha256).isEmpty());
        }
        if (partlyUnreadable) {
            // The probe's dump says so rather than giving a digest of the
            // zeros that stand in for the missing part; an intact file
            // still gets the digest of what icat reads.
            const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), damagedImage});
            QCOMPARE(r.exitCode, 0);
            QMap<QString, QString> digestOf;
            for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QStringList f = line.split(QLatin1Char('\t'));
                if (f.size() == 5)
                    digestOf.insert(f[1], f[4]);
            }
            QCOMPARE(digestOf.value(victim), QStringLiteral("unreadable"));
            const AgTest::ProcessResult cat = AgTest::Run(QStringLiteral("icat"), {damagedImage, fls.value(QStringLiteral("hello.txt")).address});
            QCOMPARE(cat.exitCode, 0);
            QCOMPARE(digestOf.value(QStringLiteral("hello.txt")).toLatin1(), AgTest::Sha256(cat.out));
        }
    }

    void foundFilesJoinTypeViewAndAreHashedDuringScan()
    {
        // A quick scan into the program's found list files every found file
        // into the file-type view by extension and, with hashing during the
        // scan on, stores one digest per chosen algorithm that equals the
        // kit's copy of the file (compressed, sparse and fragmented ones
        // included).
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const Listing theirs = FlsListing(path);
        FileByteSource source;
        QVERIFY(source.Open(path));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FreeFoundList();
        FreeFoundHashes();
        gApp.bHashDuringScanning = 1;
        gApp.lstHashAlgorithms = {5, 2}; // SHA-256, MD5
        {
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
            fs.StartQuickScan(intake);
            ResultSink::Instance().Flush();
        }
        gApp.bHashDuringScanning = 0;
        gApp.lstHashAlgorithms.clear();
        for (const char* ext : {"TXT", "BIN", "DAT"})
            QVERIFY2(fs.TypeView().TypeFolders().contains(QLatin1String(ext)), ext);
        int checked = 0;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            if (rec->bAttributes & 0x10)
                continue;
            const QString p = FoundRecordPath(*rec);
            const QString ext = p.section(QLatin1Char('.'), -1).toUpper();
            if (p.contains(QLatin1Char('.')) && !p.section(QLatin1Char('/'), -1).endsWith(QLatin1Char('.')))
                QVERIFY2(rec->dwTypeFolderId == fs.TypeView().TypeFolders().value(ext).ownId, qPrintable(p));
            if (!theirs.contains(p) || theirs.value(p).deleted)
                continue;
            const KitCopy want = KitCopyOf(path, p, theirs.value(p).address);
            QVERIFY2(!want.sha256.isEmpty(), qPrintable(p));
            QVERIFY2(FoundFileDigest(*rec, 5).toLower() == want.sha256, qPrintable(p));
            QCOMPARE(FoundFileDigest(*rec, 2).toLower(), want.md5);
            ++checked;
        }
        QVERIFY(checked > 20);
        FreeFoundHashes();
        FreeFoundList();
    }

    void hashesAreKeptOnlyAfterFullReads()
    {
        FileByteSource source;
        QVERIFY(source.Open(Img(QStringLiteral("ntfs-4k.img"))));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        const Listing got = OurListing(found);
        const uint32_t id = got.value(QStringLiteral("Comp/c.txt")).address.toUInt();
        QByteArray md5;
        QVERIFY(fs.ComputeFileHash(id, QCryptographicHash::Md5, &md5));
        QCOMPARE(fs.StoredHash(id, QCryptographicHash::Md5), md5);
        QVERIFY(fs.StoredHash(id, QCryptographicHash::Sha1).isEmpty());
        // A reader that stops early reports failure.
        size_t fed = 0;
        QVERIFY(!fs.ReadFileData(id, [&](const char*, size_t n) {
            fed += n;
            return false;
        }));
        QVERIFY(fed > 0);
        QVERIFY(!fs.ReadFileData(0xABCDEF, [](const char*, size_t) { return true; }));
    }

    void entryTimesAreThoseOfTheRecord_data()
    {
        QTest::addColumn<bool>("deep");
        QTest::newRow("quick scan") << false;
        QTest::newRow("deep scan") << true;
    }
    void entryTimesAreThoseOfTheRecord()
    {
        // The found records carry the creation and modification times of
        // each file's $STANDARD_INFORMATION as low and high halves of the
        // FILETIME values, in the found record's order.
        QFETCH(bool, deep);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const Listing fls = FlsListing(path);
        ImageEditor ed;
        QVERIFY(ed.Load(path));
        FileByteSource source;
        QVERIFY(source.Open(path));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FreeFoundList();
        {
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
            if (deep)
                fs.StartDeepScan(intake);
            else
                fs.StartQuickScan(intake);
            ResultSink::Instance().Flush();
        }
        const int64_t now = QDateTime::currentSecsSinceEpoch();
        int checked = 0;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            const QString p = FoundRecordPath(*rec);
            if (!fls.contains(p) || fls.value(p).address.isEmpty())
                continue;
            const uint8_t* r = ed.Record(RecordOf(fls, p));
            if (!r)
                continue;
            std::vector<uint8_t> copy(r, r + ed.geo.recordBytes);
            const ntfs::MftRecord m = ntfs::ParseMftRecord(copy.data(), copy.size());
            const ntfs::MftAttribute* si = m.Find(ntfs::kAttrStandardInfo);
            QVERIFY2(si, qPrintable(p));
            const uint8_t* v = copy.data() + si->valueOffset;
            QVERIFY2(rec->dwCreatedLow == platform::LoadLE32(v) && rec->dwCreatedHigh == platform::LoadLE32(v + 4),
                     qPrintable(p));
            QVERIFY2(rec->dwModifiedLow == platform::LoadLE32(v + 8) && rec->dwModifiedHigh == platform::LoadLE32(v + 12),
                     qPrintable(p));
            // Read back as a FILETIME the value is a date of this century.
            const int64_t modified = ntfs::FileTimeToUnix((uint64_t(rec->dwModifiedHigh) << 32) | rec->dwModifiedLow);
            QVERIFY2(modified > 946684800 && modified <= now, qPrintable(p));
            ++checked;
        }
        QVERIFY(checked > 20);
        FreeFoundList();
    }

    void readsGoOnPastBadSpots_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        QTest::newRow("plain file, second cluster unreadable") << "Docs/Sub/Long File Name Numbers.txt" << "read";
        QTest::newRow("compressed unit with a malformed chunk") << "Comp/c.txt" << "chunk";
        QTest::newRow("compressed unit unreadable") << "Comp/c.txt" << "unit";
    }
    void readsGoOnPastBadSpots()
    {
        // What cannot be read is delivered as zeros and the rest of the file
        // is still read; the reader says the data is incomplete, and no
        // digest of it is made.
        QFETCH(QString, file);
        QFETCH(QString, damage);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const Listing fls = FlsListing(path);
        const AgTest::ProcessResult cat = AgTest::Run(QStringLiteral("icat"), {path, fls.value(file).address});
        QCOMPARE(cat.exitCode, 0);
        QByteArray expected = cat.out;
        ImageEditor ed;
        QVERIFY(ed.Load(path));
        const uint64_t cb = ed.geo.clusterBytes;
        const uint8_t* r = ed.Record(RecordOf(fls, file));
        QVERIFY(r);
        std::vector<uint8_t> copy(r, r + ed.geo.recordBytes);
        const ntfs::MftRecord m = ntfs::ParseMftRecord(copy.data(), copy.size());
        const ntfs::MftAttribute* d = m.Find(ntfs::kAttrData);
        QVERIFY(d && d->nonResident);
        const auto runs = ntfs::DecodeRunList(copy.data() + d->runListOffset, d->runListLength, 0, 0);
        QVERIFY(!runs.empty() && !runs.front().Sparse());
        uint64_t badFrom = 0, badTo = 0;
        if (damage == QLatin1String("read")) {
            QVERIFY(runs.front().length >= 3);
            badFrom = (uint64_t(runs.front().lcn) + 1) * cb;
            badTo = badFrom + cb;
            expected.replace(int(cb), int(cb), QByteArray(int(cb), '\0'));
        } else {
            // The first unit of 16 clusters is stored packed in fewer.
            const int unitBytes = int(16 * cb);
            QVERIFY(runs.size() >= 2 && runs.front().length < 16 && runs[1].Sparse());
            QVERIFY(expected.size() > unitBytes);
            uint8_t* packed = ed.bytes.data() + uint64_t(runs.front().lcn) * cb;
            if (damage == QLatin1String("unit")) {
                badFrom = uint64_t(runs.front().lcn) * cb;
                badTo = badFrom + 1;
                expected.replace(0, unitBytes, QByteArray(unitBytes, '\0'));
            } else {
                // The second chunk starts with a back-reference at its
                // first position: what the first chunk gave stays.
                const uint16_t first = platform::LoadLE16(packed);
                QVERIFY(first & 0x8000);
                uint8_t* second = packed + 2 + (first & 0x0FFF) + 1;
                QVERIFY(platform::LoadLE16(second) & 0x8000);
                second[2] = 0x01;
                expected.replace(4096, unitBytes - 4096, QByteArray(unitBytes - 4096, '\0'));
            }
        }
        AgTest::BadRangeSource source(std::move(ed.bytes), badFrom, badTo);
        source.SetReadsPastEndFail();
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        const Listing got = OurListing(found);
        QVERIFY(got.contains(file));
        const uint32_t id = got.value(file).address.toUInt();
        QByteArray data;
        bool complete = true;
        QVERIFY(fs.ReadFileData(id, [&](const char* p, size_t n) {
            data.append(p, int(n));
            return true;
        }, &complete));
        QVERIFY(!complete);
        QCOMPARE(data.size(), expected.size());
        QVERIFY(data == expected);
        QByteArray digest;
        QVERIFY(!fs.ComputeFileHash(id, QCryptographicHash::Sha256, &digest));
        QVERIFY(fs.StoredHash(id, QCryptographicHash::Sha256).isEmpty());
        // The other files read in full.
        bool otherComplete = false;
        QVERIFY(fs.ReadFileData(got.value(QStringLiteral("hello.txt")).address.toUInt(),
                                [](const char*, size_t) { return true; }, &otherComplete));
        QVERIFY(otherComplete);
    }

    // Found files whose data lie in a row on the volume (hello.txt at
    // cluster 2560, the 70,000-byte file after it, then the two after that)
    // are read with fewer reads than one per record and one per file, and
    // read the same as the kit does. A bad sector in a file read ahead
    // costs only that sector of that file; one beside the files, inside a
    // block the read-ahead would take, costs none of them and counts as no
    // read error.
    void filesInARowAreReadAhead_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no damage") << "none";
        QTest::newRow("bad sector in a file read ahead") << "in file";
        QTest::newRow("bad sector beside the files") << "beside";
    }
    void filesInARowAreReadAhead()
    {
        QFETCH(QString, damage);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const QStringList files{
            QStringLiteral("hello.txt"), QStringLiteral("Docs/Sub/Long File Name Numbers.txt"),
            QStringLiteral("\u00dcn\u00efc\u00f6d\u00e9 \u65e5\u672c/na\u00efve r\u00e9sum\u00e9.bin"),
            QStringLiteral("Docs/Sub/Deeper/a name that is quite a bit longer than thirteen characters.dat")};
        const Listing fls = FlsListing(path);
        QList<QByteArray> expected;
        for (const QString& f : files) {
            QVERIFY2(fls.contains(f), qPrintable(f));
            const AgTest::ProcessResult cat = AgTest::Run(QStringLiteral("icat"), {path, fls.value(f).address});
            QCOMPARE(cat.exitCode, 0);
            expected << cat.out;
        }
        ImageEditor ed;
        QVERIFY(ed.Load(path));
        const uint64_t cb = ed.geo.clusterBytes;
        QCOMPARE(cb, uint64_t(4096));
        uint64_t badFrom = 0, badTo = 0;
        int damagedFile = -1;
        if (damage == QLatin1String("in file")) {
            // The first sector of the last file's second cluster (2581).
            badFrom = 2581 * cb;
            badTo = badFrom + 512;
            damagedFile = 3;
            expected[3].replace(int(cb), 512, QByteArray(512, '\0'));
        } else if (damage == QLatin1String("beside")) {
            // Cluster 2600: no file's, in the 256 KiB from cluster 2560.
            badFrom = 2600 * cb;
            badTo = badFrom + cb;
        }
        AgTest::BadRangeSource bad(std::move(ed.bytes), badFrom, badTo);
        AgTest::CountingSource source(bad);
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        const Listing got = OurListing(found);
        const uint32_t errorsBefore = fs.Stats().readErrors;
        const uint64_t readsBefore = source.reads;
        for (int i = 0; i < files.size(); ++i) {
            QVERIFY2(got.contains(files[i]), qPrintable(files[i]));
            QByteArray data;
            bool complete = false;
            QVERIFY(fs.ReadFileData(
                got.value(files[i]).address.toUInt(),
                [&](const char* p, size_t n) {
                    data.append(p, int(n));
                    return true;
                },
                &complete));
            QCOMPARE(complete, i != damagedFile);
            QVERIFY2(data == expected[i], qPrintable(files[i]));
        }
        if (damage == QLatin1String("none"))
            QVERIFY(source.reads - readsBefore < uint64_t(2 * files.size()));
        QCOMPARE(fs.Stats().readErrors > errorsBefore, damagedFile >= 0);
    }

    void parentZeroOrOne_data()
    {
        QTest::addColumn<bool>("deep");
        QTest::addColumn<uint32_t>("parent");
        QTest::addColumn<bool>("listed");
        QTest::newRow("quick scan, parent 0: not listed") << false << 0u << false;
        QTest::newRow("quick scan, parent 1: root") << false << 1u << true;
        QTest::newRow("deep scan, parent 0: root") << true << 0u << true;
        QTest::newRow("deep scan, parent 1: root") << true << 1u << true;
    }
    void parentZeroOrOne()
    {
        QFETCH(bool, deep);
        QFETCH(uint32_t, parent);
        QFETCH(bool, listed);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const Listing fls = FlsListing(path);
        ImageEditor ed;
        QVERIFY(ed.Load(path));
        QVERIFY(ed.Edit(RecordOf(fls, QStringLiteral("Docs/tiny.txt")), [&](uint8_t* r, const ntfs::MftRecord& rec) {
            for (const ntfs::MftAttribute& a : rec.attributes)
                if (a.type == ntfs::kAttrFileName)
                    platform::StoreLE64(r + a.valueOffset, parent);
        }));
        MemoryByteSource source(std::move(ed.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        if (deep)
            fs.StartDeepScan(found);
        else
            fs.StartQuickScan(found);
        const Listing got = OurListing(found);
        QVERIFY(got.contains(QStringLiteral("hello.txt")));
        QCOMPARE(got.contains(QStringLiteral("tiny.txt")), listed);
        QCOMPARE(got.value(QStringLiteral("tiny.txt")).size, listed ? qint64(19) : qint64(0));
        QCOMPARE(QStringList(got.keys()).filter(QStringLiteral("tiny.txt")).size(), listed ? 1 : 0);
    }

    void deletedPhotoGetsSignatureCheck()
    {
        // Two files renamed to photos with a JPEG written over their first
        // clusters: the deleted one gets the signature check of its first
        // sector and carries the finder's fragment record; the live one and
        // the other files get none.
        QVERIFY2(LoadTypeDatabase(), AgTest::FileTypesMissing());
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const Listing fls = FlsListing(path);
        QFile jpegFile(Img(QStringLiteral("carved.jpg")));
        QVERIFY(jpegFile.open(QIODevice::ReadOnly));
        const QByteArray jpeg = jpegFile.readAll();
        ImageEditor ed;
        QVERIFY(ed.Load(path));
        const AgTest::ProcessResult bitmap = AgTest::Run(QStringLiteral("icat"), {path, QStringLiteral("6")});
        QCOMPARE(bitmap.exitCode, 0);
        auto isFree = [&](uint64_t c) { return c / 8 < uint64_t(bitmap.out.size()) && !((uint8_t(bitmap.out[int(c / 8)]) >> (c % 8)) & 1); };
        // The JPEG may run on into the cluster after a short file's: that one
        // must be free.
        auto firstClusterOf = [&](const QString& file) {
            uint64_t first = 0;
            std::vector<uint8_t> copy(ed.Record(RecordOf(fls, file)), ed.Record(RecordOf(fls, file)) + ed.geo.recordBytes);
            const ntfs::MftRecord rec = ntfs::ParseMftRecord(copy.data(), copy.size());
            if (const ntfs::MftAttribute* d = rec.Find(ntfs::kAttrData))
                if (d->nonResident) {
                    const auto runs = ntfs::DecodeRunList(copy.data() + d->runListOffset, d->runListLength, 0, 0);
                    if (!runs.empty() && !runs.front().Sparse())
                        first = uint64_t(runs.front().lcn);
                }
            return first;
        };
        auto makePhoto = [&](const QString& file, const QString& photoName) {
            uint64_t firstCluster = 0;
            int64_t size = 0;
            QVERIFY(ed.Edit(RecordOf(fls, file), [&](uint8_t* r, const ntfs::MftRecord& rec) {
                for (const ntfs::MftAttribute& a : rec.attributes) {
                    if (a.type == ntfs::kAttrFileName) {
                        uint8_t* v = r + a.valueOffset;
                        QCOMPARE(int(v[64]), photoName.size());
                        for (int i = 0; i < photoName.size(); ++i)
                            platform::StoreLE16(v + 66 + 2 * i, photoName.at(i).unicode());
                    } else if (a.type == ntfs::kAttrData && a.nonResident) {
                        const auto runs = ntfs::DecodeRunList(r + a.runListOffset, a.runListLength, 0, 0);
                        if (!runs.empty() && !runs.front().Sparse())
                            firstCluster = uint64_t(runs.front().lcn);
                        size = a.dataSize;
                    }
                }
            }));
            QVERIFY(firstCluster > 0 && (size >= jpeg.size() || isFree(firstCluster + 1)));
            std::memcpy(ed.bytes.data() + firstCluster * ed.geo.clusterBytes, jpeg.constData(), size_t(jpeg.size()));
        };
        QString deleted;
        for (const QString& file : {QStringLiteral("Docs/deleted.txt"), QStringLiteral("Old/kept.txt"), QStringLiteral("Old/Inner/gone.txt")}) {
            QVERIFY(fls.value(file).deleted && ed.Record(RecordOf(fls, file)));
            const uint64_t first = firstClusterOf(file);
            if (first && isFree(first + 1)) {
                deleted = file;
                break;
            }
        }
        QVERIFY2(!deleted.isEmpty(), "no deleted file of the fixture is followed by a free cluster");
        const QString photo = deleted.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')
                              + deleted.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).left(4) + QStringLiteral(".jpg");
        const QString photoName = photo.section(QLatin1Char('/'), -1);
        const QString oldName = deleted.section(QLatin1Char('/'), -1);
        // Same length as the old name: padded with 'x'.
        const QString padded = photoName.left(photoName.size() - 4) + QString(oldName.size() - photoName.size(), QLatin1Char('x')) + QStringLiteral(".jpg");
        makePhoto(deleted, padded);
        const QString photoPath = deleted.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') + padded;
        QVERIFY(!fls.value(QStringLiteral("keep1.bin")).deleted);
        makePhoto(QStringLiteral("keep1.bin"), QStringLiteral("keep1.jpg"));
        MemoryByteSource source(std::move(ed.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FreeFoundList();
        {
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
            fs.StartQuickScan(intake);
            ResultSink::Instance().Flush();
        }
        QCOMPARE(fs.Stats().photosChecked, 1u);
        int found = 0;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            if (rec->bAttributes & 0x10)
                continue;
            const QString p = FoundRecordPath(*rec);
            if (p == photoPath) {
                QCOMPARE(int(rec->bFragmentMode), 8);
                QVERIFY(rec->pFragments);
                QVERIFY(static_cast<const uint32_t*>(rec->pFragments)[1] > 0); // the length the finder measured
                ++found;
            } else {
                QVERIFY2(rec->bFragmentMode != 8, qPrintable(p));
                found += p == QLatin1String("keep1.jpg");
            }
        }
        QCOMPARE(found, 2);
        FreeFoundList();
    }
};

} // namespace tst_ntfs_scan

QTEST_GUILESS_MAIN(tst_ntfs_scan::TestNtfsScan)
#include "tst_ntfs_scan.moc"
