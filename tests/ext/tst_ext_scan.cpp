// ext2/3/4 scans of images made with mke2fs -d (tests/fixtures/ext-images.sh)
// compared with The Sleuth Kit: every allocated entry that `fls -r -p` lists
// is listed at its path with its kind and nothing else is listed live; the
// files' contents have the sums the fixture took (checked there against
// icat); files deleted with debugfs rm are listed as deleted with their
// source's bytes. The copy without its primary superblock is read through a
// backup. Damaged copies (a directory record of length 0, an extent tree
// that points at itself, absurd superblocks) are scanned to the end, with
// what was skipped counted.
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/SelectedExtensions.h"
#include "platform/Endian.h"
#include "tests/support/FakeSources.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QtTest>
#include <thread>

namespace tst_ext_scan {

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/ext/") + name; }

// path -> 'd' or 'f' of the allocated entries fls lists.
QMap<QString, QChar> FlsLive(const QString& name)
{
    QMap<QString, QChar> out;
    QFile f(Img(name + QStringLiteral(".fls")));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0 || line.left(tab).contains(QLatin1Char('*')))
            continue;
        const QString path = line.mid(tab + 1);
        if (path.startsWith(QLatin1String("$OrphanFiles")))
            continue;
        out.insert(path, line.startsWith(QLatin1String("d/d")) ? QChar('d') : QChar('f'));
    }
    return out;
}

QMap<QString, QByteArray> Sums(const QString& file)
{
    QMap<QString, QByteArray> out;
    QFile f(Img(file));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int sep = line.indexOf("  ");
        if (sep > 0)
            out.insert(QString::fromUtf8(line.mid(sep + 2)), line.left(sep));
    }
    return out;
}

struct Scan {
    std::unique_ptr<ByteSource> source;
    LinuxFileSys fs;
    FoundCollector sink;
    size_t filed = 0;
};

std::unique_ptr<Scan> ScanBytes(std::unique_ptr<ByteSource> source, bool deep)
{
    auto s = std::make_unique<Scan>();
    s->source = std::move(source);
    if (!s->fs.InitScanSource(s->source.get(), 0, 0))
        return s;
    s->filed = deep ? s->fs.StartDeepScan(s->sink) : s->fs.StartQuickScan(s->sink);
    return s;
}

std::unique_ptr<Scan> ScanImage(const QString& name, bool deep = false)
{
    QString why;
    return ScanBytes(OpenFileByteSource(Img(name), &why), deep);
}

// The sha-256 of an entry's data and whether every byte was read.
QByteArray Sha(Scan& s, const FoundEntry& e, bool* complete)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    const bool ok = s.fs.ReadFileData(e.ownId, e.size, [&](const char* p, size_t n) {
        h.addData(p, int(n));
        return true;
    }, complete);
    return ok ? h.result().toHex() : QByteArray();
}

const FoundEntry* FindPath(Scan& s, const QString& path)
{
    for (const FoundEntry& e : s.sink.Entries())
        if (s.sink.PathOf(e) == path)
            return &e;
    return nullptr;
}

// Writes an extent index node at node (max entries, depth) whose one entry
// names block nodeBlock from file block 0.
void MakeIndexOver(uint8_t* node, uint16_t max, uint16_t depth, uint32_t nodeBlock)
{
    platform::StoreLE16(node, 0xF30A);
    platform::StoreLE16(node + 2, 1);
    platform::StoreLE16(node + 4, max);
    platform::StoreLE16(node + 6, depth);
    platform::StoreLE32(node + 12, 0);
    platform::StoreLE32(node + 12 + 4, nodeBlock);
    platform::StoreLE16(node + 12 + 8, 0);
}

std::vector<uint8_t> ReadAll(const QString& name)
{
    QFile f(Img(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::vector<uint8_t>(b.begin(), b.end());
}

// Bytes with bad ranges that may be read from several threads at once, as
// an image file may.
class SharedBadRangeSource final : public AgTest::BadRangeSource {
public:
    using BadRangeSource::BadRangeSource;
    bool ReadsFromSeveralThreads() const override { return true; }
};

} // namespace

class TestExtScan : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gApp.bStopScan.store(0);
        gApp.bPauseScan.store(0);
    }

    void listingMatchesTheKit_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<bool>("backup");
        QTest::newRow("ext2 1 KiB blocks, block maps") << "ext2-1k" << false << false;
        QTest::newRow("ext3 4 KiB blocks") << "ext3-4k" << false << false;
        QTest::newRow("ext4 extents, flex_bg, 64-bit") << "ext4-4k" << false << false;
        QTest::newRow("ext4 1 KiB blocks, inline data") << "ext4-1k-inline" << false << false;
        QTest::newRow("ext4 two groups") << "ext4-groups" << false << false;
        QTest::newRow("ext4 primary superblock gone") << "ext4-nosuper" << false << true;
        QTest::newRow("ext4 deep scan") << "ext4-4k" << true << false;
        QTest::newRow("ext2 deep scan") << "ext2-1k" << true << false;
    }
    void listingMatchesTheKit()
    {
        QFETCH(QString, image);
        QFETCH(bool, deep);
        QFETCH(bool, backup);
        const QMap<QString, QChar> fls = FlsLive(image);
        const QMap<QString, QByteArray> sums = Sums(image + QStringLiteral(".sums"));
        QVERIFY2(fls.size() > 130 && sums.size() > 120, "fixture listing missing");
        auto s = ScanImage(image + QStringLiteral(".img"), deep);
        QCOMPARE(s->fs.Stats().usedBackupSuperblock, backup);
        QMap<QString, QChar> ours;
        for (const FoundEntry& e : s->sink.Entries())
            if (!e.IsDeleted())
                ours.insert(s->sink.PathOf(e), e.IsFolder() ? QChar('d') : QChar('f'));
        for (auto it = fls.cbegin(); it != fls.cend(); ++it)
            QVERIFY2(ours.value(it.key()) == it.value(), qPrintable(QStringLiteral("fls lists %1").arg(it.key())));
        for (auto it = ours.cbegin(); it != ours.cend(); ++it)
            QVERIFY2(fls.contains(it.key()), qPrintable(QStringLiteral("not in fls: %1").arg(it.key())));
        for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
            const FoundEntry* e = FindPath(*s, it.key());
            QVERIFY2(e, qPrintable(it.key()));
            bool complete = false;
            QCOMPARE(Sha(*s, *e, &complete), it.value());
            QVERIFY(complete);
        }
        // Deleted with debugfs rm: the freed inodes still map the data.
        const QMap<QString, QByteArray> gone = Sums(QStringLiteral("deleted.sums"));
        for (const QString& path : {QStringLiteral("Docs/deleted.bin"), QStringLiteral("Docs/Sub/gone.txt")}) {
            const FoundEntry* e = FindPath(*s, path);
            QVERIFY2(e && e->IsDeleted(), qPrintable(path));
            bool complete = false;
            QCOMPARE(Sha(*s, *e, &complete), gone.value(path));
            QVERIFY(complete);
        }
    }

    // A deleted file whose map was zeroed (as the kernel leaves it) gives
    // no data: zeros are not passed off as the file.
    void zeroedMapOfDeletedFileReadsNothing()
    {
        std::vector<uint8_t> bytes = ReadAll(QStringLiteral("ext4-4k.img"));
        QVERIFY(!bytes.empty());
        auto first = ScanBytes(std::make_unique<MemoryByteSource>(bytes), false);
        const FoundEntry* e = FindPath(*first, QStringLiteral("Docs/deleted.bin"));
        QVERIFY(e);
        const uint32_t ino = first->fs.InodeOfEntry(e->ownId);
        const extfs::Superblock sb = first->fs.Super();
        // Clear the extent root's entry count of the freed inode.
        const uint32_t g = (ino - 1) / sb.inodesPerGroup;
        QCOMPARE(g, 0u);
        const uint64_t table = platform::LoadLE32(bytes.data() + sb.blockSize * (sb.firstDataBlock + 1) + 8)
                               | (uint64_t(platform::LoadLE32(bytes.data() + sb.blockSize * (sb.firstDataBlock + 1) + 0x28)) << 32);
        uint8_t* inode = bytes.data() + table * sb.blockSize + uint64_t(ino - 1) * sb.inodeSize;
        QCOMPARE(platform::LoadLE16(inode + 0x28), uint16_t(0xF30A));
        platform::StoreLE16(inode + 0x28 + 2, 0);
        auto second = ScanBytes(std::make_unique<MemoryByteSource>(bytes), false);
        const FoundEntry* again = FindPath(*second, QStringLiteral("Docs/deleted.bin"));
        QVERIFY(again && again->IsDeleted());
        QCOMPARE(again->size, qint64(45000));
        bool complete = true;
        QVERIFY(Sha(*second, *again, &complete).isEmpty());
        QVERIFY(!complete);
    }

    // Files with holes deleted with debugfs rm, their extents kept: read
    // through the extents, holes as zeros, byte for byte what icat -r
    // gives, also below an index block. Blocks the bitmap gave to a later
    // file, or an extent that points past the volume, leave the file
    // incomplete: another file's data is not passed off as this one's.
    void deletedFileReadsThroughItsExtents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("whole");
        QTest::newRow("two extents, a hole between") << "del/holey.bin" << true;
        QTest::newRow("eleven extents below an index block") << "del/deep.bin" << true;
        QTest::newRow("blocks reused by a later file") << "del/reused.bin" << false;
        QTest::newRow("an extent past the volume") << "del/outside.bin" << false;
    }
    void deletedFileReadsThroughItsExtents()
    {
        QFETCH(QString, path);
        QFETCH(bool, whole);
        const QMap<QString, QByteArray> sums = Sums(QStringLiteral("sparse-del.sums"));
        QVERIFY2(sums.size() == 4, "fixture sums missing");
        auto s = ScanImage(QStringLiteral("ext4-sparse-del.img"));
        const FoundEntry* e = FindPath(*s, path);
        QVERIFY2(e && e->IsDeleted(), qPrintable(path));
        bool complete = !whole;
        const QByteArray sha = Sha(*s, *e, &complete);
        QCOMPARE(complete, whole);
        if (whole)
            QCOMPARE(sha, sums.value(path));
        else
            QVERIFY(sha != sums.value(path));
    }

    // Damage of one kind each on the ext4 copy, found through the scanner's
    // own map of the volume: scanned to the end, the damage counted.
    void damagedCopiesAreSkippedWithACount_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("directory record of length 0") << "reclen0";
        QTest::newRow("extent tree that points at itself") << "extentloop";
        QTest::newRow("absurd block size in the primary superblock") << "blocksize";
        QTest::newRow("every superblock gone") << "nosuper";
    }
    void damagedCopiesAreSkippedWithACount()
    {
        QFETCH(QString, damage);
        std::vector<uint8_t> bytes = ReadAll(QStringLiteral("ext4-groups.img"));
        QVERIFY(!bytes.empty());
        auto clean = ScanBytes(std::make_unique<MemoryByteSource>(bytes), false);
        const extfs::Superblock sb = clean->fs.Super();
        const FoundEntry* docs = FindPath(*clean, QStringLiteral("Docs"));
        const FoundEntry* big = FindPath(*clean, QStringLiteral("Docs/Sub/big.bin"));
        QVERIFY(docs && big);
        if (damage == QLatin1String("reclen0")) {
            // The entry after "." and ".." in Docs's first block.
            uint8_t* block = bytes.data() + docs->location * sb.blockSize;
            const uint32_t dotdot = platform::LoadLE16(block + 12 + 4);
            platform::StoreLE16(block + 12 + dotdot + 4, 0);
        } else if (damage == QLatin1String("extentloop")) {
            // big.bin's root made an index of depth 2 over its first data
            // block, which becomes an index of depth 1 naming itself.
            const uint32_t ino = clean->fs.InodeOfEntry(big->ownId);
            const uint64_t table = platform::LoadLE32(bytes.data() + sb.blockSize + 8);
            uint8_t* root = bytes.data() + table * sb.blockSize + uint64_t(ino - 1) * sb.inodeSize + 0x28;
            const uint32_t nodeBlock = uint32_t(big->location);
            QVERIFY(nodeBlock != 0);
            MakeIndexOver(root, 4, 2, nodeBlock);
            MakeIndexOver(bytes.data() + uint64_t(nodeBlock) * sb.blockSize, 340, 1, nodeBlock);
        } else if (damage == QLatin1String("blocksize")) {
            platform::StoreLE32(bytes.data() + 1024 + 0x18, 30);
        } else {
            for (size_t off = 0; off + 512 <= bytes.size(); off += 512)
                if (platform::LoadLE16(bytes.data() + off + 0x38) == 0xEF53)
                    platform::StoreLE16(bytes.data() + off + 0x38, 0);
        }
        auto s = ScanBytes(std::make_unique<MemoryByteSource>(bytes), false);
        const extfs::ExtScanStats& st = s->fs.Stats();
        if (damage == QLatin1String("reclen0")) {
            QVERIFY(st.badDirRecords >= 1);
            QVERIFY(FindPath(*s, QStringLiteral("Docs/Sub/big.bin")) == nullptr);
            QVERIFY(FindPath(*s, QStringLiteral("Many")) != nullptr);
        } else if (damage == QLatin1String("extentloop")) {
            const FoundEntry* e = FindPath(*s, QStringLiteral("Docs/Sub/big.bin"));
            QVERIFY(e);
            bool complete = true;
            Sha(*s, *e, &complete);
            QVERIFY(!complete || e->size == 0);
            QVERIFY(s->fs.Stats().damagedMaps >= 1);
        } else if (damage == QLatin1String("blocksize")) {
            QVERIFY(st.badSuperblocks >= 1);
            QVERIFY(st.usedBackupSuperblock);
            QVERIFY(FindPath(*s, QStringLiteral("Docs/Sub/big.bin")));
        } else {
            QCOMPARE(s->filed, size_t(0));
            QVERIFY(s->sink.Entries().empty());
        }
    }

    // A directory whose name is gone and whose first block the bitmap marks
    // free is found by the deep scan's block search, below its parent (named
    // by its inode), with its files; the quick scan does not list it.
    void deepScanFindsALostDirectory()
    {
        std::vector<uint8_t> bytes = ReadAll(QStringLiteral("ext2-1k.img"));
        QVERIFY(!bytes.empty());
        auto clean = ScanBytes(std::make_unique<MemoryByteSource>(bytes), false);
        const extfs::Superblock sb = clean->fs.Super();
        const FoundEntry* sub = FindPath(*clean, QStringLiteral("Docs/Sub"));
        const FoundEntry* deeper = FindPath(*clean, QStringLiteral("Docs/Sub/Deeper"));
        const FoundEntry* mid = FindPath(*clean, QStringLiteral("Docs/Sub/Deeper/mid.dat"));
        QVERIFY(sub && deeper && mid && deeper->location && sb.blockSize == 1024);
        bool complete = false;
        const QByteArray midSha = Sha(*clean, *mid, &complete);
        // Clear Deeper's entry in Sub's first block: inode and name length 0.
        uint8_t* block = bytes.data() + sub->location * sb.blockSize;
        bool cleared = false;
        for (size_t off = 0; off + 8 < sb.blockSize;) {
            const uint16_t rec = platform::LoadLE16(block + off + 4);
            if (rec < 8)
                break;
            if (block[off + 6] == 6 && std::memcmp(block + off + 8, "Deeper", 6) == 0) {
                platform::StoreLE32(block + off, 0);
                block[off + 6] = 0;
                cleared = true;
                break;
            }
            off += rec;
        }
        QVERIFY(cleared);
        // Mark its first block free in group 0's block bitmap.
        const uint32_t bitmapBlock = platform::LoadLE32(bytes.data() + 2 * sb.blockSize);
        const uint64_t bit = deeper->location - sb.firstDataBlock;
        bytes[bitmapBlock * sb.blockSize + bit / 8] &= uint8_t(~(1u << (bit % 8)));

        auto quick = ScanBytes(std::make_unique<MemoryByteSource>(bytes), false);
        for (const FoundEntry& e : quick->sink.Entries())
            QVERIFY(!quick->sink.PathOf(e).contains(QLatin1String("mid.dat")));
        auto deep = ScanBytes(std::make_unique<MemoryByteSource>(bytes), true);
        // Its own id is its inode, which also names it.
        const QString lost = QStringLiteral("Docs/Sub/%1").arg(deeper->ownId);
        const FoundEntry* found = FindPath(*deep, lost);
        QVERIFY2(found && found->IsFolder() && found->IsDeleted(), qPrintable(lost));
        QCOMPARE(deep->fs.Stats().lostFolders, 1u);
        const FoundEntry* again = FindPath(*deep, lost + QStringLiteral("/mid.dat"));
        QVERIFY(again);
        QCOMPARE(Sha(*deep, *again, &complete), midSha);
        QVERIFY(complete);
    }

    // With only photos chosen, a volume without photos files no file and no
    // folder: folders are filed only when a chosen file lies below them.
    void categoryFilterKeepsOnlyChosenFiles()
    {
        gApp.bScanCategory = {0, 0, 0, 0, 0, 1, 0, 0};
        BuildSelectedFileTypeList(gApp);
        auto filtered = ScanImage(QStringLiteral("ext4-4k.img"));
        gApp.bScanCategory = {1, 0, 0, 0, 0, 0, 0, 0};
        BuildSelectedFileTypeList(gApp);
        QVERIFY(filtered->sink.Entries().empty());
        auto all = ScanImage(QStringLiteral("ext4-4k.img"));
        QVERIFY(all->sink.Entries().size() > 130);
    }

    // The 120 small files of one folder read one after another, as the
    // hashing and the saving read them: each gets its own bytes, and the
    // source is read a few times in all (inode-table blocks and runs of
    // file data read ahead), not once or twice a file. Block maps, extent
    // trees and data kept inside the inodes alike.
    void smallFilesComeFromFewSourceReads_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("ext2, 1 KiB blocks, 128-byte inodes") << "ext2-1k.img";
        QTest::newRow("ext3, block maps") << "ext3-4k.img";
        QTest::newRow("ext4, extents") << "ext4-4k.img";
        QTest::newRow("ext4, inline data") << "ext4-1k-inline.img";
    }
    void smallFilesComeFromFewSourceReads()
    {
        QFETCH(QString, image);
        std::vector<uint8_t> bytes = ReadAll(image);
        QVERIFY(!bytes.empty());
        auto counted = std::make_unique<AgTest::CountingSource>(std::move(bytes));
        AgTest::CountingSource* source = counted.get();
        auto s = ScanBytes(std::move(counted), false);
        const QString prefix = QStringLiteral("Many/a-rather-long-file-name-number-");
        std::vector<std::pair<int, const FoundEntry*>> many;
        for (const FoundEntry& e : s->sink.Entries()) {
            const QString path = s->sink.PathOf(e);
            if (path.startsWith(prefix))
                many.emplace_back(path.mid(prefix.size(), 4).toInt(), &e);
        }
        QCOMPARE(many.size(), size_t(120));
        const uint64_t readsBefore = source->reads;
        for (const auto& [number, e] : many) {
            QByteArray got;
            bool complete = false;
            QVERIFY(s->fs.ReadFileData(e->ownId, e->size, [&got](const char* p, size_t n) {
                got.append(p, int(n));
                return true;
            }, &complete));
            QVERIFY(complete);
            QCOMPARE(got, QByteArray("file number ") + QByteArray::number(number) + '\n');
        }
        const uint64_t reads = source->reads - readsBefore;
        QVERIFY2(reads <= 16, qPrintable(QStringLiteral("%1 reads for 120 files").arg(reads)));
    }

    // Several threads read the found files at once, as the hashing workers
    // do: each file gets the bytes it gets when read alone, and a bad
    // sector in one file's data leaves that file incomplete, each of its
    // reads counted, and the others whole with their own bytes.
    void severalThreadsReadFoundFilesAtOnce()
    {
        std::vector<uint8_t> bytes = ReadAll(QStringLiteral("ext4-4k.img"));
        QVERIFY(!bytes.empty());
        auto clean = ScanBytes(std::make_unique<MemoryByteSource>(bytes), false);
        std::vector<const FoundEntry*> files;
        const FoundEntry* victim = nullptr;
        for (const FoundEntry& e : clean->sink.Entries()) {
            if (e.IsFolder() || e.IsDeleted())
                continue;
            files.push_back(&e);
            if (!victim && clean->sink.PathOf(e).startsWith(QLatin1String("Many/")))
                victim = &e;
        }
        QVERIFY(files.size() > 120 && victim);
        extfs::Inode in;
        QVERIFY(clean->fs.ReadInode(clean->fs.InodeOfEntry(victim->ownId), &in));
        const std::vector<extfs::Extent> map = clean->fs.DataMap(in);
        QVERIFY(!map.empty());
        const uint64_t bad = map.front().physical * clean->fs.Super().blockSize;

        auto s = ScanBytes(std::make_unique<AgTest::BadRangeSource>(bytes, bad, bad + 512), false);
        QCOMPARE(s->sink.Entries().size(), clean->sink.Entries().size());
        struct Read {
            QByteArray sha;
            bool complete = false;
        };
        // Entries of both scans lie in the same order.
        auto readAll = [&](Scan& scan, size_t from) {
            std::vector<Read> out(files.size());
            for (size_t k = 0; k < files.size(); ++k) {
                const size_t i = (from + k) % files.size();
                const FoundEntry& e = scan.sink.Entries()[size_t(files[i] - clean->sink.Entries().data())];
                out[i].sha = Sha(scan, e, &out[i].complete);
            }
            return out;
        };
        const std::vector<Read> alone = readAll(*clean, 0);
        const uint32_t errorsBefore = s->fs.Stats().readErrors;
        const std::vector<Read> damaged = readAll(*s, 0);
        const uint32_t errorsOfOneRead = s->fs.Stats().readErrors - errorsBefore;
        QVERIFY(errorsOfOneRead > 0);
        for (size_t i = 0; i < files.size(); ++i) {
            QVERIFY(alone[i].complete);
            const bool isVictim = files[i] == victim;
            QCOMPARE(damaged[i].complete, !isVictim);
            if (!isVictim)
                QCOMPARE(damaged[i].sha, alone[i].sha);
        }

        constexpr int kThreads = 4;
        std::vector<std::vector<Read>> got(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] { got[size_t(t)] = readAll(*s, size_t(t) * files.size() / kThreads); });
        for (std::thread& th : threads)
            th.join();
        for (int t = 0; t < kThreads; ++t)
            for (size_t i = 0; i < files.size(); ++i) {
                QCOMPARE(got[size_t(t)][i].complete, damaged[i].complete);
                QCOMPARE(got[size_t(t)][i].sha, damaged[i].sha);
            }
        QCOMPARE(s->fs.Stats().readErrors - errorsBefore, (kThreads + 1) * errorsOfOneRead);
    }

    // The digests made while the scan runs are those HashFoundFile makes of
    // each file afterwards, read errors and damaged maps counted the same:
    // block maps, extents, inline data, holes and deleted files; a bad
    // sector inside a run of small files read in one piece (that file
    // unreadable, its neighbours right); two files whose extents name the
    // same blocks; an extent tree that points at itself.
    void digestsMadeDuringTheScanAreTheFilesOwn_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("damage");
        QTest::newRow("ext2, 1 KiB blocks") << "ext2-1k.img" << "";
        QTest::newRow("ext3, block maps") << "ext3-4k.img" << "";
        QTest::newRow("ext4, extents, deleted files") << "ext4-4k.img" << "";
        QTest::newRow("ext4, inline data") << "ext4-1k-inline.img" << "";
        QTest::newRow("ext4, holes, deep trees, deleted") << "ext4-sparse-del.img" << "";
        QTest::newRow("ext4, a bad sector inside a run") << "ext4-4k.img" << "bad";
        QTest::newRow("ext4, two files on the same blocks") << "ext4-groups.img" << "shared";
        QTest::newRow("ext4, an extent tree naming itself") << "ext4-groups.img" << "extentloop";
    }
    void digestsMadeDuringTheScanAreTheFilesOwn()
    {
        QFETCH(QString, image);
        QFETCH(QString, damage);
        std::vector<uint8_t> bytes = ReadAll(image);
        QVERIFY(!bytes.empty());
        uint64_t badFrom = 0, badTo = 0;
        if (!damage.isEmpty()) {
            auto clean = ScanBytes(std::make_unique<MemoryByteSource>(bytes), false);
            const extfs::Superblock sb = clean->fs.Super();
            std::vector<const FoundEntry*> many;
            for (const FoundEntry& e : clean->sink.Entries())
                if (!e.IsFolder() && !e.IsDeleted() && clean->sink.PathOf(e).startsWith(QLatin1String("Many/")))
                    many.push_back(&e);
            QVERIFY(many.size() > 100);
            // The extents at the root of a file's inode (group 0; the table
            // named in the first descriptor).
            auto rootOf = [&](const FoundEntry& e) {
                const uint32_t ino = clean->fs.InodeOfEntry(e.ownId);
                const uint64_t table = platform::LoadLE32(bytes.data() + sb.blockSize + 8);
                return bytes.data() + table * sb.blockSize + uint64_t(ino - 1) * sb.inodeSize + 0x28;
            };
            if (damage == QLatin1String("bad")) {
                extfs::Inode in;
                QVERIFY(clean->fs.ReadInode(clean->fs.InodeOfEntry(many[50]->ownId), &in));
                const std::vector<extfs::Extent> map = clean->fs.DataMap(in);
                QVERIFY(!map.empty());
                badFrom = map.front().physical * sb.blockSize;
                badTo = badFrom + 512;
            } else if (damage == QLatin1String("shared")) {
                // File 61's first extent made to name file 60's blocks.
                const uint8_t* from = rootOf(*many[60]);
                uint8_t* to = rootOf(*many[61]);
                QCOMPARE(platform::LoadLE16(to), uint16_t(0xF30A));
                QCOMPARE(platform::LoadLE16(to + 6), uint16_t(0));
                platform::StoreLE16(to + 12 + 6, platform::LoadLE16(from + 12 + 6));
                platform::StoreLE32(to + 12 + 8, platform::LoadLE32(from + 12 + 8));
            } else {
                // big.bin's root made an index over its first data block,
                // which becomes an index naming itself.
                const FoundEntry* big = FindPath(*clean, QStringLiteral("Docs/Sub/big.bin"));
                QVERIFY(big && big->location != 0);
                uint8_t* root = rootOf(*big);
                const uint32_t nodeBlock = uint32_t(big->location);
                MakeIndexOver(root, 4, 2, nodeBlock);
                MakeIndexOver(bytes.data() + uint64_t(nodeBlock) * sb.blockSize, 340, 1, nodeBlock);
            }
        }
        auto source = [&] {
            auto src = std::make_unique<SharedBadRangeSource>(bytes, badFrom, badTo);
            return std::unique_ptr<ByteSource>(std::move(src));
        };

        // Read after the scan, one file at a time, as the dump's reader does.
        auto after = ScanBytes(source(), false);
        QVERIFY(after->filed > 0);
        std::vector<QByteArray> expected;
        int unreadable = 0;
        for (const FoundEntry& e : after->sink.Entries()) {
            if (e.IsFolder()) {
                expected.emplace_back();
                continue;
            }
            bool complete = false;
            const QByteArray sha = Sha(*after, e, &complete);
            expected.push_back(!sha.isEmpty() && complete ? sha : QByteArray("unreadable"));
            unreadable += expected.back() == "unreadable";
        }
        if (damage == QLatin1String("bad") || damage == QLatin1String("extentloop"))
            QVERIFY(unreadable > 0);

        Scan during;
        during.source = source();
        QVERIFY(during.fs.InitScanSource(during.source.get(), 0, 0));
        during.fs.DigestFilesDuringScan(3);
        during.filed = during.fs.StartQuickScan(during.sink);
        during.fs.FinishScanDigests();
        QCOMPARE(during.filed, after->filed);
        QCOMPARE(during.sink.Entries().size(), expected.size());
        int made = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            const FoundEntry& e = during.sink.Entries()[i];
            const FoundFileRecord rec = FoundListIntake::ToRecord(e);
            const QByteArray digest = during.fs.ScanDigestOf(rec);
            if (e.IsFolder() || during.fs.InodeOfEntry(e.ownId) == 0) {
                // Nothing the walk could digest: the dump reads it itself.
                QVERIFY(digest.isEmpty());
                continue;
            }
            ++made;
            QCOMPARE(digest, expected[i]);
            // Asked with another size: not the digest of that record.
            FoundFileRecord other = rec;
            ++other.nSize;
            QVERIFY(during.fs.ScanDigestOf(other).isEmpty());
        }
        QVERIFY(made > 0);
        QCOMPARE(during.fs.Stats().readErrors, after->fs.Stats().readErrors);
        QCOMPARE(during.fs.Stats().damagedMaps, after->fs.Stats().damagedMaps);
    }

    // One folder and what lies below it, filed below the folders above it.
    void specificFolder()
    {
        QString why;
        Scan s;
        s.source = OpenFileByteSource(Img(QStringLiteral("ext3-4k.img")), &why);
        QVERIFY(s.fs.InitScanSource(s.source.get(), 0, 0));
        QVERIFY(s.fs.ScanSpecificFolder(QStringLiteral("Docs/Sub"), s.sink) > 0);
        QVERIFY(FindPath(s, QStringLiteral("Docs/Sub/Deeper/mid.dat")));
        QVERIFY(!FindPath(s, QStringLiteral("hello.txt")));
        QVERIFY(!FindPath(s, QStringLiteral("Docs/tiny.txt")));
    }
};

} // namespace tst_ext_scan

QTEST_GUILESS_MAIN(tst_ext_scan::TestExtScan)
#include "tst_ext_scan.moc"
