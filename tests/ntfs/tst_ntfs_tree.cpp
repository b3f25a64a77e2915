// The NTFS reader's found entries and tree: the entry ids of the deep scan,
// the listing when only some file categories are searched, records with
// several names, the hashing of carved camera movies on removable volumes,
// and MFT records of an older NTFS volume met by the FAT deep scan in its
// free space ("NTFS Folders").
#include "NtfsRecordWriter.h"
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/SelectedExtensions.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/ntfs/NtfsOnDisk.h"
#include "recovery/fs/ntfs/NtfsRegistration.h"
#include "recovery/fs/ntfs/NtfsRemains.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "tests/support/FakeSources.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace tst_ntfs_tree {

namespace {

using AgTest::ReadAll;

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/ntfs/") + name; }

// Path -> entry of a scan's listing.
QMap<QString, FoundEntry> ByPath(const FoundCollector& found)
{
    QMap<QString, FoundEntry> out;
    for (const FoundEntry& e : found.Entries())
        out.insert(found.PathOf(e), e);
    return out;
}

// Record number of a path from The Sleuth Kit.
uint32_t RecordOf(const QString& image, const QString& path)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("ifind"), {QStringLiteral("-n"), path, image});
    return QString::fromUtf8(r.out).trimmed().section(QLatin1Char('-'), 0, 0).toUInt();
}

struct Geometry {
    uint64_t mftStart = 0;
    uint32_t recordBytes = 1024;
    uint32_t clusterBytes = 4096;
};

Geometry GeometryOf(const QByteArray& image)
{
    ntfs::NtfsGeometry geo;
    ntfs::ParseBootSector(reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size()), &geo);
    return {geo.mftCluster * geo.clusterBytes, geo.recordBytes, geo.clusterBytes};
}

// Parses a fixed-up copy of record n of the image's contiguous $MFT head.
ntfs::MftRecord ParsedRecord(const QByteArray& image, uint32_t n, std::vector<uint8_t>* copy)
{
    const Geometry g = GeometryOf(image);
    const auto* at = reinterpret_cast<const uint8_t*>(image.constData()) + g.mftStart + uint64_t(n) * g.recordBytes;
    copy->assign(at, at + g.recordBytes);
    return ntfs::ParseMftRecord(copy->data(), copy->size());
}

void PutRecord(QByteArray& image, uint64_t at, const std::vector<uint8_t>& record)
{
    std::memcpy(image.data() + at, record.data(), record.size());
}

void SetCategories(std::array<uint8_t, 8> categories)
{
    gApp.bScanCategory = categories;
    BuildSelectedFileTypeList(gApp);
}

size_t Scan(NTFileSys& fs, bool deep, FoundCollector& found)
{
    return deep ? fs.StartDeepScan(found) : fs.StartQuickScan(found);
}

} // namespace

class TestNtfsTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Nothing is installed before the start-up registration runs.
        QVERIFY(NtfsRemainsHandler() == nullptr && NtfsRemainsReader() == nullptr);
        ntfs::RegisterNtfsReader();
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        AG_REQUIRE_TOOL(QStringLiteral("icat"));
        QVERIFY(QFile::exists(Img(QStringLiteral("ntfs-4k.img"))));
    }
    void cleanup()
    {
        SetCategories({1, 0, 0, 0, 0, 0, 0, 0});
        gApp.bStopScan.store(0);
        gApp.bScanAborted.store(0);
    }

    void deepScanIdsStartAtTenAndAreUnique_data()
    {
        QTest::addColumn<bool>("parentGone");
        QTest::newRow("intact volume") << false;
        QTest::newRow("a folder record zeroed") << true;
    }
    void deepScanIdsStartAtTenAndAreUnique()
    {
        QFETCH(bool, parentGone);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        QByteArray image = ReadAll(path);
        const uint32_t sub = RecordOf(path, QStringLiteral("Docs/Sub"));
        const uint32_t longFile = RecordOf(path, QStringLiteral("Docs/Sub/Long File Name Numbers.txt"));
        QVERIFY(sub >= 16 && longFile >= 16);
        if (parentGone) {
            const Geometry g = GeometryOf(image);
            std::memset(image.data() + g.mftStart + uint64_t(sub) * g.recordBytes, 0, g.recordBytes);
        }
        AgTest::BadRangeSource source(&image);
        source.SetReadsPastEndFail();
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        QVERIFY(fs.StartDeepScan(found) > 0);

        // Records take ids in record order from 10 on, one each, listed or not.
        uint32_t expected = NTFileSys::kFirstDeepEntryId;
        for (uint32_t r = 0; r < 4096; ++r) {
            const uint32_t id = fs.EntryIdOfRecord(r);
            if (!id)
                continue;
            QCOMPARE(id, expected);
            ++expected;
        }
        QVERIFY(expected > NTFileSys::kFirstDeepEntryId + 16);
        QCOMPARE(fs.EntryIdOfRecord(0), NTFileSys::kFirstDeepEntryId); // $MFT itself comes first

        // Every entry's id is its own; the records' ids are the entries' ids.
        QSet<uint32_t> ids;
        for (const FoundEntry& e : found.Entries()) {
            QVERIFY2(!ids.contains(e.ownId), qPrintable(found.PathOf(e)));
            ids.insert(e.ownId);
            QVERIFY(e.ownId >= NTFileSys::kFirstDeepEntryId);
            QVERIFY(e.parentId != e.ownId);
        }
        const auto listed = ByPath(found);
        const QString parentPath = parentGone ? QStringLiteral("Lost Folders/Folder %1").arg(sub) : QStringLiteral("Docs/Sub");
        QVERIFY2(listed.contains(parentPath), qPrintable(QStringList(listed.keys()).join(QLatin1Char('|'))));
        const FoundEntry file = listed.value(parentPath + QStringLiteral("/Long File Name Numbers.txt"));
        QCOMPARE(file.ownId, fs.EntryIdOfRecord(longFile));
        QVERIFY(file.ownId != longFile);
        if (parentGone) {
            // The placeholder of the missing folder takes an id after the
            // records' (its record number is some entry's id already).
            QCOMPARE(fs.EntryIdOfRecord(sub), 0u);
            QVERIFY(listed.value(parentPath).ownId >= expected);
        } else {
            QCOMPARE(listed.value(parentPath).ownId, fs.EntryIdOfRecord(sub));
        }
        // Data and hashes are found by the new ids.
        const QByteArray content = AgTest::Run(QStringLiteral("icat"), {path, QString::number(longFile)}).out;
        QCOMPARE(content.size(), 70000);
        QByteArray digest;
        QVERIFY(fs.ComputeFileHash(file.ownId, QCryptographicHash::Sha256, &digest));
        QCOMPARE(digest, QCryptographicHash::hash(content, QCryptographicHash::Sha256));
        QCOMPARE(fs.StoredHash(file.ownId, QCryptographicHash::Sha256), digest);
    }

    void quickScanIdsAreRecordNumbers()
    {
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        FileByteSource source;
        QVERIFY(source.Open(path));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        QVERIFY(!fs.DeepScanRan());
        const auto listed = ByPath(found);
        for (const QString& p : {QStringLiteral("Docs/Sub"), QStringLiteral("hello.txt"), QStringLiteral("Docs/tiny.txt")}) {
            const uint32_t record = RecordOf(path, p);
            QCOMPARE(listed.value(p).ownId, record);
            QCOMPARE(fs.EntryIdOfRecord(record), record);
        }
    }

    void filteredScanShowsOnlyFoldersOfMatchingFiles_data()
    {
        QTest::addColumn<bool>("deep");
        QTest::addColumn<bool>("parentGone");
        QTest::newRow("quick scan") << false << false;
        QTest::newRow("deep scan") << true << false;
        QTest::newRow("quick scan, folder record zeroed") << false << true;
        QTest::newRow("deep scan, folder record zeroed") << true << true;
    }
    void filteredScanShowsOnlyFoldersOfMatchingFiles()
    {
        QFETCH(bool, deep);
        QFETCH(bool, parentGone);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        QByteArray image = ReadAll(path);
        const uint32_t sub = RecordOf(path, QStringLiteral("Docs/Sub"));
        if (parentGone) {
            const Geometry g = GeometryOf(image);
            std::memset(image.data() + g.mftStart + uint64_t(sub) * g.recordBytes, 0, g.recordBytes);
        }
        AgTest::BadRangeSource source(&image);
        source.SetReadsPastEndFail();
        // Everything, for the reference.
        NTFileSys all;
        QVERIFY(all.InitScanSource(&source, 0, 0));
        FoundCollector allFound;
        Scan(all, deep, allFound);
        const auto everything = ByPath(allFound);

        // Videos only: of this volume's files only the ".dat" one matches.
        SetCategories({0, 0, 0, 0, 0, 0, 1, 0});
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        Scan(fs, deep, found);
        const auto listed = ByPath(found);

        QStringList files;
        for (auto it = everything.constBegin(); it != everything.constEnd(); ++it)
            if (!it->IsFolder() && it.key().endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
                files << it.key();
        QCOMPARE(files.size(), 1);
        QStringList expected = files;
        for (auto it = everything.constBegin(); it != everything.constEnd(); ++it)
            if (it->IsFolder() && files.first().startsWith(it.key() + QLatin1Char('/')))
                expected << it.key();
        expected.sort();
        QCOMPARE(QStringList(listed.keys()), expected);
        const QString deeper = parentGone ? QStringLiteral("Lost Folders/Folder %1/Deeper").arg(sub)
                                          : QStringLiteral("Docs/Sub/Deeper");
        QVERIFY2(listed.contains(deeper), qPrintable(expected.join(QLatin1Char('|'))));
        // A folder with only other files, and an empty one, are left out.
        QVERIFY(everything.contains(QStringLiteral("Many")) && !listed.contains(QStringLiteral("Many")));
        QVERIFY(everything.contains(QStringLiteral("Photos 2024")) && !listed.contains(QStringLiteral("Photos 2024")));
        QCOMPARE(listed.contains(QStringLiteral("Docs")), !parentGone);
        // Ids and data of the listed file are those of the full listing.
        const FoundEntry dat = listed.value(files.first());
        QCOMPARE(dat.ownId, everything.value(files.first()).ownId);
        QByteArray a, b;
        QVERIFY(fs.ComputeFileHash(dat.ownId, QCryptographicHash::Sha256, &a));
        QVERIFY(all.ComputeFileHash(dat.ownId, QCryptographicHash::Sha256, &b));
        QCOMPARE(a, b);
    }

    void recordWithSeveralNamesIsListedOnceByItsLongName_data()
    {
        QTest::addColumn<bool>("deep");
        QTest::addColumn<bool>("onlyShortName");
        QTest::addColumn<QString>("listedAs");
        QTest::newRow("quick scan: short, long and a hard link") << false << false << "hello.txt";
        QTest::newRow("deep scan: short, long and a hard link") << true << false << "hello.txt";
        QTest::newRow("quick scan: short name only") << false << true << "HELLO~1.TXT";
        QTest::newRow("deep scan: short name only") << true << true << "HELLO~1.TXT";
    }
    void recordWithSeveralNamesIsListedOnceByItsLongName()
    {
        QFETCH(bool, deep);
        QFETCH(bool, onlyShortName);
        QFETCH(QString, listedAs);
        const QString path = Img(QStringLiteral("ntfs-4k.img"));
        QByteArray image = ReadAll(path);
        const uint32_t hello = RecordOf(path, QStringLiteral("hello.txt"));
        const uint32_t docs = RecordOf(path, QStringLiteral("Docs"));
        QVERIFY(hello >= 16 && docs >= 16);
        std::vector<uint8_t> copy;
        const ntfs::MftRecord old = ParsedRecord(image, hello, &copy);
        QVERIFY(old.valid);
        const ntfs::MftAttribute* data = old.Find(ntfs::kAttrData);
        QVERIFY(data && data->nonResident);
        const auto runs = ntfs::DecodeRunList(copy.data() + data->runListOffset, data->runListLength, 0, 0);
        QCOMPARE(runs.size(), size_t(1));

        // The record rewritten with the same data: a short name first, then
        // (unless only the short one is kept) the long name and a hard link
        // in another folder.
        ntfstest::RecordFields fields;
        fields.number = hello;
        fields.sequence = old.sequence;
        fields.names.push_back({QStringLiteral("HELLO~1.TXT"), 5, 5, ntfs::kNameDos});
        if (!onlyShortName) {
            fields.names.push_back({QStringLiteral("hello.txt"), 5, 5, ntfs::kNameWin32});
            fields.names.push_back({QStringLiteral("second link.txt"), docs, 0, ntfs::kNamePosix});
        }
        fields.lcn = uint64_t(runs.front().lcn);
        fields.clusters = runs.front().length;
        fields.dataSize = data->dataSize;
        const Geometry g = GeometryOf(image);
        QCOMPARE(g.recordBytes, 1024u);
        PutRecord(image, g.mftStart + uint64_t(hello) * g.recordBytes, ntfstest::WriteRecord(fields));

        AgTest::BadRangeSource source(&image);
        source.SetReadsPastEndFail();
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        Scan(fs, deep, found);
        QCOMPARE(fs.DeepScanRan(), deep);
        const auto listed = ByPath(found);
        const uint32_t id = fs.EntryIdOfRecord(hello);
        QStringList named;
        for (auto it = listed.constBegin(); it != listed.constEnd(); ++it)
            if (it->ownId == id)
                named << it.key();
        QCOMPARE(named, QStringList{listedAs});
        QVERIFY(!listed.contains(QStringLiteral("Docs/second link.txt")));
        QVERIFY(listed.contains(QStringLiteral("Docs/tiny.txt")));
        QByteArray digest;
        QVERIFY(fs.ComputeFileHash(id, QCryptographicHash::Sha256, &digest));
        const QByteArray content = AgTest::Run(QStringLiteral("icat"), {path, QString::number(hello)}).out;
        QCOMPARE(digest, QCryptographicHash::hash(content, QCryptographicHash::Sha256));
    }

    void carvedCameraMovieOfRemovableVolumeIsHashedByItsAtoms_data()
    {
        QTest::addColumn<bool>("removable");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("code");     // file-system code of the record
        QTest::addColumn<bool>("byAtoms");
        QTest::addColumn<bool>("deletedFile"); // located through the MFT record of a found file
        QTest::newRow("removable NTFS volume") << true << 4 << 2 << true << false;
        QTest::newRow("removable volume, FAT remains record") << true << 4 << 1 << true << false;
        QTest::newRow("removable volume, deleted file's record") << true << 4 << 2 << true << true;
        QTest::newRow("removable FAT-family volume") << true << 2 << 2 << true << false;
        QTest::newRow("fixed volume") << false << 4 << 2 << false << false;
        QTest::newRow("removable volume of another family") << true << 7 << 2 << false << false;
    }
    void carvedCameraMovieOfRemovableVolumeIsHashedByItsAtoms()
    {
        QFETCH(bool, removable);
        QFETCH(int, family);
        QFETCH(int, code);
        QFETCH(bool, byAtoms);
        QFETCH(bool, deletedFile);
        QByteArray image = ReadAll(Img(QStringLiteral("ntfs-4k.img")));
        AgTest::BadRangeSource source(&image);
        source.SetReadsPastEndFail();
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartQuickScan(found);
        QCOMPARE(fs.Geometry().clusterBytes, 4096u);
        fs.SetRemovableMedia(removable, uint8_t(family));

        // A movie of kind 1 whose media data lies two pages before its
        // header, written over clusters near the volume's end, or from the
        // first cluster of a found file on.
        const FoundEntry hello = ByPath(found).value(QStringLiteral("hello.txt"));
        QVERIFY(hello.location > 2);
        const uint32_t mediaCluster = deletedFile ? uint32_t(hello.location) - 2 : uint32_t(image.size() / 4096) - 40;
        const qint64 media = qint64(mediaCluster) * 4096;
        const qint64 start = media + 2 * 4096;
        for (qint64 i = media; i < start + 4 * 4096; ++i)
            image[int(i)] = char((i * 131 + 7) & 0xFF);
        auto* d = reinterpret_cast<uint8_t*>(image.data());
        const uint32_t mediaSize = 6000, headerAtom = 0x300;
        platform::StoreBE32(d + media, mediaSize);
        std::memcpy(d + media + 4, "mdat", 4);
        std::memcpy(d + media + mediaSize + 4, "free", 4);
        platform::StoreBE32(d + start, 24);
        std::memcpy(d + start + 4, "ftyp", 4);
        platform::StoreBE32(d + start + 24, headerAtom);
        std::memcpy(d + start + 28, "moov", 4);
        platform::StoreLE32(d + start + 1886, (2u << 12) | 0x123u);

        FoundFileRecord rec{};
        rec.dwOwnId = 0x7F000123; // not an entry of this scan
        rec.bFlags = kFoundBySignature;
        rec.bReaderFlags = 0x40;
        rec.bReaderDetail = 1;
        rec.nSize = 20000;
        rec.bFileSystemCode = uint8_t(code);
        if (code == 1) {
            // FAT remains: old clusters of 8 sectors from sector 80 on.
            rec.bForeignSectorsPerCluster = 8;
            rec.qwForeignBase = 80;
            rec.qwFirstUnit = (uint64_t(start) / 512 - 80) / 8;
        } else if (deletedFile) {
            rec.dwOwnId = hello.ownId;
            rec.bFlags |= kFoundDeleted;
            rec.qwFirstUnit = 1; // not where it lies: its record tells
        } else {
            rec.qwFirstUnit = uint64_t(start) / 4096;
        }
        FileHash hash(QCryptographicHash::Sha256);
        const bool hashed = fs.HashFoundFile(rec, hash);
        if (!byAtoms) {
            // Not a camera movie here: read by its id, which no entry has.
            QVERIFY(!hashed);
            return;
        }
        QVERIFY(hashed);
        const QByteArray fed = image.mid(int(start), int(headerAtom + 24)) + image.mid(int(media), int(mediaSize));
        QCOMPARE(hash.Result(), QCryptographicHash::hash(fed, QCryptographicHash::Sha256));
    }

    void ntfsRemainsInFatFreeSpaceGoBelowNtfsFolders_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("all files") << false;
        QTest::newRow("documents only") << true;
    }
    void ntfsRemainsInFatFreeSpaceGoBelowNtfsFolders()
    {
        QFETCH(bool, filtered);
        AG_REQUIRE_TOOL(QStringLiteral("mkfs.fat"));
        // Registering the NTFS reader installed the handler and the reader.
        QVERIFY(NtfsRemainsHandler() != nullptr);
        QVERIFY(NtfsRemainsReader() != nullptr);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fat12.img"));
        const AgTest::ProcessResult mk = AgTest::Run(
            QStringLiteral("mkfs.fat"), {"-C", "-F", "12", "-s", "8", "-n", "REMAINS", path, "8192"});
        QCOMPARE(mk.exitCode, 0);
        QByteArray image = ReadAll(path);
        const auto* b = reinterpret_cast<const uint8_t*>(image.constData());
        const uint32_t reserved = platform::LoadLE16(b + 14), fats = b[16], rootEntries = platform::LoadLE16(b + 17);
        const uint32_t fatSectors = platform::LoadLE16(b + 22);
        const uint64_t dataStart = (uint64_t(reserved) + fats * fatSectors + (rootEntries * 32 + 511) / 512) * 512;
        auto clusterAt = [&](uint32_t c) { return dataStart + uint64_t(c - 2) * 4096; };

        // The old volume's records, one after another from cluster 100.
        using ntfstest::RecordFields;
        const QByteArray note("a note from the old volume\n");
        QByteArray big(9000, '\0');
        for (int i = 0; i < big.size(); ++i)
            big[i] = char((i * 7 + 3) & 0xFF);
        const uint64_t bigLcn = (clusterAt(300) + 4095) / 4096;
        std::memcpy(image.data() + bigLcn * 4096, big.constData(), size_t(big.size()));
        std::vector<RecordFields> records;
        auto add = [&](uint32_t number, bool folder, const QString& name, uint32_t parent) -> RecordFields& {
            RecordFields s;
            s.number = number;
            s.folder = folder;
            s.names.push_back({name, parent, 0, ntfs::kNameWin32});
            records.push_back(s);
            return records.back();
        };
        add(40, true, QStringLiteral("Old Docs"), 5);
        add(41, true, QStringLiteral("Inner"), 40);
        add(42, false, QStringLiteral("note.doc"), 41).resident = note;
        RecordFields& bigRecord = add(43, false, QStringLiteral("big.pdf"), 40);
        bigRecord.lcn = bigLcn;
        bigRecord.clusters = 3;
        bigRecord.dataSize = big.size();
        add(44, false, QStringLiteral("orphan.doc"), 77).resident = "orphan";
        add(45, false, QStringLiteral("top.bin"), 5).resident = "top";
        add(3, false, QStringLiteral("$Volume"), 5);
        add(41, true, QStringLiteral("Inner"), 40);          // an older copy of the same folder
        add(50, true, QStringLiteral("LoopA"), 51);
        add(51, true, QStringLiteral("LoopB"), 50);
        add(52, false, QStringLiteral("inloop.doc"), 51).resident = "loop";
        add(60, true, QStringLiteral("Pictures"), 5);        // holds no document
        add(61, false, QStringLiteral("photo.bin"), 60).resident = "x";
        uint64_t at = clusterAt(100);
        for (const RecordFields& s : records) {
            PutRecord(image, at, ntfstest::WriteRecord(s));
            at += 1024;
        }
        // $MFT's own record, at the cluster where its first run says it lies.
        const uint64_t mftLcn = (clusterAt(200) + 4095) / 4096;
        RecordFields mft;
        mft.number = 0;
        mft.names.push_back({QStringLiteral("$MFT"), 5, 0, ntfs::kNameWin32});
        mft.lcn = mftLcn;
        mft.clusters = 4;
        mft.dataSize = 16384;
        PutRecord(image, mftLcn * 4096, ntfstest::WriteRecord(mft));

        if (filtered)
            SetCategories({0, 1, 0, 0, 0, 0, 0, 0});
        AgTest::BadRangeSource source(&image);
        source.SetReadsPastEndFail();
        CDosPartition fat;
        QVERIFY(fat.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fat.StartDeepScan(found);
        const auto listed = ByPath(found);
        const QString top = QStringLiteral("NTFS Folders");
        QVERIFY2(listed.contains(top), qPrintable(QStringList(listed.keys()).join(QLatin1Char('|'))));
        QCOMPARE(listed.value(top).ownId, kForeignFoldersId);
        QStringList expected{top,
                             top + QStringLiteral("/Old Docs"),
                             top + QStringLiteral("/Old Docs/Inner"),
                             top + QStringLiteral("/Old Docs/Inner/note.doc"),
                             top + QStringLiteral("/Old Docs/big.pdf"),
                             top + QStringLiteral("/Folder 77"),
                             top + QStringLiteral("/Folder 77/orphan.doc")};
        if (!filtered)
            expected << top + QStringLiteral("/top.bin") << top + QStringLiteral("/Pictures")
                     << top + QStringLiteral("/Pictures/photo.bin");
        QStringList ntfsPaths;
        QSet<uint32_t> ids;
        QString loopFile;
        for (auto it = listed.constBegin(); it != listed.constEnd(); ++it) {
            QVERIFY2(!ids.contains(it->ownId), qPrintable(it.key()));
            ids.insert(it->ownId);
            if (!it.key().startsWith(top))
                continue;
            QCOMPARE(int(it->fsCode), int(FoundFsCode::Ntfs));
            if (it.key().contains(QLatin1String("Loop")))
                loopFile = it.key().endsWith(QLatin1String("inloop.doc")) ? it.key() : loopFile;
            else
                ntfsPaths << it.key();
        }
        expected.sort();
        ntfsPaths.sort();
        QCOMPARE(ntfsPaths, expected);
        // The parent loop is cut below "NTFS Folders"; its file is listed.
        QVERIFY2(loopFile.startsWith(top + QLatin1Char('/')), qPrintable(loopFile));

        // Data, read through the hook from the records' places.
        NtfsRemainsContext context;
        context.source = &source;
        context.volumeBytes = uint64_t(image.size());
        uint32_t clusterBytes = 0;
        context.ntfsClusterBytes = &clusterBytes;
        std::vector<uint64_t> offsets;
        for (uint64_t o = clusterAt(100); o < at; o += 1024)
            offsets.push_back(o);
        offsets.push_back(mftLcn * 4096);
        QCOMPARE(ntfs::GuessRemainsClusterBytes(context, offsets), 4096u);
        auto read = [&](const QString& p, uint32_t cb, QByteArray* out) {
            out->clear();
            return NtfsRemainsReader()(context, listed.value(p).location * 512, cb,
                                              [out](const char* data, size_t len) {
                                                  out->append(data, int(len));
                                                  return true;
                                              });
        };
        QByteArray got;
        QVERIFY(read(top + QStringLiteral("/Old Docs/Inner/note.doc"), 0, &got)); // resident: no cluster size needed
        QCOMPARE(got, note);
        QVERIFY(!read(top + QStringLiteral("/Old Docs/big.pdf"), 0, &got));      // runs need one
        QVERIFY(read(top + QStringLiteral("/Old Docs/big.pdf"), 4096, &got));
        QCOMPARE(got, big);
        // The FAT reader reads them through the same hook, with the cluster
        // size the records gave during its scan.
        for (const auto& [path, want] : {std::pair{QStringLiteral("/Old Docs/big.pdf"), big},
                                         std::pair{QStringLiteral("/Old Docs/Inner/note.doc"), note}}) {
            QByteArray viaFat;
            QVERIFY(fat.ReadFoundEntry(listed.value(top + path), [&viaFat](const char* data, size_t len) {
                viaFat.append(data, int(len));
                return true;
            }));
            QCOMPARE(viaFat, want);
        }
        // A run past the volume's end is refused, not read.
        context.volumeBytes = bigLcn * 4096 + 4096;
        QVERIFY(!read(top + QStringLiteral("/Old Docs/big.pdf"), 4096, &got));
    }

    void ntfsRemainsHandlerOnGarbage()
    {
        // Offsets past the volume, records that do not parse and an empty
        // list file nothing and read nothing.
        QByteArray bytes(64 * 1024, '\0');
        std::memcpy(bytes.data() + 4096, "FILE0", 5);
        std::memcpy(bytes.data() + 8192, "FILE*\x02\x00", 7);
        AgTest::BadRangeSource source(&bytes);
        source.SetReadsPastEndFail();
        FoundCollector found;
        uint32_t next = 100;
        NtfsRemainsContext context;
        context.source = &source;
        context.volumeBytes = uint64_t(bytes.size());
        context.nextOwnId = &next;
        context.sink = &found;
        QCOMPARE(ntfs::FileNtfsRemains(context, {}), size_t(0));
        QCOMPARE(ntfs::FileNtfsRemains(context, {4096, 8192, uint64_t(bytes.size()) - 512, ~uint64_t(0) - 100}), size_t(0));
        QVERIFY(found.Entries().empty());
        QCOMPARE(next, 100u);
        QByteArray out;
        QVERIFY(!ntfs::ReadNtfsRemainsFile(context, 4096, 4096, [&](const char* d, size_t n) {
            out.append(d, int(n));
            return true;
        }));
        QVERIFY(out.isEmpty());
    }

    void ntfsRemainsOfDamagedRecordsStayInBounds()
    {
        // A small tree of records, damaged a few bytes at a time (seeded):
        // whatever is filed hangs below an entry filed before it, and the
        // data reads stay inside the volume.
        std::vector<ntfstest::RecordFields> records(4);
        records[0].number = 30;
        records[0].folder = true;
        records[0].names.push_back({QStringLiteral("A"), 5, 0, ntfs::kNameWin32});
        records[1].number = 31;
        records[1].folder = true;
        records[1].names.push_back({QStringLiteral("B"), 30, 0, ntfs::kNameWin32});
        records[2].number = 32;
        records[2].names.push_back({QStringLiteral("f.doc"), 31, 0, ntfs::kNameWin32});
        records[2].resident = "resident data";
        records[3].number = 33;
        records[3].names.push_back({QStringLiteral("g.doc"), 30, 0, ntfs::kNameWin32});
        records[3].lcn = 10;
        records[3].clusters = 2;
        records[3].dataSize = 6000;
        QByteArray clean(64 * 1024, '\0');
        std::vector<uint64_t> offsets;
        for (size_t i = 0; i < records.size(); ++i) {
            offsets.push_back(4096 + i * 1024);
            PutRecord(clean, offsets.back(), ntfstest::WriteRecord(records[i]));
        }
        uint32_t seed = 12345;
        auto rnd = [&seed]() {
            seed = seed * 1103515245u + 12345u;
            return seed >> 8;
        };
        int filedSomething = 0;
        for (int round = 0; round < 1500; ++round) {
            QByteArray bytes = clean;
            const int flips = 1 + int(rnd() % 6);
            for (int k = 0; k < flips; ++k)
                bytes[int(4096 + rnd() % 4096)] = char(rnd() & 0xFF);
            AgTest::BadRangeSource source(&bytes);
            source.SetReadsPastEndFail();
            FoundCollector found;
            uint32_t next = 100;
            uint32_t clusterBytes = 0;
            NtfsRemainsContext context;
            context.source = &source;
            context.volumeBytes = uint64_t(bytes.size());
            context.nextOwnId = &next;
            context.sink = &found;
            context.ntfsClusterBytes = &clusterBytes;
            ntfs::FileNtfsRemains(context, offsets);
            QSet<uint32_t> filed{kScanRootId};
            for (const FoundEntry& e : found.Entries()) {
                QVERIFY2(filed.contains(e.parentId), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(e.name)));
                QVERIFY(!filed.contains(e.ownId));
                filed.insert(e.ownId);
                if (!e.IsFolder()) {
                    uint64_t total = 0;
                    ntfs::ReadNtfsRemainsFile(context, e.location * 512, 4096, [&](const char*, size_t n) {
                        total += n;
                        return true;
                    });
                    QVERIFY(total <= uint64_t(bytes.size()) + uint64_t(e.size));
                }
            }
            filedSomething += found.Entries().empty() ? 0 : 1;
        }
        QVERIFY(filedSomething > 100);
    }
};

} // namespace tst_ntfs_tree

QTEST_GUILESS_MAIN(tst_ntfs_tree::TestNtfsTree)
#include "tst_ntfs_tree.moc"
