// The exFAT item saver and hash reader on images of the test-side exFAT
// writer scanned by the exFAT reader: saved bytes against The Sleuth Kit in
// a folder and in both archive forms, the cluster-list rules (the chain
// bit, a deleted folder, a looping chain, a FAT that is not kept), files of
// an older FAT volume found in unused space, and unreadable sectors.
#include "ClusterSaveTestHelpers.h"
#include "../fat/FatTestHelpers.h"

#include "recovery/app/FileHash.h"
#include "recovery/fs/fat/CexFAT.h"

#include <QCryptographicHash>
#include <QtTest>

namespace tst_save_exfat {

using savetest::Job;
using savetest::Records;

namespace {

QString Fixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/exfat/") + name; }

// An exFAT image scanned by the program's exFAT reader (gApp.pExFatFileSys).
using ExFatScan = savetest::ClusterScan<CexFAT, &GlobalApp::pExFatFileSys>;

const QString kFragmented = QStringLiteral("fragmented.bin");

} // namespace

class TestSaveExFat : public QObject {
    Q_OBJECT
private slots:
    void init() { savetest::ResetSavingState(); }
    void cleanup()
    {
        savetest::ResetSavingState();
        gApp.pExFatFileSys.Reset();
    }

    // Every file of the volume, live and deleted (also those of the deleted
    // folder), saved into a folder tree holds what The Sleuth Kit recovers.
    void savedFilesEqualSleuthKit()
    {
        AG_REQUIRE_TOOL(QStringLiteral("tsk_recover"));
        const QString path = Fixture(QStringLiteral("basic.img"));
        ExFatScan scan;
        QVERIFY(scan.Run(path));
        const QMap<QString, QByteArray> live = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("save-live"));
        const QMap<QString, QByteArray> deleted = fattest::TskRecoverSha256(path, false, fattest::ScratchDir("save-deleted"));
        Job job(savefamily::kExFat);
        int liveSaved = 0, deletedSaved = 0;
        for (const FoundEntry& e : scan.found.Entries()) {
            if (e.IsFolder())
                continue;
            const QString p = scan.found.PathOf(e);
            FoundFileRecord rec = scan.records.Of(e);
            job.EnterFolderOf(p);
            const bool inDeletedFolder = p.startsWith(QLatin1String("Removed Folder/"));
            QVERIFY2(job.job.SaveExFatItem(rec, inDeletedFolder ? 1 : 0) == 1, qPrintable(p));
            QCOMPARE(AgTest::Sha256OfFile(job.Path(e.name)), (e.IsDeleted() ? deleted : live).value(p));
            ++(e.IsDeleted() ? deletedSaved : liveSaved);
        }
        // Empty files are not listed; the volume's bitmap and up-case table
        // are no files of the user.
        int liveFiles = 0;
        for (auto it = live.begin(); it != live.end(); ++it)
            liveFiles += !it.key().startsWith(QLatin1Char('$')) && it.value() != AgTest::Sha256(QByteArray());
        QCOMPARE(liveSaved, liveFiles);
        QCOMPARE(deletedSaved, deleted.size());
        QCOMPARE(job.job.lstIncompleteFiles, QStringList());
    }

    // Both archive forms hold the same bytes, and unzip tests them fine.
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
        const QString path = Fixture(QStringLiteral("basic.img"));
        ExFatScan scan;
        QVERIFY(scan.Run(path));
        const QMap<QString, QByteArray> live = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("zip-live"));
        const QStringList files = {kFragmented, QStringLiteral("chained.bin"), QStringLiteral("Ünïcödé 日本語.txt")};
        Job job(savefamily::kExFat);
        job.job.bCreateZip = 1;
        job.job.bZipSingleFile = single ? 1 : 0;
        std::unique_ptr<savetest::SingleArchive> archive;
        if (single) {
            archive = std::make_unique<savetest::SingleArchive>(job.job, QStringList());
            QVERIFY(archive->Ok());
        }
        for (const QString& p : files) {
            FoundFileRecord rec = scan.records.Of(*scan.Entry(p));
            QCOMPARE(int(job.job.SaveExFatItem(rec, 0)), 1);
        }
        QMap<QString, QByteArray> entries;
        if (single) {
            archive->Close();
            QVERIFY(savetest::UnzipTestsFine(archive->Path()));
            entries = savetest::ZipEntrySha256(archive->Path());
        } else {
            for (const QString& p : files) {
                QVERIFY(savetest::UnzipTestsFine(job.Path(p + QStringLiteral(".zip"))));
                entries.insert(savetest::ZipEntrySha256(job.Path(p + QStringLiteral(".zip"))));
            }
        }
        QCOMPARE(entries.size(), files.size());
        for (const QString& p : files)
            QCOMPARE(entries.value(p), live.value(p));
    }

    // The chain only for a live file whose entry says its data follows it,
    // in a live folder, with the FAT kept; consecutive clusters otherwise.
    // A chain that loops ends there and the file is reported incomplete.
    void clusterListRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("along the chain") << "chain";
        QTest::newRow("in a deleted folder: consecutive") << "parent deleted";
        QTest::newRow("FAT not kept: consecutive") << "no fat";
        QTest::newRow("chain looping back") << "loop";
    }
    void clusterListRules()
    {
        QFETCH(QString, kind);
        const QString path = Fixture(QStringLiteral("basic.img"));
        QByteArray img = AgTest::ReadAll(path);
        ExFatScan probe;
        QVERIFY(probe.Run(path));
        const FoundEntry* e = probe.Entry(kFragmented);
        QVERIFY(e && (e->flags & kFoundCompressed));
        const std::vector<uint32_t> chain = probe.scanner->GetClusterChain(uint32_t(e->location), false, 0);
        QVERIFY(chain.size() >= 3 && chain[1] != chain[0] + 1);
        const fatfs::ExFatGeometry g = probe.scanner->Geometry();
        const qint64 fat = qint64(g.fatOffset) * g.bytesPerSector;
        if (kind == QLatin1String("loop")) {
            const qint64 at = fat + qint64(chain[1]) * 4;
            for (int k = 0; k < 4; ++k)
                img[int(at + k)] = char((chain[0] >> (8 * k)) & 0xFF);
        } else if (kind == QLatin1String("no fat")) {
            img[int(fat)] = 0; // no media signature: the FAT is not trusted
        }
        ExFatScan scan;
        QVERIFY(scan.RunBytes(img));
        QCOMPARE(scan.scanner->HasUsableFat(), kind != QLatin1String("no fat"));
        FoundFileRecord rec = scan.records.Of(*scan.Entry(kFragmented));
        Job job(savefamily::kExFat);
        int asked = 0;
        job.AnswerReadErrors(kReadErrorContinue, &asked);
        QCOMPARE(int(job.job.SaveExFatItem(rec, kind == QLatin1String("parent deleted") ? 1 : 0)), 1);
        const uint64_t clusterBytes = g.ClusterBytes();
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
        const QByteArray saved = AgTest::ReadAll(job.Path(kFragmented));
        QCOMPARE(saved.size(), expected.size());
        QVERIFY(saved == expected);
        QCOMPARE(asked, kind == QLatin1String("loop") ? 1 : 0);
    }

    // A file of an older FAT volume found in unused space lies at base +
    // cluster x its cluster size (the base may lie before this volume's
    // start); one that cannot be placed inside the volume is not saved when
    // "Ignore" is answered.
    void fatRemains_data()
    {
        QTest::addColumn<qint64>("baseShift");
        QTest::addColumn<bool>("placed");
        QTest::newRow("base inside the volume") << qint64(0) << true;
        QTest::newRow("base before the volume's start") << qint64(1) << true;
        QTest::newRow("first sector before the volume's start") << qint64(2) << false;
    }
    void fatRemains()
    {
        QFETCH(qint64, baseShift);
        QFETCH(bool, placed);
        const QString path = Fixture(QStringLiteral("basic.img"));
        ExFatScan scan;
        QVERIFY(scan.Run(path));
        const QMap<QString, QByteArray> live = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("remains-live"));
        const FoundEntry* readme = scan.Entry(QStringLiteral("readme.txt"));
        QVERIFY(readme);
        const int64_t sector = int64_t(scan.scanner->ClusterToSector(uint32_t(readme->location)));
        // An old volume of 4-sector clusters: the file at cluster n.
        const int spc = 4;
        int64_t n = 10;
        if (baseShift == 1)
            n = sector / spc + 5; // base = sector - 4n < 0
        if (baseShift == 2)
            n = 1000000;          // base + 4n lies before the volume's start
        FoundEntry e;
        e.name = QStringLiteral("old readme.txt");
        e.fsCode = FoundFsCode::Fat;
        e.size = readme->size;
        e.location = uint64_t(n);
        e.flags = kFoundDeleted | kFoundBySignature;
        e.dataOrigin = baseShift == 2 ? -int64_t(spc) * n - 8 : sector - spc * n;
        e.clusterSectors = spc;
        FoundFileRecord rec = scan.records.Of(e);
        QCOMPARE(rec.bForeignSectorsPerCluster, uint8_t(spc));
        Job job(savefamily::kExFat);
        int asked = 0;
        job.AnswerReadErrors(kReadErrorIgnore, &asked);
        QCOMPARE(int(job.job.SaveExFatItem(rec, 0)), placed ? 1 : 0);
        QCOMPARE(asked, placed ? 0 : 1);
        if (placed)
            QCOMPARE(AgTest::Sha256OfFile(job.Path(e.name)), live.value(QStringLiteral("readme.txt")));
        else
            QVERIFY(!QFileInfo::exists(job.Path(e.name)));
    }

    // An unreadable sector costs only itself: the file keeps its size with
    // zeros there; the hash reader keeps no digest of such a file but feeds
    // a readable one whole.
    void unreadableSectorAndHash()
    {
        const QString path = Fixture(QStringLiteral("basic.img"));
        const QByteArray img = AgTest::ReadAll(path);
        ExFatScan scan;
        QVERIFY(scan.Run(path));
        const FoundEntry* e = scan.Entry(kFragmented);
        FoundFileRecord rec = scan.records.Of(*e);
        const QMap<QString, QByteArray> live = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("bad-live"));
        Job job(savefamily::kExFat);
        FileHash hash(QCryptographicHash::Sha256);
        job.job.pCurrentHash = &hash;
        QCOMPARE(job.job.HashExFatFile(rec, 0), 1u);
        QCOMPARE(hash.Result().toHex(), live.value(kFragmented));

        const std::vector<uint32_t> chain = scan.scanner->GetClusterChain(uint32_t(e->location), false, 0);
        const uint64_t bad = scan.ClusterOffset(chain[1]) + 1024;
        scan.MakeUnreadable(bad, bad + 512);
        int asked = 0;
        job.AnswerReadErrors(kReadErrorContinue, &asked);
        QCOMPARE(int(job.job.SaveExFatItem(rec, 0)), 1);
        QCOMPARE(asked, 1);
        const uint64_t clusterBytes = scan.scanner->Geometry().ClusterBytes();
        QByteArray expected;
        for (uint32_t c : chain)
            expected += img.mid(int(scan.ClusterOffset(c)), int(clusterBytes));
        expected.truncate(int(rec.nSize));
        expected.replace(int(clusterBytes + 1024), 512, QByteArray(512, '\0'));
        QVERIFY(AgTest::ReadAll(job.Path(kFragmented)) == expected);
        QCOMPARE(job.job.lstIncompleteFiles, QStringList{job.Path(kFragmented)});
        hash.Reset();
        QCOMPARE(job.job.HashExFatFile(rec, 0), 0u);
    }
};

} // namespace tst_save_exfat

QTEST_GUILESS_MAIN(tst_save_exfat::TestSaveExFat)
#include "tst_save_exfat.moc"
