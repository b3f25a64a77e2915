// FAT directories left in the unused space of another file system: a small
// writer puts directory clusters and file data of an old FAT volume into a
// buffer of zero or random fill, and the search rebuilds "FAT Folders".
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/disk/ByteSource.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>
#include <cstring>


namespace tst_fat_remains {

namespace {

constexpr uint32_t kBps = 512;

// The old volume: cluster c begins at sector origin + spc x c of the buffer.
struct RemainsImage {
    std::vector<uint8_t> bytes;
    uint64_t origin;
    uint32_t spc;

    RemainsImage(uint64_t sectors, uint64_t origin_, uint32_t spc_, bool randomFill)
        : bytes(sectors * kBps, 0), origin(origin_), spc(spc_)
    {
        if (randomFill) {
            QRandomGenerator rng(1234);
            for (auto& b : bytes)
                b = uint8_t(rng.generate());
        }
    }
    uint8_t* Cluster(uint32_t c) { return bytes.data() + (origin + uint64_t(spc) * c) * kBps; }
    uint64_t Sectors() const { return bytes.size() / kBps; }

    static void Entry(uint8_t* e, const char* name11, uint8_t attr, uint32_t cluster, uint32_t size)
    {
        std::memcpy(e, name11, 11);
        e[11] = attr;
        std::memset(e + 12, 0, 20);
        e[20] = uint8_t(cluster >> 16);
        e[21] = uint8_t(cluster >> 24);
        e[26] = uint8_t(cluster);
        e[27] = uint8_t(cluster >> 8);
        const uint16_t date = uint16_t(((2019 - 1980) << 9) | (6 << 5) | 15);
        e[24] = uint8_t(date);
        e[25] = uint8_t(date >> 8);
        for (int i = 0; i < 4; ++i)
            e[28 + i] = uint8_t(size >> (8 * i));
    }
    struct Item { const char* name11; uint8_t attr; uint32_t cluster; uint32_t size; };
    // A directory cluster: "." and ".." unless it is a root directory, the
    // items, then an end entry. The rest of the cluster keeps its fill.
    void Directory(uint32_t cluster, uint32_t parent, std::initializer_list<Item> items, bool root = false)
    {
        uint8_t* d = Cluster(cluster);
        size_t off = 0;
        if (!root) {
            Entry(d, ".          ", 0x10, cluster, 0);
            Entry(d + 32, "..         ", 0x10, parent, 0);
            off = 64;
        }
        for (const Item& it : items) {
            Entry(d + off, it.name11, it.attr, it.cluster, it.size);
            off += 32;
        }
        std::memset(d + off, 0, 32);
    }
    QByteArray FileData(uint32_t cluster, uint32_t size, char seed)
    {
        QByteArray data(int(size), Qt::Uninitialized);
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(seed + i * 7);
        std::memcpy(Cluster(cluster), data.constData(), size);
        return data;
    }
};

QByteArray ReadFound(const RemainsImage& img, const FoundEntry& e)
{
    uint64_t sector = 0;
    if (!FatRemainsSearch::FirstSectorOf(e, &sector) || (sector + 1) * kBps + e.size > img.bytes.size() + kBps)
        return {};
    return QByteArray(reinterpret_cast<const char*>(img.bytes.data() + sector * kBps), int(e.size));
}

QMap<QString, const FoundEntry*> ByPath(const FoundCollector& c)
{
    QMap<QString, const FoundEntry*> m;
    for (const FoundEntry& e : c.Entries())
        m.insert(c.PathOf(e), &e);
    return m;
}

// Every parent is the scan root or an entry filed before.
bool ParentsFiledFirst(const FoundCollector& c)
{
    QSet<uint32_t> seen{ kScanRootId };
    for (const FoundEntry& e : c.Entries()) {
        if (!seen.contains(e.parentId))
            return false;
        seen.insert(e.ownId);
    }
    return true;
}

} // namespace

class TestFatRemains : public QObject {
    Q_OBJECT
private slots:
    void candidateSectors_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("candidate");
        auto head = [](const char* dot, const char* dotdot, uint32_t cluster) {
            QByteArray s(512, 0);
            std::memcpy(s.data(), dot, 8);
            std::memcpy(s.data() + 32, dotdot, 8);
            s[26] = char(cluster);
            return s;
        };
        QTest::newRow("pair") << head(".       ", "..      ", 5) << true;
        QTest::newRow("no dotdot") << head(".       ", "X.      ", 5) << false;
        QTest::newRow("dot not blank padded") << head(".A      ", "..      ", 5) << false;
        QTest::newRow("dot names cluster 0") << head(".       ", "..      ", 0) << false;
    }
    void candidateSectors()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, candidate);
        QCOMPARE(IsFatRemainsCandidate(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size())), candidate);
    }

    // An old volume with 4-sector clusters over random fill: a root
    // directory (not a candidate itself, found through the cluster-2
    // estimate), a folder listed by its parent that comes later on disk, and
    // an orphan whose parent cluster is gone.
    void rebuildsFoldersNamesAndFiles()
    {
        RemainsImage img(2048, 100, 4, true);
        img.Directory(2, 0, { { "DCIM       ", 0x10, 14, 0 }, { "ROOT    TXT", 0x20, 40, 100 },
                              { "\xE5ONE    TXT", 0x20, 42, 50 } }, true);
        img.Directory(12, 14, { { "NOTE    TXT", 0x20, 30, 700 } });
        img.Directory(14, 0, { { "PHOTO   JPG", 0x20, 20, 3000 }, { "SUB        ", 0x10, 12, 0 },
                               { "\xE5OLD    JPG", 0x20, 25, 10 } });
        img.Directory(50, 60, { { "LOST    DAT", 0x20, 52, 40 } });
        const QByteArray photo = img.FileData(20, 3000, 'p');
        const QByteArray note = img.FileData(30, 700, 'n');
        const QByteArray root = img.FileData(40, 100, 'r');
        MemoryByteSource src(img.bytes);

        FatRemainsSearch search(&src, 0, kBps, img.Sectors());
        QCOMPARE(search.CollectCandidates({ { 0, img.Sectors() } }), size_t(3));
        QCOMPARE(search.GuessFatClusterSize(), 4u);
        uint32_t spc = 0;
        QCOMPARE(search.EstimateFatClusterSize(&spc), img.origin + 2 * 4);
        QCOMPARE(spc, 4u);

        FoundCollector out;
        uint32_t nextId = 100;
        FatRemainsSearch::Options opt;
        opt.rootId = kScanRootId;
        QVERIFY(search.SearchFatFolders(out, &nextId, opt) > 0);
        QVERIFY(ParentsFiledFirst(out));
        const auto paths = ByPath(out);
        const QStringList expected{
            "FAT Folders", "FAT Folders/ROOT.TXT", "FAT Folders/DCIM", "FAT Folders/DCIM/PHOTO.JPG",
            "FAT Folders/DCIM/SUB", "FAT Folders/DCIM/SUB/NOTE.TXT", "FAT Folders/Folder 60",
            "FAT Folders/Folder 60/Folder 50", "FAT Folders/Folder 60/Folder 50/LOST.DAT",
        };
        for (const QString& p : expected)
            QVERIFY2(paths.contains(p), qPrintable(p + " missing; got " + QStringList(paths.keys()).join(", ")));
        QCOMPARE(paths.value("FAT Folders")->ownId, kFatFoldersId);
        QVERIFY(paths.value("FAT Folders/DCIM/SUB")->IsDeleted());
        // The deleted entry keeps its place with a replaced first character.
        bool oldSeen = false;
        for (auto it = paths.begin(); it != paths.end(); ++it)
            oldSeen |= it.key().startsWith("FAT Folders/DCIM/") && it.key().endsWith("OLD.JPG");
        QVERIFY(oldSeen);
        QCOMPARE(ReadFound(img, *paths.value("FAT Folders/DCIM/PHOTO.JPG")), photo);
        QCOMPARE(ReadFound(img, *paths.value("FAT Folders/DCIM/SUB/NOTE.TXT")), note);
        QCOMPARE(ReadFound(img, *paths.value("FAT Folders/ROOT.TXT")), root);
        // A deleted entry of the root directory is filed too.
        QVERIFY(paths.contains("FAT Folders/XONE.TXT"));
        QVERIFY(paths.value("FAT Folders/XONE.TXT")->IsDeleted());
        for (const FatDirCandidate& c : search.Candidates())
            QVERIFY(c.handled);
        QVERIFY(nextId > 100);
    }

    // A deleted sub-directory whose entry lost the low byte of its
    // cluster's high word is found at the cluster that byte 1 gives (its
    // files listed under its own name); an entry whose cluster lies past the
    // volume is passed over.
    void deletedFolderClusterRepairedAndBounded()
    {
        const uint32_t real = 0x10000 + 30;
        RemainsImage img(real + 200, 100, 1, false);
        img.Directory(14, 0, { { "\xE5" "ELETED    ", 0x10, 30, 0 }, { "FAR     BIN", 0x20, 0x00F00000, 10 },
                               { "NEAR    BIN", 0x20, 60, 10 } });
        img.Directory(real, 14, { { "INNER   TXT", 0x20, 70, 20 } });
        MemoryByteSource src(img.bytes);
        FatRemainsSearch search(&src, 0, kBps, img.Sectors());
        QCOMPARE(search.CollectCandidates({ { 0, img.Sectors() } }), size_t(2));
        QCOMPARE(search.GuessFatClusterSize(), 1u);
        FoundCollector out;
        uint32_t nextId = 2;
        search.SearchFatFolders(out, &nextId, {});
        QVERIFY(ParentsFiledFirst(out));
        const auto paths = ByPath(out);
        const QString all = QStringList(paths.keys()).join(", ");
        QVERIFY2(paths.contains("FAT Folders/Folder 14/XELETED/INNER.TXT"), qPrintable(all));
        QCOMPARE(paths.value("FAT Folders/Folder 14/XELETED")->location, uint64_t(real));
        QVERIFY2(paths.contains("FAT Folders/Folder 14/NEAR.BIN"), qPrintable(all));
        QVERIFY2(!paths.contains("FAT Folders/Folder 14/FAR.BIN"), qPrintable(all));
        for (const FatDirCandidate& c : search.Candidates())
            QVERIFY(c.handled);
    }

    // One candidate is too few to place cluster 2: the folder hangs directly
    // below "FAT Folders" under its cluster number, below the reader's root.
    void singleCandidateBelowFatFolders()
    {
        RemainsImage img(1024, 40, 8, false);
        img.Directory(7, 0, { { "A       BIN", 0x20, 9, 10 } });
        MemoryByteSource src(img.bytes);
        FatRemainsSearch search(&src, 0, kBps, img.Sectors());
        QCOMPARE(search.CollectCandidates({ { 0, img.Sectors() } }), size_t(1));
        QCOMPARE(search.EstimateFatClusterSize(nullptr), uint64_t(0));
        QCOMPARE(search.GuessFatClusterSize(), 8u); // small volume default
        FoundCollector out;
        uint32_t nextId = 10;
        FatRemainsSearch::Options opt;
        opt.rootId = 5;
        opt.fatFoldersId = kForeignFoldersId;
        search.SearchFatFolders(out, &nextId, opt);
        const FoundEntry* top = out.Find(kForeignFoldersId);
        QVERIFY(top);
        QCOMPARE(top->parentId, 5u);
        const auto paths = ByPath(out);
        QVERIFY(paths.contains("FAT Folders/Folder 7/A.BIN"));
    }

    // Two directories that list each other: each is filed once and the
    // walk ends; the listing names the folder reached a second time.
    void cycleEndsAndRenames()
    {
        RemainsImage img(512, 20, 2, false);
        img.Directory(10, 0, { { "B          ", 0x10, 11, 0 } });
        img.Directory(11, 10, { { "A          ", 0x10, 10, 0 }, { "F       TXT", 0x20, 30, 5 } });
        MemoryByteSource src(img.bytes);
        FatRemainsSearch search(&src, 0, kBps, img.Sectors());
        search.CollectCandidates({ { 0, img.Sectors() } });
        search.GuessFatClusterSize();
        FoundCollector out;
        uint32_t nextId = 2;
        search.SearchFatFolders(out, &nextId, {});
        int folders = 0;
        for (const FoundEntry& e : out.Entries())
            folders += e.IsFolder() && e.ownId != kFatFoldersId;
        QCOMPARE(folders, 2);
        const auto paths = ByPath(out);
        QVERIFY2(paths.contains("FAT Folders/A/B/F.TXT"), qPrintable(QStringList(paths.keys()).join(", ")));
    }

    // Only the ranges handed over are examined, clipped to the volume; a
    // source shorter than the volume it claims gives read errors, no entries.
    void rangesAndShortSource()
    {
        RemainsImage img(1024, 40, 4, false);
        img.Directory(10, 0, {});
        img.Directory(100, 0, {});
        MemoryByteSource src(img.bytes);
        FatRemainsSearch search(&src, 0, kBps, img.Sectors());
        const uint64_t first = img.origin + 4 * 100;
        QCOMPARE(search.CollectCandidates({ { first, 4 }, { img.Sectors() + 10, 50 } }), size_t(1));
        QCOMPARE(search.Candidates().front().cluster, 100u);

        MemoryByteSource shortSrc(std::vector<uint8_t>(img.bytes.begin(), img.bytes.begin() + 64 * kBps));
        FatRemainsSearch cut(&shortSrc, 0, kBps, img.Sectors());
        QCOMPARE(cut.CollectCandidates({ { 0, img.Sectors() } }), size_t(0));
        QVERIFY(cut.ReadErrors() > 0);
    }

    // A stop request before the first candidate files nothing but what the
    // root directory gave and leaves the candidates unhandled.
    void stopLeavesCandidatesUnhandled()
    {
        RemainsImage img(512, 20, 2, false);
        img.Directory(10, 0, { { "F       TXT", 0x20, 30, 5 } });
        MemoryByteSource src(img.bytes);
        FatRemainsSearch search(&src, 0, kBps, img.Sectors());
        search.CollectCandidates({ { 0, img.Sectors() } });
        FoundCollector out;
        uint32_t nextId = 2;
        FatRemainsSearch::Options opt;
        opt.stop = [] { return true; };
        QCOMPARE(search.SearchFatFolders(out, &nextId, opt), size_t(0));
        QVERIFY(!search.Candidates().front().handled);
    }
};

} // namespace tst_fat_remains

QTEST_MAIN(tst_fat_remains::TestFatRemains)
#include "tst_fat_remains.moc"
