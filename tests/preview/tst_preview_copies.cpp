// Temporary copies of found files for the preview: every file of FAT32,
// exFAT and NTFS images scanned by the program's readers is copied into the
// private folder with the bytes The Sleuth Kit reads; names taken from the
// scanned source cannot lead a copy out of that folder; damaged NTFS file
// records (a resident value past its record, a record slot past the buffer)
// give a clean failure.
#include "../fat/FatTestHelpers.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/ntfs/NtfsRemains.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/preview/CarvedVideo.h"
#include "recovery/preview/EmbeddedPicture.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtTest>
#include <deque>

namespace tst_preview_copies {

using preview::DataOutcome;

namespace {

using AgTest::ReadAll;

QString Fixture(const QString& name) { return AgTest::FixtureDir() + QLatin1Char('/') + name; }

QStringList FilesInTempFolder()
{
    return QDir(preview::PreviewTempFolder()).entryList(QDir::Files | QDir::Hidden);
}

// A FAT or exFAT image scanned into a collector; records made from its
// entries with their names kept alive.
struct ClusterScan {
    FileByteSource file;
    FoundCollector found;
    std::deque<std::u16string> names;

    FoundFileRecord RecordOf(const FoundEntry& e)
    {
        FoundFileRecord rec = FoundListIntake::ToRecord(e);
        names.push_back(e.name.toStdU16String());
        rec.pName = names.back().data();
        return rec;
    }
};

// An NTFS source scanned into the program's found list.
struct NtfsScan {
    std::unique_ptr<MemoryByteSource> source;
    QHash<QString, FoundFileRecord*> files; // by path
    bool Scan(const QString& image)
    {
        source = std::make_unique<MemoryByteSource>(ReadAll(image));
        if (source->Size() == 0)
            return false;
        FreeFoundList();
        auto* fs = new NTFileSys;
        gApp.pNtfsFileSys.Reset(fs);
        if (!fs->InitScanSource(source.get(), 0, 0))
            return false;
        {
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
            fs->StartQuickScan(intake);
            ResultSink::Instance().Flush();
        }
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
            if (!(rec->bAttributes & kFoundAttrFolder))
                files.insert(FoundRecordPath(*rec), rec);
        return !files.isEmpty();
    }
};

// Copies rec and returns the copy's digest; empty when no copy was made.
QByteArray CopyDigest(const FoundFileRecord& rec, const QString& name, DataOutcome* outcome = nullptr)
{
    QString path;
    const DataOutcome o = preview::CopyFoundFileToTemp(rec, name, -1, &path);
    if (outcome)
        *outcome = o;
    if (path.isEmpty())
        return QByteArray();
    const QByteArray sha = AgTest::Sha256OfFile(path);
    QFile::remove(path);
    return sha;
}

} // namespace

class TestPreviewCopies : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        FreeFoundList();
        gApp.pFatFileSys.Reset();
        gApp.pExFatFileSys.Reset();
        gApp.pNtfsFileSys.Reset();
        QVERIFY2(FilesInTempFolder().isEmpty(), qPrintable(FilesInTempFolder().join(QLatin1Char(' '))));
    }

    // Temporary names: only a plain extension of the found name is kept;
    // separators, control characters, dots and long tails never reach the
    // file name, and every name is new.
    void tempNames_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "IMG_0001.JPG" << "jpg";
        QTest::newRow("jpeg becomes jpg") << "a,b.JPEG" << "jpg";
        QTest::newRow("tiff becomes tif") << "scan.tiff" << "tif";
        QTest::newRow("no dot") << "README" << "";
        QTest::newRow("climbs out") << "x./../../.bashrc" << "bashrc";
        QTest::newRow("climbs out, no plain tail") << "x.jpg/../../a" << "";
        QTest::newRow("separator in the extension") << "photo.jp/g" << "";
        QTest::newRow("backslash") << "photo.jp\\g" << "";
        QTest::newRow("stream name") << "photo.jpg:stream" << "";
        QTest::newRow("control character") << QStringLiteral("photo.jp\ng") << "";
        QTest::newRow("space") << "photo.JP G" << "";
        QTest::newRow("not Latin") << QStringLiteral("photo.j\u00E9g") << "";
        QTest::newRow("long tail") << QStringLiteral("x.") + QString(300, QLatin1Char('a')) << "";
        QTest::newRow("ends in a dot") << "photo." << "";
    }
    void tempNames()
    {
        QFETCH(QString, found);
        QFETCH(QString, suffix);
        const QString folder = preview::PreviewTempFolder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());
        const QString a = preview::PreviewTempPath(found);
        const QString b = preview::PreviewTempPath(found);
        QVERIFY(a != b);
        const QFileInfo info(a);
        QCOMPARE(info.absolutePath(), QFileInfo(folder).absoluteFilePath());
        QCOMPARE(info.suffix(), suffix);
        QVERIFY(!info.fileName().startsWith(QLatin1Char('.')));
        QVERIFY(!info.exists());
    }

    // Every live file of FAT32 and exFAT images: the copy holds what The
    // Sleuth Kit reads of it.
    void clusterCopiesEqualSleuthKit_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("exfat");
        QTest::newRow("FAT32") << "fat/fat32.img" << false;
        QTest::newRow("FAT16") << "fat/fat16.img" << false;
        QTest::newRow("exFAT") << "exfat/basic.img" << true;
        QTest::newRow("exFAT, large clusters") << "exfat/bigcluster.img" << true;
    }
    void clusterCopiesEqualSleuthKit()
    {
        QFETCH(QString, image);
        QFETCH(bool, exfat);
        if (!AgTest::HaveTool(QStringLiteral("tsk_recover")))
            QFAIL(AgTest::MissingTool(QStringLiteral("tsk_recover")));
        const QString path = Fixture(image);
        ClusterScan scan;
        QVERIFY(scan.file.Open(path));
        if (exfat) {
            gApp.pExFatFileSys.Reset(new CexFAT);
            QVERIFY(gApp.pExFatFileSys->InitScanSource(&scan.file, 0, 0));
            QVERIFY(gApp.pExFatFileSys->StartQuickScan(scan.found) > 0);
        } else {
            gApp.pFatFileSys.Reset(new CDosPartition);
            QVERIFY(gApp.pFatFileSys->InitScanSource(&scan.file, 0, 0));
            QVERIFY(gApp.pFatFileSys->StartQuickScan(scan.found) > 0);
        }
        const QMap<QString, QByteArray> kit = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("preview-live"));
        QVERIFY(!kit.isEmpty());
        int compared = 0;
        for (const FoundEntry& e : scan.found.Entries()) {
            const QString p = scan.found.PathOf(e);
            if (e.IsFolder() || e.IsDeleted() || !kit.contains(p))
                continue;
            DataOutcome outcome = DataOutcome::Unreadable;
            const QByteArray sha = CopyDigest(scan.RecordOf(e), e.name, &outcome);
            QVERIFY2(outcome == DataOutcome::Complete, qPrintable(p));
            QCOMPARE(sha, kit.value(p));
            ++compared;
        }
        // Every file the kit lists but for the empty ones and the volume's
        // own metadata files ($ALLOC_BITMAP ...) was found and compared.
        int listed = 0;
        for (auto it = kit.constBegin(); it != kit.constEnd(); ++it)
            listed += !it.key().startsWith(QLatin1Char('$')) && it.value() != AgTest::Sha256(QByteArray());
        QCOMPARE(compared, listed);
    }

    // Every live file of NTFS images equals what The Sleuth Kit recovers
    // of it, and the resident, fragmented, compressed and sparse ones equal
    // icat's bytes of their record.
    void ntfsCopiesEqualSleuthKit_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("4 KiB clusters") << "ntfs/ntfs-4k.img";
        QTest::newRow("512-byte clusters") << "ntfs/ntfs-512.img";
        QTest::newRow("4 KiB sectors") << "ntfs/ntfs-s4096.img";
    }
    void ntfsCopiesEqualSleuthKit()
    {
        QFETCH(QString, image);
        for (const char* tool : {"icat", "tsk_recover"})
            if (!AgTest::HaveTool(QLatin1String(tool)))
                QFAIL(AgTest::MissingTool(QLatin1String(tool)));
        const QString path = Fixture(image);
        NtfsScan scan;
        QVERIFY(scan.Scan(path));
        const QMap<QString, QByteArray> kit = fattest::TskRecoverSha256(path, true, fattest::ScratchDir("preview-ntfs"));
        QVERIFY(!kit.isEmpty());
        int compared = 0;
        for (auto it = scan.files.constBegin(); it != scan.files.constEnd(); ++it) {
            const FoundFileRecord& rec = *it.value();
            if ((rec.bFlags & kFoundDeleted) || !kit.contains(it.key()))
                continue;
            DataOutcome outcome = DataOutcome::Unreadable;
            const QByteArray sha = CopyDigest(rec, it.key(), &outcome);
            QVERIFY2(outcome == DataOutcome::Complete, qPrintable(it.key()));
            QVERIFY2(sha == kit.value(it.key()), qPrintable(it.key()));
            ++compared;
        }
        int listed = 0;
        for (auto it = kit.constBegin(); it != kit.constEnd(); ++it)
            listed += !it.key().startsWith(QLatin1Char('$')) && it.value() != AgTest::Sha256(QByteArray());
        QCOMPARE(compared, listed);
        for (const QString& special : {QStringLiteral("Comp/c.txt"), QStringLiteral("Comp/random.bin"),
                                       QStringLiteral("sparse.bin"), QStringLiteral("Docs/fragmented file.bin")}) {
            const FoundFileRecord* rec = scan.files.value(special);
            QVERIFY2(rec, qPrintable(special));
            const AgTest::ProcessResult icat = AgTest::Run(QStringLiteral("icat"), {path, QString::number(rec->dwOwnId)});
            QCOMPARE(icat.exitCode, 0);
            QVERIFY2(CopyDigest(*rec, special) == AgTest::Sha256(icat.out), qPrintable(special));
        }
    }

    // A resident value whose length or offset points past its record, and a
    // record slot past the bytes read for it: no copy, no read outside the
    // buffers (the sanitizers watch), nothing left in the folder.
    void damagedNtfsRecords_data()
    {
        QTest::addColumn<int>("field");  // 16: value length (u32), 20: value offset (u16)
        QTest::addColumn<quint32>("value");
        QTest::newRow("length 65535") << 16 << 0xFFFFu;
        QTest::newRow("length near 4 GiB") << 16 << 0xFFFFFFF0u;
        QTest::newRow("offset past the record") << 20 << 0xFFF0u;
        QTest::newRow("offset at the attribute's end") << 20 << 0x400u;
    }
    void damagedNtfsRecords()
    {
        QFETCH(int, field);
        QFETCH(quint32, value);
        NtfsScan scan;
        QVERIFY(scan.Scan(Fixture(QStringLiteral("ntfs/ntfs-4k.img"))));
        // A small text file: its data are resident.
        FoundFileRecord* rec = nullptr;
        for (auto it = scan.files.constBegin(); it != scan.files.constEnd() && !rec; ++it)
            if (it.value()->nSize > 0 && it.value()->nSize < 600 && !(it.value()->bFlags & kFoundDeleted)
                && !it.key().contains(QLatin1Char('$')))
                rec = it.value();
        QVERIFY(rec);
        QVERIFY(CopyDigest(*rec, QStringLiteral("small.txt")) != QByteArray());
        const uint64_t at = gApp.pNtfsFileSys->RecordByteOffset(rec->dwOwnId);
        QVERIFY(at > 0);
        std::vector<uint8_t>& bytes = scan.source->Bytes();
        // The resident $DATA attribute of the record.
        uint32_t off = uint32_t(bytes[at + 20] | (bytes[at + 21] << 8));
        uint64_t data = 0;
        while (off + 24 < 1024) {
            const uint32_t type = uint32_t(bytes[at + off]) | (uint32_t(bytes[at + off + 1]) << 8)
                                  | (uint32_t(bytes[at + off + 2]) << 16) | (uint32_t(bytes[at + off + 3]) << 24);
            const uint32_t len = uint32_t(bytes[at + off + 4]) | (uint32_t(bytes[at + off + 5]) << 8);
            if (type == 0x80 || type == 0xFFFFFFFF || len == 0)
                break;
            off += len;
        }
        data = at + off;
        QCOMPARE(int(bytes[data]), 0x80);
        QCOMPARE(int(bytes[data + 8]), 0); // resident
        QVERIFY((data + field) % 512 < 508); // clear of the update-sequence stamp
        for (int i = 0; i < (field == 16 ? 4 : 2); ++i)
            bytes[data + field + i] = uint8_t(value >> (8 * i));
        DataOutcome outcome = DataOutcome::Complete;
        QCOMPARE(CopyDigest(*rec, QStringLiteral("small.txt"), &outcome), QByteArray());
        QCOMPARE(outcome, DataOutcome::Unreadable);
    }

    // The slot of a file record (a u8 of the scan data) that lies past the
    // bytes read for the record places nothing; inside them it gives the
    // file's first cluster. The record is the real one of a fragmented file.
    void recordSlotPastBuffer_data()
    {
        QTest::addColumn<int>("blockBytes");
        QTest::addColumn<int>("slotShift"); // added to the record's own slot
        QTest::addColumn<bool>("placed");
        QTest::newRow("own slot, 4 KiB read") << 4096 << 0 << true;
        QTest::newRow("own slot, 1 KiB read") << 1024 << 0 << true;
        QTest::newRow("next slot, 1 KiB read") << 1024 << 1 << false;
        QTest::newRow("slot 4, 4 KiB read") << 4096 << 4 << false;
        QTest::newRow("slot 255") << 4096 << 255 << false;
    }
    void recordSlotPastBuffer()
    {
        QFETCH(int, blockBytes);
        QFETCH(int, slotShift);
        QFETCH(bool, placed);
        NtfsScan scan;
        QVERIFY(scan.Scan(Fixture(QStringLiteral("ntfs/ntfs-4k.img"))));
        const FoundFileRecord* rec = scan.files.value(QStringLiteral("Comp/random.bin"));
        QVERIFY(rec);
        const uint64_t at = gApp.pNtfsFileSys->RecordByteOffset(rec->dwOwnId);
        const uint64_t from = blockBytes == 4096 ? at / 4096 * 4096 : at;
        const int ownSlot = int((at - from) / 1024);
        const std::vector<uint8_t> bytes(scan.source->Bytes().begin() + long(from),
                                         scan.source->Bytes().begin() + long(from) + blockBytes);
        uint64_t block = 0;
        const int slot = std::min(255, ownSlot + slotShift);
        const bool ok = CameraMovieBlockFromNtfsRecord(bytes.data(), bytes.size(), uint8_t(slot), 8, 0, &block);
        QCOMPARE(ok, placed);
        if (placed) {
            CameraMovieSource source;
            uint64_t first = 0;
            QVERIFY(preview::FoundDataStartOf(*rec, &source, &first));
            QCOMPARE(block, first);
        }
    }

    // A scan stopped or paused before leaves the scan's stop and pause
    // bytes set; previews have their own stop flag and read all the same
    // (they never wait on a paused scan).
    void scanStopBytesDoNotStopPreviews_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("stopped scan") << false;
        QTest::newRow("paused scan") << true;
    }
    void scanStopBytesDoNotStopPreviews()
    {
        QFETCH(bool, paused);
        NtfsScan scan;
        QVERIFY(scan.Scan(Fixture(QStringLiteral("ntfs/ntfs-4k.img"))));
        const FoundFileRecord* rec = scan.files.value(QStringLiteral("Comp/random.bin"));
        QVERIFY(rec);
        ClusterScan fat;
        QVERIFY(fat.file.Open(Fixture(QStringLiteral("fat/fat32.img"))));
        gApp.pFatFileSys.Reset(new CDosPartition);
        QVERIFY(gApp.pFatFileSys->InitScanSource(&fat.file, 0, 0));
        QVERIFY(gApp.pFatFileSys->StartQuickScan(fat.found) > 0);
        const FoundEntry* entry = nullptr;
        for (const FoundEntry& e : fat.found.Entries())
            if (!e.IsFolder() && !e.IsDeleted() && e.size > 4096 && !entry)
                entry = &e;
        QVERIFY(entry);
        const FoundFileRecord fatRec = fat.RecordOf(*entry);
        const QByteArray ntfsWhole = CopyDigest(*rec, QStringLiteral("random.bin"));
        const QByteArray fatWhole = CopyDigest(fatRec, entry->name);
        QVERIFY(!ntfsWhole.isEmpty() && !fatWhole.isEmpty());
        if (paused)
            gApp.bPauseScan = 1;
        else
            gApp.bStopScan = 1;
        DataOutcome a = DataOutcome::Unreadable, b = DataOutcome::Unreadable;
        const QByteArray ntfsAgain = CopyDigest(*rec, QStringLiteral("random.bin"), &a);
        const QByteArray fatAgain = CopyDigest(fatRec, entry->name, &b);
        gApp.bPauseScan = 0;
        gApp.bStopScan = 0;
        QCOMPARE(a, DataOutcome::Complete);
        QCOMPARE(b, DataOutcome::Complete);
        QCOMPARE(ntfsAgain, ntfsWhole);
        QCOMPARE(fatAgain, fatWhole);
    }

    // Files of an older NTFS volume that the FAT deep scan met in its free
    // space are read through their file records, as the FAT reader reads
    // them: a fragmented one and a resident one, byte for byte.
    void ntfsRemainsInFatVolume()
    {
        const QString image = Fixture(QStringLiteral("ntfs/ntfs-4k.img"));
        QHash<QString, QByteArray> want;
        {
            NtfsScan ref;
            QVERIFY(ref.Scan(image));
            for (auto it = ref.files.constBegin(); it != ref.files.constEnd(); ++it)
                if (it.key() == QLatin1String("Docs/fragmented file.bin")
                    || (it.value()->nSize > 0 && it.value()->nSize < 600 && !it.key().contains(QLatin1Char('$'))
                        && !(it.value()->bFlags & kFoundDeleted) && !it.key().startsWith(QLatin1String("Comp"))))
                    want.insert(it.key().section(QLatin1Char('/'), -1), CopyDigest(*it.value(), it.key()));
            FreeFoundList();
            gApp.pNtfsFileSys.Reset();
        }
        QVERIFY(want.contains(QStringLiteral("fragmented file.bin")) && want.size() >= 2);
        // The same bytes without the boot sectors: no NTFS volume any more.
        QByteArray bytes = ReadAll(image);
        bytes.replace(0, 8192, QByteArray(8192, '\0'));
        bytes.replace(bytes.size() - 512, 512, QByteArray(512, '\0'));
        MemoryByteSource source(bytes);
        ntfs::InstallNtfsRemainsHandler();
        FreeFoundList();
        gApp.pFatFileSys.Reset(new CDosPartition);
        QVERIFY(gApp.pFatFileSys->InitScanSource(&source, 0, 0));
        {
            FoundListIntake intake(ScannerCode::Fat, QStringLiteral("fat"));
            gApp.pFatFileSys->StartDeepScan(intake);
            ResultSink::Instance().Flush();
        }
        int compared = 0;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            if (r->bFileSystemCode != uint8_t(FoundFsCode::Ntfs) || !r->pName || (r->bAttributes & kFoundAttrFolder))
                continue;
            const QString name = FoundRecordName(*r);
            if (!want.contains(name)) // remains are listed as deleted files
                continue;
            QVERIFY2(CopyDigest(*r, name) == want.value(name), qPrintable(name));
            ++compared;
        }
        QVERIFY(compared >= 2);
    }

    // A stop set before the copy leaves no file; a limit below the size
    // reads nothing.
    void stopAndLimit()
    {
        NtfsScan scan;
        QVERIFY(scan.Scan(Fixture(QStringLiteral("ntfs/ntfs-4k.img"))));
        const FoundFileRecord* rec = scan.files.value(QStringLiteral("Comp/random.bin"));
        QVERIFY(rec);
        QString path;
        std::atomic<bool> stop{true};
        QCOMPARE(preview::CopyFoundFileToTemp(*rec, QStringLiteral("random.bin"), -1, &path, &stop), DataOutcome::Stopped);
        QVERIFY(path.isEmpty());
        QCOMPARE(preview::CopyFoundFileToTemp(*rec, QStringLiteral("random.bin"), rec->nSize - 1, &path), DataOutcome::TooLarge);
        QVERIFY(path.isEmpty());
        QCOMPARE(preview::CopyFoundFileToTemp(*rec, QStringLiteral("random.bin"), rec->nSize, &path), DataOutcome::Complete);
        QCOMPARE(QFileInfo(path).size(), rec->nSize);
        QFile::remove(path);
    }
};

} // namespace tst_preview_copies

QTEST_GUILESS_MAIN(tst_preview_copies::TestPreviewCopies)
#include "tst_preview_copies.moc"
