// The lost-volume search engine on small synthetic disks: the lost-FAT
// geometry (the four-directory example), boot sectors with impossible
// fields (exFAT without clusters), counts clipped to the disk, unreadable
// probe sectors, MFT records with cluster numbers beyond 32 bits, the stop
// flag, the scans' reading of each byte once and structures at the edges of
// the windows they read, with the windows read by the scan itself or ahead
// of it by threads of their own.
#include "recovery/disk/DriveRecords.h"
#include "recovery/scanthreads/LostVolumeSearch.h"
#include "platform/Endian.h"
#include "tests/support/FakeSources.h"

#include <QtTest>
#include <mutex>

namespace tst_lostvol_search {

using platform::StoreLE16;
using platform::StoreLE32;
using platform::StoreLE64;
using namespace lostvol;

namespace {
// A packed field by value (QCOMPARE binds references).
template <typename T> T Copy(T value) { return value; }

struct Collect final : LostVolumeObserver {
    void VolumeFound(DriveNode* node, const QString& name) override
    {
        names << name;
        AppendDriveNode(list, node);
    }
    ~Collect() override { FreeDriveList(list); }
    QList<const VolumeRecord*> Volumes() const
    {
        QList<const VolumeRecord*> out;
        for (DriveNode* n = list.head; n; n = n->next)
            out << VolumeOf(n);
        return out;
    }
    DriveList list;
    QStringList names;
};

SearchSetup SetupFor(std::shared_ptr<ByteSource> disk)
{
    SearchSetup s;
    s.source = std::move(disk);
    s.sourceIsFile = true;
    s.sourcePath = QStringLiteral("/nonexistent/disk.img");
    return s;
}

void PutDirectoryCluster(AgTest::SparseSource& d, uint64_t sector, uint32_t cluster)
{
    uint8_t* s = d.Sector(sector);
    memcpy(s, ".          ", 11);
    s[11] = 0x10;
    StoreLE16(s + 20, uint16_t(cluster >> 16));
    StoreLE16(s + 26, uint16_t(cluster));
    memcpy(s + 32, "..         ", 11);
    s[32 + 11] = 0x10;
}

void PutFatStart(AgTest::SparseSource& d, uint64_t sector)
{
    uint8_t* s = d.Sector(sector);
    s[0] = 0xF8;
    s[1] = 0xFF;
    s[2] = 0xFF;
}

// An MFT record (1024 bytes, update sequence applied) whose first
// $FILE_NAME is `name` and whose $DATA has one run of `clusters` clusters
// at `lcn` (offset field of `lcnWidth` bytes) and the allocated size given.
std::vector<uint8_t> MftRecord(const QString& name, uint64_t lcn, int lcnWidth, uint32_t clusters, uint64_t allocated)
{
    std::vector<uint8_t> r(1024, 0);
    memcpy(r.data(), "FILE", 4);
    StoreLE16(&r[4], 0x30);
    StoreLE16(&r[6], 3);
    StoreLE16(&r[16], 1);
    StoreLE16(&r[18], 1);
    StoreLE16(&r[20], 0x38);
    StoreLE16(&r[22], 1);
    StoreLE32(&r[28], 1024);
    size_t at = 0x38;
    // $FILE_NAME, resident.
    const uint32_t valueLen = 66 + 2 * uint32_t(name.size());
    const uint32_t fnLen = (24 + valueLen + 7) & ~7u;
    StoreLE32(&r[at], 0x30);
    StoreLE32(&r[at + 4], fnLen);
    StoreLE32(&r[at + 16], valueLen);
    StoreLE16(&r[at + 20], 24);
    uint8_t* v = &r[at + 24];
    StoreLE64(v, 5);
    v[64] = uint8_t(name.size());
    v[65] = 3;
    for (int i = 0; i < name.size(); ++i)
        StoreLE16(v + 66 + 2 * i, name[i].unicode());
    at += fnLen;
    // $DATA, non-resident.
    StoreLE32(&r[at], 0x80);
    StoreLE32(&r[at + 4], 80);
    r[at + 8] = 1;
    StoreLE64(&r[at + 24], clusters - 1);
    StoreLE16(&r[at + 32], 64);
    StoreLE64(&r[at + 40], allocated);
    StoreLE64(&r[at + 48], allocated);
    StoreLE64(&r[at + 56], allocated);
    uint8_t* run = &r[at + 64];
    run[0] = uint8_t(lcnWidth << 4 | 4);
    StoreLE32(run + 1, clusters);
    for (int i = 0; i < lcnWidth; ++i)
        run[5 + i] = uint8_t(lcn >> (8 * i));
    at += 80;
    StoreLE32(&r[at], 0xFFFFFFFF);
    StoreLE32(&r[24], uint32_t(at + 8));
    // Update sequence: number 1 at the end of each 512-byte stride.
    StoreLE16(&r[0x30], 1);
    for (int i = 0; i < 2; ++i) {
        memcpy(&r[0x32 + 2 * i], &r[510 + 512 * i], 2);
        StoreLE16(&r[510 + 512 * i], 1);
    }
    return r;
}

void PutNtfsBoot(uint8_t* s, uint64_t total, uint8_t spc, uint64_t mftCluster, uint64_t mirrCluster)
{
    memcpy(s + 3, "NTFS    ", 8);
    StoreLE16(s + 11, 512);
    s[13] = spc;
    StoreLE64(s + 40, total);
    StoreLE64(s + 48, mftCluster);
    StoreLE64(s + 56, mirrCluster);
    s[510] = 0x55;
    s[511] = 0xAA;
}

// An exFAT boot sector at `at` of `length` sectors (1000 clusters), its FAT
// 24 sectors on.
void PutExFat(AgTest::SparseSource& d, uint64_t at, uint64_t length)
{
    uint8_t* s = d.Sector(at);
    memcpy(s + 3, "EXFAT   ", 8);
    StoreLE64(s + 72, length);
    StoreLE32(s + 80, 24);
    StoreLE32(s + 84, 10);
    StoreLE32(s + 92, 1000);
    StoreLE32(s + 96, 4);
    s[510] = 0x55;
    s[511] = 0xAA;
    PutFatStart(d, at + 24);
}

// Another source, read from several threads at once as a file or a device
// is; the range of each read is kept, in the order the reads began.
class SeveralThreadsSource final : public ByteSource {
public:
    explicit SeveralThreadsSource(std::shared_ptr<ByteSource> inner) : m_inner(std::move(inner)) {}
    uint64_t Size() const override { return m_inner->Size(); }
    QString Name() const override { return m_inner->Name(); }
    bool ReadsFromSeveralThreads() const override { return true; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ranges.emplace_back(offset, uint64_t(len));
        }
        return m_inner->ReadAt(offset, buffer, len);
    }
    std::vector<std::pair<uint64_t, uint64_t>> Ranges() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ranges;
    }

private:
    std::shared_ptr<ByteSource> m_inner;
    mutable std::mutex m_mutex;
    std::vector<std::pair<uint64_t, uint64_t>> m_ranges;
};

// The disk as the scans get it: read by the scan itself (readers 0) or
// ahead of it by that many threads.
SearchSetup SetupFor(std::shared_ptr<ByteSource> disk, int readers)
{
    SearchSetup s = SetupFor(readers ? std::make_shared<SeveralThreadsSource>(disk) : disk);
    s.readAheadThreads = readers;
    return s;
}

QList<uint64_t> Starts(const Collect& c)
{
    QList<uint64_t> out;
    for (const VolumeRecord* v : c.Volumes())
        out << uint64_t(v->firstSector);
    return out;
}

} // namespace

class TestLostVolumeSearch : public QObject {
    Q_OBJECT
private slots:
    // Four directories of one volume with 4-sector clusters whose data area
    // starts at sector 1000, at clusters 10, 20, 40 and 80.
    void lostFatExample()
    {
        std::vector<FatDirectoryHit> hits;
        for (auto [sector, cluster] : {std::pair{1032u, 10u}, {1072u, 20u}, {1152u, 40u}, {1312u, 80u}}) {
            FatDirectoryHit h;
            h.sector = sector;
            h.firstCluster = cluster;
            hits.push_back(h);
        }
        // The other cluster sizes give four different data-area starts.
        for (uint32_t k : {8u, 64u, 16u, 32u, 128u}) {
            QSet<uint32_t> keys;
            for (const auto& h : hits)
                keys.insert(h.sector - (h.firstCluster - 2) * k);
            QCOMPARE(keys.size(), 4);
        }
        QCOMPARE(int(VoteGroupClusterSize(hits)), 4);
        for (const auto& h : hits)
            QCOMPARE(int(h.clusterVote), 4);
        std::vector<DataAreaTallyEntry> tally;
        for (const auto& h : hits)
            TallyDataAreaStart(tally, h.sector - (h.firstCluster - 2) * h.clusterVote, h.clusterVote);
        QCOMPARE(tally.size(), size_t(1));
        QCOMPARE(tally[0].dataStart, 1000u);
        QCOMPARE(tally[0].votes, 4u);

        // On a disk: FAT copies of 40 sectors at 888 and 928, the root
        // folder's 32 sectors, data from 1000: a FAT16 volume at 887.
        auto disk = std::make_shared<AgTest::SparseSource>(50000ull * 512);
        for (const auto& h : hits)
            PutDirectoryCluster(*disk, h.sector, h.firstCluster);
        PutFatStart(*disk, 888);
        PutFatStart(*disk, 928);
        Collect c;
        LostVolumeSearch search(SetupFor(disk), &c, nullptr);
        search.SearchAdvanced();
        QCOMPARE(c.names, QStringList{"Adv Vol 1"});
        const VolumeRecord* v = c.Volumes().front();
        QCOMPARE(Copy(v->firstSector), uint64_t(887));
        QCOMPARE(Copy(v->sectorCount), uint64_t(4 * 40 * 512 / 2));
        QCOMPARE(int(v->fileSystemSubCode), int(kSubFat16));
        QCOMPARE(Copy(v->fatPreset1), 40u);
        QCOMPARE(int(v->fatPreset4), 4);
        QCOMPARE(Copy(v->valueCount), 4u);
        QCOMPARE(Copy(v->valueArray[3]), 80u);
        QCOMPARE(int(c.list.head->kind), int(DriveNodeKind::LostVolume14));
        QCOMPARE(int(v->driveNumber), 255);
        QCOMPARE(Text16(v->fileSystemName, sizeof v->fileSystemName), QStringLiteral("FAT16"));

        // Searched again with that volume listed: nothing new.
        SearchSetup again = SetupFor(disk);
        again.listed = SnapshotDriveList(c.list.head);
        Collect c2;
        LostVolumeSearch(again, &c2, nullptr).SearchAdvanced();
        QVERIFY(c2.names.isEmpty());

        // Three directories are never voted on.
        auto three = std::make_shared<AgTest::SparseSource>(50000ull * 512);
        for (size_t i = 0; i < 3; ++i)
            PutDirectoryCluster(*three, hits[i].sector, hits[i].firstCluster);
        PutFatStart(*three, 888);
        PutFatStart(*three, 928);
        Collect c3;
        LostVolumeSearch(SetupFor(three), &c3, nullptr).SearchAdvanced();
        QVERIFY(c3.names.isEmpty());
    }

    // exFAT boot sectors: the cluster size is the volume length divided by
    // the cluster count; a count of 0 names no volume.
    void exFatBootSectors_data()
    {
        QTest::addColumn<uint32_t>("clusters");
        QTest::addColumn<uint64_t>("length");
        QTest::addColumn<bool>("found");
        QTest::newRow("no clusters") << 0u << uint64_t(20000) << false;
        QTest::newRow("no length") << 1000u << uint64_t(0) << false;
        QTest::newRow("4096 sectors or less") << 1000u << uint64_t(4000) << false;
        QTest::newRow("ordinary") << 1000u << uint64_t(20000) << true;
        QTest::newRow("more clusters than sectors") << 30000u << uint64_t(20000) << false;
    }
    void exFatBootSectors()
    {
        QFETCH(uint32_t, clusters);
        QFETCH(uint64_t, length);
        QFETCH(bool, found);
        for (bool advanced : {false, true}) {
            auto disk = std::make_shared<AgTest::SparseSource>(40000ull * 512);
            uint8_t* s = disk->Sector(100);
            memcpy(s + 3, "EXFAT   ", 8);
            StoreLE64(s + 72, length);
            StoreLE32(s + 80, 24);
            StoreLE32(s + 84, 10);
            StoreLE32(s + 92, clusters);
            StoreLE32(s + 96, 4);
            s[510] = 0x55;
            s[511] = 0xAA;
            PutFatStart(*disk, 124);
            Collect c;
            LostVolumeSearch search(SetupFor(disk), &c, nullptr);
            advanced ? search.SearchAdvanced() : search.SearchStandard();
            QCOMPARE(c.names.size(), found ? 1 : 0);
            if (found) {
                QCOMPARE(Copy(c.Volumes().front()->firstSector), uint64_t(100));
                QCOMPARE(Copy(c.Volumes().front()->sectorCount), length);
                QCOMPARE(int(c.Volumes().front()->fatPreset4), int(length / clusters));
            }
        }
    }

    // An NTFS boot sector that claims more sectors than the disk holds after
    // it: the volume keeps what lies on the disk. The MFT record confirms it;
    // an unreadable MFT (or one of another name) does not.
    void ntfsBootSector_data()
    {
        QTest::addColumn<QString>("recordName");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<bool>("found");
        QTest::newRow("$MFT") << "$MFT" << false << true;
        QTest::newRow("$MFT unreadable") << "$MFT" << true << false;
        QTest::newRow("$MFTMirr") << "$MFTMirr" << false << false;
        QTest::newRow("lower case") << "$mft" << false << false;
    }
    void ntfsBootSector()
    {
        QFETCH(QString, recordName);
        QFETCH(bool, unreadable);
        QFETCH(bool, found);
        auto disk = std::make_shared<AgTest::SparseSource>(5000ull * 512);
        PutNtfsBoot(disk->Sector(100), 1000000, 8, 4, 2);
        const std::vector<uint8_t> rec = MftRecord(recordName, 4, 1, 4, 4 * 4096);
        disk->Put((100 + 32) * 512ull, rec.data(), rec.size());
        if (unreadable)
            disk->FailRange((100 + 32) * 512ull, (100 + 34) * 512ull);
        Collect c;
        LostVolumeSearch(SetupFor(disk), &c, nullptr).SearchStandard();
        QCOMPARE(c.names.size(), found ? 1 : 0);
        if (found) {
            const VolumeRecord* v = c.Volumes().front();
            QCOMPARE(Copy(v->firstSector), uint64_t(100));
            QCOMPARE(Copy(v->sectorCount), uint64_t(4900));
            QVERIFY(v->lastSector <= uint64_t(5000));
            QCOMPARE(c.names.front(), QStringLiteral("Std Vol 1"));
            QCOMPARE(int(c.list.head->kind), int(DriveNodeKind::LostVolume13));
        }
    }

    // A volume from the first record of its MFT, with cluster numbers that
    // need more than 32 bits: the start is P - k x L in 64 bits.
    void mftWithLargeClusterNumbers_data()
    {
        QTest::addColumn<uint64_t>("lcn");
        QTest::addColumn<int>("width");
        QTest::addColumn<uint32_t>("k");
        QTest::newRow("small, 8-sector clusters") << uint64_t(786432) << 3 << 8u;
        QTest::newRow("beyond 32 bits") << (uint64_t(1) << 33) + 16 << 5 << 8u;
        QTest::newRow("beyond 32 bits, 1-sector clusters") << (uint64_t(1) << 35) + 1 << 5 << 1u;
    }
    void mftWithLargeClusterNumbers()
    {
        QFETCH(uint64_t, lcn);
        QFETCH(int, width);
        QFETCH(uint32_t, k);
        const uint64_t S = 4096;
        const uint64_t P = S + k * lcn;
        auto disk = std::make_shared<AgTest::SparseSource>((P + 100000) * 512);
        const uint32_t clusters = 64 / k;
        const std::vector<uint8_t> rec = MftRecord(QStringLiteral("$MFT"), lcn, width, clusters, uint64_t(clusters) * k * 512);
        Collect c;
        LostVolumeSearch search(SetupFor(disk), &c, nullptr);
        QVERIFY(search.CheckMftRecord(rec.data(), P));
        const VolumeRecord* v = c.Volumes().front();
        QCOMPARE(Copy(v->firstSector), S);
        QCOMPARE(Copy(v->sectorCount), search.TotalSectors() - S);
        QCOMPARE(c.names.front(), QStringLiteral("Adv Vol 1"));
        uint64_t mftSector = 0;
        memcpy(&mftSector, reinterpret_cast<const uint8_t*>(v) + 334, 8);
        QCOMPARE(mftSector, P - S);
        // The same record again: listed, no second volume.
        QVERIFY(!search.CheckMftRecord(rec.data(), P));
        // A start below 63 is refused.
        QVERIFY(!search.CheckMftRecord(rec.data(), k * lcn + 10));
    }

    // Stop: the search leaves at the next chunk; nothing is read after.
    // The lost-FAT step's work counted, not timed: eight lost FAT16
    // volumes (the example above, every 50,000 sectors) are all found, and
    // the backward FAT searches read no sector, since the advanced scan
    // indexed every FAT start it passed. Rebuilt from the same hits without
    // a scan, each candidate reads at most its 50,000 sectors (and one for
    // the pair test).
    void lostFatWorkIsIndexed()
    {
        constexpr int kVolumes = 8;
        auto disk = std::make_shared<AgTest::SparseSource>(uint64_t(kVolumes) * 50000 * 512);
        std::vector<std::pair<uint64_t, uint32_t>> hits;
        for (int i = 0; i < kVolumes; ++i) {
            const uint64_t base = uint64_t(i) * 50000;
            for (auto [sector, cluster] : {std::pair{1032u, 10u}, {1072u, 20u}, {1152u, 40u}, {1312u, 80u}}) {
                PutDirectoryCluster(*disk, base + sector, cluster);
                hits.emplace_back(base + sector, cluster);
            }
            PutFatStart(*disk, base + 888);
            PutFatStart(*disk, base + 928);
        }
        auto starts = [](const Collect& c) {
            QList<uint64_t> out;
            for (const VolumeRecord* v : c.Volumes())
                out << uint64_t(v->firstSector);
            std::sort(out.begin(), out.end());
            return out;
        };
        QList<uint64_t> want;
        for (int i = 0; i < kVolumes; ++i)
            want << uint64_t(i) * 50000 + 887;

        Collect scanned;
        LostVolumeSearch search(SetupFor(disk), &scanned, nullptr);
        search.SearchAdvanced();
        QCOMPARE(starts(scanned), want);
        QCOMPARE(search.FatSearchSectorsRead(), uint64_t(0));

        Collect unscanned;
        LostVolumeSearch rebuild(SetupFor(disk), &unscanned, nullptr);
        for (const auto& h : hits)
            rebuild.AddFatDirectoryHit(h.first, h.second);
        rebuild.BuildLostFatVolumes();
        QCOMPARE(starts(unscanned), want);
        QVERIFY(rebuild.FatSearchSectorsRead() > 0);
        QVERIFY(rebuild.FatSearchSectorsRead() <= uint64_t(kVolumes) * 50001);
    }

    void stopEndsTheSearch()
    {
        auto disk = std::make_shared<AgTest::SparseSource>(200000ull * 512);
        PutNtfsBoot(disk->Sector(150000), 20000, 8, 4, 2);
        const std::vector<uint8_t> rec = MftRecord(QStringLiteral("$MFT"), 4, 1, 4, 4 * 4096);
        disk->Put((150000 + 32) * 512ull, rec.data(), rec.size());
        std::atomic<uint8_t> stop{1};
        Collect c;
        LostVolumeSearch(SetupFor(disk), &c, &stop).SearchStandard();
        QVERIFY(c.names.isEmpty());
        stop = 0;
        LostVolumeSearch(SetupFor(disk), &c, &stop).SearchStandard();
        QCOMPARE(c.names.size(), 1);
    }

    // An unreadable sector blanks only the bytes read with it: exFAT volumes
    // 5 MiB before it and 1 MiB after it, within the same 8 MiB of the
    // disk, are both found by either scan.
    void unreadableSectorHidesNoOtherVolume()
    {
        auto disk = std::make_shared<AgTest::SparseSource>(20000ull * 512);
        for (auto [at, length] : {std::pair{100u, 8000u}, {12000u, 6000u}}) {
            uint8_t* s = disk->Sector(at);
            memcpy(s + 3, "EXFAT   ", 8);
            StoreLE64(s + 72, length);
            StoreLE32(s + 80, 24);
            StoreLE32(s + 84, 10);
            StoreLE32(s + 92, 1000);
            StoreLE32(s + 96, 4);
            s[510] = 0x55;
            s[511] = 0xAA;
            PutFatStart(*disk, at + 24);
        }
        disk->FailRange(10000ull * 512, 10001ull * 512);
        for (int readers : {0, 3})
            for (bool advanced : {false, true}) {
                Collect c;
                LostVolumeSearch search(SetupFor(disk, readers), &c, nullptr);
                advanced ? search.SearchAdvanced() : search.SearchStandard();
                QList<uint64_t> starts;
                for (const VolumeRecord* v : c.Volumes())
                    starts << uint64_t(v->firstSector);
                QCOMPARE(starts, (QList<uint64_t>{100, 12000}));
            }
    }

    // Each scan reads the disk once, in order: every byte it may look at
    // (the searched sectors, and for the advanced scan the 8 KiB past the
    // last one that the source holds) is read exactly once and nothing else
    // is read; with threads reading ahead, the reads may begin out of
    // order, but still cover those bytes once. Every sector passes the advanced scan's first look (so each
    // is examined one by one) but holds no structure, so no recogniser
    // reads. Disks that end inside a window, 4 KiB sectors, a search of
    // fewer sectors than the source holds.
    void scansReadEachByteOnce_data()
    {
        QTest::addColumn<uint64_t>("bytes");
        QTest::addColumn<uint32_t>("factor");
        QTest::addColumn<int64_t>("searched"); // sectors; -1: the whole source
        QTest::addColumn<int>("readers");
        const uint64_t window = LostVolumeSearch::kScanWindowBytes;
        for (int readers : {0, 3}) {
            const QByteArray by = readers ? QByteArrayLiteral(", read ahead") : QByteArray();
            QTest::newRow("windows and a part" + by) << (5 * window + 37 * 512) << 1u << int64_t(-1) << readers;
            QTest::newRow("one sector" + by) << uint64_t(512) << 1u << int64_t(-1) << readers;
            QTest::newRow("4 KiB sectors" + by) << (3 * window + 5 * 4096) << 8u << int64_t(-1) << readers;
            QTest::newRow("search shorter than the source" + by)
                << (6 * window) << 1u << int64_t(2 * window / 512 + 3) << readers;
            QTest::newRow("search ending within 8 KiB of the source's end" + by)
                << (4 * window) << 1u << int64_t(4 * window / 512 - 5) << readers;
            QTest::newRow("more windows than are held" + by) << (40 * window + 512) << 1u << int64_t(-1) << readers;
        }
    }
    void scansReadEachByteOnce()
    {
        QFETCH(uint64_t, bytes);
        QFETCH(uint32_t, factor);
        QFETCH(int64_t, searched);
        QFETCH(int, readers);
        const uint32_t sectorBytes = 512 * factor;
        std::vector<uint8_t> image(bytes);
        for (uint64_t at = 0; at + sectorBytes <= bytes; at += sectorBytes) {
            uint8_t* s = image.data() + at;
            memset(s, 'X', sectorBytes);
            s[0] = 'F';                // not "FILE"
            s[32] = 'N';               // not "NXSB"
            s[56] = 0x53, s[57] = 0;   // not the ext magic
            s[510] = 0x55, s[511] = 0; // not the boot signature
            if (sectorBytes > 512)
                s[1024] = 'H', s[1025] = 0; // not "H+"
        }
        for (bool advanced : {false, true}) {
            auto disk = std::make_shared<SeveralThreadsSource>(std::make_shared<MemoryByteSource>(image));
            SearchSetup setup = SetupFor(disk);
            setup.readAheadThreads = readers;
            setup.sectorFactor = factor;
            setup.totalSectors = searched;
            Collect c;
            LostVolumeSearch search(setup, &c, nullptr);
            advanced ? search.SearchAdvanced() : search.SearchStandard();
            QVERIFY(c.names.isEmpty());
            const uint64_t scanned = uint64_t(search.TotalSectors()) * sectorBytes;
            const uint64_t want = advanced ? std::min<uint64_t>(bytes, scanned + 8192) : scanned;
            // Each range after the one before (in order when the scan reads
            // for itself), together [0, want).
            std::vector<std::pair<uint64_t, uint64_t>> ranges = disk->Ranges();
            if (readers)
                std::sort(ranges.begin(), ranges.end());
            uint64_t next = 0, read = 0;
            for (const auto& [offset, len] : ranges) {
                QCOMPARE(offset, next);
                next = offset + len;
                read += len;
            }
            QCOMPARE(next, want);
            QCOMPARE(read, want);
        }
    }

    // Structures at the edges of the windows the scans read: a boot sector
    // in the last sector of a window, an MFT record there whose second
    // record lies in the next window, and an NTFS volume found by its
    // backup boot sector, after which the standard scan starts again at the
    // volume's second sector (a window it left) and goes on to the next
    // volume. With threads reading ahead, the windows on either side of an
    // edge are read by different threads, and the scan's jumps let go of
    // windows still being read.
    void structuresAtWindowEdges_data()
    {
        QTest::addColumn<int>("readers");
        QTest::newRow("read by the scan") << 0;
        QTest::newRow("read ahead by one thread") << 1;
        QTest::newRow("read ahead by three threads") << 3;
    }
    void structuresAtWindowEdges()
    {
        QFETCH(int, readers);
        const uint64_t perWindow = LostVolumeSearch::kScanWindowBytes / 512;
        auto disk = std::make_shared<AgTest::SparseSource>(40 * perWindow * 512);
        // exFAT in the last sector of window 1.
        PutExFat(*disk, 2 * perWindow - 1, 6000);
        // An MFT record 3 sectors before the end of window 20, clusters of
        // 8 sectors, the MFT at cluster 100: the volume starts 800 sectors
        // before it. Its record 1 lies in window 21.
        const uint64_t P = 21 * perWindow - 3;
        const std::vector<uint8_t> rec = MftRecord(QStringLiteral("$MFT"), 100, 1, 8, 8 * 4096);
        disk->Put(P * 512, rec.data(), rec.size());
        disk->Put((P + 8) * 512, rec.data(), 4);
        // NTFS of 2000 sectors from sector 30 windows in, by its backup boot
        // sector alone (MFT at cluster 4, mirror at 2, 8-sector clusters),
        // then exFAT in window 36.
        const uint64_t ntfs = 30 * perWindow + 100;
        PutNtfsBoot(disk->Sector(ntfs + 2000), 2000, 8, 4, 2);
        const std::vector<uint8_t> mft = MftRecord(QStringLiteral("$MFT"), 4, 1, 4, 4 * 4096);
        disk->Put((ntfs + 32) * 512, mft.data(), mft.size());
        PutExFat(*disk, 36 * perWindow + 7, 6000);

        Collect standard;
        LostVolumeSearch(SetupFor(disk, readers), &standard, nullptr).SearchStandard();
        QCOMPARE(Starts(standard), (QList<uint64_t>{2 * perWindow - 1, ntfs, 36 * perWindow + 7}));
        Collect advanced;
        LostVolumeSearch(SetupFor(disk, readers), &advanced, nullptr).SearchAdvanced();
        QList<uint64_t> got = Starts(advanced);
        std::sort(got.begin(), got.end());
        QCOMPARE(got, (QList<uint64_t>{2 * perWindow - 1, P - 800, ntfs, 36 * perWindow + 7}));
    }

    // An empty or tiny source: nothing found, nothing read outside.
    void tinySources_data()
    {
        QTest::addColumn<uint64_t>("bytes");
        QTest::newRow("empty") << uint64_t(0);
        QTest::newRow("one sector") << uint64_t(512);
        QTest::newRow("odd length") << uint64_t(5000);
    }
    void tinySources()
    {
        QFETCH(uint64_t, bytes);
        auto disk = std::make_shared<AgTest::SparseSource>(bytes);
        if (bytes >= 512) {
            uint8_t* s = disk->Sector(0);
            PutNtfsBoot(s, 1, 1, 0, 0);
        }
        Collect c;
        LostVolumeSearch search(SetupFor(disk), &c, nullptr);
        search.SearchStandard();
        search.SearchAdvanced();
        QVERIFY(c.names.isEmpty());
    }
};

} // namespace tst_lostvol_search

QTEST_GUILESS_MAIN(tst_lostvol_search::TestLostVolumeSearch)
#include "tst_lostvol_search.moc"
