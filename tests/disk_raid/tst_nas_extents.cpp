// The packed RAID records and the reads through them: the layout rows of
// each level and parity order, stripe reads of NAS extents and of the RAID
// pages' set equal to the source the test-side writer striped (with every
// set of missing members the level rebuilds, refused beyond), the sector
// reader's NAS route over a list of several extents, and the extent lists
// that the drive-list build fills from Synology, QNAP and Asustor member
// disks, read through the sector reader with the list's mode byte set.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DiskCensus.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/NasMembers.h"
#include "recovery/disk/raid/NasVolumes.h"
#include "recovery/disk/raid/RaidExtent.h"
#include "tests/disk_raid/NasDiskWriters.h"

#include <QTemporaryDir>
#include <QtTest>

namespace tst_nas_extents {

using namespace raidtest;


namespace {

// Members in memory, by drive number; their data starts at a different
// sector on each, so that a read from the wrong start shows.
std::vector<Bytes> g_members;

// Stands in for the disks: the RAID code calls it with a drive number, which is an index into
// g_members, and a byte offset. A read is refused whole, with the output untouched, when the drive
// does not exist or the range runs past the end of the member.
bool MemoryMember(uint32_t drive, uint64_t offset, uint8_t* out, size_t len)
{
    if (drive >= g_members.size()) return false;
    const Bytes& m = g_members[drive];
    // The offset is checked first, so the subtraction cannot wrap, and comparing against the rest
    // avoids an overflowing offset + len.
    if (offset > m.size() || len > m.size() - offset) return false;
    std::memcpy(out, m.data() + offset, len);
    return true;
}

// Start sector of the data on a drive: 64, 88, 112 and so on. Tests use the same formula to fill
// the member slots, so placement and slots agree.
uint64_t StartOf(uint32_t drive) { return 64 + 24 * uint64_t(drive); }

// Replaces the member set of an earlier test. The position in data becomes the drive number, which
// is why callers give members in the order of the drive numbers they put in the slots.
void PlaceMembers(const std::vector<Bytes>& data)
{
    g_members.clear();
    for (size_t i = 0; i < data.size(); ++i) {
        // The lead-in is counted in bytes: drive 1 gets 88 * 512 = 45056 bytes of 0xEE before its
        // first data byte.
        Bytes m(size_t(StartOf(uint32_t(i)) * 512), 0xEE);
        m.insert(m.end(), data[i].begin(), data[i].end());
        // With this tail a read slightly past the data succeeds and returns 0xDD bytes, so the
        // comparison with the source fails instead of the overrun passing as a plain read error.
        m.resize(m.size() + 4096, 0xDD); // past the data: never read as data
        g_members.push_back(std::move(m));
    }
}

// How many members may go, whichever they are, with the set still readable. A mirror of 3 gives 2,
// RAID 10 with layout 0x102 (two near copies) gives 1, RAID 0 gives 0. RAID 10 may survive more
// losses than this, which Rebuilds decides chunk by chunk.
int Redundancy(const Shape& s)
{
    if (s.level == 10) return NearCopies(s) * FarCopies(s) - 1;
    return s.level == 5 ? 1 : s.level == 6 ? 2 : s.level == 1 ? s.members - 1 : 0;
}

// Whether the set reads with those members gone: RAID 10 while every chunk
// keeps a copy on a member that is there (by the writer's placement), the
// other levels up to their redundancy.
bool Rebuilds(const Shape& s, const std::vector<int>& missing)
{
    if (s.level != 10) return int(missing.size()) <= Redundancy(s);
    for (size_t k = 0; k < Raid10Chunks(s); ++k) {
        bool any = false;
        // The first part of a place is the member that holds the copy. With two near copies on 4
        // members, chunk 0 is on members 0 and 1: losing 0 and 1 fails here, losing 0 and 2 leaves
        // a copy of every chunk.
        for (const auto& place : Raid10Places(s, k))
            any = any || std::find(missing.begin(), missing.end(), place.first) == missing.end();
        if (!any) return false;
    }
    return true;
}

// Lists the sets of up to two missing members out of n, the empty set first. For n = 3 and count =
// 2 the result is {}, {0}, {0,1}, {0,2}, {1}, {1,2}, {2}. A count above 2 adds no larger sets.
std::vector<std::vector<int>> MissingSets(int n, int count)
{
    std::vector<std::vector<int>> out{{}};
    for (int a = 0; a < n && count >= 1; ++a) {
        out.push_back({a});
        for (int b = a + 1; b < n && count >= 2; ++b) out.push_back({a, b});
    }
    return out;
}

// An extent of list 1 over the memory members, built as the drive list
// builds one: header, members, missing marking, rows.
RaidExtent* MakeExtent(const Shape& s, const std::vector<int>& missing)
{
    // The extent belongs to list 1, not to the caller; FreeNasExtentLists ends its life, so no
    // pointer from here may be used after that call.
    RaidExtent* e = AppendNasExtent(1);
    const uint32_t level = uint32_t(s.level);
    QString why;
    // Chunk and member size go in as 512-byte sectors: 9 rows of 4096 bytes are chunks of 8
    // sectors and a member of 72. A refusal is just logged here; the extent then has length 0,
    // which the caller's length check catches.
    if (!FillRaidExtentHeader(e, level, uint32_t(s.members), uint32_t(s.chunk / 512), s.chunk * s.rows / 512, 1, &why,
                              s.level == 10 ? uint32_t(s.layout) : 0))
        qWarning() << why;
    e->arrayKey = 7;
    for (int i = 0; i < s.members; ++i) {
        // The slot of a missing member is left as the header step left it. MarkMissingMembers
        // recognises it by that, so the present slots have to be filled before it runs.
        if (std::find(missing.begin(), missing.end(), i) != missing.end()) continue;
        e->members[i].drive = uint32_t(i);
        e->members[i].startSector = StartOf(uint32_t(i));
        e->members[i].sectorCount = s.chunk * s.rows / 512;
    }
    MarkMissingMembers(e);
    // md and the layout rows number the rotations differently, so the layout word is converted:
    // left-symmetric is md layout 2 but parity order 0.
    SetNasExtentParityOrder(e, s.level == 5 || s.level == 6 ? ParityOrderOfMdLayout(uint32_t(s.layout)) : 0);
    BuildNasLayoutRows(s.level == 5 ? 0 : s.level == 6 ? 100 : 1, e);
    return e;
}

// The labels of one rotation by member, a row per text: "RS 1 2 3 P".
QStringList RowsByMember(const RaidExtent& e, int order)
{
    // The rows come as one flat list, memberCount entries to a stripe row, and the entries within
    // a row need not be in member order.
    const std::vector<LayoutRow> rows = MakeLayoutRows(e, order);
    const int n = e.memberCount;
    QStringList out;
    for (size_t at = 0; at + size_t(n) <= rows.size(); at += size_t(n)) {
        QStringList cells;
        // Sorts one row by member number. A member with no entry or with two changes the number of
        // cells, so such a table cannot match the expected text.
        for (int m = 0; m < n; ++m)
            for (size_t i = at; i < at + size_t(n); ++i)
                if (int(rows[i].member) == m) cells << rows[i].label;
        out << cells.join(QLatin1Char(' '));
    }
    return out;
}

} // namespace

// The tests share process-wide state: g_members, the three extent lists, the RAID set and the mode
// bytes in gApp that route ReadWriteSectors. Most build extents by hand over members in memory;
// driveListFillsTheLists lets the drive-list build create them from disk images.
class TestNasExtents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void recordLayout();
    void layoutRows_data();
    void layoutRows();
    void missingMembersTakeTheirNeighboursPlace();
    void extentReadsEqualSource_data();
    void extentReadsEqualSource();
    void raidSetReadsEqualSource_data();
    void raidSetReadsEqualSource();
    void sectorReaderWalksTheList();
    void refusesNumbersNoSetHas_data();
    void refusesNumbersNoSetHas();
    void driveListFillsTheLists_data();
    void driveListFillsTheLists();

private:
    RaidMemberReader m_oldReader = nullptr;
};

// The memory reader is installed here for the whole class, so tests that set up extents by hand
// need no disks. SetRaidMemberReader replaces one process-wide reader.
void TestNasExtents::initTestCase()
{
    RegisterNasDriveList();
    m_oldReader = SetRaidMemberReader(&MemoryMember);
}

// Qt Test runs this after each data row, also after a failed one, whose checks return early.
// Without it a mode byte left set or extents left in a list would reach the next row, which counts
// on its first extent being the first of the list.
void TestNasExtents::cleanup()
{
    FreeNasExtentLists();
    gApp.bRaidMode = gApp.bNasExtentMode1 = gApp.bNasExtentMode2 = gApp.bNasExtentMode3 = 0;
    SetRaidMemberReader(&MemoryMember);
}

// Pins the byte offsets of the packed record. Moving, widening or padding a field would make
// stored files unreadable, even if all code that goes through the struct still agreed with itself.
void TestNasExtents::recordLayout()
{
    // The record is stored whole in scan-information files: written out and
    // read back it is the same but for the link.
    RaidExtent* e = AppendNasExtent(2);
    // 1000 chunks of 128 sectors are 128000 sectors per member. RAID 6 of 5 has three data
    // members, so the length checked at offset 8 is 384000.
    QVERIFY(FillRaidExtentHeader(e, 6, 5, 128, 1000 * 128, 1, nullptr));
    e->members[4] = {9, 2048, 777};
    QByteArray file(reinterpret_cast<const char*>(e), int(sizeof *e));
    // 5249 is 49 bytes of header plus 260 member slots of 20 bytes each. Slot 4 therefore starts
    // at 49 + 4 * 20 = 129, with the drive first and the start sector 4 bytes later.
    QCOMPARE(file.size(), 5249);
    QCOMPARE(platform::LoadLE64(file.constData() + 8), uint64_t(3 * 1000 * 128));
    QCOMPARE(uint8_t(file[23]), uint8_t(6));
    QCOMPARE(uint8_t(file[21]), uint8_t(2));
    // 15 is the cycle length: five rows of three data blocks until the parity is back where it
    // began.
    QCOMPARE(platform::LoadLE32(file.constData() + 45), 15u);
    QCOMPARE(platform::LoadLE32(file.constData() + 49 + 4 * 20), 9u);
    QCOMPARE(platform::LoadLE64(file.constData() + 49 + 4 * 20 + 4), uint64_t(2048));
    RaidExtent back;
    std::memcpy(&back, file.constData(), sizeof back);
    // The link is a pointer of the running process and means nothing after a reload. The extent is
    // alone in list 2, so its own link is null and the whole records can be compared.
    back.next = nullptr;
    QCOMPARE(std::memcmp(&back, e, sizeof back), 0);
}

// Each text is one stripe row, with a cell per member. In the left orders P starts on the last
// member and moves left. Synchronous data goes on right after P and wraps, so row 2 of 4 members
// is "5 6 P 4"; asynchronous data runs from member 0, giving "4 5 P 6".
void TestNasExtents::layoutRows_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("RAID 5 of 4, Left Synchronous") << 5 << 4 << 0
        << QStringList{"1 2 3 P", "5 6 P 4", "9 P 7 8", "P 10 11 12"};
    QTest::newRow("RAID 5 of 4, Left Asynchronous") << 5 << 4 << 1
        << QStringList{"1 2 3 P", "4 5 P 6", "7 P 8 9", "P 10 11 12"};
    QTest::newRow("RAID 5 of 3, Right Synchronous") << 5 << 3 << 2 << QStringList{"P 1 2", "4 P 3", "5 6 P"};
    QTest::newRow("RAID 5 of 3, Right Asynchronous") << 5 << 3 << 3 << QStringList{"P 1 2", "3 P 4", "5 6 P"};
    // RS is the second parity and follows P, wrapping to member 0: with P on member 4 it lands on
    // member 0, and data starts after it.
    QTest::newRow("RAID 6 of 5, left-symmetric") << 6 << 5 << 0
        << QStringList{"RS 1 2 3 P", "4 5 6 P RS", "8 9 P RS 7", "12 P RS 10 11", "P RS 13 14 15"};
    QTest::newRow("RAID 6 of 4, left-asymmetric") << 6 << 4 << 1
        << QStringList{"Q 1 2 P", "1 2 P Q", "1 P Q 2", "P Q 1 2"};
    QTest::newRow("RAID 0 of 3") << 0 << 3 << 0 << QStringList{"1 2 3"};
}

void TestNasExtents::layoutRows()
{
    QFETCH(int, level);
    QFETCH(int, members);
    QFETCH(int, order);
    QFETCH(QStringList, rows);
    RaidExtent* e = AppendNasExtent(1);
    QVERIFY(FillRaidExtentHeader(e, uint32_t(level), uint32_t(members), 8, 800, 1, nullptr));
    QStringList got = RowsByMember(*e, order);
    if (level == 6 && order == 1) {
        // Asymmetric rows, by the place of P, Q and data only.
        for (QString& r : got) {
            // The rename has to come before the counting, or RS would be taken for data and
            // numbered. A row such as "3 4 P RS" then reads "1 2 P Q".
            r.replace(QLatin1String("RS"), QLatin1String("Q"));
            QStringList cells = r.split(QLatin1Char(' '));
            int k = 0;
            for (QString& c : cells)
                if (c != QLatin1String("P") && c != QLatin1String("Q")) c = QString::number(++k);
            r = cells.join(QLatin1Char(' '));
        }
    }
    QCOMPARE(got, rows);
    // The data blocks in one full parity rotation: 12 for RAID 5 of 4, 15 for RAID 6 of 5. RAID 0
    // has no rotation, so its cycle is one row.
    QCOMPARE(int(e->cycleLength), level == 0 ? members : members * (members - (level == 6 ? 2 : 1)));
}

// Slots 0 and 2 are left unfilled. Marking sets their drive to kRaidMissingDrive but gives them a
// start and size from a present member, and counts them as a negative missingState, here -2. Slot
// 2 lies between two present members and takes the values of slot 1, not those of slot 3.
void TestNasExtents::missingMembersTakeTheirNeighboursPlace()
{
    RaidExtent* e = AppendNasExtent(1);
    QVERIFY(FillRaidExtentHeader(e, 5, 4, 128, 4096, 1, nullptr));
    e->members[1] = {3, 2048, 9000};
    e->members[3] = {5, 4096, 9100};
    MarkMissingMembers(e);
    QCOMPARE(int(e->missingState), -2);
    QCOMPARE(uint32_t(e->members[0].drive), kRaidMissingDrive);
    QCOMPARE(uint64_t(e->members[0].startSector), uint64_t(2048)); // from slot 1
    QCOMPARE(uint32_t(e->members[2].drive), kRaidMissingDrive);
    QCOMPARE(uint64_t(e->members[2].sectorCount), uint64_t(9000)); // from slot 1
    QCOMPARE(uint32_t(e->members[1].drive), 3u);
    QCOMPARE(uint32_t(e->members[3].drive), 5u);
}

// A shape is level, md layout, members, chunk bytes and rows. The parity shapes have more rows
// than members, often two rotations plus one row (9 rows for 4 members), so reads cross the point
// where the rotation starts again.
void TestNasExtents::extentReadsEqualSource_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::newRow("raid0 n3") << Shape{0, 0, 3, 4096, 5};
    QTest::newRow("raid1 n3") << Shape{1, 0, 3, 4096, 4};
    for (int layout = 0; layout <= 3; ++layout)
        QTest::newRow(qPrintable(QStringLiteral("raid5 n4 layout%1").arg(layout))) << Shape{5, layout, 4, 4096, 9};
    QTest::newRow("raid5 n3 64K") << Shape{5, 2, 3, 65536, 4};
    QTest::newRow("raid6 n5 left-symmetric") << Shape{6, 2, 5, 4096, 11};
    QTest::newRow("raid6 n4 left-symmetric 512") << Shape{6, 2, 4, 512, 9};
    QTest::newRow("raid6 n6 left-asymmetric") << Shape{6, 0, 6, 1024, 13};
    QTest::newRow("raid6 n5 right-symmetric") << Shape{6, 3, 5, 1024, 11};
    // RAID 10, read by the copies of each chunk: near, far and offset
    // copies, with every member or pair of members gone.
    QTest::newRow("raid10 n4 near 2") << Shape{10, 0x102, 4, 4096, 6};
    QTest::newRow("raid10 n3 near 2") << Shape{10, 0x102, 3, 4096, 6};
    QTest::newRow("raid10 n4 far 2") << Shape{10, 0x201, 4, 4096, 6};
    QTest::newRow("raid10 n3 offset 2") << Shape{10, 0x10201, 3, 4096, 6};
}

// The members are placed once per shape with all their bytes. A loss is simulated by an unfilled
// slot, so a reader that ignored the marking would have to name a drive that the slot does not
// give.
void TestNasExtents::extentReadsEqualSource()
{
    QFETCH(Shape, shape);
    const Bytes src = Pattern(SourceBytes(shape), uint32_t(shape.members * 31 + shape.layout + shape.level));
    PlaceMembers(Stripe(src, shape));
    // Goes one member beyond the redundancy, capped at pairs. RAID 0 is thus tried with one gone
    // and RAID 5 with two, both of which must fail; RAID 6 is tried up to the two it can rebuild.
    for (const std::vector<int>& missing : MissingSets(shape.members, std::min(Redundancy(shape) + 1, 2))) {
        // Drops the extent of the previous round; its pointer is dead from here on.
        FreeNasExtentLists();
        RaidExtent* e = MakeExtent(shape, missing);
        QString gone;
        for (int m : missing) gone += QString::number(m) + QLatin1Char(' ');
        // The length counts the sectors of usable data, without parity or copies: RAID 5 of 4 with
        // 9 rows of 4096 bytes has 3 * 9 * 8 = 216.
        QCOMPARE(uint64_t(e->length) * 512u, uint64_t(src.size()));
        // The fill makes any part that the read reports as done but never wrote differ from the
        // source.
        Bytes all(src.size(), 0x77);
        const int res = ReadNasStripedExtent(0, all.data(), int64_t(all.size()), e);
        if (!Rebuilds(shape, missing)) {
            // Beyond what the level rebuilds: the read fails, nothing is made up.
            QVERIFY2(res == 0, qPrintable("a read with too many members missing succeeded, missing " + gone));
            continue;
        }
        QVERIFY2(res == 1, qPrintable("read failed, missing " + gone));
        QVERIFY2(all == src, qPrintable("extent differs, missing " + gone));
        // A read that starts inside a stripe and spans three.
        const uint64_t sector = shape.chunk / 512 + 1;
        // With chunks of 4096 bytes this is 18 sectors from sector 9: 9 to 15 in stripe 1, all of
        // stripe 2, and 24 to 26 in stripe 3.
        const size_t len = size_t(std::min<uint64_t>(2 * shape.chunk + 1024, src.size() - sector * 512));
        Bytes part(len);
        QCOMPARE(ReadNasStripedExtent(int64_t(sector), part.data(), int64_t(len), e), 1);
        QVERIFY(std::equal(part.begin(), part.end(), src.begin() + long(sector * 512)));
        // One stripe by itself.
        if (shape.level != 1) {
            Bytes stripe(shape.chunk);
            const int64_t inside = shape.chunk > 512 ? 1 : 0; // a sector inside the stripe, not its first
            // The stripe reader takes any sector of a stripe and returns the stripe from its
            // beginning: with 8-sector chunks, sector 17 gives sectors 16 to 23.
            QCOMPARE(ReadNasExtentStripe(int64_t(shape.chunk / 512) * 2 + inside, stripe.data(), e), 1);
            QVERIFY(std::equal(stripe.begin(), stripe.end(), src.begin() + long(2 * shape.chunk)));
        }
        // A read of no bytes is a success, whatever the start; a null extent, checked after the
        // loop, is a failure.
        QCOMPARE(ReadNasStripedExtent(3, part.data(), 0, e), 1);
    }
    QCOMPARE(ReadNasStripedExtent(0, g_members[0].data(), 512, nullptr), 0);
}

void TestNasExtents::raidSetReadsEqualSource_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("order");
    // The pages' parity orders are md's layouts under other names.
    QTest::newRow("Left Synchronous") << Shape{5, 2, 4, 65536, 5} << 0;
    QTest::newRow("Left Asynchronous") << Shape{5, 0, 4, 65536, 5} << 1;
    QTest::newRow("Right Synchronous") << Shape{5, 3, 4, 65536, 5} << 2;
    QTest::newRow("Right Asynchronous") << Shape{5, 1, 4, 65536, 5} << 3;
    QTest::newRow("RAID 0") << Shape{0, 0, 3, 4096, 12} << 0;
}

// Fills the RAID set by hand, as no extent list is involved, and reads it whole through
// ReadWriteSectors: first complete, then with each member missing in turn.
void TestNasExtents::raidSetReadsEqualSource()
{
    QFETCH(Shape, shape);
    QFETCH(int, order);
    const Bytes src = Pattern(SourceBytes(shape), uint32_t(order + 5));
    PlaceMembers(Stripe(src, shape));
    for (int missing = -1; missing < shape.members; ++missing) {
        RaidSetState& s = RaidSet();
        // RaidSet returns one shared state, so the parameters and layout rows of the previous
        // round have to go before the table is built anew.
        s.raidParams = RaidExtent{};
        s.vecRaidLayoutRows.clear();
        s.raidParams.level = uint8_t(shape.level);
        s.raidParams.memberCount = shape.members;
        s.raidParams.chunkSectors = uint32_t(shape.chunk / 512);
        s.raidParams.chunkBytes = shape.chunk;
        s.raidParams.parityDelay = 1;
        s.raidParams.cycleLength = uint32_t(shape.members * (shape.members - 1));
        for (int i = 0; i < shape.members; ++i)
            s.raidParams.members[i] = {i == missing ? kRaidMissingDrive : uint32_t(i), StartOf(uint32_t(i)), 0};
        // MarkMissingMembers is not used here, so the missing state is set directly, in step with
        // the slot marked above. The slot keeps its own start sector, which a rebuild can still
        // use to find the row.
        s.nRaidMissingState = missing >= 0 ? -1 : 0;
        BuildRaid5LayoutTable(uint32_t(order));
        gApp.bRaidMode = 1;
        Bytes all(src.size());
        const int res = ReadWriteSectors(1, 0, 0, all.data(), uint32_t(all.size()), nullptr, 0);
        if (shape.level == 0 && missing >= 0) {
            QCOMPARE(res, 0); // no copy of a RAID-0 member anywhere
            continue;
        }
        QVERIFY2(res == 1 && all == src, qPrintable(QStringLiteral("missing member %1").arg(missing)));
        // Sector 640 of 128-sector stripes is data block 6: on member 1 at
        // row sector 128 in the Left Synchronous rotation of 4.
        if (shape.level == 5 && order == 0 && missing < 0) {
            // 640 / 128 is stripe 5 counted from 0, label 6 in the row "5 6 P 4", hence member 1,
            // second row. The check goes against the raw member bytes at sector 88 + 128 = 216, so
            // it tests the placement itself and not just the data.
            Bytes stripe(shape.chunk);
            QCOMPARE(ReadRaidStripe(640, stripe.data()), 1);
            QVERIFY(std::equal(stripe.begin(), stripe.end(), g_members[1].begin() + long((StartOf(1) + 128) * 512)));
        }
    }
    gApp.bRaidMode = 0;
}

// The mirror holds 32 sectors and the RAID-5 set 96, so the list is 128 sectors long and the
// second extent begins at list sector 32. Extents follow each other in the order they were
// appended.
void TestNasExtents::sectorReaderWalksTheList()
{
    // A mirror and a RAID-5 set one after the other in list 1.
    const Shape mirror{1, 0, 2, 4096, 4};
    const Shape r5{5, 2, 3, 4096, 6};
    const Bytes a = Pattern(SourceBytes(mirror), 1), b = Pattern(SourceBytes(r5), 2);
    std::vector<Bytes> da = Stripe(a, mirror), db = Stripe(b, r5);
    // Drives 0 and 1 hold the mirror, 2 to 4 the RAID-5 set.
    std::vector<Bytes> all{da[0], da[1], db[0], db[1], db[2]};
    PlaceMembers(all);
    RaidExtent* e1 = AppendNasExtent(1);
    QVERIFY(FillRaidExtentHeader(e1, 1, 2, 8, a.size() / 512, 1, nullptr));
    for (uint32_t i = 0; i < 2; ++i) e1->members[i] = {i, StartOf(i), a.size() / 512};
    RaidExtent* e2 = AppendNasExtent(1);
    QVERIFY(FillRaidExtentHeader(e2, 5, 3, 8, r5.chunk * r5.rows / 512, 1, nullptr));
    e2->arrayKey = 1;
    for (uint32_t i = 0; i < 3; ++i) e2->members[i] = {i + 2, StartOf(i + 2), 0};
    // The mirror's first member is gone: the second one serves.
    e1->members[0] = {0, 0, 0};
    // Marking goes by the slots, so it runs after the mirror's first slot has been zeroed; a
    // zeroed slot counts as missing.
    for (RaidExtent* e : {e1, e2}) {
        MarkMissingMembers(e);
        BuildNasLayoutRows(e->level == 5 ? 0 : 1, e);
    }
    QCOMPARE(NasListSectors(1), uint64_t(a.size() + b.size()) / 512);
    gApp.bNasExtentMode1 = 1;
    Bytes got(a.size() + b.size());
    // One call covers both extents and has to be split at sector 32.
    QCOMPARE(ReadWriteSectors(1, 0, 0, got.data(), uint32_t(got.size()), nullptr, 0), 1);
    Bytes want = a;
    want.insert(want.end(), b.begin(), b.end());
    QVERIFY(got == want);
    // The cursor stays on the extent that served the end of the last read.
    QVERIFY(gApp.pNasExtentCursor == e2);
    // Blocks of 4096 bytes count eight sectors each.
    Bytes blk(4096);
    // Block 5, which is list sector 40: the second 4096-byte block of the RAID-5 extent. A block
    // number taken as a sector would land in the mirror.
    const uint64_t block = a.size() / 4096 + 1;
    QCOMPARE(ReadWriteSectors(8, 0, int64_t(block), blk.data(), 4096, nullptr, 0), 1);
    QVERIFY(std::equal(blk.begin(), blk.end(), want.begin() + long(block * 4096)));
    // Past the list: 0, and no stale bytes.
    QCOMPARE(ReadWriteSectors(1, 0, int64_t(want.size() / 512), blk.data(), 512, nullptr, 0), 0);
    // Starts on the last sector, 127, and runs one sector past the end: the read is refused, not
    // shortened.
    QCOMPARE(ReadWriteSectors(1, 0, int64_t(want.size() / 512) - 1, blk.data(), 1024, nullptr, 0), 0);
    QCOMPARE(ReadWriteSectors(1, 0, -1, blk.data(), 512, nullptr, 0), 0);
    // The RAID set wins over the list.
    gApp.bRaidMode = 1;
    // The list mode byte is still set and sector 0 was readable through the list. With an empty
    // RAID set in front the read fails and does not fall back to the list.
    RaidSet().raidParams = RaidExtent{};
    QCOMPARE(ReadWriteSectors(1, 0, 0, blk.data(), 512, nullptr, 0), 0);
}

// Each row spoils one number of a set that would otherwise be accepted. The limit of 260 members
// is the number of slots in the record, and 1 << 21 sectors of 512 bytes make the 1 GiB chunk.
void TestNasExtents::refusesNumbersNoSetHas_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("chunkSectors");
    QTest::addColumn<qulonglong>("memberSectors");
    QTest::newRow("no members") << 5 << 0 << 128 << 4096ull;
    QTest::newRow("261 members") << 5 << 261 << 128 << 4096ull;
    QTest::newRow("chunk 0") << 5 << 4 << 0 << 4096ull;
    QTest::newRow("chunk of 1 GiB") << 6 << 4 << (1 << 21) << 4096ull;
    QTest::newRow("member size 0") << 0 << 2 << 128 << 0ull;
    QTest::newRow("RAID 6 of 3") << 6 << 3 << 128 << 4096ull;
    QTest::newRow("level 4") << 4 << 3 << 128 << 4096ull;
    // RAID 10 without its layout word: no copy placement to read by.
    QTest::newRow("RAID 10, no layout") << 10 << 4 << 128 << 4096ull;
}

// After the refusal the remaining build steps still run on the extent, as they must leave it
// harmless: length 0, and reads that fail both directly and through the list.
void TestNasExtents::refusesNumbersNoSetHas()
{
    QFETCH(int, level);
    QFETCH(int, members);
    QFETCH(int, chunkSectors);
    QFETCH(qulonglong, memberSectors);
    RaidExtent* e = AppendNasExtent(1);
    QString why;
    QVERIFY(!FillRaidExtentHeader(e, uint32_t(level), uint32_t(members), uint32_t(chunkSectors), memberSectors, 1, &why));
    QVERIFY(!why.isEmpty());
    QCOMPARE(int64_t(e->length), int64_t(0));
    MarkMissingMembers(e);
    BuildNasLayoutRows(0, e);
    Bytes out(4096, 0x55);
    QCOMPARE(ReadNasStripedExtent(0, out.data(), int64_t(out.size()), e), 0);
    gApp.bNasExtentMode1 = 1;
    QCOMPARE(ReadWriteSectors(1, 0, 0, out.data(), 512, nullptr, 0), 0);
}

// The missing column holds roles in the data array, whose disks are not written at all. The
// Synology disks also carry a system mirror over all members, which still reads from one disk when
// the data array has lost too many.
void TestNasExtents::driveListFillsTheLists_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("members");
    QTest::addColumn<QList<int>>("missing");
    QTest::newRow("Synology system mirror and RAID 5 of 3") << "synology" << 5 << 3 << QList<int>{};
    QTest::newRow("Synology, one disk gone") << "synology" << 5 << 3 << QList<int>{1};
    QTest::newRow("Synology, two disks gone") << "synology" << 5 << 3 << QList<int>{0, 2};
    QTest::newRow("Synology disks of 4096-byte sectors, one gone") << "synology4k" << 6 << 4 << QList<int>{2};
    QTest::newRow("QNAP RAID 6 of 4, two disks gone") << "qnap" << 6 << 4 << QList<int>{0, 3};
    QTest::newRow("QNAP RAID 0 of 2") << "qnap" << 0 << 2 << QList<int>{};
    QTest::newRow("Asustor RAID 5 of 3, one disk gone") << "asustor" << 5 << 3 << QList<int>{2};
    // RAID 10 (near copies, md's default) read through the same lists.
    QTest::newRow("Synology RAID 10 of 4, one disk gone") << "synology" << 10 << 4 << QList<int>{3};
    QTest::newRow("QNAP RAID 10 of 4") << "qnap" << 10 << 4 << QList<int>{};
    QTest::newRow("Asustor RAID 10 of 4, both copies gone") << "asustor" << 10 << 4 << QList<int>{0, 1};
}

// Writes one image per present member, maps the images as disks and lets BuildDeviceLists find the
// arrays. The extents it creates are checked first, then read through ReadWriteSectors against the
// source patterns.
void TestNasExtents::driveListFillsTheLists()
{
    QFETCH(QString, layout);
    QFETCH(int, level);
    QFETCH(int, members);
    QFETCH(QList<int>, missing);
    SetRaidMemberReader(nullptr); // the disks themselves
    const Shape data{level, level == 10 ? 0x102 : 2, members, 65536, 4};
    const Shape sys{1, 0, members, 4096, 16};
    const Bytes src = Pattern(SourceBytes(data), uint32_t(level * 7 + members));
    const Bytes sysSrc = Pattern(SourceBytes(sys), 99);
    const std::vector<Bytes> stripes = Stripe(src, data), sysStripes = Stripe(sysSrc, sys);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList disks;
    // Drives are numbered without gaps, but roles can have them: with role 1 gone, drive 0 is role
    // 0 and drive 1 is role 2. The slot check below needs this map.
    std::vector<int> roleOfDisk;
    for (int i = 0; i < members; ++i) {
        if (missing.contains(i)) continue;
        SuperblockInfo info;
        info.version = layout == QLatin1String("qnap") ? 10 : 12;
        info.uuid = "data-array-uuid!";
        info.level = level;
        info.layout = uint32_t(data.layout);
        info.chunkBytes = 65536;
        info.raidDisks = members;
        info.role = i;
        Bytes member = MemberImage(stripes[size_t(i)], info);
        // Rounded up to whole 4096-byte units, so that the size divides evenly into the sectors of
        // either kind of disk and the next partition begins exactly where this one ends.
        member.resize((member.size() + 4095) / 4096 * 4096, 0);
        const uint64_t sectors = member.size() / 512;
        std::vector<std::pair<uint64_t, Bytes>> pieces;
        uint64_t size = 0;
        const bool fourK = layout == QLatin1String("synology4k");
        if (layout.startsWith(QLatin1String("synology"))) {
            // Partition tables count sectors of the disk (4096 bytes on a
            // 4Kn disk); md counts 512-byte sectors whatever the disk.
            const uint64_t ss = fourK ? 4096 : 512, first = fourK ? 256 : 2048;
            // The copy keeps the version, role and member count. The array needs an id of its own,
            // or its members would be taken for parts of the data array.
            SuperblockInfo si = info;
            si.uuid = "system-mirror-id";
            si.level = 1;
            si.chunkBytes = 0;
            Bytes sm = MemberImage(sysStripes[size_t(i)], si);
            sm.resize((sm.size() + 4095) / 4096 * 4096, 0);
            const uint32_t smUnits = uint32_t(sm.size() / ss), memberUnits = uint32_t(member.size() / ss);
            // Both kinds of disk start the first partition at 1 MiB (256 * 4096 or 2048 * 512).
            // The mark is placed by byte offset, 512000, so it lies before the partition on
            // either.
            pieces = {{0, Mbr({{0, 0xFD, uint32_t(first), smUnits}, {1, 0xFD, uint32_t(first) + smUnits, memberUnits}})},
                      {1000 * 512, Bytes(kSynologyMark, kSynologyMark + 21)},
                      {first * ss, sm},
                      {(first + smUnits) * ss, member}};
            size = (first + smUnits + memberUnits + first) * ss;
        } else if (layout == QLatin1String("qnap")) {
            // GPT entries name their last sector, not the one after it, hence the - 1.
            const uint64_t first = 4096, last = first + sectors - 1;
            pieces = {{0, Mbr({{0, 0xEE, 1, 0xFFFFFFFF}})}, {512, Gpt(2, PartitionGuid::BasicData, first, last)}, {first * 512, member}};
            size = (last + 2048) * 512;
        } else {
            const uint64_t first = 0x880000, dataAt = 0x20800;
            // An md 1.2 superblock lies 4096 bytes into the member. It is cut out so that it and
            // the data can be written at separate places, with the wide gap between them not
            // filled from memory.
            Bytes block(member.begin() + 4096, member.begin() + 8192);
            // Byte 128 of the superblock is its data offset in sectors. MemberImage put the data
            // elsewhere, so the field has to be changed, and the checksum made again afterwards
            // because it covers the field.
            platform::StoreLE64(block.data() + 128, dataAt);
            Checksum1(block.data());
            const uint64_t areaSectors = dataAt + stripes[size_t(i)].size() / 512;
            pieces = {{0, Mbr({{3, 0xEE, 1, 0xFFFFFFFF}})}, {512, Gpt(3, PartitionGuid::LinuxRaid, first, first + areaSectors - 1)},
                      {first * 512 + 4096, block}, {(first + dataAt) * 512, stripes[size_t(i)]}};
            size = (first + areaSectors + 2048) * 512;
        }
        const QString path = dir.filePath(QStringLiteral("disk%1.img").arg(i));
        QVERIFY(WriteDisk(path, size, pieces));
        // The suffix gives the image 4096-byte sectors in the registry, matching the units its
        // partition table was written in.
        disks << (fourK ? path + QStringLiteral("@4096") : path);
        roleOfDisk.push_back(i);
    }
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles(disks);
    registry.Refresh();
    // Every row uses the same drive numbers for new images, so sectors cached from an earlier row
    // must be dropped before the build reads the disks.
    ResetSectorReaderCache();
    DeviceLoadOptions options;
    options.smart = false;
    DriveList list = BuildDeviceLists(options);
    const int listNo = layout.startsWith(QLatin1String("synology")) ? 1 : layout == QLatin1String("qnap") ? 2 : 3;
    const int arrays = listNo == 1 ? 2 : 1;
    QCOMPARE(NasExtentCount(listNo), arrays);
    // The data array is the last of its list: index 1 behind the system mirror on Synology, index
    // 0 on the others. Its arrayKey is that same index.
    RaidExtent* d = NasExtentAt(listNo, arrays - 1);
    QCOMPARE(int(d->level), level);
    QCOMPARE(int(d->memberCount), members);
    QCOMPARE(int(d->arrayKey), arrays - 1);
    QCOMPARE(int(d->listNumber), listNo);
    QCOMPARE(int(d->missingState), -int(missing.size()));
    QCOMPARE(uint32_t(d->chunkSectors), 128u);
    for (size_t k = 0; k < roleOfDisk.size(); ++k) QCOMPARE(uint32_t(d->members[roleOfDisk[k]].drive), uint32_t(k));
    for (int m : missing) QCOMPARE(uint32_t(d->members[m].drive), kRaidMissingDrive);
    // The list read through the sector reader, its mode byte set.
    gApp.bNasExtentMode1 = listNo == 1;
    gApp.bNasExtentMode2 = listNo == 2;
    gApp.bNasExtentMode3 = listNo == 3;
    uint64_t base = 0;
    if (listNo == 1) {
        RaidExtent* s = NasExtentAt(1, 0);
        QCOMPARE(int(s->level), 1);
        QCOMPARE(uint64_t(s->length) * 512, uint64_t(sysSrc.size()));
        Bytes got(sysSrc.size());
        QCOMPARE(ReadWriteSectors(1, 0, 0, got.data(), uint32_t(got.size()), nullptr, 0), 1);
        QVERIFY(got == sysSrc);
        // The data array begins where the mirror ends, at list sector 128 (16 rows of 4096 bytes).
        // In the other lists it begins at 0.
        base = uint64_t(s->length);
    }
    QCOMPARE(uint64_t(d->length) * 512, uint64_t(src.size()));
    Bytes got(src.size());
    const int res = ReadWriteSectors(1, 0, int64_t(base), got.data(), uint32_t(got.size()), nullptr, 0);
    // The length above is right even for a set that cannot be read. RAID 5 without roles 0 and 2,
    // or RAID 10 without both holders of a chunk, must fail and leave a refusal that speaks of
    // missing members.
    if (!Rebuilds(data, std::vector<int>(missing.begin(), missing.end()))) {
        QCOMPARE(res, 0);
        QVERIFY2(NasMemberRefusals().join(QLatin1Char('\n')).contains(QLatin1String("missing")),
                 qPrintable(NasMemberRefusals().join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(res, 1);
        QVERIFY(got == src);
        // Blocks of eight sectors, as a reader of a 4Kn disk asks for them.
        Bytes blk(8192);
        // The last two 4096-byte blocks of the list. For Synology RAID 5 of 3 that is (128 + 1024)
        // / 8 - 2 = 142, which is byte 516096 of the source, 8192 before its end.
        const uint64_t block = (base + uint64_t(d->length)) / 8 - 2;
        QCOMPARE(ReadWriteSectors(8, 0, int64_t(block), blk.data(), 8192, nullptr, 0), 1);
        QVERIFY(std::equal(blk.begin(), blk.end(), src.begin() + long(block * 4096 - base * 512)));
    }
    gApp.bNasExtentMode1 = gApp.bNasExtentMode2 = gApp.bNasExtentMode3 = 0;
    FreeDriveList(list);
    // The images are unmapped while their files still exist; the temporary directory deletes them
    // when the function returns.
    registry.MapImageFiles({});
    registry.Refresh();
    ResetSectorReaderCache();
}

} // namespace tst_nas_extents

QTEST_GUILESS_MAIN(tst_nas_extents::TestNasExtents)
#include "tst_nas_extents.moc"
