// The NTFS item saver on real NTFS images (mkntfs + ntfs-3g, and a volume
// made by Windows), scanned by the real scanner: every file saved into a
// folder equals what The Sleuth Kit reads of it (resident, fragmented,
// LZNT1-compressed, sparse and deleted files, 512 B to 64 KiB clusters and
// 4 KiB sectors); the two archive forms hold the same bytes; the stop and
// read-error answers give the outcomes the user chose; files whose runs the
// journal gave back, also runs past sector 2^32, and NTFS records found in a
// FAT volume's free space are saved from where their data lies.
#include "tests/ntfs/NtfsJournalWriter.h"
#include "tests/ntfs/NtfsRecordWriter.h"
#include "platform/Endian.h"
#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/ntfs/NtfsOnDisk.h"
#include "recovery/fs/ntfs/NtfsRemains.h"
#include "recovery/fs/shared/FileSystemReader.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/saving/DestinationNames.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/saving/SavedFileOutput.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"
#include "platform/Settings.h"
#include "tests/saving/SaveFormJob.h"
#include "tests/support/FakeSources.h"
#include "tests/support/FileTypesForTests.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>
#include <quazip/quazip.h>
#include <cstring>
#include <map>
#include <sys/stat.h>

namespace tst_save_ntfs {

namespace {

using AgTest::ReadAll;

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/ntfs/") + name; }

QByteArray Icat(const QString& image, uint32_t record)
{
    static QHash<QString, QByteArray> cache;
    const QString key = image + QLatin1Char('#') + QString::number(record);
    if (!cache.contains(key)) {
        const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("icat"), {image, QString::number(record)});
        cache.insert(key, r.exitCode == 0 ? r.out : QByteArray("icat failed"));
    }
    return cache.value(key);
}

// What the kit recovers of every file of an image, by path (tsk_recover -e:
// live and deleted files in one run).
QHash<QString, QByteArray> KitFiles(const QString& image)
{
    static QHash<QString, QHash<QString, QByteArray>> cache;
    if (cache.contains(image))
        return cache.value(image);
    QHash<QString, QByteArray>& out = cache[image];
    QTemporaryDir dir;
    if (!dir.isValid())
        return out;
    AgTest::Run(QStringLiteral("tsk_recover"), {"-e", image, dir.path()});
    QDirIterator files(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        out.insert(file.mid(dir.path().size() + 1), ReadAll(file));
    }
    return out;
}

std::vector<uint8_t> Bytes(const QString& path)
{
    static QHash<QString, QByteArray> cache;
    if (!cache.contains(path))
        cache.insert(path, ReadAll(path));
    const QByteArray& all = cache[path];
    return std::vector<uint8_t>(all.begin(), all.end());
}

// Where record n of the (contiguous) $MFT head of a small image lies.
uint64_t RecordAt(const std::vector<uint8_t>& image, uint32_t n, ntfs::NtfsGeometry* geo)
{
    if (!ntfs::ParseBootSector(image.data(), image.size(), geo))
        return 0;
    return geo->mftCluster * geo->clusterBytes + uint64_t(n) * geo->recordBytes;
}

// The data runs of record n's unnamed $DATA (empty when resident).
std::vector<ntfs::RunEntry> RunsOf(const std::vector<uint8_t>& image, uint32_t n)
{
    ntfs::NtfsGeometry geo;
    const uint64_t at = RecordAt(image, n, &geo);
    if (!at)
        return {};
    std::vector<uint8_t> copy(image.begin() + long(at), image.begin() + long(at + geo.recordBytes));
    const ntfs::MftRecord rec = ntfs::ParseMftRecord(copy.data(), copy.size());
    const ntfs::MftAttribute* d = rec.Find(ntfs::kAttrData);
    if (!d || !d->nonResident)
        return {};
    return ntfs::DecodeRunList(copy.data() + d->runListOffset, d->runListLength, 0, 0);
}

// A reader that learns of damage only at the end: it feeds three pieces
// and then marks the read incomplete, as the FAT-family readers do with
// the NTFS remains they hand on.
class EndOnlyReader : public FileSystemReader {
public:
    void InitMembers() override {}
    void ClearScanData() override {}
    size_t StartQuickScan(FoundSink&) override { return 0; }
    size_t StartDeepScan(FoundSink&) override { return 0; }
    savedscan::RestoreResult RestoreScanInfo(uint8_t*, size_t, const savedscan::RestoreInput&) override
    {
        return savedscan::RestoreResult::Failure(savedscan::RestoreFailure::Refused, QString());
    }
    bool ReadFoundFile(const FoundFileRecord&, const DataConsumer& consume, bool* complete,
                       const std::atomic<bool>*) override
    {
        if (complete)
            *complete = false;
        for (const char* piece : {"one", "two", "six"})
            if (!consume(piece, 3))
                return false;
        if (complete)
            *complete = false;
        return true;
    }
};

// A scan of a source into the program's found list, with the scanner in
// gApp for the saver.
struct ScannedVolume {
    QHash<QString, FoundFileRecord*> files; // by path below the root
    bool Scan(ByteSource& source, bool deep = false)
    {
        FreeFoundList();
        auto* fs = new NTFileSys;
        gApp.pNtfsFileSys.Reset(fs);
        if (!fs->InitScanSource(&source, 0, 0))
            return false;
        {
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
            if (deep)
                fs->StartDeepScan(intake);
            else
                fs->StartQuickScan(intake);
            ResultSink::Instance().Flush();
        }
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
            if (!(rec->bAttributes & kFoundAttrFolder))
                files.insert(FoundRecordPath(*rec), rec);
        return !files.isEmpty();
    }
};

// The quick scan of a fixture image, through a source of its own.
struct ScannedImage : ScannedVolume {
    FileByteSource source;
    bool ScanImage(const QString& image) { return source.Open(Img(image)) && Scan(source); }
};

// Entry ids of the quick scan of ntfs-4k.img (its record numbers), by
// path; one scan for the whole program. The found list is left empty.
uint32_t RecordNumberOf(const QString& path)
{
    static QHash<QString, uint32_t> ids;
    if (ids.isEmpty()) {
        FileByteSource plain;
        if (!plain.Open(Img(QStringLiteral("ntfs-4k.img"))))
            return 0;
        ScannedVolume vol;
        vol.Scan(plain);
        for (auto it = vol.files.constBegin(); it != vol.files.constEnd(); ++it)
            ids.insert(it.key(), it.value()->dwOwnId);
        FreeFoundList();
        gApp.pNtfsFileSys.Reset();
    }
    return ids.value(path);
}

// The saving job pointed at a folder, in one of the three output forms.
struct Job : savetest::FormJob {
    explicit Job(const QString& form = QStringLiteral("folder")) : FormJob(savefamily::kNtfs, form, true) {}
    // A folder of its own for the next file (names repeat across folders).
    void IntoFolder(const QString& name)
    {
        QDir(dir.path()).mkpath(name);
        thread.strCurrentFolder = dir.path() + QLatin1Char('/') + name + QLatin1Char('/');
    }
};

// What archives hold, archive path -> entry name -> bytes, read back by
// Python's zipfile after its own check of every entry's CRC (one run for
// all of them).
using ZipContents = QHash<QString, QHash<QString, QByteArray>>;
ZipContents ZipEntries(const QStringList& zipPaths, QString* problem)
{
    const char* script =
        "import sys, zipfile, base64\n"
        "for path in sys.argv[1:]:\n"
        "    z = zipfile.ZipFile(path)\n"
        "    bad = z.testzip()\n"
        "    print('BAD' if bad else 'ZIP', base64.b64encode(path.encode()).decode())\n"
        "    for i in z.infolist():\n"
        "        print(base64.b64encode(i.filename.encode()).decode(), base64.b64encode(z.read(i)).decode())\n";
    QStringList args{"-c", script};
    args += zipPaths;
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("python3"), args);
    ZipContents out;
    if (r.exitCode != 0) {
        *problem = QString::fromUtf8(r.out + r.err);
        return out;
    }
    QHash<QString, QByteArray>* current = nullptr;
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 2 && (f[0] == "ZIP" || f[0] == "BAD")) {
            const QString path = QString::fromUtf8(QByteArray::fromBase64(f[1]));
            if (f[0] == "BAD")
                *problem += path + QStringLiteral(": an entry fails its CRC check\n");
            current = &out[path];
        } else if (current && f.size() == 2) {
            current->insert(QString::fromUtf8(QByteArray::fromBase64(f[0])), QByteArray::fromBase64(f[1]));
        } else if (current && f.size() == 1 && !f[0].isEmpty()) {
            current->insert(QString::fromUtf8(QByteArray::fromBase64(f[0])), QByteArray());
        }
    }
    return out;
}
QHash<QString, QByteArray> ZipEntries(const QString& zipPath, QString* problem)
{
    return ZipEntries(QStringList{zipPath}, problem).value(zipPath);
}

SavePathNode* PathNode(const QString& name)
{
    auto* n = new SavePathNode{};
    const std::u16string s = name.toStdU16String();
    n->pName = new char16_t[s.size() + 1];
    std::copy(s.begin(), s.end(), n->pName);
    n->pName[s.size()] = 0;
    return n;
}

} // namespace

class TestSaveNtfs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        AG_REQUIRE_TOOL(QStringLiteral("icat"));
        AG_REQUIRE_TOOL(QStringLiteral("tsk_recover"));
        AG_REQUIRE_TOOL(QStringLiteral("python3"));
    }
    void init()
    {
        gApp.bStopScan = 0;
        gApp.bStopSaving = 0;
    }
    void cleanup()
    {
        FreeFoundList();
        gApp.pNtfsFileSys.Reset();
        gApp.pFatFileSys.Reset();
    }

    void savedFilesEqualSleuthKit_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("mustHave");
        const QStringList hard{"hello.txt", "Docs/tiny.txt", "Docs/fragmented file.bin", "Comp/c.txt", "sparse.bin",
                               "Docs/deleted.txt"};
        QTest::newRow("4 KiB clusters") << "ntfs-4k.img" << hard;
        QTest::newRow("512-byte clusters") << "ntfs-512.img" << hard;
        QTest::newRow("64 KiB clusters") << "ntfs-64k.img" << hard;
        QTest::newRow("4096-byte sectors") << "ntfs-s4096.img" << hard;
        QTest::newRow("Windows-made volume") << "velocidex-ntfs.raw" << QStringList();
    }
    void savedFilesEqualSleuthKit()
    {
        QFETCH(QString, image);
        QFETCH(QStringList, mustHave);
        const QString path = Img(image);
        QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" was not made by the ntfs-images fixture")));
        FileByteSource source;
        QVERIFY(source.Open(path));
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        const QHash<QString, QByteArray> kit = KitFiles(path);
        QVERIFY(!kit.isEmpty());
        Job job;
        int compared = 0, folder = 0;
        QStringList met;
        for (auto it = vol.files.constBegin(); it != vol.files.constEnd(); ++it) {
            FoundFileRecord& rec = *it.value();
            // A record freed without its folder index: the kit reads
            // nothing for it.
            if (!kit.contains(it.key()) || (kit.value(it.key()).isEmpty() && rec.nSize > 0))
                continue;
            job.IntoFolder(QString::number(++folder));
            QCOMPARE(int(job.thread.SaveNtfsItem(rec, 0)), 1);
            const QString saved = job.thread.strCurrentFolder + SafeDestinationName(FoundRecordName(rec));
            QVERIFY2(ReadAll(saved) == kit.value(it.key()), qPrintable(it.key()));
            met << it.key();
            ++compared;
        }
        QVERIFY(compared >= 3);
        for (const QString& name : mustHave)
            QVERIFY2(met.contains(name), qPrintable(name));
        QVERIFY(job.thread.lstIncompleteFiles.isEmpty());
        QCOMPARE(int(job.thread.nSavedFiles), compared);
    }

    // The archive forms hold the bytes the folder form writes; the single
    // archive names entries by the walk's folders with "/".
    void archiveFormsHoldTheSameBytes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("archive of its own") << "own archive";
        QTest::newRow("single archive") << "single archive";
    }
    void archiveFormsHoldTheSameBytes()
    {
        QFETCH(QString, form);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        FileByteSource source;
        QVERIFY(source.Open(path));
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        const QHash<QString, QByteArray> kit = KitFiles(path);
        const QStringList files{"Docs/tiny.txt", "Docs/fragmented file.bin", "Comp/c.txt", "sparse.bin",
                                "Docs/deleted.txt"};
        Job job(form);
        SavePathNode* head = PathNode(job.dir.path());
        SavePathNode* docs = PathNode(QStringLiteral("Recovered"));
        head->pNext = docs;
        docs->pPrev = head;
        job.thread.pPathHead = head;
        job.thread.pPathTail = docs;
        for (const QString& f : files) {
            QVERIFY2(vol.files.contains(f), qPrintable(f));
            QCOMPARE(int(job.thread.SaveNtfsItem(*vol.files.value(f), 0)), 1);
        }
        job.CloseArchive();
        for (SavePathNode* n : {head, docs}) {
            delete[] n->pName;
            delete n;
        }
        job.thread.pPathHead = job.thread.pPathTail = nullptr;
        QCOMPARE(int(job.thread.nSavedFiles), files.size());
        auto ownArchive = [&](const QString& f) {
            return job.dir.path() + QLatin1Char('/') + f.section(QLatin1Char('/'), -1) + QStringLiteral(".zip");
        };
        QStringList archives{job.archivePath};
        if (form == QLatin1String("own archive")) {
            archives.clear();
            for (const QString& f : files)
                archives << ownArchive(f);
        }
        QString problem;
        const ZipContents contents = ZipEntries(archives, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const QString& f : files) {
            const QString name = f.section(QLatin1Char('/'), -1);
            QHash<QString, QByteArray> entries;
            QString entryName;
            if (form == QLatin1String("own archive")) {
                entries = contents.value(ownArchive(f));
                entryName = name;
                QCOMPARE(entries.size(), 1);
            } else {
                entries = contents.value(job.archivePath);
                entryName = QStringLiteral("Recovered/") + name;
                QVERIFY(entries.contains(QStringLiteral("Recovered/")));
            }
            QVERIFY2(entries.contains(entryName), qPrintable(entryName));
            QVERIFY2(entries.value(entryName) == kit.value(f), qPrintable(f));
        }
    }

    // A stop asked for while a file is read: the abort question comes before
    // the next unit and its three answers end as the user chose.
    void stopQuestionAnswers_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("stopAfter");
        QTest::newRow("continue saving") << "folder" << kAbortContinue << 1 << false;
        QTest::newRow("save file and abort") << "folder" << kAbortAfterFile << 1 << true;
        QTest::newRow("abort immediately") << "folder" << kAbortNow << 0 << true;
        QTest::newRow("abort immediately, archive of its own") << "own archive" << kAbortNow << 0 << true;
    }
    void stopQuestionAnswers()
    {
        QFETCH(QString, form);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(bool, stopAfter);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        FileByteSource source;
        QVERIFY(source.Open(path));
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        // Three compression units of 64 KiB: the question comes after the
        // first.
        FoundFileRecord* rec = vol.files.value(QStringLiteral("Comp/c.txt"));
        QVERIFY(rec);
        const QByteArray want = Icat(path, rec->dwOwnId);
        QVERIFY(want.size() > 2 * 65536);
        Job job(form);
        job.thread.qwLargeFileSize = 0;
        QStringList asked;
        connect(&job.thread, &QSavingFilesThread::StepPrgTempCurrVal, this, [] { gApp.bStopSaving = 1; },
                Qt::DirectConnection);
        connect(&job.thread, &QSavingFilesThread::AbortSaving, this, [&](const QString& name, int* a) {
            asked << name;
            *a = answer;
            QObject::disconnect(&job.thread, &QSavingFilesThread::StepPrgTempCurrVal, this, nullptr);
        }, Qt::DirectConnection);
        QCOMPARE(int(job.thread.SaveNtfsItem(*rec, 0)), result);
        QCOMPARE(asked, QStringList{QStringLiteral("c.txt")});
        QCOMPARE(gApp.bStopSaving != 0, stopAfter);
        if (form == QLatin1String("folder")) {
            const QByteArray got = ReadAll(job.dir.path() + QStringLiteral("/c.txt"));
            // "Abort Immediately" keeps the part written so far.
            QVERIFY(got == (answer == kAbortNow ? want.left(65536) : want));
        }
        QCOMPARE(int(job.thread.nSavedFiles), result);
        // A stop in a run without questions ends the hash at once.
        gApp.bStopSaving = 1;
        FileHash hash(QCryptographicHash::Sha256);
        job.thread.pCurrentHash = &hash;
        job.thread.bCreateZip = 0;
        asked.clear();
        QCOMPARE(int(job.thread.HashNtfsFile(*rec, 0)), 0);
        QVERIFY(asked.isEmpty());
        QCOMPARE(int(gApp.bSavingRunning), 0);
        job.thread.pCurrentHash = nullptr;
    }

    // A stop that is already set when the file comes: nothing is created.
    void stopBeforeTheFileCreatesNothing()
    {
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        FileByteSource source;
        QVERIFY(source.Open(path));
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        Job job;
        gApp.bStopSaving = 1;
        QCOMPARE(int(job.thread.SaveNtfsItem(*vol.files.value(QStringLiteral("hello.txt")), 0)), 0);
        QVERIFY(QDir(job.dir.path()).entryList(QDir::Files).isEmpty());
    }

    // An archive of its own beside a file of the same name. A stop given
    // while the file-exists question is open makes no archive and asks
    // nothing more; once saving goes on, the questions about the file name
    // it as its archive is named (the copy name).
    void ownArchiveBesideAFileOfItsName()
    {
        ScannedImage vol;
        QVERIFY(vol.ScanImage(QStringLiteral("ntfs-4k.img")));
        FoundFileRecord* rec = vol.files.value(QStringLiteral("Comp/c.txt"));
        QVERIFY(rec);
        Job job(QStringLiteral("own archive"));
        QFile existing(job.dir.path() + QStringLiteral("/c.txt"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        job.thread.qwLargeFileSize = 0;
        int existAsked = 0;
        bool stopAtExist = true;
        QStringList stopAsked;
        // No answer: the file is given a copy name.
        connect(
            &job.thread, &QSavingFilesThread::FileExistAction, this,
            [&](QString*, const QString&) {
                ++existAsked;
                if (stopAtExist)
                    gApp.bStopSaving = 1;
            },
            Qt::DirectConnection);
        connect(
            &job.thread, &QSavingFilesThread::AbortSaving, this,
            [&](const QString& name, int* a) {
                stopAsked << name;
                *a = kAbortNow;
            },
            Qt::DirectConnection);
        QCOMPARE(int(job.thread.SaveNtfsItem(*rec, 0)), 0);
        QCOMPARE(existAsked, 1);
        QVERIFY(stopAsked.isEmpty());
        QCOMPARE(QDir(job.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("c.txt")});
        QCOMPARE(int(job.thread.nSavedFiles), 0);

        // A stop while the file is read: the question comes after its first
        // compression unit.
        stopAtExist = false;
        gApp.bStopSaving = 0;
        connect(
            &job.thread, &QSavingFilesThread::StepPrgTempCurrVal, this, [] { gApp.bStopSaving = 1; },
            Qt::DirectConnection);
        QCOMPARE(int(job.thread.SaveNtfsItem(*rec, 0)), 0);
        QCOMPARE(stopAsked, QStringList{QStringLiteral("Copy1_c.txt")});
    }

    // What a deep scan finds: a JPEG carved from free clusters (one
    // contiguous extent) and files whose records were found by searching
    // the volume when neither boot sector nor $MFT head is left.
    void deepScanFilesAreSaved_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("carved JPEG") << "ntfs-4k-jpeg.img" << QStringList();
        QTest::newRow("records found by searching")
            << "ntfs-4k-noboot.img"
            << QStringList{"hello.txt", "Docs/tiny.txt", "Comp/c.txt", "sparse.bin", "Docs/fragmented file.bin"};
    }
    void deepScanFilesAreSaved()
    {
        QFETCH(QString, image);
        QFETCH(QStringList, files);
        QVERIFY2(AgTest::LoadBuiltFileTypes(true), AgTest::FileTypesMissing());
        FileByteSource source;
        QVERIFY(source.Open(Img(image)));
        ScannedVolume vol;
        QVERIFY(vol.Scan(source, true));
        for (const QString form : {"folder", "single archive"}) {
            Job job(form);
            QHash<QString, QByteArray> want;
            if (files.isEmpty()) {
                FoundFileRecord* carved = nullptr;
                for (FoundFileRecord* rec : vol.files)
                    if (rec->bFlags & kFoundBySignature)
                        carved = rec;
                QVERIFY(carved);
                QCOMPARE(int(job.thread.SaveNtfsItem(*carved, 0)), 1);
                want.insert(FoundRecordName(*carved), ReadAll(Img(QStringLiteral("carved.jpg"))));
            } else {
                const QHash<QString, QByteArray> kit = KitFiles(Img(QStringLiteral("ntfs-4k.img")));
                for (const QString& f : files) {
                    QVERIFY2(vol.files.contains(f), qPrintable(f));
                    QCOMPARE(int(job.thread.SaveNtfsItem(*vol.files.value(f), 0)), 1);
                    want.insert(f.section(QLatin1Char('/'), -1), kit.value(f));
                }
            }
            job.CloseArchive();
            QString problem;
            const QHash<QString, QByteArray> entries =
                form == QLatin1String("folder") ? QHash<QString, QByteArray>() : ZipEntries(job.archivePath, &problem);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            for (auto it = want.constBegin(); it != want.constEnd(); ++it) {
                QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
                const QByteArray got = form == QLatin1String("folder")
                                           ? ReadAll(job.dir.path() + QLatin1Char('/') + it.key())
                                           : entries.value(it.key());
                QVERIFY2(got == it.value(), qPrintable(it.key()));
            }
            QVERIFY(job.thread.lstIncompleteFiles.isEmpty());
        }
    }

    // Damaged data: a sector that stays unreadable, and a compression unit
    // that does not decode. The file keeps its length and layout (zeros for
    // the sector, the unit padded to its 64 KiB), the question comes once,
    // and its answers keep or leave out the file in every form.
    void readErrorAnswers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("choice");
        for (const QString form : {"folder", "own archive", "single archive"}) {
            QTest::addRow("unreadable sector, continue, %s", qPrintable(form))
                << "Docs/Sub/Long File Name Numbers.txt" << "sector" << form << kReadErrorContinue;
            QTest::addRow("unreadable sector, ignore, %s", qPrintable(form))
                << "Docs/Sub/Long File Name Numbers.txt" << "sector" << form << kReadErrorIgnore;
        }
        QTest::newRow("malformed compressed chunk, continue") << "Comp/c.txt" << "chunk" << "folder" << kReadErrorContinue;
        QTest::newRow("malformed compressed chunk, ignore") << "Comp/c.txt" << "chunk" << "folder" << kReadErrorIgnore;
    }
    void readErrorAnswers()
    {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(QString, form);
        QFETCH(int, choice);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        std::vector<uint8_t> image = Bytes(path);
        QVERIFY(!image.empty());
        // Record numbers of the quick scan are the entry ids.
        const uint32_t record = RecordNumberOf(file);
        QVERIFY(record != 0);
        QByteArray expected = Icat(path, record);
        const auto runs = RunsOf(image, record);
        QVERIFY(!runs.empty() && !runs.front().Sparse());
        const uint64_t cb = 4096;
        uint64_t badFrom = 0, badTo = 0;
        if (damage == QLatin1String("sector")) {
            // One byte of the third sector of the second cluster: only that
            // sector is lost.
            QVERIFY(runs.front().length >= 2);
            badFrom = (uint64_t(runs.front().lcn) + 1) * cb + 2 * 512 + 7;
            badTo = badFrom + 1;
            expected.replace(int(cb + 1024), 512, QByteArray(512, '\0'));
        } else {
            // The second chunk of the first unit begins with a
            // back-reference: the unit keeps what its first chunk gave and
            // the rest of it is zeros, so the next unit stays at 64 KiB.
            uint8_t* packed = image.data() + uint64_t(runs.front().lcn) * cb;
            const uint16_t first = platform::LoadLE16(packed);
            QVERIFY(first & 0x8000);
            uint8_t* second = packed + 2 + (first & 0x0FFF) + 1;
            QVERIFY(platform::LoadLE16(second) & 0x8000);
            second[2] = 0x01;
            expected.replace(4096, 65536 - 4096, QByteArray(65536 - 4096, '\0'));
        }
        AgTest::BadRangeSource source(std::move(image), badFrom, badTo);
        source.SetReadsPastEndFail();
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        FoundFileRecord* rec = vol.files.value(file);
        QVERIFY(rec);
        const QString name = file.section(QLatin1Char('/'), -1);
        Job job(form);
        QStringList questions;
        connect(&job.thread, &QSavingFilesThread::ErrorInfoMsg, this, [&](int* c, int* forAll, const QString& text) {
            questions << text;
            *c = choice;
            *forAll = 0;
        }, Qt::DirectConnection);
        const int result = job.thread.SaveNtfsItem(*rec, 0);
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(name));
        const bool kept = choice == kReadErrorContinue;
        QCOMPARE(result, kept ? 1 : 0);
        QCOMPARE(job.thread.lstIncompleteFiles.size(), kept ? 1 : 0);
        job.CloseArchive();
        if (form == QLatin1String("folder")) {
            const QString saved = job.dir.path() + QLatin1Char('/') + name;
            QCOMPARE(QFile::exists(saved), kept);
            if (kept)
                QVERIFY(ReadAll(saved) == expected);
        } else if (form == QLatin1String("own archive")) {
            const QString zip = job.dir.path() + QLatin1Char('/') + name + QStringLiteral(".zip");
            QCOMPARE(QFile::exists(zip), kept);
            if (kept) {
                QString problem;
                QVERIFY(ZipEntries(zip, &problem).value(name) == expected);
            }
        } else {
            QString problem;
            const QHash<QString, QByteArray> entries = ZipEntries(job.archivePath, &problem);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            // A left-out file stays at most an empty entry.
            QVERIFY(entries.value(name) == (kept ? expected : QByteArray()));
        }
        // The hash reader makes no digest of damaged data, and asks nothing.
        FileHash hash(QCryptographicHash::Sha256);
        job.thread.pCurrentHash = &hash;
        job.thread.bCreateZip = 0;
        QCOMPARE(int(job.thread.HashNtfsFile(*rec, 1)), 0);
        QCOMPARE(questions.size(), 1);
        job.thread.pCurrentHash = nullptr;
    }

    // The reader interface's read for the saving engine. The NTFS reader
    // tells of each piece whether it was read well (an unreadable sector
    // marks the piece that holds its zeros), asks the stop test before each
    // piece and ends the read at a stop; a reader that learns of damage
    // only at the end hands every piece as read well and says so through
    // complete.
    void readerTellsDamagePieceByPiece_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<int>("stopAt");     // the stop test's call that says stop (0: none)
        QTest::addColumn<QString>("pieces"); // per piece: w read well, d damaged
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("result");
        QTest::newRow("NTFS, whole") << "ntfs" << false << 0 << "w" << true << true;
        QTest::newRow("NTFS, unreadable sector") << "ntfs" << true << 0 << "d" << false << true;
        QTest::newRow("NTFS, stopped") << "ntfs" << false << 1 << "" << false << false;
        QTest::newRow("end only, whole read") << "end only" << false << 0 << "www" << false << true;
        QTest::newRow("end only, stopped at the second piece") << "end only" << false << 2 << "w" << false << false;
    }
    void readerTellsDamagePieceByPiece()
    {
        QFETCH(QString, reader);
        QFETCH(bool, damaged);
        QFETCH(int, stopAt);
        QFETCH(QString, pieces);
        QFETCH(bool, complete);
        QFETCH(bool, result);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const QString file = QStringLiteral("Docs/Sub/Long File Name Numbers.txt");
        std::vector<uint8_t> image = Bytes(path);
        const uint32_t record = RecordNumberOf(file);
        QVERIFY(record != 0);
        const auto runs = RunsOf(image, record);
        QVERIFY(!runs.empty() && runs.front().length >= 2);
        const uint64_t badFrom = damaged ? (uint64_t(runs.front().lcn) + 1) * 4096 + 7 : 0;
        AgTest::BadRangeSource source(std::move(image), badFrom, damaged ? badFrom + 1 : 0);
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        FoundFileRecord* rec = vol.files.value(file);
        QVERIFY(rec);
        EndOnlyReader endOnly;
        FileSystemReader& read =
            reader == QLatin1String("ntfs") ? static_cast<FileSystemReader&>(*gApp.pNtfsFileSys.get()) : endOnly;
        QString seen;
        QByteArray bytes;
        int asked = 0;
        bool whole = !complete;
        const bool fed = read.ReadFoundFileChecked(
            *rec,
            [&](const char* data, size_t len, bool readWell) {
                seen += readWell ? QLatin1Char('w') : QLatin1Char('d');
                bytes.append(data, int(len));
                return true;
            },
            &whole, [&] { return ++asked == stopAt; });
        QCOMPARE(seen, pieces);
        QCOMPARE(whole, complete);
        QCOMPARE(fed, result);
        QCOMPARE(asked, stopAt ? stopAt : int(pieces.size()));
        if (reader == QLatin1String("ntfs") && !stopAt) {
            QByteArray expected = Icat(path, record);
            if (damaged)
                expected.replace(4096, 512, QByteArray(512, '\0'));
            QVERIFY(bytes == expected);
        }
    }

    // A resident value whose length field reaches past the record (the
    // record changed after the scan) is refused, never read past the
    // record: the file is unreadable data, asked about, and kept at
    // "Continue" with what could be read of it: nothing (no zeros stand for
    // data that is not there).
    void residentValuePastTheRecordIsRefused()
    {
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        MemoryByteSource source(Bytes(path));
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        FoundFileRecord* rec = vol.files.value(QStringLiteral("Docs/tiny.txt"));
        QVERIFY(rec && rec->nSize > 0);
        ntfs::NtfsGeometry geo;
        const uint64_t at = RecordAt(source.Bytes(), rec->dwOwnId, &geo);
        QVERIFY(at);
        std::vector<uint8_t> copy(source.Bytes().begin() + long(at), source.Bytes().begin() + long(at + 1024));
        const ntfs::MftRecord parsed = ntfs::ParseMftRecord(copy.data(), copy.size());
        const ntfs::MftAttribute* d = parsed.Find(ntfs::kAttrData);
        QVERIFY(d && !d->nonResident && d->offset + 20 < 510);
        platform::StoreLE32(source.Bytes().data() + at + d->offset + 16, 0xFFFF);
        Job job;
        int questions = 0;
        connect(&job.thread, &QSavingFilesThread::ErrorInfoMsg, this, [&](int* c, int*, const QString&) {
            ++questions;
            *c = kReadErrorContinue;
        }, Qt::DirectConnection);
        QCOMPARE(int(job.thread.SaveNtfsItem(*rec, 0)), 1);
        QCOMPARE(questions, 1);
        QVERIFY(QFile::exists(job.dir.path() + QStringLiteral("/tiny.txt")));
        QCOMPARE(ReadAll(job.dir.path() + QStringLiteral("/tiny.txt")), QByteArray());
        QCOMPARE(job.thread.lstIncompleteFiles.size(), 1);
    }

    // A record on a damaged volume whose data size says more than its runs
    // cover (a fragmented file's, and a sparse one's): the saved copy ends
    // with its runs (sparse runs included), the file is reported as
    // damaged, and the hash reader makes no digest of it. No zeros stand
    // for what lies past the runs.
    void sizePastTheRunsEndsWithTheRuns_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("fragmented") << "Docs/fragmented file.bin";
        QTest::newRow("sparse") << "sparse.bin";
    }
    void sizePastTheRunsEndsWithTheRuns()
    {
        QFETCH(QString, file);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const uint32_t record = RecordNumberOf(file);
        QVERIFY(record != 0);
        MemoryByteSource source(Bytes(path));
        const std::vector<ntfs::RunEntry> runs = RunsOf(source.Bytes(), record);
        QVERIFY(!runs.empty());
        uint64_t covered = 0;
        for (const ntfs::RunEntry& r : runs)
            covered = std::max<uint64_t>(covered, (r.vcn + r.length) * 4096);
        ntfs::NtfsGeometry geo;
        const uint64_t at = RecordAt(source.Bytes(), record, &geo);
        QVERIFY(at);
        std::vector<uint8_t> copy(source.Bytes().begin() + long(at), source.Bytes().begin() + long(at + geo.recordBytes));
        const ntfs::MftRecord parsed = ntfs::ParseMftRecord(copy.data(), copy.size());
        const ntfs::MftAttribute* d = parsed.Find(ntfs::kAttrData);
        QVERIFY(d && d->nonResident && d->offset + 56 <= 510);
        // 64 MiB more than the runs cover, past the whole 16 MiB volume.
        platform::StoreLE64(source.Bytes().data() + at + d->offset + 48, covered + (64u << 20));
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        FoundFileRecord* rec = vol.files.value(file);
        QVERIFY(rec);
        Job job;
        QStringList questions;
        connect(&job.thread, &QSavingFilesThread::ErrorInfoMsg, this, [&](int* c, int*, const QString& text) {
            questions << text;
            *c = kReadErrorContinue;
        }, Qt::DirectConnection);
        QCOMPARE(int(job.thread.SaveNtfsItem(*rec, 0)), 1);
        QCOMPARE(questions.size(), 1);
        const QString name = file.section(QLatin1Char('/'), -1);
        QCOMPARE(job.thread.lstIncompleteFiles, QStringList{job.dir.path() + QLatin1Char('/') + name});
        const QByteArray saved = ReadAll(job.dir.path() + QLatin1Char('/') + name);
        QCOMPARE(uint64_t(saved.size()), covered);
        const QByteArray kit = Icat(path, record);
        QVERIFY(saved.startsWith(kit));
        QCOMPARE(saved.mid(kit.size()), QByteArray(int(covered) - kit.size(), '\0'));
        FileHash hash(QCryptographicHash::Sha256);
        job.thread.pCurrentHash = &hash;
        QCOMPARE(int(job.thread.HashNtfsFile(*rec, 0)), 0);
        job.thread.pCurrentHash = nullptr;
    }

    // The hash reader feeds exactly the file's bytes; in an archive mode it
    // hashes nothing.
    void hashReaderFeedsTheFileBytes()
    {
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        FileByteSource source;
        QVERIFY(source.Open(path));
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        Job job;
        for (const QString f : {"Comp/c.txt", "sparse.bin", "Docs/tiny.txt"}) {
            FoundFileRecord* rec = vol.files.value(f);
            QVERIFY(rec);
            FileHash hash(QCryptographicHash::Sha256);
            job.thread.pCurrentHash = &hash;
            QCOMPARE(int(job.thread.HashNtfsFile(*rec, 0)), 1);
            QCOMPARE(hash.Result().toHex(), AgTest::Sha256(Icat(path, rec->dwOwnId)));
        }
        job.thread.bCreateZip = 1;
        FileHash hash(QCryptographicHash::Sha256);
        job.thread.pCurrentHash = &hash;
        QCOMPARE(int(job.thread.HashNtfsFile(*vol.files.value(QStringLiteral("hello.txt")), 0)), 0);
        job.thread.pCurrentHash = nullptr;
    }

    // A file skipped at the file-exists question counts as handled and the
    // file that stood there stays as it was.
    void skippedFileCountsAsHandled()
    {
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        FileByteSource source;
        QVERIFY(source.Open(path));
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        Job job;
        QFile existing(job.dir.path() + QStringLiteral("/hello.txt"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
        existing.close();
        gApp.bFileExistSkipAll = 1;
        QCOMPARE(int(job.thread.SaveNtfsItem(*vol.files.value(QStringLiteral("hello.txt")), 0)), 1);
        gApp.bFileExistSkipAll = 0;
        QCOMPARE(ReadAll(existing.fileName()), QByteArray("mine"));
        QCOMPARE(int(job.thread.nSavedFiles), 0);
    }

    // A file is saved under its name by one exclusive create when nothing
    // has the name; whatever has it (a file, a link, a folder, a pipe) is
    // met by that create and then handled by the file-exists rules, so the
    // file ends with the name and the bytes those rules gave when they
    // looked first: an existing file is never cut or written over without
    // the answer saying so, a link is never written through, and the saved
    // copy carries the record's time in every case.
    void takenNameEndsAsTheExistRulesSay_data()
    {
        QTest::addColumn<QString>("there");   // what has the name "hello.txt"
        QTest::addColumn<QString>("answer");  // the "All" answer that holds
        QTest::addColumn<QString>("savedAs"); // empty: the file is skipped
        QTest::newRow("nothing") << "" << "" << "hello.txt";
        QTest::newRow("file, rename all") << "file" << "rename" << "Copy1_hello.txt";
        QTest::newRow("file, no answer") << "file" << "" << "Copy1_hello.txt";
        QTest::newRow("file and its first copy name, rename all") << "file copy1" << "rename" << "Copy2_hello.txt";
        QTest::newRow("file, overwrite all") << "file" << "overwrite" << "hello.txt";
        QTest::newRow("file, skip all") << "file" << "skip" << "";
        QTest::newRow("dangling link, overwrite all") << "dangling" << "overwrite" << "hello.txt";
        QTest::newRow("link to a file, rename all") << "link" << "rename" << "Copy1_hello.txt";
        QTest::newRow("link to a file, overwrite all") << "link" << "overwrite" << "hello.txt";
        QTest::newRow("folder, overwrite all") << "folder" << "overwrite" << "Copy1_hello.txt";
        QTest::newRow("pipe, overwrite all") << "fifo" << "overwrite" << "Copy1_hello.txt";
    }
    void takenNameEndsAsTheExistRulesSay()
    {
        QFETCH(QString, there);
        QFETCH(QString, answer);
        QFETCH(QString, savedAs);
        ScannedImage vol;
        QVERIFY(vol.ScanImage(QStringLiteral("ntfs-4k.img")));
        FoundFileRecord* rec = vol.files.value(QStringLiteral("hello.txt"));
        QVERIFY(rec);
        const QByteArray want = Icat(Img(QStringLiteral("ntfs-4k.img")), RecordNumberOf(QStringLiteral("hello.txt")));
        const SavedFileTimes times = ChooseSavedFileTimes(*rec, savefamily::kNtfs);
        QVERIFY(times.hasModified);
        Job job;
        QTemporaryDir elsewhere;
        const QString name = job.dir.path() + QStringLiteral("/hello.txt");
        const QString target = elsewhere.path() + QStringLiteral("/target.txt");
        if (there.startsWith(QLatin1String("file")))
            QVERIFY(AgTest::WriteAll(name, "mine"));
        if (there == QLatin1String("file copy1"))
            QVERIFY(AgTest::WriteAll(job.dir.path() + QStringLiteral("/Copy1_hello.txt"), "mine too"));
        if (there == QLatin1String("link"))
            QVERIFY(AgTest::WriteAll(target, "keep"));
        if (there == QLatin1String("dangling") || there == QLatin1String("link"))
            QVERIFY(QFile::link(target, name));
        if (there == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(name));
        if (there == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        gApp.bFileExistRenameAll = answer == QLatin1String("rename");
        gApp.bFileExistOverwriteAll = answer == QLatin1String("overwrite");
        gApp.bFileExistSkipAll = answer == QLatin1String("skip");
        const int saved = job.thread.SaveNtfsItem(*rec, 0);
        gApp.bFileExistRenameAll = gApp.bFileExistOverwriteAll = gApp.bFileExistSkipAll = 0;

        QCOMPARE(saved, 1); // a skipped file counts as handled
        QCOMPARE(int(job.thread.nSavedFiles), savedAs.isEmpty() ? 0 : 1);
        if (!savedAs.isEmpty()) {
            const QString copy = job.dir.path() + QLatin1Char('/') + savedAs;
            const QFileInfo info(copy);
            QVERIFY2(info.isFile() && !info.isSymLink(), qPrintable(copy));
            QCOMPARE(ReadAll(copy), want);
            QCOMPARE(info.lastModified().toSecsSinceEpoch(), qint64(times.modified));
        }
        // What had the name and was not to be replaced is as it was.
        if (there.startsWith(QLatin1String("file")) && savedAs != QLatin1String("hello.txt"))
            QCOMPARE(ReadAll(name), QByteArray("mine"));
        if (there == QLatin1String("file copy1"))
            QCOMPARE(ReadAll(job.dir.path() + QStringLiteral("/Copy1_hello.txt")), QByteArray("mine too"));
        if (there == QLatin1String("link") && savedAs != QLatin1String("hello.txt"))
            QVERIFY(QFileInfo(name).isSymLink());
        if (there == QLatin1String("folder"))
            QVERIFY(QFileInfo(name).isDir());
        if (there == QLatin1String("fifo"))
            QVERIFY(!QFileInfo(name).isFile() && QFileInfo::exists(name));
        QCOMPARE(ReadAll(target), there == QLatin1String("link") ? QByteArray("keep") : QByteArray());
        QCOMPARE(QFileInfo::exists(target), there == QLatin1String("link"));
    }

    // Deleted files whose record was emptied get their runs and size back
    // from the journal; the saver writes them from those runs, also when
    // the runs lie past sector 2^32 of a volume larger than 2 TiB.
    void journalRunFilesAreSavedFromTheirRuns_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("farOut");
        QTest::newRow("runs of the file") << "keep1.bin" << false;
        QTest::newRow("compressed file") << "Comp/c.txt" << false;
        QTest::newRow("runs past sector 2^32") << "keep1.bin" << true;
    }
    void journalRunFilesAreSavedFromTheirRuns()
    {
        QFETCH(QString, file);
        QFETCH(bool, farOut);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        std::vector<uint8_t> image = Bytes(path);
        QVERIFY(!image.empty());
        const uint32_t n = RecordNumberOf(file);
        QVERIFY(n != 0);
        const QByteArray want = Icat(path, n);
        ntfs::NtfsGeometry geo;
        const uint64_t recordAt = RecordAt(image, n, &geo);
        QVERIFY(recordAt);
        const uint32_t cb = geo.clusterBytes;
        // Empty the record's $DATA and free it; keep the old run list for
        // the journal.
        std::vector<uint8_t> runList;
        uint64_t allocated = 0, size = 0;
        ntfs::LogCandidate c;
        std::vector<uint8_t> copy(image.begin() + long(recordAt), image.begin() + long(recordAt + geo.recordBytes));
        {
            const ntfs::MftRecord rec = ntfs::ParseMftRecord(copy.data(), copy.size());
            const ntfs::MftAttribute* d = rec.Find(ntfs::kAttrData);
            QVERIFY(d && d->nonResident);
            runList.assign(copy.begin() + d->runListOffset, copy.begin() + d->runListOffset + d->runListLength);
            allocated = platform::LoadLE64(copy.data() + d->offset + 40);
            size = platform::LoadLE64(copy.data() + d->offset + 48);
            for (int at : {40, 48, 56})
                platform::StoreLE64(copy.data() + d->offset + at, 0);
            copy[d->runListOffset] = 0;
            platform::StoreLE16(copy.data() + 22, platform::LoadLE16(copy.data() + 22) & ~1u);
            c.dataOffset = uint16_t(d->offset);
            c.runListOffset = uint16_t(d->runListOffset - d->offset);
            ntfstest::UndoFixup(copy.data(), copy.size());
            std::memcpy(image.data() + recordAt, copy.data(), copy.size());
        }
        QCOMPARE(size, uint64_t(want.size()));
        // The volume of the far case: 3 TiB, the file's one cluster run at
        // cluster 0x28000000 (sector 0x140000000).
        const uint64_t volumeBytes = farOut ? (uint64_t(3) << 40) : image.size();
        const uint64_t farCluster = 0x28000000;
        if (farOut) {
            const uint64_t clusters = (uint64_t(want.size()) + cb - 1) / cb;
            QVERIFY(clusters < 128);
            // Mapping pairs: length in one byte, cluster in four.
            runList = {0x41, uint8_t(clusters), 0x00, 0x00, 0x00, 0x28, 0x00};
            platform::StoreLE64(image.data() + 40, volumeBytes / 512 - 1); // the boot sector's sector count
        }
        c.record = n;
        c.recordLcn = recordAt / cb;
        c.clusterIndex = uint16_t((recordAt % cb) / 512);
        c.mftVcn = uint64_t(n) * geo.recordBytes / cb;
        ntfstest::JournalWriter w;
        w.Add({100, ntfs::kLogUpdateMappingPairs, &c, c.runListOffset, {0}, runList});
        w.Add({101, ntfs::kLogSetNewAttributeSizes, &c, 0, ntfstest::SizesImage(0, 0),
               ntfstest::SizesImage(allocated, size)});
        const std::vector<uint8_t> journal = w.Bytes();
        const auto logRuns = RunsOf(image, 2);
        QVERIFY(!logRuns.empty() && logRuns.front().length * cb >= journal.size());
        std::memcpy(image.data() + uint64_t(logRuns.front().lcn) * cb, journal.data(), journal.size());
        AgTest::SparseSource source(std::move(image), volumeBytes);
        if (farOut)
            source.Put(farCluster * cb, want);
        ScannedVolume vol;
        QVERIFY(vol.Scan(source));
        FoundFileRecord* rec = vol.files.value(file);
        QVERIFY(rec);
        QCOMPARE(int(rec->bReserved101), 1);
        QCOMPARE(uint64_t(rec->nSize), size);
        for (const QString form : {"folder", "own archive"}) {
            Job job(form);
            QCOMPARE(int(job.thread.SaveNtfsItem(*rec, 0)), 1);
            const QString name = file.section(QLatin1Char('/'), -1);
            if (form == QLatin1String("folder")) {
                QVERIFY(ReadAll(job.dir.path() + QLatin1Char('/') + name) == want);
            } else {
                QString problem;
                QVERIFY(ZipEntries(job.dir.path() + QLatin1Char('/') + name + QStringLiteral(".zip"), &problem).value(name)
                        == want);
            }
            QVERIFY(job.thread.lstIncompleteFiles.isEmpty());
        }
        // A record marked as given back by the journal whose runs the reader
        // does not hold (a scan restored without them; here the reader finds
        // another file's record under its id) is damaged: saved with what
        // that record's runs hold only at the "Continue" answer, no zeros
        // standing for the rest of its size.
        FoundFileRecord orphan = *rec;
        orphan.dwOwnId = vol.files.value(QStringLiteral("hello.txt"))->dwOwnId;
        orphan.nSize = 20000;
        for (int choice : {kReadErrorContinue, kReadErrorIgnore}) {
            Job job;
            connect(&job.thread, &QSavingFilesThread::ErrorInfoMsg, this, [choice](int* c, int*, const QString&) {
                *c = choice;
            }, Qt::DirectConnection);
            const bool kept = choice == kReadErrorContinue;
            QCOMPARE(int(job.thread.SaveNtfsItem(orphan, 0)), kept ? 1 : 0);
            const QString saved = job.dir.path() + QLatin1Char('/') + file.section(QLatin1Char('/'), -1);
            QCOMPARE(QFile::exists(saved), kept);
            if (kept) {
                const QByteArray hello = Icat(path, orphan.dwOwnId);
                QVERIFY(ReadAll(saved) == hello);
            }
        }
    }

    // NTFS records that a FAT deep scan met in the free space of its volume
    // (an older NTFS volume's remains) are read through the NTFS reader
    // with the FAT volume's source: resident data, and runs in the old
    // volume's clusters; an unreadable sector there is zeros and asked
    // about.
    void ntfsRemainsOfFatScanAreSaved_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("badSector");
        QTest::newRow("resident file") << "Docs/tiny.txt" << false;
        QTest::newRow("file in clusters") << "Docs/Sub/Long File Name Numbers.txt" << false;
        QTest::newRow("file in clusters, one sector unreadable") << "Docs/Sub/Long File Name Numbers.txt" << true;
    }
    void ntfsRemainsOfFatScanAreSaved()
    {
        QFETCH(QString, file);
        QFETCH(bool, badSector);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        const std::vector<uint8_t> ntfsImage = Bytes(path);
        QVERIFY(!ntfsImage.empty());
        const uint32_t n = RecordNumberOf(file);
        QVERIFY(n != 0);
        QByteArray want = Icat(path, n);
        // A volume of zeros (no boot sector, no FAT) holding what is left of
        // the NTFS volume: $MFT's own record (it tells the old cluster
        // size), the file's record and its clusters, where they were.
        ntfs::NtfsGeometry geo;
        std::vector<uint8_t> image(ntfsImage.size(), 0);
        for (uint32_t r : {0u, n}) {
            const uint64_t at = RecordAt(ntfsImage, r, &geo);
            QVERIFY(at);
            std::copy(ntfsImage.begin() + long(at), ntfsImage.begin() + long(at + 1024), image.begin() + long(at));
        }
        const auto runs = RunsOf(ntfsImage, n);
        for (const ntfs::RunEntry& run : runs)
            if (!run.Sparse()) {
                const uint64_t at = uint64_t(run.lcn) * geo.clusterBytes, len = run.length * geo.clusterBytes;
                std::copy(ntfsImage.begin() + long(at), ntfsImage.begin() + long(at + len), image.begin() + long(at));
            }
        uint64_t badFrom = 0, badTo = 0;
        if (badSector) {
            QVERIFY(!runs.empty() && runs.front().length >= 2);
            badFrom = uint64_t(runs.front().lcn) * geo.clusterBytes + 4096 + 3 * 512 + 1;
            badTo = badFrom + 1;
            want.replace(4096 + 3 * 512, 512, QByteArray(512, '\0'));
        }
        AgTest::BadRangeSource source(std::move(image), badFrom, badTo);
        source.SetReadsPastEndFail();
        ntfs::InstallNtfsRemainsHandler();
        FreeFoundList();
        auto* fat = new CDosPartition;
        gApp.pFatFileSys.Reset(fat);
        QVERIFY(fat->InitScanSource(&source, 0, 0));
        {
            FoundListIntake intake(ScannerCode::Fat, QStringLiteral("fat"));
            fat->StartDeepScan(intake);
            ResultSink::Instance().Flush();
        }
        const QString name = file.section(QLatin1Char('/'), -1);
        FoundFileRecord* rec = nullptr;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if (r->bFileSystemCode == uint8_t(FoundFsCode::Ntfs) && FoundRecordName(*r) == name)
                rec = r;
        QVERIFY2(rec, "the FAT deep scan lists the NTFS record");
        QCOMPARE(uint64_t(rec->nSize), uint64_t(want.size()));
        Job job;
        job.thread.bySourceFamily = savefamily::kFat;
        int questions = 0;
        connect(&job.thread, &QSavingFilesThread::ErrorInfoMsg, this, [&](int* c, int*, const QString&) {
            ++questions;
            *c = kReadErrorContinue;
        }, Qt::DirectConnection);
        QCOMPARE(int(job.thread.SaveNtfsItem(*rec, 0)), 1);
        QCOMPARE(questions, badSector ? 1 : 0);
        QVERIFY(ReadAll(job.dir.path() + QLatin1Char('/') + name) == want);
        FileHash hash(QCryptographicHash::Sha256);
        job.thread.pCurrentHash = &hash;
        QCOMPARE(int(job.thread.HashNtfsFile(*rec, 0)), badSector ? 0 : 1);
        if (!badSector)
            QCOMPARE(hash.Result().toHex(), AgTest::Sha256(want));
        job.thread.pCurrentHash = nullptr;
    }
};

} // namespace tst_save_ntfs

QTEST_GUILESS_MAIN(tst_save_ntfs::TestSaveNtfs)
#include "tst_save_ntfs.moc"
