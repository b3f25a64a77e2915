// Reads of RAID sets: member images written from a known source by the
// test-side writer read back equal to the source byte for byte, with no
// member missing and with every set of missing members the level rebuilds;
// beyond that the set is refused, and a range that cannot be rebuilt reads
// as an error, never as made-up bytes.
#include "recovery/disk/raid/RaidArray.h"
#include "tests/disk_raid/RaidTestWriters.h"
#include "tests/support/FakeSources.h"

#include <QtTest>

namespace tst_raid_read {

using namespace raidtest;


namespace {

// A member whose bytes in [from, to) cannot be read.
std::shared_ptr<ByteSource> FlakyMember(const Bytes& bytes, uint64_t from, uint64_t to)
{
    // The mode matters to unreadableRangesAreRebuiltOrFail, which fills its buffer with 0x5A
    // before a read that must fail and then expects zeros there: the zeros have to come from the
    // set itself.
    auto member = std::make_shared<AgTest::BadRangeSource>(bytes, from, to);
    member->SetFailedRead(AgTest::FailedRead::Untouched);
    return member;
}

// Translates a test shape into the engine's geometry without checking it, so that bad shapes
// (chunk 0, layout 9, no members) reach RaidArraySource::Create and are refused there. Levels
// other than -1 are cast by number, so RaidLevel has to keep its values equal to the level
// numbers.
RaidGeometry GeometryOf(const Shape& s)
{
    RaidGeometry g;
    g.level = s.level == -1 ? RaidLevel::Linear : RaidLevel(s.level);
    g.layout = ParityLayout(s.layout);
    g.memberCount = uint32_t(s.members);
    g.chunkBytes = s.chunk;
    // The data area of one member holds one chunk for each row, parity included: 5 rows of 4096
    // bytes make 20480.
    g.memberDataBytes = s.chunk * s.rows;
    // Level 10 takes its placement from raid10Layout. The cast to ParityLayout above then holds a
    // number such as 0x102, which is none of the parity layouts 0 to 5.
    if (s.level == 10) g.raid10Layout = uint32_t(s.layout);
    return g;
}

// Wraps each member's data as an image with `offset` bytes in front of it and passes that offset
// on as dataOffset. With offset 8192 and 20480 data bytes the image is 28672 bytes, and a reader
// that ignores dataOffset meets 0xEE and fails the comparison.
std::vector<RaidMemberSource> Members(const std::vector<Bytes>& data, uint64_t offset)
{
    std::vector<RaidMemberSource> out;
    for (const Bytes& d : data) {
        Bytes img(offset + d.size(), 0xEE); // bytes before the data area must never be read as data
        std::memcpy(img.data() + offset, d.data(), d.size());
        RaidMemberSource m;
        m.source = std::make_shared<MemoryByteSource>(std::move(img));
        m.dataOffset = offset;
        m.dataBytes = d.size();
        out.push_back(m);
    }
    return out;
}

// Every set of up to `count` members of n, the empty set first.
std::vector<std::vector<int>> MissingSets(int n, int count)
{
    // Pairs are built with b > a, so no set comes twice. For n = 3 and count = 2 the result is {},
    // {0}, {0,1}, {0,2}, {1}, {1,2}, {2}. A count above 2 gives no larger sets.
    std::vector<std::vector<int>> out{{}};
    for (int a = 0; a < n && count >= 1; ++a) {
        out.push_back({a});
        for (int b = a + 1; b < n && count >= 2; ++b) out.push_back({a, b});
    }
    return out;
}

// How many members may go while the set still reads. Level 10 falls to 0 here because its answer
// depends on which members go, and raid10ReadsEqualSource works that out from the chunk placement
// instead.
int Redundancy(const Shape& s) { return s.level == 5 ? 1 : s.level == 6 ? 2 : s.level == 1 ? s.members - 1 : 0; }

} // namespace

// Qt Test runs the private slots in the order declared, and a slot named X_data supplies the rows
// for X, so the two names must stay in step.
class TestRaidRead : public QObject {
    Q_OBJECT
private slots:
    void readsEqualSource_data();
    void readsEqualSource();
    void refusesSetsItCannotRebuild_data();
    void refusesSetsItCannotRebuild();
    void unreadableRangesAreRebuiltOrFail();
    void raid10ReadsEqualSource_data();
    void raid10ReadsEqualSource();
    void layoutRowsByMember();
    void galoisField();
};

// The fields of Shape are level, layout, members, chunk and rows. The parity shapes have 2n + 1
// rows (9 for 4 members, 11 for 5, 15 for 7), so a parity that moves one member per row goes round
// twice and begins a third time.
void TestRaidRead::readsEqualSource_data()
{
    QTest::addColumn<Shape>("shape");
    for (size_t chunk : {size_t(4096), size_t(65536)}) {
        const QString c = QString::number(chunk / 1024) + QStringLiteral("K");
        QTest::newRow(qPrintable("raid0 n3 " + c)) << Shape{0, 0, 3, chunk, 5};
        QTest::newRow(qPrintable("linear n3 " + c)) << Shape{-1, 0, 3, chunk, 3};
        QTest::newRow(qPrintable("raid1 n3 " + c)) << Shape{1, 0, 3, chunk, 3};
        for (int layout = 0; layout <= 5; ++layout) {
            QTest::newRow(qPrintable(QStringLiteral("raid5 n4 layout%1 ").arg(layout) + c)) << Shape{5, layout, 4, chunk, 9};
            QTest::newRow(qPrintable(QStringLiteral("raid6 n5 layout%1 ").arg(layout) + c)) << Shape{6, layout, 5, chunk, 11};
        }
    }
    QTest::newRow("raid5 n3 left-symmetric 512") << Shape{5, 2, 3, 512, 7};
    QTest::newRow("raid6 n4 left-symmetric 512") << Shape{6, 2, 4, 512, 9};
    QTest::newRow("raid6 n7 left-asymmetric 1K") << Shape{6, 0, 7, 1024, 15};
}

void TestRaidRead::readsEqualSource()
{
    QFETCH(Shape, shape);
    // The seed depends on members and layout, so shapes that differ there get different patterns.
    const Bytes src = Pattern(SourceBytes(shape), uint32_t(shape.members * 100 + shape.layout));
    const std::vector<Bytes> data = Stripe(src, shape);
    // RAID 5 of 4 runs this loop 5 times (none, then each member gone) and RAID 6 of 5 runs it 16
    // times (1 + 5 + 10).
    for (const std::vector<int>& missing : MissingSets(shape.members, Redundancy(shape))) {
        // Built anew for every set, because the loop empties some sources and Create then takes
        // the vector over.
        std::vector<RaidMemberSource> members = Members(data, 8192);
        QString gone;
        for (int m : missing) {
            // A null source is what marks a member as missing. The entry itself stays, since its
            // position in the vector is its number in the set.
            members[size_t(m)].source.reset();
            gone += QString::number(m) + QLatin1Char(' ');
        }
        QString why;
        auto set = RaidArraySource::Create(GeometryOf(shape), std::move(members), QStringLiteral("t"), &why);
        QVERIFY2(set, qPrintable(QStringLiteral("missing %1: %2").arg(gone, why)));
        QCOMPARE(set->Size(), uint64_t(src.size()));
        Bytes all(src.size());
        QCOMPARE(set->ReadAt(0, all.data(), all.size()), int64_t(src.size()));
        QVERIFY2(all == src, qPrintable(QStringLiteral("whole set differs, missing %1").arg(gone)));
        // A read that starts inside one chunk and spans three.
        const uint64_t from = shape.chunk + shape.chunk / 2 + 7;
        // With 4096-byte chunks the read runs from 6151 to 14443 and so touches chunks 1, 2 and 3.
        // The min is needed for short sets: RAID 1 with 3 rows ends at 12288, which leaves 6137
        // bytes.
        const size_t len = size_t(std::min<uint64_t>(2 * shape.chunk + 100, src.size() - from));
        Bytes part(len);
        QCOMPARE(set->ReadAt(from, part.data(), len), int64_t(len));
        QVERIFY2(std::equal(part.begin(), part.end(), src.begin() + long(from)), qPrintable("mid-chunk read differs, missing " + gone));
        // Reads at and past the end.
        uint8_t tail[16];
        // A read over the end is cut short and returns what there was, 5 of the 16 bytes asked
        // for. At the end itself it returns 0, which stays distinct from the -1 of a read that
        // failed.
        QCOMPARE(set->ReadAt(src.size() - 5, tail, sizeof tail), int64_t(5));
        QCOMPARE(set->ReadAt(src.size(), tail, sizeof tail), int64_t(0));
    }
}

// The low byte of the layout is the number of near copies, the next byte the number of far copies,
// and 0x10000 selects the offset form: 0x102 is near 2 and far 1, 0x10201 is near 1 and far 2 with
// offset.
void TestRaidRead::raid10ReadsEqualSource_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::newRow("near=2 n4 4K") << Shape{10, 0x102, 4, 4096, 6};
    QTest::newRow("near=2 n3 (copies wrap to the next row) 4K") << Shape{10, 0x102, 3, 4096, 8};
    QTest::newRow("near=2 n2 64K") << Shape{10, 0x102, 2, 65536, 3};
    QTest::newRow("near=3 n4 1K") << Shape{10, 0x103, 4, 1024, 9};
    QTest::newRow("far=2 n2 4K") << Shape{10, 0x201, 2, 4096, 8};
    QTest::newRow("far=2 n3 4K") << Shape{10, 0x201, 3, 4096, 6};
    QTest::newRow("offset=2 n3 4K") << Shape{10, 0x10201, 3, 4096, 6};
    QTest::newRow("offset=2 n4 512") << Shape{10, 0x10201, 4, 512, 10};
}

// Every set of one or two missing members: the set reads equal to the
// source when each chunk keeps a copy (by the writer's own placement), and
// is refused otherwise.
void TestRaidRead::raid10ReadsEqualSource()
{
    QFETCH(Shape, shape);
    const Bytes src = Pattern(SourceBytes(shape), uint32_t(shape.layout + shape.members));
    const std::vector<Bytes> data = Stripe(src, shape);
    int readable = 0, refused = 0;
    for (const std::vector<int>& missing : MissingSets(shape.members, 2)) {
        // The expected outcome comes from the writer's placement, not from the engine. With near=2
        // on 4 members chunk 0 lies on members 0 and 1, so losing {0,1} must be refused while
        // losing {0,2} must still read.
        bool everyChunkKept = true;
        for (size_t k = 0; k < Raid10Chunks(shape); ++k) {
            bool kept = false;
            for (const auto& place : Raid10Places(shape, k))
                kept = kept || std::find(missing.begin(), missing.end(), place.first) == missing.end();
            everyChunkKept = everyChunkKept && kept;
        }
        std::vector<RaidMemberSource> members = Members(data, 4096);
        QString gone;
        for (int m : missing) {
            members[size_t(m)].source.reset();
            gone += QString::number(m) + QLatin1Char(' ');
        }
        QString why;
        auto set = RaidArraySource::Create(GeometryOf(shape), std::move(members), QStringLiteral("t"), &why);
        if (!everyChunkKept) {
            QVERIFY2(!set, qPrintable("a set without a copy of some chunk was taken, missing " + gone));
            // The reason is checked as well, so a refusal on other grounds, such as a bad
            // geometry, does not pass for this one.
            QVERIFY2(why.contains(QLatin1String("no copy")), qPrintable(why));
            ++refused;
            continue;
        }
        QVERIFY2(set, qPrintable(QStringLiteral("missing %1: %2").arg(gone, why)));
        QCOMPARE(set->Size(), uint64_t(src.size()));
        Bytes all(src.size());
        QCOMPARE(set->ReadAt(0, all.data(), all.size()), int64_t(src.size()));
        QVERIFY2(all == src, qPrintable("set differs, missing " + gone));
        const uint64_t from = shape.chunk / 2 + 3;
        // No clamp is needed: the read ends 12 bytes past two and a half chunks, and the smallest
        // source of the rows above, near=2 on 2 members with 3 rows, holds three chunks.
        Bytes part(size_t(2 * shape.chunk + 9));
        QCOMPARE(set->ReadAt(from, part.data(), part.size()), int64_t(part.size()));
        QVERIFY(std::equal(part.begin(), part.end(), src.begin() + long(from)));
        ++readable;
    }
    // The empty set alone counts as one readable case, so more than one means that some loss was
    // survived.
    QVERIFY(readable > 1);
    // With two copies, the pair of members that holds both copies of a chunk is among the sets
    // tried, so a refusal must have been seen. With near=3 a third copy survives any pair, and the
    // check does not apply.
    if (NearCopies(shape) * FarCopies(shape) == 2) QVERIFY2(refused > 0, "some pair of members holds both copies");
}

// The rows down to RAID 1 lose one member more than the level can rebuild; the rest lose nothing
// but have a geometry that must be refused. The reason is a piece of text that the message has to
// contain.
void TestRaidRead::refusesSetsItCannotRebuild_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QVector<int>>("missing");
    QTest::addColumn<QString>("reason");
    QTest::newRow("raid0, one gone") << Shape{0, 0, 3, 4096, 4} << QVector<int>{1} << "missing";
    QTest::newRow("linear, one gone") << Shape{-1, 0, 3, 4096, 4} << QVector<int>{2} << "missing";
    QTest::newRow("raid5, two gone") << Shape{5, 2, 4, 4096, 4} << QVector<int>{0, 3} << "missing";
    QTest::newRow("raid6, three gone") << Shape{6, 2, 5, 4096, 4} << QVector<int>{0, 1, 4} << "missing";
    QTest::newRow("raid1, all gone") << Shape{1, 0, 2, 4096, 4} << QVector<int>{0, 1} << "missing";
    QTest::newRow("no members") << Shape{5, 2, 0, 4096, 4} << QVector<int>{} << "member count";
    QTest::newRow("300 members") << Shape{0, 0, 300, 4096, 1} << QVector<int>{} << "member count";
    QTest::newRow("chunk 0") << Shape{5, 2, 3, 0, 4} << QVector<int>{} << "chunk size";
    QTest::newRow("chunk 1000") << Shape{5, 2, 3, 1000, 4} << QVector<int>{} << "chunk size";
    QTest::newRow("raid6 of 3") << Shape{6, 2, 3, 4096, 4} << QVector<int>{} << "at least 4";
    QTest::newRow("layout 9") << Shape{5, 9, 3, 4096, 4} << QVector<int>{} << "layout";
}

void TestRaidRead::refusesSetsItCannotRebuild()
{
    QFETCH(Shape, shape);
    QFETCH(QVector<int>, missing);
    QFETCH(QString, reason);
    std::vector<RaidMemberSource> members;
    // Stripe is called just for shapes it can lay out. The separate test for a non-zero chunk is
    // needed because 0 % 512 is 0 as well.
    if (shape.members > 0 && shape.chunk % 512 == 0 && shape.chunk && shape.layout <= 5 && shape.members <= 16
        && !(shape.level == 6 && shape.members < 4)) {
        const Bytes src = Pattern(SourceBytes(shape), 3);
        members = Members(Stripe(src, shape), 0);
    } else {
        // The other shapes get zero-filled members of at least 512 bytes per row, so that even
        // chunk 0 comes with members that hold data.
        for (int i = 0; i < shape.members; ++i)
            members.push_back({std::make_shared<MemoryByteSource>(Bytes(std::max<size_t>(shape.chunk, 512) * shape.rows)), 0,
                               std::max<size_t>(shape.chunk, 512) * shape.rows});
    }
    for (int m : missing) members[size_t(m)].source.reset();
    QString why;
    auto set = RaidArraySource::Create(GeometryOf(shape), std::move(members), QStringLiteral("t"), &why);
    QVERIFY(!set);
    QVERIFY2(why.contains(reason), qPrintable(why));
}

void TestRaidRead::unreadableRangesAreRebuiltOrFail()
{
    // RAID 6 left-symmetric of 5: member 2 is gone and member 4 cannot read
    // its second row: that row is rebuilt from P and Q together.
    const Shape s{6, 2, 5, 4096, 10};
    const Bytes src = Pattern(SourceBytes(s), 77);
    const std::vector<Bytes> data = Stripe(src, s);
    // The offset is 0 because the flaky source below holds the bare member data: its bad range
    // counts from the start of that data, and dataOffset has to agree with it.
    std::vector<RaidMemberSource> members = Members(data, 0);
    members[2].source.reset();
    members[4].source = FlakyMember(data[4], s.chunk, 2 * s.chunk);
    QString why;
    auto set = RaidArraySource::Create(GeometryOf(s), std::move(members), QStringLiteral("t"), &why);
    QVERIFY2(set, qPrintable(why));
    Bytes all(src.size());
    QCOMPARE(set->ReadAt(0, all.data(), all.size()), int64_t(src.size()));
    QVERIFY(all == src);

    // RAID 5 of 3 with member 0 gone and member 1 unreadable in row 2:
    // the data of row 2 on members 0 and 1 cannot be rebuilt.
    const Shape r5{5, 2, 3, 4096, 6};
    const Bytes src5 = Pattern(SourceBytes(r5), 5);
    const std::vector<Bytes> d5 = Stripe(src5, r5);
    std::vector<RaidMemberSource> m5 = Members(d5, 0);
    m5[0].source.reset();
    m5[1].source = FlakyMember(d5[1], 2 * r5.chunk, 3 * r5.chunk);
    auto set5 = RaidArraySource::Create(GeometryOf(r5), std::move(m5), QStringLiteral("t"), &why);
    QVERIFY(set5);
    // Filled with 0x5A first, so that the zeros checked below show that the failed read cleared
    // the whole buffer, rows that could be read included.
    Bytes whole(src5.size(), 0x5A);
    QCOMPARE(set5->ReadAt(0, whole.data(), whole.size()), int64_t(-1));
    QVERIFY(std::all_of(whole.begin(), whole.end(), [](uint8_t b) { return b == 0; }));
    // Rows 0 and 1 still read.
    Bytes head(2 * 2 * r5.chunk);
    // Two rows of two data chunks each, 16384 bytes, which end right before the row that fails.
    // The same set still serves them after the failure.
    QCOMPARE(set5->ReadAt(0, head.data(), head.size()), int64_t(head.size()));
    QVERIFY(std::equal(head.begin(), head.end(), src5.begin()));
}

void TestRaidRead::layoutRowsByMember()
{
    // Labels (1-based data blocks, P, Q) of each member, row by row.
    auto rows = [](RaidLevel level, ParityLayout layout, uint32_t n, int count) {
        // Draws the map as text, a string per row with a cell per member. In row 1 of RAID 5 on 4
        // members, left-symmetric, chunk index 3 is label 4 on member 3, and 4 and 5 are labels 5
        // and 6 on members 0 and 1: "5,6,P,4".
        RaidGeometry g;
        g.level = level;
        g.layout = layout;
        g.memberCount = n;
        g.chunkBytes = 512;
        g.memberDataBytes = 512 * 64;
        const uint32_t d = RaidDataChunksPerRow(g);
        QStringList out;
        for (int r = 0; r < count; ++r) {
            QStringList cells;
            for (uint32_t m = 0; m < n; ++m) cells << QString();
            for (uint32_t k = 0; k < d; ++k) {
                RaidChunkPlace p;
                MapRaidChunk(g, uint64_t(r) * d + k, &p);
                cells[int(p.member)] = QString::number(uint64_t(r) * d + k + 1);
                if (p.parityMember >= 0) cells[p.parityMember] = QStringLiteral("P");
                if (p.qMember >= 0) cells[p.qMember] = QStringLiteral("Q");
            }
            out << cells.join(QLatin1Char(','));
        }
        return out;
    };
    // In the left layouts parity starts on the last member and moves down, in the right ones it
    // starts on member 0 and moves up. Symmetric data begins on the member after the parity and
    // wraps; asymmetric data fills the members from 0 and skips the parity.
    QCOMPARE(rows(RaidLevel::Raid5, ParityLayout::LeftSymmetric, 4, 4),
             QStringList({"1,2,3,P", "5,6,P,4", "9,P,7,8", "P,10,11,12"}));
    QCOMPARE(rows(RaidLevel::Raid5, ParityLayout::LeftAsymmetric, 4, 2), QStringList({"1,2,3,P", "4,5,P,6"}));
    QCOMPARE(rows(RaidLevel::Raid5, ParityLayout::RightSymmetric, 4, 2), QStringList({"P,1,2,3", "6,P,4,5"}));
    QCOMPARE(rows(RaidLevel::Raid5, ParityLayout::RightAsymmetric, 4, 2), QStringList({"P,1,2,3", "4,P,5,6"}));
    // Q sits on the member after P, wrapping round: with P on member 4 in row 0, Q is on member 0
    // and the data starts on member 1.
    QCOMPARE(rows(RaidLevel::Raid6, ParityLayout::LeftSymmetric, 5, 5),
             QStringList({"Q,1,2,3,P", "4,5,6,P,Q", "8,9,P,Q,7", "12,P,Q,10,11", "P,Q,13,14,15"}));
    // 128-sector chunks: sector 640 is data block 6, on member 1 at sector 128.
    RaidGeometry g;
    g.level = RaidLevel::Raid5;
    g.layout = ParityLayout::LeftSymmetric;
    g.memberCount = 4;
    g.chunkBytes = 128 * 512;
    g.memberDataBytes = g.chunkBytes * 8;
    RaidChunkPlace p;
    // Chunk indexes count from 0 and labels from 1: 640 / 128 is index 5, label 6. Three data
    // chunks per row put it in row 5 / 3 = 1.
    QVERIFY(MapRaidChunk(g, 640 / 128, &p));
    QCOMPARE(p.member, 1u);
    QCOMPARE(p.row * 128, uint64_t(128));
}

void TestRaidRead::galoisField()
{
    // All 65536 products are compared with the slow multiplication of the test side, and dividing
    // each by b must give a back. Division by b = 0 has no result and is left out.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const uint8_t prod = GfMultiply(uint8_t(a), uint8_t(b));
            QCOMPARE(prod, GfMulSlow(uint8_t(a), uint8_t(b)));
            if (b) QCOMPARE(GfDivide(prod, uint8_t(b)), uint8_t(a));
        }
    // Powers of 2 repeat after 255 steps, so exponents up to 299 cover the wrap: 255 must give
    // what 0 gives, and 299 what 44 gives.
    for (int e = 0; e < 300; ++e) QCOMPARE(GfPower2(e), Pow2Slow(e % 255));
}

} // namespace tst_raid_read

// Runs on QCoreApplication, so no display is needed. The .moc include has to follow the class,
// because a Q_OBJECT class defined in a .cpp file gets its meta-object code that way.
QTEST_GUILESS_MAIN(tst_raid_read::TestRaidRead)
#include "tst_raid_read.moc"
