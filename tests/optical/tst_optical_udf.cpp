// The UDF reader of the optical scanner: volumes made by newfs_udf and
// udfclient, genisoimage's bridge, mkudffs and a test-side writer (plain,
// metadata and virtual partitions, files in pieces, embedded data) list and
// read as 7z or the writer says, on blocks of 512, 2048 and 4096 bytes;
// damaged volumes (anchor, sequence, table of virtual blocks, extents
// outside the partition, a directory loop) are read as far as they can be;
// the on-disc parsers on hostile bytes; files saved byte-exact through
// "ambergleam-probe recover"; UDF volumes of hard-disk images in the drive
// list.
#include "recovery/disk/ImageDrives.h"
#include "recovery/disk/VolumeProof.h"
#include "recovery/fs/optical/UdfOnDisc.h"
#include "tests/optical/OpticalVolumes.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace tst_optical_udf {

using namespace optical;
using namespace opticaltest;

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/udf/") + name; }

QStringList Expected(const QString& file) { return ExpectedRows(Img(file)); }

uint32_t U32(const QByteArray& b, int off) { uint32_t v; memcpy(&v, b.constData() + off, 4); return v; }

// The sector of the first descriptor with tag id whose bytes contain needle.
int SectorWith(const QByteArray& img, uint16_t id, const QByteArray& needle)
{
    for (int s = 0; s < img.size() / 2048; ++s) {
        const QByteArray sec = img.mid(s * 2048, 2048);
        if (uint8_t(sec[0]) == (id & 0xFF) && uint8_t(sec[1]) == (id >> 8) && sec.contains(needle))
            return s;
    }
    return -1;
}

} // namespace

class TestOpticalUdf : public QObject {
    Q_OBJECT
private slots:
    void init() { gApp.bStopScan = 0; }

    // Each UDF volume's tree and file data as 7z or the writer lists them,
    // and the fields the scan leaves in the session record.
    void listings_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<bool>("isVirtual");
        QTest::addColumn<bool>("metadata");
        QTest::newRow("newfs_udf 2.01") << "newfs.img" << "TESTUDF" << "2.01" << false << false;
        QTest::newRow("genisoimage bridge 1.02") << "bridge.iso" << "BRIDGE" << "1.02" << false << false;
        QTest::newRow("plain partition") << "plain.img" << "PLAINUDF" << "2.01" << false << false;
        QTest::newRow("metadata partition 2.50") << "metadata.img" << "META UDF" << "2.50" << false << true;
        QTest::newRow("virtual partition 2.01") << "vat.img" << "VAT UDF" << "2.01" << true << false;
        QTest::newRow("virtual partition 1.50") << "vat150.img" << "OLDVAT" << "1.50" << true << false;
    }
    void listings()
    {
        QFETCH(QString, image);
        QFETCH(QString, label);
        QFETCH(QString, revision);
        QFETCH(bool, isVirtual);
        QFETCH(bool, metadata);
        Scan s;
        QVERIFY(s.Open(Img(image)));
        const QList<KindVolume> vols = s.Volumes();
        QCOMPARE(vols.size(), 1);
        QCOMPARE(vols[0].label, label);
        QCOMPARE(vols[0].rows, Expected(QFileInfo(image).completeBaseName() + QStringLiteral(".list")));
        const DiscSessionRecord& rec = s.drive->sessions.at(0);
        QCOMPARE(rec.udfRevision, revision);
        QCOMPARE(rec.udfVirtual, isVirtual);
        QCOMPARE(rec.udfMetadata, metadata);
        QVERIFY(rec.udfRootEntrySector > rec.udfPartitionStart);
        QCOMPARE(s.fs->Stats().udfExtentsPastPartition, 0u);
        QCOMPARE(s.fs->Stats().udfEntriesMissing, 0u);
        QCOMPARE(s.fs->Stats().unreadableSectors, 0u);
    }

    // The session is named by the volume identifier of the UDF primary
    // descriptor (also on a bridge disc, whose ISO 9660 label it replaces).
    void sessionLabels_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain") << "plain.img" << "PLAINUDF";
        QTest::newRow("metadata") << "metadata.img" << "META UDF";
        QTest::newRow("virtual") << "vat.img" << "VAT UDF";
        QTest::newRow("bridge") << "bridge.iso" << "BRIDGE";
        QTest::newRow("mkudffs") << "vatempty.img" << "VATEMPTY";
    }
    void sessionLabels()
    {
        QFETCH(QString, image);
        QFETCH(QString, label);
        QString error;
        std::unique_ptr<ImageDisc> disc = ImageDisc::Open(Img(image), &error);
        QVERIFY2(disc, qPrintable(error));
        CCDInfo info;
        const OpticalDriveRecord* rec = info.AddMedium(*disc, image);
        QCOMPARE(rec->sessions.size(), size_t(1));
        QCOMPARE(rec->sessions[0].volumeLabel, label);
        QVERIFY(rec->sessions[0].udfPresent);
        QCOMPARE(rec->sessions[0].anchorSector, 256u);
    }

    // mkudffs's empty volumes for CD-R: the table of virtual blocks at the
    // session's end names the file set and the root.
    void emptyVirtualVolumes_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("label");
        QTest::newRow("2.01") << "vatempty.img" << "VATEMPTY";
        QTest::newRow("1.50") << "vat150empty.img" << "VAT150EMPTY";
    }
    void emptyVirtualVolumes()
    {
        QFETCH(QString, image);
        QFETCH(QString, label);
        Scan s;
        QVERIFY(s.Open(Img(image)));
        const QList<KindVolume> vols = s.Volumes();
        QCOMPARE(vols.size(), 1);
        QCOMPARE(vols[0].label, label);
        QVERIFY(vols[0].rows.isEmpty());
        QVERIFY(s.drive->sessions.at(0).udfVirtual);
        QVERIFY(s.drive->sessions.at(0).udfRootEntrySector > 0);
    }

    // How the entries are kept: embedded data, pieces, the deleted name,
    // the modification time of the entry.
    void recordForms()
    {
        Scan s;
        QVERIFY(s.Open(Img(QStringLiteral("plain.img"))));
        const FoundFileRecord* hello = s.Named(QStringLiteral("hello.txt"));
        const FoundFileRecord* pieces = s.Named(QStringLiteral("three pieces.bin"));
        const FoundFileRecord* sparse = s.Named(QStringLiteral("sparse.bin"));
        const FoundFileRecord* inside = s.Named(QStringLiteral("inside.txt"));
        QVERIFY(hello && pieces && sparse && inside);
        // Embedded: the location is the entry's own sector.
        QCOMPARE(hello->bReaderFlags & 0x50, 0x10);
        QCOMPARE(hello->nSize, qint64(11));
        QVERIFY(hello->qwFirstUnit > 272);
        // Three extents: recorded under the first sector.
        QCOMPARE(pieces->bReaderFlags & 0x50, 0x40);
        const auto it = s.drive->fileExtents.find(FileExtentsKey(kKindUdf, pieces->qwFirstUnit));
        QVERIFY(it != s.drive->fileExtents.end());
        QCOMPARE(it->second.pieces.size(), size_t(3));
        QCOMPARE(it->second.total, uint64_t(3 * 2048 + 1000));
        QCOMPARE(sparse->bReaderFlags & 0x40, 0x40);
        // A file in an embedded directory is a plain file.
        QCOMPARE(inside->bReaderFlags & 0x50, 0);
        // The deleted name is counted, not listed.
        QVERIFY(!s.Named(QStringLiteral("gone.txt")));
        QCOMPARE(int(gApp.nFoundFiles.load()), 66 + 1);
        // 10:30:15 at UTC+1.
        const QDateTime local = QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15), Qt::UTC).toLocalTime();
        QCOMPARE(pieces->dwModifiedHigh, uint32_t(local.time().hour() * 10000 + local.time().minute() * 100 + local.time().second()));
        QCOMPARE(pieces->dwModifiedLow, uint32_t(local.date().day() * 1000000 + local.date().month() * 10000 + local.date().year()));
    }

    // Damaged volumes: what is left is read, what is not is counted.
    void damaged_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QList<uint32_t>>("unreadable");
        QTest::addColumn<bool>("wholeTree");
        // The anchor at 256: the one in the last sector.
        QTest::newRow("anchor 256 unreadable") << "plain.img" << QList<uint32_t>{256} << true;
        // The main sequence: the reserve one.
        QTest::newRow("main sequence unreadable") << "plain.img" << QList<uint32_t>{32, 33, 34, 35} << true;
        // No table of virtual blocks: entries and directories by their
        // tags; the directory's second extent starts inside an identifier
        // and cannot be found that way.
        QTest::newRow("virtual table unreadable") << "vat.img" << QList<uint32_t>{1599} << false;
    }
    void damaged()
    {
        QFETCH(QString, image);
        QFETCH(QList<uint32_t>, unreadable);
        QFETCH(bool, wholeTree);
        Scan s;
        QVERIFY(s.Open(Img(image), std::set<uint32_t>(unreadable.begin(), unreadable.end())));
        const QList<KindVolume> vols = s.Volumes();
        QCOMPARE(vols.size(), 1);
        const QStringList expected = Expected(QFileInfo(image).completeBaseName() + QStringLiteral(".list"));
        if (wholeTree) {
            QCOMPARE(vols[0].rows, expected);
            return;
        }
        QStringList outside, got;
        for (const QString& r : expected)
            if (!r.startsWith(QLatin1String("Many/")))
                outside << r;
        for (const QString& r : vols[0].rows)
            if (!r.startsWith(QLatin1String("Many/")))
                got << r;
        QCOMPARE(got, outside);
        QVERIFY(vols[0].rows.size() > outside.size() + 10);
    }

    // An extent outside its partition: the file is listed, its data is
    // reported incomplete and the extent is counted.
    void extentPastPartition()
    {
        QByteArray img = FileBytes(Img(QStringLiteral("plain.img")));
        QVERIFY(!img.isEmpty());
        int fe = -1;
        {
            Scan s;
            QVERIFY(s.OpenBytes(img));
            const FoundFileRecord* pieces = s.Named(QStringLiteral("three pieces.bin"));
            QVERIFY(pieces);
            // The entry whose first short descriptor names that block.
            const uint32_t block = uint32_t(pieces->qwFirstUnit) - 272;
            for (int sec = 272; sec < img.size() / 2048 && fe < 0; ++sec)
                if (uint8_t(img[sec * 2048]) == 5 && uint8_t(img[sec * 2048 + 1]) == 1 && U32(img, sec * 2048 + 176 + 4) == block)
                    fe = sec;
        }
        QVERIFY(fe > 0);
        Put32(img, fe * 2048 + 176 + 8 + 4, 0x7FFFFFF0u);  // the second extent
        Scan s;
        QVERIFY(s.OpenBytes(img));
        const FoundFileRecord* r = s.Named(QStringLiteral("three pieces.bin"));
        QVERIFY(r);
        QCOMPARE(r->nSize, qint64(3 * 2048 + 1000));
        bool complete = true;
        const QByteArray d = s.Data(*r, &complete);
        QVERIFY(!complete);
        QCOMPARE(d.size(), 3 * 2048 + 1000);
        QCOMPARE(s.fs->Stats().udfExtentsPastPartition, 1u);
        QVERIFY(s.Named(QStringLiteral("inside.txt")));
    }

    // A folder whose identifier names the root: walked once, the scan ends.
    void directoryLoop()
    {
        QByteArray img = FileBytes(Img(QStringLiteral("plain.img")));
        const int fsd = SectorWith(img, 256, QByteArray());
        QVERIFY(fsd > 0);
        const uint32_t rootBlock = U32(img, fsd * 2048 + 404);
        const int fidAt = img.indexOf(QByteArray("\x08" "Docs", 5)) - 38;
        QVERIFY(fidAt > 0 && uint8_t(img[fidAt]) == 1 && uint8_t(img[fidAt + 1]) == 1);
        Put32(img, fidAt + 24, rootBlock);
        Scan s;
        QVERIFY(s.OpenBytes(img));
        QVERIFY(s.fs->Stats().cyclesCut >= 1);
        QVERIFY(s.Named(QStringLiteral("hello.txt")));
        int docs = 0;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            docs += NameOf(r) == QLatin1String("Docs");
        QCOMPARE(docs, 1);
    }

    // The parsers on the edge of their buffers.
    void names_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("8-bit") << QByteArray("\x08" "caf\xe9", 5) << QString::fromUtf8("café");
        QTest::newRow("16-bit beyond Latin-1") << QByteArray("\x10\x03\xa3\x65\x87", 5) << QString::fromUtf8("Σ文");
        QTest::newRow("8-bit ends at zero") << QByteArray("\x08" "ab\0cd", 6) << QStringLiteral("ab");
        QTest::newRow("odd 16-bit byte dropped") << QByteArray("\x10\x00\x41\x00", 4) << QStringLiteral("A");
        QTest::newRow("unknown compression") << QByteArray("\x07" "abc", 4) << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void names()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QCOMPARE(udf::DecodeDString(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), name);
    }

    void revisionsAndTimes()
    {
        QCOMPARE(udf::RevisionText(0x02, 0x01), QStringLiteral("2.01"));
        QCOMPARE(udf::RevisionText(0x02, 0x50), QStringLiteral("2.50"));
        QCOMPARE(udf::RevisionText(0x01, 0x02), QStringLiteral("1.02"));
        struct Case {
            int16_t zone;
            uint8_t month;
            bool ok;
            int64_t utc;
        } cases[] = {
            {60, 5, true, QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15), Qt::UTC).toSecsSinceEpoch()},
            {-300, 5, true, QDateTime(QDate(2024, 5, 17), QTime(15, 30, 15), Qt::UTC).toSecsSinceEpoch()},
            {-2047, 5, true, QDateTime(QDate(2024, 5, 17), QTime(10, 30, 15), Qt::UTC).toSecsSinceEpoch()},
            {0, 13, false, 0},
        };
        for (const Case& c : cases) {
            uint8_t stamp[12] = {};
            const uint16_t tz = uint16_t((1 << 12) | (uint16_t(c.zone) & 0xFFF));
            stamp[0] = uint8_t(tz);
            stamp[1] = uint8_t(tz >> 8);
            stamp[2] = 2024 & 0xFF;
            stamp[3] = 2024 >> 8;
            stamp[4] = c.month;
            stamp[5] = 17;
            stamp[6] = 10;
            stamp[7] = 30;
            stamp[8] = 15;
            int64_t secs = 0;
            QCOMPARE(udf::TimestampToUtc(stamp, &secs), c.ok);
            if (c.ok)
                QCOMPARE(secs, c.utc);
        }
    }

    // Lengths from the disc that point past the sector are cut to it.
    void entryLengthsHeldToSector()
    {
        std::vector<uint8_t> sec(2048, 0);
        sec[0] = 261 & 0xFF;
        sec[1] = 261 >> 8;
        sec[34] = 1;  // long descriptors
        auto put32 = [&](size_t off, uint32_t v) { memcpy(sec.data() + off, &v, 4); };
        put32(168, 100);
        put32(172, 0xFFFFFF00u);
        udf::FileEntry fe;
        QVERIFY(udf::ParseFileEntry(sec.data(), sec.size(), &fe));
        QVERIFY(fe.adCut);
        QCOMPARE(fe.adOffset, size_t(276));
        QCOMPARE(size_t(fe.adOffset + fe.adLength), sec.size());
        put32(168, 0xFFFFFFF0u);
        QVERIFY(udf::ParseFileEntry(sec.data(), sec.size(), &fe));
        QCOMPARE(fe.adLength, 0u);
        QVERIFY(fe.adOffset <= sec.size());
        // Too short for the fixed part.
        QVERIFY(!udf::ParseFileEntry(sec.data(), 100, &fe));
        // Descriptors: the extent type is not part of the length; a zero
        // length ends them.
        uint8_t ads[32] = {};
        const uint32_t first = (1u << 30) | 4096u, block = 77;
        memcpy(ads, &first, 4);
        memcpy(ads + 4, &block, 4);
        const std::vector<udf::Extent> list = udf::ParseAllocationDescriptors(ads, sizeof ads, 0, 3);
        QCOMPARE(list.size(), size_t(1));
        QCOMPARE(list[0].length, 4096u);
        QCOMPARE(int(list[0].type), 1);
        QCOMPARE(list[0].block, 77u);
        QCOMPARE(int(list[0].partition), 3);
        // An identifier whose implementation-use length runs past the data.
        uint8_t fid[64] = {};
        fid[0] = 257 & 0xFF;
        fid[1] = 257 >> 8;
        fid[19] = 4;
        fid[36] = 200;
        udf::FileIdentifier out;
        QVERIFY(!udf::ParseFileIdentifier(fid, sizeof fid, &out));
        fid[36] = 0;
        fid[38] = 8;
        QVERIFY(udf::ParseFileIdentifier(fid, sizeof fid, &out));
        QCOMPARE(out.size, size_t(44));
    }

    // A volume's blocks are of the size at which its anchor names its own
    // block: 2048 bytes on discs, 512 on hard disks and memory sticks
    // (mkudffs's default on a file), 4096. The same tree lists and reads
    // alike on each; the session is named as udfinfo names the volume.
    void blockSizes_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");  // empty: no files
        QTest::newRow("newfs_udf, 512") << "newfs512.img" << 512 << "TESTUDF" << "newfs.list";
        QTest::newRow("newfs_udf, 2048") << "newfs.img" << 2048 << "TESTUDF" << "newfs.list";
        QTest::newRow("newfs_udf, 4096") << "newfs4096.img" << 4096 << "TESTUDF" << "newfs.list";
        QTest::newRow("mkudffs on a file, 512") << "mkudffs512.img" << 512 << "MKUDF512" << QString();
        QTest::newRow("mkudffs, 4096") << "mkudffs4096.img" << 4096 << "MKUDF4096" << QString();
    }
    void blockSizes()
    {
        QFETCH(QString, image);
        QFETCH(int, blockSize);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        AG_REQUIRE_TOOL(QStringLiteral("udfinfo"));
        const AgTest::ProcessResult info = AgTest::Run(QStringLiteral("udfinfo"), {Img(image)});
        QCOMPARE(info.exitCode, 0);
        const QString udfinfo = QString::fromUtf8(info.out);
        QVERIFY2(udfinfo.contains(QStringLiteral("\nblocksize=%1\n").arg(blockSize)), info.out.constData());
        Scan s;
        QVERIFY(s.Open(Img(image)));
        QCOMPARE(s.drive->sessions.at(0).volumeLabel,
                 udfinfo.section(QStringLiteral("\nvid="), 1).section(QLatin1Char('\n'), 0, 0));
        const QList<KindVolume> vols = s.Volumes();
        QCOMPARE(vols.size(), 1);
        QCOMPARE(vols[0].label, label);
        QCOMPARE(vols[0].rows, expected.isEmpty() ? QStringList() : Expected(expected));
        QCOMPARE(s.fs->Stats().unreadableSectors, 0u);
        QCOMPARE(s.fs->Stats().udfEntriesMissing, 0u);
        QCOMPARE(s.fs->Stats().udfExtentsPastPartition, 0u);
        if (blockSize < 2048 && !expected.isEmpty()) {
            // Files that begin in one disc sector are each read from their own place.
            QSet<uint64_t> sectors;
            int files = 0;
            for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
                if (r->dwOwnId >= 501 && !(r->bAttributes & kOpticalAttrFolder)) {
                    sectors.insert(r->qwFirstUnit);
                    ++files;
                }
            QVERIFY(sectors.size() < files);
        }
    }

    // A UDF volume on a hard disk's image: bare, under the partition table
    // of one entry that mkudffs writes on disks, and as the partition of an
    // MBR or GPT disk. The drive list (of mapped images, and of forensic
    // images' containers) lists it as UDF at its start.
    void hardDiskImages_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<qulonglong>("start");
        QTest::newRow("bare, 512") << "newfs512.img" << 0ull;
        QTest::newRow("bare, 4096") << "newfs4096.img" << 0ull;
        QTest::newRow("mkudffs disk") << "udfdisk.img" << 0ull;
        QTest::newRow("MBR partition") << "mbrpart.img" << 2048ull;
        QTest::newRow("GPT partition") << "gptpart.img" << 2048ull;
    }
    void hardDiskImages()
    {
        QFETCH(QString, image);
        QFETCH(qulonglong, start);
        // Beside a partition's volume its area is listed for the deep search.
        QByteArray error;
        const QStringList volumes = AgTest::ProbeDriveVolumes({Img(image)}, &error);
        QVERIFY2(error.isEmpty(), error.constData());
        QCOMPARE(volumes.filter(QRegularExpression(QStringLiteral(" UDF$"))), QStringList{QStringLiteral("%1 UDF").arg(start)});
        DriveList list;
        QVERIFY(AddImageFileVolumes(list, 1, Img(image), 0));
        QStringList listed;
        for (DriveNode* n = list.head; n; n = n->next)
            if (n->record && !IsDiskKind(n->kind))
                listed << QStringLiteral("%1 %2").arg(VolumeOf(n)->firstSector).arg(Text16(VolumeOf(n)->fileSystemName, sizeof VolumeOf(n)->fileSystemName));
        FreeDriveList(list);
        QCOMPARE(listed, QStringList{QStringLiteral("%1 UDF").arg(start)});
    }

    // The volume recognition sequence proves UDF only whole: "BEA01", an
    // "NSR02" or "NSR03", then "TEA01".
    void recognitionSequence_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("patchAt");  // offset of a descriptor's identifier spoiled, -1 none
        QTest::addColumn<bool>("proven");
        QTest::newRow("512-byte blocks") << "newfs512.img" << -1 << true;
        QTest::newRow("4096-byte blocks, one block each") << "newfs4096.img" << -1 << true;
        QTest::newRow("no BEA01") << "newfs512.img" << 32768 << false;
        QTest::newRow("no NSR03") << "newfs512.img" << 32768 + 2048 << false;
        QTest::newRow("no TEA01") << "newfs512.img" << 32768 + 4096 << false;
    }
    void recognitionSequence()
    {
        QFETCH(QString, image);
        QFETCH(int, patchAt);
        QFETCH(bool, proven);
        QFile f(Img(image));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray head = f.read(qint64(kVolumeProofBytes));
        QCOMPARE(head.size(), int(kVolumeProofBytes));
        if (patchAt >= 0)
            head[patchAt + 1] = 'X';
        VolumeProof proof;
        QCOMPARE(ProveVolume(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), &proof), proven);
        if (proven) {
            QCOMPARE(proof.fileSystemName, QStringLiteral("UDF"));
            QVERIFY(!proof.bootSectorAtStart);
        }
    }

    // Files saved by the saving engine equal the volume's.
    void recover_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("expected");
        QTest::newRow("newfs_udf") << "newfs.img" << "newfs.list";
        QTest::newRow("newfs_udf, 512-byte blocks") << "newfs512.img" << "newfs.list";
        QTest::newRow("metadata partition") << "metadata.img" << "metadata.list";
        QTest::newRow("virtual partition") << "vat.img" << "vat.list";
    }
    void recover()
    {
        QFETCH(QString, image);
        QFETCH(QString, expected);
        QTemporaryDir dest;
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"recover", Img(image), dest.path()});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(SavedFileRows(dest.path()), FileRowsByName(Expected(expected)));
    }
};

} // namespace tst_optical_udf

QTEST_GUILESS_MAIN(tst_optical_udf::TestOpticalUdf)
#include "tst_optical_udf.moc"
