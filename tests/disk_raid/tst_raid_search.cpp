// RAID reconstruction: the parity rotation map against worked maps, the
// candidate list (orders, count, cap, Stop), and the search over member
// images striped here from a source disk with FAT32, NTFS and exFAT
// partitions: the true parameters rank first at 100 %, the virtual disk
// read end to end has the source's SHA-256 and its partitions are those
// mmls lists on the source.
#include "platform/DeviceRegistry.h"
#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/RaidSearch.h"
#include "tests/disk_raid/RaidStriper.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <future>
#include "tests/support/TestMetaTypes.h"

namespace tst_raid_search {

namespace {

using raidtest::PlanRow;
using raidtest::RowPlan;
using raidtest::StripeShape;
using raidtest::Stripe;

// The labels members 0..n-1 hold in the rows of one cycle, "a b c d / ...".
QString StriperMap(int level, int n, int order, int delay)
{
    // Draws the striper's plan as text over n x delay rows, after which the parity is back where
    // it began. plan.data lists members in the order their data runs: {3, 0, 1} with parity on 2
    // turns labels 4, 5, 6 into "5 6 P 4". The label count runs on from row to row.
    QStringList rows;
    int label = 0;
    for (int r = 0; r < n * delay; ++r) {
        const RowPlan plan = PlanRow(level, n, order, delay, uint64_t(r));
        QStringList cells;
        for (int i = 0; i < n; ++i)
            cells << QString();
        if (plan.p >= 0)
            cells[plan.p] = QStringLiteral("P");
        if (plan.q >= 0)
            cells[plan.q] = QStringLiteral("RS");
        for (int m : plan.data)
            cells[m] = QString::number(++label);
        rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QStringLiteral(" / "));
}

// The same picture of the engine's map.
QString EngineMap(int level, int n, int order, int delay)
{
    // Draws the engine's map in the same form, so that the two strings can be compared directly.
    // An empty map gives an empty string.
    RaidExtent b{};
    b.level = uint8_t(level);
    b.parityDelay = uint8_t(delay);
    b.memberCount = n;
    // Drives are numbered 10, 11, ... so that a drive number can never be taken for a member
    // index; a map that mixes them up returns the mismatch text, and the comparison then shows it.
    for (int i = 0; i < n; ++i)
        b.members[i].drive = uint32_t(10 + i);
    const std::vector<LayoutRow> map = MakeParityRotationMap(b, uint32_t(order));
    QStringList rows;
    // The map is flat, n cells for each stripe row. Cells are placed by their member field and not
    // by their position, so the order of cells within a row does not matter here.
    for (size_t r = 0; r + size_t(n) <= map.size(); r += size_t(n)) {
        QStringList cells;
        for (int i = 0; i < n; ++i)
            cells << QString();
        for (int c = 0; c < n; ++c) {
            const LayoutRow& cell = map[r + size_t(c)];
            if (cell.drive != 10 + cell.member)
                return QStringLiteral("drive/member mismatch");
            cells[int(cell.member)] = cell.label;
        }
        rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QStringLiteral(" / "));
}

// Member images of a disk written to dir (missing ones left out), and the
// true member order by drive: present members are disks 0, 1, ... in member
// order.
bool WriteMembers(const std::vector<QByteArray>& members, const std::vector<int>& missing, const QTemporaryDir& dir,
                  QStringList* paths, std::vector<uint32_t>* truth)
{
    // With 4 members and {0, 3} missing, truth becomes {kRaidMissingDrive, 0, 1,
    // kRaidSecondMissingDrive} and the files are member1.img and member2.img. No more than two
    // missing members can be told apart.
    int missingSeen = 0;
    for (size_t m = 0; m < members.size(); ++m) {
        if (std::find(missing.begin(), missing.end(), int(m)) != missing.end()) {
            truth->push_back(missingSeen++ == 0 ? kRaidMissingDrive : kRaidSecondMissingDrive);
            continue;
        }
        const QString path = dir.filePath(QStringLiteral("member%1.img").arg(m));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(members[m]) != members[m].size())
            return false;
        // The drive number is the number of paths so far, so it has to be taken before the path is
        // added.
        truth->push_back(uint32_t(paths->size()));
        *paths << path;
    }
    return true;
}

// Writes the two missing markers alike: "1-M1-M2" and "1-M2-M1" both become "1-M-M". Which of two
// missing members is called the first makes no difference to the set.
QString MissingFree(int level, const std::vector<uint32_t>& order)
{
    return RaidMemberOrderText(level, order)
        .replace(QStringLiteral("M1"), QStringLiteral("M"))
        .replace(QStringLiteral("M2"), QStringLiteral("M"));
}

} // namespace


// The tests share process-wide state: the RAID mode in gApp, the image mapping of the device
// registry and the sector reader's cache. They rely on Qt Test running them one after the other.
class TstRaidSearch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void workedMaps_data();
    void workedMaps();
    void mapCounts();
    void memberOrders();
    void candidateCount_data();
    void candidateCount();
    void capEndsTheSearch();
    void stopEndsTheSearch();
    void startSectors();
    void choicesRefused_data();
    void choicesRefused();
    void damagedTables_data();
    void damagedTables();
    void sourceScoresFull();
    void searchFindsTheSet_data();
    void searchFindsTheSet();
    void quietDiskRanksTheSetAlone_data();
    void quietDiskRanksTheSetAlone();
    void bareVolumeIsFound_data();
    void bareVolumeIsFound();

private:
    // The whole source disk, its SHA-256 as hex text and its partitions as {start sector, length
    // in sectors}. initTestCase fills them once, and the tests just read them.
    QByteArray m_source;
    QByteArray m_sourceSha;
    QList<QPair<uint64_t, uint64_t>> m_mmls;
};

// When a check fails here, Qt Test skips the test functions, so none of them runs on an incomplete
// fixture.
void TstRaidSearch::initTestCase()
{
    QFile f(AgTest::FixtureDir() + QStringLiteral("/raid-source/source.img"));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    m_source = f.readAll();
    QFile sha(AgTest::FixtureDir() + QStringLiteral("/raid-source/source.sha256"));
    QVERIFY(sha.open(QIODevice::ReadOnly));
    m_sourceSha = sha.readAll().trimmed();
    // Ties the image to the recorded hash, so that a later match with m_sourceSha does mean a
    // match with this image.
    QCOMPARE(AgTest::Sha256(m_source), m_sourceSha);
    QFile mmls(AgTest::FixtureDir() + QStringLiteral("/raid-source/mmls.txt"));
    QVERIFY(mmls.open(QIODevice::ReadOnly));
    // Rows of real partitions: slot "000:001", start, end, length.
    for (const QByteArray& line : mmls.readAll().split('\n')) {
        // After simplified() a partition row splits into number, slot, start, end, length and
        // description. Just the slot of a real partition has a colon in the second field; the rows
        // for tables and unallocated space have none there.
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 5 && f[1].contains(':'))
            m_mmls.append({f[2].toULongLong(), f[4].toULongLong()});
    }
    QCOMPARE(m_mmls.size(), 3);
}

// A failed QVERIFY or QCOMPARE returns from its test at once and skips the resets at that test's
// end. This puts the shared state back whichever way the tests ended.
void TstRaidSearch::cleanupTestCase()
{
    gApp.bRaidMode = 0;
    platform::DeviceRegistry::Instance().ClearImageMapping();
    ResetSectorReaderCache();
}

// Orders 1 to 4 are LS, LA, RS and RA, a numbering apart from the layout numbers of the read
// tests. In a row name RS is an order; in a cell it is the second parity of RAID 6.
void TstRaidSearch::workedMaps_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("map");
    QTest::newRow("5 LS") << 5 << 1 << 1 << "1 2 3 P / 5 6 P 4 / 9 P 7 8 / P 10 11 12";
    QTest::newRow("5 LA") << 5 << 2 << 1 << "1 2 3 P / 4 5 P 6 / 7 P 8 9 / P 10 11 12";
    QTest::newRow("5 RS") << 5 << 3 << 1 << "P 1 2 3 / 6 P 4 5 / 8 9 P 7 / 10 11 12 P";
    QTest::newRow("5 RA") << 5 << 4 << 1 << "P 1 2 3 / 4 P 5 6 / 7 8 P 9 / 10 11 12 P";
    QTest::newRow("6 LS") << 6 << 1 << 1 << "1 2 P RS / 4 P RS 3 / P RS 5 6 / RS 7 8 P";
    QTest::newRow("6 LA") << 6 << 2 << 1 << "1 2 P RS / 3 P RS 4 / P RS 5 6 / RS 7 8 P";
    QTest::newRow("6 RS") << 6 << 3 << 1 << "RS 1 2 P / P RS 3 4 / 6 P RS 5 / 7 8 P RS";
    QTest::newRow("6 RA") << 6 << 4 << 1 << "RS 1 2 P / P RS 3 4 / 5 P RS 6 / 7 8 P RS";
    // With delay 2 the parity stays on a member for two rows before it moves, so 4 members need 8
    // rows with 24 data blocks. Rows 0 and 1 keep P on member 3, and row 2 moves it to member 2
    // and puts block 7 on member 3.
    QTest::newRow("5 LS delay 2") << 5 << 1 << 2
                                  << "1 2 3 P / 4 5 6 P / 8 9 P 7 / 11 12 P 10 / 15 P 13 14 / 18 P 16 17 / "
                                     "P 19 20 21 / P 22 23 24";
    // Delay 2 of the other orders: no written map; the striper and the
    // engine, written apart, must agree (rows doubled, labels running on).
    for (int level : {5, 6})
        for (int order = 1; order <= 4; ++order)
            QTest::addRow("%d order %d delay 2", level, order) << level << order << 2 << QString();
}

void TstRaidSearch::workedMaps()
{
    QFETCH(int, level);
    QFETCH(int, order);
    QFETCH(int, delay);
    QFETCH(QString, map);
    // The check goes in two steps: the written map confirms the striper, and the striper then
    // confirms the engine. The other tests build their members with the same striping code, so
    // they depend on the first step.
    const QString striper = StriperMap(level, 4, order, delay);
    if (!map.isEmpty())
        QCOMPARE(striper, map); // the striper is right first
    QCOMPARE(EngineMap(level, 4, order, delay), striper);
}

void TstRaidSearch::mapCounts()
{
    // Cells and cycle blocks by level; a parity order outside 1 to 4, a
    // level without a map or too few members give no cells.
    struct Case {
        // A full map has n x delay rows of n cells, and its cycle counts data blocks alone. RAID 5
        // of 4 with delay 2 gives 8 x 4 = 32 cells and 8 x 3 = 24 blocks; RAID 6 of 5 gives 25
        // cells and 5 x 3 = 15 blocks.
        int level, n, delay, order;
        size_t cells;
        uint32_t cycle;
    } cases[] = {{0, 3, 1, 0, 9, 9},  {5, 4, 2, 1, 32, 24}, {6, 5, 1, 3, 25, 15}, {5, 4, 1, 0, 0, 12},
                 {5, 4, 1, 5, 0, 12}, {6, 3, 1, 1, 0, 0},   {1, 2, 1, 1, 0, 0},   {5, 4, 33, 1, 0, 0}};
    for (const Case& c : cases) {
        RaidExtent b{};
        b.level = uint8_t(c.level);
        b.memberCount = c.n;
        b.parityDelay = uint8_t(c.delay);
        const std::vector<LayoutRow> map = MakeParityRotationMap(b, uint32_t(c.order));
        QCOMPARE(map.size(), c.cells);
        // RaidCycleBlocks is not given the parity order, which is why the two cases with order 0
        // and 5 still expect 12 while their maps are empty.
        QCOMPARE(RaidCycleBlocks(c.level, uint32_t(c.n), uint32_t(c.delay)), c.cycle);
        if (c.level == 6 && !map.empty()) // stripe rows run 0 .. delay x n - 1, one per row of cells
            for (size_t i = 0; i < map.size(); ++i)
                QCOMPARE(map[i].stripeRow, uint32_t(i / size_t(c.n)));
    }
}

void TstRaidSearch::memberOrders()
{
    // The exact sequence is pinned. It is that of swapping in place and not a sorted one: 3-2-1
    // comes before 3-1-2.
    RaidMemberOrders orders({1, 2, 3});
    QStringList got;
    std::vector<uint32_t> o;
    while (orders.Next(&o))
        got << RaidMemberOrderText(5, o);
    QCOMPARE(got, QStringList({"1-2-3", "1-3-2", "2-1-3", "2-3-1", "3-2-1", "3-1-2"}));
    // Five members: 120 orders, each once.
    RaidMemberOrders five({0, 1, 2, 3, 4});
    QSet<QString> seen;
    while (five.Next(&o))
        seen.insert(RaidMemberOrderText(0, o));
    // A set drops repeats, so 120 entries mean that all 5! orders came up.
    QCOMPARE(seen.size(), 120);
    // For RAID 6 the text tells the two missing members apart as M1 and M2; for RAID 5, which can
    // lack one at most, it is a plain M. MissingFree builds on this form.
    QCOMPARE(RaidMemberOrderText(6, {1, kRaidMissingDrive, kRaidSecondMissingDrive}), QStringLiteral("1-M1-M2"));
    QCOMPARE(RaidMemberOrderText(5, {2, 0, kRaidMissingDrive}), QStringLiteral("2-0-M"));
}

// The count is members! x block sizes x start sectors x parity orders, where an empty list, or
// starts that are not searched, counts as 1. Four members with 2 block sizes and 4 orders give 24
// x 2 x 4 = 192. RAID 0 has no parity, so its orders do not multiply.
void TstRaidSearch::candidateCount_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("starts"); // 0: start sectors not searched
    QTest::addColumn<int>("orders");
    QTest::addColumn<qulonglong>("count");
    QTest::newRow("3 defaults") << 5 << 3 << 0 << 0 << 0 << 6ull;
    QTest::newRow("4 x 2 blocks x 4 orders") << 5 << 4 << 2 << 0 << 4 << 192ull;
    QTest::newRow("RAID 0 ignores orders") << 0 << 4 << 13 << 0 << 4 << 24ull * 13;
    QTest::newRow("starts searched") << 6 << 4 << 1 << 2 << 1 << 48ull;
    QTest::newRow("8 every default") << 5 << 8 << 13 << 8 << 4 << 40320ull * 13 * 8 * 4;
}

void TstRaidSearch::candidateCount()
{
    QFETCH(int, level);
    QFETCH(int, members);
    QFETCH(int, blocks);
    QFETCH(int, starts);
    QFETCH(int, orders);
    QFETCH(qulonglong, count);
    RaidSearchChoices c;
    c.level = level;
    for (int i = 0; i < members; ++i)
        c.members.push_back({uint32_t(i), 0, 1000});
    const auto kb = DefaultRaidBlockSizesKb();
    // Takes the first `blocks` entries of the default list; the starts and orders below work the
    // same way. A row must not ask for more entries than the list has, or the iterator would run
    // past its end.
    c.blockSizesKb.assign(kb.begin(), kb.begin() + blocks);
    c.searchStartSectors = starts > 0;
    const auto ss = DefaultRaidStartSectors();
    c.startSectors.assign(ss.begin(), ss.begin() + starts);
    const auto po = DefaultRaidParityOrders();
    c.parityOrders.assign(po.begin(), po.begin() + orders);
    QCOMPARE(RaidCandidateCount(c), count);
    // The row with 8 members counts 16,773,120 candidates. Its count is checked, but walking
    // through them all is left out to keep the test short.
    if (count > 100000)
        return;
    // The cursor makes exactly that many, the last field changing fastest.
    RaidCandidateCursor cursor(c);
    RaidCandidate k, first;
    uint64_t made = 0;
    while (cursor.Next(&k)) {
        if (made == 0)
            first = k;
        // Parity order is the last field, so the second candidate differs from the first in that
        // alone: order 2 after order 1.
        if (made == 1 && level != 0 && orders > 1)
            QCOMPARE(k.parityOrder, 2u);
        ++made;
    }
    QCOMPARE(made, count);
    QCOMPARE(first.order.size(), size_t(members));
    // This holds for the row without block sizes and orders too: an empty list still yields
    // candidates, with block size 1 KB and parity order 1. RAID 0 carries order 0.
    QCOMPARE(first.blockKb, 1u);
    QCOMPARE(first.parityOrder, level == 0 ? 0u : 1u);
}

void TstRaidSearch::capEndsTheSearch()
{
    // Members that cannot be read: every candidate fails fast.
    RaidSearchChoices c;
    c.level = 5;
    // No image is mapped to drives from 60000 on, so the run is about counting and not about
    // finding a set.
    for (uint32_t i = 0; i < 6; ++i)
        c.members.push_back({60000 + i, 0, 4096});
    c.blockSizesKb = DefaultRaidBlockSizesKb();
    c.parityOrders = DefaultRaidParityOrders();
    c.candidateCap = 500;
    const RaidSearchOutcome out = SearchRaidCandidates(c, nullptr, {});
    // The total stays the full count, 720 x 13 x 4 = 37440, even though the cap ends the run at
    // 500. The message has to give the cap and the 36940 candidates left untried.
    QCOMPARE(out.total, 720ull * 13 * 4);
    QCOMPARE(out.tried, 500ull);
    QVERIFY(out.capped);
    QVERIFY(!out.stopped);
    QVERIFY2(out.message.contains(QStringLiteral("500")) && out.message.contains(QString::number(out.total - 500)),
             qPrintable(out.message));
    // A cap the count does not reach is not reported.
    c.members.resize(3);
    const RaidSearchOutcome small = SearchRaidCandidates(c, nullptr, {});
    QCOMPARE(small.tried, 6ull * 13 * 4);
    QVERIFY(!small.capped);
    QVERIFY(small.results.empty());
    QVERIFY(small.message.startsWith(QStringLiteral("No RAID Partitions found")));
}

void TstRaidSearch::stopEndsTheSearch()
{
    // Eight members with every default ticked: far more candidates than the
    // cap; Stop, asked once the worker has begun, ends the run.
    RaidSearchChoices c;
    c.level = 5;
    for (uint32_t i = 0; i < 8; ++i)
        c.members.push_back({60000 + i, 0, 1u << 20});
    c.blockSizesKb = DefaultRaidBlockSizesKb();
    c.searchStartSectors = true;
    c.startSectors = DefaultRaidStartSectors();
    c.parityOrders = DefaultRaidParityOrders();
    QVERIFY(RaidCandidateCount(c) > kRaidCandidateCap);
    // Both objects are captured by reference and used from the worker, so they are declared before
    // the job and outlive it.
    std::promise<void> begun;
    std::atomic<bool> told{false};
    RaidSearchJob job(c);
    job.Start([&](uint64_t, uint64_t) {
        // Progress can be reported many times, but a promise takes its value just once and throws
        // at a second set_value. The exchange lets the first call through alone.
        if (!told.exchange(true))
            begun.set_value();
    });
    // Waiting for the first report before Stop is what makes tried >= 1 below hold; a Stop sent at
    // once could come before any candidate.
    begun.get_future().wait();
    job.Stop();
    // The outcome is read after Wait, when the worker no longer writes to it.
    job.Wait();
    const RaidSearchOutcome& out = job.Outcome();
    QVERIFY(out.stopped);
    QVERIFY(!out.capped);
    QVERIFY(out.tried >= 1 && out.tried < kRaidCandidateCap);
    QVERIFY(out.message.contains(QStringLiteral("stopped")));
}

void TstRaidSearch::startSectors()
{
    // The list holds 33 start sectors; a 34th is refused.
    RaidSearchChoices c;
    c.level = 5;
    for (uint32_t i = 0; i < 3; ++i)
        c.members.push_back({i, 0, 100000});
    c.searchStartSectors = true;
    // Start sectors 0, 63, ... up to 2016, all well inside members of 100000 sectors. Block sizes
    // and orders are left empty and count as 1, which leaves 6 x 33 = 198 candidates.
    for (uint64_t s = 0; s < 33; ++s)
        c.startSectors.push_back(s * 63);
    QCOMPARE(CheckRaidSearchChoices(c), QString());
    QCOMPARE(RaidCandidateCount(c), 6ull * 33);
    c.startSectors.push_back(5000);
    QVERIFY(CheckRaidSearchChoices(c).contains(QStringLiteral("33")));
    // A start sector past 2^54 (no byte offset) is refused, not wrapped.
    c.startSectors = {uint64_t(1) << 60};
    QVERIFY(CheckRaidSearchChoices(c).contains(QStringLiteral("not possible")));

    // The size counts the start sector, in whole blocks: members of 1000
    // sectors from sector 100, blocks of 16 sectors, two data members.
    RaidCandidate k;
    k.order = {0, 1, 2};
    k.blockKb = 8;
    k.startSector = 100;
    k.parityOrder = 1;
    for (RaidMember& m : c.members)
        m.sectorCount = 1000;
    c.startSectors = {100};
    const RaidExtent b = MakeCandidateBlock(c, k);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(uint64_t(b.members[i].startSector), 100ull);
    // From sector 100 a member has 900 sectors left, 56 whole blocks of 16 with 4 sectors dropped.
    // Two of the three members hold data in each row, so the disk has 56 x 16 x 2 = 1792 sectors.
    QCOMPARE(RaidVirtualSectors(b), 56ull * 16 * 2);
    // Not searched: each member keeps its own start sector.
    c.searchStartSectors = false;
    c.members[1].startSector = 40;
    QCOMPARE(uint64_t(MakeCandidateBlock(c, k).members[1].startSector), 40ull);
    QCOMPARE(uint64_t(MakeCandidateBlock(c, k).members[0].startSector), 0ull);
}

// Missing members count towards the size of the set: the RAID 5 row with two missing has 4
// members, two of them present, and is refused for the loss and not for its size.
void TstRaidSearch::choicesRefused_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("why");
    QTest::newRow("RAID 5 of 2") << 5 << 2 << 0 << "Select at least 3 disks";
    QTest::newRow("RAID 6 of 3") << 6 << 3 << 0 << "Select at least 4 disks";
    QTest::newRow("RAID 0 missing one") << 0 << 3 << 1 << "cannot be rebuilt with 1 missing";
    QTest::newRow("RAID 5 missing two") << 5 << 4 << 2 << "cannot be rebuilt with 2 missing";
    QTest::newRow("66 members") << 0 << 66 << 0 << "At most 65";
    QTest::newRow("level 1") << 1 << 2 << 0 << "level 1 cannot";
}

void TstRaidSearch::choicesRefused()
{
    QFETCH(int, level);
    QFETCH(int, members);
    QFETCH(int, missing);
    QFETCH(QString, why);
    RaidSearchChoices c;
    c.level = level;
    // The first `missing` members get marker values counted down from kRaidMissingDrive, so a
    // second one gets the value just below it. The others are plain drive numbers.
    for (int i = 0; i < members; ++i)
        c.members.push_back({i < missing ? kRaidMissingDrive - uint32_t(i) : uint32_t(i), 0, 100});
    const RaidSearchOutcome out = SearchRaidCandidates(c, nullptr, {});
    QVERIFY2(out.message.contains(why), qPrintable(out.message));
    // A refusal comes before the first candidate, so nothing was tried.
    QCOMPARE(out.tried, 0ull);
    RaidCandidate k;
    for (const RaidMember& m : c.members)
        k.order.push_back(m.drive);
    k.blockKb = 64;
    k.parityOrder = 1;
    QString problem;
    // Applying parameters directly, without a search, has to refuse the same choices with the same
    // reason and return 0 sectors. The order is the members as entered, so it is never what the
    // refusal is about.
    QCOMPARE(ApplyRaidParameters(c, k, &problem), 0ull);
    QVERIFY(problem.contains(why));
}

// strictCount is what the walk used for scoring finds, lenientCount what the listing finds on the
// same disk. They differ in the first row: the strict walk stops at an entry of type 0x83, while
// the listing takes it and goes on to the next.
void TstRaidSearch::damagedTables_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("strictCount");
    QTest::addColumn<int>("lenientCount");
    QTest::newRow("linux entry ends the strict walk") << "linux-first" << 0 << 2;
    QTest::newRow("EBR linked to itself") << "ebr-loop" << 1 << 1;
    QTest::newRow("GPT of 2^32-1 entries") << "gpt-huge" << 0 << 0;
    QTest::newRow("GPT entry of length 0") << "gpt-empty" << 1 << 1;
    QTest::newRow("FAT32 root chain in a loop") << "fat-loop" << 1 << 1;
}

void TstRaidSearch::damagedTables()
{
    QFETCH(QString, kind);
    QFETCH(int, strictCount);
    QFETCH(int, lenientCount);
    // A small disk in memory; every check must end and stay in bounds.
    QByteArray disk(4096 * 512, '\0');
    auto put32 = [&](int at, uint32_t v) { qToLittleEndian(v, disk.data() + at); };
    auto put64 = [&](int at, uint64_t v) { qToLittleEndian(v, disk.data() + at); };
    // Writes entry i of the partition table in sector `table`: the entries start at byte 446 and
    // take 16 bytes each, with the type at 4, the first sector at 8 and the count at 12, followed
    // by the 55 AA signature at 510.
    auto entry = [&](int table, int i, uint8_t type, uint32_t first, uint32_t count) {
        const int at = table * 512 + 446 + 16 * i;
        disk[at + 4] = char(type);
        put32(at + 8, first);
        put32(at + 12, count);
        disk[table * 512 + 510] = char(0x55);
        disk[table * 512 + 511] = char(0xAA);
    };
    auto bootSector = [&](int sector, const char* oem) {
        std::memcpy(disk.data() + sector * 512 + 3, oem, std::strlen(oem));
        disk[sector * 512 + 510] = char(0x55);
        disk[sector * 512 + 511] = char(0xAA);
    };
    if (kind == QLatin1String("linux-first")) {
        entry(0, 0, 0x83, 100, 100);
        entry(0, 1, 0x07, 300, 100);
        bootSector(300, "NTFS    ");
    } else if (kind == QLatin1String("ebr-loop")) {
        // Sector 10 holds the extended partition's table. Its first entry counts from that table,
        // 10 + 1 = 11, where the boot sector is put; its link counts from the extended partition,
        // 10 + 0 = 10, and so leads back to itself. A walk has to end and list the volume once.
        entry(0, 0, 0x05, 10, 1000);
        entry(10, 0, 0x07, 1, 100);
        entry(10, 1, 0x05, 0, 1000); // the link back to the same table
        bootSector(11, "NTFS    ");
    } else if (kind.startsWith(QLatin1String("gpt"))) {
        // Type 0xEE marks the protective entry of a GPT disk. The header is in sector 1 and names
        // sector 2 as the start of its entries, hence the offsets from 1024.
        entry(0, 0, 0xEE, 1, 4000);
        std::memcpy(disk.data() + 512, "EFI PART", 8);
        put64(512 + 72, 2);
        // At 128 bytes per entry this count claims a table of about 512 GB on a 2 MB disk. Taking
        // it at its word would mean endless reading or a huge allocation, so nothing is to be
        // listed.
        put32(512 + 80, kind == QLatin1String("gpt-huge") ? 0xFFFFFFFFu : 2);
        put32(512 + 84, 128);
        // First and last sector are the same here, and the expected count of 1 is the second entry
        // alone, sectors 200 to 300.
        put64(1024 + 32, 100); // entry 0: sectors 100..100
        put64(1024 + 40, 100);
        put64(1024 + 128 + 32, 200);
        put64(1024 + 128 + 40, 300);
    } else if (kind == QLatin1String("fat-loop")) {
        entry(0, 0, 0x0C, 100, 2000);
        bootSector(100, "MSWIN4.1");
        disk[100 * 512 + 13] = 1;                                   // sectors per cluster
        // Eight reserved sectors after the boot sector at 100 put the FAT at sector 108. Its
        // entries take 4 bytes, so cluster 2 is at byte 8 and cluster 3 at byte 12.
        qToLittleEndian<uint16_t>(8, disk.data() + 100 * 512 + 14); // reserved
        put32(100 * 512 + 36, 4);                                   // FAT sectors
        put32(100 * 512 + 44, 2);                                   // root cluster
        put32(108 * 512 + 0, 0x0FFFFFF8u);
        put32(108 * 512 + 8, 3); // 2 -> 3 -> 2 -> ...
        put32(108 * 512 + 12, 2);
    }
    // Stands in for the disk reader. A read past the end gives zeros and false, so a probe that
    // follows a wild sector number gets an answer and leaves the memory of `disk` alone.
    const RaidDiskRead read = [&](uint64_t sector, uint8_t* out, size_t bytes) {
        if (sector * 512 + bytes > uint64_t(disk.size())) {
            std::memset(out, 0, bytes);
            return false;
        }
        std::memcpy(out, disk.constData() + sector * 512, bytes);
        return true;
    };
    RaidDiskProbe probe(read);
    const uint8_t* s0 = reinterpret_cast<const uint8_t*>(disk.constData());
    probe.CheckMbrPartitions(s0);
    // The strict path: the MBR check comes first and says whether the disk has a GPT, and the
    // partition walk is done just when it has none.
    if (!probe.gptFound)
        probe.WalkMbrPartitions(0, s0);
    QCOMPARE(int(probe.partitions.size()), strictCount);
    if (kind == QLatin1String("fat-loop")) {
        QVERIFY(probe.CountFileSystemHits());
        QCOMPARE(probe.hits, 3u); // the FAT signature; no sub-directory found, and the loop ended
    }
    // Clears what the strict walk found, so that the second count starts from nothing.
    probe.Reset();
    if (!probe.ListGptPartitions(s0))
        probe.ListMbrPartitions(0, s0);
    QCOMPARE(int(probe.partitions.size()), lenientCount);
}

void TstRaidSearch::sourceScoresFull()
{
    // The checks on the source disk itself: each of its three file systems
    // shows all of its structures (6 hits), alone and together.
    const RaidDiskRead read = [&](uint64_t sector, uint8_t* out, size_t bytes) {
        if (sector * 512 + bytes > uint64_t(m_source.size())) {
            std::memset(out, 0, bytes);
            return false;
        }
        std::memcpy(out, m_source.constData() + sector * 512, bytes);
        return true;
    };
    RaidDiskProbe probe(read);
    const uint8_t* s0 = reinterpret_cast<const uint8_t*>(m_source.constData());
    probe.CheckMbrPartitions(s0);
    QVERIFY(!probe.gptFound);
    QVERIFY(probe.WalkMbrPartitions(0, s0));
    QCOMPARE(probe.partitions.size(), size_t(3));
    // A copy, because the loop replaces the probe's own list with one partition at a time. That
    // way a low count names the partition it belongs to.
    const std::vector<RaidPartitionEntry> all = probe.partitions;
    for (size_t i = 0; i < all.size(); ++i) {
        probe.partitions = {all[i]};
        QVERIFY(probe.CountFileSystemHits());
        QVERIFY2(probe.hits == 6, qPrintable(QStringLiteral("partition %1: %2 hits").arg(i).arg(probe.hits)));
    }
    probe.partitions = all;
    QVERIFY(probe.CountFileSystemHits());
    // The score is measured against the number of partitions, so three complete file systems
    // together still come to 100 and not more.
    QCOMPARE(RaidScore(probe.hits, 3), 100);
}

// The fields of StripeShape are level, members, parity order, delay, block size in KB and start
// sector. Between them the rows take RAID 5 and RAID 6 through all four parity orders and through
// delays 1 and 2.
void TstRaidSearch::searchFindsTheSet_data()
{
    QTest::addColumn<StripeShape>("shape");
    QTest::addColumn<std::vector<int>>("missing");
    QTest::addColumn<bool>("searchStarts");
    QTest::addColumn<bool>("viaProbe"); // also through ambergleam-probe raid-search and raid-dump
    auto row = [](const char* name, StripeShape s, std::vector<int> missing, bool starts = false, bool probe = false) {
        QTest::newRow(name) << s << missing << starts << probe;
    };
    row("RAID 0 of 2, 64 KB", {0, 2, 0, 1, 64, 0}, {});
    row("RAID 0 of 4, 16 KB, start 63", {0, 4, 0, 1, 16, 63}, {}, true);
    row("RAID 5 LS delay 1", {5, 3, 1, 1, 64, 0}, {});
    row("RAID 5 LA delay 2, one missing", {5, 3, 2, 2, 32, 0}, {1});
    row("RAID 5 RS delay 1, start 2047", {5, 3, 3, 1, 64, 2047}, {}, true);
    row("RAID 5 RA delay 2, one missing", {5, 3, 4, 2, 128, 0}, {2}, false, true);
    row("RAID 6 LS delay 1", {6, 4, 1, 1, 64, 0}, {}, false, true);
    row("RAID 6 LA delay 2, one missing", {6, 4, 2, 2, 16, 0}, {3});
    row("RAID 6 RS delay 1, two missing", {6, 4, 3, 1, 64, 0}, {0, 3});
    row("RAID 6 RA delay 2, two missing, start 1088", {6, 4, 4, 2, 32, 1088}, {1, 2}, true);
}

void TstRaidSearch::searchFindsTheSet()
{
    // Stripes the source into member images, searches for the parameters without giving them away,
    // then reads the found set back as one disk. Rows with viaProbe first do the same through the
    // command-line tool.
    QFETCH(StripeShape, shape);
    QFETCH(std::vector<int>, missing);
    QFETCH(bool, searchStarts);
    QFETCH(bool, viaProbe);
    const std::vector<QByteArray> members = Stripe(m_source, shape);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Present members are mapped as disks 0, 1, ... in member order; the
    // truth is the member order by drive.
    QStringList paths, probeMembers;
    std::vector<uint32_t> truth;
    int missingSeen = 0;
    for (int m = 0; m < shape.n; ++m) {
        if (std::find(missing.begin(), missing.end(), m) != missing.end()) {
            truth.push_back(missingSeen++ == 0 ? kRaidMissingDrive : kRaidSecondMissingDrive);
            // The tool's list is built back to front to match the reversed entry below, with the
            // word "missing" holding the place of an absent member.
            probeMembers.prepend(QStringLiteral("missing"));
            continue;
        }
        const QString path = dir.filePath(QStringLiteral("member%1.img").arg(m));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(members[size_t(m)]), qint64(members[size_t(m)].size()));
        // Closed by hand so that the data is in the file before another process or the registry
        // opens it.
        f.close();
        truth.push_back(uint32_t(paths.size()));
        paths << path;
        probeMembers.prepend(path);
    }
    if (viaProbe) {
        // The members in reverse, as below: the true order lists them back.
        const AgTest::ProcessResult search = AgTest::Run(AgTest::ProbePath(),
                                                         QStringList{QStringLiteral("raid-search")} + probeMembers
                                                             << QStringLiteral("--level=%1").arg(shape.level)
                                                             << QStringLiteral("--delay=%1").arg(shape.delay),
                                                         600000);
        QVERIFY2(search.exitCode == 0, search.err.constData());
        QStringList order;
        // Members were given in reverse, so the true order read by their given index runs from n -
        // 1 down to 0, "2,1,0" for three of them.
        for (int i = shape.n - 1; i >= 0; --i)
            order << QString::number(i);
        const QString first = QString::fromUtf8(search.out.split('\n').value(0));
        const QStringList f = first.split(QLatin1Char(' '));
        // A result line has seven fields: score, level, member order, block size, start sector,
        // parity order and delay. The dump below is fed from these fields, so it shows that the
        // printed line is enough to rebuild the disk.
        QCOMPARE(f.size(), 7);
        QCOMPARE(f[0], QStringLiteral("100"));
        QCOMPARE(f[1].toInt(), shape.level);
        // Two missing members may stand in either order.
        if (missing.size() < 2)
            QCOMPARE(f[2], order.join(QLatin1Char(',')));
        QCOMPARE(f.mid(3), (QStringList{QString::number(shape.blockKb), QStringLiteral("0"),
                                        QString::number(shape.order), QString::number(shape.delay)}));
        const AgTest::ProcessResult dump =
            AgTest::Run(AgTest::ProbePath(),
                        QStringList{QStringLiteral("raid-dump")} + probeMembers
                            << QStringLiteral("--level=%1").arg(shape.level) << QStringLiteral("--order=") + f[2]
                            << QStringLiteral("--block-kb=") + f[3] << QStringLiteral("--parity=") + f[5]
                            << QStringLiteral("--delay=") + f[6],
                        600000);
        QVERIFY2(dump.exitCode == 0, dump.err.constData());
        QCOMPARE(AgTest::Sha256(dump.out), m_sourceSha);
    }
    // Drive numbers are positions in `paths` and are used again by the next row, so the reader's
    // cache is reset together with the mapping.
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles(paths);
    registry.Refresh();
    ResetSectorReaderCache();

    // The members are entered in reverse, so the true order is not the first tried.
    RaidSearchChoices c;
    c.level = shape.level;
    c.parityDelay = uint8_t(shape.delay);
    for (auto it = truth.rbegin(); it != truth.rend(); ++it) {
        // kRaidMissingDrive and kRaidSecondMissingDrive are the top of the drive number range, so
        // a single comparison catches both. Absent members get a sector count of 0.
        const bool absent = *it >= kRaidSecondMissingDrive;
        // When starts are searched the member's own start is given as 0, so the search has to find
        // the true one; otherwise it is told.
        c.members.push_back({*it, searchStarts ? 0 : shape.start, absent ? 0 : uint64_t(members[0].size()) / 512});
    }
    // The rows checked through the probe search every default block size;
    // the others a few around the true one, to keep the test short.
    c.blockSizesKb = viaProbe ? DefaultRaidBlockSizesKb() : std::vector<uint32_t>{8, 16, 32, 64, 128};
    // A row with a block size outside the short list would otherwise have no right answer to find.
    if (std::find(c.blockSizesKb.begin(), c.blockSizesKb.end(), shape.blockKb) == c.blockSizesKb.end())
        c.blockSizesKb.push_back(shape.blockKb);
    c.searchStartSectors = searchStarts;
    if (searchStarts)
        c.startSectors = {0, 63, 1088, 2047};
    c.parityOrders = DefaultRaidParityOrders();
    const RaidSearchOutcome out = SearchRaidCandidates(c, nullptr, {});
    QVERIFY2(!out.results.empty(), qPrintable(out.message));
    // All candidates were tried, without cap or stop, so the first rank was won against the full
    // list.
    QCOMPARE(out.tried, out.total);
    const RaidSearchResult& top = out.results.front();
    QCOMPARE(top.score, 100);
    QCOMPARE(top.partitionCount, 3u);
    // Orders that differ only in which missing member is the first are the
    // same set.
    QCOMPARE(MissingFree(shape.level, top.order), MissingFree(shape.level, truth));
    QCOMPARE(top.blockKb, shape.blockKb);
    // RAID 0 has no parity, so its order says nothing and is not compared.
    if (shape.level != 0)
        QCOMPARE(int(top.parityOrder), shape.order);
    QCOMPARE(top.startSector, searchStarts ? shape.start : 0);

    // The chosen result as the sector reader's virtual disk, end to end.
    QString why;
    // Switches the sector reader to the virtual disk, read as drive 0 below. A return of 0 means
    // that the result could not be applied, with the reason in `why`.
    const uint64_t sectors = ApplyRaidResult(c, top, &why);
    QVERIFY2(sectors != 0, qPrintable(why));
    QCOMPARE(sectors * 512, uint64_t(m_source.size()));
    FileHash hash(QCryptographicHash::Sha256);
    QByteArray piece(1 << 20, '\0');
    // Every read asks for a full MiB, 2048 sectors, so the size of the source has to be a multiple
    // of that; otherwise the last read would reach past the end of the disk.
    for (uint64_t s = 0; s < sectors; s += uint64_t(piece.size()) / 512) {
        QVERIFY(ReadWriteSectors512(0, int64_t(s), piece.data(), uint32_t(piece.size()), nullptr, 0));
        hash.AddData(piece);
    }
    QCOMPARE(hash.Result().toHex(), m_sourceSha);
    // Has to come before RAID mode is switched off below, since the partitions are those of the
    // virtual disk.
    const std::vector<RaidPartitionEntry> parts = ListRaidPartitions();
    QList<QPair<uint64_t, uint64_t>> got;
    for (const RaidPartitionEntry& p : parts)
        got.append({p.startSector, p.length});
    QCOMPARE(got, m_mmls);
    gApp.bRaidMode = 0;
    registry.ClearImageMapping();
    ResetSectorReaderCache();
    // The members were only read.
    for (int m = 0, p = 0; m < shape.n; ++m) {
        if (std::find(missing.begin(), missing.end(), m) != missing.end())
            continue;
        QFile f(paths[p++]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == members[size_t(m)]);
    }
}

void TstRaidSearch::quietDiskRanksTheSetAlone_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<StripeShape>("shape");
    QTest::addColumn<std::vector<int>>("missing");
    QTest::addColumn<int>("tied"); // results of the first rank that read the disk differently
    // Disks whose blocks are mostly zeros: parameters that swap blocks or
    // read a parity block as data go wrong only in the few blocks that
    // hold anything, and the hit count alone gives many of them 100.
    QTest::newRow("md left-asymmetric, 64 KB, middle member missing")
        << "empty.img" << StripeShape{5, 3, 2, 1, 64, 2048} << std::vector<int>{1} << 1;
    QTest::newRow("left-asymmetric, every member there")
        << "empty.img" << StripeShape{5, 3, 2, 1, 64, 2048} << std::vector<int>{} << 1;
    QTest::newRow("right asynchronous, first member missing")
        << "empty.img" << StripeShape{5, 3, 4, 1, 64, 2048} << std::vector<int>{0} << 1;
    QTest::newRow("NTFS without a table, left synchronous")
        << "bare-ntfs.fs" << StripeShape{5, 3, 1, 1, 64, 0} << std::vector<int>{} << 1;
    // Nothing of a FAT tells what its free clusters hold: two parameter
    // sets that differ only there tie, and the outcome says so.
    QTest::newRow("FAT32 without a table: a tie")
        << "bare-fat32.fs" << StripeShape{5, 3, 1, 1, 64, 0} << std::vector<int>{} << 2;
}

void TstRaidSearch::quietDiskRanksTheSetAlone()
{
    QFETCH(QString, disk);
    QFETCH(StripeShape, shape);
    QFETCH(std::vector<int>, missing);
    QFETCH(int, tied);
    // These disks are sources of their own, so the result is compared with `source` and not with
    // the hash of the shared fixture.
    const QByteArray source = AgTest::ReadAll(AgTest::FixtureDir() + QStringLiteral("/raid-source/") + disk);
    QVERIFY(!source.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    std::vector<uint32_t> truth;
    const std::vector<QByteArray> members = Stripe(source, shape);
    QVERIFY(WriteMembers(members, missing, dir, &paths, &truth));
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles(paths);
    registry.Refresh();
    ResetSectorReaderCache();
    RaidSearchChoices c;
    c.level = shape.level;
    c.parityDelay = uint8_t(shape.delay);
    for (auto it = truth.rbegin(); it != truth.rend(); ++it)
        c.members.push_back({*it, 0, IsMissingRaidDrive(*it) ? 0 : uint64_t(members[0].size()) / 512});
    c.blockSizesKb = DefaultRaidBlockSizesKb();
    c.parityOrders = DefaultRaidParityOrders();
    c.searchStartSectors = true;
    // Two starts, 13 block sizes, 4 orders and 6 member orders make 624 candidates, and on a disk
    // that is mostly zeros many of them read plausibly.
    c.startSectors = {0, 2048};
    const RaidSearchOutcome out = SearchRaidCandidates(c, nullptr, {});
    QVERIFY2(!out.results.empty(), qPrintable(out.message));
    QCOMPARE(int(out.tiedFirst), tied);
    // The true parameters: first, or among the results that tie for it.
    size_t at = 0;
    // Looks for the true parameters by value and not by position, with the missing markers written
    // alike. Reaching the end of the list means that they were not reported at all.
    while (at < out.results.size()
           && !(MissingFree(shape.level, out.results[at].order) == MissingFree(shape.level, truth)
                && out.results[at].blockKb == shape.blockKb && int(out.results[at].parityOrder) == shape.order
                && out.results[at].startSector == shape.start))
        ++at;
    QVERIFY2(at < out.results.size(), "the true parameters are not among the results");
    const RaidSearchResult& r = out.results[at];
    QCOMPARE(r.score, 100);
    // Rank is decided by score and then by the number of agreeing structures, so equality in both
    // puts the true set in the first rank even when it is not the first entry.
    QCOMPARE(r.score, out.results[0].score);
    QCOMPARE(r.agreeing, out.results[0].agreeing);
    if (tied == 1) {
        // Different parameters can describe the same bytes. Such a result may stand first, but one
        // that reads the disk differently may not.
        QVERIFY2(at == 0 || RaidResultsReadAlike(c, out.results[0], r), "a wrong result ranks first");
        QVERIFY2(out.message.isEmpty(), qPrintable(out.message));
        // Below the first rank every result scores less or finds fewer of
        // the structures.
        for (size_t i = 1; i < out.results.size(); ++i)
            if (out.results[i].score == r.score && out.results[i].agreeing == r.agreeing)
                QVERIFY(RaidResultsReadAlike(c, out.results[0], out.results[i]));
        QString why;
        // Applies the first entry and not the true one: if both read alike, as checked above, it
        // has to return the source as well.
        const uint64_t sectors = ApplyRaidResult(c, out.results[0], &why);
        QVERIFY2(sectors != 0, qPrintable(why));
        QByteArray back(int(sectors * 512), '\0');
        QVERIFY(ReadWriteSectors512(0, 0, back.data(), uint32_t(back.size()), nullptr, 0));
        // Compared over the length of the virtual disk, which holds whole blocks and may therefore
        // end before the source does.
        QVERIFY(back == source.left(back.size()));
        gApp.bRaidMode = 0;
    } else {
        QVERIFY2(out.message.contains(QStringLiteral("%1 results rank first alike").arg(tied)), qPrintable(out.message));
    }
    registry.ClearImageMapping();
    ResetSectorReaderCache();
}

// The type is the text that raid-detect prints for the volume. RAID 0 has parity order 0.
void TstRaidSearch::bareVolumeIsFound_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<StripeShape>("shape");
    QTest::addColumn<QString>("type");
    QTest::newRow("NTFS, RAID 5 of 3") << "bare-ntfs.fs" << StripeShape{5, 3, 1, 1, 64, 0} << "0x07";
    QTest::newRow("NTFS, RAID 0 of 2") << "bare-ntfs.fs" << StripeShape{0, 2, 0, 1, 32, 0} << "0x07";
    QTest::newRow("FAT32, RAID 5 of 3") << "bare-fat32.fs" << StripeShape{5, 3, 3, 1, 16, 0} << "0x0b";
}

void TstRaidSearch::bareVolumeIsFound()
{
    // Members that hold one file system directly, no partition table: the
    // search finds the set, detection lists the volume over the whole disk,
    // and the dump rebuilds it.
    QFETCH(QString, disk);
    QFETCH(StripeShape, shape);
    QFETCH(QString, type);
    const QByteArray source = AgTest::ReadAll(AgTest::FixtureDir() + QStringLiteral("/raid-source/") + disk);
    QVERIFY(!source.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    std::vector<uint32_t> truth;
    // No member is missing, so the paths alone describe the set, and truth is filled but not used
    // further.
    QVERIFY(WriteMembers(Stripe(source, shape), {}, dir, &paths, &truth));
    QStringList reversed;
    for (const QString& p : paths)
        reversed.prepend(p);
    QStringList order;
    for (int i = shape.n - 1; i >= 0; --i)
        order << QString::number(i);
    // The delay is fixed at 1, as in all rows of this test; a row with another delay would need it
    // passed on here.
    const QStringList level{QStringLiteral("--level=%1").arg(shape.level), QStringLiteral("--delay=1")};
    const AgTest::ProcessResult search =
        AgTest::Run(AgTest::ProbePath(), QStringList{QStringLiteral("raid-search")} + reversed + level, 600000);
    QVERIFY2(search.exitCode == 0, search.err.constData());
    // For the first row this is "100 5 2,1,0 64 0 1 1": score, level, order, block size, start
    // sector, parity order and delay.
    const QString want = QStringLiteral("100 %1 %2 %3 0 %4 1")
                             .arg(shape.level)
                             .arg(order.join(QLatin1Char(',')))
                             .arg(shape.blockKb)
                             .arg(shape.level == 0 ? 0 : shape.order);
    const QStringList lines = QString::fromUtf8(search.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // First, or tied for first where the outcome says so.
    const bool tie = search.err.contains("rank first alike");
    // A true result that is not first is accepted just when the tool itself says that several rank
    // first alike. Without that message it has to be the first line.
    QVERIFY2(lines.value(0) == want || (tie && lines.contains(want)), search.out.constData());
    // The known parameters are given to the next two commands, so detection and dump are checked
    // whatever stood first in the search. RAID 0 passes parity order 1 here, although its result
    // line shows 0.
    const QStringList given = QStringList{QStringLiteral("--order=") + order.join(QLatin1Char(',')),
                                          QStringLiteral("--block-kb=%1").arg(shape.blockKb),
                                          QStringLiteral("--parity=%1").arg(shape.level == 0 ? 1 : shape.order)};
    const AgTest::ProcessResult detect =
        AgTest::Run(AgTest::ProbePath(), QStringList{QStringLiteral("raid-detect")} + reversed + level + given);
    QVERIFY2(detect.exitCode == 0, detect.err.constData());
    // The whole output has to be this one line: a volume from sector 0 over all sectors of the
    // source. A second volume, or a shorter one, would fail the comparison.
    QCOMPARE(QString::fromUtf8(detect.out).trimmed(), QStringLiteral("0 0 %1 %2").arg(source.size() / 512).arg(type));
    const AgTest::ProcessResult dump =
        AgTest::Run(AgTest::ProbePath(), QStringList{QStringLiteral("raid-dump")} + reversed + level + given);
    QVERIFY2(dump.exitCode == 0, dump.err.constData());
    QVERIFY(dump.out == source);
}

} // namespace tst_raid_search

QTEST_GUILESS_MAIN(tst_raid_search::TstRaidSearch)
#include "tst_raid_search.moc"
