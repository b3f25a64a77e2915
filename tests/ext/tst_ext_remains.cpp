// The ext deep scan in unused blocks beyond lost directories
// (tests/fixtures/ext-remains.sh): a photo whose inode was cleared is carved
// into "Raw Data" with its bytes, also on ext2 where an indirect block lies
// inside its span; the folder and file of an older FAT volume written into
// unused blocks come back below "FAT Folders", the file of an older NTFS
// volume through the NTFS reader, each read back byte-exact; carved files
// join the type view; nothing of this is made by a quick scan or after a
// stop.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/ntfs/NtfsRegistration.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/support/FileTypesForTests.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace tst_ext_remains {

namespace {

QString Fx(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/ext-remains/") + name; }

QByteArray FileSha(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

struct Listed {
    QString path;
    FoundFileRecord* rec = nullptr;
};

// Every file of the found list with its path.
QList<Listed> Files()
{
    QList<Listed> out;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
        if (!(rec->bAttributes & 0x10))
            out << Listed{FoundRecordPath(*rec), rec};
    return out;
}

// The sha-256 of what the reader reads for rec and whether it read it all.
QByteArray ReadSha(LinuxFileSys& fs, const FoundFileRecord& rec, bool* complete)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    const bool ok = fs.ReadFileData(rec, [&](const char* p, size_t n) {
        h.addData(p, int(n));
        return true;
    }, complete);
    return ok ? h.result().toHex() : QByteArray();
}

size_t Scan(LinuxFileSys& fs, ByteSource& source, bool deep)
{
    if (!fs.InitScanSource(&source, 0, 0))
        return 0;
    FoundListIntake intake(ScannerCode::Ext, QStringLiteral("ext"));
    const size_t filed = deep ? fs.StartDeepScan(intake) : fs.StartQuickScan(intake);
    ResultSink::Instance().Flush();
    return filed;
}

} // namespace

class TestExtRemains : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ntfs::RegisterNtfsReader();
        QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
    }
    void init()
    {
        gApp.bStopScan = 0;
        gApp.bPauseScan = 0;
        gApp.bScanAborted = 0;
        gApp.bStoppedForLowMemory = 0;
        FreeFoundList();
        FreeFoundHashes();
    }
    void cleanup()
    {
        FreeFoundList();
        FreeFoundHashes();
        gApp.lstTypeViewIds.clear();
        gApp.bHashDuringScanning = 0;
        gApp.lstHashAlgorithms.clear();
    }

    // What a deep scan finds where the volume keeps nothing, each file read
    // back with the bytes it had.
    void deepScanFindsRemainsAndCarvedFiles_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("pathPart");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("fsCode");
        QTest::addColumn<bool>("carved");
        QTest::newRow("ext4: photo with a cleared inode")
            << "remains.img" << "Raw Data/JPEG/" << "photo.jpg" << int(FoundFsCode::Ext) << true;
        QTest::newRow("ext4: file of an older FAT volume")
            << "remains.img" << "FAT Folders/" << "note.txt" << int(FoundFsCode::Fat) << false;
        QTest::newRow("ext2: carved photo around its indirect block")
            << "carve2.img" << "Raw Data/JPEG/" << "big.jpg" << int(FoundFsCode::Ext) << true;
    }
    void deepScanFindsRemainsAndCarvedFiles()
    {
        QFETCH(QString, image);
        QFETCH(QString, pathPart);
        QFETCH(QString, source);
        QFETCH(int, fsCode);
        QFETCH(bool, carved);
        QString why;
        std::unique_ptr<ByteSource> src = OpenFileByteSource(Fx(image), &why);
        QVERIFY2(src, qPrintable(why));
        LinuxFileSys fs;
        gApp.bHashDuringScanning = 1;
        gApp.lstHashAlgorithms = {5}; // SHA-256
        QVERIFY(Scan(fs, *src, true) > 0);
        const QByteArray want = FileSha(Fx(source));
        QVERIFY(!want.isEmpty());
        QStringList seen;
        const Listed* hit = nullptr;
        const QList<Listed> files = Files();
        for (const Listed& f : files) {
            bool complete = false;
            const QByteArray sha = ReadSha(fs, *f.rec, &complete);
            seen << QStringLiteral("%1 %2 %3").arg(f.path).arg(f.rec->nSize).arg(QString::fromLatin1(sha));
            if (f.path.contains(pathPart, Qt::CaseInsensitive) && sha == want) {
                QVERIFY2(complete, qPrintable(f.path));
                hit = &f;
            }
        }
        QVERIFY2(hit, qPrintable(seen.join(QLatin1Char('\n'))));
        QCOMPARE(int(hit->rec->bFileSystemCode), fsCode);
        QCOMPARE(hit->rec->nSize, QFileInfo(Fx(source)).size());
        // It joined the type view; a file of the volume's own code (not
        // one of foreign remains) was hashed during the scan with what the
        // reader reads for it.
        QVERIFY(hit->rec->dwTypeFolderId != 0);
        QVERIFY(TypeFolderRecords(hit->rec->dwTypeFolderId).contains(hit->rec));
        if (fsCode == int(FoundFsCode::Ext))
            QCOMPARE(FoundFileDigest(*hit->rec, 5).toLower(), want);
        if (carved)
            QVERIFY(fs.Remains().carvedFiles >= 1);
    }

    // The FAT12 volume written into unused blocks keeps its root directory
    // in the fixed area before its data area: the folder it names there is
    // listed by its name, and each file once, whether the old boot sector
    // tells where that area begins or not.
    void fatRemainsOfAFixedRootVolume_data()
    {
        QTest::addColumn<bool>("wipeBootSector");
        QTest::newRow("boot sector kept") << false;
        QTest::newRow("boot sector wiped") << true;
    }
    void fatRemainsOfAFixedRootVolume()
    {
        QFETCH(bool, wipeBootSector);
        QFile f(Fx("remains.img"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        std::vector<uint8_t> image(bytes.begin(), bytes.end());
        const size_t fatAt = size_t(24) << 20;
        QVERIFY(image.size() > fatAt + 512 && image[fatAt + 510] == 0x55);
        if (wipeBootSector)
            std::fill(image.begin() + fatAt, image.begin() + fatAt + 512, 0);
        MemoryByteSource src(image);
        LinuxFileSys fs;
        QVERIFY(Scan(fs, src, true) > 0);
        QStringList listed;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
            const QString path = FoundRecordPath(*rec);
            if (path.startsWith(QLatin1String("FAT Folders/")))
                listed << path + QLatin1String((rec->bAttributes & 0x10) ? "/" : "");
        }
        listed.sort();
        QCOMPARE(listed, QStringList({QStringLiteral("FAT Folders/OLD/"), QStringLiteral("FAT Folders/OLD/NOTE.TXT"),
                                      QStringLiteral("FAT Folders/OLD/SUB/"),
                                      QStringLiteral("FAT Folders/OLD/SUB/OTHER.TXT")}));
    }

    // The MFT record of a file of the NTFS volume the ext volume was made
    // over is listed below "NTFS Folders" with its size; the records left
    // do not tell the old cluster size, so its data are not read (no made-
    // up bytes); the NTFS reader is asked at the record's place.
    void ntfsRemainsListedAndNotGuessed()
    {
        QString why;
        std::unique_ptr<ByteSource> src = OpenFileByteSource(Fx("remains.img"), &why);
        QVERIFY(src);
        LinuxFileSys fs;
        gApp.bHashDuringScanning = 1;
        gApp.lstHashAlgorithms = {5};
        QVERIFY(Scan(fs, *src, true) > 0);
        QVERIFY(fs.Remains().ntfsRecords >= 1);
        const Listed* hit = nullptr;
        const QList<Listed> files = Files();
        for (const Listed& f : files)
            if (f.path == QLatin1String("NTFS Folders/ntfs.txt"))
                hit = &f;
        QVERIFY(hit);
        QCOMPARE(int(hit->rec->bFileSystemCode), int(FoundFsCode::Ntfs));
        QCOMPARE(hit->rec->nSize, QFileInfo(Fx("ntfs.txt")).size());
        bool complete = true;
        QVERIFY(ReadSha(fs, *hit->rec, &complete).isEmpty());
        QVERIFY(!complete);
        // The NTFS reader is asked for the record where it lies on the
        // volume (MFT cluster 20 of 4 KiB) and what it gives is passed on.
        static uint64_t askedAt = 0;
        const PfnReadNtfsRemainsFile old = NtfsRemainsReader();
        SetNtfsRemainsReader([](const NtfsRemainsContext& c, uint64_t recordOffset, uint32_t, const NtfsRemainsConsumer& consume) {
            askedAt = recordOffset;
            return c.volumeBytes == 32u << 20 && consume("hello", 5);
        });
        QByteArray read;
        const bool ok = fs.ReadFileData(*hit->rec, [&](const char* p, size_t n) {
            read.append(p, int(n));
            return true;
        }, &complete);
        SetNtfsRemainsReader(old);
        QVERIFY(ok);
        QCOMPARE(read, QByteArray("hello"));
        QVERIFY(!complete); // less than the record's size
        QCOMPARE(askedAt, uint64_t(20 * 4096));
    }

    // On ext2 the photo's span holds its indirect block (where mke2fs put
    // it): the carved file leaves it out, and so does its run list.
    void carvedRunsLeaveTheIndirectBlockOut()
    {
        QFile ptr(Fx("carve2.pointer"));
        QVERIFY(ptr.open(QIODevice::ReadOnly));
        const uint64_t pointer = ptr.readAll().trimmed().toULongLong();
        QVERIFY(pointer > 12);
        QString why;
        std::unique_ptr<ByteSource> src = OpenFileByteSource(Fx("carve2.img"), &why);
        QVERIFY(src);
        LinuxFileSys fs;
        QVERIFY(fs.InitScanSource(src.get(), 0, 0) && fs.ReadSuperblock() && fs.ReadGroupDescriptors());
        const uint64_t first = pointer - 12;
        const uint64_t size = uint64_t(QFileInfo(Fx("big.jpg")).size());
        QVERIFY(fs.IsBlockPointerBlock(pointer));
        QVERIFY(!fs.IsBlockPointerBlock(first));
        uint32_t pointers = 0;
        const std::vector<extfs::Extent> runs = fs.CarvedRuns(first, size, &pointers);
        QCOMPARE(pointers, 1u);
        QVERIFY(runs.size() == 2);
        QCOMPARE(runs[0].physical, first);
        QCOMPARE(runs[0].count, 12u);
        QCOMPARE(runs[1].physical, pointer + 1);
        QCOMPARE(uint64_t(runs[0].count) + runs[1].count, (size + 1023) / 1024);
    }

    // Images written and deleted through fuse2fs, which frees a deleted
    // file's blocks and empties its map as the kernel does: the quick scan
    // lists every entry fls shows, live and deleted, the live files with
    // the sums icat gives; the deleted photo, whose data survive in freed
    // blocks, comes back byte-exact from the deep scan's carving.
    void fuseDeletedImages_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("ext4, 4 KiB blocks") << "fuse-ext4";
        QTest::newRow("ext3, 1 KiB blocks, block maps") << "fuse-ext3";
    }
    void fuseDeletedImages()
    {
        QFETCH(QString, image);
        const QString dir = AgTest::FixtureDir() + QStringLiteral("/ext-fuse/");
        QFile unavailable(dir + QStringLiteral("UNAVAILABLE"));
        if (unavailable.open(QIODevice::ReadOnly))
            QSKIP(unavailable.readAll().trimmed().constData());
        QString why;
        std::unique_ptr<ByteSource> src = OpenFileByteSource(dir + image + QStringLiteral(".img"), &why);
        QVERIFY2(src, qPrintable(why));
        // fls: path -> deleted mark; sums of the live files.
        QMap<QString, bool> fls;
        QFile f(dir + image + QStringLiteral(".fls"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const int tab = line.indexOf(QLatin1Char('\t'));
            if (tab > 0 && !line.mid(tab + 1).startsWith(QLatin1String("$OrphanFiles")))
                fls.insert(line.mid(tab + 1), line.left(tab).contains(QLatin1Char('*')));
        }
        QVERIFY(fls.size() >= 9);
        QMap<QString, QByteArray> sums;
        QFile sf(dir + image + QStringLiteral(".sums"));
        QVERIFY(sf.open(QIODevice::ReadOnly));
        for (const QByteArray& line : sf.readAll().split('\n'))
            if (line.indexOf("  ") > 0)
                sums.insert(QString::fromUtf8(line.mid(line.indexOf("  ") + 2)), line.left(line.indexOf("  ")));
        QCOMPARE(sums.size(), 3);

        LinuxFileSys quick;
        FoundCollector found;
        QVERIFY(quick.InitScanSource(src.get(), 0, 0));
        QVERIFY(quick.StartQuickScan(found) > 0);
        QMap<QString, const FoundEntry*> ours;
        for (const FoundEntry& e : found.Entries())
            ours.insert(found.PathOf(e), &e);
        for (auto it = fls.cbegin(); it != fls.cend(); ++it) {
            const FoundEntry* e = ours.value(it.key());
            QVERIFY2(e, qPrintable(it.key()));
            QCOMPARE(e->IsDeleted(), it.value());
        }
        for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
            const FoundEntry* e = ours.value(it.key());
            QVERIFY2(e && !e->IsDeleted(), qPrintable(it.key()));
            QCryptographicHash h(QCryptographicHash::Sha256);
            bool complete = false;
            QVERIFY(quick.ReadFileData(e->ownId, e->size, [&](const char* p, size_t n) {
                h.addData(p, int(n));
                return true;
            }, &complete));
            QVERIFY(complete);
            QCOMPARE(h.result().toHex(), it.value());
        }

        LinuxFileSys deep;
        QVERIFY(Scan(deep, *src, true) > 0);
        const QByteArray photo = FileSha(dir + QStringLiteral("photo.jpg"));
        bool carved = false;
        for (const Listed& l : Files()) {
            bool complete = false;
            if (l.path.startsWith(QLatin1String("Raw Data/")) && ReadSha(deep, *l.rec, &complete) == photo)
                carved = complete;
        }
        QVERIFY(carved);
    }

    // A quick scan lists the volume's own files only; a deep scan stopped
    // before it starts carves and rebuilds nothing.
    void noRemainsWithoutADeepScanToTheEnd_data()
    {
        QTest::addColumn<bool>("deep");
        QTest::newRow("quick scan") << false;
        QTest::newRow("deep scan stopped") << true;
    }
    void noRemainsWithoutADeepScanToTheEnd()
    {
        QFETCH(bool, deep);
        QString why;
        std::unique_ptr<ByteSource> src = OpenFileByteSource(Fx("remains.img"), &why);
        QVERIFY(src);
        LinuxFileSys fs;
        if (deep)
            gApp.bStopScan = 1;
        Scan(fs, *src, deep);
        gApp.bStopScan = 0;
        for (const Listed& f : Files()) {
            QVERIFY2(!(f.rec->bFlags & kFoundBySignature), qPrintable(f.path));
            QVERIFY2(f.rec->bFileSystemCode == uint8_t(FoundFsCode::Ext), qPrintable(f.path));
        }
        QCOMPARE(fs.Remains().carvedFiles, 0u);
    }
};

} // namespace tst_ext_remains

QTEST_GUILESS_MAIN(tst_ext_remains::TestExtRemains)
#include "tst_ext_remains.moc"
