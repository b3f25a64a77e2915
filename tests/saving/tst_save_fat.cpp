// The FAT item saver, its hash reader and the shared archive writers, on
// FAT12/16/32 images scanned by the FAT reader: saved bytes against The
// Sleuth Kit, the cluster-list rules (chain, consecutive clusters, a
// looping chain, a chain longer than 524288 clusters), the three output
// forms, unreadable sectors, the stop answers, a full destination and the
// 8 MiB runs of whole-disk sources.
#include "ClusterSaveTestHelpers.h"
#include "../fat/FatTestHelpers.h"

#include "recovery/app/FileHash.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QtTest>

namespace tst_save_fat {

using savetest::Job;
using savetest::Records;

namespace {

QString Fixture(const QString& name) { return AgTest::FixtureDir() + QLatin1Char('/') + name; }

// A FAT image scanned by the program's FAT reader (gApp.pFatFileSys), read
// through a source that may have unreadable bytes.
using FatScan = savetest::ClusterScan<CDosPartition, &GlobalApp::pFatFileSys>;

// A deleted short name loses its first character: The Sleuth Kit shows
// '_', the reader 'X'. Deleted paths are compared without it.
QString DeletedKey(const QString& path)
{
    QStringList parts = path.split(QLatin1Char('/'));
    for (QString& p : parts)
        p = p.mid(1);
    return parts.join(QLatin1Char('/'));
}

const QString kFragmented = QStringLiteral("DOCS/fragmented file.bin");

} // namespace

class TestSaveFat : public QObject {
    Q_OBJECT
private slots:
    void init() { savetest::ResetSavingState(); }
    void cleanup()
    {
        savetest::ResetSavingState();
        gApp.pFatFileSys.Reset();
    }

    // Every file of the volume, live and deleted, saved into a folder tree:
    // the bytes that The Sleuth Kit recovers, the times applied, each item
    // counted as saved.
    void savedFilesEqualSleuthKit_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("FAT12") << "fat12.img";
        QTest::newRow("FAT16") << "fat16.img";
        QTest::newRow("FAT32") << "fat32.img";
    }
    void savedFilesEqualSleuthKit()
    {
        QFETCH(QString, image);
        AG_REQUIRE_TOOL(QStringLiteral("tsk_recover"));
        const QString path = Fixture(QStringLiteral("fat/") + image);
        FatScan scan;
        QVERIFY(scan.Run(path));
        const QMap<QString, QByteArray> live = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("save-live"));
        QMap<QString, QByteArray> deleted;
        const QMap<QString, QByteArray> gone = fattest::TskRecoverSha256(path, false, fattest::ScratchDir("save-deleted"));
        for (auto it = gone.begin(); it != gone.end(); ++it)
            deleted.insert(DeletedKey(it.key()), it.value());
        QVERIFY(!live.isEmpty() && !deleted.isEmpty());

        Job job(savefamily::kFat);
        int liveSaved = 0, deletedSaved = 0;
        for (const FoundEntry& e : scan.found.Entries()) {
            const QString p = scan.found.PathOf(e);
            // GAP1.BIN's clusters were taken by the fragmented file: what
            // lies there now is not what The Sleuth Kit skips to.
            if (e.IsFolder() || p.endsWith(QLatin1String("AP1.BIN")))
                continue;
            FoundFileRecord rec = scan.records.Of(e);
            job.EnterFolderOf(p);
            QVERIFY2(job.job.SaveFatItem(rec, 0) == 1, qPrintable(p));
            const QByteArray sha = AgTest::Sha256OfFile(job.Path(e.name));
            if (e.IsDeleted()) {
                QCOMPARE(sha, deleted.value(DeletedKey(p)));
                ++deletedSaved;
            } else {
                QCOMPARE(sha, live.value(p));
                ++liveSaved;
            }
        }
        QCOMPARE(liveSaved, live.size() - live.keys(AgTest::Sha256(QByteArray())).size()); // empty files are not listed
        QVERIFY(deletedSaved >= 4);
        QCOMPARE(job.job.lstIncompleteFiles, QStringList());
    }

    // Which clusters a file is read from: its chain only when it is live,
    // in a live folder and the FAT is usable; consecutive clusters from the
    // first otherwise. A chain that loops ends where the loop closes, and
    // the file (short of its size) is reported incomplete.
    void clusterListRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("live file along its chain") << "chain";
        QTest::newRow("live file in a deleted folder: consecutive") << "parent deleted";
        QTest::newRow("found by signature: consecutive") << "signature";
        QTest::newRow("chain looping back to its first cluster") << "loop";
    }
    void clusterListRules()
    {
        QFETCH(QString, kind);
        const QString path = Fixture(QStringLiteral("fat/fat16.img"));
        QByteArray img = AgTest::ReadAll(path);
        FatScan probe;
        QVERIFY(probe.Run(path));
        const FoundEntry* e = probe.Entry(kFragmented);
        QVERIFY(e);
        const std::vector<uint32_t> chain = probe.scanner->GetClusterChain(uint32_t(e->location), false, 0);
        QVERIFY(chain.size() >= 2);
        QVERIFY2(std::adjacent_find(chain.begin(), chain.end(), [](uint32_t a, uint32_t b) { return b != a + 1; })
                     != chain.end(),
                 "the fixture's file is fragmented");
        const uint64_t clusterBytes = probe.scanner->Geometry().ClusterBytes();
        if (kind == QLatin1String("loop")) {
            // The second cluster's FAT entry (both copies) points back to the first.
            const fatfs::FatGeometry& g = probe.scanner->Geometry();
            for (uint32_t copy = 0; copy < 2; ++copy) {
                const qint64 at = qint64(g.reservedSectors + copy * g.fatSectors) * g.bytesPerSector + qint64(chain[1]) * 2;
                img[int(at)] = char(chain[0] & 0xFF);
                img[int(at + 1)] = char(chain[0] >> 8);
            }
        }
        FatScan scan;
        QVERIFY(scan.RunBytes(img));
        FoundFileRecord rec = scan.records.Of(*scan.Entry(kFragmented));
        uint8_t parentDeleted = 0;
        if (kind == QLatin1String("parent deleted"))
            parentDeleted = 1;
        if (kind == QLatin1String("signature"))
            rec.bFlags |= kFoundBySignature;

        Job job(savefamily::kFat);
        int asked = 0;
        job.AnswerReadErrors(kReadErrorContinue, &asked);
        QCOMPARE(int(job.job.SaveFatItem(rec, parentDeleted)), 1);
        const QByteArray saved = AgTest::ReadAll(job.Path(QStringLiteral("fragmented file.bin")));
        QByteArray expected;
        if (kind == QLatin1String("chain")) {
            for (uint32_t c : chain)
                expected += img.mid(int(scan.ClusterOffset(c)), int(clusterBytes));
            expected.truncate(int(rec.nSize));
        } else if (kind == QLatin1String("loop")) {
            expected = img.mid(int(scan.ClusterOffset(chain[0])), int(clusterBytes))
                       + img.mid(int(scan.ClusterOffset(chain[1])), int(clusterBytes));
        } else {
            expected = img.mid(int(scan.ClusterOffset(chain[0])), int(rec.nSize));
        }
        QCOMPARE(saved.size(), expected.size());
        QVERIFY(saved == expected);
        const bool loop = kind == QLatin1String("loop");
        QCOMPARE(asked, loop ? 1 : 0);
        QCOMPARE(job.job.lstIncompleteFiles.size(), loop ? 1 : 0);
    }

    // A chain of more than 524288 clusters (a FAT32 file over 256 MiB with
    // 512-byte clusters) is listed whole.
    void chainLongerThan524288ClustersIsListedWhole()
    {
        const QString path = Fixture(QStringLiteral("save/longchain32.img"));
        FatScan scan;
        QVERIFY(scan.file.Open(path));
        gApp.pFatFileSys.Reset(new CDosPartition);
        scan.scanner = gApp.pFatFileSys.get();
        QVERIFY(scan.scanner->InitScanSource(&scan.file, 0, 0));
        scan.scanner->StartQuickScan(scan.found);
        QVERIFY(scan.scanner->HasUsableFat());
        FoundFileRecord rec{};
        rec.qwFirstUnit = 100;
        rec.nSize = int64_t(524288 + 300) * 512;
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        Job job(savefamily::kFat);
        std::vector<uint32_t> units;
        const QSavingFilesThread::ClusterUnitSource source = job.job.FatUnitSource(rec, 0, &units);
        QCOMPARE(units.size(), size_t(524288 + 300));
        QCOMPARE(units.back(), uint32_t(100 + 524288 + 300 - 1));
        QCOMPARE(source.unitBytes, 512u);
    }

    // An empty file is created with nothing read.
    void emptyFileIsCreated()
    {
        FatScan scan;
        QVERIFY(scan.Run(Fixture(QStringLiteral("fat/fat32.img"))));
        Records names;
        FoundEntry e;
        e.name = QStringLiteral("empty.txt");
        e.fsCode = FoundFsCode::Fat;
        FoundFileRecord rec = names.Of(e);
        Job job(savefamily::kFat);
        QCOMPARE(int(job.job.SaveFatItem(rec, 0)), 1);
        QFileInfo info(job.Path(QStringLiteral("empty.txt")));
        QVERIFY(info.exists());
        QCOMPARE(info.size(), 0);
    }

    // The single archive and the archives of their own: entries that unzip
    // tests fine and that hold the bytes The Sleuth Kit recovers, below the
    // folder path of the walk in the single archive.
    void archiveForms_data()
    {
        QTest::addColumn<bool>("single");
        QTest::newRow("Recovered Data.zip") << true;
        QTest::newRow("an archive per file") << false;
    }
    void archiveForms()
    {
        QFETCH(bool, single);
        AG_REQUIRE_TOOL(QStringLiteral("unzip"));
        const QString path = Fixture(QStringLiteral("fat/fat32.img"));
        FatScan scan;
        QVERIFY(scan.Run(path));
        const QMap<QString, QByteArray> live = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("zip-live"));
        const QStringList files = {kFragmented, QStringLiteral("DOCS/Ünïcödé naïve 日本.txt")};

        Job job(savefamily::kFat);
        job.job.bCreateZip = 1;
        job.job.bZipSingleFile = single ? 1 : 0;
        std::unique_ptr<savetest::SingleArchive> archive;
        if (single) {
            archive = std::make_unique<savetest::SingleArchive>(job.job, QStringList{QStringLiteral("DOCS")});
            QVERIFY(archive->Ok());
        }
        for (const QString& p : files) {
            FoundFileRecord rec = scan.records.Of(*scan.Entry(p));
            QCOMPARE(int(job.job.SaveFatItem(rec, 0)), 1);
        }
        if (single) {
            archive->Close();
            // An entry that cannot be opened (no archive open) is no saved file.
            FoundFileRecord again = scan.records.Of(*scan.Entry(files.front()));
            QCOMPARE(int(job.job.SaveFatItem(again, 0)), 0);
            QVERIFY(savetest::UnzipTestsFine(archive->Path()));
            const QMap<QString, QByteArray> entries = savetest::ZipEntrySha256(archive->Path());
            QCOMPARE(entries.size(), files.size());
            for (const QString& p : files)
                QCOMPARE(entries.value(p), live.value(p));
        } else {
            for (const QString& p : files) {
                const QString name = p.section(QLatin1Char('/'), -1);
                const QString zip = job.Path(name + QStringLiteral(".zip"));
                QVERIFY2(savetest::UnzipTestsFine(zip), qPrintable(zip));
                const QMap<QString, QByteArray> entries = savetest::ZipEntrySha256(zip);
                QCOMPARE(entries.keys(), QStringList{name});
                QCOMPARE(entries.value(name), live.value(p));
                QVERIFY(!QFileInfo::exists(job.Path(name)));
            }
        }
    }

    // Resident data handed to the archive writers: cut at the record's
    // size, never read beyond the bytes given, the record left unchanged.
    void residentData_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("readOk");
        QTest::newRow("size inside the data") << qint64(300) << 700 << 300 << true;
        QTest::newRow("size past the data") << qint64(5000) << 700 << 700 << false;
        QTest::newRow("empty file") << qint64(0) << 0 << 0 << true;
    }
    void residentData()
    {
        QFETCH(qint64, size);
        QFETCH(int, given);
        QFETCH(int, stored);
        QFETCH(bool, readOk);
        QByteArray data(given, '\0');
        for (int i = 0; i < given; ++i)
            data[i] = char(i * 7 + 3);
        Records names;
        FoundEntry e;
        e.name = QStringLiteral("resident.dat");
        e.size = size;
        FoundFileRecord rec = names.Of(e);
        Job job(savefamily::kNtfs);
        uint8_t ok = 9, saved = 9;
        job.job.WriteClusterFileAsZip(e.name, rec, {}, &ok, &saved, &data, QSavingFilesThread::ClusterUnitSource());
        QCOMPARE(int(saved), 1);
        QCOMPARE(ok != 0, readOk);
        QCOMPARE(rec.nSize, int64_t(size));
        const QString zip = job.Path(e.name + QStringLiteral(".zip"));
        QVERIFY(savetest::UnzipTestsFine(zip));
        QCOMPARE(savetest::ZipEntrySha256(zip).value(e.name), AgTest::Sha256(data.left(stored)));
    }

    // Unreadable sectors: read again one sector at a time, so only the bad
    // sectors are lost. "Continue" keeps the file at its size with zeros
    // there and lists it incomplete; "Ignore" leaves it out. The question
    // comes once a file; an archive entry says it through readOk.
    void unreadableSectors_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ownArchive");
        QTest::newRow("continue") << kReadErrorContinue << false;
        QTest::newRow("ignore") << kReadErrorIgnore << false;
        QTest::newRow("continue, own archive") << kReadErrorContinue << true;
        QTest::newRow("ignore, own archive") << kReadErrorIgnore << true;
    }
    void unreadableSectors()
    {
        QFETCH(int, answer);
        QFETCH(bool, ownArchive);
        const QString path = Fixture(QStringLiteral("fat/fat16.img"));
        const QByteArray img = AgTest::ReadAll(path);
        FatScan scan;
        QVERIFY(scan.Run(path));
        const FoundEntry* e = scan.Entry(kFragmented);
        const std::vector<uint32_t> chain = scan.scanner->GetClusterChain(uint32_t(e->location), false, 0);
        const uint64_t clusterBytes = scan.scanner->Geometry().ClusterBytes();
        QVERIFY(chain.size() >= 3 && clusterBytes >= 2048);
        // The second sector of the first cluster and the first of the
        // third cluster cannot be read.
        const uint64_t bad1 = scan.ClusterOffset(chain[0]) + 512;
        const uint64_t bad2 = scan.ClusterOffset(chain[2]);
        QByteArray expected;
        for (uint32_t c : chain)
            expected += img.mid(int(scan.ClusterOffset(c)), int(clusterBytes));
        expected.truncate(int(e->size));
        expected.replace(512, 512, QByteArray(512, '\0'));
        expected.replace(int(2 * clusterBytes), 512, QByteArray(512, '\0'));
        FoundFileRecord rec = scan.records.Of(*e);
        scan.MakeUnreadable(bad1, bad1 + 512);
        scan.MakeUnreadable(bad2, bad2 + 512);

        Job job(savefamily::kFat);
        job.job.bCreateZip = ownArchive ? 1 : 0;
        int asked = 0;
        job.AnswerReadErrors(answer, &asked);
        const bool keep = answer == kReadErrorContinue;
        QCOMPARE(int(job.job.SaveFatItem(rec, 0)), keep ? 1 : 0);
        QCOMPARE(asked, 1);
        const QString name = QStringLiteral("fragmented file.bin");
        if (ownArchive) {
            const QString zip = job.Path(name + QStringLiteral(".zip"));
            QCOMPARE(QFileInfo::exists(zip), keep);
            if (keep) {
                QVERIFY(savetest::UnzipTestsFine(zip));
                QCOMPARE(savetest::ZipEntrySha256(zip).value(name), AgTest::Sha256(expected));
            }
        } else {
            QCOMPARE(QFileInfo::exists(job.Path(name)), keep);
            if (keep)
                QVERIFY(AgTest::ReadAll(job.Path(name)) == expected);
        }
        QCOMPARE(job.job.lstIncompleteFiles.size(), keep ? 1 : 0);

        // The archive writer's own outs: read-ok 0, saved by the answer.
        uint8_t readOk = 9, saved = 9;
        std::vector<uint32_t> units;
        const auto source = job.job.FatUnitSource(rec, 0, &units);
        job.job.WriteClusterFileAsZip(QStringLiteral("direct.bin"), rec, units, &readOk, &saved, nullptr, source);
        QCOMPARE(int(readOk), 0);
        QCOMPARE(int(saved), keep ? 1 : 0);

        // The hash reader feeds the file but keeps no digest of it.
        FileHash hash(QCryptographicHash::Sha256);
        job.job.pCurrentHash = &hash;
        QCOMPARE(job.job.HashFatFile(rec, 0), 0u);
    }

    // The stop answers: "Continue Saving" and "Save File && Abort" finish
    // the file ("Save File && Abort" then stops the run); "Abort
    // Immediately" leaves nothing in the destination and the item unsaved.
    // The hash reader of a hash-only run stops without a question.
    void stopAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("stopAfter");
        QTest::newRow("continue saving") << kAbortContinue << true << false;
        QTest::newRow("save file and abort") << kAbortAfterFile << true << true;
        QTest::newRow("abort immediately") << kAbortNow << false << true;
    }
    void stopAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, stopAfter);
        const QString path = Fixture(QStringLiteral("fat/fat32.img"));
        FatScan scan;
        QVERIFY(scan.Run(path));
        FoundFileRecord rec = scan.records.Of(*scan.Entry(kFragmented));
        const QMap<QString, QByteArray> live = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("stop-live"));

        Job job(savefamily::kFat);
        // The stop request comes while the file is being read.
        QObject::connect(&job.job, &QSavingFilesThread::SetProgressTemp, &job.job, [](ulong) { gApp.bStopSaving = 1; },
                         Qt::DirectConnection);
        int asked = 0;
        QObject::connect(&job.job, &QSavingFilesThread::AbortSaving, &job.job,
                         [&](const QString&, int* a) {
                             *a = answer;
                             ++asked;
                         },
                         Qt::DirectConnection);
        QCOMPARE(job.job.SaveFatItem(rec, 0) != 0, saved);
        QCOMPARE(asked, 1);
        const QString file = job.Path(QStringLiteral("fragmented file.bin"));
        QCOMPARE(QFileInfo::exists(file), saved);
        if (saved)
            QCOMPARE(AgTest::Sha256OfFile(file), live.value(kFragmented));
        QCOMPARE(gApp.bStopSaving != 0, stopAfter);

        // A stop found on entry saves nothing and asks nothing.
        gApp.bStopSaving = 1;
        QFile::remove(file);
        QCOMPARE(int(job.job.SaveFatItem(rec, 0)), 0);
        QVERIFY(!QFileInfo::exists(file));

        // Hash-only run: no question, no digest.
        savetest::ResetSavingState();
        FileHash hash(QCryptographicHash::Sha256);
        job.job.pCurrentHash = &hash;
        asked = 0;
        QCOMPARE(job.job.HashFatFile(rec, 0), 0u);
        QCOMPARE(asked, 0);
        QCOMPARE(int(gApp.bSavingRunning), 0);
    }

    // The hash reader feeds exactly the saved bytes; in archive mode it
    // reads nothing.
    void hashReaderFeedsTheFile()
    {
        const QString path = Fixture(QStringLiteral("fat/fat12.img"));
        FatScan scan;
        QVERIFY(scan.Run(path));
        const QMap<QString, QByteArray> live = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("hash-live"));
        FoundFileRecord rec = scan.records.Of(*scan.Entry(kFragmented));
        Job job(savefamily::kFat);
        FileHash hash(QCryptographicHash::Sha256);
        job.job.pCurrentHash = &hash;
        QCOMPARE(job.job.HashFatFile(rec, 1), 1u);
        QCOMPARE(hash.Result().toHex(), live.value(kFragmented));
        job.job.bCreateZip = 1;
        QCOMPARE(job.job.HashFatFile(rec, 1), 0u);
    }

    // A destination that refuses a write: the reason is told once, the run
    // stops, the files saved before stay whole and the refused one leaves
    // nothing behind, in a folder as in an archive of its own.
    void fullDestination_data()
    {
        QTest::addColumn<bool>("ownArchive");
        QTest::newRow("folder") << false;
        QTest::newRow("archive of its own") << true;
    }
    void fullDestination()
    {
        QFETCH(bool, ownArchive);
        const QString path = Fixture(QStringLiteral("fat/fat32.img"));
        FatScan scan;
        QVERIFY(scan.Run(path));
        const QMap<QString, QByteArray> live = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("full-live"));
        FoundFileRecord small = scan.records.Of(*scan.Entry(QStringLiteral("HELLO.TXT")));
        FoundFileRecord large = scan.records.Of(*scan.Entry(QStringLiteral("DOCS/SUB/Long File Name Numbers.txt")));

        Job job(savefamily::kFat);
        job.job.bCreateZip = ownArchive ? 1 : 0;
        QSignalSpy refused(&job.job, &QSavingFilesThread::SaveDestinationError);
        platform::WritableFile::SetWriteLimitForTests(20000);
        QCOMPARE(int(job.job.SaveFatItem(small, 0)), 1);
        QCOMPARE(int(job.job.SaveFatItem(large, 0)), 0);
        platform::WritableFile::SetWriteLimitForTests(-1);
        QCOMPARE(refused.count(), 1);
        QVERIFY(!job.job.strDestinationError.isEmpty());
        QCOMPARE(int(gApp.bStopSaving), 1);
        const QString largeName = QStringLiteral("Long File Name Numbers.txt");
        if (ownArchive) {
            QVERIFY(savetest::UnzipTestsFine(job.Path(QStringLiteral("HELLO.TXT.zip"))));
            QCOMPARE(savetest::ZipEntrySha256(job.Path(QStringLiteral("HELLO.TXT.zip"))).value(QStringLiteral("HELLO.TXT")),
                     live.value(QStringLiteral("HELLO.TXT")));
            QVERIFY(!QFileInfo::exists(job.Path(largeName + QStringLiteral(".zip"))));
        } else {
            QCOMPARE(AgTest::Sha256OfFile(job.Path(QStringLiteral("HELLO.TXT"))), live.value(QStringLiteral("HELLO.TXT")));
            QVERIFY(!QFileInfo::exists(job.Path(largeName)));
        }
        QCOMPARE(QDir(job.job.strCurrentFolder).entryList(QDir::Files).size(), 1);
    }

    // Disks and images without a file system: a carved file is read from
    // its first sector of the source in runs of 8 MiB, in the source's own
    // sectors; the last run reads only what the file still needs, so a file
    // that ends near the source's end comes out whole.
    void wholeSourceRuns_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("512-byte sectors") << 1;
        QTest::newRow("4096-byte sectors") << 8;
    }
    void wholeSourceRuns()
    {
        QFETCH(int, unit);
        const QString image = Fixture(QStringLiteral("save/wholedisk.img"));
        const QByteArray blob = AgTest::ReadAll(Fixture(QStringLiteral("save/wholedisk-blob.bin")));
        const qint64 start = AgTest::ReadAll(image + QStringLiteral(".start")).trimmed().toLongLong();
        QVERIFY(blob.size() > (8 << 20) && start > 0);
        DriveNode* node = nullptr;
        if (unit == 1) {
            node = NewDriveNode(DriveNodeKind::RemovableDiskImage, 300, nullptr);
        } else {
            DiskRecord* disk = NewDiskRecord();
            disk->sectorSizeFactor = uint32_t(unit);
            node = NewDriveNode(DriveNodeKind::ForensicDisk, 300, disk);
        }
        SetBackingPath(node, image);
        gApp.pFatFileSys.Reset(new CDosPartition);
        const bool opened = gApp.pFatFileSys->InitScanSource(node);
        FreeDriveNodes(node);
        QVERIFY(opened);
        QVERIFY(gApp.pFatFileSys->WholeSourceScan());

        Records names;
        FoundEntry e;
        e.name = QStringLiteral("carved.bin");
        e.fsCode = FoundFsCode::Fat;
        e.size = blob.size();
        e.location = uint64_t(start) / (512u * unit);
        e.flags = kFoundBySignature;
        FoundFileRecord rec = names.Of(e);
        Job job(savefamily::kFat);
        QSignalSpy range(&job.job, &QSavingFilesThread::SetProgressTemp);
        QCOMPARE(int(job.job.SaveFatItem(rec, 0)), 1);
        QCOMPARE(range.count(), 1);
        QCOMPARE(range.at(0).at(0).toULongLong(), 2ull); // two runs of 8 MiB
        QVERIFY(AgTest::ReadAll(job.Path(QStringLiteral("carved.bin"))) == blob);
        QCOMPARE(job.job.lstIncompleteFiles, QStringList());
    }
};

} // namespace tst_save_fat

QTEST_GUILESS_MAIN(tst_save_fat::TestSaveFat)
#include "tst_save_fat.moc"
